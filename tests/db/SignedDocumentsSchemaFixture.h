#pragma once
// What the schema tests of the outgoing and of the dispositive documents share beyond every
// document register's: the kind's journals, a document's number that another connection cannot
// store while it is taken (whether the document that took it is committed or not), the kind's
// lists deleted with their document, a list line moved between documents, and the kind's journal
// transfer, judged and done.
#include "DocumentSchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace dbtest {

class SignedDocumentsSchemaFixture : public DocumentSchemaFixture {
protected:
    // The kind's journal type and the code of the journal each test starts in (journal_).
    SignedDocumentsSchemaFixture(int journalType, QString firstJournal)
        : journalType_(journalType), firstJournal_(std::move(firstJournal))
    {
    }

    void SetUp() override
    {
        DocumentSchemaFixture::SetUp();
        journal_ = journal(firstJournal_);
    }

    // A journal of the kind.
    int journal(const QString& code) { return journalOfType(code, journalType_); }

    // The kind's transfer procedures, each called with the document and the target journal:
    // check answers the refusal code (0 when the move is allowed), move the new number (null
    // when the document keeps its own).
    struct JournalTransfer {
        std::function<int(int doc, int journal)> check;
        std::function<QVariant(int doc, int journal)> move;
    };
    JournalTransfer journalTransfer(const QString& checkSql, const QString& moveSql)
    {
        return {[this, checkSql](int doc, int journal) { return Scalar(*tr_, checkSql, {doc, journal}).toInt(); },
                [this, moveSql](int doc, int journal) { return Scalar(*tr_, moveSql, {doc, journal}); }};
    }

    // After the register's save under the key: one row of the document (prefix as below), still
    // in journal_, with the content, complete, its year the date's. Answers the row, whose
    // columns from 5 on are the extra ones asked for (", MAX(…)").
    QVariantList expectSavedOnce(const QString& prefix, int id, const QString& content, const QString& extra = {})
    {
        const QVariantList row =
            FirstRow(*tr_,
                     QStringLiteral("SELECT COUNT(*), MAX(REG_JOURNAL_ID), MAX(DOC_CONTENT), MAX(IS_COMPLITE_RECORD), "
                                    "MAX(%1_DOC_YEAR)%2 FROM %1_DOCUMENTS WHERE %1_DOC_ID=:ID")
                         .arg(prefix, extra),
                     {id});
        EXPECT_EQ(row.value(0).toInt(), 1);
        EXPECT_EQ(row.value(1).toInt(), journal_);
        EXPECT_EQ(row.value(2).toString(), content);
        EXPECT_EQ(row.value(3).toInt(), 1);
        EXPECT_EQ(row.value(4).toInt(), 2026) << "the year follows the date";
        return row;
    }

    // A key whose document was deleted meanwhile is refused by the save, not inserted again.
    void expectAVanishedKeyIsRefused(const QString& prefix, int id, const QString& save, const QVariantList& values)
    {
        Scalar(*tr_, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:ID").arg(prefix), {id});
        EXPECT_THROW(Scalar(*tr_, save, values), EIBError) << "a vanished document is not inserted again";
    }

    // Deleting the document (prefix as below) takes its mailing list and its signatures with it.
    void expectListsGoWithTheDocument(const QString& prefix, int id)
    {
        Scalar(*tr_, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:ID").arg(prefix), {id});
        EXPECT_EQ(Scalar(*tr_,
                         QStringLiteral("SELECT (SELECT COUNT(*) FROM %1_MAILING_LIST WHERE %1_DOC_ID=:A) + (SELECT "
                                        "COUNT(*) FROM DOCUMENT_SIGNATURES_LIST WHERE %1_DOC_ID=:B) FROM RDB$DATABASE")
                             .arg(prefix),
                         {id, id})
                      .toInt(),
                  0);
    }

    // A line of the mailing list (its key column mailKey, its key mailLine) and a signature of
    // from, a document of journal_, moved to to, a document of toJournal: each move needs the
    // right to change the lists of both documents (to edit them, both being stored).
    void expectAMovedLineNeedsBothDocuments(const QString& prefix, const QString& mailKey, int mailLine, int from,
                                            int to, int toJournal)
    {
        actAs(1, true);
        const int signature = Scalar(*tr_, QStringLiteral("INSERT INTO DOCUMENT_SIGNATURES_LIST (%1_DOC_ID, "
                                                          "SIGNATURE_TYPE, OFFICIAL_NAME) VALUES (:D, 1, 'Підписант') "
                                                          "RETURNING SIGNATURE_ID")
                                                   .arg(prefix),
                                     {from})
                                  .toInt();
        const struct {
            int user, fromRights, toRights;
            bool allowed;
        } cases[] = {{31, 1 | 4, 1, false}, {32, 1, 1 | 4, false}, {33, 1 | 4, 1 | 4, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.user);
            actAs(1, true);
            grant(c.user, journal_, c.fromRights);
            grant(c.user, toJournal, c.toRights);
            actAs(c.user, false);
            EXPECT_EQ(allowed(QStringLiteral("UPDATE %1_MAILING_LIST SET %1_DOC_ID=:TO WHERE %2=:ID").arg(prefix, mailKey),
                              {to, mailLine}, Allowed::Undone),
                      c.allowed);
            EXPECT_EQ(allowed(QStringLiteral("UPDATE DOCUMENT_SIGNATURES_LIST SET %1_DOC_ID=:TO WHERE SIGNATURE_ID=:ID")
                                  .arg(prefix),
                              {to, signature}, Allowed::Undone),
                      c.allowed);
        }
    }

    // prefix names the kind's table and columns (OUTGOING: OUTGOING_DOCUMENTS, OUTGOING_DOC_…);
    // numberSeven stores number 7 of 2026 in journal and answers its key; alsoAllowed runs last
    // in the other connection, with what it may still store. The rows go again at the end.
    void checkATakenNumberIsRefused(const QString& prefix, int journal, const std::function<int()>& numberSeven,
                                    const std::function<void(TIBTransaction& other)>& alsoAllowed = {})
    {
        tr_->Commit();
        beginWithFullRights();
        const int id = numberSeven();

        auto other = Connect(SharedSchemaDatabase());
        auto otherTr = StartTransaction(*other);
        actAs(*otherTr, 1, true);
        const QString insert = QStringLiteral("INSERT INTO %1_DOCUMENTS (REG_JOURNAL_ID, %1_DOC_DATE, "
                                              "%1_DOC_NUM) VALUES (:J, '2026-11-20', 7)")
                                   .arg(prefix);
        EXPECT_THROW(Scalar(*otherTr, insert, {journal}), EIBError) << "taken by an uncommitted document";
        tr_->Commit();
        otherTr->Rollback();
        otherTr = StartTransaction(*other);
        actAs(*otherTr, 1, true);
        EXPECT_THROW(Scalar(*otherTr, insert, {journal}), EIBError) << "taken by a committed document";
        if (alsoAllowed)
            alsoAllowed(*otherTr);
        otherTr->Rollback();

        beginWithFullRights();
        Scalar(*tr_, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:ID").arg(prefix), {id});
        Scalar(*tr_, QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"), {journal});
        tr_->Commit();
    }

    int journal_ = 0;

private:
    int journalType_;
    QString firstJournal_;
};

} // namespace dbtest
