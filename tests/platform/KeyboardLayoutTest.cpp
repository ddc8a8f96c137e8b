#include <gtest/gtest.h>

#include "platform/KeyboardLayout.h"


using platform::KeyboardLanguagesOfSymbols;

TEST(KeyboardLayout, LanguagesComeFromTheLayoutPartsOfTheSymbols)
{
    struct Case {
        const char* symbols;
        std::vector<std::uint16_t> languages;
    };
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

TEST(KeyboardLayout, NoDisplayMeansNoLayouts)
{
    // The tests show their windows offscreen: there is no X display to switch.
    EXPECT_TRUE(platform::InstalledKeyboardLayouts().empty());
    EXPECT_EQ(platform::CurrentKeyboardLayout(), 0u);
    EXPECT_FALSE(platform::ActivateKeyboardLayout(0x0409));
    EXPECT_FALSE(platform::ActivateKeyboardLayout(QByteArray(":9999"), 0x0409));
    EXPECT_FALSE(platform::IsKeyLockOn(Qt::Key_CapsLock));
    EXPECT_FALSE(platform::IsKeyLockOn(Qt::Key_A));
}
