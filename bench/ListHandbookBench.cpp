// The list handbook window over 100,000 declarant categories (the handbook with a state filter
// and its view's join of the social status): the window made, its first screen shown and
// painted, against the bare SELECT of that screen (the window's own statement, parameters and
// fetched rows, through TIBSQL) and against Qt's own Firebird driver showing the same statement
// in a QTableView. The window is meant to stay within the bare SELECT + 15 ms and at most 0.6
// times Qt's driver; the memory it leaves behind after the runs is shown as well.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_list_handbook
#include "BenchDatabase.h"
#include "BenchSchemaDatabase.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRecords = 100000;
const int kRuns = BenchRuns(5);

struct WindowRun {
    double ms = 0;
    double made = 0; // the window made and its first query run, before it is shown
    ScreenStatement statement;
};

// The resident set of the process, in kilobytes.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

WindowRun openHandbook(TIBDatabase& db)
{
    WindowRun r;
    QElapsedTimer t;
    t.start();
    auto* form = CreateDBExtForm<TSimpleListHandbooks>(0xF000, nullptr, &db, nullptr, false, nullptr);
    r.made = double(t.nsecsElapsed()) / 1e6;
    form->resize(800, 600);
    ShowAndPaint(form);
    r.ms = double(t.nsecsElapsed()) / 1e6;
    TIBQuery* list = form->ListQuery()->Query();
    if (!list->Active() || list->IsEmpty())
        throw Exception(QStringLiteral("the handbook showed no record"));
    r.statement = TakeScreenStatement(*list);
    form->close();
    delete form;
    QApplication::processEvents();
    return r;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        platform::PrepareFirebirdEnvironment();
        QTemporaryDir dir;
        UseBenchRegistry(dir.path());
        const QString path = dir.filePath(QStringLiteral("handbook.fdb"));
        TIBDatabase db;
        OpenSchemaBenchDatabase(db, path);
        const QString session = QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','USER_ID',1), "
                                               "RDB$SET_CONTEXT('USER_SESSION','FULL_RIGHTS','1') FROM RDB$DATABASE");
        ExecuteBenchStatement(db, session);
        // Ten social statuses; the categories share them, one in ten out of use.
        ExecuteBenchStatement(db, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "WHILE (I <= 10) DO BEGIN INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, "
            "SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) VALUES (:I, :I, 'Статус ' || :I); I = I + 1; END "
            "I = 1; "
            "WHILE (I <= %1) DO BEGIN "
            "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME, "
            "CATEGORY_SHORT_NAME, DECLARANT_SOCIAL_STATUS_ID, USED_START_DATE, USED_STOP_DATE) VALUES (:I, :I, "
            "'Категорія заявників ' || :I, 'К' || :I, MOD(:I, 10) + 1, DATE '2020-01-01', "
            "IIF(MOD(:I, 10) = 0, DATE '2021-01-01', NULL)); "
            "I = I + 1; END END")
                                      .arg(kRecords));
        RecomputeIndexStatistics(db);

        openHandbook(db); // warms the caches and the statement's compilation
        const long before = residentKb();
        QList<double> made, window, bare, qt;
        ScreenStatement statement;
        QString failure;
        int qtRows = 0;
        for (int i = 0; i < kRuns; ++i) {
            const WindowRun r = openHandbook(db);
            window << r.ms;
            made << r.made;
            statement = r.statement;
            bare << BareScreen(db, statement);
            const double q = QtDriverScreen(path, {session}, statement, failure, qtRows);
            if (q >= 0)
                qt << q;
        }
        const long after = residentKb();
        std::printf("declarant categories: %d; the first screen fetched %d rows\n", kRecords, statement.rows);
        std::printf("statement: %s\n", statement.sql.simplified().toUtf8().constData());
        std::printf("list handbook, first screen:    %8.1f ms\n", Best(window));
        std::printf("  of which made, first query run: %8.1f ms\n", Best(made));
        std::printf("bare SELECT of that screen:     %8.1f ms (window - bare = %.1f ms, target at most 15)\n",
                    Best(bare), Best(window) - Best(bare));
        if (qt.isEmpty())
            std::printf("Qt's QIBASE driver: skipped (%s)\n", failure.toUtf8().constData());
        else
            std::printf("Qt's QIBASE driver, QTableView: %8.1f ms (%d rows in its model; window / Qt = %.2f, target "
                        "at most 0.6) %s\n",
                        Best(qt), qtRows, Best(window) / Best(qt), failure.toUtf8().constData());
        std::printf("resident memory after %d more windows: %+ld KB\n", kRuns, after - before);
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
