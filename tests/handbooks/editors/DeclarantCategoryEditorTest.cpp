// The editor of declarant categories and social statuses over committed rows: the checks at OK
// in their order with their messages, icons and focus for both kinds, the name and code taken
// only within an overlapping period (case and blanks ignored, Cyrillic capitals), the face of
// each kind, the social status chosen, the change question, and nothing written by the editor.
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/editors/DeclarantCategoryEditorForm.h"
#include "platform/SysUtils.h"
#include "shell/Categoryrecords.h"
#include "shell/Editorlaunchers.h"
#include "ListRecordEditorsFixture.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Each test starts from the same committed rows: one social status and two categories. The helpers
// divide the work: type() fills the fields, show() runs the editor over a record and hands back
// its result, messages and icons, and rows() lets a test see whether the table grew.
class DeclarantCategoryEditor : public ListRecordEditorTest {
protected:
    void SetUp() override
    {
        ListRecordEditorTest::SetUp();
        // Open-ended from 01.01.2020, so any later period overlaps it. The refused status cases
        // clash with this name and this code.
        pensioner_ = commit(QStringLiteral("SELECT DECLARANT_SOCIAL_STATUS_ID FROM COMPL$INSDECLSOCSTATUS('ПЕН', "
                                           "'Пенсіонер', 'пенс.', '2020-01-01', NULL)"))
                         .toInt();
        // A category that ended on the first day of 2021, and one still in use.
        veteran_ = commit(QStringLiteral("SELECT DECLARANT_CATEGORY_ID FROM COMPL$INSDECLARANTCATEGORY('ВП', "
                                         "'Ветеран праці', 'вет.', NULL, '2020-01-01', '2021-01-01')"))
                       .toInt();
        // Its key is not kept, because the tests meet this row only through its name and code. It
        // has no stop date, so it clashes with every period that reaches past 01.01.2020.
        commit(QStringLiteral("SELECT DECLARANT_CATEGORY_ID FROM COMPL$INSDECLARANTCATEGORY('ІНВ', 'Інвалід', "
                              "'інв.', NULL, '2020-01-01', NULL)"));
    }
    // Every field is overwritten, the empty ones too. That matters for the start date, which the
    // editor fills in by itself: only the empty text set here makes the case without a start
    // possible. Dates go in as text, so an impossible one such as 31.02.2024 can be tried.
    static void type(TDeclarantCategoryEditorForm* e, const QString& full, const QString& shortName,
                     const QString& code, const QString& start, const QString& stop)
    {
        e->FullNameEdit->setText(full);
        e->ShortNameEdit->setText(shortName);
        e->CodeEdit->setText(code);
        e->StartTermEdit->setText(start);
        e->StopTermEdit->setText(stop);
    }
    // act works on the open form, and button names the answer given to a message box. With pressOk
    // false nothing is accepted on the test's behalf, and act has to trigger acCommit itself if it
    // wants the checks to run. An empty act takes the record as it stands.
    TOutcome show(TDeclarantCategoryData& data, const std::function<void(TDeclarantCategoryEditorForm*)>& act,
                  const QString& button = QStringLiteral("ОК"), bool pressOk = true)
    {
        return run<TDeclarantCategoryEditorForm>(ShowDeclarantCategoryEditor, data, act, button, pressOk);
    }
    int rows() { return commit(QStringLiteral("SELECT COUNT(*) FROM DECLARANT_CATEGORIES")).toInt(); }

    // Keys given by the database in SetUp. veteran_ also serves where a test merely needs a record
    // that has a key.
    int pensioner_ = 0, veteran_ = 0;
};

const QString kDateError = QStringLiteral("Невірний формат дати");
// The stop has to be later than the start by at least a day: 01.01.2024 to 01.01.2024 is refused.
// The focus then goes to the start, not to the stop.
const QString kTermError =
    QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.");

// One attempt at OK. The cases are brace-initialised by position, so a field added or moved here
// shifts the meaning of every row in the table.
struct TCategoryCheckCase {
    const char* name;
    // Goes into RecordKind: 0 is a category, 1 a social status.
    int kind;
    // Texts exactly as typed, with their outer blanks; an accepted record is compared with the
    // trimmed form.
    QString full, shortName, code, start, stop;
    QString message;   // empty: accepted
    // Object name of the control that holds the focus after the refusal; null for accepted cases,
    // where it is not read.
    const char* focus;
};

TEST_F(DeclarantCategoryEditor, ChecksAtOkInTheirOrderForBothKinds)
{
    // In the cases of a missing field, everything before the field at fault is valid and what
    // follows is left empty, so the single message also proves the order of the checks. The period
    // cases show that a stop day is already free: the category ended on 01.01.2021 gives up its
    // name and code to a record starting that day, and a record stopping on 01.01.2020 does not
    // meet the one starting then.
    const TCategoryCheckCase cases[] = {
        {"a full name of blanks first", 0, QStringLiteral("  "), {}, {}, {}, {},
         QStringLiteral("Невірна повна назва категорії заявників."), "FullNameEdit"},
        {"no short name", 0, QStringLiteral("Нова"), QStringLiteral(" "), {}, {}, {},
         QStringLiteral("Невірна скорочена назва категорії заявників."), "ShortNameEdit"},
        {"no code", 0, QStringLiteral("Нова"), QStringLiteral("н."), QStringLiteral(" "), {}, {},
         QStringLiteral("Невірний код категорії заявників."), "CodeEdit"},
        {"no start", 0, QStringLiteral("Нова"), QStringLiteral("н."), QStringLiteral("Н"), {}, {}, kDateError,
         "StartTermEdit"},
        {"a stop that is no date", 0, QStringLiteral("Нова"), QStringLiteral("н."), QStringLiteral("Н"),
         QStringLiteral("01.01.2024"), QStringLiteral("31.02.2024"), QStringLiteral("Невірна дата"), "StopTermEdit"},
        {"a stop on the start", 0, QStringLiteral("Нова"), QStringLiteral("н."), QStringLiteral("Н"),
         QStringLiteral("01.01.2024"), QStringLiteral("01.01.2024"), kTermError, "StartTermEdit"},
        {"the name in use, in small letters and blanks", 0, QStringLiteral("  інвалід "), QStringLiteral("н."),
         QStringLiteral("Н"), QStringLiteral("01.01.2024"), {},
         QStringLiteral("Категорія заявників «інвалід» вже використовується у заданому інтервалі часу."), "FullNameEdit"},
        {"the code in use, in small letters", 0, QStringLiteral("Нова"), QStringLiteral("н."), QStringLiteral("інв"),
         QStringLiteral("01.01.2024"), {},
         QStringLiteral("Категорія заявників з кодом «інв» вже використовується у заданому інтервалі часу."), "CodeEdit"},
        {"the ended name inside its period", 0, QStringLiteral("Ветеран праці"), QStringLiteral("в."),
         QStringLiteral("В"), QStringLiteral("01.06.2020"), QStringLiteral("01.07.2020"),
         QStringLiteral("Категорія заявників «Ветеран праці» вже використовується у заданому інтервалі часу."),
         "FullNameEdit"},
        {"the ended name from its stop day on", 0, QStringLiteral("Ветеран праці"), QStringLiteral("в."),
         QStringLiteral("ВП"), QStringLiteral("01.01.2021"), {}, {}, nullptr},
        {"the code in use before its period", 0, QStringLiteral("Інша"), QStringLiteral("і."), QStringLiteral("ІНВ"),
         QStringLiteral("01.01.2019"), QStringLiteral("01.01.2020"), {}, nullptr},
        {"a status of blanks", 1, QStringLiteral(" "), {}, {}, {}, {},
         QStringLiteral("Невірна повна назва соціального статусу."), "FullNameEdit"},
        {"a status without a short name", 1, QStringLiteral("Студент"), {}, {}, {}, {},
         QStringLiteral("Невірна скорочена назва соціального статусу."), "ShortNameEdit"},
        {"a status without a code", 1, QStringLiteral("Студент"), QStringLiteral("ст."), {}, {}, {},
         QStringLiteral("Невірний код соціального статусу."), "CodeEdit"},
        {"a status name in use", 1, QStringLiteral("ПЕНСІОНЕР"), QStringLiteral("п."), QStringLiteral("П"),
         QStringLiteral("01.01.2024"), {},
         QStringLiteral("Соціальний статус з назвою «ПЕНСІОНЕР» вже використовується у заданому інтервалі часу."),
         "FullNameEdit"},
        {"a status code in use", 1, QStringLiteral("Студент"), QStringLiteral("ст."), QStringLiteral("пен"),
         QStringLiteral("01.01.2024"), QStringLiteral("01.01.2025"),
         QStringLiteral("Соціальний статус з кодом «пен» вже використовується у заданому інтервалі часу."), "CodeEdit"},
        {"a new status", 1, QStringLiteral(" Студент "), QStringLiteral(" ст. "), QStringLiteral(" СТ "),
         QStringLiteral("01.01.2024"), {}, {}, nullptr},
    };
    for (const TCategoryCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = rows();
        // A fresh record without a key for each case, so nothing is left out of the search for
        // clashes and no change question comes between the checks and the result.
        TDeclarantCategoryData data;
        data.RecordKind = c.kind;
        const TOutcome outcome = show(data, [&](TDeclarantCategoryEditorForm* e) {
            type(e, c.full, c.shortName, c.code, c.start, c.stop);
        });
        EXPECT_EQ(rows(), before) << "the editor writes nothing";
        if (c.message.isEmpty()) {
            EXPECT_EQ(outcome.result, 1);
            EXPECT_TRUE(outcome.messages.isEmpty());
            // Only the outer blanks go: " Студент " is kept as "Студент", while the blank inside
            // "Ветеран праці" stays.
            EXPECT_EQ(data.FULLNAME, c.full.trimmed());
            EXPECT_EQ(data.SHORTNAME, c.shortName.trimmed());
            EXPECT_EQ(data.CODE, c.code.trimmed());
            EXPECT_EQ(DateToStr(data.USED_START_STOP_DATE.StartTerm), c.start);
            // Keeps accepted cases, whose focus is null, away from the refusal check below.
            continue;
        }
        ExpectRefusedAtOk(outcome, c.message, c.focus);
    }
}

// An edited record never clashes with itself; a duplicate (no key) does.
TEST_F(DeclarantCategoryEditor, TheRecordsOwnKeyIsLeftOutOfTheCounts)
{
    TDeclarantCategoryData data;
    // Name, code and period equal the stored row's, so the record would clash with that row if its
    // key were not excluded.
    data.Id = Variant(veteran_);
    data.FULLNAME = QStringLiteral("Ветеран праці");
    data.SHORTNAME = QStringLiteral("вет.");
    data.CODE = QStringLiteral("ВП");
    data.USED_START_STOP_DATE = TTerm{StrToDate(QStringLiteral("01.01.2020")), StrToDate(QStringLiteral("01.01.2021"))};
    // Taken after the fields are set, so the record counts as unchanged and OK raises no change
    // question.
    data.SaveOriginal();
    EXPECT_EQ(show(data, {}).result, 1);
    TDeclarantCategoryData copy;
    copy.Assign(data);
    // Without the key the stored row counts as another record. Both name and code now clash, yet
    // one message is expected: the name is checked first and its refusal ends the checks.
    copy.Id = Variant();
    EXPECT_EQ(show(copy, {}).messages,
              QStringList{QStringLiteral("Категорія заявників «Ветеран праці» вже використовується у заданому інтервалі "
                                         "часу.")});
}

TEST_F(DeclarantCategoryEditor, EachKindHasItsFace)
{
    struct TFace {
        int kind;
        bool hasId;
        QString caption, box, fullHint;
        int shortLength;
        bool statusShown;
    } faces[] = {
        {0, false, QStringLiteral("Додавання категорії заявників"), QStringLiteral("Категорія заявників"),
         QStringLiteral("Повна назва категорії заявників"), 10, true},
        {0, true, QStringLiteral("Редагування категорії заявників"), QStringLiteral("Категорія заявників"),
         QStringLiteral("Повна назва категорії заявників"), 10, true},
        {1, false, QStringLiteral("Додавання соціального статусу"), QStringLiteral("Соціальний статус заявників"),
         QStringLiteral("Повна назва соціального статусу"), 14, false},
        {1, true, QStringLiteral("Редагування соціального статусу"), QStringLiteral("Соціальний статус заявників"),
         QStringLiteral("Повна назва соціального статусу"), 14, false},
    };
    // Set by the category rows and compared by the status rows, so the categories have to stay
    // first in the table; against the initial 0 the comparison would fail.
    int categoryHeight = 0;
    for (const TFace& f : faces) {
        SCOPED_TRACE(f.caption.toStdString());
        TDeclarantCategoryData data;
        data.RecordKind = f.kind;
        // The key alone turns the caption from adding to editing. The category's key does for the
        // status rows as well, since only its presence matters here.
        if (f.hasId)
            data.Id = Variant(veteran_);
        int height = 0;
        run<TDeclarantCategoryEditorForm>(
            ShowDeclarantCategoryEditor, data,
            [&](TDeclarantCategoryEditorForm* e) {
                EXPECT_EQ(e->windowTitle(), f.caption);
                EXPECT_EQ(e->CategoryBox->title(), f.box);
                EXPECT_EQ(e->FullNameEdit->toolTip(), f.fullHint);
                EXPECT_EQ(e->ShortNameEdit->maxLength(), f.shortLength);
                EXPECT_EQ(e->CodeEdit->maxLength(), 3);
                // A child widget reports itself visible only while its window is shown, so this
                // has to be asked inside the callback.
                EXPECT_EQ(e->SocialStatusEdit->isVisible(), f.statusShown);
                EXPECT_EQ(e->SocialStatusLabel->isVisible(), f.statusShown);
                // The record was given no start, so the text found here is a default.
                EXPECT_EQ(e->StartTermEdit->text().trimmed().isEmpty(), false) << "a new record starts today";
                // Copied out while the form is open, for the comparison after run() returns.
                height = e->height();
            },
            QStringLiteral("ОК"), false);
        if (f.kind == 0)
            categoryHeight = height;
        else
            EXPECT_LT(height, categoryHeight) << "the period row takes the status row's place";
    }
}

// The status chosen in the edit is the category's at once; a status's record keeps none.
TEST_F(DeclarantCategoryEditor, TheSocialStatusOfACategory)
{
    // The kind is left at its default, which is a category.
    TDeclarantCategoryData data;
    const TOutcome outcome = show(data, [&](TDeclarantCategoryEditorForm* e) {
        // The text shown while no status is chosen.
        EXPECT_EQ(e->SocialStatusEdit->text(), QStringLiteral("%"));
        // As the lookup hands its choice over.
        TVariantLookUpData chosen(1);
        chosen.Key = Variant(pensioner_);
        chosen.SetValue(0, Variant(QStringLiteral("Пенсіонер")));
        // The choice goes into the record, not into the edit, and the edit shows it at once: the
        // open form follows the caller's own lookup object.
        data.SOCIAL_STATUS_ID.Assign(chosen);
        EXPECT_EQ(e->SocialStatusEdit->text(), QStringLiteral("Пенсіонер"));
        // Fills the required fields so that OK passes; type() leaves the status alone, so the key
        // checked at the end is the one chosen above.
        type(e, QStringLiteral("Учасник"), QStringLiteral("уч."), QStringLiteral("УЧ"), QStringLiteral("01.01.2024"), {});
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(data.SOCIAL_STATUS_ID.Key, Variant(pensioner_));
}

// The change question of a stored record: only when it changed and the setting asks; Cancel
// keeps the editor open as typed, No closes it unaccepted although every check passed.
TEST_F(DeclarantCategoryEditor, TheChangeQuestion)
{
    const QString question = QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?");
    // stored gives the record a key and a saved original, changed types another short name, and
    // setting is the confirmation option. The question needs all three; where no message is
    // expected, the button goes unused.
    struct TCase {
        const char* name;
        bool stored, changed, setting;
        QString button;
        QStringList messages;
        int result;
    } cases[] = {
        {"changed, answered yes", true, true, true, QStringLiteral("Так"), {question}, 1},
        {"changed, answered no", true, true, true, QStringLiteral("Ні"), {question}, 2},
        {"changed, cancelled", true, true, true, QStringLiteral("Скасувати"), {question}, 2},
        {"unchanged", true, false, true, QStringLiteral("Так"), {}, 1},
        {"changed, the setting off", true, true, false, QStringLiteral("Так"), {}, 1},
        {"a new record", false, true, true, QStringLiteral("Так"), {}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is shared by the whole application, so each case sets it anew before its
        // editor opens.
        GetApplicationSettings().Confirmations.DataChanging = c.setting;
        TDeclarantCategoryData data;
        data.FULLNAME = QStringLiteral("Учасник бойових дій");
        data.SHORTNAME = QStringLiteral("убд");
        data.CODE = QStringLiteral("УБД");
        if (c.stored) {
            // No row needs to have this key: it only marks the record as stored. Name and code
            // differ from the seeded ones, so the checks before the question pass.
            data.Id = Variant(999);
            // The original is saved with the short name "убд"; typing "учасник" afterwards is the
            // whole difference the editor can find.
            data.SaveOriginal();
        }
        bool stillOpen = false;
        const TOutcome outcome = show(
            data,
            [&](TDeclarantCategoryEditorForm* e) {
                if (c.changed)
                    e->ShortNameEdit->setText(QStringLiteral("учасник"));
                // Triggered here and not by run(), because the state of the form has to be read
                // right after the question is answered, before run() ends the editor.
                e->acCommit->trigger();
                stillOpen = e->isVisible();
                if (stillOpen)
                    EXPECT_EQ(e->ShortNameEdit->text(), QStringLiteral("учасник"));
            },
            c.button, false);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
        // No and Cancel both end in result 2, so only this tells them apart.
        EXPECT_EQ(stillOpen, c.button == QStringLiteral("Скасувати"));
        if (!c.messages.isEmpty())
            EXPECT_EQ(outcome.icons.value(0), QMessageBox::Warning);
    }
}

// Enter in an empty required field tells and keeps the focus; a good date moves on and is kept.
TEST_F(DeclarantCategoryEditor, EnterChecksTheFieldLeft)
{
    // The field handlers are called directly, as leaving a field with Enter would, and OK is never
    // pressed. Any message or stored value therefore comes from the handlers themselves.
    TDeclarantCategoryData data;
    QStringList moves;
    const TOutcome outcome = run<TDeclarantCategoryEditorForm>(
        ShowDeclarantCategoryEditor, data,
        [&](TDeclarantCategoryEditorForm* e) {
            for (TLazyEdit* edit : {e->FullNameEdit, e->ShortNameEdit, e->CodeEdit}) {
                edit->setText(QStringLiteral(" "));
                // Starts as true, so "kept" proves that the handler refused the move.
                bool can = true;
                edit->OnCanSetNextControl(edit, can);
                moves << (can ? QStringLiteral("moved") : QStringLiteral("kept"));
            }
            e->StopTermEdit->setText(QStringLiteral("02.03.2030"));
            // Starts as false, the other way round, so "moved" proves that the handler allowed it.
            bool can = false;
            e->StopTermEdit->OnCanSetNextControl(e->StopTermEdit, can);
            moves << (can ? QStringLiteral("moved") : QStringLiteral("kept"));
        },
        QStringLiteral("ОК"), false);
    EXPECT_EQ(moves, (QStringList{QStringLiteral("kept"), QStringLiteral("kept"), QStringLiteral("kept"),
                                  QStringLiteral("moved")}));
    EXPECT_EQ(outcome.messages, (QStringList{QStringLiteral("Невірна повна назва категорії заявників."),
                                             QStringLiteral("Невірна скорочена назва категорії заявників."),
                                             QStringLiteral("Невірний код категорії заявників.")}));
    // The date reached the record without OK: leaving the field is enough to store it.
    EXPECT_EQ(DateToStr(data.USED_START_STOP_DATE.StopTerm), QStringLiteral("02.03.2030"));
}

} // namespace
