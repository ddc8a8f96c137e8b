#include "framework/foundation/Helpservice.h"

#include "platform/DesktopShell.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

THelpHandler& handler()
{
    static THelpHandler h;
    return h;
}

} // namespace

void ShowHelpTopic(int topic)
{
    if (topic <= 0)
        topic = HelpContentsTopic;
    if (handler()) {
        handler()(topic);
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        platform::OpenHelpFile(app->property("HelpFile").toString());
}

void SetHelpHandler(THelpHandler h)
{
    handler() = std::move(h);
}
