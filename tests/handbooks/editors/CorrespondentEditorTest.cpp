// The correspondent editor: its checks at OK in their order with message, icon and focus, the
// code against overlapping periods in Cyrillic capitals, the full name asked about both ways,
// the identification code unique among all, and the insert of a new correspondent with its
// values (empties as NULL, an empty term as 0).
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/CorrespondentEditorForm.h"
#include "RecordEditorsFixture.h"

#include <QPlainTextEdit>

using namespace recordeditors;

namespace {

// Runs the correspondent editor against one stored correspondent and compares the dialog's result,
// messages, icons and focus with what is expected. SetUp stores that record, fill types a set of
// valid values, and add passes both fill and a case's own typing to the shared runner. The first
// test goes through a table of cases that mostly change one field; the second accepts a new record
// and reads its row back. The cases depend on the stored code, name, identification code and start
// date, so changing any of these in SetUp means revisiting the table.
class CorrespondentEditor : public RecordEditors {
protected:
    void SetUp() override
    {
        RecordEditors::SetUp();
        category_ = category(6);
        // The stored record has code ГРА, identification code 12345678 and a period from
        // 2020-01-01 with no end, so any later start date with the same code overlaps it.
        storeInCategory(QStringLiteral("SELECT HIGHER_ORGANIZATION_ID FROM COMPL$INSHIGHERORGANIZATION(NULL, :P1, "
                                       "'Обласна рада', 'ОР', 'ГРА', '12345678', NULL, NULL, NULL, NULL, NULL, NULL, "
                                       "0, 0, NULL, '2020-01-01', NULL)"));
    }
    // These values pass the checks by themselves: the code and name differ from the stored ones. A
    // case such as the one clearing the full name only makes sense on top of them, so a value
    // changed here affects the whole table.
    static void fill(TCorrespondentEditorForm* e)
    {
        e->CodeEdit->setText(QStringLiteral("НОВ"));
        e->FullNameEdit->setText(QStringLiteral("Нова установа"));
        e->ShortNameEdit->setText(QStringLiteral("Нова"));
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
    }
    TOutcome add(TCorrespondentData& data, const std::function<void(TCorrespondentEditorForm*)>& type,
                 const QString& button = Ok)
    {
        return runTyped(ShowCorrespondentEditor, data, fill, type, button);
    }
};

TEST_F(CorrespondentEditor, ChecksAtOkInTheirOrder)
{
    using E = TCorrespondentEditorForm;
    // The question quotes the name as typed but without its outer blanks: " обласна РАДА " appears
    // as «обласна РАДА». It still matches the stored "Обласна рада", so the comparison ignores
    // letter case.
    const QString nameQuestion =
        QStringLiteral("Кореспондент з назвою «обласна РАДА» вже існує.\r\nВи дійсно бажаєте внести ці дані?");
    // Each row holds the case name, the typing, the expected messages and icons, the field left in
    // focus, the result and, where given, the button to answer with. Result 2 stands with a
    // refused record and 1 with an accepted one; a null focus means that focus is not compared.
    const TCheckCase<E> cases[] = {
        {"no category", [](E*) {}, {QStringLiteral("Не визначено категорію кореспондента.")}, {Error}, "CategoryEdit", 2},
        {"a code of blanks", [](E* e) { e->CodeEdit->setText(QStringLiteral("  ")); },
         {QStringLiteral("Не визначений код кореспондента.")}, {Error}, "CodeEdit", 2},
        {"no full name", [](E* e) { e->FullNameEdit->clear(); },
         {QStringLiteral("Не визначена повна назва кореспондента.")}, {Error}, "FullNameEdit", 2},
        {"no short name", [](E* e) { e->ShortNameEdit->setText(QStringLiteral(" ")); },
         {QStringLiteral("Не визначена скорочена назва кореспондента.")}, {Error}, "ShortNameEdit", 2},
        {"an identification code of 7 digits", [](E* e) { e->IdentCodeEdit->setText(QStringLiteral("1234567")); },
         {QStringLiteral("Невірно визначено ідентифікаційний код.")}, {Error}, "IdentCodeEdit", 2},
        {"one bad address in the list",
         [](E* e) { e->EMailEdit->setText(QStringLiteral("rada@oblrada.ua, rada")); },
         {QStringLiteral("Невірна електронна адреса.")}, {Error}, "EMailEdit", 2},
        {"a negative term", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("-1")); },
         {QStringLiteral("Максимальній термін виконання не може бути менше нуля.")}, {Error}, "MaxExecuteTermEdit", 2},
        {"no start", [](E* e) { e->StartTermEdit->clear(); }, {}, {}, "StartTermEdit", 2},
        {"a stop on the start",
         [](E* e) { e->StopTermEdit->setText(QStringLiteral("01.01.2024")); },
         {QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.")}, {Error},
         "StartTermEdit", 2},
        {"the code in small Cyrillic letters in an overlapping period",
         [](E* e) { e->CodeEdit->setText(QStringLiteral("гра")); },
         {QStringLiteral("Код кореспондента «гра» вже використовується у заданому інтервалі часу.")}, {Error},
         "CodeEdit", 2},
        {"the code in a period that ends where the other starts",
         [](E* e) {
             // The period 01.01.2019 to 01.01.2020 ends on the very day the stored one begins, and
             // that does not count as an overlap, so the same code is accepted. In the case above,
             // the start of 01.01.2024 falls inside the stored period and the code is refused.
             e->CodeEdit->setText(QStringLiteral("ГРА"));
             e->StartTermEdit->setText(QStringLiteral("01.01.2019"));
             e->StopTermEdit->setText(QStringLiteral("01.01.2020"));
         },
         {}, {}, nullptr, 1},
        {"the full name taken, answered no", [](E* e) { e->FullNameEdit->setText(QStringLiteral(" обласна РАДА ")); },
         {nameQuestion}, {Question}, "FullNameEdit", 2, No},
        {"the full name taken, answered yes, the identification code taken",
         [](E* e) {
             // Answering yes to the name question lets the checks go on to the identification
             // code, hence two messages in this order. A taken name may be confirmed, while a
             // taken identification code is an error that keeps the record out.
             e->FullNameEdit->setText(QStringLiteral(" обласна РАДА "));
             e->IdentCodeEdit->setText(QStringLiteral("12345678"));
         },
         {nameQuestion, QStringLiteral("Кореспондент з кодом ЄДРПОУ 12345678 вже існує.")}, {Question, Error},
         "IdentCodeEdit", 2, Yes},
        {"the full name taken, answered yes", [](E* e) { e->FullNameEdit->setText(QStringLiteral("обласна РАДА")); },
         {nameQuestion}, {Question}, nullptr, 1, Yes},
        {"two addresses and an identification code of 8 digits",
         [](E* e) {
             // The addresses are separated by a comma alone, and the 8-digit code differs from the
             // stored 12345678, so neither the format check nor the uniqueness check objects.
             e->EMailEdit->setText(QStringLiteral("a@rada.ua,b@rada.ua"));
             e->IdentCodeEdit->setText(QStringLiteral("87654321"));
         },
         {}, {}, nullptr, 1},
    };
    checkEachCase<TCorrespondentData>(cases, [&](const TCheckCase<E>& c, TCorrespondentData& data) {
        const TOutcome outcome = add(data, c.type, c.button);
        EXPECT_EQ(outcome.result, c.result);
        // The string_view compares the characters of the name; comparing two plain char pointers
        // would compare addresses. This case leaves its messages empty in the table, so only the
        // number of messages is checked.
        if (std::string_view(c.name) != "no start") {
            EXPECT_EQ(outcome.messages, c.messages);
            EXPECT_EQ(outcome.icons, c.icons);
        } else {
            EXPECT_EQ(outcome.messages.size(), 1) << "the date check's own message";
        }
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
        // The data has an id exactly when the editor accepted the record, so a refused case must
        // not leave one behind.
        EXPECT_EQ(data.HasId(), c.result == 1);
    });
}

TEST_F(CorrespondentEditor, NewCorrespondentIsInsertedWithItsValues)
{
    TCorrespondentData data;
    setCategory(data, category_);
    // Only the name, telephone, description and term units are typed here; the code НОВ and the
    // start date come from fill. The blanks around three of the values are there to show that they
    // are trimmed before storing.
    const TOutcome outcome = add(data, [](TCorrespondentEditorForm* e) {
        e->FullNameEdit->setText(QStringLiteral("  Міська рада "));
        e->TelephoneEdit->setText(QStringLiteral(" 22-33-44 "));
        e->DescriptionMemo->setPlainText(QStringLiteral(" примітка "));
        e->TermUnitsBox->setCurrentIndex(1);
    });
    ASSERT_EQ(outcome.result, 1);
    ASSERT_TRUE(data.HasId());
    // The IIF columns return 1 for NULL because a NULL and an empty string would both turn into an
    // empty text below. The cast fixes the date as year-month-day text, whatever the date format
    // of the client.
    const QVariantList row = dbtest::FirstRow(*tr_,
                                              QStringLiteral("SELECT NAME, CODE, TELEPHONE, IIF(IDENT_CODE IS NULL, 1, 0), IIF(EMAIL IS NULL, 1, 0), "
                                                             "MAX_EXECUTE_TERM, EXECUTE_TERM_UNITS, DESCRIPTION, "
                                                             "CAST(START_DATE AS VARCHAR(10)), IIF(STOP_DATE IS NULL, 1, 0) FROM HIGHER_ORGANIZATIONS_VIEW "
                                                             "WHERE ID = :P1"),
                                              {data.Id.ToInt()});
    QStringList texts;
    for (const QVariant& v : row)
        texts << v.toString();
    // After name, code and telephone, the two "1" values mean that identification code and e-mail
    // are NULL. The "0" is the term left empty, the next "1" is the chosen units index, and the
    // last "1" says there is no stop date.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Міська рада"), QStringLiteral("НОВ"), QStringLiteral("22-33-44"),
                                  QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                  QStringLiteral("примітка"), QStringLiteral("2024-01-01"), QStringLiteral("1")}));
}

} // namespace
