/*
 * Sends each help request either to an installed handler or to the application's help file. The
 * handler lives in one process-wide slot that SetHelpHandler fills and ShowHelpTopic reads on
 * every call.
 */
#include "framework/foundation/Helpservice.h"

#include "framework/foundation/Windowservice.h"
#include "platform/DesktopShell.h"

#include <QApplication>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

const ResourceString _strHelpFileAbsent{"Helpservice", "Файл довідки «%1» відсутній або недоступний."};

namespace {

THelpHandler& handler()
{
    static THelpHandler h;
    return h;
}

} // namespace

void ShowHelpTopic(int topic, QWidget* owner)
{
    if (topic <= 0)
        topic = HelpContentsTopic;
    // A handler replaces the file and the warning alike, and gets the topic already adjusted: a
    // request for 0 arrives as 15.
    if (handler()) {
        handler()(topic);
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const QString file = app->property("HelpFile").toString();
    if (platform::OpenHelpFile(file))
        return;
    // A help command that silently does nothing looks broken; the user is told why.
    ShowMessageBox(owner ? owner : QApplication::activeWindow(), _strHelpFileAbsent.toString().arg(file),
                   MB_OK | MB_ICONWARNING);
}

void BindHelpKey(QWidget* window, std::function<int()> context)
{
    // The window owns the shortcut, so the captured window pointer cannot outlive it. The context
    // function must not be empty, since it is called at each key press.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window, [window, context = std::move(context)] {
        RunUserAction(window, [&] { ShowHelpTopic(context(), window); });
    });
}

void SetHelpHandler(THelpHandler h)
{
    handler() = std::move(h);
}
