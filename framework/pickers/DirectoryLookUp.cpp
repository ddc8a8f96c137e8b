/*
 * Drives a lookup run through one reusable query and the hooks that heirs override. Execute calls
 * RunSearch, widens the search while nothing is found, then takes the single record, shows the
 * window or reports that there is nothing. SearchText and IncludeInactive are working state that
 * changes between searches, while EditText keeps the typed text. RunSearch leaves the query open
 * on its result, and TakeFoundRecord relies on that row.
 */
#include "framework/pickers/DirectoryLookUp.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include <QScopedValueRollback>

#include <exception>

namespace {

// Read by AfterConstruction and written by the destructor under SettingsPath, so both must use the
// same name.
const QString kAutoRefresh = QStringLiteral("AutoRefresh");

// Execute compares SearchText with this to know that the widest search has been tried. Text typed
// as the bare wildcard therefore skips that widening step.
QString Wildcard()
{
    return QString(GetLikeWildcard());
}

} // namespace

// ---- TDirectoryLookUpSettings ----

void TDirectoryLookUpSettings::LoadFromStore(TBaseRegistryController* store)
{
    if (!store)
        return;
    // Values are read into a separate object and assigned at the end, so a read that throws leaves
    // the current settings untouched.
    const TDirectoryLookUpSettings defaults;
    TDirectoryLookUpSettings read;
    store->ReadBoolDef(QStringLiteral("AutoRefresh"), read.AutoRefresh, defaults.AutoRefresh);
    store->ReadIntegerDef(QStringLiteral("AutoRefreshDelay"), read.AutoRefreshDelay, defaults.AutoRefreshDelay);
    store->ReadBoolDef(QStringLiteral("IgnoreStateOnAutoSearch"), read.IgnoreStateOnAutoSearch,
                       defaults.IgnoreStateOnAutoSearch);
    store->ReadBoolDef(QStringLiteral("MultiFieldsSearch"), read.MultiFieldsSearch, defaults.MultiFieldsSearch);
    *this = read;
}

void TDirectoryLookUpSettings::SaveToStore(TBaseRegistryController* store) const
{
    if (!store)
        return;
    const TDirectoryLookUpSettings defaults;
    store->WriteBoolDef(QStringLiteral("AutoRefresh"), AutoRefresh, defaults.AutoRefresh);
    store->WriteIntegerDef(QStringLiteral("AutoRefreshDelay"), AutoRefreshDelay, defaults.AutoRefreshDelay);
    store->WriteBoolDef(QStringLiteral("IgnoreStateOnAutoSearch"), IgnoreStateOnAutoSearch,
                        defaults.IgnoreStateOnAutoSearch);
    store->WriteBoolDef(QStringLiteral("MultiFieldsSearch"), MultiFieldsSearch, defaults.MultiFieldsSearch);
}

TDirectoryLookUpSettings& DefaultDirectoryLookUpSettings()
{
    // Created on the first call. Lookups copy it in init, so a later change reaches new lookups
    // but not those already made.
    static TDirectoryLookUpSettings settings;
    return settings;
}

// ---- TDirectoryLookUp ----

TDirectoryLookUp::TDirectoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                   TIBTransaction* transaction)
    : OwnerForm(ownerForm)
{
    init(database, transaction);
    // Without an edit the fields keep their defaults: Data stays null, DataNeeded false and the
    // text empty.
    if (edit) {
        DataNeeded = edit->DataNeeded();
        Data = edit->Data();
        EditText = edit->text();
        TextIndex = edit->TextIndex();
    }
    SearchText = EditText;
}

TDirectoryLookUp::TDirectoryLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                   const TLookUpRequest& request, TIBTransaction* transaction)
    : OwnerForm(ownerForm)
{
    init(database, transaction);
    AlwaysShowForm = request.AlwaysShowForm;
    IncludeInactive = request.IncludeInactive;
    DataNeeded = request.DataNeeded;
    Data = request.Data;
    TextIndex = request.TextIndex;
    EditText = request.SearchText;
    SearchText = EditText;
}

void TDirectoryLookUp::init(TIBDatabase* database, TIBTransaction* transaction)
{
    Settings = DefaultDirectoryLookUpSettings();
    // Remembers whether the caller supplied a transaction. openRequestedHandbook commits only when
    // it did not, so a caller's transaction is not ended there.
    ownTransaction_ = transaction == nullptr;
    if (database) {
        dataModule_ = std::make_unique<TLocalDataModule>(database, transaction, nullptr);
        // This becomes query 0, the one GetDataSet returns. Without a database no query is added
        // and GetDataSet answers null.
        dataModule_->AddQuery(false, true, 0);
    } else {
        dataModule_ = std::make_unique<TLocalDataModule>(nullptr);
    }
}

void TDirectoryLookUp::AfterConstruction()
{
    // NewDirectoryLookUp calls this and Execute calls it again. The guard keeps the second call
    // from overwriting an AutoRefresh changed in between.
    if (constructed_)
        return;
    constructed_ = true;
    if (SettingsPath.isEmpty())
        return;
    // Auto refresh is a habit of this machine's user: always the registry.
    TWinRegistryController registry;
    // The current value, copied from the global default, serves as the fallback when nothing is
    // stored.
    if (registry.OpenKey(SettingsPath, false))
        registry.ReadBoolDef(kAutoRefresh, Settings.AutoRefresh, Settings.AutoRefresh);
}

TDirectoryLookUp::~TDirectoryLookUp()
{
    // A lookup that never completed its construction has not read the stored value, so it must not
    // write over it.
    if (constructed_ && !SettingsPath.isEmpty()) {
        // An exception leaving a destructor would end the program, hence the catch around the
        // registry work.
        try {
            TWinRegistryController registry;
            if (registry.OpenKey(SettingsPath, true))
                registry.WriteBoolDef(kAutoRefresh, Settings.AutoRefresh,
                                      DefaultDirectoryLookUpSettings().AutoRefresh);
        } catch (const std::exception&) {
            // A setting that cannot be written is lost; the lookup goes regardless.
        }
    }
}

TIBQuery* TDirectoryLookUp::GetDataSet() const
{
    if (!dataModule_ || !dataModule_->Database() || dataModule_->QueryCount() == 0)
        return nullptr;
    return dataModule_->GetQuery(0)->Query();
}

QString TDirectoryLookUp::GetOrderByText()
{
    return QString();
}

void TDirectoryLookUp::SetTextIndex(std::int32_t index)
{
    TextIndex = index;
}

bool TDirectoryLookUp::SelectRecord(TIBQuery*)
{
    return true;
}

std::int32_t TDirectoryLookUp::ShowLookUpForm(TDBExtForm*, TDBExtForm*&)
{
    return 0;
}

void TDirectoryLookUp::DataOpened(TIBQuery* dataSet)
{
    DoDataOpened(dataSet);
}

void TDirectoryLookUp::DoDataOpened(TIBQuery*) {}

QString TDirectoryLookUp::GetItemSQL(TIBQuery*)
{
    return QString();
}

QString TDirectoryLookUp::GetSearchSQL()
{
    return QString();
}

// Next makes the query fetch a second row if there is one, and First goes back so that
// SelectRecord reads the first. One match leaves FetchedCount at 1 and gives 1; fifty matches
// fetch two rows and give 2.
std::int32_t TDirectoryLookUp::GetFoundState(TIBQuery* dataSet)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return 0;
    dataSet->Next();
    dataSet->First();
    return dataSet->FetchedCount() < 2 ? 1 : 2;
}

void TDirectoryLookUp::NotFound() {}

void TDirectoryLookUp::SetQueryParams(TIBQuery*, std::int32_t, TIBQuery*) {}

void TDirectoryLookUp::AfterSearch(TIBQuery*) {}

bool TDirectoryLookUp::databaseErrorShown() const
{
    return LookUpForm && LookUpForm->isVisible();
}

// The SQL text is replaced only while the query is closed, and the parameters are filled after it
// because they belong to the new text. Without a database the query is null, yet DataOpened,
// GetFoundState and AfterSearch still receive it, so overrides must accept null.
std::int32_t TDirectoryLookUp::RunSearch()
{
    const QString sql = GetSearchSQL();
    if (sql.isEmpty())
        return 0;
    try {
        TIBQuery* query = GetDataSet();
        if (query) {
            query->Close();
            query->SQL().clear();
            query->SQL() << sql << GetOrderByText();
            SetQueryParams(query, 0, nullptr);
            query->Open();
        }
        DataOpened(query);
        // Counted before AfterSearch, so whatever that hook does with the query cannot change the
        // answer.
        const std::int32_t found = GetFoundState(query);
        AfterSearch(query);
        return found;
    } catch (const EIBError& error) {
        ProcessDatabaseError(dataModule_.get(), error, WindowCode, LookUpForm, {}, databaseErrorShown());
        return 0;
    }
}

bool TDirectoryLookUp::TakeFoundRecord()
{
    try {
        TIBQuery* query = GetDataSet();
        // Asked for while the search row is still current. The same query is then closed and
        // reused, so a key needed by SetQueryParams has to be picked up from the row here.
        const QString sql = GetItemSQL(query);
        if (sql.isEmpty())
            return Data ? SelectRecord(query) : false;
        if (!query)
            return false;
        query->Close();
        query->SQL().clear();
        query->SQL() << sql;
        SetQueryParams(query, 1, query);
        query->Open();
        const bool selected = Data ? SelectRecord(query) : false;
        query->Close();
        return selected;
    } catch (const EIBError& error) {
        return ProcessDatabaseError(dataModule_.get(), error, WindowCode, LookUpForm, {},
                                    databaseErrorShown());
    }
}

bool TDirectoryLookUp::openRequestedHandbook()
{
    if (!HandbookRequested || !OpenHandbook)
        return false;
    // Reset before the handbook opens, so the repeated run opens it again only on a new request.
    HandbookRequested = false;
    if (TIBQuery* query = GetDataSet()) {
        query->Close();
        // A snapshot of its own would still show the handbook as it was before.
        TIBTransaction* transaction = query->Transaction();
        if (ownTransaction_ && transaction && transaction->InTransaction())
            transaction->Commit();
    }
    OpenHandbook();
    HandbookOffered = true;
    return true;
}

bool TDirectoryLookUp::Execute(bool showAll)
{
    enum class Outcome { One, Nothing, Several };
    // A run of its own, not the look again after the handbook it opened.
    if (!lookingAgain_)
        HandbookOffered = false;
    // Repeats the run with lookingAgain_ set, which keeps the inner Execute from clearing
    // HandbookOffered. The rollback restores the flag on return and on an exception.
    const auto lookAgain = [this, showAll] {
        const QScopedValueRollback again(lookingAgain_, true);
        return Execute(showAll);
    };
    try {
        AfterConstruction();
        HandbookEmpty = false;
        std::int32_t found = RunSearch();
        bool nothing = false;
        // Widens step by step. With a state filter and unmatched text "abc", the searches are:
        // "abc" active, "abc" with inactive, wildcard active, wildcard with inactive; only when
        // the last also gives 0 is the handbook empty. Without the filter, or with IncludeInactive
        // already on, just the text and the wildcard are tried. A widened result is judged like
        // the first: one record is taken, several open the window.
        while (found == 0) {
            if (HasStateFilter && !IncludeInactive) {
                // Records not in use are included from now on when they match.
                IncludeInactive = true;
                found = RunSearch();
                if (found != 0)
                    break;
                if (SearchText == Wildcard()) {
                    nothing = true;
                    break;
                }
                // The wildcard search starts with active records again; inactive ones join only if
                // that finds nothing.
                IncludeInactive = false;
            } else if (SearchText == Wildcard()) {
                nothing = true;
                break;
            }
            SearchText = Wildcard();
            found = RunSearch();
        }

        HandbookEmpty = nothing;
        Outcome outcome = Outcome::Several;
        if (nothing)
            outcome = Outcome::Nothing;
        else if (found == 1) {
            outcome = Outcome::One;
            // Checks whether inactive records make the single match ambiguous. One active and one
            // inactive match give found 1 but withInactive 2, so the user chooses. A count of 0
            // means the check failed; the extra RunSearch then reopens the query on the active
            // record for TakeFoundRecord.
            if (HasStateFilter && !IncludeInactive && !Settings.IgnoreStateOnAutoSearch) {
                IncludeInactive = true;
                const std::int32_t withInactive = RunSearch();
                IncludeInactive = false;
                if (withInactive == 2)
                    outcome = Outcome::Several;
                else if (withInactive == 0 && RunSearch() == 0)
                    // The re-check failed and the record cannot be found again.
                    outcome = Outcome::Nothing;
            }
        }

        bool show = outcome == Outcome::Several || AlwaysShowForm;
        bool take = false;
        if (show) {
            // Closed before the window takes over. When ShowLookUpForm answers 1, it must have
            // left the query on the chosen row, since TakeFoundRecord reads from there.
            if (TIBQuery* query = GetDataSet())
                query->Close();
            // Text that matches several records no longer stands for the old key, so it is dropped
            // before the user chooses. A showAll run keeps it.
            if (outcome == Outcome::Several && !showAll && Data && Data->HasValue())
                Data->Key = Variant();
            const std::int32_t chosen = ShowLookUpForm(OwnerForm, LookUpForm);
            if (chosen == 1) {
                if (OwnerForm)
                    OwnerForm->repaint();
                take = true;
            } else {
                // Cancelled.
                SearchText = EditText;
                if (!Data)
                    return false;
                if (!Data->HasValue() && !DataNeeded)
                    Data->Clear(true);
                NotFound();
                if (openRequestedHandbook())
                    return lookAgain();
                return Data->HasValue();
            }
        } else if (outcome == Outcome::One) {
            take = true;
        }

        if (take) {
            if (Data)
                Data->Clear(false);
            const bool ok = TakeFoundRecord();
            // Editors are refreshed only after a successful copy.
            if (ok && Data)
                Data->UpdateEditors(nullptr);
            SearchText = EditText;
            // Called after a successful take as well, so an override has to check for itself
            // whether a value is missing.
            if (Data)
                NotFound();
            return ok;
        }

        // Nothing found.
        if (Data)
            Data->Clear(!DataNeeded);
        // Restored before NotFound, so a message built there sees the typed text and not the
        // wildcard.
        SearchText = EditText;
        NotFound();
        if (openRequestedHandbook())
            return lookAgain();
        return !DataNeeded;
    } catch (const std::exception& error) {
        // Database errors from the queries are handled in RunSearch and TakeFoundRecord; other
        // standard exceptions end here, and the run counts as failed.
        ShowErrorMessage(OwnerForm, error);
        return false;
    }
}
