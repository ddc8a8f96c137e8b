/*
 * Builds the filter dialog and loads the caller's masks and period into working members, which the
 * boxes and date fields then show. Leaving a date field by Enter, or accepting, reads the text
 * into the working period. Both ways of ending the dialog pass through done(), which checks and
 * copies back on acceptance and merely closes on refusal.
 */
#include "tasks/registers/CardTasksFilterForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const ResourceString _strCaption{"CardTasksFilterForm", "Фільтр доручень для РКК"};
const ResourceString _strFilterBox{"CardTasksFilterForm", " Параметри відбору доручень для формування картки "};
const ResourceString _strTypes{"CardTasksFilterForm", "Типи доручень"};
const ResourceString _strTypeItems{"CardTasksFilterForm", "Основні\nПідлеглі\nДодаткові"};
const ResourceString _strStages{"CardTasksFilterForm", "Поточниі етапи виконання доручень"};
const ResourceString _strStageItems{"CardTasksFilterForm",
                                    "Призначені\nВ роботі\nВідхилені\nВиконані\nНа доопрацюванні\nЗавершені\nСкасовані"};
const ResourceString _strStart{"CardTasksFilterForm", "Надані з"};
const ResourceString _strStop{"CardTasksFilterForm", "по"};

// The first type item stands for bit 1, so the three items give 2 + 4 + 8 = 14, the same value as
// DefaultTaskTypes.
constexpr int FirstTypeBit = 1;
// Stages start at bit 0, so the seven items give 1 + 2 + ... + 64 = 127, the same value as
// DefaultTaskStages.
constexpr int FirstStageBit = 0;

// The place of a line in the items text decides its bit in the mask. Reordering, inserting or
// dropping a line changes what the callers' stored bits mean, so the text, the first bit and the
// default mask have to change together.
TLazyCheckedComboBox* checkedBox(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new TLazyCheckedComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items.toString().split(u'\n'));
    return box;
}

TLazyEdit* dateEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetAlignment(taCenter);
    edit->setToolTip(QString());
    return edit;
}
} // namespace

TCardTasksFilterForm::TCardTasksFilterForm(QWidget* owner, TTerm* term, std::int32_t* taskTypes,
                                           std::int32_t* taskStages)
    : QDialog(owner), resultTerm_(term), resultTypes_(taskTypes), resultStages_(taskStages)
{
    setObjectName(QStringLiteral("CardTasksFilterForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(_strCaption);

    FilterBox = new TLazyGroupBox(this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    FilterBox->setTitle(_strFilterBox);
    TaskTypesBox = checkedBox(FilterBox, "TaskTypesBox", _strTypeItems);
    TaskStagesBox = checkedBox(FilterBox, "TaskStagesBox", _strStageItems);
    TasksStartEdit = dateEdit(FilterBox, "TasksStartEdit");
    TasksStopEdit = dateEdit(FilterBox, "TasksStopEdit");
    TaskTypesLabel = BuddyLabel(FilterBox, _strTypes, TaskTypesBox, QStringLiteral("TaskTypesLabel"));
    TaskStagesLabel = BuddyLabel(FilterBox, _strStages, TaskStagesBox, QStringLiteral("TaskStagesLabel"));
    TasksStartLabel = BuddyLabel(FilterBox, _strStart, TasksStartEdit, QStringLiteral("TasksStartLabel"));
    TasksStopLabel = BuddyLabel(FilterBox, _strStop, TasksStopEdit, QStringLiteral("TasksStopLabel"));

    auto* grid = new QGridLayout(FilterBox);
    grid->addWidget(TaskTypesLabel, 0, 0);
    grid->addWidget(TaskTypesBox, 0, 1, 1, 3);
    grid->addWidget(TaskStagesLabel, 1, 0);
    grid->addWidget(TaskStagesBox, 1, 1, 1, 3);
    grid->addWidget(TasksStartLabel, 2, 0);
    grid->addWidget(TasksStartEdit, 2, 1);
    grid->addWidget(TasksStopLabel, 2, 2, Qt::AlignRight);
    grid->addWidget(TasksStopEdit, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    ChainTabOrder({TaskTypesBox, TaskStagesBox, TasksStartEdit, TasksStopEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FilterBox, 1);
    const TCommitCancelParts parts = AddCommitCancelRow(this, layout);
    TakeCommitCancel(this, parts);
    CloseOnCommitCancel(this, parts);
    resize(sizeHint().expandedTo(QSize(ScaleByScreenPPI(430, 96), ScaleByScreenPPI(170, 96))));

    if (GetApplicationSettings().DateMaskedEdit) {
        TasksStartEdit->SetEditMask(DateEditMask);
        TasksStopEdit->SetEditMask(DateEditMask);
    }
    // A null pointer leaves the member at its default, so the box opens with every item checked;
    // the stages below follow the same rule.
    if (resultTypes_)
        types_ = *resultTypes_;
    TaskTypesBox->SetCheckedMask(types_, FirstTypeBit);
    if (resultStages_)
        stages_ = *resultStages_;
    TaskStagesBox->SetCheckedMask(stages_, FirstStageBit);
    if (resultTerm_) {
        term_ = *resultTerm_;
        term_.ShowDates(TasksStartEdit, TasksStopEdit);
    }

    // Enter moves on only past a valid date, which the period takes at once; Tab and the mouse
    // leave without a check, as accepting checks both dates again.
    TasksStartEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkStart(false); };
    TasksStopEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkStop(false); };
}

// Reads the field into the working period, not into the caller's, so a date taken while moving
// through the dialog is still dropped on cancelling. An empty field passes the check.
bool TCardTasksFilterForm::checkStart(bool silent)
{
    return CheckDateEdit(this, TasksStartEdit, &term_.StartTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
}

bool TCardTasksFilterForm::checkStop(bool silent)
{
    return CheckDateEdit(this, TasksStopEdit, &term_.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
}

// QDialog's accept() and reject() both end here. A refusal skips the block and goes straight to
// the base class, leaving the caller's values untouched; a failed check returns before the base
// class is called, which keeps the dialog open.
void TCardTasksFilterForm::done(int result)
{
    if (result == QDialog::Accepted) {
        TaskTypesBox->GetCheckedMask(types_, FirstTypeBit);
        // Tests only the bits the box shows. A mask that came in as 1 and has no item checked is
        // still 1, not zero, but 1 & 14 is 0 and the choice is refused.
        if ((types_ & DefaultTaskTypes) == 0) {
            ShowMessageBox(this, Rsr::_strRegisterCardsEM5, MB_ICONERROR, TaskTypesBox);
            return;
        }
        TaskStagesBox->GetCheckedMask(stages_, FirstStageBit);
        if ((stages_ & DefaultTaskStages) == 0) {
            ShowMessageBox(this, Rsr::_strRegisterCardsEM6, MB_ICONERROR, TaskStagesBox);
            return;
        }
        // The second date is not checked when the first fails, so one attempt reports at most one
        // wrong date.
        if (!checkStart(false) || !checkStop(false))
            return;
        // Copying back starts only after the last check, so the caller gets either the whole new
        // selection or none of it.
        if (resultTypes_)
            *resultTypes_ = types_;
        if (resultStages_)
            *resultStages_ = stages_;
        if (resultTerm_)
            *resultTerm_ = term_;
    }
    QDialog::done(result);
}

void ShowCardTasksFilter(QWidget* owner, TTerm& period, std::int32_t& typesMask, std::int32_t& stagesMask)
{
    auto* filter = new TCardTasksFilterForm(owner, &period, &typesMask, &stagesMask);
    // With WA_DeleteOnClose set, exec() deletes the dialog before it returns, so the pointer must
    // not be used after this call. The answer is already in the caller's variables by then.
    filter->exec();
}
