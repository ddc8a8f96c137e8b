#pragma once
// Two column parameters of the registers and exports, kept in the column's dynamic properties:
//
// - the part of a date or date-and-time column shown instead of the whole value ("Parts": bits
//   0-1 the kind of value, 3 date and time, 1 date, 2 or 0 time; bits 2 and up the index of the
//   part in that kind's list; "FieldName" and "FieldHint" the whole value's expression and hint),
//   computed by the database around the column's expression and kept as "TSPart" + field name;
// - the level of the category tree a category column rolls up to ("Level": -1 the category
//   itself, 0 … 10 its ancestor at that level), kept under a name the window gives.
#include "framework/grid/DBExtGridColumns.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TBaseRegistryController;

// The expression of the chosen part around the whole value's; partName, when given, receives
// the part's name for the hint (empty for the whole value or an unknown part).
QString BuildTimeStampPartExpression(const QString& expression, std::int32_t parts, QString* partName = nullptr);

void InitTimeStampColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, std::int32_t defaultParts);
void EditTimeStampColumnParams(QWidget* owner, TDBExtGridColumn* column, TDynVarsEh& props);
void ReadTimeStampColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, TBaseRegistryController* store);
void WriteTimeStampColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, TBaseRegistryController* store);
void ApplyTimeStampColumnParams(TDBExtGridColumn* column, const TDynVarsEh& props);

// The four events of a date column, forwarding to the operations; the column starts whole (3).
void BindTimeStampColumn(TDBExtGridColumn* column);

// The dialog of a column's part: the parts of its kind; OK writes the choice into parts. A plain
// dialog that stands centred over its owner (the column-parameters dialog that asked).
class TTimeStampColParamsEditForm : public QDialog {
    Q_OBJECT
public:
    TTimeStampColParamsEditForm(QWidget* owner, std::int32_t& parts);

    QGroupBox* GroupBox = nullptr;
    QLabel* PartLabel = nullptr;
    QComboBox* PartBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

private:
    std::int32_t& parts_;
};

// The level of a category column: "Level" -1 at the start, read only when stored, always written.
void InitCategoryLevelParams(TDynVarsEh& props);
void EditCategoryLevelParams(QWidget* owner, TDynVarsEh& props);
void ReadCategoryLevelParams(TDynVarsEh& props, TBaseRegistryController* store, const QString& valueName);
void WriteCategoryLevelParams(const TDynVarsEh& props, TBaseRegistryController* store, const QString& valueName);
// "Level" as a number, -1 when unassigned.
std::int32_t CategoryLevelOf(const TDynVarsEh& props);
// "CategoryLevel" + the alias of the column's joined procedure (its expression before the first ".").
QString CategoryLevelValueName(const TDBExtGridColumn* column);

// The four events of a category column, its level kept under valueName; the column starts at -1.
void BindCategoryLevelColumn(TDBExtGridColumn* column, const QString& valueName);

// The dialog of the level: item i stands for the level i - 1. A plain dialog centred over its
// owner, as the part's.
class TCategoryLevelEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TCategoryLevelEditForm(QWidget* owner);

    QGroupBox* GroupBox = nullptr;
    QLabel* LevelLabel = nullptr;
    QComboBox* LevelBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
};
