/*
 * Asks whether to go on scanning and answers by itself when the time runs out. The constructor
 * gives the standard OK and Cancel pair new wording and prepares a one-second timer, showEvent
 * starts it, and TimerTimer counts down, refreshes the message and finally closes the dialog.
 */
#include "originals/images/NextImageScanSelectorForm.h"

#include "originals/images/DocImagesStrings.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Disr {
const ResourceString _strNextScanCaption{"Disr", "Наступне сканування"};
const ResourceString _strNextScanContinue{"Disr", "Продовжити"};
const ResourceString _strNextScanContinueHint{"Disr", "Продовжити сканування"};
const ResourceString _strNextScanStop{"Disr", "Припинити"};
const ResourceString _strNextScanStopHint{"Disr", "Припинити сканування"};
// The %1 is filled with the seconds left, both at construction and at each tick, so a translation
// must keep it.
const ResourceString _strScanNextImage{
    "Disr", "Сканування наступного документа буде автоматично продовжено через %1 секунд. Для негайного продовження "
            "сканування натисніть кнопку Продовжити. Для припинення сканування всіх наступних документів натисніть "
            "кнопку Припинити."};
}

TNextImageScanSelectorForm::TNextImageScanSelectorForm(QWidget* owner, uint32_t seconds)
    : TImageDialogBase(owner), FSeconds(seconds)
{
    setObjectName(QStringLiteral("NextImageScanSelectorForm"));
    setWindowTitle(Disr::_strNextScanCaption);
    for (auto [action, button, text, hint] :
         {std::tuple{acCommit, OkButton, &Disr::_strNextScanContinue, &Disr::_strNextScanContinueHint},
          std::tuple{acCancel, CancelButton, &Disr::_strNextScanStop, &Disr::_strNextScanStopHint}}) {
        // The action and its button are both changed, so that the two carry the same wording.
        action->setText(*text);
        action->setToolTip(*hint);
        button->setText(*text);
        button->setToolTip(*hint);
    }
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox"));
    MessageLabel = new QLabel(QString(Disr::_strScanNextImage).arg(FSeconds), group);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    // A fixed size, tall enough for the whole text at its longest (the first count has the most
    // digits): a wrapping label in a dialog is otherwise given the height of fewer lines.
    MessageLabel->setFixedWidth(360);
    MessageLabel->setFixedHeight(MessageLabel->heightForWidth(MessageLabel->width()));
    (new QVBoxLayout(group))->addWidget(MessageLabel);
    Content()->addWidget(group);
    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

void TNextImageScanSelectorForm::showEvent(QShowEvent* event)
{
    TImageDialogBase::showEvent(event);
    QApplication::processEvents();
    // Started only after the dialog is shown and pending events are handled, so the time spent
    // opening it is not counted.
    Timer.start();
}

void TNextImageScanSelectorForm::TimerTimer()
{
    // The count is unsigned, and decrementing 0 would wrap to a huge number. A dialog opened with
    // 0 seconds therefore closes at its first tick.
    if (FSeconds > 0)
        --FSeconds;
    MessageLabel->setText(QString(Disr::_strScanNextImage).arg(FSeconds));
    // Closes with the same result as the continue button. Starting from 3, the ticks show 2, 1 and
    // 0, and the third one closes.
    if (FSeconds == 0)
        CloseWith(1);
}
