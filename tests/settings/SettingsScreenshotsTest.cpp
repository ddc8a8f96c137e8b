// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the settings windows are saved as
// pictures, as a person would see them.
#include "settings/ApplicationSettingsEditorForm.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/FormTemplatesForm.h"
#include "settings/GlobalParamsEditorForm.h"
#include "settings/TaskStagesMapEditForm.h"
#include "settings/TemplateData.h"
#include "settings/TemplateEditorForm.h"
#include "settings/UserActionsForm.h"

#include "filters/Commonlocalfilters.h"
#include "support/TempRegistry.h"

#include "support/FormTestSupport.h"
#include "support/Screenshots.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include <cstdlib>

namespace {

using screenshot::Shoot;

TEST(SettingsScreenshots, Windows)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    {
        auto t = dbtest::StartTransaction(*database);
        dbtest::SignInAs(*t, {}, true);
        t->Commit();
    }

    TGlobalParamsEditorForm* params = CreateDBExtForm<TGlobalParamsEditorForm>(nullptr, database.get());
    for (int page = 0; page < params->PageControl->count(); ++page) {
        params->PageControl->setCurrentIndex(page);
        Shoot(params, QStringLiteral("GlobalParams%1.png").arg(page + 1));
    }
    TTaskStagesMapParams map;
    map.Caption = QStringLiteral("Карта змін терміну виконання доручення");
    map.Map = DefaultManagerTermChangesMap;
    map.FixedCells = ~DefaultManagerStagesMap;
    TTaskStagesMapEditForm mapEditor(nullptr, &map);
    Shoot(&mapEditor, QStringLiteral("TaskStagesMap.png"));
    mapEditor.close();
    params->acCancel->trigger();

    auto* window = CreateDBExtForm<formtest::SampleForm>(nullptr, false, nullptr, false);
    window->TemplatesName = QStringLiteral("SampleAccounting");
    window->setWindowTitle(QStringLiteral("Звернення громадян"));
    TTemplateData data;
    data.Form = window;
    data.TemplateName = QStringLiteral("Широкий екран");
    auto* editor = CreateDBExtForm<TTemplateEditorForm>(&data, window, database.get(), nullptr);
    Shoot(editor, QStringLiteral("TemplateEditor.png"));
    editor->acCancel->trigger();

    {
        auto t = dbtest::StartTransaction(*database);
        for (auto [name, type] : {std::pair{"Широкий екран", 0}, std::pair{"Мій робочий", 1}, std::pair{"Для всіх", 2}})
            dbtest::Scalar(*t, QStringLiteral("SELECT * FROM SYS$INSFORMTEMPLATE(:N, 'SampleAccounting', 1280, 1024, :T, 63)"),
                           {QString::fromUtf8(name), type});
        t->Commit();
    }
    TFormTemplatesForm* list = CreateDBExtForm<TFormTemplatesForm>(window, nullptr, database.get());
    Shoot(list, QStringLiteral("FormTemplates.png"));
    list->close();
    delete window;
    formtest::ProcessReleases();

    testsupport::TempRegistry registry;
    auto* settings = CreateDBExtForm<TApplicationSettingsEditorForm>(nullptr, database.get());
    for (int page : {1, 6, 100, 102, 106, 911, 931, 94, 96, 81})
        settings->ShowPage(page), Shoot(settings, QStringLiteral("ApplicationSettings%1.png").arg(page));
    settings->acCancel->trigger();
    formtest::ProcessReleases();

    auto* send = CreateDBExtForm<TEMailSendParamsEditorForm>(nullptr, database.get());
    Shoot(send, QStringLiteral("EMailSendParams.png"));
    send->acCancel->trigger();
    formtest::ProcessReleases();

    {
        auto t = dbtest::StartTransaction(*database);
        dbtest::Scalar(*t, QStringLiteral("INSERT INTO SYS_ACTIONS_LOG (PHIS_OBJECT_ID, ACTION_TYPE, RECORD_ID, ADD_ACTION_INFO) "
                                          "SELECT PHIS_OBJECT_ID, 2, 1, 'Змінено зміст звернення' "
                                          "FROM SYS$GETPHISOBJECTID('RORADOZURO')"));
        t->Commit();
    }
    TUserActionsFilter actions;
    actions.ObjectName = QStringLiteral("RORADOZURO");
    actions.RecordId = Variant(1);
    auto* log = CreateDBExtForm<TUserActionsForm>(nullptr, database.get(), nullptr, true, &actions);
    Shoot(log, QStringLiteral("UserActions.png"));
    delete log;
}

} // namespace
