// The editor of an affair of the nomenclature: its checks at OK in their order, the storage
// and execution terms (empty is 0, the storage at least a year, digits rewritten plainly),
// the batch edit that checks the terms and dates but not the code and name, and the comment's
// keys (Tab typed, Esc cancels).
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/NomAffairEditorForm.h"
#include "RecordEditorsFixture.h"

#include <QApplication>
#include <QKeyEvent>

using namespace recordeditors;

namespace {

// Runs the affair editor through its launcher beside one stored affair and judges the result, the
// messages, the focus and the stored row. SetUp makes a category and an affair with the code 01-05
// in it; a test then hands edit a script, and runTyped types the values of fill first when the
// record has no key. A script thus has to spoil just one value of an otherwise acceptable new
// affair, while a record with a key is typed into as it opens. A result of 1 means the editor
// accepted the data, 2 that it did not.
class NomAffairEditor : public RecordEditors {
protected:
    void SetUp() override
    {
        // The order matters: the base opens the transaction that the inserts run in, and category_
        // has to be set before storeInCategory, which passes it as :P1.
        RecordEditors::SetUp();
        category_ = category(8);
        // The affair that new ones can clash with. It runs from 2020-01-01 with no end, so the
        // start of 01.01.2024 typed by fill falls inside its interval.
        affair_ = storeInCategory(QStringLiteral("SELECT NOMENCLATURE_ID FROM WF$INSNOMENCLATUREOFAFFAIR(NULL, :P1, "
                                                 "'01-05', 'Листування з громадянами', 0, 0, 5, NULL, '2020-01-01', "
                                                 "NULL)"))
                      .toInt();
    }
    static void fill(TNomAffairEditorForm* e)
    {
        // Neither this code nor the name below matches the stored affair, so a script that leaves
        // them alone gets past both lookups.
        e->CodeEdit->setText(QStringLiteral("01-06"));
        e->NameMemo->setPlainText(QStringLiteral("Накази"));
        e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
    }
    TOutcome edit(TNomAffairData& data, const std::function<void(TNomAffairEditorForm*)>& type, const QString& button = Ok)
    {
        return runTyped(ShowNomAffairEditor, data, fill, type, button);
    }
    int affair_ = 0;
};

TEST_F(NomAffairEditor, ChecksAtOkInTheirOrder)
{
    using E = TNomAffairEditorForm;
    // A row spoils one value and expects the message of the check it reaches. The name "no
    // category" is itself a switch: placeCase compares it and leaves the category unset, so
    // renaming that row would give it a category. The stop of 31.12.2023 is one day before the
    // start from fill, and the focus goes to the start box. The taken code is found after
    // trimming, the taken name in any letter case.
    const TCheckCase<E> cases[] = {
        {"no category", [](E*) {}, {QStringLiteral("Не визначена категорія справ.")}, {Error}, "CategoryEdit", 2},
        {"no code", [](E* e) { e->CodeEdit->setText(QStringLiteral("  ")); }, {QStringLiteral("Невірний код справи.")},
         {Error}, "CodeEdit", 2},
        {"no name", [](E* e) { e->NameMemo->setPlainText(QStringLiteral(" ")); }, {QStringLiteral("Невірна назва справи.")},
         {Error}, "NameMemo", 2},
        {"a negative execution term", [](E* e) { e->MaxExecuteTermEdit->setText(QStringLiteral("-1")); },
         {QStringLiteral("Максимальній термін виконання не може бути менше нуля.")}, {Error}, "MaxExecuteTermEdit", 2},
        {"a storage term of 0", [](E* e) { e->StorageTermEdit->setText(QStringLiteral("0")); },
         {QStringLiteral("Термін зберігання справи не може бути менше одного року.")}, {Error}, "StorageTermEdit", 2},
        {"a stop before the start", [](E* e) { e->StopTermEdit->setText(QStringLiteral("31.12.2023")); },
         {QStringLiteral("Дата припинення дії даних не може бути раніш або дорівнювати даті початку.")}, {Error},
         "StartTermEdit", 2},
        {"the code in use", [](E* e) { e->CodeEdit->setText(QStringLiteral(" 01-05 ")); },
         {QStringLiteral("Справа з кодом «01-05» вже використовується у заданому інтервалі часу.")}, {Error}, "CodeEdit", 2},
        {"the name in use, answered no",
         [](E* e) { e->NameMemo->setPlainText(QStringLiteral("ЛИСТУВАННЯ з громадянами")); },
         {QStringLiteral("Справа «ЛИСТУВАННЯ з громадянами» вже існує у заданому інтервалі часу.\r\nВи дійсно бажаєте "
                         "внести ці дані?")},
         {Question}, "NameMemo", 2, No},
        {"the name in use, answered yes",
         [](E* e) { e->NameMemo->setPlainText(QStringLiteral("листування з громадянами")); }, {QString()}, {Question},
         nullptr, 1, Yes},
    };
    checkEachCase<TNomAffairData>(cases, [&](const TCheckCase<E>& c, TNomAffairData& data) {
        const TOutcome outcome = edit(data, c.type, c.button);
        EXPECT_EQ(outcome.result, c.result);
        // A list holding one null string marks a row whose text is not compared, here the name
        // answered yes; its single Question icon is still checked below.
        if (c.messages != QStringList{QString()})
            EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.icons, c.icons);
        if (c.focus) {
            EXPECT_EQ(outcome.focus, QString::fromLatin1(c.focus));
        }
    });
}

TEST_F(NomAffairEditor, TermsAreStoredAsNumbers)
{
    struct TCase {
        const char* maxTerm;
        const char* storage;
        // In the last row "007" and "05" have to be stored as 7 and 5; in the first, two empty
        // boxes as 0 and 0.
        int storedMax, storedStorage;
    } cases[] = {{"", "", 0, 0}, {"0", "1", 0, 1}, {"007", "05", 7, 5}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.maxTerm) + "/" + c.storage);
        // Accepted cases store an affair with the same code 01-06, so without the savepoint and
        // the undo the second case would meet the first one's code.
        mark();
        TNomAffairData data;
        setCategory(data, category_);
        QString shown;
        const TOutcome outcome = edit(data, [&](TNomAffairEditorForm* e) {
            e->MaxExecuteTermEdit->setText(QString::fromLatin1(c.maxTerm));
            e->StorageTermEdit->setText(QString::fromLatin1(c.storage));
            // The check is run here, before OK, so that the text it leaves in the box can be read
            // while the editor is still open.
            e->CheckData(false);
            shown = e->StorageTermEdit->text();
        });
        ASSERT_EQ(outcome.result, 1);
        // A storage term of 0 is shown as an empty box, not as "0"; "05" is shown as "5".
        EXPECT_EQ(shown, c.storedStorage ? QString::number(c.storedStorage) : QString());
        // Looks the row up by its new key and both terms at once, so a count of 1 proves that the
        // numbers themselves reached the database.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NOMENCLATURE_OF_AFFAIRS_VIEW WHERE ID = :P1 AND "
                                       "MAX_EXECUTE_TERM = :P2 AND STORAGE_TERM = :P3"),
                        {data.Id.ToInt(), c.storedMax, c.storedStorage}),
                  1);
        undo();
    }
}

TEST_F(NomAffairEditor, BatchEditChecksTheTermsButNotTheCodeAndName)
{
    struct TCase {
        const char* name;
        const char* storage;
        QStringList messages;
        int result;
    } cases[] = {
        {"a storage term of 0", "0", {QStringLiteral("Термін зберігання справи не може бути менше одного року.")}, 2},
        {"terms", "3", {}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TNomAffairData data;
        // With a key set, runTyped leaves fill out, and the boxes hold just what the record and
        // the script below give them.
        data.Id = Variant(affair_);
        data.BatchEdit = 1;
        data.CODE = QStringLiteral("01-05");
        setCategory(data, category_);
        const TOutcome outcome = edit(data, [&](TNomAffairEditorForm* e) {
            // Both boxes are emptied on purpose: a single edit would stop at the code, while the
            // batch edit has to go on to the terms.
            e->CodeEdit->clear();
            e->NameMemo->clear();
            e->StorageTermEdit->setText(QString::fromLatin1(c.storage));
            e->MaxExecuteTermEdit->setText(QStringLiteral("12"));
            e->TermUnitsBox->setCurrentIndex(1);
        });
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
        if (c.result == 1) {
            EXPECT_EQ(data.MAX_EXECUTE_TERM, 12);
            EXPECT_EQ(data.EXECUTE_TERM_UNITS, 1);
            // The emptied code box must not overwrite the record, which keeps the code it came
            // with.
            EXPECT_EQ(data.CODE, QStringLiteral("01-05"));
        }
    }
}

TEST_F(NomAffairEditor, TabIsTypedIntoTheCommentAndEscCancels)
{
    TNomAffairData data;
    setCategory(data, category_);
    QString comment;
    const TOutcome outcome = edit(data, [&](TNomAffairEditorForm* e) {
        e->CommentMemo->setFocus();
        // The event goes straight to the memo, which must insert the tab character instead of
        // passing the focus on. The text is read before Esc, while the editor is still open.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(e->CommentMemo, &tab);
        comment = e->CommentMemo->toPlainText();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(e->CommentMemo, &escape);
    }, Ok);
    EXPECT_EQ(comment, QStringLiteral("\t"));
    EXPECT_EQ(outcome.result, 2);
    // fill had already typed a valid code, name and start, so a missing key shows that Esc kept an
    // acceptable affair from being stored.
    EXPECT_FALSE(data.HasId());
}

} // namespace
