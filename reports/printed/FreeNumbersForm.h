#pragma once
// The register of the free registration numbers of one journal and year within a range of
// numbers, laid out in a chosen number of columns ("FREENUMS"). The numbers are checked as the
// user leaves their edits and again before a run; the year only steps (2000 to 2200), the
// columns step or are typed (1 to 1000). The choice is kept in the user's settings.
#include "framework/forms/DBExtForm.h"
#include "reports/engine/ReportParamsDialog.h"
#include "reports/engine/ReportDialogParts.h"

#include <cstdint>
#include <memory>

class QGroupBox;
class QSpinBox;
class TEXIBQuery;
class TLazyEdit;
class TLookUpEdit;
class TRoradozuroReportEngine;
class TVariantLookUpData;

class TFreeNumbersForm : public TReportParamsDialog {
    Q_OBJECT
public:
    TFreeNumbersForm(QWidget* owner, TIBDatabase* database);
    ~TFreeNumbersForm() override;

    TLookUpEdit* RegJournalEdit = nullptr;
    TLazyEdit* FirstNumEdit = nullptr;
    TLazyEdit* LastNumEdit = nullptr;
    QSpinBox* YearUpDown = nullptr;
    QSpinBox* ColumnsUpDown = nullptr;

    std::unique_ptr<TVariantLookUpData> JournalData;   // key REG_JOURNAL_ID; name, code, type
    std::int32_t FirstNumber = 0;
    std::int32_t LastNumber = 0;
    TRoradozuroReportEngine* ReportEngine = nullptr;   // owned

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReadReportParams(TBaseRegistryController& s) override;
    void WriteReportParams(TBaseRegistryController& s) override;
    void PrintReport(TDBActionClass actionClass) override;

private:
    bool checkNumber(TLazyEdit* edit, std::int32_t& target);
    bool run(TDBActionClass actionClass);

    TEXIBQuery* data_ = nullptr;
    TEXIBQuery* user_ = nullptr;
};
