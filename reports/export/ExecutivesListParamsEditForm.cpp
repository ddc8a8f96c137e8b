/*
 * Builds the dialog's six check boxes in one group, then hands that group to the shared
 * LayOutColumnParamsDialog, which adds the buttons and ties them to accept and reject. Nothing is
 * computed or stored here: the boxes themselves carry the choice in and out.
 */
#include "reports/export/ExecutivesListParamsEditForm.h"

#include "reports/export/ExportColumnParams.h"
#include "reports/export/Expsr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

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
    // The four boxes are created in both modes and only hidden here, so their pointers stay valid
    // for a caller that reads them for a managers list too.
    if (managersList)
        for (QCheckBox* b : {CuratorsBox, ExecutivesBox, ByExecutiveOfficialsBox, IncludeCancelledTasksBox})
            b->hide();

    QGridLayout* layout = rz::exportdata::LayOutColumnParamsDialog(this, box, [this] { accept(); }, [this] { reject(); });
    // Holds the window at the size its layout asks for; hidden boxes take no room, so the managers
    // form comes out shorter.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
