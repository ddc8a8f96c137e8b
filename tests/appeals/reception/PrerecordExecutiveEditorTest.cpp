// The executive of a pre-recorded question over a schema database, in the transaction the
// question card hands it: the required executive, the warning on an executive the question
// already has (its own row not counted), the entries as they are kept, and Esc in the errands.
#include "appeals/reception/PrerecordExecutiveEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/PersonalizedLookUps.h"
#include "shell/ApplicationSettings.h"
#include "shell/Receptionrecords.h"
#include "support/CardAcceptance.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/PrerecordCardFixture.h"
#include "support/PrerecordTestData.h"

#include <QAction>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Opens the executive editor on a row, drives it, and checks the messages, whether the form stayed
// open and what reached the row. A test prepares the row through executive(), then either hands it
// to accept(), which fills, confirms and reports in one go, or creates the form itself when it
// needs the live widgets. The form works in tr_, the transaction SetUp inserts the question and
// its errand with, so it sees them without a commit. A row standing for an existing errand gets
// its Id and a SaveOriginal() call before the form is created.
const QString kNoExecutive = QStringLiteral("Не вказано виконавця по питанню.");
// Compared as a whole, so the \r\n and the quoted name count too; the name is the text executive()
// puts in the row.
const QString kAssigned = QStringLiteral("Виконавця «Відділ житла» вже призначено по цьому питанню.\r\n"
                                         "Ви дійсно бажаєте внести ці дані?");

class PrerecordExecutiveEditor : public PrerecordCardFixture {
protected:
    void SetUp() override
    {
        // Nothing in this class opens tr_, so the base has to run before the inserts that use it.
        PrerecordCardFixture::SetUp();
        const int prerecord = data_.Prerecord(*tr_, data_.Reception, 1, QStringLiteral("Петренко"));
        question_.Id = Variant(data_.Question(*tr_, prerecord, QStringLiteral("Ремонт даху")));
        // Gives the question an executive from the start: a new row naming the same one meets the
        // warning, while a row carrying this id is the errand itself.
        errand_ = data_.Errand(*tr_, prerecord, VarToId(question_.Id));
        // The settings outlive the test, so the old value is kept for TearDown; forcing the flag
        // on makes the expected confirmation independent of what was set before.
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = true;
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        formtest::ProcessReleases();
    }

    using TOutcome = cardtest::TAcceptance;
    // Shows the editor, lets `act` fill it, presses "Прийняти" answering with the button, and
    // tells what came of it.
    TOutcome accept(TPrerecordExecutiveData& row, const std::function<void(TPrerecordExecutiveEditorForm*)>& act,
                    const QString& button = QStringLiteral("ОК"))
    {
        return cardtest::Accept(
            CreateDBExtForm<TPrerecordExecutiveEditorForm>(row, nullptr, database_.get(), tr_.get()), act, button);
    }
    // Id 0 leaves the executive empty, which the required check needs. The row points at the
    // fixture's question_, so a later change to question_ is seen through it.
    void executive(TPrerecordExecutiveData& row, int id)
    {
        row.Question = &question_;
        if (id) {
            row.EXECUTIVE_ID.Key = Variant(id);
            row.EXECUTIVE_ID.Text = QStringLiteral("Відділ житла");
        }
    }

    TPrerecordQuestionData question_;
    int errand_ = 0;
    bool confirm_ = true;
};

TEST_F(PrerecordExecutiveEditor, ChecksAtAcceptance)
{
    struct Case {
        const char* name;
        bool existing;      // the question's own row is edited
        bool withExecutive;
        const char* button; // the answer to the messages
        bool open;
        QString message;    // empty: none
    };
    const Case cases[] = {
        {"no executive", false, false, "ОК", true, kNoExecutive},
        {"already assigned, no", false, true, "Ні", true, kAssigned},
        {"already assigned, yes", false, true, "Так", false, kAssigned},
        {"its own row is not counted", true, true, "ОК", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrerecordExecutiveData row;
        executive(row, c.withExecutive ? data_.Executive : 0);
        if (c.existing) {
            row.Id = Variant(errand_);
            // Taken after the executive is filled in, so the row counts as unchanged and no
            // confirmation of changed data joins the messages.
            row.SaveOriginal();
        }
        const TOutcome outcome = accept(row, [](TPrerecordExecutiveEditorForm*) {}, QString::fromUtf8(c.button));
        EXPECT_EQ(outcome.open, c.open);
        // value(0) gives an empty string when nothing was shown, so the case with an empty message
        // also checks that the form kept silent.
        EXPECT_EQ(outcome.messages.value(0), c.message);
        if (!c.open) {
            EXPECT_EQ(outcome.result, 1);
        }
    }
}

TEST_F(PrerecordExecutiveEditor, EntriesAreKeptTrimmedAndAChangedRowIsConfirmed)
{
    TPrerecordExecutiveData row;
    executive(row, data_.Executive);
    row.Id = Variant(errand_);
    row.SaveOriginal();
    // Unchanged: closed without a question.
    TOutcome outcome = accept(row, [](TPrerecordExecutiveEditorForm*) {});
    EXPECT_FALSE(outcome.open);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(u'|').toStdString();

    outcome = accept(
        row,
        [](TPrerecordExecutiveEditorForm* form) {
            form->AddInfoEdit->setText(QStringLiteral("  заступник  "));
            form->ErrandsMemo->setPlainText(QStringLiteral("  Перевірити дах \n "));
        },
        QStringLiteral("Так"));
    EXPECT_FALSE(outcome.open);
    EXPECT_EQ(outcome.result, 1);
    // Exactly one message also means the warning about an assigned executive stayed away, the row
    // being the errand itself.
    ASSERT_EQ(outcome.messages.size(), 1) << "the change is confirmed";
    // The added info loses its blanks at both ends, the errands only those at the end: the two
    // leading spaces stay, the trailing space and line break go.
    EXPECT_EQ(row.ADD_CE_INFO, QStringLiteral("заступник"));
    EXPECT_EQ(row.ERRANDS, QStringLiteral("  Перевірити дах"));
}

TEST_F(PrerecordExecutiveEditor, EscapeInTheErrandsCancels)
{
    TPrerecordExecutiveData row;
    executive(row, data_.Executive);
    // QPointer turns null once the form is destroyed, so the checks below hold whether closing
    // hides or deletes it, and the last delete does nothing on null.
    QPointer<TPrerecordExecutiveEditorForm> form =
        CreateDBExtForm<TPrerecordExecutiveEditorForm>(row, nullptr, database_.get(), tr_.get());
    form->show();
    // The row has no Id, hence the title for adding.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Додавання даних про виконавця"));
    EXPECT_EQ(form->OkButton->text(), QStringLiteral("Прийняти"));
    EXPECT_EQ(form->acCommit->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(form->acCommit->property("HelpContext").toInt(), 999);
    form->ErrandsMemo->setPlainText(QStringLiteral("Перевірити"));
    // Sent to the memo and not to the form, since a focused text editor gets the key first and
    // could keep it.
    QTest::keyClick(form->ErrandsMemo, Qt::Key_Escape);
    formtest::ProcessReleases();
    EXPECT_TRUE(!form || !form->isVisible());
    EXPECT_TRUE(row.ERRANDS.isEmpty()) << "cancelled, nothing taken over";
    delete form.data();
}

} // namespace

TEST_F(PrerecordExecutiveEditor, TheExecutivesAreThoseOfThePrerecordsOrganisation)
{
    TPrerecordComplaintData prerecord;
    prerecord.DEPARTMENT_INFO_ID.Key = Variant(data_.Department);
    // question_ lives as long as the fixture but the pre-record only as long as this body, so the
    // pointer is cleared at the end.
    question_.Prerecord = &prerecord;
    TPrerecordExecutiveData row;
    executive(row, 0);
    QPointer<TPrerecordExecutiveEditorForm> form =
        CreateDBExtForm<TPrerecordExecutiveEditorForm>(row, nullptr, database_.get(), tr_.get());
    std::unique_ptr<TDirectoryLookUp> lookUp;
    // Calling the handler directly yields the configured lookup without going through the picker's
    // own interface.
    form->ExecutiveEdit->OnSelectData(form->ExecutiveEdit, lookUp);
    // The cast gives null for an unset lookup as well as for one of another type, and the
    // assertion stops the test before it is dereferenced.
    const auto* access = dynamic_cast<const TLookUpAccess*>(lookUp.get());
    ASSERT_TRUE(access);
    EXPECT_EQ(access->DepartmentId, Variant(data_.Department));
    delete form.data();
    question_.Prerecord = nullptr;
}
