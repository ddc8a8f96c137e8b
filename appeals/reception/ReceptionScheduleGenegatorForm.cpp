#include "appeals/reception/ReceptionScheduleGenegatorForm.h"

#include "appeals/reception/Ofsr.h"
#include "appeals/reception/ReceptionEntryParts.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/EditorChecks.h"
#include "lookups/DocumentCardLists.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Categoryrecords.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/Scheduleparamseditor.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kGenerateCode = 0x1F008;
// Monthly, every N months, by weeks of the month with none chosen yet.
constexpr std::uint64_t kStartWord = 0x10004;
const QString kGenerate = QStringLiteral(
    "SELECT * FROM COMPL$GENERATEPRS(:OFFICIALID,:SCHEDULEPARAMS,:SCHEDULESTARTDATE,:SCHEDULESTOPDATE,"
    ":RECEPTIONTIMEFROM,:RECEPTIONTIMETO,:OBTAINTYPEID,:RECEPTIONPLACE,:RECEPTIONCOMMENT)");

} // namespace

TReceptionScheduleGenegatorForm::TReceptionScheduleGenegatorForm(TReceptionScheduleData& data, QWidget* owner,
                                                                 TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("ReceptionScheduleGenegatorForm"));
    ScheduleParams.ScheduleParams = kStartWord;
    int year = 0, month = 0, day = 0;
    DecodeDate(ScheduleParams.StartDate, year, month, day);
    ScheduleParams.StopDate = EncodeDate(year + 1, 1, 1);
    ScheduleParams.AllowedTypes &= ~0x3u;
    ScheduleParams.UseStartTime = false;
    ScheduleParams.UseStop = true;
    ScheduleParams.UseStopTime = false;
    ScheduleParams.StartDateCaption = Ofsr::_strOfficialCreateReceptionSchFrom;
    ScheduleParams.StopCaption = Ofsr::_strOfficialCreateReceptionSchTo;
    buildWindow();
    if (GetApplicationSettings().DateMaskedEdit)
        ScheduleFrame->SetDateEditMask(DateEditMask);
    if (GetApplicationSettings().TimeMaskedEdit) {
        const QString mask = TimeEditMask;
        ScheduleFrame->SetTimeEditMask(mask);
        ReceptionTimeFromEdit->SetEditMask(mask);
        ReceptionTimeToEdit->SetEditMask(mask);
    }
    QString caption = Ofsr::_strGeneratorTitle;
    if (data_.Official)
        caption += QStringLiteral(" - ")
                   + QStringList{data_.Official->LASTNAME, data_.Official->FIRSTNAME, data_.Official->MIDDLENAME}.join(u' ');
    setWindowTitle(caption.trimmed());
    data_.RECEPTION_TIME_FROM_TO.ShowTimes(ReceptionTimeFromEdit, ReceptionTimeToEdit, false);
    ReceptionPlaceMemo->setPlainText(data_.RECEPTION_PLACE);
    CommentMemo->setPlainText(data_.RECEPTION_COMMENT);
    if (LocalDataModule && LocalDataModule->Database()) {
        workQuery_ = LocalDataModule->AddQuery(false, true, 0);
        workQuery_->Query()->SetSQLText(kGenerate);
    }
}

TReceptionScheduleGenegatorForm::~TReceptionScheduleGenegatorForm() { ObtainTypeEdit->SetData(nullptr); }

void TReceptionScheduleGenegatorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    ParamsBox = new QGroupBox(Ofsr::_strGeneratorParams, this);
    ParamsBox->setObjectName(QStringLiteral("ParamsBox"));
    auto* params = new QVBoxLayout(ParamsBox);
    ScheduleBox = new QGroupBox(Ofsr::_strScheduleBox, ParamsBox);
    ScheduleBox->setObjectName(QStringLiteral("ScheduleBox"));
    auto* scheduleLayout = new QVBoxLayout(ScheduleBox);
    ScheduleFrame = new TScheduleParamsEditFrame(this, ScheduleBox, &ScheduleParams);
    scheduleLayout->addWidget(ScheduleFrame);
    ScheduleBox->setMinimumHeight(ScheduleFrame->sizeHint().height() + ScaleValue(24));
    params->addWidget(ScheduleBox, 1);

    ReceptionBox = new QGroupBox(Ofsr::_strReceptionBox, ParamsBox);
    ReceptionBox->setObjectName(QStringLiteral("ReceptionBox"));
    auto* grid = new QGridLayout(ReceptionBox);
    const auto hour = [this](const char* name) {
        auto* e = new TLazyEdit(ReceptionBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(8);
        e->SetAlignment(taCenter);
        return e;
    };
    ReceptionTimeFromEdit = hour("ReceptionTimeFromEdit");
    ReceptionTimeToEdit = hour("ReceptionTimeToEdit");
    ObtainTypeEdit = new TLookUpEdit(ReceptionBox);
    ObtainTypeEdit->setObjectName(QStringLiteral("ObtainTypeEdit"));
    ObtainTypeEdit->SetDefaultText(QStringLiteral("%"));
    ReceptionPlaceMemo = new TLazyMemo(ReceptionBox);
    ReceptionPlaceMemo->setObjectName(QStringLiteral("ReceptionPlaceMemo"));
    CommentMemo = new TLazyMemo(ReceptionBox);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    for (TLazyMemo* memo : {ReceptionPlaceMemo, CommentMemo})
        memo->setFixedHeight(ScaleValue(48));
    ReceptionPlaceMemo->SetMaxLength(rz::reception::kReceptionPlaceLength);
    CommentMemo->SetMaxLength(rz::reception::kReceptionCommentLength);
    grid->addWidget(new QLabel(Ofsr::_strGeneratorHoursFrom, ReceptionBox), 0, 0);
    grid->addWidget(ReceptionTimeFromEdit, 0, 1);
    grid->addWidget(new QLabel(Ofsr::_strTimeTo, ReceptionBox), 0, 2);
    grid->addWidget(ReceptionTimeToEdit, 0, 3);
    grid->addWidget(new QLabel(Ofsr::_strObtainType, ReceptionBox), 1, 0, 1, 4);
    grid->addWidget(ObtainTypeEdit, 2, 0, 1, 4);
    grid->addWidget(new QLabel(Ofsr::_strPlace, ReceptionBox), 3, 0, 1, 4);
    grid->addWidget(ReceptionPlaceMemo, 4, 0, 1, 4);
    grid->addWidget(new QLabel(Ofsr::_strComment, ReceptionBox), 5, 0, 1, 4);
    grid->addWidget(CommentMemo, 6, 0, 1, 4);
    params->addWidget(ReceptionBox);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ParamsBox, 1);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setText(Ofsr::_strGenerate);
    acCommit->setToolTip(Ofsr::_strGenerateHint);
    OkButton->setText(Ofsr::_strGenerate);
    resize(ScaleValue(460), sizeHint().height());

    rz::reception::BindReceptionHours(this, ReceptionTimeFromEdit, ReceptionTimeToEdit, data_.RECEPTION_TIME_FROM_TO);
    rz::reception::BindObtainTypeEdit(this, ObtainTypeEdit, data_.OBTAIN_TYPE_ID);
}

bool TReceptionScheduleGenegatorForm::generate()
{
    if (!ScheduleFrame->CheckScheduleParams())
        return false;
    TTerm& hours = data_.RECEPTION_TIME_FROM_TO;
    if (!rz::reception::CheckReceptionHours(this, ReceptionTimeFromEdit, ReceptionTimeToEdit, hours))
        return false;
    data_.RECEPTION_PLACE = ReceptionPlaceMemo->toPlainText().trimmed();
    data_.RECEPTION_COMMENT = CommentMemo->toPlainText().trimmed();
    if (!workQuery_)
        return false;
    TIBQuery* q = workQuery_->Query();
    if (!rz::lookups::RunCardListStatement(this, q, kGenerateCode, [&](TIBQuery*) {
        q->ParamByName(QStringLiteral("OFFICIALID")).SetValue(data_.Official ? data_.Official->Id : Variant());
        q->ParamByName(QStringLiteral("SCHEDULEPARAMS")).SetAsInt64(std::int64_t(ScheduleParams.ScheduleParams));
        q->ParamByName(QStringLiteral("SCHEDULESTARTDATE")).SetAsDateTime(ScheduleParams.StartDate);
        q->ParamByName(QStringLiteral("SCHEDULESTOPDATE")).SetAsDateTime(ScheduleParams.StopDate);
        q->ParamByName(QStringLiteral("RECEPTIONTIMEFROM")).SetAsTime(hours.StartTerm);
        q->ParamByName(QStringLiteral("RECEPTIONTIMETO")).SetAsTime(hours.StopTerm);
        q->ParamByName(QStringLiteral("OBTAINTYPEID")).SetValue(data_.OBTAIN_TYPE_ID.Key);
        q->ParamByName(QStringLiteral("RECEPTIONPLACE")).SetValue(StrToVariant(data_.RECEPTION_PLACE));
        q->ParamByName(QStringLiteral("RECEPTIONCOMMENT")).SetValue(StrToVariant(data_.RECEPTION_COMMENT));
        q->Open();
        data_.Changed = VarToIntDef(q->FieldByName(QStringLiteral("RECEPTIONS_COUNT")).Value(), 0) > 0;
    }))
        return false;
    return true;
}

bool TReceptionScheduleGenegatorForm::CloseQuery()
{
    if (ExecResult != 1)
        return true;
    if (generate())
        return true;
    ExecResult = 2;
    return false;
}
