#include "shell/Mainappform.h"

#include "framework/forms/DBExtEditActions.h"
#include "framework/foundation/Helpservice.h"
#include "framework/grid/DataSetActions.h"
#include "framework/forms/FrameShortcuts.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/TypedChanges.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "shell/About.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Maindatamodule.h"
#include "shell/Mainimages.h"
#include "shell/Mainmenucommands.h"
#include "shell/Regsettingspaths.h"
#include "shell/Stdeditcommands.h"
#include "shell/Windowdispatcher.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

TMainAppForm* MainAppForm = nullptr;

namespace {

// Widths of the status-bar panels in design pixels at 96 dots per inch.
constexpr int kPanelWidths[TMainAppForm::StatusPanelCount] = {355, 250, 200, 50, 35, 40, 37, 37, 50};
constexpr int kModePanel = 4;

// Registry names and design places of the tool bars: standard, record, data, window.
struct BarInfo {
    const char* object;
    const char* registryName;
    const char* action;
    QPoint design;
};
constexpr BarInfo kBars[] = {
    {"StandardToolBar", "StandardToolbar", "acStandardToolBar", {11, 2}},
    {"RecordToolBar", "RecordToolbar", "acRecordToolBar", {205, 2}},
    {"DataToolBar", "DataToolbar", "acDataToolBar", {522, 2}},
    {"WindowToolBar", "WindowToolbar", "acWindowToolBar", {585, 2}},
};
// The order in which the bars are read and written.
constexpr int kLoadOrder[] = {0, 3, 1, 2};
constexpr int kSaveOrder[] = {0, 1, 3, 2};


TMainAppForm::TKeyStateSource& keyStateSource()
{
    static TMainAppForm::TKeyStateSource source;
    return source;
}


// A status-bar panel: its design width while the window has room, narrower when it has not.
class TStatusPanel : public QLabel {
public:
    TStatusPanel(int width, QWidget* parent) : QLabel(parent), width_(width)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return QSize(width_, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }

private:
    int width_;
};

// The input-mode panel: the mode word centred, greyed when the focused control does not use
// the lazy edits' insert mode; the last character of its text is that marker, never drawn.
class TModePanel : public TStatusPanel {
public:
    using TStatusPanel::TStatusPanel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QString content = text();
        if (content.isEmpty())
            return;
        QPainter painter(this);
        const bool lazy = content.endsWith(QLatin1Char('N'));
        painter.setPen(lazy ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
        painter.drawText(rect().adjusted(-1, 1, -1, 1), Qt::AlignHCenter | Qt::AlignTop, content.left(content.size() - 1));
    }
};

// The free characters left in a field: its maximum length less its text, when it has one.
bool freeCharacters(QWidget* control, int& free)
{
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Qt's default for "no limit" is 32767.
        if (edit->maxLength() <= 0 || edit->maxLength() >= 32767)
            return false;
        free = edit->maxLength() - int(edit->text().size());
        return true;
    }
    if (auto* memo = qobject_cast<TLazyMemo*>(control); memo && memo->MaxLength() > 0) {
        free = memo->MaxLength() - int(memo->toPlainText().size());
        return true;
    }
    return false;
}

} // namespace

void TMainAppForm::updateEditActions()
{
    const std::pair<const char*, TStdEditCommand> commands[] = {
        {"acCut", TStdEditCommand::Cut},         {"acCopy", TStdEditCommand::Copy},
        {"acPaste", TStdEditCommand::Paste},     {"acDelete", TStdEditCommand::Delete},
        {"acSelectAll", TStdEditCommand::SelectAll}, {"acUndo", TStdEditCommand::Undo},
    };
    for (const auto& [name, command] : commands)
        Action(QString::fromLatin1(name))->setEnabled(StdEditCommandAvailable(command));
}

TMainAppForm::TMainAppForm(QWidget* owner)
    : QMainWindow(owner)
{
    setObjectName(QStringLiteral("MainAppForm"));
    endSession_ = false;
    setWindowTitle(QString(Csr::_strMainFormCaption) + QString(Csr::_strModuleName));
    setFont(SmallFormFont(font()));
    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);
    MdiArea->installEventFilter(this);
    MdiArea->viewport()->installEventFilter(this);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this] { updateWindowActions(); });

    MainEnabledImageList = MainEnabledImages();
    MainImageList = MainWindowImages();
    CommonGridImageList = CommonGridImages();
    SetCommonImageList(&CommonGridImageList);
    openCommands_ = OpenWindowCommands();
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    // A key that the active data window's own action carries goes to that action.
    ShareFrameShortcuts(this);

    // The commands of this system that have no place in it.
    for (const char* name : {"acReLogon", "acActiveUsers", "acChangePassword", "acTasksScheduler"})
        Action(QString::fromLatin1(name))->setVisible(false);

    SetEditPopupMenu(StdEditMenu);
    GlobalProgressBar.SetProgressBar(AppProgressBar);
    DefaultFormSettings.ImageList = &MainImageList;
    GetApplicationSettings().FormSettings.ImageList = &MainImageList;

    resize(ScaleByScreenPPI(827, 96), ScaleByScreenPPI(573, 96));
    MainAppForm = this;
    if (!GetMainForm())
        SetMainForm(this);
    LoadWindowSettings();
    updateWindowActions();

    // Idle: the moment the event loop has nothing more to do.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TMainAppForm::ApplicationIdle);
}

TMainAppForm::~TMainAppForm()
{
    // The children still signal while the window is taken apart; nothing of it may answer.
    if (MdiArea)
        MdiArea->disconnect(this);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->disconnect(this);
    if (DefaultFormSettings.ImageList == &MainImageList)
        DefaultFormSettings.ImageList = nullptr;
    if (GetApplicationSettings().FormSettings.ImageList == &MainImageList)
        GetApplicationSettings().FormSettings.ImageList = nullptr;
    if (GetCommonImageList() == &CommonGridImageList)
        SetCommonImageList(nullptr);
    if (GetMainForm() == this)
        SetMainForm(nullptr);
    if (MainAppForm == this)
        MainAppForm = nullptr;
}

QAction* TMainAppForm::Action(const QString& name) const
{
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

QAction* TMainAppForm::addAction(const QString& name, QAction* action)
{
    action->setParent(this);
    action->setObjectName(name);
    QMainWindow::addAction(action); // shortcuts work wherever the focus is in the window
    return action;
}

void TMainAppForm::createActions()
{
    auto plain = [this](const char* name) { return addAction(QString::fromLatin1(name), new QAction(this)); };

    // Commands of the main window itself.
    connect(plain("acExit"), &QAction::triggered, this, [this] { close(); });
    for (const char* name : {"acReLogon", "acActiveUsers", "acChangePassword", "acTasksScheduler"})
        plain(name);
    connect(plain("acWindowNext"), &QAction::triggered, MdiArea, &QMdiArea::activateNextSubWindow);
    connect(plain("acWindowPrevious"), &QAction::triggered, MdiArea, &QMdiArea::activatePreviousSubWindow);
    connect(plain("acWindowClose"), &QAction::triggered, this, [this] {
        if (QMdiSubWindow* sub = MdiArea->currentSubWindow())
            sub->close();
    });
    connect(plain("acWindowCloseAll"), &QAction::triggered, this, &TMainAppForm::closeAllWindows);
    for (const BarInfo& bar : kBars) {
        QAction* action = plain(bar.action);
        action->setCheckable(true);
        action->setChecked(true);
    }
    QAction* status = plain("acStatusBar");
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool on) {
        MainStatusBar->setVisible(on);
        updateMargins();
    });
    connect(plain("acAbout"), &QAction::triggered, this, [this] { ShowAboutBox(this, HelpContentsTopic); });
    connect(plain("acHelpContents"), &QAction::triggered, this, [this] { ShowHelpTopic(HelpContentsTopic, this); });
    connect(plain("acHelpContext"), &QAction::triggered, this, [this] {
        TDBExtForm* form = TDBFCustomAction::ActiveDataForm();
        ShowHelpTopic(form ? form->HelpContext : 0, form ? static_cast<QWidget*>(form) : this);
    });

    // The standard edit commands work on the focused edit field.
    connect(plain("acCut"), &QAction::triggered, this, [] { RunStdEditCommand(TStdEditCommand::Cut); });
    connect(plain("acCopy"), &QAction::triggered, this, [] { RunStdEditCommand(TStdEditCommand::Copy); });
    connect(plain("acPaste"), &QAction::triggered, this, [] { RunStdEditCommand(TStdEditCommand::Paste); });
    connect(plain("acDelete"), &QAction::triggered, this, [] { RunStdEditCommand(TStdEditCommand::Delete); });
    connect(plain("acSelectAll"), &QAction::triggered, this, [] { RunStdEditCommand(TStdEditCommand::SelectAll); });
    connect(plain("acUndo"), &QAction::triggered, this, [] { RunStdEditCommand(TStdEditCommand::Undo); });
    // The dataset commands act on the focused grid's records.
    addAction(QStringLiteral("acFirstRecord"), new TDataSetFirst(this));
    addAction(QStringLiteral("acPriorRecord"), new TDataSetPrior(this));
    addAction(QStringLiteral("acNextRecord"), new TDataSetNext(this));
    addAction(QStringLiteral("acLastRecord"), new TDataSetLast(this));
    // The handbook of the focused lookup edit, when that edit names one.
    addAction(QStringLiteral("acRelDirectory"), new TDBLRelDirectory(this));

    // Generic form, grid and edit actions: their classes decide when they are enabled.
    addAction(QStringLiteral("acPrint"), new TDBFPrint(this));
    addAction(QStringLiteral("acPrintPreview"), new TDBFPrintPreview(this));
    addAction(QStringLiteral("acModifyReport"), new TDBFModifyReport(this));
    addAction(QStringLiteral("acClearFilters"), new TDBFClearFilters(this));
    addAction(QStringLiteral("acRefreshRecords"), new TDBFRefreshRecords(this));
    auto* advFiltering = new TDBFAdvFiltering(this);
    advFiltering->Images = &MainEnabledImageList;
    advFiltering->PassiveImageIndex = 18;
    advFiltering->ActiveImageIndex = 19;
    addAction(QStringLiteral("acAdvFiltering"), advFiltering);
    addAction(QStringLiteral("acAddRecord"), new TDBFAddRecord(this));
    addAction(QStringLiteral("acDuplicateRecord"), new TDBFDuplicateRecord(this));
    addAction(QStringLiteral("acEditRecord"), new TDBFEditRecord(this));
    addAction(QStringLiteral("acDeleteRecord"), new TDBFDeleteRecord(this));
    addAction(QStringLiteral("acRecordsCount"), new TDBFRecordsCount(this));
    addAction(QStringLiteral("acRecordActionsList"), new TDBFRecordActionsList(this));
    addAction(QStringLiteral("acSaveSettings"), new TDBFSaveSettings(this));
    addAction(QStringLiteral("acResetSettings"), new TDBFResetSettings(this));
    addAction(QStringLiteral("acSaveSettingsAsTemplate"), new TDBFSaveSettingsAsTemplate(this));
    addAction(QStringLiteral("acFormTemplates"), new TDBFFormTemplates(this));
    addAction(QStringLiteral("acMainButtonsState"), new TDBFMainButtonsState(this));
    addAction(QStringLiteral("acMaximizedFormSize"), new TDBFMaximizedFormSize(this));
    addAction(QStringLiteral("acSorting"), new TDBGSortAction(this));
    addAction(QStringLiteral("acVisibleColumns"), new TDBGVisibleAction(this));
    addAction(QStringLiteral("acSelRowsCount"), new TDBGSelRowsCountAction(this));
    auto* colManager = new TDBGColManagerAction(this);
    colManager->HelpContext = 1013;
    addAction(QStringLiteral("acColManager"), colManager);
    auto* sortManager = new TDBGSortManagerAction(this);
    sortManager->HelpContext = 1023;
    addAction(QStringLiteral("acSortManager"), sortManager);
    addAction(QStringLiteral("acDataExport"), new TDBGDataExportAction(this));
    addAction(QStringLiteral("acDataAggregate"), new TDBGDataAggregateAction(this));
    addAction(QStringLiteral("acUpperCase"), new TEditUpperCase(this));
    addAction(QStringLiteral("acLowerCase"), new TEditLowerCase(this));
    addAction(QStringLiteral("acChangeCase"), new TEditChangeCase(this));
    addAction(QStringLiteral("acDecodeEngToUkr"), new TEditDecodeEngToUkr(this));
    addAction(QStringLiteral("acDecodeEngToRus"), new TEditDecodeEngToRus(this));
    addAction(QStringLiteral("acDecodeRusToUkr"), new TEditDecodeRusToUkr(this));
    addAction(QStringLiteral("acDecodeRusToEng"), new TEditDecodeRusToEng(this));
    addAction(QStringLiteral("acDecodeUkrToEng"), new TEditDecodeUkrToEng(this));
    addAction(QStringLiteral("acDecodeUkrToRus"), new TEditDecodeUkrToRus(this));

    // Commands that open windows by their codes.
    for (const TOpenWindowCommand& c : OpenWindowCommands()) {
        QAction* action = plain(c.Name);
        const TWindowCode code = c.Code;
        const bool modal = c.Modal;
        const int key = c.KeyValue;
        connect(action, &QAction::triggered, this, [this, code, modal, key] { openWindowCommand(code, modal, key); });
    }
    ApplyActionTexts([this](const QString& name) { return Action(name); });

    // The client actions, by the names of their menu items; the current journal's takes the
    // journal picture of the command images.
    addAction(QStringLiteral("mnuQuestionsCount"), new TDBFQuestionsCount(this));
    addAction(QStringLiteral("mnuDeclarantsCount"), new TDBFDeclarantsCount(this));
    addAction(QStringLiteral("mnuSelMainRegJournal"), new TDBFRegJournals(this));
    addAction(QStringLiteral("mnuSelAddRegJournals"), new TDBFAddRegJournals(this));
    addAction(QStringLiteral("mnuChangeDocRegJournal"), new TDBFChangeDocRegJournal(this));
    addAction(QStringLiteral("mnuCommonDocumentInfo"), new TDBFCommonDocInfo(this));
    addAction(QStringLiteral("mnuDocumentsRegistry"), new TDBFDocumentsRegistry(this));

    for (const QString& name : PicturedActions())
        if (QAction* action = Action(name))
            action->setIcon(ActionPicture(name));
    Action(QStringLiteral("mnuSelMainRegJournal"))->setIcon(MainEnabledImageList.at(34));
}

void TMainAppForm::openWindowCommand(TWindowCode code, bool modal, int keyValue)
{
    // The rules a window asks of its command stand beside its constructor.
    if (!WindowCommandAllowed(code, this))
        return;
    if (keyValue == 0) {
        OpenWindowByCode(code, this, modal, nullptr, nullptr, nullptr, false);
        return;
    }
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(std::int32_t(keyValue));
    OpenWindowByCode(code, this, modal, &params, nullptr, nullptr, false);
}

void TMainAppForm::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    const TMainMenus menus = BuildMainMenus(menuBar(), this, [this](const QString& name) { return Action(name); });
    StdEditMenu = menus.StdEdit;
    ToolBarPopupMenu = menus.ToolBarPopup;
    QMenu* window = menus.Window;
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        for (QAction* a : window->actions())
            if (a->property("rzWindowItem").toBool())
                delete a;
        const QList<QMdiSubWindow*> subs = MdiArea->subWindowList(QMdiArea::CreationOrder);
        bool separated = false;
        int number = 0;
        for (QMdiSubWindow* s : subs) {
            if (s->isHidden())
                continue;
            if (!separated) {
                window->addSeparator()->setProperty("rzWindowItem", true);
                separated = true;
            }
            QAction* item = window->addAction(QStringLiteral("&%1 %2").arg(++number).arg(s->windowTitle()));
            item->setProperty("rzWindowItem", true);
            item->setCheckable(true);
            item->setChecked(s == MdiArea->currentSubWindow());
            connect(item, &QAction::triggered, MdiArea, [this, s] { MdiArea->setActiveSubWindow(s); });
        }
    });
}

void TMainAppForm::createToolBars()
{
    const QList<QList<const char*>> buttons = {
        {"acPrint", "acPrintPreview", "|", "acCut", "acCopy", "acPaste", "acDelete", "|", "acExit"},
        {"acFirstRecord", "acPriorRecord", "acNextRecord", "acLastRecord", "|", "acRefreshRecords", "acClearFilters",
         "acAdvFiltering", "|", "acAddRecord", "acDuplicateRecord", "acEditRecord", "acDeleteRecord", "|",
         "acRecordsCount"},
        {"acDataAggregate", "acDataExport"},
        {"acWindowPrevious", "acWindowNext", "|", "acWindowClose", "acWindowCloseAll"},
    };
    QToolBar** members[] = {&StandardToolBar, &RecordToolBar, &DataToolBar, &WindowToolBar};
    for (int i = 0; i < 4; ++i) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(kBars[i].object));
        bar->setWindowTitle(Action(QString::fromLatin1(kBars[i].action))->text());
        bar->setMovable(true);
        bar->setIconSize(QSize(ScaleByScreenPPI(20, 96), ScaleByScreenPPI(20, 96)));
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) { ToolBarPopupMenu->popup(bar->mapToGlobal(at)); });
        for (const char* name : buttons[i]) {
            if (QByteArray(name) == "|") {
                bar->addSeparator();
                continue;
            }
            bar->addAction(Action(QString::fromLatin1(name)));
        }
        *members[i] = bar;
        bars_ << bar;
        barPositions_ << QPoint(ScaleByScreenPPI(kBars[i].design.x(), 96), ScaleByScreenPPI(kBars[i].design.y(), 96));
        QAction* toggle = Action(QString::fromLatin1(kBars[i].action));
        connect(toggle, &QAction::toggled, bar, &QToolBar::setVisible);
        bar->installEventFilter(this);
    }
    if (StandardToolBar)
        StandardToolBar->setMinimumWidth(ScaleByScreenPPI(177, 96));
    arrangeToolBars();
}

void TMainAppForm::createStatusBar()
{
    MainStatusBar = new QStatusBar(this);
    MainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
    MainStatusBar->setSizeGripEnabled(true);
    const ResourceString* hints[] = {nullptr, &Asr::_msgStatusHint1, &Asr::_msgStatusHint2, &Asr::_msgStatusHint3,
                                     &Asr::_msgStatusHint4, &Asr::_msgStatusHint5, &Asr::_msgStatusHint6,
                                     &Asr::_msgStatusHint7, nullptr};
    for (int i = 0; i < StatusPanelCount; ++i) {
        const int width = ScaleByScreenPPI(kPanelWidths[i], 96);
        QLabel* panel = i == kModePanel ? new TModePanel(width, MainStatusBar) : new TStatusPanel(width, MainStatusBar);
        panel->setObjectName(QStringLiteral("MainStatusBarPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i + 1 < StatusPanelCount)
            panel->setMaximumWidth(width);
        const bool centred = i == 3 || (i >= 5 && i <= 7);
        panel->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        // MainStatusBarMouseMove: each panel names what it shows.
        if (hints[i])
            panel->setToolTip(*hints[i]);
        MainStatusBar->addPermanentWidget(panel, i + 1 == StatusPanelCount ? 1 : 0);
        panels_[i] = panel;
    }
    panels_[kModePanel]->setText(QStringLiteral("ВСТG"));
    setStatusBar(MainStatusBar);
    MainStatusBar->installEventFilter(this);

    AppProgressBar = new QProgressBar(panels_[0]);
    AppProgressBar->setObjectName(QStringLiteral("AppProgressBar"));
    AppProgressBar->setTextVisible(false);
    AppProgressBar->hide();
    const int barHeight = std::max(MainStatusBar->sizeHint().height() - 2, 4);
    AppProgressBar->setGeometry(1, 2, ScaleByScreenPPI(kPanelWidths[0], 96) - 1, barHeight - 2);
}

QMenu* TMainAppForm::createPopupMenu()
{
    // The tool bars bring their own menu.
    return nullptr;
}

void TMainAppForm::SetKeyStateSource(TKeyStateSource source)
{
    keyStateSource() = std::move(source);
}

void TMainAppForm::SetStatusPanelText(int index, const QString& text)
{
    if (index >= 0 && index < StatusPanelCount)
        panels_[index]->setText(text);
}

QString TMainAppForm::StatusPanelText(int index) const
{
    return index >= 0 && index < StatusPanelCount ? panels_[index]->text() : QString();
}

QLabel* TMainAppForm::StatusPanel(int index) const
{
    return index >= 0 && index < StatusPanelCount ? panels_[index] : nullptr;
}

bool TMainAppForm::event(QEvent* event)
{
    // The hints of controls under the mouse go to the first panel.
    if (event->type() == QEvent::StatusTip) {
        if (panels_[0])
            panels_[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainAppForm::eventFilter(QObject* watched, QEvent* event)
{
    // MainControlBarResize: the margins follow the bars.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show
         || event->type() == QEvent::Hide)
        && (watched == MdiArea || watched == MainStatusBar || bars_.contains(watched)))
        updateMargins();
    // A smaller client area keeps every data window within reach: at a start the windows of the
    // last run reopen before the window manager's frame makes the main window smaller, and a
    // register that filled the area would have its buttons under the status bar.
    if (event->type() == QEvent::Resize && MdiArea && watched == MdiArea->viewport()) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() < resize->oldSize().width() || resize->size().height() < resize->oldSize().height())
            for (QMdiSubWindow* sub : MdiArea->subWindowList())
                if (sub->isVisible() && !sub->isMaximized() && !sub->isMinimized() && sub->widget())
                    FitIntoVisibleArea(sub->widget());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainAppForm::updateMargins()
{
    TMainFormMargins* margins = GetMainFormMargins();
    if (!margins || GetMainForm() != this)
        return;
    // The menu bar stands inside this window, so the top margin counts it with the bars.
    margins->Top = MdiArea ? MdiArea->y() : 0;
    margins->Bottom = MainStatusBar && !MainStatusBar->isHidden() ? MainStatusBar->sizeHint().height() : 0;
}

void TMainAppForm::updateWindowActions()
{
    const QList<QMdiSubWindow*> subs = MdiArea->subWindowList();
    const int open = int(std::count_if(subs.begin(), subs.end(), [](QMdiSubWindow* s) { return !s->isHidden(); }));
    Action(QStringLiteral("acWindowNext"))->setEnabled(open > 1);
    Action(QStringLiteral("acWindowPrevious"))->setEnabled(open > 1);
    const bool closable = MdiArea->currentSubWindow() != nullptr && open > 0;
    Action(QStringLiteral("acWindowClose"))->setEnabled(closable);
    Action(QStringLiteral("acWindowCloseAll"))->setEnabled(closable);
    // A command opens something once the window of its code is built.
    for (const TOpenWindowCommand& c : openCommands_)
        Action(QString::fromLatin1(c.Name))->setEnabled(IsWindowRegistered(c.Code));
}

void TMainAppForm::closeAllWindows()
{
    // From the least to the most recently focused; each finishes closing before the next.
    QList<QPointer<QMdiSubWindow>> subs;
    for (QMdiSubWindow* s : MdiArea->subWindowList(QMdiArea::ActivationHistoryOrder))
        subs << s;
    for (const QPointer<QMdiSubWindow>& s : subs) {
        if (s && !s->isHidden())
            s->close();
        QCoreApplication::processEvents();
    }
    updateWindowActions();
}

void TMainAppForm::ApplicationIdle()
{
    // Input mode, marked "N" when the focused control uses the lazy edits' insert mode.
    QWidget* focused = QApplication::focusWidget();
    const bool lazy = qobject_cast<TLazyEdit*>(focused) || qobject_cast<TLazyMemo*>(focused);
    const QString mode = QString(GetInsertMode() ? Asr::_msgInsert : Asr::_msgOverride)
                       + QLatin1Char(lazy ? 'N' : 'G');
    if (panels_[kModePanel]->text() != mode) {
        panels_[kModePanel]->setText(mode);
        panels_[kModePanel]->repaint();
    }
    const TKeyStateSource& keys = keyStateSource();
    SetStatusPanelText(5, keys && keys(Qt::Key_CapsLock) ? QStringLiteral("CAPS") : QString());
    SetStatusPanelText(6, keys && keys(Qt::Key_NumLock) ? QStringLiteral("NUM") : QString());
    int free = 0;
    SetStatusPanelText(7, focused && freeCharacters(focused, free) ? QString::number(free) : QString());
    updateWindowActions();
    updateEditActions();

    // The loop the main window runs in: the one that waits with no modal window or menu up.
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
        const int level = QThread::currentThread()->loopLevel();
        if (mainLoopLevel_ < 0 || level < mainLoopLevel_)
            mainLoopLevel_ = level;
    }
    // Carried out from the event loop, outside the idle notification itself.
    if (endSession_)
        scheduleEndSession(0);
}

void TMainAppForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitPendingBounds(40);
    // FormShow
    if (AppDataModule)
        AppDataModule->FillStatusBar(MainStatusBar);
    updateMargins();
}

// The stored rectangle holds the frame, which a window manager puts round the window only some
// time after it shows: until then the window waits for it, a few times, so that the window
// neither runs below the screen nor grows by its frame at every start.
void TMainAppForm::fitPendingBounds(int triesLeft)
{
    if (!pendingBounds_.isValid())
        return;
    if (isMaximized() || isMinimized()) {
        pendingBounds_ = QRect();
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty() && triesLeft > 0) {
        QTimer::singleShot(50, this, [this, triesLeft] { fitPendingBounds(triesLeft - 1); });
        return;
    }
    if (!frame.isEmpty())
        resize(std::max(pendingBounds_.width() - frame.width(), 1), std::max(pendingBounds_.height() - frame.height(), 1));
    pendingBounds_ = QRect();
}

void TMainAppForm::EndSession()
{
    if (endSession_)
        return;
    endSession_ = true;
    // Carried out when the loop next gets to it, outside the timer that called.
    scheduleEndSession(0);
}

void TMainAppForm::scheduleEndSession(int delay)
{
    if (endScheduled_)
        return;
    endScheduled_ = true;
    QTimer::singleShot(delay, this, [this] {
        endScheduled_ = false;
        carryOutEndSession();
    });
}

bool TMainAppForm::rejectModalWindows()
{
    bool rejected = false;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        rejected = true;
    }
    // Top down: each window hidden makes the one below it the active modal window.
    QList<QWidget*> done;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (done.contains(modal))
            break;
        done << modal;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (modal->isVisible())
            modal->hide();
        rejected = true;
    }
    return rejected;
}

void TMainAppForm::carryOutEndSession()
{
    if (!endSession_)
        return;
    // A window's own question while it is rejected runs a loop of its own: this step waits.
    if (inEndStep_) {
        scheduleEndSession(1);
        return;
    }
    inEndStep_ = true;
    struct StepGuard {
        bool& flag;
        ~StepGuard() { flag = false; }
    } guard{inEndStep_};
    if (AppDataModule)
        AppDataModule->UpdateTimer->stop();
    // The user is told first; then every window goes without a question, since nothing he
    // answered could keep it.
    if (!endMessageShown_) {
        endMessageShown_ = true;
        ShellMessageBox(this, Asr::_msgWorkTimeExhaust, MB_OK | MB_ICONERROR);
        TTypedChanges::SetDiscardUnasked(true);
    }
    // A modal window's loop still runs below this call: the rest waits until every rejected
    // loop has returned, so nothing on their stacks outlives the database or the windows.
    const int level = QThread::currentThread()->loopLevel();
    if (rejectModalWindows() || (mainLoopLevel_ >= 0 && level > mainLoopLevel_)) {
        scheduleEndSession(1);
        return;
    }
    endSession_ = false;
    writeActiveWindows(ActiveWindowsList(true));
    closeAllWindows();
    TTypedChanges::SetDiscardUnasked(false);
    endMessageShown_ = false;
    if (AppDataModule && AppDataModule->AppDatabase->Connected()) {
        TIBDatabase* db = AppDataModule->AppDatabase;
        for (int i = 0; i < db->TransactionCount(); ++i) {
            if (db->Transactions(i)->Active()) {
                try {
                    db->Transactions(i)->Rollback();
                } catch (...) {
                }
            }
        }
        // The database ended the session itself: no report of inactivity.
        db->BeforeDisconnect = nullptr;
        try {
            db->Close();
        } catch (...) {
            db->ForceClose();
        }
    }
    QuitWithoutQuestions();
}

void TMainAppForm::QuitWithoutQuestions()
{
    // Qt closes the top-level windows when the application quits: this one then closes
    // without asking.
    quitting_ = true;
    QCoreApplication::quit();
}

void TMainAppForm::CloseWithoutQuestions()
{
    unasked_ = true;
    close();
    unasked_ = false;
}

bool TMainAppForm::FormCloseQuery()
{
    if (!unasked_ && GetApplicationSettings().Confirmations.Exit
        && ShellMessageBox(this, Asr::_msgSystemQuitConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    SaveActiveWindows();
    closeAllWindows();
    // A window that stayed open (its own question answered Cancel) keeps the program running,
    // connected.
    const QList<QMdiSubWindow*> subs = MdiArea->subWindowList();
    if (std::any_of(subs.begin(), subs.end(), [](QMdiSubWindow* s) { return !s->isHidden(); }))
        return false;
    // An ordinary exit tells the database that the client goes away.
    if (AppDataModule && AppDataModule->AppDatabase->Connected()) {
        try {
            AppDataModule->AppDatabase->Close();
        } catch (...) {
            AppDataModule->AppDatabase->ForceClose();
        }
    }
    return true;
}

void TMainAppForm::FormClose()
{
    try {
        SaveWindowSettings();
    } catch (const Exception&) {
        // The window's frame is not worth keeping the program open for.
    }
}

void TMainAppForm::closeEvent(QCloseEvent* event)
{
    if (quitting_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// ---- state of the window and its open windows ----

QRect TMainAppForm::FitToWorkArea(QRect bounds, QSize workArea)
{
    return FitToWorkArea(bounds, QRect(QPoint(0, 0), workArea));
}

QRect TMainAppForm::FitToWorkArea(QRect bounds, QRect workArea)
{
    int left = bounds.x(), top = bounds.y(), width = bounds.width(), height = bounds.height();
    const int areaWidth = workArea.width(), areaHeight = workArea.height();
    // A window off either edge (one saved on a screen that is gone, or left of or above this
    // one) is centred in the area.
    if (width > areaWidth)
        width = areaWidth - 4;
    if (left < workArea.x() || left - workArea.x() + width > areaWidth)
        left = workArea.x() + (areaWidth - width) / 2;
    if (height > areaHeight)
        height = areaHeight - 4;
    if (top < workArea.y() || top - workArea.y() + height > areaHeight)
        top = workArea.y() + (areaHeight - height) / 2;
    return QRect(left, top, width, height);
}

void TMainAppForm::LoadWindowSettings()
{
    TWinRegistryController store;
    const QString path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MainWindow"), true);
    store.OpenKey(path, true);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QSize work = area.size();
    std::int32_t left = 2, top = 2, height = work.height() - 4, width = work.width() - 4;
    store.ReadIntegerDef(QStringLiteral("Left"), left, 2);
    store.ReadIntegerDef(QStringLiteral("Top"), top, 2);
    store.ReadIntegerDef(QStringLiteral("Height"), height, work.height() - 4);
    store.ReadIntegerDef(QStringLiteral("Width"), width, work.width() - 4);
    const QRect bounds = FitToWorkArea(QRect(left, top, width, height), area);
    // The stored rectangle is the whole window, frame included.
    const QSize frame = frameGeometry().size() - geometry().size();
    move(bounds.topLeft());
    resize(std::max(bounds.width() - frame.width(), 1), std::max(bounds.height() - frame.height(), 1));
    // The frame of a window not shown yet is unknown: the size is corrected when it shows.
    if (!isVisible()) {
        pendingBounds_ = bounds;
        pendingPlace_ = geometry();
    }
    std::int32_t state = 0;
    if (store.ReadIntegerDef(QStringLiteral("State"), state, 0))
        setWindowState(state == 2 ? Qt::WindowMaximized : state == 1 ? Qt::WindowMinimized : Qt::WindowNoState);

    if (store.OpenKey(QStringLiteral("ToolBars"), true)) {
        for (int i : kLoadOrder) {
            const QString name = QString::fromLatin1(kBars[i].registryName);
            bool shown = true;
            store.ReadBoolDef(name, shown, true);
            Action(QString::fromLatin1(kBars[i].action))->setChecked(shown);
            std::int32_t value = 0;
            if (store.ReadIntegerDef(name + QStringLiteral("Left"), value, 0))
                barPositions_[i].setX(ScaleByScreenPPI(value, 96));
            if (store.ReadIntegerDef(name + QStringLiteral("Top"), value, 0))
                barPositions_[i].setY(ScaleByScreenPPI(value, 96));
        }
        bool status = true;
        if (store.ReadBoolDef(QStringLiteral("StatusBar"), status, true))
            Action(QStringLiteral("acStatusBar"))->setChecked(status);
    }
    arrangeToolBars();
    for (int i = 0; i < 4; ++i)
        bars_[i]->setVisible(Action(QString::fromLatin1(kBars[i].action))->isChecked());
    MainStatusBar->setVisible(Action(QStringLiteral("acStatusBar"))->isChecked());
    updateMargins();
}

void TMainAppForm::arrangeToolBars()
{
    // The bars stand in rows by their tops and in each row by their lefts.
    const int rowHeight = std::max(ScaleByScreenPPI(26, 96), 1);
    QList<int> order = {0, 1, 2, 3};
    const auto row = [&](int i) { return (barPositions_[i].y() + rowHeight / 2) / rowHeight; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return row(a) != row(b) ? row(a) < row(b) : barPositions_[a].x() < barPositions_[b].x();
    });
    for (QToolBar* bar : bars_)
        removeToolBarBreak(bar);
    int lastRow = -1;
    for (int i : order) {
        const bool visible = !bars_[i]->isHidden();
        if (lastRow >= 0 && row(i) != lastRow)
            addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bars_[i]);
        bars_[i]->setVisible(visible);
        lastRow = row(i);
    }
}

void TMainAppForm::SaveWindowSettings()
{
    TWinRegistryController store;
    if (!store.OpenKey(GetClientRegistryPath(QStringLiteral("WindowSettings\\MainWindow"), false), true))
        return;
    // The rectangle a maximised or minimised window returns to.
    const QRect client = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    // Closed before its frame came, where it was put: the rectangle it was to take stands. Moved
    // or resized by the clerk meanwhile, the window stands where he left it.
    const bool unmoved = pendingBounds_.isValid() && client == pendingPlace_;
    const QRect normal = unmoved ? pendingBounds_ : client.marginsAdded(frame);
    store.WriteInteger(QStringLiteral("Left"), normal.left());
    store.WriteInteger(QStringLiteral("Top"), normal.top());
    store.WriteInteger(QStringLiteral("Height"), normal.height());
    store.WriteInteger(QStringLiteral("Width"), normal.width());
    store.WriteInteger(QStringLiteral("State"), isMinimized() ? 1 : isMaximized() ? 2 : 0);

    if (!store.OpenKey(QStringLiteral("ToolBars"), true))
        return;
    const int areaTop = menuBar() && !menuBar()->isHidden() ? menuBar()->geometry().bottom() + 1 : 0;
    for (int i : kSaveOrder) {
        QToolBar* bar = bars_[i];
        const QString name = QString::fromLatin1(kBars[i].registryName);
        // A bar laid out on the screen tells its place; else the place it was given.
        QPoint place = barPositions_[i];
        if (isVisible() && bar->isVisible())
            place = QPoint(bar->x(), bar->y() - areaTop);
        store.WriteBool(name, !bar->isHidden());
        store.WriteInteger(name + QStringLiteral("Left"), UnscaleByScreenPPI(place.x(), 96));
        store.WriteInteger(name + QStringLiteral("Top"), UnscaleByScreenPPI(place.y(), 96));
    }
    store.WriteBool(QStringLiteral("StatusBar"), !MainStatusBar->isHidden());
}

QString TMainAppForm::ActiveWindowsList(bool forcedEnd) const
{
    QString list;
    for (QMdiSubWindow* sub : MdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        auto* form = qobject_cast<TDBExtForm*>(sub->widget());
        // Windows that have closed wait hidden for their deletion.
        if (!form || sub->isHidden() || form->FormStyle() != fsMDIChild || ComponentTag(form) == 0)
            continue;
        const QString code = QString::number(ComponentTag(form));
        if (forcedEnd)
            AppendSQLPart(list, code, QStringLiteral(";"), TPartPlacement::SeparatorAfter);
        else
            AppendSQLPart(list, code, QStringLiteral(";"), TPartPlacement::SeparatorBefore);
    }
    return list;
}

void TMainAppForm::writeActiveWindows(const QString& list)
{
    TApplicationSettings& settings = GetApplicationSettings();
    settings.ActiveWindows.clear();
    settings.ActiveWindows = list;
    TWinRegistryController store;
    if (store.OpenKey(GetSettingsRegistryPath(0, QStringLiteral("AppSettings"), false), true))
        store.WriteString(QStringLiteral("ActiveWindows"), settings.ActiveWindows);
}

void TMainAppForm::SaveActiveWindows()
{
    writeActiveWindows(ActiveWindowsList(false));
}

void TMainAppForm::RestoreActiveWindows()
{
    const TApplicationSettings& settings = GetApplicationSettings();
    if (!settings.SaveActiveWindows || settings.ActiveWindows.isEmpty())
        return;
    TWaitCursor cursor(crHourGlass);
    QStringList entries;
    SplitWords(settings.ActiveWindows, QStringLiteral(";"), {}, &entries);
    QWidget* last = nullptr;
    for (const QString& entry : entries) {
        try {
            bool number = false;
            const int code = entry.trimmed().toInt(&number);
            if (number && code > 0 && code <= 0xFFFF)
                OpenWindowByCode(TWindowCode(code), this, false, nullptr, nullptr, &last, true);
        } catch (...) {
            // One window that fails does not keep the others closed.
        }
        QCoreApplication::processEvents();
    }
    if (last) {
        if (QWidget* control = last->focusWidget())
            control->setFocus();
    }
}
