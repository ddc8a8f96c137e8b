#pragma once
// What the report dialogs of the registers share: their print, preview, cancel and
// template-editing actions with the buttons bound to them (template editing stays disabled
// there), the ending of a print (the dialog closes after a print that was done when the user's
// setting asks for it, else it comes to the front for the next one), and the showing of what
// went wrong in it.
#include "framework/grid/DBExtFwd.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QBoxLayout;
class QAbstractItemView;
class QEvent;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;
class THardMultiSelector;
class TLookUpEdit;

struct TReportDialogActions {
    TDBFPrint* acPrint = nullptr;
    TDBFPrintPreview* acPrintPreview = nullptr;
    QAction* acCancel = nullptr;
    TDBFModifyReport* acModifyReport = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* PreviewButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // The row of the buttons, for a dialog's buttons of its own.
    QHBoxLayout* Row = nullptr;
    // Made by AddReportHelp only.
    QAction* acContextHelp = nullptr;
    QPushButton* HelpButton = nullptr;
};

// Whether print and preview take the keys Ctrl+P and Ctrl+Shift+P.
enum class TPrintShortcuts { None, CtrlP };

// The actions bound to the form, and three buttons bound to the first three, added to the
// layout as a row aligned to the right; the form lists print and preview among its supported
// actions.
TReportDialogActions CreateReportDialogActions(TDBExtForm* form, QBoxLayout* layout,
                                               TPrintShortcuts shortcuts = TPrintShortcuts::None);

// The hints of a dialog that forms one report: "Друк звіту", "Попередній перегляд звіту" and
// "Скасувати формування звіту" in place of those of the current document.
void UseReportFormingHints(TReportDialogActions& actions);

// "Допомога" (F1), which opens the help topic of the form's help context, with its button after
// "Скасувати".
void AddReportHelp(TDBExtForm* form, TReportDialogActions& actions);

// A button of a row bound to its action, named after it ("acParams" gives "ParamsButton")
// unless a name is given; the window's member, when given, receives it.
struct TActionButton {
    QPushButton** Button = nullptr;
    QAction* Action = nullptr;
    const char* Name = nullptr;
};
// The buttons in that order, right-aligned in a new row.
QHBoxLayout* ActionButtonsRow(QWidget* form, const QList<TActionButton>& buttons);

// After the print routine: closes the form when it printed and "CloseRepSettingsAfterPrint" is
// on, else brings it to the front.
void FinishReportAction(TDBExtForm* form, bool printed);

// The controls the parameter dialogs are made of: a fixed list of items (one per line of the
// text, the first chosen), a check box, and a lookup edit showing "%" while it holds nothing.
TLazyComboBox* ReportListBox(QWidget* parent, const char* name, const QString& items, const QString& hint = {});
TLazyCheckBox* ReportCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// Two controls side by side on a row of a parameters grid, each after the label of its caption
// (the label named, the control its buddy), in the grid's columns 0 to 3.
struct TLabelledControl {
    const char* LabelName;
    QString Caption;
    QWidget* Control;
};
void AddLabelledPair(QGridLayout* grid, int row, const TLabelledControl& first, const TLabelledControl& second);
TLookUpEdit* ReportLookUpEdit(QWidget* parent, const char* name, const QString& hint);
// A handbook selector of a report dialog: its list, empty, all, exclusion and other boxes under
// their captions (the other box's given), its lists sorted and shown without images.
THardMultiSelector* ReportHardSelector(QWidget* parent, const char* name, const QString& title, const QString& hint,
                                       const QString& otherCaption);
// An edit of a date, its text centred, masked when the user's settings mask dates.
TLazyEdit* ReportDateEdit(QWidget* parent, const char* name, const QString& hint = {});
// A spin box that is stepped, not typed into: true for a key press the box refuses (any key but
// the arrows, the page keys, Tab, Esc and Enter), which its window's event filter swallows.
bool RefusedBySteppedBox(const QEvent* event);

// The store the form's report parameters are read from or written to: the given one, or the
// form's own opened at its settings path (created when saving; `own` keeps it alive); null when
// report settings are not kept, the form has no settings path or the key does not open.
TBaseRegistryController* ReportSettingsStore(TDBExtForm* form, TBaseRegistryController* given, bool forSaving,
                                             std::unique_ptr<TBaseRegistryController>& own);

// Runs the work; an error of it is shown with the error icon, owned by the form.
void RunShowingErrors(QWidget* form, const std::function<void()>& work);
