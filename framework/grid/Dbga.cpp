/*
 * Defines the texts that Dbga.h declares for the grid's summaries, its commands and its title
 * menu. Every entry pairs the group name "Dbga" with a Ukrainian text or a key sequence. The names
 * group the entries by command: a caption, mostly with a hint, and for some commands a shortcut
 * kept as text beside them. A new command needs its entries both here and in the header.
 */
#include "framework/grid/Dbga.h"

namespace Dbga {

// A const object at namespace scope is local to its file unless it was first declared extern.
// Including Dbga.h gives these that declaration, so a text defined here but not declared there
// could not be linked from elsewhere.
const ResourceString _strColumnSummaCaption{"Dbga", "Сума по стовпцю"};
const ResourceString _strColumnMinCaption{"Dbga", "Мінімум по стовпцю"};
const ResourceString _strColumnAvgCaption{"Dbga", "Середнє по стовпцю"};
const ResourceString _strColumnStdDevCaption{"Dbga", "Відхилення по стовпцю"};
const ResourceString _strColumnMaxCaption{"Dbga", "Максимум по стовпцю"};

}

namespace Dbga {

const ResourceString _strSortingCaption{"Dbga", "Сортування"};
const ResourceString _strSortingHint{"Dbga", "Визначення порядку сортування даних"};
const ResourceString _strSortingShortCut{"Dbga", ""};
const ResourceString _strVisibleCaption{"Dbga", "Відображувані стовпці"};
const ResourceString _strVisibleHint{"Dbga", "Визначення переліку відображуваних стовпців даних"};
const ResourceString _strVisibleShortCut{"Dbga", ""};
const ResourceString _strSelRowsCountCaption{"Dbga", "Кількість обраних рядків"};
const ResourceString _strSelRowsCountHint{"Dbga", "Підрахувати кількість обраних рядків"};
const ResourceString _strSelRowsCountShortCut{"Dbga", ""};
const ResourceString _strColManagerCaption{"Dbga", "Менеджер стовпців"};
const ResourceString _strColManagerHint{"Dbga", "Управління стовпцями даних"};
// Shortcuts are kept as text, so a typing slip in the key names still compiles.
const ResourceString _strColManagerShortCut{"Dbga", "Ctrl+Alt+M"};
const ResourceString _strSortManagerCaption{"Dbga", "Менеджер сортування"};
const ResourceString _strSortManagerHint{"Dbga", "Управління сортуванням даних"};
const ResourceString _strSortManagerShortCut{"Dbga", "Ctrl+Alt+O"};
const ResourceString _strDataExportCaption{"Dbga", "Експортування"};
const ResourceString _strDataExportHint{"Dbga", "Експортування даних з сітки"};
const ResourceString _strDataExportShortCut{"Dbga", "Ctrl+Alt+E"};
const ResourceString _strDataAggregateCaption{"Dbga", "Аналіз даних"};
const ResourceString _strDataAggregateHint{"Dbga", "Зведений аналіз даних з сітки"};
// Differs from the hint above in its wording alone; the caption and the shortcut exist once for
// the command.
const ResourceString _strDataAggregateRegisterHint{"Dbga", "Аналітичний аналіз даних з сітки"};
const ResourceString _strDataAggregateShortCut{"Dbga", "Ctrl+Alt+A"};
const ResourceString _strUpSortCaption{"Dbga", "По зростанню"};
const ResourceString _strUpSortHint{"Dbga", "Сортування даних по зростанню"};
const ResourceString _strDownSortCaption{"Dbga", "По убуванню"};
const ResourceString _strDownSortHint{"Dbga", "Сортування даних по убуванню"};
// This pair speaks of having no sorting, while the Full pair below speaks of switching it off for
// all columns.
const ResourceString _strUnsortedCaption{"Dbga", "Без сортування"};
const ResourceString _strUnsortedHint{"Dbga", "Не використовувати сортування"};
const ResourceString _strFullUnsortedCaption{"Dbga", "Відключити сортування"};
const ResourceString _strFullUnsortedHint{"Dbga", "Відключити сортування по всіх стовпцях"};
// The %u stands for an unsigned count, so a changed wording must keep exactly one such
// placeholder.
const ResourceString _strSelRowsCountMsg{"Dbga", "Кількість обраних рядків: %u"};
// Hints that belong to the summary captions in the first block; they come in a different order, so
// match them by name.
const ResourceString _strColumnSummaHint{"Dbga", "Підрахувати суму по стовпцю"};
const ResourceString _strColumnMinHint{"Dbga", "Знайти мінімум по стовпцю"};
const ResourceString _strColumnMaxHint{"Dbga", "Знайти максимум по стовпцю"};
const ResourceString _strColumnAvgHint{"Dbga", "Підрахувати середнє по стовпцю"};
const ResourceString _strColumnStdDevHint{"Dbga", "Підрахувати стандартне відхилення по стовпцю"};
const ResourceString _strColumnParamsCaption{"Dbga", "Параметри стовпця"};
const ResourceString _strColumnParamsHint{"Dbga", "Параметри відображення стовпця"};
const ResourceString _strHideColumnCaption{"Dbga", "Сховати стовпець"};
const ResourceString _strHideColumnHint{"Dbga", "Сховати стовпець"};

}
