// The own organisation's form over a database made from the schema: the row read and written
// back whole, the checks of each page with their message, page and focus, the pages left only
// with valid data, the form read-only and the server's refusal for a user without full rights,
// and the lock of a second connection that saved meanwhile.
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/DepartmentInfoForm.h"
#include "handbooks/editors/Hesr.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "platform/IBError.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/DiscardCases.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QLineEdit>

using namespace dbtest;

namespace {

class DepartmentInfoFormTest : public SuiteSchemaDatabase {
protected:
    static void SetUpTestSuite()
    {
        SuiteSchemaDatabase::SetUpTestSuite();
        auto database = Connect(path_);
        auto t = StartTransaction(*database);
        Scalar(*t, QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_ID, DEP_CATEGORY_NAME, IS_SELF) "
                                  "VALUES (7, 'Органи місцевого самоврядування', 1)"));
        t->Commit();
    }
    void SetUp() override
    {
        database_ = Connect(path_);
        setFullRights(*database_, true);
        execute(QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_CATEGORY_ID = 7, DEP_FULL_NAME = 'Міська рада', "
                               "DEP_IDENT_CODE = NULL, COMPL_EMPLOYEES = 3, COMPL_EMAIL = NULL WHERE DEPARTMENT_INFO_ID = 1"));
    }
    void TearDown() override { formtest::ProcessReleases(); }

    static void setFullRights(TIBDatabase& database, bool full)
    {
        auto t = StartTransaction(database);
        dbtest::SignInAs(*t, {}, full);
        t->Commit();
    }
    void execute(const QString& sql)
    {
        auto t = StartTransaction(*database_);
        Scalar(*t, sql);
        t->Commit();
    }
    QVariantList row()
    {
        auto t = StartTransaction(*database_);
        return FirstRow(*t, QStringLiteral(
            "SELECT DEP_CATEGORY_ID, DEP_IDENT_CODE, DEP_FULL_NAME, ADDRESS, TELEPHONE, LASTNAME, FIRSTNAME, "
            "MIDDLENAME, DEP_RCC_NAME, COMPL_DEPT_NAME, COMPL_EMPLOYEES, COMPL_EMAIL, TO_EXECUTE_EMAIL_TEMPLATE, "
            "ANSWER_EMAIL_TEMPLATE FROM DEPARTMENT_INFO WHERE DEPARTMENT_INFO_ID = 1"));
    }
    TDepartmentInfoForm* open(TIBDatabase* database = nullptr)
    {
        auto* form = CreateDBExtForm<TDepartmentInfoForm>(nullptr, database ? database : database_.get(), nullptr);
        form->show();
        return form;
    }

    // Accepting the form shows one message naming `reason`; the form stays open with nothing of
    // its own written, and the stored full name stays `kept`.
    void expectRefused(QPointer<TDepartmentInfoForm>& form, const QString& reason, const QString& kept)
    {
        {
            ModalAnswerer answerer;
            form->acCommit->trigger();
            ASSERT_EQ(answerer.Texts().size(), 1);
            EXPECT_TRUE(answerer.Texts().first().contains(reason, Qt::CaseInsensitive))
                << answerer.Texts().first().toStdString();
        }
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        form->acCancel->trigger();
        formtest::ProcessReleases();
        setFullRights(*database_, true);
        EXPECT_EQ(row()[2].toString(), kept);
    }
    // Another connection's form saves a full name at once.
    void saveElsewhere(TIBDatabase& other, const QString& name)
    {
        QPointer<TDepartmentInfoForm> theirs = open(&other);
        theirs->FullNameEdit->setText(name);
        ModalAnswerer answerer;
        theirs->acCommit->trigger();
        EXPECT_TRUE(answerer.Texts().isEmpty());
    }

    std::unique_ptr<TIBDatabase> database_;
};

// Every field goes back to its column: empty texts as Null, a memo without its trailing blanks
// and line breaks but with its leading ones, the staff count as a number without leading zeros.
TEST_F(DepartmentInfoFormTest, WritesTheRowBackWhole)
{
    QPointer<TDepartmentInfoForm> form = open();
    EXPECT_EQ(form->CategoryEdit->text(), QStringLiteral("Органи місцевого самоврядування"));
    EXPECT_EQ(form->FullNameEdit->text(), QStringLiteral("Міська рада"));
    EXPECT_EQ(form->EmployeesEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(form->PageControl->currentWidget(), form->MainSheet);
    form->IdentCodeEdit->setText(QStringLiteral("12345678"));
    form->FullNameEdit->setText(QStringLiteral("  Виконавчий комітет  "));
    form->AddressEdit->setText(QStringLiteral("вул. Центральна, 1"));
    form->TelephoneEdit->setText(QString());
    form->LastnameEdit->setText(QStringLiteral("Коваль"));
    form->FirstnameEdit->setText(QStringLiteral("Іван"));
    form->MiddlenameEdit->setText(QStringLiteral("Петрович"));
    form->RCCNameEdit->setText(QStringLiteral("Виконком"));
    form->ComplDepMemo->setPlainText(QStringLiteral("  Відділ звернень \t\r\n\n"));
    form->EmployeesEdit->setText(QStringLiteral("007"));
    form->EMailEdit->setText(QStringLiteral("rada@example.org"));
    form->ToExecuteTemplateMemo->setPlainText(QStringLiteral("\tДоручення [NUMBER]\n"));
    form->AnswerTemplateMemo->setPlainText(QString());
    {
        ModalAnswerer answerer;
        form->acCommit->trigger();
        EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join('|').toStdString();
    }
    formtest::ProcessReleases();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    const QVariantList stored = row();
    ASSERT_EQ(stored.size(), 14);
    EXPECT_EQ(stored[0].toInt(), 7);
    EXPECT_EQ(stored[1].toString(), QStringLiteral("12345678"));
    EXPECT_EQ(stored[2].toString(), QStringLiteral("Виконавчий комітет"));
    EXPECT_EQ(stored[3].toString(), QStringLiteral("вул. Центральна, 1"));
    EXPECT_TRUE(stored[4].isNull());
    EXPECT_EQ(stored[8].toString(), QStringLiteral("Виконком"));
    EXPECT_EQ(stored[9].toString(), QStringLiteral("  Відділ звернень"));
    EXPECT_EQ(stored[10].toInt(), 7);
    EXPECT_EQ(stored[11].toString(), QStringLiteral("rada@example.org"));
    EXPECT_EQ(stored[12].toString(), QStringLiteral("\tДоручення [NUMBER]"));
    EXPECT_TRUE(stored[13].isNull());

    // Read back as written; Cancel then writes nothing.
    form = open();
    EXPECT_EQ(form->IdentCodeEdit->text(), QStringLiteral("12345678"));
    EXPECT_EQ(form->ComplDepMemo->toPlainText(), QStringLiteral("  Відділ звернень"));
    EXPECT_EQ(form->EmployeesEdit->text(), QStringLiteral("7"));
    form->FullNameEdit->setText(QStringLiteral("Інша назва"));
    form->acCancel->trigger();
    formtest::ProcessReleases();
    EXPECT_EQ(row()[2].toString(), QStringLiteral("Виконавчий комітет"));
}

// The checks at acceptance in their order: each shows its message, brings its page forward
// (the staff count leaves the page as it is) and focuses the control at fault.
TEST_F(DepartmentInfoFormTest, ChecksAtAcceptanceShowTheirPageAndControl)
{
    // The integer check's own refusal of a text that is no number.
    const QString numberFormat = QStringLiteral("Невірн");
    const struct {
        const char* field;
        const char* value;
        bool noCategory;
        bool fromEMailPage;
        QString message;
        const char* page;
        const char* focus;
    } cases[] = {
        {nullptr, nullptr, true, true, Hesr::_strDepartmentInfoEM1, "MainSheet", "CategoryEdit"},
        {"IdentCodeEdit", "1234567", false, false, Hesr::_strDepartmentInfoEM3, "MainSheet", "IdentCodeEdit"},
        {"FullNameEdit", "   ", false, true, Hesr::_strDepartmentInfoEM2, "MainSheet", "FullNameEdit"},
        {"EmployeesEdit", "0", false, false, Hesr::_strDepartmentInfoEM4, "MainSheet", "EmployeesEdit"},
        {"EmployeesEdit", "", false, false, numberFormat, "MainSheet", "EmployeesEdit"},
        {"EMailEdit", "rada@", false, false, Hesr::_strEMailAddressError, "EMailSheet", "EMailEdit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QPointer<TDepartmentInfoForm> form = open();
        if (c.fromEMailPage)
            form->PageControl->setCurrentWidget(form->EMailSheet);
        if (c.noCategory)
            form->Category().Clear(true);
        if (c.field)
            form->findChild<QLineEdit*>(QString::fromLatin1(c.field))->setText(QString::fromUtf8(c.value));
        ModalAnswerer answerer;
        form->acCommit->trigger();
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_TRUE(answerer.Texts().first().startsWith(c.message)) << answerer.Texts().first().toStdString();
        EXPECT_EQ(form->PageControl->currentWidget()->objectName(), QString::fromLatin1(c.page));
        EXPECT_EQ(formtest::FocusedName(form), QString::fromLatin1(c.focus));
        form->acCancel->trigger();
        formtest::ProcessReleases();
    }
    EXPECT_EQ(row()[2].toString(), QStringLiteral("Міська рада"));
    // An empty code, an empty address and a code of eight digits pass.
    for (const char* code : {"", "87654321"}) {
        QPointer<TDepartmentInfoForm> form = open();
        form->IdentCodeEdit->setText(QString::fromLatin1(code));
        ModalAnswerer answerer;
        form->acCommit->trigger();
        formtest::ProcessReleases();
        EXPECT_TRUE(answerer.Texts().isEmpty()) << code;
        EXPECT_EQ(row()[1].toString(), QString::fromLatin1(code));
    }
}

// Leaving a page checks that page only, by the tab and by Alt+1 and Alt+2 alike.
TEST_F(DepartmentInfoFormTest, APageIsLeftOnlyWithItsOwnDataValid)
{
    QPointer<TDepartmentInfoForm> form = open();
    form->EMailEdit->setText(QStringLiteral("not an address"));
    {
        ModalAnswerer answerer;
        form->PageControl->setCurrentIndex(1);
        EXPECT_TRUE(answerer.Texts().isEmpty());
        EXPECT_EQ(form->PageControl->currentWidget(), form->EMailSheet);
        form->acMainInfo->trigger();
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().first(), QString(Hesr::_strEMailAddressError));
        EXPECT_EQ(form->PageControl->currentWidget(), form->EMailSheet);
        EXPECT_EQ(formtest::FocusedName(form), QStringLiteral("EMailEdit"));
    }
    form->EMailEdit->setText(QStringLiteral("rada@example.org"));
    form->FullNameEdit->setText(QString());
    {
        ModalAnswerer answerer;
        EXPECT_EQ(form->acMainInfo->shortcut(), QKeySequence(Qt::ALT | Qt::Key_1));
        EXPECT_EQ(form->acEMailInfo->shortcut(), QKeySequence(Qt::ALT | Qt::Key_2));
        form->acMainInfo->trigger();
        EXPECT_TRUE(answerer.Texts().isEmpty());
        EXPECT_EQ(form->PageControl->currentWidget(), form->MainSheet);
        form->acEMailInfo->trigger();
        form->PageControl->setCurrentIndex(1);
        ASSERT_EQ(answerer.Texts().size(), 2);
        EXPECT_EQ(answerer.Texts().first(), QString(Hesr::_strDepartmentInfoEM2));
        EXPECT_EQ(form->PageControl->currentWidget(), form->MainSheet);
    }
    form->acCancel->trigger();
}

// Only the administrator changes the office's own data: for every other user the form shows
// them read-only and stores nothing, and the database refuses his writes.
class DepartmentInfoRights : public DepartmentInfoFormTest,
                             public ::testing::WithParamInterface<JournalRightsWord> {
protected:
    void TearDown() override
    {
        TakeFullRightsBack(*database_);
        DepartmentInfoFormTest::TearDown();
    }
};

TEST_P(DepartmentInfoRights, OnlyFullRightsChangeTheOrganisation)
{
    const JournalRightsWord& word = GetParam();
    const bool full = word.fullRights;
    {
        auto t = StartTransaction(*database_);
        SignInAsOfficeUser(*t, word);
        t->Commit();
    }
    QPointer<TDepartmentInfoForm> form = open();
    EXPECT_EQ(form->FullNameEdit->text(), QStringLiteral("Міська рада"));
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{form->CategoryEdit, form->IdentCodeEdit, form->FullNameEdit,
                                                             form->EmployeesEdit, form->EMailEdit})
        EXPECT_EQ(edit->isReadOnly(), !full) << edit->objectName().toStdString();
    for (TLazyMemo* memo : {form->ComplDepMemo, form->ToExecuteTemplateMemo, form->AnswerTemplateMemo})
        EXPECT_EQ(memo->isReadOnly(), !full) << memo->objectName().toStdString();
    EXPECT_EQ(form->CategoryEdit->ButtonEnabled(), full);
    EXPECT_EQ(form->acCommit->isEnabled(), full);
    EXPECT_EQ(form->windowTitle().endsWith(QStringLiteral("(лише перегляд)")), !full);

    form->FullNameEdit->setText(QStringLiteral("Нова назва"));
    {
        ModalAnswerer answerer;
        form->acCommit->trigger();
        formtest::ProcessReleases();
        // A user who may only look pages through the form without its checks.
        if (!form.isNull() && form->isVisible()) {
            form->FullNameEdit->clear();
            form->PageControl->setCurrentWidget(form->EMailSheet);
            EXPECT_EQ(form->PageControl->currentWidget(), form->EMailSheet);
            form->acCancel->trigger();
            formtest::ProcessReleases();
        }
        EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join('|').toStdString();
    }
    EXPECT_TRUE(form.isNull() || !form->isVisible());

    auto t = StartTransaction(*database_);
    QString refusal;
    try {
        Scalar(*t, QStringLiteral("UPDATE DEPARTMENT_INFO SET ADDRESS = 'Інша адреса' WHERE DEPARTMENT_INFO_ID = 1"));
    } catch (const EIBError& e) {
        refusal = e.Message();
    }
    t->Rollback();
    EXPECT_EQ(refusal.contains(QStringLiteral("no permission"), Qt::CaseInsensitive), !full) << refusal.toStdString();
    EXPECT_EQ(row()[2].toString(), full ? QStringLiteral("Нова назва") : QStringLiteral("Міська рада"));
}

INSTANTIATE_TEST_SUITE_P(Users, DepartmentInfoRights, ::testing::ValuesIn(AdministrationRightsWords()), RightsWordName);

// Two forms read the row; the one that saves second meets the first one's change and is told
// of the lock, with nothing of its own written.
TEST_F(DepartmentInfoFormTest, ASecondConnectionThatSavedMeanwhileLocksTheRow)
{
    auto other = Connect(path_);
    setFullRights(*other, true);
    QPointer<TDepartmentInfoForm> mine = open();
    saveElsewhere(*other, QStringLiteral("Їхня назва"));
    mine->FullNameEdit->setText(QStringLiteral("Моя назва"));
    expectRefused(mine, QStringLiteral("lock"), QStringLiteral("Їхня назва"));

    // The failed store is the user's modifying operation, which the error handling words so.
    mine = open();
    saveElsewhere(*other, QStringLiteral("Ще інша назва"));
    mine->FullNameEdit->setText(QStringLiteral("Моя назва"));
    {
        QList<QPair<std::int32_t, QString>> errors;
        testsupport::TCollectedDatabaseErrors collected;
        collected.Collect(errors);
        mine->acCommit->trigger();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first().first & 0xFFFF, 0xB002);
        EXPECT_NE(errors.first().first & 0xF0000, 0);
        EXPECT_TRUE(errors.first().second.contains(QStringLiteral("lock"), Qt::CaseInsensitive))
            << errors.first().second.toStdString();
    }
    ASSERT_FALSE(mine.isNull());
    mine->acCancel->trigger();
    formtest::ProcessReleases();
    setFullRights(*database_, true);
    EXPECT_EQ(row()[2].toString(), QStringLiteral("Ще інша назва"));
}

// The categories' handbook opened over the form ends the form's snapshot; a save another client
// made meanwhile still refuses this form's save as it would within one snapshot.
TEST_F(DepartmentInfoFormTest, ASaveMadeWhileTheCategoriesWereOpenLocksTheRow)
{
    auto other = Connect(path_);
    setFullRights(*other, true);
    QPointer<TDepartmentInfoForm> mine = open();
    int opened = 0;
    RegisterWindow(wcDepartmentCategories, [&](const TWindowOpenArgs&) -> TDBExtForm* {
        ++opened;
        saveElsewhere(*other, QStringLiteral("Їхня назва"));
        return formtest::ClosedWindow(2);
    });
    mine->CategoryEdit->OnLookUpDirectory(nullptr);
    RegisterWindow(wcDepartmentCategories, {});
    EXPECT_EQ(opened, 1);
    mine->FullNameEdit->setText(QStringLiteral("Моя назва"));
    expectRefused(mine, QStringLiteral("lock"), QStringLiteral("Їхня назва"));

    // Nobody else saved: the handbook opened and closed changes nothing of the save.
    mine = open();
    RegisterWindow(wcDepartmentCategories, [](const TWindowOpenArgs&) -> TDBExtForm* { return formtest::ClosedWindow(2); });
    mine->CategoryEdit->OnLookUpDirectory(nullptr);
    RegisterWindow(wcDepartmentCategories, {});
    mine->FullNameEdit->setText(QStringLiteral("Моя назва"));
    {
        ModalAnswerer answerer;
        mine->acCommit->trigger();
        EXPECT_EQ(answerer.Texts(), QStringList());
    }
    formtest::ProcessReleases();
    EXPECT_EQ(row()[2].toString(), QStringLiteral("Моя назва"));
}

// Cancel after the clerk typed asks before his typing is lost; "Ні" keeps the form with what he
// typed. Nothing is asked when he typed nothing (the form's own filling does not count) or when
// his settings ask no confirmation of changes; nothing is written in any case.
TEST_F(DepartmentInfoFormTest, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    const QVariant address = row()[3];
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        QPointer<TDepartmentInfoForm> form = open();
        form->AddressEdit->clear();
        if (c.typed) {
            form->AddressEdit->setFocus();
            QTest::keyClicks(form->AddressEdit, QStringLiteral("Draft"));
        } else
            form->AddressEdit->setText(QStringLiteral("Draft"));
        QStringList shown;
        {
            ModalAnswerer answerer(QString::fromUtf8(c.answer));
            form->acCancel->trigger();
            formtest::ProcessReleases();
            shown = answerer.Texts();
        }
        const bool closed = form.isNull() || !form->isVisible();
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!closed) {
            EXPECT_EQ(form->AddressEdit->text(), QStringLiteral("Draft")) << c.name;
            GetApplicationSettings().Confirmations.DataChanging = false;
            form->acCancel->trigger();
            formtest::ProcessReleases();
        }
        EXPECT_EQ(row()[3], address) << c.name;
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

} // namespace
