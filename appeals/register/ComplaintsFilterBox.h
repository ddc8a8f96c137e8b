#pragma once
// The quick filter above the appeals register's list: the registration and consideration terms,
// the number, declarant, address and higher organisation's document, the states of the appeals'
// questions and the current documents only, with the register's search, clear, import and
// extended-filter buttons. It reads into and shows a TRoradozuroFilter; the parts the extended
// filter fixes are disabled while it does.
//
// Guarantees: a date that does not read keeps the focus in its edit (Enter goes no further) and
// stops the reading with the user told; the state boxes never end all unchecked; Enter in the
// last edit searches when there is no state box to go to.
#include "framework/grid/DBExtFwd.h"
#include "registers/RegisterFilterBox.h"

#include <QString>

#include <functional>

class QGroupBox;
class QToolButton;
class TRoradozuroFilter;

class TComplaintsFilterBox : public TRegisterFilterBox {
public:
    // filter answers the window's filters object (made after the box); search runs the query.
    TComplaintsFilterBox(TDBExtForm& window, std::function<TRoradozuroFilter&()> filter, std::function<void()> search);

    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* ComplNumEdit = nullptr;
    TLazyEdit* DeclarantEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* HighOrgDocNumberEdit = nullptr;
    TLazyCheckBox* DefinitionBox = nullptr;
    TLazyCheckBox* ConsiderationBox = nullptr;
    TLazyCheckBox* AddControlBox = nullptr;
    TLazyCheckBox* ClosedBox = nullptr;
    TLazyEdit* ConsiderationStartEdit = nullptr;
    TLazyEdit* ConsiderationStopEdit = nullptr;
    TLazyCheckBox* OnlyCurrentDocumentsBox = nullptr;
    QToolButton* ImportButton = nullptr;

    // The box into the filter; false at the first date that does not read (the user told).
    bool Read(TRoradozuroFilter& filter);
    // The filter into the box.
    void Show(const TRoradozuroFilter& filter);

private:
    void build();
    std::function<TRoradozuroFilter&()> filter_;
    std::function<void()> search_;
};
