#pragma once
// The report preview window: a modal data window around the preview component that builds the
// report inside itself (with the build's progress and time on its status bar, and a stop),
// pages, zooms, searches, edits, adds and deletes pages, prints, sets up the paper, shows the
// report's information, opens and saves prepared-report files (".fp3") and exports through
// every live export filter. It keeps its zoom and toolbar layout in the registry under the
// engine's preview paths. A reset of its state closes it and ShowReportPreview opens it anew.
#include "framework/forms/DBExtForm.h"
#include "platform/report/Report.h"
#include "reports/engine/Frreportengine.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class THRTimer;
class TDBFResetSettings;
class TDBFSaveSettings;
class TReport;
class TReportPreview;

class TFRPreviewForm : public TDBExtForm {
    Q_OBJECT
public:
    TFRPreviewForm(QWidget* owner, TReport* report, double startTime, bool clearLast, bool centre, bool fit,
                   const QString& loadPath, const QString& savePath, bool prepared);
    ~TFRPreviewForm() override;

    // Set by ShowReportPreview before the window is shown.
    QString ExportFolder;
    TReportNotifyEvent ReportNotify;

    // Components.
    TReportPreview* Preview = nullptr;
    QWidget* ReportControlBar = nullptr;
    QToolBar* NavigationToolBar = nullptr;
    QToolBar* EditToolBar = nullptr;
    QToolBar* ZoomToolBar = nullptr;
    QToolBar* MainToolBar = nullptr;
    QToolButton* FitToPageButton = nullptr;
    QToolButton* FitToWidthButton = nullptr;
    QToolButton* ActualSizeButton = nullptr;
    QToolButton* ZoomInButton = nullptr;
    QToolButton* ZoomOutButton = nullptr;
    QComboBox* ZoomBox = nullptr;
    QToolButton* LoadToolButton = nullptr;
    QToolButton* SaveToolButton = nullptr;
    QToolButton* ExportToolButton = nullptr;
    QStatusBar* PreviewStatusBar = nullptr;
    QTimer* BuildTimer = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu* mnuReport = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuNavigation = nullptr;
    QMenu* mnuScale = nullptr;
    QMenu* mnuExport = nullptr;
    QMenu* PreviewPopupMenu = nullptr;
    QMenu* pmnuScale = nullptr;
    QMenu* pmnuExport = nullptr;
    QMenu* pmnuExportFormPreview = nullptr;
    QMenu* TollbarsPopupMenu = nullptr;

    // Actions.
    QAction* acFirstPage = nullptr;
    QAction* acPreviousPage = nullptr;
    QAction* acNextPage = nullptr;
    QAction* acLastPage = nullptr;
    QAction* acAddPage = nullptr;
    QAction* acEditPage = nullptr;
    QAction* acDelPage = nullptr;
    QAction* acPrint = nullptr;
    QAction* acClose = nullptr;
    QAction* acLoadReport = nullptr;
    QAction* acSaveReport = nullptr;
    QAction* acExportReport = nullptr;
    QAction* acSearch = nullptr;
    QAction* acPageSetup = nullptr;
    QAction* acOutline = nullptr;
    QAction* acThumbnail = nullptr;
    QAction* acReportInfo = nullptr;
    QAction* acStop = nullptr;
    QAction* acFitToPage = nullptr;
    QAction* acFitToWidth = nullptr;
    QAction* acFitToActualSize = nullptr;
    QAction* acZoomIn = nullptr;
    QAction* acZoomOut = nullptr;
    QAction* acNavigationToolbar = nullptr;
    QAction* acZoomToolbar = nullptr;
    QAction* acMainToolbar = nullptr;
    QAction* acEditToolbar = nullptr;
    QAction* acStatusBar = nullptr;
    QAction* acMenu = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;

    // The text of a status panel (0 page, 1 build time, 2 messages).
    QString StatusText(int panel) const;
    // The build clock ticks (a start time was given, the counter is there, the build goes on).
    bool BuildTimerEnabled() const { return timerEnabled_; }
    // The tag of the export chosen last.
    int ExportTag() const { return exportTag_; }

    // Hooks of the base form.
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Handlers, as the window's actions and controls run them.
    void EnableReportActions(bool ready);
    void ShowBuildTime(unsigned seconds);
    void CheckZoomMenuItems(int tag);
    void ApplyZoomBox();
    void UpdateZoomControls();
    void PreviewPageChanged(int pageNo);
    void acExportReportExecute(QObject* sender);
    void acLoadReportExecute();
    void acSaveReportExecute();
    // Runs an action as a click does: nothing when disabled; a checkable action toggles first.
    static void RunAction(QAction* action);

protected:
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildActions();
    void buildWindow();
    // The zoom box's keys: Enter applies the box; typed characters pass the box's filter or are
    // spent unused.
    bool zoomBoxKey(const QKeyEvent& key);
    void buildMenus();
    void buildExportMenus();
    void applyButtons();
    void arrangeToolBars();
    void buildReport();
    void reportProgressStart(TReport* report, TProgressType type, int progress);
    void reportProgressStop(TReport* report, TProgressType type, int progress);
    void buildTimerTimer();
    void navigate(int step);
    void fitToPage();
    void fitToWidth();
    void fitToActualSize();
    void setZoomButtons(QToolButton* down);
    void showFileCaption(const QString& fileName);
    template <class F>
    void guarded(F&& work);
    void editPages(const std::function<void()>& work);

    QPointer<TReport> report_;
    bool prepared_ = false;
    bool clearLast_ = true;
    double startTime_ = -1;
    std::unique_ptr<THRTimer> clock_;
    TReportProgressEvent savedProgressStart_;
    TReportProgressEvent savedProgressStop_;
    QString loadPath_;
    QString savePath_;
    QString openFolder_;
    QString saveFolder_;
    bool editing_ = false;
    bool timerEnabled_ = false;
    bool built_ = false;
    bool building_ = false;
    bool closeAfterBuild_ = false;
    bool centre_ = true;
    bool fit_ = true;
    int exportTag_ = 0;
    int zoomBoxIndex_ = -1;
    QList<QLabel*> panels_;
    QList<QAction*> scaleItems_;
    QList<QAction*> popupScaleItems_;
    QList<QAction*> exportItems_;
    QActionGroup* outlineGroup_ = nullptr;
};

// Opens the preview window for the report modally and returns when it was closed for good
// (after a reset of its state it is opened anew); false, showing nothing, without a report.
bool ShowReportPreview(QWidget* owner, TReport* report, bool clearLast, double startTime, bool centre, bool fit,
                       const QString& exportFolder, const QString& loadPath, const QString& savePath, bool prepared,
                       const TReportNotifyEvent& notify);
