#pragma once
// The keys of an editable combo box as its window filters them. The box holds the focus (its line
// edit has the box as focus proxy) and hands every key and its loss of focus to the line edit by a
// direct call, past any filter installed on the edit: a filter there sees nothing the user types.
// TComboBoxKeys watches the box itself, so its handler sees each key press before the text takes it
// and answers whether the key is spent; the leave handler runs when the focus goes elsewhere
// (not into the box's own list). The box keeps what its rules let through: no completion from its
// list fills in the rest of what is typed ("2" into "200%").
#include <QObject>

#include <functional>

class QComboBox;
class QKeyEvent;

class TComboBoxKeys : public QObject {
public:
    using TKeyHandler = std::function<bool(QKeyEvent& key)>;
    using TLeaveHandler = std::function<void()>;

    // Lives as long as the box (its parent).
    TComboBoxKeys(QComboBox* box, TKeyHandler onKey, TLeaveHandler onLeave = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* box_;
    TKeyHandler onKey_;
    TLeaveHandler onLeave_;
};
