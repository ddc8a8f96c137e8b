/*
 * Shows a modal window with two lists, the documents of tasks above and the documents linked with
 * the current one below, and in link mode writes LINKS rows that tie the selected task documents
 * to the target stages. The constructor copies the opener's parameters into the window's own
 * filter first, because the title, the columns and the statements all depend on the link target in
 * it. QueryData then builds and opens the lists, and moving in the upper one starts a short timer
 * that ends in RefreshLinkedDocuments. Keyboard focus is shared state: it decides which list the
 * refresh, the count, the record log and the originals work on. Link creation collects and checks
 * its rows before it starts a transaction, and closes the window once they are committed.
 */
#include "tasks/registers/TaskDocumentsRegistryForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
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
#include "framework/pickers/LookUpEdit.h"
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
#include "tasks/registers/CaptionedCells.h"
#include "tasks/registers/ListStatementEnd.h"
#include "tasks/registers/ServiceTransaction.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/ListPanes.h"
#include "tasks/stages/Taskstagestore.h"

#include <QBoxLayout>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ties each text to the "TaskDocumentsRegistry" resource group; it is undefined again after the
// column tables, so it reaches no further than them.
#define RS(text) ResourceString("TaskDocumentsRegistry", text)
const ResourceString _strCaption = RS("Реєстр документів по дорученнях");
const ResourceString _strTaskDocsListDFC1 = RS("документи по підлеглих дорученнях");
const ResourceString _strTaskDocsListDFC2 = RS("Формування посилань на документи по дорученнях");
const ResourceString _strTaskDocsListDFC3 = RS("Формування посилань на документи по підлеглих дорученнях");
const ResourceString _strTaskDocAddLinkH = RS("Сформувати посилання на обрані документи");
const ResourceString _strFilterBox = RS("Фільтр");
const ResourceString _strTaskDocumentsBox = RS("Перелік документів по дорученнях");
const ResourceString _strLinkedDocumentsBox = RS("Перелік пов’язаних документів");
const ResourceString _strType = RS("Тип");
const ResourceString _strTypeItems = RS("Всі\nДокумент\nПроект");
const ResourceString _strTaskDocDate = RS("Дата док-та по дорученню");
const ResourceString _strTill = RS("по");
const ResourceString _strNumber = RS("Номер");
const ResourceString _strContent = RS("Зміст");
const ResourceString _strWording = RS("Редакція");
const ResourceString _strWordingItems = RS("Всі\nОстання");
const ResourceString _strLinkedDocDate = RS("Документ з");
const ResourceString _strCorrespondent = RS("Кореспондент");
const ResourceString _strCreateLink = RS("Сформувати");
const ResourceString _strCloseHint = RS("Зачинити поточне вікно");
// Takes four values in this order: document type, index, date, and correspondent with address.
// acOriginalsExecute fills them by position, so a translation has to keep their order.
const ResourceString _strDocTitleTemplate22 = RS("%s %s від %s, %s");
const ResourceString _strMark = RS("√");
const ResourceString _msgEmptyLinkList = RS("Не обрано документів або етапів, між якими треба сформувати посилання.");

// The field names are keys as well as query fields: buildWindow looks several columns up by them
// and uses the result without a null check, so a renamed or removed entry has to be followed
// there.
const TGridColumnText kTaskDocumentColumns[] = {
    {"TASK_DOCUMENT_TYPE", RS("Т"), RS("Тип документа"), 80, true},
    {"TASK_DOCUMENT_DATE", RS("Дата"), RS("Дата документа"), 80, true},
    {"TASK_DOCUMENT_NUMBER", RS("Номер"), RS("Номер документа"), 80, true},
    {"TASK_DOCUMENT_CONTENT", RS("Зміст"), RS("Стислий зміст документа"), 80, true},
    {"TASK_DOCUMENT_VERSION", RS("Версія"), RS("Версія документа"), 80, true},
    {"EXECUTIVE_CLASS", RS("К"), RS("Клас виконавця"), 80, false},
    {"DOC_EXECUTIVE_CODE", RS("Код"), RS("Код виконавця документа"), 80, false},
    {"DOC_EXECUTIVE_NAME", RS("Виконавець"), RS("Виконавець"), 80, false},
    {"DOC_EXECUTIVE_OFFICIAL", RS("Керівник"), RS("Прізвище та ініціали керівника виконавця"), 80, false},
    {"SIGN_OFFICIAL", RS("За підписом"), RS("Особа, що підписує документ"), 80, false},
    {"TASK_DOCUMENT_COMMENT", RS("Коментар"), RS("Коментар"), 80, false},
    {"CREATION_DATE", RS("Створений"), RS("Дата та час створення документа"), 80, true},
    {"IS_LOCKED", RS("Б"), RS("Ознака блокування документа"), 80, true},
    {"ORIGINALS", RS("О"), RS("Ознака наявності оригіналів документа"), 80, false},
};
// REG_JOURNAL_TYPE, DOC_DATE, CORR_DOC_DATE, HIGH_CONTROL, DOC_STATE and ORIGINALS are looked up
// by name in buildWindow and must stay in this table.
const TGridColumnText kLinkedDocumentColumns[] = {
    {"REG_JOURNAL_TYPE", RS("Т"), RS("Тип документа"), 80, false},
    {"DOC_TYPE_NAME", RS("Тип документа"), RS("Назва типу документа"), 80, false},
    {"DOC_YEAR", RS("Рік"), RS("Рік реєстрації документа"), 80, false},
    {"DOC_DATE", RS("Дата"), RS("Дата реєстрації документа"), 80, true},
    {"DOC_ORDINAL_NUM", RS("Номер"), RS("Порядковий номер документа"), 80, false},
    {"DOC_NUM", RS("Номер"), RS("Реєстраційний номер документа"), 80, false},
    {"DOC_INDEX", RS("Індекс"), RS("Реєстраційний індекс документа"), 80, true},
    {"CORRESPONDENT", RS("Кореспондент"), RS("Кореспондент"), 80, true},
    {"CORR_ADDRESS", RS("Адреса"), RS("Адреса кореспондента"), 80, false},
    {"CORR_DOC_DATE", RS("Дата кор."), RS("Дата документа кореспондента"), 80, false},
    {"CORR_DOC_NUM", RS("Номер кор."), RS("Номер документа кореспондента"), 80, false},
    {"DIRECT_TO", RS("Адресований"), RS("Документ адресований"), 80, false},
    {"DOC_PART_NUM", RS("Пункт"), RS("Пункт документа"), 80, false},
    {"DOC_CONTENT", RS("Зміст"), RS("Зміст документа"), 80, true},
    {"HIGH_CONTROL", RS("К"), RS("Ознака контролю"), 80, false},
    {"DOC_STATE", RS("С"), RS("Поточний етап обробки документа"), 80, false},
    {"ORIGINALS", RS("О"), RS("Ознака наявності оригіналів документів"), 80, false},
};
#undef RS

constexpr std::int32_t kWindowCode = 0xB021;
constexpr int kTaskDocumentsMinHeight = 208;
constexpr int kLinkedMinHeight = 110;
constexpr int kLinkedHeight = 130;
// Milliseconds the cursor has to rest on a task document before its linked documents are read.
constexpr int kDetailDelay = 150;
const QString kDateFormat = QStringLiteral("dd.mm.yyyy");
const QString kAny = QStringLiteral("%");


// A search text that asks for something: neither blank nor the bare wildcard.
bool searches(const QString& text)
{
    // Spaces around the text do not count, so " % " asks for nothing while "%12%" is a real
    // search.
    const QString t = text.trimmed();
    return !t.isEmpty() && t != kAny;
}

QString searchCondition(bool& flag, const QString& field, const QString& text)
{
    // An idle search adds no text and leaves the flag alone, so the next condition still knows
    // whether the statement has its WHERE.
    if (!searches(text))
        return {};
    return AddSearchCondition(GetWhereOrAnd, flag, field, text, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                              TSqlTrimMode::None, TWordSplit::Whole, QString(), QString(), {});
}

// Sets up a narrow column that shows a mark for the value 1. The key's place in the list is also
// the picture's index: with position 7 the list holds seven empty keys and then "1" at index 7, in
// line with picture 7 of the images.
void marked(TDBExtGridColumn* column, int position, const QString& hint, const QList<QIcon>* images)
{
    column->KeyList = QStringList(position, QString());
    column->KeyList << QStringLiteral("1");
    SetLookupColumnLists(column, _strMark, hint, false, images);
    column->ImageList = images;
    column->AutoFitColWidth = false;
    column->SetWidth(22);
}

} // namespace

// Pairs every target part with every chosen document: 2 parts and 3 documents give 6 rows, the
// three of the first part coming first. The four lists describe the parts in parallel, item i of
// each belonging to the same part, while parentLinks runs parallel to the documents.
QList<TTaskDocumentLinkRow> TaskDocumentLinkRows(const std::array<QString, 4>& lists, const QString& documents,
                                                 const QString& parentLinks, bool childDocuments)
{
    const int parts = StageListCount(lists[tdlTasks]);
    const int count = StageListCount(documents);
    // The lists are read by a common index below, so lists of unequal length are refused as well
    // as empty ones. Parent links are counted only for child documents; otherwise the caller
    // passes an empty string for them.
    if (parts == 0 || count == 0 || StageListCount(lists[tdlJournals]) != parts
        || StageListCount(lists[tdlTaskParts]) != parts || StageListCount(lists[tdlStages]) != parts
        || (childDocuments && StageListCount(parentLinks) != count))
        throw Exception(_msgEmptyLinkList);
    // Each list read once: a change of many parts would otherwise split its lists once an item.
    const QList<Variant> documentIds = StageListItems(documents, count, false);
    // Outside the child mode there is no parent link, so each document gets a null, which keeps
    // the index j valid for both lists.
    const QList<Variant> parentIds =
        childDocuments ? StageListItems(parentLinks, count, false) : QList<Variant>(count, Variant::Null());
    const QList<Variant> journals = StageListItems(lists[tdlJournals], parts, true);
    const QList<Variant> tasks = StageListItems(lists[tdlTasks], parts, false);
    const QList<Variant> taskParts = StageListItems(lists[tdlTaskParts], parts, true);
    const QList<Variant> stages = StageListItems(lists[tdlStages], parts, false);
    QList<TTaskDocumentLinkRow> rows;
    for (int i = 0; i < parts; ++i)
        for (int j = 0; j < count; ++j)
            rows.append({journals[i], tasks[i], taskParts[i], stages[i], documentIds[j], parentIds[j]});
    return rows;
}

// The modal argument is ignored and the base always gets true. The order inside matters: the
// filter is filled before the window is built, and the grids and the timer exist before the
// queries that use them.
TTaskDocumentsRegistryForm::TTaskDocumentsRegistryForm(QWidget* owner, TIBDatabase* database,
                                                       TIBTransaction* transaction, bool, TDBFormFilter* openParams)
    : TTaskDocumentListsForm(owner, database, transaction, true, openParams, kWindowCode)
{
    setObjectName(QStringLiteral("TaskDocumentsRegistryForm"));
    // Filter and the base's Filters point to one object, so what the base does with the filters is
    // seen by the statements built here through the typed pointer.
    Filter = new TTaskDocumentsRegFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = Filter;
    ApplyParamsToFilters(openParams, Filter);

    buildWindow();
    buildActions();
    QString title = _strCaption;
    // Without link mode the window is a plain register. Hiding the action matters beyond the menu,
    // since ShowOwnMainButtons asks the action's visibility before it shows the button again.
    if (Filter->LinkMode == 0) {
        acCreateLink->setVisible(false);
        CreateLinkButton->setVisible(false);
    } else {
        title = ChildDocuments() ? _strTaskDocsListDFC3 : _strTaskDocsListDFC2;
        acCreateLink->setToolTip(_strTaskDocAddLinkH);
    }
    // LINK_ID exists only in the result of the child documents procedure, aliased L, so it is
    // queried only in this mode. acCreateLinkExecute reads it from the selected rows as the parent
    // link of the new ones.
    if (ChildDocuments()) {
        title += QStringLiteral(" - ") + _strTaskDocsListDFC1.toString();
        TaskDocumentsGrid->DefaultQueriedFields += QStringLiteral(",L.LINK_ID");
    } else {
        const Variant owner = Filter->LinkTarget.GetValue(0);
        const QString text = owner.IsEmptyOrNull() ? QString() : owner.ToString();
        if (!text.isEmpty())
            title += QStringLiteral(" - ") + text;
    }
    setWindowTitle(title);
    if (GetApplicationSettings().DateMaskedEdit) {
        for (TLazyEdit* e : {TaskDocStartEdit, TaskDocStopEdit, LinkedDocStartEdit, LinkedDocStopEdit})
            e->SetEditMask(DateEditMask);
    }

    // With no database the queries are not created and the pointers stay null, which is why the
    // methods below test ListQuery() and linkedQuery_ before using them.
    if (LocalDataModule && LocalDataModule->Database()) {
        AddListQuery(TaskDocumentsGrid);
        linkedQuery_ = LocalDataModule->AddQuery(true, true, 2);
        // This query runs again whenever the cursor settles on another task document, so a wait
        // cursor would flicker while the user moves through the list.
        linkedQuery_->Query()->ShowWaitCursor = false;
        LinkedDocumentsGrid->SetDataSet(linkedQuery_->Query());
        AddAuxQuery();
        // The linked documents follow the current task document after a short delay.
        ListQuery()->Query()->AfterScroll = [this](TIBQuery*) {
            // On the first load the upper list opens while the lower one is still closed, so its
            // scrolling starts no timer; QueryData itself calls RefreshLinkedDocuments at the end.
            if (linkedQuery_->Query()->Active())
                detailTimer_->start();
            UpdateActions();
        };
    }
    SupportListActions();
}

TTaskDocumentsRegistryForm::~TTaskDocumentsRegistryForm()
{
    // A pending tick would otherwise call RefreshLinkedDocuments on a window that is being taken
    // apart.
    if (detailTimer_)
        detailTimer_->stop();
    // The linked grid is detached from its query before both go away. Testing ListQuery() is
    // enough, because the two queries are set up in the same branch of the constructor.
    if (ListQuery())
        LinkedDocumentsGrid->SetDataSet(nullptr);
}

// Target kinds 3 and 4 take their documents from the child documents procedure. Kinds 0 to 2 read
// the view directly and are narrowed by executive, curator or correspondent in BuildQueryText.
bool TTaskDocumentsRegistryForm::ChildDocuments() const
{
    return Filter->LinkTargetKind == 3 || Filter->LinkTargetKind == 4;
}

// ---- Building ---------------------------------------------------------------------------------

void TTaskDocumentsRegistryForm::buildWindow()
{
    // Takes the minimize, maximize and help buttons off the title bar and keeps the system menu
    // and the close button.
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                      | Qt::WindowContextHelpButtonHint))
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(ScaleValue(720), ScaleValue(480));
    setMinimumWidth(ScaleValue(620));

    FilterBox = new QGroupBox(_strFilterBox);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    auto* grid = new QGridLayout(FilterBox);
    const auto edit = [this](const char* name, TAlignment alignment) {
        auto* e = new TLazyEdit(FilterBox);
        e->setObjectName(QString::fromLatin1(name));
        e->SetAlignment(alignment);
        return e;
    };
    // A search entry without a button. Its default text "%" is what searches() takes as no
    // condition, so an untouched entry does not narrow the list.
    const auto search = [this](const char* name) {
        auto* e = new TLookUpEdit(FilterBox);
        e->setObjectName(QString::fromLatin1(name));
        e->SetButtonWidth(0);
        e->SetDefaultText(kAny);
        return e;
    };
    // The position of an item is what the filter stores or tests, so the order of the lines in the
    // item texts is part of the contract and not only a matter of display.
    const auto combo = [this](const char* name, const ResourceString& items, int index) {
        auto* box = new TLazyComboBox(FilterBox, TComboStyle::DropDownList);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items.Lines());
        box->setCurrentIndex(index);
        return box;
    };
    TaskDocTypeBox = combo("TaskDocTypeBox", _strTypeItems, 0);
    TaskDocStartEdit = edit("TaskDocStartEdit", taCenter);
    TaskDocStopEdit = edit("TaskDocStopEdit", taCenter);
    TaskDocNumEdit = edit("TaskDocNumEdit", taLeftJustify);
    TaskDocContentEdit = search("TaskDocContentEdit");
    // Starts on item 1, the last version only; item 0 shows all versions.
    WordingBox = combo("WordingBox", _strWordingItems, 1);
    LinkedDocStartEdit = edit("LinkedDocStartEdit", taCenter);
    LinkedDocStopEdit = edit("LinkedDocStopEdit", taCenter);
    LinkedDocNumEdit = edit("LinkedDocNumEdit", taLeftJustify);
    LinkedDocCorrEdit = search("LinkedDocCorrEdit");
    // Each entry names its row and column, with the caption in that column and the control after
    // it. The content search at column 0 spans 5, so it fills columns 1 to 5 and the version
    // caption follows at 6. The cells end at column 7, which leaves column 8 for the two buttons.
    AddCaptionedCells(grid, FilterBox,
                      {{_strType, TaskDocTypeBox, 0, 0},
                       {_strTaskDocDate, TaskDocStartEdit, 0, 2},
                       {_strTill, TaskDocStopEdit, 0, 4},
                       {_strNumber, TaskDocNumEdit, 0, 6},
                       {_strContent, TaskDocContentEdit, 1, 0, 5},
                       {_strWording, WordingBox, 1, 6},
                       {_strLinkedDocDate, LinkedDocStartEdit, 2, 0},
                       {_strTill, LinkedDocStopEdit, 2, 2},
                       {_strNumber, LinkedDocNumEdit, 2, 4},
                       {_strCorrespondent, LinkedDocCorrEdit, 2, 6}});
    FindButton = new QPushButton(FilterBox);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    ClearFilterButton = new QPushButton(FilterBox);
    ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    grid->addWidget(ClearFilterButton, 0, 8);
    grid->addWidget(FindButton, 1, 8);
    // A date is read whole in each date entry.
    FitDateWidth(*this, {TaskDocStartEdit, TaskDocStopEdit, LinkedDocStartEdit, LinkedDocStopEdit});
    for (TLazyEdit* e : {TaskDocStartEdit, TaskDocStopEdit, LinkedDocStartEdit, LinkedDocStopEdit}) {
        // Focus may leave a date entry only when it is empty or holds a valid date. The date read
        // here is thrown away; ValidateFilters reads the entries again into the filter. The entry
        // is captured by value because the loop variable changes.
        e->OnCanSetNextControl = [this, e](QObject*, bool& canSet) {
            TDateTime date = 0;
            canSet = CheckDateEdit(this, e, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
        };
    }

    QGroupBox* box = NewBoxedPane(TaskDocumentsPanel, "TaskDocumentsPanel", _strTaskDocumentsBox);
    TaskDocumentsPanel->setMinimumHeight(ScaleValue(kTaskDocumentsMinHeight));
    // The last argument lists fields that are queried whatever columns are shown. D.IS_LOCKED
    // comes in this way, which is why its column is marked below as not to be queried again.
    TaskDocumentsGrid =
        NewListGrid(box, "TaskDocumentsGrid", "TaskDocumentsGrid", "D.TASK_DOCUMENT_ID", "D.IS_LOCKED");
    box->layout()->addWidget(TaskDocumentsGrid);
    box = NewBoxedPane(LinkedDocumentsPanel, "LinkedDocumentsPanel", _strLinkedDocumentsBox);
    LinkedDocumentsPanel->setMinimumHeight(ScaleValue(kLinkedMinHeight));
    // The journal type and the control flag are queried even when their columns are hidden,
    // because the row colour, the record log and the originals read them from the list.
    LinkedDocumentsGrid =
        NewListGrid(box, "LinkedDocumentsGrid", "LinkedDocumentsGrid", "DOC_ID", "REG_JOURNAL_TYPE,HIGH_CONTROL");
    // One row at a time is enough here, as the actions on linked documents work on the current one
    // and links are made from the upper list alone.
    LinkedDocumentsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    box->layout()->addWidget(LinkedDocumentsGrid);

    const QList<QIcon>* images = GetCommonImageList();
    AddGridColumns(TaskDocumentsGrid, kTaskDocumentColumns);
    const auto upper = [this](const char* f) { return FindExtColumn(TaskDocumentsGrid, QString::fromLatin1(f)); };
    upper("TASK_DOCUMENT_TYPE")->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    SetLookupColumnTexts(upper("TASK_DOCUMENT_TYPE"), Csr::_strTaskDocumentTypesKeyList);
    upper("TASK_DOCUMENT_DATE")->DisplayFormat = kDateFormat;
    upper("CREATION_DATE")->DisplayFormat = kDateFormat;
    // acOriginalsExecute takes the window caption from this field of the list, so the column has
    // to stay in it.
    upper("TASK_DOCUMENT_CONTENT")->SetCanBeHide(false);
    upper("EXECUTIVE_CLASS")->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    SetLookupColumnTexts(upper("EXECUTIVE_CLASS"), Csr::_strTaskExecutiveClassesKeyList);
    TDBExtGridColumn* locked = upper("IS_LOCKED");
    marked(locked, 15, Csr::_strTaskDocumentIsLocked, images);
    // The field is already among the grid's default fields, so the column must not add it to the
    // SELECT a second time.
    locked->DontQueriedField = true;
    TDBExtGridColumn* originals = upper("ORIGINALS");
    // The value comes from the joined procedure aliased O, not from the view. BuildQueryText adds
    // that join only while this column is shown or sorted by.
    originals->QueryFieldName = QStringLiteral("O.ORIGINALS");
    marked(originals, 7, Csr::_strDocumentHasOriginals, images);

    AddGridColumns(LinkedDocumentsGrid, kLinkedDocumentColumns);
    const auto lower = [this](const char* f) { return FindExtColumn(LinkedDocumentsGrid, QString::fromLatin1(f)); };
    TDBExtGridColumn* kind = lower("REG_JOURNAL_TYPE");
    // Keys and texts are matched by position, so the unusual order 0, 3, 2, 1 follows the order of
    // the lines in the text list. Change one only together with the other.
    kind->KeyList = {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
    kind->PickList = Cesr::_strRegJournalTypeKeyList.Lines();
    kind->DontQueriedField = true;
    lower("DOC_DATE")->DisplayFormat = kDateFormat;
    lower("CORR_DOC_DATE")->DisplayFormat = kDateFormat;
    TDBExtGridColumn* control = lower("HIGH_CONTROL");
    control->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    // The first text is empty on purpose: a document without control shows nothing, one with the
    // value 1 shows the mark.
    control->PickList = {QString(), _strMark.toString()};
    control->DontQueriedField = true;
    TDBExtGridColumn* state = lower("DOC_STATE");
    // Three empty keys come first, so states 0 to 3 stand at positions 3 to 6 and line up with
    // pictures 3 to 6; state 2, for example, is found at position 5.
    state->KeyList = QStringList(3, QString());
    for (int k = 0; k <= 3; ++k)
        state->KeyList << QString::number(k);
    SetLookupColumnLists(state, Cesr::_strDocStatesKeyList, Cesr::_strDocStatesList, false, images);
    state->ImageList = images;
    marked(lower("ORIGINALS"), 7, Cesr::_strComplaintHasOriginals, images);
    // Paints the text of controlled documents red. The value is read for the row being drawn and
    // not for the current record, and a null counts as not controlled.
    LinkedDocumentsGrid->OnGetCellParams = [this](TDBExtGrid*, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = linkedQuery_ ? linkedQuery_->Query() : nullptr;
        if (!HasRows(q))
            return;
        if (TField* f = q->FindField(QStringLiteral("HIGH_CONTROL"))) {
            const Variant value = q->RowValue(row, f->Index());
            if (!value.IsEmptyOrNull() && value.ToInt() == 1)
                params.FontColor = Qt::red;
        }
    };

    Splitter = NewListsSplitter(TaskDocumentsPanel, LinkedDocumentsPanel, ScaleValue(260), ScaleValue(kLinkedHeight));
    MainPanel = NewMainPanel(this, {FilterBox, Splitter});

    QBoxLayout* row = LayOutPanelAndButtons(this, MainPanel,
                                            {{CreateLinkButton, "CreateLinkButton"},
                                             {OriginalsButton, "OriginalsButton"},
                                             {CloseButton, "CloseButton"}});
    // The cast relies on LayOutPanelAndButtons having given the window a box layout.
    FitMainButtonsRow(row, static_cast<QBoxLayout*>(layout()), ScaleValue(kMainButtonsStrip));
    // The window's own least width must not squeeze the filter below what its captions and
    // dates need.
    if (layout())
        setMinimumWidth(std::max(minimumWidth(), layout()->minimumSize().width()));
}

void TTaskDocumentsRegistryForm::buildActions()
{
    rz::pickers::NewWindowActions(this, acRefreshRecords, acClearFilters, acRecordsCount, acRecordActionsList,
                                  acActivateDataGrid, acMainButtonsState, acSaveSettings, acResetSettings);
    rz::pickers::NewGridActions(this, nullptr, acSelRowsCount, acSortManager, acColManager, acDataExport,
                                acDataAggregate, acSort, acVisible);
    // The action is still made and put into the menus, but stays hidden in this window.
    acSelRowsCount->setVisible(false);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    HelpContext = 0;

    acCreateLink = CreateDialogAction(this, "acCreateLink", _strCreateLink, _strCreateLink,
                                      QKeySequence(Qt::CTRL | Qt::Key_S));
    // When the selection or the target lists do not fit together, TaskDocumentLinkRows throws, and
    // acCreateLinkExecute lets that through; it comes out in RunUserAction.
    connect(acCreateLink, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acCreateLinkExecute(); }); });
    AddMainStripActions(_strCloseHint);

    // Both menus share this content. The link entry goes to the upper one alone, since only task
    // documents can be linked from here.
    const auto fill = [this](QMenu* menu, bool withLink) {
        if (withLink) {
            menu->addAction(acCreateLink);
            menu->addSeparator();
        }
        menu->addAction(acOriginals);
        menu->addSeparator();
        menu->addAction(acRecordActionsList);
        menu->addSeparator();
        menu->addActions({acRecordsCount, acSelRowsCount});
        menu->addSeparator();
        menu->addActions({acSortManager, acColManager});
        menu->addSeparator();
        menu->addAction(acRefreshRecords);
    };
    TaskDocumentsMenu = new QMenu(this);
    TaskDocumentsMenu->setObjectName(QStringLiteral("TaskDocumentsMenu"));
    fill(TaskDocumentsMenu, true);
    LinkedDocumentsMenu = new QMenu(this);
    LinkedDocumentsMenu->setObjectName(QStringLiteral("LinkedDocumentsMenu"));
    fill(LinkedDocumentsMenu, false);
    for (auto [grid, menu] : {std::pair{TaskDocumentsGrid, TaskDocumentsMenu}, std::pair{LinkedDocumentsGrid, LinkedDocumentsMenu}}) {
        // The states are worked out again when a menu is called up, because the originals action
        // depends on which list has the focus.
        PopUpGridMenu(this, grid, menu, {acColManager, acSortManager, acSelRowsCount}, [this] { UpdateActions(); });
        grid->installEventFilter(this);
    }
    // Each new scroll restarts the single-shot timer, so running through ten documents within the
    // delay reads the linked ones once, for the last. The timer has to exist before the
    // constructor installs the AfterScroll handler that starts it.
    detailTimer_ = new QTimer(this);
    detailTimer_->setSingleShot(true);
    detailTimer_->setInterval(kDetailDelay);
    connect(detailTimer_, &QTimer::timeout, this, [this] { RunUserAction(this, [this] { RefreshLinkedDocuments(); }); });

    BindActionButton(CreateLinkButton, acCreateLink);
    AfterAction();
}

bool TTaskDocumentsRegistryForm::eventFilter(QObject* watched, QEvent* event)
{
    // Moving between the two grids changes which list the originals action looks at, so its state
    // is refreshed. The event is not consumed and goes on to the base.
    if (event->type() == QEvent::FocusIn && (watched == TaskDocumentsGrid || watched == LinkedDocumentsGrid))
        UpdateActions();
    return TDBExtForm::eventFilter(watched, event);
}

// Focus can sit on a child widget of the grid, such as its viewport, so ancestors are checked too.
// When focus is elsewhere, for instance in the filter, the answer is false and the actions fall to
// the upper list.
bool TTaskDocumentsRegistryForm::linkedFocused() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == LinkedDocumentsGrid || LinkedDocumentsGrid->isAncestorOf(focus));
}

// ---- Filter -----------------------------------------------------------------------------------

bool TTaskDocumentsRegistryForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    auto* source = dynamic_cast<TTaskDocumentsRegFilter*>(params);
    auto* target = dynamic_cast<TTaskDocumentsRegFilter*>(filters);
    if (source && target) {
        // Once the saved conditions are loaded, the parameters bring only their own fields, so
        // that the conditions the user left are those the window starts with.
        if (source != target) {
            // The constructor makes the first call, which copies everything the opener gave; later
            // calls go through CarryOver. If the filters are one object nothing is copied, and if
            // either is of another type the base decides and the mark is left unset.
            if (paramsApplied_)
                target->CarryOver(*source);
            else
                target->Assign(*source);
        }
        paramsApplied_ = true;
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Moves the contents of the entries into the filter and returns false when a date cannot be read.
// The dates are checked last and in order: a bad one stops the chain, so the later dates keep
// their former values although the texts above are already stored. LinkedDocContent has no entry
// here and is left as it was.
bool TTaskDocumentsRegistryForm::ValidateFilters(TDBFormFilter* filters)
{
    auto* f = dynamic_cast<TTaskDocumentsRegFilter*>(filters);
    if (!f)
        return true;
    // A box with no current item reports -1, which is taken as 0, all types.
    f->TaskDocType = std::max(0, TaskDocTypeBox->currentIndex());
    f->TaskDocNum = TaskDocNumEdit->text().trimmed();
    f->TaskDocContent = TaskDocContentEdit->text().trimmed();
    f->LastOnly = WordingBox->currentIndex() != 0;
    f->LinkedDocNum = LinkedDocNumEdit->text().trimmed();
    f->LinkedDocCorr = LinkedDocCorrEdit->text().trimmed();
    return CheckDateEdit(this, TaskDocStartEdit, &f->TaskDocTerm.StartTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes)
           && CheckDateEdit(this, TaskDocStopEdit, &f->TaskDocTerm.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes)
           && CheckDateEdit(this, LinkedDocStartEdit, &f->LinkedDocTerm.StartTerm, TAllowEmpty::Yes, nullptr,
                            TClearTime::Yes)
           && CheckDateEdit(this, LinkedDocStopEdit, &f->LinkedDocTerm.StopTerm, TAllowEmpty::Yes, nullptr,
                            TClearTime::Yes);
}

// The reverse of ValidateFilters: puts the filter into the entries without querying anything.
// Whatever is added to one of the two methods belongs in the other as well.
void TTaskDocumentsRegistryForm::ApplyFilters(TDBFormFilter* filters)
{
    auto* f = dynamic_cast<TTaskDocumentsRegFilter*>(filters);
    if (!f)
        return;
    TaskDocTypeBox->setCurrentIndex(f->TaskDocType);
    f->TaskDocTerm.ShowDates(TaskDocStartEdit, TaskDocStopEdit);
    TaskDocNumEdit->setText(f->TaskDocNum);
    TaskDocContentEdit->setText(f->TaskDocContent);
    WordingBox->setCurrentIndex(f->LastOnly ? 1 : 0);
    f->LinkedDocTerm.ShowDates(LinkedDocStartEdit, LinkedDocStopEdit);
    LinkedDocNumEdit->setText(f->LinkedDocNum);
    LinkedDocCorrEdit->setText(f->LinkedDocCorr);
}

// ---- Statements -------------------------------------------------------------------------------

QString TTaskDocumentsRegistryForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                   TFilterConditions conditions, TJoins, const QString& extraCondition)
{
    // The conditions come from the window's own filter, whatever filter QueryData was given. The
    // flag records whether the statement has its WHERE yet and must be passed through each added
    // condition in turn.
    const TTaskDocumentsRegFilter& f = *Filter;
    bool where = false;
    // The list and its count share this branch and differ in the fields and the order, so the
    // count keeps to the conditions of the list.
    if (queryKind == qkList) {
        QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ");
        if (ChildDocuments())
            text += QStringLiteral("COMPL$GETCHILDTASKDOCUMENTSLIST(")
                    + (f.LinkTargetKind == 3 ? QStringLiteral(":SELECTIONID,NULL") : QStringLiteral("NULL,:SELECTIONID"))
                    + QStringLiteral(") L LEFT JOIN TASK_DOCUMENTS_VIEW D ON D.TASK_DOCUMENT_ID=L.TASK_DOCUMENT_ID");
        else
            text += QStringLiteral("TASK_DOCUMENTS_VIEW D");
        const TDBExtGridColumn* originals = FindExtColumn(TaskDocumentsGrid, QStringLiteral("ORIGINALS"));
        // The procedure would run for each document, so it is joined only when its column is shown
        // or sorted by. It already receives the document id, hence ON 1=1, and the LEFT JOIN keeps
        // documents for which it returns no row.
        if (originals->Visible() || originals->Title.SortMarker != smNoneEh)
            text += QStringLiteral(" LEFT JOIN COMPL$HASDOCUMENTORIGINALS(4,D.TASK_DOCUMENT_ID) O ON 1=1");
        // Kinds 3 and 4 need nothing here, since the target was already passed to the procedure in
        // FROM. All branches name the parameter SELECTIONID, so SetQueryParams need not know the
        // kind.
        switch (f.LinkTargetKind) {
        case 0: text += GetWhereOrAnd(where) + QStringLiteral("D.EXECUTIVE_ID=:SELECTIONID"); break;
        case 1: text += GetWhereOrAnd(where) + QStringLiteral("D.CURATOR_ID=:SELECTIONID"); break;
        case 2: text += GetWhereOrAnd(where) + QStringLiteral("D.CORRESPONDENT_ID=:SELECTIONID"); break;
        default: break;
        }
        // When target stages are given, documents already linked to them are left out. One link is
        // enough: with stages 11 and 12, a document linked only to 11 is no longer offered, not
        // even for 12.
        const QString stages = f.LinkTexts[tdlStages].trimmed();
        if (!stages.isEmpty()) {
            // The stage rows come from the caller's list: only integers reach the statement.
            QStringList ids;
            for (const Variant& id : StageListItems(stages, StageListCount(stages), false))
                ids << QString::number(id.ToInt64());
            // 301 and 302 are the two link types acCreateLinkExecute writes. The alias L inside
            // the subquery means LINKS and hides the outer L of the child documents procedure.
            text += GetWhereOrAnd(where)
                    + QStringLiteral("NOT EXISTS(SELECT * FROM LINKS L WHERE L.LINK_TYPE IN (301,302) AND "
                                     "L.PARENT_TASK_DOCUMENT_ID=D.TASK_DOCUMENT_ID")
                    + MakeInCondition(QStringLiteral(" AND"), QStringLiteral("L.CHILD_TASK_STAGE_ID"), ids.join(u','),
                                      TInNegation::In, TInGroupSize(1000))
                    + u')';
        }
        // The user's own conditions go in only on request. The link target and the linked stages
        // above, and extraCondition below, apply in either case.
        if (conditions == TFilterConditions::With) {
            if (f.TaskDocType != 0)
                text += GetWhereOrAnd(where) + QStringLiteral("D.TASK_DOCUMENT_TYPE=:TASKDCOTYPE");
            // A date of zero means that the bound is not set, so neither the condition nor its
            // parameter gets into the text.
            if (f.TaskDocTerm.StartTerm != 0)
                text += GetWhereOrAnd(where) + QStringLiteral("D.TASK_DOCUMENT_DATE>=:TASKDOCSTARTDATE");
            if (f.TaskDocTerm.StopTerm != 0)
                text += GetWhereOrAnd(where) + QStringLiteral("D.TASK_DOCUMENT_DATE<:TASKDOCSTOPDATE");
            text += searchCondition(where, QStringLiteral("D.TASK_DOCUMENT_NUMBER"), f.TaskDocNum);
            text += searchCondition(where, QStringLiteral("D.TASK_DOCUMENT_CONTENT"), f.TaskDocContent);
            if (f.LastOnly)
                text += GetWhereOrAnd(where) + QStringLiteral("IS_LAST_VERSION=1");
            // The subquery is added only if something is asked about linked documents. An EXISTS
            // without conditions would drop each task document that has no linked ones.
            if (f.LinkedDocTerm.StartTerm != 0 || f.LinkedDocTerm.StopTerm != 0 || searches(f.LinkedDocNum)
                || searches(f.LinkedDocCorr) || searches(f.LinkedDocContent)) {
                // The subquery needs a flag of its own: it starts with its own WHERE while the
                // outer statement may already be at AND.
                bool inner = false;
                // All conditions inside are about the same row LD, so one linked document has to
                // meet them together; a date met by one and a number met by another do not count.
                text += GetWhereOrAnd(where)
                        + QStringLiteral("EXISTS(SELECT * FROM COMPL$GETTASKDOCLINKEDDOCUMENTS(D.TASK_DOCUMENT_ID) LD");
                if (f.LinkedDocTerm.StartTerm != 0)
                    text += GetWhereOrAnd(inner) + QStringLiteral("LD.DOC_DATE>=:LINKEDDOCSTARTDATE");
                if (f.LinkedDocTerm.StopTerm != 0)
                    text += GetWhereOrAnd(inner) + QStringLiteral("LD.DOC_DATE<:LINKEDDOCSTOPDATE");
                text += searchCondition(inner, QStringLiteral("LD.DOC_INDEX"), f.LinkedDocNum);
                text += searchCondition(inner, QStringLiteral("LD.DOC_CONTENT"), f.LinkedDocContent);
                text += searchCondition(inner, QStringLiteral("LD.CORRESPONDENT"), f.LinkedDocCorr);
                text += u')';
            }
        }
        // The flag is handed on so that the extra condition is joined in the right way whether or
        // not anything was added above.
        return text + ListStatementEnd(where, extraCondition, orderBy, TaskDocumentsGrid);
    }
    // Takes no conditions from the filter: the lower list shows everything linked with the given
    // document. The alias D is relied on by acOriginalsExecute, which passes conditions on
    // D.REG_JOURNAL_TYPE and D.DOC_ID.
    if (queryKind == qkLinkedDocuments) {
        QString text = QStringLiteral("SELECT ") + fields
                       + QStringLiteral(" FROM COMPL$GETTASKDOCLINKEDDOCUMENTS(:TASK_DOCUMENT_ID) D");
        return text + ListStatementEnd(where, extraCondition, orderBy, LinkedDocumentsGrid);
    }
    // The parameter names have to match those set in acCreateLinkExecute, one by one.
    if (queryKind == qkTaskDocumentLinkInsert)
        return QStringLiteral(
            "INSERT INTO LINKS(LINK_TYPE,PARENT_TASK_DOCUMENT_ID,PARENT_LINK_ID,CHILD_REG_JOURNAL_ID,CHILD_TASK_ID,"
            "CHILD_TASK_PART_ID,CHILD_TASK_STAGE_ID) VALUES(:LINKTYPE,:TASKDOCUMENTID,:PARENTLINKID,:REGJOURNALID,"
            ":TASKID,:TASKPARTID,:TASKSTAGEID)");
    // Query kinds not handled here give an empty text.
    return QString();
}

void TTaskDocumentsRegistryForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&)
{
    // Serves the upper list and its count. The linked documents and the insert get their
    // parameters where they are run.
    if (!query || !(queryKind == qkList))
        return;
    const TTaskDocumentsRegFilter& f = *Filter;
    // BuildQueryText leaves out the parameters of unset conditions, so a missing one is passed
    // over silently. That also makes the type safe to set every time: items 1 and 2 of the box
    // become the stored values 0 and 1, and for item 0 the resulting -1 finds no parameter. The
    // name TASKDCOTYPE must be spelled alike in both methods.
    const auto set = [query](const char* name, const Variant& value) {
        if (TParam* p = query->FindParam(QString::fromLatin1(name)))
            p->SetValue(value);
    };
    set("SELECTIONID", f.LinkTarget.Key);
    set("TASKDCOTYPE", Variant(f.TaskDocType - 1));
    set("TASKDOCSTARTDATE", Variant::FromDateTime(f.TaskDocTerm.StartTerm));
    set("TASKDOCSTOPDATE", Variant::FromDateTime(f.TaskDocTerm.StopTerm));
    set("LINKEDDOCSTARTDATE", Variant::FromDateTime(f.LinkedDocTerm.StartTerm));
    set("LINKEDDOCSTOPDATE", Variant::FromDateTime(f.LinkedDocTerm.StopTerm));
}

// Refreshes the list that has the focus and ignores its arguments. From the upper list or the
// filter the task documents are rebuilt and the linked ones run again; from the lower list the
// task documents stay as they are, provided they are open.
void TTaskDocumentsRegistryForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    if (!ListQuery())
        return;
    TIBQuery* main = ListQuery()->Query();
    TIBQuery* linked = linkedQuery_->Query();
    // Read once at the start, so that both branches and the focus step at the end go by the same
    // answer even if focus moves meanwhile.
    const bool onLinked = linkedFocused();
    TaskDocumentsGrid->clearSelection();
    // Painting is held back while the query is closed and reopened. Each way out of this method
    // has to switch it on again, which is why both handlers below do so.
    TaskDocumentsGrid->setUpdatesEnabled(false);
    try {
        if (!onLinked || !main->Active()) {
            main->Close();
            main->SetSQLText(BuildQueryText(TaskDocumentsGrid->GetQueryFields(), TOrderBy::With, qkList,
                                            TFilterConditions::With, TJoins::All, {}));
            SetQueryParams(main, qkList, Variant(), Variant());
            main->Open();
        }
        // Only the text is set here, with the current columns and sorting of the lower grid.
        // RefreshLinkedDocuments supplies the document id and opens the query.
        if (onLinked || !linked->Active()) {
            linked->Close();
            linked->SetSQLText(BuildQueryText(LinkedDocumentsGrid->GetQueryFields(), TOrderBy::With, qkLinkedDocuments,
                                              TFilterConditions::With, TJoins::All, {}));
        }
        // The current record has to be settled first, because the next call reads the document id
        // from it.
        TaskDocumentsGrid->SyncCurrentRecord();
        RefreshLinkedDocuments();
        // Focus goes to the list after a search that found something, but not while the window is
        // still hidden and not away from the linked documents.
        if (!main->IsEmpty() && isVisible() && !onLinked)
            TaskDocumentsGrid->setFocus();
    } catch (const EIBError& error) {
        TaskDocumentsGrid->setUpdatesEnabled(true);
        // After a failed query a list may be closed, so the originals are not offered until a
        // later UpdateActions finds rows.
        acOriginals->setEnabled(false);
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, isVisible());
        return;
    } catch (...) {
        // Other exceptions are not handled here; painting is restored and they travel on to the
        // caller.
        TaskDocumentsGrid->setUpdatesEnabled(true);
        throw;
    }
    TaskDocumentsGrid->setUpdatesEnabled(true);
    UpdateActions();
}

// Reads the linked documents again for the current task document. Called directly by QueryData
// and, after the delay, by the timer.
void TTaskDocumentsRegistryForm::RefreshLinkedDocuments()
{
    if (!linkedQuery_)
        return;
    // A direct call makes a waiting tick pointless; without this the same documents would be read
    // twice.
    detailTimer_->stop();
    TIBQuery* main = ListQuery()->Query();
    TIBQuery* linked = linkedQuery_->Query();
    // Until QueryData has set the statement there is no TASK_DOCUMENT_ID parameter to fill.
    if (linked->SQL().join(QString()).trimmed().isEmpty())
        return;
    linked->Close();
    // With no task document the id is null instead of the last one used, so the rows of an earlier
    // document do not stay in the lower list.
    linked->ParamByName(QStringLiteral("TASK_DOCUMENT_ID"))
        .SetValue(HasRows(main) ? main->FieldByName(QStringLiteral("TASK_DOCUMENT_ID")).Value() : Variant::Null());
    linked->Open();
    LinkedDocumentsGrid->SyncCurrentRecord();
    UpdateActions();
}

// Originals follow the list in focus, while link creation looks at the upper list wherever the
// focus is. The null checks cover a window opened without a database.
void TTaskDocumentsRegistryForm::UpdateActions()
{
    TIBQuery* main = ListQuery() ? ListQuery()->Query() : nullptr;
    TIBQuery* linked = linkedQuery_ ? linkedQuery_->Query() : nullptr;
    acOriginals->setEnabled(HasRows(linkedFocused() ? linked : main));
    acCreateLink->setEnabled(Filter->LinkMode != 0 && HasRows(main));
}

// ---- Count, record state, originals -----------------------------------------------------------

void TTaskDocumentsRegistryForm::reportDatabaseError(const EIBError& error)
{
    ReportServiceError(this, AuxQuery, OwnTransaction, error, kWindowCode);
}

// Counts the list in focus with the statement that fills it, only with COUNT(*) in place of the
// fields and without sorting.
void TTaskDocumentsRegistryForm::PrepareCount(TIBQuery* q)
{
    const bool ofLinked = linkedFocused();
    q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without,
                                 ofLinked ? qkLinkedDocuments : qkList, TFilterConditions::With, TJoins::All, {}));
    if (ofLinked) {
        TIBQuery* main = ListQuery()->Query();
        // SetQueryParams does nothing for this kind of query, so the document id is bound here, by
        // the same rule as in RefreshLinkedDocuments.
        q->ParamByName(QStringLiteral("TASK_DOCUMENT_ID"))
            .SetValue(HasRows(main) ? main->FieldByName(QStringLiteral("TASK_DOCUMENT_ID")).Value() : Variant::Null());
    } else {
        SetQueryParams(q, qkList, Variant(), Variant());
    }
}

// Gives the table whose record log belongs to a linked document. A null type counts as 0; types
// other than 0 and 3 give an empty name, on which DoRecordAction stops without opening a log.
QString TTaskDocumentsRegistryForm::LinkedDocumentTable(const Variant& regJournalType)
{
    if (regJournalType.IsEmptyOrNull() || regJournalType.ToInt() == 0)
        return QStringLiteral("RORADOZURO");
    if (regJournalType.ToInt() == 3)
        return QStringLiteral("INCOMING_DOCUMENTS");
    return {};
}

int TTaskDocumentsRegistryForm::LinkedDocumentOriginalsKind(int regJournalType)
{
    // The linked-documents list codes an incoming document as 3; its originals are kind 1.
    return regJournalType == 3 ? 1 : 0;
}

void TTaskDocumentsRegistryForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // Only the list of record actions is handled here; other action classes are ignored.
    if (actionClass != TDBActionClass(typeid(TDBFRecordActionsList)))
        return;
    QString table;
    Variant id;
    if (linkedFocused()) {
        TIBQuery* linked = linkedQuery_ ? linkedQuery_->Query() : nullptr;
        const Variant kind = HasRows(linked) ? linked->FieldByName(QStringLiteral("REG_JOURNAL_TYPE")).Value() : Variant();
        table = LinkedDocumentTable(kind);
        if (table.isEmpty())
            return;
        LinkedDocumentsGrid->GetRecordId(id);
    } else {
        table = QStringLiteral("TASK_DOCUMENTS");
        TaskDocumentsGrid->GetRecordId(id);
    }
    ShowRecordActionsLog(this, table, id);
}

void TTaskDocumentsRegistryForm::acOriginalsExecute()
{
    // The action can be present in a build without the originals module, in which case the user
    // gets a message and nothing is read.
    if (!OriginalsModulePresent) {
        ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
        return;
    }
    TIBQuery* main = ListQuery() ? ListQuery()->Query() : nullptr;
    TIBQuery* linked = linkedQuery_ ? linkedQuery_->Query() : nullptr;
    const bool ofLinked = linkedFocused();
    // The same test that enables the action, repeated because the rows may have changed since
    // UpdateActions last ran.
    if (!HasRows(ofLinked ? linked : main))
        return;
    TDocOriginalsFilter filter;
    filter.MailFiller = AskEMailSendParams;
    if (!ofLinked) {
        TaskDocumentsGrid->clearSelection();
        // The same kind that the ORIGINALS column passes to COMPL$HASDOCUMENTORIGINALS, so the
        // mark in the list and the opened window speak of the same originals.
        filter.DocumentKind = 4;
        TaskDocumentsGrid->GetRecordId(filter.DocumentId);
        filter.Caption = Format(Disr::_strDocOriginalCaption,
                                QStringList{main->FieldByName(QStringLiteral("TASK_DOCUMENT_CONTENT")).AsString()});
    } else {
        TField& kind = linked->FieldByName(QStringLiteral("REG_JOURNAL_TYPE"));
        const int regJournalType = kind.IsNull() ? 0 : kind.AsInteger();
        filter.DocumentKind = LinkedDocumentOriginalsKind(regJournalType);
        filter.DocumentId = linked->FieldByName(QStringLiteral("DOC_ID")).Value();
        // The caption needs fields whose columns may not be among those queried for the grid, so
        // the one document is read again with exactly the fields required.
        TIBQuery* q = AuxQuery->Query();
        try {
            q->Close();
            // Both type and id are needed to pick the document, since different journal types live
            // in different tables. The IIF keeps a missing address from turning the whole text
            // into null, as concatenation with null would.
            q->SetSQLText(BuildQueryText(
                QStringLiteral("D.DOC_TYPE_NAME, D.DOC_INDEX, D.DOC_DATE, "
                               "D.CORRESPONDENT||IIF(D.CORR_ADDRESS IS NULL,'',', '||D.CORR_ADDRESS) AS DOC_INFO"),
                TOrderBy::Without, qkLinkedDocuments, TFilterConditions::With, TJoins::All,
                QStringLiteral("D.REG_JOURNAL_TYPE=:REG_JOURNAL_TYPE AND D.DOC_ID=:DOC_ID")));
            q->ParamByName(QStringLiteral("TASK_DOCUMENT_ID")).SetValue(main->FieldByName(QStringLiteral("TASK_DOCUMENT_ID")).Value());
            q->ParamByName(QStringLiteral("REG_JOURNAL_TYPE")).SetValue(Variant(regJournalType));
            q->ParamByName(QStringLiteral("DOC_ID")).SetValue(filter.DocumentId);
            q->Open();
            const auto text = [q](const char* name) {
                TField& f = q->FieldByName(QString::fromLatin1(name));
                return f.IsNull() ? QString() : f.AsString();
            };
            TField& date = q->FieldByName(QStringLiteral("DOC_DATE"));
            // The inner Format builds the title and the outer one puts it into the caption. Type
            // "Лист", index "7/2" and correspondent "А, Київ" give "Лист 7/2 від", then the date,
            // then ", А, Київ". Null parts become empty strings.
            filter.Caption = Format(Disr::_strDocOriginalCaption,
                                    QStringList{Format(_strDocTitleTemplate22,
                                                       QStringList{text("DOC_TYPE_NAME"), text("DOC_INDEX"),
                                                                   date.IsNull() ? QString() : DateToStr(date.AsDateTime()),
                                                                   text("DOC_INFO")})});
            q->Close();
            // The read is finished before the next window opens. If it fails, the error is
            // reported and that window is not opened at all.
            CommitService(AuxQuery, OwnTransaction);
        } catch (const EIBError& error) {
            reportDatabaseError(error);
            return;
        }
    }
    // From this register originals can be looked at but not changed, whichever list they come
    // from.
    filter.ReadOnly = true;
    OpenWindowByCode(wcDocOriginalsList, this, true, &filter, nullptr, nullptr, false);
}

// ---- Linking ----------------------------------------------------------------------------------

void TTaskDocumentsRegistryForm::acCreateLinkExecute()
{
    // The states are brought up to date first, so the check below goes by the rows present now.
    // Links are written in link mode 1 alone.
    UpdateActions();
    if (Filter->LinkMode != 1 || !acCreateLink->isEnabled() || !AuxQuery)
        return;
    const bool child = ChildDocuments();
    // Every row is known, and every identifier an integer, before the first is written.
    const QList<TTaskDocumentLinkRow> rows =
        TaskDocumentLinkRows(Filter->LinkTexts, TaskDocumentsGrid->GetSelectedIds(),
                             child ? TaskDocumentsGrid->GetSelectedValues(QStringLiteral("LINK_ID"), QStringLiteral(","))
                                   : QString(),
                             child);
    TIBQuery* q = AuxQuery->Query();
    try {
        // Started only after the rows are ready, so a refused selection leaves no transaction
        // behind. The same savepoint name and transaction flag go to the start, the commit and the
        // rollback, which makes all inserts one unit: if the fifth fails, the first four are
        // undone too.
        AuxQuery->StartTransaction(SavepointName, OwnTransaction);
        q->Close();
        q->SetSQLText(BuildQueryText({}, TOrderBy::Without, qkTaskDocumentLinkInsert, TFilterConditions::Without,
                                     TJoins::All, {}));
        // The type is the same for the whole batch, so it is set once; the loop changes only the
        // values that differ from row to row.
        q->ParamByName(QStringLiteral("LINKTYPE")).SetValue(Variant(child ? 302 : 301));
        for (const TTaskDocumentLinkRow& row : rows) {
            q->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(row.journal);
            q->ParamByName(QStringLiteral("TASKID")).SetValue(row.task);
            q->ParamByName(QStringLiteral("TASKPARTID")).SetValue(row.part);
            q->ParamByName(QStringLiteral("TASKSTAGEID")).SetValue(row.stage);
            q->ParamByName(QStringLiteral("TASKDOCUMENTID")).SetValue(row.document);
            q->ParamByName(QStringLiteral("PARENTLINKID")).SetValue(row.parentLink);
            q->ExecSQL();
        }
        AuxQuery->Commit(SavepointName, OwnTransaction);
    } catch (const EIBError& error) {
        // A failure of the rollback is swallowed on purpose, so that the user is told of the error
        // that caused it.
        try {
            AuxQuery->Rollback(SavepointName, OwnTransaction);
        } catch (const EIBError&) {
        }
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, true);
        // The window stays open with its lists, so the user can try again or choose other
        // documents.
        return;
    }
    // Set only after the commit, so the opener sees 1 only when the links were really written.
    ExecResult = 1;
    close();
}

// ---- Buttons ----------------------------------------------------------------------------------

void TTaskDocumentsRegistryForm::ShowOwnMainButtons(bool show)
{
    // Showing the strip must not bring back the button outside link mode, so the visibility of the
    // action has the last word.
    CreateLinkButton->setVisible(show && acCreateLink->isVisible());
}

// ---- Settings ---------------------------------------------------------------------------------

QString TTaskDocumentsRegistryForm::SettingsName() const
{
    // The two modes keep separate settings, so columns and conditions saved for child documents do
    // not affect the general register.
    return ChildDocuments() ? QStringLiteral("ChildTaskDocuments") : QStringLiteral("TaskDocumentsReg");
}

void TTaskDocumentsRegistryForm::LoadSettings(TBaseRegistryController* store)
{
    // With neither a store passed in nor a settings path there is nothing to load, and the window
    // keeps its defaults.
    if (!store && GetSettingsPath(false).isEmpty())
        return;
    {
        // The saved conditions are loaded although the window was opened with parameters; the
        // filter keeps its parameter fields while loading.
        const QScopedValueRollback<TDBFormFilter*> params(OpenParams, nullptr);
        // OpenParams is put back when this block ends, also when loading throws.
        TDBExtForm::LoadSettings(store);
    }
    const TFormSettingsStore s(*this, store, false);
    // Comes after the base has loaded its part. The present height, converted to unscaled units,
    // serves as the default when none was saved.
    if (s && (GetSaveFlags() & sfSize))
        RestoreSplitterPane(*this, *s, QStringLiteral("LinkedDocsHeight"), UnscaleValue(LinkedDocumentsPanel->height()),
                            Splitter, kTaskDocumentsMinHeight, LinkedDocumentsPanel);
}

void TTaskDocumentsRegistryForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    // The base settings are written first and the same store is then used for the pane height. The
    // key "LinkedDocsHeight" must be the one LoadSettings reads.
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    if (s && (flags & sfSize))
        SaveSplitterPane(*this, *s, QStringLiteral("LinkedDocsHeight"), Splitter, LinkedDocumentsPanel);
}
