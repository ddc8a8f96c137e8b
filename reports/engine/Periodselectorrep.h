#pragma once
// The dialog of a register's period report: the start and end dates of the period, each
// checked as a date (empty only where the register allows it), then the register's print
// routine with the chosen action and the period. The dates entered stay in the caller's record.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "reports/engine/ReportDialogParts.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class TLazyEdit;

struct TReportPeriodParams {
    bool StartMayBeEmpty = false;
    bool StopMayBeEmpty = false;
    QString Caption;
    std::optional<TDBActionClass> ReportActionClass;
    // (dialog, action class, period) -> printed
    std::function<bool(QWidget*, TDBActionClass, const TTerm&)> PrintRoutine;
    TTerm Period;
    std::int32_t HelpContext = 0;
};

// Both dates required, no caption, no routine, both dates 0, help context 0.
void InitReportPeriodParams(TReportPeriodParams& params);

class TReportPeriodForm : public TDBExtForm {
    Q_OBJECT
public:
    TReportPeriodForm(QWidget* owner, TReportPeriodParams& params);
    ~TReportPeriodForm() override;

    QGroupBox* SettingsBox = nullptr;
    QLabel* Label1 = nullptr;
    TLazyEdit* DateFromEdit = nullptr;
    QLabel* Label2 = nullptr;
    TLazyEdit* DateToEdit = nullptr;
    TReportDialogActions Actions;

    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

private:
    bool checkFrom();
    bool checkTo();

    TReportPeriodParams& params_;
};
