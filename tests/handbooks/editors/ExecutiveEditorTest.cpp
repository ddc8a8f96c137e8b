// The executive editor: its checks at OK in their order, the batch edit that looks at the
// category alone, and the competence list: the group made on the first click under the name
// typed so far and reused after, the selector's changes kept when it is accepted and dropped
// when it is cancelled, the count and the box, all in the caller's transaction; a copy's list
// its own.
#include "filters/TreeMultiSelector.h"
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/ExecutiveEditorForm.h"
#include "RecordEditorsFixture.h"

#include <QCheckBox>

using namespace recordeditors;

namespace {

// Fixture for the executive tests. SetUp stores one executive in a category, against which codes
// and names are checked. The add helper opens the editor on the caller's record with valid values
// and a test's own typing. The competence tests also drive the selector the editor opens, and work
// in the fixture's transaction tr_.
class ExecutiveEditor : public RecordEditors {
protected:
    void SetUp() override
    {
        RecordEditors::SetUp();
        category_ = category(2);
        // The period starts on 2020-01-01 and has no stop, so it overlaps the 2024 start typed by
        // fill. The category is set first, because :P1 is not passed here and is left to
        // storeInCategory.
        executive_ = storeInCategory(QStringLiteral("SELECT EXECUTIVE_ID FROM COMPL$INSSELFEXECUTIVE(NULL, :P1, "
                                                    "'Відділ освіти', 'ВО', NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                                    "NULL, '2020-01-01', NULL)"))
                         .toInt();
    }
    // Valid values with a code and name the stored executive does not have. The e-mail and the
    // stop stay untouched, so a row may add them.
    static void fill(TExecutiveEditorForm* e)
    {
        e->CodeEdit->setText(QStringLiteral("ВЗ"));
        e->NameEdit->setText(QStringLiteral("Відділ здоров’я"));
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
    }
    TOutcome add(TExecutiveData& data, const std::function<void(TExecutiveEditorForm*)>& type, const QString& button = Ok)
    {
        return runTyped(ShowExecutiveEditor, data, fill, type, button);
    }
    // The number of questions in a group. It is 0 both for an empty group and for one that does
    // not exist, so the tests look for the group itself separately.
    int members(int group)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM TEST_BY_QUESTIONS_VIEW WHERE DATA_GROUP_ID = :P1"), {group});
    }
    // With full rights, a base question in a category of its own.
    int baseQuestion()
    {
        // Signing in comes first, so the category made for the question is also created with these
        // rights. They stay in force for the rest of the transaction.
        dbtest::SignInAs(*tr_, {}, true);
        return scalar(QStringLiteral("SELECT QUESTION_ID FROM COMPL$INSQUESTION(NULL, :P1, 'Освітлення', "
                                     "'07', 30, 0, NULL, '2020-01-01', NULL)"),
                      {category(5)})
            .toInt();
    }
    int executive_ = 0;
};

TEST_F(ExecutiveEditor, ChecksAtOkInTheirOrder)
{
    using E = TExecutiveEditorForm;
    const TCheckCase<E> cases[] = {
        {"no category", [](E*) {}, {QStringLiteral("Не визначено категорію виконавця.")}, {Error}, "CategoryEdit", 2},
        {"no code", [](E* e) { e->CodeEdit->setText(QStringLiteral(" ")); }, {QStringLiteral("Не визначений код виконавця.")},
         {Error}, "CodeEdit", 2},
        {"no name", [](E* e) { e->NameEdit->clear(); }, {QStringLiteral("Не визначена назва виконавця.")}, {Error},
         "NameEdit", 2},
        {"one bad address", [](E* e) { e->EMailEdit->setText(QStringLiteral("osvita@rada.ua,@")); },
         {QStringLiteral("Невірна електронна адреса.")}, {Error}, "EMailEdit", 2},
        {"a stop on the start", [](E* e) { e->StopTermEdit->setText(QStringLiteral("01.01.2024")); },
         {QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.")}, {Error},
         "StartTermEdit", 2},
        {"the code in use, in small letters", [](E* e) { e->CodeEdit->setText(QStringLiteral("во")); },
         {QStringLiteral("Код виконавця «во» вже використовується у заданому інтервалі часу.")}, {Error}, "CodeEdit", 2},
        {"the name in use, answered no", [](E* e) { e->NameEdit->setText(QStringLiteral(" відділ ОСВІТИ ")); },
         {QStringLiteral("Виконавець «відділ ОСВІТИ» вже існує у заданому інтервалі часу.\r\nВи дійсно бажаєте внести ці "
                         "дані?")},
         {Question}, "NameEdit", 2, No},
        {"two addresses", [](E* e) { e->EMailEdit->setText(QStringLiteral("a@rada.ua,b@rada.ua")); }, {}, {}, nullptr, 1},
    };
    checkEachCase<TExecutiveData>(cases, [&](const TCheckCase<E>& c, TExecutiveData& data) {
        ExpectOutcome(add(data, c.type, c.button), c.result, c.messages, c.icons, c.focus);
    });
}

TEST_F(ExecutiveEditor, BatchEditLooksAtTheCategoryAlone)
{
    for (bool withCategory : {false, true}) {
        SCOPED_TRACE(withCategory);
        TExecutiveData data;
        data.Id = Variant(executive_);
        data.BatchEdit = 1;
        if (withCategory)
            setCategory(data, category_);
        // Starts as true, so the check below fails if the typing step does not run.
        bool boxEnabled = true;
        const TOutcome outcome = add(data, [&](TExecutiveEditorForm* e) {
            boxEnabled = e->CheckQuestionsRefBox->isEnabled() || e->CodeEdit->isEnabled() || e->EMailEdit->isEnabled();
            // An ordinary edit would refuse this text as an address. Here it must cause no
            // message, so with a category the result is 1 and without one the single message is
            // about the category.
            e->EMailEdit->setText(QStringLiteral("не адреса"));
            e->StartTermEdit->clear();
        });
        EXPECT_FALSE(boxEnabled);
        EXPECT_EQ(outcome.result, withCategory ? 1 : 2);
        EXPECT_EQ(outcome.messages.size(), withCategory ? 0 : 1);
    }
}

TEST_F(ExecutiveEditor, TheCompetenceGroupLivesInTheCallersTransaction)
{
    // Made before the editor opens, in the same transaction, so that the selector script has a
    // question to add.
    const int question = baseQuestion();
    TExecutiveData data;
    setCategory(data, category_);
    int groups = 0;
    bool tickedAfterKept = false, tickedAfterDropped = true;
    // The first selector takes a question and is accepted, the second takes none back and is
    // closed: its change is undone.
    int round = 0;
    // The script works on the selector while the click that opened it is still waiting, so it must
    // be in place before the editor is run. It shares its variables with the test by reference.
    DialogScript<TTreeMultiSelector> selector([&](TTreeMultiSelector* w) {
        ++round;
        // An exception must not pass through Qt's event handling, so it is turned into a test
        // failure. The code after the catch still closes the selector, which would otherwise keep
        // the click waiting.
        try {
            // In the first round there is nothing to remove yet, and the question is then added.
            // In the second round this removal is the change that closing the window must undo.
            scalar(QStringLiteral("EXECUTE PROCEDURE COMPL$DELDATAGROUPMEMBER(:P1, NULL, :P2)"), {w->GroupId, question});
            if (round == 1)
                scalar(QStringLiteral("EXECUTE PROCEDURE COMPL$INSDATAGROUPMEMBER(:P1, 5, NULL, :P2)"),
                       {w->GroupId, question});
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (round == 1)
            w->acCommit->trigger();
        else
            w->close();
    });
    const TOutcome outcome = add(data, [&](TExecutiveEditorForm* e) {
        // The spaces and the shorter name are deliberate input: the group must be called «Відділ»,
        // the trimmed text at the moment of the first click.
        e->NameEdit->setText(QStringLiteral(" Відділ "));
        e->CheckQuestionsRefBox->click();
        // Read while the editor is still open: the group's key reaches the caller's record at the
        // click, not at OK.
        groups = data.QUESTIONS_GROUP_ID;
        tickedAfterKept = e->CheckQuestionsRefBox->isChecked();
        // The name changes between the clicks, so a second group, or a renamed one, would show in
        // the checks below.
        e->NameEdit->setText(QStringLiteral("Відділ здоров’я"));
        e->CheckQuestionsRefBox->click();
        tickedAfterDropped = e->CheckQuestionsRefBox->isChecked();
    });
    // Both clicks must have opened the selector, otherwise the values gathered in the rounds say
    // nothing.
    EXPECT_EQ(selector.Count, 2);
    // 0 means that no group was made, and the queries below would have nothing to look for.
    ASSERT_NE(groups, 0);
    EXPECT_EQ(data.QUESTIONS_GROUP_ID, groups) << "the second click reuses the group";
    EXPECT_TRUE(tickedAfterKept);
    EXPECT_TRUE(tickedAfterDropped) << "the cancelled removal left the question";
    // One question added and kept, one removal undone: the count stays 1, in agreement with the
    // group's content checked further on.
    EXPECT_EQ(data.QREFCOUNT, 1);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_GROUP_NAME FROM ANALYSIS_DATA_GROUPS_VIEW WHERE DATA_GROUP_ID = :P1"),
                     {groups})
                  .toString(),
              QStringLiteral("Відділ"));
    EXPECT_EQ(members(groups), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXECUTIVES_VIEW WHERE ID = :P1 AND QUESTIONS_GROUP_ID = :P2"),
                    {data.Id.ToInt(), groups}),
              1);

    // The caller's rollback takes the group, its content and the executive away together.
    tr_->Rollback();
    // The rollback ended the transaction, so the queries below need a new one.
    tr_ = dbtest::StartTransaction(*database_);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ANALYSIS_DATA_GROUPS_VIEW WHERE DATA_GROUP_ID = :P1"), {groups}), 0);
    EXPECT_EQ(members(groups), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXECUTIVES_VIEW WHERE ID = :P1"), {data.Id.ToInt()}), 0);
}

// A copy of an executive brings the list of the one copied, and changing it there leaves that
// one's list as it was.
TEST_F(ExecutiveEditor, ACopyEditsACompetenceListOfItsOwn)
{
    const int question = baseQuestion();
    // The copied executive's group is built by hand: the group, one question in it, then the link
    // from the stored executive. The order is fixed, as both later statements need the group's
    // key.
    const int source = scalar(QStringLiteral("SELECT DATA_GROUP_ID FROM COMPL$INSANALYSISDATAGROUP(NULL,1,'Відділ освіти',1,5,"
                                             "NULL,NULL)"))
                           .toInt();
    scalar(QStringLiteral("EXECUTE PROCEDURE COMPL$INSDATAGROUPMEMBER(:P1, 5, NULL, :P2)"), {source, question});
    scalar(QStringLiteral("UPDATE EXECUTIVES SET QUESTIONS_GROUP_ID = :P1 WHERE EXECUTIVE_ID = :P2"), {source, executive_});
    // The record has no Id, so OK inserts a new executive, yet it carries the key and the count of
    // the source's group. That is the state of a copy before it is stored.
    TExecutiveData data;
    setCategory(data, category_);
    data.QUESTIONS_GROUP_ID = source;
    data.QREFCOUNT = 1;
    int edited = 0;
    DialogScript<TTreeMultiSelector> selector([&](TTreeMultiSelector* w) {
        // Keeps the group the selector was really opened on. The removal below goes to that group,
        // so if the editor had passed the source's own, members(source) would drop to 0.
        edited = w->GroupId;
        try {
            scalar(QStringLiteral("EXECUTE PROCEDURE COMPL$DELDATAGROUPMEMBER(:P1, NULL, :P2)"), {w->GroupId, question});
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        w->acCommit->trigger();
    });
    const TOutcome outcome = add(data, [&](TExecutiveEditorForm* e) { e->CheckQuestionsRefBox->click(); });
    EXPECT_EQ(selector.Count, 1);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_NE(edited, source);
    EXPECT_EQ(data.QUESTIONS_GROUP_ID, edited);
    // The copy began with 1 question and the accepted removal took it away, leaving 0, while the
    // source still has its 1.
    EXPECT_EQ(data.QREFCOUNT, 0);
    EXPECT_EQ(members(source), 1) << "the list of the executive copied";
    // The stored executive must point to the new group, not to the one it was copied from.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXECUTIVES WHERE EXECUTIVE_ID = :P1 AND QUESTIONS_GROUP_ID = :P2"),
                    {data.Id.ToInt(), edited}),
              1);
}

TEST_F(ExecutiveEditor, AReadOnlyBoxOpensNoSelector)
{
    TExecutiveData data;
    data.Id = Variant(executive_);
    setCategory(data, category_);
    data.ReadOnly = true;
    // Not expected to run. Should a selector open after all, it is closed at once, and the test
    // fails on the count instead of waiting.
    DialogScript<TTreeMultiSelector> selector([](TTreeMultiSelector* w) { w->close(); });
    const TOutcome outcome = add(data, [&](TExecutiveEditorForm* e) { e->CheckQuestionsRefBox->click(); });
    EXPECT_EQ(selector.Count, 0);
    // Still 0: the click did not create a group either.
    EXPECT_EQ(data.QUESTIONS_GROUP_ID, 0);
    EXPECT_EQ(outcome.result, 2);
}

} // namespace
