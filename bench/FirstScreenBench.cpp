/*
 * Times how long a window takes to show its first rows and sets that against the same statement
 * run bare and through Qt's Firebird driver. A window is made, shown and run until its painting
 * settles; then the statement, parameters and fetched row count of its list are taken, and the two
 * comparisons replay them. The best time of each kind goes into the printed figures, along with
 * the growth of resident memory. The first window shown also sets the widget style and a message
 * filter for the whole process, and both stay in force for later windows.
 */
#include "FirstScreenBench.h"

#include "platform/GroupBoxFrameStyle.h"
#include "platform/IBDatabase.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "framework/foundation/DBExtFBRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
// The texts read are kept, so that reading them is not left out.
volatile qsizetype textSink = 0;
}

// The query must still be open, as the window left it: the fetched count tells BareScreen how many
// rows to read. Parameters are kept in their order, repeated names included.
ScreenStatement TakeScreenStatement(TIBQuery& query)
{
    ScreenStatement s;
    s.sql = query.SQL().join(QLatin1Char('\n'));
    for (int i = 0; i < query.ParamCount(); ++i)
        s.params << qMakePair(query.Params(i).Name(), query.Params(i).Value());
    s.rows = query.FetchedCount();
    return s;
}

// Gives the milliseconds from creating the transaction to its commit, with the statement's
// preparation and the reading of each field as text. The connection is already open and is not
// part of the time.
double BareScreen(TIBDatabase& db, const ScreenStatement& statement, bool write)
{
    QElapsedTimer t;
    t.start();
    TIBTransaction tr(&db);
    tr.Params() = {write ? QStringLiteral("write") : QStringLiteral("read"), QStringLiteral("read_committed"),
                   QStringLiteral("rec_version"), QStringLiteral("nowait")};
    tr.StartTransaction();
    TIBSQL s(&db, &tr);
    s.SetSQLText(statement.sql);
    // Values are matched by position, and the shorter of the two lists ends the binding.
    for (int i = 0; i < s.ParamCount() && i < statement.params.size(); ++i)
        s.Params(i).SetValue(statement.params[i].second);
    s.ExecQuery();
    qsizetype chars = 0;
    // Stops at the number of rows the window fetched: if its screen took 50 of 100,000, only 50
    // are read as text here.
    for (int row = 0; row < statement.rows && !s.Eof(); ++row, s.Next())
        for (int i = 0; i < s.FieldCount(); ++i)
            chars += s.Fields(i).AsString().size();
    s.Close();
    tr.Commit();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The volatile store comes after the time is taken and keeps the compiler from dropping the
    // reads.
    textSink = chars;
    return ms;
}

// Returns -1 when no time could be taken, with the reason in failure. A time of 0 or more can come
// with a failure text too, from a session statement or from the model, so callers test the time
// and not the text. rows is set only when the view was shown.
double QtDriverScreen(const QString& databasePath, const QStringList& session, const ScreenStatement& statement,
                      QString& failure, int& rows)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
        failure = QStringLiteral("Qt's QIBASE driver is not installed (libqt6sql6-ibase)");
        return -1;
    }
    const QString name = QStringLiteral("bench-qibase");
    // The inner block destroys the connection object, the queries and the model before
    // removeDatabase, which needs a connection nobody uses any more.
    double ms = -1;
    {
        QSqlDatabase qdb = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        qdb.setDatabaseName(databasePath);
        qdb.setUserName(QStringLiteral("REVIROZE"));
        qdb.setPassword(QStringLiteral("bench"));
        qdb.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!qdb.open()) {
            failure = QStringLiteral("the QIBASE driver could not connect: ") + qdb.lastError().text();
        } else {
            // The session's statements run before the timer starts, as does the connecting, so
            // neither counts against the driver.
            for (const QString& sql : session) {
                // A select's functions run as its rows are fetched, not when it is executed.
                QSqlQuery setup(qdb);
                if (!setup.exec(sql) && failure.isEmpty())
                    failure = QStringLiteral("QIBASE could not set the session up: ") + setup.lastError().text();
                while (setup.next()) {
                }
            }
            QElapsedTimer t;
            t.start();
            QSqlQuery q(qdb);
            // QSqlQueryModel moves back and forth in its result, which a forward-only query does
            // not allow.
            q.setForwardOnly(false);
            if (!q.prepare(statement.sql)) {
                failure = QStringLiteral("QIBASE could not prepare the statement: ") + q.lastError().text();
            } else {
                QStringList bound;
                for (const auto& p : statement.params) {
                    // Binding by name serves all places of that name at once, so for A, B, A only
                    // A and B are bound, each with its first value.
                    if (bound.contains(p.first))
                        continue;
                    bound << p.first;
                    q.bindValue(QLatin1Char(':') + p.first, p.second.ToQVariant());
                }
                if (!q.exec()) {
                    failure = QStringLiteral("QIBASE could not run the statement: ") + q.lastError().text();
                } else {
                    QSqlQueryModel model;
                    model.setQuery(std::move(q));
                    QTableView view;
                    view.resize(1200, 700);
                    view.setModel(&model);
                    ShowAndPaint(&view);
                    ms = double(t.nsecsElapsed()) / 1e6;
                    // Counts the rows the model has loaded so far, which for a long result can be
                    // fewer than the statement gives.
                    rows = model.rowCount();
                    if (model.lastError().isValid())
                        failure = QStringLiteral("QIBASE's model: ") + model.lastError().text();
                    view.setModel(nullptr);
                }
            }
            qdb.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ms;
}

namespace {
// Counts the paint events the widgets receive.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Installed on the application, it sees the events of all its widgets; returning false lets
    // each event go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The offscreen platform the benches run on cannot pass a window's least size to a window
// system, and says so on the error stream at every show of a window with a layout. A desktop's
// window system takes the size, so that writing is not the window's time: it is dropped, and
// every other message goes where it went.
QtMessageHandler nextHandler = nullptr;

void dropOffscreenSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    if (nextHandler)
        nextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}
} // namespace

void ShowAndPaint(QWidget* window)
{
    // The static initialiser runs once per process. Installing the handler a second time would
    // return this same handler as the previous one, and nextHandler would then call itself without
    // end.
    static const bool quiet = [] {
        nextHandler = qInstallMessageHandler(dropOffscreenSizeHints);
        // The windows, and Qt's table beside them, draw in the program's widget style.
        platform::UseWidgetStyle(platform::WidgetStyleName());
        return true;
    }();
    Q_UNUSED(quiet);
    RunUntilPainted([window] { window->show(); });
}

// Needs an existing QApplication. With 12 paints in the first pass, 3 in the second and none in
// the third, it returns after the third. Passes before the first paint do not end the wait, and
// after 50 passes it returns whether or not anything was painted.
void RunUntilPainted(const std::function<void()>& action)
{
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    action();
    // The events run until the window has painted and a pass paints nothing more: a layout that
    // posts further paints is waited for, and the window is painted once, as the user sees it
    // come up (a forced repaint after the first pass painted every widget a second time).
    for (int pass = 0; pass < 50; ++pass) {
        const int before = counter.paints;
        QApplication::processEvents();
        if (counter.paints > 0 && counter.paints == before)
            break;
    }
    qApp->removeEventFilter(&counter);
}

// Sets the variables for the whole process, so it has to be called before the registry's paths are
// read from them.
void UseBenchRegistry(const QString& folder)
{
    qputenv("RZ_REGISTRY_USER", QFile::encodeName(QDir(folder).filePath(QStringLiteral("user.reg"))));
    qputenv("RZ_REGISTRY_MACHINE", QFile::encodeName(QDir(folder).filePath(QStringLiteral("machine.reg"))));
}

// Writes the journal choice under the window's own settings key, so it belongs before the window
// that is to find it. If the key cannot be opened, nothing is stored and the caller is not told.
void StoreLastJournals(const QString& windowName, int current, const QString& list)
{
    std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
    if (!store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(windowName, false), true))
        return;
    store->WriteInteger(QStringLiteral("LastJournalId"), current);
    store->WriteString(QStringLiteral("LastJournals"), list);
}

// An empty list gives 0, which looks like a time; MeasureFirstScreen therefore tests the driver's
// list itself.
double Best(const QList<double>& times)
{
    return times.isEmpty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; for an even count
// the upper of the two middle values is taken, 3 for 1, 2, 3, 4.
double Median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Opens one window, measures it and destroys it again. made is the part of ms spent in the make
// function alone. A list that is closed or empty throws with the caller's text after the window is
// deleted, since a screen without rows would give a meaningless time.
FirstScreenRun OpenFirstScreen(const std::function<QWidget*()>& make, const std::function<TIBQuery*(QWidget*)>& list,
                               QSize size, const QString& noRecord)
{
    FirstScreenRun r;
    QElapsedTimer t;
    t.start();
    QWidget* window = make();
    r.made = double(t.nsecsElapsed()) / 1e6;
    // The size is set before the show, so the first layout and paint already work with it.
    window->resize(size);
    ShowAndPaint(window);
    r.ms = double(t.nsecsElapsed()) / 1e6;
    TIBQuery* q = list(window);
    if (!q->Active() || q->IsEmpty()) {
        delete window;
        throw Exception(noRecord);
    }
    // Taken while the window still holds its query, before the close and the delete.
    r.statement = TakeScreenStatement(*q);
    window->close();
    delete window;
    // Handles the events the closed window left behind, so that they do not fall into the next
    // timed opening.
    QApplication::processEvents();
    return r;
}

// Each run times the window, then the bare statement, then the driver, so a slow spell of the
// machine touches all three kinds. The comparisons use the statement of the window just opened.
FirstScreenFigures MeasureFirstScreen(TIBDatabase& db, const QString& databasePath, const QString& session, int runs,
                                      const std::function<FirstScreenRun()>& open)
{
    QList<double> window, made, bare, qt;
    FirstScreenFigures f;
    for (int i = 0; i < runs; ++i) {
        const FirstScreenRun r = open();
        window << r.ms;
        made << r.made;
        f.statement = r.statement;
        bare << BareScreen(db, f.statement);
        const double q = QtDriverScreen(databasePath, {session}, f.statement, f.failure, f.qtRows);
        if (q >= 0)
            qt << q;
    }
    f.window = Best(window);
    f.made = Best(made);
    f.bare = Best(bare);
    // -1 marks that the driver never gave a time; the printing then shows the failure in place of
    // the figures.
    f.qt = qt.isEmpty() ? -1 : Best(qt);
    return f;
}

void PrintHandbookFirstScreen(const char* title, int records, const FirstScreenFigures& f)
{
    std::printf("%s: %d records; the first screen fetched %d rows\n", title, records, f.statement.rows);
    std::printf("statement: %s\n", f.statement.sql.simplified().toUtf8().constData());
    std::printf("window, first screen:           %8.1f ms\n", f.window);
    std::printf("  of which made, first query run: %8.1f ms\n", f.made);
    std::printf("bare SELECT of that screen:     %8.1f ms (window - bare = %.1f ms, target at most 15)\n", f.bare,
                f.window - f.bare);
    if (f.qt < 0)
        std::printf("Qt's QIBASE driver: skipped (%s)\n", f.failure.toUtf8().constData());
    else
        std::printf("Qt's QIBASE driver, QTableView: %8.1f ms (%d rows in its model; window / Qt = %.2f, target at "
                    "most 0.6) %s\n",
                    f.qt, f.qtRows, f.window / f.qt, f.failure.toUtf8().constData());
}

void MeasureAndPrintFirstScreen(const char* title, int records, TIBDatabase& db, const QString& databasePath,
                                const QString& session, int runs, const std::function<FirstScreenRun()>& open)
{
    // An opening that is not measured: what is loaded once per process and the caches are paid for
    // here, outside both the times and the memory difference.
    open();
    const long before = ResidentKb();
    const FirstScreenFigures figures = MeasureFirstScreen(db, databasePath, session, runs, open);
    const long after = ResidentKb();
    PrintHandbookFirstScreen(title, records, figures);
    std::printf("resident memory after %d more windows: %+ld KB\n", runs, after - before);
    std::fflush(stdout);
}

namespace {

// Finds the line that starts with key, colon included, and takes its first number: "VmRSS:   20480
// kB" gives 20480. Returns -1 if the status cannot be opened or has no such line.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(key);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

}

long ResidentKb()
{
    return statusKb("VmRSS:");
}

// The highest resident size since the process started or since ResetPeakResident last took effect.
long PeakResidentKb()
{
    return statusKb("VmHWM:");
}

// Linux sets the peak back to the current resident size when 5 is written here. If the file cannot
// be opened, the old peak stays, without a message.
void ResetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}
