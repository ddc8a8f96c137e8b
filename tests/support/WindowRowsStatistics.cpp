#include "support/WindowRowsStatistics.h"

#include "filters/Localfilters.h"
#include "framework/analysis/DBExtAggregatePreview.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "shell/ApplicationSettings.h"
#include "shell/Handbookrecords.h"
#include "support/WindowRowMakers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace windowtable {

namespace {

// What the statistical reports' windows open on, under these names in place.Records.
const QString kStatReport = QStringLiteral("statistics.StatReport");
const QString kListParam = QStringLiteral("statistics.ListParam");
const QString kRegisteredReport = QStringLiteral("statistics.RegisteredReport");
const QString kOrganization = QStringLiteral("statistics.Organization");
const QString kCategory = QStringLiteral("statistics.Category");

// The window through which the user reaches the walked one, shown modally as its own caller shows
// it: once shown, the walk leaves it alone, the act opens the walked window from it, and it is
// closed once the act has returned unless the act closed it itself. Every showing of it while the
// opener runs is taken so (a walked window closed by its reset comes back through it).
class TWindowOnTheWay : public QObject {
public:
    TWindowOnTheWay(const char* className, std::function<void(QWidget*)> act)
        : className_(className), act_(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~TWindowOnTheWay() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || !watched->inherits(className_))
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->property("rzWalked").toBool())
            return false;
        // Marked while it is being shown, before the walk's poll can take it for the walked one.
        window->setProperty("rzWalked", true);
        QPointer<QWidget> shown = window;
        QTimer::singleShot(0, window, [this, shown] {
            QApplication::processEvents();
            act_(shown);
            if (!shown || !shown->isVisible())
                return;
            if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                dialog->reject();
            else
                shown->close();
        });
        return false;
    }

private:
    const char* className_;
    std::function<void(QWidget*)> act_;
};

// Gives the window's own command of that object name, as its button gives it.
void trigger(QWidget* window, const char* action)
{
    if (!window)
        return;
    TDBFCustomAction::UpdateAll();
    if (auto* a = window->findChild<QAction*>(QString::fromLatin1(action)); a && a->isEnabled())
        a->trigger();
}

// The appeals register opened in the main window on the walk's journal, its list given to the
// act, and closed once the act has returned.
void overAppealsList(const TWalkPlace& place, const std::function<void(TDBExtForm*, TDBExtGrid*)>& act)
{
    inWindow(wcComplaintAccounting, [&act](TDBExtForm* register_) {
        if (auto* grid = register_->findChild<TDBExtGrid*>(QStringLiteral("RoradozuroGrid")))
            act(register_, grid);
    })(place);
}

// The data analysis of the appeals register's list, as its grid command starts it.
void analyseAppeals(const TWalkPlace& place)
{
    overAppealsList(place, [](TDBExtForm*, TDBExtGrid* grid) {
        if (grid->OnDataAggregate)
            grid->OnDataAggregate(grid);
    });
}

// The analysis of the appeals by the first of their columns, its parameters accepted as the
// user accepts them, so that the preview shows the groups.
void appealsAnalysisPreview(const TWalkPlace& place)
{
    TWindowOnTheWay params("TAggregateParamsForm", [](QWidget* dialog) {
        trigger(dialog, "acAddToGrouping");
        trigger(dialog, "acCommit");
    });
    analyseAppeals(place);
}

// The exported columns of the appeals register's list, as the "Додатково" of its data export
// opens them.
void exportedColumns(const TWalkPlace& place)
{
    TWindowOnTheWay settings("TDataExportSettingsForm", [](QWidget* dialog) { trigger(dialog, "acAddParams"); });
    overAppealsList(place, [](TDBExtForm* form, TDBExtGrid* grid) { ShowFormGridDataExport(form, grid); });
}

// The additional parameters of a column of the appeals export, as its column parameters open them.
std::function<void(const TWalkPlace&)> exportColumnParams(const char* fieldName)
{
    return [field = QString::fromLatin1(fieldName)](const TWalkPlace& place) {
        QWidget* opened = nullptr;
        OpenWindowByCode(wcRoradozuroExport, place.Main, false, nullptr, nullptr, &opened, true);
        QPointer<QWidget> form = opened;
        auto* grid = opened ? opened->findChild<TDBExtGrid*>(QStringLiteral("ExportGrid")) : nullptr;
        if (TDBExtGridColumn* column = grid ? grid->FindColumn(field) : nullptr) {
            TWindowOnTheWay cellParams("TCellParamsForm", [](QWidget* dialog) { trigger(dialog, "acAddParams"); });
            ShowColumnParams(opened, grid, column);
        }
        if (form)
            form->close();
    };
}

// The choice of a list parameter's line, as the statistical report's parameters window opens it
// on its current parameter.
void listParamEditor(const TWalkPlace& place)
{
    TWindowOnTheWay params("TReportParamsForm", [](QWidget* window) { trigger(window, "acSettings"); });
    TReportParamsSelectFilter filter;
    filter.Key = Variant(place.Records.value(kStatReport));
    filter.ReportName = QStringLiteral("Звіт обходу");
    filter.ReportKind = 0;
    OpenWindowByCode(wcReportParams, place.Main, true, &filter, nullptr, nullptr, false);
}

// The report's card as the register opens it, on the register's transaction the walk rolls back.
void showReportCard(TRegistredStatReportData& report, const TWalkPlace& place)
{
    report.SaveOriginal();
    showOnCardTransaction(ShowRegistredStatReportEditor, report, place);
}

// The seeded registered report with its one string, as the register opens it for editing.
void registeredReportCard(const TWalkPlace& place)
{
    TRegistredStatReportData report;
    report.Id = Variant(place.Records.value(kRegisteredReport));
    report.DEPID = place.Department;
    report.REGISTER_DATE = Date();
    report.STAT_REPORT_ID.Key = Variant(place.Records.value(kStatReport));
    report.STAT_REPORT_ID.Code = QStringLiteral("ОВ-1");
    report.STAT_REPORT_ID.Name = QStringLiteral("Звіт обходу");
    report.STAT_REPORT_ID.Kind = 2;
    report.REPORT_YEAR = 2026;
    report.REPORT_PERIOD = 12;
    report.ACCOUNTABLE_ORGANIZATION_ID.Key = Variant(place.Records.value(kOrganization));
    report.ACCOUNTABLE_ORGANIZATION_ID.Code = QStringLiteral("12345678");
    report.ACCOUNTABLE_ORGANIZATION_ID.Name = QStringLiteral("Підзвітна організація");
    report.ORGANIZATIONS_COUNT = 1;
    showReportCard(report, place);
}

// A new report handed in today, as the register's add opens it.
void newRegisteredReportCard(const TWalkPlace& place)
{
    TRegistredStatReportData report;
    report.DEPID = place.Department;
    report.REGISTER_DATE = Date();
    showReportCard(report, place);
}

// A new string of the seeded registered report, as its card's add opens it, on the card's
// transaction the walk rolls back.
void newReportString(const TWalkPlace& place)
{
    TRegistredStatReportStrData line;
    line.REPORTID = place.Records.value(kRegisteredReport);
    showOnCardTransaction(ShowRegistredStatReportStrEditor, line, place);
}

} // namespace

void AddStatisticsRows(std::vector<TWindowRow>& table)
{
    table.push_back(card("ListParamEditor", listParamEditor, 0));
    {
        // Its list of the report's strings, with their log, count and managers.
        TWindowRow report = card("RegisteredStatReportCard", registeredReportCard,
                                 kListWindow | kWindowState | wcmAdd | wcmActionLog | wcmActivateGrid);
        report.GridCommands = true;
        // The string's edit, which a drop-down list takes for its own, and its parameter values.
        report.Keys = {{QKeySequence(Qt::Key_F4), QStringLiteral("acEditRecord")},
                       {QKeySequence(Qt::Key_F7), QStringLiteral("acParams")}};
        table.push_back(report);
        // A new report has no strings to edit yet.
        TWindowRow added = report;
        added.Name = QStringLiteral("NewRegisteredStatReportCard");
        added.Open = newRegisteredReportCard;
        added.Keys.clear();
        newRecordListsStartEmpty(added);
        table.push_back(added);
    }
    {
        // Its "Прийняти" checks a new string and keeps it open on what it lacks.
        TWindowRow line = card("NewStatReportString", newReportString, 0);
        line.Keys = {{QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("acCommit")}};
        table.push_back(line);
    }
    table.push_back(card("AnalysisColumnParams", exportColumnParams("AN01"), 0));
    table.push_back(card("ManagersListParams", exportColumnParams("MANAGERS_LIST"), 0));
    table.push_back(card("ExecutivesListParams", exportColumnParams("EXECUTIVES_LIST"), 0));
    table.push_back(onEntry(card("ExportedColumns", exportedColumns, 0), "FieldsGrid"));
    {
        // Its column search on either page, and the state of the dialog.
        TWindowRow params = card("AggregateParams", analyseAppeals, wcmRefresh | wcmClearFilters | kWindowState);
        params.FirstEntry = QStringLiteral("ACToGroupsGrid");
        table.push_back(params);
    }
    {
        TWindowRow preview = card("AggregatePreview", appealsAnalysisPreview,
                                  kListWindow | kWindowState | wcmMainButtons);
        preview.GridCommands = true;
        preview.SelectsRows = true;
        preview.FirstEntry = QStringLiteral("AggregatesGrid");
        preview.MainButtonsRow = 31;
        // The count of the groups offers every summary.
        preview.Summaries = {{QStringLiteral("AggregatesGrid.AGGR_0"), kAllSummaries}};
        // The original rows shown and hidden, either grid handed to the export, the report's template.
        preview.Keys = {{QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("acOriginalDataView")},
                        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E), QStringLiteral("acDataExportAction")},
                        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_P), QStringLiteral("acModifyReport")},
                        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_E), QStringLiteral("acModifyReport")}};
        // The groups above the original rows of the current one, once these are shown.
        preview.Prepare = [](QWidget* window) {
            if (auto* view = window->findChild<QAction*>(QStringLiteral("acOriginalDataView")); view && !view->isChecked())
                view->trigger();
        };
        preview.Splitters = {{QStringLiteral("Splitter"), 0, 130}};
        table.push_back(preview);
    }
}

void SeedStatisticsRecords(TWalkPlace& place)
{
    const auto write = [&place](const QString& sql, const QVariantList& values = {}) {
        return seedStatement(place, sql, values);
    };
    write(QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_ID, DEP_CATEGORY_NAME) VALUES (5300, "
                         "'Категорія обходу')"));
    write(QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (ACCOUNTABLE_ORGANIZATION_ID, DEP_IDENT_CODE, "
                         "ACCOUNTABLE_ORG_NAME, DEP_CATEGORY_ID) VALUES (5301, '12345678', 'Підзвітна організація', 5300)"));
    write(QStringLiteral("INSERT INTO STAT_REPORTS_INFO (STAT_REPORT_ID, STAT_REPORT_NUM, STAT_REPORT_COMMENT, "
                         "REP_RECEIVE_INTERVALS) VALUES (5302, 'ОВ-1', 'Звіт обходу', 2)"));
    // A parameter chosen from a list of two lines.
    write(QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (PARAM_ID, STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, "
                         "PARAM_CODE, PARAM_NAME, PARAM_COMMENT, NUMERIC_PARAM, BINARY_PARAM) VALUES (5303, 5302, 1, 8, "
                         "'WAY', 'Спосіб подання', 'Як подано звіт', 0, :LINES)"),
          {QStringLiteral("Поштою\nЕлектронною поштою")});
    // A report of that kind handed in by the organisation, with the organisation's own string.
    write(QStringLiteral("INSERT INTO REGISTRED_STAT_REPORTS (REGISTRED_STAT_REPORT_ID, DEPARTMENT_INFO_ID, "
                         "ACCOUNTABLE_ORGANIZATION_ID, STAT_REPORT_ID, REPORT_YEAR, REPORT_PERIOD, REGISTER_DATE) "
                         "VALUES (5304, :D, 5301, 5302, 2026, 12, CURRENT_DATE)"),
          {place.Department});
    write(QStringLiteral("INSERT INTO REGISTRED_STAT_REPORT_STRS (STAT_REPORT_STRING_ID, REGISTRED_STAT_REPORT_ID, "
                         "NOT_IDENTIFY, ACCOUNTABLE_ORGANIZATION_ID, DEP_CATEGORY_ID, ORGANIZATIONS_IN_STRING) "
                         "VALUES (5305, 5304, 0, 5301, 5300, 1)"));
    // The reports' register opens on that department, as it was left.
    const std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
    if (store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("RegistredStatReports"), true), true))
        store->WriteInteger(QStringLiteral("LastDepartmentId"), place.Department);
    place.Records.insert(kCategory, 5300);
    place.Records.insert(kOrganization, 5301);
    place.Records.insert(kStatReport, 5302);
    place.Records.insert(kListParam, 5303);
    place.Records.insert(kRegisteredReport, 5304);
}

} // namespace windowtable
