/*
 * Keeps the detail area in step with the current row of the task list. A row move goes through
 * FollowCurrentRow, which closes the content and restarts the window's timer; Update reads the
 * content and ends in Open, which reads both lists through openList. The setters of the three
 * parts close the query of a part being hidden, lay the area out in setContentAreaVisible and read
 * again only in a visible window. No state is kept here: queries, panels, actions and remembered
 * extents belong to the window. PrintDocumentInfo and ShowOriginals work on the current row of the
 * linked documents.
 */
#include "tasks/registers/TasksRegisterDetails.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DetailPanels.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "lookups/Disr.h"
#include "platform/Format.h"
#include "platform/ResourceString.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/Reportsengine.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "shell/Asr.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/TasksAccForm.h"
#include "tasks/registers/TasksRegisterCommands.h"

#include <QAction>
#include <QGroupBox>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Takes a linked document's type, index and date, in that order; ShowOriginals wraps the result in
// its caption.
const ResourceString _strDocTitleTemplate("TasksAcc", "%s %s від %s");

} // namespace

// Only binds the reference, so the window may still be building its controls at this point.
TTasksRegisterDetails::TTasksRegisterDetails(TTasksAccForm& window) : w_(window) {}

void TTasksRegisterDetails::FollowCurrentRow()
{
    // Without the timer the move is ignored altogether, the update of the actions included.
    if (!w_.TasksContentTimer)
        return;
    w_.UpdateActions();
    // Stopping and starting again restarts the wait, so a quick run of moves ends in one reading.
    // The content query closes at once, while the memo keeps its text until Update replaces it.
    w_.TasksContentTimer->stop();
    if (w_.content_)
        w_.content_->Query()->Close();
    if (w_.DetailPanel->isVisible())
        w_.TasksContentTimer->start();
}

void TTasksRegisterDetails::openList(bool documents)
{
    TIBQuery* q = (documents ? w_.linkedDocs_ : w_.accomplices_)->Query();
    // Closed before the tests below, so that a list whose panel is hidden, or which has no
    // statement, ends up closed and not with the rows of an earlier task.
    q->Close();
    if (!(documents ? w_.DocumentsPanel : w_.AccomplicesPanel)->isVisible() || q->SQL().join(QString()).trimmed().isEmpty())
        return;
    TIBQuery* parts = w_.taskParts_->Query();
    // With no current task both keys become null. The co-executors' statement compares with them,
    // and a comparison with null holds for no row, so that list opens empty.
    const bool current = parts->Active() && !parts->IsEmpty();
    if (TParam* p = q->FindParam(QStringLiteral("TASK_ID")))
        p->SetValue(current ? parts->FieldByName(QStringLiteral("TASK_ID")).Value() : Variant::Null());
    // Looked up and not demanded: the linked documents' own statement has only TASK_ID, the
    // co-executors' has both.
    if (TParam* p = q->FindParam(QStringLiteral("TASK_PART_ID")))
        p->SetValue(current ? parts->FieldByName(QStringLiteral("TASK_PART_ID")).Value() : Variant::Null());
    q->Open();
    (documents ? w_.DocumentsGrid : w_.AccomplicesGrid)->SyncCurrentRecord();
}

// Reopens both lists from scratch, so the place in each is lost; ReadAgain is the way to spare one
// of them.
void TTasksRegisterDetails::Open()
{
    openList(false);
    openList(true);
    w_.UpdateActions();
}

void TTasksRegisterDetails::ReadAgain(bool documents, bool refresh)
{
    TIBQuery* accomplices = w_.accomplices_->Query();
    if (documents) {
        openList(true);
    } else if (refresh && accomplices->Active() && w_.AccomplicesPanel->isVisible()) {
        // Taken only for an open list in a visible panel; in other cases openList decides whether
        // there is anything to read.
        accomplices->Refresh();
        w_.AccomplicesGrid->SyncCurrentRecord();
    } else {
        openList(false);
    }
    // An open document list is left alone and keeps its place. A closed one is tried again, which
    // does nothing more while its panel is hidden.
    if (!documents && !w_.linkedDocs_->Query()->Active())
        openList(true);
    w_.UpdateActions();
}

void TTasksRegisterDetails::Update()
{
    if (!w_.TasksContentTimer || !w_.taskParts_)
        return;
    // A pending timer would only repeat the reading that is done now.
    w_.TasksContentTimer->stop();
    TIBQuery* c = w_.content_->Query();
    c->Close();
    TIBQuery* parts = w_.taskParts_->Query();
    // With no row the memo must be emptied by hand, since the content query stays closed; Open
    // still runs, to bring the lists to null keys.
    if (!parts->Active() || parts->IsEmpty()) {
        w_.TaskContentMemo->clear();
        Open();
        return;
    }
    if (w_.TaskContentPanel->isVisible()) {
        c->ParamByName(QStringLiteral("TASK_ID")).SetValue(parts->FieldByName(QStringLiteral("TASK_ID")).Value());
        // Two switches packed in one number: 1 for the content by the list of tasks, 2 for the
        // descending order. Both checked give 3, the order alone 2.
        c->ParamByName(QStringLiteral("FULLCONTENT"))
            .SetAsInteger((w_.acByTasksList->isChecked() ? 1 : 0) + (w_.acDescTasksOrder->isChecked() ? 2 : 0));
        c->ParamByName(QStringLiteral("CONTENTTEMPLATE")).SetAsString(w_.TaskContentTemplate);
        w_.TaskContentBox->setTitle(w_.acByTasksList->isChecked() ? TasksContentOfListText : TasksContentOfTaskText);
        c->Open();
        // No row and a null content both give an empty text, so the previous task's content does
        // not linger.
        w_.TaskContentMemo->setPlainText(c->IsEmpty() || c->FieldByName(QStringLiteral("TASK_CONTENT")).IsNull()
                                          ? QString()
                                          : c->FieldByName(QStringLiteral("TASK_CONTENT")).AsString());
    }
    Open();
}

// ---- Detail panels ----------------------------------------------------------------------------

void TTasksRegisterDetails::setContentAreaVisible()
{
    // isHidden tells what was asked of the panel itself, while isVisible is false as long as the
    // window is not shown; the layout must come out right then too.
    const bool content = !w_.TaskContentPanel->isHidden() || w_.AccomplicesArea.Shown();
    w_.ContentArea.SetShown(content);
    const bool any = content || w_.LinkedDocsArea.Shown();
    // The area gets a height only when SetShown returns true and something is shown. With
    // TasksHeight 200 and LinkedDocsHeight 150 it is 350 for both halves, 150 for the documents
    // alone.
    if (w_.DetailArea.SetShown(any) && any)
        w_.DetailArea.Place((content ? w_.TasksHeight : 0) + (w_.LinkedDocsArea.Shown() ? w_.LinkedDocsHeight : 0),
                         w_.ScaleValue(TasksMinHeight));
    if (content && w_.LinkedDocsArea.Shown())
        w_.DocumentsSplitter->setSizes({w_.TasksHeight, w_.LinkedDocsHeight});
    // A width for the co-executors has a meaning only beside the content; alone they take the
    // whole width.
    if (!w_.TaskContentPanel->isHidden() && w_.AccomplicesArea.Shown())
        w_.AccomplicesArea.Place(w_.AccomplicesWidth, w_.ScaleValue(ContentMinWidth));
}

bool TTasksRegisterDetails::PartFits(bool documents) const
{
    // Sizes mean nothing before the window is shown (the settings restore the parts then).
    if (!w_.isVisible())
        return true;
    // One pixel more is asked when the other half is already shown: a handle 5 wide counts as 5 or
    // 6.
    const int handle = w_.DetailSplitter->handleWidth();
    if (documents)
        return w_.LinkedDocsArea.Shown()
               || rz::forms::FitsBelow(*w_.TasksPanel, w_.DocumentsPanel->minimumHeight(), handle + (w_.ContentArea.Shown() ? 1 : 0));
    return w_.ContentArea.Shown()
           || rz::forms::FitsBelow(*w_.TasksPanel, w_.ContentAndAccomplPanel->minimumHeight(),
                                   handle + (w_.LinkedDocsArea.Shown() ? 1 : 0));
}

void TTasksRegisterDetails::UpdateViewActions()
{
    // This one action is tested for all three, so the other two must exist by the time it does.
    if (!w_.acLinkedDocsView)
        return;
    // The content and the co-executors share one area and so one answer: once either is shown, the
    // other can be added beside it.
    for (QAction* a : {w_.acTaskContentView, w_.acAccomplicesView})
        a->setEnabled(PartFits(false));
    w_.acLinkedDocsView->setEnabled(PartFits(true));
}

void TTasksRegisterDetails::SetTaskContentVisible(bool show)
{
    // Also ends a repeated call: if checking the action below leads back here, the panel is
    // already in the asked state.
    if (show == !w_.TaskContentPanel->isHidden())
        return;
    if (!show) {
        w_.content_->Query()->Close();
        // The width must be noted while the content is still beside the co-executors; after the
        // panel goes they spread over the whole area.
        w_.AccomplicesArea.Remember();
    }
    w_.TaskContentPanel->setVisible(show);
    w_.acTaskContentView->setChecked(show);
    setContentAreaVisible();
    // Before the window is shown nothing is read. Update is needed and not Open, because only
    // Update reads the content.
    if (show && w_.isVisible())
        Update();
}

void TTasksRegisterDetails::SetAccomplicesVisible(bool show)
{
    if (show == w_.AccomplicesArea.Shown())
        return;
    if (!show) {
        // Beside the content only: alone it spans the whole width.
        if (!w_.TaskContentPanel->isHidden())
            w_.AccomplicesArea.Remember();
        // Closed so that a hidden part holds no rows; openList will not open it again until the
        // panel is visible.
        w_.accomplices_->Query()->Close();
    }
    w_.AccomplicesPanel->setVisible(show);
    w_.acAccomplicesView->setChecked(show);
    setContentAreaVisible();
    // Comes after the layout, since openList tests whether the panel is visible. The linked
    // documents are reopened as well.
    if (show && w_.isVisible())
        Open();
}

void TTasksRegisterDetails::SetLinkedDocsVisible(bool show)
{
    if (show == w_.LinkedDocsArea.Shown())
        return;
    if (!show)
        w_.linkedDocs_->Query()->Close();
    w_.LinkedDocsArea.SetShown(show);
    w_.acLinkedDocsView->setChecked(show);
    setContentAreaVisible();
    if (show && w_.isVisible())
        Open();
}

// ---- Linked documents -------------------------------------------------------------------------

namespace {

// The linked-documents list codes an incoming document as 3.
constexpr int kIncomingJournalType = 3;

} // namespace

// Builds a chain of data sets, each fed by the row of the one before: the document's key, its
// data, its tasks, their parts. The user's data stands outside the chain.
void TTasksRegisterDetails::PrintDocumentInfo()
{
    TIBQuery* docs = w_.linkedDocs_ ? w_.linkedDocs_->Query() : nullptr;
    if (!docs || !docs->Active() || docs->IsEmpty() || !w_.ServiceQuery)
        return;
    // A null journal type becomes 0, so such a document is printed with the complaint's procedures
    // and template.
    const bool incoming = VarToIntDef(docs->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).Value(), 0)
                          == kIncomingJournalType;
    // The journal's own template is preferred: its id, not its type, is the suffix.
    const Variant journal = docs->FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
    TIBQuery* pages = w_.ServiceQuery->Query();
    // The queries are owned here, outside the try block, and the engine gets bare pointers to
    // them; they must outlive it.
    std::vector<std::unique_ptr<TIBQuery>> queries;
    const auto add = [&](const QString& sql) {
        queries.push_back(std::make_unique<TIBQuery>(w_.Database, w_.ServiceQuery->Transaction()));
        queries.back()->SetSQLText(sql);
        return queries.back().get();
    };
    try {
        pages->Close();
        // A single row that carries the key as the head of the chain; the CAST gives the parameter
        // a type, which a bare one in a select list would lack.
        pages->SetSQLText(QStringLiteral("SELECT CAST(:DOC_ID AS INTEGER) AS DOC_ID FROM RDB$DATABASE"));
        pages->ParamByName(QStringLiteral("DOC_ID")).SetValue(docs->FieldByName(QStringLiteral("DOC_ID")).Value());
        pages->Open();
        TIBQuery* doc = add(QStringLiteral("SELECT * FROM ")
                            + (incoming ? QStringLiteral("WF$GETINCOMINGDOCINFOREPORT") : QStringLiteral("COMPL$GETCOMPLAINTINFOREPORT"))
                            + QStringLiteral("(:DOC_ID)"));
        TIBQuery* tasks = add(QStringLiteral("SELECT * FROM COMPL$GETDOCTASKSREPORT(:REG_JOURNAL_TYPE,:")
                              + (incoming ? QStringLiteral("INCOMING_DOC_ID") : QStringLiteral("COMPLAINT_ID")) + QStringLiteral(",1)"));
        TIBQuery* parts = add(QStringLiteral("SELECT * FROM COMPL$GETDOCTASKPARTSREPORT(:TASK_ID,:TASK_TYPE)"));
        TIBQuery* user = add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        // A statement the server refuses fails here, before the engine is made.
        for (TIBQuery* q : {doc, tasks, parts, user})
            q->Prepare();
        user->Open();
        auto engine = std::make_unique<TRoradozuroReportEngine>(&w_, w_.Database, nullptr, 0x77FF);
        engine->WindowCode = TTasksAccForm::CallerCode;
        engine->AddDataSet(QStringLiteral("Pages"), pages, true);
        engine->DataSet(engine->AddDataSet(QStringLiteral("DocData"), doc, true))->SetMasterSource(pages);
        engine->DataSet(engine->AddDataSet(QStringLiteral("TasksData"), tasks, true))->SetMasterSource(doc);
        engine->DataSet(engine->AddDataSet(QStringLiteral("TaskPartsData"), parts, true))->SetMasterSource(tasks);
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        if (engine->LoadTemplate(incoming ? QStringLiteral("IDCINFOREP") : QStringLiteral("CCINFOREP"), journal, 2)) {
            engine->Report()->OnReportError = [this](const QString& message) {
                ShowMessageBox(&w_, message, MB_OK | MB_ICONERROR);
            };
            if (w_.OnPrepareReportEngine)
                w_.OnPrepareReportEngine(*engine);
            engine->ExecuteAction(TDBActionClass(typeid(TDBFPrintPreview)), nullptr, TClearLastReport::Yes, -1.0);
        } else if (const QString text = engine->GetErrorText(); !text.isEmpty()) {
            ShowMessageBox(&w_, text, MB_OK | MB_ICONERROR);
        }
        // The engine goes first because it points to the queries, then the queries, and only then
        // is the service transaction committed.
        engine.reset();
        queries.clear();
        pages->Close();
        w_.commitService();
    } catch (const EIBError& error) {
        // Leaving the try block has already destroyed the engine, so the queries can be dropped
        // before the error is reported.
        queries.clear();
        w_.reportDatabaseError(error, TTasksAccForm::CallerCode);
    }
}

void TTasksRegisterDetails::ShowOriginals()
{
    // A missing module is told to the user, while a missing current document below just ends the
    // call.
    if (!w_.OriginalsModule) {
        ShowMessageBox(&w_, Asr::_msgModuleFunctionDontExists, MB_OK | MB_ICONWARNING);
        return;
    }
    TIBQuery* docs = w_.linkedDocs_ ? w_.linkedDocs_->Query() : nullptr;
    if (!w_.DocumentsPanel->isVisible() || !docs || !docs->Active() || docs->IsEmpty())
        return;
    w_.DocumentsGrid->clearSelection();
    const auto text = [docs](const char* name) {
        TField& f = docs->FieldByName(QString::fromLatin1(name));
        return f.IsNull() ? QString() : f.AsString();
    };
    TField& date = docs->FieldByName(QStringLiteral("DOC_DATE"));
    TDocOriginalsFilter filter;
    filter.MailFiller = AskEMailSendParams;
    // The list codes an incoming document as 3; its originals are of kind 1.
    filter.DocumentKind =
        VarToIntDef(docs->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).Value(), 0) == kIncomingJournalType ? 1 : 0;
    filter.DocumentId = docs->FieldByName(QStringLiteral("DOC_ID")).Value();
    filter.Caption = Format(Disr::_strDocOriginalCaption,
                            QStringList{Format(_strDocTitleTemplate,
                                               QStringList{text("DOC_TYPE_NAME"), text("DOC_INDEX"),
                                                           date.IsNull() ? QString() : DateToStr(date.AsDateTime())})});
    filter.ReadOnly = true;
    OpenWindowByCode(wcDocOriginalsList, &w_, true, &filter, nullptr, nullptr, false);
}
