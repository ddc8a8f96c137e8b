#pragma once
// The journals a register window finds as its last session left them in the window's settings
// key: the current journal ("LastJournalId") and the listed ones ("LastJournals"); an invalid
// current journal or a null list leaves that value unwritten.
#include "framework/foundation/DBExtFBRegistry.h"
#include "shell/ApplicationSettings.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace registertest {

inline void StoreJournals(const QString& settingsName, const QVariant& current, const QString& list)
{
    auto store = CreateRegistryController(nullptr, false);
    ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(settingsName, false), true));
    if (current.isValid())
        store->WriteInteger(QStringLiteral("LastJournalId"), current.toInt());
    if (!list.isNull())
        store->WriteString(QStringLiteral("LastJournals"), list);
}

} // namespace registertest
