#pragma once
// Every window the client opens, each with what it is given of the base window's rules: the
// framework commands it lists, the keys that must reach them, its splitters with the least
// extents of their panes, its first entry, and whether the walk can open it in a test at all.
// The walk over the windows (tests/client/WindowWalkTest.cpp) asks each window for what its
// row says and names the window and the rule of everything missing.
#include "shell/Windowcodes.h"

#include <QKeySequence>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TIBDatabase;

namespace windowtable {

// The framework commands of a window, one bit each; the shortcuts are the commands' own.
enum TWindowCommand : std::uint32_t {
    wcmRefresh = 1u << 0,       // "Оновити дані", F5
    wcmClearFilters = 1u << 1,  // Ctrl+Alt+C
    wcmSave = 1u << 2,          // "Зберегти стан вікна", Ctrl+Alt+S
    wcmReset = 1u << 3,         // "Відновити стан вікна", Ctrl+Alt+R
    wcmAdd = 1u << 4,           // F6
    wcmCount = 1u << 5,         // "Кількість записів", Shift+F3
    wcmActionLog = 1u << 6,     // "Стан поточного запису", Shift+Ctrl+I
    wcmMainButtons = 1u << 7,   // "Основні кнопки форми", Ctrl+Alt+B
    wcmTemplates = 1u << 8,     // save as template and the templates, Shift+Ctrl+Alt+S, Ctrl+Alt+T
    wcmAdvFilter = 1u << 9,     // Ctrl+F5
    wcmPrint = 1u << 10,        // Ctrl+P, Ctrl+Shift+P
    wcmActivateGrid = 1u << 11, // Ctrl+L
};

// The families as the windows' kinds take them.
inline constexpr std::uint32_t kWindowState = wcmSave | wcmReset;
inline constexpr std::uint32_t kListWindow = wcmRefresh | wcmCount;
// A register: its list, its filters, its records with their log, its buttons and its templates.
inline constexpr std::uint32_t kRegister = kListWindow | kWindowState | wcmClearFilters | wcmActionLog
                                           | wcmAdvFilter | wcmMainButtons | wcmTemplates;
// The list handbooks and the category trees as their common windows give them.
inline constexpr std::uint32_t kListHandbook = kListWindow | wcmSave | wcmClearFilters | wcmAdd | wcmMainButtons;
inline constexpr std::uint32_t kTreeHandbook = wcmRefresh | wcmClearFilters | wcmSave | wcmAdd | wcmActionLog
                                               | wcmMainButtons;

// A key a window gives one of its own commands (found by the action's object name), which must
// reach it wherever the focus stands in the window.
struct TWindowKey {
    QKeySequence Key;
    QString Action;
};

// A splitter (by object name) whose panes never go below these extents, in pixels; 0: the pane
// only never collapses. A drag of its handle stops at exactly them, unless the window widens
// its panes past them to fit their captions in the font it is shown in.
struct TLeastPanes {
    TLeastPanes(QString splitter, int first = 0, int second = 0, bool exact = true, QString shows = {})
        : Splitter(std::move(splitter)), First(first), Second(second), Exact(exact), Shows(std::move(shows))
    {
    }
    QString Splitter;
    int First = 0;
    int Second = 0;
    bool Exact = true;
    // The command (by object name) that shows a pane hidden until the user asks for it.
    QString Shows;
};

// What a clerk types into an editable combo box (by object name), with the focus where a click
// into it puts it, after its text is cleared; what the box shows then; and what Enter does.
struct TComboTyping {
    QString Box;
    QString Keys;
    QString Shown;
    bool Enter = false;
    // The box's text after Enter; empty: not asked.
    QString Entered;
    // The scale the window shows after Enter, in per cent; -1: not asked.
    int Scale = -1;
};

// A choice (a combo box by object name) that acts on every pick: its entry picked again through
// the popup while it is the one shown opens the window of that class.
struct TRepeatedPick {
    QString Box;
    QString Entry;
    QString Opens;
};

// What a card or a dialog is opened on.
struct TWalkPlace {
    QWidget* Main = nullptr;
    TIBDatabase* Database = nullptr;
    int Journal = 0;     // a registration journal of every kind of record, the user with all its rights
    int Appeal = 0;      // an appeal of that journal
    int AppealQuestion = 0; // a question of that appeal, handed over to the task's official
    int Incoming = 0;    // an incoming document of that journal
    int Task = 0;        // a task of that journal, given to one executive
    int TaskPart = 0;    // that executive's part of it
    int Executive = 0;   // the executive
    // A reception of an official at a department, for the pre-records.
    int Department = 0;
    int Official = 0;
    int Reception = 0;
    int Prerecord = 0;   // a pre-record at that reception
    // What the parts of the table seed for their own windows, by a name each part gives it.
    QHash<QString, int> Records;
};

struct TWindowRow {
    QString Name;
    // The part of the table it stands in; the walk takes each part in a process of its own.
    QString Part;
    // The dispatcher's code; 0 for a card or a dialog that Open shows.
    TWindowCode Code = 0;
    // Shows the card or the dialog modally and returns when it has closed; a window of a code
    // that needs its record is opened by it too.
    std::function<void(const TWalkPlace&)> Open;
    std::uint32_t Commands = 0;
    // The grid commands (sort and column managers) work on its grid, and the selected-rows
    // count too where its grid selects rows.
    bool GridCommands = false;
    bool SelectsRows = false;
    // The sort manager is among its grid commands; false where its design gives its grid the
    // column manager alone.
    bool SortManager = true;
    // Its grid has the column manager among its grid commands; a list of one column sorts only.
    bool ColumnManager = true;
    // Its column and sort managers open the help pages of the managers (1013 and 1023).
    bool ManagersHelp = false;
    // The help page F1 opens over it; negative where the walk does not ask.
    int HelpPage = -1;
    // The columns of its grids ("Grid.FIELD") whose title menus offer summaries, each with the
    // set it offers; every other column of its grids offers none.
    QHash<QString, std::uint8_t> Summaries;
    // The design pixels of its main buttons' row, which hiding them gives back: the window
    // shrinks by them while its lists keep their sizes (a column of buttons at the right gives
    // back 96 in width instead).
    int MainButtonsRow = 36;
    // The shown or hidden main buttons are kept with the window state (its save flags keep its
    // elements).
    bool KeepsMainButtons = true;
    // It keeps a state of its own that its reset brings back; false where its design gives it an
    // empty settings path, so that its reset has nothing to remove and leaves it open.
    bool KeepsState = true;
    // A window of a code the caller may open either way that shows itself modally.
    bool OpensModal = false;
    QList<TWindowKey> Keys;
    QList<TLeastPanes> Splitters;
    // What the user does first so that the window shows what its rules are asked of (a page
    // that only shows for some records); run on the opened window before each rule.
    std::function<void(QWidget*)> Prepare;
    // A filter field (by object name) and a value of it the load refuses; the count refuses it
    // as the load does.
    QString BadFilterField;
    QString BadFilterValue;
    // The editable combo boxes whose design gives them key rules, and what typing in them does.
    QList<TComboTyping> ComboTyping;
    // The scale the window shows its page or image at, in per cent.
    std::function<int(QWidget*)> Scale;
    // The combo boxes (by object name) that are drop-down lists: typing picks an entry of
    // theirs or nothing, never a text of its own.
    QStringList ListBoxes;
    // The choices that act on every pick.
    QList<TRepeatedPick> RepeatedPicks;
    // The object name of the entry that has the focus when it opens; empty: any of its entries.
    QString FirstEntry;
    // Why the walk cannot open it; empty: it can.
    QString NotOpened;
    // The rules (by the walk's test name) its design gives it no way to be asked, each with why:
    // the walk reports them as skipped for that reason.
    QHash<QString, QString> NotAsked;
};

// The table, in the order the walk takes it.
const std::vector<TWindowRow>& WindowTable();

// Seeds, once, on the walk's database, what the parts of the table open their windows on.
void SeedWindowRecords(TWalkPlace& place);

// The row's name as a test name takes it (letters and digits only).
std::string RowTestName(const TWindowRow& row);

} // namespace windowtable
