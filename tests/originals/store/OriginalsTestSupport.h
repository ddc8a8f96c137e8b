#pragma once
// What the tests of the originals' windows share: a database of their own per test suite, the
// application's data module on it, the user's confirmations kept, the text a grid shows, and the
// pictures taken under a real display.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "originals/store/OriginalsWindows.h"
#include "shell/ApplicationSettings.h"
#include "support/AppSchemaDatabase.h"
#include "support/FormTestSupport.h"
#include "support/Screenshots.h"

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

using screenshot::Shoot;

class OriginalsDatabaseTest : public AppSchemaDatabase {
protected:
    void SetUp() override
    {
        RegisterOriginalsWindows();
        AppSchemaDatabase::SetUp();
        GetApplicationSettings().Confirmations.DeleteRecord = false;
    }
    void TearDown() override
    {
        formtest::ProcessReleases();
        AppSchemaDatabase::TearDown();
    }
};

} // namespace origtest
