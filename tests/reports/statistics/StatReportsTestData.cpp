/*
 * Fills a schema database with a department, a category and two organisations, registers reports
 * and their strings through the schema's stored procedures, and works grids and splitters with
 * mouse events. The constructor commits its sign-in first, because the inserts after it run in
 * other transactions of the same connection. A report has to exist before strings are added to it:
 * AddString takes the key that AddReport returned. The two mouse helpers use nothing of the
 * database and work on the widget they are given.
 */
#include "StatReportsTestData.h"

#include "support/SchemaTestDatabase.h"
#include "support/TypedText.h"
#include "framework/grid/DBExtGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>

namespace stattest {

// The initialiser reads Folder.path(), so Folder has to stay declared before Database. The same
// order closes the connection before the folder goes.
StatReportsData::StatReportsData() : Database(dbtest::Connect(dbtest::OwnSchemaDatabase(Folder.path())))
{
    auto tr = dbtest::StartTransaction(*Database);
    dbtest::SignInAs(*tr, {}, true);
    tr->Commit();
    Department = Scalar(QStringLiteral("INSERT INTO DEPARTMENT_INFO (DEP_FULL_NAME, DEP_SHORT_NAME) VALUES "
                                       "('Управління освіти', 'УО') RETURNING DEPARTMENT_INFO_ID")).toInt();
    Category = Scalar(QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) VALUES ('Заклади освіти') "
                                     "RETURNING DEP_CATEGORY_ID")).toInt();
    const QString org = QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (CATEGORY_ID, DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME, "
                                       "DEP_CATEGORY_ID) VALUES (3, :C, :N, :K) RETURNING ACCOUNTABLE_ORGANIZATION_ID");
    School = Scalar(org, {QStringLiteral("02125001"), QStringLiteral("Школа №1"), Category}).toInt();
    Lyceum = Scalar(org, {QStringLiteral("02125002"), QStringLiteral("Ліцей «Світанок»"), Category}).toInt();
}

StatReportsData::~StatReportsData() = default;

QVariant StatReportsData::Scalar(const QString& sql, const QVariantList& values)
{
    // One transaction per call, committed before returning. A statement that throws skips the
    // commit, and its exception reaches the caller; the rights tests recognise a refusal by it.
    auto tr = dbtest::StartTransaction(*Database);
    const QVariant result = dbtest::Scalar(*tr, sql, values);
    tr->Commit();
    return result;
}

void StatReportsData::Exec(const QString& sql, const QVariantList& values) { Scalar(sql, values); }

int StatReportsData::AddReport(int organisation, int year, int period)
{
    // NULL as the first argument registers a new report; AddString calls the same procedure with
    // an existing key.
    return Scalar(QStringLiteral("SELECT REGISTRED_STAT_REPORT_ID FROM STAT$INSREGISTREDSTATREPORT(NULL,:D,:O,"
                                 "'2026-04-02',:Y,:P,100,NULL)"),
                  {Department, organisation, year, period})
        .toInt();
}

int StatReportsData::AddString(int report, int organisation, int count, int received, int solved, int rejected)
{
    // One transaction for the whole string, so a failure on the way does not commit a string
    // without its values.
    auto tr = dbtest::StartTransaction(*Database);
    // An organisation gives the flag 0 and its key; 0 gives the flag 1 and NULL. AddString(report,
    // 0, 4, 9, 9, 0) thus passes report, 1, NULL, Category, 4.
    const int id = dbtest::Scalar(*tr, QStringLiteral("SELECT STAT_REPORT_STRING_ID FROM STAT$INSREGISTREDSTATREPORTSTR("
                                                      ":R,:N,:O,:C,:K)"),
                                  {report, organisation ? 0 : 1, organisation ? QVariant(organisation) : QVariant(), Category,
                                   count})
                       .toInt();
    // Has to run before the updates below, which change existing value rows and add none.
    dbtest::Scalar(*tr, QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S)"), {id});
    // The parameter is found by its code alone, so RECEIVED, SOLVED and REJECTED must stay unique
    // in REPORT_PARAMS_INFO: a second row would make the subquery fail.
    const QString set = QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA D SET CURRENT_PARAM_VALUE=:V WHERE "
                                       "STAT_REPORT_STRING_ID=:S AND PARAM_ID=(SELECT PARAM_ID FROM REPORT_PARAMS_INFO "
                                       "WHERE PARAM_CODE=:C)");
    dbtest::Scalar(*tr, set, {received, id, QStringLiteral("RECEIVED")});
    dbtest::Scalar(*tr, set, {solved, id, QStringLiteral("SOLVED")});
    dbtest::Scalar(*tr, set, {rejected, id, QStringLiteral("REJECTED")});
    // Passes the report through its procedure again, with its key and its present organisation,
    // year and period. The key is bound three times, as I, I2 and I3, because each placeholder
    // takes its own value.
    dbtest::Scalar(*tr, QStringLiteral("EXECUTE PROCEDURE STAT$INSREGISTREDSTATREPORT(:I,NULL,:O,'2026-04-02',"
                                       "(SELECT REPORT_YEAR FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:I2),"
                                       "(SELECT REPORT_PERIOD FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:I3),"
                                       "100,NULL,1)"),
                   {report, dbtest::Scalar(*tr, QStringLiteral("SELECT ACCOUNTABLE_ORGANIZATION_ID FROM REGISTRED_STAT_REPORTS "
                                                               "WHERE REGISTRED_STAT_REPORT_ID=:I"), {report}),
                    report, report});
    tr->Commit();
    return id;
}

void ClickRow(TDBExtGrid* grid, const QString& field, const QString& text)
{
    // The clerk's click lands in the window he works in: his keys go on there.
    EXPECT_TRUE(testsupport::ActivateWindowOf(grid));
    grid->setFocus();
    QApplication::processEvents();
    const int column = grid->FindColumn(field)->Index();
    QAbstractItemModel* m = grid->model();
    // Takes the first row with that text, so a text that repeats in the column leads to its
    // topmost row.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, column)).toString() == text) {
            // visualRect answers in the viewport's coordinates, so the click is sent to the
            // viewport and not to the grid.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(m->index(r, column)).center());
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no row " << text.toStdString();
}

void DragSplitter(QSplitter* splitter, int by)
{
    // Handle 1 lies between the first two panes; Qt keeps handle 0 hidden.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    const QPoint to = splitter->orientation() == Qt::Vertical ? grip + QPoint(0, by) : grip + QPoint(by, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // Built by hand so that the left button counts as held during the move: a QSplitterHandle
    // ignores a move without it.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), handle->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    QApplication::processEvents();
}

}
