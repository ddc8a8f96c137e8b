/*
 * Tests the window that shows a source grid's rows in groups with their aggregates and, on demand,
 * the rows of the current group below. The fixture prepares the source, the settings path and the
 * arguments; open() makes the window, answers its parameters dialog and shows it. A move in the
 * upper query starts a timer whose handler reads the lower one again. Commands act on the grid
 * that has the focus, so their tests need an active window. The window takes in its arguments and
 * the source grid when it is made, so tests change these before that.
 */
#include "framework/analysis/AggregatePreviewForm.h"

#include "AnalysisFixture.h"
#include "framework/analysis/AggregateParamsForm.h"
#include "framework/analysis/DBExtAggregatePreview.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGroupHeader.h"
#include "platform/IBField.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace analysistest;

namespace {

const QString kPath = QStringLiteral("Software\\RzAnalysisTests\\AggregatePreview");

// A database that answers an on-disk structure too old to count groups.
class OldStructureDatabase : public TIBDatabase {
public:
    // The same database answers 12 through source_, so a test can open it through this class and
    // have only the version differ.
    int OdsMajorVersion() const override { return 10; }
};

class AggregatePreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAggregatePreviewLoadPath(kPath);
        SetAggregatePreviewSavePath(QString());
        args_.Owner = nullptr;
        args_.Database = &source_.db.database();
        args_.Grid = source_.grid;
        args_.BuildQueryText = source_.Builder();
        // Kind 7 stands apart from 0 and 1, the tags the export hook gets for the preview's own
        // two grids, so it shows when the builder is called for the source itself.
        args_.QueryKind = TQueryKind::FromCode(7);
    }
    void TearDown() override
    {
        // Done here and not left to the members' destructors, so that the source and the database
        // the window points to still exist.
        delete form_.data();
        SetAggregatePreviewLoadPath(QString());
    }

    // The window made, its parameters accepted as given (groups by journal and state, the count
    // and the sum of the numbers, under its own caption when one is given) and shown.
    void open(bool show = true, const QString& sumCaption = {})
    {
        form_ = CreateDBExtForm<TAggregatePreviewForm>(args_);
        form_->GroupingColumns = {source_.journal, source_.state};
        form_->AggregatingColumns.push_back(Entry(source_.num, afCount));
        form_->AggregatingColumns.push_back(sumCaption.isEmpty() ? Entry(source_.num, afSum)
                                                                 : Entry(source_.num, afSum, false, sumCaption));
        // EditParams() runs the dialog modally, so the script that presses its button has to be in
        // place before the call. A result of 1 means the dialog was accepted.
        DialogScript<TAggregateParamsForm> accept([](TAggregateParamsForm* d) { d->acCommit->trigger(); });
        ASSERT_EQ(form_->EditParams(), 1);
        if (show) {
            form_->show();
            // Without an active window QApplication::focusWidget() is null, and several tests send
            // their keys to it.
            form_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
        }
    }
    // AGGR_1 is the count that open() asks for ahead of the sum. It equals the number of rows
    // behind the group, so it can be compared with rowsShown().
    int groupCount() const { return form_->AggregatesQuery()->FieldByName(QStringLiteral("AGGR_1")).AsInteger(); }
    // Gives -1 for a closed query, so that it cannot pass for a group without rows.
    int rowsShown() const
    {
        TIBQuery* rows = form_->OriginalRowsQuery();
        return rows->Active() ? rows->RecordCount() : -1;
    }

    testsupport::TempRegistry hives_;
    Source source_;
    TAggregatePreviewArgs args_;
    QPointer<TAggregatePreviewForm> form_;
};

TEST_F(AggregatePreview, DialogComesFirstAndAgainAfterAReset)
{
    {
        // The block ends these two scripts before the second run sets up its own for the same
        // window types.
        DialogScript<TAggregateParamsForm> cancel([](TAggregateParamsForm* d) { d->acCancel->trigger(); });
        DialogScript<TAggregatePreviewForm> previews([](TAggregatePreviewForm* f) { f->acClose->trigger(); });
        RunAggregatePreview(args_);
        EXPECT_EQ(cancel.Count, 1);
        EXPECT_EQ(previews.Count, 0) << "cancelled at the start, nothing is shown";
    }
    int dialogs = 0;
    DialogScript<TAggregateParamsForm> params([&](TAggregateParamsForm* d) {
        // Accepts the first dialog and cancels the second. The preview script resets whenever it
        // runs, so accepting again would bring the dialog and the preview round without end.
        ++dialogs == 1 ? d->acCommit->trigger() : d->acCancel->trigger();
    });
    std::vector<int> groups;
    DialogScript<TAggregatePreviewForm> previews([&](TAggregatePreviewForm* f) {
        // Both lists empty: one row with the count of all rows.
        groups.push_back(f->AggregatesQuery()->RecordCount());
        EXPECT_EQ(f->AggregatesQuery()->FieldByName(QStringLiteral("AGGR_0")).AsInteger(), 8);
        f->acResetSettings->Execute();
    });
    RunAggregatePreview(args_);
    EXPECT_EQ(dialogs, 2) << "the reset brings the parameters up again";
    EXPECT_EQ(groups, std::vector<int>{1});
    EXPECT_EQ(source_.lastJoins, TJoins::All);
    EXPECT_EQ(source_.lastKind, 7) << "the source gets its own grid tag back";
}

// Titles of two levels in the source window share their upper level in both grids, as they do
// in the source grid.
TEST_F(AggregatePreview, TwoLevelTitlesOfTheSourceShareTheirUpperLevel)
{
    // With UseMultiTitle on, a bar in a caption splits it into levels. Journal and state have the
    // same text before the bar, so they share sections 0 and 1; section 2 has no such text and
    // stands alone.
    source_.grid->UseMultiTitle = true;
    source_.journal->Title.Caption = QStringLiteral("Вхідний документ|Журнал");
    source_.state->Title.Caption = QStringLiteral("Вхідний документ|Стан");
    open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_FALSE(form_->OriginalDataPanel->isHidden());
    for (TDBExtGrid* grid : {form_->AggregatesGrid, form_->OriginalDataGrid}) {
        auto* header = qobject_cast<rz::grid::TDBExtGroupHeader*>(grid->horizontalHeader());
        ASSERT_TRUE(header) << grid->objectName().toStdString();
        EXPECT_EQ(header->SharedSections(0), (QList<int>{0, 1})) << grid->objectName().toStdString();
        EXPECT_EQ(header->SharedSections(2), QList<int>{2}) << grid->objectName().toStdString();
    }
}

// The result grid's title row keeps a margin of 5 round its captions and grows when the clerk
// narrows a column until its caption wraps; the rows of a group take the margin of the source grid.
TEST_F(AggregatePreview, TitleRowsAreAsHighAsTheirCaptionsAndMargin)
{
    // Chosen to differ from the result grid's own 5, so that the heights show which margin each
    // grid takes.
    source_.grid->VTitleMargin = 8;
    open(true, QStringLiteral("Сума номерів документів"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_FALSE(form_->OriginalDataPanel->isHidden());
    QHeaderView* rows = form_->OriginalDataGrid->horizontalHeader();
    // The title row gets its height while events are handled, so the test polls for up to a second
    // instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows->height() == rows->fontMetrics().height() + 8; }, 1000))
        << rows->height();

    QHeaderView* header = form_->AggregatesGrid->horizontalHeader();
    const int line = header->fontMetrics().height();
    const int margin = form_->ScaleValue(5);
    const int sum = header->count() - 1;
    const QString caption = header->model()->headerData(sum, Qt::Horizontal).toString();
    ASSERT_EQ(caption, QStringLiteral("Сума номерів документів"));
    header->resizeSection(sum, header->fontMetrics().horizontalAdvance(caption) + 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->height() == line + margin; }, 1000))
        << header->height() << " for captions of one line";
    // Each word on a line of its own.
    const int word = header->fontMetrics().horizontalAdvance(QStringLiteral("документів"));
    // Room for the longest word, the style's margin on both sides and 2 pixels more. No two words
    // fit together, so the caption takes three lines, by the same numbers 3 * 16 + 5 = 53.
    header->resizeSection(sum, word + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->height() == 3 * line + margin; }, 1000))
        << header->height() << " for the caption on three lines";
}

// Ctrl+L is no command of the preview: the focus stays in the grid it is in.
TEST_F(AggregatePreview, CtrlLMovesNoFocus)
{
    open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_FALSE(form_->OriginalDataPanel->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), form_->AggregatesGrid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form_->AggregatesGrid);
    // Longer than the 250 ms of the scroll timer, so a pending read of the rows is over before the
    // click.
    QTest::qWait(300);
    TDBExtGrid* rows = form_->OriginalDataGrid;
    ASSERT_GT(rows->model()->rowCount(), 0);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
    ASSERT_EQ(QApplication::focusWidget(), rows);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form_->OriginalDataGrid);
    EXPECT_FALSE(form_->acActivateDataGrid->isEnabled());
}

TEST_F(AggregatePreview, CaptionFromTheSourceGridsParent)
{
    open(false);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Перегляд агрегованих даних - Перелік розпорядчих документів"));
    delete form_.data();
    // The box is still there with an empty title, so the dash stays in the caption.
    source_.box->setTitle(QString());
    form_ = CreateDBExtForm<TAggregatePreviewForm>(args_);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Перегляд агрегованих даних - "));
    delete form_.data();
    // A grid without a parent: now the dash goes as well.
    TDBExtGrid alone;
    args_.Grid = &alone;
    form_ = CreateDBExtForm<TAggregatePreviewForm>(args_);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Перегляд агрегованих даних"));
}

// The rows of a group follow the current group once, a quarter of a second after the last
// move; F5 and Shift+F3 act on the focused grid; hiding the panel closes its query.
TEST_F(AggregatePreview, OriginalRowsFollowTheCurrentGroup)
{
    open();
    EXPECT_EQ(form_->AggregatesQuery()->RecordCount(), 4);
    EXPECT_FALSE(form_->OriginalRowsQuery()->Active());
    form_->SetOriginalDataVisible(true);
    EXPECT_EQ(rowsShown(), groupCount()) << "shown at once for the current group";
    int opens = 0;
    // Hooked in after the first read, so the counters start at zero for the moves below.
    form_->OriginalRowsQuery()->BeforeOpen = [&](TIBQuery*) { ++opens; };
    int groupOpens = 0;
    form_->AggregatesQuery()->BeforeOpen = [&](TIBQuery*) { ++groupOpens; };
    TIBQuery* groups = form_->AggregatesQuery();
    // Seven steps forward and three back, since i % 3 == 2 holds for 2, 5 and 8. The rows are left
    // alone as long as the moves go on.
    for (int i = 0; i < 10; ++i)
        i % 3 == 2 ? groups->Prior() : groups->Next();
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(form_->ScrollTimer->isActive());
    EXPECT_EQ(form_->ScrollTimer->interval(), 250);
    // Calls the timer's handler directly instead of waiting for it. One read serves all ten moves,
    // and the timer is stopped.
    form_->ScrollTimerTimer();
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(form_->ScrollTimer->isActive());
    const int group = groups->RecNo();
    EXPECT_EQ(rowsShown(), groupCount());

    // F5 in the rows re-reads the same group's rows only.
    form_->OriginalDataGrid->setFocus();
    ASSERT_TRUE(form_->OriginalDataGrid->hasFocus());
    // With the focus in the rows only the lower query is opened again: opens goes from 1 to 2 and
    // the current group stays.
    form_->acRefreshRecords->Execute();
    EXPECT_EQ(groupOpens, 0);
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(groups->RecNo(), group);
    EXPECT_EQ(rowsShown(), groupCount()) << "the group's values are bound again under the new text";
    {
        // The answerer deals with the message boxes, which would otherwise hold up the test, and
        // keeps their texts. The rows are counted first and the groups second, hence the order
        // compared below.
        ModalAnswerer answers;
        form_->acRecordsCount->Execute();
        form_->AggregatesGrid->setFocus();
        form_->acRecordsCount->Execute();
        EXPECT_EQ(answers.Texts(), (QStringList{QStringLiteral("Кількість записів: %1").arg(groupCount()),
                                                QStringLiteral("Кількість записів: 4")}));
    }
    // F5 in the groups reads the groups, then the rows of the new current group, and the focus
    // goes to the groups.
    form_->activateWindow();
    // The message boxes can take the activation away, and a widget has the focus only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    // With the focus in neither grid, the refresh goes to the groups.
    form_->CloseButton->setFocus();
    form_->acRefreshRecords->Execute();
    EXPECT_EQ(groupOpens, 1);
    EXPECT_EQ(rowsShown(), groupCount());
    EXPECT_TRUE(form_->AggregatesGrid->hasFocus());

    form_->SetOriginalDataVisible(false);
    EXPECT_FALSE(form_->OriginalRowsQuery()->Active());
    EXPECT_FALSE(form_->acOriginalDataView->isChecked());
}

TEST_F(AggregatePreview, LowerPanelHeightAndStateInTheSettings)
{
    {
        // The block closes this controller before the window reads the same key.
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kPath, true));
        store.WriteInteger(QStringLiteral("OriginalHeight"), 200);
        store.WriteBool(QStringLiteral("ShowOriginalData"), true);
    }
    open(false);
    EXPECT_TRUE(form_->acOriginalDataView->isChecked()) << "stored as shown";
    EXPECT_EQ(form_->OriginalPanelHeight(), form_->ScaleValue(200));
    // At one and a half times the design density the panel is 300 high, and 200 is saved.
    form_->PixelsPerInch = ScreenPixelsPerInch() * 2 / 3;
    // The scale is the screen's density over the form's: at 96 the form gets 96 * 2 / 3 = 64, and
    // 96 / 64 = 1.5.
    ASSERT_EQ(form_->ScaleValue(200), 300);
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(kPath, true));
    form_->LoadSettings(&store);
    EXPECT_EQ(form_->OriginalPanelHeight(), 300);
    // Overwrites the stored 200, so the value read after the save must come from the save, which
    // turns 300 back into 300 / 1.5 = 200.
    store.WriteInteger(QStringLiteral("OriginalHeight"), 0);
    form_->SaveSettings(sfSize | sfElements, &store);
    EXPECT_EQ(store.ReadInteger(QStringLiteral("OriginalHeight")), 200);
    EXPECT_TRUE(store.ReadBool(QStringLiteral("ShowOriginalData")));
    // The parameters dialog kept its size, and nothing else, below the window's key.
    TWinRegistryController params;
    // Opened without leave to create it, so the key must come from the parameters dialog that
    // open() ran.
    ASSERT_TRUE(params.OpenKey(kPath + QStringLiteral("\\Params"), false));
    EXPECT_TRUE(params.ValueExists(QStringLiteral("ClientWidth")));
    EXPECT_TRUE(params.ValueExists(QStringLiteral("ClientHeight")));
    EXPECT_FALSE(params.ValueExists(QStringLiteral("ShowMainButtons")));
}

TEST_F(AggregatePreview, MainButtonsAndNoExport)
{
    open();
    EXPECT_TRUE(form_->ExportButton->isHidden()) << "no export hook";
    EXPECT_FALSE(form_->acDataExportAction->isVisible());
    // right() is the button's last pixel, so right() + 1 is the first one past it. The close
    // button follows 10 pixels on, with no room kept for the hidden export button.
    EXPECT_EQ(form_->ParamsButton->geometry().right() + 1 + 10, form_->CloseButton->x());
    const int height = form_->height();
    const int panel = form_->MainPanel->height();
    form_->SetShowMainButtons(false);
    EXPECT_EQ(form_->height(), height - 31);
    // The window loses 31 and the main panel nothing. With a window of 500 and a panel of 400, the
    // rest goes from 100 to 469 - 400 = 69.
    EXPECT_EQ(form_->height() - form_->MainPanel->height(), height - panel - 31);
    EXPECT_TRUE(form_->CloseButton->isHidden());
    form_->SetShowMainButtons(true);
    EXPECT_EQ(form_->height(), height);
    EXPECT_EQ(form_->MainPanel->height(), panel);
    // Showing the buttons again brings this one along, disabled because there is no hook.
    EXPECT_FALSE(form_->ExportButton->isHidden());
    EXPECT_FALSE(form_->ExportButton->isEnabled());
}

TEST_F(AggregatePreview, CopyOnlyWhenAllowed)
{
    for (bool allow : {true, false}) {
        // Read when the window is made, so each value needs a window of its own, deleted at the
        // end of the pass.
        args_.AllowCopy = allow;
        open();
        EXPECT_EQ(form_->AggregatesMenu->actions().contains(form_->acCopy) && form_->acCopy->isVisible(), allow);
        // A known text tells the two cases apart: after Ctrl+C it has been replaced or is still
        // there.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        form_->AggregatesGrid->setFocus();
        QTest::keyClick(form_->AggregatesGrid, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text() != QStringLiteral("before"), allow) << allow;
        delete form_.data();
    }
}

TEST_F(AggregatePreview, RefusedColumnsStayOutOfTheRowsAndTheCatalogue)
{
    source_.grid->OnColumnCanShowing = [this](TDBExtGridColumn* c) { return c != source_.price; };
    open(false);
    EXPECT_EQ(form_->OriginalDataGrid->FindColumn(QStringLiteral("PRICE")), nullptr);
    ASSERT_NE(form_->OriginalDataGrid->FindColumn(QStringLiteral("NAME")), nullptr);
    QStringList fields;
    // A prepared statement already tells its fields, so the query need not be opened to list them.
    for (const auto& desc : form_->CatalogueQuery()->PreparedFields())
        fields << desc.name;
    EXPECT_FALSE(fields.contains(QStringLiteral("PRICE")));
    EXPECT_TRUE(fields.contains(QStringLiteral("NAME"))) << "hidden columns are in the catalogue";
    EXPECT_FALSE(form_->OriginalRowsQuery()->Active()) << "the catalogue is never opened";
}

TEST_F(AggregatePreview, ExportHandsEitherGridWithItsStatement)
{
    struct Call {
        TDBExtGrid* grid;
        int tag;
        int rows;
        QString text;
    };
    std::vector<Call> calls;
    args_.ExportHook = [&](QWidget* window, TDBExtGrid* grid, const TQueryTextBuilder& build, int tag,
                           const TQueryParamsFiller& params) {
        EXPECT_EQ(window, form_.data());
        const QString text = build(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, TQueryKind::FromCode(tag),
                                   TFilterConditions::With, TJoins::All, QString());
        TIBQuery q(&source_.db.database(), source_.tr.get());
        // The statement with tag 0 is grouped and would give one count for each group, so it is
        // wrapped to count the groups themselves. The parameters are filled once the text that
        // names them is set, and before the query opens.
        q.SetSQLText(tag == 0 ? GroupsCountText(text) : text);
        params(&q, TQueryKind::FromCode(tag), Variant(), Variant());
        q.Open();
        calls.push_back({grid, tag, q.FieldByName(QStringLiteral("RESULT")).AsInteger(), text});
    };
    open();
    EXPECT_FALSE(form_->ExportButton->isHidden());
    EXPECT_EQ(form_->ExportButton->text(), QStringLiteral("Експортувати"));
    // Leaves the first group, so that the rows' statement has to be bound to the group current at
    // the export.
    form_->AggregatesQuery()->Next();
    form_->GridDataExport(form_->AggregatesGrid);
    form_->GridDataExport(form_->OriginalDataGrid);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].tag, 0);
    EXPECT_EQ(calls[0].rows, 4);
    EXPECT_TRUE(calls[0].text.contains(QStringLiteral(" GROUP BY ")));
    EXPECT_EQ(calls[1].grid, form_->OriginalDataGrid);
    EXPECT_EQ(calls[1].tag, 1);
    EXPECT_EQ(calls[1].rows, groupCount());
    EXPECT_TRUE(calls[1].text.contains(QStringLiteral("STATE=:STATE"))) << calls[1].text.toStdString();
    EXPECT_FALSE(form_->ExportingOriginalRows);

    // A click on the button takes the focus off the grid: it still exports the grid the clerk was
    // in, as Ctrl+Alt+E does.
    calls.clear();
    for (TDBExtGrid* grid : {form_->OriginalDataGrid, form_->AggregatesGrid}) {
        grid->setFocus();
        // The click puts the focus on the button, so the window has to know which grid had it
        // before.
        QTest::mouseClick(form_->ExportButton, Qt::LeftButton);
        EXPECT_TRUE(form_->ExportButton->hasFocus());
        EXPECT_TRUE(form_->ExportButton->isEnabled());
        ASSERT_FALSE(calls.empty()) << grid->objectName().toStdString();
        EXPECT_EQ(calls.back().grid, grid);
    }
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AggregatePreview, GroupsCountOnlyOnANewerStructure)
{
    EXPECT_EQ(source_.db.database().OdsMajorVersion(), 12);
    open(false);
    EXPECT_TRUE(form_->GroupCountAvailable);
    EXPECT_TRUE(form_->AggregatesMenu->actions().contains(form_->acRecordsCount));
    delete form_.data();

    OldStructureDatabase old;
    // The same database and connection parameters as the source's, given before Open(), under the
    // class that answers the old version.
    old.SetDatabaseName(source_.db.database().DatabaseName());
    old.Params() = source_.db.database().Params();
    old.Open();
    args_.Database = &old;
    open();
    // Only the counting of groups is lost; the rows of a group can still be counted. Which of the
    // two applies depends on the focused grid.
    EXPECT_FALSE(form_->GroupCountAvailable);
    EXPECT_FALSE(form_->AggregatesMenu->actions().contains(form_->acRecordsCount));
    EXPECT_TRUE(form_->OriginalDataMenu->actions().contains(form_->acRecordsCount));
    form_->AggregatesGrid->setFocus();
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFRecordsCount>());
    form_->OriginalDataGrid->setFocus();
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFRecordsCount>());
    // The window uses old, a local that is gone by the time TearDown() runs, so it is deleted
    // here.
    delete form_.data();
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set): the parameters dialog on its
// aggregating page, and the preview with the rows of its current group.
TEST_F(AggregatePreview, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir dir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    form_ = CreateDBExtForm<TAggregatePreviewForm>(args_);
    form_->GroupingColumns = {source_.journal, source_.state};
    form_->AggregatingColumns.push_back(Entry(source_.num, afCount, false, QStringLiteral("Кількість номерів")));
    form_->AggregatingColumns.push_back(Entry(source_.amount, afAverage, false, QStringLiteral("Середня сума")));
    form_->AggregatingColumns.push_back(Entry(source_.date, afMaximum, false, QStringLiteral("Остання дата")));
    bool saved = false;
    // The dialog has to switch its page and paint before it is grabbed, hence the wait ahead of
    // the commit. The outcome is kept in saved and checked once the dialog has closed.
    DialogScript<TAggregateParamsForm> shoot([&](TAggregateParamsForm* d) {
        d->SetActivePage(true);
        QTest::qWait(300);
        saved = d->grab().save(dir.filePath(QStringLiteral("analysis-params.png")));
        d->acCommit->trigger();
    });
    ASSERT_EQ(form_->EditParams(), 1);
    EXPECT_TRUE(saved);
    form_->SetOriginalDataVisible(true);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    // Outlasts the 250 ms scroll timer, so a pending read of the rows is done before the picture
    // is taken.
    QTest::qWait(300);
    EXPECT_TRUE(form_->grab().save(dir.filePath(QStringLiteral("analysis-preview.png"))));
}

} // namespace
