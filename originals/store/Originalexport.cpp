/*
 * Writes one original out of the database, to any device or to a file the user picks.
 * ExportOriginalToFile asks for the name, opens a file that replaces the target on commit, and
 * passes it to WriteOriginalExportForm, which checks the rights before WriteDocOriginal produces
 * the content. The name's extension and type label depend on the format: images leave as PDF,
 * files in their own type.
 */
#include "originals/store/Originalexport.h"

#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Windowservice.h"
#include "originals/store/Originalfiles.h"
#include "originals/store/Originallibrary.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "settings/MailSending.h"

#include <QFile>
#include <QSaveFile>
#include <QWidget>

QString OriginalProducerText() { return SystemProducerText(); }

QString OriginalExportExtension(const TDocOriginalFormatData& format)
{
    return format.FormatType == 0 ? QStringLiteral("pdf") : format.CodecParams.Extension.toLower();
}

QString OriginalExportTypeLabel(const TDocOriginalFormatData& format)
{
    return format.FormatType == 0 ? QStringLiteral("Файли Adobe PDF") : format.Name;
}

bool WriteOriginalExportForm(const TOriginalWork& work, const TDocOriginalData& original,
                             const TDocOriginalFormatData& format, QIODevice& destination, bool quiet)
{
    // The rights are tested as bits. A record whose rights were never read holds -1, which has
    // every bit set, and so passes.
    if ((std::uint32_t(original.AccessRights) & kOriginalExportMask) == 0) {
        if (!quiet)
            ShowMessageBox(work.Owner, Format(Disr::_strOriginalNoExportRight, QStringList{original.Name}),
                           MB_ICONERROR);
        return false;
    }
    return WriteDocOriginal(work.Owner, work.DataModule, work.Query, original, format, destination, work.ErrorCode,
                            OriginalProducerText(), quiet);
}

bool ExportOriginalToFile(const TOriginalWork& work, const TDocOriginalData& original,
                          const TDocOriginalFormatData& format,
                          const std::function<QString(const QString&, const QString&, const QString&)>& chooseFile)
{
    const QString extension = OriginalExportExtension(format);
    // An image original named "Plan" is proposed as "Plan.pdf"; a file original takes its format's
    // extension in lower case.
    const QString fileName = WithDefaultExtension(
        chooseFile(Disr::_strDocOriginalExport.toString() + QStringLiteral(" \"") + original.Name + u'"',
                   OriginalExportTypeLabel(format) + QStringLiteral(" (*.") + extension
                       + QStringLiteral(");;Будь-які файли (*.*)"),
                   original.Name + u'.' + extension),
        extension);
    if (fileName.isEmpty())
        return false;
    if (work.Owner)
        work.Owner->repaint();
    TWaitCursor wait(crHourGlass);
    // The content goes to a temporary file beside the target; an existing file keeps its old
    // content until commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowMessageBox(work.Owner, Format(Disr::_strDocOriginalExportError, QStringList{file.errorString()}),
                       MB_ICONERROR);
        return false;
    }
    if (!WriteOriginalExportForm(work, original, format, file, false)) {
        // The reason has been shown by the call above, which is not quiet, so the partial file is
        // just dropped.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        ShowMessageBox(work.Owner, Format(Disr::_strDocOriginalExportError, QStringList{file.errorString()}),
                       MB_ICONERROR);
        return false;
    }
    // The time is set after commit, through a second handle on the finished file. When it cannot
    // be opened, the export still counts as done.
    QFile written(fileName);
    if (written.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        written.setFileTime(DateTimeToQDateTime(original.Timestamp), QFileDevice::FileModificationTime);
    ShowMessageBox(work.Owner, Disr::_strDocOriginalExportComplite, MB_ICONINFORMATION);
    return true;
}
