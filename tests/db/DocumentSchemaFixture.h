#pragma once
// What the schema tests of the document registers share beyond every schema test's fixture:
// acting with full rights from the start, a user's rights in a journal, and an official of the
// handbook.
#include "SchemaFixture.h"

namespace dbtest {

class DocumentSchemaFixture : public SchemaFixture {
protected:
    void SetUp() override
    {
        SchemaFixture::SetUp();
        actAs(1, true);
    }

    int official(const QString& last, const QString& first, const QString& middle)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (LASTNAME, FIRSTNAME, MIDDLENAME) "
                                           "VALUES (:L, :F, :M) RETURNING CITIZEN_PICKUP_ID"),
                      {last, first, middle})
            .toInt();
    }

    // The user (created when missing) with these rights in the journal.
    void grant(int user, int journal, int rights)
    {
        actAs(1, true);
        SchemaFixture::grant(user, journal, rights, QStringLiteral("out%1").arg(user));
    }
};

}
