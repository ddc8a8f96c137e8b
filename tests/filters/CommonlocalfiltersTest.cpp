// The particular rules of the task filters, the action log filter, the originals filter and the
// category picking: the fields they carry for other windows survive clearing and loading, and
// the action log filter's always-written values and action kinds.
#include "FilterTestKey.h"

#include <gtest/gtest.h>

namespace {

using filtertest::FilterKeyTest;

// For each filter the fields set by the opener are given values unlike their defaults, then the
// filter is cleared, loaded or assigned. A field that was reset by mistake therefore shows up as a
// difference.
TEST_F(FilterKeyTest, TheTaskFiltersCarryTheirOpeningParametersOverClearingAndLoading)
{
    TTasksFilter tasks(nullptr, false);
    EXPECT_EQ(std::tuple(tasks.DirectFrom, tasks.DocCorrespondent, tasks.TaskStages, tasks.FilterControlsMask),
              std::tuple(1, QStringLiteral("%"), 31, 127));
    // 5 instead of the initial 127, so that a reset to the default could not pass unnoticed.
    tasks.FilterControlsMask = 5;
    filtertest::FillPick(tasks.Document, 44, QStringLiteral("Звернення № 12"));
    tasks.Document.SetValue(3, 2);
    tasks.JournalParams.Id = 2;
    tasks.JournalParams.FName = QStringLiteral("Журнал звернень");
    tasks.OpenMode = 1;
    tasks.Changed = true;
    // DirectFrom is the counterexample: it is an ordinary search field, so Clear has to bring it
    // back from 2 to 1.
    tasks.DirectFrom = 2;
    // Collects just the carried fields, so that one comparison serves after Clear, after loading
    // and after Assign.
    const auto carried = [](const TTasksFilter& f) {
        return std::tuple(f.FilterControlsMask, f.Document.Key, f.Document.GetValue(3), f.JournalParams.Id,
                          f.JournalParams.FName, f.OpenMode, f.Changed);
    };
    const auto expected = carried(tasks);
    tasks.Clear(1, true);
    EXPECT_EQ(tasks.DirectFrom, 1);
    EXPECT_EQ(carried(tasks), expected);
    // The key starts without values, so whatever the filter loads comes from the two writes below.
    openNewKey();
    // 0 differs from the cleared value 1, so finding it afterwards proves that the value was read
    // from the store.
    store.WriteInteger(QStringLiteral("DirectFrom"), 0);
    store.WriteString(QStringLiteral("ManagerName"), QStringLiteral("без ключа"));   // no id: not read
    tasks.LoadFromStore(&store, 1);
    EXPECT_EQ(tasks.DirectFrom, 0);
    EXPECT_EQ(tasks.Manager.GetText(0), QString());
    EXPECT_EQ(carried(tasks), expected);
    // Assign has to pass the carried fields on as well, since a filter filled by one window can be
    // handed to another this way.
    TTasksFilter opened(nullptr, false);
    opened.Assign(tasks);
    EXPECT_EQ(carried(opened), expected);

    TTaskDocumentsFilter documents(nullptr, false);
    filtertest::FillPick(documents.ObjectData, 8, QStringLiteral("Доручення"));
    documents.ObjectType = 4;
    documents.TaskDocumentsList = false;
    documents.Changed = true;
    // Types is not carried: loading from a key without it gives 0, while the four fields set above
    // it stay.
    documents.Types = 3;
    openNewKey();
    documents.LoadFromStore(&store, 1);
    EXPECT_EQ(std::tuple(documents.ObjectData.Key, documents.ObjectType, documents.TaskDocumentsList, documents.Changed,
                         documents.Types),
              std::tuple(Variant(8), 4, false, true, 0));
    documents.Clear(1, true);
    // Here Clear drops Changed, although loading kept it and the tasks filter keeps it through
    // both. ObjectType survives either way.
    EXPECT_FALSE(documents.Changed);
    EXPECT_EQ(documents.ObjectType, 4);

    TTaskDocumentsRegFilter registry(nullptr, false);
    EXPECT_EQ(std::tuple(registry.LinkedDocNum, registry.TaskDocNum, registry.LinkedDocCorr, registry.TaskDocContent),
              std::tuple(QString(), QString(), QStringLiteral("%"), QStringLiteral("%")));
    registry.LinkMode = 1;
    registry.LinkTargetKind = 3;
    registry.LinkTexts = {QStringLiteral("1,2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    filtertest::FillPick(registry.LinkTarget, 6, QStringLiteral("Виконавець"));
    openNewKey();
    // Loading and clearing run one after the other before a single comparison, so the link fields
    // have to survive both.
    registry.LoadFromStore(&store, 1);
    registry.Clear(1, true);
    EXPECT_EQ(std::tuple(registry.LinkMode, registry.LinkTargetKind, registry.LinkTexts[0], registry.LinkTarget.Key),
              std::tuple(1, 3, QStringLiteral("1,2"), Variant(6)));

    // The course of execution: Clear gives every field its cleared value, the opener's tag stays.
    TTaskStagesFilter stages(nullptr, false);
    stages.Tag = 9;
    // From here on each field gets a value other than its cleared one; otherwise the comparison
    // after Clear would prove nothing.
    stages.TaskStageType = 3;
    stages.ManagerTermChangesMap = DefaultManagerTermChangesMap;
    stages.ExecutiveStageDates = TDateRestriction(0x4001);
    stages.LoadTaskHeader = true;
    stages.SkipComplQuestionId = 4;
    filtertest::FillPick(stages.TaskData, 10, QStringLiteral("2024-03-05"));
    stages.PartsViewName = QStringLiteral("TASK_PARTS_REG_VIEW");
    stages.Clear(1, true);
    EXPECT_EQ(stages.Tag, 9);
    EXPECT_EQ(std::tuple(stages.TaskStageType, stages.ManagerTermChangesMap, stages.ExecutiveStageDates.Word,
                         stages.LoadTaskHeader, stages.SkipComplQuestionId, stages.TaskData.Key, stages.PartsViewName),
              std::tuple(0, TTaskStagesMap(0), 0u, false, Variant(), Variant(), QStringLiteral("TASK_PARTS_VIEW")));
}

TEST_F(FilterKeyTest, TheActionLogFilterAlwaysWritesItsTextAndKinds)
{
    // A new filter and a cleared one differ in Content: it is empty after construction and "%"
    // after Clear.
    TUserActionsFilter made;
    EXPECT_EQ(made.Content, QString());
    EXPECT_EQ(made.Actions, uakAddition | uakEdit | uakPrinting);
    EXPECT_TRUE(made.ObjectWide);
    made.Clear(1, true);
    EXPECT_EQ(made.Content, QStringLiteral("%"));
    EXPECT_EQ(made.Actions, 0x0B);
    // Both values are written although they are the cleared ones, and no other field is. Actions
    // is stored as a single binary byte.
    EXPECT_EQ(dumpOf(made, 1), (QStringList{QStringLiteral("Actions=b:0b"), QStringLiteral("Content=s:%")}));

    // What the opener set stays over clearing and loading.
    made.ObjectName = QStringLiteral("RORADOZURO");
    made.ObjectId = 3;
    made.RecordId = 120;
    made.ObjectWide = false;
    // The key's name is kept because the cases below reopen this same key.
    const QString key = openNewKey();
    store.WriteString(QStringLiteral("UserName"), QStringLiteral("Петренко"));   // no id: not read
    made.LoadFromStore(&store, 1);
    EXPECT_EQ(std::tuple(made.ObjectName, made.ObjectId, made.RecordId, made.ObjectWide),
              std::tuple(QStringLiteral("RORADOZURO"), Variant(3), Variant(120), false));
    EXPECT_EQ(made.User.GetText(0), QString());
    EXPECT_EQ(made.Actions, 0x0B);

    // A stored set of no kind at all would list nothing: it loads as the default.
    struct Case {
        std::uint8_t stored;
        std::uint8_t loaded;
    } cases[] = {{0x00, 0x0B}, {0x04, 0x04}, {0x0F, 0x0F}};
    // An empty set, 0x00, is replaced by 0x0B. Any other set here is taken as stored, even 0x04,
    // which shares no bit with the default.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stored));
        // Each pass overwrites Actions in the same key, so after the loop it holds the last case's
        // 0x0F. The selector check below relies on that; reordering the cases would change what it
        // reads.
        reopen(key);
        store.WriteBinaryData(QStringLiteral("Actions"), &c.stored, 1);
        // A new filter for each case, so that a value loaded earlier cannot be mistaken for this
        // one.
        TUserActionsFilter loaded;
        loaded.LoadFromStore(&store, 1);
        EXPECT_EQ(loaded.Actions, c.loaded);
    }

    // The selection by users keeps 0 as it is: no condition on the kind.
    reopen(key);
    TUserActionsSelectorFilter selector;
    // 2 is neither of the values expected below, so both results must come from loading: 0x0F from
    // the reused key, then 0 from a key without Actions.
    selector.Actions = 2;
    selector.LoadFromStore(&store, 1);
    EXPECT_EQ(selector.Actions, 0x0F);
    openNewKey();
    selector.LoadFromStore(&store, 1);
    EXPECT_EQ(selector.Actions, 0);
}

TEST_F(FilterKeyTest, TheOriginalsFilterKeepsWhatItIsOpenedWith)
{
    // The provider captures nothing, so it converts to a plain function pointer, and the tuple
    // below can compare MailFiller for equality.
    const auto provider = [](QWidget*, TMailServerParams&, QString&, QString&, QString&, QString&, QString&,
                             QString&) { return true; };
    TDocOriginalsFilter filter;
    filter.DocumentText = QStringLiteral("Звернення № 5 від 05.03.2024");
    filter.ReferenceDate = 45356;
    filter.EditableSince = 45300.5;
    filter.Changed = true;
    filter.OriginalsCount = 3;
    filter.MailFiller = provider;
    filter.DocumentId = 5;
    filter.DocumentKind = 4;
    filter.Caption = QStringLiteral("Звернення № 5 - оригінали");
    filter.DefaultName = QStringLiteral("Скан");
    filter.ReadOnly = true;
    // Name is left out of the carried fields on purpose: it is a search text, and loading from a
    // key without it has to return it to "%".
    filter.Name = QStringLiteral("Лист%");
    const auto carried = [](const TDocOriginalsFilter& f) {
        return std::tuple(f.DocumentText, f.ReferenceDate, f.EditableSince, f.Changed, f.OriginalsCount,
                          f.MailFiller, f.DocumentId, f.DocumentKind, f.Caption, f.DefaultName, f.ReadOnly);
    };
    // Taken before the first load and used for all three later comparisons, so a loss at any step
    // is measured against the opener's values.
    const auto expected = carried(filter);

    openNewKey();
    store.WriteInteger(QStringLiteral("Type"), 2);
    filter.LoadFromStore(&store, 1);
    EXPECT_EQ(carried(filter), expected);
    EXPECT_EQ(filter.Name, QStringLiteral("%"));
    EXPECT_EQ(filter.Type, 2);
    TDocOriginalsFilter window(nullptr, false);
    window.Assign(filter);
    EXPECT_EQ(carried(window), expected);
    // Clearing the assigned copy keeps what it was opened with and resets only the search part:
    // Type goes from 2 back to 0.
    window.Clear(1, true);
    EXPECT_EQ(carried(window), expected);
    EXPECT_EQ(window.Type, 0);

    // The category picking filter behaves the opposite way: it carries nothing over, so Clear
    // empties both the kind and the key.
    TCategoryItemsSelectFilter picking;
    picking.CategoryKind = 6;
    picking.Key = 15;
    picking.Clear(1, true);
    EXPECT_EQ(std::tuple(picking.CategoryKind, picking.Key), std::tuple(0, Variant()));
}

}
