/*
 * Prints, exports or mails one statistical report from a single dialog. The key of the opening
 * parameters settles the mode in the constructor, which then hides the controls and actions the
 * mode has no use for. Each action first goes through ValidateReportParams, which copies the
 * controls into Year, Period and Impersonal; the work below reads those fields. Printing goes
 * through DoOtherAction and run to the report engine, while export and mailing have actions of
 * their own. Database work runs on the transaction of info_, and without that query object the
 * actions do nothing.
 */
#include "reports/statistics/StatReportForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/StatReportMailing.h"
#include "reports/statistics/StatReportPeriods.h"
#include "reports/statistics/StatReportPrinting.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/Stsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Lookupresultdata.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kWindowCode = wcStatReport;
// One path for all three modes, so the report, year and period chosen in one of them come up in
// the others.
const QString kSettingsName = QStringLiteral("ReportParams\\StatReports");

int currentYear() { return QDate::currentDate().year(); }

} // namespace

// The order matters: the controls are built first, the mode then hides some of them, and the
// handlers and the query object come last. Report and Correspondent exist before the body runs, as
// the edits are handed plain pointers to them.
TStatReportForm::TStatReportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                 TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams),
      Report(std::make_unique<TStatReportLUData>()), Correspondent(std::make_unique<TTextLUData>())
{
    setObjectName(QStringLiteral("StatReportForm"));
    SetBorderStyle(bsDialog);
    // Without opening parameters, or with a key that is no number, the mode is Print. Key 1 gives
    // Export and any other value EMail.
    const std::int32_t key = openParams ? VarToIntDef(openParams->Key, 0) : 0;
    Mode = key == 0 ? TMode::Print : key == 1 ? TMode::Export : TMode::EMail;

    auto* layout = new QVBoxLayout(this);
    SettingsBox = new QGroupBox(Stsr::_strSettingsBox, this);
    SettingsBox->setObjectName(QStringLiteral("SettingsBox"));
    auto* grid = new QGridLayout(SettingsBox);
    const auto label = [this](const char* name, const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(SettingsBox, text, buddy, name);
    };
    ReportNameEdit = ReportLookUpEdit(SettingsBox, "ReportNameEdit", Stsr::_strReportNameHint);
    ReportNameEdit->SetTextIndex(1);
    grid->addWidget(label("ReportNameLabel", Stsr::_strReportName, ReportNameEdit), 0, 0, 1, 4);
    grid->addWidget(ReportNameEdit, 1, 0, 1, 4);
    YearEdit = new TLazyEdit(SettingsBox);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setToolTip(Stsr::_strYearHint);
    YearEdit->SetAlignment(taCenter);
    YearEdit->setMaxLength(4);
    PeriodBox = ReportListBox(SettingsBox, "PeriodBox", QString(), Stsr::_strPeriodHint);
    PeriodBox->clear();
    // Wide enough for the longest period's name, whichever list the kind fills in.
    qsizetype longest = 0;
    for (const QString& entry : StatReportPeriods::Entries(StatReportPeriods::kAnyInterval))
        longest = std::max(longest, entry.size());
    PeriodBox->setMinimumContentsLength(int(longest));
    // With this policy the width follows the length set above and not the entries, so the dialog
    // keeps its layout when FillPeriodList swaps the list.
    PeriodBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    AddLabelledPair(grid, 2, {"YearLabel", Stsr::_strYear, YearEdit}, {"PeriodLabel", Stsr::_strPeriod, PeriodBox});
    WODetailsBox = ReportCheckBox(SettingsBox, "WODetailsBox", Stsr::_strImpersonal, Stsr::_strImpersonalHint);
    grid->addWidget(WODetailsBox, 3, 0, 1, 4);
    CorrespondentEdit = ReportLookUpEdit(SettingsBox, "CorrespondentEdit", Stsr::_strCorrespondentHint);
    CorrespondentEdit->SetTextIndex(1);
    CorrespondentLabel = label("CorrespondentLabel", Stsr::_strCorrespondent, CorrespondentEdit);
    grid->addWidget(CorrespondentLabel, 4, 0, 1, 4);
    grid->addWidget(CorrespondentEdit, 5, 0, 1, 4);
    layout->addWidget(SettingsBox);
    Actions = CreateReportDialogActions(this, layout);
    Actions.PreviewButton->setText(QStringLiteral("Перегляд"));
    acExport = CreateDialogAction(this, "acExport", Stsr::_strExport, Stsr::_strExportHint, QKeySequence());
    acEMail = CreateDialogAction(this, "acEMail", Stsr::_strEMail, Stsr::_strEMailHint, QKeySequence());
    // Both actions start disabled and hidden; the mode switch below turns on the one it needs. In
    // Print mode neither is turned on.
    acExport->setEnabled(false);
    acExport->setVisible(false);
    connect(acExport, &QAction::triggered, this, [this] { RunShowingErrors(this, [this] { ExportReport(); }); });
    acEMail->setEnabled(false);
    acEMail->setVisible(false);
    connect(acEMail, &QAction::triggered, this, [this] { RunShowingErrors(this, [this] { EMailReport(); }); });
    // Their buttons stand before "Скасувати", in the row of the print buttons.
    auto* row = qobject_cast<QHBoxLayout*>(Actions.CancelButton->parentWidget()->layout()->itemAt(
        layout->count() - 1)->layout());
    // Each button goes in directly before the cancel button, which gives the order export, send,
    // cancel.
    for (auto [name, action] : {std::pair{"ExportButton", acExport}, std::pair{"SendButton", acEMail}}) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        BindActionButton(button, action);
        if (row)
            row->insertWidget(row->indexOf(Actions.CancelButton), button);
    }

    // An export or a mailing mode offers its own action in place of print and preview.
    const auto offerInsteadOfPrinting = [this](QAction* own) {
        for (QAction* action : std::initializer_list<QAction*>{Actions.acPrint, Actions.acPrintPreview}) {
            action->setEnabled(false);
            action->setVisible(false);
        }
        Actions.PrintButton->hide();
        Actions.PreviewButton->hide();
        own->setEnabled(true);
        own->setVisible(true);
    };
    switch (Mode) {
    case TMode::Print:
        HelpContext = 29;
        setWindowTitle(Stsr::_strStateReportsPrint);
        WODetailsBox->hide();
        CorrespondentLabel->hide();
        CorrespondentEdit->hide();
        break;
    case TMode::Export:
        HelpContext = 30;
        setWindowTitle(Stsr::_strStateReportsExport);
        offerInsteadOfPrinting(acExport);
        CorrespondentLabel->hide();
        CorrespondentEdit->hide();
        break;
    case TMode::EMail:
        HelpContext = 52;
        setWindowTitle(Stsr::_strStateReportsEMail);
        offerInsteadOfPrinting(acEMail);
        // The field is bound to its data in this mode alone. In the other two it is hidden, and
        // ValidateReportParams asks for a correspondent only when the field is not.
        CorrespondentEdit->SetData(Correspondent.get());
        break;
    }
    // Only print and preview act here; template editing stays disabled in every mode.
    if (Mode != TMode::Print)
        SupportedActions.Remove<TDBFPrint>().Remove<TDBFPrintPreview>();

    ReportNameEdit->SetData(Report.get());
    ReportNameEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TStatReportsLookUp>(this, Database, edit);
    };
    // Confirming the same report again keeps the chosen period; a different one refills the list
    // and puts the period back to its default.
    ReportNameEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (changed)
            FillPeriodList(Report->Kind);
    };
    CorrespondentEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
    };
    // Opens the directory with the present correspondent as its key, so the window is told which
    // one is chosen.
    CorrespondentEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TCategoryItemsSelectFilter filter;
        filter.Key = Correspondent->Key;
        filter.CategoryKind = 6;
        OpenWindowByCode(wcCategoryItems, this, true, &filter, nullptr, nullptr, false);
    };
    // Focus leaves the year only when CheckReportYear accepts it, and Year changes only then. Year
    // thus keeps the last accepted number while the edit may show something else.
    YearEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        int value = 0;
        canSet = CheckReportYear(this, YearEdit, &value);
        if (canSet)
            Year = value;
    };

    // Without a database info_ stays null, and that is what LoadSettings, DoOtherAction,
    // ExportReport and EMailReport test before they touch it.
    if (LocalDataModule && LocalDataModule->Database()) {
        info_ = LocalDataModule->AddQuery(false, false, 0);
        // Transaction parameters take effect when a transaction starts, so both are set here,
        // before the window runs its first query.
        info_->Transaction()->Params() = rzreports::ReadTransactionParams();
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
    }
    // The starting value; LoadSettings puts the saved year over it when there is one.
    Year = currentYear();
    YearEdit->setText(QString::number(Year));
    resize(ScaleValue(420), sizeHint().height());
}

TStatReportForm::~TStatReportForm() = default;

// Takes how often the report is handed in and offers the matching periods, preselecting one by the
// current month. An interval above 6 leaves the list empty with no entry chosen, and
// ValidateReportParams then refuses to go on.
void TStatReportForm::FillPeriodList(int interval)
{
    PeriodBox->clear();
    if (interval > 6)
        return;
    PeriodBox->addItems(StatReportPeriods::Entries(interval));
    PeriodBox->setCurrentIndex(StatReportPeriods::DefaultEntry(interval, QDate::currentDate().month()));
}

// The one place where the controls become parameters. It stops at the first missing item, shows
// its message with the control concerned and answers false; fields set before that point keep
// their new values, so callers must not use them after a refusal.
bool TStatReportForm::ValidateReportParams()
{
    if (Report->Key.IsEmptyOrNull()) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM1, MB_ICONERROR, ReportNameEdit);
        return false;
    }
    int value = 0;
    if (!CheckReportYear(this, YearEdit, &value))
        return false;
    Year = value;
    if (PeriodBox->currentIndex() < 0) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM3, MB_ICONERROR, PeriodBox);
        return false;
    }
    // The position in the list has a meaning only together with the interval, so it is turned into
    // the period's code here. Report->Kind holds that interval; the report's own id is
    // Report->Key.
    Period = StatReportPeriods::CodeOf(Report->Kind, PeriodBox->currentIndex(), Period);
    Impersonal = WODetailsBox->isChecked();
    // isVisibleTo looks at whether the field was hidden in this dialog, and so gives the right
    // answer even while the window itself is not on screen.
    if (CorrespondentEdit->isVisibleTo(this) && Correspondent->Key.IsEmptyOrNull()) {
        ShowMessageBox(this, Stsr::_strRegistredStatReportEM8, MB_ICONERROR, CorrespondentEdit);
        return false;
    }
    return true;
}

QString TStatReportForm::GetSettingsPath(bool forSaving)
{
    // Loading and saving differ in the flag handed on, which is the reverse of forSaving.
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

// Restores only what was stored, each value on its own test, so a first opening keeps the
// constructor's defaults. The year is not checked here; ValidateReportParams does that before it
// is used.
void TStatReportForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = ReportSettingsStore(this, store, false, own);
    if (!s)
        return;
    // The report is remembered by its code and looked up again for its id, name and interval. When
    // the code is no longer found, the field stays empty and the saved period is passed over too.
    if (s->ValueExists(QStringLiteral("StatReportCode")) && info_) {
        TIBQuery* q = info_->Query();
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT * FROM STAT_REPORTS_INFO_VIEW WHERE STAT_REPORT_NUM=:REPORT_NUM"));
        q->ParamByName(QStringLiteral("REPORT_NUM")).SetAsString(s->ReadString(QStringLiteral("StatReportCode")));
        q->Open();
        if (!q->IsEmpty()) {
            Report->Key = q->FieldByName(QStringLiteral("STAT_REPORT_ID")).Value();
            Report->Code = q->FieldByName(QStringLiteral("STAT_REPORT_NUM")).AsString();
            Report->Name = q->FieldByName(QStringLiteral("STAT_REPORT_COMMENT")).AsString();
            Report->Kind = q->FieldByName(QStringLiteral("REP_RECEIVE_INTERVALS")).AsInteger();
            // The edit shows the data object's contents only after this call, as the fields above
            // were set behind its back.
            ReportNameEdit->UpdateText();
            // Has to come before the saved period is set: filling clears the list and chooses the
            // default entry, which would wipe out the restored choice.
            FillPeriodList(Report->Kind);
            if (s->ValueExists(QStringLiteral("RepPeriod")))
                PeriodBox->setCurrentIndex(s->ReadInteger(QStringLiteral("RepPeriod")));
        }
        q->Close();
        // Ends the read transaction that opening the query needed, so none stays open while the
        // dialog waits for the user.
        info_->Transaction()->Commit();
    }
    if (s->ValueExists(QStringLiteral("RepYear"))) {
        Year = s->ReadInteger(QStringLiteral("RepYear"));
        YearEdit->setText(QString::number(Year));
    }
    // Print mode leaves the hidden box unchecked, whatever was saved.
    if (Mode != TMode::Print && s->ValueExists(QStringLiteral("Impersonal")))
        WODetailsBox->setChecked(s->ReadBool(QStringLiteral("Impersonal")));
    if (Mode == TMode::EMail && s->ValueExists(QStringLiteral("CorespondentId"))
        && s->ValueExists(QStringLiteral("CorespondentName"))) {
        const std::int32_t id = s->ReadInteger(QStringLiteral("CorespondentId"));
        // 0 is what SaveSettings stores for no correspondent, so it must not be restored as a key.
        if (id != 0) {
            Correspondent->Key = Variant(id);
            Correspondent->Text = s->ReadString(QStringLiteral("CorespondentName"));
            CorrespondentEdit->UpdateText();
        }
    }
}

// Writes the counterparts of what LoadSettings reads, so the value names must agree. The year
// comes from the field, which means that a number typed but not accepted is not kept.
void TStatReportForm::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = ReportSettingsStore(this, store, true, own);
    if (!s)
        return;
    // The code is stored as empty when no report is chosen, so that the code of an earlier choice
    // does not come back next time.
    s->WriteString(QStringLiteral("StatReportCode"), Report->Key.IsEmptyOrNull() ? QString() : Report->Code);
    s->WriteInteger(QStringLiteral("RepPeriod"), PeriodBox->currentIndex());
    s->WriteIntegerDef(QStringLiteral("RepYear"), Year, currentYear());
    // Written only where the user can see the box. Print mode would otherwise overwrite the choice
    // made for export and mailing with its own unchecked box.
    if (Mode != TMode::Print)
        s->WriteBool(QStringLiteral("Impersonal"), WODetailsBox->isChecked());
    if (Mode == TMode::EMail) {
        s->WriteInteger(QStringLiteral("CorespondentId"), VarToIntDef(Correspondent->Key, 0));
        s->WriteString(QStringLiteral("CorespondentName"), Correspondent->Text);
    }
}

// Every early return leaves the dialog open with its entries, so the user can correct them and try
// again; only a completely written file reaches FinishReportAction.
void TStatReportForm::ExportReport()
{
    if (!info_ || !ValidateReportParams())
        return;
    // What the file would hold is known before a name is asked: a report that another office
    // could not import is refused before anything is written.
    const std::optional<rzstat::TStatReportFile> collected = rzstat::CollectExportableStatReportFile(
        this, Database, info_->Transaction(), VarToIntDef(Report->Key, 0), Year, Period, Impersonal);
    if (!collected)
        return;
    // Refers into the optional above, which therefore has to live until the file is written.
    const rzstat::TStatReportFile& report = *collected;
    QString path;
    // When set, this function supplies the path and the file dialog is not shown; an empty answer
    // counts as a cancelled choice.
    if (ChooseExportFile) {
        path = ChooseExportFile();
    } else {
        QFileDialog dialog(this, Stsr::_strExportCaption);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(QString(Stsr::_strImportFilter).split(QStringLiteral(";;")));
        dialog.setDefaultSuffix(QStringLiteral("csr"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().constFirst();
    }
    // A name typed without its extension gets the report's own.
    path = WithDefaultExtension(path, QStringLiteral("csr"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Opening empties a file that already exists, which is one more reason to collect and check
    // the report first. The writing is tried only when the opening worked, and either failure
    // leaves its text in the file object.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !rzstat::WriteStatReportFile(file, report)) {
        ShowMessageBox(this, file.errorString(), MB_ICONERROR);
        return;
    }
    file.close();
    FinishReportAction(this, true);
}

// Hands over a full copy of the parameters, texts included, so the mailing does not have to read
// this window's controls. A false answer leaves the dialog open without a further message from
// here.
void TStatReportForm::EMailReport()
{
    if (!info_ || !ValidateReportParams())
        return;
    TStatReportMail mail;
    mail.Correspondent = VarToIntDef(Correspondent->Key, 0);
    mail.CorrespondentName = Correspondent->Text;
    // The report's id goes in here, not Report->Kind, which in this window is the interval of
    // handing in.
    mail.Kind = VarToIntDef(Report->Key, 0);
    mail.KindCode = Report->Code;
    mail.KindName = Report->Name;
    mail.Year = Year;
    mail.Period = Period;
    // The period goes both as a code and as the name shown in the list; the two match because
    // ValidateReportParams has just taken the code from the same entry.
    mail.PeriodText = PeriodBox->currentText();
    mail.Impersonal = Impersonal;
    TIBTransaction* transaction = info_->Transaction();
    try {
        if (!SendStatReportMail(this, Database, transaction, mail))
            return;
    } catch (const EIBError& error) {
        // The rollback comes before the error is handled, so the failed work does not hold its
        // transaction open in the meantime. The test is needed as the error may have come before
        // the transaction started or after it ended.
        if (transaction->InTransaction())
            transaction->Rollback();
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, nullptr, true);
        return;
    }
    FinishReportAction(this, true);
}

// Takes only printing, preview and template editing; any other action class is ignored. The
// parameters are validated once for all three, before the database is touched.
void TStatReportForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview))
        && actionClass != TDBActionClass(typeid(TDBFModifyReport)))
        return;
    if (!info_ || !ValidateReportParams())
        return;
    RunShowingErrors(this, [&] {
        bool done = false;
        // The answer of run says whether the action was carried through, and done is passed on to
        // FinishReportAction. Template editing never finishes the dialog, which like a failed run
        // brings the window back to the front.
        if (run(actionClass, done) && actionClass != TDBActionClass(typeid(TDBFModifyReport)))
            FinishReportAction(this, done);
        else {
            raise();
            activateWindow();
        }
    });
}

// Works in two stages: it reads how the report is printed and whether it can be, ends that
// transaction, and only then starts the engine. False means that nothing was carried through and,
// when the report is not printable or the database fails, that the user has been told.
bool TStatReportForm::run(TDBActionClass actionClass, bool& done)
{
    TIBQuery* q = info_->Query();
    TStatReportKindPrint kind;
    try {
        q->Close();
        // The outer join keeps the row of a report that has no template; its template code is then
        // empty and CanPrint has the last word.
        q->SetSQLText(QStringLiteral("SELECT S.MAIN_PRINT_FUNCTION,S.SECOND_PRINT_FUNCTION,S.SECOND_DATASOURCE,"
                                     "S.SIGNATURE_FUNCTION,R.REPORT_SYS_CODE FROM STAT_REPORTS_INFO S LEFT JOIN REPORTS R "
                                     "ON R.REPORT_ID=S.REPORT_ID WHERE S.STAT_REPORT_ID=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToIntDef(Report->Key, 0));
        q->Open();
        // When the row is gone, the structure stays as constructed and is judged by CanPrint like
        // any other.
        if (!q->IsEmpty()) {
            kind.StatReportId = Report->Key;
            kind.MainFunction = q->FieldByName(QStringLiteral("MAIN_PRINT_FUNCTION")).AsString();
            kind.SecondSource = q->FieldByName(QStringLiteral("SECOND_PRINT_FUNCTION")).AsString();
            kind.SecondIsDetail = q->FieldByName(QStringLiteral("SECOND_DATASOURCE")).AsInteger() != 0;
            kind.SignatureFunction = q->FieldByName(QStringLiteral("SIGNATURE_FUNCTION")).AsString();
            kind.TemplateCode = q->FieldByName(QStringLiteral("REPORT_SYS_CODE")).AsString();
        }
        q->Close();
        const bool printable = StatReportPrinting::CanPrint(Database, info_->Transaction(), kind);
        // Reading is over, so the transaction is closed before the message or the printing, either
        // of which can wait for the user as long as he likes.
        if (info_->Transaction()->InTransaction())
            info_->Transaction()->Commit();
        if (!printable) {
            ShowMessageBox(this, Stsr::_strStatReportEM1, MB_ICONERROR);
            return false;
        }
        TRoradozuroReportEngine engine(this, Database, nullptr, 0x77FF);
        engine.WindowCode = kWindowCode;
        TStatReportPrintRequest request;
        // The same department number that CollectStatReportFile passes to the main print function
        // when it takes the office's own figures.
        request.Department = 1;
        request.Year = Year;
        request.Period = Period;
        return StatReportPrinting::Run(this, LocalDataModule, engine, kind, request, actionClass, done, OnPrepareReportEngine);
    } catch (const EIBError& error) {
        // The query is closed before the rollback, and both steps come before the error is
        // handled. This also covers a database error raised during printing, when the transaction
        // is usually ended already.
        q->Close();
        if (info_->Transaction()->InTransaction())
            info_->Transaction()->Rollback();
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, nullptr, true);
        return false;
    }
}
