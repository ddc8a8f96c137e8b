/*
 * Loads one binding into the caller's TAddPropertyLinkData, shows it in a dialog and writes it
 * back to the database on OK. The constructor builds the controls, opens a query, reads the row
 * when editing, then calls fillControls and UpdateControls. Closing runs through CloseQuery:
 * CheckData moves the entries from the controls into data_, and save turns data_ into an insert or
 * update through setParams. The members query_ and ownTransaction_ decide whether the database is
 * touched and who ends the transaction. The outcome goes back in data_.EditResult: 1 inserted, 2
 * updated, 0 nothing written, -1 database error, -2 row not found.
 */
#include "properties/AddPropertyLinkEditorForm.h"

#include "properties/AddPropertiesEditFrame.h"
#include "properties/Dapsr.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CommonListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Ties the texts below to one resource group. The label lambda in the constructor spells out the
// same group name, because the macro is undefined again by then.
#define RS(text) ResourceString("AddPropertyLinkEditor", text)
const ResourceString _strEditCaption = RS("Редагування прив’язки додаткового реквізиту");
const ResourceString _strAddCaption = RS("Додавання прив’язки додаткового реквізиту");
const ResourceString _strGroup = RS("Параметри прив’язки");
// Split at the line breaks into combo box items. The item's index is the number stored as the
// usage type, 0 for the first and 2 for the third, so reordering the lines would change the
// meaning of rows already saved.
const ResourceString _strUsageTypes = RS("Не обов’язковий\nБажаний\nОбов’язковий");
// The index is stored here too: 0 for the first line up to 4 for the last.
const ResourceString _strLabelPositions = RS("Зверху\nЗнизу\nЛіворуч\nПраворуч\nВідсутній");
#undef RS

// Counts other bindings of the same property to the same journal and object type. The row being
// edited is left out by its ID, otherwise saving it with its property unchanged would be refused
// as a duplicate.
const QString kCountText = QStringLiteral(
    "SELECT COUNT(*) AS RESULT FROM ADD_PROPERTIES_LINKS_VIEW WHERE REG_JOURNAL_ID=:REGJOURNALID AND "
    "ADD_PROPERTY_OBJECT_TYPE=:OBJECTTYPE AND ADD_PROPERTY_INFO_ID=:ADDPROPERTYINFOID AND ADD_PROPERTY_LINK_ID!=:ID");

// Returns false so that a check can show its message and leave in one statement.
bool refuse(QWidget* owner, const QString& text, QWidget* control)
{
    ShowMessageBox(owner, text, MB_OK | MB_ICONERROR, control);
    return false;
}

// Slot 2 of the look-up record holds the attribute word, which the constructor fills from
// ADD_PROPERTY_ATTRIBUTES when editing. An empty slot gives 0, a word with no bits set, so the
// multi-line test in UpdateControls fails.
int attributesOf(const TVariantLookUpData& info)
{
    const Variant a = info.GetValue(2);
    return a.IsEmptyOrNull() ? 0 : a.ToInt();
}

} // namespace

// The three statements share their parameter names, so setParams can serve them all. Mind the
// column names: the read procedure returns the property's own name as ADD_PROPERTY_NAME and the
// label as ADD_PROPERTY_LABEL_NAME, while in the updated table ADD_PROPERTY_NAME is the label.
void TAddPropertyLinkEditorForm::BuildLinkQueryText(int kind, QString& sql)
{
    switch (kind) {
    case kRead: sql = QStringLiteral("SELECT * FROM COMPL$GETADDPROPERTYLINKINFO(:ID)"); break;
    case kInsert:
        // The insert is a procedure that is selected from, because it returns the key of the new
        // row, which save reads.
        sql = QStringLiteral("SELECT * FROM COMPL$INSADDPROPERTYLINK(:REGJOURNALID,:OBJECTTYPE,:ADDPROPERTYINFOID,:STAGE,"
                             ":USAGETYPE,:STATES,:SORTORDER,:LABELNAME,:HINT,:LABELPOSITION,:SINGLELINE,:MINWIDTH,:WIDTH,"
                             ":EDITLINES,:STARTDATE,:STOPDATE)");
        break;
    case kUpdate:
        // The journal and object type are not among the updated columns, so an edit cannot move a
        // binding to another journal or kind.
        sql = QStringLiteral(
            "UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_INFO_ID=:ADDPROPERTYINFOID,ADD_PROPERTY_STAGE=:STAGE,"
            "ADD_PROPERTY_USAGE_TYPE=:USAGETYPE,ADD_PROPERTY_STATES=:STATES,SORT_ORDER=:SORTORDER,"
            "ADD_PROPERTY_NAME=:LABELNAME,ADD_PROPERTY_COMMENT=:HINT,ADD_PROPERTY_LABEL_POSITION=:LABELPOSITION,"
            "SINGLE_LINE_CONTROL=:SINGLELINE,ADD_PROPERTY_MIN_WIDTH=:MINWIDTH,ADD_PROPERTY_WIDTH=:WIDTH,"
            "ADD_PROPERTY_EDIT_LINES=:EDITLINES,USED_START_DATE=:STARTDATE,USED_STOP_DATE=:STOPDATE WHERE "
            "ADD_PROPERTY_LINK_ID=:ID");
        break;
    default: break;
    }
}

// Any record action other than TDBFEditRecord is handled as adding.
bool TAddPropertyLinkEditorForm::Editing() const { return data_.RecordAction == std::type_index(typeid(TDBFEditRecord)); }

// Keeps a reference to the caller's data, which must therefore outlive the form. When reading the
// row fails, the constructor returns early with the controls unfilled and EditResult negative; the
// launcher checks for that and discards the form.
TAddPropertyLinkEditorForm::TAddPropertyLinkEditorForm(TAddPropertyLinkData& data, QWidget* owner,
                                                       TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("AddPropertyLinkEditorForm"));
    SetBorderStyle(bsDialog);
    auto* layout = new QVBoxLayout(this);
    GroupBox = new QGroupBox(_strGroup, this);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(GroupBox);
    // Needs the buddy control to exist already, which is why the controls are created first and
    // the labels and grid cells follow.
    const auto label = [this](const char* text, int row, int column, QWidget* buddy) {
        auto* l = BuddyLabel(GroupBox, ResourceString("AddPropertyLinkEditor", text), buddy);
        static_cast<QGridLayout*>(GroupBox->layout())->addWidget(l, row, column);
        return l;
    };
    const auto edit = [this](const char* name, const char* hint, int maxLength) {
        auto* e = new TLazyEdit(GroupBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(QString::fromUtf8(hint));
        e->setMaxLength(maxLength);
        return e;
    };
    const auto spin = [this](const char* name, const char* hint, int min, int max) {
        QSpinBox* s = NewUpDown(GroupBox, name, min, max, min);
        s->setToolTip(QString::fromUtf8(hint));
        return s;
    };
    // Qt's default tab order follows the order of creation, so the sequence of these blocks is
    // also the order in which the Tab key visits the fields.
    AddPropertyEdit = new TLookUpEdit(GroupBox);
    AddPropertyEdit->setObjectName(QStringLiteral("AddPropertyEdit"));
    AddPropertyEdit->SetLookUp(true);
    UsageTypeBox = new QComboBox(GroupBox);
    UsageTypeBox->setObjectName(QStringLiteral("UsageTypeBox"));
    UsageTypeBox->setToolTip(QStringLiteral("Необхідність використання додаткового реквізита"));
    UsageTypeBox->addItems(_strUsageTypes.toString().split(u'\n'));
    SortOrderEdit = edit("SortOrderEdit", "Прядок розташування додаткового реквізита у редакторі", 5);
    SortOrderEdit->setAlignment(Qt::AlignCenter);
    LabelEdit = edit("LabelEdit", "Підпис редактора реквізита", 100);
    LabelPositionBox = new QComboBox(GroupBox);
    LabelPositionBox->setObjectName(QStringLiteral("LabelPositionBox"));
    LabelPositionBox->setToolTip(QStringLiteral("Розташування підпису"));
    LabelPositionBox->addItems(_strLabelPositions.toString().split(u'\n'));
    HintMemo = new TLazyMemo(GroupBox);
    HintMemo->setObjectName(QStringLiteral("HintMemo"));
    HintMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HintMemo->SetMaxLength(1000);
    // Both widths may be 0, which CheckData takes as not given, while the number of lines starts
    // at 1.
    MinWidthUpDown = spin("MinWidthUpDown", "Мінімальна ширина редактора", 0, 1000);
    MaxWidthUpDown = spin("MaxWidthUpDown", "Максимальна ширина редактора", 0, 1000);
    LinesUpDown = spin("LinesUpDown", "Кількість рядків для багаторядкового редактора", 1, 100);
    SingleLineBox = new TLazyCheckBox(GroupBox);
    SingleLineBox->setObjectName(QStringLiteral("SingleLineBox"));
    SingleLineBox->setText(QStringLiteral("Розташувати в один рядок з попереднім"));
    StartTermEdit = edit("StartTermEdit", "Початок дії", 10);
    StartTermEdit->setAlignment(Qt::AlignCenter);
    StopTermEdit = edit("StopTermEdit", "Припинення дії", 10);
    StopTermEdit->setAlignment(Qt::AlignCenter);

    label("Додатковий реквізит", 0, 0, AddPropertyEdit);
    grid->addWidget(AddPropertyEdit, 0, 1, 1, 3);
    label("Використання", 1, 0, UsageTypeBox)->setToolTip(QStringLiteral("Використання додаткового реквізиту"));
    grid->addWidget(UsageTypeBox, 1, 1);
    label("Порядок", 1, 2, SortOrderEdit);
    grid->addWidget(SortOrderEdit, 1, 3);
    label("Підпис", 2, 0, LabelEdit);
    grid->addWidget(LabelEdit, 2, 1, 1, 2);
    grid->addWidget(LabelPositionBox, 2, 3);
    label("Підказка (коментар)", 3, 0, HintMemo);
    grid->addWidget(HintMemo, 4, 0, 1, 4);
    label("Мінімальна ширина", 5, 0, MinWidthUpDown);
    grid->addWidget(MinWidthUpDown, 5, 1);
    label("Максимальна ширина", 5, 2, MaxWidthUpDown);
    grid->addWidget(MaxWidthUpDown, 5, 3);
    label("Рядків", 6, 0, LinesUpDown)->setToolTip(LinesUpDown->toolTip());
    grid->addWidget(LinesUpDown, 6, 1);
    grid->addWidget(SingleLineBox, 6, 2, 1, 2);
    label("Термін використання реквізиту з", 7, 0, StartTermEdit);
    grid->addWidget(StartTermEdit, 7, 1);
    label("по", 7, 2, StopTermEdit);
    grid->addWidget(StopTermEdit, 7, 3);
    layout->addWidget(GroupBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(379), ScaleValue(345));
    if (GetApplicationSettings().DateMaskedEdit) {
        StartTermEdit->SetEditMask(DateEditMask);
        StopTermEdit->SetEditMask(DateEditMask);
    }

    // The look-up works directly on data_.AddPropertyInfo. CheckData therefore tests that record
    // and copies nothing from this control.
    AddPropertyEdit->SetData(&data_.AddPropertyInfo);
    AddPropertyEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto properties = std::make_unique<TAddPropertyInfoLookUp>(this, Database, AddPropertyEdit);
        // The flag is set while the pointer still has its concrete type, before it is handed over
        // as a TDirectoryLookUp.
        properties->UseInfoFilter = false;
        lookUp = std::move(properties);
    };
    // Another property brings another attribute word, which decides whether the number of lines
    // can be edited.
    AddPropertyEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
        if (changed)
            UpdateControls();
    };
    // Checks the order number when the focus moves on and already stores it in data_. CheckData
    // repeats the check, since the form can be closed without leaving the field.
    SortOrderEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckIntegerEdit(this, SortOrderEdit, QString(), &data_.SortOrder, TAllowEmpty::Yes, nullptr);
    };

    // With no transaction passed in, the form commits or rolls back its own. Otherwise it just
    // closes its cursor and leaves the ending to the caller.
    ownTransaction_ = transaction == nullptr;
    // Without a local database query_ stays null; reading, the duplicate check and saving are then
    // skipped, and the form closes with EditResult 0.
    if (LocalDataModule && LocalDataModule->Database()) {
        query_ = LocalDataModule->AddQuery(false, true, 0);
        // The transaction must allow writing because the later insert or update runs in it too.
        // With nowait a row locked by someone else raises an error at once instead of hanging the
        // dialog.
        if (ownTransaction_)
            query_->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                               QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
    if (Editing()) {
        setWindowTitle(_strEditCaption);
        if (query_) {
            TIBQuery* q = query_->Query();
            try {
                QString sql;
                BuildLinkQueryText(kRead, sql);
                q->SetSQLText(sql);
                setParams();
                q->Open();
                // A selectable procedure can return one row full of NULLs for an unknown ID, so
                // testing for an empty result alone is not enough.
                if (q->IsEmpty() || q->FieldByName(QStringLiteral("ADD_PROPERTY_LINK_ID")).IsNull()) {
                    if (ownTransaction_ && query_->Transaction()->InTransaction())
                        query_->Transaction()->Rollback();
                    else
                        q->Close();
                    // The message belongs to the owner, as this form has not been shown and is
                    // about to be deleted by the launcher.
                    ShowMessageBox(owner, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
                    data_.EditResult = -2;
                    return;
                }
                const auto field = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).Value(); };
                const auto integer = [&](const char* name) {
                    const Variant v = field(name);
                    return v.IsEmptyOrNull() ? 0 : v.ToInt();
                };
                // The slots are 0 for the name, 1 for the code and 2 for the attributes;
                // attributesOf relies on this order.
                data_.AddPropertyInfo.Key = field("ADD_PROPERTY_INFO_ID");
                data_.AddPropertyInfo.SetValue(0, field("ADD_PROPERTY_NAME"));
                data_.AddPropertyInfo.SetValue(1, field("ADD_PROPERTY_CODE"));
                data_.AddPropertyInfo.SetValue(2, field("ADD_PROPERTY_ATTRIBUTES"));
                // A NULL or 0 in the row becomes 1, the lowest value the spin box accepts.
                data_.EditLines = std::max(1, integer("ADD_PROPERTY_EDIT_LINES"));
                data_.Hint = VarToStrDef(field("ADD_PROPERTY_HINT"), QString());
                data_.Width = integer("ADD_PROPERTY_WIDTH");
                data_.MinWidth = integer("ADD_PROPERTY_MIN_WIDTH");
                data_.LabelName = VarToStrDef(field("ADD_PROPERTY_LABEL_NAME"), QString());
                data_.LabelPosition = integer("ADD_PROPERTY_LABEL_POSITION");
                data_.SingleLine = integer("SINGLE_LINE_CONTROL") != 0;
                data_.SortOrder = integer("SORT_ORDER");
                data_.UsageType = integer("ADD_PROPERTY_USAGE_TYPE");
                const Variant start = field("USED_START_DATE");
                const Variant stop = field("USED_STOP_DATE");
                // A date of 0 stands for no date here, in fillControls and in setParams.
                data_.Term.StartTerm = start.IsEmptyOrNull() ? 0 : start.ToDateTime();
                data_.Term.StopTerm = stop.IsEmptyOrNull() ? 0 : stop.ToDateTime();
                data_.HasValues = integer("HAS_VALUES") != 0;
                // The access codes are not edited here: an update writes them back as they are.
                storedStage_ = integer("ADD_PROPERTY_STAGE");
                // NULL is kept apart from a stored 0 by turning it into -1, the same value an
                // insert sends.
                storedStates_ = field("ADD_PROPERTY_STATES").IsEmptyOrNull() ? -1 : integer("ADD_PROPERTY_STATES");
                // Closes the cursor but not the transaction: an own transaction is ended later by
                // save or CloseQuery.
                q->Close();
                // Must follow the last loaded field, since IsModified is later asked whether the
                // data differs from this state.
                data_.SaveOriginal();
            } catch (const EIBError& error) {
                data_.EditResult = -1;
                if (ownTransaction_ && query_->Transaction()->InTransaction())
                    query_->Transaction()->Rollback();
                ProcessDatabaseError(LocalDataModule, error, data_.WindowCode, this, {}, true);
                return;
            }
        }
    } else {
        setWindowTitle(_strAddCaption);
    }
    fillControls();
    UpdateControls();
}

// Shows data_ in the controls, the reverse of what CheckData does. An order number of 0 is shown
// as an empty field. Dates are day numbers with the time as a fraction, so 0.5 truncates to 0 and
// shows as empty, while 45000.5 shows its date.
void TAddPropertyLinkEditorForm::fillControls()
{
    data_.AddPropertyInfo.UpdateEditors(nullptr);
    UsageTypeBox->setCurrentIndex(data_.UsageType);
    SortOrderEdit->setText(data_.SortOrder == 0 ? QString() : QString::number(data_.SortOrder));
    LabelEdit->setText(data_.LabelName);
    LabelPositionBox->setCurrentIndex(data_.LabelPosition);
    HintMemo->setPlainText(data_.Hint);
    MinWidthUpDown->setValue(data_.MinWidth);
    MaxWidthUpDown->setValue(data_.Width);
    LinesUpDown->setValue(data_.EditLines);
    SingleLineBox->setChecked(data_.SingleLine);
    StartTermEdit->setText(std::trunc(data_.Term.StartTerm) == 0 ? QString() : DateToStr(data_.Term.StartTerm));
    StopTermEdit->setText(std::trunc(data_.Term.StopTerm) == 0 ? QString() : DateToStr(data_.Term.StopTerm));
}

// The property is locked once values have been entered for the binding. The number of lines is
// open just for a chosen property with data type 4, editor kind 0 and the multi-line bit set; all
// three must hold.
void TAddPropertyLinkEditorForm::UpdateControls()
{
    AddPropertyEdit->setEnabled(!data_.HasValues);
    const int a = attributesOf(data_.AddPropertyInfo);
    const bool lines = data_.AddPropertyInfo.HasValue() && rz::addprops::DataType(a) == 4 &&
                       rz::addprops::EditorKind(a) == 0 && (a & rz::addprops::MultiLineBit) != 0;
    LinesUpDown->setEnabled(lines);
}

// Fills whichever parameters the current statement has. FindParam gives null for the others, so
// the read statement takes the ID alone and the same code then serves insert and update. The SQL
// text must be set before the call.
void TAddPropertyLinkEditorForm::setParams()
{
    TIBQuery* q = query_->Query();
    const auto param = [q](const char* name) { return q->FindParam(QString::fromLatin1(name)); };
    const auto setInt = [&](const char* name, std::int32_t value) {
        if (TParam* p = param(name))
            p->SetAsInteger(value);
    };
    // An empty text is stored as NULL rather than as an empty string.
    const auto setText = [&](const char* name, const QString& value) {
        if (TParam* p = param(name))
            p->SetValue(value.isEmpty() ? Variant(Null()) : Variant(value));
    };
    if (TParam* p = param("ID"))
        p->SetValue(data_.Id);
    setInt("REGJOURNALID", data_.RegJournalId);
    setInt("OBJECTTYPE", data_.ObjectType);
    if (TParam* p = param("ADDPROPERTYINFOID"))
        p->SetValue(data_.AddPropertyInfo.Key);
    setInt("STAGE", Editing() ? storedStage_ : 0);
    setInt("USAGETYPE", data_.UsageType);
    setInt("STATES", Editing() ? storedStates_ : -1);
    // An order of 0 means none was entered and is written as NULL, matching the empty field in
    // fillControls.
    if (TParam* p = param("SORTORDER")) {
        if (data_.SortOrder == 0)
            p->Clear();
        else
            p->SetAsInteger(data_.SortOrder);
    }
    setText("LABELNAME", data_.LabelName);
    setText("HINT", data_.Hint);
    setInt("LABELPOSITION", data_.LabelPosition);
    setInt("SINGLELINE", data_.SingleLine ? 1 : 0);
    setInt("MINWIDTH", data_.MinWidth);
    setInt("WIDTH", data_.Width);
    setInt("EDITLINES", data_.EditLines);
    // There is no NULL branch as there is for the stop date, because CheckData demands a start
    // date before anything is saved.
    if (TParam* p = param("STARTDATE"))
        p->SetAsDate(data_.Term.StartTerm);
    if (TParam* p = param("STOPDATE")) {
        if (std::trunc(data_.Term.StopTerm) == 0)
            p->Clear();
        else
            p->SetAsDate(data_.Term.StopTerm);
    }
}

// Validates the entries and copies them into data_ along the way, stopping at the first refusal.
// Fields handled before that point keep their new values in data_, and the next attempt overwrites
// them.
bool TAddPropertyLinkEditorForm::CheckData()
{
    if (!data_.AddPropertyInfo.HasValue())
        return refuse(this, Dapsr::_strAddPropertyLinkEM1, AddPropertyEdit);
    if (query_) {
        TIBQuery* q = query_->Query();
        q->Close();
        q->SetSQLText(kCountText);
        q->ParamByName(QStringLiteral("REGJOURNALID")).SetAsInteger(data_.RegJournalId);
        q->ParamByName(QStringLiteral("OBJECTTYPE")).SetAsInteger(data_.ObjectType);
        q->ParamByName(QStringLiteral("ADDPROPERTYINFOID")).SetValue(data_.AddPropertyInfo.Key);
        // Sent as an integer, not as the raw variant: in SQL a comparison with NULL is never true,
        // so a NULL ID would make the count 0 and hide duplicates.
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
        q->Open();
        const int taken = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        if (taken != 0)
            return refuse(this, Dapsr::_strAddPropertyLinkEM2, AddPropertyEdit);
    }
    data_.UsageType = UsageTypeBox->currentIndex();
    if (!CheckIntegerEdit(this, SortOrderEdit, QString(), &data_.SortOrder, TAllowEmpty::Yes, nullptr))
        return false;
    data_.LabelName = LabelEdit->text().trimmed();
    data_.LabelPosition = LabelPositionBox->currentIndex();
    data_.Hint = HintMemo->toPlainText().trimmed();
    data_.MinWidth = MinWidthUpDown->value();
    data_.Width = MaxWidthUpDown->value();
    // The widths are compared when both are given: 200 and 100 are refused, 200 and 0 pass.
    if (data_.MinWidth != 0 && data_.Width != 0 && data_.Width < data_.MinWidth)
        return refuse(this, Dapsr::_strAddPropertyLinkEM3, MinWidthUpDown);
    // A property without multi-line entry gets 1, whatever number the disabled spin box still
    // shows.
    data_.EditLines = LinesUpDown->isEnabled() ? LinesUpDown->value() : 1;
    data_.SingleLine = SingleLineBox->isChecked();
    if (!CheckDateEdit(this, StartTermEdit, &data_.Term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes) ||
        !CheckDateEdit(this, StopTermEdit, &data_.Term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    // The stop date must lie after the start date. A period from 45000 to 45000 is refused, 45000
    // to 45001 is accepted, and an empty stop date leaves the period open.
    if (std::trunc(data_.Term.StopTerm) != 0 && data_.Term.StopTerm <= data_.Term.StartTerm)
        return refuse(this, Esr::_strTermError, StartTermEdit);
    return true;
}

// Returns true when the form may close. After a database error it returns false, so the form stays
// open with the entries; an own transaction is not ended here, and a later retry or cancel deals
// with it.
bool TAddPropertyLinkEditorForm::save()
{
    const bool editing = Editing();
    // An edit that changed nothing runs no UPDATE and reports 0, so the caller can tell it from a
    // real update.
    if (!query_ || (editing && !(data_.HasOriginalId() && data_.IsModified()))) {
        if (query_ && ownTransaction_ && query_->Transaction()->InTransaction())
            query_->Transaction()->Rollback();
        data_.EditResult = 0;
        return true;
    }
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        QString sql;
        BuildLinkQueryText(editing ? kUpdate : kInsert, sql);
        q->SetSQLText(sql);
        setParams();
        if (editing) {
            q->ExecSQL();
        } else {
            q->Open();
            // The new key is read before the commit below, which ends the cursor.
            data_.Id = q->FieldByName(QStringLiteral("ADD_PROPERTY_LINK_ID")).Value();
        }
        if (ownTransaction_)
            query_->Transaction()->Commit();
        else
            q->Close();
        data_.EditResult = editing ? 2 : 1;
        return true;
    } catch (const EIBError& error) {
        data_.EditResult = -1;
        // The offset added to the window code tells a failed update from a failed insert; a failed
        // read passes the bare code.
        ProcessDatabaseError(LocalDataModule, error, data_.WindowCode + (editing ? 0x10001 : 0x10000), this, {}, true);
        return false;
    }
}

// Returning false keeps the form open. With ExecResult 1 the result of save decides; any other
// accepted close drops an own transaction and reports 0.
bool TAddPropertyLinkEditorForm::CloseQuery()
{
    const bool accepted = AcceptCardClosing(
        this, ExecResult, [this] { return CheckData(); },
        [this] { return data_.HasOriginalId() && data_.IsModified(); });
    if (!accepted)
        return false;
    if (ExecResult == 1)
        return save();
    if (query_ && ownTransaction_ && query_->Transaction()->InTransaction())
        query_->Transaction()->Rollback();
    data_.EditResult = 0;
    return true;
}

void RegisterAddPropertyLinkEditor()
{
    ShowAddPropertyLinkEditor.Register([](TAddPropertyLinkData& link, QWidget* owner, TIBDatabase* database,
                                          TIBTransaction* transaction) -> TDBExtForm* {
        auto* form = CreateDBExtForm<TAddPropertyLinkEditorForm>(link, owner, database, transaction);
        // A constructor cannot return a failure, so the launcher reads it from EditResult and
        // gives the caller null instead of a half-filled form.
        if (link.EditResult == -1 || link.EditResult == -2) {
            delete form;
            return nullptr;
        }
        return form;
    });
}
