#include "reports/statistics/StatReportMailing.h"

#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/mail/MailSender.h"
#include "platform/mail/MimeMessage.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/Stsr.h"
#include "settings/MailSending.h"
#include "settings/Msr.h"
#include "shell/ApplicationSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>

#include <optional>

namespace {

constexpr std::int32_t kOwnOrganisation = 1;
constexpr std::int32_t kSenderKind = 1;
constexpr std::int32_t kCorrespondentKind = 2;

struct TAddress {
    QString EMail;  // trimmed; empty when the database keeps none
    QString Name;
};

TAddress readAddress(TIBSQL& q, std::int32_t kind, std::int32_t id)
{
    q.ParamByName(QStringLiteral("PERSON_KIND")).SetAsInteger(kind);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q.ExecQuery();
    TAddress address;
    if (!q.Eof()) {
        address.EMail = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        address.Name = q.FieldByName(QStringLiteral("FULLNAME")).AsString().trimmed();
    }
    q.Close();
    return address;
}

// A name a receiving mail program can save: no path separators or characters file systems refuse.
QString attachmentName(const TStatReportMail& mail)
{
    QString kind = mail.KindCode.trimmed();
    for (QChar& c : kind)
        if (c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    return QStringLiteral("%1_%2_%3.csr").arg(kind).arg(mail.Year).arg(mail.Period);
}

} // namespace

bool SendStatReportMail(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                        const TStatReportMail& mail)
{
    const auto refuse = [owner](const QString& message) {
        ShowMessageBox(owner, message, MB_ICONERROR);
        return false;
    };
    TAddress sender, receiver;
    {
        const bool started = !transaction->InTransaction();
        if (started)
            transaction->StartTransaction();
        TIBSQL q(database, transaction);
        q.SetSQLText(QStringLiteral("SELECT EMAIL,FULLNAME FROM COMPL$GETEMAILINFO(:PERSON_KIND,:ID)"));
        sender = readAddress(q, kSenderKind, kOwnOrganisation);
        receiver = readAddress(q, kCorrespondentKind, mail.Correspondent);
        if (started)
            transaction->Commit();
    }
    if (sender.EMail.isEmpty())
        return refuse(Msr::_strNoSenderEMail);
    if (receiver.EMail.isEmpty())
        return refuse(Msr::_strNoReceiverEMail);

    TMailMessage message;
    message.FromName = StripAddressBrackets(sender.Name);
    message.FromAddress = sender.EMail;
    message.ToName = StripAddressBrackets(receiver.Name);
    message.ToAddresses = {receiver.EMail};
    message.Subject = Stsr::_strMailSubject.toString().arg(mail.KindCode.trimmed(), mail.KindName.trimmed(),
                                                           QString::number(mail.Year), mail.PeriodText);
    message.Organization = sender.Name;
    message.Mailer = QApplication::applicationDisplayName();
    // A line break in a header or an address would be a header or a command of its own.
    for (const QString& value : {message.FromName, message.FromAddress, message.ToName, receiver.EMail,
                                 message.Subject, message.Organization})
        if (HasControlCharacter(value))
            return refuse(Msr::_strMailControlCharacters);
    if (!IsValidEMail(sender.EMail))
        return refuse(Msr::_strSenderEMailIncorrect);
    if (!IsValidEMail(receiver.EMail))
        return refuse(Msr::_strSendDlgEM3);

    std::optional<TWaitCursor> wait(std::in_place);
    const rzstat::TStatReportFile report =
        rzstat::CollectStatReportFile(database, transaction, mail.Kind, mail.Year, mail.Period, mail.Impersonal);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    rzstat::WriteStatReportFile(file, report);
    const QString fileName = attachmentName(mail);
    message.Text = MailMessageText(Stsr::_strMailText.toString().arg(message.Subject, fileName));
    message.Attachments = {{fileName, file.data()}};
    const TMimeBuildResult built = BuildMimeMessage(message, QDateTime::currentDateTime());
    if (!built.Built) {
        wait.reset();
        return refuse(Msr::_strMailControlCharacters);
    }
    const TMailSendOutcome outcome = SendMailMessage(MailConnectionValuesOf(GetApplicationSettings().SMTPParams),
                                                     sender.EMail, {receiver.EMail}, built.Message);
    wait.reset();
    if (!outcome.Connection.LoggedIn)
        return refuse(MailFailureMessage(Msr::_strMailServerConnectError, outcome.Connection.ConnectionError
                                                                                ? outcome.Connection.ErrorText
                                                                                : outcome.LastReply));
    if (!outcome.Sent)
        return refuse(MailFailureMessage(Msr::_strMailSendError, outcome.LastReply));
    ShowMessageBox(owner, Msr::_strMailSentOk, MB_ICONINFORMATION);
    return true;
}
