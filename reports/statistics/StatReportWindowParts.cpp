#include "reports/statistics/StatReportWindowParts.h"

#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* ActionButtonsRow(QWidget* form, const QList<QPair<QPushButton**, QAction*>>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& [button, action] : buttons) {
        auto* b = new QPushButton(form);
        b->setObjectName(action->objectName().mid(2) + QStringLiteral("Button"));
        BindActionButton(b, action);
        row->addWidget(b);
        if (button)
            *button = b;
    }
    return row;
}

void RunOnDoubleClick(TDBExtGrid* grid, QAction* action)
{
    QObject::connect(grid, &QAbstractItemView::doubleClicked, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
}
