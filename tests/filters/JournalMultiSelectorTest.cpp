// The registration journal's access selector over the schema: what each group lists on both
// sides, moves written at once and kept or undone at closing (in its own transaction and inside
// a caller's), the allowed count and the changed flag, the read-only journal, and the group
// type without lists.
#include "filters/JournalMultiSelector.h"

#include "SelectorFixture.h"

#include "framework/forms/DBLazyEdit.h"
#include "shell/Handbookrecords.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace selectortest;

namespace {

// The argument is a copy, so the caller's list keeps its order. Expected lists compared with the
// result must be typed in plain QString order, as "Заява", "Лист", "Скарга" are.
QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

class JournalMultiSelector : public SelectorDatabase {
protected:
    // params keeps a pointer to the journal member, so a test that changes journal also changes
    // what the next window sees. Both live as long as the fixture, which has to outlast the
    // windows.
    void SetUp() override
    {
        SelectorDatabase::SetUp();
        journal.Id = Variant(newJournalId());
        journal.REG_JOURNAL_TYPE = 1;
        InitJournalSelectorParams(params);
        params.Journal = &journal;
        params.Caption = QStringLiteral("Типи документів журналу");
    }

    // The form is shown without a modal loop, so the test can trigger its actions and read its
    // grids between steps. GroupType is written into the shared params and stays there for the
    // next window. A null transaction leaves the window to work in one of its own.
    TJournalMultiSelector* make(std::int32_t groupType, TIBTransaction* transaction = nullptr)
    {
        params.GroupType = groupType;
        auto* form = CreateDBExtForm<TJournalMultiSelector>(nullptr, transaction, database.get(), &params);
        form->show();
        return form;
    }
    void allow(std::int32_t groupType, int record)
    {
        run(QStringLiteral("INSERT INTO ACCESS_PARAMS (ACCESS_PARAM_GROUP_TYPE, REG_JOURNAL_ID, RECORD_ID) "
                           "VALUES (:G, :J, :R)"),
            {groupType, journal.Id.ToInt(), record});
    }
    // Reads in a transaction started here, so rows still uncommitted elsewhere do not show. That
    // is how the tests tell kept moves from pending ones. ORDER BY lets the result be compared
    // with a literal list.
    QList<int> allowed(std::int32_t groupType)
    {
        QList<int> ids;
        auto tr = dbtest::StartTransaction(*database);
        TIBQuery q(database.get(), tr.get());
        q.SetSQLText(QStringLiteral("SELECT RECORD_ID FROM ACCESS_PARAMS WHERE ACCESS_PARAM_GROUP_TYPE=:G "
                                    "AND REG_JOURNAL_ID=:J ORDER BY RECORD_ID"));
        q.ParamByName(QStringLiteral("G")).SetAsInteger(groupType);
        q.ParamByName(QStringLiteral("J")).SetValue(journal.Id);
        q.Open();
        for (; !q.Eof(); q.Next())
            ids << q.Fields(0).AsInteger();
        return ids;
    }

    TRegJournalData journal;
    TJournalSelectorParams params;
};

TEST_F(JournalMultiSelector, EachGroupListsItsHandbookOnBothSides)
{
    struct Case {
        std::int32_t group;
        int allowedRecord;
        const char* nameField;
        QStringList available;
        QStringList chosen;
        bool filterBox;
        // Read only when filterBox is true: officials go from 2 to 3 rows, while document types
        // stay at 3.
        int availableWithPassive; // with the box ticked
    };
    const QList<Case> cases = {
        // Report templates of report type 0 whose mask holds the journal's type 1 (bit 2).
        {TJournalMultiSelector::gtStatReports, 903, "REPORT_NAME", {"Звіт про вхідні документи"},
         {"Зведений звіт за всіма журналами"}, false, 1},
        // Records no longer in use are offered only with the box ticked, but stay chosen.
        {TJournalMultiSelector::gtDocumentTypes, 4, "NAME", {"Заява", "Лист", "Скарга"}, {"Телеграма"}, true, 3},
        {TJournalMultiSelector::gtOfficials, 2, "NAME",
         {"Бондаренко Андрій Васильович", "Коваленко Петро Іванович"}, {"Шевченко Олена Миколаївна"}, true, 3},
    };
    // All cases share one journal, so the rows allowed for earlier groups are still there. Each
    // chosen list holding just its own record shows that the group type keeps them apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        allow(c.group, c.allowedRecord);
        TJournalMultiSelector* f = make(c.group);
        TDBExtGrid* name = f->AvailableGrid;
        EXPECT_EQ(sorted(column(name, QString::fromLatin1(c.nameField))), c.available);
        EXPECT_EQ(column(f->ChosenGrid, QString::fromLatin1(c.nameField)), c.chosen);
        EXPECT_EQ(f->ShowFilterCheckBox(), c.filterBox);
        if (c.filterBox) {
            f->FilterCheckBox->setChecked(true);
            f->RefreshRecords(Variant(), nullptr, true);
            EXPECT_EQ(column(name, QString::fromLatin1(c.nameField)).size(), c.availableWithPassive);
        }
        // The search text limits the available list only; the chosen one keeps every record.
        f->FindEdit->setText(QStringLiteral("ZZZ"));
        // The box stays ticked here, so an empty list means the search text also holds back the
        // passive records.
        f->RefreshRecords(Variant(), nullptr, true);
        EXPECT_TRUE(column(name, QString::fromLatin1(c.nameField)).isEmpty());
        EXPECT_EQ(column(f->ChosenGrid, QString::fromLatin1(c.nameField)), c.chosen);
        EXPECT_FALSE(f->acMoveToRight->isEnabled());
        f->SetModalResult(TJournalMultiSelector::mrCancel);
        ProcessReleases();
    }
}

TEST_F(JournalMultiSelector, EveryGroupReadsBothListsAndKeepsItsOwnSettings)
{
    const std::pair<std::int32_t, const char*> groups[] = {
        {TJournalMultiSelector::gtStatReports, "RegJournalStatReports"},
        {TJournalMultiSelector::gtObtainTypes, "RegJournalObtainTypes"},
        {TJournalMultiSelector::gtDocumentTypes, "RegJournalDocuments"},
        {TJournalMultiSelector::gtNomenclatures, "RegJournalNomenclatures"},
        {TJournalMultiSelector::gtQuestions, "RegJournalQuestions"},
        {TJournalMultiSelector::gtOfficials, "RegJournalOfficials"},
        {TJournalMultiSelector::gtExecutives, "RegJournalExecutives"},
    };
    for (const auto& [group, settingsName] : groups) {
        SCOPED_TRACE(settingsName);
        TJournalMultiSelector* f = make(group);
        EXPECT_TRUE(f->AvailableGrid->DataSet()->Active());
        EXPECT_TRUE(f->ChosenGrid->DataSet()->Active());
        EXPECT_TRUE(f->GetSettingsPath(true).endsWith(QStringLiteral("LineMultiSelectors\\")
                                                      + QString::fromLatin1(settingsName)));
        f->SetModalResult(TJournalMultiSelector::mrCancel);
        ProcessReleases();
    }
}

TEST_F(JournalMultiSelector, MovesAreKeptByAcceptingAndUndoneByAnyOtherClose)
{
    const auto group = TJournalMultiSelector::gtDocumentTypes;
    allow(group, 1);
    // -1 cannot be a real count, so it shows whether the window wrote AllowedCount at all; 0 could
    // be a genuine result.
    std::int32_t count = -1;
    params.AllowedCount = &count;

    // Cancelled and closed by the close box: the rows are as before, nothing changed.
    for (bool closeBox : {false, true}) {
        // The second pass starts from the rows the first one left, so a move that survived
        // cancelling would also spoil its count of 3, made of one allowed record and two moved.
        TJournalMultiSelector* f = make(group);
        choose(f->AvailableGrid, QStringLiteral("NAME"), {"Заява", "Скарга"});
        f->acMoveToRight->trigger();
        EXPECT_EQ(column(f->ChosenGrid, QStringLiteral("NAME")).size(), 3);
        // Clearing the list also removes the record allowed before the window opened, so the undo
        // has to bring a row back as well as drop new ones.
        f->acMoveAllToLeft->trigger();
        EXPECT_TRUE(column(f->ChosenGrid, QStringLiteral("NAME")).isEmpty());
        if (closeBox)
            f->close();
        else
            f->SetModalResult(TJournalMultiSelector::mrCancel);
        ProcessReleases();
        EXPECT_EQ(allowed(group), QList<int>{1});
        EXPECT_FALSE(params.Changes);
        EXPECT_EQ(count, -1);
    }

    // Accepted with no move: the count is written, nothing changed.
    TJournalMultiSelector* f = make(group);
    f->SetModalResult(TJournalMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_FALSE(params.Changes);
    EXPECT_EQ(count, 1);

    // Accepted after moves: committed in the window's own transaction.
    f = make(group);
    // Starts from record 1, adds the two others and then takes 1 ("Лист") away, which leaves 2 and
    // 3 and a count of 2.
    choose(f->AvailableGrid, QStringLiteral("NAME"), {"Заява", "Скарга"});
    f->acMoveToRight->trigger();
    choose(f->ChosenGrid, QStringLiteral("NAME"), {"Лист"});
    f->acMoveToLeft->trigger();
    f->SetModalResult(TJournalMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_TRUE(params.Changes);
    EXPECT_EQ(count, 2);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(allowed(group), (QList<int>{2, 3}));
}

TEST_F(JournalMultiSelector, InsideTheCallersTransactionOnlyTheWindowsWorkIsUndone)
{
    const auto group = TJournalMultiSelector::gtQuestions;
    auto tr = dbtest::StartTransaction(*database);
    // The caller's own earlier work in the same transaction.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO ACCESS_PARAMS (ACCESS_PARAM_GROUP_TYPE, REG_JOURNAL_ID, RECORD_ID) "
                                       "VALUES (:G, :J, 1)"),
                   {group, journal.Id.ToInt()});
    TJournalMultiSelector* f = make(group, tr.get());
    EXPECT_EQ(column(f->ChosenGrid, QStringLiteral("NAME")).size(), 1);
    f->acMoveAllToRight->trigger();
    f->SetModalResult(TJournalMultiSelector::mrCancel);
    ProcessReleases();
    const QString countSql = QStringLiteral("SELECT COUNT(*) FROM ACCESS_PARAMS WHERE REG_JOURNAL_ID=:J");
    // 1 means the caller's insert survived and the window's rows did not. Rolling back the whole
    // transaction would give 0, and undoing nothing would give more.
    EXPECT_EQ(dbtest::Scalar(*tr, countSql, {journal.Id.ToInt()}).toInt(), 1);

    f = make(group, tr.get());
    f->acMoveAllToRight->trigger();
    f->SetModalResult(TJournalMultiSelector::mrOk);
    ProcessReleases();
    EXPECT_TRUE(params.Changes);
    // Pending in the caller's transaction until the caller commits.
    EXPECT_TRUE(allowed(group).isEmpty());
    // Counted inside the transaction before the commit. The total depends on how many questions
    // the handbook offers, so the check after Commit() compares with it instead of a fixed number.
    // Above 1 means the window added rows to the caller's.
    const int all = dbtest::Scalar(*tr, countSql, {journal.Id.ToInt()}).toInt();
    EXPECT_GT(all, 1);
    tr->Commit();
    EXPECT_EQ(allowed(group).size(), all);
}

TEST_F(JournalMultiSelector, AReadOnlyJournalShowsItsListsWithoutCommands)
{
    allow(TJournalMultiSelector::gtOfficials, 1);
    params.ReadOnly = true;
    TJournalMultiSelector* f = make(TJournalMultiSelector::gtOfficials);
    EXPECT_EQ(column(f->ChosenGrid, QStringLiteral("NAME")).size(), 1);
    // Three officials are in use and one is allowed, so two are offered. With both lists filled,
    // the disabled moves below come from ReadOnly and not from an empty side.
    EXPECT_EQ(column(f->AvailableGrid, QStringLiteral("NAME")).size(), 2);
    for (QAction* action : {f->acCommit, f->acMoveToRight, f->acMoveAllToRight, f->acMoveToLeft, f->acMoveAllToLeft})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    f->close();
}

TEST_F(JournalMultiSelector, AGroupTypeWithoutListsOpensNothing)
{
    params.GroupType = 0;
    EXPECT_EQ(ShowJournalMultiSelector(nullptr, params, database.get(), nullptr), TJournalMultiSelector::mrCancel);
    // topLevelWidgets() lists hidden windows as well, so a window created but never shown would be
    // found too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TJournalMultiSelector*>(widget), nullptr);
}

TEST_F(JournalMultiSelector, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    allow(TJournalMultiSelector::gtDocumentTypes, 1);
    params.Caption = QStringLiteral("Перелік типів документів журналу");
    TJournalMultiSelector* f = make(TJournalMultiSelector::gtDocumentTypes);
    f->activateWindow();
    QTest::qWait(150);
    // save() returns false when the file cannot be written, so a wrong folder fails the test.
    EXPECT_TRUE(f->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("JournalMultiSelector.png"))));
    f->close();
}

} // namespace
