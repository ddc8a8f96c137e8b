#pragma once
// The composition of a managers or executives list column of the data export: which tasks are
// counted and which people are listed. The caller sets the boxes before showing it and reads
// them after OK; the managers list shows only the two control boxes.
#include <QDialog>

class QCheckBox;

class TExecutivesListParamsEditForm : public QDialog {
    Q_OBJECT
public:
    TExecutivesListParamsEditForm(QWidget* owner, bool managersList);

    QCheckBox* ByMainControlBox = nullptr;
    QCheckBox* ByAddControlBox = nullptr;
    QCheckBox* CuratorsBox = nullptr;
    QCheckBox* ExecutivesBox = nullptr;
    QCheckBox* ByExecutiveOfficialsBox = nullptr;
    QCheckBox* IncludeCancelledTasksBox = nullptr;
};
