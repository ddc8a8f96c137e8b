// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the six pages of the journal's
// editor, the two pages of the own organisation's form and the editors of the records kept by
// categories are saved as pictures.
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/CorrespondentEditorForm.h"
#include "handbooks/editors/DepartmentInfoForm.h"
#include "handbooks/editors/DocTypeEditorForm.h"
#include "handbooks/editors/ExecutiveEditorForm.h"
#include "handbooks/editors/NomAffairEditorForm.h"
#include "handbooks/editors/QuestionEditorForm.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "shell/Categoryrecords.h"
#include "shell/Handbookrecords.h"
#include "support/FormTestSupport.h"
#include "support/Screenshots.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>

namespace {

using screenshot::Shoot;

template <class TForm> void shootEditor(TForm* editor, const QString& name)
{
    Shoot(editor, name);
    editor->acCancel->trigger();
    formtest::ProcessReleases();
}

TEST(EditorsScreenshots, Windows)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    dbtest::SignInAs(*tr, {}, true);

    TRegJournalData journal;
    journal.INDEX_TEMPLATE = QStringLiteral("$D-$n");
    journal.REG_JOURNAL_CODE = QStringLiteral("ЗГ");
    journal.REG_JOURNAL_NAME = QStringLiteral("Звернення громадян");
    auto* editor = CreateDBExtForm<TRegJournalParamsEditForm>(journal, nullptr, database.get(), tr.get());
    for (int page = 0; page < editor->PageControl->count(); ++page) {
        editor->PageVeto()->Show(page);
        Shoot(editor, QStringLiteral("RegJournalEditor%1.png").arg(page + 1));
    }
    editor->acCancel->trigger();
    tr->Rollback();
    formtest::ProcessReleases();

    auto t = dbtest::StartTransaction(*database);
    dbtest::SignInAs(*t, {}, true);
    t->Commit();
    auto* own = CreateDBExtForm<TDepartmentInfoForm>(nullptr, database.get(), nullptr);
    // The main page is left only with its data valid.
    own->Category().Key = Variant(1);
    own->EmployeesEdit->setText(QStringLiteral("5"));
    for (int page = 0; page < own->PageControl->count(); ++page) {
        own->PageControl->setCurrentIndex(page);
        Shoot(own, QStringLiteral("DepartmentInfo%1.png").arg(page + 1));
    }
    own->acCancel->trigger();
    formtest::ProcessReleases();

    // The record editors, each on a filled record of its kind.
    auto records = dbtest::StartTransaction(*database);
    const auto category = [](TBaseDataByCategory& d) {
        d.CATEGORY_ID.Key = Variant(6);
        d.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Кореспонденти")));
    };
    TCorrespondentData correspondent;
    category(correspondent);
    correspondent.CODE = QStringLiteral("ОДА");
    correspondent.NAME = QStringLiteral("Обласна державна адміністрація");
    correspondent.SHORT_NAME = QStringLiteral("ОДА");
    correspondent.IDENT_CODE = QStringLiteral("12345678");
    correspondent.EMAIL = QStringLiteral("oda@oda.gov.ua");
    correspondent.MAX_EXECUTE_TERM = 15;
    shootEditor(CreateDBExtForm<TCorrespondentEditorForm>(correspondent, nullptr, database.get(), records.get()),
                QStringLiteral("CorrespondentEditor.png"));
    TDocTypeData docType;
    category(docType);
    docType.CODE = QStringLiteral("Л");
    docType.NAME = QStringLiteral("Лист");
    shootEditor(CreateDBExtForm<TDocTypeEditorForm>(docType, nullptr, database.get(), records.get()),
                QStringLiteral("DocTypeEditor.png"));
    TQuestionData question;
    category(question);
    question.CODE = QStringLiteral("01.01");
    question.NAME = QStringLiteral("Ремонт доріг");
    shootEditor(CreateDBExtForm<TQuestionEditorForm>(question, nullptr, database.get(), records.get()),
                QStringLiteral("QuestionEditor.png"));
    TExecutiveData executive;
    category(executive);
    executive.CODE = QStringLiteral("ВО");
    executive.NAME = QStringLiteral("Відділ освіти");
    executive.QREFCOUNT = 3;
    shootEditor(CreateDBExtForm<TExecutiveEditorForm>(executive, nullptr, database.get(), records.get()),
                QStringLiteral("ExecutiveEditor.png"));
    TNomAffairData affair;
    category(affair);
    affair.CODE = QStringLiteral("01-05");
    affair.NAME = QStringLiteral("Листування з громадянами з питань, віднесених до компетенції");
    affair.STORAGE_TERM = 5;
    shootEditor(CreateDBExtForm<TNomAffairEditorForm>(affair, nullptr, database.get(), records.get()),
                QStringLiteral("NomAffairEditor.png"));
    records->Rollback();
}

} // namespace
