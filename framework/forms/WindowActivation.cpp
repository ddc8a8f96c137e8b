#include "framework/forms/WindowActivation.h"

#include "framework/foundation/Windowservice.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool isPlainWindow(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

// The window a window stands over: the window of its parent.
QWidget* ownerOf(const QWidget* window)
{
    return window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

QWidget* widgetOf(const QWindow* window)
{
    if (!window)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

class ActivationKeeper : public QObject {
public:
    explicit ActivationKeeper(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            const QPointer<QWindow> before = focus_;
            focus_ = now;
            if (now && now->isVisible())
                return;
            // The focus left for another program while the window that had it stays.
            if (!now && before && before->isVisible())
                return;
            // The focus left a window that has gone, or came to one already hidden (the
            // platform reports the activation of a dialog after the dialog closed).
            if (QWidget* widget = widgetOf(now))
                owner_ = ownerOf(widget);
            activateLater();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window hidden by the program (a minimised one hides by itself) while it has the focus.
        // The window under it is remembered also when the platform tells only later that it had
        // the focus.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow() && isPlainWindow(window)) {
                owner_ = ownerOf(window);
                if (window->windowHandle() && window->windowHandle() == QGuiApplication::focusWindow())
                    activateLater();
            }
        return false;
    }

private:
    // Once the closing is over, when no visible window has the activation: the modal window
    // still open, else the window the closed one stood over, else the main window.
    void activateLater()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            const QWidget* active = QApplication::activeWindow();
            const QWindow* focus = QGuiApplication::focusWindow();
            if (active && active->isVisible() && focus && focus->isVisible())
                return;
            QWidget* next = QApplication::activeModalWidget();
            if (!next || !next->isVisible())
                next = owner_;
            if (!next || !next->isVisible())
                next = GetMainForm();
            if (next && next->isVisible())
                next->activateWindow();
        });
    }

    QPointer<QWindow> focus_;
    QPointer<QWidget> owner_;
    bool pending_ = false;
};

} // namespace

void KeepActivationAfterClosing()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ActivationKeeper(qApp));
}
