#include "framework/forms/DBExtForm.h"

#include "framework/forms/FirstEntry.h"
#include "framework/forms/WindowShortcuts.h"
#include "framework/forms/EnterMovesOn.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/TypedChanges.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/RecordLock.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <utility>

TDBExtFormSettings DefaultFormSettings;

namespace {

const char* const kSwitchNames[] = {"AutoCentering",    "AutoDataQuery",  "AutoSaveSettings",
                                    "SaveExtendedFilters", "SaveFormFilters", "SaveFormPosition",
                                    "SaveFormSize",     "SaveFormElementsState",
                                    "SeparateFilterClearing"};

// The nine switches of a settings record in the order they are stored.
bool* SwitchesOf(TDBExtFormSettings& s, int i)
{
    bool* fields[] = {&s.AutoCentering,   &s.AutoDataQuery,   &s.AutoSaveSettings,
                      &s.SaveExtendedFilters, &s.SaveFormFilters, &s.SaveFormPosition,
                      &s.SaveFormSize,    &s.SaveFormElementsState, &s.SeparateFilterClearing};
    return fields[i];
}

QString TrimmedPath(const QString& path)
{
    QString p = path;
    while (p.startsWith(QLatin1Char('\\')))
        p.remove(0, 1);
    while (p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    return p;
}

} // namespace

void TDBExtFormSettings::LoadFromStore(TBaseRegistryController* store)
{
    if (!store)
        return;
    TDBExtFormSettings read;
    const TDBExtFormSettings defaults;
    for (int i = 0; i < 9; ++i) {
        bool value = false;
        store->ReadBoolDef(QString::fromLatin1(kSwitchNames[i]), value,
                           *SwitchesOf(const_cast<TDBExtFormSettings&>(defaults), i));
        *SwitchesOf(read, i) = value;
    }
    *this = read;
}

void TDBExtFormSettings::SaveToStore(TBaseRegistryController* store) const
{
    if (!store)
        return;
    TDBExtFormSettings self = *this;
    TDBExtFormSettings defaults;
    for (int i = 0; i < 9; ++i)
        store->WriteBoolDef(QString::fromLatin1(kSwitchNames[i]), *SwitchesOf(self, i),
                            *SwitchesOf(defaults, i));
}

QMdiArea* MdiAreaOf(QWidget* mainWindow)
{
    if (auto* main = qobject_cast<QMainWindow*>(mainWindow))
        return qobject_cast<QMdiArea*>(main->centralWidget());
    return nullptr;
}

TDBExtForm::TDBExtForm(QWidget* owner, bool createDataModule, TIBDatabase* database,
                       TIBTransaction* transaction, std::int32_t iconIndex, bool modal,
                       TDBFormFilter* openParams)
    : QDialog(owner), ownerForm_(owner)
{
    rz::forms::ClaimWindowShortcuts();
    Settings.SetDefaults();
    SaveFlags = 0;
    Modal = modal;
    ClosedByReset = false;
    MainButtonsShown = true;
    Database = database;
    Transaction = transaction;
    if (createDataModule)
        LocalDataModule = new TLocalDataModule(Database, Transaction, this);
    Filters = nullptr;
    OpenParams = openParams;
    ExecResult = 0;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint;
    if (!modal)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    copySettings(DefaultFormSettings);
    if (iconIndex >= 0 && Settings.ImageList && iconIndex < Settings.ImageList->size())
        setWindowIcon(Settings.ImageList->at(iconIndex));
}

TDBExtForm::~TDBExtForm()
{
    delete Filters;
    Filters = nullptr;
    delete LocalDataModule;
    LocalDataModule = nullptr;
}

void TDBExtForm::CompleteCreation()
{
    if (created_)
        return;
    created_ = true;
    // The derived constructors have built the window's controls and declared their elements
    // by now: the edit menu and the window's own SetSettings override apply to them.
    AssignEditPopupMenu(this);
    ApplySettings(TDBExtFormSettings(Settings));
    runParts(TFormStep::Creating);
    restoreState();
    runParts(TFormStep::Created);
    DoCreate();
}

void TDBExtForm::AddStepPart(TFormStep step, std::function<void()> part)
{
    parts_.push_back({step, std::move(part)});
}

void TDBExtForm::AddClosingPart(std::function<void(TCloseAction&)> part)
{
    closingParts_.push_back(std::move(part));
}

void TDBExtForm::runParts(TFormStep step)
{
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].step == step)
            parts_[i].part();
}

void TDBExtForm::copySettings(const TDBExtFormSettings& settings)
{
    Settings = settings;
    SaveFlags |= 0x3F;
}

void TDBExtForm::ApplySettings(const TDBExtFormSettings& settings)
{
    copySettings(settings);
    runParts(TFormStep::Settings);
    SetSettings(settings);
}

void TDBExtForm::BeginAction()
{
    runParts(TFormStep::BeforeAction);
    BeforeAction();
}

void TDBExtForm::EndAction()
{
    runParts(TFormStep::AfterAction);
    AfterAction();
}

void TDBExtForm::LeaveActionRun()
{
    if (--actionRuns_ > 0 || !freeAfterActions_)
        return;
    freeAfterActions_ = false;
    freeWhenDone();
}

void TDBExtForm::freeWhenDone()
{
    // A deletion posted while the modal loop delivers an event runs before the loop returns.
    if (inModalLoop_) {
        freeAfterModalLoop_ = true;
        return;
    }
    if (QMdiSubWindow* sub = MdiSubWindow())
        sub->deleteLater();
    else
        deleteLater();
}

void TDBExtForm::DoCreate() {}

void TDBExtForm::restoreState()
{
    if (OnCreate)
        OnCreate(this);
    // A data window inside the main window's area stays the owner: its cards tell it before and
    // after they are shown, and it finds them again.
    if (ownerForm_ && !ownerForm_->isWindow() && !qobject_cast<TDBExtForm*>(ownerForm_))
        ownerForm_ = nullptr;
    for (rz::forms::FormGrid* grid : Grids())
        grid->InitColumnsDynProps();

    if (OpenParams && OpenParams->TemplateStore) {
        LoadSettings(OpenParams->TemplateStore);
        OpenParams->TemplateStore = nullptr;
    } else {
        std::unique_ptr<TBaseRegistryController> store = CreateSettingsStore();
        const QString path = GetSettingsPath(false);
        bool opened = false;
        if (!path.isEmpty() && store)
            opened = store->OpenKey(path, false);
        if (!opened) {
            if (Settings.AutoCentering)
                centre();
            else
                SetBounds(ScaleValue(30), ScaleValue(40), Width(), Height());
        }
        if (!path.isEmpty()) {
            if (store && TrimmedPath(store->GetCurrentPath()) != TrimmedPath(path))
                store.reset();
            LoadSettings(store.get());
        }
    }

    if (Filters) {
        if (OpenParams)
            ApplyParamsToFilters(OpenParams, Filters);
        ApplyFilters(Filters);
    }

    if (QMdiArea* area = MdiAreaOf(ownerForm_); area && !Modal)
        becomeMdiChild(area);
    // A state saved on a larger screen or a maximised window, or a window too large for its
    // centring, must not open with a part of it out of reach.
    FitIntoVisibleArea(this);

    if (Settings.AutoDataQuery)
        RefreshRecords(Variant(), nullptr, true);
}

void TDBExtForm::centre()
{
    CenterForm(this, Modal);
    centreOnShow_ = true;
    centredAt_ = QPoint(Left(), Top());
}

void TDBExtForm::SetActiveControl(QWidget* control)
{
    // The control a base window named gives the focus it was to have back.
    if (activeControl_ && activeControl_ != control)
        activeControl_->clearFocus();
    activeControl_ = control;
}

void TDBExtForm::becomeMdiChild(QMdiArea* area)
{
    QWidget* focused = focusWidget();
    const TFormBorderStyle style = borderStyle_;
    const QPoint position(Left(), Top());
    const QSize client = size();
    QMdiSubWindow* sub = area->addSubWindow(this, windowFlags() & ~Qt::Window);
    const QMargins frame = sub->contentsMargins();
    sub->setGeometry(position.x(), position.y(), client.width() + frame.left() + frame.right(),
                     client.height() + frame.top() + frame.bottom());
    SetBorderStyle(style);
    sub->installEventFilter(this);
    noteNormalGeometry();
    area->window()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        const bool mine = active && active == MdiSubWindow();
        // Left for another window of the area (not for a dialog of its own).
        if (!mine && active && active_)
            awayUnread_ = isVisible();
        setActive(mine);
        // The sub window's first activation focuses what comes first; the window opens on the
        // active control it names instead.
        if (mine && !std::exchange(activatedOnce_, true) && activeControl_ && activeControl_->isVisibleTo(this)
            && activeControl_->isEnabled())
            activeControl_->setFocus(Qt::OtherFocusReason);
    });
    if (focused)
        focused->setFocus();
}

bool TDBExtForm::minimised() const
{
    const QWidget* frame = MdiSubWindow() ? static_cast<const QWidget*>(MdiSubWindow()) : this;
    return frame->windowState() & Qt::WindowMinimized;
}

void TDBExtForm::noteNormalGeometry()
{
    QMdiSubWindow* sub = MdiSubWindow();
    if (!sub || (sub->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    normalFrame_ = sub->geometry();
    normalClient_ = size();
}

QRect TDBExtForm::normalFrame() const
{
    if (minimised()) {
        if (MdiSubWindow() && normalFrame_.isValid())
            return normalFrame_;
        if (isWindow())
            return QRect(normalGeometry().topLeft() - (geometry().topLeft() - frameGeometry().topLeft()),
                         normalGeometry().size());
    }
    return QRect(Left(), Top(), Width(), Height());
}

QSize TDBExtForm::normalClientSize() const
{
    if (minimised()) {
        if (MdiSubWindow() && normalClient_.isValid())
            return normalClient_;
        if (isWindow())
            return normalGeometry().size();
    }
    return QSize(ClientWidth(), ClientHeight());
}

QMdiSubWindow* TDBExtForm::MdiSubWindow() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub && sub->widget() == this ? sub : nullptr;
}

TFormStyle TDBExtForm::FormStyle() const
{
    if (MdiSubWindow())
        return fsMDIChild;
    return fsNormal;
}

void TDBExtForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    const bool sizeable = style == bsSizeable || style == bsSizeToolWin;
    QWidget* frame = MdiSubWindow() ? static_cast<QWidget*>(MdiSubWindow()) : this;
    frame->setWindowFlag(Qt::WindowMaximizeButtonHint, sizeable);
}

int TDBExtForm::Left() const
{
    if (QMdiSubWindow* sub = MdiSubWindow())
        return sub->x();
    return x();
}

int TDBExtForm::Top() const
{
    if (QMdiSubWindow* sub = MdiSubWindow())
        return sub->y();
    return y();
}

int TDBExtForm::Width() const
{
    if (QMdiSubWindow* sub = MdiSubWindow())
        return sub->width();
    return frameGeometry().width();
}

int TDBExtForm::Height() const
{
    if (QMdiSubWindow* sub = MdiSubWindow())
        return sub->height();
    return frameGeometry().height();
}

void TDBExtForm::SetBounds(int left, int top, int width, int height)
{
    if (QMdiSubWindow* sub = MdiSubWindow()) {
        sub->setGeometry(left, top, width, height);
        return;
    }
    const int extraWidth = frameGeometry().width() - this->width();
    const int extraHeight = frameGeometry().height() - this->height();
    move(left, top);
    resize(std::max(width - extraWidth, 0), std::max(height - extraHeight, 0));
}

void TDBExtForm::ResizeClient(int clientWidth, int clientHeight)
{
    if (QMdiSubWindow* sub = MdiSubWindow()) {
        // The frame shrinks no further than the window inside it can, or it would cut the
        // window's foot off.
        clientWidth = std::max(clientWidth, minimumWidth());
        clientHeight = std::max(clientHeight, minimumHeight());
        sub->resize(sub->width() + clientWidth - ClientWidth(), sub->height() + clientHeight - ClientHeight());
        if (size() != QSize(clientWidth, clientHeight))
            TControlAnchors::Resize(this, clientWidth, clientHeight);
        return;
    }
    TControlAnchors::Resize(this, clientWidth, clientHeight);
}

void TDBExtForm::ResizeForMainButtons(bool show, int strip)
{
    if (show) {
        const int taken = mainButtonsStripGiven_ >= 0 ? mainButtonsStripGiven_ : strip;
        mainButtonsStripGiven_ = -1;
        ResizeClient(ClientWidth(), ClientHeight() + taken);
        return;
    }
    const int before = ClientHeight();
    ResizeClient(ClientWidth(), before - strip);
    mainButtonsStripGiven_ = before - ClientHeight();
}

std::int32_t TDBExtForm::Execute()
{
    if (!Modal) {
        if (QMdiSubWindow* sub = MdiSubWindow())
            sub->show();
        show();
        return ExecResult;
    }
    TDBExtForm* caller = callingForm(ownerForm_);
    if (caller)
        caller->BeginAction();
    struct AfterGuard {
        TDBExtForm* self;
        ~AfterGuard()
        {
            self->inModalLoop_ = false;
            if (TDBExtForm* again = callingForm(self->ownerForm_); again && again != self)
                again->EndAction();
            if (self->freeAfterModalLoop_) {
                self->freeAfterModalLoop_ = false;
                self->freeWhenDone();
            }
        }
    } guard{this};
    inModalLoop_ = true;
    setWindowModality(Qt::ApplicationModal);
    exec();
    return ExecResult;
}

TDBExtForm* TDBExtForm::callingForm(QWidget* owner)
{
    if (auto* form = qobject_cast<TDBExtForm*>(owner))
        return form;
    return qobject_cast<TDBExtForm*>(QApplication::activeWindow());
}

void TDBExtForm::SetOpenParams(TDBFormFilter* params)
{
    OpenParams = params;
    if (OpenParams && Filters && ApplyParamsToFilters(OpenParams, Filters)) {
        ApplyFilters(Filters);
        RefreshRecords(Variant(), nullptr, true);
    }
}

void TDBExtForm::KeepOwnOpenParams()
{
    if (!OpenParams || OpenParams == ownOpenParams_.get())
        return;
    std::unique_ptr<TDBFormFilter> copy = OpenParams->Clone();
    ownOpenParams_ = std::move(copy);
    OpenParams = ownOpenParams_.get();
}

namespace {

// The grids among the widgets below the widget, depth first in the order of the children, as
// findChildren lists the descendants. A grid is a widget (its GridWidget), and a widget's
// parent is a widget: the other objects (actions, layouts, the data module's queries) and what
// they hold are passed by.
void collectGrids(const QObject* parent, QList<rz::forms::FormGrid*>& grids)
{
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        if (auto* grid = dynamic_cast<rz::forms::FormGrid*>(child))
            grids << grid;
        collectGrids(child, grids);
    }
}

} // namespace

QList<rz::forms::FormGrid*> TDBExtForm::Grids() const
{
    QList<rz::forms::FormGrid*> grids;
    collectGrids(this, grids);
    return grids;
}

std::int32_t TDBExtForm::GetGridCount() const
{
    return std::int32_t(Grids().size());
}

rz::forms::FormGrid* TDBExtForm::GetGrid(std::int32_t index) const
{
    if (index < 0)
        return nullptr;
    return Grids().value(index, nullptr);
}

QRect TDBExtForm::ScaleRect(int left, int top, int width, int height) const
{
    return QRect(ScaleValue(left), ScaleValue(top), ScaleValue(width), ScaleValue(height));
}

std::int32_t TDBExtForm::ScaleValue(std::int32_t value) const
{
    const int screen = ScreenPixelsPerInch();
    if (!Scaled || PixelsPerInch == screen)
        return value;
    return rz::windows::MulDiv(value, screen, PixelsPerInch);
}

std::int32_t TDBExtForm::UnscaleValue(std::int32_t value) const
{
    const int screen = ScreenPixelsPerInch();
    if (!Scaled || PixelsPerInch == screen)
        return value;
    return rz::windows::MulDiv(value, PixelsPerInch, screen);
}

std::uint8_t TDBExtForm::GetSaveFlags() const
{
    std::uint8_t flags = SaveFlags;
    if (!Settings.SaveFormPosition)
        flags &= ~sfPosition;
    if (!Settings.SaveFormSize)
        flags &= ~sfSize;
    if (!Settings.SaveFormElementsState)
        flags &= ~sfElements;
    if (!Settings.SaveFormFilters)
        flags &= ~sfMainFilters;
    if (!Settings.SaveExtendedFilters)
        flags &= ~sfExtendedFilters;
    const QList<rz::forms::FormGrid*> grids = Grids();
    if (!grids.isEmpty()) {
        bool columns = false, sorting = false;
        for (rz::forms::FormGrid* grid : grids) {
            columns = columns || grid->SaveColumnsStateOption();
            sorting = sorting || grid->SaveSortingStateOption();
        }
        if (!columns)
            flags &= ~sfGridColumns;
        if (!sorting)
            flags &= ~sfGridSorting;
    }
    return flags;
}

void TDBExtForm::SetCardCaption(const QString& caption, const QString& viewCaption)
{
    cardCaption_ = caption;
    viewCaption_ = viewCaption;
    SetViewOnly(viewOnly_);
}

void TDBExtForm::SetViewOnly(bool viewOnly)
{
    viewOnly_ = viewOnly;
    if (!viewOnly_)
        setWindowTitle(cardCaption_);
    else
        setWindowTitle(viewCaption_.isEmpty() ? ReadOnlyCardCaption(cardCaption_) : viewCaption_);
}

void TDBExtForm::MaximizeInClientArea()
{
    if (FormStyle() != fsMDIChild || borderStyle_ != bsSizeable || inModalLoop_)
        return;
    FitToMainForm(this, 5, 5);
    CenterForm(this, false);
}

// ---- hooks ----

bool TDBExtForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (!params || !filters)
        return false;
    *filters = *params;
    return true;
}

bool TDBExtForm::ValidateFilters(TDBFormFilter*) { return true; }

QString TDBExtForm::BuildQueryText(const QString&, TOrderBy, TQueryKind, TFilterConditions, TJoins, const QString&)
{
    return QString();
}

void TDBExtForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool) {}
void TDBExtForm::BeforeAction() {}

void TDBExtForm::ClearFilters()
{
    if (!Filters)
        return;
    Filters->Clear(Settings.SeparateFilterClearing ? 0 : 1, true);
    ApplyFilters(Filters);
}

void TDBExtForm::ShowFormTemplates() {}
bool TDBExtForm::IsExtendedFilterActive() { return false; }
std::int32_t TDBExtForm::GetCurrentRecordId() { return 0; }

std::unique_ptr<TBaseRegistryController> TDBExtForm::CreateSettingsStore()
{
    return CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
}

TBaseRegistryController* TDBExtForm::SettingsStoreOrOwn(TBaseRegistryController* given, bool forSaving,
                                                        std::unique_ptr<TBaseRegistryController>& own)
{
    if (given)
        return given;
    own = CreateSettingsStore();
    if (!own || !own->OpenKey(GetSettingsPath(forSaving), forSaving))
        return nullptr;
    return own.get();
}

TBaseRegistryController* TDBExtForm::SettingsStoreAt(TBaseRegistryController* given, const QString& path, bool make,
                                                     std::unique_ptr<TBaseRegistryController>& own)
{
    if (given)
        return given;
    if (path.isEmpty())
        return nullptr;
    own = CreateSettingsStore();
    if (!own || !own->OpenKey(path, make))
        return nullptr;
    return own.get();
}

QString TDBExtForm::GetTemplatesName() { return QString(); }
QString TDBExtForm::GetSettingsPath(bool) { return QString(); }
void TDBExtForm::DoLocalReportAction(TDBActionClass, TDBFCustomAction*) {}
bool TDBExtForm::LockSelectedRecords() { return false; }
void TDBExtForm::DoOtherAction(TDBActionClass, TDBFCustomAction*) {}

void TDBExtForm::LoadSettings(TBaseRegistryController* store)
{
    if (!store)
        return;
    const QString path = store->GetCurrentPath();
    int left = Left(), top = Top(), width = Width(), height = Height();
    std::int32_t value = 0;

    if ((SaveFlags & sfSize) && (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin)) {
        if (store->ReadIntegerDef(QStringLiteral("ClientWidth"), value, 0))
            width = ScaleValue(value) + (Width() - ClientWidth());
        else if (store->ReadIntegerDef(QStringLiteral("Width"), value, 0))
            width = ScaleValue(value);
        if (store->ReadIntegerDef(QStringLiteral("ClientHeight"), value, 0))
            height = ScaleValue(value) + (Height() - ClientHeight());
        else if (store->ReadIntegerDef(QStringLiteral("Height"), value, 0))
            height = ScaleValue(value);
        if (Constraints.MinHeight && height < Constraints.MinHeight)
            height = Constraints.MinHeight;
        if (Constraints.MaxHeight && height > Constraints.MaxHeight)
            height = Constraints.MaxHeight;
        if (Constraints.MinWidth && width < Constraints.MinWidth)
            width = Constraints.MinWidth;
        if (Constraints.MaxWidth && width > Constraints.MaxWidth)
            width = Constraints.MaxWidth;
    }

    bool hasLeft = false, hasTop = false;
    if (!Modal && (SaveFlags & sfPosition)) {
        if ((hasLeft = store->ReadIntegerDef(QStringLiteral("Left"), value, 0)))
            left = ScaleValue(value);
        if ((hasTop = store->ReadIntegerDef(QStringLiteral("Top"), value, 0)))
            top = ScaleValue(value);
    } else {
        left = ScaleValue(30);
        top = ScaleValue(40);
    }

    if (SaveFlags & sfElements) {
        bool show = false;
        if (store->ReadBoolDef(QStringLiteral("ShowMainButtons"), show, false))
            ShowMainButtons(show);
    }

    SetBounds(left, top, width, height);
    const bool placed = !Modal && (SaveFlags & sfPosition) && hasLeft && hasTop;
    if (!placed && Settings.AutoCentering)
        centre();

    if (Filters && (!OpenParams || !ApplyParamsToFilters(OpenParams, Filters))
        && (SaveFlags & (sfMainFilters | sfExtendedFilters))) {
        if (store->OpenKey(QStringLiteral("Filters"), false)) {
            Filters->LoadFromStore(store, 1);
            store->CloseKey();
            store->OpenKey(path, true);
        }
    }

    if (SaveFlags & (sfGridColumns | sfGridSorting)) {
        for (rz::forms::FormGrid* grid : Grids())
            grid->LoadGridState(store);
        // Each grid goes back to the window's key after its layout: the key is opened again only
        // when one did not.
        if (store->GetCurrentPath() != path) {
            store->CloseKey();
            store->OpenKey(path, true);
        }
    }
}

void TDBExtForm::DoRecordAction(TDBActionClass, TDBFCustomAction*) {}

void TDBExtForm::RefreshRecords(const Variant& key, QObject* sender, bool rebuild)
{
    if (!ValidateFilters(Filters))
        return;
    PaintPendingUpdates(this);
    awayUnread_ = false;
    QueryData(Filters, key, sender, rebuild);
}

void TDBExtForm::ReservedHook() {}
void TDBExtForm::DoReportAction(TDBActionClass, TDBFCustomAction*) {}

void TDBExtForm::ResetSettings(TBaseRegistryController* templateStore)
{
    const QString path = GetSettingsPath(templateStore != nullptr);
    if (path.isEmpty())
        return;
    if (!templateStore && !SupportedActions.Contains<TDBFResetSettings>())
        return;
    if (std::unique_ptr<TBaseRegistryController> store = CreateSettingsStore()) {
        if (templateStore) {
            const std::uint8_t flags = GetSaveFlags();
            if (Settings.AutoSaveSettings && flags) {
                std::unique_ptr<TBaseRegistryController> current = CreateSettingsStore();
                if (current && current->OpenKey(GetSettingsPath(true), true))
                    SaveSettings(flags, current.get());
            }
            struct BarGuard {
                ~BarGuard()
                {
                    GlobalProgressBar.SetVisible(false);
                    GlobalProgressBar.SetPosition(0);
                }
            } bar;
            GlobalProgressBar.SetVisible(true);
            if (store->OpenKey(path, true)) {
                GlobalProgressBar.SetMax(templateStore->GetTotalItemsCount());
                std::int32_t counter = 0;
                CopyRegistryKey(templateStore, store.get(), counter,
                                [](std::int32_t copied) { GlobalProgressBar.SetPosition(copied); },
                                false);
            }
        } else {
            store->DeleteKey(path);
        }
    }
    ClosedByReset = true;
    close();
}

void TDBExtForm::AfterAction() {}
bool TDBExtForm::ShowExtendedFilter() { return false; }

void TDBExtForm::SetSettings(const TDBExtFormSettings&) {}

void TDBExtForm::ApplyFilters(TDBFormFilter*) {}
void TDBExtForm::SetQueryParams(TIBQuery*, TQueryKind, const Variant&, const Variant&) {}
void TDBExtForm::SetShowMainButtons(bool) {}

void TDBExtForm::ShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    SetShowMainButtons(show);
    MainButtonsShown = show;
}

void TDBExtForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags || !store)
        return;
    const QString path = store->GetCurrentPath();
    if (flags & sfElements)
        store->WriteInteger(QStringLiteral("ShowMainButtons"), MainButtonsShown ? 1 : 0);
    // A minimised window keeps the place and size it is restored to, not those of its icon.
    const QRect frame = normalFrame();
    if ((flags & sfPosition) && !Modal) {
        store->WriteInteger(QStringLiteral("Left"), UnscaleValue(frame.left()));
        store->WriteInteger(QStringLiteral("Top"), UnscaleValue(frame.top()));
    }
    if (flags & sfSize) {
        const QSize client = normalClientSize();
        store->WriteInteger(QStringLiteral("ClientWidth"), UnscaleValue(client.width()));
        store->WriteInteger(QStringLiteral("ClientHeight"), UnscaleValue(client.height()));
    }
    if (Filters && ValidateFilters(Filters) && (flags & (sfMainFilters | sfExtendedFilters))) {
        store->OpenKey(QStringLiteral("Filters"), true);
        Filters->SaveToStore((flags >> 5) & 3, store);
        store->CloseKey();
        store->OpenKey(path, true);
    }
    unsigned gridFlags = 0;
    if (flags & sfGridColumns)
        gridFlags |= 1;
    if (flags & sfGridSorting)
        gridFlags |= 2;
    if (!gridFlags)
        return;
    for (rz::forms::FormGrid* grid : Grids())
        grid->SaveGridState(gridFlags, store);
    store->CloseKey();
    store->OpenKey(path, true);
}

void TDBExtForm::SaveSettingsAsTemplate() {}

// ---- closing and activation ----

bool TDBExtForm::CloseQuery()
{
    if (Filters)
        return ValidateFilters(Filters);
    return true;
}

void TDBExtForm::closeWindow(TCloseAction& action)
{
    // A state that cannot be saved does not keep the window's own closing from running: a
    // card's close handler may still have to write its record.
    std::exception_ptr failure;
    try {
        saveStateOnClose();
    } catch (...) {
        failure = std::current_exception();
    }
    action = caFree;
    if (OnClose)
        OnClose(this, action);
    for (const auto& part : closingParts_)
        part(action);
    DoClose(action);
    if (failure)
        std::rethrow_exception(failure);
}

void TDBExtForm::DoClose(TCloseAction&) {}

void TDBExtForm::saveStateOnClose()
{
    const std::uint8_t flags = GetSaveFlags();
    if (Settings.AutoSaveSettings && !ClosedByReset && flags) {
        const QString path = GetSettingsPath(true);
        if (!path.isEmpty()) {
            std::unique_ptr<TBaseRegistryController> store = CreateSettingsStore();
            if (store && store->OpenKey(path, true))
                SaveSettings(flags, store.get());
        }
    }
}

void TDBExtForm::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    bool canClose = false;
    try {
        canClose = CloseQuery();
    } catch (const std::exception& error) {
        ShowErrorMessage(this, error);
    }
    if (!canClose) {
        event->ignore();
        return;
    }
    TCloseAction action = caFree;
    try {
        closeWindow(action);
    } catch (const std::exception& error) {
        // The state could not be saved; the window closes all the same.
        ShowErrorMessage(this, error);
        action = caFree;
    }
    switch (action) {
    case caNone:
        event->ignore();
        return;
    case caMinimize:
        event->ignore();
        (MdiSubWindow() ? static_cast<QWidget*>(MdiSubWindow()) : this)->showMinimized();
        return;
    case caHide:
        event->accept();
        return;
    case caFree:
        closing_ = true;
        event->accept();
        if (actionRuns_ > 0) {
            // An action of the window is still on the stack: it is freed once that ends.
            freeAfterActions_ = true;
            if (QMdiSubWindow* sub = MdiSubWindow())
                hideMdiFrame(sub);
            return;
        }
        // Freed when the event loop runs again, so that the caller of a modal window reads it
        // first.
        if (QMdiSubWindow* sub = MdiSubWindow())
            hideMdiFrame(sub);
        freeWhenDone();
        return;
    }
}

void TDBExtForm::hideMdiFrame(QMdiSubWindow* sub)
{
    // Once the closing is over, the focus chain hands the activation to the first window opened:
    // it goes back to the one used last before this one.
    QMdiArea* area = sub->mdiArea();
    const bool current = area && area->currentSubWindow() == sub;
    QPointer<QMdiSubWindow> previous;
    if (current) {
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.crbegin(); it != history.crend() && !previous; ++it)
            if (*it != sub && (*it)->isVisible())
                previous = *it;
    }
    sub->hide();
    if (previous)
        QTimer::singleShot(0, area, [area, previous] {
            if (!previous || !previous->isVisible())
                return;
            area->setActiveSubWindow(previous);
            // The focus goes with it: the main window gives the activation to the window that
            // holds its focus whenever it becomes active itself.
            QWidget* focus = previous->focusWidget();
            (focus ? focus : static_cast<QWidget*>(previous))->setFocus(Qt::OtherFocusReason);
        });
}

bool TDBExtForm::eventFilter(QObject* watched, QEvent* event)
{
    // The active MDI child of a main window the user leaves for another program and comes back
    // to (its area does not deactivate it meanwhile); a dialog of its own leaves the program
    // active and changes nothing.
    if (watched != this && watched == window() && MdiSubWindow()) {
        if (event->type() == QEvent::WindowDeactivate && active_ && !QApplication::activeWindow())
            awayUnread_ = isVisible();
        else if (event->type() == QEvent::WindowActivate && active_ && std::exchange(awayUnread_, false))
            QTimer::singleShot(0, this, [this] { RunUserAction(this, [this] { ReturnedTo(); }); });
    }
    if (watched == MdiSubWindow() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        noteNormalGeometry();
    // A double click on the caption of the MDI frame neither maximises nor restores.
    if (watched == MdiSubWindow() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->position().y() < MdiSubWindow()->contentsMargins().top()) {
            HandleCaptionDoubleClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDBExtForm::keyPressEvent(QKeyEvent* event)
{
    // A window inside the main window gets its F1 from the main window's help command.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && isWindow()) {
        event->accept();
        // A window with a help command of its own gives F1 to it alone: the key only comes
        // here while that command is disabled (no topic to show), and then does nothing.
        for (const QAction* action : findChildren<QAction*>())
            if (action->shortcuts().contains(QKeySequence(Qt::Key_F1)))
                return;
        RunUserAction(this, [this] { ShowHelpTopic(HelpContext, this); });
        return;
    }
    if (rz::forms::MoveOnFromValueField(this, *event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDBExtForm::reject() { close(); }

void TDBExtForm::done(int result)
{
    // The result is what Execute answers; a close the window refuses leaves the one it had.
    const std::int32_t before = ExecResult;
    ExecResult = result;
    if (!close())
        ExecResult = before;
}

bool TDBExtForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (isWindow())
            setActive(true);
        break;
    case QEvent::WindowDeactivate:
        if (isWindow())
            setActive(false);
        break;
    case QEvent::WindowUnblocked:
        // A modal window over this one has closed. Without a window manager to hand the activation
        // back no window would be active, and this one would stay as its deactivation left it (its
        // buttons let go of their actions) until it is clicked: it takes the activation back once
        // the modal window has gone.
        if (isWindow())
            QTimer::singleShot(0, this, [this] {
                const QWidget* modal = QApplication::activeModalWidget();
                if (isVisible() && !QApplication::activeWindow() && (!modal || modal == this))
                    activateWindow();
            });
        break;
    case QEvent::Show:
        // What the user types from now on is what closing without storing would lose.
        if (isWindow())
            TTypedChanges::Watch(this);
        // A modal window opens on the active control it names, or else on its first entry, so
        // that the first keys typed are kept.
        if (Modal && activeControl_ && activeControl_->isVisibleTo(this) && activeControl_->isEnabled())
            activeControl_->setFocus(Qt::OtherFocusReason);
        else if (Modal)
            rz::forms::FocusFirstEntry(this);
        // Until a window shows, its hidden controls do not tell its layout their final sizes; they
        // have been shown now, and the layout may make the window larger than it was built. It
        // is centred again by its real size, or kept on the screen.
        if (isWindow()) {
            if (QLayout* own = layout())
                own->activate();
            if (centreOnShow_) {
                const QPoint offset = QPoint(Left(), Top()) - centredAt_;
                CenterForm(this, Modal);
                if (!offset.isNull()) {
                    SetBounds(Left() + offset.x(), Top() + offset.y(), Width(), Height());
                    FitIntoVisibleArea(this);
                }
            } else
                FitIntoVisibleArea(this);
        }
        centreOnShow_ = false;
        break;
    case QEvent::Resize:
        noteNormalGeometry();
        break;
    case QEvent::ShortcutOverride:
        rz::forms::TakeInlineCompletion(this, *static_cast<QKeyEvent*>(event));
        break;
    case QEvent::NonClientAreaMouseButtonDblClick:
        HandleCaptionDoubleClick();
        return true;
    default:
        break;
    }
    return QDialog::event(event);
}

void TDBExtForm::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    RunUserAction(this, [this, active] {
        if (active) {
            EndAction();
            Activate();
            if (std::exchange(awayUnread_, false))
                ReturnedTo();
        } else {
            BeginAction();
            Deactivate();
        }
    });
}

void TDBExtForm::Activate() {}
void TDBExtForm::ReturnedTo() {}
void TDBExtForm::Deactivate() {}
