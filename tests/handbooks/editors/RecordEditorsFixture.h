#pragma once
// The fixture of the tests of the editors of records kept by categories: one database made from
// the schema for the suite, a connection with an open transaction for each test (rolled back
// after it, as a caller that cancels), a category of each kind, the editors registered with
// their launchers and the change question off unless a test asks for it; and the run of an
// editor through its launcher with a script of what the user does in it.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "handbooks/editors/HandbookEditorsWindows.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <memory>

namespace recordeditors {

// What came of one run: the modal result, the messages in their order with their icons, and
// the control that had the focus once OK was pressed.
struct TOutcome {
    int result = 0;
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    QString focus;
};

inline constexpr auto Error = QMessageBox::Critical;
inline constexpr auto Question = QMessageBox::Question;
inline constexpr auto Warning = QMessageBox::Warning;

inline const QString Yes = QStringLiteral("Так");
inline const QString No = QStringLiteral("Ні");
inline const QString Ok = QStringLiteral("ОК");

class RecordEditors : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<testsupport::TempFolder>();
        path_ = dbtest::OwnSchemaDatabase(folder_->path());
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override
    {
        RegisterHandbookEditors();
        database_ = dbtest::Connect(path_);
        tr_ = dbtest::StartTransaction(*database_);
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        if (tr_->InTransaction())
            tr_->Rollback();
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

    // Runs the editor through its launcher on the test's transaction: the script acts, OK is
    // pressed (when asked), the focus is noted, and an editor still open is cancelled.
    template <class TForm, class TData>
    TOutcome run(const TRecordCardLauncher<TData>& launcher, TData& data, const std::function<void(TForm*)>& act,
                 const QString& button = Ok, bool pressOk = true)
    {
        TOutcome outcome;
        ModalAnswerer answers(button);
        DialogScript<TForm> script([&](TForm* editor) {
            if (act)
                act(editor);
            if (pressOk && editor->isVisible())
                editor->acCommit->trigger();
            if (QWidget* w = editor->focusWidget())
                outcome.focus = w->objectName();
            if (editor->isVisible())
                editor->acCancel->trigger();
        });
        outcome.result = launcher(data, nullptr, database_.get(), tr_.get());
        outcome.messages = answers.Texts();
        outcome.icons = answers.Icons();
        formtest::ProcessReleases();
        return outcome;
    }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline QString path_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;

private:
    bool confirm_ = true;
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
