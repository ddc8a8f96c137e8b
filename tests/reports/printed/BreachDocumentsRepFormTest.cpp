// The window of the register of overdue incoming documents: where it differs from the appeals
// window. Its defaults and window code, the stored journal shown by name whatever its type, the
// executive kinds that may all go unchecked, the clearing of its seven ordering entries only,
// the switches it has no control for kept as loaded, its own switches and selectors found again,
// and a register with the documents' summaries printed from it and mailed to its executive.
#include "BreachWindowFixture.h"
#include "PrintedReportsTestData.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/BreachDocumentsPackage.h"
#include "reports/printed/BreachDocumentsRepForm.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mailserverparams.h"
#include "shell/Windowcodes.h"
#include "support/FormTestSupport.h"
#include "support/MailServersFixture.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include <QPointer>
#include <QScopeGuard>

namespace {

// Root of the stores these tests write to. Tests that need a store of their own append a suffix,
// such as "Empty", "Gone" or a journal's number, so that values saved under one key are not loaded
// by way of another.
const QString kDocumentsKey = QStringLiteral("Software\\RoradozuroTests\\BreachIncDocuments");
// A print is started by naming the type of the standard print action to DoOtherAction(), so the
// tests need no click on the print button.
const TDBActionClass kPrintDocuments{typeid(TDBFPrint)};

class BreachDocumentsWindow : public printedtest::BreachWindowTest<TBreachDocumentsRepForm> {
protected:
    BreachDocumentsWindow() : BreachWindowTest(kDocumentsKey) {}
    // A journal of incoming documents of the organisation; its id.
    int incomingJournal()
    {
        // The helper works in its own transaction and commits it before returning, so the id it
        // gives can be used at once by a window or by another transaction.
        auto tr = dbtest::StartTransaction(*journal_.Database);
        // GEN_ID with a step of 0 reads the generator's current value without advancing it; it
        // only gives the journal's code a number to end with. The type written here is 1, where
        // the journal of appeals inserted in the other test file has type 0.
        const int id = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                          "REG_JOURNAL_NAME, REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) "
                                                          "VALUES ('ВП' || GEN_ID(GEN_REGISTRATION_JOURNALS_ID, 0), "
                                                          "'Вхідні з простроченням', 1, 1) RETURNING REG_JOURNAL_ID"))
                           .toInt();
        tr->Commit();
        return id;
    }
};

} // namespace

TEST_F(BreachDocumentsWindow, OpensWithItsOwnDefaultsAndCode)
{
    TBreachDocumentsRepForm* form = open();
    // The store under this key has had nothing saved to it, so what the window shows after loading
    // is its defaults.
    form->LoadSettings(store(kDocumentsKey + QStringLiteral("Empty")).get());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Реєстр вхідних документів з простроченням термінів виконання"));
    EXPECT_EQ(form->HelpContext, 41);
    // Допомога opens the window's own topic.
    QList<int> topics;
    // The handler keeps a reference to the local list, so it has to be taken off again before the
    // test ends. That is done right after the click, ahead of the comparison.
    SetHelpHandler([&topics](int topic) { topics << topic; });
    // isVisible() is false for a child of a window that is not shown, so the help button can be
    // judged only after this call.
    form->show();
    EXPECT_TRUE(form->HelpButton->isVisible());
    form->HelpButton->click();
    SetHelpHandler({});
    EXPECT_EQ(topics, QList<int>{41});
    // Its buttons speak of the report it forms.
    EXPECT_EQ(form->Actions.PrintButton->toolTip(), QStringLiteral("Друк звіту"));
    EXPECT_EQ(form->Actions.PreviewButton->toolTip(), QStringLiteral("Попередній перегляд звіту"));
    EXPECT_EQ(form->Actions.CancelButton->toolTip(), QStringLiteral("Скасувати формування звіту"));
    EXPECT_EQ(form->DataBox->currentIndex(), 0);
    // The window offers seven ordering entries to edit, yet eleven positions to put them in: the
    // parameters still hold eleven entries, and the four without a line here keep their places
    // among them.
    EXPECT_EQ(form->DataBox->count(), 7);
    EXPECT_EQ(form->SequenceBox->count(), 11);
    for (TLazyCheckBox* box : {form->DocControlExistsBox, form->DocControlNotExistsBox, form->DocContentBox,
                               form->ConsiderationContentBox, form->NotifyExecutivesBox})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(form->MainExecutiveBox->isChecked());
    // The condition keeps the rows whose bit of value 8 is set, whatever their other bits are. A
    // row with 12 (8+4) passes, while one with 4 does not.
    EXPECT_EQ(form->ObtainingTypesSelector->Settings().AddConditions, QStringLiteral("BIN_AND(COMPLAINT_KINDS,8)=8"));
    EXPECT_EQ(form->DocumentTypesSelector->Settings().TableName, QStringLiteral("DOCUMENT_TYPES_VIEW D"));
    EXPECT_EQ(form->Package()->WindowCode, int(wcBreachDocumentsRep));
    EXPECT_EQ(form->Package()->Statements.ReportKind, int(TBreachDocumentsQuery::rkOverdueIncomingDocuments));
    EXPECT_EQ(form->Package()->TemplateCode(), QStringLiteral("REPBREACH3"));
    // The boxes are looked for by object name at run time. findChild() gives null for a name that
    // no child has, which is what is expected of these two controls of the appeals window.
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("HCExistsBox")));
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("ExtendedReportBox")));
    // With nothing stored the main-control switch is set, the other two clear.
    ASSERT_TRUE(form->FillParams());
    EXPECT_TRUE(form->Params.GetMainControl());
    EXPECT_FALSE(form->Params.GetAddControl());
    EXPECT_FALSE(form->Params.GetExtendedReport());
}

// A wrong date in either end of the term is named by that end's label, not by the hint the
// two share.
TEST_F(BreachDocumentsWindow, AWrongTermIsNamedByItsLabel) { expectTheTermNamedByItsLabels(); }

TEST_F(BreachDocumentsWindow, StoredSwitchesAndChoicesComeBack)
{
    TBreachDocumentsRepForm* form = open();
    // Switches without a control here keep whatever they were loaded with.
    form->Params.SetMainControl(false);
    // These values are the opposite of the defaults seen in the test above (main control set, the
    // other two clear). If FillParams() or a load put defaults in their place, the checks further
    // down would fail.
    form->Params.SetAddControl(true);
    form->Params.SetExtendedReport(true);
    // A click toggles, so the result depends on the starting state: the two executive boxes start
    // checked and go clear, the three others start clear and become checked.
    for (TLazyCheckBox* box : {form->MainExecutiveBox, form->AccomplicesBox, form->DocControlExistsBox,
                               form->DocContentBox, form->ConsiderationContentBox})
        box->click();
    // All three executive kinds may be unchecked together.
    EXPECT_FALSE(form->MainExecutiveBox->isChecked());
    EXPECT_FALSE(form->AccomplicesBox->isChecked());
    EXPECT_FALSE(form->NotifyExecutivesBox->isChecked());
    // The choice is held as text, the chosen ids joined by commas, and it is compared in the same
    // form after loading.
    THardMultiSelectorData types;
    types.Selection = QStringLiteral("4,5");
    form->DocumentTypesSelector->SetData(types);
    // An entry's value is its order times 65535 plus its position. Here each entry gets order 1
    // and the positions run backwards: entry 0 becomes 65535+10=65545 and entry 10 becomes 65535.
    // No entry is left at its default, which is its own index.
    for (int i = 0; i < TBreachDocParamsData::OrderingCount; ++i)
        form->Params.SetOrdering(i, 65535 + 10 - i);
    ASSERT_TRUE(form->FillParams());
    // The mask 0x0070 takes in three bits at once, so a zero result means that none of the
    // executive kinds found its way into the parameters, not even as a substitute for the last one
    // cleared.
    EXPECT_EQ(form->Params.BinaryParams & 0x0070, 0);
    EXPECT_TRUE(form->Params.GetControlExists());
    EXPECT_TRUE(form->Params.GetByQuestions());  // the summaries
    EXPECT_TRUE(form->Params.GetShowConsiderationContent());
    auto first = store();
    // The controls' state has been moved into Params by FillParams() above, so the save comes
    // after it. The same open store is then handed to the second window.
    form->SaveSettings(0xFF, first.get());

    TBreachDocumentsRepForm* again = open();
    again->LoadSettings(first.get());
    for (TLazyCheckBox* box : {again->DocControlExistsBox, again->DocContentBox, again->ConsiderationContentBox})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // This box is checked by default, so finding it clear shows that the stored value was used.
    EXPECT_FALSE(again->MainExecutiveBox->isChecked());
    EXPECT_EQ(again->DocumentTypesSelector->GetData().Selection, QStringLiteral("4,5"));
    // The second window's controls are written back to its parameters before the two sets are
    // compared. A control that was loaded wrongly would spoil IsEqual() here, even if the
    // parameters themselves had been read correctly.
    ASSERT_TRUE(again->FillParams());
    EXPECT_TRUE(again->Params.GetAddControl());
    EXPECT_FALSE(again->Params.GetMainControl());
    EXPECT_TRUE(again->Params.GetExtendedReport());
    EXPECT_TRUE(again->Params.IsEqual(form->Params));

    // Clearing resets the seven entries of this window; the other four stay and are saved.
    again->acClearOrdering->trigger();
    // A cleared entry holds its own index, that is order 0 and position i. The entries from 7 on
    // must still show what was stored: entry 7 holds 65535+3=65538 and entry 10 holds 65535.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(again->Params.GetOrdering(i), i);
    for (int i = 7; i < TBreachDocParamsData::OrderingCount; ++i)
        EXPECT_EQ(again->Params.GetOrdering(i), 65535 + 10 - i);
}

TEST_F(BreachDocumentsWindow, TheStoredJournalIsShownByNameWhateverItsType)
{
    const int incoming = incomingJournal();
    // The fixture's own journal and a journal of type 1 go through the same round trip. Each has a
    // key of its own, so the second pass does not read what the first one saved.
    for (const int journal : {journal_.Journal, incoming}) {
        TBreachDocumentsRepForm* form = open();
        // Only the key is set, with no name beside it. The name expected after loading therefore
        // has to be found by the window from the key.
        form->Params.RegJournal.Key = Variant(journal);
        auto s = store(kDocumentsKey + QString::number(journal));
        form->SaveSettings(0xFF, s.get());
        TBreachDocumentsRepForm* again = open();
        again->LoadSettings(s.get());
        EXPECT_EQ(again->Params.RegJournal.Key, Variant(journal));
        EXPECT_FALSE(again->Params.RegJournal.GetValue(0).IsEmptyOrNull());
    }
    // A journal that is gone is dropped.
    TBreachDocumentsRepForm* form = open();
    // The test relies on no journal having this id. The key is saved without complaint, and it is
    // the load in the second window that must leave the parameter without a value.
    form->Params.RegJournal.Key = Variant(987654);
    auto s = store(kDocumentsKey + QStringLiteral("Gone"));
    form->SaveSettings(0xFF, s.get());
    TBreachDocumentsRepForm* again = open();
    again->LoadSettings(s.get());
    EXPECT_FALSE(again->Params.RegJournal.HasValue());
}

// Reading the stored journal's name keeps no writing transaction open for the dialog's life.
TEST_F(BreachDocumentsWindow, TheStoredJournalsNameIsReadWithoutAWritingTransaction)
{
    // The name passed here has to stay the same as the one incomingJournal() inserts.
    expectTheStoredJournalReadWithoutAWritingTransaction(incomingJournal(), QStringLiteral("Вхідні з простроченням"));
}

TEST_F(BreachDocumentsWindow, PrintsTheRegisterWithTheSummaries)
{
    // The journal is committed before the next transaction starts, so the rows added there can
    // refer to it.
    const int incoming = incomingJournal();
    auto tr = dbtest::StartTransaction(*journal_.Database);
    const int executive = tasktest::AddExecutive(*tr, QStringLiteral("Відділ вхідних"));
    // The way the document came is printed by its name, not by its code.
    const int courier = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME) "
                                                           "VALUES ('Н7', 'Нарочним') RETURNING OBTAIN_TYPE_ID"))
                            .toInt();
    const int document = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, "
                                                            "INCOMING_DOC_DATE, INCOMING_DOC_NUM, DOC_FILLING_PHASE, "
                                                            "DOC_CONTENT, OBTAIN_TYPE_ID) VALUES (:J, TIMESTAMP '2026-03-10 10:00', 3, 1, "
                                                            "'Лист про ремонт даху', :O) RETURNING INCOMING_DOC_ID"),
                                         {incoming, courier})
                             .toInt();
    const int task = tasktest::AddTask(*tr, incoming, tasktest::AddOfficial(*tr, QStringLiteral("Керівник вхідних")));
    const int part = tasktest::AddPart(*tr, task, executive);
    // The term is counted from the database's current date, so the part is four days overdue on
    // whatever day the test runs.
    dbtest::Scalar(*tr, QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE=DATEADD(-4 DAY TO CURRENT_DATE) WHERE TASK_PART_ID=:P"),
                   {part});
    // The link ties the document to its task, both being in the same journal. The name :J occurs
    // twice but is given one value, so three values serve the four places.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                       "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
                   {incoming, document, task});
    // The windows below read through transactions of their own and would not find these rows
    // before the commit.
    tr->Commit();
    // The database is the program's: the document's term is moved ahead after the test, so that
    // another test's register of the overdue documents lists only its own.
    const auto forget = qScopeGuard([&] {
        journal_.Exec(QStringLiteral("UPDATE TASK_PARTS SET EXECUTE_DATE=DATEADD(30 DAY TO CURRENT_DATE) WHERE TASK_PART_ID=:P"),
                      {part});
    });
    testsupport::TempFolder out;
    // The same register is printed without and then with the summaries, each time from a new
    // window and into a file of its own, so the second run cannot pass on the first one's output.
    for (const bool summaries : {false, true}) {
        SCOPED_TRACE(summaries);
        TBreachDocumentsRepForm* form = open();
        form->Params.RegJournal.Key = Variant(incoming);
        if (summaries)
            form->DocContentBox->click();
        const QString file = out.file(summaries ? QStringLiteral("s.pdf") : QStringLiteral("n.pdf"));
        // The hook is called later, during the print, so it holds its own copy of the file name.
        // It turns the print dialog off, which would otherwise wait for an answer, and directs the
        // output to the PDF that is read below.
        form->Package()->OnPrepareReportEngine = [file](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = file;
        };
        ModalAnswerer answers;
        form->DoOtherAction(kPrintDocuments, nullptr);
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
        // simplified() folds line breaks and runs of spaces into single spaces, so a name wrapped
        // inside a narrow column is still found.
        const QString text = printedtest::PdfText(file).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Відділ вхідних"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Нарочним"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Н7"))) << text.toStdString();
        // One comparison covers both runs: the summary has to be absent in the first and present
        // in the second.
        EXPECT_EQ(text.contains(QStringLiteral("Лист про ремонт даху")), summaries) << text.toStdString();
    }
    // Mailed, the executive's register goes to his address under the documents' subject.
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    journal_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET COMPL_EMAIL = 'office@rada.ua' WHERE DEPARTMENT_INFO_ID = 1"));
    journal_.Exec(QStringLiteral("UPDATE EXECUTIVES SET EMAIL = 'incoming@rada.ua' WHERE EXECUTIVE_ID = :E"), {executive});
    // This is a reference to the application's settings, so the values set here are those the
    // mailing goes by.
    TMailServerParams& smtp = GetApplicationSettings().SMTPParams;
    smtp.Server = QStringLiteral("localhost");
    smtp.Port = servers.Port(QStringLiteral("smtp-auth"));
    smtp.SetUser(mailtest::kUser);
    smtp.SetPassword(mailtest::kPassword);
    TBreachDocumentsRepForm* form = open();
    form->Params.RegJournal.Key = Variant(incoming);
    {
        ModalAnswerer answers(QStringLiteral("Так"));
        form->acEMail->trigger();
        // The first text is the question with the list of addressees, the second the result. The
        // size is asserted because the next line reads the second text by its index.
        ASSERT_EQ(answers.Texts().size(), 2) << answers.Texts().join(u'|').toStdString();
        EXPECT_EQ(answers.Texts()[1], QStringLiteral("Відправлено: 1. Пропущено (немає електронної адреси): 0. Не відправлено: 0."));
    }
    const std::vector<QJsonObject> got = servers.TakeMessages(QStringLiteral("smtp-auth"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.front()["envelope"]["to"].toArray(), QJsonArray({"incoming@rada.ua"}));
    // Only the beginning is compared, as the subject goes on with the day of the mailing.
    EXPECT_TRUE(got.front()["headers"]["subject"][0].toString().startsWith(
        QStringLiteral("Реєстр вхідних документів з порушенням термінів виконання станом на ")));
    const QString mailer = got.front()["headers"]["x-mailer"][0].toString();
    EXPECT_TRUE(mailtest::IsSystemMailer(mailer)) << mailer.toStdString();
    QFile pdf(out.file(QStringLiteral("mailed.pdf")));
    pdf.open(QIODevice::WriteOnly);
    // The attachment arrives as base64 text. It is decoded and written to a file because PdfText()
    // takes a file name, and the file is closed first so that all its bytes are on disk.
    pdf.write(QByteArray::fromBase64(got.front()["attachments"][0]["data"].toString().toLatin1()));
    pdf.close();
    EXPECT_TRUE(printedtest::PdfText(pdf.fileName()).contains(QStringLiteral("Відділ вхідних")));
}
