#pragma once
// The checks of the incoming document card, step by step as the card runs them: the
// registration (the date within the journal's limits, the number free in the year, the type,
// the affair, the classification, the way it came in and the addressee), the receipt and the
// content (the correspondent, his document's date and number, a document registered before
// from him), the transfer for consideration with the resolve-by date against the journal's
// term, and the closing. Dates are compared as the journal keeps them: with their times under
// on-line accounting, else by whole days. Each moves the entries into the card's data; a
// refusal brings its page to the front and focuses the faulty entry, a warning may be let
// stand.
class QString;
class QWidget;
class TIncomingDocEditorForm;

class TIncomingCardChecks {
public:
    explicit TIncomingCardChecks(TIncomingDocEditorForm& card) : card_(card) {}

    // The steps first ... last: 1 the registration, 2 the insertion of a new document, 3 the
    // receipt and the content, 4 the transfer, 5 the content of the consideration, 6 the
    // closing, 7 the additional properties; false at the first fault.
    bool ValidateCardData(int firstStep, int lastStep);
    // The resolve-by date against the registration and the journal's term.
    bool CheckDesiredDateTerm();

private:
    bool refuse(QWidget* page, const QString& message, QWidget* focus);
    bool checkRegistration();
    bool checkReceipt();
    // The same document from the same correspondent registered before in the journal.
    bool isRegisteredBefore(bool withDate);
    bool checkTransfer();
    bool checkClosing();

    TIncomingDocEditorForm& card_;
};
