// The appeal card on a schema database, with a second connection standing for another user: a
// new appeal opens with a reserved number, is stored on leaving the main page and committed
// once by OK, and leaves nothing behind when cancelled; an unchanged appeal writes nothing and a
// changed one is updated; a card on an appeal that is locked elsewhere opens read-only; the
// refusals of the checks with their messages, pages and focus.
#include "appeals/card/AppealCardWindows.h"
#include "appeals/card/ComplaintEditorForm.h"
#include "appeals/card/DeclarantAutoCompliteForm.h"
#include "appeals/register/BatchQuestionCloseEditorForm.h"
#include "properties/AddPropertiesEditFrame.h"
#include "support/AddPropertyTestData.h"
#include "registers/RegisteredCardFixture.h"
#include "support/CardRun.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "support/GridManagerProbe.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "appeals/card/Acsr.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "filters/Localfilters.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/OwnTasksClosing.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"
#include "support/FieldTexts.h"
#include "framework/pickers/ListLookUpForm.h"
#include "tasks/stages/TaskStagesWindows.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "framework/foundation/DBExtRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QDialog>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <vector>

using namespace dbtest;

namespace {

// The key source for rows whose primary key the fixtures supply themselves. Tables filled through
// RETURNING take the key the server gives instead, so a test has to read those back.
constexpr auto nextKey = &cardtest::NextKey<700000>;

using cardtest::ActAs;

// The earlier declarants the card offers, answered by the list's OK or its cancel: how many rows
// the list held and the named field of its first row.
class TOfferedDeclarants {
public:
    // The lambda captures this, so the object must stay where it was constructed until the card's
    // run is over. The field name is moved into the lambda because the script runs it later, once
    // a declarant list opens, when the constructor's argument is long gone.
    TOfferedDeclarants(QString field, bool choose)
        : script_([this, field = std::move(field), choose](TDeclarantAutoCompliteForm* list) {
              // A list without a query leaves Rows at -1, which tells it apart from a query that
              // found nothing and gives 0.
              TIBQuery* q = list->ListGrid->DataSet();
              Rows = q ? q->RecordCount() : -1;
              // First stays a null string when the list has no query, so a comparison with an
              // expected name fails rather than crashes.
              if (q)
                  First = q->FieldByName(field).AsString();
              const TDBExtGridColumns& columns = list->ListGrid->Columns();
              // The columns are taken in the list's own order, so a test comparing Fixed with an
              // expected list also pins the order of the columns that cannot be hidden.
              for (int i = 0; i < columns.Count(); ++i)
                  if (!columns[i]->CanBeHide())
                      Fixed << columns[i]->FieldName;
              (choose ? list->acCommit : list->acCancel)->trigger();
          })
    {
    }
    // How many declarant lists were answered. A test expects 1 here before it trusts Rows and
    // First, as both keep their starting values when no list opened.
    int Count() const { return script_.Count; }

    // Rows, First and Fixed are read after the card has closed, when the list they came from no
    // longer exists. That is why the script copies plain values and keeps no pointer to the list.
    int Rows = -1;
    QString First;
    QStringList Fixed;  // the columns the user may not hide

private:
    // Declared last on purpose: members are initialised in order of declaration, so Rows, First
    // and Fixed hold their starting values before the script exists, and on destruction the script
    // goes before the fields its lambda writes to.
    DialogScript<TDeclarantAutoCompliteForm> script_;
};

// The fixture of the card's tests. Each test works in a journal of its own with its own handbook
// rows, so counts by REG_JOURNAL_ID see only what that test did. Statements go through write(),
// outside the card's transaction, and the card itself through run(); comparing the two shows what
// is still pending and what is committed.
class ComplaintCard : public cardtest::RegisteredCardTest<TComplaintEditorDefaults, &TEditorsSettings::ComplaintEditor> {
protected:
    void SetUp() override
    {
        RegisterAppealCardWindows();
        RegisteredCardTest::SetUp();
        journal_ = nextKey();
        category_ = nextKey();
        status_ = nextKey();
        unit_ = nextKey();
        obtainType_ = nextKey();
        official_ = nextKey();
        // The journal's key, written as text, serves as the code of the other handbook rows too.
        // It differs from test to test as the key does, so the codes do not clash and a test can
        // look a row up by code.
        const QString code = QString::number(journal_);
        write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                             "VALUES (:I, :C, :N)"),
              {journal_, code, QStringLiteral("Журнал звернень")});
        write(QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, "
                             "CATEGORY_FULL_NAME) VALUES (:I, :C, 'Пенсіонер')"),
              {category_, code});
        write(QStringLiteral("INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_CODE, "
                             "SOCIAL_STATUS_NAME) VALUES (:I, :C, 'Робітник')"),
              {status_, code});
        write(QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES (:I, :C, 'Шевченківський район')"),
              {unit_, code});
        // This way of receipt suits the written kind alone. fill() repeats the 2 in the record,
        // and the tests of the kinds count on kind index 1 passing with it and kind index 0 being
        // refused. right(10) leaves a key of up to ten digits whole.
        write(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                             "COMPLAINT_KINDS) VALUES (:I, :C, 'Поштою', 2)"),
              {obtainType_, code.right(10)});
        write(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Голова')"), {official_});

        // The settings are shared by the whole program and several tests change them, so each test
        // starts by putting its values in again.
        auto& settings = GetApplicationSettings();
        auto& editor = editorSettings();
        editor.DefRegDate = 1;
        editor.DefRegTime = 1;
        // New appeals are dated 4 May 2026, 10:00. The year 2026 in the number reservations, in
        // the messages and in the tests' own SQL follows from it; moving this date means moving
        // all of those.
        editor.DefRegDateTime = EncodeDate(2026, 5, 4) + EncodeTime(10, 0, 0, 0);
        editor.CalculateComplNum = true;
        // With no default codes a new card opens with these lookups empty, so what a test finds in
        // them was put there by fill() or by the test's own defaults.
        editor.DefAdminUnitCode.clear();
        editor.DefOfficialCode.clear();
        editor.DefOralOTCode.clear();
        editor.DefWrittenOTCode.clear();
        // Confirmations on: saving a changed stored appeal asks first, and the tests of editing
        // count that message.
        settings.Confirmations.DataChanging = true;
    }
    void TearDown() override
    {
        // The launcher is emptied so that what was registered for this fixture does not outlive
        // it.
        ShowComplaintEditor.Register({});
        RegisteredCardTest::TearDown();
    }

    // A query without a row gives an invalid variant, which toInt() turns into 0. A count of 0 and
    // a missing row therefore look the same here; where the difference matters, a test calls
    // write() and looks at isValid().
    int count(const QString& sql, const QVariantList& values = {}) { return write(sql, values).toInt(); }
    // Counts committed appeals only. While a card is open the appeal it has inserted is not among
    // them, which is how the tests tell storing from committing.
    int appealsInJournal() { return count(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J"), {journal_}); }
    int reservations()
    {
        // Reservations of all users in the journal. A test that asks SYS$GETFREECOMPLNUMBER
        // through write() adds one of its own, so the expected count is the card's plus the other
        // user's.
        return count(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J"), {journal_});
    }

    // A committed appeal of the journal with one question.
    int storedAppeal(int number, const QString& name = QStringLiteral("Петренко Петро"))
    {
        // The values are fixed because tests repeat them: the name, address and date return in the
        // expected titles, and the date matches the default of SetUp. IS_COMPLITE_RECORD starts at
        // 0 and becomes 1 when the card saves, so it shows whether anything was written. Callers
        // pass a different number for every appeal of the same test.
        const int id = write(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                            "COMPLAINT_KIND, DECLARANT_NAME, DECLARANT_SEX, DECLARANT_CATEGORY_ID, "
                                            "DECLARANT_SOCIAL_STATUS_ID, ADMIN_UNIT_ID, ADDRESS, OBTAIN_TYPE_ID, "
                                            "CITIZEN_PICKUP_ID, QUESTIONS_BY_CARD, IS_COMPLITE_RECORD) VALUES (:J, "
                                            "TIMESTAMP '2026-05-04 10:00', :N, 1, :D, 0, :C, :S, :U, 'вул. Садова, 1', "
                                            ":O, :P, 1, 0) RETURNING COMPLAINT_ID"),
                             {journal_, number, name, category_, status_, unit_, obtainType_, official_})
                           .toInt();
        // The question is given no phase, so it starts at registration, phase 0. Tests that need
        // it handed over update it to phase 1 afterwards.
        write(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) VALUES (:A, "
                             "'Ремонт даху')"),
              {id});
        return id;
    }

    // The appeal's questions take a base question with a term of its own, in days.
    void giveBaseQuestion(int appeal, int termDays)
    {
        // The appeal's key goes into the name, so base questions made for different appeals have
        // different texts. With unit 0 a term of 10 comes back as 10 days in the tests.
        const int base = write(QStringLiteral("INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CONTENT, MAX_EXECUTE_TERM, "
                                              "EXECUTE_TERM_UNITS) VALUES (5, :N, :T, 0) RETURNING QUESTION_ID"),
                               {QStringLiteral("Ремонт житла %1").arg(appeal), termDays})
                             .toInt();
        // Every question of the appeal is tied to the new base question. Call it before the card
        // opens: the update is made outside the card's transaction.
        write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET QUESTION_ID=:Q WHERE COMPLAINT_ID=:A"), {base, appeal});
    }

    // For a new appeal the journal is all the card needs. Id stays empty here and is read after
    // the run, when an accepted card has filled it.
    void asNew(TSimpleDocEditData& data)
    {
        data.Action = TDBActionClass(typeid(TDBFAddRecord));
        data.RegJournal.Key = Variant(journal_);
    }
    // Opens a stored appeal for editing. The duplicate test calls this first and then replaces
    // Action, as the copy needs the same Id and journal; the order matters because this function
    // sets Action itself.
    void asEdit(TSimpleDocEditData& data, int id)
    {
        data.Action = TDBActionClass(typeid(TDBFEditRecord));
        data.Id = Variant(id);
        data.RegJournal.Key = Variant(journal_);
    }

    // What a user enters on the main page of a new appeal, all of it acceptable.
    void fill(TComplaintEditorForm* card)
    {
        // Plain texts and boxes are entered through the widgets, the lookups by setting the key in
        // the record, which needs no lookup dialog. The lookups' editors therefore show no text
        // afterwards; a test that needs the text sets it itself.
        TComplaintData& c = card->WorkingRecord();
        card->DeclarantNameEdit->setText(QStringLiteral("Коваленко Олена"));
        // Index 1 is a determined sex. Index 2 is the undetermined one, which makes the card ask
        // before it lets the main page go.
        card->DeclarantSexBox->setCurrentIndex(1);
        // Index 0 is a type without a minimum number of persons; index 1, the collective appeal,
        // demands at least two.
        card->ComplTypeBox->setCurrentIndex(0);
        c.DECLARANT_CATEGORY_ID.Key = Variant(category_);
        c.DECLARANT_SOCIAL_STATUS_ID.Key = Variant(status_);
        card->FullAddressEdit->setText(QStringLiteral("вул. Хрещатик, 10"));
        c.ADMIN_UNIT_ID.Key = Variant(unit_);
        // The kind has to agree with the way of receipt set just below: index 1 passes with the 2
        // in value 2 of OBTAIN_TYPE_ID, index 0 is refused.
        card->ComplKindBox->setCurrentIndex(1);
        c.OBTAIN_TYPE_ID.Key = Variant(obtainType_);
        // Value 2 of the lookup carries the kinds the way of receipt admits and repeats
        // COMPLAINT_KINDS of the row from SetUp. It is set by hand since only the key was
        // assigned, with no lookup to bring the rest of the row.
        c.OBTAIN_TYPE_ID.SetValue(2, Variant(2));
        c.FIRST_OFFICIAL_ID.Key = Variant(official_);
        // The number of questions per card must lie between 1 and 3; 0 and 4 are cases of the
        // refusals.
        card->QuesrionsOnCardEdit->setText(QStringLiteral("1"));
    }
    // A question written as the question card writes it, in the card's transaction.
    static void addQuestion(TComplaintEditorForm* card)
    {
        // The appeal must already be stored in the card's transaction, because the row needs its
        // key; call toQuestions() first for a new appeal. The insert goes past the card, so the
        // questions list does not show the row until QueryData() reads it again, though the card's
        // own queries count it.
        Scalar(*card->LocalDataModule->GetTransaction(),
               QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) VALUES (:A, "
                              "'Освітлення вулиці')"),
               {card->WorkingRecord().Id.ToInt()});
    }
    // Changing the page is an action of its own. Leaving the main page runs its checks and, for a
    // new appeal, inserts it in the card's transaction; after a refusal the current page is still
    // MainSheet. Callers who rely on the change assert Inserted() or look at the current page.
    static void toQuestions(TComplaintEditorForm* card) { card->PageControl->setCurrentWidget(card->QuestionsSheet); }
    // The card's user becomes a clerk holding the rights in the journal; answers his key.
    int signInAsClerk(int rights)
    {
        // The sign-in is made on database_, the connection the card uses, and committed before the
        // card opens. The last value, false, withholds full rights, so that only the given bits
        // count.
        auto tr = StartTransaction(*database_);
        const int user = SignInAsClerk(*tr, journal_, {"Clerk", rights, false});
        tr->Commit();
        return user;
    }
    // A base address of the handbook in another district than the appeal's, chosen in the card.
    std::function<void(TComplaintEditorForm*)> baseAddressElsewhere()
    {
        // One key serves both the new administrative unit and the address in it, which is why the
        // returned function needs to carry a single number.
        const int other = nextKey();
        write(QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES "
                             "(:I, :C, 'Подільський район')"),
              {other, QString::number(other)});
        write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, 'вул. Набережна', "
                             ":U)"),
              {other, other});
        // The key is captured by value, so the function can be kept and used for several cards. It
        // changes the base address only: the appeal stays in unit_, and the two districts differ.
        return [other](TComplaintEditorForm* card) {
            TAddressLUData& address = card->WorkingRecord().ADDRESS_ID;
            address.Key = Variant(other);
            address.Text = QStringLiteral("вул. Набережна");
            address.AdminUnit.Key = Variant(other);
        };
    }
    // A new appeal spoilt so, registered after leaving its main page twice, then saved once more
    // with another telephone; every question answered "Так". The messages of both and the key.
    struct TTwoSaves {
        // The messages are kept apart for the registration and for the later edit, because a
        // question may be due once in each showing of the card.
        QStringList registered, saved;
        int id = 0;
    };
    TTwoSaves registerAndSaveAgain(const std::function<void(TComplaintEditorForm*)>& spoil)
    {
        // Two showings of one appeal. In the first it is created, spoilt and accepted after two
        // departures from the main page; in the second it is opened as stored, changed and
        // accepted. A question asked once per showing appears once in each list, however many
        // checks ran.
        TTwoSaves result;
        TSimpleDocEditData data;
        asNew(data);
        const TRun registered = run(
            data,
            [&](TComplaintEditorForm* card) {
                fill(card);
                spoil(card);
                toQuestions(card);
                // Without a question OK would be refused, so one is added while the appeal is
                // already in the transaction.
                addQuestion(card);
                // Going back and leaving again makes the main page's checks run a second time in
                // the same showing.
                card->PageControl->setCurrentWidget(card->MainSheet);
                toQuestions(card);
                card->acCommit->trigger();
            },
            QStringLiteral("Так"));
        result.registered = registered.messages;
        // RefreshMode 1 tells the register that a row was added, 2 that an existing one changed
        // and 0 that nothing did.
        EXPECT_EQ(data.RefreshMode, 1);
        result.id = data.Id.ToInt();
        TSimpleDocEditData edit;
        asEdit(edit, result.id);
        const TRun saved = run(
            edit,
            [&](TComplaintEditorForm* card) {
                // A changed telephone gives the second OK something to write; an unchanged appeal
                // would be closed without a save. The confirmation of that change joins the
                // messages, so callers count their own question instead of comparing the whole
                // list.
                card->TelephoneEdit->setText(QStringLiteral("123-45-67"));
                toQuestions(card);
                card->acCommit->trigger();
            },
            QStringLiteral("Так"));
        result.saved = saved.messages;
        EXPECT_EQ(edit.RefreshMode, 2);
        return result;
    }
    // The name typed and Enter pressed in it, which offers the earlier declarants.
    static void enterDeclarant(TComplaintEditorForm* card, const QString& typed,
                               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The text is set at once and only Enter is a real key press. The list of earlier
        // declarants is modal, so keyClick returns only after a script has answered it; construct
        // a TOfferedDeclarants or a DialogScript before calling this.
        card->DeclarantNameEdit->setText(typed);
        card->DeclarantNameEdit->setFocus();
        QTest::keyClick(card->DeclarantNameEdit, Qt::Key_Return, modifiers);
    }

    using TRun = TCardRun;
    // The button is the text of the answer given to the message boxes of the run, the same one for
    // all of them. An act that neither accepts nor cancels may leave the card open: the runner
    // closes it.
    TRun run(TSimpleDocEditData& data, const std::function<void(TComplaintEditorForm*)>& act,
             const QString& button = QStringLiteral("ОК"))
    {
        // Widgets of the card exist only while act runs. What a test wants to check afterwards has
        // to be copied out of the card inside act.
        return RunCard<TComplaintEditorForm>([&] { return ShowComplaintEditor(data, nullptr, database_.get(), nullptr); }, act, button);
    }

    // The card refused before it is shown: the register told by the refresh mode, the one message
    // that says why, no number reserved.
    void expectNoCard(TSimpleDocEditData& data, int refreshMode, const QString& message)
    {
        // The act is empty because the card must not appear at all. The message is compared as the
        // whole list, so a second message would fail the test too.
        const TRun r = run(data, [](TComplaintEditorForm*) {});
        EXPECT_EQ(r.shown, 0);
        EXPECT_EQ(data.RefreshMode, refreshMode);
        EXPECT_EQ(r.messages, QStringList{message});
        EXPECT_EQ(reservations(), 0);
    }

    // A committed appeal handed over to the official, the user left with the right to change
    // registered appeals only (3) in the journal; its id.
    int handedOverUnderRegisteredRights(int number)
    {
        // A question in phase 1 with an official and a date counts as handed over. After that the
        // card wants right bit 4, and 3 holds only bits 1 and 2: 3 & 4 is 0, so the card opens
        // read-only.
        const int id = storedAppeal(number);
        write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                             "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 10:00' WHERE COMPLAINT_ID=:A"),
              {official_, id});
        write(QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (1, :J, 3)"),
              {journal_});
        // Full rights are dropped on the card's connection, since with them the row just inserted
        // would not limit anything. Tests that go on to work with full rights sign user 1 in
        // again.
        ActAs(*database_, {}, false);
        return id;
    }

    // Committed appeals of these declarants, numbered on from the first number.
    void storedDeclarants(int first, const QStringList& names)
    {
        // The numbers run on by one: from 51, four names take 51 to 54. A name given twice makes
        // two appeals, which the search later counts as one declarant.
        for (const QString& name : names)
            storedAppeal(first++, name);
    }

    // The journal of the test and the keys of its handbook rows. SetUp fills them all;
    // storedAppeal() and fill() refer to them.
    int journal_ = 0, category_ = 0, status_ = 0, unit_ = 0, obtainType_ = 0, official_ = 0;
};

// Follows a new appeal through its three states: a reserved number once the card is open, a row in
// the card's transaction after the main page is left, and a committed row after OK. The second
// connection is asked in between and must not see the row early, though it must already respect
// the number.
TEST_F(ComplaintCard, NewAppealIsStoredOnLeavingTheMainPageAndCommittedOnceByOk)
{
    TSimpleDocEditData data;
    asNew(data);
    int reserved = 0;
    int otherUsersNumber = 0;
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        // The number is reserved when the card opens, before anything is entered, and the edit
        // shows that same number.
        reserved = card->HeldNumber();
        EXPECT_EQ(card->HeldYear(), 2026);
        EXPECT_EQ(card->NumberEdit->text(), QString::number(reserved));
        EXPECT_EQ(reservations(), 1) << "the reservation is seen by everybody at once";
        fill(card);
        toQuestions(card);
        // An ASSERT in this lambda leaves the lambda only. The rest of the test still runs, with
        // the card closed by the runner.
        ASSERT_TRUE(card->Inserted());
        EXPECT_EQ(card->PageControl->currentWidget(), card->QuestionsSheet);
        EXPECT_EQ(appealsInJournal(), 0) << "stored in the card's transaction only";
        // Another user asking now is not given the number of the appeal being saved.
        otherUsersNumber = write(QStringLiteral("SELECT FREENUMBER FROM SYS$GETFREECOMPLNUMBER(:J,2026,NULL)"), {journal_})
                               .toInt();
        // Nor can he register an appeal under it meanwhile.
        EXPECT_ANY_THROW(write(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                              "DECLARANT_NAME) VALUES (:J, TIMESTAMP '2026-06-01 09:00', :N, 'Інший')"),
                               {journal_, reserved}));
        // The question goes in after the appeal is stored, as it refers to the appeal's key, and
        // before OK, which refuses an appeal without questions.
        addQuestion(card);
        card->acCommit->trigger();
    });
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(data.RefreshMode, 1);
    EXPECT_GT(reserved, 0);
    EXPECT_NE(otherUsersNumber, reserved);
    // An accepted card hands the key of the new appeal back in data.Id; the queries below depend
    // on it.
    ASSERT_FALSE(data.Id.IsEmptyOrNull());
    EXPECT_EQ(appealsInJournal(), 1);
    const QVariantList row = [&] {
        // Read on the second connection, so that only committed data can satisfy the checks. The
        // date is compared inside the statement and comes back as 1 or 0, which avoids converting
        // a timestamp.
        auto tr = StartTransaction(*other_);
        return FirstRow(*tr, QStringLiteral("SELECT COMPLAINT_NUM, DECLARANT_NAME, IIF(COMPLAINT_DATE = TIMESTAMP "
                                            "'2026-05-04 10:00', 1, 0), IS_COMPLITE_RECORD FROM RORADOZURO WHERE "
                                            "COMPLAINT_ID=:ID"),
                        {data.Id.ToInt()});
    }();
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0].toInt(), reserved);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Коваленко Олена"));
    EXPECT_EQ(row[2].toInt(), 1) << "the registration date of the settings";
    // Only the other user's reservation is left: the card's went once its appeal was committed.
    EXPECT_EQ(reservations(), 1);
}

// A new appeal's card opens with the focus on an entry of its main page, so that what the clerk
// types at once is kept.
TEST_F(ComplaintCard, ANewCardOpensWithTheFocusOnAnEntryOfItsMainPage)
{
    TSimpleDocEditData data;
    asNew(data);
    QString focused;
    bool onMainPage = false;
    run(
        data,
        [&](TComplaintEditorForm* card) {
            // focusWidget() of a window gives the child that has or would get the focus when the
            // window becomes active, so the check does not depend on the window system activating
            // the card.
            QWidget* focus = card->focusWidget();
            onMainPage = focus && card->MainSheet->isAncestorOf(focus);
            focused = focus ? focus->objectName() : QString();
        },
        QStringLiteral("Скасувати"));
    EXPECT_TRUE(onMainPage) << focused.toStdString();
}

// The appeal and its question live only in the card's transaction and vanish with it. The
// reservation is visible to others from the start, so it is not part of that pending work, and the
// card has to give it back separately.
TEST_F(ComplaintCard, CancelLeavesNothingReservationIncluded)
{
    TSimpleDocEditData data;
    asNew(data);
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        toQuestions(card);
        EXPECT_TRUE(card->Inserted());
        addQuestion(card);
        card->acCancel->trigger();
    });
    EXPECT_EQ(r.result, 2);
    // RefreshMode 0: the register has nothing to read again.
    EXPECT_EQ(data.RefreshMode, 0);
    EXPECT_EQ(appealsInJournal(), 0);
    EXPECT_EQ(reservations(), 0);
}

// Follows one number over two cards. The first reserves it and gives it back on closing, so the
// second gets the same one; while the second is open, another user is handed a different one.
TEST_F(ComplaintCard, TwoCardsHoldDifferentNumbersAndTheFirstOnesComesFreeAgain)
{
    TSimpleDocEditData first;
    asNew(first);
    int firstNumber = 0;
    // The act only reads the number. Closing the card without saving must release it, or the
    // second card could not be given the same one.
    run(first, [&](TComplaintEditorForm* card) { firstNumber = card->HeldNumber(); });
    TSimpleDocEditData second;
    asNew(second);
    int secondNumber = 0;
    int whileOpen = 0;
    run(second, [&](TComplaintEditorForm* card) {
        secondNumber = card->HeldNumber();
        // This statement reserves a number for the other user for good. From here on the journal
        // holds two reservations: his and the card's.
        whileOpen = write(QStringLiteral("SELECT FREENUMBER FROM SYS$GETFREECOMPLNUMBER(:J,2026,NULL)"), {journal_}).toInt();
        // The same year again: the same number, no second reservation.
        EXPECT_EQ(card->TakeFreeComplaintNumber(2026), secondNumber);
        // Still two, though the free number was asked for again: a repeated request for the held
        // year returns the number already held.
        EXPECT_EQ(reservations(), 2);
        // Another year swaps the reservation.
        const int next = card->TakeFreeComplaintNumber(2027);
        // Numbers are counted by year. Nothing is registered for 2027, so the first free number
        // there is 1, and the 2026 reservation goes in exchange: the total stays at two.
        EXPECT_EQ(card->HeldYear(), 2027);
        EXPECT_EQ(next, 1);
        EXPECT_EQ(reservations(), 2);
    });
    EXPECT_EQ(secondNumber, firstNumber) << "the first card gave its number back when it closed";
    EXPECT_NE(whileOpen, secondNumber);
    EXPECT_EQ(reservations(), 1) << "only the other user's reservation stays";
}

// Three runs over the same appeal: a copy accepted at once, a copy whose store the server refuses,
// and a copy cancelled. Only the first adds an appeal, so the journal ends with two.
TEST_F(ComplaintCard, ADuplicateSavesItsCopy)
{
    const int id = storedAppeal(71);
    TSimpleDocEditData data;
    asEdit(data, id);
    // Set after asEdit(), which would otherwise put the edit action back.
    data.Action = TDBActionClass(typeid(TDBFDuplicateRecord));
    QString number, name;
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        number = card->NumberEdit->text();
        name = card->DeclarantNameEdit->text();
        EXPECT_EQ(card->HeldYear(), 2026) << "the copy's number is reserved by the database for the card";
        // The journal's only appeal has number 71, so the copy is offered 72.
        EXPECT_EQ(card->HeldNumber(), 72);
        EXPECT_EQ(reservations(), 1) << "everybody sees it at once";
        card->acCommit->trigger();
    });
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(number, QStringLiteral("72"));
    EXPECT_EQ(name, QStringLiteral("Петренко Петро"));
    EXPECT_EQ(data.RefreshMode, 1);
    // A copy is a new row: data.Id went in as the source's key and comes back as the copy's.
    EXPECT_NE(data.Id.ToInt(), id);
    EXPECT_EQ(appealsInJournal(), 2);
    // The copy carries the question, as registered, and is saved as it stands.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:ID AND "
                                   "COMPL_QUESTION_CONTENT='Ремонт даху' AND COMPL_QUESTION_FILLING_PHASE=0"),
                    {data.Id.ToInt()}),
              1);

    // A store of a copy that the server refuses is logged as the change of a stored appeal, as
    // the declarant search of a copy is.
    std::vector<std::int32_t> codes;
    // The handler is global and writes to a local vector by reference, so it has to be taken out
    // again before the vector goes out of scope.
    DatabaseErrorHandler = [&codes](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&, bool) {
        codes.push_back(code);
        return false;
    };
    TSimpleDocEditData refused;
    asEdit(refused, id);
    refused.Action = TDBActionClass(typeid(TDBFDuplicateRecord));
    run(refused, [&](TComplaintEditorForm* card) {
        // The rights are taken away inside the card's own transaction, after the copy was prepared
        // and before it is stored, so the refusal comes from the server and not from the card's
        // checks.
        dbtest::SignInAs(*card->LocalDataModule->GetTransaction(), {}, false);
        card->acCommit->trigger();
        // The full rights are given back before Cancel, so the card closes under the rights it was
        // opened with.
        dbtest::SignInAs(*card->LocalDataModule->GetTransaction(), {}, true);
        card->acCancel->trigger();
    });
    DatabaseErrorHandler = nullptr;
    // Without a single recorded code the loop below would pass for nothing.
    ASSERT_FALSE(codes.empty());
    for (std::int32_t code : codes)
        EXPECT_EQ(code, 0x1B001);

    // A cancelled copy leaves nothing.
    TSimpleDocEditData cancelled;
    asEdit(cancelled, id);
    cancelled.Action = TDBActionClass(typeid(TDBFDuplicateRecord));
    run(cancelled, [](TComplaintEditorForm* card) { card->acCancel->trigger(); });
    // Neither the refused nor the cancelled copy is counted below: there are still two appeals,
    // and both reserved numbers are free again.
    EXPECT_EQ(cancelled.RefreshMode, 0);
    EXPECT_EQ(appealsInJournal(), 2);
    EXPECT_EQ(reservations(), 0);
}

// The title is put together from the kind, the journal and the number, the date, the declarant,
// the address and the content of the question. The variable starts with a text of its own, so a
// call that reported success without writing the title would fail.
TEST_F(ComplaintCard, TheShortDescriptionOfAnAppeal)
{
    const int id = storedAppeal(43);
    TSimpleDocEditData data;
    asEdit(data, id);
    QString title = QStringLiteral("untouched");
    bool described = false;
    run(data, [&](TComplaintEditorForm* card) { described = card->BuildDocumentTitle(title); });
    ASSERT_TRUE(described);
    // The journal's code equals its key here, which is why journal_ stands before the number. The
    // date is formatted by DateToStr as the card does it, so the test does not depend on one date
    // format.
    EXPECT_EQ(title, QStringLiteral("Пропозиція %1-43 від %2, Петренко Петро, вул. Садова, 1, \"Ремонт даху\"")
                         .arg(journal_)
                         .arg(DateToStr(EncodeDate(2026, 5, 4))));
}

TEST_F(ComplaintCard, ANumberBeingReservedElsewhereIsNotHandedOutTwice)
{
    // Another user is in the middle of reserving the next number: the card waits a few seconds
    // for him, then takes the number after it instead of hanging or sharing his.
    auto holder = StartTransaction(*other_, {QStringLiteral("wait")});
    // The reservation is made in a transaction that stays open, so its number is taken but not yet
    // committed while the card looks for one. Committing it earlier would turn this into the
    // ordinary case of a number already reserved.
    const int held = Scalar(*holder, QStringLiteral("SELECT FREENUMBER FROM SYS$GETFREECOMPLNUMBER(:J,2026,NULL)"),
                            {journal_})
                         .toInt();
    TSimpleDocEditData data;
    asNew(data);
    QString shown;
    int number = 0;
    run(data, [&](TComplaintEditorForm* card) {
        shown = card->NumberEdit->text();
        number = card->HeldNumber();
    });
    // Released only after the card has closed, so the card had to find its number against the open
    // transaction.
    holder->Commit();
    EXPECT_NE(number, held);
    EXPECT_GT(number, 0);
    EXPECT_EQ(shown, QString::number(number));
}

// The comment area shares its place between the appeal's note and the current question's content.
// It opens on the note, and the action swaps the two and the caption with them.
TEST_F(ComplaintCard, TheCommentAreaShowsTheCurrentQuestionOnRequest)
{
    const int id = storedAppeal(44);
    TSimpleDocEditData data;
    asEdit(data, id);
    bool noteFirst = false, contentShown = false;
    QString content, title;
    run(data, [&](TComplaintEditorForm* card) {
        noteFirst = card->acShowComplNote->isChecked();
        card->acShowCurrentQuestion->trigger();
        // isHidden() tells what was hidden explicitly and does not depend on whether the page
        // around the widget is shown at the moment.
        contentShown = !card->QuestionContentEdit->isHidden() && card->NoteMemo->isHidden();
        content = card->QuestionContentEdit->toPlainText();
        title = card->CommentBox->title();
    });
    EXPECT_TRUE(noteFirst);
    EXPECT_TRUE(contentShown);
    EXPECT_EQ(content, QStringLiteral("Ремонт даху"));
    EXPECT_EQ(title, QStringLiteral(" Зміст поточного питання "));
}

// Defaults are given as handbook codes and must arrive in the record as keys. The three codes
// cover a unit that is found, a way of receipt that is found and an official that is not.
TEST_F(ComplaintCard, ANewAppealTakesTheDefaultsOfTheSettings)
{
    auto& editor = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    const QString code = QString::number(journal_);
    editor.DefAdminUnitCode = code;
    // The code is cut to ten characters exactly as SetUp cut it when it inserted the row.
    editor.DefWrittenOTCode = code.right(10);
    editor.DefOfficialCode = QStringLiteral("нема такого");
    // Kind 1 is the written one, so the way of receipt is taken from the written default and not
    // from the oral one, which SetUp left empty.
    editor.DefComplaintKind = 1;
    TSimpleDocEditData data;
    asNew(data);
    Variant unit, way, official;
    QString unitText;
    run(data, [&](TComplaintEditorForm* card) {
        const TComplaintData& c = card->WorkingRecord();
        unit = c.ADMIN_UNIT_ID.Key;
        way = c.OBTAIN_TYPE_ID.Key;
        official = c.FIRST_OFFICIAL_ID.Key;
        unitText = card->AdminUnitEdit->text();
    });
    // Key and text are checked separately: the key is what gets saved, the text shows that the
    // editor was filled as well.
    EXPECT_EQ(unit.ToInt(), unit_);
    EXPECT_EQ(unitText, QStringLiteral("Шевченківський район"));
    EXPECT_EQ(way.ToInt(), obtainType_);
    EXPECT_TRUE(official.IsEmptyOrNull()) << "a default that is not found leaves the field empty";
}

// The right to hand over, bit 0x20, depends on there being an official to hand over to, even for a
// user who holds the right itself.
TEST_F(ComplaintCard, TheHandOverRightFollowsTheAddressee)
{
    TSimpleDocEditData data;
    asNew(data);
    std::uint32_t withOfficial = 0, without = 0;
    run(data, [&](TComplaintEditorForm* card) {
        TComplaintData& c = card->WorkingRecord();
        c.FIRST_OFFICIAL_ID.Key = Variant(official_);
        // The key was set straight in the record, so the handler that a real choice in the lookup
        // would fire is called by hand. It is what works the rights out again.
        card->FirstOfficialEdit->OnAfterSelectData(card->FirstOfficialEdit, true);
        withOfficial = card->Rights();
        c.FIRST_OFFICIAL_ID.Key = Variant();
        // The same call with an empty key takes the bit away again, which shows that the handler
        // recalculates it and does not only add it.
        card->FirstOfficialEdit->OnAfterSelectData(card->FirstOfficialEdit, true);
        without = card->Rights();
    });
    EXPECT_TRUE(withOfficial & 0x20u);
    EXPECT_FALSE(without & 0x20u);
}

// The first run presses OK without a change and must leave the row alone; the second changes the
// name, is asked for confirmation and updates the row in place.
TEST_F(ComplaintCard, UnchangedEditWritesNothingAndAChangeIsUpdatedAfterTheConfirmation)
{
    const int id = storedAppeal(41);
    TSimpleDocEditData unchanged;
    asEdit(unchanged, id);
    const TRun quiet = run(unchanged, [&](TComplaintEditorForm* card) {
        EXPECT_FALSE(card->IsReadOnly());
        EXPECT_EQ(card->NumberEdit->text(), QStringLiteral("41"));
        EXPECT_EQ(card->HeldYear(), 0) << "an existing appeal reserves nothing";
        card->acCommit->trigger();
    });
    EXPECT_TRUE(quiet.messages.isEmpty()) << quiet.messages.join(u'|').toStdString();
    EXPECT_EQ(unchanged.RefreshMode, 0);
    // storedAppeal() wrote 0 and a save by the card turns it into 1, so 0 proves that OK did no
    // update at all, not merely one with equal values.
    EXPECT_EQ(count(QStringLiteral("SELECT IS_COMPLITE_RECORD FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id}), 0)
        << "nothing was written";

    TSimpleDocEditData changed;
    asEdit(changed, id);
    const TRun r = run(
        changed,
        [&](TComplaintEditorForm* card) {
            card->DeclarantNameEdit->setText(QStringLiteral("Петренко Павло"));
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    // Exactly one message, the confirmation of the change, and "Так" accepts it.
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(changed.RefreshMode, 2);
    EXPECT_EQ(changed.Id.ToInt(), id);
    auto tr = StartTransaction(*other_);
    const QVariantList row =
        FirstRow(*tr, QStringLiteral("SELECT DECLARANT_NAME, IS_COMPLITE_RECORD FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id});
    EXPECT_EQ(row[0].toString(), QStringLiteral("Петренко Павло"));
    EXPECT_EQ(row[1].toInt(), 1);
    // Still one appeal in the journal: the edit changed the row and made no new one.
    EXPECT_EQ(appealsInJournal(), 1);
}

// Follows one property over four cards: not bound and therefore hidden, bound and cancelled, bound
// and accepted on a stored appeal, and entered on a new appeal.
TEST_F(ComplaintCard, AdditionalPropertiesShowOnlyWhenBoundAndGoWithTheAppeal)
{
    const int id = storedAppeal(43);
    // No binding: the page stays hidden and OK writes as before.
    TSimpleDocEditData plain;
    asEdit(plain, id);
    run(plain, [&](TComplaintEditorForm* card) {
        EXPECT_FALSE(card->PageControl->isTabVisible(card->PageControl->indexOf(card->AddPropertiesSheet)));
        card->acCommit->trigger();
    });

    const int info = write(QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                          "ADD_PROPERTY_ATTRIBUTES) VALUES ('Номер справи', :C, 4) "
                                          "RETURNING ADD_PROPERTY_INFO_ID"),
                           {QStringLiteral("НС%1").arg(journal_)})
                         .toInt();
    // The 1 after the journal binds the property to appeals; the tests of the questions list bind
    // theirs with 2.
    const int link = write(QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,1,:I,0,0,-1,"
                                          "NULL,NULL,NULL,0,0,0,0,1,NULL,NULL)"),
                           {journal_, info})
                         .toInt();
    // The value is looked up by the link alone, which is enough as long as only one appeal holds
    // one. After the new appeal is saved there are two, so the last check adds the object's key.
    const QString value = QStringLiteral("SELECT STRING_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L");
    // The asserts inside return from this helper only. If the page or the editor is missing, the
    // caller goes on without the text and fails at its own checks.
    const auto enter = [&](TComplaintEditorForm* card, const QString& text) {
        const int page = card->PageControl->indexOf(card->AddPropertiesSheet);
        ASSERT_TRUE(card->PageControl->isTabVisible(page));
        // The frame is looked at only after the page is known to be visible, and EditorOf() is
        // asked for the editor of this one link. The cast checks that a text property gets a
        // one-line edit.
        ASSERT_TRUE(card->AddPropertiesFrame);
        auto* edit = qobject_cast<TLazyEdit*>(card->AddPropertiesFrame->EditorOf(link));
        ASSERT_TRUE(edit);
        edit->setText(text);
    };
    // Cancel keeps no value.
    TSimpleDocEditData cancelled;
    asEdit(cancelled, id);
    // The value is typed and the card closed without OK.
    run(cancelled, [&](TComplaintEditorForm* card) { enter(card, QStringLiteral("12/3")); });
    // No row at all is expected, not an empty text: write() gives an invalid variant only when the
    // query finds nothing.
    EXPECT_FALSE(write(value, {link}).isValid());
    // OK on an appeal whose own fields stand stores the value with it, once the change is agreed.
    TSimpleDocEditData accepted;
    asEdit(accepted, id);
    const TRun r = run(
        accepted,
        [&](TComplaintEditorForm* card) {
            enter(card, QStringLiteral("12/3"));
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    // The property alone counts as a change of the appeal, so the same confirmation appears as for
    // a change of its own fields.
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()});
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(write(value, {link}).toString(), QStringLiteral("12/3"));
    EXPECT_TRUE(accepted.Changed);

    // A new appeal stores its values with its insert.
    TSimpleDocEditData added;
    asNew(added);
    const TRun n = run(added, [&](TComplaintEditorForm* card) {
        fill(card);
        // Typed before the main page is left, when the appeal has no key yet. The value has to
        // wait for the insert and then be stored under the key the appeal gets.
        enter(card, QStringLiteral("7/1"));
        toQuestions(card);
        addQuestion(card);
        card->acCommit->trigger();
    });
    EXPECT_EQ(n.result, 1) << n.messages.join(u'|').toStdString();
    EXPECT_EQ(write(QStringLiteral("SELECT STRING_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L AND "
                                   "ADD_PROPERTY_OBJECT_ID=:O"),
                    {link, added.Id.ToInt()})
                  .toString(),
              QStringLiteral("7/1"));
}

// A value typed into a property of a stored appeal is a change of the appeal: Ctrl+S asks before
// it is kept; No closes the card without it, Cancel keeps the card open with it.
TEST_F(ComplaintCard, APropertyAloneTypedIsAskedAboutAsAChangeOfTheAppeal)
{
    // The shared helper opens the card several times with different answers. It hands in its own
    // data so that it can read the outcome, and asEdit() runs inside the callback so that every
    // opening starts from a fresh record.
    const int id = storedAppeal(45);
    const int link = bindTextProperty(journal_, 1, QStringLiteral("ЗВ%1").arg(journal_));
    expectAPropertyAloneAskedAbout<TComplaintEditorForm>(
        id, link,
        [&](const std::function<void(TComplaintEditorForm*)>& act, const QString& answer, TSimpleDocEditData& data) {
            asEdit(data, id);
            return run(data, act, answer);
        },
        [](auto* card) -> TAddPropertiesEditFrame* { return card->AddPropertiesFrame; });
}

// A date typed alone in a date-and-time property, with the clerk's usual masks, is taken at its
// midnight.
TEST_F(ComplaintCard, ADateAloneInADateAndTimePropertyIsItsMidnight)
{
    // A named object, since the masks are in force as long as it lives. It must exist before the
    // card opens.
    const proptest::DefaultEntryMasks masks;
    const int id = storedAppeal(44);
    const int link = bindDateTimeProperty(journal_, 1, QStringLiteral("ДЧ%1").arg(journal_));
    TSimpleDocEditData data;
    asEdit(data, id);
    const TRun r = run(
        data,
        [&](TComplaintEditorForm* card) {
            proptest::TypeIntoProperty(card->PageControl, card->AddPropertiesSheet, card->AddPropertiesFrame, link,
                                       proptest::kDateAlone);
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    // The list holds the confirmation alone, so the incomplete entry passed without any complaint
    // about the missing time.
    EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()});
    EXPECT_EQ(r.result, 1);
    // Read back from the database under the link and the appeal, which shows the value as it was
    // stored and not as the editor displays it.
    EXPECT_EQ(storedTimestamp(link, id), proptest::kDateAloneMidnight);
}

// The questions list joins a property only for a spare column it shows, and that column brings
// the question's value.
TEST_F(ComplaintCard, TheQuestionsListShowsABoundPropertyInItsSpareColumn)
{
    // Bound with 2, so the value belongs to a question and is stored under the question's key, not
    // the appeal's. The key is read back because storedAppeal() returns only the appeal's.
    const int id = storedAppeal(44);
    const int question = count(QStringLiteral("SELECT COMPL_QUESTION_ID FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"), {id});
    const QString code = QStringLiteral("ПТ%1").arg(journal_);
    storeTextValue(bindTextProperty(journal_, 2, code), 2, question, QStringLiteral("справа 5"));
    TSimpleDocEditData data;
    asEdit(data, id);
    run(data, [&](TComplaintEditorForm* card) {
        TDBExtGrid* grid = card->QuestionsGrid;
        TIBQuery* q = grid->DataSet();
        // The three spare columns must exist and start hidden. A visible one would already bring
        // its join into the first reading below.
        for (const char* name : {"AP1", "AP2", "AP3"})
            ASSERT_TRUE(grid->FindColumn(QString::fromLatin1(name)) && !grid->FindColumn(QString::fromLatin1(name))->Visible());
        // The list is read again so that the statement is built for the columns visible now; the
        // SQL is worth inspecting only after such a reading.
        card->QueryData(nullptr, Variant(), nullptr, true);
        EXPECT_FALSE(q->SQL().join(u' ').contains(QStringLiteral("GETADDPROPERTYDATA")));
        proptest::ShowTextPropertyColumn(grid, QStringLiteral("AP2"), code, 2);
        card->QueryData(nullptr, Variant(), nullptr, true);
        const QString sql = q->SQL().join(u' ');
        // One visible spare column gives one call, although the list has three such columns.
        // Joining for the hidden ones would make the count 3.
        EXPECT_EQ(sql.count(QStringLiteral("GETADDPROPERTYDATA")), 1) << sql.toStdString();
        ASSERT_TRUE(q->Active() && !q->IsEmpty());
        EXPECT_EQ(q->FieldByName(QStringLiteral("AP2")).AsString(), QStringLiteral("справа 5"));
    });
}

// The questions list shows each question's state, stages and overdue marks beside its content,
// and any of its columns can be shown.
TEST_F(ComplaintCard, TheQuestionsListShowsTheStatesOfTheQuestions)
{
    // The question is made one under execution with a desired date, so that the state and overdue
    // columns have something to show.
    const int id = storedAppeal(46);
    write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                         "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 09:00', DESIRED_CONSIDERATION_DATE=TIMESTAMP "
                         "'2026-05-20 00:00' WHERE COMPLAINT_ID=:A"),
          {official_, id});
    TSimpleDocEditData data;
    asEdit(data, id);
    QStringList shown;
    Variant overdue, state;
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        TDBExtGrid* grid = card->QuestionsGrid;
        // The content column may not be hidden, so a question can always be recognised in the
        // list.
        EXPECT_FALSE(grid->FindColumn(QStringLiteral("COMPL_QUESTION_CONTENT"))->CanBeHide());
        // The names are collected before all the columns are switched on: the list compared below
        // is the set visible by default. The spare property columns are left out, as they depend
        // on what is bound.
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (grid->Columns()[i]->Visible() && !grid->Columns()[i]->FieldName.startsWith(QStringLiteral("AP")))
                shown << grid->Columns()[i]->FieldName;
        for (int i = 0; i < grid->Columns().Count(); ++i)
            grid->Columns()[i]->SetVisible(true);
        // The reading after the columns are switched on proves that the statement still works with
        // all of them, and it brings the values of those hidden before.
        card->QueryData(nullptr, Variant(), nullptr, true);
        TIBQuery* q = grid->DataSet();
        ASSERT_TRUE(q->Active() && !q->IsEmpty());
        overdue = q->FieldByName(QStringLiteral("COMPL_QUESTION_IS_OVERDUE")).AsVariant();
        state = q->FieldByName(QStringLiteral("COMPL_QUESTION_STATE")).AsVariant();
        // This column holds the state as a number, while COMPL_QUESTION_STATE of the same row
        // brings a letter for display.
        EXPECT_EQ(q->FieldByName(QStringLiteral("QUESTION_STATE")).AsInteger(), 1);
        // The own control and the validity are marks: blank without them.
        for (const char* flag : {"SELF_CONTROL", "VALIDITY"}) {
            // An unset mark is displayed as one space, not as an empty text and not as 0.
            const TDBExtGridColumn* column = grid->FindColumn(QString::fromLatin1(flag));
            EXPECT_EQ(column->DisplayText(QStringLiteral("0")), QStringLiteral(" ")) << flag;
            EXPECT_EQ(column->DisplayText(QStringLiteral("1")), QString(QChar(0x221A))) << flag;
        }
    });
    EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(shown, (QStringList{"QUESTION_CODE", "COMPL_QUESTION_CONTENT", "REPEATEDLY", "SELF_CONTROL",
                                  "MAIN_CONSIDERATION_DATE", "COMPL_QUESTION_STATE", "COMPL_QUESTION_IS_OVERDUE",
                                  "ADD_TASK_STAGE_TYPE", "ADD_IS_OVERDUE"}));
    // The coded columns bring their codes: the overdue mark and "В" of a question in execution.
    EXPECT_EQ(overdue.ToString(), QString(QChar(0x221A))) << "decided by the 20th of May, still open";
    EXPECT_EQ(state.ToString(), QStringLiteral("В"));
}

// The second connection holds the row for as long as the card is open. The card must still open
// and show the appeal, but without any of the rights to change it.
TEST_F(ComplaintCard, AnAppealLockedElsewhereOpensReadOnlyWithTheLockMessage)
{
    const int id = storedAppeal(42);
    // The application's handler shows its own text for a lock conflict.
    TellLockConflictsAsTheApplication();
    auto holder = StartTransaction(*other_);
    // The lock lasts until the holder's transaction ends, so the rollback has to come after the
    // card's run.
    Scalar(*holder, QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"), {id});
    TSimpleDocEditData data;
    asEdit(data, id);
    bool readOnly = false;
    bool nameReadOnly = false;
    bool commitOffered = true;
    QString caption;
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        readOnly = card->IsReadOnly();
        nameReadOnly = card->DeclarantNameEdit->isReadOnly();
        commitOffered = card->acCommit->isEnabled();
        caption = card->windowTitle();
        // The change rights are removed from the card's rights as a whole, so the actions for the
        // questions that depend on them go too.
        EXPECT_EQ(card->Rights() & kDocumentChangeRights, 0u);
        // Triggering a disabled action does nothing, so this must pass without a save; RefreshMode
        // 0 below confirms it.
        card->acCommit->trigger();
    });
    holder->Rollback();
    ASSERT_FALSE(r.messages.isEmpty());
    // Only the first message is fixed, the one that explains why the card cannot be edited.
    EXPECT_EQ(r.messages.first(), Asr::_msgRecordIsLock.toString());
    EXPECT_EQ(r.shown, 1);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(nameReadOnly);
    EXPECT_FALSE(commitOffered) << "the questions are the holder's to change as well";
    EXPECT_TRUE(caption.endsWith(QStringLiteral("(лише перегляд)"))) << caption.toStdString();
    EXPECT_EQ(data.RefreshMode, 0);
}

// Each case fills a valid card and spoils one thing, so exactly one message may come. It also
// checks where the user ends up: the page, the focused field, and whether the appeal was let into
// the transaction.
TEST_F(ComplaintCard, RefusalsOfTheChecks)
{
    const int taken = 900;
    storedAppeal(taken);
    // Asked through write(), so the number is reserved by the other user and stays reserved for
    // all the cases. It is also the one reservation left at the end.
    const int othersReservation =
        write(QStringLiteral("SELECT FREENUMBER FROM SYS$GETFREECOMPLNUMBER(:J,2026,NULL)"), {journal_}).toInt();
    struct Case {
        const char* name;
        // Runs after fill() and before the check, so it sees an acceptable card and needs to
        // change only what its case is about.
        std::function<void(ComplaintCard*, TComplaintEditorForm*)> spoil;
        QString message;  // the whole text, or its beginning when it ends with "…"
        const char* page;
        const char* focus;
        bool ok = false;  // accept the card, instead of leaving the main page
    };
    using F = TComplaintEditorForm;
    using T = ComplaintCard;
    // Because the rest of the card is valid, the order of the checks matters only when two things
    // are wrong. The case with neither pages nor storage term fixes that order: the pages are
    // reported first.
    const Case cases[] = {
        {"no declarant", [](T*, F* f) { f->DeclarantNameEdit->setText(QStringLiteral("  ")); },
         QStringLiteral("Не вказано ПІБ або назву заявника."), "MainSheet", "DeclarantNameEdit"},
        {"collective of one",
         [](T*, F* f) {
             // The type is set before the number. Choosing the collective type fills the number
             // with 2, which would overwrite the 1 had it been entered first.
             f->ComplTypeBox->setCurrentIndex(1);
             f->CitizenNumEdit->setText(QStringLiteral("1"));
         },
         QStringLiteral("Кількість осіб, що звернулися для колективних звернень не може бути менше двох."), "MainSheet",
         "CitizenNumEdit"},
        {"no category", [](T*, F* f) { f->WorkingRecord().DECLARANT_CATEGORY_ID.Key = Variant(); },
         QStringLiteral("Не вказано категорію заявника."), "MainSheet", "DeclarantCategoryEdit"},
        {"no social status", [](T*, F* f) { f->WorkingRecord().DECLARANT_SOCIAL_STATUS_ID.Key = Variant(); },
         QStringLiteral("Не вказано соціальний статус заявника."), "MainSheet", "SocialStatusEdit"},
        {"no address", [](T*, F* f) { f->FullAddressEdit->clear(); }, QStringLiteral("Не вказано адресу заявника."),
         "MainSheet", "FullAddressEdit"},
        {"no administrative unit", [](T*, F* f) { f->WorkingRecord().ADMIN_UNIT_ID.Key = Variant(); },
         QStringLiteral("Не вказано адміністративну одиницю, до якої належить заявник."), "MainSheet", "AdminUnitEdit"},
        {"number 0", [](T*, F* f) { f->NumberEdit->setText(QStringLiteral("0")); },
         QStringLiteral("Невірний номер звернення."), "MainSheet", "NumberEdit"},
        {"tally 0", [](T*, F* f) { f->TallyNumberEdit->setText(QStringLiteral("0")); },
         QStringLiteral("Невірний номер дублету."), "MainSheet", "TallyNumberEdit"},
        {"number held by another user",
         [othersReservation](T*, F* f) { f->NumberEdit->setText(QString::number(othersReservation)); },
         QStringLiteral("Звернення з номером %1 вже зарезервовано користувачем …").arg(othersReservation), "MainSheet",
         "NumberEdit"},
        {"number in use", [taken](T*, F* f) { f->NumberEdit->setText(QString::number(taken)); },
         QStringLiteral("Звернення з номером %1 вже зареєстровано у 2026 році.").arg(taken), "MainSheet", "NumberEdit"},
        {"no way of receipt", [](T*, F* f) { f->WorkingRecord().OBTAIN_TYPE_ID.Key = Variant(); },
         QStringLiteral("Не вказано варіант надходження документа."), "MainSheet", "ObtainTypeEdit"},
        {"way of receipt of another kind", [](T*, F* f) { f->ComplKindBox->setCurrentIndex(0); },
         QStringLiteral("Вказаний варіант надходження не відповідає виду звернення ."), "MainSheet", "ObtainTypeEdit"},
        {"no addressee", [](T*, F* f) { f->WorkingRecord().FIRST_OFFICIAL_ID.Key = Variant(); },
         QStringLiteral("Не вказано особу, до якої адресовано звернення."), "MainSheet", "FirstOfficialEdit"},
        {"no questions per card", [](T*, F* f) { f->QuesrionsOnCardEdit->setText(QStringLiteral("0")); },
         QStringLiteral("Кількість питань на РКК не може бути менш одного."), "MainSheet", "QuesrionsOnCardEdit"},
        {"four questions per card", [](T*, F* f) { f->QuesrionsOnCardEdit->setText(QStringLiteral("4")); },
         QStringLiteral("Кількість питань на РКК не може бути більше трьох."), "MainSheet", "QuesrionsOnCardEdit"},
        {"no pages", [](T*, F* f) { f->AffairPagesEdit->setText(QStringLiteral("0")); },
         QStringLiteral("Кількість аркушів у справі не може бути менш одного."), "MainSheet", "AffairPagesEdit"},
        {"no storage term", [](T*, F* f) { f->StorageTermEdit->setText(QStringLiteral("0")); },
         QStringLiteral("Термін зберігання справи не може бути менш одного року."), "MainSheet", "StorageTermEdit"},
        {"no pages nor storage term: the pages first",
         [](T*, F* f) {
             // Both numbers are wrong, but one message is expected: the checks stop at the first
             // refusal.
             f->AffairPagesEdit->setText(QStringLiteral("0"));
             f->StorageTermEdit->setText(QStringLiteral("0"));
         },
         QStringLiteral("Кількість аркушів у справі не може бути менш одного."), "MainSheet", "AffairPagesEdit"},
        {"no questions on OK", [](T*, F*) {}, QStringLiteral("Не вказано жодне питання."), "QuestionsSheet",
         "QuestionsGrid", true},
    };
    for (const Case& c : cases) {
        // A fresh card for every case, so that what one case spoilt cannot reach the next.
        TSimpleDocEditData data;
        asNew(data);
        QString page, focus;
        bool stored = true;
        const TRun r = run(data, [&](TComplaintEditorForm* card) {
            fill(card);
            c.spoil(this, card);
            // OK is pressed from the main page. That page is checked and stored on the way, before
            // the missing questions are noticed.
            if (c.ok)
                card->acCommit->trigger();
            else
                toQuestions(card);
            // Page, focus and Inserted() are read inside the run, as the card is gone when it
            // returns.
            page = card->PageControl->currentWidget()->objectName();
            focus = formtest::FocusedName(card);
            stored = card->Inserted();
        });
        ASSERT_EQ(r.messages.size(), 1) << c.name << ": " << r.messages.join(u'|').toStdString();
        // For a text ending in the ellipsis only the beginning is compared: chopped(1) removes
        // that one character and startsWith() does the rest. It serves the message that ends with
        // another user's name.
        if (c.message.endsWith(u'…'))
            EXPECT_TRUE(r.messages.first().startsWith(c.message.chopped(1))) << c.name << ": " << r.messages.first().toStdString();
        else
            EXPECT_EQ(r.messages.first(), c.message) << c.name;
        EXPECT_EQ(page, QString::fromLatin1(c.page)) << c.name;
        EXPECT_EQ(focus, QString::fromLatin1(c.focus)) << c.name;
        // For the last case stored is true although nothing is saved: the main page passed and the
        // appeal entered the card's transaction, then OK failed on the questions. For all the
        // others the refusal came first.
        EXPECT_EQ(stored, c.ok) << c.name << ": only a main page that passed stores the appeal";
        EXPECT_EQ(data.RefreshMode, 0) << c.name;
    }
    // The one appeal is the one stored under the taken number; none of the refused cards committed
    // anything.
    EXPECT_EQ(appealsInJournal(), 1);
    EXPECT_EQ(reservations(), 1) << "the cards gave their numbers back";
}

// The questions of the checks answered both ways, and the refusals that come from the journal's
// parameters.
TEST_F(ComplaintCard, QuestionsAndJournalParameters)
{
    // Packs the term as the journal's column holds it: the control in the low bits, the term less
    // one from bit 3. terms(1, 30) is 1 | (29 << 3), that is 233; terms(0, 30) gives 232, and
    // terms(2, 30) gives 234.
    const auto terms = [](int control, int days) { return control | ((days - 1) << 3); };
    struct Case {
        // Shown with each failed check, since the loop makes all the cases share the same lines.
        const char* name;
        QString prepare;  // a statement on the journal (:J), run before the card opens
        // May be empty where the prepared journal is enough to bring the message up. Calling an
        // empty std::function throws, so the loop tests it before use for the cases of the main
        // page; every case with ok set has one.
        std::function<void(TComplaintEditorForm*)> spoil;
        bool ok;  // accept the card with a question, instead of leaving the main page
        const char* button;
        QString message;
        const char* focus;
        // What it means depends on ok: with it, that the appeal was committed; without it, that
        // the main page let the appeal into the transaction.
        bool passes;
    };
    using F = TComplaintEditorForm;
    auto undetermined = [](F* f) { f->DeclarantSexBox->setCurrentIndex(2); };
    // Needs a question to exist, so it belongs to the cases with ok set, where it runs after
    // addQuestion(). From 4 May to 1 July is 58 days, well over the limit of 30.
    auto lateTerm = [](F* f) {
        Scalar(*f->LocalDataModule->GetTransaction(),
               QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET DESIRED_CONSIDERATION_DATE=TIMESTAMP '2026-07-01 00:00' "
                              "WHERE COMPLAINT_ID=:A"),
               {f->WorkingRecord().Id.ToInt()});
    };
    // Adds a second question that is already handed over next to the one from addQuestion(), which
    // is still at registration. The mixture is what the card asks about.
    auto partial = [](F* f) {
        Scalar(*f->LocalDataModule->GetTransaction(),
               QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                              "FIRST_OFFICIAL_DATE, COMPL_QUESTION_CONTENT) VALUES (:A, 1, TIMESTAMP '2026-05-05 09:00', "
                              "'Вивіз сміття')"),
               {f->WorkingRecord().Id.ToInt()});
    };
    const QString sex = QStringLiteral("Не визначена стать заявника. Ви дійсно бажаєте зберегти ці дані?");
    const QString classification = QStringLiteral("Не визначено класифікацію звернення за додатковим класифікатором.");
    const QString term = QStringLiteral("Термін розгляду по деяких питаннях перевищує максимальний термін, встановлений "
                                        "для поточного реєстраційного журналу.");
    const QString half = QStringLiteral("Не всі питання звернення передані на виконання. Ви дійсно бажаєте зберегти дані?");
    const QString byHandbook = QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=128 WHERE "
                                              "REG_JOURNAL_ID=:J");
    // The district and the address are inserted once here, and both answers use the same function.
    const auto elsewhere = baseAddressElsewhere();
    const QString units = QStringLiteral("Адміністративна одиниця базової адреси не збігається із зазначенню у "
                                         "зверненні. Ви дійсно бажаєте зберегти вказані дані?");
    // The journal's bits as these cases use them: 2 asks about a missing classification and lets
    // it pass, 3 refuses it outright, 128 demands a base address from the handbook. In the term
    // cases control 1 asks and control 0 refuses.
    const Case cases[] = {
        {"sex undetermined, no", {}, undetermined, false, "Ні", sex, "DeclarantSexBox", false},
        {"sex undetermined, yes", {}, undetermined, false, "Так", sex, "", true},
        {"classification required", QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=3 WHERE "
                                                    "REG_JOURNAL_ID=:J"),
         {}, false, "ОК", classification, "AddClassificationEdit", false},
        {"classification desirable, no",
         QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=2 WHERE REG_JOURNAL_ID=:J"), {}, false,
         "Ні", classification + QStringLiteral(" Ви дійсно бажаєте зберегти вказані дані?"), "AddClassificationEdit", false},
        {"classification desirable, yes",
         QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=2 WHERE REG_JOURNAL_ID=:J"), {}, false,
         "Так", classification + QStringLiteral(" Ви дійсно бажаєте зберегти вказані дані?"), "", true},
        {"base address from the handbook",
         QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=128 WHERE REG_JOURNAL_ID=:J"), {}, false,
         "ОК", QStringLiteral("Не вказано базову адресу."), "AddressEdit", false},
        {"base address in another district, no", byHandbook, elsewhere, false, "Ні", units, "AdminUnitEdit", false},
        {"base address in another district, yes", byHandbook, elsewhere, false, "Так", units, "", true},
        {"before the journal's period",
         QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, DOC_VIEW_START_DATE) "
                        "VALUES (1, :J, 47, TIMESTAMP '2026-06-01 00:00')"),
         {}, false, "ОК",
         QStringLiteral("Дата реєстрації документа не може бути раніш за %1.").arg(DateToStr(EncodeDate(2026, 6, 1))),
         "RegisterDateEdit", false},
        {"term exceeded, warning, no",
         QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_TERM_LIMITS=%1 WHERE REG_JOURNAL_ID=:J")
             .arg(terms(1, 30)),
         lateTerm, true, "Ні", term + QStringLiteral("\r\nВи дійсно бажаєте зберегти ці дані?"), "", false},
        {"term exceeded, warning, yes",
         QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_TERM_LIMITS=%1 WHERE REG_JOURNAL_ID=:J")
             .arg(terms(1, 30)),
         lateTerm, true, "Так", term + QStringLiteral("\r\nВи дійсно бажаєте зберегти ці дані?"), "", true},
        {"term exceeded, hard",
         QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_TERM_LIMITS=%1 WHERE REG_JOURNAL_ID=:J")
             .arg(terms(0, 30)),
         lateTerm, true, "ОК", term, "", false},
        {"partial hand-over, no", {}, partial, true, "Ні", half, "QuestionsGrid", false},
        {"partial hand-over, yes", {}, partial, true, "Так", half, "", true},
    };
    // The journal's neutral state: no bits set, and term control 2, with which the cases that are
    // not about terms run.
    const QString reset = QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0, "
                                         "REG_JOURNAL_TERM_LIMITS=%1 WHERE REG_JOURNAL_ID=:J")
                              .arg(terms(2, 30));
    for (const Case& c : cases) {
        // The statements of a case are committed and would stay for the next one, so the journal
        // and the rights are put back before each.
        write(reset, {journal_});
        write(QStringLiteral("DELETE FROM USER_ACCESS_PARAMS WHERE USER_ID=1 AND REG_JOURNAL_ID=:J"), {journal_});
        if (!c.prepare.isEmpty())
            write(c.prepare, {journal_});
        TSimpleDocEditData data;
        asNew(data);
        QString focus;
        bool stored = false;
        const TRun r = run(
            data,
            [&](TComplaintEditorForm* card) {
                fill(card);
                // The cases of the main page are spoilt before it is left. Those with ok set are
                // spoilt later, as they need the stored appeal and its question.
                if (!c.ok && c.spoil)
                    c.spoil(card);
                toQuestions(card);
                if (c.ok) {
                    addQuestion(card);
                    c.spoil(card);
                    card->acCommit->trigger();
                }
                // Meaningful for the cases of the main page; for those that press OK the result is
                // taken from RefreshMode instead.
                stored = card->Inserted();
                // The focus is read only while the card is still open. An accepted card has closed
                // by now, and its cases name no field.
                if (card->isVisible()) {
                    focus = formtest::FocusedName(card);
                }
            },
            QString::fromUtf8(c.button));
        ASSERT_FALSE(r.messages.isEmpty()) << c.name;
        // Only the first message is compared, as the card may ask more on its way out after a case
        // is decided.
        EXPECT_EQ(r.messages.first(), c.message) << c.name;
        if (*c.focus)
            EXPECT_EQ(focus, QString::fromLatin1(c.focus)) << c.name;
        // Two examples: the hard term limit has ok set and ends with RefreshMode 0, so false meets
        // passes false; the undetermined sex answered "Так" has no ok, and Inserted() is true.
        EXPECT_EQ(c.ok ? data.RefreshMode == 1 : stored, c.passes) << c.name;
    }
    // The last case's settings are cleared as well, since the loop resets only before a case.
    write(reset, {journal_});
    write(QStringLiteral("DELETE FROM USER_ACCESS_PARAMS WHERE USER_ID=1 AND REG_JOURNAL_ID=:J"), {journal_});
}

// The undetermined sex is asked once in a showing of the card, when it is let stand: its later
// checks do not ask again, a change of the sex asks anew, and every card the stored appeal opens
// in asks again.
TEST_F(ComplaintCard, TheUndeterminedSexIsAskedOnceInEveryShowingOfTheCard)
{
    const QString sex = QStringLiteral("Не визначена стать заявника. Ви дійсно бажаєте зберегти ці дані?");
    // Index 2 leaves the sex undetermined. The registration leaves the main page twice and presses
    // OK, so its checks run more than once while the list below allows only one question.
    const TTwoSaves saves = registerAndSaveAgain([](TComplaintEditorForm* card) { card->DeclarantSexBox->setCurrentIndex(2); });
    EXPECT_EQ(saves.registered, QStringList{sex});
    // Counted and not compared whole, because this save also brings the confirmation of the
    // changed telephone.
    EXPECT_EQ(saves.saved.count(sex), 1) << saves.saved.join(u'|').toStdString();

    TSimpleDocEditData changed;
    asEdit(changed, saves.id);
    const TRun again = run(
        changed,
        [&](TComplaintEditorForm* card) {
            // The first departure asks. The second comes with the same answer still standing and
            // is silent. Setting the box to 1 and back to 2 ends on the old value but counts as a
            // new choice, so the third departure asks again: two questions in all.
            toQuestions(card);
            card->PageControl->setCurrentWidget(card->MainSheet);
            toQuestions(card);
            card->PageControl->setCurrentWidget(card->MainSheet);
            card->DeclarantSexBox->setCurrentIndex(1);
            card->DeclarantSexBox->setCurrentIndex(2);
            toQuestions(card);
        },
        QStringLiteral("Так"));
    EXPECT_EQ(again.messages, (QStringList{sex, sex}));
}

// The base address in another district is asked once in a showing of the card for the two
// districts as they stand: its later checks do not ask again, every card the stored appeal opens
// in asks again; a base address in the appeal's own district is not asked about.
TEST_F(ComplaintCard, TheDistrictOfTheBaseAddressIsAskedOnceInEveryShowingOfTheCard)
{
    // With this bit the journal takes base addresses from the handbook, and the district of the
    // address can be compared with the appeal's.
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=128 WHERE REG_JOURNAL_ID=:J"), {journal_});
    const auto elsewhere = baseAddressElsewhere();
    const QString units = QStringLiteral("Адміністративна одиниця базової адреси не збігається із зазначенню у "
                                         "зверненні. Ви дійсно бажаєте зберегти вказані дані?");
    // The appeal is saved with its base address in one district and the appeal itself in another.
    // The cases below start from that stored disagreement.
    const TTwoSaves saves = registerAndSaveAgain(elsewhere);
    EXPECT_EQ(saves.registered, QStringList{units});
    EXPECT_EQ(saves.saved.count(units), 1) << saves.saved.join(u'|').toStdString();

    // A third district, unlike both the appeal's and the base address's, so that the first case
    // changes the pair and still leaves the two apart.
    const int third = nextKey();
    write(QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES (:I, :C, "
                         "'Деснянський район')"),
          {third, QString::number(third)});
    // Neither case presses OK, so the stored appeal stays the same and the second case does not
    // depend on the first.
    const struct {
        const char* what;
        std::function<void(TComplaintEditorForm*)> change;
        bool asked;
    } changes[] = {
        {"another district of the appeal", [third](TComplaintEditorForm* card) {
             card->WorkingRecord().ADMIN_UNIT_ID.Key = Variant(third);
         }, true},
        {"the base address's own district", [](TComplaintEditorForm* card) {
             // The appeal takes over the district of its base address. With the two equal there is
             // nothing to ask.
             TComplaintData& c = card->WorkingRecord();
             c.ADMIN_UNIT_ID.Key = c.ADDRESS_ID.AdminUnit.Key;
         }, false},
    };
    for (const auto& c : changes) {
        TSimpleDocEditData changed;
        asEdit(changed, saves.id);
        const TRun again = run(
            changed,
            [&](TComplaintEditorForm* card) {
                c.change(card);
                toQuestions(card);
            },
            QStringLiteral("Так"));
        EXPECT_EQ(again.messages.contains(units), c.asked) << c.what << ": " << again.messages.join(u'|').toStdString();
    }
    // The journal goes back to its neutral bits.
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
}

// The base address is looked up among the geonyms the cards may take: one of a retired district
// is never taken, whatever the lookup then offers; one of a district in use is.
TEST_F(ComplaintCard, TheBaseAddressIsNotTakenFromARetiredDistrict)
{
    // A district whose use ended in 2020, with one street in it. The street itself carries no end
    // date; it must be passed over because of its district.
    const int retired = nextKey();
    write(QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME, USED_STOP_DATE) "
                         "VALUES (:I, :C, 'Скасований район', DATE '2020-01-01')"),
          {retired, QString::number(retired)});
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, 'Закрита вулиця', :U)"),
          {retired, retired});
    // The counterpart: a street of the same form in a district in use. It shows that the lookup
    // does take a match and that the first result is not a lookup that never works.
    const int living = nextKey();
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, 'Жива вулиця', :U)"),
          {living, unit_});
    // Where nothing matches, the lookup offers its whole list: the clerk reads it and cancels.
    QStringList offered;
    // Answers the handbook window if the lookup opens it. The addresses are noted before the
    // window is cancelled, so the list offered can be checked as well as the one taken.
    DialogScript<TListLookUpForm> list([&](TListLookUpForm* window) {
        offered << testsupport::FieldTexts(window->DirectoryGrid->DataSet(), QStringLiteral("ADDRESS"));
        window->acCancel->trigger();
    });
    std::vector<int> taken;
    for (const char* typed : {"Закрита", "Жива"}) {
        TSimpleDocEditData data;
        asNew(data);
        run(data, [&](TComplaintEditorForm* card) {
            // The focus is set and the events are processed first, since the typing goes to
            // whatever widget has the focus, as a clerk's would.
            card->AddressEdit->setFocus();
            QApplication::processEvents();
            testsupport::TypeIntoFocus(QString::fromUtf8(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            const Variant key = card->WorkingRecord().ADDRESS_ID.Key;
            // 0 stands for nothing taken. The keys of both streets are larger, so it cannot be
            // confused with either.
            taken.push_back(key.IsEmptyOrNull() ? 0 : key.ToInt());
        }, QStringLiteral("Так"));
    }
    // One entry for each typed name; the two checks by index below rely on it.
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_NE(taken[0], retired) << "the geonym of the retired district";
    EXPECT_FALSE(offered.contains(QStringLiteral("Закрита вулиця"))) << offered.join(u'|').toStdString();
    EXPECT_EQ(taken[1], living);
}

// A read-only card shows its boxes as a clerk may open them, and each goes back to the stored value.
TEST_F(ComplaintCard, TheBoxesOfAReadOnlyCardGoBackToTheStoredValues)
{
    // Appeal 93 is handed over, and the user may change only appeals still at registration, so the
    // card is read-only while its boxes can still take the focus.
    const int id = handedOverUnderRegisteredRights(93);
    TSimpleDocEditData data;
    asEdit(data, id);
    QStringList changed;
    run(data, [&](TComplaintEditorForm* card) {
        for (QComboBox* box : {card->ComplKindBox, card->ComplTypeBox, card->ComplModeBox, card->DeclarantSexBox}) {
            const int stored = box->currentIndex();
            box->setFocus();
            QApplication::processEvents();
            // The key is chosen so that it has somewhere to go: Down from the first entry, Up from
            // any other. Otherwise a box standing at the end of its list would pass without being
            // tried.
            QTest::keyClick(QApplication::focusWidget(), stored == 0 ? Qt::Key_Down : Qt::Key_Up);
            // Two things are checked: the box still has the focus, so it was not simply disabled,
            // and its index is the stored one again.
            if (QApplication::focusWidget() != box || box->currentIndex() != stored)
                changed << box->objectName();
        }
    });
    EXPECT_TRUE(changed.isEmpty()) << changed.join(u',').toStdString();
}

// With the addressee fixed by the hand-over, another kind is taken only when he considers it:
// his mask 2 (written) refuses the oral kind and takes the telegram (kind index + 1 = 3).
TEST_F(ComplaintCard, AFixedAddresseeKeepsTheKindsHeDoesNotConsider)
{
    // The stored appeal is of kind index 1. Up leads to index 0, whose mask is 1, and 1 & 2 is 0:
    // refused, the kind stays 1. Down leads to index 2, and 3 & 2 is 2: taken.
    write(QStringLiteral("UPDATE CITIZEN_PICKUPS SET WHAT_CONSIDER=2 WHERE CITIZEN_PICKUP_ID=:P"), {official_});
    const int id = storedAppeal(94);
    write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                         "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 10:00' WHERE COMPLAINT_ID=:A"),
          {official_, id});
    const struct {
        Qt::Key key;
        int kind;
    } cases[] = {{Qt::Key_Up, 1}, {Qt::Key_Down, 2}};
    for (const auto& c : cases) {
        TSimpleDocEditData data;
        asEdit(data, id);
        bool fixed = false, kept = false;
        int kind = -1;
        run(data, [&](TComplaintEditorForm* card) {
            // The addressee cannot be changed once the question is handed over, so the kind has to
            // give way to him and not the other way round.
            fixed = card->FirstOfficialEdit->isReadOnly();
            card->ComplKindBox->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), c.key);
            kind = card->ComplKindBox->currentIndex();
            // He must still be there after both keys: neither the refused nor the accepted kind
            // may clear the addressee.
            kept = card->WorkingRecord().FIRST_OFFICIAL_ID.HasValue();
        }, QStringLiteral("Так"));
        EXPECT_TRUE(fixed);
        EXPECT_EQ(kind, c.kind) << "key " << c.key;
        EXPECT_TRUE(kept);
    }
}

// A journal that registers at the current time: the card starts at the server's day and its
// date is not typed.
TEST_F(ComplaintCard, ARegistrationDateFixedToTheCurrentTimeIsNotTyped)
{
    write(QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, "
                         "REGISTER_DATE_RESTRICTION) VALUES (1, :J, 2047, -2147483648)"),
          {journal_});
    // A copy, taken before anything is changed. The reference on the next line changes the shared
    // settings themselves.
    const auto saved = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    settings.DefRegDate = 1;
    // A default date far from today, so that a card which took it from the settings, ignoring the
    // journal's rule, would show.
    settings.DefRegDateTime = EncodeDate(2020, 1, 1);
    // The guard restores the settings on every way out of the test, a failed assertion included.
    const auto restore = qScopeGuard([&] { GetApplicationSettings().EditorsSettings.ComplaintEditor = saved; });
    TSimpleDocEditData data;
    asNew(data);
    bool readOnly = false;
    // Taken from the record and not from the edit, as a day with a time part would not equal
    // Date() below.
    TDateTime taken = 0;
    run(data, [&](TComplaintEditorForm* card) {
        readOnly = card->RegisterDateEdit->isReadOnly() && card->RegisterTimeEdit->isReadOnly();
        taken = card->WorkingRecord().COMPLAINT_DATE;
    });
    write(QStringLiteral("DELETE FROM USER_ACCESS_PARAMS WHERE USER_ID=1 AND REG_JOURNAL_ID=:J"), {journal_});
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(taken, Date()) << "the day alone, as the journal keeps no times";
}

TEST_F(ComplaintCard, AJournalWithoutTheRightToRegisterShowsNoCard)
{
    // A user of a key of his own: a small one is what the database gives the next user it makes.
    ActAs(*database_, nextKey(), false);
    TSimpleDocEditData data;
    asNew(data);
    // -1 tells the register that the card was refused for want of the right to register.
    expectNoCard(data, -1, QStringLiteral("Ви не маєте прав на реєстрацію документів у поточному журналі."));
}

// An appeal another user deleted while the register showed it: the card is not shown and the
// user is told why.
TEST_F(ComplaintCard, AnAppealDeletedMeanwhileShowsNoCard)
{
    const int deleted = storedAppeal(45);
    // The questions refer to the appeal, so they are deleted first.
    write(QStringLiteral("DELETE FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:ID"), {deleted});
    write(QStringLiteral("DELETE FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {deleted});
    TSimpleDocEditData edit;
    asEdit(edit, deleted);
    // -2 tells the register that its row no longer exists or cannot be reached.
    expectNoCard(edit, -2, QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним."));
}

// An appeal the user may not view: the card is not shown, he is told so, and the register
// learns it by -3.
TEST_F(ComplaintCard, AnAppealTheUserMayNotViewShowsNoCard)
{
    const int id = storedAppeal(46);
    // 0x7FE is every right of 0x7FF except bit 1, the right to view. None of the others stands in
    // for it.
    signInAsClerk(0x7FE);
    TSimpleDocEditData edit;
    asEdit(edit, id);
    expectNoCard(edit, -3, QStringLiteral("Ви не маєте прав на перегляд даних про цей документ."));
    // The card is opened once more without run(), because the runner's messages are compared as
    // texts and this check is about the icon.
    ModalAnswerer answers;
    TSimpleDocEditData again;
    asEdit(again, id);
    ShowComplaintEditor(again, nullptr, database_.get(), nullptr);
    EXPECT_EQ(answers.Icons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
}

// The column and sort managers of the questions list, by their keys in the focused list, each
// with its help topic.
TEST_F(ComplaintCard, TheQuestionsListHasItsColumnAndSortManagers)
{
    const int id = storedAppeal(47);
    // Has to exist before the keys are pressed: it catches the managers the keys would open and
    // notes the help topic of each.
    GridManagerProbe managers;
    TSimpleDocEditData edit;
    asEdit(edit, id);
    run(edit, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        card->QuestionsGrid->setFocus();
        // The managers belong to the focused list, so the test first makes sure that the focus has
        // arrived there.
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), card->QuestionsGrid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    });
    // One entry in each list: each key opened its own manager once and not the other's.
    EXPECT_EQ(managers.Columns, QList<int>{1013});
    EXPECT_EQ(managers.Sorts, QList<int>{1023});
}

// Checks each field alone, at the moment the user wants to leave it, through the handler that
// decides whether the focus may move on. The card is opened without run(), as the answer to the
// message boxes has to change halfway.
TEST_F(ComplaintCard, FieldEntry)
{
    struct Case {
        const char* field;
        const char* text;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"NumberEdit", "0", "Невірний номер звернення."},
        {"NumberEdit", "12", ""},
        {"CitizenNumEdit", "1", "Кількість осіб, що звернулися для колективних звернень не може бути менше двох."},
        {"TallyNumberEdit", "", ""},
        {"TallyNumberEdit", "0", "Невірний номер дублету."},
        {"QuesrionsOnCardEdit", "4", "Кількість питань на РКК не може бути більше трьох."},
        {"QuesrionsOnCardEdit", "3", ""},
        {"AffairPagesEdit", "", ""},
        {"AffairPagesEdit", "0", "Кількість аркушів у справі не може бути менш одного."},
        {"StorageTermEdit", "", ""},
        {"DeclarantNameEdit", " ", "Не вказано ПІБ або назву заявника."},
        {"FullAddressEdit", "", "Не вказано адресу заявника."},
    };
    TSimpleDocEditData data;
    asNew(data);
    QStringList seen;
    std::vector<bool> accepted;
    ModalAnswerer answers;
    DialogScript<TComplaintEditorForm> script([&](TComplaintEditorForm* card) {
        // The number of persons can be entered only for a collective appeal, so the type is set
        // before the cases. The card proposes 2, the least that is allowed.
        card->ComplTypeBox->setCurrentIndex(1);
        EXPECT_TRUE(card->CitizenNumEdit->isEnabled());
        EXPECT_EQ(card->CitizenNumEdit->text(), QStringLiteral("2"));
        for (const Case& c : cases) {
            auto* edit = card->findChild<TLazyEdit*>(QString::fromLatin1(c.field));
            ASSERT_NE(edit, nullptr) << c.field;
            edit->setText(QString::fromUtf8(c.text));
            // Starts as false, so a field counts as accepted only when its handler says so.
            bool canSet = false;
            edit->OnCanSetNextControl(edit, canSet);
            accepted.push_back(canSet);
        }
        // Letters never reach the number.
        card->NumberEdit->clear();
        // Real key presses, as setText() would go past the filter on typing. Of "1a2" the two
        // digits remain.
        QTest::keyClicks(card->NumberEdit, QStringLiteral("1a2"));
        EXPECT_EQ(card->NumberEdit->text(), QStringLiteral("12"));
        // With a type that is not collective the number falls back to 1 and is closed to entry.
        card->ComplTypeBox->setCurrentIndex(2);
        EXPECT_FALSE(card->CitizenNumEdit->isEnabled());
        EXPECT_EQ(card->CitizenNumEdit->text(), QStringLiteral("1"));
        // The number was typed: its loss is asked.
        answers.SetButton(QStringLiteral("Так"));
        card->acCancel->trigger();
    });
    ShowComplaintEditor(data, nullptr, database_.get(), nullptr);
    // An ASSERT that failed inside the script would leave fewer answers than cases; without this
    // check the loop would read past the end of the vector.
    ASSERT_EQ(accepted.size(), std::size(cases));
    QStringList expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // An empty message means that the field is accepted, so the two sides must agree: true
        // with no text, false with one.
        EXPECT_EQ(accepted[i], *cases[i].message == 0) << cases[i].field << " \"" << cases[i].text << "\"";
        if (*cases[i].message)
            expected << QString::fromUtf8(cases[i].message);
    }
    // The question on closing comes last, after the refusals in the order of the cases.
    expected << QStringLiteral("Дані було змінено. Закрити вікно без збереження змін?");
    EXPECT_EQ(answers.Texts(), expected);
}

TEST_F(ComplaintCard, EnterInTheNameOffersTheEarlierDeclarantsMostFrequentFirst)
{
    // Four appeals, numbered 51 to 54. Two are of the same person, so they have to be offered as
    // one row.
    storedDeclarants(51, {QStringLiteral("Петрук Іван"), QStringLiteral("Петренко Петро"), QStringLiteral("Петренко Петро"),
                          QStringLiteral("Сидоренко Петро")});
    TSimpleDocEditData data;
    asNew(data);
    // Set up before the card runs, since the list opens in the middle of the run. It takes the
    // first row by OK and notes the name in it.
    TOfferedDeclarants chooser(QStringLiteral("DECLARANT_NAME"), true);
    QString name, address, telephone;
    Variant category, unit;
    run(data, [&](TComplaintEditorForm* card) {
        // Typed before the search: the stored appeals have no telephone, so the row chosen must
        // not blank this one.
        card->TelephoneEdit->setText(QStringLiteral("044 000 00 00"));
        // Two beginnings of words. "Петренко Петро" fits both in order. "Петрук Іван" fails on the
        // second, and in "Сидоренко Петро" nothing follows that begins with П.
        enterDeclarant(card, QStringLiteral("Пет П"));
        name = card->DeclarantNameEdit->text();
        address = card->FullAddressEdit->text();
        telephone = card->TelephoneEdit->text();
        category = card->WorkingRecord().DECLARANT_CATEGORY_ID.Key;
        unit = card->WorkingRecord().ADMIN_UNIT_ID.Key;
    });
    EXPECT_EQ(chooser.Count(), 1);
    EXPECT_EQ(chooser.Rows, 1) << "the typed words begin the name's words in order: not Петрук Іван, not Сидоренко";
    EXPECT_EQ(chooser.First, QStringLiteral("Петренко Петро"));
    EXPECT_EQ(chooser.Fixed, QStringList({QStringLiteral("DECLARANT_NAME"), QStringLiteral("ADDRESS")}));
    EXPECT_EQ(name, QStringLiteral("Петренко Петро"));
    EXPECT_EQ(address, QStringLiteral("вул. Садова, 1"));
    EXPECT_EQ(telephone, QStringLiteral("044 000 00 00")) << "a row without a telephone keeps the typed one";
    // A chosen declarant brings the keys of his lookups along with the texts, so the new appeal is
    // ready to be saved with them.
    EXPECT_EQ(category.ToInt(), category_);
    EXPECT_EQ(unit.ToInt(), unit_);
}

// The search hands the beginning of the typed name to the view for the time it runs: names of
// any case are still grouped as one declarant, and afterwards the card's transaction holds no
// beginning, so the view there shows every appeal again.
TEST_F(ComplaintCard, TheSearchGroupsNamesOfAnyCaseAndLeavesTheViewWhole)
{
    // Three spellings of one name and one other person, four appeals in all. The 3 and the 4
    // checked below come from here.
    storedDeclarants(55, {QStringLiteral("ПЕТРЕНКО ПЕТРО"), QStringLiteral("петренко петро"), QStringLiteral("Петренко Петро"),
                          QStringLiteral("Сидоренко Петро")});
    TSimpleDocEditData data;
    asNew(data);
    // Reads the number of appeals behind the first row and cancels the list, so the card itself
    // takes nothing from the search.
    TOfferedDeclarants chooser(QStringLiteral("REC_COUNT"), false);
    // Starts as a text, so the check for null can be met only by a value really read from the
    // server.
    QVariant beginning = QStringLiteral("not read");
    int offered = -1;
    run(data, [&](TComplaintEditorForm* card) {
        enterDeclarant(card, QStringLiteral("пЕт П"), Qt::ControlModifier);
        TIBTransaction& tr = *card->LocalDataModule->GetTransaction();
        // A variable of the USER_TRANSACTION context belongs to one transaction and reads as null
        // when it is not set. It has to be asked for in the card's own transaction; another
        // connection would see null in any case.
        beginning = Scalar(tr, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') "
                                              "FROM RDB$DATABASE"));
        offered = Scalar(tr, QStringLiteral("SELECT COUNT(*) FROM DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:J"),
                         {journal_})
                      .toInt();
    });
    EXPECT_EQ(chooser.Count(), 1);
    EXPECT_EQ(chooser.Rows, 1) << "the three spellings are one declarant";
    EXPECT_EQ(chooser.First.toInt(), 3);
    EXPECT_TRUE(beginning.isNull()) << beginning.toString().toStdString();
    EXPECT_EQ(offered, 4) << "the view in the card's transaction is whole after the search";
}

TEST_F(ComplaintCard, AnotherKindDropsAWayOfReceiptThatDoesNotSuitIt)
{
    TSimpleDocEditData data;
    asNew(data);
    bool kept = true, keptForWritten = false;
    run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        card->ComplKindBox->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which is the signal of a choice made by the
        // user. The card's handler is reached by emitting it here.
        emit card->ComplKindBox->activated(1);
        keptForWritten = card->WorkingRecord().OBTAIN_TYPE_ID.HasValue();
        card->ComplKindBox->setCurrentIndex(0);
        emit card->ComplKindBox->activated(0);
        // Index 0 is the oral kind. The way from fill() admits the written kind alone, so the card
        // clears it.
        kept = card->WorkingRecord().OBTAIN_TYPE_ID.HasValue();
    });
    EXPECT_TRUE(keptForWritten);
    EXPECT_FALSE(kept) << "a written-only way of receipt does not suit an oral appeal";

    // With an oral default in the settings a new appeal takes it (its code trimmed and in any
    // case); a stored appeal only loses the way that does not suit it.
    const int oral = nextKey();
    // A way of receipt for the oral kind, with mask 1. The setting below names its code in small
    // letters and with spaces around it.
    write(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, COMPLAINT_KINDS) "
                         "VALUES (:I, 'УСН', 'Особисто', 1)"),
          {oral});
    editorSettings().DefOralOTCode = QStringLiteral(" усн ");
    TSimpleDocEditData fresh;
    asNew(fresh);
    Variant taken;
    run(fresh, [&](TComplaintEditorForm* card) {
        fill(card);
        card->ComplKindBox->setCurrentIndex(0);
        emit card->ComplKindBox->activated(0);
        taken = card->WorkingRecord().OBTAIN_TYPE_ID.Key;
    });
    EXPECT_EQ(taken.IsEmptyOrNull() ? 0 : taken.ToInt(), oral);
    const int id = storedAppeal(81);
    TSimpleDocEditData stored;
    asEdit(stored, id);
    bool storedKept = true;
    run(stored, [&](TComplaintEditorForm* card) {
        // The stored appeal's way is given its mask by hand, so the change of the kind has
        // something to compare with.
        card->WorkingRecord().OBTAIN_TYPE_ID.SetValue(2, Variant(2));
        card->ComplKindBox->setCurrentIndex(0);
        emit card->ComplKindBox->activated(0);
        storedKept = card->WorkingRecord().OBTAIN_TYPE_ID.HasValue();
    });
    // The oral default is still in the settings but is not put in its place: a stored appeal ends
    // without a way of receipt.
    EXPECT_FALSE(storedKept);
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the card of a new appeal is
// saved as a picture, as a person would see it.
// ---- Questions handed over and closed together, under the card's savepoint ----------------------

// The batch editor's double: its modal run answers at once.
struct TAnsweringDialog : QDialog {
    // exec() is overridden, so no dialog is shown and no event loop starts; the caller gets the
    // answer as if a user had closed the editor, 1 for accepted and 0 for cancelled.
    explicit TAnsweringDialog(int answer) : Answer(answer) {}
    int exec() override { return Answer; }
    int Answer = 0;
};

// -1 in Phase and State marks a question that was not found, as a real row brings its own values.
struct TQuestionRow {
    int Phase = -1;
    int State = -1;
    QVariant Official;
};

// Adds the questions' batch editors to the card's fixture. A test registers its own editor and the
// fixture takes it out again afterwards.
class ComplaintCardQuestions : public ComplaintCard {
protected:
    void TearDown() override
    {
        // The registered functions refer to locals of the test by reference. Left in place, they
        // would point at variables that are gone.
        ShowBatchQuestionToExecuteEditor.Register({});
        ShowBatchQuestionCloseEditor.Register({});
        ComplaintCard::TearDown();
    }
    // The question as the card's own transaction sees it.
    static TQuestionRow question(TComplaintEditorForm* card, int appeal, int phaseOrder = 0)
    {
        // Read in the card's transaction, so the question appears with changes that are not
        // committed. phaseOrder is an offset among the appeal's questions in the order of their
        // keys; 0 gives the first. An offset beyond the last gives a row with the -1 marks.
        const QVariantList row = FirstRow(*card->LocalDataModule->GetTransaction(),
                                          QStringLiteral("SELECT FIRST 1 SKIP %1 COMPL_QUESTION_FILLING_PHASE, "
                                                         "COMPL_QUESTION_STATE, FIRST_OFFICIAL_ID FROM COMPLAINT_QUESTIONS "
                                                         "WHERE COMPLAINT_ID=:A ORDER BY COMPL_QUESTION_ID")
                                              .arg(phaseOrder),
                                          {appeal});
        return row.size() == 3 ? TQuestionRow{row[0].toInt(), row[1].toInt(), row[2]} : TQuestionRow{};
    }
    int committedPhase(int appeal)
    {
        // The highest phase of the appeal's questions as others see it. Set beside question(), it
        // tells work pending in the card from work committed.
        return count(QStringLiteral("SELECT MAX(COMPL_QUESTION_FILLING_PHASE) FROM COMPLAINT_QUESTIONS WHERE "
                                    "COMPLAINT_ID=:A"),
                     {appeal});
    }
    // Hands over all the questions of the appeal, committed and before the card opens.
    void handOver(int appeal)
    {
        write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                             "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 10:00' WHERE COMPLAINT_ID=:A"),
              {official_, appeal});
    }
};

// The batch editor is opened with a proposed term. A base question with a term of 10 days has to
// lead to a proposal of 10, where the next test, without a base question, gets 30.
TEST_F(ComplaintCardQuestions, HandOverProposesTheBaseQuestionsTerm)
{
    const int id = storedAppeal(73);
    giveBaseQuestion(id, 10);
    double term = 0;
    ShowBatchQuestionToExecuteEditor.Register([&](TBatchQuestionToExecuteData& batch, QWidget*, TIBDatabase*) -> QDialog* {
        term = batch.MaxExecuteTerm;
        // Answered with 0: the proposal has been read, and nothing is to be written.
        return new TAnsweringDialog(0);
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    run(data, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        ASSERT_TRUE(card->acToExecute->isEnabled());
        card->acToExecute->trigger();
    });
    EXPECT_DOUBLE_EQ(term, 10.0);
}

// Three attempts on one question: an editor cancelled, an editor accepted, and one more try when
// nothing is left to hand over. After that the card is closed without OK and all of it has to be
// undone.
TEST_F(ComplaintCardQuestions, HandOverWritesPhaseOneUnderTheSavepointAndTheCardsCancelTakesItBack)
{
    const int id = storedAppeal(71);
    int editorRuns = 0;
    double term = 0;
    // Captured by reference, so the test can switch the editor's answer between two triggers of
    // the same action.
    int answer = 1;
    ShowBatchQuestionToExecuteEditor.Register(
        [&](TBatchQuestionToExecuteData& batch, QWidget*, TIBDatabase*) -> QDialog* {
            ++editorRuns;
            term = batch.MaxExecuteTerm;
            EXPECT_EQ(batch.FIRST_OFFICIAL_ID.Key.ToInt(), official_) << "the appeal's first official is proposed";
            // Set as the editor would set it: the card reads the date from the batch record once
            // the dialog has been accepted.
            batch.DESIRED_CONSIDERATION_DATE = EncodeDate(2026, 6, 1);
            return new TAnsweringDialog(answer);
        });
    TSimpleDocEditData data;
    asEdit(data, id);
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        ASSERT_TRUE(card->acToExecute->isEnabled());
        answer = 0;
        card->acToExecute->trigger();
        EXPECT_EQ(question(card, id).Phase, 0) << "a cancelled editor writes nothing";
        answer = 1;
        ASSERT_TRUE(card->acToExecute->isEnabled());
        card->acToExecute->trigger();
        const TQuestionRow handed = question(card, id);
        EXPECT_EQ(handed.Phase, 1);
        EXPECT_EQ(handed.State, 1);
        EXPECT_EQ(handed.Official.toInt(), official_);
        // Asked outside the card: phase 1 is there in the card's own transaction and still 0 for
        // everybody else.
        EXPECT_EQ(committedPhase(id), 0) << "only in the card's transaction";
        // The hand-over marks the appeal as changed, which is why closing the card has to ask.
        EXPECT_TRUE(card->WorkingRecord().Changed);
        // Nothing is at registration any more: the second hand-over is refused.
        card->acToExecute->trigger();
    });
    // Two and not three: the last attempt is refused before any editor opens.
    EXPECT_EQ(editorRuns, 2);
    EXPECT_DOUBLE_EQ(term, 30.0) << "no chosen question has a term of its own";
    ASSERT_EQ(r.messages.size(), 2) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(r.messages[0], QString(Acsr::_strComplaintEM31));
    EXPECT_EQ(r.messages[1], Dbesr::_strDiscardDataConfirm.toString()) << "the hand-over is not given up unasked";
    EXPECT_EQ(committedPhase(id), 0) << "the card's Cancel rolled the hand-over back";
}

// With no question at all the refusal has the same text as when none is left at registration, and
// the editor is not even asked for.
TEST_F(ComplaintCardQuestions, HandOverOfAnEmptyListIsRefusedWithoutAStatement)
{
    TSimpleDocEditData data;
    asNew(data);
    int editorRuns = 0;
    ShowBatchQuestionToExecuteEditor.Register([&](TBatchQuestionToExecuteData&, QWidget*, TIBDatabase*) -> QDialog* {
        ++editorRuns;
        return nullptr;
    });
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        toQuestions(card);
        ASSERT_TRUE(card->Inserted());
        card->acToExecute->trigger();
    });
    EXPECT_EQ(editorRuns, 0);
    ASSERT_EQ(r.messages.size(), 1) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(r.messages[0], QString(Acsr::_strComplaintEM31));
}

// The same handed-over question under two users: one without bit 0x400 is not offered the group
// closing, one with full rights is.
TEST_F(ComplaintCardQuestions, GroupClosingNeedsTheRightToCloseTheControl)
{
    const int id = storedAppeal(72);
    handOver(id);
    int editorRuns = 0;
    ShowBatchQuestionCloseEditor.Register([&](TBatchQuestionCloseData&, QWidget*, TIBDatabase*, TIBTransaction*)
                                              -> TDBExtForm* {
        ++editorRuns;
        return nullptr;
    });
    // A user whose rights in the journal are all but the closing of the control.
    write(QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (1, :J, :R)"),
          {journal_, 0x7FF & ~0x400});
    ActAs(*database_, {}, false);
    TSimpleDocEditData data;
    asEdit(data, id);
    run(data, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        EXPECT_EQ(card->Rights() & 0x400u, 0u);
        EXPECT_FALSE(card->acGroupQuestionsClose->isEnabled());
        // The action is disabled, and triggering it would do nothing. The handler is called
        // directly to check that it refuses by itself as well.
        card->acGroupQuestionsCloseExecute();
        EXPECT_EQ(question(card, id).Phase, 1);
    });
    // The limited rights are removed and user 1 signed in with full rights again, so that the
    // second half starts clean.
    write(QStringLiteral("DELETE FROM USER_ACCESS_PARAMS WHERE USER_ID=1 AND REG_JOURNAL_ID=:J"), {journal_});
    ActAs(*database_, 1, true);
    EXPECT_EQ(editorRuns, 0);
    // A user with full rights holds it.
    TSimpleDocEditData full;
    asEdit(full, id);
    bool offered = false;
    run(full, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        offered = card->acGroupQuestionsClose->isEnabled();
    });
    EXPECT_TRUE(offered);
}

// The group closing of the questions first finishes the appeal's own open main tasks: asked,
// "Так" cancels the task's part through the stage editor as its manager, and the closing editor
// then closes the question. A clerk who may close the control but not change the appeal after
// its hand-over (0x421) is not offered the closing; one who may change it but not its tasks
// (0x425) is told so, and the question stays under execution with its task.
TEST_F(ComplaintCardQuestions, GroupClosingFinishesTheAppealsOwnTasksFirst)
{
    RegisterTaskStagesWindows();
    RegisterBatchQuestionCloseEditor();
    auto& defaults = GetApplicationSettings().EditorsSettings.ComplQuestionsEditor;
    // A copy, so that the guard below can put the defaults back whatever the loop did to them.
    const TComplQuestionEditorDefaults savedDefaults = defaults;
    const auto restore = qScopeGuard([&] {
        defaults = savedDefaults;
        ShowTaskStageEditor.Register({});
        ActAs(*database_, 1, true);
    });
    const QString code = QString::number(journal_);
    write(QStringLiteral("INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_CODE, COMPL_CONTROL_TYPE_NAME) VALUES (:C, "
                         "'Вивчено на місці')"),
          {code});
    write(QStringLiteral("INSERT INTO CONSIDERATION_RESULTS (CONSIDERATION_RESULT_CODE, CONSIDERATION_RESULT_NAME) VALUES "
                         "(:C, 'Вирішено')"),
          {code});
    // With the defaults naming these two rows by code, the closing editor should open with a
    // control type and a result already chosen. The script then has to enter only a date.
    defaults.DefControlType = code;
    defaults.DefConsiderationResult = code;
    // The controller who may change the appeal after its hand-over but not its tasks is told so;
    // the one without that right (0x421) is not offered the closing at all.
    const tasktest::TClosingClerk clerks[] = {tasktest::ClosingClerks()[0],
                                              {{"CloseAfterHandOver_0x425", 0x425, false}, false},
                                              tasktest::ClosingClerks()[1]};
    int number = 150;
    for (const tasktest::TClosingClerk& clerk : clerks) {
        SCOPED_TRACE(clerk.Word.name);
        // Bit 4 decides: 0x421 & 4 is 0 and 0x425 & 4 is 4, so the first is not offered the
        // closing and the second is.
        const bool offers = (clerk.Word.fullRights || (clerk.Word.rights & 0x4)) != 0;
        // The data are prepared under full rights. The clerk of the round before is still signed
        // in at this point.
        ActAs(*database_, 1, true);
        const int id = storedAppeal(++number);
        handOver(id);
        int part = 0;
        {
            // The task and its part are committed on the second connection before the card opens,
            // so the card finds them as work already under way.
            auto tr = StartTransaction(*other_);
            const int task = Scalar(*tr, QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,(SELECT "
                                                        "COMPL_QUESTION_ID FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A),"
                                                        "NULL,1,CURRENT_TIMESTAMP,:O,NULL,'Розглянути',NULL,0,NULL,NULL,"
                                                        "NULL,0,0,0)"),
                                    {journal_, id, official_})
                                 .toInt();
            part = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Відділ звернень")));
            tr->Commit();
        }
        // The clerk signs in only after the appeal and the task exist, so their making does not
        // depend on his rights.
        auto signIn = StartTransaction(*database_);
        SignInAsClerk(*signIn, journal_, clerk.Word);
        signIn->Commit();
        int editors = 0, closers = 0, phase = -1, stage = -1;
        bool offered = false;
        TSimpleDocEditData data;
        asEdit(data, id);
        const TRun r = run(
            data,
            [&](TComplaintEditorForm* card) {
                toQuestions(card);
                // Brings the state of the actions up to date at once; otherwise isEnabled() could
                // still tell the state before the change of page.
                TDBFCustomAction::UpdateAll();
                offered = card->acGroupQuestionsClose->isEnabled();
                // Accepts the stage editor while it lives, and counts how often it opened. It
                // covers only the closing below.
                const tasktest::TAcceptedStageEditor editor;
                DialogScript<TBatchQuestionCloseEditorForm> closing([&](TBatchQuestionCloseEditorForm* form) {
                    ++closers;
                    form->ReciveDateEdit->setText(DateToStr(Date()));
                    form->acCommit->trigger();
                    // If the editor refused to close, it is cancelled here. The test then reports
                    // a failure where it would otherwise wait in the modal loop.
                    if (form->isVisible()) {
                        ADD_FAILURE() << "the closing editor stayed open";
                        form->acCancel->trigger();
                    }
                });
                if (offered)
                    card->acGroupQuestionsClose->trigger();
                editors = editor.Count();
                phase = question(card, id).Phase;
                stage = tasktest::PartStage(*card->LocalDataModule->GetTransaction(), part);
            },
            QStringLiteral("Так"));
        EXPECT_EQ(offered, offers);
        const QString asked = tasktest::UnclosedOwnTasksQuestion();
        // Three outcomes: not offered, no message; finished, the question about the tasks and then
        // the card's question before the work is given up; refused, the question about the tasks
        // and the lack of rights. OK is never pressed.
        const QStringList expected = !offers          ? QStringList{}
                                     : clerk.Finishes ? QStringList{asked, Dbesr::_strDiscardDataConfirm.toString()}
                                                      : QStringList{asked, tasktest::NoRightsAsManager()};
        EXPECT_EQ(r.messages, expected) << r.messages.join(u'|').toStdString();
        EXPECT_EQ(editors, clerk.Finishes ? 1 : 0);
        EXPECT_EQ(closers, clerk.Finishes ? 1 : 0);
        // Phase 2 is a closed question. Without the closing it stays handed over, in phase 1.
        EXPECT_EQ(phase, clerk.Finishes ? 2 : 1);
        EXPECT_EQ(stage, clerk.Finishes ? 6 : 0);
        EXPECT_EQ(committedPhase(id), 1) << "the card's Cancel took the closing back";
    }
}

TEST_F(ComplaintCard, ObtainingWaysOpenFromTheCardAndHandTheirSummaryBack)
{
    TDBFormFilter* seen = nullptr;
    bool readOnlyTasks = true;
    // Answers for the window of the ways of receipt. It fills the shared filter as if the user had
    // entered one way, and the card takes the result from the filter after the window closes.
    RegisterWindow(wcObtainWaysAndExtTasksEditor, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        auto* filter = dynamic_cast<TObtainingWaysFilter*>(a.OpenParams);
        seen = a.OpenParams;
        if (filter) {
            // The ways need the appeal's key, so the card has to store a new appeal before it
            // opens this window.
            EXPECT_TRUE(filter->ComplaintRecord && filter->ComplaintRecord->HasId()) << "a new appeal is stored first";
            readOnlyTasks = filter->RightsReadOnly;
            // Modified and the fields after it are what the card reads back. The window's result
            // is 2, as for a cancelled one, so the card must go by the filter and not by the
            // result.
            filter->Modified = true;
            filter->WaysCount = 1;
            filter->ResultText = QStringLiteral("Лист облради № 5");
            filter->FirstDate = EncodeDate(2026, 5, 1);
            filter->LastDate = EncodeDate(2026, 5, 2);
        }
        return formtest::ClosedWindow(2);
    });
    TSimpleDocEditData data;
    asNew(data);
    bool checked = false, high = false, changed = false;
    QString corr;
    run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        ASSERT_TRUE(card->ObtainedFromBox->isEnabled());
        // A click, and not setChecked(), as the window is opened by the user's click.
        card->ObtainedFromBox->click();
        checked = card->ObtainedFromBox->isChecked();
        high = card->HighControlBox->isChecked() && card->HighControlBox->isEnabled();
        corr = card->CorrDocumentEdit->text();
        changed = card->WorkingRecord().Changed;
    });
    // The registered function refers to locals of this test, so it is taken out before the test
    // ends.
    RegisterWindow(wcObtainWaysAndExtTasksEditor, {});
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(readOnlyTasks);
    EXPECT_TRUE(checked) << "the box shows that the appeal has a way";
    EXPECT_TRUE(high) << "the first way sets the higher control";
    EXPECT_EQ(corr, QStringLiteral("Лист облради № 5"));
    EXPECT_TRUE(changed);
    EXPECT_EQ(appealsInJournal(), 0) << "the card's Cancel took the stored appeal back";
}

// A user who may only look at the appeal sees its higher control as stored, also after a look at
// its ways: nothing of his changes it.
TEST_F(ComplaintCard, AViewerSeesTheHigherControlAsStoredAfterTheWays)
{
    const int id = storedAppeal(71);
    // Stored with the higher control on, and with one way of receipt. The first way would set that
    // control anyway in an editable card; here the value must simply stay as stored.
    write(QStringLiteral("UPDATE RORADOZURO SET HIGH_CONTROL=1 WHERE COMPLAINT_ID=:A"), {id});
    write(QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) VALUES (:A, "
                         "'Облрада', '5', 1)"),
          {id});
    bool waysReadOnly = false;
    RegisterWindow(wcObtainWaysAndExtTasksEditor, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        if (auto* filter = dynamic_cast<TObtainingWaysFilter*>(a.OpenParams)) {
            waysReadOnly = filter->CardReadOnly && filter->RightsReadOnly;
            // Only the number of ways is filled in. Modified is left alone, as a user who may only
            // look cannot have changed anything.
            filter->WaysCount = 1;
        }
        return formtest::ClosedWindow(2);
    });
    // 0x001 is the right to view and nothing else.
    signInAsClerk(0x001);
    TSimpleDocEditData data;
    asEdit(data, id);
    data.ACCESS_RIGHTS = 0x001;
    bool before = false, after = true, stored = false, enabled = false;
    run(data, [&](TComplaintEditorForm* card) {
        before = card->HighControlBox->isChecked();
        card->ObtainedFromBox->click();
        // The box is read-only, not greyed out: a click leaves it as stored.
        enabled = card->HighControlBox->isEnabled();
        // A real mouse click reaches the box, since it is enabled; the test is that it does not
        // turn.
        QTest::mouseClick(card->HighControlBox, Qt::LeftButton);
        after = card->HighControlBox->isChecked();
        stored = card->WorkingRecord().HIGH_CONTROL != 0;
    });
    EXPECT_TRUE(enabled);
    RegisterWindow(wcObtainWaysAndExtTasksEditor, {});
    EXPECT_TRUE(waysReadOnly);
    EXPECT_TRUE(before);
    EXPECT_TRUE(after) << "the box shows the stored higher control";
    EXPECT_TRUE(stored);
}

// The correspondent's document reads as a blank face while the appeal names none, on the window
// colour once it does, as the card opens.
TEST_F(ComplaintCard, TheCorrespondentsDocumentIsGreyedWhileEmpty)
{
    const int without = storedAppeal(72);
    const int with = storedAppeal(73);
    // One appeal gets a way with a correspondent, the other none. Nothing else differs between the
    // two but the number.
    write(QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) VALUES (:A, "
                         "'Облрада', '5', 1)"),
          {with});
    // The colour role expected for the background: that of a button while the field is empty, that
    // of an ordinary edit once it has a text.
    const std::pair<int, QPalette::ColorRole> cases[] = {{without, QPalette::Button}, {with, QPalette::Base}};
    for (const auto& [id, role] : cases) {
        SCOPED_TRACE(id);
        TSimpleDocEditData data;
        asEdit(data, id);
        QString text;
        QColor face;
        run(data, [&](TComplaintEditorForm* card) {
            text = card->CorrDocumentEdit->text();
            // Base is the background colour of a line edit, so it is read from the edit's own
            // palette and compared with the application's colour for the expected role.
            face = card->CorrDocumentEdit->palette().color(QPalette::Base);
        });
        EXPECT_EQ(text.trimmed().isEmpty(), role == QPalette::Button) << text.toStdString();
        EXPECT_EQ(face, QApplication::palette().color(role));
    }
}

// A re-read of the questions starts with none of them chosen: a choice made on the rows read
// before, or of the whole list, does not carry over to the list read again.
TEST_F(ComplaintCard, AReReadOfTheQuestionsDropsTheChoiceOfRows)
{
    const int id = storedAppeal(74);
    // A second question, so that choosing two rows differs from choosing one.
    write(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) VALUES (:A, 'Опалення')"), {id});
    TSimpleDocEditData data;
    asEdit(data, id);
    // Two ways of choosing, since the grid can tell chosen rows from the whole list, and both have
    // to be forgotten.
    const std::pair<const char*, std::function<void(TDBExtGrid*)>> choices[] = {
        {"two rows", [](TDBExtGrid* grid) {
             grid->selectionModel()->select(grid->model()->index(0, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
             grid->selectionModel()->select(grid->model()->index(1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
         }},
        {"the whole list", [](TDBExtGrid* grid) { grid->selectAll(); }},
    };
    run(data, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        ASSERT_EQ(card->QuestionsGrid->DataSet()->RecordCount(), 2);
        for (const auto& [name, choose] : choices) {
            SCOPED_TRACE(name);
            choose(card->QuestionsGrid);
            // Makes sure that something was chosen at all; otherwise the checks after the reading
            // would prove nothing.
            ASSERT_NE(card->QuestionsGrid->SelectionType(), gstNon);
            card->QueryData(nullptr, Variant(), nullptr, true);
            // Both the type of the selection and the list of rows are checked, as either could be
            // left over alone.
            EXPECT_EQ(card->QuestionsGrid->SelectionType(), gstNon);
            EXPECT_TRUE(card->QuestionsGrid->SelectedRows().isEmpty());
        }
    });
}

// A window of another subsystem, answered at once: what it does with its opening record is the
// test's; it leaves as a cancelled window does.
static void registerDouble(TWindowCode code, std::function<void(TDBFormFilter*, TIBTransaction*)> act)
{
    // act is copied into the registered function, so it lives as long as the registration. What
    // act itself refers to must live as long too, which is why the fixtures empty the
    // registrations in TearDown.
    RegisterWindow(code, [act](const TWindowOpenArgs& a) -> TDBExtForm* {
        act(a.OpenParams, a.Transaction);
        return formtest::ClosedWindow(2);
    });
}

// For the windows opened from the card about the appeal or its current question: documents, tasks
// and originals. The tests look at what the card passes in and at what it takes back.
class ComplaintCardLinks : public ComplaintCardQuestions {
protected:
    void TearDown() override
    {
        for (TWindowCode code : {wcTaskDocuments, wcTasksAcc, wcDocOriginalsList})
            RegisterWindow(code, {});
        ComplaintCardQuestions::TearDown();
    }
    QString title(int number) const
    {
        // The appeal's title as far as the address, without a question. Tests append the content
        // of the question where the window is opened for one.
        return QStringLiteral("Пропозиція %1-%2 від %3, Петренко Петро, вул. Садова, 1")
            .arg(journal_)
            .arg(number)
            .arg(DateToStr(EncodeDate(2026, 5, 4)));
    }
};

TEST_F(ComplaintCardLinks, AnswersTasksAndOriginalsOpenWithTheAppealAndItsCurrentQuestion)
{
    const int id = storedAppeal(81);
    const int question = count(QStringLiteral("SELECT MAX(COMPL_QUESTION_ID) FROM COMPLAINT_QUESTIONS WHERE "
                                              "COMPLAINT_ID=:A"),
                               {id});
    int answers = 0, tasks = 0, originals = 0;
    // A record of the test's own. The filter given to the window belongs to the call, so its
    // contents are copied here to be checked after the run.
    TTaskDocumentsFilter answered(nullptr, false);
    QVariantList taskValues;
    QString caption, kind;
    // The starting values here are the opposite of the expected ones, or impossible, as -1 for a
    // date. A window that never opened cannot pass for a right answer.
    bool originalsReadOnly = true;
    TDateTime lockDate = -1;
    Variant originalOf;
    bool sameTransaction = false;
    registerDouble(wcTaskDocuments, [&](TDBFormFilter* f, TIBTransaction*) {
        ++answers;
        if (auto* filter = dynamic_cast<TTaskDocumentsFilter*>(f)) {
            answered.ObjectType = filter->ObjectType;
            answered.ObjectData.Assign(filter->ObjectData);
        }
    });
    registerDouble(wcTasksAcc, [&](TDBFormFilter* f, TIBTransaction*) {
        ++tasks;
        if (auto* filter = dynamic_cast<TTasksFilter*>(f)) {
            taskValues = {filter->OpenMode, filter->Document.Key.ToInt(), filter->Document.GetValue(0).ToString(),
                          filter->Document.GetValue(1).ToBool(), filter->Document.GetValue(2).ToInt(),
                          filter->Document.GetValue(3).ToInt()};
            // Tells the card that the window wrote something in its transaction, so that the card
            // commits it on OK or asks before giving it up.
            filter->Changed = true;
        }
    });
    // Set at the start of the run, since the windows need the card to compare its transaction with
    // the one they were given.
    TComplaintEditorForm* opened = nullptr;
    registerDouble(wcDocOriginalsList, [&](TDBFormFilter* f, TIBTransaction* transaction) {
        ++originals;
        sameTransaction = opened && transaction == opened->LocalDataModule->GetTransaction();
        if (auto* filter = dynamic_cast<TDocOriginalsFilter*>(f)) {
            caption = filter->Caption;
            kind = filter->DocumentText;
            originalsReadOnly = filter->ReadOnly;
            lockDate = filter->EditableSince;
            originalOf = filter->DocumentId;
            filter->Changed = true;
        }
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    bool onMain = true, onQuestions = false, changedByTasks = false, changedByOriginals = false;
    run(data, [&](TComplaintEditorForm* card) {
        opened = card;
        // Read on the main page, before the change to the questions.
        onMain = card->acTaskDocuments->isEnabled() || card->acTasks->isEnabled();
        toQuestions(card);
        onQuestions = card->acTaskDocuments->isEnabled() && card->acTasks->isEnabled();
        card->acTaskDocuments->trigger();
        card->acTasks->trigger();
        changedByTasks = card->WorkingRecord().Changed;
        // Cleared between the two windows, so that the mark left by the tasks cannot be taken for
        // the one left by the originals.
        card->WorkingRecord().Changed = false;
        ASSERT_TRUE(card->acOriginals->isEnabled());
        EXPECT_EQ(card->OriginalsButton->text(), QStringLiteral("Оригінали"));
        card->acOriginals->trigger();
        changedByOriginals = card->WorkingRecord().Changed;
    });
    EXPECT_FALSE(onMain) << "the answers and the tasks are of the questions page";
    EXPECT_TRUE(onQuestions);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(answered.ObjectType, 3);
    EXPECT_EQ(answered.ObjectData.Key.ToInt(), question);
    EXPECT_EQ(answered.ObjectData.GetValue(0).ToString(), title(81) + QStringLiteral(", \"Ремонт даху\""));
    ASSERT_EQ(tasks, 1);
    // In order: the mode, the appeal's key, its title with the question, the flag, the question's
    // key and the journal's.
    EXPECT_EQ(taskValues, (QVariantList{1, id, title(81) + QStringLiteral(", \"Ремонт даху\""), false, question, journal_}));
    EXPECT_TRUE(changedByTasks) << "what the task register wrote is the card's to commit";
    ASSERT_EQ(originals, 1);
    EXPECT_TRUE(sameTransaction);
    EXPECT_EQ(caption, title(81) + QStringLiteral(" - оригінали"));
    EXPECT_EQ(kind, QStringLiteral("Пропозиція"));
    EXPECT_FALSE(originalsReadOnly);
    EXPECT_EQ(lockDate, 0) << "a user who may change handed-over appeals changes every original";
    EXPECT_EQ(originalOf.ToInt(), id);
    EXPECT_TRUE(changedByOriginals);
}

// The rights decide what may be done with the originals of a handed-over appeal. With 0x003 the
// window is open for changes but gets the hand-over's time as a limit; with 0x001 it is read-only
// and needs no limit.
TEST_F(ComplaintCardLinks, OriginalsOfAUserWhoMayChangeOnlyRegisteredAppealsAreProtectedBeforeTheHandOver)
{
    const int id = storedAppeal(82);
    handOver(id);
    bool readOnly = false;
    TDateTime lockDate = 0;
    registerDouble(wcDocOriginalsList, [&](TDBFormFilter* f, TIBTransaction*) {
        if (auto* filter = dynamic_cast<TDocOriginalsFilter*>(f)) {
            readOnly = filter->ReadOnly;
            lockDate = filter->EditableSince;
        }
    });
    signInAsClerk(0x003);
    TSimpleDocEditData data;
    asEdit(data, id);
    data.ACCESS_RIGHTS = 0x003;
    run(data, [&](TComplaintEditorForm* card) { card->acOriginals->trigger(); });
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(lockDate, EncodeDate(2026, 5, 5) + EncodeTime(10, 0, 0, 0)) << "the last hand-over";

    // Without either change right the originals are only shown.
    signInAsClerk(0x001);
    TSimpleDocEditData viewer;
    asEdit(viewer, id);
    viewer.ACCESS_RIGHTS = 0x001;
    // Reset to an impossible date, so that the 0 expected below has to come from the second
    // showing.
    lockDate = -1;
    run(viewer, [&](TComplaintEditorForm* card) { card->acOriginals->trigger(); });
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(lockDate, 0);
}

// Two reasons for nothing to open: a new appeal without questions, and a module whose version is
// not the one expected.
TEST_F(ComplaintCardLinks, WithoutQuestionsOrTheOriginalsModuleNothingOpens)
{
    int opened = 0;
    // The same function for the three windows, so one counter shows whether any of them was
    // opened.
    for (TWindowCode code : {wcTaskDocuments, wcTasksAcc, wcDocOriginalsList})
        registerDouble(code, [&](TDBFormFilter*, TIBTransaction*) { ++opened; });
    TSimpleDocEditData data;
    asNew(data);
    bool offered = true;
    const TRun fresh = run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        toQuestions(card);
        offered = card->acTaskDocuments->isEnabled() || card->acTasks->isEnabled();
        // Both actions are disabled here. Calling their handlers directly shows that they also
        // stand back by themselves, and do so without a message.
        card->acTaskDocumentsExecute();
        card->acTasksExecute();
    });
    EXPECT_FALSE(offered) << "an empty questions list offers neither";
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(fresh.messages.isEmpty()) << fresh.messages.join(u'|').toStdString();

    // Another version of the originals module: the function is not there.
    const int id = storedAppeal(83);
    write(QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET UNIT_VERSION_NUM=2 WHERE UNIT_SYS_CODE='ORIG2'"));
    TSimpleDocEditData edit;
    asEdit(edit, id);
    const TRun r = run(edit, [&](TComplaintEditorForm* card) { card->acOriginals->trigger(); });
    // The version is a row of the whole database and not of this test, so it is put back before
    // any check can end the test.
    write(QStringLiteral("UPDATE SYS_PROGRAM_UNITS SET UNIT_VERSION_NUM=1 WHERE UNIT_SYS_CODE='ORIG2'"));
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(r.messages.size(), 1) << r.messages.join(u'|').toStdString();
    EXPECT_EQ(r.messages[0], QString(Asr::_msgModuleFunctionDontExists));
}

// The question card's double: it does to the record and the transaction what the test asks and
// answers with the given result.
class ComplaintCardQuestionRecords : public ComplaintCard {
protected:
    void TearDown() override
    {
        ShowComplQuestionEditor.Register({});
        ComplaintCard::TearDown();
    }
    void questionCard(std::function<int(TComplQuestionData&, TIBTransaction*)> act)
    {
        // act runs while the form is being created, and its answer becomes the form's result: 1
        // for an accepted question card, 2 for one left without OK. act is copied into the
        // registration, while what it refers to stays with the test.
        ShowComplQuestionEditor.Register(
            [act](TComplQuestionData& question, QWidget*, TIBDatabase*, TIBTransaction* transaction) -> TDBExtForm* {
                auto* form = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr);
                form->ExecResult = act(question, transaction);
                return form;
            });
    }
    QString committedContents(int appeal)
    {
        // The committed contents in the order of the question numbers, joined by a bar. Work that
        // is still pending in the card does not appear in it.
        return write(QStringLiteral("SELECT LIST(COMPL_QUESTION_CONTENT, '|') FROM (SELECT COMPL_QUESTION_CONTENT FROM "
                                    "COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A ORDER BY COMPL_QUESTION_NUM)"),
                     {appeal})
            .toString();
    }
};

// A question read back for the question card keeps its base question's term, which the card's
// desired date and its checks use.
TEST_F(ComplaintCardQuestionRecords, TheQuestionCardGetsTheBaseQuestionsTerm)
{
    const int id = storedAppeal(96);
    giveBaseQuestion(id, 10);
    Variant term;
    questionCard([&](TComplQuestionData& question, TIBTransaction*) {
        // Value 2 of the base question's lookup holds its term. A reading of the question that
        // filled only the key and the text would leave it empty.
        term = question.QUESTION_ID.GetValue(2);
        return 2;
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    run(data, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        card->acEditQuestion->trigger();
    });
    // An empty value is turned into 0, so a missing term shows as a plain difference from 10.
    EXPECT_DOUBLE_EQ(term.IsEmptyOrNull() ? 0.0 : term.ToDouble(), 10.0);
}

// One question is edited and one is added while the appeal's own fields stay as they were. The two
// pieces of work are enough to make OK save, and they appear outside only then.
TEST_F(ComplaintCardQuestionRecords, QuestionsAcceptedInAnUnchangedAppealAreCommittedByOk)
{
    const int id = storedAppeal(91);
    int shown = 0;
    QString loaded;
    questionCard([&](TComplQuestionData& question, TIBTransaction* transaction) {
        ++shown;
        // A record with a key is the listed question being edited, one without is a new question.
        if (question.HasId()) {
            loaded = question.COMPL_QUESTION_CONTENT;
            question.COMPL_QUESTION_CONTENT = QStringLiteral("Ремонт даху і стін");
        } else {
            // A new question is stored by the question card itself, in the card's transaction.
            question.Id = Variant(Scalar(*transaction, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, "
                                                                      "COMPL_QUESTION_CONTENT) VALUES (:A, 'Чернетка') "
                                                                      "RETURNING COMPL_QUESTION_ID"),
                                         {id})
                                      .toInt());
            // The row was inserted with another text. That the committed content is this one shows
            // that the appeal card writes the record back after an accepted question card.
            question.COMPL_QUESTION_CONTENT = QStringLiteral("Освітлення вулиці");
        }
        return 1;
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    bool enabled = false;
    const TRun r = run(
        data,
        [&](TComplaintEditorForm* card) {
            toQuestions(card);
            enabled = card->acEditQuestion->isEnabled() && card->acAddQuestion->isEnabled();
            card->acEditQuestion->trigger();
            card->acAddQuestion->trigger();
            EXPECT_TRUE(card->WorkingRecord().Changed);
            // Asked outside the card after both question cards were accepted: the old content is
            // still the only one.
            EXPECT_EQ(committedContents(id), QStringLiteral("Ремонт даху")) << "pending in the card's transaction";
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(loaded, QStringLiteral("Ремонт даху")) << "the question card gets the stored question";
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(data.RefreshMode, 2);
    EXPECT_EQ(committedContents(id), QStringLiteral("Ремонт даху і стін|Освітлення вулиці"));
}

// The question card reads the appeal's rights from the appeal's record: it gets the card's own,
// for a stored appeal and for a new one, every right bit for a user with full rights.
TEST_F(ComplaintCardQuestionRecords, TheQuestionCardGetsTheCardsRights)
{
    const int id = storedAppeal(94);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;  // the record's, the card's
    TComplaintEditorForm* shown = nullptr;
    questionCard([&](TComplQuestionData& question, TIBTransaction*) {
        // Both values are noted at the same moment. A record without its appeal would give 0 and
        // fail the check below.
        seen.emplace_back(question.Complaint ? question.Complaint->ACCESS_RIGHTS : 0u, shown->Rights());
        return 2;
    });
    TSimpleDocEditData edit;
    asEdit(edit, id);
    run(edit, [&](TComplaintEditorForm* card) {
        // The pointer is set before the action is triggered, since the question card's function
        // uses it.
        shown = card;
        toQuestions(card);
        card->acEditQuestion->trigger();
    });
    TSimpleDocEditData added;
    asNew(added);
    run(added, [&](TComplaintEditorForm* card) {
        shown = card;
        fill(card);
        toQuestions(card);
        card->acAddQuestion->trigger();
    });
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [record, card] : seen) {
        EXPECT_NE(card, 0u) << "the card has rights to pass";
        // The two must be equal and not merely both filled: the question card decides by the
        // record's copy alone.
        EXPECT_EQ(record, card);
        // The test's user has full rights: he gives tasks and closes the control.
        EXPECT_EQ(record & 0x440u, 0x440u);
    }
}

// The questions' commands follow the list: an empty list offers only the adding, a listed
// question is edited and copied; a card whose own fields are read-only adds and copies none,
// but opens its questions and keeps its OK.
TEST_F(ComplaintCardQuestionRecords, TheQuestionCommandsFollowTheListAndTheRights)
{
    int shown = 0;
    questionCard([&](TComplQuestionData&, TIBTransaction*) {
        ++shown;
        return 2;
    });
    struct TOffers {
        bool add = false, edit = false, duplicate = false, commit = false;
    };
    // Reads the four actions at once, so the same question can be put to an empty list, a filled
    // one and a read-only card.
    const auto offers = [](TComplaintEditorForm* card) {
        return TOffers{card->acAddQuestion->isEnabled(), card->acEditQuestion->isEnabled(),
                       card->acDuplicateQuestion->isEnabled(), card->acCommit->isEnabled()};
    };
    TOffers empty, listed;
    TSimpleDocEditData data;
    asNew(data);
    run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        toQuestions(card);
        empty = offers(card);
        // The button is clicked on the empty list; the counter must stay at 0.
        card->EditButton->click();
        addQuestion(card);
        // addQuestion() does not refresh the list, and the actions follow what the list shows, so
        // it is read again first.
        card->QueryData(nullptr, Variant(), nullptr, true);
        listed = offers(card);
    });
    EXPECT_TRUE(empty.add);
    EXPECT_FALSE(empty.edit);
    EXPECT_FALSE(empty.duplicate);
    EXPECT_TRUE(empty.commit);
    EXPECT_EQ(shown, 0) << "the edit button of an empty list opens nothing";
    EXPECT_TRUE(listed.edit);
    EXPECT_TRUE(listed.duplicate);

    // With the right to change registered appeals only, a handed-over appeal is read-only.
    const int id = handedOverUnderRegisteredRights(105);
    TSimpleDocEditData edit;
    asEdit(edit, id);
    // All true at the start, so that each false found below was really read from the card.
    TOffers readOnly{true, true, true, true};
    run(edit, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        EXPECT_TRUE(card->IsReadOnly());
        readOnly = offers(card);
    });
    write(QStringLiteral("DELETE FROM USER_ACCESS_PARAMS WHERE USER_ID=1 AND REG_JOURNAL_ID=:J"), {journal_});
    ActAs(*database_, 1, true);
    EXPECT_FALSE(readOnly.add);
    EXPECT_FALSE(readOnly.duplicate);
    EXPECT_TRUE(readOnly.edit) << "a listed question opens with what the rights allow there";
    EXPECT_TRUE(readOnly.commit) << "the pages of the affair stay editable";
}

// A click on the questions' tab asks about the undetermined sex once the button is let go: the
// card keeps no press that the question's window took its release from, and the next click on
// "Додати" opens the question card.
TEST_F(ComplaintCardQuestionRecords, TheQuestionsTabAsksAfterTheClickAndTheNextClickAdds)
{
    int shown = 0;
    questionCard([&](TComplQuestionData&, TIBTransaction*) {
        ++shown;
        return 2;
    });
    // Collects the texts of the questions asked; exactly one is expected for the whole test.
    QStringList asked;
    // Covers the case that the question comes up while the button is still held: it lets the
    // button go and then answers.
    DialogScript<QMessageBox> answer([&](QMessageBox* box) {
        asked << box->text();
        // A user who holds the tab's button lets it go while the question is up.
        QWidget* card = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (card && card->windowHandle() && QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(card->windowHandle(), Qt::LeftButton);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Так"))
                button->click();
    });
    bool stored = false;
    TSimpleDocEditData data;
    asNew(data);
    DialogScript<TComplaintEditorForm> script([&](TComplaintEditorForm* card) {
        fill(card);
        card->DeclarantSexBox->setCurrentIndex(2);
        QWindow* window = card->windowHandle();
        // The mouse events are sent to the window and not to a widget, as the window system would
        // send them, so positions have to be given in the card's coordinates.
        const auto at = [card](QWidget* widget, const QPoint& point) { return widget->mapTo(card, point); };
        QTabBar* tabs = card->PageControl->tabBar();
        const QPoint tab = at(tabs, tabs->tabRect(card->PageControl->indexOf(card->QuestionsSheet)).center());
        // Press and release are sent apart, with the card free to react to the press in between.
        QTest::mousePress(window, Qt::LeftButton, {}, tab);
        // The release is sent only if the button is still held. When the question already appeared
        // on the press, the script has let it go.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(window, Qt::LeftButton, {}, tab);
        // The change of page may come after the events of the click, so the test waits for it
        // instead of looking once.
        QTRY_COMPARE(card->PageControl->currentWidget(), card->QuestionsSheet);
        stored = card->Inserted();
        // Without a window manager nothing but the card itself hands it the activation back.
        QTRY_VERIFY(card->isActiveWindow());
        // The click that would be lost if the card still believed in the earlier press.
        QTest::mouseClick(window, Qt::LeftButton, {}, at(card->AddButton, card->AddButton->rect().center()));
        QApplication::processEvents();
        card->acCancel->trigger();
    });
    ShowComplaintEditor(data, nullptr, database_.get(), nullptr);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Не визначена стать заявника. Ви дійсно бажаєте зберегти ці дані?")});
    EXPECT_TRUE(stored);
    EXPECT_EQ(shown, 1) << "the click after the question adds";
}

// The clerk works the questions with the register's keys from the list: F6 adds, Ctrl+Alt+F6
// copies, F4 opens. A question card left without OK takes its own work back: the added question
// goes, the copy made before it was opened stays and is saved with the appeal; an edit accepted
// without a change writes nothing.
TEST_F(ComplaintCardQuestionRecords, AQuestionCardLeftWithoutOkTakesItsQuestionBackAndKeepsTheCopy)
{
    const int id = storedAppeal(92);
    int result = 2;
    bool unchangedAccept = false;
    QStringList opened;
    questionCard([&](TComplQuestionData& question, TIBTransaction* transaction) {
        opened << (question.HasId() ? question.COMPL_QUESTION_CONTENT : QStringLiteral("new"));
        // A new question is stored by the question card itself, so the card that is left has
        // something to take back. The text must not be found among the committed contents.
        if (!question.HasId())
            question.Id = Variant(Scalar(*transaction, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, "
                                                                      "COMPL_QUESTION_CONTENT) VALUES (:A, 'Скасоване') "
                                                                      "RETURNING COMPL_QUESTION_ID"),
                                         {id})
                                      .toInt());
        // 2 leaves the question card; once the flag is set, 1 accepts it without any change to the
        // record.
        return unchangedAccept ? 1 : result;
    });
    // No question before the copy, so the order of the windows opened is the order of the keys.
    GetApplicationSettings().Confirmations.DuplicateRecord = false;
    TSimpleDocEditData data;
    asEdit(data, id);
    int inCard = -1;
    bool changed = false;
    // Brings the focus back to the list before each key, as the question card opened by the key
    // before may have taken it.
    const auto press = [](TComplaintEditorForm* card, QKeyCombination key) {
        // Without a window manager nothing but the card itself takes the activation back from
        // the question card.
        card->activateWindow();
        QTRY_VERIFY(card->isActiveWindow());
        card->QuestionsGrid->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == card->QuestionsGrid);
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    };
    run(
        data,
        [&](TComplaintEditorForm* card) {
            toQuestions(card);
            press(card, Qt::Key_F6);
            press(card, Qt::CTRL | Qt::ALT | Qt::Key_F6);
            // An edit accepted without a change writes nothing either.
            unchangedAccept = true;
            press(card, Qt::Key_F4);
            // Counted in the card's transaction before OK: the stored question and the copy make
            // 2, and the added one is already gone.
            inCard = Scalar(*card->LocalDataModule->GetTransaction(),
                            QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"), {id})
                         .toInt();
            changed = card->WorkingRecord().Changed;
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    GetApplicationSettings().Confirmations.DuplicateRecord = true;
    EXPECT_EQ(opened, (QStringList{QStringLiteral("new"), QStringLiteral("Ремонт даху"), QStringLiteral("Ремонт даху")}));
    EXPECT_EQ(inCard, 2) << "the added question went back to the savepoint, the copy stayed";
    EXPECT_TRUE(changed) << "the copy is the appeal's change";
    EXPECT_EQ(data.RefreshMode, 2);
    EXPECT_EQ(committedContents(id), QStringLiteral("Ремонт даху|Ремонт даху"));
}

TEST_F(ComplaintCardQuestionRecords, ACopiedQuestionStartsAtRegistration)
{
    const int id = storedAppeal(93);
    // The source is handed over, with a date and an official, so a copy that took everything over
    // would show it.
    write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                         "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 10:00' WHERE COMPLAINT_ID=:A"),
          {official_, id});
    TComplQuestionData copy;
    questionCard([&](TComplQuestionData& question, TIBTransaction*) {
        // Copied field by field while the record exists; the test looks at them after the card has
        // closed.
        copy.Id = question.Id;
        copy.COMPL_QUESTION_FILLING_PHASE = question.COMPL_QUESTION_FILLING_PHASE;
        copy.COMPL_QUESTION_CONTENT = question.COMPL_QUESTION_CONTENT;
        copy.FIRST_OFFICIAL_DATE = question.FIRST_OFFICIAL_DATE;
        return 1;
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    const TRun r = run(
        data,
        [&](TComplaintEditorForm* card) {
            toQuestions(card);
            card->acDuplicateQuestion->trigger();
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    ASSERT_GE(r.messages.size(), 1);
    // The copy is confirmed first. The questions on saving come after it and are not compared.
    EXPECT_EQ(r.messages[0], QString(Acsr::_strComplQuestionDupC));
    EXPECT_TRUE(copy.HasId());
    EXPECT_EQ(copy.COMPL_QUESTION_FILLING_PHASE, 0);
    // 0 is an empty date: the copy has not been handed over to anyone yet.
    EXPECT_EQ(copy.FIRST_OFFICIAL_DATE, 0);
    EXPECT_EQ(copy.COMPL_QUESTION_CONTENT, QStringLiteral("Ремонт даху"));
    EXPECT_EQ(committedContents(id), QStringLiteral("Ремонт даху|Ремонт даху"));
}

TEST_F(ComplaintCard, LayoutValuesComeBackAsSaved)
{
    // Keeps the layout apart from the settings of whoever runs the tests. It has to live through
    // all three cards, since the later ones read what the first one wrote.
    testsupport::TempRegistry registry;
    const int id = storedAppeal(95);
    TSimpleDocEditData first;
    asEdit(first, id);
    int savedPanel = 0;
    run(first, [&](TComplaintEditorForm* card) {
        // Values unlike the usual ones. The width is given in scaled pixels and read back
        // unscaled, so rounding may move it by one; hence the comparison with a tolerance.
        card->AddressPopupRows = 9;
        card->AddressPopupWidth = card->ScaleValue(333);
        card->CorrespondentPanel->setFixedWidth(card->CorrespondentPanel->minimumSizeHint().width() + 40);
        savedPanel = card->CorrespondentPanel->width();
        std::unique_ptr<TBaseRegistryController> store = card->CreateSettingsStore();
        ASSERT_TRUE(store && store->OpenKey(card->GetSettingsPath(true), true));
        // Only the sizes are saved here, under the same key that the second card reads on loading.
        card->SaveSettings(sfSize, store.get());
    });
    TSimpleDocEditData second;
    asEdit(second, id);
    int rows = 0, width = 0, panel = 0, pickHeight = 0, rowHeight = 0;
    run(second, [&](TComplaintEditorForm* card) {
        card->LoadSettings(nullptr);
        rows = card->AddressPopupRows;
        width = card->UnscaleValue(card->AddressPopupWidth);
        panel = card->CorrespondentPanel->width();
        // The pick list opens with them.
        write(QStringLiteral("UPDATE OR INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, "
                             "'вул. Ярославів Вал', :U) MATCHING (ADDRESS_ID)"),
              {900095, unit_});
        card->Beep = [](int, int) {};
        card->FullAddressEdit->setText(QStringLiteral("вул. Ярос"));
        // Opened by the call and not by typing, so the size can be measured without waiting for
        // the timer.
        card->ShowAddressPickList();
        if (card->IsAddressPickListShown()) {
            width = card->UnscaleValue(card->AddressPickList->width());
            pickHeight = card->AddressPickList->height();
            rowHeight = card->AddressPickList->verticalHeader()->defaultSectionSize();
            card->CloseAddressPickList(false);
        }
    });
    EXPECT_EQ(rows, 9);
    EXPECT_NEAR(width, 333, 1);
    EXPECT_NEAR(panel, savedPanel, 1);
    // The height of the list divided by the height of a row gives the rows shown. max() guards the
    // division: had the list not opened, the result would be 0 and the check would fail cleanly.
    EXPECT_EQ(pickHeight / std::max(rowHeight, 1), 9);

    // A panel stored narrower than it can be comes back at its least width.
    TSimpleDocEditData third;
    asEdit(third, id);
    int least = 0;
    run(third, [&](TComplaintEditorForm* card) {
        std::unique_ptr<TBaseRegistryController> store = card->CreateSettingsStore();
        ASSERT_TRUE(store && store->OpenKey(card->GetSettingsPath(true), true));
        // A width no panel can have, written past the card. Loading must not take it as it is.
        store->WriteInteger(QStringLiteral("CorrDocumentWidth"), 1);
        card->LoadSettings(store.get());
        panel = card->CorrespondentPanel->width();
        least = card->CorrespondentPanel->minimumSizeHint().width();
    });
    EXPECT_GE(panel, least);
    EXPECT_GT(least, 1);
}

// Every date of the questions list shows the day alone, also where the question holds a time.
TEST_F(ComplaintCard, EveryDateOfTheQuestionsShowsTheDayAlone)
{
    const int id = storedAppeal(47);
    // Two of the dates are given a time of day, so the check can tell a column that hides it from
    // one that merely had none.
    write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                         "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 09:30', DESIRED_CONSIDERATION_DATE=TIMESTAMP "
                         "'2026-05-20 00:00', HIGH_ORG_SEND_DATE=TIMESTAMP '2026-05-06 11:15' WHERE COMPLAINT_ID=:A"),
          {official_, id});
    TSimpleDocEditData data;
    asEdit(data, id);
    QHash<QString, QString> shown;
    run(data, [&](TComplaintEditorForm* card) {
        TDBExtGrid* grid = card->QuestionsGrid;
        const TDBExtGridColumns& columns = grid->Columns();
        // Hidden columns are shown as well, so that the check covers every date of the list.
        for (int i = 0; i < columns.Count(); ++i)
            columns[i]->SetVisible(true);
        card->QueryData(nullptr, Variant(), nullptr, true);
        // The model's columns go in the order of the list's own, so the same index serves for
        // both. Row 0 is the appeal's only question.
        for (int i = 0; i < columns.Count(); ++i)
            if (columns[i]->FieldName.endsWith(QLatin1String("_DATE")))
                shown.insert(columns[i]->FieldName, grid->model()->index(0, i).data(Qt::DisplayRole).toString());
    });
    // The eight names ending in _DATE; if the list gains a date column, this number changes.
    EXPECT_EQ(shown.size(), 8);
    // An empty date is allowed, a day in ten characters is allowed, and anything after it is not.
    const QRegularExpression day(QStringLiteral("^(\\d\\d\\.\\d\\d\\.\\d{4})?$"));
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        EXPECT_TRUE(day.match(it.value()).hasMatch()) << it.key().toStdString() << ": " << it.value().toStdString();
    EXPECT_EQ(shown.value(QStringLiteral("FIRST_OFFICIAL_DATE")), QStringLiteral("05.05.2026"));
    EXPECT_EQ(shown.value(QStringLiteral("HIGH_ORG_SEND_DATE")), QStringLiteral("06.05.2026"));
}

// The questions list keeps its columns under the card's key, in "Grid".
TEST_F(ComplaintCard, TheQuestionsListKeepsItsColumnsInGrid)
{
    testsupport::TempRegistry registry;
    const int id = storedAppeal(48);
    TSimpleDocEditData data;
    asEdit(data, id);
    bool grid = false, other = true;
    // The starting values are the opposite of the expected ones, so a store that could not be
    // opened fails the test.
    run(data, [&](TComplaintEditorForm* card) {
        std::unique_ptr<TBaseRegistryController> store = card->CreateSettingsStore();
        ASSERT_TRUE(store && store->OpenKey(card->GetSettingsPath(true), true));
        card->SaveSettings(sfGridColumns, store.get());
        grid = store->KeyExists(QStringLiteral("Grid"));
        other = store->KeyExists(QStringLiteral("QuestionsGrid"));
    });
    EXPECT_TRUE(grid);
    EXPECT_FALSE(other);
}

// ---- Address pick list ----------------------------------------------------------------------------

TEST_F(ComplaintCard, AddressPickListRules)
{
    const int street = nextKey();
    const QString tag = QString::number(street);
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, :A, :U)"),
          {street, QStringLiteral("Вул. Липова %1").arg(tag), unit_});
    // A second street whose name continues the first one's. Its key is 100000 higher, far from the
    // keys nextKey() hands out around it.
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, :A, :U)"),
          {street + 100000, QStringLiteral("Вул. Липова %1 бічна").arg(tag), unit_});
    TSimpleDocEditData data;
    asNew(data);
    QList<int> tones;
    run(data, [&](TComplaintEditorForm* card) {
        EXPECT_EQ(card->FullAddressEdit->toolTip(), QStringLiteral("Повна адреса заявника, вказана у зверненні"));
        // Replaces the sound by a list of the frequencies, so the signals can be checked and the
        // test stays silent.
        card->Beep = [&](int frequency, int) { tones << frequency; };
        QLineEdit* edit = card->FullAddressEdit;
        card->PageControl->setCurrentWidget(card->MainSheet);
        edit->setFocus();
        // Enters a text and calls the timer's handler at once, so the test need not wait for the
        // pause after typing. The last key is sent as a real press where the card has to know
        // which key ended the typing.
        const auto typed = [&](const QString& text, Qt::Key last = Qt::Key_unknown) {
            edit->setText(text);
            if (last != Qt::Key_unknown)
                QTest::keyClick(edit, last);
            card->AddressRefreshTimerTimer();
        };
        // Three letters are not enough; the fourth (spaces not counted) opens the list.
        typed(QStringLiteral("в у л"));
        EXPECT_FALSE(card->IsAddressPickListShown());
        typed(QStringLiteral("Вул Липова ") + tag, Qt::Key_Space);
        ASSERT_TRUE(card->IsAddressPickListShown());
        EXPECT_EQ(card->AddressPickList->model()->rowCount(), 2) << "two words: the start and a later part";
        EXPECT_TRUE(tones.isEmpty());
        // "біч" leaves the second street alone. The step from two rows to one gives the high tone.
        typed(QStringLiteral("Вул Липова %1 біч").arg(tag));
        EXPECT_EQ(card->AddressPickList->model()->rowCount(), 1);
        typed(QStringLiteral("Вул Липова %1 бічнаа").arg(tag));
        // An extra letter matches nothing. The list stays open and empty, with the low tone.
        EXPECT_EQ(card->AddressPickList->model()->rowCount(), 0);
        EXPECT_EQ(tones, (QList<int>{660, 440})) << "a high tone for one left, a low one for none";
        // Enter on an empty list closes it and is the edit's own again.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(card->IsAddressPickListShown());

        // Backspace never opens the list by itself; the edit's button does.
        edit->setFocus();
        edit->setText(QStringLiteral("Вул. Липова %1 x").arg(tag));
        QTest::keyClick(edit, Qt::Key_Backspace);
        card->AddressRefreshTimerTimer();
        EXPECT_FALSE(card->IsAddressPickListShown());
        // The button is a request and not a guess, so the rule about Backspace does not hold it
        // back.
        card->FullAddressEditButton->trigger();
        ASSERT_TRUE(card->IsAddressPickListShown());
        // Esc closes only the list.
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(card->IsAddressPickListShown());
        EXPECT_TRUE(card->isVisible());

        edit->setText(QStringLiteral("Вул. Липова %1").arg(tag));
        card->ShowAddressPickList();
        ASSERT_TRUE(card->IsAddressPickListShown());
        // The first row is current when the list opens, so one Down leads to the second, the
        // longer name, and Enter takes that one.
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(card->IsAddressPickListShown());
        TComplaintData& c = card->WorkingRecord();
        EXPECT_EQ(c.ADDRESS_ID.Key.ToInt(), street + 100000) << "Down moved in the list";
        // A comma and a space follow the name taken, and the cursor stands behind them, ready for
        // the number of the house.
        EXPECT_EQ(edit->text(), QStringLiteral("Вул. Липова %1 бічна, ").arg(tag));
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
        EXPECT_EQ(c.ADMIN_UNIT_ID.Key.ToInt(), unit_);
        EXPECT_EQ(c.ADMIN_UNIT_ID.GetText(0), QStringLiteral("Шевченківський район"));
        EXPECT_FALSE(card->AddressRefreshTimer->isActive()) << "the text set by taking a row starts no timer";

        // With the automatic opening off only the button opens the list.
        auto& editor = GetApplicationSettings().EditorsSettings.ComplaintEditor;
        // The setting is saved and put back by hand, as the rest of the program reads the same
        // one.
        const bool autoPopup = editor.AddressesAutoPopup;
        editor.AddressesAutoPopup = false;
        typed(QStringLiteral("Вул. Липова %1").arg(tag), Qt::Key_Space);
        EXPECT_FALSE(card->IsAddressPickListShown());
        editor.AddressesAutoPopup = autoPopup;
    });
}

// Counts the showings of the card's address list, however short.
class AddressListShowings : public QObject {
public:
    // The filter is set on the list itself and sees only its events. Qt drops the filter when this
    // object is destroyed, so it may be a local of the run.
    explicit AddressListShowings(QWidget* list) { list->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only counted, never held back: returning false lets the list treat the event as usual. A
        // list that opened and closed again is still counted.
        if (event->type() == QEvent::Show)
            ++Count;
        return false;
    }
};

// A stored address that stands in the handbook is shown as it was saved: no list drops over the
// card when it opens, the focus stays where the card put it, and an Enter in the address
// rewrites neither the address nor the base address nor the district.
TEST_F(ComplaintCard, AStoredAddressOpensNoPickListOverTheCard)
{
    const int street = nextKey();
    const QString address = QStringLiteral("вул. Садова %1").arg(street);
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, :A, :U)"),
          {street, address, unit_});
    const int id = storedAppeal(97);
    // The stored address is exactly the name of a street in the handbook, the case where a search
    // would find it. The district is emptied, so that taking the street would show in the record.
    write(QStringLiteral("UPDATE RORADOZURO SET ADDRESS=:A, ADMIN_UNIT_ID=NULL WHERE COMPLAINT_ID=:I"), {address, id});
    ASSERT_TRUE(GetApplicationSettings().EditorsSettings.ComplaintEditor.AddressesAutoPopup);
    // A pause as long as a user's, so that the list could only open once the card is up.
    const std::int32_t delay = GetApplicationSettings().EditorsSettings.PLUpdateDelay;
    GetApplicationSettings().EditorsSettings.PLUpdateDelay = 600;
    TSimpleDocEditData data;
    asEdit(data, id);
    int showings = -1;
    QString focused, text;
    Variant base, district;
    run(data, [&](TComplaintEditorForm* card) {
        // Set up after the card is shown. The pause is long enough for the list not to have opened
        // before this.
        AddressListShowings list(card->AddressPickList);
        card->Beep = [](int, int) {};
        ASSERT_FALSE(card->IsReadOnly());
        // Twice the pause, so that a timer started by the opening would have run out by now.
        QTest::qWait(card->AddressRefreshTimer->interval() * 2);
        showings = list.Count;
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // The clerk goes on with Enter in the address.
        card->FullAddressEdit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        text = card->FullAddressEdit->text();
        base = card->WorkingRecord().ADDRESS_ID.Key;
        district = card->WorkingRecord().ADMIN_UNIT_ID.Key;
    });
    GetApplicationSettings().EditorsSettings.PLUpdateDelay = delay;
    EXPECT_EQ(showings, 0);
    EXPECT_NE(focused, QStringLiteral("FullAddressEdit")) << "the card keeps its first entry";
    EXPECT_EQ(text, address);
    EXPECT_TRUE(base.IsEmptyOrNull());
    EXPECT_TRUE(district.IsEmptyOrNull());
}

// A journal whose base addresses come from the handbook takes the full address as plain text:
// typing it opens no list, and the edit has no button for one.
TEST_F(ComplaintCard, AJournalOfHandbookAddressesOffersNoPickList)
{
    const int street = nextKey();
    // Typed key by key: the test's keyboard has Latin letters only.
    const QString address = QStringLiteral("Kashtanova %1").arg(street);
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, :A, :U)"),
          {street, address, unit_});
    // With this bit the base address has an editor of its own with the handbook behind it, and the
    // full address is free text.
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=128 WHERE REG_JOURNAL_ID=:J"), {journal_});
    TSimpleDocEditData data;
    asNew(data);
    int showings = -1;
    bool button = true;
    run(data, [&](TComplaintEditorForm* card) {
        AddressListShowings list(card->AddressPickList);
        card->Beep = [](int, int) {};
        card->FullAddressEdit->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == card->FullAddressEdit);
        QTest::keyClicks(QApplication::focusWidget(), address);
        // Twice the pause after the last key and some more, so that the list would have had time
        // to appear.
        QTest::qWait(card->AddressRefreshTimer->interval() * 2 + 300);
        showings = list.Count;
        button = card->FullAddressEditButton->isVisible();
    });
    write(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=0 WHERE REG_JOURNAL_ID=:J"), {journal_});
    EXPECT_EQ(showings, 0);
    EXPECT_FALSE(button);
}

// The list shown over the address in the card the clerk works in (its window active): Esc
// closes the list alone, and the card neither asks nor closes; a click on a row takes that row
// as Enter does.
TEST_F(ComplaintCard, TheShownPickListTakesEscAndAClickBeforeTheCard)
{
    const int street = nextKey();
    const QString tag = QString::number(street);
    // Two streets, the second with a longer name and a key 100000 higher. The name is in Latin
    // letters because it is typed key by key.
    for (int i : {0, 100000})
        write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, :A, :U)"),
              {street + i, QStringLiteral("vul Yasenova %1%2").arg(tag, i ? QStringLiteral(" bichna") : QString()), unit_});
    TSimpleDocEditData data;
    asNew(data);
    bool listAfterEsc = true, cardAfterEsc = false, listAfterClick = true;
    QString text;
    Variant taken;
    const TRun r = run(
        data,
        [&](TComplaintEditorForm* card) {
            card->Beep = [](int, int) {};
            QLineEdit* edit = card->FullAddressEdit;
            card->PageControl->setCurrentWidget(card->MainSheet);
            card->activateWindow();
            // The list's handling of keys and clicks is checked in an active window, as the clerk
            // has it.
            ASSERT_TRUE(QTest::qWaitForWindowActive(card));
            edit->setFocus();
            QTRY_VERIFY(QApplication::focusWidget() == edit);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("vul Yasenova %1").arg(tag));
            card->FullAddressEditButton->trigger();
            ASSERT_TRUE(card->IsAddressPickListShown());
            // Sent to the focused widget, so it goes the way of a real key press: the list has to
            // take it before the card can.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            listAfterEsc = card->IsAddressPickListShown();
            cardAfterEsc = card->isVisible();
            // If Esc closed the card after all, its widgets must not be touched any more; the
            // check below reports it.
            if (!cardAfterEsc)
                return;
            card->FullAddressEditButton->trigger();
            ASSERT_TRUE(card->IsAddressPickListShown());
            QTableView* list = card->AddressPickList;
            // The second row, clicked in the middle of its cell. It is not the current one, so a
            // click that took the current row would be noticed.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
            QApplication::processEvents();
            listAfterClick = card->IsAddressPickListShown();
            taken = card->WorkingRecord().ADDRESS_ID.Key;
            text = edit->text();
        },
        QStringLiteral("Ні"));
    EXPECT_FALSE(listAfterEsc);
    EXPECT_TRUE(cardAfterEsc);
    EXPECT_TRUE(r.messages.size() <= 1) << "only the test's own closing asks: " << r.messages.join(u'|').toStdString();
    EXPECT_FALSE(listAfterClick);
    // The longer name is the second row, the one with the higher key.
    EXPECT_EQ(taken.IsEmptyOrNull() ? 0 : taken.ToInt(), street + 100000);
    EXPECT_EQ(text, QStringLiteral("vul Yasenova %1 bichna, ").arg(tag));
}

TEST_F(ComplaintCard, Screenshot)
{
    // Runs only on request, since it needs a folder to write to and is there to be looked at; its
    // checks tell only whether the pictures were saved.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir folder(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    // The pause gives the window time to be laid out and painted before it is grabbed.
    auto shoot = [&](QWidget* window, const QString& name) {
        window->activateWindow();
        QTest::qWait(300);
        EXPECT_TRUE(window->grab().save(folder.filePath(name)));
    };
    storedAppeal(61, QStringLiteral("Петренко Петро"));
    QList<int> links;
    {
        // One property of every kind is bound before the card opens, so that the page of the
        // additional properties shows all the editors.
        auto tr = dbtest::StartTransaction(*database_);
        links = proptest::BindEveryKind(*tr, journal_, 1, QStringLiteral("С"));
        tr->Commit();
    }
    TSimpleDocEditData data;
    asNew(data);
    DialogScript<TDeclarantAutoCompliteForm> chooser([&](TDeclarantAutoCompliteForm* list) {
        shoot(list, QStringLiteral("appeal-card-declarants.png"));
        list->acCancel->trigger();
    });
    run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        TComplaintData& c = card->WorkingRecord();
        // fill() sets only the keys. The texts are added here, and UpdateEditors() carries them
        // into the editors, so that the picture shows a filled card.
        c.DECLARANT_CATEGORY_ID.SetValue(1, Variant(QStringLiteral("Пенсіонер")));
        c.DECLARANT_SOCIAL_STATUS_ID.SetValue(0, Variant(QStringLiteral("Робітник")));
        c.ADMIN_UNIT_ID.SetValue(0, Variant(QStringLiteral("Шевченківський район")));
        c.OBTAIN_TYPE_ID.SetValue(1, Variant(QStringLiteral("Поштою")));
        c.FIRST_OFFICIAL_ID.SetValue(0, Variant(QStringLiteral("Голова")));
        for (TLookUpEditData* d : std::initializer_list<TLookUpEditData*>{&c.DECLARANT_CATEGORY_ID,
                 &c.DECLARANT_SOCIAL_STATUS_ID, &c.ADMIN_UNIT_ID, &c.OBTAIN_TYPE_ID, &c.FIRST_OFFICIAL_ID})
            d->UpdateEditors(nullptr);
        shoot(card, QStringLiteral("appeal-card.png"));
        // The key is fixed, so the statement updates the row when an earlier run has left it
        // there.
        write(QStringLiteral("UPDATE OR INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADMIN_UNIT_ID) VALUES (:I, "
                             "'вул. Хрещатик', :U) MATCHING (ADDRESS_ID)"),
              {900001, unit_});
        card->FullAddressEdit->setFocus();
        card->FullAddressEdit->setText(QStringLiteral("вул. Хре"));
        card->ShowAddressPickList();
        QTest::qWait(300);
        if (card->IsAddressPickListShown())
            EXPECT_TRUE(card->screen()->grabWindow(0).save(folder.filePath(QStringLiteral("appeal-card-pick-list.png"))));
        card->CloseAddressPickList(false);
        toQuestions(card);
        // The insert goes past the card, so the list is read again before the picture of the
        // questions is taken.
        addQuestion(card);
        card->QueryData(nullptr, Variant(), nullptr, true);
        card->NoteMemo->setPlainText(QStringLiteral("Заявниця просить відповісти листом."));
        shoot(card, QStringLiteral("appeal-card-questions.png"));
        card->PageControl->setCurrentWidget(card->AddPropertiesSheet);
        // The links come back in the order the kinds were bound. The casts pass over an editor of
        // another type, so a change of that order spoils the picture, not the run.
        if (auto* number = qobject_cast<TLazyEdit*>(card->AddPropertiesFrame->EditorOf(links[0])))
            number->setText(QStringLiteral("12/345"));
        if (auto* note = qobject_cast<TLazyMemo*>(card->AddPropertiesFrame->EditorOf(links[1])))
            note->setPlainText(QStringLiteral("Відповідь надіслати\nрекомендованим листом"));
        shoot(card, QStringLiteral("appeal-card-properties.png"));
        card->PageControl->setCurrentWidget(card->MainSheet);
        enterDeclarant(card, QStringLiteral("Пет"), Qt::ControlModifier);
    });
}

} // namespace

// ---- The question's delete, its action log and the count ----------------------------------------

class ComplaintCardQuestionDelete : public ComplaintCard {
protected:
    void TearDown() override
    {
        // The tests switch this confirmation off and on. It is shared by the whole program, so it
        // is left on.
        GetApplicationSettings().Confirmations.DeleteRecord = true;
        RegisterWindow(wcUserActions, {});
        ComplaintCard::TearDown();
    }
    // A committed question of the appeal; its key.
    int storedQuestion(int appeal, const QString& content)
    {
        return write(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT) VALUES (:A, "
                                    ":C) RETURNING COMPL_QUESTION_ID"),
                     {appeal, content})
            .toInt();
    }
    int committedQuestions(int appeal)
    {
        // Counted outside the card, so a deletion that is pending in it does not show.
        return count(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"), {appeal});
    }
    static int inCard(TComplaintEditorForm* card, int question)
    {
        // 1 or 0: whether the question exists for the card's own transaction, deletions not yet
        // committed included.
        return Scalar(*card->LocalDataModule->GetTransaction(),
                      QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPL_QUESTION_ID=:Q"), {question})
            .toInt();
    }
    // Makes the question the current row of the list and deletes it through the page's button.
    static void deleteThrough(TComplaintEditorForm* card, int question)
    {
        // The button deletes the current row, so the question is made current first. If it is not
        // in the list, the function ends here and the wrong question is not deleted.
        ASSERT_TRUE(card->QuestionsGrid->DataSet()->Locate(QStringLiteral("COMPL_QUESTION_ID"), Variant(question)));
        card->DeleteButton->click();
    }
};

// Four questions: a plain one, one with a task, one that can be removed only with the appeal, and
// the first. Each case deletes one of them and leaves the card without OK, so the next starts with
// all four again.
TEST_F(ComplaintCardQuestionDelete, TheButtonDeletesAndEachRefusalKeepsTheQuestion)
{
    const int id = storedAppeal(101);
    const int first = count(QStringLiteral("SELECT MIN(COMPL_QUESTION_ID) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"),
                            {id});
    const int withTask = storedQuestion(id, QStringLiteral("З дорученням"));
    const int referred = storedQuestion(id, QStringLiteral("Повторне"));
    const int plain = storedQuestion(id, QStringLiteral("Вивіз сміття"));
    // A link of type 105 with the question as its parent makes it one that has tasks, for the
    // second case.
    write(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID) VALUES (105, :A, "
                         ":Q)"),
          {id, withTask});
    // A link of type 107 with the question as its child makes it one that can go only with the
    // appeal, for the third case.
    write(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, CHILD_COMPLAINT_ID, CHILD_COMPL_QUESTION_ID) VALUES (107, :A, :Q)"),
          {id, referred});
    struct Case {
        const char* name;
        int question;
        bool confirm;
        const char* button;
        QStringList messages;
        bool deleted;
    };
    const QString ask = Acsr::_strComplQuestionDC.toString();
    // The card's Cancel asks before a deletion is given up.
    const QString discard = Dbesr::_strDiscardDataConfirm.toString();
    // The refusals come at different points. The question with tasks is confirmed first and
    // refused afterwards; the one tied to the appeal is refused at once. A deletion that worked
    // adds the question asked on closing.
    const Case cases[] = {
        {"answered no", plain, true, "Ні", {ask}, false},
        {"has tasks", withTask, true, "Так", {ask, Acsr::_strComplQuestionEM23.toString()}, false},
        {"only with the appeal", referred, false, "ОК", {Acsr::_strComplQuestionEM22.toString()}, false},
        {"deleted", plain, true, "Так", {ask, discard}, true},
        {"no confirmation", first, false, "ОК", {discard}, true},
    };
    for (const Case& c : cases) {
        GetApplicationSettings().Confirmations.DeleteRecord = c.confirm;
        TSimpleDocEditData data;
        asEdit(data, id);
        int left = -1;
        bool changed = false;
        int rowsBefore = 0, rowsAfter = 0;
        const TRun r = run(
            data,
            [&](TComplaintEditorForm* card) {
                toQuestions(card);
                ASSERT_TRUE(card->acDeleteQuestion->isEnabled()) << c.name;
                rowsBefore = card->QuestionsGrid->DataSet()->RecordCount();
                // Before and after are counted in the list, so the check also covers that the list
                // was read again after the deletion.
                deleteThrough(card, c.question);
                left = inCard(card, c.question);
                changed = card->WorkingRecord().Changed;
                rowsAfter = card->QuestionsGrid->DataSet()->RecordCount();
            },
            QString::fromUtf8(c.button));
        EXPECT_EQ(r.messages, c.messages) << c.name;
        EXPECT_EQ(left, c.deleted ? 0 : 1) << c.name;
        EXPECT_EQ(changed, c.deleted) << c.name;
        EXPECT_EQ(rowsAfter, rowsBefore - (c.deleted ? 1 : 0)) << c.name;
        // Always four: none of these cards is accepted.
        EXPECT_EQ(committedQuestions(id), 4) << c.name << ": the card's Cancel took the deletion back";
    }
}

// Three deletions in one card: one works, one is refused by the server, and the same one works
// once the rights are back. The refusal must undo only itself.
TEST_F(ComplaintCardQuestionDelete, OkCommitsTheDeletionAndARefusalOfTheServerKeepsTheCardsWork)
{
    const int id = storedAppeal(102);
    const int second = storedQuestion(id, QStringLiteral("Вивіз сміття"));
    const int third = storedQuestion(id, QStringLiteral("Освітлення вулиці"));
    GetApplicationSettings().Confirmations.DeleteRecord = false;
    QStringList errors;
    // Notes only the errors that are to be shown to the user.
    DatabaseErrorHandler = [&errors](const EIBError& error, std::int32_t, QObject*, const TDatabaseErrorRaiseProc&,
                                     bool show) {
        if (show)
            errors << error.Message();
        return false;
    };
    TSimpleDocEditData data;
    asEdit(data, id);
    bool offeredReadOnly = true;
    int refusedLeft = -1, secondLeft = -1;
    const TRun r = run(
        data,
        [&](TComplaintEditorForm* card) {
            toQuestions(card);
            // Deleted first, so that there is earlier work which the refusal could wrongly undo.
            deleteThrough(card, second);
            // The rights are taken away under the open card: the server refuses the next deletion.
            dbtest::SignInAs(*card->LocalDataModule->GetTransaction(), {}, false);
            deleteThrough(card, third);
            refusedLeft = inCard(card, third);
            secondLeft = inCard(card, second);
            dbtest::SignInAs(*card->LocalDataModule->GetTransaction(), {}, true);
            // The savepoint is not believed open after the refusal: a further deletion works.
            offeredReadOnly = card->IsReadOnly();
            deleteThrough(card, third);
            card->acCommit->trigger();
        },
        QStringLiteral("Так"));
    ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
    EXPECT_EQ(refusedLeft, 1);
    EXPECT_EQ(secondLeft, 0) << "the refusal did not undo the earlier deletion";
    EXPECT_FALSE(offeredReadOnly);
    EXPECT_EQ(r.result, 1);
    // Of the three questions the second and the third are gone, and the first one remains.
    EXPECT_EQ(committedQuestions(id), 1);
}

// The question the card was opened for is the current one of its list, with the list focused,
// when the card shows: a later reading without a key does not go back to it.
TEST_F(ComplaintCardQuestionDelete, TheQuestionTheCardWasOpenedForIsShownOnceWithTheListFocused)
{
    const int id = storedAppeal(104);
    const int second = storedQuestion(id, QStringLiteral("Вивіз сміття"));
    storedQuestion(id, QStringLiteral("Освітлення вулиці"));
    TSimpleDocEditData data;
    asEdit(data, id);
    // What the register fills in when the card is opened from a question's row. The middle
    // question is chosen, as neither the first nor the last could be current by chance.
    data.QuestionId.Key = Variant(second);
    const auto current = [](TComplaintEditorForm* card) {
        return card->QuestionsGrid->DataSet()->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).AsInteger();
    };
    int opened = 0, reread = 0, first = 0;
    bool focused = false;
    const TRun r = run(
        data,
        [&](TComplaintEditorForm* card) {
            opened = current(card);
            focused = card->focusWidget() == card->QuestionsGrid;
            // The current row is moved away, and the list is read again without a key. It must
            // stay where the user put it and not return to the question the card was opened for.
            card->QuestionsGrid->DataSet()->First();
            first = current(card);
            card->QueryData(card->Filters, Variant(), nullptr, true);
            reread = current(card);
            card->acCancel->trigger();
        },
        QStringLiteral("Так"));
    EXPECT_EQ(r.shown, 1);
    EXPECT_EQ(opened, second);
    EXPECT_TRUE(focused);
    EXPECT_NE(first, second);
    EXPECT_EQ(reread, first);
}

TEST_F(ComplaintCardQuestionDelete, TheActionLogOpensForTheQuestionAndTheCountCountsTheList)
{
    const int id = storedAppeal(103);
    const int second = storedQuestion(id, QStringLiteral("Вивіз сміття"));
    QString object;
    Variant record;
    TIBTransaction* transaction = nullptr;
    QWidget* owner = nullptr;
    bool modal = false;
    // Answers for the window of the user actions and notes how it was called: for which table and
    // record, in whose transaction, with which owner, and whether it is modal.
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        if (auto* filter = dynamic_cast<TUserActionsFilter*>(a.OpenParams)) {
            object = filter->ObjectName;
            record = filter->RecordId;
        }
        transaction = a.Transaction;
        owner = a.Owner;
        modal = a.Modal;
        return formtest::ClosedWindow();
    });
    TSimpleDocEditData data;
    asEdit(data, id);
    TComplaintEditorForm* shown = nullptr;
    TIBTransaction* cardTransaction = nullptr;
    const TRun r = run(data, [&](TComplaintEditorForm* card) {
        shown = card;
        cardTransaction = card->LocalDataModule->GetTransaction();
        toQuestions(card);
        // Two stored questions are counted first. The third is in the card's transaction only and
        // the list has not been read again, so the 3 comes from the database and not from the rows
        // shown.
        card->acRecordsCount->trigger();
        addQuestion(card);
        card->acRecordsCount->trigger();
        ASSERT_TRUE(card->QuestionsGrid->DataSet()->Locate(QStringLiteral("COMPL_QUESTION_ID"), Variant(second)));
        ASSERT_TRUE(card->acRecordActionsList->isEnabled());
        card->acRecordActionsList->trigger();
    });
    EXPECT_EQ(r.messages, (QStringList{QStringLiteral("Кількість записів: 2"), QStringLiteral("Кількість записів: 3")}))
        << "the count sees the card's own transaction";
    EXPECT_EQ(object, QStringLiteral("COMPLAINT_QUESTIONS"));
    EXPECT_EQ(record.ToInt(), second);
    EXPECT_EQ(transaction, cardTransaction);
    // Only the pointers are compared. The card has closed by now and is not used.
    EXPECT_EQ(owner, shown);
    EXPECT_TRUE(modal);
}

TEST_F(ComplaintCardQuestionDelete, AnEmptyListOrAReadOnlyCardOffersNoDelete)
{
    TSimpleDocEditData data;
    asNew(data);
    bool deleteOffered = true, logOffered = true;
    // First an editable card with an empty list: there is nothing to delete and nothing to show a
    // log of.
    run(data, [&](TComplaintEditorForm* card) {
        fill(card);
        toQuestions(card);
        deleteOffered = card->acDeleteQuestion->isEnabled();
        logOffered = card->acRecordActionsList->isEnabled();
    });
    EXPECT_FALSE(deleteOffered);
    EXPECT_FALSE(logOffered);

    // With the right to change registered appeals only, a handed-over appeal is read-only.
    const int id = handedOverUnderRegisteredRights(104);
    TSimpleDocEditData edit;
    asEdit(edit, id);
    bool readOnly = false;
    run(edit, [&](TComplaintEditorForm* card) {
        toQuestions(card);
        readOnly = card->IsReadOnly();
        deleteOffered = card->acDeleteQuestion->isEnabled();
        logOffered = card->acRecordActionsList->isEnabled();
        // The click on the disabled button must do nothing; the committed count at the end
        // confirms it.
        card->DeleteButton->click();
    });
    write(QStringLiteral("DELETE FROM USER_ACCESS_PARAMS WHERE USER_ID=1 AND REG_JOURNAL_ID=:J"), {journal_});
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(deleteOffered);
    // The log only reads, so it is offered for a listed question in a read-only card too.
    EXPECT_TRUE(logOffered);
    EXPECT_EQ(committedQuestions(id), 1);
}

// The appeal card as each clerk of the office works in it, his rights in the journal written as
// an administrator writes them: an appeal whose question is at registration and one whose
// question is handed over. A word without the right to see opens no stored appeal; with it (the
// word and the right to see), the card's
// own fields follow the change rights (before the hand-over and after it), its caption says
// when they are read-only, OK is offered whenever the user may change anything, every listed
// question opens, and in the question card the user hands over and closes as far as his rights
// go. Cancel asks before that work is given up, and OK stores it all, the database refusing
// none of it.
class ComplaintCardRights : public ComplaintCardQuestionRecords, public ::testing::WithParamInterface<JournalRightsWord> {};

TEST_P(ComplaintCardRights, EachClerkDoesWhatHisRightsAllowAndLosesNothing)
{
    const JournalRightsWord& word = GetParam();
    const int registered = storedAppeal(1);
    const int handed = storedAppeal(2);
    write(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, FIRST_OFFICIAL_ID=:P, "
                         "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 10:00' WHERE COMPLAINT_ID=:A"),
          {official_, handed});
    // The word is signed in twice with different rights, first as given and then with the right to
    // view added, hence the helper.
    const auto signIn = [&](int rights) {
        auto tr = StartTransaction(*database_);
        SignInAsClerk(*tr, journal_, {word.name, rights, word.fullRights});
        tr->Commit();
    };
    // Bit 1 is the right to view. For a word without it the refusal is checked here; then the test
    // goes on with the bit added, so that the other rights of the word are tried as well.
    if (!word.fullRights && !(word.rights & 1)) {
        signIn(word.rights);
        TSimpleDocEditData refused;
        asEdit(refused, registered);
        const TRun r = run(refused, [](TComplaintEditorForm*) {});
        // He is told he may not view it.
        EXPECT_EQ(r.shown, 0);
        EXPECT_EQ(refused.RefreshMode, -3);
        EXPECT_EQ(r.messages, QStringList{QStringLiteral("Ви не маєте прав на перегляд даних про цей документ.")});
    }
    signIn(word.rights | 1);
    // The rights the expectations below are worked out from: the word with the view bit, or all
    // eleven bits for a clerk with full rights.
    const std::uint32_t r = word.fullRights ? 0x7FFu : std::uint32_t(word.rights | 1);
    // Typed as the user types: the edit tells the card it was typed into.
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->setText(text);
        emit edit->textEdited(text);
    };
    // What the user does in the question card as far as his rights go: the hand-over of a
    // question at registration, the closing of a handed-over one.
    questionCard([r](TComplQuestionData& question, TIBTransaction*) {
        if (question.COMPL_QUESTION_FILLING_PHASE == 0 && (r & 0x20u)) {
            question.COMPL_QUESTION_FILLING_PHASE = 1;
            question.FIRST_OFFICIAL_DATE = EncodeDate(2026, 5, 6);
            return 1;
        }
        if (question.COMPL_QUESTION_FILLING_PHASE == 1 && (r & 0x400u)) {
            question.COMPL_QUESTION_FILLING_PHASE = 2;
            question.MAIN_CLOSE_DATE = EncodeDate(2026, 5, 7);
            question.MAIN_CONSIDERATION_CONTENT = QStringLiteral("Дах відремонтовано");
            return 1;
        }
        return 2;
    });
    const QString discard = Dbesr::_strDiscardDataConfirm.toString();
    for (const int id : {registered, handed}) {
        const bool handedOver = id == handed;
        SCOPED_TRACE(handedOver ? "handed over" : "at registration");
        // The right to change registered appeals serves before the hand-over, the right to change
        // handed-over ones after it: neither stands in for the other.
        const bool readOnly = handedOver ? !(r & 4u) : !(r & 2u);
        const bool questionWork = handedOver ? (r & 0x400u) != 0 : (r & 0x20u) != 0;
        // The same work is done in both runs, so what Cancel gives up in the first is what OK has
        // to store in the second.
        const auto work = [&](TComplaintEditorForm* card) {
            EXPECT_EQ(card->IsReadOnly(), readOnly);
            EXPECT_EQ(card->windowTitle().endsWith(QStringLiteral("(лише перегляд)")), readOnly)
                << card->windowTitle().toStdString();
            EXPECT_EQ(card->DeclarantNameEdit->isReadOnly(), readOnly);
            EXPECT_EQ(card->FirstOfficialEdit->isReadOnly(), readOnly || handedOver)
                << "the questions were handed over with their addressee";
            // The pages of the affair may be changed with either change right, before and after
            // the hand-over, unlike the card's other fields.
            EXPECT_EQ(card->AffairPagesEdit->isReadOnly(), !(r & 6u));
            // 0x7E6 leaves out bits 0x01, 0x08 and 0x10. A clerk with nothing beyond those can
            // change nothing, and OK is not offered to him.
            EXPECT_EQ(card->acCommit->isEnabled(), (r & 0x7E6u) != 0);
            if (!readOnly)
                type(card->DeclarantNameEdit, QStringLiteral("Петренко Павло"));
            if (r & 6u)
                type(card->AffairPagesEdit, QStringLiteral("3"));
            toQuestions(card);
            EXPECT_EQ(card->acAddQuestion->isEnabled(), !readOnly);
            EXPECT_TRUE(card->acEditQuestion->isEnabled()) << "a listed question opens";
            card->acEditQuestion->trigger();
        };
        // Cancel after the work asks, and "Ні" keeps the card open with it.
        TSimpleDocEditData kept;
        asEdit(kept, id);
        bool stayed = false;
        const TRun cancelled = run(
            kept,
            [&](TComplaintEditorForm* card) {
                work(card);
                card->acCancel->trigger();
                stayed = card->isVisible();
            },
            QStringLiteral("Ні"));
        // For 0x021 this gives true at registration, where bit 0x20 hands the question over, and
        // false after it, where neither 0x400 nor a change right is there.
        const bool worked = questionWork || (r & 6u);
        EXPECT_EQ(stayed, worked) << cancelled.messages.join(u'|').toStdString();
        EXPECT_EQ(cancelled.messages.contains(discard), worked);
        // OK stores it all.
        TSimpleDocEditData stored;
        asEdit(stored, id);
        const TRun accepted = run(
            stored,
            [&](TComplaintEditorForm* card) {
                work(card);
                if (card->acCommit->isEnabled())
                    card->acCommit->trigger();
            },
            QStringLiteral("Так"));
        for (const QString& message : accepted.messages)
            EXPECT_TRUE(message == Dbesr::_strChangeDataConfirm.toString() || message == discard)
                << message.toStdString();
        // Read on the second connection, so committed values only. The transaction is a temporary
        // that lasts to the end of this statement, long enough as FirstRow() returns the values.
        const QVariantList row = FirstRow(*StartTransaction(*other_),
                                          QStringLiteral("SELECT C.DECLARANT_NAME, C.AFFAIR_PAGES_COUNT, "
                                                         "Q.COMPL_QUESTION_FILLING_PHASE FROM RORADOZURO C JOIN "
                                                         "COMPLAINT_QUESTIONS Q ON Q.COMPLAINT_ID=C.COMPLAINT_ID "
                                                         "WHERE C.COMPLAINT_ID=:A"),
                                          {id});
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0].toString(), readOnly ? QStringLiteral("Петренко Петро") : QStringLiteral("Петренко Павло"));
        EXPECT_EQ(row[1].isNull() ? 0 : row[1].toInt(), (r & 6u) ? 3 : 0);
        // The phase starts at 0 or 1 and goes up by one where the clerk's rights allowed a step,
        // so a closed question ends at 2.
        EXPECT_EQ(row[2].toInt(), (handedOver ? 1 : 0) + (questionWork ? 1 : 0));
    }
}

// Whoever may change anything of the appeal, its questions included (the hand-over, the desired
// date, tasks, the closing), holds it while his card is open; a second card on it meanwhile
// tells that another user edits it and only shows the appeal and its questions, so that neither
// writes over the other. A user who may change nothing holds nothing.
TEST_P(ComplaintCardRights, WhoeverMayChangeTheAppealHoldsItAndASecondCardOnlyShowsIt)
{
    const JournalRightsWord& word = GetParam();
    const int id = storedAppeal(3);
    TellLockConflictsAsTheApplication();
    {
        auto tr = StartTransaction(*database_);
        SignInAsClerk(*tr, journal_, {word.name, word.rights | 1, word.fullRights});
        tr->Commit();
    }
    const std::uint32_t r = word.fullRights ? 0x7FFu : std::uint32_t(word.rights | 1);
    // Any of the change rights is enough to hold the appeal, those for the questions included.
    const bool mayChange = (r & kDocumentChangeRights) != 0;
    const QString lockSql = QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK");

    // His card alone: another user cannot take the appeal while it is open.
    TSimpleDocEditData alone;
    asEdit(alone, id);
    alone.ACCESS_RIGHTS = r;
    bool heldByTheCard = false;
    const TRun first = run(alone, [&](TComplaintEditorForm*) {
        // Tries to lock the same row from the second connection while the card is open. An error
        // means that the card holds it.
        auto probe = StartTransaction(*other_);
        try {
            Scalar(*probe, lockSql, {id});
        } catch (const EIBError&) {
            heldByTheCard = true;
        }
        // Ends the attempt whether it got the lock or not, so that a lock won here is not left on
        // the row.
        probe->Rollback();
    });
    EXPECT_EQ(heldByTheCard, mayChange);
    EXPECT_TRUE(first.messages.isEmpty()) << first.messages.join(u'|').toStdString();

    // The appeal held by another user's card: his card says so and only shows it.
    bool questionReadOnly = false;
    questionCard([&](TComplQuestionData& question, TIBTransaction*) {
        questionReadOnly = question.ReadOnly;
        return 2;
    });
    auto holder = StartTransaction(*other_);
    // Taken before the second card opens and given back after it closes, so the card meets the
    // lock from the start.
    Scalar(*holder, lockSql, {id});
    TSimpleDocEditData second;
    asEdit(second, id);
    second.ACCESS_RIGHTS = r;
    bool commit = true, viewOnly = false, changeRights = true;
    const TRun meanwhile = run(second, [&](TComplaintEditorForm* card) {
        commit = card->acCommit->isEnabled();
        viewOnly = card->windowTitle().endsWith(QStringLiteral("(лише перегляд)"));
        changeRights = (card->Rights() & kDocumentChangeRights) != 0;
        toQuestions(card);
        card->acEditQuestion->trigger();
    });
    holder->Rollback();
    EXPECT_EQ(meanwhile.shown, 1);
    // A clerk who may change nothing does not try to hold the appeal, so he meets no conflict and
    // is told nothing; his card only shows the appeal in any case.
    EXPECT_EQ(meanwhile.messages.contains(Asr::_msgRecordIsLock.toString()), mayChange)
        << meanwhile.messages.join(u'|').toStdString();
    EXPECT_FALSE(commit);
    EXPECT_TRUE(viewOnly);
    EXPECT_FALSE(changeRights);
    EXPECT_TRUE(questionReadOnly) << "his question card changes nothing either";
}

// A change of the user's rights made after the register read its row counts in the card he opens
// from that row: raised rights let him change the appeal, and lowered ones only show it, holding
// nothing.
TEST_F(ComplaintCard, TheCardWorksWithTheRightsTheUserHoldsWhenItOpens)
{
    // Two changes of the rights on one stored appeal: from viewing to changing, and back. In both
    // the row still carries the old rights when the card opens.
    const int id = storedAppeal(4);
    const struct {
        const char* what;
        int read, now;
    } cases[] = {{"raised", 0x001, 0x023}, {"lowered", 0x023, 0x001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int clerk = signInAsClerk(c.read);
        TSimpleDocEditData data;
        asEdit(data, id);
        // What the register read before the change. The card must not go by it.
        data.ACCESS_RIGHTS = c.read;  // the register's row
        {
            auto tr = StartTransaction(*other_);
            // The new rights are written on the second connection, as an administrator would do
            // it, after the clerk has signed in.
            GrantJournalRights(*tr, clerk, journal_, c.now);
            tr->Commit();
        }
        bool readOnly = true, held = false;
        std::uint32_t rights = 0;
        run(data, [&](TComplaintEditorForm* card) {
            readOnly = card->IsReadOnly();
            rights = card->Rights();
            auto probe = StartTransaction(*other_);
            try {
                Scalar(*probe, QStringLiteral("SELECT COMPLAINT_ID FROM RORADOZURO WHERE COMPLAINT_ID=:ID WITH LOCK"), {id});
            } catch (const EIBError&) {
                held = true;
            }
            probe->Rollback();
        });
        // Compared over the lowest eleven bits, those the rights words use.
        EXPECT_EQ(rights & 0x7FFu, std::uint32_t(c.now));
        // 0x023 & 2 is 2: the appeal is editable and held. 0x001 & 2 is 0: read-only and free.
        EXPECT_EQ(readOnly, !(c.now & 2));
        EXPECT_EQ(held, (c.now & 2) != 0);
    }
}

// Every test of ComplaintCardRights runs once for each word, named after it, so a failure tells
// whose rights are concerned.
INSTANTIATE_TEST_SUITE_P(Clerks, ComplaintCardRights, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

// The chooser keeps its window state and lets the user show the columns it hides, by keys and
// from the list's own menu, which holds the column manager alone.
TEST_F(ComplaintCard, TheDeclarantChooserOffersItsWindowAndColumnCommands)
{
    // Built without being shown: its actions and its menu can be examined without a search behind
    // it.
    auto* chooser = CreateDBExtForm<TDeclarantAutoCompliteForm>(nullptr, nullptr);
    QList<QKeySequence> keys;
    QStringList texts;
    for (QAction* a : chooser->findChildren<QAction*>()) {
        texts << a->text();
        // All the shortcuts of an action are collected, not only its first.
        keys << a->shortcuts();
    }
    QStringList menu;
    for (QAction* a : chooser->PopupMenu->actions())
        menu << a->text();
    // Deleted before the checks, as the lists hold copies and the test can then end at any of them
    // without leaving the window behind.
    delete chooser;
    for (const char* key : {"Ctrl+Alt+S", "Ctrl+Alt+R", "Ctrl+L", "Shift+Ctrl+L", "Ctrl+Alt+M"})
        EXPECT_TRUE(keys.contains(QKeySequence(QString::fromLatin1(key)))) << key;
    EXPECT_TRUE(texts.contains(QStringLiteral("Відображувані стовпці")));
    EXPECT_EQ(menu, QStringList{QStringLiteral("Менеджер стовпців")});
}
