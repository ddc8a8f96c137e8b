// Translation of classic edit masks into Qt input masks, and the masked text the checks read.
#include "platform/MaskEdit.h"

#include <gtest/gtest.h>

#include <QTest>

using rz::TranslateEditMask;

struct MaskCase {
    const char* classic;
    const char* qt;
    // False when the classic mask's second field is 0; true when it is 1 or the field is absent.
    bool saveLiterals;
};

class MaskTranslation : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTranslation, GivesTheQtMask)
{
    const MaskCase c = GetParam();
    // The separators are passed in rather than taken from the machine's locale: "/" in a mask
    // comes out as "." and ":" stays as it is.
    const rz::TranslatedEditMask m = TranslateEditMask(QString::fromUtf8(c.classic), QLatin1Char('.'), QLatin1Char(':'));
    EXPECT_EQ(m.inputMask, QString::fromUtf8(c.qt)) << c.classic;
    EXPECT_EQ(m.saveLiterals, c.saveLiterals) << c.classic;
}

// The two notations use the digits the other way round: classic 9 (optional) becomes Qt's 0, and
// classic 0 (required) becomes 9. So "000-00;1;_" gives "999-99;_". Without a third field the
// blank is "_".
INSTANTIATE_TEST_SUITE_P(Masks, MaskTranslation,
    ::testing::Values(
        // Optional digits, regional separators, no leading-blank switch, literals not saved.
        MaskCase{"!99/99/9999;0; ", "00.00.0000; ", false},
        MaskCase{"!99:99:99;0; ", "00:00:00; ", false},
        MaskCase{"!99/99/9999 !99:99:99;0; ", "00.00.0000 00:00:00; ", false},
        // Required digits and letters, case switches, escapes, Qt's own mask letters as literals.
        MaskCase{"000-00;1;_", "999-99;_", true},
        MaskCase{">LL<ll<>Aa", ">AA<aa!Nn;_", true},
        MaskCase{"\\0Cc#", "\\0Xx#;_", true},
        MaskCase{"(D)_9", "(\\D) 0;_", true},
        MaskCase{"", "", true}));

TEST(MaskEdit, MaskedTextDropsLiteralsAndBlanks)
{
    TMaskEdit edit;
    edit.SetEditMask(QStringLiteral("!99/99/9999;0; "));
    // The blank here is a space, and the mask read back lacks the "; " suffix that the translation
    // gives.
    EXPECT_EQ(edit.inputMask(), QStringLiteral("00.00.0000"));
    EXPECT_TRUE(edit.MaskedText().isEmpty()) << "only the template: nothing typed";
    EXPECT_EQ(edit.EditText(), QStringLiteral("  .  .    "));

    edit.setText(QStringLiteral("01.02.2019"));
    EXPECT_EQ(edit.MaskedText(), QStringLiteral("01022019"));
    EXPECT_EQ(edit.text(), QStringLiteral("01.02.2019"));

    // Typed keys go in at the cursor, so it is put at the start first. The four digits step over
    // the separator and fill "01.02.", leaving the year blank.
    edit.clear();
    edit.setFocus();
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("0102"));
    EXPECT_EQ(edit.MaskedText(), QStringLiteral("0102"));
    EXPECT_EQ(edit.EditText(), QStringLiteral("01.02.    "));
}

TEST(MaskEdit, NoMaskKeepsTheTextAsItIs)
{
    // No mask is set, so the blanks and the dot are the user's own text and must survive.
    TMaskEdit edit;
    edit.setText(QStringLiteral(" a.b "));
    EXPECT_FALSE(edit.IsMasked());
    EXPECT_EQ(edit.MaskedText(), QStringLiteral(" a.b "));
}
