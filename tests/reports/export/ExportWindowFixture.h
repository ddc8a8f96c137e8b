#pragma once
// An export window over a database of its own (the windows read in transactions of their own):
// opening and closing it, its journals stored under its key, the columns shown, its rows and their
// count, its main buttons, and the database errors it reports.
#include "framework/analysis/AggregatePreviewArgs.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Reportdialoglaunchers.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

template <class Form> class ExportWindowTest : public ::testing::Test {
protected:
    explicit ExportWindowTest(QString key)
        : key_(std::move(key))
    {
    }
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::OwnSchemaDatabase(folder_.path()));
        write([](TIBTransaction& tr) {
            dbtest::SignInAs(tr, 1, true);
        });
        collected_.Collect(errors_);
    }
    void TearDown() override
    {
        ShowAggregatePreview.Register({});
        if (form_)
            form_->close();
        delete form_.data();
        formtest::ProcessReleases();
        collected_.End();
    }

    template <class Work> void write(Work&& work)
    {
        auto tr = dbtest::StartTransaction(*database_);
        work(*tr);
        tr->Commit();
    }
    int insert(const QString& sql, const QVariantList& values)
    {
        int id = 0;
        write([&](TIBTransaction& tr) { id = dbtest::Scalar(tr, sql, values).toInt(); });
        return id;
    }
    int journal(const QString& code, int type = 0)
    {
        return insert(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                     "REG_JOURNAL_TYPE) VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                      {code, QStringLiteral("Журнал ") + code, type});
    }
    QString windowPath() const { return GetApplicationSettings().GetWindowSettingsPath(key_, false); }
    void storeJournals(const QString& list)
    {
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(windowPath(), true));
        store->WriteString(QStringLiteral("LastJournals"), list);
    }
    Form* open()
    {
        form_ = CreateDBExtForm<Form>(nullptr, database_.get(), nullptr, false, nullptr);
        return form_;
    }
    void close()
    {
        form_->close();
        delete form_.data();
        formtest::ProcessReleases();
    }
    // Shows exactly the named columns.
    void showColumns(const QStringList& fields)
    {
        TDBExtGridColumns& columns = form_->ExportGrid->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            columns[i]->SetVisible(fields.contains(columns[i]->FieldName));
    }
    int rows()
    {
        TIBQuery* q = form_->ListQuery->Query();
        if (!q->Active())
            return -1;
        q->FetchAll();
        return q->RecordCount();
    }
    QString count()
    {
        TDBFRecordsCount action(form_.data());
        form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), &action);
        return action.MessageText();
    }

    // Hiding the main buttons hides the three and makes the window lower; showing them gives the
    // height back.
    void expectMainButtonsHideAndShow()
    {
        storeJournals(QString());
        open();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        form_->SetShowMainButtons(true);
        const int tall = form_->height();
        form_->SetShowMainButtons(false);
        for (QPushButton* b : {form_->ExportButton, form_->AggregateButton, form_->CloseButton})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_LT(form_->height(), tall);
        form_->SetShowMainButtons(true);
        for (QPushButton* b : {form_->ExportButton, form_->AggregateButton, form_->CloseButton})
            EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_EQ(form_->height(), tall);
    }

    QString key_;
    testsupport::TempRegistry registry_;
    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    QPointer<Form> form_;
    QStringList errors_;
    testsupport::TCollectedDatabaseErrors collected_;
};
