#pragma once
// The ordering of a printed list as its dialog sets it: a box of the list's data columns, a box
// of the chosen column's direction (none, ascending, descending) and a box of its place in the
// sequence, with the command that puts every column back in its default order. A column's
// entry is one code, direction * 65535 + place; the window keeps the entries and lends them
// through the three functions, while the boxes show and change the chosen column's.
#include "framework/grid/DBExtFwd.h"

#include <cstdint>
#include <functional>

class QAction;
class QObject;

class TReportOrderingBoxes {
public:
    TLazyComboBox* DataBox = nullptr;
    TLazyComboBox* OrderBox = nullptr;
    TLazyComboBox* SequenceBox = nullptr;
    QAction* acClear = nullptr;
    // How many entries the window keeps; a column past them reads and writes the last.
    int Columns = 1;
    std::function<std::int32_t(int column)> Entry;
    std::function<void(int column, std::int32_t code)> SetEntry;
    std::function<void()> ResetEntries;

    // Connects the boxes and the command under the context's lifetime; the controls and the
    // three functions are set before.
    void Connect(QObject* context);
    // Shows the chosen column's entry in the direction and sequence boxes.
    void ShowEntry();
    // Writes the direction and sequence boxes into the chosen column's entry.
    void StoreEntry();
    // Resets every entry and shows the first column's.
    void Clear();

private:
    int column() const;

    bool showing_ = false;
};
