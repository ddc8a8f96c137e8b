/*
 * Ties three entry fields to one signature record and checks them before the entries are taken
 * over. The constructor builds the controls, sets them up for one of two modes, an official of the
 * handbook or a name typed freely, and shows the record last. Both ways of choosing an official
 * lead to takeOfficialsPost, but with different rights to replace a post already set. The two
 * lookup fields are bound to the caller's record, so takeOver checks their keys there, while the
 * telephone is copied from its field only at that point.
 */
#include "documents/outgoing/card/OutgoingDocSignEditorForm.h"

#include "documents/outgoing/card/FreeTextEntry.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "platform/ResourceString.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("OutgoingDocSignEditor", text)
const ResourceString _strSignGroup = RS("Посадова особа");
const ResourceString _strOfficial = RS("Прізвище, ім’я та по батькові");
const ResourceString _strPost = RS("Посада");
const ResourceString _strTelephone = RS("Телефон");
const ResourceString _strDocSignEM1 = RS("Не визначено ПІБ посадової особи.");
const ResourceString _strDocSignEM2 = RS("Не визначено посаду посадової особи.");
const ResourceString _strDocSignEM3 = RS("Не визначено телефон посадової особи. Ви дійсно бажаєте зберегти ці дані?");
// By signature type: edited, added.
const ResourceString _strCaptions[4][2] = {
    {RS("Редагування даних про особу, що засвідчила документ"), RS("Додавання даних про особу, що засвідчила документ")},
    {RS("Редагування даних про особу, що підготувала документ"), RS("Додавання даних про особу, що підготувала документ")},
    {RS("Редагування даних про особу, що погодила документ"), RS("Додавання даних про особу, що погодила документ")},
    {RS("Редагування даних про особу, що контролює документ"), RS("Додавання даних про особу, що контролює документ")}};
#undef RS

constexpr int kOfficialsKind = 1;

} // namespace

// The record is held by reference in data_, so it has to outlive the dialog. buildWindow must come
// first, because the rest of the constructor works on the controls it makes.
TOutgoingDocSignEditorForm::TOutgoingDocSignEditorForm(TDocSignItemData& data, TIBTransaction* transaction,
                                                       TIBDatabase* database, QWidget* owner)
    : TDocumentItemEditorForm(data, transaction, database, owner), data_(data)
{
    setObjectName(QStringLiteral("OutgoingDocSignEditorForm"));
    changeQuestionIcon = MB_ICONQUESTION;
    buildWindow();
    // The range check guards the index into the four caption rows; with another TYPE the title is
    // left alone. The second index is 0 for a stored signature and 1 for a new one: TYPE 2 without
    // an id gives the caption for adding a person who agreed the document.
    if (data_.TYPE >= 0 && data_.TYPE <= 3)
        setWindowTitle(_strCaptions[data_.TYPE][data_.HasId() ? 0 : 1]);
    const bool readOnly = data_.ReadOnly;
    offerCommit(!readOnly);
    // Read-only closes both ways of changing a lookup field, the typing and the button. The
    // free-text lookup is a third way and is stopped separately in RunOfficialLookUp.
    for (TLookUpEdit* e : {OfficialEdit, PostEdit}) {
        e->setReadOnly(readOnly);
        e->SetButtonEnabled(!readOnly);
    }
    TelephoneEdit->setReadOnly(readOnly);
    if (data_.ByHandbook) {
        // Lifts the limit of 80 characters set in buildWindow, which is meant to hold in this mode
        // no longer; it stays in force for a name typed freely.
        OfficialEdit->setMaxLength(32767);
        OfficialEdit->SetDataNeeded(true);
        OfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
            officials->SetUseShortName(false);
            officials->RegJournalParams = data_.RegJournalParams;
            lookUp = std::move(officials);
        };
        // Post and telephone follow the official only when the choice really changed. Choosing the
        // same person again therefore leaves a post picked by hand as it is.
        OfficialEdit->OnAfterSelectData = [this](TLookUpEdit*, bool changed) {
            if (changed)
                takeOfficialsPost(true);
        };
    } else {
        // A name typed freely; the handbook is reached by double click or Ctrl+Enter only.
        OfficialEdit->SetButtonWidth(0);
        // Replaces the "%" that buildWindow gave the field: here the text is itself the name to be
        // stored, and takeOver accepts it as such if it is not blank.
        OfficialEdit->SetDefaultText(QString());
        OfficialEdit->installEventFilter(this);
    }
    showData();
}

void TOutgoingDocSignEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    GroupBox = new QGroupBox(_strSignGroup, this);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(GroupBox);
    OfficialEdit = new TLookUpEdit(GroupBox);
    OfficialEdit->setObjectName(QStringLiteral("OfficialEdit"));
    OfficialEdit->setToolTip(QStringLiteral("Прізвище, ім’я та по батькові посадової особи"));
    OfficialEdit->SetDefaultText(QStringLiteral("%"));
    OfficialEdit->setMaxLength(80);
    PostEdit = new TLookUpEdit(GroupBox);
    PostEdit->setObjectName(QStringLiteral("PostEdit"));
    PostEdit->setToolTip(QStringLiteral("Посада, яку займає посадова особа"));
    PostEdit->SetDefaultText(QStringLiteral("%"));
    TelephoneEdit = new TLazyEdit(GroupBox);
    TelephoneEdit->setObjectName(QStringLiteral("TelephoneEdit"));
    TelephoneEdit->setToolTip(QStringLiteral("Телефон посадової особи"));
    TelephoneEdit->setMaxLength(40);
    int row = 0;
    // The pairs hold pointers to the captions, and the text is read when the label is made. The
    // row number grows only after the field is placed, so a label and its field share one row.
    for (auto [text, edit] : {std::pair{&_strOfficial, static_cast<QWidget*>(OfficialEdit)},
                              std::pair{&_strPost, static_cast<QWidget*>(PostEdit)},
                              std::pair{&_strTelephone, static_cast<QWidget*>(TelephoneEdit)}}) {
        auto* label = new QLabel(*text, GroupBox);
        label->setBuddy(edit);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    ChainTabOrder({OfficialEdit, PostEdit, TelephoneEdit});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox);
    addButtons(layout);
    setFixedSize(ScaleValue(376), ScaleValue(186));

    OfficialEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = OfficialEditCanSetNextControl(); };
    // The handbooks are offered once their windows are registered.
    if (IsWindowRegistered(wcCategoryItems))
        OfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
            // Without lookup data from the field, the handbook gets the key of the official in the
            // record; the post handbook below follows the same rule.
            OpenCategoryItemsHandbook(this, kOfficialsKind, data ? data->Key : data_.OFFICIAL_ID.Key);
        };
    PostEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TPostsLookUp>(this, Database, edit);
    };
    if (IsWindowRegistered(wcPosts))
        PostEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
            TDBFormFilter filter(nullptr, false);
            filter.Key = data ? data->Key : data_.POST_ID.Key;
            OpenWindowByCode(wcPosts, this, true, &filter, nullptr, nullptr, false);
        };
}

// Hands the fields the addresses of the record's own lookup values rather than copies. A freely
// typed name has no key, so its text is put into the field separately, and after SetData so that
// it is the text that stays.
void TOutgoingDocSignEditorForm::showData()
{
    OfficialEdit->SetData(&data_.OFFICIAL_ID);
    if (!data_.OFFICIAL_ID.HasValue() && !data_.ByHandbook)
        OfficialEdit->setText(data_.OFFICIAL_ID.Text);
    PostEdit->SetData(&data_.POST_ID);
    // Only the person who certified the document needs a post of the handbook.
    PostEdit->SetDataNeeded(data_.TYPE == 0);
    // The telephone field is not bound to the record: changes made in it stay in the field until
    // takeOver reads them.
    TelephoneEdit->setText(data_.TELEPHONE);
}

// With always set, the official's post is assigned even when it is empty, so a new official
// without a post clears the old one. Otherwise the post is copied only into an empty place: if the
// record already has a post, a free-text lookup keeps it.
void TOutgoingDocSignEditorForm::takeOfficialsPost(bool always)
{
    const TVariantLookUpData& post = data_.OFFICIAL_ID.Post;
    if (always || (post.HasValue() && !data_.POST_ID.HasValue())) {
        data_.POST_ID.Assign(post);
        // The record was changed from code, not through the field, so the editors have to be told
        // of the new value.
        data_.POST_ID.UpdateEditors(nullptr);
    }
    // The official's PostText serves as the telephone here. It fills only a blank field, whatever
    // the value of always, so a number already entered survives a change of official.
    if (!data_.OFFICIAL_ID.PostText.isEmpty() && TelephoneEdit->text().trimmed().isEmpty())
        TelephoneEdit->setText(data_.OFFICIAL_ID.PostText);
}

// Events of the official's field go to the free-text helper first; one it handles stops here, the
// others take the usual path.
bool TOutgoingDocSignEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OfficialEdit
        && HandleFreeTextLookUpEvent(this, OfficialEdit, event, [this](const QString& text) { RunOfficialLookUp(text); }))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

void TOutgoingDocSignEditorForm::RunOfficialLookUp(const QString& searchText)
{
    if (data_.ReadOnly)
        return;
    // The helper receives the search as one function and the follow-up as another. The follow-up
    // passes false, so the official's post does not displace one already in the record.
    rz::documents::RunFreeTextLookUp(
        OfficialEdit, data_.OFFICIAL_ID, searchText,
        [this](const TLookUpRequest& request) {
            TOfficialsLookUp lookUp(this, Database, request);
            lookUp.SetUseShortName(false);
            lookUp.SetRegJournal(data_.RegJournalParams.Id);
            return lookUp.Execute(false);
        },
        [this] { takeOfficialsPost(false); });
    // Set whatever came of the lookup, even if no official was chosen, since its result is not
    // examined here. OfficialEditCanSetNextControl passes the flag on to the check of the entry.
    LookUpDone = true;
}

bool TOutgoingDocSignEditorForm::OfficialEditCanSetNextControl()
{
    return rz::documents::FreeTextEntryFilled(this, OfficialEdit, data_.OFFICIAL_ID, data_.ByHandbook, LookUpDone,
                                              _strDocSignEM1);
}

// Returns false at the first entry refused, with the message tied to its field. The checks run in
// the order of the fields: official, post, telephone.
bool TOutgoingDocSignEditorForm::takeOver()
{
    const QString name = OfficialEdit->text().trimmed();
    // With the handbook only a chosen record counts, so text without a key is refused. In the free
    // mode a name of blanks is trimmed to nothing and refused too.
    if (data_.ByHandbook ? !data_.OFFICIAL_ID.HasValue() : name.isEmpty()) {
        ShowMessageBox(this, _strDocSignEM1, MB_OK | MB_ICONERROR, OfficialEdit);
        return false;
    }
    // The typed text is stored only when no handbook record is chosen; a chosen official keeps its
    // own text.
    if (!data_.OFFICIAL_ID.HasValue())
        data_.OFFICIAL_ID.Text = name;
    // DataNeeded was set in showData from the signature type, so an empty post stops only type 0.
    // For types 1 to 3 it passes without a message.
    if (!data_.POST_ID.HasValue() && PostEdit->DataNeeded()) {
        ShowMessageBox(this, _strDocSignEM2, MB_OK | MB_ICONERROR, PostEdit);
        return false;
    }
    data_.TELEPHONE = TelephoneEdit->text().trimmed();
    // A missing telephone is questioned only for type 1, the person who prepared the document, and
    // may still be accepted. No is the default button, so Enter alone does not confirm it. For
    // example, a field holding two blanks is trimmed to empty and raises the question for type 1,
    // but passes silently for type 2.
    if (data_.TELEPHONE.isEmpty() && data_.TYPE == 1
        && ShowMessageBox(this, _strDocSignEM3, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, TelephoneEdit) != IDYES)
        return false;
    return true;
}

void RegisterOutgoingDocSignEditor()
{
    RegisterItemEditor<TOutgoingDocSignEditorForm>(ShowOutgoingDocSignEditor);
}
