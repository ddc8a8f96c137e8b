#pragma once
// What the task commands of a card opened while a test drove it: how many stage editors came up,
// and whether each task card and each course of execution came up read-only. None of them is
// shown; the probe stands in for them while it lives. And the clicks and keys of a clerk on the
// task lists.
#include "filters/Commonlocalfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <utility>

namespace cardtest {

struct TaskCommandProbe {
    int StageEditors = 0;
    QList<bool> TasksReadOnly;
    QList<bool> StagesReadOnly;

    TaskCommandProbe()
    {
        ShowTaskStageEditor.Register([this](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            ++StageEditors;
            return nullptr;
        });
        ShowTaskEditor.Register([this](TTaskData& task, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            TasksReadOnly.append(task.ReadOnly);
            return nullptr;
        });
        RegisterWindow(wcTaskStagesList, [this](const TWindowOpenArgs& a) -> TDBExtForm* {
            StagesReadOnly.append(static_cast<TTaskStagesFilter*>(a.OpenParams)->ReadOnly);
            return formtest::ClosedWindow(0);
        });
    }
    ~TaskCommandProbe()
    {
        ShowTaskStageEditor.Register({});
        ShowTaskEditor.Register({});
        RegisterWindow(wcTaskStagesList, {});
    }
    TaskCommandProbe(const TaskCommandProbe&) = delete;
    TaskCommandProbe& operator=(const TaskCommandProbe&) = delete;
};

// A left click on the row, in the first column the list shows, with the keys held.
inline void ClickGridRow(TDBExtGrid* grid, int row, Qt::KeyboardModifiers keys = {})
{
    int column = 0;
    while (column < grid->model()->columnCount() - 1 && grid->isColumnHidden(column))
        ++column;
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, cell.center());
}

// The clerk's road over a card's task lists: a click on the row of each list and both keys of the
// change of stage there, then the course of execution (F7) and the task (F4) from the last list.
// Answers whether a change of stage was offered on any of the rows.
inline bool PressTaskCommands(QAction* asManager, QAction* asExecutive,
                              std::initializer_list<std::pair<TDBExtGrid*, int>> rows)
{
    bool offered = false;
    for (const auto& [grid, row] : rows) {
        ClickGridRow(grid, row);
        QApplication::processEvents();
        offered = offered || asManager->isEnabled() || asExecutive->isEnabled();
        for (Qt::Key key : {Qt::Key_M, Qt::Key_E})
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ShiftModifier | Qt::ControlModifier);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QApplication::processEvents();
    return offered;
}

// The change of stage as manager by its key (Ctrl+Shift+M) to the focused widget: the texts of
// the message boxes it showed.
inline QStringList PressChangeStageAsManager()
{
    ModalAnswerer answers;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::processEvents();
    return answers.Texts();
}

} // namespace cardtest
