// A window that outlives the call that opened it keeps a clone of its opening parameters: the
// clone must be of the record's own class (the windows cast to it) and hold its whole state,
// the stored values and those only the openers and the windows set, apart from the source.
#include "FilterCases.h"

#include "support/SettingsStores.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using filtertest::FilterCase;

// One registry store shared by all dumps of a test. The order of the members matters: the store is
// made from the kind, so the kind has to be declared first, and it is destroyed last.
struct CloneStore {
    testsupport::RegistryStoreKind kind;
    std::unique_ptr<TBaseRegistryController> store = kind.make();
    int keys = 0;

    // Each call saves into a new numbered key, so values left by an earlier record cannot slip
    // into the result. Two dumps can be compared although their keys differ.
    QStringList dumpOf(TDBFormFilter& filter, unsigned groups)
    {
        const QString path = QStringLiteral("Software\\FilterCloneTest\\Key%1").arg(++keys);
        store->CloseKey();
        EXPECT_TRUE(store->OpenKey(path, true));
        filter.SaveToStore(groups, store.get());
        return testsupport::DumpKey(*store, path);
    }
};

TEST(FilterClone, EveryStoredRecordClonesWholeIntoItsOwnClassWithoutTheLayoutTemplate)
{
    // Declared outside the loop because every source below holds a plain pointer to this store.
    CloneStore stores;
    for (const FilterCase& c : filtertest::AllStoredFilters()) {
        SCOPED_TRACE(c.name.toStdString());
        auto source = c.make(nullptr, false);
        c.fill(*source, 3);
        source->Key = 17;
        // A non-null pointer is needed here, or the check for null on the clone would pass even if
        // the clone copied it.
        source->TemplateStore = stores.store.get();

        const std::unique_ptr<TDBFormFilter> clone = source->Clone();
        // A fatal check, since the clone is dereferenced next; a null clone ends the whole test,
        // not just this record's turn.
        ASSERT_TRUE(clone);
        // Both operands are dereferenced, so the run-time classes are compared. A clone cut down
        // to a base class would fail here.
        EXPECT_EQ(typeid(*clone), typeid(*source));
        EXPECT_EQ(clone->Key, Variant(17));
        EXPECT_EQ(clone->TemplateStore, nullptr);
        // Kept in a variable because it serves twice: against the source now, and against the
        // clone again once the source is cleared.
        const QStringList cloned = stores.dumpOf(*clone, c.groups);
        EXPECT_EQ(cloned, stores.dumpOf(*source, c.groups));

        // Clears everything, the extended part included, without reloading defaults. If the clone
        // shared any stored data with its source, its second dump would differ from the first.
        source->Clear(1, false);
        EXPECT_EQ(stores.dumpOf(*clone, c.groups), cloned);
    }
}

// The values a record never stores, which only a clone carries to the window made again.
struct UnstoredCase {
    const char* name;
    // Gives a fresh record, on which kept must return false.
    std::function<std::unique_ptr<TDBFormFilter>()> make;
    std::function<void(TDBFormFilter&)> set;
    // Must test every value that set assigns, otherwise the loss of an untested one goes
    // unnoticed.
    std::function<bool(const TDBFormFilter&)> kept;
};

// The record class has to be named at each call, because the callers pass generic lambdas from
// which it cannot be deduced. Setting uses a static cast, as the record comes from the matching
// make.
template <class F>
UnstoredCase unstored(const char* name, std::function<void(F&)> set, std::function<bool(const F&)> kept)
{
    return {name, [] { return filtertest::MakeFilter<F>(nullptr, false); },
            [set](TDBFormFilter& f) { set(static_cast<F&>(f)); },
            [kept](const TDBFormFilter& f) {
                // The clone's class is itself under test, so a record of another class yields
                // false here instead of being read through a wrong cast.
                const auto* record = dynamic_cast<const F*>(&f);
                return record && kept(*record);
            }};
}

std::vector<UnstoredCase> unstoredCases()
{
    // Static, because the lambdas holding its address run after this function has returned. The
    // address merely serves as a recognisable non-null pointer, which the lambdas assign and
    // compare but do not follow.
    static int someRecord = 0;
    auto* const pointed = reinterpret_cast<TComplaintData*>(&someRecord);
    return {
        unstored<TTaskStagesFilter>(
            "TTaskStagesFilter", [](auto& f) { f.TaskStageType = 5; f.PartsViewName = QStringLiteral("V"); f.TaskData.Key = 9; },
            [](const auto& f) { return f.TaskStageType == 5 && f.PartsViewName == QStringLiteral("V") && f.TaskData.Key == Variant(9); }),
        unstored<TRepeatedlyRoradozuroFilter>(
            "TRepeatedlyRoradozuroFilter", [](auto& f) { f.Content = QStringLiteral("вода"); f.BaseQuestion.Key = 4; },
            [](const auto& f) { return f.Content == QStringLiteral("вода") && f.BaseQuestion.Key == Variant(4); }),
        unstored<TCategoryItemsSelectFilter>(
            "TCategoryItemsSelectFilter", [](auto& f) { f.CategoryKind = 6; }, [](const auto& f) { return f.CategoryKind == 6; }),
        unstored<TReportParamsSelectFilter>(
            "TReportParamsSelectFilter", [](auto& f) { f.ReportKind = 1; f.ReportName = QStringLiteral("Звіт"); },
            [](const auto& f) { return f.ReportKind == 1 && f.ReportName == QStringLiteral("Звіт"); }),
        unstored<TObtainingWaysFilter>(
            "TObtainingWaysFilter",
            [pointed](auto& f) { f.ComplaintRecord = pointed; f.ResultText = QStringLiteral("поштою"); f.WaysCount = 2; f.CardReadOnly = true; },
            [pointed](const auto& f) {
                // All four values are joined, so losing a single one fails the case. The pointer
                // is compared by address: the clone must refer to the same complaint record.
                return f.ComplaintRecord == pointed && f.ResultText == QStringLiteral("поштою") && f.WaysCount == 2 && f.CardReadOnly;
            }),
        unstored<TMailingListTemplateFilter>(
            "TMailingListTemplateFilter", [](auto& f) { f.Template.Key = 8; f.Changed = true; },
            [](const auto& f) { return f.Template.Key == Variant(8) && f.Changed; }),
        unstored<TGroupPacksFilter>(
            "TGroupPacksFilter", [](auto& f) { f.GroupPackId = 12; f.ReportId = 3; f.GroupingSession = 7; },
            [](const auto& f) { return f.GroupPackId == 12 && f.ReportId == 3 && f.GroupingSession == 7; }),
        unstored<TTasksFilter>(
            "TTasksFilter", [](auto& f) { f.OpenMode = 1; f.Document.Key = 21; f.FilterControlsMask = 3; f.Changed = true; },
            [](const auto& f) { return f.OpenMode == 1 && f.Document.Key == Variant(21) && f.FilterControlsMask == 3 && f.Changed; }),
        unstored<TTaskDocumentsFilter>(
            "TTaskDocumentsFilter", [](auto& f) { f.ObjectType = 3; f.ObjectData.Key = 30; f.TaskDocumentsList = false; },
            [](const auto& f) { return f.ObjectType == 3 && f.ObjectData.Key == Variant(30) && !f.TaskDocumentsList; }),
        unstored<TTaskDocumentsRegFilter>(
            "TTaskDocumentsRegFilter", [](auto& f) { f.LinkMode = 1; f.LinkTexts[2] = QStringLiteral("Лист"); },
            [](const auto& f) { return f.LinkMode == 1 && f.LinkTexts[2] == QStringLiteral("Лист"); }),
        unstored<TUserActionsFilter>(
            "TUserActionsFilter", [](auto& f) { f.ObjectName = QStringLiteral("COMPLAINTS"); f.RecordId = 44; f.ObjectWide = false; },
            [](const auto& f) { return f.ObjectName == QStringLiteral("COMPLAINTS") && f.RecordId == Variant(44) && !f.ObjectWide; }),
        unstored<TDocOriginalsFilter>(
            "TDocOriginalsFilter", [](auto& f) { f.DocumentKind = 2; f.DocumentId = 55; f.Caption = QStringLiteral("Оригінали"); },
            [](const auto& f) { return f.DocumentKind == 2 && f.DocumentId == Variant(55) && f.Caption == QStringLiteral("Оригінали"); }),
        unstored<TComplexDispDocFilter>(
            "TComplexDispDocFilter", [](auto& f) { f.JournalId = 66; }, [](const auto& f) { return f.JournalId == Variant(66); }),
        unstored<TComplexOutDocFilter>(
            "TComplexOutDocFilter", [](auto& f) { f.JournalId = 67; }, [](const auto& f) { return f.JournalId == Variant(67); }),
    };
}

// Shows that the values reach the clone and stay there when the source is cleared. For the group
// packs record, 12, 3 and 7 must be absent at first, present once set, and present in the clone
// both before and after the clearing.
TEST(FilterClone, AValueOnlyTheOpenersSetGoesWithTheClone)
{
    for (const UnstoredCase& c : unstoredCases()) {
        SCOPED_TRACE(c.name);
        auto source = c.make();
        ASSERT_FALSE(c.kept(*source)); // the value tells the set record from a fresh one
        c.set(*source);
        // Proves that set and kept agree, so that a later failure points to the cloning and not to
        // a mismatched pair.
        ASSERT_TRUE(c.kept(*source));
        const std::unique_ptr<TDBFormFilter> clone = source->Clone();
        // Stricter than the cast inside kept, which would also accept a derived class.
        EXPECT_EQ(typeid(*clone), typeid(*source));
        EXPECT_TRUE(c.kept(*clone));
        source->Clear(1, false);
        EXPECT_TRUE(c.kept(*clone));
    }
}

} // namespace
