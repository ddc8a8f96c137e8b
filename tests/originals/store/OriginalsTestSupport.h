#pragma once
// What the tests of the originals' windows share: a database of their own per test suite, the
// application's data module on it, the user's confirmations kept, the text a grid shows, and the
// pictures taken under a real display.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "originals/store/OriginalsWindows.h"
#include "platform/IBDatabase.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Maindatamodule.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace origtest {

template <class T> TDBActionClass Action() { return TDBActionClass(typeid(T)); }

// The text a grid shows in the row (from 0) under the column of the field.
inline QString ShownText(TDBExtGrid* grid, int row, const QString& field)
{
    const TDBExtGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (columns[i]->FieldName == field)
            return grid->model()->data(grid->model()->index(row, i), Qt::DisplayRole).toString();
    return QStringLiteral("<no column>");
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) a window saved as a picture.
inline void Shoot(QWidget* window, const QString& name)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(200);
    EXPECT_TRUE(window->grab().save(QDir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"))).filePath(name)));
}

class OriginalsDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new testsupport::TempFolder;
        path_ = new QString(dbtest::OwnSchemaDatabase(folder_->path()));
    }
    static void TearDownTestSuite()
    {
        delete path_;
        delete folder_;
    }
    void SetUp() override
    {
        RegisterOriginalsWindows();
        saved_ = GetApplicationSettings().Confirmations;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        database_ = dbtest::Connect(*path_);
        app_ = std::make_unique<TAppDataModule>();
        ownDatabase_ = app_->AppDatabase;
        app_->AppDatabase = database_.get();
    }
    void TearDown() override
    {
        formtest::ProcessReleases();
        GetApplicationSettings().Confirmations = saved_;
        app_->AppDatabase = ownDatabase_;
        app_.reset();
    }
    QVariant commit(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        const QVariant v = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    }
    int count(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        return dbtest::Scalar(*tr, sql, values).toInt();
    }

    static inline testsupport::TempFolder* folder_ = nullptr;
    static inline QString* path_ = nullptr;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TAppDataModule> app_;
    TIBDatabase* ownDatabase_ = nullptr;
    TConfirmationSettings saved_;
};

} // namespace origtest
