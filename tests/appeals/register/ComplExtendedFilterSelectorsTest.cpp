// The selectors of the extended filter of appeals: what each handbook selector lists and the
// columns its dialog shows, the settings key the three selectors of officials share, the
// switches of the text-list selectors, and a selection dialog over the schema's correspondents.
#include "appeals/register/ComplExtendedFilterForm.h"

#include "filters/Localfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

using namespace rz::complfilter;

// Runs the deletions that Qt has queued, which would otherwise wait for an event loop that these
// tests do not start.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The dialog over an empty caller's object, freed at the end of the test.
class FilterDialog {
public:
    // The database may be left null: the layouts and settings of the selectors are there without a
    // connection, and only the test over the schema passes one.
    explicit FilterDialog(TIBDatabase* database = nullptr)
        : caller_(nullptr, false),
          form_(CreateDBExtForm<TComplExtendedFilterForm>(nullptr, database, nullptr, &caller_))
    {
    }
    ~FilterDialog()
    {
        // The pointer is null if the form has already gone, and deleting null does nothing.
        // Whatever the form queued for deletion is freed straight after.
        delete form_.data();
        ProcessReleases();
    }
    TComplExtendedFilterForm* operator->() const { return form_; }
    TComplExtendedFilterForm* get() const { return form_; }

private:
    // Declared before the form on purpose: the form is built with this object's address, so the
    // object must exist first, and it outlives the form because the destructor deletes the form
    // before any member goes.
    TComplexCQFilter caller_;
    QPointer<TComplExtendedFilterForm> form_;
};

// "field title width" of a column, with " hidden" for one not shown at first.
QString Describe(const TDBExtGridColumn* column)
{
    // A column CODE with the title Код and width 45, not shown, becomes "CODE Код 45 hidden".
    QString text = QStringLiteral("%1 %2 %3").arg(column->FieldName, column->Title.Caption).arg(column->Width());
    if (!column->Visible())
        text += QStringLiteral(" hidden");
    return text;
}

// The columns the selector's dialog makes for one of its grids.
QStringList DialogColumns(THardMultiSelector* selector, TDBExtGrid& grid)
{
    QStringList columns;
    // The selector's own count decides how many columns are made, and the index is the position in
    // its layout. The handler fills in a column that the grid has already created.
    for (int i = 0; i < selector->Settings().DisplayedFieldsCount; ++i) {
        TDBExtGridColumn* column = grid.Columns().Add();
        column->SetCanBeHide(false);
        selector->OnGetColumnSettings(i, column, sgtPossible);
        columns << Describe(column);
    }
    return columns;
}

TEST(ComplExtendedFilterSelectors, HandbookSelectorsListTheirViewsInTheirColumns)
{
    struct Case {
        const char* selector;
        const char* table;
        const char* id;
        bool passive;
        QStringList columns;
        bool fit;
    };
    const QString state = QStringLiteral("DONT_USE С 19");
    const QString code = QStringLiteral("CODE Код 45 hidden");
    const QString official = QStringLiteral("NAME ПІБ 199");
    // In each row the passive flag goes with a leading DONT_USE column: a handbook whose entries
    // can be out of use shows their state first and offers the state box. Only the first two rows
    // let the grid fit its widths.
    const Case cases[] = {
        {"DeclarantCategoriesSelector", "DECLARANT_CATEGORIES_VIEW", "DECLARANT_CATEGORY_ID", true,
         {state, "CATEGORY_FULL_NAME Назва fitted"}, true},
        {"DeclarantSocialStatusSelector", "DECLARANT_SOCIAL_STATUSES_VIEW", "DECLARANT_SOCIAL_STATUS_ID", true,
         {state, "SOCIAL_STATUS_NAME Назва fitted"}, true},
        {"AdminUnitsSelector", "ADMINISTRATIVE_UNITS_VIEW", "ID", true, {state, code, "NAME Назва 208"}, false},
        {"DirectedToSelector", "CITIZEN_PICKUPS_VIEW", "ID", true, {state, code, official}, false},
        {"HighOrganizationSelector", "HIGHER_ORGANIZATIONS_VIEW", "ID", true,
         {state, code, "NAME Повна назва 209", "OFFICIAL_SHORT_NAME Керівник 100 hidden"}, false},
        {"ObtainingTypesSelector", "OBTAINING_TYPES_VIEW", "OBTAIN_TYPE_ID", false,
         {"OBTAIN_TYPE_CODE Код 45 hidden", "OBTAIN_TYPE_NAME Назва 180"}, false},
        {"AddComplClassifySelector", "ADD_COMPL_CLASSIFY_VIEW", "ADD_COMPL_CLASSIFY_ID", false,
         {code, "NAME Назва 230"}, false},
        {"AddCQClassifySelector", "ADD_CQ_CLASSIFY_VIEW", "ADD_CQ_CLASSIFY_ID", false,
         {"CODE Код 60 hidden", "NAME Назва 239"}, false},
        {"QuestionsSelector", "QUESTIONS_VIEW", "ID", true, {state, code, "NAME Зміст 239"}, false},
        {"ControlTypeSelector", "COMPL_CONTROL_TYPES_VIEW", "COMPL_CONTROL_TYPE_ID", false,
         {"COMPL_CONTROL_TYPE_CODE Код 45 hidden", "COMPL_CONTROL_TYPE_NAME Назва 239"}, false},
        {"ConsiderationResultSelector", "CONSIDERATION_RESULTS_VIEW", "CONSIDERATION_RESULT_ID", false,
         {"CONSIDERATION_RESULT_CODE Код 45 hidden", "CONSIDERATION_RESULT_NAME Назва 239"}, false},
        {"ManagerSelector", "CITIZEN_PICKUPS_VIEW", "ID", true, {state, code, official}, false},
        {"CuratorSelector", "CITIZEN_PICKUPS_VIEW", "ID", true, {state, code, official}, false},
        {"ExecutiveSelector", "EXECUTIVES_VIEW", "ID", true, {state, code, "NAME Назва 199"}, false},
    };
    FilterDialog form;
    // The count ties the table to the form, so a selector added to the form without a row here
    // fails the test.
    ASSERT_EQ(form->findChildren<THardMultiSelector*>().size(), qsizetype(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        // The selector is looked up by object name, so renaming a control breaks its row; the
        // check below stops before a null pointer is used.
        auto* selector = form->findChild<THardMultiSelector*>(QString::fromLatin1(c.selector));
        ASSERT_NE(selector, nullptr);
        const THardMultiSelectorSettings& s = selector->Settings();
        EXPECT_EQ(s.TableName, c.table);
        EXPECT_EQ(s.IdFieldName, c.id);
        EXPECT_EQ(s.DisplayedFieldsCount, c.columns.size());
        EXPECT_EQ(s.ShowStateBox, c.passive);
        // Without a state box there must be no state field either, hence the empty name.
        EXPECT_EQ(s.StateFieldName, c.passive ? "DONT_USE" : "");
        EXPECT_EQ(s.HelpContext(), 1011);
        EXPECT_FALSE(s.WindowHeader.isEmpty());

        TDBExtGrid grid;
        // A grid that fits its widths gives the name column the rest of its width.
        QStringList columns = DialogColumns(selector, grid);
        // A fitted width depends on the grid and not on the layout, so the number is cut off
        // before comparing. Sections 0 and 1 keep the field and its one-word title:
        // "CATEGORY_FULL_NAME Назва" and then the word fitted.
        if (c.fit)
            columns.last() = columns.last().section(u' ', 0, 1) + QStringLiteral(" fitted");
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(grid.AutoFitColWidths(), c.fit);
        // An index beyond the layout leaves the column as the dialog made it.
        TDBExtGridColumn* extra = grid.Columns().Add();
        extra->FieldName = QStringLiteral("KEEP");
        // The size of the list is one past the last valid index. The column must keep its field
        // name, empty title and width of 64; the empty title is why the expected text has two
        // spaces in a row.
        selector->OnGetColumnSettings(int(c.columns.size()), extra, sgtSelected);
        EXPECT_EQ(Describe(extra), "KEEP  64");
    }
    // Two field names parted by a semicolon: the search covers the head's short name as well as
    // the organization's name.
    EXPECT_EQ(form->HighOrganizationSelector->Settings().SearchFieldName, "NAME;OFFICIAL_SHORT_NAME");
    EXPECT_EQ(form->HighOrganizationSelector->OtherCheckBox()->text(), "Безпосередньо");
    EXPECT_EQ(form->ConsiderationResultSelector->OtherCheckBox()->text(), "Остаточні");
}

TEST(ComplExtendedFilterSelectors, StateColumnShowsPassiveRowsAtAFixedWidth)
{
    FilterDialog form;
    TDBExtGrid grid;
    TDBExtGridColumn* column = grid.Columns().Add();
    // Index 0 is the state column in this selector's layout, and it is filled in for the list of
    // selected values this time.
    form->QuestionsSelector->OnGetColumnSettings(0, column, sgtSelected);
    // A row in use shows a single blank and a passive one a multiplication sign, so the raw 0 and
    // 1 are not displayed.
    EXPECT_EQ(column->DisplayText(QStringLiteral("0")), " ");
    EXPECT_EQ(column->DisplayText(QStringLiteral("1")), QString(QChar(0x00D7)));
    EXPECT_EQ(column->Title.Hint, "Дані не використовуються");
    // Both limits equal to the width, together with automatic fitting switched off, leave the
    // column no other width to take.
    EXPECT_EQ(column->MinWidth, column->Width());
    EXPECT_EQ(column->MaxWidth, column->Width());
    EXPECT_FALSE(column->AutoFitColWidth);
}

TEST(ComplExtendedFilterSelectors, OfficialSelectorsShareOneSettingsKey)
{
    // The temporary registry comes before the form, so it is in place while the form is built and
    // goes only after the form has been destroyed.
    testsupport::TempRegistry hives;
    FilterDialog form;
    // The path starts empty, so what comes back is only what the selector's handler wrote. Saving
    // and reading are asked for separately.
    const auto pathOf = [](THardMultiSelector* selector, bool forSaving) {
        QString path;
        selector->OnGetSettingsPath(path, forSaving);
        return path;
    };
    const QString officials = pathOf(form->DirectedToSelector, true);
    EXPECT_TRUE(officials.endsWith("WindowSettings\\MultiSelectors\\CitizenPickups")) << officials.toStdString();
    // Equal paths mean that a layout saved from one selector of officials is found by the other
    // two.
    EXPECT_EQ(pathOf(form->ManagerSelector, true), officials);
    EXPECT_EQ(pathOf(form->CuratorSelector, true), officials);
    // Reading is compared with reading and not with the saving path, so the test does not demand
    // that the two agree.
    EXPECT_EQ(pathOf(form->CuratorSelector, false), pathOf(form->DirectedToSelector, false));
    EXPECT_TRUE(pathOf(form->HighOrganizationSelector, true).endsWith("MultiSelectors\\Correspondents"));
    EXPECT_TRUE(pathOf(form->QuestionsSelector, true).endsWith("MultiSelectors\\BaseQuestions"));
}

TEST(ComplExtendedFilterSelectors, TextListSelectorsAskAsTheUsersConfirmationsSay)
{
    TConfirmationSettings& confirmations = GetApplicationSettings().Confirmations;
    const TConfirmationSettings saved = confirmations;
    for (const bool on : {false, true}) {
        confirmations.DeleteRecord = on;
        // The two switches are set to opposite values, so a selector that mixed them up would fail
        // in both passes.
        confirmations.DataChanging = !on;
        // The form is made inside the loop, after the switches are set, and is freed at the end of
        // each pass.
        FilterDialog form;
        const QList<TFlexMultiSelector*> selectors = form->findChildren<TFlexMultiSelector*>();
        ASSERT_EQ(selectors.size(), 6);
        for (TFlexMultiSelector* selector : selectors) {
            EXPECT_EQ(selector->Settings().DeleteConfirm, on) << selector->objectName().toStdString();
            EXPECT_EQ(selector->Settings().ChangeConfirm, !on);
            // Trimming on both sides does not depend on the confirmations and must hold in both
            // passes.
            EXPECT_EQ(selector->Settings().Triming, TSqlTrimMode::Both);
        }
        // isHidden reports a widget that was hidden explicitly. Asking for visibility would prove
        // little, since a child of a window not on screen is not visible anyway.
        EXPECT_TRUE(form->AdditionalInfoSelector->isHidden());
    }
    confirmations = saved;
}

// The correspondents' dialog over the schema: four columns, the code and the head hidden, and
// the head's short name made by the view.
TEST(ComplExtendedFilterSelectors, CorrespondentsDialogShowsTheHeadOverTheSchema)
{
    testsupport::TempRegistry hives;
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    {
        // The row is written in a transaction of its own and committed, so that the dialog's
        // queries can see it. With UPDATE OR INSERT and MATCHING, a second run over the shared
        // database renews row 9101 instead of failing on a duplicate.
        auto tr = dbtest::StartTransaction(*database);
        dbtest::Scalar(*tr, QStringLiteral("UPDATE OR INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_CODE, HIGHER_ORG_FULL_NAME, LASTNAME, "
                                           "FIRSTNAME, MIDDLENAME) VALUES (9101, 'К-1', 'Обласна рада', 'Коваленко', "
                                           "'Іван', 'Петрович') MATCHING (HIGHER_ORGANIZATION_ID)"));
        tr->Commit();
    }
    FilterDialog form(database.get());
    THardMultiSelector* selector = form->HighOrganizationSelector;
    EXPECT_EQ(selector->IBDatabase(), database.get());
    // The dialog takes the address of this text, so the variable must live until the dialog is
    // closed.
    QString selection = QStringLiteral("9101");
    QPointer<TMultiDataSelectorForm> dialog =
        CreateDBExtForm<TMultiDataSelectorForm>(nullptr, database.get(), nullptr, selector, &selection);
    QStringList columns;
    // Sections 0 and 1 drop the width and all but the first word of a title, so "NAME Повна назва
    // 209" becomes "NAME Повна". The cut also removes the mark for a hidden column, which is
    // therefore added again.
    for (int i = 0; i < dialog->SelectedValuesList->Columns().Count(); ++i)
        columns << Describe(dialog->SelectedValuesList->Columns()[i]).section(u' ', 0, 1)
                       + (dialog->SelectedValuesList->Columns()[i]->Visible() ? "" : " hidden");
    EXPECT_EQ(columns, QStringList({"DONT_USE С", "CODE Код hidden", "NAME Повна", "OFFICIAL_SHORT_NAME Керівник hidden"}));
    TIBQuery* chosen = dialog->SelectedValuesList->DataSet();
    // Rows can be fetched only from an open query, so the test stops here if it is closed.
    ASSERT_TRUE(chosen->Active());
    // All rows are fetched before counting, since the count covers only what has been fetched. One
    // selected id must give one row.
    chosen->FetchAll();
    EXPECT_EQ(chosen->FetchedCount(), 1);
    // The dialog searches the head's short name too.
    EXPECT_TRUE(dialog->PossibleQueryText().contains("OFFICIAL_SHORT_NAME")) << dialog->PossibleQueryText().toStdString();
    auto tr = dbtest::StartTransaction(*database);
    // The view joins the surname with the initials: Коваленко, Іван and Петрович give "Коваленко
    // І. П.".
    EXPECT_EQ(dbtest::Scalar(*tr, QStringLiteral("SELECT OFFICIAL_SHORT_NAME FROM HIGHER_ORGANIZATIONS_VIEW WHERE ID=9101")),
              QVariant(QStringLiteral("Коваленко І. П.")));
    // The pattern is written in lower case while the stored surname begins with a capital, so a
    // count of 1 needs a comparison that ignores case.
    EXPECT_EQ(dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM HIGHER_ORGANIZATIONS_VIEW "
                                                 "WHERE ID=9101 AND OFFICIAL_SHORT_NAME LIKE 'коваленко%'"))
                  .toInt(),
              1)
        << "searched without regard to case";
    tr->Rollback();
    // The dialog is cancelled and released while the selection, the selector and the database it
    // was given still exist; the selection must keep the text it came with.
    dialog->acCancel->trigger();
    ProcessReleases();
    EXPECT_EQ(selection, "9101");
}

} // namespace
