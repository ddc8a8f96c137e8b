#include "framework/forms/Dbecontrolssvc.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/PageChangeVeto.h"
#include "platform/MaskEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <utility>

namespace {

QPointer<QMenu> editPopupMenu;

// Ties a menu to a control's context-menu request; a child of the control.
class TPopupMenuBinding : public QObject {
public:
    explicit TPopupMenuBinding(QWidget* control) : QObject(control)
    {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this, [control, this](const QPoint& pos) {
            if (!menu)
                return;
            // Scroll areas report the position in their viewport.
            auto* area = qobject_cast<QAbstractScrollArea*>(control);
            menu->popup(area ? area->viewport()->mapToGlobal(pos) : control->mapToGlobal(pos));
        });
    }
    QPointer<QMenu> menu;
};

TPopupMenuBinding* Binding(const QWidget* control)
{
    for (QObject* child : control->children())
        if (auto* binding = dynamic_cast<TPopupMenuBinding*>(child))
            return binding;
    return nullptr;
}

bool IsEditControl(const QObject* object)
{
    if (qobject_cast<const TLazyCheckedComboBox*>(object))
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(object))
        return !qobject_cast<const QComboBox*>(line->parentWidget()); // a combo box's own editor
    return qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object)
        || qobject_cast<const QComboBox*>(object);
}

void CollectEditControls(QObject* owner, QList<QWidget*>& edits)
{
    for (QObject* child : owner->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (widget->isWindow())
            continue; // a window of its own hands out its menus itself
        if (IsEditControl(widget))
            edits << widget;
        CollectEditControls(widget, edits);
    }
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Replaces every character that is not a digit (nor an allowed one) by the separator.
QString ReplaceSeparators(const QString& text, QChar separator, int& replaced, QChar allowed = QChar())
{
    QString result = text;
    replaced = 0;
    for (QChar& c : result) {
        if (!IsDigit(c) && (allowed.isNull() || c != allowed)) {
            c = separator;
            ++replaced;
        }
    }
    return result;
}

// What a date or time field holds: a masked edit with nothing typed counts as empty.
QString FieldText(const QWidget* edit)
{
    if (auto* masked = qobject_cast<const TMaskEdit*>(edit); masked && masked->IsMasked()) {
        if (masked->MaskedText().isEmpty())
            return QString();
    }
    return rz::controls::ControlText(edit).trimmed();
}

// The widest gap, in pixels, between a field and the label that captions it on its left.
constexpr int kCaptionGap = 24;

// The widget of the given kind nearest to the left of the control on its line, among the
// shown children of the control's parent; none when the window is not shown.
template <class Widget> const Widget* NearestOnTheLeft(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent || !control->isVisible())
        return nullptr;
    const QRect at = control->geometry();
    const Widget* nearest = nullptr;
    int nearestGap = 0;
    for (const Widget* w : parent->findChildren<Widget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == control || !w->isVisible())
            continue;
        const QRect r = w->geometry();
        const int gap = at.left() - r.right();
        if (gap < 0 || gap > kCaptionGap || r.center().y() < at.top() || r.center().y() > at.bottom())
            continue;
        if (!nearest || gap < nearestGap) {
            nearest = w;
            nearestGap = gap;
        }
    }
    return nearest;
}

QString LabelCaption(const QLabel* label)
{
    QString caption = label->text().remove(QLatin1Char('&')).trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

// What the clerk calls a field (rz::controls::FieldCaption). A hint says what a field is for or
// how to reach it ("Ctrl+Shift+T – …"), and is shared by fields side by side, so it names a
// field only when nothing else does.
QString CaptionOf(const QWidget* edit, int depth)
{
    QString caption = edit->accessibleName().trimmed();
    if (!caption.isEmpty())
        return caption;
    const QLabel* tied = nullptr;
    for (const QLabel* label : edit->window()->findChildren<QLabel*>())
        if (label->buddy() == edit) {
            tied = label;
            break;
        }
    if (!tied) {
        const QLabel* beside = NearestOnTheLeft<QLabel>(edit);
        // A label beside a field is its caption unless it is another field's.
        if (beside && !beside->buddy())
            tied = beside;
    }
    if (tied)
        caption = LabelCaption(tied);
    // The connector of a range's end ("по", "до") names it only with the range's start, the
    // field standing left of the connector.
    if (!caption.isEmpty() && caption.front().isLower() && depth < 2) {
        const QWidget* start = NearestOnTheLeft<QWidget>(tied);
        if (start && !qobject_cast<const QLabel*>(start)) {
            QString range = CaptionOf(start, depth + 1);
            const qsizetype lastWord = range.lastIndexOf(QLatin1Char(' '));
            if (!range.isEmpty() && !range.front().isLower())
                return (lastWord > 0 ? range.left(lastWord + 1) : range + QLatin1Char(' ')) + caption;
        }
    }
    if (caption.isEmpty())
        caption = edit->toolTip().trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

// Puts the field's name under the text of the next message box that shows (the text itself
// stays the check's own), for as long as it lives.
class TFieldDetail : public QObject {
public:
    explicit TFieldDetail(QString detail) : detail_(std::move(detail))
    {
        if (!detail_.isEmpty())
            qApp->installEventFilter(this);
    }
    ~TFieldDetail() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                qApp->removeEventFilter(this);
                box->setInformativeText(detail_);
            }
        return false;
    }

private:
    QString detail_;
};

// Brings forward every page that holds the field, outermost first, so that the field a check
// refuses is in sight and can take the focus again. The move of a tab tells no watcher of the
// tabs: a card that checks when its page changes would check again and refuse twice, and a card
// that asks before its page is left is not asked, since the check itself shows its refusal's
// page.
void ShowPagesOf(QWidget* edit)
{
    QList<QWidget*> pages;
    for (QWidget* w = edit; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            pages.prepend(w);
    for (QWidget* page : pages) {
        auto* stack = static_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
        if (!tabs) {
            stack->setCurrentWidget(page);
            continue;
        }
        const int index = tabs->indexOf(page);
        if (index < 0 || index == tabs->currentIndex() || !tabs->isTabVisible(index))
            continue;
        if (auto* veto = tabs->findChild<TPageChangeVeto*>(QString(), Qt::FindDirectChildrenOnly)) {
            veto->Show(index);
        } else {
            const QSignalBlocker quiet(tabs);
            tabs->setCurrentIndex(index);
        }
    }
}

// A field that says what it is is named under the message; its page comes forward and the
// focus goes back to it.
void ShowError(QWidget* owner, const QString& message, QWidget* edit)
{
    if (edit)
        ShowPagesOf(edit);
    const QString caption = edit ? CaptionOf(edit, 0) : QString();
    const TFieldDetail detail(caption.isEmpty() ? QString() : Dbesr::_strInField.toString().arg(caption));
    ShowMessageBox(owner, message, MB_OK | MB_ICONERROR, edit, 0);
}

// An empty field that may not be empty: named, it says what is missing.
void ShowEmptyError(QWidget* owner, const QString& message, QWidget* edit)
{
    ShowPagesOf(edit);
    const QString caption = CaptionOf(edit, 0);
    const TFieldDetail detail(caption.isEmpty() ? QString() : Dbesr::_strFieldEmpty.toString().arg(caption));
    ShowMessageBox(owner, message, MB_OK | MB_ICONERROR, edit, 0);
}

void FocusIfPossible(QWidget* control)
{
    if (rz::lazy::CanTakeFocus(control))
        control->setFocus(Qt::OtherFocusReason);
}

// A day and a time of day as one value; before the base day the time still counts forward.
TDateTime ComposeDateTime(TDateTime day, TDateTime timeOfDay)
{
    return day >= 0 ? day + timeOfDay : day - timeOfDay;
}

TDateTime TimeOfDay(TDateTime value)
{
    const double fraction = std::fabs(Frac(value));
    return static_cast<double>(std::llround(fraction * MSecsPerDay)) / MSecsPerDay;
}

// The bound and zero tests shared by the integer and the decimal check.
template <typename Number>
bool CheckBounds(QWidget* owner, QWidget* edit, Number value, const TNumberLimits<Number>& limits)
{
    if (limits.CheckZero && value == 0) {
        ShowError(owner, limits.ZeroMessage, edit);
        return false;
    }
    if (limits.CheckMin && (value < limits.MinValue || (value == limits.MinValue && !limits.MinInclusive))) {
        ShowError(owner, limits.MinMessage, edit);
        return false;
    }
    if (limits.CheckMax && (value > limits.MaxValue || (value == limits.MaxValue && !limits.MaxInclusive))) {
        ShowError(owner, limits.MaxMessage, edit);
        return false;
    }
    return true;
}

} // namespace

namespace rz::controls {

QString FieldCaption(const QWidget* field) { return CaptionOf(field, 0); }

QString ControlText(const QWidget* control)
{
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return QString();
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

} // namespace rz::controls

// ---- Edit popup menu ----

QMenu* GetEditPopupMenu() { return editPopupMenu; }
void SetEditPopupMenu(QMenu* menu) { editPopupMenu = menu; }

QMenu* GetControlPopupMenu(const QWidget* control)
{
    if (!control)
        return nullptr;
    TPopupMenuBinding* binding = Binding(control);
    return binding ? binding->menu.data() : nullptr;
}

void SetControlPopupMenu(QWidget* control, QMenu* menu)
{
    if (!control)
        return;
    TPopupMenuBinding* binding = Binding(control);
    if (!menu) {
        if (binding) {
            delete binding;
            control->setContextMenuPolicy(Qt::DefaultContextMenu);
        }
        return;
    }
    if (!binding)
        binding = new TPopupMenuBinding(control);
    binding->menu = menu;
}

void AssignEditPopupMenu(QObject* owner)
{
    if (!owner)
        return;
    QList<QWidget*> edits;
    CollectEditControls(owner, edits);
    for (QWidget* edit : edits)
        if (!GetControlPopupMenu(edit))
            SetControlPopupMenu(edit, editPopupMenu);
}

// ---- Normalisers ----

QString NormalizeDateText(const QString& text)
{
    if (text.isEmpty() || text.size() < 6 || text.size() > 10)
        return QString();
    int replaced = 0;
    const QString result = ReplaceSeparators(text, FormatSettings.DateSeparator, replaced);
    return replaced == 2 ? result : QString();
}

QString NormalizeTimeText(const QString& text)
{
    int replaced = 0;
    const QString result = ReplaceSeparators(text, FormatSettings.TimeSeparator, replaced);
    return (replaced == 1 || replaced == 2) ? result : QString();
}

QString NormalizeNumberText(const QString& text)
{
    int replaced = 0;
    const QString result = ReplaceSeparators(text, FormatSettings.DecimalSeparator, replaced, QLatin1Char('-'));
    return replaced <= 1 ? result : QString();
}

// ---- Checks ----

namespace {

// A date or a time field: its messages (malformed, or empty when it may not be; not a value), the
// parse of its normalized text and the text a value is shown with.
struct TDateTimeField {
    const ResourceString& FormatError;
    const ResourceString& ValueError;
    QString (*Normalize)(const QString& text);
    bool (*Parse)(const QString& text, TDateTime& value);
    QString (*Text)(TDateTime value);
};

const TDateTimeField kDateField{Dbesr::_strDateFormatError, Dbesr::_strDateError, NormalizeDateText,
                                [](const QString& text, TDateTime& value) { return TryStrToDate(text, value); },
                                [](TDateTime value) { return DateToStr(value); }};
const TDateTimeField kTimeField{Dbesr::_strTimeFormatError, Dbesr::_strTimeError, NormalizeTimeText,
                                [](const QString& text, TDateTime& value) { return TryStrToTime(text, value); },
                                [](TDateTime value) { return TimeToStr(value); }};

// What a date and a time check share: the value first set to what the field keeps, an allowed
// empty text (the focus moved to emptyFocus), an empty text's message, a malformed one's (its
// normalized text is empty), the parse, the value composed with what the field keeps, written to
// value and shown in the control, the message of a text that is no value, and the focus moved to
// next (none: it stays) after a good one.
bool CheckConvertedText(QWidget* owner, QWidget* edit, bool allowEmpty, QWidget* emptyFocus, bool silent,
                        const TDateTimeField& field, TDateTime kept,
                        const std::function<TDateTime(TDateTime)>& compose, TDateTime* value, QWidget* next)
{
    if (!edit)
        return false;
    if (value)
        *value = kept;
    const QString text = FieldText(edit);
    if (text.isEmpty() && allowEmpty) {
        FocusIfPossible(emptyFocus);
        return true;
    }
    const QString normalized = field.Normalize(text);
    if (text.isEmpty() || normalized.isEmpty()) {
        if (!silent)
            (text.isEmpty() ? ShowEmptyError : ShowError)(owner, field.FormatError, edit);
        return false;
    }
    bool converted = false;
    try {
        TDateTime parsed = 0;
        if (field.Parse(normalized, parsed)) {
            const TDateTime result = compose(parsed);
            if (value)
                *value = result;
            rz::controls::SetControlText(edit, field.Text(result));
            converted = true;
        }
    } catch (...) {
        converted = false;
    }
    if (!converted) {
        if (!silent)
            ShowError(owner, field.ValueError, edit);
        return false;
    }
    FocusIfPossible(next);
    return true;
}

} // namespace

bool CheckDateEdit(QWidget* owner, QWidget* edit, TDateTime* date, TAllowEmpty allowEmptyMode,
                   QWidget* nextControl, TClearTime clearTime, QWidget* emptyControl, TSilent silentMode)
{
    const bool allowEmpty = allowEmptyMode == TAllowEmpty::Yes;
    const bool zeroTime = clearTime == TClearTime::Yes;
    const bool silent = silentMode == TSilent::Yes;
    // Day 0 with the kept time of day.
    const TDateTime timeOfDay = (date && !zeroTime) ? TimeOfDay(*date) : 0.0;
    QWidget* emptyFocus = rz::lazy::CanTakeFocus(emptyControl) ? emptyControl : nextControl;
    return CheckConvertedText(owner, edit, allowEmpty, silent ? nullptr : emptyFocus, silent, kDateField, timeOfDay,
                              [&](TDateTime day) { return ComposeDateTime(Trunc(day), timeOfDay); }, date,
                              silent ? nullptr : nextControl);
}

bool CheckTimeEdit(QWidget* owner, QWidget* edit, TDateTime* time, TAllowEmpty allowEmptyMode,
                   QWidget* nextControl, TClearDate clearDate, TSilent silentMode)
{
    const bool allowEmpty = allowEmptyMode == TAllowEmpty::Yes;
    const bool zeroDate = clearDate == TClearDate::Yes;
    const bool silent = silentMode == TSilent::Yes;
    const TDateTime day = (time && !zeroDate) ? Trunc(*time) : 0.0;
    // A time checked silently still moves the focus on, as it always has.
    return CheckConvertedText(owner, edit, allowEmpty, nextControl, silent, kTimeField, day,
                              [&](TDateTime parsed) { return ComposeDateTime(day, TimeOfDay(parsed)); }, time,
                              nextControl);
}

namespace {

// What an integer and a float check share: the value first 0, an allowed empty text, an empty
// text's message, the number the parse reads (it shows what is wrong with a text that is none),
// its bounds, and the number written to value and shown by the pattern (a pattern that does not
// fit its argument is the caller's error and passes on), the focus moved on.
template <typename Number, typename Parse>
bool CheckNumberText(QWidget* owner, QWidget* edit, const QString& formatPattern, Number* value,
                     TAllowEmpty allowEmpty, QWidget* nextControl, const TNumberLimits<Number>& limits,
                     const ResourceString& emptyError, Parse parse, QString (*shown)(Number))
{
    if (value)
        *value = 0;
    const QString text = rz::controls::ControlText(edit).trimmed();
    if (text.isEmpty() && allowEmpty == TAllowEmpty::Yes) {
        FocusIfPossible(nextControl);
        return true;
    }
    if (text.isEmpty()) {
        ShowEmptyError(owner, emptyError, edit);
        return false;
    }
    Number number = 0;
    if (!parse(text, number) || !CheckBounds<Number>(owner, edit, number, limits))
        return false;
    if (value)
        *value = number;
    rz::controls::SetControlText(edit, formatPattern.isEmpty() ? shown(number)
                                                               : Format(formatPattern, {Variant(number)}));
    FocusIfPossible(nextControl);
    return true;
}

} // namespace

bool CheckIntegerEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, int* value, TAllowEmpty allowEmpty,
                      QWidget* nextControl, const TIntegerLimits& limits)
{
    const auto parse = [owner, edit](const QString& text, int& number) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (!IsDigit(c) && !(i == 0 && c == QLatin1Char('-'))) {
                ShowError(owner, Dbesr::_strNumericFormatError, edit);
                return false;
            }
        }
        bool ok = false;
        number = text.toInt(&ok, 10);
        if (!ok)
            ShowError(owner, Dbesr::_strNumericError, edit);
        return ok;
    };
    return CheckNumberText<int>(owner, edit, formatPattern, value, allowEmpty, nextControl, limits,
                                Dbesr::_strNumericError, parse, [](int number) { return QString::number(number); });
}

bool CheckFloatEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, double* value,
                    TAllowEmpty allowEmpty, QWidget* nextControl, const TFloatLimits& limits)
{
    const auto parse = [owner, edit](const QString& text, double& number) {
        const QString normalized = NormalizeNumberText(text);
        if (normalized.isEmpty() || normalized == QLatin1String(".")) {
            ShowError(owner, Dbesr::_strNumericFormatError, edit);
            return false;
        }
        bool converted = false;
        try {
            converted = TryStrToFloat(normalized, number);
        } catch (...) {
            converted = false;
        }
        if (!converted)
            ShowError(owner, Dbesr::_strNumericError, edit);
        return converted;
    };
    return CheckNumberText<double>(owner, edit, formatPattern, value, allowEmpty, nextControl, limits,
                                   Dbesr::_strNumericFormatError, parse,
                                   [](double number) { return FloatToStr(number); });
}
