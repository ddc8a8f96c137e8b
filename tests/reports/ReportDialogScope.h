#pragma once
// What the tests of the report windows share: the user's settings kept for a test and given back
// after it (a report dialog's test saves no report settings and closes the dialog after a print
// or not, as it asks), the window deleted before the test's data goes, and a print run with the
// messages it showed answered.
#include "framework/forms/DBExtStandardActions.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <QPointer>
#include <QStringList>

#include <optional>

namespace reporttest {

// The first member of a fixture: the settings are given back when the fixture ends.
class KeptSettings {
public:
    KeptSettings() : saved_(GetApplicationSettings()) {}
    ~KeptSettings() { GetApplicationSettings() = saved_; }
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

private:
    TApplicationSettings saved_;
};

// The same for a report dialog, whose report settings are not saved.
class ReportDialogSettings : public KeptSettings {
public:
    explicit ReportDialogSettings(std::optional<bool> closeAfterPrint = std::nullopt)
    {
        GetApplicationSettings().SaveReportSettings = false;
        if (closeAfterPrint)
            GetApplicationSettings().CloseRepSettingsAfterPrint = *closeAfterPrint;
    }
};

// The last member of a fixture: the window is deleted, and what it released processed, before
// the fixture's data.
template <class Form> class DeletedFirst {
public:
    explicit DeletedFirst(QPointer<Form>& form) : form_(form) {}
    ~DeletedFirst()
    {
        delete form_.data();
        formtest::ProcessReleases();
    }
    DeletedFirst(const DeletedFirst&) = delete;
    DeletedFirst& operator=(const DeletedFirst&) = delete;

private:
    QPointer<Form>& form_;
};

// The action on the window: the texts of the messages it showed, each answered by the button.
template <class Form>
QStringList RunAction(Form* form, TDBActionClass action, const QString& button = QStringLiteral("ОК"))
{
    ModalAnswerer answers(button);
    form->DoOtherAction(action, nullptr);
    return answers.Texts();
}
// Print on the window, the same way.
template <class Form> QStringList RunPrint(Form* form) { return RunAction(form, TDBActionClass(typeid(TDBFPrint))); }

} // namespace reporttest
