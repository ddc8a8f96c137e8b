#pragma once
// What the list windows of the statistical reports share (besides the report dialogs' row of
// buttons and double click): the columns of a report's strings (the register's and the card's), the framework's
// actions bound to a window, a caption above its control, the OK and Cancel of a card, and the
// accountable organisation's lookup edit with its handbook, the check of a report's year.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "reports/engine/ReportDialogParts.h"
#include "settings/SettingsDialogParts.h"

#include <QKeySequence>

#include <initializer_list>

class QAction;
class QBoxLayout;
class QGridLayout;
class QWidget;
class TLookUpEdit;
class TLookUpEditData;
class TDBExtGrid;
class TDBExtGridColumn;
class TEXIBQuery;

// The identified flag ("√" for an identified string), the count, the organisation's code (hidden
// at first) and name ("Кумулятивні дані" for a string without one) and the category.
void AddReportStringColumns(TDBExtForm* form, TDBExtGrid* grid);

// The organisation's code and name columns stand for its key: the analysis groups them by it,
// so that two organisations of one name stay apart.
void KeyByOrganisation(std::initializer_list<TDBExtGridColumn*> columns);

// A framework action of the window, known by its name, targeting it, with its shortcut working
// anywhere in it.
template <class TAction> TAction* AddWindowAction(TDBExtForm* form, const char* name, const QKeySequence& shortcut)
{
    auto* action = new TAction(form);
    action->setObjectName(QString::fromLatin1(name));
    action->SetTargetForm(form);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    form->addAction(action);
    return action;
}

// "Прийняти" and "Скасувати" of a card with their buttons, known by their names.
TCommitCancelParts AddCardCommitCancel(TDBExtForm* form, QBoxLayout* layout);

// The accountable organisation edit: its lookup on the window's database, and the handbook of
// accountable organisations on the organisation of the data.
void BindAccountableOrgEdit(TDBExtForm* form, TLookUpEdit* edit, TLookUpEditData& organisation);

// The year typed in the edit: a whole number after 1900, else the report year's message in the
// edit; accepted, it goes into year (0 for an accepted empty text).
bool CheckReportYear(QWidget* owner, QWidget* edit, int* year, TAllowEmpty allowEmpty = TAllowEmpty::No);

// Whether the application user may write the statistical reports' settings (their signatures and
// the values of their parameters): only a user with full rights does; asked of the database of the
// window's write query in a short transaction of its own. A database error answers false.
bool StatSettingsWritable(TEXIBQuery* work);
