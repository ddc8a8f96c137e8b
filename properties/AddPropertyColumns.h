#pragma once
// The grid columns that show values of additional properties (the spare columns AP1 … AP5 of
// the registers and exports): their parameters kept in the column's dynamic properties ("Name",
// "Code", "Attributes", "UseSubstitution", "ObjectType", "ShortName", "Description"), the
// operations the column's events forward to, the parameters dialog, and the join that brings
// one property's value to each row of the window's SELECT, aliased by the column's field name.
//
// A window binds each spare column once (BindAddPropertyColumn) with its masks (object types:
// bit n for type n; journal types: 1 appeals, 2 incoming, 4 outgoing, 8 dispositive) and adds
// BuildAddPropertyJoinSQL of every spare column it queries after its FROM part.
#include "framework/grid/DBExtGridColumns.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
class TAddPropertyColumnData;
class TBaseRegistryController;
class TDBExtGrid;
class TIBDatabase;

void InitAddPropertyColumnParams(TDynVarsEh& props);
void EditAddPropertyColumnParams(QWidget* sender, TDBExtGridColumn* column, TDynVarsEh& props, TIBDatabase* database,
                                 std::int32_t objectTypeMask, std::int32_t journalTypeMask);
void ReadAddPropertyColumnParams(QWidget* sender, TDBExtGridColumn* column, TDynVarsEh& props,
                                 TBaseRegistryController* store, TIBDatabase* database, std::int32_t objectTypeMask,
                                 std::int32_t journalTypeMask);
void WriteAddPropertyColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, TBaseRegistryController* store);
void ApplyAddPropertyColumnParams(TDBExtGridColumn* column, const TDynVarsEh& props);

// While one lives (on this thread), the spare columns whose parameters are read share one look-up
// of property descriptions for each owner, database and masks, and its transaction, instead of
// making one for every column: a window holds one over the reading of its settings. Each
// column still reads its own property.
class TAddPropertyColumnsReading {
public:
    TAddPropertyColumnsReading();
    ~TAddPropertyColumnsReading();
    TAddPropertyColumnsReading(const TAddPropertyColumnsReading&) = delete;
    TAddPropertyColumnsReading& operator=(const TAddPropertyColumnsReading&) = delete;

    struct Reader;
    // The reader of those parameters, made on first use; null with no reading alive.
    static Reader* Find(QWidget* sender, TIBDatabase* database, std::int32_t objectTypeMask,
                        std::int32_t journalTypeMask);

private:
    TAddPropertyColumnsReading* outer_;
    std::vector<std::unique_ptr<Reader>> readers_;
};

// Gives every spare column of the grid the title and queried expression of the property its
// parameters name. The column manager hands a grid column back only its parameters, so a window
// calls this before it takes its SELECT list from the grid: a column bound there is then read
// with the join that its parameters bring.
void ApplyAddPropertyColumns(TDBExtGrid* grid);

// The join of the spare column of that field name (which the grid must hold).
QString BuildAddPropertyJoinSQL(const TDBExtGrid* grid, const QString& fieldName, const QString& journalExpression,
                                const QString& objectExpression);
// The same from the parameters themselves (a column without a property joins "NULL").
QString AddPropertyJoinText(const TDynVarsEh& props, const QString& fieldName, const QString& journalExpression,
                            const QString& objectExpression);

// The four events of a spare column, forwarding to the operations with the window's database
// and masks; the column starts unbound.
void BindAddPropertyColumn(TDBExtGridColumn* column, TIBDatabase* database, std::int32_t objectTypeMask,
                           std::int32_t journalTypeMask);

// The joins of a register's spare columns AP1 … APcount, prepared from its grid, whose join
// bits (first, first << 1, …) the mask holds (all of them with allJoins), in that order; an empty
// one joins its column without a property.
QString MaskedAddPropertyJoins(const QString* joins, int count, int mask, int first, bool allJoins,
                               const QString& journalExpression, const QString& objectExpression);
template <std::size_t N>
QString MaskedAddPropertyJoins(const std::array<QString, N>& joins, int mask, int first, bool allJoins,
                               const QString& journalExpression, const QString& objectExpression)
{
    return MaskedAddPropertyJoins(joins.data(), int(N), mask, first, allJoins, journalExpression, objectExpression);
}

// The spare columns AP1 … APcount of a card's list, appended hidden and unbound (caption and hint
// "Додатковий реквізит", width 140), each bound with the card's database and masks.
void AddAddPropertyColumns(TDBExtGrid* grid, int count, TIBDatabase* database, std::int32_t objectTypeMask,
                           std::int32_t journalTypeMask);
// The joins of the spare columns AP1 … APcount that the grid shows or sorts by (all of them with
// allJoins), in that order: a list joins only the properties it shows.
QString BuildShownAddPropertyJoins(const TDBExtGrid* grid, int count, bool allJoins, const QString& journalExpression,
                                   const QString& objectExpression);

// The dialog of Edit, shown modally: true on OK, with the record changed.
bool RunAddPropertyColumnParamsDialog(TAddPropertyColumnData& data, QWidget* owner, TIBDatabase* database);
