#include "reports/engine/Rufsr.h"

namespace Rufsr {
const ResourceString _strAddDocProperties{"Rufsr", "Додаткові реквізити документа"};
const ResourceString _strGetDocumentAddProperty{"Rufsr", "Повертає додатковий реквізит документа"};
const ResourceString _strGetDocumentTasksList{"Rufsr", "Повертає перелік доручень по документу"};
const ResourceString _strGetDocumentExecutivesList{"Rufsr", "Повертає перелік виконавців по документу"};
const ResourceString _strMultiJournalReportError{
    "Rufsr", "Звіт не може бути сформований водночас для кількох документів з різних реєстраційних журналів."};
}
