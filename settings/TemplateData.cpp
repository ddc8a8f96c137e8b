#include "settings/TemplateData.h"

#include "shell/Csr.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

} // namespace

int CurrentScreenWidth()
{
    return screenSize().width();
}

int CurrentScreenHeight()
{
    return screenSize().height();
}

QString FormTemplateSettingsPath(const QString& templateCode, const Variant& templateId)
{
    return Csr::_strRegistryClientDBPath + QStringLiteral("\\FormTemplates\\") + templateCode + QStringLiteral("\\")
           + templateId.ToString();
}
