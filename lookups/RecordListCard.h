#pragma once
// The base of a card with one list of records beside its own entries (a pre-record with its
// questions, a pre-recorded question with its executives), working in the caller's transaction:
// the list's part with its buttons and commands, the list and work queries, the buttons taken
// from the commands while one runs, the count of the list's rows, and the settings it keeps (its
// size and the list's columns, not its place; it opens its list itself) read and written in the
// window's own store beside the card's own values, under the window's name in the settings. The
// heir builds its window around the list and names its statements and codes.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "lookups/CardRecordList.h"

#include <QString>

#include <cstdint>
#include <memory>


class TRecordListCard : public TDBExtForm, public rz::lookups::TCardRecordCommands {
    Q_OBJECT
public:
    TRecordListCard(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, const QString& settingsName);
    ~TRecordListCard() override;

    TEXIBQuery* ListQuery = nullptr;
    TEXIBQuery* WorkQuery = nullptr;

protected:
    // The list's part in the box beside the grid; `listKind` names the statement of the list,
    // which the count command counts.
    void BuildRecordList(TDBExtGrid* grid, QWidget* box, std::int32_t listKind);
    // The list and work queries on the card's database, the list's rows keyed by the field and
    // shown in the grid; the work query with a data source when `workWithSource`. False without
    // a database.
    bool OpenQueries(const QString& keyField, bool workWithSource);
    rz::lookups::TCardRecordList& Records() const { return *records_; }
    // The code the card's database errors are told with.
    virtual std::int32_t RecordErrorCode() const = 0;
    // The card's own values in the store it keeps its settings in.
    virtual void LoadCardSettings(TBaseRegistryController& store);
    virtual void SaveCardSettings(std::uint8_t flags, TBaseRegistryController& store);

    QString GetSettingsPath(bool forSaving) override;
    void BeforeAction() override;
    void AfterAction() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

private:
    std::unique_ptr<rz::lookups::TCardRecordList> records_;
    TDBExtGrid* grid_ = nullptr;
    std::int32_t listKind_ = 0;
    QString settingsName_;
};
