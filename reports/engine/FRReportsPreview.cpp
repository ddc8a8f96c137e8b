/*
 * Shows a report in a preview window with toolbars, menus, zoom, page editing, saving and export,
 * and builds the report inside that window. ShowReportPreview creates the form and runs it; the
 * first show event queues buildReport, and the report's progress handlers switch the actions off
 * and on through EnableReportActions. Toolbar buttons, menu items and shortcuts share one set of
 * actions, so enabling an action in one place covers them all. The report's
 * PreviewOptions().Buttons mask decides what is offered. While the form lives, it replaces the
 * report's progress handlers and puts the former ones back at the end.
 */
#include "reports/engine/FRReportsPreview.h"

#include "framework/forms/ComboBoxKeys.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/HRTimer.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/ResourceString.h"
#include "platform/report/CsvExport.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/ImageExport.h"
#include "platform/report/OdfExport.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportResources.h"
#include "platform/report/RtfExport.h"
#include "platform/report/SpreadsheetXmlExport.h"
#include "platform/report/XlsxExport.h"
#include "reports/engine/FRReportInfo.h"
#include "reports/engine/PDFFRExport.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/Rpr.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("FRReportsPreview", text)
const ResourceString _strCaption = RS("Попередній перегляд");
const ResourceString _strZoomHint = RS("Масштаб зображення");
const ResourceString _strScale = RS("Масштаб");
const ResourceString _strPageWidth = RS("По ширині сторінки");
const ResourceString _strWholePage = RS("Сторінка цілком");
const ResourceString _strReportMenu = RS("&Звіт");
const ResourceString _strEditMenu = RS("&Редагування");
const ResourceString _strViewMenu = RS("В&ид");
const ResourceString _strNavigationMenu = RS("Навігація");
const ResourceString _strToolbarsMenu = RS("Панелі інструментів");
const ResourceString _strViewPopup = RS("Вид");
const ResourceString _strExport = RS("Експорт");
const ResourceString _strExportHint = RS("Експорт звіту");
#undef RS

struct ActionText {
    const char* name;
    const char* caption;
    const char* hint;
    const char* shortcut;
};

// In this table RS leaves the literal as it is: the entries are plain UTF-8 pointers, which
// buildActions turns into strings.
#define RS(text) text
// The order of the rows is binding: buildActions hands the actions out by position to its list of
// members, so a row added or moved here must be added or moved there as well. An absent hint or
// shortcut is an empty string, not a null pointer, since buildActions reads its first character.
const ActionText kActions[] = {
    {"acFirstPage", RS("Перша сторінка"), RS("Перша сторінка"), "Ctrl+PgUp"},
    {"acPreviousPage", RS("Попередня сторінка"), RS("Попередня сторінка"), "PgUp"},
    {"acNextPage", RS("Наступна сторінка"), RS("Наступна сторінка"), "PgDown"},
    {"acLastPage", RS("Остання сторінка"), RS("Остання сторінка"), "Ctrl+PgDown"},
    {"acAddPage", RS("Додати сторінку"), RS("Додати нову сторінку"), "F6"},
    {"acEditPage", RS("Редагувати сторінку"), RS("Редагувати поточну сторінку"), "F4"},
    {"acDelPage", RS("Видалити сторінку"), RS("Видалити поточну сторінку"), "F8"},
    {"acPrint", RS("Друк"), RS("Друк поточного документа"), "Ctrl+P"},
    {"acClose", RS("Зачинити"), RS("Зачинити вікно попереднього перегляду"), "Esc"},
    {"acLoadReport", RS("Відкрити"), RS("Відкрити попереднє сформований звіт"), "Ctrl+O"},
    {"acSaveReport", RS("Зберегти"), RS("Зберегти поточний звіт"), "Ctrl+S"},
    {"acExportReport", RS("Експорт"), RS("Експорт звіту"), "Ctrl+E"},
    {"acSearch", RS("Пошук"), RS("Пошук тексту у звіті"), "Ctrl+F"},
    {"acPageSetup", RS("Властивості сторінки"), RS("Властивості сторінки"), ""},
    {"acOutline", RS("Дерево"), RS("Дерево звіту"), "Ctrl+T"},
    {"acThumbnail", RS("Ескізи"), RS("Ескізи звіту"), ""},
    {"acReportInfo", RS("Інформація"), RS("Інформація про звіт"), "Shift+Ctrl+I"},
    {"acStop", RS("Припинити побудову"), RS("Припинити побудову звіту"), "Shift+Esc"},
    {"acFitToPage", RS("Сторінка цілком"), RS("Сторінка цілком"), ""},
    {"acFitToWidth", RS("По ширині сторінки"), RS("По ширині сторінки"), ""},
    {"acFitToActualSize", RS("100%"), RS("100%"), ""},
    {"acZoomIn", RS("Збільшити"), RS("Збільшити масштаб"), ""},
    {"acZoomOut", RS("Зменшити"), RS("Зменшити масштаб"), ""},
    {"acNavigationToolbar", RS("Навігація"), "", ""},
    {"acZoomToolbar", RS("Масштаб"), "", ""},
    {"acMainToolbar", RS("Функції"), "", ""},
    {"acEditToolbar", RS("Редагування"), "", ""},
    {"acStatusBar", RS("Рядок стану"), RS("Рядок стану"), ""},
    {"acMenu", RS("Меню"), RS("Меню"), "Ctrl+M"},
};
#undef RS

// The zoom box's entries and their scales (0 for the two fit modes).
const int kZoomPercents[] = {500, 400, 300, 200, 150, 100, 75, 50, 25, 0, 0};
// Must equal the length of kZoomPercents. The entry numbers are used as plain constants further
// on: 5 is 100%, 9 page width and 10 whole page, so reordering the list means changing the fit
// methods, ApplyZoomBox and UpdateZoomControls too.
constexpr int kZoomEntries = 11;

// Expects an index from 0 to 10; the fit modes are caught first because their table value is 0,
// while index 2, for instance, gives "300%".
QString zoomEntryText(int index)
{
    if (index == 9)
        return _strPageWidth;
    if (index == 10)
        return _strWholePage;
    return QString::number(kZoomPercents[index]) + QLatin1Char('%');
}

// The menu caption of a filter by its class; a later match wins, as heirs match too.
QString exportCaption(const TReportExportFilter* filter)
{
    // Stays empty for a filter of none of the classes below, and the caption is then empty too,
    // without the dots.
    QString key;
    if (dynamic_cast<const TRtfExportFilter*>(filter))
        key = QStringLiteral("RTFexport");
    if (dynamic_cast<const TPDFExportFilter*>(filter))
        key = QStringLiteral("PDFexport");
    if (dynamic_cast<const THtmlExportFilter*>(filter))
        key = QStringLiteral("HTMLexport");
    if (dynamic_cast<const TXlsxExportFilter*>(filter))
        key = QStringLiteral("XlsOLEexport");
    if (dynamic_cast<const TSpreadsheetXmlExportFilter*>(filter))
        key = QStringLiteral("XlsXMLexport");
    if (dynamic_cast<const TBmpExportFilter*>(filter))
        key = QStringLiteral("BMPexport");
    if (dynamic_cast<const TTiffExportFilter*>(filter))
        key = QStringLiteral("TIFFexport");
    if (dynamic_cast<const TJpegExportFilter*>(filter))
        key = QStringLiteral("JPEGexport");
    if (dynamic_cast<const TGifExportFilter*>(filter))
        key = QStringLiteral("GIFexport");
    if (dynamic_cast<const TCsvExportFilter*>(filter))
        key = QStringLiteral("CSVexport");
    if (dynamic_cast<const TOdsExportFilter*>(filter))
        key = QStringLiteral("ODSExport");
    if (dynamic_cast<const TOdtExportFilter*>(filter))
        key = QStringLiteral("ODTExport");
    return key.isEmpty() ? QString() : ReportResourceText(key) + QStringLiteral(" ...");
}

QString fp3Filter()
{
    // Puts description and mask into the "text|mask" form that QtFileFilter converts; the load and
    // save dialogs both use it.
    return rzreport::QtFileFilter(ReportResourceText(QStringLiteral("clFP3files")) + QStringLiteral(" (*.fp3)|*.fp3"));
}

} // namespace

// ---- Construction ---------------------------------------------------------------------------------

TFRPreviewForm::TFRPreviewForm(QWidget* owner, TReport* report, double startTime, bool clearLast, bool centre, bool fit,
                               const QString& loadPath, const QString& savePath, bool prepared)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr)
{
    setObjectName(QStringLiteral("FRPreviewForm"));
    setWindowTitle(_strCaption);
    setMinimumSize(ScaleValue(720), ScaleValue(500));
    resize(ScaleValue(732), ScaleValue(523));
    // These three calls depend on their order: the toolbars take the actions made first, and the
    // menus need both the actions and the widgets, such as Preview and ExportToolButton.
    buildActions();
    buildWindow();
    buildMenus();

    SupportedActions.Add(TDBActionGroup::Settings);
    report_ = report;
    startTime_ = startTime;
    loadPath_ = loadPath;
    savePath_ = savePath;
    prepared_ = prepared;
    centre_ = centre;
    fit_ = fit;
    editing_ = false;

    clock_ = std::make_unique<THRTimer>();
    if (clock_->Available)
        clock_->StartTimer();
    // A start time of -1 means the caller measured nothing, and then no build time is shown at
    // all; the same holds when the timer is not available.
    timerEnabled_ = startTime_ != -1 && clock_->Available;
    // The caller's time counts as part of the build: 2500 ms spent before and 3 ms here give 2503
    // ms, shown as 2 seconds. Below one second the panel stays empty.
    if (timerEnabled_ && startTime_ + clock_->ReadTimer() >= 1000)
        ShowBuildTime(unsigned((startTime_ + clock_->ReadTimer()) / 1000));

    // The former handlers are kept both to be called from the new ones and to be restored when the
    // window closes.
    savedProgressStart_ = report->OnProgressStart;
    savedProgressStop_ = report->OnProgressStop;
    report->OnProgressStart = [this](TReport* r, TProgressType t, int p) { reportProgressStart(r, t, p); };
    report->OnProgressStop = [this](TReport* r, TProgressType t, int p) { reportProgressStop(r, t, p); };

    clearLast_ = clearLast;
    report->SetPreview(Preview);

    const TPreviewOptions& options = report->PreviewOptions();
    Preview->SetOutlineVisible(options.OutlineVisible);
    // The outline's menu item shows no picture.
    acOutline->setIconVisibleInMenu(false);
    acOutline->setChecked(Preview->OutlineVisible());
    acThumbnail->setChecked(Preview->ThumbnailVisible());
    // The tree is watched for resizing, on which eventFilter applies the zoom mode again.
    Preview->SetOutlineWidth(options.OutlineWidth);
    if (QTreeWidget* tree = Preview->OutlineTree())
        tree->installEventFilter(this);

    // Must come before applyButtons, which shifts bars from the positions set here.
    arrangeToolBars();
    applyButtons();

    // The fit modes go through their actions, so that buttons and menu marks follow the preview.
    // This has to happen before EnableReportActions, because RunAction skips a disabled action and
    // that call disables the zoom actions when the report does not offer zooming.
    switch (options.ZoomMode) {
    case zmDefault:
        if (options.Zoom == 1) {
            RunAction(acFitToActualSize);
        } else {
            Preview->SetZoom(options.Zoom);
        }
        break;
    case zmWholePage:
        RunAction(acFitToPage);
        break;
    case zmPageWidth:
        RunAction(acFitToWidth);
        break;
    case zmManyPages:
        break;
    }

    // Fills exportItems_, which EnableReportActions reads to decide whether export can be enabled,
    // so it runs first.
    buildExportMenus();
    if (!report->ReportOptions().Name.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + report->ReportOptions().Name);
    EnableReportActions(true);
    if (fit_)
        FitToMainForm(this, 10, 10);
    if (centre_)
        CenterForm(this, true);
}

TFRPreviewForm::~TFRPreviewForm()
{
    // The handlers installed by the constructor hold this and must not outlive the form. The
    // report's preview is cleared only while it is still this form's, so one set by another window
    // is left alone.
    if (report_) {
        report_->OnProgressStart = savedProgressStart_;
        report_->OnProgressStop = savedProgressStop_;
        if (report_->Preview() == Preview)
            report_->SetPreview(nullptr);
    }
}

void TFRPreviewForm::buildActions()
{
    QList<QAction*> made;
    for (const ActionText& a : kActions) {
        auto* action = new QAction(QString::fromUtf8(a.caption), this);
        action->setObjectName(QString::fromLatin1(a.name));
        const QString hint = QString::fromUtf8(a.hint);
        // The toolbar toggles have no hint, so their caption serves as tool tip; the status tip
        // stays empty for them.
        action->setToolTip(hint.isEmpty() ? action->text() : hint);
        action->setStatusTip(hint);
        if (*a.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(a.shortcut)));
        // Adding the action to the form itself keeps its shortcut working while the menus are
        // hidden.
        addAction(action);
        made << action;
    }
    // Each member receives the action at the same position in kActions: the first acFirstPage, the
    // last acMenu. Both lists hold 29 entries.
    int i = 0;
    for (QAction** slot : {&acFirstPage, &acPreviousPage, &acNextPage, &acLastPage, &acAddPage, &acEditPage,
                           &acDelPage, &acPrint, &acClose, &acLoadReport, &acSaveReport, &acExportReport,
                           &acSearch, &acPageSetup, &acOutline, &acThumbnail, &acReportInfo, &acStop, &acFitToPage,
                           &acFitToWidth, &acFitToActualSize, &acZoomIn, &acZoomOut, &acNavigationToolbar,
                           &acZoomToolbar, &acMainToolbar, &acEditToolbar, &acStatusBar, &acMenu})
        *slot = made[i++];

    QStyle* s = style();
    acFirstPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipBackward));
    acPreviousPage->setIcon(s->standardIcon(QStyle::SP_MediaSeekBackward));
    acNextPage->setIcon(s->standardIcon(QStyle::SP_MediaSeekForward));
    acLastPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
    acPrint->setIcon(s->standardIcon(QStyle::SP_DialogYesButton));
    acLoadReport->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    acSaveReport->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    acClose->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
    acStop->setIcon(s->standardIcon(QStyle::SP_BrowserStop));
    acReportInfo->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));
    acSearch->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    acOutline->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    acPageSetup->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    acAddPage->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    acEditPage->setIcon(s->standardIcon(QStyle::SP_FileDialogInfoView));
    acDelPage->setIcon(s->standardIcon(QStyle::SP_TrashIcon));

    // Off until EnableReportActions decides from the button mask and the state of the build.
    for (QAction* a : {acAddPage, acEditPage, acDelPage, acPrint, acLoadReport, acSaveReport, acExportReport})
        a->setEnabled(false);
    for (QAction* a : {acOutline, acThumbnail})
        a->setCheckable(true);
    outlineGroup_ = new QActionGroup(this);
    // At most one of outline and thumbnails is checked, and the checked one can also be switched
    // off, which a plain exclusive group would refuse.
    outlineGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    outlineGroup_->addAction(acOutline);
    outlineGroup_->addAction(acThumbnail);
    for (QAction* a : {acNavigationToolbar, acZoomToolbar, acMainToolbar, acEditToolbar, acStatusBar}) {
        // Checked here to match widgets that start out visible; the connections to their
        // visibility are made later, in buildWindow, so this sets no widget.
        a->setCheckable(true);
        a->setChecked(true);
    }
    acMenu->setCheckable(true);
    for (QAction* a : {acFitToPage, acFitToWidth, acFitToActualSize})
        a->setCheckable(false);

    acSaveSettings = new TDBFSaveSettings(this);
    acSaveSettings->setObjectName(QStringLiteral("acSaveSettings"));
    acSaveSettings->SetTargetForm(this);
    acResetSettings = new TDBFResetSettings(this);
    acResetSettings->setObjectName(QStringLiteral("acResetSettings"));
    acResetSettings->SetTargetForm(this);
    addAction(acSaveSettings);
    addAction(acResetSettings);

    // The number given to navigate holds direction and distance: the sign says back or forward, 1
    // means one page and 2 means to the very end.
    connect(acFirstPage, &QAction::triggered, this, [this] { guarded([this] { navigate(-2); }); });
    connect(acPreviousPage, &QAction::triggered, this, [this] { guarded([this] { navigate(-1); }); });
    connect(acNextPage, &QAction::triggered, this, [this] { guarded([this] { navigate(1); }); });
    connect(acLastPage, &QAction::triggered, this, [this] { guarded([this] { navigate(2); }); });
    connect(acAddPage, &QAction::triggered, this, [this] {
        editPages([this] { Preview->AddPage(); });
    });
    connect(acEditPage, &QAction::triggered, this, [this] {
        editPages([this] { Preview->Edit(); });
    });
    connect(acDelPage, &QAction::triggered, this, [this] {
        guarded([this] {
            if (ShowMessageBox(this, Rpr::_strDelPageConfirm, MB_YESNO | MB_ICONQUESTION) == IDYES)
                Preview->DeletePage();
        });
    });
    // The focus goes back to the pages after printing, also when guarded has reported an error.
    connect(acPrint, &QAction::triggered, this, [this] {
        guarded([this] { Preview->Print(); });
        Preview->setFocus();
    });
    // Cancel comes first to stop a running build; close() alone would be refused by CloseQuery
    // while building.
    connect(acClose, &QAction::triggered, this, [this] {
        Preview->Cancel();
        close();
    });
    connect(acLoadReport, &QAction::triggered, this, [this] { guarded([this] { acLoadReportExecute(); }); });
    connect(acSaveReport, &QAction::triggered, this, [this] { guarded([this] { acSaveReportExecute(); }); });
    // Passing the action itself as sender tells acExportReportExecute to use the remembered filter
    // instead of reading a number from a menu item.
    connect(acExportReport, &QAction::triggered, this, [this] { guarded([this] { acExportReportExecute(acExportReport); }); });
    connect(acSearch, &QAction::triggered, this, [this] { guarded([this] { Preview->Find(); }); });
    connect(acPageSetup, &QAction::triggered, this, [this] { guarded([this] { Preview->PageSetupDialog(); }); });
    // The signal comes after the check mark has changed, so isChecked() is already the wanted
    // state.
    connect(acOutline, &QAction::triggered, this, [this] { Preview->SetOutlineVisible(acOutline->isChecked()); });
    connect(acThumbnail, &QAction::triggered, this, [this] { Preview->SetThumbnailVisible(acThumbnail->isChecked()); });
    connect(acReportInfo, &QAction::triggered, this, [this] {
        guarded([this] {
            if (!report_)
                return;
            TReportInfoForm info(this, report_);
            info.exec();
        });
    });
    connect(acStop, &QAction::triggered, this, [this] { Preview->Cancel(); });
    connect(acFitToPage, &QAction::triggered, this, [this] { fitToPage(); });
    connect(acFitToWidth, &QAction::triggered, this, [this] { fitToWidth(); });
    connect(acFitToActualSize, &QAction::triggered, this, [this] { fitToActualSize(); });
    // A step is 25 percentage points, so 100% goes to 125%. The zoom box and the menu marks are
    // not touched here; they follow when the form handles PreviewLayoutEvent.
    connect(acZoomIn, &QAction::triggered, this, [this] { Preview->SetZoom(Preview->Zoom() + 0.25); });
    connect(acZoomOut, &QAction::triggered, this, [this] { Preview->SetZoom(Preview->Zoom() - 0.25); });
    // Tied to toggled, so a change made from code counts as well as a click. The bar and its four
    // menus switch together; buildMenus hides them all at first, in line with acMenu starting
    // unchecked.
    connect(acMenu, &QAction::toggled, this, [this](bool on) {
        for (QMenu* m : {mnuReport, mnuEdit, mnuView, mnuNavigation})
            m->menuAction()->setVisible(on);
        MainMenu->setVisible(on);
    });
}

void TFRPreviewForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(MainMenu);

    ReportControlBar = new QWidget(this);
    ReportControlBar->setObjectName(QStringLiteral("ReportControlBar"));
    ReportControlBar->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(ReportControlBar);
    // The bars are children of a plain widget without a layout, so they keep the positions that
    // arrangeToolBars, applyButtons and LoadSettings give them.
    const auto toolBar = [this](const char* name) {
        auto* bar = new QToolBar(ReportControlBar);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return bar;
    };
    NavigationToolBar = toolBar("NavigationToolBar");
    NavigationToolBar->addActions({acFirstPage, acPreviousPage, acNextPage, acLastPage});
    NavigationToolBar->addSeparator();
    NavigationToolBar->addActions({acOutline, acSearch});
    EditToolBar = toolBar("EditToolBar");
    EditToolBar->addActions({acAddPage, acEditPage, acDelPage});
    ZoomToolBar = toolBar("ZoomToolBar");
    // These buttons run an action but do not take over its state: the three fit buttons are
    // checkable while their actions are not, and setZoomButtons decides which one is down.
    // EnableReportActions therefore has to enable the buttons separately from the actions.
    const auto zoomButton = [this](const char* name, QAction* action, const QString& text) {
        auto* b = new QToolButton(ZoomToolBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(action->toolTip());
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, action, [action] { RunAction(action); });
        ZoomToolBar->addWidget(b);
        return b;
    };
    FitToPageButton = zoomButton("FitToPageButton", acFitToPage, QStringLiteral("▣"));
    FitToWidthButton = zoomButton("FitToWidthButton", acFitToWidth, QStringLiteral("↔"));
    ActualSizeButton = zoomButton("ActualSizeButton", acFitToActualSize, QStringLiteral("1:1"));
    for (QToolButton* b : {FitToPageButton, FitToWidthButton, ActualSizeButton})
        b->setCheckable(true);
    ZoomToolBar->addSeparator();
    ZoomInButton = zoomButton("ZoomInButton", acZoomIn, QStringLiteral("+"));
    auto* leftPad = new QWidget(ZoomToolBar);
    leftPad->setFixedWidth(3);
    ZoomToolBar->addWidget(leftPad);
    ZoomBox = new QComboBox(ZoomToolBar);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->setEditable(true);
    // Typed scales are not added to the list, so an entry's index stays equal to its index in
    // kZoomPercents.
    ZoomBox->setInsertPolicy(QComboBox::NoInsert);
    ZoomBox->setToolTip(_strZoomHint);
    ZoomBox->setFocusPolicy(Qt::ClickFocus);
    ZoomBox->setMaxVisibleItems(12);
    for (int i = 0; i < kZoomEntries; ++i)
        ZoomBox->addItem(zoomEntryText(i));
    ZoomBox->setMinimumContentsLength(4);
    ZoomBox->view()->setMinimumWidth(ScaleValue(110));
    // zoomBoxKey sees the keys typed into the box and answers true for those the box must not get.
    new TComboBoxKeys(ZoomBox, [this](QKeyEvent& key) { return zoomBoxKey(key); });
    // Typed text belongs to no entry, and -1 makes ApplyZoomBox read the text. The signal comes
    // from the user's typing, not from setEditText, so updates made by code leave the index alone.
    connect(ZoomBox->lineEdit(), &QLineEdit::textEdited, this, [this] { zoomBoxIndex_ = -1; });
    // Emitted when the user picks an entry, also the current one again, and not when code calls
    // setCurrentIndex; that is why the scale menus call ApplyZoomBox themselves.
    connect(ZoomBox, &QComboBox::activated, this, [this](int index) {
        zoomBoxIndex_ = index;
        guarded([this] { ApplyZoomBox(); });
    });
    ZoomToolBar->addWidget(ZoomBox);
    auto* rightPad = new QWidget(ZoomToolBar);
    rightPad->setFixedWidth(3);
    ZoomToolBar->addWidget(rightPad);
    ZoomOutButton = zoomButton("ZoomOutButton", acZoomOut, QStringLiteral("−"));

    MainToolBar = toolBar("MainToolBar");
    MainToolBar->addAction(acPrint);
    MainToolBar->addAction(acLoadReport);
    // The bar creates this button when the action is added, so the lookup has to follow addAction.
    LoadToolButton = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(acLoadReport));
    LoadToolButton->setObjectName(QStringLiteral("LoadToolButton"));
    MainToolBar->addAction(acSaveReport);
    SaveToolButton = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(acSaveReport));
    SaveToolButton->setObjectName(QStringLiteral("SaveToolButton"));
    ExportToolButton = new QToolButton(MainToolBar);
    ExportToolButton->setObjectName(QStringLiteral("ExportToolButton"));
    ExportToolButton->setText(_strExport);
    ExportToolButton->setToolTip(_strExportHint);
    ExportToolButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The button has two parts: the arrow opens the menu of filters set in buildMenus, while a
    // click on the button itself exports with the filter chosen last.
    ExportToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    ExportToolButton->setAutoRaise(true);
    connect(ExportToolButton, &QToolButton::clicked, this,
            [this] { guarded([this] { acExportReportExecute(ExportToolButton); }); });
    MainToolBar->addWidget(ExportToolButton);
    MainToolBar->addSeparator();
    MainToolBar->addActions({acPageSetup, acReportInfo});
    MainToolBar->addSeparator();
    MainToolBar->addActions({acStop, acClose});

    Preview = new TReportPreview(this);
    Preview->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(Preview, 1);
    // Focus given to the form lands on the pages, so the keyboard reaches them at once.
    setFocusProxy(Preview);

    PreviewStatusBar = new QStatusBar(this);
    PreviewStatusBar->setObjectName(QStringLiteral("PreviewStatusBar"));
    PreviewStatusBar->setSizeGripEnabled(true);
    const int widths[] = {200, 80, 500};
    // Panel 0 shows the page numbers, panel 1 the build time and panel 2 the preview's messages;
    // the last one takes the remaining width. Other methods address them by these indexes.
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(PreviewStatusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (i < 2)
            panel->setFixedWidth(ScaleValue(widths[i]));
        if (i == 1)
            panel->setAlignment(Qt::AlignCenter);
        PreviewStatusBar->addWidget(panel, i == 2 ? 1 : 0);
        panels_ << panel;
    }
    layout->addWidget(PreviewStatusBar);

    BuildTimer = new QTimer(this);
    BuildTimer->setObjectName(QStringLiteral("BuildTimer"));
    // One tick a second matches the build time, which is shown in whole seconds.
    BuildTimer->setInterval(1000);
    connect(BuildTimer, &QTimer::timeout, this, &TFRPreviewForm::buildTimerTimer);

    connect(Preview, &TReportPreview::PageChanged, this, &TFRPreviewForm::PreviewPageChanged);
    connect(Preview, &TReportPreview::MessageChanged, this, [this](const QString& m) { panels_[2]->setText(m); });
    // While editPages is at work a click must not take the focus, since the editing may need it.
    connect(Preview, &TReportPreview::Clicked, this, [this] {
        if (!editing_)
            Preview->setFocus();
    });
    // Through RunAction a double click does nothing when editing is not offered or a build is
    // running, as acEditPage is disabled then.
    connect(Preview, &TReportPreview::DoubleClicked, this, [this] { RunAction(acEditPage); });
    // Visibility follows the check mark, so a menu click and LoadSettings both hide a bar just by
    // triggering its action, and the mark cannot disagree with it.
    connect(acNavigationToolbar, &QAction::toggled, NavigationToolBar, &QWidget::setVisible);
    connect(acZoomToolbar, &QAction::toggled, ZoomToolBar, &QWidget::setVisible);
    connect(acMainToolbar, &QAction::toggled, MainToolBar, &QWidget::setVisible);
    connect(acEditToolbar, &QAction::toggled, EditToolBar, &QWidget::setVisible);
    connect(acStatusBar, &QAction::toggled, PreviewStatusBar, &QWidget::setVisible);
}

void TFRPreviewForm::buildMenus()
{
    // Makes one item for each zoom entry, numbered like kZoomPercents. The items are appended in
    // the same order for both menus, because CheckZoomMenuItems walks the two lists with one
    // index.
    const auto scaleMenu = [this](QMenu* menu, QList<QAction*>& items, bool radio) {
        // Only the pop-up menu groups its items as radio buttons; the main menu's items are
        // independent check marks, which CheckZoomMenuItems keeps in step.
        QActionGroup* group = radio ? new QActionGroup(menu) : nullptr;
        for (int i = 0; i < kZoomEntries; ++i) {
            QAction* item = menu->addAction(zoomEntryText(i));
            item->setData(i);
            item->setCheckable(true);
            if (group)
                group->addAction(item);
            connect(item, &QAction::triggered, this, [this, i] {
                // pmnu500Click: the box selects the entry of the item's tag.
                ZoomBox->setCurrentIndex(i);
                // Selecting the entry from code does not emit activated, so the index is set and
                // the zoom applied by hand.
                zoomBoxIndex_ = i;
                guarded([this] { ApplyZoomBox(); });
            });
            items << item;
        }
    };

    mnuReport = MainMenu->addMenu(_strReportMenu);
    mnuReport->setObjectName(QStringLiteral("mnuReport"));
    mnuReport->addActions({acLoadReport, acSaveReport});
    mnuExport = mnuReport->addMenu(_strExport);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuExport->setToolTip(_strExportHint);
    mnuReport->addActions({acPageSetup, acPrint, acReportInfo, acStop, acClose});
    mnuEdit = MainMenu->addMenu(_strEditMenu);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addActions({acAddPage, acEditPage, acDelPage, acSearch});
    mnuView = MainMenu->addMenu(_strViewMenu);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->addAction(acMenu);
    QMenu* bars = mnuView->addMenu(_strToolbarsMenu);
    bars->addActions({acNavigationToolbar, acEditToolbar, acZoomToolbar, acMainToolbar});
    mnuView->addActions({acOutline, acThumbnail, acStatusBar});
    mnuNavigation = MainMenu->addMenu(_strNavigationMenu);
    mnuNavigation->setObjectName(QStringLiteral("mnuNavigation"));
    mnuNavigation->addActions({acFirstPage, acPreviousPage, acNextPage, acLastPage});
    mnuScale = mnuNavigation->addMenu(_strScale);
    mnuScale->setObjectName(QStringLiteral("mnuScale"));
    scaleMenu(mnuScale, scaleItems_, false);
    // Hidden along with the bar until acMenu is switched on.
    for (QMenu* m : {mnuReport, mnuEdit, mnuView, mnuNavigation})
        m->menuAction()->setVisible(false);
    MainMenu->setVisible(false);

    PreviewPopupMenu = new QMenu(this);
    PreviewPopupMenu->setObjectName(QStringLiteral("PreviewPopupMenu"));
    PreviewPopupMenu->addActions({acFirstPage, acPreviousPage, acNextPage, acLastPage});
    PreviewPopupMenu->addSeparator();
    PreviewPopupMenu->addAction(acPrint);
    pmnuExportFormPreview = PreviewPopupMenu->addMenu(_strExport);
    pmnuExportFormPreview->setObjectName(QStringLiteral("pmnuExportFormPreview"));
    pmnuExportFormPreview->setToolTip(_strExportHint);
    QMenu* view = PreviewPopupMenu->addMenu(_strViewPopup);
    view->addAction(acMenu);
    view->addActions({acNavigationToolbar, acEditToolbar, acZoomToolbar, acMainToolbar, acOutline, acThumbnail, acStatusBar});
    pmnuScale = PreviewPopupMenu->addMenu(_strScale);
    pmnuScale->setObjectName(QStringLiteral("pmnuScale"));
    scaleMenu(pmnuScale, popupScaleItems_, true);
    PreviewPopupMenu->addSeparator();
    PreviewPopupMenu->addActions({acAddPage, acEditPage, acDelPage});
    PreviewPopupMenu->addSeparator();
    PreviewPopupMenu->addAction(acClose);
    connect(Preview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PreviewPopupMenu->popup(Preview->mapToGlobal(at)); });
    // The page area asks for the menu on its own, and its points count from its own corner, so it
    // needs a connection that maps them from there.
    Preview->PageArea()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Preview->PageArea(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PreviewPopupMenu->popup(Preview->PageArea()->mapToGlobal(at)); });

    TollbarsPopupMenu = new QMenu(this);
    TollbarsPopupMenu->setObjectName(QStringLiteral("TollbarsPopupMenu"));
    TollbarsPopupMenu->addActions({acNavigationToolbar, acEditToolbar, acZoomToolbar, acMainToolbar, acMenu});
    connect(ReportControlBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { TollbarsPopupMenu->popup(ReportControlBar->mapToGlobal(at)); });

    pmnuExport = new QMenu(this);
    pmnuExport->setObjectName(QStringLiteral("pmnuExport"));
    pmnuExport->setTitle(_strExport);
    pmnuExport->setToolTip(_strExportHint);
    ExportToolButton->setMenu(pmnuExport);
}

// The toolbars side by side, in their design order.
void TFRPreviewForm::arrangeToolBars()
{
    // Places the bars by hand: widths of 150, 80 and 200 put the first three at x 0, 150 and 230,
    // and the fourth at 430.
    int left = 0;
    int height = 0;
    for (QToolBar* bar : {NavigationToolBar, EditToolBar, ZoomToolBar, MainToolBar}) {
        bar->adjustSize();
        bar->move(left, 0);
        left += bar->width();
        height = std::max(height, bar->height());
    }
    // The holder has no layout to work out its size from, so it would otherwise not reserve room
    // for the bars.
    ReportControlBar->setMinimumHeight(height);
}

void TFRPreviewForm::applyButtons()
{
    // Hides what the report does not offer. Whether an offered action is enabled at a given moment
    // is the business of EnableReportActions.
    const unsigned buttons = report_->PreviewOptions().Buttons;
    if (!(buttons & pbEdit)) {
        // Disabling the toggle also keeps LoadSettings from showing or hiding the edit bar, since
        // RunAction passes over disabled actions.
        acEditToolbar->setEnabled(false);
        for (QAction* a : {acAddPage, acEditPage, acDelPage, acEditToolbar})
            a->setVisible(false);
        EditToolBar->hide();
        // A hidden bar keeps its width, so the bars to its right close the gap: with the edit bar
        // at x 150 and 80 wide, the zoom bar goes from 230 to 150.
        const int shift = EditToolBar->width();
        ZoomToolBar->move(ZoomToolBar->x() - shift, ZoomToolBar->y());
        MainToolBar->move(MainToolBar->x() - shift, MainToolBar->y());
    }
    if (!(buttons & pbLoad)) {
        acLoadReport->setVisible(false);
        // The bar shrinks by the button just hidden; without a layout around it, nothing else
        // would resize it.
        MainToolBar->adjustSize();
    }
    if (!(buttons & pbSave)) {
        acSaveReport->setVisible(false);
        MainToolBar->adjustSize();
    }
    if (!(buttons & pbExport)) {
        acExportReport->setVisible(false);
        mnuExport->menuAction()->setVisible(false);
        ExportToolButton->hide();
        MainToolBar->adjustSize();
    }
}

void TFRPreviewForm::buildExportMenus()
{
    const QList<TReportExportFilter*>& filters = TReportExportFilter::ExportFilters();
    // Dot-matrix filters get no menu item, so a list holding nothing but one such filter counts as
    // empty.
    const bool none = filters.isEmpty() || (filters.size() == 1 && filters.first()->IsDotMatrix());
    if (none) {
        mnuExport->setEnabled(false);
        acExportReport->setEnabled(false);
        ExportToolButton->setEnabled(false);
        pmnuExportFormPreview->setEnabled(false);
        // exportItems_ stays empty on this path, and that keeps export disabled in every later
        // EnableReportActions.
        return;
    }
    for (int i = 0; i < filters.size(); ++i) {
        if (filters[i]->IsDotMatrix())
            continue;
        const QString caption = exportCaption(filters[i]);
        for (QMenu* menu : {pmnuExport, mnuExport, pmnuExportFormPreview}) {
            QAction* item = menu->addAction(caption);
            // The number is the position in the full filter list, skipped dot-matrix filters
            // included, because acExportReportExecute looks it up in that same list. With a
            // dot-matrix filter at 0 and PDF at 1, the PDF item carries 1. Filters must not be
            // added or removed while the window is open.
            item->setData(i);
            item->setToolTip(_strExportHint);
            connect(item, &QAction::triggered, this, [this, item] { guarded([this, item] { acExportReportExecute(item); }); });
            exportItems_ << item;
        }
    }
}

// ---- Showing and building -----------------------------------------------------------------------------

void TFRPreviewForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    // A window can be shown more than once, for example after being hidden, but the report is
    // built on the first time only.
    if (built_)
        return;
    built_ = true;
    // The window shows first; the build starts when the event loop runs.
    QTimer::singleShot(0, this, [this] { buildReport(); });
}

void TFRPreviewForm::buildReport()
{
    if (!report_)
        return;
    building_ = true;
    // Clears the flag even if the build throws; otherwise CloseQuery would go on refusing to close
    // the window.
    struct Done {
        TFRPreviewForm* form;
        ~Done() { form->building_ = false; }
    } done{this};
    // Pages prepared earlier are shown as they are; otherwise the report is built now, and
    // clearLast_ is handed on to the build.
    if (prepared_)
        report_->ShowPreparedReport();
    else
        report_->ShowReport(clearLast_);
    // Has to be cleared before close(), whose CloseQuery turns the request down while a build is
    // marked as running.
    building_ = false;
    if (closeAfterBuild_)
        close();
}

bool TFRPreviewForm::CloseQuery()
{
    // A build in progress is stopped first; the window closes once it has ended.
    if (building_) {
        // The sequence is: the user closes during a build, the request is remembered and refused,
        // Cancel ends the build, and buildReport then calls close() again, this time with
        // building_ off.
        closeAfterBuild_ = true;
        Preview->Cancel();
        return false;
    }
    return TDBExtForm::CloseQuery();
}

void TFRPreviewForm::DoClose(TCloseAction& action)
{
    TDBExtForm::DoClose(action);
    // Set after the base call so that the base's choice does not win: the form frees itself on
    // closing, and ShowReportPreview follows it through a QPointer for that reason.
    action = caFree;
    if (report_) {
        // The destructor does this once more; both put back the same saved handlers, so the order
        // of closing and freeing does not matter.
        report_->OnProgressStart = savedProgressStart_;
        report_->OnProgressStop = savedProgressStop_;
    }
}

void TFRPreviewForm::reportProgressStart(TReport* report, TProgressType type, int progress)
{
    // Only the building of pages locks the actions; other kinds of progress just pass through to
    // the former handler.
    if (type == TProgressType::Running)
        EnableReportActions(false);
    if (savedProgressStart_)
        savedProgressStart_(report, type, progress);
}

void TFRPreviewForm::reportProgressStop(TReport* report, TProgressType type, int progress)
{
    if (type == TProgressType::Running) {
        // The last message of the build would otherwise stay in the status bar.
        panels_[2]->clear();
        EnableReportActions(true);
        if (startTime_ != -1) {
            BuildTimer->stop();
            // Only the first build is timed: with the flag off, a later EnableReportActions(false)
            // no longer starts the timer, and the panel keeps the final time.
            timerEnabled_ = false;
            if (clock_->Available) {
                // The exact end is shown here because the last tick may lie up to a second back: a
                // build of 4.3 s whose last tick showed 3 s still ends as 4.
                const double ms = startTime_ + clock_->ReadTimer();
                if (ms >= 1000)
                    ShowBuildTime(unsigned(ms / 1000));
            }
        }
    }
    if (savedProgressStop_)
        savedProgressStop_(report, type, progress);
}

void TFRPreviewForm::buildTimerTimer()
{
    // Runs on each tick during the build; as at the start and the end, the panel stays empty until
    // a full second has passed.
    if (!clock_->Available)
        return;
    const double ms = startTime_ + clock_->ReadTimer();
    if (ms >= 1000)
        ShowBuildTime(unsigned(ms / 1000));
}

void TFRPreviewForm::ShowBuildTime(unsigned seconds)
{
    if (seconds == 0)
        return;
    // Hours, minutes and seconds with two digits each: 3725 seconds give 3725 / 3600 = 1, 125 / 60
    // = 2 and a rest of 5, shown as 01:02:05.
    panels_[1]->setText(QStringLiteral("%1:%2:%3")
                            .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                            .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
                            .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

QString TFRPreviewForm::StatusText(int panel) const
{
    // An index outside the panels gives an empty text, so callers need no check of their own.
    return panel >= 0 && panel < panels_.size() ? panels_[panel]->text() : QString();
}

void TFRPreviewForm::PreviewPageChanged(int pageNo)
{
    // Before the final pass the number of pages is still growing, so only the count so far is
    // shown; afterwards, or with no build running, it is the current page and the total.
    if (report_ && report_->Running() && !report_->FinalPass())
        panels_[0]->setText(Format(Rpr::_strReportBuildStatus, {Preview->PageCount()}));
    else
        panels_[0]->setText(Format(Rpr::_strReportBuildStatusFinal, {pageNo, Preview->PageCount()}));
}

void TFRPreviewForm::EnableReportActions(bool ready)
{
    // The timer starts when the actions are first locked for a build, and only if the time is
    // being measured; a second call during the build finds it active and leaves it.
    if (!BuildTimer->isActive() && timerEnabled_ && !ready)
        BuildTimer->start();
    // Without a report the mask is 0, which disables everything that depends on it.
    const unsigned b = report_ ? report_->PreviewOptions().Buttons : 0;
    // Stopping is the one action that makes sense only during a build, so it goes against all the
    // others.
    acStop->setEnabled(!ready);
    for (QAction* a : {acAddPage, acEditPage, acDelPage})
        a->setEnabled((b & pbEdit) && ready);
    acPrint->setEnabled((b & pbPrint) && ready);
    acLoadReport->setEnabled((b & pbLoad) && ready);
    acSaveReport->setEnabled((b & pbSave) && ready);
    // Needs a filter as well as the permission: buildExportMenus leaves the list empty when there
    // is nothing to export with.
    const bool exportable = (b & pbExport) && ready && !exportItems_.isEmpty();
    acExportReport->setEnabled(exportable);
    ExportToolButton->setEnabled(exportable);
    acPageSetup->setEnabled((b & pbPageSetup) && ready);
    // From here on ready plays no part: searching, outline, navigation and zoom stay usable on the
    // pages already built.
    acSearch->setEnabled(b & pbFind);
    acOutline->setEnabled(b & pbOutline);
    acThumbnail->setEnabled(b & pbOutline);
    for (QAction* a : {acFirstPage, acPreviousPage, acNextPage, acLastPage})
        a->setEnabled(b & pbNavigator);
    for (QAction* a : {acFitToPage, acFitToWidth, acFitToActualSize, acZoomIn, acZoomOut})
        a->setEnabled(b & pbZoom);
    for (QToolButton* button : {FitToPageButton, FitToWidthButton, ActualSizeButton, ZoomInButton, ZoomOutButton})
        button->setEnabled(b & pbZoom);
    ZoomBox->setEnabled(b & pbZoom);
    pmnuScale->setEnabled(b & pbZoom);
}

// ---- Navigation and zoom -----------------------------------------------------------------------------

void TFRPreviewForm::RunAction(QAction* action)
{
    // The common way to run an action from code; a null or disabled action is passed over, so what
    // the report does not offer cannot be reached by a double click, a zoom button or stored
    // settings.
    if (action && action->isEnabled())
        action->trigger();
}

void TFRPreviewForm::navigate(int step)
{
    const int page = Preview->PageNo();
    const int count = Preview->PageCount();
    if (step > 0) {
        // At the last page the two forward actions are switched off instead of moving. On page 5
        // of 5, step 1 disables acNextPage and acLastPage and enables the two backward ones, since
        // there are pages behind.
        if (page >= count) {
            acNextPage->setEnabled(false);
            acLastPage->setEnabled(false);
        } else if (step == 1) {
            Preview->Next();
        } else {
            Preview->Last();
        }
        acFirstPage->setEnabled(true);
        acPreviousPage->setEnabled(true);
    } else {
        // Pages count from 1, so page 1, or 0 in an empty preview, is the start.
        if (page <= 1) {
            acPreviousPage->setEnabled(false);
            acFirstPage->setEnabled(false);
        } else if (step == -1) {
            Preview->Prior();
        } else {
            Preview->First();
        }
        acNextPage->setEnabled(true);
        acLastPage->setEnabled(true);
    }
}

void TFRPreviewForm::setZoomButtons(QToolButton* down)
{
    // Presses the given button and raises the others; a null pointer raises all three, for a scale
    // that matches none of them.
    for (QToolButton* b : {FitToPageButton, FitToWidthButton, ActualSizeButton})
        b->setChecked(b == down);
}

void TFRPreviewForm::fitToPage()
{
    Preview->SetZoomMode(zmWholePage);
    // 10 is the whole-page entry of the zoom list; the two methods below pass 9 for page width and
    // 5 for 100% in the same way.
    CheckZoomMenuItems(10);
    setZoomButtons(FitToPageButton);
}

void TFRPreviewForm::fitToWidth()
{
    Preview->SetZoomMode(zmPageWidth);
    CheckZoomMenuItems(9);
    setZoomButtons(FitToWidthButton);
}

void TFRPreviewForm::fitToActualSize()
{
    // Leaves a fit mode first, then sets the scale itself, so the preview ends at a fixed 100%.
    Preview->SetZoomMode(zmDefault);
    Preview->SetZoom(1);
    CheckZoomMenuItems(5);
    setZoomButtons(ActualSizeButton);
}

void TFRPreviewForm::CheckZoomMenuItems(int tag)
{
    // The tag is an index into kZoomPercents; -1 matches no item and clears every mark, as for a
    // typed 130%.
    for (int i = 0; i < popupScaleItems_.size(); ++i) {
        const bool on = popupScaleItems_[i]->data().toInt() == tag;
        // The pop-up items form one radio group, which would keep one of them checked.
        if (QActionGroup* group = popupScaleItems_[i]->actionGroup(); group && !on && popupScaleItems_[i]->isChecked()) {
            // The group is loosened just for this one change and made exclusive again, so the
            // user's clicks keep working as radio buttons.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            popupScaleItems_[i]->setChecked(false);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        } else {
            popupScaleItems_[i]->setChecked(on);
        }
        scaleItems_[i]->setChecked(scaleItems_[i]->data().toInt() == tag);
    }
}

void TFRPreviewForm::ApplyZoomBox()
{
    Preview->setFocus();
    // An emptied box counts as 100%, entry 5, and shows that text again.
    if (zoomBoxIndex_ < 0 && ZoomBox->currentText().trimmed().isEmpty()) {
        zoomBoxIndex_ = 5;
        ZoomBox->setCurrentIndex(5);
    }
    switch (zoomBoxIndex_) {
    // The three entries with an action of their own go through it, which also sets the pressed
    // button.
    case 5:
        RunAction(acFitToActualSize);
        break;
    case 9:
        RunAction(acFitToWidth);
        break;
    case 10:
        RunAction(acFitToPage);
        break;
    // Typed text: "130%" loses its last character and gives 130, so the zoom is 1.3; "130" gives
    // the same and has the sign added in the box. Callers run this method through guarded, so an
    // exception from the conversion ends up there.
    case -1: {
        Preview->SetZoomMode(zmDefault);
        QString text = ZoomBox->currentText();
        int n = 0;
        if (text.endsWith(QLatin1Char('%'))) {
            n = StrToInt(text.left(text.size() - 1));
        } else {
            n = StrToInt(text);
            ZoomBox->setEditText(text + QLatin1Char('%'));
        }
        Preview->SetZoom(n / 100.0);
        break;
    }
    default:
        Preview->SetZoomMode(zmDefault);
        // Here the index is one of the fixed scales: entry 0 gives 500 / 100 = 5.0 and entry 7
        // gives 0.5.
        Preview->SetZoom(kZoomPercents[zoomBoxIndex_] / 100.0);
        break;
    }
    CheckZoomMenuItems(zoomBoxIndex_);
}

void TFRPreviewForm::UpdateZoomControls()
{
    // The small addend makes up for binary fractions: 0.29 * 100 comes out just below 29, and
    // cutting it to an integer would show 28%.
    const int percent = int(Preview->Zoom() * 100 + 1e-9);
    const QString text = QString::number(percent) + QLatin1Char('%');
    {
        // Carries the preview's scale back into the box. Its signals are blocked, so this is not
        // taken for a new choice and sent to the preview again.
        QSignalBlocker block(ZoomBox);
        const int found = ZoomBox->findText(text);
        if (found >= 0)
            ZoomBox->setCurrentIndex(found);
        ZoomBox->setEditText(text);
        // Becomes -1 for a scale that is not in the list, so pressing Enter afterwards reads the
        // text, as for a typed value.
        zoomBoxIndex_ = found;
    }
    // In a fit mode the marks and the pressed button set by fitToPage or fitToWidth stay, whatever
    // percentage results.
    if (Preview->ZoomMode() != zmDefault)
        return;
    if (Preview->Zoom() == 1)
        ActualSizeButton->setChecked(true);
    else
        setZoomButtons(nullptr);
    int index = -1;
    // Looks at the nine fixed scales only, leaving out the zeros of the fit modes: 150 finds entry
    // 4, while 130 finds none and clears the marks.
    for (int i = 0; i < 9; ++i)
        if (kZoomPercents[i] == percent)
            index = i;
    CheckZoomMenuItems(index);
}

// ---- Files and export --------------------------------------------------------------------------------

void TFRPreviewForm::showFileCaption(const QString& fileName)
{
    QString caption = windowTitle();
    // Everything from the first separator on is replaced, so names do not pile up: "Preview -
    // Sales" becomes "Preview - may.fp3" after loading may.fp3.
    const int cut = int(caption.indexOf(QStringLiteral(" - ")));
    if (cut >= 0)
        caption.truncate(cut);
    setWindowTitle(caption + QStringLiteral(" - ") + QFileInfo(fileName).fileName());
}

void TFRPreviewForm::acLoadReportExecute()
{
    // The first dialog starts in the folder given by the caller, later ones in the folder used
    // last; loading and saving remember theirs separately.
    const QString start = openFolder_.isEmpty() ? ExportFolder : openFolder_;
    const QString chosen = rzreport::OpenFileDialog(this, acLoadReport->text(), start, fp3Filter());
    if (chosen.isEmpty())
        return;
    Preview->LoadFromFile(chosen);
    // Title and folder change only after the load has returned, so a load that throws leaves both
    // as they were.
    showFileCaption(chosen);
    openFolder_ = QFileInfo(chosen).path();
}

void TFRPreviewForm::acSaveReportExecute()
{
    const QString start = saveFolder_.isEmpty() ? ExportFolder : saveFolder_;
    const QString chosen = rzreport::SaveFileDialog(this, acSaveReport->text(), start, fp3Filter());
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // The result has the extension .fp3 in any case: "may" and "may.txt" both become may.fp3, and
    // "may.june.fp3" keeps its name.
    const QString name = info.path() + QLatin1Char('/') + (info.suffix().isEmpty() ? info.fileName() : info.completeBaseName())
                       + QStringLiteral(".fp3");
    Preview->SaveToFile(name);
    showFileCaption(name);
    saveFolder_ = info.path();
    // The caller is told last, with the name really written, so it hears only of a save that went
    // through.
    CallReportNotify(ReportNotify, report_, rnSavedToFile, name);
}

void TFRPreviewForm::acExportReportExecute(QObject* sender)
{
    // A menu item brings its filter number, which is remembered; the toolbar button and the action
    // bring none and so repeat the last choice.
    if (sender != ExportToolButton && sender != acExportReport)
        if (auto* item = qobject_cast<QAction*>(sender))
            exportTag_ = item->data().toInt();
    const QList<TReportExportFilter*>& filters = TReportExportFilter::ExportFilters();
    // A number outside the list exports nothing.
    if (exportTag_ >= 0 && exportTag_ < filters.size())
        Preview->Export(filters[exportTag_]);
}

// ---- Window state --------------------------------------------------------------------------------

QString TFRPreviewForm::GetSettingsPath(bool forSaving)
{
    // Without a path for saving, settings go back to where they were read from; loading has no
    // such fallback.
    if (forSaving)
        return savePath_.isEmpty() ? loadPath_ : savePath_;
    return loadPath_;
}

void TFRPreviewForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Neither position, size, grids nor filters: only the state of the window's own elements.
    SaveFlags &= 0xC4;
}

void TFRPreviewForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    const QString path = GetSettingsPath(false);
    std::unique_ptr<TBaseRegistryController> own;
    // When the store is opened here, own holds it, so it must live until the end of the method; a
    // null result means there is nowhere to read from.
    store = SettingsStoreAt(store, path, false, own);
    if (!store)
        return;
    // Remembered because the toolbar values lie in a subkey, after which the store has to be back
    // where the caller had it.
    const QString key = store->GetCurrentPath();
    std::int32_t value = 0;
    if (store->ValueExists(QStringLiteral("ZoomMode"))) {
        const std::int32_t mode = store->ReadInteger(QStringLiteral("ZoomMode"));
        // 0 is a fixed scale, stored as a percentage, so 150 gives 1.5; 1 is the whole page and 2
        // the page width. Any other number leaves the zoom as it is.
        if (mode == 0) {
            if (store->ReadIntegerDef(QStringLiteral("Zoom"), value, 100)) {
                Preview->SetZoom(value / 100.0);
                // Brings the box and the marks in line with the scale just set, without waiting
                // for the layout event.
                UpdateZoomControls();
            }
        } else if (mode == 1) {
            RunAction(acFitToPage);
        } else if (mode == 2) {
            RunAction(acFitToWidth);
        }
    }
    if (store->OpenKey(QStringLiteral("ToolBars"), false)) {
        const std::pair<QToolBar*, QAction*> bars[] = {{MainToolBar, acMainToolbar}, {NavigationToolBar, acNavigationToolbar},
                                                       {EditToolBar, acEditToolbar}, {ZoomToolBar, acZoomToolbar}};
        const char* const names[] = {"MainToolbar", "NavigationToolbar", "EditToolbar", "ZoomToolbar"};
        for (int i = 0; i < 4; ++i) {
            const QString name = QString::fromLatin1(names[i]);
            bool visible = true;
            // Triggering flips the check mark, so it is done only for a bar stored as hidden; this
            // counts on the bars still being shown, as they are after construction.
            if (store->ReadBoolDef(name, visible, true) && !visible)
                RunAction(bars[i].second);
            // Positions are stored unscaled and scaled again here, so they fit a screen of another
            // density than the one they were saved on.
            if (store->ReadIntegerDef(name + QStringLiteral("Left"), value, 0))
                bars[i].first->move(ScaleValue(value), bars[i].first->y());
            if (store->ReadIntegerDef(name + QStringLiteral("Top"), value, 0))
                bars[i].first->move(bars[i].first->x(), ScaleValue(value));
        }
        bool flag = false;
        // The menu starts hidden and the status bar visible, so the one is flipped when stored as
        // on and the other when stored as off; the defaults for missing values change nothing.
        if (store->ReadBoolDef(QStringLiteral("MenuBar"), flag, false) && flag)
            RunAction(acMenu);
        if (store->ReadBoolDef(QStringLiteral("StatusBar"), flag, true) && !flag)
            RunAction(acStatusBar);
        store->CloseKey();
        store->OpenKey(key, false);
    }
}

void TFRPreviewForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const QString path = GetSettingsPath(true);
    // Nothing is written without flags, or when there is neither a store nor a path to open one
    // at.
    if (!flags || (!store && path.isEmpty()))
        return;
    TDBExtForm::SaveSettings(flags, store);
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, path, true, own);
    if (!store)
        return;
    const QString key = store->GetCurrentPath();
    // Whole percent, cut in the same way as in UpdateZoomControls, so the stored number is the one
    // shown in the box.
    store->WriteInteger(QStringLiteral("Zoom"), int(Preview->Zoom() * 100 + 1e-9));
    store->WriteInteger(QStringLiteral("ZoomMode"), int(Preview->ZoomMode()));
    if (flags & sfElements) {
        store->OpenKey(QStringLiteral("ToolBars"), true);
        const std::pair<const char*, QToolBar*> bars[] = {{"MainToolbar", MainToolBar}, {"NavigationToolbar", NavigationToolBar},
                                                          {"EditToolbar", EditToolBar}, {"ZoomToolbar", ZoomToolBar}};
        const std::pair<const char*, QAction*> visible[] = {{"MainToolbar", acMainToolbar}, {"NavigationToolbar", acNavigationToolbar},
                                                            {"EditToolbar", acEditToolbar}, {"ZoomToolbar", acZoomToolbar}};
        for (int i = 0; i < 4; ++i) {
            const QString name = QString::fromLatin1(bars[i].first);
            // The check mark is stored and not the widget's own visibility, since a widget inside
            // a closed window reports itself as not visible.
            store->WriteBool(name, visible[i].second->isChecked());
            store->WriteInteger(name + QStringLiteral("Left"), UnscaleValue(bars[i].second->x()));
            store->WriteInteger(name + QStringLiteral("Top"), UnscaleValue(bars[i].second->y()));
        }
        store->WriteBool(QStringLiteral("MenuBar"), acMenu->isChecked());
        store->WriteBool(QStringLiteral("StatusBar"), acStatusBar->isChecked());
        store->CloseKey();
        // Returns to the key that was current before the subkey was opened.
        store->OpenKey(key, false);
    }
}

// ---- Events -----------------------------------------------------------------------------------------

bool TFRPreviewForm::event(QEvent* event)
{
    // The route by which changes that touch only the preview, such as acZoomIn and acZoomOut, get
    // to the box, the buttons and the menu marks.
    if (event->type() == PreviewLayoutEvent) {
        UpdateZoomControls();
        return true;
    }
    return TDBExtForm::event(event);
}

bool TFRPreviewForm::zoomBoxKey(const QKeyEvent& key)
{
    // Enter applies the text and is kept from the box; the focus goes back to the pages even when
    // the text was faulty and guarded showed the error.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        guarded([this] { ApplyZoomBox(); });
        Preview->setFocus();
        return true;
    }
    const QString typed = key.text();
    // Keys that type nothing printable (Tab, Escape) go their usual way.
    if (key.key() == Qt::Key_Backspace || typed.isEmpty() || !typed.at(0).isPrint()
        || key.modifiers() & Qt::ControlModifier)
        return false;
    const int length = int(ZoomBox->currentText().size());
    const QChar c = typed.at(0);
    // Up to three ASCII digits, then a percent sign as fourth character: "130" accepts "%", "75"
    // does not, and ApplyZoomBox adds the sign itself. Digits of other scripts, which isDigit also
    // accepts, are shut out by the limit of 128.
    const bool accepted = (c.isDigit() && c.unicode() < 128 && length < 3) || (c == QLatin1Char('%') && length == 3);
    return !accepted;
}

bool TFRPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    // A wider or narrower tree changes the room left for the pages; setting the same mode again
    // gives the preview the occasion to fit them anew.
    if (Preview && watched == Preview->OutlineTree() && event->type() == QEvent::Resize)
        Preview->SetZoomMode(Preview->ZoomMode());
    return TDBExtForm::eventFilter(watched, event);
}

void TFRPreviewForm::wheelEvent(QWheelEvent* event)
{
    // Wheel turns that reach the form, for example over the toolbars, scroll the pages too.
    Preview->ScrollByWheel(event->angleDelta().y());
    event->ignore();
}

// Runs the handlers' work under RunShowingErrors with this form as owner. The template is defined
// after its uses, which works because they are all in this source file; code elsewhere could not
// instantiate it.
template <class F>
void TFRPreviewForm::guarded(F&& work)
{
    RunShowingErrors(this, std::forward<F>(work));
}

// While the pages are edited by hand, the page shown is not followed by the build's progress.
void TFRPreviewForm::editPages(const std::function<void()>& work)
{
    guarded([this, &work] {
        editing_ = true;
        // Resets the flag when the work returns and also when it throws, before the exception gets
        // to guarded; otherwise clicks would no longer give the pages the focus.
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{editing_};
        work();
    });
}

// ---- The loop ---------------------------------------------------------------------------------------

bool ShowReportPreview(QWidget* owner, TReport* report, bool clearLast, double startTime, bool centre, bool fit,
                       const QString& exportFolder, const QString& loadPath, const QString& savePath, bool prepared,
                       const TReportNotifyEvent& notify)
{
    if (!report)
        return false;
    // A window closed by resetting its settings is followed by a fresh one, created with the same
    // arguments; any other way of closing ends the loop with true.
    for (;;) {
        TFRPreviewForm* form = CreateDBExtForm<TFRPreviewForm>(owner, report, startTime, clearLast, centre, fit, loadPath,
                                                               savePath, prepared);
        // Set before Execute, since the load, save and notification code reads them once the
        // window is running.
        form->ExportFolder = exportFolder;
        form->ReportNotify = notify;
        // The form may free itself when it closes, and this pointer then turns null instead of
        // dangling.
        QPointer<TFRPreviewForm> alive(form);
        form->Execute();
        // Detaches the report from the preview widget before the form that owns it is deleted.
        report->SetPreview(nullptr);
        // Has to be read before the delete; a form that is already gone counts as not reset.
        // Deleting the null pointer left in that case does nothing.
        const bool reset = alive && alive->ClosedByReset;
        delete alive.data();
        if (!reset)
            return true;
    }
}
