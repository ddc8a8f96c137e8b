#pragma once
// The modal window "Реєстр звернень з простроченням термінів виконання": the parameters of the
// register of appeals whose terms are overdue (with the shared ones, higher control, the
// extended register, the control kinds and the detail by appeals or questions), kept under
// "ReportParams\BreachRoradozuro" when the user keeps report settings, and the register printed
// or previewed by its runner.
#include "reports/printed/BreachReportForm.h"

class QRadioButton;

class TBreachRoradozuroRepForm : public TBreachReportForm {
    Q_OBJECT
public:
    // In relative-terms mode the window edits a record whose dates are counts of units from the
    // day a report is made: no print, no stored settings; Прийняти writes the record back into
    // the edited one.
    TBreachRoradozuroRepForm(QWidget* owner, TIBDatabase* database, bool relativeTermsMode = false,
                             TBreachDocParamsData* editedParams = nullptr);

    TLazyCheckBox* HCExistsBox = nullptr;
    TLazyCheckBox* HCNotExistsBox = nullptr;
    TLazyCheckBox* ExtendedReportBox = nullptr;
    TLazyCheckBox* MainControlBox = nullptr;
    TLazyCheckBox* AddControlBox = nullptr;
    QRadioButton* RoradozuroButton = nullptr;
    QRadioButton* ComplQuestionsButton = nullptr;

protected:
    std::vector<std::pair<TLazyCheckBox*, std::int32_t>> SwitchBoxes() const override;
    void FillOwnParams() override;
    void ShowOwnParams() override;
};
