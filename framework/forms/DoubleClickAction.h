#pragma once
// A double click on a list runs the list's default action (edit, originals...) when the action
// is enabled for the row clicked: the window first brings its actions' enabling up to date.
#include <functional>

class QAbstractItemView;
class QAction;

void TriggerOnDoubleClick(QAbstractItemView* view, QAction* action, std::function<void()> updateActions);
