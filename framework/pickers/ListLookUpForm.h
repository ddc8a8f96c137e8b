#pragma once
// The window of a list lookup: a modal data window with a find box, an optional state check
// box and a grid over the lookup's own search query. Its filters are the lookup's search text
// and state; searching runs the lookup's search; a chosen row is the query's current record
// when the window closes with result value 1. With auto refresh on, the list is searched again
// a moment after the user stops typing, and a single remaining record is taken at once. The
// window keeps its size, columns and sorting under the lookup's settings key, never its
// position or filters.
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpWindow.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class QToolButton;
class TCustomListLookUp;

class TListLookUpForm : public TGridLookUpWindow {
    Q_OBJECT
public:
    explicit TListLookUpForm(TCustomListLookUp* lookUp);
    // Tells the lookup that its window is gone.
    ~TListLookUpForm() override;

    TCustomListLookUp* LookUp() const { return lookUp_; }

    // Controls.
    QMenu* PopupMenu = nullptr;

    // Actions.
    TDBGActions* acSorting = nullptr;

    // The column function the lookups' AddColumns receive: title button (sorting by a click),
    // caption, hint, field, the can-be-hidden flag and the width scaled to the screen.
    static TDBExtGridColumn* AddColumn(TListLookUpForm* window, std::int32_t width, const QString& caption,
                                       const QString& fieldName, const QString& hint, bool canBeHidden);

    // The hooks of the base form.
    bool ValidateFilters(TDBFormFilter* filters) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void ClearFilters() override;
    void ApplyFilters(TDBFormFilter* filters) override;

    // Handlers.
    void acSelectExecute();
    void acCancelExecute();
    void acActivateFilterEditExecute();
    void acAutoRefreshExecute();
    void FilterChangeTimerTimer(QObject* lastSender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void fitToLookUp();

    TCustomListLookUp* lookUp_;
};
