#include "appeals/register/BatchQuestionCloseEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/ListLookUps.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const ResourceString _strCaption{"BatchQuestionCloseEditor", "Розгляд по всіх питаннях звернення"};
const ResourceString _strParams{"BatchQuestionCloseEditor", "Параметри розгляду"};
const ResourceString _strReceive{"BatchQuestionCloseEditor", "Надано відповідь"};
const ResourceString _strReceiveDateHint{"BatchQuestionCloseEditor", "Дата надання відповіді"};
const ResourceString _strReceiveTimeHint{"BatchQuestionCloseEditor", "Час надання відповіді"};
const ResourceString _strHighOrgSend{"BatchQuestionCloseEditor", "Відправлено у в/с організацію"};
const ResourceString _strHighOrgSendHint{"BatchQuestionCloseEditor", "Дата відправки у вищестоящу організацію"};
const ResourceString _strControlType{"BatchQuestionCloseEditor", "Перевірка"};
const ResourceString _strControlHint{"BatchQuestionCloseEditor", "Варіант здійсненої перевірки та розгляду"};
const ResourceString _strPersonal{"BatchQuestionCloseEditor", "Безпосередньо на особистому прийомі"};
const ResourceString _strPersonalHint{"BatchQuestionCloseEditor",
                                      "Ознака вирішення питання безпосередньо на особистому прийомі"};
const ResourceString _strValidity{"BatchQuestionCloseEditor", "Обґрунтованість"};
const ResourceString _strValidityItems{"BatchQuestionCloseEditor", "Не обґрунтоване\nОбґрунтоване"};
const ResourceString _strValidityHint{"BatchQuestionCloseEditor", "Обґрунтованість питання"};
const ResourceString _strResult{"BatchQuestionCloseEditor", "Результат"};
const ResourceString _strComplQuestionEM7{
    "BatchQuestionCloseEditor",
    "Дата зачинення основного контролю по питанню звернення не може бути раніш за дату його передачі на виконання."};
const ResourceString _strComplQuestionEM17{"BatchQuestionCloseEditor", "Не визначено варіант перевірки та розгляду."};
const ResourceString _strComplQuestionEM18{"BatchQuestionCloseEditor", "Не визначено результат розгляду."};

TLookUpEdit* lookUpEdit(QWidget* parent, const char* name)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDataNeeded(true);
    edit->SetDefaultText(QStringLiteral("%"));
    edit->setToolTip(_strControlHint);
    return edit;
}

} // namespace

TBatchQuestionCloseEditorForm::TBatchQuestionCloseEditorForm(TBatchQuestionCloseData& data, QWidget* owner,
                                                             TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("BatchQuestionCloseEditorForm"));
    setWindowTitle(_strCaption);
    buildWindow();
    if (GetApplicationSettings().DateMaskedEdit) {
        ReciveDateEdit->SetEditMask(DateEditMask);
        HighOrgSendDateEdit->SetEditMask(DateEditMask);
    }
    if (GetApplicationSettings().TimeMaskedEdit)
        ReciveTimeEdit->SetEditMask(TimeEditMask);
    ReciveTimeEdit->setFocusPolicy(usesTimes() ? Qt::StrongFocus : Qt::ClickFocus);
    DirectlyByPersonalReceptionBox->setEnabled(!data_.Complaint || data_.Complaint->COMPLAINT_KIND == 0);
    fillControls();
}

void TBatchQuestionCloseEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ParamsGroupBox = new QGroupBox(_strParams, this);
    ParamsGroupBox->setObjectName(QStringLiteral("ParamsGroupBox"));
    auto* grid = new QGridLayout(ParamsGroupBox);

    ReciveDateEdit = NewCentredEdit(ParamsGroupBox, "ReciveDateEdit", _strReceiveDateHint);
    ReciveTimeEdit = NewCentredEdit(ParamsGroupBox, "ReciveTimeEdit", _strReceiveTimeHint);
    HighOrgSendDateEdit = NewCentredEdit(ParamsGroupBox, "HighOrgSendDateEdit", _strHighOrgSendHint);
    // The time as wide as the dates, which is wide enough for it.
    FitDateWidth(*this, {ReciveDateEdit, ReciveTimeEdit, HighOrgSendDateEdit});
    ControlTypeEdit = lookUpEdit(ParamsGroupBox, "ControlTypeEdit");
    DirectlyByPersonalReceptionBox = new QCheckBox(_strPersonal, ParamsGroupBox);
    DirectlyByPersonalReceptionBox->setObjectName(QStringLiteral("DirectlyByPersonalReceptionBox"));
    DirectlyByPersonalReceptionBox->setToolTip(_strPersonalHint);
    ValidityBox = new TLazyComboBox(ParamsGroupBox, TComboStyle::DropDownList);
    ValidityBox->setObjectName(QStringLiteral("ValidityBox"));
    ValidityBox->addItems(_strValidityItems.toString().split(u'\n'));
    ValidityBox->setToolTip(_strValidityHint);
    ConsiderationResultEdit = lookUpEdit(ParamsGroupBox, "ConsiderationResultEdit");

    const auto label = [this](const ResourceString& text, QWidget* buddy) {
        return BuddyLabel(ParamsGroupBox, text, buddy);
    };
    auto* dates = new QHBoxLayout;
    dates->addWidget(ReciveDateEdit);
    dates->addWidget(ReciveTimeEdit);
    grid->addWidget(label(_strReceive, ReciveDateEdit), 0, 0);
    grid->addLayout(dates, 0, 1);
    grid->addWidget(label(_strHighOrgSend, HighOrgSendDateEdit), 1, 0);
    grid->addWidget(HighOrgSendDateEdit, 1, 1);
    grid->addWidget(label(_strControlType, ControlTypeEdit), 2, 0);
    grid->addWidget(ControlTypeEdit, 2, 1);
    grid->addWidget(DirectlyByPersonalReceptionBox, 3, 0, 1, 2);
    grid->addWidget(label(_strValidity, ValidityBox), 4, 0);
    grid->addWidget(ValidityBox, 4, 1);
    grid->addWidget(label(_strResult, ConsiderationResultEdit), 5, 0);
    grid->addWidget(ConsiderationResultEdit, 5, 1);
    ChainTabOrder({ReciveDateEdit, ReciveTimeEdit, HighOrgSendDateEdit, ControlTypeEdit, DirectlyByPersonalReceptionBox,
                   ValidityBox, ConsiderationResultEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ParamsGroupBox);
    const TCommitCancelParts buttons = AddCommitCancel(this, layout);
    SetCommitCancelImages(buttons);
    TakeCommitCancel(this, buttons);
    acCommit->setProperty("HelpContext", 999);
    resize(ScaleValue(316), ScaleValue(250));

    ControlTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TComplControlTypeLookUp>(this, Database, edit);
    };
    ConsiderationResultEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TConsiderationResultLookUp>(this, Database, edit);
    };
    ControlTypeEdit->OnLookUpDirectory = [this](TLookUpEditData* data) { openHandbook(wcComplControlTypes, data); };
    ConsiderationResultEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        openHandbook(wcConsiderationResults, data);
    };
    ReciveDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = ReciveDateEditCanSetNextControl(); };
    ReciveTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) { canSet = ReciveTimeEditCanSetNextControl(); };
    HighOrgSendDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = HighOrgSendDateEditCanSetNextControl();
    };
}

void TBatchQuestionCloseEditorForm::fillControls()
{
    if (Trunc(data_.CLOSE_DATE) != 0)
        ReciveDateEdit->setText(DateToStr(data_.CLOSE_DATE));
    if (Frac(data_.CLOSE_DATE) != 0 || usesTimes())
        ReciveTimeEdit->setText(TimeToStr(data_.CLOSE_DATE));
    ControlTypeEdit->SetData(&data_.COMPL_CONTROL_TYPE_ID);
    ConsiderationResultEdit->SetData(&data_.CONSIDERATION_RESULT_ID);
    ValidityBox->setCurrentIndex(data_.VALIDITY != 0 ? 1 : 0);
    data_.SetDirectlyByPersonalReception(data_.DIRECTLY_BY_PERSONAL_RECEPTION);
    DirectlyByPersonalReceptionBox->setChecked(data_.DIRECTLY_BY_PERSONAL_RECEPTION != 0);
    if (Trunc(data_.HIGH_ORG_SEND_DATE) != 0)
        HighOrgSendDateEdit->setText(DateToStr(data_.HIGH_ORG_SEND_DATE));
}

// The handbook opens on the edit's current value; nothing is taken back from it.
void TBatchQuestionCloseEditorForm::openHandbook(TWindowCode code, TLookUpEditData* data)
{
    TDBFormFilter filter(nullptr, false);
    if (data)
        filter.Key = data->Key;
    OpenWindowByCode(code, this, true, &filter, nullptr, nullptr, false);
}

bool TBatchQuestionCloseEditorForm::usesTimes() const
{
    return data_.Complaint && data_.Complaint->RegJournalParams.UseOnLineAccounting();
}

bool TBatchQuestionCloseEditorForm::underHighControl() const
{
    return data_.Complaint && data_.Complaint->HIGH_CONTROL != 0;
}

// A journal that keeps times compares the moments; one that does not, the days alone, so that
// an answer given on the day of the hand-over is never refused for its hour.
bool TBatchQuestionCloseEditorForm::answerBeforeHandOver()
{
    TDateTime handOver = data_.EXECUTE_DATE;
    TDateTime answer = data_.CLOSE_DATE;
    if (!usesTimes()) {
        handOver = Trunc(handOver);
        answer = Trunc(answer);
    }
    if (handOver <= answer)
        return false;
    ShowMessageBox(this, _strComplQuestionEM7, MB_OK | MB_ICONERROR, ReciveDateEdit);
    return true;
}

bool TBatchQuestionCloseEditorForm::ReciveDateEditCanSetNextControl()
{
    if (!CheckDateEdit(this, ReciveDateEdit, &data_.CLOSE_DATE, TAllowEmpty::No, nullptr, TClearTime::No))
        return false;
    return !answerBeforeHandOver();
}

bool TBatchQuestionCloseEditorForm::ReciveTimeEditCanSetNextControl()
{
    return CheckTimeEdit(this, ReciveTimeEdit, &data_.CLOSE_DATE, usesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes,
                         nullptr, TClearDate::No);
}

bool TBatchQuestionCloseEditorForm::HighOrgSendDateEditCanSetNextControl()
{
    return CheckDateEdit(this, HighOrgSendDateEdit, &data_.HIGH_ORG_SEND_DATE,
                         underHighControl() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearTime::Yes);
}

// A journal of days compares the answer's day with the hand-over before the time is read. Under
// times of day the time is read first, so that the answer's full moment is compared: one given
// later on the day of the hand-over passes and one given earlier does not.
bool TBatchQuestionCloseEditorForm::takeOver()
{
    if (!CheckDateEdit(this, ReciveDateEdit, &data_.CLOSE_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes))
        return false;
    if (usesTimes() ? !ReciveTimeEditCanSetNextControl() || answerBeforeHandOver()
                    : answerBeforeHandOver() || !ReciveTimeEditCanSetNextControl())
        return false;
    if (!data_.COMPL_CONTROL_TYPE_ID.HasValue()) {
        ShowMessageBox(this, _strComplQuestionEM17, MB_OK | MB_ICONERROR, ControlTypeEdit);
        return false;
    }
    data_.SetDirectlyByPersonalReception(DirectlyByPersonalReceptionBox->isChecked() ? 1 : 0);
    data_.VALIDITY = ValidityBox->currentIndex() != 0 ? 1 : 0;
    if (!data_.CONSIDERATION_RESULT_ID.HasValue()) {
        ShowMessageBox(this, _strComplQuestionEM18, MB_OK | MB_ICONERROR, ConsiderationResultEdit);
        return false;
    }
    return HighOrgSendDateEditCanSetNextControl();
}

bool TBatchQuestionCloseEditorForm::CloseQuery()
{
    if (ExecResult != 1) {
        ExecResult = 2;
        return true;
    }
    ExecResult = 2;
    if (!takeOver())
        return false;
    ExecResult = 1;
    return true;
}

void RegisterBatchQuestionCloseEditor()
{
    ShowBatchQuestionCloseEditor.RegisterCard<TBatchQuestionCloseEditorForm>();
}
