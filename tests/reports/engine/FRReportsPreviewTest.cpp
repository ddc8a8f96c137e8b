// The preview window offscreen: the zoom box and scale menus, navigation, status texts and the
// build time, the stored state and its reset, prepared-report files with their names and the
// caption, the export menus, the information window, and the report's buttons shaping it.
#include "ReportTestSupport.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPreview.h"
#include "reports/engine/FRReportInfo.h"
#include "reports/engine/FRReportsPreview.h"
#include "reports/engine/PDFFRExport.h"
#include "reports/engine/Reportsengine.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The path begins with a backslash for the window. The tests that open the key themselves through
// StoreAt pass kPath.mid(1), the same path without it.
const QString kPath = QStringLiteral("\\Software\\RzReportTests\\ReportSettings\\ReportPreview");

// Counts the exports it is asked for and writes nothing.
class CountingFilter : public TReportExportFilter {
public:
    using TReportExportFilter::TReportExportFilter;
    // ShowModal adds one per request, so a test can tell how many commands reached the filter, not
    // just that one did.
    int shown = 0;
    bool dotMatrix = false;
    int ShowModal(TReport*, QWidget*) override
    {
        // The answer comes back at once, with no dialog, so a test that starts an export is never
        // left waiting for a user.
        ++shown;
        return 2;
    }
    bool IsDotMatrix() const override { return dotMatrix; }
};

// The fixture owns one engine with a sample report and at most one window at a time. A test sets
// the report up first and then calls open(), because the window takes its options, export menus
// and stored state as it is made.
class PreviewTest : public ::testing::Test {
protected:
    explicit PreviewTest(int rows = 120, std::uint32_t mask = AllExportFilters)
        : engine_(nullptr, nullptr, nullptr, mask)
    {
        report().LoadFromBytes(reporttest::SampleTemplate(QStringLiteral("Реєстр"), rows));
        // A variable's value is an expression, so a text has to carry its own quotes; without them
        // Львів would be read as a name and not as a text.
        report().Variables().Set(QStringLiteral("Who"), QStringLiteral("\"Львів\""));
        // A plain 100 % is fixed here, so that each test knows the scale a window starts with when
        // the settings key holds none.
        report().PreviewOptions().ZoomMode = zmDefault;
        report().PreviewOptions().Zoom = 1;
    }
    ~PreviewTest() override
    {
        // The window goes before the members do. It works on the engine's report, and its
        // ReportNotify writes to notified_, so neither may disappear while it lives. Deleting a
        // null pointer is harmless when a test opened nothing or the window has already gone.
        delete form_.data();
        formtest::ProcessReleases();
    }

    TReport& report() { return *engine_.Report(); }

    // A built window; with a start time, its build clock.
    TFRPreviewForm* open(double startTime = -1, bool prepared = false)
    {
        // A second call replaces the first window, so two windows never share the report. Pointers
        // taken from the earlier window are dead after this.
        delete form_.data();
        form_ = CreateDBExtForm<TFRPreviewForm>(nullptr, &report(), startTime, true, false, false, kPath, kPath, prepared);
        form_->ExportFolder = exportFolder_.path();
        // The notifications are kept as "action name", for example "17 /folder/a.fp3", so that a
        // test can compare their order and content as one list.
        form_->ReportNotify = [this](std::int32_t action, const QString& name, QIODevice*, std::int32_t, const QString&) {
            notified_ << QStringLiteral("%1 %2").arg(action).arg(name);
        };
        // The report is built after the window is shown, while events run. The loop waits until
        // the build has ended and there is a page, for at most 200 steps of 10 ms, about two
        // seconds; after that the window is returned as it is and the caller's checks fail.
        form_->show();
        for (int i = 0; i < 200 && (report().Running() || form_->Preview->PageCount() == 0); ++i)
            QTest::qWait(10);
        // What the end of the build has queued, such as changes of buttons and texts, is handled
        // before the test looks at the window.
        QCoreApplication::processEvents();
        return form_;
    }

    // A click into the zoom box, its text selected and erased, then the keys typed: each key goes
    // where the application sends it, to the focused widget, which is the box itself.
    void typeInZoomBox(const QString& text)
    {
        // Keys go to the focused widget, so the window must be active first. A failed ASSERT
        // leaves only this helper; the calling test goes on and fails at its own checks.
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
        QTest::mouseClick(form_->ZoomBox->lineEdit(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), form_->ZoomBox);
        // Ctrl+A and Backspace empty the box through the keyboard, as a user would. With an empty
        // text nothing is typed afterwards, and the box stays empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void enter()
    {
        // Typing alone does not change the scale; Return applies it. Events are then run and
        // posted ones delivered, so that the zoom, the box's text and the menus agree when the
        // caller reads them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    // The scale items checked in the pop-up and in the main menu.
    QStringList checkedScales() const
    {
        // Each menu has its own actions, so a scale on offer appears twice, the pop-up's first: at
        // 100 % the result is {"100%", "100%"}. A scale that no item offers gives an empty list.
        QStringList result;
        for (QMenu* menu : {form_->pmnuScale, form_->mnuScale})
            for (QAction* a : menu->actions())
                if (a->isChecked())
                    result << a->text();
        return result;
    }

    // Members are made in this order and destroyed in reverse, so the temporary registry is in
    // place before the engine and the window and outlasts them both. Moving it below them would
    // break that.
    testsupport::TempRegistry registry_;
    formtest::DefaultSettingsScope defaults_;
    testsupport::TempFolder exportFolder_;
    TRoradozuroReportEngine engine_;
    QPointer<TFRPreviewForm> form_;
    QStringList notified_;
};

} // namespace

TEST_F(PreviewTest, ZoomBoxAndScaleMenus)
{
    // Nothing is stored yet, so the window shows the scale the fixture put into the report's
    // options, and every control has to agree on it.
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Попередній перегляд - Реєстр"));
    EXPECT_TRUE(form_->ActualSizeButton->isChecked());
    EXPECT_EQ(checkedScales(), (QStringList{QStringLiteral("100%"), QStringLiteral("100%")}));
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("100%"));

    // The percent sign may be left out: 150 becomes a zoom of 1.5, and the box then writes it back
    // as "150%".
    typeInZoomBox(QStringLiteral("150"));
    enter();
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 1.5);
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("150%"));
    EXPECT_EQ(checkedScales(), (QStringList{QStringLiteral("150%"), QStringLiteral("150%")}));

    typeInZoomBox(QStringLiteral("75"));
    enter();
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 0.75);
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("75%"));

    // 120 % is valid but is not among the menu items, so the box alone shows it: no item is
    // checked and no scale button is down.
    typeInZoomBox(QStringLiteral("120"));
    enter();
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 1.2);
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("120%"));
    EXPECT_TRUE(checkedScales().isEmpty());
    EXPECT_FALSE(form_->FitToPageButton->isChecked() || form_->FitToWidthButton->isChecked()
                 || form_->ActualSizeButton->isChecked());

    // At most three digits, and "%" only after three.
    typeInZoomBox(QStringLiteral("1205"));
    // The fourth digit is refused, so "1205" leaves "120". Return is not pressed here; only the
    // filtering of keys is tested.
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("120"));
    typeInZoomBox(QStringLiteral("12%a"));
    // After two digits the percent sign is refused, and the letter as well, which leaves "12".
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("12"));
    // Tab still leaves the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), form_->ZoomBox);
    // Three digits allow the sign, and the leading zero counts as one of them. The text stays as
    // typed until Return, which reads 080 as 80 and sets 0.8.
    typeInZoomBox(QStringLiteral("080%"));
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("080%"));
    enter();
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 0.8);

    // An emptied box means 100 %.
    typeInZoomBox(QString());
    enter();
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 1.0);
    EXPECT_TRUE(form_->ActualSizeButton->isChecked());

    // Scale items and fit modes.
    form_->pmnuScale->actions().at(9)->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form_->Preview->ZoomMode(), zmPageWidth);
    EXPECT_TRUE(form_->FitToWidthButton->isChecked());
    EXPECT_EQ(checkedScales(), (QStringList{QStringLiteral("По ширині сторінки"), QStringLiteral("По ширині сторінки")}));
    // The item at index 3 is 200 %. Choosing a fixed scale also ends the page-width mode, so both
    // the mode and the zoom are checked.
    form_->mnuScale->actions().at(3)->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form_->Preview->ZoomMode(), zmDefault);
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 2.0);
    form_->acFitToPage->trigger();
    EXPECT_EQ(form_->Preview->ZoomMode(), zmWholePage);
    EXPECT_TRUE(form_->FitToPageButton->isChecked());
    // Zooming out of a fit mode returns to a free scale; otherwise the fit would go on setting the
    // zoom and the steps below would have no effect.
    form_->acZoomOut->trigger();
    EXPECT_EQ(form_->Preview->ZoomMode(), zmDefault);
    // Scales below a quarter become a quarter.
    for (int i = 0; i < 12; ++i)
        form_->acZoomOut->trigger();
    // Twelve more steps are enough to go past the lower limit from the whole-page scale, so the
    // result shows where the zoom stops and not how big one step is.
    QCoreApplication::sendPostedEvents();
    EXPECT_DOUBLE_EQ(form_->Preview->Zoom(), 0.25);
    EXPECT_EQ(form_->ZoomBox->currentText(), QStringLiteral("25%"));
}

TEST_F(PreviewTest, NavigationAndStatus)
{
    open();
    // The count depends on fonts and page layout, so it is read from the window and not written as
    // a number. At least three pages are needed for one that is neither first nor last.
    const int count = form_->Preview->PageCount();
    ASSERT_GE(count, 3);
    EXPECT_EQ(form_->StatusText(0), QStringLiteral("Сторінка 1 з %1").arg(count));
    // Asking for the page before the first one must leave both backward commands disabled.
    form_->acPreviousPage->trigger();
    EXPECT_FALSE(form_->acPreviousPage->isEnabled());
    EXPECT_FALSE(form_->acFirstPage->isEnabled());
    form_->acNextPage->trigger();
    EXPECT_EQ(form_->Preview->PageNo(), 2);
    EXPECT_TRUE(form_->acFirstPage->isEnabled());
    EXPECT_EQ(form_->StatusText(0), QStringLiteral("Сторінка 2 з %1").arg(count));
    form_->acLastPage->trigger();
    EXPECT_EQ(form_->Preview->PageNo(), count);
    // A step beyond the last page keeps the page number, and the two forward commands go grey.
    form_->acNextPage->trigger();
    EXPECT_EQ(form_->Preview->PageNo(), count);
    EXPECT_FALSE(form_->acNextPage->isEnabled());
    EXPECT_FALSE(form_->acLastPage->isEnabled());
    form_->acFirstPage->trigger();
    EXPECT_EQ(form_->Preview->PageNo(), 1);
    EXPECT_TRUE(form_->acLastPage->isEnabled());

    // Search finds the text and shows its page.
    EXPECT_TRUE(form_->Preview->FindText(QStringLiteral("Рядок 120 для"), false, true));
    // Row 120 is the last one of the sample, so finding it has to move the view from page 1, where
    // the steps above left it, to the last page.
    EXPECT_EQ(form_->Preview->PageNo(), count);
    EXPECT_FALSE(form_->Preview->FindText(QStringLiteral("немає такого"), false, true));

    // Pages added and deleted; deleting asks first.
    form_->acAddPage->trigger();
    EXPECT_EQ(form_->Preview->PageCount(), count + 1);
    {
        // The answerer must exist before the command runs, because the question is modal and
        // trigger() returns only once it is answered. "Ні" keeps the added page.
        ModalAnswerer answer(QStringLiteral("Ні"));
        form_->acDelPage->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Ви дійсно бажаєте видалити обрану сторінку?")});
    }
    EXPECT_EQ(form_->Preview->PageCount(), count + 1);
    {
        // The same question answered with "Так" removes a page, which brings the count back to
        // where it started.
        ModalAnswerer answer(QStringLiteral("Так"));
        form_->acDelPage->trigger();
    }
    EXPECT_EQ(form_->Preview->PageCount(), count);
    // Once the build is over there is nothing to stop, and printing is allowed.
    EXPECT_FALSE(form_->acStop->isEnabled());
    EXPECT_TRUE(form_->acPrint->isEnabled());
}

TEST_F(PreviewTest, FirstPassStatusAndBuildTime)
{
    // The first status text is sampled at every progress call of a pass that is not the final one.
    // The handler checks form_ because the report can exist without a window.
    QStringList during;
    report().OnProgress = [&](TReport* r, TProgressType, int) {
        if (form_ && !r->FinalPass())
            during << form_->StatusText(0);
    };
    open(2500);
    EXPECT_FALSE(during.isEmpty());
    // The second sample names page 2. value(1) gives an empty text when there are too few samples,
    // so the check fails instead of reading past the end of the list.
    EXPECT_EQ(during.value(1), QStringLiteral("Перший прохід: сторінка 2"));
    // A start time of 2500 ends as two whole seconds; the rest is dropped and not rounded up. The
    // clock must also have stopped with the build.
    EXPECT_EQ(form_->StatusText(1), QStringLiteral("00:00:02"));
    EXPECT_FALSE(form_->BuildTimer->isActive());

    // A negative start time means a window without a build clock.
    open(-1);
    EXPECT_TRUE(form_->StatusText(1).isEmpty());
    EXPECT_FALSE(form_->BuildTimerEnabled());
    // Zero leaves the text empty as well, so a time is shown only for a start above zero.
    open(0);
    EXPECT_TRUE(form_->StatusText(1).isEmpty());
    // 3 * 3600 + 25 * 60 + 7 is 12307 seconds, which is split into hours, minutes and seconds,
    // each with at least two digits.
    form_->ShowBuildTime(3 * 3600 + 25 * 60 + 7);
    EXPECT_EQ(form_->StatusText(1), QStringLiteral("03:25:07"));
    // 360000 seconds are 100 hours: the hours grow to a third digit and do not roll over into
    // days.
    form_->ShowBuildTime(100 * 3600);
    EXPECT_EQ(form_->StatusText(1), QStringLiteral("100:00:00"));
}

TEST_F(PreviewTest, StateIsStoredAndRead)
{
    open();
    // Three settings are moved away from what the window opened with: the scale mode, the edit
    // tool bar (switched off) and the menu (switched on). Values equal to the defaults would not
    // prove that anything was stored.
    form_->acFitToWidth->trigger();
    form_->acEditToolbar->trigger();
    form_->acMenu->trigger();
    EXPECT_FALSE(form_->EditToolBar->isVisibleTo(form_));
    EXPECT_TRUE(form_->mnuReport->menuAction()->isVisible());
    // The state is written as the window closes, so the key is read only after the close and the
    // releases that follow it.
    form_->close();
    formtest::ProcessReleases();
    // With false the key is opened only if it exists, so a null store means the window wrote
    // nothing.
    auto store = formtest::StoreAt(kPath.mid(1), false);
    ASSERT_TRUE(store);
    // The mode is stored as a number, and 2 is the page-width mode chosen above.
    EXPECT_EQ(store->ReadInteger(QStringLiteral("ZoomMode")), 2);
    EXPECT_TRUE(store->ValueExists(QStringLiteral("Zoom")));
    EXPECT_FALSE(store->ValueExists(QStringLiteral("Left")));   // no position or size
    EXPECT_FALSE(store->ValueExists(QStringLiteral("ClientWidth")));
    // The bars have a key of their own below the window's key. The path is relative, so the values
    // read from here on belong to ToolBars.
    ASSERT_TRUE(store->OpenKey(QStringLiteral("ToolBars"), false));
    EXPECT_FALSE(store->ReadBool(QStringLiteral("EditToolbar")));
    EXPECT_TRUE(store->ReadBool(QStringLiteral("MainToolbar")));
    EXPECT_TRUE(store->ReadBool(QStringLiteral("MenuBar")));
    store.reset();

    // The stored state wins over the report's options.
    report().PreviewOptions().ZoomMode = zmWholePage;
    open();
    EXPECT_EQ(form_->Preview->ZoomMode(), zmPageWidth);
    EXPECT_FALSE(form_->acEditToolbar->isChecked());
    EXPECT_TRUE(form_->acMenu->isChecked());
    form_->close();
    formtest::ProcessReleases();

    // A stored mode 3 keeps what construction gave.
    auto edit = formtest::StoreAt(kPath.mid(1));
    // The mode alone is changed; the other stored values stay as the last close left them.
    edit->WriteInteger(QStringLiteral("ZoomMode"), 3);
    edit.reset();
    open();
    // The report's options still ask for the whole page, so that is the mode construction gave,
    // and neither the stored 3 nor the earlier page width replaces it.
    EXPECT_EQ(form_->Preview->ZoomMode(), zmWholePage);
}

TEST_F(PreviewTest, WithoutElementStateClosingWritesNothing)
{
    // The flag is switched off before the window is made, so it holds for the window's whole life,
    // its closing included.
    DefaultFormSettings.SaveFormElementsState = false;
    open();
    form_->close();
    formtest::ProcessReleases();
    // Nothing of the window's own state is written.
    EXPECT_FALSE(formtest::StoreAt(kPath.mid(1), false));
}

TEST_F(PreviewTest, AResetClosesTheWindowAndOpensItAnew)
{
    {
        // The inner block closes the key before the preview opens it. The value 1 stands for the
        // whole-page mode, which differs from the report's own zmDefault, so the source of each
        // window's mode can be told apart.
        auto store = formtest::StoreAt(kPath.mid(1));
        store->WriteInteger(QStringLiteral("ZoomMode"), 1);
    }
    int windows = 0;
    QList<int> modes;
    // This handler takes the second window, records what it started with and closes it; that ends
    // the modal loop and lets ShowReportPreview return.
    std::function<void(QWidget*)> second = [&](QWidget* w) {
        auto* f = qobject_cast<TFRPreviewForm*>(w);
        ++windows;
        modes << f->Preview->ZoomMode();
        EXPECT_FALSE(f->acMenu->isChecked());
        EXPECT_TRUE(f->acStatusBar->isChecked());
        f->acClose->trigger();
    };
    reporttest::OnNextModal([&](QWidget* w) {
        auto* f = qobject_cast<TFRPreviewForm*>(w);
        ASSERT_NE(f, nullptr);
        ++windows;
        modes << f->Preview->ZoomMode();
        // The second handler is set before the reset is triggered. Both windows run modally inside
        // one ShowReportPreview call, so a handler set later would leave the new window open with
        // nobody to close it.
        reporttest::OnNextModal(second);
        f->acResetSettings->trigger();
    });
    EXPECT_TRUE(ShowReportPreview(nullptr, &report(), true, -1, true, true, exportFolder_.path(), kPath, kPath, false, nullptr));
    EXPECT_EQ(windows, 2);
    // The first window read the stored whole-page mode; the second one starts from the report's options.
    EXPECT_EQ(modes, (QList<int>{zmWholePage, zmDefault}));
    // Without a report no window is opened and the answer is false. After either call the report
    // must not point to a window that is gone.
    EXPECT_FALSE(ShowReportPreview(nullptr, nullptr, true, -1, true, true, QString(), kPath, kPath, false, nullptr));
    EXPECT_EQ(report().Preview(), nullptr);
}

TEST_F(PreviewTest, PreparedReportFilesAndCaption)
{
    open();
    const QString sub = exportFolder_.path() + QStringLiteral("/sub");
    QDir().mkpath(sub);
    const QString saved = exportFolder_.file(QStringLiteral("report"));
    {
        // One answer is used for each file dialog, in order: two saves, then two opens. The empty
        // answer stands for a cancelled dialog, and Starts records the folder in which each dialog
        // began.
        reporttest::FileDialogAnswers files({sub + QStringLiteral("/a.txt"), saved, QString(), sub + QStringLiteral("/a.fp3")});
        // Saved as a.txt, written as a.fp3.
        form_->acSaveReport->trigger();
        EXPECT_TRUE(QFile::exists(sub + QStringLiteral("/a.fp3")));
        EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/a.txt")));
        EXPECT_EQ(form_->windowTitle(), QStringLiteral("Попередній перегляд - a.fp3"));
        // The second name has no extension, so .fp3 is appended, whereas the first had its .txt
        // replaced. The caption shows the file name without its folder.
        form_->acSaveReport->trigger();
        EXPECT_TRUE(QFile::exists(saved + QStringLiteral(".fp3")));
        EXPECT_EQ(form_->windowTitle(), QStringLiteral("Попередній перегляд - report.fp3"));
        // A cancelled open changes nothing; an open loads the file.
        form_->acLoadReport->setEnabled(true);
        // The engine's own report does not offer loading, which is why the test enabled the
        // command itself. This dialog receives the empty answer.
        form_->acLoadReport->trigger();
        EXPECT_EQ(form_->windowTitle(), QStringLiteral("Попередній перегляд - report.fp3"));
        form_->acLoadReport->trigger();
        EXPECT_EQ(form_->windowTitle(), QStringLiteral("Попередній перегляд - a.fp3"));
        // The size is asserted first because the lines below index the list.
        ASSERT_EQ(files.Starts.size(), 4);
        EXPECT_EQ(files.Starts[0], exportFolder_.path());   // the first save starts in the export folder
        EXPECT_EQ(files.Starts[1], sub);                    // then in the folder saved into last
        EXPECT_EQ(files.Starts[2], exportFolder_.path());   // the first open in the export folder
        EXPECT_EQ(files.Starts[3], exportFolder_.path());
    }
    // Only the two saves notify, with the action 17 and the name as written, extension included.
    // The opens and the cancelled dialog add nothing.
    EXPECT_EQ(notified_, (QStringList{QStringLiteral("17 ") + sub + QStringLiteral("/a.fp3"),
                                      QStringLiteral("17 ") + saved + QStringLiteral(".fp3")}));
    EXPECT_GE(form_->Preview->PageCount(), 3);

    // A damaged file is reported; caption and pages stay.
    QFile bad(exportFolder_.file(QStringLiteral("bad.fp3")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("damaged");
    // Closing flushes the bytes to the disk; the preview reads the file by its name and could
    // otherwise find it empty.
    bad.close();
    const int pages = form_->Preview->PageCount();
    {
        reporttest::FileDialogAnswers files({bad.fileName()});
        ModalAnswerer answer;
        form_->acLoadReport->trigger();
        // Exactly one message is shown. Its text is left open, since it may depend on how the
        // reader fails.
        EXPECT_EQ(answer.Texts().size(), 1);
    }
    EXPECT_EQ(form_->Preview->PageCount(), pages);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Попередній перегляд - a.fp3"));
}

// Every button of the tool bars shows its command's hint when the mouse rests on it.
TEST_F(PreviewTest, EveryToolBarButtonShowsItsHint)
{
    open();
    // These texts are checked word for word by the action's object name; for the other buttons a
    // non-empty hint is enough.
    const std::map<QString, QString> hints = {
        {QStringLiteral("acFirstPage"), QStringLiteral("Перша сторінка")},
        {QStringLiteral("acPrint"), QStringLiteral("Друк поточного документа")},
        {QStringLiteral("acSaveReport"), QStringLiteral("Зберегти поточний звіт")},
        {QStringLiteral("acClose"), QStringLiteral("Зачинити вікно попереднього перегляду")},
        {QStringLiteral("acZoomIn"), QStringLiteral("Збільшити масштаб")},
        {QStringLiteral("acFitToWidth"), QStringLiteral("По ширині сторінки")},
    };
    int buttons = 0;
    for (QToolBar* bar : {form_->NavigationToolBar, form_->EditToolBar, form_->ZoomToolBar, form_->MainToolBar})
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            // A hidden button cannot show a hint, and the overflow button is Qt's own and belongs
            // to no command.
            if (!button->isVisibleTo(form_) || button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                continue;
            ++buttons;
            const QString shown = button->toolTip();
            EXPECT_FALSE(shown.isEmpty()) << button->objectName().toStdString();
            if (QAction* action = button->defaultAction(); action && hints.count(action->objectName()))
                EXPECT_EQ(shown, hints.at(action->objectName())) << action->objectName().toStdString();
            // The event is sent directly, so the test need not wait for the hover delay. A widget
            // without a tool tip ignores it, so an event still accepted means the hint was shown.
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(button, &help);
            EXPECT_TRUE(help.isAccepted()) << button->objectName().toStdString() << " shows no hint";
        }
    // The lower limit keeps the loop from passing without having checked anything, for example
    // when the bars are hidden.
    EXPECT_GE(buttons, 18);
    // The checks in the loop compare texts only through a button's default action; these two
    // buttons are compared by name whatever action they have.
    EXPECT_EQ(form_->FitToWidthButton->toolTip(), QStringLiteral("По ширині сторінки"));
    EXPECT_EQ(form_->ExportToolButton->toolTip(), QStringLiteral("Експорт звіту"));
}

TEST_F(PreviewTest, ExportMenusListTheLiveFilters)
{
    // The filter joins the shared list when it is constructed, so it has to exist before open()
    // fills the menus.
    CountingFilter counting;
    open();
    const QList<TReportExportFilter*>& filters = TReportExportFilter::ExportFilters();
    ASSERT_EQ(form_->pmnuExport->actions().size(), filters.size());
    QStringList captions;
    for (QAction* a : form_->mnuExport->actions())
        captions << a->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Файл PDF ...")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Таблиця Excel ...")));
    EXPECT_TRUE(captions.contains(QString()));   // a filter of no known class
    EXPECT_EQ(form_->pmnuExportFormPreview->actions().size(), filters.size());
    // Choosing the counting filter, then the tool button and Ctrl+E, runs it again.
    const int index = int(filters.indexOf(&counting));
    form_->pmnuExportFormPreview->actions().at(index)->trigger();
    EXPECT_EQ(form_->ExportTag(), index);
    form_->ExportToolButton->click();
    form_->acExportReport->trigger();
    // Three runs are the menu item, the tool button and the export command; the last two repeat
    // the filter chosen first.
    EXPECT_EQ(counting.shown, 3);
}

// This test does without the fixture, whose engine makes all its filters. With the mask 0 the list
// starts empty, so the dot-matrix filter is the only one.
TEST(PreviewAlone, OnlyTheDotMatrixFilterLeavesNoExport)
{
    testsupport::TempRegistry registry;
    TRoradozuroReportEngine engine(nullptr, nullptr, nullptr, 0);
    ASSERT_TRUE(TReportExportFilter::ExportFilters().isEmpty());
    CountingFilter dotMatrix;
    dotMatrix.dotMatrix = true;
    engine.Report()->LoadFromBytes(reporttest::SampleTemplate(QStringLiteral("x"), 1));
    engine.SetStringVariable(QStringLiteral("Who"), QStringLiteral("x"));
    // The window is never shown, as the menus are already filled after construction. It is deleted
    // by hand before the engine and the filter go out of scope.
    TFRPreviewForm* form = CreateDBExtForm<TFRPreviewForm>(nullptr, engine.Report(), -1, true, false, false, kPath, kPath, false);
    EXPECT_FALSE(form->mnuExport->isEnabled());
    EXPECT_FALSE(form->pmnuExportFormPreview->isEnabled());
    EXPECT_FALSE(form->ExportToolButton->isEnabled());
    EXPECT_FALSE(form->acExportReport->isEnabled());
    EXPECT_TRUE(form->pmnuExport->actions().isEmpty());
    delete form;
}

TEST_F(PreviewTest, TheReportsButtonsShapeTheWindow)
{
    // The buttons are taken away before open(), since the window is shaped by the options it finds
    // when it is made.
    report().PreviewOptions().Buttons &= ~(pbEdit | pbExport | pbSave);
    open();
    EXPECT_FALSE(form_->EditToolBar->isVisibleTo(form_));
    EXPECT_FALSE(form_->acEditToolbar->isEnabled());
    EXPECT_FALSE(form_->acEditPage->isVisible());
    // The zoom bar begins exactly where the navigation bar ends, so the hidden edit bar leaves no
    // gap between them.
    EXPECT_EQ(form_->ZoomToolBar->x(), form_->NavigationToolBar->x() + form_->NavigationToolBar->width());
    EXPECT_FALSE(form_->acSaveReport->isVisible());
    EXPECT_FALSE(form_->acExportReport->isVisible());
    EXPECT_FALSE(form_->mnuExport->menuAction()->isVisible());
    // The pop-up menu still lists the exports.
    EXPECT_FALSE(form_->pmnuExportFormPreview->actions().isEmpty());
    // A double click opens no page editor.
    QTest::mouseDClick(form_->Preview->PageArea(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The engine's own report never offers loading prepared reports.
    EXPECT_FALSE(report().PreviewOptions().Buttons & pbLoad);
    EXPECT_FALSE(form_->acLoadReport->isVisible());
}

TEST(ReportInfo, VersionAndPicture)
{
    // Empty parts are left out together with their dot, so "1", "", "2", "" gives "1.2" and not
    // "1..2.", and four empty parts give an empty text.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"1", "", "2", "", "1.2"}, {"", "3", "", "", "3"}, {"", "", "", "", ""}, {"1", "2", "3", "4", "1.2.3.4"},
        {"", "", "", "9", "9"}};
    for (const auto& [a, b, c, d, expected] : cases)
        EXPECT_EQ(rzreports::ComposeVersion(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d)),
                  QString::fromUtf8(expected));
    TReport report;
    report.ReportOptions().Name = QStringLiteral("Картка обліку");
    report.ReportOptions().Author = QStringLiteral("Відділ");
    report.ReportOptions().Description = {QStringLiteral("Рядок 1"), QStringLiteral("Рядок 2")};
    // A date is a count of days with the time as its fraction, so adding the two gives one moment,
    // 2 January 2019 at 03:04:05.
    report.ReportOptions().CreateDate = EncodeDate(2019, 1, 2) + EncodeTime(3, 4, 5, 0);
    {
        TReportInfoForm info(nullptr, &report);
        EXPECT_EQ(info.windowTitle(), QStringLiteral("Інформація про звіт"));
        EXPECT_EQ(info.NameText->text(), QStringLiteral("Картка обліку"));
        // The time as the Ukrainian default writes it: no leading zero of the hour.
        EXPECT_EQ(info.CreateDateText->text(), QStringLiteral("02.01.2019 3:04:05"));
        // A modification date that was never set is shown as an empty text and not as the zero
        // date.
        EXPECT_TRUE(info.ModificationDateText->text().isEmpty());
        EXPECT_EQ(info.ComentText->toPlainText(), QStringLiteral("Рядок 1\nРядок 2"));
        EXPECT_FALSE(info.Image->isVisibleTo(&info));
    }
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    report.ReportOptions().Picture = picture;
    // A new window is made because the earlier one was filled before the report had a picture.
    TReportInfoForm info(nullptr, &report);
    EXPECT_TRUE(info.Image->isVisibleTo(&info));
    // With a picture the name and author fields are equally wide and narrower than the version
    // field.
    EXPECT_EQ(info.AuthorText->width(), info.NameText->width());
    EXPECT_LT(info.NameText->width(), info.VersionText->width());
    // Esc and the button end it.
    reporttest::OnNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    // exec() returns only when the window closes, so the handler that presses Esc is set before
    // it.
    info.exec();
    EXPECT_FALSE(info.isVisible());
}
