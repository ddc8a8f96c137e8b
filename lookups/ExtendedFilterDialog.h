#pragma once
// The frame every extended selection dialog of a register shares. The dialog works on a copy of
// the caller's conditions (its Filters, which the base form owns): it shows the copy, checks the
// dates, and only an acceptance that passes the dialog's checks copies it back; cancelling (the
// button, its key where the dialog has one, the title bar) closes it whatever its edits hold and
// leaves the caller's object as it was. A refused acceptance is no acceptance: the title bar still
// cancels afterwards. Its strip of buttons is "Очистити" (and "Очистити все" on a dialog with
// pages) at the left, "Прийняти" and "Скасувати" at the right. A dialog with pages checks the page
// being left, clears the current page with "Очистити" and selects its pages with Alt+1, Alt+2.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QList>

#include <array>
#include <cstdint>
#include <utility>

class QAction;
class QGridLayout;
class QPushButton;
class QTabWidget;
class TPageChangeVeto;

// What one dialog is: its names, its size in design pixels and its keys.
struct TExtendedFilterLook {
    const char* ObjectName;
    ResourceString Caption;
    int Width;
    int Height;
    // A dialog with pages: the index of the page of the documents' conditions; -1 none.
    int DocumentsPage = -1;
    // Whether Esc cancels (a dialog without the key keeps what was set when Esc is pressed).
    bool EscapeCancels = true;
};

class TExtendedFilterDialog : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;

    QPushButton* OkButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* ClearAllButton = nullptr; // a dialog with pages only
    QAction* acCommit = nullptr;
    QAction* acClear = nullptr;
    QAction* acCancel = nullptr;
    QAction* acClearAll = nullptr;         // a dialog with pages only

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    // The dialog keeps no state of its own.
    QString GetSettingsPath(bool forSaving) override;

    void acCommitExecute();
    void acCancelExecute();
    void acClearExecute();
    void acClearAllExecute();

protected:
    // filter: the caller's object, never owned.
    TExtendedFilterDialog(QWidget* owner, TDBFormFilter* filter, const TExtendedFilterLook& look);

    // The pages of a dialog with pages: a page is left only when the dialog's checks pass.
    void WatchPages(QTabWidget* pages);
    // Makes the page current as a click on its tab would (the page being left checked first).
    bool SelectPage(int page);
    // A page command: Alt+1 for the first page, Alt+2 for the second, its "Tag" the page.
    QAction* MakePageAction(const char* name, int page);
    // The titled group of conditions on the dialog or on one of its pages (laid out within the
    // page's margins), its selectors and groups laid out on the grid returned.
    static QGridLayout* MakeConditionsGrid(QWidget* parent, const char* name, const ResourceString& caption, bool onPage);
    // The stages of processing of an appeal or of a question (forming, execution, additional
    // control, closed): a state box each beside its stage's icon in the group, named the prefix
    // and the stage ("CSDefinitionBox", "CSConsiderationBox", "CSAddControlBox", "CSClosedBox"),
    // into the four pointers in that order.
    static void AddProcessingStageChecks(TLazyGroupBox* group, const char* prefix,
                                         const std::array<TLazyCheckBox**, 4>& boxes);
    // Makes the actions and the strip of buttons under the panel.
    void LayOutButtons(QWidget* panel);
    // Each date edit with the bound of the copy it fills: masked as the application's settings
    // say, and checked and taken into the copy when the user leaves it.
    void BindDateEdits(const QList<std::pair<TLazyEdit*, TDateTime*>>& edits);

    bool CloseQuery() override;
    // A dialog whose Cancel has no key keeps Esc from the dialog's own closing on it.
    void keyPressEvent(QKeyEvent* event) override;

    // The copy takes the caller's conditions: false when params is not of the dialog's kind.
    virtual bool TakeCallerConditions(TDBFormFilter* params) = 0;
    virtual void GiveBackConditions(TDBFormFilter* caller) = 0;
    // Clears the copy: all of it, or the current page's part only.
    virtual void ClearConditions(bool all) = 0;
    // The page now current; -1 without pages.
    int CurrentPage() const;
    const TExtendedFilterLook& Look() const { return look_; }

private:
    TExtendedFilterLook look_;
    QTabWidget* pages_ = nullptr;
    TPageChangeVeto* pageVeto_ = nullptr;
};

// The frame over a copy of the caller's kind of conditions. A kind in two parts (DocsPart and
// TasksPart) clears the part of the current page on its own.
template <class TFilter>
class TExtendedFilterDialogOf : public TExtendedFilterDialog {
protected:
    TExtendedFilterDialogOf(QWidget* owner, TDBFormFilter* filter, const TExtendedFilterLook& look)
        : TExtendedFilterDialog(owner, filter, look)
    {
        filter_ = new TFilter(nullptr, false);
        Filters = filter_;
    }

    bool TakeCallerConditions(TDBFormFilter* params) override
    {
        auto* caller = dynamic_cast<TFilter*>(params);
        if (caller)
            filter_->Assign(*caller);
        return caller != nullptr;
    }
    void GiveBackConditions(TDBFormFilter* caller) override
    {
        if (auto* own = dynamic_cast<TFilter*>(caller))
            own->Assign(*filter_);
    }
    void ClearConditions(bool all) override
    {
        if constexpr (requires(TFilter& f) {
                          f.DocsPart.Clear(1, true);
                          f.TasksPart.Clear(1, true);
                      }) {
            if (!all) {
                if (CurrentPage() == Look().DocumentsPage)
                    filter_->DocsPart.Clear(1, true);
                else
                    filter_->TasksPart.Clear(1, true);
                return;
            }
        }
        filter_->Clear(1, true);
    }

    TFilter* filter_ = nullptr; // the base form owns it as its Filters
};
