/*
 * Creates and fills bench databases and times statements run on them through TIBSQL. A fill is
 * built as text: BenchFillStatement joins the steps into one EXECUTE BLOCK, which
 * ExecuteBenchStatement runs on the server in a single transaction. Timed reads go through
 * ReadBareRows, and BareRows adds the conversion of each field to text. Apart from that, a startup
 * hook installs an application-wide event filter, which shares the counter answeredBoxes with
 * AnsweredMessageBoxes.
 */
#include "BenchDatabase.h"

#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

void ExecuteBenchStatement(TIBDatabase& db, const QString& sql)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetParamCheck(false);
    s.SetSQLText(sql);
    s.ExecQuery();
    tr.Commit();
}

QString BenchFillStatement(const QList<BenchFillStep>& steps, const QString& declare)
{
    QString sql = QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER; ") + declare + QStringLiteral("BEGIN ");
    for (const BenchFillStep& step : steps) {
        // The steps share I, and a loop leaves it at Rows + 1, so each step starts it over.
        sql += QStringLiteral("I = 1; ");
        if (step.Rows == 1)
            sql += step.Statements + QLatin1Char(' ');
        else
            sql += QStringLiteral("WHILE (I <= ") + QString::number(step.Rows) + QStringLiteral(") DO BEGIN ") +
                   step.Statements + QStringLiteral(" I = I + 1; END ");
    }
    return sql + QStringLiteral("END");
}

QString BenchJournal(int id, const char* code, const char* name, int type)
{
    // The code and name go between the quotes as they are, so an apostrophe in them must come
    // doubled. The closing "; " lets further statements of a step follow directly.
    return QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                          "REG_JOURNAL_TYPE) VALUES (%1, '%2', '%3', %4); ")
        .arg(id)
        .arg(QString::fromUtf8(code), QString::fromUtf8(name))
        .arg(type);
}

void FillBenchRows(TIBDatabase& db, const QList<BenchFillStep>& steps, const QString& declare)
{
    ExecuteBenchStatement(db, BenchFillStatement(steps, declare));
}

void RecomputeIndexStatistics(TIBDatabase& db)
{
    // PSQL takes SET STATISTICS only through EXECUTE STATEMENT. TRIM drops the padding of the
    // system table's CHAR name, which would otherwise end up inside the quotes.
    ExecuteBenchStatement(db, QStringLiteral(
                                  "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN "
                                  "FOR SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                  "INTO :N DO EXECUTE STATEMENT 'SET STATISTICS INDEX \"' || N || '\"'; END"));
}

namespace {

// A count, not a flag, so that nested AnsweredMessageBoxes keep the filter off until the last one
// is gone.
int answeredBoxes = 0;

// A message box under the offscreen platform waits for a click nobody gives, and its loop keeps
// the bench from ending, even by a termination signal. A bench that comes to one says what it
// says and fails there.
class MessageBoxStop : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (answeredBoxes == 0 && event->type() == QEvent::Show && object->inherits("QMessageBox")) {
            // _Exit flushes no stdio buffers, so results already printed would be lost without
            // this.
            std::fflush(stdout);
            std::fprintf(stderr, "the bench came to a message box: %s: %s\n",
                         object->property("windowTitle").toString().toUtf8().constData(),
                         object->property("text").toString().toUtf8().constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        return false;
    }
};

}

AnsweredMessageBoxes::AnsweredMessageBoxes() { ++answeredBoxes; }
AnsweredMessageBoxes::~AnsweredMessageBoxes() { --answeredBoxes; }

namespace {

void stopAtMessageBoxes()
{
    auto* stop = new MessageBoxStop;
    stop->setParent(qApp);
    qApp->installEventFilter(stop);
}

} // namespace

// Runs as the application object is constructed, so the filter is in place before the bench's own
// code.
Q_COREAPP_STARTUP_FUNCTION(stopAtMessageBoxes)

void CreateBenchDatabase(TIBDatabase& db, const QString& path, int rows)
{
    db.SetDatabaseName(path);
    db.Params() = QStringList{QStringLiteral("user_name=REVIROZE"), QStringLiteral("password=bench"),
                              QStringLiteral("lc_ctype=UTF8")};
    db.CreateDatabase();
    ExecuteBenchStatement(db, QStringLiteral("CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, I2 INTEGER, BI BIGINT, "
                               "D DOUBLE PRECISION, N NUMERIC(12,2), S1 VARCHAR(40), S2 VARCHAR(200), "
                               "DT DATE, TS TIMESTAMP, FLAG SMALLINT)"));
    // Row 7 gets I2 21, BI 700000, D 1.0, N 1.75, DT 2015-01-08 and FLAG 1. The table was
    // committed by the call above, so this transaction can use it.
    FillBenchRows(db, {{rows, QStringLiteral("INSERT INTO BENCH VALUES (:I, :I * 3, :I * 100000, :I / 7.0, :I * 0.25, "
                                             "'Звернення ' || :I, 'вул. Шевченка, буд. ' || MOD(:I, 300) || ', кв. ' || "
                                             ":I, DATEADD(MOD(:I, 3000) DAY TO DATE '2015-01-01'), CURRENT_TIMESTAMP, "
                                             "MOD(:I, 2));")}});
}

int BenchRuns(int defaultRuns)
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("RZ_BENCH_RUNS", &ok);
    // Unset, non-numeric, zero and negative values all fall back to the default.
    return ok && runs > 0 ? runs : defaultRuns;
}

namespace {
// Keeps the texts read from being optimised away.
qsizetype rowsTextSink = 0;
}

double MsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double ReadBareRows(TIBDatabase& db, const QString& sql, int rows, const QList<std::pair<QString, Variant>>& params,
                    const std::function<void(TIBSQL&)>& onRow)
{
    QElapsedTimer t;
    // The time covers starting the transaction, preparing, fetching, whatever onRow does, and the
    // commit.
    t.start();
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetSQLText(sql);
    for (const auto& [name, value] : params)
        if (TParam* p = s.FindParam(name))
            p->SetValue(value);
    s.ExecQuery();
    // With rows 0 the statement still executes but onRow gets nothing.
    for (int row = 0; (rows < 0 || row < rows) && !s.Eof(); ++row, s.Next())
        onRow(s);
    s.Close();
    tr.Commit();
    return MsSince(t);
}

double BareRows(TIBDatabase& db, const QString& sql, int rows, const QList<std::pair<QString, Variant>>& params)
{
    qsizetype chars = 0;
    const double ms = ReadBareRows(db, sql, rows, params, [&chars](TIBSQL& s) {
        for (int i = 0; i < s.FieldCount(); ++i)
            chars += s.Fields(i).AsString().size();
    });
    rowsTextSink += chars;
    return ms;
}
