// The countdown between two scanned sheets: its text, its ticks and its two answers.
#include "originals/images/NextImageScanSelectorForm.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

// Calls TimerTimer() by hand, one call for each counted second, so the countdown is checked
// without waiting for the real timer. The dialog ends with 1 when it continues, by acCommit or by
// reaching zero, and with 2 on acCancel; until then the result stays 0.
TEST(NextImageScanSelector, CountsDownAndContinuesAtZero)
{
    TNextImageScanSelectorForm dialog(nullptr, 5);
    EXPECT_EQ(dialog.windowTitle(), "Наступне сканування");
    EXPECT_TRUE(dialog.MessageLabel->text().startsWith(
        "Сканування наступного документа буде автоматично продовжено через 5 секунд."));
    dialog.show();
    EXPECT_TRUE(dialog.Timer.isActive());
    // Starting from 5, four ticks leave the dialog open; the fifth, below, shows 0 and accepts.
    for (uint32_t left : {4u, 3u, 2u, 1u}) {
        dialog.TimerTimer();
        EXPECT_TRUE(dialog.MessageLabel->text().contains(QString(" через %1 секунд.").arg(left)));
        EXPECT_EQ(dialog.result(), 0);
    }
    dialog.TimerTimer();
    EXPECT_TRUE(dialog.MessageLabel->text().contains(" через 0 секунд."));
    EXPECT_EQ(dialog.result(), 1);
}

// Over the viewer that owns it, as the scan shows it, and at the smallest size a window manager
// may give it.
TEST(NextImageScanSelector, TheWholeTextCanBeRead)
{
    QWidget viewer;
    viewer.show();
    for (uint32_t seconds : {5u, 120u}) {
        TNextImageScanSelectorForm dialog(&viewer, seconds);
        dialog.show();
        // Qt raises this to the dialog's minimum size, so the label is measured at its tightest.
        dialog.resize(1, 1);
        QLabel* label = dialog.MessageLabel;
        // heightForWidth() is the height the wrapped text needs at this width; a lower label would
        // cut off lines.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << seconds;
        // A label tall enough could still reach past the dialog's edge.
        EXPECT_TRUE(dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint()), label->size()))) << seconds;
        dialog.TimerTimer();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << seconds;
    }
}

TEST(NextImageScanSelector, ContinueOrStopAtOnce)
{
    TNextImageScanSelectorForm stop(nullptr, 3);
    EXPECT_EQ(stop.OkButton->text(), "Продовжити");
    stop.acCancel->trigger();
    EXPECT_EQ(stop.result(), 2);
    TNextImageScanSelectorForm go(nullptr, 3);
    go.acCommit->trigger();
    EXPECT_EQ(go.result(), 1);
    TNextImageScanSelectorForm one(nullptr, 1);
    one.TimerTimer();
    EXPECT_EQ(one.result(), 1);
}
