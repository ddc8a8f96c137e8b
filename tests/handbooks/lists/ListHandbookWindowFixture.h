#pragma once
// The fixture of the list handbook window's tests: a database of its own made from the schema
// for the suite, a connection registered as a user, the dispatcher's windows on it, the three
// confirmations off, no record editor registered unless a test registers one, and a tag that
// keeps the rows of each test apart.
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "handbooks/lists/HandbookDescriptors.h"
#include "handbooks/lists/ListHandbookWindows.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/AppSchemaDatabase.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// The class of a record action, as the window's actions hand it over.
template <class T> TDBActionClass cls() { return TDBActionClass(typeid(T)); }

class ListHandbookWindow : public AppSchemaDatabase {
protected:
    void SetUp() override
    {
        RegisterListHandbookWindows();
        AppSchemaDatabase::SetUp();
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        GetApplicationSettings().Confirmations.DuplicateRecord = false;
        GetApplicationSettings().Confirmations.DataChanging = false;
        commitAsAdministrator(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) VALUES ('tester', "
                              "'Тестер') MATCHING (USER_LOGIN) RETURNING USER_ID"));
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::FirstRow(*tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('host', 1, 'tester', 'roradozuro')"));
        tr->Commit();
        static int round = 0;
        tag_ = QStringLiteral("r%1 ").arg(++round);
    }
    void TearDown() override
    {
        delete form_;
        formtest::ProcessReleases();
        ShowDeclarantCategoryEditor.Register({});
        ShowObtainTypeEditor.Register({});
        ShowGroupPackEditor.Register({});
        ShowGroupEditor.Register({});
        ShowRegJournalParamsEditor.Register({});
        ShowDispListservItemEditor.Register({});
        AppSchemaDatabase::TearDown();
    }

    TSimpleListHandbooks* open(std::int32_t code, TDBFormFilter* params = nullptr)
    {
        delete form_;
        form_ = CreateDBExtForm<TSimpleListHandbooks>(code, nullptr, database_.get(), nullptr, false, params);
        return form_;
    }
    void act(TDBActionClass actionClass) { form_->DoRecordAction(actionClass, nullptr); }
    bool locate(int id)
    {
        return form_->ListQuery()->Query()->Locate(form_->Descriptor().KeyField, Variant(id));
    }
    bool workActive() const { return form_->WorkTransaction()->Active(); }
    // The list read again and the commands judged: adding is offered.
    void expectAddOffered()
    {
        form_->RefreshRecords(Variant(), nullptr, true);
        TDBFCustomAction::UpdateAll();
        EXPECT_TRUE(form_->acAddRecord->isEnabled());
    }
    // A pack of groups for the kind of data, named tag_ and the name, committed; answers its key.
    int groupPack(const QString& name, int session)
    {
        return commit(QStringLiteral("INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_NAME, GROUPING_SESSION) VALUES "
                                     "(:P1, :P2) RETURNING GROUP_PACK_ID"),
                      {tag_ + name, session})
            .toInt();
    }
    // The handbook of packs open with none chosen, on the pack.
    bool openPacksAt(int pack)
    {
        TGroupPacksFilter none;
        open(0xF010, &none);
        return locate(pack);
    }

    TSimpleListHandbooks* form_ = nullptr;
    QString tag_;
};
