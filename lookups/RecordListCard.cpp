/*
 * Runs the shared part of a card with one record list: its two queries, its buttons during
 * commands, its settings and its row count. An heir calls BuildRecordList first, which stores the
 * grid and creates records_, and then OpenQueries, which connects the list query to that grid. The
 * command and count handlers check records_, so they do nothing before the list is built.
 */
#include "lookups/RecordListCard.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"

TRecordListCard::TRecordListCard(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                 const QString& settingsName)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), settingsName_(settingsName)
{
}

QString TRecordListCard::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(settingsName_, !forSaving);
}

// The grid lets go of the list query before the base class takes the rest of the card down. Either
// pointer may still be null if the card was never fully opened.
TRecordListCard::~TRecordListCard()
{
    if (ListQuery && grid_)
        grid_->SetDataSet(nullptr);
}

void TRecordListCard::BuildRecordList(TDBExtGrid* grid, QWidget* box, std::int32_t listKind)
{
    grid_ = grid;
    listKind_ = listKind;
    records_ = std::make_unique<rz::lookups::TCardRecordList>(this, *this, grid, box);
}

// Needs the grid from BuildRecordList, which is used here without a check. On false neither query
// is created.
bool TRecordListCard::OpenQueries(const QString& keyField, bool workWithSource)
{
    if (!LocalDataModule || !LocalDataModule->Database())
        return false;
    ListQuery = LocalDataModule->AddQuery(true, true, 0);
    WorkQuery = LocalDataModule->AddQuery(workWithSource, true, 0);
    ListQuery->Query()->SetKeyFields(keyField);
    grid_->SetDataSet(ListQuery->Query());
    return true;
}

// Empty by default, for cards without values of their own.
void TRecordListCard::LoadCardSettings(TBaseRegistryController&) {}

void TRecordListCard::SaveCardSettings(std::uint8_t, TBaseRegistryController&) {}

void TRecordListCard::BeforeAction()
{
    if (records_)
        records_->ReleaseButtons();
}

void TRecordListCard::AfterAction()
{
    if (records_)
        records_->BindButtons();
}

// The changes come after the base call so that they hold whatever settings were passed in.
// Clearing the three bits leaves the other save flags as the base set them.
void TRecordListCard::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// The heir's values are read only when the form's own settings yielded a store, and from that same
// store.
void TRecordListCard::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    if (s)
        LoadCardSettings(*s);
}

void TRecordListCard::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (s)
        SaveCardSettings(flags, *s);
}

void TRecordListCard::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // Other report actions are ignored here. The count runs on WorkQuery, so the open list keeps
    // its rows and position.
    if (actionClass == TDBActionClass(typeid(TDBFRecordsCount)) && WorkQuery && records_)
        records_->ReportCount(WorkQuery, listKind_, RecordErrorCode(), action);
}
