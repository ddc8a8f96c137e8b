// The accountable organisation editor over a database of its own made from the schema: the
// checks at OK in their order with their messages and focus, the code unique among the
// organisations in use and the name asked about, the batch and read-only modes, the insert of
// a new organisation once and only on OK, the keys of the code and the comment, and the choice
// of the layout the e-mail address is typed in; the state category's handbook button.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EnglishEntry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/AccountableOrgEditorForm.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/EditorRun.h"
#include "EditorsTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace dbtest;

namespace {

// The fixture's rows are written through tr_, and the same transaction is handed to the editor.
// The editor therefore sees them although nothing has been committed.
class AccountableOrgEditor : public EditorsTestDatabase {
protected:
    void SetUp() override
    {
        // Has to come first: the inserts below already need the open transaction in tr_.
        EditorsTestDatabase::SetUp();
        category_ = Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                "VALUES ('Школи', 3) RETURNING CATEGORY_ID"))
                        .toInt();
        stateCategory_ = Scalar(*tr_, QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) "
                                                     "VALUES ('Заклади освіти') RETURNING DEP_CATEGORY_ID"))
                             .toInt();
        // The two organisations differ in the last argument: the school is in use (0), the lyceum
        // out of use (1). They must follow the categories, whose keys organisation() reads from
        // the fields. Only the school's key is kept, for the tests that open an existing record.
        school_ = organisation(QStringLiteral("12345678"), QStringLiteral("Школа № 1"), 0);
        organisation(QStringLiteral("87654321"), QStringLiteral("Ліцей"), 1);
    }
    // Adds an organisation directly through the stored procedure, past the editor and its checks,
    // and returns its key. The state category is passed before the own one. Both are plain
    // integers, so swapping them would still compile.
    int organisation(const QString& code, const QString& name, int passive)
    {
        return Scalar(*tr_,
                      QStringLiteral("SELECT ACCOUNTABLE_ORGANIZATION_ID FROM COMPL$INSACCOUNTABLEORG(NULL, :P1, :P2, :P3, "
                                     ":P4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, :P5)"),
                      {code, name, stateCategory_, category_, passive})
            .toInt();
    }
    // Fills in the keys as if the categories had been chosen before the editor opened. A false
    // flag leaves its key untouched, which is how a case gets a missing category.
    void categories(TAccountableOrgData& d, bool own = true, bool state = true)
    {
        if (own)
            d.CATEGORY_ID.Key = Variant(category_);
        if (state)
            d.DEP_CATEGORY_ID.Key = Variant(stateCategory_);
    }
    // Sets the texts directly, without key events, so the key filter of the code plays no part and
    // a case can enter blanks or too few digits. The e-mail is overwritten too: leaving out the
    // argument empties it.
    static void type(TAccountableOrgEditorForm* e, const QString& code, const QString& name,
                     const QString& email = QString())
    {
        e->IdentCodeEdit->setText(code);
        e->NameEdit->setText(name);
        e->EMailEdit->setText(email);
    }

    using TOutcome = TEditorOutcome;
    // Opens the editor on data and lets act work on the form. The button is the caption that
    // answers a message, for example «Так» or «Ні» to the question about the name. With pressOk
    // false the run ends without OK. In the outcome, result 1 means accepted and 2 means not
    // accepted.
    TOutcome run(TAccountableOrgData& data, const std::function<void(TAccountableOrgEditorForm*)>& act,
                 const QString& button = QStringLiteral("ОК"), bool pressOk = true)
    {
        return RunEditor<TAccountableOrgEditorForm>(ShowAccountableOrgEditor, data, database_.get(), tr_.get(), act,
                                                    button, pressOk);
    }

    int category_ = 0, stateCategory_ = 0, school_ = 0;
};

TEST_F(AccountableOrgEditor, ChecksAtOkInTheirOrder)
{
    // The question quotes the name as typed, in small letters, while the stored one is «Школа №
    // 1». The comparison therefore has to ignore case.
    const QString nameQuestion =
        QStringLiteral("Підзвітна установа з назвою «школа № 1» вже існує.\r\nВи дійсно бажаєте внести ці дані?");
    // Each refused row has one fault, so its single message and focus point to one check. Code
    // 11111111 and the name «Нова» can be repeated because no row with them is accepted. A null
    // focus marks the accepted rows, where the focus is not compared. The last row reuses
    // 87654321, which belongs to the organisation out of use and so does not block it.
    struct TCase {
        const char* name;
        bool own, state;
        QString code, orgName, email;
        QStringList messages;
        const char* focus;
        int result;
        QString button = QStringLiteral("ОК");
    } cases[] = {
        {"no own category", false, true, QStringLiteral("11111111"), QStringLiteral("Нова"), {},
         {QStringLiteral("Не визначено категорію за власним класифікатором.")}, "SelfCategoryEdit", 2},
        {"a code of 7 digits", true, true, QStringLiteral("1234567"), QStringLiteral("Нова"), {},
         {QStringLiteral("Не вірний код ЄДРПОУ підзвітної установи.")}, "IdentCodeEdit", 2},
        {"no code", true, true, QStringLiteral("  "), QStringLiteral("Нова"), {},
         {QStringLiteral("Не вірний код ЄДРПОУ підзвітної установи.")}, "IdentCodeEdit", 2},
        {"a name of blanks", true, true, QStringLiteral("11111111"), QStringLiteral("  "), {},
         {QStringLiteral("Не визначена назва підзвітної установи.")}, "NameEdit", 2},
        {"no state category", true, false, QStringLiteral("11111111"), QStringLiteral("Нова"), {},
         {QStringLiteral("Не визначено категорію за державним класифікатором.")}, "StateCategoryEdit", 2},
        {"one wrong address in the list", true, true, QStringLiteral("11111111"), QStringLiteral("Нова"),
         QStringLiteral("school@osvita.ua, ніщо"), {QStringLiteral("Невірна електронна адреса.")}, "EMailEdit", 2},
        {"the code of an organisation in use", true, true, QStringLiteral("12345678"), QStringLiteral("Нова"), {},
         {QStringLiteral("Підзвітна установа з кодом «12345678» вже існує.")}, "IdentCodeEdit", 2},
        {"the name of an organisation in use, answered no", true, true, QStringLiteral("22222222"),
         QStringLiteral("школа № 1"), {}, {nameQuestion}, "NameEdit", 2, QStringLiteral("Ні")},
        {"the name of an organisation in use, answered yes", true, true, QStringLiteral("33333333"),
         QStringLiteral("школа № 1"), {}, {nameQuestion}, nullptr, 1, QStringLiteral("Так")},
        {"the code of an organisation out of use, two addresses", true, true, QStringLiteral("87654321"),
         QStringLiteral("Гімназія"), QStringLiteral("a@osvita.ua,b@osvita.ua"), {}, nullptr, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh data for each case: an Id left from an accepted row would turn the next one into
        // the editing of an existing record. The inserted rows do stay in the transaction, so
        // accepted cases need codes of their own.
        TAccountableOrgData data;
        categories(data, c.own, c.state);
        const TOutcome outcome =
            run(data, [&](TAccountableOrgEditorForm* e) { type(e, c.code, c.orgName, c.email); }, c.button);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
        if (c.result == 1) {
            // An ASSERT, because the query below needs the key.
            ASSERT_TRUE(data.HasId());
            // Looks for key and code together, so the key handed back must belong to the row that
            // was just typed. The code is trimmed as the editor stores it.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTABLE_ORGANIZATIONS_VIEW WHERE ID = :P1 "
                                           "AND CODE = :P2"),
                            {data.Id.ToInt(), c.code.trimmed()}),
                      1);
        } else {
            // After a refusal the data must not carry a key, or the caller would take the
            // organisation for a stored one.
            EXPECT_FALSE(data.HasId());
        }
    }
}

TEST_F(AccountableOrgEditor, NewOrganisationIsInsertedOnceWithItsValuesAndNotAfterCancel)
{
    // Both halves type the same code, so this one count shows first that cancelling left nothing
    // behind and then that OK added exactly one row.
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM ACCOUNTABLE_ORGANIZATIONS_VIEW WHERE CODE = '44444444'");
    TAccountableOrgData cancelled;
    categories(cancelled);
    run(cancelled, [&](TAccountableOrgEditorForm* e) { type(e, QStringLiteral("44444444"), QStringLiteral("Садок")); },
        QStringLiteral("ОК"), false);
    EXPECT_EQ(count(rows), 0);

    TAccountableOrgData data;
    categories(data);
    const TOutcome outcome = run(data, [&](TAccountableOrgEditorForm* e) {
        // The blanks around the values are deliberate: the row read back below must hold them
        // trimmed, for example « Садок » as «Садок».
        type(e, QStringLiteral("44444444"), QStringLiteral(" Садок "), QStringLiteral(" sadok@osvita.ua "));
        e->LastnameEdit->setText(QStringLiteral(" Коваль "));
        e->DescriptionMemo->setPlainText(QStringLiteral("  примітка "));
        e->DontUseBox->setChecked(true);
        // Refused once (a wrong e-mail), then accepted: one row all the same.
        e->EMailEdit->setText(QStringLiteral("sadok"));
        // The first attempt is made from inside the callback, with the bad address still in place.
        // The OK that run presses afterwards is the second one. An insert made before the checks
        // had passed would show up as a second row.
        e->acCommit->trigger();
        e->EMailEdit->setText(QStringLiteral(" sadok@osvita.ua "));
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.messages, QStringList{QStringLiteral("Невірна електронна адреса.")});
    EXPECT_EQ(count(rows), 1);
    ASSERT_TRUE(data.HasId());
    // The expected list follows the order of the columns in this query. ADDRESS was never typed
    // and is compared with an empty text, and DONT_USE is 1 from the ticked box.
    const QVariantList row = FirstRow(*tr_,
                                      QStringLiteral("SELECT NAME, EMAIL, OFFICIAL_LASTNAME, CONTENT_DESCRIPTION, "
                                                     "DONT_USE, ADDRESS FROM ACCOUNTABLE_ORGANIZATIONS WHERE "
                                                     "ACCOUNTABLE_ORGANIZATION_ID = :P1"),
                                      {data.Id.ToInt()});
    EXPECT_EQ(row, (QVariantList{QStringLiteral("Садок"), QStringLiteral("sadok@osvita.ua"), QStringLiteral("Коваль"),
                                 QStringLiteral("примітка"), 1, QVariant(QString())}));
}

TEST_F(AccountableOrgEditor, BatchAndReadOnlyModes)
{
    struct TCase {
        const char* name;
        bool state;
        QStringList messages;
        int result;
    } cases[] = {
        {"no state category", false, {QStringLiteral("Не визначено категорію за державним класифікатором.")}, 2},
        {"both categories", true, {}, 1},
    };
    // Taken before the loop and compared after it: OK in batch mode is accepted in the second
    // case, yet must not add an organisation.
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTABLE_ORGANIZATIONS"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAccountableOrgData data;
        // The batch opens on an existing organisation and the test types nothing. The only
        // complaint that may come up is the one about the state category.
        data.Id = Variant(school_);
        data.BatchEdit = 1;
        categories(data, true, c.state);
        // Starts with the opposite of the expected value, so the test fails if the callback is
        // never run.
        bool codeEnabled = true;
        const TOutcome outcome = run(data, [&](TAccountableOrgEditorForm* e) { codeEnabled = e->IdentCodeEdit->isEnabled(); });
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_FALSE(codeEnabled);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTABLE_ORGANIZATIONS")), before);

    TAccountableOrgData readOnly;
    readOnly.Id = Variant(school_);
    readOnly.ReadOnly = true;
    // Both flags start opposite to what is expected, for the same reason as in the batch cases.
    bool commit = true, hidden = false;
    // The run presses OK as usual. With the commit action disabled that has no effect, so the
    // result is 2 and no check gets to show a message.
    const TOutcome viewed = run(readOnly, [&](TAccountableOrgEditorForm* e) {
        commit = e->acCommit->isEnabled();
        // Asks for both, since a disabled action cannot be triggered by other means once its
        // button is out of sight.
        hidden = !e->PersonificationButton->isVisible() && !e->acPersonification->isEnabled();
    });
    EXPECT_EQ(viewed.result, 2);
    EXPECT_TRUE(viewed.messages.isEmpty());
    EXPECT_FALSE(commit);
    EXPECT_TRUE(hidden);
}

TEST_F(AccountableOrgEditor, KeysOfTheCodeAndTheComment)
{
    TAccountableOrgData data;
    QString code, focused;
    const TOutcome outcome = run(data, [&](TAccountableOrgEditorForm* e) {
        e->IdentCodeEdit->setFocus();
        for (const QString& typed : {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("я"),
                                     QStringLiteral("-"), QStringLiteral("3")}) {
            // The key code is 0 and only the text is given, so the filter has to judge the
            // character itself. Of 1, a, 2, я, - and 3 only the digits stay, which gives 123.
            // sendEvent delivers at once, so the text can be read right after the loop.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
            QApplication::sendEvent(e->IdentCodeEdit, &press);
        }
        code = e->IdentCodeEdit->text();
        e->DescriptionMemo->setFocus();
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. From the comment it has to
        // lead back to the OK button.
        QKeyEvent backTab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::sendEvent(e->DescriptionMemo, &backTab);
        // Asks the form and not the application, because a form remembers its focus widget even
        // while its window is not the active one.
        if (QWidget* w = e->focusWidget())
            focused = w->objectName();
        // Comes last because Escape in the comment closes the editor. OK is not pressed in this
        // run, so the missing categories raise no message.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(e->DescriptionMemo, &escape);
    }, QStringLiteral("ОК"), false);
    EXPECT_EQ(code, QStringLiteral("123"));
    EXPECT_EQ(focused, QStringLiteral("OkButton"));
    EXPECT_EQ(outcome.result, 2);
    EXPECT_TRUE(outcome.messages.isEmpty());
}

// The state category is required and its handbook may still be empty in a new database: the
// edit's handbook button opens the categories of organisations on the category shown.
TEST_F(AccountableOrgEditor, TheStateCategorysButtonOpensItsHandbook)
{
    QList<int> opened;
    // Takes the place of the real handbook: it notes the key it was asked to open on, or -1 if
    // there were no parameters, and returns no window.
    RegisterWindow(wcDepartmentCategories, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        opened << (a.OpenParams ? int(a.OpenParams->Key.ToInt64()) : -1);
        return nullptr;
    });
    TAccountableOrgData data;
    categories(data);
    run(data,
        [](TAccountableOrgEditorForm* e) {
            // Calling an empty handler would throw. Inside a lambda a failed ASSERT leaves only
            // the lambda, so the registration below is still undone and the list stays empty.
            ASSERT_TRUE(e->StateCategoryEdit->OnLookUpDirectory);
            e->StateCategoryEdit->OnLookUpDirectory(e->StateCategoryEdit->Data());
        },
        QStringLiteral("ОК"), false);
    // The registered function refers to the local list, so it must be replaced before the test
    // returns.
    RegisterWindow(wcDepartmentCategories, {});
    // Comparing the whole list checks the key and also that the handbook was opened only once.
    EXPECT_EQ(opened, QList<int>{stateCategory_});
}

TEST(EnglishEntry, TheUSLayoutIsFoundByItsLanguage)
{
    using rz::forms::USEnglishLayoutOf;
    EXPECT_EQ(USEnglishLayoutOf({0x00000422, 0x00010409, 0x00020409}), 0x00010409u);
    EXPECT_EQ(USEnglishLayoutOf({0x00000422, 0x00010419}), 0u);
    EXPECT_EQ(USEnglishLayoutOf({}), 0u);
}

} // namespace
