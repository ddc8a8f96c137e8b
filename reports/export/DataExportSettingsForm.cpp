/*
 * Exports the rows behind a grid to a spreadsheet or a Word document. The constructor builds the
 * window, wires both exporters to one query and fills FieldsControlTable with the visible columns;
 * the advanced dialog edits that table. acExportExecute checks the input, then writeFile runs the
 * grid's query again, sets up the chosen exporter and executes it. While it runs, the exporter
 * calls back for cell values, fonts, progress and merging, and the merge runs keep their state in
 * the same table. Settings are stored only after an export has succeeded.
 */
#include "reports/export/DataExportSettingsForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/DesktopShell.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/MemTable.h"
#include "platform/FileDialogFolders.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "platform/export/RtfDataExporter.h"
#include "platform/export/XlsxDataExporter.h"
#include "reports/export/DataExportSettingsAdvForm.h"
#include "reports/export/Gdesr.h"
#include "shell/ApplicationSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace {

const QString kSettingsName = QStringLiteral("ReportParams\\DataExport");
// The save dialog's own id, under which the desktop keeps its last folder apart from the others.
const QString kSaveDialogId = QStringLiteral("{3F6B2C1A-8E4D-4B7A-9C51-2D7E6A90B4F3}");
// The title memo accepts no more than this many characters.
constexpr int kTitleLimit = 1024;
// This size and the next serve twice: they declare the table's text fields and cut hints and
// captions before they are appended, so an overlong text is shortened to fit.
constexpr int kFullNameSize = 200;
constexpr int kShortNameSize = 100;
// Screen pixels of one character of a column's width in the written file.
constexpr int kPixelsPerCharacter = 7;

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(hint);
    return box;
}

// A text the sheet takes as a number: a whole number of up to fifteen digits with no leading
// zero (a code such as "007" stays a text).
bool readsAsWholeNumber(const QString& text)
{
    // Fifteen digits is the precision a spreadsheet keeps in a number, and it also fits a 64-bit
    // integer. "120" and "-5" match; "007", "12.5" and a sixteen-digit code do not and stay texts.
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]{0,14})$"));
    return number.match(text).hasMatch();
}

// A column that draws its codes as texts of its own or as pictures.
bool showsOwnTexts(const TDBExtGridColumn& column)
{
    return !column.PickList.isEmpty() || column.ImageList || column.OnGetText;
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A value as the table of columns keeps it: its text, a null string for null.
QString keptValue(const Variant& value)
{
    return value.IsEmptyOrNull() ? QString() : value.ToString();
}

// The merge runs compare values as kept: equal texts are equal, two nulls are equal, a null
// and a value differ.
bool sameKeptValue(const QString& a, const QString& b)
{
    // QString's == holds a null and an empty string equal, so nullness is compared separately to
    // keep the two apart.
    return a.isNull() == b.isNull() && a == b;
}

}

// The order of the body matters: buildWindow creates the font box and the save dialog that the
// next steps set, the query exists before the exporters receive it, and the table is created
// before fillFieldsTable. The grid may be null, in which case the table of columns stays empty.
TDataExportSettingsForm::TDataExportSettingsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 TDBExtGrid* grid, TQueryTextBuilder buildQueryText, int gridTag,
                                                 TQueryParamsFiller setQueryParams, const QString& exportsFolder,
                                                 std::function<void(const QString&)> onExportResult)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr),
      FGrid(grid),
      FBuildQueryText(std::move(buildQueryText)),
      FGridTag(gridTag),
      FSetQueryParams(std::move(setQueryParams)),
      FOnExportResult(std::move(onExportResult)),
      exportsFolder_(exportsFolder)
{
    setObjectName(QStringLiteral("DataExportSettingsForm"));
    setWindowTitle(Gdesr::_strCaption);
    HelpContext = 1;
    buildWindow();

    XLSExporter = std::make_unique<TXlsxDataExporter>();
    RTFExporter = std::make_unique<TRtfDataExporter>();
    // The captions' font of the spreadsheet, until a stored one replaces it.
    FontComboBox->setCurrentText(XLSExporter->DataFontName);
    // The folder the dialog last took a file from, or the exports folder the first time.
    const QString lastFolder = platform::LastDialogFolder(kSaveDialogId);
    SaveDialog->setDirectory(lastFolder.isEmpty() ? exportsFolder_ : lastFolder);

    // Without a local data module or its database no query is created, and ExportQuery() gives
    // null, which the callbacks test for where they can run without it.
    if (LocalDataModule && LocalDataModule->Database()) {
        exportQuery_ = LocalDataModule->AddQuery(true, false, 0);
        // A read-only transaction that sees what others have committed. With rec_version it reads
        // the last committed version of a row being changed elsewhere, so the export does not wait
        // for writers.
        exportQuery_->Transaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                                 QStringLiteral("rec_version"), QStringLiteral("nowait")};
        // The query of a detail grid keeps its master link.
        if (FGrid && FGrid->DataSet())
            exportQuery_->Query()->SetMasterSource(FGrid->DataSet()->MasterSource());
    }
    // Both formats share the query and these four events, so writeFile can pick either exporter
    // without wiring anything.
    for (TDataExporter* exporter : {static_cast<TDataExporter*>(XLSExporter.get()), static_cast<TDataExporter*>(RTFExporter.get())}) {
        exporter->DataSet = ExportQuery();
        exporter->OnBeginExport = [this](TDataExporter* s) { OnBeginExport(s); };
        exporter->OnEndExport = [this](TDataExporter* s) { OnEndExport(s); };
        exporter->OnExportedRecord = [this](TDataExporter* s, int recordNo) { OnExportedRecord(s, recordNo); };
        exporter->OnBeforeShowResult = [this](TDataExporter* s) { OnBeforeShowResult(s); };
    }
    // Only the spreadsheet exporter has a row event, used to start the merge runs, and takes typed
    // cell values; the document exporter takes texts and asks for a font per cell.
    XLSExporter->OnBeforeExportRow = [this](TXlsxDataExporter* s, std::uint32_t row, bool& accept) {
        XLSExporterBeforeExportRow(s, row, accept);
    };
    XLSExporter->OnGetExportData = [this](TXlsxDataExporter* s, int column, Variant& data) {
        XLSExporterAdvancedGetExportData(s, column, data);
    };
    RTFExporter->OnGetExportText = [this](TRtfDataExporter* s, int column, QString& text) {
        RTFExporterGetExportText(s, column, text);
    };
    RTFExporter->OnGetDataStyle = [this](TRtfDataExporter* s, int row, int column, QString& fontName) {
        RTFExporterGetDataStyle(s, row, column, fontName);
    };

    // One row per visible grid column. INDEX is the column's place among the visible ones,
    // EXPORTED and MERGED hold "1" or "0", and COL, ROW and LAST_VALUE are working state of the
    // merging, blank until an export begins.
    FieldsControlTable = new TMemTable({{QStringLiteral("INDEX"), 10},
                                        {QStringLiteral("FIELD_NAME"), 100},
                                        {QStringLiteral("FULL_NAME"), kFullNameSize},
                                        {QStringLiteral("SHORT_NAME"), kShortNameSize},
                                        {QStringLiteral("EXPORTED"), 1},
                                        {QStringLiteral("MERGED"), 1},
                                        {QStringLiteral("COL"), 10},
                                        {QStringLiteral("ROW"), 10},
                                        {QStringLiteral("LAST_VALUE"), 0}});
    fillFieldsTable();
}

TDataExportSettingsForm::~TDataExportSettingsForm()
{
    // The table is a plain pointer owned by the form, so it is freed by hand.
    delete FieldsControlTable;
}

// Creates the controls, actions and save dialog. FormatBoxChange uses the save dialog, so it is
// first called, and only then connected, after that dialog exists.
void TDataExportSettingsForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ParamsBox = new QGroupBox(Gdesr::_strParamsBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* grid = new QGridLayout(ParamsBox);

    FormatLabel = new QLabel(Gdesr::_strFormat, ParamsBox);
    FormatBox = new TLazyComboBox(ParamsBox, TComboStyle::DropDownList);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    FormatBox->setToolTip(Gdesr::_strFormatHint);
    // The code knows formats by index: 0 is the spreadsheet, anything else goes to the document
    // exporter. The order of these items must agree with that and with the save dialog's filters.
    FormatBox->addItems(Gdesr::_strFormatItems.Lines());
    FormatBox->setCurrentIndex(0);

    TitleLabel = new QLabel(Gdesr::_strTitle, ParamsBox);
    TitleEdit = new TLazyMemo(ParamsBox);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setToolTip(Gdesr::_strTitleHint);
    TitleEdit->SetMaxLength(kTitleLimit);
    TitleEdit->setFixedHeight(ScaleValue(48));

    FileNameLabel = new QLabel(Gdesr::_strFileName, ParamsBox);
    FileNameEdit = new TLookUpEdit(ParamsBox);
    FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    FileNameEdit->setToolTip(Gdesr::_strFileNameHint);
    FileNameEdit->SetLookUp(false);
    FileNameEdit->SetDefaultText(QString());
    FileNameEdit->SetEditorEnabled(true);
    FileNameEdit->OnEditData = [this](TLookUpEdit*, TLookUpEditData*, bool) { FileNameEditEditData(); };
    FileNameEdit->OnCanSetNextControl = [this](QObject* sender, bool& canSet) {
        FileNameEditCanSetNextControl(sender, canSet);
    };

    MakeLineNumberBox = checkBox(ParamsBox, "MakeLineNumberBox", Gdesr::_strMakeLineNumber, Gdesr::_strMakeLineNumberHint);
    MakeCommentsBox = checkBox(ParamsBox, "MakeCommentsBox", Gdesr::_strMakeComments, Gdesr::_strMakeComments);
    AutoCalcColumnWidthBox = checkBox(ParamsBox, "AutoCalcColumnWidthBox", Gdesr::_strAutoCalcColumnWidth,
                                      Gdesr::_strAutoCalcColumnWidth);
    OpenAfterExportBox = checkBox(ParamsBox, "OpenAfterExportBox", Gdesr::_strOpenAfterExport, Gdesr::_strOpenAfterExport);
    OpenAfterExportBox->setChecked(true);

    FontLabel = new QLabel(Gdesr::_strFont, ParamsBox);
    FontComboBox = new QFontComboBox(ParamsBox);
    FontComboBox->setObjectName(QStringLiteral("FontComboBox"));
    FontComboBox->setToolTip(Gdesr::_strFontHint);
    // An editable box accepts a font name that is not in its list, so a stored or typed name
    // survives even where the font is not installed.
    FontComboBox->setEditable(true);
    // The box has no focus events of its own to connect to, so the form watches them through
    // eventFilter to colour the active editor.
    FontComboBox->installEventFilter(this);
    SizeLabel = new QLabel(Gdesr::_strSize, ParamsBox);
    SizeEdit = new TLazyComboBox(ParamsBox, TComboStyle::DropDownList);
    SizeEdit->setObjectName(QStringLiteral("SizeEdit"));
    SizeEdit->setToolTip(Gdesr::_strSizeHint);
    SizeEdit->addItems(Gdesr::_strSizeItems.Lines());
    // The third size is preselected. Settings keep the index and not the size itself, so
    // reordering the items would change what stored settings mean.
    SizeEdit->setCurrentIndex(2);

    grid->addWidget(FormatLabel, 0, 0, 1, 2);
    grid->addWidget(FormatBox, 1, 0, 1, 2);
    grid->addWidget(TitleLabel, 2, 0, 1, 2);
    grid->addWidget(TitleEdit, 3, 0, 1, 2);
    grid->addWidget(FileNameLabel, 4, 0, 1, 2);
    grid->addWidget(FileNameEdit, 5, 0, 1, 2);
    grid->addWidget(MakeLineNumberBox, 6, 0, 1, 2);
    grid->addWidget(MakeCommentsBox, 7, 0, 1, 2);
    grid->addWidget(AutoCalcColumnWidthBox, 8, 0, 1, 2);
    grid->addWidget(OpenAfterExportBox, 9, 0, 1, 2);
    grid->addWidget(FontLabel, 10, 0);
    grid->addWidget(SizeLabel, 10, 1);
    grid->addWidget(FontComboBox, 11, 0);
    grid->addWidget(SizeEdit, 11, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 1);

    acExport = CreateDialogAction(this, "acExport", Gdesr::_strExport, Gdesr::_strExportHint,
                                  QKeySequence(Qt::CTRL | Qt::Key_E));
    // Replaces the single shortcut given at creation with two, so both key combinations start the
    // export.
    acExport->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E)});
    acExport->setProperty("HelpContext", 999);
    acCancel = CreateDialogAction(this, "acCancel", Gdesr::_strCancel, Gdesr::_strCancelHint, QKeySequence(Qt::Key_Escape));
    acAddParams = CreateDialogAction(this, "acAddParams", Gdesr::_strAddParams, Gdesr::_strAddParamsHint, QKeySequence());
    connect(acExport, &QAction::triggered, this, [this] { acExportExecute(); });
    connect(acCancel, &QAction::triggered, this, [this] { acCancelExecute(); });
    connect(acAddParams, &QAction::triggered, this, [this] { acAddParamsExecute(); });
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    AddParamsButton = new QPushButton(this);
    AddParamsButton->setObjectName(QStringLiteral("AddParamsButton"));
    BindActionButton(OkButton, acExport);
    BindActionButton(CancelButton, acCancel);
    BindActionButton(AddParamsButton, acAddParams);
    OkButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddParamsButton);
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ParamsBox, 1);
    layout->addLayout(buttons);
    resize(ScaleValue(420), sizeHint().height());

    SaveDialog = new QFileDialog(this, Gdesr::_strSaveDialogTitle);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setFileMode(QFileDialog::AnyFile);
    // The dialog itself asks before an existing file is chosen. acExportExecute relies on this
    // when it skips its own question for a name picked here.
    SaveDialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    // The first two filters stand in the order of the formats, because FormatBoxChange selects a
    // filter by the format's index.
    SaveDialog->setNameFilters({Gdesr::_strExcelFiles + QStringLiteral(" (*.xlsx)"),
                                Gdesr::_strWordFiles + QStringLiteral(" (*.doc)"),
                                Gdesr::_strAllFiles + QStringLiteral(" (*.*)")});
    SaveDialog->setDefaultSuffix(QStringLiteral("xlsx"));
    FormatBoxChange();
    connect(FormatBox, &QComboBox::currentIndexChanged, this, [this] { FormatBoxChange(); });
}

// Takes a snapshot of the grid's visible columns in their present order. Each starts ticked for
// export and not merged.
void TDataExportSettingsForm::fillFieldsTable()
{
    if (!FGrid)
        return;
    int index = 0;
    const TDBExtGridColumns& columns = FGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TDBExtGridColumn* column = columns[i];
        if (!column->Visible())
            continue;
        QString caption = column->Title.Caption;
        // With multi-level titles the caption holds the levels separated by bars, and only the
        // last one is kept: "Address|City" becomes "City".
        if (FGrid->UseMultiTitle)
            caption = caption.section(u'|', -1);
        const QString shortName = caption.left(kShortNameSize);
        const QString hint = column->Title.Hint.left(kFullNameSize);
        // The name under which the grid's select list gives the column's value.
        const QString field = ExtractFieldAlias(column->QueryFieldName.isEmpty() || column->FieldName.isEmpty()
                                                    ? (column->FieldName.isEmpty() ? column->QueryFieldName : column->FieldName)
                                                    : column->QueryFieldName + QStringLiteral(" AS ") + column->FieldName);
        // A column without a hint uses its short caption as the full name, so the advanced dialog
        // and the cell comments have a text to show. The running index counts visible columns
        // only.
        FieldsControlTable->Append({QString::number(index++), field, hint.isEmpty() ? shortName : hint, shortName,
                                    flag(true), flag(false), QString(), QString(), QString()});
    }
    FieldsControlTable->First();
}

// ---- the table of columns ----

int TDataExportSettingsForm::tableField(const QString& name) const
{
    const QList<TMemTable::TFieldDef>& defs = FieldsControlTable->FieldDefs();
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].Name == name)
            return i;
    return -1;
}

QString TDataExportSettingsForm::tableValue(int row, const QString& field) const
{
    // A null comes back as a null string, not an empty one, and sameKeptValue depends on that
    // difference.
    const Variant v = FieldsControlTable->RowValue(row, tableField(field));
    return v.IsEmptyOrNull() ? QString() : v.ToString();
}

bool TDataExportSettingsForm::tableFlag(int row, const QString& field) const
{
    return tableValue(row, field) == QStringLiteral("1");
}

QStringList TDataExportSettingsForm::tableRecord(int row) const
{
    // The values follow the order of the field definitions, so a position found by tableField also
    // fits this list.
    QStringList values;
    for (const TMemTable::TFieldDef& def : FieldsControlTable->FieldDefs())
        values << tableValue(row, def.Name);
    return values;
}

// Changes some fields of one row. The names passed must exist in the table, since their positions
// index the record directly.
void TDataExportSettingsForm::setTableValues(int row, const QList<QPair<QString, QString>>& fields)
{
    // Edit takes a whole record, so the present values are read first and only the given ones
    // replaced; otherwise the other fields would be lost.
    QStringList values = tableRecord(row);
    for (const auto& [field, value] : fields)
        values[tableField(field)] = value;
    // Rows are counted from 0 here but record numbers from 1. The call also moves the table's
    // cursor to that row.
    FieldsControlTable->SetRecNo(row + 1);
    FieldsControlTable->Edit(values);
}

QString TDataExportSettingsForm::currentValue(int row) const
{
    // Reads from the record the export query stands on at this moment, so the answer changes as
    // the export advances.
    return keptValue(ExportQuery()->FieldByName(tableValue(row, QStringLiteral("FIELD_NAME"))).Value());
}

// Turns a place among the visible columns into a position among all grid columns, or -1 when there
// is none. With columns A, hidden B and C, index 1 gives 2: the counter passes A as 0, skips B
// without counting and meets C as 1.
int TDataExportSettingsForm::visibleColumnIndex(int index) const
{
    for (int i = 0, visible = 0; FGrid && i < FGrid->Columns().Count(); ++i)
        if (FGrid->Columns()[i]->Visible() && visible++ == index)
            return i;
    return -1;
}

// ---- settings ----

QString TDataExportSettingsForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

// Each value is read only if it was stored, so a missing one leaves the default set by the
// constructor.
void TDataExportSettingsForm::LoadSettings(TBaseRegistryController* store)
{
    const QString path = GetSettingsPath(false);
    TDBExtForm::LoadSettings(store);
    if (path.isEmpty() || !GetApplicationSettings().SaveReportSettings)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, false, own);
    if (!s)
        return;
    if (s->ValueExists(QStringLiteral("Format")))
        FormatBox->setCurrentIndex(s->ReadInteger(QStringLiteral("Format")));
    // Called explicitly because setting the index already selected emits no change signal, and the
    // dependent controls and file filter must match the format either way.
    FormatBoxChange();
    if (s->ValueExists(QStringLiteral("ExportTitle")))
        TitleEdit->setPlainText(s->ReadString(QStringLiteral("ExportTitle")));
    if (s->ValueExists(QStringLiteral("MakeNumeration")))
        MakeLineNumberBox->setChecked(s->ReadBool(QStringLiteral("MakeNumeration")));
    if (s->ValueExists(QStringLiteral("MakeComments")))
        MakeCommentsBox->setChecked(s->ReadBool(QStringLiteral("MakeComments")));
    if (s->ValueExists(QStringLiteral("AutoCalcColumnWidth")))
        AutoCalcColumnWidthBox->setChecked(s->ReadBool(QStringLiteral("AutoCalcColumnWidth")));
    if (s->ValueExists(QStringLiteral("OpenAfterExport")))
        OpenAfterExportBox->setChecked(s->ReadBool(QStringLiteral("OpenAfterExport")));
    if (s->ValueExists(QStringLiteral("FontName")))
        FontComboBox->setCurrentText(s->ReadString(QStringLiteral("FontName")));
    if (s->ValueExists(QStringLiteral("FontSize")))
        SizeEdit->setCurrentIndex(s->ReadInteger(QStringLiteral("FontSize")));
}

void TDataExportSettingsForm::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    // A dialog closed without a successful export leaves the stored settings as they were.
    if (!FExportDone)
        return;
    const QString path = GetSettingsPath(true);
    if (path.isEmpty() || !GetApplicationSettings().SaveReportSettings)
        return;
    std::unique_ptr<TBaseRegistryController> own;
    TBaseRegistryController* s = SettingsStoreOrOwn(store, true, own);
    if (!s)
        return;
    s->WriteInteger(QStringLiteral("Format"), FormatBox->currentIndex());
    s->WriteString(QStringLiteral("ExportTitle"), TitleEdit->toPlainText());
    s->WriteBool(QStringLiteral("MakeNumeration"), MakeLineNumberBox->isChecked());
    s->WriteBool(QStringLiteral("MakeComments"), MakeCommentsBox->isChecked());
    s->WriteBool(QStringLiteral("AutoCalcColumnWidth"), AutoCalcColumnWidthBox->isChecked());
    s->WriteBool(QStringLiteral("OpenAfterExport"), OpenAfterExportBox->isChecked());
    s->WriteString(QStringLiteral("FontName"), FontComboBox->currentText());
    // Stored as an index into the size list, as LoadSettings expects, and not as a point size.
    s->WriteInteger(QStringLiteral("FontSize"), SizeEdit->currentIndex());
}

// ---- controls ----

QString TDataExportSettingsForm::DefaultExtension() const
{
    return FormatBox->currentIndex() == 0 ? QStringLiteral(".xlsx") : QStringLiteral(".doc");
}

void TDataExportSettingsForm::FormatBoxChange()
{
    const int format = FormatBox->currentIndex();
    // Cell comments and computed widths apply to the spreadsheet alone. Their ticks are kept while
    // disabled, so they return when the format is switched back.
    MakeCommentsBox->setEnabled(format == 0);
    AutoCalcColumnWidthBox->setEnabled(MakeCommentsBox->isEnabled());
    const QStringList filters = SaveDialog->nameFilters();
    // Guards against an empty selection, whose index is -1, and against more formats than filters.
    if (format + 1 <= filters.size() && format >= 0)
        SaveDialog->selectNameFilter(filters[format]);
    // The suffix is given without its dot: ".xlsx" becomes "xlsx".
    SaveDialog->setDefaultSuffix(DefaultExtension().mid(1));
}

// Opens the save dialog on the name already typed. Cancelling changes neither the text nor the
// confirmed name.
void TDataExportSettingsForm::FileNameEditEditData()
{
    const QString current = FileNameEdit->text().trimmed();
    if (!current.isEmpty())
        SaveDialog->selectFile(current);
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty())
        return;
    // Remembers the file for which the save dialog has already settled overwriting. If the text is
    // edited afterwards, the resulting target differs from this name and acExportExecute asks for
    // itself.
    confirmedFileName_ = QDir::toNativeSeparators(SaveDialog->selectedFiles().constFirst());
    platform::KeepDialogFolder(kSaveDialogId, QFileInfo(SaveDialog->selectedFiles().constFirst()).absolutePath());
    FileNameEdit->setText(confirmedFileName_);
}

void TDataExportSettingsForm::FileNameEditCanSetNextControl(QObject*, bool& canSet)
{
    // Focus may move on only once a file name is given; spaces alone do not count.
    canSet = !FileNameEdit->text().trimmed().isEmpty();
}

void TDataExportSettingsForm::FontComboBoxEnter()
{
    if (!GetMarkActiveEditor())
        return;
    // The normal background is saved before the highlight replaces it, since FontComboBoxExit has
    // no other source for the colour to restore.
    FFontBoxColor = FontComboBox->palette().color(QPalette::Base);
    QPalette palette = FontComboBox->palette();
    palette.setColor(QPalette::Base, GetActiveEditorColor());
    FontComboBox->setPalette(palette);
}

void TDataExportSettingsForm::FontComboBoxExit()
{
    if (!GetMarkActiveEditor())
        return;
    QPalette palette = FontComboBox->palette();
    palette.setColor(QPalette::Base, FFontBoxColor);
    FontComboBox->setPalette(palette);
}

bool TDataExportSettingsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FontComboBox) {
        if (event->type() == QEvent::FocusIn)
            FontComboBoxEnter();
        else if (event->type() == QEvent::FocusOut)
            FontComboBoxExit();
    }
    // The events are only observed; the base filter decides whether they go on to the box.
    return TDBExtForm::eventFilter(watched, event);
}

void TDataExportSettingsForm::acCancelExecute()
{
    close();
}

// Lets the user edit FieldsControlTable in the advanced dialog. Ticks change the table directly,
// so there is no result to apply or undo, whichever way the dialog is closed.
void TDataExportSettingsForm::acAddParamsExecute()
{
    TDataExportSettingsAdvForm dialog(this);
    dialog.SetFieldsTable(FieldsControlTable);
    dialog.DependentMergeBox->setChecked(FDependentMerge);
    // The table's cursor may stand anywhere after earlier work, so the dialog is started on the
    // first column.
    FieldsControlTable->First();
    BeginAction();
    dialog.exec();
    EndAction();
    // The dialog is still alive here, so an edit left open in its grid can be posted before the
    // grid goes away.
    dialog.FieldsGrid->PostEdit();
    // Kept in the form for the next opening and for OnExportedRecord; SaveSettings does not store
    // it.
    FDependentMerge = dialog.DependentMergeBox->isChecked();
}

// ---- the export ----

TIBQuery* TDataExportSettingsForm::ExportQuery() const
{
    return exportQuery_ ? exportQuery_->Query() : nullptr;
}

// Completes the typed name: a relative one goes into the exports folder, and one without a suffix
// gets that of the format. With the spreadsheet chosen, "list" becomes "list.xlsx" in that folder,
// while "list.v2" already has a suffix and keeps it. Blank input gives an empty string.
QString TDataExportSettingsForm::ExportFileName() const
{
    QString name = QDir::fromNativeSeparators(FileNameEdit->text().trimmed());
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isRelative())
        name = QDir(exportsFolder_).filePath(name);
    if (QFileInfo(name).suffix().isEmpty())
        name += DefaultExtension();
    return name;
}

// Checks the name, the ticked columns and overwriting in that order, before any query runs. A
// check that fails returns false and leaves the dialog open for correction.
bool TDataExportSettingsForm::acExportExecute()
{
    const QString target = ExportFileName();
    if (target.isEmpty()) {
        FileNameEdit->setFocus();
        return false;
    }
    bool anyExported = false;
    // The advanced dialog guards the ticks only when it is opened, so they are counted again here;
    // a grid without visible columns also ends up in this message.
    for (int row = 0; row < FieldsControlTable->FetchedCount(); ++row)
        anyExported = anyExported || tableFlag(row, QStringLiteral("EXPORTED"));
    if (!anyExported) {
        ShowMessageBox(this, Gdesr::_strNoExportedColumns, MB_ICONERROR, AddParamsButton);
        return false;
    }
    // A typed name of an existing file is confirmed here; the save dialog asked already.
    if (QFileInfo::exists(target) && QDir::fromNativeSeparators(confirmedFileName_) != target
        && ShowMessageBox(this, Gdesr::_strOverwrite.toString().arg(QDir::toNativeSeparators(target)),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, FileNameEdit)
               != IDYES)
        return false;
    // writeFile reports a failure by throwing. When the action does not succeed the dialog stays
    // open, with neither the file opened nor the settings marked for saving.
    const bool done = RunUserAction(this, [&] { writeFile(target); });
    if (!done)
        return false;
    // Set before close(), because SaveSettings writes nothing while this is false.
    FExportDone = true;
    // The file is opened here and not by the exporter, which knows only the temporary name.
    if (OpenAfterExportBox->isChecked())
        platform::ShellOpen(target);
    close();
    return true;
}

// Runs the query, describes the columns to the exporter, writes a temporary file and renames it
// over the target. Any exception on the way leaves an existing target untouched.
void TDataExportSettingsForm::writeFile(const QString& target)
{
    TIBQuery* query = ExportQuery();
    if (!query || !FGrid || !FBuildQueryText)
        return;
    TWaitCursor wait;
    const TQueryKind kind = TQueryKind::FromCode(FGridTag);
    // The query is reused between exports, so it is closed before its text is replaced.
    query->Close();
    // The text is built with the grid's ordering and filters. Order matters for merging too, as
    // only equal values in neighbouring rows are joined.
    query->SetSQLText(FBuildQueryText(FGrid->GetQueryFields(), TOrderBy::With, kind, TFilterConditions::With,
                                      TJoins::OfVisibleColumns, QString()));
    // Parameters belong to the new text, so they are filled after it is set and before the query
    // opens.
    if (FSetQueryParams)
        FSetQueryParams(query, kind, Variant(true), Variant());
    // The read transaction ends with the export, written or not.
    struct QueryEnd {
        // Declared before Open(), so its destructor closes the query and commits even when opening
        // or writing throws. The query is closed first, while its transaction is still active.
        TIBQuery* query;
        ~QueryEnd()
        {
            query->Close();
            if (query->Transaction() && query->Transaction()->InTransaction())
                query->Transaction()->Commit();
        }
    } queryEnd{query};
    query->Open();
    GlobalProgressBar.SetMax(query->RecordCount());

    const bool excel = FormatBox->currentIndex() == 0;
    TDataExporter* exporter = excel ? static_cast<TDataExporter*>(XLSExporter.get()) : RTFExporter.get();
    exporter->Title = TitleEdit->toPlainText();
    exporter->DataFontName = FontComboBox->currentText();
    exporter->DataFontSize = SizeEdit->currentText().toInt();
    // The exporter must not show its result, since at that point the file still has its temporary
    // name.
    exporter->ShowFile = false;
    // The exporter's columns and exportedColumns_ are filled in step, so one index means the same
    // column in both. Callbacks use this to get from an exported column to its grid column.
    exporter->Columns.clear();
    exportedColumns_.clear();
    if (MakeLineNumberBox->isChecked()) {
        // The line-number column has no field and no grid column behind it; the null entry keeps
        // the two lists aligned. Its values come from the cell callbacks.
        exporter->Columns.push_back({QString(), Gdesr::_strLineNumberCaption, QString(), 6});
        exportedColumns_.push_back(nullptr);
    }
    FMergeCells = false;
    const bool comments = excel && MakeCommentsBox->isChecked();
    for (int row = 0; row < FieldsControlTable->FetchedCount(); ++row) {
        if (!tableFlag(row, QStringLiteral("EXPORTED")))
            continue;
        // A column no longer found in the grid is still exported by its field name, with width 0
        // and no grid column to draw texts from.
        const int column = visibleColumnIndex(tableValue(row, QStringLiteral("INDEX")).toInt());
        // Whole-number division turns pixels into characters: 140 pixels give 20, and 100 give 14.
        const int width = column < 0 ? 0 : FGrid->columnWidth(column) / kPixelsPerCharacter;
        exporter->Columns.push_back({tableValue(row, QStringLiteral("FIELD_NAME")),
                                     tableValue(row, QStringLiteral("SHORT_NAME")),
                                     comments ? tableValue(row, QStringLiteral("FULL_NAME")) : QString(), width});
        exportedColumns_.push_back(column < 0 ? nullptr : FGrid->Columns()[column]);
        // One merged column among the exported ones is enough to turn merging on, and only for the
        // spreadsheet.
        FMergeCells = FMergeCells || (excel && tableFlag(row, QStringLiteral("MERGED")));
    }
    if (excel) {
        XLSExporter->MakeComments = comments;
        XLSExporter->AutoCalcColumnWidth = AutoCalcColumnWidthBox->isChecked();
        // Set after the loop, because only then is it known whether any exported column merges.
        XLSExporter->KeepRowsForMerging = FMergeCells;
        // The counter holds sheet rows, not record numbers, so it starts at the first row below
        // the headings and must be set before Execute() fires the row events.
        FRowCounter = TXlsxDataExporter::FirstDataRow();
    }

    // Written beside the target and put in its place only when complete.
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        throw Exception(temporary.errorString());
    // Closed so that the exporter can open the file by name itself; the object still removes it on
    // destruction.
    temporary.close();
    exporter->FileName = temporary.fileName();
    exporter->Execute();
    std::error_code error;
    // Both names lie in one folder, so the rename does not cross volumes. Unlike QFile::rename,
    // this call replaces an existing target.
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    if (error)
        throw Exception(QString::fromStdString(error.message()));
    // Until here a failure lets the temporary file be deleted automatically. After the rename
    // nothing is left under that name to remove.
    temporary.setAutoRemove(false);
}

void TDataExportSettingsForm::OnBeginExport(TDataExporter*)
{
    if (!GlobalProgressBar.IsAssigned())
        return;
    GlobalProgressBar.SetVisible(true);
}

void TDataExportSettingsForm::OnEndExport(TDataExporter*)
{
    if (!GlobalProgressBar.IsAssigned())
        return;
    GlobalProgressBar.SetVisible(false);
    // Reset so that the next user of the shared bar starts from zero.
    GlobalProgressBar.SetPosition(0);
}

// Advances the progress and closes the merge runs that have ended. It counts on the query already
// standing on the next record. With values A, A, B from row 3, after the first record the next
// value is still A; after the second it is B, so rows 3 and 4 merge and a run starts at 5; after
// the third the data ends and the single row 5 stays unmerged.
void TDataExportSettingsForm::OnExportedRecord(TDataExporter* sender, int recordNo)
{
    if (GlobalProgressBar.IsAssigned())
        GlobalProgressBar.SetPosition(recordNo);
    if (sender != XLSExporter.get() || !FMergeCells)
        return;
    // From here the counter is the row of the record to come, and the row just written is one
    // less.
    ++FRowCounter;
    TIBQuery* query = ExportQuery();
    const int rows = FieldsControlTable->FetchedCount();
    // A column ticked for merging but not for export has no place in the sheet, so both ticks are
    // required, as in XLSExporterBeforeExportRow.
    const auto merged = [this](int row) {
        return tableFlag(row, QStringLiteral("EXPORTED")) && tableFlag(row, QStringLiteral("MERGED"));
    };
    bool dependentChange = false;
    for (int row = 0; row < rows && !dependentChange; ++row) {
        if (!merged(row))
            continue;
        // The end of the data counts as a change, which closes the runs still open at the last
        // row.
        const bool unchanged = !query->Eof() && sameKeptValue(tableValue(row, QStringLiteral("LAST_VALUE")), currentValue(row));
        if (unchanged)
            continue;
        // Suppose a city column changes while the street beside it repeats. In dependent mode the
        // street's run ends as well; otherwise it continues and only the city's is closed. One
        // change settles the matter, so the loop stops.
        if (FDependentMerge)
            dependentChange = true;
        else
            restartMergeRun(row);
    }
    // In dependent mode a change in any merged column ends the runs of all of them.
    if (dependentChange)
        for (int row = 0; row < rows; ++row)
            if (merged(row))
                restartMergeRun(row);
}

// Merges the finished run of one column, from its stored ROW to the row just written, and starts
// another at the current record.
void TDataExportSettingsForm::restartMergeRun(int row)
{
    const std::uint32_t first = tableValue(row, QStringLiteral("ROW")).toUInt();
    const std::uint32_t column = tableValue(row, QStringLiteral("COL")).toUInt();
    // A run of one row is never merged.
    if (first < FRowCounter - 1)
        XLSExporter->MergeCells(first, column, FRowCounter - 1, column);
    // At the end there is no record to begin a run with, so the state is left as it is.
    if (ExportQuery()->Eof())
        return;
    // The new run starts at the coming row with its value as the one to compare against. COL
    // stays, since the column does not move during an export.
    setTableValues(row, {{QStringLiteral("ROW"), QString::number(FRowCounter)}, {QStringLiteral("LAST_VALUE"), currentValue(row)}});
}

// Before the first record is written, gives every merged column its sheet position, first row and
// first value. This also overwrites the state left by an earlier export.
void TDataExportSettingsForm::XLSExporterBeforeExportRow(TXlsxDataExporter*, std::uint32_t, bool&)
{
    TIBQuery* query = ExportQuery();
    if (!FMergeCells || !query || query->RecNo() != 1)
        return;
    // Sheet columns count from 1, and line numbers take the first when present. With them on, the
    // second exported column lands in 3.
    std::uint32_t counter = MakeLineNumberBox->isChecked() ? 2 : 1;
    for (int row = 0; row < FieldsControlTable->FetchedCount(); ++row) {
        if (!tableFlag(row, QStringLiteral("EXPORTED")))
            continue;
        if (tableFlag(row, QStringLiteral("MERGED")))
            setTableValues(row, {{QStringLiteral("COL"), QString::number(counter)},
                                 {QStringLiteral("ROW"), QString::number(FRowCounter)},
                                 {QStringLiteral("LAST_VALUE"), currentValue(row)}});
        // Counts each exported column, merged or not, because all of them take up a place in the
        // sheet.
        ++counter;
    }
}

// Gives the grid column whose drawn text should replace the raw field value, or null when the
// value can go out as it is. Line numbers, columns missing from the grid and columns without a
// field all give null, so callers may use ColumnField without a further check.
const TDBExtGridColumn* TDataExportSettingsForm::shownTextColumn(TDataExporter* sender, int column) const
{
    const TDBExtGridColumn* gridColumn =
        column >= 0 && column < int(exportedColumns_.size()) ? exportedColumns_[std::size_t(column)] : nullptr;
    return gridColumn && sender->ColumnField(column) && showsOwnTexts(*gridColumn) ? gridColumn : nullptr;
}

void TDataExportSettingsForm::XLSExporterAdvancedGetExportData(TXlsxDataExporter* sender, int column, Variant& data)
{
    // The record number serves as the line number and goes out as a number, not a text.
    if (MakeLineNumberBox->isChecked() && column == 0 && ExportQuery()) {
        data = Variant(ExportQuery()->RecNo());
    } else if (const TDBExtGridColumn* shown = shownTextColumn(sender, column)) {
        const QString text = GridCellText(*shown, *sender->ColumnField(column));
        // An empty text becomes null, so the cell is left blank and does not hold an empty string.
        data = text.isEmpty() ? Variant::Null() : Variant(text);
    }
    // A number the list keeps as a text (an appeal's number) is a number in the sheet.
    if (data.IsStr() && readsAsWholeNumber(data.ToString()))
        data = Variant(data.ToString().toLongLong());
}

// The counterpart of the spreadsheet callback for documents. Everything here is text, so no
// conversion to numbers follows; other columns keep the text the exporter passed in.
void TDataExportSettingsForm::RTFExporterGetExportText(TRtfDataExporter* sender, int column, QString& text)
{
    if (MakeLineNumberBox->isChecked() && column == 0 && ExportQuery())
        text = QString::number(ExportQuery()->RecNo());
    else if (const TDBExtGridColumn* shown = shownTextColumn(sender, column))
        text = GridCellText(*shown, *sender->ColumnField(column));
}

// Picks the font of one cell: a font that sets the grid or its column apart from the form is kept,
// and otherwise the one chosen in the dialog applies.
void TDataExportSettingsForm::RTFExporterGetDataStyle(TRtfDataExporter*, int, int column, QString& fontName)
{
    const QString chosen = FontComboBox->currentText();
    const bool numbers = MakeLineNumberBox->isChecked();
    if (numbers && column == 0) {
        fontName = chosen;
        return;
    }
    // The grid column the cell shows: its exported row's place among the visible columns.
    const int exported = column - (numbers ? 1 : 0);
    int index = -1;
    // Finds the ticked row with that ordinal. If rows 0, 1 and 3 are ticked, ordinal 2 leads to
    // row 3, since unticked rows do not advance the count.
    for (int row = 0, n = 0; row < FieldsControlTable->FetchedCount(); ++row)
        if (tableFlag(row, QStringLiteral("EXPORTED")) && n++ == exported) {
            index = tableValue(row, QStringLiteral("INDEX")).toInt();
            break;
        }
    const int at = visibleColumnIndex(index);
    const TDBExtGridColumn* gridColumn = at < 0 ? nullptr : FGrid->Columns()[at];
    // The column's own font comes first, then the grid's; without a grid there is none.
    const QString own = gridColumn && !gridColumn->FontName.isEmpty() ? gridColumn->FontName
                        : FGrid                                     ? FGrid->font().family()
                                                                    : QString();
    // A font equal to the form's is taken as no special choice and gives way to the selected one.
    fontName = !own.isEmpty() && own != font().family() ? own : chosen;
}

void TDataExportSettingsForm::OnBeforeShowResult(TDataExporter*)
{
    QString title;
    // Climbs from the grid's parent to the nearest window with a non-blank title. Untitled windows
    // are passed over, and the title stays empty if none is found.
    for (QObject* o = FGrid ? FGrid->parent() : nullptr; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && !w->windowTitle().trimmed().isEmpty()) {
            title = w->windowTitle().trimmed();
            break;
        }
    }
    // The callback is optional and receives the title of the grid's window, not the title typed
    // for the export.
    if (FOnExportResult)
        FOnExportResult(title);
}
