/*
 * Defines the texts shown by the data analysis, grouped as in the header: function names and count
 * column, parameters dialog, preview window. Two entries are more than captions, for their lines
 * are split into lists whose order carries the function codes. Including the header matters to the
 * linker: a const object at namespace scope is internal to its file unless an extern declaration
 * comes first.
 */
#include "framework/analysis/Dbaggr.h"

namespace Dbaggr {

// The line breaks separate list entries. AggregateFunctionNames relies on exactly three lines in
// the order count, minimum, maximum; a line added or removed here would also shift the codes of
// the numeric functions that follow.
const ResourceString _strCommonAggrFunctions{"Dbaggr", "Кількість\nМінімум\nМаксимум"};
// Appended after the three common names, so these lines become codes 3 to 6: sum, average,
// deviation, error. The order must follow TAggregateFunction, or a chosen name would run another
// function.
const ResourceString _strNumericAggrFunctions{"Dbaggr", "Сума\nСереднє\nВідхилення\nПохибка"};
// Caption of the column BuildAggregateColumns adds when no aggregate was chosen; the next text is
// its hint. It repeats the first common function name but is a separate text, so changing one
// leaves the other as it was.
const ResourceString _strQuantityCH{"Dbaggr", "Кількість"};
const ResourceString _strQuantityCHH{"Dbaggr", "Кількість записів"};

const ResourceString _strParamsCaption{"Dbaggr", "Параметри формування аналітичних даних"};
const ResourceString _strGroupingSheet{"Dbaggr", "Групування"};
const ResourceString _strAggregatesSheet{"Dbaggr", "Агрегування"};
const ResourceString _strGroupingBox{"Dbaggr", "Параметри групування даних"};
const ResourceString _strAggregatingBox{"Dbaggr", "Параметри агрегування даних"};
const ResourceString _strFindColumn{"Dbaggr", "Пошук стовпця"};
const ResourceString _strFindColumnHint{"Dbaggr", "Пошук доступних стовпців за назвою"};
const ResourceString _strAllColumnsBox{"Dbaggr", "Перелік всіх доступних стовпців"};
const ResourceString _strGroupingColumnsBox{"Dbaggr", "Перелік стовпців для групування"};
const ResourceString _strAggregatingColumnsBox{"Dbaggr", "Перелік стовпців для агрегування"};
const ResourceString _strCalculationBox{"Dbaggr", "Параметри підрахунку агрегатів"};
const ResourceString _strFunctionLabel{"Dbaggr", "Функція"};
const ResourceString _strFunctionHint{"Dbaggr", "Функція агрегації даних"};
const ResourceString _strColumnNameLabel{"Dbaggr", "Назва стовпця"};
const ResourceString _strDistinctCaption{"Dbaggr", "Крім повторюваних"};
const ResourceString _strDistinctHint{"Dbaggr", "Виключати повторювані записи під час підрахунку"};
const ResourceString _strNameTitle{"Dbaggr", "Назва"};
const ResourceString _strNameTitleHint{"Dbaggr", "Назва стовпця"};
const ResourceString _strAddToGrouping{"Dbaggr", "Додати до переліку групування"};
const ResourceString _strAddToGroupingHint{"Dbaggr", "Додати стовпець до переліку стовпців для групування"};
const ResourceString _strRemoveFromGrouping{"Dbaggr", "Вилучити з переліку групування"};
const ResourceString _strRemoveFromGroupingHint{"Dbaggr", "Вилучити стовпець з переліку стовпців для групування"};
const ResourceString _strAddToAggregating{"Dbaggr", "Додати до переліку агрегування"};
const ResourceString _strAddToAggregatingHint{"Dbaggr", "Додати стовпець до переліку стовпців для агрегування"};
const ResourceString _strRemoveFromAggregating{"Dbaggr", "Вилучити з переліку агрегування"};
const ResourceString _strRemoveFromAggregatingHint{"Dbaggr", "Вилучити стовпець з переліку стовпців для агрегування"};
const ResourceString _strMoveUp{"Dbaggr", "Перемістити вище"};
const ResourceString _strMoveUpHint{"Dbaggr", "Перемістити стовпець вище"};
const ResourceString _strMoveDown{"Dbaggr", "Перемістити нижче"};
const ResourceString _strMoveDownHint{"Dbaggr", "Перемістити стовпець нижче"};
const ResourceString _strCommit{"Dbaggr", "Сформувати"};
const ResourceString _strCommitHint{"Dbaggr", "Сформувати аналітичні дані"};
const ResourceString _strCancel{"Dbaggr", "Скасувати"};
const ResourceString _strCancelHint{"Dbaggr", "Скасувати формування"};
// In Qt button and action texts the ampersand marks the next letter as the keyboard mnemonic and
// is not shown itself.
const ResourceString _strHelp{"Dbaggr", "&Допомога"};

const ResourceString _strPreviewCaption{"Dbaggr", "Перегляд агрегованих даних"};
const ResourceString _strAggregatedData{"Dbaggr", "Агреговані дані"};
const ResourceString _strOriginalData{"Dbaggr", "Оригінальні дані"};
const ResourceString _strParams{"Dbaggr", "Параметри"};
const ResourceString _strParamsHint{"Dbaggr", "Параметри формування аналітичних даних"};
const ResourceString _strExport{"Dbaggr", "Експортувати"};
const ResourceString _strClose{"Dbaggr", "Зачинити"};
const ResourceString _strCloseHint{"Dbaggr", "Зачинити вікно перегляду"};
// The wording covers both directions, showing and hiding, so one text serves either state.
const ResourceString _strOriginalDataHint{"Dbaggr", "Показати чи сховати оригінальні дані що відповідають поточному агрегату"};

}
