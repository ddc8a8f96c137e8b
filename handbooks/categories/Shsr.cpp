/*
 * Defines the Ukrainian texts of the data-by-categories window under the group name "Shsr".
 * General captions come first, then the delete questions in singular and plural pairs for eight
 * kinds of record, then one duplicate question for each kind in the same order. The questions are
 * whole sentences because the Ukrainian participle agrees with the noun in gender and case, so a
 * noun could not simply be inserted into one pattern.
 */
#include "handbooks/categories/Shsr.h"

namespace Shsr {
// The header's extern declarations give these constants external linkage; without them const would
// keep each one private to this file. The macro is undefined at the end, as its short name could
// clash with others.
#define RS(name, text) const ResourceString name{"Shsr", text}
RS(_strCategoryItemsCaption, "Дані, що поділяються за категоріями");
RS(_strCategoriesBox, "Категорії");
RS(_strCategoriesTreeHint, "Категорії розподілу даних");
RS(_strShowPassiveCategory, "Пасивні категорії");
RS(_strShowPassiveCategoryHint, "Показувати невикористовувані категорії");
RS(_strFilterBox, "Фільтр");
RS(_strCodeLabel, "Код");
// This hint and the one for the name quote their shortcuts, so text and key have to be changed
// together.
RS(_strCodeEditHint, "Ctrl+Shift+C – фільтр за кодом");
RS(_strNameLabel, "Назва чи ім'я");
RS(_strNameEditHint, "Ctrl+Shift+N – фільтр за назвою");
RS(_strShowPassiveNames, "Пасивні");
RS(_strShowPassiveNamesHint, "Показувати невикористовувані дані");
RS(_strDontUseCategories, "Не враховувати розподіл на категорії");
RS(_strDontUseCategoriesHint, "Відображати дані без врахування розподілу на категорії");
// A one-letter title for a narrow column; the hint that follows carries its meaning.
RS(_strDontUseTitle, "С");
RS(_strDontUseHint, "Дані не використовуються");
RS(_strCodeTitle, "Код");
RS(_strNameTitle, "Назва");
RS(_strDescriptionTitle, "Коментар");
RS(_strPersonalizedTitle, "П");
RS(_strPersonalizedHint, "Ознака персоніфікованих даних");
// The same letter as _strPersonalizedTitle but a separate text, so changing one does not change
// the other.
RS(_strPersonifyDataKeyList, "П");
RS(_strPersonifyDataList, "Персоніфіковані дані");
RS(_strPassiveMark, "×");
RS(_strCloseCaption, "Зачинити");
RS(_strCloseHint, "Зачинити поточне вікно");
RS(_strRelDirectory, "Довідник");
RS(_strRelDirectoryHint, "Довідник, що відповідає поточній групі категорій");
RS(_strPersonification, "Персоніфікація");
RS(_strPersonificationHint, "Персоніфікація даних по власних організаціях");
RS(_strPrintHint, "Друк поточного довідника");
RS(_strDataExport, "Експортування");

// Agreement shows here: "обрану" for an official, "обраного" for an executive, "обране" for a
// question.
RS(_strOfficialDC, "Ви дійсно бажаєте видалити обрану посадову особу?");
RS(_strOfficialMDC, "Ви дійсно бажаєте видалити обраних посадових осіб?");
RS(_strExecutiveDC, "Ви дійсно бажаєте видалити обраного виконавця?");
RS(_strExecutiveMDC, "Ви дійсно бажаєте видалити обраних виконавців?");
RS(_strAccountableOrgDC, "Ви дійсно бажаєте видалити обрану підзвітну установу?");
RS(_strAccountableOrgMDC, "Ви дійсно бажаєте видалити обрані підзвітні установи?");
RS(_strAdminUnitDC, "Ви дійсно бажаєте видалити обрану адміністративну одиницю?");
RS(_strAdminUnitMDC, "Ви дійсно бажаєте видалити обрані адміністративні одиниці?");
RS(_strQuestionDC, "Ви дійсно бажаєте видалити обране питання?");
RS(_strQuestionMDC, "Ви дійсно бажаєте видалити обрані питання?");
RS(_strCorrespondentsDC, "Ви дійсно бажаєте видалити обраного кореспондента?");
RS(_strCorrespondentsMDC, "Ви дійсно бажаєте видалити обраних кореспондентів?");
RS(_strDocTypeDC, "Ви дійсно бажаєте видалити обраний тип документів?");
RS(_strDocTypeMDC, "Ви дійсно бажаєте видалити обрані типи документів?");
RS(_strNomAffairDC, "Ви дійсно бажаєте видалити обрану справу?");
RS(_strNomAffairMDC, "Ви дійсно бажаєте видалити обрані справи?");

// These have no plural partner, since the question is about duplicating a single record.
RS(_strOfficialDupC, "Ви дійсно бажаєте дублювати обрану посадову особу?");
RS(_strExecutiveDupC, "Ви дійсно бажаєте дублювати обраного виконавця?");
RS(_strAccountableOrgDupC, "Ви дійсно бажаєте дублювати обрану підзвітну установу?");
RS(_strAdminUnitDupC, "Ви дійсно бажаєте дублювати обрану адміністративну одиницю?");
RS(_strQuestionDupC, "Ви дійсно бажаєте дублювати обране питання?");
RS(_strCorrespondentsDupC, "Ви дійсно бажаєте дублювати обраного кореспондента?");
RS(_strDocTypeDupC, "Ви дійсно бажаєте дублювати обраний тип документів?");
RS(_strNomAffairDupC, "Ви дійсно бажаєте дублювати обрану справу?");
#undef RS
} // namespace Shsr
