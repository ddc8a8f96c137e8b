/*
 * Lets the clerk pick, for a repeated question, an earlier appeal of the same journal, and hands
 * its id and index back through the lookup data. The window keeps two linked queries: the appeals
 * that pass the filter, and the questions of the appeal under the cursor, reopened on each scroll.
 * A search runs from the edits through ValidateFilters into the shared filter object, then
 * QueryData builds both SQL texts, opens the appeals and lets reopenQuestions fill the lower list.
 * Select writes the result and closes; the lookup at the end creates the window, runs it modally
 * and opens it anew when it was closed by a reset. The grids' column tables, the query aliases and
 * the coded key lists depend on each other and must be changed together.
 */
#include "appeals/question/RepeatedlyRoradozuroSelectorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Mainimages.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QPointer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kContext = "RepeatedlyRoradozuroSelector";

// The trailing space matters: the constructor appends the declarant's name directly to this text.
const ResourceString _strCaption{kContext, "Попередні звернення: "};
const ResourceString _strFilterBox{kContext, "Фільтр"};
const ResourceString _strAppealsBox{kContext, "Перелік звернень"};
const ResourceString _strQuestionsBox{kContext, "Питання, порушені у зверненні"};
const ResourceString _strSelect{kContext, "Прийняти"};
const ResourceString _strSelectHint{kContext, "Використати поточний запис"};
const ResourceString _strCancel{kContext, "Скасувати"};
const ResourceString _strCancelHint{kContext, "Скасувати поточний вибір"};
const ResourceString _strRefresh{kContext, "Обновити дані"};
const ResourceString _strClearFilters{kContext, "Очистити умови пошуку"};

// One grid column. `field` names the result field, `query` is the expression put into the SELECT
// list, and `caption` and `hint` are UTF-8 texts. `shown` is only the initial visibility, while
// `fixed` takes away the user's right to hide the column.
struct TColumn {
    const char* field;
    const char* query;
    const char* caption;
    const char* hint;
    bool shown;
    bool fixed;
};

// The expressions use the alias C, which BuildQueryText gives to RORADOZURO_VIEW. The order here
// is the order in which the columns are added to the grid.
const TColumn kAppealColumns[] = {
    {"COMPLAINT_DATE", "C.COMPLAINT_DATE", "Дата", "Дата реєстрації звернення", true, true},
    {"COMPLAINT_INDEX", "C.COMPLAINT_INDEX", "Індекс", "Індекс звернення", true, true},
    {"COMPLAINT_TYPE", "C.COMPLAINT_TYPE", "Сб", "Суб'єкт звернення", true, false},
    {"COMPLAINT_MODE", "C.COMPLAINT_MODE", "В", "Вид звернення", false, false},
    {"DECLARANT_NAME", "C.DECLARANT_NAME", "ПІБ заявника", "Прізвище, ім'я та по батькові заявника", true, true},
    {"CATEGORY_SHORT_NAME", "C.CATEGORY_SHORT_NAME", "Категорія", "Категорія заявника", true, false},
    {"ADDRESS", "C.ADDRESS", "Адреса", "Адреса заявника", true, false},
    {"TELEPHONE", "C.TELEPHONE", "Телефон", "Телефон заявника", false, false},
    {"ADMIN_UNIT_NAME", "C.ADMIN_UNIT_NAME", "Район", "Територіальна приналежність заявника", false, false},
    {"COMPLAINT_STATE", "C.COMPLAINT_STATE", "С", "Поточний етап обробки звернення", true, false},
};

// Q is the questions view and S the state procedure joined to it in BuildQueryText, so both
// aliases must stay in step with that text. NULLIF turns zero overdue days into null, so that a
// count appears only where something is overdue.
const TColumn kQuestionColumns[] = {
    {"COMPL_QUESTION_NUM", "Q.COMPL_QUESTION_NUM", "№", "Порядковий номер питання", false, false},
    {"QUESTION_CODE", "Q.QUESTION_CODE", "Код", "Код базового питання", true, false},
    {"COMPL_QUESTION_CONTENT", "Q.COMPL_QUESTION_CONTENT", "Зміст питання", "Зміст порушеного питання", true, true},
    {"REPEATEDLY", "Q.REPEATEDLY", "П", "Повторність порушеного питання", false, false},
    {"FIRST_COMPL_INDEX", "Q.FIRST_COMPL_INDEX", "Індекс", "Індекс попереднього звернення", false, false},
    {"SELF_CONTROL", "Q.SELF_CONTROL", "Вк", "Ознака власного контролю", false, false},
    {"COMPL_QUESTION_STATE", "Q.COMPL_QUESTION_STATE", "С", "Поточний етап обробки питання", true, true},
    {"FIRST_OFFICIAL_DATE", "Q.FIRST_OFFICIAL_DATE", "На розгляд", "Дата передачі на розгляд першому керівнику", false,
     false},
    {"EXECUTE_DATE", "S.EXECUTE_DATE", "На виконання", "Дата передачі на виконання", false, false},
    {"FIRST_CONSIDERATION_DATE", "S.FIRST_CONSIDERATION_DATE", "Розгляд", "Найближча встановлена дата розгляду", false,
     false},
    {"MAIN_CONSIDERATION_DATE", "S.MAIN_CONSIDERATION_DATE", "Розгляд",
     "Встановлена дата розгляду по дорученнях основного контролю", false, false},
    {"MAIN_TASK_STAGE_TYPE", "S.MAIN_TASK_STAGE_TYPE", "Ок", "Поточний етап виконання по дорученнях основного контролю",
     false, false},
    {"MAIN_IS_OVERDUE", "S.MAIN_IS_OVERDUE", "По", "Ознака прострочення по дорученнях основного контролю", false, false},
    {"MAIN_OVERDUE_DAYS", "NULLIF(S.MAIN_OVERDUE_DAYS,0)", "ПДОк",
     "Максимальна кількість прострочених днів по дорученнях основного контролю", false, false},
    {"MAIN_CLOSE_DATE", "Q.MAIN_CLOSE_DATE", "Зачинене", "Дата зачинення по основному контролю", true, false},
    {"COMPL_CONTROL_TYPE_CODE", "Q.COMPL_CONTROL_TYPE_CODE", "Пр", "Код варіанта перевірки по основному контролю", false,
     false},
    {"VALIDITY", "Q.VALIDITY", "О", "Обґрунтованість по основному контролю", false, false},
    {"CONSIDERATION_RESULT_CODE", "Q.CONSIDERATION_RESULT_CODE", "Р", "Код результату розгляду по основному контролю",
     true, false},
    {"HIGH_ORG_SEND_DATE", "Q.HIGH_ORG_SEND_DATE", "Відправка",
     "Дата відправки відповіді у в/с організацію по результатах основного контролю", false, false},
    {"ADD_TASK_STAGE_TYPE", "S.ADD_TASK_STAGE_TYPE", "Дк", "Поточний етап виконання по дорученнях додаткового контролю",
     false, false},
    {"ADD_CONSIDERATION_DATE", "S.ADD_CONSIDERATION_DATE", "Розгляд д/к",
     "Встановлена дата розгляду по дорученнях додаткового контролю", false, false},
    {"ADD_IS_OVERDUE", "S.ADD_IS_OVERDUE", "Пд", "Ознака прострочення по дорученнях додаткового контролю", false, false},
    {"ADD_OVERDUE_DAYS", "NULLIF(S.ADD_OVERDUE_DAYS,0)", "ПДДк",
     "Максимальна кількість прострочених днів по дорученнях додаткового контролю", false, false},
    {"FINAL_CLOSE_DATE", "Q.FINAL_CLOSE_DATE", "Зачинене", "Дата остаточного зачинення", false, false},
    {"ADD_CQ_CLASSIFY_CODE", "Q.ADD_CQ_CLASSIFY_CODE", "Код ДК", "Код за додатковою класифікацією", false, false},
    {"ADD_CQ_CLASSIFY_NAME", "Q.ADD_CQ_CLASSIFY_NAME", "Назва ДК", "Назва за додатковою класифікацією", false, false},
};

// The coded columns: the texts of their values and, where the column shows images, the hints
// and the image positions (the value's line in the key list after `position` empty lines).
const ResourceString _strStatesKeyList{kContext, "Ф\r\nВ\r\nД\r\nЗ"};
// Line by line these are the hints of the short keys above: code 0 is the first line and code 3
// the fourth. Both lists need the same number of lines in the same order.
const ResourceString _strStatesList{kContext, "Формування\r\nВиконання\r\nДодатковий контроль\r\nЗачинене"};
// The questions query keeps only rows with REPEATEDLY=0, so of these lines only the first can
// appear in this window.
const ResourceString _strRepeatedlyKeyList{kContext, "Пр\r\nПв\r\nНр"};
const ResourceString _strTaskMCExecutionOverdue{kContext, "Виконання по дорученнях основного контролю прострочене"};
const ResourceString _strTaskACExecutionOverdue{kContext, "Виконання по дорученнях додаткового контролю прострочене"};

// Maps the integer codes of a column to texts or images. `first` is the code of the first line of
// `keyTexts`. A negative `position` makes a text column; otherwise it is the index of the first
// code's image, and `texts` gives the hints. With four keys, `first` 0 and `position` 3 the key
// list becomes three empty entries followed by 0, 1, 2, 3, so code 2 sits at index 5 and takes
// image 5.
void setCodedColumn(TDBExtGrid* grid, const char* field, const QString& keyTexts, const QString& texts = QString(),
                    int first = 0, int position = -1)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    // The number of codes comes from the texts themselves, which therefore have to be separated by
    // CR LF. A single text such as "*" gives one code.
    const int count = int(keyTexts.split(QStringLiteral("\r\n")).size());
    column->KeyList = position < 0 ? QStringList() : QStringList(position, QString());
    for (int k = 0; k < count; ++k)
        column->KeyList << QString::number(first + k);
    // A text column has no images to line up with, so its key list starts directly with the first
    // code and the hint texts are not used.
    if (position < 0) {
        SetLookupColumnTexts(column, keyTexts);
        return;
    }
    const QList<QIcon>* images = GetCommonImageList();
    SetLookupColumnLists(column, keyTexts, texts, false, images);
    column->ImageList = images;
    column->AutoFitColWidth = false;
}

// Runs after addColumns, because each call looks its column up by field name and writes into it
// without testing the result. A field renamed in the tables has to be renamed here too.
void setCodedColumns(TDBExtGrid* appeals, TDBExtGrid* questions)
{
    setCodedColumn(appeals, "COMPLAINT_TYPE", Csr::_strComplaintTypeKeyList);
    setCodedColumn(appeals, "COMPLAINT_MODE", Csr::_strComplaintModeKeyList);
    // Position 3 places the images of states 0 to 3 at indexes 3 to 6 of the common image list.
    // The question state below shares the same images and hints.
    setCodedColumn(appeals, "COMPLAINT_STATE", _strStatesKeyList, _strStatesList, 0, 3);
    setCodedColumn(questions, "COMPL_QUESTION_STATE", _strStatesKeyList, _strStatesList, 0, 3);
    setCodedColumn(questions, "REPEATEDLY", _strRepeatedlyKeyList);
    for (const char* field : {"MAIN_TASK_STAGE_TYPE", "ADD_TASK_STAGE_TYPE"})
        setCodedColumn(questions, field, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, 0, 8);
    // With `first` 1 and `position` 2 the key list is two empty entries and then 1. Only the value
    // 1 is given a picture, the one at index 2, and its hint; a flag of 0 matches no key.
    setCodedColumn(questions, "MAIN_IS_OVERDUE", QStringLiteral("*"), _strTaskMCExecutionOverdue, 1, 2);
    setCodedColumn(questions, "ADD_IS_OVERDUE", QStringLiteral("*"), _strTaskACExecutionOverdue, 1, 2);
}


// The array size is deduced from the table, so a row added to a table needs no count to be
// adjusted elsewhere.
template <std::size_t N> void addColumns(TDBExtGrid* grid, const TColumn (&columns)[N])
{
    for (const TColumn& c : columns) {
        TDBExtGridColumn* column =
            grid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption), QString::fromLatin1(c.query));
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.shown);
        column->SetCanBeHide(!c.fixed);
        // The format is chosen by the field name's ending: COMPLAINT_DATE and MAIN_CLOSE_DATE get
        // it, MAIN_OVERDUE_DAYS does not. It hides the time of day, which still counts in the
        // appeals query's upper bound.
        if (QString::fromLatin1(c.field).endsWith(QStringLiteral("_DATE")))
            column->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    }
}

// Turns a filter text into an SQL condition by the application's global case and wildcard modes
// and its multi-search delimiters. The joining " AND " is passed in as part of the condition, so
// callers append the result straight after a condition that is already in the WHERE clause.
QString searchCondition(const QString& field, const QString& pattern)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    return MakeSearchCondition(QStringLiteral(" AND "), field, pattern, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                               TSqlTrimMode::Both, TWordSplit::Whole, settings.MultiSearchLeftDelimiter,
                               settings.MultiSearchRightDelimiter, TSplitFlags());
}

} // namespace

// The order of the steps is fixed: the widgets exist before the filter is attached to them, the
// filter is filled before ApplyFilters copies it into the edits, and the queries are only created
// here, not opened. `question` and its Complaint are dereferenced without a test, so the caller
// must supply both.
TRepeatedlyRoradozuroSelectorForm::TRepeatedlyRoradozuroSelectorForm(QWidget* owner, TComplQuestionData* question,
                                                                     TLookUpEditData* editData,
                                                                     const QString& searchText, TIBDatabase* database,
                                                                     TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), question_(question),
      editData_(editData)
{
    setObjectName(QStringLiteral("RepeatedlyRoradozuroSelectorForm"));
    buildWindow();
    const TComplaintData& appeal = *question_->Complaint;
    setWindowTitle(_strCaption + appeal.DECLARANT_NAME + QStringLiteral(", ") + appeal.ADDRESS);
    // `filter_` and the framework's `Filters` are the same object under two types. What
    // ValidateFilters stores through one is therefore what the framework sees through the other.
    filter_ = new TRepeatedlyRoradozuroFilter(LocalDataModule, false);
    Filters = filter_;
    filter_->Number = searchText;
    filter_->Declarant = appeal.DECLARANT_NAME;
    // A base question already chosen on the card narrows the search from the start; without one
    // the filter sets no condition on the base question.
    if (question_->QUESTION_ID.HasValue()) {
        filter_->BaseQuestion.Key = question_->QUESTION_ID.Key;
        filter_->BaseQuestion.SetValue(0, question_->QUESTION_ID.GetValue(0));
    }
    // The edit works directly on the filter's BaseQuestion. That is why neither ValidateFilters
    // nor ApplyFilters copies this field, and why the destructor has to detach it.
    CodeEdit->SetData(&filter_->BaseQuestion);
    CodeEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 5, data ? data->Key : Variant());
    };
    // The lookup is handed the journal parameters of the appeal being edited before it is passed
    // on through `lookUp`, which takes over its ownership.
    CodeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto l = std::make_unique<TQuestionsLookUp>(this, Database, edit);
        l->RegJournalParams = question_->Complaint->RegJournalParams;
        lookUp = std::move(l);
    };
    SupportedActions.Add(TDBActionGroup::FilteredList);
    // Without a data module both query pointers stay null. AppealsQuery and QuestionsQuery then
    // return null, and QueryData and reopenQuestions return without doing anything.
    if (LocalDataModule) {
        appeals_ = LocalDataModule->AddQuery(true, true, 0);
        questions_ = LocalDataModule->AddQuery(true, true, 0);
        RoradozuroGrid->SetDataSet(AppealsQuery());
        QuestionsGrid->SetDataSet(QuestionsQuery());
        // The questions follow the appeal under the cursor.
        AppealsQuery()->AfterScroll = [this](TIBQuery*) { reopenQuestions(); };
    }
    // Replaces the "%" that buildWindow put into the four text edits with the filter's own values,
    // among them the declarant and the search text set above.
    ApplyFilters(filter_);
}

// Breaks the links between objects that may be destroyed at different times: the edit points into
// the filter, the scroll handler captures `this`, and the grids refer to the queries. The handler
// goes before the grids let go of their data sets, so that no scroll can reach a half-destroyed
// window.
TRepeatedlyRoradozuroSelectorForm::~TRepeatedlyRoradozuroSelectorForm()
{
    CodeEdit->SetData(nullptr);
    if (appeals_)
        AppealsQuery()->AfterScroll = nullptr;
    RoradozuroGrid->SetDataSet(nullptr);
    QuestionsGrid->SetDataSet(nullptr);
}

// Null when the window has no data module; callers have to test the result, here and for the
// questions.
TIBQuery* TRepeatedlyRoradozuroSelectorForm::AppealsQuery() const
{
    return appeals_ ? appeals_->Query() : nullptr;
}

TIBQuery* TRepeatedlyRoradozuroSelectorForm::QuestionsQuery() const
{
    return questions_ ? questions_->Query() : nullptr;
}

// Creates the widgets, actions and shortcuts and touches neither the filter nor the queries, which
// do not exist yet when the constructor calls it. Handlers that need them look them up only when
// they run.
void TRepeatedlyRoradozuroSelectorForm::buildWindow()
{
    resize(ScaleValue(640), ScaleValue(480));
    auto* layout = new QVBoxLayout(this);
    auto* filterBox = new QGroupBox(_strFilterBox, this);
    filterBox->setObjectName(QStringLiteral("FilterBox"));
    auto* form = new QFormLayout(filterBox);
    CodeEdit = new TLookUpEdit(filterBox);
    CodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    CodeEdit->SetDefaultText(QStringLiteral("%"));
    CodeEdit->setToolTip(QStringLiteral("Код базового питання"));
    // Creates an edit and appends its form row at once, so the order of the calls below is the
    // order of the rows.
    const auto edit = [&](const char* name, const char* caption, const char* hint) {
        auto* e = new TLazyEdit(filterBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(QString::fromUtf8(hint));
        e->setText(QStringLiteral("%"));
        form->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    form->addRow(QStringLiteral("Код"), CodeEdit);
    DeclarantEdit = edit("DeclarantEdit", "Заявник", "Ctrl+Shift+Z – фільтр за заявником");
    ComplNumEdit = edit("ComplNumEdit", "Індекс", "Ctrl+Shift+N – фільтр за реєстраційним номером звернення");
    AddressEdit = edit("AddressEdit", "Адреса", "Ctrl+Shift+A – фільтр за адресою");
    ContentEdit = edit("ContentEdit", "Зміст", "Ctrl+Shift+C – фільтр за змістом питання");
    auto* buttons = new QHBoxLayout;
    FindButton = new QPushButton(filterBox);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    FindButton->setToolTip(QStringLiteral("Знайти записи, що задовольняють умовам пошуку"));
    ClearFilterButton = new QPushButton(filterBox);
    ClearFilterButton->setObjectName(QStringLiteral("ClearFilterButton"));
    ClearFilterButton->setToolTip(_strClearFilters);
    buttons->addWidget(FindButton);
    buttons->addWidget(ClearFilterButton);
    buttons->addStretch();
    form->addRow(buttons);
    layout->addWidget(filterBox);

    // Builds a titled grid; the equal stretch lets both grids share the height left under the
    // filter. The object name also serves as the path of the default settings, so renaming a grid
    // changes where those are looked for.
    const auto grid = [&](const char* box, const ResourceString& title, const char* name, const char* idField) {
        auto* group = new QGroupBox(title, this);
        group->setObjectName(QString::fromLatin1(box));
        auto* g = new TDBExtGrid(group);
        g->setObjectName(QString::fromLatin1(name));
        g->DefaultSettingsPath = QString::fromLatin1(name);
        g->RecordIdFieldName = QString::fromLatin1(idField);
        g->DynamicQueryFields = true;
        (new QVBoxLayout(group))->addWidget(g);
        layout->addWidget(group, 1);
        return g;
    };
    RoradozuroGrid = grid("RoradozuroBox", _strAppealsBox, "RoradozuroGrid", "COMPLAINT_ID");
    // HIGH_CONTROL has no column of its own, but the row colouring below reads it. Requesting it
    // here keeps it in the SELECT list whichever columns are visible.
    RoradozuroGrid->DefaultQueriedFields = QStringLiteral("C.HIGH_CONTROL");
    QuestionsGrid = grid("QuestionsBox", _strQuestionsBox, "QuestionsGrid", "COMPL_QUESTION_ID");
    addColumns(RoradozuroGrid, kAppealColumns);
    addColumns(QuestionsGrid, kQuestionColumns);
    setCodedColumns(RoradozuroGrid, QuestionsGrid);
    // The sort manager offers no sorting by the question's number.
    FindExtColumn(QuestionsGrid, QStringLiteral("COMPL_QUESTION_NUM"))->Title.TitleButton = false;
    // Rows of appeals under higher control are written in red.
    RoradozuroGrid->OnGetCellParams = [](TDBExtGrid* grid, TDBExtGridColumn*, int row, TGridCellParams& params) {
        TIBQuery* q = grid->DataSet();
        if (!q || q->IsEmpty())
            return;
        // The value is read for the row being painted, not for the current record, so painting
        // does not move the cursor and sets off no reopening of the questions. When the field is
        // absent the row keeps its normal colour.
        TField* f = q->FindField(QStringLiteral("HIGH_CONTROL"));
        if (f && q->RowValue(row, f->Index()).ToInt() == 1)
            params.FontColor = Qt::red;
    };

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    bottom->addWidget(OkButton);
    bottom->addWidget(CancelButton);
    layout->addLayout(bottom);

    acSelect = new QAction(_strSelect, this);
    acSelect->setObjectName(QStringLiteral("acSelect"));
    acSelect->setToolTip(_strSelectHint);
    acSelect->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // Stays disabled until QueryData has found at least one appeal.
    acSelect->setEnabled(false);
    acCancel = new QAction(_strCancel, this);
    acCancel->setObjectName(QStringLiteral("acCancel"));
    acCancel->setToolTip(_strCancelHint);
    for (QAction* a : {acSelect, acCancel})
        addAction(a);
    BindActionButton(OkButton, acSelect);
    BindActionButton(CancelButton, acCancel);
    connect(acSelect, &QAction::triggered, this, [this] {
        if (acSelect->isEnabled())
            Select();
    });
    // Closes with result 2 and leaves the edit's data untouched, while Select closes with 1.
    connect(acCancel, &QAction::triggered, this, [this] {
        ExecResult = 2;
        close();
    });
    // The double click goes through the action rather than calling Select directly, so it has no
    // effect while the action is disabled for an empty list.
    connect(RoradozuroGrid, &QAbstractItemView::doubleClicked, acSelect, &QAction::trigger);

    // The framework's window and grid actions, and the one popup menu of both lists.
    // The search and the clearing of the filter are the framework's: the search checks the
    // filter's input before it queries, the clearing empties the filter without querying.
    auto* acRefresh = new TDBFRefreshRecords(this);
    acRefresh->setObjectName(QStringLiteral("acRefreshRecords"));
    acRefresh->setText(_strRefresh);
    acRefresh->setToolTip(FindButton->toolTip());
    auto* acClear = new TDBFClearFilters(this);
    acClear->setObjectName(QStringLiteral("acClearFilters"));
    acClear->setText(_strClearFilters);
    acClear->setToolTip(_strClearFilters);
    auto* acActivateDataGrid = new TDBFActivateDataGrid(this);
    auto* acSaveSettings = new TDBFSaveSettings(this);
    auto* acResetSettings = new TDBFResetSettings(this);
    rz::pickers::AddWindowActions(this, {acRefresh, acClear, acActivateDataGrid, acSaveSettings, acResetSettings});
    SetSearchCommandPictures(acRefresh, acClear, nullptr);
    BindPictureButton(FindButton, acRefresh);
    BindPictureButton(ClearFilterButton, acClear);
    auto* acSortManager = new TDBGSortManagerAction(this);
    auto* acColManager = new TDBGColManagerAction(this);
    rz::pickers::AddGridActions(this, nullptr, {acSortManager, acColManager});
    GridsPopupMenu = new QMenu(this);
    GridsPopupMenu->setObjectName(QStringLiteral("GridsPopupMenu"));
    GridsPopupMenu->addActions({acRefresh, acClear});
    GridsPopupMenu->addSeparator();
    GridsPopupMenu->addActions({acSortManager, acColManager});
    GridsPopupMenu->addSeparator();
    GridsPopupMenu->addAction(acSelect);
    // Both grids share one menu, so the sort and column actions are pointed at the clicked grid
    // before it pops up; otherwise they could act on the other list. The position Qt reports for a
    // scroll area is in viewport coordinates, hence the mapping through the viewport.
    for (TDBExtGrid* grid : {RoradozuroGrid, QuestionsGrid}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid, acSortManager, acColManager](const QPoint& at) {
            acSortManager->UpdateTarget(grid);
            acColManager->UpdateTarget(grid);
            GridsPopupMenu->popup(grid->viewport()->mapToGlobal(at));
        });
    }
    // Adds a shortcut that only moves the focus. The target is also the connection's context
    // object, so the connection ends when the edit is destroyed.
    const auto focusAction = [this](const char* name, const char* keys, QWidget* target) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(a, &QAction::triggered, target, [target] { target->setFocus(); });
        addAction(a);
    };
    focusAction("acDeclarantFiltering", "Shift+Ctrl+Z", DeclarantEdit);
    focusAction("acAddressFiltering", "Shift+Ctrl+A", AddressEdit);
    focusAction("acNumberFiltering", "Shift+Ctrl+N", ComplNumEdit);
    focusAction("acQuestionContent", "Shift+Ctrl+C", ContentEdit);
    // The window opens on the list of appeals, so that Enter and the arrows choose at once.
    RoradozuroGrid->setFocus();
}

// Builds the SQL for two query kinds: code 0 for the appeals and kQuestionsList for the questions;
// any other kind gives an empty text. The condition, join and extra-condition arguments have no
// influence on the result. The dates and the questions' COMPLAINT_ID stay named parameters, filled
// by SetQueryParams and reopenQuestions.
QString TRepeatedlyRoradozuroSelectorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                          TFilterConditions, TJoins, const QString&)
{
    const bool ordered = orderBy == TOrderBy::With;
    // The same restriction goes into both queries, only the alias differs: CQ inside the appeals'
    // EXISTS, Q in the questions list. An appeal is thus listed because of the very questions
    // shown below it. For a base question with key 12 the parts are " AND CQ.QUESTION_ID=12" and "
    // AND Q.QUESTION_ID=12". Changing one side alone would list appeals with an empty lower grid.
    const QString questionCondition =
        searchCondition(queryKind.Code() == 0 ? QStringLiteral("CQ.COMPL_QUESTION_CONTENT")
                                              : QStringLiteral("Q.COMPL_QUESTION_CONTENT"),
                        filter_->Content)
        + (filter_->BaseQuestion.HasValue()
               ? (queryKind.Code() == 0 ? QStringLiteral(" AND CQ.QUESTION_ID=") : QStringLiteral(" AND Q.QUESTION_ID="))
                     + QString::number(filter_->BaseQuestion.Key.ToInt())
               : QString());
    if (queryKind.Code() == 0) {
        // The appeal excludes itself by its id. While it has none, 0 is written instead, which
        // keeps the condition valid SQL.
        const TComplaintData& appeal = *question_->Complaint;
        // The bounds are bound as timestamps: from 1 January 00:00 of the registration year to
        // the registration itself, so that earlier appeals of the same day are found too.
        QString text = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM RORADOZURO_VIEW C WHERE C.REG_JOURNAL_ID=")
                       + QString::number(appeal.RegJournalParams.Id.ToInt()) + QStringLiteral(" AND C.COMPLAINT_ID!=")
                       + QString::number(appeal.Id.IsEmptyOrNull() ? 0 : appeal.Id.ToInt())
                       + QStringLiteral(" AND C.COMPLAINT_DATE>=:DATEFROM AND C.COMPLAINT_DATE<=:DATETO AND "
                                        "C.COMPLAINT_TALLY_NUM=0 AND EXISTS(SELECT * FROM COMPLAINT_QUESTIONS_VIEW CQ "
                                        "WHERE CQ.COMPLAINT_ID = C.COMPLAINT_ID AND CQ.REPEATEDLY=0")
                       + questionCondition + QStringLiteral(")")
                       + searchCondition(QStringLiteral("C.DECLARANT_NAME"), filter_->Declarant)
                       + searchCondition(QStringLiteral("C.COMPLAINT_INDEX"), filter_->Number)
                       + searchCondition(QStringLiteral("C.ADDRESS"), filter_->Address);
        return ordered ? text + QStringLiteral(" ") + RoradozuroGrid->GetOrderByClause() : text;
    }
    if (queryKind.Code() == kQuestionsList) {
        // The state procedure takes its arguments from the question's own row. The left join on an
        // always true condition keeps the question in the list even when the procedure returns no
        // row; its S columns are then null.
        const QString text =
            QStringLiteral("SELECT ") + fields
            + QStringLiteral(" FROM COMPLAINT_QUESTIONS_VIEW Q LEFT JOIN COMPL$GETCOMPLQUESTIONSTATES(Q.COMPL_QUESTION_ID,"
                             "Q.COMPL_QUESTION_FILLING_PHASE,Q.FIRST_OFFICIAL_DATE,Q.DESIRED_CONSIDERATION_DATE,"
                             "Q.MAIN_CLOSE_DATE,Q.AC_CLOSE_DATE) S ON 1=1 WHERE Q.COMPLAINT_ID=:COMPLAINT_ID AND "
                             "Q.REPEATEDLY=0")
            + questionCondition;
        return ordered ? text + QStringLiteral(" ") + QuestionsGrid->GetOrderByClause() : text;
    }
    return {};
}

// Serves only the appeals query. For an appeal registered on 15 March at 10:30 the bounds are 1
// January 00:00 and 15 March 10:30, so one registered that day at 09:00 is found and one at 11:00
// is not.
void TRepeatedlyRoradozuroSelectorForm::SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&,
                                                       const Variant&)
{
    if (queryKind.Code() != 0)
        return;
    const TDateTime date = question_->Complaint->COMPLAINT_DATE;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    query->ParamByName(QStringLiteral("DATEFROM")).SetAsDateTime(EncodeDate(year, 1, 1));
    query->ParamByName(QStringLiteral("DATETO")).SetAsDateTime(date);
}

// Rebuilds both lists from the current filter, whatever arguments it is called with.
// ValidateFilters must already have moved the edits' texts into the filter, as they are not read
// here.
void TRepeatedlyRoradozuroSelectorForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool)
{
    TIBQuery* appeals = AppealsQuery();
    if (!appeals)
        return;
    TIBQuery* questions = QuestionsQuery();
    // Closing and opening the appeals may move the cursor. With the handler removed, such a move
    // cannot reopen the questions while their SQL text is still the old one; it is set again after
    // the opening, and the questions are then loaded by one explicit call.
    appeals->AfterScroll = nullptr;
    questions->Close();
    appeals->Close();
    appeals->SetSQLText(BuildQueryText(RoradozuroGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(0),
                                       TFilterConditions::With, TJoins::All, {}));
    // Follows SetSQLText because the parameters are those named in the new text.
    SetQueryParams(appeals, TQueryKind::FromCode(0), Variant(), Variant());
    // The questions get only their text here. They are opened in reopenQuestions, once the current
    // appeal is known.
    questions->SetSQLText(BuildQueryText(QuestionsGrid->GetQueryFields(), TOrderBy::With,
                                         TQueryKind::FromCode(kQuestionsList), TFilterConditions::With, TJoins::All, {}));
    appeals->Open();
    appeals->AfterScroll = [this](TIBQuery*) { reopenQuestions(); };
    reopenQuestions();
    RoradozuroGrid->SyncCurrentRecord();
    acSelect->setEnabled(!appeals->IsEmpty());
    // The focus moves to the list only in a visible window with something to choose. After an
    // empty result it stays where it was, so the clerk can go on changing the filter.
    if (isVisible() && acSelect->isEnabled())
        RoradozuroGrid->setFocus();
}

// Reloads the lower list for the current appeal; called after each scroll and once at the end of
// QueryData.
void TRepeatedlyRoradozuroSelectorForm::reopenQuestions()
{
    TIBQuery* appeals = AppealsQuery();
    TIBQuery* questions = QuestionsQuery();
    // A scroll can arrive before the first QueryData has supplied the SQL text, when there is
    // nothing to open yet.
    if (!questions || questions->SQL().join(QString()).trimmed().isEmpty())
        return;
    questions->Close();
    // With no current appeal the parameter is null. A comparison with null is never true in SQL,
    // so the query opens and returns no rows, which clears the grid of the previous appeal's
    // questions.
    questions->ParamByName(QStringLiteral("COMPLAINT_ID"))
        .SetValue(appeals->Active() && !appeals->IsEmpty() ? appeals->FieldByName(QStringLiteral("COMPLAINT_ID")).Value()
                                                           : Variant::Null());
    questions->Open();
    QuestionsGrid->SyncCurrentRecord();
}

// Moves the trimmed texts of the edits into the filter and accepts any input. The base question is
// already there, since CodeEdit edits it in place.
bool TRepeatedlyRoradozuroSelectorForm::ValidateFilters(TDBFormFilter*)
{
    filter_->Address = AddressEdit->text().trimmed();
    filter_->Declarant = DeclarantEdit->text().trimmed();
    filter_->Number = ComplNumEdit->text().trimmed();
    filter_->Content = ContentEdit->text().trimmed();
    return true;
}

// The reverse of ValidateFilters: it shows the filter in the text edits and discards what was
// typed there but not yet searched for.
void TRepeatedlyRoradozuroSelectorForm::ApplyFilters(TDBFormFilter*)
{
    AddressEdit->setText(filter_->Address);
    ComplNumEdit->setText(filter_->Number);
    DeclarantEdit->setText(filter_->Declarant);
    ContentEdit->setText(filter_->Content);
}

// A filter of this window's own type is copied whole into `filter_`; another type, or null, fails
// the cast and is left to the base class. The edits do not change until ApplyFilters runs.
bool TRepeatedlyRoradozuroSelectorForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    if (auto* given = dynamic_cast<TRepeatedlyRoradozuroFilter*>(params)) {
        filter_->Assign(*given);
        return true;
    }
    return TDBExtForm::ApplyParamsToFilters(params, filters);
}

QString TRepeatedlyRoradozuroSelectorForm::GetSettingsPath(bool forSaving)
{
    // The stored name differs from the class name. Changing it would cut users off from the window
    // settings they have already saved.
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("FirstRoradozuroSelector"), !forSaving);
}

// The base class applies the given settings first, so that the values set afterwards win. The
// window is thus centred and queries its data by itself whatever was stored. The mask clears the
// bits 0x61 and keeps the rest: flags of 0x7F become 0x1E.
void TRepeatedlyRoradozuroSelectorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoCentering = true;
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(0x01 | 0x20 | 0x40));
}

void TRepeatedlyRoradozuroSelectorForm::Select()
{
    TIBQuery* appeals = AppealsQuery();
    // The id becomes the key and the index goes into value 0. Without a current appeal, or when
    // the data is not a TVariantLookUpData, nothing is written, yet the window still closes with
    // result 1.
    if (auto* data = dynamic_cast<TVariantLookUpData*>(editData_); data && appeals && !appeals->IsEmpty()) {
        data->Key = appeals->FieldByName(QStringLiteral("COMPLAINT_ID")).Value();
        data->SetValue(0, appeals->FieldByName(QStringLiteral("COMPLAINT_INDEX")).Value());
    }
    ExecResult = 1;
    close();
}

TRepeatedlyRoradozuroLookUp::TRepeatedlyRoradozuroLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                         TLookUpEdit* edit, TIBTransaction* transaction)
    : TDirectoryLookUp(ownerForm, database, edit, transaction)
{
}

// Shows the selector and waits for it to close. It returns false only when there is no question or
// no appeal behind it, since the window dereferences both; the `showAll` argument is ignored.
// After a cancel, Data keeps what it held.
bool TRepeatedlyRoradozuroLookUp::Execute(bool)
{
    if (!Question || !Question->Complaint)
        return false;
    // The index filter starts with the edit's text however the clerk asked for the list: asking
    // for the whole list puts the wildcard into the search text, which this window does not search.
    for (;;) {
        // Each pass creates a new window from the same arguments, so after a reset the filter
        // starts again from the declarant and the edit's text.
        auto* form = CreateDBExtForm<TRepeatedlyRoradozuroSelectorForm>(OwnerForm, Question, Data, EditText,
                                                                        DataModule() ? DataModule()->Database() : nullptr,
                                                                        DataModule() ? DataModule()->GetTransaction()
                                                                                     : nullptr);
        // The window may be destroyed while Execute runs. The guarded pointer then becomes null,
        // the closing does not count as a reset, and deleting null does nothing. The reset flag
        // has to be read before the window is deleted.
        QPointer<TRepeatedlyRoradozuroSelectorForm> shown(form);
        form->Execute();
        const bool reset = shown && shown->ClosedByReset;
        delete shown.data();
        if (!reset)
            break;
    }
    // Refreshes the editors bound to the data once, after the last window is gone, and not between
    // resets.
    if (Data)
        Data->UpdateEditors(nullptr);
    return true;
}
