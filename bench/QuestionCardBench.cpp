// The question card over 100,000 appeals of one journal, each with one primary question: the
// declarant's earlier appeals looked up when a base question is picked, and a new question
// stored when its first page is left, each through the card itself in the appeal card's
// transaction. Both are meant to stay under 0.3 s. Then the selector of the earlier appeal:
// its first screen (the window made, its lists queried, shown and painted) against the bare
// SELECT of that screen (the window's own statement, parameters and fetched rows), meant to stay
// within 1.5 times it.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_question_card
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "appeals/question/ComplQuestionEditorForm.h"
#include "appeals/question/RepeatedlyRoradozuroSelectorForm.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/Appealrecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kAppeals = 100000;

struct Times {
    double check = 1e300;
    double insert = 1e300;
    bool flashed = false;
};

// The year's last appeal of the journal, from the declarant of the number.
struct TLastAppeal : TComplaintData {
    explicit TLastAppeal(int declarant)
    {
        Id = Variant(kAppeals);
        COMPLAINT_DATE = EncodeDate(2027, 12, 30) + EncodeTime(10, 0, 0, 0);
        DECLARANT_NAME = QStringLiteral("Прізвище%1 Ім'я").arg(declarant);
        RegJournalParams.Id = Variant(1);
    }
};

Times once(TIBDatabase& db)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TLastAppeal complaint(kAppeals % 1000 + 500);
    complaint.ACCESS_RIGHTS = 0x7E6;
    TComplQuestionData question;
    question.SetComplaint(&complaint);
    question.QUESTION_ID.Key = Variant(1);
    question.COMPL_QUESTION_CONTENT = QStringLiteral("Питання");
    auto* card = CreateDBExtForm<TComplQuestionEditorForm>(question, nullptr, &db, &tr);
    Times t;
    QElapsedTimer timer;
    timer.start();
    card->CheckPreviousRoradozuro();
    t.check = timer.nsecsElapsed() / 1e6;
    t.flashed = card->RepeatedlyFlashTimer->isActive();
    timer.restart();
    if (!card->InsertComplQuestion(true))
        throw Exception(QStringLiteral("the question was not stored"));
    t.insert = timer.nsecsElapsed() / 1e6;
    delete card;
    tr.Rollback();
    return t;
}

struct SelectorRun {
    double ms = 0;
    double made = 0; // the window made, before it is shown and queries
    ScreenStatement statement;
};

// The selector as the card opens it for the last appeal of the year: the declarant's earlier
// appeals of the journal.
SelectorRun openSelector(TIBDatabase& db)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TLastAppeal complaint(kAppeals % 1000);
    complaint.ADDRESS = QStringLiteral("вул. Садова, 1");
    TComplQuestionData question;
    question.SetComplaint(&complaint);
    TVariantLookUpData previous(1);
    SelectorRun r;
    QElapsedTimer timer;
    timer.start();
    auto* form = CreateDBExtForm<TRepeatedlyRoradozuroSelectorForm>(nullptr, &question, &previous, QStringLiteral("%"),
                                                                     &db, &tr);
    r.made = timer.nsecsElapsed() / 1e6;
    ShowAndPaint(form);
    r.ms = timer.nsecsElapsed() / 1e6;
    TIBQuery* appeals = form->AppealsQuery();
    if (!appeals->Active() || appeals->IsEmpty())
        throw Exception(QStringLiteral("the selector showed no earlier appeal"));
    r.statement = TakeScreenStatement(*appeals);
    form->close();
    delete form;
    QApplication::processEvents();
    tr.Rollback();
    return r;
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "appeals.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // One journal, one base question; the appeals of 2027 five minutes apart, a thousand
        // declarants, each appeal with one primary question.
        FillBenchRows(db, {{1, BenchJournal(1, "Б", "Журнал") +
                                   QStringLiteral("INSERT INTO QUESTIONS (QUESTION_ID, QUESTION_CODE, QUESTION_CONTENT) "
                                              "VALUES (1, '01', 'Базове');")},
                           {kAppeals,
                            QStringLiteral("INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                           "DECLARANT_NAME) VALUES (:I, 1, DATEADD(:I * 5 MINUTE TO TIMESTAMP '2027-01-01 08:00'), "
                                           ":I, 'Прізвище' || MOD(:I, 1000) || ' Ім''я'); "
                                           "INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, QUESTION_ID, COMPL_QUESTION_CONTENT) "
                                           "VALUES (:I, 1, 'П');")}});
        RecomputeIndexStatistics(db);
        once(db);
        Times best;
        for (int i = 0; i < BenchRuns(3); ++i) {
            const Times t = once(db);
            best.check = std::min(best.check, t.check);
            best.insert = std::min(best.insert, t.insert);
            best.flashed = t.flashed;
        }
        std::printf("appeals: %d of one journal\n", kAppeals);
        std::printf("earlier appeals of the declarant: %.1f ms (target under 300; found: %s)\n", best.check,
                    best.flashed ? "yes" : "no");
        std::printf("a new question stored:            %.1f ms (target under 300)\n", best.insert);

        openSelector(db); // warms the caches and the statement's compilation
        QList<double> window, made, bare;
        ScreenStatement statement;
        for (int i = 0; i < BenchRuns(3); ++i) {
            const SelectorRun r = openSelector(db);
            window << r.ms;
            made << r.made;
            statement = r.statement;
            bare << BareScreen(db, statement);
        }
        std::printf("earlier-appeals selector, first screen: %.1f ms (%d rows)\n", Best(window), statement.rows);
        std::printf("bare SELECT of that screen:             %.1f ms (window / bare = %.2f, target at most 1.5)\n",
                    Best(bare), Best(window) / Best(bare));
        std::printf("  of which the window made:            %.1f ms\n", Best(made));
        return 0;
    });
}
