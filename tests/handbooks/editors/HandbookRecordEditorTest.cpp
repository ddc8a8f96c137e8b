// What the five editors share through their frame: the caption and the open fields by mode
// (add, edit, batch, read-only), the hidden personification, the units that snap back while
// read-only; the change question of a stored record; Enter held in a blank required field; a
// new record inserted in the caller's transaction (gone after its rollback, present once after
// its commit); the keyboard layout of the e-mail fields.
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/CorrespondentEditorForm.h"
#include "handbooks/editors/DocTypeEditorForm.h"
#include "handbooks/editors/ExecutiveEditorForm.h"
#include "handbooks/editors/NomAffairEditorForm.h"
#include "handbooks/editors/QuestionEditorForm.h"
#include "platform/KeyboardLayout.h"
#include "platform/SysUtils.h"
#include "RecordEditorsFixture.h"
#include "support/TypedText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace recordeditors;

namespace {

// What the user sees of one editor in one mode.
struct TLook {
    QString caption;
    // Whether OK can be pressed, read from the action and not from a button.
    bool commit = false;
    // Speaks for the record's line edits and memos. The category is left out and judged by its
    // button and its enabled state.
    bool allReadOnly = false;
    bool lookUpButton = false;
    // Read from the code field for every kind, the correspondents included.
    bool firstEnabled = false;
    bool categoryEnabled = false;
    bool personificationHidden = false;
    int unitsAfterChange = -1;   // -1: the kind has no units
};

// Must be called while the editor is on the screen, because a hidden form would make every widget
// count as not visible. It reads the plain states first and changes the units last, so the change
// cannot colour the other answers.
template <class TForm> TLook look(TForm* e)
{
    TLook l;
    l.caption = e->windowTitle();
    l.commit = e->acCommit->isEnabled();
    // Starts as true and is cleared by the first writable field, so false means that at least one
    // field can be typed into.
    l.allReadOnly = true;
    // Only direct children are taken, which keeps out line edits nested inside other widgets. The
    // template keyword is needed because the type of e depends on TForm.
    for (QLineEdit* edit : e->RecordBox->template findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (!edit->isReadOnly() && edit != e->CategoryEdit)
            l.allReadOnly = false;
    // Memos are looked for at any depth, unlike the line edits above.
    for (QPlainTextEdit* memo : e->RecordBox->template findChildren<QPlainTextEdit*>())
        if (!memo->isReadOnly())
            l.allReadOnly = false;
    l.lookUpButton = e->CategoryEdit->ButtonEnabled();
    l.firstEnabled = e->CodeEdit->isEnabled();
    l.categoryEnabled = e->CategoryEdit->isEnabled();
    // Both halves are needed: a hidden button alone would leave the action open to a shortcut,
    // while a disabled action does not trigger.
    l.personificationHidden = !e->PersonificationButton->isVisible() && !e->acPersonification->isEnabled();
    // Null for a kind without units; unitsAfterChange then stays at -1.
    if (e->TermUnitsBox) {
        // Flips between items 0 and 1. Starting from 0, a writable editor keeps 1, while a
        // read-only one puts 0 back before the next line reads it.
        e->TermUnitsBox->setCurrentIndex(1 - e->TermUnitsBox->currentIndex());
        l.unitsAfterChange = e->TermUnitsBox->currentIndex();
    }
    return l;
}

// Adds one way to open any of the five editors in a given mode and take its look. The editor is
// always left without OK, so nothing is accepted.
class HandbookRecordEditor : public RecordEditors {
protected:
    // Opens the editor in the mode and cancels it; in batch mode the first field of the kind's
    // rule is the one greyed (the code for all but the correspondents' full name).
    template <class TForm, class TData>
    TLook open(const TRecordCardLauncher<TData>& launcher, bool stored, bool batch, bool readOnly)
    {
        TData data;
        // The key alone makes the record a stored one; the other values stay at their defaults, as
        // only the look of the form matters.
        if (stored)
            data.Id = Variant(1);
        data.BatchEdit = batch ? 1 : 0;
        data.ReadOnly = readOnly;
        TLook result;
        // The look is taken inside the callback, while the form exists, and copied out by
        // reference. pressOk is false, so the read-only mode, where OK is disabled, goes the same
        // way as the others.
        run<TForm>(launcher, data, [&](TForm* e) { result = look(e); }, Ok, false);
        return result;
    }
};

TEST_F(HandbookRecordEditor, CaptionsAndOpenFieldsByMode)
{
    struct TMode {
        const char* name;
        bool stored, batch, readOnly;
    } modes[] = {{"add", false, false, false}, {"edit", true, false, false}, {"batch", true, true, false},
                 {"read-only", true, false, true}};
    struct TKindCase {
        const char* kind;
        // Hides the form and data types of a kind behind one signature, so that a single loop can
        // serve all five.
        std::function<TLook(bool, bool, bool)> open;
        // There is no fourth caption: a read-only record is a stored one and shows the edit
        // caption.
        QStringList captions;   // add, edit, batch
        bool hasUnits;
        bool codeGreyedInBatch;
    };
    const TKindCase kinds[] = {
        {"correspondents",
         [this](bool s, bool b, bool r) { return open<TCorrespondentEditorForm>(ShowCorrespondentEditor, s, b, r); },
         {QStringLiteral("Додавання даних про кореспондента"), QStringLiteral("Редагування даних про кореспондента"),
          QStringLiteral("Пакетне редагування даних про кореспондента")},
         true, true},
        {"document types", [this](bool s, bool b, bool r) { return open<TDocTypeEditorForm>(ShowDocTypeEditor, s, b, r); },
         {QStringLiteral("Додавання типу документів"), QStringLiteral("Редагування типу документів"),
          QStringLiteral("Пакетне редагування типів документів")},
         true, true},
        {"questions", [this](bool s, bool b, bool r) { return open<TQuestionEditorForm>(ShowQuestionEditor, s, b, r); },
         {QStringLiteral("Додавання питання"), QStringLiteral("Редагування питання"),
          QStringLiteral("Пакетне редагування питань")},
         true, true},
        {"executives",
         [this](bool s, bool b, bool r) { return open<TExecutiveEditorForm>(ShowExecutiveEditor, s, b, r); },
         {QStringLiteral("Додавання даних про виконавця"), QStringLiteral("Редагування даних про виконавця"),
          QStringLiteral("Пакетне редагування даних про виконавців")},
         false, true},
        {"affairs", [this](bool s, bool b, bool r) { return open<TNomAffairEditorForm>(ShowNomAffairEditor, s, b, r); },
         {QStringLiteral("Додавання справи"), QStringLiteral("Редагування справи"),
          QStringLiteral("Пакетне редагування справ")},
         true, true},
    };
    for (const TKindCase& k : kinds) {
        for (const TMode& m : modes) {
            SCOPED_TRACE(std::string(k.kind) + ", " + m.name);
            const TLook l = k.open(m.stored, m.batch, m.readOnly);
            // Batch is asked first because a batch is also stored; the other way round it would
            // pick the edit caption. Add gives 0, edit and read-only 1, batch 2.
            EXPECT_EQ(l.caption, k.captions[m.batch ? 2 : m.stored ? 1 : 0]);
            EXPECT_EQ(l.commit, !m.readOnly);
            EXPECT_EQ(l.allReadOnly, m.readOnly);
            EXPECT_EQ(l.lookUpButton, !m.readOnly);
            // The category stays enabled even in read-only mode, where it is its button that is
            // switched off.
            EXPECT_TRUE(l.categoryEnabled);
            EXPECT_TRUE(l.personificationHidden);
            // The correspondents grey their full name in a batch and keep the code with it.
            EXPECT_EQ(l.firstEnabled, !m.batch);
            // The executives have no units box, so there is nothing to compare for them. For the
            // rest, 1 means that the change held and 0 that it snapped back.
            if (k.hasUnits)
                EXPECT_EQ(l.unitsAfterChange, m.readOnly ? 0 : 1);
        }
    }
}

TEST_F(HandbookRecordEditor, AStoredRecordThatChangedIsKeptOnlyWhenTheUserSaysSo)
{
    // this-> is required: the local variable hides the method of the same name already within its
    // own initializer.
    const int category = this->category(6);
    // The code, names and start date match the data filled in below, so the "unchanged" case
    // really describes the stored row.
    const int id = scalar(QStringLiteral("SELECT HIGHER_ORGANIZATION_ID FROM COMPL$INSHIGHERORGANIZATION(NULL, :P1, "
                                         "'Рада', 'Рада', 'РАД', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, "
                                         "'2020-01-01', NULL)"),
                          {category})
                       .toInt();
    const QString question = QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?");
    struct TCase {
        const char* name;
        bool confirm;
        bool change;
        QString button;
        QStringList messages;
        int result;
    } cases[] = {
        {"changed, yes", true, true, Yes, {question}, 1},
        {"changed, no", true, true, No, {question}, 2},
        {"changed, cancel keeps it open", true, true, QStringLiteral("Скасувати"), {question}, 2},
        {"unchanged", true, false, Yes, {}, 1},
        {"changed, the question off", false, true, Yes, {}, 1},
    };
    // An editor that stays open after "Скасувати" is closed by the run without OK, so it ends with
    // 2 just like a "no".
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        TCorrespondentData data;
        data.Id = Variant(id);
        setCategory(data, category);
        data.CODE = QStringLiteral("РАД");
        data.NAME = QStringLiteral("Рада");
        data.SHORT_NAME = QStringLiteral("Рада");
        data.START_STOP_DATE.StartTerm = EncodeDate(2020, 1, 1);
        // Taken after all the fields are filled; whatever the callback alters later is what counts
        // as a change.
        data.SaveOriginal();
        bool openAfter = false;
        const TOutcome outcome = run<TCorrespondentEditorForm>(
            ShowCorrespondentEditor, data,
            [&](TCorrespondentEditorForm* e) {
                // The telephone is empty in the stored row, which makes it both the only change
                // and an easy mark to look for in the database.
                if (c.change)
                    e->TelephoneEdit->setText(QStringLiteral("11-22-33"));
                e->acCommit->trigger();
                // Has to be read in the callback, since the run closes the editor before it
                // returns.
                openAfter = e->isVisible();
            },
            c.button, false);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.messages, c.messages);
        // Derived from the button: in this table only the cancelled case may leave the editor
        // open, whatever its result.
        EXPECT_EQ(openAfter, c.button == QStringLiteral("Скасувати"));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HIGHER_ORGANIZATIONS_VIEW WHERE TELEPHONE IS NOT NULL")), 0)
            << "the caller writes a stored record";
    }
}

// Enter in a field whose check fails shows the message and leaves the clerk where Enter was
// pressed, also in the short name, which checks the full name; an empty short name passes.
TEST_F(HandbookRecordEditor, EnterIsHeldInABlankRequiredField)
{
    TDocTypeData data;
    // Collects the name of the focused field after each Enter, to be compared as one string at the
    // end.
    QStringList focus;
    // The clerk's click into the field brings the editor to the front again after a message.
    const auto enterIn = [&](TDocTypeEditorForm* e, QWidget* edit) {
        testsupport::FocusOn(edit);
        // The key is sent to the widget that holds the focus, as a real keyboard would do, and not
        // to the field passed in.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The form's own focus widget is asked, because it is remembered even when a message box
        // has taken the active window.
        focus << (e->focusWidget() ? e->focusWidget()->objectName() : QString());
    };
    const TOutcome o = run<TDocTypeEditorForm>(ShowDocTypeEditor, data, [&](TDocTypeEditorForm* e) {
        testsupport::FocusOn(e->NameEdit);
        // Two blanks, not an empty field: the check must treat them as no name.
        testsupport::TypeIntoFocus(QStringLiteral("  "));
        enterIn(e, e->NameEdit);
        // The short name is empty and would pass by itself. The message comes from the full name,
        // which is still blank, and the focus stays here.
        enterIn(e, e->ShortNameEdit);
        testsupport::FocusOn(e->NameEdit);
        // Selecting first makes the typing replace the two blanks; otherwise the name would be
        // added to them.
        e->NameEdit->selectAll();
        testsupport::TypeIntoFocus(QStringLiteral("Лист"));
        // With the full name filled in, the same Enter on the same empty short name moves on to
        // the next field.
        enterIn(e, e->ShortNameEdit);
    }, Ok, false);
    // Exactly two copies, one for each held Enter; the third Enter must be silent.
    EXPECT_EQ(o.messages, QStringList(2, QStringLiteral("Невірна назва типу документів.")));
    EXPECT_EQ(focus.join(u' '), QStringLiteral("NameEdit ShortNameEdit MaxExecuteTermEdit"));
}

TEST_F(HandbookRecordEditor, ANewRecordLivesInTheCallersTransaction)
{
    struct TKind {
        const char* name;
        // Passed to category() to make a category of the right handbook for this kind.
        int root;
        const char* view;
        // The category key is a parameter because the category is made in the loop, long after
        // this table is built.
        std::function<int(RecordEditors*, int)> add;   // the new record's key, 0 when refused
    };
    // Shared by the five kinds; each of them is given a start date before OK.
    const auto start = [](TLazyEdit* e) { e->setText(QStringLiteral("01.01.2024")); };
    const TKind kinds[] = {
        {"correspondents", 6, "HIGHER_ORGANIZATIONS_VIEW",
         [&](RecordEditors*, int category) {
             TCorrespondentData d;
             setCategory(d, category);
             run<TCorrespondentEditorForm>(ShowCorrespondentEditor, d, [&](TCorrespondentEditorForm* e) {
                 e->CodeEdit->setText(QStringLiteral("ТРН"));
                 // The loop finds the new row by this text, so all five kinds must enter the same
                 // one.
                 e->FullNameEdit->setText(QStringLiteral("Транзакція"));
                 e->ShortNameEdit->setText(QStringLiteral("Т"));
                 start(e->StartTermEdit);
             });
             // The editor puts the new key into the caller's data when OK is accepted, and that is
             // how the test learns that the insert took place.
             return d.Id.ToInt();
         }},
        {"document types", 7, "DOCUMENT_TYPES_VIEW",
         [&](RecordEditors*, int category) {
             TDocTypeData d;
             setCategory(d, category);
             run<TDocTypeEditorForm>(ShowDocTypeEditor, d, [&](TDocTypeEditorForm* e) {
                 e->CodeEdit->setText(QStringLiteral("ТРН"));
                 e->NameEdit->setText(QStringLiteral("Транзакція"));
                 start(e->StartTermEdit);
             });
             return d.Id.ToInt();
         }},
        {"questions", 5, "QUESTIONS_VIEW",
         [&](RecordEditors*, int category) {
             TQuestionData d;
             setCategory(d, category);
             run<TQuestionEditorForm>(ShowQuestionEditor, d, [&](TQuestionEditorForm* e) {
                 e->CodeEdit->setText(QStringLiteral("ТРН"));
                 // The questions have no name field in their editor; their content is what the
                 // view returns as NAME.
                 e->ContentEdit->setText(QStringLiteral("Транзакція"));
                 start(e->StartTermEdit);
             });
             return d.Id.ToInt();
         }},
        {"executives", 2, "EXECUTIVES_VIEW",
         [&](RecordEditors*, int category) {
             TExecutiveData d;
             setCategory(d, category);
             run<TExecutiveEditorForm>(ShowExecutiveEditor, d, [&](TExecutiveEditorForm* e) {
                 e->CodeEdit->setText(QStringLiteral("ТРН"));
                 e->NameEdit->setText(QStringLiteral("Транзакція"));
                 start(e->StartTermEdit);
             });
             return d.Id.ToInt();
         }},
        {"affairs", 8, "NOMENCLATURE_OF_AFFAIRS_VIEW",
         [&](RecordEditors*, int category) {
             TNomAffairData d;
             setCategory(d, category);
             run<TNomAffairEditorForm>(ShowNomAffairEditor, d, [&](TNomAffairEditorForm* e) {
                 e->CodeEdit->setText(QStringLiteral("ТРН"));
                 // The affairs' name is a memo, hence setPlainText where the other kinds use
                 // setText.
                 e->NameMemo->setPlainText(QStringLiteral("Транзакція"));
                 start(e->StartTermEdit);
             });
             return d.Id.ToInt();
         }},
    };
    for (const TKind& k : kinds) {
        SCOPED_TRACE(k.name);
        // The view's name is put into the text because an SQL parameter can stand for a value but
        // not for a table or view.
        const QString rows = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'Транзакція'").arg(QString::fromLatin1(k.view));
        // The category is committed, so that only the editor's insert hangs on the transaction.
        const int category = this->category(k.root, QStringLiteral("Транзакції"));
        tr_->Commit();
        // A finished transaction cannot be used again, so each commit or rollback here is followed
        // by a new one before the next query.
        tr_ = dbtest::StartTransaction(*database_);

        // ASSERT stops the test if the editor refused the record; the zero count after the
        // rollback would otherwise pass without proving anything.
        ASSERT_NE(k.add(this, category), 0);
        // The count runs in the same transaction as the insert and so sees the row before it is
        // committed.
        EXPECT_EQ(count(rows), 1);
        tr_->Rollback();
        tr_ = dbtest::StartTransaction(*database_);
        EXPECT_EQ(count(rows), 0) << "gone with the caller's rollback";

        // The same code and name are entered a second time, which works because the rollback has
        // removed the first row.
        ASSERT_NE(k.add(this, category), 0);
        tr_->Commit();
        tr_ = dbtest::StartTransaction(*database_);
        // Counted in a fresh transaction, so the row is there through the commit and not through
        // the transaction that wrote it. Exactly one also rules out a leftover of the first
        // attempt.
        EXPECT_EQ(count(rows), 1) << "present once after the caller's commit";
    }
}

// Under a display with layouts (xvfb-run with "setxkbmap -layout ua,us") the e-mail fields
// switch to US English while focused and give back the layout before; offscreen there are no
// layouts and nothing changes.
TEST_F(HandbookRecordEditor, EMailFieldsAreTypedInEnglish)
{
    // xcb is Qt's X11 platform, the one where this test expects real keyboard layouts.
    const bool display = QGuiApplication::platformName() == QStringLiteral("xcb");
    const auto layouts = platform::InstalledKeyboardLayouts();
    platform::KeyboardLayoutHandle ukrainian = 0;
    // The low 16 bits of a handle hold the language identifier, 0x0422 for Ukrainian; the upper
    // bits are masked off as they may differ.
    for (platform::KeyboardLayoutHandle h : layouts)
        if ((h & 0xFFFF) == 0x0422)
            ukrainian = h;
    if (display && ukrainian == 0)
        GTEST_SKIP() << "the display has no Ukrainian layout (setxkbmap -layout ua,us)";
    // Starts from Ukrainian so that the switch can be seen. From an English layout the e-mail
    // field would have nothing to change.
    if (display)
        platform::ActivateKeyboardLayout(ukrainian);
    // Read after the activation above, as this is the layout the field must give back.
    const platform::KeyboardLayoutHandle before = platform::CurrentKeyboardLayout();

    const auto check = [&](QWidget* editor, QWidget* email, QWidget* other) {
        editor->activateWindow();
        // Focus changes reach the fields only in an active window, so the check waits for it
        // before moving the focus.
        QTest::qWaitForWindowActive(editor);
        email->setFocus();
        // The wait runs the event loop, letting the focus change and the layout switch take effect
        // before the layout is read.
        QTest::qWait(50);
        const platform::KeyboardLayoutHandle inside = platform::CurrentKeyboardLayout();
        other->setFocus();
        QTest::qWait(50);
        const platform::KeyboardLayoutHandle after = platform::CurrentKeyboardLayout();
        if (display) {
            // 0x0409 is US English. Only the language part is compared here, while the restored
            // layout below must be the very same handle.
            EXPECT_EQ(inside & 0xFFFF, 0x0409u);
            EXPECT_EQ(after, before);
        } else {
            // Without layouts the value must stay the same all the way through, inside the field
            // as well as after it.
            EXPECT_EQ(inside, before);
            EXPECT_EQ(after, before);
        }
    };
    // An empty record is enough: the editor is left without OK, so no required field is ever
    // checked.
    TCorrespondentData correspondent;
    run<TCorrespondentEditorForm>(ShowCorrespondentEditor, correspondent, [&](TCorrespondentEditorForm* e) {
        check(e, e->EMailEdit, e->AddressEdit);
    }, Ok, false);
    TExecutiveData executive;
    run<TExecutiveEditorForm>(ShowExecutiveEditor, executive, [&](TExecutiveEditorForm* e) {
        // The other field only has to take the focus away from the e-mail; each form lends one of
        // its own.
        check(e, e->EMailEdit, e->TelephoneEdit);
    }, Ok, false);
}

} // namespace
