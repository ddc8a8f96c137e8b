// The templates of the registers' printed forms (appeals, incoming, outgoing and dispositive
// documents) are stored byte for byte as the report engine and the users' local copies know
// them: the digest of each stored template is fixed here, so a change to how the scripts build
// them cannot alter a single byte unnoticed.
#include "support/SchemaTestDatabase.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace dbtest;

TEST(RegisterReportTemplatesSchema, EveryTemplateIsStoredAsDelivered)
{
    struct TExpected {
        const char* code;
        const char* sha256;
    };
    const TExpected expected[] = {
        {"CCINFOREP", "537327d88845169c77e5380d937b9c589a000fc701e8a3f6351aed32790da2a3"},
        {"CCREGREP", "3eb8d9db2294df64140f4708cd7972e4ed4664c874d0de54e677a1371317d4e9"},
        {"ADDC1", "3b8d095f1c23952cb9b27064212796a5a006d9628e7e7f11e3d9dbe18e9eb10a"},
        {"ADDC2", "2516d39ca6aec2917f6425f54e6f836e7f0e5b61411d0f43b175414b176eeed1"},
        {"CAFF", "15753fd05682d52e14f6bb8056e075224af167fdc583e8d4ad628a59c7d6f3bd"},
        {"IDCINFOREP", "27c39bf9aa869f62474fc40004d976ccdeda03ca59f7f37b3ae63e58817681cc"},
        {"IDCREGREP", "e53f759a434be540702b762316c5542f6d1c9a097d228560a34d884c984a09f1"},
        {"RCC3", "1ebe72963b1e85d64f7caeb5dbe394e6eba0d2e6db10019a73ab9718b534215a"},
        {"RCC4", "7844696067c150845657244a89809a485dde563481a888d25430b6903929be56"},
        {"ODCINFOREP", "86d17a615f2985661ac6cbea86ec51712e5a691e16ffdd93ee8c0d2f4b74ca2c"},
        {"ODCREGREP", "6824bd03181746bf8231d5d3f5a3ffd94f293e1dc3bdb3587e0fc3e944a476b6"},
        {"RCC5", "1e588375e4696fa01dd762b8ffcbe83610296a8fabf979441ead878788be142a"},
        {"RCC6", "feb47771900e1bbeacfc5816e1723b18c85a2cd710de91ecd6a7511add5fd67d"},
        {"DDCINFOREP", "f136bf44d1bf45cbac031db90ddab949bc4bda93f0331cf306947f0f5308633c"},
        {"DDCREGREP", "23e9959240e8e1177f76953d2761de0544eb3f6b40ceb59bad310fcb84f7081c"},
    };
    const auto database = Connect(SharedSchemaDatabase());
    const auto tr = StartTransaction(*database);
    for (const TExpected& e : expected) {
        TIBSQL q(database.get(), tr.get());
        q.SetSQLText(QStringLiteral("SELECT REPORT_TEMPLATE FROM REPORTS WHERE REPORT_SYS_CODE = :CODE"));
        q.Params(0).SetAsString(QString::fromLatin1(e.code));
        q.ExecQuery();
        ASSERT_FALSE(q.Eof()) << e.code;
        const QByteArray digest = QCryptographicHash::hash(q.Fields(0).AsBytes(), QCryptographicHash::Sha256).toHex();
        EXPECT_EQ(digest.toStdString(), std::string(e.sha256)) << e.code;
    }
    tr->Rollback();
}
