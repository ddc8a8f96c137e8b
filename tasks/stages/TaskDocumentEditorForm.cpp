/*
 * Shows one answer document of a task for entry or editing and puts the entries into its
 * TTaskDocumentData. The constructor builds the controls, applies the record's read-only and
 * editable flags and then fills the fields; on closing, CloseQuery hands takeOver to
 * AcceptCardClosing as the step that checks and stores them. The author, the signer and the date
 * do not wait for that step: the look-up edits and the date check work on the record's own members
 * through pointers, so these can change while the window is still open.
 */
#include "tasks/stages/TaskDocumentEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "platform/Trims.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/Taskdocumentdata.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const ResourceString _strAnswerBox{"TaskDocumentEditor", "Відповідь"};
const ResourceString _strDocType{"TaskDocumentEditor", "Тип"};
// The position in this list is what the record keeps as FDocType and what is compared with
// tdtAnswer and tdtDraftAnswer, so the order of the lines must not change.
const ResourceString _strDocTypes{"TaskDocumentEditor", "Документ\nПроект"};
const ResourceString _strDocDate{"TaskDocumentEditor", "Дата"};
const ResourceString _strDocDateHint{"TaskDocumentEditor", "Дата документа"};
const ResourceString _strDocNumber{"TaskDocumentEditor", "Номер"};
const ResourceString _strDocNumberHint{"TaskDocumentEditor", "Номер документа"};
const ResourceString _strVersion{"TaskDocumentEditor", "Версія"};
const ResourceString _strVersionHint{"TaskDocumentEditor", "Версія документа"};
// Positions 0, 1 and 2 choose the author's look-up and handbook in buildWindow and are stored as
// FExecutiveClass; the order is fixed by that.
const ResourceString _strExecutiveClasses{"TaskDocumentEditor", "Виконавець\nКуратор\nКореспондент"};
const ResourceString _strExecutive{"TaskDocumentEditor", "Підготував"};
const ResourceString _strContent{"TaskDocumentEditor", "Стислий зміст"};
const ResourceString _strContentHint{"TaskDocumentEditor", "Стислий зміст документа"};
const ResourceString _strOfficial{"TaskDocumentEditor", "За підписом"};
const ResourceString _strOfficialHint{"TaskDocumentEditor", "Посадова особа що підписує документ"};
const ResourceString _strComment{"TaskDocumentEditor", "Додатково"};
const ResourceString _strCommentHint{"TaskDocumentEditor", "Додаткова інформація"};

// Shared by the content and the additional text, in characters.
constexpr int kTextLimit = 1000;

TLazyEdit* lazyEdit(QWidget* parent, const char* name, const ResourceString& hint, TAlignment alignment)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->SetAlignment(alignment);
    return edit;
}

// A disabled entry shows the button face, as the dialog's fixed fields do.
void paintDisabled(QWidget* control)
{
    if (control->isEnabled())
        return;
    QPalette palette = control->palette();
    // Only the background role changes, so the text colour stays that of a disabled control.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    control->setPalette(palette);
}

} // namespace

TTaskDocumentEditorForm::TTaskDocumentEditorForm(TTaskDocumentData& data, QWidget* owner, TIBDatabase* database,
                                                 TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("TaskDocumentEditorForm"));
    // Has to come first: everything below works on the controls it creates.
    buildWindow();
    // The creation time is shown even at midnight, which DateTimeToStr leaves out.
    setWindowTitle((data_.HasId() ? Cesr::_strExecutiveAnswerEdit : Cesr::_strExecutiveAnswerAdd).toString()
                   + QLatin1Char(' ') + FormatDateTime(QStringLiteral("ddddd tt"), data_.FCreationDate));
    const bool readOnly = data_.ReadOnly;
    if (readOnly) {
        acCommit->setEnabled(false);
        acCommit->setVisible(false);
    }
    // The type box is not locked here; DocTypeBoxChange puts its value back when the record is
    // read-only.
    DocDateEdit->setReadOnly(readOnly);
    DocNumberEdit->setReadOnly(readOnly);
    ContentMemo->setReadOnly(readOnly);
    // The author's class and the author have flags of their own, apart from ReadOnly, so either
    // may be fixed in a record that is otherwise editable.
    ExecutiveClassBox->setEnabled(data_.FExecutiveClassEditable);
    ExecutiveEdit->setEnabled(data_.FExecutiveEditable);
    // Must follow setEnabled: the state is looked at once, at the call, and later changes do not
    // repaint the control.
    paintDisabled(ExecutiveClassBox);
    paintDisabled(ExecutiveEdit);
    for (TLookUpEdit* edit : {ExecutiveEdit, OfficialEdit}) {
        // Locking the text alone would leave the look-up button working, so both are set.
        edit->setReadOnly(readOnly);
        edit->SetButtonEnabled(!readOnly);
    }
    CommentEdit->setReadOnly(readOnly);
    if (GetApplicationSettings().DateMaskedEdit)
        DocDateEdit->SetEditMask(DateEditMask);
    fillControls();
}

void TTaskDocumentEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    AnswerBox = new QGroupBox(_strAnswerBox, this);
    AnswerBox->setObjectName(QStringLiteral("AnswerBox"));
    auto* grid = new QGridLayout(AnswerBox);

    DocTypeBox = new TLazyComboBox(AnswerBox, TComboStyle::DropDownList);
    DocTypeBox->setObjectName(QStringLiteral("DocTypeBox"));
    DocTypeBox->addItems(_strDocTypes.toString().split(u'\n'));
    DocDateEdit = lazyEdit(AnswerBox, "DocDateEdit", _strDocDateHint, taCenter);
    DocNumberEdit = lazyEdit(AnswerBox, "DocNumberEdit", _strDocNumberHint, taCenter);
    DocNumberEdit->setMaxLength(30);
    FitDateWidth(*this, {DocDateEdit});
    DocNumberEdit->setMinimumWidth(ScaleValue(90));
    VersionEdit = lazyEdit(AnswerBox, "VersionEdit", _strVersionHint, taCenter);
    // The version is only displayed. Click focus keeps the field out of the Tab sequence while its
    // text can still be selected with the mouse.
    VersionEdit->setReadOnly(true);
    VersionEdit->setFocusPolicy(Qt::ClickFocus);
    ExecutiveClassBox = new TLazyComboBox(AnswerBox, TComboStyle::DropDownList);
    ExecutiveClassBox->setObjectName(QStringLiteral("ExecutiveClassBox"));
    ExecutiveClassBox->addItems(_strExecutiveClasses.toString().split(u'\n'));
    ExecutiveEdit = new TLookUpEdit(AnswerBox);
    ExecutiveEdit->setObjectName(QStringLiteral("ExecutiveEdit"));
    ExecutiveEdit->SetButtonWidth(15);
    ExecutiveEdit->SetDataNeeded(true);
    ExecutiveEdit->SetDefaultText(QStringLiteral("%"));
    ContentMemo = new TLazyMemo(AnswerBox);
    ContentMemo->setObjectName(QStringLiteral("ContentMemo"));
    ContentMemo->setToolTip(_strContentHint);
    ContentMemo->SetWantReturns(false);
    ContentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ContentMemo->SetMaxLength(kTextLimit);
    // Lets eventFilter see the memo's keys before the memo handles them.
    ContentMemo->installEventFilter(this);
    OfficialEdit = new TLookUpEdit(AnswerBox);
    OfficialEdit->setObjectName(QStringLiteral("OfficialEdit"));
    // There is no button for the signer; the pick is started from eventFilter instead.
    OfficialEdit->SetButtonWidth(0);
    OfficialEdit->SetDefaultText(QStringLiteral("%"));
    OfficialEdit->setToolTip(_strOfficialHint);
    CommentEdit = lazyEdit(AnswerBox, "CommentEdit", _strCommentHint, taLeftJustify);
    CommentEdit->setMaxLength(kTextLimit);

    auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(AnswerBox, text, buddy);
    };
    // Row 0 sets the width at eight columns, four pairs of label and field. The rows below fill
    // the same eight: a label and a span of seven, or for the author a label, the class box and a
    // span of six. A new pair in row 0 means widening these spans.
    grid->addWidget(label(_strDocType, DocTypeBox), 0, 0);
    grid->addWidget(DocTypeBox, 0, 1);
    grid->addWidget(label(_strDocDate, DocDateEdit), 0, 2);
    grid->addWidget(DocDateEdit, 0, 3);
    grid->addWidget(label(_strDocNumber, DocNumberEdit), 0, 4);
    grid->addWidget(DocNumberEdit, 0, 5);
    grid->addWidget(label(_strVersion, VersionEdit), 0, 6);
    grid->addWidget(VersionEdit, 0, 7);
    grid->addWidget(label(_strExecutive, ExecutiveEdit), 1, 0);
    grid->addWidget(ExecutiveClassBox, 1, 1);
    grid->addWidget(ExecutiveEdit, 1, 2, 1, 6);
    grid->addWidget(label(_strContent, ContentMemo), 2, 0, Qt::AlignTop);
    grid->addWidget(ContentMemo, 2, 1, 1, 7);
    grid->addWidget(label(_strOfficial, OfficialEdit), 3, 0);
    grid->addWidget(OfficialEdit, 3, 1, 1, 7);
    grid->addWidget(label(_strComment, CommentEdit), 4, 0);
    grid->addWidget(CommentEdit, 4, 1, 1, 7);
    ChainTabOrder({DocTypeBox, DocDateEdit, DocNumberEdit, VersionEdit, ExecutiveClassBox, ExecutiveEdit, ContentMemo,
                   OfficialEdit, CommentEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AnswerBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(520), ScaleValue(260));

    // Both handlers are connected after the lists are filled: adding items to an empty combo box
    // moves its index from -1 to 0, and that signal would run ExecutiveClassBoxChange and clear
    // the author in the record.
    connect(DocTypeBox, &QComboBox::currentIndexChanged, this, [this] { DocTypeBoxChange(); });
    connect(ExecutiveClassBox, &QComboBox::currentIndexChanged, this, [this] { ExecutiveClassBoxChange(); });
    // Leaving the date field runs the same check as committing: an empty date passes for a draft
    // and not for an answer.
    DocDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = checkDate(DocTypeBox->currentIndex() == tdtDraftAnswer);
    };
    // The author is looked up in the handbook of the class chosen beside it.
    ExecutiveEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The class is read from the box and not from the record, which keeps the old class until
        // takeOver. With nothing chosen the index is -1 and no look-up is created.
        switch (ExecutiveClassBox->currentIndex()) {
        case 0:
            lookUp = std::make_unique<TExecutivesLookUp>(this, Database, edit);
            break;
        case 1: {
            auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
            officials->SetUseShortName(false);
            lookUp = std::move(officials);
            break;
        }
        case 2:
            lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
            break;
        default:
            break;
        }
    };
    ExecutiveEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        const int index = ExecutiveClassBox->currentIndex();
        // Class 0 opens kind 2, class 1 opens kind 1 and anything else opens kind 6. Kind 1 is
        // also the one the signer's field opens, as both choose among officials.
        openCategoryItems(index == 0 ? 2 : index == 1 ? 1 : 6, data);
    };
    OfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) { openCategoryItems(1, data); };
    // The signer is typed freely; a double click or Ctrl+Enter picks him from the officials.
    OfficialEdit->installEventFilter(this);
}

void TTaskDocumentEditorForm::openCategoryItems(int categoryKind, TLookUpEditData* data)
{
    // With no data the handbook gets an empty key.
    OpenCategoryItemsHandbook(this, categoryKind, data ? data->Key : Variant());
}

// Returns true only when an official was picked. The look-up works on FSignOfficial itself through
// the request, not on a copy, so the state to return to has to be kept here.
bool TTaskDocumentEditorForm::PickSignOfficial(const QString& searchText)
{
    if (data_.ReadOnly)
        return false;
    TLookUpRequest request;
    request.Data = &data_.FSignOfficial;
    request.TextIndex = 0;
    request.SearchText = searchText;
    // Taken before the look-up is built, because from then on it holds a pointer to the record's
    // signer.
    const QString text = OfficialEdit->text();
    const Variant key = data_.FSignOfficial.Key;
    TOfficialsLookUp lookUp(this, Database, request);
    if (lookUp.Execute(false)) {
        // The field is redrawn from the record, which now holds the picked official, and the focus
        // moves on to the next field.
        OfficialEdit->UpdateText();
        CommentEdit->setFocus();
        return true;
    }
    // Nothing picked: what was typed, and the official it named, stay.
    data_.FSignOfficial.Key = key;
    OfficialEdit->setText(text);
    return false;
}

void TTaskDocumentEditorForm::fillControls()
{
    // Without the blockers, filling the boxes would run their change handlers. For a stored class
    // 2 the box would go from 0 to 2, and ExecutiveClassBoxChange would clear FExecutive before it
    // is shown. They hold until the end of the method.
    const QSignalBlocker typeBlocker(DocTypeBox);
    const QSignalBlocker classBlocker(ExecutiveClassBox);
    DocTypeBox->setCurrentIndex(data_.FDocType);
    // A date whose whole part is 0 means no date, so the field stays empty; 0.5, a bare time of
    // day, counts as none too.
    if (Trunc(data_.FDocDate) != 0)
        DocDateEdit->setText(DateToStr(data_.FDocDate));
    DocNumberEdit->setText(data_.FDocNumber);
    VersionEdit->setText(QString::number(data_.FVersion));
    ContentMemo->setPlainText(data_.FContent);
    ExecutiveClassBox->setCurrentIndex(data_.FExecutiveClass);
    ExecutiveEdit->SetData(&data_.FExecutive);
    OfficialEdit->SetData(&data_.FSignOfficial);
    // A signer without a key is a name that was typed, kept in value 0. This is the counterpart of
    // takeOver, which stores it there.
    if (!data_.FSignOfficial.HasValue())
        OfficialEdit->setText(VarToStr(data_.FSignOfficial.GetValue(0)));
    CommentEdit->setText(data_.FComment);
}

bool TTaskDocumentEditorForm::checkDate(bool emptyAllowed)
{
    // The check is given FDocDate itself, which is why takeOver has no assignment of its own for
    // the date.
    return CheckDateEdit(this, DocDateEdit, &data_.FDocDate, emptyAllowed ? TAllowEmpty::Yes : TAllowEmpty::No,
                         nullptr, TClearTime::Yes);
}

void TTaskDocumentEditorForm::DocTypeBoxChange()
{
    // The blocker keeps the restoring call from triggering this handler again. In an editable
    // record nothing happens here; the type is read when it is needed.
    if (data_.ReadOnly) {
        const QSignalBlocker blocker(DocTypeBox);
        DocTypeBox->setCurrentIndex(data_.FDocType);
    }
}

// Another class means another handbook: the person picked so far is dropped, to be chosen again.
void TTaskDocumentEditorForm::ExecutiveClassBoxChange()
{
    // The box is disabled by FExecutiveClassEditable alone, so in a read-only record it may still
    // be turned; the stored class is then put back and the author kept.
    if (data_.ReadOnly || !data_.FExecutiveClassEditable) {
        const QSignalBlocker blocker(ExecutiveClassBox);
        ExecutiveClassBox->setCurrentIndex(data_.FExecutiveClass);
        return;
    }
    data_.FExecutive.Clear(true);
    ExecutiveEdit->UpdateText();
}

bool TTaskDocumentEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == OfficialEdit) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // A double click searches with "%" whatever has been typed, while Ctrl+Enter below
            // searches with the field's text. Returning true keeps either event from the edit
            // itself.
            RunUserAction(this, [this] { PickSignOfficial(QStringLiteral("%")); });
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Return is the main key and Enter the one on the keypad; both are accepted. Without
            // Ctrl the key goes on to the base class.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
                RunUserAction(this, [this] { PickSignOfficial(OfficialEdit->text()); });
                return true;
            }
        }
    }
    if (watched == ContentMemo && LeaveMemoByKey(event, acCancel, VersionEdit, Qt::OtherFocusReason))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

// Checks run from the top of the window down and stop at the first failure, with false as the
// result. Values are stored as they pass, so after a refusal the record already holds the entries
// above the failing one.
bool TTaskDocumentEditorForm::takeOver()
{
    // Stored first, because the rules for the date and the number both depend on it.
    data_.FDocType = DocTypeBox->currentIndex();
    if (!checkDate(data_.FDocType == tdtDraftAnswer))
        return false;
    data_.FDocNumber = Trim(DocNumberEdit->text());
    // Trimmed beforehand, so a number of spaces counts as missing. A draft may go without one.
    if (data_.FDocType == tdtAnswer && data_.FDocNumber.isEmpty()) {
        ShowMessageBox(this, Cesr::_strExecutiveAnswerEM1, MB_OK | MB_ICONERROR, DocNumberEdit);
        return false;
    }
    data_.FExecutiveClass = ExecutiveClassBox->currentIndex();
    // No text is read from the field: the look-up edit keeps FExecutive up to date, and only an
    // author picked from a handbook has a value there.
    if (!data_.FExecutive.HasValue()) {
        ShowMessageBox(this, Cesr::_strExecutiveAnswerEM2, MB_OK | MB_ICONERROR, ExecutiveEdit);
        return false;
    }
    data_.FContent = Trim(ContentMemo->toPlainText());
    if (data_.FContent.isEmpty()) {
        ShowMessageBox(this, Cesr::_strExecutiveAnswerEM5, MB_OK | MB_ICONERROR, ContentMemo);
        return false;
    }
    // A picked signer is in the record already and is left alone; otherwise the typed text goes to
    // value 0, even when it is empty, since the signer is not required.
    if (!data_.FSignOfficial.HasValue())
        data_.FSignOfficial.SetValue(0, Variant(Trim(OfficialEdit->text())));
    data_.FComment = Trim(CommentEdit->text());
    return true;
}

bool TTaskDocumentEditorForm::CloseQuery()
{
    // The second callback reports a modification only for a record that has an id, so for a new
    // answer it gives false whatever has been entered.
    return AcceptCardClosing(
        this, ExecResult, [this] { return takeOver(); }, [this] { return data_.HasId() && data_.IsModified(); });
}
