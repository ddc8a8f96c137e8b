// The question editor: its checks at OK in their order, the execution term against the term
// the law sets (days only, the question both ways), the content asked about among the
// questions in use, and the batch edit that still checks the term and the dates.
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/QuestionEditorForm.h"
#include "RecordEditorsFixture.h"

using namespace recordeditors;

namespace {

// Runs the question editor through its launcher beside one stored question, code 01.1, and
// compares what it asks or refuses. A new record gets the acceptable values of fill and then one
// change from the case; a record with a key, as in the batch edit, gets the script alone. The
// legal term question is shared by both tests, because the batch edit has to ask it as well. A
// result of 1 means that the data were accepted, 2 that they were not.
const QString kLegalTermQuestion = QStringLiteral(
    "Максимальній термін виконання перевищує максимальний термін, встановлений законом. Ви дійсно бажаєте зберегти "
    "введені дані?");

class QuestionEditor : public RecordEditors {
protected:
    void SetUp() override
    {
        RecordEditors::SetUp();
        category_ = category(5);
        // Needs category_ from the line above. The question has no end date, so the new ones
        // starting on 01.01.2024 overlap it and can clash by code or content.
        question_ = storeInCategory(QStringLiteral("SELECT QUESTION_ID FROM COMPL$INSQUESTION(NULL, :P1, "
                                                   "'Ремонт доріг', '01.1', 30, 0, NULL, '2020-01-01', NULL)"))
                        .toInt();
    }
    // Types no execution term: the rows that expect only a date, code or content message rely on
    // the term the editor opens with passing its checks.
    static void fill(TQuestionEditorForm* e)
    {
        e->ContentEdit->setText(QStringLiteral("Освітлення вулиць"));
        e->CodeEdit->setText(QStringLiteral("01.2"));
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
    }
    TOutcome edit(TQuestionData& data, const std::function<void(TQuestionEditorForm*)>& type, const QString& button)
    {
        return runTyped(ShowQuestionEditor, data, fill, type, button);
    }
    int question_ = 0;
};

TEST_F(QuestionEditor, ChecksAtOkInTheirOrder)
{
    using E = TQuestionEditorForm;
    const QString numberFormat = QStringLiteral("Невірне число");
    // The rows around the limit belong together: 30 days pass silently, 31 days bring up the
    // question, and 31 hours pass because the limit is applied to days only. A stop equal to the
    // start is refused, not just an earlier one. As in placeCase, the name "no category" decides
    // that the record gets none. The accepted rows all store the code 01.2, which works because
    // checkEachCase undoes each case before the next.
    const TCheckCase<E> cases[] = {
        {"no category", [](E*) {}, {QStringLiteral("Не визначено категорію питання.")}, {Error}, "CategoryEdit", 2},
        {"no content", [](E* e) { e->ContentEdit->setText(QStringLiteral("   ")); },
         {QStringLiteral("Не визначений зміст питання.")}, {Error}, "ContentEdit", 2},
        {"no code", [](E* e) { e->CodeEdit->clear(); }, {QStringLiteral("Не визначений код питання.")}, {Error}, "CodeEdit", 2},
        {"a term of 0", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("0")); },
         {QStringLiteral("Максимальній термін виконання не може бути менше 1.")}, {Error}, "MaxExecuteTermEdit", 2},
        {"no term", [](E* e) { e->MaxExecuteTermEdit->clear(); }, {}, {Error}, "MaxExecuteTermEdit", 2},
        {"31 days, answered no", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("31")); },
         {kLegalTermQuestion}, {Warning}, "MaxExecuteTermEdit", 2, No},
        {"31 days, answered yes", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("31")); },
         {kLegalTermQuestion}, {Warning}, nullptr, 1, Yes},
        {"31 hours", [](E* e) {
             e->MaxExecuteTermEdit->setText(QStringLiteral("31"));
             e->TermUnitsBox->setCurrentIndex(1);
         },
         {}, {}, nullptr, 1},
        {"a stop on the start", [](E* e) { e->StopTermEdit->setText(QStringLiteral("01.01.2024")); },
         {QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.")}, {Error},
         "StartTermEdit", 2},
        {"the code in use", [](E* e) { e->CodeEdit->setText(QStringLiteral("01.1")); },
         {QStringLiteral("Код питання «01.1» вже використовується у заданому інтервалі часу.")}, {Error}, "CodeEdit", 2},
        {"the content in use, answered no", [](E* e) { e->ContentEdit->setText(QStringLiteral("ремонт ДОРІГ")); },
         {QStringLiteral("Питання «ремонт ДОРІГ» вже існує у заданому інтервалі часу.\r\nВи дійсно бажаєте внести ці дані?")},
         {Question}, "ContentEdit", 2, No},
        {"30 days", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("30")); }, {}, {}, nullptr, 1},
    };
    checkEachCase<TQuestionData>(cases, [&](const TCheckCase<E>& c, TQuestionData& data) {
        const TOutcome outcome = edit(data, c.type, c.button);
        EXPECT_EQ(outcome.result, c.result);
        // This row leaves its messages empty in the table and is matched by name to the number
        // format text. The string_view makes it a comparison of characters, not of pointers.
        if (std::string_view(c.name) == "no term")
            EXPECT_EQ(outcome.messages, QStringList{numberFormat});
        else
            EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.icons, c.icons);
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
        // A new record gets its key only when it is accepted, so a refused or declined one must
        // still have none.
        EXPECT_EQ(data.HasId(), c.result == 1);
    });
}

TEST_F(QuestionEditor, BatchEditStillAsksForTheLegalTermAndChecksTheDates)
{
    struct TCase {
        const char* name;
        const char* term;
        const char* start;
        QStringList messages;
        int result;
    } cases[] = {
        {"31 days", "31", "01.01.2020", {kLegalTermQuestion}, 2},
        {"no start", "10", "", {QStringLiteral("Не введена дата")}, 2},
        {"10 days", "10", "01.01.2020", {}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TQuestionData data;
        // The key makes runTyped skip fill, so the start date has to be typed by the script; the
        // empty one in the second row tests exactly that.
        data.Id = Variant(question_);
        data.BatchEdit = 1;
        setCategory(data, category_);
        const TOutcome outcome = edit(data, [&](TQuestionEditorForm* e) {
            // No row expects a message about the content, so emptying it shows that the batch edit
            // passes over that check.
            e->ContentEdit->clear();
            e->MaxExecuteTermEdit->setText(QString::fromLatin1(c.term));
            // The answer No applies to any question that comes up: with 31 days it declines the
            // legal term and the result is 2, with 10 days nothing is asked.
            e->StartTermEdit->setText(QString::fromLatin1(c.start));
        }, No);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages.size(), c.messages.size());
        // Only the legal term question is compared word for word; for the other rows the number of
        // messages and the result decide.
        if (!c.messages.isEmpty() && c.messages.front() == kLegalTermQuestion)
            EXPECT_EQ(outcome.messages, c.messages);
    }
}

} // namespace
