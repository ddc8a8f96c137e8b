#pragma once
// What the tests of the list windows read of a list: the texts of one field in every row of its
// query, all fetched; none while the query is missing or closed.
#include "platform/IBQuery.h"

#include <QString>
#include <QStringList>

namespace testsupport {

inline QStringList FieldTexts(TIBQuery* query, const QString& field)
{
    QStringList result;
    if (!query || !query->Active())
        return result;
    query->FetchAll();
    const int index = query->FieldByName(field).Index();
    for (int row = 0; row < query->FetchedCount(); ++row)
        result << query->RowField(row, index).AsString();
    return result;
}

} // namespace testsupport
