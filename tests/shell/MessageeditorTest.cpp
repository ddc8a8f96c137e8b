// The message editor and the top message window, offscreen.
#include "framework/forms/DBLazyEdit.h"
#include "shell/Messageeditor.h"
#include "shell/Topmessages.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Gives the raw bytes of the string in the machine's own byte order, two per UTF-16 code unit,
// with no terminator and no mark added. The size counts code units, so "Зміст" becomes 10 bytes.
QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The tests fill data_ first and then call open(), because the window works on that record by
// address and takes its settings from it. form_ turns null by itself once the window is destroyed,
// so a window that closed and one still open are handled alike.
class MessageEditor : public ::testing::Test {
protected:
    // Deleting a null pointer does nothing, so a test whose window is already gone passes through
    // here too. Deletions queued with deleteLater are delivered explicitly, as no event loop is
    // running to do it, and nothing is left over for the next test.
    void TearDown() override
    {
        delete form_.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window for the record, shown as the editor shows it but without its own loop.
    TMessageEditForm* open()
    {
        form_ = CreateDBExtForm<TMessageEditForm>(nullptr, &data_);
        form_->show();
        QApplication::processEvents();
        return form_;
    }

    // Runs the action and says whether the window closed, with which result.
    bool run(QAction* action, std::int32_t& result)
    {
        // ExecResult is read straight after the trigger, before the pending events run, since
        // those may destroy the window. A result of -1 means it was gone even before that. The
        // return value counts both a destroyed and a hidden window as closed.
        action->trigger();
        result = form_ ? form_->ExecResult : -1;
        QApplication::processEvents();
        return !form_ || !form_->isVisible();
    }

    // The quote key pressed while Ctrl is held down (no Ctrl key event of its own in between).
    void ctrlQuote()
    {
        // The events are built by hand because QTest::keyClick with a modifier also sends a press
        // of Ctrl itself, which would come between two quote presses.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::ControlModifier, QStringLiteral("'"));
        QApplication::sendEvent(form_->Message, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Apostrophe, Qt::ControlModifier, QStringLiteral("'"));
        QApplication::sendEvent(form_->Message, &release);
    }

    void type(const QString& text)
    {
        form_->Message->setFocus();
        QTest::keyClicks(form_->Message, text);
    }

    TRichTextEditorData data_;
    QPointer<TMessageEditForm> form_;
};

} // namespace

TEST_F(MessageEditor, TheTextTravelsWithoutAByteOrderMark)
{
    data_.SetText(QStringLiteral("Зміст"));
    EXPECT_EQ(data_.TextStream, utf16(QStringLiteral("Зміст")));
    EXPECT_EQ(data_.GetText(), QStringLiteral("Зміст"));
    // A stored text with the mark reads without it; only one mark is dropped.
    data_.TextStream = utf16(QStringLiteral("\uFEFFЗміст"));
    // The bytes still begin with the mark here; it is GetText that leaves it out.
    EXPECT_EQ(data_.GetText(), QStringLiteral("Зміст"));
    data_.TextStream = utf16(QStringLiteral("\uFEFF\uFEFFx"));
    EXPECT_EQ(data_.GetText(), QStringLiteral("\uFEFFx"));

    // Only the stream is compared.
    TRichTextEditorData a, b;
    a.SetText(QStringLiteral("текст"));
    b.SetText(QStringLiteral("текст"));
    b.Caption = QStringLiteral("Інший");
    b.MaxLength = 10;
    // The two records differ in caption and limit and still count as equal.
    EXPECT_TRUE(a.IsEqual(b));
    // One byte changes and the length stays the same, so the contents must be compared and not
    // just the sizes. On a little-endian machine byte 3 is the high half of the second letter, 04
    // turning into 05.
    b.TextStream[3] = char(b.TextStream[3] + 1);
    EXPECT_FALSE(a.IsEqual(b));
    TRichTextEditorData copy;
    // Unlike the comparison, Assign carries the settings over together with the stream.
    copy.Assign(b);
    EXPECT_EQ(copy.TextStream, b.TextStream);
    EXPECT_EQ(copy.Caption, QStringLiteral("Інший"));
    EXPECT_EQ(copy.MaxLength, 10);
}

TEST_F(MessageEditor, TheCaptionCountsTheFreeCharacters)
{
    data_.Caption = QStringLiteral("Шаблон");
    data_.MaxLength = 100;
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Шаблон - залишилося знаків: 100"));
    type(QString(30, u'a'));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Шаблон - залишилося знаків: 70"));
    // A line break is stored as two characters.
    QTest::keyClick(form_->Message, Qt::Key_Return);
    // 70 free characters less the two of the break give 68, although the editor itself holds the
    // break as a single character.
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Шаблон - залишилося знаків: 68"));
    // No ContentCaption was set, so the box shows its default title.
    EXPECT_EQ(form_->NoteBox->title(), QStringLiteral("Зміст"));
}

TEST_F(MessageEditor, NoCounterWithoutALimitOrForReading)
{
    for (const bool readOnly : {false, true}) {
        TRichTextEditorData data;
        data.Caption = QStringLiteral("Перелік");
        data.ContentCaption = QStringLiteral("Документи");
        // Each pass gives one reason for having no counter: the first has no limit (-1) but can be
        // edited, the second has a limit of 50 but is read-only.
        data.MaxLength = readOnly ? 50 : -1;
        data.ReadOnly = readOnly;
        TMessageEditForm* form = CreateDBExtForm<TMessageEditForm>(nullptr, &data);
        form->show();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Перелік"));
        EXPECT_EQ(form->NoteBox->title(), QStringLiteral("Документи"));
        EXPECT_EQ(form->Message->isReadOnly(), readOnly);
        // The commit action is there only to change the record.
        EXPECT_EQ(form->acCommit->isEnabled(), !readOnly);
        // The window keeps the address of the record, which ends with this pass of the loop, so
        // the window has to go first.
        delete form;
    }
}

TEST_F(MessageEditor, TheLimitHoldsForTypingAndPasting)
{
    data_.MaxLength = 5;
    open();
    type(QStringLiteral("abcdefg"));
    // Of the seven keys the first five are kept and the rest are dropped; the text already there
    // stays as it was.
    EXPECT_EQ(form_->Message->toPlainText(), QStringLiteral("abcde"));
    form_->Message->clear();
    type(QStringLiteral("abcd"));
    // Four characters and a two-character break make 6, above the limit of 5, so the key is
    // refused whole.
    QTest::keyClick(form_->Message, Qt::Key_Return); // would take two characters
    EXPECT_EQ(form_->Message->toPlainText(), QStringLiteral("abcd"));
    form_->Message->clear();
    QMimeData clip;
    clip.setText(QStringLiteral("12\r\n345"));
    // The clipboard takes ownership of what setMimeData receives, hence a heap object here, while
    // the local clip only lends its text.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QApplication::clipboard()->setText(clip.text());
    form_->Message->paste();
    // The paste is cut rather than refused: "12" takes two, the break two and "3" one, which makes
    // 5. The editor shows the break as a plain \n.
    EXPECT_EQ(form_->Message->toPlainText(), QStringLiteral("12\n3"));
    std::int32_t result = 0;
    ASSERT_TRUE(run(form_->acCommit, result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(data_.GetText(), QStringLiteral("12\r\n3"));
    // Two bytes per code unit, so the stored text with its \r\n fills the limit exactly.
    EXPECT_EQ(data_.TextStream.size() / 2, 5);
}

TEST_F(MessageEditor, AcceptingWritesTheLinesBackWithoutAMarkOrAFinalBreak)
{
    struct Case {
        QByteArray stored;
        const char* edit;     // typed at the end, or nothing
        QString expected;     // GetText afterwards
        bool modified;
    };
    // Rows without an edit must come back unmodified, even with a mark or a bare \n in the stored
    // text. An edit rewrites the whole text: "a\nb" with "c" typed becomes "a\r\nbc", so the old
    // break is converted as well.
    const Case cases[] = {
        {utf16(QStringLiteral("рядок 1\r\nрядок 2")), "", QStringLiteral("рядок 1\r\nрядок 2"), false},
        {utf16(QStringLiteral("\uFEFFрядок")), "", QStringLiteral("рядок"), false},  // kept as stored
        {utf16(QStringLiteral("a\nb")), "", QStringLiteral("a\nb"), false},
        {utf16(QStringLiteral("a\nb")), "c", QStringLiteral("a\r\nbc"), true},
        {utf16(QStringLiteral("\uFEFFa")), "b", QStringLiteral("ab"), true},
        {QByteArray(), "", QString(), false},
    };
    for (const Case& c : cases) {
        TRichTextEditorData data;
        data.TextStream = c.stored;
        data.Id = Variant(1);
        // The copy is taken after the stream is set, so IsModified later reports just what the
        // editor changed.
        data.SaveOriginal();
        TMessageEditForm* form = CreateDBExtForm<TMessageEditForm>(nullptr, &data);
        // Accepting may destroy the window; the guard is then null and the delete below has no
        // effect.
        QPointer<TMessageEditForm> guard(form);
        form->show();
        EXPECT_FALSE(form->Message->toPlainText().contains(QChar(0xFEFF)));
        form->Message->moveCursor(QTextCursor::End);
        QTest::keyClicks(form->Message, QString::fromLatin1(c.edit));
        form->acCommit->trigger();
        QApplication::processEvents();
        EXPECT_EQ(data.GetText(), c.expected) << c.edit;
        EXPECT_FALSE(data.GetText().endsWith(QStringLiteral("\r\n")));
        // FF FE is the mark as stored on a little-endian machine. It is ruled out just for edited
        // rows, because the untouched second row keeps the one it came with.
        EXPECT_FALSE(data.TextStream.startsWith("\xFF\xFE") && c.modified);
        EXPECT_EQ(data.IsModified(), c.modified) << data.GetText().toStdString();
        delete guard.data();
    }
}

TEST_F(MessageEditor, CancelLeavesTheStreamAndAsksNothing)
{
    ModalAnswerer answerer(QStringLiteral("Так"));
    data_.SetText(QStringLiteral("було"));
    data_.Id = Variant(3);
    data_.SaveOriginal();
    // An existing record, a saved original and typed text are the same conditions under which
    // accepting asks for confirmation, so the empty list below shows that cancelling skips the
    // question.
    data_.ConfirmChanges = 1;
    const QByteArray before = data_.TextStream;
    open();
    type(QStringLiteral("x"));
    std::int32_t result = 0;
    ASSERT_TRUE(run(form_->acCancel, result));
    // The window ends with 2 when cancelled and with 1 when accepted.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(data_.TextStream, before);
    EXPECT_TRUE(answerer.Texts().isEmpty());
}

TEST_F(MessageEditor, CancelAfterARefusedAcceptanceLeavesTheStream)
{
    data_.SetText(QStringLiteral("було"));
    const QByteArray before = data_.TextStream;
    // A check that returns false refuses the acceptance and keeps the window open.
    data_.OnCheck = [](TMessageEditForm*, QTextEdit*, std::int32_t, TRichTextEditorData*) { return false; };
    open();
    type(QStringLiteral("x"));
    std::int32_t result = 0;
    EXPECT_FALSE(run(form_->acCommit, result));
    EXPECT_NE(data_.TextStream, before);   // the check saw the text
    ASSERT_TRUE(run(form_->acCancel, result));
    EXPECT_EQ(result, 2);
    // The refused attempt had already written "x" into the record, so cancelling has to put back
    // the stream from before, not merely leave it alone.
    EXPECT_EQ(data_.TextStream, before);
}

TEST_F(MessageEditor, AChangedExistingTextIsConfirmed)
{
    struct Case {
        const char* button;
        bool closes;
        std::int32_t result;
    };
    // Yes accepts, No closes as a cancel, and Cancel returns to the editor. The last two both give
    // 2, so the result alone does not tell whether the window closed.
    for (const Case c : {Case{"Так", true, 1}, Case{"Ні", true, 2}, Case{"Скасувати", false, 2}}) {
        ModalAnswerer answerer(QString::fromUtf8(c.button));
        // The record is shared by the three passes, so the text accepted in one must not become
        // the starting point of the next.
        data_.Clear();
        data_.SetText(QStringLiteral("було"));
        data_.Id = Variant(3);
        data_.SaveOriginal();
        data_.ConfirmChanges = 1;
        open();
        form_->Message->moveCursor(QTextCursor::End);
        type(QStringLiteral("!"));
        std::int32_t result = 0;
        EXPECT_EQ(run(form_->acCommit, result), c.closes) << c.button;
        EXPECT_EQ(result, c.result) << c.button;
        ASSERT_EQ(answerer.Texts().size(), 1) << c.button;
        EXPECT_EQ(answerer.Texts()[0], QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?"));
        // After the third answer the window is still open and would otherwise outlive its pass;
        // after the others this may be a null delete.
        delete form_.data();
    }
}

TEST_F(MessageEditor, ANewRecordIsAcceptedWithoutAQuestion)
{
    // The answer is No on purpose: an unexpected question would turn the result into 2 as well as
    // leave its text in the list.
    ModalAnswerer answerer(QStringLiteral("Ні"));
    // Confirmation is switched on, yet the record has no Id and no earlier text, so there is
    // nothing to confirm.
    data_.ConfirmChanges = 1;
    open();
    type(QStringLiteral("new"));
    std::int32_t result = 0;
    ASSERT_TRUE(run(form_->acCommit, result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(answerer.Texts().isEmpty());
}

TEST_F(MessageEditor, TheCheckMayKeepTheWindowOpen)
{
    int calls = 0;
    data_.OnCheck = [&](TMessageEditForm* window, QTextEdit* editor, std::int32_t mode, TRichTextEditorData* data) {
        ++calls;
        EXPECT_EQ(window, form_.data());
        EXPECT_EQ(editor, form_->Message);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(data, &data_);
        // The handler reads the record and not the editor, which works because the text is written
        // to the record before the check is called.
        return data->GetText() == QStringLiteral("yes");
    };
    open();
    type(QStringLiteral("no"));
    std::int32_t result = 0;
    EXPECT_FALSE(run(form_->acCommit, result));
    form_->Message->setPlainText(QStringLiteral("yes"));
    EXPECT_TRUE(run(form_->acCommit, result));
    EXPECT_EQ(result, 1);
    // One call for the refused attempt and one for the accepted one; a refusal does not stop the
    // next attempt from being checked.
    EXPECT_EQ(calls, 2);
}

TEST_F(MessageEditor, TheButtonsFollowTheirActionTags)
{
    // The tag decides what a button shows: meaNone hides it, and meaClose gives the cancel button
    // the text and Escape key of the close action.
    data_.CommitButtonAction = meaNone;
    data_.CancelButtonAction = meaClose;
    data_.OtherButtonAction = meaNone;
    open();
    EXPECT_FALSE(form_->CommitButton->isVisible());
    EXPECT_FALSE(form_->OtherButton->isVisible());
    EXPECT_TRUE(form_->CancelButton->isVisible());
    EXPECT_EQ(form_->CancelButton->text(), QStringLiteral("Зачинити"));
    EXPECT_EQ(form_->acClose->shortcut(), QKeySequence(Qt::Key_Escape));
    delete form_.data();

    int personified = 0;
    // Clear also brings back the default tags, which is why the accept button, hidden in the first
    // window, is visible with its usual text in the second.
    data_.Clear();
    data_.OtherButtonAction = meaPersonification;
    data_.OnCustomAction = [&](TMessageEditForm*, QTextEdit*, QAction* action, TRichTextEditorData* data) {
        ++personified;
        EXPECT_EQ(action->objectName(), QStringLiteral("acPersonification"));
        // "до" is put into the editor only after the window opens, so finding it in the record
        // proves that the text is written there before the custom action is called.
        EXPECT_EQ(data->GetText(), QStringLiteral("до"));
    };
    open();
    EXPECT_TRUE(form_->OtherButton->isVisible());
    EXPECT_EQ(form_->OtherButton->text(), QStringLiteral("Персоніфікація"));
    EXPECT_EQ(form_->CommitButton->text(), QStringLiteral("Прийняти"));
    EXPECT_EQ(form_->acCommit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    form_->Message->setPlainText(QStringLiteral("до"));
    form_->OtherButton->click();
    EXPECT_EQ(personified, 1);
    // A custom action runs without ending the editing.
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(MessageEditor, TheSecondCtrlApostropheTypesTheUkrainianApostrophe)
{
    open();
    form_->Message->setFocus();
    ctrlQuote();
    // The first press only arms the key and types nothing.
    EXPECT_TRUE(form_->Message->toPlainText().isEmpty());
    ctrlQuote();
    EXPECT_EQ(form_->Message->toPlainText(), QString(QChar(UkrainianApostrophe)));
    // Another key in between disarms it; the next press arms it again.
    ctrlQuote();
    QTest::keyClick(form_->Message, Qt::Key_A);
    ctrlQuote();
    // The third press found the key disarmed by the apostrophe just typed and armed it again, the
    // letter disarmed it, and the press after that armed it once more, so no second apostrophe has
    // appeared yet.
    EXPECT_EQ(form_->Message->toPlainText(), QString(QChar(UkrainianApostrophe)) + u'a');
    ctrlQuote();
    EXPECT_EQ(form_->Message->toPlainText(), QString(QChar(UkrainianApostrophe)) + u'a' + QChar(UkrainianApostrophe));
}

TEST_F(MessageEditor, ShownByItsLauncherAboveTheOthers)
{
    data_.TopMost = 1;
    data_.SetText(QStringLiteral("x"));
    // The launcher does not return until the window closes, so the timer is queued beforehand and
    // fires inside its loop.
    QTimer::singleShot(0, [] {
        // The launcher creates the window itself and form_ stays empty, so it is looked up among
        // the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TMessageEditForm*>(w); form && form->isVisible()) {
                EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
                // Accepting ends the launcher's loop; without it the test would never return.
                form->acCommit->trigger();
            }
    });
    EXPECT_EQ(ShowMessageEditor(nullptr, &data_), 1);
}

TEST(TopMessages, ANoticeThatOnlyItsOwnerCloses)
{
    TTopMessagesForm notice(nullptr);
    notice.SetMessage(QStringLiteral("Для повернення в програму зачиніть зовнішній редактор документів"));
    notice.show();
    QApplication::processEvents();
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    // The long text wraps inside the label and stays centred.
    EXPECT_TRUE(notice.MessageLabel->wordWrap());
    EXPECT_EQ(notice.MessageLabel->alignment(), Qt::AlignCenter);
    // The label fills the window but for a margin of 10 pixels on each side.
    EXPECT_EQ(notice.MessageLabel->geometry(), notice.rect().adjusted(10, 10, -10, -10));
    // At its present width the label needs more height than one line of its font, so the text
    // really does wrap.
    EXPECT_GT(notice.MessageLabel->heightForWidth(notice.MessageLabel->width()),
              notice.MessageLabel->fontMetrics().height());
    // Alt+F4 and every other close request leave it open.
    EXPECT_FALSE(notice.close());
    QCloseEvent request;
    QApplication::sendEvent(&notice, &request);
    // A close event starts out accepted, so the window must have refused it explicitly.
    EXPECT_FALSE(request.isAccepted());
    EXPECT_TRUE(notice.isVisible());
    // hide() sends no close request, which leaves the owner a way to take the notice away.
    notice.hide();
    EXPECT_FALSE(notice.isVisible());
}

TEST(MessageEditorScreens, Screenshot)
{
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TRichTextEditorData data;
    data.Caption = QStringLiteral("Шаблон змісту доручення");
    data.MaxLength = 100;
    data.OtherButtonAction = meaPersonification;
    data.OnCustomAction = [](TMessageEditForm*, QTextEdit*, QAction*, TRichTextEditorData*) {};
    data.SetText(QStringLiteral("Розглянути звернення громадянина\r\nта надати відповідь у встановлений строк"));
    TMessageEditForm* form = CreateDBExtForm<TMessageEditForm>(nullptr, &data);
    form->show();
    form->activateWindow();
    // The picture is taken once the window is actually exposed, with the focus set and pending
    // events handled, so that it shows the finished layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->Message->setFocus();
    QApplication::processEvents();
    // save() returns false if the file cannot be written, for example when the folder does not
    // exist, and the test then fails.
    EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("MessageEditor.png"))));
    delete form;

    TTopMessagesForm notice(nullptr);
    notice.SetMessage(QStringLiteral("Для повернення в програму зачиніть зовнішній редактор документів"));
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    QApplication::processEvents();
    EXPECT_TRUE(notice.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("TopMessages.png"))));
}
