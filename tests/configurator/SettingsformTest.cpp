// The configurator's window: its captions, hints and file types, the file dialog on a double
// click and on Ctrl+Enter, Enter and "Зберегти" with an empty name, and the list of recent
// databases as the user's choices leave it.
#include "configurator/Settingsform.h"

#include "configurator/Cfsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Helpservice.h"
#include "support/ModalAnswerer.h"
#include "MachineKeys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

using namespace configuratortest;

namespace {

// Keys go where the application sends them: to the focused widget.
QWidget* Focused()
{
    return QApplication::focusWidget();
}

class SettingsWindow : public ::testing::Test {
protected:
    SettingsWindow() { QApplication::setQuitOnLastWindowClosed(false); }

    // Builds and shows the window with a file dialog that answers `answer` ("" cancels) and
    // counts its runs.
    void Open(const QString& answer = {})
    {
        form = std::make_unique<TSettingsForm>();
        dialogRuns = 0;
        form->SetOpenDialogRunner([this, answer](QFileDialog& dialog) {
            ++dialogRuns;
            dialogTitle = dialog.windowTitle();
            return answer;
        });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->DatabaseNameEdit->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(form->DatabaseNameEdit->hasFocus());
    }

    void Type(const QString& text)
    {
        form->DatabaseNameEdit->lineEdit()->selectAll();
        QTest::keyClick(Focused(), Qt::Key_Delete);
        QTest::keyClicks(Focused(), text);
    }

    testsupport::TempRegistry hives;
    std::unique_ptr<TSettingsForm> form;
    int dialogRuns = 0;
    QString dialogTitle;
};

TEST_F(SettingsWindow, CaptionsHintsAndFileTypes)
{
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ІАС Korvanta - конфігурація програми"));
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral(" Параметри конфігурації "));
    EXPECT_EQ(form->DatabaseNameLabel->text(), QStringLiteral("Ім’я бази даних"));
    EXPECT_EQ(form->DatabaseNameEdit->toolTip(),
              QStringLiteral("Використовуйте подвійний щиглик або комбінацію клавіш Ctrl+Enter для відкриття файлу"));
    EXPECT_TRUE(form->DatabaseNameEdit->isEditable());
    EXPECT_EQ(form->OkButton->text(), QStringLiteral("Зберегти"));
    EXPECT_EQ(form->OkButton->toolTip(), QStringLiteral("Зберегти поточні настроювання"));
    EXPECT_FALSE(form->OkButton->icon().isNull());
    EXPECT_EQ(form->CancelButton->text(), QStringLiteral("Скасувати"));
    EXPECT_EQ(form->CancelButton->toolTip(), QStringLiteral("Скасувати зроблені зміни"));
    EXPECT_EQ(form->acCommit->text(), form->OkButton->text());
    EXPECT_EQ(form->acCancel->text(), form->CancelButton->text());
    EXPECT_EQ(form->DatabaseOpenDialog->windowTitle(), QStringLiteral("Відкрити файл бази даних"));
    EXPECT_EQ(form->DatabaseOpenDialog->nameFilters(),
              QStringList({QStringLiteral("Файли баз даних (*.fdb)"), QStringLiteral("Всі файли (*)")}));
    EXPECT_EQ(form->DatabaseOpenDialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(form->DatabaseOpenDialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(form->HelpContext(), 1);
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "not resizable";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The buttons stand at the bottom right, "Зберегти" first.
    EXPECT_LT(form->OkButton->x(), form->CancelButton->x());
    EXPECT_GT(form->OkButton->y(), form->GroupBox1->geometry().bottom());
}

TEST_F(SettingsWindow, DoubleClickAndCtrlEnterOpenTheFileDialog)
{
    StoreList({"/db/first.fdb", "/db/Second.fdb"});
    StoreDatabaseName("/db/first.fdb");

    // A cancelled dialog changes nothing.
    Open();
    QTest::mouseDClick(form->DatabaseNameEdit->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(dialogTitle, QStringLiteral("Відкрити файл бази даних"));
    EXPECT_EQ(form->DatabaseNameEdit->currentText(), "/db/first.fdb");
    EXPECT_EQ(form->DatabaseNameIndex(), 0);

    // A chosen file equal to an item (without regard to case) selects it, shown as chosen.
    Open(QStringLiteral("/DB/second.fdb"));
    QTest::mouseDClick(form->DatabaseNameEdit->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(form->DatabaseNameEdit->currentText(), "/DB/second.fdb");
    EXPECT_EQ(form->DatabaseNameIndex(), 1);
    EXPECT_TRUE(form->isVisible()) << "a double click does not save";

    // Ctrl+Enter: the dialog, then the save, which ends the window.
    Open(QStringLiteral("/picked/new.fdb"));
    QTest::keyClick(Focused(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_FALSE(form->isVisible());
    Saved saved = ReadSaved();
    EXPECT_EQ(saved.databaseName, "/picked/new.fdb");
    EXPECT_EQ(saved.items, QStringList({"/picked/new.fdb", "/db/first.fdb", "/db/Second.fdb"}));

    // Ctrl+Enter with the dialog cancelled saves the path the box holds, as a plain Enter.
    Open();
    EXPECT_EQ(form->DatabaseNameEdit->currentText(), "/picked/new.fdb");
    QTest::keyClick(Focused(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_FALSE(form->isVisible());
    saved = ReadSaved();
    EXPECT_EQ(saved.databaseName, "/picked/new.fdb");
    EXPECT_EQ(saved.items, QStringList({"/picked/new.fdb", "/db/first.fdb", "/db/Second.fdb"}))
        << "the chosen first item stays first";
}

// A path some folders deep is shown whole, and the button beside the box opens the file dialog.
TEST_F(SettingsWindow, TheBoxHoldsARealPathAndTheButtonBrowses)
{
    const QString deep = QStringLiteral("/home/operator/Документи/Бази даних/Приймальня громадян/rz-2026.fdb");
    Open(deep);
    QLineEdit* line = form->DatabaseNameEdit->lineEdit();
    EXPECT_LT(line->fontMetrics().horizontalAdvance(deep), line->width());
    ASSERT_NE(form->BrowseButton, nullptr);
    EXPECT_EQ(form->BrowseButton->toolTip(), QStringLiteral("Обрати файл бази даних"));
    EXPECT_LT(form->DatabaseNameEdit->geometry().right(), form->BrowseButton->geometry().left());
    QTest::mouseClick(form->BrowseButton, Qt::LeftButton);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(form->DatabaseNameEdit->currentText(), deep);
    EXPECT_TRUE(form->isVisible()) << "choosing does not save";
}

TEST_F(SettingsWindow, AnEmptyNameIsRefusedByTheButtonAndPassedOverByEnter)
{
    for (const QString& text : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(text.size());
        Open();
        Type(text);
        ModalAnswerer answerer;
        QTest::keyClick(Focused(), Qt::Key_Return);
        EXPECT_TRUE(answerer.Texts().isEmpty()) << "Enter shows no message";
        EXPECT_TRUE(form->OkButton->hasFocus()) << "Enter moves the focus on";

        QTest::mouseClick(form->OkButton, Qt::LeftButton);
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Не вказано ім’я бази даних")});
        EXPECT_EQ(answerer.Captions(), QStringList{form->windowTitle()});
        EXPECT_EQ(form->focusWidget(), form->DatabaseNameEdit) << "the focus is back in the box";
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(ReadSaved().databaseName.has_value()) << "nothing saved";
    }
}

TEST_F(SettingsWindow, TheListKeepsTheUsersChoicesAsTheyWereMade)
{
    StoreList({"/A", "/B", "/C", "/D"});

    // Chosen from the list with the keyboard: C trades places with A.
    Open();
    EXPECT_EQ(form->DatabaseNameIndex(), -1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Focused(), Qt::Key_Down);
    ASSERT_EQ(form->DatabaseNameEdit->currentText(), "/C");
    ASSERT_EQ(form->DatabaseNameIndex(), 2);
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ReadSaved().items, QStringList({"/C", "/B", "/A", "/D"}));

    // A chosen item edited by typing is a typed path: it goes first.
    Open();
    QTest::keyClick(Focused(), Qt::Key_Down);
    ASSERT_EQ(form->DatabaseNameEdit->currentText(), "/B");
    QTest::keyClick(Focused(), Qt::Key_End);
    QTest::keyClicks(Focused(), "2");
    EXPECT_EQ(form->DatabaseNameIndex(), -1);
    EXPECT_EQ(form->DatabaseNameEdit->currentText(), "/B2");
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(ReadSaved().items, QStringList({"/B2", "/C", "/B", "/A", "/D"}));

    // Typed equal to an item, saved with the mouse: inserted again, and only five are kept.
    Open();
    Type(QStringLiteral("/A"));
    QTest::mouseClick(form->OkButton, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    const Saved saved = ReadSaved();
    EXPECT_EQ(saved.databaseName, "/A");
    EXPECT_EQ(saved.items, QStringList({"/A", "/B2", "/C", "/B", "/A"}));
    EXPECT_EQ(saved.itemsCount, 5);
}

TEST_F(SettingsWindow, F1WithoutTheHelpFileSaysSo)
{
    const QVariant savedName = qApp->property("HelpFile");
    qApp->setProperty("HelpFile", QStringLiteral("no-such-help.chm"));
    Open();
    ModalAnswerer answerer;
    QTest::keyClick(Focused(), Qt::Key_F1);
    qApp->setProperty("HelpFile", savedName);
    EXPECT_EQ(answerer.Texts(), QStringList{_strHelpFileAbsent.toString().arg(QStringLiteral("no-such-help.chm"))});
}

TEST_F(SettingsWindow, CancelAndEscapeCloseWithoutSaving)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Open();
        Type(QStringLiteral("/never.fdb"));
        if (escape)
            QTest::keyClick(Focused(), Qt::Key_Escape);
        else
            QTest::mouseClick(form->CancelButton, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(ReadSaved().databaseName.has_value());
    }
    // Escape with the list open closes only the list.
    Open();
    form->DatabaseNameEdit->addItem(QStringLiteral("/srv/one.fdb"));
    form->DatabaseNameEdit->showPopup();
    QWidget* popup = form->DatabaseNameEdit->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the window is saved as a
// picture, as the program shows it (focused box marked), once as it opens and once with its
// drop-down list open.
TEST_F(SettingsWindow, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QColor oldColor = GetActiveEditorColor();
    const bool oldMark = GetMarkActiveEditor();
    SetActiveEditorColor(QPalette().color(QPalette::ToolTipBase));
    SetMarkActiveEditor(true);
    StoreList({"/srv/korvanta/Database/roradozuro.fdb", "/home/shared/Архів/roradozuro-2025.fdb",
               "/media/backup/roradozuro.fdb"});
    StoreDatabaseName("/srv/korvanta/Database/roradozuro.fdb");
    Open();
    const QDir pictures(QString::fromLocal8Bit(folder));
    const auto shoot = [&](const QRect& area, const QString& name) {
        const QRect around = area.adjusted(-8, -8, 8, 8);
        const QPixmap shot = form->screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
        EXPECT_TRUE(shot.save(pictures.filePath(name)));
    };
    QTest::qWait(200);
    shoot(form->frameGeometry(), QStringLiteral("SettingsForm.png"));
    form->DatabaseNameEdit->showPopup();
    QWidget* popup = form->DatabaseNameEdit->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(300);
    shoot(form->frameGeometry().united(popup->frameGeometry()), QStringLiteral("SettingsFormDropDown.png"));
    form->DatabaseNameEdit->hidePopup();
    SetActiveEditorColor(oldColor);
    SetMarkActiveEditor(oldMark);
}

}
