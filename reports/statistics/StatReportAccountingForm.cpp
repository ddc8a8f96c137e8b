/*
 * Keeps the register of statistical reports of one department: a filtered list of reports, an
 * optional list of the current report's strings, and the commands that add, edit, delete, count,
 * print and import. ValidateFilters carries the filter's controls into Filter, ApplyFilters
 * carries Filter back to the controls, and BuildQueryText turns Filter and Department into the
 * text of either list. The strings follow the current row of the reports, so the reports are
 * opened first. Locks, writes and print data go through work_, whose write transaction is separate
 * from the lists' read transaction. After a change the lists are reloaded through RefreshRecords.
 */
#include "reports/statistics/StatReportAccountingForm.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DetailPanels.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/Dbga.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/StatReportImport.h"
#include "reports/statistics/StatReportPeriods.h"
#include "reports/statistics/StatReportPrinting.h"
#include "reports/statistics/StatReportWindowParts.h"
#include "reports/statistics/StatReportsRegisterQuery.h"
#include "reports/statistics/Stsr.h"
#include "settings/FormTemplateSaver.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "shell/Esr.h"
#include "shell/Handbookrecords.h"
#include "shell/Mainimages.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr std::int32_t kWindowCode = wcStatReportAccounting;
// The height of the main buttons' row, in design pixels.
constexpr int kMainButtonsRow = 31;
// One name serves the settings path, the templates' name and the look-up of the default template.
// A different name would leave the settings already stored behind.
const QString kName = QStringLiteral("RegistredStatReports");

// With nowait a row held by another transaction raises an error at once instead of making the
// window wait; LockSelectedRecords depends on that. read_committed with rec_version reads the last
// committed version of a row that someone else is changing.
const QStringList& writeParams()
{
    static const QStringList params{QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait")};
    return params;
}

} // namespace

// Builds the controls first, then the commands, then the menus that list those commands, and the
// queries last. Everything that touches the queries is under the test for a database, so without
// one the three query pointers stay null and the methods check them.
TStatReportAccountingForm::TStatReportAccountingForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                     bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, 41, modal, openParams)
{
    setObjectName(QStringLiteral("StatReportAccountingForm"));
    setWindowTitle(QStringLiteral("Реєстр статистичних звітів"));
    HelpContext = 502;
    // The framework keeps the filter with the window's settings, clears it and applies the
    // opening parameters to it.
    Filter = new TRegistredStatReportsFilter(LocalDataModule, Settings.StoreKind != 0);
    // Two names for one object: the base class works through Filters, this class through the typed
    // Filter.
    Filters = Filter;
    resize(ScaleValue(686), ScaleValue(384));
    setMinimumWidth(ScaleValue(686));

    auto* layout = new QVBoxLayout(this);
    auto* filterBox = new QGroupBox(QStringLiteral("Фільтр"), this);
    filterBox->setObjectName(QStringLiteral("FilterBox"));
    auto* grid = new QGridLayout(filterBox);
    const auto edit = [filterBox](const char* name, const QString& hint) {
        auto* e = new TLazyEdit(filterBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->SetAlignment(taCenter);
        return e;
    };
    TermStartEdit = edit("TermStartEdit", QStringLiteral("Відбір за терміном подання звітів"));
    TermStopEdit = edit("TermStopEdit", QStringLiteral("Відбір за терміном подання звітів"));
    if (GetApplicationSettings().DateMaskedEdit) {
        TermStartEdit->SetEditMask(DateEditMask);
        TermStopEdit->SetEditMask(DateEditMask);
    }
    YearEdit = edit("YearEdit", QStringLiteral("Рік складання статистичного звіту"));
    YearEdit->setMaxLength(4);
    OrganisationEdit = ReportLookUpEdit(filterBox, "OrganisationEdit", QStringLiteral("Підзвітна організація що подає звіти"));
    OrganisationEdit->SetTextIndex(1);
    ReportNameEdit = ReportLookUpEdit(filterBox, "ReportNameEdit", QStringLiteral("Назва статистичного звіту"));
    ReportNameEdit->SetTextIndex(1);
    PeriodBox = ReportListBox(filterBox, "PeriodBox", QString(), QStringLiteral("Період складання статистичного звіту"));
    grid->addWidget(new QLabel(QStringLiteral("Дата з"), filterBox), 0, 0);
    grid->addWidget(TermStartEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("по"), filterBox), 0, 2);
    grid->addWidget(TermStopEdit, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Рік"), filterBox), 0, 4);
    grid->addWidget(YearEdit, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Період"), filterBox), 0, 6);
    grid->addWidget(PeriodBox, 0, 7);
    grid->addWidget(new QLabel(QStringLiteral("Підзвітна організація"), filterBox), 1, 0, 1, 2);
    grid->addWidget(OrganisationEdit, 1, 2, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Назва звіту"), filterBox), 2, 0, 1, 2);
    grid->addWidget(ReportNameEdit, 2, 2, 1, 6);
    FindButton = new QPushButton(filterBox);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    ClearFilterButton = new QPushButton(filterBox);
    ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    // Enter in the filter moves on, as in every edit of the box: neither button is the default.
    for (QPushButton* b : {FindButton, ClearFilterButton})
        b->setAutoDefault(false);
    grid->addWidget(FindButton, 0, 8);
    grid->addWidget(ClearFilterButton, 1, 8);
    layout->addWidget(filterBox);

    Reports = CreateReportListParts(this, QStringLiteral("Перелік звітів"), QStringLiteral("REGISTRED_STAT_REPORT_ID"),
                                    QStringLiteral("RoradozuroGrid"));
    Strings = CreateReportListParts(this, QStringLiteral("Рядки статистичного звіту"), QStringLiteral("STAT_REPORT_STRING_ID"),
                                    QStringLiteral("QuestionsGrid"));
    for (TReportListParts* list : {&Reports, &Strings}) {
        list->acColManager->HelpContext = 1013;
        list->acSortManager->HelpContext = 1023;
    }
    StatReportsGrid = Reports.Grid;
    StatReportsGrid->setObjectName(QStringLiteral("StatReportsGrid"));
    StatReportsGrid->DefaultQueriedFields = QStringLiteral("REPORT_ID");
    // Several rows can be chosen for deletion. The other record commands and printing clear the
    // selection and work on the current row.
    StatReportsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    StatReportStringsGrid = Strings.Grid;
    StatReportStringsGrid->setObjectName(QStringLiteral("StatReportStringsGrid"));
    // The number matches the list number in TQueryKind: 0 is the reports, 1 the strings.
    // BuildQueryText and SetQueryParams tell the lists apart by it.
    SetComponentTag(StatReportStringsGrid, 1);   // the strings' statement among the window's
    Reports.Box->setMinimumHeight(ScaleValue(198));
    Strings.Box->setMinimumHeight(ScaleValue(110));
    // The reports take what the window gains or loses; the strings keep their height. Each list
    // stands in a pane of its own: the splitter asks its panes' least sizes at every layout, and
    // a pane's layout keeps its box's until the box changes.
    Splitter = rz::forms::MakePanelSplitter(Qt::Vertical, "Splitter", rz::forms::MakePane("ReportsPane", Reports.Box),
                                            rz::forms::MakePane("StringsPane", Strings.Box), ScaleValue(3));
    // Holds whether the strings are shown and the height they take, starting from the box's least
    // height. ShowReportStrings, setVisible and the settings methods all work through it.
    stringsPanel_ = rz::forms::TDetailPanel(Splitter, Splitter->widget(1), Strings.Box->minimumHeight());
    layout->addWidget(Splitter, 1);
    const auto column = [this](TDBExtGrid* g, int width, const char* title, const char* field, const char* hint, bool canHide) {
        return AddReportListColumn(this, g, width, QString::fromUtf8(title), QString::fromLatin1(field), QString::fromUtf8(hint), canHide);
    };
    column(StatReportsGrid, 70, "Дата", "REGISTER_DATE", "Дата подання звіту", true);
    column(StatReportsGrid, 70, "Код звіту", "STAT_REPORT_NUM", "Код статистичного звіту", false);
    column(StatReportsGrid, 200, "Назва звіту", "STAT_REPORT_COMMENT", "Назва статистичного звіту", true)->SetVisible(false);
    auto* code = column(StatReportsGrid, 80, "Код", "DEP_IDENT_CODE", "ЄДРПОУ код організації", true);
    code->SetVisible(false);
    KeyByOrganisation({code, column(StatReportsGrid, 250, "Назва організації", "ACCOUNTABLE_ORG_NAME", "Назва організації", false)});
    column(StatReportsGrid, 50, "Рік", "REPORT_YEAR", "Звітний рік", false);
    auto* period = column(StatReportsGrid, 110, "Період", "REPORT_PERIOD", "Звітний період", false);
    // The keys are the stored period codes 0 to 19. Each is shown by the entry at the same
    // position in the list for any interval, so that list has to stand in code order.
    for (int code = 0; code < 20; ++code)
        period->KeyList << QString::number(code);
    period->PickList = StatReportPeriods::Entries(StatReportPeriods::kAnyInterval);
    column(StatReportsGrid, 70, "Складові", "ORGANIZATIONS_COUNT", "Кількість організацій", true)->SummaryFunctions =
        kAllSummaries;
    StatReportsGrid->ColumnsChanged(true);
    AddReportStringColumns(this, StatReportStringsGrid);

    acAddRecord = AddWindowAction<TDBFAddRecord>(this, "acAddRecord", QKeySequence(Qt::Key_F6));
    acEditRecord = AddWindowAction<TDBFEditRecord>(this, "acEditRecord", QKeySequence(Qt::Key_F4));
    acDeleteRecord = AddWindowAction<TDBFDeleteRecord>(this, "acDeleteRecord", QKeySequence(Qt::Key_F8));
    acRecordActionsList = AddWindowAction<TDBFRecordActionsList>(this, "acRecordActionsList",
                                                                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_I));
    acSelRowsCount = new TDBGSelRowsCountAction(this);
    rz::pickers::AddGridActions(this, StatReportsGrid, {acSelRowsCount});
    acPrint = AddWindowAction<TDBFPrint>(this, "acPrint", QKeySequence(Qt::CTRL | Qt::Key_P));
    acPrintPreview =
        AddWindowAction<TDBFPrintPreview>(this, "acPrintPreview", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P));
    acImport = CreateDialogAction(this, "acImport", Stsr::_strImport, Stsr::_strImportHint, QKeySequence(Qt::CTRL | Qt::Key_I));
    acImport->setEnabled(false);   // while a current department is set
    acReportStringsView = CreateDialogAction(this, "acReportStringsView", Stsr::_strReportStrings, Stsr::_strReportStringsHint,
                                             QKeySequence(Qt::CTRL | Qt::Key_S));
    acReportStringsView->setCheckable(true);
    acClose = CreateDialogAction(this, "acClose", Stsr::_strClose, Stsr::_strCloseHint, QKeySequence(Qt::Key_Escape));
    // Neither has a behaviour in this register: both stay disabled, the department hidden as well.
    acUserActionsSelector = CreateDialogAction(this, "acUserActionsSelector", Stsr::_strUserActionsSelector,
                                               Stsr::_strUserActionsSelectorHint,
                                               QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F5));
    acUserActionsSelector->setEnabled(false);
    acSelectDepartment = CreateDialogAction(this, "acSelectDepartment", Stsr::_strSelectDepartment, Stsr::_strNoHint,
                                            QKeySequence(Qt::CTRL | Qt::Key_D));
    acSelectDepartment->setEnabled(false);
    acSelectDepartment->setVisible(false);
    // The check mark drives the panel: a click and the trigger in LoadSettings both arrive at
    // ShowReportStrings through this signal, and SaveSettings stores the mark.
    connect(acReportStringsView, &QAction::toggled, this, [this](bool on) { ShowReportStrings(on); });
    connect(acClose, &QAction::triggered, this, [this] { close(); });
    connect(acImport, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, Stsr::_strImportCaption, QString(), Stsr::_strImportFilter);
        if (!path.isEmpty())
            ImportReport(path);
    });
    rz::pickers::NewWindowActions(this, acClearFilters);
    SetSearchCommandPictures(Reports.acRefreshRecords, acClearFilters, nullptr);
    // Binds the two filter buttons for the first time, which needs acClearFilters to exist
    // already. Later BeforeAction unbinds them and AfterAction binds them again around an action.
    AfterAction();
    TriggerOnDoubleClick(StatReportsGrid, acEditRecord, [] {});
    QHBoxLayout* buttons = ActionButtonsRow(this, {{&AddButton, acAddRecord}, {&ImportButton, acImport}, {&EditButton, acEditRecord},
                                                   {&DeleteButton, acDeleteRecord}, {&CloseButton, acClose}});
    layout->addLayout(buttons);
    FitMainButtonsRow(buttons, layout, ScaleValue(kMainButtonsRow));
    const QList<QAction*> reportItems = BuildReportListMenu(
        Reports, QList<QAction*>{acAddRecord, acEditRecord, acDeleteRecord, nullptr, acRecordActionsList, nullptr,
                                 acSelectDepartment, nullptr, Reports.acRecordsCount, acSelRowsCount, nullptr, acPrint,
                                 acPrintPreview, nullptr, Reports.acSortManager, Reports.acColManager, nullptr, acImport,
                                 nullptr, acReportStringsView, nullptr, Reports.acRefreshRecords});
    // The department's item stays out of sight with its command.
    for (QAction* item : reportItems)
        if (item->text() == acSelectDepartment->text())
            item->setVisible(false);
    BuildReportListMenu(Strings, QList<QAction*>{acRecordActionsList, nullptr, Strings.acRecordsCount, nullptr,
                                                 Strings.acSortManager, Strings.acColManager, nullptr, acReportStringsView,
                                                 nullptr, Strings.acRefreshRecords});

    // The lists' export and analysis once those windows are there: before, their commands stay
    // disabled. The strings are analysed (the analysis exports what it shows), not exported by
    // themselves.
    rz::pickers::NewGridActions(this, nullptr, acDataExport, acDataAggregate);
    acDataAggregate->setToolTip(Dbga::_strDataAggregateRegisterHint);
    BindFormGridDataHandlers(this, StatReportsGrid, kWindowCode);
    BindFormGridDataHandlers(this, StatReportStringsGrid, kWindowCode);
    // Cleared after the handlers are bound, since the binding is shared by both grids and the
    // strings are to have no export handler.
    StatReportStringsGrid->OnDataExport = {};

    // The two look-up edits work directly on the filter's members. ValidateFilters therefore
    // copies nothing from them, and the destructor has to detach them.
    OrganisationEdit->SetData(&Filter->Org);
    ReportNameEdit->SetData(&Filter->StatRep);
    BindAccountableOrgEdit(this, OrganisationEdit, Filter->Org);
    ReportNameEdit->OnSelectData = [this](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TStatReportsLookUp>(this, Database, e);
    };
    ReportNameEdit->OnAfterSelectData = [this](TLookUpEdit*, bool) { FillPeriodFilterList(); };
    // The list box holds its empty item already: the periods follow it, as in the column.
    PeriodBox->addItems(period->PickList);
    // A kind's name typed over or wiped leaves no kind chosen: the periods of every kind return,
    // so that the period chosen is the one the list is filtered on.
    connect(ReportNameEdit, &QLineEdit::textChanged, this, [this] { FillPeriodFilterList(); });

    SupportedActions.Add(TDBActionGroup::Register);
    if (LocalDataModule && LocalDataModule->Database()) {
        LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        reports_ = LocalDataModule->AddQuery(true, true, 0);
        StatReportsGrid->SetDataSet(reports_->DataSource()->DataSet());
        strings_ = LocalDataModule->AddQuery(true, true, 2);
        // Makes the strings a detail of the reports: their rows belong to the report that is
        // current in reports_.
        strings_->Query()->SetMasterSource(reports_->Query());
        StatReportStringsGrid->SetDataSet(strings_->DataSource()->DataSet());
        work_ = LocalDataModule->AddQuery(false, false, 0);
        // Commands write in this transaction and not in the lists', so a rollback after a
        // cancelled card or a failed write leaves the lists' reading alone.
        work_->Transaction()->Params() = writeParams();
        // Every opening runs the lists' statements and the department's and template's look-ups:
        // the connection keeps them prepared for the next window.
        for (TEXIBQuery* q : {reports_, strings_, work_})
            q->Query()->SetKeepPrepared(true);
        // Needs acImport and the read transaction's parameters in place, as it enables the one and
        // may start the other. Department must be known before the first listing.
        chooseDepartment();
    }
    setFocusProxy(StatReportsGrid);
    // The window's design height leaves the two lists less than their least heights beside the
    // filter and the buttons: it opens as tall as they need, so they never overlap.
    resize(size().expandedTo(minimumSizeHint()));
    // The strings show on the clerk's demand: a first opening lists the reports alone, and the
    // window's stored state shows the strings again. The window is as tall as both lists need, so
    // that the strings shown later take their least height without squeezing the reports.
    ShowReportStrings(false);
}

TStatReportAccountingForm::~TStatReportAccountingForm()
{
    // The edits hold pointers into Filter, so they are detached before the filter and the child
    // widgets go, in whatever order that happens.
    OrganisationEdit->SetData(nullptr);
    ReportNameEdit->SetData(nullptr);
    if (reports_) {
        // The detail grid is detached before the master's, and both before the queries are
        // destroyed.
        StatReportStringsGrid->SetDataSet(nullptr);
        StatReportsGrid->SetDataSet(nullptr);
    }
}

TIBTransaction* TStatReportAccountingForm::WorkTransaction() const { return work_ ? work_->Transaction() : nullptr; }

// Settles the department in three steps: the one stored at the last close, if the view still holds
// it; otherwise the first the view returns; otherwise 0. If a stored 7 is gone from the view,
// Department is reset to 0 and then takes the id of the first row found. With an empty view it
// stays 0, import stays disabled and QueryData treats it as no department chosen.
void TStatReportAccountingForm::chooseDepartment()
{
    const QString path = GetSettingsPath(false);
    if (!path.isEmpty()) {
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        if (store && store->OpenKey(path, false) && store->ValueExists(QStringLiteral("LastDepartmentId")))
            Department = store->ReadInteger(QStringLiteral("LastDepartmentId"));
    }
    // The department is read in the lists' own read transaction, which their first query keeps
    // using: the window starts and ends no transaction of its own for it.
    TIBTransaction* tr = LocalDataModule->GetTransaction();
    if (!tr->InTransaction())
        tr->StartTransaction();
    TIBSQL q(Database, tr);
    q.SetKeepPrepared(true);
    q.SetSQLText(QStringLiteral("SELECT DEP_FULL_NAME FROM DEPARTMENT_INFO_SELECT_VIEW WHERE DEPARTMENT_INFO_ID=")
                 + QString::number(Department));
    q.ExecQuery();
    if (q.Eof()) {
        Department = 0;
        q.Close();
        q.SetSQLText(QStringLiteral("SELECT FIRST 1 DEPARTMENT_INFO_ID,DEP_FULL_NAME FROM DEPARTMENT_INFO_SELECT_VIEW"));
        q.ExecQuery();
        if (!q.Eof())
            Department = q.FieldByName(QStringLiteral("DEPARTMENT_INFO_ID")).AsInteger();
    }
    // Either statement may have left the cursor on a row here, and both select DEP_FULL_NAME. An
    // empty result leaves the name as it was.
    if (!q.Eof())
        DepartmentName = q.FieldByName(QStringLiteral("DEP_FULL_NAME")).AsString();
    q.Close();
    acImport->setEnabled(Department != 0);
    if (Department != 0 && !DepartmentName.isEmpty())
        setWindowTitle(QStringLiteral("Реєстр статистичних звітів - ") + DepartmentName);
}

// Stores the department for chooseDepartment of the next window, under the same path and name. The
// write comes before the base class handles the close.
void TStatReportAccountingForm::DoClose(TCloseAction& action)
{
    const QString path = GetSettingsPath(false);
    if (!path.isEmpty()) {
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        if (store && store->OpenKey(path, true))
            store->WriteInteger(QStringLiteral("LastDepartmentId"), Department);
    }
    TDBExtForm::DoClose(action);
}

// Parameters of this register's own filter type are assigned here; when that assignment answers
// false, the base class gets its turn.
bool TStatReportAccountingForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    return AssignFilterParams<TRegistredStatReportsFilter>(params, filters)
           || TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Fills the period box for the report kind in the filter, or with the periods of any interval when
// no kind is chosen. It runs on each change of the name's text, so the early return matters:
// without it typing would clear the chosen period although the kind is the same.
void TStatReportAccountingForm::FillPeriodFilterList()
{
    const bool chosen = !Filter->StatRep.Key.IsEmptyOrNull();
    const int kind = chosen ? Filter->StatRep.Kind : StatReportPeriods::kAnyInterval;
    if (kind == PeriodListKind)
        return;
    PeriodBox->clear();
    PeriodBox->addItem(QString());
    PeriodBox->addItems(StatReportPeriods::Entries(kind));
    // Leaves nothing chosen, which is index -1 and not the empty item at 0. A caller that wants a
    // period selected has to do so after this call.
    PeriodBox->setCurrentIndex(-1);
    // Remembers which list the box now holds. ValidateFilters and ApplyFilters need it to
    // translate between an index and a period code.
    PeriodListKind = kind;
}

// Moves the controls into Filter and returns false at the first value refused. The parts checked
// before that one are already stored by then, so a caller has to stop on false and not use the
// filter.
bool TStatReportAccountingForm::ValidateFilters(TDBFormFilter*)
{
    // Filter->Period holds the code plus one, with 0 for the empty item. In the full list the
    // index already has that form. In a kind's own list the index is a place: if its second entry
    // stands for code 6, index 2 asks for entry 1, gets 6 and stores 7. The fallback -1 becomes 0.
    const int index = PeriodBox->currentIndex();
    if (!Filter->StatRep.Key.IsEmptyOrNull() && index >= 1)
        Filter->Period = StatReportPeriods::CodeOf(PeriodListKind, index - 1, -1) + 1;
    else
        Filter->Period = index;
    // Both dates are written straight into the filter through the pointers. Empty edits are
    // accepted, and an entered date loses its time of day.
    if (!CheckDateEdit(this, TermStartEdit, &Filter->Receive.StartTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes)
        || !CheckDateEdit(this, TermStopEdit, &Filter->Receive.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    // Read into a local first, so a refused year leaves the filter's year unchanged. An empty edit
    // is allowed and leaves 0, which ApplyFilters shows as an empty edit again.
    int year = 0;
    if (!CheckReportYear(this, YearEdit, &year, TAllowEmpty::Yes))
        return false;
    Filter->Year = year;
    return true;
}

// The reverse of ValidateFilters: shows in the controls what Filter holds, for instance after
// opening parameters or a cleared filter.
void TStatReportAccountingForm::ApplyFilters(TDBFormFilter*)
{
    // The whole part of the value is the day and the fraction the time. A whole part of 0 means no
    // date, so 0.5 also leaves the edit empty.
    TermStartEdit->setText(std::floor(Filter->Receive.StartTerm) != 0 ? DateToStr(Filter->Receive.StartTerm) : QString());
    TermStopEdit->setText(std::floor(Filter->Receive.StopTerm) != 0 ? DateToStr(Filter->Receive.StopTerm) : QString());
    YearEdit->setText(Filter->Year ? QString::number(Filter->Year) : QString());
    OrganisationEdit->UpdateText();
    ReportNameEdit->UpdateText();
    // Must come before the index is set, because a change of kind refills the box and drops its
    // choice.
    FillPeriodFilterList();
    // A negative code means there is no single period to show: Filter->Period 0 selects the empty
    // item, anything else selects nothing. Code 4 is item 5 in the full list; in a kind's list
    // EntryOf finds its place, and one is added for the empty item.
    const int code = StatReportsRegisterQuery::PeriodCode(Filter->Period);
    if (code < 0)
        PeriodBox->setCurrentIndex(Filter->Period == 0 ? 0 : -1);
    else
        PeriodBox->setCurrentIndex(PeriodListKind == StatReportPeriods::kAnyInterval
                                       ? code + 1
                                       : StatReportPeriods::EntryOf(PeriodListKind, code) + 1);
}

// List number 0 builds the reports' text and another number the strings'. The sort order comes
// from the grid of the same list, so each is sorted by its own columns.
QString TStatReportAccountingForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                  TFilterConditions conditions, TJoins, const QString& extra)
{
    const int selector = queryKind.List();
    TDBExtGrid* g = selector == 0 ? StatReportsGrid : StatReportStringsGrid;
    return StatReportsRegisterQuery::ListText(fields, Filter, Department, conditions == TFilterConditions::With, selector,
                                              extra, orderBy == TOrderBy::With ? g->GetOrderByClause() : QString());
}

// Tells which list a command speaks of. A child widget of the strings' grid that has the focus
// counts as the grid; no focus at all means the reports.
bool TStatReportAccountingForm::stringsFocused() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == StatReportStringsGrid || StatReportStringsGrid->isAncestorOf(focus));
}

// Reloads the lists and brings the supported commands in line with the result. With the focus in
// the strings the reports stay open as they are and keep their current row; otherwise the reports
// are read again and the row named by key is sought.
void TStatReportAccountingForm::QueryData(TDBFormFilter*, const Variant& key, QObject* sender, bool)
{
    if (!reports_)
        return;
    // Adding needs a department to put the report into, so the command is offered or withdrawn at
    // each listing.
    if (Department != 0) {
        SupportedActions.Add<TDBFAddRecord>();
    } else {
        SupportedActions.Remove<TDBFAddRecord>();
        reports_->Query()->Close();
        // A visible window tells the clerk and stops here. A window still hidden shows no message
        // and goes on to list for department 0.
        if (isVisible()) {
            ShowMessageBox(this, Stsr::_strDontSelectDepartment, MB_ICONERROR);
            return;
        }
    }
    const bool withReports = !stringsFocused();
    const bool withStrings = stringsPanel_.Shown();
    try {
        if (withReports) {
            StatReportsGrid->clearSelection();
            reports_->Query()->Close();
            reports_->Query()->SetSQLText(BuildQueryText(StatReportsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                                         TFilterConditions::With, TJoins::All, QString()));
        }
        // Closed before the reports are reopened and also when the strings are hidden, so no rows
        // of the earlier report remain.
        strings_->Query()->Close();
        if (withStrings)
            strings_->Query()->SetSQLText(BuildQueryText(StatReportStringsGrid->GetQueryFields(), TOrderBy::With,
                                                         TQueryKind(TQueryOperation::List, 1), TFilterConditions::With,
                                                         TJoins::All, QString()));
        // The reports open first, because the strings' statement takes the id of the current
        // report as its parameter.
        if (withReports)
            reports_->Query()->Open();
        if (withStrings)
            strings_->Query()->Open();
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, isVisible());
        return;
    }
    // Asked of the reports even if just the strings were read again: editing, deleting and
    // printing all need a current report.
    const bool empty = reports_->Query()->IsEmpty();
    if (empty)
        SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>().Remove<TDBFPrint>().Remove<TDBFPrintPreview>();
    else
        SupportedActions.Add(TDBActionGroup::RecordCommands).Add(TDBActionGroup::Printing);
    // A sorted list shows the report at its place, however far down, and so does any list but
    // after the card stored a report.
    const bool atItsPlace = sender != this || !StatReportsGrid->GetOrderByClause().trimmed().isEmpty();
    // editReport passes the form itself as sender and the other reloads in this class pass null.
    // The short reach therefore applies when the card has stored a report and the list has no sort
    // order.
    if (withReports && !empty && !key.IsEmptyOrNull())
        LocateStoredRow(reports_->Query(), QStringLiteral("REGISTRED_STAT_REPORT_ID"), key, atItsPlace ? -1 : kStoredRowReach,
                        [&](TIBQuery& one) {
                            const int id = VarToIntDef(key, 0);
                            if (id == 0)
                                return false;
                            // The single row is asked for under the same filter and department,
                            // with the key added. A report that no longer meets the filter gives
                            // no row and is not brought into the list.
                            one.SetSQLText(BuildQueryText(StatReportsGrid->GetQueryFields(), TOrderBy::Without, qkList,
                                                          TFilterConditions::With, TJoins::All,
                                                          QStringLiteral("R.REGISTRED_STAT_REPORT_ID=%1").arg(id)));
                            one.Open();
                            return true;
                        });
    // The clerk who searched goes on in the reports found.
    if (withReports && !empty && isVisible())
        StatReportsGrid->setFocus();
    // The set of supported commands has changed above, so the actions are asked to refresh their
    // state from it.
    TDBFCustomAction::UpdateAll();
}

QString TStatReportAccountingForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kName, !forSaving);
}

QString TStatReportAccountingForm::GetTemplatesName() { return kName; }

// Shows or hides the strings. Hiding closes their query, and showing them in a visible window
// reloads. In a hidden window no reload is needed, as the first listing asks the panel itself
// whether the strings are shown.
void TStatReportAccountingForm::ShowReportStrings(bool show)
{
    // Before the first showing the splitter has no height to share: the strings keep the height
    // they are to take, and take it then.
    const int extent = stringsPanel_.Extent;
    // False means the panel already was in that state, and the rest, including the reload, is
    // skipped.
    if (!stringsPanel_.SetShown(show))
        return;
    if (!placed_)
        stringsPanel_.Extent = extent;
    if (!show) {
        if (strings_)
            strings_->Query()->Close();
        return;
    }
    if (placed_)
        stringsPanel_.Place(stringsPanel_.Extent, Reports.Box->minimumHeight());
    if (isVisible() && strings_) {
        // The current report's id goes along, so that reading the reports again returns to the
        // same row.
        Variant id;
        StatReportsGrid->GetRecordId(id);
        RefreshRecords(id, nullptr, true);
    }
}

void TStatReportAccountingForm::setVisible(bool visible)
{
    // The strings take their height as the window comes up, before its first layout: the
    // splitter keeps it for them and gives the reports the rest, so the lists are laid out once
    // at their places.
    if (visible && !placed_) {
        // Set at the first showing and not reset afterwards. From then on the panel has a real
        // height: ShowReportStrings places it at once, and SaveSettings measures it instead of
        // taking Extent.
        placed_ = true;
        if (stringsPanel_.Shown())
            stringsPanel_.Place(stringsPanel_.Extent, Reports.Box->minimumHeight());
    }
    TDBExtForm::setVisible(visible);
}

// Binds the current report to the strings' statement. FindParam allows a statement without that
// parameter, and with no current report 0 is bound.
void TStatReportAccountingForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // The strings' statement is that of the current report.
    if (queryKind.List() == 0)
        return;
    if (TParam* report = query->FindParam(QStringLiteral("REGISTRED_STAT_REPORT_ID"))) {
        Variant id;
        StatReportsGrid->GetRecordId(id);
        report->SetAsInteger(VarToIntDef(id, 0));
    }
}

// Applies the stored state from the given store or from the window's own path. own keeps alive any
// store opened here, while store is the plain pointer used to read. The height is taken before the
// strings are switched on, since showing them uses it.
void TStatReportAccountingForm::LoadSettings(TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, GetSettingsPath(false), true, own);
    if (!store)
        return;
    // A window without a saved state of its own takes the database's default template for this screen.
    if (work_ && store->GetTotalItemsCount() <= 1) {
        try {
            if (std::unique_ptr<TBaseRegistryController> fromTemplate = OpenDefaultFormTemplate(*this, *work_, kName)) {
                // The assignment destroys a store opened earlier in own, so store has to be
                // pointed at the new one before it is used again.
                own = std::move(fromTemplate);
                store = own.get();
            }
        } catch (const EIBError& e) {
            // A failed look-up of the template does not stop the window: the transaction is ended,
            // the error shown, and loading goes on with the store found before.
            if (work_->Transaction()->InTransaction())
                work_->Transaction()->Rollback();
            ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
        }
    }
    TDBExtForm::LoadSettings(store);
    std::int32_t height = 0;
    if ((SaveFlags & sfSize) && store->ReadIntegerDef(QStringLiteral("StringsHeight"), height, 0)) {
        // Stored in design pixels and scaled for this screen: at a scale of 1.5 a stored 110
        // becomes 165. Before the first showing just Extent is set, and setVisible places the
        // panel.
        stringsPanel_.Extent = ScaleValue(height);
        if (placed_ && stringsPanel_.Shown())
            stringsPanel_.Place(stringsPanel_.Extent, Reports.Box->minimumHeight());
    }
    // Triggered when the stored mark differs from the present one, since a trigger flips the mark.
    // It runs ShowReportStrings as a click would, so the command and the panel stay in step.
    if ((SaveFlags & sfElements) && store->ValueExists(QStringLiteral("ShowRepStrings"))
        && store->ReadBool(QStringLiteral("ShowRepStrings")) != acReportStringsView->isChecked())
        acReportStringsView->trigger();
}

void TStatReportAccountingForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    // Read from left to right: no flags means nothing to save, and without a given store there
    // must be a path to save under. The last part also assigns, replacing store by one that own
    // may hold, and gives up if there is none.
    if (!flags || (!store && GetSettingsPath(true).isEmpty()) || !(store = SettingsStoreOrOwn(store, true, own)))
        return;
    TDBExtForm::SaveSettings(flags, store);
    // Never shown, the strings have only the height they are to take.
    if (flags & sfSize)
        store->WriteInteger(QStringLiteral("StringsHeight"), UnscaleValue(placed_ ? stringsPanel_.Size() : stringsPanel_.Extent));
    if (flags & sfElements)
        store->WriteBool(QStringLiteral("ShowRepStrings"), acReportStringsView->isChecked());
}

void TStatReportAccountingForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

void TStatReportAccountingForm::SaveSettingsAsTemplate() { SaveFormTemplate(this, Database, nullptr); }

void TStatReportAccountingForm::BeforeAction()
{
    // A click while an action runs must not start another one.
    for (QPushButton* b : {FindButton, ClearFilterButton})
        UnbindActionButton(b);
}

void TStatReportAccountingForm::AfterAction()
{
    BindPictureButton(FindButton, Reports.acRefreshRecords);
    BindPictureButton(ClearFilterButton, acClearFilters);
}

void TStatReportAccountingForm::SetShowMainButtons(bool show)
{
    // The window's height changes by the row at each call below, so a repeated request for the
    // same state must end here or the window would grow or shrink again.
    if (show == MainButtonsShown)
        return;
    // The window grows or shrinks by the row; the lists keep their heights.
    ShowMainButtonsStrip(this, {AddButton, ImportButton, EditButton, DeleteButton, CloseButton}, show,
                         ScaleValue(kMainButtonsRow));
    MainButtonsShown = show;
}

// Handles the record count alone. The filter is validated first, because the count is built from
// Filter and would otherwise ignore what was just typed; a refused value ends the command.
void TStatReportAccountingForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !work_ || !ValidateFilters(Filter))
        return;
    // Counts the list that has the focus. The current report is read beforehand, as counting the
    // strings needs its id for the parameter.
    const bool strings = stringsFocused();
    Variant current;
    StatReportsGrid->GetRecordId(current);
    CountReportListForAction(this, action, work_,
                             BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                            TQueryKind(TQueryOperation::List, strings ? 1 : 0), TFilterConditions::With,
                                            TJoins::All, QString()),
                             kWindowCode, [&](TIBQuery* q) {
                                 if (strings)
                                     q->ParamByName(QStringLiteral("REGISTRED_STAT_REPORT_ID")).SetAsInteger(VarToIntDef(current, 0));
                             });
}

// Locks the current report, a single row whatever the selection. On true the work transaction is
// still open and holds the lock, and the caller has to end it. On false it is already rolled back,
// the clerk has been told and the list reloaded.
bool TStatReportAccountingForm::LockSelectedRecords()
{
    Variant id;
    StatReportsGrid->GetRecordId(id);
    TIBQuery* q = work_->Query();
    q->Close();
    if (!work_->Transaction()->InTransaction())
        work_->Transaction()->StartTransaction();
    q->SetSQLText(StatReportsRegisterQuery::LockText());
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToIntDef(id, 0));
    q->Open();   // a report held by another user: the lock conflict travels to the caller
    // Has to be read while the query is open. No row means that the report was deleted after the
    // list was read.
    const bool found = !q->IsEmpty();
    q->Close();
    if (found)
        return true;
    work_->Transaction()->Rollback();
    ShowMessageBox(this, QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним."), MB_ICONWARNING);
    RefreshRecords(Variant(), nullptr, true);
    return false;
}

// Runs deletion, the log of a record's actions, adding and editing. Errors from the helpers below
// arrive here, including the lock conflict of LockSelectedRecords, so this is where the work
// transaction is rolled back for them.
void TStatReportAccountingForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (!work_)
        return;
    TIBTransaction* tr = work_->Transaction();
    try {
        if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
            const QString ids = StatReportsGrid->GetSelectedIds();
            if (ids.isEmpty())
                return;
            // Asked before the transaction is started, so none is opened for a deletion the clerk
            // then refuses. The default button is the second, No.
            if (GetApplicationSettings().Confirmations.DeleteRecord) {
                // The whole list chosen is spoken of in the plural, however few it holds.
                const bool many = StatReportsGrid->SeveralRowsChosen();
                if (ShowMessageBox(this, many ? QStringLiteral("Ви дійсно бажаєте видалити обрані звіти?")
                                              : QStringLiteral("Ви дійсно бажаєте видалити обраний звіт?"),
                                   MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
                    return;
            }
            if (!tr->InTransaction())
                tr->StartTransaction();
            TIBQuery* q = work_->Query();
            q->Close();
            // One statement covers the whole selection: either all the chosen reports go or, after
            // an error, none does.
            q->SetSQLText(QStringLiteral("DELETE FROM REGISTRED_STAT_REPORTS WHERE ")
                          + MakeInCondition(QString(), QStringLiteral("REGISTRED_STAT_REPORT_ID"), ids, TInNegation::In, TInGroupSize(1000)));
            q->ExecSQL();
            tr->Commit();
            RefreshRecords(Variant(), nullptr, true);
            return;
        }
        // Stands after the deletion, which needs the selection. What follows works on the current
        // row alone.
        StatReportsGrid->clearSelection();
        if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
            const bool strings = stringsFocused();
            Variant id;
            (strings ? StatReportStringsGrid : StatReportsGrid)->GetRecordId(id);
            ShowRecordActionsLog(this,
                                 strings ? QStringLiteral("REGISTRED_STAT_REPORT_STRS") : QStringLiteral("REGISTRED_STAT_REPORTS"),
                                 id);
        } else if (actionClass == TDBActionClass(typeid(TDBFAddRecord)) || actionClass == TDBActionClass(typeid(TDBFEditRecord))) {
            editReport(actionClass == TDBActionClass(typeid(TDBFAddRecord)));
        }
    } catch (const EIBError& e) {
        // Rolled back before the message is shown, so no lock is held while the clerk reads it.
        if (tr->InTransaction())
            tr->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
    } catch (...) {
        // Whatever the card raised, the work transaction ends as a cancel ends it.
        if (tr->InTransaction())
            tr->Rollback();
        throw;
    }
}

// Adds a report or edits the current one: starts the work transaction, fills data, shows the card,
// then writes and commits. The card gets the same transaction, and an edited report stays locked
// while it is open. Errors go to DoRecordAction, which rolls back.
void TStatReportAccountingForm::editReport(bool adding)
{
    TIBTransaction* tr = work_->Transaction();
    TRegistredStatReportData data;
    data.DEPID = Department;
    if (!tr->InTransaction())
        tr->StartTransaction();
    if (!adding) {
        // On false the transaction is already ended and the message shown, so nothing is left to
        // undo.
        if (!LockSelectedRecords())
            return;
        Variant id;
        StatReportsGrid->GetRecordId(id);
        TIBQuery* q = work_->Query();
        // Read after the lock is taken, so the card shows values that no other user can change
        // until this transaction ends.
        q->SetSQLText(StatReportsRegisterQuery::EditText(VarToIntDef(id, 0)));
        q->Open();
        data.Id = q->FieldByName(QStringLiteral("REGISTRED_STAT_REPORT_ID")).Value();
        data.REGISTER_DATE = q->FieldByName(QStringLiteral("REGISTER_DATE")).AsDateTime();
        data.STAT_REPORT_ID.Key = q->FieldByName(QStringLiteral("STAT_REPORT_ID")).Value();
        data.STAT_REPORT_ID.Code = q->FieldByName(QStringLiteral("STAT_REPORT_NUM")).AsString();
        data.STAT_REPORT_ID.Kind = q->FieldByName(QStringLiteral("REP_RECEIVE_INTERVALS")).AsInteger();
        data.STAT_REPORT_ID.Name = q->FieldByName(QStringLiteral("STAT_REPORT_COMMENT")).AsString();
        data.REPORT_YEAR = q->FieldByName(QStringLiteral("REPORT_YEAR")).AsInteger();
        data.REPORT_PERIOD = q->FieldByName(QStringLiteral("REPORT_PERIOD")).AsInteger();
        data.ACCOUNTABLE_ORGANIZATION_ID.Key = q->FieldByName(QStringLiteral("ACCOUNTABLE_ORGANIZATION_ID")).Value();
        data.ACCOUNTABLE_ORGANIZATION_ID.Code = q->FieldByName(QStringLiteral("CODE")).AsString();
        data.ACCOUNTABLE_ORGANIZATION_ID.Name = q->FieldByName(QStringLiteral("NAME")).AsString();
        data.REGISTRED_REPORT_NOTE = q->FieldByName(QStringLiteral("REGISTRED_REPORT_NOTE")).AsString();
        data.ORGANIZATIONS_COUNT = q->FieldByName(QStringLiteral("ORGANIZATIONS_COUNT")).AsInteger();
        q->Close();
        data.SaveOriginal();
    } else {
        data.REGISTER_DATE = Date();
        if (CurrentEditorsSettings().DataAutoComplite) {
            // Brings the text now in the filter's controls into Filter before it is copied. A
            // refused value ends the add, and the transaction started above has to be rolled back
            // with it.
            if (!ValidateFilters(Filter)) {
                tr->Rollback();
                return;
            }
            data.ACCOUNTABLE_ORGANIZATION_ID.Key = Filter->Org.Key;
            data.ACCOUNTABLE_ORGANIZATION_ID.Code = Filter->Org.Code;
            data.ACCOUNTABLE_ORGANIZATION_ID.Name = Filter->Org.Name;
            data.STAT_REPORT_ID.Assign(Filter->StatRep);
            data.REPORT_YEAR = Filter->Year;
            // The filter keeps the code plus one, the report the code itself: 5 becomes 4, and 0
            // for no period becomes -1.
            data.REPORT_PERIOD = Filter->Period - 1;
        }
        // Taken after the prefilling, so the prefilled values are the starting state and do not
        // count as a change made in the card.
        data.SaveOriginal();
    }
    // A cancelled card and one confirmed without changes both go to the rollback at the end, which
    // also releases the lock.
    if (ShowRegistredStatReportEditor(data, this, Database, tr) == 1 && data.IsModified()) {
        TIBQuery* q = work_->Query();
        const QString finalWrite = QStringLiteral("EXECUTE PROCEDURE STAT$INSREGISTREDSTATREPORT(:ID,:DEPID,:ORGANIZATION,:DATE,:YEAR,"
                                                  ":PERIOD,:STATREPORTID,:NOTE, 1)");
        // Both statements share these parameter names, so one lambda binds them. DEPID alone is
        // looked up with FindParam, because the UPDATE does not have it. A Null id is bound as
        // NULL, and an empty note is stored as NULL.
        const auto write = [&](const QString& statement) {
            q->Close();
            q->SetSQLText(statement);
            if (data.Id.IsEmptyOrNull())
                q->ParamByName(QStringLiteral("ID")).Clear();
            else
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(data.Id.ToInt());
            if (TParam* department = q->FindParam(QStringLiteral("DEPID"))) {
                if (adding)
                    department->SetAsInteger(data.DEPID);
                else
                    department->Clear();   // an existing report keeps its department
            }
            q->ParamByName(QStringLiteral("ORGANIZATION")).SetAsInteger(VarToIntDef(data.ACCOUNTABLE_ORGANIZATION_ID.Key, 0));
            q->ParamByName(QStringLiteral("DATE")).SetAsDate(data.REGISTER_DATE);
            q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(data.REPORT_YEAR);
            q->ParamByName(QStringLiteral("PERIOD")).SetAsInteger(data.REPORT_PERIOD);
            q->ParamByName(QStringLiteral("STATREPORTID")).SetAsInteger(VarToIntDef(data.STAT_REPORT_ID.Key, 0));
            if (data.REGISTRED_REPORT_NOTE.isEmpty())
                q->ParamByName(QStringLiteral("NOTE")).Clear();
            else
                q->ParamByName(QStringLiteral("NOTE")).SetAsString(data.REGISTRED_REPORT_NOTE);
            q->ExecSQL();
        };
        if (adding) {
            write(finalWrite);
        } else {
            write(QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET ACCOUNTABLE_ORGANIZATION_ID=:ORGANIZATION,"
                                 "REGISTER_DATE=:DATE,REPORT_YEAR=:YEAR,REPORT_PERIOD=:PERIOD,STAT_REPORT_ID=:STATREPORTID,"
                                 "REGISTRED_REPORT_NOTE=:NOTE WHERE REGISTRED_STAT_REPORT_ID=:ID"));
            // The strings changed under an existing report: the organisations they cover are
            // counted again by the final write of the header, as after an add.
            if (data.Changed)
                write(finalWrite);
        }
        // The UPDATE and the final write of the header become visible together, in one commit.
        tr->Commit();
        // The form passes itself as sender, by which QueryData knows that the card has stored a
        // report.
        RefreshRecords(data.Id, this, true);
    } else if (tr->InTransaction()) {
        tr->Rollback();
    }
}

// Prints, previews or opens the current report for modification. The print data is read in a short
// work transaction, the report runs outside it, and a second transaction logs a print that took
// place.
void TStatReportAccountingForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview))
        && actionClass != TDBActionClass(typeid(TDBFModifyReport)))
        return;
    if (!work_)
        return;
    // Reset for each run: a mark left by an earlier print would have a mere preview logged.
    Printed = false;
    StatReportsGrid->clearSelection();
    Variant id;
    StatReportsGrid->GetRecordId(id);
    TIBTransaction* tr = work_->Transaction();
    TIBQuery* q = work_->Query();
    try {
        q->Close();
        q->SetSQLText(StatReportsRegisterQuery::PrintText());
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToIntDef(id, 0));
        q->Open();
        TStatReportKindPrint kind;
        TStatReportPrintRequest request;
        // If the report is gone, kind and request keep their initial values, and CanPrint decides
        // on those.
        if (!q->IsEmpty()) {
            kind.StatReportId = q->FieldByName(QStringLiteral("STAT_REPORT_ID")).Value();
            kind.MainFunction = q->FieldByName(QStringLiteral("MAIN_PRINT_FUNCTION")).AsString();
            kind.SecondSource = q->FieldByName(QStringLiteral("SECOND_PRINT_FUNCTION")).AsString();
            kind.SecondIsDetail = q->FieldByName(QStringLiteral("SECOND_DATASOURCE")).AsInteger() != 0;
            kind.SignatureFunction = q->FieldByName(QStringLiteral("SIGNATURE_FUNCTION")).AsString();
            kind.TemplateCode = q->FieldByName(QStringLiteral("REPORT_SYS_CODE")).AsString();
            request.Department = Department;
            request.Organisation = q->FieldByName(QStringLiteral("ACCOUNTABLE_ORGANIZATION_ID")).Value();
            request.Year = q->FieldByName(QStringLiteral("REPORT_YEAR")).AsInteger();
            request.Period = q->FieldByName(QStringLiteral("REPORT_PERIOD")).AsInteger();
            request.OrgStr = QStringLiteral(" (") + q->FieldByName(QStringLiteral("ACCOUNTABLE_ORG_NAME")).AsString() + QLatin1Char(')');
        }
        q->Close();
        const bool printable = StatReportPrinting::CanPrint(Database, tr, kind);
        // Ended before the report is built, so a preview left open does not hold the work
        // transaction.
        if (tr->InTransaction())
            tr->Commit();
        if (!printable) {
            ShowMessageBox(this, Stsr::_strStatReportEM1, MB_ICONERROR);
            return;
        }
        TRoradozuroReportEngine engine(this, Database, nullptr, 0x77FF);
        engine.WindowCode = kWindowCode;
        bool done = false;
        StatReportPrinting::Run(this, LocalDataModule, engine, kind, request, actionClass, done,
                                [this](TRoradozuroReportEngine& e) {
                                    // Only a report actually printed is logged, not a preview.
                                    e.Report()->OnAfterPrintReport = [this](TReport*) { Printed = true; };
                                    if (OnPrepareReportEngine)
                                        OnPrepareReportEngine(e);
                                });
        if (Printed) {
            // The earlier transaction was committed before the report ran, so the log record gets
            // one of its own.
            tr->StartTransaction();
            q->SetSQLText(QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'REGISTRED_STAT_REPORTS',8,:RECORD_ID,NULL)"));
            q->ParamByName(QStringLiteral("RECORD_ID")).SetAsInteger(VarToIntDef(id, 0));
            q->ExecSQL();
            tr->Commit();
        }
    } catch (const EIBError& e) {
        q->Close();
        // An error can come before the commit, during the report or while logging, so the
        // transaction may or may not be open here.
        if (tr->InTransaction())
            tr->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
    }
}

// Reads the whole file before the database is touched, then imports it in one work transaction.
// Returns true after the commit; each failure shows its own message and returns false.
bool TStatReportAccountingForm::ImportReport(const QString& path)
{
    if (!work_ || Department == 0)
        return false;
    QFile file(path);
    rzstat::TStatReportFile report;
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        // The message names the file without its folder.
        ShowMessageBox(this, Format(Stsr::_strImportEM1, QStringList{QFileInfo(path).fileName()}), MB_ICONERROR);
        return false;
    }
    if (!rzstat::ReadStatReportFile(file, report, error)) {
        ShowMessageBox(this, Format(Stsr::_strImportEM3, QStringList{QFileInfo(path).fileName(), error}), MB_ICONERROR);
        return false;
    }
    TIBTransaction* tr = work_->Transaction();
    try {
        const rzstat::TStatReportImport imported = rzstat::ImportStatReportFile(Database, tr, Department, Date(), report);
        // A refusal is the import's own answer and not a database error. It comes without an
        // exception, so the transaction has to be rolled back here, and its text is shown as a
        // warning.
        if (!imported.Refusal.isEmpty()) {
            tr->Rollback();
            ShowMessageBox(this, imported.Refusal, MB_ICONWARNING);
            return false;
        }
        tr->Commit();
        // The key of the imported report makes the reload look for its row. With no sender the
        // search is not held to the short reach.
        RefreshRecords(imported.Key, nullptr, true);
        return true;
    } catch (const EIBError& e) {
        if (tr->InTransaction())
            tr->Rollback();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
        return false;
    }
}
