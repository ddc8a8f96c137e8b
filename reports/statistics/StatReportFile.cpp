#include "StatReportFile.h"

#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rzstat {

namespace {

const QString kRoot = QStringLiteral("statReport");
const QString kString = QStringLiteral("string");
const QString kValue = QStringLiteral("value");

QString number(double value) { return QString::number(value, 'g', 15); }

} // namespace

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
    return !xml.hasError();
}

bool ReadStatReportFile(QIODevice& device, TStatReportFile& report, QString& error)
{
    report = TStatReportFile();
    QXmlStreamReader xml(&device);
    const auto fail = [&](const QString& text) {
        error = text;
        return false;
    };
    const auto integer = [](const QXmlStreamAttributes& a, const QString& name, bool& ok) {
        return a.value(name).toString().toInt(&ok);
    };
    bool inRoot = false;
    TStatReportFileString* current = nullptr;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return fail(QStringLiteral("document type declarations are not read"));
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        bool ok = true;
        if (!inRoot) {
            if (xml.name() != kRoot)
                return fail(QStringLiteral("not a statistical report"));
            inRoot = true;
            report.Kind = a.value(QStringLiteral("kind")).toString();
            bool yearOk = false, periodOk = false;
            report.Year = integer(a, QStringLiteral("year"), yearOk);
            report.Period = integer(a, QStringLiteral("period"), periodOk);
            report.Impersonal = a.value(QStringLiteral("impersonal")) == QLatin1String("1");
            report.Organisation = report.Impersonal ? QString() : a.value(QStringLiteral("organisation")).toString();
            if (report.Kind.isEmpty() || !yearOk || !periodOk)
                return fail(QStringLiteral("the report's kind, year or period is missing"));
        } else if (xml.name() == kString) {
            TStatReportFileString s;
            s.Category = a.value(QStringLiteral("category")).toString();
            s.Count = integer(a, QStringLiteral("count"), ok);
            s.Identified = a.value(QStringLiteral("identified")) != QLatin1String("0");
            s.Organisation = report.Impersonal ? QString() : a.value(QStringLiteral("organisation")).toString();
            if (!ok || s.Category.isEmpty())
                return fail(QStringLiteral("a string without its category or count"));
            report.Strings.append(s);
            current = &report.Strings.last();
        } else if (xml.name() == kValue && current) {
            const QString param = a.value(QStringLiteral("param")).toString();
            const double value = xml.readElementText().trimmed().toDouble(&ok);
            if (param.isEmpty() || !ok)
                return fail(QStringLiteral("a value without its parameter or number"));
            current->Values.append({param, value});
        } else {
            return fail(QStringLiteral("unknown element ") + xml.name().toString());
        }
    }
    if (xml.hasError())
        return fail(xml.errorString());
    if (!inRoot)
        return fail(QStringLiteral("not a statistical report"));
    return true;
}

TStatReportFile CollectStatReportFile(TIBDatabase* database, TIBTransaction* transaction, int kind, int year,
                                      int period, bool impersonal)
{
    TStatReportFile report;
    report.Year = year;
    report.Period = period;
    report.Impersonal = impersonal;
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
    if (!impersonal) {
        q.SetSQLText(QStringLiteral("SELECT FIRST 1 O.DEP_IDENT_CODE FROM ACCOUNTABLE_ORGANIZATIONS O JOIN DEPARTMENT_CATEGORIES C "
                                    "ON C.DEP_CATEGORY_ID=O.DEP_CATEGORY_ID WHERE C.IS_SELF=1 AND O.DEP_IDENT_CODE IS NOT NULL "
                                    "ORDER BY O.ACCOUNTABLE_ORGANIZATION_ID"));
        q.ExecQuery();
        if (!q.Eof())
            report.Organisation = q.FieldByName(QStringLiteral("DEP_IDENT_CODE")).AsString();
        q.Close();
    }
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
        if (!q.FieldByName(QStringLiteral("PARAM_CODE")).IsNull())
            report.Strings.last().Values.append({q.FieldByName(QStringLiteral("PARAM_CODE")).AsString(),
                                                 q.FieldByName(QStringLiteral("CURRENT_PARAM_VALUE")).AsFloat()});
    }
    q.Close();
    if (started)
        transaction->Commit();
    return report;
}

} // namespace rzstat
