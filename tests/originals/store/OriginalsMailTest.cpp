// The originals of a document sent by e-mail from their list to the test's own SMTP servers: the
// chosen originals as the attachments of one message, the addresses as the provider gave them,
// and what cannot be sent sending nothing.
#include "DocOriginalsListFixture.h"

namespace {

using namespace origtest;

// What the test's provider answers, and what the sent notification was told.
struct TMailAnswer {
    // Key of the test SMTP server the message goes to; testProvider turns it into a port, so a
    // test moves to another server by changing this string alone.
    QString Server = QStringLiteral("smtp-auth");
    QString Organization, Sender, ReceiverName, Receivers, Subject, Text;
    // What testProvider returns; false plays the user giving up, and the test then expects no
    // message box and no notification.
    bool Accept = true;
    int Notified = 0;
    bool Failed = false;
    QByteArray Sent;
};
// Global because the two callbacks are plain functions that take no context of the test.
// resetAnswer() replaces the whole value, so nothing recorded by an earlier sending survives it.
TMailAnswer gAnswer;
// Owned by the suite: made in SetUpTestSuite, deleted and nulled in TearDownTestSuite.
// testProvider dereferences it unchecked, so it may run only between the two.
mailtest::MailServers* gServers = nullptr;

// Fills the caller's references from gAnswer. The port arrives preset to 25, which is checked
// before it is overwritten with the port of the chosen test server on localhost.
bool testProvider(QWidget*, TMailServerParams& server, QString& organization, QString& sender, QString& receiverName,
                  QString& receivers, QString& subject, QString& text)
{
    EXPECT_EQ(server.Port, 25);
    server.Server = QStringLiteral("localhost");
    server.Port = gServers->Port(gAnswer.Server);
    server.SetUser(mailtest::kUser);
    server.SetPassword(mailtest::kPassword);
    organization = gAnswer.Organization;
    sender = gAnswer.Sender;
    receiverName = gAnswer.ReceiverName;
    receivers = gAnswer.Receivers;
    // A null subject leaves the caller's own text in place, which is how the first test sees
    // filter_.Caption as the subject. An empty but non-null string would replace it.
    if (!gAnswer.Subject.isNull())
        subject = gAnswer.Subject;
    text = gAnswer.Text;
    return gAnswer.Accept;
}

// Records the outcome for the test to read after send() returns. The calls are counted rather than
// flagged, so a second notification for one message would show as 2.
void testSentHandler(QWidget*, const TMailServerParams&, const QByteArray& message, bool failed, const QString&)
{
    ++gAnswer.Notified;
    gAnswer.Failed = failed;
    gAnswer.Sent = message;
}

// Adds the SMTP servers and the two mail callbacks to the list fixture. The servers live as long
// as the suite, while the answers and the filter's callbacks are set anew for each test.
class OriginalsMail : public DocOriginalsList {
protected:
    static void SetUpTestSuite()
    {
        DocOriginalsList::SetUpTestSuite();
        gServers = new mailtest::MailServers;
        // A failure to start is only remembered here; SetUp then fails each test with this text
        // instead of letting it run against servers that do not answer.
        if (!gServers->StartSmtp())
            startError_ = gServers->Error;
    }
    static void TearDownTestSuite()
    {
        delete gServers;
        gServers = nullptr;
        DocOriginalsList::TearDownTestSuite();
    }
    void SetUp() override
    {
        // Comes before the base SetUp, so no form is prepared when the servers did not start.
        ASSERT_TRUE(startError_.isEmpty()) << startError_.toStdString();
        DocOriginalsList::SetUp();
        // The callbacks must be in the filter before a test calls open(): the first test opens the
        // list again after changing MailFiller to see the action appear.
        resetAnswer();
        filter_.MailFiller = testProvider;
        filter_.MailSentHandler = testSentHandler;
    }
    static void resetAnswer()
    {
        // Starts from a fresh value, so the counters return to zero as well. The quotes, angle
        // brackets and surplus commas below are deliberate: the sender's and receiver's names must
        // lose the former in the address headers, and the list must still yield just two
        // addresses.
        gAnswer = TMailAnswer();
        gAnswer.Organization = QStringLiteral("Управління \"Центр\" <звернень>");
        gAnswer.Sender = QStringLiteral("office@rada.ua");
        gAnswer.ReceiverName = QStringLiteral("Іван <Петренко>");
        gAnswer.Receivers = QStringLiteral("first@rada.ua,, second@rada.ua,");
        gAnswer.Text = QStringLiteral("Надсилаю оригінали.");
    }
    // Runs the export action and returns the texts of the message boxes it showed. The answerer is
    // made before the trigger because a modal box would otherwise wait for a user inside
    // trigger().
    QStringList send()
    {
        ModalAnswerer answers;
        form_->acOriginalEMailExport->trigger();
        return answers.Texts();
    }
    static QString startError_;
};
QString OriginalsMail::startError_;

TEST_F(OriginalsMail, TheChosenOriginalsTravelAsTheAttachmentsOfOneMessage)
{
    // Without a provider the action must be both hidden and disabled, even with an original in the
    // list.
    filter_.MailFiller = nullptr;
    open();
    addFile(QStringLiteral("Лист"), QByteArray("перший"));
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acOriginalEMailExport->isVisible());
    EXPECT_FALSE(form_->acOriginalEMailExport->isEnabled());
    filter_.MailFiller = testProvider;
    // The list is opened again for the provider to count; the original added before is still
    // there, so the one added next makes two.
    open();
    addFile(QStringLiteral("Заява"), QByteArray("другий"));
    TDBFCustomAction::UpdateAll();
    EXPECT_TRUE(form_->acOriginalEMailExport->isVisible());
    EXPECT_TRUE(form_->acOriginalEMailExport->isEnabled());

    form_->ListGrid->selectAll();
    EXPECT_EQ(send(), QStringList{QStringLiteral("Повідомлення успішно відправлене.")});
    // Ids are joined by commas, so one comma means two selected rows.
    EXPECT_EQ(form_->ListGrid->GetSelectedIds().count(u',') + 1, 2) << "the selection stays";
    // Taking the messages also removes them from the server: the second sending below expects one
    // message, not two.
    const std::vector<QJsonObject> got = gServers->TakeMessages(QStringLiteral("smtp-auth"));
    ASSERT_EQ(got.size(), 1u);
    const QJsonObject& m = got.front();
    EXPECT_EQ(m["envelope"]["to"].toArray(), QJsonArray({"first@rada.ua", "second@rada.ua"}));
    const QJsonObject headers = m["headers"].toObject();
    // The characters that would break an address header are dropped from the name here, while the
    // Organization header below keeps them as given.
    EXPECT_EQ(headers["from"][0].toString(), QStringLiteral("Управління Центр звернень <office@rada.ua>"));
    EXPECT_EQ(headers["to"][0].toString(),
              QStringLiteral("Іван Петренко <first@rada.ua>, Іван Петренко <second@rada.ua>"));
    EXPECT_EQ(headers["subject"][0].toString(), filter_.Caption);
    EXPECT_EQ(headers["organization"][0].toString(), gAnswer.Organization);
    // The mailer and the signature carry the program's version, as "Про програму" shows it.
    const QString mailer = headers["x-mailer"][0].toString();
    EXPECT_TRUE(mailtest::IsSystemMailer(mailer)) << mailer.toStdString();
    // Carriage returns are removed so that the comparison does not depend on line ends. The
    // signature ends with the mailer's text without its first four characters.
    EXPECT_EQ(m["text"].toString().remove(u'\r'),
              QStringLiteral("Надсилаю оригінали.\n\n-----\nЦе повідомлення сформоване за допомогою системи\n")
                  + mailer.mid(4) + u'\n');
    const QJsonArray attachments = m["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2);
    QStringList names;
    for (const QJsonValue& a : attachments)
        names << a["name"].toString() + u'=' + QString::fromUtf8(QByteArray::fromBase64(a["data"].toString().toLatin1()));
    // Sorted because the order of the attachments is not part of what is checked.
    names.sort();
    // A file original under its name and its format's extension (the default file format's, "pdf").
    EXPECT_EQ(names, (QStringList{QStringLiteral("Заява.pdf=другий"), QStringLiteral("Лист.pdf=перший")}));
    EXPECT_EQ(gAnswer.Notified, 1);
    EXPECT_FALSE(gAnswer.Failed);
    EXPECT_FALSE(gAnswer.Sent.contains(mailtest::kPassword.toUtf8()));

    // No row chosen: the current one alone.
    form_->ListGrid->clearSelection();
    EXPECT_EQ(send(), QStringList{QStringLiteral("Повідомлення успішно відправлене.")});
    const std::vector<QJsonObject> one = gServers->TakeMessages(QStringLiteral("smtp-auth"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.front()["attachments"].toArray().size(), 1);
}

// The server judges the addresses the provider gives: one the address pattern of the handbooks
// would refuse (a "+" in its name, a host without a dot) still goes out as it was given.
TEST_F(OriginalsMail, AnAddressIsSentAsGivenForTheServerToJudge)
{
    open();
    addFile(QStringLiteral("Лист"), QByteArray("bytes"));
    // Only the sender and receivers differ from the defaults. The blank entry between the commas
    // is dropped, so three pieces give two envelope addresses.
    gAnswer.Sender = QStringLiteral("office+zvern@rada.ua");
    gAnswer.Receivers = QStringLiteral("a+b@rada.ua, ,second@localhost");
    EXPECT_EQ(send(), QStringList{QStringLiteral("Повідомлення успішно відправлене.")});
    const std::vector<QJsonObject> got = gServers->TakeMessages(QStringLiteral("smtp-auth"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.front()["envelope"]["from"].toString(), QStringLiteral("office+zvern@rada.ua"));
    EXPECT_EQ(got.front()["envelope"]["to"].toArray(), QJsonArray({"a+b@rada.ua", "second@localhost"}));
    EXPECT_EQ(gAnswer.Notified, 1);
    EXPECT_FALSE(gAnswer.Failed);
}

// What cannot or must not be sent sends nothing and says why.
TEST_F(OriginalsMail, WhatCannotBeSentSendsNothingAndSaysWhy)
{
    open();
    addFile(QStringLiteral("Лист"), QByteArray("bytes"));
    // One changed answer and its expected outcome. The notification is expected only where the
    // server was reached and refused, not where the sending stopped earlier.
    struct Case {
        const char* name;
        std::function<void(TMailAnswer&)> change;
        QString message;  // empty: none
        int notified;
    };
    // Only the beginning of a message is compared, since the text of the error itself follows this
    // line.
    const QString connectError = QStringLiteral("Помилка при під’єднанні до поштового сервера:\r\n");
    const Case cases[] = {
        {"cancelled", [](TMailAnswer& a) { a.Accept = false; }, {}, 0},
        {"sender of blanks", [](TMailAnswer& a) { a.Sender = QStringLiteral("  "); },
         QStringLiteral("Не визначена електронна адреса організації-відправника."), 0},
        {"receivers of commas", [](TMailAnswer& a) { a.Receivers = QStringLiteral(" , ,"); },
         QStringLiteral("Не визначена електронна адреса одержувача."), 0},
        {"a line break in the subject",
         [](TMailAnswer& a) { a.Subject = QStringLiteral("Тема\r\nBcc: spy@rada.ua"); },
         QStringLiteral("Заголовок або адреса повідомлення містить керуючі символи. Повідомлення не відправлене."), 0},
        {"a line break in an address",
         [](TMailAnswer& a) { a.Receivers = QStringLiteral("first@rada.ua\r\nRCPT TO:<spy@rada.ua>"); },
         QStringLiteral("Заголовок або адреса повідомлення містить керуючі символи. Повідомлення не відправлене."), 0},
        {"no authentication offered", [](TMailAnswer& a) { a.Server = QStringLiteral("smtp-plain"); }, connectError, 0},
        {"a refused receiver",
         [](TMailAnswer& a) { a.Receivers = QStringLiteral("refused@rada.ua,first@rada.ua"); },
         QStringLiteral("Повідомлення не відправлене:\r\n550"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each change touches one field, so the others must be back at valid values, and Notified
        // at zero, for the case to fail for its own reason alone.
        resetAnswer();
        c.change(gAnswer);
        const QStringList texts = send();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty());
        } else {
            // Fatal on purpose: first() below must not be reached with an empty list.
            ASSERT_EQ(texts.size(), 1);
            EXPECT_TRUE(texts.first().startsWith(c.message)) << texts.first().toStdString();
            EXPECT_FALSE(texts.first().contains(mailtest::kPassword));
        }
        EXPECT_EQ(gAnswer.Notified, c.notified);
        if (c.notified) {
            EXPECT_TRUE(gAnswer.Failed);
        }
        for (const char* server : {"smtp-auth", "smtp-plain"})
            EXPECT_TRUE(gServers->TakeMessages(QString::fromLatin1(server)).empty());
    }

    // Another user's original that its owner left without the export right: told, nothing goes out.
    const int others = othersOriginal(QStringLiteral("Чужий"));
    {
        // The wider rights are confined to this block, so the export below is judged by the
        // ordinary ones.
        dbtest::FullRights full(*database_);
        commit(QStringLiteral("UPDATE DOCUMENT_ORIGINALS SET DOC_ORIGINAL_DEF_RIGHTS = 3 WHERE DOC_ORIGINAL_ID = :I"),
               {others});
    }
    // The row was changed directly in the database, so the form has to read it again before it can
    // be selected.
    form_->RefreshRecords(Variant(others), nullptr, true);
    form_->ListGrid->selectAll();
    resetAnswer();
    // The selection also holds the test's own original, yet one original without the right stops
    // the whole message.
    EXPECT_EQ(send(), QStringList{QStringLiteral("Немає права на експорт оригіналу «Чужий».")});
    EXPECT_EQ(gAnswer.Notified, 0);
    EXPECT_TRUE(gServers->TakeMessages(QStringLiteral("smtp-auth")).empty());
}

} // namespace
