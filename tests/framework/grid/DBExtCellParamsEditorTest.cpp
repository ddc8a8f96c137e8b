// The column parameters dialog: what it opens with, which editors it enables for the column's
// field, the colour items and the "Інший" colour, the width bounds, and what Accept and Cancel
// leave in the column (dynamic properties included).
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include "support/TempDatabase.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using rz::cellparams::OtherColorItem;
using rz::cellparams::ToolTipColorItem;
using rz::cellparams::WindowColorItem;

namespace {

// The colour dialog, answered by the test: records the colour it starts with.
class ColorAnswer {
public:
    // The hook reads answer_ on each call, so Set changes the next answer without installing it
    // again. An empty optional stands for a cancelled dialog. The lambda holds this, so the object
    // must stay in place for as long as the hook is set.
    explicit ColorAnswer(std::optional<QColor> answer) : answer_(answer)
    {
        rz::cellparams::SetColorDialogHook([this](QWidget*, const QColor& initial) {
            initials << initial;
            return answer_;
        });
    }
    // Clears the hook rather than putting back an earlier one, so only one ColorAnswer can be in
    // force at a time.
    ~ColorAnswer() { rz::cellparams::SetColorDialogHook(nullptr); }
    void Set(std::optional<QColor> answer) { answer_ = answer; }

    // One entry per dialog asked, in order, so the size also tells how often the user was asked.
    QList<QColor> initials;

private:
    std::optional<QColor> answer_;
};

// Holds one column outside any grid. The dialog writes to this column while it is open, so the
// tests read their results from it and may open several dialogs on it in turn.
class CellParamsTest : public ::testing::Test {
protected:
    // The column is prepared in the constructor, not in SetUp, so a derived fixture can override
    // SetUp for its query without having to call this one.
    CellParamsTest()
    {
        column = columns.Add();
        column->FieldName = QStringLiteral("NAME");
        column->Title.Caption = QStringLiteral("Ім'я");
        column->SetWidth(80);
    }

    // Each call builds a new dialog on the same column, so it starts from whatever the previous
    // dialog left there. The dialog is a local of the test body and is gone before the fixture's
    // column.
    std::unique_ptr<TCellParamsForm> open(TIBQuery* dataSet = nullptr)
    {
        return std::make_unique<TCellParamsForm>(nullptr, dataSet, column);
    }

    // Picks the item of the colour box as the clerk does: a click opens its list, the arrows go from
    // the entry shown to the item and Enter takes it, each key sent to the focused widget. The item
    // shown already is picked again by Enter alone.
    static void pickColor(TCellParamsForm& form, int item)
    {
        // The keys below go to the application's focus widget, which exists only while one of its
        // windows is active. Showing the form alone is not enough.
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.ColorComboBox, Qt::LeftButton);
        ASSERT_TRUE(form.ColorComboBox->view()->isVisible()) << "the list opens";
        // The counter runs by itself and does not read the box again, because the box need not
        // change its current item while the list is being browsed. From item 1 to item 9 it sends
        // eight Downs, from 9 to 1 eight Ups, and none when the item is already shown.
        for (int i = form.ColorComboBox->currentIndex(); i != item; i += i < item ? 1 : -1)
            QTest::keyClick(QApplication::focusWidget(), i < item ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_FALSE(form.ColorComboBox->view()->isVisible()) << "the list closes";
    }

    // Delivers the key press straight to the widget, so neither focus nor a visible window is
    // needed. The text is passed separately because a line edit inserts the event's text, not its
    // key code.
    static void typeKey(QWidget* w, Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    // Declared before the pointer below, which comes from its Add. The fixture never deletes the
    // column itself.
    TDBExtGridColumns columns{nullptr};
    TDBExtGridColumn* column;
};

// A column of a data set whose fields are the given SELECT items.
class CellParamsFieldsTest : public CellParamsTest {
protected:
    void SetUp() override
    {
        // One row with one field per SQL type. The aliases are what the cases put in FieldName.
        // The two OCTETS fields differ only in CHAR against VARCHAR, which is enough to give them
        // different editors.
        query.SetSQLText(
            "SELECT CAST(1 AS SMALLINT) F_SMALLINT, 1 F_INTEGER, CAST(1 AS BIGINT) F_BIGINT,"
            " CAST(1 AS NUMERIC(9,2)) F_NUMERIC, CAST(1 AS DECIMAL(18,4)) F_DECIMAL, CAST(1 AS DOUBLE PRECISION) F_DOUBLE,"
            " CAST(1 AS FLOAT) F_FLOAT, CURRENT_DATE F_DATE, CURRENT_TIME F_TIME, CURRENT_TIMESTAMP F_TIMESTAMP,"
            " CAST('ab' AS CHAR(2) CHARACTER SET OCTETS) F_BYTES,"
            " CAST('ab' AS VARCHAR(2) CHARACTER SET OCTETS) F_VARBYTES, CAST('a' AS VARCHAR(5)) F_VARCHAR,"
            " CAST('a' AS CHAR(5)) F_CHAR, CAST('a' AS BLOB SUB_TYPE TEXT) F_MEMO, TRUE F_BOOLEAN"
            " FROM RDB$DATABASE");
        query.Open();
    }

    // The order of these three matters: each takes pointers to the ones above it, and destruction
    // runs backwards, so the query goes first and the database last.
    testsupport::TempDatabase db;
    TIBTransaction transaction{&db.database()};
    TIBQuery query{&db.database(), &transaction};
};

// The display format and word wrap are opposites here: exactly one of the two editors is enabled
// for each field.
TEST_F(CellParamsFieldsTest, NumberAndDateFieldsTakeAFormatTextFieldsWordWrap)
{
    struct Case { const char* field; bool numberOrDate; };
    // "f_bytes" and "  F_INTEGER " expect the field to be found regardless of letter case and
    // surrounding blanks. An unknown or blank name is no error: it counts as text and gets word
    // wrap.
    for (const Case& k : {Case{"F_SMALLINT", true}, Case{"F_INTEGER", true}, Case{"F_BIGINT", true},
                          Case{"F_NUMERIC", true}, Case{"F_DECIMAL", true}, Case{"F_DOUBLE", true},
                          Case{"F_FLOAT", true}, Case{"F_DATE", true}, Case{"F_TIME", true},
                          Case{"F_TIMESTAMP", true}, Case{"f_bytes", true}, Case{"  F_INTEGER ", true},
                          Case{"F_VARBYTES", false}, Case{"F_VARCHAR", false}, Case{"F_CHAR", false},
                          Case{"F_MEMO", false}, Case{"F_BOOLEAN", false}, Case{"MISSING", false},
                          Case{"", false}, Case{"   ", false}}) {
        SCOPED_TRACE(k.field);
        column->FieldName = QString::fromLatin1(k.field);
        auto form = open(&query);
        EXPECT_EQ(form->IsNumberOrDateColumn(), k.numberOrDate);
        EXPECT_EQ(form->DisplayFormatEdit->isEnabled(), k.numberOrDate);
        EXPECT_EQ(form->WordWrapCheckBox->isEnabled(), !k.numberOrDate);
        form->reject();
    }
    // Without a data set nothing is a number or a date.
    column->FieldName = QStringLiteral("F_INTEGER");
    // The same F_INTEGER counted as a number above, so the answer comes from the data set's field
    // and not from the column.
    auto bare = open(nullptr);
    EXPECT_FALSE(bare->IsNumberOrDateColumn());
    EXPECT_TRUE(bare->WordWrapCheckBox->isEnabled());
    bare->reject();
}

TEST_F(CellParamsFieldsTest, ParamsMenuItemsDecideTheEditors)
{
    column->FieldName = QStringLiteral("F_INTEGER");
    // ParamsMenuItems is a bit set with one bit per item. Only word wrap and colour are let
    // through, so alignment, auto fit, width and format must all be disabled whatever the field
    // is.
    column->Title.ParamsMenuItems = TParamMenuItems((1u << pmiWordWrap) | (1u << pmiColor));
    auto form = open(&query);
    EXPECT_FALSE(form->AlignmentComboBox->isEnabled());
    EXPECT_FALSE(form->AutoFitColWidthCheckBox->isEnabled());
    EXPECT_TRUE(form->ColorComboBox->isEnabled());
    EXPECT_FALSE(form->WidthEdit->isEnabled());
    EXPECT_FALSE(form->WidthUpDown->isEnabled());
    EXPECT_FALSE(form->DisplayFormatEdit->isEnabled()); // a number, but no format item
    // Two conditions must both hold for an editor: its menu item is present and the field's type
    // suits it. Here the first holds and the second does not.
    EXPECT_FALSE(form->WordWrapCheckBox->isEnabled());  // allowed, but a number
    // A disabled box shows the button face.
    EXPECT_EQ(form->AlignmentComboBox->palette().color(QPalette::Base), form->palette().color(QPalette::Button));
    // This column has no OnChangeDynProps handler; the test that sets one finds the action
    // visible.
    EXPECT_FALSE(form->acAddParams->isVisible());
    form->reject();
}

// Reads the middle of a 13 by 13 icon, pixel (6, 6), to stay clear of the swatch's border, which
// is black at (0, 0).
QColor swatchPixel(const TCellParamsForm& form, int item)
{
    return form.ColorComboBox->itemIcon(item).pixmap(13, 13).toImage().pixelColor(6, 6);
}

TEST_F(CellParamsTest, OpensWithTheItemOfTheColumnColour)
{
    // color is what the column holds before opening, item the entry the box must show, and
    // accepted what the column holds after Accept.
    struct Case { QColor color; int item; QColor accepted; };
    // A system colour is told from a plain one by its alpha value, so the column remembers the
    // role and not just the RGB of the moment.
    const QColor toolTip = rz::cellparams::SystemColor(QPalette::ToolTipBase);
    const QColor staleToolTip(1, 2, 3, rz::cellparams::SystemColorAlpha); // the mark counts, not the RGB
    // The choice of item goes by value: a colour equal to a swatch selects that swatch, an invalid
    // QColor means the window background, the alpha mark means the tool tip, and anything else,
    // such as (10, 20, 30), falls to the "other" item.
    for (const Case& k : {Case{QColor(255, 255, 255), 0, QColor(255, 255, 255)},
                          Case{QColor(255, 0, 0), 1, QColor(255, 0, 0)},
                          Case{QColor(192, 152, 255), 18, QColor(192, 152, 255)},
                          Case{QColor(), WindowColorItem, QColor()}, Case{toolTip, ToolTipColorItem, toolTip},
                          Case{staleToolTip, ToolTipColorItem, toolTip},
                          Case{QColor(10, 20, 30), OtherColorItem, QColor(10, 20, 30)}}) {
        // The ARGB form keeps the alpha in the trace, which is what sets the marked colours apart.
        SCOPED_TRACE(k.color.name(QColor::HexArgb).toStdString());
        column->Color = k.color;
        auto form = open();
        EXPECT_EQ(form->ColorComboBox->currentIndex(), k.item);
        // Nothing is kept word for word in one case: the stale tool tip colour (1, 2, 3) comes out
        // with the current palette's RGB.
        form->accept();
        EXPECT_EQ(column->Color, k.accepted) << "accepting without a choice keeps the colour";
    }
    column->Color = QColor(10, 20, 30);
    auto form = open();
    // A colour outside the fixed swatches is shown on the "other" item itself, so the user can see
    // what the column has.
    EXPECT_EQ(swatchPixel(*form, OtherColorItem), QColor(10, 20, 30));
    EXPECT_EQ(form->ColorComboBox->count(), 22);
    EXPECT_EQ(form->ColorComboBox->itemText(WindowColorItem), "Фон вікна");
    EXPECT_EQ(swatchPixel(*form, 3), QColor(255, 104, 0));
    EXPECT_EQ(form->ColorComboBox->itemIcon(3).pixmap(13, 13).toImage().pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(swatchPixel(*form, WindowColorItem), QPalette().color(QPalette::Base));
    form->reject();
}

TEST_F(CellParamsTest, OtherColourAsksTheColourDialog)
{
    column->Color = QColor(255, 0, 0);
    auto form = open();
    ColorAnswer dialog(QColor(1, 2, 3));
    pickColor(*form, OtherColorItem);
    ASSERT_EQ(dialog.initials.size(), 1);
    EXPECT_EQ(dialog.initials[0], QColor(255, 0, 0)) << "a white swatch starts with the colour chosen before";
    // QColorDialog's custom colours are static and shared by the whole application. The first slot
    // gets the colour that was in force before the pick.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::white));
    // The answer reaches the column at once, before any Accept.
    EXPECT_EQ(column->Color, QColor(1, 2, 3));
    EXPECT_EQ(swatchPixel(*form, OtherColorItem), QColor(1, 2, 3));

    // Choosing it again starts with the swatch; cancelling goes back to the item before.
    pickColor(*form, WindowColorItem);
    // The window background is stored as an invalid colour, so the column has no colour of its
    // own.
    EXPECT_FALSE(column->Color.isValid());
    dialog.Set(std::nullopt);
    pickColor(*form, OtherColorItem);
    // The swatch now holds (1, 2, 3) from the first answer, and it takes precedence over the
    // window background that was current.
    EXPECT_EQ(dialog.initials.last(), QColor(1, 2, 3));
    // The column's colour is invalid at this point, so the slot receives the colour it is seen as:
    // the palette's Base.
    EXPECT_EQ(QColorDialog::customColor(0), QPalette().color(QPalette::Base));
    EXPECT_EQ(form->ColorComboBox->currentIndex(), WindowColorItem);
    EXPECT_FALSE(column->Color.isValid());
    pickColor(*form, ToolTipColorItem);
    form->accept();
    // Both halves are checked: the alpha carries the system mark, and the RGB is that of the
    // palette now.
    EXPECT_EQ(column->Color.alpha(), rz::cellparams::SystemColorAlpha);
    EXPECT_EQ(column->Color.rgb(), QPalette().color(QPalette::ToolTipBase).rgb());
}

// "Інший" acts on every pick: picked again while it is shown, it asks for another colour, starting
// from the one it holds; cancelled, the column keeps its own.
TEST_F(CellParamsTest, OtherColourPickedAgainAsksAgain)
{
    // Matches no swatch, so the box opens on the "other" item and the first pick below already
    // repeats the current one.
    column->Color = QColor(10, 20, 30);
    auto form = open();
    ASSERT_EQ(form->ColorComboBox->currentIndex(), OtherColorItem);
    ColorAnswer dialog(QColor(1, 2, 3));
    // The index does not change here, since pickColor sends only Enter. The dialog is asked only
    // if the form reacts to the pick itself and not to a change of index.
    pickColor(*form, OtherColorItem);
    ASSERT_EQ(dialog.initials, QList<QColor>{QColor(10, 20, 30)});
    EXPECT_EQ(column->Color, QColor(1, 2, 3));
    EXPECT_EQ(swatchPixel(*form, OtherColorItem), QColor(1, 2, 3));
    dialog.Set(std::nullopt);
    pickColor(*form, OtherColorItem);
    EXPECT_EQ(dialog.initials.size(), 2);
    EXPECT_EQ(dialog.initials.last(), QColor(1, 2, 3));
    EXPECT_EQ(form->ColorComboBox->currentIndex(), OtherColorItem);
    // Accept must keep the colour of the first answer: the cancelled second dialog undoes only
    // itself, not the pick before it.
    form->acCommit->trigger();
    EXPECT_EQ(column->Color, QColor(1, 2, 3));
}

TEST_F(CellParamsTest, ChangesReachTheColumnAndCancelPutsThemBack)
{
    // Every starting value differs from the one set in the loop, so a property that is not
    // restored on cancel shows up.
    column->Alignment = taRightJustify;
    column->Color = QColor(255, 0, 0);
    column->DisplayFormat = QStringLiteral("0.00");
    column->AutoFitColWidth = true;
    column->WordWrap = false;
    column->DynProps.insert(QStringLiteral("PART"), 1);
    QList<TDynVarsEh> applied;
    // Stores a copy of the properties at the moment of the call, so the test sees what they were
    // when applied and not what they became later.
    column->OnApplayDynProps = [&](TDBExtGridColumn* c, TDynVarsEh& props) {
        EXPECT_EQ(c, column);
        applied << props;
    };
    QWidget* handlerForm = nullptr;
    // Stands in for a window's own parameters dialog: it changes PART from 1 to 2 in the set it is
    // handed.
    column->OnChangeDynProps = [&](QWidget* form, TDBExtGridColumn*, TDynVarsEh& props) {
        handlerForm = form;
        props.insert(QStringLiteral("PART"), 2);
    };

    // Cancel runs first because it must put the column back to its starting values, which the
    // accept pass then relies on. The other way round, the second pass would start from changed
    // values.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accept" : "cancel");
        applied.clear();
        auto form = open();
        EXPECT_TRUE(form->acAddParams->isVisible());
        form->AlignmentComboBox->setCurrentIndex(int(taCenter));
        // Red is item 1, so this walks eight entries down to (0, 255, 0).
        pickColor(*form, 9);
        form->AutoFitColWidthCheckBox->setChecked(false);
        form->WordWrapCheckBox->setChecked(true);
        form->DisplayFormatEdit->setText(QStringLiteral("dd.mm"));
        // Setting the text from code does not raise editingFinished, so the test raises it to have
        // the format taken over.
        emit form->DisplayFormatEdit->editingFinished();
        // The arrows write to the column immediately, 80 to 81, unlike a typed width, which waits
        // for Accept.
        form->WidthUpDown->Step(1);
        form->acAddParams->trigger();
        EXPECT_EQ(handlerForm, form.get());
        // While open the column shows the changes.
        EXPECT_EQ(column->Alignment, taCenter);
        EXPECT_EQ(column->Color, QColor(0, 255, 0));
        EXPECT_FALSE(column->AutoFitColWidth);
        EXPECT_TRUE(column->WordWrap);
        EXPECT_EQ(column->DisplayFormat, "dd.mm");
        EXPECT_EQ(column->Width(), 81);
        EXPECT_EQ(column->DynProps.value(QStringLiteral("PART")), 2);

        if (accept)
            form->acCommit->trigger();
        else {
            // QDialog turns a close into a reject only while it is visible, so it has to be shown
            // before close is called.
            form->show();
            form->close(); // the close box is a cancel
        }
        EXPECT_EQ(form->result(), accept ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(column->Alignment, accept ? taCenter : taRightJustify);
        EXPECT_EQ(column->Color, accept ? QColor(0, 255, 0) : QColor(255, 0, 0));
        // Started as true and was unchecked, hence the negation: false after Accept, true again
        // after a cancel.
        EXPECT_EQ(column->AutoFitColWidth, !accept);
        EXPECT_EQ(column->WordWrap, accept);
        EXPECT_EQ(column->DisplayFormat, accept ? "dd.mm" : "0.00");
        EXPECT_EQ(column->Width(), accept ? 81 : 80);
        EXPECT_EQ(column->DynProps.value(QStringLiteral("PART")), accept ? 2 : 1);
        ASSERT_EQ(applied.size(), 1) << "the dynamic properties are applied after either";
        // On cancel the handler must already see the restored value 1, so the properties are put
        // back before they are applied.
        EXPECT_EQ(applied[0].value(QStringLiteral("PART")), accept ? 2 : 1);
    }
}

TEST_F(CellParamsTest, WidthKeepsWithinItsBounds)
{
    // Lies above the arrows' ceiling. The box shows 1000, but merely opening the dialog does not
    // cut the column down.
    column->SetWidth(1500);
    auto form = open();
    EXPECT_EQ(form->WidthUpDown->Max(), 1000) << "no upper bound: up to 1000";
    EXPECT_EQ(form->WidthEdit->text(), "1000");
    EXPECT_FALSE(form->WidthEdit->isReadOnly());

    // Only digits and Backspace are typed.
    form->WidthEdit->setText(QStringLiteral("12"));
    // Starting from "12", the letter and the minus are dropped, 3 gives "123", Backspace returns
    // to "12" and 4 gives "124".
    typeKey(form->WidthEdit, Qt::Key_A, QStringLiteral("a"));
    typeKey(form->WidthEdit, Qt::Key_Minus, QStringLiteral("-"));
    typeKey(form->WidthEdit, Qt::Key_3, QStringLiteral("3"));
    typeKey(form->WidthEdit, Qt::Key_Backspace, QStringLiteral("\b"));
    typeKey(form->WidthEdit, Qt::Key_4, QStringLiteral("4"));
    EXPECT_EQ(form->WidthEdit->text(), "124");
    EXPECT_EQ(column->Width(), 1500) << "a typed width waits for Accept";

    // Leaving the box clamps the number into the arrows.
    form->WidthEdit->setText(QStringLiteral("5000"));
    emit form->WidthEdit->editingFinished();
    EXPECT_EQ(form->WidthEdit->text(), "1000");
    form->WidthEdit->setText(QString());
    emit form->WidthEdit->editingFinished();
    EXPECT_EQ(form->WidthEdit->text(), "1000") << "an empty box takes the arrows' position back";
    // Counts from the arrows' position of 1000, not from the column's 1500, and sets both the
    // column and the box to 999.
    form->WidthUpDown->Step(-1);
    EXPECT_EQ(column->Width(), 999);
    EXPECT_EQ(form->WidthEdit->text(), "999");

    // Accept: the typed number within the bounds, else the arrows' position.
    form->WidthEdit->setText(QStringLiteral("9999"));
    form->accept();
    EXPECT_EQ(column->Width(), 999);
    auto again = open();
    again->WidthEdit->setText(QStringLiteral("120"));
    again->accept();
    EXPECT_EQ(column->Width(), 120);
}

TEST_F(CellParamsTest, WidthBoundsOfTheColumn)
{
    // Equal bounds leave nothing to choose, so the box becomes read-only and shows 70 although the
    // column was set to 80.
    column->MinWidth = 70;
    column->MaxWidth = 70;
    auto fixed = open();
    EXPECT_TRUE(fixed->WidthEdit->isReadOnly());
    EXPECT_EQ(fixed->WidthEdit->text(), "70");
    fixed->reject();
}

TEST_F(CellParamsTest, CaptionNamesTheColumn)
{
    // The title takes the first of these that is not empty, in the order menu name, hint, caption.
    // With none it has no quoted name at all.
    struct Case { const char* menu; const char* hint; const char* caption; const char* title; };
    for (const Case& k : {Case{"Меню", "Підказка", "Назва", "Параметри стовпця \"Меню\""},
                          Case{"", "Підказка", "Назва", "Параметри стовпця \"Підказка\""},
                          Case{"", "", "Назва", "Параметри стовпця \"Назва\""},
                          Case{"", "", "", "Параметри стовпця"}}) {
        column->MenuFieldName = QString::fromUtf8(k.menu);
        column->Title.Hint = QString::fromUtf8(k.hint);
        column->Title.Caption = QString::fromUtf8(k.caption);
        auto form = open();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(k.title));
        form->reject();
    }
}

// A query of one row with a numeric ID, open on a database of its own.
struct OneRowQuery {
    // The query is already open when the constructor returns. The members below are declared in
    // the order they depend on each other, so the query is destroyed before its transaction and
    // database.
    OneRowQuery()
    {
        query.SetSQLText("SELECT 1 ID FROM RDB$DATABASE");
        query.Open();
    }
    testsupport::TempDatabase db;
    TIBTransaction transaction{&db.database()};
    TIBQuery query{&db.database(), &transaction};
};

TEST(CellParams, TitleMenuOpensTheDialogWithTheGridsDataSet)
{
    OneRowQuery one;
    TIBQuery& query = one.query;
    QWidget owner;
    auto* grid = new TDBExtGrid(&owner);
    grid->AddColumn("ID", "Код");
    grid->SetDataSet(&query);
    QMenu* menu = grid->TitleMenu();
    // Ties the menu to column 0, which the triggered action then edits, so this has to come before
    // the trigger.
    PrepareGridTitleMenu(grid, menu, 0);
    QString title;
    bool numberOrDate = false;
    // Must be queued before the trigger: the action blocks in the modal dialog's event loop, and
    // the timer fires inside that loop to read the form and close it. The results go out through
    // locals and are checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TCellParamsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        title = form->windowTitle();
        numberOrDate = form->IsNumberOrDateColumn();
        form->reject();
    });
    // The action is found by position, so a menu item added or removed before it shifts this
    // index.
    menu->actions()[8]->trigger();
    EXPECT_EQ(title, "Параметри стовпця \"Код\"");
    EXPECT_TRUE(numberOrDate);
    grid->SetDataSet(nullptr);
}

namespace {
// A register with its grid, as the grid's title menu finds it.
class CellsRegister : public TDBExtForm {
public:
    explicit CellsRegister(TIBQuery* query) : TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr)
    {
        // The form is the grid's Qt parent and deletes it, so the destructor does not.
        Grid = new TDBExtGrid(this);
        Grid->AddColumn("ID", "Код", {}, 80);
        Grid->SetDataSet(query);
        resize(400, 300);
        Grid->resize(380, 280);
    }
    // Runs before the base class deletes the child grid, so the grid has let go of the query by
    // then. The query belongs to the caller and must outlive the form.
    ~CellsRegister() override { Grid->SetDataSet(nullptr); }
    TDBExtGrid* Grid;
};
} // namespace

TEST(CellParams, ClosingTheDialogFromItsFieldLeavesTheActionsUpdatedOnTheGrid)
{
    OneRowQuery one;
    TIBQuery& query = one.query;
    CellsRegister form(&query);
    // Actions that take part in every update pass, as the main window's do.
    TDBGSortAction sorting;
    TDBGColManagerAction columns;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Grid->setFocus();
    QMenu* menu = form.Grid->TitleMenu();
    // Accept comes first and changes the width from 80 to 120. The second pass types 200 and
    // cancels, so 120 is the right answer after both.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        PrepareGridTitleMenu(form.Grid, menu, 0);
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TCellParamsForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The focus stands in a field of the dialog when it goes.
            dialog->WidthEdit->setFocus();
            dialog->WidthEdit->setText(accept ? "120" : "200");
            // Recorded while the dialog still exists and checked after it has closed. It proves
            // that the dialog was closed with the focus in its field.
            edited = dialog->focusWidget() == dialog->WidthEdit;
            (accept ? dialog->acCommit : dialog->acCancel)->trigger();
        });
        menu->actions()[8]->trigger();
        EXPECT_TRUE(edited);
        // The focus is back on the grid once the dialog is gone; the pass after it enables the
        // grid's actions again.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Grid->setFocus();
        // Lets the event loop run for a moment, since the actions are updated from there and not
        // by setFocus itself.
        QTest::qWait(20);
        EXPECT_TRUE(sorting.isEnabled());
        EXPECT_TRUE(columns.isEnabled());
        EXPECT_EQ(form.Grid->Columns()[0]->Width(), 120);
    }
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the dialog is saved as a
// picture, once closed and once with the colour list open.
TEST(CellParams, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir dir(QString::fromLocal8Bit(folder));
    TDBExtGridColumns columns(nullptr);
    TDBExtGridColumn* column = columns.Add();
    column->SetWidth(90);
    column->MenuFieldName = QStringLiteral("Дата реєстрації");
    column->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    column->Color = QColor(255, 255, 144);
    // The handler does nothing, but having one makes the button for additional parameters appear
    // in the picture.
    column->OnChangeDynProps = [](QWidget*, TDBExtGridColumn*, TDynVarsEh&) {};
    auto form = std::make_unique<TCellParamsForm>(nullptr, nullptr, column);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->grab().save(dir.filePath(QStringLiteral("CellParamsForm.png"))));
    form->ColorComboBox->showPopup();
    // Gives the list time to open and paint before it is captured.
    QTest::qWait(300);
    // The open list is a window of its own and would be missing from a grab of the form, so it is
    // fetched and saved separately.
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->grab().save(dir.filePath(QStringLiteral("CellParamsColors.png"))));
    form->ColorComboBox->hidePopup();
    form->reject();
}

} // namespace
