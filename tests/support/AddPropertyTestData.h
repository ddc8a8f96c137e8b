#pragma once
// Additional properties for the tests of the cards and lists that show them: a text property
// bound to a journal for one kind of object, a value of it stored for one record, and a spare
// column of a grid set to show it, as its parameters dialog would leave it.
#include "support/SchemaTestDatabase.h"
#include "support/TypedText.h"

#include "framework/grid/DBExtGrid.h"
#include "properties/AddPropertiesEditFrame.h"
#include "properties/AddPropertyColumns.h"
#include "shell/ApplicationSettings.h"

#include <QApplication>
#include <QList>
#include <QTabWidget>
#include <QTest>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

namespace proptest {

// The binding's key: a property of that code (new) and attributes bound to the journal for the
// object type, in force whatever the date, with the access codes of states (two bits a state; -1:
// editable in every state).
inline int BindProperty(TIBTransaction& tr, int journal, int objectType, const QString& code, const QString& name,
                        int attributes, int states = -1)
{
    const int info = dbtest::Scalar(tr,
                            QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                           "ADD_PROPERTY_ATTRIBUTES) VALUES (:N, :C, :A) RETURNING ADD_PROPERTY_INFO_ID"),
                            {name, code, attributes})
                         .toInt();
    return dbtest::Scalar(tr,
                  QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,:T,:I,0,0,:S,NULL,NULL,"
                                 "NULL,0,0,0,0,1,NULL,NULL)"),
                  {journal, objectType, info, states})
        .toInt();
}

// The same for a text property.
inline int BindTextProperty(TIBTransaction& tr, int journal, int objectType, const QString& code,
                            const QString& name = QStringLiteral("Номер справи"))
{
    return BindProperty(tr, journal, objectType, code, name, 4);
}

// The same for a date-and-time property.
inline int BindDateTimeProperty(TIBTransaction& tr, int journal, int objectType, const QString& code)
{
    return BindProperty(tr, journal, objectType, code, QStringLiteral("Дата та час дзвінка"), 3);
}

// The stored date and time of the binding for the record, as the database writes it
// ("2026-04-10 13:05:00.0000"); empty when it has none.
inline QString StoredTimestamp(TIBTransaction& tr, int link, int objectId)
{
    return dbtest::Scalar(tr,
                          QStringLiteral("SELECT CAST(TIMESTAMP_DATA AS VARCHAR(24)) FROM ADD_PROPERTIES WHERE "
                                         "ADD_PROPERTY_LINK_ID=:L AND ADD_PROPERTY_OBJECT_ID=:O"),
                          {link, objectId})
        .toString();
}

// A date typed alone into a date-and-time property, and what it stands for: its midnight.
inline const QString kDateAlone = QStringLiteral("10.04.2026");
inline const QString kDateAloneMidnight = QStringLiteral("2026-04-10 00:00:00.0000");

// The masks of the date and time entries as a clerk has them until he changes his settings (the
// date masked, the time not); his own are given back afterwards.
class DefaultEntryMasks {
public:
    DefaultEntryMasks()
        : date_(GetApplicationSettings().DateMaskedEdit), time_(GetApplicationSettings().TimeMaskedEdit)
    {
        const TApplicationSettings defaults;
        GetApplicationSettings().DateMaskedEdit = defaults.DateMaskedEdit;
        GetApplicationSettings().TimeMaskedEdit = defaults.TimeMaskedEdit;
    }
    ~DefaultEntryMasks()
    {
        GetApplicationSettings().DateMaskedEdit = date_;
        GetApplicationSettings().TimeMaskedEdit = time_;
    }
    DefaultEntryMasks(const DefaultEntryMasks&) = delete;
    DefaultEntryMasks& operator=(const DefaultEntryMasks&) = delete;

private:
    bool date_;
    bool time_;
};

// Types into the property's editor as the clerk does: the card's page of the properties brought
// forward, the editor focused, the keys sent to the widget that has the focus.
inline void TypeIntoProperty(QTabWidget* pages, QWidget* page, TAddPropertiesEditFrame* frame, int link,
                             const QString& text)
{
    ASSERT_TRUE(frame);
    QWidget* editor = frame->EditorOf(link);
    ASSERT_TRUE(editor);
    if (pages && page)
        pages->setCurrentWidget(page);
    ASSERT_TRUE(testsupport::ActivateWindowOf(editor));
    editor->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClicks(QApplication::focusWidget(), text);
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
