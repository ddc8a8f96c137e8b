#pragma once
// The interface language. The program's texts are built in in its own language (the language
// of its version information); other languages come as Qt translation files in the folder
// "Locales" beside each module, named after the module file with its extension replaced by the
// language's three-letter abbreviation and ".qm" (roradozuro.UKR.qm). A translation is used
// only when its version equals the module's, or when neither carries a version.
//
// Language identifiers are Windows language numbers: 1058 Ukrainian, 1033 English, 1049
// Russian; 1024 stands for the user's default language.
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

inline constexpr int LANG_USER_DEFAULT_ID = 1024;

// The three-letter abbreviation of a language (UKR, ENU, RUS); empty for a language the system
// has no name for. 1024 gives the abbreviation of the user's system language.
QString GetLanguageAbbreviation(int language);

// The language of the first translation of the module file's version information; the
// default when the file has none. An empty file name stands for the program's executable.
int GetModuleLanguage(const QString& moduleFileName, int defaultLanguage);

// The modules whose texts follow the interface language, each with the translation loaded for
// it (its resource instance; none while it shows its built-in texts).
class TLocaleModules {
public:
    TLocaleModules();
    ~TLocaleModules();
    TLocaleModules(const TLocaleModules&) = delete;
    TLocaleModules& operator=(const TLocaleModules&) = delete;

    // The first module added is the program's main module.
    void Add(const QString& fileName);
    int Count() const { return int(modules_.size()); }
    const QString& FileName(int index) const { return modules_[index].fileName; }
    // The translation file in use for the module, or empty for the built-in texts.
    QString ResourceModule(int index) const;

    // The process's list: the program's executable.
    static TLocaleModules& Process();

private:
    friend void SwitchInterfaceLanguage(int, const QString&, TLocaleModules&);
    struct Module {
        QString fileName;
        QString resourceFile;
        std::unique_ptr<QTranslator> resource;
    };
    std::vector<Module> modules_;
};

// Switches every module to the translation of the language in the locales folder (or back to
// its built-in texts) and sets the interface language; Qt's own texts (dialogs, standard
// buttons, context menus) follow it from Qt's translations of the machine ("qtbase_uk"), and
// so does the default locale (dates, month names and numbers of Qt's widgets and file
// dialogs). A language without an abbreviation changes nothing. Texts read afterwards come in
// the new language; windows already built keep theirs.
void SwitchInterfaceLanguage(int language, const QString& localesFolder);
void SwitchInterfaceLanguage(int language, const QString& localesFolder, TLocaleModules& modules);

// The interface language the last switch set; 1024 before any switch.
int GetInterfaceLanguage();

// The languages the interface of the module can be switched to: first the module's own
// language (1024 when it has none), then every language of the system's table whose resource
// module is in the locales folder beside the module, each once.
QList<int> InstalledInterfaceLanguages(const QString& moduleFileName, const QString& localesFolder);
