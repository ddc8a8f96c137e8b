#include <gtest/gtest.h>

#include "framework/foundation/Mailservice.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

TEST(Mailservice, SingleAddresses) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"ivan.petrenko@mail.gov.ua", true},
        {"IVAN_P-1@Mail.UA", true},
        {"петро@пошта.укр", true},
        {"ПЕТРО.ВАСИЛЬ@ПОШТА.УКР", true},
        {"a@b.c", true},
        {"user@localhost", false},       // one part after the at sign
        {".user@mail.ua", false},
        {"us..er@mail.ua", false},
        {"user.@mail.ua", false},
        {"user@mail.ua.", false},
        {"user@.mail.ua", false},
        {"us er@mail.ua", false},
        {" user@mail.ua", false},
        {"user@mail.ua ", false},
        {"user@mail.ua\n", false},        // a final newline is not the end of the text
        {"user@mail.ua\nx@y.z", false},
        {"user@@mail.ua", false},
        {"usermail.ua", false},
        {"", false},
        {"іван@mail.ua", false},          // і, ї, є, ґ lie outside а-я
        {"user@їжак.ua", false},
        {"user@mail.укр.є", false},
        {"ґанок@mail.ua", false},
        {"user+tag@mail.ua", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEMail(QString::fromUtf8(c.address)), c.valid) << c.address;
    // A broken UTF-16 text is no address and no error.
    QString broken = u"user@mail.ua"_qs;
    broken.insert(2, QChar(0xD800));
    EXPECT_FALSE(IsValidEMail(broken));
}

TEST(Mailservice, ListsOfAddresses) {
    struct Case {
        const char* list;
        bool valid;
    } cases[] = {
        {"a@b.ua,c@d.ua", true},
        {"a@b.ua, c@d.ua", false},       // the second word begins with the blank
        {"a@b.ua,", true},               // an empty last word does not count
        {"a@b.ua,,c@d.ua", false},
        {",a@b.ua", false},
        {"a@b.ua,bad", false},
        {"", false},
        {"a@b.ua", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEMail(QString::fromUtf8(c.list), TEMailCheck::List), c.valid) << c.list;
    EXPECT_FALSE(IsValidEMail(u"a@b.ua,c@d.ua"_qs));   // single mode: the comma is no letter
}

TEST(Mailservice, StripAddressBrackets) {
    EXPECT_EQ(StripAddressBrackets(u"\"Іван Петренко\" <ivan@mail.ua>"_qs), u"Іван Петренко ivan@mail.ua"_qs);
    EXPECT_EQ(StripAddressBrackets(u"Ґанок <ґ@пошта.укр> 😀"_qs), u"Ґанок ґ@пошта.укр 😀"_qs);
    EXPECT_EQ(StripAddressBrackets(u"plain@mail.ua"_qs), u"plain@mail.ua"_qs);
}

// A list as a handbook or the send dialog keeps it: blanks around an address and empty items are
// no addresses; the addresses are kept as they are, whatever the checks above would say of them.
TEST(Mailservice, AddressListSplitsOnCommas) {
    EXPECT_EQ(MailAddressList(u" a+b@rada.ua , ,second@localhost,"_qs), (QStringList{u"a+b@rada.ua"_qs, u"second@localhost"_qs}));
    EXPECT_EQ(MailAddressList(u"one@mail.ua"_qs), QStringList{u"one@mail.ua"_qs});
    EXPECT_TRUE(MailAddressList(u" , "_qs).isEmpty());
    EXPECT_TRUE(MailAddressList(QString()).isEmpty());
}
