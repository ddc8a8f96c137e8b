#pragma once
// The configurator's one window: the path of the database file that the client opens, typed
// or picked in a file dialog or chosen from the databases saved before, saved to the
// machine-wide key on "Зберегти". Closing the window ends the program.
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TLazyComboBox;

class TSettingsForm : public QWidget {
    Q_OBJECT
public:
    // The dialog is configured and only waits to be run: the chosen file's full path, or an
    // empty text when the user cancels.
    using TOpenDialogRunner = std::function<QString(QFileDialog& dialog)>;

    // Builds the window and loads the stored settings; a registry failure while loading
    // (a value of the wrong type) raises and no window is left.
    explicit TSettingsForm(QWidget* owner = nullptr);
    ~TSettingsForm() override;

    // The caption the window is designed with; the system name goes in front of it.
    static QString DesignCaption();

    int HelpContext() const { return helpContext_; }

    // The index of the list item that the user chose for the box's text; -1 when the text was
    // typed or taken from the file dialog and equals no item.
    int DatabaseNameIndex() const;

    // Runs DatabaseOpenDialog (tests answer it without showing it).
    void SetOpenDialogRunner(TOpenDialogRunner runner) { openDialogRunner_ = std::move(runner); }

    QGroupBox* GroupBox1 = nullptr;
    QLabel* DatabaseNameLabel = nullptr;
    TLazyComboBox* DatabaseNameEdit = nullptr;
    QToolButton* BrowseButton = nullptr; // opens the file dialog, as a double click does
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QObject* ActionList1 = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QFileDialog* DatabaseOpenDialog = nullptr;

    void acCommitExecute();
    void acCancelExecute();
    void DatabaseNameEditDblClick();
    // Enter saves when the box holds a path, after the file dialog when Ctrl is held; the key
    // stays as it is, so the box moves the focus on afterwards.
    void DatabaseNameEditKeyDown(int& key, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape closes the window as its Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunDatabaseOpenDialog();
    void SetDatabaseNameText(const QString& text);

    int helpContext_ = 0;
    TOpenDialogRunner openDialogRunner_;
};
