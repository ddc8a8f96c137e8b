/*
 * Edits the record of one original directly in the caller's object, which data_ refers to. The
 * constructor builds the controls and fills them from the record, and a pick in the type box
 * replaces the format through TypeBoxChange(). On acceptance CloseQuery() calls checkData(), which
 * ends in saveData(), and only a record without an id is inserted there. All statements share the
 * one query, so each closes it before setting its own text. ExecResult carries the outcome, and
 * CloseQuery() may still turn an acceptance into a refusal.
 */
#include "originals/store/DocOriginalEditForm.h"

#include "framework/forms/Dbesr.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/CommonListLookUps.h"
#include "originals/store/Docoriginaldata.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Cardclosing.h"
#include "shell/ApplicationSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

QString DocOriginalNamesPath()
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("DocOriginalEditor\\LastNames"), false);
}

TDocOriginalEditForm::TDocOriginalEditForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                           TDocOriginalData& data)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("DocOriginalEditForm"));
    buildWindow();
    query_ = LocalDataModule->AddQuery(false, true, 0);
    // A record without an id is a new original, and only for that one can the type and the format
    // be chosen.
    const bool adding = !data_.HasId();
    setWindowTitle(adding ? Disr::_strDocOriginalAdd : Disr::_strDocOriginalEdit);
    TypeBox->setEnabled(adding);
    FormatEdit->setEnabled(adding);

    // Without a store or a key the list just stays empty, and the name can still be typed.
    if (auto store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        store && store->OpenKeyReadOnly(DocOriginalNamesPath())) {
        QStringList names;
        ReadStringList(store.get(), &names);
        NameEdit->addItems(names);
    }
    // Has to follow addItems(): the first item added to an empty box becomes its current one and
    // would otherwise stay in the edit in place of the record's name.
    NameEdit->setEditText(data_.Name);
    {
        // Showing the stored type must not count as a choice. setCurrentIndex() does not emit
        // activated either, so TypeBoxChange() stays out and the format held in the record is not
        // cleared.
        const QSignalBlocker quiet(TypeBox);
        // The box has two items: a stored 5 is shown as item 1, a stored -1 as item 0.
        TypeBox->setCurrentIndex(std::clamp(data_.FormatType, 0, 1));
    }
    // The edit is bound to the record's own format, so checkData() looks at data_.Format and has
    // nothing to copy from the edit.
    FormatEdit->SetData(&data_.Format);
    // A read-only record is shown without a way to accept it; CloseQuery() refuses acceptance once
    // more, should it come by another path.
    acCommit->setEnabled(!data_.ReadOnly);
    acCommit->setVisible(!data_.ReadOnly);
    OkButton->setVisible(!data_.ReadOnly);
    NameEdit->setFocus();
}

void TDocOriginalEditForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    OriginalDataBox = new QGroupBox(QStringLiteral("Дані про оригінал"), this);
    OriginalDataBox->setObjectName(QStringLiteral("OriginalDataBox"));
    NameEdit = new QComboBox(OriginalDataBox);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setEditable(true);
    // Enter in the edit must not add the text to the list, since rememberName() takes the items as
    // the names to store and decides itself where the new one goes.
    NameEdit->setInsertPolicy(QComboBox::NoInsert);
    NameEdit->lineEdit()->setMaxLength(200);
    NameEdit->setToolTip(QStringLiteral("Назва оригіналу документа"));
    TypeBox = new QComboBox(OriginalDataBox);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->addItems({QStringLiteral("Образ документа"), QStringLiteral("Файл")});
    TypeBox->setToolTip(QStringLiteral("Тип оригіналу для пошуку"));
    FormatEdit = new TLookUpEdit(OriginalDataBox);
    FormatEdit->setObjectName(QStringLiteral("FormatEdit"));
    FormatEdit->setToolTip(QStringLiteral("Формат оригіналу документа"));
    FormatEdit->SetDataNeeded(true);
    // The lookup is made when the edit asks for it, so it gets the type chosen at that moment: 0
    // for an image, 1 for a file. Ownership passes out through lookUp.
    FormatEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto formats = std::make_unique<TDocOriginalFormatsLookUp>(this, LocalDataModule->Database(), edit);
        formats->FormatType = Variant(TypeBox->currentIndex());
        lookUp = std::move(formats);
    };
    // Every pick of a type, of the one shown too, brings back its default format.
    connect(TypeBox, &QComboBox::activated, this, [this] { RunUserAction(this, [this] { TypeBoxChange(); }); });

    auto* grid = new QGridLayout(OriginalDataBox);
    grid->addWidget(BuddyLabel(OriginalDataBox, QStringLiteral("Назва оригіналу"), NameEdit), 0, 0, 1, 2);
    grid->addWidget(NameEdit, 1, 0, 1, 2);
    grid->addWidget(BuddyLabel(OriginalDataBox, QStringLiteral("Тип оригіналу"), TypeBox), 2, 0);
    grid->addWidget(BuddyLabel(OriginalDataBox, QStringLiteral("Формат оригіналу"), FormatEdit), 2, 1);
    grid->addWidget(TypeBox, 3, 0);
    grid->addWidget(FormatEdit, 3, 1);
    grid->setColumnStretch(0, 120);
    grid->setColumnStretch(1, 302);
    PrivilegesBox = new QGroupBox(QStringLiteral("Загальні права доступу"), OriginalDataBox);
    PrivilegesBox->setObjectName(QStringLiteral("PrivilegesBox"));
    auto* rights = new QHBoxLayout(PrivilegesBox);
    // Creates a box and puts it in the row at once, so the order of the calls below is the order
    // on screen.
    const auto rightBox = [&](const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, PrivilegesBox);
        box->setObjectName(QLatin1String(name));
        rights->addWidget(box);
        return box;
    };
    ViewBox = rightBox("ViewBox", QStringLiteral("Перегляд"));
    PrintBox = rightBox("PrintBox", QStringLiteral("Друк"));
    ExportBox = rightBox("ExportBox", QStringLiteral("Експорт"));
    EditBox = rightBox("EditBox", QStringLiteral("Редагування"));
    DeleteBox = rightBox("DeleteBox", QStringLiteral("Видалення"));
    acPersonalAccesRights = new QAction(this);
    acPersonalAccesRights->setObjectName(QStringLiteral("acPersonalAccesRights"));
    acPersonalAccesRights->setToolTip(QStringLiteral("Персональні права доступу"));
    PersonalAccessButton = new QPushButton(PrivilegesBox);
    PersonalAccessButton->setObjectName(QStringLiteral("PersonalAccessButton"));
    PersonalAccessButton->setToolTip(acPersonalAccesRights->toolTip());
    rights->addWidget(PersonalAccessButton);
    grid->addWidget(PrivilegesBox, 4, 0, 1, 2);
    PrivilegesBox->hide();
    ChainTabOrder({NameEdit, TypeBox, FormatEdit});

    // The constructor uses acCommit and OkButton right after buildWindow(), and no other line here
    // provides them, so this call cannot be dropped or moved out.
    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, OriginalDataBox));
    // Only the width is fixed; the height comes from the finished layout, so this stays last.
    resize(ScaleValue(468), sizeHint().height());
}

// Clears the format before looking for the new type's default. When the type has no default, the
// format stays empty and checkData() turns the record down until the user picks one.
void TDocOriginalEditForm::TypeBoxChange()
{
    data_.Format.Clear(false);
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        // FIRST 1 keeps the answer to a single row even if several formats of the type are marked
        // as default.
        q->SetSQLText(QStringLiteral("SELECT FIRST 1 DOC_ORIGINAL_FORMAT_ID, DOC_ORIGINAL_FORMAT_NAME FROM "
                                     "DOC_ORIGINAL_FORMATS_VIEW WHERE DOC_ORIGINAL_FORMAT_TYPE=:TYPE AND DEFAULT_FORMAT = 1"));
        q->ParamByName(QStringLiteral("TYPE")).SetAsInteger(TypeBox->currentIndex());
        q->Open();
        if (!q->IsEmpty()) {
            data_.Format.Key = q->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_ID")).Value();
            data_.Format.SetValue(0, q->FieldByName(QStringLiteral("DOC_ORIGINAL_FORMAT_NAME")).Value());
        }
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0, this, {}, true);
    }
    // The edit is bound already: it is told to show the new format, not bound again.
    data_.Format.UpdateEditors(nullptr);
}

// Puts the trimmed name and the type in the record while checking them, and goes to the database
// only when the name and the format are there. The insert in saveData() is the last step, so a
// refused check never leaves a row behind.
bool TDocOriginalEditForm::checkData()
{
    data_.Name = NameEdit->currentText().trimmed();
    if (data_.Name.isEmpty()) {
        ShowMessageBox(this, Disr::_strDocOriginalEM1, MB_ICONERROR, NameEdit);
        return false;
    }
    data_.FormatType = TypeBox->currentIndex();
    if (!data_.Format.HasValue()) {
        ShowMessageBox(this, Disr::_strDocOriginalEM3, MB_ICONERROR, FormatEdit);
        return false;
    }
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        // A procedure's name cannot be a parameter, so it is joined to the text according to the
        // document's kind, while the values go in as parameters.
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM ") + OriginalListProcedure(data_.DocumentKind)
                      + QStringLiteral("(:DATAID) WHERE DOC_ORIGINAL_ID!=:ID AND UPPER(DOC_ORIGINAL_NAME)=:NAME"));
        q->ParamByName(QStringLiteral("DATAID")).SetValue(data_.DocumentId);
        // Leaves out the record itself, so an original with id 42 does not clash with its own
        // name. A new one passes -1 and not NULL, because a comparison with NULL is never true in
        // SQL and would count no rows.
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(data_.HasId() ? VarToIntDef(data_.Id, -1) : -1);
        // Upper case on both sides makes "Contract" and "CONTRACT" the same name.
        q->ParamByName(QStringLiteral("NAME")).SetAsString(data_.Name.toUpper());
        q->Open();
        const int taken = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        // A name already taken is allowed once the user agrees. No is the default button, and any
        // answer but Yes leads back to the name.
        if (taken >= 1
            && ShowMessageBox(this, Format(Disr::_strDocOriginalEM2, QStringList{data_.Name}),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, NameEdit)
                   != IDYES)
            return false;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0, this, {}, true);
        return false;
    }
    return saveData();
}

bool TDocOriginalEditForm::saveData()
{
    // An existing original is not written here; success only lets the dialog close, and the caller
    // stores the record.
    if (data_.HasId())
        return true;
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        // The procedure is selected from, so opening the query does the insert and the row it
        // returns brings the new key.
        q->SetSQLText(QStringLiteral("SELECT * FROM ") + OriginalInsertProcedure(data_.DocumentKind)
                      + QStringLiteral("(NULL,:DATAID,:NAME,:FORMATID,:RIGHTS,NULL)"));
        q->ParamByName(QStringLiteral("DATAID")).SetValue(data_.DocumentId);
        q->ParamByName(QStringLiteral("NAME")).SetAsString(data_.Name);
        q->ParamByName(QStringLiteral("FORMATID")).SetValue(data_.Format.Key);
        q->ParamByName(QStringLiteral("RIGHTS")).SetAsInteger(data_.DefRights);
        q->Open();
        data_.Id = q->FieldByName(QStringLiteral("DOC_ORIGINAL_ID")).Value();
        q->Close();
        // The record has its key from here on, so an id alone no longer marks an old original.
        // This flag keeps CloseQuery() from asking a new one whether to save changes.
        inserted_ = true;
        return true;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0x10000, this, {}, true);
        return false;
    }
}

// Puts the accepted name at the head of the list. With A, B, C stored, a new D gives D, A, B, C,
// while choosing C swaps it with the first and gives C, B, A. A name that differs only in case
// counts as found and keeps its stored spelling.
void TDocOriginalEditForm::rememberName()
{
    const QString text = NameEdit->currentText();
    QStringList names;
    for (int i = 0; i < NameEdit->count(); ++i)
        names << NameEdit->itemText(i);
    // Escaping makes the brackets in "Act (1)" plain characters, and anchoring keeps "Act" from
    // matching "Act 2".
    const int found = names.indexOf(QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(text)),
                                                       QRegularExpression::CaseInsensitiveOption));
    if (found < 0)
        names.prepend(text);
    else
        names.swapItemsAt(0, found);
    if (auto store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        store && store->OpenKey(DocOriginalNamesPath(), true))
        WriteStringList(store.get(), &names, 20);
}

// Returning false keeps the dialog open. The checks run only for an acceptance, and the insert has
// already been done by the time the question about changes is considered.
bool TDocOriginalEditForm::CloseQuery()
{
    // Closed without storing: what the user typed is lost only when he says so.
    if (ExecResult != 1)
        return ConfirmDiscardTyped(this);
    if (data_.ReadOnly)
        return false;
    if (!checkData())
        return false;
    // Asked only about an original that existed before, was really changed, and only when the
    // user's settings want such questions.
    if (data_.HasId() && !inserted_ && data_.IsModified() && GetApplicationSettings().Confirmations.DataChanging) {
        const int answer = ShowMessageBox(this, Dbesr::_strChangeDataConfirm,
                                          MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDCANCEL)
            return false;
        // No still closes the dialog, but the changed result makes ShowDocOriginalEditor() return
        // 2, so the caller does not take the record as accepted.
        if (answer == IDNO)
            ExecResult = 2;
        return true;
    }
    rememberName();
    return true;
}

int ShowDocOriginalEditor(TDocOriginalData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
{
    // The guarded pointer turns null if the form is destroyed while it runs, for example together
    // with its owner, and deleting null does nothing.
    QPointer<TDocOriginalEditForm> form(CreateDBExtForm<TDocOriginalEditForm>(owner, database, transaction, data));
    const int result = form->Execute();
    delete form.data();
    return result == 1 ? 1 : 2;
}
