#pragma once
// The handbook of geonyms (window code wcAddressesHB): the geonyms that match a name mask, an
// administrative unit, a type and a parent with its whole subtree; add, duplicate, edit (one
// geonym, or a new parent for several), delete, count, the action log of a geonym and the
// printed handbook. The list reads committed data in a read-only transaction; the work query
// locks, reads and writes in a transaction of its own, which ends with every action.
#include "handbooks/categories/RecordsHandbookForm.h"

class QPushButton;
class QToolButton;
class TAddressData;
class TAddressesFilter;
class TDBExtGrid;
class TLazyEdit;
class TLookUpEdit;

class TAddressesHBForm : public TRecordsHandbookForm {
    Q_OBJECT
public:
    TAddressesHBForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                     TDBFormFilter* openParams);
    ~TAddressesHBForm() override;

    TLazyEdit* AddressEdit = nullptr;
    TLookUpEdit* AdminUnitEdit = nullptr;
    TLookUpEdit* AddressTypeEdit = nullptr;
    TLookUpEdit* ParentAddressEdit = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    TDBExtGrid* AddressesGrid = nullptr;
    QPushButton* DuplicateButton = nullptr;

    TAddressesFilter* AddressesFilter() const;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    void AfterAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    bool LockSelectedRecords() override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetShowMainButtons(bool show) override;

private:
    void buildWindow();
    void buildActions();
    // Two or more rows picked one by one: the edit gives them a new parent together.
    bool severalPicked() const;
    // The ids the action works on: the picked rows or the whole list, else the current row.
    QString selectedIds();
    QString currentIdText();
    bool lockIds(const QString& ids);
    void deleteRecords();
    void editRecord(bool duplicate);
    void insertRecord(TAddressData& data);
    void updateRecord(TAddressData& data, const QString& ids);
    void fillFromRow(TAddressData& data);

};
