#pragma once
// The fixture of the tests of the list handbooks' record editors: one database made from the
// schema for the suite, whose rows the tests commit (the editors count in transactions of
// their own, so they see committed rows only) and remove again, the editors registered, the
// change question off unless a test asks for it, and a run of one editor through its launcher.
#include "handbooks/EditorSuiteDatabase.h"
#include "handbooks/editors/ListRecordEditorsWindows.h"
#include "support/EditorRun.h"

#include <functional>

class ListRecordEditorTest : public EditorSuiteDatabase {
protected:
    ListRecordEditorTest() : EditorSuiteDatabase(false) {}
    void SetUp() override
    {
        RegisterListRecordEditors();
        EditorSuiteDatabase::SetUp();
    }
    void TearDown() override
    {
        EditorSuiteDatabase::TearDown();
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
};
