// The incoming register's printouts through its report commands, printed to PDF and read back:
// the document information of one and of two documents (refused across journals) and the
// registry of the current journal, in date order, through the period dialog.
#include "IncomingRegisterFixture.h"

#include "documents/incoming/register/IncomingRegisterPrintouts.h"
#include "platform/report/Report.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Periodselectorrep.h"
#include "reports/engine/Reportsengine.h"
#include "support/DialogScript.h"

#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

using namespace incomingtest;

namespace {

QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class IncomingPrintouts : public IncomingRegister {
protected:
    void openToPrint(int current, const QString& journals)
    {
        storeJournals(current, journals);
        open();
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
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
    QString lastPdf() { return prints_ ? pdfText(folder_.file(QStringLiteral("p%1.pdf").arg(prints_))) : QString(); }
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

// A journal's own template is preferred to the common one.
TEST_F(IncomingPrintouts, DocumentInformationPrefersTheJournalsTemplate)
{
    const int j = journal(QStringLiteral("ВШ"));
    const int d = document(j, 5, QStringLiteral("Заява"));
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, REPORT_TEMPLATE) "
                                  "SELECT REPORT_SYS_CODE || '_' || :J, REPORT_NAME, REPORT_VERSION, "
                                  "REPLACE(REPORT_TEMPLATE, 'Інформація про документ</text>', 'Власний шаблон журналу</text>') "
                                  "FROM REPORTS WHERE REPORT_SYS_CODE = 'IDCINFOREP'"),
               {j});
    });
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
        write([&](TIBTransaction& tr) {
            Scalar(tr, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, "
                                      "DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:J, DATEADD(:H HOUR TO CAST(CURRENT_DATE AS TIMESTAMP)), "
                                      ":N, 1, :C)"),
                   {journal, hour, number, content});
        });
    };
    today(j, 3, QStringLiteral("Третій"), 8);
    today(j, 1, QStringLiteral("Перший"), 15);
    today(j, 2, QStringLiteral("Другий"), 11);
    today(other, 4, QStringLiteral("Додатковий"), 9);
    document(j, 9, QStringLiteral("Давній"));
    openToPrint(j, QStringLiteral("%1,%2").arg(j).arg(other));
    TTerm shown;
    DialogScript<TReportPeriodForm> script([&](TReportPeriodForm* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Реєстр документів"));
        shown.StartTerm = StrToDate(dialog->DateFromEdit->text());
        shown.StopTerm = StrToDate(dialog->DateToEdit->text());
        dialog->Actions.acPrint->trigger();
        if (dialog->isVisible())
            dialog->Actions.acCancel->trigger();
    });
    form_->acDocumentsRegistry->trigger();
    ASSERT_EQ(script.Count, 1);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(shown.StartTerm, Date());
    EXPECT_EQ(shown.StopTerm, Date() + 1);
    const QString text = lastPdf();
    // The journal keeps the date only: one day's documents go by number.
    const qsizetype a = text.indexOf(QStringLiteral("Перший")), b = text.indexOf(QStringLiteral("Другий")),
                    c = text.indexOf(QStringLiteral("Третій"));
    EXPECT_TRUE(a >= 0 && a < b && b < c) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Додатковий")));
    EXPECT_FALSE(text.contains(QStringLiteral("Давній")));
}

TEST(IncomingTasksListType, OwnExternalAndAbortedBits)
{
    const std::vector<std::pair<int, int>> cases{{0, 0x0C}, {1, 0x4C}, {2, 0x0C}, {5, 0x6C}, {13, 0xEC}};
    for (const auto& [params, type] : cases)
        EXPECT_EQ(IncomingTasksListType(params), type) << params;
}

} // namespace
