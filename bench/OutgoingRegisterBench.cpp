// The outgoing documents register over 100,000 documents of one journal, each with a signature
// and a correspondent: its first screen shown and painted against the bare SELECT of that screen
// and Qt's own Firebird driver (targets: within the bare SELECT and 15 ms, at most 0.6 times the
// driver), with the resident memory the openings add; then the registry of another journal's
// 1,000 documents printed into a PDF file (target: under 2 s).
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_outgoing_register
#include "BenchMain.h"
#include "SignedRegisterBench.h"
#include "documents/outgoing/register/OutgoingDocumentsForm.h"
#include "documents/outgoing/register/OutgoingRegisterPrinting.h"

#include <QApplication>

#include <cstdio>

namespace {

// Journal 1 holds the many documents of 2027, five minutes apart; journal 2 the registry's, one
// day of 2027 a minute apart. Every document has a signature and a correspondent.
QString fillStatement()
{
    return BenchFillStatement(
        {{1, BenchJournal(1, "В", "Вихідні", 2) + BenchJournal(2, "Р", "Реєстр", 2)},
         {kSignedBenchDocuments + kSignedBenchRegistryDocuments,
          QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (OUTGOING_DOC_ID, REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                         "OUTGOING_DOC_NUM, DOC_CONTENT) VALUES (:I, IIF(:I > %1, 2, 1), IIF(:I > %1, "
                         "DATEADD((:I - %1) MINUTE TO TIMESTAMP '2027-03-01 00:00'), DATEADD(:I * 5 MINUTE TO TIMESTAMP "
                         "'2027-01-01 08:00')), IIF(:I > %1, :I - %1, :I), 'Відповідь на звернення ' || :I); "
                         "INSERT INTO DOCUMENT_SIGNATURES_LIST (OUTGOING_DOC_ID, SIGNATURE_TYPE, OFFICIAL_NAME) "
                         "VALUES (:I, 1, 'Посадовець ' || MOD(:I, 100)); "
                         "INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, SENDING_TYPES) "
                         "VALUES (:I, 'Кореспондент ' || MOD(:I, 1000), 1);")
              .arg(kSignedBenchDocuments)}});
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        RunSignedRegisterBench<TOutgoingDocumentsForm>(
            {"outgoing.fdb", "outgoing documents", QStringLiteral("OutgiongDocAccounting"), fillStatement(),
             QStringLiteral("SELECT D.* FROM OUTGOING_DOCUMENTS_PRINT_VIEW D WHERE D.REG_JOURNAL_ID=2 AND "
                            "D.OUTGOING_DOC_DATE>='2027-03-01' AND D.OUTGOING_DOC_DATE<'2027-03-02' "
                            "ORDER BY CAST(D.OUTGOING_DOC_DATE AS DATE),D.OUTGOING_DOC_NUM"),
             false});
        return 0;
    });
}
