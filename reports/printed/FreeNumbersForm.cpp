/*
 * Collects a journal, a number range, a year and a column count, then prints the register of free
 * numbers from them through the report engine. The constructor builds the controls, the two
 * queries and the engine, and hands the queries to the engine once. FirstNumber and LastNumber are
 * filled by checkNumber, both when an edit is left and again in run, and are what the settings
 * store and the query receives. PrintReport calls run, which checks the input, sets up the query
 * and template, and holds both queries open only while the engine works.
 */
#include "reports/printed/FreeNumbersForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CommonListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/Prsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kWindowCode = wcFreeNumbers;
const QString kSettingsName = QStringLiteral("ReportParams\\FreeNumbersRep");
// Both the starting value of the column box and the default handed over when the settings are
// written, so the two must stay the same.
constexpr int kDefaultColumns = 10;

int currentYear() { return QDate::currentDate().year(); }

} // namespace

TFreeNumbersForm::TFreeNumbersForm(QWidget* owner, TIBDatabase* database)
    : TReportParamsDialog(owner, true, database, nullptr, -1, true, nullptr), JournalData(std::make_unique<TVariantLookUpData>(3))
{
    SetDialogFrame("FreeNumbersForm", kSettingsName, Prsr::_strFreeNumbersCaption, 40);
    auto* layout = AddParamsBox(Prsr::_strParamsBox);
    auto* grid = new QGridLayout(ParamsGroupBox);
    const auto label = [this](const char* name, const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(ParamsGroupBox, text, buddy, name);
    };
    RegJournalEdit = new TLookUpEdit(ParamsGroupBox);
    RegJournalEdit->setObjectName(QStringLiteral("RegJournalEdit"));
    RegJournalEdit->setToolTip(Prsr::_strFreeNumbersJournalHint);
    RegJournalEdit->SetDataNeeded(true);
    RegJournalEdit->SetDefaultText(QStringLiteral("%"));
    grid->addWidget(label("RegJournalLabel", Prsr::_strFreeNumbersJournal, RegJournalEdit), 0, 0);
    // The journal edit spans three columns beside its label, while the labelled pairs fill the two
    // rows below it.
    grid->addWidget(RegJournalEdit, 0, 1, 1, 3);
    FirstNumEdit = NewCentredEdit(ParamsGroupBox, "FirstNumEdit", Prsr::_strFirstNumHint);
    LastNumEdit = NewCentredEdit(ParamsGroupBox, "LastNumEdit", Prsr::_strLastNumHint);
    AddLabelledPair(grid, 1, {"FirstNumLabel", Prsr::_strFirstNum, FirstNumEdit},
                    {"LastNumLabel", Prsr::_strLastNum, LastNumEdit});
    YearUpDown = new QSpinBox(ParamsGroupBox);
    YearUpDown->setObjectName(QStringLiteral("YearUpDown"));
    YearUpDown->setToolTip(Prsr::_strYearHint);
    YearUpDown->setRange(2000, 2200);
    YearUpDown->setValue(std::clamp(currentYear(), 2000, 2200));
    YearUpDown->setAlignment(Qt::AlignCenter);
    YearUpDown->installEventFilter(this);   // the year is not typed
    ColumnsUpDown = new QSpinBox(ParamsGroupBox);
    ColumnsUpDown->setObjectName(QStringLiteral("ColumnsUpDown"));
    ColumnsUpDown->setToolTip(Prsr::_strColumnsHint);
    ColumnsUpDown->setRange(1, 1000);
    ColumnsUpDown->setValue(kDefaultColumns);
    ColumnsUpDown->setAlignment(Qt::AlignCenter);
    AddLabelledPair(grid, 2, {"YearLabel", Prsr::_strYear, YearUpDown}, {"ColumnsLabel", Prsr::_strColumns, ColumnsUpDown});
    AddDialogActions(layout);
    resize(ScaleValue(420), sizeHint().height());

    // Leaving an edit runs the check that also stores its number, so a refused text keeps the user
    // from moving on and leaves the field at 0.
    FirstNumEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkNumber(FirstNumEdit, FirstNumber); };
    LastNumEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkNumber(LastNumEdit, LastNumber); };
    RegJournalEdit->SetData(JournalData.get());
    // The lookup is created anew for each selection and handed over through the unique_ptr
    // reference, so the caller owns it.
    RegJournalEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TRegJournalsLookUp>(this, Database, edit, QString());
    };
    RegJournalEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter params(nullptr, false);
        params.Key = JournalData->Key;
        OpenWindowByCode(wcRegistrationJournals, this, true, &params, nullptr, nullptr, false);
    };

    ReportEngine = new TRoradozuroReportEngine(this, database, nullptr, 0x77FF);
    ReportEngine->WindowCode = kWindowCode;
    // Without a database both queries stay null together, which is why PrintReport needs to test
    // only data_.
    if (LocalDataModule && LocalDataModule->Database()) {
        data_ = LocalDataModule->AddQuery(false, false, 0);
        data_->Transaction()->Params() = rzreports::ReadTransactionParams();
        user_ = LocalDataModule->AddQuery(false, false, 0);
        user_->Transaction()->Params() = rzreports::ReadTransactionParams();
        // This text never changes, so it is set once; the text of data_ is set in each run.
        user_->Query()->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        // The engine is given the query objects themselves, so a run may change the SQL and
        // parameters of data_ without adding it again.
        ReportEngine->AddDataSet(QStringLiteral("Data"), data_->Query(), true);
        ReportEngine->AddDataSet(QStringLiteral("UserInfo"), user_->Query(), true);
    }
}

TFreeNumbersForm::~TFreeNumbersForm() = default;

bool TFreeNumbersForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the year box has this filter installed here; the column box has none and can be typed
    // into.
    if (watched == YearUpDown && RefusedBySteppedBox(event))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

bool TFreeNumbersForm::checkNumber(TLazyEdit* edit, std::int32_t& target)
{
    // Cleared before the check, so a refused text leaves 0 and not the number accepted earlier.
    // ReadReportParams shows a stored 0 as an empty edit.
    target = 0;
    int value = 0;
    TIntegerLimits limits;
    limits.CheckMin = true;
    limits.MinValue = 0;
    // The lower limit itself is refused: 0 fails and 1 is the smallest number accepted.
    limits.MinInclusive = false;
    limits.MinMessage = Prsr::_strFreeNumbersEM1;
    if (!CheckIntegerEdit(this, edit, QString(), &value, TAllowEmpty::No, nullptr, limits))
        return false;
    target = value;
    return true;
}

void TFreeNumbersForm::ReadReportParams(TBaseRegistryController& s)
{
    // The saved key alone has no name to show, so the journal is loaded through a lookup bound to
    // the edit, and the edit's text is refreshed afterwards.
    if (s.ValueExists(QStringLiteral("RegJournalId")) && Database) {
        TRegJournalsLookUp journals(this, Database, RegJournalEdit, QString());
        journals.LoadByKey(Variant(s.ReadInteger(QStringLiteral("RegJournalId"))), 0, true);
        RegJournalEdit->UpdateText();
    }
    // Pairs each settings name with its field and edit, so that both numbers are restored by the
    // same steps.
    const std::pair<const char*, std::pair<std::int32_t*, TLazyEdit*>> numbers[] = {
        {"FirstNumber", {&FirstNumber, FirstNumEdit}}, {"LastNumber", {&LastNumber, LastNumEdit}}};
    for (const auto& [name, target] : numbers) {
        if (!s.ValueExists(QString::fromLatin1(name)))
            continue;
        *target.first = s.ReadInteger(QString::fromLatin1(name));
        // Zero means no accepted number and gives an empty edit, while 25 gives "25". Run reads
        // the edits again, so a restored number is checked like a typed one.
        target.second->setText(*target.first > 0 ? QString::number(*target.first) : QString());
    }
    // The spin box holds a stored value within its range: a year of 1990 would become 2000.
    if (s.ValueExists(QStringLiteral("Year")))
        YearUpDown->setValue(s.ReadInteger(QStringLiteral("Year")));
    if (s.ValueExists(QStringLiteral("Columns")))
        ColumnsUpDown->setValue(s.ReadInteger(QStringLiteral("Columns")));
}

void TFreeNumbersForm::WriteReportParams(TBaseRegistryController& s)
{
    // No journal chosen is written as 0.
    s.WriteInteger(QStringLiteral("RegJournalId"), VarToIntDef(JournalData->Key, 0));
    s.WriteInteger(QStringLiteral("FirstNumber"), FirstNumber);
    s.WriteInteger(QStringLiteral("LastNumber"), LastNumber);
    s.WriteIntegerDef(QStringLiteral("Year"), YearUpDown->value(), currentYear());
    s.WriteIntegerDef(QStringLiteral("Columns"), ColumnsUpDown->value(), kDefaultColumns);
}

void TFreeNumbersForm::PrintReport(TDBActionClass actionClass)
{
    if (!data_)
        return;
    // After a run that was refused, failed or not completed, the dialog is brought back to the
    // front so the user can correct the input and try again.
    if (run(actionClass))
        FinishReportAction(this, true);
    else {
        raise();
        activateWindow();
    }
}

bool TFreeNumbersForm::run(TDBActionClass actionClass)
{
    if (JournalData->Key.IsEmptyOrNull()) {
        ShowMessageBox(this, Prsr::_strFreeNumbersEM3, MB_ICONERROR, RegJournalEdit);
        return false;
    }
    // Both edits are read again because their text may have come from the settings or changed
    // since the last check. If the first is refused, the second is not checked.
    if (!checkNumber(FirstNumEdit, FirstNumber) || !checkNumber(LastNumEdit, LastNumber))
        return false;
    // Equal ends are allowed: 7 to 7 asks about one number.
    if (LastNumber < FirstNumber) {
        ShowMessageBox(this, Prsr::_strFreeNumbersEM2, MB_ICONERROR, LastNumEdit);
        return false;
    }
    TIBQuery* data = data_->Query();
    TIBQuery* user = user_->Query();
    // The same query serves every run, so it is closed before its text is replaced.
    data->Close();
    data->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETEMPTYNUMBERSLIST(:REGJOURNAL,:YEAR,:FIRSTNUM,:LASTNUM,:COLUMNS)"));
    data->ParamByName(QStringLiteral("REGJOURNAL")).SetAsInteger(VarToIntDef(JournalData->Key, 0));
    data->ParamByName(QStringLiteral("YEAR")).SetAsInteger(YearUpDown->value());
    data->ParamByName(QStringLiteral("FIRSTNUM")).SetAsInteger(FirstNumber);
    data->ParamByName(QStringLiteral("LASTNUM")).SetAsInteger(LastNumber);
    data->ParamByName(QStringLiteral("COLUMNS")).SetAsInteger(ColumnsUpDown->value());
    // The default template source mode as the suffix: a "FREENUMS_2" row comes first.
    if (!ReportEngine->LoadTemplate(QStringLiteral("FREENUMS"), Variant(DefaultTemplateMode), 3)) {
        // An engine failure without a text shows no box, but the run still ends as not done.
        const QString text = ReportEngine->GetErrorText();
        if (!text.isEmpty())
            ShowMessageBox(this, text, MB_ICONERROR);
        return false;
    }
    // The variables go into the report of the template just loaded, so they are set after
    // LoadTemplate succeeds and before the engine executes.
    TReport& report = *ReportEngine->Report();
    report.Variables().Set(QStringLiteral("Year"), Variant(YearUpDown->value()));
    report.Variables().Set(QStringLiteral("FirstNum"), Variant(FirstNumber));
    report.Variables().Set(QStringLiteral("LastNum"), Variant(LastNumber));
    ReportEngine->SetStringVariable(QStringLiteral("RegJournalName"), VarToStrDef(JournalData->GetValue(0), QString()));
    try {
        data->Open();
        user->Open();
        PrepareEngine(*ReportEngine);
        const bool done = ReportEngine->ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
        // The engine has finished with the rows here. Both transactions are committed whatever the
        // action returned, so none stays open between runs.
        user->Close();
        data->Close();
        user_->Transaction()->Commit();
        data_->Transaction()->Commit();
        return done;
    } catch (const EIBError& error) {
        // The error may come from the first Open, before the user query has started its
        // transaction, so each one is rolled back only if active. This is done before the error is
        // reported.
        for (TEXIBQuery* q : {data_, user_}) {
            q->Query()->Close();
            if (q->Transaction()->InTransaction())
                q->Transaction()->Rollback();
        }
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, nullptr, true);
        return false;
    }
}
