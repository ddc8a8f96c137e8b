#pragma once
// What the two writers of a query's rows share: the query they read, the file, the title, the
// columns with their captions, and the callbacks through which the owner follows and shapes
// the export (its beginning and end, each record written, a cell's value, the file about to be
// shown). Execute writes every record from the first on and, when asked, hands the written file
// to the desktop. A writer that fails raises an Exception and leaves what it wrote to its
// caller (the caller writes into a temporary file of its own).
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TField;
class TIBQuery;

struct TExportColumn {
    // The query's field of the column; empty for a column that the owner fills (the line
    // numbers), whose cells are null unless a callback gives them a value.
    QString FieldName;
    QString Caption;
    // The caption's note (spreadsheet only); empty: none.
    QString Comment;
    // In characters; 0: a width of ten.
    int Width = 0;
};

class TDataExporter {
public:
    virtual ~TDataExporter();

    TIBQuery* DataSet = nullptr; // not owned; read from its first record
    QString FileName;
    QString Title;
    std::vector<TExportColumn> Columns;
    QString DataFontName = QStringLiteral("arial");
    int DataFontSize = 10;
    // Hand the written file to the desktop after the export.
    bool ShowFile = false;

    std::function<void(TDataExporter*)> OnBeginExport;
    std::function<void(TDataExporter*)> OnEndExport;
    // After a record was written and the query moved on to the next one (or to its end);
    // the number of the record written, from 1.
    std::function<void(TDataExporter*, int recordNo)> OnExportedRecord;
    // After a complete export, before the file is handed to the desktop.
    std::function<void(TDataExporter*)> OnBeforeShowResult;

    // Writes the file; raises an Exception (with OnEndExport run) when it cannot.
    void Execute();

    // The value a column takes in the current record: its field's value, null without one.
    Variant FieldValue(int column) const;
    // The field of a column, null without one.
    TField* ColumnField(int column) const;

    // The texts of values, as both writers write them where a text is asked for.
    static QString BooleanText(bool value);
    static QString IntegerText(std::int64_t value); // "#,###,##0", no-break space between thousands
    static QString FloatText(double value);         // "#,###,##0.00", "." before the decimals
    // The failure of writing a file, with the reason.
    static Exception WriteError(const QString& fileName, const QString& reason);

protected:
    virtual void BeginWriting() = 0;
    virtual void WriteRecord(int recordNo) = 0;
    virtual void EndWriting() = 0;
    // After a failure: let go of what is open, quietly.
    virtual void AbortWriting() {}

    std::vector<TField*> fields_;
};

// The kind of a field's value, as the writers format it.
enum class TExportValueKind { Text, Integer, Float, Date, Time, DateTime, Boolean, Null };
TExportValueKind ExportValueKind(const Variant& value, const TField* field);
