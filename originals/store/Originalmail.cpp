/*
 * Mails the originals selected in the list as attachments of a single message. The command first
 * lets the filter's MailFiller supply the server, addresses and texts, checks them, and then calls
 * readAttachment once for each id. That helper works through the form's shared WorkingOriginal and
 * WorkingFormat records, so one original is handled at a time and both records are cleared after
 * it. Only when every attachment is ready is the MIME text built and handed to the server.
 */
#include "originals/store/Originalmail.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "originals/store/DocOriginalsListForm.h"
#include "originals/store/Originalexport.h"
#include "originals/store/Originalfiles.h"
#include "originals/store/Originallibrary.h"
#include "platform/mail/MailSender.h"
#include "platform/mail/MimeMessage.h"
#include "settings/MailSending.h"
#include "settings/Msr.h"
#include "shell/Mailserverparams.h"

#include <QBuffer>
#include <QDateTime>

#include <optional>

namespace {

// Gives false as soon as one step fails, leaving the attachment unfilled. The steps depend on each
// other: the record read supplies the format key, and the format decides both the exported bytes
// and the extension.
bool readAttachment(TDocOriginalsListForm& list, const QString& id, TMailAttachment& attachment)
{
    TDocOriginalsFilter* filter = list.OriginalsFilter();
    TDocOriginalData& original = list.WorkingOriginal();
    TDocOriginalFormatData& format = list.WorkingFormat();
    const TOriginalWork work = list.work(TDocOriginalsListForm::kWindowCode);
    // The record is looked up by these three values, so they are set on the shared working record
    // before the read.
    original.DocumentId = filter->DocumentId;
    original.DocumentKind = filter->DocumentKind;
    original.Id = Variant(id.toLongLong());
    if (!ReadOriginalRecord(&list, work.DataModule, work.Query, original, work.ErrorCode, list.ReadOnly()))
        return false;
    // This key is known only once the original's record has been read.
    format.Id = original.Format.Key;
    if (!ReadOriginalFormatInfo(&list, work.DataModule, work.Query, format, work.ErrorCode))
        return false;
    // The export is written to memory, so the attachment needs no temporary file.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!WriteOriginalExportForm(work, original, format, content, false))
        return false;
    attachment.FileName = original.Name + u'.' + OriginalExportExtension(format);
    attachment.Content = content.data();
    return true;
}

} // namespace

void SendOriginalsByEMail(TDocOriginalsListForm& list)
{
    TDocOriginalsFilter* filter = list.OriginalsFilter();
    if (!filter || !filter->MailFiller)
        return;
    // Empty parts are dropped, so "12,,15," gives the two ids 12 and 15, and an empty selection
    // gives an empty list.
    const QStringList ids = list.ListGrid->GetSelectedIds().split(u',', Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return;

    // Defaults go in before the provider is called, so it has to change only what differs. The
    // subject likewise starts as the window's title.
    TMailServerParams server(1);
    server.SetDefaults();
    QString organization, senderAddress, receiverName, receiverAddresses, text;
    QString subject = list.windowTitle();
    if (!filter->MailFiller(&list, server, organization, senderAddress, receiverName, receiverAddresses,
                                    subject, text))
        return;
    // Shows the error and returns nothing, which lets the checks below write "return refuse(...)"
    // to report and leave in one statement.
    const auto refuse = [&list](const QString& message) { ShowMessageBox(&list, message, MB_ICONERROR); };
    if (senderAddress.trimmed().isEmpty())
        return refuse(Msr::_strNoSenderEMail);
    const QStringList receivers = MailAddressList(receiverAddresses);
    if (receivers.isEmpty())
        return refuse(Msr::_strNoReceiverEMail);

    TMailMessage message;
    message.FromAddress = senderAddress;
    if (!organization.trimmed().isEmpty())
        message.FromName = StripAddressBrackets(organization.trimmed());
    message.ToName = StripAddressBrackets(receiverName.trimmed());
    message.ToAddresses = receivers;
    message.Subject = subject.trimmed();
    message.Organization = organization;
    message.Mailer = OriginalProducerText();
    message.Text = MailMessageText(text);
    // Before anything is read: a line break in a header or an address would be a header or a
    // command of its own.
    const QStringList headers{message.FromName, message.FromAddress, message.ToName, message.Subject,
                              message.Organization};
    for (const QString& value : headers + receivers)
        if (HasControlCharacter(value))
            return refuse(Msr::_strMailControlCharacters);
    // Otherwise the addresses go as the provider gave them: the server judges them, and its
    // refusal is shown with its reply.

    list.repaint();
    // Held in an optional so that the wait cursor can be ended early, before a message box asks
    // for the user's attention.
    std::optional<TWaitCursor> wait(std::in_place);
    // Clears the form's working records at the end of each pass of the loop, including the early
    // return, so no original's data stays behind for the next one or for the form.
    struct TClear {
        TDocOriginalsListForm& list;
        ~TClear()
        {
            list.WorkingOriginal().Clear();
            list.WorkingFormat().Clear();
        }
    };
    for (const QString& id : ids) {
        TClear clear{list};
        TMailAttachment attachment;
        // One original that cannot be read abandons the whole message; the attachments gathered so
        // far go with the local variable.
        if (!readAttachment(list, id, attachment))
            return;
        message.Attachments << attachment;
    }
    const TMimeBuildResult built = BuildMimeMessage(message, QDateTime::currentDateTime());
    if (!built.Built)
        return refuse(Msr::_strMailControlCharacters);

    const TMailSendOutcome outcome =
        SendMailMessage(MailConnectionValuesOf(server), senderAddress.trimmed(), receivers, built.Message);
    // Without a login nothing was sent, so the sent handler is not called on this path.
    if (!outcome.Connection.LoggedIn) {
        // A failed connection has its own error text; when the connection stood but the login did
        // not, the server's last reply is the explanation.
        const QString detail = outcome.Connection.ConnectionError ? outcome.Connection.ErrorText : outcome.LastReply;
        wait.reset();
        return refuse(MailFailureMessage(Msr::_strMailServerConnectError, detail));
    }
    wait.reset();
    // The handler is told of failures too: its fourth argument is true when the message was not
    // sent. It runs before the user sees the result.
    if (filter->MailSentHandler)
        filter->MailSentHandler(&list, server, built.Message, !outcome.Sent, outcome.LastReply);
    if (outcome.Sent)
        ShowMessageBox(&list, Msr::_strMailSentOk, MB_ICONINFORMATION);
    else
        refuse(MailFailureMessage(Msr::_strMailSendError, outcome.LastReply));
}
