// Templates by report code over a database with the schema: the suffixed code first, the source
// modes, the local file under the common reports folder (and names that would lead out of it),
// the result codes and their texts, and the three ways the designer saves a template.
#include "ReportTestSupport.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/report/Gzip.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/Reportsengine.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Each test gets its own folder and engine, but the database is shared. Rows are committed and
// removed again by prefix, so the codes a test inserts must begin with T_.
class ReportsengineTest : public ::testing::Test {
protected:
    ReportsengineTest() : database_(dbtest::Connect(dbtest::SharedSchemaDatabase()))
    {
        common_ = folder_.path() + QStringLiteral("/Reports");
        QDir().mkpath(common_);
        engine_ = std::make_unique<TRoradozuroReportEngine>(nullptr, database_.get(), nullptr, AllExportFilters);
        engine_->CommonTemplatesFolder = common_;
        engine_->WindowCode = 0xA001;
    }
    ~ReportsengineTest() override
    {
        // The engine was given a bare pointer to the database, so it goes first, before the rows
        // it read are deleted.
        engine_.reset();
        auto tr = dbtest::StartTransaction(*database_);
        // STARTING WITH knows no wildcards, so the underscore is matched literally; with LIKE it
        // would stand for one arbitrary character.
        dbtest::Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE STARTING WITH 'T_'"));
        tr->Commit();
    }

    // Adds one row and commits it, so it is visible to whichever transaction the engine reads in.
    // An empty file or folder name is stored as NULL, and the code doubles as the report name.
    void insert(const QString& code, const QVariant& delivered, const QVariant& user = QVariant(),
                const QString& file = {}, const QString& folder = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::Scalar(*tr,
                       QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE, USER_REPORT_TEMPLATE, "
                                      "LOCAL_FILE_NAME, RELATIVE_PATH_NAME) VALUES (:C, :N, :T, :U, :F, :R)"),
                       {code, code, delivered, user, file.isEmpty() ? QVariant() : QVariant(file),
                        folder.isEmpty() ? QVariant() : QVariant(folder)});
        tr->Commit();
    }

    // Reads one template column past the engine, to see what a save really stored. The column name
    // is put into the text because a parameter cannot stand for an identifier. A row that does not
    // exist gives empty bytes, the same as a column with nothing in it.
    QByteArray stored(const QString& code, const char* column)
    {
        auto tr = dbtest::StartTransaction(*database_);
        TIBSQL sql(database_.get(), tr.get());
        sql.SetSQLText(QStringLiteral("SELECT %1 FROM REPORTS WHERE REPORT_SYS_CODE = :C").arg(QLatin1String(column)));
        sql.ParamByName(QStringLiteral("C")).SetAsString(code);
        sql.ExecQuery();
        const QByteArray bytes = sql.Eof() ? QByteArray() : sql.Fields(0).AsBytes();
        sql.Close();
        tr->Commit();
        return bytes;
    }

    // The templates in these tests differ in their titles, so the name in the options tells which
    // source was loaded.
    QString title() const
    {
        return engine_->Report()->ReportOptions().Name;
    }

    // Creates the folders on the way. A failed open marks the test as failed but returns from this
    // helper only, not from the test.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Members are destroyed in reverse order: the database connection goes before the folder, and
    // both outlast the engine.
    testsupport::TempFolder folder_;
    QString common_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TRoradozuroReportEngine> engine_;
};

// A plain, uncompressed template with a single row; the name given becomes both the printed title
// and the name in the options.
QByteArray tpl(const QString& name)
{
    return reporttest::SampleTemplate(name, 1);
}

} // namespace

TEST_F(ReportsengineTest, TheSuffixedCodeComesFirst)
{
    // Both rows exist, so suffix 2 has a choice between T_FREENUMS_2 and the bare code; the
    // different titles show which one was taken.
    insert(QStringLiteral("T_FREENUMS_2"), tpl(QStringLiteral("Журнал 2")));
    insert(QStringLiteral("T_FREENUMS"), tpl(QStringLiteral("Загальний")));
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_FREENUMS"), 2, 3));
    EXPECT_EQ(title(), QStringLiteral("Журнал 2"));
    EXPECT_EQ(engine_->ReportCode, QStringLiteral("T_FREENUMS_2"));
    EXPECT_EQ(engine_->ErrorCode, 0);

    // Only the bare row: that row serves, and the code still names the suffix.
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_FREENUMS"), QStringLiteral("7"), DefaultTemplateMode));
    EXPECT_EQ(title(), QStringLiteral("Загальний"));
    // The suffix was the text "7" this time and not a number; both are joined to the code with an
    // underscore.
    EXPECT_EQ(engine_->ReportCode, QStringLiteral("T_FREENUMS_7"));
    // No suffix (Empty, Null or an empty text): the bare code.
    for (const Variant& none : {Variant(), Null(), Variant(QString())}) {
        ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_FREENUMS"), none, 3));
        EXPECT_EQ(engine_->ReportCode, QStringLiteral("T_FREENUMS"));
    }

    // The load before succeeded, so this one also checks that a failure clears the code left over
    // from it.
    EXPECT_FALSE(engine_->LoadTemplate(QStringLiteral("T_NOBODY"), 2, 3));
    EXPECT_EQ(engine_->ErrorCode, 1);
    EXPECT_EQ(engine_->GetErrorText(), QStringLiteral("Відсутній шаблон звіту."));
    EXPECT_TRUE(engine_->ReportCode.isEmpty());
    // The pool gives its queries back.
    EXPECT_EQ(engine_->QueryPool->QueryCount(), 0);
}

TEST_F(ReportsengineTest, SourceModes)
{
    // All three sources are set up with different titles. The leading "Reports" of the relative
    // path stands for the common folder itself and is not repeated, and the suffix goes before the
    // extension: modes.fr3 with 2 becomes Cards/modes_2.fr3.
    insert(QStringLiteral("T_MODES"), tpl(QStringLiteral("Доставлений")), tpl(QStringLiteral("Користувача")),
           QStringLiteral("modes.fr3"), QStringLiteral("Reports\\Cards"));
    const QString local = common_ + QStringLiteral("/Cards/modes_2.fr3");

    // Without the local file: mode 2 takes the users' template.
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_MODES"), 2, 2));
    EXPECT_EQ(title(), QStringLiteral("Користувача"));
    // The path is filled in although no such file exists yet; the designer's local save needs it
    // to know where to write.
    EXPECT_EQ(engine_->LocalFileName, local);
    EXPECT_EQ(engine_->Report()->FileName, local);

    writeFile(local, tpl(QStringLiteral("Локальний")));
    // Mode 0 takes the delivered column, 1 the users' column, 2 the local file, and 3 whatever
    // DefaultTemplateMode says. The local file exists by now, so mode 2 no longer falls back to
    // the users' template as it did above.
    const std::pair<int, const char*> modes[] = {{0, "Доставлений"}, {1, "Користувача"}, {2, "Локальний"}, {3, "Локальний"}};
    for (const auto& [mode, expected] : modes) {
        ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_MODES"), 2, mode)) << mode;
        EXPECT_EQ(title(), QString::fromUtf8(expected)) << mode;
    }
    // A default of 3 counts as 2.
    const std::int32_t saved = DefaultTemplateMode;
    // Mode 3 asks for the default, so a default of 3 would refer to itself. The variable is global
    // to the program and is put back afterwards for the other tests.
    DefaultTemplateMode = 3;
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_MODES"), 2, 3));
    EXPECT_EQ(title(), QStringLiteral("Локальний"));
    DefaultTemplateMode = saved;
    // Modes that load nothing: false, and nothing to show.
    for (int mode : {5, -1}) {
        // The result is false while ErrorCode stays 0, so a caller must go by the result to know
        // whether a template was loaded, and by the code only for the reason.
        EXPECT_FALSE(engine_->LoadTemplate(QStringLiteral("T_MODES"), 2, mode));
        EXPECT_EQ(engine_->ErrorCode, 0);
        EXPECT_TRUE(engine_->GetErrorText().isEmpty());
    }
}

TEST_F(ReportsengineTest, EmptyAndDamagedTemplates)
{
    // A typed variant without a value, which stores NULL as the delivered template. The row is
    // found, so the code is 2 (empty) and not 1 (no row).
    insert(QStringLiteral("T_EMPTY"), QVariant(QMetaType(QMetaType::QString)));
    EXPECT_FALSE(engine_->LoadTemplate(QStringLiteral("T_EMPTY"), Variant(), 2));
    EXPECT_EQ(engine_->ErrorCode, 2);
    EXPECT_EQ(engine_->GetErrorText(), QStringLiteral("Шаблон звіту порожній."));

    // A users' template with nothing in it: the delivered one.
    insert(QStringLiteral("T_USEREMPTY"), tpl(QStringLiteral("Доставлений")), QByteArray());
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_USEREMPTY"), Variant(), 1));
    EXPECT_EQ(title(), QStringLiteral("Доставлений"));

    // Well-formed XML with an element the report does not know: a template counts as damaged by
    // its content too, not only when it cannot be parsed.
    insert(QStringLiteral("T_DAMAGED"), QByteArray("<report><page><bogus/></page></report>"));
    EXPECT_FALSE(engine_->LoadTemplate(QStringLiteral("T_DAMAGED"), Variant(), 0));
    EXPECT_EQ(engine_->ErrorCode, 3);
    EXPECT_EQ(engine_->GetErrorText(), QStringLiteral("Помилка при завантаженні шаблона звіту."));

    QByteArray gz = rzreport::GzipCompress(tpl(QStringLiteral("x")));
    // The last eight bytes of a gzip stream are its checksum and length. The compressed data
    // itself stays whole, so only a reader that insists on a complete stream notices the damage.
    gz.chop(8);
    insert(QStringLiteral("T_DAMAGEDGZ"), gz);
    EXPECT_FALSE(engine_->LoadTemplate(QStringLiteral("T_DAMAGEDGZ"), Variant(), 0));
    EXPECT_EQ(engine_->ErrorCode, 3);

    // A damaged local file is no template either.
    insert(QStringLiteral("T_BADFILE"), tpl(QStringLiteral("Доставлений")), QVariant(), QStringLiteral("bad.fr3"));
    // The row holds a good delivered template, yet it is not used: a missing local file falls back
    // to the database, a damaged one is an error.
    writeFile(common_ + QStringLiteral("/bad.fr3"), "not a template");
    EXPECT_FALSE(engine_->LoadTemplate(QStringLiteral("T_BADFILE"), Variant(), 2));
    EXPECT_EQ(engine_->ErrorCode, 3);
}

TEST_F(ReportsengineTest, ADatabaseErrorIsKeptAsTheText)
{
    testsupport::TempDatabase bare;   // no REPORTS table
    // This engine has a database of its own in place of the fixture's, and is declared after it so
    // that it is destroyed first.
    TRoradozuroReportEngine engine(nullptr, &bare.database(), nullptr, 0);
    EXPECT_FALSE(engine.LoadTemplate(QStringLiteral("ANY"), Variant(), 3));
    EXPECT_EQ(engine.ErrorCode, -1);
    // The text comes from the database error, so only the name of the missing table is checked and
    // not the wording.
    EXPECT_TRUE(engine.GetErrorText().contains(QStringLiteral("REPORTS"))) << engine.GetErrorText().toStdString();
    // The query has to go back to the pool on the error path as well.
    EXPECT_EQ(engine.QueryPool->QueryCount(), 0);
}

// Works on texts alone and needs neither database nor files, hence no fixture.
TEST(ReportsengineLocalPath, NamesStayInsideTheCommonFolder)
{
    const QString common = QStringLiteral("/data/Solovar/Reports");
    struct Case {
        const char* folder;
        const char* file;
        const char* suffix;
        const char* expected;
    };
    // Backslashes count as separators, a leading "Reports" is dropped whatever its case, and "."
    // parts vanish: REPORTS\Cards, card.fr3 and 12 give Cards/card_12.fr3 under the common folder.
    // An empty file name, a ".." part, a leading separator or a drive letter, in the folder or in
    // the file, gives an empty path. The suffix is part of the name before the path is put
    // together, so "/x" makes a subfolder that is still inside.
    const Case cases[] = {
        {"", "card.fr3", "", "/data/Solovar/Reports/card.fr3"},
        {"", "card.fr3", "2", "/data/Solovar/Reports/card_2.fr3"},
        {"", "card", "2", "/data/Solovar/Reports/card_2"},
        {"REPORTS\\Cards", "card.fr3", "12", "/data/Solovar/Reports/Cards/card_12.fr3"},
        {"Cards\\Appeals", "card.v2.fr3", "", "/data/Solovar/Reports/Cards/Appeals/card.v2.fr3"},
        {"Cards/./More", "c.fr3", "", "/data/Solovar/Reports/Cards/More/c.fr3"},
        {"", "", "2", ""},
        {"..\\..\\etc", "passwd", "", ""},
        {"Cards", "..\\..\\x.fr3", "", ""},
        {"\\etc", "x.fr3", "", ""},
        {"", "/etc/x.fr3", "", ""},
        {"C:\\Windows", "x.fr3", "", ""},
        {"", "D:x.fr3", "", ""},
        {"", "card.fr3", "/x", "/data/Solovar/Reports/card_/x.fr3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rzreports::LocalTemplatePath(common, QString::fromUtf8(c.folder), QString::fromUtf8(c.file),
                                               QString::fromUtf8(c.suffix)),
                  QString::fromUtf8(c.expected))
            << c.folder << " | " << c.file << " | " << c.suffix;
    // Without a common folder there is nothing to stay inside of, so the answer is empty and not a
    // path from the root or the current folder.
    EXPECT_TRUE(rzreports::LocalTemplatePath(QString(), QString(), QStringLiteral("a.fr3"), QString()).isEmpty());
}

TEST_F(ReportsengineTest, ALocalNameOutsideTheFolderFallsBackToTheRow)
{
    insert(QStringLiteral("T_ESCAPE"), tpl(QStringLiteral("З бази")), QVariant(), QStringLiteral("x.fr3"),
           QStringLiteral("..\\.."));
    writeFile(folder_.path() + QStringLiteral("/x.fr3"), tpl(QStringLiteral("Чужий")));
    // A refused name is treated as if the row had no local file: the load succeeds from the
    // database.
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_ESCAPE"), Variant(), 2));
    EXPECT_EQ(title(), QStringLiteral("З бази"));
    // Both names stay empty, so a later save has no outside path to write to either.
    EXPECT_TRUE(engine_->LocalFileName.isEmpty());
    EXPECT_TRUE(engine_->Report()->FileName.isEmpty());
}

// The steps build on each other: one loaded report is cancelled, saved locally, saved into the
// database, and saved once more after its row is gone.
TEST_F(ReportsengineTest, DesignerSavesLocallyOrIntoTheRowItCameFrom)
{
    insert(QStringLiteral("T_CARD"), tpl(QStringLiteral("Картка")), QVariant(), QStringLiteral("card.fr3"));
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_CARD"), 5, 2));
    // The code carries the suffix although only the bare row T_CARD exists. A save into the
    // database must therefore go by the row that was read and not by this code.
    ASSERT_EQ(engine_->ReportCode, QStringLiteral("T_CARD_5"));
    const QString local = common_ + QStringLiteral("/card_5.fr3");
    ASSERT_EQ(engine_->Report()->FileName, local);
    // Changed in memory only, so a stored template with this name must come from a save.
    engine_->Report()->ReportOptions().Name = QStringLiteral("Змінена");

    {
        // Set up before the save, because the question is modal and the call does not return until
        // the named button is pressed.
        ModalAnswerer answer(QStringLiteral("Скасувати"));
        EXPECT_FALSE(engine_->SaveTemplate(engine_->Report(), false));
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Ви бажаєте зберегти шаблон звіту як локальний?")});
    }
    EXPECT_FALSE(QFile::exists(local));
    EXPECT_TRUE(stored(QStringLiteral("T_CARD"), "USER_REPORT_TEMPLATE").isEmpty());

    {
        // The reports folder is the office's: what one clerk saves there another may save over.
        ASSERT_TRUE(QFile(common_).setPermissions(QFile(common_).permissions() | QFileDevice::WriteGroup
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        ModalAnswerer answer(QStringLiteral("Так"));
        // With this mask a new file would normally come out as 0666 without 022, that is 0644, and
        // the group could not write. The permission checked below must therefore be set by the
        // save itself. The mask belongs to the whole process, so it is put back at once.
        const mode_t mask = ::umask(022);
        EXPECT_TRUE(engine_->SaveTemplate(engine_->Report(), false));
        ::umask(mask);
    }
    EXPECT_TRUE(QFileInfo(local).permission(QFileDevice::WriteGroup));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The template was loaded plain but is written compressed; FromBytes reads either form.
    EXPECT_TRUE(rzreport::IsGzip(written));
    EXPECT_EQ(TReportTemplate::FromBytes(written).ReportOptions.Name, QStringLiteral("Змінена"));

    // Into the database: the row the template was read from (the bare code), in the users' column.
    {
        // "No" to the local question means the database, so this is a successful save and not a
        // cancelled one.
        ModalAnswerer answer(QStringLiteral("Ні"));
        EXPECT_TRUE(engine_->SaveTemplate(engine_->Report(), false));
    }
    const QByteArray user = stored(QStringLiteral("T_CARD"), "USER_REPORT_TEMPLATE");
    ASSERT_FALSE(user.isEmpty());
    EXPECT_TRUE(rzreport::IsGzip(user));
    EXPECT_EQ(TReportTemplate::FromBytes(user).ReportOptions.Name, QStringLiteral("Змінена"));
    // The delivered template stays as it was, so mode 0 still brings back the original.
    EXPECT_EQ(TReportTemplate::FromBytes(stored(QStringLiteral("T_CARD"), "REPORT_TEMPLATE")).ReportOptions.Name,
              QStringLiteral("Картка"));

    // The row gone meanwhile: nothing is saved, and the save says so.
    {
        auto tr = dbtest::StartTransaction(*database_);
        // The engine still holds the loaded report and remembers its row, so the loss only shows
        // when the save tries to update it.
        dbtest::Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE = 'T_CARD'"));
        tr->Commit();
    }
    {
        ModalAnswerer answer(QStringLiteral("Ні"));
        EXPECT_FALSE(engine_->SaveTemplate(engine_->Report(), false));
        EXPECT_EQ(engine_->ErrorCode, 1);
        // The first text is the question about saving locally, the second the error message.
        // value() gives an empty text when there was no second window, so the check fails without
        // reading past the end.
        EXPECT_EQ(answer.Texts().value(1), QStringLiteral("Відсутній шаблон звіту."));
    }
}

TEST_F(ReportsengineTest, SaveAsAndAReportWithoutCodeUseTheDialog)
{
    // The replacement dialog below works on these by reference: the lists record how each dialog
    // was opened, and the other two decide how the next one ends.
    QStringList starts;
    QList<int> indexes;
    QString answer;
    int chosenIndex = 1;
    const auto saved = TDBReportEngine::TemplateSaveDialog;
    // The index and the name go both ways: on entry they hold what the dialog starts with, on
    // return what was chosen. The function is static to the class, so the old one is kept and put
    // back at the end.
    TDBReportEngine::TemplateSaveDialog = [&](QWidget*, const QString& caption, const QString& filter, int& index,
                                               QString& name) {
        EXPECT_EQ(caption, QStringLiteral("Збереження шаблону звіту"));
        EXPECT_TRUE(filter.contains(QStringLiteral("*.fr3|")));
        starts << name;
        indexes << index;
        // An empty answer plays the cancelled dialog and leaves the name and index untouched.
        if (answer.isEmpty())
            return false;
        name = answer;
        index = chosenIndex;
        return true;
    };
    TReport& report = *engine_->Report();
    // Loaded from bytes, with file name and code cleared: the report has neither a row nor a file
    // to go back to, so even a plain save must ask.
    report.LoadFromBytes(tpl(QStringLiteral("Новий")));
    report.FileName.clear();
    engine_->ReportCode.clear();

    // Cancelled: nothing written.
    EXPECT_FALSE(engine_->SaveTemplate(&report, false));
    // The first dialog starts in the common folder; the second one in the folder saved into.
    answer = folder_.path() + QStringLiteral("/mine/new.txt");
    QDir().mkpath(folder_.path() + QStringLiteral("/mine"));
    // The second file type is the compressed one. The chosen name ends in .txt and is saved as
    // new.fr3, so a foreign extension is replaced.
    chosenIndex = 2;
    EXPECT_TRUE(engine_->SaveTemplate(&report, true));
    EXPECT_EQ(report.FileName, folder_.path() + QStringLiteral("/mine/new.fr3"));
    EXPECT_TRUE(report.ReportOptions().Compressed);
    QFile file(report.FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rzreport::IsGzip(file.readAll()));
    answer = folder_.path() + QStringLiteral("/mine/plain");
    // The first type is plain XML; it turns compression off again, and a name without an extension
    // gets .fr3 added.
    chosenIndex = 1;
    EXPECT_TRUE(engine_->SaveTemplate(&report, true));
    EXPECT_FALSE(report.ReportOptions().Compressed);
    EXPECT_EQ(report.FileName, folder_.path() + QStringLiteral("/mine/plain.fr3"));
    // The cancelled dialog is counted too: one cancelled, two answered.
    ASSERT_EQ(starts.size(), 3);
    EXPECT_TRUE(starts[0].startsWith(common_));
    EXPECT_TRUE(starts[1].startsWith(common_));
    EXPECT_TRUE(starts[2].startsWith(folder_.path() + QStringLiteral("/mine/")));
    // The third dialog opens on type 2 because the save before it was compressed; the cancelled
    // one changed nothing, so the second still opened on 1.
    EXPECT_EQ(indexes, (QList<int>{1, 1, 2}));

    // A file name and no code: saved into the file without a question.
    const int before = int(starts.size());
    // No dialog may come up here, so the number of recorded starts has to stay at three.
    EXPECT_TRUE(engine_->SaveTemplate(&report, false));
    EXPECT_EQ(starts.size(), before);
    TDBReportEngine::TemplateSaveDialog = saved;
}

TEST_F(ReportsengineTest, ActionsAndTheirResults)
{
    insert(QStringLiteral("T_ACT"), tpl(QStringLiteral("Дія")));
    ASSERT_TRUE(engine_->LoadTemplate(QStringLiteral("T_ACT"), Variant(), 3));
    engine_->SetStringVariable(QStringLiteral("Who"), QStringLiteral("тест"));
    // The engine does not handle this kind of action on a report and answers false without opening
    // a window.
    EXPECT_FALSE(engine_->ExecuteAction(TDBActionClass(typeid(TDBFRefreshRecords)), nullptr, TClearLastReport::Yes, -1.0));
    // Armed before the call, which blocks while its window is open. The empty action leaves the
    // closing to the helper.
    reporttest::OnNextModal([](QWidget*) {});
    EXPECT_TRUE(engine_->ExecuteAction(TDBActionClass(typeid(TDBFModifyReport)), nullptr, TClearLastReport::Yes, -1.0));
    // Printing prepares anew; a template that cannot be prepared prints nothing.
    testsupport::TempFolder out;
    // No print dialog, and the output goes to a PDF file, so the test needs neither a person nor a
    // printer.
    engine_->Report()->PrintOptions().ShowDialog = false;
    engine_->Report()->PrintOptions().OutputFileName = out.file(QStringLiteral("p.pdf"));
    EXPECT_TRUE(engine_->ExecuteAction(TDBActionClass(typeid(TDBFPrint)), nullptr, TClearLastReport::Yes, -1.0));
    EXPECT_TRUE(QFile::exists(out.file(QStringLiteral("p.pdf"))));
    // The XML is in order and loads, but the expression "[1 +]" lacks its second operand, so the
    // failure comes only when the report is prepared.
    engine_->Report()->LoadFromBytes("<report><page><reportTitle height=\"10\"><text name=\"Bad\">[1 +]</text></reportTitle></page></report>");
    // A different file name, since p.pdf already exists and would hide whether anything was
    // printed.
    engine_->Report()->PrintOptions().OutputFileName = out.file(QStringLiteral("q.pdf"));
    {
        ModalAnswerer answer;
        EXPECT_FALSE(engine_->ExecuteAction(TDBActionClass(typeid(TDBFPrint)), nullptr, TClearLastReport::Yes, -1.0));
        // The failure is reported in exactly one message.
        EXPECT_EQ(answer.Texts().size(), 1);
    }
    EXPECT_FALSE(QFile::exists(out.file(QStringLiteral("q.pdf"))));
}

// The delivered templates of the eight handbooks over the schema's category tree: each loads by
// its code and prints its title, every category of its tree with the subcategories indented,
// each category's records, the user and the page count. The records come from a query with the
// columns of the handbook's print view.
TEST_F(ReportsengineTest, TheHandbookTemplatesPrintTheirCategoryTrees)
{
    // The templates name their fields differently, so each entry carries the code and name fields
    // that its template expects.
    struct Handbook {
        const char* code;
        const char* title;
        const char* codeField;
        const char* nameField;
    };
    // The order matters: entry i belongs to the root category with the number i + 1, so the first
    // one, CPHB, prints the tree of category 1.
    const Handbook handbooks[] = {
        {"CPHB", "Посадові особи", "CITIZEN_PICKUP_CODE", "FULL_NAME"},
        {"EXHB", "Виконавці", "EXECUTIVE_CODE", "EXECUTIVE_NAME"},
        {"AOHB", "Підзвітні установи", "IDENT_CODE", "ORGANIZATION_NAME"},
        {"AUHB", "Адміністративні одиниці", "ADMIN_UNIT_CODE", "ADMIN_UNIT_NAME"},
        {"BQHB", "Базові питання", "QUESTION_CODE", "QUESTION_CONTENT"},
        {"HOHB", "Кореспонденти", "CODE", "FULL_NAME"},
        {"DTHB", "Типи документів", "DOC_TYPE_CODE", "DOC_TYPE_NAME"},
        {"NAHB", "Номенклатура справ", "NOMENCLATURE_CODE", "NOMENCLATURE_NAME"},
    };
    // This transaction stays open through the whole test. The added categories are seen only by
    // queries that run in it, and the rollback at the end removes them from the shared database.
    auto tr = dbtest::StartTransaction(*database_);
    for (int root = 1; root <= 8; ++root) {
        // RETURNING hands back the new key, which the next insert needs as its parent. Each tree
        // thus gets three levels: root, "Розділ" and, marked as not used, "Закритий".
        const int child = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                             "VALUES (:N, :P) RETURNING CATEGORY_ID"),
                                         {QStringLiteral("Розділ %1").arg(root), root})
                              .toInt();
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, DONT_USE) VALUES (:N, :P, 1)"),
                       {QStringLiteral("Закритий %1").arg(root), child});
    }
    for (int i = 0; i < 8; ++i) {
        const Handbook& h = handbooks[i];
        const QString title = QString::fromUtf8(h.title);
        ASSERT_TRUE(engine_->LoadTemplate(QString::fromLatin1(h.code), Variant(), 3)) << h.code;
        TIBQuery groups(database_.get(), tr.get());
        groups.SetSQLText(QStringLiteral("SELECT *  FROM COMPL$GETCATEGORIESTREE('',0,:ROOTID,:SHOWUNUSED,1)"));
        groups.ParamByName(QStringLiteral("ROOTID")).SetAsInteger(i + 1);
        groups.ParamByName(QStringLiteral("SHOWUNUSED")).SetAsInteger(0);
        TIBQuery data(database_.get(), tr.get());
        // The category's own columns are renamed to the fields of the template, so no handbook
        // tables have to be filled. For CPHB and category 1 the row holds 'К1' as
        // CITIZEN_PICKUP_CODE and 'Подробиці 1' as DETAILS.
        data.SetSQLText(QStringLiteral("SELECT CATEGORY_ID, 'К' || CATEGORY_ID AS %1, 'Запис у ' || CATEGORY_NAME AS %2, DONT_USE, "
                                       "'Подробиці ' || CATEGORY_ID AS DETAILS "
                                       "FROM CATEGORIES WHERE CATEGORY_ID=:CATEGORY_ID")
                            .arg(QLatin1String(h.codeField), QLatin1String(h.nameField)));
        TIBQuery user(database_.get(), tr.get());
        user.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        // Drops whatever data sets the engine still has, so that the names below refer to this
        // round's queries.
        engine_->ClearDataSets();
        engine_->AddDataSet(QStringLiteral("Groups"), &groups, true);
        // AddDataSet answers an index, which DataSet turns into the data set to be linked. The
        // link feeds :CATEGORY_ID from the current row of the groups, so each category prints its
        // own records.
        engine_->DataSet(engine_->AddDataSet(QStringLiteral("Data"), &data, true))->SetMasterSource(&groups);
        engine_->AddDataSet(QStringLiteral("UserInfo"), &user, true);
        // The master opens first, so that the detail query has a current category to take its
        // parameter from.
        groups.Open();
        data.Open();
        user.Open();
        ASSERT_TRUE(engine_->Report()->PrepareReport()) << h.code;
        QStringList texts;
        // Gathers the texts of all prepared objects on all pages, so the checks do not depend on
        // where a text is placed.
        for (const TPreparedPage& page : engine_->Report()->PreparedPages()->Pages())
            for (const TPreparedObject& o : page.Objects)
                texts << o.Text;
        const int root = i + 1;
        // Whole texts are compared, so the indent is checked exactly: four spaces for each level
        // below the root. For the first handbook these include "    Розділ 1" and, with eight
        // spaces, "        Закритий 1 (не використовується)".
        for (const QString& text : {QStringLiteral("Довідник «%1»").arg(title), title,
                                    QStringLiteral("Запис у %1").arg(title),
                                    QStringLiteral("Подробиці %1").arg(root),
                                    QStringLiteral("    Розділ %1").arg(root),
                                    QStringLiteral("        Закритий %1 (не використовується)").arg(root),
                                    QStringLiteral("Запис у Закритий %1 (не використовується)").arg(root),
                                    QStringLiteral("Сторінка 1 з 1")})
            EXPECT_TRUE(texts.contains(text)) << h.code << ' ' << text.toStdString() << '\n'
                                              << texts.join(QLatin1Char('|')).toStdString();
        // The user's name depends on the connection, so only the label is looked for; filter()
        // matches part of a text, and one hit means it is printed once.
        EXPECT_TRUE(texts.filter(QStringLiteral("Надрукував: ")).size() == 1) << h.code;
        // The queries are local to this round and the engine holds their addresses, so they must
        // be taken out before they are destroyed.
        engine_->ClearDataSets();
    }
    tr->Rollback();
}
