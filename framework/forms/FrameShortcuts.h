#pragma once
// The keys a frame window shares with the data windows that open inside it. The frame's
// commands act on the active data window, and that window's own actions often carry the same
// keys (F4, F5, Ctrl+J …); Qt gives a key that two enabled actions of the active window hold to
// neither. So while a data window of the frame is active, each frame command whose key one of
// that window's own actions carries stands back: it keeps its key in the menus, but the key
// reaches the window's action. Once that window is left, the command takes its key again.
class QWidget;

// Keeps the frame's commands in step with its active data window from now on, while the frame
// lives, at every update pass of the form actions (on each focus change and while the
// application is idle).
void ShareFrameShortcuts(QWidget* frame);
// One step of that: the frame's commands whose keys the active data window of the frame holds
// stand back, the others hold their keys.
void UpdateFrameShortcuts(QWidget* frame);
