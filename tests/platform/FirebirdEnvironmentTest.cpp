// The client's own engine configuration as an attachment sees it.
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Each attachment has a page cache of 4096 pages, not the 256 its mode takes by default, with
// which a change of stage of a thousand tasks wrote most of the pages it changed to the file in
// the middle of its statements.
TEST(FirebirdEnvironment, AttachmentKeepsACacheOf4096Pages)
{
    testsupport::TempDatabase db;
    TIBTransaction tr(&db.database());
    tr.StartTransaction();
    TIBSQL sql(&db.database(), &tr);
    sql.SetSQLText(QStringLiteral("SELECT MON$PAGE_BUFFERS FROM MON$DATABASE"));
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 4096);
}

}
