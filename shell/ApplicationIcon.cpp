#include "shell/ApplicationIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

QIcon RenderedIcon(const QString& resource)
{
    // The pictures live in this library's resources, which a static library must register.
    Q_INIT_RESOURCE(ApplicationIcons);
    QSvgRenderer renderer(resource);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : {16, 20, 24, 32, 48, 64, 96, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}

QIcon ClientIcon()
{
    return RenderedIcon(QStringLiteral(":/icons/roradozuro.svg"));
}

QIcon ConfiguratorIcon()
{
    return RenderedIcon(QStringLiteral(":/icons/Mirovast.svg"));
}
