#pragma once
// The filter above the pre-registration register's list: the registration term, the number,
// the official and his reception, the declarant, the address and the four stages, with the
// register's search, clear and extended-filter buttons. It reads into and shows a
// TPrerecordsFilter; the official and reception edits work on the filter's own data.
//
// Guarantees: a date that does not read keeps the focus in its edit and stops the reading with
// the user told; the stage boxes never end all unchecked (the next of the ring takes over); the
// number edit takes digits, blanks and "%" only; the reception is chosen among the receptions
// of the chosen official only.
#include "framework/grid/DBExtFwd.h"
#include "registers/RegisterFilterBox.h"

#include <functional>

class QGroupBox;
class QToolButton;
class TLookUpEdit;
class TPrerecordsFilter;
class TVariantLookUpData;

class TPrerecordsFilterBox : public TRegisterFilterBox {
public:
    // filter answers the window's filters object (made after the box); department the window's.
    TPrerecordsFilterBox(TDBExtForm& window, std::function<TPrerecordsFilter&()> filter,
                         std::function<const TVariantLookUpData&()> department);

    TLazyEdit* TermStartEdit = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    TLazyEdit* PrerecordNumEdit = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    TLookUpEdit* ReceptionEdit = nullptr;
    TLazyEdit* DeclarantEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyCheckBox* RegisteredBox = nullptr;
    TLazyCheckBox* PreparedBox = nullptr;
    TLazyCheckBox* InWorkBox = nullptr;
    TLazyCheckBox* DiscardedBox = nullptr;

    // Binds the two lookup edits to the filter's data, once the filter is there.
    void BindFilter();
    // The box into the filter; false at the first date that does not read (the user told).
    bool Read(TPrerecordsFilter& filter);
    // The filter into the box.
    void Show(const TPrerecordsFilter& filter);

private:
    void build();

    std::function<TPrerecordsFilter&()> filter_;
    std::function<const TVariantLookUpData&()> department_;
};
