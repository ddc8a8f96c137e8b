#pragma once
// The pictures of the two programs, drawn for this system as SVG and kept in the program's
// resources. Each icon holds sharp renderings at the sizes that window managers, task bars
// and the About window ask for.
#include <QIcon>

QIcon ClientIcon();
QIcon ConfiguratorIcon();
