#pragma once
// The modal window "Реєстр звернень з простроченням термінів виконання": the parameters of the
// register of appeals whose terms are overdue (registration period, journal, proactive control,
// higher control, answers, obtaining types, addressees, executive kinds, control kinds, detail,
// the cut and its addressee, ordering), kept under "ReportParams\BreachRoradozuro" when the user
// keeps report settings, and the register printed or previewed by its runner.
#include "framework/forms/DBExtForm.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/printed/BreachDocParamsData.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TBreachDocumentsPackage;
class TDirectoryLookUp;
class THardMultiSelector;
class TLazyCheckBox;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;

class TBreachRoradozuroRepForm : public TDBExtForm {
    Q_OBJECT
public:
    // In relative-terms mode the window edits a record whose dates are counts of units from the
    // day a report is made: no print, no stored settings; Прийняти writes the record back into
    // the edited one.
    TBreachRoradozuroRepForm(QWidget* owner, TIBDatabase* database, bool relativeTermsMode = false,
                             TBreachDocParamsData* editedParams = nullptr);
    ~TBreachRoradozuroRepForm() override;

    QString GetSettingsPath(bool forSaving) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Reads and checks the controls into Params; false after a message.
    bool FillParams();
    void TargetTypeBoxChange(bool bySender);
    void TargetEditSelectData(TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp);
    void DataBoxChange();
    void OrderBoxChange();
    void acClearOrderingExecute();
    void acCommitExecute();

    // The cut's list index to the stored value and back (the heads and the external authors
    // change places).
    static int TargetTypeOfIndex(int index);
    static int IndexOfTargetType(int type);

    TBreachDocParamsData Params;
    const bool RelativeTermsMode;
    TBreachDocParamsData* EditedParams;
    TBreachDocumentsPackage* Package() const { return package_.get(); }

    QGroupBox* GroupBox = nullptr;
    TLazyEdit* DateFromEdit = nullptr;
    TLazyEdit* DateToEdit = nullptr;
    TLookUpEdit* RegJournalEdit = nullptr;
    TLazyCheckBox* PersonalReportBox = nullptr;
    TLazyComboBox* DataBox = nullptr;
    TLazyComboBox* OrderBox = nullptr;
    TLazyComboBox* SequenceBox = nullptr;
    TLazyCheckBox* ProactiveControlBox = nullptr;
    TLazyEdit* ProactiveDateEdit = nullptr;
    TLazyCheckBox* HCExistsBox = nullptr;
    TLazyCheckBox* HCNotExistsBox = nullptr;
    TLazyCheckBox* ExtendedReportBox = nullptr;
    TLazyCheckBox* PAExistsBox = nullptr;
    TLazyCheckBox* PANotExistsBox = nullptr;
    THardMultiSelector* ObtainingTypesSelector = nullptr;
    TLazyCheckBox* MainExecutiveBox = nullptr;
    TLazyCheckBox* AccomplicesBox = nullptr;
    TLazyCheckBox* NotifyExecutivesBox = nullptr;
    TLazyCheckBox* MainControlBox = nullptr;
    TLazyCheckBox* AddControlBox = nullptr;
    QRadioButton* RoradozuroButton = nullptr;
    QRadioButton* ComplQuestionsButton = nullptr;
    TLazyComboBox* TargetTypeBox = nullptr;
    TLazyComboBox* TargetVolumeBox = nullptr;
    QLabel* TargetLabel = nullptr;
    TLookUpEdit* TargetEdit = nullptr;
    TLazyCheckBox* IncludeUnusedBox = nullptr;
    THardMultiSelector* DirectedToSelector = nullptr;
    TLazyCheckBox* ShowSubtotalBox = nullptr;
    QAction* acClearOrdering = nullptr;
    QAction* acCommit = nullptr;
    QPushButton* OkButton = nullptr;
    // The shifts of relative-terms mode: start, stop and proactive date.
    struct TDeltaRow {
        TLazyCheckBox* UseBox = nullptr;
        QSpinBox* UpDown = nullptr;
        TLazyComboBox* UnitsBox = nullptr;
    };
    QGroupBox* ReportTermsBox = nullptr;
    TDeltaRow StartTermDelta, StopTermDelta, ProactiveTermDelta;
    TReportDialogActions Actions;

private:
    // The check boxes bound to single switches of the parameters.
    std::vector<std::pair<TLazyCheckBox*, std::int32_t>> switchBoxes() const;
    void keepOneChecked(TLazyCheckBox* unchecked, TLazyCheckBox* next, std::initializer_list<TLazyCheckBox*> group);
    void enableProactiveDate();
    void enableDelta(const TDeltaRow& row);
    bool fillDates();
    bool fillTheRest();

    std::unique_ptr<TBreachDocumentsPackage> package_;
    bool loadingOrdering_ = false;
};
