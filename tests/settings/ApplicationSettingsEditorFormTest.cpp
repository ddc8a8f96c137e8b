// The system settings dialog on temporary hives over a database made from the schema scripts:
// cancelling and the defaults store nothing; confirming replaces the live record and stores it
// with the filters, the folder overrides and the style, and asks for the settings to be applied;
// a failing check keeps the dialog open with what was read before it; stored handbook codes
// resolve, are emptied, or stay when their handbook cannot be read.
#include "settings/ApplicationSettingsEditorForm.h"
#include "settings/FullAppSettingsFilter.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/InterfaceStyle.h"
#include "platform/Registry.h"
#include "shell/Commontypes.h"
#include "shell/Maindatamodule.h"
#include "shell/Regsettingspaths.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DiscardCases.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <tuple>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Counts the requests to apply the settings that reach the application object.
class ApplyRequests : public QObject {
public:
    // A filter on the application object sees the events of all objects of its thread, so the
    // requests are caught wherever in the dialog they come from.
    ApplyRequests() { QCoreApplication::instance()->installEventFilter(this); }
    ~ApplyRequests() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Count()
    {
        // The dialog posts its request, so the queue is emptied of this one type first; without
        // that a request just made would not be counted yet. The count grows over the object's
        // whole life.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), WM_APPLYSETTINGS);
        return count_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true ends the event here, so the settings are counted as asked for but not
        // applied to the test's application. Other events pass on untouched.
        if (event->type() == QEvent::Type(WM_APPLYSETTINGS)) {
            ++count_;
            return true;
        }
        return false;
    }

private:
    int count_ = 0;
};

// Works on two things shared between tests: the application's live settings record, copied before
// the test and put back after it, and the shared schema database, where rows are written with
// fixed keys so that a repeated run meets its own rows again.
class SettingsEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        saved_ = GetApplicationSettings();
    }
    void TearDown() override
    {
        GetApplicationSettings() = saved_;
        formtest::ProcessReleases();
        // An OK without anyone counting leaves its request to apply the settings posted; the
        // next test would count it as its own.
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), WM_APPLYSETTINGS);
    }
    // Without an argument the dialog works on the fixture's database. The fixture does not keep
    // the window, so the test has to close or delete it.
    TApplicationSettingsEditorForm* open(TIBDatabase* database = nullptr)
    {
        return CreateDBExtForm<TApplicationSettingsEditorForm>(nullptr, database ? database : database_.get());
    }
    static bool keyExists(const QString& path)
    {
        TRegistry registry(KEY_READ);
        return registry.OpenKeyReadOnly(path);
    }
    static QString pathValue(const char* name)
    {
        TRegistry registry(KEY_READ);
        if (!registry.OpenKeyReadOnly(GetClientRegistryPath(QStringLiteral("Paths"), true))
            || !registry.ValueExists(QString::fromLatin1(name)))
            return QStringLiteral("<none>");
        return registry.ReadString(QString::fromLatin1(name));
    }
    static QString appSettingsPath() { return GetSettingsRegistryPath(0, QStringLiteral("AppSettings"), true); }
    // Commits in a transaction of its own, so a dialog opened afterwards finds the rows.
    void execute(const QString& sql)
    {
        auto t = dbtest::StartTransaction(*database_);
        dbtest::Scalar(*t, sql);
        t->Commit();
    }

    // Declared first, so the temporary hives are there before the other members and go after them.
    testsupport::TempRegistry registry_;
    std::unique_ptr<TIBDatabase> database_;
    TApplicationSettings saved_;
};

TEST_F(SettingsEditorTest, CancellingAndTheDefaultsStoreNothing)
{
    ApplyRequests requests;
    // The live value is kept and its opposite is put into the box, so a value that slipped through
    // would show whatever the setting was.
    const bool before = GetApplicationSettings().SaveActiveWindows;
    for (const char* way : {"cancel", "defaults then cancel", "window closed"}) {
        SCOPED_TRACE(way);
        QPointer<TApplicationSettingsEditorForm> form = open();
        form->Control<QCheckBox>("SaveActiveWindowsBox")->setChecked(!before);
        // Set by the program and not typed by the user, so leaving the dialog raises no question
        // about lost changes.
        form->Control<TLazyEdit>("ComplNumEdit")->setText(QStringLiteral("77"));
        form->ShowPage(100);
        // The first letter of the name chooses the way: "defaults then cancel" empties the fields
        // here and then falls to acCancel below, while "window closed" takes close().
        if (QString::fromLatin1(way).startsWith(u'd')) {
            form->acClearFilters->trigger();
            EXPECT_EQ(form->Control<TLazyEdit>("ComplNumEdit")->text(), QString());
            EXPECT_FALSE(form->Control<QCheckBox>("SaveLastUserBox")->isChecked());
        }
        if (QString::fromLatin1(way).startsWith(u'w'))
            form->close();
        else
            form->acCancel->trigger();
        formtest::ProcessReleases();
        EXPECT_TRUE(form.isNull());
    }
    EXPECT_EQ(GetApplicationSettings().SaveActiveWindows, before);
    EXPECT_FALSE(keyExists(appSettingsPath()));
    EXPECT_EQ(pathValue("Reports"), QStringLiteral("<none>"));
    // A filter read afresh from the store under user 0, so an empty number means that 77 was not
    // written in any of the three rounds.
    TRoradozuroFilter stored(nullptr, false);
    stored.Load(0);
    EXPECT_EQ(stored.Number, QString());
    EXPECT_EQ(requests.Count(), 0);
}

// The style's Insert and Delete belong to its edit: Delete pressed in another field of the page
// does not take the style back to the system's.
TEST_F(SettingsEditorTest, TheStylesKeysActOnlyInItsEdit)
{
    // Set before the dialog opens, because it fills its edits from the live record on opening.
    GetApplicationSettings().Style = platform::InterfaceStyle{QStringLiteral("Office"), QStringLiteral("Fusion"), {}};
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    form->activateWindow();
    // Key presses depend on the focus, and the focus needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->ShowPage(1);
    auto* style = form->Control<QLineEdit>("InterfaceStyleEdit");
    auto* locales = form->Control<QWidget>("InterfaceLocalsBox");
    ASSERT_EQ(style->text(), QStringLiteral("Office"));
    locales->setFocus();
    // Sent to the widget that really has the focus, which may be a part inside the locales'
    // control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(style->text(), QStringLiteral("Office")) << "Delete in another field";
    style->setFocus();
    QTest::keyClick(style, Qt::Key_Delete);
    EXPECT_EQ(style->text(), QStringLiteral("Системне"));
    // Delete in the style's edit was the user's change, so cancelling would ask about it. The
    // question is switched off in the live record, which TearDown restores.
    GetApplicationSettings().Confirmations.DataChanging = false;
    form->acCancel->trigger();
    formtest::ProcessReleases();
}

// A switch greys the control it switches off together with the control's label, on opening and
// on every press.
TEST_F(SettingsEditorTest, ASwitchGreysItsControlWithTheControlsLabel)
{
    // The two switches start in opposite states, so one round goes from grey to enabled and the
    // other from enabled to grey.
    GetApplicationSettings().ChangeWorkLanguage = false;
    GetApplicationSettings().MarkActiveEditor = true;
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->ShowPage(1);
    for (auto [name, control, caption, opened] :
         {std::tuple{"ChangeWorkLanguageBox", "KeyLayoutsBox", "Мова", false},
          std::tuple{"MarkActiveEditorBox", "ActiveEditorColorBox", "Колір активного елемента", true}}) {
        SCOPED_TRACE(name);
        auto* box = form->Control<QCheckBox>(name);
        auto* switched = form->Control<QWidget>(control);
        QLabel* label = nullptr;
        // The label is found through its buddy, so the test also holds the label to being tied to
        // the control it names.
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy() == switched)
                label = l;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
        EXPECT_EQ(switched->isEnabled(), opened);
        EXPECT_EQ(label->isEnabled(), opened);
        box->setFocus();
        // Space presses the box as a user would and sends its clicked signal, which setChecked()
        // does not.
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(switched->isEnabled(), !opened);
        EXPECT_EQ(label->isEnabled(), !opened);
    }
    delete form;
}

// A count takes at most two typed digits; its arrows reach the rest of its range, a longer number
// they reach stays shown as it is when the clerk leaves it, and it is what is stored.
TEST_F(SettingsEditorTest, ACountTakesTwoTypedDigitsAndItsArrowsTheWholeRange)
{
    ApplyRequests requests;
    GetApplicationSettings().EditorsSettings.IncomingDocsEditor.GenExecutionDate = true;
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The page, the count on it and a text of three digits. Of "120" the field must keep "12", of
    // "100" it must keep "10".
    for (auto [page, name, typed] : {std::tuple{93, "IncDefExecutionTermUpDown", "120"},
                                     std::tuple{70, "ComplFormPhaseUpDown", "100"}, std::tuple{74, "OutRCCCardsUpDown", "100"}}) {
        SCOPED_TRACE(name);
        form->ShowPage(page);
        auto* count = form->Control<QSpinBox>(name);
        count->setFocus();
        // Selects what is there, so the typed digits replace the number instead of being added to
        // it.
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count, QString::fromLatin1(typed));
        EXPECT_EQ(count->text(), QString::fromLatin1(typed).left(2));
        QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count, QStringLiteral("99"));
        // From 99 the arrow goes to 100, a number of three digits that could not be typed.
        QTest::keyClick(count, Qt::Key_Up);
        EXPECT_EQ(count->text(), QStringLiteral("100"));
        // A digit typed after the 100 is refused; the text must neither grow nor be cut back to
        // two digits.
        QTest::keyClick(count, Qt::Key_End);
        QTest::keyClicks(count, QStringLiteral("5"));
        EXPECT_EQ(count->text(), QStringLiteral("100"));
        // Leaving the field makes a spin box interpret its text again, the moment at which a
        // number longer than the typing limit could be lost.
        QTest::keyClick(count, Qt::Key_Tab);
        EXPECT_EQ(count->text(), QStringLiteral("100"));
        EXPECT_EQ(count->value(), 100);
    }
    form->acCommit->trigger();
    formtest::ProcessReleases();
    EXPECT_TRUE(form.isNull());
    // All three counts are read from the live record after the OK, so 100 has passed from the
    // fields into the settings.
    EXPECT_EQ(GetApplicationSettings().EditorsSettings.IncomingDocsEditor.DefExecutionTerm, 100);
    EXPECT_EQ(GetApplicationSettings().RCCPrintSettings.FormPhaseCopies, 100);
    EXPECT_EQ(GetApplicationSettings().RCCOutPrintSettings.CardsCopies, 100);
}

// Cancel after the user typed asks before his typing is lost; "Ні" keeps the dialog with what he
// typed. Nothing is asked when the dialog was only filled by the program or his settings ask no
// confirmation of changes; nothing is stored in any case.
TEST_F(SettingsEditorTest, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        QPointer<TApplicationSettingsEditorForm> form = open();
        form->show();
        form->ShowPage(100);
        auto* number = form->Control<TLazyEdit>("ComplNumEdit");
        // Key presses count as the user's typing, setText as filling by the program. The same 77
        // stands in the field both ways, so a difference in the question comes from how it got
        // there.
        if (c.typed) {
            number->setFocus();
            QTest::keyClicks(number, QStringLiteral("77"));
        } else
            number->setText(QStringLiteral("77"));
        QStringList shown;
        {
            // Lives just for this one cancelling. The texts it saw are copied out before it goes.
            ModalAnswerer answers(QString::fromUtf8(c.answer));
            form->acCancel->trigger();
            formtest::ProcessReleases();
            shown = answers.Texts();
        }
        // The pointer is tested before isVisible(), because a closed dialog may already have been
        // released.
        const bool closed = form.isNull() || !form->isVisible();
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!closed) {
            EXPECT_EQ(number->text(), QStringLiteral("77")) << c.name;
            // The dialog that was kept still holds typed text, so the question is switched off to
            // let the second cancelling through before the next case opens its own.
            GetApplicationSettings().Confirmations.DataChanging = false;
            form->acCancel->trigger();
            formtest::ProcessReleases();
        }
        EXPECT_TRUE(form.isNull()) << c.name;
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
    TRoradozuroFilter stored(nullptr, false);
    stored.Load(0);
    EXPECT_EQ(stored.Number, QString());
}

TEST_F(SettingsEditorTest, HelpWithoutItsFileSaysSoOverTheDialog)
{
    // The property belongs to the whole application. It is put back right after the click, before
    // the checks.
    const QVariant savedName = qApp->property("HelpFile");
    qApp->setProperty("HelpFile", QStringLiteral("no-such-help.chm"));
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    // Has to exist before the click: the message box is modal, and click() would not return until
    // someone answered it.
    ModalAnswerer answerer;
    form->Control<QPushButton>("HelpButton")->click();
    qApp->setProperty("HelpFile", savedName);
    EXPECT_EQ(answerer.Texts(), QStringList{_strHelpFileAbsent.toString().arg(QStringLiteral("no-such-help.chm"))});
    EXPECT_EQ(answerer.Captions(), QStringList{form->windowTitle()});
    form->acCancel->trigger();
}

TEST_F(SettingsEditorTest, ConfirmingStoresTheRecordTheFiltersTheFoldersAndAsksToApply)
{
    ApplyRequests requests;
    testsupport::TempFolder reports;
    // Set to true so that the false expected after the OK is seen to be the dialog's doing.
    GetApplicationSettings().SaveSettingsToDB = true;
    const bool before = GetApplicationSettings().SaveActiveWindows;
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->Control<QCheckBox>("SaveActiveWindowsBox")->setChecked(!before);
    form->Control<QCheckBox>("SearchByCodeBox")->setChecked(false);
    form->Control<TLazyEdit>("ComplNumEdit")->setText(QStringLiteral("15"));
    form->Control<QCheckBox>("St06Box")->setChecked(true);
    // Left untouched and read before confirming, to compare with what is stored: the OK writes
    // this folder too.
    const QString archives = form->Control<QLineEdit>("ArchivesPathEdit")->text();
    // A folder that exists, since the dialog refuses one that does not.
    form->Control<QLineEdit>("ReportsPathEdit")->setText(reports.path());
    form->Control<QLineEdit>("ExportsPathEdit")->clear();
    form->Control<QLineEdit>("SMTPServerEdit")->setText(QStringLiteral("smtp.example.org"));
    form->acCommit->trigger();
    formtest::ProcessReleases();
    EXPECT_TRUE(form.isNull());

    const TApplicationSettings& live = GetApplicationSettings();
    EXPECT_EQ(live.SaveActiveWindows, !before);
    EXPECT_FALSE(live.SaveSettingsToDB);
    EXPECT_EQ(live.ExecutiveCmpositSearch, 6);
    EXPECT_EQ(live.SMTPParams.Server, QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(keyExists(appSettingsPath()));
    // Loaded through a new controller into a record of its own, so it shows what the store holds
    // and not what memory does.
    TApplicationSettings reread;
    {
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(appSettingsPath(), false));
        reread.Load(store.get());
    }
    EXPECT_EQ(reread.SaveActiveWindows, !before);
    EXPECT_EQ(reread.SMTPParams.Server, QStringLiteral("smtp.example.org"));
    TRoradozuroFilter stored(nullptr, false);
    stored.Load(0);
    EXPECT_EQ(stored.Number, QStringLiteral("15"));
    TTasksFilter tasks(nullptr, false);
    tasks.Load(0);
    // 64 is 1 << 6, the bit of St06Box. Testing the one bit leaves the other stages free to be set
    // or not.
    EXPECT_TRUE(tasks.TaskStages & 64);
    // All three folders are written, the emptied one as empty (no override).
    EXPECT_EQ(pathValue("Reports"), reports.path());
    EXPECT_EQ(pathValue("Exports"), QString());
    EXPECT_EQ(pathValue("Archives"), archives);
    // With the override emptied, the exports go back to the folder "Дані" under the user's data
    // folder.
    EXPECT_EQ(TApplicationSettings::GetExportsFolder(), TApplicationSettings::GetUserDataFolder() + QStringLiteral("/Дані"));
    // The system style is shown: one request.
    EXPECT_EQ(requests.Count(), 1);
}

TEST_F(SettingsEditorTest, AFailingCheckKeepsTheDialogOpenWithWhatWasReadBeforeIt)
{
    ApplyRequests requests;
    ModalAnswerer answerer;
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->Control<QLineEdit>("POP3ServerEdit")->setText(QStringLiteral("pop.example.org"));
    // 99.99.9999 is no date, so the check of the filters fails after the mail server above it has
    // been read.
    form->Control<TLazyEdit>("TaskDateFromEdit")->setText(QStringLiteral("99.99.9999"));
    form->acCommit->trigger();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(answerer.Texts().size(), 1);
    // The refusal also turns to the page with the field to correct, whichever page was shown
    // before.
    EXPECT_EQ(form->CurrentPage(), 106);
    // The mail records were read before the filters; nothing reached the live record.
    EXPECT_EQ(form->Holder()->Settings.POP3Params.Server, QStringLiteral("pop.example.org"));
    // The dialog edits its holder's copy. The copy already has the server, the live record must
    // not have it until an OK passes.
    EXPECT_NE(GetApplicationSettings().POP3Params.Server, QStringLiteral("pop.example.org"));

    form->Control<TLazyEdit>("TaskDateFromEdit")->clear();
    form->Control<QLineEdit>("ReportsPathEdit")->setText(QStringLiteral("/nonexistent/rz-reports"));
    form->acCommit->trigger();
    ASSERT_FALSE(form.isNull());
    // The answerer gathers the messages of both attempts, so the second stands at index 1. value()
    // gives an empty text when there is none, and the comparison then fails without a crash.
    EXPECT_EQ(answerer.Texts().value(1), QStringLiteral("Вказана папка не існує."));
    EXPECT_EQ(form->CurrentPage(), 102);

    form->Control<QLineEdit>("ReportsPathEdit")->clear();
    form->acCommit->trigger();
    formtest::ProcessReleases();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(GetApplicationSettings().POP3Params.Server, QStringLiteral("pop.example.org"));
    // Three confirmations but one request: the two refused ones must not ask for the settings to
    // be applied.
    EXPECT_EQ(requests.Count(), 1);
}

TEST_F(SettingsEditorTest, StoredCodesResolveOrAreEmptied)
{
    // The fixed key with MATCHING makes the row repeatable in the shared database. A stop date of
    // 2001 puts the unit out of use, so the ordinary search has to miss it.
    execute(QStringLiteral("UPDATE OR INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME, USED_STOP_DATE) "
                           "VALUES (990001, 'AU99', 'Старий район', '2001-01-01') MATCHING (ADMIN_UNIT_ID)"));
    execute(QStringLiteral("UPDATE OR INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                           "COMPLAINT_KINDS) VALUES (990001, 'OT99', 'Поштою', 6) MATCHING (OBTAIN_TYPE_ID)"));
    execute(QStringLiteral("UPDATE OR INSERT INTO DOCUMENT_TYPES (DOC_TYPE_ID, DOC_TYPE_CODE, DOC_TYPE_NAME) VALUES (990001, 'DT99', 'Лист') "
                           "MATCHING (DOC_TYPE_ID)"));
    execute(QStringLiteral("UPDATE OR INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CITIZEN_PICKUP_CODE, LASTNAME, SHORTNAME) "
                           "VALUES (990001, 'Off99', 'Петренко Іван Петрович', 'Петренко І.П.') MATCHING (CITIZEN_PICKUP_ID)"));
    // A reference into the live record, so after the OK it reads the confirmed values without
    // being fetched again.
    TIncomingDocEditorDefaults& incoming = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    incoming.DefDocTypeCode = QStringLiteral("DT99");
    // Written in another case here and with blanks around it on the next line; both have to find
    // the official stored as Off99.
    incoming.DefDirectToCode = QStringLiteral("off99");
    incoming.DefFirstOfficialCode = QStringLiteral(" OFF99 ");
    TComplaintEditorDefaults& defaults = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    defaults.DefAdminUnitCode = QStringLiteral(" AU99 ");
    defaults.DefWrittenOTCode = QStringLiteral("OT99");
    // A code that no row has: the handbook answers, finds nothing, and the code is dropped. A
    // handbook that cannot be read keeps its code instead.
    defaults.DefOralOTCode = QStringLiteral("NOSUCH");
    QPointer<TApplicationSettingsEditorForm> form = open();
    auto* unit = form->Control<TLookUpEdit>("AdminUnitEdit");
    auto* written = form->Control<TLookUpEdit>("WrittenObtainingTypeEdit");
    auto* oral = form->Control<TLookUpEdit>("OralObtainingTypeEdit");
    // A unit no longer in use still resolves, on the second try.
    EXPECT_TRUE(unit->isEnabled());
    EXPECT_EQ(unit->text(), QStringLiteral("Старий район"));
    EXPECT_EQ(written->text(), QStringLiteral("Поштою"));
    EXPECT_EQ(oral->text(), QStringLiteral("%"));
    EXPECT_EQ(form->Holder()->Settings.EditorsSettings.ComplaintEditor.DefOralOTCode, QString());
    // Officials match without regard to case and blanks; "Адресований" shows the short name.
    EXPECT_EQ(form->Control<TLookUpEdit>("IncDocTypeEdit")->text(), QStringLiteral("Лист"));
    EXPECT_EQ(form->Control<TLookUpEdit>("IncDefCuratorEdit")->text(), QStringLiteral("Петренко Іван Петрович"));
    EXPECT_EQ(form->Control<TLookUpEdit>("IncDirectToEdit")->text(), QStringLiteral("Петренко І.П."));
    form->acCommit->trigger();
    formtest::ProcessReleases();
    ASSERT_TRUE(form.isNull());
    // What is stored is the handbook's own spelling: " AU99 " comes back as AU99, and off99 and "
    // OFF99 " both as Off99.
    EXPECT_EQ(defaults.DefAdminUnitCode, QStringLiteral("AU99"));
    EXPECT_EQ(defaults.DefWrittenOTCode, QStringLiteral("OT99"));
    EXPECT_EQ(defaults.DefOralOTCode, QString());
    EXPECT_EQ(incoming.DefDocTypeCode, QStringLiteral("DT99"));
    EXPECT_EQ(incoming.DefFirstOfficialCode, QStringLiteral("Off99"));
    EXPECT_EQ(incoming.DefDirectToCode, QStringLiteral("Off99"));
    // A resolved official is kept by his code, and the text for a typed pattern stays empty.
    EXPECT_EQ(incoming.DefDirectTo, QString());
}

TEST_F(SettingsEditorTest, ACodeWhoseHandbookCannotBeReadIsKept)
{
    // A database without the handbooks: every resolution fails, whatever the error.
    testsupport::TempDatabase bare({QStringLiteral("CREATE TABLE RZ_NOTHING (A INTEGER)")});
    TEditorsSettings& editors = GetApplicationSettings().EditorsSettings;
    editors.ComplaintEditor.DefAdminUnitCode = QStringLiteral("AU1");
    editors.ComplaintEditor.DefOfficialCode = QStringLiteral("OFF1");
    editors.ComplQuestionsEditor.DefControlType = QStringLiteral("CT1");
    // The dialog works on a database local to this test, so it has to be gone before the test
    // ends; the assertion after the OK makes sure of that.
    QPointer<TApplicationSettingsEditorForm> form = open(&bare.database());
    for (const char* name : {"AdminUnitEdit", "DirectToEdit", "ControlTypeEdit", "IncNomenclatureEdit"}) {
        SCOPED_TRACE(name);
        // The edit is switched off when its handbook failed, so the user cannot change a record
        // that could not be shown to him.
        EXPECT_FALSE(form->Control<TLookUpEdit>(name)->isEnabled());
    }
    form->acCommit->trigger();
    formtest::ProcessReleases();
    ASSERT_TRUE(form.isNull());
    // The OK passes with these edits disabled and leaves their codes as they were; emptying them
    // would lose the user's defaults over a passing failure of the database.
    EXPECT_EQ(editors.ComplaintEditor.DefAdminUnitCode, QStringLiteral("AU1"));
    EXPECT_EQ(editors.ComplaintEditor.DefOfficialCode, QStringLiteral("OFF1"));
    EXPECT_EQ(editors.ComplQuestionsEditor.DefControlType, QStringLiteral("CT1"));
}

// The lookup each edit runs, with the options it sets on it.
TEST_F(SettingsEditorTest, EachHandbookEditRunsItsOwnLookUp)
{
    enum Kind { Units, ObtainingTypes, ControlTypes, Results, DocumentTypes, Nomenclature, Officials, Executives, Correspondents };
    struct Case {
        const char* edit;
        Kind kind;
        // Compared for the obtaining types alone; -1 fills the place for the other kinds.
        std::int32_t complaintKinds = -1; // obtaining types
        bool fullNames = false;           // officials
        const char* condition = "";       // officials
    };
    const Case cases[] = {
        {"AdminUnitEdit", Units},
        {"PRAdminUnitEdit", Units},
        {"DirectToEdit", Officials, -1, true},
        {"IncDefCuratorEdit", Officials, -1, true},
        {"PROfficialEdit", Officials, -1, true, "PRERECORD=1"},
        {"OralObtainingTypeEdit", ObtainingTypes, 1},
        {"PRObtainTypeEdit", ObtainingTypes, 1},
        {"WrittenObtainingTypeEdit", ObtainingTypes, 6},
        {"IncObtainTypeEdit", ObtainingTypes, 8},
        {"IncDocTypeEdit", DocumentTypes},
        {"OutDocTypeEdit", DocumentTypes},
        {"DispDocTypeEdit", DocumentTypes},
        {"IncNomenclatureEdit", Nomenclature},
        {"OutNomenclatureEdit", Nomenclature},
        {"DispNomenclatureEdit", Nomenclature},
        {"ControlTypeEdit", ControlTypes},
        {"ConsiderationResultEdit", Results},
        {"OutDocCorrespondentEdit", Correspondents},
        {"OutOfficialEdit", Officials, -1, true},
        {"DispOfficialEdit", Officials, -1, true},
        {"OutDocTypeFEdit", DocumentTypes},
        {"DispDocTypeFEdit", DocumentTypes},
        {"TaskManagerEdit", Officials},
        {"PrerecordOfficialEdit", Officials, -1, false, "PRERECORD=1"},
        {"TaskExecutiveEdit", Executives},
    };
    QPointer<TApplicationSettingsEditorForm> form = open();
    // Calls the edit's own handler to make the lookup without running it, so no list comes up. An
    // edit that is not found or has no handler gives null, which the caller's assertion reports
    // under the edit's name.
    const auto made = [&form](const char* name) {
        auto* edit = form->Control<TLookUpEdit>(name);
        std::unique_ptr<TDirectoryLookUp> lookUp;
        if (edit && edit->OnSelectData)
            edit->OnSelectData(edit, lookUp);
        return lookUp;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        std::unique_ptr<TDirectoryLookUp> lookUp = made(c.edit);
        ASSERT_NE(lookUp, nullptr);
        TDirectoryLookUp* l = lookUp.get();
        switch (c.kind) {
        case Units: EXPECT_NE(dynamic_cast<TAdminUnitsLookUp*>(l), nullptr); break;
        case ObtainingTypes: {
            auto* types = dynamic_cast<TObtainingTypesLookUp*>(l);
            ASSERT_NE(types, nullptr);
            // The edits of obtaining types make the same class, so the type alone would not tell
            // them apart: 1 is expected for the oral and prerecord edits, 6 for the written one, 8
            // for the incoming one.
            EXPECT_EQ(types->ComplaintKinds, c.complaintKinds);
            break;
        }
        case ControlTypes: EXPECT_NE(dynamic_cast<TComplControlTypeLookUp*>(l), nullptr); break;
        case Results: EXPECT_NE(dynamic_cast<TConsiderationResultLookUp*>(l), nullptr); break;
        case DocumentTypes: EXPECT_NE(dynamic_cast<TDocumentTypesLookUp*>(l), nullptr); break;
        case Nomenclature: EXPECT_NE(dynamic_cast<TNomOfAffairssLookUp*>(l), nullptr); break;
        case Executives: EXPECT_NE(dynamic_cast<TExecutivesLookUp*>(l), nullptr); break;
        case Correspondents: EXPECT_NE(dynamic_cast<TCorrespondentsLookUp*>(l), nullptr); break;
        case Officials: {
            auto* officials = dynamic_cast<TOfficialsLookUp*>(l);
            ASSERT_NE(officials, nullptr);
            // The table says full names, the lookup says short ones, hence the negation. The
            // condition below is compared for all officials, so an edit without one must leave it
            // empty.
            EXPECT_EQ(officials->UseShortName(), !c.fullNames);
            EXPECT_EQ(officials->ExtraCondition, QString::fromLatin1(c.condition));
            break;
        }
        }
    }
    // A curator is looked up among the officials, with full names.
    form->Control<QComboBox>("TaskExecutiveClassBox")->setCurrentIndex(1);
    std::unique_ptr<TDirectoryLookUp> curator = made("TaskExecutiveEdit");
    auto* officials = dynamic_cast<TOfficialsLookUp*>(curator.get());
    ASSERT_NE(officials, nullptr);
    EXPECT_FALSE(officials->UseShortName());
    // The lookup goes before the form whose handler made it.
    curator.reset();
    delete form;
}

// The directory command of each record edit of the filter pages opens the handbook by categories
// of its kind on the edit's record, as those of the card defaults do; the executive's follows
// the class of person chosen.
TEST_F(SettingsEditorTest, TheFilterPagesRecordEditsOpenTheirHandbookOnTheRecord)
{
    const std::pair<const char*, int> cases[] = {
        {"OutDocCorrespondentEdit", 6}, {"OutOfficialEdit", 1}, {"DispOfficialEdit", 1}, {"OutDocTypeFEdit", 7},
        {"DispDocTypeFEdit", 7},        {"TaskManagerEdit", 1}, {"PrerecordOfficialEdit", 1}, {"TaskExecutiveEdit", 2},
        {"AdminUnitEdit", 4},           {"DirectToEdit", 1},
    };
    QList<std::pair<int, int>> opened;
    // Takes the place of the handbook window: it notes the kind and the key it was asked for and
    // returns null, so no window opens. It holds a reference to `opened`, so it is replaced by an
    // empty opener before the test ends.
    RegisterWindow(wcCategoryItems, [&opened](const TWindowOpenArgs& a) -> TDBExtForm* {
        if (auto* f = dynamic_cast<TCategoryItemsSelectFilter*>(a.OpenParams))
            opened.append({f->CategoryKind, f->Key.ToInt()});
        return nullptr;
    });
    QPointer<TApplicationSettingsEditorForm> form = open();
    // Puts a key on the edit's record, runs the directory command and returns what the opener
    // noted. The pair {-1, -1} stands for no command or no request, and matches no expected pair.
    const auto directory = [&](const char* name, int key) {
        opened.clear();
        auto* edit = form->Control<TLookUpEdit>(name);
        if (!edit || !edit->OnLookUpDirectory)
            return std::pair{-1, -1};
        edit->Data()->Key = Variant(key);
        edit->OnLookUpDirectory(edit->Data());
        return opened.value(0, {-1, -1});
    };
    int key = 100;
    for (const auto& [name, kind] : cases) {
        // A key of its own for each edit, 101 for the first and 110 for the last, so a request
        // carrying another edit's record cannot pass.
        ++key;
        EXPECT_EQ(directory(name, key), std::pair(kind, key)) << name;
    }
    form->Control<QComboBox>("TaskExecutiveClassBox")->setCurrentIndex(1);
    // The edit that asked for kind 2 in the loop asks for kind 1 once the class is changed.
    EXPECT_EQ(directory("TaskExecutiveEdit", 7), std::pair(1, 7)) << "a curator is an official";
    RegisterWindow(wcCategoryItems, {});
    delete form;
}

// The dialog opens at its design height, at least its design width and no wider than its tree
// with the first page beside it, whatever page is wide, and can be finished with the mouse on a
// screen of 1024 by 768: a page that needs more room scrolls within the dialog.
TEST_F(SettingsEditorTest, TheDialogOpensAtItsDesignSizeAndFitsASmallScreen)
{
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    QCoreApplication::processEvents();
    // The design sizes are scaled as the form scales them, so the check does not depend on the
    // screen's resolution.
    EXPECT_EQ(form->height(), form->ScaleValue(480));
    EXPECT_GE(form->width(), form->ScaleValue(700));
    EXPECT_LE(form->width(), 1024);
    QSize least;
    // Goes through the pages by the number each tree entry carries and gathers the largest width
    // and the largest height apart: 700 by 480 and then 650 by 500 make 700 by 500.
    for (QTreeWidgetItemIterator it(form->SettingsTreeView); *it; ++it) {
        form->ShowPage((*it)->data(0, Qt::UserRole).toInt());
        least = least.expandedTo(form->minimumSizeHint().expandedTo(form->minimumSize()));
    }
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 768);
    // At the smallest size that suits all the pages, the two buttons still have to lie wholly
    // inside the dialog.
    form->resize(least);
    QCoreApplication::processEvents();
    for (const char* name : {"OkButton", "CancelButton"}) {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // The button's place is translated into the form's coordinates, because its own are
        // relative to the panel it stands on.
        EXPECT_TRUE(form->rect().contains(QRect(button->mapTo(form.data(), QPoint()), button->size()))) << name;
    }
    delete form;
}

// Every entry of the tree of pages is seen whole when the dialog opens, the deepest and longest
// ones too.
TEST_F(SettingsEditorTest, TheTreeShowsEveryEntryWhole)
{
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    QCoreApplication::processEvents();
    QTreeWidget* tree = form->SettingsTreeView;
    int entries = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++entries) {
        // The left edge already includes the indent of the entry's level, so a deep entry has less
        // room: one starting at 60 with a text of 180 needs a viewport of 240.
        const QRect shown = tree->visualItemRect(*it);
        const int text = tree->fontMetrics().horizontalAdvance((*it)->text(0));
        EXPECT_LE(shown.left() + text, tree->viewport()->width()) << (*it)->text(0).toStdString();
    }
    // A fixed number of entries, so an empty or shortened tree cannot pass the loop above
    // unnoticed. It has to change when a page is added.
    EXPECT_EQ(entries, 33);
    // A viewport wide enough is not yet visible: a tree reaching beyond its pane would be cut off
    // there.
    EXPECT_LE(tree->geometry().right(), tree->parentWidget()->contentsRect().right()) << "the pane holds the tree";
    form->close();
}

// One dialog goes through the rules in turn, so a block that leaves a bad value or a result behind
// would disturb those after it; the blocks clean up what would.
TEST_F(SettingsEditorTest, ThePagesKeepTheirRules)
{
    QPointer<TApplicationSettingsEditorForm> form = open();
    // The tree shows the page of its node, with the node's text or the page's own caption.
    form->ShowPage(70);
    EXPECT_EQ(form->PageFrame->title(), QStringLiteral("Реєстраційно-контрольні картки звернень"));
    form->ShowPage(6);
    EXPECT_EQ(form->HelpContext, 1004);
    form->ShowPage(5);
    EXPECT_EQ(form->HelpContext, 28);
    EXPECT_EQ(form->PageFrame->title(), QStringLiteral("Підтвердження"));

    // The composite search keeps one of its boxes.
    QCheckBox* boxes[] = {form->Control<QCheckBox>("SearchByCodeBox"), form->Control<QCheckBox>("SearchByNameBox"),
                          form->Control<QCheckBox>("SearchByOfficialBox")};
    // Leaves box i as the single one checked and then clicks it off; the next box has to come on
    // in its place. For the last, i = 2, that is (2 + 1) % 3 = 0, the first again.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (int j = 0; j < 3; ++j)
            boxes[j]->setChecked(i == j);
        boxes[i]->click();
        EXPECT_TRUE(boxes[(i + 1) % 3]->isChecked());
    }
    // No extended filters are kept without the filters.
    auto* filters = form->Control<QCheckBox>("SaveFormFiltersBox");
    auto* extended = form->Control<QCheckBox>("SaveExtendedFiltersBox");
    // Prepared by hand, so the click below starts from filters on and extended filters on,
    // whatever the stored settings were.
    filters->setChecked(true);
    extended->setEnabled(true);
    extended->setChecked(true);
    filters->click();
    EXPECT_FALSE(extended->isEnabled());
    EXPECT_FALSE(extended->isChecked());

    // Enter in the first box of a state group lands in its second box.
    for (auto [first, second] : {std::pair{"DefinitionBox", "ConsiderationBox"}, std::pair{"IncomeDefinitionBox", "IncomeExecutionBox"},
                                 std::pair{"RegisteredBox", "PreparedBox"}}) {
        SCOPED_TRACE(first);
        // Sent straight to the box, so the window need not be active. The form's focusWidget()
        // tells where the focus would be even then.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Control<QCheckBox>(first), &enter);
        EXPECT_EQ(form->focusWidget(), form->Control<QCheckBox>(second));
    }
    // Changing the executive's class forgets the executive.
    form->Holder()->TasksFilter->Executive.Key = Variant(5);
    form->Control<QComboBox>("TaskExecutiveClassBox")->setCurrentIndex(1);
    EXPECT_FALSE(form->Holder()->TasksFilter->Executive.HasValue());
    EXPECT_EQ(form->Holder()->TasksFilter->ExecutiveClass, 1);
    // The stage boxes stand in a group that says what they select.
    EXPECT_EQ(form->Control<QCheckBox>("St03Box")->parentWidget()->toolTip(),
              QStringLiteral("Відбір за поточним станом доручень"));

    // Each mail page holds its server's group, and the proxy's group inside it.
    for (auto [server, title, proxy] : {std::tuple{"SMTPServerEdit", "Відправлення пошти", "HTTPProxyServerEdit"},
                                        std::tuple{"POP3ServerEdit", "Прийом пошти", "POP3HTTPProxyServerEdit"}}) {
        SCOPED_TRACE(server);
        // The cast gives null when the edit does not stand directly in a group box, and the
        // assertion stops there before the titles are read.
        auto* serverBox = qobject_cast<QGroupBox*>(form->Control<QWidget>(server)->parentWidget());
        auto* proxyBox = qobject_cast<QGroupBox*>(form->Control<QWidget>(proxy)->parentWidget());
        ASSERT_TRUE(serverBox && proxyBox);
        EXPECT_EQ(serverBox->title(), QString::fromUtf8(title));
        EXPECT_EQ(proxyBox->title(), QStringLiteral("Проксі-сервер"));
        EXPECT_EQ(proxyBox->parentWidget(), serverBox);
    }
    // The outgoing and dispositive defaults stand framed as the defaults of new documents, and a
    // bad date there shows its card's page.
    for (auto [page, edit, date] : {std::tuple{94, "OutDocTypeEdit", "OutOtherDateEdit"},
                                    std::tuple{96, "DispNomenclatureEdit", "DispOtherDateEdit"}}) {
        SCOPED_TRACE(edit);
        auto* group = qobject_cast<QGroupBox*>(form->Control<QWidget>(edit)->parentWidget());
        ASSERT_TRUE(group);
        EXPECT_EQ(group->title(), QStringLiteral("Параметри за умовчуванням для нових документів"));
        form->Control<TLazyEdit>(date)->setText(QStringLiteral("99.99.9999"));
        // Another page is shown first, so arriving on the card's page can only come from the
        // failed check.
        form->ShowPage(1);
        // Set by hand to make the check run as it does for an OK, without closing the dialog; it
        // goes back to 0 after the check.
        form->ExecResult = 1;
        {
            ModalAnswerer answerer;
            EXPECT_FALSE(form->ValidateFilters(form->Filters));
        }
        EXPECT_EQ(form->CurrentPage(), page);
        // The bad date is removed, or the next card's check would stop at this one and show the
        // wrong page.
        form->Control<TLazyEdit>(date)->clear();
        form->ExecResult = 0;
    }
    // The ports follow the connection type and the receiving protocol.
    auto* smtpConnect = form->Control<QComboBox>("SMTPConnectBox");
    auto* smtpPort = form->Control<QLineEdit>("SMTPPortEdit");
    auto* pop3Connect = form->Control<QComboBox>("POP3ConnectBox");
    auto* protocol = form->Control<QComboBox>("EMailReceiveProtocolBox");
    auto* pop3Port = form->Control<QLineEdit>("POP3PortEdit");
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so it is sent by hand.
    const auto choose = [](QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // A port of the user's own, so the 465 that follows is seen to be put there by the choice of
    // connection.
    smtpPort->setText(QStringLiteral("2525"));
    choose(smtpConnect, 2);
    EXPECT_EQ(smtpPort->text(), QStringLiteral("465"));
    choose(smtpConnect, 1);
    EXPECT_EQ(smtpPort->text(), QStringLiteral("25"));
    choose(protocol, 1);
    // The port depends on both boxes: index 2 gives 993 with the second protocol and 995 with the
    // first, and connection 0 then gives 110. Changing either box has to recompute it.
    choose(pop3Connect, 2);
    EXPECT_EQ(pop3Port->text(), QStringLiteral("993"));
    choose(protocol, 0);
    EXPECT_EQ(pop3Port->text(), QStringLiteral("995"));
    choose(pop3Connect, 0);
    EXPECT_EQ(pop3Port->text(), QStringLiteral("110"));
    // A test against a closed port reports the failure and changes nothing.
    form->Control<QLineEdit>("POP3ServerEdit")->setText(QStringLiteral("127.0.0.1"));
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without any outside server.
    pop3Port->setText(QStringLiteral("1"));
    {
        ModalAnswerer answerer;
        form->Control<QPushButton>("TestPOP3ConnectButton")->click();
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_TRUE(answerer.Texts().constFirst().startsWith(QStringLiteral("Помилка при під’єднанні до поштового сервера:")));
    }
    // The test button reads the fields as they stand; the address typed for it must not enter the
    // settings being edited.
    EXPECT_NE(form->Holder()->Settings.POP3Params.Server, QStringLiteral("127.0.0.1"));

    // A colour matching no entry is "Інший" and comes back unchanged.
    GetApplicationSettings().ActiveEditorColor = 0x123456;
    delete form;
    form = open();
    EXPECT_EQ(form->Control<QComboBox>("ActiveEditorColorBox")->currentIndex(), 21);
    // The first call runs with the result of a dialog just opened, the second with that of an OK;
    // the colour is read from the holder after the second.
    EXPECT_TRUE(form->ValidateFilters(form->Filters));
    form->ExecResult = 1;
    ASSERT_TRUE(form->ValidateFilters(form->Filters));
    EXPECT_EQ(form->Holder()->Settings.ActiveEditorColor, 0x123456u);
    // The style's remove button follows the style.
    EXPECT_FALSE(form->Control<QWidget>("RemoveStyleButton")->isEnabled());
    delete form;
}

} // namespace

// The edits that hold a picked record or a typed pattern, and "Адресований": a double click looks
// up every record, Ctrl+Enter what is typed; when nothing is picked the typed text survives.
TEST_F(SettingsEditorTest, RecordOrPatternEditsKeepTheTypedTextWhenNothingIsPicked)
{
    // Two people with one surname: "Ґудзенко" matches both and brings up a list, "Ґудзенко О"
    // matches Олена alone. The organisations below repeat the names, so the correspondent's edit
    // can be given the same texts.
    execute(QStringLiteral("UPDATE OR INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CITIZEN_PICKUP_CODE, LASTNAME, SHORTNAME) VALUES "
                           "(990011, 'Gd1', 'Ґудзенко Олена Іванівна', 'Ґудзенко О.І.') MATCHING (CITIZEN_PICKUP_ID)"));
    execute(QStringLiteral("UPDATE OR INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CITIZEN_PICKUP_CODE, LASTNAME, SHORTNAME) VALUES "
                           "(990012, 'Gd2', 'Ґудзенко Петро Миколайович', 'Ґудзенко П.М.') MATCHING (CITIZEN_PICKUP_ID)"));
    execute(QStringLiteral("UPDATE OR INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_CODE, HIGHER_ORG_FULL_NAME) VALUES "
                           "(990011, 'Gd1', 'Ґудзенко Олена Іванівна') MATCHING (HIGHER_ORGANIZATION_ID)"));
    execute(QStringLiteral("UPDATE OR INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_CODE, HIGHER_ORG_FULL_NAME) VALUES "
                           "(990012, 'Gd2', 'Ґудзенко Петро Миколайович') MATCHING (HIGHER_ORGANIZATION_ID)"));
    struct Case {
        const char* edit;
        const char* picked; // the name shown for "Ґудзенко О"
        // Whether the focus leaves the edit once a record is picked: it does for "Адресований" and
        // stays for the three filter edits.
        bool movesOn;
    };
    const Case cases[] = {
        {"OutDocCorrespondentEdit", "Ґудзенко Олена Іванівна", false},
        {"OutOfficialEdit", "Ґудзенко Олена Іванівна", false},
        {"DispOfficialEdit", "Ґудзенко Олена Іванівна", false},
        {"IncDirectToEdit", "Ґудзенко О.І.", true},
    };
    // Every list window that comes up is closed without a choice.
    int listsShown = 0;
    QTimer closer;
    // The timer also fires inside the event loop of a modal window, which is what lets it close a
    // list while the call that opened it is still waiting. listsShown is declared before the timer
    // and so outlives it.
    QObject::connect(&closer, &QTimer::timeout, [&listsShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++listsShown;
            modal->close();
        }
    });
    closer.start(5);
    QPointer<TApplicationSettingsEditorForm> form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const auto ctrlEnter = [](QWidget* edit) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::sendEvent(edit, &key);
    };
    const auto doubleClick = [](QWidget* edit) {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &click);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto* edit = form->Control<TLookUpEdit>(c.edit);
        ASSERT_NE(edit, nullptr);
        // A double click lists everything; closing the list puts the pattern back.
        listsShown = 0;
        // A typed pattern that is not the name of a record, so finding it again afterwards shows
        // that it was put back and not looked up.
        edit->setText(QStringLiteral("Ґуд*зразок"));
        doubleClick(edit);
        EXPECT_EQ(listsShown, 1);
        EXPECT_EQ(edit->text(), QStringLiteral("Ґуд*зразок"));
        // The text alone is not enough: an edit that kept a record behind a restored pattern would
        // filter by the wrong thing.
        EXPECT_FALSE(edit->Data()->HasValue());
        // Ctrl+Enter on a text two records match lists them; closing the list keeps the text.
        listsShown = 0;
        edit->setText(QStringLiteral("Ґудзенко"));
        ctrlEnter(edit);
        EXPECT_EQ(listsShown, 1);
        EXPECT_EQ(edit->text(), QStringLiteral("Ґудзенко"));
        EXPECT_FALSE(edit->Data()->HasValue());
        // One record is taken at once.
        listsShown = 0;
        // The edit's page has to be shown for it to take the focus, which the last check of the
        // round compares.
        form->ShowPage(c.movesOn ? 931 : 104);
        // The lists of the two steps above were windows of their own, so the dialog is made active
        // again before the focus is set.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        edit->setFocus();
        edit->setText(QStringLiteral("Ґудзенко О"));
        ctrlEnter(edit);
        EXPECT_EQ(listsShown, 0);
        EXPECT_TRUE(edit->Data()->HasValue());
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.picked));
        EXPECT_EQ(form->focusWidget() != edit, c.movesOn);
    }
    // "Адресований" keeps the picked official by code.
    form->acCommit->trigger();
    formtest::ProcessReleases();
    ASSERT_TRUE(form.isNull());
    // Gd1 is the code of Олена Іванівна, the one record that "Ґудзенко О" matched.
    EXPECT_EQ(GetApplicationSettings().EditorsSettings.IncomingDocsEditor.DefDirectToCode, QStringLiteral("Gd1"));
}
