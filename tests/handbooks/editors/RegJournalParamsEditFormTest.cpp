// The registration journal's editor over a database made from the schema, in a transaction of
// the test as the list handbook gives it: the checks of the main page with their message, page
// and focus; the pages left only after their own checks; the type switch and its defaults; the
// words packed on acceptance; the insert of a new journal and nothing written on Cancel; a
// stored journal's import flag and unchanged values kept without a question; the memos' lengths
// and the bindings' code column hidden again.
#include "filters/JournalMultiSelector.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "shell/Editorlaunchers.h"
#include "platform/IBQuery.h"
#include "handbooks/editors/Hesr.h"
#include "handbooks/editors/JournalEditorsWindows.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "handbooks/editors/RegJournalSaving.h"
#include "shell/ApplicationSettings.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "filters/Commonlocalfilters.h"
#include "reports/engine/Reportstemplateselector.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <vector>

using namespace dbtest;

namespace {

class RegJournalEditorTest : public SuiteSchemaDatabase {
protected:
    void SetUp() override
    {
        masked_ = GetApplicationSettings().DateMaskedEdit;
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().DateMaskedEdit = false;
        GetApplicationSettings().Confirmations.DataChanging = true;
        database_ = Connect(path_);
        tr_ = StartTransaction(*database_);
        dbtest::SignInAs(*tr_, {}, true);
        // A journal in use and one no longer used, whose names and codes the checks meet.
        Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                    "VALUES ('ЗГ', 'Звернення громадян')"));
        Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, USED_STOP_DATE) "
                                    "VALUES ('СТ', 'Старий журнал', DATE '2020-01-01')"));
    }
    void TearDown() override
    {
        // An editor a test leaves open would keep the focus the next test's editor waits for.
        for (const QPointer<TRegJournalParamsEditForm>& form : opened_)
            delete form.data();
        formtest::ProcessReleases();
        if (tr_->InTransaction())
            tr_->Rollback();
        GetApplicationSettings().DateMaskedEdit = masked_;
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
    }
    TRegJournalParamsEditForm* open(TRegJournalData& data)
    {
        auto* form = CreateDBExtForm<TRegJournalParamsEditForm>(data, nullptr, database_.get(), tr_.get());
        opened_.push_back(form);
        form->show();
        return form;
    }
    // The editor of the fixture's stored appeals journal, as the list handbook hands it over.
    TRegJournalParamsEditForm* openAppealsJournal(TRegJournalData& data, int journal)
    {
        data.Id = Variant(journal);
        data.REG_JOURNAL_CODE = QStringLiteral("ЗГ");
        data.REG_JOURNAL_NAME = QStringLiteral("Звернення громадян");
        data.INDEX_TEMPLATE = QStringLiteral("$D-$n");
        data.USED_START_STOP_DATE = TTerm{EncodeDate(2025, 1, 1), 0};
        TRegJournalParamsEditForm* form = open(data);
        formtest::ProcessReleases();
        return form;
    }
    static void fill(TRegJournalParamsEditForm* form)
    {
        form->CodeEdit->setText(QStringLiteral("НЖ"));
        form->NameEdit->setText(QStringLiteral("Новий журнал"));
        form->IndexTemplateEdit->setText(QStringLiteral("$D-$n"));
        form->StartTermEdit->setText(QStringLiteral("01.02.2026"));
        form->StopTermEdit->setText(QString());
    }
    int journals() { return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM REGISTRATION_JOURNALS")).toInt(); }
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    bool masked_ = true, confirm_ = true;
    std::vector<QPointer<TRegJournalParamsEditForm>> opened_;
};

// The main page's checks on acceptance, from another page: the message, the main page in front
// and the control at fault focused; questions answered No fail the same way.
TEST_F(RegJournalEditorTest, MainPageChecksShowTheirMessagePageAndControl)
{
    // The date check's own refusals of a text that is no date.
    const QString dateError = QStringLiteral("Невірн");
    const struct {
        const char* field;
        const char* value;
        QString message;
        const char* focus;
    } cases[] = {
        {"CodeEdit", "  ", Hesr::_strRegJournalEM1, "CodeEdit"},
        {"NameEdit", "", Hesr::_strRegJournalEM2, "NameEdit"},
        {"IndexTemplateEdit", " ", Hesr::_strRegJournalEM4, "IndexTemplateEdit"},
        {"StartTermEdit", "31.02.2026", dateError, "StartTermEdit"},
        {"StartTermEdit", "", dateError, "StartTermEdit"},
        {"StopTermEdit", "01.02.2026", Hesr::_strTermError, "StartTermEdit"},
        {"StopTermEdit", "1.1.26x", dateError, "StopTermEdit"},
        {"CodeEdit", "СТ", Hesr::_strRegJournalEM5, "CodeEdit"},
        {"NameEdit", "звернення ГРОМАДЯН", Hesr::_strRegJournalEM6, "NameEdit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        TRegJournalData data;
        QPointer<TRegJournalParamsEditForm> form = open(data);
        fill(form);
        form->PageControl->setCurrentWidget(form->AccountingSheet);
        form->findChild<QLineEdit*>(QString::fromLatin1(c.field))->setText(QString::fromUtf8(c.value));
        ModalAnswerer answerer(QStringLiteral("Ні"));
        form->acCommit->trigger();
        ASSERT_FALSE(form.isNull());
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_TRUE(answerer.Texts().first().startsWith(c.message.section(u'%', 0, 0)))
            << answerer.Texts().first().toStdString();
        EXPECT_EQ(form->PageControl->currentWidget(), form->MainSheet);
        EXPECT_EQ(formtest::FocusedName(form), QString::fromLatin1(c.focus));
        EXPECT_FALSE(data.HasId());
        form->acCancel->trigger();
        formtest::ProcessReleases();
    }
    EXPECT_EQ(journals(), 2) << "nothing was inserted";
    // A name of a journal no longer used is free; answering Yes to the empty template saves it
    // without one.
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = open(data);
    fill(form);
    form->NameEdit->setText(QStringLiteral("Старий журнал"));
    form->IndexTemplateEdit->clear();
    ModalAnswerer answerer(QStringLiteral("Так"));
    form->acCommit->trigger();
    formtest::ProcessReleases();
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(answerer.Texts().first(), QString(Hesr::_strRegJournalEM4));
    ASSERT_TRUE(data.HasId());
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT INDEX_TEMPLATE FROM REGISTRATION_JOURNALS_VIEW WHERE REG_JOURNAL_ID=:J"),
                       {data.Id.ToInt()})
                    .isNull());
}

// Leaving a page checks only it, by a click and by Alt+1 ... Alt+6; the last two pages check nothing.
TEST_F(RegJournalEditorTest, PagesAreLeftOnlyAfterTheirOwnChecks)
{
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = open(data);
    fill(form);
    form->NameEdit->clear();
    {
        ModalAnswerer answerer;
        form->acSheets[1]->trigger();
        form->PageControl->setCurrentIndex(2);
        ASSERT_EQ(answerer.Texts().size(), 2);
        EXPECT_EQ(answerer.Texts().at(0), QString(Hesr::_strRegJournalEM2));
        EXPECT_EQ(form->PageControl->currentWidget(), form->MainSheet);
        EXPECT_EQ(formtest::FocusedName(form), QStringLiteral("NameEdit"));
        form->acSheets[0]->trigger();
        EXPECT_EQ(answerer.Texts().size(), 2) << "Alt+1 on the main page does nothing";
    }
    form->NameEdit->setText(QStringLiteral("Новий журнал"));
    {
        ModalAnswerer answerer;
        for (int page : {1, 2, 3, 4, 5, 0})
            form->acSheets[page]->trigger();
        EXPECT_TRUE(answerer.Texts().isEmpty());
        EXPECT_EQ(form->PageControl->currentWidget(), form->MainSheet);
    }
    // Leaving the accounting page packs it every time.
    form->acSheets[1]->trigger();
    form->UseOnLineAccBox->click();
    form->acSheets[0]->trigger();
    EXPECT_EQ(std::uint32_t(data.REG_JOURNAL_BIT_PARAMS) & 0x40u, 0x40u);
    form->acSheets[1]->trigger();
    form->UseOnLineAccBox->click();
    form->acSheets[2]->trigger();
    EXPECT_EQ(std::uint32_t(data.REG_JOURNAL_BIT_PARAMS) & 0x40u, 0u);
    EXPECT_EQ(form->acSheets[5]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_6));
    ModalAnswerer discard(QStringLiteral("Так")); // the box was changed by hand
    form->acCancel->trigger();
    formtest::ProcessReleases();
    EXPECT_EQ(journals(), 2);
}

// A type switch carries the default index template on while it was the old type's default,
// empties or fills the task template, and resets the whole word and the terms.
TEST_F(RegJournalEditorTest, ATypeSwitchResetsTheDefaultsOfTheType)
{
    TRegJournalData data;
    data.INDEX_TEMPLATE = QStringLiteral("$D-$n");
    data.REG_JOURNAL_BIT_PARAMS = std::int32_t(0xFF000000u | DefaultRegJournalBitParams);
    QPointer<TRegJournalParamsEditForm> form = open(data);
    EXPECT_EQ(form->windowTitle(), QString(Hesr::_strRegJournalAdd));
    EXPECT_TRUE(form->TypeBox->isEnabled());
    form->MaxExecutionTermUpDown->setValue(90);
    form->TypeBox->setCurrentIndex(1);
    EXPECT_EQ(form->IndexTemplateEdit->text(), QStringLiteral("$T-$n/$Ry"));
    EXPECT_EQ(std::uint32_t(data.REG_JOURNAL_BIT_PARAMS), 0xA49200u);
    EXPECT_EQ(form->MaxExecutionTermUpDown->value(), 30);
    EXPECT_EQ(form->IncCorrAccBox->currentIndex(), 0);
    EXPECT_TRUE(form->IncCorrAccBox->isEnabled());
    form->TypeBox->setCurrentIndex(2);
    EXPECT_EQ(form->IndexTemplateEdit->text(), QStringLiteral("$T-$n/$Ry"));
    EXPECT_TRUE(form->TaskContentTemplateMemo->toPlainText().isEmpty());
    EXPECT_FALSE(form->TaskContentTemplateMemo->isEnabled());
    EXPECT_FALSE(form->RestrictByMainOfficialAndDeputiesBox->isChecked());
    EXPECT_EQ(form->ExistsBoxes[0]->currentIndex(), 0);
    form->TypeBox->setCurrentIndex(3);
    EXPECT_EQ(form->IndexTemplateEdit->text(), QStringLiteral("$n"));
    EXPECT_TRUE(form->ExistsBoxes[3]->isEnabled());
    form->IndexTemplateEdit->setText(QStringLiteral("Р-$n"));
    form->TypeBox->setCurrentIndex(0);
    EXPECT_EQ(form->IndexTemplateEdit->text(), QStringLiteral("Р-$n"));
    EXPECT_EQ(form->TaskContentTemplateMemo->toPlainText(), QString(DefaultTaskContentTemplate).replace(u'\r', QString()));
    form->TermLimitationTypeBox->setCurrentIndex(2);
    EXPECT_FALSE(form->MaxExecutionTermUpDown->isEnabled());
    EXPECT_FALSE(form->TermUnitsBox->isEnabled());
    form->acCancel->trigger();
}

// Accepting a new journal inserts it once, in the caller's transaction, with both pages packed:
// the defaults, but bit 23 off where its box is disabled; the leading tab of the task template
// stays. Cancel inserts nothing.
TEST_F(RegJournalEditorTest, AcceptingANewJournalInsertsItWithThePackedWords)
{
    const struct {
        int type;
        std::uint32_t bits;
    } cases[] = {{0, 0xA49230u}, {2, 0x48000u}};
    for (const auto& c : cases) {
        TRegJournalData data;
        data.DEPARTMENT_INFO_ID.Key = Variant(1);
        QPointer<TRegJournalParamsEditForm> form = open(data);
        form->TypeBox->setCurrentIndex(c.type);
        fill(form);
        form->CodeEdit->setText(QStringLiteral("НЖ%1").arg(c.type));
        form->NameEdit->setText(QStringLiteral("Новий журнал %1").arg(c.type));
        EXPECT_EQ(form->acCommit->property("HelpContext").toInt(), 999);
        EXPECT_EQ(form->acColManager->HelpContext, 1013);
        EXPECT_EQ(form->acSortManager->HelpContext, 1023);
        ModalAnswerer answerer;
        form->acCommit->trigger();
        formtest::ProcessReleases();
        EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join('|').toStdString();
        ASSERT_TRUE(data.HasId());
        const QVariantList row = FirstRow(*tr_, QStringLiteral(
            "SELECT REG_JOURNAL_TYPE, REG_JOURNAL_BIT_PARAMS, REG_JOURNAL_TERM_LIMITS, TASK_CONTENT_TEMPLATE, "
            "USED_STOP_DATE, DEPARTMENT_INFO_ID, CAN_DOC_IMPORT FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"),
            {data.Id.ToInt()});
        ASSERT_EQ(row.size(), 7);
        EXPECT_EQ(row[0].toInt(), c.type);
        EXPECT_EQ(std::uint32_t(row[1].toInt()), c.bits);
        EXPECT_EQ(row[2].toInt(), DefaultRegJournalTermLimits);
        EXPECT_EQ(row[3].toString(), c.type == 0 ? DefaultTaskContentTemplate : QString());
        EXPECT_TRUE(row[4].isNull());
        EXPECT_EQ(row[5].toInt(), 1);
        EXPECT_EQ(row[6].toInt(), 0);
    }
    EXPECT_EQ(journals(), 4);
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = open(data);
    fill(form);
    form->acCancel->trigger();
    formtest::ProcessReleases();
    EXPECT_EQ(journals(), 4);
    EXPECT_FALSE(data.HasId());
}

// A stored journal: its type is fixed, hours without operational accounting show as days, an
// edit that changes nothing closes without the question and inserts nothing, and the import
// flag stored as 1 is accepted as 1.
TEST_F(RegJournalEditorTest, AStoredJournalKeepsWhatItHolds)
{
    TRegJournalData data;
    data.Id = Variant(Scalar(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS "
                                                  "WHERE REG_JOURNAL_CODE='ЗГ'")).toInt());
    data.REG_JOURNAL_CODE = QStringLiteral("ЗГ");
    data.REG_JOURNAL_NAME = QStringLiteral("Звернення громадян");
    data.INDEX_TEMPLATE = QStringLiteral("$D-$n");
    data.CAN_DOC_IMPORT = 1;
    data.REG_JOURNAL_TERM_LIMITS = std::int32_t(0x5A000000u | 0x4u | 35u << 3);  // hard, 36 hours
    data.USED_START_STOP_DATE = TTerm{EncodeDate(2025, 1, 1), 0};
    data.SaveOriginal();
    QPointer<TRegJournalParamsEditForm> form = open(data);
    EXPECT_EQ(form->windowTitle(), QString(Hesr::_strRegJournalEdit));
    EXPECT_FALSE(form->TypeBox->isEnabled());
    // The owner is not chosen here: its edit stays hidden, with its hint.
    EXPECT_FALSE(form->OwnerEdit->isVisibleTo(form));
    EXPECT_EQ(form->OwnerEdit->toolTip(), QStringLiteral("Власник журналу реєстрації"));
    EXPECT_EQ(form->MaxExecutionTermUpDown->value(), 1);
    EXPECT_EQ(form->TermUnitsBox->currentIndex(), 0);
    // Unchanged but for the term, which the hours became days in: one question.
    {
        ModalAnswerer answerer(QStringLiteral("Так"));
        form->acCommit->trigger();
        formtest::ProcessReleases();
        ASSERT_EQ(answerer.Texts().size(), 1);
    }
    EXPECT_EQ(data.CAN_DOC_IMPORT, 1);
    EXPECT_EQ(std::uint32_t(data.REG_JOURNAL_TERM_LIMITS), 0x5A000000u);
    EXPECT_EQ(journals(), 2);
    // Opened again on what it accepted: nothing changes, nothing is asked.
    data.SaveOriginal();
    form = open(data);
    {
        ModalAnswerer answerer;
        form->acCommit->trigger();
        formtest::ProcessReleases();
        EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join('|').toStdString();
    }
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(data.CAN_DOC_IMPORT, 1);
}

// The lists a journal restricts, per type; the users' list is never shown.
TEST_F(RegJournalEditorTest, RestrictionListsFollowTheJournalType)
{
    const struct {
        int type;
        bool obtain, questions, docTypes, nomenclature, executives;
    } cases[] = {
        {0, true, true, false, false, true},
        {1, true, false, true, true, true},
        {2, false, false, true, true, false},
        {3, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        TRegJournalData data;
        data.REG_JOURNAL_TYPE = c.type;
        QPointer<TRegJournalParamsEditForm> form = open(data);
        EXPECT_EQ(form->acObtainTypes->isEnabled(), c.obtain) << c.type;
        EXPECT_EQ(form->acQuestions->isEnabled(), c.questions) << c.type;
        EXPECT_EQ(form->acDocumentTypes->isEnabled(), c.docTypes) << c.type;
        EXPECT_EQ(form->acNomenclatures->isEnabled(), c.nomenclature) << c.type;
        EXPECT_EQ(form->acExecutives->isEnabled(), c.executives) << c.type;
        EXPECT_TRUE(form->acOfficials->isEnabled());
        EXPECT_TRUE(form->acStatReports->isEnabled());
        EXPECT_TRUE(form->acReportTemplates->isEnabled());
        EXPECT_TRUE(form->UsersButton->isHidden());
        EXPECT_TRUE(form->CanImportDocumentsBox->isHidden());
        EXPECT_TRUE(form->ImpJournalsButton->isHidden());
        form->acCancel->trigger();
        formtest::ProcessReleases();
    }
}

// A list of a new journal opens only after its checks, and stores the journal first: its type
// is fixed from then on; a list closed without a change leaves the journal unchanged. The
// report templates open on the stored journal as well.
TEST_F(RegJournalEditorTest, AListOfANewJournalStoresItFirst)
{
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = open(data);
    int opened = 0;
    {
        ModalAnswerer answerer;
        DialogScript<TJournalMultiSelector> selector([&](TJournalMultiSelector* s) {
            ++opened;
            s->acCancel->trigger();
        });
        form->acOfficials->trigger();
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().first(), QString(Hesr::_strRegJournalEM1));
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(data.HasId());
        fill(form);
        form->acSheets[5]->trigger();
        form->acOfficials->trigger();
        EXPECT_EQ(opened, 1);
        ASSERT_TRUE(data.HasId());
        EXPECT_FALSE(form->TypeBox->isEnabled());
        EXPECT_FALSE(data.Changed);
        form->acOfficials->trigger();
        EXPECT_EQ(opened, 2);
    }
    EXPECT_EQ(journals(), 3) << "inserted once";
    {
        DialogScript<TReportTemplateSelectorForm> templates([](TReportTemplateSelectorForm* t) { t->acCancel->trigger(); });
        form->acReportTemplates->trigger();
        EXPECT_EQ(templates.Count, 1);
    }
    form->acCancel->trigger();
    formtest::ProcessReleases();
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    EXPECT_EQ(journals(), 0) << "the caller's rollback takes the inserted journal back";
}

// A list accepted in its selector marks the journal changed; the caller's rollback after Cancel
// takes the list back with the journal.
TEST_F(RegJournalEditorTest, AnAcceptedListMarksTheJournalAndGoesWithTheCallersRollback)
{
    Scalar(*tr_, QStringLiteral("INSERT INTO QUESTIONS (QUESTION_ID, CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (990001, 5, 'Ж01', 'Житло')"));
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = open(data);
    fill(form);
    {
        DialogScript<TJournalMultiSelector> selector([](TJournalMultiSelector* s) {
            s->acMoveAllToRight->trigger();
            s->acCommit->trigger();
        });
        form->acQuestions->trigger();
        EXPECT_EQ(selector.Count, 1);
    }
    ASSERT_TRUE(data.HasId());
    EXPECT_TRUE(data.Changed);
    const QString allowed = QStringLiteral("SELECT COUNT(*) FROM ACCESS_PARAMS WHERE REG_JOURNAL_ID=:J");
    EXPECT_GE(Scalar(*tr_, allowed, {data.Id.ToInt()}).toInt(), 1);
    ModalAnswerer discard(QStringLiteral("Так")); // the list accepted is a change the close asks about
    form->acCancel->trigger();
    formtest::ProcessReleases();
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    EXPECT_EQ(Scalar(*tr_, allowed, {data.Id.ToInt()}).toInt(), 0);
    EXPECT_EQ(journals(), 0);
}

// The import page's handbook buttons open their handbooks on the edit's current value.
TEST_F(RegJournalEditorTest, TheImportHandbooksOpenOnTheCurrentValue)
{
    struct Opened {
        int kind = -1;
        Variant key;
    };
    Opened types, categories;
    RegisterWindow(wcObtainingTypes, [&types](const TWindowOpenArgs& a) -> TDBExtForm* {
        types.kind = 0;
        types.key = a.OpenParams ? a.OpenParams->Key : Variant();
        return nullptr;
    });
    RegisterWindow(wcCategoryItems, [&categories](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* filter = dynamic_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        categories.kind = filter ? filter->CategoryKind : -2;
        categories.key = a.OpenParams ? a.OpenParams->Key : Variant();
        return nullptr;
    });
    TRegJournalData data;
    data.OBTAIN_TYPE_ID.Key = Variant(7);
    data.HIGHER_ORGANIZATION_ID.Key = Variant(80);
    QPointer<TRegJournalParamsEditForm> form = open(data);
    form->ObtainingTypeEdit->OnLookUpDirectory(&data.OBTAIN_TYPE_ID);
    EXPECT_EQ(types.kind, 0);
    EXPECT_EQ(types.key, Variant(7));
    form->CorrespondentEdit->OnLookUpDirectory(&data.HIGHER_ORGANIZATION_ID);
    EXPECT_EQ(categories.kind, 6);
    EXPECT_EQ(categories.key, Variant(80));
    form->CitizenPickupEdit->OnLookUpDirectory(&data.CITIZEN_PICKUP_ID);
    EXPECT_EQ(categories.kind, 1);
    RegisterWindow(wcObtainingTypes, {});
    RegisterWindow(wcCategoryItems, {});
    form->acCancel->trigger();
}

// The kinds of object a journal's type binds properties to.
TEST_F(RegJournalEditorTest, PropertyBindingsOfferTheKindsOfTheType)
{
    const struct {
        int type;
        std::vector<int> objects;
    } cases[] = {{0, {1, 2, 6}}, {1, {3, 6}}, {2, {4}}, {3, {5}}};
    for (const auto& c : cases) {
        TRegJournalData data;
        data.Id = Variant(1);
        data.REG_JOURNAL_TYPE = c.type;
        QPointer<TRegJournalParamsEditForm> form = open(data);
        ASSERT_EQ(form->AddPropertyObjectBox->count(), int(c.objects.size())) << c.type;
        for (int i = 0; i < int(c.objects.size()); ++i) {
            form->AddPropertyObjectBox->setCurrentIndex(i);
            EXPECT_EQ(form->ObjectType(), c.objects[i]) << c.type << "/" << i;
        }
        form->acCancel->trigger();
        formtest::ProcessReleases();
    }
}

// The bindings of the chosen kind are listed, counted and deleted on their page only; a deletion
// marks the journal changed; an added binding (by the binding's editor) reloads the list, and
// adding to a new journal stores the journal first.
TEST_F(RegJournalEditorTest, PropertyBindingsAreListedCountedAddedAndDeleted)
{
    const int journal = Scalar(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS "
                                                    "WHERE REG_JOURNAL_CODE='ЗГ'")).toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, ADD_PROPERTY_CODE) "
                                "VALUES (990001, 'Номер справи', 'НС')"));
    Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, ADD_PROPERTY_CODE) "
                                "VALUES (990002, 'Том справи', 'ТС')"));
    // A property is bound once per journal and kind of object.
    for (const auto& [objectType, info] : {std::pair{1, 990001}, std::pair{1, 990002}, std::pair{2, 990001}})
        Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_LINKS (REG_JOURNAL_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                    "ADD_PROPERTY_INFO_ID) VALUES (:J, :T, :I)"),
               {journal, objectType, info});
    const QString links = QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES_LINKS WHERE REG_JOURNAL_ID=:J");
    ShowAddPropertyLinkEditor.Register([this](TAddPropertyLinkData& link, QWidget*, TIBDatabase*, TIBTransaction*) {
        link.Id = Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_LINKS (REG_JOURNAL_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                              "ADD_PROPERTY_INFO_ID) VALUES (:J, :T, 990001) RETURNING ADD_PROPERTY_LINK_ID"),
                         {link.RegJournalId, link.ObjectType})
                      .toInt();
        link.EditResult = 1;
        return static_cast<TDBExtForm*>(nullptr);
    });
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = openAppealsJournal(data, journal);
    {
        ModalAnswerer answerer(QStringLiteral("Так"));
        form->acRecordsCount->Execute();
        EXPECT_TRUE(answerer.Texts().isEmpty()) << "no count on another page";
        form->acSheets[4]->trigger();
        form->acRecordsCount->Execute();
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().last(), QStringLiteral("Кількість записів: 2"));
        form->AddPropertyObjectBox->setCurrentIndex(1);
        form->RefreshRecords(Variant(), nullptr, true);
        form->acRecordsCount->Execute();
        EXPECT_EQ(answerer.Texts().last(), QStringLiteral("Кількість записів: 1"));
        EXPECT_FALSE(data.Changed);
        form->acDeleteRecord->Execute();
        ASSERT_EQ(answerer.Texts().size(), 3);
        EXPECT_EQ(answerer.Texts().at(2), QString(Hesr::_strAddPropertyLinkDC));
        EXPECT_EQ(Scalar(*tr_, links, {journal}).toInt(), 2);
        EXPECT_TRUE(data.Changed);
        EXPECT_TRUE(form->AddPropertiesGrid->DataSet()->IsEmpty());
        form->acAddRecord->Execute();
        EXPECT_EQ(Scalar(*tr_, links, {journal}).toInt(), 3);
        EXPECT_FALSE(form->AddPropertiesGrid->DataSet()->IsEmpty());
    }
    form->acCancel->trigger();
    formtest::ProcessReleases();

    TRegJournalData fresh;
    form = open(fresh);
    fill(form);
    form->acSheets[4]->trigger();
    form->acAddRecord->Execute();
    ASSERT_TRUE(fresh.HasId());
    EXPECT_EQ(Scalar(*tr_, links, {fresh.Id.ToInt()}).toInt(), 1);
    EXPECT_TRUE(fresh.Changed);
    form->acCancel->trigger();
    formtest::ProcessReleases();
    ShowAddPropertyLinkEditor.Register({});
}

// An edited binding keeps its row: the list is refreshed in place, not read again from its top.
TEST_F(RegJournalEditorTest, AnEditedBindingStaysTheCurrentRow)
{
    const int journal = Scalar(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS "
                                                    "WHERE REG_JOURNAL_CODE='ЗГ'")).toInt();
    for (const auto& [id, name] : {std::pair{990011, "Перший"}, std::pair{990012, "Другий"}, std::pair{990013, "Третій"}})
        Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, "
                                    "ADD_PROPERTY_CODE) VALUES (:I, :N, :C)"),
               {id, QString::fromUtf8(name), QString::number(id % 100)});
    for (int info : {990011, 990012, 990013})
        Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_LINKS (REG_JOURNAL_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                    "ADD_PROPERTY_INFO_ID) VALUES (:J, 1, :I)"),
               {journal, info});
    int edited = 0;
    ShowAddPropertyLinkEditor.Register([&](TAddPropertyLinkData& link, QWidget*, TIBDatabase*, TIBTransaction*) {
        edited = VarToId(link.Id);
        link.EditResult = 2;
        return static_cast<TDBExtForm*>(nullptr);
    });
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = openAppealsJournal(data, journal);
    form->acSheets[4]->trigger();
    TIBQuery* list = form->AddPropertiesGrid->DataSet();
    ASSERT_FALSE(list->IsEmpty());
    list->MoveBy(1);
    Variant current;
    form->AddPropertiesGrid->GetRecordId(current);
    const int second = VarToId(current);
    ASSERT_NE(second, 0);
    form->acEditRecord->Execute();
    EXPECT_EQ(edited, second);
    form->AddPropertiesGrid->GetRecordId(current);
    EXPECT_EQ(VarToId(current), second);
    EXPECT_TRUE(data.Changed);
    form->acCancel->trigger();
    formtest::ProcessReleases();
    ShowAddPropertyLinkEditor.Register({});
}

// All six pages' tabs show whole at once: a page whose tab hides behind the tab bar's scroll
// buttons is one the clerk does not know is there.
TEST_F(RegJournalEditorTest, EveryPageShowsItsTabWhole)
{
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = open(data);
    QApplication::processEvents();
    QTabBar* tabs = form->PageControl->tabBar();
    ASSERT_EQ(tabs->count(), 6);
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect tab = tabs->tabRect(i);
        EXPECT_TRUE(tabs->rect().contains(tab)) << tabs->tabText(i).toStdString();
        EXPECT_GE(tab.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) << tabs->tabText(i).toStdString();
    }
    form->acCancel->trigger();
}

// Typed past its length, the task content template keeps 100 characters and the comment 1000,
// and the accepted journal stores them so.
TEST_F(RegJournalEditorTest, TheTaskContentTemplateTakes100CharactersAndTheComment1000)
{
    TRegJournalData data;
    data.DEPARTMENT_INFO_ID.Key = Variant(1);
    QPointer<TRegJournalParamsEditForm> form = open(data);
    ASSERT_TRUE(testsupport::ActivateWindowOf(form));
    fill(form);
    const std::pair<TLazyMemo*, int> memos[] = {{form->TaskContentTemplateMemo, 100}, {form->NoteMemo, 1000}};
    for (const auto& [memo, limit] : memos) {
        ASSERT_TRUE(testsupport::FocusOn(memo)) << memo->objectName().toStdString();
        memo->selectAll();
        testsupport::TypeIntoFocus(QString(limit + 5, u'я'));
        EXPECT_EQ(memo->toPlainText().size(), limit) << memo->objectName().toStdString();
    }
    ModalAnswerer answerer;
    press(Qt::Key_S, Qt::ControlModifier);
    formtest::ProcessReleases();
    ASSERT_TRUE(data.HasId()) << answerer.Texts().join('|').toStdString();
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT CHAR_LENGTH(TASK_CONTENT_TEMPLATE), "
                                                           "CHAR_LENGTH(REG_JOURNAL_NOTE) FROM REGISTRATION_JOURNALS "
                                                           "WHERE REG_JOURNAL_ID=:J"),
                                      {data.Id.ToInt()});
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0].toInt(), 100);
    EXPECT_EQ(row[1].toInt(), 1000);
}

// A template stored longer than the limit typing keeps to (written before the limit came) is
// kept whole: the clerk's own typing past the limit is what is dropped.
TEST_F(RegJournalEditorTest, ATemplateStoredLongerThanTheLimitIsKeptWhole)
{
    TRegJournalData data;
    data.TASK_CONTENT_TEMPLATE = QString(150, u'ж');
    QPointer<TRegJournalParamsEditForm> form = openAppealsJournal(
        data, Scalar(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS "
                                          "WHERE REG_JOURNAL_CODE='ЗГ'")).toInt());
    TLazyMemo* memo = form->TaskContentTemplateMemo;
    EXPECT_EQ(memo->toPlainText(), QString(150, u'ж'));
    ASSERT_TRUE(testsupport::FocusOn(memo));
    memo->moveCursor(QTextCursor::End);
    testsupport::TypeIntoFocus(QStringLiteral("ю"));
    EXPECT_EQ(memo->toPlainText(), QString(150, u'ж')) << "nothing typed past the limit";
    press(Qt::Key_Backspace);
    testsupport::TypeIntoFocus(QStringLiteral("ю"));
    EXPECT_EQ(memo->toPlainText(), QString(149, u'ж')) << "what is deleted is not typed back over the limit";
    memo->selectAll();
    testsupport::TypeIntoFocus(QString(105, u'я'));
    EXPECT_EQ(memo->toPlainText(), QString(100, u'я'));
}

// The bindings' code column is hidden at first; the clerk shows it through the column manager
// and hides it again there, while the name column stays.
TEST_F(RegJournalEditorTest, TheBindingsCodeColumnShownByTheClerkHidesAgain)
{
    const int journal = Scalar(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS "
                                                    "WHERE REG_JOURNAL_CODE='ЗГ'")).toInt();
    TRegJournalData data;
    QPointer<TRegJournalParamsEditForm> form = openAppealsJournal(data, journal);
    TDBExtGridColumn* code = form->AddPropertiesGrid->Columns()[0];
    TDBExtGridColumn* name = form->AddPropertiesGrid->Columns()[1];
    ASSERT_EQ(code->FieldName, QStringLiteral("ADD_PROPERTY_CODE"));
    EXPECT_FALSE(code->Visible());
    const auto manage = [&](void (*move)(TColumnsManagerForm*)) {
        ASSERT_TRUE(testsupport::FocusOn(form->AddPropertiesGrid));
        DialogScript<TColumnsManagerForm> manager([move](TColumnsManagerForm* dialog) {
            move(dialog);
            dialog->acCommit->trigger();
        });
        press(Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(manager.Count, 1);
    };
    ASSERT_TRUE(testsupport::ActivateWindowOf(form));
    press(Qt::Key_5, Qt::AltModifier);
    manage([](TColumnsManagerForm* dialog) { dialog->acMoveAllToRight->trigger(); });
    EXPECT_TRUE(code->Visible());
    manage([](TColumnsManagerForm* dialog) { dialog->acMoveAllToLeft->trigger(); });
    EXPECT_FALSE(code->Visible()) << "the clerk hides the code column again";
    EXPECT_TRUE(name->Visible()) << "the name column cannot be hidden";
    form->acCancel->trigger();
    formtest::ProcessReleases();
}

} // namespace
