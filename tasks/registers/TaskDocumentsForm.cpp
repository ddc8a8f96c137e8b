/*
 * Shows the documents of tasks or, in its second mode, all the materials of an affair. The
 * constructor takes the mode from the filter, and the grid, the statement, the text panes and the
 * settings name follow from it. The filter boxes are read into the filter, BuildQueryText and
 * SetQueryParams turn it into a statement, QueryData opens that, and scrolling the list refreshes
 * the texts and the enabled commands. Widgets are built before actions and actions before queries,
 * because later steps use what earlier ones made. A change of stage runs in the service query
 * between a savepoint and its commit or rollback.
 */
#include "tasks/registers/TaskDocumentsForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/GridColumnTexts.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "lookups/Disr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Windowdispatcher.h"
#include "tasks/registers/ActiveEditorMark.h"
#include "tasks/registers/ListStatementEnd.h"
#include "tasks/registers/ServiceTransaction.h"
#include "tasks/stages/ListPanes.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"
#include "framework/forms/SplitterExtents.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Gives the texts below one shared first argument. It is undefined again after the column tables,
// so the short name does not reach the rest of the code.
#define RS(text) ResourceString("TaskDocuments", text)
const ResourceString _strCaption = RS("Документи по дорученнях");
const ResourceString _strAffairDocuments = RS("Документи по справі");
const ResourceString _strFilterBox = RS("Фільтр");
const ResourceString _strDocumentsBox = RS("Перелік документів");
const ResourceString _strTypes = RS("Типи");
const ResourceString _strTypesHint = RS("Типи документів по дорученнях");
// The order of the lines is a contract: the chosen line's index goes into the filter and
// SetQueryParams computes the parameter from it. Index 0 means no restriction, index 1 becomes
// type 0 and index 2 type 1. A line put in between would shift the meaning of those after it, in
// saved filters too.
const ResourceString _strTypesItems = RS("Всі\nДокумент\nПроект");
const ResourceString _strWording = RS("Редакції");
const ResourceString _strWordingHint = RS("Редакції документів");
const ResourceString _strWordingItems = RS("Всі\nОстанні");
const ResourceString _strAuthors = RS("Автори");
const ResourceString _strAuthorsHint = RS("Автори документів по дорученнях");
// Indexes 1 and 2 are turned into bits in SetQueryParams, the first into 2 and the second into 1,
// so the order of the lines matters here as well.
const ResourceString _strAuthorsItems = RS("Всі\nВиконавці\nКерівники");
const ResourceString _strState = RS("Стан");
const ResourceString _strStateHint = RS("Стан документів по дорученнях");
const ResourceString _strStateItems = RS("Всі\nДодані до справи\nНа розгляді");
const ResourceString _strDocContentBox = RS("Зміст документа");
const ResourceString _strResolutionHint = RS("Резолюція керівника (коментар виконавця)");
const ResourceString _strClose = RS("Зачинити");
const ResourceString _strTaskResolution = RS("Зміст доручення");
const ResourceString _strLastManagerStageContent = RS("Резолюція керівника");
const ResourceString _strChangeAsManager = RS("Змінити етап - керівник");
const ResourceString _strChangeAsManagerHint =
    RS("Змінити поточнний етап виконання доручення в якості керівника");
const ResourceString _strHasOriginalsMark = RS("√");
const ResourceString _strHasOriginalsStar = RS("*");

// One column of the list of task documents. The field is given without its table prefix, which
// buildDocumentsGrid adds, and visible is the state before any saved layout is loaded.
struct TColumnText {
    const char* field;
    ResourceString group;
    ResourceString caption;
    ResourceString hint;
    bool visible;
};
const ResourceString _strTaskGroup = RS("Доручення");
const ResourceString _strDocGroup = RS("Документ");
// Columns are added to the grid in this order. buildDocumentsGrid looks many of them up again by
// field name, so a field renamed or removed here must be changed there too.
const TColumnText kDocumentColumns[] = {
    {"TASK_TYPE", _strTaskGroup, RS("Тд"), RS("Тип доручення"), false},
    {"TASK_SUBTYPE", _strTaskGroup, RS("Вк"), RS("Вид контролю"), true},
    {"TASK_DATE", _strTaskGroup, RS("Дата"), RS("Дата та час формування доручення"), true},
    {"TASK_OFFICIAL", _strTaskGroup, RS("Керівник"), RS("Керівник доручення"), true},
    {"EXECUTIVE_CLASS", _strTaskGroup, RS("К"), RS("Клас виконавця доручення"), false},
    {"TASK_EXECUTIVE_TYPE", _strTaskGroup, RS("Тв"), RS("Тип виконавця доручення"), false},
    {"TASK_EXECUTIVE_CODE", _strTaskGroup, RS("Код"), RS("Код виконавця доручення"), false},
    {"TASK_EXECUTIVE_NAME", _strTaskGroup, RS("Виконавець"), RS("Назва виконавця доручення"), false},
    {"TASK_EXECUTIVE_OFFICIAL", _strTaskGroup, RS("Керівник"), RS("Прізвище та ініціали керівника виконавця доручення"),
     false},
    {"TASK_EXECUTE_DATE", _strTaskGroup, RS("ВДВ"), RS("Встановлена дата та час виконання  доручення"), false},
    {"TASK_EXECUTED", _strTaskGroup, RS("Виконане"), RS("Дата та час виконання доручення"), false},
    {"TASK_STAGE_TYPE", _strTaskGroup, RS("Ед"), RS("Поточний етап персонального доручення"), false},
    {"TASK_STAGE_DATE", _strTaskGroup, RS("Встановлений"), RS("Дата та час встановлення поточного етапу доручення"), false},
    {"DOC_EXECUTIVE_CLASS", _strDocGroup, RS("К"), RS("Клас виконавця документа"), false},
    {"DOC_EXECUTIVE_CODE", _strDocGroup, RS("Код"), RS("Код виконавця документа"), false},
    {"DOC_EXECUTIVE_NAME", _strDocGroup, RS("Виконавець"), RS("Виконавець документа"), true},
    {"DOC_EXECUTIVE_OFFICIAL", _strDocGroup, RS("Керівник"), RS("Прізвище та ініціали керівника виконавця документа"),
     false},
    {"SIGN_OFFICIAL", _strDocGroup, RS("За підписом"), RS("Особа, що підписує документ"), false},
    {"TASK_DOCUMENT_TYPE", _strDocGroup, RS("Т"), RS("Тип документа"), true},
    {"TASK_DOCUMENT_DATE", _strDocGroup, RS("Дата"), RS("Дата документа"), true},
    {"TASK_DOCUMENT_NUMBER", _strDocGroup, RS("Номер"), RS("Номер документа"), true},
    {"TASK_DOCUMENT_VERSION", _strDocGroup, RS("Версія"), RS("Версія документа"), true},
    {"TASK_DOCUMENT_COMMENT", _strDocGroup, RS("Коментар"), RS("Коментар"), false},
    {"DOC_CREATION_DATE", _strDocGroup, RS("Створений"), RS("Дата та час створення документа"), false},
    {"DOC_STAGE_TYPE", _strDocGroup, RS("Ед"), RS("Поточний етап виконання"), true},
    {"ORIGINALS", _strDocGroup, RS("О"), RS("Ознака наявності оригіналів документа"), false},
};
// These fields carry no prefix, since the statement of the second mode selects from a single
// procedure without an alias.
const TGridColumnText kAllDocumentColumns[] = {
    {"DOC_TYPE_NAME", RS("Тип документа"), RS("Назва типу документа"), 90, true},
    {"DOC_YEAR", RS("Рік"), RS("Рік документа"), 90, false},
    {"DOC_DATE", RS("Дата"), RS("Дата документа"), 90, true},
    {"DOC_INDEX", RS("Номер"), RS("Реєстраційний номер або індекс документа"), 90, true},
    {"DOC_AUTHOR", RS("Автор"), RS("Автор документа"), 90, true},
    {"DOC_AUTHOR_ADDRESS", RS("Адреса"), RS("Адреса автора документа"), 90, false},
    {"SIGN_OFFICIAL", RS("За підписом"), RS("Особа, що підписала документ"), 90, true},
    {"ORIGINALS", RS("О"), RS("Ознака наявності оригіналів документа"), 90, false},
};
#undef RS

constexpr std::int32_t kWindowCode = 0xB020;
// This size and the four after it are design pixels. buildWindow passes them through ScaleValue,
// while LoadSettings hands them to RestoreSplitterPane unscaled.
constexpr int kDocumentsMinHeight = 195;
constexpr int kDocumentsMinWidth = 580;
constexpr int kContentsMinHeight = 110;
constexpr int kContentsHeight = 140;
constexpr int kContentMinWidth = 260;
// StartTransaction, Commit and Rollback must all be given this same name, or the stage change
// would end a savepoint other than the one it began.
const QString kSavepoint = QStringLiteral("TaskStagesState");
const QString kDateFormat = QStringLiteral("dd.mm.yyyy");


// A field the statement lacks and a field that is NULL both give an empty string, so callers need
// no check of their own. The query itself must not be null.
QString textOf(TIBQuery* q, const char* field)
{
    TField* f = q->FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Both lists keep their layouts under one name, the window's list of documents.
TDBExtGrid* makeGrid(QWidget* parent, const char* name, const char* idField, const QString& queried)
{
    TDBExtGrid* g = NewListGrid(parent, name, "DocumentsGrid", idField, queried);
    g->DefaultColWidth = 50;
    return g;
}

void stageImages(TDBExtGridColumn* column, const QList<QIcon>* images)
{
    // Eight empty keys come first, so stage code k stands at position k + 8: code 0 is entry 8 and
    // code 6 is entry 14, fifteen entries in all. Dropping or adding an empty key would move every
    // code to another position.
    column->KeyList = QStringList(8, QString());
    for (int k = 0; k <= 6; ++k)
        column->KeyList << QString::number(k);
    SetLookupColumnLists(column, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, false, images);
    column->ImageList = images;
    column->AutoFitColWidth = false;
    column->SetWidth(21);
}

void originalsMark(TDBExtGridColumn* column, const QString& mark, const QList<QIcon>* images)
{
    // Seven empty keys put the only real key, 1, at position 7. The value 0 has no key of its own,
    // so it gets no mark.
    column->KeyList = QStringList(7, QString());
    column->KeyList << QStringLiteral("1");
    SetLookupColumnLists(column, mark, Csr::_strDocumentHasOriginals, false, images);
    column->ImageList = images;
    column->AutoFitColWidth = false;
    column->SetWidth(22);
}

// A coded column: codes from 0, one text a line, turned into a DECODE on the server.
void coded(TDBExtGridColumn* column, const ResourceString& texts, int width)
{
    // The number of keys follows the number of text lines: three lines give the keys 0, 1 and 2. A
    // text added at the end therefore gets its code without a change here, while one inserted in
    // the middle renumbers the rest.
    column->KeyList.clear();
    for (int k = 0, n = int(texts.Lines().size()); k < n; ++k)
        column->KeyList << QString::number(k);
    SetLookupColumnTexts(column, texts);
    column->AutoFitColWidth = false;
    column->SetWidth(width);
}

} // namespace

TTaskDocumentsForm::TTaskDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                       TDBFormFilter* openParams)
    : TTaskDocumentListsForm(owner, database, transaction, modal, openParams, kWindowCode)
{
    setObjectName(QStringLiteral("TaskDocumentsForm"));
    Filter = new TTaskDocumentsFilter(LocalDataModule, Settings.StoreKind != 0);
    // The same object under two pointers: Filter keeps the full type for this class, Filters is
    // the one of the general form. Replacing one without the other would let them drift apart.
    Filters = Filter;
    ApplyParamsToFilters(openParams, Filter);
    // Read after the opening parameters have been applied and before the window is built, because
    // buildWindow already chooses its grid and panes by it.
    taskDocumentsMode_ = Filter->TaskDocumentsList;

    buildWindow();
    buildActions();
    setWindowTitle(taskDocumentsMode_ ? _strCaption : _strAffairDocuments);

    // Without a database neither query is made. list() then answers null and AuxQuery stays null,
    // which the methods below test before they use them.
    if (LocalDataModule && LocalDataModule->Database()) {
        // The handler touches the memos and the actions, so it is attached only after buildWindow
        // and buildActions have created them.
        AddListQuery(ActiveGrid)->Query()->AfterScroll = [this](TIBQuery*) { showCurrentTexts(); };
        // The stage change addresses the service query by this index, not by pointer.
        AuxQueryIndex = AddAuxQuery();
    }
    // The object's description is appended to the caption after a colon. A description that is
    // missing, NULL or made of spaces leaves the caption as it is.
    const Variant description = Filter->ObjectData.GetValue(0);
    const QString text = description.IsEmptyOrNull() ? QString() : description.ToString().trimmed();
    if (!text.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(": ") + text);
    SupportListActions();
}

TTaskDocumentsForm::~TTaskDocumentsForm() = default;

// ---- Building ---------------------------------------------------------------------------------

void TTaskDocumentsForm::buildWindow()
{
    resize(ScaleValue(742), ScaleValue(394));
    const auto combo = [](QWidget* parent, const char* name, const ResourceString& hint, const ResourceString& items,
                          int index) {
        auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(hint);
        box->addItems(items.Lines());
        box->setCurrentIndex(index);
        return box;
    };
    FilterBox = new QGroupBox(_strFilterBox);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    // The starting choices are all types, the latest versions, the documents of executives and
    // those added to the affair. They hold until ApplyFilters puts the filter's own values into
    // the boxes.
    TypesBox = combo(FilterBox, "TypesBox", _strTypesHint, _strTypesItems, 0);
    WordingBox = combo(FilterBox, "WordingBox", _strWordingHint, _strWordingItems, 1);
    AuthorsBox = combo(FilterBox, "AuthorsBox", _strAuthorsHint, _strAuthorsItems, 1);
    StateBox = combo(FilterBox, "StateBox", _strStateHint, _strStateItems, 1);
    TypesLabel = new QLabel(_strTypes, FilterBox);
    WordingLabel = new QLabel(_strWording, FilterBox);
    AuthorsLabel = new QLabel(_strAuthors, FilterBox);
    StateLabel = new QLabel(_strState, FilterBox);
    ClearFilterButton = new QPushButton(FilterBox);
    ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    FindButton = new QPushButton(FilterBox);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    auto* filterLayout = new QHBoxLayout(FilterBox);
    for (auto [label, box] : {std::pair{TypesLabel, TypesBox}, std::pair{WordingLabel, WordingBox},
                              std::pair{AuthorsLabel, AuthorsBox}, std::pair{StateLabel, StateBox}}) {
        label->setBuddy(box);
        filterLayout->addWidget(label);
        filterLayout->addWidget(box, 1);
    }
    filterLayout->addStretch();
    filterLayout->addWidget(ClearFilterButton);
    filterLayout->addWidget(FindButton);
    // Connected after the boxes have got their starting indexes, so setting those does not call
    // the handler while the window is half built.
    connect(WordingBox, &QComboBox::currentIndexChanged, this, [this] { WordingBoxChange(); });

    DocumentsBox = new QGroupBox(_strDocumentsBox);
    DocumentsBox->setObjectName(QStringLiteral("DocumentsBox"));
    auto* documentsLayout = new QVBoxLayout(DocumentsBox);
    DocumentsPanel = new QWidget;
    DocumentsPanel->setObjectName(QStringLiteral("DocumentsPanel"));
    DocumentsPanel->setMinimumSize(ScaleValue(kDocumentsMinWidth), ScaleValue(kDocumentsMinHeight));
    auto* panelLayout = new QVBoxLayout(DocumentsPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(FilterBox);
    panelLayout->addWidget(DocumentsBox, 1);

    const auto memo = [](QWidget* parent, const char* name, const QString& hint) {
        auto* m = new QPlainTextEdit(parent);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(true);
        m->setToolTip(hint);
        return m;
    };
    ContentsPanel = new QWidget;
    ContentsPanel->setObjectName(QStringLiteral("ContentsPanel"));
    ContentsPanel->setMinimumHeight(ScaleValue(kContentsMinHeight));
    // NewBoxedPane also fills in ContentPanel, which is why the panel can be used from the next
    // line on and not before.
    DocContentBox = NewBoxedPane(ContentPanel, "ContentPanel", _strDocContentBox);
    ContentPanel->setMinimumWidth(ScaleValue(kContentMinWidth));
    ContentMemo = memo(DocContentBox, "ContentMemo", _strDocContentBox);
    DocContentBox->layout()->addWidget(ContentMemo);
    auto* contentsLayout = new QHBoxLayout(ContentsPanel);
    contentsLayout->setContentsMargins(0, 0, 0, 0);

    // Only the grid of the current mode is built, and ActiveGrid stands for it wherever the mode
    // makes no difference. The resolution pane and its splitter belong to the first mode alone, so
    // code that uses them must test the mode or the pointer.
    if (taskDocumentsMode_) {
        buildDocumentsGrid();
        ActiveGrid = DocumentsGrid;
        ResolutionBox = NewBoxedPane(ManagerResolutionPanel, "ManagerResolutionPanel", _strResolutionHint);
        ManagerResolutionPanel->setMinimumWidth(ScaleValue(kContentMinWidth));
        ResolutionMemo = memo(ResolutionBox, "ResolutionMemo", QString());
        // With this policy Qt does not open the editor's standard menu but emits
        // customContextMenuRequested, which buildActions answers with the choice of text.
        ResolutionMemo->setContextMenuPolicy(Qt::CustomContextMenu);
        ResolutionBox->layout()->addWidget(ResolutionMemo);
        TextSplitter = new QSplitter(Qt::Horizontal);
        TextSplitter->setObjectName(QStringLiteral("TextSplitter"));
        rz::forms::KeepPanes(TextSplitter);
        TextSplitter->addWidget(ContentPanel);
        TextSplitter->addWidget(ManagerResolutionPanel);
        TextSplitter->setSizes({ScaleValue(360), ScaleValue(360)});
        contentsLayout->addWidget(TextSplitter);
    } else {
        // The types belong to the first mode; the state of acceptance only to this one.
        TypesLabel->hide();
        TypesBox->hide();
        buildAllDocumentsGrid();
        ActiveGrid = AllDocumentsGrid;
        contentsLayout->addWidget(ContentPanel);
    }
    StateLabel->setVisible(!taskDocumentsMode_);
    StateBox->setVisible(!taskDocumentsMode_);
    documentsLayout->addWidget(ActiveGrid);

    Splitter = NewListsSplitter(DocumentsPanel, ContentsPanel, ScaleValue(240), ScaleValue(kContentsHeight));
    MainPanel = NewMainPanel(this, {Splitter});

    // The two strip buttons are created here through the member pointers given.
    // AddMainStripActions binds actions to them, so buildActions has to come later.
    LayOutPanelAndButtons(this, MainPanel, {{OriginalsButton, "OriginalsButton"}, {CloseButton, "CloseButton"}});

    for (QPlainTextEdit* m : {ContentMemo, ResolutionMemo})
        MarkActiveEditor(m);
}

void TTaskDocumentsForm::buildDocumentsGrid()
{
    // The last argument names fields that no column shows but the code reads: the texts for the
    // two memos, the stage id for ChangeStageCondition, and the flags and stage maps by which
    // UpdateActions allows a change of stage. Leaving out a flag or a map here would break that
    // test without any visible sign in the grid.
    DocumentsGrid = makeGrid(DocumentsBox, "DocumentsGrid", "P.TASK_DOCUMENT_ID",
                             QStringLiteral("P.DOC_TASK_STAGE_ID,P.IS_LAST_STAGE,P.TASK_CONTENT,P.TASK_DOCUMENT_CONTENT,"
                                            "P.DOC_STAGE_CONTENT,P.IS_LOCKED_BY_CHILD,P.IS_CLOSED_DOCS,"
                                            "P.CX_MANAGER_TASK_STAGES_MAP,P.CX_EXECUTIVE_TASK_STAGES_MAP"));
    // Each title shows its group above its own caption: the task's and the document's columns
    // share captions such as "Дата" and "Керівник".
    DocumentsGrid->UseMultiTitle = true;
    for (const TColumnText& c : kDocumentColumns) {
        const QString field = QString::fromLatin1(c.field);
        // The title is built as group, bar, caption, for example "Доручення|Дата". Fields come
        // from the procedure's alias P, except ORIGINALS, which comes from O. That alias is in the
        // statement only while originalsJoined() holds.
        TDBExtGridColumn* column = DocumentsGrid->AddColumn(
            field, c.group.toString() + QLatin1Char('|') + c.caption.toString(),
            field == QStringLiteral("ORIGINALS") ? QStringLiteral("O.ORIGINALS") : QStringLiteral("P.") + field, 80);
        column->Title.Hint = c.hint;
        column->SetVisible(c.visible);
    }
    // The answer is used at once below, so a name asked for must stand in kDocumentColumns.
    const auto col = [this](const char* field) { return FindExtColumn(DocumentsGrid, QString::fromLatin1(field)); };
    const QList<QIcon>* images = GetCommonImageList();
    coded(col("TASK_TYPE"), Csr::_strTaskTypesKeyList, 19);
    // The control kinds are coded from 1.
    TDBExtGridColumn* subtype = col("TASK_SUBTYPE");
    // The keys are written out because coded() counts from 0 and would give the first kind the key
    // 0 instead of 1.
    subtype->KeyList = {QStringLiteral("1"), QStringLiteral("2")};
    SetLookupColumnLists(subtype, Csr::_strTaskSubtypesKeyList, Csr::_strTaskSubtypesKeyList, false, nullptr);
    subtype->AutoFitColWidth = false;
    subtype->SetWidth(20);
    coded(col("EXECUTIVE_CLASS"), Csr::_strTaskExecutiveClassesKeyList, 19);
    coded(col("TASK_EXECUTIVE_TYPE"), Csr::_strTaskExecutiveTypesKeyList, 20);
    coded(col("DOC_EXECUTIVE_CLASS"), Csr::_strTaskExecutiveClassesKeyList, 20);
    coded(col("TASK_DOCUMENT_TYPE"), Csr::_strTaskDocumentTypesKeyList, 20);
    // These values may carry a time of day; the format shows the date alone.
    for (const char* f : {"TASK_DATE", "TASK_EXECUTE_DATE", "TASK_EXECUTED", "TASK_STAGE_DATE", "TASK_DOCUMENT_DATE",
                          "DOC_CREATION_DATE"})
        col(f)->DisplayFormat = kDateFormat;
    for (const char* f : {"TASK_EXECUTIVE_CODE", "DOC_EXECUTIVE_CODE", "TASK_DOCUMENT_NUMBER", "TASK_DOCUMENT_VERSION"})
        col(f)->Alignment = taCenter;
    stageImages(col("TASK_STAGE_TYPE"), images);
    stageImages(col("DOC_STAGE_TYPE"), images);
    originalsMark(col("ORIGINALS"), _strHasOriginalsMark, images);
}

void TTaskDocumentsForm::buildAllDocumentsGrid()
{
    // The hidden fields serve the text pane, the red rows and the kind of the material. That kind
    // decides the log table in DoRecordAction and the originals opened in acOriginalsExecute.
    AllDocumentsGrid = makeGrid(DocumentsBox, "AllDocumentsGrid", "DOC_ID",
                                QStringLiteral("DOC_CONTENT,HIGH_CONTROL,ORIGINAL_DATA_TYPE"));
    AddGridColumns(AllDocumentsGrid, kAllDocumentColumns);
    const auto col = [this](const char* field) { return FindExtColumn(AllDocumentsGrid, QString::fromLatin1(field)); };
    col("DOC_DATE")->DisplayFormat = kDateFormat;
    col("DOC_YEAR")->Alignment = taCenter;
    col("DOC_INDEX")->Alignment = taCenter;
    originalsMark(col("ORIGINALS"), _strHasOriginalsStar, GetCommonImageList());
    // Documents on high control are written in red.
    AllDocumentsGrid->OnGetCellParams = [this](TDBExtGrid*, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = list();
        if (!HasRows(q))
            return;
        TField* control = q->FindField(QStringLiteral("HIGH_CONTROL"));
        if (!control)
            return;
        // The value is read from the row being painted. The field's own value would be that of the
        // current record, and one such record would colour the whole list.
        const Variant value = q->RowValue(row, control->Index());
        if (!value.IsEmptyOrNull() && value.ToInt() == 1)
            params.FontColor = Qt::red;
    };
}

void TTaskDocumentsForm::buildActions()
{
    // The helpers create the generic actions into the members passed to them, so the menu and the
    // button bindings below can rely on them.
    rz::pickers::NewWindowActions(this, acRecordsCount, acActivateDataGrid, acRefreshRecords, acRecordActionsList,
                                  acClearFilters, acSaveSettings, acResetSettings);
    rz::pickers::NewGridActions(this, ActiveGrid, acSelRowsCount, acColManager, acDataExport, acDataAggregate,
                                acSortManager);
    acSelRowsCount->setVisible(false);

    AddMainStripActions(_strClose);
    acTaskResolution = CreateDialogAction(this, "acTaskResolution", _strTaskResolution, _strTaskResolution, QKeySequence());
    acLastManagerStageContent = CreateDialogAction(this, "acLastManagerStageContent", _strLastManagerStageContent,
                                                   _strResolutionHint, QKeySequence());
    SetComponentTag(acLastManagerStageContent, 1);
    auto* group = new QActionGroup(this);
    // A QActionGroup is exclusive by default, so one of the two texts is always the chosen one.
    // The handler hangs on triggered, which setChecked does not emit: checking an action from code
    // does not change the pane's title or text by itself.
    for (QAction* a : {acTaskResolution, acLastManagerStageContent}) {
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { ChangeResolutionData(a); });
    }
    acLastManagerStageContent->setChecked(true);
    acChangeStageAsManager =
        CreateDialogAction(this, "acChangeStageAsManager", _strChangeAsManager, _strChangeAsManagerHint, QKeySequence());
    // The tag tells in which role the stage is changed: 0 as manager, 1 as executive.
    // UpdateActions picks the stage map by it and acChangeStateExecute sets FAsExecutive from it.
    SetComponentTag(acChangeStageAsManager, 0);
    connect(acChangeStageAsManager, &QAction::triggered, this,
            [this] { RunUserAction(this, [this] { acChangeStateExecute(acChangeStageAsManager); }); });

    DocumentsPopupMenu = NewActionGroupsMenu(this, "DocumentsPopupMenu",
                                             {{acOriginals}, {acChangeStageAsManager}, {acRecordActionsList},
                                              {acRecordsCount, acSelRowsCount}, {acSortManager, acColManager},
                                              {acRefreshRecords}});
    // The states are brought up to date before the menu opens: UpdateAll for the generic actions,
    // UpdateActions for the window's own.
    connect(ActiveGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        TDBFCustomAction::UpdateAll();
        UpdateActions();
        DocumentsPopupMenu->popup(ActiveGrid->viewport()->mapToGlobal(at));
    });
    TriggerOnDoubleClick(ActiveGrid, acOriginals, [this] { UpdateActions(); });
    if (ResolutionMemo) {
        ResolutionMenu = new QMenu(this);
        ResolutionMenu->setObjectName(QStringLiteral("ResolutionMenu"));
        ResolutionMenu->addActions({acLastManagerStageContent, acTaskResolution});
        connect(ResolutionMemo, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { ResolutionMenu->popup(ResolutionMemo->mapToGlobal(at)); });
    }
    if (TextSplitter) {
        // Handle 0 of a QSplitter is always hidden; the divider between the first and the second
        // pane is handle 1.
        if (QSplitterHandle* handle = TextSplitter->handle(1))
            handle->installEventFilter(this);
    }
    // Gives the filter buttons their actions for the first time. From then on BeforeAction takes
    // them off and AfterAction puts them back.
    AfterAction();
    UpdateActions();
}

// A double click on the divider of the two texts gives them the same width.
bool TTaskDocumentsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (TextSplitter && watched == TextSplitter->handle(1) && event->type() == QEvent::MouseButtonDblClick) {
        TextSplitterDblClick();
        // Answering true stops the event here, so the handle does not process the double click as
        // well. Other events go on to the general form.
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

// ---- Filter -----------------------------------------------------------------------------------

bool TTaskDocumentsForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // Parameters of this window's own filter class are assigned directly; only when that does not
    // succeed does the general form try them.
    return AssignFilterParams<TTaskDocumentsFilter>(params, filters) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

bool TTaskDocumentsForm::ValidateFilters(TDBFormFilter* filters)
{
    auto* f = dynamic_cast<TTaskDocumentsFilter*>(filters);
    if (!f)
        return true;
    // The boxes are copied into the filter here, and ApplyFilters does the reverse. Both must
    // treat the indexes alike: wording index 1 means the latest versions only, index 0 means every
    // version.
    f->LastOnly = WordingBox->currentIndex() > 0;
    // A combo box without a selection has index -1, which is raised to 0 and so counts as no
    // restriction. The same holds for the two boxes after it.
    f->AuthorTypes = std::max(0, AuthorsBox->currentIndex());
    f->Types = std::max(0, TypesBox->currentIndex());
    f->AcceptedFilter = std::max(0, StateBox->currentIndex());
    return true;
}

void TTaskDocumentsForm::ApplyFilters(TDBFormFilter* filters)
{
    auto* f = dynamic_cast<TTaskDocumentsFilter*>(filters);
    if (!f)
        return;
    {
        // The signal is blocked and the handler called by hand below. It thus runs exactly once,
        // also when the index stays the same and Qt would emit nothing.
        const QSignalBlocker blocker(WordingBox);
        WordingBox->setCurrentIndex(f->LastOnly ? 1 : 0);
    }
    WordingBoxChange();
    AuthorsBox->setCurrentIndex(f->AuthorTypes);
    TypesBox->setCurrentIndex(f->Types);
    StateBox->setCurrentIndex(f->AcceptedFilter);
}

void TTaskDocumentsForm::WordingBoxChange()
{
    // The acceptance state narrows only the list of latest versions.
    if (taskDocumentsMode_)
        return;
    const bool enabled = WordingBox->currentIndex() == 1;
    StateBox->setEnabled(enabled);
    QPalette palette = StateBox->palette();
    palette.setColor(QPalette::Base, enabled ? palette.color(QPalette::Active, QPalette::Window).lighter(110)
                                             : palette.color(QPalette::Button));
    StateBox->setPalette(enabled ? QApplication::palette(StateBox) : palette);
}

// ---- Statements -------------------------------------------------------------------------------

bool TTaskDocumentsForm::originalsJoined() const
{
    // The second mode has no such grid, and its statement never joins the originals.
    if (!DocumentsGrid)
        return false;
    const TDBExtGridColumn* column = FindExtColumn(DocumentsGrid, QStringLiteral("ORIGINALS"));
    // A hidden column still needs the join while the list is sorted by it, because the ordering
    // then refers to the joined field.
    return column->Visible() || column->Title.SortMarker != smNoneEh;
}

QString TTaskDocumentsForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind, TFilterConditions,
                                           TJoins, const QString& extraCondition)
{
    // Remembers whether a WHERE has been written. The type condition and the end of the statement
    // share it, so that a second condition is added with AND instead of another WHERE.
    bool where = false;
    QString text = QStringLiteral("SELECT ") + fields;
    if (taskDocumentsMode_) {
        // The names after the colons must match those set in SetQueryParams, where a name not
        // found is passed over without an error. When the originals are joined, LEFT JOIN keeps
        // the documents for which that procedure returns no row; ON 1=1 is enough because the link
        // is made by its arguments.
        text += QStringLiteral(" FROM COMPL$GETTASKDOCUMENTSLIST(:OBJECTTYPE,:OBJECTID,:ONLYLASTDOCUMENTS,:AUTHOR) P");
        // Task documents are kind 4 of the originals; the join costs a call per row.
        if (originalsJoined())
            text += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(4,P.TASK_DOCUMENT_ID) O ON 1=1");
        // The parameter is in the text only when a type is chosen. For "Всі" there is neither a
        // condition nor a parameter.
        if (Filter->Types != 0)
            text += GetWhereOrAnd(where) + QStringLiteral("P.TASK_DOCUMENT_TYPE=:TASKDOCTYPE");
    } else {
        text += QStringLiteral(
            " FROM COMPL$GETALLDOCMATERIALS(:OBJECTTYPE,:OBJECTID,:AUTHOR,:ONLYLASTDOCUMENTS,:ACCEPTEDFILTER)");
    }
    return text + ListStatementEnd(where, extraCondition, orderBy, ActiveGrid);
}

void TTaskDocumentsForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // Statements of another kind than the list get no parameters from here.
    if (!query || !(queryKind == qkList))
        return;
    // The indexes become server values as follows. Author 0 gives 7, author 1 gives 1 << 1 = 2 and
    // author 2 gives 1 << 0 = 1. Type 1 gives 0 and type 2 gives 1; type 0 would give -1, but then
    // the statement has no such parameter. Acceptance 0 gives -1, while 1 and 2 go through
    // unchanged.
    const TTaskDocumentsFilter& f = *Filter;
    // Parameters the statement does not contain are skipped, which lets one list of calls serve
    // both modes and the statement with or without a type condition.
    const auto set = [query](const char* name, const Variant& value) {
        if (TParam* p = query->FindParam(QString::fromLatin1(name)))
            p->SetValue(value);
    };
    set("OBJECTTYPE", Variant(f.ObjectType));
    set("OBJECTID", f.ObjectData.Key);
    set("ONLYLASTDOCUMENTS", Variant(f.LastOnly ? 1 : 0));
    set("AUTHOR", Variant(f.AuthorTypes == 0 ? 7 : 1 << (2 - std::clamp(f.AuthorTypes, 1, 2))));
    set("TASKDOCTYPE", Variant(f.Types - 1));
    set("ACCEPTEDFILTER", Variant(f.AcceptedFilter == 0 ? -1 : f.AcceptedFilter));
}

TIBQuery* TTaskDocumentsForm::list() const
{
    return ListQuery() ? ListQuery()->Query() : nullptr;
}

void TTaskDocumentsForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    TIBQuery* q = list();
    if (!q)
        return;
    // Painting stops while the rows are replaced. The normal end and the handled database error
    // both switch it on again, and an exit added in between must do the same.
    ActiveGrid->setUpdatesEnabled(false);
    try {
        q->Close();
        // The text is built anew on each run, since the fields, the order and the join of
        // originals follow the present state of the grid's columns.
        q->SetSQLText(BuildQueryText(ActiveGrid->GetQueryFields(), TOrderBy::With, qkList, TFilterConditions::With,
                                     TJoins::All, {}));
        SetQueryParams(q, qkList, Variant(), Variant());
        q->Open();
        if (!q->IsEmpty()) {
            // A given key brings the cursor back to that record. The grid names its id with the
            // alias, as in P.TASK_DOCUMENT_ID, while Locate needs the name of the field in the
            // result, hence the conversion.
            if (!key.IsEmptyOrNull())
                q->Locate(ExtractFieldAlias(ActiveGrid->RecordIdFieldName), key);
            // While the window is still hidden the focus is left where it is.
            if (isVisible())
                ActiveGrid->setFocus();
        }
    } catch (const EIBError& error) {
        // After a failed opening the grid and the texts are brought in line with the query first
        // and painting is resumed, so the error message appears over a window that is up to date.
        ActiveGrid->SyncCurrentRecord();
        ActiveGrid->setUpdatesEnabled(true);
        showCurrentTexts();
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, isVisible());
        return;
    }
    ActiveGrid->SyncCurrentRecord();
    ActiveGrid->setUpdatesEnabled(true);
    showCurrentTexts();
}

void TTaskDocumentsForm::showCurrentTexts()
{
    TIBQuery* q = list();
    const bool rows = HasRows(q);
    // Without rows the memo is emptied, so no text of an earlier record stays behind.
    ContentMemo->setPlainText(rows ? textOf(q, taskDocumentsMode_ ? "TASK_DOCUMENT_CONTENT" : "DOC_CONTENT") : QString());
    // The pane exists only in the first mode. The checked action decides between the content of
    // the task and the content of the document's stage.
    if (ResolutionMemo)
        ResolutionMemo->setPlainText(
            rows ? textOf(q, acTaskResolution->isChecked() ? "TASK_CONTENT" : "DOC_STAGE_CONTENT") : QString());
    // This method runs on each scroll of the list, so the enabled commands follow the current row
    // from here.
    UpdateActions();
}

void TTaskDocumentsForm::ChangeResolutionData(QAction* sender)
{
    if (!ResolutionBox)
        return;
    // The title comes from the tool tip, not from the action's text: for the manager's resolution
    // the tip is the longer wording that the box also has when it is built.
    ResolutionBox->setTitle(u' ' + sender->toolTip() + u' ');
    showCurrentTexts();
}

void TTaskDocumentsForm::TextSplitterDblClick()
{
    if (!TextSplitter)
        return;
    // The content pane takes what is left after the halving, so no pixel is lost. Widths of 500
    // and 221 make 721: the half is 360 and the content pane gets 361.
    const int half = (ManagerResolutionPanel->width() + ContentPanel->width()) / 2;
    TextSplitter->setSizes({ContentPanel->width() + ManagerResolutionPanel->width() - half, half});
}

// ---- Count and record state -------------------------------------------------------------------

void TTaskDocumentsForm::PrepareCount(TIBQuery* q)
{
    // The count uses the list's own conditions and parameters, so it agrees with the filter. The
    // order is left out, as a lone COUNT(*) cannot be sorted by the columns of the rows it counts.
    q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                 TFilterConditions::With, TJoins::All, {}));
    SetQueryParams(q, qkList, Variant(), Variant());
}

void TTaskDocumentsForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFRecordActionsList)) || !HasRows(list()))
        return;
    // Stays in force in the first mode, and in the second for a material whose kind is not 0 to 3.
    QString table = QStringLiteral("TASK_DOCUMENTS");
    if (!taskDocumentsMode_) {
        // Each material is logged under its own table.
        switch (IntOf(list(), "ORIGINAL_DATA_TYPE")) {
        case 0: table = QStringLiteral("RORADOZURO"); break;
        case 1: table = QStringLiteral("INCOMING_DOCUMENTS"); break;
        case 2: table = QStringLiteral("OUTGOING_DOCUMENTS"); break;
        case 3: table = QStringLiteral("DISPOSITIVE_DOCUMENTS"); break;
        default: break;
        }
    }
    Variant id;
    ActiveGrid->GetRecordId(id);
    // A transaction is handed on only when it is the opener's; a window with its own passes null.
    ShowRecordActionsLog(this, table, id, OwnTransaction ? nullptr : LocalDataModule->GetTransaction());
}

// ---- Originals and change of stage ------------------------------------------------------------

void TTaskDocumentsForm::acOriginalsExecute()
{
    if (!OriginalsModulePresent) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    TIBQuery* q = list();
    if (!HasRows(q))
        return;
    ActiveGrid->clearSelection();
    TDocOriginalsFilter filter;
    filter.MailFiller = AskEMailSendParams;
    QString text;
    if (taskDocumentsMode_) {
        // The same kind that BuildQueryText gives to the procedure for the mark of originals. The
        // two must agree, or the mark would speak of other originals than the ones opened here.
        filter.DocumentKind = 4;
        text = textOf(q, "TASK_DOCUMENT_CONTENT");
    } else {
        filter.DocumentKind = IntOf(q, "ORIGINAL_DATA_TYPE");
        const Variant description = Filter->ObjectData.GetValue(0);
        // In the list of all materials, a material of kind 4 is captioned with its own content;
        // the other kinds get the description of the object for which the window was opened.
        text = filter.DocumentKind == 4 ? textOf(q, "DOC_CONTENT")
                                        : (description.IsEmptyOrNull() ? QString() : description.ToString());
    }
    filter.Caption = Format(Disr::_strDocOriginalCaption, QStringList{text});
    // The id comes from the grid's own id field, so it is TASK_DOCUMENT_ID in one mode and DOC_ID
    // in the other, matching the kind set above.
    ActiveGrid->GetRecordId(filter.DocumentId);
    filter.ReadOnly = true;
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, LocalDataModule->GetTransaction(), nullptr, false);
}

QString TTaskDocumentsForm::ChangeStageCondition() const
{
    TIBQuery* q = list();
    if (!HasRows(q))
        return {};
    // Only integer keys reach the statement; a row without a stage names none.
    const auto id = [q](const char* name) -> QString {
        TField* f = q->FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? QString::number(f->AsInt64()) : QString();
    };
    const QString document = id("TASK_DOCUMENT_ID");
    // An empty condition tells the caller that there is nothing to change. It must not go on with
    // it, since the statement would then cover the whole list and not one document.
    if (document.isEmpty())
        return {};
    const QString stage = id("DOC_TASK_STAGE_ID");
    // Document 15 at stage 7 gives P.TASK_DOCUMENT_ID=15 AND P.DOC_TASK_STAGE_ID=7. Without a
    // stage the test is IS NULL, because in SQL a comparison with NULL by the equals sign is never
    // true.
    return QStringLiteral("P.TASK_DOCUMENT_ID=") + document
           + (stage.isEmpty() ? QStringLiteral(" AND P.DOC_TASK_STAGE_ID IS NULL") : QStringLiteral(" AND P.DOC_TASK_STAGE_ID=") + stage);
}

void TTaskDocumentsForm::UpdateActions()
{
    TIBQuery* q = list();
    const bool rows = HasRows(q);
    acOriginals->setEnabled(rows);
    // The mode and the rows are tested first: the flags are fields of the first mode's statement
    // only. The stage must be the last one, its documents not closed and the record not locked by
    // a child.
    bool changeable = taskDocumentsMode_ && rows && IntOf(q, "IS_LAST_STAGE") == 1 && IntOf(q, "IS_CLOSED_DOCS") == 0
                      && IntOf(q, "IS_LOCKED_BY_CHILD") == 0;
    if (changeable) {
        // A map that is missing, NULL or zero leaves no stage to go to, so the command stays
        // disabled even when the flags allow a change.
        TField* map = q->FindField(ComponentTag(acChangeStageAsManager) != 0 ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP")
                                                                           : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP"));
        changeable = map && !map->IsNull() && map->AsInt64() != 0;
    }
    acChangeStageAsManager->setEnabled(changeable);
}

void TTaskDocumentsForm::acChangeStateExecute(QAction* sender)
{
    // The state is worked out again at the moment of the call, so the decision rests on the
    // current row and not on an earlier one.
    UpdateActions();
    if (!sender->isEnabled() || !AuxQuery)
        return;
    const QString condition = ChangeStageCondition();
    if (condition.isEmpty())
        return;
    TTaskStageData data;
    data.FAsExecutive = ComponentTag(sender) == 1;
    try {
        // The savepoint is set before the preparation, so that a refusal, an error or a cancelled
        // editor can undo what was done since. Once it is set, every way out of this method has to
        // pass through Commit or Rollback with the same two arguments.
        AuxQuery->StartTransaction(kSavepoint, OwnTransaction);
    } catch (const EIBError& error) {
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
        return;
    }
    bool prepared = false;
    try {
        // The preparation gets the list's own statement and parameters as callbacks, narrowed by
        // the condition to the current document. The record is thus read again under the same
        // filter, without an order.
        prepared = data.PrepareRegisterTaskStageChange(
            this, LocalDataModule, kWindowCode, AuxQueryIndex,
            [this](const QString& fields, const QString& extra, std::int32_t, bool) {
                return BuildQueryText(fields, TOrderBy::Without, qkList, TFilterConditions::With, TJoins::All, extra);
            },
            [this](TIBQuery* query, std::int32_t, bool) { SetQueryParams(query, qkList, Variant(), Variant()); }, 0,
            true, true, condition, false);
    } catch (const EIBError& error) {
        // The locks taken so far go with the savepoint.
        try {
            // An error of this rollback is dropped on purpose of order: the message below is about
            // the first error, the one that stopped the preparation.
            AuxQuery->Rollback(kSavepoint, OwnTransaction);
        } catch (const EIBError&) {
        }
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
        return;
    }
    if (!prepared) {
        // A refusal releases the locks of the preparation: they are undone with the savepoint.
        try {
            AuxQuery->Rollback(kSavepoint, OwnTransaction);
        } catch (const EIBError& error) {
            ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
        }
        return;
    }
    // The filter buttons are off their actions from here on, so both ways out below call
    // AfterAction.
    BeforeAction();
    // The editor writes in the service query's transaction, so its changes stand or fall with the
    // Commit or Rollback below.
    const int result = ShowTaskStageEditor(data, this, LocalDataModule->Database(), AuxQuery->Transaction());
    try {
        // Only the result 1 keeps the changes; whatever else the editor answers is undone.
        if (result == 1) {
            AuxQuery->Commit(kSavepoint, OwnTransaction);
            // OpenParams may be null or of another class, and the cast then gives null. Otherwise
            // the opener's filter is marked too, so the opener can tell that something changed.
            if (auto* params = dynamic_cast<TTaskDocumentsFilter*>(OpenParams))
                params->Changed = true;
            Filter->Changed = true;
            // The list is read again only after the commit, never after a rollback.
            RefreshRecords(Variant(), nullptr, true);
        } else {
            AuxQuery->Rollback(kSavepoint, OwnTransaction);
        }
    } catch (const EIBError& error) {
        // The buttons are bound again before the message is shown, as the normal end below is not
        // reached from here.
        AfterAction();
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
        return;
    }
    AfterAction();
}

// ---- Settings ---------------------------------------------------------------------------------

QString TTaskDocumentsForm::SettingsName() const
{
    // Each mode has its own name, so the filter and pane sizes saved in one do not overwrite those
    // of the other.
    return taskDocumentsMode_ ? QStringLiteral("TaskDocuments") : QStringLiteral("AllDocMaterials");
}

void TTaskDocumentsForm::LoadSettings(TBaseRegistryController* store)
{
    {
        // The saved filter values are loaded although the window was opened with parameters; the
        // framework applies the parameters again afterwards.
        const QScopedValueRollback<TDBFormFilter*> params(OpenParams, nullptr);
        // OpenParams is null only during this call; the guard puts the pointer back at the end of
        // the block, even when an exception leaves it.
        TDBExtForm::LoadSettings(store);
    }
    if (GetSettingsPath(false).isEmpty() && !store)
        return;
    const TFormSettingsStore s(*this, store, false);
    if (!s || !(GetSaveFlags() & sfSize))
        return;
    // The default height and the least height of the upper pane are the same constants with which
    // buildWindow laid out the splitter.
    RestoreSplitterPane(*this, *s, QStringLiteral("ContentsPanelHeight"), kContentsHeight, Splitter,
                        kDocumentsMinHeight, ContentsPanel);
    if (taskDocumentsMode_)
        RestoreSplitterPane(*this, *s, QStringLiteral("MRPanelWidth"), 360, TextSplitter, kContentMinWidth,
                            ManagerResolutionPanel);
    if (taskDocumentsMode_ && s->ValueExists(QStringLiteral("ShowTaskContent"))
        && s->ReadBool(QStringLiteral("ShowTaskContent"))) {
        // setChecked does not emit triggered, so the pane's title and text are brought up to date
        // by the direct call after it. When nothing is stored, the manager's resolution stays
        // chosen, as buildActions left it.
        acTaskResolution->setChecked(true);
        ChangeResolutionData(acTaskResolution);
    }
}

void TTaskDocumentsForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (!s)
        return;
    if (flags & sfSize) {
        SaveSplitterPane(*this, *s, QStringLiteral("ContentsPanelHeight"), Splitter, ContentsPanel);
        if (taskDocumentsMode_)
            SaveSplitterPane(*this, *s, QStringLiteral("MRPanelWidth"), TextSplitter, ManagerResolutionPanel);
    }
    if (taskDocumentsMode_ && (flags & sfElements)) {
        // Only the choice that differs from the default is stored. For the default the value is
        // deleted, or an earlier true would come back at the next loading.
        if (acTaskResolution->isChecked())
            s->WriteBool(QStringLiteral("ShowTaskContent"), true);
        else
            s->DeleteValue(QStringLiteral("ShowTaskContent"));
    }
}
