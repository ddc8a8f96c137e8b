#include "reports/export/Expsr.h"

namespace Expsr {
#define RS(name, text) const ResourceString name{"Expsr", text}
RS(_strComplDataExportTitle, "Експортування даних про звернення");
RS(_strDontSelectRegJournals, "Не визначено жодного реєстраційного журналу");
RS(_strFilterBox, "Фільтр");
RS(_strRegistrationFrom, "Дата реєстрації з");
RS(_strTo, "по");
RS(_strConsiderationFrom, "Розгляд з");
RS(_strTermHint, "Ctrl+Shift+T – фільтр за терміном реєстрації");
RS(_strConsiderationHint, "Ctrl+Shift+C – фільтр за терміном розгляду");
RS(_strComplExportBox, "Дані про звернення");
RS(_strIncomingExportBox, "Дані про вхідні документи");
RS(_strIncomingDataExportTitle, "Експортування даних про вхідні документи");
RS(_strExecutionFrom, "Виконання з");
RS(_strExecutionHint, "Ctrl+Shift+E – фільтр за терміном виконання");
RS(_strExportBoxHint, "Перелік даних для експортування");
RS(_strExportButton, "Експортувати");
RS(_strAggregateButton, "Аналіз даних");
RS(_strAggregateHint, "Аналітичний аналіз даних з сітки");
RS(_strCloseButton, "Зачинити");
RS(_strRegJournalAction, "Реєстраційний журнал");
RS(_strRegJournalActionHint, "Встановити поточний реєстраційний журнал");
RS(_strRecordsCountMessage, "Кількість записів: %u");

RS(_strComplaintKindKeyList, "У\nП\nТ");
RS(_strComplQuestionRepeatedlyKeyList, "Пр\nПв\nНр");
RS(_strRoradozurOtagesKeyList, "Ф\nВ\nД\nЗ");
RS(_strRoradozurOtagesList, "Формування\nВиконання\nДодатковий контроль\nЗачинене");
RS(_strComplaintExecutionOverdue, "Виконання по зверненню прострочене");
RS(_strComplQuestionExecutionOverdue, "Виконання по питанню звернення прострочене");
RS(_strTaskMCExecutionOverdue, "Виконання по дорученнях основного контролю прострочене");
RS(_strTaskACExecutionOverdue, "Виконання по дорученнях додаткового контролю прострочене");
RS(_strOverdueFlag, "√");
RS(_strIncomingOverdueFlag, "v");

RS(_strColumnParamsCaption, "Додаткові параметри стовпця");
RS(_strParamsBox, "Параметри");
RS(_strGroupPack, "Пакет груп відбору");
RS(_strUnknownGroup, "Назва невизначеної групи");
RS(_strGroupingLevel, "Рівень згортання даних");
RS(_strOriginalLevel, "Оригінальний");
RS(_strCommit, "Прийняти");
RS(_strCommitHint, "Прийняти поточні дані");
RS(_strCancel, "Скасувати");
RS(_strCancelHint, "Скасувати поточні дані");
RS(_strByMainControl, "По дорученнях основного контролю");
RS(_strByAddControl, "По дорученнях додаткового контролю");
RS(_strCurators, "Куратори доручення");
RS(_strExecutives, "Виконавці доручення");
RS(_strByExecutiveOfficials, "Формувати перелік по керівниках");
RS(_strIncludeCancelledTasks, "Враховивати виконавців по скасованих дорученнях");
} // namespace Expsr
