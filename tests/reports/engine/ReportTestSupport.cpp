/*
 * Builds XML report templates and drives what would otherwise wait for a person: programs, modal
 * windows and file dialogs. The template helper returns plain UTF-8 bytes, while the other helpers
 * act on the running application. The modal helper has to be armed before the call that opens the
 * window, because that call blocks and only the timer still runs. The dialog helper swaps two
 * global functions for as long as it lives, so its object must outlive the code that asks for
 * files.
 */
#include "ReportTestSupport.h"

#include "platform/report/ReportExportFilter.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>

namespace reporttest {

QByteArray SampleTemplate(const QString& title, int rows, const QString& dataSet, bool compressed)
{
    const QString band = dataSet.isEmpty()
        ? QStringLiteral("<data name=\"Rows\" rowCount=\"%1\" height=\"20\" outline=\"'Рядок ' + &lt;Line#&gt;\">"
                         "<text name=\"Row\" width=\"400\" height=\"20\">Рядок [&lt;Line#&gt;] для [&lt;Who&gt;]</text></data>")
              .arg(rows)
        : QStringLiteral("<data name=\"Rows\" dataSet=\"%1\" height=\"20\">"
                         "<text name=\"Row\" width=\"400\" height=\"20\">[&lt;Line#&gt;]. [&lt;%1.&quot;NAME&quot;&gt;]</text></data>")
              .arg(dataSet);
    // The three texts go in through one arg() call, so a percent sign in the title or the band is
    // not taken for a placeholder.
    return QStringLiteral("<report scriptLanguage=\"C++Script\"><options name=\"%1\" author=\"Канцелярія\" versionMajor=\"1\"%2/>"
                          "<page paperWidth=\"210\" paperHeight=\"297\">"
                          "<reportTitle height=\"30\"><text name=\"Title\" width=\"600\" height=\"30\" font=\"Arial,14,bold,#000000\">%1</text></reportTitle>"
                          "%3"
                          "<pageFooter height=\"20\"><text name=\"PageNo\" width=\"300\" height=\"20\">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text></pageFooter>"
                          "</page></report>")
        .arg(title.toHtmlEscaped(), compressed ? QStringLiteral(" compressed=\"1\"") : QString(), band)
        .toUtf8();
}

QString Run(const QString& program, const QStringList& arguments, int* code)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (code)
        *code = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

void OnNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before the action runs, since an action that opens its own event loop would let
        // the timer fire again.
        timer->stop();
        timer->deleteLater();
        action(modal);
        if (QApplication::activeModalWidget() == modal)
            modal->close();
    });
    timer->start(10);
}

namespace {
// One pair for the whole program, so these helpers are used one at a time.
rzreport::TFileDialogFunction savedOpen;
rzreport::TFileDialogFunction savedSave;
}

FileDialogAnswers::FileDialogAnswers(QStringList answers) : answers_(std::move(answers))
{
    savedOpen = rzreport::OpenFileDialog;
    savedSave = rzreport::SaveFileDialog;
    // Both dialogs draw on one queue; once it is empty, further dialogs count as cancelled.
    const auto answer = [this](QWidget*, const QString&, const QString& start, const QString&) {
        Starts << start;
        return answers_.isEmpty() ? QString() : answers_.takeFirst();
    };
    rzreport::OpenFileDialog = answer;
    rzreport::SaveFileDialog = answer;
}

FileDialogAnswers::~FileDialogAnswers()
{
    rzreport::OpenFileDialog = savedOpen;
    rzreport::SaveFileDialog = savedSave;
}

}
