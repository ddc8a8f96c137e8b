// The register of tasks over a schema database: construction in each mode, the lists it loads
// (the task parts of its journals or of one appeal, never one the user may not see), the
// records count per focused list, the one-row refresh, the detail panels and the content that
// follows the current row once the moves pause, and the filter box both ways.
#include "filters/Commonlocalfilters.h"
#include "framework/analysis/AggregateQuery.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/FRReportsPreview.h"
#include "reports/engine/Reportsengine.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertyColumnParamsEditForm.h"
#include "properties/ColumnPartParams.h"
#include "shell/Clientactions.h"
#include "shell/Csr.h"
#include "shell/Messageeditor.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/FilterButtons.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/PdfText.h"
#include "framework/forms/Dbesr.h"
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtGridColumns.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/GridDataDoubles.h"
#include "support/ModalAnswerer.h"
#include "support/AnalysisGroups.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"
#include "support/TaskCommandProbe.h"
#include "support/TaskTestData.h"

#include <QLabel>
#include "support/DialogScript.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/registers/TasksAccForm.h"
#include "tasks/registers/TasksExtendedFilterForm.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace dbtest;
using namespace tasktest;

namespace {

class TasksAcc : public TaskSchemaTest {
protected:
    void SetUp() override
    {
        TaskSchemaTest::SetUp();
        dbtest::SignInAs(*tr_, 1, true);
        collected_.Collect(errors_);
        for (int i = 0; i < 3; ++i) {
            tasks_ << task(QStringLiteral("Доручення %1").arg(i));
            parts_ << AddPart(*tr_, tasks_.back(), executive_);
        }
        second_ = AddPart(*tr_, tasks_[0], AddExecutive(*tr_, QStringLiteral("Другий")));
        appeal_ = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                              "DECLARANT_NAME, HIGH_CONTROL) VALUES (:J, TIMESTAMP '2026-03-10 10:00', 5, "
                                              "'Коваль', 1) RETURNING COMPLAINT_ID"),
                         {journal_})
                      .toInt();
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                                    "VALUES (104, :A, :J, :T)"),
               {appeal_, journal_, tasks_[1]});
    }
    void TearDown() override
    {
        form_.reset();
        formtest::ProcessReleases();
        collected_.End();
        ShowExternalTaskEditor.Register({});
        ShowTasksExtendedFilter.Register({});
        ShowTaskStageEditor.Register({});
        TaskSchemaTest::TearDown();
    }
    int task(const QString& content)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT, "
                                           "TASK_OFFICIAL_ID) VALUES (:J, 1, TIMESTAMP '2026-03-11 09:00', :C, :O) "
                                           "RETURNING TASK_ID"),
                      {journal_, content, official_})
            .toInt();
    }
    void open(std::unique_ptr<TTasksFilter> params = nullptr)
    {
        params_ = std::move(params);
        form_.reset(CreateDBExtForm<TTasksAccForm>(nullptr, database_.get(), tr_.get(), false, params_.get()));
        if (params_ == nullptr) {
            // The journals the window works with, as the journal choice leaves them.
            form_->CurrentJournal->Key = Variant(journal_);
            form_->JournalsList = QString::number(journal_);
            form_->UpdateJournals();
        }
        form_->ValidateFilters(form_->Filter);
        form_->Filter->TaskStages = 0x7F;
        form_->ApplyFilters(form_->Filter);
        form_->RefreshRecords(Variant(), nullptr, true);
    }
    std::unique_ptr<TTasksFilter> forAppeal(const QString& title)
    {
        auto f = std::make_unique<TTasksFilter>(nullptr, false);
        f->OpenMode = 1;
        f->DirectFrom = 0;
        f->Document.Key = Variant(appeal_);
        f->Document.SetValue(0, Variant(title));
        f->Document.SetValue(1, Variant(0));
        f->Document.SetValue(3, Variant(journal_));
        return f;
    }
    // The information of the current linked document: the preview prepares its pages after it
    // shows (the script may come while it builds), so it prints once its commands are enabled
    // and closes; the previews shown.
    int previewDocumentInfo()
    {
        int previews = 0;
        QTimer printer;
        QObject::connect(&printer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<TFRPreviewForm*>(w); p && p->isVisible() && p->acPrint->isEnabled()) {
                    printer.stop();
                    ++previews;
                    p->acPrint->trigger();
                    p->acClose->trigger();
                    return;
                }
        });
        printer.start(20);
        form_->DoReportAction(TDBActionClass(typeid(TDBFCommonDocInfo)), nullptr);
        return previews;
    }
    // The report engine prints without its dialog into file.
    void printInto(const QString& file)
    {
        form_->OnPrepareReportEngine = [file](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = file;
        };
    }
    // The document information previewed once and printed into file without a message or a
    // database error on the way; the text of the file.
    QString printedDocumentInfo(const QString& file)
    {
        ModalAnswerer errors;
        EXPECT_EQ(previewDocumentInfo(), 1);
        EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
        EXPECT_TRUE(errors_.isEmpty());
        return testsupport::PdfText(file);
    }
    std::multiset<int> listed(TEXIBQuery* query)
    {
        std::multiset<int> ids;
        TIBQuery* q = query->Query();
        if (!q->Active())
            return ids;
        q->First();
        while (!q->Eof()) {
            ids.insert(q->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger());
            q->Next();
        }
        q->First();
        return ids;
    }
    void waitForContent()
    {
        QElapsedTimer clock;
        clock.start();
        while (form_->TasksContentTimer->isActive() && clock.elapsed() < 3000)
            QTest::qWait(20);
    }

    std::unique_ptr<TTasksFilter> params_;
    std::unique_ptr<TTasksAccForm> form_;
    QList<QPair<std::int32_t, QString>> errors_;
    testsupport::TCollectedDatabaseErrors collected_;
    QList<int> tasks_, parts_;
    int second_ = 0;
    int appeal_ = 0;
};

TEST_F(TasksAcc, JournalModeListsItsJournalsPartsWithCaptionAndSaveFlags)
{
    open();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
    EXPECT_EQ(listed(form_->TaskPartsQuery()), (std::multiset<int>{parts_[0], parts_[1], parts_[2], second_}));
    EXPECT_TRUE(form_->windowTitle().startsWith(QStringLiteral("Реєстр доручень - Журнал ")))
        << form_->windowTitle().toStdString();
    EXPECT_TRUE(form_->SaveFlags & sfExtendedFilters);
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFEditRecord>());
    ASSERT_TRUE(form_->acRegJournals);
    EXPECT_TRUE(form_->TasksPopupMenu->actions().contains(static_cast<QAction*>(form_->acRegJournals)));
    for (TLazyCheckBox* box : form_->StageBoxes)
        EXPECT_TRUE(box->isChecked());
    // One row is read again through the refresh statement, a whole-task row too.
    const QString refresh = form_->TaskPartsQuery()->Query()->RefreshSQL().join(QString());
    EXPECT_TRUE(refresh.contains(QLatin1String("CAST(:TASK_PART_ID AS TASK_PART_ID) IS NULL"))) << refresh.toStdString();
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[2]));
    Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CONTENT = 'Змінене' WHERE TASK_ID = :T"), {tasks_[2]});
    form_->RefreshRecords(Variant(), nullptr, false);
    EXPECT_EQ(form_->TaskPartsQuery()->Query()->FieldByName(QStringLiteral("TASK_CONTENT")).AsString(),
              QStringLiteral("Змінене"));
}

TEST_F(TasksAcc, DocumentModeListsTheAppealsTasksUnderItsTitle)
{
    open(forAppeal(QStringLiteral("Звернення № 5")));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Реєстр доручень: Звернення № 5"));
    EXPECT_EQ(listed(form_->TaskPartsQuery()), (std::multiset<int>{parts_[1]}));
    EXPECT_EQ(form_->acRegJournals, nullptr);
    EXPECT_EQ(form_->Filter->TaskStages, 0x7F) << "set by the test after the window's 63";
    // The filters of a one-document register are neither loaded nor saved.
    EXPECT_FALSE(form_->SaveFlags & (sfMainFilters | sfExtendedFilters));
}

TEST_F(TasksAcc, CountFollowsTheFocusedList)
{
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->SetAccomplicesVisible(true);
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[0]));
    form_->UpdateTasksContent();
    const auto count = [this](QWidget* focus) {
        focus->setFocus();
        QApplication::processEvents();
        TDBFRecordsCount action(form_.get());
        form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), &action);
        return action.MessageText();
    };
    EXPECT_TRUE(count(form_->TasksGrid).endsWith(QLatin1String(" 4"))) << count(form_->TasksGrid).toStdString();
    // The co-executors of the first task: one besides its current part.
    EXPECT_TRUE(count(form_->AccomplicesGrid).endsWith(QLatin1String(" 1"))) << count(form_->AccomplicesGrid).toStdString();
    EXPECT_EQ(listed(form_->AccomplicesQuery()), (std::multiset<int>{second_}));
}

// The count reads the filter box as a refresh does, for a clerk of the journal and for full
// rights alike: after a change of the stage boxes it counts what a refresh lists, and over a
// wrong date it tells the date instead of counting.
TEST_F(TasksAcc, CountReadsTheFilterBoxAsTheListDoes)
{
    const dbtest::JournalRightsWord words[] = {{"View_0x1", 0x1, false}, {"FullRights", 0x7FFFFFFF, true}};
    for (const dbtest::JournalRightsWord& word : words) {
        SCOPED_TRACE(word.name);
        dbtest::SignInAsClerk(*tr_, journal_, word);
        open();
        form_->show();
        const auto count = [this] {
            form_->TasksGrid->setFocus();
            QApplication::processEvents();
            ModalAnswerer answers;
            form_->acRecordsCount->trigger();
            return answers.Texts();
        };
        const auto counted = [](std::size_t n) { return QStringList{QStringLiteral("Кількість записів: %1").arg(n)}; };
        EXPECT_EQ(count(), counted(listed(form_->TaskPartsQuery()).size()));
        EXPECT_FALSE(listed(form_->TaskPartsQuery()).empty());

        for (TLazyCheckBox* box : form_->StageBoxes)
            box->setChecked(false);
        const QStringList unchecked = count();
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(unchecked, counted(listed(form_->TaskPartsQuery()).size()));

        form_->StageBoxes[0]->setChecked(true);
        form_->TaskStartEdit->setText(QStringLiteral("99.99.9999"));
        EXPECT_EQ(count(), QStringList{Dbesr::_strDateError.toString()});
        form_.reset();
        formtest::ProcessReleases();
    }
}

TEST_F(TasksAcc, ContentFollowsTheRowOnceTheMovesPause)
{
    open();
    form_->show();
    form_->SetTaskContentVisible(true);
    form_->SetLinkedDocsVisible(true);
    EXPECT_TRUE(form_->acTaskContentView->isChecked());
    EXPECT_FALSE(form_->DetailPanel->isHidden());
    waitForContent();
    int opened = 0;
    form_->ContentQuery()->Query()->AfterOpen = [&opened](TIBQuery*) { ++opened; };
    TIBQuery* parts = form_->TaskPartsQuery()->Query();
    parts->First();
    for (int i = 0; i < 3; ++i) {
        parts->Next();
        EXPECT_TRUE(form_->TasksContentTimer->isActive());
        EXPECT_FALSE(form_->ContentQuery()->Query()->Active());
    }
    parts->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[1]));
    EXPECT_EQ(opened, 0);
    waitForContent();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form_->TaskContentMemo->toPlainText().contains(QStringLiteral("Доручення 1")))
        << form_->TaskContentMemo->toPlainText().toStdString();
    // The appeal linked with task 1 is its document, under high control.
    ASSERT_TRUE(form_->LinkedDocsQuery()->Query()->Active());
    EXPECT_EQ(form_->LinkedDocsQuery()->Query()->FieldByName(QStringLiteral("DOC_ID")).AsInteger(), appeal_);
    form_->ContentQuery()->Query()->AfterOpen = nullptr;

    form_->SetTaskContentVisible(false);
    form_->SetLinkedDocsVisible(false);
    EXPECT_TRUE(form_->DetailPanel->isHidden());
    EXPECT_FALSE(form_->LinkedDocsQuery()->Query()->Active());
}

TEST_F(TasksAcc, FilterBoxBothWaysAndYieldingToTheExtendedSelection)
{
    open();
    form_->DocNumberEdit->setText(QStringLiteral("  12/к  "));
    for (TLazyCheckBox* box : form_->StageBoxes)
        box->setChecked(false);
    form_->StageBoxes[3]->setChecked(true);
    EXPECT_EQ(form_->DirectFromBox->toolTip(), QStringLiteral("Звідки надійшло доручення"));
    form_->DirectFromBox->setCurrentIndex(2);
    form_->TaskStopEdit->setText(QStringLiteral("31.02.20x6"));
    form_->DocStartEdit->setText(QStringLiteral("99.99.9999"));
    {
        ModalAnswerer answers;
        EXPECT_FALSE(form_->ValidateFilters(form_->Filter));
        // Only the first wrong date is told.
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    form_->DocStartEdit->clear();
    // The text, stage and origin fields are taken in whatever the dates give.
    EXPECT_EQ(form_->Filter->DocNumber, QStringLiteral("12/к"));
    EXPECT_EQ(form_->Filter->TaskStages, 8);
    EXPECT_EQ(form_->Filter->DirectFrom, 2);
    form_->TaskStopEdit->clear();
    EXPECT_TRUE(form_->ValidateFilters(form_->Filter));

    form_->Filter->Extended.TasksPart.TaskManagers.Selection = QString::number(official_);
    form_->Filter->Extended.DocsPart.Correspondents.Selection = QStringLiteral("Коваль");
    form_->ApplyFilters(form_->Filter);
    EXPECT_FALSE(form_->ManagerEdit->isEnabled());
    EXPECT_TRUE(form_->ExecutiveClassBox->isEnabled());
    EXPECT_FALSE(form_->DocCorrespondentEdit->isEnabled());
    EXPECT_TRUE(form_->IsExtendedFilterActive());
}

// The directory request (Ctrl+Alt+H) of the executive and manager edits opens the handbook of
// data by categories on the edit's record: officials for the curators and the managers,
// executives for the other classes.
TEST_F(TasksAcc, TheExecutiveAndManagerEditsOpenTheirHandbookOnRequest)
{
    open();
    auto* directory = new TDBLRelDirectory(form_.get());
    form_->addAction(directory);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QList<std::pair<std::int32_t, int>> opened;
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        opened.append({f->CategoryKind, f->Key.IsEmptyOrNull() ? 0 : f->Key.ToInt()});
        return formtest::ClosedWindow();
    });
    const auto request = [&](TLookUpEdit* edit) {
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    };
    for (int executiveClass : {0, 1}) {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        form_->ExecutiveClassBox->setCurrentIndex(executiveClass);
        form_->Filter->Executive.Key = Variant(executive_);
        request(form_->ExecutiveEdit);
    }
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->Filter->Manager.Key = Variant(official_);
    request(form_->ManagerEdit);
    RegisterWindow(wcCategoryItems, {});
    EXPECT_EQ(opened, (QList<std::pair<std::int32_t, int>>{{2, executive_}, {1, executive_}, {1, official_}}));
}

// Each stage box stands without a caption beside its stage's picture, both named by the stage;
// a click on the picture toggles the box, unless the box is not offered.
TEST_F(TasksAcc, StagePicturesToggleTheirBoxes)
{
    open();
    const QStringList names = Csr::_strTaskStagesList.Lines();
    for (int tag = 0; tag < 7; ++tag) {
        SCOPED_TRACE(tag);
        TLazyCheckBox* box = form_->StageBoxes[tag];
        QLabel* image = form_->StageImages[tag];
        ASSERT_TRUE(image);
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(image->toolTip(), names.value(tag));
        EXPECT_EQ(box->toolTip(), names.value(tag));
        EXPECT_EQ(image->pixmap().size(), QSize(15, 15) * image->pixmap().devicePixelRatio());
        box->setEnabled(true);
        const bool was = box->isChecked();
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_NE(box->isChecked(), was);
        box->setEnabled(false);
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_NE(box->isChecked(), was);
    }
}

// The filter box in three rows, each read left to right, and the keys walk them in that order:
// the task's dates, manager and term; its executive and stages; where it came from and its document.
TEST_F(TasksAcc, FilterBoxRowsAndTheirTabOrder)
{
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    std::vector<QWidget*> stages(std::begin(form_->StageBoxes), std::end(form_->StageBoxes));
    std::vector<std::vector<QWidget*>> rows = {
        {form_->TaskStartEdit, form_->TaskStopEdit, form_->ManagerEdit, form_->ExecutionStartEdit, form_->ExecutionStopEdit},
        {form_->ExecutiveClassBox, form_->ExecutiveEdit},
        {form_->DirectFromBox, form_->DocStartEdit, form_->DocStopEdit, form_->DocNumberEdit, form_->DocCorrespondentEdit}};
    rows[1].insert(rows[1].end(), stages.begin(), stages.end());
    const auto at = [this](QWidget* w) { return w->mapTo(form_->FilterBox, QPoint(0, w->height() / 2)); };
    std::vector<QWidget*> order;
    int above = -1;
    for (const auto& row : rows) {
        const int middle = at(row.front()).y();
        EXPECT_GT(middle, above) << row.front()->objectName().toStdString();
        for (size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(row[i]->objectName().toStdString());
            EXPECT_NEAR(at(row[i]).y(), middle, form_->ScaleValue(6));
            if (i > 0)
                EXPECT_GT(at(row[i]).x(), at(row[i - 1]).x());
        }
        above = middle;
        order.insert(order.end(), row.begin(), row.end());
    }
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    order.front()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.front()->hasFocus(); }));
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == order[i] || order[i]->isAncestorOf(focused))
            << "after " << order[i - 1]->objectName().toStdString() << " comes "
            << (focused ? focused->objectName().toStdString() : std::string("nothing"));
    }
}

// The register at the size it opens with, the one it keeps in the main window at 1024×768:
// every caption of the filter box shows its whole text beside its field, overlapping none.
TEST_F(TasksAcc, FilterCaptionsStandClearOfTheirFieldsAt1024)
{
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::processEvents();
    const QList<QWidget*> fields = form_->FilterBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QLabel* label : form_->FilterBox->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->buddy() || !label->isVisible())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        const int needed = label->fontMetrics().horizontalAdvance(label->text().remove(u'&'));
        EXPECT_GE(label->contentsRect().width(), needed) << "the caption shows whole";
        const QRect text(label->geometry().topLeft(), QSize(needed, label->height()));
        for (const QWidget* field : fields)
            if (field != label && field->isVisible() && !qobject_cast<const QLabel*>(field))
                EXPECT_FALSE(text.intersects(field->geometry())) << "over " << field->objectName().toStdString();
    }
}

// Enter in a date edit of the filter box takes a valid date into the filter and moves on; a
// wrong one is told and keeps the focus.
TEST_F(TasksAcc, EnterLeavesADateEditOnlyOverAValidDate)
{
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const std::pair<TLazyEdit*, TDateTime*> edits[] = {
        {form_->TaskStartEdit, &form_->Filter->TaskDate.StartTerm},
        {form_->ExecutionStopEdit, &form_->Filter->TaskExecuteDate.StopTerm},
        {form_->DocStartEdit, &form_->Filter->DocDate.StartTerm},
    };
    for (const auto& [edit, date] : edits) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        edit->setText(QStringLiteral("31.02.2026"));
        {
            ModalAnswerer answers;
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(answers.Texts().size(), 1);
        }
        // The focus comes back to the edit once the window is active again.
        EXPECT_TRUE(QTest::qWaitFor([edit = edit] { return edit->hasFocus(); }));
        edit->setText(QStringLiteral("10.03.2026"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(*date, EncodeDate(2026, 3, 10));
        EXPECT_FALSE(edit->hasFocus());
    }
}

// The buttons of the filter box show their commands' pictures and hints and never a caption,
// also after a command changes (an applied extended selection changes its picture).
TEST_F(TasksAcc, FilterButtonsShowTheirCommandsPicturesAndHints)
{
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    registertest::CheckFilterButtonsShowTheirCommands(form_.get(), {}, [this] {
        form_->Filter->Extended.TasksPart.TaskManagers.Selection = QString::number(official_);
    });
}

TEST_F(TasksAcc, EditOpensTheCurrentTaskForReadingWhicheverListIsFocused)
{
    open();
    form_->show();
    form_->SetAccomplicesVisible(true);
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[0]));
    form_->UpdateTasksContent();
    form_->AccomplicesGrid->setFocus();
    QApplication::processEvents();
    int shown = 0;
    ShowExternalTaskEditor.Register([&](TTaskData& data, QWidget* owner, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++shown;
        EXPECT_EQ(owner, form_.get());
        EXPECT_TRUE(data.ReadOnly);
        EXPECT_EQ(data.Id.ToInt64(), tasks_[0]);
        EXPECT_EQ(data.FContent, QStringLiteral("Доручення 0"));
        EXPECT_EQ(data.FManager.Key.ToInt64(), official_);
        EXPECT_EQ(data.FJournal.Id.ToInt64(), journal_);
        return nullptr;
    });
    RunBetweenActions(form_.get(), [&] { form_->DoRecordAction(TDBActionClass(typeid(TDBFEditRecord)), nullptr); });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
}

TEST_F(TasksAcc, ExtendedSelectionRunsOnlyOverValidDatesAndAppliesWhenConfirmed)
{
    open();
    int shown = 0;
    ShowTasksExtendedFilter.Register([&](QWidget*, TDBFormFilter& filter, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++shown;
        EXPECT_EQ(&filter, &form_->Filter->Extended);
        return formtest::ClosedWindow(1);
    });
    form_->TaskStartEdit->setText(QStringLiteral("40.01.2026"));
    {
        ModalAnswerer answers;
        EXPECT_FALSE(form_->ShowExtendedFilter());
    }
    EXPECT_EQ(shown, 0);
    form_->TaskStartEdit->clear();
    EXPECT_TRUE(form_->ShowExtendedFilter());
    EXPECT_EQ(shown, 1);
}

// The register's command opens the extended selection through its launcher; what the user
// confirms there is what the list is queried by, and a cancelled dialog leaves the list alone.
TEST_F(TasksAcc, TheListFollowsTheConfirmedExtendedSelection)
{
    RegisterTaskRegistersWindows();
    open();
    const std::multiset<int> all{parts_[0], parts_[1], parts_[2], second_};
    ASSERT_EQ(listed(form_->TaskPartsQuery()), all);
    const auto choose = [this](bool accept, int documents) {
        DialogScript<TTasksExtendedFilterForm> script([accept, documents](TTasksExtendedFilterForm* f) {
            f->DocumentExistBox->setChecked(documents & 1);
            f->DocumentNotExistBox->setChecked(documents & 2);
            (accept ? f->acCommit : f->acCancel)->trigger();
        });
        const bool confirmed = form_->ShowExtendedFilter();
        EXPECT_EQ(script.Count, 1);
        if (confirmed) {
            form_->ApplyFilters(form_->Filter);
            form_->RefreshRecords(Variant(), nullptr, true);
        }
        return confirmed;
    };
    // None of the tasks has documents of its own.
    EXPECT_TRUE(choose(true, 1));
    EXPECT_EQ(form_->Filter->Extended.TasksPart.TaskDocuments, 1);
    EXPECT_TRUE(listed(form_->TaskPartsQuery()).empty());
    EXPECT_FALSE(choose(false, 2));
    EXPECT_EQ(form_->Filter->Extended.TasksPart.TaskDocuments, 1);
    EXPECT_TRUE(choose(true, 2));
    EXPECT_EQ(form_->Filter->Extended.TasksPart.TaskDocuments, 2);
    EXPECT_EQ(listed(form_->TaskPartsQuery()), all);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
}

// F9 opens the answers of the current executive's part, Shift+F9 those of the whole task, each
// titled with who gave the task (and to whom, for one part); both wait for the answers window.
TEST_F(TasksAcc, AnswersOpenTheTaskDocumentsOfThePartOrOfTheTask)
{
    RegisterWindow(wcTaskDocuments, {});
    open();
    form_->UpdateActions();
    EXPECT_FALSE(form_->acTaskDocuments->isEnabled());
    EXPECT_FALSE(form_->acPersonalTaskDocuments->isEnabled());
    struct Opened {
        int type;
        int key;
        QString title;
    };
    QList<Opened> opened;
    RegisterWindow(wcTaskDocuments, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TTaskDocumentsFilter*>(a.OpenParams);
        opened << Opened{f->ObjectType, f->ObjectData.Key.ToInt(), f->ObjectData.GetValue(0).ToString()};
        return formtest::ClosedWindow();
    });
    form_->UpdateActions();
    EXPECT_TRUE(form_->acTaskDocuments->isEnabled());
    ASSERT_TRUE(form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[0])));
    form_->acPersonalTaskDocuments->trigger();
    form_->acTaskDocuments->trigger();
    RegisterWindow(wcTaskDocuments, {});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].type, 1);
    EXPECT_EQ(opened[0].key, parts_[0]);
    EXPECT_TRUE(opened[0].title.contains(QStringLiteral(" => "))) << opened[0].title.toStdString();
    EXPECT_TRUE(opened[0].title.contains(QStringLiteral(" від "))) << opened[0].title.toStdString();
    EXPECT_EQ(opened[1].type, 2);
    EXPECT_EQ(opened[1].key, tasks_[0]);
    EXPECT_FALSE(opened[1].title.contains(QStringLiteral(" => "))) << opened[1].title.toStdString();
    EXPECT_TRUE(opened[1].title.contains(QStringLiteral(" від "))) << opened[1].title.toStdString();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
}

TEST_F(TasksAcc, OpeningFilterReplacesTheRegistersOwn)
{
    auto params = forAppeal(QStringLiteral("Звернення"));
    params->DocNumber = QStringLiteral("17");
    params->TaskStages = 5;
    open(std::move(params));
    EXPECT_EQ(form_->Filter->OpenMode, 1);
    EXPECT_EQ(form_->Filter->DocNumber, QStringLiteral("17"));
    EXPECT_EQ(form_->Filter->Document.Key.ToInt64(), appeal_);
    EXPECT_EQ(form_->DocNumberEdit->text(), QStringLiteral("17"));
    // Another kind of parameters goes to the base form, which leaves the task fields alone.
    TTaskStagesFilter other(nullptr, false);
    form_->ApplyParamsToFilters(&other, form_->Filter);
    EXPECT_EQ(form_->Filter->DocNumber, QStringLiteral("17"));
    EXPECT_EQ(form_->Filter->OpenMode, 1);
}

TEST_F(TasksAcc, CooperativeCreationRunsBeforeEachFullQueryButNotBeforeACount)
{
    open();
    int runs = 0;
    QString statement;
    form_->CooperationQuery->Query()->AfterOpen = [&](TIBQuery* q) {
        ++runs;
        statement = q->SQL().join(u' ');
        EXPECT_EQ(q->ParamByName(QStringLiteral("JOURNALSLIST")).AsString(), QString::number(journal_));
    };
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(runs, 1);
    // The whole list reaches the procedure: nothing cuts it inside an id.
    EXPECT_FALSE(statement.contains(QLatin1String("LEFT("))) << statement.toStdString();
    EXPECT_FALSE(form_->CooperationQuery->Transaction()->Active());
    TDBFRecordsCount action(form_.get());
    form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), &action);
    EXPECT_EQ(runs, 1);
    form_->CooperationQuery->Query()->AfterOpen = nullptr;
}

TEST_F(TasksAcc, PanelsAndContentScopeSurviveTheSettingsRoundTrip)
{
    testsupport::TempRegistry registry;
    open();
    form_->show();
    EXPECT_TRUE(form_->GetSettingsPath(true).endsWith(QStringLiteral("TasksAccounting")));
    form_->SetAccomplicesVisible(true);
    form_->SetLinkedDocsVisible(true);
    form_->acByTasksList->setChecked(true);
    form_->acDescTasksOrder->setChecked(true);
    form_->TaskContentTemplate = QStringLiteral("[CONTENT]");
    auto store = formtest::StoreAt(QStringLiteral("Software\\RzTasksAccTest"));
    ASSERT_TRUE(store);
    form_->SaveSettings(sfElements | sfSize, store.get());
    std::int32_t type = 0;
    store->ReadIntegerDef(QStringLiteral("TaskContentType"), type, 0);
    EXPECT_EQ(type, 3);
    // A value equal to its default is not kept.
    EXPECT_FALSE(store->ValueExists(QStringLiteral("ShowTasks")));
    EXPECT_TRUE(store->ValueExists(QStringLiteral("ShowAccomplices")));

    open();
    form_->show();
    EXPECT_TRUE(form_->AccomplicesPanel->isHidden());
    form_->LoadSettings(store.get());
    EXPECT_FALSE(form_->AccomplicesPanel->isHidden());
    EXPECT_FALSE(form_->DocumentsPanel->isHidden());
    EXPECT_TRUE(form_->TaskContentPanel->isHidden());
    EXPECT_TRUE(form_->acAccomplicesView->isChecked());
    EXPECT_TRUE(form_->acByTasksList->isChecked());
    EXPECT_TRUE(form_->acDescTasksOrder->isChecked());
    EXPECT_EQ(form_->TaskContentTemplate, QStringLiteral("[CONTENT]"));
}

// The change of stage is asked again when its key comes: after a click from an open task into
// its co-executors, of whom one is locked by a child task, the key offers nothing and says nothing.
TEST_F(TasksAcc, TheStageKeyAsksTheCoExecutorsRowItCameTo)
{
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P"), {second_});
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->SetAccomplicesVisible(true);
    ASSERT_TRUE(form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[0])));
    form_->TasksGrid->SyncCurrentRecord();
    form_->UpdateTasksContent();
    form_->TasksGrid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(form_->acChangeStageAsManager->isEnabled());
    ASSERT_EQ(listed(form_->AccomplicesQuery()), (std::multiset<int>{second_}));
    int shown = 0;
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++shown;
        return formtest::ClosedWindow(2);
    });
    ModalAnswerer answers;
    cardtest::ClickGridRow(form_->AccomplicesGrid, 0);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form_->AccomplicesGrid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(form_->acChangeStageAsManager->isEnabled());
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().value(0).toStdString();
}

// A stored change of stage, or a course of execution that reports a change, re-reads the
// co-executor the clerk stands on: the list keeps its row, and the linked documents keep theirs.
TEST_F(TasksAcc, AChangeOverTheCoExecutorsKeepsTheRowTheClerkStandsOn)
{
    const QList<int> others{second_, AddPart(*tr_, tasks_[0], AddExecutive(*tr_, QStringLiteral("Третій"))),
                            AddPart(*tr_, tasks_[0], AddExecutive(*tr_, QStringLiteral("Четвертий")))};
    for (int number : {6, 7}) {
        const int appeal = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                       "DECLARANT_NAME) VALUES (:J, TIMESTAMP '2026-03-10 10:00', :N, "
                                                       "'Коваль') RETURNING COMPLAINT_ID"),
                                  {journal_, number})
                               .toInt();
        Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                                    "VALUES (104, :A, :J, :T)"),
               {appeal, journal_, tasks_[0]});
    }
    struct Road {
        const char* name;
        std::function<void()> run;
    };
    const Road roads[] = {
        {"stage change", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier); }},
        {"course of execution", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7); }},
    };
    ShowTaskStageEditor.Register(
        [](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* { return formtest::ClosedWindow(1); });
    RegisterWindow(wcTaskStagesList, [](const TWindowOpenArgs& a) -> TDBExtForm* {
        static_cast<TTaskStagesFilter*>(a.OpenParams)->Changed = true;
        return formtest::ClosedWindow();
    });
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        open();
        form_->resize(1200, 900);
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        form_->SetAccomplicesVisible(true);
        form_->SetLinkedDocsVisible(true);
        TIBQuery* parts = form_->TaskPartsQuery()->Query();
        for (int row = 0; row < form_->TasksGrid->model()->rowCount() && parts->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger() != parts_[0]; ++row) {
            cardtest::ClickGridRow(form_->TasksGrid, row);
            QApplication::processEvents();
        }
        ASSERT_EQ(parts->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger(), parts_[0]);
        waitForContent();
        TIBQuery* accomplices = form_->AccomplicesQuery()->Query();
        ASSERT_EQ(listed(form_->AccomplicesQuery()), (std::multiset<int>(others.begin(), others.end())));
        ASSERT_EQ(form_->LinkedDocsQuery()->Query()->RecordCount(), 2);
        cardtest::ClickGridRow(form_->DocumentsGrid, 1);
        const int document = form_->LinkedDocsQuery()->Query()->FieldByName(QStringLiteral("DOC_ID")).AsInteger();
        cardtest::ClickGridRow(form_->AccomplicesGrid, 0);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form_->AccomplicesGrid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        const int stoodOn = accomplices->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger();
        ASSERT_EQ(form_->AccomplicesGrid->currentIndex().row(), 2);
        ModalAnswerer answers;
        road.run();
        QApplication::processEvents();
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().value(0).toStdString();
        EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
        ASSERT_TRUE(accomplices->Active());
        EXPECT_EQ(accomplices->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger(), stoodOn);
        EXPECT_EQ(form_->AccomplicesGrid->currentIndex().row(), 2);
        EXPECT_EQ(accomplices->RecordCount(), 3);
        EXPECT_EQ(form_->LinkedDocsQuery()->Query()->FieldByName(QStringLiteral("DOC_ID")).AsInteger(), document);
        EXPECT_EQ(form_->DocumentsGrid->currentIndex().row(), 1);
        form_.reset();
        formtest::ProcessReleases();
    }
    RegisterWindow(wcTaskStagesList, {});
}

// Several tasks chosen enable both changes of stage at once, though the current task alone
// refuses them: the whole list by Ctrl+A, or a Ctrl+click onto that task (the click moves the
// current row before it marks the row).
TEST_F(TasksAcc, SeveralTasksChosenEnableTheStageChangesAtOnce)
{
    Scalar(*tr_, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P"), {parts_[0]});
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    TIBQuery* list = form_->TaskPartsQuery()->Query();
    // The row of the locked task and of a free one, as the clerk finds them by clicking.
    int lockedRow = -1, freeRow = -1;
    for (int row = 0; row < form_->TasksGrid->model()->rowCount(); ++row) {
        cardtest::ClickGridRow(form_->TasksGrid, row);
        QApplication::processEvents();
        (list->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger() == parts_[0] ? lockedRow : freeRow) = row;
    }
    ASSERT_GE(lockedRow, 0);
    const auto bothEnabled = [&] {
        return form_->acChangeStageAsManager->isEnabled() && form_->acChangeStageAsExecutive->isEnabled();
    };

    cardtest::ClickGridRow(form_->TasksGrid, lockedRow);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form_->TasksGrid);
    ASSERT_FALSE(form_->acChangeStageAsManager->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(form_->TasksGrid->SelectionType(), gstAll);
    EXPECT_TRUE(bothEnabled());

    cardtest::ClickGridRow(form_->TasksGrid, freeRow);
    cardtest::ClickGridRow(form_->TasksGrid, lockedRow, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(list->FieldByName(QStringLiteral("TASK_PART_ID")).AsInteger(), parts_[0]);
    ASSERT_EQ(form_->TasksGrid->SelectedRows().size(), 2);
    EXPECT_TRUE(bothEnabled());
}

// In the opener's transaction the change runs inside the savepoint "TasksState": a cancelled
// editor rolls back to it, so the task locked for the change is free for another user at once.
TEST_F(TasksAcc, CancelledChangeOfStageLeavesNoLockInTheOpenersTransaction)
{
    const TTwoTasks t = CommitTwoTasks();
    open();
    ASSERT_TRUE(form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(t.firstPart)));
    form_->TasksGrid->SyncCurrentRecord();
    form_->UpdateActions();
    EXPECT_TRUE(form_->acChangeStageAsManager->isEnabled());
    int shown = 0;
    ShowTaskStageEditor.Register([&](TTaskStageData& data, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
        ++shown;
        EXPECT_EQ(tr, tr_.get());
        EXPECT_FALSE(data.FAsExecutive);
        // While the editor is open the task is locked: another user cannot take it.
        EXPECT_ANY_THROW(HoldElsewhere(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:P1)"), {t.first}));
        return formtest::ClosedWindow(2);
    });
    {
        ModalAnswerer answers;
        form_->acChangeStateExecute(form_->acChangeStageAsManager);
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().value(0).toStdString();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.value(0).second.toStdString();
    EXPECT_TRUE(tr_->InTransaction());
    EXPECT_NO_THROW(HoldElsewhere(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:P1)"), {t.first}));
}

// Own tasks of another journal than the document's are drawn red, and so are the linked
// documents under high control.
TEST_F(TasksAcc, RedRowsForTasksOfOtherJournalsAndControlledDocuments)
{
    const int other = AddJournal(*tr_);
    const int foreign = task(QStringLiteral("Чуже"));
    Scalar(*tr_, QStringLiteral("UPDATE TASKS SET REG_JOURNAL_ID = :J WHERE TASK_ID = :T"), {other, foreign});
    const int foreignPart = AddPart(*tr_, foreign, executive_);
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                                "VALUES (104, :A, :J, :T)"),
           {appeal_, other, foreign});
    open(forAppeal(QStringLiteral("Звернення")));
    EXPECT_EQ(listed(form_->TaskPartsQuery()), (std::multiset<int>{parts_[1], foreignPart}));
    TIBQuery* parts = form_->TaskPartsQuery()->Query();
    const auto colour = [](TDBExtGrid* grid, int row) {
        TGridCellParams params;
        grid->OnGetCellParams(grid, grid->Columns()[0], row, params);
        return params.FontColor;
    };
    for (int row = 0; row < 2; ++row) {
        const bool isForeign = parts->RowValue(row, parts->FieldByName(QStringLiteral("TASK_PART_ID")).Index()).ToInt64()
                               == foreignPart;
        EXPECT_EQ(colour(form_->TasksGrid, row) == QColor(Qt::red), isForeign) << row;
    }
    form_->show();
    form_->SetLinkedDocsVisible(true);
    parts->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[1]));
    form_->UpdateTasksContent();
    ASSERT_TRUE(form_->LinkedDocsQuery()->Query()->Active());
    EXPECT_EQ(colour(form_->DocumentsGrid, 0), QColor(Qt::red));
}

// Over the journals the user works with, a row is red when its journal is not one of the listed
// ones: the list's items are whole ids, not parts of them.
TEST_F(TasksAcc, RedRowsForJournalsOutsideTheListedOnes)
{
    open();
    TIBQuery* parts = form_->TaskPartsQuery()->Query();
    ASSERT_FALSE(parts->IsEmpty());
    const QString id = QString::number(journal_);
    const struct {
        QString list;
        bool red;
    } cases[] = {
        {id, false},
        {QStringLiteral("999999,") + id, false},
        {id + QStringLiteral(",999999"), false},
        {id + QStringLiteral("0"), true},
        {QStringLiteral("1") + id, true},
        {QStringLiteral(" ") + id, true},
        {QString(), true},
    };
    for (const auto& c : cases) {
        form_->JournalsList = c.list;
        TGridCellParams params;
        form_->TasksGrid->OnGetCellParams(form_->TasksGrid, form_->TasksGrid->Columns()[0], 0, params);
        EXPECT_EQ(params.FontColor == QColor(Qt::red), c.red) << c.list.toStdString();
    }
}

// The stage column's hint names the stage and, under it, the content of the last change of
// stage; a part whose stage has no content keeps the plain hint.
TEST_F(TasksAcc, StageHintAddsTheContentOfTheStage)
{
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                "VALUES (1, 'register-tests', 'Перевірка реєстру') MATCHING (USER_ID)"));
    const int stage = AddStage(*tr_, tasks_[0], parts_[0], 1, true);
    Scalar(*tr_, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_CONTENT='Запит надіслано' WHERE TASK_STAGE_ID=:S"), {stage});
    open();
    TIBQuery* parts = form_->TaskPartsQuery()->Query();
    ASSERT_TRUE(parts->Active());
    while (!parts->Eof())
        parts->Next();
    TDBExtGridColumn* column = FindExtColumn(form_->TasksGrid, QStringLiteral("GRID_TASK_STAGE_TYPE"));
    ASSERT_TRUE(bool(column->OnDataHintShow));
    const int id = parts->FieldByName(QStringLiteral("TASK_PART_ID")).Index();
    int checked = 0;
    for (int row = 0; row < parts->FetchedCount(); ++row) {
        const bool withContent = parts->RowValue(row, id).ToInt64() == parts_[0];
        TDataHintParams params;
        form_->TasksGrid->DefaultFillDataHintShowInfo(column, row, params);
        const TDataHintParams plain = params;
        bool processed = false;
        column->OnDataHintShow(form_->TasksGrid, column, row, params, processed);
        EXPECT_EQ(processed, withContent) << row;
        if (withContent) {
            EXPECT_EQ(params.HintStr, QStringLiteral("В роботі\nЗапит надіслано"));
            EXPECT_EQ(params.HideTimeout, 2 * plain.HideTimeout);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 1);
}

TEST_F(TasksAcc, ChangedContentTemplateFormsTheContentAtOnce)
{
    open();
    form_->show();
    form_->SetTaskContentVisible(true);
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[2]));
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TMessageEditForm*>(w); editor && editor->isVisible()) {
                editor->Message->setPlainText(QStringLiteral("<[CONTENT]>"));
                editor->acCommit->trigger();
            }
    });
    form_->acTaskContentTemplate->trigger();
    EXPECT_EQ(form_->TaskContentTemplate, QStringLiteral("<[CONTENT]>"));
    EXPECT_FALSE(form_->TasksContentTimer->isActive());
    EXPECT_EQ(form_->TaskContentMemo->toPlainText(), QStringLiteral("<Доручення 2>"));
}

// The additional journals: the selector offers the readable journals other than the current
// one, and a confirmed choice lists their tasks beside the current journal's.
TEST_F(TasksAcc, AdditionalJournalsJoinTheListWhenChosen)
{
    int other = 0;
    {
        auto w = StartTransaction(*database_);
        other = AddJournal(*w);
        w->Commit();
    }
    const int foreign = task(QStringLiteral("Додатковий журнал"));
    Scalar(*tr_, QStringLiteral("UPDATE TASKS SET REG_JOURNAL_ID = :J WHERE TASK_ID = :T"), {other, foreign});
    const int foreignPart = AddPart(*tr_, foreign, executive_);
    open();
    const QList<QAction*> items = form_->TasksPopupMenu->actions();
    const int at = int(items.indexOf(form_->acRegJournals));
    ASSERT_GE(at, 2);
    EXPECT_EQ(items.value(at + 1), form_->acAddRegJournals);
    EXPECT_EQ(items.value(at - 2), form_->acRecordActionsList);
    EXPECT_EQ(items.value(at + 3), form_->acRecordsCount);
    EXPECT_EQ(form_->acAddRegJournals->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(listed(form_->TaskPartsQuery()).count(foreignPart), 0u);

    QString possible, title;
    // Cancelled: nothing changes.
    {
        DialogScript<TMultiDataSelectorForm> cancel([](TMultiDataSelectorForm* d) { d->acCancel->trigger(); });
        form_->DoOtherAction(TDBActionClass(typeid(TDBFAddRegJournals)), nullptr);
        EXPECT_EQ(cancel.Count, 1);
        EXPECT_EQ(form_->JournalsList, QString::number(journal_));
    }
    DialogScript<TMultiDataSelectorForm> script([&](TMultiDataSelectorForm* d) {
        possible = d->PossibleQueryText();
        title = d->windowTitle();
        d->FindEdit->setText(QStringLiteral("Журнал %1").arg(other));
        d->RefreshRecords(Variant(), nullptr, true);
        d->acMoveAllToRight->trigger();
        d->acCommit->trigger();
    });
    form_->DoOtherAction(TDBActionClass(typeid(TDBFAddRegJournals)), nullptr);
    EXPECT_EQ(script.Count, 1);
    EXPECT_EQ(title, QStringLiteral("Додаткові журнали реєстрації кореспонденції"));
    EXPECT_TRUE(possible.contains(QStringLiteral("REG_JOURNAL_ID!=%1 AND REG_JOURNAL_TYPE IN(0,1)").arg(journal_)))
        << possible.toStdString();
    const QStringList journals = form_->JournalsList.split(u',');
    EXPECT_EQ(journals.size(), 2) << form_->JournalsList.toStdString();
    EXPECT_TRUE(journals.contains(QString::number(journal_)) && journals.contains(QString::number(other)));
    EXPECT_EQ(form_->windowTitle(),
              QStringLiteral("Реєстр доручень - Журнал %1, %2").arg(journal_).arg(other));
    EXPECT_EQ(listed(form_->TaskPartsQuery()).count(foreignPart), 1u);

    form_.reset();
    formtest::ProcessReleases();
    tr_->Rollback();
    auto w = StartTransaction(*database_);
    const FullRights admin(*database_);
    Scalar(*w, QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID = :J"), {other});
    w->Commit();
    tr_->StartTransaction();
}

// The shared selector without a current journal does not open.
TEST_F(TasksAcc, AdditionalJournalsNeedACurrentJournal)
{
    open();
    form_->CurrentJournal->Clear(false);
    DialogScript<TMultiDataSelectorForm> script([](TMultiDataSelectorForm* d) { d->acCancel->trigger(); });
    ModalAnswerer answers;
    form_->ChooseAdditionalJournals();
    EXPECT_EQ(script.Count, 0);
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не визначено поточний реєстраційний журнал")});
}

// The information of the linked appeal: previewed from the template of the appeal's journal
// (the journal id as suffix, not the journal type) and printed into a PDF from the preview.
TEST_F(TasksAcc, DocumentInformationOfTheLinkedAppealIsPreviewedAndPrinted)
{
    const QString code = QStringLiteral("CCINFOREP_%1").arg(journal_);
    {
        auto w = StartTransaction(*database_);
        Scalar(*w, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE) VALUES (:C, 'Інформація', :T)"),
               {code, QStringLiteral("<report><page><data name=\"D\" dataSet=\"DocData\" height=\"20\"><text name=\"T\" "
                                     "width=\"500\" height=\"20\">JOURNAL INFO [&lt;DocData.\"DECLARANT_NAME\"&gt;]</text>"
                                     "<data name=\"K\" dataSet=\"TasksData\" height=\"20\"><text name=\"C\" width=\"500\" "
                                     "height=\"20\">TASK [&lt;TasksData.\"TASK_CONTENT\"&gt;]</text></data></data></page></report>")});
        w->Commit();
    }
    testsupport::TempFolder out;
    const QString file = out.file(QStringLiteral("info.pdf"));
    open();
    form_->show();
    printInto(file);
    EXPECT_EQ(form_->DocumentsPopupMenu->actions().value(0), static_cast<QAction*>(form_->acCommonDocInfo));
    EXPECT_EQ(form_->DocumentsPopupMenu->actions().value(1), form_->acOriginals);
    form_->SetLinkedDocsVisible(true);
    // A task without linked documents offers no information.
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[2]));
    form_->UpdateTasksContent();
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFCommonDocInfo>());
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[1]));
    form_->UpdateTasksContent();
    ASSERT_FALSE(form_->LinkedDocsQuery()->Query()->IsEmpty());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFCommonDocInfo>());

    const QString text = printedDocumentInfo(file);
    EXPECT_TRUE(text.contains(QStringLiteral("JOURNAL INFO Коваль"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TASK Доручення 1"))) << text.toStdString();

    auto w = StartTransaction(*database_);
    Scalar(*w, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE = :C"), {code});
    w->Commit();
    // Without a template of its journal the delivered one serves.
    const QString delivered = printedDocumentInfo(file);
    EXPECT_TRUE(delivered.contains(QStringLiteral("Інформація про документ"))) << delivered.toStdString();
    EXPECT_TRUE(delivered.contains(QStringLiteral("Доручення 1"))) << delivered.toStdString();
}

// An incoming document that gave a task is among its linked documents, coded 3, and its
// information comes from the delivered template of incoming documents.
TEST_F(TasksAcc, DocumentInformationOfTheLinkedIncomingDocumentIsPreviewed)
{
    const int incoming = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                     "REG_JOURNAL_NAME, REG_JOURNAL_TYPE) VALUES (:C, 'Вхідні', 1) "
                                                     "RETURNING REG_JOURNAL_ID"),
                                {QStringLiteral("ВХ%1").arg(journal_)})
                             .toInt();
    const int document = Scalar(*tr_, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                                     "INCOMING_DOC_NUM, DOC_CONTENT, DOC_FILLING_PHASE) VALUES (:J, "
                                                     "TIMESTAMP '2026-03-09 10:00', 7, 'Про ремонт даху', 1) "
                                                     "RETURNING INCOMING_DOC_ID"),
                                {incoming})
                             .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :I, :D, :J, :T)"),
           {incoming, document, journal_, tasks_[2]});
    testsupport::TempFolder out;
    const QString file = out.file(QStringLiteral("incoming.pdf"));
    open();
    form_->show();
    printInto(file);
    form_->SetLinkedDocsVisible(true);
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[2]));
    form_->UpdateTasksContent();
    TIBQuery* linked = form_->LinkedDocsQuery()->Query();
    ASSERT_TRUE(linked->Active());
    ASSERT_FALSE(linked->IsEmpty());
    EXPECT_EQ(linked->FieldByName(QStringLiteral("DOC_ID")).AsInteger(), document);
    EXPECT_EQ(linked->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).AsInteger(), 3);
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFCommonDocInfo>());
    const QString text = printedDocumentInfo(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Про ремонт даху"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Доручення 2"))) << text.toStdString();
}

// The report procedures give nothing on an appeal the user may not view.
TEST_F(TasksAcc, DocumentInformationOnlyOfAViewableAppeal)
{
    const auto rows = [this](const char* sql) { return Scalar(*tr_, QString::fromLatin1(sql), {appeal_}).toInt(); };
    EXPECT_EQ(rows("SELECT COUNT(*) FROM COMPL$GETCOMPLAINTINFOREPORT(:A)"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM COMPL$GETDOCTASKSREPORT(0, :A, 1)"), 1);
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                "VALUES (900005, 'no-rights', 'Без прав') MATCHING (USER_ID)"));
    dbtest::SignInAs(*tr_, 900005, false);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM COMPL$GETCOMPLAINTINFOREPORT(:A)"), 0);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM COMPL$GETDOCTASKSREPORT(0, :A, 1)"), 0);
    dbtest::SignInAs(*tr_, 1, true);
}

// The originals of the linked appeal open for reading under its title, in the window of its code;
// without the originals module the command explains itself.
TEST_F(TasksAcc, OriginalsOfTheLinkedDocumentOpenForReading)
{
    open();
    form_->show();
    form_->SetLinkedDocsVisible(true);
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[1]));
    form_->UpdateTasksContent();
    ASSERT_FALSE(form_->LinkedDocsQuery()->Query()->IsEmpty());
    const QString index = form_->LinkedDocsQuery()->Query()->FieldByName(QStringLiteral("DOC_INDEX")).AsString();
    form_->OriginalsModule = false;
    form_->UpdateActions();
    EXPECT_FALSE(form_->acOriginals->isEnabled());
    {
        ModalAnswerer answers;
        form_->acOriginalsExecute();
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Запитувана функція не підтримується у використовуваній системі.")});
    }
    form_->OriginalsModule = true;
    form_->UpdateActions();
    // Until the originals window registers, the command waits for it.
    EXPECT_FALSE(form_->acOriginals->isEnabled());
    QStringList opened;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* f = static_cast<TDocOriginalsFilter*>(a.OpenParams);
        opened << QStringLiteral("%1|%2|%3|%4").arg(f->DocumentKind).arg(f->DocumentId.ToInt()).arg(f->ReadOnly).arg(f->Caption);
        return formtest::ClosedWindow();
    });
    form_->UpdateActions();
    EXPECT_TRUE(form_->acOriginals->isEnabled());
    form_->acOriginals->trigger();
    RegisterWindow(wcDocOriginalsList, {});
    EXPECT_EQ(opened, QStringList{QStringLiteral("0|%1|1|Звернення %2 від 10.03.2026 - оригінали").arg(appeal_).arg(index)});
}

// Export and analysis of the task list go through the register's statements with the list's
// kind; the analysis' export request reaches the export settings, and its errors are shown.
TEST_F(TasksAcc, ExportAndAnalysisOfTheTaskList)
{
    auto doubles = std::make_unique<testsupport::GridDataDoubles>();
    QList<TDataExportSettingsArgs>& exports = doubles->Exports;
    open();
    form_->acDataExport->UpdateTarget(form_->TasksGrid);
    form_->acDataAggregate->UpdateTarget(form_->TasksGrid);
    EXPECT_TRUE(form_->acDataExport->isEnabled());
    EXPECT_TRUE(form_->acDataAggregate->isEnabled());
    form_->acDataExport->UpdateTarget(form_->AccomplicesGrid);
    EXPECT_FALSE(form_->acDataExport->isEnabled());

    form_->TasksGrid->OnDataExport(form_->TasksGrid);
    ASSERT_EQ(exports.size(), 1);
    EXPECT_EQ(exports[0].Grid, form_->TasksGrid);
    EXPECT_EQ(exports[0].Database, database_.get());
    EXPECT_EQ(exports[0].Transaction, nullptr);
    // The statement the export runs is the register's own, with its parameters.
    TIBQuery q(database_.get(), tr_.get());
    q.SetSQLText(exports[0].BuildQueryText(QStringLiteral("P.TASK_PART_ID"), TOrderBy::With, TQueryKind::FromCode(0),
                                           TFilterConditions::With, TJoins::All, QString()));
    exports[0].SetQueryParams(&q, TQueryKind::FromCode(0), Variant(), Variant());
    q.Open();
    std::multiset<int> ids;
    for (; !q.Eof(); q.Next())
        ids.insert(q.Fields(0).AsInteger());
    EXPECT_EQ(ids, listed(form_->TaskPartsQuery()));
    q.Close();

    form_->TasksGrid->OnDataAggregate(form_->TasksGrid);
    EXPECT_EQ(doubles->Kind, 0);
    ASSERT_EQ(exports.size(), 2);
    EXPECT_EQ(exports[1].Database, database_.get());
    EXPECT_EQ(exports[1].Grid, form_->TasksGrid);

    // A wrong date stops both before anything opens.
    form_->TaskStartEdit->setText(QStringLiteral("99.99.2026"));
    {
        ModalAnswerer answers;
        form_->TasksGrid->OnDataExport(form_->TasksGrid);
        form_->TasksGrid->OnDataAggregate(form_->TasksGrid);
        EXPECT_EQ(answers.Texts().size(), 2);
    }
    EXPECT_EQ(exports.size(), 2);
    form_->TaskStartEdit->clear();

    doubles->Fail = true;
    form_->TasksGrid->OnDataAggregate(form_->TasksGrid);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0].first, 0xB01F);

    doubles.reset();
    open();
    form_->acDataAggregate->UpdateTarget(form_->TasksGrid);
    EXPECT_FALSE(form_->acDataAggregate->isEnabled());
    form_->acDataExport->UpdateTarget(form_->TasksGrid);
    EXPECT_FALSE(form_->acDataExport->isEnabled());
}

// The main buttons: the course of execution has its own button and command (F7 only named on
// it), enabled with the list's rows, opening the stages list of the current task.
TEST_F(TasksAcc, TaskStagesButtonOpensTheCourseOfExecution)
{
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->UpdateActions();
    EXPECT_EQ(form_->TaskStagesButton->text(), QStringLiteral("Хід виконання"));
    EXPECT_TRUE(form_->acTaskStagesListII->isEnabled());
    EXPECT_TRUE(form_->acTaskStagesListII->shortcut().isEmpty());
    EXPECT_EQ(form_->acTaskStagesList->shortcut(), QKeySequence(Qt::Key_F7));
    form_->TaskPartsQuery()->Query()->Locate(QStringLiteral("TASK_PART_ID"), Variant(parts_[2]));
    QList<int> opened;
    RegisterWindow(wcTaskStagesList, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        opened << static_cast<TTaskStagesFilter*>(a.OpenParams)->TaskData.Key.ToInt();
        return formtest::ClosedWindow();
    });
    form_->TaskStagesButton->click();
    RegisterWindow(wcTaskStagesList, {});
    EXPECT_EQ(opened, QList<int>{tasks_[2]});
    form_->SetShowMainButtons(false);
    EXPECT_FALSE(form_->TaskStagesButton->isVisible());
    form_->SetShowMainButtons(true);
    EXPECT_TRUE(form_->TaskStagesButton->isVisible());
}

// The content memo is marked while it has the focus and gets its own colour back on leaving.
TEST_F(TasksAcc, ContentMemoIsMarkedWhileFocused)
{
    const bool mark = GetMarkActiveEditor();
    SetMarkActiveEditor(true);
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->SetTaskContentVisible(true);
    const QColor own = GetActiveEditorColor() == QColor(Qt::lightGray) ? QColor(Qt::gray) : QColor(Qt::lightGray);
    QPalette palette = form_->TaskContentMemo->palette();
    palette.setColor(QPalette::Base, own);
    form_->TaskContentMemo->setPalette(palette);
    form_->TaskContentMemo->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->TaskContentMemo->palette().color(QPalette::Base), GetActiveEditorColor());
    form_->TasksGrid->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->TaskContentMemo->palette().color(QPalette::Base), own);
    SetMarkActiveEditor(mark);
}

// A register closed by a reset of its state opens anew with its opening parameters.
TEST_F(TasksAcc, AResetOpensTheRegisterAnew)
{
    testsupport::TempRegistry registry;
    QList<TDBFormFilter*> reopened;
    RegisterWindow(wcTasksAcc, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        reopened << a.OpenParams;
        return formtest::ClosedWindow();
    });
    open(forAppeal(QStringLiteral("Звернення")));
    SetComponentTag(form_.get(), wcTasksAcc);
    form_->ResetSettings(nullptr);
    EXPECT_TRUE(form_->ClosedByReset);
    form_.reset();
    formtest::ProcessReleases();
    RegisterWindow(wcTasksAcc, {});
    EXPECT_EQ(reopened, QList<TDBFormFilter*>{params_.get()});
}

// A hidden part is offered only while the task list has room for it above its minimum height.
TEST_F(TasksAcc, HiddenPartsAreOfferedOnlyWithRoomBelowTheTaskList)
{
    open();
    form_->resize(form_->width(), form_->ScaleValue(900));
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    ASSERT_TRUE(form_->DocumentsPanel->isHidden());
    form_->UpdateActions();
    EXPECT_TRUE(form_->acLinkedDocsView->isEnabled());
    // No spare height: the list may not give any.
    const int minimum = form_->TasksPanel->minimumHeight();
    form_->TasksPanel->setMinimumHeight(form_->TasksPanel->height());
    form_->UpdateActions();
    EXPECT_FALSE(form_->acLinkedDocsView->isEnabled());
    EXPECT_FALSE(form_->acTaskContentView->isEnabled());
    form_->acLinkedDocsView->setEnabled(true);
    form_->acLinkedDocsView->trigger();
    EXPECT_TRUE(form_->DocumentsPanel->isHidden());
    EXPECT_FALSE(form_->acLinkedDocsView->isChecked());
    form_->TasksPanel->setMinimumHeight(minimum);
    QCoreApplication::processEvents();
    form_->UpdateActions();
    ASSERT_TRUE(form_->acLinkedDocsView->isEnabled());
    form_->acLinkedDocsView->trigger();
    EXPECT_FALSE(form_->DocumentsPanel->isHidden());
}

// A part refused for want of room is offered again as soon as the clerk enlarges the window, with
// no move of the row, and its key shows it; made small again, the window refuses it once more.
TEST_F(TasksAcc, APartRefusedForWantOfRoomIsOfferedOnceTheWindowGrows)
{
    open();
    form_->resize(form_->width(), form_->minimumSizeHint().height());
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->TasksGrid->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(form_->TaskContentPanel->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::qWait(50);
    ASSERT_FALSE(form_->acLinkedDocsView->isEnabled()) << "no room at the least height";

    form_->resize(form_->width(), form_->ScaleValue(900));
    QTest::qWait(50);
    EXPECT_TRUE(form_->acLinkedDocsView->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(form_->DocumentsPanel->isHidden()) << "Ctrl+D shows the linked documents";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(form_->DocumentsPanel->isHidden());
    form_->resize(form_->width(), form_->minimumSizeHint().height());
    QTest::qWait(50);
    EXPECT_FALSE(form_->acLinkedDocsView->isEnabled());
}

// The clerk opens a column's parameters from its title's menu and presses "Додатково": the
// dialog of the column's own parameters is owned by the column-parameters dialog and stands over
// it, for a spare column, a date column and the executive's category.
TEST_F(TasksAcc, TheColumnsOwnParametersOpenOverTheColumnParametersDialog)
{
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    TDBExtGrid* grid = form_->TasksGrid;
    {
        DialogScript<TColumnsManagerForm> manager([](TColumnsManagerForm* dialog) {
            dialog->MoveAllToRight();
            dialog->acCommit->trigger();
        });
        bool closedByReset = false;
        ASSERT_EQ(RunColumnsManager(form_.get(), QString(), grid, 0, closedByReset), QDialog::Accepted);
        formtest::ProcessReleases();
    }
    QHeaderView* header = grid->horizontalHeader();
    for (const char* field : {"AP1", "TASK_DATE", "TASK_EXECUTIVE_CATEGORY_NAME"}) {
        SCOPED_TRACE(field);
        int index = -1;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (grid->Columns()[i]->FieldName == QLatin1String(field))
                index = i;
        ASSERT_GE(index, 0);
        grid->scrollTo(grid->model()->index(0, index));
        QTest::qWait(20);
        ASSERT_FALSE(header->isSectionHidden(index));

        // Compared by address only: the column-parameters dialog is gone once it closes.
        const void* cellDialog = nullptr;
        const void* cellWindow = nullptr;
        const void* owner = nullptr;
        const void* keptOver = nullptr;
        const auto look = [&](QDialog* dialog) {
            owner = dialog->parentWidget();
            keptOver = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
            EXPECT_TRUE(testsupport::ActivateWindowOf(dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Esc left the dialog open";
                dialog->close();
            }
        };
        DialogScript<TAddPropertyColumnParamsEditForm> property([&](TAddPropertyColumnParamsEditForm* d) { look(d); });
        DialogScript<TTimeStampColParamsEditForm> part([&](TTimeStampColParamsEditForm* d) { look(d); });
        DialogScript<TCategoryLevelEditForm> level([&](TCategoryLevelEditForm* d) { look(d); });
        DialogScript<TCellParamsForm> cell([&](TCellParamsForm* dialog) {
            cellDialog = dialog;
            cellWindow = dialog->windowHandle();
            QTest::mouseClick(dialog->AddParamsButton, Qt::LeftButton);
            QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        });
        const QPoint at(header->sectionViewportPosition(index) + header->sectionSize(index) / 2, header->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu over the column's title";
        QAction* params = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && QString(a->text()).remove(u'&') == QStringLiteral("Параметри стовпця"))
                params = a;
        ASSERT_NE(params, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(params).center());
        formtest::ProcessReleases();

        ASSERT_NE(cellDialog, nullptr);
        EXPECT_EQ(property.Count + part.Count + level.Count, 1);
        EXPECT_EQ(owner, cellDialog);
        EXPECT_TRUE(keptOver && keptOver == cellWindow) << "the dialog stands over the column-parameters dialog";
    }
}

} // namespace

// The data analysis groups the list by any of its columns, in the journals' mode and in the
// document's, whose statement reads the document's links through a UNION: each group's count
// over the register's own statement and parameters.
// The column manager lists the task list's hidden columns in the register's own order, which is
// not the order of the list: the correspondent stands beside the manager, the executive's
// category beside the executive.
TEST_F(TasksAcc, TheColumnManagerListsTheTaskColumnsInTheRegistersOrder)
{
    const char* const order[] = {
        "REG_JOURNAL_CODE", "REG_JOURNAL_NAME", "TASK_TYPE", "TASK_SUBTYPE", "TASK_DATE", "TASK_OFFICIAL",
        "TASK_CORRESPONDENT_NAME", "EXECUTIVE_CLASS_FOR_GRID", "TASK_EXECUTIVE_TYPE", "TASK_EXECUTIVE_CODE",
        "TASK_EXECUTIVE_NAME", "TASK_EXECUTIVE_CATEGORY_NAME", "TASK_EXECUTIVE_OFFICIAL", "TASK_CONTENT",
        "EXECUTE_DATE", "EXECUTED", "GRID_TASK_STAGE_TYPE", "TASK_STAGE_DATE", "TASK_STAGE_OWNER", "IS_GUILT",
        "AP1", "AP2", "AP3", "AP4", "AP5", "ORIGINALS"};
    open();
    auto* manager = CreateDBExtForm<TColumnsManagerForm>(nullptr, QStringLiteral("Доручення"), form_->TasksGrid, 0);
    manager->MoveAllToLeft();
    manager->RefreshRecords(Variant(), nullptr, true);
    QStringList names;
    for (const rz::gridmgr::ListRow& row : manager->AvailableColumnsGrid->Shown())
        names << manager->WorkingColumn(row.Column)->FieldName;
    QStringList expected;
    for (const char* field : order)
        if (names.contains(QString::fromLatin1(field)))
            expected << QString::fromLatin1(field);
    EXPECT_EQ(names, expected);
    EXPECT_GE(names.size(), 20);
    manager->Cancel();
    formtest::ProcessReleases();
}

// The coded and marked columns of the task list keep their width: none fits its text.
TEST_F(TasksAcc, CodedAndMarkedTaskColumnsHaveAFixedWidth)
{
    open();
    for (const char* field : {"TASK_TYPE", "TASK_SUBTYPE", "EXECUTIVE_CLASS_FOR_GRID", "TASK_EXECUTIVE_TYPE",
                              "GRID_TASK_STAGE_TYPE", "IS_GUILT", "ORIGINALS"}) {
        const TDBExtGridColumn* column = FindExtColumn(form_->TasksGrid, QString::fromLatin1(field));
        ASSERT_NE(column, nullptr) << field;
        EXPECT_FALSE(column->AutoFitColWidth) << field;
    }
}

// Two correspondents of one name, a task from each: the analysis grouped by "Кореспондент" keeps
// them apart, and each group's rows are that correspondent's task alone.
TEST_F(TasksAcc, TheAnalysisByTheCorrespondentKeepsCorrespondentsOfOneNameApart)
{
    for (int i : {0, 1}) {
        const int correspondent = Scalar(*tr_, QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORG_CODE, "
                                                              "HIGHER_ORG_FULL_NAME) VALUES (:C, 'Міністерство однойменне') "
                                                              "RETURNING HIGHER_ORGANIZATION_ID"),
                                         {QString::number(i + 1)})
                                      .toInt();
        Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_CORRESPONDENT_ID=:O WHERE TASK_ID=:T RETURNING TASK_ID"),
               {correspondent, tasks_[i]});
    }
    // The analysis reads in a transaction of its own: the tasks, in a journal of this test's
    // own, are committed for it.
    tr_->Commit();
    tr_->StartTransaction();
    const AnalysisGroups analysis(QStringLiteral("TASK_CORRESPONDENT_NAME"), "TASK_CONTENT");
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    TDBExtGrid* grid = form_->TasksGrid;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    ASSERT_EQ(QApplication::focusWidget(), grid);
    TDBFCustomAction::UpdateAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // The first task has two parts, each a row of the list.
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"Доручення 0, Доручення 0 (2)", "Доручення 1 (1)",
                                                           "Доручення 2 (1)"}));
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(TasksAcc, EachColumnOfEitherModeCanBeAnalysed)
{
    for (const bool byDocument : {false, true}) {
        SCOPED_TRACE(byDocument);
        open(byDocument ? forAppeal(QStringLiteral("Звернення")) : nullptr);
        const TDBExtGridColumns& columns = form_->TasksGrid->Columns();
        ASSERT_GT(columns.Count(), 10);
        for (int i = 0; i < columns.Count(); ++i) {
            const TGroupingColumns grouping{columns[i]};
            SCOPED_TRACE(columns[i]->FieldName.toStdString());
            TDBExtGrid result;
            result.SelectIDFields = true;
            QString groupBy;
            BuildAggregateColumns(&result, grouping, {}, nullptr, groupBy);
            const QString source = form_->BuildQueryText(DerivedSourceFields(grouping, {}), TOrderBy::Without,
                                                         TQueryKind::FromCode(0), TFilterConditions::With, TJoins::All,
                                                         QString());
            TIBQuery q(database_.get(), tr_.get());
            q.SetSQLText(AggregateQueryText(result.GetQueryFields(), source, groupBy, false, QString()));
            form_->SetQueryParams(&q, TQueryKind::FromCode(0), Variant(), Variant());
            int rows = 0;
            EXPECT_NO_THROW({
                q.Open();
                for (; !q.Eof(); q.Next())
                    rows += q.FieldByName(QStringLiteral("AGGR_0")).AsInteger();
            });
            EXPECT_EQ(rows, byDocument ? 1 : 4);
        }
    }
}
