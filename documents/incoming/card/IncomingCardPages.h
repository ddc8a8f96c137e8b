#pragma once
// The pages of the incoming document card: the registration and receipt, the transfer for
// consideration with the document's tasks, the results and closing, and the hidden additional
// properties; the commit and cancel row with the originals button, the checks on leaving a page
// and the card's page and transfer shortcuts. The controls are the card's own members.
class QWidget;
class TIncomingDocEditorForm;

// How many characters of new typing the card's free texts take; a text stored longer is still
// shown whole (ShowTextWhole).
inline constexpr int kIncomingAddressLength = 80;
inline constexpr int kIncomingAddInfoLength = 60;
inline constexpr int kIncomingMemoLength = 1000;

class TIncomingCardPages {
public:
    // Builds the card's window once, in its constructor.
    static void Build(TIncomingDocEditorForm& card);

private:
    static QWidget* MainSheet(TIncomingDocEditorForm& card);
    static QWidget* ExecutionSheet(TIncomingDocEditorForm& card);
    static QWidget* ResultsSheet(TIncomingDocEditorForm& card);
};
