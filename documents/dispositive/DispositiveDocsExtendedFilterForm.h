#pragma once
// The dialog "Формування розширеної вибірки розпорядчих документів": the extended part of the
// dispositive register's filter (a TComplexDispDocFilter) — the contents, the persons who
// certified, control, prepared and agreed the document, the addressees, the document types, the
// nomenclature, the additional classification and the originals. It builds no SQL: it shows a
// copy of the caller's conditions and copies them back on acceptance; cancelling closes it
// whatever its edits hold and leaves the caller's object as it was.
#include "framework/forms/DBExtForm.h"

#include <cstdint>

class QAction;
class QPushButton;
class TComplexDispDocFilter;
class TFlexMultiSelector;
class THardMultiSelector;
class TLazyCheckBox;
class TLazyGroupBox;

class TDispositiveDocsExtendedFilterForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;

    // filter: the caller's object, never owned.
    TDispositiveDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                                       TIBDatabase* database);
    ~TDispositiveDocsExtendedFilterForm() override;

    TComplexDispDocFilter* WorkFilter() const { return filter_; }

    TFlexMultiSelector* DocContentSelector = nullptr;
    TFlexMultiSelector* AffirmationSelector = nullptr;
    TFlexMultiSelector* ControlSelector = nullptr;
    TFlexMultiSelector* ExecutiveSelector = nullptr;
    TFlexMultiSelector* AdjustmentSelector = nullptr;
    THardMultiSelector* AddresseeSelector = nullptr;
    THardMultiSelector* DocumentTypesSelector = nullptr;
    THardMultiSelector* NomenclatureSelector = nullptr;
    THardMultiSelector* AddClassificationSelector = nullptr;
    TLazyGroupBox* DocOriginalsBox = nullptr;
    TLazyCheckBox* OriginalsExistsBox = nullptr;
    TLazyCheckBox* OriginalsNotExistsBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acClear = nullptr;
    QAction* acCancel = nullptr;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString GetSettingsPath(bool forSaving) override;

    void acCommitExecute();
    void acCancelExecute();
    void acClearExecute();

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);

    TComplexDispDocFilter* filter_ = nullptr;
};
