#pragma once
// The modal window "Реєстр вхідних документів з простроченням термінів виконання": the
// parameters of the register of incoming documents whose terms are overdue (with the shared
// ones, the control on the document, the document types and the detail by summary and course of
// execution), kept under "ReportParams\BreachIncDocuments" when the user keeps report settings,
// and the register printed or previewed by its runner.
#include "reports/printed/BreachReportForm.h"

class TDBExtGridColumn;
class TEXIBQuery;

class TBreachDocumentsRepForm : public TBreachReportForm {
    Q_OBJECT
public:
    // Relative-terms mode as in the appeals window.
    TBreachDocumentsRepForm(QWidget* owner, TIBDatabase* database, bool relativeTermsMode = false,
                            TBreachDocParamsData* editedParams = nullptr);

    void DocumentTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column);

    TLazyCheckBox* DocControlExistsBox = nullptr;
    TLazyCheckBox* DocControlNotExistsBox = nullptr;
    THardMultiSelector* DocumentTypesSelector = nullptr;
    TLazyCheckBox* DocContentBox = nullptr;
    TLazyCheckBox* ConsiderationContentBox = nullptr;

protected:
    std::vector<std::pair<TLazyCheckBox*, std::int32_t>> SwitchBoxes() const override;
    void FillOwnParams() override;
    void ShowOwnParams() override;
    // The stored journal is shown by its name whatever its type: only a new choice is limited
    // to the journals of incoming documents.
    void LoadJournalName() override;

private:
    TEXIBQuery* journalName_ = nullptr;
};
