// The data by categories and the handbook of geonyms over 100,000 records each: the window
// opened as a card's handbook button opens it (the data by categories on an accountable
// organisation, the first, of a category holding all of them; the geonyms with no filter), its first screen
// shown and painted, against the bare SELECT of that screen (the window's own statement,
// parameters and fetched rows, through TIBSQL) and the same statement through Qt's own Firebird
// driver. The windows are meant to stay within the bare SELECT and 15 ms, and at most 0.6 times
// Qt's driver. Then an accountable organisation added in the data by categories over those
// records, from the command to the record committed and shown: the editor opened, filled and
// confirmed (its checks and insert), the window's commit and the refresh of its list; meant to
// stay under 0.3 s.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_category_handbooks
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/categories/AccountableOrgEditorForm.h"
#include "handbooks/categories/AddressesHBForm.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRecords = 100000;
constexpr int kCategory = 1000;
constexpr int kStateCategory = 1;
const int kRuns = BenchRuns(3);

void report(const char* title, TIBDatabase& db, const QString& path, const QString& session,
            const std::function<FirstScreenRun()>& open)
{
    MeasureAndPrintFirstScreen(title, kRecords, db, path, session, kRuns, open);
}

// Plays the user in the editor that the add command opens: fills the organisation in and
// confirms it. A message box on the way stops the bench with its text.
class TEditorUser : public QObject {
public:
    explicit TEditorUser(int number) : number_(number)
    {
        connect(&timer_, &QTimer::timeout, this, [this] { act(); });
        timer_.start(0);
    }
    int Editors = 0;
    QString Message;

private:
    void act()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                Message = box->text();
                box->reject();
                return;
            }
            auto* editor = qobject_cast<TAccountableOrgEditorForm*>(w);
            if (!editor || editor->property("benchFilled").toBool())
                continue;
            editor->setProperty("benchFilled", true);
            ++Editors;
            editor->IdentCodeEdit->setText(QStringLiteral("%1").arg(900000 + number_, 8, 10, QLatin1Char('0')));
            editor->NameEdit->setText(QStringLiteral("Нова установа %1").arg(number_));
            if (auto* state = dynamic_cast<TVariantLookUpData*>(editor->StateCategoryEdit->Data()))
                state->Key = Variant(kStateCategory);
            editor->acCommit->trigger();
            if (editor->isVisible())
                editor->acCancel->trigger();
            return;
        }
    }

    int number_;
    QTimer timer_;
};

int countOrganisations(TIBDatabase& db)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTABLE_ORGANIZATIONS"));
    s.ExecQuery();
    const int n = s.Fields(0).AsInteger();
    s.Close();
    tr.Commit();
    return n;
}

// The add command of the open window, from the command until the record is committed and the
// list positioned on it; the milliseconds.
double addOrganisation(TCategoryItemsForm& form, TIBDatabase& db, int number)
{
    const int before = countOrganisations(db);
    TDBFCustomAction::UpdateAll();
    if (!form.acAddRecord->isEnabled())
        throw Exception(QStringLiteral("the add command is disabled"));
    TEditorUser user(number);
    QElapsedTimer t;
    t.start();
    form.acAddRecord->trigger();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!user.Message.isEmpty())
        throw Exception(QStringLiteral("the add showed a message: ") + user.Message);
    if (user.Editors != 1 || countOrganisations(db) != before + 1)
        throw Exception(QStringLiteral("the organisation was not added"));
    Variant current;
    form.ListGrid->GetRecordId(current);
    if (current.IsEmptyOrNull() || current.ToInt() <= kRecords)
        throw Exception(QStringLiteral("the list is not on the new organisation"));
    return ms;
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "handbooks.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // One category of accountable organisations holding them all; as many geonyms, a
        // hundred towns each with its streets.
        FillBenchRows(db, {{1, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                              "VALUES (%1, 'Установи', 3); "
                                              "INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_ID, DEP_CATEGORY_NAME) "
                                              "VALUES (%2, 'Заклади');")
                                   .arg(kCategory)
                                   .arg(kStateCategory)},
                           {kRecords, QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (ACCOUNTABLE_ORGANIZATION_ID, "
                                                     "CATEGORY_ID, DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME) "
                                                     "VALUES (:I, %1, LPAD(:I, 8, '0'), 'Установа ' || :I);")
                                          .arg(kCategory)},
                           {kRecords, QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, PARENT_ADDRESS_ID) "
                                                     "VALUES (:I, IIF(:I <= 100, 'Місто ', 'Вулиця ') || :I, "
                                                     "IIF(:I <= 100, NULL, MOD(:I, 100) + 1));")}});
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

        // The keys of the generator follow the records written with their own.
        ExecuteBenchStatement(db, QStringLiteral("ALTER SEQUENCE GEN_ACCOUNTABLE_ORGS_ID RESTART WITH %1")
                                      .arg(kRecords));
        GetApplicationSettings().Confirmations.DataChanging = false;
        TCategoryItemsSelectFilter params;
        params.CategoryKind = 3;
        params.Key = Variant(1);
        std::unique_ptr<TCategoryItemsForm> form(
            CreateDBExtForm<TCategoryItemsForm>(nullptr, &db, nullptr, false, &params));
        form->resize(1280, 900);
        ShowAndPaint(form.get());
        addOrganisation(*form, db, 0); // warms the editor's statements
        QList<double> adds;
        for (int i = 1; i <= kRuns; ++i)
            adds << addOrganisation(*form, db, i);
        std::printf("accountable organisation added over %d records, command to committed and shown: best %.1f ms, "
                    "worst %.1f ms of %d (target under 300)\n",
                    kRecords, Best(adds), *std::max_element(adds.begin(), adds.end()), int(adds.size()));
        return 0;
    });
}
