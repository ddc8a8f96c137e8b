// A window's own settings store and the size of a splitter's second pane kept in it.
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/SplitterExtents.h"
#include "support/FormTestSupport.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QSplitter>

using namespace formtest;

namespace {

// Checks where a form's settings are read and written, and how a splitter pane's size travels
// through such a store. The fixture gives each test a temporary registry and a sample form, so
// what one step saves is there for the next to read. A store tests as false when there is nothing
// to open, and a controller passed in by the caller is used itself, which the tests prove by
// comparing addresses.
class FormSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running. The pane test expects stored numbers
        // and pixels to match one to one, as 80 and 80.
        if (ScreenPixelsPerInch() != 96)
            GTEST_SKIP() << "the expectations are for a screen of 96 pixels per inch";
    }
    // Declared before the form, so it is constructed first and destroyed last, and the form lives
    // wholly within it.
    testsupport::TempRegistry hives;
    SampleForm form{nullptr, false};
};

TEST_F(FormSettingsStoreTest, OwnStoreIsMadeOnlyForWritingAndAGivenOneIsUsedAsItIs)
{
    EXPECT_FALSE(TFormSettingsStore(form, nullptr, false)) << "no key yet: nothing to read";
    {
        const TFormSettingsStore write(form, nullptr, true);
        ASSERT_TRUE(write);
        write->WriteInteger(QStringLiteral("Height"), 42);
    }
    const TFormSettingsStore read(form, nullptr, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ReadInteger(QStringLiteral("Height")), 42);

    TWinRegistryController given;
    const TFormSettingsStore passed(form, &given, false);
    EXPECT_EQ(&*passed, &given);
}

// The openings of a window's LoadSettings and SaveSettings: the base's values first, then the
// store of the window's own; nothing without a flag to save, or without a store and a path.
TEST_F(FormSettingsStoreTest, TheOpeningsRunTheBaseFirstAndOpenNothingWithoutAStoreOrAPath)
{
    SampleForm pathless{nullptr, false, nullptr, true, QString()};
    EXPECT_FALSE(LoadFormSettings(pathless, nullptr));
    EXPECT_FALSE(SaveFormSettings(pathless, sfSize, nullptr));

    EXPECT_FALSE(LoadFormSettings(form, nullptr)) << "no key yet: nothing to read";
    EXPECT_FALSE(SaveFormSettings(form, 0, nullptr)) << "no flag: nothing to write";
    // Loading again shows that the refused save left no key behind as a side effect.
    EXPECT_FALSE(LoadFormSettings(form, nullptr)) << "and no key made";
    EXPECT_TRUE(SaveFormSettings(form, sfSize, nullptr)) << "the own store, its key made";
    EXPECT_TRUE(LoadFormSettings(form, nullptr));

    const QString width = QStringLiteral("ClientWidth");
    TWinRegistryController given;
    ASSERT_TRUE(given.OpenKey(kSamplePath, true));
    // Removes any width already there, so that its presence further down can only come from the
    // save being tested.
    given.DeleteValue(width);
    EXPECT_FALSE(SaveFormSettings(form, 0, &given));
    EXPECT_FALSE(given.ValueExists(width)) << "no flag: nothing written";
    {
        const TFormSettingsStore s = SaveFormSettings(form, sfSize, &given);
        EXPECT_EQ(&*s, &given);
        EXPECT_TRUE(given.ValueExists(width)) << "the base wrote its size";
    }
    // The temporary store lives to the end of this statement, and the address compared is that of
    // given, which outlives it.
    EXPECT_EQ(&*LoadFormSettings(form, &given), &given);
}

TEST_F(FormSettingsStoreTest, SecondPaneSizeGoesToAndComesFromTheStoreAlongTheSplitter)
{
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(kSamplePath, true));
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(orientation == Qt::Vertical ? "vertical" : "horizontal");
        QSplitter splitter(orientation);
        // With no handle the two panes add up to exactly 300, and the square splitter gives the
        // same numbers in both orientations.
        splitter.setHandleWidth(0);
        auto* first = new QWidget;
        auto* pane = new QWidget;
        splitter.addWidget(first);
        splitter.addWidget(pane);
        splitter.resize(300, 300);
        splitter.show();
        splitter.setSizes({150, 150});
        // The first orientation leaves 10 stored here, which would spoil the check for a missing
        // value in the second.
        store.DeleteValue(QStringLiteral("Pane"));
        EXPECT_FALSE(RestoreSplitterPane(form, store, QStringLiteral("Pane"), 70, &splitter, 100, pane));
        EXPECT_EQ(splitter.sizes(), (QList<int>{150, 150})) << "nothing saved: the splitter stays";

        store.WriteInteger(QStringLiteral("Pane"), 80);
        EXPECT_TRUE(RestoreSplitterPane(form, store, QStringLiteral("Pane"), 70, &splitter, 100, pane));
        // The pane takes the stored 80 and the first widget the rest: 300 - 80 = 220.
        EXPECT_EQ(splitter.sizes(), (QList<int>{220, 80}));
        EXPECT_EQ(orientation == Qt::Vertical ? pane->height() : pane->width(), 80);

        // Sizes unlike the restored 220 and 80, so the 110 read back must have been written by the
        // save.
        splitter.setSizes({190, 110});
        SaveSplitterPane(form, store, QStringLiteral("Pane"), &splitter, pane);
        EXPECT_EQ(store.ReadInteger(QStringLiteral("Pane")), 110);

        // A pane stored at 0 or below its least extent comes back at that extent.
        rz::forms::KeepPanes(&splitter, {0, 40});
        // Both values lie below the least extent of 40, so each gives 40 for the pane and 300 - 40
        // = 260 for the first widget.
        for (const int stored : {0, 10}) {
            store.WriteInteger(QStringLiteral("Pane"), stored);
            EXPECT_TRUE(RestoreSplitterPane(form, store, QStringLiteral("Pane"), 70, &splitter, 100, pane));
            EXPECT_EQ(splitter.sizes(), (QList<int>{260, 40})) << stored;
        }
    }
}

}
