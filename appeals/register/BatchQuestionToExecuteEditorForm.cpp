/*
 * Lets the user choose the first official, the hand-over moment and the desired decision date, and
 * stores entries straight in the caller's record through data_. The constructor keeps the preset
 * official, builds the controls, loads the official through the lookup and proposes a desired
 * date. Later the date and time edits run their checks when the focus wants to move on, and done()
 * runs the full set again before it lets an OK through. Cancelling does not restore the record, so
 * callers must go by the result: 1 for OK, 2 for anything else.
 */
#include "appeals/register/BatchQuestionToExecuteEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "appeals/register/Desiredconsiderationdate.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/Format.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Commonutils.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const ResourceString _strCaption{"BatchQuestionToExecuteEditor", "Передача питань звернення на розгляд"};
const ResourceString _strParams{"BatchQuestionToExecuteEditor", "Параметри передачі на розгляд керівнику"};
const ResourceString _strOfficial{"BatchQuestionToExecuteEditor", "Керівник"};
const ResourceString _strOfficialHint{"BatchQuestionToExecuteEditor",
                                      "Посадова особа, що здійснює первинний розгляд документа"};
const ResourceString _strHandOver{"BatchQuestionToExecuteEditor", "Передати на розгляд"};
const ResourceString _strHandOverDateHint{"BatchQuestionToExecuteEditor", "Дата передачі на розгляд"};
const ResourceString _strHandOverTimeHint{"BatchQuestionToExecuteEditor", "Час передачі на розгляд"};
const ResourceString _strDesired{"BatchQuestionToExecuteEditor", "Вирішити до"};
const ResourceString _strDesiredDateHint{"BatchQuestionToExecuteEditor", "Встановлена дата розгляду питань"};
const ResourceString _strDesiredTimeHint{"BatchQuestionToExecuteEditor", "Встановлений час розгляду питань"};
const ResourceString _strComplQuestionEM3{"BatchQuestionToExecuteEditor",
                                          "Бажана дата вирішення не може бути раніш за дату реєстрації звернення."};
// Takes the base question's term as a number and then its unit word; CheckDesiredDate appends
// _strConfirmEnteredData, which is why that text starts with a line break.
const ResourceString _strComplQuestionEM4{
    "BatchQuestionToExecuteEditor",
    "Бажана дата вирішення перевищує термін, встановлений для вказаного базового питання (%u %s від дати "
    "реєстрації звернення)."};
const ResourceString _strConfirmEnteredData{"BatchQuestionToExecuteEditor", "\nВи дійсно бажаєте зберегти ці дані?"};
const ResourceString _strComplQuestionEM5{
    "BatchQuestionToExecuteEditor",
    "Бажана дата вирішення не може бути пізніша за %s (%u %s від дати реєстрації звернення)."};
const ResourceString _strComplQuestionEM6{
    "BatchQuestionToExecuteEditor",
    "Бажана дата вирішення пізніша за %s (%u %s від дати реєстрації звернення). Ви дійсно бажаєте зберегти ці дані?"};
const ResourceString _strTermInHours{"BatchQuestionToExecuteEditor", "годин"};
const ResourceString _strTermInDays{"BatchQuestionToExecuteEditor", "діб"};
const ResourceString _strFirstOfficialDateEM1{"BatchQuestionToExecuteEditor",
                                              "Дата передачі на виконання не може бути раніш за %s."};
const ResourceString _strFirstOfficialDateEM2{"BatchQuestionToExecuteEditor",
                                              "Дата передачі на виконання не може бути пізніша за %s."};
const ResourceString _strFirstOfficialDateEM3{
    "BatchQuestionToExecuteEditor", "Дата передачі на виконання не повинна бути раніш за дату реєстрації документа."};
const ResourceString _strFirstOfficialDateEM4{
    "BatchQuestionToExecuteEditor", "Не визначено посадову особу, яка здійснює первинний розгляд документа."};

const QString kAccessParams = QStringLiteral("0x0C9C0002,0x0C9C0065");

} // namespace

// The record is held by reference and must outlive the dialog. The database may be null: the
// preset official then stays as the caller gave him.
TBatchQuestionToExecuteEditorForm::TBatchQuestionToExecuteEditorForm(TBatchQuestionToExecuteData& data,
                                                                     QWidget* owner, TIBDatabase* database)
    : QDialog(owner), data_(data), database_(database),
      mainOfficial_(std::make_unique<TVariantLookUpData>(data.FIRST_OFFICIAL_ID.GetCount()))
{
    // The preset official is kept before anything touches the record: a journal restricting first
    // consideration to the addressee offers him and his deputies alone.
    *mainOfficial_ = data_.FIRST_OFFICIAL_ID;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("BatchQuestionToExecuteEditorForm"));
    setWindowTitle(_strCaption);
    buildWindow();
    if (GetApplicationSettings().DateMaskedEdit) {
        FirstOfficialDateEdit->SetEditMask(DateEditMask);
        DesiredExecuteDateEdit->SetEditMask(DateEditMask);
    }
    if (GetApplicationSettings().TimeMaskedEdit) {
        FirstOfficialTimeEdit->SetEditMask(TimeEditMask);
        DesiredExecuteTimeEdit->SetEditMask(TimeEditMask);
    }
    const Qt::FocusPolicy timeFocus = usesTimes() ? Qt::StrongFocus : Qt::ClickFocus;
    FirstOfficialTimeEdit->setFocusPolicy(timeFocus);
    DesiredExecuteTimeEdit->setFocusPolicy(timeFocus);
    const bool fixed = data_.RegJournalParams.FToExecuteDateRestriction.IsFixedToCurrent();
    FirstOfficialDateEdit->setReadOnly(fixed);
    FirstOfficialTimeEdit->setReadOnly(fixed);
    // A TDateTime holds days before the point and the time of day after it: 45000.5 fills the date
    // and a time of noon, while 45000 leaves the time empty unless the journal keeps times, when
    // midnight is shown.
    if (Trunc(data_.FIRST_OFFICIAL_DATE) != 0)
        FirstOfficialDateEdit->setText(DateToStr(data_.FIRST_OFFICIAL_DATE));
    if (Frac(data_.FIRST_OFFICIAL_DATE) != 0 || usesTimes())
        FirstOfficialTimeEdit->setText(TimeToStr(data_.FIRST_OFFICIAL_DATE));
    // The preset official stands only when he passes the lookup's conditions (the user's access,
    // what he may consider); without a database there is nothing to read him against.
    if (data_.FIRST_OFFICIAL_ID.HasValue() && database_) {
        TLookUpRequest request;
        request.Data = &data_.FIRST_OFFICIAL_ID;
        TOfficialsLookUp lookUp(qobject_cast<TDBExtForm*>(owner), database_, request);
        setUpLookUp(lookUp);
        // The key is copied out first because the lookup's request points at this same record
        // field and may rewrite it while loading.
        const Variant key = data_.FIRST_OFFICIAL_ID.Key;
        lookUp.LoadByKey(key, 0, true);
    }
    FirstOfficialEdit->SetData(&data_.FIRST_OFFICIAL_ID);
    // Runs last because it needs the edits in place; it replaces a desired date that the caller
    // had in the record.
    SetDefaultDesiredDate();
}

// Defined here, where TVariantLookUpData is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TBatchQuestionToExecuteEditorForm::~TBatchQuestionToExecuteEditorForm() = default;

void TBatchQuestionToExecuteEditorForm::buildWindow()
{
    ParamsGroupBox = new QGroupBox(_strParams, this);
    ParamsGroupBox->setObjectName(QStringLiteral("ParamsGroupBox"));
    auto* grid = new QGridLayout(ParamsGroupBox);
    FirstOfficialEdit = new TLookUpEdit(ParamsGroupBox);
    FirstOfficialEdit->setObjectName(QStringLiteral("FirstOfficialEdit"));
    FirstOfficialEdit->SetDataNeeded(true);
    FirstOfficialEdit->SetDefaultText(QStringLiteral("%"));
    FirstOfficialEdit->setText(QStringLiteral("%"));
    FirstOfficialEdit->setToolTip(_strOfficialHint);
    FirstOfficialDateEdit = NewCentredEdit(ParamsGroupBox, "FirstOfficialDateEdit", _strHandOverDateHint);
    FirstOfficialTimeEdit = NewCentredEdit(ParamsGroupBox, "FirstOfficialTimeEdit", _strHandOverTimeHint);
    DesiredExecuteDateEdit = NewCentredEdit(ParamsGroupBox, "DesiredExecuteDateEdit", _strDesiredDateHint);
    DesiredExecuteTimeEdit = NewCentredEdit(ParamsGroupBox, "DesiredExecuteTimeEdit", _strDesiredTimeHint);

    const auto label = [this](const ResourceString& text, QWidget* buddy, const char* name) {
        return BuddyLabel(ParamsGroupBox, text, buddy, name);
    };
    grid->addWidget(label(_strOfficial, FirstOfficialEdit, "FirstOfficialLabel"), 0, 0);
    grid->addWidget(FirstOfficialEdit, 0, 1, 1, 3);
    grid->addWidget(label(_strHandOver, FirstOfficialDateEdit, "ReciveDateLabel"), 1, 0);
    grid->addWidget(FirstOfficialDateEdit, 1, 1);
    grid->addWidget(FirstOfficialTimeEdit, 1, 2);
    grid->addWidget(label(_strDesired, DesiredExecuteDateEdit, "DesiredExecuteTermLabel"), 2, 0);
    grid->addWidget(DesiredExecuteDateEdit, 2, 1);
    grid->addWidget(DesiredExecuteTimeEdit, 2, 2);
    ChainTabOrder({FirstOfficialEdit, FirstOfficialDateEdit, FirstOfficialTimeEdit, DesiredExecuteDateEdit,
                   DesiredExecuteTimeEdit});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ParamsGroupBox);
    const TCommitCancelParts buttons = AddCommitCancelRow(this, layout);
    SetCommitCancelImages(buttons);
    // acCommit and acCancel start as null and are dereferenced just below, so the buttons must be
    // made and taken over before those lines.
    TakeCommitCancel(this, buttons);
    acCommit->setProperty("HelpContext", 999);
    // 1 and 2 are the results callers see; QDialog's own reject() would give 0, which done() turns
    // into 2.
    connect(acCommit, &QAction::triggered, this, [this] { done(1); });
    connect(acCancel, &QAction::triggered, this, [this] { done(2); });
    // Designed at 96 pixels per inch, as the data windows are.
    const int screen = ScreenPixelsPerInch();
    // Multiplying before dividing keeps the integer scaling right: at 144 pixels per inch the size
    // is 775 by 195, whereas 144 / 96 taken first would give 1 and no growth.
    resize(517 * screen / 96, 130 * screen / 96);

    // Each call makes a fresh lookup under the same conditions as the preset official and hands
    // its ownership to the edit's pointer. qobject_cast gives null when the owner is not a
    // TDBExtForm.
    FirstOfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(qobject_cast<TDBExtForm*>(parentWidget()), database_, edit);
        setUpLookUp(*officials);
        lookUp = std::move(officials);
    };
    // The handbook of data by categories opens on the current official; nothing is taken back.
    FirstOfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 1, data ? data->Key : Variant());
    };
    FirstOfficialDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = FirstOfficialDateEditCanSetNextControl();
    };
    FirstOfficialTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = FirstOfficialTimeEditCanSetNextControl();
    };
    DesiredExecuteDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = DesiredExecuteDateEditCanSetNextControl();
    };
    DesiredExecuteTimeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = DesiredExecuteTimeEditCanSetNextControl();
    };
}

// Shared by the constructor and the picker so that both judge officials alike; a condition added
// to only one of them would let the picker offer people whom the preset load rejects, or the
// reverse.
void TBatchQuestionToExecuteEditorForm::setUpLookUp(TOfficialsLookUp& lookUp) const
{
    lookUp.SetUseShortName(false);
    lookUp.RegJournalParams = data_.RegJournalParams;
    // The lookup gets its own copy, because mainOfficial_ must survive for the next lookup and
    // must not follow later choices in data_.FIRST_OFFICIAL_ID.
    lookUp.MainOfficial = std::make_unique<TVariantLookUpData>(mainOfficial_->GetCount());
    *lookUp.MainOfficial = *mainOfficial_;
    lookUp.PAG = Variant(kAccessParams);
}

// One switch for the whole dialog: with it an empty time is refused once a date is given, limits
// are compared to the moment and messages show times; without it only days count.
bool TBatchQuestionToExecuteEditorForm::usesTimes() const
{
    return data_.RegJournalParams.UseOnLineAccounting();
}

// With 45000.6 as the registration and 45000 as the desired date, a comparison by day sees 45000
// on both sides and accepts, while a journal with times sees 45000.6 > 45000 and refuses.
double TBatchQuestionToExecuteEditorForm::dayOf(double value) const
{
    return usesTimes() ? value : Trunc(value);
}


// Gathers the journal's terms, the record's dates and the editor settings into TDesiredDateTerms
// and leaves the arithmetic to ProposeDesiredDate. The result goes to both the record and the
// edits, so later checks and the screen start from one value.
void TBatchQuestionToExecuteEditorForm::SetDefaultDesiredDate()
{
    const TRegJournalWorkParams& journal = data_.RegJournalParams;
    const auto& defaults = CurrentEditorsSettings().ComplQuestionsEditor;
    TDesiredDateTerms terms;
    terms.Registered = data_.COMPLAINT_DATE;
    terms.FirstCorrespondentRegistration = data_.CORR_FIRST_REG_DATE;
    terms.JournalTermDays = journal.GetTermDays();
    terms.TermLimitationType = journal.GetTermLimitationType();
    terms.CorrespondentTermDays = data_.MaxExecuteTerm;
    terms.ReserveDays = data_.HIGH_CONTROL ? defaults.ReservedDaysWithControl : defaults.ReservedDays;
    terms.KeepsTimes = usesTimes();
    terms.CountFromFirstRegistration = defaults.CalculateFromFirstRegDate;
    const TDateTime desired = ProposeDesiredDate(terms);
    data_.DESIRED_CONSIDERATION_DATE = desired;
    DesiredExecuteDateEdit->setText(DateToStr(desired));
    // Clearing matters when the method runs again: an old time left in the edit would be read back
    // into the new date.
    if (Frac(desired) != 0 || usesTimes())
        DesiredExecuteTimeEdit->setText(TimeToStr(desired));
    else
        DesiredExecuteTimeEdit->clear();
}

// Tests run from the hard rule to the softer ones: not before registration, then the base
// question's term (a question), then the journal's limit (a question or a refusal). With
// registration 45000, MaxExecuteTerm 15 and a journal term of 30, day 45010 passes silently, 45020
// asks once, and 45040 asks and then meets the journal's limit as well.
bool TBatchQuestionToExecuteEditorForm::CheckDesiredDate()
{
    const TDateTime desired = data_.DESIRED_CONSIDERATION_DATE;
    // Zero means no desired date, which is allowed, so nothing is left to compare.
    if (desired == 0)
        return true;
    const TRegJournalWorkParams& journal = data_.RegJournalParams;
    const auto refuse = [this] {
        if (DesiredExecuteDateEdit->isEnabled() && DesiredExecuteDateEdit->isVisible())
            DesiredExecuteDateEdit->setFocus();
        return false;
    };
    if (dayOf(data_.COMPLAINT_DATE) > dayOf(desired)) {
        ShowMessageBox(this, _strComplQuestionEM3, MB_OK | MB_ICONERROR, DesiredExecuteDateEdit);
        return false;
    }
    // 2 switches both term checks off, 1 lets the user confirm a date past the journal's limit,
    // and other values refuse such a date.
    const int control = journal.GetTermLimitationType();
    if (control == 2)
        return true;
    if (dayOf(desired) > dayOf(data_.COMPLAINT_DATE + data_.MaxExecuteTerm)) {
        const double term = data_.MaxExecuteTerm;
        // A term with a fraction of a day is shown in hours: 1.5 becomes 36 hours, 0.3 becomes 7.2
        // and is rounded up to 8, while 15 stays 15 days.
        const bool hours = Frac(term) != 0;
        const QString text =
            Format(_strComplQuestionEM4, {Variant(std::int32_t(std::ceil(hours ? term * 24 : term))),
                                          Variant(QString(hours ? _strTermInHours : _strTermInDays))})
            + _strConfirmEnteredData.toString();
        if (ShowMessageBox(this, text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return refuse();
    }
    const TDateTime limit = data_.COMPLAINT_DATE + journal.GetTermDays();
    if (dayOf(desired) <= dayOf(limit))
        return true;
    const QList<Variant> args{Variant(usesTimes() ? DateTimeToStr(limit) : DateToStr(limit)),
                              Variant(journal.GetMaxExecutionTerm()),
                              Variant(QString(journal.GetTermUnitsFlag() ? _strTermInHours : _strTermInDays))};
    if (control == 1) {
        if (ShowMessageBox(this, Format(_strComplQuestionEM6, args), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
            == IDYES)
            return true;
    } else {
        ShowMessageBox(this, Format(_strComplQuestionEM5, args), MB_OK | MB_ICONERROR);
    }
    return refuse();
}

// TClearTime::No keeps the time of day, because the date edit and the time edit share one field of
// the record.
bool TBatchQuestionToExecuteEditorForm::FirstOfficialDateEditCanSetNextControl()
{
    return CheckDateEdit(this, FirstOfficialDateEdit, &data_.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                         TClearTime::No);
}

bool TBatchQuestionToExecuteEditorForm::FirstOfficialTimeEditCanSetNextControl()
{
    const bool emptyAllowed = !usesTimes() && Trunc(data_.FIRST_OFFICIAL_DATE) != 0;
    return CheckTimeEdit(this, FirstOfficialTimeEdit, &data_.FIRST_OFFICIAL_DATE,
                         emptyAllowed ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No);
}

// CheckDesiredDate reads the record, not the edit, so the typed date has to be parsed and stored
// before it.
bool TBatchQuestionToExecuteEditorForm::DesiredExecuteDateEditCanSetNextControl()
{
    if (!CheckDateEdit(this, DesiredExecuteDateEdit, &data_.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes, nullptr,
                       TClearTime::No))
        return false;
    return CheckDesiredDate();
}

bool TBatchQuestionToExecuteEditorForm::DesiredExecuteTimeEditCanSetNextControl()
{
    if (!CheckTimeEdit(this, DesiredExecuteTimeEdit, &data_.DESIRED_CONSIDERATION_DATE,
                       usesTimes() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr, TClearDate::No))
        return false;
    return CheckDesiredDate();
}

// Repeats the edit checks, since OK can be chosen with text that no focus change has yet read. It
// stops at the first refusal, and what was stored up to then stays in the record.
bool TBatchQuestionToExecuteEditorForm::checkOnCommit()
{
    if (!data_.FIRST_OFFICIAL_ID.HasValue()) {
        ShowMessageBox(this, _strFirstOfficialDateEM4, MB_OK | MB_ICONERROR, FirstOfficialEdit);
        return false;
    }
    if (!CheckDateEdit(this, FirstOfficialDateEdit, &data_.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                       TClearTime::No))
        return false;
    // Trunc reads the date stored just above, so the order matters: where times are kept, a time
    // may be missing only if the date is missing too.
    const bool handOverTimeEmpty = !usesTimes() || Trunc(data_.FIRST_OFFICIAL_DATE) == 0;
    if (!CheckTimeEdit(this, FirstOfficialTimeEdit, &data_.FIRST_OFFICIAL_DATE,
                       handOverTimeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No))
        return false;
    TDateTime bound = 0;
    // Place gives a negative number before the allowed range, a positive one after it and 0
    // inside, and fills bound with the limit that was crossed, which the message then quotes.
    const int place = data_.RegJournalParams.FToExecuteDateRestriction.Place(
        data_.FIRST_OFFICIAL_DATE, data_.FIRST_OFFICIAL_CREATION_DATE, usesTimes(), bound);
    if (place != 0) {
        ShowMessageBox(this,
                       Format(place < 0 ? _strFirstOfficialDateEM1 : _strFirstOfficialDateEM2,
                              {Variant(usesTimes() ? DateTimeToStr(bound) : DateToStr(bound))}),
                       MB_OK | MB_ICONERROR, FirstOfficialDateEdit);
        return false;
    }
    if (dayOf(data_.FIRST_OFFICIAL_DATE) < dayOf(data_.COMPLAINT_DATE)) {
        ShowMessageBox(this, _strFirstOfficialDateEM3, MB_OK | MB_ICONERROR, FirstOfficialDateEdit);
        return false;
    }
    if (!CheckDateEdit(this, DesiredExecuteDateEdit, &data_.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes, nullptr,
                       TClearTime::No))
        return false;
    const bool desiredTimeEmpty = !usesTimes() || Trunc(data_.DESIRED_CONSIDERATION_DATE) == 0;
    if (!CheckTimeEdit(this, DesiredExecuteTimeEdit, &data_.DESIRED_CONSIDERATION_DATE,
                       desiredTimeEmpty ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearDate::No))
        return false;
    return CheckDesiredDate();
}

// Every way of closing passes here: OK only after its checks, anything else at once.
void TBatchQuestionToExecuteEditorForm::done(int result)
{
    // Only a result of 1 is checked, and a refusal returns without calling QDialog::done, so the
    // window stays open. Escape arrives as 0 and leaves as 2.
    if (result == 1 && !checkOnCommit())
        return;
    QDialog::done(result == 1 ? 1 : 2);
}

// The launcher learns the form class through this call, so it has to run before the dialog is
// first opened.
void RegisterBatchQuestionToExecuteEditor()
{
    ShowBatchQuestionToExecuteEditor.RegisterCard<TBatchQuestionToExecuteEditorForm>();
}
