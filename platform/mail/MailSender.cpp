#include "platform/mail/MailSender.h"

#include "platform/mail/MimeMessage.h"

namespace {

bool isEnvelopeAddress(const QString& address)
{
    return !HasControlCharacter(address) && !address.contains(u'<') && !address.contains(u'>')
           && !address.contains(u'\t');
}

} // namespace

TMailSendOutcome SendMailMessage(const TMailConnectionValues& server, const QString& sender,
                                 const QStringList& receivers, const QByteArray& message)
{
    TMailSendOutcome outcome;
    bool acceptable = isEnvelopeAddress(sender) && !receivers.isEmpty();
    for (const QString& receiver : receivers)
        acceptable = acceptable && isEnvelopeAddress(receiver);
    if (!acceptable) {
        outcome.Refused = true;
        outcome.Error = QStringLiteral("The sender or a receiver is not an address the message can go to.");
        return outcome;
    }
    TMailSession session(server);
    outcome.Connection = session.Open();
    outcome.LastReply = outcome.Connection.LastReply;
    if (!outcome.Connection.LoggedIn)
        return outcome;

    bool sizeTaken = false;
    for (const QString& capability : session.Capabilities())
        sizeTaken = sizeTaken || capability.section(u' ', 0, 0).compare(QStringLiteral("SIZE"), Qt::CaseInsensitive) == 0;
    QByteArray from = "MAIL FROM:<" + sender.trimmed().toUtf8() + '>';
    if (sizeTaken)
        from += " SIZE=" + QByteArray::number(message.size());
    bool accepted = session.Command(from) / 100 == 2;
    for (const QString& receiver : receivers) {
        if (!accepted)
            break;
        accepted = session.Command("RCPT TO:<" + receiver.trimmed().toUtf8() + '>') / 100 == 2;
    }
    if (accepted)
        accepted = session.Command("DATA") == 354 && session.SendData(message) / 100 == 2;
    outcome.Sent = accepted;
    // A connection lost on the way tells how instead of the reply before.
    outcome.LastReply = session.Outcome().ConnectionError ? session.Outcome().ErrorText : session.Outcome().LastReply;
    return outcome;
}
