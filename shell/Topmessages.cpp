#include "shell/Topmessages.h"

#include "framework/foundation/Windowservice.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

// Design measures at 96 pixels per inch.
constexpr int kClientWidth = 342;
constexpr int kClientHeight = 73;
constexpr int kLabelMargin = 10;

int scaled(int designPixels)
{
    return ScaleByScreenPPI(designPixels, 96);
}

}

TTopMessagesForm::TTopMessagesForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TopMessagesForm"));
    setFont(SmallFormFont(font()));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFixedSize(scaled(kClientWidth), scaled(kClientHeight));

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    MessageLabel = new QLabel(Panel);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setAlignment(Qt::AlignCenter);
    MessageLabel->setWordWrap(true);
    Frame = new QFrame(Panel);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setFrameShape(QFrame::Box);
    Frame->setFrameShadow(QFrame::Sunken);
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TTopMessagesForm::~TTopMessagesForm() = default;

void TTopMessagesForm::SetMessage(const QString& text)
{
    MessageLabel->setText(text);
    repaint();
}

void TTopMessagesForm::resizeEvent(QResizeEvent* event)
{
    // The panel and the frame fill the window; the label keeps its margins on all four sides.
    Panel->setGeometry(rect());
    Frame->setGeometry(Panel->rect());
    const int margin = scaled(kLabelMargin);
    MessageLabel->setGeometry(Panel->rect().adjusted(margin, margin, -margin, -margin));
    QWidget::resizeEvent(event);
}

void TTopMessagesForm::showEvent(QShowEvent* event)
{
    // At the centre of the main window, or of the screen without one.
    QRect area;
    if (QWidget* main = GetMainForm(); main && main->isVisible())
        area = main->frameGeometry();
    else if (const QScreen* screen = this->screen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
    QWidget::showEvent(event);
}

void TTopMessagesForm::FormCloseQuery(bool& canClose)
{
    canClose = false;
}

void TTopMessagesForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}
