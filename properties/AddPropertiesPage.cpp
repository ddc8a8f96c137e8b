/*
 * Puts the frame for additional properties on a card's page and saves its values along with the
 * card. CreateAddPropertiesPage sets up the frame and then lets AddPropertiesBound decide whether
 * the tab shows and the editors are built. Both SaveAddProperties overloads pass through the same
 * test, so a card without bound properties can call them unconditionally.
 */
#include "properties/AddPropertiesPage.h"

#include "framework/forms/DBLazyEdit.h"
#include "shell/ApplicationSettings.h"

#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

void SetAddPropertiesMasks(TAddPropertiesEditFrame* frame, TDateTimeMask dateTime)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    frame->DateMask = DateEditMask;
    frame->UseDateMask = settings.DateMaskedEdit;
    frame->TimeMask = TimeEditMask;
    frame->UseTimeMask = settings.TimeMaskedEdit;
    const bool masked = dateTime == TDateTimeMask::Masked;
    frame->DateTimeMask = masked ? QString::fromLatin1(DateTimeEditMask) : QString();
    frame->UseDateTimeMask = masked && (settings.DateMaskedEdit || settings.TimeMaskedEdit);
}

TAddPropertiesEditFrame* CreateAddPropertiesPage(const TAddPropertiesPageParams& p)
{
    const int index = p.Pages && p.Page ? p.Pages->indexOf(p.Page) : -1;
    if (!p.Database) {
        if (index >= 0)
            p.Pages->setTabVisible(index, false);
        return nullptr;
    }
    auto* frame = new TAddPropertiesEditFrame(p.Card, p.Database, p.Transaction, p.RegJournalId, p.ObjectType,
                                              p.ObjectDate, 0);
    frame->CancelAction = p.CancelAction;
    SetAddPropertiesMasks(frame);
    frame->ErrorWindowCode = p.ErrorWindowCode;
    QTabWidget* pages = p.Pages;
    QWidget* page = p.Page;
    // The lambda copies the two pointers instead of capturing p, which is a reference that may not
    // outlive this call.
    frame->OnShowEditor = [frame, pages, page](QObject* sender) {
        if (sender == frame && pages && page)
            pages->setCurrentWidget(page);
    };
    // An Empty variant becomes Null, the form the frame takes for a new record.
    frame->SetObjectId(p.ObjectId.IsEmpty() ? Null() : p.ObjectId);
    QWidget* box = p.Box ? p.Box : p.Page;
    frame->setParent(box);
    if (box) {
        if (!box->layout())
            new QVBoxLayout(box);
        box->layout()->addWidget(frame);
    }
    const bool bound = AddPropertiesBound(frame);
    if (index >= 0)
        pages->setTabVisible(index, bound);
    // Editors come last, because the masks, cancel action and error code must be set before
    // BuildEditors.
    if (bound)
        frame->BuildEditors();
    return frame;
}

bool AddPropertiesBound(const TAddPropertiesEditFrame* frame)
{
    return frame && frame->ProcedureExists() && frame->BoundCount() >= 1;
}

bool SaveAddProperties(TAddPropertiesEditFrame* frame, const Variant& objectId)
{
    if (!AddPropertiesBound(frame))
        return true;
    // The key is given before SaveData, since a new record has none until its insert.
    frame->SetObjectId(objectId);
    return frame->SaveData();
}

bool SaveAddProperties(TAddPropertiesEditFrame* frame, const Variant& objectId, bool& documentChanged)
{
    if (!SaveAddProperties(frame, objectId))
        return false;
    // The null test is needed: the overload above also returns true without a frame.
    if (frame && frame->Modified())
        documentChanged = true;
    return true;
}
