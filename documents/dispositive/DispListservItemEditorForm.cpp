/*
 * Edits one addressee of a document's mailing list, or of a mailing list template. The constructor
 * builds the controls, fills them from the record and only then connects the type box, whose
 * changes clear the addressee. The addressee field works directly on the record, while the type
 * and the additional information stay in their controls until takeOver() stores them. takeOver()
 * also refuses a missing or repeated addressee and ends with CheckCopies(), which guards leaving
 * the copies field as well.
 */
#include "documents/dispositive/DispListservItemEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DigitKeys.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/DocumentCardParts.h"
#include "lookups/ListItemChecks.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Documentrecords.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the texts below one shared resource context; undefined again after the last of them.
#define RS(text) ResourceString("DispListservItemEditor", text)
const ResourceString _strItemView = RS("Перегляд елемента списку розсилання");
const ResourceString _strItemEdit = RS("Редагування елемента списку розсилання");
const ResourceString _strItemAdd = RS("Додавання елемента списку розсилання");
const ResourceString _strGroupBox = RS("Дані про розсилку документа");
const ResourceString _strExecutiveType = RS("Виконавець");
const ResourceString _strHeadType = RS("Керівник");
const ResourceString _strTypeHint = RS("Тип адресата документа");
const ResourceString _strCorrespondent = RS("Адресат");
const ResourceString _strCorrespondentHint = RS("Адресат документа");
const ResourceString _strAddInfo = RS("Додаткова інформація");
const ResourceString _strAddInfoHint = RS("Додаткова інформація про відправку");
const ResourceString _strCopies = RS("Кількість примірників");
const ResourceString _strNoCorrespondent = RS("Не визначено адресата.");
const ResourceString _strCorrespondentExists = RS("Адресат «%s» вже існує в списку розсилання.");
const ResourceString _strTooFewCopies = RS("Кількість примірників не може бути менше 1.");
#undef RS

constexpr std::int32_t kWindowCode = 0xB01C;
constexpr int kSearchLength = 100;
constexpr int kAddInfoLength = 60;

} // namespace

// The order matters: buildWindow() must come first because the rest of the constructor uses its
// controls, and the record is loaded before the type box is connected.
TDispListservItemEditorForm::TDispListservItemEditorForm(TDispDocSendItemData& data, TIBTransaction* transaction,
                                                         TIBDatabase* database, QWidget* owner)
    : TDocumentItemEditorForm(data, transaction, database, owner), data_(data)
{
    setObjectName(QStringLiteral("DispListservItemEditorForm"));
    changeQuestionIcon = MB_ICONQUESTION;
    buildWindow();
    setWindowTitle(data_.HasId() ? (data_.ReadOnly ? _strItemView : _strItemEdit) : _strItemAdd);
    // Without the data module there is no query, and takeOver() then skips its search for a
    // repeated addressee.
    if (LocalDataModule)
        checkQuery_ = LocalDataModule->AddQuery(false, true, 0);
    const bool editable = !data_.ReadOnly;
    offerCommit(editable);
    CorrespondentEdit->setReadOnly(!editable);
    CorrespondentEdit->SetButtonEnabled(editable);
    AddInfoEdit->setReadOnly(!editable);
    CopiesEdit->setReadOnly(!editable);
    // A template item has no additional information: the field is hidden here, not filled below
    // and not stored by takeOver(). The window is then fitted to the controls that remain.
    if (data_.TemplateMode) {
        AddInfoLabel->hide();
        AddInfoEdit->hide();
        adjustSize();
    }
    // Set while the box has no handlers yet; once they are connected, a change of index would
    // clear the addressee just loaded from the record.
    CorrespondentTypeBox->setCurrentIndex(data_.TargetKind != 0 ? 1 : 0);
    CorrespondentEdit->SetData(&data_.EXECUTIVE_ID);
    CorrespondentEdit->UpdateText();
    if (!data_.TemplateMode)
        AddInfoEdit->setText(data_.ADD_SEND_INFO);
    CopiesEdit->setText(QString::number(data_.DISPOSITIVE_DOC_COPIES));
    // The type is taken from the box on acceptance; changing it asks for a new addressee.
    connect(CorrespondentTypeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The box stays enabled in a read-only window, so a change is put back. With 0 stored,
        // picking 1 sets the index to 0 again; that calls this handler once more, and it stops
        // because the index now equals the stored one.
        if (data_.ReadOnly) {
            const int stored = data_.TargetKind != 0 ? 1 : 0;
            if (index != stored)
                CorrespondentTypeBox->setCurrentIndex(stored);
            return;
        }
        // An executive's key means nothing among the officials, and the reverse, so the addressee
        // cannot survive a change of type. TargetKind itself waits for takeOver().
        data_.EXECUTIVE_ID.Clear(true);
    });
    // A pick from the list is a change of type even when the type shown is picked again.
    connect(CorrespondentTypeBox, &QComboBox::activated, this, [this] {
        // Qt sends activated for a user's choice even if the index stays the same, where
        // currentIndexChanged is silent.
        if (!data_.ReadOnly)
            data_.EXECUTIVE_ID.Clear(true);
    });
}

TDispListservItemEditorForm::~TDispListservItemEditorForm() = default;

void TDispListservItemEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    GroupBox = new QGroupBox(_strGroupBox, this);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    CorrespondentTypeBox = new TLazyComboBox(GroupBox, TComboStyle::DropDownList);
    CorrespondentTypeBox->setObjectName(QStringLiteral("CorrespondentTypeBox"));
    // The order is fixed: index 0 is stored as TargetKind 0 and index 1 as 1, and the code
    // compares the index with 1 to recognise a head.
    CorrespondentTypeBox->addItems({_strExecutiveType, _strHeadType});
    CorrespondentTypeBox->setToolTip(_strTypeHint);
    CorrespondentEdit = new TLookUpEdit(GroupBox);
    CorrespondentEdit->setObjectName(QStringLiteral("CorrespondentEdit"));
    CorrespondentEdit->setToolTip(_strCorrespondentHint);
    CorrespondentEdit->SetDefaultText(QStringLiteral("%"));
    CorrespondentEdit->setMaxLength(kSearchLength);
    CorrespondentEdit->SetDataNeeded(true);
    AddInfoEdit = new TLazyEdit(GroupBox);
    AddInfoEdit->setObjectName(QStringLiteral("AddInfoEdit"));
    AddInfoEdit->setToolTip(_strAddInfoHint);
    AddInfoEdit->setMaxLength(kAddInfoLength);
    CopiesEdit = new TLazyEdit(GroupBox);
    CopiesEdit->setObjectName(QStringLiteral("CopiesEdit"));
    CopiesEdit->setAlignment(Qt::AlignCenter);
    CopiesEdit->setMaximumWidth(ScaleValue(60));
    // Sends the field's key presses through eventFilter(), which drops the non-digits.
    CopiesEdit->installEventFilter(this);
    // Focus may move on only when the number is valid; a valid one is stored in the record at that
    // moment, before the item is accepted.
    CopiesEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = CheckCopies(); };

    CorrespondentLabel = new QLabel(_strCorrespondent, GroupBox);
    CorrespondentLabel->setBuddy(CorrespondentEdit);
    AddInfoLabel = new QLabel(_strAddInfo, GroupBox);
    AddInfoLabel->setBuddy(AddInfoEdit);
    CopiesLabel = new QLabel(_strCopies, GroupBox);
    CopiesLabel->setBuddy(CopiesEdit);
    auto* grid = new QGridLayout(GroupBox);
    grid->addWidget(CorrespondentTypeBox, 0, 0);
    grid->addWidget(CorrespondentLabel, 0, 1);
    grid->addWidget(CorrespondentEdit, 0, 2);
    grid->addWidget(AddInfoLabel, 1, 0);
    grid->addWidget(AddInfoEdit, 1, 1, 1, 2);
    grid->addWidget(CopiesLabel, 2, 0, 1, 2);
    grid->addWidget(CopiesEdit, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    ChainTabOrder({CorrespondentTypeBox, CorrespondentEdit, AddInfoEdit, CopiesEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox);
    addButtons(layout);
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    resize(ScaleValue(440), ScaleValue(170));

    // Runs at each selection and reads the box rather than TargetKind, which keeps the old type
    // until takeOver(). Both look-ups get the record's journal parameters; only the one for
    // officials has its short names switched off.
    CorrespondentEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        if (CorrespondentTypeBox->currentIndex() == 1) {
            auto officials = std::make_unique<TOfficialsLookUp>(this, Database, CorrespondentEdit);
            officials->SetUseShortName(false);
            officials->RegJournalParams = data_.RegJournalParams;
            lookUp = std::move(officials);
        } else {
            auto executives = std::make_unique<TExecutivesLookUp>(this, Database, CorrespondentEdit);
            executives->RegJournalParams = data_.RegJournalParams;
            lookUp = std::move(executives);
        }
    };
    // The handbook follows the type the record holds, not the one the box shows.
    CorrespondentEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        // The handbook numbers the types differently from the box: 1 for a nonzero TargetKind, 2
        // for zero. With no current data it gets an empty key.
        OpenCategoryItemsHandbook(this, data_.TargetKind != 0 ? 1 : 2, data ? data->Key : Variant(), nullptr);
    };
}

// The copies take the digits only of what is typed; Enter, Backspace and the other keys pass.
bool TDispListservItemEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key before the field sees it. Text pasted with the mouse brings
    // no key press, so CheckCopies() still has to examine the whole content.
    if (watched == CopiesEdit && event->type() == QEvent::KeyPress && TypesNonDigit(static_cast<QKeyEvent*>(event)))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

// Called on leaving the field and again from takeOver(), since acceptance need not follow a move
// out of the field. The record receives the number only after the check passes; a refused entry
// leaves the earlier number in place.
bool TDispListservItemEditorForm::CheckCopies()
{
    int copies = 0;
    if (!CheckIntegerEdit(this, CopiesEdit, QString(), &copies, TAllowEmpty::No, nullptr,
                          rz::lookups::AboveZero(_strTooFewCopies)))
        return false;
    data_.DISPOSITIVE_DOC_COPIES = copies;
    return true;
}

// Moves the input into the record and returns false at the first refusal. The checks run from the
// addressee to the copies, so one attempt reports one problem.
bool TDispListservItemEditorForm::takeOver()
{
    // Stored before the query is built, because the query chooses its addressee column by
    // TargetKind.
    data_.TargetKind = CorrespondentTypeBox->currentIndex() == 1 ? 1 : 0;
    if (!data_.EXECUTIVE_ID.HasValue()) {
        ShowMessageBox(this, _strNoCorrespondent, MB_OK | MB_ICONERROR, CorrespondentEdit);
        return false;
    }
    if (checkQuery_) {
        // Counts the other items of the same list with this addressee. For document 7, item 12 and
        // executive 5 the condition reads DISPOSITIVE_DOC_ID=7 AND DISPOSITIVE_MAILING_LIST_ID!=12
        // AND EXECUTIVE_ID=5. Leaving out the item's own row lets an existing item be accepted
        // with its addressee unchanged.
        const int others = rz::lookups::CountOtherItems(this, checkQuery_, kWindowCode, [this](TIBQuery& q) {
            q.SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM ") +
                         (data_.TemplateMode ? QStringLiteral("TEMPLATE_MAILING_LIST_VIEW WHERE MAILING_LIST_TEMPLATE_ID")
                                             : QStringLiteral("DISPOSITIVE_MAILING_LIST_VIEW WHERE DISPOSITIVE_DOC_ID")) +
                         QStringLiteral("=:DOCID AND DISPOSITIVE_MAILING_LIST_ID!=:ID AND ") +
                         (data_.TargetKind != 0 ? QStringLiteral("OFFICIAL_ID") : QStringLiteral("EXECUTIVE_ID")) +
                         QStringLiteral("=:CORRID"));
            q.ParamByName(QStringLiteral("DOCID")).SetAsInteger(data_.OwnerId);
            // Bound as an integer: in SQL a comparison with NULL is never true, so a NULL here
            // would make the count 0 and hide every repetition.
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
            q.ParamByName(QStringLiteral("CORRID")).SetValue(data_.EXECUTIVE_ID.Key);
        });
        // A negative result is no count, so the item is not accepted while the repetition remains
        // undecided.
        if (others < 0)
            return false;
        if (others > 0) {
            ShowMessageBox(this, Format(_strCorrespondentExists, QStringList{data_.EXECUTIVE_ID.GetText(0)}), MB_OK | MB_ICONERROR,
                           CorrespondentEdit);
            return false;
        }
    }
    // In a template the field was never filled, so storing its text would overwrite the record's
    // value with an empty one.
    if (!data_.TemplateMode)
        data_.ADD_SEND_INFO = AddInfoEdit->text().trimmed();
    // The last check decides the result and also stores the number of copies.
    return CheckCopies();
}

