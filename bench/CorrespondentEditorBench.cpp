// A new correspondent over 100,000 others of one category, from the add command of the data by
// categories to the refreshed list: the editor built and shown, its fields filled, accepted
// (its checks with their counts, the insert), the window's save, commit and refresh; and the
// editor's own share. Meant to stay under 300 ms. The new codes sort after all the others, so
// the list's refresh reads every row before it reaches the new one.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_correspondent_editor
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/editors/CorrespondentEditorForm.h"
#include "handbooks/editors/HandbookEditorsWindows.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kRecords = 100000;
constexpr int kCategory = 1000;

// The user's part: the fields typed while the editor is up, then OK.
// Also gives the part up to the editor's close: opened, checked and inserted.
double newCorrespondent(TCategoryItemsForm* form, int number, double& editorShare)
{
    bool stored = false;
    QTimer user;
    QString refused;
    QElapsedTimer t;
    double shownAt = 0, acceptedAt = 0;
    QObject::connect(&user, &QTimer::timeout, [&] {
        // A refusal of the checks ends the run instead of waiting for an answer.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refused = box->text();
            box->reject();
            return;
        }
        TCorrespondentEditorForm* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TCorrespondentEditorForm*>(w); e && e->isVisible())
                editor = e;
        if (!editor || stored)
            return;
        editor->CodeEdit->setText(QStringLiteral("Н%1").arg(number % 100, 2, 10, QLatin1Char('0')));
        editor->FullNameEdit->setText(QStringLiteral("Нова установа %1").arg(number));
        editor->ShortNameEdit->setText(QStringLiteral("Нова %1").arg(number));
        editor->IdentCodeEdit->setText(QStringLiteral("9%1").arg(number, 7, 10, QLatin1Char('0')));
        editor->StartTermEdit->setText(QStringLiteral("01.%1.2024").arg(number % 12 + 1, 2, 10, QLatin1Char('0')));
        editor->StopTermEdit->setText(QStringLiteral("01.%1.2025").arg(number % 12 + 1, 2, 10, QLatin1Char('0')));
        stored = true;
        shownAt = double(t.nsecsElapsed()) / 1e6;
        editor->acCommit->trigger();
        acceptedAt = double(t.nsecsElapsed()) / 1e6;
    });
    user.start(0);
    t.start();
    TDBFCustomAction::UpdateAll();
    form->acAddRecord->trigger();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    editorShare = acceptedAt;
    if (!stored || !refused.isEmpty())
        throw Exception(QStringLiteral("the correspondent was not stored: ") + refused);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "correspondents.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        FillBenchRows(db, {{1, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                              "VALUES (%1, 'Кореспонденти', 6);")
                                   .arg(kCategory)},
                           {kRecords, QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, CATEGORY_ID, "
                                                     "HIGHER_ORG_CODE, HIGHER_ORG_FULL_NAME, HIGHER_ORG_SHORT_NAME, "
                                                     "HIGHER_ORG_IDENT_CODE, USED_START_DATE) VALUES (NEXT VALUE FOR "
                                                     "GEN_HIGHER_ORGS_ID, %1, 'К' || MOD(:I, 100), 'Установа ' || :I, "
                                                     "'У' || :I, LPAD(:I, 8, '0'), '2020-01-01');")
                                          .arg(kCategory)}});
        RecomputeIndexStatistics(db);
        RegisterCategoryHandbookWindows();
        RegisterHandbookEditors();
        GetApplicationSettings().Confirmations.DataChanging = false;

        TCategoryItemsSelectFilter params;
        params.CategoryKind = 6;
        params.Key = Variant(1);
        auto* form = CreateDBExtForm<TCategoryItemsForm>(nullptr, &db, nullptr, false, &params);
        ShowAndPaint(form);
        double editor = 0;
        newCorrespondent(form, 0, editor); // warms the caches and the statements' compilation
        QList<double> times, editorTimes;
        for (int i = 1; i <= BenchRuns(5); ++i) {
            times << newCorrespondent(form, i, editor);
            editorTimes << editor;
        }
        std::printf("new correspondent over %d, add to refreshed list: %8.1f ms (target under 300)\n", kRecords,
                    Best(times));
        std::printf("  of which the editor, opened to inserted:        %8.1f ms\n", Best(editorTimes));
        delete form;
        return 0;
    });
}
