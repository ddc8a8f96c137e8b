#include "shell/ApplicationIcon.h"

namespace {

// Qt's SVG icon engine draws the picture sharp at whatever size is asked for.
QIcon ResourceIcon(const QString& resource)
{
    // The pictures live in this library's resources, which a static library must register.
    Q_INIT_RESOURCE(ApplicationIcons);
    return QIcon(resource);
}

}

QIcon ClientIcon()
{
    return ResourceIcon(QStringLiteral(":/icons/roradozuro.svg"));
}

QIcon ConfiguratorIcon()
{
    return ResourceIcon(QStringLiteral(":/icons/Mirovast.svg"));
}
