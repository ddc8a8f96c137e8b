#pragma once
// The resolution templates of a task's content memo: a list of standard wordings that opens
// below the caret (Ctrl+R), narrows by the word typed since it opened once per pause in typing,
// and replaces that word by the chosen template. The list never takes the focus: the memo keeps
// it and hands the list its navigation keys. The task card and the external task card each
// attach one to their memo.
#include "framework/grid/DBExtFwd.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QListView;
class QStandardItemModel;
class QTimer;
class TIBDatabase;

struct TResolutionTemplate {
    int Id = 0;
    QString Content;
};

// The templates whose content is LIKE the search text, case-insensitively.
using TResolutionTemplatesSource = std::function<QList<TResolutionTemplate>(const QString& searchText)>;

// "%" for no word; else the word with every blank made "%" and a "%" appended, so that two
// typed words find the templates that begin with the first and contain the second further on.
QString ResolutionTemplatesSearchText(const QString& word);

// Reads RESOLUTION_TEMPLATES_VIEW in a read-committed transaction of its own, apart from the
// caller's transaction.
TResolutionTemplatesSource DatabaseResolutionTemplates(TIBDatabase* database);

// Where the list opens: its top left at the point below the caret, kept within the work area
// less the margin; narrowed to the area's width, and shown with fewer rows (never fewer than 2)
// while it would pass the area's bottom.
struct TResolutionListPlace {
    QRect Geometry;
    int Rows = 0;
};
TResolutionListPlace PlaceResolutionList(QPoint topLeft, int width, int rows, int rowHeight, int frameHeight,
                                         int minHeight, const QRect& workArea, int margin);

class TResolutionTemplates : public QObject {
    Q_OBJECT
public:
    TResolutionTemplates(TLazyMemo* memo, TResolutionTemplatesSource source, QObject* owner = nullptr);
    ~TResolutionTemplates() override;

    void ShowResolutionList();
    void HideResolutionList(bool accept);
    void QueryResolutionTemplates(const QString& word);
    // Replaces the memo's selection by the official of the n-th executive (from 0); officialAt
    // answers the row's official, nothing past the end or for an empty one.
    void InsertExecutiveOfficial(int n, int executiveCount,
                                 const std::function<std::optional<QString>(int row)>& officialAt);

    bool IsListVisible() const;
    int TemplateStart() const { return templateStart_; }

    TLazyMemo* Memo = nullptr;
    QListView* ResolutionList = nullptr;  // a window of its own, freed with this object
    QTimer* ResolutionsRefreshTimer = nullptr;
    // The task may only be viewed: the list does not open.
    bool ReadOnly = false;
    // Saved with the window's settings ("RLBWidth", "RLBRows").
    int ListWidth = 0;
    int ListRows = 7;
    // The list's size in the settings of its window, the width in the window's design units.
    void ReadListSize(const TDBExtForm& window, TBaseRegistryController* store);
    void WriteListSize(const TDBExtForm& window, TBaseRegistryController* store) const;
    // Esc with the list hidden (the card's cancel) and Shift+Tab (the control before the memo).
    std::function<void()> OnCancel;
    std::function<void()> OnShiftTab;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes the list; takeFocus off when the memo is being left, so the focus goes on.
    void hideList(bool accept, bool takeFocus);
    void refresh();
    bool memoKeyPress(class QKeyEvent* event);

    TResolutionTemplatesSource source_;
    QPointer<QListView> list_;
    QPointer<TLazyMemo> memo_;
    QStandardItemModel* model_ = nullptr;
    int templateStart_ = 0;
};
