#pragma once
// A register window over a database of its own (the window commits in transactions of its own):
// the user with every right in every journal, no delete confirmation, the database errors
// collected, the window made and its record actions run as the user runs them, its rows chosen as
// the user bookmarks them, and its deletion tried as a clerk of the office. Each register's tests
// add the rows of their own.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

namespace registertest {

template <class Form> class RegisterWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        connect();
        collected_.Begin(errors_);
    }
    // The database made and its user given every right.
    void connect()
    {
        database_ = dbtest::Connect(dbtest::OwnSchemaDatabase(folder_.path()));
        write([](TIBTransaction& tr) { dbtest::SignInAs(tr, 1, true); });
    }
    void TearDown() override
    {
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
    // The first value of the statement's first row, as an integer (0 for none).
    int scalar(const QString& sql, const QVariantList& values = {})
    {
        int n = 0;
        write([&](TIBTransaction& tr) { n = dbtest::Scalar(tr, sql, values).toInt(); });
        return n;
    }
    Form* open()
    {
        form_ = CreateDBExtForm<Form>(nullptr, database_.get(), nullptr, false, nullptr);
        return form_;
    }
    void act(TDBActionClass actionClass, TDBFCustomAction* action = nullptr)
    {
        RunBetweenActions(form_.data(), [&] { form_->DoRecordAction(actionClass, action); });
    }

    // The rows of the keys bookmarked in the grid, in that order; the last one is current.
    void chooseRows(TDBExtGrid* grid, const QString& keyField, const QList<int>& ids)
    {
        grid->clearSelection();
        for (int id : ids) {
            ASSERT_TRUE(grid->DataSet()->Locate(keyField, Variant(id))) << id;
            grid->SyncCurrentRecord();
            grid->selectionModel()->select(grid->model()->index(grid->DataSet()->RecNo() - 1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // The chosen document deleted by the clerk holding the word: it goes without a word where he
    // holds the right to delete, and is refused otherwise with the refusal of one document, shown
    // as an error; never with a database error. Answers whether it should have gone.
    bool deleteAsTheRightsAllow(const dbtest::JournalRightsWord& word)
    {
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        const bool deletes = dbtest::Holds(word, 0x8);
        EXPECT_EQ(answerer.Texts(), deletes ? QStringList()
                                            : QStringList{QStringLiteral("Ви не маєте прав на видалення обраного документа.")});
        if (!deletes) {
            EXPECT_EQ(answerer.Icons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
        }
        return deletes;
    }

    testsupport::TempRegistry registry_;
    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
    QPointer<Form> form_;
    QStringList errors_;
    testsupport::TCollectedDatabaseErrors collected_;
};

} // namespace registertest
