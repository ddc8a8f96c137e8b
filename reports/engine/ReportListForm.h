#pragma once
// The base of the list windows of the reports' settings (the reports with parameters, the
// statistical reports' settings, a report's parameters, a received report's parameter values):
// their settings stored under the window's own name without the parts it keeps out, and the
// records count of their list. The count runs the window's own list statement with
// "COUNT(*) AS RESULT" on the count query the window gives; in a transaction of that query's own,
// committed (rolled back on an error), or in the caller's transaction, left as it is.
#include "framework/forms/DBExtForm.h"

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <functional>

class QAbstractItemView;
class QAction;
class ResourceString;
class TEXIBQuery;

struct TReportListWindow {
    // The name the window's settings are stored under; empty: none are stored.
    QString SettingsName;
    // The parts of the settings not stored, always and in a modal showing.
    std::uint8_t NotSaved = 0;
    std::uint8_t NotSavedWhenModal = 0;
    // The code database errors of the window go with.
    std::int32_t ErrorCode = 0;
    // The count commits its query's own transaction (false: it runs in the caller's).
    bool CountCommits = true;
};

class TReportListForm : public TDBExtForm {
public:
    TReportListForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                    TDBFormFilter* openParams, TReportListWindow window);

    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void SetSettings(const TDBExtFormSettings& settings) override;

protected:
    // A command of a list, disabled until the window finds rows to run it on; it runs under the
    // window's display of errors, on a double click of the list's grid too.
    QAction* AddListCommand(const char* name, const ResourceString& caption, const ResourceString& hint,
                            const QKeySequence& shortcut, QAbstractItemView* grid, std::function<void()> run);
    // "Зачинити": closes the window.
    QAction* AddCloseCommand(const ResourceString& caption, const ResourceString& hint);

    // The window's query for its writes, each in a short transaction of its own that waits for no
    // lock; the count runs on it too.
    TEXIBQuery* AddWriteQuery();

    // The query the count runs on; null: nothing is counted.
    TEXIBQuery* CountQuery = nullptr;
    // The list the count counts, and its parameters (a window with two lists counts the one in
    // focus).
    virtual TQueryKind CountedList() const { return qkList; }
    virtual void SetCountParams(TIBQuery*) {}

private:
    TReportListWindow window_;
};
