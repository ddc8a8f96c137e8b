#pragma once
// The executive's type and term, and the four execution options of an executive, as the executive
// card and the external task card show them: "Тип виконавця", "Виконати до" with its date and
// time, then "Хід виконання" (may refuse, manages the co-executives) and "Результати виконання"
// (a text report, documents), each a check box toggled by Alt+1 ... Alt+4. Only the responsible
// executive manages co-executives: for the other types the box is disabled, keeps its tick on
// screen, and its bit is not stored. The term is checked in one place for both cards: the date is
// required and may not lie before the task's date (as whole days without on-line accounting,
// unless the card compares the moments), the time is required only with on-line accounting.
#include "platform/SysUtils.h"

#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QGridLayout;
class QGroupBox;
class QWidget;
class TLazyCheckBox;
class TLazyComboBox;
class TDBExtForm;
class TLazyEdit;
class TRegJournalWorkParams;

// Bits of TASK_PART_PARAMS (and of an external task's executive parameters).
inline constexpr std::int32_t epRefused = 1;
inline constexpr std::int32_t epTextReport = 2;
inline constexpr std::int32_t epDocuments = 4;
inline constexpr std::int32_t epManage = 8;

// What the term is checked against: the task's journal (none: no on-line accounting and no
// bound), the task's date (0: no bound) and the value the term's edits write.
struct TExecutiveTerm {
    const TRegJournalWorkParams* Journal = nullptr;
    TDateTime TaskDate = 0;
    TDateTime* ExecuteDate = nullptr;
    // The task's moment is the bound even where the journal keeps no times.
    bool Moments = false;
};

class TExecutiveOptions {
public:
    // The boxes are made in parent, the actions in the dialog; keysInHints adds "(Alt+n)" to
    // the hints.
    TExecutiveOptions(TDBExtForm* dialog, QWidget* parent, bool keysInHints);

    // Made before the boxes, so that they come first in the card's order of creation; the edits
    // never narrower than a date and a time need.
    TLazyComboBox* ExecutiveTypeBox = nullptr;
    TLazyEdit* ExecuteDateEdit = nullptr;
    TLazyEdit* ExecuteTimeEdit = nullptr;
    QGroupBox* ExecutionGroupBox = nullptr;
    QGroupBox* ResultsGroupBox = nullptr;
    TLazyCheckBox* RefusedBox = nullptr;
    TLazyCheckBox* ManageBox = nullptr;
    TLazyCheckBox* TextReportBox = nullptr;
    TLazyCheckBox* DocumentsBox = nullptr;
    QAction* acSetRefused = nullptr;
    QAction* acSetManager = nullptr;
    QAction* acSetTextReport = nullptr;
    QAction* acSetDocuments = nullptr;
    // Asked by the shortcuts: while true they change nothing.
    std::function<bool()> Locked;
    // Asked at every check of the term; until it is set, Enter in the term's edits checks nothing.
    std::function<TExecutiveTerm()> Term;

    // The type and the term in row of the card's grid (the type in columns 0 and 1, the term in 2
    // and 3), the two groups of options in the row below; packed keeps the date and time at the
    // width they need instead of the column's.
    void AddToGrid(QGridLayout* grid, int row, bool packed);

    void Load(std::int32_t params, std::int32_t executiveType);
    void SetReadOnly(bool readOnly);
    // The responsible executive (type 0) alone may manage co-executives.
    void ExecutiveTypeChanged(std::int32_t executiveType);
    // The word of the ticked boxes; other bits are 0.
    std::int32_t Params(std::int32_t executiveType) const;

    // Enter in the date: the date entered, written into the term's value; a date before the
    // task's is refused with the task's date (with its time where the journal keeps times). Enter
    // in the time: the time entered, written the same way.
    bool CheckExecuteDate() const;
    bool CheckExecuteTime() const;
    // At acceptance: the date, then the time, and only then the whole term against the task, so
    // that a time typed over an earlier one is compared as typed; the date edit is focused on a
    // refusal.
    bool CheckTerm() const;

private:
    bool notBeforeTask(const TExecutiveTerm& term, bool focusDate) const;

    TDBExtForm* dialog_;
};
