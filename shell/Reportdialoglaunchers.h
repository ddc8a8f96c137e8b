#pragma once
// The launchers of the printed-report dialogs and of the data-analysis preview that the
// registers open for their lists. The dialogs belong to the printed reports and the analysis,
// which register their constructors at start-up; until then a launcher opens nothing and the
// commands that use it stay disabled. A dialog gets everything it works on in one record: the
// register's grid, its current journal, the register's statement and parameter hooks bound to
// it, and the register's callback that prints what the user chose.
#include "framework/analysis/AggregatePreviewArgs.h"
#include "framework/forms/DBExtActions.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"

#include <cstdint>
#include <functional>

class TDBExtGrid;
class TIBDatabase;
class TVariantLookUpData;

// The registration-control card dialog of the chosen appeals.
struct TRegisterCardReportArgs {
    QWidget* Owner = nullptr;
    TIBDatabase* Database = nullptr;
    TDBActionClass ActionClass = typeid(void); // print or preview
    TDBExtGrid* Grid = nullptr;
    const TVariantLookUpData* CurrentJournal = nullptr;
    TQueryTextBuilder BuildQueryText;
    std::int32_t Flags = 0;
    TQueryParamsFiller SetQueryParams;
};

// The register's printout of the additional-control cards, called by the dialog with what the
// user chose: the stage and type masks of the tasks, their period, the flags (bit 0 the
// additional card, bit 1 the executives, bit 2 the hand-over dates) and the appeals' ids
// joined by "," (empty for a blank form). True when the printout completed.
using TAddControlCardsPrint = std::function<bool(QWidget* dialog, TDBActionClass actionClass, std::int32_t& stagesMask,
                                                 std::int32_t& typesMask, TTerm& period, std::int32_t& flags,
                                                 const QString& ids)>;

struct TAddControlCardRepArgs {
    QWidget* Owner = nullptr;
    TAddControlCardsPrint Print;
    TQueryParamsFiller SetQueryParams;
    std::int32_t QueryOption = 0;
    TQueryTextBuilder BuildQueryText;
    const TVariantLookUpData* CurrentJournal = nullptr;
    TDBExtGrid* Grid = nullptr;
    TIBDatabase* Database = nullptr;
};

// The analysis preview of one of a data window's grids over the window's own statement, of the
// kind the grid's tag names, with its filters and copying allowed; while the data export is
// there, the preview's export of either of its grids opens the data export dialog.
TAggregatePreviewArgs FormGridAggregateArgs(TDBExtForm* form, TDBExtGrid* grid);
// Binds the export and the analysis of a register's list to the grid once the data export and
// the data analysis are there (before, their commands stay disabled): both check the window's
// filters first; a database error of the analysis goes to the database-error handling with
// errorCode, any other error is shown over the window.
void BindFormGridDataHandlers(TDBExtForm* form, TDBExtGrid* grid, std::int32_t errorCode);

extern TCardLauncher<TDBExtForm, const TRegisterCardReportArgs&> ShowRegisterCardReport;
extern TCardLauncher<TDBExtForm, const TAddControlCardRepArgs&> ShowAddControlCardReport;
// The answer numbers of one appeal: (owner, the appeal's id, database); shown again for the
// appeal when it closed to apply a reset of its settings.
extern TCardLauncher<TDBExtForm, QWidget*, const Variant&, TIBDatabase*> ShowComplAnswerNumbering;
extern TCardLauncher<TDBExtForm, const TAggregatePreviewArgs&> ShowAggregatePreview;
