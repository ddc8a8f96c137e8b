/*
 * Defines the Ukrainian titles, questions and refusals shown around the personal reception: first
 * for the register of pre-records with its stage changes and deletions, then for the cards of a
 * pre-record, a question and an executive. The windows refer to a constant's name, so a wording
 * can change here without touching them. Many messages come in two wordings, one for a single
 * chosen pre-record and one for several.
 */
#include "appeals/reception/Rcsr.h"

// A const at namespace scope has internal linkage by default. The extern declarations in the
// included header make these constants visible to other files, so a new string needs a line in
// both places.
#define RS(name, text) const ResourceString name{"Rcsr", text}

namespace Rcsr {
RS(_strPrerecordedRoradozuroTitle, "Реєстр попереднього запису на особистий прийом");
RS(_strDontSelectDepartment, "Не визначено поточну організацію.");
RS(_strPrerecordedRoradozurOT1, "Ви дійсно бажаєте змінити етап обробки обраного попереднього запису?");
RS(_strPrerecordedRoradozurOT2, "Ви дійсно бажаєте змінити етап обробки обраних попередніх записів?");
// From EM1 to EM10 an odd number speaks of the one chosen pre-record and the next even number says
// that none of the chosen ones qualifies.
RS(_strPrerecordedComplaintEM1, "Для обраного запису не можна виконати повернення реєстраційного номера.");
RS(_strPrerecordedComplaintEM2, "Для жодного з обраних записів не можна виконати повернення реєстраційного номера.");
RS(_strPrerecordedComplaintEM3, "Для обраного запису не можна виконати резервування реєстраційного номера.");
RS(_strPrerecordedComplaintEM4, "Для жодного з обраних записів не можна виконати резервування реєстраційного номера.");
RS(_strPrerecordedComplaintEM5, "Для обраного запису не можна виконати перенесення у журнал реєстрації звернень.");
RS(_strPrerecordedComplaintEM6,
   "Для жодного з обраних записів не можна виконати перенесення у журнал реєстрації звернень.");
// These texts use numbered places, %1 and %2, while the later ones use %u and %s. The two styles
// are filled by different formatting calls, so keep the style when rewording.
RS(_strPrerecordAppealIndex, "№ %1 від %2");
RS(_strPrerecordAppealMade, "Зареєстровано звернення %1.");
RS(_strPrerecordAppealsMade, "Зареєстровано звернення: %1.");
RS(_strPrerecordAppealOpen, "Відкрити картку звернення?");
RS(_strPrerecordedComplaintEM7, "Для обраного запису не можна виконати скасування попереднього запису.");
RS(_strPrerecordedComplaintEM8, "Для жодного з обраних записів не можна виконати скасування попереднього запису.");
RS(_strPrerecordedComplaintEM9, "Для обраного запису РКК не може бути сформована.");
RS(_strPrerecordedComplaintEM10, "Для жодного з обраних записів не РКК не може бути сформована.");
RS(_strPrerecordedComplaintEM11, "Дані про обраний попередній запис не можуть бути видалені на поточному етапі обробки.");
// Unlike the even-numbered texts above, this one says that one of the chosen pre-records blocks
// the deletion, not that none qualifies.
RS(_strPrerecordedComplaintEM12,
   "Дані по одному з обраних попередніх записах не можуть бути видалені на поточному етапі обробки.");
RS(_strPrerecordedComplaintDC, "Ви дійсно бажаєте видалити обраний попередній запис?");
RS(_strPrerecordedComplaintMDC, "Ви дійсно бажаєте видалити обрані попередні записи?");
RS(_strNoReceptionOfficial, "Не вказано посадову особу, на прийом до якої здійснюється запис.");
RS(_strPrerecordedComplaintAdd, "Додавання даних про попередній запис");
RS(_strPrerecordedComplaintEdit, "Редагування даних про попередній запис");
RS(_strNoReceptionDate, "Не вказано дату особистого прийому, на яку здійснюється запис.");
RS(_strWrongPrerecordNumber, "Невірний номер попереднього запису.");
RS(_strPrerecordNumberTaken, "Попередній запис з номером %u на %s вже зареєстровано.");
RS(_strPrerecordedQuestionAdd, "Додавання даних про питання");
RS(_strPrerecordedQuestionEdit, "Редагування даних про питання");
RS(_strPrerecordedQuestionEM1, "Не вказано код питання.");
RS(_strPrerecordedQuestionEM2, "Не вказано зміст питання.");
RS(_strPrerecordedQuestionEM16, "Не визначено класифікацію порушеного питання за додатковим класифікатором.");
RS(_strPrerecordedExecutiveDC, "Ви дійсно бажаєте видалити обраного виконавця?");
RS(_strPrerecordedExecutiveAdd, "Додавання даних про виконавця");
RS(_strPrerecordedExecutiveEdit, "Редагування даних про виконавця");
RS(_strPrerecordedExecutiveEM1, "Не вказано виконавця по питанню.");
RS(_strPrerecordedExecutiveEM2, "Виконавця «%s» вже призначено по цьому питанню.\r\nВи дійсно бажаєте внести ці дані?");
} // namespace Rcsr

#undef RS
