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
