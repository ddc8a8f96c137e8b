#pragma once
// The fixture of the tests of the list handbooks' record editors: one database made from the
// schema for the suite, whose rows the tests commit (the editors count in transactions of
// their own, so they see committed rows only) and remove again, the editors registered, the
// change question off unless a test asks for it, and a run of one editor through its launcher.
#include "handbooks/editors/ListRecordEditorsWindows.h"
#include "shell/ApplicationSettings.h"
#include "support/EditorRun.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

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

    using TOutcome = TEditorOutcome;

    // The editor shown through its launcher on the suite's database (see RunEditor).
    template <class TForm, class TLauncher, class TData>
    TOutcome run(TLauncher& launcher, TData& data, const std::function<void(TForm*)>& act,
                 const QString& button = QStringLiteral("ОК"), bool pressOk = true)
    {
        return RunEditor<TForm>(launcher, data, database_.get(), nullptr, act, button, pressOk);
    }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    static inline QString path_;
    std::unique_ptr<TIBDatabase> database_;

private:
    bool saved_ = true;
};
