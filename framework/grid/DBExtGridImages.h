#pragma once
// The pictures of the grid's title menu, kept under their resource names: "AUTOSUM" (column
// summaries), "PROPERTIES" (column parameters), "SORTMANAGER" and "COLMANAGER". They are
// painted here at 16 and 32 pixels, so menus look sharp at any screen scale; the disabled
// look (grey) is the style's own; each is drawn once and shared. An unknown name gives a null
// icon.
#include <QIcon>
#include <QString>

namespace rz::grid {

QIcon LoadGridImage(const QString& name);

} // namespace rz::grid
