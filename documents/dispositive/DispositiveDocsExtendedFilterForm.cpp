/*
 * Builds the dialog for the extended selection of dispositive documents and moves values between
 * its selectors and the filter. The constructor first creates and lays out the selectors, then
 * gives them their data source and column callbacks. ApplyFilters shows the working filter in the
 * selectors, and ValidateFilters reads them back into the same object. In both directions the base
 * class handles the conditions shared by signed documents, while this class adds the controlling
 * persons and the addressees.
 */
#include "documents/dispositive/DispositiveDocsExtendedFilterForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/DocumentFilterSelectors.h"
#include "lookups/FilterSelectors.h"
#include "lookups/Lusr.h"
#include "lookups/SelectorColumns.h"
#include "lookups/Shsr.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

constexpr ResourceString S(const char* text) { return ResourceString{"DispositiveDocsExtendedFilter", text}; }

} // namespace

TDispositiveDocsExtendedFilterForm::TDispositiveDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter,
                                                                       TIBTransaction* transaction, TIBDatabase* database)
    : TSignedDocsExtendedFilterOf(owner, filter,
                              {"DispositiveDocsExtendedFilterForm", S("Формування розширеної вибірки розпорядчих документів"),
                               584, 480})
{
    // The selector pointers are null until buildWindow sets them, and connectSelectors
    // dereferences them, so this order must stay.
    buildWindow();
    connectSelectors(database, transaction);
}

TDispositiveDocsExtendedFilterForm::~TDispositiveDocsExtendedFilterForm() = default;

void TDispositiveDocsExtendedFilterForm::buildWindow()
{
    QGridLayout* grid = MakeConditionsGrid(this, "FilterBox", S("Параметри формування розширеної вибірки"), false);
    QWidget* box = grid->parentWidget();
    // The tab order below puts the persons who control the execution after those who certified.
    makePersonSelectors(box);
    ControlSelector = FlexSelector(box, "ControlSelector", S(" Особи що контролюють виконання "),
                                   S("Відбір за особами що контролюють виконання документа"), S("ПІБ посадової особи"),
                                   S("ПІБ посадової особи"), S("Формування вибірки за кореспондентами"));
    // OFFICIAL_SHORT_NAME, the second field of this list, is shown by column 3 set up in
    // connectSelectors; a change of the field name has to be made in both places.
    AddresseeSelector = HardSelector(box, {"AddresseeSelector", S("Адресати "), S("Відбір за адресатами документів"),
                                           "EXECUTIVES_VIEW", "ID", "NAME;OFFICIAL_SHORT_NAME", TStateBox::Passive, 4,
                                           S("Формування вибірки за адресатами документа"), 224, 240});
    AddresseeSelector->SetShowAllCheckBox(true);
    AddresseeSelector->AllBox()->SetCaption(Dbmsr::_strItemsAll);
    makeDocumentSelectors(box, {"AddClassificationSelector", S(" Додаткова класифікація "),
                                S("Відбір за додатковою класифікацією документів"), "ADD_DD_CLASSIFY_VIEW",
                                "ADD_DISP_DOC_CLASSIFY_ID", "NAME", TStateBox::None, 2,
                                S("Формування вибірки за додатковою класифікацією документів"), 224, 280});
    makeOriginalsGroup(box);

    grid->addWidget(DocContentSelector, 0, 0);
    grid->addWidget(AddresseeSelector, 0, 1);
    grid->addWidget(AffirmationSelector, 1, 0);
    grid->addWidget(DocumentTypesSelector, 1, 1);
    grid->addWidget(ControlSelector, 2, 0);
    grid->addWidget(NomenclatureSelector, 2, 1);
    grid->addWidget(ExecutiveSelector, 3, 0);
    grid->addWidget(AddClassificationSelector, 3, 1);
    grid->addWidget(AdjustmentSelector, 4, 0);
    grid->addWidget(DocOriginalsBox, 4, 1, Qt::AlignRight | Qt::AlignBottom);
    // Row 5 holds no widget. As the one row with a stretch it takes the spare height, so the
    // selectors stay together at the top when the dialog grows.
    grid->setRowStretch(5, 1);

    LayOutButtons(box);

    // Moving on from a selector: the texts, then the handbooks, then the button.
    QWidget* chain[] = {DocContentSelector,    AffirmationSelector,       ControlSelector,
                        ExecutiveSelector,     AdjustmentSelector,        AddresseeSelector,
                        DocumentTypesSelector, NomenclatureSelector,      AddClassificationSelector,
                        OkButton};
    // Each pass links one neighbouring pair, so the ten widgets give nine links: i = 0 joins
    // DocContentSelector to AffirmationSelector and i = 8 joins AddClassificationSelector to
    // OkButton. A new selector needs its own entry in the chain, since its place in the grid does
    // not set the tab order.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void TDispositiveDocsExtendedFilterForm::connectSelectors(TIBDatabase* database, TIBTransaction* transaction)
{
    connectSignedSelectors(database, transaction, "MultiSelectors\\ADDClassifications");
    // The lambda holds this, and copies of it stay inside the selectors' callbacks, so those
    // callbacks may run only while the form lives.
    const auto scale = [this](int value) { return ScaleValue(value); };
    // Column 3 gets its own setup: the short official name, hidden at first, with a fixed scaled
    // width. Other indexes, and a null column at index 3, go on to the common callback, which is
    // built and called on the spot.
    AddresseeSelector->OnGetColumnSettings = [scale](int index, TDBExtGridColumn* column, TSelectorGridType grid) {
        if (column && index == 3) {
            column->SetCanBeHide(true);
            column->SetVisible(false);
            column->FieldName = QStringLiteral("OFFICIAL_SHORT_NAME");
            column->Title.Caption = Lusr::_strExecutiveOfficialCH;
            column->Title.Hint = Lusr::_strExecutiveOfficialCHH;
            column->SetWidth(scale(100));
            column->AutoFitColWidth = false;
            return;
        }
        StateCodeNameColumns(Lusr::_strExecutiveCodeCHH, Lusr::_strExecutiveNameCHH, scale)(index, column, grid);
    };
    DocumentTypesSelector->OnGetColumnSettings =
        StateCodeNameColumns(Lusr::_strDocTypeCodeCHH, Lusr::_strDocTypeNameCHH, scale);
    NomenclatureSelector->OnGetColumnSettings =
        StateCodeNameColumns(Lusr::_strNomAffairCodeCHH, Lusr::_strNomAffairNameCHH, scale);
    AddClassificationSelector->OnGetColumnSettings =
        CodeNameColumns(Shsr::_strAddClassifyCategoryCodeCHH, Shsr::_strAddClassifyCategoryNCHH, scale);
    AddresseeSelector->OnGetSettingsPath = SelectorSettingsPath("MultiSelectors\\Executives");
}

void TDispositiveDocsExtendedFilterForm::ApplyFilters(TDBFormFilter*)
{
    // The argument is ignored; the values come from filter_, the dialog's working copy, which must
    // exist by now.
    const TComplexDispDocFilter& f = *filter_;
    showSignedValues(f);
    ControlSelector->SetData(f.Control);
    AddresseeSelector->SetData(f.Addressee);
}

bool TDispositiveDocsExtendedFilterForm::ValidateFilters(TDBFormFilter*)
{
    // The mirror of ApplyFilters: a condition added to one method must be added to the other, or
    // it is shown but not saved, or saved but not shown. No combination of values is refused here,
    // so the result is true in every case.
    TComplexDispDocFilter& f = *filter_;
    readSignedValues(f);
    f.Control = ControlSelector->GetData();
    f.Addressee = AddresseeSelector->GetData();
    return true;
}
