#include "support/WindowRowMakers.h"

#include "shell/Mainappform.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace windowtable {

TWindowRow code(const char* name, TWindowCode windowCode, std::uint32_t commands, bool grid)
{
    TWindowRow row;
    row.Name = QString::fromLatin1(name);
    row.Code = windowCode;
    row.Commands = commands;
    row.GridCommands = grid;
    return row;
}

TWindowRow card(const char* name, std::function<void(const TWalkPlace&)> open, std::uint32_t commands)
{
    TWindowRow row;
    row.Name = QString::fromLatin1(name);
    row.Open = std::move(open);
    row.Commands = commands;
    return row;
}

// A card over a new record, opened as its register's add opens it.
void newDocumentCard(TRecordCardLauncher<TSimpleDocEditData>& launcher, const TWalkPlace& place)
{
    TSimpleDocEditData data;
    data.Action = TDBActionClass(typeid(TDBFAddRecord));
    data.RegJournal.Key = place.Journal;
    launcher(data, place.Main, place.Database, nullptr);
}

// A window opened over a register or a handbook of the main window, which closes once that
// window has.
std::function<void(const TWalkPlace&)> inWindow(TWindowCode windowCode, std::function<void(TDBExtForm*)> act)
{
    return [windowCode, act = std::move(act)](const TWalkPlace& place) {
        QWidget* opened = nullptr;
        OpenWindowByCode(windowCode, place.Main, false, nullptr, nullptr, &opened, true);
        QPointer<QWidget> form = opened;
        auto* window = qobject_cast<TDBExtForm*>(opened);
        if (!window)
            return;
        if (auto* main = qobject_cast<TMainAppForm*>(place.Main); main && window->MdiSubWindow())
            main->MdiArea->setActiveSubWindow(window->MdiSubWindow());
        place.Main->activateWindow();
        QApplication::processEvents();
        TDBFCustomAction::UpdateAll();
        act(window);
        if (form)
            form->close();
    };
}

namespace {

// Gives the window the first enabled command that is the one asked for, its own or the main
// window's.
std::function<void(TDBExtForm*)> giveCommand(std::function<bool(QAction*)> isCommand)
{
    return [isCommand = std::move(isCommand)](TDBExtForm* window) {
        QList<QAction*> actions = window->findChildren<QAction*>();
        actions += window->window()->findChildren<QAction*>();
        for (QAction* action : actions)
            if (isCommand(action) && action->isEnabled()) {
                action->trigger();
                break;
            }
    };
}

} // namespace

// A window a register's command opens, as the user opens it there: the register opens in the
// main window on the journal the walk gave it, its command is given, and the register closes
// once the window it opened has.
std::function<void(const TWalkPlace&)> fromRegister(TWindowCode windowCode, TDBActionClass command)
{
    return inWindow(windowCode, giveCommand([command](QAction* action) {
        auto* framework = qobject_cast<TDBFCustomAction*>(action);
        return framework && framework->ActionClass() == command;
    }));
}

std::function<void(const TWalkPlace&)> fromRegister(TWindowCode windowCode, const QString& commandName)
{
    return inWindow(windowCode,
                    giveCommand([commandName](QAction* action) { return action->objectName() == commandName; }));
}

// The seeded appeal as its card holds it for a user with all its rights.
void seededAppeal(TComplaintData& appeal, const TWalkPlace& place)
{
    appeal.Id = Variant(place.Appeal);
    appeal.COMPLAINT_DATE = Now();
    appeal.DECLARANT_NAME = QStringLiteral("Заявник");
    appeal.ACCESS_RIGHTS = 0x7FF;
    appeal.RegJournalParams.Id = Variant(place.Journal);
}

void onCardTransaction(const TWalkPlace& place, const std::function<void(TIBTransaction&)>& open)
{
    const std::unique_ptr<TIBTransaction> transaction = dbtest::StartTransaction(*place.Database);
    open(*transaction);
    transaction->Rollback();
}

QVariant seedStatement(const TWalkPlace& place, const QString& sql, const QVariantList& values)
{
    const std::unique_ptr<TIBTransaction> transaction = dbtest::StartTransaction(*place.Database);
    const QVariant result = dbtest::Scalar(*transaction, sql, values);
    transaction->Commit();
    return result;
}

} // namespace windowtable
