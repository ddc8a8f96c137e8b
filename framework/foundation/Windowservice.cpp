#include "framework/foundation/Windowservice.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/SysUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QVariant>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

const ResourceString _strMsgBoxOk{"Windowservice", "ОК"};
const ResourceString _strMsgBoxCancel{"Windowservice", "Скасувати"};
const ResourceString _strMsgBoxAbort{"Windowservice", "Перервати"};
const ResourceString _strMsgBoxRetry{"Windowservice", "Повторити"};
const ResourceString _strMsgBoxIgnore{"Windowservice", "Пропустити"};
const ResourceString _strMsgBoxYes{"Windowservice", "Так"};
const ResourceString _strMsgBoxNo{"Windowservice", "Ні"};
const ResourceString _strMsgBoxClose{"Windowservice", "Зачинити"};
const ResourceString _strMsgBoxHelp{"Windowservice", "Допомога"};

namespace {

// Buttons 10 and 11 keep the system's own captions.
const char* const TryAgainCaption = "&Try Again";
const char* const ContinueCaption = "&Continue";

QString ButtonCaption(int id)
{
    switch (id) {
    case IDOK: return _strMsgBoxOk;
    case IDCANCEL: return _strMsgBoxCancel;
    case IDABORT: return _strMsgBoxAbort;
    case IDRETRY: return _strMsgBoxRetry;
    case IDIGNORE: return _strMsgBoxIgnore;
    case IDYES: return _strMsgBoxYes;
    case IDNO: return _strMsgBoxNo;
    case IDCLOSE: return _strMsgBoxClose;
    case IDHELP: return _strMsgBoxHelp;
    case IDTRYAGAIN: return QString::fromLatin1(TryAgainCaption);
    case IDCONTINUE: return QString::fromLatin1(ContinueCaption);
    }
    return {};
}

// The buttons of a button set, in the order the box shows them; empty for an unknown set.
std::vector<int> ButtonSet(unsigned flags)
{
    switch (flags & 0xFu) {
    case MB_OK: return {IDOK};
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    }
    return {};
}

QMessageBox::Icon BoxIcon(unsigned flags)
{
    switch (flags & 0xF0u) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The text of a control as the class library gives it: a window's caption, else the text the
// control shows.
QString OwnerText(const QWidget* owner)
{
    if (!owner->isWindow()) {
        const QVariant text = owner->property("text");
        if (text.isValid() && text.canConvert<QString>())
            return text.toString();
    }
    return owner->windowTitle();
}

// Main-window state of the unit.
QPointer<QWidget> mainForm;
TMainFormMargins margins;

// Cursor stack: each entry is the cursor before its push and the further pushes of the same
// cursor that it absorbed.
struct CursorEntry {
    TCursor saved;
    int repeats;
};
std::unique_ptr<std::vector<CursorEntry>> cursorStack;
TCursor screenCursor = crDefault;
bool overrideCursorSet = false;

bool OnMainThread()
{
    return QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

Qt::CursorShape CursorShape(TCursor cursor)
{
    switch (cursor) {
    case crHourGlass: return Qt::WaitCursor;
    case crSQLWait: return Qt::BusyCursor;
    case -1: return Qt::BlankCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -6: return Qt::SizeBDiagCursor;
    case -7: return Qt::SizeVerCursor;
    case -8: return Qt::SizeFDiagCursor;
    case -9: return Qt::SizeHorCursor;
    case -10: return Qt::UpArrowCursor;
    case -13: case -18: return Qt::ForbiddenCursor;
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -19: return Qt::BusyCursor;
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    }
    return Qt::ArrowCursor;
}

// The widget that carries a form's frame: its MDI sub-window, or the form itself.
QWidget* FrameOf(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); sub && sub->widget() == form)
        return sub;
    return form;
}

bool IsForm(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return false;
    if (widget->isWindow())
        return widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog;
    auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
    return sub && sub->widget() == widget;
}

} // namespace

QString ErrorMessage(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return QString::fromLocal8Bit(error.what());
}

void ShowErrorMessage(QWidget* owner, const std::exception& error)
{
    // A database error is told as the application tells every database error: a lock conflict,
    // a missing right or a lost connection in the system's own words, not the server's text.
    if (const auto* database = dynamic_cast<const EIBError*>(&error)) {
        ProcessDatabaseError(nullptr, *database, 0, owner, {}, true);
        return;
    }
    ShowMessageBox(owner, ErrorMessage(error), MB_ICONERROR);
}

int ShowMessageBox(QWidget* owner, const QString& text, unsigned flags, QWidget* focusControl,
                   int shieldButton)
{
    const std::vector<int> ids = ButtonSet(flags);
    if (ids.empty())
        return 0;

    QWidget* parent = nullptr;
    QString caption;
    if (owner) {
        if (owner->isVisible())
            parent = owner->window();
        caption = OwnerText(owner);
    } else {
        // The application's title is kept as a property of the application, not as Qt's
        // display name, which the window system would add to every window's own caption.
        caption = qApp ? qApp->property("ApplicationTitle").toString() : QString();
    }

    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(BoxIcon(flags));
    box.setTextFormat(Qt::PlainText);

    std::vector<std::pair<QAbstractButton*, int>> buttons;
    auto addButton = [&](int id) {
        // One role for all keeps the buttons in the order of the set on every platform.
        QPushButton* button = box.addButton(ButtonCaption(id), QMessageBox::ActionRole);
        if (id == shieldButton)
            button->setIcon(box.style()->standardIcon(QStyle::SP_VistaShield));
        buttons.emplace_back(button, id);
    };
    for (int id : ids)
        addButton(id);
    if (flags & MB_HELP)
        addButton(IDHELP);

    const std::size_t defaultIndex = (flags & 0xF00u) >> 8;
    box.setDefaultButton(qobject_cast<QPushButton*>(
        buttons[defaultIndex < buttons.size() ? defaultIndex : 0].first));

    // Escape and the close button answer Cancel when the box has one, OK when OK is its only
    // button, and nothing otherwise.
    for (const auto& [button, id] : buttons)
        if (id == IDCANCEL || (id == IDOK && ids.size() == 1))
            box.setEscapeButton(button);

    box.exec();

    int result = 0;
    for (const auto& [button, id] : buttons)
        if (button == box.clickedButton())
            result = id;

    if (focusControl && focusControl->isVisible() && focusControl->isEnabled())
        focusControl->setFocus();
    return result;
}

TCursor GetScreenCursor()
{
    return screenCursor;
}

void SetScreenCursor(TCursor cursor)
{
    screenCursor = cursor;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (cursor == crDefault) {
        if (overrideCursorSet)
            QGuiApplication::restoreOverrideCursor();
        overrideCursorSet = false;
    } else if (overrideCursorSet) {
        QGuiApplication::changeOverrideCursor(QCursor(CursorShape(cursor)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(CursorShape(cursor)));
        overrideCursorSet = true;
    }
}

void PushCursor(TCursor cursor)
{
    if (!OnMainThread())
        return;
    if (!cursorStack)
        cursorStack = std::make_unique<std::vector<CursorEntry>>();
    if (!cursorStack->empty() && screenCursor == cursor) {
        ++cursorStack->back().repeats;
        return;
    }
    cursorStack->push_back({screenCursor, 0});
    SetScreenCursor(cursor);
}

void PopCursor(int count)
{
    if (!OnMainThread() || !cursorStack)
        return;
    for (int i = 0; i < std::max(count, 1); ++i) {
        CursorEntry& top = cursorStack->back();
        if (top.repeats > 0) {
            --top.repeats;
            continue;
        }
        const TCursor saved = top.saved;
        cursorStack->pop_back();
        SetScreenCursor(saved);
        if (cursorStack->empty()) {
            cursorStack.reset();
            return;
        }
    }
}

QWidget* GetMainForm()
{
    return mainForm.data();
}

void SetMainForm(QWidget* form)
{
    mainForm = form;
}


TMainFormMargins* GetMainFormMargins()
{
    return &margins;
}

void CenterForm(QWidget* form, bool inScreen)
{
    QWidget* main = GetMainForm();
    if (!main || !form)
        return;
    QWidget* frame = FrameOf(form);
    const QSize size = frame->isWindow() ? frame->frameGeometry().size() : frame->size();
    int top = (main->height() - margins.Top - margins.Bottom - size.height()
               - rz::windows::EdgeHeight) / 2;
    int left = (main->width() - size.width() - rz::windows::EdgeWidth) / 2;
    if (inScreen) {
        const QPoint origin = main->mapToGlobal(QPoint(0, 0));
        top += margins.Top + origin.y() + rz::windows::EdgeHeight;
        left += origin.x() + rz::windows::EdgeWidth;
    }
    frame->move(std::max(left, 0), std::max(top, 0));
    FitIntoVisibleArea(form);
}

void FitIntoVisibleArea(QWidget* form)
{
    if (!form)
        return;
    QWidget* frame = FrameOf(form);
    QRect area;
    if (frame->isWindow()) {
        const QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    } else {
        // An MDI child stands in the area's viewport, in its coordinates; a hidden area has no
        // size of its own yet.
        const QWidget* viewport = frame->parentWidget();
        if (!viewport || !viewport->isVisible())
            return;
        area = viewport->rect();
    }
    if (area.isEmpty())
        return;
    const QSize extra = frame->isWindow() ? frame->frameGeometry().size() - frame->size() : QSize(0, 0);
    const QSize whole = frame->size() + extra;
    // A child's frame enforces no minimum of its own: the window inside it has one, and a size
    // stored smaller (a window saved while it was minimised) comes back at least at it.
    const QSize least = frame->isWindow() ? frame->minimumSize()
                                          : frame->minimumSize().expandedTo(frame->minimumSizeHint());
    if (whole.width() > area.width() || whole.height() > area.height()) {
        const QSize fitted = whole.boundedTo(area.size()) - extra;
        frame->resize(fitted.expandedTo(least));
    } else if (!frame->isWindow() && !(frame->windowState() & Qt::WindowMinimized)
               && (frame->width() < least.width() || frame->height() < least.height())) {
        frame->resize(frame->size().expandedTo(least).boundedTo(area.size()));
    }
    const QSize size = frame->size() + extra;
    // The left and top edges stay visible when even the minimum size is larger than the area.
    const int left = std::max(std::min(frame->x(), area.right() + 1 - size.width()), area.left());
    const int top = std::max(std::min(frame->y(), area.bottom() + 1 - size.height()), area.top());
    if (left != frame->x() || top != frame->y())
        frame->move(left, top);
}

void FitToMainForm(QWidget* control, int horzMargin, int vertMargin)
{
    QWidget* main = GetMainForm();
    if (!main || !control)
        return;
    QWidget* frame = FrameOf(control);
    const int width = main->width() - 2 * horzMargin - margins.Left - margins.Right;
    const int height = main->height() - 2 * vertMargin - margins.Top - margins.Bottom;
    // The sizes are those of the whole window, frame included.
    QSize extra(0, 0);
    if (frame->isWindow())
        extra = frame->frameGeometry().size() - frame->geometry().size();
    frame->resize(width - extra.width(), height - extra.height());
}

int ScreenPixelsPerInch()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return 96;
}

int ScaleByScreenPPI(int value, int storedPPI)
{
    return rz::windows::MulDiv(value, ScreenPixelsPerInch(), storedPPI);
}

int UnscaleByScreenPPI(int value, int storedPPI)
{
    return rz::windows::MulDiv(value, storedPPI, ScreenPixelsPerInch());
}

void PaintPendingUpdates(QWidget* widget)
{
    // The widget's own update() would repaint all of it once more after the work is done.
    if (QWidget* top = widget ? widget->window() : nullptr)
        QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
}

QWidget* GetOwnerForm(QObject* component)
{
    for (QObject* object = component; object; object = object->parent())
        if (IsForm(object))
            return static_cast<QWidget*>(object);
    return nullptr;
}

namespace rz::windows {

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    // Round half away from zero.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<std::int64_t>(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > INT32_MAX || quotient < INT32_MIN)
        return -1;
    return static_cast<int>(quotient);
}

} // namespace rz::windows

QIcon StandardCommandIcon(const QWidget* widget, QStyle::StandardPixmap pixmap)
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    // A style made anew (a change of the interface style) may reuse an old one's address, so
    // its name is part of the key as well.
    static QPointer<QStyle> cachedStyle;
    static QString cachedName;
    static QHash<int, QIcon> icons;
    if (cachedStyle != style || cachedName != style->name()) {
        icons.clear();
        cachedStyle = style;
        cachedName = style->name();
    }
    auto found = icons.constFind(int(pixmap));
    if (found == icons.constEnd())
        found = icons.insert(int(pixmap), style->standardIcon(pixmap));
    return *found;
}

QFont SmallFormFont(const QFont& base)
{
    QFont small = base;
    // The forms' widths were laid out for Tahoma; where it is missing a condensed face keeps the
    // captions within them.
    small.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), base.family()});
    small.setPointSize(8);
    if (QFontInfo(small).family() != QLatin1String("Tahoma"))
        small.setPointSizeF(7.5);
    return small;
}
