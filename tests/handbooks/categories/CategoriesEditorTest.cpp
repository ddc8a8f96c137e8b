// The category editor over a database of its own made from the schema: the checks at OK in
// their order with their messages and the control they leave the focus on, a name unique in
// the whole tree whatever its case and outer blanks, the loop rule for a stored category only,
// the sort order, the total name, and the change question.
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/CategoriesEditorForm.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogScript.h"
#include "support/EditorRun.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "EditorsTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>

#include <functional>

using namespace dbtest;

namespace {

// Passed together with kTable at each opening, so all tests here run the editor for one tree, the
// one whose messages speak of categories of administrative units.
constexpr int kAdminUnitCategories = 0xF014;
const QString kTable = QStringLiteral("ADMIN_UNIT_CATEGORIES_VIEW");

// Each test fills a TCategoryData, opens the editor through accept(), which types, presses OK and
// returns the result, messages and focus, and then looks at the outcome or at the data. The seeded
// categories are in the transaction the editor works in, so its checks on names and loops see
// them.
class CategoryEditor : public EditorsTestDatabase {
protected:
    void SetUp() override
    {
        EditorsTestDatabase::SetUp();
        // Three levels under the tree of administrative units, and a category of another tree.
        districts_ = category(QStringLiteral("Райони"), 4);
        // Each level needs the key of the one above, so the order of these calls is fixed. Центр
        // ends up two levels below Райони, which lets the loop check be tried on a descendant that
        // is not a direct child.
        towns_ = category(QStringLiteral("Міські"), districts_);
        centre_ = category(QStringLiteral("Центр"), towns_);
        // A separate branch of the same tree, used as a parent that can cause no loop.
        villages_ = category(QStringLiteral("Села"), 4);
        // Its key is not needed: it is there only so that its name is taken in another tree.
        category(QStringLiteral("Сільські"), 1);
    }
    int category(const QString& name, int parent)
    {
        return Scalar(*tr_,
                      QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (:P1, :P2) "
                                     "RETURNING CATEGORY_ID"),
                      {name, parent})
            .toInt();
    }
    // A stored category as the tree window hands it over: loaded, then saved as the original.
    void stored(TCategoryData& data, int id, const QString& name, int parent, const QString& parentName)
    {
        data.Id = Variant(id);
        data.NAME = name;
        data.PARENT.Key = Variant(parent);
        data.PARENT.Text = parentName;
        data.SUMMARY_CATEGORY_NAME = QStringLiteral("Разом");
        // Comes last, so that the values above count as the original ones. The change question
        // depends on it: with the same name typed again there is nothing to ask about.
        data.SaveOriginal();
    }

    // Opens the editor, lets the test type, presses OK once and cancels when it stayed open.
    TEditorOutcome accept(TCategoryData& data, const std::function<void(TCategoriesEditorForm*)>& type,
                          const QString& button = QStringLiteral("ОК"))
    {
        // RunEditor calls a launcher with four arguments, so this one adds the two that stay the
        // same for all tests here.
        auto launcher = [](TCategoryData& d, QWidget* owner, TIBDatabase* database, TIBTransaction* tr) {
            return ShowCategoryEditor(kAdminUnitCategories, kTable, d, owner, database, tr);
        };
        return RunEditor<TCategoriesEditorForm>(launcher, data, database_.get(), tr_.get(), type, button);
    }

    int districts_ = 0, towns_ = 0, centre_ = 0, villages_ = 0;
};

// Each case breaks one rule and keeps those checked before it, so the message and the focus show
// which check stopped OK. The first case breaks two, no parent and no name, and must report the
// parent only.
TEST_F(CategoryEditor, ChecksAtOkInTheirOrder)
{
    const auto name = [](const QString& text) {
        // The text is captured by value because the returned function runs long after the argument
        // is gone. newUnder() does the same with its key.
        return [text](TCategoriesEditorForm* e) { e->GroupNameEdit->setText(text); };
    };
    struct TCase {
        const char* name;
        std::function<void(TCategoryData&)> prepare;
        // May be empty, for cases where the data is wrong or right as loaded and nothing is typed.
        std::function<void(TCategoriesEditorForm*)> type;
        QStringList messages;
        const char* focus;
        int result;
    };
    const auto newUnder = [](int parent) {
        return [parent](TCategoryData& d) {
            d.PARENT.Key = Variant(parent);
            d.PARENT.Text = QStringLiteral("батьківська");
        };
    };
    // " міські " is taken because it equals «Міські» without case and outer blanks, though that
    // one lies under another parent; the message quotes it as typed. For the loop, the tree runs
    // Райони, Міські, Центр, so putting Райони under Центр would close a circle. A stored category
    // must not collide with its own name.
    const TCase cases[] = {
        {"no parent is refused before the name is looked at", [](TCategoryData&) {}, name(QString()),
         {QStringLiteral("Не визначено батьківську категорію адміністративних одиниць.")}, "ParentGroupEdit", 2},
        {"a name of blanks", newUnder(villages_), name(QStringLiteral("   ")),
         {QStringLiteral("Не визначена назва категорії адміністративних одиниць.")}, "GroupNameEdit", 2},
        {"a name of the tree in another case and with blanks, under another parent", newUnder(villages_),
         name(QStringLiteral(" міські ")), {QStringLiteral("Категорія адміністративних одиниць « міські » вже існує.")},
         "GroupNameEdit", 2},
        {"a name of another tree is free", newUnder(villages_), name(QStringLiteral("Сільські")), {}, nullptr, 1},
        {"a cleared total name", newUnder(villages_),
         [](TCategoriesEditorForm* e) {
             // A free, valid name, so that OK gets past the name check to the field under test.
             // The sort order cases do the same.
             e->GroupNameEdit->setText(QStringLiteral("Нова"));
             e->SummaryNameEdit->setText(QStringLiteral(" "));
         },
         {QStringLiteral("Не визначено назву категорії для підсумку.")}, "SummaryNameEdit", 2},
        {"a sort order with a letter", newUnder(villages_),
         [](TCategoriesEditorForm* e) {
             e->GroupNameEdit->setText(QStringLiteral("Нова"));
             e->SortOrderEdit->setText(QStringLiteral("5a"));
         },
         {QStringLiteral("Невірний формат числа")}, "SortOrderEdit", 2},
        {"a minus sign not in the first place", newUnder(villages_),
         [](TCategoriesEditorForm* e) {
             // Digits and a minus are all allowed characters, so only a check of the sign's place
             // can refuse this.
             e->GroupNameEdit->setText(QStringLiteral("Нова"));
             e->SortOrderEdit->setText(QStringLiteral("5-"));
         },
         {QStringLiteral("Невірний формат числа")}, "SortOrderEdit", 2},
        {"a stored category moved under its own descendant",
         [&](TCategoryData& d) { stored(d, districts_, QStringLiteral("Райони"), 4, QStringLiteral("Адміністративні одиниці")); },
         [&](TCategoriesEditorForm* e) {
             // Puts the new parent straight into the picker's data, as if chosen there;
             // UpdateText() then makes the shown text follow the key.
             e->ParentGroupEdit->Data()->Key = Variant(centre_);
             e->ParentGroupEdit->UpdateText();
         },
         {QStringLiteral("Зазначена батьківська категорія створює розрив зв’язку між категоріями.")}, "ParentGroupEdit", 2},
        {"a stored category as its own parent",
         [&](TCategoryData& d) { stored(d, towns_, QStringLiteral("Міські"), towns_, QStringLiteral("Міські")); }, {},
         {QStringLiteral("Категорія «Міські» посилається сама на себе.")}, "ParentGroupEdit", 2},
        {"a stored category keeping its own name",
         [&](TCategoryData& d) { stored(d, towns_, QStringLiteral("Міські"), districts_, QStringLiteral("Райони")); }, {},
         {}, nullptr, 1},
        {"a stored category moved under another branch",
         [&](TCategoryData& d) { stored(d, towns_, QStringLiteral("Міські"), villages_, QStringLiteral("Села")); }, {},
         {}, nullptr, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCategoryData data;
        c.prepare(data);
        const TEditorOutcome outcome = accept(data, c.type);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
        // Null for accepted cases, where the editor has closed.
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
    }
}

TEST_F(CategoryEditor, NewCategoryTakesTrimmedValuesAndItsSortOrder)
{
    // An empty sort order counts as 0, a leading minus is allowed, and outer blanks are ignored: "
    // 12 " gives 12.
    struct TCase {
        QString sortOrder;
        int expected;
    } cases[] = {{QString(), 0}, {QStringLiteral("-5"), -5}, {QStringLiteral(" 12 "), 12}};
    // All three passes use the name «Хутори» and must be accepted. That works because the editor
    // only hands the values back in data; a stored row would make the second pass fail as a
    // duplicate.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.sortOrder.toStdString());
        TCategoryData data;
        data.PARENT.Key = Variant(villages_);
        QString summary;
        const TEditorOutcome outcome = accept(data, [&](TCategoriesEditorForm* e) {
            // Read before anything is typed: this is the total name the editor offers for a new
            // category, and it must come back unchanged in data.
            summary = e->SummaryNameEdit->text();
            e->GroupNameEdit->setText(QStringLiteral("  Хутори "));
            e->SortOrderEdit->setText(c.sortOrder);
            e->StateCheckBox->setChecked(true);
        });
        EXPECT_EQ(summary, QStringLiteral("Разом по категорії"));
        EXPECT_EQ(outcome.result, 1);
        EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'|').toStdString();
        EXPECT_EQ(data.NAME, QStringLiteral("Хутори"));
        EXPECT_EQ(data.SUMMARY_CATEGORY_NAME, QStringLiteral("Разом по категорії"));
        EXPECT_EQ(data.SORT_ORDER, c.expected);
        EXPECT_EQ(data.STATE, 1);
    }
}

TEST_F(CategoryEditor, CancelRunsNoCheckAndAChangeIsKeptOnlyWhenConfirmed)
{
    {
        // Without a parent or a name this data would be refused at OK, so an empty list of
        // messages proves that Cancel skips the checks.
        TCategoryData empty;
        ModalAnswerer none;
        DialogScript<TCategoriesEditorForm> cancel([](TCategoriesEditorForm* e) { e->acCancel->trigger(); });
        EXPECT_EQ(ShowCategoryEditor(kAdminUnitCategories, kTable, empty, nullptr, database_.get(), tr_.get()), 2);
        EXPECT_TRUE(none.Texts().isEmpty());
        formtest::ProcessReleases();
    }

    // Has to be on before the editor opens for the question below to be asked.
    GetApplicationSettings().Confirmations.DataChanging = true;
    const QString question = QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?");
    // The first case types the name the category already has, and that is no change. Answering
    // «Ні» keeps the editor open, so accept() cancels it and the result is 2.
    struct TCase {
        const char* name;
        QString newName, button;
        QStringList messages;
        int result;
    } cases[] = {
        {"unchanged: no question", QStringLiteral("Міські"), QStringLiteral("Так"), {}, 1},
        {"renamed, yes", QStringLiteral("Міські громади"), QStringLiteral("Так"), {question}, 1},
        {"renamed, no", QStringLiteral("Міські громади"), QStringLiteral("Ні"), {question}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCategoryData data;
        stored(data, towns_, QStringLiteral("Міські"), districts_, QStringLiteral("Райони"));
        const TEditorOutcome outcome =
            accept(data, [&](TCategoriesEditorForm* e) { e->GroupNameEdit->setText(c.newName); }, c.button);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
    }
}

} // namespace
