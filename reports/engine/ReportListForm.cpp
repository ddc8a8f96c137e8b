/*
 * Gives the report list windows their common behaviour, steered by the TReportListWindow record
 * handed to the constructor. That record decides the settings path, which settings are not saved,
 * how records are counted and which error code goes with a failure. The record count relies on the
 * query AddWriteQuery makes and on BuildQueryText, and does nothing without that query.
 */
#include "reports/engine/ReportListForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/ReportListParts.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"

#include <typeinfo>
#include <utility>

TReportListForm::TReportListForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                 TDBFormFilter* openParams, TReportListWindow window)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams), window_(std::move(window))
{
}

QString TReportListForm::GetSettingsPath(bool forSaving)
{
    // An empty path makes ReportSettingsStore answer null.
    if (window_.SettingsName.isEmpty())
        return QString();
    return GetApplicationSettings().GetWindowSettingsPath(window_.SettingsName, !forSaving);
}

void TReportListForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    // Done after the base call, so flags set there are stripped too. With NotSaved 1 and
    // NotSavedWhenModal 4, a modal window loses bits 1 and 4, any other only bit 1.
    SaveFlags &= std::uint8_t(~(window_.NotSaved | (Modal ? window_.NotSavedWhenModal : 0)));
}

QAction* TReportListForm::AddListCommand(const char* name, const ResourceString& caption, const ResourceString& hint,
                                        const QKeySequence& shortcut, QAbstractItemView* grid, std::function<void()> run)
{
    QAction* action = CreateDialogAction(this, name, caption, hint, shortcut);
    // The command starts disabled; the window has to enable it once there is a row to act on.
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] { RunShowingErrors(this, run); });
    TriggerOnDoubleClick(grid, action, [] {});
    return action;
}

QAction* TReportListForm::AddCloseCommand(const ResourceString& caption, const ResourceString& hint)
{
    QAction* action = CreateDialogAction(this, "acClose", caption, hint, QKeySequence(Qt::Key_Escape));
    connect(action, &QAction::triggered, this, [this] { close(); });
    return action;
}

TEXIBQuery* TReportListForm::AddWriteQuery()
{
    CountQuery = LocalDataModule->AddQuery(false, false, 0);
    CountQuery->Transaction()->Params() = rzreports::NoWaitWriteTransactionParams();
    return CountQuery;
}

void TReportListForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !CountQuery)
        return;
    const QString statement = BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, CountedList(),
                                             TFilterConditions::With, TJoins::All, QString());
    // The count statement takes its parameters from the window's SetCountParams, which must match
    // the conditions BuildQueryText wrote.
    const auto setParams = [this](TIBQuery* q) { SetCountParams(q); };
    if (window_.CountCommits) {
        CountReportListForAction(this, action, CountQuery, statement, window_.ErrorCode, setParams);
        return;
    }
    // An action of another type has nowhere to put the message, so nothing is counted for it.
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    if (!report)
        return;
    try {
        report->FormatMessage({Variant::FromInt64(CountReportListRecords(CountQuery, statement, setParams))});
    } catch (const EIBError& e) {
        // The query is closed before the error is handled, so it is not left open for the next
        // count.
        CountQuery->Query()->Close();
        ProcessDatabaseError(LocalDataModule, e, window_.ErrorCode, this, nullptr, true);
        return;
    }
    // Reached only after a successful count; a database error has returned above with no message
    // marked ready.
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}
