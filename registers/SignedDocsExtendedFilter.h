#pragma once
// What the extended selections of outgoing and of dispositive documents share: the selectors of
// the contents and of the persons who certified, prepared and agreed the document, of its types,
// its nomenclature and its additional classification, and the group of its originals; their
// handbooks read through the dialog's connection, and each shown from and read into the
// same-named values of the kind's conditions (a TComplexOutDocFilter or a TComplexDispDocFilter).
// A dialog makes these with the makers below in its own order, between its own selectors, lays
// them out and adds the reading of its own values.
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/DocumentFilterSelectors.h"
#include "lookups/ExtendedFilterDialog.h"
#include "lookups/FilterSelectors.h"
#include "lookups/SelectorColumns.h"

class TLazyCheckBox;
class TLazyGroupBox;

template <class Filter> class TSignedDocsExtendedFilterOf : public TExtendedFilterDialogOf<Filter> {
public:
    Filter* WorkFilter() const { return this->filter_; }

    TFlexMultiSelector* DocContentSelector = nullptr;
    TFlexMultiSelector* AffirmationSelector = nullptr;
    TFlexMultiSelector* ExecutiveSelector = nullptr;
    TFlexMultiSelector* AdjustmentSelector = nullptr;
    THardMultiSelector* DocumentTypesSelector = nullptr;
    THardMultiSelector* NomenclatureSelector = nullptr;
    THardMultiSelector* AddClassificationSelector = nullptr;
    TLazyGroupBox* DocOriginalsBox = nullptr;
    TLazyCheckBox* OriginalsExistsBox = nullptr;
    TLazyCheckBox* OriginalsNotExistsBox = nullptr;

protected:
    using TExtendedFilterDialogOf<Filter>::TExtendedFilterDialogOf;

    // The contents and the persons who certified, prepared and agreed the document, in that order.
    void makePersonSelectors(QWidget* box)
    {
        DocContentSelector = FlexSelector(box, DocumentFilterSelectors::DocContent);
        AffirmationSelector = FlexSelector(box, DocumentFilterSelectors::Affirmations);
        ExecutiveSelector = FlexSelector(box, DocumentFilterSelectors::Executives);
        AdjustmentSelector = FlexSelector(box, DocumentFilterSelectors::Adjustments);
    }
    // The document types, the nomenclature and the kind's additional classification.
    void makeDocumentSelectors(QWidget* box, const THardSelectorDef& classification)
    {
        DocumentTypesSelector = HardSelector(box, DocumentFilterSelectors::DocumentTypes);
        NomenclatureSelector = HardSelector(box, DocumentFilterSelectors::Nomenclature);
        AddClassificationSelector = HardSelector(box, classification);
    }
    void makeOriginalsGroup(QWidget* box)
    {
        DocOriginalsBox = MakeOriginalsGroup(box, "DocOriginalsBox", OriginalsExistsBox, OriginalsNotExistsBox);
    }
    // Every selector of the dialog reads through the connection; the handbook selectors keep their
    // settings under the kind's keys (the classification's one named).
    void connectSignedSelectors(TIBDatabase* database, TIBTransaction* transaction, const char* classificationKey)
    {
        ConnectFilterSelectors(this, database, transaction);
        DocumentTypesSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\DocumentTypes");
        NomenclatureSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\NomenclatureOfAffairs");
        AddClassificationSelector->OnGetSettingsPath = SelectorSettingsPath(classificationKey);
    }

    void showSignedValues(const Filter& f)
    {
        DocContentSelector->SetData(f.DocContent);
        AffirmationSelector->SetData(f.Affirmations);
        ExecutiveSelector->SetData(f.Executives);
        AdjustmentSelector->SetData(f.Adjustments);
        DocumentTypesSelector->SetData(f.DocTypes);
        NomenclatureSelector->SetData(f.NomenclatureTypes);
        AddClassificationSelector->SetData(f.AddClassifications);
        ShowBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}}, f.DocOriginals);
    }
    // The conditions cleared, then these values read into them.
    void readSignedValues(Filter& f)
    {
        f.Clear(1, true);
        f.DocContent = DocContentSelector->GetData();
        f.Affirmations = AffirmationSelector->GetData();
        f.Executives = ExecutiveSelector->GetData();
        f.Adjustments = AdjustmentSelector->GetData();
        f.DocTypes = DocumentTypesSelector->GetData();
        f.NomenclatureTypes = NomenclatureSelector->GetData();
        f.AddClassifications = AddClassificationSelector->GetData();
        f.DocOriginals = ReadBits({{OriginalsExistsBox, 1}, {OriginalsNotExistsBox, 2}});
    }
};
