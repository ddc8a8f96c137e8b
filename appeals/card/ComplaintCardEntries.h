#pragma once
// The entries of the appeal card as the user works in them: the lookups of its handbook fields
// and the handbooks behind them, what a choice brings along (the social status of a category,
// the full address and the unit of a base address, the right to hand over to the addressee), the
// kind of the appeal that its addressee and its way of coming in must fit, the boxes a read-only
// card puts back, Enter leaving a field only with an acceptable entry, the keys of the number
// fields (digits only, Ctrl+Enter a free number), of the declarant's name and of the comment, the
// shortcuts to the fields and pages, and the pick list of the addresses under the full address.
#include <QObject>

class QKeyEvent;
class TComplaintEditorForm;

class TComplaintCardEntries {
public:
    explicit TComplaintCardEntries(TComplaintEditorForm& card) : card_(card) {}

    void WireLookUps();
    void BuildAddressPickList();
    void WireEntry();
    void WireBoxes();
    void KindChanged(int kind);
    // A key pressed in a watched control; true when it was handled here.
    bool KeyPress(QObject* watched, QKeyEvent* key);

private:
    void numberEditKey(QKeyEvent* event, bool& handled);

    TComplaintEditorForm& card_;
    // The context of the connections that call back here: they end with the entries.
    QObject guard_;
};
