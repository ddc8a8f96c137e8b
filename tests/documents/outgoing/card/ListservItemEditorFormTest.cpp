// The mailing-list item editor through its launcher, on a document of the schema database in a
// transaction the test owns: the closing checks in order with their message and focus; the
// duplicate name found without regard to case among the document's other addressees; the
// e-mail rule; the sending dates not before the registration; a ticked row filled from the
// handbook addressee; view mode.
#include "documents/outgoing/card/ListservItemEditorForm.h"
#include "documents/outgoing/card/OutgoingCardWindows.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "support/EditorRun.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The messages are compared as whole strings with those the form shows, so a changed wording, a
// full stop or a blank fails the tests.
const QString kNoAddressee = QStringLiteral("Не визначено кореспондента.");
const QString kNoWay = QStringLiteral("Не зазначений жодний з варіантів відправлення документа.");
const QString kBadMail = QStringLiteral("Невірна електронна адреса.");
const QString kEarly = QStringLiteral("Фактична дата відправки не може бути раніш за дату реєстрації документа.");
const QString kNoPostAddress =
    QStringLiteral("Не зазначена поштова адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?");
const QString kNoMailAddress =
    QStringLiteral("Не зазначена електронна адреса кореспондента. Ви дійсно бажаєте зберегти ці дані?");

// The name appears as the user typed it, not as the stored addressee spells it; the cases below
// pass it in their own mixture of cases.
QString duplicate(const QString& name)
{
    return QStringLiteral("Кореспондент з назвою «%1» вже існує в списку розсилання.\r\nВи дійсно бажаєте внести ці дані?")
        .arg(name);
}

class ListservEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterOutgoingCardWindows();
        auto& settings = GetApplicationSettings();
        // The settings are shared by the whole process, so the old values are kept and put back in
        // TearDown. The masks are turned off because the tests write dates as plain text and clear
        // the fields completely.
        savedMasks_ = {settings.DateMaskedEdit, settings.TimeMaskedEdit};
        settings.DateMaskedEdit = false;
        settings.TimeMaskedEdit = false;
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
        dbtest::SignInAs(*tr_, 1, true);
        const int journal = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                        "REG_JOURNAL_NAME, REG_JOURNAL_TYPE) VALUES ('РЗ', 'Листи', 2) "
                                                        "RETURNING REG_JOURNAL_ID"))
                                .toInt();
        const int doc = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                                    "OUTGOING_DOC_NUM, DOC_CONTENT) VALUES (:J, '2026-04-01 09:30', 1, "
                                                    "'Відповідь') RETURNING OUTGOING_DOC_ID"),
                               {journal})
                            .toInt();
        // The other addressee of the document. The duplicate checks compare with its name, and the
        // tests of a stored item open the editor on this same row.
        other_ = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_MAILING_LIST (OUTGOING_DOC_ID, CORRESPONDENT_NAME, "
                                             "SENDING_TYPES) VALUES (:D, 'Міська рада', 1) RETURNING MAILING_LIST_ID"),
                        {doc})
                     .toInt();
        doc_.Id = Variant(doc);
        doc_.RegJournalParams.Id = Variant(journal);
        // The same moment as in the inserted row, 1 April 2026 09:30. It is the earliest sending
        // time the form accepts, so the record and the row have to be changed together.
        doc_.OUTGOING_DOC_DATE = EncodeDate(2026, 4, 1) + EncodeTime(9, 30, 0, 0);
    }
    void TearDown() override
    {
        // Takes back every inserted row, as the schema database is shared with other tests. The
        // check covers a transaction that has already been ended.
        if (tr_->InTransaction())
            tr_->Rollback();
        GetApplicationSettings().DateMaskedEdit = savedMasks_.first;
        GetApplicationSettings().TimeMaskedEdit = savedMasks_.second;
        formtest::ProcessReleases();
    }
    // Opens the editor through its launcher, lets act work on the open form, and closes it,
    // answering a message with the given button. In the outcome, result 1 means the entries were
    // accepted and 2 that they were not.
    TEditorOutcome run(TDocSendItemData& data, const std::function<void(TListservItemEditorForm*)>& act,
                       const QString& answer = QStringLiteral("ОК"))
    {
        return RunEditor<TListservItemEditorForm>(ShowListservItemEditor, data, database_.get(), tr_.get(), act, answer);
    }
    // The document's stored addressee sent by post.
    void storedAddressee(TDocSendItemData& data)
    {
        // The record keeps a pointer to the document, which is why doc_ belongs to the fixture and
        // outlives the run.
        data.Document = &doc_;
        // With an Id the record stands for the stored row itself, so its own name does not count
        // as a duplicate.
        data.Id = Variant(other_);
        data.HIGHER_ORGANIZATION_ID.SetValue(1, Variant(QStringLiteral("Міська рада")));
        data.SENDING_TYPES = 1;
        data.MAIL_ADDRESS = QStringLiteral("вул. Миру, 1");
    }
    // The box alone is not enough for the tests: UpdateSendingRows enables or empties the fields
    // of the row, so it is called after each change and before any text is entered.
    static void tick(TListservItemEditorForm* editor, TLazyCheckBox* box)
    {
        box->setChecked(true);
        editor->UpdateSendingRows();
    }

    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    TOutgoingDocData doc_;
    int other_ = 0;
    std::pair<bool, bool> savedMasks_;
};

TEST_F(ListservEditor, ClosingChecksStopInOrder)
{
    // The day before the registration, written in the format the date field reads.
    const QString before = DateToStr(EncodeDate(2026, 3, 31));
    // A case names the addressee and its mode, the entries of the sending rows, the button pressed
    // on a message, and then the expected result, messages and focused control. An empty focus
    // means that none is checked.
    struct TCase {
        const char* name;
        bool byHandbook;
        QString addressee;
        std::function<void(TListservItemEditorForm*)> rows;
        QString answer;
        int result;
        QStringList messages;
        QString focus;
    };
    const auto none = [](TListservItemEditorForm*) {};
    // Each case passes the earlier checks and stops at a later one, and its list holds exactly one
    // message. The blank addressee, for example, also has no way of sending, yet only the first
    // complaint appears. This fixes the order: addressee, duplicate, way of sending, then the
    // entries of the ticked row.
    const TCase cases[] = {
        {"blank addressee", false, "  ", none, "ОК", 2, {kNoAddressee}, "CorrespondentEdit"},
        {"typed addressee in handbook mode", true, "Рада", none, "ОК", 2, {kNoAddressee}, "CorrespondentEdit"},
        {"same name in another case, No", false, "МІСЬКА рада", none, "Ні", 2, {duplicate("МІСЬКА рада")},
         "CorrespondentEdit"},
        {"no way of sending", false, "Обласна рада", none, "ОК", 2, {kNoWay}, "ByMailBox"},
        {"post without address, No", false, "Обласна рада",
         [](TListservItemEditorForm* e) { tick(e, e->ByMailBox); }, "Ні", 2, {kNoPostAddress}, "MailAddressEdit"},
        {"e-mail without address, Yes", false, "Обласна рада",
         [](TListservItemEditorForm* e) { tick(e, e->ByEMailBox); }, "Так", 1, {kNoMailAddress}, {}},
        {"wrong e-mail", false, "Обласна рада",
         [](TListservItemEditorForm* e) {
             // The address below has a blank before the @, so it is refused outright, whereas a
             // missing address is only a question that "Так" answers.
             tick(e, e->ByEMailBox);
             e->EMailAddressEdit->setText(QStringLiteral("rada @mail"));
         },
         "ОК", 2, {kBadMail}, "EMailAddressEdit"},
        {"fax sent the day before", false, "Обласна рада",
         [before](TListservItemEditorForm* e) {
             tick(e, e->ByFaxBox);
             e->FaxNumberEdit->setText(QStringLiteral("22-33"));
             // Only the date is changed, to 31 March; this is already earlier than the
             // registration whatever the time.
             e->FaxDateEdit->setText(before);
         },
         "ОК", 2, {kEarly}, "FaxDateEdit"},
        {"courier at midnight of the registration day", false, "Обласна рада",
         [](TListservItemEditorForm* e) {
             tick(e, e->ByCourierBox);
             e->CourierNameEdit->setText(QStringLiteral("Іваненко"));
             // An empty time counts as midnight. The date stays at 1 April, so the moment is 00:00
             // and lies before 09:30 of the same day.
             e->CourierTimeEdit->clear();
         },
         "ОК", 2, {kEarly}, "CourierDateEdit"},
        {"other way with a time and no date", false, "Обласна рада",
         [](TListservItemEditorForm* e) {
             tick(e, e->ByOtherBox);
             e->OtherNameEdit->setText(QStringLiteral("Особисто"));
             // Without a date the remaining time cannot reach the registration moment, so the same
             // message appears and the focus goes to the date.
             e->OtherDateEdit->clear();
         },
         "ОК", 2, {kEarly}, "OtherDateEdit"},
        {"post at the registration time, a duplicate kept", false, "міська РАДА",
         [](TListservItemEditorForm* e) {
             // Date and time are left as ticking filled them, equal to the registration. Equality
             // is allowed, so the only message is the duplicate, and "Так" keeps the item.
             tick(e, e->ByMailBox);
             e->MailAddressEdit->setText(QStringLiteral("вул. Миру, 1"));
         },
         "Так", 1, {duplicate("міська РАДА")}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDocSendItemData data;
        data.Document = &doc_;
        data.ByHandbook = c.byHandbook;
        const TEditorOutcome out = run(data, [&](TListservItemEditorForm* editor) {
            // The addressee is entered before the rows, so it is already in place when a box is
            // ticked.
            editor->CorrespondentEdit->setText(c.addressee);
            c.rows(editor);
        }, c.answer);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.messages, c.messages);
        if (!c.focus.isEmpty()) {
            EXPECT_EQ(out.focus, c.focus);
        }
    }
    // The accepted post row holds its text, bit and the registration time; the others nothing.
    TDocSendItemData data;
    data.Document = &doc_;
    run(data, [](TListservItemEditorForm* e) {
        e->CorrespondentEdit->setText(QStringLiteral("Обласна рада"));
        tick(e, e->ByMailBox);
        // The blanks around the address are there to be trimmed; the stored value below has none.
        e->MailAddressEdit->setText(QStringLiteral("  вул. Миру, 1 "));
    });
    EXPECT_EQ(VarToStr(data.HIGHER_ORGANIZATION_ID.GetValue(1)), QStringLiteral("Обласна рада"));
    EXPECT_EQ(data.SENDING_TYPES, 1);
    EXPECT_EQ(data.MAIL_ADDRESS, QStringLiteral("вул. Миру, 1"));
    // No date was typed, so this value comes from ticking the row: the registration moment with
    // its time.
    EXPECT_DOUBLE_EQ(data.MAIL_DATE, doc_.OUTGOING_DOC_DATE);
    EXPECT_EQ(data.FAX_DATE, 0);
    EXPECT_TRUE(data.EMAIL_ADDRESS.isEmpty());
}

// The name in the record is the one stored under the same Id. If the count did not leave this row
// out, the item would be reported as its own duplicate and a message would appear.
TEST_F(ListservEditor, TheDuplicateCountLeavesOutTheItemItself)
{
    TDocSendItemData data;
    storedAddressee(data);
    data.MAIL_DATE = doc_.OUTGOING_DOC_DATE;
    QString text;
    // The text is read inside the callback, while the form is open.
    const TEditorOutcome out = run(data, [&](TListservItemEditorForm* e) { text = e->DuplicateCountText(); });
    EXPECT_EQ(out.result, 1);
    EXPECT_TRUE(out.messages.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("OUTGOING_DOC_ID=%1 AND MAILING_LIST_ID!=%2").arg(doc_.Id.ToInt()).arg(other_)));
}

TEST_F(ListservEditor, TheEMailRule)
{
    // An @ needs something on both sides and no blank may occur. A dot is not required, as a@b
    // shows, and a second @ is accepted.
    const struct {
        const char* address;
        bool valid;
    } cases[] = {{"a@b", true}, {"a@b@c", true}, {"rada@city.gov.ua", true}, {"a b@c", false},
                 {"@city", false}, {"rada@", false}, {"rada.city", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsMailingListEMail(QString::fromLatin1(c.address)), c.valid) << c.address;
}

TEST_F(ListservEditor, TickingARowForAHandbookAddresseeFillsItAndUntickingEmptiesIt)
{
    TDocSendItemData data;
    data.Document = &doc_;
    data.ByHandbook = true;
    // The key marks an addressee chosen from the handbook; a name without one is refused in this
    // mode. Value 1 is the name, 2 the postal address and 3 the e-mail, and the last two fill the
    // rows when these are ticked.
    data.HIGHER_ORGANIZATION_ID.Key = Variant(7);
    data.HIGHER_ORGANIZATION_ID.SetValue(1, Variant(QStringLiteral("Обласна рада")));
    data.HIGHER_ORGANIZATION_ID.SetValue(2, Variant(QStringLiteral("м. Київ")));
    data.HIGHER_ORGANIZATION_ID.SetValue(3, Variant(QStringLiteral("rada@kyiv.ua")));
    run(data, [&](TListservItemEditorForm* e) {
        EXPECT_FALSE(e->MailAddressEdit->isEnabled());
        tick(e, e->ByMailBox);
        tick(e, e->ByEMailBox);
        tick(e, e->ByFaxBox);
        EXPECT_EQ(e->MailAddressEdit->text(), QStringLiteral("м. Київ"));
        EXPECT_EQ(e->EMailAddressEdit->text(), QStringLiteral("rada@kyiv.ua"));
        // The handbook values hold no fax number, so the ticked row leaves it for the user.
        EXPECT_TRUE(e->FaxNumberEdit->text().isEmpty());
        EXPECT_EQ(e->MailDateEdit->text(), DateToStr(doc_.OUTGOING_DOC_DATE));
        EXPECT_EQ(e->MailTimeEdit->text(), TimeToStr(doc_.OUTGOING_DOC_DATE));
        e->ByFaxBox->setChecked(false);
        e->UpdateSendingRows();
        EXPECT_FALSE(e->FaxNumberEdit->isEnabled());
        EXPECT_TRUE(e->FaxDateEdit->text().isEmpty());
        // Text set from code reaches a disabled field as well. It is stored even though the row is
        // unticked, while the fax bit and date stay out, as the checks after the run show.
        e->FaxNumberEdit->setText(QStringLiteral("1"));
    }, QStringLiteral("Так"));
    // Post is bit 1 and e-mail bit 2, so the sum is 3; the fax was ticked and unticked again and
    // adds nothing.
    EXPECT_EQ(data.SENDING_TYPES, 1 | 2);
    EXPECT_EQ(data.FAX_NUMBER, QStringLiteral("1"));
    EXPECT_EQ(data.FAX_DATE, 0);
}

TEST_F(ListservEditor, ViewModeHidesOkAndShowsTheRecord)
{
    TDocSendItemData data;
    data.Document = &doc_;
    data.Id = Variant(other_);
    data.ReadOnly = true;
    data.HIGHER_ORGANIZATION_ID.SetValue(1, Variant(QStringLiteral("Міська рада")));
    data.SENDING_TYPES = 1;
    data.MAIL_ADDRESS = QStringLiteral("вул. Миру, 1");
    // A day later than the registration, so the date shown must come from the record and not from
    // the default that ticking gives.
    data.MAIL_DATE = EncodeDate(2026, 4, 2);
    QString caption, shown, date;
    // Both start with the opposite of the expected value, so the checks fail if the callback never
    // runs.
    bool ok = true, readOnly = false;
    const TEditorOutcome out = run(data, [&](TListservItemEditorForm* e) {
        caption = e->windowTitle();
        shown = e->CorrespondentEdit->text();
        date = e->MailDateEdit->text();
        // False only when the button is hidden and its action is disabled too, which leaves no
        // other path to accept the form.
        ok = e->OkButton->isVisible() || e->acCommit->isEnabled();
        readOnly = e->CorrespondentEdit->isReadOnly() && e->MailAddressEdit->isReadOnly() && e->MailTimeEdit->isReadOnly();
        // In view mode the look-up must not start even when called directly, so LookUpDone stays
        // false.
        e->RunCorrespondentLookUp(QStringLiteral("%"));
        EXPECT_FALSE(e->LookUpDone);
    });
    EXPECT_EQ(caption, QStringLiteral("Перегляд елемента списку розсилання"));
    EXPECT_EQ(shown, QStringLiteral("Міська рада"));
    EXPECT_EQ(date, DateToStr(EncodeDate(2026, 4, 2)));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(out.result, 2);
    EXPECT_TRUE(out.messages.isEmpty());
}

// A stored addressee whose entries changed is kept on Yes and given up on No, the change asked
// as a question.
TEST_F(ListservEditor, AChangedStoredItemIsKeptOnlyWhenTheUserSaysSo)
{
    for (const auto& [answer, result] : {std::pair{QStringLiteral("Так"), 1}, std::pair{QStringLiteral("Ні"), 2}}) {
        SCOPED_TRACE(answer.toStdString());
        TDocSendItemData data;
        storedAddressee(data);
        // Takes the comparison base from the filled record. It has to come after the fields are
        // set and before the editor opens, or the address changed below would not be measured
        // against these values.
        data.SaveOriginal();
        const TEditorOutcome out = run(data, [](TListservItemEditorForm* e) {
            e->MailAddressEdit->setText(QStringLiteral("вул. Миру, 2"));
        }, answer);
        ExpectChangesAskedAsAQuestion(out, result);
    }
}

} // namespace
