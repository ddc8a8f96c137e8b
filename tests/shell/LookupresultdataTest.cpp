// The lookup data objects with named display values.
#include "shell/Lookupresultdata.h"

#include <gtest/gtest.h>

// Index 0 gives the code and the other indexes tried give the name, even 2, which lies past the
// two fields.
TEST(LookupResultData, TheTextsShown)
{
    TCodeAndNameLUData code;
    code.Code = QStringLiteral("01");
    code.Name = QStringLiteral("Рада");
    EXPECT_EQ(code.GetText(0), QStringLiteral("01"));
    EXPECT_EQ(code.GetText(1), QStringLiteral("Рада"));
    EXPECT_EQ(code.GetText(2), QStringLiteral("Рада"));
    TStatReportLUData report;
    report.Code = QStringLiteral("1-ДС");
    EXPECT_EQ(report.GetText(0), QStringLiteral("1-ДС"));

    TAddressLUData address;
    address.Text = QStringLiteral("вул. Шевченка");
    // An address has one text and returns it whatever the index.
    for (int index : {0, 1, 5})
        EXPECT_EQ(address.GetText(index), QStringLiteral("вул. Шевченка")) << index;
}

// Clearing has to reach the object's own fields and the lookups embedded in it, with either value
// of the flag.
TEST(LookupResultData, ClearingGivesTheDefaultsBack)
{
    TStatReportLUData report;
    report.Key = Variant(3);
    report.Kind = 5;
    report.Name = QStringLiteral("n");
    report.Clear(false);
    // The default kind is 2, not zero, so a cleared report differs from a zeroed one.
    EXPECT_EQ(report.Kind, 2);
    EXPECT_FALSE(report.HasValue());
    EXPECT_TRUE(report.Name.isEmpty());

    TExtCitizenPickUpLUData official;
    official.Key = Variant(1);
    official.Text = QStringLiteral("Іваненко");
    official.Number = 3;
    official.Post.Key = Variant(4);
    // The embedded lookup holds a key and a list of values apart from each other; both have to be
    // gone after the clearing, as has the separate PostText.
    official.Post.SetValue(0, QStringLiteral("голова"));
    official.PostText = QStringLiteral("голова");
    official.Clear(true);
    EXPECT_FALSE(official.HasValue());
    EXPECT_TRUE(official.Text.isEmpty());
    EXPECT_EQ(official.Number, 0);
    EXPECT_FALSE(official.Post.HasValue());
    EXPECT_TRUE(official.Post.GetValue(0).IsEmpty());
    EXPECT_TRUE(official.PostText.isEmpty());

    TAccountableOrgLUData org;
    org.Category.Key = Variant(2);
    org.Category.Text = QStringLiteral("c");
    // The embedded category is emptied with false as well.
    org.Clear(false);
    EXPECT_FALSE(org.Category.HasValue());
    EXPECT_TRUE(org.Category.Text.isEmpty());
}

// Copies are made in two ways, by the assignment operator and by Assign. Both have to carry the
// base fields (key, tag), the fields of the derived type and the embedded lookups.
TEST(LookupResultData, AssigningCopiesTheEmbeddedLookupsToo)
{
    TAddressLUData source;
    source.Key = Variant(10);
    source.UserTag1 = 4;
    source.Text = QStringLiteral("вул. Лесі Українки, 5");
    source.AdminUnit.Key = Variant(3);
    source.AdminUnit.Text = QStringLiteral("Печерський район");
    TAddressLUData target;
    target = source;
    // The key and the tag come from the common part, the text and AdminUnit from the address
    // itself.
    EXPECT_EQ(target.Key, Variant(10));
    EXPECT_EQ(target.UserTag1, 4);
    EXPECT_EQ(target.Text, source.Text);
    EXPECT_EQ(target.AdminUnit.Key, Variant(3));
    EXPECT_EQ(target.AdminUnit.Text, QStringLiteral("Печерський район"));

    TExtCitizenPickUpLUData official;
    official.Key = Variant(1);
    official.SecondText = QStringLiteral("s");
    official.Number = 2;
    official.Post.Key = Variant(9);
    official.Post.SetValue(0, QStringLiteral("секретар"));
    official.PostText = QStringLiteral("секретар");
    TExtCitizenPickUpLUData copy;
    // Post arrives with its key and with value 0, not only with the key.
    copy.Assign(official);
    EXPECT_EQ(copy.SecondText, QStringLiteral("s"));
    EXPECT_EQ(copy.Number, 2);
    EXPECT_EQ(copy.Post.Key, Variant(9));
    EXPECT_EQ(copy.Post.GetValue(0), Variant(QStringLiteral("секретар")));
    EXPECT_EQ(copy.PostText, QStringLiteral("секретар"));

    TAnalysisGroupPackLUData pack;
    pack.Number = 3;
    pack.Flag = 1;
    TAnalysisGroupPackLUData packCopy;
    // Plain number fields without any embedded lookup have to come across too.
    packCopy = pack;
    EXPECT_EQ(packCopy.Number, 3);
    EXPECT_EQ(packCopy.Flag, 1);
}
