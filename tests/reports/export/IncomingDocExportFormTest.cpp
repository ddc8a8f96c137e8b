// The incoming documents export window over a database of its own: the journals of incoming
// documents it restores and names in its caption, the rows and their count under the registration
// period, a wrong execution date that stops the refresh, its journals dialog that keeps no state,
// and its main buttons.
#include "ExportWindowFixture.h"
#include "reports/export/IncomingDocExportForm.h"

#include "framework/pickers/MultiDataSelectorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "support/ModalAnswerer.h"

using namespace dbtest;

namespace {

const QString kIncomingTitle = QStringLiteral("Експортування даних про вхідні документи");

} // namespace

class IncomingExportWindow : public ExportWindowTest<TIncomingDocExportForm> {
protected:
    IncomingExportWindow()
        : ExportWindowTest(QStringLiteral("IncomingDocsExport"))
    {
    }
    int document(int journal, int number, const QString& date)
    {
        return insert(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, "
                              "DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:J, CAST(:D AS TIMESTAMP), :N, 1, 'Лист') "
                              "RETURNING INCOMING_DOC_ID"),
               {journal, date, number});
    }
};

TEST_F(IncomingExportWindow, JournalsOfIncomingDocumentsNamedInTheCaption)
{
    journal(QStringLiteral("З1"), 0);
    const int incoming = journal(QStringLiteral("В1"), 1);
    {
        SCOPED_TRACE("nothing stored: the first journal of incoming documents");
        int expected = 0;
        write([&](TIBTransaction& tr) {
            expected = Scalar(tr, QStringLiteral("SELECT FIRST 1 REG_JOURNAL_ID FROM REG_JOURNALS_SELECT_VIEW "
                                                 "WHERE REG_JOURNAL_TYPE=1")).toInt();
        });
        ASSERT_NE(expected, 0);
        open();
        EXPECT_EQ(form_->Journals.Chosen, QString::number(expected));
        EXPECT_TRUE(form_->windowTitle().startsWith(kIncomingTitle + QStringLiteral(" - "))) << form_->windowTitle().toStdString();
        close();
    }
    storeJournals(QString::number(incoming));
    open();
    EXPECT_EQ(form_->windowTitle(), kIncomingTitle + QStringLiteral(" - Журнал В1"));
    close();
    auto store = CreateRegistryController(nullptr, false);
    ASSERT_TRUE(store->OpenKey(windowPath(), false));
    EXPECT_EQ(store->ReadString(QStringLiteral("LastJournals")), QString::number(incoming));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Ctrl+J opens the journals dialog with no settings of its own: it neither restores nor stores
// its state, least of all under the registers' journal selector; Esc leaves the journals chosen.
TEST_F(IncomingExportWindow, JournalsDialogKeepsNoStateOfItsOwn)
{
    const int j = journal(QStringLiteral("Ж1"), 1);
    storeJournals(QString::number(j));
    open();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    QStringList paths;
    DialogScript<TMultiDataSelectorForm> dialog([&](TMultiDataSelectorForm* d) {
        paths << d->GetSettingsPath(false) << d->GetSettingsPath(true);
        d->CancelButton->click();
    });
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(dialog.Count, 1);
    EXPECT_EQ(paths, (QStringList{QString(), QString()}));
    EXPECT_EQ(form_->Journals.Chosen, QString::number(j));
    auto store = CreateRegistryController(nullptr, false);
    EXPECT_FALSE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\RegJournals"), false),
                                false));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(IncomingExportWindow, RowsAndCountUnderTheRegistrationPeriod)
{
    const int j = journal(QStringLiteral("В2"), 1);
    document(j, 1, QStringLiteral("2026-04-10 10:00"));
    document(j, 2, QStringLiteral("2026-04-12 10:00"));
    document(journal(QStringLiteral("В3"), 1), 3, QStringLiteral("2026-04-10 10:00"));
    storeJournals(QString::number(j));
    open();
    form_->show();
    showColumns({QStringLiteral("INCOMING_DOC_NUM")});
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(count().endsWith(QLatin1String(" 2"))) << count().toStdString();

    form_->TermStartEdit->setText(QStringLiteral("11.04.2026"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 1);
    form_->TermStopEdit->setText(QStringLiteral("12.04.2026"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 0) << "the stop date is the first day left out";
    EXPECT_TRUE(count().endsWith(QLatin1String(" 0"))) << count().toStdString();

    form_->TermStopEdit->clear();
    form_->RefreshRecords(Variant(), nullptr, true);
    form_->ExecutionStartEdit->setText(QStringLiteral("31.02.2026"));
    {
        ModalAnswerer answers;
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_EQ(rows(), 1) << "the rows stay as they were";
    form_->ExecutionStartEdit->clear();
    form_->TermStartEdit->clear();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(IncomingExportWindow, MainButtonsHideAndShow) { expectMainButtonsHideAndShow(); }

// A spare column bound through its dialog to a property of the incoming documents: the dialog
// offers the documents' and their tasks' properties, the rows carry each document's value, and
// the statement joins the column it reads.
TEST_F(IncomingExportWindow, ADocumentsPropertyIsBoundThroughItsDialogAndExported)
{
    const int j = journal(QStringLiteral("В5"), 1);
    const int filed = document(j, 1, QStringLiteral("2026-04-10 10:00"));
    document(j, 2, QStringLiteral("2026-04-11 10:00"));
    EXPECT_EQ(openWithPropertyColumn(j, 3, filed, QStringLiteral("Вхідний документ")),
              (QStringList{QStringLiteral("Вхідний документ"), QStringLiteral("Доручення")}));
    EXPECT_EQ(exportedValues(QStringLiteral("INCOMING_DOC_NUM"), QStringLiteral("AP1")),
              (QMap<int, QString>{{1, QStringLiteral("12/3")}, {2, QString()}}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const QString sql = form_->ListQuery->Query()->SQL().join(u' ');
    EXPECT_TRUE(sql.contains(QStringLiteral(",D.REG_JOURNAL_ID,3,D.INCOMING_DOC_ID) AP1 ON 1=1"))) << sql.toStdString();
}
