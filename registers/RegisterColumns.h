#pragma once
// The coded columns of the registers' lists, one call each: a column of codes shown as short
// texts, a column of codes shown by pictures at fixed positions of an image list with short and
// long texts, and a column whose codes pick texts directly. A register declares its columns as a
// table of rows (field, caption, hint, shown, join tag, expression, width) and gets each
// column's join tag back.
#include "framework/forms/DBExtForm.h" // TImageList
#include "framework/grid/DBExtGrid.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <initializer_list>

class TDBExtGrid;
class TDBExtGridColumn;

namespace rz::grid {

struct TRegisterColumn {
    const char* Field;
    const char* Caption;
    const char* Hint;
    bool Visible;
    int Tag;
    const char* Expression;
    int Width;
};

// Declares the columns in order in one update of the grid's view; tags receives each column's join tag.
template <std::size_t N>
void DeclareRegisterColumns(TDBExtGrid* grid, const TRegisterColumn (&columns)[N], QHash<const TDBExtGridColumn*, int>& tags);
void DeclareRegisterColumns(TDBExtGrid* grid, const TRegisterColumn* columns, std::size_t count,
                            QHash<const TDBExtGridColumn*, int>& tags);
void DeclareRegisterColumn(TDBExtGrid* grid, const TRegisterColumn& column, QHash<const TDBExtGridColumn*, int>& tags);

// The OR of the join tags of the grid's shown or sorted columns (a column without a tag gives
// defaultTag): the joins the register's statement carries.
int ColumnsJoinMask(const TDBExtGrid* grid, const QHash<const TDBExtGridColumn*, int>& tags, int defaultTag);

// The painter of a list whose rows are drawn red where the field holds 1 (the documents under a
// higher control, the external tasks).
TGetCellParamsEvent RedWhereOne(const char* field);

// The keys the shown codes and names stand for: the analysis groups and picks a group's rows by
// them, so two namesakes stay apart.
struct TColumnKey {
    const char* Field;
    const char* Id;
};
void SetColumnKeys(TDBExtGrid* grid, std::initializer_list<TColumnKey> keys);

// Codes 0..n-1 shown as the texts' lines (the server returns the text).
void SetCodedColumn(TDBExtGrid* grid, const char* field, const QString& texts);
// Codes first..first+count-1 at the images' positions from position, with short and long texts.
void SetPictureColumn(TDBExtGrid* grid, const char* field, int first, int count, int position, const QString& codeTexts,
                      const QString& texts, const rz::forms::TImageList* images);
// Codes from first picking the texts' lines as they are.
void SetPickColumn(TDBExtGrid* grid, const char* field, int first, const QString& texts);

template <std::size_t N>
void DeclareRegisterColumns(TDBExtGrid* grid, const TRegisterColumn (&columns)[N], QHash<const TDBExtGridColumn*, int>& tags)
{
    DeclareRegisterColumns(grid, columns, N, tags);
}

} // namespace rz::grid
