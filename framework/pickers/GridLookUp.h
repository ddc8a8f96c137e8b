#pragma once
// The base of the lookups whose window is a grid lookup window (the list lookups and the
// category list lookups): the caption of the window's list box and, while the window exists,
// the grid's ORDER BY, the text column kept within the grid's columns and the window's searches
// as the only opened data; and the column function their heirs are given.
#include "framework/pickers/DirectoryLookUp.h"

#include <QString>

#include <cstdint>

class TDBExtGridColumn;
class TGridLookUpWindow;

// Adds one column to the window's list: (window, width in design pixels, caption, field name,
// hint, whether the user may hide it) → the new column.
template <class TWindow>
using TLookUpAddColumnOf = TDBExtGridColumn* (*)(TWindow* window, std::int32_t width, const QString& caption,
                                                 const QString& fieldName, const QString& hint, bool canBeHidden);

class TGridLookUp : public TDirectoryLookUp {
public:
    using TDirectoryLookUp::TDirectoryLookUp;

    QString ListCaption; // caption of the window's list box; empty: none

    // The grid's ORDER BY while the window exists, else nothing.
    QString GetOrderByText() override;
    // Clamped to the columns of the window's list while it exists.
    void SetTextIndex(std::int32_t index) override;
    // Only the window's searches count as opened data.
    void DataOpened(TIBQuery* dataSet) override;

protected:
    // The window while it exists, else null.
    virtual TGridLookUpWindow* GridWindow() const = 0;
};
