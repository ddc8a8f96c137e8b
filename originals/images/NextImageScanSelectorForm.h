#pragma once
// The countdown between two sheets of a manual multi-page scan ("Наступне сканування"): it
// counts the seconds down once a second and closes as continued at zero. OK (1) scans the next
// sheet now, Cancel (2) stops the series.
#include "originals/images/ImageDialogBase.h"

#include <QTimer>

#include <cstdint>

class QLabel;

class TNextImageScanSelectorForm : public TImageDialogBase {
    Q_OBJECT
public:
    TNextImageScanSelectorForm(QWidget* owner, uint32_t seconds);

    QLabel* MessageLabel;
    QTimer Timer;
    uint32_t Remaining() const { return FSeconds; }
    void TimerTimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    uint32_t FSeconds;
};
