// The administrative unit editor and the population list inside it, over a database of its
// own made from the schema: the checks at OK with their messages and focus, the code unique
// among overlapping periods and the name among the units in use, a new unit inserted once and
// only when it needs a key, and the population figures: their checks, dates and counts bound
// as such under two locales, edit, delete and the list's other commands.
#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "handbooks/categories/AdminUnitEditorForm.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "EditorsTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

using namespace dbtest;

namespace {

// The question OK asks about a unit without population figures. The cases below show both answers:
// «Так» closes the editor with 1, while «Ні» leaves it open with the focus on PopulationGrid.
const QString kNoPopulation =
    QStringLiteral("Не визначено населення адміністративної одиниці. Ви дійсно бажаєте внести ці дані?");

// Each test drives the real editor. run() calls ShowAdminUnitEditor, a DialogScript acts inside
// the modal form, and a ModalAnswerer answers the messages and keeps their texts. The units are
// seeded through tr_ and the editor works in the same transaction, so it sees the seeded rows and
// the count queries see what it wrote, without a commit in between.
class AdminUnitEditor : public EditorsTestDatabase {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below already use tr_.
        EditorsTestDatabase::SetUp();
        // The settings are shared by the whole process, so the old values are kept here and
        // TearDown puts them back. Otherwise later tests would run with the values set below.
        settings_ = GetApplicationSettings().Confirmations;
        mask_ = GetApplicationSettings().DateMaskedEdit;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        GetApplicationSettings().DateMaskedEdit = false;
        // Parent 4 is not inserted here, so the database made from the schema must already hold
        // it. The new key comes back through RETURNING, and the units below refer to it.
        category_ = Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                "VALUES ('Райони', 4) RETURNING CATEGORY_ID"))
                        .toInt();
        // An open period from 2020-01-01, against two closed ones below: 2010-01-01 to 2015-01-01
        // and 1990-01-01 to 2000-01-01. Only this key is kept, as the tests open no other seeded
        // unit by its key.
        pechersk_ = unit(QStringLiteral("PCH"), QStringLiteral("Печерський"), QStringLiteral("2020-01-01"), {});
        unit(QStringLiteral("OLD"), QStringLiteral("Старий"), QStringLiteral("2010-01-01"), QStringLiteral("2015-01-01"));
        unit(QStringLiteral("ZAK"), QStringLiteral("Закритий"), QStringLiteral("1990-01-01"), QStringLiteral("2000-01-01"));
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so a broken test does not leak its settings into the
        // next one.
        GetApplicationSettings().Confirmations = settings_;
        GetApplicationSettings().DateMaskedEdit = mask_;
        EditorsTestDatabase::TearDown();
    }

    // Stores a unit without the editor and returns its key. A null stop leaves the period open.
    // The dates are ISO text cast by the server, so the default locale has no part in them. Mind
    // the order: this method takes the code before the name, the procedure takes the name first.
    int unit(const QString& code, const QString& name, const QString& start, const QVariant& stop)
    {
        return Scalar(*tr_,
                      QStringLiteral("SELECT ADMIN_UNIT_ID FROM COMPL$INSADMINISTRATIVEUNIT(NULL, :P1, :P2, :P3, NULL, "
                                     "CAST(:P4 AS DATE), CAST(:P5 AS DATE))"),
                      {category_, name, code, start, stop})
            .toInt();
    }
    // Fills in the category only, both key and shown text, which type() does not cover. Data that
    // skips this call is refused at OK for want of a category.
    void valid(TAdministrativeUnitData& d)
    {
        d.CATEGORY_ID.Key = Variant(category_);
        d.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Райони")));
    }
    // Puts the texts straight into the controls without checking them, so a case can type blanks
    // or no date at all. Leaving out stop clears the stop date, which means an open period.
    static void type(TAdminUnitEditorForm* e, const QString& code, const QString& name, const QString& start,
                     const QString& stop = QString())
    {
        e->CodeEdit->setText(code);
        e->NameEdit->setText(name);
        e->StartTermEdit->setText(start);
        e->StopTermEdit->setText(stop);
    }

    // result is what the editor returned: 1 when accepted, 2 when cancelled, which includes a
    // refused OK that run() then cancels. messages are in the order shown. focus is the object
    // name of the control focused after OK, or empty if there was none.
    struct TOutcome {
        int result = 0;
        QStringList messages;
        QString focus;
    };
    // Opens the editor, lets the test act, presses OK once (unless the act closed it) and
    // cancels when it stayed open.
    TOutcome run(TAdministrativeUnitData& data, const std::function<void(TAdminUnitEditorForm*)>& act,
                 const QString& button = QStringLiteral("Так"), bool pressOk = true)
    {
        TOutcome outcome;
        // Must exist before the editor opens, since ShowAdminUnitEditor does not return until the
        // form closes and the messages appear meanwhile.
        ModalAnswerer answers(button);
        // Lets the code in act read the messages through shownSince() while the editor is still
        // open. It points to a local object, so it is cleared again before run() returns.
        answers_ = &answers;
        DialogScript<TAdminUnitEditorForm> script([&](TAdminUnitEditorForm* editor) {
            if (act)
                act(editor);
            // act may already have closed the editor by pressing OK itself, and a second OK must
            // not reach a closed form.
            if (pressOk && editor->isVisible())
                editor->acCommit->trigger();
            // Read before Cancel, while the form still shows where the refused check put the
            // focus. QWidget::focusWidget() gives the child last given the focus, even if the
            // window is not the active one.
            if (QWidget* w = editor->focusWidget())
                outcome.focus = w->objectName();
            // A refused OK leaves the form open, and without this Cancel the modal call below
            // would never return.
            if (editor->isVisible())
                editor->acCancel->trigger();
        });
        // Blocks until the form closes. The script above runs during this call, so it has to be
        // set up first.
        outcome.result = ShowAdminUnitEditor(data, nullptr, database_.get(), tr_.get());
        outcome.messages = answers.Texts();
        answers_ = nullptr;
        formtest::ProcessReleases();
        return outcome;
    }
    // The messages shown since the given number of them, while the editor is open.
    QStringList shownSince(qsizetype count) const { return answers_->Texts().mid(count); }
    // Adds one figure through the population dialog with the texts typed.
    static void addFigure(TAdminUnitEditorForm* e, const QString& date, const QString& number)
    {
        // Set up before Execute(), which opens the dialog modally and returns only after it
        // closes.
        DialogScript<TDoubleTextEditForm> dialog([&](TDoubleTextEditForm* d) {
            d->FirstTextEdit->setText(date);
            d->SecondTextEdit->setText(number);
            d->acCommit->trigger();
            // A refused figure keeps the dialog open: a count of "0" shows its message, the dialog
            // stays visible, and Cancel closes it so that Execute() can return.
            if (d->isVisible())
                d->acCancel->trigger();
        });
        e->acAddRecord->Execute();
    }

    // Not owned. It is set only while run() is inside the editor, so shownSince() may be called
    // only from an act.
    ModalAnswerer* answers_ = nullptr;
    TConfirmationSettings settings_;
    bool mask_ = false;
    int category_ = 0, pechersk_ = 0;
};

// Each case opens the editor on new data, but all of them share one transaction and run() does not
// roll back, so units accepted by one case remain for the later ones. A new case therefore needs a
// code and a name that do not collide with those above it.
TEST_F(AdminUnitEditor, ChecksAtOkInTheirOrder)
{
    // Periods include their start day but not their stop day. OLD stopped on 01.01.2015, so "old"
    // may start that day, and "PCH" may run from 01.01.2018 to 01.01.2020, the day the seeded PCH
    // starts. Codes are compared trimmed and without case: " pch " meets PCH and is reported as
    // «pch». A taken code is refused outright, while a taken name only raises a question.
    struct TCase {
        const char* name;
        // False leaves the category empty, which must be reported before anything else is looked
        // at.
        bool category;
        QString code, unitName, start, stop;
        QStringList messages;
        // Null where the editor closes, as there is then no focus to compare.
        const char* focus;
        int result;
        // The answer given to the case's messages. It matters only for the questions, where «Ні»
        // must leave the editor open.
        QString button = QStringLiteral("Так");
    } cases[] = {
        {"no category", false, QStringLiteral("N1"), QStringLiteral("Новий"), QStringLiteral("01.01.2024"), {},
         {QStringLiteral("Не визначено категорію адміністративної одиниці.")}, "CategoryEdit", 2},
        {"a code of blanks", true, QStringLiteral("  "), QStringLiteral("Новий"), QStringLiteral("01.01.2024"), {},
         {QStringLiteral("Невірний код адміністративної одиниці.")}, "CodeEdit", 2},
        {"a name of blanks", true, QStringLiteral("N1"), QStringLiteral(" "), QStringLiteral("01.01.2024"), {},
         {QStringLiteral("Невірна назва адміністративної одиниці.")}, "NameEdit", 2},
        {"no start date", true, QStringLiteral("N1"), QStringLiteral("Новий"), QString(), {},
         {QStringLiteral("Невірний формат дати")}, "StartTermEdit", 2},
        {"a stop date on the start day", true, QStringLiteral("N1"), QStringLiteral("Новий"),
         QStringLiteral("01.01.2024"), QStringLiteral("01.01.2024"),
         {QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.")},
         "StartTermEdit", 2},
        {"a code in another case over an open period", true, QStringLiteral(" pch "), QStringLiteral("Новий"),
         QStringLiteral("01.01.2024"), {},
         {QStringLiteral("Адміністративна одиниця з кодом «pch» вже існує у заданому інтервалі часу.")}, "CodeEdit", 2},
        {"a code whose unit stopped on the new start day", true, QStringLiteral("old"), QStringLiteral("Другий"),
         QStringLiteral("01.01.2015"), {}, {kNoPopulation}, nullptr, 1},
        {"a code whose unit starts on the new stop day", true, QStringLiteral("PCH"), QStringLiteral("Третій"),
         QStringLiteral("01.01.2018"), QStringLiteral("01.01.2020"), {kNoPopulation}, nullptr, 1},
        {"a name in use, answered no", true, QStringLiteral("N2"), QStringLiteral("печерський"),
         QStringLiteral("01.01.2024"), {},
         {QStringLiteral("Адміністративна одиниця «печерський» вже існує у заданому інтервалі часу.\r\n"
                         "Ви дійсно бажаєте внести ці дані?")},
         "NameEdit", 2, QStringLiteral("Ні")},
        {"a name only of a unit out of use", true, QStringLiteral("N3"), QStringLiteral("Закритий"),
         QStringLiteral("01.01.2024"), {}, {kNoPopulation}, nullptr, 1},
        {"no population, answered no", true, QStringLiteral("N4"), QStringLiteral("Четвертий"),
         QStringLiteral("01.01.2024"), {}, {kNoPopulation}, "PopulationGrid", 2, QStringLiteral("Ні")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAdministrativeUnitData data;
        if (c.category)
            valid(data);
        const TOutcome outcome = run(
            data, [&](TAdminUnitEditorForm* e) { type(e, c.code, c.unitName, c.start, c.stop); }, c.button);
        EXPECT_EQ(outcome.result, c.result);
        // The whole list is compared, so an extra message fails the case too. It also proves that
        // the checks stop at the first failure.
        EXPECT_EQ(outcome.messages, c.messages);
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
        // An accepted unit must come back with its code trimmed and with a key that finds exactly
        // one row in the view.
        if (c.result == 1) {
            EXPECT_EQ(data.CODE, c.code.trimmed());
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADMINISTRATIVE_UNITS_VIEW WHERE ID = :P1"),
                            {data.Id.ToInt()}),
                      1);
        }
    }
}

// Follows the number of rows with the code ONE through a cancelled entry, a refused question and a
// second OK.
TEST_F(AdminUnitEditor, NewUnitIsInsertedOnceAndOnlyWhenItNeedsAKey)
{
    const QString units = QStringLiteral("SELECT COUNT(*) FROM ADMINISTRATIVE_UNITS_VIEW WHERE CODE = 'ONE'");
    // Cancel after typing: nothing is written.
    TAdministrativeUnitData cancelled;
    valid(cancelled);
    run(cancelled, [&](TAdminUnitEditorForm* e) { type(e, QStringLiteral("ONE"), QStringLiteral("Один"),
                                                       QStringLiteral("01.01.2024")); },
        QStringLiteral("Так"), false);
    EXPECT_EQ(count(units), 0);
    // The caller's data must not get a key either, or it would take the cancelled unit for a
    // stored one.
    EXPECT_FALSE(cancelled.HasId());

    // No to the population question, then OK again: one row.
    TAdministrativeUnitData data;
    valid(data);
    // Starts at a value no count can have, so the check below fails if act never ran.
    int after = -1;
    const TOutcome outcome = run(
        data,
        [&](TAdminUnitEditorForm* e) {
            type(e, QStringLiteral("ONE"), QStringLiteral("Один"), QStringLiteral("01.01.2024"),
                 QStringLiteral("01.01.2030"));
            // Lives only inside act: the first OK gets «Ні» to the population question, and the OK
            // that run() presses afterwards gets «Так».
            ModalAnswerer no(QStringLiteral("Ні"));
            e->acCommit->trigger();
            after = count(units);
        });
    // The row is there although the question was answered no, so the unit is inserted before the
    // question is asked.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(outcome.result, 1);
    // Still one row after the second OK: the unit had its key by then and was not inserted again.
    EXPECT_EQ(count(units), 1);
    EXPECT_EQ(data.NAME, QStringLiteral("Один"));
    // The stop date typed into the editor must reach the caller's data as well.
    EXPECT_EQ(DateToStr(data.START_STOP_DATE.StopTerm), QStringLiteral("01.01.2030"));
}

// Opens the seeded unit in two special modes and checks which parts of the editor they switch off.
TEST_F(AdminUnitEditor, BatchAndReadOnlyModes)
{
    TAdministrativeUnitData batch;
    batch.Id = Variant(pechersk_);
    // The data has no code, name or start date, and still OK must close with 1 and no message. In
    // this mode neither the checks for those fields nor the population question applies.
    batch.BatchEdit = 1;
    // Starts as true, the opposite of what is expected, so the test cannot pass without act having
    // read the grid. The two flags of the read-only part work the same way.
    bool gridEnabled = true;
    const TOutcome outcome = run(batch, [&](TAdminUnitEditorForm* e) {
        gridEnabled = e->PopulationGrid->isEnabled();
        // Set in the data the editor was opened on, not through a control, and before run()
        // presses OK.
        batch.CATEGORY_ID.Key = Variant(category_);
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'|').toStdString();
    EXPECT_FALSE(gridEnabled);

    TAdministrativeUnitData readOnly;
    readOnly.Id = Variant(pechersk_);
    readOnly.ReadOnly = true;
    bool commit = true, add = true;
    const TOutcome viewed = run(readOnly, [&](TAdminUnitEditorForm* e) {
        // Brings the actions' enabled state up to date before it is read.
        TDBFCustomAction::UpdateAll();
        commit = e->acCommit->isEnabled();
        add = e->acAddRecord->isEnabled();
    }, QStringLiteral("Так"), false);
    // run() presses no OK here and only cancels, hence 2.
    EXPECT_EQ(viewed.result, 2);
    EXPECT_FALSE(commit);
    EXPECT_FALSE(add);
}

TEST_F(AdminUnitEditor, PopulationFiguresAndTheirChecks)
{
    TAdministrativeUnitData data;
    data.Id = Variant(pechersk_);
    data.CODE = QStringLiteral("PCH");
    data.NAME = QStringLiteral("Печерський");
    valid(data);
    data.START_STOP_DATE.StartTerm = StrToDate(QStringLiteral("01.01.2020"));
    // Makes the values above the original ones. A true IsModified() at the end then comes from the
    // added figure and not from the fields filled in here.
    data.SaveOriginal();
    // Compares the date as a DATE and the count as a number, so a figure stored with day and month
    // swapped would not be found.
    const QString figures =
        QStringLiteral("SELECT COUNT(*) FROM POPULATION_VIEW WHERE ADMIN_UNIT_ID = :P1 AND INFO_DATE = CAST(:P2 AS DATE) "
                       "AND POPULATION_COUNT = :P3");
    struct TCase {
        const char* name;
        QString date, number;
        QStringList messages;
        bool stored;
    } cases[] = {
        {"a valid figure", QStringLiteral("01.01.2024"), QStringLiteral("150000"), {}, true},
        {"the same date again", QStringLiteral("01.01.2024"), QStringLiteral("7"),
         {QStringLiteral("Дані про населення адміністративної одиниці станом на 01.01.2024 вже існують.")}, false},
        {"no date", QString(), QStringLiteral("7"), {QStringLiteral("Невірний формат дати")}, false},
        {"a count of 0", QStringLiteral("01.01.2023"), QStringLiteral("0"),
         {QStringLiteral("Кількість населення не може бути менша за 1.")}, false},
        {"a negative count", QStringLiteral("01.01.2023"), QStringLiteral("-3"),
         {QStringLiteral("Кількість населення не може бути менша за 1.")}, false},
        {"a count with a letter", QStringLiteral("01.01.2023"), QStringLiteral("12a"),
         {QStringLiteral("Невірний формат числа")}, false},
    };
    const TOutcome outcome = run(data, [&](TAdminUnitEditorForm* e) {
        // All cases run in one open editor, and their order matters: the second can be a duplicate
        // only because the first stored its figure for 01.01.2024.
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Marks where this case's messages begin, as answers_ collects those of the whole
            // session.
            const qsizetype before = answers_->Texts().size();
            addFigure(e, c.date, c.number);
            EXPECT_EQ(shownSince(before), c.messages);
            if (c.stored) {
                // The fixed date suits the only case marked as stored; another one would need its
                // own date here.
                EXPECT_EQ(count(figures, {pechersk_, QStringLiteral("2024-01-01"), c.number.toInt()}), 1);
            }
        }
        // Six attempts, one row: the five refused figures left nothing behind.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POPULATION WHERE ADMIN_UNIT_ID = :P1"), {pechersk_}), 1);
    });
    // The figure counts as a change of the unit for the caller.
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(data.Changed);
    EXPECT_TRUE(data.IsModified());
}

// A date typed as 17.12.2026 must be stored as 2026-12-17 whatever the default locale. Day 17
// cannot be a month, so reading it in the American order would fail or give another date.
TEST_F(AdminUnitEditor, PopulationDatesAreTheSameUnderEitherLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept to be put back at the
    // end. The checks in the loop are not fatal, so a failed one still reaches that line.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::Ukrainian, QLocale::Ukraine), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        TAdministrativeUnitData data;
        // Both passes share the transaction, so each gets a unit with its own code: uk_UA gives
        // "Luk" and en_US gives "Len".
        data.Id = Variant(unit(QStringLiteral("L") + locale.name().left(2), QStringLiteral("Локаль ") + locale.name(),
                               QStringLiteral("2020-01-01"), {}));
        // The editor is cancelled without OK, yet the figure is expected in the table: the
        // dialog's own OK stores it.
        run(data, [&](TAdminUnitEditorForm* e) { addFigure(e, QStringLiteral("17.12.2026"), QStringLiteral("42")); },
            QStringLiteral("Так"), false);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POPULATION WHERE ADMIN_UNIT_ID = :P1 "
                                       "AND INFO_DATE = DATE '2026-12-17' AND POPULATION_COUNT = 42"),
                        {data.Id.ToInt()}),
                  1);
    }
    QLocale::setDefault(before);
}

TEST_F(AdminUnitEditor, PopulationCommandsEditDeleteAndCount)
{
    // Two figures with different dates and counts, stored without the editor, so that the list has
    // rows to work on from the start.
    const int figure = Scalar(*tr_, QStringLiteral("SELECT POPULATION_ID FROM COMPL$INSPOPULATION(:P1, DATE '2021-01-01', 10)"),
                              {pechersk_})
                           .toInt();
    const int later = Scalar(*tr_, QStringLiteral("SELECT POPULATION_ID FROM COMPL$INSPOPULATION(:P1, DATE '2022-01-01', "
                                                  "20)"),
                             {pechersk_})
                          .toInt();
    TAdministrativeUnitData data;
    data.Id = Variant(pechersk_);
    valid(data);
    QString countText, shownDate;
    int chosen = 0;
    run(data, [&](TAdminUnitEditorForm* e) {
        e->acRecordsCount->Execute();
        // The command answers with a message. It is the first of this session, so everything shown
        // so far is taken.
        countText = shownSince(0).join(u'|');
        // Editing keeps its own date; the count changes.
        ASSERT_TRUE(e->PopulationGrid->DataSet()->Locate(QStringLiteral("POPULATION_ID"), Variant(figure)));
        {
            // The braces end this script before the steps below. The date is read before OK, while
            // the dialog still shows what it was opened with.
            DialogScript<TDoubleTextEditForm> dialog([&](TDoubleTextEditForm* d) {
                shownDate = d->FirstTextEdit->text();
                d->SecondTextEdit->setText(QStringLiteral("11"));
                d->acCommit->trigger();
                if (d->isVisible())
                    d->acCancel->trigger();
            });
            const qsizetype before = answers_->Texts().size();
            e->acEditRecord->Execute();
            EXPECT_TRUE(shownSince(before).isEmpty()) << shownSince(before).join(u'|').toStdString();
        }
        // Here count() returns the stored figure itself, not a number of rows: 10 has become 11.
        EXPECT_EQ(count(QStringLiteral("SELECT POPULATION_COUNT FROM POPULATION WHERE POPULATION_ID = :P1"), {figure}), 11);
        // Both figures chosen, a click and a Shift+click; delete removes the current one only.
        TDBExtGrid* grid = e->PopulationGrid;
        // Clicks the middle of the row's first cell as a user would, so the selection goes through
        // the grid's own mouse handling.
        const auto click = [grid](int row, Qt::KeyboardModifiers keys) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                              grid->visualRect(grid->model()->index(row, 0)).center());
        };
        click(0, {});
        click(1, Qt::ShiftModifier);
        chosen = int(grid->SelectedRows().size());
        // Has to be read before the delete, since the deleted row cannot be the current one
        // afterwards.
        const int current = grid->DataSet()->FieldByName(QStringLiteral("POPULATION_ID")).AsInteger();
        e->acDeleteRecord->Execute();
        // Two rows were selected and one is left, and the next check shows that the missing one
        // was the current row.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POPULATION WHERE ADMIN_UNIT_ID = :P1"), {pechersk_}), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POPULATION WHERE POPULATION_ID = :P1"), {current}), 0);
        // Either figure will do, so the test does not depend on how the list is sorted or which
        // row the Shift+click makes current.
        EXPECT_TRUE(current == figure || current == later);
    }, QStringLiteral("Так"), false);
    EXPECT_EQ(countText, QStringLiteral("Кількість записів: 2"));
    EXPECT_EQ(chosen, 2) << "the list takes several rows";
    EXPECT_EQ(shownDate, QStringLiteral("01.01.2021"));
    // The editor was cancelled, but the edit and the delete are already in the table, so the
    // caller must still learn of a change.
    EXPECT_TRUE(data.Changed);
}

// A figure needs the key of its unit, so adding one to a new unit runs the unit's checks and
// stores it first. Without a category this stops before the dialog opens; with one, the later OK
// must not insert the unit again.
TEST_F(AdminUnitEditor, FirstFigureOfANewUnitChecksAndInsertsTheUnitBeforeTheDialog)
{
    TAdministrativeUnitData refused;
    int dialogs = 0;
    run(refused, [&](TAdminUnitEditorForm* e) {
        type(e, QStringLiteral("NEW"), QStringLiteral("Новий"), QStringLiteral("01.01.2024"));
        // Would close the dialog if it opened by mistake. Its Count must stay 0, and it is copied
        // out because the script ends with act.
        DialogScript<TDoubleTextEditForm> dialog([&](TDoubleTextEditForm* d) { d->acCancel->trigger(); });
        e->acAddRecord->Execute();
        dialogs = dialog.Count;
    }, QStringLiteral("Так"), false);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADMINISTRATIVE_UNITS_VIEW WHERE CODE = 'NEW'")), 0);

    TAdministrativeUnitData data;
    valid(data);
    const TOutcome outcome = run(data, [&](TAdminUnitEditorForm* e) {
        type(e, QStringLiteral("NEW"), QStringLiteral("Новий"), QStringLiteral("01.01.2024"));
        addFigure(e, QStringLiteral("01.06.2024"), QStringLiteral("500"));
    });
    EXPECT_EQ(outcome.result, 1);
    // No population question either, since the unit already has a figure when OK is pressed.
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADMINISTRATIVE_UNITS_VIEW WHERE CODE = 'NEW'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POPULATION WHERE ADMIN_UNIT_ID = :P1"), {data.Id.ToInt()}), 1);
}

// The population list's buttons are too small for a caption: they keep showing none when
// their commands change state (as they do when the list gains or loses its rows or focus).
TEST_F(AdminUnitEditor, PopulationButtonsShowNoCaptionWhenTheirCommandsChange)
{
    TAdministrativeUnitData data;
    data.Id = Variant(pechersk_);
    valid(data);
    QStringList captions;
    QList<bool> pictured;
    run(data, [&](TAdminUnitEditorForm* e) {
        // Gives the list a row, so the edit and delete commands have something to work on.
        addFigure(e, QStringLiteral("01.06.2024"), QStringLiteral("500"));
        for (QAction* a : {static_cast<QAction*>(e->acAddRecord), static_cast<QAction*>(e->acEditRecord),
                           static_cast<QAction*>(e->acDeleteRecord)}) {
            // Switched there and back: the action announces a change twice and ends in the state
            // it started from. A button that copied its action's text on such a change would get
            // its caption back here.
            a->setEnabled(!a->isEnabled());
            a->setEnabled(!a->isEnabled());
        }
        for (QPushButton* b : {e->AddButton, e->EditButton, e->DeleteButton}) {
            captions << b->text();
            // Without its caption a button must still show what it does.
            pictured << !b->icon().isNull();
        }
    }, QStringLiteral("Так"), false);
    EXPECT_EQ(captions, QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(pictured, QList<bool>({true, true, true}));
}

// The three population buttons have no room for a caption: each must show its command's
// picture and name it in its hint, or the clerk sees three blank squares.
TEST_F(AdminUnitEditor, PopulationButtonsShowTheirCommandsPictures)
{
    TAdministrativeUnitData data;
    data.Id = Variant(pechersk_);
    valid(data);
    struct TShown {
        bool picture;
        QString hint;
    };
    // Two snapshots of the three buttons, one with the list still empty and one after a figure was
    // added, as the commands' state may differ between them.
    std::vector<std::vector<TShown>> shown;
    QStringList hints;
    run(data, [&](TAdminUnitEditorForm* e) {
        const auto look = [&] {
            std::vector<TShown> now;
            for (QPushButton* b : {e->AddButton, e->EditButton, e->DeleteButton})
                now.push_back({!b->icon().isNull(), b->toolTip()});
            shown.push_back(now);
        };
        look();
        addFigure(e, QStringLiteral("01.06.2024"), QStringLiteral("500"));
        look();
        // The same order as the buttons in look(), because the check below pairs hints and buttons
        // by index.
        for (QAction* a : {static_cast<QAction*>(e->acAddRecord), static_cast<QAction*>(e->acEditRecord),
                           static_cast<QAction*>(e->acDeleteRecord)})
            hints << a->toolTip();
    }, QStringLiteral("Так"), false);
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_EQ(shown.size(), 2u);
    for (const std::vector<TShown>& moment : shown)
        for (std::size_t b = 0; b < moment.size(); ++b) {
            EXPECT_TRUE(moment[b].picture) << "button " << b;
            EXPECT_FALSE(moment[b].hint.isEmpty()) << "button " << b;
            EXPECT_EQ(moment[b].hint, hints.value(qsizetype(b))) << "button " << b;
        }
}

} // namespace
