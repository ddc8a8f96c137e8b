/*
 * Carries a statistical report between the database and its XML file. On the way out
 * CollectStatReportFile fills a TStatReportFile from the registered strings plus the office's own
 * figures, StatReportFileRefusal judges it, and WriteStatReportFile puts it on a device;
 * CollectExportableStatReportFile joins the first two steps for callers with a window. On the way
 * in ReadStatReportFile parses the text token by token and checks each value before keeping it.
 * Writer and reader share the element names below and spell the same attribute names, so a change
 * of format has to be made in both.
 */
#include "StatReportFile.h"

#include "framework/foundation/Windowservice.h"
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/Format.h"
#include "reports/statistics/StatReportPrinting.h"
#include "reports/statistics/Stsr.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace rzstat {

namespace {

// A file is one root element holding strings, each of them holding values. The reader compares
// names exactly, so renaming one of these makes files written earlier unreadable.
const QString kRoot = QStringLiteral("statReport");
const QString kString = QStringLiteral("string");
const QString kValue = QStringLiteral("value");

QString number(double value) { return QString::number(value, 'g', 15); }

// The office's own figures of the kind's main print function for the whole office (department
// 1, every organisation): its rows of no category, with the values of the columns named as the
// kind's parameters, as one string of the office.
void appendOwnFigures(TIBDatabase* database, TIBTransaction* transaction, int kind, int year, int period,
                      const QString& ownCode, const QString& ownCategory, TStatReportFile& report)
{
    // One query object serves the three statements in turn, so each result is closed before the
    // next text is set.
    TIBSQL q(database, transaction);
    q.SetSQLText(QStringLiteral("SELECT MAIN_PRINT_FUNCTION FROM STAT_REPORTS_INFO WHERE STAT_REPORT_ID=:KIND"));
    q.ParamByName(QStringLiteral("KIND")).SetAsInteger(kind);
    q.ExecQuery();
    const QString function = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    // The name is put into the SQL text further down, as a procedure name cannot be a query
    // parameter. A kind without a function, or with a name the check does not accept, simply adds
    // no string of the office.
    if (!StatReportPrinting::IsProcedureName(database, transaction, function))
        return;
    // The codes double as column names of the function's result, and their order here becomes the
    // order of the values in the string.
    QStringList codes;
    q.SetSQLText(QStringLiteral("SELECT PARAM_CODE FROM REPORT_PARAMS_INFO WHERE STAT_REPORT_ID=:KIND AND PARAM_CODE IS NOT NULL "
                                "ORDER BY ORDINAL_PARAM_NUM"));
    q.ParamByName(QStringLiteral("KIND")).SetAsInteger(kind);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        codes << q.Fields(0).AsString();
    q.Close();
    q.SetSQLText(QStringLiteral("SELECT * FROM %1(1,NULL,:YEAR,:PERIOD)").arg(function));
    q.ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
    q.ParamByName(QStringLiteral("PERIOD")).SetAsInteger(period);
    q.ExecQuery();
    // Count and Identified keep their defaults, so the office stands in the file as one identified
    // organisation.
    TStatReportFileString own;
    own.Organisation = ownCode;
    own.Category = ownCategory;
    for (; !q.Eof(); q.Next()) {
        // Rows with a category are passed over; only those where it is null hold the office's own
        // figures. A result that has no such column at all gives nothing.
        const TField* category = q.FindField(QStringLiteral("DEP_CATEGORY_ID"));
        if (!category || !category->IsNull())
            continue;
        for (const QString& code : codes) {
            // A parameter without a column of its name, or with a null in it, is left out and not
            // written as 0.
            TField* field = q.FindField(code);
            if (field && !field->IsNull())
                own.Values.append({code, field->AsFloat()});
        }
    }
    q.Close();
    // With no figures found the string is dropped, so that a report with nothing registered either
    // stays empty and StatReportFileRefusal can say so.
    if (!own.Values.isEmpty())
        report.Strings.append(own);
}

} // namespace

// Attributes have to follow their start element directly, before any child or text, which fixes
// the order of the calls here. The device must already be open for writing, and closing it is left
// to the caller.
bool WriteStatReportFile(QIODevice& device, const TStatReportFile& report)
{
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    xml.writeAttribute(QStringLiteral("kind"), report.Kind);
    xml.writeAttribute(QStringLiteral("year"), QString::number(report.Year));
    xml.writeAttribute(QStringLiteral("period"), QString::number(report.Period));
    xml.writeAttribute(QStringLiteral("impersonal"), report.Impersonal ? QStringLiteral("1") : QStringLiteral("0"));
    // The flag is tested again here and for each string below, so an impersonal file holds no
    // organisation codes even when the caller left them in the structure.
    if (!report.Impersonal && !report.Organisation.isEmpty())
        xml.writeAttribute(QStringLiteral("organisation"), report.Organisation);
    for (const TStatReportFileString& s : report.Strings) {
        xml.writeStartElement(kString);
        xml.writeAttribute(QStringLiteral("category"), s.Category);
        xml.writeAttribute(QStringLiteral("count"), QString::number(s.Count));
        xml.writeAttribute(QStringLiteral("identified"), s.Identified ? QStringLiteral("1") : QStringLiteral("0"));
        if (!report.Impersonal && s.Identified && !s.Organisation.isEmpty())
            xml.writeAttribute(QStringLiteral("organisation"), s.Organisation);
        for (const auto& v : s.Values) {
            xml.writeStartElement(kValue);
            xml.writeAttribute(QStringLiteral("param"), v.first);
            xml.writeCharacters(number(v.second));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer keeps its error state once a write to the device fails, so one check at the end
    // covers the whole document.
    return !xml.hasError();
}

// Goes through the start elements in document order and needs no recursion: the first must be the
// root, a string opens a new entry, and a value joins the latest entry. The report is emptied at
// the start and again on refusal, so the caller never sees a half-read one. On success the error
// text is left untouched.
bool ReadStatReportFile(QIODevice& device, TStatReportFile& report, QString& error)
{
    report = TStatReportFile();
    QXmlStreamReader xml(&device);
    // Every refusal goes through here, so that the message and the emptied report always come
    // together.
    const auto fail = [&](const QString& text) {
        error = text;
        report = TStatReportFile();
        return false;
    };
    const auto text = [](const QXmlStreamAttributes& a, const char* name) {
        return a.value(QString::fromLatin1(name)).toString();
    };
    // A whole number within [low, high]; false for anything else.
    const auto whole = [](const QString& value, qint64 low, qint64 high, int& number) {
        // Parsing into 64 bits before the comparison keeps the cast to int from wrapping:
        // 3000000000 parses, exceeds the upper bound of int and is refused. Empty text, "12.5" and
        // "abc" fail the conversion itself.
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!ok || n < low || n > high)
            return false;
        number = int(n);
        return true;
    };
    bool inRoot = false;
    TStatReportFileString* current = nullptr;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Refused at the token, before the root element is looked at, so no document that declares
        // entities of its own gets as far as its content.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return fail(Stsr::_strCsrDocumentType);
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Number of the string being filled, for messages about its values. The string is already
        // in the list by then, so the size is its number counted from 1.
        const QString line = QString::number(report.Strings.size());
        if (!inRoot) {
            if (xml.name() != kRoot)
                return fail(Stsr::_strCsrNotReport);
            inRoot = true;
            // All three attributes must be present before the numbers are checked, so that a
            // missing year is reported as an incomplete header and not as a bad year.
            report.Kind = text(a, "kind");
            const QString year = text(a, "year"), period = text(a, "period");
            if (report.Kind.isEmpty() || year.isEmpty() || period.isEmpty())
                return fail(Stsr::_strCsrHeaderMissing);
            // The bounds the register keeps: a year after 1900 and one of its twenty periods.
            if (!whole(year, 1901, 9999, report.Year))
                return fail(Format(Stsr::_strCsrBadYear, QStringList{year}));
            if (!whole(period, 0, 19, report.Period))
                return fail(Format(Stsr::_strCsrBadPeriod, QStringList{period}));
            // Only "1" makes the report impersonal; a missing attribute means it is not. Codes
            // found in an impersonal file are ignored, here and in its strings.
            report.Impersonal = a.value(QStringLiteral("impersonal")) == QLatin1String("1");
            report.Organisation = report.Impersonal ? QString() : text(a, "organisation");
        } else if (xml.name() == kString) {
            // The string is not in the list yet, hence the added 1: the first one is reported as
            // 1, as its values are through the size alone.
            const QString number = QString::number(report.Strings.size() + 1);
            TStatReportFileString s;
            s.Category = text(a, "category");
            const QString count = text(a, "count");
            if (s.Category.isEmpty() || count.isEmpty())
                return fail(Format(Stsr::_strCsrStringIncomplete, QStringList{number}));
            if (!whole(count, 1, std::numeric_limits<int>::max(), s.Count))
                return fail(Format(Stsr::_strCsrBadCount, QStringList{number, count}));
            // Identified unless the file says "0", which matches the default of the structure when
            // the attribute is absent.
            s.Identified = a.value(QStringLiteral("identified")) != QLatin1String("0");
            s.Organisation = report.Impersonal ? QString() : text(a, "organisation");
            report.Strings.append(s);
            // Points into the list, and a later append may move the entries. It is therefore taken
            // anew after each append.
            current = &report.Strings.last();
        } else if (xml.name() == kValue && current) {
            const QString param = text(a, "param");
            // Reads on to the end tag of the value, so the loop goes on with the element after it.
            const QString written = xml.readElementText().trimmed();
            if (param.isEmpty())
                return fail(Format(Stsr::_strCsrValueIncomplete, QStringList{line}));
            bool ok = false;
            const double value = written.toDouble(&ok);
            // Counts of appeals: finite and not negative, as the register keeps them.
            if (!ok || !std::isfinite(value) || value < 0)
                return fail(Format(Stsr::_strCsrBadValue, QStringList{line, written, param}));
            current->Values.append({param, value});
        } else {
            return fail(Format(Stsr::_strCsrUnknownElement, QStringList{xml.name().toString()}));
        }
    }
    // The loop also ends on malformed or cut-off XML, with the strings read so far in the report;
    // without this check such a file would pass as complete.
    if (xml.hasError())
        return fail(Format(Stsr::_strCsrXmlError, QStringList{QString::number(xml.lineNumber()), xml.errorString()}));
    if (!inRoot)
        return fail(Stsr::_strCsrNotReport);
    return true;
}

// Relies on the order of the rows: they come sorted by report, string and parameter, so one pass
// can rebuild the strings. The office's own figures go last. A kind that is not found leaves Kind
// empty.
TStatReportFile CollectStatReportFile(TIBDatabase* database, TIBTransaction* transaction, int kind, int year,
                                      int period, bool impersonal)
{
    TStatReportFile report;
    report.Year = year;
    report.Period = period;
    report.Impersonal = impersonal;
    // A transaction the caller already has running is used as it is and left open; only one
    // started here is committed at the end.
    const bool started = !transaction->InTransaction();
    if (started)
        transaction->StartTransaction();
    TIBSQL q(database, transaction);
    q.SetSQLText(QStringLiteral("SELECT STAT_REPORT_NUM FROM STAT_REPORTS_INFO WHERE STAT_REPORT_ID=:KIND"));
    q.ParamByName(QStringLiteral("KIND")).SetAsInteger(kind);
    q.ExecQuery();
    if (!q.Eof())
        report.Kind = q.FieldByName(QStringLiteral("STAT_REPORT_NUM")).AsString();
    q.Close();
    // The office itself: its code and its category.
    QString ownCode, ownCategory;
    // The second query is reached only when the first gives no code, or a code of blanks alone.
    // Its category comes by an outer join and may be empty, in which case StatReportFileRefusal
    // turns down a report that holds the office's string.
    for (const QString& sql :
         {QStringLiteral("SELECT FIRST 1 O.DEP_IDENT_CODE,C.DEP_CATEGORY_NAME FROM ACCOUNTABLE_ORGANIZATIONS O JOIN "
                         "DEPARTMENT_CATEGORIES C ON C.DEP_CATEGORY_ID=O.DEP_CATEGORY_ID WHERE C.IS_SELF=1 AND "
                         "O.DEP_IDENT_CODE IS NOT NULL ORDER BY O.ACCOUNTABLE_ORGANIZATION_ID"),
          QStringLiteral("SELECT D.DEP_IDENT_CODE,C.DEP_CATEGORY_NAME FROM DEPARTMENT_INFO D LEFT JOIN DEPARTMENT_CATEGORIES C "
                         "ON C.DEP_CATEGORY_ID=D.DEP_CATEGORY_ID WHERE D.DEPARTMENT_INFO_ID=1")}) {
        q.SetSQLText(sql);
        q.ExecQuery();
        if (!q.Eof()) {
            ownCode = q.Fields(0).AsString().trimmed();
            ownCategory = q.Fields(1).AsString();
        }
        q.Close();
        if (!ownCode.isEmpty())
            break;
    }
    if (!impersonal)
        report.Organisation = ownCode;
    q.SetSQLText(QStringLiteral(
        "SELECT S.STAT_REPORT_STRING_ID,S.NOT_IDENTIFY,S.ORGANIZATIONS_IN_STRING,S.DEP_IDENT_CODE,S.DEP_CATEGORY_NAME,"
        "D.PARAM_CODE,D.CURRENT_PARAM_VALUE FROM REGISTRED_STAT_REPORTS R JOIN REGISTRED_STAT_REPORT_STRS_VIEW S "
        "ON S.REGISTRED_STAT_REPORT_ID=R.REGISTRED_STAT_REPORT_ID LEFT JOIN REGISTRED_STAT_REPORT_DATA_VIEW D "
        "ON D.STAT_REPORT_STRING_ID=S.STAT_REPORT_STRING_ID WHERE R.STAT_REPORT_ID=:KIND AND R.REPORT_YEAR=:RYEAR "
        "AND R.REPORT_PERIOD=:RPERIOD ORDER BY R.REGISTRED_STAT_REPORT_ID,S.STAT_REPORT_STRING_ID,D.ORDINAL_PARAM_NUM"));
    q.ParamByName(QStringLiteral("KIND")).SetAsInteger(kind);
    q.ParamByName(QStringLiteral("RYEAR")).SetAsInteger(year);
    q.ParamByName(QStringLiteral("RPERIOD")).SetAsInteger(period);
    q.ExecQuery();
    int string = 0;
    for (; !q.Eof(); q.Next()) {
        const int id = q.FieldByName(QStringLiteral("STAT_REPORT_STRING_ID")).AsInteger();
        // The first row opens a string whatever its id, as the starting 0 is no real mark. Rows
        // with ids 7, 7 and 9 give two strings, the first with two parameters.
        if (report.Strings.isEmpty() || id != string) {
            string = id;
            TStatReportFileString s;
            s.Identified = q.FieldByName(QStringLiteral("NOT_IDENTIFY")).AsInteger() == 0;
            s.Count = q.FieldByName(QStringLiteral("ORGANIZATIONS_IN_STRING")).AsInteger();
            s.Category = q.FieldByName(QStringLiteral("DEP_CATEGORY_NAME")).AsString();
            if (s.Identified && !impersonal)
                s.Organisation = q.FieldByName(QStringLiteral("DEP_IDENT_CODE")).AsString();
            report.Strings.append(s);
        }
        // The outer join gives a string without values one row with a null code; it stays in the
        // report with an empty list.
        if (!q.FieldByName(QStringLiteral("PARAM_CODE")).IsNull())
            report.Strings.last().Values.append({q.FieldByName(QStringLiteral("PARAM_CODE")).AsString(),
                                                 q.FieldByName(QStringLiteral("CURRENT_PARAM_VALUE")).AsFloat()});
    }
    q.Close();
    appendOwnFigures(database, transaction, kind, year, period, impersonal ? QString() : ownCode, ownCategory, report);
    if (started)
        transaction->Commit();
    return report;
}

// The checks run from the whole to the detail and the first that applies gives the message. An
// impersonal report needs no organisation, yet each of its strings still needs a category, since
// ReadStatReportFile refuses a string without one.
QString StatReportFileRefusal(const TStatReportFile& report)
{
    if (report.Strings.isEmpty())
        return Stsr::_strExportNothing;
    if (!report.Impersonal && report.Organisation.isEmpty())
        return Stsr::_strExportNoOrganisation;
    for (const TStatReportFileString& s : report.Strings)
        if (s.Category.isEmpty())
            return Stsr::_strExportNoCategory;
    return QString();
}

std::optional<TStatReportFile> CollectExportableStatReportFile(QWidget* owner, TIBDatabase* database,
                                                               TIBTransaction* transaction, int kind, int year,
                                                               int period, bool impersonal)
{
    TStatReportFile report = CollectStatReportFile(database, transaction, kind, year, period, impersonal);
    const QString refusal = StatReportFileRefusal(report);
    if (refusal.isEmpty())
        return report;
    // The user has been told by the time none is returned, so callers just stop and show nothing
    // more.
    ShowMessageBox(owner, refusal, MB_ICONERROR);
    return std::nullopt;
}

} // namespace rzstat
