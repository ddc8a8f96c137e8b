#pragma once
// The base of the parameter dialogs of the printed reports: the dialog's settings are kept under
// its own name among the windows' settings, and its report parameters are read after the
// window's own settings and written on their own, in the store of the report settings (see
// ReportSettingsStore: nothing is read or written where the user keeps no report settings).
#include "framework/forms/DBExtForm.h"
#include "reports/engine/ReportDialogParts.h"

#include <QString>

#include <functional>

class QGroupBox;
class QKeyEvent;
class QVBoxLayout;
class TRoradozuroReportEngine;

class TReportParamsDialog : public TDBExtForm {
    Q_OBJECT
public:
    using TDBExtForm::TDBExtForm;

    QGroupBox* ParamsGroupBox = nullptr;
    TReportDialogActions Actions;
    // Called with the engine before each report action (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    // The report parameters only: the window's place and size are not kept.
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    // Print and preview run the heir's printout; what goes wrong in it is shown over the dialog.
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    // A dialog without a help topic of its own keeps F1 to itself: the key opens no help.
    void keyPressEvent(QKeyEvent* event) override;
    // The dialog's name, caption and help topic, in a fixed dialog border and the small font,
    // keeping its settings under the name.
    void SetDialogFrame(const char* name, const QString& settingsName, const QString& caption, int helpContext);
    // The dialog's vertical layout, holding the group box of its parameters (ParamsGroupBox),
    // whose layout the heir fills.
    QVBoxLayout* AddParamsBox(const QString& title);
    // The parameters' box, filled, on the layout, and under it the print, preview and cancel
    // buttons (Ctrl+P and Ctrl+Shift+P).
    void AddDialogActions(QVBoxLayout* layout);

    // The name under which the dialog keeps its settings; set by the heir's constructor.
    QString ReportSettingsName;
    virtual void ReadReportParams(TBaseRegistryController& store) = 0;
    virtual void WriteReportParams(TBaseRegistryController& store) = 0;
    // The printout for print (TDBFPrint) or preview (TDBFPrintPreview).
    virtual void PrintReport(TDBActionClass actionClass) = 0;
    // OnPrepareReportEngine with the engine, when it is set.
    void PrepareEngine(TRoradozuroReportEngine& engine) const;
};
