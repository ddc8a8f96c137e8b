#pragma once
// The documents registry of a register printed through its period dialog, as the registers' tests
// run it.
#include "platform/SysUtils.h"
#include "reports/engine/Periodselectorrep.h"
#include "support/DialogScript.h"

#include <QAction>

#include <gtest/gtest.h>

// The command opens the dialog "Реєстр документів" once, proposing today's day, and that period
// is printed as it stands.
inline void PrintRegistryOfTheProposedPeriod(QAction* command)
{
    TTerm shown;
    DialogScript<TReportPeriodForm> script([&](TReportPeriodForm* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Реєстр документів"));
        shown.StartTerm = StrToDate(dialog->DateFromEdit->text());
        shown.StopTerm = StrToDate(dialog->DateToEdit->text());
        dialog->Actions.acPrint->trigger();
        if (dialog->isVisible())
            dialog->Actions.acCancel->trigger();
    });
    command->trigger();
    ASSERT_EQ(script.Count, 1);
    EXPECT_EQ(shown.StartTerm, Date());
    EXPECT_EQ(shown.StopTerm, Date() + 1);
}
