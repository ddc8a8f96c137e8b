#pragma once
// The dialog in which the user chooses the additional-control cards the appeals register
// prints: for which appeals (current, selected, by numbers, or none for the blank alone), what
// (the card, the additional card or the blank) and which details (the executives of the tasks,
// their hand-over dates, the tasks' filter). It builds the list of the appeals' ids and hands
// it with the choice to the register's printout; it runs no report itself.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/forms/DBExtForm.h"
#include "reports/engine/ReportParamsDialog.h"
#include "reports/engine/ReportDialogParts.h"
#include "shell/Reportdialoglaunchers.h"

#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TCardsChoice;
class TLazyCheckBox;

class TAddControlCardRepForm : public TReportParamsDialog {
    Q_OBJECT
public:
    explicit TAddControlCardRepForm(const TAddControlCardRepArgs& args);
    ~TAddControlCardRepForm() override;

    // Bit 0 the additional card, bit 1 the executives list, bit 2 the hand-over dates (checked,
    // whether the boxes are enabled or not).
    std::int32_t OptionFlags() const;

    QGroupBox* WhatPrintGroupBox = nullptr;
    TCardsChoice* Cards = nullptr;
    QRadioButton* MainCardButton = nullptr;
    QRadioButton* AddCardButton = nullptr;
    QRadioButton* OnlyFrameButton = nullptr;
    TLazyCheckBox* ExecutivesListBox = nullptr;
    TLazyCheckBox* ExecutionDateBox = nullptr;
    QPushButton* TasksFilterButton = nullptr;

    std::int32_t TaskStagesMask = 127;
    std::int32_t TaskTypesMask = 14;
    TTerm TaskPeriod;

    void UpdateControlsState();
    void TasksFilterButtonClick();

protected:
    void ReadReportParams(TBaseRegistryController& s) override;
    void WriteReportParams(TBaseRegistryController& s) override;
    void PrintReport(TDBActionClass actionClass) override;

private:
    bool severalSelected() const;

    TAddControlCardRepArgs args_;
};
