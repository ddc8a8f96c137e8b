// The grid data export dialog over a small window of its own: the format switch, the stored
// values, the table of columns and the exported-columns dialog, the merged cells, line numbers
// and fonts of the written files (read back by openpyxl and unrtf), and the export action's
// answers to a missing, an existing and an unwritable file.
#include "reports/export/DataExportSettingsAdvForm.h"
#include "reports/export/DataExportSettingsForm.h"
#include "reports/export/GridDataExportWindows.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "registers/RegisterColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/MemTable.h"
#include "platform/export/XlsxDataExporter.h"
#include "platform/report/RtfExport.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/ReadBack.h"
#include "support/FieldKeys.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

using testsupport::PythonOnFile;

// The list window whose grid is exported: its statement over the table T.
class SourceWindow : public TDBExtForm {
public:
    SourceWindow(QWidget* owner, const QString& caption)
        : TDBExtForm(owner, false, nullptr, nullptr, -1, false, nullptr)
    {
        setWindowTitle(caption);
        Grid = new TDBExtGrid(this);
        Grid->RecordIdFieldName = QStringLiteral("ID");
    }
    QString BuildQueryText(const QString& fields, TOrderBy, TQueryKind kind, TFilterConditions, TJoins,
                           const QString&) override
    {
        kinds << kind.Code();
        return Statement.isEmpty() ? QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM T ORDER BY ID") : Statement;
    }
    TDBExtGrid* Grid = nullptr;
    QString Statement;
    QList<int> kinds;
};

// Opens the written file's address instead of the desktop.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList files;
public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

class DataExportDialog : public ::testing::Test {
protected:
    DataExportDialog()
        : db_({QStringLiteral("CREATE TABLE T (ID INTEGER, A VARCHAR(10), B INTEGER, C VARCHAR(10), D DATE)")}),
          source_(nullptr, QStringLiteral("Реєстр звернень"))
    {
        for (const char* column : {"A", "B", "C", "D"})
            source_.Grid->AddColumn(QString::fromLatin1(column), QStringLiteral("Стовпець ") + QString::fromLatin1(column), {}, 70)
                ->Title.Hint = QStringLiteral("Повна назва ") + QString::fromLatin1(column);
    }
    ~DataExportDialog() override
    {
        if (form_)
            delete form_.data();
        formtest::ProcessReleases();
    }

    void rows(const QStringList& values)
    {
        int id = 0;
        for (const QString& row : values)
            db_.execute(QStringLiteral("INSERT INTO T VALUES (%1, %2)").arg(++id).arg(row));
    }
    TDataExportSettingsForm* open()
    {
        form_ = CreateDBExtForm<TDataExportSettingsForm>(&source_, &db_.database(), nullptr, source_.Grid,
                                                         FormQueryTextBuilder(&source_), 3, TQueryParamsFiller(),
                                                         folder_.path(),
                                                         [this](const QString& title) { titles_ << title; });
        return form_;
    }
    // Sets a field of the table of columns in its row (from 0).
    void set(int row, const char* field, const QString& value)
    {
        TMemTable* table = form_->FieldsControlTable;
        table->SetRecNo(row + 1);
        QStringList values;
        for (int i = 0; i < table->FieldCount(); ++i)
            values << (table->Fields(i).IsNull() ? QString() : table->Fields(i).AsString());
        for (int i = 0; i < table->FieldDefs().size(); ++i)
            if (table->FieldDefs()[i].Name == QString::fromLatin1(field))
                values[i] = value;
        table->Edit(values);
    }
    QString field(int row, const char* name)
    {
        TMemTable* table = form_->FieldsControlTable;
        table->SetRecNo(row + 1);
        return table->FieldByName(QString::fromLatin1(name)).AsString();
    }
    // Exports into the file of that name, merging the columns of those rows of the table.
    QString exportTo(const QString& name, std::initializer_list<int> merged = {})
    {
        open();
        for (int row : merged)
            set(row, "MERGED", QStringLiteral("1"));
        form_->OpenAfterExportBox->setChecked(false);
        form_->FileNameEdit->setText(folder_.file(name));
        EXPECT_TRUE(form_->acExportExecute());
        return folder_.file(name);
    }
    QString mergedRanges(const QString& file)
    {
        return PythonOnFile(QStringLiteral("import sys, openpyxl\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                           "print(sorted(str(m) for m in ws.merged_cells.ranges if m.min_row > 3))"),
                            file);
    }

    testsupport::TempRegistry hives_;
    testsupport::TempDatabase db_;
    testsupport::TempFolder folder_;
    SourceWindow source_;
    QPointer<TDataExportSettingsForm> form_;
    QStringList titles_;
};

TEST_F(DataExportDialog, TheFormatSwitchesTheSpreadsheetOptionsAndTheFileType)
{
    open();
    form_->MakeCommentsBox->setChecked(true);
    form_->FormatBox->setCurrentIndex(1);
    EXPECT_FALSE(form_->MakeCommentsBox->isEnabled());
    EXPECT_FALSE(form_->AutoCalcColumnWidthBox->isEnabled());
    EXPECT_TRUE(form_->MakeCommentsBox->isChecked());
    EXPECT_EQ(form_->SaveDialog->defaultSuffix(), QStringLiteral("doc"));
    EXPECT_TRUE(form_->SaveDialog->selectedNameFilter().contains(QStringLiteral("*.doc")));
    form_->FormatBox->setCurrentIndex(0);
    EXPECT_TRUE(form_->MakeCommentsBox->isEnabled());
    EXPECT_TRUE(form_->AutoCalcColumnWidthBox->isEnabled());
    EXPECT_EQ(form_->SaveDialog->defaultSuffix(), QStringLiteral("xlsx"));
    EXPECT_TRUE(form_->SaveDialog->selectedNameFilter().contains(QStringLiteral("*.xlsx")));
    // A name without an extension takes the format's, in the exports folder when it has no folder.
    form_->FileNameEdit->setText(QStringLiteral("звіт"));
    EXPECT_EQ(form_->ExportFileName(), folder_.file(QStringLiteral("звіт.xlsx")));
}

// The save dialog keeps a last folder of its own: the first time it opens in the exports folder,
// then in the folder it last took a file from, also in a dialog opened later and whatever the
// window's stored values; once that folder is gone, in the exports folder again.
TEST_F(DataExportDialog, TheSaveDialogOpensInTheFolderItLastTookAFileFrom)
{
    const auto opensIn = [this] { return QDir(open()->SaveDialog->directory()).absolutePath(); };
    const auto closed = [this] {
        form_->close();
        formtest::ProcessReleases();
    };
    const QString exports = QDir(folder_.path()).absolutePath();
    EXPECT_EQ(opensIn(), exports);
    const QString elsewhere = folder_.file(QStringLiteral("Звіти"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString chosen = elsewhere + QStringLiteral("/вибірка.xlsx");
    DialogScript<QFileDialog> save([&](QFileDialog* dialog) {
        // The dialog puts a chosen name into its name entry only while that entry has no focus.
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
    form_->FileNameEditEditData();
    EXPECT_EQ(save.Count, 1);
    EXPECT_EQ(form_->FileNameEdit->text(), QDir::toNativeSeparators(chosen));
    closed();
    EXPECT_EQ(opensIn(), elsewhere);
    closed();
    ASSERT_TRUE(QDir(elsewhere).removeRecursively());
    EXPECT_EQ(opensIn(), exports);
}

TEST_F(DataExportDialog, StoredValuesAreReadAtOpeningAndWrittenOnlyAfterAnExport)
{
    const QString path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportParams\\DataExport"), false);
    // Nothing stored: the defaults.
    open();
    EXPECT_EQ(form_->FormatBox->currentIndex(), 0);
    EXPECT_TRUE(form_->MakeCommentsBox->isEnabled());
    EXPECT_EQ(form_->SizeEdit->currentText(), QStringLiteral("10"));
    EXPECT_EQ(form_->FontComboBox->currentText(), QStringLiteral("arial"));
    EXPECT_TRUE(form_->OpenAfterExportBox->isChecked());
    // Closing without an export writes nothing.
    form_->close();
    formtest::ProcessReleases();
    TWinRegistryController store;
    EXPECT_FALSE(store.OpenKey(path, false) && store.ValueExists(QStringLiteral("Format")));

    {
        TWinRegistryController writer;
        ASSERT_TRUE(writer.OpenKey(path, true));
        writer.WriteInteger(QStringLiteral("Format"), 1);
        writer.WriteString(QStringLiteral("ExportTitle"), QStringLiteral("Вибірка"));
        writer.WriteBool(QStringLiteral("MakeNumeration"), true);
        writer.WriteInteger(QStringLiteral("FontSize"), 0);
        writer.WriteString(QStringLiteral("FontName"), QStringLiteral("Tahoma"));
    }
    open();
    EXPECT_EQ(form_->FormatBox->currentIndex(), 1);
    EXPECT_FALSE(form_->MakeCommentsBox->isEnabled());
    EXPECT_EQ(form_->SaveDialog->defaultSuffix(), QStringLiteral("doc"));
    EXPECT_EQ(form_->TitleEdit->toPlainText(), QStringLiteral("Вибірка"));
    EXPECT_TRUE(form_->MakeLineNumberBox->isChecked());
    EXPECT_EQ(form_->SizeEdit->currentText(), QStringLiteral("8"));
    EXPECT_EQ(form_->FontComboBox->currentText(), QStringLiteral("Tahoma"));

    rows({QStringLiteral("'a', 1, 'x', NULL")});
    form_->SizeEdit->setCurrentIndex(15);
    form_->FormatBox->setCurrentIndex(0);
    form_->OpenAfterExportBox->setChecked(false);
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("a.xlsx")));
    ASSERT_TRUE(form_->acExportExecute());
    formtest::ProcessReleases();
    EXPECT_FALSE(form_);
    TWinRegistryController reader;
    ASSERT_TRUE(reader.OpenKey(path, false));
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("Format")), 0);
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("FontSize")), 15);
    EXPECT_EQ(reader.ReadString(QStringLiteral("ExportTitle")), QStringLiteral("Вибірка"));
    EXPECT_FALSE(reader.ReadBool(QStringLiteral("OpenAfterExport")));
}

TEST_F(DataExportDialog, TheTableHoldsTheVisibleColumnsWithTheirShortAndFullNames)
{
    source_.Grid->Columns()[0]->Title.Caption = QStringLiteral("Заявник|Прізвище");
    source_.Grid->Columns()[1]->Title.Hint.clear();
    source_.Grid->Columns()[2]->SetVisible(false);
    source_.Grid->Columns()[3]->QueryFieldName = QStringLiteral("T.D");
    open();
    ASSERT_EQ(form_->FieldsControlTable->RecordCount(), 3);
    EXPECT_EQ(field(0, "SHORT_NAME"), QStringLiteral("Заявник|Прізвище"));
    EXPECT_EQ(field(1, "FULL_NAME"), QStringLiteral("Стовпець B"));
    EXPECT_EQ(field(2, "INDEX"), QStringLiteral("2"));
    EXPECT_EQ(field(2, "FIELD_NAME"), QStringLiteral("D"));
    EXPECT_EQ(field(2, "EXPORTED"), QStringLiteral("1"));
    EXPECT_EQ(field(2, "MERGED"), QStringLiteral("0"));
    delete form_.data();
    source_.Grid->UseMultiTitle = true;
    open();
    EXPECT_EQ(field(0, "SHORT_NAME"), QStringLiteral("Прізвище"));
    EXPECT_EQ(field(0, "FULL_NAME"), QStringLiteral("Повна назва A"));
}

TEST_F(DataExportDialog, TheColumnsDialogClosesOnlyWithAnExportedColumn)
{
    open();
    TDataExportSettingsAdvForm adv(form_);
    adv.SetFieldsTable(form_->FieldsControlTable);
    adv.show();
    for (int row = 0; row < 4; ++row)
        ASSERT_TRUE(adv.FieldsGrid->SetCellValue(row, adv.FieldsGrid->Columns()[1], QStringLiteral("0")));
    {
        ModalAnswerer answerer;
        adv.acCommit->trigger();
        EXPECT_EQ(answerer.Texts(), QStringList({QStringLiteral("Не визначено жодного стовпця для експортування.")}));
        EXPECT_EQ(answerer.Icons(), QList<QMessageBox::Icon>({QMessageBox::Critical}));
    }
    EXPECT_TRUE(adv.isVisible());
    ASSERT_TRUE(adv.FieldsGrid->SetCellValue(2, adv.FieldsGrid->Columns()[1], QStringLiteral("1")));
    adv.acCommit->trigger();
    EXPECT_FALSE(adv.isVisible());
    EXPECT_EQ(adv.result(), QDialog::Accepted);
    EXPECT_EQ(form_->FieldsControlTable->RecNo(), 3);

    // The export itself refuses a table without an exported column as well.
    for (int row = 0; row < 4; ++row)
        set(row, "EXPORTED", QStringLiteral("0"));
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("none.xlsx")));
    ModalAnswerer answerer;
    EXPECT_FALSE(form_->acExportExecute());
    EXPECT_EQ(answerer.Texts().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder_.file(QStringLiteral("none.xlsx"))));
}

TEST_F(DataExportDialog, TheColumnsDialogShowsItsColumnsWholeWhenItsRowsScroll)
{
    open();
    TDataExportSettingsAdvForm adv(form_);
    adv.SetFieldsTable(form_->FieldsControlTable);
    adv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&adv));
    // So low that its rows scroll, as a grid of many columns makes them.
    adv.resize(adv.width(), adv.minimumSizeHint().height());
    QApplication::processEvents();
    TDBExtGrid* grid = adv.FieldsGrid;
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    const int last = grid->horizontalHeader()->logicalIndexAt(grid->horizontalHeader()->length() - 1);
    EXPECT_LE(grid->horizontalHeader()->sectionViewportPosition(last) + grid->horizontalHeader()->sectionSize(last),
              grid->viewport()->width());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

TEST_F(DataExportDialog, MergedRunsOfEqualValues)
{
    rows({QStringLiteral("'a', 1, 'x', NULL"), QStringLiteral("'a', 1, 'x', NULL"), QStringLiteral("'a', 1, 'y', NULL"),
          QStringLiteral("'b', 1, 'y', NULL")});
    // a, a, a, b: one range of the first three rows; x, x, y, y: two ranges; 1, 1, 1, 1: one of four; nulls: one.
    EXPECT_EQ(mergedRanges(exportTo(QStringLiteral("a.xlsx"), {0, 1, 2, 3})),
              QStringLiteral("['A5:A7', 'B5:B8', 'C5:C6', 'C7:C8', 'D5:D8']"));
    EXPECT_EQ(field(0, "COL"), QStringLiteral("1"));
    EXPECT_EQ(field(3, "COL"), QStringLiteral("4"));

    // Dependent merging: a change in any merged column ends the runs of all of them.
    open();
    set(0, "MERGED", QStringLiteral("1"));
    set(1, "MERGED", QStringLiteral("1"));
    set(2, "MERGED", QStringLiteral("1"));
    form_->FDependentMerge = true;
    form_->OpenAfterExportBox->setChecked(false);
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("b.xlsx")));
    ASSERT_TRUE(form_->acExportExecute());
    EXPECT_EQ(mergedRanges(folder_.file(QStringLiteral("b.xlsx"))),
              QStringLiteral("['A5:A6', 'B5:B6', 'C5:C6']"));
}

// A run past row 65,536 is merged whole: the sheet's rows are not counted in 16 bits.
TEST_F(DataExportDialog, ARunPastTheSixteenBitRowsIsMergedWhole)
{
    db_.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 65540) DO BEGIN "
                               "INSERT INTO T VALUES (:I, 'a', IIF(:I <= 65536, 1, 2), NULL, NULL); I = I + 1; END END"));
    const QString file = exportTo(QStringLiteral("long.xlsx"), {0, 1});
    // The merged ranges straight from the sheet's XML (a reader of every cell takes long).
    EXPECT_EQ(PythonOnFile(QStringLiteral("import sys, zipfile, re\n"
                                          "x=zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode()\n"
                                          "print(sorted(re.findall(r'<mergeCell ref=\"([^\"]+)\"', x)))"),
                           file),
              QStringLiteral("['A5:A65544', 'B5:B65540', 'B65541:B65544']"));
}

TEST_F(DataExportDialog, UnexportedColumnsTakeNoSheetColumnAndLineNumbersComeFirst)
{
    rows({QStringLiteral("'a', 1, 'x', '2024-03-01'"), QStringLiteral("'a', 2, 'x', '2024-03-02'"),
          QStringLiteral("'c', 3, 'x', NULL")});
    open();
    set(0, "MERGED", QStringLiteral("1"));
    set(1, "EXPORTED", QStringLiteral("0"));
    set(2, "MERGED", QStringLiteral("1"));
    form_->MakeLineNumberBox->setChecked(true);
    form_->MakeCommentsBox->setChecked(true);
    form_->TitleEdit->setPlainText(QStringLiteral("Вибірка"));
    form_->OpenAfterExportBox->setChecked(false);
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("c.xlsx")));
    ASSERT_TRUE(form_->acExportExecute());
    EXPECT_EQ(field(0, "COL"), QStringLiteral("2"));
    EXPECT_EQ(field(2, "COL"), QStringLiteral("3"));
    const QString file = folder_.file(QStringLiteral("c.xlsx"));
    EXPECT_EQ(mergedRanges(file), QStringLiteral("['B5:B6', 'C5:C7']"));
    EXPECT_EQ(PythonOnFile(QStringLiteral("import sys, openpyxl\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                          "print(ws['A3'].value, [c.value for c in ws[4]], ws['D4'].comment.text)\n"
                                          "print([ws.cell(r,1).value for r in range(5,8)], ws['D5'].value)"),
                           file),
              QStringLiteral("Вибірка ['№', 'Стовпець A', 'Стовпець C', 'Стовпець D'] Повна назва D\n"
                             "[1, 2, 3] 2024-03-01 00:00:00"));
}

// The cell's column is that of its exported row (not the visible column at the cell's place).
// The cells carry what the grid shows: a state drawn as a picture and a code picking a text write
// their texts, in the workbook and in the document; a number the list keeps as a text is a
// number in the sheet, while a number with a part or a leading zero stays a text.
TEST_F(DataExportDialog, CellsCarryTheGridsTextsAndNumbersAsNumbers)
{
    rows({QStringLiteral("'12', 1, '0', NULL"), QStringLiteral("'12/1', 0, '1', NULL"),
          QStringLiteral("'007', NULL, NULL, NULL")});
    const rz::forms::TImageList pictures(8);
    rz::grid::SetPictureColumn(source_.Grid, "B", 0, 2, 3, QStringLiteral("Ф\r\nВ"),
                               QStringLiteral("Формування\r\nВиконання"), &pictures);
    rz::grid::SetPickColumn(source_.Grid, "C", 0, QStringLiteral("Так\r\nНі"));
    const QString book = exportTo(QStringLiteral("shown.xlsx"));
    EXPECT_EQ(PythonOnFile(QStringLiteral("import sys, openpyxl\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                          "for r in range(5,8): print([ws.cell(r,c).value for c in range(1,4)])"),
                           book),
              QStringLiteral("[12, 'Виконання', 'Так']\n['12/1', 'Формування', 'Ні']\n['007', None, None]"));

    open();
    form_->FormatBox->setCurrentIndex(1);
    form_->OpenAfterExportBox->setChecked(false);
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("shown.doc")));
    ASSERT_TRUE(form_->acExportExecute());
    QFile raw(folder_.file(QStringLiteral("shown.doc")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray rtf = raw.readAll();
    for (const char* shown : {"Виконання", "Так"})
        EXPECT_TRUE(rtf.contains(rzreport::RtfEscape(QString::fromUtf8(shown)))) << shown;
}

TEST_F(DataExportDialog, RtfCellsKeepTheirColumnsOwnFontAndNumberTheirLines)
{
    rows({QStringLiteral("'Київ', 1, 'x', NULL"), QStringLiteral("'Львів', 2, 'y', NULL")});
    source_.Grid->Columns()[2]->FontName = QStringLiteral("Tahoma");
    open();
    form_->FormatBox->setCurrentIndex(1);
    form_->MakeLineNumberBox->setChecked(true);
    // A column left out before the one with its own font: the cells still find their column.
    set(0, "EXPORTED", QStringLiteral("0"));
    form_->FontComboBox->setCurrentText(QStringLiteral("Courier New"));
    form_->OpenAfterExportBox->setChecked(false);
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("d")));
    // The window's statement of the grid's list.
    ASSERT_TRUE(form_->acExportExecute());
    EXPECT_EQ(source_.kinds, QList<int>({3}));
    const QString file = folder_.file(QStringLiteral("d.doc"));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray rtf = raw.readAll();
    EXPECT_TRUE(rtf.contains("\\landscape"));
    // Fonts 0 and 1 are the title's and the captions'; the data font and the column's follow.
    EXPECT_TRUE(rtf.contains("{\\f2\\fnil\\fcharset204 Courier New;}{\\f3\\fnil\\fcharset204 Tahoma;}")) << rtf.left(300).toStdString();
    EXPECT_TRUE(rtf.contains("{\\f3\\fs20 x}\\cell"));
    EXPECT_TRUE(rtf.contains("{\\f2\\fs20 1}\\cell"));
    const QString text = PythonOnFile(
        QStringLiteral("import sys, subprocess, html.parser\nclass P(html.parser.HTMLParser):\n  t=[]\n"
                       "  def handle_data(s,d):\n    d=d.strip()\n    if d: s.t.append(d)\n"
                       "p=P(); p.feed(subprocess.run(['unrtf','--nopict','--html',sys.argv[1]],capture_output=True,text=True).stdout)\n"
                       "print('|'.join(p.t))"),
        file);
    EXPECT_TRUE(text.contains(QStringLiteral("№|Стовпець B|Стовпець C|Стовпець D|1|1|x|2|2|y")))
        << text.toStdString();
}

TEST_F(DataExportDialog, TheExportActionAnswersAMissingAnExistingAndAnUnwritableFile)
{
    rows({QStringLiteral("'a', 1, 'x', NULL")});
    OpenedFiles opened;
    open();
    form_->show();
    // No name: the focus goes to it and nothing is written.
    form_->OkButton->setFocus();
    EXPECT_FALSE(form_->acExportExecute());
    EXPECT_EQ(form_->focusWidget(), form_->FileNameEdit);

    const QString existing = folder_.file(QStringLiteral("old.xlsx"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    form_->FileNameEdit->setText(existing);
    {
        ModalAnswerer no(QStringLiteral("Ні"));
        EXPECT_FALSE(form_->acExportExecute());
        ASSERT_EQ(no.Texts().size(), 1);
        EXPECT_TRUE(no.Texts()[0].contains(QStringLiteral("old.xlsx")));
    }
    // A statement the database refuses: the error is shown and the old file stays as it was.
    source_.Statement = QStringLiteral("SELECT NOTHING FROM T");
    {
        ModalAnswerer yes(QStringLiteral("Так"));
        EXPECT_FALSE(form_->acExportExecute());
        EXPECT_EQ(yes.Texts().size(), 2);
    }
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    f.close();
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("old.xlsx")}));
    EXPECT_TRUE(opened.files.isEmpty());
    EXPECT_FALSE(form_->FExportDone);

    // Replaced, opened, and the window's title told before.
    source_.Statement.clear();
    {
        ModalAnswerer yes(QStringLiteral("Так"));
        EXPECT_TRUE(form_->acExportExecute());
    }
    EXPECT_EQ(opened.files, QStringList({existing}));
    EXPECT_EQ(titles_, QStringList({QStringLiteral("Реєстр звернень")}));
    EXPECT_GT(QFileInfo(existing).size(), 3);
}

// Ctrl+E exports from the file-name field too, though the field takes Ctrl+E as the end of its
// line where the platform's key bindings say so.
TEST_F(DataExportDialog, CtrlEExportsFromTheFileNameField)
{
    rows({QStringLiteral("'a', 1, 'x', NULL")});
    open();
    form_->OpenAfterExportBox->setChecked(false);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    testsupport::FieldKeys endOfLine(form_->FileNameEdit, {QKeySequence(Qt::CTRL | Qt::Key_E)});
    form_->FileNameEdit->setFocus();
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("ctrl-e.xlsx")));
    QSignalSpy exports(form_->acExport, &QAction::triggered);
    EXPECT_EQ(form_->acExport->property("HelpContext").toInt(), 999);
    QTest::keyClick(form_->FileNameEdit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(exports.count(), 1);
    EXPECT_EQ(endOfLine.taken, 0);
    EXPECT_TRUE(QFile::exists(folder_.file(QStringLiteral("ctrl-e.xlsx"))));
}

TEST_F(DataExportDialog, TheTitleComesFromTheFirstWindowUpTheChainWithACaption)
{
    rows({QStringLiteral("'a', 1, 'x', NULL")});
    SourceWindow inner(&source_, QStringLiteral("  "));
    inner.Grid->AddColumn(QStringLiteral("A"), QStringLiteral("A"));
    form_ = CreateDBExtForm<TDataExportSettingsForm>(&inner, &db_.database(), nullptr, inner.Grid,
                                                     FormQueryTextBuilder(&inner), 0, TQueryParamsFiller(),
                                                     folder_.path(), [this](const QString& title) { titles_ << title; });
    form_->OpenAfterExportBox->setChecked(false);
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("t.xlsx")));
    ASSERT_TRUE(form_->acExportExecute());
    EXPECT_EQ(titles_, QStringList({QStringLiteral("Реєстр звернень")}));
}

TEST_F(DataExportDialog, TheRegisteredDialogIsTheOneTheShellShows)
{
    RegisterDataExportSettingsDialog({});
    EXPECT_FALSE(IsDataExportSettingsRegistered());
    RegisterGridDataExportWindows();
    EXPECT_TRUE(IsDataExportSettingsRegistered());
    RegisterDataExportSettingsDialog({});
}

// Pictures of the two dialogs as a person sees them (under Xvfb, with RZ_SCREENSHOT_DIR set).
TEST_F(DataExportDialog, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir folder(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    open();
    form_->TitleEdit->setPlainText(QStringLiteral("Звернення громадян за березень"));
    form_->FileNameEdit->setText(folder_.file(QStringLiteral("звернення.xlsx")));
    form_->show();
    QTest::qWait(200);
    EXPECT_TRUE(form_->grab().save(folder.filePath(QStringLiteral("data-export.png"))));
    TDataExportSettingsAdvForm adv(form_);
    adv.SetFieldsTable(form_->FieldsControlTable);
    adv.show();
    QTest::qWait(200);
    EXPECT_TRUE(adv.grab().save(folder.filePath(QStringLiteral("data-export-columns.png"))));
}

} // namespace

#include "DataExportSettingsFormTest.moc"
