// The stage editor's launcher: an editor that fails while it is made is told in an error box and
// answers 2, so the caller stores nothing; unregistered launchers open nothing.
#include "support/ModalAnswerer.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskEditorLaunchers, StageEditorThatFailsAnswersCancel)
{
    TTaskStageData stage;
    EXPECT_EQ(ShowTaskStageEditor(stage, nullptr, nullptr, nullptr), 2) << "not registered";

    ShowTaskStageEditor.Register([](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        throw Exception(QStringLiteral("Не вдалося прочитати етапи доручення."));
    });
    ModalAnswerer answers;
    EXPECT_EQ(ShowTaskStageEditor(stage, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Не вдалося прочитати етапи доручення.")});
    ShowTaskStageEditor.Register({});

    TTaskData task;
    TTaskDocumentData document;
    EXPECT_EQ(ShowExternalTaskEditor(task, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(ShowTaskDocumentEditor(document, nullptr, nullptr, nullptr), 2);
}

}
