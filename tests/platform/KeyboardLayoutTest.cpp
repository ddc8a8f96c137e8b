/*
 * Checks how keyboard languages are read from an X symbols string, and how layouts are listed,
 * read and switched on a display. The string parsing needs no display and is tested the same way
 * everywhere. The display checks split by Qt platform: without xcb every query must come back
 * empty, zero or false.
 */
#include <gtest/gtest.h>

#include "platform/KeyboardLayout.h"

#include <QGuiApplication>

#include <algorithm>


using platform::KeyboardLanguagesOfSymbols;

TEST(KeyboardLayout, LanguagesComeFromTheLayoutPartsOfTheSymbols)
{
    struct Case {
        const char* symbols;
        std::vector<std::uint16_t> languages;
    };
    // Languages come out in the order of the layouts, with variants in parentheses and group
    // suffixes such as ":2" ignored. Parts that are not layouts, like pc, inet and group, add
    // nothing.
    const Case cases[] = {
        {"pc+us+inet(evdev)", {0x0409}},
        {"pc+us+ua:2+inet(evdev)+group(alt_shift_toggle)", {0x0409, 0x0422}},
        {"pc+ua(winkeys)+us:2+ru(phonetic):3", {0x0422, 0x0409, 0x0419}},
        {"pc+us+xx:2", {0x0409, 0x0400}}, // a layout we have no language for
        {"pc+inet(evdev)", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardLanguagesOfSymbols(QString::fromLatin1(c.symbols)), c.languages) << c.symbols;
}

TEST(KeyboardLayout, OnlyTheXDisplayOfTheWindowsHasLayouts)
{
    const QByteArray missing(":9999");
    EXPECT_TRUE(platform::InstalledKeyboardLayouts(missing).empty());
    EXPECT_EQ(platform::CurrentKeyboardLayout(missing), 0u);
    EXPECT_FALSE(platform::ActivateKeyboardLayout(missing, 0x0409));
    // A letter key has no lock state, so the answer is false on any platform.
    EXPECT_FALSE(platform::IsKeyLockOn(Qt::Key_A));
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Windows shown offscreen have no X display to switch, whatever DISPLAY names.
        EXPECT_TRUE(platform::InstalledKeyboardLayouts().empty());
        EXPECT_EQ(platform::CurrentKeyboardLayout(), 0u);
        EXPECT_FALSE(platform::ActivateKeyboardLayout(0x0409));
        EXPECT_FALSE(platform::IsKeyLockOn(Qt::Key_CapsLock));
        return;
    }
    const std::vector<platform::KeyboardLayoutHandle> layouts = platform::InstalledKeyboardLayouts();
    // Stops the test here if the list is empty, since the current layout must be found in it.
    ASSERT_FALSE(layouts.empty());
    const platform::KeyboardLayoutHandle current = platform::CurrentKeyboardLayout();
    EXPECT_NE(std::find(layouts.begin(), layouts.end(), current), layouts.end()) << current;
    EXPECT_TRUE(platform::ActivateKeyboardLayout(current));
    // Zero is what the query gives when there is no layout, so it cannot be activated.
    EXPECT_FALSE(platform::ActivateKeyboardLayout(0));
}
