/*
 * Asks for the date and number of an answer to an appeal, the margins, the font and the documents
 * to list, and prints them through a report template. The constructor builds the controls, opens
 * the appeal's query, which stays open as the report's data, and copies the appeal's documents
 * into ViewDataSet for the grid. On printing, run checks the entries, copies the ticked rows into
 * ReportDataSet in the chosen order and hands both to the engine. The settings methods keep the
 * layout choices but not the date, the number or the ticks.
 */
#include "reports/printed/ComplAnswerNumberingForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/MemTable.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/DocumentAddProperty.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/Prsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kSettingsName = QStringLiteral("ReportParams\\ComplNumbering");
const QString kDefaultFont = QStringLiteral("Arial");
// An index into kFontSizes, not a size: 2 stands for 10 points.
constexpr int kDefaultFontSize = 2;
constexpr int kDefaultTop = 60;
constexpr int kDefaultLeft = 15;
// The settings store the position in this list, so a size put anywhere but at the end changes what
// stored settings mean.
const int kFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The documents' fields: those shown, then the keys of their order (texts sort as texts).
const QList<TMemTable::TFieldDef>& documentFields()
{
    // Rows are passed by position: loadDocuments appends its values in this order, and run copies
    // whole rows from one table to the other. A field moved here must be moved in loadDocuments
    // too.
    static const QList<TMemTable::TFieldDef> fields{
        {QStringLiteral("IS_PRINTED"), 1},         {QStringLiteral("DOC_DATE"), 10},
        {QStringLiteral("DOC_NUM"), 50},           {QStringLiteral("HIGHER_ORG_FULL_NAME"), 250},
        {QStringLiteral("HIGHER_ORG_SHORT_NAME"), 250}, {QStringLiteral("ADDRESS"), 250},
        {QStringLiteral("ADD_OBTAIN_INFO"), 1000}, {QStringLiteral("OBTAIN_WAY_ID"), 12},
        {QStringLiteral("DOC_DATE_ORDER"), 10},    {QStringLiteral("OBTAIN_WAY_ORDER"), 12}};
    return fields;
}

QString fieldText(TIBQuery& q, const char* name)
{
    const TField& f = q.FieldByName(QString::fromLatin1(name));
    return f.IsNull() ? QString() : f.AsString();
}

} // namespace

// Throws when the appeal isn't found, so a caller must be ready for a window that fails to open.
// Without a database it stops after the controls and leaves appeal_ null, which PrintReport tests.
TComplAnswerNumberingForm::TComplAnswerNumberingForm(QWidget* owner, const Variant& appealId, TIBDatabase* database)
    : TReportParamsDialog(owner, database != nullptr, database, nullptr, -1, true, nullptr),
      ViewDataSet(std::make_unique<TMemTable>(documentFields())), ReportDataSet(std::make_unique<TMemTable>(documentFields()))
{
    setObjectName(QStringLiteral("ComplAnswerNumberingForm"));
    ReportSettingsName = kSettingsName;
    setWindowTitle(Prsr::_strAnswerNumberingCaption);
    setFont(SmallFormFont(font()));
    setMinimumSize(ScaleValue(406), ScaleValue(400));

    auto* layout = AddParamsBox(Prsr::_strParamsBox);
    auto* grid = new QGridLayout(ParamsGroupBox);
    DateEdit = ReportDateEdit(ParamsGroupBox, "DateEdit", Prsr::_strAnswerDateHint);
    NumberEdit = NewCentredEdit(ParamsGroupBox, "NumberEdit", Prsr::_strAnswerNumberHint);
    AddLabelledPair(grid, 0, {"DateLabel", Prsr::_strAnswerDate, DateEdit},
                    {"NumberLabel", Prsr::_strAnswerNumber, NumberEdit});

    auto* documents = new QGroupBox(Prsr::_strDocumentsBox, ParamsGroupBox);
    documents->setObjectName(QStringLiteral("DocumentsGroupBox"));
    auto* documentsLayout = new QVBoxLayout(documents);
    DocumentsGrid = new TDBExtGrid(documents);
    DocumentsGrid->setObjectName(QStringLiteral("ParentDocsGrid"));
    struct Column {
        const char* field;
        const ResourceString& title;
        const ResourceString& hint;
        bool editable, shown, fixed;
    };
    // Only the tick and the number can be edited. The edits stay in ViewDataSet, from which run
    // takes its rows; this class writes none of them to the database. The full name, the address
    // and the additional information start hidden, and the three fixed columns can't be hidden.
    const Column columns[] = {
        {"IS_PRINTED", Prsr::_strColPrinted, Prsr::_strColPrintedHint, true, true, true},
        {"DOC_DATE", Prsr::_strColDate, Prsr::_strColDateHint, false, true, true},
        {"DOC_NUM", Prsr::_strColNumber, Prsr::_strColNumberHint, true, true, true},
        {"HIGHER_ORG_FULL_NAME", Prsr::_strColCorrespondent, Prsr::_strColCorrespondentFullHint, false, false, false},
        {"HIGHER_ORG_SHORT_NAME", Prsr::_strColCorrespondent, Prsr::_strColCorrespondentShortHint, false, true, false},
        {"ADDRESS", Prsr::_strColAddress, Prsr::_strColAddressHint, false, false, false},
        {"ADD_OBTAIN_INFO", Prsr::_strColAddInfo, Prsr::_strColAddInfoHint, false, false, false},
    };
    for (const Column& c : columns) {
        TDBExtGridColumn* column = DocumentsGrid->AddColumn(QString::fromLatin1(c.field), c.title);
        column->Title.Hint = c.hint;
        column->ReadOnly = !c.editable;
        if (column->FieldName == QLatin1String("IS_PRINTED")) {
            column->CheckBox = true;
            column->SetWidth(ScaleValue(24));
            column->AutoFitColWidth = false;
        }
        column->SetVisible(c.shown);
        if (c.fixed)
            column->SetCanBeHide(false);
    }
    documentsLayout->addWidget(DocumentsGrid);
    ReverseDocOrderBox = new TLazyCheckBox(documents);
    ReverseDocOrderBox->setObjectName(QStringLiteral("ReverseDocOrderBox"));
    ReverseDocOrderBox->setText(Prsr::_strReverseDocOrder);
    documentsLayout->addWidget(ReverseDocOrderBox);
    grid->addWidget(documents, 1, 0, 1, 4);

    const auto upDown = [this](const char* name, int low, int high, int value) {
        auto* box = new QSpinBox(ParamsGroupBox);
        box->setObjectName(QString::fromLatin1(name));
        // The range comes before the value, because a spin box forces its value into the range it
        // has at that moment.
        box->setRange(low, high);
        box->setValue(value);
        box->setAlignment(Qt::AlignCenter);
        box->installEventFilter(this);   // stepped, not typed
        return box;
    };
    TopMarginUpDown = upDown("TopMarginUpDown", 5, 200, kDefaultTop);
    LeftMarginUpDown = upDown("LeftMarginUpDown", 5, 100, kDefaultLeft);
    AddLabelledPair(grid, 2, {"TopMarginLabel", Prsr::_strTopMargin, TopMarginUpDown},
                    {"LeftMarginLabel", Prsr::_strLeftMargin, LeftMarginUpDown});

    auto* fontBox = new QGroupBox(Prsr::_strFontBox, ParamsGroupBox);
    fontBox->setObjectName(QStringLiteral("FontGroupBox"));
    auto* fontLayout = new QGridLayout(fontBox);
    FontNameBox = new QFontComboBox(fontBox);
    FontNameBox->setObjectName(QStringLiteral("FontNameBox"));
    FontNameBox->setToolTip(Prsr::_strFontNameHint);
    FontSizeEdit = new QComboBox(fontBox);
    FontSizeEdit->setObjectName(QStringLiteral("FontSizeEdit"));
    FontSizeEdit->setToolTip(Prsr::_strFontSizeHint);
    for (int size : kFontSizes)
        FontSizeEdit->addItem(QString::number(size));
    FontSizeEdit->setCurrentIndex(kDefaultFontSize);
    AddLabelledPair(fontLayout, 0, {"FontNameLabel", Prsr::_strFontName, FontNameBox},
                    {"FontSizeLabel", Prsr::_strFontSize, FontSizeEdit});
    auto* styles = new QHBoxLayout;
    const auto style = [fontBox, styles](const char* name, const ResourceString& text) {
        auto* b = new TLazyCheckBox(fontBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        styles->addWidget(b);
        return b;
    };
    BoldBox = style("BoldBox", Prsr::_strBold);
    ItalicBox = style("ItalicBox", Prsr::_strItalic);
    UnderlineBox = style("UnderlineBox", Prsr::_strUnderline);
    StrikeOutBox = style("StrikeOutBox", Prsr::_strStrikeOut);
    fontLayout->addLayout(styles, 1, 0, 1, 4);
    grid->addWidget(fontBox, 3, 0, 1, 4);
    AddDialogActions(layout);
    SupportedActions.Add(TDBActionGroup::Settings);
    // The window state and the documents' columns, their keys working anywhere in the dialog.
    rz::pickers::NewWindowActions(this, acSaveSettings, acResetSettings);
    acColManagerAction = new TDBGColManagerAction(this);
    rz::pickers::AddGridActions(this, DocumentsGrid, {acColManagerAction});
    setFontName(kDefaultFont);
    // Checks the date as the user moves on from the field. The parsed value is dropped, since run
    // reads the field again.
    DateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        TDateTime date = 0;
        canSet = CheckDateEdit(this, DateEdit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
    };

    if (!LocalDataModule || !LocalDataModule->Database())
        return;
    LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
    // These three outlive the constructor: the appeal's query is a data set of the report, the
    // second answers a function called by the template, and the third is reopened for every print.
    appeal_ = LocalDataModule->AddQuery(false, true, 0);
    addProperty_ = LocalDataModule->AddQuery(false, true, 0);
    user_ = LocalDataModule->AddQuery(false, true, 0);
    TIBQuery* q = appeal_->Query();
    try {
        q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETCOMPLAINTNUMREPORT(:ID)"));
        // An unset id is bound as SQL NULL.
        q->ParamByName(QStringLiteral("ID")).SetValue(appealId.IsEmpty() ? Variant::Null() : appealId);
        q->Open();
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, 0, this, nullptr, true);
    }
    // A row whose COMPLAINT_ID is null counts as no appeal. Active comes first, as a query that
    // failed to open has no fields to read; if the error handler above returned, that case ends
    // here too.
    if (!q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("COMPLAINT_ID")).IsNull()) {
        q->Close();
        throw Exception(Asr::_msgRecordNotExists);
    }
    DateEdit->setText(DateToStr(Date()));
    // The appeal's own index is offered as the answer's number, and the user may change it.
    NumberEdit->setText(fieldText(*q, "COMPLAINT_INDEX"));
    try {
        loadDocuments(appealId);
        addProperty_->Query()->SetSQLText(DocumentAddPropertySql());
        // Prepared now, so a statement the server refuses is reported when the window opens and
        // not in the middle of a print.
        addProperty_->Query()->Prepare();
        user_->Query()->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        user_->Query()->Prepare();
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, 0, this, nullptr, true);
    }
    // An appeal without documents can still be printed, so only the grid and the order box are
    // disabled, the grid in the colour of a button to show it.
    const bool any = ViewDataSet->Active() && !ViewDataSet->IsEmpty();
    DocumentsGrid->setEnabled(any);
    QPalette palette = DocumentsGrid->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(any ? QPalette::Base : QPalette::Button));
    DocumentsGrid->setPalette(palette);
    ReverseDocOrderBox->setEnabled(any);
}

TComplAnswerNumberingForm::~TComplAnswerNumberingForm()
{
    // The grid is a child widget and is deleted by the base destructor, after the members.
    // ViewDataSet would be gone by then, so the grid has to let go of it first.
    DocumentsGrid->SetDataSet(nullptr);
}

void TComplAnswerNumberingForm::loadDocuments(const Variant& appealId)
{
    TEXIBQuery* documents = LocalDataModule->AddQuery(false, true, 0);
    TIBQuery* q = documents->Query();
    q->SetSQLText(QStringLiteral("SELECT OBTAIN_WAY_ID,DOC_DATE,DOC_NUM,HIGHER_ORG_FULL_NAME,HIGHER_ORG_SHORT_NAME,ADDRESS,"
                                 "ADD_OBTAIN_INFO,IS_PRINTED FROM OBTAINING_WAYS_VIEW WHERE COMPLAINT_ID=:ID"));
    q->ParamByName(QStringLiteral("ID")).SetValue(appealId);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const TField& date = q->FieldByName(QStringLiteral("DOC_DATE"));
        const int way = q->FieldByName(QStringLiteral("OBTAIN_WAY_ID")).AsInteger();
        // The date and the way are kept twice, once to show and once as a text that sorts
        // correctly. As texts 02.04.2024 would come before 15.03.2024, while 2024-03-15 comes
        // before 2024-04-02. Way 57 becomes 000000000057, because unpadded 9 would sort after 10.
        // Any printed mark other than 1, null included, becomes 0.
        ViewDataSet->Append({fieldText(*q, "IS_PRINTED") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"),
                             date.IsNull() ? QString() : DateToStr(date.AsDateTime()), fieldText(*q, "DOC_NUM"),
                             fieldText(*q, "HIGHER_ORG_FULL_NAME"), fieldText(*q, "HIGHER_ORG_SHORT_NAME"),
                             fieldText(*q, "ADDRESS"), fieldText(*q, "ADD_OBTAIN_INFO"), QString::number(way),
                             date.IsNull() ? QString() : FormatDateTime(QStringLiteral("yyyy-mm-dd"), date.AsDateTime()),
                             QStringLiteral("%1").arg(way, 12, 10, QLatin1Char('0'))});
    }
    q->Close();
    // Covers an appeal with no documents too, so the grid gets an open table even when nothing was
    // appended.
    if (!ViewDataSet->Active())
        ViewDataSet->Open();
    ViewDataSet->First();
    DocumentsGrid->SetDataSet(ViewDataSet.get());
}

void TComplAnswerNumberingForm::setFontName(const QString& name)
{
    FontNameBox->setCurrentFont(QFont(name));
    // Qt may settle on another family when the name has no exact match. The box's text is what the
    // report and the settings read, so it is set to the name itself.
    FontNameBox->setEditText(name);
}

int TComplAnswerNumberingForm::FontSize() const
{
    // The size in points, for the report; the settings keep the index instead. The box isn't
    // editable, so its text is one of the listed numbers.
    return FontSizeEdit->currentText().toInt();
}

int TComplAnswerNumberingForm::FontStyle() const
{
    // One bit a style, so bold and underline give 1 + 4 = 5. ReadReportParams takes the same bits
    // apart.
    return (BoldBox->isChecked() ? 1 : 0) | (ItalicBox->isChecked() ? 2 : 0) | (UnderlineBox->isChecked() ? 4 : 0)
         | (StrikeOutBox->isChecked() ? 8 : 0);
}

bool TComplAnswerNumberingForm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == TopMarginUpDown || watched == LeftMarginUpDown) && RefusedBySteppedBox(event))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TComplAnswerNumberingForm::ReadReportParams(TBaseRegistryController& s)
{
    if (s.ValueExists(QStringLiteral("ReverseDocOrder")))
        ReverseDocOrderBox->setChecked(s.ReadBool(QStringLiteral("ReverseDocOrder")));
    // Values missing from the store leave what the constructor set. The name is looked up without
    // regard to case.
    if (s.ValueExists(QStringLiteral("FontName"))) {
        const QString name = s.ReadString(QStringLiteral("FontName"));
        // A font that is not installed gives way to the default one.
        setFontName(FontNameBox->findText(name, Qt::MatchFixedString) >= 0 ? name : kDefaultFont);
    }
    if (s.ValueExists(QStringLiteral("FontSize"))) {
        const int index = s.ReadInteger(QStringLiteral("FontSize"));
        // Sixteen sizes make 0 to 15 valid; any other stored index is ignored and the current size
        // stays.
        if (index >= 0 && index < FontSizeEdit->count())
            FontSizeEdit->setCurrentIndex(index);
    }
    // Unlike the values above, a missing style clears all four boxes.
    std::int32_t style = 0;
    s.ReadIntegerDef(QStringLiteral("FontStyle"), style, 0);
    BoldBox->setChecked(style & 1);
    ItalicBox->setChecked(style & 2);
    UnderlineBox->setChecked(style & 4);
    StrikeOutBox->setChecked(style & 8);
    std::int32_t top = TopMarginUpDown->value(), left = LeftMarginUpDown->value();
    s.ReadIntegerDef(QStringLiteral("TopMargin"), top, top);
    s.ReadIntegerDef(QStringLiteral("LeftMargin"), left, left);
    // The spin boxes pull stored values into their ranges: a top margin of 300 becomes 200, one of
    // 0 becomes 5.
    TopMarginUpDown->setValue(top);
    LeftMarginUpDown->setValue(left);
}

void TComplAnswerNumberingForm::SetSettings(const TDBExtFormSettings& settings)
{
    // The base goes first, so nothing it puts into SaveFlags can bring the cleared bits back.
    TDBExtForm::SetSettings(settings);
    // The dialog keeps its size, its buttons and its grid's columns, never its place or filters.
    SaveFlags &= std::uint8_t(~(sfPosition | sfMainFilters | sfExtendedFilters));
}

void TComplAnswerNumberingForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // The window's own place is kept only with the report's settings.
    if (GetSettingsPath(true).isEmpty() || !GetApplicationSettings().SaveReportSettings)
        return;
    // Both base versions run under the one condition above, so the window's part and the report's
    // part are stored together or not at all.
    TDBExtForm::SaveSettings(flags, store);
    TReportParamsDialog::SaveSettings(flags, store);
}

void TComplAnswerNumberingForm::WriteReportParams(TBaseRegistryController& s)
{
    // The last arguments are the defaults the constructor starts with. Keep them equal, or a value
    // left out of the store as a default would come back as another one. The font size is stored
    // by its index: 12 points as 4.
    s.WriteBoolDef(QStringLiteral("ReverseDocOrder"), ReverseDocOrderBox->isChecked(), false);
    s.WriteStringDef(QStringLiteral("FontName"), FontNameBox->currentText(), kDefaultFont);
    s.WriteIntegerDef(QStringLiteral("FontSize"), FontSizeEdit->currentIndex(), kDefaultFontSize);
    s.WriteIntegerDef(QStringLiteral("FontStyle"), FontStyle(), 0);
    s.WriteIntegerDef(QStringLiteral("TopMargin"), TopMarginUpDown->value(), kDefaultTop);
    s.WriteIntegerDef(QStringLiteral("LeftMargin"), LeftMarginUpDown->value(), kDefaultLeft);
}

void TComplAnswerNumberingForm::PrintReport(TDBActionClass actionClass)
{
    // Null when the window was opened without a database: there is nothing to print.
    if (!appeal_)
        return;
    run(actionClass);
}

void TComplAnswerNumberingForm::run(TDBActionClass actionClass)
{
    // A cell still being edited counts.
    DocumentsGrid->PostEdit();
    // Starts at zero, a day earlier than any real registration, so an empty date that passes the
    // check and leaves it there is refused by the comparison below.
    TDateTime answerDate = 0;
    if (!CheckDateEdit(this, DateEdit, &answerDate, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return;
    TIBQuery* appeal = appeal_->Query();
    // The registration day counts, whatever the time the appeal was registered at.
    const TDateTime registered = appeal->FieldByName(QStringLiteral("COMPLAINT_DATE")).AsDateTime();
    // The same day is accepted. For an appeal registered on day 45422 at 15:00, stored as
    // 45422.625, an answer dated 45422 would be refused without Trunc.
    if (Trunc(answerDate) < Trunc(registered)) {
        ShowMessageBox(this, Prsr::_strAnswerNumberingEM1, MB_ICONERROR, DateEdit);
        return;
    }
    // A number of spaces only counts as empty, and the trimmed text is what gets printed.
    const QString number = NumberEdit->text().trimmed();
    if (number.isEmpty()) {
        ShowMessageBox(this, Prsr::_strAnswerNumberingEM2, MB_ICONERROR, NumberEdit);
        return;
    }
    // The copying below moves through the grid's own table, so the user's row is remembered and
    // restored by the guard.
    const int current = ViewDataSet->RecNo();
    ReportDataSet->EmptyTable();
    ReportDataSet->Close();
    // The two orders are exact mirrors, so the second key turns along with the first. Take A and B
    // of one day with ways 3 and 5, and C of a later day: the plain order gives B, A, C and the
    // reverse gives C, A, B.
    ReportDataSet->SortOrder = ReverseDocOrderBox->isChecked() ? QStringLiteral("DOC_DATE_ORDER DESC,OBTAIN_WAY_ORDER")
                                                               : QStringLiteral("DOC_DATE_ORDER,OBTAIN_WAY_ORDER DESC");
    // Runs on every way out, a failed template or an exception included. It is declared before the
    // engine and so runs after the engine is destroyed, when the report no longer uses the table
    // being emptied.
    const auto restore = qScopeGuard([&] {
        ReportDataSet->EmptyTable();
        ReportDataSet->Close();
        if (ViewDataSet->Active() && current >= 1 && current <= ViewDataSet->RecordCount())
            ViewDataSet->SetRecNo(current);
    });
    if (ViewDataSet->Active()) {
        for (int row = 1; row <= ViewDataSet->RecordCount(); ++row) {
            ViewDataSet->SetRecNo(row);
            // Rows left unticked stay out of the report. With none ticked the table is empty and
            // the report is still made.
            if (ViewDataSet->FieldByName(QStringLiteral("IS_PRINTED")).AsString() != QLatin1String("1"))
                continue;
            QStringList values;
            for (int i = 0; i < ViewDataSet->FieldCount(); ++i)
                values << ViewDataSet->Fields(i).AsString();
            ReportDataSet->Append(values);
        }
    }
    ReportDataSet->Close();
    ReportDataSet->Open();

    TRoradozuroReportEngine engine(this, Database, nullptr, 0x77FF);
    engine.WindowCode = 0;
    TReport& report = *engine.Report();
    // The template calls this function by name while the report runs, and it is answered by the
    // query prepared in the constructor. Any other name gets an empty value.
    report.OnUserFunction = [this](const QString& name, const QList<Variant>& arguments) -> Variant {
        if (name == QLatin1String("GETDOCUMENTADDPROPERTY"))
            return DocumentAddPropertyValue(*addProperty_->Query(), arguments);
        return {};
    };
    AddDocumentAddPropertyFunction(report);
    // The names given to the data sets and variables are the template's link to this code, so a
    // renamed one must be renamed in the template too. The appeal's data are those read when the
    // window opened.
    engine.AddDataSet(QStringLiteral("DocumentInfo"), appeal, true);
    engine.AddDataSet(QStringLiteral("ParentDocuments"), ReportDataSet.get(), true);
    // Closed first, because a run that ended at a failed template leaves it open. Reopening reads
    // the user's data anew for each print.
    user_->Query()->Close();
    user_->Query()->Open();
    engine.AddDataSet(QStringLiteral("UserInfo"), user_->Query(), true);
    if (!engine.LoadTemplate(QStringLiteral("CANUMB001"), appeal->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value(),
                             DefaultTemplateMode)) {
        // The engine may give no text for its failure; the run then ends without a message.
        const QString text = engine.GetErrorText();
        if (!text.isEmpty())
            ShowMessageBox(this, text, MB_ICONERROR);
        return;
    }
    // The day alone goes to the report. Wrapping it as TDateTime keeps it a date in the variant,
    // where Trunc's result would be a plain number.
    report.Variables().Set(QStringLiteral("AnswerDocDate"), Variant(TDateTime(Trunc(answerDate))));
    engine.SetStringVariable(QStringLiteral("AnswerDocNum"), number);
    engine.SetStringVariable(QStringLiteral("FontName"), FontNameBox->currentText());
    report.Variables().Set(QStringLiteral("FontSize"), Variant(FontSize()));
    report.Variables().Set(QStringLiteral("FontStyle"), Variant(FontStyle()));
    report.Variables().Set(QStringLiteral("TopMargin"), Variant(TopMarginUpDown->value()));
    report.Variables().Set(QStringLiteral("LeftMargin"), Variant(LeftMarginUpDown->value()));
    PrepareEngine(engine);
    engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
    user_->Query()->Close();
}
