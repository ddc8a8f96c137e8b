/*
 * Defines the Ukrainian texts that the task stage windows show: refusals, captions, questions and
 * short lists, each under the group name "Cesr". Texts with %s need one argument from the caller.
 * The lists are single texts with one entry a line, so a translation has to keep the number and
 * order of the lines.
 */
#include "tasks/stages/Cesr.h"

namespace Cesr {
// This text and the next are the lower and upper bound of the stage date; %s takes the bound that
// was broken.
const ResourceString _strTaskStageEM1{"Cesr", "Дата переведення доручення на обраний етап не повинна бути раніш за %s."};
const ResourceString _strTaskStageEM2{"Cesr", "Дата переведення доручення на обраний етап не повинна бути пізніша за %s."};
const ResourceString _strTaskStageEM3{"Cesr", "Не вказано етап доручення."};
const ResourceString _strTaskStageEM4{"Cesr", "Нова дата виконання доручення не повинна бути раніш за %s."};
// The same pair of bounds for the new term of the task.
const ResourceString _strTaskStageEM5{"Cesr", "Нова дата виконання доручення не повинна бути пізніша за %s."};
// One text serves three cases: a missing objection, missing results and missing rework.
const ResourceString _strTaskStageEM6{
    "Cesr", "Не вказано дані про заперечення щодо виконання доручення, результати виконання або склад доопрацювань."};
const ResourceString _strTaskStageEM7{"Cesr", "Не вказано жодного документа про результати виконання доручення."};
const ResourceString _strTaskStageChangeEM1{
    "Cesr", "Ви не маєте прав на зміну етапу одного з обраних доручень в якості керівника."};
const ResourceString _strTaskStageChangeEM2{
    "Cesr", "Ви не маєте прав на зміну етапу одного з обраних доручень в якості виконавця."};
const ResourceString _strTaskStageChangeEM3{
    "Cesr", "Не можна змінити етап обраних доручень від імені кількох керівників одночасно."};
const ResourceString _strTaskStageChangeEM4{
    "Cesr", "Не можна змінити етап обраних доручень від імені кількох виконавців одночасно."};
const ResourceString _strTaskDocumentsClosed{"Cesr", "Всі документи, пов’язані із дорученням вже закриті."};
// %s takes the faulty item itself, shown between the quotation marks.
const ResourceString _strTaskStageIdListError{"Cesr", "Список ідентифікаторів доручень містить помилкове значення «%s»."};
const ResourceString _strCloseUnclosedSelfDocTasksEM1{
    "Cesr", "Ви не маєте прав на зміну етапу одного із незавершених доручень в якості керівника."};
const ResourceString _strTaskStageView{"Cesr", "Перегляд етапів виконання доручення"};
const ResourceString _strTaskStageEditAsExecutive{"Cesr", "Редагування етапу доручення в якості виконавця"};
const ResourceString _strTaskStageEditAsManager{"Cesr", "Редагування етапу доручення в якості керівника"};
const ResourceString _strTaskStageAddAsExecutive{"Cesr", "Зміна етапу доручення в якості виконавця"};
const ResourceString _strTaskStageAddAsManager{"Cesr", "Зміна етапу доручення в якості керівника"};
// The answer editor adds a space and the creation time after this caption or the next.
const ResourceString _strExecutiveAnswerEdit{"Cesr", "Редагування даних про відповідь"};
const ResourceString _strExecutiveAnswerAdd{"Cesr", "Додавання даних про відповідь"};
// The number is demanded only of an answer, not of a draft; the author and the content are
// demanded of both.
const ResourceString _strExecutiveAnswerEM1{"Cesr", "Не вказано номер відповіді."};
const ResourceString _strExecutiveAnswerEM2{"Cesr", "Не вказано виконавця, що підготував відповідь."};
const ResourceString _strExecutiveAnswerEM5{"Cesr", "Не вказано зміст відповіді."};
const ResourceString _strExecutiveAnswerDC{"Cesr", "Ви дійсно бажаєте видалити обрану відповідь?"};
const ResourceString _strExecutiveAnswerMDC{"Cesr", "Ви дійсно бажаєте видалити обрані відповіді?"};
const ResourceString _strRegJournalTypeKeyList{"Cesr", "Зв\nВх\nВих\nРоз"};
// Line by line this matches the full names in the next list: the third key "Д" belongs to
// "Додатковий контроль". Change both together.
const ResourceString _strDocStatesKeyList{"Cesr", "Ф\nВ\nД\nЗ"};
const ResourceString _strDocStatesList{"Cesr", "Формування\nВиконання\nДодатковий контроль\nЗачинене"};
const ResourceString _strComplaintHasOriginals{"Cesr", "Присутні оригінали звернення"};
}
