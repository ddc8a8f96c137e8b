#pragma once
// The pictures of the two programs, drawn for this system as SVG and kept in the program's
// resources; they are rendered sharp at the sizes that window managers, task bars and the
// About window ask for.
#include <QIcon>

QIcon ClientIcon();
QIcon ConfiguratorIcon();
