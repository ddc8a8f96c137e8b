#pragma once
// The entry controls the dialogs build alike: an edit of a number, a date or a time, its text
// centred, and a list of fixed items, one a line of its text, the first chosen. Each is named,
// with its hint when there is one. And what goes with the entries: the label that names one (or
// stands above it in a grid), the order Tab takes through them, and the width of a date or time entry.
#include <QString>

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;
class TDBExtForm;
class TLazyComboBox;
class TLazyEdit;
class TLazyMemo;

TLazyEdit* NewCentredEdit(QWidget* parent, const char* name, const QString& hint = {});
TLazyComboBox* NewItemsBox(QWidget* parent, const char* name, const QString& items, const QString& hint = {});
// A number between minimum and maximum, centred, that changes only by its arrows and the arrow
// keys: its text takes no typing.
QSpinBox* NewUpDown(QWidget* parent, const char* name, int minimum, int maximum, int position);

// A label in the parent that names the control: its mnemonic focuses the control. Named when a
// name is given.
QLabel* BuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy, const QString& name = QString());
// The caption in the parent above its control in the grid: the caption in the row, the control
// in the next one, both across span columns from the column; the caption's mnemonic focuses the
// control.
QLabel* PlaceCaptioned(QGridLayout* grid, QWidget* parent, const QString& caption, QWidget* control, int row,
                       int column, int span = 1);
// A range of two entries on a row ("Термін з" [start] "по" [end]): the start named by its
// caption, the end by the same caption with its last word the end's ("Термін по"), so that a
// check of either names the field whole.
void PlaceRange(QHBoxLayout* row, QWidget* parent, const QString& startCaption, QWidget* start,
                const QString& endCaption, QWidget* end);
// Names the end of a range by the start's caption with its last word the end's ("Дата з" and
// "по" name the end "Дата по"), so that a check of the end names the field whole.
void NameRangeEnd(QWidget* end, const QString& startCaption, const QString& endCaption);
// Tab goes through the controls in this order.
void ChainTabOrder(std::initializer_list<QWidget*> controls);
// The entries never narrower than the longest date (or time) in the user's format takes in their
// font, with the form's room for the frame, whatever the font.
void FitDateWidth(const TDBExtForm& form, std::initializer_list<QWidget*> entries);
void FitTimeWidth(const TDBExtForm& form, std::initializer_list<QWidget*> entries);
// Shows a stored text in an entry that takes at most limit characters of new typing. A text
// stored longer (written before the limit came, or by another window) is shown whole: it may
// shrink, never grow, and nothing the database holds is cut.
void ShowTextWhole(QLineEdit* edit, const QString& text, int limit);
void ShowTextWhole(TLazyMemo* memo, const QString& text, int limit);
