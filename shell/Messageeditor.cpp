#include "shell/Messageeditor.h"

#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/Dbesr.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

const ResourceString _strNoteBoxCaption{"MessageEditForm", "Зміст"};
const ResourceString _strEscapeCaption{"MessageEditForm", "Відмінити"};
const ResourceString _strSendCaption{"MessageEditForm", "Відіслати"};
const ResourceString _strSendHint{"MessageEditForm", "Відіслати повідомлення"};
const ResourceString _strReplayCaption{"MessageEditForm", "Відповісти"};
const ResourceString _strBreakSessionCaption{"MessageEditForm", "Завершити"};
const ResourceString _strCommitCaption{"MessageEditForm", "Прийняти"};
const ResourceString _strCommitHint{"MessageEditForm", "Прийняти поточні дані"};
const ResourceString _strCancelCaption{"MessageEditForm", "Скасувати"};
const ResourceString _strCancelHint{"MessageEditForm", "Скасувати поточні дані"};
const ResourceString _strCloseCaption{"MessageEditForm", "Зачинити"};
const ResourceString _strCloseHint{"MessageEditForm", "Зачинити поточне вікно"};
const ResourceString _strPersonificationCaption{"MessageEditForm", "Персоніфікація"};
const ResourceString _strNone{"MessageEditForm", ""};
// The caption and the number of characters still free.
const ResourceString _strCaptionWithCounter{"MessageEditForm", "%1 - залишилося знаків: %2"};

constexpr char16_t kByteOrderMark = u'\uFEFF';

QByteArray utf16Bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Every character as it stands, a byte-order mark too (QString::fromUtf16 would drop it).
QString fromUtf16Bytes(const QByteArray& bytes)
{
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

// A stored text as the editor shows it: without a leading mark, one line break character.
QString editorFormOf(QString text)
{
    if (text.startsWith(QChar(kByteOrderMark)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The editor's own text, every paragraph break as one "\n", nothing else changed.
QString editorText(const QTextEdit* editor)
{
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// The characters the text takes when stored: a line break is CR LF.
std::int32_t storedLength(const QString& text)
{
    return std::int32_t(text.size() + text.count(u'\n'));
}

} // namespace

// ---- TRichTextEditorData ----

QString TRichTextEditorData::GetText() const
{
    QString text = fromUtf16Bytes(TextStream);
    if (text.startsWith(QChar(kByteOrderMark)))
        text.remove(0, 1);
    return text;
}

void TRichTextEditorData::SetText(const QString& text)
{
    TextStream = utf16Bytes(text);
}

// ---- TMessageTextEdit ----

TMessageTextEdit::TMessageTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

std::int32_t TMessageTextEdit::StoredLength() const
{
    return storedLength(editorText(this));
}

QString TMessageTextEdit::fitting(const QString& text) const
{
    if (MaxLength < 0)
        return text;
    const std::int32_t selected = storedLength(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    std::int32_t free = MaxLength - StoredLength() + selected;
    QString part;
    for (const QChar c : text) {
        const std::int32_t size = c == u'\n' ? 2 : 1;
        if (size > free)
            break;
        part += c;
        free -= size;
    }
    return part;
}

void TMessageTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()
        && rz::lazy::HandleApostropheKey(event, apostrophePending_, [this](const QString& text) {
               const QString part = fitting(text);
               if (!part.isEmpty())
                   insertPlainText(part);
           })) {
        event->accept();
        return;
    }
    if (!isReadOnly() && MaxLength >= 0) {
        const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
        const bool printable = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
        if (printable && !(event->modifiers() & Qt::ControlModifier) && fitting(typed).size() < typed.size()) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void TMessageTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QString part = fitting(text);
    if (!part.isEmpty())
        insertPlainText(part);
}

// ---- TMessageEditForm ----

TMessageEditForm::TMessageEditForm(QWidget* owner, TRichTextEditorData* data)
    : TDBExtForm(owner, false, nullptr, nullptr, data->IconIndex, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("MessageEditForm"));
    ExecResult = 2;
    buildWindow();

    setWindowTitle(data_->Caption);
    if (!data_->ContentCaption.isEmpty())
        NoteBox->setTitle(data_->ContentCaption);
    Message->MaxLength = data_->MaxLength;
    Message->setReadOnly(data_->ReadOnly);
    if (data_->IconIndex < 0)
        SetBorderStyle(bsDialog);

    bindButton(CancelButton, data_->CancelButtonAction, QKeySequence(Qt::Key_Escape));
    bindButton(CommitButton, data_->CommitButtonAction, QKeySequence(Qt::CTRL | Qt::Key_S));
    bindButton(OtherButton, data_->OtherButtonAction, QKeySequence());
    if (data_->CommitButtonAction == meaCommit)
        acCommit->setEnabled(!data_->ReadOnly);

    originalStream_ = data_->TextStream;
    Message->setPlainText(editorFormOf(fromUtf16Bytes(data_->TextStream)));
    loadedText_ = editorText(Message);
    if (data_->TopMost) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        setAttribute(Qt::WA_ShowWithoutActivating, true);
    }
    connect(Message, &QTextEdit::textChanged, this, &TMessageEditForm::updateCaption);
    Message->installEventFilter(this);
}

TMessageEditForm::~TMessageEditForm() = default;

void TMessageEditForm::buildWindow()
{
    const auto action = [this](const char* name, const ResourceString& caption, const ResourceString& hint,
                               std::int32_t tag) {
        QAction* a = CreateDialogAction(this, name, caption, hint, QKeySequence());
        actions_[std::size_t(tag)] = a;
        return a;
    };
    acEscape = action("acEscape", _strEscapeCaption, _strNone, meaNone);
    acSend = action("acSend", _strSendCaption, _strSendHint, meaSend);
    acReplay = action("acReplay", _strReplayCaption, _strNone, meaReplay);
    acBreakSession = action("acBreakSession", _strBreakSessionCaption, _strNone, meaBreakSession);
    acCommit = action("acCommit", _strCommitCaption, _strCommitHint, meaCommit);
    acCancel = action("acCancel", _strCancelCaption, _strCancelHint, meaCancel);
    acClose = action("acClose", _strCloseCaption, _strCloseHint, meaClose);
    acPersonification = action("acPersonification", _strPersonificationCaption, _strNone, meaPersonification);
    for (QAction* a : {acSend, acReplay, acBreakSession, acCommit})
        connect(a, &QAction::triggered, this, [this] { closeWith(1); });
    for (QAction* a : {acEscape, acCancel, acClose})
        connect(a, &QAction::triggered, this, [this] { closeWith(2); });
    connect(acPersonification, &QAction::triggered, this, &TMessageEditForm::customAction);

    NoteBox = new QGroupBox(_strNoteBoxCaption, this);
    NoteBox->setObjectName(QStringLiteral("NoteBox"));
    Message = new TMessageTextEdit(NoteBox);
    Message->setObjectName(QStringLiteral("Message"));
    auto* noteLayout = new QVBoxLayout(NoteBox);
    noteLayout->addWidget(Message);

    CommitButton = new QPushButton(this);
    CommitButton->setObjectName(QStringLiteral("CommitButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    OtherButton = new QPushButton(this);
    OtherButton->setObjectName(QStringLiteral("OtherButton"));
    for (QPushButton* button : {CommitButton, CancelButton, OtherButton})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OtherButton);
    buttons->addWidget(CommitButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoteBox, 1);
    layout->addLayout(buttons);
    resize(ScaleValue(450), ScaleValue(300));
}

void TMessageEditForm::bindButton(QPushButton* button, std::int32_t tag, const QKeySequence& shortcut)
{
    QAction* action = tag > 0 ? ActionByTag(tag) : nullptr;
    if (!action) {
        button->hide();
        return;
    }
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    BindActionButton(button, action);
    button->setVisible(true);
}

QAction* TMessageEditForm::ActionByTag(std::int32_t tag) const
{
    return tag >= 0 && tag < std::int32_t(actions_.size()) ? actions_[std::size_t(tag)] : nullptr;
}

void TMessageEditForm::WriteContent()
{
    const QString text = editorText(Message);
    // A text the user did not change keeps its bytes, however it was stored.
    if (text == loadedText_)
        return;
    QString stored = text;
    stored.replace(u'\n', QStringLiteral("\r\n"));
    data_->SetText(stored);
    loadedText_ = text;
}

void TMessageEditForm::closeWith(std::int32_t result)
{
    ExecResult = result;
    close();
}

bool TMessageEditForm::CloseQuery()
{
    const auto cancelled = [this] {
        ExecResult = 2;
        data_->TextStream = originalStream_;
        return true;
    };
    if (ExecResult != 1)
        return cancelled();
    WriteContent();
    if (data_->OnCheck && !data_->OnCheck(this, Message, 1, data_)) {
        ExecResult = 2;
        return false;
    }
    if (data_->ConfirmChanges && data_->HasOriginalId() && data_->IsModified()) {
        switch (ShowMessageBox(this, Dbesr::_strChangeDataConfirm, MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES:
            return true;
        case IDNO:
            return cancelled();
        default:
            ExecResult = 2;
            return false;
        }
    }
    return true;
}

void TMessageEditForm::customAction()
{
    if (!data_->OnCustomAction)
        return;
    WriteContent();
    if (data_->OnCheck && !data_->OnCheck(this, Message, 0, data_))
        return;
    data_->OnCustomAction(this, Message, acPersonification, data_);
}

void TMessageEditForm::updateCaption()
{
    if (!captionTaken_) {
        plainCaption_ = windowTitle();
        captionTaken_ = true;
    }
    if (!Message->isReadOnly() && Message->MaxLength != -1) {
        const std::int32_t free = std::max<std::int32_t>(Message->MaxLength - Message->StoredLength(), 0);
        setWindowTitle(QString(_strCaptionWithCounter).arg(plainCaption_).arg(free));
    } else {
        setWindowTitle(plainCaption_);
    }
}

void TMessageEditForm::showEvent(QShowEvent* event)
{
    updateCaption();
    TDBExtForm::showEvent(event);
}

bool TMessageEditForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Message && data_->MarkActive && GetMarkActiveEditor()) {
        if (event->type() == QEvent::FocusIn) {
            QPalette palette = Message->palette();
            colorBeforeFocus_ = palette.color(QPalette::Base);
            palette.setColor(QPalette::Base, GetActiveEditorColor());
            Message->setPalette(palette);
        } else if (event->type() == QEvent::FocusOut && colorBeforeFocus_.isValid()) {
            QPalette palette = Message->palette();
            palette.setColor(QPalette::Base, colorBeforeFocus_);
            Message->setPalette(palette);
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

std::int32_t ShowMessageEditor(QWidget* owner, TRichTextEditorData* data)
{
    TMessageEditForm* form = CreateDBExtForm<TMessageEditForm>(owner, data);
    return form->Execute();
}

bool EditTaskContentTemplate(QWidget* owner, QString& templateText)
{
    TRichTextEditorData data;
    data.Caption = QStringLiteral("Шаблон формування змісту доручення");
    data.ContentCaption = data.Caption;
    data.IconIndex = 39;
    data.MaxLength = 100;
    data.SetText(templateText);
    data.SaveOriginal();
    if (ShowMessageEditor(owner, &data) != 1 || !data.IsModified())
        return false;
    templateText = data.GetText();
    return true;
}
