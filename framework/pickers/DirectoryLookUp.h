#pragma once
// The non-visual object that resolves what the user typed into a lookup edit against one
// handbook. It runs its search query for the text, takes the record at once when exactly one
// matches, otherwise shows its lookup window for the user to choose, and finally writes the
// chosen record into the edit's TLookUpEditData and refreshes every edit on that data.
//
// The class is abstract in use: each handbook lookup derives from it (as a rule through the
// list, category or tree lookups, which supply the window) and gives the search SQL, its
// parameters, the copying of the chosen row and the not-found message. A lookup lives for one
// run: the owner form makes it in the edit's OnSelectData handler, the edit runs Execute and
// frees it. Code may also make one from a TLookUpRequest and run it without an edit.
//
// Make lookups with NewDirectoryLookUp<T>(...), which completes the construction once the
// heir has set SettingsPath (Execute completes it too when that was left out).
#include "framework/grid/DBExtFwd.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class TIBDatabase;
class TIBQuery;
class TIBTransaction;
class TLookUpEdit;
class TLookUpEditData;

// The options of the lookups; every lookup starts with a copy of the global default, which the
// application settings keep under their sub-key "LookupSettings".
struct TDirectoryLookUpSettings {
    // The lookup window searches again while the user types,
    bool AutoRefresh = false;
    // that many milliseconds after the last change.
    std::int32_t AutoRefreshDelay = 200;
    // Heirs search the typed text in all their text fields, not only the shown one.
    bool MultiFieldsSearch = true;
    // A single active match is taken even when records not in use would match too.
    bool IgnoreStateOnAutoSearch = true;

    void SetDefaults() { *this = TDirectoryLookUpSettings(); }
    void Assign(const TDirectoryLookUpSettings& other) { *this = other; }
    // Reads the four from the store's current key; a missing value takes its default (not the
    // current value). Nothing for a null store.
    void LoadFromStore(TBaseRegistryController* store);
    // Writes the four; values equal to their defaults are deleted. Nothing for a null store.
    void SaveToStore(TBaseRegistryController* store) const;
};

// The global default that every new lookup copies; the application settings overwrite it when
// they are applied.
TDirectoryLookUpSettings& DefaultDirectoryLookUpSettings();

// A lookup run without an edit.
struct TLookUpRequest {
    bool AlwaysShowForm = false;
    bool IncludeInactive = false;
    bool DataNeeded = false;
    TLookUpEditData* Data = nullptr; // not owned
    std::int32_t TextIndex = 0;
    QString SearchText;
};

class TDirectoryLookUp {
public:
    TDirectoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                     TIBTransaction* transaction);
    TDirectoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request,
                     TIBTransaction* transaction);
    // Writes the per-lookup "AutoRefresh" back into the registry, then frees the query.
    virtual ~TDirectoryLookUp();
    TDirectoryLookUp(const TDirectoryLookUp&) = delete;
    TDirectoryLookUp& operator=(const TDirectoryLookUp&) = delete;

    // Runs once, after the heirs' constructors: reads "AutoRefresh" of SettingsPath from the
    // registry (whatever store the application uses for window settings).
    void AfterConstruction();

    bool AlwaysShowForm = false;
    QString StateFilterCaption;
    bool IncludeInactive = false;
    bool DataNeeded = false;
    std::int32_t ListHeight = 202; // design pixels
    std::int32_t ListWidth = 273;
    TDBExtForm* LookUpForm = nullptr; // the window while it is shown; not owned
    TLookUpEditData* Data = nullptr;  // not owned; may be null
    QString FormCaption;
    std::int32_t WindowCode = 0;      // passed with database errors
    QString EditText;                 // restored as the search text at the end of a run
    TDBExtForm* OwnerForm = nullptr;  // owner of the window and of messages
    std::int32_t TextIndex = 0;
    QString SearchText;
    QString SettingsPath;             // window state and "AutoRefresh"
    QString SaveSettingsPath;         // for saving the window state; SettingsPath when empty
    TDirectoryLookUpSettings Settings;
    bool HasStateFilter = false;      // the handbook flags records as not in use
    bool HandbookEmpty = false;       // the last run found no record at all, whatever was typed
    // Opens the handbook modally so that the user may add the record he lacks; empty when the
    // handbook is not offered. The edit sets it from its own handbook request.
    std::function<void()> OpenHandbook;
    // Set by the not-found message when the user chose to open the handbook: the run opens it
    // and then looks again, taking what was added.
    bool HandbookRequested = false;
    // The handbook was opened in this run: looking again after it closed asks no more.
    bool HandbookOffered = false;

    TLocalDataModule* DataModule() const { return dataModule_.get(); }
    // The lookup's one query; null without a database.
    TIBQuery* GetDataSet() const;

    // The hooks, in the order of their slots.
    // ORDER BY text appended to the search query.
    virtual QString GetOrderByText();
    virtual void SetTextIndex(std::int32_t index);
    // Copies the current record of the dataset into Data.
    virtual bool SelectRecord(TIBQuery* dataSet);
    // Shows the window modally and keeps it in lookUpForm while it is shown; 1 means a record
    // was chosen (the search query stands on it). The base has no window and answers 0.
    virtual std::int32_t ShowLookUpForm(TDBExtForm* ownerForm, TDBExtForm*& lookUpForm);
    // The whole run; true when the edit may be left (a value was taken, or none is needed).
    virtual bool Execute(bool showAll);
    virtual void DataOpened(TIBQuery* dataSet);
    virtual void DoDataOpened(TIBQuery* dataSet);
    // A query that re-reads the chosen record; empty: the search row itself is used.
    virtual QString GetItemSQL(TIBQuery* dataSet);
    // The search for SearchText, IncludeInactive and the options; empty: nothing is found.
    virtual QString GetSearchSQL();
    // 0 nothing, 1 one record, 2 several (at most two are fetched).
    virtual std::int32_t GetFoundState(TIBQuery* dataSet);
    // Called at the end of every run that reaches a result; heirs tell the user when the data
    // has no value and DataNeeded is on.
    virtual void NotFound();
    // Fills the query's parameters; queryKind 0 the search, 1 the item query (then given).
    virtual void SetQueryParams(TIBQuery* query, std::int32_t queryKind, TIBQuery* itemQuery);
    virtual void AfterSearch(TIBQuery* dataSet);

    // Runs the search query; a database error goes to the error handler and counts as nothing.
    std::int32_t RunSearch();
    // Copies the current record (re-read through GetItemSQL when given) into Data.
    bool TakeFoundRecord();

private:
    void init(TIBDatabase* database, TIBTransaction* transaction);
    bool databaseErrorShown() const;
    // Opens the handbook when the user asked for it; true when it was opened, and the next
    // search then sees what was written there meanwhile.
    bool openRequestedHandbook();

    std::unique_ptr<TLocalDataModule> dataModule_;
    bool constructed_ = false;
    bool ownTransaction_ = false;     // the query runs in the lookup's own transaction
    bool lookingAgain_ = false;       // Execute runs again after the handbook it opened
};

// Makes a lookup and completes its construction.
template <class T, class... Args> std::unique_ptr<T> NewDirectoryLookUp(Args&&... args)
{
    auto lookUp = std::make_unique<T>(std::forward<Args>(args)...);
    lookUp->AfterConstruction();
    return lookUp;
}
