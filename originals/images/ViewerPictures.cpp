#include "originals/images/ViewerPictures.h"

#include <QFile>
#include <QString>

// A static library must register its resources itself. The macro declares the resource's own
// function, so it stands outside any namespace.
static void initViewerPictures()
{
    Q_INIT_RESOURCE(ViewerPictures);
}

QIcon ViewerPicture(const char* name)
{
    static const bool registered = (initViewerPictures(), true);
    (void)registered;
    const QString path = QStringLiteral(":/viewer/%1.svg").arg(QLatin1String(name));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
