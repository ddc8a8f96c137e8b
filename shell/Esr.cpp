#include "shell/Esr.h"

namespace Esr {
const ResourceString _strJanuary{"Esr", "Січень"};
const ResourceString _strFebruary{"Esr", "Лютий"};
const ResourceString _strMarch{"Esr", "Березень"};
const ResourceString _strApril{"Esr", "Квітень"};
const ResourceString _strMay{"Esr", "Травень"};
const ResourceString _strJune{"Esr", "Червень"};
const ResourceString _strJuly{"Esr", "Липень"};
const ResourceString _strAugust{"Esr", "Серпень"};
const ResourceString _strSeptember{"Esr", "Вересень"};
const ResourceString _strOctober{"Esr", "Жовтень"};
const ResourceString _strNovember{"Esr", "Листопад"};
const ResourceString _strDecember{"Esr", "Грудень"};
const ResourceString _strFirstQuarter{"Esr", "Перший квартал"};
const ResourceString _strSecondQuarter{"Esr", "Другий квартал"};
const ResourceString _strThirdQuarter{"Esr", "Третій квартал"};
const ResourceString _strFourthQuarter{"Esr", "Четвертий квартал"};
const ResourceString _strFirstHalfYear{"Esr", "Перше півріччя"};
const ResourceString _strSecondHalfYear{"Esr", "Друге півріччя"};
const ResourceString _strThreeQuarter{"Esr", "Три квартали"};
const ResourceString _strYear{"Esr", "Рік"};
const ResourceString _strRegJournalEM9{"Esr", "Після зміни типу шаблона на загальний дані про персональний шаблон будуть повністю видалені.\nВи дійсно бажаєте змінити тип шаблона?"};
const ResourceString _strRegJournalEM11{"Esr", "Створити персональний шаблон для обраного звіту?"};
const ResourceString _strCategoryParentLabel{"Esr", "Батьківська категорія"};
const ResourceString _strCategorySortOrderLabel{"Esr", "Порядок"};
const ResourceString _strCategorySummaryLabel{"Esr", "Назва категорії для підсумків"};
const ResourceString _strCategoryParentHint{"Esr", "Категорія, до якої належить поточна категорія"};
const ResourceString _strCategoryNameHint{"Esr", "Назва категорії"};
const ResourceString _strCategoryState{"Esr", "Категорія не використовується"};
const ResourceString _strCategorySortOrderHint{"Esr", "Прядок розташування категорії у звітах"};
const ResourceString _strCategorySummaryHint{"Esr", "Назва категорії для формування підсумків"};
const ResourceString _strCategoryLoopBack{"Esr", "Зазначена батьківська категорія створює розрив зв’язку між категоріями."};
const ResourceString _strCategorySelfLink{"Esr", "Категорія «%s» посилається сама на себе."};
const ResourceString _strCategorySummaryEmpty{"Esr", "Не визначено назву категорії для підсумку."};
const ResourceString _strCategoryDefaultSummary{"Esr", "Разом по категорії"};
const ResourceString _strAccountableOrgBox{"Esr", "Установа, що звітує"};
const ResourceString _strAccountableOrgSelfCategory{"Esr", "Категорія за власним класифікатором"};
const ResourceString _strAccountableOrgIdentCode{"Esr", "Код ЄДРПОУ"};
const ResourceString _strAccountableOrgName{"Esr", "Назва"};
const ResourceString _strAccountableOrgAddress{"Esr", "Адреса"};
const ResourceString _strAccountableOrgTelephone{"Esr", "Телефони"};
const ResourceString _strAccountableOrgLastName{"Esr", "Прізвище керівника"};
const ResourceString _strAccountableOrgFirstName{"Esr", "Ім’я керівника"};
const ResourceString _strAccountableOrgMiddleName{"Esr", "По батькові  керівника"};
const ResourceString _strAccountableOrgStateCategory{"Esr", "Категорія за державним класифікатором"};
const ResourceString _strAccountableOrgEMail{"Esr", "Електронна адреса"};
const ResourceString _strAccountableOrgComment{"Esr", "Коментар"};
const ResourceString _strAccountableOrgSelfCategoryHint{"Esr", "Категорія установи за власним класифікатором"};
const ResourceString _strAccountableOrgIdentCodeHint{"Esr", "ЄДРПОУ код установи"};
const ResourceString _strAccountableOrgNameHint{"Esr", "Повна назва установи"};
const ResourceString _strAccountableOrgAddressHint{"Esr", "Поштова адреса установи"};
const ResourceString _strAccountableOrgTelephoneHint{"Esr", "Контактні телефони"};
const ResourceString _strAccountableOrgLastNameHint{"Esr", "Прізвище керівника установи"};
const ResourceString _strAccountableOrgFirstNameHint{"Esr", "Ім’я керівника установи"};
const ResourceString _strAccountableOrgMiddleNameHint{"Esr", "По батькові  керівника установи"};
const ResourceString _strAccountableOrgStateCategoryHint{"Esr", "Категорія установи за державним класифікатором"};
const ResourceString _strAccountableOrgEMailHint{"Esr", "Електронна адреса організації"};
const ResourceString _strAccountableOrgDontUse{"Esr", "Дані не використовуються"};
const ResourceString _strAccountableOrgDontUseHint{"Esr", "Дані по цю установу більше не використовуються"};
const ResourceString _strPersonification{"Esr", "Персоніфікація"};
const ResourceString _strPersonificationHint{"Esr", "Персоніфікація даних по власних організаціях"};
const ResourceString _strAccountableOrgAdd{"Esr", "Додавання даних про підзвітну установу"};
const ResourceString _strAccountableOrgEdit{"Esr", "Редагування даних про підзвітну установу"};
const ResourceString _strAccountableOrgMultipleEdit{"Esr", "Пакетне редагування даних про підзвітні установи"};
const ResourceString _strAccountableOrgEM1{"Esr", "Не визначено категорію за власним класифікатором."};
const ResourceString _strAccountableOrgEM2{"Esr", "Не визначено категорію за державним класифікатором."};
const ResourceString _strAccountableOrgEM3{"Esr", "Не вірний код ЄДРПОУ підзвітної установи."};
const ResourceString _strAccountableOrgEM4{"Esr", "Не визначена назва підзвітної установи."};
const ResourceString _strAccountableOrgEM5{"Esr", "Невірна електронна адреса."};
const ResourceString _strAccountableOrgEM6{"Esr", "Підзвітна установа з кодом «%s» вже існує."};
const ResourceString _strAccountableOrgEM7{"Esr", "Підзвітна установа з назвою «%s» вже існує.\r\nВи дійсно бажаєте внести ці дані?"};
const ResourceString _strAdminUnitBox{"Esr", "Адміністративна одиниця"};
const ResourceString _strAdminUnitCategory{"Esr", "Категорія"};
const ResourceString _strAdminUnitCategoryHint{"Esr", "Категорія, до якої належить адміністративна одиниця"};
const ResourceString _strAdminUnitCode{"Esr", "Код"};
const ResourceString _strAdminUnitCodeHint{"Esr", "Код адміністративної одиниці"};
const ResourceString _strAdminUnitName{"Esr", "Назва"};
const ResourceString _strAdminUnitNameHint{"Esr", "Назва адміністративної одиниці"};
const ResourceString _strAdminUnitPopulationBox{"Esr", "Населення адміністративної одиниці"};
const ResourceString _strAdminUnitComment{"Esr", "Коментар"};
const ResourceString _strAdminUnitStartTerm{"Esr", "Термін використання даних з"};
const ResourceString _strAdminUnitStartTermHint{"Esr", "Початок дії"};
const ResourceString _strAdminUnitStopTerm{"Esr", "по"};
const ResourceString _strAdminUnitStopTermHint{"Esr", "Припинення дії"};
const ResourceString _strAdminUnitAdd{"Esr", "Додавання адміністративної одиниці"};
const ResourceString _strAdminUnitEdit{"Esr", "Редагування адміністративної одиниці"};
const ResourceString _strAdminUnitMultipleEdit{"Esr", "Пакетне редагування адміністративних одиниць"};
const ResourceString _strAdminUnitEM1{"Esr", "Не визначено категорію адміністративної одиниці."};
const ResourceString _strAdminUnitEM2{"Esr", "Невірний код адміністративної одиниці."};
const ResourceString _strAdminUnitEM3{"Esr", "Невірна назва адміністративної одиниці."};
const ResourceString _strAdminUnitEM4{"Esr", "Адміністративна одиниця з кодом «%s» вже існує у заданому інтервалі часу."};
const ResourceString _strAdminUnitEM5{"Esr", "Адміністративна одиниця «%s» вже існує у заданому інтервалі часу.\r\nВи дійсно бажаєте внести ці дані?"};
const ResourceString _strAdminUnitEM6{"Esr", "Не визначено населення адміністративної одиниці. Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strTermError{"Esr", "Дата припинення дії даних не може бути раніш або дорівнювати даті початку."};
const ResourceString _strPopulation{"Esr", "Кількість населення"};
const ResourceString _strPopulationAdd{"Esr", "Додавання даних про населення"};
const ResourceString _strPopulationEdit{"Esr", "Редагування даних про населення"};
const ResourceString _strPopulationCountCH{"Esr", "Кількість"};
const ResourceString _strPopulationDateHint{"Esr", "Дата підрахунку"};
const ResourceString _strPopulationDC{"Esr", "Ви дійсно бажаєте видалити обрані дані про населення адміністративної одиниці?"};
const ResourceString _strPopulationEM1{"Esr", "Кількість населення не може бути менша за 1."};
const ResourceString _strPopulationEM2{"Esr", "Дані про населення адміністративної одиниці станом на %s вже існують."};

const QStringList& ReportPeriods()
{
    static const QStringList periods = [] {
        QStringList list;
        for (const ResourceString* s :
             {&_strJanuary, &_strFebruary, &_strMarch, &_strApril, &_strMay, &_strJune,
              &_strJuly, &_strAugust, &_strSeptember, &_strOctober, &_strNovember,
              &_strDecember, &_strFirstQuarter, &_strSecondQuarter, &_strThirdQuarter,
              &_strFourthQuarter, &_strFirstHalfYear, &_strSecondHalfYear, &_strThreeQuarter,
              &_strYear})
            list << s->toString();
        return list;
    }();
    return periods;
}
}
