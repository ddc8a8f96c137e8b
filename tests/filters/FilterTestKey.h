#pragma once
// A registry store over temporary hives, opened on a fresh key of the test, for the tests of
// the records' particular rules.
#include "FilterCases.h"

#include "support/SettingsStores.h"

#include <gtest/gtest.h>

namespace filtertest {

class FilterKeyTest : public ::testing::Test {
protected:
    testsupport::TempRegistry hives;
    TWinRegistryController store;
    int keys = 0;

    // A key of its own, open for writing; the store stays on it.
    QString openNewKey()
    {
        const QString path = QStringLiteral("Software\\FilterTest\\Key%1").arg(++keys);
        store.CloseKey();
        EXPECT_TRUE(store.OpenKey(path, true));
        return path;
    }
    // What the record writes with the groups, in a key of its own.
    QStringList dumpOf(TDBFormFilter& filter, unsigned groups)
    {
        const QString path = openNewKey();
        filter.SaveToStore(groups, &store);
        return testsupport::DumpKey(store, path);
    }
    // The store back on a key.
    void reopen(const QString& path)
    {
        store.CloseKey();
        ASSERT_TRUE(store.OpenKey(path, false));
    }
    const FilterCase& caseNamed(const QString& name)
    {
        for (const FilterCase& c : cases)
            if (c.name == name)
                return c;
        throw std::logic_error(name.toStdString());
    }
    std::vector<FilterCase> cases = AllStoredFilters();
};

// Whether a dump holds a value of that path below the key.
inline bool HasValue(const QStringList& dump, const QString& path)
{
    for (const QString& line : dump)
        if (line.section(u'=', 0, 0) == path)
            return true;
    return false;
}

}
