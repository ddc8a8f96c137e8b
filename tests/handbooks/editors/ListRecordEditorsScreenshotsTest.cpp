// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the editors of the list
// handbooks' records are saved as pictures: a declarant category, a social status, an obtaining
// type, a selection group and a group pack, each as a stored record.
#include "handbooks/editors/DeclarantCategoryEditorForm.h"
#include "handbooks/editors/GroupEditorForm.h"
#include "handbooks/editors/GroupPackEditorForm.h"
#include "handbooks/editors/ObtainTypeEditorForm.h"
#include "platform/SysUtils.h"
#include "shell/Categoryrecords.h"
#include "shell/Handbookrecords.h"
#include "support/FormTestSupport.h"
#include "support/Screenshots.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <cstdlib>

namespace {

// Saves one picture for each kind of record by filling a data struct by hand, opening its form
// directly on the database and photographing it. No launcher and no OK are involved, so nothing is
// accepted or written. Each form is cancelled and released before the next one is made, and its
// data struct, owned by the test, outlives it. The whole test is skipped unless the picture
// directory is set in the environment.
template <class TForm, class TData> void shoot(TIBDatabase* database, TData& data, const QString& name)
{
    auto* editor = CreateDBExtForm<TForm>(data, nullptr, database, nullptr);
    screenshot::Shoot(editor, name);
    editor->acCancel->trigger();
    formtest::ProcessReleases();
}

TEST(ListRecordEditorsScreenshots, Windows)
{
    // Checked before the database is connected, so an ordinary test run skips at no cost.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());

    TDeclarantCategoryData category;
    category.Id = Variant(1);
    category.FULLNAME = QStringLiteral("Ветерани праці");
    category.SHORTNAME = QStringLiteral("вет. праці");
    category.CODE = QStringLiteral("ВП");
    // The key and the text are set separately, as no row is read for them here; the text is what
    // the picture is meant to show.
    category.SOCIAL_STATUS_ID.Key = Variant(1);
    category.SOCIAL_STATUS_ID.SetValue(0, Variant(QStringLiteral("Пенсіонер")));
    category.USED_START_STOP_DATE = TTerm{StrToDate(QStringLiteral("01.01.2020")), 0};
    shoot<TDeclarantCategoryEditorForm>(database.get(), category, QStringLiteral("DeclarantCategoryEditor.png"));
    TDeclarantCategoryData status;
    // The same data type and form serve both handbooks, and RecordKind 1 turns the category editor
    // into that of a social status.
    status.RecordKind = 1;
    status.FULLNAME = QStringLiteral("Пенсіонер");
    status.SHORTNAME = QStringLiteral("пенс.");
    status.CODE = QStringLiteral("ПЕН");
    shoot<TDeclarantCategoryEditorForm>(database.get(), status, QStringLiteral("SocialStatusEditor.png"));

    TObtainTypeData type;
    type.Id = Variant(1);
    type.OBTAIN_TYPE_NAME = QStringLiteral("Поштою");
    type.OBTAIN_TYPE_CODE = QStringLiteral("П");
    type.OBTAIN_TYPE_RCC_NAME = QStringLiteral("пошта");
    type.COMPLAINT_KINDS = 10;
    shoot<TObtainTypeEditorForm>(database.get(), type, QStringLiteral("ObtainTypeEditor.png"));

    TSelectionGroupData group;
    group.Id = Variant(1);
    group.Text = QStringLiteral("Разом за квартал");
    group.GROUP_TYPE = 2;
    group.SORT_ORDER = 10;
    group.SecondText = QStringLiteral("Підсумок усіх груп пакета");
    shoot<TGroupEditorForm>(database.get(), group, QStringLiteral("GroupEditor.png"));

    TGroupPackData pack;
    pack.Id = Variant(1);
    pack.Text = QStringLiteral("За базовими питаннями");
    // Code 5 is the grouping by base questions, the fifth item of the list, which agrees with the
    // pack's name above.
    pack.GROUPING_SESSION = 5;
    pack.BY_MAIN_CLASSIFIER = 1;
    shoot<TGroupPackEditorForm>(database.get(), pack, QStringLiteral("GroupPackEditor.png"));
}

} // namespace
