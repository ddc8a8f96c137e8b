// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the schedule dialog (weekly and
// monthly), the next-tasks parameters and the open templates list below a memo are saved as
// pictures, as a person would see them.
#include "framework/forms/DBLazyEdit.h"
#include "support/Screenshots.h"
#include "tasks/card/Externalscheduleparamseditor.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/card/ResolutionTemplates.h"
#include "tasks/card/Scheduleparamseditor.h"
#include "tasks/stages/Taskdata.h"

#include <QDir>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using screenshot::Shoot;
using screenshot::Target;

// Fills plain data objects by hand, builds a widget on each without a database and writes four
// pictures from them. The dialogs and the parameters frame go through Shoot, while the templates
// list is a separate window and needs a grab of the screen. Nothing is compared with earlier
// pictures, so the assertions guard only that the list could be shown and its picture written.
// Each part has its own block, which keeps the data alive as long as the widget that works on it.
TEST(TaskCardScreenshots, Windows)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    // Each pair is a schedule word and the file it is saved to, so a new kind of schedule needs
    // one more pair here.
    for (const auto& [word, name] : {std::pair<std::uint64_t, const char*>{3 | (2u << 3) | (1u << 13) | (1u << 17),
                                                                            "schedule-dialog-weekly.png"},
                                     {4 | (3u << 4) | (1u << 16) | (1u << 17) | (1u << 22), "schedule-dialog-monthly.png"}}) {
        TScheduleParamsData data;
        data.ScheduleParams = word;
        auto* dialog = new TExternalScheduleParamsEditorForm(nullptr, &data, QStringLiteral("Розклад формування наступних доручень"),
                                                             QString());
        Shoot(dialog, QString::fromLatin1(name));
        // The dialog was given the address of data, a local of this pass, so it is closed before
        // data goes.
        dialog->close();
    }
    {
        TTaskData task;
        task.FJournal.FMainBitParams = 1u << 6;
        task.SetAutoGenerateNextTasks(true);
        task.SetNextTaskTerm(9);
        TNextTasksParamsFrame frame(task, nullptr);
        frame.resize(560, 260);
        Shoot(&frame, QStringLiteral("next-tasks-params.png"));
    }
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* memo = new TLazyMemo(&window);
        layout->addWidget(memo);
        window.resize(500, 300);
        // The three fixed rows come back whatever text is passed in. The object is declared after
        // the window and therefore destroyed before the memo it was given.
        TResolutionTemplates templates(memo, [](const QString&) {
            return QList<TResolutionTemplate>{{1, QStringLiteral("До виконання")},
                                              {2, QStringLiteral("Розглянути та доповісти")},
                                              {3, QStringLiteral("Розглянути, вжити заходів та відповісти заявнику")}};
        });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        memo->setPlainText(QStringLiteral("Прошу "));
        memo->moveCursor(QTextCursor::End);
        memo->setFocus();
        templates.ShowResolutionList();
        ASSERT_TRUE(templates.IsListVisible());
        // The list gets 200 ms to be painted, since the grab takes what is on the screen at that
        // moment.
        QTest::qWait(200);
        // The screen around the memo, so the list is seen where it opened.
        const QRect area = window.frameGeometry().united(templates.ResolutionList->geometry()).adjusted(-10, -10, 10, 10);
        EXPECT_TRUE(window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(
            Target(QStringLiteral("resolution-templates.png"))));
    }
}

} // namespace
