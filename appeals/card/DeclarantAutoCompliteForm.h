#pragma once
// The chooser of an earlier declarant: a plain modal list over a data set that its caller owns,
// opened, positioned and read by the caller; the choice is the data set's current row when the
// window closes with OK.
#include "framework/forms/DBExtForm.h"

class QAction;
class QMenu;
class QPushButton;
class TDBExtGrid;
class TDBFActivateDataGrid;
class TDBFResetSettings;
class TDBFSaveSettings;
class TDBGActions;
class TDataSource;

class TDeclarantAutoCompliteForm : public TDBExtForm {
    Q_OBJECT
public:
    TDeclarantAutoCompliteForm(QWidget* owner, TDataSource* dataSource);
    ~TDeclarantAutoCompliteForm() override;

    TDBExtGrid* ListGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGActions* acColManager = nullptr;
    TDBGActions* acVisibleAction = nullptr;
    // The grid's pop-up menu: the column manager alone.
    QMenu* PopupMenu = nullptr;

    QString GetSettingsPath(bool forSaving) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
