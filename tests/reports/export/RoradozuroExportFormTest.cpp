// The appeals export window over a database of its own (it reads in transactions of its own):
// the journals it restores, names in its caption and saves, the rows and their count under the
// periods, a wrong date that stops the refresh, the columns the data analysis offers beside the
// shown ones, the analysis' failures told with the column filter cleared, the main buttons, the
// focus in the grid, and the parameters dialog of an analysis column with its pack and handbook.
#include "ExportWindowFixture.h"
#include "reports/export/Expsr.h"
#include "reports/export/RoradozuroExportForm.h"
#include "reports/export/AnalysisColumnAddParamsForm.h"

#include "filters/Localfilters.h"
#include "framework/analysis/AggregatePreviewArgs.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "shell/Reportdialoglaunchers.h"
#include "settings/TemplateData.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using namespace dbtest;

namespace {

const QString kTitle = QStringLiteral("Експортування даних про звернення");

// Makes the dialog the active window with the focus on the widget: the activation of the window
// the dialog opened over may still be on its way, and would take the keys.
void FocusInDialog(QDialog* dialog, QWidget* widget)
{
    // The number of rounds is bounded so that a dialog which never gets the focus costs some time
    // but does not hang the test. The loop may therefore end without success, and the caller has
    // to look at the focus itself before sending keys.
    for (int i = 0; i < 50 && QApplication::focusWidget() != widget; ++i) {
        dialog->activateWindow();
        QTest::qWaitForWindowActive(dialog);
        widget->setFocus();
        QTest::qWait(10);
    }
}

} // namespace

// The helpers hand identifiers on: a journal's goes to appeal(), an appeal's to question(). The
// rows have to be in before the refresh that is to show them.
class ExportWindow : public ExportWindowTest<TRoradozuroExportForm> {
protected:
    ExportWindow()
        : ExportWindowTest(QStringLiteral("RoradozuroExport"))
    {
    }
    // Each appeal is registered on 10 April 2026 at 10:00. The period test counts on both parts:
    // the day lies before a start of 11.04, and the hour lies after the midnight with which a stop
    // of 10.04 begins.
    int appeal(int journal, int number)
    {
        return insert(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                     "DECLARANT_NAME) VALUES (:J, TIMESTAMP '2026-04-10 10:00', :N, 'Заявник') "
                                     "RETURNING COMPLAINT_ID"),
                      {journal, number});
    }
    void question(int appeal, int number)
    {
        insert(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                              "COMPL_QUESTION_FILLING_PHASE, COMPL_QUESTION_CONTENT) VALUES (:A, :N, 0, 'Питання') "
                              "RETURNING COMPL_QUESTION_ID"),
               {appeal, number});
    }
};

TEST_F(ExportWindow, JournalsRestoredNamedAndSaved)
{
    const int first = journal(QStringLiteral("А1"));
    const int gone = journal(QStringLiteral("Б2"));
    const int third = journal(QStringLiteral("В3"));
    // The journal is deleted after it has given its identifier, so the stored list below can name
    // a number that is well formed but has no row any more.
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"), {gone});
    });
    {
        SCOPED_TRACE("nothing stored: the first journal of appeals, by its name");
        int expected = 0;
        QString name;
        write([&](TIBTransaction& tr) {
            expected = Scalar(tr, QStringLiteral("SELECT FIRST 1 REG_JOURNAL_ID FROM REG_JOURNALS_SELECT_VIEW "
                                                 "WHERE REG_JOURNAL_TYPE=0")).toInt();
            name = Scalar(tr, QStringLiteral("SELECT REG_JOURNAL_NAME FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"),
                          {expected}).toString();
        });
        open();
        EXPECT_EQ(form_->Journals.Chosen, QString::number(expected));
        EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - ") + name);
        close();
    }
    {
        SCOPED_TRACE("several: the codes, a deleted journal and a non-number dropped; saved on closing");
        // With identifiers 1, 2 and 3 the stored text is "1,x,2, 3 ,0);DROP" and has to come out
        // as "1,3": "x" and "0);DROP" are no integers, 2 has no row, and the blanks around 3 do
        // not cost it its place.
        storeJournals(QStringLiteral("%1,x,%2, %3 ,0);DROP").arg(first).arg(gone).arg(third));
        open();
        EXPECT_EQ(form_->Journals.Chosen, QStringLiteral("%1,%2").arg(first).arg(third));
        EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - А1, В3"));
        close();
        // The list is written on closing, so the key can be read only after close(). What is
        // stored is the list as restored, so the dropped entries do not come back at the next
        // opening.
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(windowPath(), false));
        EXPECT_EQ(store->ReadString(QStringLiteral("LastJournals")), QStringLiteral("%1,%2").arg(first).arg(third));
    }
    {
        SCOPED_TRACE("an empty list stays empty: the bare title, and the refresh says so");
        // An empty stored list is a choice and not the same as nothing stored: the window must not
        // fall back to the first journal as it does in the first block.
        storeJournals(QString());
        open();
        EXPECT_TRUE(form_->Journals.Chosen.isEmpty());
        EXPECT_EQ(form_->windowTitle(), kTitle);
        form_->show();
        showColumns({QStringLiteral("COMPLAINT_NUM")});
        ModalAnswerer answers;
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не визначено жодного реєстраційного журналу")});
        EXPECT_FALSE(form_->ListQuery->Query()->Active());
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(ExportWindow, RowsAndCountUnderThePeriodsAndAWrongDateStops)
{
    // Appeal 1 gives two rows, one for each question, and appeal 2 one row with no question: 2 + 1
    // = 3. Appeal 3 belongs to a journal left out of the stored list, and would make it 4.
    const int j = journal(QStringLiteral("Е1"));
    const int first = appeal(j, 1);
    appeal(j, 2);
    question(first, 1);
    question(first, 2);
    appeal(journal(QStringLiteral("Е2")), 3);
    storeJournals(QString::number(j));
    open();
    form_->show();
    showColumns({QStringLiteral("COMPLAINT_NUM"), QStringLiteral("COMPL_QUESTION_NUM")});
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 3) << "one row per question, the appeal without questions once";
    EXPECT_TRUE(count().endsWith(QLatin1String(" 3"))) << count().toStdString();

    form_->TermStartEdit->setText(QStringLiteral("11.04.2026"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(count().endsWith(QLatin1String(" 0"))) << count().toStdString();
    form_->TermStartEdit->setText(QStringLiteral("10.04.2026"));
    // The stop is compared as the midnight that begins the day, so an appeal of 10:00 on 10.04 is
    // out under a stop of 10.04 and in under 11.04. To take in a whole day the stop has to be the
    // day after.
    form_->TermStopEdit->setText(QStringLiteral("10.04.2026"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 0) << "the stop date is the first day left out";
    form_->TermStopEdit->setText(QStringLiteral("11.04.2026"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 3);

    // A wrong date is named by the label of its field, not by the hint both fields share.
    const struct {
        TLazyEdit* edit;
        const char* detail;
    } wrong[] = {{form_->TermStartEdit, "Поле «Дата реєстрації з»."}, {form_->TermStopEdit, "Поле «Дата реєстрації по»."}};
    // Each field is put wrong in turn while the other keeps its right date, so the single message
    // can come only from the field under test. The text is put back at the end of the round for
    // that reason.
    for (const auto& c : wrong) {
        const QString kept = c.edit->text();
        // The text has the form of a date, but February has no 31st day, so checking the pattern
        // alone would let it through.
        c.edit->setText(QStringLiteral("31.02.2026"));
        {
            ModalAnswerer answers;
            form_->RefreshRecords(Variant(), nullptr, true);
            ASSERT_EQ(answers.Texts().size(), 1);
            EXPECT_EQ(answers.Details().value(0), QString::fromUtf8(c.detail));
        }
        EXPECT_EQ(rows(), 3) << "the rows stay as they were";
        c.edit->setText(kept);
    }
    form_->TermStartEdit->clear();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The analysis offers, beside the shown columns, those its joins bring: never the lists that
// multiply or collapse rows, the tasks only with their parts.
TEST_F(ExportWindow, AnalysisOffersTheJoinedColumnsAndClearsTheColumnFilter)
{
    storeJournals(QString::number(journal(QStringLiteral("Ж1"))));
    open();
    std::map<QString, bool> offered;
    QString failure;
    int runs = 0;
    // The handler takes the place of the preview window. It runs inside OnDataAggregate, while the
    // grid carries OnColumnCanShowing, so the filter has to be asked here and its answers kept in
    // "offered". Returning nullptr opens no window.
    ShowAggregatePreview.Register([&](const TAggregatePreviewArgs& args) -> TDBExtForm* {
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        EXPECT_EQ(args.Grid, form_->ExportGrid);
        for (auto& [field, can] : offered)
            can = args.Grid->OnColumnCanShowing(args.Grid->FindColumn(field));
        // The statement of every offered join runs.
        auto tr = StartTransaction(*database_);
        TIBQuery q(database_.get(), tr.get());
        // Opening the statement is the check: a join whose arguments or alias were not there would
        // fail in the database. The counted value is not read, and "runs" goes up only after a
        // successful opening.
        q.SetSQLText(args.BuildQueryText(QStringLiteral("COUNT(*)"), TOrderBy::Without, TQueryKind::FromCode(0),
                                         TFilterConditions::With, TJoins::All, QString()));
        q.Open();
        ++runs;
        q.Close();
        tr->Commit();
        return nullptr;
    });
    const auto analyse = [&](const QStringList& shown, const std::map<QString, bool>& expected) {
        SCOPED_TRACE(shown.join(u',').toStdString());
        showColumns(shown);
        offered = expected;
        // Every answer starts as the opposite of the expected one. Were the handler not to run,
        // the comparison below would fail instead of passing on values set beforehand.
        for (auto& entry : offered)
            entry.second = !entry.second;
        form_->ExportGrid->OnDataAggregate(form_->ExportGrid);
        for (const auto& [field, can] : expected)
            EXPECT_EQ(offered[field], can) << field.toStdString();
        EXPECT_FALSE(form_->ExportGrid->OnColumnCanShowing);
    };
    // Both shown columns stay at the appeal, so the appeal's dates, official, correspondent and
    // categories are offered. A question's number would give an appeal several rows and is
    // refused, and MANAGERS_LIST is refused although it is shown.
    analyse({QStringLiteral("COMPLAINT_NUM"), QStringLiteral("MANAGERS_LIST")},
            {{QStringLiteral("REG_JOURNAL_CODE"), true},
             {QStringLiteral("PARENT_EXECUTE_DATE"), true},
             {QStringLiteral("CORR_DOC_DATE"), true},
             {QStringLiteral("OFFICIAL_FULL_NAME"), true},
             {QStringLiteral("OFFICIAL_CATEGORY_NAME"), true},
             {QStringLiteral("CORR_CATEGORY_NAME"), true},
             {QStringLiteral("ADMIN_UNIT_CATEGORY_NAME"), true},
             {QStringLiteral("COMPL_QUESTION_NUM"), false},
             {QStringLiteral("TASK_TYPE"), false},
             {QStringLiteral("MANAGERS_LIST"), false},
             {QStringLiteral("EXECUTIVES_LIST"), false},
             {QStringLiteral("CORR_FULL_DOC_LIST"), false},
             {QStringLiteral("QUESTIONSLIST"), false}});
    // An executive's category needs the executives' parts, and with them the task's own columns
    // come in. The question's number stays refused.
    analyse({QStringLiteral("TASK_EXECUTIVE_CATEGORY_NAME")},
            {{QStringLiteral("EXECUTIVE_CLASS"), true},
             {QStringLiteral("TASK_TYPE"), true},
             {QStringLiteral("IS_GUILT"), true},
             {QStringLiteral("COMPL_QUESTION_NUM"), false}});
    // A column of the question's states brings the questions, so their number and category are
    // offered; nothing shown reaches the tasks, and TASK_TYPE stays out.
    analyse({QStringLiteral("Q_EXECUTE_DATE")},
            {{QStringLiteral("COMPL_QUESTION_NUM"), true},
             {QStringLiteral("QUESTION_CATEGORY_NAME"), true},
             {QStringLiteral("TASK_TYPE"), false}});
    EXPECT_EQ(runs, 3);

    {
        SCOPED_TRACE("a failure inside the preview is told, and the column filter goes");
        failure = QStringLiteral("Не вдалося побудувати зведення");
        ModalAnswerer answers;
        form_->ExportGrid->OnDataAggregate(form_->ExportGrid);
        EXPECT_EQ(answers.Texts(), QStringList{failure});
        EXPECT_FALSE(form_->ExportGrid->OnColumnCanShowing);
    }
    // A second registration replaces the handler. An EIBError goes to the database-error handling
    // and lands in errors_, while the plain exception above ended as a message with its own text;
    // the filter has to be cleared on this way out too.
    ShowAggregatePreview.Register([&](const TAggregatePreviewArgs&) -> TDBExtForm* {
        throw EIBError(-901, 335544345, QStringLiteral("lock conflict on no wait transaction"));
    });
    form_->ExportGrid->OnDataAggregate(form_->ExportGrid);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].startsWith(QLatin1String("b00f "))) << errors_[0].toStdString();
    EXPECT_FALSE(form_->ExportGrid->OnColumnCanShowing);
}

TEST_F(ExportWindow, MainButtonsHideAndShow) { expectMainButtonsHideAndShow(); }

// A spare column bound through its dialog to a property of the appeals: the dialog offers the
// appeals', their questions' and their tasks' properties, and the rows carry each appeal's value.
TEST_F(ExportWindow, AnAppealsPropertyIsBoundThroughItsDialogAndExported)
{
    const int j = journal(QStringLiteral("Е7"));
    const int filed = appeal(j, 1);
    appeal(j, 2);
    // Only the first appeal is handed to the helper, so only that one has a value. The second must
    // still have its row, with an empty value: a property that is not filled must not drop the
    // appeal from the export.
    EXPECT_EQ(openWithPropertyColumn(j, 1, filed, QStringLiteral("Звернення")),
              (QStringList{QStringLiteral("Звернення"), QStringLiteral("Питання звернення"), QStringLiteral("Доручення")}));
    EXPECT_EQ(exportedValues(QStringLiteral("COMPLAINT_NUM"), QStringLiteral("AP1")),
              (QMap<int, QString>{{1, QStringLiteral("12/3")}, {2, QString()}}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The window opens in its grid, and a refresh from the grid that finds no rows leaves the
// caret there rather than on the next button. The analysis command tells what it does.
TEST_F(ExportWindow, OpensInItsGridAndARefreshKeepsItThere)
{
    storeJournals(QString::number(journal(QStringLiteral("Ф1"))));
    open();
    showColumns({QStringLiteral("COMPLAINT_NUM")});
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    EXPECT_EQ(QApplication::focusWidget(), form_->ExportGrid);
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form_->ExportGrid);
    EXPECT_EQ(form_->acDataAggregate->toolTip(), QStringLiteral("Аналітичний аналіз даних з сітки"));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A window whose key holds no more than its journals takes the layout of the screen's default
// template; once it keeps a layout of its own, that one.
TEST_F(ExportWindow, DefaultTemplateGivesTheFirstLayout)
{
    const QString journals = QString::number(journal(QStringLiteral("З1")));
    write([](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("INSERT INTO SYS_FORM_TEMPLATES (FORM_TEMPLATE_ID, FORM_CODE, FORM_TEMPLATE_NAME) "
                                  "VALUES (7001, 'RoradozuroExport', 'Типовий')"));
    });
    storeJournals(journals);
    open();
    // The declarant is named first here, yet the list expected later starts with COMPLAINT_NUM:
    // the grid keeps its own column order, and this call settles only which columns are visible.
    showColumns({QStringLiteral("DECLARANT_NAME"), QStringLiteral("COMPLAINT_NUM")});
    {
        // The template's settings live in the database, under a path made from the window's name
        // and the template's identifier, so 7001 must be that of the row inserted above.
        TFBRegistryController store(database_.get());
        ASSERT_TRUE(store.OpenKey(FormTemplateSettingsPath(QStringLiteral("RoradozuroExport"), Variant(7001)), true));
        form_->SaveSettings(form_->SaveFlags, &store);
    }
    close();
    {
        auto store = CreateRegistryController(nullptr, false);
        // Closing has just written the window's own layout, which would win over the template. The
        // key is removed after close() and only then gets the journals back; in another order the
        // own layout would still be there, or the journals would be lost.
        store->DeleteKey(windowPath());
    }
    storeJournals(journals);
    const auto shown = [this] {
        QStringList fields;
        const TDBExtGridColumns& columns = form_->ExportGrid->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            if (columns[i]->Visible())
                fields << columns[i]->FieldName;
        return fields;
    };
    open();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("COMPLAINT_NUM"), QStringLiteral("DECLARANT_NAME")}));
    EXPECT_EQ(form_->Journals.Chosen, journals);
    showColumns({QStringLiteral("COMPLAINT_DATE")});
    close();
    open();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("COMPLAINT_DATE")});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The parameters dialog of an analysis column reads its pack once: a pack by the main classifier
// lets the level be chosen, another or a gone one does not (a gone one shows as none); OK takes
// the trimmed name and the level even when its box is disabled. The edit's handbook request
// opens the packs' handbook, modal, on the column's pack.
TEST_F(ExportWindow, AnalysisColumnDialogReadsItsPackAndOpensThePacksHandbook)
{
    write([](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_ID, GROUP_PACK_NAME, GROUPING_SESSION, "
                                  "BY_MAIN_CLASSIFIER) VALUES (901, 'Райони', 4, 1)"));
        Scalar(tr, QStringLiteral("INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_ID, GROUP_PACK_NAME, GROUPING_SESSION, "
                                  "BY_MAIN_CLASSIFIER) VALUES (902, 'Питання', 5, 0)"));
    });
    struct Case {
        const char* what;
        int key; // 0: never had a pack
        const char* name;
        int session;
        bool levelEnabled;
    } cases[] = {
        {"no pack", 0, "", 0, false},
        {"by the main classifier", 901, "Райони", 4, true},
        {"by another classifier", 902, "Питання", 5, false},
        {"a pack gone", 999, "", 0, false},
    };
    QList<std::pair<bool, Variant>> opened;
    RegisterWindow(wcAnalysisGroupPacks, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        opened.append({a.Modal, a.OpenParams ? a.OpenParams->Key : Variant()});
        return nullptr;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TAnalyticalColumnData data;
        if (c.key != 0)
            data.GroupId.Key = Variant(c.key);
        // Level 3 is shown in the box as "2", and index 0 gives back level 0: the text of an item
        // is not the number stored, so the two must not be mixed up.
        data.GroupingLevel = 3;
        data.UnknownGroupName = QStringLiteral("Інші");
        QPointer<TAnalysisColumnAddParamsForm> dialog =
            CreateDBExtForm<TAnalysisColumnAddParamsForm>(nullptr, data, database_.get());
        // The pack is read while the dialog is being created, and the result goes straight into
        // the caller's data. Key 999 has no row, so the value itself is cleared, not only the
        // name.
        EXPECT_EQ(data.GroupId.HasValue(), QString::fromUtf8(c.name) != QString());
        EXPECT_EQ(data.GroupId.Text, QString::fromUtf8(c.name));
        EXPECT_EQ(data.GroupId.Number, c.session);
        EXPECT_EQ(dialog->LevelBox->isEnabled(), c.levelEnabled);
        EXPECT_EQ(dialog->LevelBox->currentText(), QStringLiteral("2"));
        EXPECT_EQ(dialog->UnknownGroupEdit->text(), QStringLiteral("Інші"));

        ASSERT_TRUE(dialog->AnalysisGroupPackEdit->OnLookUpDirectory);
        dialog->AnalysisGroupPackEdit->OnLookUpDirectory(&data.GroupId);
        dialog->UnknownGroupEdit->setText(QStringLiteral("  Поза групами "));
        // Setting the index from code works on a disabled box as well, so the rounds where the
        // user could not change the level can still check that OK takes it.
        dialog->LevelBox->setCurrentIndex(0);
        dialog->acCommitExecute();
        EXPECT_EQ(data.UnknownGroupName, QStringLiteral("Поза групами"));
        EXPECT_EQ(data.GroupingLevel, 0);
        // The dialog works on "data", which ends with the round, so the dialog must be gone before
        // that.
        delete dialog.data();
        formtest::ProcessReleases();
    }
    // The registered handler holds a reference to the local list "opened", so it is taken off
    // before the test returns.
    RegisterWindow(wcAnalysisGroupPacks, {});
    ASSERT_EQ(opened.size(), 4);
    EXPECT_TRUE(opened[0].first) << "modal";
    EXPECT_TRUE(opened[0].second.IsEmptyOrNull());
    EXPECT_EQ(opened[1].second.ToInt(), 901);
    EXPECT_TRUE(opened[3].second.IsEmptyOrNull()) << "a gone pack opens the handbook on none";
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The clerk types a name of the rows out of the groups in an analysis column's dialog and leaves
// it by "Прийняти", Ctrl+S, "Скасувати" or Esc, then accepts the column's parameters: OK leaves
// the trimmed name in the column, Cancel the name it had.
TEST_F(ExportWindow, AnalysisColumnKeepsWhatItsDialogAccepted)
{
    storeJournals(QString());
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    const auto press = [](const char* caption) {
        return [caption](QDialog* d) {
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(caption))
                    b->click();
        };
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m) {
        return [k, m](QDialog*) { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    struct Case {
        const char* how;
        std::function<void(QDialog*)> leave;
        const char* kept;
    } cases[] = {
        {"Прийняти", press("Прийняти"), "abc"},
        {"Ctrl+S", key(Qt::Key_S, Qt::ControlModifier), "abc"},
        {"Скасувати", press("Скасувати"), "Інші"},
        {"Esc", key(Qt::Key_Escape, Qt::NoModifier), "Інші"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TDBExtGridColumn* column = form_->ExportGrid->FindColumn(QStringLiteral("AN01"));
        // The round before may have left "abc" in the column, so the starting name is set anew;
        // the two ways of cancelling are judged by it.
        column->DynProps.insert(QStringLiteral("UnknownGroupName"), QStringLiteral("Інші"));
        // Both scripts must be in place before RunCellParams, which runs the dialogs to their end.
        // The cell's script clicks AddParamsButton, this one acts in the dialog that opens, and
        // after it closes the cell's script goes on to its CommitButton.
        DialogScript<TAnalysisColumnAddParamsForm> dialog([&](TAnalysisColumnAddParamsForm* d) {
            FocusInDialog(d, d->UnknownGroupEdit);
            // Without the focus the keys would go elsewhere and the dialog would stay open; it is
            // closed so that the test fails with a message and goes on.
            if (QApplication::focusWidget() != d->UnknownGroupEdit) {
                ADD_FAILURE() << "the name edit never took the focus";
                d->close();
                return;
            }
            // Selecting all first makes the typing replace "Інші" instead of adding to it. The
            // blanks around "abc" have to be gone from the column.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), "  abc ");
            c.leave(d);
        });
        DialogScript<TCellParamsForm> cell([](TCellParamsForm* d) {
            d->AddParamsButton->click();
            d->CommitButton->click();
        });
        RunCellParams(form_->ExportGrid, form_->ListQuery->Query(), column);
        // A dialog that never opened would also leave "Інші" in the column, so without this count
        // the cancelling rounds could pass for nothing.
        EXPECT_EQ(dialog.Count, 1);
        EXPECT_EQ(column->DynProps.value(QStringLiteral("UnknownGroupName")).toString(), QString::fromUtf8(c.kept));
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A failed read of the column's pack goes to the database-error handling; the dialog does not
// open, and the column keeps its pack and its name.
TEST_F(ExportWindow, AnalysisColumnKeepsItsPackWhenThePackCannotBeRead)
{
    storeJournals(QString());
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    TDBExtGridColumn* column = form_->ExportGrid->FindColumn(QStringLiteral("AN01"));
    column->DynProps.insert(QStringLiteral("GroupId"), 901);
    column->DynProps.insert(QStringLiteral("GroupName"), QStringLiteral("Райони"));
    column->DynProps.insert(QStringLiteral("GroupingSection"), 4);
    // With the view dropped the read itself fails. That differs from a pack that is not found,
    // which clears the value: here nothing is known about the pack, so nothing may be cleared.
    write([](TIBTransaction& tr) { Scalar(tr, QStringLiteral("DROP VIEW ANALYSIS_GROUP_PACKS_VIEW")); });
    DialogScript<TAnalysisColumnAddParamsForm> dialog([](TAnalysisColumnAddParamsForm* d) { d->acCommitExecute(); });
    DialogScript<TCellParamsForm> cell([](TCellParamsForm* d) {
        d->AddParamsButton->click();
        d->CommitButton->click();
    });
    RunCellParams(form_->ExportGrid, form_->ListQuery->Query(), column);
    EXPECT_EQ(dialog.Count, 0);
    EXPECT_EQ(column->DynProps.value(QStringLiteral("GroupId")).toInt(), 901);
    EXPECT_EQ(column->DynProps.value(QStringLiteral("GroupName")).toString(), QStringLiteral("Райони"));
    EXPECT_EQ(column->DynProps.value(QStringLiteral("GroupingSection")).toInt(), 4);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("ANALYSIS_GROUP_PACKS_VIEW"))) << errors_[0].toStdString();
    errors_.clear();
}
