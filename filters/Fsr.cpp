/*
 * Defines the Ukrainian texts of the selection windows, each a ResourceString made from the group
 * name Fsr and the text itself. The header must be included here: a const object at namespace
 * scope has internal linkage unless an earlier extern declaration says otherwise, and without it
 * other source files could not link to these texts. The journal selector's table stores pointers
 * to some of these objects, so they have to keep static lifetime.
 */
#include "filters/Fsr.h"

namespace Fsr {

const ResourceString _strStateCH{"Fsr", "С"};
// The state column is only 19 units wide and its caption a single letter, so this hint carries the
// meaning.
const ResourceString _strStateCHH{"Fsr", "Дані не використовуються"};
const ResourceString _strCodeCH{"Fsr", "Код"};
const ResourceString _strNameCH{"Fsr", "Назва"};
// Takes the place of the name caption in the journal's questions list, while the code caption
// above serves all the journal lists.
const ResourceString _strContentCH{"Fsr", "Зміст"};
const ResourceString _strOfficialNameCH{"Fsr", "ПІБ"};
const ResourceString _strOfficialNameCHH{"Fsr", "Прізвище, ім’я та по батькові особи"};
const ResourceString _strPassiveDataCB{"Fsr", "Пасивні дані"};
const ResourceString _strPassiveDataCBH{"Fsr", "Показувати дані, які не використовуються"};
const ResourceString _strShortCategoriesCB{"Fsr", "Пасивні категорії"};
const ResourceString _strShortCategoriesCBH{"Fsr", "Показувати категорії, які не використовуються"};
const ResourceString _strCategoryNameCH{"Fsr", "Назва категорії"};

const ResourceString _strStatReportsCCHH{"Fsr", "Системний код звіту"};
const ResourceString _strStatReportsNCHH{"Fsr", "Назва звіту"};
const ResourceString _strObtainTypeCodeCHH{"Fsr", "Код варіанта надходження"};
const ResourceString _strObtainTypeNameCHH{"Fsr", "Назва варіанта надходження"};
// The journal selector puts one of these five texts on its filter box, by handbook; its report and
// obtaining type lists have no such box.
const ResourceString _strUnusedDocumentsCB{"Fsr", "Включаючи невикористовувані документи"};
const ResourceString _strUnusedAffairsCB{"Fsr", "Включаючи невикористовувані справи"};
const ResourceString _strUnusedQuestionsCB{"Fsr", "Включаючи невикористовувані питання"};
const ResourceString _strUnusedOfficialsCB{"Fsr", "Включаючи невикористовуваних осіб"};
const ResourceString _strUnusedExecutivesCB{"Fsr", "Включаючи недіючих виконавців"};
const ResourceString _strDocumentTypeCodeCHH{"Fsr", "Код типу документів"};
const ResourceString _strDocumentTypeNameCHH{"Fsr", "Назва типу документів"};
const ResourceString _strAffairCodeCHH{"Fsr", "Код справи"};
const ResourceString _strAffairNameCHH{"Fsr", "Назва справи"};
const ResourceString _strQuestionCodeCHH{"Fsr", "Код питання"};
const ResourceString _strQuestionContentCHH{"Fsr", "Зміст питання"};
const ResourceString _strOfficialCodeCHH{"Fsr", "Код посадової особи"};
const ResourceString _strExecutiveCodeCHH{"Fsr", "Код виконавця"};
const ResourceString _strExecutiveNameCHH{"Fsr", "Назва виконавця"};

const ResourceString _strDeclarantCategories{"Fsr", "Категорія заявників"};
const ResourceString _strDeclarantCategoriesFNCHH{"Fsr", "Повна назва категорії"};
const ResourceString _strAddClassifyCategoryCodeCHH{"Fsr", "Код категорії"};
const ResourceString _strSocialStatusesNCHH{"Fsr", "Повна назва соціального статусу"};
const ResourceString _strComplControlTypesNCHH{"Fsr", "Назва варіанта контролю та розгляду"};
const ResourceString _strConsiderationResultsNCHH{"Fsr", "Назва результату розгляду"};
const ResourceString _strAccountableOrganizationNCHH{"Fsr", "Назва підзвітної установи"};
const ResourceString _strAdministrativeUnitNCHH{"Fsr", "Назва адміністративної одиниці"};
const ResourceString _strCorrespondentNCHH{"Fsr", "Повна назва кореспондента"};
// %1 is a placeholder for the data kind; a new wording must keep it, or the message no longer
// tells which kind was refused.
const ResourceString _strDataKindNotEdited{"Fsr", "Групи даних виду %1 не редагуються у цьому вікні."};

const ResourceString _strDataGroupNotFound{"Fsr", "Групу даних %1 не знайдено."};

// The first index counts from 0 while the data kinds count from 1, so kind 3 is row 2, and its
// last text, [2][3], is the one for removing all institutions. Rows and commands are told apart by
// position alone: a row inserted in the middle would give the later kinds the wrong captions.
const ResourceString _strSelectDataCaptions[6][4] = {
    {{"Fsr", "Додати особу у вибірку"}, {"Fsr", "Додати усіх осіб у вибірку"},
     {"Fsr", "Видалити особу з вибірки"}, {"Fsr", "Видалити усіх осіб з вибірки"}},
    {{"Fsr", "Додати виконавця у вибірку"}, {"Fsr", "Додати усіх виконавців у вибірку"},
     {"Fsr", "Видалити виконавця з вибірки"}, {"Fsr", "Видалити усіх виконавців з вибірки"}},
    {{"Fsr", "Додати установу у вибірку"}, {"Fsr", "Додати усі установи у вибірку"},
     {"Fsr", "Видалити установу з вибірки"}, {"Fsr", "Видалити усі установи з вибірки"}},
    {{"Fsr", "Додати адміністративні одиниці у вибірку"}, {"Fsr", "Додати всі адміністративні одиниці у вибірку"},
     {"Fsr", "Видалити адміністративні одиниці з вибірки"}, {"Fsr", "Видалити всі адміністративні одиниці з вибірки"}},
    {{"Fsr", "Додати питання у вибірку"}, {"Fsr", "Додати усі питання у вибірку"},
     {"Fsr", "Видалити питання з вибірки"}, {"Fsr", "Видалити усі питання з вибірки"}},
    {{"Fsr", "Додати кореспондентів у вибірку"}, {"Fsr", "Додати всіх кореспондентів у вибірку"},
     {"Fsr", "Видалити кореспондентів з вибірки"}, {"Fsr", "Видалити всіх кореспондентів з вибірки"}},
};

} // namespace Fsr
