#include "tasks/card/ExecutiveOptions.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "shell/Regjournalworkparams.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/TaskDateRules.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("ExecutiveOptions", text)
const ResourceString _strExecutiveType = RS("Тип виконавця");
const ResourceString _strExecutiveTypeHint = RS("Тип виконавця в межах завдання");
const ResourceString _strExecutiveTypes = RS("Відповідальний\nСпіввиконавець\nДо відома");
const ResourceString _strTerm = RS("Виконати до");
const ResourceString _strTermDateHint = RS("Встановлена дата виконання");
const ResourceString _strTermTimeHint = RS("Встановлений час виконання");
const ResourceString _strExecution = RS("Хід виконання");
const ResourceString _strResults = RS("Результати виконання");
const ResourceString _strRefused = RS("Відмова від виконання");
const ResourceString _strRefusedHint = RS("Виконавець може відмовитися від виконання");
const ResourceString _strManage = RS("Керування співвиконавцями");
const ResourceString _strManageHint = RS("Відповідальний виконавець може керувати співвиконавцями по дорученню");
const ResourceString _strTextReport = RS("Має надати текстовий звіт");
const ResourceString _strTextReportHint = RS("Виконавець повинен надати текстовий звіт");
const ResourceString _strDocuments = RS("Має підготувати документи");
const ResourceString _strDocumentsHint = RS("Виконавець повинен підготувати документи");
#undef RS

} // namespace

TExecutiveOptions::TExecutiveOptions(TDBExtForm* dialog, QWidget* parent, bool keysInHints) : dialog_(dialog)
{
    ExecutiveTypeBox = NewItemsBox(parent, "ExecutiveTypeBox", _strExecutiveTypes, _strExecutiveTypeHint);
    ExecuteDateEdit = NewCentredEdit(parent, "ExecuteDateEdit", _strTermDateHint);
    ExecuteTimeEdit = NewCentredEdit(parent, "ExecuteTimeEdit", _strTermTimeHint);
    FitDateWidth(*dialog, {ExecuteDateEdit});
    FitTimeWidth(*dialog, {ExecuteTimeEdit});
    ExecutionGroupBox = new QGroupBox(_strExecution, parent);
    ExecutionGroupBox->setObjectName(QStringLiteral("ExecutionGroupBox"));
    ResultsGroupBox = new QGroupBox(_strResults, parent);
    ResultsGroupBox->setObjectName(QStringLiteral("ResultsGroupBox"));
    const auto box = [keysInHints](QGroupBox* group, const char* name, const ResourceString& caption,
                                   const ResourceString& hint, int key) {
        auto* b = new TLazyCheckBox(group);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(keysInHints ? hint.toString() + QStringLiteral(" (Alt+%1)").arg(key) : hint.toString());
        if (!group->layout())
            new QVBoxLayout(group);
        group->layout()->addWidget(b);
        return b;
    };
    RefusedBox = box(ExecutionGroupBox, "RefusedBox", _strRefused, _strRefusedHint, 1);
    ManageBox = box(ExecutionGroupBox, "ManageBox", _strManage, _strManageHint, 2);
    TextReportBox = box(ResultsGroupBox, "TextReportBox", _strTextReport, _strTextReportHint, 3);
    DocumentsBox = box(ResultsGroupBox, "DocumentsBox", _strDocuments, _strDocumentsHint, 4);

    const auto toggle = [this, dialog](const char* name, TLazyCheckBox* target, int key) {
        static const ResourceString empty{"ExecutiveOptions", ""};
        QAction* action = CreateDialogAction(dialog, name, empty, empty, QKeySequence(Qt::ALT | (Qt::Key_0 + key)));
        QObject::connect(action, &QAction::triggered, dialog, [this, target] {
            if ((Locked && Locked()) || !target->isEnabled() || target->ReadOnly())
                return;
            target->setChecked(!target->isChecked());
        });
        return action;
    };
    acSetRefused = toggle("acSetRefused", RefusedBox, 1);
    acSetManager = toggle("acSetManager", ManageBox, 2);
    acSetTextReport = toggle("acSetTextReport", TextReportBox, 3);
    acSetDocuments = toggle("acSetDocuments", DocumentsBox, 4);

    // Enter moves on only past a valid term; a read-only edit is left as it is.
    ExecuteDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = !Term || ExecuteDateEdit->isReadOnly() || CheckExecuteDate();
    };
    ExecuteTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = !Term || ExecuteTimeEdit->isReadOnly() || CheckExecuteTime();
    };
}

void TExecutiveOptions::AddToGrid(QGridLayout* grid, int row, bool packed)
{
    QWidget* parent = ExecutiveTypeBox->parentWidget();
    const auto label = [parent](const ResourceString& text, QWidget* buddy) {
        auto* l = new QLabel(text, parent);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(_strExecutiveType, ExecutiveTypeBox), row, 0);
    grid->addWidget(ExecutiveTypeBox, row, 1);
    grid->addWidget(label(_strTerm, ExecuteDateEdit), row, 2);
    auto* term = new QHBoxLayout;
    term->addWidget(ExecuteDateEdit);
    term->addWidget(ExecuteTimeEdit);
    if (packed)
        term->addStretch();
    grid->addLayout(term, row, 3);
    grid->addWidget(ExecutionGroupBox, row + 1, 0, 1, 2);
    grid->addWidget(ResultsGroupBox, row + 1, 2, 1, 2);
}

void TExecutiveOptions::Load(std::int32_t params, std::int32_t executiveType)
{
    RefusedBox->setChecked(params & epRefused);
    ManageBox->setEnabled(executiveType == 0);
    ManageBox->setChecked(executiveType == 0 && (params & epManage));
    TextReportBox->setChecked(params & epTextReport);
    DocumentsBox->setChecked(params & epDocuments);
}

void TExecutiveOptions::SetReadOnly(bool readOnly)
{
    for (TLazyCheckBox* b : {RefusedBox, ManageBox, TextReportBox, DocumentsBox})
        b->SetReadOnly(readOnly);
}

void TExecutiveOptions::ExecutiveTypeChanged(std::int32_t executiveType)
{
    ManageBox->setEnabled(executiveType == 0);
}

std::int32_t TExecutiveOptions::Params(std::int32_t executiveType) const
{
    std::int32_t params = 0;
    if (RefusedBox->isChecked())
        params |= epRefused;
    if (executiveType == 0 && ManageBox->isChecked())
        params |= epManage;
    if (TextReportBox->isChecked())
        params |= epTextReport;
    if (DocumentsBox->isChecked())
        params |= epDocuments;
    return params;
}

bool TExecutiveOptions::CheckExecuteDate() const
{
    const TExecutiveTerm term = Term();
    return CheckDateEdit(dialog_, ExecuteDateEdit, term.ExecuteDate, TAllowEmpty::No, nullptr, TClearTime::No)
           && notBeforeTask(term, false);
}

bool TExecutiveOptions::CheckTerm() const
{
    const TExecutiveTerm term = Term();
    return CheckDateEdit(dialog_, ExecuteDateEdit, term.ExecuteDate, TAllowEmpty::No, nullptr, TClearTime::No)
           && CheckExecuteTime() && notBeforeTask(term, true);
}

bool TExecutiveOptions::notBeforeTask(const TExecutiveTerm& term, bool focusDate) const
{
    if (!term.Journal || Trunc(term.TaskDate) == 0)
        return true;
    if (term.Moments ? !ExecuteDateBeforeTask(term.TaskDate, *term.ExecuteDate)
                     : !TaskDateLater(*term.Journal, term.TaskDate, *term.ExecuteDate))
        return true;
    // A journal that keeps times compares the moments: the task's moment names the bound, since
    // its date alone may be the very date typed.
    const QString when = TaskDateText(*term.Journal, term.TaskDate);
    ShowMessageBox(dialog_, Format(Cesr::_strTaskEM6, QStringList{when}), MB_OK | MB_ICONERROR,
                   focusDate ? ExecuteDateEdit : nullptr);
    return false;
}

bool TExecutiveOptions::CheckExecuteTime() const
{
    const TExecutiveTerm term = Term();
    const bool online = term.Journal && term.Journal->UseOnLineAccounting();
    return CheckTimeEdit(dialog_, ExecuteTimeEdit, term.ExecuteDate, online ? TAllowEmpty::No : TAllowEmpty::Yes,
                         nullptr, TClearDate::No);
}
