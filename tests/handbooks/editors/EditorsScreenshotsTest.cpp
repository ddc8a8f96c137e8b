// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the six pages of the journal's
// editor and the two pages of the own organisation's form are saved as pictures.
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/DepartmentInfoForm.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "shell/Handbookrecords.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>

namespace {

void shoot(QWidget* window, const QString& name)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
    EXPECT_TRUE(window->grab().save(QDir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"))).filePath(name)));
}

TEST(EditorsScreenshots, Windows)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    dbtest::Scalar(*tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FULL_RIGHTS', '1') FROM RDB$DATABASE"));

    TRegJournalData journal;
    journal.INDEX_TEMPLATE = QStringLiteral("$D-$n");
    journal.REG_JOURNAL_CODE = QStringLiteral("ЗГ");
    journal.REG_JOURNAL_NAME = QStringLiteral("Звернення громадян");
    auto* editor = CreateDBExtForm<TRegJournalParamsEditForm>(journal, nullptr, database.get(), tr.get());
    for (int page = 0; page < editor->PageControl->count(); ++page) {
        editor->PageVeto()->Show(page);
        shoot(editor, QStringLiteral("RegJournalEditor%1.png").arg(page + 1));
    }
    editor->acCancel->trigger();
    tr->Rollback();
    formtest::ProcessReleases();

    auto t = dbtest::StartTransaction(*database);
    dbtest::Scalar(*t, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FULL_RIGHTS', '1') FROM RDB$DATABASE"));
    t->Commit();
    auto* own = CreateDBExtForm<TDepartmentInfoForm>(nullptr, database.get(), nullptr);
    // The main page is left only with its data valid.
    own->Category().Key = Variant(1);
    own->EmployeesEdit->setText(QStringLiteral("5"));
    for (int page = 0; page < own->PageControl->count(); ++page) {
        own->PageControl->setCurrentIndex(page);
        shoot(own, QStringLiteral("DepartmentInfo%1.png").arg(page + 1));
    }
    own->acCancel->trigger();
    formtest::ProcessReleases();
}

} // namespace
