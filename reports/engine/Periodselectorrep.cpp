/*
 * Builds a modal dialog over a record the caller owns and works on that record directly: the form
 * keeps a reference to it, and the date checks are given the addresses of its two dates. The same
 * two checks serve twice, when the user moves on from an edit and again before a print. A print or
 * preview command reaches DoOtherAction, which calls the caller's routine and leaves closing or
 * staying open to FinishReportAction. The record has to outlive the form.
 */
#include "reports/engine/Periodselectorrep.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Windowservice.h"
#include "platform/ResourceString.h"
#include "reports/engine/ReportDialogParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("Periodselectorrep", text)
const ResourceString _strSettingsBox = RS(" Параметри формування ");
const ResourceString _strFrom = RS("Період формування з");
const ResourceString _strFromHint = RS("Початкова дата реєстрації документів");
const ResourceString _strTo = RS("по");
const ResourceString _strToHint = RS("Кінцева дата реєстрації документів");
#undef RS

} // namespace

// Assigns a whole fresh record, so a routine, caption or dates left from an earlier use go too;
// callers fill in their values after this call, not before.
void InitReportPeriodParams(TReportPeriodParams& params)
{
    params = TReportPeriodParams();
}

TReportPeriodForm::TReportPeriodForm(QWidget* owner, TReportPeriodParams& params)
    : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr), params_(params)
{
    setObjectName(QStringLiteral("ReportPeriodForm"));
    setWindowTitle(params.Caption);
    HelpContext = params.HelpContext;
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));
    auto* layout = new QVBoxLayout(this);
    SettingsBox = new QGroupBox(_strSettingsBox, this);
    SettingsBox->setObjectName(QStringLiteral("SettingsBox"));
    auto* grid = new QHBoxLayout(SettingsBox);
    // Takes SettingsBox as the parent, so the group box has to exist before the first call.
    const auto dateEdit = [this](const char* name, const ResourceString& hint) {
        TLazyEdit* edit = ReportDateEdit(SettingsBox, name, hint);
        edit->setFixedWidth(ScaleValue(80));
        return edit;
    };
    Label1 = new QLabel(_strFrom, SettingsBox);
    Label1->setObjectName(QStringLiteral("Label1"));
    DateFromEdit = dateEdit("DateFromEdit", _strFromHint);
    Label2 = new QLabel(_strTo, SettingsBox);
    Label2->setObjectName(QStringLiteral("Label2"));
    DateToEdit = dateEdit("DateToEdit", _strToHint);
    Label1->setBuddy(DateFromEdit);
    Label2->setBuddy(DateToEdit);
    grid->addWidget(Label1);
    grid->addWidget(DateFromEdit);
    grid->addWidget(Label2);
    grid->addWidget(DateToEdit);
    grid->addStretch();
    layout->addWidget(SettingsBox);
    Actions = CreateReportDialogActions(this, layout);

    // The checks are attached after ShowDates has worked on the edits, so nothing it does there
    // can run them.
    params.Period.ShowDates(DateFromEdit, DateToEdit);
    DateFromEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkFrom(); };
    DateToEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkTo(); };
}

TReportPeriodForm::~TReportPeriodForm() = default;

bool TReportPeriodForm::checkFrom()
{
    return CheckDateEdit(this, DateFromEdit, &params_.Period.StartTerm,
                         params_.StartMayBeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearTime::Yes);
}

bool TReportPeriodForm::checkTo()
{
    return CheckDateEdit(this, DateToEdit, &params_.Period.StopTerm,
                         params_.StopMayBeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearTime::Yes);
}

void TReportPeriodForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    // A print may be asked for while an edit has not yet been checked, so both dates are tested
    // here; the end date is not looked at while the start is refused.
    if (!checkFrom() || !checkTo())
        return;
    RunShowingErrors(this, [&] {
        // With no routine the dialog only collects dates, and it closes with ExecResult untouched.
        if (!params_.PrintRoutine) {
            close();
            return;
        }
        // A copy, so the routine keeps the period it was started with even if the record changes
        // meanwhile.
        const TTerm period = params_.Period;
        FinishReportAction(this, params_.PrintRoutine(this, actionClass, period));
    });
}
