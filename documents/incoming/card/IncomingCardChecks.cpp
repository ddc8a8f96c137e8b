/*
 * Moves the entries of the incoming card into the document data and judges them on the way, so a
 * refused step leaves in the data what it had already read. ValidateCardData runs the asked range
 * of steps in ascending order and stops at the first false. Later steps lean on earlier ones: the
 * receipt and the transfer are compared with the registration date, and the closing with the
 * transfer date. The checks share the card, its data and one work query, which is closed before
 * each new statement. DOC_FILLING_PHASE is settled last, by the closing check.
 */
#include "documents/incoming/card/IncomingCardChecks.h"

#include "appeals/card/ComplaintCardStatements.h"
#include "documents/incoming/card/IncomingCardStatements.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "documents/incoming/card/Idcsr.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/Lusr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertiesPage.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"

#include <QTabWidget>

using namespace IncomingCardStatements;
using namespace Idcsr;
using ComplaintCardStatements::YearOf;

namespace {

// This text and the next serve both the journal's own period and the window around the creation
// time; the placeholder takes the bound that was crossed.
const ResourceString _strRegisterDocDateEM1{"IncomingDocEditor", "Дата реєстрації документа не може бути раніш за %s."};
const ResourceString _strRegisterDocDateEM2{"IncomingDocEditor",
                                            "Дата реєстрації документа не може бути пізніша за %s."};
// The placeholders take the number first and then the year, since a number may recur in another
// year of the same journal.
const ResourceString _strIncomingDocEM2{"IncomingDocEditor", "Вхідний документ з номером %u вже зареєстровано у %u році."};
const ResourceString _strIncomingDocEM3{"IncomingDocEditor", "Не визначено тип вхідного документа."};
// Shown alone when the classifier is compulsory, and with _strConfirmEnteredData added when the
// user may leave it out.
const ResourceString _strIncomingDocEM23{
    "IncomingDocEditor", "Не визначено класифікацію вхідного документа за додатковим класифікатором."};
const ResourceString _strIncomingDocEM24{"IncomingDocEditor",
                                         "Не визначено справу вхідного документа за номенклатурою справ."};
const ResourceString _strDocObtainTypeEM1{"IncomingDocEditor", "Не вказано варіант надходження документа."};
const ResourceString _strIncomingDocEM10{
    "IncomingDocEditor", "Вихідна дата документа кореспондента не може бути пізніша за дату реєстрації документа."};
const ResourceString _strIncomingDocEM6{"IncomingDocEditor", "Не визначено вихідну дату документа кореспондента."};
const ResourceString _strIncomingDocEM7{
    "IncomingDocEditor", "Не визначена адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?"};
const ResourceString _strIncomingDocEM29{"IncomingDocEditor",
                                         "Документ від кореспондента \"%s\" за номером %s вже зареєстрований в "
                                         "поточному реєстраційному журналі %s під номером %s."};
const ResourceString _strFirstOfficialDateEM1{"IncomingDocEditor", "Дата передачі на виконання не може бути раніш за %s."};
const ResourceString _strFirstOfficialDateEM2{"IncomingDocEditor", "Дата передачі на виконання не може бути пізніша за %s."};
const ResourceString _strFirstOfficialDateEM3{"IncomingDocEditor",
                                              "Дата передачі на виконання не повинна бути раніш за дату реєстрації документа."};
const ResourceString _strFirstOfficialDateEM4{"IncomingDocEditor",
                                              "Не визначено посадову особу, яка здійснює первинний розгляд документа."};
const ResourceString _strIncomingDocEM26{"IncomingDocEditor",
                                         "Бажана дата вирішення не може бути раніш за дату реєстрації документа."};
// This text and the next are filled from one argument list: the limit, the length of the term and
// its unit. Their placeholders must keep the same order and kinds in both.
const ResourceString _strIncomingDocEM27{
    "IncomingDocEditor", "Бажана дата вирішення не може бути пізніша за %s (%u %s від дати реєстрації документа)."};
const ResourceString _strIncomingDocEM28{"IncomingDocEditor",
                                         "Бажана дата вирішення пізніша за %s (%u %s від дати реєстрації документа). "
                                         "Ви дійсно бажаєте зберегти ці дані?"};
const ResourceString _strIncomingDocEM14{"IncomingDocEditor", "Не вказано дату вихідного документа."};
const ResourceString _strTermInHours{"IncomingDocEditor", "годин"};
const ResourceString _strTermInDays{"IncomingDocEditor", "діб"};
// Starts with a line break because it is appended to a finished statement to turn it into a
// question.
const ResourceString _strConfirmEnteredData{"IncomingDocEditor", "\r\nВи дійсно бажаєте зберегти ці дані?"};
const ResourceString _strIncomingDocEM8{"IncomingDocEditor", "Не визначено зміст документа."};

// Cuts blanks and line breaks from the end only, so an indented first line of a memo stays as
// typed: "  text \n" becomes "  text". A text of blanks alone becomes empty, which lets the
// caller's test for missing content catch it.
QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

// Reads the date from the card's data and not from the edits, so both the date and the time entry
// must have been taken over first. Limitation type 2 sets no upper limit, type 1 lets the user
// confirm a later date, and the other types refuse it.
bool TIncomingCardChecks::CheckDesiredDateTerm()
{
    const TIncomingDocData& d = *card_.card_;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    const TDateTime desired = d.DESIRED_CONSIDERATION_DATE;
    // Zero stands for no date entered, and the resolve-by date is optional.
    if (desired == 0)
        return true;
    // This comes before the type of limitation is looked at, so a date before the registration is
    // refused even where the term is unlimited.
    if (journal.DateLater(d.INCOMING_DOC_DATE, desired))
        return refuse(card_.ExecutionSheet, _strIncomingDocEM26, card_.DesiredExecuteDateEdit);
    // A TDateTime counts days, with the time as the fraction, so the term can simply be added. A
    // registration on 1 March at 10:00 with a term of 30 days gives 31 March at 10:00.
    const TDateTime limit = d.INCOMING_DOC_DATE + journal.GetTermDays();
    if (journal.GetTermLimitationType() == 2)
        return true;
    const bool keepsTimes = journal.UseOnLineAccounting();
    // The limit itself still passes. With the limit on 31 March at 10:00, a wish for 31 March at
    // 18:00 passes by whole days, because both sides are cut to the date, but exceeds the limit
    // under on-line accounting.
    if ((keepsTimes ? desired : Trunc(desired)) <= (keepsTimes ? limit : Trunc(limit)))
        return true;
    const std::initializer_list<Variant> args{
        Variant(keepsTimes ? DateTimeToStr(limit) : DateToStr(limit)), Variant(journal.GetMaxExecutionTerm()),
        Variant((journal.GetTermUnitsFlag() ? _strTermInHours : _strTermInDays).toString())};
    // Stays false unless the user answers the warning with Yes; "No" is the default button, so a
    // hasty Enter does not accept the late date.
    bool passes = false;
    if (journal.GetTermLimitationType() == 1)
        passes = ShowMessageBox(&card_, Format(_strIncomingDocEM28, args), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
                 == IDYES;
    else
        ShowMessageBox(&card_, Format(_strIncomingDocEM27, args), MB_OK | MB_ICONERROR);
    // The focus is moved only to an edit that can take it, because this check is also run outside
    // the step sequence, when the entry is left.
    if (!passes && card_.DesiredExecuteDateEdit->isEnabled() && card_.DesiredExecuteDateEdit->isVisible())
        card_.DesiredExecuteDateEdit->setFocus();
    return passes;
}

// Brings the page forward before the message, so that the faulty entry is on the visible page when
// it is to get the focus. The result is always false, which lets a check end with "return
// refuse(...)".
bool TIncomingCardChecks::refuse(QWidget* page, const QString& message, QWidget* focus)
{
    card_.pageVeto_->Show(card_.PageControl->indexOf(page));
    ShowMessageBox(&card_, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

// The order matters: the date is read first, because the limits, the window and the year in which
// the number must be free all depend on it. The number follows, then the directory entries.
bool TIncomingCardChecks::checkRegistration()
{
    TIncomingDocData& d = *card_.card_;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    card_.pageVeto_->Show(card_.PageControl->indexOf(card_.MainSheet));
    // A date fixed to the current time is the one the card took, whatever the edits hold.
    if (journal.FRegisterDateRestriction.IsFixedToCurrent())
        card_.showRegistrationDate();
    else if (!CheckDateEdit(&card_, card_.DocDateEdit, &d.INCOMING_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
             || !CheckTimeEdit(&card_, card_.DocTimeEdit, &d.INCOMING_DOC_DATE,
                               journal.UseOnLineAccounting() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                               TClearDate::No))
        return false;
    // A bound whose whole-day part is zero counts as not set, so a journal may be limited on one
    // side only or not at all.
    if (Trunc(journal.FDocViewTerm.StartTerm) != 0 && journal.FDocViewTerm.StartTerm > d.INCOMING_DOC_DATE)
        return refuse(card_.MainSheet, Format(_strRegisterDocDateEM1, {Variant(DateToStr(journal.FDocViewTerm.StartTerm))}),
                      card_.DocDateEdit);
    if (Trunc(journal.FDocViewTerm.StopTerm) != 0 && d.INCOMING_DOC_DATE > journal.FDocViewTerm.StopTerm)
        return refuse(card_.MainSheet, Format(_strRegisterDocDateEM2, {Variant(DateToStr(journal.FDocViewTerm.StopTerm))}),
                      card_.DocDateEdit);
    // The window the journal opens for the registration around the time the document was created.
    TDateTime bound = 0;
    const bool keepsTimes = journal.UseOnLineAccounting();
    // Place answers with a sign: below zero the date lies before the window, above zero after it,
    // and zero means inside. The bound it crossed comes back in the last argument and goes into
    // the message.
    const int place = journal.FRegisterDateRestriction.Place(d.INCOMING_DOC_DATE, d.CREATION_DATE, keepsTimes, bound);
    if (place != 0)
        return refuse(card_.MainSheet,
                      Format(place < 0 ? _strRegisterDocDateEM1 : _strRegisterDocDateEM2,
                             {Variant(keepsTimes ? DateTimeToStr(bound) : DateToStr(bound))}),
                      card_.DocDateEdit);
    // The minimum is exclusive, so 0 is refused with the text about a wrong number and 1 is the
    // least number accepted.
    TIntegerLimits positive;
    positive.CheckMin = true;
    positive.MinValue = 0;
    positive.MinInclusive = false;
    positive.MinMessage = _strIncomingDocEM1;
    if (!CheckIntegerEdit(&card_, card_.DocNumberEdit, QStringLiteral("%u"), &d.INCOMING_DOC_NUM, TAllowEmpty::No, nullptr,
                          positive))
        return false;
    TIBQuery* q = card_.workQuery_->Query();
    q->Close();
    // A number must be unique within one journal and one year. The document itself is left out by
    // its identifier, otherwise saving an existing card again would collide with its own number.
    q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM INCOMING_DOCUMENTS_VIEW WHERE INCOMING_DOC_ID!=:ID "
                                 "AND REG_JOURNAL_ID=:JOURNAL AND INCOMING_DOC_YEAR=:YEAR AND INCOMING_DOC_NUM=:NUM"));
    // A document not yet stored has no identifier and is searched with 0.
    q->ParamByName(QStringLiteral("ID")).SetValue(Variant(d.Id.IsEmptyOrNull() ? 0 : d.Id.ToInt()));
    q->ParamByName(QStringLiteral("JOURNAL")).SetValue(journal.Id);
    q->ParamByName(QStringLiteral("YEAR")).SetValue(Variant(YearOf(d.INCOMING_DOC_DATE)));
    q->ParamByName(QStringLiteral("NUM")).SetValue(Variant(d.INCOMING_DOC_NUM));
    q->Open();
    const int taken = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    // The count is already copied, so the shared query is released before a message can hold up
    // the method.
    q->Close();
    if (taken != 0)
        return refuse(card_.MainSheet,
                      Format(_strIncomingDocEM2, {Variant(d.INCOMING_DOC_NUM), Variant(YearOf(d.INCOMING_DOC_DATE))}),
                      card_.DocNumberEdit);
    // An entry counts as chosen when its data hold a key; text alone does not. A read-only edit
    // passes, because the user could not fill it in.
    const auto chosen = [](TLookUpEdit* edit, const TLookUpEditData& data) {
        return edit->isReadOnly() || !data.Key.IsEmptyOrNull();
    };
    if (!chosen(card_.DocTypeEdit, d.DOC_TYPE_ID))
        return refuse(card_.MainSheet, _strIncomingDocEM3, card_.DocTypeEdit);
    if (!chosen(card_.NomenclatureCodeEdit, d.NOMENCLATURE_ID))
        return refuse(card_.MainSheet, _strIncomingDocEM24, card_.NomenclatureCodeEdit);
    // isVisibleTo asks whether the edit would show if the card were shown, so it still answers
    // true while another page of the tabs is in front. Plain isVisible would then skip the
    // classifier.
    if (card_.AddClassifyEdit->isVisibleTo(&card_) && !chosen(card_.AddClassifyEdit, d.ADD_INCOMING_DOC_CLASSIFY_ID)) {
        // Mode 3 makes the classifier compulsory and mode 2 asks whether to go on without it; in
        // other modes a missing choice passes silently.
        const std::int32_t mode = journal.GetAddDocClassifyMode();
        if (mode == 3)
            return refuse(card_.MainSheet, _strIncomingDocEM23, card_.AddClassifyEdit);
        if (mode == 2
            && ShowMessageBox(&card_, _strIncomingDocEM23.toString() + _strConfirmEnteredData.toString(),
                              MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            card_.AddClassifyEdit->setFocus();
            return false;
        }
    }
    if (!chosen(card_.ObtainTypeEdit, d.OBTAIN_TYPE_ID))
        return refuse(card_.MainSheet, _strDocObtainTypeEM1, card_.ObtainTypeEdit);
    // Reached with text typed by hand or with nothing entered. Where the journal does not insist
    // on the handbook, the text is stored without a key. Where it does, typed text is refused,
    // while an empty entry or a lone "%" clears the addressee, so the addressee itself is
    // optional.
    if (!card_.DirectToEdit->isReadOnly() && d.DIRECT_TO_ID.Key.IsEmptyOrNull()) {
        const QString typed = card_.DirectToEdit->text().trimmed();
        if (!journal.GetAddresseeByHandbook())
            d.DIRECT_TO_ID.SetValue(0, StrToVariant(typed));
        else if (!typed.isEmpty() && typed != QStringLiteral("%"))
            return refuse(card_.MainSheet, Format(Lusr::_strOfficialLEM1, {Variant(typed)}), card_.DirectToEdit);
        else
            d.DIRECT_TO_ID.Clear(false);
    }
    return true;
}

// Runs after the registration, since the correspondent's date is compared with INCOMING_DOC_DATE.
// The number and date of his document must be in the data before the search for a duplicate, which
// reads them from there.
bool TIncomingCardChecks::checkReceipt()
{
    TIncomingDocData& d = *card_.card_;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    card_.pageVeto_->Show(card_.PageControl->indexOf(card_.MainSheet));
    TObtainingWayData& w = d.OBTAIN_WAY_ID;
    if (!card_.CorrespondentEdit->isReadOnly() && w.CORR_ID.Key.IsEmptyOrNull()) {
        const QString name = card_.CorrespondentEdit->text().trimmed();
        // Without a key the typed name is enough only if the journal allows free correspondents;
        // an empty name is refused in both cases.
        if (journal.GetIncCorrByHandbook() || name.isEmpty())
            return refuse(card_.MainSheet, _strIncomingDocEM5, card_.CorrespondentEdit);
        // Value 1 holds the name; the search for duplicates reads it from the same place, whether
        // it was typed or picked.
        w.CORR_ID.SetValue(1, Variant(name));
    }
    // The correspondent's document was sent before it came in, and its number goes with its date.
    if (!CheckDateEdit(&card_, card_.OutgoingDateEdit, &w.CORR_DOC_DATE, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    if (Trunc(w.CORR_DOC_DATE) != 0 && journal.DateLater(w.CORR_DOC_DATE, d.INCOMING_DOC_DATE))
        return refuse(card_.MainSheet, _strIncomingDocEM10, card_.OutgoingDateEdit);
    w.CORR_DOC_NUM = card_.OutgoingNumEdit->text().trimmed();
    // The rule works one way: a number needs a date, while a date without a number passes.
    if (!w.CORR_DOC_NUM.isEmpty() && Trunc(w.CORR_DOC_DATE) == 0)
        return refuse(card_.MainSheet, _strIncomingDocEM6, card_.OutgoingDateEdit);
    const auto& settings = GetApplicationSettings().EditorsSettings.IncomingDocsEditor;
    w.CORR_ADDRESS = card_.AddressEdit->text().trimmed();
    // The address is asked for only while the transfer is not marked and the setting demands it.
    // The user may still save without it.
    if (w.CORR_ADDRESS.isEmpty() && !card_.ExecutionCheckBox->isChecked() && settings.CheckCorrAddress
        && ShowMessageBox(&card_, _strIncomingDocEM7, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        card_.AddressEdit->setFocus();
        return false;
    }
    // Without a number there is nothing to match, so no search is made. The second setting decides
    // whether the date must match as well.
    if (settings.CheckCorrDocNum && !w.CORR_DOC_NUM.isEmpty() && !isRegisteredBefore(settings.CheckCorrDocNumWD))
        return false;
    w.ADD_OBTAIN_INFO = card_.AddInfoEdit->text().trimmed();
    // The text is taken over before it is judged, so the data match the memo even when empty
    // content is refused.
    const QString content = trimmedRight(card_.ContentMemo->toPlainText());
    d.DOC_CONTENT = content;
    if (content.isEmpty())
        return refuse(card_.MainSheet, _strIncomingDocEM8, card_.ContentMemo);
    TIntegerLimits pages;
    pages.CheckMin = true;
    pages.MinInclusive = false;
    pages.MinMessage = _strIncomingDocEM9;
    if (!CheckIntegerEdit(&card_, card_.PagesEdit, QString(), &d.PAGES_COUNT, TAllowEmpty::No, nullptr, pages))
        return false;
    d.DOC_ATTACHMENT = card_.AddinsEdit->text().trimmed();
    d.DOC_CONTROL_TYPE = card_.ControlTypeBox->isChecked() ? 1 : 0;
    d.VENALITY_INFO = card_.VenalityInfoBox->isChecked() ? 1 : 0;
    return true;
}

// The same document from the same correspondent registered before in the journal: the user
// decides whether it is registered again. An existing document whose correspondent and number
// stand as loaded is not searched again.
bool TIncomingCardChecks::isRegisteredBefore(bool withDate)
{
    // True means that the saving may go on: the document is unchanged, nothing was found, or the
    // user accepted the duplicate. False is returned only when the user declines.
    const TIncomingDocData& d = *card_.card_;
    const TObtainingWayData& w = d.OBTAIN_WAY_ID;
    const QString name = VarToStrDef(w.CORR_ID.GetValue(1), QString());
    // Only the name and the number are compared with the loaded state, so a change of the date
    // alone starts no new search. A document without an original is always searched.
    if (const TIncomingDocData* loaded = d.GetOriginal())
        if (loaded->OBTAIN_WAY_ID.CORR_ID.GetValue(1) == w.CORR_ID.GetValue(1)
            && loaded->OBTAIN_WAY_ID.CORR_DOC_NUM == w.CORR_DOC_NUM)
            return true;
    TIBQuery* q = card_.workQuery_->Query();
    q->Close();
    q->SetSQLText(QStringLiteral(
        "SELECT * FROM WF$FINDINCDOCDUPLICATE(:JOURNALID,:CURRDOCID,:CURRDOCDATE,:CORRNAME,:CORRNUM,:CORRDATE)"));
    q->ParamByName(QStringLiteral("JOURNALID")).SetValue(d.RegJournalParams.Id);
    q->ParamByName(QStringLiteral("CURRDOCID")).SetValue(d.Id);
    q->ParamByName(QStringLiteral("CURRDOCDATE")).SetValue(DateToVariant(d.INCOMING_DOC_DATE));
    // The blanks of the name match any run of characters, so that spacing does not hide it.
    q->ParamByName(QStringLiteral("CORRNAME")).SetValue(Variant(QString(name).replace(u' ', u'%')));
    q->ParamByName(QStringLiteral("CORRNUM")).SetValue(Variant(w.CORR_DOC_NUM));
    // A null date tells the procedure that the date is not to take part in the match.
    q->ParamByName(QStringLiteral("CORRDATE")).SetValue(withDate ? DateToVariant(w.CORR_DOC_DATE) : Variant::Null());
    q->Open();
    // A row whose identifier is null counts as nothing found, just like no row at all.
    const bool found = !q->IsEmpty() && !q->FieldByName(QStringLiteral("INCOMING_DOC_ID")).IsNull();
    QString text;
    // The text is put together while the row is still open, because its fields cannot be read
    // after Close; the question itself waits until the query is released.
    if (found)
        text = Format(_strIncomingDocEM29,
                      {Variant(name), Variant(w.CORR_DOC_NUM),
                       Variant(DateToStr(q->FieldByName(QStringLiteral("INCOMING_DOC_DATE")).AsDateTime())),
                       Variant(q->FieldByName(QStringLiteral("INCOMING_DOC_INDEX")).AsString())});
    q->Close();
    if (!found)
        return true;
    if (ShowMessageBox(&card_, text + _strConfirmEnteredData.toString(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
        == IDYES)
        return true;
    card_.pageVeto_->Show(card_.PageControl->indexOf(card_.MainSheet));
    card_.OutgoingNumEdit->setFocus();
    return false;
}

// Takes over the transfer mark, the official and the two dates. A mark the user cannot change
// leaves the data as they are.
bool TIncomingCardChecks::checkTransfer()
{
    TIncomingDocData& d = *card_.card_;
    if (card_.ExecutionCheckBox->ReadOnly() || !card_.ExecutionCheckBox->isEnabled())
        return true;
    // Without the mark both dates go back to zero, so dates entered before it was removed are not
    // stored.
    if (!card_.ExecutionCheckBox->isChecked()) {
        d.DOC_FILLING_PHASE = 0;
        d.FIRST_OFFICIAL_DATE = 0;
        d.DESIRED_CONSIDERATION_DATE = 0;
        return true;
    }
    d.DOC_FILLING_PHASE = 1;
    if (!d.FIRST_OFFICIAL_ID.HasValue())
        return refuse(card_.ExecutionSheet, _strFirstOfficialDateEM4, card_.FirstOfficialEdit);
    const bool keepsTimes = d.RegJournalParams.UseOnLineAccounting();
    // The time is compulsory only under on-line accounting and only once a date is given; a lone
    // missing time is no fault when the date is empty too.
    const auto timeMayBeEmpty = [keepsTimes](TDateTime date) {
        return !keepsTimes || Trunc(date) == 0 ? TAllowEmpty::Yes : TAllowEmpty::No;
    };
    if (!card_.FirstOfficialDateEdit->isReadOnly()) {
        card_.pageVeto_->Show(card_.PageControl->indexOf(card_.ExecutionSheet));
        if (!CheckDateEdit(&card_, card_.FirstOfficialDateEdit, &d.FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                           TClearTime::No)
            || !CheckTimeEdit(&card_, card_.FirstOfficialTimeEdit, &d.FIRST_OFFICIAL_DATE,
                              timeMayBeEmpty(d.FIRST_OFFICIAL_DATE), nullptr, TClearDate::No))
            return false;
        TDateTime bound = 0;
        // The window is measured from the moment the official was chosen, which the card's entries
        // record from the server clock.
        const int place = d.RegJournalParams.FToExecuteDateRestriction.Place(
            d.FIRST_OFFICIAL_DATE, d.FIRST_OFFICIAL_CREATION_DATE, keepsTimes, bound);
        if (place != 0)
            return refuse(card_.ExecutionSheet,
                          Format(place < 0 ? _strFirstOfficialDateEM1 : _strFirstOfficialDateEM2,
                                 {Variant(keepsTimes ? DateTimeToStr(bound) : DateToStr(bound))}),
                          card_.FirstOfficialDateEdit);
    }
    // Stands outside the block above on purpose of order: even a read-only transfer date is
    // compared, since the registration date may have moved past it.
    if (d.RegJournalParams.DateLater(d.INCOMING_DOC_DATE, d.FIRST_OFFICIAL_DATE))
        return refuse(card_.ExecutionSheet, _strFirstOfficialDateEM3, card_.FirstOfficialDateEdit);
    if (!card_.DesiredExecuteDateEdit->isReadOnly()) {
        card_.pageVeto_->Show(card_.PageControl->indexOf(card_.ExecutionSheet));
        if (!CheckDateEdit(&card_, card_.DesiredExecuteDateEdit, &d.DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes, nullptr,
                           TClearTime::No)
            || !CheckTimeEdit(&card_, card_.DesiredExecuteTimeEdit, &d.DESIRED_CONSIDERATION_DATE,
                              timeMayBeEmpty(d.DESIRED_CONSIDERATION_DATE), nullptr, TClearDate::No))
            return false;
        // Called after both the date and the time are read, as the term is judged from the
        // combined value in the data.
        if (!CheckDesiredDateTerm())
            return false;
    }
    return true;
}

// Settles the final phase: 2 for a closed document, otherwise 1 or 0 by the transfer mark. It must
// therefore follow the transfer check, whose FIRST_OFFICIAL_DATE it also compares with the
// closing.
bool TIncomingCardChecks::checkClosing()
{
    TIncomingDocData& d = *card_.card_;
    if (!card_.ClosedCheckBox->isChecked()) {
        // Needed when the closing mark is taken off again: the phase falls back from 2 to what the
        // transfer mark says.
        d.DOC_FILLING_PHASE = card_.ExecutionCheckBox->isChecked() ? 1 : 0;
        return true;
    }
    d.DOC_FILLING_PHASE = 2;
    card_.pageVeto_->Show(card_.PageControl->indexOf(card_.ResultsSheet));
    if (!CheckDateEdit(&card_, card_.CloseDateEdit, &d.CLOSE_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
        || !CheckTimeEdit(&card_, card_.CloseTimeEdit, &d.CLOSE_DATE,
                          d.RegJournalParams.UseOnLineAccounting() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                          TClearDate::No))
        return false;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    if (journal.DateLater(d.FIRST_OFFICIAL_DATE, d.CLOSE_DATE))
        return refuse(card_.ResultsSheet, _strIncomingDocEM13, card_.CloseDateEdit);
    card_.pageVeto_->Show(card_.PageControl->indexOf(card_.ResultsSheet));
    if (!CheckDateEdit(&card_, card_.OutgoingDocDateEdit, &d.OUTGOING_DOC_DATE, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    if (Trunc(d.OUTGOING_DOC_DATE) != 0 && journal.DateLater(d.INCOMING_DOC_DATE, d.OUTGOING_DOC_DATE))
        return refuse(card_.ResultsSheet, _strIncomingDocEM15, card_.OutgoingDocDateEdit);
    d.OUTGOING_DOC_NUM = card_.OutgoingDocNumEdit->text().trimmed();
    // The outgoing document is optional, but its number and date go together: this test refuses a
    // number without a date and the next one a date without a number.
    if (!d.OUTGOING_DOC_NUM.isEmpty() && Trunc(d.OUTGOING_DOC_DATE) == 0)
        return refuse(card_.ResultsSheet, _strIncomingDocEM14, card_.OutgoingDocDateEdit);
    if (d.OUTGOING_DOC_NUM.isEmpty() && Trunc(d.OUTGOING_DOC_DATE) != 0)
        return refuse(card_.ResultsSheet, _strIncomingDocEM16, card_.OutgoingDocNumEdit);
    d.FILE_NUMBER = card_.FileNumEdit->text().trimmed();
    d.VOLUME_NUMBER = card_.VolumeNumEdit->text().trimmed();
    card_.pageVeto_->Show(card_.PageControl->indexOf(card_.ResultsSheet));
    // The sheet number may stay empty and has no limits of its own, so the result of reading it is
    // the result of the step.
    return CheckIntegerEdit(&card_, card_.PageNumEdit, QStringLiteral("%d"), &d.PAGE_NUMBER, TAllowEmpty::Yes, nullptr,
                            TIntegerLimits{});
}

// Each step runs if it lies between the two bounds: 1 to 3 checks the registration, inserts and
// checks the receipt, while 4 to 4 checks the transfer alone. Once the registration is closed,
// steps 1 to 3 are passed over.
bool TIncomingCardChecks::ValidateCardData(int firstStep, int lastStep)
{
    // A card that may change nothing has nothing to take over or to check.
    if (card_.ReadOnly())
        return true;
    try {
        if (!card_.registrationClosed_ && firstStep == 1 && !checkRegistration())
            return false;
        // The insertion waits for the registration check, so a new document is not inserted with a
        // date or number that was refused.
        if (!card_.registrationClosed_ && firstStep <= 2 && lastStep >= 2 && !card_.EnsureDocumentInserted(true))
            return false;
        if (!card_.registrationClosed_ && firstStep <= 3 && lastStep >= 3 && !checkReceipt())
            return false;
        if (firstStep <= 4 && lastStep >= 4 && !checkTransfer())
            return false;
        // This step cannot fail. Without the transfer mark the content of the consideration is
        // emptied, whatever the memo still shows.
        if (firstStep <= 5 && lastStep >= 5)
            card_.card_->CONSIDERATION_CONTENT =
                card_.ExecutionCheckBox->isChecked() ? trimmedRight(card_.ConsiderationContentMemo->toPlainText()) : QString();
        if (firstStep <= 6 && lastStep >= 6 && !checkClosing())
            return false;
    } catch (const EIBError& e) {
        // A database error from any step up to the closing ends here and counts as a refusal. The
        // message speaks of changing or adding according to whether the document has an identifier
        // by then.
        ProcessDatabaseError(card_.LocalDataModule, e, card_.card_->HasId() ? kChangeContext : kAddContext, &card_, {}, true);
        return false;
    }
    // Step 7: the additional properties, which show their own messages and page.
    return lastStep < 7 || !AddPropertiesBound(card_.PropertiesFrame) || card_.PropertiesFrame->CheckData();
}

