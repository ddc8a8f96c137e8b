/*
 * Provides the common shell of the image dialogs and the helpers that predict a number field's
 * text before a key is applied. Both actions and every way of dismissing the dialog run through
 * CloseWith, which asks the virtual FormCloseQuery on a commit only. The helpers build on each
 * other: TypedCharacter reduces a key to one character, and FieldAfterKey hands it with the
 * field's state to TextAfterKey.
 */
#include "originals/images/ImageDialogBase.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/EnterMovesOn.h"
#include "framework/forms/FirstEntry.h"
#include "framework/foundation/Windowservice.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

QString TextAfterKey(const QString& text, int cursor, int selectionStart, int selectionLength, QChar typed)
{
    QString result = text;
    if (selectionLength > 0) {
        result.remove(selectionStart, selectionLength);
        // The caret may stand at the end of the selection, a place that no longer exists once the
        // text is removed. In "125" with "25" selected, typing 7 must insert at 1 and give "17".
        cursor = selectionStart;
        if (typed == QChar(0x08) || typed == QChar(0x7F))
            return result;
    } else if (typed == QChar(0x08)) {
        // At the start of the text Backspace changes nothing; in "125" with the caret at 2 it
        // gives "15".
        if (cursor > 0)
            result.remove(cursor - 1, 1);
        return result;
    } else if (typed == QChar(0x7F)) {
        if (cursor < result.size())
            result.remove(cursor, 1);
        return result;
    }
    // QString::insert pads with spaces when the index lies past the end, so the caret is clamped
    // first.
    result.insert(std::clamp(cursor, 0, int(result.size())), typed);
    return result;
}

QChar TypedCharacter(const QKeyEvent* key)
{
    // Both deletion keys are tested before the text, because the characters they carry are not
    // printable and would be dropped below.
    if (key->key() == Qt::Key_Backspace)
        return QChar(0x08);
    if (key->key() == Qt::Key_Delete)
        return QChar(0x7F);
    if (!key->text().isEmpty() && key->text()[0].isPrint())
        return key->text()[0];
    return {};
}

QString FieldAfterKey(const QLineEdit* edit, QChar typed)
{
    // Without a selection QLineEdit reports -1 as its start, so the caret stands in; the length is
    // then 0 and TextAfterKey ignores the start.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return TextAfterKey(edit->text(), edit->cursorPosition(), start, int(edit->selectedText().size()), typed);
}

QString NumberCandidate(QString text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    if (text.endsWith(QLocale().decimalPoint()))
        text += u'0';
    return text;
}

TNumberKey NumberKey(const QKeyEvent* key, bool separator)
{
    // Tested first so that shortcuts such as Ctrl+C or Ctrl+Backspace are neither judged nor
    // refused.
    if (key->modifiers() & Qt::ControlModifier)
        return {};
    const QChar typed = TypedCharacter(key);
    if (typed.isNull())
        return {};
    const bool taken = IsDeletion(typed) || typed.isDigit() || (separator && typed == QLocale().decimalPoint().front());
    return {typed, !taken};
}

TImageDialogBase::TImageDialogBase(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    content_ = new QVBoxLayout;
    layout->addLayout(content_);
    // Must precede the lines below: nothing earlier in the constructor sets OkButton or the two
    // actions they use.
    TakeCommitCancel(this, AddCommitCancelRow(this, layout));
    OkButton->setDefault(true);
    connect(acCommit, &QAction::triggered, this, [this] { CloseWith(1); });
    connect(acCancel, &QAction::triggered, this, [this] { CloseWith(2); });
}

void TImageDialogBase::CloseWith(int modalResult)
{
    if (modalResult != 1 || FormCloseQuery(modalResult))
        done(modalResult);
}

void TImageDialogBase::keyPressEvent(QKeyEvent* event)
{
    if (rz::forms::MoveOnFromValueField(this, *event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TImageDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    rz::forms::FocusFirstEntry(this);
}

// QDialog sends Esc and the window's close button here; going through CloseWith makes them end
// with 2, the same result as the cancel action.
void TImageDialogBase::reject()
{
    CloseWith(2);
}

bool TImageDialogBase::FormCloseQuery(int)
{
    return true;
}

void TImageDialogBase::ShowInputError(const QString& text, QWidget* control)
{
    ShowMessageBox(this, text, MB_OK | MB_ICONERROR, control);
}
