/*
 * Gives the list editors their building blocks: field makers, Enter checks, refusals and database
 * counts. An editor gets its query from CreateCheckQuery once and passes it to CountResult for
 * each count. A count that fails throws TCheckRefused, so the editor's checks have to run inside
 * RunChecks, which turns that into a plain false.
 */
#include "handbooks/editors/ListRecordEditorParts.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::editors {

TEXIBQuery* CreateCheckQuery(TDBExtForm* form)
{
    if (!form->LocalDataModule || !form->LocalDataModule->Database())
        return nullptr;
    TEXIBQuery* query = form->LocalDataModule->AddQuery(false, false, 0);
    // With rec_version a read takes the latest committed version of a row even while another
    // transaction is changing it, and nowait keeps the editor from hanging on a lock.
    query->Transaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                      QStringLiteral("rec_version"), QStringLiteral("nowait")};
    return query;
}

int CountResult(TEXIBQuery* query, TDBExtForm* form, int errorCode, const QString& sql,
                const std::function<void(TIBQuery*)>& bind)
{
    if (!query)
        return 0;
    TIBQuery* q = query->Query();
    try {
        q->Close();
        q->SetSQLText(sql);
        bind(q);
        q->Open();
        const int result = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        // The result is already copied and the query closed, so the transaction can end here and
        // does not stay open while the dialog does.
        if (query->Transaction()->Active())
            query->Transaction()->Commit();
        return result;
    } catch (const EIBError& error) {
        q->Close();
        // The transaction is ended before the error is reported, so it is not held open during the
        // error handling.
        if (query->Transaction()->Active())
            query->Transaction()->Rollback();
        ProcessDatabaseError(form->LocalDataModule, error, errorCode, form, {}, true);
        throw TCheckRefused();
    }
}

bool RunChecks(const std::function<bool()>& checks)
{
    try {
        // Only TCheckRefused is caught; other exceptions pass on to the caller.
        return checks();
    } catch (const TCheckRefused&) {
        return false;
    }
}

bool RefuseEntry(QWidget* owner, const QString& message, QWidget* focus)
{
    ShowMessageBox(owner, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

bool RequireText(QWidget* owner, QLineEdit* edit, const QString& message)
{
    return !edit->text().trimmed().isEmpty() || RefuseEntry(owner, message, edit);
}

void RequireTextOnEnter(QWidget* owner, TLazyEdit* edit, const QString& message)
{
    edit->OnCanSetNextControl = [owner, edit, message](QObject*, bool& canSet) {
        canSet = RequireText(owner, edit, message);
    };
}

// The handlers keep a reference to term and pointers to the widgets, so all of them must outlive
// the edits' use.
void CheckTermOnEnter(QWidget* owner, TLazyEdit* start, TLazyEdit* stop, TTerm& term)
{
    start->OnCanSetNextControl = [owner, start, &term](QObject*, bool& canSet) {
        canSet = CheckDateEdit(owner, start, &term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes);
    };
    stop->OnCanSetNextControl = [owner, stop, &term](QObject*, bool& canSet) {
        canSet = CheckDateEdit(owner, stop, &term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
    };
}

TLazyEdit* NewEdit(QWidget* parent, const char* name, const QString& hint, int maxLength, bool centred)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    // With 0 the edit keeps the default limit of QLineEdit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (centred)
        edit->SetAlignment(taCenter);
    return edit;
}

TLookUpEdit* NewLookUpEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->SetDefaultText(QStringLiteral("%"));
    edit->SetDataNeeded(true);
    return edit;
}

void TypeInCapitals(QLineEdit* edit)
{
    // QLineEdit emits textEdited for the user's typing but not for setText, so the handler does
    // not trigger itself.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end. Typing b between A and C gives AbC with the
            // cursor at 2; restoring it keeps the cursor after the B instead of after the C.
            const int cursor = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    });
}

TCommitCancelParts PlaceBoxAndButtons(TDBExtForm* form, QGroupBox* box)
{
    auto* layout = new QVBoxLayout(form);
    // The stretch of 1 gives spare height to the box, not to the button row.
    layout->addWidget(box, 1);
    return AddCommitCancel(form, layout);
}

} // namespace rz::editors
