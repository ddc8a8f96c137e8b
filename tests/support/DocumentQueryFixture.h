#pragma once
// The statements of the outgoing or the dispositive documents register over the shared schema
// database, in a transaction rolled back after each test, the user with full rights: the rows the
// registers' tests share (a journal, a document type, an official signing), the statements built
// with the register's list fields and run over the fixture's document, and the checks both
// registers' statements answer the same way.
#include "filters/Commonlocalfilters.h"
#include "platform/IBParam.h"
#include "platform/IBSQL.h"
#include "support/RegisterQueryFixture.h"
#include "support/SchemaTestDatabase.h"
#include "support/StatementParts.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace registertest {

// A condition of the documents statement, whose rows are found over the fixture's document (-1
// not counted).
template <class Query, class Filter> using TDocumentsCase = TQueryCase<Filter, Query>;

// Signed in as the connection's own user with full rights.
template <class Query, class Filter> class DocumentQueryTest : public SchemaTransactionTest {
protected:
    // The fields of the register's list and the prefix of its table (<P>_DOC_ID).
    DocumentQueryTest(QString fields, QString prefix)
        : SchemaTransactionTest(QVariant()), fields_(std::move(fields)), prefix_(std::move(prefix))
    {
    }

    // Runs the statement and returns the first column of its first row as an integer.
    int insert(const QString& sql, const QVariantList& values = {}) { return dbtest::Scalar(*tr_, sql, values).toInt(); }
    int journal(const QString& code, const QString& name, int type)
    {
        return insert(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                     "REG_JOURNAL_TYPE) VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                      {code, name, type});
    }
    int documentType(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_NAME) VALUES (:N) RETURNING DOC_TYPE_ID"), {name});
    }
    // Петренко Іван among the citizens, signing the document with the signature type.
    int officialSigning(int doc, int signatureType)
    {
        const int official = insert(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (LASTNAME, FIRSTNAME) VALUES ('Петренко', "
                                                   "'Іван') RETURNING CITIZEN_PICKUP_ID"));
        insert(QStringLiteral("INSERT INTO DOCUMENT_SIGNATURES_LIST (%1_DOC_ID, SIGNATURE_TYPE, OFFICIAL_ID) "
                              "VALUES (:D, :T, :O)")
                   .arg(prefix_),
               {doc, signatureType, official});
        return official;
    }

    QString build(int kind, bool withFilters = true, bool allJoins = false, const QString& extra = QString())
    {
        return query_.BuildQueryText(fields_, true, kind, withFilters, allJoins, extra);
    }

    // Runs the statement with the register's parameters and the fixture's document as master.
    int rows(const QString& sql)
    {
        TIBSQL statement(tr_->DefaultDatabase(), tr_.get());
        statement.SetSQLText(sql);
        statement.Prepare();
        query_.SetQueryParams([&](const QString& name) { return statement.FindParam(name); });
        for (const QString& key : {prefix_ + QStringLiteral("_DOC_ID"), QStringLiteral("ID")})
            if (TParam* p = statement.FindParam(key))
                p->SetAsInteger(doc_);
        statement.ExecQuery();
        int count = 0;
        for (; !statement.Eof(); statement.Next())
            ++count;
        statement.Close();
        return count;
    }

    using Case = TDocumentsCase<Query, Filter>;
    // The conditions both registers' statements answer alike over the fixture's document, which
    // is signed by Петренко Іван and has no originals.
    QList<Case> sharedCases() const
    {
        return {
            {"no journal lists the documents without one",
             [](auto&, auto& q) { q.LastJournals.clear(); },
             {"BIN_AND(AR.ACCESS_RIGHTS,1)=1 AND D.REG_JOURNAL_ID IS NULL"},
             {},
             0},
            {"number with a quote",
             [](auto& f, auto&) { f.DocNumber = QStringLiteral("1'2"); },
             {"'1''2'"},
             {},
             0},
            {"an official typed with a quote",
             [](auto& f, auto&) { f.Official.SetValue(0, QStringLiteral("Петр'")); },
             {"S.OFFICIAL_FULL_NAME", "UPPER('Петр''%')"},
             {"S.OFFICIAL_ID"},
             0},
            {"an official typed as the beginning of his name",
             [](auto& f, auto&) { f.Official.SetValue(0, QStringLiteral("Петр")); },
             {"S.OFFICIAL_FULL_NAME"},
             {},
             1},
            {"with originals",
             [](auto& f, auto&) { f.ExtendedFilter.DocOriginals = 1; },
             {"O.ORIGINALS=:DOCORIGINALS"},
             {},
             0},
            {"without originals",
             [](auto& f, auto&) { f.ExtendedFilter.DocOriginals = 2; },
             {"O.ORIGINALS=:DOCORIGINALS"},
             {},
             1},
        };
    }

    // The documents statement of the case, set over a cleared filter and the fixture's journal,
    // and its refresh, which keeps the access and journal conditions and nothing of the filter or
    // order; returns the refresh.
    QString checkDocuments(const Case& c)
    {
        Filter fresh(nullptr, false);
        filter_.Assign(fresh);
        query_.LastJournals = QString::number(journal_);
        query_.JoinMask = 1;
        query_.DocumentsOrderBy.clear();
        query_.UserActions = nullptr;
        userActions_.Clear(0xFF, false);
        c.set(filter_, query_);
        const QString sql = build(Query::kDocuments);
        registertest::ExpectStatement(sql, c.present, c.absent, rows(sql), c.rows);
        const QString refresh = build(Query::kRefresh);
        const QString id = prefix_ + QStringLiteral("_DOC_ID");
        EXPECT_TRUE(refresh.endsWith(QStringLiteral(" AND D.%1=:%1").arg(id))) << refresh.toStdString();
        EXPECT_EQ(rows(refresh), query_.LastJournals.isEmpty() ? 0 : 1);
        return refresh;
    }
    // The statement of the data analysis: every join, the extra condition last and no filter
    // (a number filter finding nothing is set, and on with the filters).
    void checkAllJoins(std::initializer_list<const char*> joins)
    {
        filter_.DocNumber = QStringLiteral("99");
        const QString condition = QStringLiteral("D.%1_DOC_ID>0").arg(prefix_);
        const QString analysis = build(Query::kDocuments, false, true, condition);
        for (const char* join : joins)
            EXPECT_TRUE(analysis.contains(QLatin1String(join))) << join;
        EXPECT_TRUE(analysis.endsWith(QStringLiteral(" AND (%1)").arg(condition))) << analysis.toStdString();
        EXPECT_FALSE(analysis.contains(QStringLiteral("'99'"))) << "filters off";
        EXPECT_EQ(rows(analysis), 1);
        EXPECT_EQ(rows(build(Query::kDocuments)), 0) << "filters on";
    }

    const QString fields_;
    const QString prefix_;
    Filter filter_{nullptr, false};
    TUserActionsSelectorFilter userActions_;
    Query query_{filter_};
    int journal_ = 0;
    int type_ = 0;
    int doc_ = 0;
    int official_ = 0;
};

} // namespace registertest
