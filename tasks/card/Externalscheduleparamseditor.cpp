#include "tasks/card/Externalscheduleparamseditor.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/Scheduleparamseditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const ResourceString _strCommit{"Externalscheduleparamseditor", "Прийняти"};
const ResourceString _strCommitHint{"Externalscheduleparamseditor", "Прийняти поточні дані"};
const ResourceString _strCancel{"Externalscheduleparamseditor", "Скасувати"};
const ResourceString _strCancelHint{"Externalscheduleparamseditor", "Скасувати поточні дані"};
} // namespace

TExternalScheduleParamsEditorForm::TExternalScheduleParamsEditorForm(QWidget* owner, TScheduleParamsData* resultData,
                                                                     const QString& caption,
                                                                     const QString& groupCaption)
    : QDialog(owner), ResultData(resultData)
{
    setObjectName(QStringLiteral("ExternalScheduleParamsEditorForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(caption);

    ScheduleGroupBox = new TLazyGroupBox(this);
    ScheduleGroupBox->setObjectName(QStringLiteral("ScheduleGroupBox"));
    ScheduleGroupBox->setTitle(groupCaption.isEmpty() ? Cesr::_strScheduleCaption.toString() : groupCaption);
    if (ResultData)
        EditedData.Assign(*ResultData);
    ScheduleFrame = new TScheduleParamsEditFrame(this, ScheduleGroupBox, &EditedData);
    auto* boxLayout = new QVBoxLayout(ScheduleGroupBox);
    boxLayout->addWidget(ScheduleFrame);

    acCommit = CreateDialogAction(this, "acCommit", _strCommit, _strCommitHint, QKeySequence(QStringLiteral("Ctrl+S")));
    acCancel = CreateDialogAction(this, "acCancel", _strCancel, _strCancelHint, QKeySequence());
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    BindActionButton(OkButton, acCommit);
    BindActionButton(CancelButton, acCancel);
    connect(acCommit, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
    connect(acCancel, &QAction::triggered, this, [this] { done(QDialog::Rejected); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScheduleGroupBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // The design size, or more when the frame's rows need it.
    resize(sizeHint().expandedTo(QSize(ScaleByScreenPPI(450, 96), ScaleByScreenPPI(357, 96))));

    const TApplicationSettings& settings = GetApplicationSettings();
    if (settings.DateMaskedEdit)
        ScheduleFrame->SetDateEditMask(QStringLiteral("!99/99/9999;0; "));
    if (settings.TimeMaskedEdit)
        ScheduleFrame->SetTimeEditMask(QStringLiteral("!99:99:99;0; "));
}

// Accepting closes only after the frame's check; only then the caller's record takes the
// values. Cancel, Esc and the close box copy nothing.
void TExternalScheduleParamsEditorForm::done(int result)
{
    if (result == QDialog::Accepted) {
        if (!ScheduleFrame->CheckScheduleParams())
            return;
        if (ResultData)
            ResultData->Assign(EditedData);
    }
    QDialog::done(result);
}
