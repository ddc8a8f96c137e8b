#pragma once
// The dialog that prints the registration-control cards of the appeals register: the two-sided
// card of an appeal in the stages it is filled in (the blank and the appeal when it is formed,
// its consideration with the executives of its tasks, its execution on the back side). The user
// chooses the components, the cards (current, selected or by numbers) and the tasks the card
// lists; the front side ("RCC1") is printed or previewed, then, after the user turned the sheets
// over, the back side ("RCC2"), each from the journal's own template when it has one. Every card
// that went to a printer is written into the users' action log, naming the components printed,
// whichever step the printing stopped at.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/forms/DBExtForm.h"
#include "reports/engine/ReportParamsDialog.h"
#include "platform/report/ReportTemplate.h"
#include "reports/engine/ReportDialogParts.h"
#include "shell/Reportdialoglaunchers.h"

#include <cstdint>

class QAction;
class QGroupBox;
class QPushButton;
class TCardsChoice;
class TEXIBQuery;
class TLazyCheckBox;
class TRoradozuroReportEngine;

class TRegisterCardReportForm : public TReportParamsDialog {
    Q_OBJECT
public:
    explicit TRegisterCardReportForm(const TRegisterCardReportArgs& args);
    ~TRegisterCardReportForm() override;

    // The phase mask of the checked boxes: the component bits (1, 2, 4, 8) and the detail bits
    // that count with them (16 and 32 with the appeal or its consideration, 64 with the
    // consideration, 128 with the executives list).
    std::int32_t PhaseMask() const;
    // "бланк картки, дані про звернення": the captions of the components of the mask, in order.
    QString ComponentsText(std::int32_t components) const;

    QGroupBox* ComponentsGroupBox = nullptr;
    TLazyCheckBox* CardSheetBox = nullptr;
    TLazyCheckBox* ComplaintInfoBox = nullptr;
    TLazyCheckBox* ConsiderInfoBox = nullptr;
    TLazyCheckBox* ExecutionInfoBox = nullptr;
    TLazyCheckBox* FirstDirectDateBox = nullptr;
    TLazyCheckBox* FirstDirectPersonBox = nullptr;
    TLazyCheckBox* ExecutivesListBox = nullptr;
    TLazyCheckBox* ExecutionDateBox = nullptr;
    QPushButton* TasksFilterButton = nullptr;
    TCardsChoice* Cards = nullptr;
    QAction* acForming = nullptr;
    QAction* acExecuting = nullptr;
    QAction* acExecuteResults = nullptr;
    QAction* acFormingAndExecuting = nullptr;
    QAction* acFull = nullptr;

    TRoradozuroReportEngine* ReportEngine = nullptr;   // owned
    bool Printed = false;
    std::int32_t TaskStagesMask = 127;
    std::int32_t TaskTypesMask = 14;
    TTerm TaskPeriod;

    void TasksFilterButtonClick();

protected:
    void ReadReportParams(TBaseRegistryController& s) override;
    void WriteReportParams(TBaseRegistryController& s) override;
    void PrintReport(TDBActionClass actionClass) override;

private:
    void updateControlsState();
    void setComponents(bool sheet, bool complaint, bool consider, bool execution);
    bool print(TDBActionClass actionClass);
    bool chooseCards(QString& ids, Variant& journal);
    void writeLog(const QString& text);
    void commitBoth();

    TRegisterCardReportArgs args_;
    TEXIBQuery* cards_ = nullptr;
    TEXIBQuery* data_ = nullptr;
    TEXIBQuery* addProperty_ = nullptr;
};
