/*
 * Drives an export through the hooks of the derived writers. Execute looks up the columns' fields,
 * then runs BeginWriting, one WriteRecord a record and EndWriting, with AbortWriting in place of
 * the rest after an exception. The writers fetch cells through FieldValue and ColumnField, which
 * read the fields_ that Execute filled, and use ExportValueKind to choose a format.
 */
#include "platform/export/DataExporter.h"

#include "platform/DesktopShell.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"

#include <cmath>

namespace {

const ResourceString _strWriteError{"DataExporter", "Не вдалося записати файл \"%1\": %2."};

// The engine's numbers of the date and time types.
constexpr unsigned kSqlTimestamp = 510;
constexpr unsigned kSqlTime = 560;
constexpr unsigned kSqlDate = 570;

// Takes bare digits, since a sign would count as one. A separator goes in where the digits left
// are a multiple of three: "1234567" is split before i = 1 and i = 4.
QString groupThousands(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return out;
}

}

TDataExporter::~TDataExporter() = default;

void TDataExporter::Execute()
{
    fields_.clear();
    // Keeps fields_ parallel to Columns, with null holding the place of a column without a field.
    for (const TExportColumn& column : Columns)
        fields_.push_back(column.FieldName.isEmpty() || !DataSet ? nullptr : DataSet->FindField(column.FieldName));
    if (OnBeginExport)
        OnBeginExport(this);
    try {
        if (DataSet)
            DataSet->First();
        BeginWriting();
        int recordNo = 0;
        while (DataSet && !DataSet->Eof()) {
            WriteRecord(++recordNo);
            DataSet->Next();
            if (OnExportedRecord)
                OnExportedRecord(this, recordNo);
        }
        EndWriting();
    } catch (...) {
        // Comes before OnEndExport, so the writer has let go of its file when the owner hears of
        // the end.
        AbortWriting();
        if (OnEndExport)
            OnEndExport(this);
        throw;
    }
    if (OnEndExport)
        OnEndExport(this);
    if (OnBeforeShowResult)
        OnBeforeShowResult(this);
    if (ShowFile)
        platform::ShellOpen(FileName);
}

TField* TDataExporter::ColumnField(int column) const
{
    return column >= 0 && column < int(fields_.size()) ? fields_[std::size_t(column)] : nullptr;
}

Variant TDataExporter::FieldValue(int column) const
{
    TField* field = ColumnField(column);
    return field ? field->Value() : Variant::Null();
}

QString TDataExporter::BooleanText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString TDataExporter::IntegerText(std::int64_t value)
{
    // Adding 1 before the negation keeps the smallest 64-bit value from overflowing.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t(-(value + 1)) + 1 : std::uint64_t(value);
    const QString digits = QString::number(magnitude);
    return (value < 0 ? QStringLiteral("-") : QString()) + groupThousands(digits);
}

QString TDataExporter::FloatText(double value)
{
    const QString text = QString::number(std::fabs(value), 'f', 2);
    const qsizetype point = text.indexOf(u'.');
    // A value that rounds to zero loses its sign: -0.004 gives "0.00", while -1234.5 keeps the
    // minus.
    const bool negative = value < 0 && text != QStringLiteral("0.00");
    return (negative ? QStringLiteral("-") : QString()) + groupThousands(text.left(point)) + text.mid(point);
}

TExportValueKind ExportValueKind(const Variant& value, const TField* field)
{
    if (value.IsEmptyOrNull())
        return TExportValueKind::Null;
    switch (value.VarType()) {
    case varBoolean:
        return TExportValueKind::Boolean;
    case varDate: {
        // The field's type goes first, so a timestamp at midnight stays a DateTime. Without one,
        // 38000.0 is a Date, 0.25 a Time and 38000.25 a DateTime.
        const unsigned type = field ? field->SQLType() : 0;
        if (type == kSqlDate)
            return TExportValueKind::Date;
        if (type == kSqlTime)
            return TExportValueKind::Time;
        if (type == kSqlTimestamp)
            return TExportValueKind::DateTime;
        // A value of its own: its parts tell.
        const double v = value.ToDouble();
        if (v == std::floor(v))
            return TExportValueKind::Date;
        return std::fabs(v) < 1 ? TExportValueKind::Time : TExportValueKind::DateTime;
    }
    default:
        break;
    }
    if (value.IsOrdinal())
        return TExportValueKind::Integer;
    if (value.IsNumeric())
        return TExportValueKind::Float;
    return TExportValueKind::Text;
}

Exception TDataExporter::WriteError(const QString& fileName, const QString& reason)
{
    // The two-argument arg fills both places at once, so a "%2" inside the file name is left
    // alone.
    return Exception(_strWriteError.toString().arg(fileName, reason));
}
