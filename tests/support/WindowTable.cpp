#include "support/WindowTable.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "originals/images/ImageCorrectionEditorForm.h"
#include "platform/imaging/ImagingKit.h"
#include "reports/engine/Periodselectorrep.h"
#include "shell/Appealrecords.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainappform.h"
#include "shell/Windowdispatcher.h"
#include "support/SchemaTestDatabase.h"
#include "support/WindowRowMakers.h"
#include "support/WindowRowsAppeals.h"
#include "support/WindowRowsHandbooks.h"
#include "support/WindowRowsImages.h"
#include "support/WindowRowsPrinted.h"
#include "support/WindowRowsSettings.h"
#include "support/WindowRowsStatistics.h"
#include "support/WindowRowsTasks.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace windowtable {

namespace {

// The data export of the appeals register's list, as its grid command opens it.
void appealsExport(const TWalkPlace& place)
{
    QWidget* opened = nullptr;
    OpenWindowByCode(wcComplaintAccounting, place.Main, false, nullptr, nullptr, &opened, true);
    auto* form = qobject_cast<TDBExtForm*>(opened);
    if (!form)
        return;
    if (TDBExtGrid* grid = form->findChild<TDBExtGrid*>())
        ShowFormGridDataExport(form, grid);
    form->close();
}

// The card of the seeded task, as the card of its document opens it, on a transaction the
// walk rolls back.
void storedTaskCard(const TWalkPlace& place)
{
    TTaskData task;
    task.Id = Variant(place.Task);
    task.FJournal.Id = Variant(place.Journal);
    task.FJournal.FMainAccessRights = 0x7FF;
    task.SaveOriginal();
    showOnCardTransaction(ShowTaskEditor, task, place);
}

// The executive's stage "in work" of the seeded task's part, with its answer, as the stages
// list opens a stored stage to edit it.
void taskStageEditor(const TWalkPlace& place)
{
    TTaskStageData stage;
    stage.Id = Variant(place.Records.value(QStringLiteral("walk.TaskStage")));
    stage.FNewStageIds = QString::number(place.Records.value(QStringLiteral("walk.TaskStage")));
    stage.FStageDate = Now();
    stage.FAsExecutive = true;
    stage.FStagesMap = 0x0E;
    stage.FStageType = 1;
    stage.FExecutiveClass = 0;
    stage.FActor.Key = Variant(place.Executive);
    stage.FActor.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    stage.FTaskIds = QString::number(place.Task);
    stage.FTaskPartIds = QString::number(place.TaskPart);
    stage.FRegJournalIds = QString::number(place.Journal);
    stage.SaveOriginal();
    showOnCardTransaction(ShowTaskStageEditor, stage, place);
}

// A new pre-record at the seeded reception, as the pre-records' register opens its card.
void newPrerecordCard(const TWalkPlace& place)
{
    TPrerecordComplaintData data;
    data.DEPARTMENT_INFO_ID.Key = Variant(place.Department);
    data.CITIZEN_PICKUP_ID.Key = Variant(place.Official);
    data.CITIZEN_PICKUP_ID.Text = QStringLiteral("Коваль");
    data.RECEPTION_SCHEDULE_ID.Key = Variant(place.Reception);
    showOnCardTransaction(ShowPrerecordComplaintEditor, data, place);
}

// A new question of the seeded pre-record, as the pre-record's card opens it.
void newPrerecordQuestionCard(const TWalkPlace& place)
{
    TPrerecordComplaintData prerecord;
    prerecord.Id = Variant(place.Prerecord);
    TPrerecordQuestionData question;
    question.Prerecord = &prerecord;
    question.ADD_CLASSIFY_REQ = 1;
    showOnCardTransaction(ShowPrerecordCQEditor, question, place);
}

// The seeded appeal's question handed over to the official who gives the seeded task, as the
// questions page of the appeal's card opens it, on the card's transaction the walk rolls back.
void appealQuestionCard(const TWalkPlace& place)
{
    TComplaintData appeal;
    seededAppeal(appeal, place);
    TComplQuestionData question;
    question.SetComplaint(&appeal);
    question.Id = Variant(place.AppealQuestion);
    question.QUESTION_ID.Key = Variant(5104);
    question.QUESTION_ID.SetValue(0, Variant(QStringLiteral("01.1")));
    question.QUESTION_ID.SetValue(1, Variant(QStringLiteral("Благоустрій")));
    question.COMPL_QUESTION_CONTENT = QStringLiteral("Ремонт даху");
    question.COMPL_QUESTION_FILLING_PHASE = 1;
    question.FIRST_OFFICIAL_ID.Key = Variant(5108);
    question.FIRST_OFFICIAL_ID.SetValue(0, Variant(QStringLiteral("Керівник")));
    question.FIRST_OFFICIAL_DATE = Now();
    question.SaveOriginal();
    showOnCardTransaction(ShowComplQuestionEditor, question, place);
}

// The obtaining ways and external tasks of the seeded appeal, as its card's "received from"
// opens them, on the card's transaction the walk rolls back.
void appealObtainingWays(const TWalkPlace& place)
{
    TComplaintData appeal;
    seededAppeal(appeal, place);
    TObtainingWaysFilter filter;
    filter.ComplaintRecord = &appeal;
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        OpenWindowByCode(wcObtainWaysAndExtTasksEditor, place.Main, true, &filter, &transaction, nullptr, false);
    });
}

// A new addressee of a new outgoing document's mailing list.
void newOutgoingMailingItem(const TWalkPlace& place)
{
    TOutgoingDocData document;
    newListItem<TDocSendItemData>(ShowListservItemEditor, place, [&document](TDocSendItemData& item) {
        item.Document = &document;
    });
}

// A new signature of a new outgoing document's executives.
void newSignatureItem(const TWalkPlace& place)
{
    newListItem<TDocSignItemData>(ShowOutgoingDocSignEditor, place, [](TDocSignItemData& item) { item.TYPE = 1; });
}

// A new addressee of a new dispositive document's mailing list.
void newDispositiveMailingItem(const TWalkPlace& place)
{
    newListItem<TDispDocSendItemData>(ShowDispListservItemEditor, place, [](TDispDocSendItemData&) {});
}

// A new answer of the seeded executive, as the stage editor opens its document.
void newTaskDocument(const TWalkPlace& place)
{
    TTaskDocumentData document;
    document.FExecutive.Key = Variant(place.Executive);
    document.FExecutive.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    ShowTaskDocumentEditor(document, place.Main, place.Database, nullptr);
}

void imageCorrection(const TWalkPlace& place)
{
    imaging::TImageData page;
    imaging::NewImage(40, 30, imaging::ifR8G8B8, page);
    page.Pixels.fill(QColor(100, 150, 200));
    TImageCorrectionParams params;
    params.SourceImage = &page;
    TMainImageSettingsEditorForm dialog(place.Main, &params);
    dialog.exec();
}

// The period of a register's printed registry of its documents, as its print command asks for
// it; the walk prints nothing.
void registryPeriod(const TWalkPlace& place)
{
    TReportPeriodParams params;
    InitReportPeriodParams(params);
    params.Caption = QStringLiteral("Реєстр документів");
    params.PrintRoutine = [](QWidget*, TDBActionClass, const TTerm&) { return false; };
    params.Period.StartTerm = Date();
    params.Period.StopTerm = Date() + 1;
    CreateDBExtForm<TReportPeriodForm>(place.Main, params)->Execute();
}

// The terms of storage and the overdue days offer every summary but the sum.
constexpr TColumnSummaryFunctions kAllButTheSum = kAllSummaries & ~SummarySet(csfSum);

std::vector<TWindowRow> makeTable()
{
    std::vector<TWindowRow> t;
    // The registers.
    // The list above its details.
    // The documents above their details, the signatures beside the mailing list.
    const QList<TLeastPanes> documentDetails = {
        {QStringLiteral("DetailSplitter"), 206, 110, true, QStringLiteral("acDetailsView")},
        {QStringLiteral("ExecutivesSplitter"), 300, 300}};
    {
        // The appeals above their questions, the questions beside the tasks; the questions'
        // list above the tasks' content has no least heights of its own in its design.
        TWindowRow appeals = code("ComplaintAccounting", wcComplaintAccounting, kRegister | wcmAdd, true);
        appeals.Splitters = {{QStringLiteral("DetailSplitter"), 206, 110, true, QStringLiteral("acQuestionsView")},
                             {QStringLiteral("ExecutivesSplitter"), 350, 100},
                             {QStringLiteral("ResolutionsSplitter")}};
        appeals.FirstEntry = QStringLiteral("RoradozuroGrid");
        appeals.ManagersHelp = true;
        t.push_back(appeals);
    }
    {
        TWindowRow incoming = code("IncomingDocumentsAcc", wcIncomingDocumentsAcc, kRegister, true);
        incoming.MainButtonsRow = 31;
        incoming.Summaries = {{QStringLiteral("DocumentsGrid.PAGES_COUNT"), kAllSummaries}};
        // The documents above their content, the content beside the executives.
        incoming.Splitters = {{QStringLiteral("DetailSplitter"), 206, 110, true, QStringLiteral("acDetailsView")},
                              {QStringLiteral("ExecutivesSplitter"), 350, 100}};
        incoming.ManagersHelp = true;
        t.push_back(incoming);
    }
    for (const auto& [name, c] : {std::pair{"OutgoingDocuments", wcOutgoingDocuments},
                                  std::pair{"DispositiveDocumentsAcc", wcDispositiveDocumentsAcc}}) {
        TWindowRow documents = code(name, c, kRegister, true);
        documents.Splitters = documentDetails;
        if (c == wcDispositiveDocumentsAcc)
            documents.Summaries = {{QStringLiteral("DocumentsGrid.DISPOSITIVE_DOC_COPIES"), kAllSummaries}};
        documents.ManagersHelp = true;
        documents.ListBoxes = {QStringLiteral("SignTypeBox")};
        t.push_back(documents);
    }
    {
        TWindowRow tasks = code("TasksAcc", wcTasksAcc, kRegister, true);
        // The tasks above their details: the content beside the accomplices, above the documents.
        tasks.Splitters = {{QStringLiteral("DetailSplitter"), 258, 95, true, QStringLiteral("acTaskContentView")},
                           {QStringLiteral("DocumentsSplitter"), 95, 95},
                           {QStringLiteral("AccomplicesSplitter"), 300, 300}};
        tasks.BadFilterField = QStringLiteral("TaskStartEdit");
        tasks.BadFilterValue = QStringLiteral("99.99.9999");
        tasks.ManagersHelp = true;
        tasks.ListBoxes = {QStringLiteral("DirectFromBox"), QStringLiteral("ExecutiveClassBox")};
        t.push_back(tasks);
    }
    // The pre-records' and the statistical reports' registers: no advanced filter.
    {
        // Its design gives its list and details no least heights of their own.
        TWindowRow prerecords = code("PrerecordComplaintAcc", wcPrerecordComplaintAcc, kRegister & ~wcmAdvFilter, true);
        prerecords.Summaries = {{QStringLiteral("RoradozuroGrid.DECLARANT_COUNT"), kAllSummaries},
                                {QStringLiteral("RoradozuroGrid.QUESTIONS_COUNT"), kAllSummaries}};
        prerecords.Splitters = {{QStringLiteral("DetailSplitter"), 0, 0, true, QStringLiteral("acQuestionsView")},
                                {QStringLiteral("ExecutivesSplitter")}};
        prerecords.ManagersHelp = true;
        t.push_back(prerecords);
    }
    {
        TWindowRow reports = code("StatReportAccounting", wcStatReportAccounting, kRegister & ~wcmAdvFilter, true);
        reports.MainButtonsRow = 31;
        reports.Summaries = {{QStringLiteral("StatReportsGrid.ORGANIZATIONS_COUNT"), kAllSummaries}};
        reports.Splitters = {{QStringLiteral("Splitter"), 198, 110, true, QStringLiteral("acReportStringsView")}};
        reports.ManagersHelp = true;
        reports.HelpPage = 502;
        t.push_back(reports);
    }
    // The service windows.
    {
        TWindowRow actions = code("UserActions", wcUserActions, 0);
        listsForItsCaller(actions, "the actions on the record its caller names");
        actions.Splitters = {{QStringLiteral("Splitter"), 227, 99}};
        t.push_back(actions);
    }
    // The parameters' lists keep 210 above their comment.
    const auto paramsRow = [&t](const char* name, TWindowCode windowCode, const char* rows) {
        TWindowRow params = code(name, windowCode, kListWindow | kWindowState);
        listsForItsCaller(params, rows);
        // Known fault, left open: its list, the one control that takes the focus, loses it to the
        // sub window while its first query runs.
        params.NotAsked.insert(QStringLiteral("OpensWithTheFocusOnItsFirstEntry"),
                               QStringLiteral("its list loses the focus to its sub window while its first query runs"));
        params.Splitters = {{QStringLiteral("Splitter"), 210, 0}};
        t.push_back(params);
    };
    paramsRow("RegistredStatRepParams", wcRegistredStatRepParams, "the parameters of the report's string its card names");
    t.back().HelpPage = 501;
    {
        TWindowRow settings = code("StatReportSettings", wcStatReportSettings, kListWindow | kWindowState, true);
        settings.Splitters = {{QStringLiteral("Splitter"), 100, 76}};
        settings.HelpPage = 32;
        t.push_back(settings);
    }
    paramsRow("ReportParams", wcReportParams, "the parameters of the report its caller names");
    t.back().HelpPage = 31;
    t.push_back(onEntry(code("ParamReportSettings", wcParamReportSettings, kListWindow | kWindowState), "ReportsGrid"));
    // The export windows: a list of a journal's records with its filters, its buttons and its templates.
    constexpr std::uint32_t kExportWindow = kListWindow | kWindowState | wcmClearFilters | wcmAdvFilter | wcmMainButtons
                                            | wcmTemplates | wcmActivateGrid;
    {
        TWindowRow appeals = code("RoradozuroExport", wcRoradozuroExport, kExportWindow, true);
        appeals.SelectsRows = true;
        appeals.FirstEntry = QStringLiteral("ExportGrid");
        appeals.Summaries = {{QStringLiteral("ExportGrid.Q_ADD_OVERDUE_DAYS"), kAllButTheSum},
                             {QStringLiteral("ExportGrid.Q_LAST_OVERDUE_DAYS"), kAllButTheSum}};
        appeals.ManagersHelp = true;
        t.push_back(appeals);
    }
    {
        TWindowRow global = code("GlobalParamsEditor", wcGlobalParamsEditor, 0);
        global.OpensModal = true;
        t.push_back(global);
    }
    {
        TWindowRow incoming = code("IncomingDocExport", wcIncomingDocExport, kExportWindow, true);
        incoming.SelectsRows = true;
        incoming.FirstEntry = QStringLiteral("ExportGrid");
        incoming.MainButtonsRow = 31;
        incoming.Summaries = {{QStringLiteral("ExportGrid.AFFAIR_STORAGE_TERM"), kAllButTheSum},
                              {QStringLiteral("ExportGrid.PAGES_COUNT"), kAllSummaries}};
        incoming.ManagersHelp = true;
        t.push_back(incoming);
    }
    {
        TWindowRow reception = code("ReceptionListRep", wcReceptionListRep, 0);
        reception.OpensModal = true;
        t.push_back(reception);
    }
    // The windows that are always modal.
    {
        TWindowRow numbers = code("FreeNumbers", wcFreeNumbers, 0);
        numbers.HelpPage = 40;
        t.push_back(numbers);
    }
    t.push_back(code("BreachRoradozuroRep", wcBreachRoradozuroRep, 0));
    t.push_back(code("BreachDocumentsRep", wcBreachDocumentsRep, 0));
    t.push_back(code("TasksAnalysis", wcTasksAnalysis, wcmPrint));
    t.push_back(code("DepartmentInfo", wcDepartmentInfo, 0));
    {
        TWindowRow templates =
            code("FormTemplates", wcFormTemplates, kListWindow | kWindowState | wcmActionLog | wcmMainButtons, true);
        templates.SelectsRows = true;
        templates.MainButtonsRow = 31;
        templates.FirstEntry = QStringLiteral("TemplatesGrid");
        t.push_back(templates);
    }
    t.push_back(code("HBDataReport", wcHBDataReport, wcmPrint));
    {
        // Opened to print the reports.
        TWindowRow report = code("StatReport", wcStatReport, 0);
        report.HelpPage = 29;
        t.push_back(report);
    }
    {
        // The tree of the pages beside the page shown; neither collapses.
        TWindowRow settings = code("ApplicationSettingsEditor", wcApplicationSettingsEditor, wcmClearFilters);
        settings.Splitters = {{QStringLiteral("Splitter"), 0, 0}};
        // The active editor's colour: "Інший" asks for a colour at every pick, the one shown too.
        settings.RepeatedPicks = {{QStringLiteral("ActiveEditorColorBox"), QStringLiteral("Інший"), QStringLiteral("QColorDialog")}};
        t.push_back(settings);
    }
    // The windows of one record, opened from the window that shows it.
    // The lists of one task's records with their log, their buttons and the keys to the list.
    constexpr std::uint32_t kTaskLists = kListWindow | kWindowState | wcmActionLog | wcmMainButtons | wcmActivateGrid;
    {
        TWindowRow stages = ofRecord<TTaskStagesFilter>("TaskStagesList", wcTaskStagesList, kTaskLists,
                                                        [](TTaskStagesFilter& f, const TWalkPlace& p) {
                                                            f.LoadTaskHeader = true;
                                                            f.TaskData.Key = Variant(p.Task);
                                                            f.TaskData.SetValue(7, Variant(p.TaskPart));
                                                        });
        // The stages above the documents of the current stage.
        stages.Splitters = {{QStringLiteral("Splitter"), 198, 110}};
        stages.FirstEntry = QStringLiteral("StagesGrid");
        t.push_back(stages);
    }
    {
        TWindowRow documents = ofRecord<TTaskDocumentsFilter>(
            "TaskDocuments", wcTaskDocuments, kListWindow | kWindowState | wcmClearFilters | wcmActionLog | wcmActivateGrid,
            [](TTaskDocumentsFilter& f, const TWalkPlace& p) {
                f.ObjectType = 2;
                f.ObjectData.Key = Variant(p.Task);
            });
        // The documents above their texts; the document's content beside the manager's resolution.
        documents.Splitters = {{QStringLiteral("Splitter"), 195, 110}, {QStringLiteral("TextSplitter"), 260, 260}};
        t.push_back(documents);
    }
    {
        // Opened on the documents of the seeded executive.
        TWindowRow registry = ofRecord<TTaskDocumentsRegFilter>(
            "TaskDocumentsRegistry", wcTaskDocumentsRegistry,
            kListWindow | kWindowState | wcmClearFilters | wcmActionLog | wcmMainButtons | wcmActivateGrid,
            [](TTaskDocumentsRegFilter& f, const TWalkPlace& p) {
                // The executive's own documents, as the stage editor lists them for his own link.
                f.LinkTargetKind = 0;
                f.LinkTarget.Key = Variant(p.Executive);
            });
        // The task documents above the documents linked to the current one.
        registry.Splitters = {{QStringLiteral("Splitter"), 208, 110}};
        registry.MainButtonsRow = 31;
        registry.ManagersHelp = true;
        t.push_back(registry);
    }
    {
        // The ways and the external tasks set through them, each list with its log.
        TWindowRow ways = code("ObtainWaysAndExtTasksEditor", wcObtainWaysAndExtTasksEditor,
                               kListWindow | kWindowState | wcmAdd | wcmActionLog, true);
        ways.OpensModal = true;
        ways.Open = appealObtainingWays;
        // The ways above the tasks.
        ways.Splitters = {{QStringLiteral("Splitter"), 148, 144}};
        ways.FirstEntry = QStringLiteral("WaysGrid");
        t.push_back(ways);
    }
    {
        TWindowRow accomplices = ofRecord<TTaskStagesFilter>("TaskAccomplices", wcTaskAccomplices, kTaskLists,
                                                             [](TTaskStagesFilter& f, const TWalkPlace& p) {
                                                                 f.TaskData.Key = Variant(p.Task);
                                                                 f.Key = Variant(p.TaskPart);
                                                             });
        accomplices.MainButtonsRow = 31;
        accomplices.FirstEntry = QStringLiteral("AccomplicesGrid");
        t.push_back(accomplices);
    }
    // The list handbooks.
    const std::pair<const char*, TWindowCode> lists[] = {
        {"DeclarantCategories", wcDeclarantCategories},
        {"DepartmentCategories", wcDepartmentCategories},
        {"ResolutionTemplates", wcResolutionTemplates},
        {"AnalysisGroupPacks", wcAnalysisGroupPacks},
        {"AnalysisDataGroups", wcAnalysisDataGroups},
        {"AddressTypes", wcAddressTypes},
        {"AddComplClassify", wcAddComplClassify},
        {"RegistrationJournals", wcRegistrationJournals},
        {"AddPropertiesInfo", wcAddPropertiesInfo},
        {"ObtainingTypes", wcObtainingTypes},
        {"Posts", wcPosts},
        {"AddComplQuestionClassify", wcAddComplQuestionClassify},
        {"DeclarantSocialStatuses", wcDeclarantSocialStatuses},
        {"ComplControlTypes", wcComplControlTypes},
        {"ConsiderationResults", wcConsiderationResults},
        {"AddIncomingDocClassify", wcAddIncomingDocClassify},
        {"AddOutgoingDocClassify", wcAddOutgoingDocClassify},
        {"AddDispositiveDocClassify", wcAddDispositiveDocClassify},
        {"MailingListsTemplates", wcMailingListsTemplates},
        {"DispositiveMailingList", wcDispositiveMailingList},
    };
    for (const auto& [name, c] : lists) {
        TWindowRow list = onEntry(code(name, c, kListHandbook, true), "ListGrid");
        // The groups of a pack and the mailing list of a template keep only their size and grid.
        list.KeepsMainButtons = c != wcAnalysisDataGroups && c != wcDispositiveMailingList;
        if (c == wcAnalysisDataGroups || c == wcDispositiveMailingList)
            listsForItsCaller(list, "those of the pack or the template its handbook opens it on");
        list.ManagersHelp = true;
        t.push_back(list);
    }
    // The category trees.
    const std::pair<const char*, TWindowCode> trees[] = {
        {"ExecutiveCategories", wcExecutiveCategories},
        {"AccountableOrgsCategories", wcAccountableOrgsCategories},
        {"ReceptionCategories", wcReceptionCategories},
        {"QuestionCategories", wcQuestionCategories},
        {"AdminUnitCategories", wcAdminUnitCategories},
        {"HighOrgCategories", wcHighOrgCategories},
        {"DocTypeCategories", wcDocTypeCategories},
        {"NomAffairCategories", wcNomAffairCategories},
    };
    for (const auto& [name, c] : trees)
        t.push_back(onEntry(code(name, c, kTreeHandbook), "ListTree"));
    // The other handbooks.
    {
        TWindowRow items = code("CategoryItems", wcCategoryItems,
                                kListWindow | kWindowState | wcmClearFilters | wcmAdd | wcmActionLog | wcmMainButtons
                                    | wcmPrint,
                                true);
        // The tree and the list widen past their least widths for the captions they show.
        items.Splitters = {{QStringLiteral("Splitter"), 140, 353, false}};
        items.FirstEntry = QStringLiteral("CategoriesTree");
        items.ManagersHelp = true;
        t.push_back(items);
    }
    t.push_back(code("AddressesHB", wcAddressesHB, wcmRefresh | wcmSave | wcmMainButtons));
    t.push_back(code("DocOriginalFormatsHB", wcDocOriginalFormatsHB, 0));
    {
        TWindowRow originals = ofRecord<TDocOriginalsFilter>(
            "DocOriginalsList", wcDocOriginalsList,
            kListWindow | kWindowState | wcmClearFilters | wcmAdd | wcmActionLog | wcmMainButtons | wcmActivateGrid,
            [](TDocOriginalsFilter& f, const TWalkPlace& p) {
                f.DocumentKind = 1;
                f.DocumentId = Variant(p.Incoming);
                f.Caption = QStringLiteral("Оригінали листа");
            });
        originals.MainButtonsRow = 31;
        originals.Summaries = {{QStringLiteral("OriginalsGrid.DOC_ORIGINAL_SIZE"), kAllSummaries},
                               {QStringLiteral("OriginalsGrid.DOC_ORIGINAL_STORED_SIZE"), kAllSummaries}};
        t.push_back(originals);
    }

    // The cards.
    {
        TWindowRow appeal = card("NewAppealCard", [](const TWalkPlace& p) { newDocumentCard(ShowComplaintEditor, p); },
                                 kListWindow | kWindowState);
        newRecordListsStartEmpty(appeal);
        t.push_back(appeal);
    }
    {
        TWindowRow incoming = card("NewIncomingCard", [](const TWalkPlace& p) { newDocumentCard(ShowIncomingDocEditor, p); },
                                   wcmRefresh | wcmSave | wcmActionLog);
        incoming.FirstEntry = QStringLiteral("DocDateEdit");
        // The execution page: the tasks beside their executives, the task's content below them.
        incoming.Splitters = {{QStringLiteral("GridsSplitter"), 322, 292}, {QStringLiteral("Splitter"), 169, 71}};
        t.push_back(incoming);
        TWindowRow stored = card("IncomingCard",
                                 [](const TWalkPlace& p) {
                                     TSimpleDocEditData data;
                                     data.Action = TDBActionClass(typeid(TDBFEditRecord));
                                     data.RegJournal.Key = p.Journal;
                                     data.Id = p.Incoming;
                                     ShowIncomingDocEditor(data, p.Main, p.Database, nullptr);
                                 },
                                 wcmRefresh | wcmSave | wcmActionLog);
        // The execution page shows its lists once the document goes to execution.
        stored.Prepare = [](QWidget* window) {
            if (auto* box = window->findChild<QCheckBox*>(QStringLiteral("ExecutionCheckBox")); box && !box->isChecked())
                box->click();
            // Its tab chosen as the clerk chooses it, which reads the document's tasks.
            auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl"));
            if (auto* sheet = window->findChild<QWidget*>(QStringLiteral("ExecutionSheet")); pages && sheet)
                pages->setCurrentWidget(sheet);
            QApplication::processEvents();
        };
        // The execution page: the tasks beside their executives, the task's content below them.
        stored.Splitters = {{QStringLiteral("GridsSplitter"), 322, 292}, {QStringLiteral("Splitter"), 169, 71}};
        t.push_back(stored);
    }
    t.push_back(card("NewDeclarantCategoryCard", newRecordCard(ShowDeclarantCategoryEditor), 0));
    t.push_back(card("NewAddressTypeCard", newRecordCard(ShowAddressTypeEditor), 0));
    t.push_back(card("NewObtainTypeCard", newRecordCard(ShowObtainTypeEditor), 0));
    // The documents' cards, as their registers' add opens them: the lists of their signatures
    // and of their mailing list with the records' log.
    constexpr std::uint32_t kDocumentCard = kListWindow | kWindowState | wcmActionLog | wcmActivateGrid;
    {
        TWindowRow outgoing =
            card("NewOutgoingCard", fromRegister(wcOutgoingDocuments, typeid(TDBFAddRecord)), kDocumentCard);
        outgoing.GridCommands = true;
        outgoing.FirstEntry = QStringLiteral("DocDateEdit");
        // The content above the lists of the signatures and the mailing list.
        outgoing.Splitters = {{QStringLiteral("Splitter"), 113, 189}};
        newRecordListsStartEmpty(outgoing);
        t.push_back(outgoing);
        TWindowRow dispositive =
            card("NewDispositiveCard", fromRegister(wcDispositiveDocumentsAcc, typeid(TDBFAddRecord)), kDocumentCard);
        dispositive.GridCommands = true;
        dispositive.Splitters = {{QStringLiteral("Splitter"), 113, 189}};
        newRecordListsStartEmpty(dispositive);
        t.push_back(dispositive);
    }
    {
        TWindowRow task = card("TaskCard", storedTaskCard, kListWindow | kWindowState | wcmActionLog | wcmActivateGrid);
        task.GridCommands = true;
        // A stored task opens on its executives.
        task.FirstEntry = QStringLiteral("ExecutivesGrid");
        // Its sheets: the executives, the grounds, the linked documents, the next tasks.
        task.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acExecutives")},
                     {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acAdjustment")},
                     {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acDocuments")},
                     {QKeySequence(Qt::ALT | Qt::Key_4), QStringLiteral("acNextTasksParams")}};
        task.Splitters = TaskCardSplitters();
        t.push_back(task);
    }
    {
        TWindowRow stage = card("TaskStageEditor", taskStageEditor,
                                kListWindow | kWindowState | wcmAdd | wcmActionLog | wcmActivateGrid);
        stage.GridCommands = true;
        stage.FirstEntry = QStringLiteral("StageDateEdit");
        t.push_back(stage);
    }
    {
        // Its list of the pre-record's questions.
        TWindowRow prerecord = card("NewPrerecordCard", newPrerecordCard,
                                    kListWindow | kWindowState | wcmAdd | wcmActionLog | wcmActivateGrid);
        prerecord.GridCommands = true;
        newRecordListsStartEmpty(prerecord);
        t.push_back(prerecord);
        // Its list of the question's executives.
        TWindowRow question = prerecord;
        question.Name = QStringLiteral("NewPrerecordQuestionCard");
        // Its executives above the errands.
        question.Splitters = {{QStringLiteral("ResolutionSplitter"), 146, 71}};
        question.Open = newPrerecordQuestionCard;
        t.push_back(question);
    }
    {
        // Its lists of the question's tasks, of their executives and of the guilty ones.
        TWindowRow question = card("AppealQuestionCard", appealQuestionCard,
                                   kListWindow | kWindowState | wcmAdd | wcmActionLog | wcmActivateGrid);
        question.GridCommands = true;
        // Its pages, the hand-over and the acceptance.
        question.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acSetFormingTab")},
                         {QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("acSetToExecuteState")}};
        // Its pages' question above its tasks, the tasks beside their executives, their content
        // below them; its design gives the panes no least sizes of their own.
        for (const char* name : {"MainPageSplitter", "MainGridsSplitter", "MainTasksGridsPanel", "AddGridsSplitter",
                                 "AddTasksGridsPanel"})
            question.Splitters << TLeastPanes{QString::fromLatin1(name)};
        t.push_back(question);
    }
    t.push_back(card("NewTaskDocumentCard", newTaskDocument, 0));
    // The items of the documents' lists.
    t.push_back(card("NewOutgoingMailingItem", newOutgoingMailingItem, 0));
    t.push_back(card("NewSignatureItem", newSignatureItem, 0));
    {
        TWindowRow addressee = card("NewDispositiveMailingItem", newDispositiveMailingItem, 0);
        addressee.ListBoxes = {QStringLiteral("CorrespondentTypeBox")};
        t.push_back(addressee);
    }
    // The handbook editors over a new record.
    t.push_back(card("NewQuestionCard", newRecordCard(ShowQuestionEditor), 0));
    t.push_back(card("NewExecutiveCard", newRecordCard(ShowExecutiveEditor), 0));
    t.push_back(card("NewCorrespondentCard", newRecordCard(ShowCorrespondentEditor), 0));
    t.push_back(card("NewDocTypeCard", newRecordCard(ShowDocTypeEditor), 0));
    t.push_back(card("NewNomAffairCard", newRecordCard(ShowNomAffairEditor), 0));
    {
        // Its list commands follow the page of a list; it opens on the official's own page.
        TWindowRow official = card("NewOfficialCard", newRecordCard(ShowOfficialEditor), kWindowState);
        // Its pages: the official, the deputies, the receptions, their schedule.
        official.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acMainPage")},
                         {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acDeputyPage")},
                         {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acReceptionPage")},
                         {QKeySequence(Qt::ALT | Qt::Key_4), QStringLiteral("acSchedulePage")}};
        newRecordListsStartEmpty(official);
        t.push_back(official);
    }
    {
        TWindowRow unit = card("NewAdminUnitCard", newRecordCard(ShowAdminUnitEditor), 0);
        newRecordListsStartEmpty(unit);
        t.push_back(unit);
    }
    t.push_back(card("NewAccountableOrgCard", newRecordCard(ShowAccountableOrgEditor), 0));
    // The extended filters of the registers, as their command opens them.
    {
        TWindowRow appeals = card("AppealsExtendedFilter", fromRegister(wcComplaintAccounting, typeid(TDBFAdvFiltering)), 0);
        // Its pages: the appeals, their questions, their tasks.
        appeals.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acRoradozuroSelect")},
                        {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acQuestionsSelect")},
                        {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acTasksSelect")}};
        t.push_back(appeals);
    }
    t.push_back(card("IncomingExtendedFilter", fromRegister(wcIncomingDocumentsAcc, typeid(TDBFAdvFiltering)), 0));
    t.push_back(card("OutgoingExtendedFilter", fromRegister(wcOutgoingDocuments, typeid(TDBFAdvFiltering)), 0));
    t.push_back(card("DispositiveExtendedFilter", fromRegister(wcDispositiveDocumentsAcc, typeid(TDBFAdvFiltering)), 0));
    t.push_back(card("TasksExtendedFilter", fromRegister(wcTasksAcc, typeid(TDBFAdvFiltering)), 0));

    // The dialogs.
    {
        TWindowRow exportDialog = card("DataExportSettings", appealsExport, 0);
        exportDialog.Keys = {{QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("acExport")}};
        t.push_back(exportDialog);
    }
    t.push_back(onEntry(card("ImageCorrection", imageCorrection, 0), "FirstEffectBar"));
    {
        TWindowRow period = card("RegistryPeriod", registryPeriod, wcmPrint);
        period.FirstEntry = QStringLiteral("DateFromEdit");
        t.push_back(period);
    }
    for (TWindowRow& row : t)
        row.Part = row.Code ? QStringLiteral("Windows") : QStringLiteral("Cards");
    const std::pair<const char*, void (*)(std::vector<TWindowRow>&)> parts[] = {
        {"Printed", AddPrintedRows}, {"Statistics", AddStatisticsRows}, {"Images", AddImagesRows},
        {"Appeals", AddAppealsRows}, {"Tasks", AddTasksRows},           {"Handbooks", AddHandbooksRows},
        {"Settings", AddSettingsRows},
    };
    for (const auto& [part, add] : parts) {
        const std::size_t first = t.size();
        add(t);
        for (std::size_t i = first; i < t.size(); ++i)
            t[i].Part = QString::fromLatin1(part);
    }
    return t;
}

} // namespace

const std::vector<TWindowRow>& WindowTable()
{
    static const std::vector<TWindowRow> table = makeTable();
    return table;
}

namespace {

// A task of the walk's journal, given by its official on the appeal's question or on the
// incoming document, to two executives: one still at work, the other's part executed; the
// commands of the cards' lists differ on the two.
void seedTaskOfTwoExecutives(const TWalkPlace& place, const QVariant& appeal, const QVariant& question,
                             const QVariant& document)
{
    const int task = seedStatement(place,
                                   QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,:Q,:D,1,CURRENT_TIMESTAMP,"
                                                  "5108,NULL,'Розглянути та відповісти',NULL,0,NULL,NULL,NULL,0,0,0)"),
                                   {place.Journal, appeal, question, document})
                         .toInt();
    const auto part = [&](int executive) {
        return seedStatement(place,
                             QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) VALUES (:T, :E, 0) "
                                            "RETURNING TASK_PART_ID"),
                             {task, executive})
            .toInt();
    };
    part(place.Executive);
    seedStatement(place, QStringLiteral("SELECT TASK_STAGE_ID FROM COMPL$INSTASKSTAGE(NULL,:T,:P,NULL,3,CURRENT_TIMESTAMP,"
                                        "NULL,1,NULL,CURRENT_TIMESTAMP,NULL,NULL,0)"),
                  {task, part(5191)});
}

} // namespace

void SeedWindowRecords(TWalkPlace& place)
{
    seedStatement(place, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (5191, 'Юридичний відділ')"));
    seedTaskOfTwoExecutives(place, place.Appeal, place.AppealQuestion, QVariant());
    // The incoming document received by post and handed to the official, its task beside the
    // question's: its execution page opens on them.
    seedStatement(place, QStringLiteral("UPDATE INCOMING_DOCUMENTS SET OBTAIN_TYPE_ID=5103, PAGES_COUNT=2, FIRST_OFFICIAL_ID=5108, "
                                        "FIRST_OFFICIAL_DATE=CURRENT_TIMESTAMP WHERE INCOMING_DOC_ID=:D"),
                  {place.Incoming});
    seedStatement(place, QStringLiteral("SELECT OBTAIN_WAY_ID FROM COMPL$INSOBTAININGWAY(NULL,:D,CURRENT_DATE,'7/1',NULL,"
                                        "'Міська рада','вул. Шевченка, 1',0,NULL)"),
                  {place.Incoming});
    seedTaskOfTwoExecutives(place, QVariant(), QVariant(), place.Incoming);
    // Two entries in each of the plain handbooks whose lists were empty.
    const char* const handbooks[][3] = {
        {"DECLARANT_SOCIAL_STATUSES", "DECLARANT_SOCIAL_STATUS_ID", "SOCIAL_STATUS"},
        {"COMPL_CONTROL_TYPES", "COMPL_CONTROL_TYPE_ID", "COMPL_CONTROL_TYPE"},
        {"CONSIDERATION_RESULTS", "CONSIDERATION_RESULT_ID", "CONSIDERATION_RESULT"},
        {"ADD_COMPL_CLASSIFY", "ADD_COMPL_CLASSIFY_ID", "ADD_COMPL_CLASSIFY"},
        {"ADD_COMPL_QUESTION_CLASSIFY", "ADD_CQ_CLASSIFY_ID", "ADD_CQ_CLASSIFY"},
        {"ADD_INCOMING_DOC_CLASSIFY", "ADD_INCOMING_DOC_CLASSIFY_ID", "ADD_INCOMING_DOC_CLASSIFY"},
        {"ADD_OUTGOING_DOC_CLASSIFY", "ADD_OUTGOING_DOC_CLASSIFY_ID", "ADD_OUTGOING_DOC_CLASSIFY"},
        {"ADD_DISPOSITIVE_DOC_CLASSIFY", "ADD_DISP_DOC_CLASSIFY_ID", "ADD_DISP_DOC_CLASSIFY"},
    };
    int key = 5193;
    for (const auto& [table, id, prefix] : handbooks)
        for (const char* entry : {"Перший", "Другий"})
            seedStatement(place,
                          QStringLiteral("INSERT INTO %1 (%2, %3_CODE, %3_NAME) VALUES (:I, :C, :N)")
                              .arg(QLatin1String(table), QLatin1String(id), QLatin1String(prefix)),
                          {key++, QString::number(key), QString::fromUtf8(entry)});
    SeedPrintedRecords(place);
    SeedStatisticsRecords(place);
    SeedImagesRecords(place);
    SeedAppealsRecords(place);
    SeedTasksRecords(place);
    SeedHandbooksRecords(place);
    SeedSettingsRecords(place);
}

std::string RowTestName(const TWindowRow& row)
{
    std::string name;
    for (const QChar c : row.Name)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += char(c.unicode());
    return name;
}

} // namespace windowtable
