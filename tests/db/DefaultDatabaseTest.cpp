// The default database: made once when missing, with the running account as its first user,
// and never made over a file that is there.
#include "support/SchemaTestDatabase.h"

#include "db/DefaultDatabase.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using namespace dbtest;

namespace {

QString runningAccount()
{
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QByteArray content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}

TEST(DefaultDatabase, IsCreatedOnceWithTheRunningAccountAsFirstUser)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("Database/roradozuro.fdb"));
    ASSERT_TRUE(db::EnsureDefaultDatabase(path));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(filesIn(folder.file(QStringLiteral("Database"))), QStringList{QStringLiteral("roradozuro.fdb")})
        << "no temporary file is left";

    {
        auto database = Connect(path);
        auto tr = StartTransaction(*database);
        const QVariantList row = FirstRow(
            *tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION(:COMPUTERNAME,:OSSESSIONID,:OSUSERNAME,:APPNAME)"),
            {QStringLiteral("host"), 1, runningAccount(), QStringLiteral("roradozuro")});
        EXPECT_EQ(row.value(1).toInt(), 1) << "the first start passes the registration";
        EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT SYS$CURRENTUSERHASFULLRIGHTS() FROM RDB$DATABASE")).toInt(), 1);
        EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM SYS_USERS")).toInt(), 1);
        tr->Rollback();
    }

    const QByteArray before = content(path);
    EXPECT_FALSE(db::EnsureDefaultDatabase(path));
    EXPECT_EQ(content(path), before);
}

TEST(DefaultDatabase, NeverOverwritesAnExistingFile)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("roradozuro.fdb"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    EXPECT_FALSE(db::EnsureDefaultDatabase(path));
    EXPECT_EQ(content(path), QByteArray("not a database"));
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("roradozuro.fdb")});
}

TEST(DefaultDatabase, FailedCreationLeavesNoFile)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("roradozuro.fdb"));
    const QList<db::SchemaScript> broken = {{QStringLiteral("010-bad.sql"), QStringLiteral("CREATE TABLE;")}};
    EXPECT_THROW(db::EnsureDefaultDatabase(path, broken), db::ESchemaScriptError);
    EXPECT_TRUE(filesIn(folder.path()).isEmpty()) << filesIn(folder.path()).join(u' ').toStdString();
}
