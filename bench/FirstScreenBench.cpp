#include "FirstScreenBench.h"

#include "platform/IBDatabase.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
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
#include <memory>

namespace {
// The texts read are kept, so that reading them is not left out.
volatile qsizetype textSink = 0;
}

ScreenStatement TakeScreenStatement(TIBQuery& query)
{
    ScreenStatement s;
    s.sql = query.SQL().join(QLatin1Char('\n'));
    for (int i = 0; i < query.ParamCount(); ++i)
        s.params << qMakePair(query.Params(i).Name(), query.Params(i).Value());
    s.rows = query.FetchedCount();
    return s;
}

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
    for (int i = 0; i < s.ParamCount() && i < statement.params.size(); ++i)
        s.Params(i).SetValue(statement.params[i].second);
    s.ExecQuery();
    qsizetype chars = 0;
    for (int row = 0; row < statement.rows && !s.Eof(); ++row, s.Next())
        for (int i = 0; i < s.FieldCount(); ++i)
            chars += s.Fields(i).AsString().size();
    s.Close();
    tr.Commit();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    textSink = chars;
    return ms;
}

double QtDriverScreen(const QString& databasePath, const QStringList& session, const ScreenStatement& statement,
                      QString& failure, int& rows)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
        failure = QStringLiteral("Qt's QIBASE driver is not installed (libqt6sql6-ibase)");
        return -1;
    }
    const QString name = QStringLiteral("bench-qibase");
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
            q.setForwardOnly(false);
            if (!q.prepare(statement.sql)) {
                failure = QStringLiteral("QIBASE could not prepare the statement: ") + q.lastError().text();
            } else {
                QStringList bound;
                for (const auto& p : statement.params) {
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

void ShowAndPaint(QWidget* window)
{
    window->show();
    // The first pass lays out and posts the paints; the second runs them.
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
}

void UseBenchRegistry(const QString& folder)
{
    qputenv("RZ_REGISTRY_USER", QFile::encodeName(QDir(folder).filePath(QStringLiteral("user.reg"))));
    qputenv("RZ_REGISTRY_MACHINE", QFile::encodeName(QDir(folder).filePath(QStringLiteral("machine.reg"))));
}

void StoreLastJournals(const QString& windowName, int current, const QString& list)
{
    std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
    if (!store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(windowName, false), true))
        return;
    store->WriteInteger(QStringLiteral("LastJournalId"), current);
    store->WriteString(QStringLiteral("LastJournals"), list);
}

double Best(const QList<double>& times)
{
    return times.isEmpty() ? 0 : *std::min_element(times.begin(), times.end());
}
