// A new outgoing document added from the register over 100,000 documents of its journal: the
// card opened on the register's transaction with a free number, two signatures and three
// addressees written, the card accepted, and the document committed and listed by the register
// (target: under 0.3 s), beside the bare statements of the same work. RZ_BENCH_STEPS=1 prints
// when each step of a run ended.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_outgoing_card
#include "BenchDatabase.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "documents/outgoing/card/OutgoingCardWindows.h"
#include "documents/outgoing/card/OutgoingDocEditorForm.h"
#include "documents/outgoing/register/OutgoingDocumentsForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The row count handed to the fill statement and printed with the result. Documents stand five
// minutes apart, so row 100,000 is 500,000 minutes, a little over 347 days, after 2024-01-01
// 08:00. The journal's rows thus stay inside 2024, while the bare statements below add theirs in
// 2026.
constexpr int kDocuments = 100000;
// Counts the timed runs only: both loops in main go from 0 through kRuns, and pass 0 is not
// recorded. With 5 that is six documents added through the card and six by bare statements.
const int kRuns = BenchRuns(5);
// The journal wants certifying and preparing persons and addressees, no agreeing persons.
constexpr int kJournalBits = (3 << 14) | (3 << 17);

// The first entry runs once and creates the journal, document type and nomenclature; the second
// runs per document and relies on journal 1. D carries the id from RETURNING to the two inserts
// after it, so each document gets its own signature and addressee. Row 1234 gets official 34 (MOD
// 100) and correspondent 234 (MOD 1000).
QString fillStatement()
{
    return BenchFillStatement(
        {{1, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                            "REG_JOURNAL_TYPE, REG_JOURNAL_BIT_PARAMS) VALUES (1, 'В', 'Вихідні', 2, %1); "
                            "INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES ('ЛСТ', 'Лист'); "
                            "INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_CODE, NOMENCLATURE_NAME) "
                            "VALUES ('01-01', 'Листування');")
                 .arg(kJournalBits)},
         {kDocuments, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, OUTGOING_DOC_NUM, "
                                     "DOC_CONTENT) VALUES (1, DATEADD(:I * 5 MINUTE TO TIMESTAMP '2024-01-01 08:00'), :I, "
                                     "'Відповідь на звернення ' || :I) RETURNING OUTGOING_DOC_ID INTO :D; "
                                     "INSERT INTO DOCUMENT_SIGNATURES_LIST (OUTGOING_DOC_ID, SIGNATURE_TYPE, OFFICIAL_NAME) "
                                     "VALUES (:D, 1, 'Посадовець ' || MOD(:I, 100)); "
                                     "INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, SENDING_TYPES) "
                                     "VALUES (:D, 'Кореспондент ' || MOD(:I, 1000), 1);")}},
        QStringLiteral("DECLARE D INTEGER; "));
}

// Both measurements run this same list, %1 being the document's id, so the card and the bare
// statements write identical signatures and addressees. The first two entries are the signatures,
// the other three the addressees. Changing the list changes both figures, and the counts in the
// printed result are plain text to be kept in step.
const char* const kItems[] = {
    "SELECT SIGNATURE_ID FROM WF$INSOSLITEM(%1, 0, NULL, 'Коваль Іван Петрович', NULL, '22-33-44')",
    "SELECT SIGNATURE_ID FROM WF$INSOSLITEM(%1, 1, NULL, 'Шевчук Ольга Миколаївна', NULL, '22-33-45')",
    "SELECT MAILING_LIST_ID FROM WF$INSOMLITEM(%1, NULL, 'Міська рада', NULL, 1, 'вул. Миру, 1', NULL, NULL, NULL, "
    "NULL, NULL, NULL, NULL, NULL, NULL)",
    "SELECT MAILING_LIST_ID FROM WF$INSOMLITEM(%1, NULL, 'Обласна адміністрація', NULL, 2, NULL, NULL, "
    "'oda@region.ua', NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
    "SELECT MAILING_LIST_ID FROM WF$INSOMLITEM(%1, NULL, 'Управління освіти', NULL, 1, 'вул. Шкільна, 5', NULL, "
    "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
};

// The statement object is reused, so a cursor left open by the caller is closed before the text
// changes, and the last Close leaves it ready for the next text. Returned ids are ignored.
void run(TIBSQL& s, const QString& sql)
{
    s.Close();
    s.SetSQLText(sql);
    s.ExecQuery();
    s.Close();
}

// At file scope because main starts the clock while fillCard, called from a timer inside the add
// action, records on it. The entries are milliseconds since the start of the run, not lengths of
// steps: 40 followed by 55 means the second step took 15.
QElapsedTimer stepClock;
QList<double> steps;

void step()
{
    // Only the presence of the variable counts, so even RZ_BENCH_STEPS=0 turns the steps on. When
    // it is absent the list stays empty and main prints no step line.
    if (std::getenv("RZ_BENCH_STEPS"))
        steps << double(stepClock.nsecsElapsed()) / 1e6;
}

// What the user does in the card: the content, the lists, OK.
void fillCard(TOutgoingDocEditorForm* card)
{
    step();
    card->ContentMemo->setPlainText(QStringLiteral("Про ремонт дороги"));
    card->PagesEdit->setText(QStringLiteral("1"));
    // The lists below take Data().Id, so the header has to be accepted and the document stored
    // first. A refusal throws to the poll handler, which keeps the text and cancels the card.
    if (!card->CheckOutgoingDocData(2))
        throw Exception(QStringLiteral("the card refused its header"));
    step();
    // Working in the card's own transaction lets the items refer to the document before it is
    // committed, and keeps the document and its lists in one commit or rollback.
    TIBSQL s(card->Database, card->Transaction);
    for (const char* item : kItems)
        run(s, QString::fromUtf8(item).arg(card->Data().Id.ToInt()));
    // The items were written past the card's own controls, so the card is told by hand that its
    // data changed and reloads its records before it is accepted.
    card->Data().Changed = true;
    card->RefreshRecords(Variant(), nullptr, true);
    step();
    card->acCommit->trigger();
    step();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        SchemaBenchRun started("outgoing.fdb");
        // These names refer into started, which therefore has to live until the end of the try
        // block.
        auto& [dir, path, db, session] = started;
        ExecuteBenchStatement(db, fillStatement());
        // Firebird's optimizer plans by stored index selectivity, which mass inserts do not
        // update; without this the plans would rest on figures taken before the fill.
        RecomputeIndexStatistics(db);
        StoreLastJournals(QStringLiteral("OutgiongDocAccounting"), 1, QStringLiteral("1"));
        auto& settings = GetApplicationSettings();
        // Any message box counts as a failure here, so the confirmation is switched off
        // beforehand.
        settings.Confirmations.DataChanging = false;
        // fillCard types no number, document type or nomenclature, so the card has to get them
        // from these settings. The two codes must match the rows made by fillStatement.
        settings.EditorsSettings.OutgoingDocsEditor.CalculateDocNum = true;
        settings.EditorsSettings.OutgoingDocsEditor.DefDocTypeCode = QStringLiteral("ЛСТ");
        settings.EditorsSettings.OutgoingDocsEditor.DefNomenclatureCode = QStringLiteral("01-01");
        RegisterOutgoingCardWindows();

        // The card, as soon as it shows, is filled and accepted.
        QString failure;
        // The add action does not return while the modal card is open, so the card can only be
        // driven from a timer that fires in its event loop.
        QTimer poll;
        // A message on the way is a failure of the bench's data: it is told and closed (by a timer
        // of its own, since it comes up inside the card's work).
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [&failure] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                failure += box->text() + QStringLiteral(" / ");
                box->reject();
            }
        });
        boxes.start(10);
        QObject::connect(&poll, &QTimer::timeout, [&failure] {
            // Gives null when no modal window is open or when it is another kind, such as a
            // message box; the tick then does nothing.
            auto* card = qobject_cast<TOutgoingDocEditorForm*>(QApplication::activeModalWidget());
            if (!card || card->property("benchFilled").toBool())
                return;
            // Marked before the filling starts, so a later tick that still finds this card does
            // not fill it twice. The mark belongs to the card object, so the next run's card
            // starts without it.
            card->setProperty("benchFilled", true);
            try {
                fillCard(card);
            } catch (const std::exception& e) {
                // An exception must not pass through Qt's event loop. Its text is kept for main to
                // throw after the action returns, and cancelling the card is what lets the action
                // return.
                failure += QString::fromUtf8(e.what());
                card->acCancel->trigger();
            }
        });
        // The wait for the next tick is part of the measured time, so the interval is kept to one
        // millisecond.
        poll.start(1);

        // Created and shown before the clock starts, so opening the register is not measured. It
        // has no parent and is deleted by hand while the database is still open.
        auto* form = CreateDBExtForm<TOutgoingDocumentsForm>(nullptr, &db, nullptr, false, nullptr);
        form->show();
        QList<double> card;
        for (int i = 0; i <= kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            stepClock.start();
            steps.clear();
            // Returns only once the card has closed, so the time read after it covers the whole
            // path from opening the card to the register's listing.
            form->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr);
            step();
            if (!steps.isEmpty()) {
                for (double v : steps)
                    std::printf(" %7.1f", v);
                std::printf(" ms: card shown, stored, lists, accepted, committed and listed\n");
            }
            if (i > 0) // the first run warms the caches and the statements' compilation
                card << double(t.nsecsElapsed()) / 1e6;
            // Checked on every pass, the warm-up included, so a run with a refused card or a
            // message ends the bench instead of entering the figures.
            if (!failure.isEmpty())
                throw Exception(failure);
        }
        poll.stop();
        boxes.stop();
        delete form;

        // The same work as bare statements: the number, the document, its lists, the completion,
        // the commit and the number given back.
        QList<double> bare;
        for (int i = 0; i <= kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            // The number is taken in a transaction of its own, committed at once, so a rollback of
            // the document's transaction would not undo it. The same object is started again at
            // the end to give the number back.
            TIBTransaction numbers(&db);
            numbers.StartTransaction();
            TIBSQL n(&db, &numbers);
            n.SetSQLText(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREEOUTGOINGNUMBER(1, 2026)"));
            n.ExecQuery();
            const int number = n.FieldByName(QStringLiteral("FREENUMBER")).AsInteger();
            n.Close();
            numbers.Commit();
            TIBTransaction tr(&db);
            tr.StartTransaction();
            TIBSQL s(&db, &tr);
            s.SetSQLText(QStringLiteral("SELECT OUTGOING_DOC_ID FROM WF$INSOUTGOINGDOCUMENT(NULL, 1, "
                                        "TIMESTAMP '2026-04-02 00:00', %1, 1, 1, NULL, NULL, NULL, 'Про ремонт дороги', 1, "
                                        "NULL, NULL, NULL, NULL, 0, CURRENT_TIMESTAMP)")
                             .arg(number));
            s.ExecQuery();
            // The id is read before Close, while the row is still current; the lists and the
            // completion below depend on it.
            const int id = s.FieldByName(QStringLiteral("OUTGOING_DOC_ID")).AsInteger();
            s.Close();
            for (const char* item : kItems)
                run(s, QString::fromUtf8(item).arg(id));
            // Set after the lists and in the same transaction, so other transactions see the
            // document, its lists and the mark together.
            s.SetSQLText(QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET IS_COMPLITE_RECORD=1 WHERE OUTGOING_DOC_ID=%1").arg(id));
            s.ExecQuery();
            s.Close();
            // Committed before the number is given back, so by then the number already stands on a
            // committed document.
            tr.Commit();
            numbers.StartTransaction();
            n.SetSQLText(QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(1, 2026, %1, NULL)").arg(number));
            n.ExecQuery();
            n.Close();
            numbers.Commit();
            if (i > 0)
                bare << double(t.nsecsElapsed()) / 1e6;
        }
        // The target is only printed: a slower median does not change the exit code.
        std::printf("new card with 2 signatures and 3 addressees, accepted and committed over %d documents: "
                    "%8.1f ms median, %8.1f ms best of %d (target under 300)\n",
                    kDocuments, Median(card), Best(card), kRuns);
        std::printf("the same work as bare statements:            %8.1f ms median\n", Median(bare));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench failed: %s\n", e.what());
        return 1;
    }
}
