#pragma once
// The check of a register's quick filter buttons that the registers' tests share.
#include "framework/forms/DBExtActions.h"

#include <QAbstractButton>
#include <QIcon>
#include <QString>

#include <gtest/gtest.h>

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

} // namespace registertest
