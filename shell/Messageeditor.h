#pragma once
// The message editor: a small modal window that edits one text of a record (a task-content
// template, a long text of a handbook record, a text parameter of a report) or shows one
// read-only, with the number of characters still free in its caption. The caller describes the
// window in a TRichTextEditorData (captions, buttons, limits, callbacks), puts the text in with
// SetText, calls ShowMessageEditor and, on 1 and IsModified, takes GetText.
//
// The text travels as UTF-16LE bytes without a byte-order mark; a stored text that begins with
// one still loads. Accepting writes the editor's lines back joined by CR LF, without a final line
// break, so MaxLength bounds what is stored; a text accepted without a change keeps its bytes
// and is not reported as modified.
#include "framework/forms/DBExtForm.h"
#include "shell/Recorddata.h"

#include <QByteArray>
#include <QString>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QGroupBox;
class QPushButton;
class TMessageEditForm;
class TRichTextEditorData;

// Mode 1: the window is about to close with OK; 0: before the custom action. False stops it.
using TMessageCheckEvent = std::function<bool(TMessageEditForm* window, QTextEdit* editor, std::int32_t mode,
                                              TRichTextEditorData* data)>;
using TMessageCustomAction =
    std::function<void(TMessageEditForm* window, QTextEdit* editor, QAction* action, TRichTextEditorData* data)>;

// Tags of the window's actions, as the button members name them. 0 leaves a button hidden.
enum TMessageEditAction : std::int32_t {
    meaNone = 0,            // acEscape: never on a button
    meaSend = 1,            // acSend, closes with OK
    meaReplay = 2,          // acReplay, OK
    meaBreakSession = 3,    // acBreakSession, OK
    meaCommit = 4,          // acCommit, OK
    meaCancel = 5,          // acCancel, Cancel
    meaClose = 6,           // acClose, Cancel
    meaPersonification = 7, // acPersonification, runs OnCustomAction
};

class TRichTextEditorData : public TRecordData<TRichTextEditorData, TBaseIdData> {
public:
    QByteArray TextStream;                 // the text, UTF-16LE
    std::uint8_t RichFormat = 0;           // no caller sets it: the text is always plain
    QString ContentCaption;                // empty keeps "Зміст"
    std::int32_t CancelButtonAction = meaCancel;
    std::uint8_t ConfirmChanges = 0;       // ask before accepting a changed text
    std::uint8_t MarkActive = 1;           // colour the editor while it has the focus
    std::int32_t CommitButtonAction = meaCommit;
    QString Caption;
    std::int32_t IconIndex = -1;           // negative: no icon, a dialog frame
    std::int32_t MaxLength = -1;           // -1: no limit
    TMessageCustomAction OnCustomAction;
    std::int32_t OtherButtonAction = meaNone;
    std::uint8_t TopMost = 0;              // above the other windows
    TMessageCheckEvent OnCheck;

    // The text of the stream; one leading byte-order mark is dropped.
    QString GetText() const;
    // The text's UTF-16LE bytes, with no byte-order mark.
    void SetText(const QString& text);

    // Only the stream is compared.
    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::TextStream);
        Visit(a, b, f, NotCompared, &Record::RichFormat, &Record::ContentCaption, &Record::CancelButtonAction,
              &Record::ConfirmChanges, &Record::MarkActive, &Record::CommitButtonAction, &Record::Caption,
              &Record::IconIndex, &Record::MaxLength, &Record::OnCustomAction, &Record::OtherButtonAction,
              &Record::TopMost, &Record::OnCheck);
    }
};

// The editor box: plain text that never grows past its maximum length, line breaks counting two
// characters as they are stored; Ctrl+apostrophe twice types the Ukrainian apostrophe.
class TMessageTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TMessageTextEdit(QWidget* parent);

    std::int32_t MaxLength = -1;
    // The characters of the text as stored (a line break counts two).
    std::int32_t StoredLength() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The part of the text that still fits in place of the selection.
    QString fitting(const QString& text) const;
    bool apostrophePending_ = false;
};

class TMessageEditForm : public TDBExtForm {
    Q_OBJECT
public:
    TMessageEditForm(QWidget* owner, TRichTextEditorData* data);
    ~TMessageEditForm() override;

    QGroupBox* NoteBox = nullptr;
    TMessageTextEdit* Message = nullptr;
    QPushButton* CommitButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OtherButton = nullptr;
    QAction* acEscape = nullptr;
    QAction* acSend = nullptr;
    QAction* acReplay = nullptr;
    QAction* acBreakSession = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acClose = nullptr;
    QAction* acPersonification = nullptr;

    TRichTextEditorData* Data() const { return data_; }
    // The action of a tag (0 acEscape ... 7 acPersonification), null for another value.
    QAction* ActionByTag(std::int32_t tag) const;
    // Writes the editor's text into the record's stream.
    void WriteContent();

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void bindButton(QPushButton* button, std::int32_t tag, const QKeySequence& shortcut);
    void closeWith(std::int32_t result);
    void customAction();
    void updateCaption();

    TRichTextEditorData* data_;   // the caller's
    QString plainCaption_;
    bool captionTaken_ = false;
    QString loadedText_;          // what the editor showed after loading
    QByteArray originalStream_;   // the stream as given: a cancelled window leaves it so
    QColor colorBeforeFocus_;
    std::array<QAction*, 8> actions_{};
};

// Shows the editor for the record modally (the calling window's before- and after-action
// hooks around it); 1 OK, 2 Cancel.
std::int32_t ShowMessageEditor(QWidget* owner, TRichTextEditorData* data);

// The template by which a register forms the content of tasks, in the message editor (up to 100
// characters); true when the user changed it (the text then holds the new template).
bool EditTaskContentTemplate(QWidget* owner, QString& templateText);
