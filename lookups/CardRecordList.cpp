/*
 * Gives a card its list of records: buttons, popup menu and commands around a grid, plus opening,
 * counting and deleting over queries the caller passes in. The constructor wires everything once;
 * after that Open decides whether edit and delete are offered, and the card calls it again after a
 * change. The free functions do the database work without knowing the list, so other windows can
 * use them too. Nothing here commits; the transaction remains the caller's business.
 */
#include "lookups/CardRecordList.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mainimages.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::lookups {

void MakeRecordCommandActions(TDBExtForm* window, TRecordCommandActions& actions)
{
    actions.acAddRecord = new TDBFAddRecord(window);
    actions.acEditRecord = new TDBFEditRecord(window);
    actions.acDeleteRecord = new TDBFDeleteRecord(window);
    actions.acRecordsCount = new TDBFRecordsCount(window);
    actions.acRecordActionsList = new TDBFRecordActionsList(window);
    actions.acRefreshRecords = new TDBFRefreshRecords(window);
}

void ReportRowCount(TDBExtForm* window, TIBQuery* query, const std::function<void(TIBQuery*)>& prepare,
                    std::int32_t errorCode, TDBFCustomAction* action)
{
    // The cast is unchecked: the action passed in must be a local report action, as the count
    // command is.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    try {
        query->Close();
        prepare(query);
        query->Open();
        // The value is read into the message before the query closes, since its fields belong to
        // the open row.
        report->FormatMessage({Variant::FromInt64(query->FieldByName(QStringLiteral("RESULT")).AsInt64())});
        query->Close();
    } catch (const EIBError& error) {
        query->Close();
        ProcessDatabaseError(window->LocalDataModule, error, errorCode, window, {}, true);
        return;
    }
    // Reached only on success; after an error the early return keeps the message from being marked
    // ready.
    report->SetMessageOwner(window);
    report->SetMessageReady(true);
}

void ExecuteForRow(TIBQuery* query, const QString& sql, const Variant& id)
{
    query->Close();
    query->SetSQLText(sql);
    // The parameter exists only once the statement is set, so this order matters, and the
    // statement must name it ID.
    query->ParamByName(QStringLiteral("ID")).SetValue(id);
    query->ExecSQL();
}

bool DeleteRowAsked(TDBExtForm* window, TEXIBQuery* work, const QString& question, const QString& sql,
                    const Variant& id, std::int32_t errorCode)
{
    // With the setting off no question is shown. The second button, No, is the default, so a hasty
    // Enter keeps the row, and any answer but Yes counts as a refusal.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(window, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return false;
    try {
        ExecuteForRow(work->Query(), sql, id);
    } catch (const EIBError& error) {
        ProcessDatabaseError(window->LocalDataModule, error, errorCode, window, {}, true);
        return false;
    }
    // True means the statement ran without an error, not that a row was found: a delete that
    // matches nothing also ends here.
    return true;
}

TCardRecordList::TCardRecordList(TDBExtForm* card, TCardRecordCommands& commands, TDBExtGrid* grid, QWidget* box)
    : card_(card), commands_(commands), grid_(grid)
{
    const auto button = [box](const char* name) {
        auto* b = new QPushButton(box);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog an auto-default button can be pressed by Enter; this keeps Enter from
        // starting a record command.
        b->setAutoDefault(false);
        return b;
    };
    commands.AddButton = button("AddButton");
    commands.EditButton = button("EditButton");
    commands.DeleteButton = button("DeleteButton");
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {commands.AddButton, commands.EditButton, commands.DeleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);

    // Fills the command pointers that the pictures, the menu and the button bindings below all
    // read, so it has to precede them.
    MakeRecordCommandActions(card, commands);
    SetRecordCommandPictures(commands.acAddRecord, commands.acEditRecord, commands.acDeleteRecord);
    card->addActions({commands.acAddRecord, commands.acEditRecord, commands.acDeleteRecord, commands.acRecordActionsList,
                      commands.acRecordsCount, commands.acRefreshRecords});
    auto* menu = menu_ = new QMenu(card);
    menu->addActions({commands.acAddRecord, commands.acEditRecord, commands.acDeleteRecord});
    menu->addSeparator();
    menu->addAction(commands.acRecordActionsList);
    menu->addSeparator();
    menu->addAction(commands.acRecordsCount);
    // The separator is kept as the anchor before which AddManagers inserts.
    refreshGroup_ = menu->addSeparator();
    menu->addAction(commands.acRefreshRecords);
    // The grid reports the position in its viewport's coordinates, so the viewport does the
    // mapping to the screen.
    QObject::connect(grid, &QWidget::customContextMenuRequested, card,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    // The handler goes through this object, so the list must live as long as the grid can still
    // send double clicks to the card.
    QObject::connect(grid, &QAbstractItemView::doubleClicked, card,
                     [this, card] { RunUserAction(card, [this] { commands_.acEditRecord->trigger(); }); });
    card->SupportedActions.Add(TDBActionGroup::RecordList).Add<TDBFAddRecord>();
    BindButtons();
}

void TCardRecordList::AddManagers(std::initializer_list<QAction*> managers) const
{
    // Each insertion lands directly before the same anchor, which keeps the given order: managers
    // A and B give count, separator, A, B, separator, refresh. A second call would add another
    // group after the first.
    menu_->insertSeparator(refreshGroup_);
    for (QAction* manager : managers)
        menu_->insertAction(refreshGroup_, manager);
}

// Must be paired with BindButtons; until that runs, the buttons have no command behind them.
void TCardRecordList::ReleaseButtons() const
{
    for (QPushButton* b : {commands_.AddButton, commands_.EditButton, commands_.DeleteButton})
        UnbindActionButton(b);
}

void TCardRecordList::BindButtons() const
{
    BindPictureButton(commands_.AddButton, commands_.acAddRecord);
    BindPictureButton(commands_.EditButton, commands_.acEditRecord);
    BindPictureButton(commands_.DeleteButton, commands_.acDeleteRecord);
}

TCardRecordList::TOpened TCardRecordList::Open(TIBQuery* list, const QString& keyField, const Variant& key, bool rebuild,
                           std::int32_t listKind, std::int32_t rowKind, std::int32_t errorCode) const
{
    try {
        // Three outcomes: a rebuild or a closed list loads everything; an open list that finds the
        // key rereads that one row; with no key, or one not in the list, the data stays as it is.
        if (rebuild || !list->Active()) {
            list->Close();
            const QString fields = grid_->GetQueryFields();
            list->SetSQLText(card_->BuildQueryText(fields, TOrderBy::With, TQueryKind::FromCode(listKind),
                                                   TFilterConditions::With, TJoins::OfVisibleColumns, {}));
            // Uses the same field list as the full statement, so the reread row fits the list's
            // columns; a single row needs no order.
            list->RefreshSQL() = QStringList{card_->BuildQueryText(fields, TOrderBy::Without, TQueryKind::FromCode(rowKind),
                                                                   TFilterConditions::With, TJoins::OfVisibleColumns, {})};
            list->Open();
        } else if (!key.IsEmpty() && list->Locate(keyField, key)) {
            list->Refresh();
        }
    } catch (const EIBError& error) {
        // Add stays available after a failure; only the commands that need a current row are
        // withdrawn.
        card_->SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        ProcessDatabaseError(card_->LocalDataModule, error, errorCode, card_, {}, true);
        return TOpened::Failed;
    }
    // Evaluated even when nothing was reloaded, so the offered commands match the rows after every
    // call that did not fail.
    const bool rows = list->Active() && !list->IsEmpty();
    if (rows)
        card_->SupportedActions.Add(TDBActionGroup::RecordCommands);
    else
        card_->SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
    return rows ? TOpened::Rows : TOpened::Empty;
}

void TCardRecordList::ReportCount(TEXIBQuery* work, std::int32_t listKind, std::int32_t errorCode,
                                  TDBFCustomAction* action) const
{
    // The lambda may capture by reference because ReportRowCount calls it before returning and
    // does not keep it.
    ReportRowCount(card_, work->Query(), [&](TIBQuery* q) {
        q->SetSQLText(card_->BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                            TQueryKind::FromCode(listKind), TFilterConditions::Without,
                                            TJoins::OfVisibleColumns, {}));
    }, errorCode, action);
}

bool TCardRecordList::DeleteCurrent(TEXIBQuery* work, std::int32_t deleteKind, const QString& question,
                                    std::int32_t errorCode) const
{
    Variant id;
    grid_->GetRecordId(id);
    // Without a current row it stops before any question is asked. The caller gets the same false
    // as for a refusal or an error, so only true calls for reloading the list.
    if (id.IsEmptyOrNull())
        return false;
    return DeleteRowAsked(card_, work, question,
                          card_->BuildQueryText({}, TOrderBy::Without, TQueryKind::FromCode(deleteKind),
                                                TFilterConditions::Without, TJoins::OfVisibleColumns, {}),
                          Variant(VarToId(id)), errorCode);
}

} // namespace rz::lookups
