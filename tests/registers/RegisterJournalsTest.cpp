// A register's journals over the schema: the stored current and listed journals checked against
// REG_JOURNALS_SELECT_VIEW for the register's types (gone and foreign ids dropped, a journal
// taken when none is left, the caption naming them) and the stored values' round trip. The list
// after another current journal is chosen has its table in the task register's query tests.
#include "registers/RegisterJournals.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "platform/IBQuery.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <memory>

using rz::lookups::TRegisterJournals;
using rz::lookups::TRegisterJournalsDescription;

namespace {

const QString kTitle = QStringLiteral("Реєстр");

// Journals, query and form share one uncommitted transaction: what a test writes is seen through
// tr_ and is gone after the rollback.
class RegisterJournalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Types no other test writes, so that the first journal of a type is one of these.
        a_ = journal(8);
        b_ = journal(8);
        c_ = journal(9);
    }
    void TearDown() override { tr_->Rollback(); }

    static QString name(int id) { return QStringLiteral("Журнал %1").arg(id); }
    // Differs from name() so that the caption shows which was used: the current journal appears by
    // name, the other listed ones by code.
    static QString code(int id) { return QStringLiteral("К%1").arg(id); }
    int journal(int type)
    {
        // Static, because the fixture is built anew for each test while the count must go on. The
        // first test run gets 700001, 700002 and 700003, the next one starts at 700004.
        static int next = 700000;
        const int id = ++next;
        // Held in a named variable so that it lives through the insert; a temporary would be
        // destroyed before it.
        const dbtest::FullRights admin(*tr_);
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, "
                                            "REG_JOURNAL_NAME, REG_JOURNAL_TYPE) VALUES (:P1, :P2, :P3, :P4)"),
                       {id, code(id), name(id), type});
        return id;
    }

    // Declared first, so the test's own hives are in place before the form is built and outlive
    // it.
    testsupport::TempRegistry hives_;
    std::unique_ptr<TIBDatabase> db_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
    std::unique_ptr<TIBTransaction> tr_ = dbtest::StartTransaction(*db_);
    formtest::SampleForm form_{nullptr, false};
    int a_ = 0, b_ = 0, c_ = 0;
};

} // namespace

TEST_F(RegisterJournalsTest, UpdateKeepsTheReadableJournalsAndNamesThemInTheCaption)
{
    // Fits a 32-bit integer, so it is dropped for having no journal and not for failing to parse.
    const int gone = 2000000000;
    struct Case {
        const char* name;
        const char* types;
        bool mustBeListed;
        int current;        // 0: none
        QString list;
        int wantCurrent;    // 0: none
        QString wantList;
        QString wantCaption;
    };
    const auto ids = [](std::initializer_list<int> items) {
        QStringList out;
        for (int id : items)
            out << QString::number(id);
        return out.join(u',');
    };
    // Built inside the test because the ids are known only after SetUp. With a_ 700001 and b_
    // 700002, the first case stores "700001,2000000000,700002", expects "700001,700002" back and
    // the caption "Реєстр - Журнал 700001, К700002".
    const std::vector<Case> cases = {
        {"a gone journal leaves the list, the others are named by code", "8", false, a_, ids({a_, gone, b_}), a_,
         ids({a_, b_}), kTitle + " - " + name(a_) + ", " + code(b_)},
        {"a gone current journal gives way to the first listed one", "8", false, gone, ids({gone, b_}), b_, ids({b_}),
         kTitle + " - " + name(b_)},
        {"ids that are no integers are dropped", "8", false, a_, QStringLiteral("x,%1,").arg(a_), a_, ids({a_}),
         kTitle + " - " + name(a_)},
        {"an unlisted current journal stands first", "8", false, a_, ids({b_}), a_, ids({a_, b_}),
         kTitle + " - " + name(a_)},
        {"an unlisted current journal gives way where it must be listed", "8", true, a_, ids({b_}), b_, ids({b_}),
         kTitle + " - " + name(b_)},
        {"journals of another type are dropped", "8", false, a_, ids({a_, c_}), a_, ids({a_}), kTitle + " - " + name(a_)},
        {"several types list them all", "8,9", true, c_, ids({a_, c_}), c_, ids({a_, c_}),
         kTitle + " - " + name(c_) + ", " + code(a_)},
        {"nothing stored takes the first journal of the type", "9", false, 0, QString(), c_, ids({c_}),
         kTitle + " - " + name(c_)},
        {"nothing left takes the first journal of the type", "9", true, gone, ids({gone}), c_, ids({c_}),
         kTitle + " - " + name(c_)},
        {"no journal of the type leaves the bare title", "7", false, a_, ids({a_}), 0, QString(), kTitle},
    };
    // Bound to tr_, since the journals are not committed and another transaction would not see
    // them. One query serves all the cases, so Update has to leave it closed.
    TIBQuery query(db_.get(), tr_.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for every case, so no journal carries over. The form is shared, and each
        // Update must replace the caption left by the case before.
        TRegisterJournals journals(form_, TRegisterJournalsDescription{kTitle, QString::fromLatin1(c.types), c.mustBeListed});
        // The name given here is out of date on purpose: the expected captions hold the name from
        // the table, so Update must read it again.
        if (c.current)
            journals.SetCurrent(Variant(c.current), QStringLiteral("стара назва"));
        journals.List = c.list;
        journals.Update(query);
        EXPECT_EQ(journals.Current.HasValue() ? journals.Current.Key.ToInt() : 0, c.wantCurrent);
        EXPECT_EQ(journals.List, c.wantList);
        EXPECT_EQ(form_.windowTitle(), c.wantCaption);
        EXPECT_FALSE(query.Active());
    }
}

TEST_F(RegisterJournalsTest, TheStoredJournalsComeBackAtTheNextOpening)
{
    // Reads the stored values into a new object, without Update, so the ids are not checked
    // against the table. The -1 stands for no current value at all, which keeps it apart from a
    // stored 0.
    const auto reopen = [this] {
        TRegisterJournals journals(form_, {kTitle, QStringLiteral("8"), false});
        journals.Restore();
        return std::make_pair(journals.Current.HasValue() ? journals.Current.Key.ToInt() : -1, journals.List);
    };
    EXPECT_EQ(reopen(), std::make_pair(-1, QString())) << "nothing stored";

    TRegisterJournals journals(form_, {kTitle, QStringLiteral("8"), false});
    journals.SetCurrent(Variant(a_), name(a_));
    journals.List = QStringLiteral("%1,%2").arg(a_).arg(b_);
    journals.Save();
    EXPECT_EQ(reopen(), std::make_pair(a_, journals.List));

    // An empty current journal and an empty list are saved too, and come back as 0 and "0", unlike
    // the -1 and empty list of a first opening.
    journals.SetCurrent(Variant(), QString());
    journals.List.clear();
    journals.Save();
    EXPECT_EQ(reopen(), std::make_pair(0, QStringLiteral("0"))) << "no journal is stored as 0";

    // A list without integers starts as the current journal alone.
    std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
    // Writes under the form's own path, past Save, to put a list there that Save would not have
    // been given by these tests.
    ASSERT_TRUE(store->OpenKey(formtest::kSamplePath, true));
    store->WriteInteger(QStringLiteral("LastJournalId"), b_);
    store->WriteString(QStringLiteral("LastJournals"), QStringLiteral("x; y"));
    // Releases the store before reopen() reads the same key through an object of its own.
    store.reset();
    EXPECT_EQ(reopen(), std::make_pair(b_, QString::number(b_)));
}
