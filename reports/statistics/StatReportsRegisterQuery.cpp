/*
 * Composes the SQL texts for listing, editing, locking and printing registered reports, without
 * running any of them. ListText adds its conditions one by one, with a flag telling whether a
 * WHERE already stands. Filter values and the edited key are written into the text as numbers or
 * dates, while the other keys stay parameters for the caller to fill.
 */
#include "reports/statistics/StatReportsRegisterQuery.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"

#include <QDate>

#include <cmath>

namespace StatReportsRegisterQuery {

namespace {

QString isoDate(TDateTime value)
{
    return QLatin1Char('\'') + QDate(1899, 12, 30).addDays(qint64(std::floor(value))).toString(Qt::ISODate) + QLatin1Char('\'');
}

} // namespace

// The filter's value is one above the stored code, so that 0 can mean no period: 1 gives code 0, 5
// gives 4, and 0 or less gives -1, which adds no condition.
int PeriodCode(std::int32_t periodValue) { return periodValue >= 1 ? periodValue - 1 : -1; }

// A selector other than 0 lists the strings of one report and ignores department and filter; extra
// and orderBy apply to both forms. Qualified names in fields and extra must use the alias of the
// form chosen, S for strings and R for reports.
QString ListText(const QString& fields, const TRegistredStatReportsFilter* filter, std::int32_t department,
                 bool applyFilters, int selector, const QString& extra, const QString& orderBy)
{
    QString text = QStringLiteral("SELECT ") + fields;
    bool where = false;
    if (selector != 0) {
        text += QStringLiteral(" FROM REGISTRED_STAT_REPORT_STRS_VIEW S WHERE S.REGISTRED_STAT_REPORT_ID=:REGISTRED_STAT_REPORT_ID");
        where = true;
    } else {
        text += QStringLiteral(" FROM REGISTRED_STAT_REPORTS_VIEW R");
        // Without applyFilters the department condition goes too; a null filter with it still
        // keeps the list to the department.
        if (applyFilters) {
            text += GetWhereOrAnd(where) + QStringLiteral("DEPARTMENT_INFO_ID=") + QString::number(department);
            if (filter) {
                // Day 0 means that the bound is not set. The start is included and the stop is
                // not: 45292 and 45323 cover exactly January 2024.
                if (std::floor(filter->Receive.StartTerm) != 0)
                    text += GetWhereOrAnd(where) + QStringLiteral("R.REGISTER_DATE>=") + isoDate(filter->Receive.StartTerm);
                if (std::floor(filter->Receive.StopTerm) != 0)
                    text += GetWhereOrAnd(where) + QStringLiteral("R.REGISTER_DATE<") + isoDate(filter->Receive.StopTerm);
                if (!filter->Org.Key.IsEmptyOrNull())
                    text += GetWhereOrAnd(where) + QStringLiteral("R.ACCOUNTABLE_ORGANIZATION_ID=")
                        + QString::number(VarToIntDef(filter->Org.Key, 0));
                if (!filter->StatRep.Key.IsEmptyOrNull())
                    text += GetWhereOrAnd(where) + QStringLiteral("R.STAT_REPORT_ID=")
                        + QString::number(VarToIntDef(filter->StatRep.Key, 0));
                if (filter->Year != 0)
                    text += GetWhereOrAnd(where) + QStringLiteral("R.REPORT_YEAR=") + QString::number(filter->Year);
                if (PeriodCode(filter->Period) >= 0)
                    text += GetWhereOrAnd(where) + QStringLiteral("R.REPORT_PERIOD=") + QString::number(PeriodCode(filter->Period));
            }
        }
    }
    // The brackets keep an OR inside the extra condition from loosening the conditions before it.
    if (!extra.isEmpty())
        text += GetWhereOrAnd(where) + QLatin1Char('(') + extra + QLatin1Char(')');
    if (!orderBy.isEmpty())
        text += QLatin1Char(' ') + orderBy;
    return text;
}

// The left joins keep the report in the result, with nulls, even when its organisation or its kind
// is not found.
QString EditText(std::int32_t id)
{
    return QStringLiteral("SELECT R.*,O.CODE,O.NAME,I.STAT_REPORT_NUM,I.REP_RECEIVE_INTERVALS,I.STAT_REPORT_COMMENT "
                          "FROM REGISTRED_STAT_REPORTS R LEFT JOIN ACCOUNTABLE_ORGANIZATIONS_VIEW O ON R.ACCOUNTABLE_ORGANIZATION_ID=O.ID "
                          "LEFT JOIN STAT_REPORTS_INFO_VIEW I ON R.STAT_REPORT_ID=I.STAT_REPORT_ID WHERE R.REGISTRED_STAT_REPORT_ID=")
        + QString::number(id);
}

// WITH LOCK holds the row until the transaction ends. It reads the table directly, since Firebird
// does not allow such a lock through a view or a join.
QString LockText()
{
    return QStringLiteral("SELECT REGISTRED_STAT_REPORT_ID FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:ID WITH LOCK");
}

// A kind without a REPORTS row still gives a line, with a null REPORT_SYS_CODE. The alias S stands
// for the reports view here, not for the strings as in ListText.
QString PrintText()
{
    return QStringLiteral("SELECT I.STAT_REPORT_ID,I.MAIN_PRINT_FUNCTION,I.SECOND_PRINT_FUNCTION,I.SECOND_DATASOURCE,"
                          "I.SIGNATURE_FUNCTION,R.REPORT_SYS_CODE,S.ACCOUNTABLE_ORGANIZATION_ID,S.ACCOUNTABLE_ORG_NAME,"
                          "S.REPORT_YEAR,S.REPORT_PERIOD FROM REGISTRED_STAT_REPORTS_VIEW S "
                          "LEFT JOIN STAT_REPORTS_INFO I ON I.STAT_REPORT_ID = S.STAT_REPORT_ID "
                          "LEFT JOIN REPORTS R ON R.REPORT_ID = I.REPORT_ID WHERE S.REGISTRED_STAT_REPORT_ID=:ID");
}

}
