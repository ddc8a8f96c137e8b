#include "reports/statistics/StatReportMailing.h"

#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBTransaction.h"
#include "platform/mail/MailSender.h"
#include "platform/mail/MimeMessage.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/Stsr.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/MailSending.h"
#include "settings/Msr.h"
#include "shell/ApplicationSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QPointer>

#include <optional>

namespace {

constexpr std::int32_t kOwnOrganisation = 1;

// A name a receiving mail program can save: no path separators or characters file systems refuse.
QString attachmentName(const TStatReportMail& mail)
{
    QString kind = mail.KindCode.trimmed();
    for (QChar& c : kind)
        if (c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    return QStringLiteral("%1_%2_%3.csr").arg(kind).arg(mail.Year).arg(mail.Period);
}

// What the user settled in the send dialog.
struct TSendParams {
    QString SenderName, SenderAddress, ReceiverName, Subject, Text;
    QStringList Receivers;
};

// The send dialog with the report's own proposal; false when the user cancels it.
bool askSendParams(QWidget* owner, TIBDatabase* database, const TStatReportMail& mail, const QString& fileName,
                   TSendParams& params)
{
    // The dialog frees itself once closed, after its caller has read it.
    QPointer<TEMailSendParamsEditorForm> dialog = CreateDBExtForm<TEMailSendParamsEditorForm>(owner, database);
    dialog->SetSender(Variant(kOwnOrganisation));
    if (mail.Correspondent != 0)
        dialog->SetReceiver(TEMailSendParamsEditorForm::rtCorrespondent, Variant(mail.Correspondent),
                            mail.CorrespondentName);
    const QString subject = Stsr::_strMailSubject.toString().arg(mail.KindCode.trimmed(), mail.KindName.trimmed(),
                                                                 QString::number(mail.Year), mail.PeriodText);
    dialog->SubjectEdit->setText(subject);
    dialog->SubjectEdit->setCursorPosition(0);   // the subject read from its start
    dialog->ContentMemo->setPlainText(Stsr::_strMailText.toString().arg(subject, fileName));
    if (dialog->Execute() != 1 || !dialog)
        return false;
    params.SenderName = dialog->FSenderName.trimmed();
    params.SenderAddress = dialog->FSenderEMail.trimmed();
    params.ReceiverName = dialog->FReceiverName.trimmed();
    params.Receivers = MailAddressList(dialog->FReceiverEMail);
    params.Subject = dialog->SubjectEdit->text().trimmed();
    params.Text = dialog->ContentMemo->toPlainText();
    return true;
}

} // namespace

bool SendStatReportMail(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                        const TStatReportMail& mail)
{
    const auto refuse = [owner](const QString& message) {
        ShowMessageBox(owner, message, MB_ICONERROR);
        return false;
    };
    // The file is the one the export writes: a report another office could not import is refused
    // as there, before the send dialog.
    std::optional<rzstat::TStatReportFile> report;
    {
        const TWaitCursor wait;
        report = rzstat::CollectExportableStatReportFile(owner, database, transaction, mail.Kind, mail.Year,
                                                         mail.Period, mail.Impersonal);
    }
    if (!report)
        return false;
    const QString fileName = attachmentName(mail);
    TSendParams params;
    if (!askSendParams(owner, database, mail, fileName, params))
        return false;
    if (params.SenderAddress.isEmpty())
        return refuse(Msr::_strNoSenderEMail);
    if (params.Receivers.isEmpty())
        return refuse(Msr::_strNoReceiverEMail);

    TMailMessage message;
    message.FromName = StripAddressBrackets(params.SenderName);
    message.FromAddress = params.SenderAddress;
    message.ToName = StripAddressBrackets(params.ReceiverName);
    message.ToAddresses = params.Receivers;
    message.Subject = params.Subject;
    message.Organization = params.SenderName;
    message.Mailer = SystemProducerText();
    // A line break in a header or an address would be a header or a command of its own.
    const QStringList headers{message.FromName, message.FromAddress, message.ToName, message.Subject,
                              message.Organization};
    for (const QString& value : headers + params.Receivers)
        if (HasControlCharacter(value))
            return refuse(Msr::_strMailControlCharacters);
    // Otherwise the addresses go as the handbooks keep them (a typed list the dialog has checked):
    // the server judges them, and its refusal is shown with its reply.

    std::optional<TWaitCursor> wait(std::in_place);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    rzstat::WriteStatReportFile(file, *report);
    message.Text = MailMessageText(params.Text);
    message.Attachments = {{fileName, file.data()}};
    const TMimeBuildResult built = BuildMimeMessage(message, QDateTime::currentDateTime());
    if (!built.Built) {
        wait.reset();
        return refuse(Msr::_strMailControlCharacters);
    }
    const TMailSendOutcome outcome = SendMailMessage(MailConnectionValuesOf(GetApplicationSettings().SMTPParams),
                                                     params.SenderAddress, params.Receivers, built.Message);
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
