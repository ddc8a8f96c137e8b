// The data by categories and the handbook of geonyms over 100,000 records each: the window
// opened as a card's handbook button opens it (the data by categories on an accountable
// organisation, the first, of a category holding all of them; the geonyms with no filter), its first screen
// shown and painted, against the bare SELECT of that screen (the window's own statement,
// parameters and fetched rows, through TIBSQL) and the same statement through Qt's own Firebird
// driver. The windows are meant to stay within the bare SELECT and 15 ms, and at most 0.6 times
// Qt's driver.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_category_handbooks
#include "BenchDatabase.h"
#include "BenchSchemaDatabase.h"
#include "FirstScreenBench.h"
#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "handbooks/categories/AddressesHBForm.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRecords = 100000;
constexpr int kCategory = 1000;
const int kRuns = BenchRuns(3);

struct WindowRun {
    double ms = 0;
    ScreenStatement statement;
};

template <class Form>
WindowRun openWindow(TIBDatabase& db, TDBFormFilter* params, const std::function<TIBQuery*(Form*)>& list)
{
    WindowRun r;
    QElapsedTimer t;
    t.start();
    auto* form = CreateDBExtForm<Form>(nullptr, &db, nullptr, false, params);
    form->resize(1280, 900);
    ShowAndPaint(form);
    r.ms = double(t.nsecsElapsed()) / 1e6;
    TIBQuery* q = list(form);
    if (!q->Active() || q->IsEmpty())
        throw Exception(QStringLiteral("the window showed no record"));
    r.statement = TakeScreenStatement(*q);
    form->close();
    delete form;
    QApplication::processEvents();
    return r;
}

void report(const char* title, TIBDatabase& db, const QString& path, const QString& session,
            const std::function<WindowRun()>& open)
{
    open(); // warms the caches and the statements' compilation
    QList<double> window, bare, qt;
    ScreenStatement statement;
    QString failure;
    int qtRows = 0;
    for (int i = 0; i < kRuns; ++i) {
        const WindowRun r = open();
        window << r.ms;
        statement = r.statement;
        bare << BareScreen(db, statement);
        const double q = QtDriverScreen(path, {session}, statement, failure, qtRows);
        if (q >= 0)
            qt << q;
    }
    std::printf("%s: %d records; the first screen fetched %d rows\n", title, kRecords, statement.rows);
    std::printf("statement: %s\n", statement.sql.simplified().toUtf8().constData());
    std::printf("window, first screen:         %8.1f ms\n", Best(window));
    std::printf("bare SELECT of that screen:   %8.1f ms (window - bare = %.1f ms, target at most 15)\n", Best(bare),
                Best(window) - Best(bare));
    if (qt.isEmpty())
        std::printf("Qt's QIBASE driver: skipped (%s)\n", failure.toUtf8().constData());
    else
        std::printf("Qt's QIBASE driver, QTableView: %6.1f ms (%d rows in its model; window / Qt = %.2f, target at "
                    "most 0.6) %s\n",
                    Best(qt), qtRows, Best(window) / Best(qt), failure.toUtf8().constData());
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        platform::PrepareFirebirdEnvironment();
        QTemporaryDir dir;
        UseBenchRegistry(dir.path());
        const QString path = dir.filePath(QStringLiteral("handbooks.fdb"));
        TIBDatabase db;
        OpenSchemaBenchDatabase(db, path);
        const QString session = QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','USER_ID',1), "
                                               "RDB$SET_CONTEXT('USER_SESSION','FULL_RIGHTS','1') FROM RDB$DATABASE");
        ExecuteBenchStatement(db, session);
        // One category of accountable organisations holding them all; as many geonyms, a
        // hundred towns each with its streets.
        ExecuteBenchStatement(db, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (%2, 'Установи', 3); "
            "WHILE (I <= %1) DO BEGIN "
            "INSERT INTO ACCOUNTABLE_ORGANIZATIONS "
            "(ACCOUNTABLE_ORGANIZATION_ID, CATEGORY_ID, DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME) "
            "VALUES (:I, %2, LPAD(:I, 8, '0'), 'Установа ' || :I); "
            "I = I + 1; END "
            "I = 1; "
            "WHILE (I <= 100) DO BEGIN "
            "INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME) VALUES (:I, 'Місто ' || :I); I = I + 1; END "
            "WHILE (I <= %1) DO BEGIN "
            "INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, PARENT_ADDRESS_ID) VALUES (:I, 'Вулиця ' || :I, MOD(:I, 100) + 1); "
            "I = I + 1; END END")
                                      .arg(kRecords)
                                      .arg(kCategory));
        RecomputeIndexStatistics(db);
        RegisterCategoryHandbookWindows();

        report("data by categories, accountable organisations", db, path, session, [&db] {
            TCategoryItemsSelectFilter params;
            params.CategoryKind = 3;
            params.Key = Variant(1);
            return openWindow<TCategoryItemsForm>(db, &params,
                                                  [](TCategoryItemsForm* f) { return f->ListQuery()->Query(); });
        });
        report("handbook of geonyms", db, path, session, [&db] {
            return openWindow<TAddressesHBForm>(db, nullptr,
                                                [](TAddressesHBForm* f) { return f->ListQuery()->Query(); });
        });
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
