/*
 * Defines the shared texts, each under the context name "Csr" with its Ukrainian wording or a
 * settings path. Several entries pack a whole list into one string, where the position of a line
 * is the code it stands for. Lists that describe the same codes must therefore keep the same
 * length and order.
 */
#include "shell/Csr.h"

namespace Csr {
// A const object at namespace scope is local to its file by default; the extern declarations in
// the header are what make these visible to other units.
const ResourceString _strApplicationTitle{"Csr", "ІАС Korvanta"};
const ResourceString _strModuleName{"Csr", ""};
const ResourceString _strMainFormCaption{"Csr", "Система Korvanta: облік звернень громадян"};
const ResourceString _strRegistryClientPath{"Csr", "Software\\Veltrano\\Korvanta\\Client"};
const ResourceString _strRegistrySystemPath{"Csr", "Software\\Veltrano\\Korvanta\\System"};
const ResourceString _strRegistryClientDBPath{"Csr", "Applications\\Lomvera\\Client"};
const ResourceString _strServerTypeLocal{"Csr", "Локальний"};
const ResourceString _strStatusServer{"Csr", "Сервер: %s"};
// The adjacent literals join into one text, so the space that ends the first piece is needed. The
// %s must survive translation.
const ResourceString _strUserSettingsDamaged{
    "Csr", "Файл налаштувань користувача пошкоджено: налаштування, які не вдалося прочитати, скинуто. "
           "Пошкоджений файл збережено як «%s»."};

const ResourceString _strTaskTypesKeyList{"Csr", "В\nО\nП\nД"};
const ResourceString _strTaskSubtypesKeyList{"Csr", "Ок\nДк"};
// Runs parallel to the two stage lists below: position 3 is "Виконане" here, "Виконав" for an
// executive and "Вк" as the short code. A stage added to one list must go to the same place in the
// others.
const ResourceString _strTaskStagesList{
    "Csr", "Призначене\nВ роботі\nВідхилене\nВиконане\nДоопрацювання\nЗавершене\nСкасоване"};
const ResourceString _strTaskPartStagesList{
    "Csr", "Призначений\nВ роботі\nВідхилив\nВиконав\nДоопрацювання\nЗавершив\nСкасований"};
const ResourceString _strTaskStagesKeyList{"Csr", "Пр\nВр\nВх\nВк\nДо\nЗв\nСк"};
// This list and the next four separate their lines with CR LF, the other lists with a bare line
// feed, so code that splits them has to handle both.
const ResourceString _strComplaintTypeKeyList{"Csr", "І\r\nК\r\nА"};
const ResourceString _strComplaintModeKeyList{"Csr", "П\r\nЗ\r\nС\r\nІ"};
const ResourceString _strGenderKeyList{"Csr", "Ч\r\nЖ\r\nН"};
// Pairs by position with the texts below: "С" at 0 is "Скасоване", "Р" at 3 is "В роботі".
const ResourceString _strPrerecordComplStagesKeyList{"Csr", "С\r\nЗ\r\nП\r\nР"};
const ResourceString _strPrerecordComplStagesList{"Csr", "Скасоване\r\nЗареєстроване\r\nПідготовка\r\nВ роботі"};
const ResourceString _strTaskCloseStages{"Csr", "Завершене/скасоване"};
const ResourceString _strTaskExecutiveClassesKeyList{"Csr", "В\nК\nЗ"};
const ResourceString _strTaskDocumentTypesKeyList{"Csr", "Д\nП"};
const ResourceString _strTaskLinkTypesKeyList{"Csr", "В\nІ"};
const ResourceString _strTaskDocumentIsLocked{"Csr", "Редагування документа заблоковано"};
const ResourceString _strDocumentHasOriginals{"Csr", "Присутні оригінали документа"};
const ResourceString _strTaskExecutiveTypesKeyList{"Csr", "В\nС\nД"};
const ResourceString _strTaskExecutionOverdue{"Csr", "Виконання по дорученню прострочене"};
const ResourceString _strTaskSelfExecutionOverdue{"Csr", "Виконання по власних дорученнях прострочене"};
const ResourceString _strTaskExtExecutionOverdue{"Csr", "Виконання по зовнішніх дорученнях прострочене"};
const ResourceString _strTaskDocumentsHaveOriginals{"Csr", "Присутні оригінали документів по дорученню"};
const ResourceString _strIncomingDocStagesKeyList{"Csr", "Ф\nВ\nЗ"};
const ResourceString _strIncomingDocStagesList{"Csr", "Формування\nВиконання\nЗачинений"};
const ResourceString _strStateCH{"Csr", "С"};
const ResourceString _strStateCHH{"Csr", "Дані не використовуються"};
const ResourceString _strPassiveDataCBH{"Csr", "Показувати дані, які не використовуються"};
const ResourceString _strCodeCH{"Csr", "Код"};
const ResourceString _strNameCH{"Csr", "Назва"};
const ResourceString _strFullNameCH{"Csr", "Повна назва"};
const ResourceString _strShortNameCH{"Csr", "Скорочення"};
const ResourceString _strAddressCH{"Csr", "Адреса"};
const ResourceString _strDateCH{"Csr", "Дата"};
const ResourceString _strNumberCH{"Csr", "Номер"};
const ResourceString _strCommentCH{"Csr", "Коментар"};
const ResourceString _strCommentCHH{"Csr", "Коментар"};
}
