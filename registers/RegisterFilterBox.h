#pragma once
// What the quick filter boxes above the registers' lists share: the titled box with the grid of
// its labels and edits, the edits of a given width with their hints, the state boxes that never
// end all unchecked (clicking the last checked one off checks the next one of their ring), the
// box of the current documents only, the search buttons of one size, and the date edits: their
// mask and their check. A register's box names its controls and lays them out, and reads and
// shows its own filter.
#include "framework/grid/DBExtFwd.h"
#include "platform/SysUtils.h"

#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QToolButton;
class QWidget;
class TTerm;

class TRegisterFilterBox {
public:
    QGroupBox* Box = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    QToolButton* AdvFilteringButton = nullptr;

    // The date edits take the mask of the dates typed in place.
    void SetDateMask(const QString& mask);

protected:
    explicit TRegisterFilterBox(TDBExtForm& window) : window_(window) {}

    // Box, titled caption and named name, with its grid.
    QGridLayout* makeBox(const QString& caption, const char* name);
    TLazyEdit* makeEdit(const char* name, const QString& hint, int width);
    // An edit of a bound of a term: its date is checked and takes the date mask.
    TLazyEdit* makeDateEdit(const char* name, const QString& hint);
    // A label of the box; one given the control it names is that control's name in messages.
    QLabel* makeLabel(const QString& text, QWidget* names = nullptr);
    // A label at row and column with its control beside it, over span columns.
    void addLabelled(QGridLayout* grid, const QString& caption, QWidget* control, int row, int column, int span = 1);
    // The first row of the grid: "Дата з" start "по" stop "Номер" number.
    void addDateAndNumberRow(QGridLayout* grid, TLazyEdit* start, TLazyEdit* stop, TLazyEdit* number);
    // A state box of the ring, the ring in the order they are made: no caption, its hint naming
    // the state, and the picture of that state (a name of the shell's pictures) with the same
    // hint to go after it.
    TLazyCheckBox* makeStateBox(const char* name, const QString& hint, const char* picture);
    // Each state box followed by its picture.
    void addStateBoxes(QBoxLayout* row, std::initializer_list<TLazyCheckBox*> boxes) const;
    // The box of the documents sent for execution or decision only.
    TLazyCheckBox* makeOnlyCurrentDocumentsBox();
    QToolButton* makeTool(const char* name);
    // The date of a bound's edit; false (the user told unless silent) when it does not read.
    bool checkDate(TLazyEdit* edit, TDateTime& date, bool silent = false);
    // Both bounds of term from their edits, the start first; false at the first that does not read.
    bool checkTerm(TLazyEdit* start, TLazyEdit* stop, TTerm& term);
    // The filter's texts from their edits, trimmed, and shown in them as they stand.
    static void readTexts(std::initializer_list<std::pair<TLazyEdit*, QString*>> texts);
    static void showTexts(std::initializer_list<std::pair<TLazyEdit*, const QString*>> texts);

    TDBExtForm& window_;

private:
    void stateBoxClicked(TLazyCheckBox* box);

    QList<TLazyEdit*> dateEdits_;
    QList<TLazyCheckBox*> ring_;
    QHash<const TLazyCheckBox*, QLabel*> pictures_;
};
