/*
 * Turns the command of a storage format into a program with arguments and runs it to its end. The
 * command comes from the format's codec parameters or, for a kind other than 0 that has none, from
 * the desktop's settings. That fallback asks xdg-mime for the entry of the file's type, then reads
 * the entry's Exec line into the same "%1" form a stored command has, so both sources take one
 * path through splitting, substitution and running.
 */
#include "originals/store/Originalcodec.h"

#include "framework/foundation/Windowservice.h"
#include "originals/store/Docoriginaldata.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/ProcessRunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace {

void repaintWindows()
{
    // Paints and timers go on, but clicks and keys are held back, so no command of the window can
    // start again while the program runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The Exec line of the .desktop entry, its field codes %f %F %u %U turned into "%1" and the
// others dropped.
QString execOfDesktopEntry(const QString& entry)
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // The first folder whose entry can be read and has an Exec line decides; an unreadable entry
    // falls through to the next folder.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(entry);
        if (!QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        bool inEntry = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // Exec lines also stand in other groups of an entry, such as its extra actions; the
            // flag lets just those of the main group through.
            if (line.startsWith(u'['))
                inEntry = line == QStringLiteral("[Desktop Entry]");
            else if (inEntry && line.startsWith(QStringLiteral("Exec="))) {
                QStringList parts = platform::SplitCommandLine(line.mid(5));
                bool hasFile = false;
                QStringList out;
                for (QString part : parts) {
                    if (part == QStringLiteral("%f") || part == QStringLiteral("%F") || part == QStringLiteral("%u")
                        || part == QStringLiteral("%U")) {
                        out << QStringLiteral("%1");
                        hasFile = true;
                    } else if (part.size() == 2 && part.startsWith(u'%')) {
                        // Codes such as "%i" or "%c" stand for an icon or a caption, not for the
                        // file, so they are left out.
                        continue;
                    } else
                        out << part;
                }
                // An entry without a file code still gets the file as its last argument: "viewer
                // -q" becomes "viewer -q %1".
                if (!hasFile)
                    out << QStringLiteral("%1");
                // RunOriginalCodec splits this line again, so a part with a space or a quote is
                // wrapped in quotes, and a quote inside it is written as three.
                for (QString& part : out)
                    if (part.contains(u' ') || part.contains(u'"'))
                        part = u'"' + part.replace(QStringLiteral("\""), QStringLiteral("\"\"\"")) + u'"';
                return out.join(u' ');
            }
        }
    }
    return {};
}

// Asks twice, first for the file's type, then for the entry registered for that type. Each
// question waits at most 10 seconds; a timeout or an empty type gives an empty name, which the
// caller takes as no program.
QString desktopEntryForFile(const QString& fileName)
{
    QProcess mime;
    mime.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), fileName});
    if (!mime.waitForFinished(10000))
        return {};
    const QString type = QString::fromUtf8(mime.readAllStandardOutput()).trimmed();
    if (type.isEmpty())
        return {};
    QProcess entry;
    entry.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!entry.waitForFinished(10000))
        return {};
    return QString::fromUtf8(entry.readAllStandardOutput()).trimmed();
}

} // namespace

QString DesktopProgramForFile(const QString& fileName)
{
    const QString entry = desktopEntryForFile(fileName);
    return entry.isEmpty() ? QString() : execOfDesktopEntry(entry);
}

bool RunOriginalCodec(QWidget* owner, const TExtCodecParamsData& params, const QString& inputFile,
                      const QString& outputFile, int direction, int width, int height, int xResolution,
                      int yResolution, bool quiet)
{
    // Trimming makes a command of blanks count as none.
    QString command = (direction == 0 ? params.EncodeEditCommand : params.DecodeViewCommand).trimmed();
    if (command.isEmpty()) {
        // A converter has no desktop substitute, so a missing command ends the run here; the
        // desktop's program is looked up by the input file alone.
        if (params.Kind == 0) {
            if (!quiet)
                ShowMessageBox(owner, Disr::_strExtCodecNoCommand, MB_ICONERROR);
            return false;
        }
        command = DesktopProgramForFile(inputFile);
        if (command.isEmpty()) {
            if (!quiet)
                ShowMessageBox(owner, Disr::_strNoProgramForDocument, MB_ICONERROR);
            return false;
        }
    }
    // Splitting comes before the names are put in, so a path with spaces stays one argument: "conv
    // %1" with "/tmp/a b.bmp" gives two parts, not three.
    QStringList arguments = platform::SplitCommandLine(command);
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("%1"), inputFile);
        if (params.Kind == 0)
            argument.replace(QStringLiteral("%2"), outputFile);
        if (direction == 0) {
            argument.replace(QStringLiteral("%3"), QString::number(width));
            argument.replace(QStringLiteral("%4"), QString::number(height));
            argument.replace(QStringLiteral("%5"), QString::number(xResolution));
            argument.replace(QStringLiteral("%6"), QString::number(yResolution));
        }
    }
    // takeFirst needs a non-empty list, hence the check; what is left in the list are the
    // arguments proper.
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    platform::ProcessOptions options;
    options.workFolder = params.WorkFolder.trimmed();
    options.idle = repaintWindows;
    const platform::ProcessRun run = platform::RunProcess(program, arguments, options);
    // A failed start is the one outcome that answers false. A program that ran and ended with an
    // error still gives true, so a caller that needs the output has to check it.
    if (run.outcome == platform::ProcessRun::Outcome::FailedToStart) {
        if (!quiet) {
            const ResourceString& text = params.Kind == 0 ? Disr::_strExtCodecEM
                                         : direction == 1 ? Disr::_strExtViewerEM
                                                          : Disr::_strExtEditorEM;
            ShowMessageBox(owner, Format(text, {Variant(run.errorText)}), MB_ICONERROR);
        }
        return false;
    }
    return true;
}
