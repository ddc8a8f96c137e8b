#pragma once
// The small modal dialog in which the user picks the elements of a window's state that the
// save action writes. It knows nothing of windows or stores: the save action enables and ticks
// its boxes and reads them back after an accepted dialog.
#include "framework/forms/DBLazyEdit.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <utility>

class QAction;
class QCheckBox;
class QPushButton;

class TSaveElementsSelectorForm : public QDialog {
    Q_OBJECT
public:
    explicit TSaveElementsSelectorForm(QWidget* owner = nullptr);
    ~TSaveElementsSelectorForm() override;

    TLazyGroupBox* ElementsBox = nullptr;
    TLazyCheckBox* ExtendedFiltersBox = nullptr;
    TLazyCheckBox* MainFiltersBox = nullptr;
    TLazyCheckBox* DataOrderingBox = nullptr;
    TLazyCheckBox* ColumnsStateBox = nullptr;
    TLazyCheckBox* ElementsStateBox = nullptr;
    TLazyCheckBox* PositionBox = nullptr;
    TLazyCheckBox* SizeBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // Each check box with the save flag of a window that it stands for.
    std::array<std::pair<QCheckBox*, std::uint8_t>, 7> FlagBoxes() const;

    // acCommit is enabled exactly when at least one box is ticked.
    void PositionBoxClick(QObject* sender);
    void acCommitExecute();
    void acCancelExecute();
};
