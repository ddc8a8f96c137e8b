/*
 * Shows a data object's text in a line edit with a small button, and lets the user replace that
 * value through handlers supplied by the owner. Enter, the button and a double click meet in
 * runForUser, which calls ExecuteLookUp; the handlers fill the data, and focus then moves on.
 * Hand-made text changes travel the other way, through textChangedHandler, which empties the
 * data's key. Text set by the code itself must be written with updating_ raised, or it would be
 * taken for typing and drop the key. The directory action and the free-text helper at the end
 * reach a handbook without that path.
 */
#include "framework/pickers/LookUpEdit.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/pickers/Dblua.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/foundation/Windowservice.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace {

// The button pictures of the program, painted at 16 pixels: "LookUp" three dots, "FullEdit" a
// written sheet, "EmptyEdit" a blank one.
QPixmap LookUpGlyph(const QString& name)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before the first stroke.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x30, 0x30, 0x30);
    if (name == QLatin1String("LookUp")) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int x : {3, 7, 11})
            p.drawEllipse(QRectF(x, 10, 2.4, 2.4));
    } else {
        // Every name other than "LookUp" ends here, so an unknown name gives the blank sheet; only
        // "FullEdit" adds the three lines.
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::white);
        // The half-pixel offsets centre the one-pixel pen on whole pixels; on whole coordinates
        // antialiasing would smear each line over two.
        p.drawRect(QRectF(3.5, 1.5, 9, 12));
        if (name == QLatin1String("FullEdit")) {
            for (int y : {4, 7, 10})
                p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
        }
    }
    return pixmap;
}

// The first of the images that lie side by side in a picture.
QPixmap FirstImage(const QPixmap& glyph, int count)
{
    // Counts of one or less mean a single picture. A 32 x 16 picture with count 2 yields its left
    // 16 x 16 half.
    if (count <= 1 || glyph.isNull())
        return glyph;
    return glyph.copy(0, 0, glyph.width() / count, glyph.height());
}

} // namespace

// ---- TLookUpEdit ----

TLookUpEdit::TLookUpEdit(QWidget* owner) : TLazyEdit(owner)
{
    container_ = new QWidget(this);
    container_->resize(15, 17);
    container_->setCursor(Qt::ArrowCursor);
    button_ = new QToolButton(container_);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(false);
    button_->setIconSize(QSize(12, 12));
    button_->setGeometry(0, 0, 15, 17);
    connect(button_, &QToolButton::clicked, this, [this] { buttonClicked(); });
    setGlyph(QStringLiteral("LookUp"));
    connect(this, &QLineEdit::textChanged, this, [this] { textChangedHandler(); });
    SetDefaultText(QString(GetLikeWildcard()));
    resize(width(), 21);
    relayout();
}

TLookUpEdit::~TLookUpEdit()
{
    // Takes this edit out of the data's list, which would otherwise keep a pointer to a destroyed
    // edit.
    SetData(nullptr);
}

// Writes text without textChangedHandler treating it as typing. The earlier flag is put back
// rather than cleared, so a call nested inside another update does not end the outer one's
// protection.
void TLookUpEdit::setOwnText(const QString& text)
{
    const bool was = updating_;
    updating_ = true;
    setText(text);
    updating_ = was;
}

void TLookUpEdit::SetData(TLookUpEditData* data)
{
    if (data == data_)
        return;
    if (data_)
        data_->DetachEdit(this);
    // AttachEdit compares LookUp and DataNeeded with the first attached edit, so both must be set
    // before the data is given. A refusal leaves data_ null and the edit on its default text.
    data_ = data ? data->AttachEdit(this) : nullptr;
    UpdateText();
}

void TLookUpEdit::UpdateText()
{
    // Restores the flag even when GetText throws; otherwise later typing would be ignored for
    // good.
    struct Flag {
        bool& flag;
        bool saved;
        ~Flag() { flag = saved; }
    } guard{updating_, updating_};
    updating_ = true;
    setText(data_ && data_->HasValue() ? data_->GetText(textIndex_) : defaultText_);
    // A chosen name longer than the edit is read from its beginning, not from its tail.
    setCursorPosition(0);
    updating_ = guard.saved;
    UpdateButtonGlyph();
}

void TLookUpEdit::UpdateText(const QString& typedName)
{
    // A value in the data outranks the typed name, so the name is shown only while the key is
    // empty.
    if ((data_ && data_->HasValue()) || typedName.isEmpty()) {
        UpdateText();
        return;
    }
    setOwnText(typedName);
    UpdateButtonGlyph();
}

void TLookUpEdit::UpdateButtonGlyph()
{
    // The full and empty sheets belong to edit mode alone, and a picture set by the owner is never
    // replaced by them.
    if (lookUp_ || !ownGlyph_.isNull())
        return;
    setGlyph(data_ && data_->HasValue() ? QStringLiteral("FullEdit") : QStringLiteral("EmptyEdit"));
    button_->update();
}

void TLookUpEdit::setGlyph(const QString& name)
{
    glyphName_ = name;
    button_->setIcon(QIcon(LookUpGlyph(name)));
}

void TLookUpEdit::SetDefaultText(const QString& text)
{
    if (text == defaultText_)
        return;
    defaultText_ = text;
    // Without a value the new default replaces whatever is shown, typed text included; with a
    // value it waits until the value goes.
    if (!data_ || !data_->HasValue())
        setOwnText(defaultText_);
}

void TLookUpEdit::SetEditorEnabled(bool enabled)
{
    if (enabled == editorEnabled_)
        return;
    editorEnabled_ = enabled;
    const bool hasValue = data_ && data_->HasValue();
    // Enabling without a value discards the shown text for the default; disabling with a value
    // puts the data's own text back. In the other two cases the text stays.
    if (enabled && !hasValue)
        setOwnText(defaultText_);
    else if (!enabled && hasValue)
        setOwnText(data_->GetText(textIndex_));
}

void TLookUpEdit::SetLookUp(bool lookUp)
{
    if (lookUp == lookUp_)
        return;
    lookUp_ = lookUp;
    if (lookUp) {
        // The standard widths are 15 in lookup mode and 16 in edit mode. Only the other mode's
        // standard is exchanged, so a width of 20 survives the switch both ways.
        if (buttonWidth_ == 16) {
            buttonWidth_ = 15;
            container_->resize(15, container_->height());
        }
        setGlyph(QStringLiteral("LookUp"));
        button_->update();
        relayout();
        if (defaultText_.isEmpty())
            SetDefaultText(QString(GetLikeWildcard()));
        update();
        return;
    }
    // The wildcard is a default for searching only, so it goes when lookup mode ends; any other
    // default text is kept.
    if (defaultText_ == QString(GetLikeWildcard()))
        SetDefaultText(QString());
    if (buttonWidth_ == 15)
        buttonWidth_ = 16;
    applyEditModeButton();
}

void TLookUpEdit::applyEditModeButton()
{
    if (ownGlyph_.isNull())
        setGlyph(data_ && data_->HasValue() ? QStringLiteral("FullEdit") : QStringLiteral("EmptyEdit"));
    else {
        // An empty name tells callers of ButtonGlyphName that the owner's picture is shown.
        glyphName_.clear();
        button_->setIcon(QIcon(FirstImage(ownGlyph_, buttonNumGlyphs_)));
    }
    container_->resize(buttonWidth_, container_->height());
    button_->update();
    relayout();
    update();
}

void TLookUpEdit::SetButtonGliph(const QPixmap& glyph)
{
    // The picture is kept in lookup mode too, but appears only once SetLookUp(false) reaches
    // applyEditModeButton.
    ownGlyph_ = glyph;
    if (!lookUp_)
        applyEditModeButton();
}

void TLookUpEdit::SetButtonNumGlyphs(std::int32_t count)
{
    if (count == buttonNumGlyphs_)
        return;
    buttonNumGlyphs_ = count;
    if (!lookUp_ && !ownGlyph_.isNull())
        button_->setIcon(QIcon(FirstImage(ownGlyph_, buttonNumGlyphs_)));
}

void TLookUpEdit::SetButtonWidth(std::int32_t width)
{
    if (width == buttonWidth_)
        return;
    buttonWidth_ = width;
    relayout();
    update();
}

void TLookUpEdit::SetButtonEnabled(bool enabled)
{
    if (enabled == buttonEnabled_)
        return;
    buttonEnabled_ = enabled;
    button_->setEnabled(enabled && isEnabled());
}

void TLookUpEdit::changeEvent(QEvent* event)
{
    // SetButtonEnabled may have disabled the button explicitly while the edit was disabled, and Qt
    // does not undo that when the parent is enabled again. The combined state is therefore
    // computed anew here.
    if (event->type() == QEvent::EnabledChange)
        button_->setEnabled(isEnabled() && buttonEnabled_);
    TLazyEdit::changeEvent(event);
}

// The sum mirrors relayout: text, button, the 2 pixel gap beside it, both frames and the line
// edit's margins. A sample 60 wide with button 15 and frame 1 needs 60 + 15 + 2 + 2 + 4 = 83.
void TLookUpEdit::HoldText(const QString& sample)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    // The line edit's own margin beside the text, 2 pixels on each side.
    setMinimumWidth(fontMetrics().horizontalAdvance(sample) + std::max(buttonWidth_, 0) + 2 + 2 * frame + 4);
}

void TLookUpEdit::relayout()
{
    const int w = std::max(buttonWidth_, 0);
    // The smallest height that shows the text with its borders.
    const int textHeight = std::min(QFontMetrics(QApplication::font()).height(), fontMetrics().height());
    const int minimum = textHeight + 4 * 1 + 1;
    if (height() < minimum) {
        resize(width(), minimum); // lays out again from the resize
        return;
    }
    int frame = 0;
    if (hasFrame()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    }
    // The button sits inside the frame at the right edge. For an edit of 100 x 21 with frame 1 and
    // width 15 the container starts at x 84, y 1 and measures 15 x 19; the text margin then
    // becomes 17.
    container_->setGeometry(width() - w - frame, frame, w, std::max(height() - 2 * frame, 0));
    container_->setVisible(w > 0);
    button_->setGeometry(0, 0, w, container_->height());
    // The text never runs under the button.
    setTextMargins(0, 0, w > 0 ? w + 2 : 0, 0);
}

void TLookUpEdit::resizeEvent(QResizeEvent* event)
{
    TLazyEdit::resizeEvent(event);
    relayout();
}

void TLookUpEdit::textChangedHandler()
{
    // Only a change made from outside this class's own updates counts as typing, and without data
    // there is no key to drop.
    if (!data_ || updating_)
        return;
    try {
        const QString shown = data_->GetText(textIndex_);
        // Unless searches are case sensitive, retyping "ABC" as "abc" keeps the key.
        const bool differs = GetCaseSensitiveSearch() ? text() != shown
                                                      : text().toUpper() != shown.toUpper();
        if (!differs)
            return;
        if (editorEnabled_) {
            // Only the key goes: derived data keeps its extra values for the other edits.
            data_->Key = Variant();
            // This edit is skipped, since refreshing it would overwrite what the user is typing
            // with the default text.
            data_->UpdateEditors(this);
        } else {
            // With the editor disabled typed text cannot stand, so the whole data is emptied and
            // this edit returns to its default as well.
            data_->Clear(true);
            setOwnText(defaultText_);
        }
    } catch (const std::exception& error) {
        ShowErrorMessage(window(), error);
    }
}

bool TLookUpEdit::ExecuteLookUp(bool showAll)
{
    // Set before the handler runs, so that OnSelectData can ask FullListRequested while it builds
    // the lookup.
    fullListRequested_ = showAll;
    if (lookUp_ && OnSelectData) {
        std::unique_ptr<TDirectoryLookUp> lookUp;
        OnSelectData(this, lookUp);
        if (!lookUp)
            return false;
        // Showing the whole list overrides any search text the handler put in.
        if (showAll)
            lookUp->SearchText = QString(GetLikeWildcard());
        // A required record the handbook lacks can be added there without leaving the card.
        if (OnLookUpDirectory && !lookUp->OpenHandbook)
            lookUp->OpenHandbook = [this] { OnLookUpDirectory(data_); };
        const bool hadData = data_ != nullptr;
        // The key is copied now because the lookup writes into the same data; the copy is what
        // decides the "changed" answer below.
        const Variant before = hadData ? data_->Key : Variant();
        const QString held = text();
        QPointer<TLookUpEdit> self(this);
        lookUp->AfterConstruction();
        const bool chosen = lookUp->Execute(showAll) && data_ && data_->HasValue();
        lookUp.reset();
        if (!self)
            return true;
        // The lookup may have altered the shown text; without a choice, a search field gets back
        // exactly what it held.
        if (typedTextSearch_ && !chosen)
            setOwnText(held);
        if (OnAfterSelectData)
            OnAfterSelectData(this, data_ && hadData && data_->Key != before);
        return true;
    }
    // Lookup mode without an OnSelectData handler also arrives here, so OnEditData serves as its
    // fallback.
    if (!OnEditData)
        return false;
    OnEditData(this, data_, dataNeeded_);
    if (data_ && data_->HasValue())
        setOwnText(data_->GetText(textIndex_));
    if (OnAfterSelectData)
        OnAfterSelectData(this, false);
    return true;
}

bool TLookUpEdit::ResolveTypedText()
{
    // Asked both before and after the lookup. Text counts as unresolved only in lookup mode, over
    // data without a value, when it is neither blank, the default text nor the bare wildcard.
    const auto unresolved = [this] {
        const QString typed = text().trimmed();
        return lookUp_ && data_ && !data_->HasValue() && !typed.isEmpty() && typed != defaultText_
            && typed != QString(GetLikeWildcard());
    };
    if (!unresolved() || isReadOnly())
        return true;
    // Called directly and not through runForUser, so an exception reaches the caller and the focus
    // does not move.
    ExecuteLookUp(false);
    return !unresolved();
}

void TLookUpEdit::moveOnAfterLookUp()
{
    // A required field that is still empty keeps the focus; an optional one, or one without data,
    // lets it go on.
    if (!data_ || !dataNeeded_ || data_->HasValue())
        GoToNextControl();
}

bool TLookUpEdit::runForUser(bool showAll)
{
    QPointer<TLookUpEdit> self(this);
    try {
        if (!ExecuteLookUp(showAll))
            return false;
    } catch (const std::exception& error) {
        ShowErrorMessage(window(), error);
        // A failure that was shown still counts as handled, so Enter is not passed on and the
        // focus stays here.
        return true;
    }
    if (self)
        moveOnAfterLookUp();
    return true;
}

void TLookUpEdit::focusOutEvent(QFocusEvent* event)
{
    TLazyEdit::focusOutEvent(event);
    // A name longer than the edit, however it was put there, is read from its beginning once
    // the clerk has left the field.
    if (event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

void TLookUpEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || isReadOnly()) {
        TLazyEdit::keyPressEvent(event);
        return;
    }
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // An optional field starts a lookup on plain Enter only for real text: "smith" searches, while
    // an empty text or "%" goes to the base class. A required field always tries the lookup.
    if (!dataNeeded_) {
        const QString typed = text().trimmed();
        const bool search = ctrl || (!typed.isEmpty() && typed != QString(GetLikeWildcard()));
        if (!search) {
            TLazyEdit::keyPressEvent(event);
            return;
        }
    }
    // Ctrl+Enter asks for the whole list unless the typed text is the search. When nothing ran,
    // the key falls through to the base class.
    if (runForUser(ctrl && !typedTextSearch_)) {
        event->accept();
        return;
    }
    TLazyEdit::keyPressEvent(event);
}

void TLookUpEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    TLazyEdit::mouseDoubleClickEvent(event);
    if (!isReadOnly())
        runForUser(true);
}

void TLookUpEdit::buttonClicked()
{
    if (!isReadOnly())
        runForUser(true);
}

// ---- TDBLRelDirectory ----

TDBLRelDirectory::TDBLRelDirectory(QObject* owner) : TTargetedAction(owner)
{
    setText(Dblua::_strDirectoryCaption);
    setToolTip(Dblua::_strDirectoryHint);
    setStatusTip(Dblua::_strDirectoryHint);
    setShortcut(rz::forms::ShortCutFromText(Dblua::_strDirectoryShortCut));
    connect(qApp, &QApplication::focusChanged, this, [this] { Update(); });
    connect(this, &QAction::triggered, this, [this] {
        // The state may be out of date by the time the action fires, so it is computed again
        // before deciding to run.
        Update();
        if (!isEnabled())
            return;
        RunUserAction(QApplication::activeWindow(), [this] { Execute(); });
    });
    Update();
}

TDBLRelDirectory::~TDBLRelDirectory() = default;

void TDBLRelDirectory::SetTargetEdit(TLookUpEdit* edit)
{
    targetEdit_ = edit;
    Update();
}

TLookUpEdit* TDBLRelDirectory::GetTargetEdit(QObject* target) const
{
    auto* edit = qobject_cast<TLookUpEdit*>(target);
    return edit && edit->LookUp() ? edit : nullptr;
}

bool TDBLRelDirectory::HandlesTarget(QObject* target) const
{
    // A bound edit needs neither focus nor lookup mode; those conditions apply only when the
    // action follows the focus.
    if (targetEdit_)
        return target == targetEdit_;
    TLookUpEdit* edit = GetTargetEdit(target);
    return edit && edit->hasFocus();
}

void TDBLRelDirectory::UpdateTarget(QObject* target)
{
    auto* edit = qobject_cast<TLookUpEdit*>(target);
    // A null or foreign target fails the cast and disables the action.
    setEnabled(edit && edit->OnLookUpDirectory);
}

void TDBLRelDirectory::ExecuteTarget(QObject* target)
{
    auto* edit = qobject_cast<TLookUpEdit*>(target);
    if (edit && edit->OnLookUpDirectory)
        edit->OnLookUpDirectory(edit->Data());
}

QObject* TDBLRelDirectory::CurrentTarget() const
{
    if (targetEdit_)
        return targetEdit_;
    return QApplication::focusWidget();
}

bool HandleFreeTextLookUpEvent(QWidget* owner, TLookUpEdit* edit, QEvent* event,
                               const std::function<void(const QString& searchText)>& lookUp)
{
    QString searchText;
    if (event->type() == QEvent::MouseButtonDblClick) {
        searchText = QStringLiteral("%");
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Plain Enter is left to the edit's normal handling; only the Ctrl combination is taken.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !(key->modifiers() & Qt::ControlModifier))
            return false;
        // The text is passed as it stands, without trimming.
        searchText = edit->text();
    } else {
        return false;
    }
    RunUserAction(owner, [&] { lookUp(searchText); });
    return true;
}
