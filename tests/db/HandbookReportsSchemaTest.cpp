// The category tree the handbook reports walk: each category followed by its subtree in the
// order of SORT_ORDER and name, with its level, optionally without the unused branches or the
// root; and the templates of the eight handbooks seeded under their codes.
#include "SchemaFixture.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class HandbookReportsSchema : public SchemaFixture {
protected:
    int add(const QString& name, int parent, int sortOrder, int dontUse = 0)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER, DONT_USE) "
                                           "VALUES (:NAME, :PARENT, :SORT, :DONT_USE) RETURNING CATEGORY_ID"),
                      {name, parent, sortOrder, dontUse})
            .toInt();
    }
    // "name/level" of every row, in the order given.
    QStringList tree(const QString& args)
    {
        TIBSQL q(database_.get(), tr_.get());
        q.SetSQLText(QStringLiteral("SELECT DISPLAY_NAME, CATEGORY_LEVEL FROM COMPL$GETCATEGORIESTREE(%1)").arg(args));
        q.ExecQuery();
        QStringList rows;
        for (; !q.Eof(); q.Next())
            rows << q.Fields(0).AsString() + u'/' + q.Fields(1).AsString();
        return rows;
    }
};

} // namespace

TEST_F(HandbookReportsSchema, TheTreeListsEachCategoryBeforeItsSubtree)
{
    const int second = add(QStringLiteral("Облради"), 6, 2);
    const int first = add(QStringLiteral("Міністерства"), 6, 1);
    add(QStringLiteral("Ліквідовані"), 6, 1, 1);
    add(QStringLiteral("Комітети"), first, 0);
    add(QStringLiteral("Архів облрад"), second, 0, 1);
    add(QStringLiteral("Районні"), second, 0);
    add(QStringLiteral("Чужа"), 5, 0);

    // As the handbook report calls it: no indent, level 0 for the root, the root included.
    EXPECT_EQ(tree(QStringLiteral("'',0,6,0,1")),
              QStringList({QStringLiteral("Кореспонденти/0"), QStringLiteral("Ліквідовані/1"), QStringLiteral("Міністерства/1"),
                           QStringLiteral("Комітети/2"), QStringLiteral("Облради/1"), QStringLiteral("Архів облрад/2"),
                           QStringLiteral("Районні/2")}));
    // Unused categories go with their branches; the indent is repeated per level.
    EXPECT_EQ(tree(QStringLiteral("'. ',1,6,1,1")),
              QStringList({QStringLiteral(". Кореспонденти/1"), QStringLiteral(". . Міністерства/2"),
                           QStringLiteral(". . . Комітети/3"), QStringLiteral(". . Облради/2"), QStringLiteral(". . . Районні/3")}));
    // Without the root; a branch alone; an unused branch hidden; a missing category.
    EXPECT_EQ(tree(QStringLiteral("'',0,%1,0,0").arg(second)),
              QStringList({QStringLiteral("Архів облрад/1"), QStringLiteral("Районні/1")}));
    EXPECT_EQ(tree(QStringLiteral("'',0,%1,1,1").arg(first)),
              QStringList({QStringLiteral("Міністерства/0"), QStringLiteral("Комітети/1")}));
    const int unused = Scalar(*tr_, QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_NAME = 'Ліквідовані'")).toInt();
    EXPECT_TRUE(tree(QStringLiteral("'',0,%1,1,1").arg(unused)).isEmpty());
    EXPECT_TRUE(tree(QStringLiteral("'',0,-5,0,1")).isEmpty());
    // NULL flags: unused categories shown, the root included.
    EXPECT_EQ(tree(QStringLiteral("NULL,NULL,%1,NULL,NULL").arg(first)),
              QStringList({QStringLiteral("Міністерства/0"), QStringLiteral("Комітети/1")}));
}

TEST_F(HandbookReportsSchema, EachHandbookHasItsTemplate)
{
    struct Handbook {
        const char* code;
        const char* title;
        const char* nameField;
    };
    const Handbook handbooks[] = {
        {"CPHB", "Посадові особи", "FULL_NAME"},          {"EXHB", "Виконавці", "EXECUTIVE_NAME"},
        {"AOHB", "Підзвітні установи", "ORGANIZATION_NAME"}, {"AUHB", "Адміністративні одиниці", "ADMIN_UNIT_NAME"},
        {"BQHB", "Базові питання", "QUESTION_CONTENT"},   {"HOHB", "Кореспонденти", "FULL_NAME"},
        {"DTHB", "Типи документів", "DOC_TYPE_NAME"},     {"NAHB", "Номенклатура справ", "NOMENCLATURE_NAME"},
    };
    for (const Handbook& h : handbooks) {
        TIBSQL q(database_.get(), tr_.get());
        q.SetSQLText(QStringLiteral("SELECT REPORT_NAME, REPORT_TEMPLATE FROM REPORTS WHERE REPORT_SYS_CODE = :CODE"));
        q.Params(0).SetAsString(QString::fromLatin1(h.code));
        q.ExecQuery();
        ASSERT_FALSE(q.Eof()) << h.code;
        const QString title = QString::fromUtf8(h.title);
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("Довідник «%1»").arg(title));
        const QString xml = QString::fromUtf8(q.Fields(1).AsBytes());
        EXPECT_TRUE(xml.contains(QStringLiteral("<options name=\"%1\"").arg(title))) << h.code;
        EXPECT_TRUE(xml.contains(QStringLiteral("&lt;Data.&quot;%1&quot;&gt;").arg(QString::fromLatin1(h.nameField)))) << h.code;
        EXPECT_FALSE(xml.contains(u'{')) << h.code;
    }
}
