// The analysis data group's line selector over the schema: the lists of every flat data kind,
// moves through the membership views with the caller's changed flag, the extra condition and
// the marked rows, removing more members than one IN list holds, a member locked by another
// connection, groups the window does not edit, and reopening after a reset of its settings.
#include "filters/LineMultiSelector.h"

#include "SelectorFixture.h"

#include "filters/Fsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/IBError.h"
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace selectortest;

namespace {

class LineMultiSelector : public SelectorDatabase {
protected:
    // Each window gets a pointer to the fixture's changed flag and reports to the caller through
    // it. extra and mark are SQL fragments over the handbook row, which they name D, as in
    // "D.ID!=1".
    TLineMultiSelector* make(int groupId, TIBTransaction* transaction = nullptr, const QString& extra = {},
                             const QString& mark = {})
    {
        auto* form = CreateDBExtForm<TLineMultiSelector>(nullptr, groupId, database.get(), transaction, QString(), extra,
                                                         mark, &changed);
        form->show();
        return form;
    }
    int members(int groupId)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM ANALYSIS_DATA_GROUP_MEMBERS WHERE DATA_GROUP_ID=:G"),
                     {groupId});
    }
    void addMember(int groupId, int item)
    {
        run(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, ITEM_ID) VALUES (:G, :I)"),
            {groupId, item});
    }

    // Not reset between windows of one test, so a test that needs a known start has to set it
    // itself.
    bool changed = false;
};

TEST_F(LineMultiSelector, EveryFlatKindListsItsHandbookThroughItsMembershipView)
{
    struct Case {
        int kind;
        const char* settingsName;
        bool stateBox;
    };
    const Case cases[] = {{0, "DeclarantCategories", true},     {1, "Officials", true},
                          {101, "ObtainingTypes", false},        {102, "AddComplClassify", false},
                          {103, "AddComplQuestionClassify", false}, {104, "DeclarantSocialStatuses", true},
                          {105, "ComplControlTypes", false},     {106, "ConsiderationResults", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new group for every kind, titled with the kind's number, so the window title proves
        // that it read this group's row and not an earlier one.
        const int group = newGroup(c.kind, QStringLiteral("Група %1").arg(c.kind));
        TLineMultiSelector* f = make(group);
        EXPECT_EQ(f->DataKind, c.kind);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Група %1").arg(c.kind));
        EXPECT_EQ(f->ShowFilterCheckBox(), c.stateBox);
        EXPECT_EQ(f->PossibleValuesList->Columns().Count(), c.stateBox ? 2 : 1);
        EXPECT_TRUE(f->GetSettingsPath(true).endsWith(QStringLiteral("LineMultiSelectors\\")
                                                      + QString::fromLatin1(c.settingsName)));
        // Both lists were read (their statements prepare and run).
        EXPECT_TRUE(f->PossibleValuesList->DataSet()->Active());
        EXPECT_TRUE(f->SelectedValuesList->DataSet()->Active());
        f->SetModalResult(TLineMultiSelector::mrCancel);
        ProcessReleases();
    }
}

TEST_F(LineMultiSelector, MovesAreWrittenAtOnceAndKeptOnlyWhenAccepted)
{
    const int group = newGroup(0);
    TLineMultiSelector* f = make(group);
    // The passive category is offered only with the box ticked.
    EXPECT_EQ(column(f->PossibleValuesList, QStringLiteral("CATEGORY_FULL_NAME")).size(), 3);
    f->FilterCheckBox->setChecked(true);
    f->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(column(f->PossibleValuesList, QStringLiteral("CATEGORY_FULL_NAME")).size(), 4);

    choose(f->PossibleValuesList, QStringLiteral("CATEGORY_FULL_NAME"), {"Пенсіонери", "Ветерани війни"});
    f->acMoveToRight->trigger();
    // The flag is set by the move itself, before the window closes, so cancelling has to clear it
    // again.
    EXPECT_TRUE(changed);
    EXPECT_EQ(column(f->SelectedValuesList, QStringLiteral("CATEGORY_FULL_NAME")).size(), 2);
    // The search text limits the available list only.
    f->FindEdit->setText(QStringLiteral("пенс"));
    f->RefreshRecords(Variant(), nullptr, true);
    // "Пенсіонери" is already a member and so no longer offered, and the other categories do not
    // match. "Ветерани війни" does not match either but stays chosen, so the search does not reach
    // the right-hand list.
    EXPECT_TRUE(column(f->PossibleValuesList, QStringLiteral("CATEGORY_FULL_NAME")).isEmpty());
    EXPECT_EQ(column(f->SelectedValuesList, QStringLiteral("CATEGORY_FULL_NAME")).size(), 2);
    EXPECT_FALSE(f->acMoveAllToRight->isEnabled());

    // Cancelled: undone, and the caller hears nothing changed.
    f->SetModalResult(TLineMultiSelector::mrCancel);
    ProcessReleases();
    EXPECT_FALSE(changed);
    EXPECT_EQ(members(group), 0);

    f = make(group);
    // Moves the offered rows only: the new window has the box unticked, so 3 go over, one comes
    // back and 2 stay. With the passive category it would end at 3.
    f->acMoveAllToRight->trigger();
    choose(f->SelectedValuesList, QStringLiteral("CATEGORY_FULL_NAME"), {"Пенсіонери"});
    f->acMoveToLeft->trigger();
    f->SetModalResult(TLineMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_TRUE(changed);
    EXPECT_EQ(members(group), 2);
    // Removing every member leaves no row of the group, whatever is selected.
    f = make(group);
    f->acMoveAllToLeft->trigger();
    f->SetModalResult(TLineMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_EQ(members(group), 0);
}

TEST_F(LineMultiSelector, TheExtraConditionLimitsTheOfferAndMarkedMembersAreRed)
{
    // The deputies of official 1: he is never offered, but a member stays listed and removable.
    const int group = newGroup(1);
    addMember(group, 1);
    auto tr = dbtest::StartTransaction(*database);
    TLineMultiSelector* f = make(group, tr.get(), QStringLiteral("D.ID!=1"), QStringLiteral("IIF(D.ID=2,1,0)"));
    EXPECT_FALSE(column(f->PossibleValuesList, QStringLiteral("NAME")).contains("Коваленко Петро Іванович"));
    EXPECT_EQ(column(f->SelectedValuesList, QStringLiteral("NAME")), QStringList{"Коваленко Петро Іванович"});
    choose(f->PossibleValuesList, QStringLiteral("NAME"), {"Шевченко Олена Миколаївна"});
    f->acMoveToRight->trigger();
    // Officials compare the view's CITIZEN_PICKUP_ID with the handbook's ID.
    EXPECT_EQ(dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM TEST_BY_CITIZENPICKUPS_VIEW "
                                                  "WHERE DATA_GROUP_ID=:G AND CITIZEN_PICKUP_ID=2"),
                             {group})
                  .toInt(),
              1);

    TDBExtGrid* chosen = f->SelectedValuesList;
    const QStringList names = column(chosen, QStringLiteral("NAME"));
    ASSERT_EQ(names.size(), 2);
    for (int row = 0; row < 2; ++row) {
        const QVariant color = chosen->model()->index(row, 1).data(Qt::ForegroundRole);
        // Compares two truths, so the test fails both when the marked row is not red and when the
        // other one is. names comes from the same grid, which ties each name to its model row.
        EXPECT_EQ(color.isValid() && color.value<QColor>() == QColor(Qt::red), names[row] == "Шевченко Олена Миколаївна")
            << names[row].toStdString();
    }
    // The mark is 1 only for official 2, who has been moved, so the row left here must carry no
    // colour of its own.
    EXPECT_FALSE(f->PossibleValuesList->model()->index(0, 1).data(Qt::ForegroundRole).isValid());

    choose(chosen, QStringLiteral("NAME"), {"Коваленко Петро Іванович"});
    f->acMoveToLeft->trigger();
    f->SetModalResult(TLineMultiSelector::mrOk);
    ProcessReleases();
    // Pending in the caller's transaction.
    EXPECT_EQ(members(group), 1);
    tr->Commit();
    // This statement returns ITEM_ID, so the 2 is the id of the remaining official and not a
    // number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT ITEM_ID FROM ANALYSIS_DATA_GROUP_MEMBERS WHERE DATA_GROUP_ID=:G"), {group}), 2);
}

TEST_F(LineMultiSelector, MoreMembersThanOneInListHoldsAreRemovedAtOnce)
{
    const int group = newGroup(105);
    // 1600 control types (40 by 40), every one a member.
    const QString prefix = QStringLiteral("Контроль %1-").arg(group);
    // N counts from 0 to 39 and is joined with itself, so A.I * 40 + B.I runs from 0 to 1599
    // without repeats; A.I = 2 and B.I = 5 give 85. The recursion stops at 39 because only rows
    // with I < 39 add another.
    run(QStringLiteral("INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_CODE, COMPL_CONTROL_TYPE_NAME) "
                       "WITH RECURSIVE N (I) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 39) "
                       "SELECT A.I * 40 + B.I, :PREFIX || (A.I * 40 + B.I) FROM N A CROSS JOIN N B"),
        {prefix});
    // The prefix holds the group id and ends in a dash, so STARTING WITH picks only this test's
    // types: "Контроль 1-" does not match "Контроль 12-0".
    run(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, ITEM_ID) SELECT :G, COMPL_CONTROL_TYPE_ID "
                       "FROM COMPL_CONTROL_TYPES WHERE COMPL_CONTROL_TYPE_NAME STARTING WITH :PREFIX"),
        {group, prefix});
    ASSERT_EQ(members(group), 1600);
    TLineMultiSelector* f = make(group);
    // 1600 is above the 1500 values that Firebird traditionally takes in one IN list. The rows are
    // selected and moved with acMoveToLeft, so the window has to handle them as a selection and
    // not as the whole group.
    f->SelectedValuesList->SelectAllRows();
    f->acMoveToLeft->trigger();
    EXPECT_TRUE(column(f->SelectedValuesList, QStringLiteral("COMPL_CONTROL_TYPE_NAME")).isEmpty());
    f->SetModalResult(TLineMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_EQ(members(group), 0);
}

TEST_F(LineMultiSelector, AMemberLockedByAnotherConnectionIsALockConflictAndTheWindowGoesOn)
{
    const int group = newGroup(0);
    addMember(group, 1);
    auto other = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto lock = dbtest::StartTransaction(*other);
    dbtest::SignInAs(*lock, 2);
    // Setting ITEM_ID to itself changes no data but locks the row for as long as this transaction
    // stays open.
    dbtest::Scalar(*lock, QStringLiteral("UPDATE ANALYSIS_DATA_GROUP_MEMBERS SET ITEM_ID=ITEM_ID WHERE DATA_GROUP_ID=:G"),
                   {group});

    int conflicts = 0;
    // The handler is global and the new one holds conflicts by reference, so the saved one has to
    // be back before the test returns.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError& error, std::int32_t, QObject*, const TDatabaseErrorRaiseProc&, bool show) {
        EXPECT_TRUE(show);
        EXPECT_TRUE(IsLockConflict(error)) << error.Message().toStdString();
        ++conflicts;
        return false;
    };
    TLineMultiSelector* f = make(group);
    f->acMoveAllToLeft->trigger();
    EXPECT_EQ(conflicts, 1);
    // The window's own transaction survives the error: the member is still listed and, once the
    // other connection rolls back, the same command in the same window succeeds.
    EXPECT_EQ(column(f->SelectedValuesList, QStringLiteral("CATEGORY_FULL_NAME")), QStringList{"Пенсіонери"});
    lock->Rollback();
    f->acMoveAllToLeft->trigger();
    EXPECT_TRUE(column(f->SelectedValuesList, QStringLiteral("CATEGORY_FULL_NAME")).isEmpty());
    f->SetModalResult(TLineMultiSelector::mrOk);
    ProcessReleases();
    DatabaseErrorHandler = saved;
    EXPECT_EQ(members(group), 0);
}

// The close cannot end the edit scope when its savepoint is gone from the caller's transaction:
// the error is shown, and only a cancelled window still tells the caller nothing changed; an
// accepted one leaves his flag set, since the moves stand in his transaction.
TEST_F(LineMultiSelector, AFailedEndOfTheMovesClearsTheChangedFlagOnlyWhenCancelled)
{
    struct Case {
        const char* name;
        std::int32_t result;
        bool changedAfter;
    };
    const Case cases[] = {{"accepted", TLineMultiSelector::mrOk, true},
                          {"cancelled", TLineMultiSelector::mrCancel, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int group = newGroup(0);
        auto tr = dbtest::StartTransaction(*database);
        int errors = 0;
        const TDatabaseErrorEvent saved = DatabaseErrorHandler;
        DatabaseErrorHandler = [&](const EIBError&, std::int32_t, QObject*, const TDatabaseErrorRaiseProc&, bool show) {
            EXPECT_TRUE(show);
            ++errors;
            return false;
        };
        // The accepted case leaves the flag set, so it is cleared here; otherwise the ASSERT below
        // would pass for the second case without any move.
        changed = false;
        TLineMultiSelector* f = make(group, tr.get());
        f->acMoveAllToRight->trigger();
        ASSERT_TRUE(changed);
        // Takes away the savepoint the window set in tr, so ending its scope at closing fails. The
        // name has to match the one the window uses, or this statement would fail instead.
        dbtest::Scalar(*tr, QStringLiteral("RELEASE SAVEPOINT GroupDataContent"));
        f->SetModalResult(c.result);
        ProcessReleases();
        DatabaseErrorHandler = saved;
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(changed, c.changedAfter);
        // Whatever the flag says, the moves were only pending in tr, so they end here and leave
        // nothing committed.
        tr->Rollback();
    }
}

TEST_F(LineMultiSelector, GroupsTheWindowDoesNotEditAreRefusedWithAMessage)
{
    struct Case {
        int group;
        QString message;
    };
    const int categorised = newGroup(5);
    const QList<Case> cases = {
        {categorised, QString(Fsr::_strDataKindNotEdited).arg(5)},
        {newGroup(7), QString(Fsr::_strDataKindNotEdited).arg(7)},
        {999999, QString(Fsr::_strDataGroupNotFound).arg(999999)},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so Texts() holds this case's message alone; a second dialog
        // would make the comparison fail.
        ModalAnswerer answerer;
        ShowLineMultiSelector(nullptr, c.group, database.get(), nullptr, QString(), QString(), QString(), &changed);
        EXPECT_EQ(answerer.Texts(), QStringList{c.message});
    }
    // Only a visible window counts, so a hidden one still waiting to be deleted would not matter.
    // For other widgets qobject_cast gives null, and the && then keeps isVisible() from being
    // reached.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TLineMultiSelector*>(widget) && widget->isVisible());
}

TEST_F(LineMultiSelector, AResetOfTheSettingsReopensTheWindowOnTheGroupAsItWas)
{
    const int group = newGroup(0);
    int showings = 0;
    QStringList chosenAtOpening;
    // ShowLineMultiSelector() does not return until the window is closed, so the steps run from a
    // timer that fires inside its modal loop.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TLineMultiSelector*>(QApplication::activeModalWidget());
        // The timer keeps firing every 10 ms while a window is open; the property lets each window
        // be handled once. The window opened after the reset is a new object without the property,
        // so it is counted as the second showing.
        if (!f || f->property("rzSeen").toBool())
            return;
        f->setProperty("rzSeen", true);
        ++showings;
        // Read before any move. In the second window 0 therefore means that the moves made before
        // ResetSettings() were undone; otherwise the moved categories would be listed.
        chosenAtOpening << QString::number(column(f->SelectedValuesList, QStringLiteral("CATEGORY_FULL_NAME")).size());
        if (showings == 1) {
            f->acMoveAllToRight->trigger();
            f->ResetSettings(nullptr);
        } else {
            f->SetModalResult(TLineMultiSelector::mrOk);
        }
    });
    driver.start(10);
    ShowLineMultiSelector(nullptr, group, database.get(), nullptr, QString(), QString(), QString(), &changed);
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(chosenAtOpening, (QStringList{"0", "0"}));
    EXPECT_EQ(members(group), 0);
}

TEST_F(LineMultiSelector, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const int group = newGroup(1, QStringLiteral("Заступники - Коваленко Петро Іванович"));
    addMember(group, 2);
    // Official 1 is kept out of the offer, as in the test of the extra condition, while official 2
    // is already chosen, so the picture shows both lists in use.
    TLineMultiSelector* f = make(group, nullptr, QStringLiteral("D.ID!=1"));
    f->activateWindow();
    QTest::qWait(150);
    EXPECT_TRUE(f->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("LineMultiSelector.png"))));
    f->close();
}

} // namespace
