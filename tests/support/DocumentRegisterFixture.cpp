#include "support/DocumentRegisterFixture.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"

#include <exception>

namespace registertest {

using namespace dbtest;

DocumentRegisterFixture::DocumentRegisterFixture(TRegisterTables tables) : tables_(std::move(tables)) {}

void DocumentRegisterFixture::SetUp()
{
    path_ = OwnSchemaDatabase(folder_.path());
    database_ = Connect(path_);
    rights(true);
    confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
    GetApplicationSettings().Confirmations.DeleteRecord = false;
    savedHandler_ = DatabaseErrorHandler;
    DatabaseErrorHandler = [this](const EIBError& e, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&, bool) {
        errors_ << QStringLiteral("%1 %2").arg(code, 0, 16).arg(e.Message());
        return false;
    };
}

void DocumentRegisterFixture::TearDown()
{
    if (TDocumentRegisterForm* form = window()) {
        form->close();
        delete form;
    }
    formtest::ProcessReleases();
    DatabaseErrorHandler = savedHandler_;
    GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
}

void DocumentRegisterFixture::rights(bool full)
{
    write([full](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','FULL_RIGHTS',:F) FROM RDB$DATABASE"),
               {full ? QStringLiteral("1") : QStringLiteral("0")});
    });
}

void DocumentRegisterFixture::grant(int journal, int rights)
{
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("DELETE FROM USER_ACCESS_PARAMS"));
        Scalar(tr, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES "
                                  "(SYS$GETCURRENTUSERID(), :J, :R)"),
               {journal, rights});
    });
}

int DocumentRegisterFixture::scalar(const QString& sql, const QVariantList& values)
{
    int n = 0;
    write([&](TIBTransaction& tr) { n = Scalar(tr, sql, values).toInt(); });
    return n;
}

int DocumentRegisterFixture::journal(const QString& code) { return journal(code, tables_.JournalType); }

int DocumentRegisterFixture::journal(const QString& code, int type)
{
    return scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, REG_JOURNAL_TYPE) "
                                 "VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                  {code, QStringLiteral("Журнал ") + code, type});
}

int DocumentRegisterFixture::document(int journal, int number) { return document(journal, number, tables_.Content); }

int DocumentRegisterFixture::document(int journal, int number, const QString& content)
{
    return scalar(QStringLiteral("INSERT INTO %1_DOCUMENTS (REG_JOURNAL_ID, %1_DOC_DATE, %1_DOC_NUM, DOC_CONTENT) "
                                 "VALUES (:J, TIMESTAMP '2026-04-01 10:00', :N, :C) RETURNING %1_DOC_ID")
                      .arg(tables_.Prefix),
                  {journal, number, content});
}

void DocumentRegisterFixture::storeJournals(const QVariant& current, const QString& list)
{
    auto store = CreateRegistryController(nullptr, false);
    ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(tables_.SettingsName, false), true));
    if (current.isValid())
        store->WriteInteger(QStringLiteral("LastJournalId"), current.toInt());
    if (!list.isNull())
        store->WriteString(QStringLiteral("LastJournals"), list);
}

TOtherConnection DocumentRegisterFixture::lockElsewhere(int id)
{
    TOtherConnection other{Connect(path_), nullptr};
    other.Transaction = StartTransaction(*other.Database);
    Scalar(*other.Transaction, QStringLiteral("SELECT %1_DOC_ID FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D WITH LOCK").arg(tables_.Prefix),
           {id});
    return other;
}

bool DocumentRegisterFixture::lockableElsewhere(int id)
{
    try {
        lockElsewhere(id).Transaction->Rollback();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void DocumentRegisterFixture::deleteElsewhere(int id)
{
    auto other = Connect(path_);
    auto tr = StartTransaction(*other);
    Scalar(*tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION','FULL_RIGHTS','1') FROM RDB$DATABASE"));
    Scalar(*tr, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(tables_.Prefix), {id});
    tr->Commit();
}

TIBQuery* DocumentRegisterFixture::documents() const { return window()->DocumentsQuery->Query(); }

bool DocumentRegisterFixture::locate(int doc) const
{
    return documents()->Locate(tables_.Prefix + QStringLiteral("_DOC_ID"), Variant(doc));
}

bool DocumentRegisterFixture::workTransactionOpen() const { return window()->ServiceQuery->Transaction()->Active(); }

void DocumentRegisterFixture::act(TDBActionClass actionClass)
{
    TDocumentRegisterForm* form = window();
    RunBetweenActions(form, [&] { form->DoRecordAction(actionClass, nullptr); });
}

void DocumentRegisterFixture::closeForm()
{
    TDocumentRegisterForm* form = window();
    form->close();
    delete form;
    formtest::ProcessReleases();
}

} // namespace registertest
