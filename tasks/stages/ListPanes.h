#pragma once
// The panes the task windows lay their lists and texts out in: a pane of a splitter is a panel,
// named for the window's tests, holding with no margin a group box under its caption, the box
// holding the pane's list or text; the window's main panel holds its parts one above the other
// with no margin, the last taking what the window grows by.
#include <QString>

#include <initializer_list>

class QGroupBox;
class QWidget;

// The panel and its box; the box has a vertical layout that takes the pane's content.
QGroupBox* NewBoxedPane(QWidget*& panel, const char* name, const QString& caption, const QString& hint = {});
// The window's main panel, named MainPanel.
QWidget* NewMainPanel(QWidget* window, std::initializer_list<QWidget*> parts);
