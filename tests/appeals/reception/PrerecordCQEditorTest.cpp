// The card of a pre-recorded question over a schema database, in the transaction the pre-record
// card hands it: its checks at acceptance, the question stored once (at the first action on its
// executives or at acceptance), the executives written at once through their editor, and their
// deletion asked about as an executive's.
#include "appeals/reception/PrerecordCQEditorForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Variantservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/PersonalizedLookUps.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Receptionrecords.h"
#include "platform/IBError.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/PrerecordCardFixture.h"
#include "support/PrerecordTestData.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class PrerecordCQEditor : public PrerecordCardFixture {
protected:
    void SetUp() override
    {
        PrerecordCardFixture::SetUp();
        prerecord_.Id = Variant(data_.Prerecord(*tr_, data_.Reception, 1, QStringLiteral("Петренко")));
        base_ = Scalar(*tr_, QStringLiteral("INSERT INTO QUESTIONS (QUESTION_CODE, QUESTION_CONTENT) VALUES ('01', "
                                            "'Ремонт даху') RETURNING QUESTION_ID"))
                    .toInt();
        auto& s = GetApplicationSettings();
        confirmDelete_ = s.Confirmations.DeleteRecord;
        confirmChange_ = s.Confirmations.DataChanging;
        s.Confirmations.DeleteRecord = true;
        s.Confirmations.DataChanging = false;
    }
    void TearDown() override
    {
        ShowPrerecordExecutiveEditor.Register({});
        auto& s = GetApplicationSettings();
        s.Confirmations.DeleteRecord = confirmDelete_;
        s.Confirmations.DataChanging = confirmChange_;
        delete form_.data();
        formtest::ProcessReleases();
    }

    void newQuestion(TPrerecordQuestionData& q, bool withBase, int classifyReq = 1)
    {
        q.Prerecord = &prerecord_;
        q.ADD_CLASSIFY_REQ = classifyReq;
        if (withBase) {
            q.QUESTION_ID.Key = Variant(base_);
            q.QUESTION_ID.SetValue(0, Variant(QStringLiteral("01")));
            q.QUESTION_ID.SetValue(1, Variant(QStringLiteral("Ремонт даху")));
        }
    }
    TPrerecordCQEditorForm* open(TPrerecordQuestionData& q)
    {
        form_ = CreateDBExtForm<TPrerecordCQEditorForm>(q, nullptr, database_.get(), tr_.get());
        form_->show();
        formtest::ProcessReleases();
        return form_;
    }
    // Presses "Прийняти", answering the messages with the button; the texts shown.
    QStringList commit(const QString& button = QStringLiteral("ОК"))
    {
        ModalAnswerer answers(button);
        form_->acCommit->trigger();
        formtest::ProcessReleases();
        return answers.Texts();
    }
    void act(TDBActionClass actionClass)
    {
        RunBetweenActions(form_.data(), [&] { form_->DoRecordAction(actionClass, nullptr); });
    }
    int count(const QString& sql, const QVariantList& values = {}) { return Scalar(*tr_, sql, values).toInt(); }
    // An executive editor that picks the fixture's executive with the errands and accepts.
    void executiveEditorTakes(const QString& errands)
    {
        ShowPrerecordExecutiveEditor.Register(
            [this, errands](TPrerecordExecutiveData& row, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
                ++editorOpened_;
                row.EXECUTIVE_ID.Key = Variant(data_.Executive);
                row.EXECUTIVE_ID.Text = QStringLiteral("Відділ житла");
                row.ERRANDS = errands;
                return formtest::CardClosedWithOk();
            });
    }

    TPrerecordComplaintData prerecord_;
    QPointer<TPrerecordCQEditorForm> form_;
    int base_ = 0;
    int editorOpened_ = 0;
    bool confirmDelete_ = true, confirmChange_ = true;
};

TEST_F(PrerecordCQEditor, ChecksAtAcceptanceThenTheQuestionIsStored)
{
    struct Case {
        const char* name;
        bool withBase;
        const char* content;
        int classifyReq;
        const char* message; // empty: accepted
    };
    const Case cases[] = {
        {"no base question", false, "Протікає дах", 1, "Не вказано код питання."},
        {"no wording", true, "   ", 1, "Не вказано зміст питання."},
        {"classification required", true, "Протікає дах", 2,
         "Не визначено класифікацію порушеного питання за додатковим класифікатором."},
        {"complete, classification optional", true, "  Протікає дах ", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrerecordQuestionData q;
        newQuestion(q, c.withBase, c.classifyReq);
        open(q);
        form_->ContentEdit->setText(QString::fromUtf8(c.content));
        form_->ErrandsMemo->setPlainText(QStringLiteral("  Перевірити \n"));
        const QStringList messages = commit();
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0], QString::fromUtf8(c.message));
            EXPECT_TRUE(form_ && form_->isVisible());
            EXPECT_FALSE(q.HasId());
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            EXPECT_TRUE(!form_ || !form_->isVisible());
            ASSERT_TRUE(q.HasId());
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORDED_QUESTION_ID=:Q "
                                           "AND PRERECORD_ID=:P AND QUESTION_ID=:B AND COMPL_QUESTION_CONTENT='Протікає дах' "
                                           "AND ERRANDS='  Перевірити'"),
                            {VarToId(q.Id), VarToId(prerecord_.Id), base_}),
                      1);
        }
        delete form_.data();
        formtest::ProcessReleases();
    }
}

// The sort manager offers the executives' columns in their own order.
TEST_F(PrerecordCQEditor, TheSortManagerOrdersTheExecutivesColumns)
{
    TPrerecordQuestionData q;
    newQuestion(q, true);
    open(q);
    QStringList order;
    for (const char* field : {"EXECUTIVE_CODE", "EXECUTIVE_OFFICIAL_NAME", "EXECUTIVE_NAME", "ERRANDS", "ADD_CE_INFO"})
        order << QString::number(form_->ExecutivesGrid->FindColumn(QString::fromLatin1(field))->MgrSortIndex());
    EXPECT_EQ(order.join(u',').toStdString(), "1,2,3,4,5");
}

// Without an additional classification its row goes and the window is shorter by it; the lists
// below keep their height.
TEST_F(PrerecordCQEditor, TheClassificationRowShowsOnlyWhenItIsUsed)
{
    // No size remembered from another opening.
    testsupport::TempRegistry registry;
    int windowHeight[2] = {}, listsHeight[2] = {};
    for (int req : {0, 1}) {
        TPrerecordQuestionData q;
        newQuestion(q, true, req);
        open(q);
        EXPECT_EQ(form_->AddClassifyEdit->isVisible(), req != 0) << req;
        EXPECT_EQ(form_->AddClassifyLabel->isVisible(), req != 0) << req;
        windowHeight[req] = form_->height();
        listsHeight[req] = form_->ResolutionSplitter->height();
        delete form_.data();
    }
    EXPECT_LT(windowHeight[0], windowHeight[1]);
    EXPECT_NEAR(listsHeight[0], listsHeight[1], 1);
}

// A right click on the executives list opens its menu, the managers in their own group before
// the refresh.
TEST_F(PrerecordCQEditor, TheListsMenuGroupsItsCommands)
{
    TPrerecordQuestionData q;
    newQuestion(q, true);
    open(q);
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    QWidget* viewport = form_->ExecutivesGrid->viewport();
    const QPoint at(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    menu->close();
    EXPECT_EQ(form_->acCommit->property("HelpContext").toInt(), 999);
    // The list's buttons show their commands' pictures alone, also after a command has run.
    form_->ExecutivesGrid->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    for (QPushButton* button : {form_->AddButton, form_->EditButton, form_->DeleteButton}) {
        EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(items.join(u',').toStdString(), "Додати,Редагувати,Видалити,-,Стан поточного запису,-,Кількість записів,-,"
                                              "Менеджер сортування,Менеджер стовпців,-,Обновити дані");
}

// The first executive stores the new question before its own row; deleting one asks about the
// executive, and No keeps it.
TEST_F(PrerecordCQEditor, ExecutivesAreWrittenAtOnceUnderTheirStoredQuestion)
{
    TPrerecordQuestionData q;
    newQuestion(q, true);
    open(q);
    executiveEditorTakes(QStringLiteral("Оглянути дах"));
    // Without the wording neither the question nor its executive is written.
    {
        ModalAnswerer answers;
        act(TDBActionClass(typeid(TDBFAddRecord)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не вказано зміст питання.")});
    }
    EXPECT_EQ(editorOpened_, 0);
    EXPECT_FALSE(q.HasId());

    form_->ContentEdit->setText(QStringLiteral("Протікає дах"));
    act(TDBActionClass(typeid(TDBFAddRecord)));
    EXPECT_EQ(editorOpened_, 1);
    ASSERT_TRUE(q.HasId());
    EXPECT_TRUE(form_->QuestionInserted());
    EXPECT_EQ(q.QuestionFlag, 1);
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_ERRANDS WHERE PRERECORDED_QUESTION_ID=:Q AND "
                                        "EXECUTIVE_ID=:E AND ERRANDS='Оглянути дах'");
    EXPECT_EQ(count(rows, {VarToId(q.Id), data_.Executive}), 1);
    EXPECT_EQ(form_->ListQuery->Query()->RecordCount(), 1);
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFDeleteRecord>());
    // The executives' columns say what they hold.
    EXPECT_EQ(form_->ExecutivesGrid->FindColumn(QStringLiteral("ERRANDS"))->Title.Hint, QStringLiteral("Персональні доручення"));
    EXPECT_EQ(form_->ExecutivesGrid->FindColumn(QStringLiteral("EXECUTIVE_OFFICIAL_NAME"))->Title.Hint,
              QStringLiteral("Прізвище та ініціали керівника"));

    {
        ModalAnswerer answers(QStringLiteral("Ні"));
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        ASSERT_EQ(answers.Texts().size(), 1);
        EXPECT_EQ(answers.Texts()[0], QStringLiteral("Ви дійсно бажаєте видалити обраного виконавця?"));
    }
    EXPECT_EQ(count(rows, {VarToId(q.Id), data_.Executive}), 1);
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
    }
    EXPECT_EQ(count(rows, {VarToId(q.Id), data_.Executive}), 0);
    EXPECT_EQ(form_->ListQuery->Query()->RecordCount(), 0);
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDeleteRecord>());
    // Accepting now stores nothing again.
    EXPECT_TRUE(commit().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"),
                    {VarToId(prerecord_.Id)}),
              1);
}

// The general errands take Tab as text; Esc there cancels the card, which keeps nothing typed.
// A stored question opened again and given only a new executive counts as changed for its
// caller, so the executive written is kept, not undone with the savepoint.
TEST_F(PrerecordCQEditor, AStoredQuestionGivenOnlyAnExecutiveCountsAsChanged)
{
    TPrerecordQuestionData q;
    newQuestion(q, true);
    q.COMPL_QUESTION_CONTENT = QStringLiteral("Протікає дах");
    q.Id = Variant(data_.Question(*tr_, VarToId(prerecord_.Id), q.COMPL_QUESTION_CONTENT));
    q.SaveOriginal();
    open(q);
    executiveEditorTakes(QStringLiteral("Оглянути дах"));
    EXPECT_FALSE(q.IsModified());
    act(TDBActionClass(typeid(TDBFAddRecord)));
    EXPECT_EQ(editorOpened_, 1);
    EXPECT_TRUE(commit().isEmpty());
    EXPECT_TRUE(q.IsModified()) << "the question's card reports its executives' change";
}

TEST_F(PrerecordCQEditor, TheErrandsTakeTabAndEscapeCancels)
{
    TPrerecordQuestionData q;
    newQuestion(q, true);
    open(q);
    form_->ErrandsMemo->setFocus();
    QTest::keyClicks(form_->ErrandsMemo, QStringLiteral("a"));
    QTest::keyClick(form_->ErrandsMemo, Qt::Key_Tab);
    QTest::keyClicks(form_->ErrandsMemo, QStringLiteral("b"));
    EXPECT_EQ(form_->ErrandsMemo->toPlainText(), QStringLiteral("a\tb"));
    QTest::keyClick(form_->ErrandsMemo, Qt::Key_Escape);
    formtest::ProcessReleases();
    EXPECT_TRUE(!form_ || !form_->isVisible());
    EXPECT_TRUE(q.ERRANDS.isEmpty());
    EXPECT_FALSE(q.HasId());
}

} // namespace

TEST_F(PrerecordCQEditor, TheLookUpsOfferWhatThePrerecordsOrganisationMayChoose)
{
    prerecord_.DEPARTMENT_INFO_ID.Key = Variant(data_.Department);
    TPrerecordQuestionData q;
    newQuestion(q, false);
    open(q);
    for (TLookUpEdit* edit : {form_->CodeEdit, form_->QuestionNameEdit, form_->AddClassifyEdit}) {
        std::unique_ptr<TDirectoryLookUp> lookUp;
        edit->OnSelectData(edit, lookUp);
        const auto* access = dynamic_cast<const TLookUpAccess*>(lookUp.get());
        ASSERT_TRUE(access) << edit->objectName().toStdString();
        EXPECT_EQ(access->DepartmentId, Variant(data_.Department)) << edit->objectName().toStdString();
    }
}

namespace {

// Each clerk of the office: the question and its first executive are written with the right to
// register in an appeals journal of the pre-record's department; without it the database refuses
// them as a write the user may not do, and the card stays open with what he typed.
class PrerecordCQRights : public PrerecordCQEditor, public ::testing::WithParamInterface<JournalRightsWord> {};

TEST_P(PrerecordCQRights, TheQuestionIsWrittenWithTheRightToRegisterAndKeptOpenWithout)
{
    const JournalRightsWord& word = GetParam();
    const bool registers = word.fullRights || (word.rights & 2) != 0;
    SignInAsClerk(*tr_, data_.Journal, word);
    QList<QPair<std::int32_t, bool>> errors;
    testsupport::TCollectedDatabaseErrors collected;
    collected.Collect([&errors](const EIBError& e, std::int32_t code, bool) { errors << qMakePair(code, IsNoPrivilege(e)); });
    TPrerecordQuestionData q;
    newQuestion(q, true);
    open(q);
    executiveEditorTakes(QStringLiteral("Оглянути дах"));
    form_->ContentEdit->setText(QStringLiteral("Протікає дах"));
    act(TDBActionClass(typeid(TDBFAddRecord)));
    EXPECT_EQ(q.HasId(), registers);
    EXPECT_EQ(editorOpened_, registers ? 1 : 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_ERRANDS WHERE ERRANDS='Оглянути дах'")),
              registers ? 1 : 0);
    if (registers) {
        EXPECT_TRUE(errors.isEmpty());
    } else {
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].second);
        EXPECT_NE(errors[0].first & 0xF0000, 0) << "told as a write refused";
    }
    ASSERT_TRUE(form_ && form_->isVisible()) << "the card stays open";
    EXPECT_EQ(form_->ContentEdit->text(), QStringLiteral("Протікає дах"));
}

INSTANTIATE_TEST_SUITE_P(Words, PrerecordCQRights, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

} // namespace
