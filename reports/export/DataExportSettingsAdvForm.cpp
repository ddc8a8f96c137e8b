/*
 * Lays out a modal grid bound to the table given to SetFieldsTable and sends each attempt to close
 * through FormCloseQuery. The button's action calls accept(), which ends in done(), as does Escape
 * through reject(), while the window's close button arrives at closeEvent. The caller reads the
 * ticks from the table and the merge box from the dialog after exec(), so the result code carries
 * no decision.
 */
#include "reports/export/DataExportSettingsAdvForm.h"

#include "framework/forms/DialogActions.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBField.h"
#include "platform/MemTable.h"
#include "reports/export/Gdesr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Adds a column of editable ticks fixed at 40 pixels. Auto-fit is off and hiding is barred, so
// both tick columns stay in view whatever the width of the names.
TDBExtGridColumn* checkColumn(TDBExtGrid* grid, const char* field, const QString& caption, const QString& hint)
{
    TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(field), caption, {}, 40);
    column->Title.Hint = hint;
    column->CheckBox = true;
    column->ReadOnly = false;
    column->Alignment = taCenter;
    column->MinWidth = 40;
    column->MaxWidth = 40;
    column->AutoFitColWidth = false;
    column->Title.ParamsMenu = false;
    column->SetCanBeHide(false);
    return column;
}

}

TDataExportSettingsAdvForm::TDataExportSettingsAdvForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DataExportSettingsAdvForm"));
    setWindowTitle(Gdesr::_strCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    ParamsBox = new QGroupBox(Gdesr::_strAdvBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    FieldsGrid = new TDBExtGrid(ParamsBox);
    FieldsGrid->setObjectName(QStringLiteral("FieldsGrid"));
    FieldsGrid->DefaultSettingsPath = QStringLiteral("Grid");
    FieldsGrid->OptionsEh = 0;
    TDBExtGridColumn* name = FieldsGrid->AddColumn(QStringLiteral("FULL_NAME"), Gdesr::_strColumnName, {}, 276);
    name->Title.Hint = Gdesr::_strColumnNameHint;
    name->SetCanBeHide(false);
    checkColumn(FieldsGrid, "EXPORTED", Gdesr::_strExported, Gdesr::_strExportedHint);
    checkColumn(FieldsGrid, "MERGED", Gdesr::_strMerged, Gdesr::_strMergedHint);
    DependentMergeBox = new QCheckBox(Gdesr::_strDependentMerge, ParamsBox);
    DependentMergeBox->setObjectName(QStringLiteral("DependentMergeBox"));
    DependentMergeBox->setToolTip(Gdesr::_strDependentMergeHint);
    auto* box = new QVBoxLayout(ParamsBox);
    box->addWidget(FieldsGrid, 1);
    box->addWidget(DependentMergeBox);

    acCommit = CreateDialogAction(this, "acCommit", Gdesr::_strCommit, Gdesr::_strCommitHint,
                                  QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(acCommit, &QAction::triggered, this, [this] { acCommitExecute(); });
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    BindActionButton(OkButton, acCommit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ParamsBox, 1);
    layout->addLayout(buttons);
    resize(420, 320);
}

TDataExportSettingsAdvForm::~TDataExportSettingsAdvForm()
{
    // The grid lets go of the table before the child widgets are destroyed, because the table
    // belongs to the caller and outlives the dialog.
    FieldsGrid->SetDataSet(nullptr);
}

void TDataExportSettingsAdvForm::SetFieldsTable(TMemTable* table)
{
    FieldsGrid->SetDataSet(table);
    // The fixed tick columns show whole beside the names, the rows' numbers and the scroll bar
    // a long table brings, so the dialog is never narrower than its grid's columns.
    FieldsGrid->setMinimumWidth(FieldsGrid->verticalHeader()->sizeHint().width()
                                + FieldsGrid->horizontalHeader()->length()
                                + FieldsGrid->verticalScrollBar()->sizeHint().width() + 2 * FieldsGrid->frameWidth());
}

void TDataExportSettingsAdvForm::acCommitExecute()
{
    accept();
}

bool TDataExportSettingsAdvForm::FormCloseQuery()
{
    // A tick still open in the cell editor is written to the table first, otherwise the scan below
    // would judge the old value.
    FieldsGrid->PostEdit();
    TIBQuery* table = FieldsGrid->DataSet();
    if (!table || table->IsEmpty())
        return true;
    // The scan moves the table's own cursor and stops at the first ticked row. With ticks 0, 1, 1
    // it ends on the second row, and the grid is then synchronized to that record.
    for (table->First(); !table->Eof(); table->Next())
        if (table->FieldByName(QStringLiteral("EXPORTED")).AsString() == QStringLiteral("1")) {
            FieldsGrid->SyncCurrentRecord();
            return true;
        }
    // After a failed scan the table stands past its last row, so it is put back on a real one
    // before the message.
    table->First();
    ShowMessageBox(this, Gdesr::_strNoExportedColumns, MB_ICONERROR, FieldsGrid);
    return false;
}

void TDataExportSettingsAdvForm::closeEvent(QCloseEvent* event)
{
    // The base handler rejects a visible dialog, which leads to done(), so an allowed close runs
    // the check twice with the same outcome.
    if (FormCloseQuery())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TDataExportSettingsAdvForm::done(int result)
{
    // When the check fails the base call is skipped, so the dialog stays open and exec() goes on.
    if (FormCloseQuery())
        QDialog::done(result);
}
