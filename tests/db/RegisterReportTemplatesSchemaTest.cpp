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
        {"CCINFOREP", "18b1ed8eba5159d96a45bf0589def2bd5ad05feea7edb339d2c7e54f8cf4f85a"},
        {"CCREGREP", "2957a56e87a9ab3730855eda14767d268038745454d2b3c80633d9db4b91993b"},
        {"ADDC1", "47d133219e28bc604eb87869edc8f2f47556fe02b30e0027ed74a35acfdce968"},
        {"ADDC2", "2516d39ca6aec2917f6425f54e6f836e7f0e5b61411d0f43b175414b176eeed1"},
        {"CAFF", "15753fd05682d52e14f6bb8056e075224af167fdc583e8d4ad628a59c7d6f3bd"},
        {"IDCINFOREP", "38c43cf23ac097a051313ad67a7d74fb58d92677df824bf5977cdc44fbfe8c7a"},
        {"IDCREGREP", "5d163ed50d2ed78d751268c4c57e3e5298c3ae4420c265240dc315aa5db824e4"},
        {"RCC3", "59e974f15129114f0cd1a1480f7b3c7a99aac9290fe46e828ecab18e3ab1a0db"},
        {"RCC4", "da876b773681ebe15d60e1373410733340817b34e5d10078a13a532767a00baf"},
        {"ODCINFOREP", "b0b83f1a65aea60cc66a01054e1c2a56ded630a3e2451ec54c8e1b277a213388"},
        {"ODCREGREP", "8e5fd8fc6b0e78507de91065b986bc3961d5df130bbbcaf6b8202e5008828cb9"},
        {"RCC5", "1e588375e4696fa01dd762b8ffcbe83610296a8fabf979441ead878788be142a"},
        {"RCC6", "feb47771900e1bbeacfc5816e1723b18c85a2cd710de91ecd6a7511add5fd67d"},
        {"DDCINFOREP", "f136bf44d1bf45cbac031db90ddab949bc4bda93f0331cf306947f0f5308633c"},
        {"DDCREGREP", "64df2784cc49038cbc7ad2cc30669f77e32d0c9d3159140a3239aac49d5c785b"},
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
