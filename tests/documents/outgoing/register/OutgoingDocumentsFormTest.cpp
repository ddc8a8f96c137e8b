// The outgoing documents register over a database of its own (the window commits in a
// transaction of its own): the journals it checks and names, the data cycle with the commands it
// gives and withdraws, the details following the document, its settings, the deletion and the
// record actions through a double of the outgoing card, and the window registered for the menu.
#include "documents/outgoing/register/OutgoingDocsExtendedFilterForm.h"
#include "documents/outgoing/register/OutgoingDocumentsFilterBox.h"
#include "documents/outgoing/register/OutgoingDocumentsForm.h"
#include "documents/outgoing/register/OutgoingDocumentsWindows.h"
#include "documents/outgoing/register/OutgoingJournalTransfer.h"

#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "platform/report/Report.h"
#include "documents/outgoing/register/OutgoingRegisterPrinting.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Reportsengine.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Lookupresultdata.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/SignedRegisterTest.h"
#include "support/FormTestSupport.h"
#include "support/GridDataDoubles.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"
#include "support/SchemaTestDatabase.h"
#include "support/SelectorFaces.h"
#include "support/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace dbtest;
using registertest::TOtherConnection;

namespace {

// Every caption expected below starts with this text. With journals checked the form appends " -
// Журнал " and their names, so tests without an accepted journal compare with the bare title.
const QString kTitle = QStringLiteral("Реєстр вихідних документів");
// The name the form keeps its settings under. The fixture gets it through its base and the
// journals test opens the same path directly, so the string has to match the form's own key letter
// for letter.
const QString kSettings = QStringLiteral("OutgiongDocAccounting");

// Runs the outgoing register through checks shared with other signed registers. The base template
// holds the common steps (journals, documents, signatures, opening the form, a double of the
// card), and this class supplies what differs: the settings name, the database names and the
// card's launcher. Tests that only call a check... method hand over the remaining differences as
// arguments. The others set up rows first, store the journal list and only then call open(),
// because the form reads the list as it opens.
class OutgoingRegister : public registertest::SignedRegisterTest<TOutgoingDocumentsForm, TOutgoingDocData> {
protected:
    OutgoingRegister()
        : SignedRegisterTest({kSettings, 2, QStringLiteral("OUTGOING"), QStringLiteral("Відповідь")}, ShowOutgoingDocEditor)
    {
    }
    void registerWindows() override { RegisterOutgoingDocumentsWindows(); }
    // The launcher and the window code are shared by the whole process, so an entry left behind
    // would still answer in the next test. Registering an empty handler is what clears it, and
    // doing so twice changes nothing further.
    void unregisterWindows() override
    {
        ShowOutgoingDocsExtendedFilter.Register({});
        RegisterWindow(wcOutgoingDocuments, {});
    }

    // The document sent to the correspondent by the ways given (bits of SENDING_TYPES).
    void sentTo(int doc, const QString& correspondent, int sendingTypes)
    {
        write([&](TIBTransaction& tr) {
            // One call makes one row, even when several bits are set: 3 puts two ways of sending
            // into a single row. In the tests below 1 is printed as "поштою" and 4 is what the fax
            // box of the extended selection finds.
            Scalar(tr, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, SENDING_TYPES) "
                                      "VALUES (:D, :N, :S)"),
                   {doc, correspondent, sendingTypes});
        });
    }
};

TEST_F(OutgoingRegister, JournalsAreCheckedAndNamedInTheCaption)
{
    const int first = journal(QStringLiteral("В1"));
    const int gone = journal(QStringLiteral("В2"));
    const int appeals = journal(QStringLiteral("З1"), 0);
    // The row goes before the form opens, so the stored list will name an id that no journal has
    // any more. The journal of type 0 stays in the table and has to be refused for its type alone.
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"), {gone});
    });
    // A malformed stored list keeps its integers; journals of other types and deleted ones go.
    storeJournals(first, QStringLiteral("x,%1,%2,%3,").arg(first).arg(gone).arg(appeals));
    open();
    EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), first);
    // With ids 1, 2 and 3 the stored text is "x,1,2,3,". The "x" and the empty tail are no
    // integers, 2 is deleted and 3 is of another type, so "1" is all that remains.
    EXPECT_EQ(form_->LastJournals, QString::number(first));
    EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Журнал В1"));

    // The additional journals are the other journals of outgoing documents, the current one kept.
    const int second = journal(QStringLiteral("В3"));
    // The current journal comes first in the caption and the added one follows after a comma,
    // which is why the text expected here is built from both names in that order.
    checkAdditionalJournalsChosen(first, second, kTitle + QStringLiteral(" - Журнал В1, В3"));
    // Back to one journal, so that the values stored at closing are known exactly. The store held
    // the malformed list until now, so reading the bare id below proves that it was rewritten.
    form_->LastJournals = QString::number(first);
    form_->close();
    formtest::ProcessReleases();
    auto store = CreateRegistryController(nullptr, false);
    // A fatal check, because the two reads below would tell nothing about the form if the key
    // could not be opened.
    ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(kSettings, false), false));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("LastJournalId")), first);
    EXPECT_EQ(store->ReadString(QStringLiteral("LastJournals")), QString::number(first));

    checkUnlistedCurrentJournalGivesWay(first, second, kTitle + QStringLiteral(" - Журнал В1"));
}

TEST_F(OutgoingRegister, CommandsFollowTheListAndTheCard)
{
    // The flag the shared check passes to the callback is ignored on purpose: the originals
    // command is expected to be disabled at each call, whatever state the other commands are in.
    checkCommandsFollowTheListAndTheCard([this](bool) {
        // The originals list is not there yet: its command waits for it.
        EXPECT_FALSE(form_->acOriginals->isEnabled());
    });
    // The print commands print the registration-control card.
    EXPECT_EQ(form_->acPrint->toolTip(), QStringLiteral("Друк реєстраційно-контрольної картки"));
    // The preview has a hint of its own, yet the card selector it opens is titled with the print
    // command's hint. CardsPrintBothSidesAndLogOnlyWhatWasPrinted checks that second half.
    EXPECT_EQ(form_->acPrintPreview->toolTip(), QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    EXPECT_EQ(form_->acDataAggregate->toolTip(), QStringLiteral("Аналітичний аналіз даних з сітки"));
}

TEST_F(OutgoingRegister, DetailsFollowTheDocumentAndTheSignatureTypes)
{
    // Each pair is a mask of signature types and the number of signatures it must leave. The mask
    // 2 | 4 takes two types and lists 2 rows, and 7 takes all three and lists 3. The second
    // argument fills the mailing list, and the empty last one means that this register adds
    // nothing to the check.
    checkDetailsFollowTheDocument(
        3, [this](int doc) { sentTo(doc, QStringLiteral("Міністерство"), 1); }, {{1, 1}, {2 | 4, 2}, {7, 3}}, [] {});
}

// A refresh with a detail list focused reads that list and those after it again: the documents
// stay open at their row and the focus stays where it was; the signatures are built again only
// from their own list.
TEST_F(OutgoingRegister, ARefreshInADetailListLeavesTheDocumentsAtTheirRow)
{
    const int j = journal(QStringLiteral("Д2"));
    // A second document gives the list another row to slip to. With only one, a refresh that lost
    // its place would still end on the right document and the test would prove nothing.
    document(j, 1);
    const int doc = document(j, 2);
    // One signature for each of the types 0, 1 and 2, so the number of rows listed later tells
    // which filter was in force when the signatures were last read.
    for (int type = 0; type < 3; ++type)
        signature(doc, type, QStringLiteral("Петренко"));
    sentTo(doc, QStringLiteral("Міністерство"), 1);
    storeJournals(j, QString::number(j));
    open();
    form_->show();
    form_->activateWindow();
    // setFocus() changes QApplication::focusWidget() only in an active window. Without this wait
    // the focus checks in the loop would depend on how quickly the window system activates the
    // form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->acDetailsView->setChecked(true);
    form_->SetDetailsVisible(true);
    // Moves the dataset to the document; the grid is then set to the same row. RecNo() counts from
    // 1 and the model's rows from 0, so record 2 is model row 1.
    ASSERT_TRUE(locate(doc));
    // The clerk stands on the document in the list.
    form_->DocumentsGrid->setCurrentIndex(form_->DocumentsGrid->model()->index(documents()->RecNo() - 1, 0));
    // The details are read once for the chosen document before the loop starts, so the cases below
    // test a repeated reading and not the first one.
    form_->RefreshDetails();
    const auto current = [this] { return documents()->FieldByName(QStringLiteral("OUTGOING_DOC_ID")).AsInteger(); };
    // The order of the two cases matters. The first leaves the signatures read with filter 1, and
    // the second changes the filter to 7 while the mailing list has the focus.
    const struct {
        TDBExtGrid* list;
        int filter;
    } cases[] = {{form_->SignaturesGrid, 1}, {form_->MailingListGrid, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        c.list->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.list);
        form_->SetSignatureFilter(c.filter);
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(current(), doc);
        EXPECT_EQ(QApplication::focusWidget(), c.list);
        // In the second case the filter is already 7, which would list all three signatures if
        // they were read again. The count stays 1 because a refresh from the mailing list does not
        // touch the list before it.
        EXPECT_EQ(form_->SignaturesQuery->Query()->RecordCount(), 1);
        EXPECT_EQ(form_->MailingListQuery->Query()->RecordCount(), 1);
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(OutgoingRegister, SettingsOfTheDetailsAndSignatureTypes)
{
    // Each case gives the stored mask and visibility, then the mask and visibility expected after
    // opening. Empty braces mean that the value is not stored at all, which yields mask 1 and
    // hidden details. In the last case 8 | 2 is 10, and only the bits below 8 are kept, so 2 comes
    // back. The final callback looks at the store after the form has written to it.
    checkSettingsOfTheDetailsAndSignatureTypes(
        {
            {"nothing stored: affirmations only, details hidden", {}, {}, 1, false},
            {"all three types, details shown", 7, true, 7, true},
            {"bit 3 is no type", 8 | 2, false, 2, false},
        },
        [](TBaseRegistryController& store) {
            store.WriteString(QStringLiteral("Padding"), QStringLiteral("no default template"));
        },
        [](TBaseRegistryController& store) { EXPECT_TRUE(store.ValueExists(QStringLiteral("DetailsHeight"))); });
}

TEST_F(OutgoingRegister, DeletionChecksTheServerAndEndsItsTransaction)
{
    checkDeletionChecksTheServerAndEndsItsTransaction();
}

TEST_F(OutgoingRegister, AddingStoresWhatTheCardCreated)
{
    // The member pointer tells the shared check which field of the card's data carries the
    // document number. The apostrophe in the content would end the literal early in a statement
    // that pasted the text in unescaped.
    checkAddingStoresWhatTheCardCreated(&TOutgoingDocData::OUTGOING_DOC_NUM, QStringLiteral("Лист О'Нейлу"));
}

// The list goes to a document stored past the rows read: in a sorted list at its place, in an
// unsorted one after the rows read without reading the list to its end, listed once all the same;
// a document the filter leaves out moves nothing.
TEST_F(OutgoingRegister, AStoredDocumentIsShownWithoutReadingTheWholeList)
{
    // Has to be more than the list reads at one go. With fewer rows the unsorted cases would reach
    // the end of the list at once, and "without reading to the end" could not be told from "read
    // to the end".
    constexpr int kListed = 1500;
    const int j = journal(QStringLiteral("Р2"));
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                  "INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, OUTGOING_DOC_NUM, "
                                  "DOC_CONTENT) VALUES (%2, TIMESTAMP '2026-04-01 10:00', :I, 'Лист'); I = I + 1; END END")
                       .arg(kListed)
                       .arg(j));
    });
    storeJournals(j, QString::number(j));
    open();
    int number = kListed;
    // Makes a card double for one new document, runs the register's add command over it and
    // returns the number the document got. The double inserts the row in the transaction it is
    // given and fills the data the way an accepted card would.
    const auto adding = [&](const QString& content) {
        // The number is raised once, when the lambda is created, and then fixed in n. The card,
        // the data and the returned value therefore agree: 1501, 1502 and 1503 over the three
        // cases.
        registerCard([this, j, content, n = ++number](TOutgoingDocData& data, TIBTransaction* tr) {
            data.Id = Variant(Scalar(*tr, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                                          "OUTGOING_DOC_NUM, DOC_CONTENT) VALUES (:J, CURRENT_TIMESTAMP, "
                                                          ":N, :C) RETURNING OUTGOING_DOC_ID"),
                                     {j, n, content})
                                  .toInt());
            data.OUTGOING_DOC_NUM = n;
            data.DOC_CONTENT = content;
        }, 1);
        act(TDBActionClass(typeid(TDBFAddRecord)));
        return number;
    };
    // The two flags are independent: "shown" says whether the new document passes the filter and
    // becomes current, "readToTheEnd" whether the rows fetched must have reached the full number
    // listed.
    struct Case {
        const char* name;
        bool sorted;
        QString content;   // of the new document; the filter lists "Лист%"
        bool shown;
        bool readToTheEnd;
    } cases[] = {
        {"unsorted", false, QStringLiteral("Лист новий"), true, false},
        {"sorted by number", true, QStringLiteral("Лист новий"), true, true},
        {"left out by the filter", false, QStringLiteral("Довідка"), false, false},
    };
    // The number of documents the filter lets through, carried from case to case: 1501 after the
    // first, 1502 after the second and still 1502 after the third, whose document is stored but
    // not listed.
    int listed = kListed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDBExtGridColumn* numberColumn = FindExtColumn(form_->DocumentsGrid, QStringLiteral("OUTGOING_DOC_NUM"));
        ASSERT_TRUE(numberColumn);
        if (c.sorted)
            form_->DocumentsGrid->TitleClick(numberColumn->Index(), false);
        // The percent sign matches any continuation, so both "Лист" and "Лист новий" are listed
        // and "Довідка" is not.
        form_->ContentEdit->setText(QStringLiteral("Лист%"));
        // The list is read again before the document is added, so each case starts with a freshly
        // opened list, and the new row has to be brought in by the add command itself.
        form_->RefreshRecords(Variant(), nullptr, true);
        const int n = adding(c.content);
        listed += c.shown ? 1 : 0;
        // Compared before RecordCount() is called further down. That call must give the full
        // number even for a partly fetched list, and if counting reads on, the difference tested
        // here would be gone.
        EXPECT_EQ(documents()->FetchedCount() >= listed, c.readToTheEnd);
        if (c.shown)
            EXPECT_EQ(documents()->FieldByName(QStringLiteral("OUTGOING_DOC_NUM")).AsInteger(), n);
        else
            EXPECT_EQ(documents()->RecNo(), 1);
        EXPECT_EQ(documents()->RecordCount(), listed);
        // Counts how often the new number occurs among the rows fetched. A row placed after those
        // already read could turn up again when the reading goes on, so the expected result is
        // exactly 1, or 0 when the filter leaves it out.
        int seen = 0;
        for (int row = 0; row < documents()->FetchedCount(); ++row)
            seen += documents()->RowValue(row, documents()->FieldByName(QStringLiteral("OUTGOING_DOC_NUM")).Index()) ==
                    Variant(n);
        EXPECT_EQ(seen, c.shown ? 1 : 0);
        // Takes the sort marks off again. Otherwise the case after the sorted one would start
        // sorted as well, although it expects a list in its stored order that is not read to the
        // end.
        for (TDBExtGridColumn* column : form_->DocumentsGrid->SortMarkedColumns()) {
            column->Title.SortMarker = smNoneEh;
            column->Title.SortIndex = 0;
        }
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(OutgoingRegister, EditingLocksTheDocumentAndStoresOnlyChanges)
{
    checkEditingLocksTheDocumentAndStoresOnlyChanges(&TOutgoingDocData::OUTGOING_DOC_NUM, QStringLiteral("1b016"));
}

TEST_F(OutgoingRegister, TransferMovesRenumbersAndRefuses)
{
    // One document renumbered is told its new number alone, as a warning.
    checkTransferMovesRenumbersAndRefuses(
        QStringLiteral("реєстраційний номер документа у цільовому реєстраційному журналі змінено на 6"),
        QMessageBox::Warning);
}

// The list of several renumbered documents is titled as every register's transfer titles it.
TEST(OutgoingTransfer, TheRenumberedListHasTheTransfersTitle)
{
    // A plain TEST without the fixture: the title is there as soon as the object is constructed,
    // so neither a database nor an open form is needed.
    EXPECT_EQ(OutgoingJournalTransfer().ReportCaption, QStringLiteral("Перелік документів із зміненими номерами"));
}

TEST_F(OutgoingRegister, OriginalsOpenOverTheCurrentDocument)
{
    checkOriginalsOpenOverTheCurrentDocument(journal(QStringLiteral("ВО")), 2);
}

// The document information and the registry printed to PDF and read back; the template's
// functions answer from the database.
TEST_F(OutgoingRegister, ReportsPrintTheDocumentsWithTheirListsAndSignatures)
{
    // The documents are told apart by their content: the first is the reply and the second the
    // invitation. Only the second may appear in the registry of today, which the blocks below rely
    // on.
    const auto [first, second, foreign] =
        printedDocuments(QStringLiteral("ЗВ"), QStringLiteral("Відповідь О'Нейлу"), QStringLiteral("Запрошення на нараду"));
    signature(first, 1, QStringLiteral("Коваль"));
    sentTo(first, QStringLiteral("Обласна рада"), 1);
    // The incoming document it answers is named with its date.
    write([&](TIBTransaction& tr) {
        // The number and the date are stored in separate columns, and the printout has to join
        // them: '01-12/345' and 2026-03-15 are expected as "01-12/345 від 15.03.2026".
        Scalar(tr, QStringLiteral("UPDATE OUTGOING_DOCUMENTS SET INCOMING_DOC_NUM = '01-12/345', "
                                  "INCOMING_DOC_DATE = TIMESTAMP '2026-03-15 00:00' WHERE OUTGOING_DOC_ID = :D "
                                  "RETURNING OUTGOING_DOC_ID"),
               {first});
    });
    open();
    registertest::TPdfPrints prints;
    printToPdf(prints);
    // Reads whichever printout came last, so each block has to take the text after its own print
    // call and before the next one.
    const auto pdf = [&] { return prints.LastText(); };
    const TDBActionClass print(typeid(TDBFPrint));
    TOutgoingRegisterPrinter& reports = form_->Reports();
    // A fatal failure inside a helper ends only that helper. The macro carries it over to this
    // test, which then stops before the registry blocks.
    ASSERT_NO_FATAL_FAILURE(checkDocumentInformation(reports, prints, first, foreign,
                                                     {"ЗВ-1", "Відповідь О'Нейлу", "Коваль", "Обласна рада", "поштою",
                                                      "01-12/345 від 15.03.2026"}));
    {
        SCOPED_TRACE("the registry of today");
        // The period runs from today's date to tomorrow's, so a document registered at any hour of
        // today falls inside it.
        ASSERT_TRUE(reports.PrintDocumentsRegistry(form_.data(), print, Date(), Date() + 1));
        const QString text = pdf();
        EXPECT_TRUE(text.contains(QStringLiteral("Запрошення на нараду"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Відповідь О'Нейлу"))) << text.toStdString();
    }
    {
        SCOPED_TRACE("the template's functions answer anew in the next printout");
        // The row is added after a registry has already been printed by the same printer object.
        // An answer kept from that printout would lack "Міська рада", so finding it shows that the
        // mailing list was asked for again.
        sentTo(second, QStringLiteral("Міська рада"), 1);
        ASSERT_TRUE(reports.PrintDocumentsRegistry(form_.data(), print, Date(), Date() + 1));
        const QString text = pdf();
        EXPECT_TRUE(text.contains(QStringLiteral("Міська рада"))) << text.toStdString();
    }
    {
        SCOPED_TRACE("the template's function of the mailing list");
        // A function name the printer does not know gives an empty Variant and raises nothing, so
        // a call to it does not break off a printout.
        EXPECT_EQ(reports.ReportUserFunction(QStringLiteral("UNKNOWN"), {}).IsEmpty(), true);
    }
    EXPECT_FALSE(workTransactionOpen());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The registration-control cards printed to PDF: the back side after the turn-over in reverse
// order, and the log line 'РКК' for every card that reached the printer, also when the back side
// is declined.
TEST_F(OutgoingRegister, ReportErrorsReadingTheChosenDocumentsNameTheirStep)
{
    // The shared check builds the print context itself and passes it to this factory, so the
    // errors come from a printer made for the check and not from the form's own. The context is
    // moved in, as the printer takes it over.
    checkInfoReadErrorsNameTheirStep(
        [](TRegisterPrintContext context) { return std::make_unique<TOutgoingRegisterPrinter>(std::move(context), 0xB015); },
        QStringLiteral("1b019"), QStringLiteral("1b019"));
}

TEST_F(OutgoingRegister, CardsPrintBothSidesAndLogOnlyWhatWasPrinted)
{
    const int j = journal(QStringLiteral("РК"));
    const int first = document(j, 1, QStringLiteral("Перший лист"));
    const int second = document(j, 2, QStringLiteral("Другий лист"));
    storeJournals(j, QString::number(j));
    TApplicationSettings& settings = GetApplicationSettings();
    // The settings are one object for the whole application and are changed here through a
    // reference. The copy is put back at the end, so that other tests do not inherit the reversed
    // back side or the second copy.
    const TApplicationSettings saved = settings;
    settings.RCCOutPrintSettings.ShowPrintDialog = false;
    settings.RCCOutPrintSettings.PrintUnderside = true;
    settings.RevercePrintingBottomCards = true;
    open();
    testsupport::TempFolder out;
    int prints = 0;
    // Runs for each report engine being prepared and gives it a file of its own, with no dialog to
    // wait for. The counter therefore tells how many printouts were started: for cards with a back
    // side c1.pdf is the front and c2.pdf the back.
    form_->OnPrepareReportEngine = [&](TRoradozuroReportEngine& engine) {
        engine.Report()->PrintOptions().ShowDialog = false;
        engine.Report()->PrintOptions().OutputFileName = out.file(QStringLiteral("c%1.pdf").arg(++prints));
    };
    const auto pdf = [&](int n) { return testsupport::PdfText(out.file(QStringLiteral("c%1.pdf").arg(n))); };
    // Counts the log lines 'РКК' of one document. The lines add up over the blocks of this test,
    // so the expected numbers are running totals: 1, 2, 2 for the first document and 1, 1, 2 for
    // the second.
    const auto logged = [&](int id) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O ON "
                                     "O.PHIS_OBJECT_ID=L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME='OUTGOING_DOCUMENTS' AND "
                                     "L.RECORD_ID=:ID AND L.ACTION_TYPE=8 AND CAST(L.ADD_ACTION_INFO AS VARCHAR(20))='РКК'"),
                      {id});
    };
    const QString ids = QStringLiteral("%1,%2").arg(first).arg(second);
    const TDBActionClass print(typeid(TDBFPrint));
    {
        SCOPED_TRACE("the selector the command opens, named by its hint, with its help page");
        QStringList captions;
        QList<int> helpPages;
        DialogScript<TCardsSelectorForm> selector([&](TCardsSelectorForm* dialog) {
            captions.append(dialog->windowTitle());
            helpPages.append(dialog->HelpContext);
            // Cancelling leaves the selector without a printout, so the counter is still 0 when
            // the next block expects exactly 2.
            dialog->Actions.acCancel->trigger();
        });
        // The casts give the braced list one element type, which the loop needs in order to deduce
        // it.
        for (QAction* command : {static_cast<QAction*>(form_->acPrint), static_cast<QAction*>(form_->acPrintPreview)})
            command->trigger();
        EXPECT_EQ(captions, QStringList(2, QStringLiteral("Друк реєстраційно-контрольної картки")));
        EXPECT_EQ(helpPages, QList<int>(2, 20));
        EXPECT_EQ(form_->acPrintPreview->toolTip(), QStringLiteral("Попередній перегляд реєстраційно-контрольної картки"));
    }
    {
        SCOPED_TRACE("both sides");
        // Answers the message shown between the two sides, where the user turns the sheets over.
        // Exactly one such message is expected for the whole set of cards, not one for each card.
        ModalAnswerer answerer(QStringLiteral("ОК"));
        ASSERT_TRUE(form_->Reports().PrintRegisterCards(form_.data(), print, ids));
        ASSERT_EQ(prints, 2);
        EXPECT_EQ(answerer.Texts().size(), 1);
        const QString front = pdf(1);
        const QString back = pdf(2);
        const int a = front.indexOf(QStringLiteral("РК-1")), b = front.indexOf(QStringLiteral("РК-2"));
        const int c = back.indexOf(QStringLiteral("РК-1")), d = back.indexOf(QStringLiteral("РК-2"));
        // indexOf() gives -1 for a missing text, and the comparison of positions below would then
        // mean nothing, so all four have to be found first.
        ASSERT_TRUE(a >= 0 && b >= 0 && c >= 0 && d >= 0) << front.toStdString() << back.toStdString();
        // Only the opposite direction is required, not a fixed one: a front with РК-1 before РК-2
        // needs a back with РК-2 before РК-1. That way each back lands on its own front once the
        // pile is turned.
        EXPECT_EQ(a < b, c > d) << "the back side runs the other way";
        EXPECT_TRUE(front.contains(QStringLiteral("Перший лист")));
        EXPECT_EQ(logged(first), 1);
        EXPECT_EQ(logged(second), 1);
    }
    {
        SCOPED_TRACE("the back side declined: the front is logged all the same");
        ModalAnswerer answerer(QStringLiteral("Скасувати"));
        // Declining the back side is a choice and no failure: the call still returns true, only
        // one more file is started (3 in all), and the front gets its log line.
        ASSERT_TRUE(form_->Reports().PrintRegisterCards(form_.data(), print, QString::number(first)));
        EXPECT_EQ(prints, 3);
        EXPECT_EQ(logged(first), 2);
        EXPECT_EQ(logged(second), 1);
    }
    {
        SCOPED_TRACE("the back side's template gone: the printed front is not logged");
        // The template stays deleted for the rest of the test, so the blocks that need a back side
        // come before this one and the block after it prints fronts only.
        write([](TIBTransaction& tr) { Scalar(tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE='RCC6'")); });
        ModalAnswerer answerer(QStringLiteral("ОК"));
        EXPECT_FALSE(form_->Reports().PrintRegisterCards(form_.data(), print, QString::number(first)));
        // The front was started as file 4, but no engine was prepared for the back. Two messages
        // are shown, one more than in a complete run, the call returns false and the log total
        // stays at 2.
        EXPECT_EQ(prints, 4);
        EXPECT_EQ(answerer.Texts().size(), 2) << answerer.Texts().join(u'\n').toStdString();
        EXPECT_EQ(logged(first), 2);
    }
    {
        SCOPED_TRACE("two copies of the front side only");
        settings.RCCOutPrintSettings.PrintUnderside = false;
        settings.RCCOutPrintSettings.CardsCopies = 2;
        ASSERT_TRUE(form_->Reports().PrintRegisterCards(form_.data(), print, QString::number(second)));
        // Both copies go into one printout: the counter rises only from 4 to 5, while the content
        // is found twice in that file. The log also gets a single line for the two copies.
        EXPECT_EQ(prints, 5);
        EXPECT_EQ(pdf(5).count(QStringLiteral("Другий лист")), 2) << pdf(5).toStdString();
        EXPECT_EQ(logged(second), 2);
    }
    // An empty list of ids prints nothing and is reported as false.
    EXPECT_FALSE(form_->Reports().PrintRegisterCards(form_.data(), print, QString()));
    EXPECT_FALSE(workTransactionOpen());
    settings = saved;
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The extended selection through the register's command: what the user ticks comes back into
// the register's filter only on acceptance, and the list then follows it.
TEST_F(OutgoingRegister, ExtendedSelectionIsCopiedBackOnlyOnAcceptance)
{
    const int j = journal(QStringLiteral("РВ"));
    const int byFax = document(j, 1);
    document(j, 2);
    sentTo(byFax, QStringLiteral("Міністерство"), 4);
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    // A reference to the register's own filter, not a copy. The cases therefore build on each
    // other: what one accepts is what the next dialog opens with, and their order cannot be
    // changed freely.
    TComplexOutDocFilter& part = form_->Filter->ExtendedFilter;
    // The last three fields describe the register after the dialog has closed: the way of sending,
    // the originals value (3 with both boxes ticked) and the rows listed. The filter's value for
    // fax is 2 while the mailing row stores the bit 4, so the two are not interchangeable.
    struct Case {
        const char* name;
        std::function<void(TOutgoingDocsExtendedFilterForm*)> act;
        int sendType;
        int originals;
        int rows;
    } cases[] = {
        {"fax and both originals boxes, accepted",
         [](TOutgoingDocsExtendedFilterForm* d) {
             d->ByFaxBox->setChecked(true);
             d->OriginalsExistsBox->setChecked(true);
             d->OriginalsNotExistsBox->setChecked(true);
             d->acCommit->trigger();
         },
         2, 3, 1},
        {"accepted untouched: the same",
         [](TOutgoingDocsExtendedFilterForm* d) { d->acCommit->trigger(); }, 2, 3, 1},
        {"cleared, then cancelled: the register's part stays",
         [](TOutgoingDocsExtendedFilterForm* d) {
             d->acClear->trigger();
             EXPECT_FALSE(d->ByFaxBox->isChecked());
             d->acCancel->trigger();
         },
         2, 3, 1},
        {"cleared and accepted", [](TOutgoingDocsExtendedFilterForm* d) {
             d->acClear->trigger();
             d->acCommit->trigger();
         },
         0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogScript<TOutgoingDocsExtendedFilterForm> script([&](TOutgoingDocsExtendedFilterForm* d) {
            // The dialog knows the register's current journal.
            EXPECT_EQ(d->WorkFilter()->JournalId, Variant(j));
            c.act(d);
        });
        form_->activateWindow();
        // Follows the register's command: the list is read again only if the dialog was accepted.
        if (form_->ShowExtendedFilter())
            form_->RefreshRecords(Variant(), nullptr, true);
        // The expectations inside the script run only if the dialog really opened, so the count is
        // part of the test.
        EXPECT_EQ(script.Count, 1);
        EXPECT_EQ(int(part.DocSendType), c.sendType);
        EXPECT_EQ(part.DocOriginals, c.originals);
        // Read again even after a cancel. If the cancelled dialog had changed the register's
        // filter all the same, the number of rows would now show it: 2 instead of 1.
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(documents()->RecordCount(), c.rows);
    }
    unregisterWindows();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Every selector of the extended selection offers all values and the empty ones beside its
// list, a handbook's the other values too; the types' and the nomenclature's selection windows
// include the rows no longer used under the handbooks' own words.
TEST_F(OutgoingRegister, ExtendedSelectorsShowTheirBoxes)
{
    const int j = journal(QStringLiteral("РВ"));
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    const QStringList texts{QStringLiteral("Виключити"), QStringLiteral("Всі"), QStringLiteral("Перелік"),
                            QStringLiteral("Порожні"), QStringLiteral("Схожі")};
    // Differs from the text selectors' list in one box: a handbook offers "Інше" where a text
    // offers "Схожі".
    const QStringList handbook{QStringLiteral("Виключити"), QStringLiteral("Всі"), QStringLiteral("Інше"),
                               QStringLiteral("Перелік"), QStringLiteral("Порожні")};
    const QString unused = QStringLiteral("Включаючи не використовувані");
    const struct {
        const char* selector;
        const QStringList& boxes;
        QString stateBox; // of a handbook's selection window
    } cases[] = {
        {"DocContentSelector", texts, {}},        {"AffirmationSelector", texts, {}},
        {"ExecutiveSelector", texts, {}},         {"AdjustmentSelector", texts, {}},
        {"CorrespondentSelector", texts, {}},     {"DocumentTypesSelector", handbook, unused},
        {"NomenclatureSelector", handbook, unused}, {"AddClassificationSelector", handbook, {}},
    };
    DialogScript<TOutgoingDocsExtendedFilterForm> script([&](TOutgoingDocsExtendedFilterForm* d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.selector);
            // The selector is found by its object name, so the names in the table have to follow
            // those given in the dialog.
            auto* selector = d->findChild<TMultiSelectorBox*>(QString::fromLatin1(c.selector));
            ASSERT_NE(selector, nullptr);
            QStringList boxes = c.boxes;
            // The expected names are sorted so that the order they are written in above does not
            // matter. Sorting goes by character code, which puts "Інше" ahead of "Виключити".
            boxes.sort();
            EXPECT_EQ(selectortest::ShownBoxes(selector), boxes);
            // Only a handbook's selector has a selection window to look into; for the text
            // selectors the cast gives null and the step is skipped. The additional classification
            // does have the window, but its expected state box is the empty string.
            if (auto* hard = qobject_cast<THardMultiSelector*>(selector))
                EXPECT_EQ(selectortest::StateBoxOfSelection(hard), c.stateBox);
        }
        d->acCancel->trigger();
    });
    form_->activateWindow();
    form_->ShowExtendedFilter();
    EXPECT_EQ(script.Count, 1);
    unregisterWindows();
}

TEST_F(OutgoingRegister, AJournalCheckThatFailsLeavesNoJournal)
{
    // The title is passed without a journal suffix, the caption expected when no journal is left.
    checkAFailedJournalCheckLeavesNoJournal(kTitle);
}

// Ctrl+Enter in the correspondent's and the official's edits looks up what the clerk typed; a
// list closed without a choice leaves the typed text.
TEST_F(OutgoingRegister, TheQuickFilterLooksUpTheTypedNames)
{
    const int j = journal(QStringLiteral("РВ"));
    document(j, 1);
    twoOfficials();
    write([](TIBTransaction& tr) {
        // Two organizations, so that the typed "Мініст" has to pick one of them. With a single row
        // the look-up would find it whatever it did with the text.
        dbtest::Scalar(tr, QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORG_FULL_NAME) VALUES ('Міністерство освіти')"), {});
        dbtest::Scalar(tr, QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORG_FULL_NAME) VALUES ('Обласна рада')"), {});
    });
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    form_->activateWindow();
    checkTypedTextLookUp(form_->CorrespondentEdit, QStringLiteral("Мініст"), QStringLiteral("Міністерство освіти"));
    checkTypedTextLookUp(form_->OfficialEdit, QStringLiteral("Петр"), QStringLiteral("Петренко"));
    unregisterWindows();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A correspondent or an official typed by hand, with no handbook record chosen, stays in its
// edit and in the search.
TEST_F(OutgoingRegister, NamesTypedByHandStayInTheQuickFilter)
{
    const int j = journal(QStringLiteral("РВ"));
    document(j, 1);
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    // Pairs each edit with the filter field it feeds, so the shared check can compare the text
    // left in the edit with the value that reaches the search.
    checkNamesTypedByHandStay<TOutgoingDocsExtendedFilterForm, TOutgoingDocFilter>(
        {{form_->CorrespondentEdit, &TOutgoingDocFilter::Correspondent}, {form_->OfficialEdit, &TOutgoingDocFilter::Official}});
    unregisterWindows();
}

// The export and the analysis of the documents list wait for their windows, then run the
// register's own statement (its journal and filter conditions, its parameters); a database error
// of the analysis is shown over the register.
TEST_F(OutgoingRegister, ExportAndAnalysisRunTheRegistersStatement)
{
    // The three documents separate the conditions: the second shares the journal but not the
    // content, and the third the content but not the journal. A statement that lost either
    // condition would return one id too many instead of the first alone.
    const int j = journal(QStringLiteral("РВ"));
    const int other = journal(QStringLiteral("ІН"));
    const int first = document(j, 1, QStringLiteral("Лист"));
    document(j, 2, QStringLiteral("Відповідь"));
    document(other, 1, QStringLiteral("Лист"));
    storeJournals(j, QString::number(j));
    open();
    expectDataCommands(false);
    // The form opened without the export and analysis windows is destroyed, so that the next
    // open() makes a new one with the doubles already in place.
    delete form_.data();

    testsupport::GridDataDoubles doubles;
    QList<TDataExportSettingsArgs>& exports = doubles.Exports;
    open();
    form_->ContentEdit->setText(QStringLiteral("Лист"));
    expectDataCommands(true);
    // The command belongs to the documents list only: aimed at the signatures grid it is disabled,
    // even though the export window is there now.
    form_->acDataExport->UpdateTarget(form_->SignaturesGrid);
    EXPECT_FALSE(form_->acDataExport->isEnabled());

    form_->DocumentsGrid->OnDataExport(form_->DocumentsGrid);
    ASSERT_EQ(exports.size(), 1);
    EXPECT_EQ(exports[0].Grid, form_->DocumentsGrid);
    EXPECT_EQ(exports[0].Database, database_.get());
    // Runs the statement the export received and reads the document ids from it. This tests the
    // conditions together with their parameters, not just the wording of the statement.
    EXPECT_EQ(testsupport::GridDataDoubles::Exported(exports[0], database_.get(), QStringLiteral("D.OUTGOING_DOC_ID")),
              QList<int>{first});

    form_->DocumentsGrid->OnDataAggregate(form_->DocumentsGrid);
    EXPECT_EQ(doubles.Kind, 0);
    // The doubles record the export and the analysis in the same list, so the analysis is entry 1
    // after the export's entry 0.
    ASSERT_EQ(exports.size(), 2);
    EXPECT_EQ(exports[1].Grid, form_->DocumentsGrid);

    // A wrong date stops both before anything opens.
    form_->TermStartEdit->setText(QStringLiteral("99.99.2026"));
    {
        ModalAnswerer answers;
        form_->DocumentsGrid->OnDataExport(form_->DocumentsGrid);
        form_->DocumentsGrid->OnDataAggregate(form_->DocumentsGrid);
        // One message for each of the two calls. The list of recorded exports stays at 2 below, so
        // neither window was reached.
        EXPECT_EQ(answers.Texts().size(), 2);
    }
    EXPECT_EQ(exports.size(), 2);
    // The wrong date has to go first, or it would stop the analysis before the database error
    // expected next could occur.
    form_->TermStartEdit->clear();
    checkAnalysisErrorShown(doubles, QStringLiteral("b015"));
}

TEST_F(OutgoingRegister, ASparePropertyColumnBoundThroughItsDialogsShowsTheProperty)
{
    checkASparePropertyColumnBoundThroughItsDialogsShowsTheProperty(4);
}

TEST_F(OutgoingRegister, ResizeKeepsTheDocumentsAndTheSignaturesAtTheirMinimum)
{
    checkResizeKeepsTheDocumentsAndTheSignaturesAtTheirMinimum(QSize(700, 0));
}

TEST_F(OutgoingRegister, TheQuickFilterLooksUpCorrespondentsFreelyAndOfficialsWithinTheRegistersRights)
{
    open();
    checkQuickFilterLookUpsMasks({{form_->CorrespondentEdit, -1}, {form_->OfficialEdit, 0x100}});
}

// The documents list offers its columns in the order of the register's form, four of them shown.
TEST_F(OutgoingRegister, TheDocumentsColumnsStandInTheirOrder)
{
    open();
    QStringList fields, shown;
    const TDBExtGridColumns& columns = form_->DocumentsGrid->Columns();
    // Walks the columns in the order the grid holds them and collects the visible ones separately.
    // Joined into one string each, the lists show the whole order when a comparison fails.
    for (int i = 0; i < columns.Count(); ++i) {
        fields << columns[i]->FieldName;
        if (columns[i]->Visible())
            shown << columns[i]->FieldName;
    }
    EXPECT_EQ(fields.join(u','),
              QStringLiteral("OUTGOING_DOC_DATE,OUTGOING_DOC_YEAR,OUTGOING_DOC_MONTH,OUTGOING_DOC_NUM,OUTGOING_DOC_INDEX,"
                             "DOC_TYPE_CODE,DOC_TYPE_NAME,INCOMING_DOC_NUM,INCOMING_DOC_DATE,DOC_CONTENT,PAGES_COUNT,"
                             "DOC_ATTACHMENT,FILE_NUMBER,VOLUME_NUMBER,PAGE_NUMBER,ADD_OUTGOING_DOC_CLASSIFY_CODE,"
                             "ADD_OUTGOING_DOC_CLASSIFY_NAME,NOMENCLATURE_CODE,NOMENCLATURE_NAME,VENALITY_INFO,"
                             "OUTGOING_DOC_QUARTER,REG_JOURNAL_CODE,REG_JOURNAL_NAME,ORIGINALS,MAILING_LIST,"
                             "AFFIRMATION_SIGN,EXECUTIVE_SIGN,ADJUSTMENT_SIGN,AP1,AP2,AP3,AP4,AP5"));
    EXPECT_EQ(shown.join(u','), QStringLiteral("OUTGOING_DOC_DATE,OUTGOING_DOC_NUM,DOC_CONTENT,PAGES_COUNT"));
}

// The register has a picture of its own, one row of the mailing list chosen at a time, and its
// documents list's menu offers the managers before the details.
TEST_F(OutgoingRegister, TheWindowsPictureListsAndMenu)
{
    open();
    // Qt sets this attribute when an icon is given to the widget itself, so it tells a picture of
    // the register's own from one inherited from the application.
    EXPECT_TRUE(form_->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_EQ(form_->MailingListGrid->selectionMode(), QAbstractItemView::SingleSelection);
    // Compares the menu from its fourteenth entry on. "-" is a separator, and a submenu is written
    // with its entries in brackets, so a command moved into or out of a submenu changes the text
    // too.
    EXPECT_EQ(documentsMenuItems().mid(13).join(u'|').toStdString(),
              "Друк документів (Формування та друк документів: Реєстраційно-контрольна картка,-,"
              "Інформація про документ,-,Реєстр документів)"
              "|-|Оригінали|-|Додаткова обробка (: Перенести в інший журнал)|-"
              "|Менеджер сортування|Менеджер стовпців|Розширена вибірка|-"
              "|Підписи, розсилання|-|Обновити дані");
}

TEST_F(OutgoingRegister, NumberEditTakesDigitsAndWildcardsOnly)
{
    // The check is applied to a whole text and a single wrong character refuses it, as in "1a".
    // The wildcards "_" and "%" and the space pass, and so does the empty text, which is what keys
    // without a character of their own deliver.
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {{"12", true}, {"1_%", true}, {"1 2", true}, {"", true}, {"1a", false}, {"-", false}};
    for (const Case& c : cases)
        EXPECT_EQ(TOutgoingDocumentsFilterBox::NumberKeyAccepted(QString::fromUtf8(c.text)), c.accepted) << c.text;
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the register with its details is
// saved as a picture, as a person would see it, and so is its extended selection dialog.
TEST_F(OutgoingRegister, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    const int j = journal(QStringLiteral("ВХ"));
    const int doc = document(j, 1, QStringLiteral("Відповідь на запит щодо ремонту дороги"));
    document(j, 2, QStringLiteral("Лист про проведення наради"));
    signature(doc, 0, QStringLiteral("Петренко Іван Олексійович"));
    sentTo(doc, QStringLiteral("Міністерство інфраструктури"), 3);
    storeJournals(j, QString::number(j));
    open();
    // The incoming document's columns under their shared title.
    for (const char* field : {"INCOMING_DOC_NUM", "INCOMING_DOC_DATE"})
        FindExtColumn(form_->DocumentsGrid, QString::fromLatin1(field))->SetVisible(true);
    savePictures<TOutgoingDocsExtendedFilterForm>(QStringLiteral("outgoing-register.png"),
                                                  QStringLiteral("outgoing-extended-filter.png"),
                                                  [](TOutgoingDocsExtendedFilterForm* d) {
                                                      d->ByFaxBox->setChecked(true);
                                                      d->OriginalsExistsBox->setChecked(true);
                                                  });
}

TEST_F(OutgoingRegister, RegisteredForTheMenuCommand)
{
    RegisterOutgoingDocumentsWindows();
    EXPECT_TRUE(IsWindowRegistered(wcOutgoingDocuments));
    EXPECT_TRUE(ShowOutgoingDocsExtendedFilter.IsRegistered());
    // No journal is created or stored in this test, so the window opened by its code has to carry
    // the title alone.
    windowtest::CheckOpenedByCode<TOutgoingDocumentsForm>(wcOutgoingDocuments, kTitle);
    unregisterWindows();
}

} // namespace
