#pragma once
// The exported-columns dialog of the grid data export: a grid over the export dialog's table
// of columns, in which the user ticks the columns written and those whose equal adjacent cells
// merge, and the dependent-merging box. Ticks go straight into the table. It closes, by its
// button or its window's close button, only while some column is ticked for export (an empty
// table closes as it is).
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TDBExtGrid;
class TMemTable;

class TDataExportSettingsAdvForm : public QDialog {
    Q_OBJECT
public:
    explicit TDataExportSettingsAdvForm(QWidget* owner);
    ~TDataExportSettingsAdvForm() override;

    QGroupBox* ParamsBox = nullptr;
    TDBExtGrid* FieldsGrid = nullptr;
    QCheckBox* DependentMergeBox = nullptr;
    QPushButton* OkButton = nullptr;
    QAction* acCommit = nullptr;

    // The table the grid edits (not owned).
    void SetFieldsTable(TMemTable* table);
    void acCommitExecute();
    // Whether the dialog may close: some row of the table is ticked for export (the table
    // stays on it), else the message, the focus back to the grid and false.
    bool FormCloseQuery();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
};
