#pragma once
// The dialog "Формування розширеної вибірки вихідних документів": the extended part of the
// outgoing register's filter (a TComplexOutDocFilter) — the contents, the persons who certified,
// prepared and agreed the document, the correspondents, the document types, the nomenclature and
// the additional classification, the ways of sending, the originals and the sent dates. It builds
// no SQL; the copy it works on and its buttons are those of every extended selection, the
// selectors it shares with the dispositive documents' one those of the signed documents.
#include "filters/Localfilters.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/SignedDocsExtendedFilter.h"

class TFlexMultiSelector;
class THardMultiSelector;

class TOutgoingDocsExtendedFilterForm : public TSignedDocsExtendedFilterOf<TComplexOutDocFilter> {
    Q_OBJECT
public:
    // filter: the caller's object, never owned.
    TOutgoingDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction, TIBDatabase* database);
    ~TOutgoingDocsExtendedFilterForm() override;

    TFlexMultiSelector* CorrespondentSelector = nullptr;
    TLazyGroupBox* SendTypesBox = nullptr;
    TLazyCheckBox* ByMailBox = nullptr;
    TLazyCheckBox* ByFaxBox = nullptr;
    TLazyCheckBox* ByEMailBox = nullptr;
    TLazyCheckBox* ByCourierBox = nullptr;
    TLazyCheckBox* ByOtherBox = nullptr;
    TLazyEdit* SentFromEdit = nullptr;
    TLazyEdit* SentToEdit = nullptr;

    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;

private:
    void buildWindow();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);
};
