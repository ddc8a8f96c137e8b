/*
 * Switches the interface language by installing, for each listed module, a .qm translation found
 * in a locales folder beside it. SwitchInterfaceLanguage turns the language into an abbreviation,
 * builds the file name from it, checks the versions and swaps the translators. The result for the
 * first module becomes the interface language, which Qt's own texts and the default locale then
 * follow. The current language, Qt's translator and the process-wide module list are shared state
 * without locks.
 */
#include "shell/Localization.h"

#include "framework/foundation/Fileservice.h"
#include "platform/SystemNames.h"
#include "shell/FileDialogLocale.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The id is compared with language ids from version information, the abbreviation becomes part of
// a translation's file name, and the other two select the Qt locale. A new language needs a row in
// the table below before it can be switched to.
struct LanguageName {
    int id;
    const char* abbreviation;
    QLocale::Language language;
    QLocale::Territory territory;
};
constexpr LanguageName kLanguages[] = {
    {1058, "UKR", QLocale::Ukrainian, QLocale::Ukraine},
    {1033, "ENU", QLocale::English, QLocale::UnitedStates},
    {1049, "RUS", QLocale::Russian, QLocale::Russia},
};

// Holds the language actually reached by the last switch, which may differ from the one asked for.
int g_interfaceLanguage = LANG_USER_DEFAULT_ID;

// Qt's own texts (file dialogs, standard buttons, the edit menu) in the interface language.
std::unique_ptr<QTranslator>& QtTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The locale of the interface language: the system's own for the user's default language.
QLocale InterfaceLocale(int language)
{
    for (const LanguageName& l : kLanguages)
        if (l.id == language)
            return QLocale(l.language, l.territory);
    return QLocale::system();
}

// The default locale (dates, numbers and month names of Qt's widgets and dialogs) and Qt's own
// texts follow the interface language.
void SwitchQtTexts(int language)
{
    const QLocale locale = InterfaceLocale(language);
    QLocale::setDefault(locale);
    LocalizeFileDialogs();

    std::unique_ptr<QTranslator>& current = QtTexts();
    // The application keeps plain pointers to installed translators, so the old one is taken out
    // before reset() destroys it. If no new file loads, the holder stays empty and Qt shows its
    // built-in English.
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current.reset();
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;   // Qt's texts are English as built
    auto translator = std::make_unique<QTranslator>();
    // The search goes from the full locale name to shorter ones, so qtbase_uk.qm can serve uk_UA.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        current = std::move(translator);
    }
}

// The fixed file version of the file's version information; false when it has none.
bool ReadFileVersion(const QString& fileName, TFileVersion& version)
{
    return GetFileVersion(fileName, version);
}

// The language of the first translation of the file's version information, or -1.
int ReadFileLanguage(const QString& fileName)
{
    QList<TLangAndCodePage> table;
    if (GetFileVersionTranslation(fileName, &table) <= 0 || table.isEmpty())
        return -1;
    // Further translations are ignored. A language of 0 is passed on as found, which is why
    // failure is negative.
    return table.first().wLanguage;
}

QString ProgramFileName()
{
    return platform::ProgramFilePath();
}

// <module folder>/<locales folder>/<module name without its extension>.<abbreviation>.qm
QString ResourceModuleName(const QString& moduleFile, const QString& folder,
                           const QString& abbreviation)
{
    const QFileInfo info(moduleFile);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension goes, and a name whose sole dot comes first stays whole. With folder
    // "lang" and UKR, /app/main.tool.exe gives /app/lang/main.tool.UKR.qm.
    if (dot > 0)
        name.truncate(dot);
    return info.absolutePath() + u'/' + folder + u'/' + name + u'.' + abbreviation
        + QStringLiteral(".qm");
}

bool VersionsMatch(const QString& moduleFile, const QString& resourceFile)
{
    TFileVersion moduleVersion, resourceVersion;
    const bool moduleHas = ReadFileVersion(moduleFile, moduleVersion);
    const bool resourceHas = ReadFileVersion(resourceFile, resourceVersion);
    // Version information on one side only is a mismatch; two files that both lack it match.
    if (moduleHas != resourceHas)
        return false;
    return !moduleHas || SameFileVersion(moduleVersion, resourceVersion);
}

}

QString GetLanguageAbbreviation(int language)
{
    if (language == LANG_USER_DEFAULT_ID) {
        // The user's default is matched by language alone, without the territory, so a British
        // English system also gives ENU.
        const QLocale::Language user = QLocale::system().language();
        for (const LanguageName& l : kLanguages)
            if (l.language == user)
                return QString::fromLatin1(l.abbreviation);
        return {};
    }
    for (const LanguageName& l : kLanguages)
        if (l.id == language)
            return QString::fromLatin1(l.abbreviation);
    return {};
}

// An empty file name means the program itself. The default is returned when no file name is known
// or the file names no language.
int GetModuleLanguage(const QString& moduleFileName, int defaultLanguage)
{
    const QString file = moduleFileName.isEmpty() ? ProgramFileName() : moduleFileName;
    if (file.isEmpty())
        return defaultLanguage;
    const int language = ReadFileLanguage(file);
    return language < 0 ? defaultLanguage : language;
}

TLocaleModules::TLocaleModules() = default;

TLocaleModules::~TLocaleModules()
{
    // Translators must leave the application before the list frees them, or it would keep dangling
    // pointers.
    for (Module& m : modules_)
        if (m.resource)
            QCoreApplication::removeTranslator(m.resource.get());
}

void TLocaleModules::Add(const QString& fileName)
{
    // Nothing is loaded yet; the module gets its translation at the next switch that is given this
    // list.
    modules_.push_back(Module{fileName, {}, nullptr});
}

QString TLocaleModules::ResourceModule(int index) const
{
    // The index is not checked. The name is empty while the module shows its own texts.
    return modules_[index].resourceFile;
}

TLocaleModules& TLocaleModules::Process()
{
    static TLocaleModules modules;
    // The program is entered on first use, before a caller can add anything, and so takes index 0,
    // the entry that decides the interface language.
    if (modules.Count() == 0)
        modules.Add(ProgramFileName());
    return modules;
}

void SwitchInterfaceLanguage(int language, const QString& localesFolder)
{
    SwitchInterfaceLanguage(language, localesFolder, TLocaleModules::Process());
}

void SwitchInterfaceLanguage(int language, const QString& localesFolder, TLocaleModules& modules)
{
    const QString abbreviation = GetLanguageAbbreviation(language);
    // An unsupported language ends the switch here, with the installed translators and the current
    // language untouched.
    if (abbreviation.isEmpty())
        return;
    int interfaceLanguage = LANG_USER_DEFAULT_ID;
    for (size_t i = 0; i < modules.modules_.size(); ++i) {
        TLocaleModules::Module& module = modules.modules_[i];
        const int moduleLanguage = GetModuleLanguage(module.fileName, LANG_USER_DEFAULT_ID);
        std::unique_ptr<QTranslator> loaded;
        QString loadedFile;
        // A module already in the wanted language needs no translation file.
        if (moduleLanguage != language && !module.fileName.isEmpty()) {
            const QString file = ResourceModuleName(module.fileName, localesFolder, abbreviation);
            if (QFileInfo(file).isFile() && VersionsMatch(module.fileName, file)) {
                auto translator = std::make_unique<QTranslator>();
                if (translator->load(file)) {
                    loaded = std::move(translator);
                    loadedFile = file;
                }
            }
        }
        // The old translator goes even when no new one was loaded, so the module falls back to its
        // own texts. It must be removed before the assignment below destroys it.
        if (module.resource)
            QCoreApplication::removeTranslator(module.resource.get());
        module.resource = std::move(loaded);
        module.resourceFile = loadedFile;
        // Qt asks the translator installed last first, so for a text found in several, later
        // modules win over earlier ones.
        if (module.resource)
            QCoreApplication::installTranslator(module.resource.get());
        // For a program in 1058 asked for 1033, this gives 1033 if the ENU file was loaded and
        // 1058 if not.
        if (i == 0)
            interfaceLanguage = module.resource ? language : moduleLanguage;
    }
    g_interfaceLanguage = interfaceLanguage;
    SwitchQtTexts(interfaceLanguage);
}

int GetInterfaceLanguage()
{
    return g_interfaceLanguage;
}

QList<int> InstalledInterfaceLanguages(const QString& moduleFileName, const QString& localesFolder)
{
    const QString module = moduleFileName.isEmpty() ? ProgramFileName() : moduleFileName;
    // The module's own language comes first and needs no file; the others follow in table order. A
    // 1058 module with UKR and ENU files gives 1058, 1033. Only the presence of a file is tested
    // here; versions are compared when switching.
    QList<int> languages{GetModuleLanguage(module, LANG_USER_DEFAULT_ID)};
    for (const LanguageName& l : kLanguages) {
        const QString file = ResourceModuleName(module, localesFolder, QString::fromLatin1(l.abbreviation));
        if (QFileInfo(file).isFile() && !languages.contains(l.id))
            languages.append(l.id);
    }
    return languages;
}
