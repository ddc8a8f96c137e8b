/*
 * Keeps two boxes in step with the entry of the column chosen in a third. A choice of column calls
 * ShowEntry, a change in either other box calls StoreEntry, and showing_ stops the first from
 * setting off the second.
 */
#include "reports/engine/ReportOrderingBoxes.h"

#include "framework/forms/DBLazyEdit.h"

#include <QAction>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Division by this gives the direction, the remainder the place: 65537 is direction 1, place 2.
constexpr std::int32_t kDirectionStep = 65535;

int clampIndex(std::int32_t value, const QComboBox* box) { return std::clamp<int>(value, 0, box->count() - 1); }

} // namespace

void TReportOrderingBoxes::Connect(QObject* context)
{
    QObject::connect(DataBox, &QComboBox::currentIndexChanged, context, [this] { ShowEntry(); });
    QObject::connect(OrderBox, &QComboBox::currentIndexChanged, context, [this] { StoreEntry(); });
    QObject::connect(SequenceBox, &QComboBox::currentIndexChanged, context, [this] { StoreEntry(); });
    QObject::connect(acClear, &QAction::triggered, context, [this] { Clear(); });
}

int TReportOrderingBoxes::column() const { return std::clamp(DataBox->currentIndex(), 0, Columns - 1); }

void TReportOrderingBoxes::ShowEntry()
{
    const std::int32_t entry = Entry(column());
    // Setting the boxes to the entry must not write it back half set.
    showing_ = true;
    OrderBox->setCurrentIndex(clampIndex(entry / kDirectionStep, OrderBox));
    SequenceBox->setCurrentIndex(clampIndex(entry % kDirectionStep, SequenceBox));
    showing_ = false;
}

void TReportOrderingBoxes::StoreEntry()
{
    if (showing_)
        return;
    // A box with nothing chosen has index -1 and is stored as 0.
    SetEntry(column(), std::max(0, OrderBox->currentIndex()) * kDirectionStep + std::max(0, SequenceBox->currentIndex()));
}

void TReportOrderingBoxes::Clear()
{
    ResetEntries();
    // With the signal blocked the entry is shown once, by the call below, even when the first
    // column was already chosen.
    const QSignalBlocker blocker(DataBox);
    DataBox->setCurrentIndex(0);
    ShowEntry();
}
