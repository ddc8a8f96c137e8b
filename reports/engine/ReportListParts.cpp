/*
 * Builds a database list inside a form and runs its records count. CreateReportListParts comes
 * first, because the reload guard, the menu and the pop-up handler all work from the parts it
 * returns; columns and the list query are then added to the grid in it. A second list in the same
 * form shares the first one's window commands, which are found again through an object kept among
 * the form's children, but gets grid actions of its own. The count runs on a query the caller
 * hands in, and CountReportListForAction also ends that query's transaction.
 */
#include "reports/engine/ReportListParts.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/Reportsengine.h"

#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The window commands a window's first list made, kept with the window for its other lists.
class TWindowCommands : public QObject {
public:
    // Owned by the form, so the copy lives as long as the form does. It is taken before the pop-up
    // menu is made, so PopupMenu in it is null.
    TWindowCommands(QObject* form, const TReportListParts& parts) : QObject(form), Parts(parts)
    {
        setObjectName(QStringLiteral("rzReportListCommands"));
    }
    TReportListParts Parts;
};

// Looks through the form's direct children only. The kept class has no Q_OBJECT macro, so
// dynamic_cast is what tells it apart. Null means that no list has been made in this form yet.
const TReportListParts* windowCommandsOf(TDBExtForm* form)
{
    for (QObject* child : form->children())
        if (auto* kept = dynamic_cast<TWindowCommands*>(child))
            return &kept->Parts;
    return nullptr;
}

void keepWindowCommands(TDBExtForm* form, const TReportListParts& parts) { new TWindowCommands(form, parts); }

// In a window of two lists the keys of a list's grid commands answer in that list, so that the
// key reaches the command of the list that has the focus, and only that one.
void keepGridKeysInList(TDBExtForm* form, const TReportListParts& parts)
{
    // A shortcut of this context answers in the widget that holds the action and in its children.
    // The action must therefore leave the form first: held there, it would answer in both lists,
    // and the same key of two lists would be ambiguous. For a third list this runs on the first
    // list's actions again, which merely puts them back on the same grid.
    for (QAction* action : std::initializer_list<QAction*>{parts.acSort, parts.acVisible, parts.acSortManager, parts.acColManager}) {
        form->removeAction(action);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        parts.Grid->addAction(action);
    }
}

} // namespace

TReportListReload::TReportListReload(const TReportListParts& parts) : box_(parts.Box), grid_(parts.Grid)
{
    if (!box_)
        return;
    // The focus has to be read before the box is disabled, because disabling moves it elsewhere.
    QWidget* focused = box_->window()->focusWidget();
    inBox_ = focused && box_->isAncestorOf(focused);
    if (inBox_)
        focused_ = focused;
    box_->setEnabled(false);
}

TReportListReload::~TReportListReload() { Enable(); }

void TReportListReload::Enable()
{
    // An explicit Enable followed by the destructor does its work once: the second call finds the
    // box enabled and leaves the focus where the user may have moved it since. The box is a
    // QPointer, so a box destroyed during the reload ends here too.
    if (!box_ || box_->isEnabled())
        return;
    box_->setEnabled(true);
    if (!inBox_)
        return;
    // A control that was deleted reads as null here, and one that was hidden fails the visibility
    // test; both give way to the grid. Visibility is asked relative to the window, so a window not
    // shown yet does not count as hiding the control.
    QWidget* back = focused_ && focused_->isVisibleTo(box_->window()) ? focused_.data() : grid_.data();
    if (back && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
}

TReportListParts CreateReportListParts(TDBExtForm* form, const QString& boxCaption, const QString& idField,
                                       const QString& settingsPath)
{
    TReportListParts p;
    p.Box = new TLazyGroupBox(form);
    p.Box->setObjectName(QStringLiteral("ListBox"));
    p.Box->setTitle(boxCaption);
    auto* layout = new QVBoxLayout(p.Box);
    p.Grid = new TDBExtGrid(p.Box);
    p.Grid->setObjectName(QStringLiteral("ReportsGrid"));
    p.Grid->RecordIdFieldName = idField;
    p.Grid->DefaultSettingsPath = settingsPath;
    p.Grid->DynamicQueryFields = true;
    p.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    p.Grid->horizontalHeader()->setSectionsMovable(true);
    p.Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    p.Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(p.Grid);

    // A window of two lists has one set of window commands, made with its first list: each of
    // their keys reaches one command (two would leave the key to neither), which acts on the
    // list that has the focus.
    const TReportListParts* first = windowCommandsOf(form);
    // The shared commands are the same objects in both lists' parts, so a change to one of them
    // through either list shows in both.
    if (first) {
        p.acRecordsCount = first->acRecordsCount;
        p.acRefreshRecords = first->acRefreshRecords;
        p.acSaveSettings = first->acSaveSettings;
        p.acResetSettings = first->acResetSettings;
        p.acActivateDataGrid = first->acActivateDataGrid;
    } else {
        rz::pickers::NewWindowActions(form, p.acRecordsCount, p.acRefreshRecords, p.acSaveSettings, p.acResetSettings,
                                      p.acActivateDataGrid);
    }
    p.acSort = new TDBGSortAction(form);
    p.acVisible = new TDBGVisibleAction(form);
    p.acSortManager = new TDBGSortManagerAction(form);
    p.acColManager = new TDBGColManagerAction(form);
    rz::pickers::AddGridActions(form, p.Grid, {p.acSort, p.acVisible, p.acSortManager, p.acColManager});
    // The first list's keys are confined to its grid only now, when a second list appears; in a
    // window of one list they stay as AddGridActions set them.
    if (first) {
        keepGridKeysInList(form, *first);
        keepGridKeysInList(form, p);
    } else {
        keepWindowCommands(form, p);
    }
    p.PopupMenu = new QMenu(form);
    p.PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The parts are captured by value, so this must come after PopupMenu is assigned. The four
    // grid actions are pointed at this grid before the menu opens; their changes reach the menu's
    // items through the changed signal.
    QObject::connect(p.Grid, &QWidget::customContextMenuRequested, form, [p](const QPoint& at) {
        TDBFCustomAction::UpdateAll();
        for (TDBGActions* action : {p.acSort, p.acVisible, p.acSortManager, p.acColManager})
            action->UpdateTarget(p.Grid);
        p.PopupMenu->popup(p.Grid->viewport()->mapToGlobal(at));
    });
    return p;
}

TDBExtGridColumn* AddReportListColumn(TDBExtForm* form, TDBExtGrid* grid, int width, const QString& caption,
                                      const QString& field, const QString& hint, bool canBeHidden)
{
    TDBExtGridColumn* column = grid->Columns().Add();
    column->FieldName = field;
    column->Title.Caption = caption;
    column->Title.Hint = hint;
    column->Title.TitleButton = true;
    column->SetCanBeHide(canBeHidden);
    column->SetWidth(form->ScaleValue(width));
    // The grid is told of the change only when the column has its field, title and scaled width.
    grid->ColumnsChanged(true);
    return column;
}

// Adds up what the grid needs and what the form has around it. With columns of 600, no row header,
// a frame of 1 and a scroll bar of 16, the room is 618; a form 500 wide with a grid of 480 has 20
// around it, so the form becomes 638 wide. The form is never narrowed, and its height stays.
void WidenToReportListColumns(QWidget* form, TDBExtGrid* grid)
{
    int columns = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (grid->Columns()[i]->Visible())
            columns += grid->Columns()[i]->Width();
    const int rowHeader = grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->sizeHint().width();
    const int room = columns + rowHeader + 2 * grid->frameWidth()
                     + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // Pending layout changes are applied first; otherwise the two widths below could be stale and
    // their difference wrong.
    if (QLayout* layout = form->layout())
        layout->activate();
    const int frames = form->width() - grid->width();
    if (room + frames > form->width())
        form->resize(room + frames, form->height());
}

TEXIBQuery* AddReportListQuery(TDBExtForm* form, TDBExtGrid* grid, std::int32_t cursorMode, TEXIBQuery* master)
{
    TEXIBQuery* query = form->LocalDataModule->AddQuery(true, false, cursorMode);
    // The parameters are set before the query is first opened; opening it is left to the caller.
    query->Transaction()->Params() = rzreports::ReadTransactionParams();
    if (master)
        query->Query()->SetMasterSource(master->Query());
    grid->SetDataSet(query->DataSource()->DataSet());
    return query;
}

// Each item is a stand-alone copy of its action, owned by the menu. Separators are left out of the
// returned list, so its positions differ from those of the argument: the eight entries of the
// single-command menu below give five items, with the refresh at index 4.
QList<QAction*> BuildReportListMenu(TReportListParts& parts, const QList<QAction*>& actions)
{
    QList<QAction*> items;
    for (QAction* action : actions) {
        if (!action) {
            parts.PopupMenu->addSeparator();
            continue;
        }
        auto* item = new QAction(parts.PopupMenu);
        // Visibility is not copied, so an item the window hides stays hidden when its action
        // changes.
        const auto show = [item, action] {
            item->setText(action->text());
            item->setIcon(action->icon());
            item->setToolTip(action->toolTip());
            item->setEnabled(action->isEnabled());
            item->setShortcut(action->shortcut());
        };
        show();
        // The item is the connection's context, so the updates end when the menu deletes it.
        QObject::connect(action, &QAction::changed, item, show);
        QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
        parts.PopupMenu->addAction(item);
        items << item;
    }
    return items;
}

QList<QAction*> BuildReportListMenu(TReportListParts& parts, QAction* command)
{
    return BuildReportListMenu(parts, {command, nullptr, parts.acRecordsCount, nullptr, parts.acSortManager,
                                       parts.acColManager, nullptr, parts.acRefreshRecords});
}

std::int64_t CountReportListRecords(TEXIBQuery* query, const QString& statement,
                                    const std::function<void(TIBQuery*)>& setParams)
{
    TIBQueryEx* q = query->Query();
    // The query may still be open from another use. The parameters are set after the text, because
    // they belong to the statement. The transaction stays open for the caller to end.
    q->Close();
    q->SetSQLText(statement);
    if (setParams)
        setParams(q);
    q->Open();
    const std::int64_t count = q->FieldByName(QStringLiteral("RESULT")).AsInt64();
    q->Close();
    return count;
}

void CountReportListForAction(TDBExtForm* form, TDBFCustomAction* action, TEXIBQuery* query, const QString& statement,
                              std::int32_t errorCode, const std::function<void(TIBQuery*)>& setParams)
{
    // Null for an action of another class: the count still runs and the transaction still ends,
    // but there is no message to fill.
    auto* report = dynamic_cast<TDBFCustomLocalReportAction*>(action);
    TIBTransaction* transaction = query->Transaction();
    try {
        const std::int64_t count = CountReportListRecords(query, statement, setParams);
        if (report)
            report->FormatMessage({Variant::FromInt64(count)});
        // The commit is inside the try block, so its failure is handled like that of the count,
        // and the message, though formatted, is not marked ready.
        if (transaction->InTransaction())
            transaction->Commit();
    } catch (const EIBError& e) {
        if (transaction->InTransaction())
            transaction->Rollback();
        ProcessDatabaseError(form->LocalDataModule, e, errorCode, form, nullptr, true);
        return;
    }
    if (report) {
        report->SetMessageReady(true);
        report->SetMessageOwner(form);
    }
}
