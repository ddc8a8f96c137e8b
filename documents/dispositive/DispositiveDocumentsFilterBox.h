#pragma once
// The quick filter above the dispositive documents list: the registration term, the number, the
// document type, the signing official with the kind of signature, the content, the three states
// of validity, and the register's search, clear and extended-selection buttons. It reads into
// and shows a TDispositiveDocFilter.
//
// Guarantees: a date that does not read keeps the focus in its edit and stops the reading with
// the user told; the number edit takes digits, "_", "%" and blanks only; an official typed
// without a choice is searched by its name; at least one of the three states stays ticked.
#include "registers/SignedDocumentsFilterBox.h"

#include <QString>

#include <functional>

class QCheckBox;
class TDBExtForm;
class TDispositiveDocFilter;
class TLookUpEdit;

class TDispositiveDocumentsFilterBox : public TSignedDocumentsFilterBox {
public:
    // filter answers the window's filters object (made after the box).
    TDispositiveDocumentsFilterBox(TDBExtForm& window, std::function<TDispositiveDocFilter&()> filter);

    TLookUpEdit* DocTypeEdit = nullptr;
    QCheckBox* NotInureBox = nullptr;
    QCheckBox* InureBox = nullptr;
    QCheckBox* ExpireBox = nullptr;

    // Binds the lookup edits to the filter's lookups (once the filter exists).
    void Bind();
    // The box into the filter; false at the first date that does not read (the user told).
    bool Read(TDispositiveDocFilter& filter);
    // The filter into the box; the fields the extended selection restricts are disabled.
    void Show(const TDispositiveDocFilter& filter);
    // The state bits of the three boxes (1 not yet in force, 2 in force, 4 no longer in force).
    int States() const;

private:
    void build();
    // The box just unticked leaves the next one ticked when it was the last one.
    void keepOneState(QCheckBox* unticked);

    std::function<TDispositiveDocFilter&()> filter_;
};
