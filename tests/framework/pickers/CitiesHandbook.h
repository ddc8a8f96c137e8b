#pragma once
// What the look-up tests over the small handbook of cities share: the search of its rows by name
// and the choice of a row into the look-up's data (the name, then the key).
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBQuery.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace citiestest {

// The handbook's database with its rows, the registry hives, and a form with the name edit and
// the data of the city chosen (its name, then its key) that the tests bind to their edits.
class CitiesEditFixture : public ::testing::Test {
protected:
    explicit CitiesEditFixture(const QStringList& handbook) : db{handbook} {}

    testsupport::TempRegistry hives;
    testsupport::TempDatabase db;
    QWidget form;
    TLookUpEdit* name = new TLookUpEdit(&form);
    TVariantLookUpData city{2};
};

// The columns of the cities whose name is like the text typed, those not in use only when asked.
inline QString CitiesSearch(const QString& columns, const QString& searchText, bool includeInactive)
{
    QString sql = QStringLiteral("SELECT %1 FROM CITIES WHERE UPPER(NAME) LIKE ").arg(columns)
                  + QuoteSearchText(MakeLikePattern(searchText), TSqlTrimMode::None);
    if (!includeInactive)
        sql += QStringLiteral(" AND DONT_USE = 0");
    return sql;
}

// The city of the query's row taken as the look-up's choice.
inline bool TakeCity(TLookUpEditData* data, TIBQuery* q)
{
    data->Key = q->FieldByName(QStringLiteral("ID")).Value();
    auto* values = static_cast<TVariantLookUpData*>(data);
    values->SetValue(0, q->FieldByName(QStringLiteral("NAME")).Value());
    values->SetValue(1, q->FieldByName(QStringLiteral("ID")).Value());
    return true;
}

} // namespace citiestest
