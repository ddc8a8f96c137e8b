// The application settings record: its defaults and copies, its storage on temporary hives
// (what is written sparsely, what always, the older mail layout, languages that are not
// installed, styles), the settings keys and folders, and the mail-server records with their
// enciphered passwords.
#include "framework/foundation/DBExtRegistry.h"
#include "platform/InterfaceStyle.h"
#include "platform/KeyboardLayout.h"
#include "platform/UserSecret.h"
#include "shell/ApplicationSettings.h"
#include "shell/Commontypes.h"
#include "shell/Regsettingspaths.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Each test drives the settings record against a temporary registry and reads the hive back
// through controllers of its own. Saving leaves out most values that equal their defaults, and
// loading puts a default where a value is missing, so the tests check both the names in a key and
// the fields of a second record. The fixture also moves the users' secret into a temporary folder,
// because mail passwords are enciphered with it. Settings paths, style and folders rest on
// process-wide state (a path-building function, the style being worn, environment variables), so
// the order of steps inside these tests matters.
const QString kSettingsKey = QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\AppSettings");
const QString kMailKey = QStringLiteral("Software\\Veltrano\\Korvanta\\Client\\EMail");

// Truncation lets a test rewrite a file it made before, as the folder test does with
// user-dirs.dirs. The file is closed when the function returns, so the text is on disk for the
// code that reads it next. A failed open marks the test as failed but ends only this helper, not
// its caller.
void writeFile(const QString& name, const QByteArray& text)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The temporary registry and folder are members, so they exist before SetUp runs and go only after
// TearDown, when the environment no longer names the folder.
class Settings : public ::testing::Test {
protected:
    // Any secret made during a test lands in the temporary folder, which is where the password
    // test looks for the file "mail-passwords".
    void SetUp() override
    {
        oldSecrets_ = qgetenv("RZ_USER_SECRETS");
        qputenv("RZ_USER_SECRETS", QFile::encodeName(secrets_.path()));
    }
    void TearDown() override { qputenv("RZ_USER_SECRETS", oldSecrets_); }

    // The names of the values of a key, or "<none>" when the key does not exist.
    QStringList values(const QString& key)
    {
        TWinRegistryController store;
        if (!store.OpenKey(key, false))
            return {QStringLiteral("<none>")};
        QStringList names;
        store.GetValueNames(names);
        // Sorted so that the expected lists can be written in alphabetical order, whatever order
        // the hive gives.
        names.sort();
        return names;
    }
    bool keyExists(const QString& key)
    {
        // A new controller has no key opened, so the full path is looked up and no earlier
        // position can affect the answer.
        TWinRegistryController store;
        return store.KeyExists(key);
    }
    // Save works on the key the controller has open and visits sub-keys from there. The path check
    // holds it to a rule: it must leave the controller on the key it was given, or a caller's next
    // write would land elsewhere.
    void save(const TApplicationSettings& settings)
    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kSettingsKey, true));
        settings.Save(&store);
        EXPECT_EQ(store.GetCurrentPath(), kSettingsKey);
    }
    void load(TApplicationSettings& settings)
    {
        TWinRegistryController store;
        // The key is created if absent, so a test can load from a hive with nothing in it. The
        // controller must be back on the same key afterwards, as with saving.
        ASSERT_TRUE(store.OpenKey(kSettingsKey, true));
        settings.Load(&store);
        EXPECT_EQ(store.GetCurrentPath(), kSettingsKey);
    }

    testsupport::TempRegistry registry_;
    testsupport::TempFolder secrets_;
    QByteArray oldSecrets_;
};

} // namespace

// Pins the values that sparse saving measures against: changing a default changes what an absent
// value means in hives that already exist.
TEST_F(Settings, AFreshRecordHoldsTheDefaults)
{
    const TApplicationSettings settings;
    EXPECT_EQ(settings.ActiveEditorColor, clInfoBk);
    EXPECT_TRUE(settings.Confirmations.Exit);
    EXPECT_TRUE(settings.Confirmations.DataChanging);
    EXPECT_TRUE(settings.SaveActiveWindows);
    EXPECT_TRUE(settings.SaveSettingsToDB);
    EXPECT_FALSE(settings.TimeMaskedEdit);
    EXPECT_EQ(settings.ExecutiveCmpositSearch, 7);
    EXPECT_EQ(settings.MultiSearchLeftDelimiter, QStringLiteral("{"));
    EXPECT_EQ(settings.MultiSearchRightDelimiter, QStringLiteral("}"));
    EXPECT_TRUE(settings.FormSettings.AutoSaveSettings);
    EXPECT_TRUE(settings.LookupSettings.MultiFieldsSearch);
    EXPECT_EQ(settings.RCCPrintSettings.FormPhaseCopies, 1);
    EXPECT_TRUE(settings.AffairPrintSettings.ShowPrintDialog);
    EXPECT_EQ(settings.EditorsSettings.PLUpdateDelay, 125);
    EXPECT_EQ(settings.EditorsSettings.ComplaintEditor.DefComplaintKind, 1);
    EXPECT_EQ(settings.EditorsSettings.ComplaintEditor.DefRegTime, 1);
    EXPECT_EQ(settings.EditorsSettings.IncomingDocsEditor.DefExecutionTerm, 30);
    EXPECT_EQ(settings.SMTPParams.Port, 25);
    EXPECT_EQ(settings.POP3Params.Port, 110);
    EXPECT_TRUE(settings.Style.IsSystem());
    EXPECT_EQ(settings.WorkLanguage, platform::CurrentKeyboardLayout());
    // The default language is not fixed: it is picked from the languages the record found
    // installed, so the expected value is worked out from the same list.
    const QList<int> locales = settings.InstalledLocales.Items;
    EXPECT_EQ(settings.InterfaceLocale, GetDefaultLocale(&locales));
    // The named colour is resolved through the application's palette, while a plain value is split
    // into bytes with red lowest: 0x00FF0000 has 255 in the third byte, which is blue.
    EXPECT_EQ(ColorValueToColor(clInfoBk), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(ColorValueToColor(0x00FF0000), QColor(0, 0, 255));
}

// The constructor is given a program path and finds its languages from the files beside it, so the
// test builds a small installation with a version file and, later, a Locales folder.
TEST_F(Settings, TheLanguagesAreThoseWithAResourceModule)
{
    testsupport::TempFolder folder;
    const QString program = folder.file(QStringLiteral("prog"));
    writeFile(program, "program");
    // With no Locales folder the language comes from the translation entry here: hexadecimal 0409
    // is 4 * 256 + 9 = 1033, the single language expected below.
    writeFile(program + QStringLiteral(".version"), "Fixed=1.0.0.1000\nTranslation=0409:04B0\n");
    {
        const TApplicationSettings settings(program);
        EXPECT_EQ(settings.InstalledLocales.Items, QList<std::int32_t>{1033});
        EXPECT_EQ(settings.InterfaceLocale, 1033);
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Locales")));
    writeFile(folder.file(QStringLiteral("Locales/prog.UKR.qm")), "qm");
    writeFile(folder.file(QStringLiteral("Locales/prog.ENU.qm")), "qm");
    // XYZ names no known language, so this module must add nothing to the list. The other two give
    // 1058 for UKR and 1033 for ENU.
    writeFile(folder.file(QStringLiteral("Locales/prog.XYZ.qm")), "qm");
    TApplicationSettings settings(program);
    // The list is in ascending order although the UKR file was written first, and 1033 stands in
    // it once. Positions count from zero, so index 1 is 1058.
    EXPECT_EQ(settings.InstalledLocales.Items, (QList<std::int32_t>{1033, 1058}));
    EXPECT_EQ(settings.GetInstalledLocalesCount(), 2);
    EXPECT_EQ(settings.GetInstalledLocale(1), 1058);

    // A copy takes everything but the languages, which stay each record's own.
    TApplicationSettings other(folder.file(QStringLiteral("none")));
    other.SettingsPathBuilder = &GetSettingsRegistryPath;
    other.Style = platform::InterfaceStyle{QStringLiteral("s"), {}, QStringLiteral("QLabel{}")};
    other.ActiveWindows = QStringLiteral("45056");
    other.SMTPParams.Server = QStringLiteral("mail.example.org");
    // Assignment must carry the path builder, the style and the nested mail records across, yet
    // leave the target's language list alone. A new field that belongs to the options has to
    // survive this too.
    settings = other;
    EXPECT_EQ(settings.InstalledLocales.Items, (QList<std::int32_t>{1033, 1058}));
    EXPECT_EQ(settings.SettingsPathBuilder, &GetSettingsRegistryPath);
    EXPECT_EQ(settings.Style, other.Style);
    EXPECT_EQ(settings.ActiveWindows, QStringLiteral("45056"));
    EXPECT_EQ(settings.SMTPParams.Server, QStringLiteral("mail.example.org"));
    // Assigning a record to itself must not clear it on the way.
    settings = settings;
    EXPECT_EQ(settings.ActiveWindows, QStringLiteral("45056"));
}

// Save has two classes of values: those written whatever they hold, and those written only when
// they differ from the default. A record of defaults therefore leaves just the first class, and
// the lists below spell it out key by key.
TEST_F(Settings, SavingTheDefaultsLeavesOnlyTheAlwaysWrittenValues)
{
    save(TApplicationSettings());
    // The key is the part that follows the settings key, so an empty text means the settings key
    // itself.
    struct Case {
        const char* key;
        QStringList names;
    };
    // The two registration-card keys share this list, and the three keys that follow them share
    // the shorter one.
    const QStringList regCard = {"AutoDetectPrintPhase", "ConsiderationPhaseCopies", "ExecutePhaseCopies",
                                 "FormPhaseCopies", "PrintUnderside", "ShowPrintDialog"};
    const QStringList cards = {"CardsCopies", "PrintUnderside", "ShowPrintDialog"};
    const Case cases[] = {
        {"", {"ExecutiveCmpositSearch"}},
        {"\\RCCPrintSettings", regCard},
        {"\\RCCIncPrintSettings", regCard},
        {"\\RCCOutPrintSettings", cards},
        {"\\ACCPrintSettings", cards},
        {"\\AffairPrintSettings", cards},
        {"\\Confirmations", {}},
        {"\\EditorsSettings", {"DataAutoComplite", "PLUpdateDelay"}},
        {"\\EditorsSettings\\ComplaintEditor", {}},
        {"\\EditorsSettings\\IncomingDocsEditor", {}},
        {"\\EditorsSettings\\ComplQuestionsEditor",
         {"CalculateFromFirstRegDate", "CheckRepeatedlyRoradozuro", "DefConsiderationResult", "DefControlType",
          "DefValidity", "GenConsiderationDate", "ReservedDays", "ReservedDaysWithControl"}},
        {"\\EditorsSettings\\OutgoingDocsEditor",
         {"CalculateDocNum", "DefDocTypeCode", "DefNomenclatureCode", "DefPagesCount", "DefRegDate", "DefRegDateTime"}},
        {"\\LookupSettings", {}},
        {"\\FormSettings", {}},
        {"\\GridSettings", {}},
    };
    // The whole list is compared, so a value that is newly written by default fails here as surely
    // as one that is lost.
    for (const Case& c : cases)
        EXPECT_EQ(values(kSettingsKey + QString::fromLatin1(c.key)), c.names) << c.key;
    // For these two keys only the number of values is checked, not their names.
    EXPECT_EQ(values(kSettingsKey + QStringLiteral("\\EditorsSettings\\PrerecordEditor")).size(), 11);
    EXPECT_EQ(values(kSettingsKey + QStringLiteral("\\EditorsSettings\\DispositiveDocsEditor")).size(), 7);
    // The mail servers have their keys in the registry, without values, and nothing under "EMail".
    EXPECT_EQ(values(kMailKey + QStringLiteral("\\SMTP")), QStringList());
    EXPECT_EQ(values(kMailKey + QStringLiteral("\\POP3")), QStringList());
    EXPECT_EQ(values(kMailKey), QStringList());
}

// A full round: change fields in the record and its nested parts, save, look at the names in the
// hive, load into a new record, then save defaults over it.
TEST_F(Settings, ChangedValuesAreWrittenAndReadBack)
{
    TApplicationSettings settings;
    settings.ActiveEditorColor = 0x0000FFFF;
    settings.Confirmations.Exit = false;
    settings.SaveActiveWindows = false;
    settings.ActiveWindows = QStringLiteral("45056;61441");
    settings.MultiSearchLeftDelimiter = QStringLiteral("[");
    settings.ExecutiveCmpositSearch = 3;
    settings.EditorsSettings.ComplaintEditor.DefComplaintMode = 2;
    settings.EditorsSettings.ComplaintEditor.DefRegDateTime = 44000.5;
    // This value is of the always-written class, so zero has to come back as a stored zero and not
    // be taken for a missing value.
    settings.EditorsSettings.ComplQuestionsEditor.DefValidity = 0;
    settings.EditorsSettings.DataAutoComplite = false;
    settings.RCCOutPrintSettings.CardsCopies = 3;
    settings.LookupSettings.AutoRefresh = true;
    settings.GridSettings.AutoFitColWidths = true;
    settings.FormSettings.SaveFormSize = false;
    settings.SMTPParams.Server = QStringLiteral("smtp.example.org");
    // Protocol 2 is allowed for the receiving server but not for the sending one, which would fall
    // back to 0; the protocol test further down has the cases.
    settings.POP3Params.SetProtocol(2);
    save(settings);

    struct Case {
        const char* key;
        const char* name;
    };
    // Only presence is asked for, because some of these keys hold always-written values or other
    // changed ones as well.
    for (const Case c : {Case{"", "ActiveEditorColor"}, Case{"\\Confirmations", "Exit"}, Case{"", "SaveActiveWindows"},
                         Case{"", "ActiveWindows"}, Case{"", "MultiSearchLeftDelimiter"},
                         Case{"\\EditorsSettings\\ComplaintEditor", "DefComplaintMode"},
                         Case{"\\EditorsSettings\\ComplaintEditor", "DefRegDateTime"},
                         Case{"\\LookupSettings", "AutoRefresh"}, Case{"\\GridSettings", "AutoFitColWidths"},
                         Case{"\\FormSettings", "SaveFormSize"}})
        EXPECT_TRUE(values(kSettingsKey + QString::fromLatin1(c.key)).contains(QString::fromLatin1(c.name)))
            << c.key << ' ' << c.name;
    // The mail keys have no always-written values, so here the list is exact: one changed field
    // gives one value, named with the prefix of its kind.
    EXPECT_EQ(values(kMailKey + QStringLiteral("\\SMTP")), QStringList{"SMTPServer"});
    EXPECT_EQ(values(kMailKey + QStringLiteral("\\POP3")), QStringList{"POP3Protocol"});

    // A new record holds defaults, so each changed field that matches below can only have come
    // from the hive.
    TApplicationSettings read;
    load(read);
    EXPECT_EQ(read.ActiveEditorColor, 0x0000FFFFu);
    EXPECT_FALSE(read.Confirmations.Exit);
    EXPECT_FALSE(read.SaveActiveWindows);
    EXPECT_EQ(read.ActiveWindows, QStringLiteral("45056;61441"));
    EXPECT_EQ(read.MultiSearchLeftDelimiter, QStringLiteral("["));
    EXPECT_EQ(read.ExecutiveCmpositSearch, 3);
    EXPECT_EQ(read.EditorsSettings.ComplaintEditor.DefComplaintMode, 2);
    // 44000.5 has an exact binary form, so the date and time can be compared for plain equality
    // after storage.
    EXPECT_EQ(read.EditorsSettings.ComplaintEditor.DefRegDateTime, 44000.5);
    EXPECT_EQ(read.EditorsSettings.ComplQuestionsEditor.DefValidity, 0);
    EXPECT_FALSE(read.EditorsSettings.DataAutoComplite);
    EXPECT_EQ(read.RCCOutPrintSettings.CardsCopies, 3);
    EXPECT_TRUE(read.LookupSettings.AutoRefresh);
    EXPECT_TRUE(read.GridSettings.AutoFitColWidths);
    EXPECT_FALSE(read.FormSettings.SaveFormSize);
    EXPECT_EQ(read.SMTPParams.Server, QStringLiteral("smtp.example.org"));
    EXPECT_EQ(read.POP3Params.Protocol, 2);

    // Saving the defaults again removes the sparse values.
    save(TApplicationSettings());
    EXPECT_EQ(values(kSettingsKey), QStringList{"ExecutiveCmpositSearch"});
    EXPECT_EQ(values(kSettingsKey + QStringLiteral("\\Confirmations")), QStringList());
}

// Every option is given a value other than its default first, so the test can tell loading a
// default from leaving a field untouched.
TEST_F(Settings, LoadingAnEmptyKeyGivesTheDefaults)
{
    TApplicationSettings settings;
    settings.SettingsPathBuilder = &GetSettingsRegistryPath;
    settings.FormSettings.StoreKind = 1;
    settings.ErrorLogging = false;
    settings.EditorsSettings.PLUpdateDelay = 7;
    settings.SMTPParams.Server = QStringLiteral("old");
    settings.Style = platform::InterfaceStyle{QStringLiteral("s"), {}, {}};
    // The helper creates the settings key, so Load finds it present but empty. Missing values must
    // reset the fields: ErrorLogging returns to true and the delay goes from 7 back to 125.
    load(settings);
    EXPECT_TRUE(settings.ErrorLogging);
    EXPECT_EQ(settings.EditorsSettings.PLUpdateDelay, 125);
    EXPECT_TRUE(settings.SMTPParams.Server.isEmpty());
    EXPECT_TRUE(settings.Style.IsSystem());
    // What is no option stays.
    EXPECT_EQ(settings.SettingsPathBuilder, &GetSettingsRegistryPath);
    EXPECT_EQ(settings.FormSettings.StoreKind, 1);
    // The ten sub-keys are made; no card key, no mail key.
    for (const char* sub : {"RCCPrintSettings", "RCCIncPrintSettings", "RCCOutPrintSettings", "ACCPrintSettings",
                            "AffairPrintSettings", "Confirmations", "EditorsSettings", "LookupSettings",
                            "FormSettings", "GridSettings"})
        EXPECT_TRUE(keyExists(kSettingsKey + u'\\' + QString::fromLatin1(sub))) << sub;
    // Loading creates only the first level of sub-keys. The card below EditorsSettings and the
    // mail key are looked for but not made.
    EXPECT_FALSE(keyExists(kSettingsKey + QStringLiteral("\\EditorsSettings\\ComplaintEditor")));
    EXPECT_FALSE(keyExists(kMailKey));
}

// A stored language counts only if it is in the record's list of installed ones; otherwise the
// record keeps to a language that is.
TEST_F(Settings, OnlyAnInstalledLanguageIsTaken)
{
    TApplicationSettings settings;
    // Taking the first entry needs a list that is not empty, which the default program path has to
    // provide.
    const std::int32_t installed = settings.InstalledLocales.Items.first();
    {
        // The controller lives in its own block, so it is gone before the helper opens the key
        // again.
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kSettingsKey, true));
        store.WriteInteger(QStringLiteral("InterfaceLocale"), 1049);
    }
    // The test means nothing if 1049 happens to be installed, so that is ruled out before loading.
    ASSERT_FALSE(settings.InstalledLocales.Items.contains(1049));
    load(settings);
    EXPECT_EQ(settings.InterfaceLocale, installed);
    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kSettingsKey, true));
        store.WriteInteger(QStringLiteral("InterfaceLocale"), installed);
    }
    // Now the other way round: the record holds the language that is not installed and the hive a
    // good one, so the stored value must replace it.
    settings.InterfaceLocale = 1049;
    load(settings);
    EXPECT_EQ(settings.InterfaceLocale, installed);
}

// Load reads the sending server from the SMTP sub-key and turns to the values directly under EMail
// only while that sub-key is missing. Saving writes to the sub-key, which ends the fallback.
TEST_F(Settings, TheOlderLayoutKeptTheSendingServerUnderEMail)
{
    {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kMailKey, true));
        store.WriteString(QStringLiteral("SMTPServer"), QStringLiteral("old.example.org"));
        store.WriteInteger(QStringLiteral("SMTPPort"), 587);
        // The receiving server has no such fallback.
        store.WriteString(QStringLiteral("POP3Server"), QStringLiteral("pop.example.org"));
    }
    TApplicationSettings settings;
    load(settings);
    EXPECT_EQ(settings.SMTPParams.Server, QStringLiteral("old.example.org"));
    EXPECT_EQ(settings.SMTPParams.Port, 587);
    EXPECT_TRUE(settings.POP3Params.Server.isEmpty());
    save(settings);
    // Both values differ from their defaults (an empty server and port 25), so the sparse save
    // writes both in the new place.
    EXPECT_EQ(values(kMailKey + QStringLiteral("\\SMTP")), (QStringList{"SMTPPort", "SMTPServer"}));
    // Once the sub-key is there it is the one read.
    TApplicationSettings again;
    again.SMTPParams.Server.clear();
    {
        TWinRegistryController store;
        // Opened without creating, which also shows that the save above made the sub-key.
        ASSERT_TRUE(store.OpenKey(kMailKey + QStringLiteral("\\SMTP"), false));
        store.WriteString(QStringLiteral("SMTPServer"), QStringLiteral("new.example.org"));
    }
    load(again);
    EXPECT_EQ(again.SMTPParams.Server, QStringLiteral("new.example.org"));
}

// The style is kept as one binary value in the key that is open, by a pair of methods apart from
// Save and Load. One controller stays on the settings key for the whole test.
TEST_F(Settings, TheStyleIsSavedAndLoadedAsAStream)
{
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(kSettingsKey, true));
    const platform::InterfaceStyle chosen{QStringLiteral("Office"), QStringLiteral("Fusion"), QStringLiteral("QLabel{}")};
    TApplicationSettings settings;
    settings.Style = chosen;
    // SaveStyle compares the record's style with the one the program wears, so the outcome below
    // depends on starting from the system style.
    ASSERT_TRUE(platform::InterfaceStyle::Active().IsSystem());
    settings.SaveStyle(&store);
    ASSERT_TRUE(store.ValueExists(QStringLiteral("ApplicationStyle")));

    TApplicationSettings read;
    read.LoadStyle(&store);
    EXPECT_EQ(read.Style, chosen);
    // Load leaves the system style: the style is read by itself.
    load(read);
    EXPECT_TRUE(read.Style.IsSystem());

    // A stream that is no style leaves the current one.
    const QByteArray junk("not a style");
    // Overwrites the good stream with bytes that do not parse. LoadStyle must then leave the
    // record as it was, not fall back to the system style.
    store.WriteBinaryData(QStringLiteral("ApplicationStyle"), junk.constData(), std::int32_t(junk.size()));
    read.Style = chosen;
    read.LoadStyle(&store);
    EXPECT_EQ(read.Style, chosen);

    // The system style removes the value.
    TApplicationSettings().SaveStyle(&store);
    EXPECT_FALSE(store.ValueExists(QStringLiteral("ApplicationStyle")));

    // A chosen style that the program already wears is not written.
    chosen.Apply();
    settings.SaveStyle(&store);
    EXPECT_FALSE(store.ValueExists(QStringLiteral("ApplicationStyle")));
    // The worn style belongs to the whole process, so it is put back; the tests that start from
    // the system style depend on it.
    platform::InterfaceStyle().Apply();
}

// The record only composes the sub-path and picks the kind of store; the builder turns these into
// a key. A builder that echoes its arguments makes both visible.
TEST_F(Settings, SettingsKeysGoThroughThePathBuilder)
{
    // The builder is a plain function pointer, so the lambda may capture nothing and has to record
    // into a static. Being static, the list outlives a run of the test and is cleared first.
    static std::vector<std::int32_t> kinds;
    kinds.clear();
    TApplicationSettings settings;
    settings.SettingsPathBuilder = [](std::int32_t kind, const QString& sub, bool reading) {
        kinds.push_back(kind);
        return QStringLiteral("Root\\") + sub + (reading ? QStringLiteral("|r") : QStringLiteral("|w"));
    };
    // An empty name gives the bare section without a trailing backslash; a name is joined with
    // one. The reading flag must reach the builder unchanged, shown by "|r" or "|w".
    EXPECT_EQ(settings.GetWindowSettingsPath(QString(), true), QStringLiteral("Root\\WindowSettings|r"));
    EXPECT_EQ(settings.GetWindowSettingsPath(QStringLiteral("Lookups\\Posts"), false),
              QStringLiteral("Root\\WindowSettings\\Lookups\\Posts|w"));
    EXPECT_EQ(settings.GetFilterSettingsPath(QString(), true), QStringLiteral("Root\\AppSettings\\FilterSettings|r"));
    EXPECT_EQ(settings.GetFilterSettingsPath(QStringLiteral("Tasks"), true),
              QStringLiteral("Root\\AppSettings\\FilterSettings\\Tasks|r"));
    // The two report paths get a backslash in front of what the builder returns, unlike the window
    // and filter paths.
    EXPECT_EQ(settings.GetReportDesignerSettingsPath(true), QStringLiteral("\\Root\\ReportSettings\\ReportDesigner|r"));
    EXPECT_EQ(settings.GetReportPreviewSettingsPath(false), QStringLiteral("\\Root\\ReportSettings\\ReportPreview|w"));
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}));

    kinds.clear();
    // StoreKind 1 is passed on for window and filter settings only. Report settings ask for kind 0
    // whatever the record says, hence 1, 1, 0, 0.
    settings.FormSettings.StoreKind = 1;
    settings.GetWindowSettingsPath(QStringLiteral("w"), true);
    settings.GetFilterSettingsPath(QStringLiteral("f"), true);
    settings.GetReportDesignerSettingsPath(true);
    settings.GetReportPreviewSettingsPath(true);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 1, 0, 0}));
    kinds.clear();
    settings.FormSettings.StoreKind = 2;   // any other kind is the registry
    settings.GetWindowSettingsPath(QStringLiteral("w"), true);
    EXPECT_EQ(kinds, std::vector<std::int32_t>{0});
}

// Covers where the folders lie, which of them are made on being asked for, and how stored paths
// override the defaults. The documents folder is steered through the XDG configuration, so nothing
// is made in the real one.
TEST_F(Settings, FoldersAndTheirOverrides)
{
    testsupport::TempFolder home;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString documents = home.file(QStringLiteral("Документи"));
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("config"))));
    writeFile(home.file(QStringLiteral("config/user-dirs.dirs")),
              "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    // Has to be set before the first folder is asked for, since the location of the documents
    // folder is looked up through it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.file(QStringLiteral("config"))));

    const QString user = documents + QStringLiteral("/Veltrano/Roradozuro");
    EXPECT_EQ(TApplicationSettings::GetUserDataFolder(), user);
    EXPECT_EQ(TApplicationSettings::GetExportsFolder(), user + QStringLiteral("/Дані"));
    EXPECT_EQ(TApplicationSettings::GetReportsFolder(), user + QStringLiteral("/Звіти"));
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/Дані")).isDir());
    const QString common = TApplicationSettings::GetCommonDataFolder();
    EXPECT_TRUE(common.endsWith(QStringLiteral("/Veltrano/Roradozuro/Solovar")));
    // The reports' folder the first member makes is the group's, whatever his file-creation mask.
    QDir(common + QStringLiteral("/Reports")).removeRecursively();
    // A mask of 022 takes the group's write permission from a newly made folder: 0775 would become
    // 0755. The check below passes only if the permission is given explicitly after the folder is
    // made. The old mask is kept to be put back right after the call.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(TApplicationSettings::GetCommonReportsFolder(), common + QStringLiteral("/Reports"));
    ::umask(mask);
    EXPECT_TRUE(QFileInfo(common + QStringLiteral("/Reports")).isDir());
    EXPECT_TRUE(QFileInfo(common + QStringLiteral("/Reports")).permission(QFileDevice::WriteGroup));
    // The styles folder is only named, not made: it is removed here and must still be absent after
    // the call.
    QDir(common + QStringLiteral("/Styles")).removeRecursively();
    EXPECT_EQ(TApplicationSettings::GetStylesFolder(), common + QStringLiteral("/Styles"));
    EXPECT_FALSE(QFileInfo(common + QStringLiteral("/Styles")).exists());

    struct Case {
        QString exports, reports;   // stored values; a null text is no value
        QString expectedExports, expectedReports;
    };
    const Case cases[] = {
        {QStringLiteral("/srv/exports"), QString(), QStringLiteral("/srv/exports"), user + QStringLiteral("/Звіти")},
        {QString(), QStringLiteral("/srv/reports"), user + QStringLiteral("/Дані"), QStringLiteral("/srv/reports")},
        // An emptied value is no override.
        {QStringLiteral(""), QStringLiteral(""), user + QStringLiteral("/Дані"), user + QStringLiteral("/Звіти")},
    };
    for (const Case& c : cases) {
        {
            TWinRegistryController store;
            // Removes what the previous case stored, so a null text really means that the value is
            // absent.
            store.DeleteKey(GetClientRegistryPath(QStringLiteral("Paths")));
            ASSERT_TRUE(store.OpenKey(GetClientRegistryPath(QStringLiteral("Paths")), true));
            // Null and empty differ here: QString() writes nothing, while an empty literal is not
            // null and is written as an empty value, as the last case needs.
            if (!c.exports.isNull())
                store.WriteString(QStringLiteral("Exports"), c.exports);
            if (!c.reports.isNull())
                store.WriteString(QStringLiteral("Reports"), c.reports);
        }
        // The folders of the previous case are removed, so finding them afterwards proves that
        // these calls made them.
        QDir(user).removeRecursively();
        EXPECT_EQ(TApplicationSettings::GetExportsFolder(), c.expectedExports);
        EXPECT_EQ(TApplicationSettings::GetReportsFolder(), c.expectedReports);
        // The default folders are made even when overridden.
        EXPECT_TRUE(QFileInfo(user + QStringLiteral("/Дані")).isDir());
        EXPECT_TRUE(QFileInfo(user + QStringLiteral("/Звіти")).isDir());
    }

    // A documents folder that cannot be made: the program's folder stands in.
    writeFile(home.file(QStringLiteral("plain")), "a file");
    writeFile(home.file(QStringLiteral("config/user-dirs.dirs")),
              "XDG_DOCUMENTS_DIR=\"" + home.file(QStringLiteral("plain/Documents")).toUtf8() + "\"\n");
    EXPECT_EQ(TApplicationSettings::GetUserDataFolder(), QCoreApplication::applicationDirPath());
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

// ---- mail-server parameters ----

TEST_F(Settings, MailServerDefaultsAndProtocols)
{
    const TMailServerParams sending(1), receiving(0);
    EXPECT_EQ(sending.Port, 25);
    EXPECT_EQ(sending.Protocol, 0);
    EXPECT_EQ(sending.HTTPProxyPort, 80);
    EXPECT_EQ(sending.GetKindName(), QStringLiteral("SMTP"));
    EXPECT_EQ(receiving.Port, 110);
    EXPECT_EQ(receiving.Protocol, 1);
    EXPECT_EQ(receiving.GetKindName(), QStringLiteral("POP3"));

    struct Case {
        std::int32_t kind;
        std::int32_t stored;
        std::int32_t expected;
    };
    // Each case is kind, stored value, expected value. A protocol the kind does not have becomes
    // that kind's default: kind 0 takes 2 but turns 0 and 7 into 1, while kind 1 turns 2 into 0.
    for (const Case c : {Case{0, 2, 2}, Case{1, 2, 0}, Case{0, 0, 1}, Case{1, 0, 0}, Case{0, 7, 1}}) {
        TWinRegistryController store;
        ASSERT_TRUE(store.OpenKey(kMailKey + QStringLiteral("\\Test"), true));
        TMailServerParams params(c.kind);
        store.WriteInteger(params.GetKindName() + QStringLiteral("Protocol"), c.stored);
        params.Load(&store);
        EXPECT_EQ(params.Protocol, c.expected) << c.kind << ' ' << c.stored;
        store.DeleteValue(params.GetKindName() + QStringLiteral("Protocol"));
    }

    TMailServerParams target(0);
    TMailServerParams source(1);
    source.Server = QStringLiteral("s");
    // Assignment takes the kind along with the values, so the receiving record becomes a sending
    // one.
    target = source;
    EXPECT_EQ(target.Kind, 1);
    EXPECT_EQ(target.Server, QStringLiteral("s"));
}

// The mail record saves into whichever key is open, and each value is written only when it differs
// from its default.
TEST_F(Settings, MailServerValuesAreWrittenSparsely)
{
    TWinRegistryController store;
    ASSERT_TRUE(store.OpenKey(kMailKey + QStringLiteral("\\SMTP"), true));
    TMailServerParams params(1);
    params.Save(&store);
    QStringList names;
    store.GetValueNames(names);
    EXPECT_TRUE(names.isEmpty()) << names.join(u',').toStdString();

    params.Server = QStringLiteral("smtp.example.org");
    params.ConnectType = 1;
    params.Port = 587;
    params.UseHTTPProxy = true;
    params.HTTPProxyServer = QStringLiteral("proxy");
    params.HTTPProxyPort = 3128;
    // The account is set before its password because the password is enciphered for that account.
    // The later order works as well, at the price of enciphering again.
    params.SetUser(QStringLiteral("clerk"));
    params.SetPassword(QStringLiteral("таємниця"));
    params.SetProxyUser(QStringLiteral("p"));
    params.SetProxyPassword(QStringLiteral("q"));
    params.Save(&store);
    names.clear();
    store.GetValueNames(names);
    names.sort();
    // Values of the server itself carry the prefix of the kind, while the proxy's values have the
    // same names for both kinds.
    EXPECT_EQ(names, (QStringList{"HTTPProxyPassword", "HTTPProxyPort", "HTTPProxyServer", "HTTPProxyUser",
                                  "SMTPConnectType", "SMTPPassword", "SMTPPort", "SMTPServer", "SMTPUser",
                                  "UseHTTPProxy"}));
    // No password stands in the hive as it was typed.
    EXPECT_NE(store.ReadString(QStringLiteral("SMTPPassword")), QStringLiteral("таємниця"));

    TMailServerParams read(1);
    // Filled in beforehand so that the check below shows a stored value replacing an old one.
    read.Server = QStringLiteral("kept?");
    read.Load(&store);
    EXPECT_EQ(read.Server, QStringLiteral("smtp.example.org"));
    EXPECT_EQ(read.GetPassword(), QStringLiteral("таємниця"));
    EXPECT_EQ(read.GetProxyPassword(), QStringLiteral("q"));
    // The enciphered text is stored and read back as it is, without being enciphered anew.
    EXPECT_EQ(read.Password, params.Password);

    // A value that is missing comes back as its default, not as what the record held.
    store.DeleteValue(QStringLiteral("SMTPServer"));
    read.Load(&store);
    EXPECT_TRUE(read.Server.isEmpty());
}

// The public Password field holds enciphered text in hexadecimal, and GetPassword deciphers it.
// The key depends on the kind, the account name and the user's secret, so the test changes each in
// turn and looks at what can still be read.
TEST_F(Settings, PasswordsFollowTheirAccountAndTheUsersSecret)
{
    TMailServerParams params(1);
    EXPECT_TRUE(params.Password.isEmpty());
    EXPECT_TRUE(params.GetPassword().isEmpty());
    params.SetUser(QStringLiteral("clerk"));
    params.SetPassword(QStringLiteral("секрет"));
    const QString stored = params.Password;
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(stored).hasMatch());
    // Setting the same name again leaves the text untouched; only a real change of account
    // enciphers the password anew.
    params.SetUser(QStringLiteral("clerk"));
    EXPECT_EQ(params.Password, stored);
    // The password is deciphered under the old name and enciphered under the new one, so the text
    // changes while the password stays readable.
    params.SetUser(QStringLiteral("chief"));
    EXPECT_NE(params.Password, stored);
    EXPECT_EQ(params.GetPassword(), QStringLiteral("секрет"));
    // Another kind with the same name has another key.
    TMailServerParams receiving(0);
    receiving.SetUser(QStringLiteral("chief"));
    // The enciphered text is copied directly, past SetPassword, so it is still under the sending
    // server's key. A wrong key must give an empty password, not garbled text.
    receiving.Password = params.Password;
    EXPECT_TRUE(receiving.GetPassword().isEmpty());
    // Text that is not the cipher's reads as no password.
    params.Password = QStringLiteral("not hex");
    EXPECT_TRUE(params.GetPassword().isEmpty());

    // The secret is the user's own file; without it the passwords cannot be read back.
    const QString file = secrets_.file(QStringLiteral("mail-passwords"));
    // The file is there because enciphering the first password made it. Its permissions must leave
    // the group and others out.
    ASSERT_TRUE(QFileInfo(file).isFile());
    const QFileDevice::Permissions permissions = QFileInfo(file).permissions();
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                | QFileDevice::WriteOther));
    EXPECT_EQ(platform::UserSecret(QStringLiteral("mail-passwords")).size(), 64);
    TMailServerParams again(1);
    again.SetUser(QStringLiteral("clerk"));
    again.SetPassword(QStringLiteral("x"));
    // Keeps the text made under the first secret, to be tried again once the secret has been
    // replaced.
    const QString underFirst = again.Password;
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_TRUE(again.GetPassword().isEmpty());
    EXPECT_TRUE(QFileInfo(file).isFile());   // a new secret was made
    // The first reading made the new secret; this one runs with that secret already in place and
    // must fail to decipher just the same.
    again.Password = underFirst;
    EXPECT_TRUE(again.GetPassword().isEmpty());
}
