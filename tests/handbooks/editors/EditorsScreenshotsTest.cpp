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
#include <functional>

namespace {

using screenshot::Shoot;

// Takes the picture, then closes the form through its cancel action and lets the pending releases
// run, so that one editor is gone before the next is made. The pointer must not be used after the
// call.
template <class TForm> void shootEditor(TForm* editor, const QString& name)
{
    Shoot(editor, name);
    editor->acCancel->trigger();
    formtest::ProcessReleases();
}

// A record editor shot on a record of its kind in the correspondents' category, with its code
// and name and what fill adds.
template <class TForm, class TData>
void shootRecordEditor(TIBDatabase* database, TIBTransaction* records, const QString& code, const QString& name,
                       const QString& picture, const std::function<void(TData&)>& fill = {})
{
    // The record is a local that the form works on. That holds because shootEditor closes the form
    // before this function returns.
    TData data;
    data.CATEGORY_ID.Key = Variant(6);
    data.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Кореспонденти")));
    data.CODE = code;
    data.NAME = name;
    // Calling an empty std::function would throw, and some callers pass none. It runs after the
    // common fields, so it may also replace them.
    if (fill)
        fill(data);
    shootEditor(CreateDBExtForm<TForm>(data, nullptr, database, records), picture);
}

TEST(EditorsScreenshots, Windows)
{
    // The test is skipped before a database is opened. Only the presence of the variable counts,
    // so an empty value also lets the test run.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    auto tr = dbtest::StartTransaction(*database);
    // Signed in before the form is made, in the same transaction the form is given.
    dbtest::SignInAs(*tr, {}, true);

    TRegJournalData journal;
    journal.INDEX_TEMPLATE = QStringLiteral("$D-$n");
    journal.REG_JOURNAL_CODE = QStringLiteral("ЗГ");
    journal.REG_JOURNAL_NAME = QStringLiteral("Звернення громадян");
    auto* editor = CreateDBExtForm<TRegJournalParamsEditForm>(journal, nullptr, database.get(), tr.get());
    // The pages are switched through the form's PageVeto object, not on the tab control directly.
    // File names count from 1: page 0 becomes RegJournalEditor1.png.
    for (int page = 0; page < editor->PageControl->count(); ++page) {
        editor->PageVeto()->Show(page);
        Shoot(editor, QStringLiteral("RegJournalEditor%1.png").arg(page + 1));
    }
    // The form is cancelled before its transaction is rolled back, so it is not left open on a
    // finished one.
    editor->acCancel->trigger();
    tr->Rollback();
    formtest::ProcessReleases();

    // The next form is passed no transaction. The sign-in is therefore committed, because
    // uncommitted changes are not visible to other transactions.
    auto t = dbtest::StartTransaction(*database);
    dbtest::SignInAs(*t, {}, true);
    t->Commit();
    auto* own = CreateDBExtForm<TDepartmentInfoForm>(nullptr, database.get(), nullptr);
    // The main page is left only with its data valid.
    own->Category().Key = Variant(1);
    // Together with the category key above, this makes the main page valid. Both must be set
    // before the loop, or the switch to the second page would be refused and the picture would
    // show the wrong one.
    own->EmployeesEdit->setText(QStringLiteral("5"));
    for (int page = 0; page < own->PageControl->count(); ++page) {
        own->PageControl->setCurrentIndex(page);
        Shoot(own, QStringLiteral("DepartmentInfo%1.png").arg(page + 1));
    }
    own->acCancel->trigger();
    formtest::ProcessReleases();

    // The record editors, each on a filled record of its kind.
    auto records = dbtest::StartTransaction(*database);
    // The five record editors share one transaction and run one after another, each closed before
    // the next opens. The lambda adds the fields peculiar to this kind of record; the code and
    // name are set by the helper.
    shootRecordEditor<TCorrespondentEditorForm, TCorrespondentData>(
        database.get(), records.get(), QStringLiteral("ОДА"), QStringLiteral("Обласна державна адміністрація"),
        QStringLiteral("CorrespondentEditor.png"), [](TCorrespondentData& d) {
            d.SHORT_NAME = QStringLiteral("ОДА");
            d.IDENT_CODE = QStringLiteral("12345678");
            d.EMAIL = QStringLiteral("oda@oda.gov.ua");
            d.MAX_EXECUTE_TERM = 15;
        });
    shootRecordEditor<TDocTypeEditorForm, TDocTypeData>(database.get(), records.get(), QStringLiteral("Л"),
                                                        QStringLiteral("Лист"), QStringLiteral("DocTypeEditor.png"));
    shootRecordEditor<TQuestionEditorForm, TQuestionData>(database.get(), records.get(), QStringLiteral("01.01"),
                                                          QStringLiteral("Ремонт доріг"),
                                                          QStringLiteral("QuestionEditor.png"));
    // The count is put on the record for the picture alone: no competence group is stored or
    // linked behind it.
    shootRecordEditor<TExecutiveEditorForm, TExecutiveData>(database.get(), records.get(), QStringLiteral("ВО"),
                                                            QStringLiteral("Відділ освіти"),
                                                            QStringLiteral("ExecutiveEditor.png"),
                                                            [](TExecutiveData& d) { d.QREFCOUNT = 3; });
    shootRecordEditor<TNomAffairEditorForm, TNomAffairData>(
        database.get(), records.get(), QStringLiteral("01-05"),
        QStringLiteral("Листування з громадянами з питань, віднесених до компетенції"),
        QStringLiteral("NomAffairEditor.png"), [](TNomAffairData& d) { d.STORAGE_TERM = 5; });
    // By now the editors are closed, so none still uses the transaction. Nothing of this part is
    // kept.
    records->Rollback();
}

} // namespace
