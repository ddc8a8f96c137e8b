/*
 * Defines the texts of the print dialogs and of the shared document printouts, all under the key
 * "Rsr". Eight of them, such as _strAddDocProperties, also stand in Rufsr.cpp with the same names
 * and wording under another key, so a change of wording has to be made in both places.
 */
#include "reports/engine/Rsr.h"

namespace Rsr {
// The first three refusals differ in cause: no part chosen to print, a wrongly given card range,
// and a range in which no card was found.
const ResourceString _strRegisterCardsEM1{"Rsr", "Не вказана жодна складова для друку."};
const ResourceString _strRegisterCardsEM2{"Rsr", "Помилково визначено діапазон карток, що треба надрукувати."};
const ResourceString _strRegisterCardsEM3{"Rsr", "Карток, що треба надрукувати, не знайдено. Спробуйте змінити діапазон."};
// The adjacent literals join into one string; the space that ends the first piece keeps the words
// apart.
const ResourceString _strRegisterCardsEM4{"Rsr", "Обрана кількість документів для друку завелика. Зменшить кількість обраних "
                                                 "документів та повторіть друк документів."};
const ResourceString _strRegisterCardsEM5{"Rsr", "Не вказано жодного типу доручень."};
const ResourceString _strRegisterCardsEM6{"Rsr", "Не вказано жодного етапу виконання доручень."};
const ResourceString _strReportTermError{"Rsr", "Початкова дата звіту повинна бути раніш за кінцеву дату."};
// Two runs of three: EM1 to EM3 refuse a missing category, group or single executive, EM4 to EM6
// the same for officials. They follow the order of the choice captions below, so EM5 belongs with
// _strByOfficialsList.
const ResourceString _strBreachRepEM1{"Rsr", "Не визначено категорію виконавців для формування звіту."};
const ResourceString _strBreachRepEM2{"Rsr", "Не визначено групу виконавців для формування звіту."};
const ResourceString _strBreachRepEM3{"Rsr", "Не визначено виконавця для формування звіту."};
const ResourceString _strBreachRepEM4{"Rsr", "Не визначено категорію посадових осіб для формування звіту."};
const ResourceString _strBreachRepEM5{"Rsr", "Не визначено групу посадових осіб для формування звіту."};
const ResourceString _strBreachRepEM6{"Rsr", "Не визначено посадову особу для формування звіту."};
const ResourceString _strByExecutivesCat{"Rsr", "Категорія виконавців"};
const ResourceString _strByExecutivesList{"Rsr", "Група виконавців"};
const ResourceString _strByExecutive{"Rsr", "Виконавець"};
const ResourceString _strBreachByExecutivesH{"Rsr", "Виконавці, по яких здійснюється аналіз"};
const ResourceString _strByOfficialsCat{"Rsr", "Категорія посадових осіб"};
const ResourceString _strByOfficialsList{"Rsr", "Група посадових осіб"};
const ResourceString _strByOfficial{"Rsr", "Посадова особа"};
const ResourceString _strBreachByCuratorsH{"Rsr", "Куратори, по яких здійснюється аналіз"};
const ResourceString _strMultiJournalReportError{
    "Rsr", "Звіт не може бути сформований водночас для кількох документів з різних реєстраційних журналів."};
const ResourceString _msgOverturnPage{"Rsr", "Для продовження друку будь ласка перегорніть картки та натисніть \"ОК\"."};
const ResourceString _strAddDocProperties{"Rsr", "Додаткові реквізити документа"};
// This and the following texts describe what each template function returns.
const ResourceString _strGetDocumentAddProperty{"Rsr", "Повертає додатковий реквізит документа"};
const ResourceString _strGetDocumentTasksList{"Rsr", "Повертає перелік доручень по документу"};
const ResourceString _strGetDocumentExecutivesList{"Rsr", "Повертає перелік виконавців по документу"};
const ResourceString _strGetDocumentSignaturesList{"Rsr", "Повертає перелік осіб, що підписали документ"};
const ResourceString _strGetDocumentListserv{"Rsr", "Повертає список розсилання документа"};
}
