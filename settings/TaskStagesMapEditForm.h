#pragma once
// The editor of one task stage transition map: a modal dialog with a 7 × 8 matrix of check
// boxes, a row per current stage, a column per next stage and one for the reverse move. The
// caller hands it the caption, a default map, the cells that may not be changed and the map; on
// "Прийняти" the edited map goes back into the record, fixed cells and byte 7 as 0. Cancelling
// leaves the record's map as it was. Fixed cells show neither a tick nor a cross and cannot be
// ticked; when the reverse move is fixed in every row its column is not shown.
#include "shell/Taskstagesmap.h"

#include <QDialog>
#include <QString>

class QAction;
class QGroupBox;
class QPushButton;
class QTableWidget;

struct TTaskStagesMapParams {
    QString Caption;
    TTaskStagesMap DefaultMap = 0;  // what "Зміни за замовчуванням" fills in
    std::uint64_t FixedCells = 0;   // the layout of a map: a set bit is a cell that cannot change
    TTaskStagesMap Map = 0;         // in and, after "Прийняти", out
};

class TTaskStagesMapEditForm : public QDialog {
    Q_OBJECT
public:
    TTaskStagesMapEditForm(QWidget* owner, TTaskStagesMapParams* params);

    QGroupBox* MapBox = nullptr;
    QTableWidget* StagesGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acPermitAll = nullptr;
    QAction* acForbidAll = nullptr;
    QAction* acSetDefaultActions = nullptr;

    // Writes a map into the matrix; fixed cells keep their undecided look.
    void SetMap(TTaskStagesMap value);
    // The matrix as a map; fixed cells and byte 7 are 0.
    TTaskStagesMap GetMap() const;
    bool ReverseMoveShown() const;

private:
    bool fixed(int stage, int column) const;

    TTaskStagesMapParams* params_;
};
