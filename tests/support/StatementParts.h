#pragma once
// The check of a built statement against a case: the parts it must hold and must not hold, each
// failure naming the part and the statement, and the rows its run found.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace registertest {

// found is what the statement's run gave; rows -1 takes any count.
inline void ExpectStatement(const QString& sql, const QStringList& present, const QStringList& absent, int found,
                            int rows)
{
    for (const QString& part : present)
        EXPECT_TRUE(sql.contains(part)) << part.toStdString() << "\n" << sql.toStdString();
    for (const QString& part : absent)
        EXPECT_FALSE(sql.contains(part)) << part.toStdString() << "\n" << sql.toStdString();
    if (rows >= 0) {
        EXPECT_EQ(found, rows) << sql.toStdString();
    }
}

} // namespace registertest
