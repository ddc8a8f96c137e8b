#pragma once
// What every handbook lookup of this folder does the same way when it binds a list lookup to
// its handbook: the two settings paths of its key, the LIKE condition of the search text, its
// columns described as a table (with the tag of the data value each one shows), the column
// move of InitForm, the not-found message, the copying of a row into a value list, and the
// load of one record by key without a window.
#include "framework/pickers/CustomCategoryListLookUp.h"
#include "framework/pickers/CustomListLookUp.h"
#include "platform/Variants.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <utility>

class TDBExtGrid;
class TDBExtGridColumn;
class TIBQuery;
class TLookUpEditData;
class TVariantLookUpData;

// The settings paths of a lookup's key under "WindowSettings" ("Lookups\Posts", say): the
// reading path into SettingsPath, the writing one into SaveSettingsPath.
void SetLookUpSettingsKey(TDirectoryLookUp& lookUp, const QString& key);

// The LIKE condition of the lookup's search text on a field or expression, with the global
// case and wildcard modes and the text untrimmed.
QString LookUpLike(const TDirectoryLookUp& lookUp, const QString& field);

// Shows the message (its "%s" replaced by the search text) over the owner form with the error
// icon when the run ends without a value although the edit needs one; when the run found no
// record at all, a sentence naming the handbook follows, or, when the lookup can open its
// handbook, the question whether to open it to add the record (a yes asks the run for it).
void ShowLookUpNotFound(TDirectoryLookUp& lookUp, const QString& message);

// One column of a lookup's list.
struct TLookUpColumnDef {
    // FixedWidth: neither the user nor the fitting to the grid gives the column another width.
    enum Option : unsigned { Centred = 1, Hidden = 2, NoAutoFit = 4, FixedWidth = 8 };
    TLookUpColumnDef(QString field, QString caption, QString hint, std::int32_t width, bool canBeHide,
                     std::int32_t tag = 0, unsigned options = 0, QStringList keyList = {}, QStringList pickList = {})
        : Field(std::move(field)), Caption(std::move(caption)), Hint(std::move(hint)), Width(width),
          CanBeHide(canBeHide), Tag(tag), Options(options), KeyList(std::move(keyList)), PickList(std::move(pickList))
    {
    }
    QString Field;
    QString Caption;
    QString Hint;
    std::int32_t Width;
    bool CanBeHide;
    std::int32_t Tag;          // the index of the data value the column shows
    unsigned Options;
    QStringList KeyList;       // with PickList: the text shown for each stored value
    QStringList PickList;
};

// The tags of the columns a lookup added to its window, by column.
class TLookUpColumnTags {
public:
    // Adds the columns in order through the window's column function and remembers their tags.
    void Add(TListLookUpAddColumn add, TListLookUpForm* window, std::initializer_list<TLookUpColumnDef> columns);
    // The same through a category window's column function.
    void Add(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window,
             std::initializer_list<TLookUpColumnDef> columns);
    // The tag of a column this object added; 0 for any other.
    std::int32_t Tag(const TDBExtGridColumn* column) const { return tags_.value(column, 0); }
    // Moves the first column of the window whose tag is the tag to the position; nothing when
    // there is none.
    void MoveTagTo(TListLookUpForm* window, std::int32_t tag, int position) const;
    void MoveTagTo(TDBExtGrid* grid, std::int32_t tag, int position) const;

private:
    // Remembers the column's tag and gives it the definition's settings.
    void take(TDBExtGridColumn* column, const TLookUpColumnDef& def);

    QHash<const TDBExtGridColumn*, std::int32_t> tags_;
};

// The state column of the handbooks that mark records no longer in use: "0" blank, "1" "×".
QStringList NotInUsePickList();

// Clamps the text index into low..high through SetTextIndex (below low first, then above high).
void ClampTextIndex(TCustomListLookUp& lookUp, std::int32_t low, std::int32_t high);

// The data as a value list, or null.
TVariantLookUpData* AsValueList(TLookUpEditData* data);
// Key := the key field; value i := field i, for as many fields as the list holds values.
void CopyToValueList(TVariantLookUpData& data, TIBQuery* row, const QString& keyField,
                     std::initializer_list<const char*> valueFields);

// Fills the lookup's Data from the one row of a statement without a window. The statement's
// lines go to the lookup's own query; its parameter ID takes the key and SetQueryParams the
// rest. No row clears Data without refreshing its edits; a row goes through SelectRecord. The
// query is closed. A database error clears Data the same way and, unless silent, goes to the
// database-error handler with the lookup's window code and owner form. Without Data nothing
// happens.
void LoadLookUpByKey(TDirectoryLookUp& lookUp, const QStringList& lines, const Variant& key, bool silent);
