/*
 * Helpers for reading a query's current row, binding a detail query from its master and finding a
 * just stored row in a partly fetched list.
 */
#include "framework/foundation/RegisterRows.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBQuery.h"

bool HasRows(const TEXIBQuery* query)
{
    return query && HasRows(query->Query());
}

bool HasRows(const TIBQuery* query)
{
    return query && query->Active() && !query->IsEmpty();
}

int IntOf(TIBQuery* query, const char* name, int def)
{
    TField* f = query->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : def;
}

void BindFromRow(TIBQuery* query, TIBQuery* master)
{
    const bool row = master && master->Active() && !master->IsEmpty();
    for (int i = 0; i < query->ParamCount(); ++i) {
        TParam& p = query->Params(i);
        TField* f = row ? master->FindField(p.Name()) : nullptr;
        p.SetValue(f ? f->Value() : Variant::Null());
    }
}

QStringList ResourceLines(const QString& text)
{
    // Empty lines are kept: a text ending in a line break gives an empty last item, and an empty
    // text gives one empty item.
    return QString(text).remove(u'\r').split(u'\n');
}

bool LocateStoredRow(TIBQuery* list, const QString& keyField, const Variant& key, int reach,
                     const std::function<bool(TIBQuery& one)>& openOne)
{
    if (list->Locate(keyField, key, reach))
        return true;
    // The single-row read serves only a search that the reach cut short; a negative reach or a
    // fully fetched list ends here.
    if (reach < 0 || list->AllFetched())
        return false;
    TIBQuery one(list->Database(), list->Transaction());
    if (!openOne(one))
        return false;
    const bool found = !one.IsEmpty();
    if (found)
        list->TakeRow(one, keyField);
    one.Close();
    return found;
}
