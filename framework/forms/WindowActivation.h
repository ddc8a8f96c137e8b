#pragma once
// The activation given back when the program's active window closes. With a window manager the
// window that a dialog stood over becomes active again; without one (a bare X display) no window
// of the program is active until the user clicks one, so the commands that follow the active
// window stay disabled and the keys go nowhere. From the first call on, when the active window
// hides, the window under it is activated: the modal window still open, else the window the
// closed one belonged to, else the main window — unless another window became active meanwhile.
void KeepActivationAfterClosing();
