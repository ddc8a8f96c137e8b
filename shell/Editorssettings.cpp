#include "shell/Editorssettings.h"

#include "shell/Settingsvalues.h"

using rz::settings::LoadValues;
using rz::settings::SaveValues;
using rz::settings::TWriteRule;

namespace {

// Opens a card's sub-key relative to the key at `path`, runs the step on it and returns to
// `path`. Without `create` a missing sub-key runs nothing.
template <class Step>
void inCardKey(TBaseRegistryController* store, const QString& path, const char* name, bool create, Step step)
{
    store->CloseKey();
    if (store->OpenKey(path + u'\\' + QString::fromLatin1(name), create))
        step();
    store->CloseKey();
    store->OpenKey(path, true);
}

}

void TEditorsSettings::LoadFromStore(TBaseRegistryController* store)
{
    if (!store)
        return;
    TEditorsSettings read;
    const QString path = store->GetCurrentPath();
    std::int32_t autoComplite = read.DataAutoComplite ? 1 : 0;
    if (store->ReadIntegerDef(QStringLiteral("DataAutoComplite"), autoComplite, autoComplite))
        read.DataAutoComplite = autoComplite != 0;
    store->ReadIntegerDef(QStringLiteral("PLUpdateDelay"), read.PLUpdateDelay, read.PLUpdateDelay);
    inCardKey(store, path, "ComplaintEditor", false, [&] { LoadValues(read.ComplaintEditor, store); });
    inCardKey(store, path, "ComplQuestionsEditor", false, [&] { LoadValues(read.ComplQuestionsEditor, store); });
    inCardKey(store, path, "PrerecordEditor", false, [&] { LoadValues(read.PrerecordEditor, store); });
    inCardKey(store, path, "IncomingDocsEditor", false, [&] { LoadValues(read.IncomingDocsEditor, store); });
    inCardKey(store, path, "OutgoingDocsEditor", false, [&] { LoadValues(read.OutgoingDocsEditor, store); });
    inCardKey(store, path, "DispositiveDocsEditor", false, [&] { LoadValues(read.DispositiveDocsEditor, store); });
    *this = read;
}

void TEditorsSettings::SaveToStore(TBaseRegistryController* store) const
{
    if (!store)
        return;
    const QString path = store->GetCurrentPath();
    store->WriteInteger(QStringLiteral("DataAutoComplite"), DataAutoComplite ? 1 : 0);
    store->WriteInteger(QStringLiteral("PLUpdateDelay"), PLUpdateDelay);
    inCardKey(store, path, "ComplaintEditor", true,
              [&] { SaveValues(ComplaintEditor, store, TWriteRule::Sparse); });
    inCardKey(store, path, "ComplQuestionsEditor", true,
              [&] { SaveValues(ComplQuestionsEditor, store, TWriteRule::Always); });
    inCardKey(store, path, "PrerecordEditor", true,
              [&] { SaveValues(PrerecordEditor, store, TWriteRule::Always); });
    inCardKey(store, path, "IncomingDocsEditor", true,
              [&] { SaveValues(IncomingDocsEditor, store, TWriteRule::Sparse); });
    inCardKey(store, path, "OutgoingDocsEditor", true,
              [&] { SaveValues(OutgoingDocsEditor, store, TWriteRule::Always); });
    inCardKey(store, path, "DispositiveDocsEditor", true,
              [&] { SaveValues(DispositiveDocsEditor, store, TWriteRule::Always); });
}
