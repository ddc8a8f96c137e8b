#include "registers/RegisterJournals.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "lookups/CommonListLookUps.h"
#include "registers/RegJournalsChoice.h"
#include "lookups/Shsr.h"
#include "platform/IBQuery.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace rz::lookups {

namespace {

const QString kLastJournalId = QStringLiteral("LastJournalId");
const QString kLastJournals = QStringLiteral("LastJournals");
const QString kView = QStringLiteral(" FROM REG_JOURNALS_SELECT_VIEW WHERE ");

// One journal type is compared through a parameter, several are listed in the statement.
QString typeCondition(const QString& types)
{
    return types.contains(u',') ? QStringLiteral("REG_JOURNAL_TYPE IN (") + types + u')'
                                : QStringLiteral("REG_JOURNAL_TYPE=:TYPE");
}

void prepare(TIBQuery& q, const QString& sql, const QString& types)
{
    q.Close();
    q.SetSQLText(sql);
    if (TParam* p = q.FindParam(QStringLiteral("TYPE")))
        p->SetValue(Variant(types.isEmpty() ? 0 : types.toInt()));
}

} // namespace

TRegisterJournals::TRegisterJournals(TDBExtForm& owner, TRegisterJournalsDescription description)
    : owner_(owner), description_(std::move(description))
{
    description_.JournalTypes = IntegerListText(description_.JournalTypes);
}

QString TRegisterJournals::CurrentId() const
{
    return Current.HasValue() ? QString::number(Current.Key.ToInt64()) : QString();
}

void TRegisterJournals::SetCurrent(const Variant& id, const QString& name)
{
    Current.Key = id;
    Current.SetValue(0, id.IsEmptyOrNull() ? Variant() : Variant(name));
}

std::unique_ptr<TBaseRegistryController> TRegisterJournals::openStore(bool create) const
{
    const QString path = owner_.GetSettingsPath(false);
    if (path.isEmpty())
        return nullptr;
    std::unique_ptr<TBaseRegistryController> store = owner_.CreateSettingsStore();
    if (!store || !store->OpenKey(path, create))
        return nullptr;
    return store;
}

void TRegisterJournals::Restore()
{
    std::unique_ptr<TBaseRegistryController> store = openStore(false);
    if (!store)
        return;
    if (store->ValueExists(kLastJournalId))
        Current.Key = Variant(store->ReadInteger(kLastJournalId));
    QString list;
    store->ReadStringDef(kLastJournals, list, QString());
    // Only integers reach the statements, whatever the settings hold.
    List = IntegerListText(list);
    if (Current.HasValue() && List.isEmpty())
        List = CurrentId();
}

void TRegisterJournals::Save() const
{
    std::unique_ptr<TBaseRegistryController> store = openStore(true);
    if (!store)
        return;
    store->WriteInteger(kLastJournalId, Current.HasValue() ? std::int32_t(Current.Key.ToInt64()) : 0);
    store->WriteString(kLastJournals, List);
}

void TRegisterJournals::Update(TIBQuery& q)
{
    const QString& types = description_.JournalTypes;
    const QString type = typeCondition(types);
    List = IntegerListText(List);
    const QString listed = List.isEmpty() ? QString() : MakeInCondition(QString(), QStringLiteral("REG_JOURNAL_ID"), List).trimmed();
    // A current journal among the listed ones is checked by the list's own statement.
    const bool currentListed = Current.HasValue() && List.split(u',').contains(CurrentId());
    if (Current.HasValue() && !currentListed) {
        if (description_.CurrentMustBeListed && List.isEmpty()) {
            Current.Clear(false);
        } else {
            prepare(q,
                    QStringLiteral("SELECT REG_JOURNAL_NAME") + kView + type + QStringLiteral(" AND REG_JOURNAL_ID=:ID")
                        + (description_.CurrentMustBeListed ? QStringLiteral(" AND ") + listed : QString()),
                    types);
            q.ParamByName(QStringLiteral("ID")).SetValue(Current.Key);
            q.Open();
            if (q.IsEmpty())
                Current.Clear(false);
            else
                Current.SetValue(0, q.FieldByName(QStringLiteral("REG_JOURNAL_NAME")).Value());
            q.Close();
        }
    }
    QStringList codes;
    int read = 0;
    if (!List.isEmpty()) {
        prepare(q, QStringLiteral("SELECT REG_JOURNAL_ID,REG_JOURNAL_CODE,REG_JOURNAL_NAME") + kView + type + QStringLiteral(" AND ") + listed,
                types);
        q.Open();
        struct Row {
            Variant id;
            QString code;
            Variant name;
        };
        std::vector<Row> rows;
        for (; !q.Eof(); q.Next())
            rows.push_back({q.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value(),
                            q.FieldByName(QStringLiteral("REG_JOURNAL_CODE")).AsString(),
                            q.FieldByName(QStringLiteral("REG_JOURNAL_NAME")).Value()});
        q.Close();
        if (currentListed) {
            const auto it = std::find_if(rows.begin(), rows.end(),
                                         [this](const Row& r) { return r.id.ToInt64() == Current.Key.ToInt64(); });
            if (it == rows.end())
                Current.Clear(false);
            else
                Current.SetValue(0, it->name);
        }
        QStringList ids;
        for (const Row& row : rows) {
            ++read;
            if (!Current.HasValue())
                SetCurrent(row.id, row.name.ToString());
            ids << QString::number(row.id.ToInt64());
            if (row.id.ToInt64() != Current.Key.ToInt64())
                codes << row.code;
        }
        List = ids.join(u',');
    }
    if (read == 0) {
        prepare(q, QStringLiteral("SELECT FIRST 1 REG_JOURNAL_ID,REG_JOURNAL_NAME") + kView + type, types);
        q.Open();
        if (q.IsEmpty()) {
            q.Close();
            SetCurrent(Variant(), QString());
            List.clear();
            owner_.setWindowTitle(description_.Title);
            return;
        }
        SetCurrent(q.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value(),
                   q.FieldByName(QStringLiteral("REG_JOURNAL_NAME")).AsString());
        List = CurrentId();
        q.Close();
    }
    // A current journal kept although it was not listed stands first in the list.
    if (Current.HasValue() && !List.split(u',').contains(CurrentId()))
        List = List.isEmpty() ? CurrentId() : CurrentId() + u',' + List;
    QString caption = description_.Title + QStringLiteral(" - ") + Current.GetValue(0).ToString();
    if (read > 1 && !codes.isEmpty())
        caption += QStringLiteral(", ") + codes.join(QStringLiteral(", "));
    owner_.setWindowTitle(caption);
}

QString TRegisterJournals::ReplaceCurrent(const QString& list, const QString& currentId, const QString& chosenId)
{
    QStringList items = IntegerListText(list).split(u',', Qt::SkipEmptyParts);
    if (items.isEmpty())
        return IntegerListText(chosenId);
    if (!currentId.isEmpty() && !items.contains(chosenId)) {
        const auto at = items.indexOf(currentId);
        if (at >= 0)
            items[at] = chosenId;
    }
    return items.join(u',');
}

bool TRegisterJournals::ChooseCurrent()
{
    TVariantLookUpData chosen(1);
    TLookUpRequest request;
    request.AlwaysShowForm = true;
    request.Data = &chosen;
    request.TextIndex = 0;
    request.SearchText = QStringLiteral("%");
    auto lookUp = NewDirectoryLookUp<TRegJournalsLookUp>(&owner_, owner_.Database, request, description_.JournalTypes);
    lookUp->FormCaption = Shsr::_strMainRegJournalSelect;
    if (!lookUp->Execute(true) || !chosen.HasValue()) {
        if (!Current.HasValue()) {
            owner_.setWindowTitle(description_.Title);
            tellNoJournal();
        }
        return false;
    }
    const QString chosenId = QString::number(chosen.Key.ToInt64());
    const QString currentId = CurrentId();
    if (chosenId == currentId)
        return false;
    List = ReplaceCurrent(List, currentId, chosenId);
    SetCurrent(chosen.Key, chosen.GetValue(0).ToString());
    return true;
}

bool TRegisterJournals::ChooseAdditional()
{
    if (!Current.HasValue()) {
        tellNoJournal();
        return false;
    }
    return ChooseAdditionalRegJournals(&owner_, owner_.Database, CurrentId(), description_.JournalTypes, List);
}

void TRegisterJournals::tellNoJournal() const
{
    ShowMessageBox(&owner_, Shsr::_strDontSelectRegJournal, MB_OK | MB_ICONERROR);
}

} // namespace rz::lookups
