// The global parameters editor over a database made from the schema scripts.
#include "settings/GlobalParamsEditorForm.h"
#include "settings/TaskStagesMapEditForm.h"
#include "shell/ApplicationSettings.h"

#include "platform/IBError.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/DiscardCases.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// One row as stored() reads it. A NULL column becomes an invalid QVariant, so an expected value
// written as {} matches only a column left without a value, not a zero or an empty text.
struct StoredParam {
    QString name;
    QVariant text, integer, bigint;
};

// Every test commits its rows for real, so none of them can count on an empty table left by the
// one before. SetUp therefore clears the table itself, and TearDown only gives the rights back.
class GlobalParamsEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        // The values are written by the administrator; a rights test signs in as its user after.
        full_ = std::make_unique<dbtest::FullRights>(*database_);
        execute(QStringLiteral("DELETE FROM SYS_GLOBAL_PARAMS"));
    }
    void TearDown() override { full_.reset(); }
    // Runs one statement in a transaction of its own and commits it at once, so that the dialogs,
    // which read in other transactions or over other connections, can see the result.
    void execute(const QString& sql, const QVariantList& values = {})
    {
        auto t = dbtest::StartTransaction(*database_);
        dbtest::Scalar(*t, sql, values);
        t->Commit();
    }
    void store(const QString& name, const QVariant& text, const QVariant& integer, const QVariant& bigint)
    {
        // The INSERT names no columns, so the arguments have to follow the table's own column
        // order: name, text, integer, bigint. Callers pass {} for the columns that hold nothing.
        execute(QStringLiteral("INSERT INTO SYS_GLOBAL_PARAMS VALUES (:P1, :P2, :P3, :P4)"), {name, text, integer, bigint});
    }
    // Reads in a fresh transaction, so it sees what was committed and nothing a dialog still holds
    // unsaved. The order by name lets a test compare the rows by position.
    QList<StoredParam> stored()
    {
        auto t = dbtest::StartTransaction(*database_);
        TIBSQL sql(database_.get(), t.get());
        sql.SetSQLText(QStringLiteral("SELECT GLOBAL_PARAM_NAME, PARAM_TEXT_VALUE, PARAM_INT_VALUE, PARAM_BIGINT_VALUE "
                                      "FROM SYS_GLOBAL_PARAMS ORDER BY GLOBAL_PARAM_NAME"));
        sql.ExecQuery();
        QList<StoredParam> rows;
        // Reads a column of the current row by its place in the SELECT: 1 is text, 2 and 3 are
        // numbers. Both numbers are widened to qlonglong, which is why the expected values are
        // written as 3LL and not as 3.
        const auto value = [&](int i) -> QVariant {
            if (sql.Fields(i).IsNull())
                return QVariant();
            return i == 1 ? QVariant(sql.Fields(i).AsString()) : QVariant(qlonglong(sql.Fields(i).AsInt64()));
        };
        for (; !sql.Eof(); sql.Next())
            rows << StoredParam{sql.Fields(0).AsString().trimmed(), value(1), value(2), value(3)};
        return rows;
    }
    // No smart pointer holds the returned form: a test lets it go through close(), by one of the
    // form's own actions.
    TGlobalParamsEditorForm* open() { return CreateDBExtForm<TGlobalParamsEditorForm>(nullptr, database_.get()); }
    // Presses the button of the action and lets the window go.
    static void close(TGlobalParamsEditorForm* form, QAction* action)
    {
        action->trigger();
        // A test runs no event loop of its own, so a deletion posted by deleteLater would stay
        // pending. The null receiver delivers it for whichever objects wait. After this the form
        // may be gone and the caller must not touch it, unless it holds a QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (void)form;
    }

    // The order of the two members matters: full_ was made from *database_ and is destroyed first,
    // because members go in reverse order of declaration.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<dbtest::FullRights> full_;
};

TEST_F(GlobalParamsEditorTest, AnEmptyTableShowsTheDefaultsAndAcceptingInsertsEachInItsColumn)
{
    TGlobalParamsEditorForm* form = open();
    EXPECT_EQ(form->AffairRoradozurOtateBox->currentText(), QStringLiteral("Зачинене"));
    EXPECT_EQ(form->HigherOrgsByCardBox->currentText(), QStringLiteral("Одна"));
    EXPECT_EQ(form->DeclAutoCompliteTermUpDown->value(), 1);
    EXPECT_EQ(form->MaxQuestExecTermByLawUpDown->value(), 30);
    EXPECT_EQ(form->CPFormatEdit->text(), QStringLiteral("$Ln$Fi$Mi"));
    EXPECT_EQ(form->AddComplClassifyBox->currentText(), QStringLiteral("Не використовувати"));
    EXPECT_EQ(form->AddCQClassifyBox->currentText(), QStringLiteral("Не використовувати"));
    // Only the outer blanks are expected to go: "  $Fn $Ln  " is stored as "$Fn $Ln", with the
    // blank in the middle kept.
    form->CPFormatEdit->setText(QStringLiteral("  $Fn $Ln  "));
    // The stored number is the item's index plus one: the second item, index 1, is expected as 2
    // in HIGHORGSBYRCCCARD.
    form->HigherOrgsByCardBox->setCurrentIndex(1);
    close(form, form->acCommit);

    const QList<StoredParam> rows = stored();
    // Listed in the name order of stored(). Each parameter fills exactly one of the three value
    // columns, and the other two must stay NULL. Parameters the test never touched are expected
    // too, since accepting writes the defaults as well.
    const QList<StoredParam> expected = {
        {"ADDCOMPLCLASSIFYREQ", {}, 0LL, {}},
        {"ADDCQCLASSIFYREQ", {}, 0LL, {}},
        {"AFFAIRDATEBYCOMPLPHASE", {}, 3LL, {}},
        {"CITIZENPICKUPFORMATFORRCC", QStringLiteral("$Fn $Ln"), {}, {}},
        {"DECLAUTOCOMPLITEYEARSSCAN", {}, 1LL, {}},
        {"DEFEXECUTIVETASKSTAGESMAP", {}, {}, qlonglong(DefaultExecutiveStagesMap)},
        {"DEFMANAGERTASKSTAGESMAP", {}, {}, qlonglong(DefaultManagerStagesMap)},
        {"DEFMANAGERTERMCHANGESMAP", {}, {}, qlonglong(DefaultManagerTermChangesMap)},
        {"HIGHORGSBYRCCCARD", {}, 2LL, {}},
        {"MAXQUESTEXECTERMBYLAW", {}, 30LL, {}},
    };
    // An ASSERT, because the loop below indexes expected by the position in rows and would run
    // past its end if there were more rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].text, expected[i].text) << rows[i].name.toStdString();
        EXPECT_EQ(rows[i].integer, expected[i].integer) << rows[i].name.toStdString();
        EXPECT_EQ(rows[i].bigint, expected[i].bigint) << rows[i].name.toStdString();
    }
}

TEST_F(GlobalParamsEditorTest, StoredValuesOutsideTheirItemsLeaveTheControlsAsDesigned)
{
    struct Case {
        const char* name;
        int value;
        // Each case reads a different box, so it brings its own way to fetch the text on show.
        std::function<QString(TGlobalParamsEditorForm*)> shown;
        const char* expected;
    };
    const auto affair = [](TGlobalParamsEditorForm* f) { return f->AffairRoradozurOtateBox->currentText(); };
    const auto orgs = [](TGlobalParamsEditorForm* f) { return f->HigherOrgsByCardBox->currentText(); };
    const auto compl_ = [](TGlobalParamsEditorForm* f) { return f->AddComplClassifyBox->currentText(); };
    const auto cq = [](TGlobalParamsEditorForm* f) { return f->AddCQClassifyBox->currentText(); };
    // Values just outside the items sit beside valid ones. The valid ones prove that the box does
    // follow the table: 2 shows "Дві", while 3 falls back to "Одна". HIGHORGSBYRCCCARD counts from
    // 1, the two classify parameters from 0, so 2 means the second item in one and the third in
    // the others.
    const Case cases[] = {
        {"AFFAIRDATEBYCOMPLPHASE", 4, affair, "Зачинене"},
        {"AFFAIRDATEBYCOMPLPHASE", -1, affair, "Зачинене"},
        {"AFFAIRDATEBYCOMPLPHASE", 1, affair, "Виконання"},
        {"HIGHORGSBYRCCCARD", 1, orgs, "Одна"},
        {"HIGHORGSBYRCCCARD", 3, orgs, "Одна"},
        {"HIGHORGSBYRCCCARD", 2, orgs, "Дві"},
        {"ADDCOMPLCLASSIFYREQ", 3, compl_, "Не використовувати"},
        {"ADDCOMPLCLASSIFYREQ", -1, compl_, "Не використовувати"},
        {"ADDCOMPLCLASSIFYREQ", 2, compl_, "Обов’язкова"},
        {"ADDCQCLASSIFYREQ", 7, cq, "Не використовувати"},
        {"ADDCQCLASSIFYREQ", 1, cq, "Необов’язкова"},
    };
    for (const Case& c : cases) {
        // Leaves the parameter of this case as the only row, so that no value of an earlier case
        // shows in the form.
        execute(QStringLiteral("DELETE FROM SYS_GLOBAL_PARAMS"));
        store(QString::fromLatin1(c.name), {}, c.value, {});
        TGlobalParamsEditorForm* form = open();
        EXPECT_EQ(c.shown(form), QString::fromUtf8(c.expected)) << c.name << " " << c.value;
        // Cancelling writes none of the defaults on show and releases the row the form read, which
        // the DELETE of the next case needs.
        close(form, form->acCancel);
    }
}

TEST_F(GlobalParamsEditorTest, AMapRowWithoutAValueTakesTheDefaultAndIsWrittenBack)
{
    // The row exists but all its values are NULL. This differs from a missing row: the form has to
    // fall back to the default on reading and then fill the existing row on accepting.
    store(QStringLiteral("DEFMANAGERTASKSTAGESMAP"), {}, {}, {});
    // A value unlike the default, to show that a stored map is kept. By the layout used in the
    // term-changes test below, where the low byte is stage 0, 0x0102 allows stage 0 to 1 and stage
    // 1 to 0.
    store(QStringLiteral("DEFEXECUTIVETASKSTAGESMAP"), {}, {}, 0x0102LL);
    TGlobalParamsEditorForm* form = open();
    EXPECT_EQ(form->FManagerTaskStagesMap, DefaultManagerStagesMap);
    EXPECT_EQ(form->FExecutiveTaskStagesMap, TTaskStagesMap(0x0102));
    close(form, form->acCommit);
    for (const StoredParam& row : stored()) {
        if (row.name == QStringLiteral("DEFMANAGERTASKSTAGESMAP"))
            EXPECT_EQ(row.bigint, qlonglong(DefaultManagerStagesMap));
        if (row.name == QStringLiteral("DEFEXECUTIVETASKSTAGESMAP"))
            EXPECT_EQ(row.bigint, 0x0102LL);
    }
}

// The dialog locks the rows it read: a second one cannot open until the first is closed, and
// cancelling writes nothing.
TEST_F(GlobalParamsEditorTest, HoldsItsRowsUntilClosedAndCancelWritesNothing)
{
    store(QStringLiteral("MAXQUESTEXECTERMBYLAW"), {}, 45, {});
    TGlobalParamsEditorForm* first = open();
    EXPECT_EQ(first->MaxQuestExecTermByLawUpDown->value(), 45);
    first->MaxQuestExecTermByLawUpDown->setValue(60);

    // The second dialog needs its own connection to stand for another user, whose transaction
    // meets the locks of the first.
    auto other = dbtest::Connect(dbtest::SharedSchemaDatabase());
    {
        // Has to exist before the dialog is created, because the failure is reported in a modal
        // window that would otherwise wait for a user.
        ModalAnswerer answerer;
        TGlobalParamsEditorForm* second = nullptr;
        // The failure arrives twice: as a message to the user and as an exception to the caller.
        // Since the creation throws, the assignment never happens and second keeps its nullptr.
        EXPECT_THROW(second = CreateDBExtForm<TGlobalParamsEditorForm>(nullptr, other.get()), Exception);
        EXPECT_EQ(second, nullptr);
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_TRUE(answerer.Texts().first().contains(QStringLiteral("deadlock"), Qt::CaseInsensitive)
                    || answerer.Texts().first().contains(QStringLiteral("lock"), Qt::CaseInsensitive))
            << answerer.Texts().first().toStdString();
    }
    // The 60 set above was never accepted, so the row must still hold 45 afterwards.
    close(first, first->acCancel);
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().first().integer, 45LL);

    // Uses the connection that was refused before: once the first dialog is closed, the same
    // attempt succeeds, and it reads the unchanged 45.
    TGlobalParamsEditorForm* again = CreateDBExtForm<TGlobalParamsEditorForm>(nullptr, other.get());
    EXPECT_EQ(again->MaxQuestExecTermByLawUpDown->value(), 45);
    close(again, again->acCancel);
}

// The term-change map can allow a change only on a move the manager map allows as it stands in
// the dialog, saved or not.
TEST_F(GlobalParamsEditorTest, TheTermChangesMapFollowsTheUnsavedManagerMap)
{
    TGlobalParamsEditorForm* form = open();
    form->FManagerTaskStagesMap = 0x0201; // stage 0 to 0, stage 1 to 1
    bool seen = false;
    // Has to be queued before the action is triggered, because trigger() returns only after the
    // modal editor closes. The zero timer fires inside the editor's own event loop and works it
    // from there.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TTaskStagesMapEditForm*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        // Set only after the ASSERT above, which on failure leaves just this lambda and not the
        // test. The check of seen after the trigger shows that the editor was really reached.
        seen = true;
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Карта змін терміну виконання доручення"));
        EXPECT_FALSE(editor->ReverseMoveShown());
        // Permitting everything must still be held to the moves of the manager map, so the result
        // is 0x0201 again and not a map with every bit set.
        editor->acPermitAll->trigger();
        editor->acCommit->trigger();
    });
    form->acManagerTermChangesMap->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(form->FManagerTermChangesMap, TTaskStagesMap(0x0201));
    close(form, form->acCancel);
    EXPECT_TRUE(stored().isEmpty());
}

// Cancel after the user typed asks before his typing is lost; "Ні" keeps the dialog with what
// he typed. Nothing is asked when he typed nothing or his settings ask no confirmation of
// changes; nothing is written in any case.
TEST_F(GlobalParamsEditorTest, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    // The settings object is shared by the whole process, so the value is remembered here and put
    // back after the last case.
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        // A QPointer, because the cancel below may delete the form or, when the user declines,
        // leave it open. It turns null in the first case and stays usable in the second.
        QPointer<TGlobalParamsEditorForm> form = open();
        // The form has to be on screen: its visibility is later the sign of whether it closed, and
        // the key presses go to a field that takes the focus.
        form->show();
        form->CPFormatEdit->clear();
        // Both branches end with the same text "$Ln" and differ only in how it got there. Key
        // presses count as the user's typing, a setText() from code does not.
        if (c.typed) {
            form->CPFormatEdit->setFocus();
            QTest::keyClicks(form->CPFormatEdit, QStringLiteral("$Ln"));
        } else
            form->CPFormatEdit->setText(QStringLiteral("$Ln"));
        QStringList shown;
        {
            ModalAnswerer answerer(QString::fromUtf8(c.answer));
            close(form, form->acCancel);
            shown = answerer.Texts();
        }
        const bool closed = form.isNull() || !form->isVisible();
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        // Where the user chose to stay, his text must be intact. Confirmations are then switched
        // off so that the second cancel closes the form without a question that nobody would
        // answer.
        if (!closed) {
            EXPECT_EQ(form->CPFormatEdit->text(), QStringLiteral("$Ln")) << c.name;
            GetApplicationSettings().Confirmations.DataChanging = false;
            close(form, form->acCancel);
        }
        EXPECT_TRUE(form.isNull() || !form->isVisible()) << c.name;
        EXPECT_TRUE(stored().isEmpty()) << c.name;
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

// A write of the dialog that fails at the store is the user's modifying operation, which the
// application's error handling words as such.
TEST_F(GlobalParamsEditorTest, AFailedStoreIsReportedAsAModifyingOperation)
{
    // Opened on an empty table, the dialog has no row to lock, so the store that follows is not
    // held up.
    TGlobalParamsEditorForm* form = open();
    // Another administrator stores a row the dialog found missing, so its insert fails.
    store(QStringLiteral("MAXQUESTEXECTERMBYLAW"), {}, 45, {});
    QList<std::int32_t> codes;
    {
        testsupport::TCollectedDatabaseErrors errors;
        errors.Collect(codes);
        form->acCommit->trigger();
    }
    ASSERT_EQ(codes.size(), 1);
    // The code is checked in two pieces: the low 16 bits must match exactly, while the four bits
    // above them only have to be other than zero.
    EXPECT_EQ(codes.first() & 0xFFFF, 0xB013);
    EXPECT_NE(codes.first() & 0xF0000, 0);
    close(form, form->acCancel);
    // The single row is the other administrator's. None of the dialog's own inserts remains, so an
    // accept that fails on one row stores nothing at all.
    EXPECT_EQ(stored().size(), 1);
}

// Only the administrator changes the office's values: for every other user the dialog shows
// them read-only, holds no row (an administrator's dialog opens meanwhile) and stores nothing,
// and the database refuses his writes.
class GlobalParamsEditorRights : public GlobalParamsEditorTest,
                                 public ::testing::WithParamInterface<dbtest::JournalRightsWord> {
protected:
    void TearDown() override
    {
        // The test leaves database_ signed in as the user of its case. The rights are taken back
        // while the connection is still open and before the base class drops full_.
        dbtest::TakeFullRightsBack(*database_);
        GlobalParamsEditorTest::TearDown();
    }
};

TEST_P(GlobalParamsEditorRights, OnlyFullRightsChangeTheValues)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const bool full = word.fullRights;
    // Stored before the sign-in, because the database refuses this write to a user without full
    // rights.
    store(QStringLiteral("MAXQUESTEXECTERMBYLAW"), {}, 45, {});
    {
        auto t = dbtest::StartTransaction(*database_);
        dbtest::SignInAsOfficeUser(*t, word);
        t->Commit();
    }
    TGlobalParamsEditorForm* form = open();
    EXPECT_EQ(form->MaxQuestExecTermByLawUpDown->value(), 45);
    EXPECT_EQ(form->acCommit->isEnabled(), full);
    EXPECT_EQ(form->MaxQuestExecTermByLawUpDown->isReadOnly(), !full);
    EXPECT_EQ(form->CPFormatEdit->isReadOnly(), !full);
    for (QComboBox* box : {form->AffairRoradozurOtateBox, form->HigherOrgsByCardBox, form->AddComplClassifyBox,
                           form->AddCQClassifyBox})
        EXPECT_EQ(box->isEnabled(), full) << box->objectName().toStdString();
    EXPECT_EQ(form->windowTitle().endsWith(QStringLiteral("(лише перегляд)")), !full);

    auto administrator = dbtest::Connect(dbtest::SharedSchemaDatabase());
    {
        // Probes from outside whether the dialog holds its row. WITH LOCK fails when another
        // transaction has the row locked, so a conflict is expected exactly when the dialog was
        // opened with full rights.
        auto t = dbtest::StartTransaction(*administrator);
        bool conflict = false;
        try {
            dbtest::Scalar(*t, QStringLiteral("SELECT PARAM_INT_VALUE FROM SYS_GLOBAL_PARAMS "
                                              "WHERE GLOBAL_PARAM_NAME = 'MAXQUESTEXECTERMBYLAW' WITH LOCK"));
        } catch (const EIBError&) {
            conflict = true;
        }
        EXPECT_EQ(conflict, full);
        // Gives up the lock the probe gained in the read-only case, so that it cannot affect the
        // steps that follow.
        t->Rollback();
    }

    // A read-only spin box still takes a value set from code. The attempt to save 60 is therefore
    // made for every user, and the stored rows tell whose went through.
    form->MaxQuestExecTermByLawUpDown->setValue(60);
    form->acCommit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With full rights the accept has already closed the form, and the pointer must not be used
    // again. Otherwise the form is still open and has to be cancelled.
    if (!full)
        close(form, form->acCancel);
    // An accept writes all ten parameters, the stored one updated and the nine missing ones
    // inserted. Without rights the one row from the start remains.
    ASSERT_EQ(stored().size(), full ? 10 : 1);
    for (const StoredParam& row : stored())
        if (row.name == QStringLiteral("MAXQUESTEXECTERMBYLAW"))
            EXPECT_EQ(row.integer, full ? 60LL : 45LL);

    // The database's own answer to a write of the user's, past the dialog.
    auto t = dbtest::StartTransaction(*database_);
    // Stays empty when the UPDATE is accepted, so the final check covers both outcomes: the words
    // "no permission" must appear for a user without full rights and be absent otherwise.
    QString refusal;
    try {
        dbtest::Scalar(*t, QStringLiteral("UPDATE SYS_GLOBAL_PARAMS SET PARAM_INT_VALUE = 90 "
                                          "WHERE GLOBAL_PARAM_NAME = 'MAXQUESTEXECTERMBYLAW'"));
    } catch (const EIBError& e) {
        refusal = e.Message();
    }
    // Undoes the 90 where the database accepted it, so the probe leaves no trace.
    t->Rollback();
    EXPECT_EQ(refusal.contains(QStringLiteral("no permission"), Qt::CaseInsensitive), !full) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Users, GlobalParamsEditorRights, ::testing::ValuesIn(dbtest::AdministrationRightsWords()),
                         dbtest::RightsWordName);

} // namespace
