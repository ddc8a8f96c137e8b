#pragma once
// The quick filter above the outgoing documents list: the registration term, the number, the
// number of the incoming document answered, the content, the correspondent and the signing
// official with the kind of signature, and the register's search, clear and extended-selection
// buttons. It reads into and shows a TOutgoingDocFilter.
//
// Guarantees: a date that does not read keeps the focus in its edit and stops the reading with
// the user told; the number edit takes digits, "_", "%" and blanks only; a correspondent or an
// official typed without a choice is searched by its name.
#include "registers/SignedDocumentsFilterBox.h"

#include <QString>

#include <functional>

class TDBExtForm;
class TLazyEdit;
class TLookUpEdit;
class TOutgoingDocFilter;

class TOutgoingDocumentsFilterBox : public TSignedDocumentsFilterBox {
public:
    // filter answers the window's filters object (made after the box).
    TOutgoingDocumentsFilterBox(TDBExtForm& window, std::function<TOutgoingDocFilter&()> filter);

    TLazyEdit* MainDocNumEdit = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;

    // Binds the lookup edits to the filter's lookups (once the filter exists).
    void Bind();
    // The box into the filter; false at the first date that does not read (the user told).
    bool Read(TOutgoingDocFilter& filter);
    // The filter into the box.
    void Show(const TOutgoingDocFilter& filter);

private:
    void build();

    std::function<TOutgoingDocFilter&()> filter_;
};
