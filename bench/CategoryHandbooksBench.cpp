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
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRecords = 100000;
constexpr int kCategory = 1000;
const int kRuns = BenchRuns(3);

void report(const char* title, TIBDatabase& db, const QString& path, const QString& session,
            const std::function<FirstScreenRun()>& open)
{
    open(); // warms the caches and the statements' compilation
    PrintHandbookFirstScreen(title, kRecords, MeasureFirstScreen(db, path, session, kRuns, open));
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
            return OpenFirstScreen(
                [&] { return CreateDBExtForm<TCategoryItemsForm>(nullptr, &db, nullptr, false, &params); },
                [](QWidget* w) { return static_cast<TCategoryItemsForm*>(w)->ListQuery()->Query(); });
        });
        report("handbook of geonyms", db, path, session, [&db] {
            return OpenFirstScreen(
                [&] { return CreateDBExtForm<TAddressesHBForm>(nullptr, &db, nullptr, false, nullptr); },
                [](QWidget* w) { return static_cast<TAddressesHBForm*>(w)->ListQuery()->Query(); });
        });
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
