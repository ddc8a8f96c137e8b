// The obtaining type editor over committed rows: the checks at OK in their order (name, code,
// kinds, taken code, taken name) with their messages, icons and focus, the kinds mask from its
// four boxes (at least one), the taken name answered both ways, and nothing written.
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/ObtainTypeEditorForm.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "support/TempDatabase.h"
#include "ListRecordEditorsFixture.h"

namespace {

// Checks the obtaining type editor, which hands back a filled record but writes no row itself.
// SetUp commits one type, code ПШ and name Поштою, for the taken code and name to collide with.
// The tests fill the boxes through a script, press OK and compare the messages, the focus and the
// fields of the record, with the kinds passed as a four-bit mask. A separate test without the
// fixture runs the editor on a database that cannot answer its lookup. A result of 1 is an
// accepted record, 2 one that was not.
class ObtainTypeEditor : public ListRecordEditorTest {
protected:
    void SetUp() override
    {
        ListRecordEditorTest::SetUp();
        // The key is kept because the own-key test edits this very row; the other rows' names and
        // codes are compared with it.
        post_ = commit(QStringLiteral("SELECT OBTAIN_TYPE_ID FROM COMPL$INSOBTAINTYPE('ПШ', 'Поштою', NULL, 3)")).toInt();
    }
    // The boxes ticked as the bits of the mask.
    static void type(TObtainTypeEditorForm* e, const QString& name, const QString& code, int kinds,
                     const QString& rcc = QString())
    {
        e->TypeNameEdit->setText(name);
        e->TypeCodeEdit->setText(code);
        e->RCCTypeNameEdit->setText(rcc);
        int bit = 1;
        // The order of the boxes fixes their bits: oral 1, written 2, without signature 4, income
        // documents 8. A mask of 5 therefore ticks the first and the third box. The loop that
        // reads the boxes back in the mask test has to keep the same order.
        for (TLazyCheckBox* box : {e->OralBox, e->WrittenBox, e->WOSignatureBox, e->IncomeDocumentsBox}) {
            box->setChecked(kinds & bit);
            bit <<= 1;
        }
    }
    // Counted afresh on each call, so a count taken before and after a run shows whether the
    // editor stored anything.
    int rows() { return commit(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_TYPES")).toInt(); }

    int post_ = 0;
};

TEST_F(ObtainTypeEditor, ChecksAtOkInTheirOrder)
{
    const QString nameQuestion = QStringLiteral("Варіант надходження звернень з назвою «поштою» вже існує. Ви дійсно "
                                                "бажаєте зберегти ці дані?");
    // Several rows are wrong in more than one way, which is what proves the order: a blank name
    // with no kind reports the name alone, a blank code with no kind the code alone, and пш with
    // поштою the code alone. Both lookups ignore letter case, as the stored values are ПШ and
    // Поштою. An empty message means that no box may appear.
    struct TCase {
        const char* name;
        QString typeName, code;
        int kinds;
        QString button;
        QString message;
        QMessageBox::Icon icon;
        const char* focus;
        int result;
    } cases[] = {
        {"no name and no kind: the name only", QStringLiteral(" "), QStringLiteral("Т"), 0, QStringLiteral("ОК"),
         QStringLiteral("Не вказано назву варіанта надходження."), QMessageBox::Critical, "TypeNameEdit", 2},
        {"no code", QStringLiteral("Телефоном"), QStringLiteral(" "), 0, QStringLiteral("ОК"),
         QStringLiteral("Не вказано код варіанта надходження."), QMessageBox::Critical, "TypeCodeEdit", 2},
        {"no kind", QStringLiteral("Телефоном"), QStringLiteral("Т"), 0, QStringLiteral("ОК"),
         QStringLiteral("Не визначено жодного виду документів, до яких може застосовуватись поточний варіант "
                        "надходження."),
         QMessageBox::Critical, "OralBox", 2},
        {"a code taken, in small letters, before the taken name", QStringLiteral("поштою"), QStringLiteral("пш"), 1,
         QStringLiteral("ОК"), QStringLiteral("Варіант надходження звернень з кодом пш вже існує."),
         QMessageBox::Critical, "TypeCodeEdit", 2},
        {"a taken name answered no", QStringLiteral(" поштою "), QStringLiteral("ЛП"), 2, QStringLiteral("Ні"),
         nameQuestion, QMessageBox::Question, "TypeNameEdit", 2},
        {"a taken name answered yes", QStringLiteral(" поштою "), QStringLiteral("ЛП"), 2, QStringLiteral("Так"),
         nameQuestion, QMessageBox::Question, nullptr, 1},
        {"documents only", QStringLiteral("Кур’єром"), QStringLiteral("К"), 8, QStringLiteral("ОК"), {},
         QMessageBox::NoIcon, nullptr, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TObtainTypeData data;
        const int before = rows();
        const TOutcome outcome = run<TObtainTypeEditorForm>(
            ShowObtainTypeEditor, data, [&](TObtainTypeEditorForm* e) { type(e, c.typeName, c.code, c.kinds); },
            c.button);
        EXPECT_EQ(rows(), before) << "the editor writes nothing";
        EXPECT_EQ(outcome.result, c.result);
        // The whole list is compared, so a second message after the first failed check would fail
        // the case too.
        EXPECT_EQ(outcome.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            // value(0) gives a default value when the list is empty, so a run without a message
            // fails the comparison instead of reading past the end.
            EXPECT_EQ(outcome.icons.value(0), c.icon);
            if (c.icon == QMessageBox::Question) {
                // The question has to open with "no" as its default button, so that a hasty Enter
                // does not accept a duplicate name.
                EXPECT_EQ(outcome.defaults.value(0), QStringLiteral("Ні"));
            }
        }
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
        if (c.result == 1) {
            // The record holds trimmed text: " поштою " comes back as поштою, the same form the
            // question quotes.
            EXPECT_EQ(data.OBTAIN_TYPE_NAME, c.typeName.trimmed());
            EXPECT_EQ(data.OBTAIN_TYPE_CODE, c.code.trimmed());
            EXPECT_EQ(data.COMPLAINT_KINDS, c.kinds);
            // The script typed no card name; Qt compares a null and an empty string as equal, so
            // either one passes.
            EXPECT_EQ(data.OBTAIN_TYPE_RCC_NAME, QString()) << "an empty card name";
        }
    }
}

// The four boxes show and give the bits of the mask; the stored type's own key is left out.
TEST_F(ObtainTypeEditor, TheKindsMaskAndTheOwnKey)
{
    // The single bits test each box by itself, 5 a mask with a gap and 15 all four at once.
    for (int kinds : {1, 2, 4, 8, 5, 15}) {
        SCOPED_TRACE(kinds);
        TObtainTypeData data;
        // The record carries the key of the committed row along with its name and code. If the
        // lookups did not leave that key out, the row would clash with itself and OK would bring
        // up a message.
        data.Id = Variant(post_);
        data.OBTAIN_TYPE_NAME = QStringLiteral("Поштою");
        data.OBTAIN_TYPE_CODE = QStringLiteral("ПШ");
        data.OBTAIN_TYPE_RCC_NAME = QStringLiteral(" пошт. ");
        data.COMPLAINT_KINDS = kinds;
        data.SaveOriginal();
        int shown = 0;
        const TOutcome outcome = run<TObtainTypeEditorForm>(ShowObtainTypeEditor, data, [&](TObtainTypeEditorForm* e) {
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Редагування варіанта надходження"));
            int bit = 1;
            for (TLazyCheckBox* box : {e->OralBox, e->WrittenBox, e->WOSignatureBox, e->IncomeDocumentsBox}) {
                // Rebuilds the mask from the ticks, the reverse of type; this happens before the
                // script changes a box, so it shows what the editor displayed on opening.
                if (box->isChecked())
                    shown |= bit;
                bit <<= 1;
            }
            // Flipping the last box changes the mask by 8: 1 becomes 9 and 15 becomes 7, while 8
            // becomes 0 and must be refused for having no kind.
            e->IncomeDocumentsBox->setChecked(!e->IncomeDocumentsBox->isChecked());
        });
        EXPECT_EQ(shown, kinds);
        if ((kinds ^ 8) == 0) {
            EXPECT_EQ(outcome.result, 2) << "no kind left";
            EXPECT_EQ(outcome.messages.size(), 1);
        } else {
            EXPECT_EQ(outcome.result, 1);
            EXPECT_EQ(outcome.messages, QStringList()) << "its own name and code";
            EXPECT_EQ(data.COMPLAINT_KINDS, kinds ^ 8);
            // The card name went in with spaces around it and has to come back trimmed.
            EXPECT_EQ(data.OBTAIN_TYPE_RCC_NAME, QStringLiteral("пошт."));
        }
    }
}

} // namespace

namespace {

// A count the database cannot answer is told over the editor, which stays open as typed.
TEST(ObtainTypeEditorCounts, AFailedCountIsToldAndTheEditorStaysOpen)
{
    // This test has no fixture to do it, so it registers the editors itself before using the
    // launcher.
    RegisterListRecordEditors();
    testsupport::TempDatabase empty;
    TObtainTypeData data;
    QString typed;
    const TEditorOutcome outcome = RunEditor<TObtainTypeEditorForm>(
        ShowObtainTypeEditor, data, &empty.database(), nullptr, [&](TObtainTypeEditorForm* e) {
            e->TypeNameEdit->setText(QStringLiteral("Поштою"));
            e->TypeCodeEdit->setText(QStringLiteral("П"));
            e->OralBox->setChecked(true);
            // OK is triggered inside the script, as the last argument of RunEditor turns off its
            // own press; that way the editor can be looked at right after the failure.
            e->acCommit->trigger();
            // Left empty if the editor has closed, so the last check covers both that it is still
            // open and that the typed name survived.
            typed = e->isVisible() ? e->TypeNameEdit->text() : QString();
        },
        QStringLiteral("ОК"), false);
    EXPECT_EQ(outcome.result, 2);
    // An assertion that ends the test, because the next line reads the first message. That text
    // has to name the view the count was made on.
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_TRUE(outcome.messages[0].contains(QStringLiteral("OBTAINING_TYPES_VIEW"))) << outcome.messages[0].toStdString();
    EXPECT_EQ(typed, QStringLiteral("Поштою"));
}

} // namespace
