/*
 * Lets the schedule frame work on EditedData and decides in done() whether the result reaches the
 * caller's record.
 */
#include "tasks/card/Externalscheduleparamseditor.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/CommitCancelRow.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/Scheduleparamseditor.h"

#include <QVBoxLayout>

TExternalScheduleParamsEditorForm::TExternalScheduleParamsEditorForm(QWidget* owner, TScheduleParamsData* resultData,
                                                                     const QString& caption,
                                                                     const QString& groupCaption)
    : QDialog(owner), ResultData(resultData)
{
    setObjectName(QStringLiteral("ExternalScheduleParamsEditorForm"));
    // The dialog must be created with new: exec() deletes it before returning, so one on the stack
    // would be destroyed twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(caption);

    ScheduleGroupBox = new TLazyGroupBox(this);
    ScheduleGroupBox->setObjectName(QStringLiteral("ScheduleGroupBox"));
    ScheduleGroupBox->setTitle(groupCaption.isEmpty() ? Cesr::_strScheduleCaption.toString() : groupCaption);
    // Copied before the frame is made, because the frame is given a pointer to EditedData.
    if (ResultData)
        EditedData.Assign(*ResultData);
    ScheduleFrame = new TScheduleParamsEditFrame(this, ScheduleGroupBox, &EditedData);
    auto* boxLayout = new QVBoxLayout(ScheduleGroupBox);
    boxLayout->addWidget(ScheduleFrame);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScheduleGroupBox, 1);
    // Cancel gets an empty key sequence; Esc still closes the dialog, since QDialog handles that
    // key itself.
    const TCommitCancelParts parts = AddCommitCancelRow(this, layout, {.Cancel = QKeySequence()});
    TakeCommitCancel(this, parts);
    CloseOnCommitCancel(this, parts);

    // The design size, or more when the frame's rows need it.
    resize(sizeHint().expandedTo(QSize(ScaleByScreenPPI(450, 96), ScaleByScreenPPI(357, 96))));

    const TApplicationSettings& settings = GetApplicationSettings();
    if (settings.DateMaskedEdit)
        ScheduleFrame->SetDateEditMask(DateEditMask);
    if (settings.TimeMaskedEdit)
        ScheduleFrame->SetTimeEditMask(TimeEditMask);
}

// Accepting closes only after the frame's check; only then the caller's record takes the
// values. Cancel, Esc and the close box copy nothing.
void TExternalScheduleParamsEditorForm::done(int result)
{
    if (result == QDialog::Accepted) {
        // On a refusal QDialog::done is not reached, so the dialog stays open with the user's
        // entries and ResultData is untouched. The check has to come before the copy below.
        if (!ScheduleFrame->CheckScheduleParams())
            return;
        if (ResultData)
            ResultData->Assign(EditedData);
    }
    QDialog::done(result);
}
