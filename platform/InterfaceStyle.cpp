#include "platform/InterfaceStyle.h"

#include "platform/GroupBoxFrameStyle.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyle>
#include <QStyleFactory>

namespace platform {
namespace {

// The widget style the program started with, before any style of the user replaced it.
QString& SystemBaseStyle()
{
    static QString name;
    return name;
}

InterfaceStyle& ActiveStyle()
{
    static InterfaceStyle style;
    return style;
}

} // namespace

InterfaceStyle InterfaceStyle::Active()
{
    return ActiveStyle();
}

bool InterfaceStyle::FromStream(const QByteArray& stream, InterfaceStyle& style)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(stream, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (const char* key : {"name", "base", "sheet"})
        if (object.contains(QLatin1String(key)) && !object.value(QLatin1String(key)).isString())
            return false;
    InterfaceStyle read;
    read.Name = object.value(QStringLiteral("name")).toString();
    read.Base = object.value(QStringLiteral("base")).toString();
    read.Sheet = object.value(QStringLiteral("sheet")).toString();
    if (!read.Base.isEmpty() && !QStyleFactory::keys().contains(read.Base, Qt::CaseInsensitive))
        return false;
    style = read;
    return true;
}

QByteArray InterfaceStyle::ToStream() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), Name);
    object.insert(QStringLiteral("base"), Base);
    object.insert(QStringLiteral("sheet"), Sheet);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void InterfaceStyle::Apply() const
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // Under a style sheet the application's style is the sheet's wrapper, which has no name of
    // its own, so the widget style is read before any sheet is set.
    if (SystemBaseStyle().isEmpty())
        SystemBaseStyle() = application->styleSheet().isEmpty() ? WidgetStyleName() : QStringLiteral("fusion");
    const QString base = Base.isEmpty() ? SystemBaseStyle() : Base;
    if (!application->styleSheet().isEmpty())
        application->setStyleSheet(QString());
    if (WidgetStyleName().compare(base, Qt::CaseInsensitive) != 0)
        UseWidgetStyle(base);
    if (!Sheet.isEmpty())
        application->setStyleSheet(Sheet);
    ActiveStyle() = *this;
}

} // namespace platform
