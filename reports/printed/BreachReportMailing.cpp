/*
 * Mails each addressee his own register. The window's parameters are checked first, then the
 * addressees and the department's sender address are read, and the user confirms the list before
 * anything leaves. The loop then prints one PDF at a time into a temporary folder, wraps it in a
 * message and sends it. Each addressee ends in exactly one of three counters, so sent, skipped and
 * failed add up to the number read.
 */
#include "reports/printed/BreachReportMailing.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Mailservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "platform/mail/MailSender.h"
#include "platform/mail/MimeMessage.h"
#include "reports/printed/BreachDocumentsPackage.h"
#include "reports/printed/BreachReportForm.h"
#include "reports/printed/Prsr.h"
#include "settings/MailSending.h"
#include "settings/Msr.h"
#include "shell/ApplicationSettings.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr int kListedAddressees = 40;

// The addresses an addressee's handbook entry keeps, one or a list separated by commas, as they
// are kept: the server judges them. None when a control character would make a header or a
// command of its own.
QStringList addressesOf(const TBreachDocumentsPackage::TAddressee& a)
{
    return HasControlCharacter(a.EMail) ? QStringList() : MailAddressList(a.EMail);
}

bool hasAddress(const TBreachDocumentsPackage::TAddressee& a) { return !addressesOf(a).isEmpty(); }

// The addressees as the user sees them before the sending.
QString addresseesText(const std::vector<TBreachDocumentsPackage::TAddressee>& addressees)
{
    // The count is the full one even when the list is cut. 45 addressees give a heading with 45,
    // 40 rows, the ellipsis, an empty line and the question.
    QStringList lines{Format(Prsr::_strMailAddressees, {Variant(int(addressees.size()))})};
    for (std::size_t i = 0; i < addressees.size() && i < kListedAddressees; ++i) {
        const auto& a = addressees[i];
        lines << QStringLiteral("%1 <%2> (%3)").arg(a.Name, hasAddress(a) ? a.EMail : Prsr::_strMailNoAddress.toString())
                     .arg(a.Documents);
    }
    if (addressees.size() > kListedAddressees)
        lines << QStringLiteral("…");
    lines << QString() << Prsr::_strMailAsk.toString();
    return lines.join(u'\n');
}

} // namespace

void MailBreachReports(TBreachReportForm& form)
{
    // Relative-terms mode has no real dates to make a register from. FillParams shows its own
    // message, so its refusal ends here silently.
    if (form.RelativeTermsMode || !form.FillParams())
        return;
    TBreachDocumentsPackage& package = *form.Package();
    const TBreachDocParamsData& params = form.Params;
    const auto error = [&form](const QString& text) { ShowMessageBox(&form, text, MB_ICONERROR); };

    std::vector<TBreachDocumentsPackage::TAddressee> addressees;
    QString department, senderAddress;
    {
        TWaitCursor wait;
        addressees = package.ReadAddressees(params);
        package.ReadDepartmentMail(params, department, senderAddress);
    }
    if (addressees.empty()) {
        ShowMessageBox(&form, Prsr::_strReportNoDataError, MB_ICONWARNING);
        return;
    }
    if (senderAddress.isEmpty())
        return error(Msr::_strNoSenderEMail);
    // The sender address goes into every message, so a bad one ends the whole mailing, while a bad
    // receiver costs only himself.
    if (HasControlCharacter(senderAddress))
        return error(Msr::_strMailControlCharacters);
    if (ShowMessageBox(&form, addresseesText(addressees), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    const TMailServerParams& server = GetApplicationSettings().SMTPParams;
    const TMailConnectionValues values = MailConnectionValuesOf(server);
    const bool appeals = form.Kind.ReportKind == TBreachDocumentsQuery::rkOverdueAppeals;
    const QString subject = (appeals ? Prsr::_strMailSubjectAppeals : Prsr::_strMailSubjectIncoming).toString()
                            + u' ' + Format(Msr::_strRSREMailSubjectBreach, QStringList{DateToStr(Date())});
    // The folder goes with its contents on every return below, also when a PDF could not be
    // opened.
    QTemporaryDir folder;
    int sent = 0, skipped = 0, failed = 0;
    QString stop;  // why the mailing stopped
    std::optional<TWaitCursor> wait(std::in_place);
    for (std::size_t i = 0; i < addressees.size(); ++i) {
        const auto& a = addressees[i];
        const QStringList receivers = addressesOf(a);
        // Tested before the stop, so an addressee without an address counts as skipped even after
        // the connection failed. Of five, with the second lacking an address and the connection
        // failing at the third: 1 sent, 1 skipped, 3 failed.
        if (receivers.isEmpty()) {
            ++skipped;
            continue;
        }
        if (!stop.isEmpty()) {
            ++failed;
            continue;
        }
        // Named by position: names of addressees may repeat or hold characters a file name can't.
        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(i));
        QFile file(pdf);
        if (!package.PrintAddresseeRegister(params, a.Id, pdf) || !file.open(QIODevice::ReadOnly)) {
            ++failed;
            continue;
        }
        TMailMessage message;
        message.FromName = StripAddressBrackets(department);
        message.FromAddress = senderAddress;
        message.ToName = StripAddressBrackets(a.Name);
        message.ToAddresses = receivers;
        message.Subject = subject;
        message.Organization = department;
        message.Mailer = SystemProducerText();
        message.Text = MailMessageText(Prsr::_strMailText);
        // The bytes are in memory from here on, so the file can be removed before the sending.
        message.Attachments = {{Prsr::_strMailAttachment, file.readAll()}};
        file.close();
        QFile::remove(pdf);
        const TMimeBuildResult built = BuildMimeMessage(message, QDateTime::currentDateTime());
        if (!built.Built) {
            ++failed;
            continue;
        }
        const TMailSendOutcome outcome = SendMailMessage(values, senderAddress, receivers, built.Message);
        if (outcome.Sent) {
            ++sent;
        } else {
            ++failed;
            // A refusal after the login concerns this message alone and the loop goes on. Without
            // a login the rest would fail alike, so stop is set and they are counted without being
            // printed.
            if (!outcome.Connection.LoggedIn)
                stop = MailFailureMessage(Msr::_strMailServerConnectError, outcome.Connection.ConnectionError
                                                                               ? outcome.Connection.ErrorText
                                                                               : outcome.LastReply);
        }
    }
    // Ends the wait cursor before the message boxes that follow.
    wait.reset();
    if (!stop.isEmpty())
        error(stop);
    ShowMessageBox(&form, Format(Prsr::_strMailSummary, {Variant(sent), Variant(skipped), Variant(failed)}),
                   failed ? MB_ICONWARNING : MB_ICONINFORMATION);
}
