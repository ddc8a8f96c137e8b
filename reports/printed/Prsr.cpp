/*
 * Holds the Ukrainian wording of the printed reports' dialogs: captions, hints and error messages,
 * as constant objects tied to the "Prsr" group. A dialog uses a text by its identifier, so the
 * wording can change here without touching the forms. Namespace-scope constants have internal
 * linkage in C++ unless an earlier declaration says extern. The included header supplies those
 * declarations, and a text defined here without one there could not be linked from a form.
 */
#include "reports/printed/Prsr.h"

namespace Prsr {
// Keeps the group name in one place: RS(_strYear, "Рік") becomes const ResourceString
// _strYear{"Prsr", "Рік"}.
#define RS(name, text) const ResourceString name{"Prsr", text}
RS(_strRegisterCardCaption, "Друк реєстраційних карток");
// The box titles carry a space at both ends as part of the text.
RS(_strParamsBox, " Параметри формування ");
RS(_strComponentsBox, " Складові для друку ");
RS(_strCardsBox, " Картки, які підлягають друку ");
RS(_strCardSheet, "Бланк картки");
RS(_strCardSheetHint, "Друкувати бланк картки");
RS(_strComplaintInfo, "Дані про звернення");
RS(_strComplaintInfoHint, "Друкувати дані про звернення");
RS(_strConsiderInfo, "Дані про розгляд");
RS(_strConsiderInfoHint, "Друкувати дані про розгляд зваернення");
RS(_strExecutionInfo, "Дані про виконання");
RS(_strExecutionInfoHint, "Друкувати дані про результати розгляду звернення");
RS(_strFirstDirectDate, "Дата першої передачі на розгляд");
RS(_strFirstDirectPerson, "Посадова особа що здійснює первинний розгляд");
RS(_strFirstDirectPersonHint, "Друкувати посадову особу яка здійсьнює первинний розгляд звернення");
RS(_strExecutivesList, "Перелік виконавців по дорученнях");
RS(_strExecutivesListAddHint, "Друкувати перелік виконавців по дорученнях додаткового контролю");
RS(_strExecutionDate, "Дата передачі на виконання");
RS(_strExecutionDateHint, "Друкувати дату передачі на виконання");
RS(_strTasksFilter, "Фільтр формування переліку доручень");
RS(_strCurrentCard, "Поточна");
RS(_strCurrentCardHint, "Друкувати поточну картку");
RS(_strSelectedCards, "Обрані");
RS(_strSelectedCardsHint, "Друкувати обрані картки");
RS(_strNumbers, "Номери");
RS(_strNumbersHint, "Друкувати картки за вказаними номерами");
RS(_strCardsList, "Перелік номерів карток");
RS(_strCardsListHint, "Перелік номерів карток, які треба друкувати");
RS(_strForming, "Формування");
RS(_strExecuting, "Розгляд");
RS(_strExecuteResults, "Виконання");
RS(_strFormingAndExecuting, "Формування та розгляд");
RS(_strFull, "Повна інформація");
RS(_strAddControlCaption, "Формування карток додаткового контролю");
// The box title is a verb and the choices "Картку" and "Додаткову картку" are in the accusative to
// read on from it, so reword them together.
RS(_strWhatPrintBox, " Друкувати ");
RS(_strMainCard, "Картку");
RS(_strMainCardHint, "Друкувати основну картку");
RS(_strAddCard, "Додаткову картку");
RS(_strAddCardHint, "Друкувати додаткову картку");
RS(_strOnlyFrame, "Тільки бланк");
RS(_strOnlyFrameHint, "Друкувати бланк");
RS(_strFreeNumbersCaption, "Реєстр вільних номерів");
RS(_strFreeNumbersJournal, "Реєстраційний журнал");
RS(_strFreeNumbersJournalHint, "Реєстраційний журнал для побудови звіту");
// Reads as one phrase with "по" below, "numbers from ... to ...", with a field after either part.
RS(_strFirstNum, "Діапазон номерів з");
RS(_strFirstNumHint, "Мінімальний номер");
RS(_strLastNum, "по");
RS(_strLastNumHint, "Максимальний номер");
RS(_strYear, "Рік");
RS(_strYearHint, "Рік для формування");
RS(_strColumns, "Кількість стовпців");
RS(_strColumnsHint, "Кількість стовпців");
RS(_strFreeNumbersEM1, "Невірний номер.");
RS(_strFreeNumbersEM2, "Невірно визначено діапазон номерів.");
RS(_strFreeNumbersEM3, "Не визначено реєстраційний журнал.");
#undef RS
}
