#pragma once
// The widget style the program draws in: its base style unchanged, except for how a group box's
// frame is laid on the screen when the base style draws that frame as a stretched picture
// (Fusion's nine-piece frame).
//
// The base style stretches each piece of the picture over the frame, through the raster
// engine's transformed drawing, over the whole box even where its contents cover it; for a box
// holding a list that is most of a window's painting. This style lays the same pieces
// untransformed, repeated along the sides and over the middle (each of those pieces is one colour
// along the way it is stretched), and only where the box shows. The frame looks as the base style
// draws it: the engine's stretched drawing itself varies by one level of 255 in its outer lines
// with the clip it is drawn under, and this style stays within that.
//
// Where the picture is not the expected one (another Qt, another base style), or the painter
// scales, rotates, fades or composes otherwise than painting over, the base style draws.
#include <QString>

class QStyle;

namespace platform {

// The style made by that name, as the program draws in it: wrapped so where the base is Fusion,
// otherwise as made. Null when no such style exists.
QStyle* CreateWidgetStyle(const QString& name);
// The name of the widget style the application draws in, through that wrapping.
QString WidgetStyleName();
// Draws the application in the widget style of that name (as CreateWidgetStyle makes it); an
// unknown name changes nothing.
void UseWidgetStyle(const QString& name);

} // namespace platform
