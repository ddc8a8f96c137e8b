/*
 * Prepares rows in the schema database for tests of printed reports and reads printed PDF files
 * back as text. The constructor commits a test user and a journal; the methods that add or change
 * rows later each run in a short transaction of their own and commit it. ShowRows then reopens a
 * longer-lived query in RowsTransaction and hands it to the grid, so a row added afterwards needs
 * another ShowRows. SelectRows marks rows loaded by that call, and ActionLogCount reads what a
 * print has logged.
 */
#include "PrintedReportsTestData.h"

#include "framework/pickers/LookUpEditData.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"

#include <QItemSelectionModel>
#include <QProcess>

namespace printedtest {

using dbtest::Scalar;

// The -layout switch keeps fields that stand side by side on the page on one text line, and the
// final dash sends the text to standard output instead of a file. The wait lasts a minute at most;
// if pdftotext cannot start, the result is an empty string.
QString PdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// RowsTransaction and Rows take the raw pointer held by Database, so Database has to stay declared
// before them in the class: members are built in that order and destroyed in the reverse one.
AppealsJournal::AppealsJournal()
    : Database(dbtest::Connect(dbtest::SharedSchemaDatabase())), RowsTransaction(Database.get()),
      Rows(Database.get(), &RowsTransaction)
{
    auto tr = dbtest::StartTransaction(*Database);
    dbtest::ScalarAsAdministrator(*tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                                      "VALUES (900003, 'printed-tests', 'Друк карток') MATCHING (USER_ID)"));
    dbtest::SignInAs(*tr, 900003, true);
    tr->Commit();
    Journal = AddJournal();
    CurrentJournal.Key = Variant(Journal);
    Grid.RecordIdFieldName = QStringLiteral("COMPLAINT_ID");
    Grid.AddColumn(QStringLiteral("COMPLAINT_ID"));
    // For the field COMPLAINT_ID, no extra condition and TOrderBy::With this gives SELECT
    // COMPLAINT_ID FROM RORADOZURO_VIEW C WHERE 1=1 ORDER BY C.COMPLAINT_EMPTY_NUM; the 1=1 keeps
    // the WHERE valid when there is no condition.
    BuildQueryText = [](const QString& fields, TOrderBy order, TQueryKind, TFilterConditions, TJoins, const QString& extra) {
        return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM RORADOZURO_VIEW C WHERE ") +
               (extra.isEmpty() ? QStringLiteral("1=1") : extra) +
               (order == TOrderBy::With ? QStringLiteral(" ORDER BY C.COMPLAINT_EMPTY_NUM") : QString());
    };
    SetQueryParams = [](TIBQuery*, TQueryKind, const Variant&, const Variant&) {};
}

AppealsJournal::~AppealsJournal()
{
    // The grid lets go of the query first, then the query closes, and only then does its
    // transaction end. ShowRows keeps the same order.
    Grid.SetDataSet(nullptr);
    Rows.Close();
    if (RowsTransaction.InTransaction())
        RowsTransaction.Commit();
}

void AppealsJournal::Exec(const QString& sql, const QVariantList& values)
{
    auto tr = dbtest::StartTransaction(*Database);
    Scalar(*tr, sql, values);
    tr->Commit();
}

int AppealsJournal::AddJournal()
{
    auto tr = dbtest::StartTransaction(*Database);
    const int id = Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                              "VALUES (:C, 'Картки') RETURNING REG_JOURNAL_ID"),
                          {QStringLiteral("РК%1").arg(tasktest::NextKey())})
                       .toInt();
    tr->Commit();
    return id;
}

void AppealsJournal::MakeJournalOfTheOrganisation()
{
    Exec(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET DEPARTMENT_INFO_ID=1 WHERE REG_JOURNAL_ID=:J"), {Journal});
}

int AppealsJournal::AddTaskOnAppeal(int appeal, int executive, int termInDays)
{
    auto tr = dbtest::StartTransaction(*Database);
    const int task = tasktest::AddTask(*tr, Journal, tasktest::AddOfficial(*tr, QStringLiteral("Керівник")));
    const int part = tasktest::AddPart(*tr, task, executive);
    Scalar(*tr, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE=DATEADD(%1 DAY TO CURRENT_DATE) WHERE TASK_PART_ID=:P")
                    .arg(termInDays),
           {part});
    Scalar(*tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T)"),
           {appeal, task});
    tr->Commit();
    return task;
}

int AppealsJournal::AddAppeal(int number, const QString& declarant, int journal)
{
    auto tr = dbtest::StartTransaction(*Database);
    const int id = Scalar(*tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                              "DECLARANT_NAME) VALUES (:J, '2026-04-10 10:00', :N, :D) RETURNING COMPLAINT_ID"),
                          {journal ? journal : Journal, number, declarant})
                       .toInt();
    Scalar(*tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                               "COMPL_QUESTION_CONTENT) VALUES (:A, 0, 'Питання')"),
           {id});
    tr->Commit();
    return id;
}

void AppealsJournal::ShowRows(const QString& extraIds)
{
    Grid.SetDataSet(nullptr);
    Rows.Close();
    if (RowsTransaction.InTransaction())
        RowsTransaction.Commit();
    // With journal 12 and the list "57" the condition reads C.REG_JOURNAL_ID=12 OR C.COMPLAINT_ID
    // IN (57), so a listed appeal of another journal joins the journal's own. An empty list leaves
    // the first condition alone.
    Rows.SetSQLText(QStringLiteral("SELECT C.COMPLAINT_ID, C.REG_JOURNAL_ID, C.COMPLAINT_STATE AS COMPL_STATE, "
                                   "C.COMPLAINT_KIND AS KIND FROM RORADOZURO_VIEW C WHERE C.REG_JOURNAL_ID=%1%2 "
                                   "ORDER BY C.COMPLAINT_EMPTY_NUM, C.COMPLAINT_ID")
                        .arg(Journal)
                        .arg(extraIds.isEmpty() ? QString() : QStringLiteral(" OR C.COMPLAINT_ID IN (%1)").arg(extraIds)));
    Rows.Open();
    Rows.FetchAll();
    Grid.SetDataSet(&Rows);
}

void AppealsJournal::SelectRows(std::initializer_list<int> rows)
{
    Grid.clearSelection();
    for (int r : rows)
        Grid.selectionModel()->select(Grid.model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int AppealsJournal::ActionLogCount(int appealId, const QString& text)
{
    auto tr = dbtest::StartTransaction(*Database);
    // The entry's whole text has to equal the given one, so a print of other components of the
    // same appeal is not counted.
    const int n = Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O "
                                             "ON O.PHIS_OBJECT_ID=L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME='RORADOZURO' "
                                             "AND L.RECORD_ID=:ID AND L.ACTION_TYPE=8 "
                                             "AND CAST(L.ADD_ACTION_INFO AS VARCHAR(200))=:T"),
                         {appealId, text})
                      .toInt();
    tr->Commit();
    return n;
}

}
