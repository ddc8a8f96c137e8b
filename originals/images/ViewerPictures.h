#pragma once
// The pictures of the image viewer's commands, kept as SVG in this library's resources and drawn
// sharp at any size (a disabled command gets Qt's greyed form of the same drawing). The viewer's
// tool bar shows these pictures alone, its commands' captions being their hints.
#include <QIcon>

// The drawing of that name ("zoom-in"); a null icon when there is none.
QIcon ViewerPicture(const char* name);
