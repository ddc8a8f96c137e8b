#pragma once
// A batch dialog of the appeals register over the caller's record: the application's settings
// given back and the dialog's launcher released after each test, and the run of the dialog as its
// user works in it: the test's acts, then OK (or Cancel), then Cancel when the dialog is still
// open, every message box on the way answered with one button.
#include "shell/ApplicationSettings.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

struct TBatchDialogRun {
    int result = 0;
    QStringList messages;
};

// Show is the dialog's launcher (ShowBatchQuestionCloseEditor ...).
template <class Form, auto& Show> class BatchEditorTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        GetApplicationSettings() = saved_;
        Show.Register({});
        formtest::ProcessReleases();
    }

    // show opens the dialog and answers its result.
    static TBatchDialogRun runDialog(const std::function<int()>& show, const std::function<void(Form*)>& act, bool commit,
                                     const QString& button)
    {
        TBatchDialogRun r;
        ModalAnswerer answers(button);
        DialogScript<Form> script([&](Form* form) {
            act(form);
            (commit ? form->acCommit : form->acCancel)->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        r.result = show();
        r.messages = answers.Texts();
        return r;
    }

    // The captions of the dialog's OK and Cancel buttons, each followed by " +" where it carries a
    // picture.
    static QStringList commitCancelFaces(Form* form)
    {
        QStringList faces;
        for (QPushButton* b : {form->OkButton, form->CancelButton})
            faces << b->text() + (b->icon().isNull() ? QString() : QStringLiteral(" +"));
        return faces;
    }

    TApplicationSettings saved_ = GetApplicationSettings();
};
