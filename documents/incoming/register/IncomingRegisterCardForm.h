#pragma once
// The dialog that prints the registration-control cards of incoming documents: which components
// of the card (the blank, the document's general data, its resolutions), which tasks the
// resolutions list, and which cards (the current one, the selected ones, or those whose numbers
// the user types, looked up in the register's own selection and current journal). The cards'
// choice is that of every register's cards dialog; the printing is the register's printer.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "reports/engine/CardsSelector.h"

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QPushButton;
class TDBExtGrid;
struct TIncomingCardsChoice;

class TIncomingRegisterCardForm : public TCardsSelectorForm {
    Q_OBJECT
public:
    using TPrintCards = std::function<bool(QWidget* dialog, TDBActionClass actionClass, const TIncomingCardsChoice& choice,
                                           const QString& ids)>;
    // params: the register's grid, query builder and parameter hook, and the condition that
    // keeps the numbered cards within its current journal, kept by the caller while the dialog
    // is shown; print runs a print or a preview.
    TIncomingRegisterCardForm(QWidget* owner, TIBDatabase* database, TCardsSelectorParams& params, TPrintCards print);
    ~TIncomingRegisterCardForm() override;

    QGroupBox* ComponentsGroupBox = nullptr;
    QCheckBox* CardSheetBox = nullptr;
    QCheckBox* DocumentInfoBox = nullptr;
    QCheckBox* ResolutionInfoBox = nullptr;
    QPushButton* TasksFilterButton = nullptr;
    QAction* acForming = nullptr;
    QAction* acExecuting = nullptr;
    QAction* acFull = nullptr;

    std::int32_t TaskStagesMask = 127;
    std::int32_t TaskTypesMask = 14;
    TTerm TaskPeriod;

    // The ticked components: bit 0 the blank, bit 1 the general data, bit 2 the resolutions.
    std::int32_t Phase() const;
    void SetPhase(std::int32_t phase);

    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

private:
    void editTasksFilter();

    TPrintCards print_;
    TDBExtGrid* grid_;
};
