// The list windows of the lookups: their captions, state box, columns and column order for
// the shown value; a run over an empty handbook tells the user only when a value is required.
// With RZ_SCREENSHOT_DIR set, three list windows, the officials' window with its category tree
// and a category tree lookup are saved as pictures.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/CategoryLookUpForm.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/TreeStructure.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/DBTreeCommands.h"
#include "framework/pickers/TreeLookUpForm.h"
#include "lookups/CategoriesLookUp.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "LookUpRows.h"
#include "platform/IBQuery.h"
#include "shell/Mainimages.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Lists the grid's field names in column order and marks a hidden column, so one comparison covers
// order and visibility together: a hidden DEP_FULL_NAME comes out as "DEP_FULL_NAME(hidden)". It
// is a template because the list windows and the category windows are different classes that both
// have a DirectoryGrid.
template <class Window> QStringList Fields(Window* window)
{
    QStringList fields;
    TDBExtGridColumns& columns = window->DirectoryGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        fields << columns[i]->FieldName + (columns[i]->Visible() ? QString() : QStringLiteral("(hidden)"));
    return fields;
}

// Hidden columns are listed here too, without a mark, so the result lines up index by index with
// that of Fields. The executives' window, for instance, gives four captions although its fourth
// column is hidden.
template <class Window> QStringList Captions(Window* window)
{
    QStringList captions;
    TDBExtGridColumns& columns = window->DirectoryGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        captions << columns[i]->Title.Caption;
    return captions;
}

class LookUpWindowsTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the rows are in the shared database before
    // a fixture of this class connects to it.
    static void SetUpTestSuite() { lookuptest::EnsureRows(); }
    // Objects given to deleteLater normally wait for an event loop. They are destroyed here
    // instead, while the fixture's connection and edit still exist, since TearDown runs before the
    // members are destructed.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The lookup's window as its run builds it, not shown.
    template <class T> std::unique_ptr<TListLookUpForm> window(T& lookUp)
    {
        // The window is created with a pointer to the lookup, and InitForm then fills in its
        // captions and columns. The tests therefore reset the window before they replace the
        // lookup it was built over.
        std::unique_ptr<TListLookUpForm> w(CreateDBExtForm<TListLookUpForm>(&lookUp));
        lookUp.InitForm(w.get());
        return w;
    }
    // The category lookup's window as its run builds it, not shown.
    std::unique_ptr<TCategoryLookUpForm> categoryWindow(TCustomCategoryListLookUp& lookUp)
    {
        // Same two steps as for the list window, but with the window class that also has the
        // category tree.
        std::unique_ptr<TCategoryLookUpForm> w(CreateDBExtForm<TCategoryLookUpForm>(&lookUp));
        lookUp.InitForm(w.get());
        return w;
    }
    // Builds a lookup from the edit's present state. The text is set while index 0 is selected and
    // the index under test goes in last, so it may lie outside the lookup's range: 5 and -3 are
    // used to check the clamping. The edit's data must be set before the call, because the number
    // of its values influences the column order.
    template <class T, class... Args> std::unique_ptr<T> make(std::int32_t textIndex, Args&&... args)
    {
        edit->SetTextIndex(0);
        edit->setText(QStringLiteral("%"));
        edit->SetTextIndex(textIndex);
        return NewDirectoryLookUp<T>(nullptr, db.get(), edit, std::forward<Args>(args)...);
    }

    // Declared first, so it is in place before the connection and the edit are built and is
    // destroyed after them.
    testsupport::TempRegistry hives;
    std::unique_ptr<TIBDatabase> db = dbtest::Connect(dbtest::SharedSchemaDatabase());
    QWidget form;
    // Owned by the form through Qt's parent and child relation, which is why it is a raw pointer
    // that nothing here deletes.
    TLookUpEdit* edit = new TLookUpEdit(&form);
    // The two data differ in how many values they hold, and the column order depends on that. At
    // index 0 the obtaining types put the name first over this one and the code first over the
    // next.
    TVariantLookUpData one{1};
    TVariantLookUpData two{2};
};

// Builds four list windows in turn without showing them. The window pointer is emptied before the
// next lookup is made, so two windows never exist at once.
TEST_F(LookUpWindowsTest, TheWindowsShowTheirCaptionsColumnsAndTheShownValueFirst)
{
    edit->SetData(&one);
    auto categories = make<TDeclarantCategoriesLookUp>(5);
    auto w = window(*categories);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Категорії заявників"));
    EXPECT_EQ(w->ListBox->title(), QStringLiteral("Перелік категорій заявників"));
    // Asked with isHidden because the window itself is never shown: isVisible would be false for
    // every child, while isHidden tells whether this box was hidden explicitly.
    EXPECT_FALSE(w->FilterCheckBox->isHidden());
    EXPECT_EQ(w->FilterCheckBox->text(), QStringLiteral("Показувати дані, які не використовуються"));
    // Index 5 is clamped to 2, the short name, which stands right after the state column.
    EXPECT_EQ(categories->TextIndex, 2);
    EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "CATEGORY_SHORT_NAME", "CATEGORY_FULL_NAME",
                                            "DECLARANT_CATEGORY_CODE"}));
    EXPECT_EQ(Captions(w.get()), (QStringList{"С", "Скорочення", "Повна назва", "Код"}));
    // Column 0 holds the DONT_USE flag, and its stored 1 is displayed as a cross.
    EXPECT_EQ(w->DirectoryGrid->Columns()[0]->DisplayText(QStringLiteral("1")), QStringLiteral("×"));
    w.reset();

    auto journals = make<TRegJournalsLookUp>(1, QString());
    w = window(*journals);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Журнали реєстрації кореспонденції"));
    // The box's caption belongs to the lookup: the journals word it differently from the
    // categories above.
    EXPECT_EQ(w->FilterCheckBox->text(), QStringLiteral("Включаючи дані, які не використовуються"));
    // Built at index 1, the window has the code next to the state. The department's name is part
    // of the column list but is not displayed.
    EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "REG_JOURNAL_CODE", "REG_JOURNAL_NAME", "DEP_FULL_NAME(hidden)"}));
    w.reset();

    // Without a state filter the box is hidden; with one value the obtaining types keep the
    // name first, with two the code leads when the edit shows it.
    auto types = make<TObtainingTypesLookUp>(0);
    w = window(*types);
    EXPECT_TRUE(w->FilterCheckBox->isHidden());
    EXPECT_EQ(w->ListBox->title(), QStringLiteral("Перелік варіантів надходження"));
    EXPECT_EQ(Fields(w.get()), (QStringList{"OBTAIN_TYPE_NAME", "OBTAIN_TYPE_CODE"}));
    w.reset();
    // The data has to be exchanged before the next lookup is made, since that lookup is built from
    // the edit as it stands.
    edit->SetData(&two);
    // The right side is built before the assignment destroys the old lookup. The window over the
    // old one is already gone by then.
    types = make<TObtainingTypesLookUp>(0);
    w = window(*types);
    EXPECT_EQ(Fields(w.get()), (QStringList{"OBTAIN_TYPE_CODE", "OBTAIN_TYPE_NAME"}));
    w.reset();

    auto formats = make<TDocOriginalFormatsLookUp>(0);
    w = window(*formats);
    // The state column has another field name in this handbook, UNUSED_FORMAT, yet it still comes
    // first.
    EXPECT_EQ(Fields(w.get()), (QStringList{"UNUSED_FORMAT", "DOC_ORIGINAL_FORMAT_EXTENSION", "DOC_ORIGINAL_FORMAT_NAME",
                                            "DOC_ORIGINAL_FORMAT_TYPE"}));
    // Column 3 is the format's type, shown as a letter in place of the stored number: 0 becomes
    // "О".
    EXPECT_EQ(w->DirectoryGrid->Columns()[3]->DisplayText(QStringLiteral("0")), QStringLiteral("О"));
}

// One loop checks six handbooks from a table. Two of them have a coded first column, whose
// displayed text is checked in addition.
TEST_F(LookUpWindowsTest, TheSystemHandbooksShowTheirCaptionsStateBoxesAndColumns)
{
    struct Case {
        const char* name;
        // A function and not a finished lookup, because the table is filled before the edit gets
        // its data. The lookup is built inside the loop, when the edit is ready.
        std::function<std::unique_ptr<TCustomListLookUp>()> make;
        QString title, list, stateBox;  // an empty state box caption: no box
        QStringList fields, captions;
    };
    const std::vector<Case> cases = {
        {"users", [this] { return make<TSystemUsersLookUp>(0); }, "Користувачі системи", "Перелік користувачів",
         "Включаючи відключених", {"IS_ACTIVE", "COMPOSITE_NAME"}, {"С", "Користувач"}},
        {"user groups", [this] { return make<TSystemUserGroupsLookUp>(0); }, "Групи користувачів системи",
         "Перелік груп користувачів", "", {"SYS_USERS_GROUP_NAME"}, {"Група"}},
        {"system objects", [this] { return make<TSystemObjectsLookUp>(0); }, "Об’єкти системи",
         "Перелік об’єктів системи", "", {"PHIS_OBJECT_DESCRIPTION"}, {"Назва об’єкта"}},
        {"group packs", [this] { return make<TAnalysisGroupPacksLookUp>(0, QStringLiteral("1")); },
         "Пакети груп відбору", "Перелік пакетів груп відбору", "", {"GROUP_PACK_NAME"}, {"Назва"}},
        {"window templates", [this] { return make<TFormTemplatesLookUp>(0, QStringLiteral("W1")); }, "Шаблони",
         "Перелік шаблонів", "", {"TEMPLATE_TYPE", "FORM_TEMPLATE_NAME", "OWNER_NAME(hidden)"},
         {"Т", "Назва", "Власник"}},
        {"transferred data types", [this] { return make<TTransferredDataTypesLookUp>(0, QString()); },
         "Типи переданих та прийнятих даних", "Перелік типів даних", "", {"TRANSFERRED_DATA_TYPE_NAME"},
         {"Тип даних"}},
    };
    // Must come before the loop, where the factories read the edit.
    edit->SetData(&one);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TCustomListLookUp> lookUp = c.make();
        std::unique_ptr<TListLookUpForm> w = window(*lookUp);
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->ListBox->title(), c.list);
        // An empty caption in the table stands for a lookup without a state filter, so the box has
        // to be hidden exactly when the caption is empty.
        EXPECT_EQ(w->FilterCheckBox->isHidden(), c.stateBox.isEmpty());
        if (!c.stateBox.isEmpty()) {
            EXPECT_EQ(w->FilterCheckBox->text(), c.stateBox);
        }
        EXPECT_EQ(Fields(w.get()), c.fields);
        EXPECT_EQ(Captions(w.get()), c.captions);
        // The flag has the opposite sense to DONT_USE: here 0 is the state marked with a cross,
        // and 1 is shown as a blank.
        if (c.fields.first() == QStringLiteral("IS_ACTIVE")) {
            EXPECT_EQ(w->DirectoryGrid->Columns()[0]->DisplayText(QStringLiteral("0")), QStringLiteral("×"));
            EXPECT_EQ(w->DirectoryGrid->Columns()[0]->DisplayText(QStringLiteral("1")), QStringLiteral(" "));
        }
        // The window templates show their type as a letter, and the three codes 0, 1 and 2 must
        // come out as three different letters.
        if (c.fields.first() == QStringLiteral("TEMPLATE_TYPE")) {
            TDBExtGridColumn* type = w->DirectoryGrid->Columns()[0];
            EXPECT_EQ((QStringList{type->DisplayText(QStringLiteral("0")), type->DisplayText(QStringLiteral("1")),
                                   type->DisplayText(QStringLiteral("2"))}),
                      (QStringList{"З", "О", "Т"}));
        }
    }
    edit->SetData(nullptr);
}

// Runs the same lookup twice over a handbook without records: once where the edit may stay empty
// and once where it needs a value.
TEST_F(LookUpWindowsTest, AnEmptyHandbookTellsTheUserOnlyWhenAValueIsRequired)
{
    // No incoming-document classification exists yet.
    ModalAnswerer answerer;
    edit->SetData(&one);
    edit->setText(QStringLiteral("Зем"));
    edit->SetDataNeeded(false);
    auto optional = NewDirectoryLookUp<TAddIncomingDocClassifyLookUp>(nullptr, db.get(), edit);
    // Finding nothing counts as success here, since the edit may be left without a value.
    EXPECT_TRUE(optional->Execute(false));
    // Gives a message that is opened with a delay the time to appear, so that the empty list below
    // means none was shown.
    QTest::qWait(20);
    EXPECT_EQ(answerer.Texts(), QStringList());

    // Set before the second lookup is made, because the lookup is built from the edit.
    edit->SetDataNeeded(true);
    // Typed again so that the message quotes a known text, whatever the first run left in the
    // edit.
    edit->setText(QStringLiteral("Зем"));
    auto required = NewDirectoryLookUp<TAddIncomingDocClassifyLookUp>(nullptr, db.get(), edit);
    EXPECT_FALSE(required->Execute(false));
    EXPECT_FALSE(one.HasValue());
    // Comparing the whole list also checks the number of messages: the optional run added none and
    // the required run exactly one. The text quotes what was typed and names the handbook.
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Категорію класифікації «Зем» не знайдено у довіднику. У довіднику "
                                                           "«Додатковий класифікатор вхідних документів» немає жодного "
                                                           "запису, який можна тут обрати: спершу додайте запис до довідника.")});
}

// Writes five pictures: three list windows that the test shows itself, then two windows with a
// tree that open during a real run. The latter need categories of their own, which are committed
// to the shared database and taken out at the end.
TEST_F(LookUpWindowsTest, Screenshots)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    // GTEST_SKIP returns from the test body, so below this point the folder is not null.
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    // Shows the window, fills it and saves its picture. The records are read after the window is
    // exposed, and the short wait lets it repaint before the grab. A failed ASSERT in here leaves
    // the lambda but not the test, so the remaining pictures are still attempted.
    const auto shoot = [&](TDirectoryLookUp& lookUp, TListLookUpForm* w, const char* file) {
        lookUp.SearchText = QStringLiteral("%");
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->RefreshRecords(Variant(), nullptr, true);
        QTest::qWait(50);
        // The format follows from the file's suffix. The save returns false if the folder does not
        // exist, which fails the expectation.
        EXPECT_TRUE(w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(file))));
    };
    edit->SetData(&one);
    auto categories = make<TDeclarantCategoriesLookUp>(1);
    // The flag is set before the window is built and the box is ticked after it, so the records
    // and the box agree in the picture.
    categories->IncludeInactive = true;
    auto w = window(*categories);
    w->FilterCheckBox->setChecked(true);
    shoot(*categories, w.get(), "DeclarantCategoriesLookUp.png");
    w.reset();

    edit->SetData(&two);
    auto formats = make<TDocOriginalFormatsLookUp>(0);
    w = window(*formats);
    shoot(*formats, w.get(), "DocOriginalFormatsLookUp.png");
    w.reset();

    auto journals = make<TRegJournalsLookUp>(0, QString());
    journals->IncludeInactive = true;
    w = window(*journals);
    w->FilterCheckBox->setChecked(true);
    shoot(*journals, w.get(), "RegJournalsLookUp.png");
    w.reset();

    // The officials with their category tree, and the tree of the document types' categories,
    // as their runs show them, over a few categories of the picture's own, removed afterwards.
    const QDir dir(QString::fromLocal8Bit(folder));
    // The values follow the column list of the INSERT below: id, name, parent, the not-in-use flag
    // and the sort order. A parent stands before its children, for example 901 before 902, so it
    // exists when they refer to it. Category 915 is the one no longer in use.
    const QStringList rows = {
        "(901, 'Керівництво', 1, 0, 1)", "(902, 'Заступники голови', 901, 0, 1)", "(903, 'Відділи', 1, 0, 2)",
        "(911, 'Вхідні', 7, 0, 1)", "(912, 'Звернення громадян', 911, 0, 1)", "(913, 'Запити на інформацію', 911, 0, 2)",
        "(914, 'Вихідні', 7, 0, 2)", "(915, 'Архівні', 7, 1, 3)"};
    // Runs a list of statements in one transaction on a connection of its own and commits it, so
    // that the fixture's connection can see the rows. A list either takes effect as a whole or not
    // at all.
    const auto write = [](const QStringList& statements) {
        auto writer = dbtest::Connect(dbtest::SharedSchemaDatabase());
        auto tr = dbtest::StartTransaction(*writer);
        for (const QString& sql : statements)
            dbtest::Scalar(*tr, sql);
        tr->Commit();
    };
    QStringList inserts;
    for (const QString& row : rows)
        inserts << QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, DONT_USE, "
                                  "SORT_ORDER) VALUES ") + row;
    write(inserts);
    // Puts a person into one of the new nested categories. The clean-up has to undo this before it
    // deletes category 902.
    write({QStringLiteral("UPDATE CITIZEN_PICKUPS SET CATEGORY_ID=902 WHERE ID=20")});
    // The node pictures of the running client.
    const rz::forms::TImageList images = MainWindowImages();
    // A global setting that points at the local list, so it is cleared again before this test
    // ends.
    DefaultFormSettings.ImageList = &images;
    bool saved = false;
    {
        // The script has to exist before Execute, which does not return while its window is open.
        // It acts on the window from inside that call and closes it through the cancel action;
        // without that the run would not end.
        DialogScript<TCategoryLookUpForm> windows([&](TCategoryLookUpForm* c) {
            QTest::qWait(200);
            c->TreeCommands->acExpandAll->trigger();
            QTest::qWait(200);
            c->activateWindow();
            // Checked after the run, the flag tells two things at once: the script did meet its
            // window, and the file was written.
            saved = c->grab().save(dir.filePath(QStringLiteral("OfficialsLookUp.png")));
            c->acCancel->trigger();
        });
        auto officials = make<TOfficialsLookUp>(0);
        officials->IncludeInactive = true;
        officials->WhatConsider = 0;
        // Makes the run open its window even where it could settle on a record without one. The
        // script depends on the window.
        officials->AlwaysShowForm = true;
        officials->ShowCategoriesTree = true;
        officials->Execute(false);
        EXPECT_TRUE(saved);
    }
    // Cleared so that the first picture's success cannot stand in for the second's.
    saved = false;
    {
        DialogScript<TTreeLookUpForm> windows([&](TTreeLookUpForm* t) {
            t->TreeCommands->acExpandAll->trigger();
            QTest::qWait(100);
            t->activateWindow();
            saved = t->grab().save(dir.filePath(QStringLiteral("DocTypeCategoriesLookUp.png")));
            t->acCancel->trigger();
        });
        edit->setText(QStringLiteral("%"));
        auto types = NewDirectoryLookUp<TCategoriesLookUp>(0xF01D, nullptr, db.get(), edit);
        types->AlwaysShowForm = true;
        types->Execute(false);
        EXPECT_TRUE(saved);
    }
    DefaultFormSettings.ImageList = nullptr;
    // The order matters. The person goes back to category 1 first, then the children 902, 912 and
    // 913 are deleted, and the range takes what is left of 901 to 915, so no child outlasts its
    // parent.
    write({QStringLiteral("UPDATE CITIZEN_PICKUPS SET CATEGORY_ID=1 WHERE ID=20"),
           QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID IN (902, 912, 913)"),
           QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID BETWEEN 901 AND 915")});
}


// Checks five category windows without running them. The index put into the edit is corrected by
// the lookup, and the corrected index decides which column stands next to the state.
TEST_F(LookUpWindowsTest, CategoryWindowsShowTheirCaptionsTreeAndTheShownValueNextToTheState)
{
    edit->SetData(&one);
    {
        auto officials = make<TOfficialsLookUp>(5);
        auto w = categoryWindow(*officials);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Посадові особи"));
        EXPECT_EQ(w->ListBox->title(), QStringLiteral("Перелік посадових осіб"));
        EXPECT_EQ(officials->TextIndex, 1) << "clamped";
        EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "CODE", "SHORTNAME"}));
        EXPECT_EQ(Captions(w.get()), (QStringList{"С", "Код", "ПІБ"}));
        TDBExtGridColumn* state = w->DirectoryGrid->Columns()[0];
        // Equal minimum, maximum and current widths leave no room for resizing.
        EXPECT_EQ(state->MinWidth, state->Width());
        EXPECT_EQ(state->MaxWidth, state->Width()) << "the state column keeps its width";
        EXPECT_FALSE(state->AutoFitColWidth) << "nor does the fitting change it";
        // The positions in the list match the stored flag: 0 is a blank and 1 is a cross.
        EXPECT_EQ(state->PickList, (QStringList{" ", "×"}));
        EXPECT_EQ(w->CategoriesTree->TreeStructure()->Table(), QStringLiteral("CITIZEN_PICKUP_CATEGORIES_VIEW"));
        // The tree starts at this category and not at a record without a parent. The pictures' top
        // categories 901 and 903 hang under the same id.
        EXPECT_EQ(w->CategoriesTree->TreeStructure()->RootId(), Variant(1));
        // The window is never shown, so the tree is filled explicitly before its first node is
        // asked for.
        w->CategoriesTree->RefreshTree();
        // An ASSERT, because the lines below dereference the node.
        ASSERT_NE(w->CategoriesTree->GetFirstNode(), nullptr);
        EXPECT_EQ(w->CategoriesTree->GetFirstNode()->ImageIndex(), 24) << "the officials' image of a category in use";
        EXPECT_EQ(w->CategoriesTree->GetFirstNode()->SelectedIndex(), 24);
    }
    {
        auto executives = make<TExecutivesLookUp>(1);
        auto w = categoryWindow(*executives);
        EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "CODE", "NAME", "OFFICIAL(hidden)"}));
        EXPECT_EQ(Captions(w.get()), (QStringList{"С", "Код", "Назва", "Керівник"}));
    }
    {
        // The other end of the clamping: a negative index becomes 0, so the code stays next to the
        // state.
        auto questions = make<TQuestionsLookUp>(-3);
        auto w = categoryWindow(*questions);
        EXPECT_EQ(questions->TextIndex, 0);
        EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "CODE", "NAME"}));
        EXPECT_EQ(Captions(w.get()), (QStringList{"С", "Код", "Зміст"}));
    }
    {
        // One value: the window searches the name, whatever the edit showed.
        auto types = make<TDocumentTypesLookUp>(0);
        // Index 0 was asked for, but the data has one value. The lookup moves to 1, and the name
        // takes the place beside the state.
        auto w = categoryWindow(*types);
        EXPECT_EQ(types->TextIndex, 1);
        EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "NAME", "CODE"}));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Типи документів"));
    }
    // With two values the requested index 0 is kept, as the nomenclature shows: the code leads and
    // the name follows.
    edit->SetData(&two);
    {
        auto affairs = make<TNomOfAffairssLookUp>(0);
        auto w = categoryWindow(*affairs);
        EXPECT_EQ(affairs->TextIndex, 0);
        EXPECT_EQ(Fields(w.get()), (QStringList{"DONT_USE", "CODE", "NAME"}));
    }
    edit->SetData(nullptr);
}

} // namespace

