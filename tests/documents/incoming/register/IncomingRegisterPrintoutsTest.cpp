// The incoming register's printouts through its report commands, printed to PDF and read back:
// the document information of one and of two documents (refused across journals) and the
// registry of the current journal, in date order, through the period dialog.
#include "IncomingRegisterFixture.h"

#include "documents/incoming/register/IncomingRegisterCardForm.h"
#include "documents/incoming/register/IncomingRegisterPrinting.h"
#include "platform/report/Report.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Periodselectorrep.h"
#include "reports/engine/Reportsengine.h"
#include "support/DialogScript.h"
#include "support/PdfText.h"
#include "support/RegistryPeriodDialog.h"
#include "tasks/registers/CardTasksFilterForm.h"

#include <QLineEdit>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <QRadioButton>

using namespace incomingtest;

namespace {

// Accepts every printer's dialog that comes up while it lives, counting them.
class PrinterDialogAnswerer {
public:
    PrinterDialogAnswerer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->inherits("QPrintDialog")) {
                ++Count;
                static_cast<QDialog*>(modal)->accept();
            }
        });
        timer_.start(5);
    }
    int Count = 0;

private:
    QTimer timer_;
};

class IncomingPrintouts : public IncomingRegister {
protected:
    void openToPrint(int current, const QString& journals)
    {
        storeJournals(current, journals);
        open();
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            copies_ << engine.Report()->PrintOptions().Copies;
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = folder_.file(QStringLiteral("p%1.pdf").arg(++prints_));
        };
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        reactivate();
    }
    void reactivate()
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    }
    // The journal's own copy of a stored template (its code with the journal as suffix), the
    // caption's text replaced so that the print shows which one it took.
    void journalTemplate(int journal, const QString& code, const QString& caption, const QString& own)
    {
        scalar(QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REPORT_TEMPLATE) "
                              "SELECT REPORT_SYS_CODE || '_' || :J, REPORT_NAME, REPORT_VERSION, "
                              "REPLACE(REPORT_TEMPLATE, CAST(:F AS VARCHAR(200)), CAST(:T AS VARCHAR(200))) "
                              "FROM REPORTS WHERE REPORT_SYS_CODE = :C"),
               {journal, caption + QStringLiteral("</text>"), own + QStringLiteral("</text>"), code});
    }
    QString lastPdf() { return prints_ ? testsupport::PdfText(folder_.file(QStringLiteral("p%1.pdf").arg(prints_))) : QString(); }
    // The document information of the chosen documents through the cards dialog's "Обрані";
    // the texts of the messages it showed.
    QStringList printInfo(const QList<int>& ids)
    {
        choose(ids);
        reactivate();
        QStringList shown;
        DialogScript<TCardsSelectorForm> script([&](TCardsSelectorForm* dialog) {
            dialog->SelectedButton->setChecked(true);
            {
                ModalAnswerer answer;
                dialog->Actions.acPrint->trigger();
                shown = answer.Texts();
            }
            if (dialog->isVisible())
                dialog->Actions.acCancel->trigger();
        });
        form_->acCommonDocInfo->trigger();
        EXPECT_EQ(script.Count, 1);
        return shown;
    }

    int prints_ = 0;
    QList<int> copies_;
};

TEST_F(IncomingPrintouts, DocumentInformationOfOneAndTwoDocumentsOfOneJournal)
{
    const int j = journal(QStringLiteral("ІД"));
    const int other = journal(QStringLiteral("ІД2"));
    const int first = document(j, 1, QStringLiteral("Про ремонт даху"));
    const int second = document(j, 2, QStringLiteral("Про освітлення вулиці"));
    const int foreign = document(other, 3, QStringLiteral("Чужий лист"));
    openToPrint(j, QStringLiteral("%1,%2").arg(j).arg(other));
    ASSERT_TRUE(form_->acCommonDocInfo->isEnabled());

    struct Case {
        QList<int> chosen;
        QStringList printed, absent, messages;
    };
    const QString refusal = QStringLiteral("Звіт не може бути сформований водночас для кількох документів з різних "
                                           "реєстраційних журналів.");
    const std::vector<Case> cases{
        {{first}, {QStringLiteral("Про ремонт даху")}, {QStringLiteral("Про освітлення")}, {}},
        {{first, second}, {QStringLiteral("Про ремонт даху"), QStringLiteral("Про освітлення вулиці")}, {QStringLiteral("Чужий")}, {}},
        {{first, foreign}, {}, {}, {refusal}},
    };
    for (const Case& c : cases) {
        const int before = prints_;
        const QStringList messages = printInfo(c.chosen);
        EXPECT_EQ(messages, c.messages);
        ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        if (c.printed.isEmpty()) {
            EXPECT_EQ(prints_, before);
            continue;
        }
        ASSERT_EQ(prints_, before + 1);
        const QString text = lastPdf();
        for (const QString& t : c.printed)
            EXPECT_TRUE(text.contains(t)) << text.toStdString();
        for (const QString& t : c.absent)
            EXPECT_FALSE(text.contains(t)) << text.toStdString();
    }
}

// A document the list still shows but that was closed after the list was read (by its card,
// by another desk) is no longer admitted by the register's filter of open documents: its
// information prints all the same, as it does for one that is still open.
TEST_F(IncomingPrintouts, DocumentInformationPrintsADocumentClosedSinceTheListWasRead)
{
    const int j = journal(QStringLiteral("ЗК"));
    const int open = document(j, 1, QStringLiteral("Про ремонт даху"));
    const int closed = document(j, 2, QStringLiteral("Про освітлення вулиці"));
    openToPrint(j, QString::number(j));
    ASSERT_TRUE(locate(closed));
    scalar(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET DOC_FILLING_PHASE = 2, CLOSE_DATE = CURRENT_TIMESTAMP "
                          "WHERE INCOMING_DOC_ID = :D RETURNING INCOMING_DOC_ID"),
           {closed});
    for (const auto& [id, content] : {std::pair{open, QStringLiteral("Про ремонт даху")},
                                      std::pair{closed, QStringLiteral("Про освітлення вулиці")}}) {
        const int before = prints_;
        EXPECT_EQ(printInfo({id}), QStringList());
        ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        ASSERT_EQ(prints_, before + 1) << content.toStdString();
        EXPECT_TRUE(lastPdf().contains(content)) << lastPdf().toStdString();
    }
}

// Every fact of a document closed from its card has its field in the information: the way it
// came, the term it was given (which outlives its finished tasks), the closing date and the result.
TEST_F(IncomingPrintouts, DocumentInformationPrintsHowTheDocumentCameAndHowItWasClosed)
{
    const int j = journal(QStringLiteral("ЗД"));
    const int d = document(j, 1, QStringLiteral("Про ремонт дороги"));
    const int post = scalar(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME) "
                                           "VALUES ('П', 'Поштою') RETURNING OBTAIN_TYPE_ID"));
    openToPrint(j, QString::number(j));
    ASSERT_TRUE(locate(d));
    scalar(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET OBTAIN_TYPE_ID = :O, "
                          "DESIRED_CONSIDERATION_DATE = TIMESTAMP '2026-03-25 00:00', DOC_FILLING_PHASE = 2, "
                          "CLOSE_DATE = TIMESTAMP '2026-03-19 10:16', CONSIDERATION_CONTENT = 'Дорогу відремонтовано' "
                          "WHERE INCOMING_DOC_ID = :D RETURNING INCOMING_DOC_ID"),
           {post, d});
    EXPECT_EQ(printInfo({d}), QStringList());
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const QString text = lastPdf();
    for (const char* fact : {"Надійшов", "Поштою", "Термін розгляду", "25.03.2026", "Зачинено", "19.03.2026",
                             "Результати виконання", "Дорогу відремонтовано"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fact))) << fact << "\n" << text.toStdString();
}

// A journal's own template is preferred to the common one.
TEST_F(IncomingPrintouts, DocumentInformationPrefersTheJournalsTemplate)
{
    const int j = journal(QStringLiteral("ВШ"));
    const int d = document(j, 5, QStringLiteral("Заява"));
    journalTemplate(j, QStringLiteral("IDCINFOREP"), QStringLiteral("Інформація про документ"),
                    QStringLiteral("Власний шаблон журналу"));
    openToPrint(j, QString::number(j));
    EXPECT_EQ(printInfo({d}), QStringList());
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("Власний шаблон журналу"))) << lastPdf().toStdString();
}

// The registry of the current journal alone over the dialog's period (today up to tomorrow,
// exclusive), by date and then by number.
TEST_F(IncomingPrintouts, RegistryOfTheCurrentJournalInDateOrder)
{
    const int j = journal(QStringLiteral("РГ"));
    const int other = journal(QStringLiteral("РГ2"));
    const auto today = [&](int journal, int number, const QString& content, int hour) {
        scalar(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, "
                              "DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:J, DATEADD(:H HOUR TO CAST(CURRENT_DATE AS TIMESTAMP)), "
                              ":N, 1, :C)"),
               {journal, hour, number, content});
    };
    today(j, 3, QStringLiteral("Третій"), 8);
    today(j, 1, QStringLiteral("Перший"), 15);
    today(j, 2, QStringLiteral("Другий"), 11);
    today(other, 4, QStringLiteral("Додатковий"), 9);
    document(j, 9, QStringLiteral("Давній"));
    openToPrint(j, QStringLiteral("%1,%2").arg(j).arg(other));
    ASSERT_NO_FATAL_FAILURE(PrintRegistryOfTheProposedPeriod(form_->acDocumentsRegistry));
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const QString text = lastPdf();
    // The journal keeps the date only: one day's documents go by number.
    const qsizetype a = text.indexOf(QStringLiteral("Перший")), b = text.indexOf(QStringLiteral("Другий")),
                    c = text.indexOf(QStringLiteral("Третій"));
    EXPECT_TRUE(a >= 0 && a < b && b < c) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Додатковий")));
    EXPECT_FALSE(text.contains(QStringLiteral("Давній")));
}

// The registration-control cards through their dialog, with the application's card settings
// of the test and the turn-over answered.
class IncomingCards : public IncomingPrintouts {
protected:
    void SetUp() override
    {
        IncomingPrintouts::SetUp();
        saved_ = GetApplicationSettings();
        TApplicationSettings& s = GetApplicationSettings();
        s.RCCIncPrintSettings.ShowPrintDialog = false;
        s.RCCIncPrintSettings.PrintUnderside = false;
        s.RCCIncPrintSettings.AutoDetectPrintPhase = false;
        s.RCCIncPrintSettings.FormPhaseCopies = 2;
        s.RCCIncPrintSettings.ExecutePhaseCopies = 3;
        s.RevercePrintingBottomCards = true;
        s.CloseRepSettingsAfterPrint = false;
        s.SaveReportSettings = false;
    }
    void TearDown() override
    {
        IncomingPrintouts::TearDown();
        GetApplicationSettings() = saved_;
    }
    // One run of the cards' dialog: the phase, the cards' button, the action; the messages
    // shown (answered "ОК").
    QStringList printCards(int phase, bool selected, bool preview = false)
    {
        reactivate();
        QStringList shown;
        form_->OnCardsDialog = [&](TIncomingRegisterCardForm& dialog) {
            auto* d = &dialog;
            QTimer::singleShot(0, d, [this, &shown, d, phase, selected, preview] {
                d->SetPhase(phase);
                (selected ? d->SelectedButton : d->CurrentButton)->setChecked(true);
                {
                    ModalAnswerer answer;
                    (preview ? static_cast<QAction*>(d->Actions.acPrintPreview) : d->Actions.acPrint)->trigger();
                    shown = answer.Texts();
                }
                selectedAfterRun_ = d->SelectedButton->isChecked();
                if (d->isVisible())
                    d->Actions.acCancel->trigger();
            });
        };
        (preview ? static_cast<QAction*>(form_->acPrintPreview) : form_->acPrint)->trigger();
        return shown;
    }
    int logged(int id, const QString& text)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O "
                                     "ON O.PHIS_OBJECT_ID=L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME='INCOMING_DOCUMENTS' "
                                     "AND L.RECORD_ID=:ID AND L.ACTION_TYPE=8 AND CAST(L.ADD_ACTION_INFO AS VARCHAR(200))=:T"),
                      {id, text});
    }
    QString pdf(int n) { return testsupport::PdfText(folder_.file(QStringLiteral("p%1.pdf").arg(n))); }

    TApplicationSettings saved_;
    bool selectedAfterRun_ = false;  // the dialog's "Обрані" after the last run
};

const QString kFormingLog = QStringLiteral("РКК - бланк картки, загальні дані про документ");

// The phases: copies and what the card holds by the ticked components; one log row per printed
// card of the data or the resolutions, none for the blank alone.
TEST_F(IncomingCards, PhasesGiveTheirCopiesAndTheirLog)
{
    const int j = journal(QStringLiteral("РК"));
    const int first = document(j, 1, QStringLiteral("Про опалення"));
    const int second = document(j, 2, QStringLiteral("Про водопостачання"));
    task(j, first);
    openToPrint(j, QString::number(j));
    ASSERT_TRUE(form_->acPrint->isEnabled());
    struct Case {
        int phase;
        bool selected;
        int copies;
        QString log;
        QList<int> logged;   // of first and second after the run
    };
    const std::vector<Case> cases{
        {3, true, 2, kFormingLog, {1, 1}},
        {4, false, 3, QStringLiteral("РКК - резолюції по документу"), {1, 0}},
        {7, false, 3, QStringLiteral("РКК - бланк картки, загальні дані про документ, резолюції по документу"), {1, 0}},
        {5, false, 1, QStringLiteral("РКК - бланк картки, резолюції по документу"), {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        choose({second, first});
        // The phases of one copy show the printer's dialog, accepted here.
        PrinterDialogAnswerer printer;
        copies_.clear();
        EXPECT_EQ(printCards(c.phase, c.selected), QStringList());
        ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        EXPECT_EQ(printer.Count, c.copies == 1 ? 1 : 0);
        EXPECT_EQ(copies_, QList<int>{c.copies});
        EXPECT_EQ(logged(first, c.log), c.logged[0]);
        EXPECT_EQ(logged(second, c.log), c.logged[1]);
        const QString text = lastPdf();
        EXPECT_TRUE(text.contains(QStringLiteral("Про опалення"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Про водопостачання")), c.selected);
        EXPECT_EQ(text.contains(QStringLiteral("Розглянути")), (c.phase & 4) != 0) << text.toStdString();
    }
    // The blank alone is the current card's whatever button is chosen, and logs nothing.
    choose({second, first});
    PrinterDialogAnswerer printer;
    EXPECT_EQ(printCards(1, true), QStringList());
    EXPECT_FALSE(lastPdf().contains(QStringLiteral("Про водопостачання")));
    EXPECT_TRUE(selectedAfterRun_) << "the dialog keeps the cards the user chose";
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG WHERE ACTION_TYPE=8 AND "
                                    "CAST(ADD_ACTION_INFO AS VARCHAR(200))='РКК - бланк картки'")),
              0);
    // No component: nothing runs.
    EXPECT_EQ(printCards(0, false), QStringList{QStringLiteral("Не вказана жодна складова для друку.")});
}

// After the front the user turns the sheets over: the undersides come in reverse card order;
// a preview asks too and logs nothing.
TEST_F(IncomingCards, UndersideAfterTheTurnOverInReverseOrder)
{
    GetApplicationSettings().RCCIncPrintSettings.PrintUnderside = true;
    const int j = journal(QStringLiteral("ЗВ"));
    const int first = document(j, 1, QStringLiteral("Перша картка"));
    const int second = document(j, 2, QStringLiteral("Друга картка"));
    openToPrint(j, QString::number(j));
    choose({second, first});
    const QString turn = QStringLiteral("Для продовження друку будь ласка перегорніть картки та натисніть \"ОК\".");
    EXPECT_EQ(printCards(3, true), QStringList{turn});
    ASSERT_EQ(prints_, 2);
    const QString back = pdf(2);
    const qsizetype one = back.indexOf(QStringLiteral("Зворотний бік картки ЗВ-1")),
                    two = back.indexOf(QStringLiteral("Зворотний бік картки ЗВ-2"));
    EXPECT_TRUE(two >= 0 && one > two) << back.toStdString();
    EXPECT_EQ(logged(first, kFormingLog), 1);
    EXPECT_EQ(logged(second, kFormingLog), 1);
}

// Every fact the document holds is printed in its field of the card: the front the way it came,
// its sheets, its term and its resolutions; the underside the result, the answer, where it is
// filed and when it was taken off control.
TEST_F(IncomingCards, BothSidesPrintEveryFactInItsField)
{
    GetApplicationSettings().RCCIncPrintSettings.PrintUnderside = true;
    const int j = journal(QStringLiteral("ПК"));
    const int d = document(j, 4, QStringLiteral("Про ремонт дороги"));
    task(j, d);
    const int post = scalar(QStringLiteral("INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME) "
                                           "VALUES ('П', 'Поштою') RETURNING OBTAIN_TYPE_ID"));
    scalar(QStringLiteral("UPDATE INCOMING_DOCUMENTS SET OBTAIN_TYPE_ID = :O, PAGES_COUNT = 2, "
                          "DESIRED_CONSIDERATION_DATE = TIMESTAMP '2026-03-25 00:00', "
                          "CONSIDERATION_CONTENT = 'Дорогу відремонтовано', OUTGOING_DOC_NUM = '12/5', "
                          "OUTGOING_DOC_DATE = TIMESTAMP '2026-03-19 00:00', FILE_NUMBER = '01-01', "
                          "CLOSE_DATE = TIMESTAMP '2026-03-20 10:00' WHERE INCOMING_DOC_ID = :D RETURNING INCOMING_DOC_ID"),
           {post, d});
    openToPrint(j, QString::number(j));
    choose({d});
    printCards(7, true);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    ASSERT_EQ(prints_, 2);
    const QString front = pdf(1), back = pdf(2);
    for (const char* fact : {"ПК-4", "10.03.2026", "Надійшов", "Поштою", "Аркушів", "2", "Термін розгляду", "25.03.2026",
                             "Резолюції", "Розглянути", "Про ремонт дороги"})
        EXPECT_TRUE(front.contains(QString::fromUtf8(fact))) << fact << "\n" << front.toStdString();
    for (const char* fact : {"Зворотний бік картки ПК-4", "Дорогу відремонтовано", "12/5 від 19.03.2026", "01-01",
                             "Знято з контролю", "20.03.2026"})
        EXPECT_TRUE(back.contains(QString::fromUtf8(fact))) << fact << "\n" << back.toStdString();
}

// One selected card (the whole of a one-row list) is printed on the plain template, several of
// one journal on the journal's own; an underside that fails leaves the fronts that reached the
// printer unlogged.
TEST_F(IncomingCards, OnlySeveralSelectedCardsTakeTheirJournalAndAFailedUndersideLogsNothing)
{
    const int j = journal(QStringLiteral("ВЛ"));
    const int d = document(j, 7, QStringLiteral("Єдиний"));
    journalTemplate(j, QStringLiteral("RCC3"), QStringLiteral("Реєстраційно-контрольна картка"),
                    QStringLiteral("Картка журналу ВЛ"));
    scalar(QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE = 'RCC4'"));
    GetApplicationSettings().RCCIncPrintSettings.PrintUnderside = true;
    openToPrint(j, QString::number(j));
    form_->DocumentsGrid->SelectAllRows();
    const QStringList shown = printCards(3, true);
    EXPECT_FALSE(lastPdf().contains(QStringLiteral("Картка журналу ВЛ"))) << lastPdf().toStdString();
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("Реєстраційно-контрольна картка"))) << lastPdf().toStdString();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(1), QStringLiteral("Відсутній шаблон звіту."));
    EXPECT_EQ(logged(d, kFormingLog), 0);

    GetApplicationSettings().RCCIncPrintSettings.PrintUnderside = false;
    document(j, 8, QStringLiteral("Другий"));
    form_->RefreshRecords(Variant(), nullptr, true);
    form_->DocumentsGrid->SelectAllRows();
    EXPECT_TRUE(printCards(3, true).isEmpty());
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("Картка журналу ВЛ"))) << lastPdf().toStdString();
}

// The dialog as it opens on a document past its forming stage: the resolutions alone with the
// task filter; the phase shortcuts; the real task filter, cancelled and then accepted, with the
// masks it gave kept in the report settings.
TEST_F(IncomingCards, DialogPhasesShortcutsAndSettings)
{
    GetApplicationSettings().RCCIncPrintSettings.AutoDetectPrintPhase = true;
    GetApplicationSettings().SaveReportSettings = true;
    const int j = journal(QStringLiteral("ДЛ"));
    document(j, 1, QStringLiteral("Розглядається"), 1);
    openToPrint(j, QString::number(j));
    struct Seen {
        int phase = -1;
        bool filter = false;
        QList<int> shortcuts;
        int stages = 0, types = 0;
        int stagesAfter = 0, typesAfter = 0;
    };
    const auto run = [&](const std::function<void(TIncomingRegisterCardForm*)>& act) {
        Seen seen;
        formtest::ProcessReleases();
        reactivate();
        form_->OnCardsDialog = [&](TIncomingRegisterCardForm& dialog) {
            auto* d = &dialog;
            QTimer::singleShot(0, d, [&seen, d, act] {
                seen.phase = d->Phase();
                seen.filter = d->TasksFilterButton->isEnabled();
                seen.stages = d->TaskStagesMask;
                seen.types = d->TaskTypesMask;
                for (QAction* a : {d->acForming, d->acExecuting, d->acFull}) {
                    a->trigger();
                    seen.shortcuts << d->Phase();
                }
                if (act)
                    act(d);
                seen.stagesAfter = d->TaskStagesMask;
                seen.typesAfter = d->TaskTypesMask;
                if (const char* dir = std::getenv("RZ_SCREENSHOT_DIR"))
                    d->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("incoming-cards-dialog.png"));
                d->Actions.acCancel->trigger();
            });
        };
        EXPECT_TRUE(form_->acPrint->isEnabled());
        EXPECT_TRUE(form_->isActiveWindow());
        form_->acPrint->trigger();
        return seen;
    };
    // The clerk leaves only the main type and the first two stages ticked, then closes the filter
    // by the given button; the filter frees itself as it closes.
    int filters = 0;
    const auto filterBy = [&filters](bool accept) {
        return [&filters, accept](TIncomingRegisterCardForm* d) {
            DialogScript<TCardTasksFilterForm> filter([accept](TCardTasksFilterForm* f) {
                for (int i : {1, 2})
                    f->TaskTypesBox->SetChecked(i, false);
                for (int i = 2; i < 7; ++i)
                    f->TaskStagesBox->SetChecked(i, false);
                QTest::mouseClick(accept ? f->OkButton : f->CancelButton, Qt::LeftButton);
            });
            QTest::mouseClick(d->TasksFilterButton, Qt::LeftButton);
            filters += filter.Count;
        };
    };
    const Seen first = run(filterBy(false));
    EXPECT_EQ(first.phase, 4);
    EXPECT_TRUE(first.filter);
    EXPECT_EQ(first.shortcuts, (QList<int>{3, 4, 7}));
    EXPECT_EQ(first.stages, 127);
    EXPECT_EQ(first.stagesAfter, 127);
    EXPECT_EQ(first.typesAfter, 14);
    const Seen second = run(filterBy(true));
    EXPECT_EQ(second.stagesAfter, 3);
    EXPECT_EQ(second.typesAfter, 2);
    EXPECT_EQ(filters, 2);
    const Seen third = run({});
    EXPECT_EQ(third.phase, 4);
    EXPECT_EQ(third.stages, 3);
    EXPECT_EQ(third.types, 2);
    const auto stored = [](const char* name) {
        auto store = CreateRegistryController(nullptr, false);
        return store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportParams\\IncomingRCC"), false),
                              false)
               && store->ValueExists(QString::fromLatin1(name));
    };
    EXPECT_TRUE(stored("TaskStagesFilter"));
    // Everything ticked again is the default: nothing of the filter stays stored.
    const Seen fourth = run([](TIncomingRegisterCardForm* d) {
        DialogScript<TCardTasksFilterForm> filter([](TCardTasksFilterForm* f) {
            for (int i : {1, 2})
                f->TaskTypesBox->SetChecked(i, true);
            for (int i = 2; i < 7; ++i)
                f->TaskStagesBox->SetChecked(i, true);
            QTest::mouseClick(f->OkButton, Qt::LeftButton);
        });
        QTest::mouseClick(d->TasksFilterButton, Qt::LeftButton);
    });
    EXPECT_EQ(fourth.stagesAfter, 127);
    EXPECT_EQ(fourth.typesAfter, 14);
    for (const char* name : {"TaskStagesFilter", "TaskTypesFilter"})
        EXPECT_FALSE(stored(name)) << name;
}

TEST(IncomingTasksListType, OwnExternalAndAbortedBits)
{
    const std::vector<std::pair<int, int>> cases{{0, 0x0C}, {1, 0x4C}, {2, 0x0C}, {5, 0x6C}, {13, 0xEC}};
    for (const auto& [params, type] : cases)
        EXPECT_EQ(IncomingTasksListType(params), type) << params;
}

} // namespace
