/*
 * Edits one correspondent: the constructor creates, places and fills the controls, CheckFields
 * moves their contents back into the record while checking them, and PrepareInsert binds that
 * record to the inserting procedure. The category, the period and the execution term are handled
 * largely by the base form. Both methods share the record through Data, so PrepareInsert relies on
 * the values that a successful CheckFields has left there. In the database correspondents are
 * called higher organizations.
 */
#include "handbooks/editors/CorrespondentEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/RecordEditorTexts.h"
#include "platform/IBQuery.h"
#include "platform/Format.h"
#include "shell/Categoryrecords.h"
#include "shell/Windowcodes.h"

namespace {

// Used both as the size given to the edit and as the least length CheckFields accepts, so the two
// cannot drift apart.
constexpr int kCorrespondentIdentCodeLength = 8;

// Built on the first call and then shared by all editors of this kind. It stores the addresses of
// the captions, not their texts.
const THandbookRecordKind& correspondents()
{
    static const THandbookRecordKind kind{
        "CorrespondentEditorForm", &Esr::_strCorrespondentBox, &Esr::_strCorrespondentAdd, &Esr::_strCorrespondentEdit,
        &Esr::_strCorrespondentMultipleEdit, wcHighOrgCategories, QStringLiteral("HIGHER_ORGANIZATIONS_VIEW"), 0x1F009};
    return kind;
}

} // namespace

// Data refers to the same object that the base receives, under its full type. Nothing is copied,
// so the record has to outlive the form.
TCorrespondentEditorForm::TCorrespondentEditorForm(TCorrespondentData& data, QWidget* owner, TIBDatabase* database,
                                                   TIBTransaction* transaction)
    : THandbookRecordEditorForm(data, correspondents(), owner, database, transaction), Data(data)
{
    CategoryEdit->setToolTip(Esr::_strCorrespondentCategoryHint);
    CodeEdit = AddEdit("CodeEdit", Esr::_strCorrespondentCodeHint, 3, true);
    // The code is typed in capitals, so codes differing merely in case do not arise from typing.
    rz::editors::TypeInCapitals(CodeEdit);
    FullNameEdit = AddEdit("FullNameEdit", Esr::_strCorrespondentFullNameHint, 100);
    ShortNameEdit = AddEdit("ShortNameEdit", Esr::_strCorrespondentShortNameHint, 12);
    IdentCodeEdit = AddEdit("IdentCodeEdit", Esr::_strCorrespondentIdentCodeHint, kCorrespondentIdentCodeLength, true);
    AcceptDigitsOnly(IdentCodeEdit);
    LastnameEdit = AddEdit("LastnameEdit", Esr::_strCorrespondentLastNameHint, 25);
    FirstnameEdit = AddEdit("FirstnameEdit", Esr::_strCorrespondentFirstNameHint, 25);
    MiddlenameEdit = AddEdit("MiddlenameEdit", Esr::_strCorrespondentMiddleNameHint, 25);
    TelephoneEdit = AddEdit("TelephoneEdit", Esr::_strCorrespondentTelephoneHint, 40);
    AddressEdit = AddEdit("AddressEdit", Esr::_strCorrespondentAddressHint, 80);
    EMailEdit = AddEdit("EMailEdit", Esr::_strRecordEMailHint, 60);
    rz::forms::TypeInEnglishWhileFocused(EMailEdit);
    MakeExecuteTerm();

    // The grid has four columns and its rows advance by two. The spans in each row add up to four:
    // the category takes 3 and the code 1, and in row 6 the three name parts take 1, 2 and 1.
    Place(CategoryEdit, Esr::_strRecordCategoryLabel, 0, 0, 3);
    Place(CodeEdit, Esr::_strRecordCodeLabel, 0, 3);
    Place(FullNameEdit, Esr::_strCorrespondentFullNameLabel, 2, 0, 4);
    Place(ShortNameEdit, Esr::_strRecordShortNameLabel, 4, 0, 2);
    Place(IdentCodeEdit, Esr::_strCorrespondentIdentCodeLabel, 4, 2, 2);
    Place(LastnameEdit, Esr::_strRecordLastNameLabel, 6, 0);
    Place(FirstnameEdit, Esr::_strRecordFirstNameLabel, 6, 1, 2);
    Place(MiddlenameEdit, Esr::_strRecordMiddleNameLabel, 6, 3);
    Place(TelephoneEdit, Esr::_strRecordTelephoneLabel, 8, 0);
    Place(AddressEdit, Esr::_strCorrespondentAddressLabel, 8, 1, 3);
    Place(EMailEdit, Esr::_strRecordEMailLabel, 10, 0, 2);
    Place(MaxExecuteTermEdit, Esr::_strRecordMaxTermLabel, 10, 2);
    // Has no label of its own, as it stands right beside the term whose units it selects.
    Place(TermUnitsBox, QString(), 10, 3);
    Place(DescriptionMemo, Esr::_strRecordCommentLabel, 12, 0, 4);
    Place(StartTermEdit, Esr::_strRecordStartTermLabel, 14, 0, 2);
    Place(StopTermEdit, Esr::_strRecordStopTermLabel, 14, 2, 2);
    // Follows the placement row by row; a control that is moved above should be moved here too.
    ChainTabOrder({CategoryEdit, CodeEdit, FullNameEdit, ShortNameEdit, IdentCodeEdit, LastnameEdit, FirstnameEdit,
                   MiddlenameEdit, TelephoneEdit, AddressEdit, EMailEdit, MaxExecuteTermEdit, TermUnitsBox,
                   DescriptionMemo, StartTermEdit, StopTermEdit});
    resize(ScaleValue(480), ScaleValue(470));

    // The edits take the record's values before the checks on Enter and the modes are set up.
    CodeEdit->setText(Data.CODE);
    FullNameEdit->setText(Data.NAME);
    ShortNameEdit->setText(Data.SHORT_NAME);
    IdentCodeEdit->setText(Data.IDENT_CODE);
    LastnameEdit->setText(Data.OFFICIAL_LASTNAME);
    FirstnameEdit->setText(Data.OFFICIAL_FIRSTNAME);
    MiddlenameEdit->setText(Data.OFFICIAL_MIDDLENAME);
    TelephoneEdit->setText(Data.TELEPHONE);
    AddressEdit->setText(Data.ADDRESS);
    EMailEdit->setText(Data.EMAIL);
    DescriptionMemo->setPlainText(Data.DESCRIPTION);
    BindExecuteTerm(Data.MAX_EXECUTE_TERM, Data.EXECUTE_TERM_UNITS, false);

    // The same messages as in CheckFields, so leaving a field with Enter and saving report an
    // empty value alike. Their numbers do not follow the order of the fields.
    RequireOnEnter(CodeEdit, Esr::_strCorrespondentEM3);
    RequireOnEnter(FullNameEdit, Esr::_strCorrespondentEM1);
    RequireOnEnter(ShortNameEdit, Esr::_strCorrespondentEM2);
    CheckTermOnEnter([this] { return checkMaxTerm(); });
    ApplyModes(FullNameEdit, {ShortNameEdit, IdentCodeEdit, CodeEdit, LastnameEdit, FirstnameEdit, MiddlenameEdit,
                              TelephoneEdit, AddressEdit, EMailEdit, DescriptionMemo, StartTermEdit, StopTermEdit});
}

// Serves both the check on Enter and the one on saving, so the same limits apply to the term in
// both cases.
bool TCorrespondentEditorForm::checkMaxTerm()
{
    return CheckExecuteTerm(Data.MAX_EXECUTE_TERM, true, 0, Esr::_strMaxExecutionTermErr);
}

// Stops at the first refusal. Checks of the typed text come before those that query the database.
// Values are stored along the way, so after a false result Data can already hold some of the new
// ones.
bool TCorrespondentEditorForm::CheckFields()
{
    if (!RequireCategory(Esr::_strCorrespondentEM7) || !RequireText(CodeEdit, Esr::_strCorrespondentEM3, Data.CODE)
        || !RequireText(FullNameEdit, Esr::_strCorrespondentEM1, Data.NAME)
        || !RequireText(ShortNameEdit, Esr::_strCorrespondentEM2, Data.SHORT_NAME))
        return false;
    const QString identCode = IdentCodeEdit->text().trimmed();
    // An empty code is allowed, but a partial one is not: "1234567" has 7 characters and is
    // refused, while "12345678" passes. Trimming comes first, so outer spaces do not count.
    if (!identCode.isEmpty() && identCode.size() < kCorrespondentIdentCodeLength)
        return Refuse(Esr::_strDepartmentInfoEM3, IdentCodeEdit);
    Data.IDENT_CODE = identCode;
    Data.OFFICIAL_LASTNAME = LastnameEdit->text().trimmed();
    Data.OFFICIAL_FIRSTNAME = FirstnameEdit->text().trimmed();
    Data.OFFICIAL_MIDDLENAME = MiddlenameEdit->text().trimmed();
    Data.TELEPHONE = TelephoneEdit->text().trimmed();
    Data.ADDRESS = AddressEdit->text().trimmed();
    Data.EMAIL = EMailEdit->text().trimmed();
    // The address is optional; it is tested after trimming, so a field of spaces counts as empty.
    if (!Data.EMAIL.isEmpty() && !IsValidEMail(Data.EMAIL, TEMailCheck::List))
        return Refuse(Esr::_strEMailAddressError, EMailEdit);
    Data.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
    // Both dates have to be valid by themselves before their order, and the code's use within the
    // period, can be checked below.
    if (!checkMaxTerm() || !CheckPeriodDates())
        return false;
    Data.EXECUTE_TERM_UNITS = TermUnitsBox->currentIndex();
    // A code already used in the period is refused, whereas a repeated name is a question the user
    // may answer with yes. That question comes after the code check, so it is not asked for a
    // record that would be refused over its code.
    if (!CheckPeriodOrder() || !CheckCodeInPeriod(Data.CODE, Esr::_strCorrespondentEM6, CodeEdit)
        || !AcceptNameInUse(QStringLiteral("UPPER(NAME)=:NAME"), Data.NAME, Esr::_strCorrespondentEM5, FullNameEdit))
        return false;
    // An empty code is skipped, otherwise correspondents without one would count as duplicates of
    // each other. A single match is enough to refuse.
    if (!Data.IDENT_CODE.isEmpty() && Count(QStringLiteral("IDENT_CODE=:CODE"), QStringLiteral("CODE"), Data.IDENT_CODE) > 0)
        return Refuse(Format(Esr::_strCorrespondentEM8, QStringList{Data.IDENT_CODE}), IdentCodeEdit);
    return true;
}

// Fills the query but does not run it; the result names the column in which the procedure returns
// the new record's key.
QString TCorrespondentEditorForm::PrepareInsert(TIBQuery* q)
{
    // The procedure is read with SELECT because it returns a row. Its arguments go by position: a
    // literal NULL, then 16 parameters, of which 14 are bound here and the two dates by
    // BindPeriod.
    q->SetSQLText(QStringLiteral(
        "SELECT * FROM COMPL$INSHIGHERORGANIZATION(NULL,:CATEGORYID,:FULLNAME,:SHORTNAME,:CODE,:IDENTCODE,:LASTNAME,"
        ":FIRSTNAME,:MIDDLENAME,:TELEPHONE,:ADDRESS,:EMAIL,:MAXEXECUTETERM,:EXECUTETERMUNITS,:DESCRIPTION,:START_DATE,"
        ":STOP_DATE)"));
    q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(Data.CATEGORY_ID.Key);
    q->ParamByName(QStringLiteral("FULLNAME")).SetAsString(Data.NAME);
    q->ParamByName(QStringLiteral("SHORTNAME")).SetAsString(Data.SHORT_NAME);
    q->ParamByName(QStringLiteral("CODE")).SetAsString(Data.CODE);
    // Name, short name and code are bound as plain strings because CheckFields has made sure they
    // are not empty. Texts that may be empty go through StrToVariant.
    q->ParamByName(QStringLiteral("IDENTCODE")).SetValue(StrToVariant(Data.IDENT_CODE));
    q->ParamByName(QStringLiteral("LASTNAME")).SetValue(StrToVariant(Data.OFFICIAL_LASTNAME));
    q->ParamByName(QStringLiteral("FIRSTNAME")).SetValue(StrToVariant(Data.OFFICIAL_FIRSTNAME));
    q->ParamByName(QStringLiteral("MIDDLENAME")).SetValue(StrToVariant(Data.OFFICIAL_MIDDLENAME));
    q->ParamByName(QStringLiteral("TELEPHONE")).SetValue(StrToVariant(Data.TELEPHONE));
    q->ParamByName(QStringLiteral("ADDRESS")).SetValue(StrToVariant(Data.ADDRESS));
    q->ParamByName(QStringLiteral("EMAIL")).SetValue(StrToVariant(Data.EMAIL));
    q->ParamByName(QStringLiteral("MAXEXECUTETERM")).SetAsInteger(Data.MAX_EXECUTE_TERM);
    q->ParamByName(QStringLiteral("EXECUTETERMUNITS")).SetAsInteger(Data.EXECUTE_TERM_UNITS);
    q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(Data.DESCRIPTION));
    // Supplies START_DATE and STOP_DATE, so those two names in the statement must stay as
    // BindPeriod expects them.
    BindPeriod(q);
    return QStringLiteral("HIGHER_ORGANIZATION_ID");
}
