/*
 * Lets the user name a form template, choose its type and tick the elements it stores, and writes
 * the answers into the caller's record. The constructor builds the controls first, fills them from
 * the record and then reads the user's rights, which may narrow the type list. On closing,
 * CloseQuery hands acceptable() to the common closing routine; acceptable() copies the controls
 * into the record and runs the checks, those without the database first. Bits 0 to 6 of the
 * record's elements match the seven check boxes by position.
 */
#include "settings/TemplateEditorForm.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/Dbesr.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CommonListLookUps.h"
#include "platform/ResourceString.h"
#include "settings/SettingsDialogParts.h"
#include "settings/TemplateData.h"
#include "settings/TemplateStrings.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const ResourceString _strParamsGroup{"TemplateEditorForm", "Параметри шаблона"};
const ResourceString _strName{"TemplateEditorForm", "Назва"};
const ResourceString _strNameHint{"TemplateEditorForm", "Назва шаблона"};
const ResourceString _strType{"TemplateEditorForm", "Тип шаблона"};
// The order of the lines is the numbering of the types: the combo box index is stored as
// TemplateType, so general must stay 0, personal 1 and typical 2.
const ResourceString _strTypes{"TemplateEditorForm", "Загальний шаблон\nОсобистий шаблон\nТиповий шаблон"};
const ResourceString _strElementsGroup{"TemplateEditorForm", "Перелік елементів шаблона"};

// One row describes one check box: its object name, its caption and its tool tip.
struct ElementBox {
    const char* name;
    ResourceString caption;
    ResourceString hint;
};
// The row number is the bit number, and the box arrays in buildWindow() and elementBox() follow
// the same order. ColumnsStateBox, for instance, is row 3 and so bit 0x08. A row moved here alone
// would put a caption on the wrong element.
const ElementBox kElementBoxes[] = {
    {"PositionBox", {"TemplateEditorForm", "Позиція вікна"}, {"TemplateEditorForm", "Позиція вікна відносно основної форми"}},
    {"SizeBox", {"TemplateEditorForm", "Розмір вікна"}, {"TemplateEditorForm", "Розміри вікна"}},
    {"ElementsStateBox", {"TemplateEditorForm", "Елементи вікна"},
     {"TemplateEditorForm", "Елементи вікна (основні кнопки, додаткові сітки та ін.)"}},
    {"ColumnsStateBox", {"TemplateEditorForm", "Стан стовпців"}, {"TemplateEditorForm", "Стан стовців сіток даних"}},
    {"DataOrderingBox", {"TemplateEditorForm", "Порядок сортування данних"}, {"TemplateEditorForm", "Порядок сортування даних"}},
    {"MainFiltersBox", {"TemplateEditorForm", "Основні фільтри"}, {"TemplateEditorForm", "Основні фільтри форми"}},
    {"ExtendedFiltersBox", {"TemplateEditorForm", "Розширені фільтри"}, {"TemplateEditorForm", "Розширені фільтри форми"}},
};

// Who the connection's application user is, and whether that user administers the templates.
const QString kUserQuery = QStringLiteral(
    "SELECT SYS$CURRENTUSERHASFULLRIGHTS() AS FULL_RIGHTS, U.USER_LOGIN FROM RDB$DATABASE "
    "LEFT JOIN SYS_USERS U ON U.USER_ID=SYS$GETCURRENTUSERID()");
// The condition on the id leaves out the template being edited, so that a typical template saved
// again does not count itself as a rival.
const QString kTypicalCountQuery = QStringLiteral(
    "SELECT COUNT(*) AS RESULT FROM SYS_FORM_TEMPLATES_VIEW WHERE FORM_CODE=:CODE AND FORM_TEMPLATE_ID!=:ID "
    "AND TEMPLATE_TYPE=:TYPE AND SCREEN_WIDTH=:WIDTH AND SCREEN_HEIGHT=:HEIGHT");

} // namespace

TTemplateEditorForm::TTemplateEditorForm(TTemplateData* data, QWidget* owner, TIBDatabase* database,
                                         TIBTransaction* transaction)
    : TDBExtForm(owner, true, database, transaction, -1, true, nullptr), data_(data)
{
    // The window is built before anything else, since the code below fills the controls through
    // their pointers.
    buildWindow();
    const bool existing = data_->HasId();
    setWindowTitle(existing ? _strFormTemplateEdit : _strFormTemplateAdd);
    TDBExtForm* window = data_->Form;
    if (!existing) {
        // Only what the window can store is offered, and what it stores now is ticked.
        const std::uint8_t offered = window ? window->SaveFlags : 0;
        for (std::uint8_t bit = 0; bit < 7; ++bit)
            elementBox(bit)->setEnabled(offered & (1u << bit));
        // The mask drops bit 7, which has no check box. For a new template this replaces whatever
        // elements the caller's record held; without a window there are none.
        data_->Elements = window ? std::uint8_t(window->GetSaveFlags() & TemplateElementsMask) : 0;
    } else {
        // A stored template shows its elements but does not let them change. acceptable() reads
        // disabled boxes as well, so the bits come back as they were.
        for (std::uint8_t bit = 0; bit < 7; ++bit)
            elementBox(bit)->setEnabled(false);
    }
    NameEdit->SetData(&nameData_);
    NameEdit->setText(data_->TemplateName);
    NameEdit->SetButtonEnabled(!existing);
    // The list is offered only for a new template and on an explicit request for the full list;
    // otherwise lookUp is left as it came. The window's template name limits the list, and is
    // empty when the record has no window.
    NameEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        if (data_->HasId() || !edit->FullListRequested())
            return;
        // The data holds a value while the list is open, so that closing it without a choice
        // neither complains nor loses the typed name.
        nameData_.Key = Variant(-1);
        nameData_.SetValue(0, Variant(edit->text()));
        lookUp = std::make_unique<TFormTemplatesLookUp>(this, Database, edit,
                                                        data_->Form ? data_->Form->GetTemplatesName() : QString());
    };
    for (std::uint8_t bit = 0; bit < 7; ++bit)
        elementBox(bit)->setChecked(data_->Elements & (1u << bit));
    // The index is set while all three types are still in the box; readUser() may take the last
    // one out afterwards.
    TypeBox->setCurrentIndex(data_->TemplateType);

    query_ = LocalDataModule->AddQuery(false, false, 0);
    query_->Transaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                       QStringLiteral("rec_version"), QStringLiteral("nowait")};
    // The user's rights decide which types are offered, so a database error here abandons the
    // opening instead of showing a dialog with unknown rights.
    try {
        readUser();
    } catch (const EIBError& error) {
        AbandonOpening(this, error, 0);
    }
}

void TTemplateEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    auto* params = new QGroupBox(_strParamsGroup, this);
    auto* form = new QFormLayout(params);
    NameEdit = new TLookUpEdit(params);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(80);
    NameEdit->setToolTip(_strNameHint);
    NameEdit->installEventFilter(this);
    TypeBox = new QComboBox(params);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->setToolTip(_strType);
    // One string holds all three names, and splitting it at the line breaks gives the items in
    // type order.
    TypeBox->addItems(_strTypes.toString().split(u'\n'));
    form->addRow(_strName, NameEdit);
    form->addRow(_strType, TypeBox);

    auto* elements = new QGroupBox(_strElementsGroup, params);
    auto* elementsLayout = new QVBoxLayout(elements);
    // These are addresses of the member pointers, so the loop can store each new box in its own
    // member.
    QCheckBox** boxes[] = {&PositionBox, &SizeBox, &ElementsStateBox, &ColumnsStateBox,
                           &DataOrderingBox, &MainFiltersBox, &ExtendedFiltersBox};
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(kElementBoxes[i].caption, elements);
        box->setObjectName(QString::fromLatin1(kElementBoxes[i].name));
        box->setToolTip(kElementBoxes[i].hint);
        elementsLayout->addWidget(box);
        *boxes[i] = box;
    }
    form->addRow(elements);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(params);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    // The height comes from the size hint alone, and the width is at least 380 scaled units. At
    // scale 1 a hint of 300 by 400 gives a fixed window of 380 by 400.
    setFixedSize(sizeHint().expandedTo(QSize(ScaleValue(380), 0)));
}

// Maps a bit number to its check box. The bit must lie between 0 and 6, as it does in every loop
// here; there is no range check.
QCheckBox* TTemplateEditorForm::elementBox(std::uint8_t bit) const
{
    QCheckBox* const boxes[] = {PositionBox, SizeBox, ElementsStateBox, ColumnsStateBox,
                                DataOrderingBox, MainFiltersBox, ExtendedFiltersBox};
    return boxes[bit];
}

void TTemplateEditorForm::readUser()
{
    TIBQuery* query = query_->Query();
    // RDB$DATABASE holds a single row in Firebird, so the left join still answers with the rights
    // when no SYS_USERS row matches the user. The login is null then.
    query->SetSQLText(kUserQuery);
    query->Open();
    if (!query->IsEmpty()) {
        administrator_ = query->FieldByName(QStringLiteral("FULL_RIGHTS")).AsInteger() == 1;
        userLogin_ = query->FieldByName(QStringLiteral("USER_LOGIN")).AsString();
    }
    query->Close();
    // Only the administrator makes a template typical; another user may not change the type of
    // a template someone else owns.
    if (!administrator_) {
        // Typical is the last item, so taking it out leaves indexes 0 and 1 with their meaning.
        TypeBox->removeItem(2);
        // A template without an owner login, such as a newly cleared record, leaves the type open
        // to change. Logins are compared regardless of letter case.
        if (!data_->OwnerSysName.isEmpty() && data_->OwnerSysName.compare(userLogin_, Qt::CaseInsensitive) != 0) {
            TypeBox->setEnabled(false);
            QPalette palette = TypeBox->palette();
            // The field takes the button colour, so that the locked box also looks locked.
            palette.setColor(QPalette::Base, palette.color(QPalette::Button));
            TypeBox->setPalette(palette);
        }
    }
    // The transaction ends here and is not held open while the user fills in the dialog.
    query_->Transaction()->Commit();
}

// Complains about a blank name as soon as the focus leaves the field. Nothing is checked after
// Cancel (ExecResult 2), while the dialog is hidden, or when the focus goes because another window
// became active, so switching programs with a blank name brings no message.
bool TTemplateEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The focus leaves the name only for a name that is not blank; the list of the window's
    // templates taking it is no leaving.
    if (watched == NameEdit && event->type() == QEvent::FocusOut && ExecResult != 2 && isVisible()
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason
        && NameEdit->text().trimmed().isEmpty()) {
        ShowMessageBox(this, _strFormTemplateEM1, MB_OK | MB_ICONERROR, NameEdit);
        NameEdit->setFocus();
    }
    return TDBExtForm::eventFilter(watched, event);
}

// The closing routine gets two callbacks: one that takes the controls over into the record, and
// one that tells whether a stored template was changed. A new template has no original id and so
// never reports a change.
bool TTemplateEditorForm::CloseQuery()
{
    const auto takeOver = [this] {
        bool accepted = false;
        try {
            accepted = acceptable();
        } catch (const EIBError& error) {
            // A database error is shown and counts as a refusal, since the checks could not be
            // completed.
            ProcessDatabaseError(LocalDataModule, error, 0, this, {}, true);
            return false;
        }
        // A refusal for a blank name comes before the first query, so there may be no transaction
        // to end.
        if (query_->Transaction()->Active())
            query_->Transaction()->Commit();
        return accepted;
    };
    return AcceptCardClosing(this, ExecResult, takeOver,
                             [this] { return data_->HasOriginalId() && data_->IsModified(); });
}

// Fills the record from the controls and checks it, stopping with a message at the first failure.
// The order is name, elements, the single typical template, then the uniqueness of the name.
bool TTemplateEditorForm::acceptable()
{
    const QString name = NameEdit->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageBox(this, _strFormTemplateEM1, MB_OK | MB_ICONERROR, NameEdit);
        return false;
    }
    data_->TemplateName = name;
    // The bits are gathered from the boxes: position and column state ticked give 0x01 | 0x08 =
    // 0x09.
    std::uint8_t elements = 0;
    for (std::uint8_t bit = 0; bit < 7; ++bit)
        if (elementBox(bit)->isChecked())
            elements |= std::uint8_t(1u << bit);
    data_->Elements = elements;
    if (!elements) {
        ShowMessageBox(this, _strFormTemplateEM2, MB_OK | MB_ICONERROR);
        return false;
    }
    data_->TemplateType = TypeBox->currentIndex();

    const QString code = data_->Form ? data_->Form->GetTemplatesName() : QString();
    // A new template has no id to leave out, and 0 stands in for it in both queries.
    const int id = data_->HasId() ? data_->Id.ToInt() : 0;
    TIBQuery* query = query_->Query();
    if (data_->TemplateType == 2) {
        query->SetSQLText(kTypicalCountQuery);
        query->ParamByName(QStringLiteral("CODE")).SetAsString(code);
        query->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        query->ParamByName(QStringLiteral("TYPE")).SetAsInteger(2);
        query->ParamByName(QStringLiteral("WIDTH")).SetAsInteger(data_->ScreenWidth);
        query->ParamByName(QStringLiteral("HEIGHT")).SetAsInteger(data_->ScreenHeight);
        query->Open();
        // COUNT(*) without grouping returns exactly one row, so the field can be read without
        // testing for an empty result.
        const int count = query->FieldByName(QStringLiteral("RESULT")).AsInteger();
        query->Close();
        if (count > 0) {
            // The size goes into the message as one piece, for example 1920x1080.
            const QString size = QStringLiteral("%1x%2").arg(data_->ScreenWidth).arg(data_->ScreenHeight);
            ShowMessageBox(this, _strFormTemplateEM7.toString().arg(size), MB_OK | MB_ICONERROR, TypeBox);
            return false;
        }
    }
    // Both sides are put into upper case, the column by the server's function and the typed name
    // by toUpper(), so "Мій" and "МІЙ" count as the same name.
    query->SetSQLText(QStringLiteral("SELECT FIRST 1 FORM_TEMPLATE_ID, CAN_CHANGE FROM SYS_FORM_TEMPLATES_VIEW WHERE FORM_CODE=:CODE AND ")
                      + GetUpperFunctionName() + QStringLiteral("(FORM_TEMPLATE_NAME)=:NAME AND FORM_TEMPLATE_ID!=:ID"));
    query->ParamByName(QStringLiteral("CODE")).SetAsString(code);
    query->ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
    query->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    query->Open();
    // Everything needed from the row is copied before the query closes; the message boxes below
    // then wait for the user with no open result.
    const bool taken = !query->IsEmpty();
    const Variant otherId = taken ? query->FieldByName(QStringLiteral("FORM_TEMPLATE_ID")).AsVariant() : Variant();
    const bool replaceable = taken && query->FieldByName(QStringLiteral("CAN_CHANGE")).AsInteger() == 1;
    query->Close();
    if (!taken)
        return true;
    // Only a new template may replace the other one, and only one that the user may change.
    if (data_->HasId() || !replaceable) {
        ShowMessageBox(this, _strFormTemplateEM3, MB_OK | MB_ICONERROR, NameEdit);
        return false;
    }
    // "No" is the default button, so a hasty Enter does not replace a template.
    if (ShowMessageBox(this, _strFormTemplateCM1, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    // Taking over the other template's id is what turns the addition into a replacement; the name,
    // elements and type are already in the record.
    data_->Id = otherId;
    return true;
}

// Runs the dialog and returns its result. The editor keeps only the pointer to the record, so the
// record must live until this call returns.
std::int32_t ShowTemplateEditor(TTemplateData* data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
{
    TTemplateEditorForm* editor = CreateDBExtForm<TTemplateEditorForm>(data, owner, database, transaction);
    return editor->Execute();
}
