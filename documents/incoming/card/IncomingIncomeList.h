#pragma once
// The income list of the incoming card: the way the document came in is stored from the card's
// entries when they were edited and are complete (an incomplete way is left unstored without a
// word), then the window of the document's obtaining ways and external tasks opens on the card's
// transaction, and the group "Надійшов від" shows afterwards what the window left in the card's
// data. A database error storing the way is shown and ends the command before the window.
class TIncomingDocEditorForm;

class TIncomingIncomeList {
public:
    static void Run(TIncomingDocEditorForm& card);

private:
    // False only after a database error was shown; an incomplete way is true and unstored.
    static bool storeWay(TIncomingDocEditorForm& card);
    static void showWay(TIncomingDocEditorForm& card);
};
