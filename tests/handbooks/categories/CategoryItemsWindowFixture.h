#pragma once
// The fixture of the data-by-categories window's tests: the suite's database with a connection of
// the test's own, the window it opens (freed after each test) and the steps they share: a
// committed statement (the window's list reads committed data) and a command run as the user
// runs it, only while it is offered.
#include "framework/forms/DBExtStandardActions.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "platform/IBDatabase.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"

#include <QAction>
#include <QVariant>

#include <memory>

class CategoryItemsWindowFixture : public SuiteSchemaDatabase {
protected:
    void TearDown() override
    {
        delete form_;
        form_ = nullptr;
        formtest::ProcessReleases();
    }

    QVariant committed(const QString& sql, const QVariantList& values = {})
    {
        auto tr = dbtest::StartTransaction(*database_);
        const QVariant v = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    }
    static bool trigger(QAction* action)
    {
        TDBFCustomAction::UpdateAll();
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    std::unique_ptr<TIBDatabase> database_;
    TCategoryItemsForm* form_ = nullptr;
};
