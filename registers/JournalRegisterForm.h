#pragma once
// A register over registration journals: the current journal and the additional ones listed with
// it (restored from and kept in the window's settings key), the commands that choose them, move
// the chosen documents into another journal and print the documents' information and registry,
// and the journals checked and named in the caption after every choice, the list read again.
// A register names its journals' description and how it checks them.
#include "registers/JournalTransfer.h"
#include "registers/RegisterForm.h"
#include "registers/RegisterJournals.h"

#include <functional>

class TDBFAddRegJournals;
class TDBFChangeDocRegJournal;
class TDBFCommonDocInfo;
class TDBFDocumentsRegistry;
class TDBFRegJournals;
class QMenu;
class TTextLUData;

class TJournalRegisterForm : public TRegisterForm {
    Q_OBJECT
public:
    TJournalRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, std::int32_t iconIndex,
                         bool modal, TDBFormFilter* openParams, QString settingsName,
                         rz::lookups::TRegisterJournalsDescription journals);
    ~TJournalRegisterForm() override;

    TDBFRegJournals* acRegJournals = nullptr;
    TDBFAddRegJournals* acAddRegJournals = nullptr;
    TDBFChangeDocRegJournal* acChangeDocRegJournal = nullptr;
    TDBFCommonDocInfo* acCommonDocInfo = nullptr;
    TDBFDocumentsRegistry* acDocumentsRegistry = nullptr;

    rz::lookups::TRegisterJournals Journals;               // the current and the listed journals
    TVariantLookUpData& CurrentJournal = Journals.Current; // key REG_JOURNAL_ID, value 0 its name

    // The journal the register works on, as the journal choice sets it.
    void SetCurrentJournal(const Variant& id, const QString& name);
    void SelectCurrentJournal();
    void SelectAdditionalJournals();
    // The choice of the transfer's target journal; empty: the journals lookup.
    std::function<bool(TTextLUData& target)> OnPickTargetJournal;

    // ---- Making ----
    // The journal commands, the transfer's and the two printouts'.
    void makeJournalCommands();
    // The opening of the main list's menu: the register's record commands, then the row's action
    // log, the journals' choices and the counts, between separators.
    void addMainListHead(QMenu* menu, const QList<QAction*>& records);
    // The main list's "Друк документів" submenu with its hint: the register's printouts, then the
    // documents' information and their registry, between separators.
    QMenu* addDocumentsPrintMenu(QMenu* menu, const QList<QAction*>& printouts);

protected:
    void DoClose(TCloseAction& action) override;
    // Without a current journal the register shows nothing: coming back reads nothing again and
    // tells nothing (the refusal belongs to the commands that need a journal).
    void ReturnedTo() override;

    // Whether the register works on a current journal; without one the user is told so.
    bool currentJournalChosen();
    // New documents go into the current journal: without one adding is withdrawn and its hint
    // says why.
    void offerAddingByJournal();
    // Runs the journal command actionClass names; false when it is none of them.
    bool doJournalAction(TDBActionClass actionClass);
    // Checks the journals against the database and writes the caption.
    virtual void refreshJournals() = 0;
    // After a choice of journals (the current one or the additional ones): the journals checked,
    // the list focused and read again.
    virtual void journalsChanged(bool currentChosen);
    // Moves the chosen documents into another journal.
    virtual void transferChosenDocuments() = 0;
    // The transfer of the main list's chosen documents, read on the work query, the list read again.
    TJournalTransferRequest transferRequest();

private:
    QString addHint_; // the adding command's own hint, given back once a journal is chosen
};
