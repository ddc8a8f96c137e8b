// The register of appeals over RZ_BENCH_APPEALS appeals (100,000 unless set) of one journal: the
// window made, its first screen shown and painted (the appeals list and the panes that follow its
// first row), against the bare SELECT of that screen (the window's own statement, parameters and
// fetched rows, through TIBSQL) and against Qt's own Firebird driver on the same statement in a
// QSqlQueryModel under a QTableView. The window is meant to stay within 1.5 times the bare SELECT.
// Then, on the shown register, a click on the titles "Заявник" and "Дата" and the quick filter by a
// declarant's name, each until the window has painted, beside the bare SELECT of the screen it
// shows and with the rows its list fetched: each meant to stay within its bare SELECT and 15 ms,
// the bare SELECT under 50 ms, the rows a screen or two, the peak memory flat in the appeals.
// Then the same register with five additional properties of every appeal shown (AP1-AP5, restored
// from the settings the window saved): its first screen meant to stay within the bare SELECT and
// 15 ms, and at most 0.6 times Qt's driver.
//
// A million appeals take minutes to write: with RZ_BENCH_APPEALS_FILE the database is that file,
// filled when it does not exist yet and read as it is when it does (made by the same count).
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_appeals_register
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "appeals/register/ComplaintAccountingForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertyColumns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

int benchAppeals()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("RZ_BENCH_APPEALS", &ok);
    return ok && count > 0 ? count : 100000;
}

const int kAppeals = benchAppeals();
const int kRuns = BenchRuns(3);

FirstScreenRun openRegister(TIBDatabase& db)
{
    return OpenFirstScreen(
        [&db] { return CreateDBExtForm<TComplaintAccountingForm>(nullptr, &db, nullptr, false, nullptr); },
        [](QWidget* w) { return static_cast<TComplaintAccountingForm*>(w)->AppealsQuery->Query(); }, QSize(1280, 900),
        QStringLiteral("the register showed no appeal"));
}

FirstScreenRun openFirstScreen(TIBDatabase& db)
{
    return OpenFirstScreen(
        [&db] { return CreateDBExtForm<TComplaintAccountingForm>(nullptr, &db, nullptr, false, nullptr); },
        [](QWidget* w) { return static_cast<TComplaintAccountingForm*>(w)->AppealsQuery->Query(); });
}

// Five text properties bound to the journal for appeals and a value of each for every appeal.
void fillFiveProperties(TIBDatabase& db)
{
    FillBenchRows(db, {{5, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, "
                                          "ADD_PROPERTY_CODE, ADD_PROPERTY_ATTRIBUTES) "
                                          "VALUES (:I, 'Реквізит ' || :I, 'Р' || :I, 4); "
                                          "INSERT INTO ADD_PROPERTIES_LINKS (ADD_PROPERTY_LINK_ID, REG_JOURNAL_ID, "
                                          "ADD_PROPERTY_OBJECT_TYPE, ADD_PROPERTY_INFO_ID) VALUES (:I, 1, 1, :I);")}});
    // The values as the cards would leave them; their write checks are the cards' business.
    ExecuteBenchStatement(db, QStringLiteral("ALTER TRIGGER ADD_PROPERTIES_RIGHTS INACTIVE"));
    FillBenchRows(db,
                  {{kAppeals, QStringLiteral("P = 1; WHILE (P <= 5) DO BEGIN "
                                             "INSERT INTO ADD_PROPERTIES (ADD_PROPERTY_LINK_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                             "ADD_PROPERTY_OBJECT_ID, STRING_DATA) "
                                             "VALUES (:P, 1, :I, 'Значення ' || :P || '-' || MOD(:I, 97)); P = P + 1; END")}},
                  QStringLiteral("DECLARE P INTEGER; "));
    ExecuteBenchStatement(db, QStringLiteral("ALTER TRIGGER ADD_PROPERTIES_RIGHTS ACTIVE"));
}

// The appeals list's AP1-AP5 showing the five properties, saved with the window's settings as the
// user leaves it.
void showFiveProperties(TIBDatabase& db)
{
    auto* form = CreateDBExtForm<TComplaintAccountingForm>(nullptr, &db, nullptr, false, nullptr);
    for (int p = 1; p <= 5; ++p) {
        TDBExtGridColumn* column = form->RoradozuroGrid->FindColumn(QStringLiteral("AP%1").arg(p));
        column->DynProps[QStringLiteral("Name")] = QStringLiteral("Реквізит %1").arg(p);
        column->DynProps[QStringLiteral("Code")] = QStringLiteral("Р%1").arg(p);
        column->DynProps[QStringLiteral("Attributes")] = 4;
        column->DynProps[QStringLiteral("ObjectType")] = 1;
        ApplyAddPropertyColumnParams(column, column->DynProps);
        column->SetVisible(true);
    }
    form->close();
    delete form;
    QApplication::processEvents();
}

// One action on the shown register timed until it has painted, beside the bare SELECT of the
// screen it left.
struct ActionRun {
    double ms = 0;
    double bare = 0;
    int rows = 0;
};

struct ActionFigures {
    QList<double> window, bare;
    int rows = 0;
    void add(const ActionRun& r)
    {
        window << r.ms;
        bare << r.bare;
        rows = std::max(rows, r.rows);
    }
    void print(const char* what) const
    {
        std::printf("%s: window %.1f ms, bare %.1f ms, fetched %d rows\n", what, Best(window), Best(bare), rows);
    }
};

// The bare SELECT reads the rows of a first screen (screenRows, what the window brought when it
// opened), or fewer when the list has fewer.
ActionRun timed(TIBDatabase& db, TComplaintAccountingForm* form, int screenRows, const std::function<void()>& action)
{
    QElapsedTimer t;
    t.start();
    RunUntilPainted(action);
    ActionRun r;
    r.ms = double(t.nsecsElapsed()) / 1e6;
    TIBQuery* appeals = form->AppealsQuery->Query();
    if (!appeals->Active() || appeals->IsEmpty())
        throw Exception(QStringLiteral("the register showed no appeal"));
    ScreenStatement statement = TakeScreenStatement(*appeals);
    r.rows = statement.rows;
    statement.rows = std::min(statement.rows, screenRows);
    r.bare = BareScreen(db, statement);
    return r;
}

// The title clicks and the quick filter on one register, the clerk standing on its first appeal;
// the window is left unsorted and unfiltered, as the next opening expects it.
void clickAndFilter(TIBDatabase& db, ActionFigures& declarant, ActionFigures& date, ActionFigures& quick)
{
    auto* form = CreateDBExtForm<TComplaintAccountingForm>(nullptr, &db, nullptr, false, nullptr);
    form->resize(1280, 900);
    ShowAndPaint(form);
    const int screenRows = form->AppealsQuery->Query()->FetchedCount();
    TDBExtGrid* grid = form->RoradozuroGrid;
    const auto click = [&](const char* field) {
        const int section = grid->Columns().IndexOf(grid->FindColumn(QString::fromLatin1(field)));
        return timed(db, form, screenRows, [grid, section] { emit grid->horizontalHeader()->sectionClicked(section); });
    };
    declarant.add(click("DECLARANT_NAME"));
    date.add(click("COMPLAINT_DATE"));
    for (int i = 0; i < grid->Columns().Count(); ++i)
        grid->Columns()[i]->Title.SortMarker = smNoneEh;
    form->QuickFilter.DeclarantEdit->setText(QStringLiteral("Прізвище7 Ім'я"));
    quick.add(timed(db, form, screenRows, [form] { form->QuickFilter.FindButton->click(); }));
    form->QuickFilter.DeclarantEdit->clear();
    form->close();
    delete form;
    QApplication::processEvents();
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        // The session of the register's user, on this connection and on the peer's.
        KeptSchemaBenchRun run("RZ_BENCH_APPEALS_FILE", "appeals.fdb");
        auto& [dir, kept, path, db, fill, session] = run;
        // The appeals of one journal with five additional properties of every appeal.
        if (fill) {
            FillBenchAppeals(db, kAppeals);
            fillFiveProperties(db);
            RecomputeIndexStatistics(db);
        }
        StoreLastJournals(QStringLiteral("ComplaintAccounting"), 1, QStringLiteral("1"));

        openRegister(db); // warms the caches and the statement's compilation
        const FirstScreenFigures f = MeasureFirstScreen(db, path, session, kRuns, [&db] { return openRegister(db); });
        std::printf("appeals: %d of one journal; the first screen fetched %d rows\n", kAppeals, f.statement.rows);
        std::printf("statement: %s\n", f.statement.sql.simplified().toUtf8().constData());
        std::printf("register window, first screen: %8.1f ms\n", f.window);
        std::printf("  of which made, first query run: %8.1f ms\n", f.made);
        std::printf("bare SELECT of that screen:     %8.1f ms (window / bare = %.2f, target at most 1.5)\n", f.bare,
                    f.window / f.bare);
        if (f.qt < 0)
            std::printf("Qt's QIBASE driver: skipped (%s)\n", f.failure.toUtf8().constData());
        else
            std::printf("Qt's QIBASE driver, QTableView: %8.1f ms (%d rows in its model) %s\n", f.qt, f.qtRows,
                        f.failure.toUtf8().constData());

        ActionFigures declarant, date, quick;
        {
            ActionFigures warm[3];
            clickAndFilter(db, warm[0], warm[1], warm[2]); // the sorted and filtered statements compiled
        }
        ResetPeakResident();
        for (int i = 0; i < kRuns; ++i)
            clickAndFilter(db, declarant, date, quick);
        const long peakKb = PeakResidentKb();
        declarant.print("title click DECLARANT_NAME");
        date.print("title click COMPLAINT_DATE");
        quick.print("quick filter DECLARANT_NAME");
        std::printf("peak RSS %ld MB\n", peakKb / 1024);

        showFiveProperties(db);
        openFirstScreen(db); // the joins' statement compiled, the values read once
        const FirstScreenFigures figures = MeasureFirstScreen(db, path, session, kRuns, [&db] { return openFirstScreen(db); });
        if (!figures.statement.sql.contains(QStringLiteral("AP5")))
            throw Exception(QStringLiteral("the register did not restore its property columns"));
        PrintHandbookFirstScreen("appeals with AP1-AP5 shown", kAppeals, figures);
        return 0;
    });
}
