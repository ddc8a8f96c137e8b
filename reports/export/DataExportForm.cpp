/*
 * Builds a filterable export window around one grid, and runs the same generated statement for its
 * rows, its record count, its file export and its analysis. The constructor makes widgets, actions
 * and queries, then the subclass constructor declares columns and calls InstallFilter; until that
 * call the period pointers are null and the filter methods do nothing. Typed dates travel from the
 * edits to the filter through ValidateFilters and back through ApplyFilters, while BuildQueryText
 * hands each statement to the subclass. ListQuery holds the grid's rows open, and AuxQuery does
 * the short reads beside it, so the two must stay separate.
 */
#include "reports/export/DataExportForm.h"

#include "filters/Localfilters.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/Reportsengine.h"
#include "reports/export/Expsr.h"
#include "settings/FormTemplateSaver.h"
#include "shell/ApplicationSettings.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace rz::exportdata;

namespace {


// Makes an action that belongs to the form and is also added to it. A window-wide shortcut works
// only for an action attached to a widget of that window, so dropping addAction would leave the
// key dead.
QAction* plainAction(QWidget* form, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    auto* a = new QAction(caption, form);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    form->addAction(a);
    return a;
}

} // namespace

// The traits are kept by reference, so they must outlive the form. Journals is declared before
// traits_ in the class and is therefore initialized first, which is why it reads the parameter and
// not the member. The widgets come before the actions, since buildActions binds buttons and
// attaches actions to the grid.
TDataExportForm::TDataExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                 TDBFormFilter* openParams, const TDataExportWindowTraits& traits)
    : TDBExtForm(owner, database != nullptr, database, transaction, 44, modal, openParams),
      Journals(*this, *traits.Title, traits.JournalType), traits_(traits)
{
    setObjectName(QString::fromLatin1(traits.Name) + QStringLiteral("Form"));
    if (traits.HelpContext >= 0)
        HelpContext = traits.HelpContext;
    buildWindow();
    buildActions();

    // Without a connected data module both query pointers stay null. QueryData, the count, the
    // journal selection, LoadSettings and the destructor all test for that, and new code that uses
    // either query has to do the same.
    if (LocalDataModule && LocalDataModule->Database()) {
        // Each query reads in a read-only transaction of its own, so that what the auxiliary
        // query commits never closes the grid's rows. Their statements (the grid's of the
        // columns kept from the last time, the journals' caption) come again at the next
        // opening: the connection keeps them prepared.
        ListQuery = LocalDataModule->AddQuery(true, false, 0);
        AuxQuery = LocalDataModule->AddQuery(false, false, 0);
        for (TEXIBQuery* q : {ListQuery, AuxQuery}) {
            q->Transaction()->Params() = rzreports::ReadTransactionParams();
            q->Query()->SetKeepPrepared(true);
        }
        ExportGrid->SetDataSet(ListQuery->Query());
    }
    // Both hooks drop the sender and go to the form, because export and analysis need its filter
    // and statement as well as the grid.
    ExportGrid->OnDataExport = [this](QObject*) { ExportGridDataExport(); };
    ExportGrid->OnDataAggregate = [this](QObject*) { ExportGridDataAggregate(); };

    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {TermStartEdit, TermStopEdit, SecondStartEdit, SecondStopEdit})
            edit->SetEditMask(DateEditMask);

    SupportedActions.Add(TDBActionGroup::FilteredList)
        .Add<TDBFAdvFiltering>()
        .Add<TDBFMainButtonsState>()
        .Add<TDBFSaveSettingsAsTemplate>()
        .Add<TDBFFormTemplates>()
        .Add<TDBFRegJournals>();
    // The chosen journals are written when the window closes, not at the moment of choosing.
    OnClose = [this](TDBExtForm*, TCloseAction&) { Journals.Save(); };
    ExportGrid->setFocus();
}

// The columns receive the address of the form's Database member, not its value, so the declaring
// function can keep a way to the form's database pointer.
void TDataExportForm::DeclareColumns(TDeclareColumns declare)
{
    declare(ExportGrid, tags_, GetCommonImageList(), &Database);
}

// The two periods are parts of the filter record itself, so the stored pointers are good only as
// long as that filter lives. Both are set together, which lets the other methods test
// registration_ alone before they use second_. It must run after the constructor has made
// AuxQuery.
void TDataExportForm::InstallFilter(TDBFormFilter* filter, TTerm& registration, TTerm& second)
{
    Filters = filter;
    registration_ = &registration;
    second_ = &second;
    // Restoring the journals needs a query to read them with; without one the window shows its
    // plain title.
    if (AuxQuery)
        Journals.Restore(*AuxQuery->Query());
    else
        setWindowTitle(*traits_.Title);
}

TDataExportForm::~TDataExportForm()
{
    // The grid is a child widget, destroyed only later by the base destructors, so it lets go of
    // the dataset here while the query is still known to exist.
    if (ListQuery)
        ExportGrid->SetDataSet(nullptr);
    // A window closed by a reset of its settings opens anew; a modal one is opened again by its
    // opener's call.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// ---- Building ---------------------------------------------------------------------------------

void TDataExportForm::buildWindow()
{
    setWindowTitle(*traits_.Title);
    resize(ScaleValue(traits_.ClientSize.width()), ScaleValue(traits_.ClientSize.height()));
    // QSize counts as empty when either side is zero or less, so traits of 600 by 0 set no minimum
    // at all, not a minimum width of 600.
    if (!traits_.MinimumSize.isEmpty())
        setMinimumSize(ScaleValue(traits_.MinimumSize.width()), ScaleValue(traits_.MinimumSize.height()));

    FilterBox = new QGroupBox(Expsr::_strFilterBox, this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    const auto edit = [this](const QString& name, const QString& hint) {
        auto* e = new TLazyEdit(FilterBox);
        e->setObjectName(name);
        e->setToolTip(hint);
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(ScaleValue(80));
        return e;
    };
    const auto label = [this](const QString& name, const QString& text, QWidget* buddy) {
        return BuddyLabel(FilterBox, text, buddy, name);
    };
    // The prefix makes the object names of the second period: "Consideration" gives
    // ConsiderationStartEdit, ConsiderationStopEdit and the matching labels. Two windows can thus
    // share this code and still have their own widget names.
    const QString second = QString::fromLatin1(traits_.SecondName);
    TermStartEdit = edit(QStringLiteral("TermStartEdit"), Expsr::_strTermHint);
    TermStopEdit = edit(QStringLiteral("TermStopEdit"), Expsr::_strTermHint);
    SecondStartEdit = edit(second + QStringLiteral("StartEdit"), *traits_.SecondHint);
    SecondStopEdit = edit(second + QStringLiteral("StopEdit"), *traits_.SecondHint);
    TermStartLabel = label(QStringLiteral("TermStartLabel"), Expsr::_strRegistrationFrom, TermStartEdit);
    TermStopLabel = label(QStringLiteral("TermStopLabel"), Expsr::_strTo, TermStopEdit);
    SecondStartLabel = label(second + QStringLiteral("StartLabel"), *traits_.SecondLabel, SecondStartEdit);
    SecondStopLabel = label(second + QStringLiteral("StopLabel"), Expsr::_strTo, SecondStopEdit);
    // Both stop edits have the same short label, so each also gets the caption of its period to
    // tell them apart.
    NameRangeEnd(TermStopEdit, Expsr::_strRegistrationFrom, Expsr::_strTo);
    NameRangeEnd(SecondStopEdit, *traits_.SecondLabel, Expsr::_strTo);
    // Leaving an edit is allowed only when its date passes the check, and a bad date is reported
    // at once. The parsed value is thrown away here; ValidateFilters is what stores it in the
    // filter. The edit is captured by value because the loop variable changes with each pass.
    for (TLazyEdit* e : {TermStartEdit, TermStopEdit, SecondStartEdit, SecondStopEdit})
        e->OnCanSetNextControl = [this, e](QObject*, bool& canSet) {
            double date = 0;
            canSet = checkDate(e, date, false);
        };
    const auto speed = [this](const char* name) {
        auto* b = new QToolButton(FilterBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(ScaleValue(26), ScaleValue(26));
        b->setAutoRaise(true);
        return b;
    };
    FindButton = speed("FindButton");
    ClearFilterButton = speed("ClearFilterButton");
    AdvFilteringButton = speed("AdvFilteringButton");
    ColManagerButton = speed("ColManagerButton");
    auto* filters = new QHBoxLayout(FilterBox);
    for (QWidget* w : std::initializer_list<QWidget*>{TermStartLabel, TermStartEdit, TermStopLabel, TermStopEdit,
                                                      SecondStartLabel, SecondStartEdit,
                                                      SecondStopLabel, SecondStopEdit})
        filters->addWidget(w);
    filters->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{FindButton, ClearFilterButton, AdvFilteringButton, ColManagerButton})
        filters->addWidget(w);

    ExportBox = new QGroupBox(*traits_.BoxCaption, this);
    ExportBox->setObjectName(QStringLiteral("ExportBox"));
    ExportBox->setToolTip(Expsr::_strExportBoxHint);
    ExportGrid = new TDBExtGrid(ExportBox);
    ExportGrid->setObjectName(QStringLiteral("ExportGrid"));
    ExportGrid->DefaultSettingsPath = QStringLiteral("ExportGrid");
    ExportGrid->DynamicQueryFields = true;
    ExportGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With this policy the grid emits a signal instead of opening a menu itself; buildActions
    // answers it with PopupMenu.
    ExportGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(ExportBox))->addWidget(ExportGrid);
    ExportBox->layout()->setContentsMargins(2, 2, 2, 2);

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFixedHeight(ScaleValue(26));
        return b;
    };
    ExportButton = button("ExportButton", Expsr::_strExportButton);
    AggregateButton = button("AggregateButton", Expsr::_strAggregateButton);
    CloseButton = button("CloseButton", Expsr::_strCloseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ExportButton, AggregateButton, CloseButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FilterBox);
    layout->addWidget(ExportBox, 1);
    layout->addLayout(buttons);
    // The row takes its height from the same trait that SetShowMainButtons adds to or takes from
    // the window, so the two must keep using one value.
    FitMainButtonsRow(buttons, layout, ScaleValue(traits_.MainButtonsHeight));
    // The window opens in its grid, not in the first period edit.
    setFocusProxy(ExportGrid);
    SetActiveControl(ExportGrid);
}

// Creates the actions, then the menu that shares them, and binds the buttons last, since binding
// needs the finished actions.
void TDataExportForm::buildActions()
{
    TDataExportForm* const w = this;
    acRecordsCount = new TDBFRecordsCount(w);
    auto* acActivateDataGrid = new TDBFActivateDataGrid(w);
    acActivateDataGrid->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)});
    acRefreshRecords = new TDBFRefreshRecords(w);
    acClearFilters = new TDBFClearFilters(w);
    acAdvFiltering = new TDBFAdvFiltering(w);
    SetSearchCommandPictures(acRefreshRecords, acClearFilters, acAdvFiltering);
    acRegJournals = new TDBFRegJournals(w);
    acRegJournals->setText(Expsr::_strRegJournalAction);
    acRegJournals->setToolTip(Expsr::_strRegJournalActionHint);
    acRegJournals->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    rz::pickers::AddWindowActions(w, {acRecordsCount, acActivateDataGrid, acRefreshRecords, acClearFilters,
                                      acAdvFiltering, acRegJournals});
    auto* acSelRowsCount = new TDBGSelRowsCountAction(w);
    acSortManager = new TDBGSortManagerAction(w);
    acSortManager->HelpContext = 1023;
    acColManager = new TDBGColManagerAction(w);
    acColManager->HelpContext = 1013;
    acDataExport = new TDBGDataExportAction(w);
    acDataExport->setText(Expsr::_strExportButton);
    acDataAggregate = new TDBGDataAggregateAction(w);
    acDataAggregate->setToolTip(Expsr::_strAggregateHint);
    rz::pickers::AddGridActions(w, ExportGrid, {acSelRowsCount, acSortManager, acColManager, acDataExport, acDataAggregate});
    // The pictures of the window's own image list are the main window's commands of the same kind.
    acRecordsCount->setIcon(ActionPicture(QStringLiteral("acRecordsCount")));
    acSortManager->setIcon(ActionPicture(QStringLiteral("acSortManager")));
    acColManager->setIcon(ActionPicture(QStringLiteral("acColManager")));
    acDataExport->setIcon(ActionPicture(QStringLiteral("acDataExport")));
    acDataAggregate->setIcon(ActionPicture(QStringLiteral("acDataAggregate")));
    acRegJournals->setIcon(ShellPicture(QStringLiteral("journal")));

    acClose = plainAction(w, "acClose", Expsr::_strCloseButton, QKeySequence(Qt::Key_Escape));
    acClose->setToolTip(QStringLiteral("Зачинити поточне вікно"));
    connect(acClose, &QAction::triggered, w, &QWidget::close);
    // The action's name doubles as its text. The handler moves the focus only while this window is
    // the active one, so triggering the action cannot pull the focus out of another window.
    const auto focusAction = [w](const char* name, const QKeySequence& key, TLazyEdit* edit) {
        QAction* a = plainAction(w, name, QString::fromLatin1(name), key);
        connect(a, &QAction::triggered, w, [w, edit] {
            if (w->isActiveWindow())
                edit->setFocus();
        });
        return a;
    };
    acTermFiltering = focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), TermStartEdit);
    // SecondKey must differ from T and L: Ctrl+Shift+T already belongs to the registration period
    // and Ctrl+Shift+L to the grid. Qt treats a sequence shared by two enabled actions as
    // ambiguous and triggers neither.
    acSecondFiltering = focusAction(traits_.SecondActionName, QKeySequence(Qt::CTRL | Qt::SHIFT | traits_.SecondKey),
                                    SecondStartEdit);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(acRegJournals);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acDataExport);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acDataAggregate);
    PopupMenu->addSeparator();
    PopupMenu->addActions({acRecordsCount, acSelRowsCount});
    PopupMenu->addSeparator();
    PopupMenu->addActions({acSortManager, acColManager, acAdvFiltering});
    PopupMenu->addSeparator();
    PopupMenu->addAction(acRefreshRecords);
    // For a scroll area Qt gives this point in viewport coordinates, so it is mapped through the
    // viewport; mapping through the grid would shift the menu by the height of the header.
    connect(ExportGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(ExportGrid->viewport()->mapToGlobal(at)); });

    // The close button is bound once, here. BeforeAction leaves it alone, so it keeps working
    // while the other buttons are unbound.
    BindActionButton(CloseButton, acClose);
    AfterAction();
}

// ---- Filters ----------------------------------------------------------------------------------

bool TDataExportForm::checkDate(TLazyEdit* edit, double& date, bool silent)
{
    // An empty edit is accepted, so a period may be open at either end, and the time of day is
    // cleared so that whole dates are compared.
    return CheckDateEdit(this, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
}

// This does more than check: each date that passes is written straight into the filter. The count,
// the export and the analysis call it first for that reason, so that their statement uses what is
// typed now. The chain stops at the first bad edit, so one message appears; if the second period's
// start is wrong, both registration dates are already stored.
bool TDataExportForm::ValidateFilters(TDBFormFilter*)
{
    if (!registration_)
        return true;
    return checkDate(TermStartEdit, registration_->StartTerm, false) &&
           checkDate(TermStopEdit, registration_->StopTerm, false) &&
           checkDate(SecondStartEdit, second_->StartTerm, false) && checkDate(SecondStopEdit, second_->StopTerm, false);
}

// Parameters of the window's own filter class are copied whole into the subclass's filter, which
// is the one installed as Filters. Anything else goes to the base.
bool TDataExportForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (CopyOwnFilter(params))
        return true;
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

// The reverse of ValidateFilters: shows the filter's two periods in the edits.
void TDataExportForm::ApplyFilters(TDBFormFilter*)
{
    if (!registration_)
        return;
    registration_->ShowDates(TermStartEdit, TermStopEdit);
    second_->ShowDates(SecondStartEdit, SecondStopEdit);
}

void TDataExportForm::ClearFilters()
{
    // The base clears first, so that the button refreshed afterwards shows the state of the
    // emptied selection.
    TDBExtForm::ClearFilters();
    refreshAdvFilteringButton();
}

bool TDataExportForm::ShowExtendedFilter()
{
    // The typed periods are stored before the dialog opens, and a bad date keeps it closed.
    if (!ValidateFilters(Filters))
        return false;
    return RunExtendedFilter();
}

// ExtendedFilterActive is pure virtual and has no body to run while the base constructor is still
// working. The null registration_ answers false before that call is reached.
bool TDataExportForm::IsExtendedFilterActive()
{
    return registration_ && ExtendedFilterActive();
}

// ---- Statement --------------------------------------------------------------------------------

bool TDataExportForm::hasVisibleColumn() const
{
    // With every column hidden there would be no fields to select, so the callers give up before
    // they build a statement.
    const TDBExtGridColumns& columns = ExportGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (columns[i]->Visible())
            return true;
    return false;
}

// Turns the framework's enums into the flags BuildStatement takes; the query kind makes no
// difference here. In the subclass template the call passes through Query(), which first copies
// the current journals and join mask into the statement.
QString TDataExportForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind,
                                              TFilterConditions conditions, TJoins joins, const QString& extraCondition)
{
    return BuildStatement(fields, orderBy == TOrderBy::With, conditions == TFilterConditions::With,
                                  joins == TJoins::All, extraCondition);
}

void TDataExportForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    // Leaving here comes before Close, so hiding the last column keeps the rows already open.
    if (!hasVisibleColumn() || !ListQuery)
        return;
    TIBQuery* q = ListQuery->Query();
    q->Close();
    // The old rows are closed by now, so a visible window without journals shows an empty grid
    // along with the message. While the window is still hidden the test does not apply and the
    // statement runs.
    if (Journals.Chosen.isEmpty() && isVisible()) {
        ShowMessageBox(this, Expsr::_strDontSelectRegJournals, MB_ICONERROR);
        return;
    }
    ExportGrid->clearSelection();
    // The grid stops painting while its rows are read; it stays enabled, so that it keeps the
    // focus a refresh from it began with.
    ExportGrid->setUpdatesEnabled(false);
    try {
        // Ends the transaction of the previous read, so the new rows are not read inside it.
        if (ListQuery->Transaction()->InTransaction())
            ListQuery->Transaction()->Commit();
        q->SetSQLText(BuildQueryText(ExportGrid->GetQueryFields(), TOrderBy::With, TQueryKind(),
                                     TFilterConditions::With, TJoins::OfVisibleColumns, QString()));
        q->Open();
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, traits_.Code, this, {}, isVisible());
    }
    // The handler above does not return, so painting comes back after a database error as well as
    // after a successful read.
    ExportGrid->setUpdatesEnabled(true);
    if (q->Active() && !q->IsEmpty() && isVisible())
        ExportGrid->setFocus();
}

void TDataExportForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The order of these tests matters: ValidateFilters writes to the filter and may show a
    // message, so it runs only for the count action and only when there is a query.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !AuxQuery || !ValidateFilters(Filters) ||
        !hasVisibleColumn())
        return;
    // This cast is unchecked and relies on the class test above; another action class let through
    // there would need its own handling.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    TIBQuery* q = AuxQuery->Query();
    std::int64_t result = 0;
    try {
        q->Close();
        // The filter and the joins match those of the grid, so the number agrees with its rows.
        // The order is left out, as a single aggregate row has nothing to sort.
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind(),
                                     TFilterConditions::With, TJoins::OfVisibleColumns, QString()));
        q->Open();
        result = q->FieldByName(QStringLiteral("RESULT")).AsInt64();
        q->Close();
        AuxQuery->Commit(QString(), true);
    } catch (const EIBError& error) {
        AuxQuery->Rollback(QString(), true);
        ProcessDatabaseError(LocalDataModule, error, traits_.Code, this, {}, true);
        return;
    }
    // The action may be null; the count still runs, but its result is then shown nowhere.
    if (report) {
        report->FormatMessage({Variant::FromInt64(result)});
        report->SetMessageReady(true);
        report->SetMessageOwner(this);
    }
}

// ---- Journals, templates, settings ------------------------------------------------------------

void TDataExportForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRegJournals)))
        SelectRegJournals();
}

void TDataExportForm::SelectRegJournals()
{
    if (!AuxQuery)
        return;
    // Rows are read again only when Select returns true; otherwise the grid stays as it was.
    if (Journals.Select(*AuxQuery->Query()))
        RefreshRecords(Variant(), nullptr, true);
}

void TDataExportForm::ShowFormTemplates()
{
    OpenWindowByCode(wcFormTemplates, this, false, nullptr, nullptr, nullptr, false);
}

QString TDataExportForm::GetTemplatesName() { return QString::fromLatin1(traits_.Name); }

// The flag is inverted on the way: LoadSettings asks with forSaving false, and the settings path
// is then requested with true.
QString TDataExportForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QString::fromLatin1(traits_.Name), !forSaving);
}

// The settings passed in are not read. The flag is added with OR, so save flags set elsewhere
// stay.
void TDataExportForm::SetSettings(const TDBExtFormSettings&) { SaveFlags |= sfExtendedFilters; }

void TDataExportForm::SaveSettingsAsTemplate() { SaveFormTemplate(this, Database, nullptr); }

void TDataExportForm::LoadSettings(TBaseRegistryController* store)
{
    // Owns whatever store is opened here until the base has finished loading; a store passed in by
    // the caller remains the caller's.
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, GetSettingsPath(false), true, own);
    if (!store)
        return;
    // A key that holds at most "LastJournals" (new, or after a reset) takes the layout of the
    // database's default template for this screen; any failure keeps the window's own key.
    if (AuxQuery && store->GetTotalItemsCount() <= 1) {
        try {
            if (auto templateStore = OpenDefaultFormTemplate(*this, *AuxQuery, GetTemplatesName())) {
                // The move frees a store that own held before, so the raw pointer must be set
                // again right after it.
                own = std::move(templateStore);
                store = own.get();
            }
        } catch (...) {
            AuxQuery->Rollback(QString(), true);
        }
    }
    TDBExtForm::LoadSettings(store);
}

// ---- Buttons ----------------------------------------------------------------------------------

void TDataExportForm::BeforeAction()
{
    // Unbinds the buttons that AfterAction binds again, so the two lists have to be kept in step.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{FindButton, ClearFilterButton, AdvFilteringButton,
                                                                      ColManagerButton, ExportButton, AggregateButton})
        UnbindActionButton(b);
}

void TDataExportForm::refreshAdvFilteringButton()
{
    // The old picture goes and the action is updated before the binding, so the button takes the
    // picture of the filter's present state.
    AdvFilteringButton->setIcon(QIcon());
    acAdvFiltering->Update();
    BindPictureButton(AdvFilteringButton, acAdvFiltering);
}

void TDataExportForm::AfterAction()
{
    BindPictureButton(FindButton, acRefreshRecords);
    BindPictureButton(ClearFilterButton, acClearFilters);
    refreshAdvFilteringButton();
    BindPictureButton(ColManagerButton, acColManager);
    // Hidden main buttons stay unbound; SetShowMainButtons calls this method again once they are
    // shown.
    if (MainButtonsShown) {
        BindActionButton(ExportButton, acDataExport);
        BindActionButton(AggregateButton, acDataAggregate);
    }
}

void TDataExportForm::SetShowMainButtons(bool show)
{
    // A repeated call must stop here, or each one would change the window's height again.
    if (show == MainButtonsShown)
        return;
    const int h = ScaleValue(traits_.MainButtonsHeight);
    // The window grows before the buttons appear and shrinks after they are gone, so the grid
    // keeps its height. With a row of 34 pixels, 600 becomes 634 and then 600 again; with a
    // minimum height of 610 the shrinking stops at 610.
    if (show) {
        ResizeClient(width(), height() + h);
        ExportBox->setMinimumHeight(0);
    }
    for (QPushButton* b : {ExportButton, AggregateButton, CloseButton})
        b->setVisible(show);
    if (!show)
        ResizeClient(width(), std::max(minimumHeight(), height() - h));
    // Set before AfterAction, which reads it to decide whether to bind the export buttons.
    MainButtonsShown = show;
    AfterAction();
}

// ---- Export and analysis ----------------------------------------------------------------------

void TDataExportForm::ExportGridDataExport()
{
    if (!hasVisibleColumn() || !ValidateFilters(Filters))
        return;
    // The dialog gets a builder and not a finished text, so it can ask for the statement with
    // fields of its own choice.
    ShowDataExportSettings(this, Database, nullptr, ExportGrid, FormQueryTextBuilder(this), 0, {});
}

bool TDataExportForm::ExportGridColumnCanShowing(TDBExtGridColumn* column) const
{
    // One shared join bit is enough. With a stored mask of 0110, a column tagged 0100 is offered
    // and one tagged 1000 is not; a column with no bits never is.
    return (StoredJoinMask & ColumnTag(column)) != 0;
}

void TDataExportForm::ExportGridDataAggregate()
{
    if (!hasVisibleColumn() || !ValidateFilters(Filters))
        return;
    try {
        // The mask must be stored before the preview starts: the column filter below tests against
        // it, and Query() copies it into the statement at the next build.
        StoredJoinMask = AnalysisJoinMask();
    } catch (...) {
        return; // the pack's database error is shown already
    }
    ExportGrid->OnColumnCanShowing = [this](TDBExtGridColumn* column) { return ExportGridColumnCanShowing(column); };
    TAggregatePreviewArgs args;
    args.Owner = this;
    args.Database = Database;
    args.Grid = ExportGrid;
    args.BuildQueryText = FormQueryTextBuilder(this);
    args.ApplyFilters = true;
    args.AllowCopy = true;
    // Without a registered settings dialog the hook stays empty, so the preview is given no way to
    // export.
    if (IsDataExportSettingsRegistered())
        args.ExportHook = [this](QWidget* window, TDBExtGrid* grid, const TQueryTextBuilder& buildQueryText, int gridTag,
                                 const TQueryParamsFiller& setQueryParams) {
            // Exports the preview's own grid with the builder and parameters it supplies, not the
            // form's. The form stands in as owner when no window is given.
            ShowDataExportSettings(window ? window : this, Database, nullptr, grid, buildQueryText, gridTag,
                                   setQueryParams);
        };
    // What goes wrong in the preview is told here; the column filter goes either way.
    try {
        ShowAggregatePreview(args);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, traits_.Code, this, {}, true);
    } catch (const std::exception& error) {
        ShowMessageBox(this, QString::fromUtf8(error.what()), MB_ICONERROR);
    }
    ExportGrid->OnColumnCanShowing = nullptr;
}

