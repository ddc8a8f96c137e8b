#pragma once
// The single fields of the incoming card as the user leaves them with Enter: each date, time and
// number is checked into the card's document at once (the closing against the hand-over, the
// answer against the registration, the resolve-by date against the journal's term) and a wrong
// one keeps the focus; Ctrl+Enter in the number reserves a free number of the registration year.
// The handbook fields: the correspondent and the addressee typed freely are picked from their
// handbooks by double click or Ctrl+Enter, a new correspondent brings his address, the first
// official's pick takes the server's time, and each field's directory request opens its
// handbook window.
#include <QObject>

class TIncomingDocEditorForm;
class TLookUpEdit;
class TLazyEdit;

class TIncomingCardEntries : public QObject {
public:
    explicit TIncomingCardEntries(TIncomingDocEditorForm& card);
    // After the card knows its journal: the handlers that depend on its entry modes.
    void Wire();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireChecks();
    void wireDirectories();
    bool reserveNumber();
    // A pick from the handbook of a field typed freely; false when nothing was picked.
    bool pickCorrespondent(const QString& searchText, bool moveOn);
    bool pickAddressee(const QString& searchText, bool moveOn);

    TIncomingDocEditorForm& card_;
    // Set by a pick, so that the leave check right after it says nothing.
    bool suppressCorrespondentMessage_ = false;
};
