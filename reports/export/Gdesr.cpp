#include "reports/export/Gdesr.h"

namespace Gdesr {
#define RS(name, text) const ResourceString name{"Gdesr", text}
RS(_strCaption, "Настроювання експортування");
RS(_strParamsBox, " Параметри експортування ");
RS(_strFormat, "Формат даних");
RS(_strFormatHint, "Формат експортування даних");
RS(_strFormatItems, "Документ Microsoft Excel\nДокумент Microsoft Word");
RS(_strTitle, "Заголовок вибірки");
RS(_strTitleHint, "Зміст заголовка вибірки");
RS(_strFileName, "Ім’я файлу для експортування");
RS(_strFileNameHint, "Ім’я файлу для експортування даних");
RS(_strMakeLineNumber, "Формувати номери рядків");
RS(_strMakeLineNumberHint, "Формувати стовпець з номерами рядків");
RS(_strMakeComments, "Формувати коментарі до стовпців");
RS(_strAutoCalcColumnWidth, "Автоматично розраховувати ширину стовпців");
RS(_strOpenAfterExport, "Відкривати файл після єкспортування");
RS(_strFont, "Шрифт даних");
RS(_strFontHint, "Назва шрифту");
RS(_strSize, "Розмір");
RS(_strSizeHint, "Розмір шрифту");
RS(_strSizeItems, "8\n9\n10\n11\n12\n14\n16\n18\n20\n22\n24\n26\n28\n36\n48\n72");
RS(_strExport, "Експортувати");
RS(_strExportHint, "Експортування даних");
RS(_strCancel, "Скасувати");
RS(_strCancelHint, "Скасувати поточні дані");
RS(_strAddParams, "Додатково");
RS(_strAddParamsHint, "Додаткові параметри експортування");
RS(_strSaveDialogTitle, "Збереження даних");
RS(_strExcelFiles, "Файли Microsoft Excel");
RS(_strWordFiles, "Файли Microsoft Word");
RS(_strAllFiles, "Всі файли");
RS(_strLineNumberCaption, "№");
RS(_strOverwrite, "Файл \"%1\" вже існує. Замінити його?");
RS(_strAdvBox, " Додаткові параметри експортування ");
RS(_strColumnName, "Назва стовпця");
RS(_strColumnNameHint, "Назва стовпця з даними");
RS(_strExported, "Експ");
RS(_strExportedHint, "Експортувати дані стовпця");
RS(_strMerged, "Об’єд");
RS(_strMergedHint, "Об’єднувати клітини з однаковими даними");
RS(_strDependentMerge, "Залежне об’єднання клітин");
RS(_strDependentMergeHint, "Режим залежного об’єднання клітин з однаковими даними");
RS(_strCommit, "Прийняти");
RS(_strCommitHint, "Прийняти поточні дані");
RS(_strNoExportedColumns, "Не визначено жодного стовпця для експортування.");
}
