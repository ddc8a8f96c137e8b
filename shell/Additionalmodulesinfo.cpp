#include "shell/Additionalmodulesinfo.h"

#include "framework/foundation/Windowservice.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TAdditionalModulesInfoForm::TAdditionalModulesInfoForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AdditionalModulesInfoForm"));
    setWindowTitle(QStringLiteral("Інформація про встановлені модулі"));
    setAttribute(Qt::WA_DeleteOnClose);

    ModulesInfo = new QTreeWidget(this);
    ModulesInfo->setObjectName(QStringLiteral("ModulesInfo"));
    ModulesInfo->setHeaderLabels({QStringLiteral("Модуль"), QStringLiteral("Версія")});
    ModulesInfo->setRootIsDecorated(false);
    ModulesInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    ModulesInfo->header()->setSectionResizeMode(QHeaderView::Interactive);
    ModulesInfo->setColumnWidth(0, ScaleByScreenPPI(275, 96));
    ModulesInfo->setColumnWidth(1, ScaleByScreenPPI(71, 96));

    CloseButton = new QPushButton(QStringLiteral("Зачинити"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, [this] { done(1); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ModulesInfo);
    layout->addLayout(buttons);

    resize(ScaleByScreenPPI(376, 96), ScaleByScreenPPI(281, 96));
    ModulesInfo->setFocus();
    CenterForm(this, true);
}
