#pragma once
// What the lookup windows (the list, category list and tree lookups' windows) share: the modal
// run that builds a window again at once when a reset of its settings closed it, and the timer
// that searches again a moment after the user stops changing the filter controls.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TControlAnchors;

struct TDirectoryLookUpSettings;

namespace rz::pickers {

// Makes a window with make (which frees what it made when it raises), shows it modally while lookUpForm points to it (also when the show
// raises: it is null again afterwards) and frees it once it has closed; a window closed by a
// reset of its settings is made and shown again. closed runs with the window and its result
// before the window is freed. Answers the result of the last window (its ExecResult).
std::int32_t RunLookUpWindow(TDBExtForm*& lookUpForm, const std::function<TDBExtForm*()>& make,
                             const std::function<void(TDBExtForm* window, std::int32_t result)>& closed = {});

// The lookup's window of the class, made for the lookup and handed to its InitForm before it
// shows, run as RunLookUpWindow runs it; answers the last window's result.
template <class TWindow, class TLookUp> std::int32_t RunLookUpWindowOf(TLookUp* lookUp, TDBExtForm*& lookUpForm)
{
    return RunLookUpWindow(lookUpForm, [lookUp]() -> TDBExtForm* {
        std::unique_ptr<TWindow> window(CreateDBExtForm<TWindow>(lookUp));
        lookUp->InitForm(window.get());
        return window.release();
    });
}

// The filter-change timer of a lookup window: every change restarts it, so it fires once, its
// interval after the last change, with the control that changed last. Changes made while the
// window is being built (Armed off) are no changes. A failure of the search it starts is shown
// over the window.
class TLookUpFilterTimer : public QTimer {
public:
    using TFire = std::function<void(QObject* lastSender)>;
    TLookUpFilterTimer(QWidget* window, TFire fire);

    bool Armed = false;
    void Change(QObject* sender);

private:
    QWidget* window_;
    TFire fire_;
    QPointer<QObject> lastSender_;
};

// The filter box of a lookup window: "Фільтр" with the label "Знайти" naming the find edit
// (which starts with the wildcard), the flat find button and the state check box. Places are
// design rectangles (96 pixels per inch) within the box; the edit and the check box stretch to
// the right, the button stays at the right edge.
struct TLookUpFilterDesign {
    QRect Box;
    int EditWidth = 192;
    int FindButtonLeft = 258;
    int CheckBoxWidth = 274;
};
struct TLookUpFilterBox {
    TLazyGroupBox* FilterBox = nullptr;
    QLabel* FilterLabel = nullptr;
    TLazyEdit* FilterEdit = nullptr;
    QToolButton* FindButton = nullptr;
    TLazyCheckBox* FilterCheckBox = nullptr;
};
TLookUpFilterBox BuildLookUpFilterBox(TDBExtForm* window, QWidget* parent, TControlAnchors* anchors,
                                      const TLookUpFilterDesign& design);

// The frame of a picker dialog: a dialog with a title, a system menu and a close button, in the
// small font, at its designed size, and its minimum size (both in design pixels; the minimum
// kept in the window's constraints). Answers the anchors of the window's own controls.
TControlAnchors* SetPickerFrame(TDBExtForm* window, QSize size, QSize minimum);

// The state check box takes its caption and no more width than the caption needs (its text
// plus 20 design pixels, never wider than its designed width), and stops stretching; answers
// its width.
int FitCheckBoxToCaption(TDBExtForm* window, TLazyCheckBox* box, const QString& caption, int designWidth);

// The window's minimum width; a window narrower grows to it and its anchored controls follow
// at once (a hidden window tells its controls of a size change only when it is shown).
void SetMinimumClientWidth(TDBExtForm* window, int width);

// The actions every lookup window has: choose, cancel (Esc), focus the find edit (Ctrl+F) and
// the auto-refresh switch (Ctrl+I), their shortcuts working anywhere in the window; OK and
// Cancel buttons at their design places, anchored right and bottom, bound to the first two.
struct TLookUpChoiceActions {
    QAction* acSelect = nullptr;
    QAction* acCancel = nullptr;
    QAction* acActivateFilterEdit = nullptr;
    QAction* acAutoRefresh = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
TLookUpChoiceActions BuildLookUpChoice(TDBExtForm* window, TControlAnchors* anchors, const QString& selectHint,
                                       const QString& cancelHint, const QRect& okButton, const QRect& cancelButton);

// The settings of a lookup window: centred, queried at once, keeping its size, columns and
// sorting but never its position or filters.
void KeepLookUpWindowSettings(TDBExtForm* window);

// Auto refresh as the lookup's settings have it: the switch ticked, the timer's delay, and the
// find edit focused when it is on.
void StartAutoRefresh(const TDirectoryLookUpSettings& settings, QAction* acAutoRefresh, TLookUpFilterTimer* timer,
                      TLazyEdit* filterEdit);

// The list's columns as the lookup gives them: no default width, the lookup's InitGrid, then
// its AddColumns with the window's column function.
template <class Window, class LookUp, class Grid> void BuildLookUpColumns(Window* window, LookUp* lookUp, Grid* grid)
{
    grid->DefaultColWidth = 0;
    lookUp->InitGrid(grid);
    grid->Columns().Clear();
    lookUp->AddColumns(&Window::AddColumn, window);
    grid->ColumnsChanged(true);
}

// The list of a list or category list lookup's window as the lookup gives it: the caption of its
// box when the lookup has one, its columns, the lookup's filters and data set; the window offers
// refreshing, clearing the filters and its settings.
template <class Window, class LookUp> void ShowLookUpList(Window* window, LookUp* lookUp)
{
    if (!lookUp->ListCaption.isEmpty())
        window->ListBox->setTitle(lookUp->ListCaption);
    BuildLookUpColumns(window, lookUp, window->DirectoryGrid);
    window->ApplyFilters(nullptr);
    window->DirectoryGrid->SetDataSet(lookUp->GetDataSet());
    window->SupportedActions.Add(TDBActionGroup::FilteredView);
}

} // namespace rz::pickers
