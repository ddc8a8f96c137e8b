// Pictures of the printed reports' dialogs as a person sees them (under Xvfb, with
// RZ_SCREENSHOT_DIR set).
#include "PrintedReportsTestData.h"

#include "reports/printed/AddControlCardRepForm.h"
#include "reports/printed/BreachDocumentsRepForm.h"
#include "reports/printed/BreachRoradozuroRepForm.h"
#include "reports/printed/ComplAnswerNumberingForm.h"
#include "reports/printed/FreeNumbersForm.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "support/FormTestSupport.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Opens the printed reports' dialogs one after another on a single seeded database, saves a
// picture of each and deletes it before the next is built. The dialogs that take an argument
// object go through picture(), which binds it to the journal first; the others are created in
// place and handed to save(). save() takes ownership: the form is gone when it returns, so callers
// must not keep the pointer.
void save(QWidget* form, const QString& name)
{
    screenshot::Shoot(form, name);
    delete form;
    formtest::ProcessReleases();
}

// The form type is named by the caller and the argument type is deduced. Binding comes before
// creation because the form is built from the arguments alone.
template <class TForm, class TArgs> void picture(TArgs& args, printedtest::AppealsJournal& journal, const QString& name)
{
    journal.Bind(args);
    save(CreateDBExtForm<TForm>(args), name);
}

TEST(PrintedReportsScreens, TheDialogs)
{
    // Skipped before the database is created, so an ordinary run pays nothing for it.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    printedtest::AppealsJournal journal;
    const int appeal = journal.AddAppeal(61, QStringLiteral("Картка"));
    journal.ShowRows();
    TRegisterCardReportArgs cards;
    picture<TRegisterCardReportForm>(cards, journal, QStringLiteral("register-card.png"));
    TAddControlCardRepArgs additional;
    picture<TAddControlCardRepForm>(additional, journal, QStringLiteral("add-control-card.png"));
    save(CreateDBExtForm<TFreeNumbersForm>(nullptr, journal.Database.get()), QStringLiteral("free-numbers.png"));
    save(CreateDBExtForm<TBreachRoradozuroRepForm>(nullptr, journal.Database.get()), QStringLiteral("overdue-appeals.png"));
    save(CreateDBExtForm<TBreachRoradozuroRepForm>(nullptr, journal.Database.get(), true, nullptr),
         QStringLiteral("overdue-appeals-relative.png"));
    save(CreateDBExtForm<TBreachDocumentsRepForm>(nullptr, journal.Database.get()), QStringLiteral("overdue-incoming.png"));
    // The document is added before the last dialog is created, so that its list has a ticked row
    // to show.
    journal.Exec(QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, DOC_DATE, DOC_NUM, CORRESPONDENT_NAME, IS_PRINTED) "
                                "VALUES (:A, '2026-04-01', '12/3', 'Обласна рада', 1)"),
                 {appeal});
    save(CreateDBExtForm<TComplAnswerNumberingForm>(nullptr, Variant(appeal), journal.Database.get()),
         QStringLiteral("answer-numbering.png"));
}

} // namespace
