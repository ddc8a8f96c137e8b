#pragma once
// The window in which a registration journal's allowed records of one group are put together:
// the records of the group's handbook not allowed yet on the left, the allowed ones on the
// right (rows of ACCESS_PARAMS). Every move inserts or deletes the rows at once inside the
// window's edit scope; "Прийняти" keeps them (and tells the caller how many rows the group has
// when it asks), any other close undoes them. A group type the window has no list for opens
// nothing.
#include "filters/SelectionWindows.h"
#include "framework/pickers/LineMultiSelectorForm.h"

#include <QString>

#include <cstdint>

class QAction;
class TRegJournalData;
namespace rz::selectors {
struct TJournalGroupTable;
}

// What the caller fills before it opens the window (InitJournalSelectorParams clears it).
struct TJournalSelectorParams {
    QString Caption;
    bool ReadOnly = false;
    TRegJournalData* Journal = nullptr;     // not owned
    std::int32_t GroupType = 0;
    std::int32_t* AllowedCount = nullptr;  // not owned; receives the group's row count on accept
    bool Changes = false;                   // result: accepted after a move ran
    QAction* Action = nullptr;              // not owned; its icon becomes the window's
};

void InitJournalSelectorParams(TJournalSelectorParams& params);

class TJournalMultiSelector : public TLineMultiSelectorForm {
    Q_OBJECT
public:
    // The groups with their lists.
    static constexpr std::int32_t gtStatReports = 12058628;
    static constexpr std::int32_t gtObtainTypes = 316145669;
    static constexpr std::int32_t gtDocumentTypes = 217579526;
    static constexpr std::int32_t gtNomenclatures = 218628103;
    static constexpr std::int32_t gtQuestions = 215482376;
    static constexpr std::int32_t gtOfficials = 211288073;
    static constexpr std::int32_t gtExecutives = 212336650;

    // Whether the window has lists for the group type.
    static bool HasGroupTable(std::int32_t groupType);

    TJournalMultiSelector(QWidget* owner, TIBTransaction* transaction, TIBDatabase* database,
                          TJournalSelectorParams* params);
    ~TJournalMultiSelector() override;

    TJournalSelectorParams* Params = nullptr; // not owned
    TDBExtGrid* AvailableGrid = nullptr;
    TDBExtGrid* ChosenGrid = nullptr;
    bool Changed = false;
    QString ScopeName;
    bool OwnTransaction = false;
    TEXIBQuery* StatementQuery = nullptr;

    // Hooks of the base forms.
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1,
                        const Variant& value2) override;
    void CloseSelector(QObject* sender, TCloseAction& action) override;
    void DeselectAll() override;
    void DeselectChosen() override;
    void SelectAll() override;
    void SelectChosen() override;

    // The SELECT of the available (0) or chosen (1) list.
    QString ListQueryText(int list) const;

private:
    void initColumns();
    void fillParams(TIBQuery* query);
    void reportError(const EIBError& error, bool show);
    QString deleteText() const;

    const rz::selectors::TJournalGroupTable* table_ = nullptr;
    rz::selectors::TSelectorEditScope* scope_ = nullptr;
};

// Shows the window for the caller's record, again while a reset of its settings closed it;
// answers the last modal result (1 accepted). A group type without lists returns the cancel
// result at once.
int ShowJournalMultiSelector(QWidget* owner, TJournalSelectorParams& params, TIBDatabase* database,
                             TIBTransaction* transaction);
