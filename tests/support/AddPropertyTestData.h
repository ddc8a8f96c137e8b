#pragma once
// Additional properties for the tests of the cards and lists that show them: a text property
// bound to a journal for one kind of object, a value of it stored for one record, and a spare
// column of a grid set to show it, as its parameters dialog would leave it.
#include "support/SchemaTestDatabase.h"

#include "framework/grid/DBExtGrid.h"
#include "properties/AddPropertyColumns.h"

#include <QString>
#include <QVariant>

namespace proptest {

// The binding's key: a text property of that code (new) bound to the journal for the object type,
// in force whatever the date, editable in every state.
inline int BindTextProperty(TIBTransaction& tr, int journal, int objectType, const QString& code,
                            const QString& name = QStringLiteral("Номер справи"))
{
    const int info = dbtest::Scalar(tr,
                            QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                           "ADD_PROPERTY_ATTRIBUTES) VALUES (:N, :C, 4) RETURNING ADD_PROPERTY_INFO_ID"),
                            {name, code})
                         .toInt();
    return dbtest::Scalar(tr,
                  QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,:T,:I,0,0,-1,NULL,NULL,"
                                 "NULL,0,0,0,0,1,NULL,NULL)"),
                  {journal, objectType, info})
        .toInt();
}

inline void StoreTextValue(TIBTransaction& tr, int link, int objectType, int objectId, const QString& value)
{
    dbtest::Scalar(tr,
           QStringLiteral("INSERT INTO ADD_PROPERTIES (ADD_PROPERTY_LINK_ID, ADD_PROPERTY_OBJECT_TYPE, "
                          "ADD_PROPERTY_OBJECT_ID, STRING_DATA) VALUES (:L, :T, :O, :V)"),
           {link, objectType, objectId, value});
}

// The stored text of the binding for the record; invalid when it has none.
inline QVariant StoredTextValue(TIBTransaction& tr, int link, int objectId)
{
    return dbtest::Scalar(tr,
                  QStringLiteral("SELECT STRING_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L AND "
                                 "ADD_PROPERTY_OBJECT_ID=:O"),
                  {link, objectId});
}

// The grid's spare column shows the text property of that code of the object type.
inline void ShowTextPropertyColumn(TDBExtGrid* grid, const QString& field, const QString& code, int objectType)
{
    TDBExtGridColumn* column = grid->FindColumn(field);
    column->DynProps[QStringLiteral("Name")] = QStringLiteral("Номер справи");
    column->DynProps[QStringLiteral("Code")] = code;
    column->DynProps[QStringLiteral("Attributes")] = 4;
    column->DynProps[QStringLiteral("ObjectType")] = objectType;
    ApplyAddPropertyColumnParams(column, column->DynProps);
    column->SetVisible(true);
}

} // namespace proptest
