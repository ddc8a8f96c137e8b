/*
 * Decides whether the texts typed in a record dialog may be kept, by refusing an empty text and
 * counting the other records that carry it. The public checks supply columns and messages to
 * shared helpers, which count in one of two ways: with the typed text upper-cased in the client,
 * or with both sides upper-cased by the database. The counts and insertNew share the window's one
 * work query, so each closes it before setting its text and again after reading the result. Only
 * CheckClassifyTexts and CheckResolutionTemplate insert a record, once their checks have passed,
 * and they leave its key in the data's Id.
 */
#include "handbooks/lists/ListHandbookValidators.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/lists/ListHandbookTexts.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/MaskEdit.h"
#include "shell/Messageeditor.h"

namespace rz::lists {

namespace {

QString keyField(TSimpleListHandbooks& w)
{
    QString field;
    w.GetKeyFieldName(field);
    return field;
}

// Both counts read their number by the alias RESULT, so it has to stay the same here and there. A
// non-empty extra is handed to BuildQueryText as a further condition; with an empty one the caller
// appends its own WHERE, which relies on the built text having none.
QString countText(TSimpleListHandbooks& w, const QString& extra)
{
    return w.BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind(TQueryOperation::List),
                            TFilterConditions::Without, TJoins::All, extra);
}

void refuse(QWidget* owner, const QString& message) { ShowMessageBox(owner, message, MB_OK | MB_ICONERROR); }

// Works on a copy, because QString::replace changes the string it is called on. Every %s is
// replaced, and a message without one comes back unchanged.
QString filled(const QString& message, const QString& text) { return QString(message).replace(QStringLiteral("%s"), text); }

// How many other records carry the text: the column upper-cased by the database, the text in
// the client; a read transaction the count started is ended by it.
int countByClientUpper(TSimpleListHandbooks& w, const QString& column, const QString& param, const QString& value,
                       int id)
{
    // The column and key names are joined into the text because SQL cannot take them as
    // parameters; the typed value and the id are bound. The key condition keeps a record under
    // edit from being counted against itself, so saving it with its name unchanged is not refused.
    // A record whose column is NULL never matches.
    TIBQuery* q = w.WorkQuery->Query();
    q->Close();
    q->SetSQLText(countText(w, QString()) + QStringLiteral("\nWHERE ") + GetUpperFunctionName() + u'(' + column
                  + QStringLiteral(")=:") + param + QStringLiteral("\nAND ") + keyField(w) + QStringLiteral("!=:ID"));
    q->ParamByName(param).SetAsString(value.toUpper());
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    TIBTransaction* transaction = w.WorkTransaction();
    // Has to be read before Open, which may start the transaction. One that was already active
    // belongs to the caller and may hold uncommitted work, so it is left open.
    const bool wasActive = transaction->Active();
    q->Open();
    const int result = VarToIntDef(q->FieldByName(QStringLiteral("RESULT")).Value(), 0);
    q->Close();
    if (!wasActive && transaction->Active())
        transaction->Commit();
    return result;
}

// The same count with both sides upper-cased by the database, inside the work transaction the
// record's routine started (its own uncommitted insert counts with the others).
int countByServerUpper(TSimpleListHandbooks& w, const QString& column, const QString& param, const QString& value,
                       int id)
{
    TIBQuery* q = w.WorkQuery->Query();
    q->Close();
    q->SetSQLText(countText(w, QStringLiteral("UPPER(") + column + QStringLiteral(")=UPPER(:") + param
                                   + QStringLiteral(") AND ") + keyField(w) + QStringLiteral("!=:ID")));
    // The window's own parameters are set first and the two of this condition after them. For the
    // column NAME the condition reads UPPER(NAME)=UPPER(:NAME) AND key!=:ID, with the handbook's
    // key column in place of key.
    w.SetQueryParams(q, TQueryKind(TQueryOperation::List), Variant(), Variant());
    q->ParamByName(param).SetAsString(value);
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q->Open();
    const int result = q->IsEmpty() ? 0 : VarToIntDef(q->FieldByName(QStringLiteral("RESULT")).Value(), 0);
    q->Close();
    return result;
}

// The columns and messages that tell one name-and-code handbook from another. Messages holds, in
// order: name empty, name taken, code empty, code taken.
struct TNameAndCode {
    const char* NameColumn;
    const char* CodeColumn;
    const ResourceString* Messages[4];
};

// Field 0 checks the name and then the code, 1 the name alone, 2 the code alone; 3 passes both
// conditions by and answers 0. The first failure ends the check: with both edits empty on
// acceptance, only the name's message appears and the answer is 1. An empty text is refused before
// any query is run.
int checkNameAndCode(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit, int field,
                     TDoubleTextData* data, const TNameAndCode& kind)
{
    const int id = VarToId(data->Id);
    if (field == 0 || field == 1) {
        const QString name = nameEdit->text().trimmed();
        if (name.isEmpty()) {
            refuse(dialog, *kind.Messages[0]);
            return 1;
        }
        if (countByClientUpper(w, QString::fromLatin1(kind.NameColumn), QStringLiteral("NAME"), name, id) > 0) {
            refuse(dialog, filled(*kind.Messages[1], name));
            return 1;
        }
    }
    if (field == 0 || field == 2) {
        const QString code = codeEdit->text().trimmed();
        if (code.isEmpty()) {
            refuse(dialog, *kind.Messages[2]);
            return 2;
        }
        if (countByClientUpper(w, QString::fromLatin1(kind.CodeColumn), QStringLiteral("CODE"), code, id) > 0) {
            refuse(dialog, filled(*kind.Messages[3], code));
            return 2;
        }
    }
    return 0;
}

// Inserts the new record by the handbook's insert statement and keeps its key in the data.
void insertNew(TSimpleListHandbooks& w, const std::function<void(TIBQuery*)>& bind, Variant& key)
{
    // The insert is run with Open because it returns a row, from which the new key is read under
    // the key column's name. ID is cleared to NULL as the record has no key yet, and bind then
    // fills in the text parameters. Nothing is committed here, and key is assigned only after Open
    // has succeeded, so a failing insert leaves it as it was.
    TIBQuery* q = w.WorkQuery->Query();
    q->Close();
    q->SetSQLText(w.BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::Insert),
                                   TFilterConditions::Without, TJoins::All, QString()));
    q->ParamByName(QStringLiteral("ID")).Clear();
    bind(q);
    q->Open();
    key = q->FieldByName(keyField(w)).Value();
    q->Close();
}

} // namespace

// This check, like the next two, only reads: data supplies the id to leave out of the count, and
// no record is written.
int CheckControlTypeTexts(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit,
                          int field, TDoubleTextData* data)
{
    static const TNameAndCode kind{"COMPL_CONTROL_TYPE_NAME", "COMPL_CONTROL_TYPE_CODE",
                                   {&Shsr::_strComplControlTypeEM1, &Shsr::_strComplControlTypeEM2,
                                    &Shsr::_strComplControlTypeEM3, &Shsr::_strComplControlTypeEM4}};
    return checkNameAndCode(w, dialog, nameEdit, codeEdit, field, data, kind);
}

int CheckConsiderationResultTexts(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit,
                                  int field, TDoubleTextData* data)
{
    static const TNameAndCode kind{"CONSIDERATION_RESULT_NAME", "CONSIDERATION_RESULT_CODE",
                                   {&Shsr::_strConsiderationResultEM1, &Shsr::_strConsiderationResultEM2,
                                    &Shsr::_strConsiderationResultEM3, &Shsr::_strConsiderationResultEM4}};
    return checkNameAndCode(w, dialog, nameEdit, codeEdit, field, data, kind);
}

int CheckPostTexts(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit, int field,
                   TDoubleTextData* data)
{
    static const TNameAndCode kind{
        "POST_NAME", "POST_CODE", {&Shsr::_strPostEM1, &Shsr::_strPostEM2, &Shsr::_strPostEM3, &Shsr::_strPostEM4}};
    return checkNameAndCode(w, dialog, nameEdit, codeEdit, field, data, kind);
}

int CheckClassifyTexts(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit, int field,
                       TDoubleTextData* data)
{
    const int id = VarToId(data->Id);
    // Both texts are read whichever field is being checked, since the insert below needs the two
    // of them.
    const QString name = nameEdit->text().trimmed();
    const QString code = codeEdit->text().trimmed();
    if (field == 0 || field == 1) {
        if (name.isEmpty()) {
            refuse(dialog, Shsr::_strAddClassifyCategoryEM1);
            return 1;
        }
        if (countByServerUpper(w, QStringLiteral("NAME"), QStringLiteral("NAME"), name, id) > 0) {
            refuse(dialog, filled(Shsr::_strAddClassifyCategoryEM2, name));
            return 1;
        }
    }
    if (field == 0 || field == 2) {
        if (code.isEmpty()) {
            refuse(dialog, Shsr::_strAddClassifyCategoryEM3);
            return 2;
        }
        if (countByServerUpper(w, QStringLiteral("CODE"), QStringLiteral("CODE"), code, id) > 0) {
            refuse(dialog, filled(Shsr::_strAddClassifyCategoryEM4, code));
            return 2;
        }
    }
    // Leaving a single field must not create a record, so the insert waits for acceptance (field
    // 0) and for data without a key. The new key goes to data->Id, which a later call reads as the
    // id to exclude, so the inserted record does not then count as its own duplicate. The lambda
    // may capture by reference because insertNew calls it before returning.
    if (field == 0 && !data->HasId()) {
        insertNew(w, [&](TIBQuery* q) {
            q->ParamByName(QStringLiteral("NAME")).SetAsString(name);
            q->ParamByName(QStringLiteral("CODE")).SetAsString(code);
        }, data->Id);
    }
    return 0;
}

namespace {

// The one name of a record: there, and carried by no other record of the handbook.
int checkOneName(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* edit, TCheckedTextData* data, const char* column,
                 const QString& emptyMessage, const QString& takenMessage)
{
    const QString name = edit->text().trimmed();
    if (name.isEmpty()) {
        refuse(dialog, emptyMessage);
        return 1;
    }
    if (countByClientUpper(w, QString::fromLatin1(column), QStringLiteral("NAME"), name, VarToId(data->Id)) > 0) {
        refuse(dialog, filled(takenMessage, name));
        return 1;
    }
    return 0;
}

} // namespace

int CheckMailingListTemplateName(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* edit, TCheckedTextData* data)
{
    return checkOneName(w, dialog, edit, data, "MAILING_LIST_TEMPLATE_NAME", Shsr::_strDMLT_EM1, Shsr::_strDMLT_EM2);
}

int CheckDeptCategoryName(TSimpleListHandbooks& w, QWidget* dialog, TLazyEdit* edit, TCheckedTextData* data)
{
    return checkOneName(w, dialog, edit, data, "DEP_CATEGORY_NAME", Shsr::_strDeptCategoryEM1, Shsr::_strDeptCategoryEM2);
}

bool CheckResolutionTemplate(TSimpleListHandbooks& w, QWidget* editor, TRichTextEditorData* data)
{
    // Two forms of the text are kept: the trimmed one serves the empty check and the count, while
    // the insert stores the text as typed, with its outer blanks.
    const QString typed = data->GetText();
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        refuse(editor, Shsr::_strResolutionTemplatesEM1);
        return false;
    }
    if (countByServerUpper(w, QStringLiteral("RES_TEMPLATE_CONTENT"), QStringLiteral("TEMPLATE"), text,
                           VarToId(data->Id))
        != 0) {
        refuse(editor, Shsr::_strResolutionTemplatesEM2);
        return false;
    }
    // A record that has a key is only checked here; its changed text is not written by this
    // function.
    if (data->HasId())
        return true;
    insertNew(w, [&](TIBQuery* q) { q->ParamByName(QStringLiteral("TEMPLATE")).SetAsString(typed); }, data->Id);
    return true;
}

} // namespace rz::lists
