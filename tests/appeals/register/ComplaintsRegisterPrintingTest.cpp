// The register's card printouts over the schema database, printed into PDF files and read back
// with pdftotext: the affair covers and the additional-control cards with their reverse side
// (whose template is looked up with the suffix 2, where the front's has the journal), the refusals of
// appeals that do not qualify, the users' action log written only after a print, and the
// script functions.
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "appeals/register/ComplaintsRegisterQuery.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/report/Report.h"
#include "reports/engine/FRReportsPreview.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"
#include "support/DialogScript.h"
#include "support/PdfText.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QDialog>
#include <QProcess>

namespace {

using dbtest::Scalar;

// Gives a test a journal of its own with three appeals in different phases, and a printer whose
// callbacks lead back here: statement text and parameters come from query_, and PrepareEngine
// sends the reports to numbered PDF files. A test prints, then reads the paper with lastPdf() and
// the action log with logged().
class RegisterPrinting : public ::testing::Test {
protected:
    // The initialiser list leans on the order of the members: module_ is built from database_ and
    // query_ from filter_, so those two must stay declared first.
    RegisterPrinting()
        : database_(dbtest::Connect(dbtest::SharedSchemaDatabase())), module_(database_.get(), nullptr, nullptr),
          query_(filter_)
    {
        writeQuery_ = module_.AddQuery(false, false, 0);
        // read_committed with rec_version lets the query see what other transactions have
        // committed meanwhile; nowait makes a lock conflict fail at once, where waiting could hang
        // the test.
        writeQuery_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                                QStringLiteral("rec_version"), QStringLiteral("nowait")};
        auto tr = dbtest::StartTransaction(*database_);
        // The database is shared, so the user may be there from an earlier test. MATCHING on
        // USER_ID then updates that row instead of adding a second 900002.
        dbtest::ScalarAsAdministrator(*tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                   "VALUES (900002, 'print-tests', 'Друк') MATCHING (USER_ID)"));
        dbtest::SignInAs(*tr, 900002, true);
        // The key goes into the journal's code, key 7 giving Д7, so that the journals left by
        // other tests can differ in it.
        const int key = tasktest::NextKey();
        journal_ = Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                              "VALUES (:C, 'Друк') RETURNING REG_JOURNAL_ID"),
                          {QStringLiteral("Д%1").arg(key)})
                       .toInt();
        // The phase in the fourth argument decides what may be printed: 2 allows an affair cover,
        // 3 an additional-control card but no cover, and 0 no cover either.
        closed_ = appeal(*tr, 31, QStringLiteral("Closed Declarant"), 2, 0);
        control_ = appeal(*tr, 32, QStringLiteral("Control Declarant"), 3, 0);
        forming_ = appeal(*tr, 33, QStringLiteral("Forming Declarant"), 0, 0);
        // The prints run in other transactions, which see the seeded rows only once they are
        // committed.
        tr->Commit();
        // Limits the statements to the journal just made, which keeps out appeals that other tests
        // left in the shared database.
        query_.Journals = QString::number(journal_);

        TRegisterPrintContext context;
        context.Database = database_.get();
        context.DataModule = &module_;
        context.WriteQuery = writeQuery_;
        context.CurrentJournal = Variant(journal_);
        // The result of the build is dropped here. A kind that the query refuses leaves sql as it
        // was, so the printer would get an empty text.
        context.BuildQueryText = [this](const QString& fields, bool order, int kind, bool filters, bool joins,
                                        const QString& extra) {
            QString sql;
            query_.BuildQueryText(fields, order, kind, filters, joins, extra, sql);
            return sql;
        };
        context.SetQueryParams = [this](TIBQuery& q) {
            query_.SetQueryParams([&](const QString& name) { return q.FindParam(name); });
        };
        // Called for a report before it is printed. It raises prints_ first and names the file
        // after it, so the first report goes to p1.pdf; the counter therefore also tells how many
        // reports got as far as this.
        context.PrepareEngine = [this](TRoradozuroReportEngine& engine) {
            TPrintOptions& options = engine.Report()->PrintOptions();
            options.ShowDialog = false;
            ++prints_;
            // One file chosen for the front, as in the print dialog, goes on to the underside.
            if (!oneFile_ || options.OutputFileName.isEmpty())
                options.OutputFileName = out_.file(QStringLiteral("p%1.pdf").arg(prints_));
        };
        printer_ = std::make_unique<TComplaintsRegisterPrinter>(context);

        TApplicationSettings& s = GetApplicationSettings();
        // The settings are one object reached through a function, so the copy must be taken before
        // the lines below change it, or the destructor would put back the test's own values.
        saved_ = s;
        s.ACCPrintSettings.ShowPrintDialog = false;
        s.AffairPrintSettings.ShowPrintDialog = false;
        // Off by default, so that a card is one report. The tests of the reverse side turn it on
        // for themselves.
        s.ACCPrintSettings.PrintUnderside = false;
    }
    // Restoring here, not at the end of a test, also covers a test that an ASSERT leaves early.
    ~RegisterPrinting() override { GetApplicationSettings() = saved_; }

    // Adds an appeal with one question in the caller's transaction and leaves the commit to it.
    // journal_ must be set by then. The date is fixed at 10 April 2026, and the registry test asks
    // for a range around it.
    int appeal(TIBTransaction& tr, int number, const QString& declarant, int phase, int selfControl)
    {
        const int id = Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                 "DECLARANT_NAME) VALUES (:J, '2026-04-10 10:00', :N, :D) RETURNING COMPLAINT_ID"),
                              {journal_, number, declarant})
                           .toInt();
        // The phase is kept on the question and not on the appeal, so an appeal without a question
        // would have none to be judged by.
        Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, SELF_CONTROL, "
                                  "COMPL_QUESTION_CONTENT) VALUES (:A, :P, :S, 'Питання')"),
               {id, phase, selfControl});
        return id;
    }

    // Counts the log entries of type 8 for one appeal. The text is compared whole, and a
    // transaction opened at the call lets entries committed by the latest print be seen.
    int logged(int id, const QString& text)
    {
        auto tr = dbtest::StartTransaction(*database_);
        const int n = Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O "
                                                 "ON O.PHIS_OBJECT_ID=L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME='RORADOZURO' "
                                                 "AND L.RECORD_ID=:ID AND L.ACTION_TYPE=8 "
                                                 "AND CAST(L.ADD_ACTION_INFO AS VARCHAR(200))=:T"),
                             {id, text})
                          .toInt();
        tr->Commit();
        return n;
    }

    // Reads the file named after the counter. When both sides share one file the second print
    // makes none of its own, and the test must name the front's file itself.
    QString lastPdf() { return testsupport::PdfText(out_.file(QStringLiteral("p%1.pdf").arg(prints_))); }

    // Declared first and so destroyed last, after the module, the query and the printer that work
    // on it.
    std::unique_ptr<TIBDatabase> database_;
    TLocalDataModule module_;
    TEXIBQuery* writeQuery_ = nullptr;
    TRoradozuroFilter filter_{nullptr, false};
    ComplaintsRegisterQuery query_;
    std::unique_ptr<TComplaintsRegisterPrinter> printer_;
    testsupport::TempFolder out_;
    int prints_ = 0;
    // True keeps a file name that the options already carry, which is how the reverse side gets
    // into the front's file.
    bool oneFile_ = false;
    int journal_ = 0, closed_ = 0, control_ = 0, forming_ = 0;
    TApplicationSettings saved_;
};

// The action class tells the printer what to do with the report: this one prints, and
// TDBFPrintPreview further below opens the preview.
const TDBActionClass kPrint{typeid(TDBFPrint)};

TEST_F(RegisterPrinting, AffairCoversOfClosedAppealsAreLoggedAfterThePrint)
{
    {
        ModalAnswerer answers;
        // A single refused appeal has a message of its own; a list in which none qualifies gets
        // the plural one, checked next.
        EXPECT_FALSE(printer_->PrintAffairCovers(nullptr, kPrint, QString::number(forming_)));
        EXPECT_EQ(answers.Texts(),
                  QStringList{QStringLiteral("На поточному етапі обробки звернення друк обкладинки до справи заборонено.")});
    }
    {
        ModalAnswerer answers;
        EXPECT_FALSE(printer_->PrintAffairCovers(nullptr, kPrint, QStringLiteral("%1,%2").arg(forming_).arg(control_)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Для всіх обраних звернень друк обкладинок до справ заборонено.")});
    }
    // The refusals come before any report is prepared, so the counter in PrepareEngine has not
    // moved.
    EXPECT_EQ(prints_, 0);
    {
        ModalAnswerer answers;
        // In a mixed list the appeal that does not qualify is left out and the rest is printed,
        // with true as the result.
        ASSERT_TRUE(printer_->PrintAffairCovers(nullptr, kPrint, QStringLiteral("%1,%2").arg(forming_).arg(closed_)))
            << answers.Texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(printer_->ReportPrinted);
    const QString text = lastPdf();
    EXPECT_TRUE(text.contains(QStringLiteral("Closed Declarant"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Forming Declarant")));
    EXPECT_EQ(logged(closed_, QStringLiteral("Обкладинка справи")), 1);
    // The log follows the covers that were printed, not the list that was asked for.
    EXPECT_EQ(logged(forming_, QStringLiteral("Обкладинка справи")), 0);
}

// A question text of many lines is printed whole in the document information, and what
// follows it is pushed down, not overprinted.
TEST_F(RegisterPrinting, TheDocumentInformationPrintsALongQuestionWhole)
{
    QStringList words;
    for (int i = 1; i <= 120; ++i)
        words << QStringLiteral("слово%1").arg(i);
    auto tr = dbtest::StartTransaction(*database_);
    Scalar(*tr, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_CONTENT=:T WHERE COMPLAINT_ID=:A"),
           {words.join(QLatin1Char(' ')), control_});
    tr->Commit();
    {
        ModalAnswerer answers;
        ASSERT_TRUE(printer_->PrintDocumentInfo(nullptr, kPrint, QString::number(control_)))
            << answers.Texts().join(QLatin1Char('|')).toStdString();
    }
    // The long text is wrapped over many lines; simplified() turns the breaks into single blanks,
    // so that phrases can be found across them.
    const QString text = lastPdf().simplified();
    // The blank after слово1 and слово60 matters: without it слово1 would also be found in слово10
    // or слово100. слово120 is the last word and begins no other.
    for (const char* word : {"слово1 ", "слово60 ", "слово120"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
    // The place in the extracted text stands for the place on the page. A missing caption gives -1
    // and fails as well.
    EXPECT_GT(text.indexOf(QStringLiteral("Термін розгляду")), text.indexOf(QStringLiteral("слово120")));
}

// The preview of the document information and of the registry counts its build time on from the
// time their data took to prepare; the affair covers are not timed.
TEST_F(RegisterPrinting, ThePreviewOfTheDocumentReportsCountsTheirBuildTime)
{
    const TDBActionClass preview{typeid(TDBFPrintPreview)};
    QList<bool> timed;
    // The script notes the timer's state and closes the preview, so the three calls below add
    // three values to timed in their own order.
    DialogScript<TFRPreviewForm> script([&](TFRPreviewForm* form) {
        timed << form->BuildTimerEnabled();
        form->close();
    });
    ModalAnswerer answers;
    ASSERT_TRUE(printer_->PrintDocumentInfo(nullptr, preview, QString::number(control_)))
        << answers.Texts().join(QLatin1Char('|')).toStdString();
    // The range takes in 10 April 2026, 10:00, when the fixture's appeals are registered, so the
    // registry has rows to show.
    ASSERT_TRUE(printer_->PrintDocumentsRegistry(nullptr, preview, EncodeDate(2026, 4, 10), EncodeDate(2026, 4, 11)))
        << answers.Texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(printer_->PrintAffairCovers(nullptr, preview, QString::number(closed_)))
        << answers.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(timed, (QList<bool>{true, true, false}));
}

// The document information and the registration-control card print an executive's term with
// its hour where the journal keeps the time of day, and as a date where it does not.
TEST_F(RegisterPrinting, TheExecutivesTermIsPrintedAsTheJournalKeepsIt)
{
    {
        auto tr = dbtest::StartTransaction(*database_);
        const int task = tasktest::AddTask(*tr, journal_, tasktest::AddOfficial(*tr, QStringLiteral("Голова")));
        const int part = tasktest::AddPart(*tr, task, tasktest::AddExecutive(*tr, QStringLiteral("Відділ друку")));
        // The stored term has its hour in both cases below; the journal's parameter alone changes
        // how it is printed.
        Scalar(*tr, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE='2026-04-12 15:30' WHERE TASK_PART_ID=:P"), {part});
        // The task is tied to the appeal by a link row of type 104. Without it the printouts would
        // have no way from the appeal to its executive.
        Scalar(*tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T)"),
               {control_, task});
        tr->Commit();
    }
    // With 64 in the journal's parameters the term reads 12.04.2026 15:30, with 0 just 12.04.2026.
    const struct {
        int bitParams;
        const char* term;
    } cases[] = {{64, "Відділ друку до 12.04.2026 15:30"}, {0, "Відділ друку до 12.04.2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        auto tr = dbtest::StartTransaction(*database_);
        Scalar(*tr, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
               {c.bitParams, journal_});
        tr->Commit();
        {
            ModalAnswerer answers;
            ASSERT_TRUE(printer_->PrintDocumentInfo(nullptr, kPrint, QString::number(control_)))
                << answers.Texts().join(QLatin1Char('|')).toStdString();
        }
        const QString text = lastPdf().simplified();
        const qsizetype at = text.indexOf(QString::fromUtf8(c.term));
        ASSERT_GE(at, 0) << text.toStdString();
        // The date alone is also the beginning of the date with its hour, so finding it proves
        // little. The three characters after it must not be " 15", the start of the hour.
        EXPECT_NE(text.mid(at + QString::fromUtf8(c.term).size(), 3), QStringLiteral(" 15")) << text.toStdString();
        // The card's list of executives, as its front side prints it.
        auto read = dbtest::StartTransaction(*database_);
        const QString card = Scalar(*read, QStringLiteral("SELECT EXECUTIVES_LIST FROM COMPL$GETCOMPLTOPPRINTDATA(:A,255,NULL,NULL,NULL,NULL)"),
                                    {control_})
                                 .toString();
        read->Commit();
        // Cuts the expected term after " до " and puts ", до " before it: the first case must end
        // in ", до 12.04.2026 15:30". Looking at the end also catches an hour printed where the
        // date should stand alone.
        EXPECT_TRUE(card.endsWith(QString::fromUtf8(c.term).section(QStringLiteral(" до "), 1).prepend(QStringLiteral(", до "))))
            << card.toStdString();
    }
}

// The cards: only appeals under additional control; the reverse side after the user turned
// the sheets over, from the template of the suffix 2 even where the journal has one of its own;
// no log without a print.
TEST_F(RegisterPrinting, AdditionalControlCardsAndTheirReverseSide)
{
    {
        ModalAnswerer answers;
        // The question of closed_ is in phase 2; the card wants an appeal like control_, whose
        // question is in phase 3.
        EXPECT_FALSE(printer_->PrintAddControlCards(nullptr, kPrint, {}, QString::number(closed_)));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Обране звернення не знаходиться на додатковому контролі.")});
    }
    auto tr = dbtest::StartTransaction(*database_);
    // Makes a template of one line, the title followed by the ITEM of the Pages data set. For an
    // appeal with the id 57 it prints "NUMBERED BACK 57", so the text shows both which template
    // was taken and for which appeal.
    const auto back = [](const char* title) {
        return QStringLiteral("<report><page><data name=\"B\" dataSet=\"Pages\" height=\"20\"><text name=\"T\" width=\"500\" "
                              "height=\"20\">%1 [&lt;Pages.\"ITEM\"&gt;]</text></data></page></report>")
            .arg(QString::fromLatin1(title));
    };
    const QString code = QStringLiteral("ADDC2_2");
    const QString journalCode = QStringLiteral("ADDC2_%1").arg(journal_);
    // In a journal with the id 2 both codes would be ADDC2_2, and the test could not tell one
    // template from the other.
    ASSERT_NE(journal_, 2);
    for (const auto& [c, title] : {std::pair{code, "NUMBERED BACK"}, std::pair{journalCode, "JOURNAL BACK"}})
        Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE) VALUES (:C, 'Зворот', :T)"),
               {c, back(title)});
    tr->Commit();
    GetApplicationSettings().ACCPrintSettings.PrintUnderside = true;
    {
        ModalAnswerer answers;
        ASSERT_TRUE(printer_->PrintAddControlCards(nullptr, kPrint, {}, QString::number(control_)))
            << answers.Texts().join(QLatin1Char('|')).toStdString();
        // One message for the whole print: the pause between the front and the back.
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    // The front and the back are two reports, p1.pdf and p2.pdf, though they make one card and one
    // log entry.
    EXPECT_EQ(prints_, 2);
    EXPECT_TRUE(testsupport::PdfText(out_.file(QStringLiteral("p1.pdf"))).contains(QStringLiteral("Control Declarant")));
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("NUMBERED BACK %1").arg(control_))) << lastPdf().toStdString();
    EXPECT_FALSE(lastPdf().contains(QStringLiteral("JOURNAL BACK")));
    EXPECT_EQ(logged(control_, QStringLiteral("КДК")), 1);

    // Both sides into the one file the front went to: the front first, then the back.
    oneFile_ = true;
    {
        ModalAnswerer answers;
        ASSERT_TRUE(printer_->PrintAddControlCards(nullptr, kPrint, {}, QString::number(control_)));
    }
    EXPECT_EQ(prints_, 4);
    const QString both = testsupport::PdfText(out_.file(QStringLiteral("p3.pdf")));
    // This check must stand beside the next one: a missing front gives -1, and any place of the
    // back would be greater than that.
    EXPECT_GE(both.indexOf(QStringLiteral("Control Declarant")), 0) << both.toStdString();
    EXPECT_GT(both.indexOf(QStringLiteral("NUMBERED BACK %1").arg(control_)), both.indexOf(QStringLiteral("Control Declarant")))
        << both.toStdString();
    // The fourth report was prepared, but it kept the name p3.pdf that its options brought from
    // the front.
    EXPECT_FALSE(QFile::exists(out_.file(QStringLiteral("p4.pdf"))));
    // The count runs over the whole test: one entry from the separate files and one from the
    // shared file.
    EXPECT_EQ(logged(control_, QStringLiteral("КДК")), 2);

    // The engine told nothing was printed: nothing is logged.
    printer_->ReportPrinted = false;
    // Saving to a file is not a print, so the notification must leave the flag at the false set
    // just before.
    printer_->ReportPrintNotification(rnSavedToFile, QString(), nullptr, 0, QString());
    EXPECT_FALSE(printer_->ReportPrinted);
    tr = dbtest::StartTransaction(*database_);
    // The templates were committed to the shared database, and ADDC2_2 is not tied to this test's
    // journal: left there, it would serve the reverse sides of other tests too.
    Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE IN (:C, :J)"), {code, journalCode});
    tr->Commit();
}

// One appeal's card takes the front of its journal, as the cards of several appeals do.
TEST_F(RegisterPrinting, OneAdditionalControlCardTakesItsJournalsFront)
{
    // The front's template is looked up by the prefix ADDC1 and the journal's id, for example
    // ADDC1_12 for journal 12.
    const QString code = QStringLiteral("ADDC1_%1").arg(journal_);
    auto tr = dbtest::StartTransaction(*database_);
    Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE) VALUES (:C, 'Картка', :T)"),
           {code, QStringLiteral("<report><page><data name=\"B\" dataSet=\"Pages\" height=\"20\"><text name=\"T\" "
                                 "width=\"500\" height=\"20\">JOURNAL FRONT</text></data></page></report>")});
    tr->Commit();
    {
        ModalAnswerer answers;
        ASSERT_TRUE(printer_->PrintAddControlCards(nullptr, kPrint, {}, QString::number(control_)))
            << answers.Texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("JOURNAL FRONT"))) << lastPdf().toStdString();
    tr = dbtest::StartTransaction(*database_);
    Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE = :C"), {code});
    tr->Commit();
}

// A reverse side that cannot be printed ends the cards with false, and the fronts already
// printed are not logged as cards that were made.
TEST_F(RegisterPrinting, AReverseSideThatFailsLogsNoCards)
{
    const QString code = QStringLiteral("ADDC2_2");
    auto tr = dbtest::StartTransaction(*database_);
    // The text is no report markup, so loading the reverse side fails after the front has been
    // printed.
    Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE) VALUES (:C, 'Зворот', "
                               "'no report')"),
           {code});
    tr->Commit();
    GetApplicationSettings().ACCPrintSettings.PrintUnderside = true;
    {
        ModalAnswerer answers;
        EXPECT_FALSE(printer_->PrintAddControlCards(nullptr, kPrint, {}, QString::number(control_)));
    }
    // Just the front reached PrepareEngine; the reverse side failed before it.
    EXPECT_EQ(prints_, 1);
    // The log is written after both sides, so a failure between them leaves no entry.
    EXPECT_EQ(logged(control_, QStringLiteral("КДК")), 0);
    tr = dbtest::StartTransaction(*database_);
    Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE=:C"), {code});
    tr->Commit();
}

// The blank card, for no appeal, is a form to fill in by hand: every caption stands in a frame
// of its own, with a line between it and the room left blank for its value.
TEST_F(RegisterPrinting, TheBlankAdditionalControlCardFramesEveryField)
{
    // The blank always asks for its printer; the test takes the one offered (the PDF file).
    QTimer printDialog;
    // The print call blocks while its dialog is open, so the answer has to come from a timer that
    // fires inside the dialog's event loop. Other modal windows are left alone, for ModalAnswerer.
    QObject::connect(&printDialog, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->inherits("QPrintDialog"))
            dialog->accept();
    });
    printDialog.start(5);
    {
        ModalAnswerer answers;
        ASSERT_TRUE(printer_->PrintAddControlCards(nullptr, kPrint, {}, QString()))
            << answers.Texts().join(QLatin1Char('|')).toStdString();
    }
    ASSERT_EQ(prints_, 1);
    const QString file = out_.file(QStringLiteral("p1.pdf"));
    const auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        return p.readAllStandardOutput();
    };
    // With -bbox pdftotext gives each word as an element with its corners in points, and "-" sends
    // the result to standard output.
    const QString boxes = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    // Draws the page at 96 dots to the inch. -singlefile leaves the page number out of the name,
    // so the picture is blank.png.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), file, out_.file(QStringLiteral("blank"))});
    const QImage page(out_.file(QStringLiteral("blank.png")));
    ASSERT_FALSE(page.isNull());
    // A place outside the page counts as light, so a scan that runs off the edge finds nothing and
    // does not read a wrong pixel.
    const auto dark = [&](int x, int y) { return page.valid(x, y) && qGray(page.pixel(x, y)) < 128; };
    // A word's box in the page's pixels.
    const auto boxOf = [&](const QString& word) {
        // The brackets on both sides make the whole word match, not a part of a longer one.
        const int at = boxes.indexOf(QStringLiteral(">") + word + QStringLiteral("<"));
        const auto value = [&](const char* name) {
            const QString key = QString::fromLatin1(name) + QStringLiteral("=\"");
            // Searches backwards from the word, so the nearest attribute of that name is the one
            // in the word's own element.
            const int start = boxes.lastIndexOf(key, at) + key.size();
            // Points are 72 to the inch and the picture has 96 pixels to the inch: 54 points
            // become 54 * 96 / 72 = 72 pixels.
            return boxes.mid(start, boxes.indexOf(QLatin1Char('"'), start) - start).toDouble() * 96 / 72;
        };
        // An unknown word gives a null rectangle, and value() is then not called, as it would have
        // no place to search back from.
        return at < 0 ? QRectF() : QRectF(QPointF(value("xMin"), value("yMin")), QPointF(value("xMax"), value("yMax")));
    };
    // The last word of each caption.
    for (const char* caption : {"Заявник", "Адреса", "через", "Питання"}) {
        const QRectF box = boxOf(QString::fromUtf8(caption));
        ASSERT_FALSE(box.isNull()) << caption;
        // Just right of the caption's last letter, in its own cell.
        const int x = int(box.right()) + 3, y = int(box.center().y());
        // Steps from a point in one direction and returns the distance to the first dark pixel, or
        // -1 after 799 steps. The starting pixel is not looked at.
        const auto firstDark = [&](int fromX, int fromY, int dx, int dy) {
            for (int i = 1; i < 800; ++i)
                if (dark(fromX + i * dx, fromY + i * dy))
                    return i;
            return -1;
        };
        const int above = firstDark(x, y, 0, -1);
        EXPECT_TRUE(above > 0 && above < 20) << caption << ": a line above the caption";
        const int divider = firstDark(int(box.right()) + 1, y, 1, 0);
        ASSERT_GT(divider, 0) << caption << ": a line between the caption and its value";
        // Starts again just past the divider, so its own thickness is not taken for the next line.
        // With the caption ending at 200 and the divider found at 10, the line is at 211 and this
        // scan first looks at 213.
        const int right = firstDark(int(box.right()) + divider + 2, y, 1, 0);
        EXPECT_GT(right, 150) << caption << ": the room for the value, left blank";
    }
}

// A plain TEST without the fixture: the function maps a number to a number and needs no database.
TEST(RegisterPrintingFunctions, TasksListType)
{
    EXPECT_EQ(DocumentTasksListType(1), 17);
    EXPECT_EQ(DocumentTasksListType(15), 185);
    EXPECT_EQ(DocumentTasksListType(16), 1);
}

} // namespace
