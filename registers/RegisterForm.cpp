/*
 * Gives the register windows their commands, panels and buttons, short reads on a work query, and
 * the loading and saving of their state. A derived window calls the builders in order: commands
 * before the menus that list them, the main panel and the buttons before the layout or command
 * that uses them. It supplies its grid, work query and buttons through virtual methods, which the
 * shared methods ask for at each use. Statements on the work query go through readOnWork, which
 * ends its transaction by commit or, on a database error, by rollback. BeforeAction and
 * AfterAction take the buttons off their commands and bind them again.
 */
#include "registers/RegisterForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DetailPanels.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "registers/DocumentRegisterFrame.h"
#include "settings/FormTemplateSaver.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Mainimages.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

TRegisterForm::TRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, std::int32_t iconIndex,
                             bool modal, TDBFormFilter* openParams, QString settingsName)
    : TDBExtForm(owner, database != nullptr, database, transaction, iconIndex, modal, openParams),
      settingsName_(std::move(settingsName))
{
}

TRegisterForm::~TRegisterForm() = default;

// ---- Building ---------------------------------------------------------------------------------

void TRegisterForm::makeRecordCommands()
{
    acAddRecord = new TDBFAddRecord(this);
    acEditRecord = new TDBFEditRecord(this);
    acDeleteRecord = new TDBFDeleteRecord(this);
    acRecordActionsList = new TDBFRecordActionsList(this);
    acRecordsCount = new TDBFRecordsCount(this);
}

void TRegisterForm::makeListCommands(bool extendedFilter)
{
    acActivateDataGrid = new TDBFActivateDataGrid(this);
    acRefreshRecords = new TDBFRefreshRecords(this);
    acClearFilters = new TDBFClearFilters(this);
    // Made even when the register has no extended filter, and then only hidden, because
    // addMainListTail and AfterAction use the pointer without a test.
    acAdvFiltering = new TDBFAdvFiltering(this);
    if (!extendedFilter)
        acAdvFiltering->setVisible(false);
    // The filter box's buttons show only the pictures of their commands.
    SetSearchCommandPictures(acRefreshRecords, acClearFilters, acAdvFiltering);
    acSaveSettings = new TDBFSaveSettings(this);
    acResetSettings = new TDBFResetSettings(this);
    acMainButtonsState = new TDBFMainButtonsState(this);
}

void TRegisterForm::makePrintCommands(const QString& print, const QString& printHint, const QString& preview,
                                      const QString& previewHint)
{
    // An empty print, printHint or previewHint leaves the action's own text in place. The preview
    // caption is set as given, so an empty one would blank it.
    acPrint = new TDBFPrint(this);
    if (!print.isEmpty())
        acPrint->setText(print);
    if (!printHint.isEmpty())
        acPrint->setToolTip(printHint);
    acPrintPreview = new TDBFPrintPreview(this);
    acPrintPreview->setText(preview);
    if (!previewHint.isEmpty())
        acPrintPreview->setToolTip(previewHint);
}

void TRegisterForm::makeGridCommands()
{
    // Fills the three grid command pointers, so it has to run before addListTools or
    // addMainListTail puts them in a menu.
    rz::pickers::NewGridActions(this, nullptr, acSelRowsCount, acSortManager, acColManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
}

void TRegisterForm::makeCloseCommand()
{
    acClose = plainAction("acClose", QStringLiteral("Зачинити"), QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    // CloseButton must exist by now, so this is called after the window's buttons are made.
    BindActionButton(CloseButton, acClose);
}

QAction* TRegisterForm::plainAction(const char* name, const QString& caption, const QKeySequence& key)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // Qt fires an action's shortcut only when the action belongs to a widget; being a child object
    // of the window is not enough.
    addAction(a);
    return a;
}

bool TRegisterForm::isFocused(const QWidget* widget) const
{
    // There is no focus widget while the application has no keyboard focus, and that counts as not
    // focused. isAncestorOf does not count the widget itself, hence the separate comparison.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

std::function<void()> TRegisterForm::holdListDrawing(TDBExtGrid* grid, bool hold)
{
    // Drawing stops at once, not when the returned function runs, so each path of the caller has
    // to call that function or the grid stays frozen. The function keeps a bare pointer to the
    // grid, which must outlive it.
    if (hold)
        grid->setUpdatesEnabled(false);
    return [grid, hold] {
        if (hold) {
            // Brought in step while drawing is still off, so the first repaint already shows the
            // right current row.
            grid->SyncCurrentRecord();
            grid->setUpdatesEnabled(true);
        }
    };
}

QAction* TRegisterForm::listAction(const char* name, const QString& caption, const QKeySequence& key, QWidget* list)
{
    QAction* a = plainAction(name, caption);
    // plainAction has just added the command to the window. Left there, it would answer its key
    // with the focus in any child of the window, since the shortcut context set below covers the
    // children of each widget that holds the action.
    removeAction(a);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    list->addAction(a);
    return a;
}

QAction* TRegisterForm::checkableAction(const char* name, const QString& caption, const QKeySequence& key)
{
    QAction* a = plainAction(name, caption, key);
    a->setCheckable(true);
    return a;
}

QAction* TRegisterForm::checkAction(const char* name, const QString& caption, int tag, bool checked, QActionGroup* group)
{
    // The window owns the action but does not get it through addAction, so it appears only in the
    // menus it is put into.
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(checked);
    SetComponentTag(a, tag);
    if (group)
        group->addAction(a);
    return a;
}

QAction* TRegisterForm::focusAction(const char* name, const QKeySequence& key, TLazyEdit* edit, bool caretAtEnd)
{
    QAction* a = plainAction(name, QString(), key);
    // The window and the edit are looked at when the key is pressed, so an edit that is disabled
    // for a while ignores its key and answers again once enabled.
    connect(a, &QAction::triggered, this, [this, edit, caretAtEnd] {
        if (!isActiveWindow() || !edit->isEnabled())
            return;
        edit->setFocus();
        // The false argument moves the caret without selecting, so typing appends to the text
        // instead of replacing it.
        if (caretAtEnd)
            edit->end(false);
    });
    return a;
}

QMenu* TRegisterForm::makeMenu(const char* name)
{
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

void TRegisterForm::addListTools(QMenu* menu)
{
    // The record and grid commands must have been made before the menu is built, since the
    // pointers are null until then.
    menu->addAction(acRecordActionsList);
    menu->addSeparator();
    menu->addAction(acRecordsCount);
    menu->addSeparator();
    menu->addActions({acSortManager, acColManager});
    menu->addSeparator();
}

void TRegisterForm::addMainListTail(QMenu* menu, QAction* pane, bool paneFirst)
{
    const QList<QAction*> managers{acSortManager, acColManager, acAdvFiltering};
    if (paneFirst)
        AddActionGroups(menu, {{pane}, managers, {acRefreshRecords}});
    else
        AddActionGroups(menu, {managers, {pane}, {acRefreshRecords}});
}

TDBExtGrid* TRegisterForm::makeListGrid(QGroupBox* box, const char* name, const char* idField, const char* queried,
                                        bool several)
{
    return rz::grid::MakeRegisterGrid(box, name, idField, queried, several);
}

QPushButton* TRegisterForm::makeButton(const char* name)
{
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    // In a Qt dialog a push button is auto-default unless told otherwise, and Enter pressed in an
    // edit could then click it.
    b->setAutoDefault(false);
    return b;
}

QWidget* TRegisterForm::makeListPanel(const char* name, QGroupBox* filterBox, QGroupBox* listBox, int minimumHeight)
{
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    panel->setMinimumHeight(ScaleValue(minimumHeight));
    auto* top = new QVBoxLayout(panel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(filterBox);
    // Only the list has a stretch, so extra height goes to it and the filter box keeps its own.
    top->addWidget(listBox, 1);
    return panel;
}

void TRegisterForm::makeMainPanel(QWidget* content)
{
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    (new QVBoxLayout(MainPanel))->addWidget(content);
    MainPanel->layout()->setContentsMargins(0, 0, 0, 0);
}

void TRegisterForm::layOutWindowWith(std::initializer_list<std::pair<QPushButton**, const char*>> buttons,
                                     int mainButtonsRow)
{
    // Kept for SetShowMainButtons, which needs the same height when it hides or shows the row
    // later.
    mainButtonsRow_ = mainButtonsRow;
    auto* row = new QHBoxLayout;
    row->addStretch();
    // Each button is stored through the caller's pointer, so members such as AddButton are null
    // until this loop has run. MainPanel must already exist too, as it is placed right after.
    for (const auto& [button, name] : buttons)
        row->addWidget(*button = makeButton(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MainPanel, 1);
    layout->addLayout(row);
    FitMainButtonsRow(row, layout, ScaleValue(mainButtonsRow));
}

QWidget* TRegisterForm::makeBoxPane(const char* paneName, QGroupBox*& box, const char* boxName, const QString& title)
{
    box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(boxName));
    return rz::forms::MakePane(paneName, box);
}

// ---- The work query ---------------------------------------------------------------------------

void TRegisterForm::rollbackWork()
{
    TEXIBQuery* work = workQuery();
    if (!work)
        return;
    // The query is closed before its transaction ends. With the transaction already inactive the
    // rollback is skipped, so calling this twice does no harm.
    work->Query()->Close();
    if (work->Transaction()->Active())
        work->Transaction()->Rollback();
}

void TRegisterForm::failWork(const EIBError& error, std::int32_t callerCode)
{
    // Rolled back before the error is shown, so the transaction does not stay open while the user
    // reads the message.
    rollbackWork();
    ProcessDatabaseError(LocalDataModule, error, callerCode, this, {}, true);
}

bool TRegisterForm::readOnWork(const std::function<void(TIBQuery& query)>& setUp,
                               const std::function<void(TIBQuery& query)>& read, std::int32_t callerCode)
{
    // A work query is required here: a caller that may run without a database tests workQuery()
    // first, as openOriginals does.
    TEXIBQuery* work = workQuery();
    TIBQuery* q = work->Query();
    try {
        // Closes what an earlier use may have left open, before setUp changes the statement.
        q->Close();
        setUp(*q);
        q->Open();
        // The rows are there only during this call, because the query is closed right after it.
        // What the caller needs later has to be copied out, as tellCount does with its number.
        read(*q);
        q->Close();
        work->Transaction()->Commit();
    } catch (const EIBError& error) {
        failWork(error, callerCode);
        return false;
    }
    return true;
}

void TRegisterForm::tellCount(TDBFCustomAction* action, const std::function<void(TIBQuery& query)>& setUp,
                              std::int32_t callerCode)
{
    std::int64_t result = 0;
    const bool read = readOnWork(setUp, [&result](TIBQuery& q) {
        // A missing RESULT field counts as 0, just as a null one does.
        TField* f = q.FindField(QStringLiteral("RESULT"));
        result = f && !f->IsNull() ? f->AsInt64() : 0;
    }, callerCode);
    // The error has already been shown. The message is not marked ready, so no count is offered
    // after a failed read.
    if (!read)
        return;
    // The cast is unchecked, so only commands derived from TDBFCustomLocalReportAction may be
    // passed in.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    report->FormatMessage({Variant::FromInt64(result)});
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

void TRegisterForm::deleteChosenDocuments(rz::lookups::TDocumentsDeletion deletion)
{
    if (!workQuery())
        return;
    // deletion is a copy, so these callbacks do not reach the caller's object. The check statement
    // is the list's own without its order and filter conditions, narrowed by the given condition;
    // the joins of the visible columns stay.
    deletion.CheckStatement = [this](const QString& fields, const QString& condition) {
        return BuildQueryText(fields, TOrderBy::Without, qkList, TFilterConditions::Without, TJoins::OfVisibleColumns,
                              condition);
    };
    // Parameters are set for the same query kind, qkList, that the statement above is built with;
    // the two have to change together.
    deletion.CheckParams = [this](TIBQuery& q) { SetQueryParams(&q, qkList, Variant(), Variant()); };
    rz::lookups::DeleteChosenDocuments(*this, *mainGrid(), *workQuery(), deletion);
}

void TRegisterForm::showCardResult(int result, int refreshMode, const Variant& id)
{
    // With result 1 and refreshMode 2 the first branch runs and the stored document's id is passed
    // on. The second branch does not look at result: 0 with refreshMode -2 still reads the list
    // again, with an empty id because there is no document to return to. With result 1 and
    // refreshMode 0 or -1 nothing is read and the focus stays where it is.
    if (result == 1 && refreshMode > 0) {
        update();
        mainGrid()->setFocus();
        RefreshRecords(id, this, refreshMode == 1);
    } else if (refreshMode < -1) {
        mainGrid()->setFocus();
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TRegisterForm::openOriginals(const std::function<bool()>& modulePresent, TEXIBQuery* list, const QString& statement,
                                  const std::function<void(TIBQuery& row, TDocOriginalsFilter& filter)>& fill,
                                  std::int32_t callerCode, const QString& sign)
{
    // Stops a visible window that is not the active one; a window not shown yet passes.
    if (isVisible() && !isActiveWindow())
        return;
    if (!modulePresent()) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    if (!HasRows(list) || !workQuery())
        return;
    TDBExtGrid* grid = mainGrid();
    // Only the current document counts here, so the chosen rows are dropped before its id is
    // taken.
    grid->clearSelection();
    Variant id;
    grid->GetRecordId(id);
    TDocOriginalsFilter filter;
    bool found = false;
    const bool read = readOnWork(
        [&](TIBQuery& q) {
            q.SetSQLText(statement);
            q.ParamByName(QStringLiteral("ID")).SetValue(id);
        },
        [&](TIBQuery& row) {
            // An empty answer is not a database error, so readOnWork still returns true; found
            // tells the two cases apart.
            found = !row.IsEmpty();
            if (!found)
                return;
            // Set before fill runs, so fill adds only what it takes from the row.
            filter.DocumentId = id;
            fill(row, filter);
        },
        callerCode);
    if (!read || !found)
        return;
    // readOnWork has committed by now, so its transaction does not stay open while the originals
    // list is up. The filter is used again after the call, to compare it with the row's mark.
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, nullptr, nullptr, false);
    if (OriginalsMarkIsStale(filter, list->Query(), sign)) {
        update();
        RefreshRecords(id, this, false);
    }
}

// ---- Settings ---------------------------------------------------------------------------------

QString TRegisterForm::GetTemplatesName() { return settingsName_; }

QString TRegisterForm::GetSettingsPath(bool forSaving)
{
    // The flag is turned round on the way: a path for reading (forSaving false) passes true, one
    // for saving passes false.
    return GetApplicationSettings().GetWindowSettingsPath(settingsName_, !forSaving);
}

void TRegisterForm::SetSettings(const TDBExtFormSettings&)
{
    // Adds one flag and keeps those already set; the settings passed in are not used.
    SaveFlags |= sfExtendedFilters;
}

void TRegisterForm::SaveSettingsAsTemplate()
{
    SaveFormTemplate(this, Database, nullptr);
}

void TRegisterForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

void TRegisterForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    // Restored before the window is shown, the buttons leave its size to the one restored with them.
    ShowMainButtonsStrip(this, mainButtons(), show, isVisible() ? ScaleValue(mainButtonsRow_) : 0);
    // Set before AfterAction, which reads it to decide whether the record buttons are bound.
    MainButtonsShown = show;
    AfterAction();
}

QList<std::pair<QPushButton*, QAction*>> TRegisterForm::recordButtons() const
{
    return {{AddButton, acAddRecord}, {EditButton, acEditRecord}, {DeleteButton, acDeleteRecord}};
}

void TRegisterForm::BeforeAction()
{
    // Done whether or not the main buttons are shown, so an action that changes MainButtonsShown
    // cannot leave an old binding behind.
    for (const auto& [button, action] : recordButtons())
        UnbindActionButton(button);
    const TSearchButtons search = searchButtons();
    for (QToolButton* b : {search.Find, search.ClearFilter, search.AdvFiltering})
        UnbindActionButton(b);
}

void TRegisterForm::AfterAction()
{
    const TSearchButtons search = searchButtons();
    BindPictureButton(search.Find, acRefreshRecords);
    BindPictureButton(search.ClearFilter, acClearFilters);
    // The old picture is removed and the command updated before binding, so the button starts from
    // the command's present state.
    search.AdvFiltering->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(search.AdvFiltering, acAdvFiltering);
    // While the main buttons are hidden the record buttons are not bound here; SetShowMainButtons
    // calls this method again when they are shown.
    if (MainButtonsShown)
        for (const auto& [button, action] : recordButtons())
            BindActionButton(button, action);
}

std::unique_ptr<TBaseRegistryController> TRegisterForm::defaultTemplateOn(TBaseRegistryController& store)
{
    // Up to two values still count as no saved state. A store with three returns null, and
    // LoadSettings goes on with the store it has.
    if (!workQuery() || store.GetTotalItemsCount() > 2)
        return nullptr;
    return OpenDefaultFormTemplate(*this, *workQuery(), GetTemplatesName());
}

void TRegisterForm::loadFormSettings(TBaseRegistryController* store)
{
    // The class name is needed: a plain LoadSettings would call the override below, which calls
    // this method again without end.
    TDBExtForm::LoadSettings(store);
}

void TRegisterForm::LoadSettings(TBaseRegistryController* store)
{
    // Keeps a store that belongs to this call alive until both readings are done.
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, GetSettingsPath(false), true, own);
    if (!store)
        return;
    // A window without a saved state takes the database's default template for this screen.
    if (std::unique_ptr<TBaseRegistryController> fromTemplate = defaultTemplate(*store)) {
        // The move destroys whatever own held before, possibly the very store that store points
        // to, so store is set anew at once.
        own = std::move(fromTemplate);
        store = own.get();
    }
    loadFormSettings(store);
    readRegisterSettings(*store);
}

void TRegisterForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags)
        return;
    const QString path = GetSettingsPath(SavesAsForSaving);
    // An empty path stops the saving only when the caller gave no store to write to.
    if (!store && path.isEmpty())
        return;
    // The form's own values are handed over first, with the caller's store as it came, even if
    // null. The register's values below follow only when the window supports the save command and
    // its settings keep the form size.
    TDBExtForm::SaveSettings(flags, store);
    if (!SupportedActions.Contains<TDBFSaveSettings>() || !Settings.SaveFormSize)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, path, true, own);
    if (!store)
        return;
    writeRegisterSettings(flags, *store);
}

void TRegisterForm::OpenFromList(QAction* originals)
{
    // Brings the commands' enabled states up to date first, because both branches below decide by
    // them.
    TDBFCustomAction::UpdateAll();
    // Ctrl with the originals command disabled falls through to the card instead of doing nothing.
    if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && originals->isEnabled())
        originals->trigger();
    else if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

void TRegisterForm::ReturnedTo()
{
    mainGrid()->RefreshShownList();
}
