#pragma once
// The grid data export dialog: writes the rows of a list window's grid, as the window's own
// statement gives them, into an Excel workbook (.xlsx) or a Word document (RTF in a ".doc"
// file), with a title, chosen columns (the exported-columns dialog), line numbers, column notes
// and widths, a data font and its size, merged cells of equal values in the workbook, and opens
// the written file when asked. The file is written under a temporary name in its folder and
// renamed at the end, so a failed export leaves an existing file as it was. The dialog's values
// persist under "ReportParams\DataExport", written only after an export.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QColor>
#include <QList>
#include <QPair>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFileDialog;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TDataExporter;
class TLookUpEdit;
class TMemTable;
class TRtfDataExporter;
class TXlsxDataExporter;

class TDataExportSettingsForm : public TDBExtForm {
    Q_OBJECT
public:
    TDataExportSettingsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, TDBExtGrid* grid,
                            TQueryTextBuilder buildQueryText, int gridTag, TQueryParamsFiller setQueryParams,
                            const QString& exportsFolder, std::function<void(const QString&)> onExportResult);
    ~TDataExportSettingsForm() override;

    QGroupBox* ParamsBox = nullptr;
    QLabel* FormatLabel = nullptr;
    TLazyComboBox* FormatBox = nullptr;
    QLabel* TitleLabel = nullptr;
    TLazyMemo* TitleEdit = nullptr;
    QLabel* FileNameLabel = nullptr;
    TLookUpEdit* FileNameEdit = nullptr;
    QCheckBox* MakeLineNumberBox = nullptr;
    QCheckBox* MakeCommentsBox = nullptr;
    QCheckBox* AutoCalcColumnWidthBox = nullptr;
    QCheckBox* OpenAfterExportBox = nullptr;
    QLabel* FontLabel = nullptr;
    QFontComboBox* FontComboBox = nullptr;
    QLabel* SizeLabel = nullptr;
    TLazyComboBox* SizeEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* AddParamsButton = nullptr;
    QAction* acExport = nullptr;
    QAction* acCancel = nullptr;
    QAction* acAddParams = nullptr;
    QFileDialog* SaveDialog = nullptr;
    // One row a visible grid column: INDEX, FIELD_NAME, FULL_NAME, SHORT_NAME, EXPORTED,
    // MERGED, COL, ROW, LAST_VALUE (booleans as "1" and "0").
    TMemTable* FieldsControlTable = nullptr;
    std::unique_ptr<TXlsxDataExporter> XLSExporter;
    std::unique_ptr<TRtfDataExporter> RTFExporter;

    TDBExtGrid* FGrid = nullptr;
    TQueryTextBuilder FBuildQueryText;
    int FGridTag = 0;
    bool FExportDone = false;
    bool FMergeCells = false;
    bool FDependentMerge = false;
    std::uint32_t FRowCounter = 0;
    QColor FFontBoxColor;
    TQueryParamsFiller FSetQueryParams;
    // Told the title of the exported window before the written file is shown.
    std::function<void(const QString&)> FOnExportResult;

    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    void FormatBoxChange();
    void FileNameEditEditData();
    void FileNameEditCanSetNextControl(QObject* sender, bool& canSet);
    void FontComboBoxEnter();
    void FontComboBoxExit();
    // The export; true when the file was written.
    bool acExportExecute();
    void acCancelExecute();
    void acAddParamsExecute();

    // The exporters' events.
    void OnBeginExport(TDataExporter* sender);
    void OnEndExport(TDataExporter* sender);
    void OnExportedRecord(TDataExporter* sender, int recordNo);
    void XLSExporterBeforeExportRow(TXlsxDataExporter* sender, std::uint32_t row, bool& accept);
    void XLSExporterAdvancedGetExportData(TXlsxDataExporter* sender, int column, Variant& data);
    void RTFExporterGetExportText(TRtfDataExporter* sender, int column, QString& text);
    void RTFExporterGetDataStyle(TRtfDataExporter* sender, int row, int column, QString& fontName);
    void OnBeforeShowResult(TDataExporter* sender);

    // The exported query, which both exporters read.
    TIBQuery* ExportQuery() const;
    // The file the export writes: the edit's name, in the exports folder when it has no folder,
    // with the format's extension when it has none.
    QString ExportFileName() const;
    // The extension of the chosen format (".xlsx" or ".doc").
    QString DefaultExtension() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void fillFieldsTable();
    void writeFile(const QString& target);
    QStringList tableRecord(int row) const;
    void setTableValues(int row, const QList<QPair<QString, QString>>& fields);
    // The exported query's current value of the field of a table row, as the table keeps it.
    QString currentValue(int row) const;
    // The place among the grid's columns of the visible column of that index; -1 for none.
    int visibleColumnIndex(int index) const;
    int tableField(const QString& name) const;
    QString tableValue(int row, const QString& field) const;
    bool tableFlag(int row, const QString& field) const;
    // Closes the merge run of a table row at the current record, and opens the next one unless
    // the query is at its end.
    void restartMergeRun(int row);
    // The grid column of a written column whose cells take the text the grid shows (a column that
    // draws its codes as texts or pictures); null for the others.
    const TDBExtGridColumn* shownTextColumn(TDataExporter* sender, int column) const;

    TEXIBQuery* exportQuery_ = nullptr;
    // The grid column of each written column (null for the line numbers), in the written order.
    std::vector<const TDBExtGridColumn*> exportedColumns_;
    QString exportsFolder_;
    // The name the save dialog returned, whose overwriting the user confirmed there.
    QString confirmedFileName_;
};
