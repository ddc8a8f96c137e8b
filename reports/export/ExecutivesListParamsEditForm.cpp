#include "reports/export/ExecutivesListParamsEditForm.h"

#include "reports/export/Expsr.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

TExecutivesListParamsEditForm::TExecutivesListParamsEditForm(QWidget* owner, bool managersList) : QDialog(owner)
{
    setWindowTitle(Expsr::_strColumnParamsCaption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* box = new QGroupBox(Expsr::_strParamsBox, this);
    auto* grid = new QGridLayout(box);
    auto check = [box](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, box);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ByMainControlBox = check("ByMainControlBox", Expsr::_strByMainControl);
    ByAddControlBox = check("ByAddControlBox", Expsr::_strByAddControl);
    CuratorsBox = check("CuratorsBox", Expsr::_strCurators);
    ExecutivesBox = check("ExecutivesBox", Expsr::_strExecutives);
    ByExecutiveOfficialsBox = check("ByExecutiveOfficialsBox", Expsr::_strByExecutiveOfficials);
    IncludeCancelledTasksBox = check("IncludeCancelledTasksBox", Expsr::_strIncludeCancelledTasks);
    grid->addWidget(ByMainControlBox, 0, 0, 1, 2);
    grid->addWidget(ByAddControlBox, 1, 0, 1, 2);
    grid->addWidget(CuratorsBox, 2, 0);
    grid->addWidget(ExecutivesBox, 2, 1);
    grid->addWidget(ByExecutiveOfficialsBox, 3, 0, 1, 2);
    grid->addWidget(IncludeCancelledTasksBox, 4, 0, 1, 2);
    if (managersList)
        for (QCheckBox* b : {CuratorsBox, ExecutivesBox, ByExecutiveOfficialsBox, IncludeCancelledTasksBox})
            b->hide();

    auto* commit = new QPushButton(Expsr::_strCommit, this);
    commit->setToolTip(Expsr::_strCommitHint);
    auto* cancel = new QPushButton(Expsr::_strCancel, this);
    cancel->setToolTip(Expsr::_strCancelHint);
    auto* acCommit = new QAction(this);
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    addAction(acCommit);
    connect(acCommit, &QAction::triggered, this, &QDialog::accept);
    connect(commit, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(box, 0, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->addWidget(commit, 1, 1);
    layout->addWidget(cancel, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
