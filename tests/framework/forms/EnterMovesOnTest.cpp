// Enter, plain or the keypad's, in a value field of a window moves on to the next entry and
// presses no default button; Enter in a memo and on a button keeps its meaning.
#include "framework/forms/DBExtForm.h"

#include <QComboBox>
#include <QDateEdit>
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
        Memo = new QPlainTextEdit(this);
        Ok = new QPushButton(QStringLiteral("OK"), this);
        Ok->setDefault(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit, Spin, Date, Plain, Editable, Memo, Ok})
            layout->addWidget(w);
        connect(Ok, &QPushButton::clicked, this, [this] { ++Pressed; });
    }
    QLineEdit* Edit;
    QSpinBox* Spin;
    QDateEdit* Date;
    QComboBox* Plain;
    QComboBox* Editable;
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
        {"editable combo box", window.Editable, Qt::Key_Return, Qt::NoModifier, window.Memo, 0},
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

} // namespace
