#pragma once
// The pages of the incoming document card: the registration and receipt, the transfer for
// consideration with the document's tasks, the results and closing, and the hidden additional
// properties; the commit and cancel row with the originals button, the checks on leaving a page
// and the card's page and transfer shortcuts. The controls are the card's own members.
class QWidget;
class TIncomingDocEditorForm;

class TIncomingCardPages {
public:
    // Builds the card's window once, in its constructor.
    static void Build(TIncomingDocEditorForm& card);

private:
    static QWidget* MainSheet(TIncomingDocEditorForm& card);
    static QWidget* ExecutionSheet(TIncomingDocEditorForm& card);
    static QWidget* ResultsSheet(TIncomingDocEditorForm& card);
};
