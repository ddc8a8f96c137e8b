#include "originals/images/ExtCodecParams.h"

#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "platform/DesktopShell.h"
#include "platform/ProcessRunner.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

QStringList CodecCommandArguments(const QString& commandTemplate, bool converter, bool decode,
                                  const QString& inputFile, const QString& outputFile,
                                  const TCodecNumbers& numbers)
{
    QStringList result;
    for (const QString& argument : platform::SplitCommandLine(commandTemplate)) {
        QString out;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            const QChar c = argument[i];
            const QChar next = i + 1 < argument.size() ? argument[i + 1] : QChar();
            QString value;
            bool known = false;
            if (c == u'%' && next >= u'1' && next <= u'6') {
                const int n = next.unicode() - u'0';
                if (n == 1) {
                    value = inputFile;
                    known = true;
                } else if (n == 2 && converter) {
                    value = outputFile;
                    known = true;
                } else if (n >= 3 && converter && !decode) {
                    const int values[] = {numbers.Width, numbers.Height, numbers.XDpi, numbers.YDpi};
                    value = QString::number(values[n - 3]);
                    known = true;
                }
            }
            if (known) {
                out += value;
                ++i;
            } else {
                out += c;
            }
        }
        result << out;
    }
    return result;
}

namespace {

// The modal window shown while the codec runs; its button asks to stop it.
class TCodecWaitWindow : public QDialog {
public:
    explicit TCodecWaitWindow(QWidget* owner) : QDialog(owner)
    {
        setObjectName(QStringLiteral("CodecWaitWindow"));
        setWindowTitle(Disr::_strExtCoderWaitCaption);
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(Disr::_strExtCoderWaitText, this);
        label->setObjectName(QStringLiteral("WaitLabel"));
        layout->addWidget(label);
        auto* stop = new QPushButton(Disr::_strExtCoderAbort, this);
        stop->setObjectName(QStringLiteral("AbortButton"));
        layout->addWidget(stop, 0, Qt::AlignCenter);
        connect(stop, &QPushButton::clicked, this, [this] { stopRequested = true; });
    }
    bool stopRequested = false;

protected:
    void reject() override { stopRequested = true; }
};

void tell(QWidget* owner, const QString& text)
{
    ShowMessageBox(owner, text, MB_OK | MB_ICONERROR);
}

}

bool RunExternalCodec(QWidget* owner, const TExtCodecParamsData& params, const QString& inputFile,
                      const QString& outputFile, bool decode, int number1, int number2, int number3,
                      int number4, bool silent, TCodecWait wait)
{
    const bool converter = params.Kind == ckConverter;
    const QString commandTemplate = decode ? params.DecodeViewCommand : params.EncodeEditCommand;
    const ResourceString& runError = converter ? Disr::_strExtCoderRunError
        : decode                               ? Disr::_strExtViewerRunError
                                               : Disr::_strExtEditorRunError;
    QStringList command;
    QString workFolder = params.WorkFolder;
    if (commandTemplate.trimmed().isEmpty()) {
        if (converter) {
            tell(owner, Disr::_strExtCoderNoCommand);
            return false;
        }
        command = platform::DefaultOpenCommand(params.Extension, inputFile);
        if (command.isEmpty()) {
            if (!silent)
                tell(owner, Disr::_strExtCoderNoProgram);
            return false;
        }
        workFolder = QFileInfo(inputFile).absolutePath();
    } else {
        command = CodecCommandArguments(commandTemplate, converter, decode, inputFile, outputFile,
                                        {number1, number2, number3, number4});
    }

    std::unique_ptr<TCodecWaitWindow> window;
    if (wait == TCodecWait::OwnWindow && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        window = std::make_unique<TCodecWaitWindow>(owner);
        window->show();
    }
    platform::ProcessOptions options;
    options.workFolder = workFolder;
    options.idle = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); };
    options.stopRequested = [&window] { return window && window->stopRequested; };
    const QString program = command.takeFirst();
    const platform::ProcessRun run = platform::RunProcess(program, command, options);
    if (window)
        window->hide();

    QString reason;
    switch (run.outcome) {
    case platform::ProcessRun::Outcome::Stopped:
        return false;
    case platform::ProcessRun::Outcome::FailedToStart:
    case platform::ProcessRun::Outcome::Crashed:
    case platform::ProcessRun::Outcome::TimedOut:
        reason = run.errorText;
        break;
    case platform::ProcessRun::Outcome::Finished:
        // A converter's result is its output file: a failing code or no bytes store nothing.
        if (converter && run.exitCode != 0)
            reason = QString(Disr::_strExtCoderExitCode).replace(QStringLiteral("%d"), QString::number(run.exitCode));
        else if (converter && !outputFile.isEmpty() && QFileInfo(outputFile).size() <= 0)
            reason = Disr::_strExtCoderEmptyResult;
        else
            return true;
        break;
    }
    if (!silent)
        tell(owner, QString(runError).replace(QStringLiteral("%s"), reason));
    return false;
}
