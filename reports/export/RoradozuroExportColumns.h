#pragma once
// The 163 columns of the appeals export grid, in the order of the grid and of the column
// manager: each with its caption and hint, its join bits, its expression and key, and its kind
// (plain, date part, category level, list, analysis group, additional property). Declaring
// them gives the grid its columns, the coded columns their letters and pictures, and the
// columns with parameters their handlers.
#include "framework/forms/DBExtForm.h" // TImageList

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TDBExtGrid;
class TIBDatabase;

namespace rz::exportdata {

enum class TExportColumnKind : std::uint8_t {
    Plain,
    DatePart,
    CategoryLevel,
    ManagersList,
    ExecutivesList,
    Analysis,
    AddProperty,
};

// Flags of a catalogue row.
constexpr std::uint8_t kShown = 0x01;        // visible when the window is first opened
constexpr std::uint8_t kDateFormat = 0x02;   // shown as "dd.mm.yyyy"
constexpr std::uint8_t kWordWrap = 0x04;
constexpr std::uint8_t kDaysSummaries = 0x08; // average, maximum, minimum, deviation
constexpr std::uint8_t kCoded = 0x10;        // codes exported as letters
constexpr std::uint8_t kSumToo = 0x20;       // the sum besides the summaries of kDaysSummaries

struct TExportColumnDef {
    const char* Field;
    const char* Caption;
    const char* Hint;
    std::uint32_t Tag;
    const char* Expression;
    const char* KeyExpression; // null: none
    TExportColumnKind Kind;
    std::uint8_t Flags;
};

// What the additional-property columns of a catalogue may show: the kinds of object (bit n for
// type n) and of registration journal (1 appeals, 2 incoming documents) whose properties the
// column's dialog offers and its stored binding is read back within.
struct TPropertyMasks {
    std::int32_t ObjectTypes = 0;
    std::int32_t JournalTypes = 0;
};

// The appeals' own, their questions' and their tasks' properties of appeals journals.
constexpr TPropertyMasks kRoradozuroPropertyMasks{70, 1};

constexpr int kRoradozuroExportColumnCount = 163;
extern const TExportColumnDef kRoradozuroExportColumns[kRoradozuroExportColumnCount];

// A coded column whose codes are not the positions of its letters: the codes, then the letters'
// texts.
void SetLetters(TDBExtGrid* grid, const char* field, QStringList codes, const QString& letters);
// The coded columns of the tasks and their parts both catalogues hold: the task's type and kind
// of control, the part's class and the executive's type.
void PrepareTaskCodedColumns(TDBExtGrid* grid);

// Adds the rows' columns to the grid, in their order, with their tags, formats, summaries and
// parameter handlers (the property columns' within the masks); managerOrder gives a row's place
// in the column manager (none: the row's number from 1).
void AddCatalogueColumns(TDBExtGrid* grid, QHash<QString, std::uint32_t>& tags, const TExportColumnDef* defs, int count,
                         TIBDatabase* const* database, const TPropertyMasks& masks,
                         const std::function<int(int row)>& managerOrder);

// Declares the catalogue's columns on the grid, fills tags with each column's join bits by its
// field name (upper case), turns the coded columns into letters (pictures from the image list,
// which may be null) and binds the parameter handlers; the handlers that open a dialog use the
// database, which may change later through the pointer's owner.
void DeclareRoradozuroExportColumns(TDBExtGrid* grid, QHash<QString, std::uint32_t>& tags,
                                    const rz::forms::TImageList* images, TIBDatabase* const* database);

} // namespace rz::exportdata
