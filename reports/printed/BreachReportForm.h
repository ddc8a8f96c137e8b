#pragma once
// What the two windows of the registers with overdue terms (appeals and incoming documents) have
// in common: the registration period and journal, the relative-terms mode, proactive control,
// the answers filter, the obtaining types, the executive kinds, the cut and its addressee, the
// addressed officials, the ordering editor and the subtotals; the parameters kept in the store
// when the user keeps report settings and the register printed or previewed by the window's own
// runner. Each window adds its own switches and selectors into the rows this one leaves open.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/engine/ReportOrderingBoxes.h"
#include "reports/printed/BreachDocParamsData.h"
#include "shell/Windowcodes.h"

#include <memory>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class TBreachDocumentsPackage;
class TDirectoryLookUp;
class THardMultiSelector;
class TLookUpEdit;
class ResourceString;

class TBreachReportForm : public TDBExtForm {
    Q_OBJECT
public:
    // What tells the two windows apart where they share a control.
    struct TKind {
        const char* ObjectName;
        QString Caption;
        int HelpContext;
        QString SettingsName;
        QString DataItems;       // the ordering's data items, one a line
        int DefaultDataItem;
        int OrderingEntries;     // the ordering entries the clear command resets
        QString ObtainingHint;
        QString ObtainingCondition;
        QString ObtainingHeader;
        QString JournalTypes;    // the journal types the journal lookup offers
        TWindowCode Code;
        int ReportKind;          // TBreachDocumentsQuery's report kind
    };

    ~TBreachReportForm() override;

    QString GetSettingsPath(bool forSaving) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // Reads and checks the controls into Params; false after a message.
    bool FillParams();
    void TargetTypeBoxChange(bool bySender);
    void TargetEditSelectData(TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp);
    void acCommitExecute();

    // The cut's list index to the stored value and back (the heads and the external authors
    // change places).
    static int TargetTypeOfIndex(int index);
    static int IndexOfTargetType(int type);

    const TKind Kind;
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
    TLazyCheckBox* PAExistsBox = nullptr;
    TLazyCheckBox* PANotExistsBox = nullptr;
    THardMultiSelector* ObtainingTypesSelector = nullptr;
    TLazyCheckBox* MainExecutiveBox = nullptr;
    TLazyCheckBox* AccomplicesBox = nullptr;
    TLazyCheckBox* NotifyExecutivesBox = nullptr;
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
    QAction* acContextHelp = nullptr;
    QPushButton* HelpButton = nullptr;
    // Sends each addressee of the cut his register (not for the external authors' cut).
    QAction* acEMail = nullptr;
    QPushButton* SendButton = nullptr;
    // The shifts of relative-terms mode: start, stop and proactive date.
    struct TDeltaRow {
        TLazyCheckBox* UseBox = nullptr;
        QSpinBox* UpDown = nullptr;
        TLazyComboBox* UnitsBox = nullptr;
    };
    QGroupBox* ReportTermsBox = nullptr;
    TDeltaRow StartTermDelta, StopTermDelta, ProactiveTermDelta;
    TReportDialogActions Actions;

protected:
    TBreachReportForm(QWidget* owner, TIBDatabase* database, TKind kind, bool relativeTermsMode,
                      TBreachDocParamsData* editedParams);

    // Called at the end of the window's own constructor, once its controls are in place.
    void FinishConstruction();

    // The check boxes bound to single switches of the parameters, the window's own among them.
    virtual std::vector<std::pair<TLazyCheckBox*, std::int32_t>> SwitchBoxes() const;
    // The window's own selectors and switches into Params, and back.
    virtual void FillOwnParams() {}
    virtual void ShowOwnParams() {}
    // The stored journal's name; a journal that is gone is dropped.
    virtual void LoadJournalName();

    // Rows the windows fill with their own controls: after the proactive date, after the
    // obtaining types, and the frames beside the executive kinds.
    QHBoxLayout* SwitchesRow = nullptr;
    QVBoxLayout* SelectorsRows = nullptr;
    QHBoxLayout* KindsRow = nullptr;
    QGroupBox* AnswersFrame = nullptr;
    QGroupBox* ExecutiveTypesFrame = nullptr;

    // The shared builders of the windows' frames, check boxes and selectors.
    static QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                            std::initializer_list<QWidget*> children, bool horizontal);
    // Where a selector of the window chooses from: its view and fields, and, with a state
    // caption, the box that also offers the unused rows ("DONT_USE").
    struct TSelectorSource {
        QString Table;
        QString IdField = QStringLiteral("ID");
        QString SearchField = QStringLiteral("NAME");
        QString Conditions;
        QString StateCaption;
        int Fields = 3;
        QString Header;
        int Width = 0;
        int Height = 0;
    };
    // A selector of the window's group box with its shared captions and settings.
    THardMultiSelector* NewSelector(const char* name, const QString& title, const QString& hint,
                                    const TSelectorSource& source);
    // Keeps one of the group checked: the next one when the last is unchecked.
    static void KeepOneChecked(TLazyCheckBox* unchecked, TLazyCheckBox* next, std::initializer_list<TLazyCheckBox*> group);

private:
    void enableProactiveDate();
    void enableDelta(const TDeltaRow& row);
    bool fillDates();
    bool fillTheRest();

    std::unique_ptr<TBreachDocumentsPackage> package_;
    TReportOrderingBoxes orderingBoxes_;
};
