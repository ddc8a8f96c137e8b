#pragma once
// The directory lookup whose window is a flat, searchable list (TListLookUpForm). The handbook
// lookups that derive from it give the search SQL, the columns of the list and the copying of
// the chosen row; the window itself is generic. The window searches by editing the lookup's
// search text and state and running the lookup's own search again, so the chosen row is the
// current row of the lookup's query when the window closes.
#include "framework/pickers/GridLookUp.h"

#include <QString>

#include <cstdint>

class QObject;
class TDBExtGrid;
class TDBExtGridColumn;
class TListLookUpForm;

using TListLookUpAddColumn = TLookUpAddColumnOf<TListLookUpForm>;

class TCustomListLookUp : public TGridLookUp {
public:
    using TGridLookUp::TGridLookUp;

    TListLookUpForm* ListForm = nullptr; // the window while it exists; not owned

    // Shows the list window (again at once after a reset of its settings); 1 when a record was
    // chosen, else 2.
    std::int32_t ShowLookUpForm(TDBExtForm* ownerForm, TDBExtForm*& lookUpForm) override;

    // The hooks of the list lookups, in the order of their slots.
    // Called while the window is built, before its columns.
    virtual void InitGrid(TDBExtGrid* grid);
    // The heir calls addColumn once per column, in display order.
    virtual void AddColumns(TListLookUpAddColumn addColumn, TListLookUpForm* window);
    // The filter timer's end: with auto refresh on, searches again and takes a single match.
    virtual void AutoRefresh(QObject* sender);
    // Called after the window is built and before it is shown.
    virtual void InitForm(TListLookUpForm* window);

protected:
    TGridLookUpWindow* GridWindow() const override;
};
