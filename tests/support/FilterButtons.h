#pragma once
// The check of a register's quick filter buttons that the registers' tests share.
#include "framework/forms/DBExtActions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace registertest {

// The buttons of the filter box (the search, the clearing and the extended selection, then the
// window's own) show their commands' pictures and hints and never a caption, also after a command
// changes: the extended selection applied changes its button's picture.
template <class Form>
void CheckFilterButtonsShowTheirCommands(Form* form, const std::vector<std::pair<QAbstractButton*, QString>>& own,
                                         const std::function<void()>& applyExtendedSelection)
{
    TDBFCustomAction::UpdateAll();
    std::vector<std::pair<QAbstractButton*, QString>> buttons{
        {form->FindButton, QStringLiteral("Знайти записи, що задовольняють умовам пошуку")},
        {form->ClearFilterButton, QStringLiteral("Очистити умови пошуку")},
        {form->AdvFilteringButton, QStringLiteral("Формування розширеної вибірки записів")},
    };
    buttons.insert(buttons.end(), own.begin(), own.end());
    const auto check = [&] {
        for (const auto& [button, hint] : buttons) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_TRUE(button->text().isEmpty()) << button->text().toStdString();
            EXPECT_EQ(button->toolTip(), hint);
        }
    };
    check();
    const qint64 passive = form->AdvFilteringButton->icon().cacheKey();

    applyExtendedSelection();
    form->acAdvFiltering->Update();
    form->acRefreshRecords->setEnabled(false);
    form->acRefreshRecords->setEnabled(true);
    check();
    EXPECT_NE(form->AdvFilteringButton->icon().cacheKey(), passive);
}

// The state boxes of a shown filter box carry no caption, their hints name their states, and
// each is followed, before the next box, by a picture side by side pixels square with the same
// hint, a picture of its own.
inline void CheckStateBoxesBeforeTheirPictures(const std::vector<std::pair<QCheckBox*, QString>>& boxes, int side)
{
    QSet<qint64> pictures;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QCheckBox* box = boxes[i].first;
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(box->text().isEmpty()) << box->text().toStdString();
        EXPECT_EQ(box->toolTip(), boxes[i].second);
        QList<QLabel*> beside;
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->toolTip() == box->toolTip())
                beside << label;
        ASSERT_EQ(beside.size(), 1);
        const QLabel* picture = beside.first();
        EXPECT_TRUE(picture->isVisible());
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_EQ(picture->size(), QSize(side, side));
        pictures << picture->pixmap().toImage().cacheKey();
        EXPECT_GE(picture->x(), box->geometry().right());
        if (i + 1 < boxes.size())
            EXPECT_LT(picture->geometry().right(), boxes[i + 1].first->x());
        EXPECT_LT(std::abs(picture->geometry().center().y() - box->geometry().center().y()), side);
    }
    EXPECT_EQ(std::size_t(pictures.size()), boxes.size()) << "each state its own picture";
}

} // namespace registertest
