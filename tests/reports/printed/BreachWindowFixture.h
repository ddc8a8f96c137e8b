#pragma once
// The window tests of the two overdue registers: the settings their windows change, kept and
// given back; the windows opened on the appeals journal's database and freed after the test;
// the parameters they store under a registry key of the test's own.
#include "PrintedReportsTestData.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"
#include "support/WrongDateNames.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace printedtest {

template <class TForm> class BreachWindowTest : public ::testing::Test {
protected:
    // key: where the test's windows keep their parameters.
    explicit BreachWindowTest(QString key) : key_(std::move(key))
    {
        saved_ = GetApplicationSettings();
        GetApplicationSettings().SaveReportSettings = true;
        GetApplicationSettings().CloseRepSettingsAfterPrint = false;
        GetApplicationSettings().DateMaskedEdit = false;
    }
    ~BreachWindowTest() override
    {
        for (auto& form : forms_)
            delete form.data();
        formtest::ProcessReleases();
        GetApplicationSettings() = saved_;
    }
    TForm* open()
    {
        forms_.push_back(CreateDBExtForm<TForm>(nullptr, journal_.Database.get()));
        return forms_.back();
    }
    // A malformed date typed into each end of the registration term and left with Enter is
    // refused under the name of the term's own label.
    void expectTheTermNamedByItsLabels()
    {
        TForm* form = open();
        form->show();
        testsupport::ExpectWrongDatesNamed(form, {{form->DateFromEdit, QStringLiteral("Поле «Термін з».")},
                                                  {form->DateToEdit, QStringLiteral("Поле «Термін по».")}});
    }
    // A window opened on a stored journal shows the journal's name, and the reading leaves no
    // transaction open on the connection that could write, wait or keep a snapshot while the
    // dialog stays open.
    void expectTheStoredJournalReadWithoutAWritingTransaction(int journal, const QString& name)
    {
        const auto writers = [this] {
            auto tr = dbtest::StartTransaction(*journal_.Database);
            const int count =
                dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID="
                                                   "CURRENT_CONNECTION AND MON$TRANSACTION_ID<>CURRENT_TRANSACTION AND "
                                                   "(MON$READ_ONLY=0 OR MON$ISOLATION_MODE<2 OR MON$LOCK_TIMEOUT<>0)"))
                    .toInt();
            tr->Commit();
            return count;
        };
        TForm* form = open();
        form->Params.RegJournal.Key = Variant(journal);
        auto s = store(key_ + QStringLiteral("Reading"));
        form->SaveSettings(0xFF, s.get());
        const int before = writers();
        TForm* again = open();
        again->LoadSettings(s.get());
        ASSERT_EQ(again->RegJournalEdit->text(), name);
        EXPECT_EQ(writers(), before);
    }
    std::unique_ptr<TBaseRegistryController> store() { return store(key_); }
    std::unique_ptr<TBaseRegistryController> store(const QString& key)
    {
        auto s = std::make_unique<TWinRegistryController>();
        s->OpenKey(key, true);
        return s;
    }

    QString key_;
    testsupport::TempRegistry registry_;
    AppealsJournal journal_;
    std::vector<QPointer<TForm>> forms_;
    TApplicationSettings saved_;
};

} // namespace printedtest
