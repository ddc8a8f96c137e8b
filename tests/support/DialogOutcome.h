#pragma once
// The outcome of a modal dialog run over a table of cases, as the dialogs' tests judge it.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A case that names no refusal is accepted: the dialog answers 1 and shows no message. One that
// names a refusal keeps the dialog open until it is cancelled (2), having shown that message alone.
inline void ExpectAcceptedOrRefused(int result, const QStringList& messages, const QString& refusal, const char* name)
{
    SCOPED_TRACE(name);
    if (refusal.isEmpty()) {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    } else {
        EXPECT_EQ(result, 2);
        EXPECT_EQ(messages, QStringList{refusal}) << messages.join(u'|').toStdString();
    }
}
