#pragma once
// The fixture of the tests of the list handbooks' record editors: one database made from the
// schema for the suite, whose rows the tests commit (the editors count in transactions of
// their own, so they see committed rows only) and remove again, the editors registered, the
// change question off unless a test asks for it, and a run of one editor through its launcher
// with what the user does in it and what it told.
#include "handbooks/editors/ListRecordEditorsWindows.h"
#include "shell/ApplicationSettings.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include <functional>
#include <memory>

class ListRecordEditorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<testsupport::TempFolder>();
        path_ = dbtest::OwnSchemaDatabase(folder_->path());
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override
    {
        RegisterListRecordEditors();
        database_ = dbtest::Connect(path_);
        saved_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = saved_;
        for (const char* table : {"DECLARANT_CATEGORIES", "DECLARANT_SOCIAL_STATUSES", "OBTAINING_TYPES",
                                  "ANALYSIS_DATA_GROUPS", "ANALYSIS_GROUP_PACKS"})
            commit(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }

    QVariant commit(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        const QVariant v = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    }

    // What one showing of an editor ended with.
    struct TOutcome {
        int result = 0;
        QStringList messages;
        QList<QMessageBox::Icon> icons;
        QStringList defaults;        // the default button of each box
        QString focus;               // the control with the focus after OK
    };

    // Shows the editor through its launcher: `act` types into it, then OK is pressed (unless
    // pressOk is false); every box is answered with `button`, and an editor still open is
    // cancelled.
    template <class TForm, class TLauncher, class TData>
    TOutcome run(TLauncher& launcher, TData& data, const std::function<void(TForm*)>& act,
                 const QString& button = QStringLiteral("ОК"), bool pressOk = true)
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
        outcome.result = launcher(data, nullptr, database_.get(), nullptr);
        outcome.messages = answers.Texts();
        outcome.icons = answers.Icons();
        outcome.defaults = answers.Defaults();
        formtest::ProcessReleases();
        return outcome;
    }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline QString path_;
    std::unique_ptr<TIBDatabase> database_;

private:
    bool saved_ = true;
};
