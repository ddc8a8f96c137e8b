// The contract every filter-state record keeps, in the registry store and in the database store
// alike, as one table of records: a cleared record writes nothing, a value back at its default
// is deleted, an empty key gives the defaults, every value comes back, a copy is deep, loading
// resets the opening parameters; and the register filters' defaults, saved as the settings
// dialog saves them, come back in a register's clearing with reload.
#include "FilterCases.h"

#include "shell/Regsettingspaths.h"
#include "support/SettingsStores.h"

#include <gtest/gtest.h>

namespace {

using filtertest::FilterCase;

template <class Kind> class FilterStorage : public ::testing::Test {
protected:
    Kind kind;
    std::unique_ptr<TBaseRegistryController> store = kind.make();
    int keys = 0;

    // A key of its own for each use, opened for writing.
    QString openNewKey()
    {
        const QString path = QStringLiteral("Software\\FilterTest\\Key%1").arg(++keys);
        store->CloseKey();
        EXPECT_TRUE(store->OpenKey(path, true));
        return path;
    }

    // What the record writes with the groups that store all of it.
    QStringList dumpOf(const FilterCase& c, TDBFormFilter& filter, unsigned groups = 0)
    {
        const QString path = openNewKey();
        filter.SaveToStore(groups ? groups : c.groups, store.get());
        return testsupport::DumpKey(*store, path);
    }

    // The values of a dump other than those the record writes at their defaults too.
    static QStringList optionalValues(const FilterCase& c, const QStringList& dump)
    {
        QStringList rest;
        for (const QString& line : dump)
            if (!c.alwaysWritten.contains(line.section(u'=', 0, 0)))
                rest << line;
        return rest;
    }
};

using StoreKinds = ::testing::Types<testsupport::RegistryStoreKind, testsupport::DatabaseStoreKind>;
TYPED_TEST_SUITE(FilterStorage, StoreKinds);

TYPED_TEST(FilterStorage, AClearedRecordWritesNothingAndAnEmptyKeyGivesItsDefaults)
{
    for (const FilterCase& c : filtertest::AllStoredFilters()) {
        SCOPED_TRACE(c.name.toStdString());
        auto fresh = c.make(nullptr, false);
        const QString path = this->openNewKey();
        fresh->SaveToStore(3, this->store.get());
        EXPECT_EQ(this->optionalValues(c, testsupport::DumpKey(*this->store, path)), QStringList());

        auto filled = c.make(nullptr, false);
        c.fill(*filled, 1);
        this->openNewKey();
        filled->LoadFromStore(this->store.get(), 1);
        EXPECT_EQ(this->optionalValues(c, this->dumpOf(c, *filled)), QStringList());
    }
}

TYPED_TEST(FilterStorage, EveryValueComesBackAndAValueBackAtItsDefaultIsDeleted)
{
    for (const FilterCase& c : filtertest::AllStoredFilters()) {
        SCOPED_TRACE(c.name.toStdString());
        auto filled = c.make(nullptr, false);
        c.fill(*filled, 1);
        const QString path = this->openNewKey();
        filled->SaveToStore(c.groups, this->store.get());
        EXPECT_EQ(this->store->GetCurrentPath(), path);   // back on the record's key
        const QStringList written = testsupport::DumpKey(*this->store, path);
        EXPECT_FALSE(this->optionalValues(c, written).isEmpty());

        auto loaded = c.make(nullptr, false);
        ASSERT_TRUE(this->store->OpenKey(path, false));
        loaded->LoadFromStore(this->store.get(), 1);
        EXPECT_EQ(this->store->GetCurrentPath(), path);
        EXPECT_EQ(this->dumpOf(c, *loaded), written);

        auto cleared = c.make(nullptr, false);
        ASSERT_TRUE(this->store->OpenKey(path, false));
        cleared->SaveToStore(c.groups, this->store.get());
        EXPECT_EQ(this->optionalValues(c, testsupport::DumpKey(*this->store, path)), QStringList());
    }
}

TYPED_TEST(FilterStorage, ACopyIsDeepAndLoadingResetsTheOpeningParameters)
{
    for (const FilterCase& c : filtertest::AllStoredFilters()) {
        SCOPED_TRACE(c.name.toStdString());
        auto source = c.make(nullptr, false);
        c.fill(*source, 2);
        source->Key = 17;
        auto copy = c.make(nullptr, false);
        c.assign(*copy, *source);
        const QStringList copied = this->dumpOf(c, *copy);
        EXPECT_EQ(copied, this->dumpOf(c, *source));
        EXPECT_EQ(copy->Key, Variant(17));

        source->Clear(1, false);
        EXPECT_EQ(source->Key, Variant());
        EXPECT_EQ(this->dumpOf(c, *copy), copied);
        EXPECT_NE(this->dumpOf(c, *source), copied);

        copy->Key = 18;
        const QString path = this->openNewKey();
        copy->LoadFromStore(this->store.get(), 1);
        EXPECT_TRUE(copy->Key.IsEmpty());
        (void)path;
    }
}

TYPED_TEST(FilterStorage, DefaultsSavedByTheSettingsDialogComeBackInARegistersClearing)
{
    TLocalDataModule* holder = this->kind.dataModule();
    const bool inDatabase = TypeParam::UsesDatabase;
    for (const FilterCase& c : filtertest::RegisterFilters()) {
        SCOPED_TRACE(c.name.toStdString());
        // The dialog loads the defaults, the user changes them, OK saves them.
        auto dialog = c.make(holder, inDatabase);
        dialog->Load(1);
        c.fill(*dialog, 3);
        dialog->Save();
        const QStringList defaults = this->dumpOf(c, *dialog, 1);

        const QString path = GetClientRegistryPath(QStringLiteral("AppSettings\\FilterSettings\\") + c.defaultsKey);
        this->store->CloseKey();
        ASSERT_TRUE(this->store->OpenKey(path, false));
        EXPECT_EQ(testsupport::DumpKey(*this->store, path), defaults);   // main values only
        if (inDatabase) {
            EXPECT_FALSE(TWinRegistryController().KeyExists(path));
        }

        // A register's filter with conditions of its own.
        auto filter = c.make(holder, inDatabase);
        c.fill(*filter, 7);
        QStringList extended;
        if (c.extended)
            extended = this->dumpOf(c, *c.extended(*filter), 2);
        // Separate clearing keeps the extended part.
        filter->Clear(0, true);
        EXPECT_EQ(this->dumpOf(c, *filter, 1), defaults);
        if (c.extended) {
            EXPECT_EQ(this->dumpOf(c, *c.extended(*filter), 2), extended);
            EXPECT_FALSE(extended.isEmpty());
        }
        // Clearing everything never brings an extended part back from the defaults key.
        filter->Clear(1, true);
        EXPECT_EQ(this->dumpOf(c, *filter, 1), defaults);
        if (c.extended) {
            auto fresh = c.make(nullptr, false);
            EXPECT_EQ(this->dumpOf(c, *c.extended(*filter), 2), this->dumpOf(c, *c.extended(*fresh), 2));
        }
    }
}

}
