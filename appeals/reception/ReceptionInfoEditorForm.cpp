/*
 * Edits one reception directly in the record the caller passes by reference. The constructor
 * builds the controls, fills them from the record and locks them when it is read-only. The date
 * and the hours go into the record as the focus leaves their edits, while the place and the
 * comment are taken only on OK. CloseQuery then runs the whole check, ending with a database count
 * of the official's other receptions on that date, and keeps the window open if anything is
 * refused. Writing the row is left to the caller.
 */
#include "appeals/reception/ReceptionInfoEditorForm.h"

#include "appeals/reception/Ofsr.h"
#include "appeals/reception/ReceptionEntryParts.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/EditorChecks.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Categoryrecords.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCheckCode = 0x1F00C;
// The reception's own ID is excluded, so an existing reception saved again with its date unchanged
// does not collide with itself.
const QString kDateCheck = QStringLiteral("SELECT COUNT(*) AS RESULT FROM PRS_VIEW WHERE CITIZEN_PICKUP_ID=:OFFICIAL AND "
                                          "RECEPTION_SCHEDULE_ID!=:ID AND RECEPTION_DATE=:DATE");

using rz::handbooks::RefuseEntry;

// "Прізвище І.П. - " of the official whose reception it is.
QString officialPrefix(const TOfficialData* official)
{
    // Without an official the title consists of its tail alone. An empty first or middle name
    // drops its initial together with the dot, so a missing middle name gives "Прізвище І. - ".
    if (!official)
        return QString();
    QString text = official->LASTNAME + u' ';
    if (!official->FIRSTNAME.isEmpty())
        text += official->FIRSTNAME.left(1) + u'.';
    if (!official->MIDDLENAME.isEmpty())
        text += official->MIDDLENAME.left(1) + u'.';
    return text + QStringLiteral(" - ");
}

} // namespace

TReceptionInfoEditorForm::TReceptionInfoEditorForm(TReceptionScheduleData& data, QWidget* owner, TIBDatabase* database,
                                                   TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("ReceptionInfoEditorForm"));
    // The controls and actions must exist before the rest of the constructor, which sets masks and
    // texts on them and may disable acCommit.
    buildWindow();
    // Without a database query_ stays null, and checkEntry then accepts the entry without looking
    // for another reception on the date.
    if (LocalDataModule && LocalDataModule->Database()) {
        query_ = LocalDataModule->AddQuery(false, true, 0);
        query_->Query()->SetSQLText(kDateCheck);
    }
    if (GetApplicationSettings().DateMaskedEdit)
        ReceptionDateEdit->SetEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit) {
        ReceptionTimeFromEdit->SetEditMask(TimeEditMask);
        ReceptionTimeToEdit->SetEditMask(TimeEditMask);
    }
    setWindowTitle(officialPrefix(data_.Official) + (data_.HasId() ? Ofsr::_strPRSEditTail : Ofsr::_strPRSAddTail));
    // A date whose whole part is zero counts as not set, and its edit stays empty.
    if (int(data_.RECEPTION_DATE) != 0)
        ReceptionDateEdit->setText(DateToStr(data_.RECEPTION_DATE));
    data_.RECEPTION_TIME_FROM_TO.ShowTimes(ReceptionTimeFromEdit, ReceptionTimeToEdit, false);
    ShowTextWhole(ReceptionPlaceMemo, data_.RECEPTION_PLACE, rz::reception::kReceptionPlaceLength);
    ShowTextWhole(CommentMemo, data_.RECEPTION_COMMENT, rz::reception::kReceptionCommentLength);
    // The edits become read-only rather than disabled, and the commit action is switched off so
    // that OK cannot take the entry.
    if (data_.ReadOnly) {
        for (TLazyEdit* edit : {ReceptionDateEdit, ReceptionTimeFromEdit, ReceptionTimeToEdit})
            edit->setReadOnly(true);
        ObtainTypeEdit->setReadOnly(true);
        ObtainTypeEdit->SetButtonEnabled(false);
        ReceptionPlaceMemo->setReadOnly(true);
        CommentMemo->setReadOnly(true);
        acCommit->setEnabled(false);
    }
}

// The edit points into the caller's record, and as a child widget it is destroyed only after this
// body, in the base destructor. Detaching it first keeps it from using the record while the window
// is torn down.
TReceptionInfoEditorForm::~TReceptionInfoEditorForm() { ObtainTypeEdit->SetData(nullptr); }

void TReceptionInfoEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ReceptionBox = new QGroupBox(Ofsr::_strReceptionBox, this);
    ReceptionBox->setObjectName(QStringLiteral("ReceptionBox"));
    auto* grid = new QGridLayout(ReceptionBox);
    // The lengths given below leave room for dd.mm.yyyy in the date (10 characters) and hh:mm:ss
    // in the hours (8).
    const auto edit = [this](const char* name, int length) {
        auto* e = new TLazyEdit(ReceptionBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(length);
        e->SetAlignment(taCenter);
        return e;
    };
    ReceptionDateEdit = edit("ReceptionDateEdit", 10);
    ReceptionTimeFromEdit = edit("ReceptionTimeFromEdit", 8);
    ReceptionTimeToEdit = edit("ReceptionTimeToEdit", 8);
    ObtainTypeEdit = new TLookUpEdit(ReceptionBox);
    ObtainTypeEdit->setObjectName(QStringLiteral("ObtainTypeEdit"));
    ObtainTypeEdit->SetDefaultText(QStringLiteral("%"));
    const auto memo = [this](const char* name) {
        auto* m = new TLazyMemo(ReceptionBox);
        m->setObjectName(QString::fromLatin1(name));
        // Routes the memo's key presses through eventFilter, which needs to see Esc before the
        // memo does.
        m->installEventFilter(this);
        return m;
    };
    // Their lengths come with their texts.
    ReceptionPlaceMemo = memo("ReceptionPlaceMemo");
    CommentMemo = memo("CommentMemo");
    const auto label = [this, grid](const QString& caption, QWidget* buddy, int row, int column, int span) {
        grid->addWidget(BuddyLabel(ReceptionBox, caption, buddy), row, column, 1, span);
    };
    label(Ofsr::_strReceptionDate, ReceptionDateEdit, 0, 0, 1);
    label(Ofsr::_strHoursFrom, ReceptionTimeFromEdit, 0, 1, 1);
    label(Ofsr::_strTimeTo, ReceptionTimeToEdit, 0, 2, 1);
    grid->addWidget(ReceptionDateEdit, 1, 0);
    grid->addWidget(ReceptionTimeFromEdit, 1, 1);
    grid->addWidget(ReceptionTimeToEdit, 1, 2);
    label(Ofsr::_strObtainType, ObtainTypeEdit, 2, 0, 3);
    grid->addWidget(ObtainTypeEdit, 3, 0, 1, 3);
    label(Ofsr::_strPlace, ReceptionPlaceMemo, 4, 0, 3);
    grid->addWidget(ReceptionPlaceMemo, 5, 0, 1, 3);
    label(Ofsr::_strComment, CommentMemo, 6, 0, 3);
    grid->addWidget(CommentMemo, 7, 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ReceptionBox, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    resize(ScaleValue(360), ScaleValue(330));

    // An empty or invalid date keeps the focus here, since canSet takes the result of the check.
    // checkEntry repeats the same check on OK.
    ReceptionDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckDateEdit(this, ReceptionDateEdit, &data_.RECEPTION_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes);
    };
    rz::reception::BindReceptionHours(this, ReceptionTimeFromEdit, ReceptionTimeToEdit, data_.RECEPTION_TIME_FROM_TO);
    rz::reception::BindObtainTypeEdit(this, ObtainTypeEdit, data_.OBTAIN_TYPE_ID);
}

// Esc in the memos cancels the editor.
bool TReceptionInfoEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, because only a key event may be read as QKeyEvent.
    // Returning true stops Esc from reaching the memo as well.
    if (event->type() == QEvent::KeyPress && (watched == ReceptionPlaceMemo || watched == CommentMemo)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        acCancel->trigger();
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

// Runs the checks from cheap to costly: the date, the hours, then the database. The date and hours
// are read again here because OK can come while the focus is still in an edit. The texts are
// stored before the query, so they are already in the record if the date turns out to be taken.
bool TReceptionInfoEditorForm::checkEntry()
{
    TTerm& hours = data_.RECEPTION_TIME_FROM_TO;
    if (!CheckDateEdit(this, ReceptionDateEdit, &data_.RECEPTION_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes)
        || !rz::reception::CheckReceptionHours(this, ReceptionTimeFromEdit, ReceptionTimeToEdit, hours))
        return false;
    data_.RECEPTION_PLACE = ReceptionPlaceMemo->toPlainText().trimmed();
    data_.RECEPTION_COMMENT = CommentMemo->toPlainText().trimmed();
    if (!query_)
        return true;
    TIBQuery* q = query_->Query();
    // The query may still be open from an earlier refused attempt, so it is closed before it gets
    // new parameters.
    q->Close();
    // A record without an official is looked up under key 0.
    q->ParamByName(QStringLiteral("OFFICIAL")).SetAsInteger(data_.Official ? VarToId(data_.Official->Id) : 0);
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
    q->ParamByName(QStringLiteral("DATE")).SetAsDate(data_.RECEPTION_DATE);
    int taken = 0;
    // A check that could not be completed counts as a refusal: TCheckRefused becomes false, and
    // the window stays open for another attempt.
    try {
        taken = rz::handbooks::QueryResult(query_, LocalDataModule, kCheckCode, this);
    } catch (const rz::handbooks::TCheckRefused&) {
        return false;
    }
    // Any other reception on the date is enough to refuse. The message names the date, and the
    // date edit is passed along as the one to correct.
    if (taken != 0) {
        RefuseEntry(this, Format(Ofsr::_strPRSEM1, QStringList{DateToStr(data_.RECEPTION_DATE)}), ReceptionDateEdit);
        return false;
    }
    return true;
}

bool TReceptionInfoEditorForm::CloseQuery()
{
    // Closed without taking the entry: what the clerk typed is lost only when he says so.
    if (ExecResult != 1)
        return ConfirmDiscardTyped(this);
    if (checkEntry())
        return true;
    // Withdraws the OK after a refusal. If ExecResult stayed 1, closing the window by other means
    // would run the check again and could take the entry. With 2, the next close goes through
    // ConfirmDiscardTyped unless OK is pressed again.
    ExecResult = 2;
    return false;
}
