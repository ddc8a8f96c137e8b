#include "framework/forms/DBLazyEdit.h"

#include "framework/foundation/Dsqlservice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>

#include <cstring>

namespace {

// Process-wide state shared by all controls.
QColor activeEditorColor;   // invalid: the window colour of the palette
bool markActiveEditor = false;
bool insertMode = true;

bool IsEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

Qt::KeyboardModifiers ShiftState(const QKeyEvent* event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool IsPlainInsertKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Insert && ShiftState(event) == Qt::NoModifier;
}

// A key that types a character (Backspace and control characters do not).
bool IsTypedCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

QColor BaseColor(const QWidget* control)
{
    return control->palette().color(QPalette::Base);
}

void SetBaseColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    control->setPalette(palette);
}

// The form whose tab order the Enter key follows: the outermost window, or the MDI child.
QWidget* TopForm(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            return w;
    return nullptr;
}

QWidget* EffectiveFocus(QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// Gives the focus to the control after 'from' in the tab order of 'form'.
void FocusNextInTabOrder(QWidget* form, QWidget* from)
{
    QWidget* w = from;
    for (;;) {
        w = w->nextInFocusChain();
        if (!w || w == from)
            return;
        if (w->isWindow() || !form->isAncestorOf(w) || from->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy())
            continue;
        if (!w->isEnabled() || !w->isVisibleTo(form) || EffectiveFocus(w) == EffectiveFocus(from))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

} // namespace

QColor GetActiveEditorColor()
{
    if (!activeEditorColor.isValid())
        return QApplication::palette().color(QPalette::Base);
    return activeEditorColor;
}

void SetActiveEditorColor(const QColor& color) { activeEditorColor = color; }
bool GetMarkActiveEditor() { return markActiveEditor; }
void SetMarkActiveEditor(bool mark) { markActiveEditor = mark; }
bool GetInsertMode() { return insertMode; }

namespace rz::lazy {

bool CanTakeFocus(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

TLazyControlState::TLazyControlState()
    : ChangeFocusedBGColor(GetMarkActiveEditor()), FocusedBGColor(GetActiveEditorColor())
{
}

void TLazyControlState::Enter(QWidget* control)
{
    if (Entered)
        return;
    Entered = true;
    if (ChangeFocusedBGColor) {
        SavedColor = BaseColor(control);
        SetBaseColor(control, FocusedBGColor);
    }
}

void TLazyControlState::Leave(QWidget* control)
{
    if (!Entered)
        return;
    Entered = false;
    if (ChangeFocusedBGColor && SavedColor.isValid())
        SetBaseColor(control, SavedColor);
}

void GoToNextControl(QWidget* control, const TOnCanSetNextControl& canSet, const TOnGetNextControl& getNext,
                     bool requireFocus)
{
    bool allowed = true;
    if (canSet)
        canSet(control, allowed);
    if (!allowed)
        return;
    if (requireFocus && !control->hasFocus())
        return;
    if (getNext) {
        QWidget* next = nullptr;
        getNext(control, next);
        if (CanTakeFocus(next))
            next->setFocus(Qt::TabFocusReason);
        return;
    }
    if (QWidget* form = TopForm(control))
        FocusNextInTabOrder(form, control);
}

bool HandleApostropheKey(QKeyEvent* event, bool& pending, const std::function<void(const QString&)>& insert)
{
    const int key = event->key();
    // The key of the quote on the English layout: Є on the Ukrainian one, Э on the Russian one.
    bool quoteKey = key == Qt::Key_Apostrophe || key == Qt::Key_QuoteDbl || key == 0x0404 || key == 0x042D
        || key == 0x0454 || key == 0x044D;
#ifdef Q_OS_WIN
    quoteKey = quoteKey || event->nativeVirtualKey() == 0xDE; // VK_OEM_7 on any layout
#endif
    if (!(event->modifiers() & Qt::ControlModifier) || !quoteKey) {
        pending = false;
        return false;
    }
    if (pending) {
        insert(QString(QChar(UkrainianApostrophe)));
        pending = false;
    } else {
        pending = true;
    }
    return true;
}

QList<QPoint> GrabBarDots(const QRect& client, bool vertical)
{
    const int left = client.left(), top = client.top();
    const int right = client.left() + client.width(), bottom = client.top() + client.height();
    QList<QPoint> dots;
    for (int offset : {-6, -3, 0, 3, 6}) {
        if (vertical)
            dots << QPoint((left + right) / 2, (top + bottom) / 2 + offset);
        else
            dots << QPoint((left + right) / 2 + offset, (top + bottom) / 2);
    }
    return dots;
}

} // namespace rz::lazy

// ---- TLazyEdit ----

TLazyEdit::TLazyEdit(QWidget* owner) : TFocusColouredOf(owner) {}
TLazyEdit::~TLazyEdit() = default;

void TLazyEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
        : alignment == taCenter                                  ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void TLazyEdit::focusInEvent(QFocusEvent* event)
{
    state_.Enter(this);
    TMaskEdit::focusInEvent(event);
}

void TLazyEdit::focusOutEvent(QFocusEvent* event)
{
    // A context menu or a drop-down takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        state_.Leave(this);
    TMaskEdit::focusOutEvent(event);
}

void TLazyEdit::keyPressEvent(QKeyEvent* event)
{
    auto insertText = [this](const QString& t) {
        if (!isReadOnly())
            insert(t);
    };
    if (rz::lazy::HandleApostropheKey(event, apostrophePending_, insertText)) {
        event->accept();
        return;
    }
    if (IsPlainInsertKey(event)) {
        insertMode = !insertMode;
        event->accept();
        return;
    }
    if (IsEnterKey(event)) {
        GoToNextControl();
        event->accept();
        return;
    }
    if (!IsMasked() && !insertMode && !hasSelectedText() && IsTypedCharacter(event)) {
        const int caret = cursorPosition();
        if (caret < text().size())
            setSelection(caret, 1);
    }
    TMaskEdit::keyPressEvent(event);
}

// ---- TLazyComboBox ----

TLazyComboBox::TLazyComboBox(QWidget* owner, TComboStyle comboStyle) : TFocusColouredOf(owner)
{
    if (comboStyle == TComboStyle::DropDown) {
        setEditable(true);
    } else {
        // As a box made editable and then not leaves it: where the style shows the list as a
        // pop-up, the list keeps the scroll bar it takes as needed when editable; and the box
        // takes the size it asks for until a layout places it.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
    }
    setInsertPolicy(QComboBox::NoInsert);
}

TLazyComboBox::~TLazyComboBox() = default;

void TLazyComboBox::showPopup()
{
    bool canDrop = true;
    if (OnDropDown)
        OnDropDown(this, canDrop);
    if (canDrop)
        QComboBox::showPopup();
}

void TLazyComboBox::focusInEvent(QFocusEvent* event)
{
    state_.Enter(this);
    QComboBox::focusInEvent(event);
}

void TLazyComboBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        state_.Leave(this);
    QComboBox::focusOutEvent(event);
}

void TLazyComboBox::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(event) && !view()->isVisible()) {
        GoToNextControl();
        QComboBox::keyPressEvent(event);
        event->accept(); // moved on: the window's default button stays out of it
        return;
    }
    QComboBox::keyPressEvent(event);
}

// ---- TLazyCheckBox ----

TLazyCheckBox::TLazyCheckBox(QWidget* owner) : TNextControlOf(owner) {}
TLazyCheckBox::~TLazyCheckBox() = default;

void TLazyCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(event)) {
        GoToNextControl();
        QCheckBox::keyPressEvent(event);
        event->accept();
        return;
    }
    // Space would press the box and click it when let go.
    if (readOnly_ && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)) {
        event->accept();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

bool TLazyCheckBox::hitButton(const QPoint& pos) const
{
    return !readOnly_ && QCheckBox::hitButton(pos);
}

void TLazyCheckBox::nextCheckState()
{
    if (!readOnly_)
        QCheckBox::nextCheckState();
}

// ---- TLazyMemo ----

TLazyMemo::TLazyMemo(QWidget* owner) : TFocusColouredOf(owner)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        changedAt_ = position;
        changedAdded_ = added;
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] { cutPastMaxLength(); });
}

void TLazyMemo::SetMaxLength(int length)
{
    maxLength_ = qMax(0, length);
    changedAt_ = 0;
    changedAdded_ = 0;
    if (!limitTypingOnly_)
        cutPastMaxLength();
}

void TLazyMemo::cutPastMaxLength()
{
    if (maxLength_ <= 0 || cutting_ || (limitTypingOnly_ && !userEditing_))
        return;
    int excess = document()->characterCount() - 1 - maxLength_;
    // Over a longer text kept as it was given, the user's insertion alone is taken back.
    if (limitTypingOnly_)
        excess = qMin(excess, changedAdded_);
    if (excess <= 0)
        return;
    cutting_ = true;
    QTextCursor cursor(document());
    // The text just put in loses its tail; a text longer before the limit came is cut at its end.
    const int last = document()->characterCount() - 1;
    const int end = excess <= changedAdded_ ? qMin(changedAt_ + changedAdded_, last) : last;
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QTextCursor shown = textCursor();
    shown.setPosition(end - excess);
    setTextCursor(shown);
    cutting_ = false;
}

TLazyMemo::~TLazyMemo() = default;

void TLazyMemo::focusInEvent(QFocusEvent* event)
{
    state_.Enter(this);
    QPlainTextEdit::focusInEvent(event);
}

void TLazyMemo::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        state_.Leave(this);
    QPlainTextEdit::focusOutEvent(event);
}

void TLazyMemo::inputMethodEvent(QInputMethodEvent* event)
{
    const QScopedValueRollback editing(userEditing_, true);
    QPlainTextEdit::inputMethodEvent(event);
}

void TLazyMemo::insertFromMimeData(const QMimeData* source)
{
    const QScopedValueRollback editing(userEditing_, true);
    QPlainTextEdit::insertFromMimeData(source);
}

void TLazyMemo::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback editing(userEditing_, true);
    auto insertText = [this](const QString& t) {
        if (!isReadOnly())
            textCursor().insertText(t);
    };
    if (rz::lazy::HandleApostropheKey(event, apostrophePending_, insertText)) {
        event->accept();
        return;
    }
    if (IsEnterKey(event)) {
        if (!wantReturns_ || (ShiftState(event) & (Qt::ShiftModifier | Qt::ControlModifier))) {
            // One key event carries the key and its character: consuming it types nothing.
            GoToNextControl();
            event->accept();
            return;
        }
    } else if (IsPlainInsertKey(event)) {
        insertMode = !insertMode;
        event->accept();
        return;
    }
    if (!insertMode && IsTypedCharacter(event)) {
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection() && !cursor.atBlockEnd()) {
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// ---- TLazyCheckedComboBox ----

TLazyCheckedComboBox::TLazyCheckedComboBox(QWidget* owner) : TFocusColouredOf(owner)
{
    setEditable(false);
    // The plain item delegate draws the check boxes of the items.
    view()->setItemDelegate(new QStyledItemDelegate(view()));
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    // Every item gets its check box, unchecked, as it is added.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int i = first; i <= last; ++i)
            if (!itemData(i, Qt::CheckStateRole).isValid())
                setItemData(i, Qt::Unchecked, Qt::CheckStateRole);
    });
}

TLazyCheckedComboBox::~TLazyCheckedComboBox() = default;

bool TLazyCheckedComboBox::IsChecked(int index) const
{
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TLazyCheckedComboBox::SetChecked(int index, bool checked)
{
    if (index < 0 || index >= count())
        return;
    setItemData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    if (OnCheckClick)
        OnCheckClick(this);
}

QString TLazyCheckedComboBox::GetCheckedText() const
{
    QString text;
    for (int i = 0; i < count(); ++i)
        if (IsChecked(i))
            AppendSQLPart(text, itemText(i), QStringLiteral(", "), TPartPlacement::SeparatorBefore);
    return text;
}

int TLazyCheckedComboBox::GetCheckedCount() const
{
    int checked = 0;
    for (int i = 0; i < count(); ++i)
        if (IsChecked(i))
            ++checked;
    return checked;
}

void TLazyCheckedComboBox::GetCheckedMask(std::int32_t& mask, int first) const
{
    std::int64_t wide = static_cast<std::uint32_t>(mask);
    if (first > 31 || first < 0 || count() == 0)
        return;
    for (int i = 0; first + i <= 31 && i < count(); ++i) {
        const std::int64_t bit = std::int64_t(1) << (first + i);
        wide = IsChecked(i) ? (wide | bit) : (wide & ~bit);
    }
    mask = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

void TLazyCheckedComboBox::SetCheckedMask(std::int32_t mask, int first)
{
    if (first > 31 || first < 0)
        return;
    const std::uint32_t bits = static_cast<std::uint32_t>(mask);
    for (int i = 0; first + i <= 31 && i < count(); ++i)
        SetChecked(i, (bits >> (first + i)) & 1u);
    update();
}

void TLazyCheckedComboBox::GetCheckedMask64(std::int64_t& mask, int first) const
{
    if (first > 63 || first < 0 || count() == 0)
        return;
    std::uint64_t bits = static_cast<std::uint64_t>(mask);
    for (int i = 0; first + i <= 63 && i < count(); ++i) {
        const std::uint64_t bit = std::uint64_t(1) << (first + i);
        bits = IsChecked(i) ? (bits | bit) : (bits & ~bit);
    }
    mask = static_cast<std::int64_t>(bits);
}

void TLazyCheckedComboBox::SetCheckedMask64(std::int64_t mask, int first)
{
    if (first > 63 || first < 0)
        return;
    const std::uint64_t bits = static_cast<std::uint64_t>(mask);
    for (int i = 0; first + i <= 63 && i < count(); ++i)
        SetChecked(i, (bits >> (first + i)) & 1u);
    update();
}

void TLazyCheckedComboBox::Invert(int index)
{
    if (index < 0 || index >= count())
        return;
    SetChecked(index, !IsChecked(index));
    update();
}

bool TLazyCheckedComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool dropped = view()->isVisible();
    if (watched == view() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && dropped) {
            Invert(view()->currentIndex().row());
            return true;
        }
    } else if (watched == view()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && dropped) {
                const QModelIndex index = view()->indexAt(mouse->position().toPoint());
                if (index.isValid())
                    Invert(index.row());
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Never passed on: the list stays open while the user ticks several items.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TLazyCheckedComboBox::focusInEvent(QFocusEvent* event)
{
    state_.Enter(this);
    QComboBox::focusInEvent(event);
}

void TLazyCheckedComboBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        state_.Leave(this);
    QComboBox::focusOutEvent(event);
}

void TLazyCheckedComboBox::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(event) && !view()->isVisible()) {
        GoToNextControl();
        QComboBox::keyPressEvent(event);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TLazyCheckedComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The edit part always shows the checked items, never a current item.
    option.currentText = GetCheckedText();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = painter.fontMetrics().elidedText(
        option.currentText, Qt::ElideRight,
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// ---- TLazyGroupBox ----

TLazyGroupBox::TLazyGroupBox(QWidget* owner) : QGroupBox(owner) {}
TLazyGroupBox::~TLazyGroupBox() = default;

void TLazyGroupBox::SetAddCaptionMargin(bool add)
{
    if (add == addCaptionMargin_)
        return;
    addCaptionMargin_ = add;
    update();
    if (layout())
        layout()->invalidate();
    updateGeometry();
}

QString TLazyGroupBox::PaintedCaption() const
{
    if (addCaptionMargin_ && !title().trimmed().isEmpty())
        return QLatin1Char(' ') + title() + QLatin1Char(' ');
    return title();
}

QSize TLazyGroupBox::minimumSizeHint() const
{
    // A style sheet's rules may size the box by its state: such a box is measured every time.
    const QStyle* current = style();
    if (testAttribute(Qt::WA_StyleSheet) || std::strcmp(current->metaObject()->className(), "QStyleSheetStyle") == 0)
        return QGroupBox::minimumSizeHint();
    const QSize layoutPart = QWidget::minimumSizeHint();
    KeptHint& k = hint_;
    if (k.valid && k.layout == layoutPart && k.style == current && k.checkable == isCheckable() && k.flat == isFlat()
        && k.alignment == alignment() && k.title == title())
        return k.size;
    k.size = QGroupBox::minimumSizeHint();
    k.layout = layoutPart;
    k.title = title();
    k.checkable = isCheckable();
    k.flat = isFlat();
    k.alignment = alignment();
    k.style = current;
    k.valid = true;
    return k.size;
}

bool TLazyGroupBox::event(QEvent* event)
{
    // What the title is measured with may have changed.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Polish:
        hint_.valid = false;
        break;
    default:
        break;
    }
    return QGroupBox::event(event);
}

void TLazyGroupBox::paintEvent(QPaintEvent* event)
{
    if (PaintedCaption() == title()) {
        QGroupBox::paintEvent(event);
        return;
    }
    // The padded caption goes to the painter only; the title keeps its text.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = PaintedCaption();
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

// ---- TLazySplitter ----

TLazySplitter::TLazySplitter(QWidget* owner) : QSplitter(owner) {}
TLazySplitter::TLazySplitter(Qt::Orientation orientation, QWidget* owner) : QSplitter(orientation, owner) {}
TLazySplitter::~TLazySplitter() = default;

void TLazySplitter::SetShowGrabBar(bool show)
{
    if (show == showGrabBar_)
        return;
    showGrabBar_ = show;
    for (int i = 0; i < count(); ++i)
        if (QSplitterHandle* h = handle(i))
            h->update();
}

void TLazySplitter::SetBeveled(bool beveled)
{
    if (beveled == beveled_)
        return;
    beveled_ = beveled;
    for (int i = 0; i < count(); ++i)
        if (QSplitterHandle* h = handle(i))
            h->update();
}

QSplitterHandle* TLazySplitter::createHandle()
{
    return new TLazySplitterHandle(orientation(), this);
}

TLazySplitterHandle::TLazySplitterHandle(Qt::Orientation orientation, TLazySplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

void TLazySplitterHandle::paintEvent(QPaintEvent*)
{
    auto* owner = static_cast<TLazySplitter*>(splitter());
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, palette().color(QPalette::Window));
    // Controls side by side: the bar between them stands upright.
    const bool vertical = orientation() == Qt::Horizontal;
    if (owner->Beveled()) {
        r = vertical ? r.adjusted(1, -2, -1, 2) : r.adjusted(-2, 1, 2, -1);
        r.translate(1, 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.translate(-2, -2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (owner->ShowGrabBar()) {
        const QColor shadow = palette().color(QPalette::Dark);
        auto lighten = [](int c) { return c + (255 - c) * 75 / 100; };
        QImage dot(2, 2, QImage::Format_RGB32);
        dot.fill(QColor(lighten(shadow.red()), lighten(shadow.green()), lighten(shadow.blue())));
        dot.setPixelColor(0, 0, shadow);
        for (const QPoint& p : rz::lazy::GrabBarDots(rect(), vertical))
            painter.drawImage(p, dot);
    }
}

