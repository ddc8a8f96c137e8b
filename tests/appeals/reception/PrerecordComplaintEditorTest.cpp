// The pre-record card over a schema database, in the transaction the register hands it: the
// defaults a new pre-record takes by code, its number, the checks at acceptance in their order,
// the pre-record stored once (at its first question or at acceptance), the questions under the
// savepoint "PrerecordState", and pre-records in work that cannot be accepted.
#include "appeals/reception/PrerecordComplaintEditorForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "filters/Commonlocalfilters.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "shell/Receptionrecords.h"
#include "appeals/card/DeclarantAutoCompliteForm.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "support/DialogScript.h"
#include "support/DiscardCases.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/PrerecordCardFixture.h"
#include "support/PrerecordTestData.h"
#include "appeals/card/AddressPickList.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

class PrerecordComplaintEditor : public PrerecordCardFixture {
protected:
    void SetUp() override
    {
        PrerecordCardFixture::SetUp();
        category_ = Scalar(*tr_, QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_CODE, "
                                                "CATEGORY_FULL_NAME) VALUES ('К', 'Пенсіонер') RETURNING DECLARANT_CATEGORY_ID"))
                        .toInt();
        status_ = Scalar(*tr_, QStringLiteral("INSERT INTO DECLARANT_SOCIAL_STATUSES (SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) "
                                              "VALUES ('С', 'Непрацюючий') RETURNING DECLARANT_SOCIAL_STATUS_ID"))
                      .toInt();
        unit_ = Scalar(*tr_, QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES ('Р1', "
                                            "'Центральний') RETURNING ADMIN_UNIT_ID"))
                    .toInt();
        obtain_ = Scalar(*tr_, QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, COMPLAINT_KINDS) "
                                              "VALUES ('О', 'Особисто', 1) RETURNING OBTAIN_TYPE_ID"))
                      .toInt();
        auto& s = GetApplicationSettings();
        saved_ = s;
        s.DateMaskedEdit = false;
        s.Confirmations.DataChanging = false;
        s.EditorsSettings.PrerecordEditor = TPrerecordEditorDefaults();
        s.EditorsSettings.PrerecordEditor.DeclSexControl = false;
    }
    void TearDown() override
    {
        ShowPrerecordCQEditor.Register({});
        GetApplicationSettings() = saved_;
        delete form_.data();
        formtest::ProcessReleases();
    }

    // A new pre-record of the department at the reception, every field the checks need filled.
    void complete(TPrerecordComplaintData& p)
    {
        p.DEPARTMENT_INFO_ID.Key = Variant(data_.Department);
        p.CITIZEN_PICKUP_ID.Key = Variant(data_.Official);
        p.CITIZEN_PICKUP_ID.Text = QStringLiteral("Коваль");
        p.RECEPTION_SCHEDULE_ID.Key = Variant(data_.Reception);
        p.RECEPTION_SCHEDULE_ID.SetValue(0, Variant(QStringLiteral("05.03.2027")));
        p.DECLARANT_CATEGORY_ID.Key = Variant(category_);
        p.DECLARANT_SOCIAL_STATUS_ID.Key = Variant(status_);
        p.ADMIN_UNIT_ID.Key = Variant(unit_);
        p.OBTAIN_TYPE_ID.Key = Variant(obtain_);
        p.OBTAIN_TYPE_ID.SetValue(2, Variant(1));
    }
    // A pre-record stored at the reception under the number, as the register reads it for its card.
    void stored(TPrerecordComplaintData& p, const QString& declarant, int number)
    {
        complete(p);
        p.DECLARANT_NAME = declarant;
        p.ADDRESS = QStringLiteral("вул. Садова, 1");
        p.REGISTER_NUMBER = number;
        p.Id = Variant(data_.Prerecord(*tr_, data_.Reception, number, declarant));
    }
    TPrerecordComplaintEditorForm* open(TPrerecordComplaintData& p)
    {
        form_ = CreateDBExtForm<TPrerecordComplaintEditorForm>(p, nullptr, database_.get(), tr_.get());
        form_->show();
        formtest::ProcessReleases();
        return form_;
    }
    // A base address in the handbook, committed so the address list's own transaction sees it.
    void addStreet(const QString& street)
    {
        auto tr = StartTransaction(*database_);
        Scalar(*tr, QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:A, NULL)"), {street});
        tr->Commit();
    }
    // The card shown, active, with the focus in the full address.
    void openOnTheAddress(TPrerecordComplaintData& p)
    {
        open(p);
        form_->AddressPickList->Beep = [](int, int) {};
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        form_->FullAddressEdit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form_->FullAddressEdit; }, 1000));
    }
    void fill(const QString& name = QStringLiteral("Петренко"), const QString& address = QStringLiteral("вул. Садова, 1"))
    {
        form_->DeclarantNameEdit->setText(name);
        form_->FullAddressEdit->setText(address);
    }
    QStringList commit(const QString& button = QStringLiteral("ОК"))
    {
        ModalAnswerer answers(button);
        form_->acCommit->trigger();
        formtest::ProcessReleases();
        return answers.Texts();
    }
    int count(const QString& sql, const QVariantList& values = {}) { return Scalar(*tr_, sql, values).toInt(); }
    // A question card that writes a question and an executive of it, then answers `result`.
    void questionCardWrites(int result, int baseQuestion = 0)
    {
        ShowPrerecordCQEditor.Register(
            [this, result, baseQuestion](TPrerecordQuestionData& q, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
                if (baseQuestion)
                    q.QUESTION_ID.Key = Variant(baseQuestion);
                const int prerecord = VarToId(q.Prerecord->Id);
                q.Id = Variant(Scalar(*tr, QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM COMPL$INSPRERECORDEDQUESTION("
                                                          ":P,NULL,'Ремонт даху',NULL,NULL)"),
                                      {prerecord})
                                   .toInt());
                Scalar(*tr, QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND(:P,:Q,:E,NULL,NULL)"),
                       {prerecord, VarToId(q.Id), data_.Executive});
                q.COMPL_QUESTION_CONTENT = QStringLiteral("Ремонт даху");
                return formtest::CardClosedWith(result);
            });
    }
    void addQuestion()
    {
        RunBetweenActions(form_.data(), [&] { form_->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
    }

    testsupport::TempRegistry registry_;
    QPointer<TPrerecordComplaintEditorForm> form_;
    int category_ = 0, status_ = 0, unit_ = 0, obtain_ = 0;
    TApplicationSettings saved_;
};

// The official of the default code: the one in use, else the one stopped last.
TEST_F(PrerecordComplaintEditor, ANewPrerecordTakesTheDefaultsByCode)
{
    const auto official = [&](const char* name, const QVariant& stopped) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME, SHORTNAME, USE_PRERECORD, "
                                           "USED_STOP_DATE) VALUES ('К1', :N, :N, 1, :S) RETURNING CITIZEN_PICKUP_ID"),
                      {QString::fromUtf8(name), stopped})
            .toInt();
    };
    official("Старий", QStringLiteral("2020-01-01"));
    const int later = official("Пізніший", QStringLiteral("2021-01-01"));
    GetApplicationSettings().EditorsSettings.PrerecordEditor.DefOfficialCode = QStringLiteral(" к1 ");
    GetApplicationSettings().EditorsSettings.PrerecordEditor.DefAdminUnitCode = QStringLiteral("р1");
    GetApplicationSettings().EditorsSettings.PrerecordEditor.DefObtainTypeCode = QStringLiteral("о");
    {
        TPrerecordComplaintData p;
        p.DEPARTMENT_INFO_ID.Key = Variant(data_.Department);
        open(p);
        EXPECT_EQ(p.CITIZEN_PICKUP_ID.Key.ToInt(), later);
        EXPECT_EQ(p.ADMIN_UNIT_ID.Key.ToInt(), unit_);
        EXPECT_EQ(p.OBTAIN_TYPE_ID.Key.ToInt(), obtain_);
        EXPECT_EQ(form_->OfficialEdit->text(), QStringLiteral("Пізніший"));
        delete form_.data();
    }
    const int inUse = official("Чинний", QVariant());
    TPrerecordComplaintData p;
    p.DEPARTMENT_INFO_ID.Key = Variant(data_.Department);
    open(p);
    EXPECT_EQ(p.CITIZEN_PICKUP_ID.Key.ToInt(), inUse);
    EXPECT_EQ(form_->acCommit->property("HelpContext").toInt(), 999);
}

// The next number of the reception (1 for an empty one) on opening and on Ctrl+Enter; a stored
// pre-record keeps its own.
TEST_F(PrerecordComplaintEditor, TheNumberIsTheReceptionsNext)
{
    data_.Prerecord(*tr_, data_.Reception, 4, QStringLiteral("Іваненко"));
    struct Case {
        const char* name;
        int reception;
        const char* number;
    };
    const Case cases[] = {{"taken up to 4", data_.Reception, "5"}, {"empty", data_.LaterReception, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrerecordComplaintData p;
        complete(p);
        p.RECEPTION_SCHEDULE_ID.Key = Variant(c.reception);
        open(p);
        EXPECT_EQ(form_->NumberEdit->text(), QString::fromUtf8(c.number));
        EXPECT_EQ(form_->SortOrderEdit->text(), QString::fromUtf8(c.number));
        form_->NumberEdit->clear();
        bool handled = false;
        form_->ComputeNumber(handled);
        EXPECT_EQ(form_->NumberEdit->text(), QString::fromUtf8(c.number));
        delete form_.data();
    }
    // A reception chosen after opening numbers the pre-record in it, over its own proposal but
    // not over a number the clerk typed.
    {
        TPrerecordComplaintData later;
        complete(later);
        later.RECEPTION_SCHEDULE_ID.Clear(true);
        open(later);
        EXPECT_TRUE(form_->NumberEdit->text().isEmpty());
        const auto choose = [&](int reception) {
            later.RECEPTION_SCHEDULE_ID.Key = Variant(reception);
            form_->ReceptionEdit->OnAfterSelectData(form_->ReceptionEdit, true);
            return form_->NumberEdit->text();
        };
        EXPECT_EQ(choose(data_.Reception), QStringLiteral("5"));
        EXPECT_EQ(choose(data_.LaterReception), QStringLiteral("1"));
        form_->NumberEdit->setText(QStringLiteral("9"));
        EXPECT_EQ(choose(data_.Reception), QStringLiteral("9"));
        delete form_.data();
    }
    TPrerecordComplaintData stored;
    complete(stored);
    stored.Id = Variant(77);
    stored.REGISTER_NUMBER = 2;
    open(stored);
    EXPECT_EQ(form_->NumberEdit->text(), QStringLiteral("2"));
}

TEST_F(PrerecordComplaintEditor, ChecksAtAcceptanceInTheirOrder)
{
    data_.Prerecord(*tr_, data_.Reception, 3, QStringLiteral("Іваненко"));
    struct Case {
        const char* name;
        std::function<void(TPrerecordComplaintData&)> spoil;
        std::function<void(TPrerecordComplaintEditorForm*)> type;
        const char* message;
    };
    const auto none = [](TPrerecordComplaintEditorForm*) {};
    const Case cases[] = {
        {"no official", [](TPrerecordComplaintData& p) { p.CITIZEN_PICKUP_ID.Clear(false); }, none,
         "Не вказано посадову особу, на прийом до якої здійснюється запис."},
        {"no reception", [](TPrerecordComplaintData& p) { p.RECEPTION_SCHEDULE_ID.Clear(false); }, none,
         "Не вказано дату особистого прийому, на яку здійснюється запис."},
        {"a number taken", {}, [](TPrerecordComplaintEditorForm* f) { f->NumberEdit->setText(QStringLiteral("3")); },
         "Попередній запис з номером 3 на 05.03.2027 вже зареєстровано."},
        {"number 0", {}, [](TPrerecordComplaintEditorForm* f) { f->NumberEdit->setText(QStringLiteral("0")); },
         "Невірний номер попереднього запису."},
        {"no declarant", {}, [](TPrerecordComplaintEditorForm* f) { f->DeclarantNameEdit->setText(QStringLiteral("  ")); },
         "Не вказано ПІБ або назву заявника."},
        {"one of a collective", {},
         [](TPrerecordComplaintEditorForm* f) {
             f->ComplTypeBox->setCurrentIndex(1);
             f->CitizenNumEdit->setEnabled(true);
             f->CitizenNumEdit->setText(QStringLiteral("1"));
         },
         "Кількість осіб, що звернулися для колективних звернень не може бути менше двох."},
        {"no category", [](TPrerecordComplaintData& p) { p.DECLARANT_CATEGORY_ID.Clear(false); }, none,
         "Не вказано категорію заявника."},
        {"no status", [](TPrerecordComplaintData& p) { p.DECLARANT_SOCIAL_STATUS_ID.Clear(false); }, none,
         "Не вказано соціальний статус заявника."},
        {"no address", {}, [](TPrerecordComplaintEditorForm* f) { f->FullAddressEdit->setText(QString()); },
         "Не вказано адресу заявника."},
        {"no unit", [](TPrerecordComplaintData& p) { p.ADMIN_UNIT_ID.Clear(false); }, none,
         "Не вказано адміністративну одиницю, до якої належить заявник."},
        {"an obtaining type of other kinds", [](TPrerecordComplaintData& p) { p.OBTAIN_TYPE_ID.SetValue(2, Variant(2)); },
         none, "Вказаний варіант надходження не відповідає виду звернення ."},
        {"classification required", [](TPrerecordComplaintData& p) { p.ADD_CLASSIFY_REQ = 2; }, none,
         "Не визначено класифікацію звернення за додатковим класифікатором."},
        {"no question, the pre-record stored", {}, none, "Не вказано жодне питання."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrerecordComplaintData p;
        complete(p);
        if (c.spoil)
            c.spoil(p);
        open(p);
        fill();
        c.type(form_);
        const QStringList messages = commit();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_EQ(messages[0], QString::fromUtf8(c.message));
        EXPECT_TRUE(form_ && form_->isVisible());
        EXPECT_EQ(p.HasId(), std::string(c.name) == "no question, the pre-record stored");
        delete form_.data();
        formtest::ProcessReleases();
    }
}

// The first question stores the pre-record once; a question card cancelled takes back what it
// wrote (its executives too); one accepted keeps it, and the card then closes.
TEST_F(PrerecordComplaintEditor, QuestionsGoUnderTheSavepointOfTheStoredPrerecord)
{
    TPrerecordComplaintData p;
    complete(p);
    open(p);
    fill();
    questionCardWrites(2);
    addQuestion();
    ASSERT_TRUE(p.HasId());
    EXPECT_TRUE(form_->PrerecordInserted());
    const QVariantList id{VarToId(p.Id)};
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"), id), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_ERRANDS WHERE PRERECORD_ID=:P"), id), 0);

    questionCardWrites(1);
    addQuestion();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"), id), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_ERRANDS WHERE PRERECORD_ID=:P"), id), 1);
    EXPECT_EQ(form_->ListQuery->Query()->RecordCount(), 1);
    EXPECT_EQ(p.PrerecordFlag, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO WHERE DECLARANT_NAME='Петренко'")), 1);
    EXPECT_TRUE(commit().isEmpty());
    EXPECT_TRUE(!form_ || !form_->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO")), 1) << "stored once";
}

// A stored pre-record given only a question counts as changed for the register, which then
// writes and commits it instead of rolling the question back with its transaction.
// The questions list's titles explain themselves, the sort manager offers its columns in their
// places, and the code keeps its width.
TEST_F(PrerecordComplaintEditor, TheQuestionsColumnsCarryTheirHintsAndSortPositions)
{
    TPrerecordComplaintData p;
    complete(p);
    open(p);
    const struct {
        const char* field;
        const char* hint;
        int sortPosition;   // 0: none asked
    } cases[] = {{"COMPL_QUESTION_NUM", "Порядковий номер питання", 0},
                 {"QUESTION_CODE", "Код базового питання", 1},
                 {"COMPL_QUESTION_CONTENT", "Зміст порушеного питання", 2},
                 {"ADD_CQ_CLASSIFY_CODE", "Код за додатковою класифікацією", 22},
                 {"ADD_CQ_CLASSIFY_NAME", "Назва за додатковою класифікацією", 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        TDBExtGridColumn* column = FindExtColumn(form_->QuestionsGrid, QString::fromLatin1(c.field));
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->Title.Hint, QString::fromUtf8(c.hint));
        if (c.sortPosition)
            EXPECT_EQ(column->MgrSortIndex(), c.sortPosition);
    }
    EXPECT_FALSE(FindExtColumn(form_->QuestionsGrid, QStringLiteral("QUESTION_CODE"))->AutoFitColWidth);
}

TEST_F(PrerecordComplaintEditor, AStoredPrerecordGivenOnlyAQuestionCountsAsChanged)
{
    TPrerecordComplaintData p;
    stored(p, QStringLiteral("Петренко"), 1);
    p.SaveOriginal();
    open(p);
    EXPECT_FALSE(p.IsModified());
    questionCardWrites(1);
    addQuestion();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"), {VarToId(p.Id)}), 1);
    EXPECT_TRUE(p.IsModified());
}

TEST_F(PrerecordComplaintEditor, APrerecordInWorkIsNotAccepted)
{
    TPrerecordComplaintData p;
    complete(p);
    p.Id = Variant(data_.Prerecord(*tr_, data_.Reception, 1, QStringLiteral("Петренко")));
    p.PRERECORD_STATE = 2;
    open(p);
    EXPECT_FALSE(form_->acCommit->isEnabled());
    form_->ExecResult = 1;
    form_->close();
    formtest::ProcessReleases();
    EXPECT_TRUE(form_ && form_->isVisible());
}

// Enter in the name of a new pre-record offers the organisation's earlier declarants whose names
// begin with the typed words; the one chosen fills the declarant's fields.
TEST_F(PrerecordComplaintEditor, EnterInTheNameOffersTheEarlierDeclarants)
{
    for (const char* name : {"Петренко Петро", "Петрук Іван"})
        Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME, "
                                    "ADDRESS, DECLARANT_CATEGORY_ID, DECLARANT_SOCIAL_STATUS_ID, ADMIN_UNIT_ID) VALUES "
                                    "(:J, '2027-01-10 10:00', (SELECT COALESCE(MAX(COMPLAINT_NUM), 0) + 1 FROM RORADOZURO), "
                                    ":N, 'вул. Лісова, 2', :C, :S, :U)"),
               {data_.Journal, QString::fromUtf8(name), category_, status_, unit_});
    TPrerecordComplaintData p;
    complete(p);
    p.DECLARANT_CATEGORY_ID.Clear(false);
    p.ADMIN_UNIT_ID.Clear(false);
    open(p);
    int rows = -1;
    DialogScript<TDeclarantAutoCompliteForm> chooser([&](TDeclarantAutoCompliteForm* list) {
        TIBQuery* q = list->ListGrid->DataSet();
        rows = q ? q->RecordCount() : -1;
        list->acCommit->trigger();
    });
    form_->DeclarantNameEdit->setText(QStringLiteral("пет п"));
    form_->DeclarantNameEdit->setFocus();
    QTest::keyClick(form_->DeclarantNameEdit, Qt::Key_Return);
    EXPECT_EQ(chooser.Count, 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(form_->DeclarantNameEdit->text(), QStringLiteral("Петренко Петро"));
    EXPECT_EQ(form_->FullAddressEdit->text(), QStringLiteral("вул. Лісова, 2"));
    EXPECT_EQ(p.DECLARANT_CATEGORY_ID.Key.ToInt(), category_);
    EXPECT_EQ(p.ADMIN_UNIT_ID.Key.ToInt(), unit_);
}

// The address pick list opens with the rows and width it had when the card was last closed.
TEST_F(PrerecordComplaintEditor, ThePickListKeepsItsRowsAndWidth)
{
    TPrerecordComplaintData p;
    complete(p);
    open(p);
    form_->AddressPickList->Rows = 9;
    form_->AddressPickList->Width = form_->ScaleValue(333);
    form_->close();
    formtest::ProcessReleases();
    delete form_.data();
    TPrerecordComplaintData again;
    complete(again);
    open(again);
    EXPECT_EQ(form_->AddressPickList->Rows, 9);
    EXPECT_EQ(form_->AddressPickList->Width, form_->ScaleValue(333));
}

// The address list shown in the card the clerk works in (its window active): Esc closes the
// list alone, and the card neither asks nor closes.
TEST_F(PrerecordComplaintEditor, EscWithTheAddressListShownClosesOnlyTheList)
{
    const QString street = QStringLiteral("vul Vyshneva %1").arg(data_.Reception);
    addStreet(street);
    GetApplicationSettings().Confirmations.DataChanging = true;
    TPrerecordComplaintData p;
    complete(p);
    ASSERT_NO_FATAL_FAILURE(openOnTheAddress(p));
    QTest::keyClicks(QApplication::focusWidget(), street);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(form_->AddressPickList->IsShown());
    ModalAnswerer answers(QStringLiteral("Так"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    formtest::ProcessReleases();
    ASSERT_FALSE(form_.isNull());
    EXPECT_FALSE(form_->AddressPickList->IsShown());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
}

// With the automatic opening off the typing never opens the address list: Enter in a changed
// full address or a double click on it does. The edit has no button of its own, and Enter in an
// address the clerk has not changed moves on as ever.
TEST_F(PrerecordComplaintEditor, WithoutTheAutomaticOpeningEnterOrADoubleClickOpensTheAddressList)
{
    const QString street = QStringLiteral("vul Vyshneva %1").arg(data_.Reception);
    addStreet(street);
    GetApplicationSettings().EditorsSettings.PrerecordEditor.AddressesAutoPopup = false;
    TPrerecordComplaintData p;
    complete(p);
    ASSERT_NO_FATAL_FAILURE(openOnTheAddress(p));
    QStringList buttons;
    for (QAction* action : form_->FullAddressEdit->actions())
        if (action->isVisible())
            buttons << action->objectName();
    EXPECT_TRUE(buttons.isEmpty()) << buttons.join(u',').toStdString();

    const auto pause = [] { QTest::qWait(CurrentEditorsSettings().PLUpdateDelay + 150); };
    QTest::keyClicks(QApplication::focusWidget(), street);
    pause();
    EXPECT_FALSE(form_->AddressPickList->IsShown()) << "the typing opened it";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(form_->AddressPickList->IsShown()) << "Enter in the changed address";
    EXPECT_EQ(QApplication::focusWidget(), form_->FullAddressEdit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(form_->AddressPickList->IsShown());
    QTest::mouseDClick(form_->FullAddressEdit, Qt::LeftButton, {}, form_->FullAddressEdit->rect().center());
    ASSERT_TRUE(form_->AddressPickList->IsShown()) << "the double click";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form_->AddressPickList->IsShown());
    EXPECT_EQ(form_->FullAddressEdit->text(), street + QStringLiteral(", "));

    // The address taken from the list is not the clerk's change: Enter goes on to the next field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    pause();
    EXPECT_FALSE(form_->AddressPickList->IsShown());
    EXPECT_NE(QApplication::focusWidget(), form_->FullAddressEdit);
}

// The address searched is the typed text trimmed: a leading blank does not turn a search for
// addresses that begin so into one for addresses that hold the words anywhere.
TEST_F(PrerecordComplaintEditor, TheAddressSearchedIsTheTypedTextTrimmed)
{
    addStreet(QStringLiteral("vul Vyshneva %1").arg(data_.Reception));
    const struct {
        const char* typed;
        bool shown;
    } cases[] = {{" Vyshneva %1", false}, {"  vul Vyshneva %1", true}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed).arg(data_.Reception);
        SCOPED_TRACE(typed.toStdString());
        delete form_.data();
        TPrerecordComplaintData p;
        complete(p);
        ASSERT_NO_FATAL_FAILURE(openOnTheAddress(p));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        formtest::ProcessReleases();
        EXPECT_EQ(form_->AddressPickList->IsShown(), c.shown);
    }
}

// The directory buttons of the official and the unit open the handbook of data by categories
// on the edit's item, of the officials and of the units; the reception's opens the officials on
// the chosen official, whose card keeps his receptions.
TEST_F(PrerecordComplaintEditor, DirectoryButtonsOpenTheHandbookOfTheirKind)
{
    QList<std::pair<std::int32_t, int>> opened;
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        opened.append({f->CategoryKind, f->Key.ToInt()});
        return nullptr;
    });
    TPrerecordComplaintData p;
    complete(p);
    open(p);
    form_->OfficialEdit->OnLookUpDirectory(&p.CITIZEN_PICKUP_ID);
    form_->AdminUnitEdit->OnLookUpDirectory(&p.ADMIN_UNIT_ID);
    ASSERT_TRUE(form_->ReceptionEdit->OnLookUpDirectory);
    form_->ReceptionEdit->OnLookUpDirectory(&p.RECEPTION_SCHEDULE_ID);
    RegisterWindow(wcCategoryItems, {});
    EXPECT_EQ(opened, (QList<std::pair<std::int32_t, int>>{{1, data_.Official}, {4, unit_}, {1, data_.Official}}));
}

// A failing write of an accepted question takes back everything under the savepoint (the
// question card's executives too) and clears it before the error is shown; the next question
// sets it again.
TEST_F(PrerecordComplaintEditor, AFailedQuestionWriteGoesBackToTheSavepoint)
{
    TPrerecordComplaintData p;
    complete(p);
    open(p);
    fill();
    questionCardWrites(1, 999999); // a base question that is not there
    {
        ModalAnswerer answers;
        addQuestion();
        EXPECT_EQ(answers.Texts().size(), 1) << "the database's refusal is shown";
    }
    ASSERT_TRUE(p.HasId());
    const QVariantList id{VarToId(p.Id)};
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"), id), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_ERRANDS WHERE PRERECORD_ID=:P"), id), 0);
    EXPECT_FALSE(form_->WorkQuery->SavepointSet());
    questionCardWrites(1);
    addQuestion();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS WHERE PRERECORD_ID=:P"), id), 1);
}

// The card tells its own statements' errors by the pre-record's key: 0x1B01A while it has none,
// 0x1B01B once it has one, also when the card stored it itself at the first question; a failed
// write of a question is told by who stored the pre-record, 0x1B01A the card, 0x1B01B before it.
TEST_F(PrerecordComplaintEditor, ErrorsAreToldByTheKeyAndQuestionWritesByWhoStoredThePrerecord)
{
    for (const bool storedBefore : {false, true}) {
        SCOPED_TRACE(storedBefore ? "stored before" : "new");
        TPrerecordComplaintData p;
        if (storedBefore)
            stored(p, QStringLiteral("Коваленко"), 7);
        else
            complete(p);
        open(p);
        fill();
        EXPECT_EQ(form_->RecordErrorCode(), storedBefore ? 0x1B01B : 0x1B01A);
        QList<std::int32_t> codes;
        {
            testsupport::TCollectedDatabaseErrors collected;
            collected.Collect(codes);
            questionCardWrites(1, 999999); // a base question that is not there
            addQuestion();
        }
        ASSERT_TRUE(p.HasId());
        EXPECT_EQ(form_->PrerecordInserted(), !storedBefore);
        EXPECT_EQ(codes, QList<std::int32_t>{storedBefore ? 0x1B01B : 0x1B01A});
        EXPECT_EQ(form_->RecordErrorCode(), 0x1B01B);
        delete form_.data();
        formtest::ProcessReleases();
    }
}

} // namespace

namespace {

// Cancel after the clerk typed asks before his typing is lost; "Ні" keeps the card with what he
// typed. Nothing is asked when the card was only filled by the program or his settings ask no
// confirmation of changes; no pre-record is stored in any case.
TEST_F(PrerecordComplaintEditor, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    const QString question = DiscardQuestion();
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_COMPLAINTS"));
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        TPrerecordComplaintData p;
        complete(p);
        open(p);
        if (c.typed) {
            form_->DeclarantNameEdit->setFocus();
            QTest::keyClicks(form_->DeclarantNameEdit, QStringLiteral("Draft"));
        } else
            form_->DeclarantNameEdit->setText(QStringLiteral("Draft"));
        QStringList shown;
        {
            ModalAnswerer answers(QString::fromUtf8(c.answer));
            form_->acCancel->trigger();
            formtest::ProcessReleases();
            shown = answers.Texts();
        }
        const bool closed = form_.isNull() || !form_->isVisible();
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!closed) {
            EXPECT_EQ(form_->DeclarantNameEdit->text(), QStringLiteral("Draft")) << c.name;
            GetApplicationSettings().Confirmations.DataChanging = false;
            form_->acCancel->trigger();
            formtest::ProcessReleases();
        }
        delete form_.data();
        formtest::ProcessReleases();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_COMPLAINTS")), before) << c.name;
    }
}

// The number, the count of declarants and the sort order take the digits 0 to 9 only, not
// those of other scripts.
TEST_F(PrerecordComplaintEditor, TheNumberFieldsTakeOnlyTheDigitsZeroToNine)
{
    TPrerecordComplaintData p;
    complete(p);
    open(p);
    form_->activateWindow();
    ASSERT_TRUE(testsupport::FocusOn(form_->ComplTypeBox));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);   // "Колективне": the count opens
    const QString typed = QStringLiteral("-a7") + testsupport::kOtherScriptDigits + QStringLiteral("2");
    EXPECT_EQ(testsupport::TypedIntoEach({form_->NumberEdit, form_->CitizenNumEdit, form_->SortOrderEdit}, typed).toStdString(),
              "NumberEdit=72 CitizenNumEdit=72 SortOrderEdit=72");
    GetApplicationSettings().Confirmations.DataChanging = false;
    form_->acCancel->trigger();
    formtest::ProcessReleases();
}

// The base address is looked up among the geonyms the cards may take: one of a retired district
// is never taken, whatever the lookup then offers; one of a district in use is.
TEST_F(PrerecordComplaintEditor, TheBaseAddressIsNotTakenFromARetiredDistrict)
{
    const int retired = Scalar(*tr_, QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_CODE, ADMIN_UNIT_NAME, "
                                                    "USED_STOP_DATE) VALUES ('Р9', 'Скасований', DATE '2020-01-01') "
                                                    "RETURNING ADMIN_UNIT_ID"))
                            .toInt();
    const int closed = Scalar(*tr_, QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_NAME, ADMIN_UNIT_ID) VALUES ('Закрита вулиця', "
                                                   ":U) RETURNING ADDRESS_ID"),
                              {retired})
                           .toInt();
    const int living = Scalar(*tr_, QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_NAME, ADMIN_UNIT_ID) VALUES ('Жива вулиця', :U) "
                                                   "RETURNING ADDRESS_ID"),
                              {unit_})
                           .toInt();
    // The lookup reads in a transaction of its own.
    tr_->CommitRetaining();
    std::vector<int> taken;
    for (const char* typed : {"Закрита", "Жива"}) {
        TPrerecordComplaintData p;
        complete(p);
        open(p);
        form_->activateWindow();
        testsupport::FocusOn(form_->AddressEdit);
        {
            ModalAnswerer answers;
            testsupport::TypeIntoFocus(QString::fromUtf8(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            formtest::ProcessReleases();
        }
        taken.push_back(p.ADDRESS_ID.Key.IsEmptyOrNull() ? 0 : p.ADDRESS_ID.Key.ToInt());
        GetApplicationSettings().Confirmations.DataChanging = false;
        form_->acCancel->trigger();
        formtest::ProcessReleases();
        delete form_.data();
        formtest::ProcessReleases();
    }
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_NE(taken[0], closed) << "the geonym of the retired district";
    EXPECT_EQ(taken[1], living);
}

// Each clerk of the office: the card takes what he types, and "Прийняти" stores the pre-record
// with the right to register in an appeals journal of its department; without it the database
// refuses it as a write he may not do and the card stays open with what he typed. The questions
// and executives of a pre-record are written with that right, a pre-record is deleted with the
// right to delete.
class PrerecordRights : public PrerecordComplaintEditor, public ::testing::WithParamInterface<dbtest::JournalRightsWord> {};

TEST_P(PrerecordRights, ThePrerecordIsStoredWithTheRightToRegisterAndKeptOpenWithout)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const auto has = [&word](int bit) { return word.fullRights || (word.rights & bit) != 0; };
    const int stored = data_.Prerecord(*tr_, data_.Reception, 7, QStringLiteral("Коваленко"));
    const int question = data_.Question(*tr_, stored, QStringLiteral("Ремонт даху"));
    dbtest::SignInAsClerk(*tr_, data_.Journal, word);
    QList<QPair<std::int32_t, bool>> errors;
    testsupport::TCollectedDatabaseErrors collected;
    collected.Collect([&errors](const EIBError& e, std::int32_t code, bool) { errors << qMakePair(code, IsNoPrivilege(e)); });

    TPrerecordComplaintData p;
    complete(p);
    open(p);
    fill();
    questionCardWrites(1);
    addQuestion();
    const QStringList told = commit();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO WHERE DECLARANT_NAME='Петренко'")),
              has(2) ? 1 : 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_QUESTIONS Q JOIN PRERECORDED_RORADOZURO P ON "
                                   "P.PRERECORD_ID=Q.PRERECORD_ID WHERE P.DECLARANT_NAME='Петренко'")),
              has(2) ? 1 : 0);
    if (has(2)) {
        EXPECT_TRUE(!form_ || !form_->isVisible()) << told.join(u'|').toStdString();
        EXPECT_TRUE(errors.isEmpty());
    } else {
        ASSERT_TRUE(form_ && form_->isVisible()) << "the card stays open with what was typed";
        EXPECT_EQ(form_->DeclarantNameEdit->text(), QStringLiteral("Петренко"));
        // Refused at the question's "Додати" and again at "Прийняти", each time told.
        ASSERT_EQ(errors.size(), 2);
        for (const auto& [code, noPrivilege] : errors) {
            EXPECT_TRUE(noPrivilege);
            EXPECT_NE(code & 0xF0000, 0) << "told as a write refused";
        }
    }
    delete form_.data();
    formtest::ProcessReleases();

    const auto refused = [this](const QString& sql, const QVariantList& values) {
        try {
            Scalar(*tr_, sql, values);
        } catch (const EIBError& e) {
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
            return true;
        }
        return false;
    };
    EXPECT_EQ(refused(QStringLiteral("UPDATE PRERECORDED_RORADOZURO SET DECLARANT_NAME='Інший' WHERE PRERECORD_ID=:P"),
                      {stored}),
              !has(2));
    EXPECT_EQ(refused(QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM COMPL$INSPRERECORDEDQUESTION(:P,NULL,'Освітлення',"
                                     "NULL,NULL)"),
                      {stored}),
              !has(2));
    EXPECT_EQ(refused(QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND(:P,:Q,:E,NULL,NULL)"),
                      {stored, question, data_.Executive}),
              !has(2));
    EXPECT_EQ(refused(QStringLiteral("DELETE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {stored}), !has(8));
}

// A stored pre-record changed by the clerk: the register writes it once the card has closed, so
// the card tries that write at "Прийняти" and, refused, stays open with what he typed and tells
// it as a write he may not do. The trial itself leaves the row as it was, for the register.
TEST_P(PrerecordRights, AChangedStoredPrerecordRefusedKeepsTheCardOpen)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const bool registers = dbtest::Holds(word, 2);
    TPrerecordComplaintData p;
    stored(p, QStringLiteral("Коваленко"), 7);
    data_.Question(*tr_, VarToId(p.Id), QStringLiteral("Ремонт даху"));
    p.SaveOriginal();
    dbtest::SignInAsClerk(*tr_, data_.Journal, word);
    QList<std::int32_t> codes;
    testsupport::TCollectedDatabaseErrors collected;
    collected.Collect([&codes](const EIBError& e, std::int32_t code, bool) {
        EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
        codes << code;
    });

    open(p);
    fill(QStringLiteral("Іваненко"));
    const QStringList told = commit();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO WHERE DECLARANT_NAME='Коваленко'")), 1)
        << "the register writes the row, not the card";
    if (registers) {
        EXPECT_TRUE(!form_ || !form_->isVisible()) << told.join(u'|').toStdString();
        EXPECT_TRUE(codes.isEmpty());
        EXPECT_EQ(p.DECLARANT_NAME, QStringLiteral("Іваненко"));
    } else {
        ASSERT_TRUE(form_ && form_->isVisible()) << "the card stays open with what was typed";
        EXPECT_EQ(form_->DeclarantNameEdit->text(), QStringLiteral("Іваненко"));
        ASSERT_EQ(codes.size(), 1);
        EXPECT_NE(codes.front() & 0xF0000, 0) << "told as a write refused";
    }
}

INSTANTIATE_TEST_SUITE_P(Words, PrerecordRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()), dbtest::RightsWordName);

} // namespace
