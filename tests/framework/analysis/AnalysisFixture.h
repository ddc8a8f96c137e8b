/*
 * Sets up a working list over a real table, so that tests can run the statements they build.
 * Source creates and fills the database, then the grid, then the transaction and last the
 * catalogue, whose statement is made from the grid's columns and prepared in that transaction; the
 * destructor lets go of the catalogue before it rolls back. Build turns a field list into the
 * list's SELECT, and Builder offers the same as a callback that also notes how it was called.
 * Entry makes the aggregating columns that tests hand over together with the source's columns.
 */
#pragma once
// A source window's rows for the analysis tests: a table of eight appeal-like rows in a
// temporary database (journals 1 and 2 and rows without a journal, two states, numbers, amounts,
// prices, dates and names), the grid a list window would show over it, its statement builder
// (the extra condition in its WHERE, no ORDER BY unless asked) and a prepared field catalogue.
#include "framework/analysis/AggregateQuery.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"

#include <QGroupBox>

#include <memory>

namespace analysistest {

// The CREATE TABLE must stay first, since the inserts after it depend on the table.
inline QStringList SourceStatements()
{
    QStringList s = {QStringLiteral("CREATE TABLE T (ID INTEGER, JOURNAL_ID INTEGER, JOURNAL VARCHAR(20), STATE SMALLINT, "
                                    "NUM INTEGER, AMOUNT DOUBLE PRECISION, PRICE NUMERIC(9,2), REG_DATE DATE, "
                                    "NAME VARCHAR(30))")};
    // Tests rely on these values: numbers equal the ids, row 4 alone has state 1, and rows 7 and 8
    // have a NULL journal. A changed or added row changes their expected sums and counts. The
    // doubled quote in row 5 is the SQL form of one apostrophe.
    const char* rows[] = {
        "1, 1, 'Перший', 0, 1, 0.5, 1.25, DATE '2026-01-05', 'Дата один'",
        "2, 1, 'Перший', 0, 2, 1.5, 2.50, DATE '2026-01-07', 'Дата два'",
        "3, 1, 'Перший', 0, 3, 2.5, 3.75, DATE '2026-01-02', 'Адреса'",
        "4, 1, 'Перший', 1, 4, 3.5, 1.00, DATE '2026-02-01', 'Номер'",
        "5, 2, 'Другий', 0, 5, 4.5, 2.00, DATE '2026-03-01', 'О''Нейл'",
        "6, 2, 'Другий', 0, 6, 5.5, 3.00, DATE '2026-03-02', 'Зміст'",
        "7, NULL, NULL, 0, 7, 6.5, 4.00, DATE '2026-04-01', 'Стан'",
        "8, NULL, NULL, 0, 8, 7.5, 5.00, DATE '2026-04-02', 'Сума'",
    };
    for (const char* row : rows)
        s << QStringLiteral("INSERT INTO T VALUES (%1)").arg(QString::fromUtf8(row));
    return s;
}

class Source {
public:
    Source()
        : db(SourceStatements())
    {
        box = std::make_unique<QGroupBox>();
        box->setTitle(QStringLiteral(" Перелік розпорядчих документів "));
        grid = new TDBExtGrid(box.get());
        grid->Columns().Loading = true;
        journal = grid->AddColumn(QStringLiteral("JOURNAL"), QStringLiteral("Журнал"), QStringLiteral("A.JOURNAL"), 120);
        // Gives the journal an id beside its text, so that grouping by it also covers a column
        // with two fields.
        journal->IdFieldName = QStringLiteral("A.JOURNAL_ID");
        // The empty query name makes the field name itself stand in the SQL, without the table's
        // alias.
        state = grid->AddColumn(QStringLiteral("STATE"), QStringLiteral("Стан"), QString(), 30);
        num = grid->AddColumn(QStringLiteral("NUM"), QStringLiteral("Номер"), QStringLiteral("A.NUM"), 40);
        amount = grid->AddColumn(QStringLiteral("AMOUNT"), QStringLiteral("Сума"), QStringLiteral("A.AMOUNT"), 60);
        price = grid->AddColumn(QStringLiteral("PRICE"), QStringLiteral("Ціна"), QStringLiteral("A.PRICE"), 60);
        date = grid->AddColumn(QStringLiteral("REG_DATE"), QStringLiteral("Дата"), QStringLiteral("A.REG_DATE"), 80);
        name = grid->AddColumn(QStringLiteral("NAME"), QStringLiteral("Назва"), QStringLiteral("A.NAME"), 100);
        name->SetVisible(false);
        // A column whose value is an expression and not a field of the table.
        subquery = grid->AddColumn(QStringLiteral("SUBQ"), QStringLiteral("Підзапит"),
                                   QStringLiteral("(select count(*) from RDB$DATABASE)"), 40);
        grid->Columns().Loading = false;
        tr = std::make_unique<TIBTransaction>();
        tr->SetDefaultDatabase(&db.database());
        tr->StartTransaction();
        catalogue = std::make_unique<TIBQuery>(&db.database(), tr.get());
        // The statement is prepared but not opened: that is enough to learn the types of its
        // fields, and no rows are fetched.
        catalogue->SetSQLText(Build(grid->GetQueryFields(), false, QString()));
        catalogue->Prepare();
    }
    ~Source()
    {
        // The catalogue was prepared in this transaction, so it goes first. The transaction is
        // then checked, because a test may have ended it already.
        catalogue.reset();
        if (tr->InTransaction())
            tr->Rollback();
    }

    // The source window's statement over its rows.
    static QString Build(const QString& fields, bool withOrder, const QString& extra)
    {
        QString sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM T A");
        // A blank condition would leave an empty WHERE. The parentheses keep a condition with OR
        // in it together as one term.
        if (!extra.trimmed().isEmpty())
            sql += QStringLiteral(" WHERE (") + extra + QLatin1Char(')');
        if (withOrder)
            sql += QStringLiteral(" ORDER BY A.ID");
        return sql;
    }
    TQueryTextBuilder Builder()
    {
        // The callback holds a pointer to this object, so it must not be used after the Source is
        // gone. The filter conditions are ignored, while the kind and the joins are kept for the
        // test to look at.
        return [this](const QString& fields, TOrderBy orderBy, TQueryKind kind, TFilterConditions, TJoins joins,
                      const QString& extra) {
            ++builds;
            lastKind = kind.Code();
            lastJoins = joins;
            return Build(fields, orderBy == TOrderBy::With, extra);
        };
    }

    // Declared first and so destroyed last, after the query and the transaction that work on it.
    testsupport::TempDatabase db;
    std::unique_ptr<QGroupBox> box;
    // The box is the grid's parent and deletes it; this pointer and those to the columns own
    // nothing.
    TDBExtGrid* grid = nullptr;
    TDBExtGridColumn* journal = nullptr;
    TDBExtGridColumn* state = nullptr;
    TDBExtGridColumn* num = nullptr;
    TDBExtGridColumn* amount = nullptr;
    TDBExtGridColumn* price = nullptr;
    TDBExtGridColumn* date = nullptr;
    TDBExtGridColumn* name = nullptr;
    TDBExtGridColumn* subquery = nullptr;
    std::unique_ptr<TIBTransaction> tr;
    std::unique_ptr<TIBQuery> catalogue;
    // How many times the callback of Builder has run. Direct calls of Build are not counted.
    int builds = 0;
    // Stays at -1 until the callback has run for the first time.
    int lastKind = -1;
    TJoins lastJoins = TJoins::OfVisibleColumns;
};

// The column is only pointed to and has to outlive the entry. It must not be null when no caption
// is given, as its title is then read.
inline std::unique_ptr<TAggregatingColumn> Entry(TDBExtGridColumn* column, int function, bool distinct = false,
                                                 const QString& caption = QString())
{
    auto entry = std::make_unique<TAggregatingColumn>();
    entry->Column = column;
    entry->Function = function;
    entry->Distinct = distinct;
    entry->Caption = caption.isEmpty() ? column->Title.Caption : caption;
    return entry;
}

} // namespace analysistest
