/*
 * Builds the settings window in code and turns the user's input into calls that load and save the
 * connection settings. The path box is the shared state: typing, the list and the file dialog all
 * end in its text and current index, and saving reads both, the text as the path and the index to
 * tell a listed path from a new one. Enter and double clicks on the box arrive through the event
 * filter, which passes them to their handlers. The constructor makes the controls before it loads
 * the stored settings, since loading fills the box.
 */
#include "configurator/Settingsform.h"

#include "configurator/Cfsr.h"
#include "configurator/Connectionsettings.h"
#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString RunDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}

TSettingsForm::TSettingsForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openDialogRunner_(RunDialog)
{
    setObjectName(QStringLiteral("SettingsForm"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    // The actions belong to ActionList1, which belongs to the window, so they are deleted with it.
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    acCommit = new QAction(ButtonImage(QStringLiteral("tick")), QStringLiteral("Зберегти"), ActionList1);
    acCommit->setObjectName(QStringLiteral("acCommit"));
    acCommit->setToolTip(QStringLiteral("Зберегти поточні настроювання"));
    connect(acCommit, &QAction::triggered, this, &TSettingsForm::acCommitExecute);
    acCancel = new QAction(ButtonImage(QStringLiteral("cross")), QStringLiteral("Скасувати"), ActionList1);
    acCancel->setObjectName(QStringLiteral("acCancel"));
    acCancel->setToolTip(QStringLiteral("Скасувати зроблені зміни"));
    connect(acCancel, &QAction::triggered, this, &TSettingsForm::acCancelExecute);

    GroupBox1 = new QGroupBox(QStringLiteral(" Параметри конфігурації "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DatabaseNameLabel = new QLabel(QStringLiteral("Ім’я бази даних"), GroupBox1);
    DatabaseNameLabel->setObjectName(QStringLiteral("DatabaseNameLabel"));
    DatabaseNameEdit = new TLazyComboBox(GroupBox1);
    DatabaseNameEdit->setObjectName(QStringLiteral("DatabaseNameEdit"));
    DatabaseNameEdit->setToolTip(
        QStringLiteral("Використовуйте подвійний щиглик або комбінацію клавіш Ctrl+Enter для відкриття файлу"));
    // Wide enough for a path of a few folders deep.
    DatabaseNameEdit->setMinimumWidth(ScaleByScreenPPI(560, 96));
    DatabaseNameLabel->setBuddy(DatabaseNameEdit);
    // A path is chosen only from the list: no completion of typed text, and a typed text that
    // equals an item stays typed when editing ends.
    DatabaseNameEdit->setCompleter(nullptr);
    disconnect(DatabaseNameEdit->lineEdit(), &QLineEdit::editingFinished, DatabaseNameEdit, nullptr);
    // textEdited comes only from the user's own editing, so the setEditText below does not call
    // this again. Editing a chosen item makes it a typed path: dropping the index to -1 empties
    // the line, so the text and the cursor are put back. Otherwise a changed path would still
    // count as the old item when saved, and be swapped instead of put first.
    connect(DatabaseNameEdit->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (DatabaseNameEdit->currentIndex() < 0)
            return;
        const int cursor = DatabaseNameEdit->lineEdit()->cursorPosition();
        DatabaseNameEdit->setCurrentIndex(-1);
        DatabaseNameEdit->setEditText(text);
        DatabaseNameEdit->lineEdit()->setCursorPosition(cursor);
    });
    // The line edit of a QComboBox hands its focus to the box, so key presses are seen at the box,
    // while mouse events go to the line edit itself; hence the two filters.
    DatabaseNameEdit->installEventFilter(this);
    DatabaseNameEdit->lineEdit()->installEventFilter(this);

    BrowseButton = new QToolButton(GroupBox1);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setText(QStringLiteral("…"));
    BrowseButton->setToolTip(QStringLiteral("Обрати файл бази даних"));
    // Out of the keys' way: Enter in the box still goes on to "Зберегти", Ctrl+Enter browses.
    BrowseButton->setFocusPolicy(Qt::NoFocus);
    connect(BrowseButton, &QToolButton::clicked, this, &TSettingsForm::RunDatabaseOpenDialog);

    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    BindActionButton(OkButton, acCommit);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    BindActionButton(CancelButton, acCancel);

    DatabaseOpenDialog = new QFileDialog(this, QStringLiteral("Відкрити файл бази даних"));
    DatabaseOpenDialog->setObjectName(QStringLiteral("DatabaseOpenDialog"));
    DatabaseOpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    DatabaseOpenDialog->setFileMode(QFileDialog::AnyFile);    // the file need not exist
    // "*" for every file: "*.*" would pass over names without an extension.
    DatabaseOpenDialog->setNameFilters(
        {QStringLiteral("Файли баз даних (*.fdb)"), QStringLiteral("Всі файли (*)")});

    auto* boxLayout = new QVBoxLayout(GroupBox1);
    boxLayout->addWidget(DatabaseNameLabel);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(DatabaseNameEdit, 1);
    pathRow->addWidget(BrowseButton);
    boxLayout->addLayout(pathRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ChainTabOrder({DatabaseNameEdit, OkButton, CancelButton});

    helpContext_ = 1;
    BindHelpKey(this, [this] { return helpContext_; });

    setWindowTitle(Cfsr::_strSystemName + DesignCaption());
    DatabaseOpenDialog->setDirectory(GetCommonDataFolder() + QStringLiteral("/Database"));
    // Needs the finished box. An exception thrown here leaves the constructor, and the QWidget
    // base then deletes the child controls.
    LoadConnectionSettings(this);

    adjustSize();
    // The top left corner is the screen's middle less the window's own middle, so adjustSize must
    // come first: a free area of 1920 x 1040 at the origin and a window of 600 x 200 give (959,
    // 519) - (299, 99) = (660, 420). The window frame is not counted.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TSettingsForm::~TSettingsForm() = default;

QString TSettingsForm::DesignCaption()
{
    return QStringLiteral(" - конфігурація програми");
}

int TSettingsForm::DatabaseNameIndex() const
{
    return DatabaseNameEdit->currentIndex();
}

void TSettingsForm::acCommitExecute()
{
    // Trimming serves only this test, which refuses a path of blanks; the text is saved untrimmed.
    if (DatabaseNameEdit->currentText().trimmed().isEmpty()) {
        ShowMessageBox(this, Cfsr::_strNoDatabaseName, MB_OK | MB_ICONERROR, DatabaseNameEdit);
        return;
    }
    // After a failure, already shown by SaveConnectionSettings, the window stays open with the
    // user's input.
    if (SaveConnectionSettings(this))
        close();
}

void TSettingsForm::acCancelExecute()
{
    close();
}

void TSettingsForm::DatabaseNameEditDblClick()
{
    RunDatabaseOpenDialog();
}

void TSettingsForm::DatabaseNameEditKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (!IsEnter(key))
        return;
    if (shift & Qt::ControlModifier)
        RunDatabaseOpenDialog();
    // Looked at after the dialog has ended, so a path just picked there is the one saved.
    if (!DatabaseNameEdit->currentText().trimmed().isEmpty())
        OkButton->click();
}

bool TSettingsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DatabaseNameEdit && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = keyEvent->key();
        DatabaseNameEditKeyDown(key, keyEvent->modifiers());
        // True would swallow the press. DatabaseNameEditKeyDown leaves key unchanged, so Enter and
        // ordinary keys go on to the box.
        return key == 0;
    }
    if (watched == DatabaseNameEdit->lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        DatabaseNameEditDblClick();
        // Swallowed, so the line edit does not also select the word under the mouse.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSettingsForm::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself. The key gets here
    // from a focused control only when that control has left it unhandled.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        acCancel->trigger();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSettingsForm::RunDatabaseOpenDialog()
{
    // Calling an empty runner would throw, so it counts as a cancelled dialog; an empty path
    // leaves the box as it was.
    const QString path = openDialogRunner_ ? openDialogRunner_(*DatabaseOpenDialog) : QString();
    if (!path.isEmpty())
        SetDatabaseNameText(path);
}

void TSettingsForm::SetDatabaseNameText(const QString& text)
{
    // Like a text given to the platform's box: the equal item, letters compared without regard
    // to case, becomes the selected one, while the box shows the text as given.
    DatabaseNameEdit->setCurrentIndex(DatabaseNameEdit->findText(text, Qt::MatchFixedString));
    // Choosing the index has put the item's own spelling into the line, or nothing for -1. With
    // "/Data/A.fdb" listed and "/data/a.fdb" picked, the item is chosen, but "/data/a.fdb" is
    // shown and saved as the path.
    DatabaseNameEdit->setEditText(text);
}
