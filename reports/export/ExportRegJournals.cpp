#include "reports/export/ExportRegJournals.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/HardMultiSelector.h"
#include "lookups/Cllsr.h"
#include "registers/RegJournalsChoice.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include <memory>

namespace rz::exportdata {

namespace {

const QString kLastJournals = QStringLiteral("LastJournals");

// The window's settings key; none without a settings path.
std::unique_ptr<TBaseRegistryController> OpenWindowKey(TDBExtForm& owner, bool create)
{
    const QString path = owner.GetSettingsPath(false);
    if (path.isEmpty())
        return nullptr;
    std::unique_ptr<TBaseRegistryController> store = owner.CreateSettingsStore();
    if (!store || !store->OpenKey(path, create))
        return nullptr;
    return store;
}

void EndRead(TIBQuery& query)
{
    query.Close();
    if (TIBTransaction* t = query.Transaction(); t && t->InTransaction())
        t->Commit();
}

} // namespace

TExportRegJournals::TExportRegJournals(TDBExtForm& owner, QString title, int journalType)
    : owner_(owner), title_(std::move(title)), journalType_(journalType)
{
}

void TExportRegJournals::Restore(TIBQuery& query)
{
    bool stored = false;
    if (std::unique_ptr<TBaseRegistryController> store = OpenWindowKey(owner_, false)) {
        if (store->ValueExists(kLastJournals)) {
            // Only integers reach the statements, whatever the settings hold.
            Chosen = IntegerListText(store->ReadString(kLastJournals));
            stored = true;
        }
    }
    if (!stored && owner_.Database) {
        try {
            query.SetSQLText(QStringLiteral("SELECT FIRST 1 REG_JOURNAL_ID FROM REG_JOURNALS_SELECT_VIEW WHERE "
                                            "REG_JOURNAL_TYPE=") +
                             QString::number(journalType_));
            query.Open();
            if (!query.IsEmpty())
                Chosen = QString::number(query.FieldByName(QStringLiteral("REG_JOURNAL_ID")).AsInteger());
            EndRead(query);
        } catch (const std::exception&) {
            Chosen.clear();
        }
    }
    UpdateCaption(query);
}

void TExportRegJournals::UpdateCaption(TIBQuery& query)
{
    owner_.setWindowTitle(title_);
    Chosen = IntegerListText(Chosen);
    if (Chosen.isEmpty())
        return;
    try {
        query.SetSQLText(QStringLiteral("SELECT REG_JOURNAL_ID,REG_JOURNAL_CODE,REG_JOURNAL_NAME FROM "
                                        "REG_JOURNALS_SELECT_VIEW WHERE REG_JOURNAL_TYPE=") +
                         QString::number(journalType_) + QStringLiteral(" AND REG_JOURNAL_ID IN(") + Chosen +
                         QLatin1Char(')'));
        query.Open();
        query.FetchAll();
        const int count = query.RecordCount();
        QString ids;
        QString names;
        for (query.First(); !query.Eof(); query.Next()) {
            if (!ids.isEmpty())
                ids += QLatin1Char(',');
            ids += QString::number(query.FieldByName(QStringLiteral("REG_JOURNAL_ID")).AsInteger());
            if (!names.isEmpty())
                names += QStringLiteral(", ");
            names += query.FieldByName(count == 1 ? QStringLiteral("REG_JOURNAL_NAME") : QStringLiteral("REG_JOURNAL_CODE"))
                         .AsString();
        }
        EndRead(query);
        Chosen = ids;
        if (!ids.isEmpty())
            owner_.setWindowTitle(title_ + QStringLiteral(" - ") + names);
    } catch (const std::exception&) {
        Chosen.clear();
        owner_.setWindowTitle(title_);
        try {
            EndRead(query);
        } catch (const std::exception&) {
        }
    }
}

bool TExportRegJournals::Select(TIBQuery& query)
{
    THardMultiSelector selector;
    // The export's journals dialog keeps no state, so it shares none with the registers'.
    rz::lookups::DescribeRegJournalSelector(selector, &owner_,
                                            QStringLiteral("REG_JOURNAL_TYPE=") + QString::number(journalType_),
                                            Cllsr::_strRegJournalsDFC, QString());
    QString selection = Chosen;
    if (!rz::lookups::RunRegJournalSelector(&owner_, owner_.Database, selector, selection))
        return false;
    Chosen = IntegerListText(selection);
    UpdateCaption(query);
    return true;
}

void TExportRegJournals::Save() const
{
    if (std::unique_ptr<TBaseRegistryController> store = OpenWindowKey(owner_, true))
        store->WriteString(kLastJournals, Chosen);
}

} // namespace rz::exportdata
