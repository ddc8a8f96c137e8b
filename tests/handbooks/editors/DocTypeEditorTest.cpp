// The document type editor: its checks at OK in their order, the stop date refused when it is
// not after the start, the code against overlapping and disjoint periods (open stops
// included), the name asked about only among the types in use, the batch edit that checks the
// category and the term alone, and the insert with an empty short name as NULL.
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/DocTypeEditorForm.h"
#include "platform/SysUtils.h"
#include "RecordEditorsFixture.h"

#include <QPlainTextEdit>

using namespace recordeditors;

namespace {

// Fixture for the document type tests. SetUp stores two types in one category, one with a closed
// period and one still open. The add helpers open the editor on a record with valid values and the
// change a test wants. The tests then compare the outcome, the record handed back and the tables.
class DocTypeEditor : public RecordEditors {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already run statements. category_ in turn
        // must be filled before docType, which passes it as :P1.
        RecordEditors::SetUp();
        category_ = category(7);
        // Stopped on 2021-01-01, this type does not meet the 2024 start typed by fill, so its name
        // can be used again there without a question.
        docType(QStringLiteral("Л1"), QStringLiteral("Лист"), QStringLiteral("2020-01-01"), QStringLiteral("2021-01-01"));
        // The empty stop leaves the period open, so this type overlaps the start typed by fill.
        // Its key is kept for the tests that open a stored type.
        order_ = docType(QStringLiteral("Н1"), QStringLiteral("Наказ"), QStringLiteral("2020-01-01"), QString());
    }
    int docType(const QString& code, const QString& name, const QString& start, const QString& stop)
    {
        // The dates travel as text and are cast in the statement. An empty stop is sent as NULL,
        // because an empty string cannot be cast to a date.
        return scalar(QStringLiteral("SELECT DOC_TYPE_ID FROM WF$INSDOCTYPE(NULL, :P1, :P2, :P3, NULL, 0, 0, NULL, "
                                     "CAST(:P4 AS DATE), CAST(:P5 AS DATE))"),
                      {category_, code, name, start, stop.isEmpty() ? QVariant() : QVariant(stop)})
            .toInt();
    }
    // The record belongs to the caller, who can prepare it beforehand and read it afterwards. A
    // test that expects a question passes the answering button, otherwise OK is used.
    TOutcome add(TDocTypeData& data, const std::function<void(TDocTypeEditorForm*)>& type, const QString& button = Ok)
    {
        return runTyped(ShowDocTypeEditor, data, fill, type, button);
    }
    // A new type in the test's category.
    TOutcome add(const std::function<void(TDocTypeEditorForm*)>& type)
    {
        // The record is dropped on return, so this overload suits tests that look at the outcome
        // alone.
        TDocTypeData data;
        setCategory(data, category_);
        return add(data, type);
    }
    // Valid values whose code and name differ from both stored types, with no stop date. The
    // category is not typed here: it has to come with the record.
    static void fill(TDocTypeEditorForm* e)
    {
        e->CodeEdit->setText(QStringLiteral("Д1"));
        e->NameEdit->setText(QStringLiteral("Довідка"));
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
    }
    int order_ = 0;
};

TEST_F(DocTypeEditor, ChecksAtOkInTheirOrder)
{
    using E = TDocTypeEditorForm;
    // A row gives the typing, the messages, the icons, the field left with the focus, the result
    // (2 refused, 1 accepted) and, where needed, the button. Since fill supplies valid values, a
    // row spoils one field. Codes and names are matched without regard to case: «н1» meets the
    // stored Н1, «НАКАЗ» meets Наказ. «лист» passes because Л1 stopped in 2021, before the typed
    // start in 2024.
    const TCheckCase<E> cases[] = {
        {"no category", [](E*) {}, {QStringLiteral("Не визначена категорія документів.")}, {Error}, "CategoryEdit", 2},
        {"no code", [](E* e) { e->CodeEdit->setText(QStringLiteral(" ")); },
         {QStringLiteral("Невірний код типу документів.")}, {Error}, "CodeEdit", 2},
        {"no name", [](E* e) { e->NameEdit->clear(); }, {QStringLiteral("Невірна назва типу документів.")}, {Error},
         "NameEdit", 2},
        {"a negative term", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("-3")); },
         {QStringLiteral("Максимальній термін виконання не може бути менше нуля.")}, {Error}, "MaxExecuteTermEdit", 2},
        {"a stop before the start",
         [](E* e) { e->StopTermEdit->setText(QStringLiteral("01.01.2023")); },
         {QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.")}, {Error},
         "StartTermEdit", 2},
        {"the code of a type in use", [](E* e) { e->CodeEdit->setText(QStringLiteral("н1")); },
         {QStringLiteral("Тип документів з кодом «н1» вже використовується у заданому інтервалі часу.")}, {Error},
         "CodeEdit", 2},
        {"the name of a type in use, answered no", [](E* e) { e->NameEdit->setText(QStringLiteral("НАКАЗ")); },
         {QStringLiteral("Тип документів «НАКАЗ» вже існує у заданому інтервалі часу.\r\nВи дійсно бажаєте внести ці дані?")},
         {Question}, "NameEdit", 2, No},
        {"the name of a type out of use", [](E* e) { e->NameEdit->setText(QStringLiteral("лист")); }, {}, {}, nullptr, 1},
    };
    // The overload taking the record is needed here: the other one sets a category, and the first
    // row expects none.
    checkEachCase<TDocTypeData>(cases, [&](const TCheckCase<E>& c, TDocTypeData& data) {
        ExpectOutcome(add(data, c.type, c.button), c.result, c.messages, c.icons, c.focus);
    });
}

// Л1 is used from 01.01.2020 up to 01.01.2021, Н1 from 01.01.2020 with no stop.
TEST_F(DocTypeEditor, CodesOfOverlappingPeriodsClash)
{
    // A period includes its start but not its stop, so two clash when each starts before the other
    // stops. For 01.01.2019 to 02.01.2020 against Л1, 2019 is before 01.01.2021 and 01.01.2020 is
    // before 02.01.2020, so they clash. With the stop at 01.01.2020 the second test fails and the
    // code is free. An empty stop counts as later than any start.
    struct TCase {
        const char* code;
        const char* start;
        const char* stop;
        bool clash;
    } cases[] = {
        {"Л1", "01.01.2021", "", false},          // starts where the other stops
        {"Л1", "01.06.2019", "01.01.2020", false}, // stops where the other starts
        {"Л1", "01.06.2020", "", true},
        {"Л1", "01.01.2019", "", true},           // open, over the whole other period
        {"л1", "01.01.2019", "02.01.2020", true},  // one day in common, any case
        {"Н1", "01.01.2019", "01.01.2020", false},
        {"Н1", "01.01.2030", "01.01.2031", true},  // inside an open period
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.start + "-" + c.stop);
        // mark and undo enclose each case, so that a type stored by an accepted row does not take
        // part in the checks of the next.
        mark();
        // The name stays the one typed by fill, which no stored type has, so a message here can
        // come from the code alone.
        const TOutcome outcome = add([&](TDocTypeEditorForm* e) {
            // The codes hold Cyrillic letters and need UTF-8 decoding, while the dates are plain
            // ASCII.
            e->CodeEdit->setText(QString::fromUtf8(c.code));
            e->StartTermEdit->setText(QString::fromLatin1(c.start));
            e->StopTermEdit->setText(QString::fromLatin1(c.stop));
        });
        EXPECT_EQ(outcome.result, c.clash ? 2 : 1);
        EXPECT_EQ(outcome.messages.size(), c.clash ? 1 : 0);
        undo();
    }

    // A stored type does not clash with itself.
    TDocTypeData order;
    // The key marks the record as the stored Н1. Its code, name and start equal the row in the
    // table, so the check must leave out the row with this key.
    order.Id = Variant(order_);
    setCategory(order, category_);
    order.CODE = QStringLiteral("Н1");
    order.NAME = QStringLiteral("Наказ");
    order.START_STOP_DATE.StartTerm = EncodeDate(2020, 1, 1);
    order.SaveOriginal();
    EXPECT_EQ(run<TDocTypeEditorForm>(ShowDocTypeEditor, order, {}).messages, QStringList());
}

TEST_F(DocTypeEditor, BatchEditChecksTheCategoryAndTheTermOnly)
{
    // Counted before both cases, so the comparison at the end shows that neither the refused nor
    // the accepted batch edit added a row.
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_TYPES"));
    struct TCase {
        const char* name;
        const char* term;
        int result;
    } cases[] = {{"a negative term", "-1", 2}, {"a term", "5", 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDocTypeData data;
        data.Id = Variant(order_);
        data.BatchEdit = 1;
        setCategory(data, category_);
        // Both flags start at the opposite of what is expected, so the test fails if the typing
        // step does not run.
        bool codeEnabled = true, termEnabled = false;
        QString caption;
        const TOutcome outcome = run<TDocTypeEditorForm>(ShowDocTypeEditor, data, [&](TDocTypeEditorForm* e) {
            // Joined with "or", so one of the three fields left enabled is enough to fail; the
            // next line needs both term fields enabled.
            codeEnabled = e->CodeEdit->isEnabled() || e->NameEdit->isEnabled() || e->StartTermEdit->isEnabled();
            termEnabled = e->MaxExecuteTermEdit->isEnabled() && e->TermUnitsBox->isEnabled();
            caption = e->windowTitle();
            // Blank and wrong in the greyed fields: not looked at.
            e->CodeEdit->clear();
            // setText also changes a disabled field, so the impossible date really is in the form
            // when OK is pressed.
            e->StartTermEdit->setText(QStringLiteral("99.99.9999"));
            e->MaxExecuteTermEdit->setText(QString::fromLatin1(c.term));
        });
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages.size(), c.result == 1 ? 0 : 1);
        EXPECT_FALSE(codeEnabled);
        EXPECT_TRUE(termEnabled);
        EXPECT_EQ(caption, QStringLiteral("Пакетне редагування типів документів"));
        if (c.result == 1) {
            EXPECT_EQ(data.MAX_EXECUTE_TERM, 5);
            EXPECT_TRUE(data.CODE.isEmpty()) << "the greyed code is not taken over";
        }
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_TYPES")), before);
}

TEST_F(DocTypeEditor, AnEmptyShortNameIsInsertedAsNull)
{
    TDocTypeData data;
    setCategory(data, category_);
    const TOutcome outcome = run<TDocTypeEditorForm>(ShowDocTypeEditor, data, [](TDocTypeEditorForm* e) {
        // The outer spaces must be gone in the table: the query below looks for 'Д2' and 'Довідка'
        // exactly.
        e->CodeEdit->setText(QStringLiteral(" Д2 "));
        e->NameEdit->setText(QStringLiteral(" Довідка "));
        e->ShortNameEdit->setText(QStringLiteral("  "));
        // Typed day first, this is 1 February 2024, stored as 2024-02-01. Day and month differ, so
        // swapping them would show.
        e->StartTermEdit->setText(QStringLiteral("01.02.2024"));
        e->StopTermEdit->setText(QStringLiteral("01.02.2025"));
    });
    // Stops here on a refusal, as the query below needs the key the insert gives the record.
    ASSERT_EQ(outcome.result, 1);
    // One row must match in every column named, so a single wrong value turns the count into 0. IS
    // NULL matters because an empty string is not NULL in this database. The term was not typed
    // and is stored as 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_TYPES_VIEW WHERE ID = :P1 AND CODE = 'Д2' AND "
                                   "NAME = 'Довідка' AND SHORT_NAME IS NULL AND START_DATE = '2024-02-01' AND "
                                   "STOP_DATE = '2025-02-01' AND MAX_EXECUTE_TERM = 0"),
                    {data.Id.ToInt()}),
              1);
}

} // namespace
