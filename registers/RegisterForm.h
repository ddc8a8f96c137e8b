#pragma once
// What every register window shares: the commands it makes the same way (the record commands,
// the list and settings commands, the printouts, the grid commands and the close, each under its
// usual key), its list grids and main buttons, and its stored state: the window's settings key
// under its settings name, a window without a saved state taking the database's default template,
// the form's own values first and the register's own after them, the main buttons shown or hidden
// together, and the list read again when the user comes back. A register names its settings name
// and its buttons, and reads and writes only what its own panes keep.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/DocumentsDeletion.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class EIBError;
class QAction;
class QActionGroup;
class QMenu;
class QGroupBox;
class QPushButton;
class QToolButton;
class QWidget;
class TDocOriginalsFilter;
class TIBQuery;

class TRegisterForm : public TDBExtForm {
    Q_OBJECT
public:
    TRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, std::int32_t iconIndex, bool modal,
                  TDBFormFilter* openParams, QString settingsName);
    ~TRegisterForm() override;

    // ---- Layout ----
    // The design pixels of the main buttons' row unless the register lays out its own.
    static constexpr int kMainButtonsRow = 36;
    QWidget* MainPanel = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // ---- Commands ----
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFAdvFiltering* acAdvFiltering = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    TDBFPrint* acPrint = nullptr;
    TDBFPrintPreview* acPrintPreview = nullptr;
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    QAction* acClose = nullptr;

    // ---- Hooks ----
    QString GetTemplatesName() override;
    QString GetSettingsPath(bool forSaving) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SaveSettingsAsTemplate() override;
    void ShowFormTemplates() override;
    void SetShowMainButtons(bool show) override;
    // Before an action the record and search buttons let go of their commands; after it they are
    // bound again (the record buttons while the main buttons are shown).
    void BeforeAction() override;
    void AfterAction() override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    // Back in the window, the list shows what other users changed meanwhile.
    void ReturnedTo() override;

    // Whether the focus is in widget or one of its children.
    bool isFocused(const QWidget* widget) const;

    // A double click on the main list: with Ctrl the originals (while their command is enabled),
    // else the card of the row.
    void OpenFromList(QAction* originals);

    // ---- Making (the register's constructor and its builders) ----
    // The record commands under their keys: add F6, edit F4, delete F8, the action log of the row
    // Ctrl+Shift+I, the count Shift+F3.
    void makeRecordCommands();
    // The list's commands: to the list Ctrl+L, refresh F5, clear the filters Ctrl+Alt+C, the
    // extended filter Ctrl+F5 (hidden without one), their pictures on the filter box's buttons;
    // the settings commands and the main buttons' one.
    void makeListCommands(bool extendedFilter);
    // The printout of the current record Ctrl+P and its preview Ctrl+Shift+P.
    void makePrintCommands(const QString& print, const QString& printHint, const QString& preview,
                           const QString& previewHint);
    // The grid commands: the chosen rows' count, the sort manager Ctrl+Alt+O and the column
    // manager Ctrl+Alt+M, added to the window.
    void makeGridCommands();
    // The close on Esc, on the close button.
    void makeCloseCommand();
    // A plain command of the window (a window shortcut when key is given).
    QAction* plainAction(const char* name, const QString& caption, const QKeySequence& key = {});
    // A command of one list, not of the window: its shortcut works only while the list has the
    // focus (a key the window gives another command elsewhere).
    QAction* listAction(const char* name, const QString& caption, const QKeySequence& key, QWidget* list);
    // A checkable command of the window.
    QAction* checkableAction(const char* name, const QString& caption, const QKeySequence& key = {});
    // A checkable choice of a pane or list, its bit in the Tag, in group when given; not a command
    // of the window of its own (the menus hold it).
    QAction* checkAction(const char* name, const QString& caption, int tag, bool checked = false,
                         QActionGroup* group = nullptr);
    // A focus shortcut of the quick filter, without a caption: only while the window is the
    // active one and the edit enabled, the caret at the end when caretAtEnd.
    QAction* focusAction(const char* name, const QKeySequence& key, TLazyEdit* edit, bool caretAtEnd);
    // A popup menu of the window.
    QMenu* makeMenu(const char* name);
    // The tools of a list in its menu, each after the other between separators, the last one too:
    // the row's action log, the count, the sort and the column managers.
    void addListTools(QMenu* menu);
    // The end of the main list's menu, each after a separator: the sort and column managers with
    // the extended filter, the register's pane (before the managers when paneFirst), the refresh.
    void addMainListTail(QMenu* menu, QAction* pane, bool paneFirst = false);

    // A list grid filling box: its settings path and id field named, the fields it always reads,
    // its columns read as shown, its own context menu.
    TDBExtGrid* makeListGrid(QGroupBox* box, const char* name, const char* idField, const char* queried, bool several = true);
    // A main button of the window (never the default one).
    QPushButton* makeButton(const char* name);
    // The panel of the filter box over the titled list box.
    QWidget* makeListPanel(const char* name, QGroupBox* filterBox, QGroupBox* listBox, int minimumHeight);
    // MainPanel, holding content.
    void makeMainPanel(QWidget* content);
    // MainPanel over the row of the main buttons (pushed to the right) at the bottom of the
    // window, the buttons made in their order, each under the name of its member.
    // The row of the main buttons is mainButtonsRow design pixels high, the strip that hiding
    // them gives back.
    void layOutWindowWith(std::initializer_list<std::pair<QPushButton**, const char*>> buttons,
                          int mainButtonsRow = kMainButtonsRow);
    // A titled box named boxName (given back in box) that a pane named paneName holds edge to
    // edge; the pane is returned.
    static QWidget* makeBoxPane(const char* paneName, QGroupBox*& box, const char* boxName, const QString& title);

protected:
    const QString& settingsName() const { return settingsName_; }

    // The register's query with a write transaction of its own (none without a database).
    virtual TEXIBQuery* workQuery() const = 0;
    // The work query closed and its transaction rolled back.
    void rollbackWork();
    // A database error of the work query: rolled back, then shown under callerCode.
    void failWork(const EIBError& error, std::int32_t callerCode);
    // Runs the statement setUp prepares on the work query, read then looking at its answer (which
    // may hold no row), and commits; false when a database error was rolled back and shown under
    // callerCode.
    bool readOnWork(const std::function<void(TIBQuery& query)>& setUp, const std::function<void(TIBQuery& query)>& read,
                    std::int32_t callerCode);
    // The count a local report asks for: the statement setUp prepares on the work query runs and
    // its RESULT (0 when null) is told over the window; a database error is shown under callerCode.
    void tellCount(TDBFCustomAction* action, const std::function<void(TIBQuery& query)>& setUp, std::int32_t callerCode);
    // Deletes the main list's chosen documents on the work query after the server's checks, over
    // the register's own list statement.
    void deleteChosenDocuments(rz::lookups::TDocumentsDeletion deletion);
    // After the register's card closed with result: a stored document is read again and made
    // current (refreshMode 1: its row alone, else the whole list), the main list focused; a card
    // that found its document gone (refreshMode below -1) has the whole list read again.
    void showCardResult(int result, int refreshMode, const Variant& id);
    // The originals list of the main list's current document, from the active window only and
    // refused while the originals module is missing (modulePresent asked only then): statement (its :ID the document) reads the
    // row on the work query, fill makes the list's filter of it (its DocumentId already set); a
    // document gone meanwhile opens nothing, a database error is shown under callerCode. Back from
    // the list, the row is read again when its mark of originals went stale.
    // The list shows the sign given under its ORIGINALS column.
    void openOriginals(const std::function<bool()>& modulePresent, TEXIBQuery* list, const QString& statement,
                       const std::function<void(TIBQuery& row, TDocOriginalsFilter& filter)>& fill,
                       std::int32_t callerCode, const QString& sign = QString(QChar(0x221A)));

    // While hold, grid draws nothing (its rows read again in place); the answer gives its drawing
    // back with its current row in step, as often as a path of the reading ends.
    static std::function<void()> holdListDrawing(TDBExtGrid* grid, bool hold);

    // The register's list the window refreshes and returns to.
    virtual TDBExtGrid* mainGrid() const = 0;
    // The main buttons, shown or hidden together, in their order.
    virtual QList<QPushButton*> mainButtons() const = 0;
    // The record buttons with their commands, bound while the main buttons are shown: adding,
    // editing and deleting unless the register has more.
    virtual QList<std::pair<QPushButton*, QAction*>> recordButtons() const;
    // The search buttons of the register's quick filter.
    struct TSearchButtons {
        QToolButton* Find = nullptr;
        QToolButton* ClearFilter = nullptr;
        QToolButton* AdvFiltering = nullptr;
    };
    virtual TSearchButtons searchButtons() const = 0;
    // The database's default template for a window whose own key holds no saved state (store);
    // none keeps store.
    virtual std::unique_ptr<TBaseRegistryController> defaultTemplate(TBaseRegistryController& store) = 0;
    // The default template on the work query (its transaction committed) when store holds at most
    // two values: what most registers do; database errors pass to the caller.
    std::unique_ptr<TBaseRegistryController> defaultTemplateOn(TBaseRegistryController& store);
    // The form's own values (the base form's reading unless the register wraps it).
    virtual void loadFormSettings(TBaseRegistryController* store);
    // What the register's own panes keep, after the form's own values.
    virtual void readRegisterSettings(TBaseRegistryController& store) = 0;
    virtual void writeRegisterSettings(std::uint8_t flags, TBaseRegistryController& store) = 0;
    // Which path the saving writes to when it opens the key itself (GetSettingsPath's argument).
    bool SavesAsForSaving = false;

private:
    QString settingsName_;
    int mainButtonsRow_ = kMainButtonsRow;
};
