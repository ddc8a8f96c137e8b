/*
 * Builds the pieces that report dialogs are put together from and handles the end of a print.
 * CreateReportDialogActions comes first, because UseReportFormingHints and AddReportHelp work on
 * the actions, buttons and row it returns. A dialog then runs its print routine inside
 * RunShowingErrors and passes the outcome to FinishReportAction. The widgets are created with a
 * parent that owns them, while a settings store made here belongs to the caller's pointer.
 */
#include "reports/engine/ReportDialogParts.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/Dbmsr.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

const ResourceString _strPreview{"ReportDialogParts", "Перегляд"};
const ResourceString _strPreviewHint{"ReportDialogParts", "Попередній перегляд поточного документа"};
const ResourceString _strPrintReportHint{"ReportDialogParts", "Друк звіту"};
const ResourceString _strPreviewReportHint{"ReportDialogParts", "Попередній перегляд звіту"};
const ResourceString _strCancelReportHint{"ReportDialogParts", "Скасувати формування звіту"};
const ResourceString _strHelp{"ReportDialogParts", "Допомога"};
const ResourceString _strHelpHint{"ReportDialogParts", "Контекстна допомога"};

// In a QDialog, Enter typed in an edit can press an auto-default button; switching that off keeps
// Enter there from starting a print or cancelling.
QPushButton* button(QWidget* parent, const char* name, QAction* action)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    BindActionButton(b, action);
    return b;
}

} // namespace

TReportDialogActions CreateReportDialogActions(TDBExtForm* form, QBoxLayout* layout, TPrintShortcuts shortcuts)
{
    TReportDialogActions a;
    a.acPrint = new TDBFPrint(form);
    a.acPrint->setObjectName(QStringLiteral("acPrint"));
    a.acPrint->SetTargetForm(form);
    a.acPrintPreview = new TDBFPrintPreview(form);
    a.acPrintPreview->setObjectName(QStringLiteral("acPrintPreview"));
    a.acPrintPreview->setText(_strPreview);
    a.acPrintPreview->setToolTip(_strPreviewHint);
    a.acPrintPreview->SetTargetForm(form);
    a.acModifyReport = new TDBFModifyReport(form);
    a.acModifyReport->setObjectName(QStringLiteral("acModifyReport"));
    a.acModifyReport->SetTargetForm(form);
    a.acCancel = CreateDialogAction(form, "acCancel", rz::forms::_strCancelCaption, rz::forms::_strCancelHint,
                                    QKeySequence(Qt::Key_Escape));
    // A QAction's shortcut works only through a widget that holds the action, so the actions are
    // added to the form itself. acModifyReport gets no button here.
    for (QAction* action : {static_cast<QAction*>(a.acPrint), static_cast<QAction*>(a.acPrintPreview),
                            static_cast<QAction*>(a.acModifyReport)})
        form->addAction(action);
    // Cancelling leaves 2 in ExecResult, against the 1 that FinishReportAction sets after a print.
    // It is set before close(), so whatever runs on closing already sees it.
    QObject::connect(a.acCancel, &QAction::triggered, form, [form] {
        form->ExecResult = 2;
        form->close();
    });
    a.PrintButton = button(form, "PrintButton", a.acPrint);
    a.PreviewButton = button(form, "PreviewButton", a.acPrintPreview);
    a.CancelButton = button(form, "CancelButton", a.acCancel);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(a.PrintButton);
    row->addWidget(a.PreviewButton);
    row->addWidget(a.CancelButton);
    layout->addLayout(row);
    a.Row = row;
    // The keys are opt-in; with the default argument neither action gets a shortcut here.
    if (shortcuts == TPrintShortcuts::CtrlP) {
        a.acPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        a.acPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    }
    // The printing group is added before the three Update() calls, so they run with the form's
    // supported actions, the target form and the shortcuts already in place.
    form->SupportedActions.Add(TDBActionGroup::Printing);
    a.acPrint->Update();
    a.acPrintPreview->Update();
    a.acModifyReport->Update();
    return a;
}

// Needs the actions CreateReportDialogActions made, as the pointers are used without a null test.
// It replaces the preview hint set there, and the status tip is changed along with the tool tip so
// that the two agree.
void UseReportFormingHints(TReportDialogActions& actions)
{
    // The buttons follow their actions' hints.
    const std::pair<QAction*, const ResourceString*> hints[] = {{actions.acPrint, &_strPrintReportHint},
                                                                {actions.acPrintPreview, &_strPreviewReportHint},
                                                                {actions.acCancel, &_strCancelReportHint}};
    for (const auto& [action, hint] : hints) {
        action->setToolTip(*hint);
        action->setStatusTip(*hint);
    }
}

// Call it after CreateReportDialogActions, since it needs the row and the cancel button. The help
// context is read when the action is triggered, so the form may set HelpContext after this call.
void AddReportHelp(TDBExtForm* form, TReportDialogActions& actions)
{
    actions.acContextHelp = CreateDialogAction(form, "acContextHelp", _strHelp, _strHelpHint, QKeySequence(Qt::Key_F1));
    actions.HelpButton = button(form, "HelpButton", actions.acContextHelp);
    // The stretch counts as an item of the row: it is 0, print 1, preview 2 and cancel 3, so help
    // goes in at 4. Looking up the cancel button keeps this right when a dialog has inserted
    // buttons of its own before it.
    actions.Row->insertWidget(actions.Row->indexOf(actions.CancelButton) + 1, actions.HelpButton);
    QObject::connect(actions.acContextHelp, &QAction::triggered, form, [form] { ShowHelpTopic(form->HelpContext, form); });
}

// Inside the loop "button" is the address of the window's member and hides the helper button()
// above. Unlike that helper, this one leaves the auto-default setting of the buttons alone.
QHBoxLayout* ActionButtonsRow(QWidget* form, const QList<TActionButton>& buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const auto& [button, action, name] : buttons) {
        auto* b = new QPushButton(form);
        // Exactly two characters are cut, whatever they are, so without a given name the action
        // must already have an object name with a two-letter prefix.
        b->setObjectName(name ? QString::fromLatin1(name) : action->objectName().mid(2) + QStringLiteral("Button"));
        BindActionButton(b, action);
        row->addWidget(b);
        if (button)
            *button = b;
    }
    return row;
}


TLazyComboBox* ReportListBox(QWidget* parent, const char* name, const QString& items, const QString& hint)
{
    return NewItemsBox(parent, name, items, hint);
}

TLazyCheckBox* ReportCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* box = new TLazyCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(caption);
    if (!hint.isEmpty())
        box->setToolTip(hint);
    return box;
}

void AddLabelledPair(QGridLayout* grid, int row, const TLabelledControl& first, const TLabelledControl& second)
{
    // The counter runs on across both pairs: the first takes columns 0 and 1, the second 2 and 3.
    // The grid must already be set on a widget, because parentWidget() is null before that and the
    // labels would get no parent from it.
    int column = 0;
    for (const TLabelledControl* pair : {&first, &second}) {
        grid->addWidget(BuddyLabel(grid->parentWidget(), pair->Caption, pair->Control, QString::fromLatin1(pair->LabelName)),
                        row, column++);
        grid->addWidget(pair->Control, row, column++);
    }
}

TLazyEdit* ReportDateEdit(QWidget* parent, const char* name, const QString& hint)
{
    TLazyEdit* edit = NewCentredEdit(parent, name, hint);
    // The setting is read once, when the edit is made; changing it later does not alter an open
    // dialog.
    if (GetApplicationSettings().DateMaskedEdit)
        edit->SetEditMask(DateEditMask);
    return edit;
}

TLookUpEdit* ReportLookUpEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->SetLookUp(true);
    edit->SetDefaultText(QStringLiteral("%"));
    return edit;
}

THardMultiSelector* ReportHardSelector(QWidget* parent, const char* name, const QString& title, const QString& hint,
                                       const QString& otherCaption)
{
    auto* selector = new THardMultiSelector(parent);
    selector->setObjectName(QString::fromLatin1(name));
    selector->setTitle(title);
    selector->setToolTip(hint);
    selector->SelectorBox()->SetCaption(Dbmsr::_strItemsList);
    selector->EmptyBox()->SetCaption(Dbmsr::_strItemsEmpty);
    selector->AllBox()->SetCaption(Dbmsr::_strItemsAll);
    selector->ExcludeBox()->SetCaption(Dbmsr::_strItemsExclude);
    selector->OtherBox()->SetCaption(otherCaption);
    selector->Settings().CanSorted = true;
    selector->Settings().IconIndex = -1;
    return selector;
}

TBaseRegistryController* ReportSettingsStore(TDBExtForm* form, TBaseRegistryController* given, bool forSaving,
                                             std::unique_ptr<TBaseRegistryController>& own)
{
    // These tests come before the given store is looked at, so a caller's own store is refused too
    // when report settings are not kept.
    const QString path = form->GetSettingsPath(forSaving);
    if (path.isEmpty() || !GetApplicationSettings().SaveReportSettings)
        return nullptr;
    // A given store is returned as it stands, without opening the path in it, and own is left
    // untouched.
    if (given)
        return given;
    own = form->CreateSettingsStore();
    // When the key does not open, own still holds the store but the answer is null, so callers
    // test the returned pointer and not own. The pointer is valid only as long as own keeps the
    // store.
    return own && own->OpenKey(path, forSaving) ? own.get() : nullptr;
}

// A routine that answers false keeps the dialog open whatever the setting says, so the user can
// change the parameters and try again.
void FinishReportAction(TDBExtForm* form, bool printed)
{
    if (printed && GetApplicationSettings().CloseRepSettingsAfterPrint) {
        form->ExecResult = 1;
        form->close();
        return;
    }
    form->raise();
    form->activateWindow();
}

// An error ends the work at the point where it was thrown, so a FinishReportAction placed after
// the print routine is skipped and the dialog stays open. Something thrown that is not a
// std::exception passes through to the caller.
void RunShowingErrors(QWidget* form, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        // The pointer form of the cast gives null for a foreign exception instead of throwing;
        // what() is then decoded from the local 8-bit encoding.
        const auto* ex = dynamic_cast<const Exception*>(&error);
        ShowMessageBox(form, ex ? ex->Message() : QString::fromLocal8Bit(error.what()), MB_ICONERROR);
    }
}

// Only key presses can be refused, and the type test must come first because it makes the cast to
// QKeyEvent valid. Modifiers are not looked at: Ctrl+Up passes just as Up does, while a digit,
// Home or Delete is refused.
bool RefusedBySteppedBox(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown
           && key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape && key != Qt::Key_Return
           && key != Qt::Key_Enter;
}
