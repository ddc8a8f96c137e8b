#pragma once
// What the tests of the extended selection dialogs share: the caller's conditions with the dialog
// shown over them and released after each test, and the check of the launcher that opens the
// dialog and answers its result. Each dialog's tests name their own dialog, conditions and boxes.
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace filtertest {

template <class Dialog, class Filter> class ExtendedFilterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete form.data();
        formtest::ProcessReleases();
    }
    virtual void open() = 0;
    // The dialog made over the caller's conditions, shown.
    void show(Dialog* dialog)
    {
        form = dialog;
        form->show();
    }

    // Each way of cancelling, taken over the dialog opened anew, cleared and its entries spoiled,
    // closes it with no message and leaves the caller's conditions (as snapshot reads them) as
    // they were.
    void checkCancellingChangesNothing(const std::function<QString()>& snapshot, const std::function<void(Dialog*)>& spoil,
                                       std::initializer_list<std::function<void(Dialog*)>> ways)
    {
        const QString before = snapshot();
        for (const auto& cancel : ways) {
            open();
            form->acClearAll->trigger();
            spoil(form);
            ModalAnswerer answers;
            cancel(form);
            formtest::ProcessReleases();
            EXPECT_TRUE(form.isNull());
            EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u';').toStdString();
            EXPECT_EQ(snapshot(), before);
            delete form.data();
        }
    }

    Filter caller{nullptr, false};
    QPointer<Dialog> form;
};

// The launcher opens the dialog once each time: the box ticked and accepted, it answers 1 and the
// box's condition comes back set; ticked and cancelled, it answers 2 and the condition stays unset.
template <class Dialog, class Condition>
void CheckLauncherAnswers(const std::function<int()>& launch, const std::function<void(Dialog*)>& tick, Condition& condition)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        DialogScript<Dialog> script([&](Dialog* d) {
            tick(d);
            (accept ? d->acCommit : d->acCancel)->trigger();
        });
        condition = 0;
        EXPECT_EQ(launch(), accept ? 1 : 2);
        EXPECT_EQ(script.Count, 1);
        EXPECT_EQ(condition, accept ? 1 : 0);
        formtest::ProcessReleases();
    }
}

} // namespace filtertest
