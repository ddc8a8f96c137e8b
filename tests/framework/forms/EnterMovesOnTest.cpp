// Enter, plain or the keypad's, in a value field of a window moves on to the next entry and
// presses no default button; Enter in a memo and on a button keeps its meaning.
#include "framework/forms/DBExtForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct EntriesWindow : TDBExtForm {
    EntriesWindow() : TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        Edit = new QLineEdit(this);
        Spin = new QSpinBox(this);
        Date = new QDateEdit(this);
        Plain = new QComboBox(this);
        Plain->addItems({QStringLiteral("а"), QStringLiteral("б")});
        Editable = new QComboBox(this);
        Editable->setEditable(true);
        Font = new QFontComboBox(this);
        Memo = new QPlainTextEdit(this);
        Ok = new QPushButton(QStringLiteral("OK"), this);
        Ok->setDefault(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit, Spin, Date, Plain, Editable, Font, Memo, Ok})
            layout->addWidget(w);
        connect(Ok, &QPushButton::clicked, this, [this] { ++Pressed; });
    }
    QLineEdit* Edit;
    QSpinBox* Spin;
    QDateEdit* Date;
    QComboBox* Plain;
    QComboBox* Editable;
    QFontComboBox* Font;
    QPlainTextEdit* Memo;
    QPushButton* Ok;
    int Pressed = 0;
};

TEST(EnterMovesOn, EnterInAValueFieldMovesOnAndPressesNoButton)
{
    EntriesWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* what;
        QWidget* field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* next; // null: the focus stays
        int pressed;
    } cases[] = {
        {"line edit", window.Edit, Qt::Key_Return, Qt::NoModifier, window.Spin, 0},
        {"spin box, keypad Enter", window.Spin, Qt::Key_Enter, Qt::KeypadModifier, window.Date, 0},
        {"date edit", window.Date, Qt::Key_Return, Qt::NoModifier, window.Plain, 0},
        {"plain combo box", window.Plain, Qt::Key_Return, Qt::NoModifier, window.Editable, 0},
        {"editable combo box", window.Editable, Qt::Key_Return, Qt::NoModifier, window.Font, 0},
        {"font combo box", window.Font, Qt::Key_Return, Qt::NoModifier, window.Memo, 0},
        {"memo: a new line", window.Memo, Qt::Key_Return, Qt::NoModifier, nullptr, 0},
        {"default button", window.Ok, Qt::Key_Return, Qt::NoModifier, nullptr, 1},
    };
    for (const auto& c : cases) {
        window.Pressed = 0;
        c.field->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        if (c.next)
            EXPECT_TRUE(now == c.next || c.next->isAncestorOf(now)) << c.what;
        else
            EXPECT_TRUE(now == c.field || c.field->isAncestorOf(now)) << c.what;
        EXPECT_EQ(window.Pressed, c.pressed) << c.what;
    }
    EXPECT_EQ(window.Memo->blockCount(), 2) << "Enter in the memo starts a new line";
}

// Enter in an editable combo box that completes what is typed from its items takes the
// completion and moves on, whether the completion is shown or the whole text was selected as
// the field was entered by Tab.
TEST(EnterMovesOn, EnterTakesTheComboBoxCompletionAndMovesOn)
{
    EntriesWindow window;
    window.Editable->addItems({QStringLiteral("Kyiv"), QStringLiteral("Lviv")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Editable->setFocus();
    window.Editable->setEditText(QString());
    QTest::keyClicks(window.Editable, QStringLiteral("Lv"));
    ASSERT_EQ(window.Editable->lineEdit()->selectedText(), QStringLiteral("iv"));
    QTest::keyClick(window.Editable, Qt::Key_Return);
    EXPECT_EQ(window.Editable->currentText(), QStringLiteral("Lviv"));
    EXPECT_TRUE(window.Font->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == window.Font);
    // Back by Tab order: the whole text stands selected.
    window.Plain->setFocus();
    QTest::keyClick(window.Plain, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.Editable);
    ASSERT_TRUE(window.Editable->lineEdit()->hasSelectedText());
    QTest::keyClick(window.Editable, Qt::Key_Return);
    EXPECT_EQ(window.Editable->currentText(), QStringLiteral("Lviv"));
    EXPECT_TRUE(window.Font->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == window.Font);
    EXPECT_EQ(window.Pressed, 0);
}

} // namespace
