// The editor of a property's binding: its statements, the checks of its entries, the insert into
// the caller's transaction, the update that keeps the stored access codes, an unchanged binding
// not written, and a vanished binding refused before the dialog shows.
#include "PropertyJournalFixture.h"

#include "properties/AddPropertyLinkEditorForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/Variantservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/UpDownKeys.h"
#include "platform/IBSQL.h"
#include "support/SchemaTestDatabase.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The tests share one uncommitted transaction: the journal, the properties and the bindings the
// editor writes all live in tr_, are read back through it and vanish with the rollback.
class LinkEditor : public PropertyJournalFixture {
protected:
    void SetUp() override
    {
        // Comes first, because property() needs the journal's id and the open transaction.
        begin(QStringLiteral("РП"), QStringLiteral("Журнал прив’язок"));
        info_ = property(QStringLiteral("Шифр"), 4 | 0x200);
        other_ = property(QStringLiteral("Сума"), 6);
        RegisterAddPropertyLinkEditor();
    }
    void TearDown() override
    {
        ShowAddPropertyLinkEditor.Register({});
        // Forms waiting for release were given tr_, so they go before it is rolled back.
        formtest::ProcessReleases();
        tr_->Rollback();
    }
    int property(const QString& name, int attributes)
    {
        // The journal's id is added to the code, so the same name gets another code in another
        // journal: "Шифр" in journal 7 becomes "Шифр7".
        return Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                           "ADD_PROPERTY_ATTRIBUTES) VALUES (:N, :C, :A) RETURNING ADD_PROPERTY_INFO_ID"),
                      {name, name + QString::number(journal_), attributes})
            .toInt();
    }
    // Prepares what a caller hands to the editor. The action's type tells an addition from an
    // edit, and the id is set only when one is given, so a new binding starts without it.
    void link(TAddPropertyLinkData& d, bool editing, const QVariant& id = QVariant())
    {
        d.RegJournalId = journal_;
        d.ObjectType = 1;
        d.RecordAction = editing ? std::type_index(typeid(TDBFEditRecord)) : std::type_index(typeid(TDBFAddRecord));
        if (id.isValid())
            d.Id = Variant(id.toInt());
    }
    // The property chosen, as the look-up gives it.
    static void choose(TAddPropertyLinkData& d, int info, const QString& name, int attributes)
    {
        // Stands in for the look-up's dialog: the key, the name at 0 and the attribute word at 2.
        // The editor judges by that word whether the property is a multi-line text, so it must
        // agree with the property inserted.
        d.AddPropertyInfo.Key = Variant(info);
        d.AddPropertyInfo.SetValue(0, Variant(name));
        d.AddPropertyInfo.SetValue(2, Variant(attributes));
        d.AddPropertyInfo.UpdateEditors(nullptr);
    }
    QVariant column(int link, const char* name)
    {
        // A column's name cannot be a statement parameter, so it is put into the text; the id
        // stays a parameter. Reading through tr_ shows the editor's writes before any commit.
        return Scalar(*tr_, QStringLiteral("SELECT %1 FROM ADD_PROPERTIES_LINKS WHERE ADD_PROPERTY_LINK_ID=:L")
                                .arg(QLatin1String(name)),
                      {link});
    }

    // A multi-line text, the kind for which the number of lines can be set.
    int info_ = 0;
    // A number, used for the binding that exists before the editor opens.
    int other_ = 0;
};

TEST_F(LinkEditor, StatementsOfEachKindPrepare)
{
    for (int kind : {TAddPropertyLinkEditorForm::kRead, TAddPropertyLinkEditorForm::kInsert,
                     TAddPropertyLinkEditorForm::kUpdate}) {
        SCOPED_TRACE(kind);
        QString sql;
        TAddPropertyLinkEditorForm::BuildLinkQueryText(kind, sql);
        TIBSQL statement(database_.get(), tr_.get());
        statement.SetSQLText(sql);
        // Preparing makes the server check the tables, columns and parameters against the schema
        // without running the statement, so no row is needed.
        EXPECT_NO_THROW(statement.Prepare());
    }
    QString untouched = QStringLiteral("untouched");
    // A kind that is none of the three must leave the caller's text as it was.
    TAddPropertyLinkEditorForm::BuildLinkQueryText(0x10000, untouched);
    EXPECT_EQ(untouched, QStringLiteral("untouched"));
}

TEST_F(LinkEditor, ChecksTheEntriesAndInsertsIntoTheCallersTransaction)
{
    TAddPropertyLinkData data;
    link(data, false);
    ModalAnswerer answers;
    struct TStep {
        const char* what;
        std::function<void(TAddPropertyLinkEditorForm*)> enter;
        const char* message;
    };
    // The steps build on each other: each one mends the entry before it and spoils the next, so
    // their order matters. -3 replaces "3а"; the maximum 0 ends the conflict with the minimum 10,
    // so 0 sets no limit; the last step gives a start date again, but with a stop on the same day.
    const QList<TStep> steps = {
        {"sort order with a letter", [](TAddPropertyLinkEditorForm* f) { f->SortOrderEdit->setText(QStringLiteral("3а")); },
         "Невірний формат числа"},
        {"minimum above the maximum",
         [](TAddPropertyLinkEditorForm* f) {
             f->SortOrderEdit->setText(QStringLiteral("-3"));
             f->MinWidthUpDown->setValue(10);
             f->MaxWidthUpDown->setValue(5);
         },
         "Мінімальна ширина редактора реквізиту не може перевищувати його максимальну ширину."},
        {"no start date",
         [](TAddPropertyLinkEditorForm* f) {
             f->MaxWidthUpDown->setValue(0);
             f->StartTermEdit->clear();
         },
         "Невірний формат дати"},
        {"stop on the start day",
         [](TAddPropertyLinkEditorForm* f) {
             f->StartTermEdit->setText(QStringLiteral("01.02.2026"));
             f->StopTermEdit->setText(QStringLiteral("01.02.2026"));
         },
         "Дата припинення дії даних не може бути раніш або дорівнювати даті початку."},
    };
    {
        DialogScript<TAddPropertyLinkEditorForm> script([&](TAddPropertyLinkEditorForm* form) {
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Додавання прив’язки додаткового реквізиту"));
            EXPECT_EQ(form->UsageTypeBox->currentText(), QStringLiteral("Не обов’язковий"));
            EXPECT_FALSE(form->StartTermEdit->text().isEmpty()) << "a new binding starts today";
            EXPECT_FALSE(form->LinesUpDown->isEnabled());
            choose(data, info_, QStringLiteral("Шифр"), 4 | 0x200);
            // The form shares data with the test, but does not notice a change made behind it;
            // this call makes it look at the attribute word again and enable the lines.
            form->UpdateControls();
            EXPECT_TRUE(form->LinesUpDown->isEnabled()) << "a plain multi-line text";
            for (const TStep& step : steps) {
                SCOPED_TRACE(step.what);
                step.enter(form);
                // The check is called directly, so a wrong entry is tried without any write and
                // the form stays open for the next step.
                EXPECT_FALSE(form->CheckData());
                ASSERT_FALSE(answers.Texts().isEmpty());
                EXPECT_EQ(answers.Texts().last(), QString::fromUtf8(step.message));
            }
            // The entries left by the steps are valid except for the stop date, which is cleared
            // here and must arrive as NULL.
            form->LinesUpDown->setValue(4);
            form->StopTermEdit->clear();
            form->UsageTypeBox->setCurrentIndex(2);
            form->acCommit->trigger();
            // Ends the modal loop if the commit was refused; the results after the dialog then
            // fail instead of the test hanging.
            if (form->isVisible())
                form->acCancel->trigger();
        });
        EXPECT_EQ(ShowAddPropertyLinkEditor(data, nullptr, database_.get(), tr_.get()), 1);
        EXPECT_EQ(script.Count, 1);
    }
    // EditResult tells what was done to the table: 1 inserted, 2 updated, 0 nothing written, -2
    // the binding was gone. The launcher's own result is separate: 1 here, 2 for a dialog that was
    // cancelled or never shown.
    EXPECT_EQ(data.EditResult, 1);
    // The editor hands the new row's id back through the caller's data.
    const int id = VarToId(data.Id);
    ASSERT_GT(id, 0);
    EXPECT_EQ(column(id, "ADD_PROPERTY_EDIT_LINES").toInt(), 4);
    EXPECT_EQ(column(id, "SORT_ORDER").toInt(), -3);
    EXPECT_EQ(column(id, "ADD_PROPERTY_USAGE_TYPE").toInt(), 2);
    EXPECT_TRUE(column(id, "USED_STOP_DATE").isNull());
    EXPECT_EQ(column(id, "ADD_PROPERTY_STATES").toInt(), -1);

    // The same property once more for the same journal and kind is refused; no property neither.
    TAddPropertyLinkData again;
    // The first binding is still uncommitted, so the duplicate is found only if the check reads in
    // the caller's transaction.
    link(again, false);
    DialogScript<TAddPropertyLinkEditorForm> twice([&](TAddPropertyLinkEditorForm* form) {
        choose(again, info_, QStringLiteral("Шифр"), 4 | 0x200);
        EXPECT_FALSE(form->CheckData());
        EXPECT_EQ(answers.Texts().last(),
                  QStringLiteral("Вказаний додатковий реквізит вже прив’язаний до обраного об’єкта прив’язки."));
        again.AddPropertyInfo.Clear(true);
        EXPECT_FALSE(form->CheckData());
        EXPECT_EQ(answers.Texts().last(), QStringLiteral("Не вказано додатковий реквізит."));
        form->acCancel->trigger();
    });
    EXPECT_EQ(ShowAddPropertyLinkEditor(again, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(again.EditResult, 0);
}

TEST_F(LinkEditor, UpdatesKeepingTheAccessCodesAndRefusesAVanishedBinding)
{
    // The binding is made with the access codes 11 and the stage 1, values unlike the -1 a new
    // binding gets, so an update that wrote its defaults over them would show.
    const int id = Scalar(*tr_, QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,1,:I,1,0,"
                                               "11,NULL,'Мітка',NULL,0,0,0,0,1,DATE '2026-01-01',NULL)"),
                       {journal_, other_})
                       .toInt();
    ModalAnswerer answers;
    {
        TAddPropertyLinkData data;
    link(data, true, id);
        DialogScript<TAddPropertyLinkEditorForm> script([&](TAddPropertyLinkEditorForm* form) {
            EXPECT_EQ(form->LabelEdit->text(), QStringLiteral("Мітка"));
            // No cancel follows: a commit with nothing changed has to close the editor by itself.
            form->acCommit->trigger();
        });
        ShowAddPropertyLinkEditor(data, nullptr, database_.get(), tr_.get());
        EXPECT_EQ(data.EditResult, 0) << "nothing changed, nothing written";
    }
    {
        TAddPropertyLinkData data;
    link(data, true, id);
        DialogScript<TAddPropertyLinkEditorForm> script([&](TAddPropertyLinkEditorForm* form) {
            form->HintMemo->setPlainText(QStringLiteral("Підказка"));
            // Set before the commit, because trigger() returns only when the whole commit is over,
            // with any question it asked.
            answers.SetButton(QStringLiteral("Так"));
            form->acCommit->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        ShowAddPropertyLinkEditor(data, nullptr, database_.get(), tr_.get());
        EXPECT_EQ(data.EditResult, 2);
    }
    EXPECT_EQ(column(id, "ADD_PROPERTY_COMMENT").toString(), QStringLiteral("Підказка"));
    // These two were not entered in the editor and must be as the procedure stored them; the
    // changed comment above proves that the update did run.
    EXPECT_EQ(column(id, "ADD_PROPERTY_STATES").toInt(), 11);
    EXPECT_EQ(column(id, "ADD_PROPERTY_STAGE").toInt(), 1);

    TAddPropertyLinkData gone;
    // An id 1000 past the last binding made, where this transaction has no row.
    link(gone, true, id + 1000);
    DialogScript<TAddPropertyLinkEditorForm> script([](TAddPropertyLinkEditorForm*) {});
    EXPECT_EQ(ShowAddPropertyLinkEditor(gone, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(gone.EditResult, -2);
    // The row is looked for before the dialog appears, so the script never gets a form.
    EXPECT_EQ(script.Count, 0);
    EXPECT_EQ(answers.Texts().last(), QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним."));
}

// The widths and the lines of the editor are read-only numbers: digits typed into one change
// nothing, its arrow keys do.
TEST_F(LinkEditor, TheEditorsSizesChangeOnlyByTheirArrows)
{
    TAddPropertyLinkData data;
    link(data, false);
    // The property is chosen before the form is made, since the lines are enabled only for a
    // multi-line text and the loop needs all three fields enabled.
    choose(data, info_, QStringLiteral("Шифр"), 4 | 0x200);
    // Made directly and not through the launcher, so it is not modal and the test can send keys to
    // it.
    auto* form = CreateDBExtForm<TAddPropertyLinkEditorForm>(data, nullptr, database_.get(), tr_.get());
    form->UpdateControls();
    form->show();
    form->activateWindow();
    // Typed keys go to the focused field, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    for (QSpinBox* size : {form->MinWidthUpDown, form->MaxWidthUpDown, form->LinesUpDown}) {
        SCOPED_TRACE(size->objectName().toStdString());
        ASSERT_TRUE(size->isEnabled());
        // Three readings of one field: at first, after typing digits and after one arrow step.
        // With 0 at first they must be 0, 0 and 1, so the step counts from the old value and not
        // from the digits typed.
        const auto [before, typed, stepped] = formtest::TypeThenStepUp(size);
        EXPECT_EQ(typed, before);
        EXPECT_EQ(stepped, before + 1);
    }
    // Nothing else owns the form, and it must go before the rollback of its transaction.
    delete form;
}

} // namespace
