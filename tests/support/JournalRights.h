#pragma once
// The rights words an office gives its clerks in a registration journal, for the tables of the
// cards' and windows' tests: each card or window is tried once per word, as the user holding it,
// with the rights written as the administrator writes them (the users and their rights in the
// journals take writes from a user with full rights only).
#include "platform/IBError.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dbtest {

// One user of the office: his rights in the journal and whether he has full rights.
struct JournalRightsWord {
    const char* name;  // a test name's suffix: letters, digits and '_' only
    int rights;
    bool fullRights;
};

// Every word the cards tell apart: none, viewing, registering before the hand-over, editing after
// it, 0x8, the hand-over, giving tasks, control and closing, the clerk who registers and hands
// over (0x21), the registrar (0x23), the controller (0x461) and the administrator.
inline const std::vector<JournalRightsWord>& ClerkRightsWords()
{
    static const std::vector<JournalRightsWord> words = {
        {"None", 0x0, false},           {"View_0x1", 0x1, false},
        {"Register_0x2", 0x2, false},   {"AfterHandOver_0x4", 0x4, false},
        {"Bit_0x8", 0x8, false},        {"HandOver_0x20", 0x20, false},
        {"Tasks_0x40", 0x40, false},    {"Close_0x400", 0x400, false},
        {"Clerk_0x21", 0x21, false},    {"Registrar_0x23", 0x23, false},
        {"Controller_0x461", 0x461, false}, {"FullRights", 0x7FFFFFFF, true},
    };
    return words;
}

// For INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(ClerkRightsWords()), RightsWordName).
inline std::string RightsWordName(const ::testing::TestParamInfo<JournalRightsWord>& info)
{
    return info.param.name;
}

inline void PrintTo(const JournalRightsWord& word, std::ostream* os) { *os << word.name; }

// Writes the user's rights in the journal as an administrator's client does.
inline void GrantJournalRights(TIBTransaction& transaction, int userId, int journalId, int rights)
{
    ScalarAsAdministrator(transaction,
                          QStringLiteral("UPDATE OR INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                         "VALUES (:U, :J, :R) MATCHING (USER_ID, REG_JOURNAL_ID)"),
                          {userId, journalId, rights});
}

// Signs the transaction's connection in as the clerk of the login given, holding the word in the
// journal (and full rights when the word has them). Answers the clerk's key.
inline int SignInAsClerk(TIBTransaction& transaction, int journalId, const JournalRightsWord& word,
                         const QString& login = QStringLiteral("clerk"))
{
    const int user = SignInAsLogin(transaction, login, word.fullRights);
    GrantJournalRights(transaction, user, journalId, word.rights);
    return user;
}

// Whether the user holding the word holds any of the bits (a user with full rights holds them all).
inline bool Holds(const JournalRightsWord& word, int bits) { return word.fullRights || (word.rights & bits) != 0; }

// Whether the database refuses the statement as a write past the user's rights (the engine's
// no-privilege error); whatever it did is taken back either way, the transaction stays usable.
// Any other error fails the test that asked.
inline bool WriteRefused(TIBTransaction& transaction, const QString& sql, const QVariantList& values = {})
{
    Scalar(transaction, QStringLiteral("SAVEPOINT RIGHTS_PROBE"));
    bool refused = false;
    try {
        Scalar(transaction, sql, values);
    } catch (const EIBError& e) {
        refused = IsNoPrivilege(e);
        EXPECT_TRUE(refused) << e.Message().toStdString();
    }
    Scalar(transaction, QStringLiteral("ROLLBACK TO SAVEPOINT RIGHTS_PROBE"));
    return refused;
}

// The users the windows of the office-wide data tell apart (the own organisation, the global
// parameters, the formats of originals, the registration journals): only full rights count there,
// so one without any right, one with every right in a journal, and the administrator.
inline const std::vector<JournalRightsWord>& AdministrationRightsWords()
{
    static const std::vector<JournalRightsWord> words = {
        {"None", 0x0, false},
        {"EveryJournalRight", 0x7FFFFFFF, false},
        {"FullRights", 0x7FFFFFFF, true},
    };
    return words;
}

// Signs the transaction's connection in as the user of the word for a window outside any journal
// (the office-wide data, the handbooks): his rights stand in a journal of the tests' own, made as
// the administrator makes it.
inline int SignInAsOfficeUser(TIBTransaction& transaction, const JournalRightsWord& word,
                              const QString& login = QStringLiteral("clerk"))
{
    int journal = 0;
    {
        const FullRights administrator(transaction);
        journal = Scalar(transaction, QStringLiteral(
            "UPDATE OR INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
            "VALUES ('RIGHTS', 'Журнал прав користувачів') MATCHING (REG_JOURNAL_CODE) RETURNING REG_JOURNAL_ID"))
                      .toInt();
    }
    return SignInAsClerk(transaction, journal, word, login);
}

// Takes full rights back from the clerk of the login (who is then the connection's user), so
// that no administrator a table made stays behind for the tests that share its database.
inline void TakeFullRightsBack(TIBDatabase& database, const QString& login = QStringLiteral("clerk"))
{
    auto transaction = StartTransaction(database);
    SignInAsLogin(*transaction, login, false);
    transaction->Commit();
}

}
