/*
 * Checks the entries of the appeal card and copies the accepted ones into the appeal's record.
 * CheckField handles one control, CheckMainPage walks the main page and calls it for the fields
 * open to editing, and CheckQuestions tests the questions through the database. Each stops at the
 * first failure, and what was accepted before that stays in the record. CheckQuestions compares
 * with the registration date that the main page leaves in the record, so the main page comes
 * first. The database checks share the card's main query and close it before a message is shown.
 */
#include "appeals/card/ComplaintChecks.h"

#include "appeals/card/ComplaintEditorForm.h"
#include "framework/pickers/LookUpEdit.h"

#include "appeals/card/Acsr.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/ListLookUps.h"
#include "platform/Format.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Editorssettings.h"
#include "filters/Localfilters.h"
#include "tasks/stages/Taskstagedata.h"

#include <QTabWidget>


#include <algorithm>
#include <cmath>


using namespace ComplaintCardStatements;

namespace {

// A field is skipped by the checks when this is false, so a value the user cannot change does not
// block the card. Being read-only is tested just for line edits; another kind of control counts as
// editable as soon as it is enabled.
bool editable(const QWidget* control)
{
    if (!control->isEnabled())
        return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return !edit->isReadOnly();
    return true;
}

} // namespace

// Without on-line accounting only the day counts. The checks then cut times off, round limits up
// to whole days and let the registration time stay empty.
bool TComplaintChecks::DayMode() const
{
    return !card_.complaint_->RegJournalParams.UseOnLineAccounting();
}

std::int32_t TComplaintChecks::ErrorCode() const
{
    return card_.adding_ ? kAddContext : kChangeContext;
}

// The page is turned before the message, because the control that gets the focus has to be on the
// visible page. The result is false in every case, so a check can return the call directly.
bool TComplaintChecks::Refuse(QWidget* page, const QString& message, QWidget* focus)
{
    card_.PageControl->setCurrentWidget(page);
    ShowMessageBox(&card_, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

// No is the default button, and any answer but Yes counts as a refusal. The page turns and the
// focus moves only then; after Yes the user stays where they were.
bool TComplaintChecks::AskToGoOn(QWidget* page, const QString& message, unsigned icon, QWidget* focus)
{
    if (ShowMessageBox(&card_, message, MB_YESNO | MB_DEFBUTTON2 | icon) == IDYES)
        return true;
    card_.PageControl->setCurrentWidget(page);
    // The control may be hidden or disabled in the current state of the card, and then the focus
    // is left alone.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus();
    return false;
}

// Shows its own message on failure and writes the value to the record on success. A control not
// listed here passes without a check, so a new field with a rule needs its branch.
bool TComplaintChecks::CheckField(QWidget* field)
{
    TComplaintData& c = *card_.complaint_;
    // With inclusive false the minimum itself is refused. So (0, false) takes 1 and up for the
    // numbers, (1, false) takes 2 and up for the count of declarants, and (1, true) takes 1 and up
    // for the pages and the storage term.
    auto atLeast = [](int minimum, bool inclusive, const QString& message) {
        TIntegerLimits limits;
        limits.CheckMin = true;
        limits.MinValue = minimum;
        limits.MinInclusive = inclusive;
        limits.MinMessage = message;
        return limits;
    };
    // A text that must not stay empty, kept trimmed.
    auto filled = [this](QLineEdit* edit, const ResourceString& message, QString& target) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty()) {
            ShowMessageBox(&card_, message, MB_OK | MB_ICONERROR, edit);
            return false;
        }
        // Reached only with text left after trimming, so a refused entry leaves the earlier value
        // in the record.
        target = text;
        return true;
    };
    if (field == card_.DeclarantNameEdit)
        return filled(card_.DeclarantNameEdit, Acsr::_strComplaintEM4, c.DECLARANT_NAME);
    if (field == card_.FullAddressEdit)
        return filled(card_.FullAddressEdit, Acsr::_strComplaintEM5, c.ADDRESS);
    // The date and time edits share COMPLAINT_DATE, one for the day and one for the time of day.
    // Neither may clear the other's part, hence the No for clearing in both calls.
    if (field == card_.RegisterDateEdit)
        return CheckDateEdit(&card_, card_.RegisterDateEdit, &c.COMPLAINT_DATE, TAllowEmpty::No, nullptr, TClearTime::No);
    if (field == card_.RegisterTimeEdit)
        return CheckTimeEdit(&card_, card_.RegisterTimeEdit, &c.COMPLAINT_DATE, DayMode() ? TAllowEmpty::Yes : TAllowEmpty::No,
                             nullptr, TClearDate::No);
    if (field == card_.NumberEdit)
        return CheckIntegerEdit(&card_, card_.NumberEdit, QStringLiteral("%u"), &c.COMPLAINT_NUM, TAllowEmpty::No, nullptr,
                                atLeast(0, false, Acsr::_strComplaintEM1));
    if (field == card_.TallyNumberEdit)
        return CheckIntegerEdit(&card_, card_.TallyNumberEdit, QString(), &c.COMPLAINT_TALLY_NUM, TAllowEmpty::Yes, nullptr,
                                atLeast(0, false, Acsr::_strComplaintEM10));
    if (field == card_.CitizenNumEdit)
        return CheckIntegerEdit(&card_, card_.CitizenNumEdit, QStringLiteral("%u"), &c.DECLARANT_COUNT, TAllowEmpty::No, nullptr,
                                atLeast(1, false, Acsr::_strComplaintEM3));
    if (field == card_.QuesrionsOnCardEdit) {
        TIntegerLimits cards = atLeast(1, true, Acsr::_strComplaintEM25);
        cards.CheckMax = true;
        cards.MaxValue = 3;
        cards.MaxMessage = Acsr::_strComplaintEM26;
        return CheckIntegerEdit(&card_, card_.QuesrionsOnCardEdit, QStringLiteral("%u"), &c.QUESTIONS_BY_CARD, TAllowEmpty::No,
                                nullptr, cards);
    }
    if (field == card_.AffairPagesEdit)
        return CheckIntegerEdit(&card_, card_.AffairPagesEdit, QString(), &c.AFFAIR_PAGES_COUNT, TAllowEmpty::Yes, nullptr,
                                atLeast(1, true, Acsr::_strComplaintEM27));
    if (field == card_.StorageTermEdit)
        return CheckIntegerEdit(&card_, card_.StorageTermEdit, QString(), &c.COMPL_STORAGE_TERM, TAllowEmpty::Yes, nullptr,
                                atLeast(1, true, Acsr::_strComplaintEM28));
    return true;
}

// Fields are tested in an order that matters: the type before the count of declarants, the date
// before the number, whose year comes from it. Values go into the record along the way, so a false
// result can leave it partly updated.
bool TComplaintChecks::CheckMainPage()
{
    TComplaintData& c = *card_.complaint_;
    const auto& settings = GetApplicationSettings().EditorsSettings.ComplaintEditor;
    const TRegJournalWorkParams& journal = c.RegJournalParams;
    QWidget* page = card_.MainSheet;
    card_.PageControl->setCurrentWidget(page);
    if (editable(card_.DeclarantNameEdit) && !CheckField(card_.DeclarantNameEdit))
        return false;
    // The type has to be taken from its box before the next step, which decides by it whether a
    // count of declarants is needed.
    if (!card_.readOnly_) {
        c.DECLARANT_SEX = card_.DeclarantSexBox->currentIndex();
        c.COMPLAINT_TYPE = card_.ComplTypeBox->currentIndex();
    }
    if (c.COMPLAINT_TYPE == 1 && editable(card_.CitizenNumEdit)) {
        if (!CheckField(card_.CitizenNumEdit))
            return false;
    } else if (c.COMPLAINT_TYPE != 1) {
        // Any type but 1 has one declarant, so a count typed before the type was changed does not
        // survive. For type 1 with a closed count field the stored count is kept.
        c.DECLARANT_COUNT = 1;
    }
    // Asked once for the sex as it stands: the answer holds for the later checks of the card.
    if (!card_.readOnly_ && c.COMPLAINT_TYPE == 0 && c.DECLARANT_SEX == 2 && settings.DeclSexControl
        && !card_.undeterminedSexAccepted_) {
        if (!AskToGoOn(page, Acsr::_strComplaintEM23, MB_ICONINFORMATION, card_.DeclarantSexBox))
            return false;
        // Set only after Yes. After No the question comes back at the next check, unless the sex
        // or the type has been changed meanwhile.
        card_.undeterminedSexAccepted_ = true;
    }
    if (!card_.readOnly_) {
        if (!c.DECLARANT_CATEGORY_ID.HasValue())
            return Refuse(page, Acsr::_strComplaintEM7, card_.DeclarantCategoryEdit);
        if (!c.DECLARANT_SOCIAL_STATUS_ID.HasValue())
            return Refuse(page, Acsr::_strComplaintEM22, card_.SocialStatusEdit);
        // Only journals that take addresses from the handbook require a base address. Elsewhere
        // the full address, checked next, is enough.
        if (journal.GetDeclAddressByHandbook() && !c.ADDRESS_ID.HasValue())
            return Refuse(page, Acsr::_strComplaintEM18, card_.AddressEdit);
    }
    if (editable(card_.FullAddressEdit) && !CheckField(card_.FullAddressEdit))
        return false;
    if (!card_.readOnly_) {
        c.TELEPHONE = card_.TelephoneEdit->text().trimmed();
        if (!c.ADMIN_UNIT_ID.HasValue())
            return Refuse(page, Acsr::_strComplaintEM8, card_.AdminUnitEdit);
        // The base address in another unit than the appeal's is asked once for the two units as
        // they stand: the answer holds for the later checks of the card.
        const Variant& baseUnit = c.ADDRESS_ID.AdminUnit.Key;
        // Both units have to match the accepted pair. If base unit 5 with appeal unit 7 was
        // confirmed, the same pair passes silently, a change of the appeal's unit to 8 asks again,
        // and a change to 5 needs no question because the units agree.
        if (journal.GetDeclAddressByHandbook() && baseUnit != c.ADMIN_UNIT_ID.Key
            && !(card_.acceptedBaseUnit_ == baseUnit && card_.acceptedUnit_ == c.ADMIN_UNIT_ID.Key)) {
            if (!AskToGoOn(page, Acsr::_strComplaintEM19, MB_ICONINFORMATION, card_.AdminUnitEdit))
                return false;
            card_.acceptedBaseUnit_ = baseUnit;
            card_.acceptedUnit_ = c.ADMIN_UNIT_ID.Key;
        }
    }
    const bool days = DayMode();
    // Every date compared below goes through this cut. In day mode a registration on the 10th at
    // 09:00 and a limit on the 10th at 15:00 become equal and pass; with on-line accounting the
    // same pair is refused as too early.
    auto cut = [days](TDateTime value) { return days ? Trunc(value) : value; };
    if (editable(card_.RegisterDateEdit)) {
        card_.PageControl->setCurrentWidget(page);
        // Both parts are read before the date is compared, because the registration moment is
        // complete only after the time edit has been taken over.
        if (!CheckField(card_.RegisterDateEdit) || !CheckField(card_.RegisterTimeEdit))
            return false;
        const TDateTime registered = cut(c.COMPLAINT_DATE);
        const TDateTime start = journal.FDocViewTerm.StartTerm;
        const TDateTime stop = journal.FDocViewTerm.StopTerm;
        // A start or stop of 0 means the journal has no limit on that side. The limits themselves
        // are still allowed, since only a date beyond them is refused.
        if (Trunc(start) != 0 && registered < cut(start))
            return Refuse(page, Format(Acsr::_strRegisterDocDateEM1, {Variant(DateToStr(start))}), card_.RegisterDateEdit);
        if (Trunc(stop) != 0 && registered > cut(stop))
            return Refuse(page, Format(Acsr::_strRegisterDocDateEM2, {Variant(DateToStr(stop))}), card_.RegisterDateEdit);
        const TDateRestriction& limit = journal.FRegisterDateRestriction;
        const TDateTime created = cut(c.CREATION_DATE);
        // In day mode part of a day counts as a whole one. With a lower limit of 0.5 and a card
        // created on the 10th, the 9th is still accepted; with on-line accounting the limit is
        // exactly 12 hours before creation.
        auto limitDays = [days](double value) { return days ? std::ceil(value) : value; };
        auto shown = [days](TDateTime value) { return days ? DateToStr(value) : DateTimeToStr(value); };
        if (limit.HasLowerLimit() && created - limitDays(limit.LowerLimitDays()) > registered)
            return Refuse(page, Format(Acsr::_strRegisterDocDateEM1,
                                       {Variant(shown(created - limitDays(limit.LowerLimitDays())))}),
                          card_.RegisterDateEdit);
        if (limit.HasUpperLimit() && registered > created + limitDays(limit.UpperLimitDays()))
            return Refuse(page, Format(Acsr::_strRegisterDocDateEM2,
                                       {Variant(shown(created + limitDays(limit.UpperLimitDays())))}),
                          card_.RegisterDateEdit);
        // An appeal cannot be registered before the last registration date among its
        // correspondents' documents; 0 means there is no such date.
        if (Trunc(c.CORR_LAST_REG_DATE) != 0 && registered < cut(c.CORR_LAST_REG_DATE))
            return Refuse(page, Acsr::_strComplaintEM14, card_.RegisterDateEdit);
    }
    if (editable(card_.NumberEdit)) {
        card_.PageControl->setCurrentWidget(page);
        if (!CheckField(card_.NumberEdit) || (editable(card_.TallyNumberEdit) && !CheckField(card_.TallyNumberEdit)))
            return false;
        // Numbers are compared within a year, taken from the registration date just checked.
        // Moving the date to another year therefore tests the number against that year.
        const std::int32_t year = YearOf(c.COMPLAINT_DATE);
        TIBQuery* q = card_.mainQuery_->Query();
        try {
            // The card's own reserved year and number need no look at the reservations. Any other
            // pair is refused when the journal has it reserved, and the NOT in the statement
            // leaves the card's own reservation out.
            if (!(card_.number_.Year() == year && card_.number_.Number() == c.COMPLAINT_NUM)) {
                q->Close();
                q->SetSQLText(QStringLiteral(
                    "SELECT FIRST 1 COMPOSITE_USER_NAME AS NAME,INSERT_DATE,PRERECORD_ID FROM SYS_COMPL_NUMBER_RESERVING "
                    "WHERE REG_JOURNAL_ID=:JOURNAL AND RESERVED_YEAR=:YEAR AND RESERVED_COMPLAINT_NUM=:NUM AND "
                    "NOT(RESERVED_YEAR=:RESERVED_YEAR AND RESERVED_COMPLAINT_NUM=:RESERVED_NUM)"));
                q->ParamByName(QStringLiteral("JOURNAL")).SetValue(journal.Id);
                q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
                q->ParamByName(QStringLiteral("NUM")).SetAsInteger(c.COMPLAINT_NUM);
                q->ParamByName(QStringLiteral("RESERVED_YEAR")).SetAsInteger(card_.number_.Year());
                q->ParamByName(QStringLiteral("RESERVED_NUM")).SetAsInteger(card_.number_.Number());
                q->Open();
                if (!q->IsEmpty()) {
                    QString message;
                    // Without a pre-record the reservation was made by a user, and the message
                    // names them with the date and time. With one, only the number is shown.
                    if (q->FieldByName(QStringLiteral("PRERECORD_ID")).IsNull()) {
                        const TDateTime at = q->FieldByName(QStringLiteral("INSERT_DATE")).AsDateTime();
                        message = Format(Acsr::_strComplaintEM21,
                                         {Variant(c.COMPLAINT_NUM), q->FieldByName(QStringLiteral("NAME")).AsVariant(),
                                          Variant(DateToStr(at)), Variant(TimeToStr(at))});
                    } else {
                        message = Format(Acsr::_strComplaintEM24, {Variant(c.COMPLAINT_NUM)});
                    }
                    // The message is complete by now, so the row is no longer needed and the query
                    // can be closed before the box opens.
                    q->Close();
                    return Refuse(page, message, card_.NumberEdit);
                }
                q->Close();
            }
            // The number is taken when another appeal of the same journal and year has both the
            // same number and the same tally number. Number 15 with tally 1 and number 15 with
            // tally 2 can stand side by side. The appeal itself is left out by its key, with 0
            // used for one not yet stored.
            q->SetSQLText(QStringLiteral(
                "SELECT COUNT(*) AS RESULT FROM RORADOZURO_VIEW WHERE COMPLAINT_ID!=:COMPLAINTID AND "
                "REG_JOURNAL_ID=:JOURNALID AND COMPLAINT_YEAR=:YEAR AND COMPLAINT_EMPTY_NUM=:NUM AND "
                "COMPLAINT_TALLY_NUM=:TALLY"));
            q->ParamByName(QStringLiteral("COMPLAINTID")).SetAsInteger(c.HasId() ? c.Id.ToInt() : 0);
            q->ParamByName(QStringLiteral("JOURNALID")).SetValue(journal.Id);
            q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
            q->ParamByName(QStringLiteral("NUM")).SetAsInteger(c.COMPLAINT_NUM);
            q->ParamByName(QStringLiteral("TALLY")).SetAsInteger(c.COMPLAINT_TALLY_NUM);
            q->Open();
            const int taken = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
            q->Close();
            if (taken != 0)
                return Refuse(page, Format(Acsr::_strComplaintEM2, {Variant(c.COMPLAINT_NUM), Variant(year)}),
                              card_.NumberEdit);
        } catch (const EIBError& e) {
            // A database error counts as a failed check: the query is closed, the error shown and
            // the card stays open to the user, since the number could not be verified.
            q->Close();
            ProcessDatabaseError(card_.LocalDataModule, e, ErrorCode(), &card_, {}, true);
            return false;
        }
    }
    if (!card_.readOnly_) {
        c.COMPLAINT_KIND = card_.ComplKindBox->currentIndex();
        c.COMPLAINT_MODE = card_.ComplModeBox->currentIndex();
        if (!c.OBTAIN_TYPE_ID.HasValue())
            return Refuse(page, Acsr::_strDocObtainTypeEM1, card_.ObtainTypeEdit);
        // Each kind has one bit in the mask of the way of coming in. Kind 2 gives 4, so a mask of
        // 5 (1+4) accepts kinds 0 and 2 and refuses kind 1, whose bit is 2. With nothing chosen in
        // the box the index is -1, which is raised to 0 to keep the shift valid.
        const int kindBit = 1 << std::max(0, c.COMPLAINT_KIND);
        const Variant kinds = c.OBTAIN_TYPE_ID.GetValue(2);
        // An empty mask sets no restriction. A mask of 0 is not empty and accepts no kind.
        if (!kinds.IsEmptyOrNull() && !(kinds.ToInt() & kindBit))
            return Refuse(page, Acsr::_strComplaintEM20, card_.ObtainTypeEdit);
        if (!c.FIRST_OFFICIAL_ID.HasValue())
            return Refuse(page, Acsr::_strComplaintEM6, card_.FirstOfficialEdit);
        c.SetHighControl(std::uint8_t(card_.HighControlBox->isChecked()));
    }
    if (editable(card_.AddInfoEdit))
        c.ADD_RECEIVE_INFO = card_.AddInfoEdit->text().trimmed();
    if (!card_.readOnly_ && !c.ADD_COMPL_CLASSIFY_ID.HasValue()) {
        // Mode 3 makes the additional classification compulsory and mode 2 asks whether to go on
        // without it. In other modes a missing one passes silently.
        const int mode = journal.GetAddDocClassifyMode();
        if (mode == 3)
            return Refuse(page, Acsr::_strComplaintEM29, card_.AddClassificationEdit);
        if (mode == 2
            && !AskToGoOn(page,
                          Acsr::_strComplaintEM30,
                          MB_ICONWARNING, card_.AddClassificationEdit))
            return false;
    }
    // The questions per card, the pages of the affair and the storage term, in this order; the
    // pages are kept with either change right, also after the hand-over.
    card_.PageControl->setCurrentWidget(page);
    if (!card_.readOnly_ && !CheckField(card_.QuesrionsOnCardEdit))
        return false;
    if (editable(card_.AffairPagesEdit) && !CheckField(card_.AffairPagesEdit))
        return false;
    return card_.readOnly_ || CheckField(card_.StorageTermEdit);
}

// Takes the note over, looks for a duplicate of the correspondent's document and then tests the
// questions as a whole. The questions are read from the database, so changes to them that are not
// yet visible to this query are not considered.
bool TComplaintChecks::CheckQuestions()
{
    TComplaintData& c = *card_.complaint_;
    const auto& settings = GetApplicationSettings();
    const TRegJournalWorkParams& journal = c.RegJournalParams;
    if (!card_.readOnly_)
        c.COMPLAINT_NOTE = card_.NoteMemo->toPlainText().trimmed();
    TIBQuery* q = card_.mainQuery_->Query();
    const std::int32_t code = c.HasId() ? kChangeContext : kAddContext;
    try {
        q->Close();
        // The same appeal through the same correspondent's document is registered once.
        const bool corrChanged = !card_.existing_ || !card_.complaint_->SavedCopy
                                 || static_cast<const TComplaintData&>(*card_.complaint_->SavedCopy).CORR_DOC_NAME
                                        != c.CORR_DOC_NAME;
        // The search is made only when the setting asks for it, the appeal came through a higher
        // organisation and its document could be new: the card is being added, has no saved copy,
        // or the document's name differs from that copy.
        if (settings.EditorsSettings.ComplaintEditor.CheckCorrDocNum && c.HIGHER_ORG_COUNT != 0 && corrChanged) {
            q->SetSQLText(QStringLiteral("SELECT * FROM COMPL$FINDCOMPLDUPLICATE(:CURRCOMPLID,:CURRCOMPLDATE)"));
            q->ParamByName(QStringLiteral("CURRCOMPLID")).SetValue(c.HasId() ? c.Id : Variant::Null());
            q->ParamByName(QStringLiteral("CURRCOMPLDATE")).SetAsDateTime(c.COMPLAINT_DATE);
            q->Open();
            // A row alone is not yet a match; the duplicate's key has to be filled too. The user
            // may still confirm the entry, since this is a question and not a refusal.
            if (!q->IsEmpty() && !q->FieldByName(QStringLiteral("COMPLAINT_ID")).IsNull()) {
                auto text = [q](const char* name) { return q->FieldByName(QString::fromLatin1(name)).AsString(); };
                auto date = [q](const char* name) {
                    const TField& f = q->FieldByName(QString::fromLatin1(name));
                    return f.IsNull() ? QString() : DateToStr(f.AsDateTime());
                };
                const QString message =
                    Format(Acsr::_strComplaintEM32, {Variant(text("CORRNAME")), Variant(text("CORRDOCNUM")),
                                                     Variant(date("CORRDOCDATE")), Variant(date("COMPLAINT_DATE")),
                                                     Variant(text("COMPLAINT_INDEX"))})
                    + Acsr::_strConfirmEnteredData.toString();
                q->Close();
                if (!AskToGoOn(card_.MainSheet, message, MB_ICONWARNING, card_.ObtainedFromBox))
                    return false;
            }
            q->Close();
        }
        // One aggregate row over all questions of the appeal answers every test below, so no loop
        // is needed. Without GROUP BY it returns a row even when there are no questions, with a
        // count of 0 and empty minimums and maximums.
        q->SetSQLText(card_.BuildQueryText(
            QStringLiteral("COUNT(*) AS CNT,MIN(Q.SELF_CONTROL) AS SELF_CONTROL,MIN(Q.FIRST_OFFICIAL_DATE) AS "
                           "FIRST_OFFICIAL_DATE,MAX(Q.DESIRED_CONSIDERATION_DATE) AS DESIRED_CONSIDERATION_DATE,"
                           "MIN(Q.COMPL_QUESTION_STATE) AS MIN_CQ_STATE,MAX(Q.COMPL_QUESTION_STATE) AS MAX_CQ_STATE"),
            TOrderBy::Without, TQueryKind::FromCode(kQuestions), TFilterConditions::Without, TJoins::All, QString()));
        card_.SetQueryParams(q, TQueryKind::FromCode(kQuestions), Variant(), Variant());
        q->Open();
        auto integer = [q](const char* name) {
            const TField& f = q->FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? 0 : f.AsInteger();
        };
        auto date = [q](const char* name) {
            const TField& f = q->FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? TDateTime(0) : f.AsDateTime();
        };
        const int count = integer("CNT");
        const int selfControl = integer("SELF_CONTROL");
        const TDateTime handedOver = date("FIRST_OFFICIAL_DATE");
        const TDateTime desired = date("DESIRED_CONSIDERATION_DATE");
        const int minState = integer("MIN_CQ_STATE");
        const int maxState = integer("MAX_CQ_STATE");
        q->Close();
        const bool days = DayMode();
        auto cut = [days](TDateTime value) { return days ? Trunc(value) : value; };
        // Has to come first: without questions the other values are just empty ones read as 0, and
        // the next test would take that for a missing self-control.
        if (count == 0)
            return Refuse(card_.QuestionsSheet, Acsr::_strComplaintEM9, card_.QuestionsGrid);
        // High control requires self-control on every question. The minimum shows it at once:
        // values of 1, 1 and 0 give 0 and are refused.
        if (c.HIGH_CONTROL && selfControl == 0)
            return Refuse(card_.QuestionsSheet, Acsr::_strComplaintEM11, card_.QuestionsGrid);
        // The earliest hand-over is enough to test, as later ones cannot come before the
        // registration if it does not. 0 means nothing was handed over.
        if (handedOver != 0 && cut(handedOver) < cut(c.COMPLAINT_DATE))
            return Refuse(card_.QuestionsSheet, Acsr::_strComplaintEM12, card_.RegisterDateEdit);
        // Type 2 switches the test of the term off, type 1 lets the user confirm a longer term,
        // and other types refuse it.
        const int termControl = journal.GetTermLimitationType();
        if (termControl != 2 && desired != 0) {
            const double term = days ? std::ceil(journal.GetTermDays()) : journal.GetTermDays();
            // Uses the latest desired date. With a term of 30 and registration on day 100, day 130
            // passes (130-30 is not above 100) and day 131 does not. In day mode a term of 29.5 is
            // rounded up to 30 first.
            if (cut(desired) - term > cut(c.COMPLAINT_DATE)) {
                if (termControl == 1) {
                    if (!AskToGoOn(card_.QuestionsSheet,
                                   Acsr::_strComplaintEM13.toString() + Acsr::_strConfirmEnteredData.toString(),
                                   MB_ICONWARNING, card_.RegisterDateEdit))
                        return false;
                } else {
                    return Refuse(card_.QuestionsSheet, Acsr::_strComplaintEM13, card_.RegisterDateEdit);
                }
            }
        }
        // A minimum state of 0 with a maximum above 0 means that some questions have moved on
        // while at least one has not. The user is asked about this only when the setting for
        // partial execution is on.
        if (settings.Confirmations.PartialComplExecution && minState == 0 && maxState > 0
            && !AskToGoOn(card_.QuestionsSheet, Acsr::_strComplaintEM16, MB_ICONQUESTION, card_.QuestionsGrid))
            return false;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card_.LocalDataModule, e, code, &card_, {}, true);
        return false;
    }
    return true;
}
