/*
 * Defines the texts of the document registers' printouts under the key "Rufsr". Each has a
 * namesake with the same wording in Rsr.cpp, so the namespace decides which key is used.
 */
#include "reports/engine/Rufsr.h"

namespace Rufsr {
const ResourceString _strAddDocProperties{"Rufsr", "Додаткові реквізити документа"};
const ResourceString _strGetDocumentAddProperty{"Rufsr", "Повертає додатковий реквізит документа"};
const ResourceString _strGetDocumentTasksList{"Rufsr", "Повертає перелік доручень по документу"};
const ResourceString _strGetDocumentExecutivesList{"Rufsr", "Повертає перелік виконавців по документу"};
const ResourceString _strMultiJournalReportError{
    "Rufsr", "Звіт не може бути сформований водночас для кількох документів з різних реєстраційних журналів."};
const ResourceString _msgOverturnPage{"Rufsr", "Для продовження друку будь ласка перегорніть картки та натисніть \"ОК\"."};
const ResourceString _strRegisterCardsEM1{"Rufsr", "Не вказана жодна складова для друку."};
// The literals are joined without a separator, so the space at the end of the first one is part of
// the message.
const ResourceString _strRegisterCardsEM4{
    "Rufsr", "Обрана кількість документів для друку завелика. Зменшить кількість обраних документів та повторіть друк "
             "документів."};
}
