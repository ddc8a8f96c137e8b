#pragma once
// What the schema tests of the outgoing and of the dispositive documents share beyond every
// document register's: a document's number that another connection cannot store while it is
// taken, whether the document that took it is committed or not.
#include "DocumentSchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

#include <functional>

namespace dbtest {

class SignedDocumentsSchemaFixture : public DocumentSchemaFixture {
protected:
    // prefix names the kind's table and columns (OUTGOING: OUTGOING_DOCUMENTS, OUTGOING_DOC_…);
    // numberSeven stores number 7 of 2026 in journal and answers its key; alsoAllowed runs last
    // in the other connection, with what it may still store. The rows go again at the end.
    void checkATakenNumberIsRefused(const QString& prefix, int journal, const std::function<int()>& numberSeven,
                                    const std::function<void(TIBTransaction& other)>& alsoAllowed = {})
    {
        tr_->Commit();
        tr_ = StartTransaction(*database_);
        actAs(1, true);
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

        tr_ = StartTransaction(*database_);
        actAs(1, true);
        Scalar(*tr_, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:ID").arg(prefix), {id});
        Scalar(*tr_, QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"), {journal});
        tr_->Commit();
    }
};

} // namespace dbtest
