#include "appeals/reception/PrerecordExecutiveEditorForm.h"

#include "appeals/reception/Rcsr.h"
#include "appeals/reception/ReceptionEditing.h"
#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/MemoKeys.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListItemChecks.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Receptionrecords.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("PrerecordExecutiveEditor", text)
const ResourceString _strExecutiveBox = RS("Дані про виконавця");
const ResourceString _strExecutive = RS("Виконавець");
const ResourceString _strAddInfo = RS("Додаткова інформація");
const ResourceString _strErrands = RS("Доручення");
const ResourceString _strErrandsHint = RS("Зміст персональних доручень по питанню");
#undef RS

constexpr std::int32_t kWindowCode = 0xB01A;
constexpr int kAddInfoLength = 60;
constexpr int kErrandsLength = 200;


} // namespace

TPrerecordExecutiveEditorForm::TPrerecordExecutiveEditorForm(TPrerecordExecutiveData& data, QWidget* owner,
                                                             TIBDatabase* database, TIBTransaction* transaction)
    : TDocumentItemEditorForm(data, transaction, database, owner), data_(data)
{
    setObjectName(QStringLiteral("PrerecordExecutiveEditorForm"));
    buildWindow();
    if (LocalDataModule) {
        checkQuery_ = LocalDataModule->AddQuery(false, true, 0);
        checkQuery_->Query()->SetSQLText(
            QStringLiteral("SELECT COUNT(*) AS RESULT FROM PRERECORDED_ERRANDS_VIEW WHERE PRERECORDED_ERRAND_ID!=:ID "
                           "AND PRERECORDED_QUESTION_ID=:QUESTIONID AND EXECUTIVE_ID=:EXECUTIVEID"));
    }
    setWindowTitle(data_.HasId() ? Rcsr::_strPrerecordedExecutiveEdit : Rcsr::_strPrerecordedExecutiveAdd);
    ExecutiveEdit->SetData(&data_.EXECUTIVE_ID);
    ExecutiveEdit->UpdateText();
    AddInfoEdit->setText(data_.ADD_CE_INFO);
    ErrandsMemo->setPlainText(data_.ERRANDS);
}

TPrerecordExecutiveEditorForm::~TPrerecordExecutiveEditorForm() = default;

void TPrerecordExecutiveEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ExecutiveBox = new QGroupBox(_strExecutiveBox, this);
    ExecutiveBox->setObjectName(QStringLiteral("ExecutiveBox"));
    ExecutiveEdit = new TLookUpEdit(ExecutiveBox);
    ExecutiveEdit->setObjectName(QStringLiteral("ExecutiveEdit"));
    ExecutiveEdit->SetDataNeeded(true);
    ExecutiveEdit->SetDefaultText(QStringLiteral("%"));
    AddInfoEdit = new TLazyEdit(ExecutiveBox);
    AddInfoEdit->setObjectName(QStringLiteral("AddInfoEdit"));
    AddInfoEdit->setToolTip(_strAddInfo);
    AddInfoEdit->setMaxLength(kAddInfoLength);
    ErrandsMemo = new TLazyMemo(ExecutiveBox);
    ErrandsMemo->setObjectName(QStringLiteral("ErrandsMemo"));
    ErrandsMemo->setToolTip(_strErrandsHint);
    ErrandsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ErrandsMemo->installEventFilter(this);
    ErrandsMemo->SetMaxLength(kErrandsLength);

    auto* box = new QVBoxLayout(ExecutiveBox);
    const auto labelled = [&](const ResourceString& text, QWidget* buddy) {
        box->addWidget(BuddyLabel(ExecutiveBox, text, buddy));
        box->addWidget(buddy);
    };
    labelled(_strExecutive, ExecutiveEdit);
    labelled(_strAddInfo, AddInfoEdit);
    labelled(_strErrands, ErrandsMemo);
    ChainTabOrder({ExecutiveEdit, AddInfoEdit, ErrandsMemo});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ExecutiveBox);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    acCommit->setProperty("HelpContext", 999);
    resize(ScaleValue(380), ScaleValue(260));

    ExecutiveEdit->OnSelectData = [this](TLookUpEdit*, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        // The executives the pre-record's organisation may choose.
        auto executives = std::make_unique<TExecutivesLookUp>(this, Database, ExecutiveEdit);
        if (data_.Question && data_.Question->Prerecord)
            executives->DepartmentId = data_.Question->Prerecord->DEPARTMENT_INFO_ID.Key;
        lookUp = std::move(executives);
    };
    ExecutiveEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 2, data ? data->Key : Variant(), nullptr);
    };
}

// Esc in the errands cancels the editor; Shift+Tab goes back to the note.
bool TPrerecordExecutiveEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ErrandsMemo && LeaveMemoByKey(event, acCancel, AddInfoEdit, Qt::OtherFocusReason))
        return true;
    return TDBExtForm::eventFilter(watched, event);
}

bool TPrerecordExecutiveEditorForm::takeOver()
{
    if (!data_.EXECUTIVE_ID.HasValue()) {
        ShowMessageBox(this, Rcsr::_strPrerecordedExecutiveEM1, MB_OK | MB_ICONERROR, ExecutiveEdit);
        return false;
    }
    if (checkQuery_) {
        const int others = rz::lookups::CountOtherItems(this, checkQuery_, kWindowCode, [this](TIBQuery& q) {
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
            q.ParamByName(QStringLiteral("QUESTIONID"))
                .SetValue(data_.Question ? Variant(VarToId(data_.Question->Id)) : Variant::Null());
            q.ParamByName(QStringLiteral("EXECUTIVEID")).SetAsInteger(VarToId(data_.EXECUTIVE_ID.Key));
        });
        if (others < 0)
            return false;
        if (others > 0
            && ShowMessageBox(this, Format(Rcsr::_strPrerecordedExecutiveEM2, QStringList{data_.EXECUTIVE_ID.Text}),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, ExecutiveEdit)
                   != IDYES)
            return false;
    }
    data_.ADD_CE_INFO = AddInfoEdit->text().trimmed();
    data_.ERRANDS = rz::reception::TrimmedRight(ErrandsMemo->toPlainText());
    return true;
}
