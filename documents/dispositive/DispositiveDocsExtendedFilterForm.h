#pragma once
// The dialog "Формування розширеної вибірки розпорядчих документів": the extended part of the
// dispositive register's filter (a TComplexDispDocFilter) — the contents, the persons who
// certified, control, prepared and agreed the document, the addressees, the document types, the
// nomenclature, the additional classification and the originals. It builds no SQL; the copy it
// works on and its buttons are those of every extended selection, the selectors it shares with the
// outgoing documents' one those of the signed documents.
#include "filters/Localfilters.h"
#include "registers/SignedDocsExtendedFilter.h"

class TDispositiveDocsExtendedFilterForm : public TSignedDocsExtendedFilterOf<TComplexDispDocFilter> {
    Q_OBJECT
public:
    // filter: the caller's object, never owned.
    TDispositiveDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                                       TIBDatabase* database);
    ~TDispositiveDocsExtendedFilterForm() override;

    TFlexMultiSelector* ControlSelector = nullptr;
    THardMultiSelector* AddresseeSelector = nullptr;

    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;

private:
    void buildWindow();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);
};
