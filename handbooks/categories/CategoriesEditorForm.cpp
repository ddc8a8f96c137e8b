/*
 * Runs the dialog that takes the values of one category and copies them into the caller's
 * TCategoryData. The constructor builds the controls, prepares two check queries, picks the
 * captions by the kind code and shows the values of a stored category. On acceptance takeOver
 * checks the parent, the name, its uniqueness, the loop rule, the total name and the sort order in
 * that order, and stops at the first refusal. Each value goes into data_ as soon as its own check
 * has passed, so an entry refused later leaves the earlier ones already assigned.
 */
#include "handbooks/categories/CategoriesEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/EditorChecks.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "lookups/CategoriesLookUp.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Editorlaunchers.h"
#include "shell/Esr.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 37;

// The captions and messages of one tree.
struct TCategoryKindTexts {
    std::int32_t Code;
    // NameTaken holds one %s, which takeOver fills with the name as the user typed it; the other
    // texts are shown unchanged.
    ResourceString Box, NameLabel, AddCaption, EditCaption, ParentMissing, NameMissing, NameTaken;
};

#define RS(text) ResourceString("Esr", text)
// Rows are found by Code and not by position, so their order is free. Within a row the texts must
// follow the member order of TCategoryKindTexts: they share one type, so two swapped texts still
// compile and appear in the wrong place.
const TCategoryKindTexts kKinds[] = {
    {0xF001, RS("Категорія виконавців"), RS("Назва категорії виконавців"), RS("Додавання категорії виконавців"),
     RS("Редагування категорії виконавців"), RS("Не визначено батьківську категорію виконавців."),
     RS("Не визначена назва категорії виконавців."), RS("Категорія виконавців «%s» вже існує.")},
    {0xF002, RS("Категорія підзвітних установ"), RS("Назва категорії підзвітних установ"),
     RS("Додавання категорії підзвітних установ"), RS("Редагування категорії підзвітних установ"),
     RS("Не визначено батьківську категорію підзвітних установ."),
     RS("Не визначена назва категорії підзвітних установ."), RS("Категорія підзвітних установ «%s» вже існує.")},
    {0xF003, RS("Категорія посадових осіб"), RS("Назва категорії посадових осіб"),
     RS("Додавання категорії посадових осіб"), RS("Редагування категорії посадових осіб"),
     RS("Не визначено батьківську категорію посадових осіб."), RS("Не визначена назва категорії посадових осіб."),
     RS("Категорія посадових осіб «%s» вже існує.")},
    {0xF004, RS("Категорія питань"), RS("Назва категорії питань"), RS("Додавання категорії питань"),
     RS("Редагування категорії питань"), RS("Не визначено батьківську категорію питань."),
     RS("Не визначена назва категорії питань."), RS("Категорія питань «%s» вже існує.")},
    {0xF014, RS("Категорія адміністративних одиниць"), RS("Назва категорії адміністративних одиниць"),
     RS("Додавання категорії адміністративних одиниць"), RS("Редагування категорії адміністративних одиниць"),
     RS("Не визначено батьківську категорію адміністративних одиниць."),
     RS("Не визначена назва категорії адміністративних одиниць."),
     RS("Категорія адміністративних одиниць «%s» вже існує.")},
    {0xF016, RS("Категорія кореспондентів"), RS("Назва категорії кореспондентів"),
     RS("Додавання категорії кореспондентів"), RS("Редагування категорії кореспондентів"),
     RS("Не визначено батьківську категорію кореспондентів."), RS("Не визначена назва категорії кореспондентів."),
     RS("Категорія кореспондентів «%s» вже існує.")},
    {0xF01D, RS("Категорія документів"), RS("Назва категорії документів"), RS("Додавання категорії документів"),
     RS("Редагування категорії документів"), RS("Не визначено батьківську категорію документів."),
     RS("Не визначена назва категорії документів."), RS("Категорія документів «%s» вже існує.")},
    {0xF024, RS("Категорія справ за номенклатурою"), RS("Назва категорії справ"), RS("Додавання категорії справ"),
     RS("Редагування категорії справ"), RS("Не визначено батьківську категорію справ."),
     RS("Не визначена назва категорії справ."), RS("Категорія справ «%s» вже існує.")},
};
#undef RS

// Returns a pointer into the static table, or null for a code that has no row: 0xF003 gives the
// third row, 0xF005 gives null. Callers have to allow for the null.
const TCategoryKindTexts* kindTexts(std::int32_t code)
{
    for (const TCategoryKindTexts& k : kKinds)
        if (k.Code == code)
            return &k;
    return nullptr;
}

} // namespace

using rz::handbooks::RefuseEntry;

TCategoriesEditorForm::TCategoriesEditorForm(std::int32_t kind, const QString& categoriesTable, TCategoryData& data,
                                             QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), kind_(kind),
      table_(categoriesTable), data_(data)
{
    setObjectName(QStringLiteral("CategoriesEditorForm"));
    HelpContext = kHelpTopic;
    buildWindow();
    // The edit works on the caller's PARENT through this pointer; takeOver reads the chosen parent
    // from data_ and not from the control.
    ParentGroupEdit->SetData(&data_.PARENT);
    // Without a database both query pointers stay null, and takeOver skips the uniqueness and loop
    // checks.
    if (LocalDataModule && LocalDataModule->Database()) {
        uniqueQuery_ = LocalDataModule->AddQuery(false, true, 0);
        // The text contains table_, which the initialiser list has already set at this point.
        uniqueQuery_->Query()->SetSQLText(UniquenessText());
        loopQuery_ = LocalDataModule->AddQuery(false, true, 0);
        loopQuery_->Query()->SetSQLText(LoopCheckText());
    }
    // A kind without texts leaves the box title unset and the name label with the empty caption it
    // was built with.
    if (const TCategoryKindTexts* texts = kindTexts(kind_)) {
        CategoryBox->setTitle(texts->Box);
        NameLabel->setText(texts->NameLabel);
        setWindowTitle(data_.HasId() ? texts->EditCaption : texts->AddCaption);
    }
    if (data_.HasId()) {
        GroupNameEdit->setText(data_.NAME);
        // Zero means that no sort order is given and shows as an empty field; sortOrderAccepted
        // allows the field to be empty.
        if (data_.SORT_ORDER != 0)
            SortOrderEdit->setText(QString::number(data_.SORT_ORDER));
        SummaryNameEdit->setText(data_.SUMMARY_CATEGORY_NAME);
        StateCheckBox->setChecked(data_.STATE != 0);
    } else {
        // A new category starts with a default total name, because takeOver refuses an empty one.
        SummaryNameEdit->setText(Esr::_strCategoryDefaultSummary);
    }
}

TCategoriesEditorForm::~TCategoriesEditorForm()
{
    // The edit is a child widget and is destroyed after this body has run, while data_ belongs to
    // the caller. The pointer is taken back here so that the edit does not hold it during the
    // teardown.
    ParentGroupEdit->SetData(nullptr);
}

QString TCategoriesEditorForm::UniquenessText() const
{
    // Counts the other rows with the same name; the ID condition keeps a stored category from
    // clashing with itself. The column is put into upper case by the database, so the NAME
    // parameter has to arrive in upper case too. A table name cannot be bound as a parameter and
    // is therefore joined into the text.
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM ") + table_ + QStringLiteral(" WHERE CATEGORY_ID!=:ID AND ")
           + GetUpperFunctionName() + QStringLiteral("(CATEGORY_NAME)=:NAME");
}

QString TCategoriesEditorForm::LoopCheckText() const
{
    // The database procedure gets the category and its intended parent. takeOver refuses the
    // parent on the results -2 and -1 and goes on with any other.
    return QStringLiteral("SELECT * FROM COMPL$CATEGORYLOOPBACKTEXT(:ID,:PARENTID)");
}

void TCategoriesEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    CategoryBox = new QGroupBox(this);
    CategoryBox->setObjectName(QStringLiteral("CategoryBox"));
    auto* grid = new QGridLayout(CategoryBox);
    ParentGroupEdit = new TLookUpEdit(CategoryBox);
    ParentGroupEdit->setObjectName(QStringLiteral("ParentGroupEdit"));
    ParentGroupEdit->setToolTip(Esr::_strCategoryParentHint);
    ParentGroupEdit->SetDataNeeded(true);
    const auto lazy = [this](const char* name, const ResourceString& hint, int maxLength) {
        return rz::editors::NewEdit(CategoryBox, name, hint, maxLength);
    };
    GroupNameEdit = lazy("GroupNameEdit", Esr::_strCategoryNameHint, 150);
    SortOrderEdit = lazy("SortOrderEdit", Esr::_strCategorySortOrderHint, 0);
    SummaryNameEdit = lazy("SummaryNameEdit", Esr::_strCategorySummaryHint, 200);
    StateCheckBox = new QCheckBox(Esr::_strCategoryState, CategoryBox);
    StateCheckBox->setObjectName(QStringLiteral("StateCheckBox"));
    StateCheckBox->setToolTip(Esr::_strCategoryState);

    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(CategoryBox, caption, buddy);
    };
    // The caption depends on the kind, so the constructor fills it in after the window is built.
    NameLabel = label(QString(), GroupNameEdit);
    grid->addWidget(label(Esr::_strCategoryParentLabel, ParentGroupEdit), 0, 0, 1, 2);
    grid->addWidget(ParentGroupEdit, 1, 0, 1, 2);
    grid->addWidget(NameLabel, 2, 0, 1, 2);
    grid->addWidget(GroupNameEdit, 3, 0, 1, 2);
    grid->addWidget(label(Esr::_strCategorySortOrderLabel, SortOrderEdit), 4, 0);
    grid->addWidget(label(Esr::_strCategorySummaryLabel, SummaryNameEdit), 4, 1);
    grid->addWidget(SortOrderEdit, 5, 0);
    grid->addWidget(SummaryNameEdit, 5, 1);
    grid->addWidget(StateCheckBox, 6, 0, 1, 2);
    // Only the second column stretches: extra width goes to the total name, and the sort order
    // keeps its size.
    grid->setColumnStretch(1, 4);
    ChainTabOrder({ParentGroupEdit, GroupNameEdit, SortOrderEdit, SummaryNameEdit, StateCheckBox});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CategoryBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(380), ScaleValue(210));

    ParentGroupEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCategoriesLookUp>(kind_, this, Database, edit);
    };
    // The focus leaves the field only with an accepted number. takeOver runs the same check again
    // for the case that OK comes while the field still has the focus.
    SortOrderEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = sortOrderAccepted(); };
}

// Writes the record in both cases: an accepted value is stored, a refused one leaves 0 there and
// not the previous number.
bool TCategoriesEditorForm::sortOrderAccepted()
{
    int value = 0;
    const bool accepted = CheckIntegerEdit(this, SortOrderEdit, QString(), &value, TAllowEmpty::Yes, nullptr);
    data_.SORT_ORDER = accepted ? value : 0;
    return accepted;
}

int TCategoriesEditorForm::result(TEXIBQuery* query)
{
    return rz::handbooks::QueryResult(query, LocalDataModule, kind_, this);
}

// Returns true only when each check has passed. A refusal hands the message and the control
// concerned to RefuseEntry. The checks that need no database come first for the name, so an empty
// name is never sent to the query.
bool TCategoriesEditorForm::takeOver()
{
    const TCategoryKindTexts* texts = kindTexts(kind_);
    // For a kind without texts the messages are empty strings, which avoids reading through the
    // null pointer.
    const auto text = [texts](ResourceString TCategoryKindTexts::*member) {
        return texts ? QString(texts->*member) : QString();
    };
    if (!data_.PARENT.HasValue()) {
        RefuseEntry(this, text(&TCategoryKindTexts::ParentMissing), ParentGroupEdit);
        return false;
    }
    const QString typed = GroupNameEdit->text();
    // The trimmed name is compared and stored, the typed one is kept for the message. Typing "
    // Plan " compares "PLAN", stores "Plan" and shows " Plan " if the name is taken.
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        RefuseEntry(this, text(&TCategoryKindTexts::NameMissing), GroupNameEdit);
        return false;
    }
    if (uniqueQuery_) {
        TIBQuery* q = uniqueQuery_->Query();
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
        q->ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
        if (result(uniqueQuery_) >= 1) {
            RefuseEntry(this, Format(text(&TCategoryKindTexts::NameTaken), QStringList{typed}), GroupNameEdit);
            return false;
        }
    }
    data_.NAME = name;
    // A new category has no key and no subtree yet, so it cannot end up under itself; the rule is
    // checked for stored ones only.
    if (data_.HasId() && loopQuery_) {
        TIBQuery* q = loopQuery_->Query();
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
        q->ParamByName(QStringLiteral("PARENTID")).SetAsInteger(VarToId(data_.PARENT.Key));
        const int loop = result(loopQuery_);
        // -2 brings the loop message, -1 the message about a link to itself, which names the
        // chosen parent.
        if (loop == -2 || loop == -1) {
            RefuseEntry(this,
                   loop == -2 ? QString(Esr::_strCategoryLoopBack)
                              : Format(Esr::_strCategorySelfLink, QStringList{ParentGroupEdit->text()}),
                   ParentGroupEdit);
            return false;
        }
    }
    const QString summary = SummaryNameEdit->text().trimmed();
    if (summary.isEmpty()) {
        RefuseEntry(this, Esr::_strCategorySummaryEmpty, SummaryNameEdit);
        return false;
    }
    data_.SUMMARY_CATEGORY_NAME = summary;
    if (!sortOrderAccepted())
        return false;
    data_.STATE = StateCheckBox->isChecked() ? 1 : 0;
    return true;
}


void RegisterCategoryEditor()
{
    ShowCategoryEditor.RegisterCard<TCategoriesEditorForm>();
}
