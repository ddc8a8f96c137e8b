#pragma once
// The window dispatcher: every window opened by its 16-bit window code (shell/Windowcodes.h)
// goes through OpenWindowByCode. The dispatcher knows which codes exist and whether each is
// always modal or shown as the caller asks; each subsystem that builds windows registers the
// constructors of its codes, and the rules its menu commands ask before opening them, in one
// function of its own that the client's start-up calls once (RegisterShellWindows for the
// shell's), so the shell never names a register or a handbook. A code without a registered
// constructor opens nothing. An opened window carries its code in its tag (the "Tag" property),
// which is how the dispatcher finds it again and how the main window lists its open windows.
#include "framework/forms/DBExtForm.h"
#include "shell/Windowcodes.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class TDBExtForm;
class TDBExtGrid;
class TDBFormFilter;
class TIBDatabase;
class TIBTransaction;

// What the constructor of a code receives. Modal is the flag the window is made with: the
// caller's flag, or true for a code that is always modal. Database is the application's.
struct TWindowOpenArgs {
    TWindowCode Code = 0;
    QWidget* Owner = nullptr;
    TIBDatabase* Database = nullptr;
    TIBTransaction* Transaction = nullptr;
    bool Modal = false;
    TDBFormFilter* OpenParams = nullptr;
};

using TWindowFactory = std::function<TDBExtForm*(const TWindowOpenArgs&)>;

// How the dispatcher treats a code's window after showing it.
enum class TWindowMode { Caller, Modal, None };

// The mode of a code; None for a code the system does not have.
TWindowMode WindowCodeMode(TWindowCode code);
// Installs the constructor of a code; false (nothing installed) for a code the system does
// not have. A second registration replaces the first; an empty factory removes it.
bool RegisterWindow(TWindowCode code, TWindowFactory factory);
bool IsWindowRegistered(TWindowCode code);

// A rule that a menu command asks before it opens the window of its code (that the database has
// the module the window belongs to, say): it shows its own message and answers false to open
// nothing. Installed beside the code's constructor, by the same registration; false (nothing
// installed) for a code the system does not have. An empty guard removes it.
using TWindowCommandGuard = std::function<bool(QWidget* owner)>;
bool RegisterWindowGuard(TWindowCode code, TWindowCommandGuard guard);
// Whether a command may open the window of the code: the answer of its guard, true without one.
bool WindowCommandAllowed(TWindowCode code, QWidget* owner);

// Constructors for the argument lists the window classes take.
// S (and SM): (owner, database, transaction, modal flag, opening parameters).
template <class T> TWindowFactory WindowFactoryS();
// H: (window code, owner, database, transaction, modal flag, opening parameters).
template <class T> TWindowFactory WindowFactoryH();
// D: (owner, database); DP: (owner, database, opening parameters);
// DT: (owner, database, transaction); DN: (owner, database, no transaction).
template <class T> TWindowFactory WindowFactoryD();
template <class T> TWindowFactory WindowFactoryDP();
template <class T> TWindowFactory WindowFactoryDT();
template <class T> TWindowFactory WindowFactoryDN();

// The integer tag of a component; 0 when it has none.
int ComponentTag(const QObject* component);
void SetComponentTag(QObject* component, int tag);

// Result of a dispatcher call that caught an exception.
constexpr int wrException = 3;

// Brings the owner's window of that code to the front, or creates, tags and shows it. Answers
// the window's result value (that of an open data window found, or of the showing), 0 when
// nothing was opened or what was found is no data window, wrException after an exception
// (shown over the owner unless silent or its message is empty). A modal window is never handed
// out through outForm. The opening parameters are the caller's for the duration of the call.
int OpenWindowByCode(TWindowCode code, QWidget* owner, bool modal, TDBFormFilter* openParams,
                     TIBTransaction* transaction, QWidget** outForm, bool silent);

// Reopens a modeless data window that closed itself to apply a settings reset or a template,
// with the values it was made with (its own copy of its opening parameters); the result of the
// dispatcher call.
int RecreateWindow(TDBExtForm* form);

// The grid data-export settings dialog, on behalf of a data window: what its constructor
// receives. The query-text builder and the query-parameters filler are the owner window's hooks
// of those names, bound to it; the export options pass through (0 when the caller has none).

struct TDataExportSettingsArgs {
    QWidget* Owner = nullptr;
    TIBDatabase* Database = nullptr;
    TIBTransaction* Transaction = nullptr;
    TDBExtGrid* Grid = nullptr;
    TQueryTextBuilder BuildQueryText;
    int ExportOptions = 0;
    TQueryParamsFiller SetQueryParams;
    QString ExportsFolder;
    // Told the texts of the export's result; the client lets them go.
    std::function<void(const QString& text)> ExportResult;
};
using TDataExportSettingsDialog = std::function<TDBExtForm*(const TDataExportSettingsArgs&)>;
// Installed by the data export; without it ShowDataExportSettings shows nothing.
void RegisterDataExportSettingsDialog(TDataExportSettingsDialog dialog);
// Whether the data export has installed its settings dialog: the grids offer their export
// only then.
bool IsDataExportSettingsRegistered();

// Shows the grid data-export settings dialog modally over the owner, on the exports folder of
// the application settings; the owner's BeforeAction and AfterAction hooks run around it (when
// it is a data window) and it gets the focus back afterwards.
void ShowDataExportSettings(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, TDBExtGrid* grid,
                            TQueryTextBuilder buildQueryText, int exportOptions, TQueryParamsFiller setQueryParams);

// A data window's own statement and parameter hooks, bound to it.
TQueryTextBuilder FormQueryTextBuilder(TDBExtForm* form);
TQueryParamsFiller FormQueryParamsFiller(TDBExtForm* form);
// The data export of one of a data window's grids over the window's own statement, once the
// window's filters are valid.
void ShowFormGridDataExport(TDBExtForm* form, TDBExtGrid* grid);

// ---- implementation of the templates ----

template <class T> TWindowFactory WindowFactoryS()
{
    return [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<T>(a.Owner, a.Database, a.Transaction, a.Modal, a.OpenParams);
    };
}

template <class T> TWindowFactory WindowFactoryH()
{
    return [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<T>(a.Code, a.Owner, a.Database, a.Transaction, a.Modal, a.OpenParams);
    };
}

template <class T> TWindowFactory WindowFactoryD()
{
    return [](const TWindowOpenArgs& a) -> TDBExtForm* { return CreateDBExtForm<T>(a.Owner, a.Database); };
}

template <class T> TWindowFactory WindowFactoryDP()
{
    return [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<T>(a.Owner, a.Database, a.OpenParams);
    };
}

template <class T> TWindowFactory WindowFactoryDT()
{
    return [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<T>(a.Owner, a.Database, a.Transaction);
    };
}

template <class T> TWindowFactory WindowFactoryDN()
{
    return [](const TWindowOpenArgs& a) -> TDBExtForm* {
        return CreateDBExtForm<T>(a.Owner, a.Database, static_cast<TIBTransaction*>(nullptr));
    };
}
