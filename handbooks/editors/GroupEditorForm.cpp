/*
 * Builds the dialog of one selection group, fills it for an existing group and, when the user
 * accepts, copies the checked entries into data_ without writing to the database. takeOver does
 * the copying; it uses CountText and the query made in the constructor to see whether the name is
 * repeated within the pack. The sort order has one check, used both on leaving its field and on
 * accepting.
 */
#include "handbooks/editors/GroupEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/ListRecordEditorTexts.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using rz::editors::RequireText;

namespace {
// The help topic of "Прийняти", which the dialogs of the handbooks share.
constexpr int kCommitHelpContext = 999;
} // namespace

// buildWindow comes first because the rest fills the controls it creates. A new group keeps the
// defaults set there: empty texts and the data type.
TGroupEditorForm::TGroupEditorForm(TSelectionGroupData& data, QWidget* owner, TIBDatabase* database,
                                   TIBTransaction* transaction)
    : TRecordEditorForm(data, owner, database, transaction), data_(data)
{
    setObjectName(QStringLiteral("GroupEditorForm"));
    buildWindow();
    if (data_.HasId()) {
        setWindowTitle(Esr::_strSelectionGroupEdit);
        NameEdit->setText(data_.Text);
        // Only types 0 and 2 need a button set. For 1, or a value outside the three, the data
        // button checked by buildWindow stays on; checking another button clears it, as radio
        // buttons of one parent exclude each other.
        if (data_.GROUP_TYPE == 0)
            HeaderButton->setChecked(true);
        else if (data_.GROUP_TYPE == 2)
            ResultButton->setChecked(true);
        // A sort order of 0 is shown as an empty field, which checkSortOrder accepts.
        if (data_.SORT_ORDER != 0)
            SortOrderEdit->setText(QString::number(data_.SORT_ORDER));
        CommentEdit->setPlainText(data_.SecondText);
    } else {
        setWindowTitle(Esr::_strSelectionGroupAdd);
    }
    checkQuery_ = rz::editors::CreateCheckQuery(this);
}

// Creates and places the controls without reading data_, so it serves new and existing groups
// alike.
void TGroupEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ParamsBox = new QGroupBox(Lresr::_strGroupBox, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    NameEdit = new TLazyEdit(ParamsBox);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setToolTip(Lresr::_strGroupNameHint);
    NameEdit->setMaxLength(80);
    GroupTypeBox = new QGroupBox(Lresr::_strGroupTypeBox, ParamsBox);
    GroupTypeBox->setObjectName(QStringLiteral("GroupTypeBox"));
    const auto radio = [this](const char* name, const ResourceString& caption) {
        auto* b = new QRadioButton(caption, GroupTypeBox);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    HeaderButton = radio("HeaderButton", Lresr::_strHeader);
    DataButton = radio("DataButton", Lresr::_strData);
    ResultButton = radio("ResultButton", Lresr::_strResult);
    DataButton->setChecked(true);
    auto* types = new QHBoxLayout(GroupTypeBox);
    for (QRadioButton* b : {HeaderButton, DataButton, ResultButton})
        types->addWidget(b);
    SortOrderEdit = new TLazyEdit(ParamsBox);
    SortOrderEdit->setObjectName(QStringLiteral("SortOrderEdit"));
    SortOrderEdit->setToolTip(Lresr::_strSortOrderHint);
    SortOrderEdit->SetAlignment(taCenter);
    CommentEdit = new TLazyMemo(ParamsBox);
    CommentEdit->setObjectName(QStringLiteral("CommentEdit"));
    CommentEdit->setToolTip(Lresr::_strCommentHint);
    CommentEdit->SetMaxLength(300);
    // The filter sees the memo's keys before the memo does, which lets eventFilter take Esc away
    // from it.
    CommentEdit->installEventFilter(this);

    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(ParamsBox, caption, buddy);
    };
    auto* grid = new QGridLayout(ParamsBox);
    grid->addWidget(label(Lresr::_strGroupName, NameEdit), 0, 0, 1, 2);
    grid->addWidget(NameEdit, 1, 0, 1, 2);
    grid->addWidget(GroupTypeBox, 2, 0, 2, 1);
    grid->addWidget(label(Lresr::_strSortOrder, SortOrderEdit), 2, 1);
    grid->addWidget(SortOrderEdit, 3, 1);
    grid->addWidget(label(Lresr::_strComment, CommentEdit), 4, 0, 1, 2);
    grid->addWidget(CommentEdit, 5, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    ChainTabOrder({NameEdit, HeaderButton, DataButton, ResultButton, SortOrderEdit, CommentEdit});

    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, ParamsBox));
    acCommit->setProperty("HelpContext", kCommitHelpContext);
    resize(ScaleValue(380), ScaleValue(260));

    // Focus may move on from the field only when its text passes the check that takeOver makes
    // again later.
    SortOrderEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = checkSortOrder(); };
}

// The group's own id is excluded, so keeping its name does not count as a repeat. For pack 7 and
// group 12 the condition reads GROUP_PACK_ID=7 AND DATA_GROUP_ID!=12. Only numbers are joined into
// the text; the name is left as a parameter, so quotes in it need no escaping.
QString TGroupEditorForm::CountText() const
{
    return QStringLiteral("SELECT COUNT(*) AS RESULT FROM ANALYSIS_DATA_GROUPS_VIEW WHERE GROUP_PACK_ID=")
           + QString::number(data_.GROUPPACKID) + QStringLiteral(" AND DATA_GROUP_ID!=")
           + QString::number(VarToId(data_.Id)) + QStringLiteral(" AND ") + GetUpperFunctionName()
           + QStringLiteral("(DATA_GROUP_NAME)=:GROUP_NAME");
}

// Hands data_.SORT_ORDER to the check as the place for the number, and lets the field be blank.
bool TGroupEditorForm::checkSortOrder()
{
    return CheckIntegerEdit(this, SortOrderEdit, QString(), &data_.SORT_ORDER, TAllowEmpty::Yes, nullptr);
}

// In the comment Esc cancels the dialog, as everywhere else in it.
bool TGroupEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, since only a key event may be read as QKeyEvent.
    if (watched == CommentEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        acCancel->trigger();
        // Returning true ends the handling of the key, so the memo does not receive it as well.
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

// Runs the checks in the order of the fields and stops at the first refusal. Values copied before
// it remain in data_, so the caller may use data_ only after true.
bool TGroupEditorForm::takeOver()
{
    if (!RequireText(this, NameEdit, Esr::_strSelectionGroupEM1))
        return false;
    data_.Text = NameEdit->text().trimmed();
    // Both sides are compared in upper case: the column through the database function, the name
    // through toUpper. "Total" and "TOTAL" are therefore the same name.
    const int taken = rz::editors::CountResult(checkQuery_, this, wcAnalysisDataGroups, CountText(), [&](TIBQuery* q) {
        q->ParamByName(QStringLiteral("GROUP_NAME")).SetAsString(data_.Text.toUpper());
    });
    // A nonzero count only asks; any answer but Yes keeps the dialog's entry from being accepted.
    if (taken != 0
        && ShowMessageBox(this, Esr::_strSelectionGroupEM2, MB_YESNO | MB_ICONERROR, NameEdit) != IDYES)
        return false;
    // The reverse of the constructor's mapping: header 0, result 2, everything else 1.
    data_.GROUP_TYPE = HeaderButton->isChecked() ? 0 : ResultButton->isChecked() ? 2 : 1;
    if (!checkSortOrder())
        return false;
    QString comment = CommentEdit->toPlainText();
    // Only the end is trimmed, unlike the name: leading spaces and blank lines are kept as typed.
    // "  a " followed by a line break becomes "  a".
    while (!comment.isEmpty() && comment.back().isSpace())
        comment.chop(1);
    data_.SecondText = comment;
    return true;
}


// Until this has run, ShowGroupEditor has not been given this form by the code here.
void RegisterGroupEditor() { ShowGroupEditor.RegisterCard<TGroupEditorForm>(); }
