// The incoming document card over 100,000 documents of one journal: a new document from the
// card's opening to its commit (the number reserved, the main page filled, the document and its
// way stored, OK), meant to stay under 0.3 s; beside it the card's statements run bare in one
// transaction, to tell where the time goes.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_incoming_card
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "CardBench.h"
#include "FirstScreenBench.h"
#include "documents/incoming/card/IncomingCardWindows.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The documents filled; a first argument gives another number for a quick look.
int kDocuments = 100000;
const int kRuns = BenchRuns(3);

double elapsed(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Both times are in milliseconds from one start, so committed includes shown and the filling of
// the fields. An empty messages list marks a run that went through.
struct CardRun {
    double shown = 0, committed = 0;
    QStringList messages;
};

CardRun newDocument(TIBDatabase& db)
{
    // Each document has a number of its correspondent of its own: a repeated one asks first.
    static int outgoing = 0;
    // Counted before the card opens and kept between calls: the warm-up in main stores 77/1, the
    // first measured run 77/2.
    ++outgoing;
    CardRun r;
    TNewCardData data;
    QElapsedTimer t;
    // The lambda reads t, which starts only below, so it has to run inside ShowIncomingDocEditor,
    // on the open card. It holds r and t by reference; both are declared before card and so
    // outlive it.
    ModalScript<TIncomingDocEditorForm> card([&](TIncomingDocEditorForm* f) {
        r.shown = elapsed(t);
        TIncomingDocData& d = f->CardData();
        // Key 1 in each of these three handbooks is the row main inserts before the first card
        // opens.
        d.DOC_TYPE_ID.Key = Variant(1);
        d.NOMENCLATURE_ID.Key = Variant(1);
        d.OBTAIN_TYPE_ID.Key = Variant(1);
        f->CorrespondentEdit->setText(QStringLiteral("ТОВ Світанок"));
        f->OutgoingDateEdit->setText(QStringLiteral("28.12.2026"));
        // The filled ways carry numbers such as 77/01 under other correspondents' names, so 77/1
        // with this correspondent repeats none of them.
        f->OutgoingNumEdit->setText(QStringLiteral("77/%1").arg(outgoing));
        f->ContentMemo->setPlainText(QStringLiteral("Про благоустрій"));
        f->PagesEdit->setText(QStringLiteral("3"));
        f->acCommit->trigger();
        // A card still visible has not accepted the commit. Cancelling it lets the modal call
        // return, so the run ends with a message instead of waiting for a user.
        if (f->isVisible())
            f->acCancel->trigger();
    });
    t.start();
    const int result = ShowIncomingDocEditor(data, nullptr, &db, nullptr);
    r.committed = elapsed(t);
    // Assigned before the check below appends its own line; in the other order this would
    // overwrite it.
    r.messages = card.Messages;
    if (result != 1 || data.Id.IsEmptyOrNull())
        r.messages << QStringLiteral("the document was not committed (result %1)").arg(result);
    return r;
}

// The statements of a new document's store, bare, rolled back.
void bareStatements(TIBDatabase& db)
{
    // One transaction for all seven statements: the way, the update and the last read work on the
    // document inserted here, which is never committed.
    TIBTransaction tr(&db);
    tr.StartTransaction();
    int number = 0, id = 0;
    // Fills number, which goes into the text of the count and of the insert, so this has to run
    // first; the insert fills id in the same way for the three statements after it.
    const double free = BareStatement(db, tr, QStringLiteral("SELECT * FROM WF$GETFREEINCOMINGNUMBER(1,2026)"), &number);
    const double used = BareStatement(db, tr, QStringLiteral(
        "SELECT COUNT(*) AS RESULT FROM INCOMING_DOCUMENTS_VIEW WHERE INCOMING_DOC_ID!=0 AND REG_JOURNAL_ID=1 AND "
        "INCOMING_DOC_YEAR=2026 AND INCOMING_DOC_NUM=%1").arg(number));
    const double duplicate = BareStatement(db, tr, QStringLiteral(
        "SELECT * FROM WF$FINDINCDOCDUPLICATE(1,NULL,DATE '2026-12-30','ТОВ%Світанок','77/0',NULL)"));
    const double insert = BareStatement(db, tr, QStringLiteral(
        "SELECT * FROM WF$INSINCOMINGDOCUMENT(NULL,1,TIMESTAMP '2026-12-30 10:00',%1,1,1,NULL,1,NULL,NULL,"
        "'Про благоустрій',3,NULL,0,0,CURRENT_TIMESTAMP,0,0,NULL,NULL,NULL,NULL,NULL,NULL,DATE '2026-12-28','77/3',"
        "NULL,NULL,NULL)").arg(number), &id);
    const double way = BareStatement(db, tr, QStringLiteral(
        "SELECT * FROM COMPL$INSOBTAININGWAY(NULL,%1,DATE '2026-12-28','77/3',NULL,'ТОВ Світанок',NULL,1,NULL)").arg(id));
    const double update = BareStatement(db, tr, QStringLiteral(
        "UPDATE INCOMING_DOCUMENTS SET IS_COMPLITE_RECORD=1 WHERE INCOMING_DOC_ID=%1").arg(id));
    const double read = BareStatement(db, tr, QStringLiteral("SELECT * FROM WF$GETFULLINCOMINGDOCINFO(%1)").arg(id));
    // Takes back the document, its way and the update, so main can call this before and after the
    // measured cards without adding rows.
    tr.Rollback();
    std::printf("bare: free number %.1f ms, number in use %.1f ms, correspondent's number registered %.1f ms, "
                "WF$INSINCOMINGDOCUMENT %.1f ms, "
                "COMPL$INSOBTAININGWAY %.1f ms, UPDATE %.1f ms, WF$GETFULLINCOMINGDOCINFO %.1f ms\n",
                free, used, duplicate, insert, way, update, read);
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "card.fdb", [&](SchemaBenchRun& run) {
        // Set before the fill, which takes it as the number of rows; the present value goes in as
        // the default.
        kDocuments = BenchCount(argc, argv, kDocuments);
        auto& [dir, path, db, session] = run;
        // One journal with its handbooks; the documents of 2026 five minutes apart, each with its
        // way; the keys come from the generator, which the card's documents take theirs from.
        FillBenchRows(
            db,
            {{1, CardBenchUser() + BenchJournal(1, "В", "Вхідні", 1) +
                     QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (1, '1', 'Лист'); "
                                "INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_ID, NOMENCLATURE_CODE, NOMENCLATURE_NAME) "
                                "VALUES (1, '1', 'Листування'); "
                                "INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                                "COMPLAINT_KINDS) VALUES (1, '1', 'Поштою', 8);")},
             {kDocuments, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, "
                                         "DOC_TYPE_ID, NOMENCLATURE_ID, OBTAIN_TYPE_ID, DOC_FILLING_PHASE, DOC_CONTENT, "
                                         "PAGES_COUNT, IS_COMPLITE_RECORD) VALUES (1, DATEADD(:I * 5 MINUTE TO TIMESTAMP "
                                         "'2026-01-01 08:00'), :I, 1, 1, 1, 1, 'Про надання інформації ' || :I, 1, 1) "
                                         "RETURNING INCOMING_DOC_ID INTO :D; "
                                         "INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                                         "VALUES (:D, 'Кореспондент ' || MOD(:I, 500), :I || '/01', 1);")}},
            QStringLiteral("DECLARE D INTEGER; "));
        // Firebird does not refresh index selectivity as rows are inserted; without this step the
        // optimizer would plan with figures from before the fill.
        RecomputeIndexStatistics(db);
        RegisterIncomingCardWindows();
        auto& settings = GetApplicationSettings();
        auto& editor = settings.EditorsSettings.IncomingDocsEditor;
        editor.DefRegDate = 1;
        editor.DefRegTime = 1;
        // Later than every filled document and still in 2026, the year the bare statements ask
        // for: row 100,000 lies 500,000 minutes after 1 January 08:00, at 13:20 on 14 December.
        // From row 104,569 on, the filled dates would pass this moment.
        editor.DefRegDateTime = EncodeDate(2026, 12, 30) + EncodeTime(10, 0, 0, 0);
        editor.CalculateDocNum = true;
        editor.CheckCorrAddress = false;
        editor.CheckCorrDocNum = true;
        editor.CheckCorrDocNumWD = false;
        settings.Confirmations.DataChanging = false;
        settings.DateMaskedEdit = false;
        settings.TimeMaskedEdit = false;

        std::printf("incoming documents: %d of one journal\n", kDocuments);
        newDocument(db); // warms the caches and the statements' compilation
        bareStatements(db);
        QList<double> shown, committed;
        QStringList messages;
        for (int i = 0; i < kRuns; ++i) {
            const CardRun r = newDocument(db);
            shown << r.shown;
            committed << r.committed;
            messages << r.messages;
        }
        // Repeated after the cards, so the two printed lines show whether the bare times moved
        // while the runs added their documents.
        bareStatements(db);
        std::printf("new document, card shown:              %8.1f ms\n", Best(shown));
        // Each best is taken from its own list, so the two figures may come from different runs,
        // and their difference need not be the time of one store.
        std::printf("new document, card open to committed:  %8.1f ms (target under 300)\n", Best(committed));
        for (const QString& m : messages)
            std::printf("message: %s\n", m.toUtf8().constData());
        // A single message from a measured run makes the exit code 1. The target of 300 ms is only
        // printed: a slow run still returns 0.
        return messages.isEmpty() ? 0 : 1;
    });
}
