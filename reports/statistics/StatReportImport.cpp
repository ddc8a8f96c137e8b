/*
 * Registers a parsed report in two phases. The first turns every code and name of the file into a
 * database key and checks that the report is not registered yet; any miss returns a refusal before
 * a row is written. The second creates the header, then for each string its line, its parameter
 * rows and their values, and last writes the header again as final. One statement object serves
 * nearly all of this, so it is closed each time before its text changes.
 */
#include "reports/statistics/StatReportImport.h"

#include "platform/Format.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/StatReportPeriods.h"
#include "reports/statistics/Stsr.h"

#include <QMap>

namespace rzstat {

namespace {

// The first column of the statement's first row for the one text it takes; unassigned for none.
Variant lookUp(TIBSQL& q, const QString& sql, const QString& value)
{
    // Closed on entry and again before returning, so that q can take another statement at once.
    // The value is copied out first, because the row is gone after Close. A statement passed here
    // must name its one parameter V.
    q.Close();
    q.SetSQLText(sql);
    q.ParamByName(QStringLiteral("V")).SetAsString(value);
    q.ExecQuery();
    const Variant found = q.Eof() ? Variant() : q.Fields(0).Value();
    q.Close();
    return found;
}

QString missing(const char* what, const QString& value)
{
    return Format(Stsr::_strImportEM2, QStringList{QString::fromUtf8(what), value});
}

// The keys found for one string of the file. Organisation stays unassigned when the string is not
// identified.
struct TResolvedString {
    Variant Organisation;
    Variant Category;
    QList<QPair<Variant, double>> Values;   // PARAM_ID, value
};

} // namespace

// Key is filled only after the final header write, so a refusal never carries the key of a partly
// written report.
TStatReportImport ImportStatReportFile(TIBDatabase* database, TIBTransaction* transaction, int department,
                                       TDateTime registerDate, const TStatReportFile& report)
{
    TStatReportImport result;
    // A transaction started here stays open on return, on a refusal too: nothing below commits or
    // rolls back.
    if (!transaction->InTransaction())
        transaction->StartTransaction();
    TIBSQL q(database, transaction);
    const Variant kind = lookUp(q, QStringLiteral("SELECT STAT_REPORT_ID FROM STAT_REPORTS_INFO WHERE STAT_REPORT_NUM=:V"), report.Kind);
    if (kind.IsEmptyOrNull()) {
        result.Refusal = missing("статистичний звіт", report.Kind);
        return result;
    }
    // An empty code is refused with a message of its own, as the general one would quote a blank.
    if (report.Organisation.isEmpty()) {
        result.Refusal = Stsr::_strRegistredStatReportEM4;
        return result;
    }
    const QString orgByCode = QStringLiteral("SELECT ACCOUNTABLE_ORGANIZATION_ID FROM ACCOUNTABLE_ORGANIZATIONS WHERE DEP_IDENT_CODE=:V");
    const Variant organisation = lookUp(q, orgByCode, report.Organisation);
    if (organisation.IsEmptyOrNull()) {
        result.Refusal = missing("організацію", report.Organisation);
        return result;
    }
    // The kind's parameters are read once into a map, so checking a value below costs no query.
    // Codes must match exactly, case included; if two parameters share a code, the one read last
    // is kept.
    QMap<QString, Variant> params;
    q.SetSQLText(QStringLiteral("SELECT PARAM_CODE, PARAM_ID FROM REPORT_PARAMS_INFO WHERE STAT_REPORT_ID=:K AND PARAM_CODE IS NOT NULL"));
    q.ParamByName(QStringLiteral("K")).SetAsInteger(kind.ToInt());
    for (q.ExecQuery(); !q.Eof(); q.Next())
        params.insert(q.Fields(0).AsString(), q.Fields(1).Value());
    q.Close();
    QList<TResolvedString> strings;
    for (const TStatReportFileString& s : report.Strings) {
        TResolvedString resolved;
        // Only an identified string has its organisation looked up; for the others NULL is written
        // later.
        if (s.Identified) {
            resolved.Organisation = lookUp(q, orgByCode, s.Organisation);
            if (resolved.Organisation.IsEmptyOrNull()) {
                result.Refusal = missing("організацію", s.Organisation);
                return result;
            }
        }
        resolved.Category = lookUp(q, QStringLiteral("SELECT DEP_CATEGORY_ID FROM DEPARTMENT_CATEGORIES WHERE DEP_CATEGORY_NAME=:V"),
                                   s.Category);
        if (resolved.Category.IsEmptyOrNull()) {
            result.Refusal = missing("категорію", s.Category);
            return result;
        }
        // One code outside the kind's parameters refuses the whole file, not just this value.
        for (const auto& [code, value] : s.Values) {
            if (!params.contains(code)) {
                result.Refusal = missing("параметр", code);
                return result;
            }
            resolved.Values.append({params.value(code), value});
        }
        // Appended once per string in file order; the write loop relies on this when it pairs
        // strings[i] with report.Strings[i].
        strings.append(resolved);
    }
    // COUNT(*) returns a row even when nothing matches, so the result is read without an Eof test.
    // The department is not part of the match: a report registered under another one counts too.
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS WHERE STAT_REPORT_ID=:K AND ACCOUNTABLE_ORGANIZATION_ID=:O "
                                "AND REPORT_YEAR=:RYEAR AND REPORT_PERIOD=:RPERIOD"));
    q.ParamByName(QStringLiteral("K")).SetAsInteger(kind.ToInt());
    q.ParamByName(QStringLiteral("O")).SetAsInteger(organisation.ToInt());
    q.ParamByName(QStringLiteral("RYEAR")).SetAsInteger(report.Year);
    q.ParamByName(QStringLiteral("RPERIOD")).SetAsInteger(report.Period);
    q.ExecQuery();
    const bool registered = q.Fields(0).AsInteger() != 0;
    q.Close();
    if (registered) {
        const QString name = lookUp(q, QStringLiteral("SELECT ACCOUNTABLE_ORG_NAME FROM ACCOUNTABLE_ORGANIZATIONS WHERE DEP_IDENT_CODE=:V"),
                                    report.Organisation)
                                 .ToString();
        // The full list holds the codes 0 to 19 in order, so the period code is itself the index;
        // value() gives an empty text for a code outside it.
        result.Refusal = Format(Stsr::_strRegistredStatReportEM5,
                                QStringList{report.Kind,
                                            StatReportPeriods::Entries(StatReportPeriods::kAnyInterval).value(report.Period)
                                                + QLatin1Char(' ') + QString::number(report.Year),
                                            name});
        return result;
    }

    const QString header = QStringLiteral("SELECT REGISTRED_STAT_REPORT_ID FROM STAT$INSREGISTREDSTATREPORT(:ID,:DEPID,:ORGANIZATION,"
                                          ":REGDATE,:RYEAR,:RPERIOD,:STATREPORTID,NULL,:FINALWRITE)");
    // Runs twice with the same fields: first with a NULL ID and FINALWRITE 0, which yields the new
    // key, then with that key and 1 once all strings are in. The key is read before Close drops
    // the row.
    const auto writeHeader = [&](const Variant& id, int finalWrite) {
        q.Close();
        q.SetSQLText(header);
        if (id.IsEmptyOrNull())
            q.ParamByName(QStringLiteral("ID")).Clear();
        else
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(id.ToInt());
        q.ParamByName(QStringLiteral("DEPID")).SetAsInteger(department);
        q.ParamByName(QStringLiteral("ORGANIZATION")).SetAsInteger(organisation.ToInt());
        q.ParamByName(QStringLiteral("REGDATE")).SetAsDate(registerDate);
        q.ParamByName(QStringLiteral("RYEAR")).SetAsInteger(report.Year);
        q.ParamByName(QStringLiteral("RPERIOD")).SetAsInteger(report.Period);
        q.ParamByName(QStringLiteral("STATREPORTID")).SetAsInteger(kind.ToInt());
        q.ParamByName(QStringLiteral("FINALWRITE")).SetAsInteger(finalWrite);
        q.ExecQuery();
        const Variant key = q.Fields(0).Value();
        q.Close();
        return key;
    };
    const Variant key = writeHeader(Variant(), 0);
    // A statement of its own, so that the UPDATE text is set once and only its parameters change
    // while q switches texts for every string.
    TIBSQL values(database, transaction);
    values.SetSQLText(QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=:V WHERE STAT_REPORT_STRING_ID=:S "
                                     "AND PARAM_ID=:P"));
    for (int i = 0; i < strings.size(); ++i) {
        const TStatReportFileString& s = report.Strings[i];
        q.SetSQLText(QStringLiteral("SELECT STAT_REPORT_STRING_ID FROM STAT$INSREGISTREDSTATREPORTSTR(:REPORTID,:NOTIDENTIFY,"
                                    ":ORGANIZATIONID,:DEPCATEGORYID,:ORGANIZATIONS)"));
        q.ParamByName(QStringLiteral("REPORTID")).SetAsInteger(key.ToInt());
        // The flag is the reverse of Identified: an identified string sends 0 and its
        // organisation's key, any other sends 1 and NULL.
        q.ParamByName(QStringLiteral("NOTIDENTIFY")).SetAsInteger(s.Identified ? 0 : 1);
        if (s.Identified)
            q.ParamByName(QStringLiteral("ORGANIZATIONID")).SetAsInteger(strings[i].Organisation.ToInt());
        else
            q.ParamByName(QStringLiteral("ORGANIZATIONID")).Clear();
        q.ParamByName(QStringLiteral("DEPCATEGORYID")).SetAsInteger(strings[i].Category.ToInt());
        q.ParamByName(QStringLiteral("ORGANIZATIONS")).SetAsInteger(s.Count);
        q.ExecQuery();
        const int line = q.Fields(0).AsInteger();
        q.Close();
        // Has to come before the values, which are written by UPDATE: that changes existing rows
        // and adds none. A string with three values makes one call here and three updates below.
        q.SetSQLText(QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:ID)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(line);
        q.ExecQuery();
        q.Close();
        for (const auto& [param, value] : strings[i].Values) {
            values.ParamByName(QStringLiteral("V")).SetAsFloat(value);
            values.ParamByName(QStringLiteral("S")).SetAsInteger(line);
            values.ParamByName(QStringLiteral("P")).SetAsInteger(param.ToInt());
            values.ExecQuery();
            values.Close();
        }
    }
    // The final write counts the organisations the strings cover.
    writeHeader(key, 1);
    result.Key = key;
    return result;
}

} // namespace rzstat
