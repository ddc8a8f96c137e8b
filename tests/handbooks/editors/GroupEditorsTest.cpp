// The editors of analysis group packs and their selection groups over committed rows: their
// checks at OK in order with messages, icons and focus; a group's name asked about within its
// pack only, its kind, sort order and trimmed comment; a pack's name unique per report, its
// thirteen grouping types and their codes, and the question a new grouping type of a stored
// pack asks whatever the change setting says.
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/GroupEditorForm.h"
#include "handbooks/editors/GroupPackEditorForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "ListRecordEditorsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

namespace {

// Works the group and pack editors through their launchers against committed rows and checks both
// what the user is shown and what lands in the caller's data struct. SetUp commits two packs with
// a group in each. A test then fills a data struct and hands it to showGroup or showPack with a
// callback that works the widgets while the form is open. The outcome that comes back holds the
// result, the messages with their icons and the last focus. Result 1 stands for an accepted record
// and 2 for a refused, cancelled or abandoned one. Rows are counted around the calls, as the
// editors must leave writing to their caller.
const QString kChangeQuestion = QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?");
const QString kTypeQuestion = QStringLiteral("Зміна типа групування у пакеті приведе до видалення існуючого "
                                             "групування. Ви дійсно бажаєте внести ці зміни?");

// The two packs belong to different reports and hold differently named groups, so a name can be
// tried both where it clashes and where it does not. The keys are kept for opening the rows as
// stored records.
class GroupEditors : public ListRecordEditorTest {
protected:
    void SetUp() override
    {
        // The base part goes first: it registers the editors, and the commits below need the
        // suite's database.
        ListRecordEditorTest::SetUp();
        // The null report is the "no report" case. The tests reach it with REPORTID 0, so
        // "Основний" clashes under 0 but is free under report 5.
        main_ = pack(QStringLiteral("Основний"), 1, QVariant());
        reported_ = pack(QStringLiteral("Звітний"), 2, 5);
        total_ = group(main_, QStringLiteral("Разом"));
        // This name exists only in the other pack, which lets a test add "Інші" to main_ without
        // being asked.
        group(reported_, QStringLiteral("Інші"));
    }
    int pack(const QString& name, int section, const QVariant& report)
    {
        // Selecting from the procedure runs it and returns the new key in one step. commit() ends
        // the transaction, so the row is visible to the editor, which counts in a transaction of
        // its own.
        return commit(QStringLiteral("SELECT GROUP_PACK_ID FROM COMPL$INSANALYSISGROUPPACK(:P1, :P2, :P3, 0)"),
                      {name, section, report})
            .toInt();
    }
    int group(int pack, const QString& name)
    {
        return commit(QStringLiteral("SELECT DATA_GROUP_ID FROM COMPL$INSANALYSISDATAGROUP(:P1, 1, :P2, 0, 1, NULL, NULL)"),
                      {pack, name})
            .toInt();
    }
    int rows()
    {
        // RDB$DATABASE is Firebird's one-row system table, so the two counts come back as a single
        // number. The sum notices added or removed rows, not altered ones.
        return commit(QStringLiteral("SELECT (SELECT COUNT(*) FROM ANALYSIS_DATA_GROUPS) + (SELECT COUNT(*) FROM "
                                     "ANALYSIS_GROUP_PACKS) FROM RDB$DATABASE"))
            .toInt();
    }
    // The button is the caption used to answer a message box. Pass pressOk as false when the
    // callback triggers OK itself or when the editor is to be left without OK.
    TOutcome showGroup(TSelectionGroupData& data, const std::function<void(TGroupEditorForm*)>& act,
                       const QString& button = QStringLiteral("ОК"), bool pressOk = true)
    {
        return run<TGroupEditorForm>(ShowGroupEditor, data, act, button, pressOk);
    }
    TOutcome showPack(TGroupPackData& data, const std::function<void(TGroupPackEditorForm*)>& act,
                      const QString& button = QStringLiteral("ОК"), bool pressOk = true)
    {
        return run<TGroupPackEditorForm>(ShowGroupPackEditor, data, act, button, pressOk);
    }

    // SetUp fills these anew for each test, because TearDown empties both tables and the old keys
    // then point at nothing.
    int main_ = 0, reported_ = 0, total_ = 0;
};

TEST_F(GroupEditors, GroupChecksAtOkInTheirOrder)
{
    const QString nameQuestion =
        QStringLiteral("Вказана назва пакета груп вже існує. Ви дійсно бажаєте зберегти цю групу?");
    // Rows may stop early: aggregate initialization zeroes the fields left out. The refused rows
    // end at result 2, and their missing group type and order are not compared.
    struct TCase {
        const char* name;
        QString groupName, order, comment;
        // A pointer to member lets the table name a radio button before any form exists; the
        // callback applies it to the open form with e->*c.type.
        QRadioButton* TGroupEditorForm::*type;
        QString button;
        QString message;
        QMessageBox::Icon icon;
        // Null means that the focus is not checked, as in the accepted rows.
        const char* focus;
        int result, groupType, sortOrder;
        QString storedComment;
    } cases[] = {
        {"a name of blanks", QStringLiteral("  "), QStringLiteral("x"), {}, &TGroupEditorForm::DataButton,
         QStringLiteral("ОК"), QStringLiteral("Не вказано назву групи відбору."), QMessageBox::Critical, "NameEdit", 2},
        {"a name of the pack answered no", QStringLiteral(" разом "), {}, {}, &TGroupEditorForm::DataButton,
         QStringLiteral("Ні"), nameQuestion, QMessageBox::Critical, "NameEdit", 2},
        {"a name of the pack answered yes", QStringLiteral(" разом "), {}, {}, &TGroupEditorForm::ResultButton,
         QStringLiteral("Так"), nameQuestion, QMessageBox::Critical, nullptr, 1, 2, 0},
        {"a letter in the order", QStringLiteral("Інші"), QStringLiteral("1a"), {}, &TGroupEditorForm::DataButton,
         QStringLiteral("ОК"), QStringLiteral("Невірний формат числа"), QMessageBox::Critical, "SortOrderEdit", 2},
        {"the name of another pack's group, leading zeros", QStringLiteral("Інші"), QStringLiteral("007"),
         QStringLiteral("  перший\nдругий  \n\n \n"), &TGroupEditorForm::HeaderButton, QStringLiteral("ОК"), {},
         QMessageBox::NoIcon, nullptr, 1, 0, 7, QStringLiteral("  перший\nдругий")},
        {"a negative order", QStringLiteral("Нова"), QStringLiteral("-3"), QStringLiteral("\n"),
         &TGroupEditorForm::DataButton, QStringLiteral("ОК"), {}, QMessageBox::NoIcon, nullptr, 1, 1, -3, QString()},
    };
    // The rows also prove the order of the checks. The first has a blank name and the bad order
    // "x" and expects only the message about the name; "1a" is complained of only once the name
    // has passed.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = rows();
        // No Id is set, which makes this a new group. GROUPPACKID limits the name question to
        // main_, so "разом" is asked about and "Інші" is not.
        TSelectionGroupData data;
        data.GROUPPACKID = main_;
        QString orderShown;
        const TOutcome outcome = showGroup(
            data,
            [&](TGroupEditorForm* e) {
                EXPECT_EQ(e->windowTitle(), QStringLiteral("Додавання групи відбору"));
                // Checked before the table's button is chosen, as this is the kind a new group
                // starts with.
                EXPECT_TRUE(e->DataButton->isChecked());
                e->NameEdit->setText(c.groupName);
                e->SortOrderEdit->setText(c.order);
                e->CommentEdit->setPlainText(c.comment);
                (e->*c.type)->setChecked(true);
                // OK is triggered here and not by the helper, so that the order field can still be
                // read afterwards while the form exists.
                e->acCommit->trigger();
                // OK rewrites the order as a plain number: "007" is shown as "7" and stored as 7.
                orderShown = e->SortOrderEdit->text();
            },
            c.button, false);
        EXPECT_EQ(rows(), before) << "the editor writes nothing";
        EXPECT_EQ(outcome.result, c.result);
        // The whole list is compared, so a second message after the first failed check would fail
        // the test too.
        EXPECT_EQ(outcome.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            // value(0) gives NoIcon for an empty list, so a missing message box fails the
            // comparison instead of reading past the end.
            EXPECT_EQ(outcome.icons.value(0), c.icon);
        }
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
        // The data are compared only after acceptance; a refused row promises nothing about them
        // here.
        if (c.result == 1) {
            // The name is stored trimmed but in the case typed: " разом " becomes "разом",
            // although it was matched with "Разом".
            EXPECT_EQ(data.Text, c.groupName.trimmed());
            EXPECT_EQ(data.GROUP_TYPE, c.groupType);
            EXPECT_EQ(data.SORT_ORDER, c.sortOrder);
            // An empty order stays empty on the screen while SORT_ORDER becomes 0, so zero and "no
            // order" are the same value.
            EXPECT_EQ(orderShown, c.order.isEmpty() ? QString() : QString::number(c.sortOrder));
            // Only the tail of the comment is cut. "  перший" keeps its leading blanks, the blanks
            // and empty lines after "другий" go, and a comment of a single line break ends up
            // empty.
            EXPECT_EQ(data.SecondText, c.storedComment);
            EXPECT_EQ(data.GROUPPACKID, main_);
        }
    }
}

// A stored group shows its values (no order as an empty field) and keeps its own name without a
// question; Esc in the comment cancels without a check.
TEST_F(GroupEditors, AStoredGroupAndEscInTheComment)
{
    // The index is the stored GROUP_TYPE: 0 header, 1 data, 2 result. Reordering this array would
    // break the check below.
    QRadioButton* TGroupEditorForm::*shown[] = {&TGroupEditorForm::HeaderButton, &TGroupEditorForm::DataButton,
                                                      &TGroupEditorForm::ResultButton};
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        TSelectionGroupData data;
        // The key of the committed "Разом" marks the record as stored and lets the name check
        // leave out the record itself.
        data.Id = Variant(total_);
        data.GROUPPACKID = main_;
        data.Text = QStringLiteral("Разом");
        data.GROUP_TYPE = type;
        // Type 0 is paired with order 0 to show that zero appears as an empty field; the other two
        // types show "4".
        data.SORT_ORDER = type == 0 ? 0 : 4;
        data.SecondText = QStringLiteral("примітка");
        // Called after the last field is set, so that the values above count as the stored ones
        // and OK finds nothing changed.
        data.SaveOriginal();
        const TOutcome outcome = showGroup(data, [&](TGroupEditorForm* e) {
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Редагування групи відбору"));
            EXPECT_EQ(e->acCommit->property("HelpContext").toInt(), 999);
            EXPECT_TRUE((e->*shown[type])->isChecked());
            EXPECT_EQ(e->SortOrderEdit->text(), type == 0 ? QString() : QStringLiteral("4"));
            EXPECT_EQ(e->CommentEdit->toPlainText(), QStringLiteral("примітка"));
        });
        EXPECT_EQ(outcome.result, 1);
        // An empty list shows that neither the record's own name nor the empty order field is
        // objected to at OK.
        EXPECT_EQ(outcome.messages, QStringList());
    }
    TSelectionGroupData data;
    data.GROUPPACKID = main_;
    const TOutcome outcome = showGroup(
        data,
        [&](TGroupEditorForm* e) {
            e->NameEdit->setText(QStringLiteral("Нова"));
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The key goes straight to the comment field, which must pass Esc on as a cancel and
            // not keep it. sendEvent delivers at once, so an event on the stack is enough.
            QApplication::sendEvent(e->CommentEdit, &esc);
        },
        QStringLiteral("ОК"), false);
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.messages, QStringList());
    // The name typed before Esc must not reach the caller's data.
    EXPECT_EQ(data.Text, QString());
}

TEST_F(GroupEditors, PackChecksAtOkInTheirOrder)
{
    struct TCase {
        const char* name;
        // Names are compared within this report only, and 0 stands for the packs without one.
        int report;
        QString packName;
        // An index in the type list, with -1 for no choice. It is not the stored code, which is
        // given separately below.
        int item;
        QString message;
        const char* focus;
        int code;
    } cases[] = {
        {"a name of blanks", 0, QStringLiteral(" "), 1, QStringLiteral("Не вказано назву пакета груп відбору."),
         "NameEdit"},
        {"a name of the packs of no report", 0, QStringLiteral(" основний "), 1,
         QStringLiteral("Вказана назва пакета груп вже існує."), "NameEdit"},
        {"a name of the report's packs", 5, QStringLiteral("ЗВІТНИЙ"), 1,
         QStringLiteral("Вказана назва пакета груп вже існує."), "NameEdit"},
        {"another report's name, no type", 0, QStringLiteral("Звітний"), -1,
         QStringLiteral("Не вказано тип групування."), "GroupTypeBox"},
        {"by base questions", 5, QStringLiteral("Основний"), 4, {}, nullptr, 5},
        {"by administrative units", 0, QStringLiteral("Адмінодиниці"), 5, {}, nullptr, 4},
        {"by consideration results", 0, QStringLiteral("Результати"), 12, {}, nullptr, 106},
    };
    // Each refused row passes the checks before its own. "Звітний" belongs to report 5, so under
    // report 0 it gets past the name check and is stopped at the missing type. The clashing names
    // differ in case or blanks, so neither helps to avoid the clash.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = rows();
        TGroupPackData data;
        data.REPORTID = c.report;
        const TOutcome outcome = showPack(data, [&](TGroupPackEditorForm* e) {
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Додавання пакету груп відбору"));
            // A new pack starts without a type, so accepting it always takes a deliberate choice.
            EXPECT_EQ(e->GroupTypeBox->currentIndex(), -1);
            EXPECT_EQ(e->GroupTypeBox->count(), 13);
            e->NameEdit->setText(c.packName);
            e->GroupTypeBox->setCurrentIndex(c.item);
            e->ByMainClassifierBox->setChecked(true);
        });
        EXPECT_EQ(rows(), before) << "the editor writes nothing";
        if (c.message.isEmpty()) {
            EXPECT_EQ(outcome.result, 1);
            EXPECT_EQ(outcome.messages, QStringList());
            EXPECT_EQ(data.Text, c.packName);
            // Position and code part ways in the list: item 4 stores 5, item 5 stores 4 and item
            // 12 stores 106. Storing the index itself would give wrong groupings.
            EXPECT_EQ(data.GROUPING_SESSION, c.code);
            EXPECT_EQ(data.BY_MAIN_CLASSIFIER, 1);
            EXPECT_EQ(data.REPORTID, c.report);
            continue;
        }
        ExpectRefusedAtOk(outcome, c.message, c.focus);
    }
}

// A stored pack shows the item of its code; a code of no item shows none, so a type must be
// chosen before it is accepted.
TEST_F(GroupEditors, AStoredPackShowsTheItemOfItsCode)
{
    // Pairs of stored code and expected item. Codes 4 and 5 are crossed, 101 to 106 follow on as
    // items 7 to 12, and 99 has no item.
    const std::pair<int, int> codes[] = {{0, 0},  {1, 1},   {2, 2},   {3, 3},   {5, 4},   {4, 5},   {6, 6},
                                         {101, 7}, {102, 8}, {103, 9}, {104, 10}, {105, 11}, {106, 12}, {99, -1}};
    for (auto [code, item] : codes) {
        SCOPED_TRACE(code);
        TGroupPackData data;
        data.Id = Variant(main_);
        data.Text = QStringLiteral("Основний");
        data.GROUPING_SESSION = code;
        data.BY_MAIN_CLASSIFIER = 1;
        data.SaveOriginal();
        const TOutcome outcome = showPack(data, [&](TGroupPackEditorForm* e) {
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Редагування пакету груп відбору"));
            EXPECT_EQ(e->GroupTypeBox->currentIndex(), item);
            EXPECT_TRUE(e->ByMainClassifierBox->isChecked());
        });
        // With code 99 nothing is selected, so OK is refused and the editor ends with 2. The other
        // codes are accepted unchanged.
        EXPECT_EQ(outcome.result, item < 0 ? 2 : 1) << "its own name is no clash";
        EXPECT_EQ(outcome.messages, item < 0 ? QStringList{QStringLiteral("Не вказано тип групування.")} : QStringList());
    }
}

// A changed stored pack is asked the change question when the setting is on, a new grouping type
// among its changes too; with the setting off a new grouping type is still asked about.
TEST_F(GroupEditors, ANewGroupingTypeOfAStoredPackIsAlwaysAsked)
{
    struct TCase {
        const char* name;
        bool setting;
        int item;            // the new item; 1 keeps the stored code 1
        bool classifier;     // the box ticked (stored clear)
        QString button;
        // At most one question is expected. With the setting on, a new type brings the general
        // change question only, not the type question after it.
        QStringList messages;
        int result;
        bool open;           // still open after OK
    } cases[] = {
        {"a new type, the setting off", false, 3, false, QStringLiteral("Так"), {kTypeQuestion}, 1, false},
        {"a new type, the setting on", true, 3, false, QStringLiteral("Так"), {kChangeQuestion}, 1, false},
        {"a new type answered no", true, 3, false, QStringLiteral("Ні"), {kChangeQuestion}, 2, false},
        {"a new type answered no, the setting off", false, 3, false, QStringLiteral("Ні"), {kTypeQuestion}, 2, false},
        {"a new type cancelled", false, 3, true, QStringLiteral("Скасувати"), {kTypeQuestion}, 2, true},
        {"the box only, the setting on", true, 1, true, QStringLiteral("Так"), {kChangeQuestion}, 1, false},
        {"the box only, the setting off", false, 1, true, QStringLiteral("Так"), {}, 1, false},
        {"nothing changed", true, 1, false, QStringLiteral("Так"), {}, 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are shared by the whole application, so each case sets its own value and
        // does not lean on the case before.
        GetApplicationSettings().Confirmations.DataChanging = c.setting;
        TGroupPackData data;
        data.Id = Variant(main_);
        data.Text = QStringLiteral("Основний");
        // Code 1 is item 1, so choosing item 1 below leaves the type as stored and choosing item 3
        // changes it.
        data.GROUPING_SESSION = 1;
        data.SaveOriginal();
        bool open = false;
        const TOutcome outcome = showPack(
            data,
            [&](TGroupPackEditorForm* e) {
                e->GroupTypeBox->setCurrentIndex(c.item);
                e->ByMainClassifierBox->setChecked(c.classifier);
                e->acCommit->trigger();
                // "Ні" and "Скасувати" both end with result 2. Only the form's visibility straight
                // after OK tells them apart: "Ні" has closed it, "Скасувати" leaves it open.
                open = e->isVisible();
            },
            c.button, false);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(open, c.open);
        // The loop passes on an empty list, which is right for the cases without a question; the
        // number of boxes is already settled by the messages.
        for (QMessageBox::Icon icon : outcome.icons)
            EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

} // namespace
