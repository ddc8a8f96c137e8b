/*
 * Edits one executive or curator of a task: who it is, the type, the term, the options and a short
 * note. The constructor builds the controls, locks them if the entry is read-only or linked,
 * prepares the server check and fills the controls from the caller's data. The person chosen goes
 * straight into that data through the lookup edit, while the other entries are copied by takeOver
 * when the card is accepted. takeOver runs the local checks, the server check and the term checks
 * in a fixed order and stops at the first that fails. This window writes nothing to the database
 * itself.
 */
#include "tasks/card/TaskPartEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Receptionrecords.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/ExecutiveOptions.h"
#include "tasks/card/TaskDateRules.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("TaskPartEditor", text)
const ResourceString _strPartBox = RS("Дані про виконавця доручення");
// The order of the items is the stored value: index 0 is an executive and 1 a curator.
// EXECUTIVE_CLASS, the choice of lookup and the server's ISCURATOR parameter all rely on it.
const ResourceString _strClasses = RS("Виконавець\nКуратор");
const ResourceString _strExecutive = RS("Виконавець доручення");
const ResourceString _strAddInfo = RS("Додаткова інформація");
const ResourceString _strAddInfoHint = RS("Додаткова інформація про виконавця");
#undef RS

// The access codes the lookups are asked with: officials as curators, executives.
const QString kCuratorCodes = QStringLiteral("0x0C9C0002,0x0C9C0098");
const QString kExecutiveCodes = QStringLiteral("0x0CAC0003,0x0CAC0099");

} // namespace

// The data belongs to the caller and is changed in place, so it must outlive the window.
TTaskPartEditorForm::TTaskPartEditorForm(TTaskPartData& data, QWidget* owner, TIBDatabase* database,
                                         TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("TaskPartEditorForm"));
    buildWindow();
    // An entry without an identifier is a new one, and its title is the adding one even if the
    // data is marked read-only.
    if (!data_.HasId())
        setWindowTitle(Esr::_strTaskPartAdd);
    else
        setWindowTitle(data_.ReadOnly ? Esr::_strTaskPartView : Esr::_strTaskPartEdit);
    if (data_.ReadOnly) {
        acCommit->setEnabled(false);
        acCommit->setVisible(false);
        OkButton->setVisible(false);
    }
    // Only the controls that have a read-only state are locked here. The class and type boxes stay
    // open to the user, and their change handlers put the old value back. A linked entry keeps its
    // commit button, so its note can still be changed.
    const bool fixed = Fixed();
    for (TLazyEdit* edit : {ExecuteDateEdit, ExecuteTimeEdit})
        edit->setReadOnly(fixed);
    ExecutiveEdit->setReadOnly(fixed);
    ExecutiveEdit->SetButtonEnabled(!fixed);
    Options->SetReadOnly(fixed);
    Options->Locked = [this] { return data_.ReadOnly; };
    // The term is built at each call, so it reflects the task's current date. It passes the
    // address of EXECUTE_DATE, so the options work on the same value takeOver fills. Without a
    // task the journal is null and the task date 0.
    Options->Term = [this] {
        const TTaskData* task = data_.Task;
        return TExecutiveTerm{task ? &task->FJournal : nullptr, task ? task->FTaskDate : 0, &data_.EXECUTE_DATE, true};
    };
    if (GetApplicationSettings().DateMaskedEdit)
        ExecuteDateEdit->SetEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit)
        ExecuteTimeEdit->SetEditMask(TimeEditMask);
    const TTaskData* task = data_.Task;
    const bool online = task && task->FJournal.UseOnLineAccounting();
    // With online accounting the time is part of the normal Tab order; otherwise the field takes
    // the focus only by a click.
    ExecuteTimeEdit->setFocusPolicy(online ? Qt::StrongFocus : Qt::ClickFocus);

    // The parameters that stay the same while the window is open are set once here; the class and
    // the person are set at each check. Without a data module or a task there is no query, and
    // checkOnServer then lets the entry pass.
    if (LocalDataModule && task) {
        checkQuery_ = LocalDataModule->AddQuery(false, true, 0);
        TIBQuery& q = *checkQuery_->Query();
        q.SetSQLText(QStringLiteral("SELECT * FROM COMPL$CHECKTASKPARTINFO(:TASKID,:TASKPARTID,:TASKOFFICIALID,:ISCURATOR,"
                                    ":EXECUTIVEID,:QUESTIONID)"));
        q.ParamByName(QStringLiteral("TASKID")).SetValue(task->Id);
        // A new entry is passed as NULL, since it has no identifier yet.
        q.ParamByName(QStringLiteral("TASKPARTID")).SetValue(data_.HasId() ? data_.Id : Variant::Null());
        q.ParamByName(QStringLiteral("TASKOFFICIALID")).SetValue(task->FManager.Key);
        // The question is passed only for a journal of type 0 whose task has a document part; in
        // every other case the parameter is NULL.
        q.ParamByName(QStringLiteral("QUESTIONID"))
            .SetValue(task->FJournal.FType == 0 && !task->FDocPartId.IsEmptyOrNull() ? task->FDocPartId : Variant::Null());
    }
    // The controls are filled last, when the edit masks and the options' callbacks are already in
    // place.
    fillControls();
}

TTaskPartEditorForm::~TTaskPartEditorForm() = default;

// A linked entry is fixed in the same way as a read-only one, though it can still be accepted.
bool TTaskPartEditorForm::Fixed() const
{
    return data_.ReadOnly || data_.IS_LINKED != 0;
}

void TTaskPartEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    PartGroupBox = new QGroupBox(_strPartBox, this);
    PartGroupBox->setObjectName(QStringLiteral("PartGroupBox"));
    auto* grid = new QGridLayout(PartGroupBox);
    ExecutiveClassBox = NewItemsBox(PartGroupBox, "ExecutiveClassBox", _strClasses);
    ExecutiveEdit = new TLookUpEdit(PartGroupBox);
    ExecutiveEdit->setObjectName(QStringLiteral("ExecutiveEdit"));
    ExecutiveEdit->SetDataNeeded(true);
    ExecutiveEdit->SetDefaultText(QStringLiteral("%"));
    Options = std::make_unique<TExecutiveOptions>(this, PartGroupBox, false);
    // These three controls are created by Options; the form only keeps pointers to them for its
    // own layout, signals and checks.
    ExecutiveTypeBox = Options->ExecutiveTypeBox;
    ExecuteDateEdit = Options->ExecuteDateEdit;
    ExecuteTimeEdit = Options->ExecuteTimeEdit;
    AddInfoEdit = new TLazyEdit(PartGroupBox);
    AddInfoEdit->setObjectName(QStringLiteral("AddInfoEdit"));
    AddInfoEdit->setToolTip(_strAddInfoHint);
    AddInfoEdit->setMaxLength(60);

    auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(PartGroupBox, text, buddy);
    };
    grid->addWidget(ExecutiveClassBox, 0, 0);
    grid->addWidget(label(_strExecutive, ExecutiveEdit), 0, 1, 1, 3);
    grid->addWidget(ExecutiveEdit, 1, 0, 1, 4);
    // The options start at row 2 and the note's label stands at row 4, so the options have rows 2
    // and 3 to themselves.
    Options->AddToGrid(grid, 2, false);
    grid->addWidget(label(_strAddInfo, AddInfoEdit), 4, 0, 1, 4);
    grid->addWidget(AddInfoEdit, 5, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    ChainTabOrder({ExecutiveClassBox, ExecutiveEdit, ExecutiveTypeBox, ExecuteDateEdit, ExecuteTimeEdit,
                   Options->RefusedBox, Options->ManageBox, Options->TextReportBox, Options->DocumentsBox,
                   AddInfoEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PartGroupBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    resize(ScaleValue(420), ScaleValue(290));

    connect(ExecutiveClassBox, &QComboBox::currentIndexChanged, this, [this] { ExecutiveClassBoxChange(); });
    connect(ExecutiveTypeBox, &QComboBox::currentIndexChanged, this, [this] { ExecutiveTypeBoxChange(); });
    // The lookup is created when the edit asks for it, so it follows the class chosen at that
    // moment: officials for a curator, executives otherwise, each with its own access codes.
    // Without a task it gets default journal parameters.
    ExecutiveEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        const TRegJournalWorkParams journal = data_.Task ? data_.Task->FJournal : TRegJournalWorkParams();
        if (ExecutiveClassBox->currentIndex() == 1) {
            auto officials = std::make_unique<TOfficialsLookUp>(this, Database, ExecutiveEdit);
            officials->SetUseShortName(false);
            officials->RegJournalParams = journal;
            officials->PAG = Variant(kCuratorCodes);
            lookUp = std::move(officials);
        } else {
            auto executives = std::make_unique<TExecutivesLookUp>(this, Database, ExecutiveEdit);
            executives->RegJournalParams = journal;
            executives->PAG = Variant(kExecutiveCodes);
            lookUp = std::move(executives);
        }
    };
    // The handbook follows the same choice as the lookup: category 1 for curators and 2 for
    // executives, opened at the current key.
    ExecutiveEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, ExecutiveClassBox->currentIndex() == 1 ? 1 : 2, data ? data->Key : Variant(),
                                  Transaction);
    };
}

void TTaskPartEditorForm::fillControls()
{
    // Setting the indexes would otherwise run the change handlers. For a stored curator the class
    // box could move from 0 to 1, and ExecutiveClassBoxChange would clear the very person about to
    // be shown.
    const QSignalBlocker classBlocker(ExecutiveClassBox);
    const QSignalBlocker typeBlocker(ExecutiveTypeBox);
    ExecutiveClassBox->setCurrentIndex(data_.EXECUTIVE_CLASS);
    // The edit works directly on this field, which is why takeOver tests the data and never reads
    // the person from the control.
    ExecutiveEdit->SetData(&data_.TASK_EXECUTIVE_ID);
    ExecutiveEdit->UpdateText();
    ExecutiveTypeBox->setCurrentIndex(data_.TASK_EXECUTIVE_TYPE);
    const bool online = data_.Task && data_.Task->FJournal.UseOnLineAccounting();
    // The whole part of the value is the day and the fraction the time; a zero day means no term
    // and leaves both fields empty. A value of 45000.5 shows the date and 12:00, while 45000.0
    // shows the date alone, or midnight as well with online accounting.
    if (Trunc(data_.EXECUTE_DATE) != 0) {
        ExecuteDateEdit->setText(DateToStr(data_.EXECUTE_DATE));
        if (Frac(data_.EXECUTE_DATE) != 0 || online)
            ExecuteTimeEdit->setText(TimeToStr(data_.EXECUTE_DATE));
    }
    Options->Load(data_.TASK_PART_PARAMS, data_.TASK_EXECUTIVE_TYPE);
    AddInfoEdit->setText(data_.TASK_PART_INFO);
}

// Curators and executives come from different handbooks: the one chosen so far goes.
void TTaskPartEditorForm::ExecutiveClassBoxChange()
{
    // The box can't be made read-only, so a change is undone from the data. The blocker keeps that
    // from calling this handler again.
    if (Fixed()) {
        const QSignalBlocker blocker(ExecutiveClassBox);
        ExecutiveClassBox->setCurrentIndex(data_.EXECUTIVE_CLASS);
        return;
    }
    data_.TASK_EXECUTIVE_ID.Clear(true);
    ExecutiveEdit->UpdateText();
}

void TTaskPartEditorForm::ExecutiveTypeBoxChange()
{
    // The type is put back in the same way as the class when the entry is fixed.
    if (Fixed()) {
        const QSignalBlocker blocker(ExecutiveTypeBox);
        ExecutiveTypeBox->setCurrentIndex(data_.TASK_EXECUTIVE_TYPE);
        return;
    }
    // The type is not stored yet: only the options adapt to it, and takeOver writes it on
    // acceptance.
    Options->ExecutiveTypeChanged(ExecutiveTypeBox->currentIndex());
}

// Uses the class and the person already in the data, so takeOver must have stored them first. A
// database error is reported and counts as a refusal.
bool TTaskPartEditorForm::checkOnServer()
{
    if (!checkQuery_)
        return true;
    TIBQuery& q = *checkQuery_->Query();
    int result = 0;
    try {
        // The query is closed first because it may be run again after a refused acceptance, with
        // another class or person.
        q.Close();
        q.ParamByName(QStringLiteral("ISCURATOR")).SetValue(Variant(data_.EXECUTIVE_CLASS));
        q.ParamByName(QStringLiteral("EXECUTIVEID")).SetValue(data_.TASK_EXECUTIVE_ID.Key);
        q.Open();
        TField& field = q.FieldByName(QStringLiteral("RESULT"));
        // No row or a NULL result counts as 0, which accepts the entry.
        result = q.IsEmpty() || field.IsNull() ? 0 : field.AsInteger();
        q.Close();
    } catch (const EIBError& error) {
        q.Close();
        ProcessDatabaseError(LocalDataModule, error, TaskEditorWindowCode, this, {}, true);
        return false;
    }
    // Results -1 and -2 refuse the entry and lead back to the person. Result -3 only asks, with No
    // as the default button, so pressing Enter at once refuses. Any other value passes.
    switch (result) {
    case -1:
        ShowMessageBox(this, Esr::_strTaskPartEM2, MB_OK | MB_ICONERROR, ExecutiveEdit);
        return false;
    case -2:
        ShowMessageBox(this, Esr::_strTaskPartEM3, MB_OK | MB_ICONERROR, ExecutiveEdit);
        return false;
    case -3:
        return ShowMessageBox(this, Esr::_strTaskPartEM4, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    default:
        return true;
    }
}

// The checks of "Прийняти", in their order, writing the entries into the data as they pass.
bool TTaskPartEditorForm::takeOver()
{
    // Values are stored as the checks proceed, so a refusal further down leaves the earlier ones
    // in the data; the next attempt writes them again from the controls. The class comes first
    // because the manager check and the server check both read it.
    data_.EXECUTIVE_CLASS = ExecutiveClassBox->currentIndex();
    if (!data_.TASK_EXECUTIVE_ID.HasValue()) {
        ShowMessageBox(this, Esr::_strTaskPartEM1, MB_OK | MB_ICONERROR, ExecutiveEdit);
        return false;
    }
    // A curator may not be the task's own manager. The keys are compared only for curators, since
    // an executive's key comes from another handbook and an equal number there would mean nothing.
    if (data_.EXECUTIVE_CLASS == 1 && data_.Task && data_.Task->FManager.HasValue()
        && data_.TASK_EXECUTIVE_ID.Key.ToInt64() == data_.Task->FManager.Key.ToInt64()) {
        ShowMessageBox(this, Esr::_strTaskPartEM7, MB_OK | MB_ICONERROR, ExecutiveEdit);
        return false;
    }
    // The server is asked only after the local checks pass, so a missing person costs no query.
    if (!checkOnServer())
        return false;
    data_.TASK_EXECUTIVE_TYPE = ExecutiveTypeBox->currentIndex();
    // The date is required and is read before the time; if it is wrong, the time is not checked
    // and the user gets one message.
    if (!CheckDateEdit(this, ExecuteDateEdit, &data_.EXECUTE_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
        || !Options->CheckExecuteTime())
        return false;
    const TTaskData* task = data_.Task;
    // The term is compared with the task's date only once both its date and time have been
    // accepted. The message names the task's own date and time.
    if (task && ExecuteDateBeforeTask(task->FTaskDate, data_.EXECUTE_DATE)) {
        ShowMessageBox(this, Format(Cesr::_strTaskEM6, QStringList{DateTimeToStr(task->FTaskDate)}), MB_OK | MB_ICONERROR,
                       ExecuteDateEdit);
        return false;
    }
    // The options are read for the type stored above, so the type has to be taken over first.
    data_.TASK_PART_PARAMS = Options->Params(data_.TASK_EXECUTIVE_TYPE);
    data_.TASK_PART_INFO = AddInfoEdit->text().trimmed();
    return true;
}

bool TTaskPartEditorForm::CloseQuery()
{
    // Acceptance goes through takeOver, whose false result stands for a failed check. The last
    // function tells whether there are changes to lose; an entry without an original identifier is
    // never reported as modified.
    return AcceptCardClosing(
        this, ExecResult, [this] { return takeOver(); }, [this] { return data_.HasOriginalId() && data_.IsModified(); });
}
