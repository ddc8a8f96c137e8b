/*
 * Runs the life of a selection dialog around a working copy of the conditions, leaving the kind of
 * conditions to derived classes. Opening fills the copy from the caller's object, the edits and
 * the clear commands change only the copy, and closing with acceptance checks it and writes it
 * back. ExecResult carries the decision from the button to the close query, so it is set before
 * the window is closed. A paged dialog has to register its pages before its buttons are laid out,
 * because the set of buttons depends on them.
 */
#include "lookups/ExtendedFilterDialog.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FilterBoxControls.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr ResourceString XS(const char* text) { return ResourceString{"ExtendedFilterDialog", text}; }

const ResourceString _strNone = XS("");

} // namespace

// The copy of the conditions does not exist yet at this point: the derived constructor makes it
// and sets Filters afterwards, so nothing here may touch Filters.
TExtendedFilterDialog::TExtendedFilterDialog(QWidget* owner, TDBFormFilter* filter, const TExtendedFilterLook& look)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, filter), look_(look)
{
    ExecResult = mrCancel; // closing the window is a cancel
    setObjectName(QString::fromLatin1(look.ObjectName));
    setWindowTitle(look.Caption);
    SetBorderStyle(bsDialog);
    resize(ScaleValue(look.Width), ScaleValue(look.Height));
}

// Call it once the tab widget exists and before LayOutButtons. The check reads Filters at each
// switch, not now, so it sees the copy in its current state.
void TExtendedFilterDialog::WatchPages(QTabWidget* pages)
{
    pages_ = pages;
    // Switching pages takes nothing into the caller's object: it only checks what is typed.
    pageVeto_ = new TPageChangeVeto(pages, [this](int) { return ValidateFilters(Filters); });
}

// Before WatchPages has run, or on a dialog without pages, this returns false and changes nothing.
bool TExtendedFilterDialog::SelectPage(int page) { return pageVeto_ && pageVeto_->Select(page); }

QAction* TExtendedFilterDialog::MakePageAction(const char* name, int page)
{
    // The key is counted from the digit 1: page 0 gives Alt+1 and page 1 gives Alt+2. This holds
    // up to page 8, Alt+9; the key code after 9 is no longer a digit.
    QAction* action = CreateDialogAction(this, name, _strNone, _strNone, QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + page)));
    action->setProperty("Tag", page);
    connect(action, &QAction::triggered, this, [this, page] { RunUserAction(this, [&] { SelectPage(page); }); });
    return action;
}

// Hints, names and icons are matched by index with the caller's pointers, so a stage has to be
// moved in all three lists and in the callers' order together. Each entry is the address of the
// caller's own pointer, which is how the new box reaches the dialog's member.
void TExtendedFilterDialog::AddProcessingStageChecks(TLazyGroupBox* group, const char* prefix,
                                                     const std::array<TLazyCheckBox**, 4>& boxes)
{
    static const ResourceString hints[] = {XS("Формування"), XS("Виконання"), XS("Дадатковий контроль"),
                                           XS("Зачинені")};
    const char* const stages[] = {"DefinitionBox", "ConsiderationBox", "AddControlBox", "ClosedBox"};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_MediaPlay, QStyle::SP_MessageBoxWarning,
                                            QStyle::SP_DialogApplyButton};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QByteArray name = QByteArray(prefix) + stages[i];
        *boxes[i] = AddStateCheck(group, name.constData(), hints[i], icons[i]);
    }
}

QGridLayout* TExtendedFilterDialog::MakeConditionsGrid(QWidget* parent, const char* name, const ResourceString& caption,
                                                      bool onPage)
{
    QVBoxLayout* page = nullptr;
    // Only a page gets a layout of its own here. On the plain dialog the group is left for the
    // caller to place, since LayOutButtons later arranges the panel and the buttons.
    if (onPage) {
        page = new QVBoxLayout(parent);
        page->setContentsMargins(4, 4, 4, 4);
    }
    TLazyGroupBox* box = MakeFilterGroup(parent, name, caption, _strNone);
    // Qt lets a widget have one layout and ignores a second, so the one the group came with is
    // deleted before the grid is installed. Deleting null would do no harm.
    delete box->layout();
    if (page)
        page->addWidget(box);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);
    return grid;
}

void TExtendedFilterDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event ends its handling, so the base form never sees a plain Esc. Esc with a
    // modifier, and every key on a dialog where Esc cancels, goes on to the base form.
    if (!look_.EscapeCancels && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    TDBExtForm::keyPressEvent(event);
}

void TExtendedFilterDialog::LayOutButtons(QWidget* panel)
{
    // Pages decide both the wording of the clear hint and whether the clear-all action and button
    // exist. On a dialog without pages acClearAll and ClearAllButton stay null.
    const bool paged = pages_ != nullptr;
    std::tie(acCommit, acCancel) =
        CreateCommitCancelActions(this, {.Cancel = look_.EscapeCancels ? QKeySequence(Qt::Key_Escape) : QKeySequence()});
    acCommit->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    acCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    acClear = CreateDialogAction(this, "acClear", XS("Очистити"),
                                 paged ? XS("Очистити умови формування вибірки на поточній вкладці")
                                       : XS("Очистити умови формування вибірки"),
                                 {});
    acClear->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    connect(acCommit, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acCommitExecute(); }); });
    connect(acClear, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acClearExecute(); }); });
    connect(acCancel, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acCancelExecute(); }); });
    if (paged) {
        acClearAll = CreateDialogAction(this, "acClearAll", XS("Очистити все"),
                                        XS("Очистити всі умови формування розширеної вибірки"), {});
        connect(acClearAll, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acClearAllExecute(); }); });
        LayOutPanelAndButtons(this, panel, {{ClearButton, "ClearButton"}, {ClearAllButton, "ClearAllButton"}},
                              {{OkButton, "OkButton"}, {CancelButton, "CancelButton"}});
        BindActionButton(ClearAllButton, acClearAll);
    } else {
        LayOutPanelAndButtons(this, panel, {{ClearButton, "ClearButton"}}, {{OkButton, "OkButton"}, {CancelButton, "CancelButton"}});
    }
    // The button members start as null and are passed to the layout call first; the actions are
    // bound only after it, when there are buttons to bind.
    BindActionButton(OkButton, acCommit);
    BindActionButton(ClearButton, acClear);
    BindActionButton(CancelButton, acCancel);
}

// The handlers outlive this call and write through the date pointers, so the dates have to belong
// to something that lives as long as the edits, such as the dialog's copy.
void TExtendedFilterDialog::BindDateEdits(const QList<std::pair<TLazyEdit*, TDateTime*>>& edits)
{
    const bool masked = GetApplicationSettings().DateMaskedEdit;
    for (const auto& [edit, date] : edits) {
        if (masked)
            edit->SetEditMask(DateEditMask);
        // The two pointers are captured by value, because the loop's names refer to a list element
        // that may be gone when the user leaves the edit. The result of the date check decides
        // whether the focus may move on.
        edit->OnCanSetNextControl = [this, edit = edit, date = date](QObject*, bool& canSet) {
            canSet = CheckFilterDate(this, edit, *date);
        };
    }
}

int TExtendedFilterDialog::CurrentPage() const { return pages_ ? pages_->currentIndex() : -1; }

QString TExtendedFilterDialog::GetSettingsPath(bool) { return QString(); }

bool TExtendedFilterDialog::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The base form's way is used only when the parameters are not of the dialog's own kind; a
    // successful take ends the matter.
    return TakeCallerConditions(params) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

void TExtendedFilterDialog::acCommitExecute()
{
    // Set before close(), because CloseQuery reads it to tell an acceptance from a cancel.
    ExecResult = mrOk;
    close();
}

void TExtendedFilterDialog::acCancelExecute()
{
    ExecResult = mrCancel;
    close();
}

void TExtendedFilterDialog::acClearExecute()
{
    // Only the copy is cleared, and ApplyFilters then shows it in the edits. The caller's
    // conditions stay as they were until an acceptance, so clearing can still be cancelled.
    ClearConditions(false);
    ApplyFilters(Filters);
}

void TExtendedFilterDialog::acClearAllExecute()
{
    ClearConditions(true);
    ApplyFilters(Filters);
}

bool TExtendedFilterDialog::CloseQuery()
{
    if (ExecResult != mrOk)
        return true;
    if (!ValidateFilters(Filters)) {
        // A refused acceptance goes back to a cancel. Otherwise ExecResult would stay 1, and
        // closing by the title bar would be checked again and could not leave the dialog while a
        // date is wrong.
        ExecResult = mrCancel;
        return false;
    }
    // The only place where the caller's object is written, reached only after the whole copy has
    // passed its checks.
    GiveBackConditions(OpenParams);
    return true;
}
