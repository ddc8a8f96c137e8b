#include "StatReportFile.h"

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

} // namespace rzstat
