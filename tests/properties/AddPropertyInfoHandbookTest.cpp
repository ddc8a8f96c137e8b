// The handbook of the additional properties' descriptions, through the real list window and its
// editor: what the editor takes is what the window writes (attribute word, lists, bounds in the
// user's form of the type, masks); each wrong entry is refused and writes nothing; a duplicate
// of a taken code is refused; a deleted description goes; without full rights the server refuses
// the write and the list keeps the row as it was. The pictures of the list and of the editor.
#include "framework/forms/DBLazyEdit.h"
#include "properties/AddPropertyInfoEditorForm.h"
#include "properties/AddPropertyLinkPreviewForm.h"
#include "shell/Windowcodes.h"
#include "support/AddPropertyTestData.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "../handbooks/lists/ListHandbookWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

#include <cstdlib>

#include <functional>

namespace {

// The fixture gives each test its own property code and two helpers around the real window: row()
// reads what has reached the table, and appealsOnly() sets the boxes to a known state, so that the
// expected masks do not depend on the editor's defaults.
class AddPropertyInfoHandbook : public ListHandbookWindow {
protected:
    void SetUp() override
    {
        ListHandbookWindow::SetUp();
        RegisterPropertiesWindows();
        // The tag is part of the code as well as of the names, so a row can be found again by code
        // without knowing its id. Names keep the tag as it is, the code takes it without the
        // spaces at its ends.
        code_ = QStringLiteral("П") + tag_.trimmed();
    }
    void TearDown() override
    {
        ListHandbookWindow::TearDown();
        // An empty registration drops the launcher, so an editor registered for one test is not
        // left behind for the next.
        ShowAddPropertyInfoEditor.Register({});
    }
    // The columns as texts, NULL for a null one.
    QStringList row(int id)
    {
        // A new transaction for each call, so the row is read as the database holds it and not as
        // the list or the editor remembers it. The order of the columns matters to the callers: 0
        // is the name, 1 the attribute word, 3 the substitutions, 5 and 6 the bounds, 7 and 8 the
        // masks.
        auto tr = dbtest::StartTransaction(*database_);
        QStringList texts;
        for (const QVariant& v : dbtest::FirstRow(*tr,
                                QStringLiteral("SELECT ADD_PROPERTY_NAME, ADD_PROPERTY_ATTRIBUTES, ADD_PROPERTY_LIST, "
                                               "ADD_PROPERTY_SUBSTITUTION_LIST, ADD_PROPERTY_LIST_DELIMITER, "
                                               "MIN_VALUE_CONSTRAINT, MAX_VALUE_CONSTRAINT, OBJECT_TYPES_MASK, "
                                               "JOURNAL_TYPES_MASK FROM ADD_PROPERTIES_INFO WHERE "
                                               "ADD_PROPERTY_INFO_ID = :P1"),
                                {id}))
            texts << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        return texts;
    }
    // Leaves only the first kind of record and the first journal type chosen.
    static void appealsOnly(TAddPropertyInfoEditorForm* e)
    {
        // Each box is compared with the first one, so the others are cleared too, whatever the
        // editor had checked on opening. The masks expected later follow from this: 2 for the
        // kinds of record and 1 for the journal types.
        for (TLazyCheckBox* b : e->ObjectTypeBoxes)
            b->setChecked(b == e->ObjectTypeBoxes.front());
        for (TLazyCheckBox* b : e->JournalTypeBoxes)
            b->setChecked(b == e->JournalTypeBoxes.front());
    }

    // The copy made by duplication uses this code with one letter more, which keeps the two rows
    // apart.
    QString code_;
};

TEST_F(AddPropertyInfoHandbook, TheWindowAddsEditsDuplicatesAndDeletesDescriptions)
{
    // Holds the rights until the end of the test, since every write below needs them.
    dbtest::FullRights admin(*database_);
    open(wcAddPropertiesInfo);
    TDBFCustomAction::UpdateAll();
    ASSERT_TRUE(form_->acAddRecord->isEnabled());
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Додаткові реквізити документів"));

    const QString name = tag_ + QStringLiteral("Сума відшкодування");
    // The dialog script calls whatever this variable holds at that moment, so assigning a new
    // function changes what the next editor does, without a second script.
    std::function<void(TAddPropertyInfoEditorForm*)> step = [&](TAddPropertyInfoEditorForm* e) {
        e->NameEdit->setText(name);
        e->CodeEdit->setText(code_);
        e->DataTypeBox->setCurrentIndex(5);   // a number
        e->EditorKindBox->setCurrentIndex(2); // a list with substitution
        // The list and its substitutions are matched by count: three values, three texts. The
        // separator is typed here, while the delimiter column is expected to stay NULL.
        e->ListEdit->setText(QStringLiteral("1.5;2;3"));
        e->SubstitutionListEdit->setText(QStringLiteral("півтора;два;три"));
        e->CheckMinBox->setChecked(true);
        e->MinEdit->setText(QStringLiteral("1"));
        e->MaxEdit->setText(QStringLiteral("10"));
        appealsOnly(e);
    };
    int shown = 0;
    // One script serves every editor opened in this test: it makes the current entry and tries to
    // commit. A refused commit leaves the editor visible, and the cancel then ends its modal loop;
    // without it act() would not return.
    DialogScript<TAddPropertyInfoEditorForm> editor([&](TAddPropertyInfoEditorForm* e) {
        ++shown;
        step(e);
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    // It must exist before the first command, because a message box raised inside a commit is
    // modal and would wait for a button.
    ModalAnswerer answers;
    act(cls<TDBFAddRecord>());
    // toInt() gives 0 when no row has the code, so a failed insert stops the test at the next line
    // and prints the messages the editor showed.
    const int id = commit(QStringLiteral("SELECT ADD_PROPERTY_INFO_ID FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_CODE "
                                         "= :P1"),
                          {code_})
                       .toInt();
    ASSERT_NE(id, 0) << answers.Texts().join(u'\n').toStdString();
    // The word is 6 + 32 + 256 = 294. Its type is one more than the index in the box: index 5
    // gives 6 here, and index 0 gives 1 in the date edit below.
    EXPECT_EQ(row(id), (QStringList{name, QString::number(6 | 0x20 | 0x100), QStringLiteral("1.5;2;3"),
                                    QStringLiteral("півтора;два;три"), QStringLiteral("NULL"), QStringLiteral("1"),
                                    QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1")}));
    ASSERT_TRUE(locate(id));
    // The list shows the type alone, without the other bits of the word: 6 out of 294.
    EXPECT_EQ(form_->ListQuery()->Query()->FieldByName(QStringLiteral("ADD_PROPERTY_TYPE")).AsInteger(), 6);
    EXPECT_FALSE(workActive());

    // Each wrong entry keeps the editor open with its message; nothing is written.
    struct TCase {
        const char* name;
        std::function<void(TAddPropertyInfoEditorForm*)> entry;
    };
    // Each case starts from the saved row, as the cancelled entries before it never reached the
    // table, so one change is enough to make it wrong. The minimum 11 crosses the saved maximum
    // 10; "1;два;3" still has three items, so its type is at fault and not its count; clearing the
    // first kind of record leaves none checked.
    const QList<TCase> refusals{
        {"no name", [](TAddPropertyInfoEditorForm* e) { e->NameEdit->clear(); }},
        {"no list", [](TAddPropertyInfoEditorForm* e) { e->ListEdit->clear(); }},
        {"fewer substitutions", [](TAddPropertyInfoEditorForm* e) { e->SubstitutionListEdit->setText("два;три"); }},
        {"a value of another type", [](TAddPropertyInfoEditorForm* e) { e->ListEdit->setText("1;два;3"); }},
        {"crossed bounds", [](TAddPropertyInfoEditorForm* e) { e->MinEdit->setText("11"); }},
        {"a bound that is no number", [](TAddPropertyInfoEditorForm* e) { e->MaxEdit->setText("багато"); }},
        {"a format of no number", [](TAddPropertyInfoEditorForm* e) { e->FormatEdit->setText("%s"); }},
        {"no kind of record", [](TAddPropertyInfoEditorForm* e) { e->ObjectTypeBoxes.front()->setChecked(false); }},
    };
    for (const TCase& c : refusals) {
        SCOPED_TRACE(c.name);
        step = c.entry;
        // The difference is checked, not the total: one refusal must show exactly one message, so
        // neither a silent refusal nor a second box passes.
        const int before = answers.Texts().size();
        act(cls<TDBFEditRecord>());
        EXPECT_EQ(answers.Texts().size(), before + 1);
        EXPECT_EQ(row(id).value(0), name);
        EXPECT_EQ(row(id).value(3), QStringLiteral("півтора;два;три"));
        EXPECT_FALSE(workActive());
    }

    // A duplicate keeps the taken code and is refused; with a code of its own it is a new row.
    step = [](TAddPropertyInfoEditorForm*) {};
    // The empty step commits the copy as offered, with the code of its source still in it.
    act(cls<TDBFDuplicateRecord>());
    EXPECT_TRUE(answers.Texts().last().contains(code_));
    step = [&](TAddPropertyInfoEditorForm* e) { e->CodeEdit->setText(code_ + QStringLiteral("Д")); };
    act(cls<TDBFDuplicateRecord>());
    // Two rows, the source and the copy with its own code; a third would mean that the refused
    // duplicate had been written after all.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_NAME = :P1"), {name}), 2);

    // An edit to a date with its bounds typed as dates; the list and its substitutions go with
    // the free entry.
    ASSERT_TRUE(locate(id));
    // The bounds saved as numbers mean nothing for a date, so the minimum is typed anew and the
    // maximum cleared in the same edit that changes the type.
    step = [](TAddPropertyInfoEditorForm* e) {
        EXPECT_EQ(e->MinEdit->text(), QStringLiteral("1"));
        e->DataTypeBox->setCurrentIndex(0);
        e->EditorKindBox->setCurrentIndex(0);
        e->MinEdit->setText(DateToStr(EncodeDate(2026, 1, 1)));
        e->MaxEdit->clear();
    };
    act(cls<TDBFEditRecord>());
    // The bound is stored as the number EncodeDate returns, not as the text typed. mid(1, 6) takes
    // the attribute word to the maximum; the word loses the 0x20 of the list and keeps 0x100, as
    // the minimum's box was not touched.
    EXPECT_EQ(row(id).mid(1, 6), (QStringList{QString::number(1 | 0x100), QStringLiteral("NULL"), QStringLiteral("NULL"),
                                              QStringLiteral("NULL"), QString::number(EncodeDate(2026, 1, 1)),
                                              QStringLiteral("NULL")}));
    EXPECT_FALSE(workActive());

    // The deleted description goes.
    const int copy = commit(QStringLiteral("SELECT ADD_PROPERTY_INFO_ID FROM ADD_PROPERTIES_INFO WHERE "
                                           "ADD_PROPERTY_CODE = :P1"),
                            {code_ + QStringLiteral("Д")})
                         .toInt();
    ASSERT_TRUE(locate(copy));
    // The grid is brought to the record found by locate() before the delete command runs, so that
    // the copy is deleted and not the row edited before.
    form_->ListGrid->SyncCurrentRecord();
    act(cls<TDBFDeleteRecord>());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_INFO_ID = :P1"), {copy}),
              0);
    // 1 addition, 8 refusals and 3 more editors (two duplicates and the date edit) make 12. The
    // deletion opens none.
    EXPECT_EQ(shown, 1 + int(refusals.size()) + 3);
}

TEST_F(AddPropertyInfoHandbook, WithoutFullRightsTheServerRefusesTheWrite)
{
    int id = 0;
    {
        // The rights last for this block alone: the row needs them to be inserted, and they are
        // gone before the window opens.
        dbtest::FullRights admin(*database_);
        id = commit(QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                   "ADD_PROPERTY_ATTRIBUTES) VALUES (:P1, :P2, 4) RETURNING ADD_PROPERTY_INFO_ID"),
                    {tag_ + QStringLiteral("Номер справи"), code_})
                 .toInt();
    }
    open(wcAddPropertiesInfo);
    ASSERT_TRUE(locate(id));
    DialogScript<TAddPropertyInfoEditorForm> editor([&](TAddPropertyInfoEditorForm* e) {
        e->NameEdit->setText(QStringLiteral("Інша назва"));
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    ModalAnswerer answers;
    act(cls<TDBFEditRecord>());
    // The editor does open without the rights; it is the write that gets refused.
    EXPECT_EQ(editor.Count, 1);
    EXPECT_FALSE(answers.Texts().isEmpty()) << "the refusal is shown";
    // Read from the table, so the name typed in the editor must not have reached it.
    EXPECT_EQ(row(id).value(0), tag_ + QStringLiteral("Номер справи"));
    EXPECT_FALSE(workActive());
}

TEST_F(AddPropertyInfoHandbook, Screenshot)
{
    // The pictures are made on request; an ordinary run skips the test before it writes anything.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    const QDir folder(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")));
    dbtest::FullRights admin(*database_);
    auto tr = dbtest::StartTransaction(*database_);
    proptest::BindEveryKind(*tr, commit(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                       "REG_JOURNAL_NAME) VALUES ('ЗН', 'Знімки') RETURNING "
                                                       "REG_JOURNAL_ID")).toInt(),
                            1, tag_.trimmed());
    // The window reads in its own transaction, so the descriptions have to be committed before it
    // opens.
    tr->Commit();
    open(wcAddPropertiesInfo);
    form_->resize(760, 420);
    form_->show();
    // Lets the event loop run so that the window is laid out and painted before it is grabbed.
    QTest::qWait(300);
    EXPECT_TRUE(form_->grab().save(folder.filePath(QStringLiteral("property-descriptions.png"))));
    ASSERT_TRUE(locate(commit(QStringLiteral("SELECT ADD_PROPERTY_INFO_ID FROM ADD_PROPERTIES_INFO WHERE "
                                             "ADD_PROPERTY_CODE = :P1"),
                              {QStringLiteral("ВК9") + tag_.trimmed()})
                           .toInt()));
    DialogScript<TAddPropertyInfoEditorForm> editor([&](TAddPropertyInfoEditorForm* e) {
        e->activateWindow();
        QTest::qWait(300);
        EXPECT_TRUE(e->grab().save(folder.filePath(QStringLiteral("property-description-editor.png"))));
        // Cancelling closes the editor without a write; the count below proves that the picture
        // was taken at all.
        e->acCancel->trigger();
    });
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(editor.Count, 1);
}

} // namespace
