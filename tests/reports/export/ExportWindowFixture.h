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
#include "support/FormTestSupport.h"
#include "support/RegisterWindowFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

template <class Form> class ExportWindowTest : public registertest::RegisterWindowFixture<Form> {
protected:
    using Base = registertest::RegisterWindowFixture<Form>;
    using Base::collected_;
    using Base::database_;
    using Base::errors_;
    using Base::form_;
    using Base::open;
    using Base::write;

    explicit ExportWindowTest(QString key)
        : key_(std::move(key))
    {
    }
    // The export windows delete nothing: the user's delete confirmation stays as it is.
    void SetUp() override
    {
        this->connect();
        collected_.Collect(errors_);
    }
    void TearDown() override
    {
        ShowAggregatePreview.Register({});
        Base::TearDown();
    }

    int insert(const QString& sql, const QVariantList& values) { return this->scalar(sql, values); }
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
};
