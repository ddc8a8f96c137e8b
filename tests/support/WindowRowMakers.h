#pragma once
// The ways the table of windows opens its windows and makes its rows, shared by the parts of
// the table (WindowTable.cpp and the WindowRows* units beside it).
#include "framework/forms/DBExtStandardActions.h"
#include "platform/IBDatabase.h"
#include "shell/Appealrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "support/SchemaTestDatabase.h"
#include "support/WindowTable.h"

#include <functional>
#include <memory>

namespace windowtable {

// A new record's lists start empty: no row of them is there to click, nor logged, until the
// clerk adds one.
inline void newRecordListsStartEmpty(TWindowRow& row)
{
    row.NotAsked.insert(QStringLiteral("ItsCommandsFollowTheCurrentRow"),
                        QStringLiteral("a new record's lists start empty, with no row to click"));
    if (row.Commands & wcmActionLog)
        row.NotAsked.insert(QStringLiteral("ItsActionLogOpensOnALoggedRow"),
                            QStringLiteral("a new record's lists start empty, with no logged row"));
}

// A list whose rows are those of the record its caller names: opened by its code alone, as the
// walk opens it, it has none to click.
inline void listsForItsCaller(TWindowRow& row, const char* rows)
{
    row.NotAsked.insert(QStringLiteral("ItsCommandsFollowTheCurrentRow"),
                        QStringLiteral("opened by its code alone it has no rows: they are %1").arg(QString::fromUtf8(rows)));
}

// The commit of a card or a dialog, which must reach it from every field.
inline const TWindowKey kCommitKey{QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("acCommit")};

// A row of a window the dispatcher opens by its code.
TWindowRow code(const char* name, TWindowCode windowCode, std::uint32_t commands, bool grid = false);

// A row of a card or a dialog that its Open shows.
TWindowRow card(const char* name, std::function<void(const TWalkPlace&)> open, std::uint32_t commands);

// The row with the entry its window opens on, where that is not its first field in tab order (a
// list, a choice, the image, the one button of a message).
inline TWindowRow onEntry(TWindowRow row, const char* entry)
{
    row.FirstEntry = QString::fromLatin1(entry);
    return row;
}

// A window of one record, opened modally with the filter that names its record, as the window
// showing the record opens it.
template <class TFilter>
TWindowRow ofRecord(const char* name, TWindowCode windowCode, std::uint32_t commands,
                    std::function<void(TFilter&, const TWalkPlace&)> name_record)
{
    TWindowRow row = code(name, windowCode, commands, true);
    row.OpensModal = true;
    row.Open = [windowCode, name_record](const TWalkPlace& place) {
        TFilter filter(nullptr, false);
        name_record(filter, place);
        OpenWindowByCode(windowCode, place.Main, true, &filter, nullptr, nullptr, false);
    };
    return row;
}

// A card over a new record, opened as its register's add opens it.
void newDocumentCard(TRecordCardLauncher<TSimpleDocEditData>& launcher, const TWalkPlace& place);

// A small handbook card over a new record.
template <class TRecord> std::function<void(const TWalkPlace&)> newRecordCard(TRecordCardLauncher<TRecord>& launcher)
{
    return [&launcher](const TWalkPlace& place) {
        TRecord data;
        launcher(data, place.Main, place.Database, nullptr);
    };
}

// A window a register's command opens, as the user opens it there: the register opens in the
// main window on the journal the walk gave it, its command is given, and the register closes
// once the window it opened has.
std::function<void(const TWalkPlace&)> fromRegister(TWindowCode windowCode, TDBActionClass command);
// The same for a command of the register's own, by the action's object name.
std::function<void(const TWalkPlace&)> fromRegister(TWindowCode windowCode, const QString& commandName);

// A window opened over a register or a handbook of the main window: it opens there, active, the
// act shows the window over it, and it closes once that window has.
std::function<void(const TWalkPlace&)> inWindow(TWindowCode windowCode, std::function<void(TDBExtForm*)> act);

// The seeded appeal as its card holds it for a user with all its rights.
void seededAppeal(TComplaintData& appeal, const TWalkPlace& place);

// Runs the opening on a transaction of the calling card's, which the walk rolls back after it.
void onCardTransaction(const TWalkPlace& place, const std::function<void(TIBTransaction&)>& open);

// Shows a card over its record as the card that calls it does, on that card's transaction,
// which the walk rolls back after it.
template <class TLauncher, class TRecord>
void showOnCardTransaction(TLauncher& launcher, TRecord& record, const TWalkPlace& place)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        launcher(record, place.Main, place.Database, &transaction);
    });
}

// A new item of a document card's list, on the card's transaction the walk rolls back.
template <class TItem>
void newListItem(TRecordCardLauncher<TItem>& launcher, const TWalkPlace& place, const std::function<void(TItem&)>& fill)
{
    TItem item;
    fill(item);
    showOnCardTransaction(launcher, item, place);
}

// Runs one statement of the seeding and commits it; answers its first value.
QVariant seedStatement(const TWalkPlace& place, const QString& sql, const QVariantList& values = {});

} // namespace windowtable
