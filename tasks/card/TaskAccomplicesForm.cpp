#include "tasks/card/TaskAccomplicesForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/CardRecordList.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/card/TaskCardColumns.h"

#include <QBoxLayout>
#include <QAction>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("TaskAccomplices", text)
const ResourceString _strCaption = RS("Співвиконавці доручення ");
const ResourceString _strDocTitleTemplate = RS("%s від %s");
const ResourceString _strListBox = RS("Перелік співвиконавців доручення");
const ResourceString _strStages = RS("Хід виконання");
const ResourceString _strStagesHint = RS("Перелік етапів виконання доручення");
const ResourceString _strClose = RS("Зачинити");
const ResourceString _strCloseHint = RS("Зачинити поточне вікно");
const ResourceString _strNoFilter = RS("Не задано доручення, співвиконавців якого треба показати.");
#undef RS

const QString kSettingsName = QStringLiteral("TaskAccomplices");
constexpr int kButtonsStrip = 31;

const QString kQueriedFields = QStringLiteral(
    "P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_CONTENT,P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME,"
    "P.TASK_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,AR.MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TASK_STAGES_MAP,"
    "AR.MANAGER_TERM_CHANGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,"
    "AR.EXECUTIVE_TASK_STAGES_MAP,AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,P.TASK_STAGE_TYPE,"
    "P.TASK_PART_PARAMS");

QString valueText(const Variant& value)
{
    return value.IsEmptyOrNull() ? QString() : value.ToString();
}

} // namespace

TTaskAccomplicesForm::TTaskAccomplicesForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                           bool modal, TDBFormFilter* openParams)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, modal, openParams)
{
    setObjectName(QStringLiteral("TaskAccomplicesForm"));
    TaskFilter = dynamic_cast<TTaskStagesFilter*>(openParams);
    if (!TaskFilter)
        throw Exception(_strNoFilter);
    buildWindow();
    buildActions();

    QString caption = _strCaption;
    const QString manager = valueText(TaskFilter->TaskData.GetValue(2));
    if (!manager.isEmpty()) {
        caption += manager;
        const QString executive = valueText(TaskFilter->TaskData.GetValue(5));
        if (!executive.isEmpty())
            caption += QStringLiteral(" => ") + executive;
        const Variant date = TaskFilter->TaskData.GetValue(0);
        if (!date.IsEmptyOrNull())
            caption = Format(_strDocTitleTemplate, QStringList{caption, DateToStr(date.ToDateTime())});
    }
    setWindowTitle(caption);
    OwnTransaction = transaction == nullptr;

    SupportedActions.Add(TDBActionGroup::RecordList).Add<TDBFMainButtonsState>();
    if (LocalDataModule && LocalDataModule->Database()) {
        listQuery_ = LocalDataModule->AddQuery(true, true, 0);
        AccomplicesGrid->SetDataSet(listQuery_->Query());
        countQuery_ = LocalDataModule->AddQuery(false, true, 0);
        if (OwnTransaction)
            LocalDataModule->GetTransaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                                           QStringLiteral("rec_version"), QStringLiteral("nowait")};
    }
}

TTaskAccomplicesForm::~TTaskAccomplicesForm()
{
    if (listQuery_)
        AccomplicesGrid->SetDataSet(nullptr);
}

TIBQuery* TTaskAccomplicesForm::ListQuery() const
{
    return listQuery_ ? listQuery_->Query() : nullptr;
}

void TTaskAccomplicesForm::buildWindow()
{
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowContextHelpButtonHint))
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ScaleValue(560), ScaleValue(300));
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    AccomplicesGroupBox = new QGroupBox(_strListBox, MainPanel);
    AccomplicesGroupBox->setObjectName(QStringLiteral("AccomplicesGroupBox"));
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(AccomplicesGroupBox);
    AccomplicesGrid = new TDBExtGrid(AccomplicesGroupBox);
    AccomplicesGrid->setObjectName(QStringLiteral("AccomplicesGrid"));
    AccomplicesGrid->DefaultQueriedFields = kQueriedFields;
    AccomplicesGrid->DynamicQueryFields = true;
    AccomplicesGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AccomplicesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(AccomplicesGroupBox))->addWidget(AccomplicesGrid);
    DeclareTaskAccomplicesColumns(AccomplicesGrid);
    QBoxLayout* row =
        LayOutPanelAndButtons(this, MainPanel, {{TaskStagesButton, "TaskStagesButton"}, {CloseButton, "CloseButton"}});
    FitMainButtonsRow(row, static_cast<QBoxLayout*>(layout()), ScaleValue(kButtonsStrip));
    AccomplicesGrid->viewport()->installEventFilter(this);
}

void TTaskAccomplicesForm::buildActions()
{
    rz::pickers::NewWindowActions(this, acRefreshRecords, acRecordsCount, acRecordActionsList, acSaveSettings,
                                  acResetSettings, acMainButtonsState, acActivateDataGrid);
    rz::pickers::NewGridActions(this, AccomplicesGrid, acSort, acVisible, acColManager, acSortManager);

    acTaskStagesList = CreateDialogAction(this, "acTaskStagesList", _strStages, _strStagesHint, QKeySequence(Qt::Key_F7));
    acTaskStagesList->setProperty("Category", QStringLiteral("TaskStagesControl"));
    acTaskStagesList->setEnabled(false);
    connect(acTaskStagesList, &QAction::triggered, this, [this] { RunUserAction(this, [this] { showTaskStages(); }); });
    acClose = CreateDialogAction(this, "acClose", _strClose, _strCloseHint, QKeySequence(Qt::Key_Escape));
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    BindActionButton(TaskStagesButton, acTaskStagesList);
    BindActionButton(CloseButton, acClose);

    PopupMenu = NewActionGroupsMenu(this, "PopupMenu",
                                    {{acTaskStagesList}, {acRecordActionsList}, {acRecordsCount},
                                     {acSortManager, acColManager}, {acRefreshRecords}});
    connect(AccomplicesGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TDBFCustomAction::UpdateAll();
        PopupMenu->popup(AccomplicesGrid->viewport()->mapToGlobal(at));
    });
    connect(AccomplicesGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (acTaskStagesList->isEnabled())
            acTaskStagesList->trigger();
    });
    AfterAction();
}

int TTaskAccomplicesForm::OriginalsDocumentType() const
{
    // The value comes from saved layouts the user can edit: it reaches the statement only as an
    // integer.
    const TDBExtGridColumn* column = FindExtColumn(AccomplicesGrid, QStringLiteral("ORIGINALS"));
    if (!column || !column->DynProps.contains(QStringLiteral("TaskDocumentType")))
        return 1;
    bool ok = false;
    const int type = column->DynProps.value(QStringLiteral("TaskDocumentType")).toString().trimmed().toInt(&ok);
    return ok ? type : 1;
}

QString TTaskAccomplicesForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions,
                                             TJoins, const QString&)
{
    QString text = QStringLiteral("SELECT ") + fields
                   + QStringLiteral(
                       " FROM TASK_PARTS_VIEW P LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,"
                       "P.TASK_OFFICIAL_ID,P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,"
                       "P.CURATOR_ID,P.EXECUTIVE_ID) AR ON 1=1 LEFT JOIN COMPL$GETTASKEXECUTIVEGUILT(P.TASK_ID,"
                       "P.TASK_PART_ID,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,P.TASK_STAGE_TYPE,P.REG_JOURNAL_BIT_PARAMS) G "
                       "ON 1=1 ");
    const TDBExtGridColumn* originals = FindExtColumn(AccomplicesGrid, QStringLiteral("ORIGINALS"));
    if (originals && originals->Visible())
        text += QStringLiteral(" LEFT JOIN COMPL$HASTASKDOCUMENTSORIGINALS(P.TASK_ID,P.TASK_PART_ID,"
                               "P.CURRENT_TASK_STAGE_ID,%1) TDO ON 1=1 ")
                    .arg(OriginalsDocumentType());
    text += QStringLiteral(" WHERE P.TASK_ID=:TASK_ID AND P.TASK_PART_ID!=:TASK_PART_ID ");
    if (orderBy == TOrderBy::With)
        text += u' ' + AccomplicesGrid->GetOrderByClause();
    return text;
}

void TTaskAccomplicesForm::SetQueryParams(TIBQuery* query, TQueryKind, const Variant&, const Variant&)
{
    if (!query)
        return;
    if (TParam* task = query->FindParam(QStringLiteral("TASK_ID")))
        task->SetValue(TaskFilter->TaskData.Key);
    if (TParam* part = query->FindParam(QStringLiteral("TASK_PART_ID")))
        part->SetValue(TaskFilter->Key);
}

void TTaskAccomplicesForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    TIBQuery* q = ListQuery();
    if (!q)
        return;
    AccomplicesGrid->clearSelection();
    AccomplicesGrid->setUpdatesEnabled(false);
    const auto finish = [this] {
        AccomplicesGrid->SyncCurrentRecord();
        AccomplicesGrid->setUpdatesEnabled(true);
    };
    try {
        q->Close();
        q->SetSQLText(BuildQueryText(AccomplicesGrid->GetQueryFields(), TOrderBy::With, qkList, TFilterConditions::With,
                                     TJoins::All, QString()));
        SetQueryParams(q, qkList, Variant(), Variant());
        q->Open();
        acTaskStagesList->setEnabled(!q->IsEmpty());
        if (isVisible())
            AccomplicesGrid->setFocus();
    } catch (const EIBError& e) {
        // The window stays open on an empty list, told as the database's error of this window.
        acTaskStagesList->setEnabled(false);
        finish();
        ProcessDatabaseError(LocalDataModule, e, wcTaskAccomplices, this, {}, true);
        return;
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TTaskAccomplicesForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !countQuery_)
        return;
    rz::lookups::ReportRowCount(this, countQuery_->Query(), [this](TIBQuery* q) {
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QString()));
        SetQueryParams(q, qkList, Variant(), Variant());
    }, wcTaskAccomplices, action);
}

void TTaskAccomplicesForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList)))
        showRecordActions();
}

void TTaskAccomplicesForm::showRecordActions()
{
    TIBQuery* q = ListQuery();
    if (!HasRows(q))
        return;
    Variant id;
    AccomplicesGrid->GetRecordId(id);
    ShowRecordActionsLog(this, QStringLiteral("TASK_PARTS"), id);
}

void TTaskAccomplicesForm::showTaskStages()
{
    TIBQuery* q = ListQuery();
    if (!HasRows(q))
        return;
    TTaskStagesFilter filter(nullptr, false);
    filter.TaskData.Key = q->FieldByName(QStringLiteral("TASK_ID")).Value();
    filter.TaskData.SetValue(7, q->FieldByName(QStringLiteral("TASK_PART_ID")).Value());
    filter.LoadTaskHeader = true;
    filter.LimitedMode = true;
    OpenWindowByCode(wcTaskStagesList, this, true, &filter, LocalDataModule ? LocalDataModule->GetTransaction() : nullptr,
                     nullptr, false);
    if (filter.Changed)
        RefreshRecords(Variant(), this, false);
}

QString TTaskAccomplicesForm::CellHint(int row, int column, int* timeout) const
{
    const QModelIndex index = AccomplicesGrid->model() ? AccomplicesGrid->model()->index(row, column) : QModelIndex();
    if (!index.isValid())
        return QString();
    QString hint = index.data(Qt::ToolTipRole).toString();
    TIBQuery* q = ListQuery();
    if (!HasRows(q)
        || AccomplicesGrid->Columns()[column] != FindExtColumn(AccomplicesGrid, QStringLiteral("TASK_STAGE_TYPE")))
        return hint;
    for (int i = 0; i < q->FieldCount(); ++i) {
        if (q->Fields(i).FieldName() != QStringLiteral("TASK_STAGE_CONTENT"))
            continue;
        const TField& content = q->RowField(row, i);
        if (content.IsNull())
            return hint;
        hint += QStringLiteral("\r\n") + content.AsString();
        // The stage's text makes the hint longer: it stays up twice as long.
        if (timeout)
            *timeout = 2 * 10000;
        break;
    }
    return hint;
}

bool TTaskAccomplicesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched == AccomplicesGrid->viewport()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = AccomplicesGrid->indexAt(help->pos());
        int timeout = -1;
        const QString hint = index.isValid() ? CellHint(index.row(), index.column(), &timeout) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, AccomplicesGrid->viewport(), QRect(), timeout);
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

void TTaskAccomplicesForm::SetShowMainButtons(bool show)
{
    if (show == MainButtonsShown)
        return;
    const int strip = ScaleValue(kButtonsStrip);
    MainButtonsShown = show;
    setMinimumHeight(std::max(0, minimumHeight() + (show ? strip : -strip)));
    ShowMainButtonsStrip(this, {TaskStagesButton, CloseButton}, show, strip);
}

QString TTaskAccomplicesForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(kSettingsName, !forSaving);
}
