// The in-memory table: read and walked as a query without any database, sorted at opening by
// its sort order with the Ukrainian alphabet, changed in place, and seen by a grid's model.
#include "platform/IBQueryModel.h"
#include "platform/MemTable.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

namespace {

QStringList texts(TMemTable& table)
{
    QStringList result;
    for (table.First(); !table.Eof(); table.Next())
        result << (table.Fields(0).IsNull() ? QStringLiteral("<null>") : table.Fields(0).AsString());
    return result;
}

TMemTable* items(std::initializer_list<const char*> values)
{
    auto* table = new TMemTable({{QStringLiteral("SEARCHITEM"), 1000}});
    table->Open();
    for (const char* value : values)
        table->Append({QString::fromUtf8(value)});
    return table;
}

} // namespace

TEST(MemTable, OpensAndSortsWithoutADatabase)
{
    std::unique_ptr<TMemTable> table(items({"їжак", "Яблуко", "ірис", "иній", "ґанок", "гора", "Єва", "есе"}));
    EXPECT_EQ(texts(*table), (QStringList{"їжак", "Яблуко", "ірис", "иній", "ґанок", "гора", "Єва", "есе"}))
        << "added records keep their order until the table opens again";
    const struct {
        const char* order;
        QStringList expected;
    } cases[] = {
        {"SEARCHITEM", {"гора", "ґанок", "есе", "Єва", "иній", "ірис", "їжак", "Яблуко"}},
        {"searchitem desc", {"Яблуко", "їжак", "ірис", "иній", "Єва", "есе", "ґанок", "гора"}},
        {"", {"їжак", "Яблуко", "ірис", "иній", "ґанок", "гора", "Єва", "есе"}},
    };
    for (const auto& c : cases) {
        table->Close();
        table->SortOrder = QString::fromLatin1(c.order);
        table->Open();
        EXPECT_EQ(texts(*table), c.expected) << c.order;
    }
    EXPECT_EQ(table->RecordCount(), 8);
    EXPECT_EQ(table->Fields(0).FieldName(), "SEARCHITEM");
    EXPECT_TRUE(table->Locate(QStringLiteral("SEARCHITEM"), Variant(QStringLiteral("ірис"))));
    EXPECT_EQ(table->RecNo(), 3);
    EXPECT_FALSE(table->Locate(QStringLiteral("SEARCHITEM"), Variant(QStringLiteral("ІРИС")))) << "exact";

    table->Close();
    table->SortOrder = QStringLiteral("NAME");
    EXPECT_THROW(table->Open(), EIBError);
}

TEST(MemTable, ChangesShowInPlaceAndReachTheModel)
{
    std::unique_ptr<TMemTable> table(items({"b", "a", "c"}));
    TIBQueryModel model(table.get());
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(table->RecNo(), 3) << "an appended record is current";

    table->SetRecNo(1);
    table->Edit({QStringLiteral("z, 'x'")});
    EXPECT_EQ(table->RecNo(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "z, 'x'");
    table->SetRecNo(2);
    table->Delete();
    EXPECT_EQ(texts(*table), (QStringList{"z, 'x'", "c"}));
    EXPECT_EQ(model.rowCount(), 2);
    table->Last();
    table->Delete();
    EXPECT_EQ(table->RecNo(), 1) << "the last record gone, the one before it is current";

    // An append tells the model of one more row instead of laying the whole table out again, so
    // a table filled row by row costs in proportion to its rows.
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    table->Append({QString()});
    table->Append({QString(1200, u'ж')});
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(table->RecNo(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), QString(1200, u'ж'));
    EXPECT_EQ(texts(*table), (QStringList{"z, 'x'", "<null>", QString(1200, u'ж')})) << "NULL, and nothing cut";
    table->EmptyTable();
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_THROW(table->Delete(), EIBError);
    EXPECT_THROW(table->Edit({QStringLiteral("x")}), EIBError);
}

// The filter of upper-cased names against a LIKE pattern: "%" any run, "_" one character, the
// Cyrillic letters upper-cased; a NULL matches nothing; the records stay, only hidden.
TEST(MemTable, UpperLikeFilterShowsTheMatchingRecords)
{
    std::unique_ptr<TMemTable> table(items({"Дата реєстрації", "дата", "Адреса", "Ґанок", "Назва"}));
    table->Append({QString()});
    const struct {
        const char* pattern;
        QStringList expected;
    } cases[] = {
        {"ДАТА%", {"Дата реєстрації", "дата"}},
        {"ДАТА", {"дата"}},
        {"%А", {"дата", "Адреса", "Назва"}},
        {"_А%", {"Дата реєстрації", "дата", "Ґанок", "Назва"}},
        {"%РЕЄ%", {"Дата реєстрації"}},
        {"ҐАНОК", {"Ґанок"}},
        {"%", {"Дата реєстрації", "дата", "Адреса", "Ґанок", "Назва"}},
    };
    for (const auto& c : cases) {
        table->Close();
        table->Filter = table->UpperLikeFilter(QStringLiteral("searchitem"), QString::fromUtf8(c.pattern));
        table->Open();
        EXPECT_EQ(texts(*table), c.expected) << c.pattern;
    }
    table->Close();
    table->Filter = {};
    table->Open();
    EXPECT_EQ(table->RecordCount(), 6);
    EXPECT_THROW(table->UpperLikeFilter(QStringLiteral("NAME"), QStringLiteral("%")), EIBError);
}
