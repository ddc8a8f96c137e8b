#include "shell/ApplicationIcon.h"

// The pictures live in this library's resources, which a static library must register. The
// macro declares the resource's own function, so it stands outside any namespace.
static void initApplicationIcons()
{
    Q_INIT_RESOURCE(ApplicationIcons);
}

namespace {

// Qt's SVG icon engine draws the picture sharp at whatever size is asked for.
QIcon ResourceIcon(const QString& resource)
{
    initApplicationIcons();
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
