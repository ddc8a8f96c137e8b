// The dispositive documents register over 100,000 orders of one journal, each with a signature
// and an addressee of its mailing list: its first screen shown and painted against the bare SELECT
// of that screen and Qt's own Firebird driver (targets: within the bare SELECT and 15 ms, at most
// 0.6 times the driver), with the resident memory the openings add; then the registry (DDCREGREP)
// of another journal's 1,000 orders printed into a PDF file (target: under 2 s); a new order added
// from the register, its card filled with a signature of each of the four kinds its journal asks
// for and two addressees, accepted and committed (target: under 0.3 s).
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_dispositive_register
#include "BenchMain.h"
#include "CardBench.h"
#include "SignedRegisterBench.h"
#include "documents/dispositive/DispositiveDocEditorForm.h"
#include "documents/dispositive/DispositiveDocumentsAccForm.h"
#include "documents/dispositive/DispositiveDocumentsWindows.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"

#include <QAction>
#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

const QString kSettings = QStringLiteral("DispositiveDocAccounting");

// Journal 1 holds the many orders of 2025, in force, five minutes apart; journal 2 the registry's, one day
// of 2027 a minute apart. Every order has a signature and one of ten executives to send it to.
QString fillStatement()
{
    return BenchFillStatement(
        {{1, BenchJournal(1, "Н", "Накази", 3) + BenchJournal(2, "Р", "Розпорядження", 3) +
                 QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (1, 'НК', 'Наказ'); "
                            "INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_ID, NOMENCLATURE_CODE, NOMENCLATURE_NAME) "
                            "VALUES (1, '02-01', 'Накази');")},
         {10, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:I, 'Відділ ' || :I);")},
         {kSignedBenchDocuments + kSignedBenchRegistryDocuments,
          QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, DISPOSITIVE_DOC_NUM, "
                         "DOC_CONTENT) VALUES (IIF(:I > %1, 2, 1), IIF(:I > %1, DATEADD((:I - %1) MINUTE TO TIMESTAMP "
                         "'2027-03-01 00:00'), DATEADD(:I * 5 MINUTE TO TIMESTAMP '2025-01-01 08:00')), "
                         "IIF(:I > %1, :I - %1, :I), 'Про організацію роботи ' || :I) RETURNING DISPOSITIVE_DOC_ID INTO :D; "
                         "INSERT INTO DOCUMENT_SIGNATURES_LIST (DISPOSITIVE_DOC_ID, SIGNATURE_TYPE, OFFICIAL_NAME) "
                         "VALUES (:D, 0, 'Посадовець ' || MOD(:I, 100)); "
                         "INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID) "
                         "VALUES (:D, MOD(:I, 10) + 1);")
              .arg(kSignedBenchDocuments)}},
        QStringLiteral("DECLARE D INTEGER; "));
}

// What the user does in the card: the content, the pages, four signatures and two addressees, OK.
void fillCard(TDispositiveDocEditorForm* card)
{
    card->Data().DOC_TYPE_ID.Key = Variant(1);
    card->Data().NOMENCLATURE_ID.Key = Variant(1);
    card->ContentMemo->setPlainText(QStringLiteral("Про чергові відпустки"));
    card->PagesEdit->setText(QStringLiteral("1"));
    card->CopiesEdit->setText(QStringLiteral("2"));
    if (!card->ValidateCard(2))
        throw Exception(QStringLiteral("the card refused its header"));
    const int id = card->Data().Id.ToInt();
    TIBSQL s(card->Database, card->Transaction);
    const QString items[] = {
        QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSDSLITEM(%1, 0, NULL, 'Коваль Іван Петрович', NULL, '22-33-44')"),
        QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSDSLITEM(%1, 3, NULL, 'Шевчук Ольга Миколаївна', NULL, '22-33-45')"),
        QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSDSLITEM(%1, 1, NULL, 'Бондар Петро Іванович', NULL, '22-33-46')"),
        QStringLiteral("SELECT SIGNATURE_ID FROM WF$INSDSLITEM(%1, 2, NULL, 'Ткаченко Марія Олегівна', NULL, '22-33-47')"),
        QStringLiteral("SELECT DISPOSITIVE_MAILING_LIST_ID FROM WF$INSDISPDOCMAILINGLISTPART(%1, 1, NULL, 1, NULL)"),
        QStringLiteral("SELECT DISPOSITIVE_MAILING_LIST_ID FROM WF$INSDISPDOCMAILINGLISTPART(%1, 2, NULL, 1, NULL)"),
    };
    for (const QString& item : items) {
        s.Close();
        s.SetSQLText(item.arg(id));
        s.ExecQuery();
        s.Close();
    }
    card->RefreshRecords(Variant(), nullptr, true);
    card->acCommit->trigger();
    if (card->isVisible())
        card->acCancel->trigger();
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        RunSignedRegisterBench<TDispositiveDocumentsAccForm>(
            {"dispositive.fdb", "dispositive documents", kSettings, fillStatement(),
             QStringLiteral("SELECT D.* FROM DISPOSITIVE_DOCS_PRINT_VIEW D WHERE D.REG_JOURNAL_ID=2 AND "
                            "D.DISPOSITIVE_DOC_DATE>='2027-03-01' AND D.DISPOSITIVE_DOC_DATE<'2027-03-02' "
                            "ORDER BY CAST(D.DISPOSITIVE_DOC_DATE AS DATE),D.DISPOSITIVE_DOC_NUM"),
             true},
            [](TIBDatabase& db, int runs) {
                // New orders through the card in journal 1 of the many.
                StoreLastJournals(kSettings, 1, QStringLiteral("1"));
                GetApplicationSettings().Confirmations.DataChanging = false;
                RegisterDispositiveDocumentsWindows();
                TDispositiveDocumentsAccForm* form = MakeSignedRegister<TDispositiveDocumentsAccForm>(db);
                form->show();
                QString failure;
                ModalScript<TDispositiveDocEditorForm> cards([&failure](TDispositiveDocEditorForm* card) {
                    try {
                        fillCard(card);
                    } catch (const std::exception& e) {
                        failure += QString::fromUtf8(e.what());
                        card->acCancel->trigger();
                    }
                });
                QList<double> card;
                for (int i = 0; i <= runs; ++i) {
                    QElapsedTimer t;
                    t.start();
                    form->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr);
                    if (i > 0) // the first run warms the caches and the statements' compilation
                        card << double(t.nsecsElapsed()) / 1e6;
                    if (!cards.Messages.isEmpty())
                        failure += cards.Messages.join(QStringLiteral(" / "));
                    if (!failure.isEmpty())
                        throw Exception(failure);
                }
                delete form;
                {
                    TIBTransaction tr(&db);
                    tr.StartTransaction();
                    int added = 0;
                    BareStatement(db, tr,
                                  QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_DOCUMENTS WHERE IS_COMPLITE_RECORD=1 AND "
                                                 "DOC_CONTENT='Про чергові відпустки' AND (SELECT COUNT(*) FROM "
                                                 "DISPOSITIVE_MAILING_LIST M WHERE M.DISPOSITIVE_DOC_ID=DISPOSITIVE_DOCUMENTS."
                                                 "DISPOSITIVE_DOC_ID)=2"),
                                  &added);
                    tr.Commit();
                    if (added != runs + 1)
                        throw Exception(QStringLiteral("%1 orders were committed of %2").arg(added).arg(runs + 1));
                }
                std::printf("new order with 4 signatures and 2 addressees, accepted and committed over %d documents: "
                            "%8.1f ms median, %8.1f ms best of %d (target under 300)\n",
                            kSignedBenchDocuments, Median(card), Best(card), runs);
            });
        return 0;
    });
}
