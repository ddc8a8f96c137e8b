#include "shell/About.h"

#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SystemNames.h"
#include "shell/Additionalmodulesinfo.h"
#include "shell/ApplicationIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A named value of the program file's version information; empty when absent.
QString ProgramVersionValue(const QString& name)
{
    return GetFileVersionValue(platform::ProgramFilePath(), name);
}

}

TAboutForm::TAboutForm(QWidget* owner, TModulesListFiller filler)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      filler_(std::move(filler))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Про програму"));
    setAttribute(Qt::WA_DeleteOnClose);

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setAlignment(Qt::AlignCenter);
    // The program's own picture; the client's when the program has set none.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = ClientIcon();
    LogoImage->setPixmap(icon.pixmap(ScaleByScreenPPI(96, 96)));

    ProgramTypeLabel = new QLabel(QStringLiteral("Система Korvanta: клієнт"), this);
    ProgramTypeLabel->setObjectName(QStringLiteral("ProgramTypeLabel"));
    ProgramTypeLabel->setWordWrap(true);
    ProductVersionLabel = new QLabel(QStringLiteral("Версія системи: "), this);
    ProductVersionLabel->setObjectName(QStringLiteral("ProductVersionLabel"));
    ModuleVersionLabel = new QLabel(QStringLiteral("Версія модуля: "), this);
    ModuleVersionLabel->setObjectName(QStringLiteral("ModuleVersionLabel"));

    CloseButton = new QPushButton(QStringLiteral("Зачинити"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, [this] { done(1); });

    ModulesButton = new QPushButton(QStringLiteral("Модулі"), this);
    ModulesButton->setObjectName(QStringLiteral("ModulesButton"));
    ModulesButton->setToolTip(QStringLiteral("Додатково встановлені модулі"));
    ModulesButton->setVisible(bool(filler_));
    connect(ModulesButton, &QPushButton::clicked, this, &TAboutForm::ModulesButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ModulesButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LogoImage, 1);
    layout->addWidget(ProgramTypeLabel);
    layout->addWidget(ProductVersionLabel);
    layout->addWidget(ModuleVersionLabel);
    layout->addLayout(buttons);

    if (QWidget* main = GetMainForm())
        ProgramTypeLabel->setText(main->windowTitle());
    ProductVersionLabel->setText(ProductVersionLabel->text()
                                 + ProgramVersionValue(QStringLiteral("ProductVersion")));
    ModuleVersionLabel->setText(ModuleVersionLabel->text()
                                + ProgramVersionValue(QStringLiteral("FileVersion")));

    BindHelpKey(this, [this] { return helpContext_; });

    setFixedSize(ScaleByScreenPPI(316, 96), ScaleByScreenPPI(250, 96));
    CenterForm(this, true);
}

void TAboutForm::ModulesButtonClick()
{
    if (!filler_)
        return;
    auto* modules = new TAdditionalModulesInfoForm(parentWidget());
    filler_(modules->ModulesInfo);
    modules->exec();
}

void ShowAboutBox(QWidget* owner, int helpContext, TModulesListFiller filler)
{
    auto* about = new TAboutForm(owner, std::move(filler));
    about->SetHelpContext(helpContext);
    // The data window the user works in hears of the modal window as of its own actions.
    TDBExtForm* form = qobject_cast<TDBExtForm*>(owner);
    if (!form)
        form = TDBFCustomAction::ActiveDataForm();
    RunBetweenActions(form, [about] { about->exec(); });
}
