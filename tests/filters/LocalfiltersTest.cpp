// The particular rules of the appeal, document, handbook and parameter filters: how each reads
// its picked records (guarded or with defaults), its one-byte sets and its stored states, and
// what its Clear and Assign leave.
#include "FilterTestKey.h"

#include <gtest/gtest.h>

namespace {

using filtertest::FilterKeyTest;

TEST_F(FilterKeyTest, AStoredStateEqualToItsDefaultIsDeletedAndAnyOtherLoads)
{
    TRoradozuroFilter appeals(nullptr, false);
    openNewKey();
    store.WriteInteger(QStringLiteral("ComplQuestionState"), 15);
    appeals.LoadFromStore(&store, 1);
    EXPECT_EQ(appeals.ComplQuestionState, 15);
    appeals.ComplQuestionState = 7;
    appeals.SaveToStore(1, &store);
    EXPECT_FALSE(store.ValueExists(QStringLiteral("ComplQuestionState")));

    // A one-byte set: 0 is its default and is deleted; 5 is mail and e-mail.
    TOutgoingDocFilter outgoing(nullptr, false);
    const QString key = openNewKey();
    ASSERT_TRUE(store.OpenKey(QStringLiteral("ExtendedFilter"), true));
    const std::uint8_t five = 5;
    store.WriteBinaryData(QStringLiteral("DocSendType"), &five, 1);
    reopen(key);
    outgoing.LoadFromStore(&store, 1);
    EXPECT_EQ(outgoing.ExtendedFilter.DocSendType, 5);
    outgoing.ExtendedFilter.DocSendType = 0;
    reopen(key);
    outgoing.SaveToStore(3, &store);
    ASSERT_TRUE(store.OpenKey(QStringLiteral("ExtendedFilter"), false));
    EXPECT_FALSE(store.ValueExists(QStringLiteral("DocSendType")));
}

TEST_F(FilterKeyTest, PickedRecordsReadWithDefaults)
{
    // An id of 0 with a name: no record, but the name.
    openNewKey();
    store.WriteInteger(QStringLiteral("OfficialId"), 0);
    store.WriteString(QStringLiteral("OfficialName"), QStringLiteral("Іваненко%"));
    TPrerecordsFilter prerecords(nullptr, false);
    prerecords.LoadFromStore(&store, 1);
    EXPECT_FALSE(prerecords.Official.HasValue());
    EXPECT_EQ(prerecords.Official.GetText(0), QStringLiteral("Іваненко%"));
    EXPECT_FALSE(prerecords.Reception.HasValue());
    EXPECT_TRUE(prerecords.Reception.GetValue(0).IsNull());   // an empty text is Null

    // A document type kept without its name: the outgoing filter takes none, the dispositive
    // filter takes the key. Without "OfficialName" the dispositive official's name is empty,
    // the outgoing one's the pattern "%".
    openNewKey();
    store.WriteInteger(QStringLiteral("DocTypeId"), 14);
    TOutgoingDocFilter outgoing(nullptr, false);
    outgoing.LoadFromStore(&store, 1);
    EXPECT_FALSE(outgoing.DocType.HasValue());
    EXPECT_EQ(outgoing.Official.GetText(0), QStringLiteral("%"));
    EXPECT_EQ(outgoing.Correspondent.GetText(0), QStringLiteral("%"));
    TDispositiveDocFilter dispositive(nullptr, false);
    EXPECT_EQ(dispositive.Official.GetText(0), QStringLiteral("%"));
    dispositive.LoadFromStore(&store, 1);
    EXPECT_EQ(dispositive.DocType.Key, Variant(14));
    EXPECT_EQ(dispositive.DocType.GetText(0), QString());
    EXPECT_EQ(dispositive.Official.GetText(0), QString());

    // With both values the outgoing filter takes the type.
    store.WriteString(QStringLiteral("DocTypeName"), QStringLiteral("Лист"));
    outgoing.LoadFromStore(&store, 1);
    EXPECT_EQ(outgoing.DocType.Key, Variant(14));
    EXPECT_EQ(outgoing.DocType.GetText(0), QStringLiteral("Лист"));
}

TEST_F(FilterKeyTest, GuardedRecordsNeedAllTheirValues)
{
    struct Case {
        const char* what;
        std::function<void()> write;
        bool typeKept;
    } cases[] = {
        {"all three", [&] {
             store.WriteInteger(QStringLiteral("AddressTypeId"), 3);
             store.WriteString(QStringLiteral("AddressTypeName"), QStringLiteral("провулок"));
             store.WriteInteger(QStringLiteral("AddressTypePos"), 4);
         }, true},
        {"no position", [&] {
             store.WriteInteger(QStringLiteral("AddressTypeId"), 3);
             store.WriteString(QStringLiteral("AddressTypeName"), QStringLiteral("провулок"));
         }, false},
        {"id 0", [&] {
             store.WriteInteger(QStringLiteral("AddressTypeId"), 0);
             store.WriteString(QStringLiteral("AddressTypeName"), QStringLiteral("провулок"));
             store.WriteInteger(QStringLiteral("AddressTypePos"), 4);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openNewKey();
        c.write();
        TAddressesFilter addresses(nullptr, false);
        addresses.LoadFromStore(&store, 1);
        EXPECT_EQ(addresses.AddressType.HasValue(), c.typeKept);
        EXPECT_EQ(addresses.AddressType.Text, c.typeKept ? QStringLiteral("провулок") : QString());
        EXPECT_EQ(addresses.AddressType.Number, c.typeKept ? 4 : 0);
        EXPECT_EQ(addresses.Address, QStringLiteral("%"));
    }

    // The parent's administrative unit is read with the parent.
    openNewKey();
    store.WriteInteger(QStringLiteral("ParentAddressId"), 8);
    store.WriteString(QStringLiteral("ParentAddressName"), QStringLiteral("Львів"));
    store.WriteInteger(QStringLiteral("PAdminUnitId"), 9);
    TAddressesFilter withoutUnitName(nullptr, false);
    withoutUnitName.LoadFromStore(&store, 1);
    EXPECT_EQ(withoutUnitName.ParentAddress.Text, QStringLiteral("Львів"));
    EXPECT_EQ(withoutUnitName.ParentAddress.AdminUnit.Key, Variant(9));
    EXPECT_EQ(withoutUnitName.ParentAddress.AdminUnit.Text, QString());

    // A statistical report needs its interval kind; an id of 0 is no report.
    struct ReportCase {
        const char* what;
        bool withInterval;
        int id;
        bool kept;
    } reports[] = {{"complete", true, 6, true}, {"no interval", false, 6, false}, {"id 0", true, 0, false}};
    for (const ReportCase& r : reports) {
        SCOPED_TRACE(r.what);
        openNewKey();
        store.WriteInteger(QStringLiteral("StatRepId"), r.id);
        store.WriteString(QStringLiteral("StatRepName"), QStringLiteral("Квартальний звіт"));
        if (r.withInterval)
            store.WriteInteger(QStringLiteral("StatRepInterval"), 1);
        store.WriteString(QStringLiteral("OrgName"), QStringLiteral("Без коду"));
        TRegistredStatReportsFilter statReports(nullptr, false);
        statReports.LoadFromStore(&store, 1);
        EXPECT_EQ(statReports.StatRep.HasValue(), r.kept);
        EXPECT_EQ(statReports.StatRep.Kind, r.kept ? 1 : 2);
        EXPECT_EQ(statReports.StatRep.Name, r.kept ? QStringLiteral("Квартальний звіт") : QString());
        EXPECT_FALSE(statReports.Org.HasValue());   // a name without an id
        EXPECT_EQ(statReports.Org.Name, QString());
    }
}

TEST_F(FilterKeyTest, TheDocumentRegistersJournalIsKeptByClearingCopyingAndLoading)
{
    // The outgoing and the dispositive registers hand their journal to the extended selection
    // the same way.
    const auto check = [this]<class F>(F& filter, const char* name) {
        SCOPED_TRACE(name);
        filter.ExtendedFilter.JournalId = 5;
        filter.ExtendedFilter.DocOriginals = 1;
        filter.Clear(1, false);
        EXPECT_EQ(filter.ExtendedFilter.DocOriginals, 0);
        EXPECT_EQ(filter.ExtendedFilter.JournalId, Variant(5));

        F copy(nullptr, false);
        copy.Assign(filter);
        EXPECT_EQ(copy.ExtendedFilter.JournalId, Variant(5));

        openNewKey();
        filter.LoadFromStore(&store, 1);
        EXPECT_EQ(filter.ExtendedFilter.JournalId, Variant(5));
        filter.ExtendedFilter.LoadFromStore(&store, 1);
        EXPECT_EQ(filter.ExtendedFilter.JournalId, Variant(5));
    };
    TDispositiveDocFilter dispositive(nullptr, false);
    check(dispositive, "dispositive");
    TOutgoingDocFilter outgoing(nullptr, false);
    check(outgoing, "outgoing");
}

TEST_F(FilterKeyTest, ParameterRecordsKeepWhatTheyCarry)
{
    // Group packs: clearing and loading touch only the search mask and state flag.
    TGroupPacksFilter packs;
    packs.GroupPackId = 3;
    packs.GroupPackName = QStringLiteral("Пакет групування");
    packs.ReportId = 4;
    packs.GroupingSession = 5;
    packs.SearchMask = QStringLiteral("Д%");
    packs.Clear(1, true);
    openNewKey();
    packs.LoadFromStore(&store, 1);
    EXPECT_EQ(packs.SearchMask, QStringLiteral("%"));
    TGroupPacksFilter copy;
    copy.Assign(packs);
    EXPECT_EQ(std::tuple(copy.GroupPackId, copy.GroupPackName, copy.ReportId, copy.GroupingSession),
              std::tuple(3, QStringLiteral("Пакет групування"), 4, 5));

    // The mailing-list template and its changed flag are never stored, and are copied.
    TMailingListTemplateFilter templates;
    filtertest::FillPick(templates.Template, 12, QStringLiteral("Розсилка райрадам"));
    templates.Changed = true;
    templates.SearchMask = QStringLiteral("Р%");
    EXPECT_EQ(dumpOf(templates, 3), QStringList{QStringLiteral("SearchMask=s:Р%")});
    openNewKey();
    templates.LoadFromStore(&store, 1);
    EXPECT_EQ(templates.SearchMask, QStringLiteral("%"));
    EXPECT_EQ(templates.Template.Key, Variant(12));
    TMailingListTemplateFilter received;
    received.Assign(templates);
    EXPECT_EQ(received.Template.GetText(0), QStringLiteral("Розсилка райрадам"));
    EXPECT_TRUE(received.Changed);

    // Report parameters: the key holds the report.
    TReportParamsSelectFilter params;
    params.Key = 77;
    params.ReportKind = 1;
    params.ReportName = QStringLiteral("Звіт про строки");
    TReportParamsSelectFilter window;
    window.Assign(params);
    EXPECT_EQ(std::tuple(window.Key, window.ReportKind, window.ReportName), std::tuple(Variant(77), 1, params.ReportName));
    window.Clear(1, true);
    EXPECT_EQ(std::tuple(window.Key, window.ReportKind, window.ReportName), std::tuple(Variant(), 0, QString()));

    // The earlier appeals selector: four patterns and a base question.
    TRepeatedlyRoradozuroFilter earlier(nullptr, false);
    earlier.Address = QStringLiteral("Садова%");
    filtertest::FillPick(earlier.BaseQuestion, 9, QStringLiteral("01.02"));
    TRepeatedlyRoradozuroFilter selector(nullptr, false);
    selector.Assign(earlier);
    EXPECT_EQ(selector.Address, QStringLiteral("Садова%"));
    EXPECT_EQ(selector.BaseQuestion.GetText(0), QStringLiteral("01.02"));
    selector.Clear(1, true);
    EXPECT_EQ(std::tuple(selector.Address, selector.Number, selector.Declarant, selector.Content),
              std::tuple(QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%")));
    EXPECT_FALSE(selector.BaseQuestion.HasValue());
}

}
