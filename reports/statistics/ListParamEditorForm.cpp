/*
 * Shows a small modal-style editor with one drop-down list in a captioned box and two closing
 * buttons. The caller fills the list and the caption through the public members, may then fit the
 * width to them, and reads the selected line after the dialog closes.
 */
#include "reports/statistics/ListParamEditorForm.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBLazyEdit.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/statistics/Stsr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TListParamEditorForm::TListParamEditorForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ListParamEditorForm"));
    setWindowTitle(Stsr::_strParamEdit);
    setMinimumWidth(202);
    auto* layout = new QVBoxLayout(this);
    EditBox = new QGroupBox(this);
    EditBox->setObjectName(QStringLiteral("EditBox"));
    auto* boxLayout = new QVBoxLayout(EditBox);
    DataListBox = new TLazyComboBox(EditBox, TComboStyle::DropDownList);
    DataListBox->setObjectName(QStringLiteral("DataListBox"));
    boxLayout->addWidget(DataListBox);
    layout->addWidget(EditBox);
    std::tie(acCommit, acCancel) = CreateCommitCancelActions(this, {.Cancel = QKeySequence()});
    // Compare the result with 1 to recognise a choice: the cancel action gives 2, while Qt's own
    // reject, as on Esc, gives 0.
    connect(acCommit, &QAction::triggered, this, [this] { done(1); });
    connect(acCancel, &QAction::triggered, this, [this] { done(2); });
    layout->addLayout(ActionButtonsRow(this, {{&OkButton, acCommit, "OkButton"}, {&CancelButton, acCancel}}));
    resize(396, sizeHint().height());
}

void TListParamEditorForm::FitWidth(int lineMargin, int captionMargin)
{
    int widest = 0;
    for (int i = 0; i < DataListBox->count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(DataListBox->itemText(i)));
    // Not shown yet, the box has not laid out its list: both are placed as they will be shown.
    layout()->activate();
    EditBox->layout()->setGeometry(EditBox->contentsRect());
    // Takes the larger need of the two. A widest line of 250 with margin 30 in a list 200 wide
    // needs 80 more; a caption that has 60 to spare gives -60, so a width of 396 becomes 476.
    const int change = std::max(widest + lineMargin - DataListBox->width(),
                                EditBox->fontMetrics().horizontalAdvance(EditBox->title()) + captionMargin - EditBox->width());
    resize(std::max(minimumWidth(), width() + change), height());
}
