/*
 * Builds and runs the dialog that the category-record editors share. The constructor makes the
 * common fields, the heir adds and places its own, and ApplyModes finishes the window and must
 * come last. OK leads through takeOver to CheckData, which runs the heir's CheckFields and then
 * SaveData; a new record is inserted with the heir's PrepareInsert and its key stored in the
 * record. The checks write accepted values straight into the caller's record, and the counts read
 * the period from there, so CheckPeriodDates has to pass before a check that counts by period.
 */
#include "handbooks/editors/HandbookRecordEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DigitKeys.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/RecordEditorTexts.h"
#include "lookups/CategoriesLookUp.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Categoryrecords.h"
#include "shell/Esr.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {


} // namespace

// Holds the record by reference, so it must outlive the dialog, but copies the kind, whose view
// name and caption pointers are read long after construction.
THandbookRecordEditorForm::THandbookRecordEditorForm(TBaseDataByCategory& data, const THandbookRecordKind& kind, QWidget* owner,
                                                     TIBDatabase* database, TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), base_(data), kind_(kind)
{
    setObjectName(QString::fromLatin1(kind.ObjectName));
    // Without a database CheckQuery stays null: Count then answers 0, and SaveData refuses to
    // store a new record.
    if (LocalDataModule && LocalDataModule->Database())
        CheckQuery = LocalDataModule->AddQuery(false, true, 0);
    // A record without a key cannot be part of a batch, so a leftover BatchEdit is cleared here,
    // before ApplyModes picks the mode from it.
    if (!base_.HasId())
        base_.BatchEdit = 0;
    buildFrame();
}

THandbookRecordEditorForm::~THandbookRecordEditorForm()
{
    // ApplyModes pointed the edit at CATEGORY_ID in the caller's record. The edit is a child
    // widget and is destroyed only after this body, so it is detached from that data first.
    CategoryEdit->SetData(nullptr);
}

void THandbookRecordEditorForm::buildFrame()
{
    SetBorderStyle(bsDialog);
    RecordBox = new QGroupBox(*kind_.BoxCaption, this);
    RecordBox->setObjectName(QStringLiteral("RecordBox"));
    grid_ = new QGridLayout(RecordBox);

    CategoryEdit = rz::editors::NewLookUpEdit(RecordBox, "CategoryEdit", QString());
    // The lookup is built when the edit asks for it and handed over through the unique_ptr, so the
    // edit's side owns it.
    CategoryEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCategoriesLookUp>(kind_.CategoryTree, this, Database, edit);
    };
    // The tree opens on the record's category; what is chosen there is not taken over.
    CategoryEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter filter(nullptr, false);
        filter.Key = base_.CATEGORY_ID.Key;
        OpenWindowByCode(kind_.CategoryTree, this, true, &filter, nullptr, nullptr, false);
    };

    DescriptionMemo = AddMemo("DescriptionMemo", QString(), 1000);
    DescriptionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Needed for the Tab, Shift+Tab and closing keys of the memo, which eventFilter handles.
    DescriptionMemo->installEventFilter(this);

    StartTermEdit = AddEdit("StartTermEdit", Esr::_strRecordStartTermHint, 10, true);
    StopTermEdit = AddEdit("StopTermEdit", Esr::_strRecordStopTermHint, 10, true);
    if (GetApplicationSettings().DateMaskedEdit) {
        StartTermEdit->SetEditMask(DateEditMask);
        StopTermEdit->SetEditMask(DateEditMask);
    }
    // The handlers keep a reference to the record's term, and Enter in a date edit already moves
    // the date into it, before OK is pressed.
    rz::editors::CheckTermOnEnter(this, StartTermEdit, StopTermEdit, base_.START_STOP_DATE);
}

void THandbookRecordEditorForm::Place(QWidget* control, const QString& label, int row, int column, int span)
{
    // Each field takes two grid rows, caption and control. Without a label the control still goes
    // into the second one: with row 2 it lands in grid row 3, level with captioned neighbours
    // placed at row 2.
    if (label.isEmpty())
        grid_->addWidget(control, row + 1, column, 1, span);
    else
        rz::editors::PlaceCaptioned(grid_, RecordBox, label, control, row, column, span);
}

TLazyEdit* THandbookRecordEditorForm::AddEdit(const char* name, const QString& hint, int maxLength, bool centred)
{
    return rz::editors::NewEdit(RecordBox, name, hint, maxLength, centred);
}

TLazyMemo* THandbookRecordEditorForm::AddMemo(const char* name, const QString& hint, int maxLength)
{
    auto* memo = new TLazyMemo(RecordBox);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setToolTip(hint);
    memo->SetMaxLength(maxLength);
    return memo;
}

// Only for kinds with an execution term. It has to run before BindExecuteTerm, CheckTermOnEnter
// and CheckExecuteTerm, which use these controls without testing for null.
void THandbookRecordEditorForm::MakeExecuteTerm()
{
    MaxExecuteTermEdit = AddEdit("MaxExecuteTermEdit", Esr::_strRecordMaxTermHint, 9, true);
    AcceptDigitsOnly(MaxExecuteTermEdit);
    TermUnitsBox = new TLazyComboBox(RecordBox, TComboStyle::DropDownList);
    TermUnitsBox->setObjectName(QStringLiteral("TermUnitsBox"));
    TermUnitsBox->setToolTip(Esr::_strRecordTermUnitsHint);
    TermUnitsBox->addItems(Esr::_strRecordTermUnits.Lines());
    // The read-only pass in ApplyModes does not cover combo boxes, so this handler puts the
    // record's index back instead. Setting it fires the signal once more, but then index equals
    // *units_ and the handler stops.
    connect(TermUnitsBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (base_.ReadOnly && units_ && index != *units_)
            TermUnitsBox->setCurrentIndex(*units_);
    });
}

void THandbookRecordEditorForm::BindExecuteTerm(std::int32_t term, std::int32_t& units, bool showZero)
{
    MaxExecuteTermEdit->setText(term == 0 && !showZero ? QString() : QString::number(term));
    // Set while units_ is still null on the first call, so the snap-back handler lets this change
    // through. The pointer stored next refers to the caller's variable, which must live as long as
    // the box can change.
    TermUnitsBox->setCurrentIndex(units);
    units_ = &units;
}

void THandbookRecordEditorForm::AcceptDigitsOnly(QLineEdit* edit)
{
    // The property marks the edit for eventFilter, which tests it instead of comparing against a
    // list of edits; both lines are needed for the filter to work.
    edit->setProperty("rzDigitsOnly", true);
    edit->installEventFilter(this);
}

void THandbookRecordEditorForm::RequireOnEnter(TLazyEdit* edit, const QString& message, TLazyEdit* checked)
{
    // Naming another edit lets Enter in one field depend on the text of a second one.
    TLazyEdit* source = checked ? checked : edit;
    // The clerk stays where Enter was pressed, also when another field's text was checked.
    edit->OnCanSetNextControl = [this, edit, source, message](QObject*, bool& canSet) {
        canSet = !source->text().trimmed().isEmpty();
        if (!canSet)
            Refuse(message, edit);
    };
}

void THandbookRecordEditorForm::CheckTermOnEnter(const std::function<bool()>& check)
{
    MaxExecuteTermEdit->OnCanSetNextControl = [check](QObject*, bool& canSet) { canSet = check(); };
}

// Call once, after the heir's fields are in RecordBox and filled: it creates the dialog's layout,
// and its read-only pass reaches only the controls that exist by then.
void THandbookRecordEditorForm::ApplyModes(QWidget* first, std::initializer_list<QWidget*> followers)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RecordBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acPersonification = new QAction(Esr::_strPersonification, this);
    acPersonification->setObjectName(QStringLiteral("acPersonification"));
    acPersonification->setToolTip(Esr::_strPersonificationHint);
    acPersonification->setEnabled(false);
    acPersonification->setVisible(false);
    PersonificationButton = new QPushButton(Esr::_strPersonification, this);
    PersonificationButton->setObjectName(QStringLiteral("PersonificationButton"));
    PersonificationButton->setVisible(false);
    ChainTabOrder({PersonificationButton, OkButton, CancelButton});

    // The key is tested first: no key means adding, and only a stored record is told apart as
    // batch or single edit.
    if (!base_.HasId())
        setWindowTitle(*kind_.AddCaption);
    else
        setWindowTitle(base_.BatchEdit != 0 ? *kind_.BatchCaption : *kind_.EditCaption);

    CategoryEdit->SetData(&base_.CATEGORY_ID);
    base_.START_STOP_DATE.ShowDates(StartTermEdit, StopTermEdit);
    if (base_.ReadOnly) {
        CategoryEdit->setReadOnly(true);
        CategoryEdit->SetButtonEnabled(false);
        // Goes through the direct children of the box only, so a control nested deeper in another
        // container is not made read-only. CategoryEdit is left out because it was handled above
        // together with its button.
        for (QObject* child : RecordBox->children()) {
            if (auto* edit = qobject_cast<QLineEdit*>(child); edit && edit != CategoryEdit)
                edit->setReadOnly(true);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(child))
                memo->setReadOnly(true);
            else if (auto* box = qobject_cast<TLazyCheckBox*>(child))
                box->SetReadOnly(true);
        }
        acCommit->setEnabled(false);
    }
    const bool single = base_.BatchEdit == 0;
    first->setEnabled(single);
    // In a batch the first edit is disabled and its field background takes the button colour, so
    // it looks unavailable as well.
    if (!single) {
        QPalette grey = first->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        first->setPalette(grey);
    }
    // The followers take over the palette of the first edit and so turn grey with it; buttons keep
    // their own palette.
    for (QWidget* follower : followers) {
        follower->setEnabled(single);
        if (!qobject_cast<QAbstractButton*>(follower))
            follower->setPalette(first->palette());
    }
}

// ---- Keys ---------------------------------------------------------------------------------------

bool THandbookRecordEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key, so a rejected character never reaches the edit. Other
        // keys go on to the base filter below.
        if (watched->property("rzDigitsOnly").toBool()) {
            if (TypesNonDigit(key))
                return true;
        } else if (watched == DescriptionMemo) {
            // The start edit is passed as the target of Shift+Tab only while memoBacktabToStart_
            // is on; with null there is no such target.
            if (LeaveMemoByKey(event, acCancel, memoBacktabToStart_ ? StartTermEdit : nullptr, Qt::BacktabFocusReason))
                return true;
            // With the option off, a plain Tab is inserted as a character and swallowed, otherwise
            // it could also act as a focus key.
            if (!memoBacktabToStart_ && key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)) {
                DescriptionMemo->insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

// ---- Checks -------------------------------------------------------------------------------------

bool THandbookRecordEditorForm::Refuse(const QString& message, QWidget* focus)
{
    // Always answers false, so a check can show its message and fail in one return statement.
    ShowMessageBox(this, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

bool THandbookRecordEditorForm::RequireCategory(const QString& message)
{
    return base_.CATEGORY_ID.HasValue() || Refuse(message, CategoryEdit);
}

bool THandbookRecordEditorForm::RequireText(QLineEdit* edit, const QString& message, QString& member)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return Refuse(message, edit);
    // The member changes only once the text has passed; after a refusal it keeps its former value.
    member = text;
    return true;
}

bool THandbookRecordEditorForm::RequireText(TLazyMemo* memo, const QString& message, QString& member)
{
    const QString text = memo->toPlainText().trimmed();
    if (text.isEmpty())
        return Refuse(message, memo);
    member = text;
    return true;
}

bool THandbookRecordEditorForm::CheckExecuteTerm(std::int32_t& member, bool emptyAllowed, std::int32_t minimum,
                                                 const QString& message)
{
    // An entry that reads goes into member; with a minimum of 1, for example, an entered 0 brings
    // up the message.
    return CheckIntegerEdit(this, MaxExecuteTermEdit, QString(), &member, emptyAllowed ? TAllowEmpty::Yes : TAllowEmpty::No,
                            nullptr, TIntegerLimits{.CheckMin = true, .MinValue = minimum, .MinMessage = message});
}

bool THandbookRecordEditorForm::CheckPeriodDates()
{
    TTerm& term = base_.START_STOP_DATE;
    // The && stops at the first failure: a bad start date shows one message and the stop date is
    // not looked at until the start is right.
    return CheckDateEdit(this, StartTermEdit, &term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes)
           && CheckDateEdit(this, StopTermEdit, &term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

bool THandbookRecordEditorForm::CheckPeriodOrder()
{
    const TTerm& term = base_.START_STOP_DATE;
    // A stop date of 0 means an open period and passes. Otherwise the stop must be later than the
    // start: 10 March to 10 March is refused, 10 March to 11 March is accepted.
    if (int(term.StopTerm) != 0 && term.StopTerm <= term.StartTerm)
        return Refuse(Esr::_strTermError, StartTermEdit);
    return true;
}

void THandbookRecordEditorForm::BindPeriod(TIBQuery* q) const
{
    q->ParamByName(QStringLiteral("START_DATE")).SetAsDate(base_.START_STOP_DATE.StartTerm);
    q->ParamByName(QStringLiteral("STOP_DATE")).SetValue(DateToVariant(base_.START_STOP_DATE.StopTerm));
}

// The condition is joined to the SQL as it stands, so it must be fixed text from the code; what
// the clerk typed goes in through the parameter. The query is closed on both paths but nothing is
// committed or rolled back, because the transaction is the caller's.
std::int32_t THandbookRecordEditorForm::Count(const QString& condition, const QString& parameter, const QString& value)
{
    if (!CheckQuery)
        return 0;
    TIBQuery* q = CheckQuery->Query();
    try {
        q->Close();
        // The record's own row is left out, so a stored record does not clash with itself.
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM %1 WHERE ID!=:ID AND ").arg(kind_.View) + condition);
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(base_.Id));
        q->ParamByName(parameter).SetAsString(value);
        // The dates are bound only where the condition names them, so one function serves
        // conditions with and without a period.
        if (TParam* start = q->FindParam(QStringLiteral("START_DATE")))
            start->SetAsDate(base_.START_STOP_DATE.StartTerm);
        if (TParam* stop = q->FindParam(QStringLiteral("STOP_DATE")))
            stop->SetAsDate(base_.START_STOP_DATE.StopTerm);
        q->Open();
        const std::int32_t result = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        return result;
    } catch (const EIBError& error) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, error, kind_.CheckErrorCode, this, {}, true);
        // A failed count must not pass for 0, which would mean that the value is free. The
        // exception leaves CheckFields at once, and RunChecks in CheckData turns it into false.
        throw rz::editors::TCheckRefused();
    }
}

bool THandbookRecordEditorForm::CheckCodeInPeriod(const QString& code, const QString& message, QWidget* focus)
{
    // Periods that only touch do not overlap. If a stored code stops on 31 March, a record
    // starting on 31 March may use it, while one starting on 30 March is refused. A stored row
    // without a stop date runs on without end.
    QString condition = QStringLiteral("UPPER(CODE)=:CODE AND (STOP_DATE IS NULL OR STOP_DATE>:START_DATE)");
    // Added only for a closed period, since an open one overlaps whatever starts later. For 1 to
    // 10 May, a stored period that starts on 10 May does not clash.
    if (int(base_.START_STOP_DATE.StopTerm) != 0)
        condition += QStringLiteral("\nAND START_DATE<:STOP_DATE");
    if (Count(condition, QStringLiteral("CODE"), code.toUpper()) > 0)
        return Refuse(Format(message, QStringList{code}), focus);
    return true;
}

bool THandbookRecordEditorForm::AcceptNameInUse(const QString& condition, const QString& name, const QString& question,
                                                QWidget* focus)
{
    // The name is passed in capitals, so the heir's condition has to compare it with an upper-case
    // column value and name its parameter NAME.
    if (Count(condition, QStringLiteral("NAME"), name.toUpper()) < 1)
        return true;
    // No is the default button, so a hasty Enter does not accept the duplicate name.
    return ShowMessageBox(this, Format(question, QStringList{name}), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, focus)
           == IDYES;
}

bool THandbookRecordEditorForm::CheckData(bool save)
{
    if (!rz::editors::RunChecks([this] { return CheckFields(); }))
        return false;
    // Passing true tells SaveData that the checks are done. SaveData in turn calls this method
    // with false, so the two never call each other in a circle.
    return !save || SaveData(true);
}

bool THandbookRecordEditorForm::SaveData(bool validated)
{
    // Covers stored and batch records, which the caller writes. It also prevents a second insert:
    // after a successful one the record has its key, and another call ends here.
    if (base_.HasId())
        return true;
    if (!validated && !CheckData(false))
        return false;
    if (!CheckQuery)
        return false;
    TIBQuery* q = CheckQuery->Query();
    q->Close();
    // The heir sets the statement on a closed query. Opening it runs the insert and returns a row,
    // from which the new key is read before the query is closed.
    const QString keyField = PrepareInsert(q);
    q->Open();
    base_.Id = q->FieldByName(keyField).Value();
    q->Close();
    return true;
}

bool THandbookRecordEditorForm::takeOver()
{
    // The caller's transaction stays as it was.
    try {
        // Errors of the insert end up in the handler below, which closes the query, shows the
        // error and answers false. A failed count does not come this far as an exception, since
        // RunChecks has already caught it.
        return CheckData(true);
    } catch (const std::exception& error) {
        if (CheckQuery)
            CheckQuery->Query()->Close();
        ShowErrorMessage(this, error);
        return false;
    }
}
