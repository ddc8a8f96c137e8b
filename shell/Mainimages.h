#pragma once
// The pictures of the client: one drawing per command of the main window, kept as SVG in the
// program's resources and drawn sharp at any size (disabled commands get Qt's greyed form of
// the same drawing), and the three image lists other windows take pictures from by index.
// Every index that a window or column names holds a picture; the others hold a plain page.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"

#include <QIcon>
#include <QString>

// The drawing of that name ("record-add"); a null icon when there is none.
QIcon ShellPicture(const QString& name);
// The picture of a command of the main window by its action's name ("acAddRecord"); a null
// icon for a name that has none.
QIcon ActionPicture(const QString& actionName);
// The names of the actions that have a picture.
QStringList PicturedActions();

// Gives a window's own search commands the pictures the main window's carry: the search, the
// clearing of the filters and the extended selection, whose picture tells whether one applies.
void SetSearchCommandPictures(TDBFRefreshRecords* refresh, TDBFClearFilters* clear, TDBFAdvFiltering* extended);
// Gives a window's own add, edit and delete commands the pictures the main window's carry, for
// the picture buttons bound to them.
void SetRecordCommandPictures(QAction* add, QAction* edit, QAction* remove);

// The images of the main window's commands: the registration journal at 12, 16 and 34, the
// extended selection at 18 (none applied) and 19 (applied).
rz::forms::TImageList MainEnabledImages();
// The images data windows take their icons from, and the node images of the category trees:
// the list handbooks 23, messages 39, the statistical reports 41, the data export 44, the
// cards 56 and 57, and for each category tree a pair, the category in use and the one out of
// use (24/25, 26/27, 28/29, 36/37, 46/47, 49/50, 53/54, 58/59).
rz::forms::TImageList MainWindowImages();
// The application's common images: those of the grids' coded columns (a tick 0, a cross 1, an
// overdue term 2, the appeal stages 3 to 6, originals present 7, the task stages 0 to 6 at 8 to
// 14, a locked document 15) and the category tree nodes of the eight kinds at 24 to 59.
rz::forms::TImageList CommonGridImages();
