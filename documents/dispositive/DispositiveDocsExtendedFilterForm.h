#pragma once
// The dialog "Формування розширеної вибірки розпорядчих документів": the extended part of the
// dispositive register's filter (a TComplexDispDocFilter) — the contents, the persons who
// certified, control, prepared and agreed the document, the addressees, the document types, the
// nomenclature, the additional classification and the originals. It builds no SQL; the copy it
// works on and its buttons are those of every extended selection.
#include "filters/Localfilters.h"
#include "lookups/ExtendedFilterDialog.h"

class TFlexMultiSelector;
class THardMultiSelector;
class TLazyCheckBox;
class TLazyGroupBox;

class TDispositiveDocsExtendedFilterForm : public TExtendedFilterDialogOf<TComplexDispDocFilter> {
    Q_OBJECT
public:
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

    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;

private:
    void buildWindow();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);
};
