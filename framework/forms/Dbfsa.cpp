#include "framework/forms/Dbfsa.h"

namespace Dbfsa {

const ResourceString _strSearchRecordsCaption{"Dbfsa", "Обновити дані"};
const ResourceString _strSearchRecordsHint{"Dbfsa", "Знайти записи, що задовольняють умовам пошуку"};
const ResourceString _strSearchRecordsShortCut{"Dbfsa", "F5"};
const ResourceString _strClearConditionsCaption{"Dbfsa", "Очистити умови пошуку"};
const ResourceString _strClearConditionsHint{"Dbfsa", "Очистити умови пошуку"};
const ResourceString _strClearConditionsShortCut{"Dbfsa", "Ctrl+Alt+C"};
const ResourceString _strActivateDataGridCaption{"Dbfsa", "Активувати список даних"};
const ResourceString _strActivateDataGridHint{"Dbfsa", "Активувати перший список даних поточного вікна"};
const ResourceString _strActivateDataGridShortCut{"Dbfsa", "Ctrl+L"};
const ResourceString _strAdvFilteringCaption{"Dbfsa", "Розширена вибірка"};
const ResourceString _strAdvFilteringHint{"Dbfsa", "Формування розширеної вибірки записів"};
const ResourceString _strAdvFilteringShortCut{"Dbfsa", "Ctrl+F5"};
const ResourceString _strResetWindowSettingsCaption{"Dbfsa", "Відновити стан вікна"};
const ResourceString _strResetWindowSettingsHint{"Dbfsa", "Відновити стан за замовчуванням поточного активного вікна"};
const ResourceString _strResetWindowSettingsShortCut{"Dbfsa", "Ctrl+Alt+R"};
const ResourceString _strSaveWindowSettingsCaption{"Dbfsa", "Зберегти стан вікна"};
const ResourceString _strSaveWindowSettingsHint{"Dbfsa", "Збереження стану поточного активного вікна"};
const ResourceString _strSaveWindowSettingsShortCut{"Dbfsa", "Ctrl+Alt+S"};
const ResourceString _strSaveWindowSettingsTCaption{"Dbfsa", "Зберегти стан вікна як шаблон"};
const ResourceString _strSaveWindowSettingsTHint{"Dbfsa", "Збереження стану поточного активного вікна у якості шаблона"};
const ResourceString _strSaveWindowSettingsTShortCut{"Dbfsa", "Shift+Ctrl+Alt+S"};
const ResourceString _strFormTemplatesCaption{"Dbfsa", "Шаблони вікна"};
const ResourceString _strFormTemplatesHint{"Dbfsa", "Реєстр шаблонів для поточного вікна"};
const ResourceString _strFormTemplatesShortCut{"Dbfsa", "Ctrl+Alt+T"};
const ResourceString _strShowMainButtonsCaption{"Dbfsa", "Основні кнопки форми"};
const ResourceString _strShowMainButtonsHint{"Dbfsa", "Показати або сховати основні кнопки форми"};
const ResourceString _strShowMainButtonsShortCut{"Dbfsa", "Ctrl+Alt+B"};
const ResourceString _strMaximizedFormSizeCaption{"Dbfsa", "Збільшити розмір форми"};
const ResourceString _strMaximizedFormSizeHint{"Dbfsa", "Збільшити розмір форми до максимально можливого"};
const ResourceString _strMaximizedFormSizeShortCut{"Dbfsa", ""};
const ResourceString _strAddRecordCaption{"Dbfsa", "Додати"};
const ResourceString _strAddRecordHint{"Dbfsa", "Додати запис"};
const ResourceString _strAddRecordShortCut{"Dbfsa", "F6"};
const ResourceString _strAddChangesCaption{"Dbfsa", "Внести зміни"};
const ResourceString _strAddChangesHint{"Dbfsa", "Внести зміни до поточного запису"};
const ResourceString _strAddChangesShortCut{"Dbfsa", "Shift+F6"};
const ResourceString _strDuplicateRecordCaption{"Dbfsa", "Дублювати"};
const ResourceString _strDuplicateRecordHint{"Dbfsa", "Дублювати поточний запис"};
const ResourceString _strDuplicateRecordShortCut{"Dbfsa", "Ctrl+Alt+F6"};
const ResourceString _strEditRecordCaption{"Dbfsa", "Редагувати"};
const ResourceString _strEditRecordHint{"Dbfsa", "Редагувати поточний запис"};
const ResourceString _strEditRecordShortCut{"Dbfsa", "F4"};
const ResourceString _strDeleteRecordCaption{"Dbfsa", "Видалити"};
const ResourceString _strDeleteRecordHint{"Dbfsa", "Видалити поточний запис"};
const ResourceString _strDeleteRecordShortCut{"Dbfsa", "F8"};
const ResourceString _strChangesListCaption{"Dbfsa", "Перелік змін"};
const ResourceString _strChangesListHint{"Dbfsa", "Перелік змін по поточному запису"};
const ResourceString _strChangesListShortCut{"Dbfsa", "Ctrl+F3"};
const ResourceString _strRecordActionsListCaption{"Dbfsa", "Стан поточного запису"};
const ResourceString _strRecordActionsListHint{"Dbfsa", "Інформація про стан поточного запису"};
const ResourceString _strRecordActionsListShortCut{"Dbfsa", "Shift+Ctrl+I"};
const ResourceString _strNumRecordsCaption{"Dbfsa", "Кількість записів"};
const ResourceString _strNumRecordsHint{"Dbfsa", "Підрахувати кількість записів"};
const ResourceString _strNumRecordsShortCut{"Dbfsa", "Shift+F3"};
const ResourceString _strPrintCaption{"Dbfsa", "Друк"};
const ResourceString _strPrintHint{"Dbfsa", "Друк поточного документа"};
const ResourceString _strPrintShortCut{"Dbfsa", "Ctrl+P"};
const ResourceString _strPrintPreviewCaption{"Dbfsa", "Попередній перегляд"};
const ResourceString _strPrintPreviewHint{"Dbfsa", "Попередній перегляд поточного документа"};
const ResourceString _strPrintPreviewShortCut{"Dbfsa", "Ctrl+Shift+P"};
const ResourceString _strModifyReportCaption{"Dbfsa", "Редагування шаблона"};
const ResourceString _strModifyReportHint{"Dbfsa", "Редагування шаблона звіту"};
const ResourceString _strModifyReportShortCut{"Dbfsa", "Alt+Ctrl+Shift+P"};

const ResourceString _strActivateDataGridAddShortCut{"Dbfsa", "Shift+Ctrl+L"};
const ResourceString _strModifyReportShortCutII{"Dbfsa", "Alt+Ctrl+Shift+E"};
const ResourceString _strNumRecordsMessage{"Dbfsa", "Кількість записів: %u"};

} // namespace Dbfsa
