// The official card and the editor of one reception over a database of its own made from the
// schema: the checks at OK in their order with their messages, pages and focus; a new official
// inserted once, before his first reception; the schedule's entries with their checks; the
// data by categories adding, copying, editing and batch-editing officials through the card;
// and the schedule procedures of the database.
#include "appeals/reception/OfficialEditorForm.h"
#include "appeals/reception/OfficialWindows.h"
#include "appeals/reception/ReceptionInfoEditorForm.h"
#include "appeals/reception/ReceptionScheduleGenegatorForm.h"
#include "filters/Commonlocalfilters.h"
#include "filters/LineMultiSelector.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "handbooks/categories/CategoryItemsTree.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Categoryrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/DiscardCases.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"
#include "tasks/card/Scheduleparamseditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace dbtest;

namespace {

// Each test works through one connection and one transaction, tr_, which the cards under test are
// handed too. What a card writes is therefore visible to the test's own queries before any commit,
// and the rollback in TearDown removes it together with the category and the official that SetUp
// adds. A test that commits has to remove what it leaves behind itself, because the database is
// shared by the suite.
class OfficialCard : public SuiteSchemaDatabase {
protected:
    // The login has to exist before the first SetUp, which registers its connection under the name
    // 'tester'. It is written through a separate connection that ends with this method.
    static void SetUpTestSuite()
    {
        SuiteSchemaDatabase::SetUpTestSuite();
        auto database = Connect(path_);
        auto tr = StartTransaction(*database);
        // Matching on the login makes this an update when the row is already there, so a repeated
        // run leaves one such user.
        dbtest::ScalarAsAdministrator(*tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) VALUES ('tester', "
                                   "'Тестер') MATCHING (USER_LOGIN) RETURNING USER_ID"));
        // Without the commit the connection opened in SetUp would not see the user.
        tr->Commit();
    }
    void SetUp() override
    {
        // Which windows are registered decides what the forms offer: the look-up commands of the
        // card and the adding of officials in the data by categories both depend on it.
        RegisterCategoryHandbookWindows();
        RegisterOfficialWindows();
        // The settings are global to the process, so both changed parts are kept here and put back
        // in TearDown.
        settings_ = GetApplicationSettings().Confirmations;
        dateMask_ = GetApplicationSettings().DateMaskedEdit;
        // With the confirmations off, cancelling a changed card closes it without a question, and
        // the texts collected by a test are those of the checks alone. The test of the discard
        // question turns DataChanging on for just the moment it needs it.
        GetApplicationSettings().Confirmations.DataChanging = false;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        GetApplicationSettings().Confirmations.DuplicateRecord = false;
        // The tests set dates as whole texts, among them an empty and a malformed one, so the
        // edits are used without the mask.
        GetApplicationSettings().DateMaskedEdit = false;
        database_ = Connect(path_);
        tr_ = StartTransaction(*database_);
        // The database takes schedule entries only from a connection registered for an application
        // user; TheScheduleProceduresKeepOneReceptionADay shows the refusal without one. The
        // registration is part of tr_.
        FirstRow(*tr_, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('host', 1, 'tester', 'roradozuro')"));
        category_ = Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                "VALUES ('Керівництво', 1) RETURNING CATEGORY_ID"))
                        .toInt();
        // The official the checks collide with: code ІВН, in force from 2020-01-01 with no end.
        // Any term reaching past that day overlaps his, while one from 2010 to 2015 does not.
        official(QStringLiteral("ІВН"), QStringLiteral("Іваненко"), QStringLiteral("2020-01-01"), {});
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations = settings_;
        GetApplicationSettings().DateMaskedEdit = dateMask_;
        // A test may have reset tr_ or finished it already, so both are looked at before the
        // rollback.
        if (tr_ && tr_->InTransaction())
            tr_->Rollback();
        formtest::ProcessReleases();
    }

    // Stores an official directly through the procedure, past the card and its checks, and returns
    // his id. The first name and patronymic are fixed, so callers tell officials apart by last
    // name and code. A null stop leaves the term open.
    int official(const QString& code, const QString& last, const QString& start, const QVariant& stop)
    {
        // The values are bound in the order of the SQL, not of the arguments: the last name is P2
        // and the code P3. The NULL in the first place asks for a new row; an id there saves an
        // existing one. The casts turn the ISO texts of the term into dates.
        return Scalar(*tr_,
                      QStringLiteral("SELECT CITIZEN_PICKUP_ID FROM COMPL$INSCITIZENPICKUP(NULL, :P1, :P2, 'Іван', "
                                     "'Іванович', :P3, NULL, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, "
                                     "CAST(:P4 AS DATE), CAST(:P5 AS DATE))"),
                      {category_, last, code, start, stop})
            .toInt();
    }
    // Reads any single integer, not only a COUNT: tests also fetch a text length, WHAT_CONSIDER
    // and a group id through it. A NULL comes back as 0, since QVariant::toInt gives 0 for it.
    int count(const QString& sql, const QVariantList& values = {}) { return Scalar(*tr_, sql, values).toInt(); }
    // Supplies the one required value that the tests do not type into the card, the category, as
    // both its key and its shown text. The code, names and start of the term are still to be
    // filled in, usually by type().
    void valid(TOfficialData& d)
    {
        d.CATEGORY_ID.Key = Variant(category_);
        d.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Керівництво")));
    }
    // Fills the remaining fields that OK insists on. Everyone typed here has the same first name
    // and patronymic and the same start, so two officials stored in one transaction need different
    // last names and codes, or the checks for a repeated code or name speak up.
    static void type(TOfficialEditorForm* e, const QString& code, const QString& last)
    {
        e->CodeEdit->setText(code);
        e->LastnameEdit->setText(last);
        e->FirstnameEdit->setText(QStringLiteral("Петро"));
        e->MiddlenameEdit->setText(QStringLiteral("Петрович"));
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
    }

    // What one showing of the card left behind. The result is 1 when the card was accepted and 2
    // when it was cancelled, which is also how a refused OK ends, because run() then cancels the
    // card.
    struct TOutcome {
        int result = 0;
        QStringList messages;
        QString focus;
        int page = -1;
    };
    // Shows the card modally and drives it from a script: the test's action, then OK, then a note
    // of focus and page, then Cancel if OK was refused. The answerer and the script must exist
    // before ShowOfficialEditor, which does not return until the card is closed. The button is the
    // answer given to questions.
    TOutcome run(TOfficialData& data, const std::function<void(TOfficialEditorForm*)>& act,
                 const QString& button = QStringLiteral("Так"))
    {
        TOutcome outcome;
        ModalAnswerer answers(button);
        DialogScript<TOfficialEditorForm> script([&](TOfficialEditorForm* card) {
            if (act)
                act(card);
            // The action may have closed the card itself, as the read-only case does; OK is then
            // not pressed.
            if (card->isVisible())
                card->acCommit->trigger();
            // Focus and page are read between OK and Cancel, while a refused card still stands
            // where the check left it.
            if (QWidget* w = card->focusWidget())
                outcome.focus = w->objectName();
            outcome.page = card->PageControl->currentIndex();
            // A card still visible was refused. Without this Cancel the modal call would not
            // return and the test would hang.
            if (card->isVisible())
                card->acCancel->trigger();
        });
        outcome.result = ShowOfficialEditor(data, nullptr, database_.get(), tr_.get());
        outcome.messages = answers.Texts();
        formtest::ProcessReleases();
        return outcome;
    }
    // Adds one reception through the entry editor with the texts typed; the messages it showed.
    static QStringList addReception(TOfficialEditorForm* card, QAction* action, const QString& date,
                                    const QString& from, const QString& to)
    {
        // This answerer is in force only for this one entry, so the returned texts hold nothing
        // from the card around it or from earlier entries.
        ModalAnswerer answers;
        DialogScript<TReceptionInfoEditorForm> entry([&](TReceptionInfoEditorForm* e) {
            // A null date leaves the one the entry opened with, which is how a copied reception
            // keeps its source's date. An empty but non-null string would clear the field instead.
            if (!date.isNull())
                e->ReceptionDateEdit->setText(date);
            e->ReceptionTimeFromEdit->setText(from);
            e->ReceptionTimeToEdit->setText(to);
            // A refused entry stays open after OK and is cancelled, so its text is reported and
            // control goes back to the card.
            e->acCommit->trigger();
            if (e->isVisible())
                e->acCancel->trigger();
        });
        // The enabled state of the actions is brought up to date by hand, as the script does not
        // wait for the application to be idle. A disabled action opens nothing and gives an empty
        // list, the same as a success, so callers also count the rows.
        TDBFCustomAction::UpdateAll();
        if (action->isEnabled())
            action->trigger();
        return answers.Texts();
    }

    // The rows of the grid's list, all of them fetched.
    static int shownRows(TDBExtGrid* grid)
    {
        // The model loads its rows in portions and rowCount() covers only those loaded, so
        // everything is fetched before counting.
        QAbstractItemModel* model = grid->model();
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        return model->rowCount();
    }

    // Declared before the transaction so that it is destroyed after it: members go in reverse
    // order, and the transaction needs its connection to the end.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    TConfirmationSettings settings_;
    bool dateMask_ = true;
    // The id of the category made by SetUp within tr_; a rollback of tr_ in the middle of a test
    // takes the category away too.
    int category_ = 0;
};

// Each refused case has one thing wrong, and the full list of messages is compared, so an extra
// message fails the case as surely as a missing one.
TEST_F(OfficialCard, ChecksAtOkInTheirOrder)
{
    // The question quotes the full name of the official stored by SetUp; a case raises it only by
    // matching all three parts of that name within his term.
    const QString sameName = QStringLiteral("Посадова особа «Іваненко Іван Іванович» вже існує у заданому інтервалі "
                                            "часу.\nВи дійсно бажаєте внести ці дані?");
    // Focus and page are compared only for a result of 2. The accepted cases carry an empty focus
    // and -1 as fillers.
    struct TCase {
        const char* name;
        bool category;
        QString code, last, first, email, start, stop, from, to;
        QStringList messages;
        const char* focus;
        int page;
        int result;
        // Only the case that declines the repeated name replaces this answer.
        QString button = QStringLiteral("Так");
    } cases[] = {
        {"no category", false, "A1", "Петренко", "Петро", "", "01.01.2024", "", "", "",
         {"Не визначено категорію посадової особи."}, "CategoryEdit", 0, 2},
        {"no code", true, "", "Петренко", "Петро", "", "01.01.2024", "", "", "", {"Не визначений код посадової особи."},
         "CodeEdit", 0, 2},
        {"no last name", true, "A1", "", "Петро", "", "01.01.2024", "", "", "",
         {"Не визначена фамілія посадової особи."}, "LastnameEdit", 0, 2},
        {"no first name", true, "A1", "Петренко", "", "", "01.01.2024", "", "", "",
         {"Не визначено ім’я посадової особи."}, "FirstnameEdit", 0, 2},
        {"a wrong address in the list", true, "A1", "Петренко", "Петро", "a@b.ua, ні", "01.01.2024", "", "", "",
         {"Невірна електронна адреса."}, "EMailEdit", 0, 2},
        {"a stop on the start", true, "A1", "Петренко", "Петро", "", "01.01.2024", "01.01.2024", "", "",
         {"Дата припинення дії даних не може бути раніш або дорівнювати даті початку."}, "StartTermEdit", 0, 2},
        {"a code in use in an overlapping term", true, "іВн", "Петренко", "Петро", "", "01.01.2024", "", "", "",
         {"Код посадової особи «іВн» вже використовується у заданому інтервалі часу."}, "CodeEdit", 0, 2},
        {"a code in use before the term only", true, "ІВН", "Петренко", "Петро", "", "01.01.2010", "01.01.2015", "", "",
         {}, "", -1, 1},
        {"the same name declined", true, "B2", "Іваненко", "Іван", "", "01.01.2024", "", "", "", {sameName},
         "LastnameEdit", 0, 2, QStringLiteral("Ні")},
        {"the same name kept", true, "B2", "Іваненко", "Іван", "", "01.01.2024", "", "", "", {sameName}, "", -1, 1},
        {"equal hours", true, "A1", "Петренко", "Петро", "", "01.01.2024", "", "10:00", "10:00",
         {"Кінцевий час проведення прийому не може бути раніш або дорівнювати початковому."}, "ReceptionTimeToEdit", 2,
         2},
        {"a list of valid addresses and no end hour", true, "A1", "Петренко", "Петро", "a@b.ua,в@г.укр",
         "01.01.2024", "", "10:00", "", {}, "", -1, 1},
    };
    // Accepted cases stay stored in tr_ for the cases after them, so their order matters. Code ІВН
    // for 2010 to 2015 is stored under the name the last case uses again from 2024, which raises
    // no question because the terms do not meet. The declined repeated name comes before the kept
    // one, as the latter stores code B2.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOfficialData data;
        if (c.category)
            valid(data);
        const TOutcome outcome = run(
            data,
            [&](TOfficialEditorForm* e) {
                e->CodeEdit->setText(c.code);
                e->LastnameEdit->setText(c.last);
                e->FirstnameEdit->setText(c.first);
                // Only the cases with the stored official's last name get his patronymic, which
                // makes the full names equal. Where the last or first name is left empty the
                // patronymic is still given, so that one gap is the only fault.
                e->MiddlenameEdit->setText(c.last.isEmpty() || c.first.isEmpty() ? QStringLiteral("Петрович")
                                           : c.last == QStringLiteral("Іваненко") ? QStringLiteral("Іванович")
                                                                                  : QStringLiteral("Петрович"));
                e->EMailEdit->setText(c.email);
                e->StartTermEdit->setText(c.start);
                e->StopTermEdit->setText(c.stop);
                e->ReceptionTimeFromEdit->setText(c.from);
                e->ReceptionTimeToEdit->setText(c.to);
            },
            c.button);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.result, c.result);
        if (c.result == 2) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
            EXPECT_EQ(outcome.page, c.page);
            // These checks refuse before anything is written, so the data has no id. The question
            // about a missing schedule is different: it comes after the insert.
            EXPECT_FALSE(data.HasId()) << "nothing stored";
        } else {
            ASSERT_TRUE(data.HasId()) << "a new official is stored on OK";
            // Counted through tr_, where the card wrote the row; nothing is committed yet.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID = :P1"),
                            {data.Id.ToInt()}),
                      1);
        }
    }
}

// A wrong hour or term of the card names its field under the check's own message, the end of a
// range by the range's whole caption; Ctrl+S typed on the main page brings the refused field's
// page forward and leaves the focus in that field.
TEST_F(OfficialCard, AWrongHourOrTermIsNamedUnderItsMessage)
{
    // The message is the check's own text and the detail names the field. The same message can
    // come with different details: an empty start and a malformed end are both a wrong date
    // format, but only the first is reported as not filled in.
    struct TCase {
        const char* name;
        QString start, stop, from, to;
        QString message, detail;
        const char* focus;
        const char* page;
    } cases[] = {
        {"hours typed without a separator", "01.01.2024", "", "1000", "", "Невірний формат часу",
         "Поле «Години проведення прийому з».", "ReceptionTimeFromEdit", "ReceptionPage"},
        {"an end hour beyond the day", "01.01.2024", "", "10:00", "25:61", "Невірний час",
         "Поле «Години проведення прийому по».", "ReceptionTimeToEdit", "ReceptionPage"},
        {"no start of the term", "", "", "", "", "Невірний формат дати",
         "Не заповнено поле «Термін використання даних з».", "StartTermEdit", "MainPage"},
        {"a malformed end of the term", "01.01.2024", "1/2/2019/5", "", "", "Невірний формат дати",
         "Поле «Термін використання даних по».", "StopTermEdit", "MainPage"},
    };
    // The two wrong hours fail differently. "1000" has no separator and is refused for its format,
    // while "25:61" has the right shape but is no time of day, so it gets the other message and
    // points at the second field of the range.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOfficialData data;
        valid(data);
        ModalAnswerer answers;
        QString focus;
        QString page;
        DialogScript<TOfficialEditorForm> script([&](TOfficialEditorForm* e) {
            e->CodeEdit->setText(QStringLiteral("A1"));
            e->LastnameEdit->setText(QStringLiteral("Петренко"));
            e->FirstnameEdit->setText(QStringLiteral("Петро"));
            e->MiddlenameEdit->setText(QStringLiteral("Петрович"));
            e->StartTermEdit->setText(c.start);
            e->StopTermEdit->setText(c.stop);
            e->ReceptionTimeFromEdit->setText(c.from);
            e->ReceptionTimeToEdit->setText(c.to);
            // The shortcut is sent as a real key press, and Qt delivers shortcuts to the active
            // window, so the card has to be active first.
            e->activateWindow();
            QTest::qWaitForWindowActive(e);
            // Starting from a field of the main page that is in order, the focus and page read
            // below can only be the result of the refusal.
            e->LastnameEdit->setFocus();
            // The key goes to whichever widget really holds the focus, as it would from the
            // keyboard.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            if (QWidget* w = e->focusWidget())
                focus = w->objectName();
            // The page is compared by name and read before Cancel, like the focus.
            page = e->PageControl->currentWidget()->objectName();
            if (e->isVisible())
                e->acCancel->trigger();
        });
        EXPECT_EQ(ShowOfficialEditor(data, nullptr, database_.get(), tr_.get()), 2);
        formtest::ProcessReleases();
        ASSERT_FALSE(answers.Texts().isEmpty());
        // Only the first message and its detail matter here; they belong to the check that stopped
        // OK.
        EXPECT_EQ(answers.Texts().first(), c.message);
        EXPECT_EQ(answers.Details().first(), c.detail);
        EXPECT_EQ(focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(page, QString::fromLatin1(c.page));
    }
}

// The memos take no more than their limits, whatever is pasted into them: a long comment is
// stored as the card shows it, not refused by the database.
TEST_F(OfficialCard, TheMemosTakeNoMoreThanTheirLimits)
{
    TOfficialData data;
    valid(data);
    QList<int> lengths;
    const TOutcome outcome = run(data, [&](TOfficialEditorForm* e) {
        type(e, QStringLiteral("M1"), QStringLiteral("Довгий"));
        // 1500 characters are more than any of the three limits, so each length read back is the
        // limit itself: 1000, 100 and 200. The text is inserted through the cursor, as a paste
        // would be, not typed key by key.
        for (TLazyMemo* memo : {e->DescriptionMemo, e->ReceptionPlaceMemo, e->CompetenceMemo}) {
            memo->insertPlainText(QString(1500, u'ж'));
            lengths.append(int(memo->toPlainText().size()));
        }
    });
    EXPECT_EQ(lengths, (QList<int>{1000, 100, 200}));
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'|').toStdString();
    ASSERT_EQ(outcome.result, 1);
    // CHAR_LENGTH counts characters, not bytes. The letter used takes two bytes in UTF-8, so a
    // count of bytes would not give 1000.
    EXPECT_EQ(count(QStringLiteral("SELECT CHAR_LENGTH(CONTENT_DESCRIPTION) FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID = :P1"),
                    {data.Id.ToInt()}),
              1000);
}

// A reception's place takes 100 characters and its comment 300, in the entry as in the
// generator, whatever is pasted; an entry an earlier version stored longer is shown whole and
// does not grow.
TEST_F(OfficialCard, AReceptionsPlaceAndCommentTakeNoMoreThanTheirLimits)
{
    // This official is not stored; the entries only point to him. He is declared first so that he
    // outlives the forms that use the pointer.
    TOfficialData official;
    valid(official);
    official.LASTNAME = QStringLiteral("Коваленко");
    const auto lengths = [](TLazyMemo* place, TLazyMemo* comment) {
        QList<int> result;
        for (TLazyMemo* memo : {place, comment}) {
            // The text is added at the end, so in the entry stored earlier it follows what is
            // already there and would make it longer if the limit let it.
            memo->moveCursor(QTextCursor::End);
            memo->insertPlainText(QString(1500, u'ж'));
            result.append(int(memo->toPlainText().size()));
        }
        return result;
    };
    TReceptionScheduleData entry;
    entry.Official = &official;
    // The form is built but not shown, so no script is needed and the test owns it.
    std::unique_ptr<TReceptionInfoEditorForm> editor(
        CreateDBExtForm<TReceptionInfoEditorForm>(entry, nullptr, database_.get(), tr_.get()));
    EXPECT_EQ(lengths(editor->ReceptionPlaceMemo, editor->CommentMemo), (QList<int>{100, 300}));

    TReceptionScheduleData stored;
    stored.Official = &official;
    // An id makes this an existing entry rather than a new one. The row itself is not needed, as
    // nothing is saved here.
    stored.Id = Variant(1);
    // 250 and 1000 characters are both over the limits of 100 and 300 for new text.
    stored.RECEPTION_PLACE = QString(250, u'м');
    stored.RECEPTION_COMMENT = QString(1000, u'к');
    editor.reset(CreateDBExtForm<TReceptionInfoEditorForm>(stored, nullptr, database_.get(), tr_.get()));
    EXPECT_EQ(editor->ReceptionPlaceMemo->toPlainText(), stored.RECEPTION_PLACE);
    // Unchanged lengths after the paste show both halves of the rule: the long text was not cut to
    // 100 and 300, and not one character was added to it.
    EXPECT_EQ(lengths(editor->ReceptionPlaceMemo, editor->CommentMemo), (QList<int>{250, 1000}));

    TReceptionScheduleData schedule;
    schedule.Official = &official;
    std::unique_ptr<TReceptionScheduleGenegatorForm> generator(
        CreateDBExtForm<TReceptionScheduleGenegatorForm>(schedule, nullptr, database_.get(), tr_.get()));
    // The generator has memos of its own, so the limits are checked on it separately.
    EXPECT_EQ(lengths(generator->ReceptionPlaceMemo, generator->CommentMemo), (QList<int>{100, 300}));
}

TEST_F(OfficialCard, PreRegistrationWithoutAScheduleIsAskedAbout)
{
    // Both answers run in the same transaction, and the first official stays inserted although his
    // card is cancelled.
    for (const QString& answer : {QStringLiteral("Ні"), QStringLiteral("Так")}) {
        SCOPED_TRACE(answer.toStdString());
        TOfficialData data;
        valid(data);
        const TOutcome outcome = run(
            data,
            [&](TOfficialEditorForm* e) {
                // The code and last name are built from the answer, so the second official does
                // not run into the code and name of the first.
                type(e, answer.left(1) + QStringLiteral("P"), QStringLiteral("Записенко") + answer);
                e->UsePrerecordBox->setChecked(true);
            },
            answer);
        EXPECT_EQ(outcome.messages, QStringList{QStringLiteral("Не визначено розклад особистих прийомів посадової "
                                                               "особи. Ви дійсно бажаєте зберегти введені дані?")});
        if (answer == QStringLiteral("Ні")) {
            EXPECT_EQ(outcome.result, 2);
            // "Ні" takes the clerk to the place where the schedule is filled in: the schedule page
            // with the focus in its list.
            EXPECT_EQ(outcome.page, TOfficialEditorForm::pgSchedule);
            EXPECT_EQ(outcome.focus, QStringLiteral("ReceptionsGrid"));
        } else {
            EXPECT_EQ(outcome.result, 1);
            EXPECT_EQ(data.PRERECORD, 1);
        }
        // The official was inserted before the question either way; the caller's rollback drops him.
        EXPECT_TRUE(data.HasId());
    }
}

TEST_F(OfficialCard, ReadOnlyAndBatchCardsWriteNothingAndCheckOnlyTheCategory)
{
    // Counted before the read-only official is added, which is why the last check expects one
    // more.
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS"));
    TOfficialData readOnly;
    readOnly.Id = Variant(official(QStringLiteral("RO"), QStringLiteral("Сидоренко"), QStringLiteral("2020-01-01"), {}));
    readOnly.ReadOnly = 1;
    // The flags start opposite to what is expected, so a script that did not run would fail the
    // test instead of passing it.
    bool okEnabled = true, codeReadOnly = false;
    EXPECT_EQ(run(readOnly,
                  [&](TOfficialEditorForm* e) {
                      okEnabled = e->acCommit->isEnabled();
                      codeReadOnly = e->CodeEdit->isReadOnly();
                      // OK is disabled on a read-only card, so the script sets the result itself
                      // and closes the card. The 1 returned then shows that even an accepting
                      // result writes nothing.
                      e->ExecResult = 1;
                      e->close();
                  })
                  .result,
              1);
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(codeReadOnly);

    TOfficialData batch;
    valid(batch);
    // The batch card is given an existing official's id but no code, name or start. OK passes with
    // no message, so only the category is looked at.
    batch.Id = readOnly.Id;
    batch.BatchEdit = 1;
    bool receptionPage = true, lastName = true;
    const TOutcome outcome = run(batch, [&](TOfficialEditorForm* e) {
        receptionPage = e->PageControl->isTabEnabled(TOfficialEditorForm::pgReception);
        lastName = e->LastnameEdit->isEnabled();
        // A handbook's command only once its window is there.
        EXPECT_EQ(bool(e->PostEdit->OnLookUpDirectory), IsWindowRegistered(wcPosts));
        EXPECT_EQ(bool(e->CategoryEdit->OnLookUpDirectory), IsWindowRegistered(wcReceptionCategories));
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Пакетне редагування посадових осіб"));
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.messages, QStringList());
    EXPECT_FALSE(receptionPage);
    EXPECT_FALSE(lastName);
    // The one extra row is the official added directly above; neither card inserted anything.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS")), before + 1);
}

// A post typed and left without Enter, while the posts handbook is empty, is not dropped unsaid
// at "Прийняти": it is looked up, the clerk is told and offered the handbook, and the card stays
// open on the post; with the post emptied the official is stored without one.
TEST_F(OfficialCard, APostTypedOverAnEmptyHandbookIsNotDroppedUnsaid)
{
    // The message checked below speaks of an empty handbook, so the test makes sure no posts are
    // there first.
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POSTS")), 0);
    // Only the beginning of the message; the offer to open the handbook follows it, hence
    // startsWith below.
    const QString told = QStringLiteral("Посаду «Голова» не знайдено у довіднику. У довіднику «Посади» немає "
                                        "жодного запису, який можна тут обрати");
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS"));
    TOfficialData data;
    valid(data);
    const TOutcome typed = run(data, [](TOfficialEditorForm* e) {
        type(e, QStringLiteral("P1"), QStringLiteral("Головенко"));
        // The text is put in while the post has the focus, and the focus then moves on without
        // Enter, leaving a text that has not been matched to a post.
        e->PostEdit->setFocus();
        e->PostEdit->setText(QStringLiteral("Голова"));
        e->CodeEdit->setFocus();
    }, QStringLiteral("Ні"));
    // "Ні" turns down the offer of the handbook. The card is then expected to remain on the post
    // with nothing stored.
    ASSERT_FALSE(typed.messages.isEmpty());
    EXPECT_TRUE(typed.messages.first().startsWith(told)) << typed.messages.first().toStdString();
    EXPECT_EQ(typed.focus, QStringLiteral("PostEdit"));
    EXPECT_NE(typed.result, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS")), before);

    TOfficialData emptied;
    valid(emptied);
    const TOutcome without = run(emptied, [](TOfficialEditorForm* e) {
        // The same code and name can be used again because the first card stored nothing.
        type(e, QStringLiteral("P1"), QStringLiteral("Головенко"));
        e->PostEdit->setFocus();
        e->PostEdit->setText(QStringLiteral("Голова"));
        // Emptying the field takes the unmatched text away, so there is nothing to look up and OK
        // goes through without a question.
        e->PostEdit->clear();
    });
    EXPECT_EQ(without.result, 1);
    EXPECT_EQ(without.messages, QStringList());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS")), before + 1);
}

// The card opens for an official who has no id. A reception needs one to belong to, so adding the
// first reception inserts him, and cancelling the card afterwards does not take that back; only
// the caller's rollback does.
TEST_F(OfficialCard, TheScheduleIsWrittenAtOnceForAnOfficialInsertedFirst)
{
    TOfficialData data;
    valid(data);
    QStringList first, duplicate, second, taken;
    int rows = -1;
    bool duplicateOffered = false;
    DialogScript<TOfficialEditorForm> script([&](TOfficialEditorForm* e) {
        type(e, QStringLiteral("NEW"), QStringLiteral("Коваленко"));
        e->acSchedulePage->trigger();
        // The first reception causes the insert, so the code and names must already be typed at
        // this point.
        first = addReception(e, e->acAddRecord, QStringLiteral("10.03.2025"), QStringLiteral("09:00"),
                             QStringLiteral("11:00"));
        TDBFCustomAction::UpdateAll();
        duplicateOffered = e->acDuplicateRecord->isEnabled();
        // A copy keeps the date, which the official has taken already.
        duplicate = addReception(e, e->acDuplicateRecord, QString(), QStringLiteral("09:00"), QStringLiteral("11:00"));
        // Refused for its hours, 12:00 to 11:00, so the date stays free.
        second = addReception(e, e->acAddRecord, QStringLiteral("17.03.2025"), QStringLiteral("12:00"),
                              QStringLiteral("11:00"));
        // The same date with hours in order is accepted, which shows that the refused entry left
        // nothing behind. The list therefore ends with two receptions, on the 10th and the 17th.
        taken = addReception(e, e->acAddRecord, QStringLiteral("17.03.2025"), QStringLiteral("10:00"),
                             QStringLiteral("11:00"));
        rows = shownRows(e->ReceptionsGrid);
        e->acCancel->trigger();
    });
    // The card is cancelled and returns 2, yet the data keeps the new id and the Changed mark:
    // that is how the caller learns that rows were written during the call.
    EXPECT_EQ(ShowOfficialEditor(data, nullptr, database_.get(), tr_.get()), 2);
    EXPECT_EQ(first, QStringList());
    EXPECT_TRUE(duplicateOffered);
    EXPECT_EQ(duplicate, QStringList{QStringLiteral("Дані про прийом 10.03.2025 вже існують.")});
    EXPECT_EQ(second, QStringList{QStringLiteral(
                          "Кінцевий час проведення прийому не може бути раніш або дорівнювати початковому.")});
    EXPECT_EQ(taken, QStringList());
    EXPECT_EQ(rows, 2);
    ASSERT_TRUE(data.HasId()) << "inserted before its first reception";
    EXPECT_TRUE(data.Changed);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRS_VIEW WHERE CITIZEN_PICKUP_ID = :P1"), {data.Id.ToInt()}), 2);
    // The rollback ends tr_, so a new transaction is started for the query below and for TearDown.
    // SetUp's category and official are gone as well from here on.
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID = :P1"),
                    {data.Id.ToInt()}),
              0)
        << "the caller's rollback takes the official and his schedule";
}

TEST_F(OfficialCard, TheGeneratorFillsAPeriodSkippingTakenDays)
{
    TOfficialData data;
    valid(data);
    QStringList types, refused, generated;
    QString caption, stop;
    int rows = -1;
    DialogScript<TOfficialEditorForm> script([&](TOfficialEditorForm* e) {
        type(e, QStringLiteral("GEN"), QStringLiteral("Бондар"));
        e->acSchedulePage->trigger();
        // One day of the period is taken by hand beforehand, with hours that differ from the
        // generated ones so that the two kinds can be counted apart.
        addReception(e, e->acAddRecord, QStringLiteral("03.03.2025"), QStringLiteral("09:00"), QStringLiteral("11:00"));
        // Opens the generator over the open card, lets the test fill it, presses OK and cancels it
        // if it was refused. It returns the messages of that one showing.
        const auto generate = [&](const std::function<void(TReceptionScheduleGenegatorForm*)>& act) {
            ModalAnswerer answers;
            DialogScript<TReceptionScheduleGenegatorForm> generator([&](TReceptionScheduleGenegatorForm* g) {
                act(g);
                g->acCommit->trigger();
                if (g->isVisible())
                    g->acCancel->trigger();
            });
            TDBFCustomAction::UpdateAll();
            e->acGenerateSchedule->trigger();
            return answers.Texts();
        };
        // As it opens: monthly by weeks with none chosen, the stop on the next new year.
        refused = generate([&](TReceptionScheduleGenegatorForm* g) {
            caption = g->windowTitle();
            for (int i = 0; i < g->ScheduleFrame->TypeBox->count(); ++i)
                types << g->ScheduleFrame->TypeBox->itemText(i);
            stop = g->ScheduleFrame->StopDateEdit->text();
        });
        generated = generate([&](TReceptionScheduleGenegatorForm* g) {
            // The first type is the daily one, as the list of types compared below confirms.
            g->ScheduleFrame->TypeBox->setCurrentIndex(0);
            g->ScheduleFrame->StartDateEdit->setText(QStringLiteral("01.03.2025"));
            // The stop day is not part of the period: from 01.03 to 08.03 gives the seven days 1
            // to 7. The 3rd is taken, so six receptions are made, and with the one entered by hand
            // the list shows seven.
            g->ScheduleFrame->StopDateEdit->setText(QStringLiteral("08.03.2025"));
            g->ReceptionTimeFromEdit->setText(QStringLiteral("10:00"));
            g->ReceptionTimeToEdit->setText(QStringLiteral("12:00"));
        });
        rows = shownRows(e->ReceptionsGrid);
        e->acCancel->trigger();
    });
    ShowOfficialEditor(data, nullptr, database_.get(), tr_.get());
    EXPECT_EQ(caption, QStringLiteral("Генератор розкладу особистих прийомів - Бондар Петро Петрович"));
    EXPECT_EQ(types, (QStringList{QStringLiteral("Щодня"), QStringLiteral("Щотижня"), QStringLiteral("Щомісяця")}));
    int year = 0, month = 0, day = 0;
    // The default stop depends on the day of the run, so the expected year is worked out from the
    // current date.
    DecodeDate(Date(), year, month, day);
    EXPECT_EQ(stop, QStringLiteral("01.01.%1").arg(year + 1));
    EXPECT_EQ(refused, QStringList{QStringLiteral("Не заданий жоден день місяця.")});
    EXPECT_EQ(generated, QStringList());
    EXPECT_EQ(rows, 7) << "seven days, of which the third was taken";
    // The start hour picks out the generated receptions: they begin at 10:00, the one entered by
    // hand at 09:00. Six therefore also means that the taken day kept its own reception.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRS_VIEW WHERE CITIZEN_PICKUP_ID = :P1 AND "
                                   "RECEPTION_TIME_FROM = TIME '10:00'"),
                    {data.Id.ToInt()}),
              6);
}

// The official is new and has neither an id nor a group when his deputies are first edited. The
// edit gives him both, and the selector leaves him out of the people offered.
TEST_F(OfficialCard, TheDeputiesAreChosenInTheirGroupMadeOnTheFirstEdit)
{
    const int deputy = official(QStringLiteral("ЗАС"), QStringLiteral("Заступенко"), QStringLiteral("2020-01-01"), {});
    TOfficialData data;
    valid(data);
    QString caption;
    QStringList offered;
    int rows = -1;
    DialogScript<TOfficialEditorForm> script([&](TOfficialEditorForm* e) {
        type(e, QStringLiteral("ГОЛ"), QStringLiteral("Головенко"));
        e->acDeputyPage->trigger();
        // The selector opens from within the card's own script, so its script must be in place
        // before the edit action is triggered.
        DialogScript<TLineMultiSelector> selector([&](TLineMultiSelector* s) {
            caption = s->windowTitle();
            s->acMoveAllToRight->trigger();
            s->acCommit->trigger();
            if (s->isVisible())
                s->acCancel->trigger();
        });
        TDBFCustomAction::UpdateAll();
        e->acEditRecord->trigger();
        // Everything offered was moved over, so the rows in the list equal the number of people
        // offered.
        rows = shownRows(e->DeputiesGrid);
        e->ExecResult = 1;
        e->acCommit->trigger();
    });
    EXPECT_EQ(ShowOfficialEditor(data, nullptr, database_.get(), tr_.get()), 1);
    ASSERT_TRUE(data.HasId());
    ASSERT_FALSE(data.DEPUTY_GROUP_ID.IsEmptyOrNull()) << "the group is made on the first edit";
    EXPECT_EQ(caption, QStringLiteral("Перелік безпосередніх заступників - Головенко Петро Петрович"));
    // Everyone stored except the official himself. At least two are certain: the deputy added
    // above and the official from SetUp.
    EXPECT_EQ(rows, count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS")) - 1);
    EXPECT_GE(rows, 2);
    const QVariantList group{data.DEPUTY_GROUP_ID.ToInt()};
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TEST_BY_CITIZENPICKUPS_VIEW WHERE DATA_GROUP_ID = :P1 AND "
                                   "CITIZEN_PICKUP_ID = :P2"),
                    {group[0], deputy}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TEST_BY_CITIZENPICKUPS_VIEW WHERE DATA_GROUP_ID = :P1 AND "
                                   "CITIZEN_PICKUP_ID = :P2"),
                    {group[0], data.Id.ToInt()}),
              0)
        << "never his own deputy";
    EXPECT_TRUE(data.IsModified());
}

// A copy carries its source's deputies group until it is stored; once the card stored the copy
// early, emptying the copy's list touches only the copy's own group.
TEST_F(OfficialCard, ACopysDeputiesListIsEditedInItsOwnGroup)
{
    const int deputy = official(QStringLiteral("ЗАС"), QStringLiteral("Заступенко"), QStringLiteral("2020-01-01"), {});
    const int source = official(QStringLiteral("ГОЛ"), QStringLiteral("Головенко"), QStringLiteral("2020-01-01"), {});
    // The source's group is built directly in the database with one member, so that any change to
    // it can only come from the card.
    const int group = Scalar(*tr_, QStringLiteral("SELECT DATA_GROUP_ID FROM COMPL$INSANALYSISDATAGROUP(NULL,1,'g',1,1,"
                                                  "NULL,NULL)"))
                          .toInt();
    Scalar(*tr_, QStringLiteral("INSERT INTO TEST_BY_CITIZENPICKUPS_VIEW (DATA_GROUP_ID, CATEGORY_ID, CITIZEN_PICKUP_ID) "
                                "VALUES (:P1, :P2, :P3)"),
           {group, category_, deputy});
    Scalar(*tr_, QStringLiteral("UPDATE CITIZEN_PICKUPS SET DEPUTY_GROUP_ID = :P1 WHERE CITIZEN_PICKUP_ID = :P2"),
           {group, source});
    const auto members = [&](const QVariant& id) {
        return count(QStringLiteral("SELECT COUNT(*) FROM TEST_BY_CITIZENPICKUPS_VIEW WHERE DATA_GROUP_ID = :P1"), {id});
    };
    ASSERT_EQ(members(group), 1);

    TOfficialData data;
    valid(data);
    // This is how a copy arrives: no id of its own yet, but the group id of its source.
    data.DEPUTY_GROUP_ID = Variant(group);
    DialogScript<TOfficialEditorForm> script([&](TOfficialEditorForm* e) {
        type(e, QStringLiteral("КОП"), QStringLiteral("Копієнко"));
        e->acDeputyPage->trigger();
        DialogScript<TLineMultiSelector> selector([&](TLineMultiSelector* s) {
            // Moving everybody back empties the list. If the card still worked on the source's
            // group, this is the step that would delete the source's deputies.
            s->acMoveAllToLeft->trigger();
            s->acCommit->trigger();
            if (s->isVisible())
                s->acCancel->trigger();
        });
        TDBFCustomAction::UpdateAll();
        e->acEditRecord->trigger();
        e->ExecResult = 1;
        e->acCommit->trigger();
    });
    EXPECT_EQ(ShowOfficialEditor(data, nullptr, database_.get(), tr_.get()), 1);
    ASSERT_TRUE(data.HasId());
    EXPECT_EQ(members(group), 1) << "the source keeps his deputies";
    // A different group id is what keeps the two lists apart; the source's group still has its one
    // member.
    EXPECT_NE(data.DEPUTY_GROUP_ID.ToInt(), group);
    EXPECT_EQ(members(data.DEPUTY_GROUP_ID.ToInt()), 0) << "the copy's own list was emptied";
    // The new group must also be in the stored row, not only in the data returned by the card.
    EXPECT_EQ(count(QStringLiteral("SELECT DEPUTY_GROUP_ID FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID = :P1"),
                    {data.Id.ToInt()}),
              data.DEPUTY_GROUP_ID.ToInt());
}

TEST_F(OfficialCard, TheScheduleProceduresKeepOneReceptionADay)
{
    const int id = official(QStringLiteral("GEN"), QStringLiteral("Генеренко"), QStringLiteral("2020-01-01"), {});
    // The insert-or-save of the handbook saves the row the card inserted.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE COMPL$INSCITIZENPICKUP(:P1, :P2, 'Генеренко', 'Г', 'Г', 'GEN', NULL, "
                                "NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, DATE '2020-01-01', NULL)"),
           {id, category_});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_CODE = 'GEN'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT WHAT_CONSIDER FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID = :P1"), {id}), 1);

    // This reception takes Tuesday 2026-01-06, which the fortnightly case below has to skip.
    Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$INSPRS(:P1, DATE '2026-01-06', TIME '10:00', TIME '11:00', NULL, "
                                "NULL, NULL)"),
           {id});
    // A second reception on the date, whoever enters it, is refused in the system's words.
    QString refusal;
    try {
        // The hours do not overlap with the first reception, so the refusal comes from the date
        // alone.
        Scalar(*tr_, QStringLiteral("SELECT * FROM COMPL$INSPRS(:P1, DATE '2026-01-06', TIME '12:00', TIME '13:00', "
                                    "NULL, NULL, NULL)"),
               {id});
    } catch (const EIBError& error) {
        // If nothing is thrown the text stays empty, and the check below fails as it should.
        refusal = error.Message();
    }
    EXPECT_TRUE(refusal.contains(QStringLiteral("Дані про прийом на цю дату вже існують."))) << refusal.toStdString();
    {
        // A connection no application user registered writes no schedule.
        auto anonymous = ConnectWithoutUser(path_);
        auto tr = StartTransaction(*anonymous);
        EXPECT_THROW(Scalar(*tr, QStringLiteral("SELECT * FROM COMPL$INSPRS(1, DATE '2026-01-07', NULL, NULL, NULL, "
                                                "NULL, NULL)")),
                     EIBError);
    }
    // The word holds a whole schedule rule in one number. It needs 64 bits, as one of the cases
    // sets bit 48. The dates are the new receptions expected, in the order in which they are
    // joined again below.
    struct TCase {
        const char* name;
        qint64 word;
        QString start, stop;
        int created;
        QString dates;
    } cases[] = {
        // Monthly, by weeks: the second week's Tuesday; January's was taken above by hand? no: 13th.
        {"second Tuesday of each month", 4 + 16 + 65536 + (1 << 18) + (1LL << 23), "2026-01-01 10:00:00",
         "2026-04-01", 3, "2026-01-13,2026-02-10,2026-03-10"},
        {"last day of the month", 4 + 16 + (1LL << 48), "2026-01-01 10:00:00", "2026-04-01", 3,
         "2026-01-31,2026-02-28,2026-03-31"},
        {"every other week on Tuesday, the taken day skipped", 3 + 16 + (1LL << 14), "2026-01-05 10:00:00",
         "2026-02-03", 1, "2026-01-20"},
        {"every third day", 2 + 24, "2026-05-01 00:00:00", "2026-05-10", 3, "2026-05-01,2026-05-04,2026-05-07"},
    };
    // All cases fill the schedule of the same official, so their dates are chosen not to meet. The
    // stop is excluded: every third day from 2026-05-01 gives the 1st, 4th and 7th, but not the
    // 10th. Every other Tuesday from 2026-01-05 gives the 6th, already taken, the 20th, and
    // 2026-02-03, which is the stop, so one reception is created.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int created =
            Scalar(*tr_, QStringLiteral("SELECT RECEPTIONS_COUNT FROM COMPL$GENERATEPRS(:P1, :P2, CAST(:P3 AS TIMESTAMP), "
                                        "CAST(:P4 AS TIMESTAMP), TIME '10:00', TIME '12:00', NULL, NULL, NULL)"),
                   {id, c.word, c.start, c.stop})
                .toInt();
        // The count and the dates complete each other: the loop below finds only the dates it is
        // told to look for, and the equal count shows that no others were made.
        EXPECT_EQ(created, c.created);
        QStringList dates;
        // A date is kept only if it has exactly one reception, so both a missing day and a doubled
        // one make the joined text differ.
        for (const QString& d : c.dates.split(u','))
            if (count(QStringLiteral("SELECT COUNT(*) FROM PERSONAL_RECEPTION_SCHEDULES WHERE CITIZEN_PICKUP_ID = :P1 "
                                     "AND RECEPTION_DATE = CAST(:P2 AS DATE)"),
                      {id, d})
                == 1)
                dates << d;
        EXPECT_EQ(dates.join(u','), c.dates);
    }
}

// The data by categories stores what the card accepted: one row for an add, the edit saved, a
// copy of its own, and the category of several officials changed at once.
// The officials are a handbook every registered user keeps: each clerk, whatever his rights in
// the journals, adds, copies and edits them through the card.
class OfficialCardRights : public OfficialCard, public ::testing::WithParamInterface<JournalRightsWord> {
protected:
    void TearDown() override
    {
        // The rights were changed in a committed transaction and would outlast the test in the
        // shared database. They are put back first, while the connection is still there.
        TakeFullRightsBack(*database_);
        OfficialCard::TearDown();
    }
};

TEST_P(OfficialCardRights, TheDataByCategoriesAddsCopiesAndEditsOfficialsThroughTheCard)
{
    // From here on the data is committed, because the form is not given tr_ and could not see rows
    // waiting in it. The reset leaves tr_ null, which the base TearDown allows for.
    tr_->Commit();
    tr_.reset();
    {
        auto t = StartTransaction(*database_);
        // The rights word is the test's parameter; the whole scenario runs once for each word and
        // must end the same way every time.
        SignInAsOfficeUser(*t, GetParam());
        t->Commit();
    }
    // Runs one statement in a short transaction of its own, so each query sees what the form has
    // committed by then and holds nothing open between the steps.
    const auto committed = [&](const QString& sql, const QVariantList& values = {}) {
        auto tr = StartTransaction(*database_);
        const QVariant v = Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    };
    const int categoryId = committed(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES "
                                                    "('Заступники голови', 1) RETURNING CATEGORY_ID"))
                               .toInt();
    const int otherCategory = committed(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                       "VALUES ('Радники', 1) RETURNING CATEGORY_ID"))
                                  .toInt();
    // The officials are really stored here, so no rollback takes them away. They are deleted by
    // the two categories, which covers those moved by the batch edit as well.
    const auto cleanup = [&] {
        auto tr = StartTransaction(*database_);
        Scalar(*tr, QStringLiteral("DELETE FROM CITIZEN_PICKUPS WHERE CATEGORY_ID IN (:P1, :P2)"),
               {categoryId, otherCategory});
        tr->Commit();
    };
    // The category id is bound in each call, so the condition has to use :P1.
    const auto rows = [&](const QString& condition) {
        return committed(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS WHERE ") + condition, {categoryId}).toInt();
    };
    TCategoryItemsSelectFilter params;
    params.CategoryKind = 1;
    auto* form = CreateDBExtForm<TCategoryItemsForm>(nullptr, database_.get(), nullptr, false, nullptr);
    const std::unique_ptr<TCategoryItemsForm> owner(form);
    // The selection is cleared and set to the root, the node with id 1, before going down the
    // path; both new categories were made directly under that root.
    form->CategoriesTree->SetSelected(nullptr);
    for (TDBTreeNode* node : form->CategoriesTree->Items())
        if (node->Id == Variant(1))
            form->CategoriesTree->SetSelected(node);
    rz::handbooks::SelectCategoryPath(form->CategoriesTree, QStringLiteral("1,%1").arg(categoryId));
    // Reports a disabled action as false, so that an action refused to this clerk fails the ASSERT
    // instead of quietly doing nothing.
    const auto trigger = [](QAction* action) {
        TDBFCustomAction::UpdateAll();
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    };

    // The script below captures these by reference and serves all four showings of the card; each
    // step changes them before triggering its action.
    QString code = QStringLiteral("Z1"), last = QStringLiteral("Мельник");
    bool toOther = false;
    ModalAnswerer answers;
    DialogScript<TOfficialEditorForm> card([&](TOfficialEditorForm* e) {
        // The batch card has the personal fields disabled, so there only the category is changed.
        if (e->CodeEdit->isEnabled())
            type(e, code, last);
        if (toOther) {
            // The key is set in the edit's own data, as a choice from the handbook would do it,
            // without opening the handbook.
            auto* category = dynamic_cast<TVariantLookUpData*>(e->CategoryEdit->Data());
            category->Key = Variant(otherCategory);
        }
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    ASSERT_TRUE(trigger(form->acAddRecord)) << "officials are added once their card is registered";
    EXPECT_EQ(card.Count, 1);
    EXPECT_EQ(rows(QStringLiteral("CATEGORY_ID = :P1 AND LASTNAME = 'Мельник'")), 1) << "add leaves one row";

    last = QStringLiteral("Мельничук");
    // The edit works on the row just added. The old name must be gone and the new one there once;
    // a second row would mean that the edit had inserted instead of saved.
    ASSERT_TRUE(trigger(form->acEditRecord));
    EXPECT_EQ(rows(QStringLiteral("CATEGORY_ID = :P1 AND LASTNAME = 'Мельник'")), 0) << "edit";
    EXPECT_EQ(rows(QStringLiteral("CATEGORY_ID = :P1 AND LASTNAME = 'Мельничук'")), 1);

    // The copy gets another code and last name, so that the checks for a repeated code and name
    // stay silent.
    code = QStringLiteral("Z2");
    last = QStringLiteral("Шевчук");
    ASSERT_TRUE(trigger(form->acDuplicateRecord));
    EXPECT_EQ(rows(QStringLiteral("CATEGORY_ID = :P1")), 2) << "duplicate";
    EXPECT_EQ(rows(QStringLiteral("CATEGORY_ID = :P1 AND CITIZEN_PICKUP_CODE = 'Z2'")), 1);

    toOther = true;
    // With two rows selected the same edit action opens the card once for both.
    form->ListGrid->SelectAllRows();
    ASSERT_TRUE(trigger(form->acEditRecord));
    // Add, edit, copy and one batch edit make four showings; a card for each selected official
    // would have made five.
    EXPECT_EQ(card.Count, 4);
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM CITIZEN_PICKUPS WHERE CATEGORY_ID = :P1"), {otherCategory})
                  .toInt(),
              2)
        << "batch edit moves both";
    // One answerer listened through all four steps, so the empty list covers each of them.
    EXPECT_EQ(answers.Texts(), QStringList());
    cleanup();
}

INSTANTIATE_TEST_SUITE_P(Clerks, OfficialCardRights, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

// A reception entry cancelled after the clerk typed asks before his typing is lost; "Ні" keeps
// the entry with what he typed. Nothing is asked when he typed nothing or his settings ask no
// confirmation of changes.
TEST_F(OfficialCard, AReceptionEntryCancelledAfterTypingAsksFirst)
{
    const QString question = DiscardQuestion();
    int number = 0;
    for (const TDiscardCase& c : DiscardCases()) {
        TOfficialData data;
        valid(data);
        QStringList shown;
        bool closed = false;
        QString kept;
        // Each case's official is another one: the first reception inserts him in the caller's
        // transaction.
        const QString code = QStringLiteral("N%1").arg(++number);
        // Registered anew for each case, since the data, code and expected answers are the case's
        // own.
        DialogScript<TOfficialEditorForm> card([&](TOfficialEditorForm* e) {
            type(e, code, QStringLiteral("Коваленко-") + code);
            e->acSchedulePage->trigger();
            DialogScript<TReceptionInfoEditorForm> entry([&](TReceptionInfoEditorForm* r) {
                r->ReceptionDateEdit->setText(QStringLiteral("10.03.2025"));
                // Both branches leave the same text in the memo. Only real key presses count as
                // the clerk's typing, so the text set by the program must raise no question, and
                // neither must the date set above.
                if (c.typed) {
                    r->CommentMemo->setFocus();
                    QTest::keyClicks(r->CommentMemo, QStringLiteral("Draft"));
                } else
                    r->CommentMemo->setPlainText(QStringLiteral("Draft"));
                // The setting is turned on only around the Cancel under test and off again
                // afterwards, so that the later cancels of the entry and of the card close without
                // asking.
                GetApplicationSettings().Confirmations.DataChanging = c.confirm;
                {
                    // The inner block ends this answerer right after the Cancel, so the texts
                    // belong to that one step.
                    ModalAnswerer answers(QString::fromUtf8(c.answer));
                    r->acCancel->trigger();
                    shown = answers.Texts();
                }
                closed = !r->isVisible();
                GetApplicationSettings().Confirmations.DataChanging = false;
                if (!closed) {
                    // The text is read while the entry is still open, after "Ні" has returned the
                    // clerk to it; then the entry is cancelled for good so that the card gets
                    // control back.
                    kept = r->CommentMemo->toPlainText();
                    r->acCancel->trigger();
                }
            });
            TDBFCustomAction::UpdateAll();
            e->acAddRecord->trigger();
            e->acCancel->trigger();
        });
        ShowOfficialEditor(data, nullptr, database_.get(), tr_.get());
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        EXPECT_EQ(closed, c.closed) << c.name;
        // The kept text is filled in only when the entry stayed open, so it is compared only in
        // those cases.
        if (!c.closed)
            EXPECT_EQ(kept, QStringLiteral("Draft")) << c.name;
    }
}

} // namespace
