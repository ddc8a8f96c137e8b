#pragma once
// The tool tip window shown now, if any: the tips a widget shows in a label of its own (a track
// bar's position while its thumb is dragged).
#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace testsupport {

inline const QLabel* ShownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            if (auto* label = qobject_cast<const QLabel*>(w))
                return label;
    return nullptr;
}

} // namespace testsupport
