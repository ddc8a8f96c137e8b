#pragma once
// A card or a dialog opens with the focus on its first entry: the control the window named
// before it showed, else the first control in the order Tab takes that the user types into or
// chooses with. The page tabs, the command buttons and the lists are passed over; a window of
// lists and buttons alone opens on the control it hands its focus to, or else is left as the
// platform focuses it.
class QWidget;

namespace rz::forms {

// Called as the window shows.
void FocusFirstEntry(QWidget* window);

} // namespace rz::forms
