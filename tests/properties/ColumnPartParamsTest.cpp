// The parts of date columns (each expression as the database computes it, the dialog's lists,
// the applied column and its kept value) and the level of category columns (the dialog and the
// kept value).
#include "properties/ColumnPartParams.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The values go under this key while a TempRegistry lives in the fixture.
const QString kKey = QStringLiteral("\\Software\\Test\\AddParams");

// A Sunday, 15 March 2026 at 10:20:30, and the Monday after it.
const QString kSunday = QStringLiteral("CAST('2026-03-15 10:20:30' AS TIMESTAMP)");
// With the Sunday it fixes both ends of the week: Monday must be 1 and Sunday 7.
const QString kMonday = QStringLiteral("CAST('2026-03-16 00:00:00' AS TIMESTAMP)");

TEST(TimeStampPart, EveryPartIsComputedByTheDatabase)
{
    struct TCase {
        // Two numbers in one: the low two bits are the kind of the column (1 a date, 2 a time, 3
        // both) and the rest is the part's place in that kind's list. 3 | 6 << 2 is 27: both, part
        // 6, the day of the week.
        std::int32_t parts;
        const char* value;
        const char* name;
    };
    // The places are counted anew for each kind: the year is 2 for a date with time and 1 for a
    // date, the hours are 9, or 1 for a time. Kind 0 is read as a time. The day of the year starts
    // from 0, so 15 March is 31 + 28 + 14 = 73.
    const QList<TCase> cases = {
        {3 | 1 << 2, "2026-03-15", "дата"},        {3 | 2 << 2, "2026", "рік"},
        {3 | 3 << 2, "1", "квартал"},              {3 | 4 << 2, "3", "місяць"},
        {3 | 5 << 2, "15", "день місяця"},         {3 | 6 << 2, "7", "день тижня"},
        {3 | 7 << 2, "73", "день року"},           {3 | 8 << 2, "10:20:30", "час"},
        {3 | 9 << 2, "10", "години"},              {3 | 10 << 2, "20", "хвилини"},
        {3 | 11 << 2, "30", "секунди"},            {1 | 1 << 2, "2026", "рік"},
        {1 | 6 << 2, "73", "день року"},           {2 | 3 << 2, "30", "секунди"},
        {0 | 1 << 2, "10", "години"},
    };
    auto database = Connect(SharedSchemaDatabase());
    auto tr = StartTransaction(*database);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.parts);
        // Filled beforehand to prove that the function replaces the name and does not add to it or
        // leave it.
        QString name = QStringLiteral("stale");
        const QString expression = BuildTimeStampPartExpression(kSunday, c.parts, &name);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        // Cast to text, so that dates, times and numbers can be compared in one way.
        const QString value = Scalar(*tr, QStringLiteral("SELECT CAST(") + expression +
                                              QStringLiteral(" AS VARCHAR(30)) FROM RDB$DATABASE"))
                                  .toString();
        // Only the beginning is compared, since the database may write fractions of a second after
        // 10:20:30.
        EXPECT_TRUE(value.startsWith(QString::fromLatin1(c.value))) << value.toStdString();
    }
    // The name is left out here: the pointer is optional.
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT ") + BuildTimeStampPartExpression(kMonday, 3 | 6 << 2) +
                              QStringLiteral(" FROM RDB$DATABASE"))
                  .toInt(),
              1);
    tr->Rollback();

    QString name = QStringLiteral("stale");
    // Part 0 is the whole value: the expression comes back as given, with an empty name.
    EXPECT_EQ(BuildTimeStampPartExpression(kSunday, 3, &name), kSunday);
    EXPECT_TRUE(name.isEmpty());
    // A date with time has the parts 0 to 11, so 12 gives an empty expression, which a caller must
    // not put into a query.
    EXPECT_EQ(BuildTimeStampPartExpression(kSunday, 3 | 12 << 2, &name), QString());
    EXPECT_TRUE(name.isEmpty());
    // The date's list is the longer one shifted by one, so its part 8 is part 9 there, the hours.
    EXPECT_EQ(BuildTimeStampPartExpression(kSunday, 1 | 8 << 2), QStringLiteral("EXTRACT(HOUR FROM ") + kSunday + u')')
        << "past the date list a date column reaches the time parts";
}

class ColumnParams : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument is the expression the column is queried by; a chosen part is wrapped
        // around it, and the hint set below gets the part's name in brackets.
        column_ = grid_.AddColumn(QStringLiteral("TASK_DATE"), QStringLiteral("Дата"), QStringLiteral("P.TASK_DATE"));
        column_->Title.Hint = QStringLiteral("Дата формування");
    }
    std::unique_ptr<TBaseRegistryController> store(bool create = true)
    {
        // A new controller for each use, so a value read back comes from the registry and not from
        // an object that remembers it. The owner closes it at the end of the statement.
        auto s = std::make_unique<TWinRegistryController>();
        s->OpenKey(kKey, create);
        return s;
    }

    // Declared first, so it is destroyed last and the grid never outlives the registry.
    testsupport::TempRegistry registry_;
    TDBExtGrid grid_;
    TDBExtGridColumn* column_ = nullptr;
};

TEST_F(ColumnParams, ChosenPartIsQueriedHintedAndKept)
{
    BindTimeStampColumn(column_);
    // A reference to the column's own values, so what the dialog or a read changes is seen here at
    // once.
    TDynVarsEh& props = column_->DynProps;
    EXPECT_EQ(props.value(QStringLiteral("Parts")).toInt(), 3);
    // With the whole value chosen, applying must leave the expression and the hint as they were.
    ApplyTimeStampColumnParams(column_, props);
    EXPECT_EQ(column_->QueryFieldName, QStringLiteral("P.TASK_DATE"));
    EXPECT_EQ(column_->Title.Hint, QStringLiteral("Дата формування"));

    // The dialog offers the parts of the column's kind and stores the one chosen.
    {
        DialogScript<TTimeStampColParamsEditForm> script([](TTimeStampColParamsEditForm* form) {
            EXPECT_EQ(form->PartBox->count(), 12);
            EXPECT_EQ(form->PartBox->currentIndex(), 0);
            // Item 2 is the year, so the stored word becomes 3 | 2 << 2 = 11.
            form->PartBox->setCurrentIndex(2);
            form->acCommit->trigger();
        });
        column_->OnChangeDynProps(nullptr, column_, props);
        EXPECT_EQ(script.Count, 1);
        // Deletes the closed dialog now, so that the next script does not meet it.
        formtest::ProcessReleases();
    }
    EXPECT_EQ(props.value(QStringLiteral("Parts")).toInt(), 11);
    EXPECT_EQ(column_->QueryFieldName, QStringLiteral("EXTRACT(YEAR FROM P.TASK_DATE)"));
    EXPECT_EQ(column_->Title.Hint, QStringLiteral("Дата формування (рік)"));
    {
        DialogScript<TTimeStampColParamsEditForm> script([](TTimeStampColParamsEditForm* form) {
            // If the cancel were ignored, the word would become 3 | 5 << 2 = 23.
            form->PartBox->setCurrentIndex(5);
            form->acCancel->trigger();
        });
        column_->OnChangeDynProps(nullptr, column_, props);
        formtest::ProcessReleases();
    }
    EXPECT_EQ(props.value(QStringLiteral("Parts")).toInt(), 11) << "cancel keeps the part";

    column_->OnWriteDynProps(column_, props, store().get());
    EXPECT_EQ(store()->ReadInteger(QStringLiteral("TSPartTASK_DATE")), 11);
    // Resets the word in memory, so that the 11 checked through the column can come only from the
    // registry.
    props[QStringLiteral("Parts")] = 3;
    column_->OnReadDynProps(column_, props, store().get());
    EXPECT_EQ(column_->QueryFieldName, QStringLiteral("EXTRACT(YEAR FROM P.TASK_DATE)")) << "read applies";
    props[QStringLiteral("Parts")] = 3;
    // The 11 written before is still stored, so this write has to delete the value and not merely
    // skip it.
    column_->OnWriteDynProps(column_, props, store().get());
    EXPECT_FALSE(store()->ValueExists(QStringLiteral("TSPartTASK_DATE"))) << "the whole value is not kept";
    // Nothing is stored now, so the 3 stays and is applied. The expression is built from the
    // column's first one; building on the current one would leave EXTRACT inside.
    column_->OnReadDynProps(column_, props, store().get());
    EXPECT_EQ(column_->QueryFieldName, QStringLiteral("P.TASK_DATE")) << "switching back never nests";
    // Both callbacks must accept a null store.
    column_->OnReadDynProps(column_, props, nullptr);
    column_->OnWriteDynProps(column_, props, nullptr);
}

TEST_F(ColumnParams, DialogListsThePartsOfEachKind)
{
    struct TCase {
        std::int32_t parts;
        int count;
        int selected;
        const char* first;
    };
    // The count depends on the kind: 12 parts for both, 7 for a date, 4 for a time, and kind 0
    // gets the time's list. A date's places run from 0 to 6, so the stored 7 falls back to item 0
    // and is not left without a choice.
    for (const TCase& c : QList<TCase>{{3 | 11 << 2, 12, 11, "Дата та час"},
                                       {1 | 1 << 2, 7, 1, "Дата"},
                                       {1 | 7 << 2, 7, 0, "Дата"},
                                       {2 | 3 << 2, 4, 3, "Час"},
                                       {0, 4, 0, "Час"}}) {
        SCOPED_TRACE(c.parts);
        // The form takes the word by reference, so it gets a copy it may change.
        std::int32_t parts = c.parts;
        TTimeStampColParamsEditForm form(nullptr, parts);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Додаткові параметри стовпця"));
        EXPECT_EQ(form.PartBox->count(), c.count);
        EXPECT_EQ(form.PartBox->currentIndex(), c.selected);
        EXPECT_EQ(form.PartBox->itemText(0), QString::fromUtf8(c.first));
    }
}

TEST_F(ColumnParams, CategoryLevelIsChosenAndAlwaysKept)
{
    column_->QueryFieldName = QStringLiteral("EC.CATEGORY_NAME");
    const QString name = CategoryLevelValueName(column_);
    // The name is taken from the table's alias before the dot, so EC.CATEGORY_NAME gives
    // CategoryLevelEC.
    EXPECT_EQ(name, QStringLiteral("CategoryLevelEC"));
    BindCategoryLevelColumn(column_, name);
    TDynVarsEh& props = column_->DynProps;
    EXPECT_EQ(CategoryLevelOf(props), -1);
    // The key exists but has no such value, and the level must stay as it was, not turn into 0.
    column_->OnReadDynProps(column_, props, store().get());
    EXPECT_EQ(CategoryLevelOf(props), -1) << "nothing stored, nothing read";

    // The item is one more than the level: item 0 is -1, item 1 is level 0, and the 12 items reach
    // level 10. The dialog must open on the current level each time, which also checks the choice
    // before it.
    const auto choose = [&](int item, bool commit) {
        DialogScript<TCategoryLevelEditForm> script([&](TCategoryLevelEditForm* form) {
            EXPECT_EQ(form->LevelBox->count(), 12);
            EXPECT_EQ(form->LevelBox->currentIndex(), CategoryLevelOf(props) + 1);
            form->LevelBox->setCurrentIndex(item);
            (commit ? form->acCommit : form->acCancel)->trigger();
        });
        column_->OnChangeDynProps(nullptr, column_, props);
        EXPECT_EQ(script.Count, 1);
        formtest::ProcessReleases();
    };
    choose(1, true);
    EXPECT_EQ(CategoryLevelOf(props), 0);
    // A cancelled choice: item 5 would have given level 4.
    choose(5, false);
    EXPECT_EQ(CategoryLevelOf(props), 0);
    choose(0, true);
    EXPECT_EQ(CategoryLevelOf(props), -1);
    column_->OnWriteDynProps(column_, props, store().get());
    // Unlike the part of a date, where the default is deleted from the registry, here -1 is stored
    // like any other level.
    EXPECT_EQ(store()->ReadInteger(name), -1) << "the original level is written too";
    store()->WriteInteger(name, 3);
    column_->OnReadDynProps(column_, props, store().get());
    EXPECT_EQ(CategoryLevelOf(props), 3);
}


// Both dialogs stand centred over the dialog that asked for them (the column's parameters),
// wherever that one stands, not over the main window.
TEST_F(ColumnParams, DialogsOpenCentredOnTheDialogThatAsked)
{
    formtest::MdiHost main;
    main.move(0, 0);
    main.show();
    QDialog owner(&main);
    // Set away from the main window's corner and with a size of its own, so that its centre can be
    // told from the main window's.
    owner.setGeometry(40, 60, 420, 260);
    owner.show();
    // The frame's geometry is known only once the window is on the screen, and the centres are
    // taken with the frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // The category case makes its value name from this expression, so the alias must be there
    // before the bind.
    column_->QueryFieldName = QStringLiteral("EC.CATEGORY_NAME");
    const auto centreOf = [](const QWidget* w) { return w->frameGeometry().center(); };
    struct TCase {
        const char* what;
        std::function<void()> bind;
    };
    const TCase cases[] = {
        {"part of a date", [this] { BindTimeStampColumn(column_); }},
        {"level of a category", [this] { BindCategoryLevelColumn(column_, CategoryLevelValueName(column_)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Binds the same column again, so the callback called below is the one of this case.
        c.bind();
        QPoint centre;
        const QWidget* parent = nullptr;
        DialogScript<QDialog> script([&](QDialog* dialog) {
            // The script takes any QDialog, and the owner is one too; it must not be measured or
            // closed.
            if (dialog == &owner)
                return;
            // Taken while the dialog is open, as it is deleted before the checks after the script.
            centre = centreOf(dialog);
            parent = dialog->parentWidget();
            dialog->close();
        });
        column_->OnChangeDynProps(&owner, column_, column_->DynProps);
        formtest::ProcessReleases();
        EXPECT_EQ(parent, &owner);
        // Two pixels are allowed, since halving odd sizes rounds the centres.
        EXPECT_LE((centre - centreOf(&owner)).manhattanLength(), 2)
            << "at " << centre.x() << "," << centre.y() << ", the owner's centre "
            << centreOf(&owner).x() << "," << centreOf(&owner).y();
    }
}

} // namespace
