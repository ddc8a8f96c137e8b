/*
 * Builds a register grid's columns from constant tables and gives coded columns their keys, texts
 * and pictures. Declaring a column also records its tag in the caller's hash, from which
 * ColumnsJoinMask later works out the joins the visible and sorted columns need. The functions
 * that look a column up by field name expect it to be declared already.
 */
#include "registers/RegisterColumns.h"

#include "framework/foundation/RegisterRows.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"

#include <QStringList>

namespace rz::grid {

void DeclareRegisterColumn(TDBExtGrid* grid, const TRegisterColumn& c, QHash<const TDBExtGridColumn*, int>& tags)
{
    TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(c.Field), QString::fromUtf8(c.Caption),
                                               QString::fromLatin1(c.Expression), c.Width);
    // A null hint leaves the title's own hint alone.
    if (c.Hint)
        column->Title.Hint = QString::fromUtf8(c.Hint);
    column->SetVisible(c.Visible);
    // The hash is keyed by the column's address, so an entry is good for as long as that column
    // exists.
    tags.insert(column, c.Tag);
}

void DeclareRegisterColumns(TDBExtGrid* grid, const TRegisterColumn* columns, std::size_t count,
                            QHash<const TDBExtGridColumn*, int>& tags)
{
    // One update of the view for the whole table, not a pass over all the columns at each one.
    TDBExtGridColumnsUpdate update(grid);
    for (std::size_t i = 0; i < count; ++i)
        DeclareRegisterColumn(grid, columns[i], tags);
}

TGetCellParamsEvent RedWhereOne(const char* field)
{
    // The callback owns a copy of the name and looks the field up at each call, as the grid's
    // query may be absent, empty or without that field. The value is read from the row being
    // drawn, not from the current record.
    return [name = QString::fromLatin1(field)](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        TField* f = q && !q->IsEmpty() ? q->FindField(name) : nullptr;
        if (f && q->RowValue(row, f->Index()).ToInt() == 1)
            params.FontColor = Qt::red;
    };
}

int ColumnsJoinMask(const TDBExtGrid* grid, const QHash<const TDBExtGridColumn*, int>& tags, int defaultTag)
{
    int mask = 0;
    const TDBExtGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* c = columns[i];
        // A hidden column that is still sorted by needs its join as well. With tags 1 visible, 2
        // hidden and 4 hidden but sorted, the mask is 5.
        if (c->Visible() || c->Title.SortMarker != smNoneEh)
            mask |= tags.value(c, defaultTag);
    }
    return mask;
}

void SetCodedColumn(TDBExtGrid* grid, const char* field, const QString& texts)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    column->KeyList.clear();
    // Keys count from 0, one for each line of texts: three lines give 0, 1 and 2.
    for (int k = 0; k < ResourceLines(texts).size(); ++k)
        column->KeyList << QString::number(k);
    SetLookupColumnTexts(column, texts);
}

void SetPictureColumn(TDBExtGrid* grid, const char* field, int first, int count, int position, const QString& codeTexts,
                      const QString& texts, const rz::forms::TImageList* images)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    // Empty keys fill the places before position, so key first stands at that index: first 1,
    // count 3 and position 2 give two empty keys, then 1, 2, 3.
    column->KeyList = QStringList(position, QString());
    for (int k = 0; k < count; ++k)
        column->KeyList << QString::number(first + k);
    SetLookupColumnLists(column, codeTexts, texts, false, images);
    column->ImageList = images;
    column->AutoFitColWidth = false;
}

void SetColumnKeys(TDBExtGrid* grid, std::initializer_list<TColumnKey> keys)
{
    for (const TColumnKey& key : keys)
        FindExtColumn(grid, QString::fromLatin1(key.Field))->IdFieldName = QString::fromLatin1(key.Id);
}

void SetPickColumn(TDBExtGrid* grid, const char* field, int first, const QString& texts)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    column->KeyList.clear();
    column->PickList = ResourceLines(texts);
    // Each text gets the key at its own index, counted from first: three lines with first 2 get 2,
    // 3 and 4.
    for (int k = 0; k < column->PickList.size(); ++k)
        column->KeyList << QString::number(first + k);
}

} // namespace rz::grid
