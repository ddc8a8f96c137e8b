/*
 * Helpers for windows that pick records through grids: an edit transaction that ends at most once
 * per opening, selected ids read from a grid, and a paired refresh of an available and a chosen
 * list. The transaction scope holds its state in one flag, set by Open and cleared by Keep or
 * Undo. The rest are free functions that keep no state between calls.
 */
#include "filters/SelectionWindows.h"

#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"

#include <QAction>

namespace rz::selectors {

TSelectorEditScope::TSelectorEditScope(TEXIBQuery* query, const QString& name, bool ownTransaction)
    : query_(query), name_(name), ownTransaction_(ownTransaction)
{
}

void TSelectorEditScope::PrepareTransaction(TLocalDataModule* dataModule, bool ownTransaction)
{
    // Only an own transaction gets these parameters; a shared one keeps its settings. With nowait,
    // a lock conflict raises an error at once instead of blocking the window.
    if (ownTransaction)
        dataModule->GetTransaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                                  QStringLiteral("rec_version"), QStringLiteral("nowait")};
}

void TSelectorEditScope::Open()
{
    query_->StartTransaction(name_, ownTransaction_);
    open_ = true;
}

void TSelectorEditScope::Keep()
{
    if (!open_)
        return;
    // Cleared before the commit, so even if that call throws, a later Keep or Undo does nothing.
    open_ = false;
    query_->Commit(name_, ownTransaction_);
}

void TSelectorEditScope::Undo()
{
    if (!open_)
        return;
    open_ = false;
    query_->Rollback(name_, ownTransaction_);
}

QList<int> SelectedIds(TDBExtGrid* grid)
{
    QList<int> ids;
    // "12, 7,," yields 12 and 7; a part that is not a number becomes 0.
    for (const QString& id : grid->GetSelectedIds().split(u',', Qt::SkipEmptyParts))
        ids << id.trimmed().toInt();
    return ids;
}

QString SelectedIdsText(TDBExtGrid* grid)
{
    QStringList texts;
    for (int id : SelectedIds(grid))
        texts << QString::number(id);
    return texts.join(u',');
}

void RequeryTwoLists(TDBExtGrid* available, TDBExtGrid* chosen, const std::function<void(int, TIBQuery*)>& prepare,
                     const std::function<void(const EIBError&)>& report, bool editable, QAction* toRight,
                     QAction* allToRight, QAction* toLeft, QAction* allToLeft)
{
    TDBExtGrid* grids[] = {available, chosen};
    TBookmark marks[2];
    for (int i = 0; i < 2; ++i) {
        TIBQuery* query = grids[i]->DataSet();
        // Positions are taken before the loop below closes the queries; an inactive or empty list
        // leaves its bookmark invalid.
        if (query->Active() && !query->IsEmpty())
            marks[i] = query->GetBookmark();
    }
    try {
        for (int i = 0; i < 2; ++i) {
            TIBQuery* query = grids[i]->DataSet();
            query->Close();
            prepare(i, query);
        }
        for (TDBExtGrid* grid : grids)
            grid->DataSet()->Open();
    } catch (const EIBError& error) {
        // Execution continues after the report, so a list that failed to open counts as unfilled
        // and its move actions are disabled.
        report(error);
    }
    const auto filled = [](TDBExtGrid* grid) { return grid->DataSet()->Active() && !grid->DataSet()->IsEmpty(); };
    toRight->setEnabled(editable && filled(available));
    toLeft->setEnabled(editable && filled(chosen));
    allToRight->setEnabled(toRight->isEnabled());
    allToLeft->setEnabled(toLeft->isEnabled());
    QAction* moves[] = {toRight, toLeft};
    // Index 0 pairs the available list with toRight, index 1 the chosen list with toLeft. An
    // enabled action implies an open, non-empty list, so a read-only window skips repositioning.
    for (int i = 0; i < 2; ++i)
        if (marks[i].IsValid() && moves[i]->isEnabled() && grids[i]->DataSet()->GotoBookmark(marks[i]))
            grids[i]->ShowCurrentRecord();
}

void SetStateColumn(TDBExtGridColumn* column, int width)
{
    // Entries pair by index: "0" shows blank, "1" shows a cross.
    column->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    column->PickList = {QString(), QStringLiteral("\u00D7")};
    column->Alignment = taCenter;
    column->AutoFitColWidth = false;
    column->SetWidth(width);
    column->MinWidth = width;
    column->MaxWidth = width;
}

int ExecuteForIds(TIBQuery* query, const QString& parameter, const QList<int>& ids)
{
    // Sums affected rows over all runs: an empty list gives 0, and a repeated id runs again.
    int touched = 0;
    for (int id : ids) {
        query->ParamByName(parameter).SetAsInteger(id);
        query->ExecSQL();
        touched += int(query->RowsAffected());
    }
    return touched;
}

int ShowWhileReset(QWidget* owner, const std::function<TDBExtForm*()>& make)
{
    try {
        // A form closed by reset is replaced by a new one from make; any other close returns its
        // result. An exception ends the loop with 2.
        for (;;) {
            TDBExtForm* form = make();
            const int result = form->Execute();
            // The closed window frees itself once the event loop runs again: its flag is read first.
            if (!form->ClosedByReset)
                return result;
        }
    } catch (const std::exception& error) {
        const auto* ex = dynamic_cast<const Exception*>(&error);
        ShowMessageBox(owner, ex ? ex->Message() : QString::fromLocal8Bit(error.what()), MB_ICONERROR);
        return 2;
    }
}

} // namespace rz::selectors
