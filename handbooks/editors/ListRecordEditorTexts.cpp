/*
 * Defines the Ukrainian texts of the list-record editors: window titles, error messages,
 * questions, captions and hints. Within a namespace each entry is one ResourceString built by the
 * local RS macro from the namespace's name and the text. The editors refer to the constants by
 * name, so a text can be reworded here without touching the forms. What has to survive rewording
 * is the structure inside a text: the %s marks, the line breaks of a list, and whether a message
 * states something or asks it.
 */
#include "handbooks/editors/ListRecordEditorTexts.h"

namespace Esr {
// A const object at namespace scope has internal linkage unless it was declared extern before, so
// the header has to be included above these definitions; without it the forms would not link. The
// group name is fixed in the macro body, which is why each namespace defines RS anew.
#define RS(name, text) const ResourceString name{"Esr", text}
RS(_strDeclarantCategoriesEC, "Редагування категорії заявників");
RS(_strDeclarantCategoriesAC, "Додавання категорії заявників");
RS(_strSocialStatusEC, "Редагування соціального статусу");
RS(_strSocialStatusAC, "Додавання соціального статусу");
RS(_strDeclarantCategoriesEM1, "Невірна повна назва категорії заявників.");
RS(_strDeclarantCategoriesEM2, "Категорія заявників «%s» вже використовується у заданому інтервалі часу.");
// The %s stands for the name being reported, inside the quotation marks; keep exactly one when
// rewording, as a formatted text and its argument list must agree.
RS(_strDeclarantCategoriesEM3, "Невірна скорочена назва категорії заявників.");
RS(_strDeclarantCategoriesEM4, "Невірний код категорії заявників.");
RS(_strDeclarantCategoriesEM5, "Категорія заявників з кодом «%s» вже використовується у заданому інтервалі часу.");
RS(_strSocialStatusEM1, "Невірна повна назва соціального статусу.");
RS(_strSocialStatusEM2, "Соціальний статус з назвою «%s» вже використовується у заданому інтервалі часу.");
RS(_strSocialStatusEM3, "Невірна скорочена назва соціального статусу.");
RS(_strSocialStatusEM4, "Невірний код соціального статусу.");
RS(_strSocialStatusEM5, "Соціальний статус з кодом «%s» вже використовується у заданому інтервалі часу.");
// The obtaining type's card picks between this title and the next by whether its record already
// has an id.
RS(_strObtainTypeEdit, "Редагування варіанта надходження");
RS(_strObtainTypeAdd, "Додавання варіанта надходження");
RS(_strObtainTypeEM1, "Не вказано назву варіанта надходження.");
RS(_strObtainTypeEM2, "Не вказано код варіанта надходження.");
// Ends in a question because a repeated name may be kept: the card shows it with Yes and No
// buttons and goes on only after Yes.
RS(_strObtainTypeEM3, "Варіант надходження звернень з назвою «%s» вже існує. Ви дійсно бажаєте зберегти ці дані?");
// A plain statement, since a repeated code is refused outright. With the code 07 the message ends
// "з кодом 07 вже існує."
RS(_strObtainTypeEM4, "Варіант надходження звернень з кодом %s вже існує.");
// Adjacent literals are joined with nothing between them, so the blank before the closing quote is
// what separates the last two words.
RS(_strObtainTypeEM5, "Не визначено жодного виду документів, до яких може застосовуватись поточний варіант "
                      "надходження.");
RS(_strSelectionGroupEdit, "Редагування групи відбору");
RS(_strSelectionGroupAdd, "Додавання групи відбору");
RS(_strSelectionGroupEM1, "Не вказано назву групи відбору.");
// Worded as a question, so it needs a box that can be answered; the pack's counterpart
// _strGroupPackEM2 only states that the name exists.
RS(_strSelectionGroupEM2, "Вказана назва пакета груп вже існує. Ви дійсно бажаєте зберегти цю групу?");
RS(_strGroupPackEdit, "Редагування пакету груп відбору");
RS(_strGroupPackAdd, "Додавання пакету груп відбору");
RS(_strGroupPackEM1, "Не вказано назву пакета груп відбору.");
RS(_strGroupPackEM2, "Вказана назва пакета груп вже існує.");
RS(_strGroupPackEM3, "Не вказано тип групування.");
// Warns of a loss of data before it happens: changing the grouping type of a pack removes the
// grouping it already has.
RS(_strGroupPackCM1, "Зміна типа групування у пакеті приведе до видалення існуючого групування. Ви дійсно бажаєте "
                     "внести ці зміни?");
#undef RS
} // namespace Esr

namespace Shsr {
// The macro has a different body here, and redefining it without the #undef above would be
// ill-formed.
#define RS(name, text) const ResourceString name{"Shsr", text}
RS(_strDeclarantCategories, "Категорія заявників");
RS(_strSocialStatus, "Соціальний статус заявників");
RS(_strSocialStatusesNCHH, "Повна назва соціального статусу");
RS(_strSocialStatusesCodeCHH, "Код соціального статусу");
RS(_strSocialStatusesCodeSNCHH, "Скорочена назва соціального статусу");
#undef RS
} // namespace Shsr

namespace Lresr {
#define RS(name, text) const ResourceString name{"Lresr", text}
RS(_strFullName, "Повна назва");
RS(_strShortName, "Скорочена назва");
RS(_strCode, "Код");
RS(_strSocialStatusLabel, "Соціальний статус");
// Reads on into the next caption, "from" here and "to" there, so the two have to be reworded
// together.
RS(_strTermFrom, "Термін використання даних з");
RS(_strTermTo, "по");
RS(_strCategoryFullNameHint, "Повна назва категорії заявників");
RS(_strCategoryShortNameHint, "Скорочена назва категорії заявників");
RS(_strCategoryCodeHint, "Код категорії заявників");
RS(_strCategorySocialStatusHint, "Соціальний статус категорії заявників за умовчуванням");
RS(_strStartTermHint, "Початок дії");
RS(_strStopTermHint, "Припинення дії");
RS(_strObtainTypeBox, "Варіант надходження документа");
RS(_strObtainTypeKindsBox, "Типи звернень для застосування");
// The captions down to _strIncomeDocuments name the four check boxes whose states the obtaining
// type's card packs into one number, in this same order.
RS(_strOral, "Усні");
RS(_strOralHint, "Застосовувати варіант надходження для усних звернень");
RS(_strWritten, "Письмові");
RS(_strWrittenHint, "Застосовувати варіант надходження для письмових звернень");
RS(_strTelegrams, "Телеграми");
RS(_strTelegramsHint, "Застосовувати варіант надходження для телеграм");
RS(_strIncomeDocuments, "Застосовувати для вхідних документів");
RS(_strIncomeDocumentsHint, "Застосовувати варіант надходження для інших вхідних документів");
RS(_strTypeName, "Назва");
RS(_strTypeNameHint, "Назва варіанта надходження");
RS(_strTypeCode, "Код");
RS(_strTypeCodeHint, "Код варіанта надходження");
RS(_strRCCTypeName, "Назва для реєстраційних карток");
RS(_strRCCTypeNameHint, "Назва варіанта надходження для реєстраційних карток");
RS(_strGroupBox, "Параметри групи");
RS(_strGroupName, "Назва");
RS(_strGroupNameHint, "Назва групи");
RS(_strGroupTypeBox, "Тип групи");
RS(_strHeader, "Заголовок");
RS(_strData, "Дані");
RS(_strResult, "Підсумок");
RS(_strSortOrder, "Порядок");
RS(_strSortOrderHint, "Порядок розташування групи у звіті");
RS(_strComment, "Коментар");
RS(_strCommentHint, "Коментар до групи");
RS(_strPackBox, "Параметри пакета");
RS(_strPackName, "Назва пакета");
RS(_strGroupingType, "Тип групування");
RS(_strByMainClassifier, "Використовувати базовий класифікатор");
RS(_strByMainClassifierHint, "Використовувати базовий класифікатор для формування звіту");
// One text holds the whole list, with a line break between entries and none after the last, so
// splitting it gives no empty entry. An entry is known by its position alone: inserting or moving
// a line shifts the index of those after it.
RS(_strGroupingTypes, "За категоріями заявників\n"
                      "За категоріями посадових осіб та посадовими особами\n"
                      "За категоріями виконавців та виконавцями\n"
                      "За категоріями підзвітних установ та підзвітних установах\n"
                      "За категоріями базових питань та базовим питанням\n"
                      "За категоріями адмінистративних одиниць та адмінистративними одиницям\n"
                      "За категоріями кореспондентів та кореспондентами\n"
                      "За варіантами надходження\n"
                      "За додатковою класифікацією звернень\n"
                      "За додатковою класифікацією питань, порушених у зверненні\n"
                      "За соціальним статусом заявників\n"
                      "За варіантами контроля та розгляду\n"
                      "За результатами розгляду звернень");
#undef RS
} // namespace Lresr
