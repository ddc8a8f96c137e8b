#pragma once
// The registration journals an export window exports: restored from "LastJournals" (or the
// first journal of the window's type when none is stored), checked against the database and
// named in the caption, chosen through the journals selector and saved when the window closes.
//
// Guarantees: Chosen holds integers only, joined by "," without blanks; after UpdateCaption it
// holds only journals of the window's type that REG_JOURNALS_SELECT_VIEW gives the user, in the
// view's order; any failure of the check empties it, without a message.
#include <QString>

class TDBExtForm;
class TIBQuery;

namespace rz::exportdata {

class TExportRegJournals {
public:
    TExportRegJournals(TDBExtForm& owner, QString title, int journalType);

    QString Chosen;

    // The stored list, or the first journal of the type; then UpdateCaption.
    void Restore(TIBQuery& query);
    // Checks the list and writes the caption: the title, and " - " with the journal's name (one)
    // or the journals' codes (several).
    void UpdateCaption(TIBQuery& query);
    // The journals selector; on confirmation the caption is updated and true returned.
    bool Select(TIBQuery& query);
    // Writes "LastJournals", an empty list included.
    void Save() const;

private:
    TDBExtForm& owner_;
    QString title_;
    int journalType_;
};

} // namespace rz::exportdata
