/*
 * Builds the executive editor on the shared record frame and keeps the group of base questions
 * that forms the executive's competence. The text fields stay in the controls until CheckFields
 * copies them to Data, but a click on the competence box works on the database at once and updates
 * QUESTIONS_GROUP_ID and QREFCOUNT in Data. PrepareInsert later binds that group id together with
 * the checked texts, which ties a new executive to its questions. The flag settingBox_ marks the
 * time when the code itself sets the box or the selector is open.
 */
#include "handbooks/editors/ExecutiveEditorForm.h"

#include "filters/TreeMultiSelector.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/RecordEditorTexts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Categoryrecords.h"
#include "shell/Windowcodes.h"

#include <QScopeGuard>

namespace {

constexpr std::int32_t kBaseQuestionsKind = 5;

const THandbookRecordKind& executives()
{
    // One description serves every instance of the form; being static, it outlives them all.
    static const THandbookRecordKind kind{
        "ExecutiveEditorForm", &Esr::_strExecutiveBox, &Esr::_strExecutiveAdd, &Esr::_strExecutiveEdit,
        &Esr::_strExecutiveMultipleEdit, wcExecutiveCategories, QStringLiteral("EXECUTIVES_VIEW"), 0x1F00D};
    return kind;
}

} // namespace

// Data is held by reference, so the caller's object must outlive the form. The fields are filled
// before the Enter checks are attached and the modes applied.
TExecutiveEditorForm::TExecutiveEditorForm(TExecutiveData& data, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction)
    : THandbookRecordEditorForm(data, executives(), owner, database, transaction), Data(data)
{
    CategoryEdit->setToolTip(Esr::_strExecutiveCategoryHint);
    CodeEdit = AddEdit("CodeEdit", Esr::_strExecutiveCodeHint, 3, true);
    NameEdit = AddEdit("NameEdit", Esr::_strExecutiveNameHint, 150);
    AddressEdit = AddEdit("AddressEdit", Esr::_strExecutiveAddressHint, 60);
    TelephoneEdit = AddEdit("TelephoneEdit", Esr::_strExecutiveTelephoneHint, 40);
    EMailEdit = AddEdit("EMailEdit", Esr::_strRecordEMailHint, 60);
    rz::forms::TypeInEnglishWhileFocused(EMailEdit);
    LastnameEdit = AddEdit("LastnameEdit", QString(), 25);
    FirstnameEdit = AddEdit("FirstnameEdit", QString(), 25);
    MiddlenameEdit = AddEdit("MiddlenameEdit", QString(), 25);
    CheckQuestionsRefBox = new TLazyCheckBox(RecordBox);
    CheckQuestionsRefBox->setObjectName(QStringLiteral("CheckQuestionsRefBox"));
    CheckQuestionsRefBox->setText(Esr::_strExecutiveQuestionsRef);
    CheckQuestionsRefBox->setToolTip(Esr::_strExecutiveQuestionsRefHint);

    Place(CategoryEdit, Esr::_strRecordCategoryLabel, 0, 0, 2);
    Place(CodeEdit, Esr::_strRecordCodeLabel, 0, 2);
    Place(NameEdit, Esr::_strRecordNameLabel, 2, 0, 3);
    Place(AddressEdit, Esr::_strExecutiveAddressLabel, 4, 0, 3);
    Place(TelephoneEdit, Esr::_strRecordTelephoneLabel, 6, 0, 2);
    Place(EMailEdit, Esr::_strRecordEMailLabel, 6, 2);
    Place(LastnameEdit, Esr::_strRecordLastNameLabel, 8, 0);
    Place(FirstnameEdit, Esr::_strRecordFirstNameLabel, 8, 1);
    Place(MiddlenameEdit, Esr::_strRecordMiddleNameLabel, 8, 2);
    // The box carries its own caption and takes a single row, 10, so the comment follows at 11 and
    // the period at 13, where the labelled lines otherwise step by two.
    Grid()->addWidget(CheckQuestionsRefBox, 10, 0, 1, 3);
    Place(DescriptionMemo, Esr::_strRecordCommentLabel, 11, 0, 3);
    Place(StartTermEdit, Esr::_strRecordStartTermLabel, 13, 0, 2);
    Place(StopTermEdit, Esr::_strRecordStopTermLabel, 13, 2);
    ChainTabOrder({CategoryEdit, CodeEdit, NameEdit, AddressEdit, TelephoneEdit, EMailEdit, LastnameEdit, FirstnameEdit,
                   MiddlenameEdit, CheckQuestionsRefBox, DescriptionMemo, StartTermEdit, StopTermEdit});
    resize(ScaleValue(470), ScaleValue(440));

    CodeEdit->setText(Data.CODE);
    NameEdit->setText(Data.NAME);
    AddressEdit->setText(Data.ADDRESS);
    TelephoneEdit->setText(Data.TELEPHONE);
    EMailEdit->setText(Data.EMAIL);
    LastnameEdit->setText(Data.OFFICIAL_LASTNAME);
    FirstnameEdit->setText(Data.OFFICIAL_FIRSTNAME);
    MiddlenameEdit->setText(Data.OFFICIAL_MIDDLENAME);
    DescriptionMemo->setPlainText(Data.DESCRIPTION);
    showCompetence();
    // The signal is clicked, not toggled: Qt emits clicked for the user's action but not for
    // setChecked, so showing the count does not open the selector.
    connect(CheckQuestionsRefBox, &QAbstractButton::clicked, this, [this] { editCompetence(); });

    RequireOnEnter(CodeEdit, Esr::_strExecutiveEM2);
    RequireOnEnter(NameEdit, Esr::_strExecutiveEM3);
    ApplyModes(CodeEdit, {NameEdit, AddressEdit, TelephoneEdit, EMailEdit, DescriptionMemo, LastnameEdit,
                          FirstnameEdit, MiddlenameEdit, CheckQuestionsRefBox, StartTermEdit, StopTermEdit});
}

// Shows the count in the box: 3 questions check it, 0 clears it. The former flag is put back
// rather than simply cleared, so a call made while the flag is already raised does not lower it
// early.
void TExecutiveEditorForm::showCompetence()
{
    const bool wasSetting = settingBox_;
    settingBox_ = true;
    CheckQuestionsRefBox->setChecked(Data.QREFCOUNT > 0);
    settingBox_ = wasSetting;
}

// Makes sure the record has a group of its own, opens the selector on it and counts the questions
// again. Data changes here without waiting for CheckFields.
void TExecutiveEditorForm::editCompetence()
{
    if (settingBox_ || CheckQuestionsRefBox->ReadOnly() || !LocalDataModule || !LocalDataModule->Database())
        return;
    // Raised for the whole run, selector included, so a second click arriving meanwhile returns at
    // the guard above.
    settingBox_ = true;
    // Runs on every way out, exceptions included, and shows the latest count. Guards are destroyed
    // in reverse order, so the query is released first and the flag drops last.
    const auto lower = qScopeGuard([this] {
        CheckQuestionsRefBox->setChecked(Data.QREFCOUNT > 0);
        settingBox_ = false;
    });
    // The click toggled the box; it shows the count, not the click.
    CheckQuestionsRefBox->setChecked(Data.QREFCOUNT > 0);
    TEXIBQuery* work = LocalDataModule->AddQuery(false, true, 0);
    // The query goes back to the data module on every way out. q is obtained from work, so neither
    // may be used after this function.
    const auto release = qScopeGuard([this, work] { LocalDataModule->RemoveQuery(work); });
    TIBQuery* q = work->Query();
    try {
        // Zero means no group yet. The new one is named from the edit, not from Data.NAME, because
        // the name just typed reaches Data only in CheckFields.
        if (Data.QUESTIONS_GROUP_ID == 0) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$INSANALYSISDATAGROUP(NULL,1,:NAME,1,5,NULL,NULL)"));
            q->ParamByName(QStringLiteral("NAME")).SetAsString(NameEdit->text().trimmed());
            q->Open();
            Data.QUESTIONS_GROUP_ID = q->FieldByName(QStringLiteral("DATA_GROUP_ID")).AsInteger();
            q->Close();
        } else if (!Data.HasId()) {
            // A copy of an executive edits a list of its own, not the one of the executive copied.
            q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM EXECUTIVES WHERE QUESTIONS_GROUP_ID=:ID"));
            // Counts the executives that hold the group. For a copy of an executive with group 40
            // the count is at least 1, so the group is copied and Data takes the new id, say 57.
            // On the next click no stored executive holds 57, the count is 0, and the same group
            // is edited again instead of being copied once more.
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(Data.QUESTIONS_GROUP_ID);
            q->Open();
            const bool held = q->FieldByName(QStringLiteral("RESULT")).AsInteger() > 0;
            q->Close();
            if (held) {
                q->SetSQLText(QStringLiteral("SELECT DATA_GROUP_ID FROM COMPL$COPYDATAGROUP(:ID)"));
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(Data.QUESTIONS_GROUP_ID);
                q->Open();
                Data.QUESTIONS_GROUP_ID = q->FieldByName(QStringLiteral("DATA_GROUP_ID")).AsInteger();
                q->Close();
            }
        }
        // The selector is told only the group id and the kind of questions, and hands nothing back
        // that is used here. What it left in the group is learned from the count below, which
        // therefore has to come after it.
        ShowTreeMultiSelector(this, Data.QUESTIONS_GROUP_ID, kBaseQuestionsKind, Database, LocalDataModule->GetTransaction());
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM TEST_BY_QUESTIONS_VIEW WHERE DATA_GROUP_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(Data.QUESTIONS_GROUP_ID);
        q->Open();
        Data.QREFCOUNT = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
    } catch (const EIBError& error) {
        // QREFCOUNT is assigned only after the final count succeeds, so after an error it still
        // has its former value, and that is what the box shows.
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, Data.HasId() ? 0x1F00A : 0x1F009, this, {}, true);
    }
}

// Stops at the first refusal, with the earlier entries already in Data; only a true result makes
// Data fit for storing.
bool TExecutiveEditorForm::CheckFields()
{
    if (!RequireCategory(Esr::_strExecutiveEM1))
        return false;
    // A batch edit ends here, before a single text is read, so the other fields of Data keep their
    // values.
    if (Data.BatchEdit != 0)
        return true;
    if (!RequireText(CodeEdit, Esr::_strExecutiveEM2, Data.CODE) || !RequireText(NameEdit, Esr::_strExecutiveEM3, Data.NAME))
        return false;
    Data.ADDRESS = AddressEdit->text().trimmed();
    Data.TELEPHONE = TelephoneEdit->text().trimmed();
    Data.EMAIL = EMailEdit->text().trimmed();
    // An empty address is accepted; only a filled one has to pass the format check.
    if (!Data.EMAIL.isEmpty() && !IsValidEMail(Data.EMAIL, TEMailCheck::List))
        return Refuse(Esr::_strEMailAddressError, EMailEdit);
    Data.OFFICIAL_LASTNAME = LastnameEdit->text().trimmed();
    Data.OFFICIAL_FIRSTNAME = FirstnameEdit->text().trimmed();
    Data.OFFICIAL_MIDDLENAME = MiddlenameEdit->text().trimmed();
    Data.DESCRIPTION = DescriptionMemo->toPlainText().trimmed();
    // The order matters: the dates are taken and compared before the code is checked against other
    // periods, and the user is asked about a repeated name only when nothing else stands in the
    // way.
    return CheckPeriodDates() && CheckPeriodOrder() && CheckCodeInPeriod(Data.CODE, Esr::_strExecutiveEM4, CodeEdit)
           && AcceptNameInUse(QStringLiteral("DONT_USE=0 AND UPPER(NAME)=:NAME"), Data.NAME, Esr::_strExecutiveEM5,
                              NameEdit);
}

// Prepares the insert without opening it and returns the name of the column that gives the new id.
// Parameters are bound by name, so their order here need not follow the procedure's, but each name
// must match the statement. BindPeriod covers START_DATE and STOP_DATE.
QString TExecutiveEditorForm::PrepareInsert(TIBQuery* q)
{
    q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$INSSELFEXECUTIVE(NULL,:CATEGORYID,:NAME,:CODE,:ADDRESS,:TELEPHONE,"
                                 ":EMAIL,:LASTNAME,:FIRSTNAME,:MIDDLENAME,:QGID,:DESCRIPTION,:START_DATE,:STOP_DATE)"));
    q->ParamByName(QStringLiteral("CATEGORYID")).SetValue(Data.CATEGORY_ID.Key);
    q->ParamByName(QStringLiteral("NAME")).SetAsString(Data.NAME);
    q->ParamByName(QStringLiteral("CODE")).SetAsString(Data.CODE);
    q->ParamByName(QStringLiteral("ADDRESS")).SetValue(StrToVariant(Data.ADDRESS));
    q->ParamByName(QStringLiteral("TELEPHONE")).SetValue(StrToVariant(Data.TELEPHONE));
    q->ParamByName(QStringLiteral("EMAIL")).SetValue(StrToVariant(Data.EMAIL));
    q->ParamByName(QStringLiteral("LASTNAME")).SetValue(StrToVariant(Data.OFFICIAL_LASTNAME));
    q->ParamByName(QStringLiteral("FIRSTNAME")).SetValue(StrToVariant(Data.OFFICIAL_FIRSTNAME));
    q->ParamByName(QStringLiteral("MIDDLENAME")).SetValue(StrToVariant(Data.OFFICIAL_MIDDLENAME));
    // The id may still be 0 when the competence box was never clicked, so it goes through
    // IdToVariant instead of being bound as a plain integer. The question count is not bound at
    // all, since it is derived from the group.
    q->ParamByName(QStringLiteral("QGID")).SetValue(IdToVariant(Data.QUESTIONS_GROUP_ID));
    q->ParamByName(QStringLiteral("DESCRIPTION")).SetValue(StrToVariant(Data.DESCRIPTION));
    BindPeriod(q);
    return QStringLiteral("EXECUTIVE_ID");
}
