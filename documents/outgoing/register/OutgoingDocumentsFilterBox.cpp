/*
 * Builds the quick filter row above the outgoing documents list and carries its values both ways
 * between the edits and a TOutgoingDocFilter. The widgets come first, in build(), because the
 * filter object is made after the box; Bind then ties the two lookup edits to that object. Read
 * collects the edits into the filter and checks the term last, while Show writes the filter back
 * and disables the edits that the extended selection overrules.
 */
#include "documents/outgoing/register/OutgoingDocumentsFilterBox.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/ResourceString.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

#define RS(text) ResourceString("OutgoingDocAccounting", text)
const ResourceString _strFilterBox = RS("Фільтр");
const ResourceString _strSignTypes = RS("Будь-який\r\nЗасвідчив\r\nПідготував\r\nУзгодив");
#undef RS

constexpr int kCorrespondentsKind = 6;

} // namespace

// The base is initialised before filter_, so its lambda must copy filter; the move into filter_
// afterwards leaves that copy whole. Nothing in build() may call filter_, as the object it answers
// does not exist yet.
TOutgoingDocumentsFilterBox::TOutgoingDocumentsFilterBox(TDBExtForm& window, std::function<TOutgoingDocFilter&()> filter)
    : TSignedDocumentsFilterBox(window, [filter]() -> TTerm& { return filter().DocRegTerm; }), filter_(std::move(filter))
{
    build();
}

void TOutgoingDocumentsFilterBox::build()
{
    // makeBox has to come first: the edits are created as children of Box and placed in the grid
    // it returns.
    QGridLayout* grid = makeBox(_strFilterBox);
    makeTermEdits();
    MainDocNumEdit = named(new TLazyEdit(Box), "MainDocNumEdit",
                           QStringLiteral("Ctrl+Shift+D – фільтр за номером вхідного документа"), 120);
    makeContentEdit();
    CorrespondentEdit = makeLookUpEdit("CorrespondentEdit", QStringLiteral("Кореспондент"));
    CorrespondentEdit->SetButtonWidth(0);
    CorrespondentEdit->SetTypedTextSearch(true);
    makeOfficialEdit();
    makeSignTypeBox(_strSignTypes.Lines());

    addTermRow(grid);
    addLabelled(grid, QStringLiteral("Вхідний документ"), MainDocNumEdit, 0, 6);
    addLabelled(grid, QStringLiteral("Зміст"), ContentEdit, 1, 0, 7);
    addLabelled(grid, QStringLiteral("Кореспондент"), CorrespondentEdit, 2, 0, 7);
    addOfficialRow(grid, 3);

    makeTools();
    auto* tools = new QVBoxLayout;
    for (QToolButton* b : {FindButton, ClearFilterButton, AdvFilteringButton})
        tools->addWidget(b);
    tools->addStretch();
    // The buttons take column 8 across rows 0 to 3, and column 7 gets the spare width, so a wider
    // window stretches the edits and leaves the buttons at the right edge.
    grid->addLayout(tools, 0, 8, 4, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);
    bindTermChecks();
}

void TOutgoingDocumentsFilterBox::Bind()
{
    TOutgoingDocFilter& f = filter_();
    // The correspondents are not restricted by rights; the officials are, by full names.
    bindHandbookEdit<TCorrespondentsLookUp>(CorrespondentEdit, f.Correspondent, kCorrespondentsKind);
    bindOfficial(f.Official, 0x100);
}

bool TOutgoingDocumentsFilterBox::Read(TOutgoingDocFilter& f)
{
    readCommon(f.DocNumber, f.DocContent, f.Official, f.SignType);
    f.MainDocNumber = MainDocNumEdit->text().trimmed();
    // A correspondent typed without a choice is searched as it is.
    if (f.Correspondent.Key.IsEmptyOrNull())
        f.Correspondent.SetValue(0, Variant(CorrespondentEdit->text().trimmed()));
    // The term is read last, so on false the number, content, correspondent and official are
    // already written into f.
    return readTerm(f.DocRegTerm);
}

void TOutgoingDocumentsFilterBox::Show(const TOutgoingDocFilter& f)
{
    showCommon(f.DocRegTerm, f.DocNumber, f.DocContent, f.SignType, f.Official);
    MainDocNumEdit->setText(f.MainDocNumber);
    CorrespondentEdit->UpdateText(VarToStrDef(f.Correspondent.GetValue(0), QString()));
    const TComplexOutDocFilter& e = f.ExtendedFilter;
    // An extended selection of correspondents takes the place of the quick one in the statement,
    // so the edit is disabled while it holds. The official is disabled as soon as one of the three
    // signature lists has a selection.
    CorrespondentEdit->setEnabled(!e.Correspondents.HasSelection());
    ContentEdit->setEnabled(!e.DocContent.HasSelection());
    enableOfficial(!e.Affirmations.HasSelection() && !e.Executives.HasSelection() && !e.Adjustments.HasSelection());
}
