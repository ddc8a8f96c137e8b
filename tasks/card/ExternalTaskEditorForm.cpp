/*
 * Puts the fields of the caller's task into the card's controls and writes the user's entries back
 * into that same record. The edits and look-ups write into it while the card is still open, so a
 * value can change before acceptance. The constructor runs in a fixed order: buildWindow makes the
 * controls and Options, buildActions gives Options its callbacks, then come the read-only state
 * and Templates, and fillControls loads the values last. Closing goes through CloseQuery, which
 * hands takeOver over as the acceptance check; takeOver repeats the checks in order and stops at
 * the first refusal.
 */
#include "tasks/card/ExternalTaskEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/Cardesr.h"
#include "tasks/card/ExecutiveOptions.h"
#include "tasks/card/ResolutionTemplates.h"
#include "tasks/card/TaskDateRules.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("ExtTaskEditor", text)
const ResourceString _strTaskBox = RS("Доручення");
const ResourceString _strCorrespondent = RS("Кореспондент");
const ResourceString _strCorrespondentHint = RS("Кореспондент, від якого надійшло доручення");
const ResourceString _strTaskDate = RS("Дата формування");
const ResourceString _strTaskDateHint = RS("Дата формування доручення");
const ResourceString _strTaskTimeHint = RS("Час формування доручення");
const ResourceString _strAuthor = RS("Керівник");
const ResourceString _strAuthorHint = RS("Автор доручення");
const ResourceString _strContent = RS("Зміст доручення");
const ResourceString _strResolutionTemplate = RS("Шаблони резолюцій");
const ResourceString _strFirstOfficial = RS("Посадова особа першого розгляду");
#undef RS

const QString kSettingsName = QStringLiteral("ExtTaskEditor");

// A date edit shows the date when there is one; its time edit the time of day when there is one
// or when the journal keeps times.
void showDateTime(TLazyEdit* dateEdit, TLazyEdit* timeEdit, TDateTime value, bool online)
{
    // The day count is the whole part of the value and the time its fraction, so 0.5 has no date
    // and fills only the time edit. An edit with nothing to show is left as it is, not cleared.
    if (Trunc(value) != 0)
        dateEdit->setText(DateToStr(value));
    // With on-line accounting a zero fraction is shown too, as midnight; without it a value such
    // as 45000.0 leaves the time edit alone.
    if (Frac(value) != 0 || online)
        timeEdit->setText(TimeToStr(value));
}

} // namespace

// The form keeps a reference to task, so the record must outlive the card. The database may be
// null: the template list is then empty.
TExternalTaskEditorForm::TExternalTaskEditorForm(TTaskData& task, QWidget* owner, TIBDatabase* database,
                                                 TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), task_(task)
{
    setObjectName(QStringLiteral("ExtTaskEditorForm"));
    HelpContext = 87;
    // buildActions dereferences Options, which buildWindow creates, so these two calls can't
    // change places.
    buildWindow();
    buildActions();

    // The masks are set before fillControls puts the first text into the edits.
    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* edit : {TaskDateEdit, ExecuteDateEdit})
            edit->SetEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit)
        for (TLazyEdit* edit : {TaskTimeEdit, ExecuteTimeEdit})
            edit->SetEditMask(TimeEditMask);
    // Without on-line accounting a time is optional, so the time edits drop out of the Tab order
    // but still take the focus on a click.
    const bool online = task_.FJournal.UseOnLineAccounting();
    for (TLazyEdit* edit : {TaskTimeEdit, ExecuteTimeEdit})
        edit->setFocusPolicy(online ? Qt::StrongFocus : Qt::ClickFocus);

    // The edits are locked only for a task that has an id, while the commit action below depends
    // on ReadOnly alone.
    const bool viewing = task_.HasId() && task_.ReadOnly;
    if (!task_.HasId())
        setWindowTitle(Cesr::_strTaskAdd);
    else
        setWindowTitle(task_.ReadOnly ? Cesr::_strTaskView : Cesr::_strTaskEdit);
    if (viewing) {
        for (TLazyEdit* edit : {TaskDateEdit, TaskTimeEdit, static_cast<TLazyEdit*>(AuthorEdit), ExecuteDateEdit,
                                ExecuteTimeEdit})
            edit->setReadOnly(true);
        TaskContentMemo->setReadOnly(true);
        AuthorEdit->SetButtonEnabled(false);
        Options->SetReadOnly(true);
    }
    // The correspondent has a second reason to be fixed: the caller may forbid changing it in a
    // task that can otherwise be edited.
    const bool correspondentFixed = task_.ReadOnly || !task_.FCorrespondentEditable;
    CorrespondentEdit->setReadOnly(correspondentFixed);
    CorrespondentEdit->SetButtonEnabled(!correspondentFixed);
    CorrespondentEdit->setFocusPolicy(correspondentFixed ? Qt::ClickFocus : Qt::StrongFocus);
    // The button disappears only where the correspondent can't be chosen at all; in a read-only
    // card whose correspondent is otherwise editable it stays, disabled.
    if (!task_.FCorrespondentEditable)
        CorrespondentEdit->SetButtonWidth(0);
    // Disabling the action also stops its Ctrl+S shortcut, which hiding the button alone would not
    // do.
    acCommit->setEnabled(!task_.ReadOnly);
    acCommit->setVisible(!task_.ReadOnly);
    OkButton->setVisible(!task_.ReadOnly);

    Templates = new TResolutionTemplates(TaskContentMemo,
                                         database ? DatabaseResolutionTemplates(database)
                                                  : TResolutionTemplatesSource([](const QString&) {
                                                        return QList<TResolutionTemplate>();
                                                    }),
                                         this);
    Templates->ReadOnly = task_.ReadOnly;
    // acCancel is looked up when the callback runs, so Cancel from the content takes the same path
    // as the Cancel button's action.
    Templates->OnCancel = [this] { acCancel->trigger(); };
    Templates->OnShiftTab = [this] { AuthorEdit->setFocus(); };
    // Comes last, when the masks, the read-only state and the signal handlers are in place.
    fillControls();
}

TExternalTaskEditorForm::~TExternalTaskEditorForm() = default;

// Creates the controls first, then the grid, the commit row and the sizes, and connects the
// handlers at the end, since they capture controls that must exist by then.
void TExternalTaskEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    TaskGroupBox = new QGroupBox(_strTaskBox, this);
    TaskGroupBox->setObjectName(QStringLiteral("TaskGroupBox"));
    auto* grid = new QGridLayout(TaskGroupBox);
    CorrespondentEdit = new TLookUpEdit(TaskGroupBox);
    CorrespondentEdit->setObjectName(QStringLiteral("CorrespondentEdit"));
    CorrespondentEdit->setToolTip(_strCorrespondentHint);
    CorrespondentEdit->SetDefaultText(QStringLiteral("%"));
    CorrespondentEdit->SetButtonWidth(15);
    CorrespondentEdit->SetDataNeeded(true);
    TaskDateEdit = NewCentredEdit(TaskGroupBox, "TaskDateEdit", _strTaskDateHint);
    TaskTimeEdit = NewCentredEdit(TaskGroupBox, "TaskTimeEdit", _strTaskTimeHint);
    AuthorEdit = new TLookUpEdit(TaskGroupBox);
    AuthorEdit->setObjectName(QStringLiteral("AuthorEdit"));
    AuthorEdit->setToolTip(_strAuthorHint);
    AuthorEdit->SetDefaultText(QStringLiteral("%"));
    // No button is shown for the author; the look-up is reached by a double-click or Ctrl+Enter,
    // which eventFilter catches.
    AuthorEdit->SetButtonWidth(0);
    AuthorEdit->setMaxLength(72);
    TaskContentMemo = new TLazyMemo(TaskGroupBox);
    TaskContentMemo->setObjectName(QStringLiteral("TaskContentMemo"));
    TaskContentMemo->setToolTip(_strContent);
    TaskContentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stays in the content as a character, so the way back to the author is the Shift+Tab
    // callback given to Templates.
    TaskContentMemo->setTabChangesFocus(false);
    TaskContentMemo->SetMaxLength(2000);
    Options = std::make_unique<TExecutiveOptions>(this, TaskGroupBox, true);
    // These three are second pointers to the controls in Options, not controls of their own; the
    // rest of the form uses them as if they were its own.
    ExecutiveTypeBox = Options->ExecutiveTypeBox;
    ExecuteDateEdit = Options->ExecuteDateEdit;
    ExecuteTimeEdit = Options->ExecuteTimeEdit;
    // The task's date and time as wide as the term's.
    TaskDateEdit->setMinimumWidth(ExecuteDateEdit->minimumWidth());
    TaskTimeEdit->setMinimumWidth(ExecuteTimeEdit->minimumWidth());

    auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(TaskGroupBox, text, buddy);
    };
    // The stretch at the end keeps the two edits together at the left when the column grows.
    const auto pair = [](QWidget* a, QWidget* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        row->addStretch();
        return row;
    };
    grid->addWidget(label(_strCorrespondent, CorrespondentEdit), 0, 0);
    grid->addWidget(CorrespondentEdit, 0, 1, 1, 3);
    grid->addWidget(label(_strTaskDate, TaskDateEdit), 1, 0);
    grid->addLayout(pair(TaskDateEdit, TaskTimeEdit), 1, 1);
    grid->addWidget(label(_strAuthor, AuthorEdit), 1, 2);
    grid->addWidget(AuthorEdit, 1, 3);
    grid->addWidget(label(_strContent, TaskContentMemo), 2, 0, 1, 4);
    grid->addWidget(TaskContentMemo, 3, 0, 1, 4);
    // Options takes two rows, 4 for the type and term and 5 for the groups of boxes, so anything
    // added below must start at row 6.
    Options->AddToGrid(grid, 4, true);
    // Extra height goes to the content in row 3 and extra width to column 3.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
    ChainTabOrder({CorrespondentEdit, TaskDateEdit, TaskTimeEdit, AuthorEdit, TaskContentMemo, ExecutiveTypeBox,
                   ExecuteDateEdit, ExecuteTimeEdit, Options->RefusedBox, Options->ManageBox, Options->TextReportBox,
                   Options->DocumentsBox});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TaskGroupBox, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    // acCommit is null until TakeCommitCancel has run, so the shortcut can't be set earlier.
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // Never narrower than the dates and times need, whatever the font.
    setMinimumSize(std::max(ScaleValue(527), layout->minimumSize().width()), ScaleValue(235));
    resize(std::max(ScaleValue(528), minimumWidth()), ScaleValue(366));

    // The type box is not disabled in a read-only card; a new choice is simply put back. In a
    // viewed task of type 0, picking item 2 returns the box to 0, with signals blocked so that
    // this handler is not entered again.
    connect(ExecutiveTypeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (task_.ReadOnly) {
            const QSignalBlocker blocker(ExecutiveTypeBox);
            ExecutiveTypeBox->setCurrentIndex(task_.FExecutiveType);
            return;
        }
        Options->ExecutiveTypeChanged(index);
    });
    // For a read-only correspondent the handler returns with lookUp unset, so no look-up is
    // supplied.
    CorrespondentEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        if (CorrespondentEdit->isReadOnly())
            return;
        // The local data module's transaction is preferred when there is such a module; otherwise
        // the form's own is used.
        auto ways = std::make_unique<TObtainWaysLookUp>(this, Database, CorrespondentEdit,
                                                        LocalDataModule ? LocalDataModule->GetTransaction() : Transaction);
        // Journal type 0 gives kind 0 and every other type gives 1, so a journal of type 3 is
        // looked up with kind 1.
        ways->DocumentKind = task_.FJournal.FType == 0 ? 0 : 1;
        ways->DocumentId = task_.FDocumentId;
        lookUp = std::move(ways);
    };
    CorrespondentEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (changed)
            correspondentTaken();
    };
    AuthorEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        OpenCategoryItemsHandbook(this, 1, task_.FManager.Key, Transaction);
    };
    AuthorEdit->installEventFilter(this);
    // Enter moves on only after a successful check, which also writes the date into the record.
    // The bound is compared here at once, unlike in takeOver; a read-only edit lets the focus pass
    // unchecked.
    TaskDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = TaskDateEdit->isReadOnly() || checkTaskDate(false);
    };
    // The time goes into the same FTaskDate as the date, so both edits change one value.
    TaskTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = TaskTimeEdit->isReadOnly() || checkTime(TaskTimeEdit, &task_.FTaskDate);
    };
    AuthorEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        // The flag is read and cleared in one go, so a look-up excuses an empty author for one
        // Enter only. It is needed because eventFilter lets Ctrl+Enter go on to the edit after the
        // look-up, and a cancelled look-up would otherwise be followed by the error message.
        const bool lookedUp = authorLookedUp_;
        authorLookedUp_ = false;
        canSet = AuthorEdit->isReadOnly() || !AuthorEdit->text().trimmed().isEmpty() || lookedUp;
        if (!canSet)
            ShowMessageBox(this, Cesr::_strTaskEM4, MB_OK | MB_ICONERROR);
    };
    // Text of spaces alone counts as empty, here as in takeOver.
    TaskContentMemo->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = TaskContentMemo->isReadOnly() || !TaskContentMemo->toPlainText().trimmed().isEmpty();
        if (!canSet)
            ShowMessageBox(this, Cesr::_strTaskEM5, MB_OK | MB_ICONERROR);
    };
}

void TExternalTaskEditorForm::buildActions()
{
    acResolutionTemplate = CreateDialogAction(this, "acResolutionTemplate", _strResolutionTemplate,
                                              _strResolutionTemplate, QKeySequence(QStringLiteral("Ctrl+R")));
    // Templates is made after buildActions, hence the test for null when the action runs.
    connect(acResolutionTemplate, &QAction::triggered, this, [this] {
        // Only from the content itself: the list opens at its caret.
        if (Templates && !task_.ReadOnly)
            Templates->ShowResolutionList();
    });
    acInsFirstOfficial = CreateDialogAction(this, "acInsFirstOfficial", _strFirstOfficial, _strFirstOfficial,
                                            QKeySequence(QStringLiteral("Shift+Ctrl+1")));
    connect(acInsFirstOfficial, &QAction::triggered, this, [this] { RunUserAction(this, [this] { insertFirstOfficial(); }); });
    Options->Locked = [this] { return task_.ReadOnly; };
    // The term is put together anew at each check, so it carries the task date as it is at that
    // moment, not as it was when the card opened. ExecuteDate points into the record, so a checked
    // term is written there directly. Moments keeps its default, false.
    Options->Term = [this] { return TExecutiveTerm{&task_.FJournal, task_.FTaskDate, &task_.FExecuteDate}; };
}

// Copies the record into the controls; the date and time edits are only filled, not cleared, so
// this expects them to be empty.
void TExternalTaskEditorForm::fillControls()
{
    const bool online = task_.FJournal.UseOnLineAccounting();
    CorrespondentEdit->SetData(&task_.FObtainWay);
    CorrespondentEdit->UpdateText();
    // Without a picked value the text kept at index 0 is shown instead.
    if (!task_.FObtainWay.HasValue())
        CorrespondentEdit->setText(VarToStr(task_.FObtainWay.GetValue(0)));
    showDateTime(TaskDateEdit, TaskTimeEdit, task_.FTaskDate, online);
    AuthorEdit->SetData(&task_.FManager);
    AuthorEdit->UpdateText();
    // This is how an author typed by hand comes back: takeOver stores such a name as text at index
    // 0, without picking an official.
    if (!task_.FManager.HasValue())
        AuthorEdit->setText(VarToStr(task_.FManager.GetValue(0)));
    TaskContentMemo->setPlainText(task_.FContent);
    {
        // Blocked because the change handler would call Options->ExecutiveTypeChanged before Load
        // below has set the boxes; Load is given the type itself.
        const QSignalBlocker blocker(ExecutiveTypeBox);
        ExecutiveTypeBox->setCurrentIndex(task_.FExecutiveType);
    }
    showDateTime(ExecuteDateEdit, ExecuteTimeEdit, task_.FExecuteDate, online);
    Options->Load(task_.FExecutiveParams, task_.FExecutiveType);
}

// Takes the later of two optional bounds. With a lowest date of 45000 and a correspondent's date
// of 45010.5 the result is 45010.5; with 44990 it stays 45000.
TDateTime TExternalTaskEditorForm::LowestTaskDate() const
{
    TDateTime bound = task_.FMinTaskDate;
    const Variant sent = task_.FObtainWay.GetValue(1);
    // The correspondent's document date may be missing: then it bounds nothing.
    if (!sent.IsEmptyOrNull()) {
        // A value that can't be read as a date becomes 0 and so can't raise a bound that has a
        // day.
        const TDateTime date = VarToDateTimeDef(sent, 0);
        if (Trunc(bound) == 0 || bound < date)
            bound = date;
    }
    // A bound without a whole day is turned into exactly 0, which lets callers test for "no bound"
    // with a plain comparison.
    return Trunc(bound) == 0 ? 0 : bound;
}

// Offers the new correspondent's date (index 1) and author (index 2), but only in empty edits, so
// that what the user has typed is kept.
void TExternalTaskEditorForm::correspondentTaken()
{
    if (TaskDateEdit->text().trimmed().isEmpty()) {
        const Variant date = task_.FObtainWay.GetValue(1);
        // Only the text is set; FTaskDate follows when checkTaskDate reads the edit.
        if (!date.IsEmptyOrNull())
            TaskDateEdit->setText(DateToStr(VarToDateTimeDef(date, 0)));
    }
    if (AuthorEdit->text().trimmed().isEmpty())
        AuthorEdit->setText(VarToStr(task_.FObtainWay.GetValue(2)));
}

// Runs the officials' look-up for the author with searchText as the filter. The choice goes
// straight into task_.FManager through request.Data, and the edit is then refreshed from it.
void TExternalTaskEditorForm::runAuthorLookUp(const QString& searchText)
{
    if (task_.ReadOnly || !Database)
        return;
    const QString before = AuthorEdit->text();
    TLookUpRequest request;
    request.Data = &task_.FManager;
    request.TextIndex = 0;
    request.SearchText = searchText;
    // The look-up lives in the inner block, so it is destroyed before the edit and the focus are
    // touched.
    bool found = false;
    {
        TOfficialsLookUp officials(this, Database, request);
        found = officials.Execute(false);
    }
    if (found) {
        AuthorEdit->UpdateText();
        TaskContentMemo->setFocus();
    } else {
        // Nothing was chosen, so the edit gets back the text it had before the look-up.
        AuthorEdit->setText(before);
    }
    // Set whether or not an official was found; the next OnCanSetNextControl of the author uses it
    // up.
    authorLookedUp_ = true;
}

void TExternalTaskEditorForm::insertFirstOfficial()
{
    // The name is inserted at the content's caret, so the shortcut works only while the content
    // has the focus. A task without a first official, or a card without a database, does nothing.
    if (task_.ReadOnly || !TaskContentMemo->hasFocus() || !task_.FFirstOfficial.HasValue() || !Database)
        return;
    // An open template list is closed first, before the content under it changes.
    if (Templates->IsListVisible())
        Templates->HideResolutionList(false);
    // A holder of its own receives the official, so the look-up leaves the task's fields alone.
    TVariantLookUpData official(1);
    TLookUpRequest request;
    request.Data = &official;
    {
        TOfficialsLookUp lookUp(this, Database, request);
        lookUp.LoadByKey(task_.FFirstOfficial.Key, 0, true);
    }
    // If the key finds no official, the content stays as it was.
    if (official.HasValue())
        TaskContentMemo->insertPlainText(VarToStr(official.GetValue(0)));
}

// Watches the author edit for its two look-up gestures; in a read-only card both are ignored and
// the events pass on.
bool TExternalTaskEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AuthorEdit && !task_.ReadOnly) {
        // A double-click searches with "%" whatever the edit holds, and the event is consumed, so
        // the edit doesn't select a word as well.
        if (event->type() == QEvent::MouseButtonDblClick) {
            RunUserAction(this, [this] { runAuthorLookUp(QStringLiteral("%")); });
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Ctrl with either Enter key searches by the typed text. The event is not consumed: it
            // goes on to the edit afterwards, and authorLookedUp_ covers that second step.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
                const QString text = AuthorEdit->text();
                RunUserAction(this, [this, text] { runAuthorLookUp(text); });
            }
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

// Reads the date edit into FTaskDate, keeping the time already there. With showingTime true the
// comparison with the bound is left to the caller, because the time in the record may still be an
// old one.
bool TExternalTaskEditorForm::checkTaskDate(bool showingTime)
{
    if (!CheckDateEdit(this, TaskDateEdit, &task_.FTaskDate, TAllowEmpty::No, nullptr, TClearTime::No))
        return false;
    if (!showingTime) {
        const TDateTime bound = LowestTaskDate();
        if (bound != 0 && TaskDateLater(task_.FJournal, bound, task_.FTaskDate)) {
            ShowMessageBox(this, Format(Cesr::_strTaskEM2, QStringList{TaskDateText(task_.FJournal, bound)}),
                           MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

// An empty time is refused only with on-line accounting. The date in value is kept, since date and
// time share it.
bool TExternalTaskEditorForm::checkTime(TLazyEdit* edit, TDateTime* value)
{
    return CheckTimeEdit(this, edit, value, task_.FJournal.UseOnLineAccounting() ? TAllowEmpty::No : TAllowEmpty::Yes,
                         nullptr, TClearDate::No);
}

// Writes the controls into the record step by step. A refusal returns false but leaves the fields
// written so far in the record, so the caller must rely on the card's result, not on the record
// being unchanged.
bool TExternalTaskEditorForm::takeOver()
{
    // A correspondent is demanded only where the user is able to choose one.
    if (task_.FCorrespondentEditable && !task_.FObtainWay.HasValue()) {
        ShowMessageBox(this, Cesr::_strTaskEM23, MB_OK | MB_ICONERROR, CorrespondentEdit);
        return false;
    }
    // Date and time are both read before the bound is compared. With a bound of 45000.5, an old
    // time of 09:00 and 15:00 newly typed for day 45000, comparing after the date alone would test
    // 45000.375 and refuse; the full moment, 45000.625, passes.
    if (!checkTaskDate(true) || !checkTime(TaskTimeEdit, &task_.FTaskDate))
        return false;
    const TDateTime bound = LowestTaskDate();
    if (bound != 0 && TaskDateLater(task_.FJournal, bound, task_.FTaskDate)) {
        ShowMessageBox(this, Format(Cesr::_strTaskEM2, QStringList{TaskDateText(task_.FJournal, bound)}),
                       MB_OK | MB_ICONERROR, TaskDateEdit);
        return false;
    }
    // An author typed by hand is kept as text at index 0; a picked official is left as it is.
    if (!task_.FManager.HasValue()) {
        const QString author = AuthorEdit->text().trimmed();
        task_.FManager.SetValue(0, Variant(author));
        if (author.isEmpty()) {
            ShowMessageBox(this, Cesr::_strTaskEM4, MB_OK | MB_ICONERROR, AuthorEdit);
            return false;
        }
    }
    task_.FContent = TaskContentMemo->toPlainText().trimmed();
    if (task_.FContent.isEmpty()) {
        ShowMessageBox(this, Cesr::_strTaskEM5, MB_OK | MB_ICONERROR, TaskContentMemo);
        return false;
    }
    // The type is stored first because Params below depends on it.
    task_.FExecutiveType = ExecutiveTypeBox->currentIndex();
    // Runs after the task's date is final, since the term is compared with it.
    if (!Options->CheckTerm())
        return false;
    // Only type 0 keeps the manage bit: with the refuse and manage boxes ticked (1 + 8 = 9), type
    // 1 stores just 1.
    task_.FExecutiveParams = Options->Params(task_.FExecutiveType);
    return true;
}

// The second callback reports changes only for a task with an original id; a task without one
// counts as unchanged here, however much was typed.
bool TExternalTaskEditorForm::CloseQuery()
{
    return AcceptCardClosing(
        this, ExecResult, [this] { return takeOver(); }, [this] { return task_.HasOriginalId() && task_.IsModified(); });
}

// ---- Settings ---------------------------------------------------------------------------------

QString TExternalTaskEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}

// The settings passed in are ignored: the three flags are cleared whatever they say.
void TExternalTaskEditorForm::SetSettings(const TDBExtFormSettings&)
{
    // Of the window's own state only its size is kept.
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

void TExternalTaskEditorForm::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    // The template list's size is restored only together with the window's size, just as
    // SaveSettings writes it.
    if (s && (GetSaveFlags() & sfSize))
        Templates->ReadListSize(*this, &*s);
}

void TExternalTaskEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // There is nothing to do without flags, or when no store is given and no settings path exists.
    if (!flags || (!store && GetSettingsPath(true).isEmpty()))
        return;
    TDBExtForm::SaveSettings(flags, store);
    // The base has saved the window by now; the template list's size is added only when sizes are
    // being saved.
    if (!(flags & sfSize))
        return;
    const TFormSettingsStore s(*this, store, true);
    if (!s)
        return;
    Templates->WriteListSize(*this, &*s);
}
