// The dispositive documents register over a database of its own (the window commits in a
// transaction of its own): the journals it checks and names, the commands it gives and
// withdraws, the details following the document and the four signature types, its settings, the
// deletion and the record actions through a double of the dispositive card, the transfer, the
// printouts, and the window registered for the menu.
#include "documents/dispositive/DispositiveDocsExtendedFilterForm.h"
#include "documents/dispositive/DispositiveDocEditorForm.h"
#include "documents/dispositive/DispositiveDocumentsAccForm.h"
#include "documents/dispositive/DispositiveRegisterParts.h"
#include "documents/dispositive/DispositiveDocumentsWindows.h"

#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/report/Report.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"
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
#include "support/SchemaTestDatabase.h"
#include "support/Screenshots.h"
#include "support/TypedText.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace dbtest;
using registertest::TOtherConnection;

namespace {

// Drives the dispositive documents register window against a real database and checks what it
// shows, stores and prints. A typical scenario commits journals and documents through the fixture,
// stores the journal choice in the settings, calls open() and then works on form_, so data and
// settings must be in place before the window is created. Behaviour shared with other signed
// registers is checked by the fixture base's check... helpers, which take this register's titles,
// field pointers, callbacks and error codes as arguments. Dialogs are answered by a DialogScript
// created before the command that opens them. Window and launcher registrations are global state,
// so scenarios that change them clear them again at the end.
const QString kTitle = QStringLiteral("Реєстр розпорядчих документів");
// Name of the settings section, given to the base and also used below to read LastJournalId back;
// both must use the same name or the stored journal would not be found.
const QString kSettings = QStringLiteral("DispositiveDocAccounting");

// Binds the shared register fixture to this window and its record type. Added here are the window
// registrations and the mailing list rows, which depend on the dispositive tables.
class DispositiveRegister
    : public registertest::SignedRegisterTest<TDispositiveDocumentsAccForm, TDispositiveDocData> {
protected:
    // The launcher passed last is the global one for the document card.
    // TheCardRegistersADocumentThatTheRegisterCompletes puts the real card behind that same
    // launcher.
    DispositiveRegister()
        : SignedRegisterTest({kSettings, 3, QStringLiteral("DISPOSITIVE"), QStringLiteral("Наказ")},
                               ShowDispositiveDocEditor)
    {
    }
    void registerWindows() override { RegisterDispositiveDocumentsWindows(); }
    void unregisterWindows() override
    {
        // Registering an empty value takes a registration away. The extended filter and the menu
        // window are cleared here; the launchers of the mailing list item and of the card are not,
        // so a test that leaves those registered has to clear them itself.
        ShowDispositiveDocsExtendedFilter.Register({});
        RegisterWindow(wcDispositiveDocumentsAcc, {});
    }

    // Puts one addressee on the document's mailing list. A new executive is inserted on each call,
    // even for a repeated name, so a test that later finds the executive by name must use that
    // name once.
    void sentTo(int doc, const QString& executive)
    {
        write([&](TIBTransaction& tr) {
            // RETURNING hands back the generated key, which the mailing list row needs; both
            // inserts share one write, so the link refers to an executive that already exists in
            // the same transaction.
            const int id = Scalar(tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME, OFFICIAL_LASTNAME, "
                                                     "OFFICIAL_FIRSTNAME) VALUES (:N, 'Мельник', 'Ольга') RETURNING EXECUTIVE_ID"),
                                  {executive})
                               .toInt();
            Scalar(tr, QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID) VALUES (:D, :E)"),
                   {doc, id});
        });
    }
};

TEST_F(DispositiveRegister, JournalsAreCheckedAndNamedInTheCaption)
{
    const int first = journal(QStringLiteral("Р1"));
    const int outgoing = journal(QStringLiteral("В1"), 2);
    // The stored list mixes a non-number, a dispositive journal, a journal of another kind and a
    // trailing comma. With keys 5 and 6 it reads "x,5,6," and the window must reduce it to "5".
    storeJournals(first, QStringLiteral("x,%1,%2,").arg(first).arg(outgoing));
    open();
    EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), first);
    EXPECT_EQ(form_->LastJournals, QString::number(first)) << "only journals of dispositive documents stay";
    EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Журнал Р1"));

    const int second = journal(QStringLiteral("Р2"));
    checkAdditionalJournalsChosen(first, second, kTitle + QStringLiteral(" - Журнал Р1, Р2"));
    // The settings are read after the window has closed and its pending release has run, so the
    // check sees what a finished session leaves behind.
    form_->close();
    formtest::ProcessReleases();
    auto store = CreateRegistryController(nullptr, false);
    // An assertion that stops the test, because reading a value from a key that did not open would
    // say nothing about the window.
    ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(kSettings, false), false));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("LastJournalId")), first);

    checkUnlistedCurrentJournalGivesWay(first, second, kTitle + QStringLiteral(" - Журнал Р1"));
}

// Additional journals chosen from the menu while the number filter has the focus: the choice
// ends with the documents list focused, as a new current journal does, even with no documents.
// The dialog keeps its state where every register's additional journals dialog keeps it.
TEST_F(DispositiveRegister, AdditionalJournalsGiveTheDocumentsTheFocus)
{
    const int first = journal(QStringLiteral("Р1"));
    journal(QStringLiteral("Р2"));
    // A fatal failure inside a helper returns from that helper alone; this wrapper ends the test
    // too, before the lines below use a window that may not exist.
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(first));
    // Qt reports a focus widget only while a window of the application is active, so without
    // activation the focus checks below would compare against null.
    ASSERT_TRUE(testsupport::ActivateWindowOf(form_.data()));
    form_->DocNumEdit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form_->DocNumEdit);
    QString path;
    // The script has to exist before the command is triggered, since the command does not return
    // until the dialog is answered. The settings path is copied out inside the callback because
    // the dialog cannot be relied on afterwards.
    DialogScript<TMultiDataSelectorForm> script([&](TMultiDataSelectorForm* d) {
        path = d->GetSettingsPath(true);
        d->acMoveAllToRight->trigger();
        d->acCommit->trigger();
    });
    form_->acAddRegJournals->trigger();
    // Lets queued events run, so that the focus is read after the window has settled and not
    // halfway through the change.
    QApplication::processEvents();
    EXPECT_EQ(script.Count, 1);
    EXPECT_EQ(path, GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\RegJournals"), false));
    EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Журнал Р1, Р2"));
    EXPECT_EQ(QApplication::focusWidget(), form_->DocumentsGrid);
    // Takes back the global registrations made for this window, which would otherwise still be in
    // force for later tests in the same process.
    unregisterWindows();
}

TEST_F(DispositiveRegister, AJournalCheckThatFailsLeavesNoJournal)
{
    // The bare title is the expected caption: with no journal, the " - Журнал ..." part must be
    // missing altogether.
    checkAFailedJournalCheckLeavesNoJournal(kTitle);
}

TEST_F(DispositiveRegister, ASparePropertyColumnBoundThroughItsDialogsShowsTheProperty)
{
    checkASparePropertyColumnBoundThroughItsDialogsShowsTheProperty(5);
}

TEST_F(DispositiveRegister, ResizeKeepsTheDocumentsAndTheSignaturesAtTheirMinimum)
{
    checkResizeKeepsTheDocumentsAndTheSignaturesAtTheirMinimum(QSize(718, 390));
}

// The register has no picture of its own, lets several executives of the mailing list be chosen
// at once, and its documents list's menu offers the details before the managers.
TEST_F(DispositiveRegister, TheWindowsPictureListsAndMenu)
{
    open();
    // Qt sets this attribute when a widget is given an icon of its own; while it is unset the
    // window falls back to the application's icon.
    EXPECT_FALSE(form_->testAttribute(Qt::WA_SetWindowIcon)) << "the window shows the program's picture";
    EXPECT_EQ(form_->MailingListGrid->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(form_->SignaturesGrid->selectionMode(), QAbstractItemView::SingleSelection);
    // The whole menu is flattened into one string: "-" stands for a separator and brackets hold a
    // submenu with its items split by commas. The comparison is exact, so adding, renaming or
    // moving an item means changing this text as well.
    EXPECT_EQ(documentsMenuItems().join(u'|').toStdString(),
              "Додати|Дублювати|Редагувати|Видалити|-|Стан поточного запису|-"
              "|Реєстраційний журнал|Додаткові журнали|-|Кількість записів"
              "|Кількість обраних рядків|-"
              "|Друк документів (Формування та друк документів: Друк,-,Інформація про документ,-,"
              "Реєстр документів)"
              "|-|Оригінали|-|Додаткова обробка (: Перенести в інший журнал)|-"
              "|Підписи, розсилання|-|Менеджер сортування|Менеджер стовпців"
              "|Розширена вибірка|-|Обновити дані");
}

TEST_F(DispositiveRegister, CommandsFollowTheListAndTheCard)
{
    // The callback adds this register's own command to the shared walk: transfer to another
    // journal must be supported exactly when the helper passes true for remove.
    checkCommandsFollowTheListAndTheCard([this](bool remove) {
        EXPECT_EQ(form_->SupportedActions.Contains<TDBFChangeDocRegJournal>(), remove);
    });
    EXPECT_EQ(form_->acDataAggregate->toolTip(), QStringLiteral("Аналітичний аналіз даних з сітки"));
}

// The export and the analysis of the documents list wait for their windows, then run the
// register's own statement; a database error of the analysis goes to the error handling.
TEST_F(DispositiveRegister, ExportAndAnalysisRunTheRegistersStatement)
{
    const int j = journal(QStringLiteral("А1"));
    const int doc = document(j, 1);
    // A document in a second journal that is not among the stored ones. It must be missing from
    // the export, which shows that the exported statement keeps the journal restriction.
    document(journal(QStringLiteral("А2")), 1);
    storeJournals(j, QString::number(j));
    open();
    expectDataCommands(false);
    // The first window was built while no export or analysis window was available. It is discarded
    // so that a fresh one can be opened with the doubles already in place.
    delete form_.data();

    testsupport::GridDataDoubles doubles;
    open();
    expectDataCommands(true);
    form_->DocumentsGrid->OnDataExport(form_->DocumentsGrid);
    ASSERT_EQ(doubles.Exports.size(), 1);
    // The captured statement is run against the database and its key column collected, so the
    // check is on the rows it yields and not on the wording of its SQL.
    EXPECT_EQ(testsupport::GridDataDoubles::Exported(doubles.Exports[0], database_.get(), QStringLiteral("D.DISPOSITIVE_DOC_ID")),
              QList<int>{doc});
    form_->DocumentsGrid->OnDataAggregate(form_->DocumentsGrid);
    EXPECT_EQ(doubles.Kind, 0);
    checkAnalysisErrorShown(doubles, QStringLiteral("b01c"));
}

TEST_F(DispositiveRegister, DetailsFollowTheDocumentAndTheSignatureTypes)
{
    // Each pair is a mask of signature types and the number of signatures it must show: 2 | 8
    // selects two types and gives 2 rows, 15 selects all four and gives 4, and 0 gives none. The
    // two callbacks supply and check the mailing list, which is particular to this register.
    checkDetailsFollowTheDocument(
        4, [this](int doc) { sentTo(doc, QStringLiteral("Відділ кадрів")); }, {{1, 1}, {2 | 8, 2}, {15, 4}, {0, 0}}, [this] {
            EXPECT_EQ(form_->MailingListQuery->Query()->FieldByName(QStringLiteral("TARGET_NAME")).AsString(),
                      QStringLiteral("Відділ кадрів"));
        });
}

// The users' action log opens for the current row of the focused list, under the object name the
// log keeps that list's rows by.
TEST_F(DispositiveRegister, TheActionLogOpensForTheFocusedListsRow)
{
    const int j = journal(QStringLiteral("Д1"));
    const int doc = document(j, 1);
    signature(doc, 1, QStringLiteral("Петренко"));
    sentTo(doc, QStringLiteral("Відділ кадрів"));
    // The keys are generated by the database, so they are read back. The document has one
    // signature and one mailing list row, which makes both queries unambiguous.
    const int signatureId =
        scalar(QStringLiteral("SELECT SIGNATURE_ID FROM DOCUMENT_SIGNATURES_LIST WHERE DISPOSITIVE_DOC_ID=:D"), {doc});
    const int mailingId =
        scalar(QStringLiteral("SELECT DISPOSITIVE_MAILING_LIST_ID FROM DISPOSITIVE_MAILING_LIST WHERE DISPOSITIVE_DOC_ID=:D"), {doc});
    storeJournals(j, QString::number(j));
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    // The details must be visible before their grids can take the focus, and they are refreshed
    // after the document is located so that both lists stand on its rows.
    form_->SetDetailsVisible(true);
    ASSERT_TRUE(locate(doc));
    form_->RefreshDetails();
    QString object;
    int record = 0;
    // Replaces the action log window with a recorder that keeps the filter it was asked to open
    // with and returns no window. If the parameters are of another type, the object name stays
    // empty and the comparison below fails.
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* filter = dynamic_cast<TUserActionsFilter*>(args.OpenParams)) {
            object = filter->ObjectName;
            record = filter->RecordId.ToInt();
        }
        return nullptr;
    });
    const struct {
        TDBExtGrid* grid;
        const char* object;
        int record;
    } cases[] = {
        {form_->DocumentsGrid, "DISPOSITIVE_DOCUMENTS", doc},
        {form_->SignaturesGrid, "DOCUMENT_SIGNATURES_LIST", signatureId},
        {form_->MailingListGrid, "DISPOSITIVE_MAILING_LIST", mailingId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // Cleared before each command, so a command that opens nothing shows up as an empty name
        // and not as the previous list's.
        object.clear();
        c.grid->setFocus();
        act(TDBActionClass(typeid(TDBFRecordActionsList)));
        EXPECT_EQ(object, QString::fromLatin1(c.object));
        EXPECT_EQ(record, c.record);
    }
    // The recorder refers to local variables of this test, so it must be removed before they go
    // out of scope.
    RegisterWindow(wcUserActions, {});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(DispositiveRegister, SettingsOfTheDetailsAndSignatureTypes)
{
    // A row holds its description, the stored mask and details flag, then the expected mask and
    // flag; empty braces mean nothing is stored. In the last row 16 | 1 is 17, and keeping the
    // four type bits, 17 & 15, leaves 1. The two empty callbacks do nothing with the settings
    // store.
    checkSettingsOfTheDetailsAndSignatureTypes(
        {
            {"nothing stored: executives only, details hidden", {}, {}, 2, false},
            {"all four types, details shown", 15, true, 15, true},
            {"bit 4 is no type", 16 | 1, false, 1, false},
        },
        [](TBaseRegistryController&) {}, [](TBaseRegistryController&) {});
}

TEST_F(DispositiveRegister, DeletionChecksTheServerAndEndsItsTransaction)
{
    checkDeletionChecksTheServerAndEndsItsTransaction();
}

TEST_F(DispositiveRegister, AddingStoresWhatTheCardCreated)
{
    // The member pointer tells the shared check which field of this record holds the number. The
    // apostrophe in the content would end an SQL literal early if the text were pasted into a
    // statement unescaped.
    checkAddingStoresWhatTheCardCreated(&TDispositiveDocData::DISPOSITIVE_DOC_NUM, QStringLiteral("Наказ О'Нейлу"));
}

// The card itself behind the add command: what it inserted in the register's transaction the
// register completes and commits, and the number the card held goes back only then.
TEST_F(DispositiveRegister, TheCardRegistersADocumentThatTheRegisterCompletes)
{
    const int j = journal(QStringLiteral("Р2"));
    // The journal uses none of the lists.
    std::uint32_t unused = 0;
    // Sets two bits for each of the five lists, three positions apart: bits 8-9, 11-12, 14-15,
    // 17-18 and 20-21. The result is 3595008, which fits a signed int, so the cast below keeps the
    // value.
    for (int list = 0; list < 5; ++list)
        unused |= 3u << (3 * list + 8);
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_BIT_PARAMS=:B WHERE REG_JOURNAL_ID=:J"),
               {int(unused), j});
    });
    const int type = scalar(QStringLiteral("INSERT INTO DOCUMENT_TYPES (DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES ('Н2', 'Наказ') "
                                           "RETURNING DOC_TYPE_ID"));
    const int affair = scalar(QStringLiteral("INSERT INTO NOMENCLATURE_OF_AFFAIRS (NOMENCLATURE_CODE, NOMENCLATURE_NAME) "
                                             "VALUES ('02-01', 'Накази') RETURNING NOMENCLATURE_ID"));
    storeJournals(j, QString::number(j));
    // Puts the real card behind the add command. This comes before open(), as the window offers
    // adding and editing depending on whether a card is registered.
    ShowDispositiveDocEditor.RegisterCard<TDispositiveDocEditorForm>();
    open();
    form_->RefreshRecords(Variant(), nullptr, true);
    int number = 0;
    // Fills in the card as a clerk would: type and affair through the record's keys, the rest
    // through the edits. The held number is read first, while the card is still open.
    DialogScript<TDispositiveDocEditorForm> script([&](TDispositiveDocEditorForm* card) {
        number = card->HeldNumber();
        card->Data().DOC_TYPE_ID.Key = Variant(type);
        card->Data().NOMENCLATURE_ID.Key = Variant(affair);
        card->ContentMemo->setPlainText(QStringLiteral("Про чергові відпустки"));
        card->PagesEdit->setText(QStringLiteral("2"));
        card->CopiesEdit->setText(QStringLiteral("1"));
        card->acCommit->trigger();
        // A card that refuses the commit stays on screen, and the modal add command would then
        // never return. Cancelling turns such a refusal into failed checks below instead of a
        // hanging test.
        if (card->isVisible())
            card->acCancel->trigger();
    });
    act(TDBActionClass(typeid(TDBFAddRecord)));
    EXPECT_EQ(script.Count, 1);
    EXPECT_EQ(number, 1) << "a new card holds the journal's first free number";
    EXPECT_FALSE(workTransactionOpen());
    // The completion flag is part of the condition, so a row that the card inserted but the
    // register did not complete counts as 0. The number is 1 because the journal had no documents
    // before.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_DOCUMENTS WHERE REG_JOURNAL_ID=:J AND "
                                    "IS_COMPLITE_RECORD=1 AND DOC_CONTENT='Про чергові відпустки' AND PAGES_COUNT=2 AND "
                                    "DISPOSITIVE_DOC_NUM=1"),
                     {j}),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J"), {j}), 0)
        << "the held number was given back after the commit";
    // After the commit the list must also stand on the new document, not merely contain it.
    EXPECT_EQ(documents()->FieldByName(QStringLiteral("DOC_CONTENT")).AsString(), QStringLiteral("Про чергові відпустки"));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(DispositiveRegister, EditingLocksTheDocumentAndStoresOnlyChanges)
{
    checkEditingLocksTheDocumentAndStoresOnlyChanges(&TDispositiveDocData::DISPOSITIVE_DOC_NUM, QStringLiteral("1b01d"));
}

TEST_F(DispositiveRegister, TransferMovesRenumbersAndRefuses)
{
    // One document renumbered is told its new number alone, as a warning.
    checkTransferMovesRenumbersAndRefuses(
        QStringLiteral("реєстраційний номер документа у цільовому реєстраційному журналі змінено на 6"),
        QMessageBox::Warning);
}

TEST_F(DispositiveRegister, OriginalsOpenOverTheCurrentDocument)
{
    checkOriginalsOpenOverTheCurrentDocument(journal(QStringLiteral("РО")), 3);
}

// The document information and the registry printed to PDF and read back; the template's
// functions answer from the database.
TEST_F(DispositiveRegister, ReportErrorsReadingTheChosenDocumentsNameTheirStep)
{
    // The factory lets the shared check build this register's printer around a context of its own
    // choosing; the context is moved in, so the printer owns it. Two different codes are expected,
    // one for each reading step that is made to fail.
    checkInfoReadErrorsNameTheirStep(
        [](TRegisterPrintContext context) {
            return std::make_unique<TDocumentRegisterPrinter>(std::move(context), DispositiveRegisterReports());
        },
        QStringLiteral("1b019"), QStringLiteral("1b020"));
}

TEST_F(DispositiveRegister, ReportsPrintTheDocumentsWithTheirLists)
{
    // Three documents come back; the first two carry the given contents, and the third is handed
    // to the information check as the foreign one. Signatures and addressees are added before the
    // window opens.
    const auto [first, second, foreign] =
        printedDocuments(QStringLiteral("РН"), QStringLiteral("Наказ О'Нейлу"), QStringLiteral("Розпорядження про нараду"));
    signature(first, 0, QStringLiteral("Коваль"));
    sentTo(first, QStringLiteral("Відділ кадрів"));
    sentTo(second, QStringLiteral("Бухгалтерія"));
    open();
    registertest::TPdfPrints prints;
    printToPdf(prints);
    // Reads the most recent print each time it is called, so it must be called after the print
    // whose text is wanted.
    const auto pdf = [&] { return prints.LastText(); };
    const TDBActionClass print(typeid(TDBFPrint));
    TDocumentRegisterPrinter& reports = form_->Reports();
    ASSERT_NO_FATAL_FAILURE(checkDocumentInformation(reports, prints, first, foreign, {"РН-1", "Наказ О'Нейлу", "Коваль", "Відділ кадрів"}));
    {
        SCOPED_TRACE("the registry of today with its mailing lists");
        // The period runs from today to tomorrow. The second document and its addressee must
        // appear, while the first, whose information was printed just before, must not.
        ASSERT_TRUE(reports.PrintDocumentsRegistry(form_.data(), print, Date(), Date() + 1));
        const QString text = pdf();
        EXPECT_TRUE(text.contains(QStringLiteral("Розпорядження про нараду"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Бухгалтерія"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Наказ О'Нейлу"))) << text.toStdString();
    }
    EXPECT_FALSE(workTransactionOpen());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The extended selection through the register's command: what the user ticks comes back into
// the register's filter only on acceptance, with the register's journal kept, and the list then
// follows it.
TEST_F(DispositiveRegister, ExtendedSelectionIsCopiedBackOnlyOnAcceptance)
{
    const int j = journal(QStringLiteral("РВ"));
    const int sent = document(j, 1);
    document(j, 2);
    sentTo(sent, QStringLiteral("Відділ кадрів"));
    const int executive = scalar(QStringLiteral("SELECT EXECUTIVE_ID FROM EXECUTIVES WHERE EXECUTIVE_NAME='Відділ кадрів'"));
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    // A reference to the register's own filter part and not a copy, so the checks after each
    // dialog see exactly what was copied back.
    TComplexDispDocFilter& part = form_->Filter->ExtendedFilter;
    // The cases run in order and each starts from what the previous one left, so they cannot be
    // reordered. The originals value goes 0, 3, 3, 2, 2, 0: unticking the "exists" box leaves 2,
    // so that box is bit 1 and "not exists" is bit 2. One of the two documents has the addressee,
    // hence 1 row until the filter is cleared and 2 afterwards.
    struct Case {
        const char* name;
        std::function<void(TDispositiveDocsExtendedFilterForm*)> act;
        bool addressee;
        int originals;
        int rows;
    } cases[] = {
        {"opened empty; the addressee and both originals boxes, accepted",
         [executive](TDispositiveDocsExtendedFilterForm* d) {
             EXPECT_TRUE(d->AddresseeSelector->GetData().Selection.isEmpty());
             EXPECT_FALSE(d->OriginalsExistsBox->isChecked() || d->OriginalsNotExistsBox->isChecked());
             THardMultiSelectorData chosen;
             chosen.Selection = QString::number(executive);
             d->AddresseeSelector->SetData(chosen);
             d->OriginalsExistsBox->setChecked(true);
             d->OriginalsNotExistsBox->setChecked(true);
             d->acCommit->trigger();
         },
         true, 3, 1},
        {"accepted untouched: the same",
         [](TDispositiveDocsExtendedFilterForm* d) { d->acCommit->trigger(); }, true, 3, 1},
        {"one originals box: that bit",
         [](TDispositiveDocsExtendedFilterForm* d) {
             d->OriginalsExistsBox->setChecked(false);
             d->acCommit->trigger();
         },
         true, 2, 1},
        {"cleared, then cancelled: the register's part stays",
         [](TDispositiveDocsExtendedFilterForm* d) {
             // Clearing empties the dialog's controls at once, as the next two checks show, yet
             // the cancel must keep that from reaching the register: the expected values are those
             // of the case before.
             d->acClear->trigger();
             EXPECT_TRUE(d->AddresseeSelector->GetData().Selection.isEmpty());
             EXPECT_FALSE(d->OriginalsNotExistsBox->isChecked());
             d->acCancel->trigger();
         },
         true, 2, 1},
        {"cleared and accepted", [](TDispositiveDocsExtendedFilterForm* d) {
             d->acClear->trigger();
             d->acCommit->trigger();
         },
         false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script per case, so Count starts from zero and shows that this very command opened
        // the dialog once.
        DialogScript<TDispositiveDocsExtendedFilterForm> script(c.act);
        form_->activateWindow();
        form_->ShowExtendedFilter();
        EXPECT_EQ(script.Count, 1);
        // Both sides are booleans: the selection must equal the single executive's key in the
        // cases that expect an addressee, and must differ from it after the accepted clearing.
        EXPECT_EQ(part.Addressee.Selection == QString::number(executive), c.addressee);
        EXPECT_EQ(part.DocOriginals, c.originals);
        EXPECT_EQ(part.JournalId.ToInt(), j) << "the register's journal survives";
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(documents()->RecordCount(), c.rows);
    }
    unregisterWindows();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// An official typed by hand, with no handbook record chosen, stays in its edit and in the
// search.
TEST_F(DispositiveRegister, AnOfficialTypedByHandStaysInTheQuickFilter)
{
    const int j = journal(QStringLiteral("РВ"));
    document(j, 1);
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    // Pairs the edit with the filter field it has to fill, so the shared check can compare the
    // text on screen with the value used in the search.
    checkNamesTypedByHandStay<TDispositiveDocsExtendedFilterForm, TDispositiveDocFilter>(
        {{form_->OfficialEdit, &TDispositiveDocFilter::Official}});
    unregisterWindows();
}

// Ctrl+Enter in the official's edit looks up what the clerk typed; a list closed without a
// choice leaves the typed text.
TEST_F(DispositiveRegister, TheQuickFilterLooksUpTheTypedOfficial)
{
    const int j = journal(QStringLiteral("РД"));
    document(j, 1);
    twoOfficials();
    ASSERT_NO_FATAL_FAILURE(showWithItsWindows(j));
    form_->activateWindow();
    // The typed letters are the beginning of the surname expected from the list, so the lookup has
    // to work from a partial name.
    checkTypedTextLookUp(form_->OfficialEdit, QStringLiteral("Петр"), QStringLiteral("Петренко"));
    unregisterWindows();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The selection windows of the handbook selectors: their sources, searches and columns.
TEST_F(DispositiveRegister, TheQuickFilterLooksUpTypesAndOfficialsWithinTheRegistersRights)
{
    open();
    checkQuickFilterLookUpsMasks({{form_->DocTypeEdit, 0x200}, {form_->OfficialEdit, 0x200}});
}

TEST_F(DispositiveRegister, ExtendedSelectionHandbookSelectors)
{
    // The dialog is built directly over a local filter, without a register window, so the database
    // has to be passed in explicitly.
    TComplexDispDocFilter filter(nullptr, false);
    QPointer<TDispositiveDocsExtendedFilterForm> dialog =
        CreateDBExtForm<TDispositiveDocsExtendedFilterForm>(nullptr, &filter, nullptr, database_.get());
    // Expected setup of each selector, with table and search fields compared as exact text, the
    // alias in "DOCUMENT_TYPES_VIEW D" included. The addressee selector alone has the box for
    // taking all, and the classification selector alone lacks the state box.
    struct Case {
        THardMultiSelector* selector;
        const char* table;
        const char* search;
        int columns;
        bool stateBox;
        bool allBox;
    } cases[] = {
        {dialog->AddresseeSelector, "EXECUTIVES_VIEW", "NAME;OFFICIAL_SHORT_NAME", 4, true, true},
        {dialog->DocumentTypesSelector, "DOCUMENT_TYPES_VIEW D", "NAME", 3, true, false},
        {dialog->NomenclatureSelector, "NOMENCLATURE_OF_AFFAIRS_VIEW", "NAME", 3, true, false},
        {dialog->AddClassificationSelector, "ADD_DD_CLASSIFY_VIEW", "NAME", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.selector->Settings().TableName, QString::fromLatin1(c.table));
        EXPECT_EQ(c.selector->Settings().SearchFieldName, QString::fromLatin1(c.search));
        EXPECT_EQ(c.selector->Settings().DisplayedFieldsCount, c.columns);
        EXPECT_EQ(c.selector->Settings().ShowStateBox, c.stateBox);
        EXPECT_EQ(c.selector->ShowAllCheckBox(), c.allBox);
        EXPECT_EQ(c.selector->IBDatabase(), database_.get());
    }
    TDBExtGridColumn head(nullptr);
    // The handler is called directly, which checks the column's settings without opening the
    // selection window.
    dialog->AddresseeSelector->OnGetColumnSettings(3, &head, sgtPossible);
    EXPECT_EQ(head.FieldName, QStringLiteral("OFFICIAL_SHORT_NAME"));
    EXPECT_EQ(head.Title.Caption, QStringLiteral("Керівник"));
    EXPECT_FALSE(head.Visible()) << "the head's column waits for the user to show it";
    QString path;
    dialog->AddClassificationSelector->OnGetSettingsPath(path, true);
    // Compares the end of the path, because the part before it depends on where the application
    // keeps its settings.
    EXPECT_TRUE(path.endsWith(QStringLiteral("MultiSelectors\\ADDClassifications"))) << path.toStdString();
    // The dialog was given the address of the local filter, so it is deleted here, while that
    // filter still exists.
    delete dialog.data();
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the register with its details is
// saved as a picture, as a person would see it.
TEST_F(DispositiveRegister, Screenshot)
{
    // An unset variable gives a null pointer and skips the test; GTEST_SKIP also returns, so none
    // of the data below is created then.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    const int j = journal(QStringLiteral("НК"));
    const int doc = document(j, 1, QStringLiteral("Про затвердження графіка відпусток"));
    document(j, 2, QStringLiteral("Про проведення інвентаризації"));
    // The first document gets a signature and an addressee so that both detail lists have a row to
    // show in the picture.
    signature(doc, 1, QStringLiteral("Петренко Іван Олексійович"));
    sentTo(doc, QStringLiteral("Відділ кадрів"));
    storeJournals(j, QString::number(j));
    open();
    savePictures<TDispositiveDocsExtendedFilterForm>(
        QStringLiteral("dispositive-register.png"), QStringLiteral("dispositive-extended-filter.png"),
        [](TDispositiveDocsExtendedFilterForm* d) { d->OriginalsExistsBox->setChecked(true); });
}

TEST_F(DispositiveRegister, RegisteredForTheMenuCommand)
{
    RegisterDispositiveDocumentsWindows();
    EXPECT_TRUE(IsWindowRegistered(wcDispositiveDocumentsAcc));
    EXPECT_TRUE(ShowDispositiveDocsExtendedFilter.IsRegistered());
    EXPECT_TRUE(ShowDispListservItemEditor.IsRegistered());
    EXPECT_TRUE(ShowDispositiveDocEditor.IsRegistered()) << "the card brings the add and edit commands back";
    windowtest::CheckOpenedByCode<TDispositiveDocumentsAccForm>(wcDispositiveDocumentsAcc, kTitle);
    unregisterWindows();
    // unregisterWindows() leaves these two launchers alone, so they are emptied here; otherwise
    // later tests would find the real card and the mailing list editor registered.
    ShowDispListservItemEditor.Register({});
    ShowDispositiveDocEditor.Register({});
}

} // namespace
