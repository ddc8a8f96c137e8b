#pragma once
// The fixture of the tests of the editors of records kept by categories: one database made from
// the schema for the suite, a connection with an open transaction for each test (rolled back
// after it, as a caller that cancels), a category of each kind, the editors registered with
// their launchers and the change question off unless a test asks for it; and the run of an
// editor through its launcher with a script of what the user does in it.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "handbooks/EditorSuiteDatabase.h"
#include "handbooks/editors/HandbookEditorsWindows.h"
#include "platform/IBQuery.h"
#include "shell/Editorlaunchers.h"
#include "support/EditorRun.h"
#include "support/FormTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <string_view>

namespace recordeditors {

// What came of one run: the modal result, the messages in their order with their icons, and
// the control that had the focus once OK was pressed.
using TOutcome = TEditorOutcome;

inline constexpr auto Error = QMessageBox::Critical;
inline constexpr auto Question = QMessageBox::Question;
inline constexpr auto Warning = QMessageBox::Warning;

inline const QString Yes = QStringLiteral("Так");
inline const QString No = QStringLiteral("Ні");
inline const QString Ok = QStringLiteral("ОК");

// The outcome a case expects: the result, the messages with their icons and, when the case names
// it, the control focused after the last message.
inline void ExpectOutcome(const TOutcome& outcome, int result, const QStringList& messages,
                          const QList<QMessageBox::Icon>& icons, const char* focus)
{
    EXPECT_EQ(outcome.result, result);
    EXPECT_EQ(outcome.messages, messages);
    EXPECT_EQ(outcome.icons, icons);
    if (focus) {
        EXPECT_EQ(outcome.focus, QString::fromLatin1(focus));
    }
}

class RecordEditors : public EditorSuiteDatabase {
protected:
    void SetUp() override
    {
        RegisterHandbookEditors();
        EditorSuiteDatabase::SetUp();
    }
    void TearDown() override
    {
        EditorSuiteDatabase::TearDown();
        formtest::ProcessReleases();
    }

    QVariant scalar(const QString& sql, const QVariantList& values = {}) { return dbtest::Scalar(*tr_, sql, values); }
    int count(const QString& sql, const QVariantList& values = {}) { return scalar(sql, values).toInt(); }
    // A case of a table leaves nothing behind for the next one.
    void mark() { scalar(QStringLiteral("SAVEPOINT RECORD_EDITOR_CASE")); }
    void undo() { scalar(QStringLiteral("ROLLBACK TO SAVEPOINT RECORD_EDITOR_CASE")); }
    // A category under the root of a kind (2 executives, 5 questions, 6 correspondents, 7
    // document types, 8 affairs), in the test's transaction.
    int category(int root, const QString& name = QStringLiteral("Розділ"))
    {
        return scalar(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (:P1, :P2) "
                                     "RETURNING CATEGORY_ID"),
                      {name, root})
            .toInt();
    }
    static void setCategory(TBaseDataByCategory& data, int id)
    {
        data.CATEGORY_ID.Key = Variant(id);
        data.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Розділ")));
    }

    // A record stored in the test's category (category_) by the statement, whose first parameter
    // is the category; answers the statement's first column.
    QVariant storeInCategory(const QString& sql) { return scalar(sql, {category_}); }
    // The record of a table's case: in the test's category unless the case is "no category".
    void placeCase(TBaseDataByCategory& data, const char* caseName)
    {
        if (std::string_view(caseName) != "no category")
            setCategory(data, category_);
    }
    // Each case of a table on a new record of its own (see placeCase), which check runs through
    // the editor and judges; the case is undone before the next.
    template <class TData, class Cases, class Check> void checkEachCase(const Cases& cases, Check check)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            mark();
            TData data;
            placeCase(data, c.name);
            check(c, data);
            undo();
        }
    }
    // Runs the editor through its launcher on the test's transaction (see RunEditor).
    template <class TForm, class TData>
    TOutcome run(const TRecordCardLauncher<TData>& launcher, TData& data, const std::function<void(TForm*)>& act,
                 const QString& button = Ok, bool pressOk = true)
    {
        return RunEditor<TForm>(launcher, data, database_.get(), tr_.get(), act, button, pressOk);
    }
    // The same, a new record (no key) first given what fill types, then what the test types.
    template <class TForm, class TData>
    TOutcome runTyped(const TRecordCardLauncher<TData>& launcher, TData& data, void (*fill)(TForm*),
                      const std::function<void(TForm*)>& type, const QString& button = Ok)
    {
        return run<TForm>(
            launcher, data,
            [&](TForm* e) {
                if (!data.HasId())
                    fill(e);
                type(e);
            },
            button);
    }

    // The test's category, made by the heir's SetUp (see category).
    int category_ = 0;
};

// One row of a table of checks: its name, what the user types, the expected messages with
// their icons, the control focused afterwards (none: not looked at) and the result.
template <class TForm> struct TCheckCase {
    const char* name;
    std::function<void(TForm*)> type;
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    const char* focus;
    int result;
    QString button = Ok;
};

} // namespace recordeditors
