#pragma once
// The checks of the task card, in the stages its CheckTask names: 1 the header (type, manager,
// date and time against the documents' dates and the journal's restriction, one main task per
// manager), 2 the task stored, 3 the executives with the content, the grounds and the terms,
// 4 the next-tasks parameters, 5 the additional properties (none kept yet). A failed check tells
// the user why over the card, with the card's own texts, and shows the sheet and control to
// correct; a database error is shown the card's way and fails the check.
#include "platform/SysUtils.h"

class QString;
class QWidget;
class TIBQuery;
class TTaskData;
class TTaskEditorForm;

class TTaskCardChecks {
public:
    explicit TTaskCardChecks(TTaskEditorForm& form);

    // Stage k runs when it is the stage asked for, or when only is clear and k is not above it.
    // True when every stage that ran passed.
    bool Run(int stage, bool only);

private:
    bool checkHeader();
    bool checkExecutives();
    bool checkNextTasks();
    // Dates compared as the journal keeps them: with their time of day, or as whole days.
    bool later(TDateTime a, TDateTime b) const;
    QString dateText(TDateTime value) const;
    bool refuse(const QString& message, QWidget* focus = nullptr);
    // A warning the user may accept: true when the entered data are kept.
    bool warn(const QString& message);
    void showExecutives(QWidget* focus);

    TTaskEditorForm& form_;
    TTaskData& task_;
};

// A field of the current row of q, 0 when it is NULL.
TDateTime DateOrZero(TIBQuery& q, const char* field);
int IntOrZero(TIBQuery& q, const char* field);
