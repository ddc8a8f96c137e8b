// The editor launchers with test cards: the card built with the launcher's arguments and shown
// modally, re-created on the same record after a reset of its settings where the launcher does
// so, refused records, and launchers whose card nobody registered.
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "shell/Editorlaunchers.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <deque>

namespace {

// The one key shared by SetUp, which fills it, the cards, which name it as their settings path,
// and savedSettingsExist.
const QString kCardPath = QStringLiteral("Software\\RzLauncherTests\\Card");

// What each card shown does: close with OK or Cancel, or reset its window settings.
enum class Step { Ok, Cancel, Reset };

// Plan and record of a run: the test fills in steps and refuseAt, the cards take one step from the
// front for each showing and write down the rest. Assigning {} starts a new run within the same
// test.
struct Script {
    std::deque<Step> steps;
    int constructed = 0;
    int shown = 0;
    // Addresses, compared by identity, to prove that a card works on the caller's own record and
    // not on a copy.
    std::vector<const void*> records;
    // Set by a card's constructor on the n-th construction (1-based), 0 never.
    int refuseAt = 0;
    // Whether a card found its window settings saved when it was made.
    std::vector<bool> settingsFound;
};
// Cards are made by the launchers with fixed constructor arguments, so they reach the script
// through this global. It is valid only between SetUp and TearDown.
Script* script = nullptr;

// Carries out the next step on a card already on screen. Once the steps have run out it cancels,
// so an unexpected extra card closes instead of holding its modal loop open, and shown still
// counts it.
void perform(TDBExtForm* card)
{
    ++script->shown;
    const Step step = script->steps.empty() ? Step::Cancel : script->steps.front();
    if (!script->steps.empty())
        script->steps.pop_front();
    switch (step) {
    case Step::Ok:
        // The result is set before close(), so it is in place when the modal run ends; the
        // launcher returns it, 1 here and 2 for Cancel.
        card->ExecResult = 1;
        card->close();
        break;
    case Step::Cancel:
        card->ExecResult = 2;
        card->close();
        break;
    case Step::Reset:
        // No result is chosen on this path, and the tests expect 0 from a launcher whose last
        // shown card ended this way.
        card->ResetSettings(nullptr);
        break;
    }
}

// A modal card over any record, with saved window settings that a reset deletes.
template <class TRecord> class TestCard : public TDBExtForm {
public:
    TestCard(TRecord& record, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
        : TDBExtForm(owner, false, database, transaction, -1, true, nullptr)
    {
        ++script->constructed;
        script->records.push_back(&record);
        // Read while the card is being built, so it tells what an earlier card or SetUp left
        // behind.
        script->settingsFound.push_back(TWinRegistryController().KeyExists(kCardPath));
        SupportedActions.Add<TDBFResetSettings>();
        // Only this record type is touched, so the template also compiles for records without a
        // RefreshMode. Setting it to -1 in the constructor is how the card refuses its document.
        if constexpr (std::is_same_v<TRecord, TSimpleDocEditData>) {
            if (script->constructed == script->refuseAt)
                record.RefreshMode = -1;
        }
    }
    QString GetSettingsPath(bool) override { return kCardPath; }

protected:
    void showEvent(QShowEvent* event) override
    {
        TDBExtForm::showEvent(event);
        // The zero timer puts the step off until the event loop runs, so a card is not closed from
        // inside its own showEvent. With this as context, the call is dropped if the card is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { perform(this); });
    }
};

// The batch hand-over card: a plain dialog that frees itself.
class TestBatchCard : public QDialog {
public:
    TestBatchCard(TBatchQuestionToExecuteData& record, QWidget* owner, TIBDatabase*) : QDialog(owner)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        ++script->constructed;
        script->records.push_back(&record);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            ++script->shown;
            // accept() ends the dialog with QDialog::Accepted, which is 1, the result expected of
            // the launcher. No step is taken from the script.
            accept();
        });
    }
};

// Sees TDBExtForm windows only; TestBatchCard is a plain QDialog and would not be noticed.
bool anyCardVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TDBExtForm*>(w) && w->isVisible())
            return true;
    return false;
}

class Launchers : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = &script_;
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kCardPath, true));
        // A saved value under the key lets the first card find settings and gives a reset
        // something to delete.
        store.WriteInteger(QStringLiteral("ClientWidth"), 500);
    }
    void TearDown() override
    {
        // The launchers are globals that outlive the fixture. Registering an empty function takes
        // the card away, so the test of unregistered launchers does not depend on the order of
        // tests, and no lambda holding a finished test's locals stays behind.
        for (auto* launcher : {&ShowComplaintEditor, &ShowIncomingDocEditor})
            launcher->Register({});
        ShowCorrespondentEditor.Register({});
        ShowExecutiveEditor.Register({});
        ShowOfficialEditor.Register({});
        ShowBatchQuestionToExecuteEditor.Register({});
        ShowComplExtendedFilter.Register({});
        ShowCategoryEditor.Register({});
        // Widgets waiting for deferred deletion are destroyed here, while script still points to a
        // live object.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        script = nullptr;
    }
    bool savedSettingsExist()
    {
        TWinRegistryController store;
        return store.KeyExists(kCardPath);
    }

    testsupport::TempRegistry registry_;
    Script script_;
};

} // namespace

TEST_F(Launchers, ACardWithoutRegistrationOpensNothing)
{
    TOfficialData official;
    TSimpleDocEditData request;
    TBatchQuestionToExecuteData batch;
    TDBSimpleHBFilter filter(nullptr, false);
    TCategoryData category;
    EXPECT_FALSE(ShowOfficialEditor.IsRegistered());
    // A launcher with no card answers 2, the same as a cancelled card, so callers need no separate
    // case.
    EXPECT_EQ(ShowOfficialEditor(official, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(ShowComplaintEditor(request, nullptr, nullptr, nullptr), 2);
    TCorrespondentData correspondent;
    EXPECT_EQ(ShowCorrespondentEditor(correspondent, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(ShowBatchQuestionToExecuteEditor(batch, nullptr, nullptr), 2);
    EXPECT_EQ(ShowComplExtendedFilter(nullptr, filter, nullptr, 0), 2);
    EXPECT_EQ(ShowCategoryEditor(0xF001, QStringLiteral("CATEGORIES"), category, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(script_.constructed, 0);
    EXPECT_FALSE(anyCardVisible());
}

TEST_F(Launchers, TheLargeCardsOpenAgainOnTheSameRecordAfterAReset)
{
    ShowOfficialEditor.RegisterCard<TestCard<TOfficialData>>();
    TOfficialData official;
    // Two resets and an OK make three cards: each reset closes one and opens the next on the same
    // record, and the last card's 1 is returned.
    script_.steps = {Step::Reset, Step::Reset, Step::Ok};
    EXPECT_EQ(ShowOfficialEditor(official, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(script_.constructed, 3);
    EXPECT_EQ(script_.shown, 3);
    for (const void* record : script_.records)
        EXPECT_EQ(record, &official);
    // The cards that opened again found no saved layout.
    EXPECT_EQ(script_.settingsFound, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(anyCardVisible());

    // The assignment changes the object in place, so the global pointer to it stays valid.
    script_ = {};
    script_.steps = {Step::Reset, Step::Cancel};
    EXPECT_EQ(ShowOfficialEditor(official, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(script_.shown, 2);
}

TEST_F(Launchers, TheOtherCardsAreShownOnce)
{
    ShowExecutiveEditor.RegisterCard<TestCard<TExecutiveData>>();
    TExecutiveData executive;
    // The Ok step must remain unused: this launcher does not open a second card after a reset, so
    // it returns 0 with one card shown and the saved settings gone.
    script_.steps = {Step::Reset, Step::Ok};
    EXPECT_EQ(ShowExecutiveEditor(executive, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(script_.constructed, 1);
    EXPECT_EQ(script_.shown, 1);
    EXPECT_FALSE(savedSettingsExist());

    ShowCorrespondentEditor.RegisterCard<TestCard<TCorrespondentData>>();
    TCorrespondentData correspondent;
    script_ = {};
    script_.steps = {Step::Ok};
    EXPECT_EQ(ShowCorrespondentEditor(correspondent, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(script_.shown, 1);
    ASSERT_EQ(script_.records.size(), 1u);
    EXPECT_EQ(script_.records[0], &correspondent);

    ShowBatchQuestionToExecuteEditor.RegisterCard<TestBatchCard>();
    TBatchQuestionToExecuteData batch;
    script_ = {};
    EXPECT_EQ(ShowBatchQuestionToExecuteEditor(batch, nullptr, nullptr), 1);
    EXPECT_EQ(script_.shown, 1);
}

TEST_F(Launchers, ARefusedDocumentIsNotShown)
{
    // Both launchers have the same type, so one loop over pointers covers them.
    for (auto* launcher : {&ShowComplaintEditor, &ShowIncomingDocEditor}) {
        launcher->RegisterCard<TestCard<TSimpleDocEditData>>();
        TSimpleDocEditData request;
        script_ = {};
        // Refused at the first construction: the card is made but not shown, and the caller gets
        // 2.
        script_.refuseAt = 1;
        EXPECT_EQ((*launcher)(request, nullptr, nullptr, nullptr), 2);
        EXPECT_EQ(script_.constructed, 1);
        EXPECT_EQ(script_.shown, 0);
        EXPECT_FALSE(anyCardVisible());

        // Refused when it opened again after a reset: the first card's result stands.
        TSimpleDocEditData again;
        script_ = {};
        script_.refuseAt = 2;
        // One step is enough, as only the first card is shown. The second refuses while being
        // built, which leaves the 0 of the reset card as the result.
        script_.steps = {Step::Reset};
        EXPECT_EQ((*launcher)(again, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(script_.constructed, 2);
        EXPECT_EQ(script_.shown, 1);
    }
}

TEST_F(Launchers, FilterAndCategoryWindowsGetTheirArguments)
{
    TDBSimpleHBFilter filter(nullptr, false);
    const TDBFormFilter* seen = nullptr;
    // Starts at a value other than the expected 0, so the check below proves that the flag really
    // arrived.
    std::int32_t seenFlag = -1;
    // A hand-written function instead of RegisterCard, because the flag does not reach the card's
    // constructor and could not be observed there.
    ShowComplExtendedFilter.Register([&](QWidget* owner, TDBFormFilter& f, TIBDatabase* db, std::int32_t flag) {
        seen = &f;
        seenFlag = flag;
        return static_cast<TDBExtForm*>(CreateDBExtForm<TestCard<TDBFormFilter>>(f, owner, db, nullptr));
    });
    script_.steps = {Step::Ok};
    EXPECT_EQ(ShowComplExtendedFilter(nullptr, filter, nullptr, 0), 1);
    EXPECT_EQ(seen, &filter);
    EXPECT_EQ(seenFlag, 0);

    QString table;
    std::int32_t code = 0;
    // The code and the table name are caught here, since the card itself receives only the record,
    // owner, database and transaction.
    ShowCategoryEditor.Register([&](std::int32_t c, QString t, TCategoryData& d, QWidget* o, TIBDatabase* db,
                                    TIBTransaction* tr) -> TDBExtForm* {
        code = c;
        table = t;
        return CreateDBExtForm<TestCard<TCategoryData>>(d, o, db, tr);
    });
    TCategoryData category;
    script_ = {};
    script_.steps = {Step::Ok};
    EXPECT_EQ(ShowCategoryEditor(0xF001, QStringLiteral("SELF_EXECUTIVE_CATEGORIES"), category, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(code, 0xF001);
    EXPECT_EQ(table, QStringLiteral("SELF_EXECUTIVE_CATEGORIES"));
}
