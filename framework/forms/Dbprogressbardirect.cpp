#include "framework/forms/Dbprogressbardirect.h"

#include <QProgressBar>

TProgressBarDirect GlobalProgressBar;

void TProgressBarDirect::SetProgressBar(QProgressBar* bar) { bar_ = bar; }
bool TProgressBarDirect::IsAssigned() const { return !bar_.isNull(); }
int TProgressBarDirect::GetMax() const { return bar_ ? bar_->maximum() : 0; }

void TProgressBarDirect::SetMax(int max)
{
    if (bar_)
        bar_->setMaximum(max);
}

int TProgressBarDirect::GetPosition() const { return bar_ ? bar_->value() : 0; }

void TProgressBarDirect::SetPosition(int position)
{
    // The bar clamps a position beyond its range instead of ignoring it.
    if (bar_)
        bar_->setValue(qBound(bar_->minimum(), position, bar_->maximum()));
}

void TProgressBarDirect::SetVisible(bool visible)
{
    if (bar_)
        bar_->setVisible(visible);
}
