#pragma once
// Additional properties for the tests of the cards and lists that show them: a text property
// bound to a journal for one kind of object, a value of it stored for one record, and a spare
// column of a grid set to show it, as its parameters dialog would leave it.
#include "support/SchemaTestDatabase.h"

#include "framework/grid/DBExtGrid.h"
#include "properties/AddPropertyColumns.h"

#include <QList>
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

// One property of every editor kind and data type bound to the journal for the object type, each
// code with the suffix: a text, a text of several lines, a date, a time, a date and time, an
// integer, a number, a list, a list with substitution and a check box. The bindings' keys.
inline QList<int> BindEveryKind(TIBTransaction& tr, int journal, int objectType, const QString& suffix)
{
    struct TKind {
        const char* name;
        int attributes;
        const char* list;
        const char* texts;
    };
    const TKind kinds[] = {
        {"Номер справи", 4, nullptr, nullptr},
        {"Примітка", 4 | 0x200 | 0x400, nullptr, nullptr},
        {"Дата вручення", 1, nullptr, nullptr},
        {"Час прийому", 2, nullptr, nullptr},
        {"Дата та час дзвінка", 3, nullptr, nullptr},
        {"Кількість аркушів", 5 | 0x1000, nullptr, nullptr},
        {"Сума, грн", 6, nullptr, nullptr},
        {"Спосіб відповіді", 4 | 0x10, "Поштою;Електронною поштою;Особисто", nullptr},
        {"Важливість", 5 | 0x20, "1;2;3", "Звичайна;Важлива;Термінова"},
        {"Потребує перевірки", 5 | 0x30, "0;1", nullptr},
    };
    QList<int> links;
    int n = 0;
    for (const TKind& k : kinds) {
        const QVariant list = k.list ? QVariant(QString::fromUtf8(k.list)) : QVariant();
        const QVariant texts = k.texts ? QVariant(QString::fromUtf8(k.texts)) : QVariant();
        const int info = dbtest::Scalar(tr,
                                        QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, "
                                                       "ADD_PROPERTY_CODE, ADD_PROPERTY_ATTRIBUTES, ADD_PROPERTY_LIST, "
                                                       "ADD_PROPERTY_SUBSTITUTION_LIST) VALUES (:N, :C, :A, :L, :S) "
                                                       "RETURNING ADD_PROPERTY_INFO_ID"),
                                        {QString::fromUtf8(k.name), QStringLiteral("ВК%1").arg(++n) + suffix,
                                         k.attributes, list, texts})
                             .toInt();
        links << dbtest::Scalar(tr,
                                QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,:T,:I,0,0,"
                                               "-1,NULL,NULL,NULL,0,0,0,0,:E,NULL,NULL)"),
                                {journal, objectType, info, (k.attributes & 0x200) ? 3 : 1})
                     .toInt();
    }
    return links;
}

} // namespace proptest
