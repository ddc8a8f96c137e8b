/*
 * Declares the columns of the documents list and the tasks list from two constant tables, then
 * adjusts them one property at a time. A table row carries what can be said for any column;
 * alignment, date formats, pictures, grouping keys and query flags are set afterwards on the
 * finished columns. Those later steps reach a column either by its field name or by its position
 * in the table, so the tables and the function body must be changed together. The caller's tags
 * hash receives the join tag of the columns for use when the register builds its query.
 */
#include "documents/incoming/register/IncomingRegisterColumns.h"

#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/RegisterColumns.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"

#include <QIcon>

#include <utility>

namespace {

using rz::grid::TRegisterColumn;

// Each row holds the field, caption, hint, visibility, join tag, SQL expression and width. The tag
// names the join the expression needs: fields of SS carry 4, of PS 8, of O 2, and the five extra
// requisites take one bit each from 16 to 256. An expression read through an alias whose bit is
// missing would name a table absent from the query. The quarter divides by 3.0 to keep the
// fraction: May gives 5 / 3.0 = 1.67, rounded up to 2, where whole division would give 1. Row
// order matters, as alignment below counts positions from zero.
const TRegisterColumn kDocumentColumns[] = {
    {"INCOMING_DOC_DATE", "Дата", "Дата та час реєстрації документа", true, 1, "D.INCOMING_DOC_DATE", 65},
    {"INCOMING_DOC_YEAR", "Рік", "Рік реєстрації документа", false, 1, "EXTRACT(YEAR FROM D.INCOMING_DOC_DATE)", 40},
    {"INCOMING_DOC_MONTH", "Місяць", "Місяць реєстрації документа", false, 1, "EXTRACT(MONTH FROM D.INCOMING_DOC_DATE)", 50},
    {"INCOMING_DOC_TIME", "Час", "Час реєстрації документа", false, 1, "CAST(D.INCOMING_DOC_DATE AS TIME)", 50},
    {"INCOMING_DOC_NUM", "Номер", "Реєстраційний номер документа", true, 1, "D.INCOMING_DOC_NUM", 60},
    {"INCOMING_DOC_INDEX", "Індекс", "Індекс документа", false, 1, "D.INCOMING_DOC_INDEX", 70},
    {"DOC_TYPE_CODE", "Код", "Код типу документа", false, 1, "D.DOC_TYPE_CODE", 60},
    {"DOC_TYPE_NAME", "Тип документа", "Назва типу документа", false, 1, "D.DOC_TYPE_NAME", 180},
    {"OBTAIN_TYPE_CODE", "Варіант", "Код варіанта надходження", false, 1, "D.OBTAIN_TYPE_CODE", 50},
    {"OBTAIN_TYPE_NAME", "Варіант надходження", "Назва варіанта надходження", false, 1, "D.OBTAIN_TYPE_NAME", 150},
    {"CORRESPONDENT_NAME", "Кореспондент", "Назва кореспондента", true, 1, "D.CORRESPONDENT_NAME", 200},
    {"CORR_ADDRESS", "Адреса", "Адреса кореспондента", true, 1, "D.CORR_ADDRESS", 152},
    {"CORR_DOC_DATE", "Дата кор.", "Дата документа кореспондента", false, 1, "D.CORR_DOC_DATE", 65},
    {"CORR_DOC_NUM", "Номер кор.", "Номер документа кореспондента", false, 1, "D.CORR_DOC_NUM", 100},
    {"DIRECT_TO", "Адресований", "Документ адресований", true, 1, "D.DIRECT_TO", 160},
    {"DOC_CONTENT", "Зміст", "Стислий зміст документа", false, 1, "D.DOC_CONTENT", 400},
    {"PAGES_COUNT", "Аркушів", "Кількість аркушів", false, 1, "D.PAGES_COUNT", 60},
    {"DOC_ATTACHMENT", "Додатки", "Додатки до документа", false, 1, "D.DOC_ATTACHMENT", 200},
    {"SELF_EXECUTE_DATE", "Виконання ВД", "Дата передачі на виконання по власних дорученнях", false, 4, "SS.EXECUTE_DATE", 90},
    {"SELF_CONSIDERATION_DATE", "Розгляд ВД", "Найближча встановлена дата виконання по власних дорученнях", false, 4,
     "SS.CONSIDERATION_DATE", 70},
    {"DOCUMENT_STATE", "С", "Поточний етап обробки документа", true, 1, "D.DOC_STATE", 21},
    {"SELF_IS_OVERDUE", "Пд", "Ознака прострочення по власних дорученнях", true, 4, "SS.IS_OVERDUE", 21},
    {"SELF_TASK_STAGE", "Вд", "Поточний етап виконання по власних дорученнях", false, 4, "SS.TASK_STAGE_TYPE", 21},
    {"CLOSE_DATE", "Закритий", "Дата закриття документа", false, 1, "D.CLOSE_DATE", 70},
    {"OUTGOING_DOC_DATE", "Дата в/д", "Дата вихідного документа", false, 1, "D.OUTGOING_DOC_DATE", 70},
    {"OUTGOING_DOC_NUM", "Номер в/д", "Номер вихідного документа", false, 1, "D.OUTGOING_DOC_NUM", 140},
    {"FILE_NUMBER", "Справа", "Номер справи", false, 1, "D.FILE_NUMBER", 60},
    {"VOLUME_NUMBER", "Том", "Номер тому", false, 1, "D.VOLUME_NUMBER", 60},
    {"PAGE_NUMBER", "Сторінка", "Номер сторінки", false, 1, "D.PAGE_NUMBER", 60},
    {"DOC_CONTROL_TYPE", "К", "Ознака контролю", false, 1, "D.DOC_CONTROL_TYPE", 21},
    {"ADD_INCOMING_DOC_CLASSIFY_CODE", "КДК", "Код за додатковою класифікацією", false, 1,
     "D.ADD_INCOMING_DOC_CLASSIFY_CODE", 45},
    {"ADD_INCOMING_DOC_CLASSIFY_NAME", "Назва ДК", "Назва за додатковою класифікацією", false, 1,
     "D.ADD_INCOMING_DOC_CLASSIFY_NAME", 150},
    {"NOMENCLATURE_CODE", "КНС", "Код за номенклатурою справ", false, 1, "D.NOMENCLATURE_CODE", 70},
    {"NOMENCLATURE_NAME", "ННС", "Назва за номенклатурою справ", false, 1, "D.NOMENCLATURE_NAME", 250},
    {"VENALITY_INFO", "Кр", "Ознака наявності фактів корупції", false, 1, "D.VENALITY_INFO", 21},
    {"INCOMING_DOC_QUARTER", "Квартал", "Квартал реєстрації документа", false, 1,
     "CEIL(EXTRACT(MONTH FROM D.INCOMING_DOC_DATE)/3.0)", 56},
    {"ORIGINALS", "О", "Ознака наявності оригіналів документів", false, 2, "O.ORIGINALS", 21},
    {"REG_JOURNAL_CODE", "Код журналу", "Код реєстраційного журналу", false, 1, "D.REG_JOURNAL_CODE", 80},
    {"REG_JOURNAL_NAME", "Назва журналу", "Назва реєстраційного журналу", false, 1, "D.REG_JOURNAL_NAME", 250},
    {"PARENT_EXECUTE_DATE", "Виконання ЗД", "Дата передачі на виконання по зовнішніх дорученнях", false, 8,
     "PS.EXECUTE_DATE", 83},
    {"PARENT_CONSIDERATION_DATE", "Розгляд ЗД", "Найближча встановлена дата виконання по зовнішніх дорученнях", false, 8,
     "PS.CONSIDERATION_DATE", 70},
    {"PARENT_TASK_STAGE", "Зд", "Поточний етап виконання по зовнішніх дорученнях", false, 8, "PS.TASK_STAGE_TYPE", 21},
    {"PARENT_IS_OVERDUE", "Пз", "Ознака прострочення по зовнішніх дорученнях", false, 8, "PS.IS_OVERDUE", 21},
    {"FIRST_OFFICIAL_DATE", "На розгляд", "Дата передачі на розгляд першому керівнику", false, 0, "D.FIRST_OFFICIAL_DATE", 71},
    {"FIRST_OFFICIAL", "Розглянутий", "Особа, що здійснює первинний розгляд документа", false, 0, "D.FIRST_OFFICIAL", 120},
    {"AP1", "Додатковий реквізит", "Додатковий реквізит", false, 16, "''", 140},
    {"AP2", "Додатковий реквізит", "Додатковий реквізит", false, 32, "''", 140},
    {"AP3", "Додатковий реквізит", "Додатковий реквізит", false, 64, "''", 140},
    {"AP4", "Додатковий реквізит", "Додатковий реквізит", false, 128, "''", 140},
    {"AP5", "Додатковий реквізит", "Додатковий реквізит", false, 256, "''", 140},
};

// The tags here are a separate set of bits from those of the documents: 2 is the first extra
// requisite in this table but the originals in the other. Tag 0 marks a column that asks for no
// optional join. The extra requisites have an empty literal as their expression, so the table
// itself gives them no source field.
const TRegisterColumn kTaskColumns[] = {
    {"TASK_TYPE", "Тд", "Тип доручення", false, 0, "P.TASK_TYPE", 19},
    {"TASK_DATE", "Дата", "Дата та час формування доручення", false, 0, "P.TASK_DATE", 65},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", false, 0, "P.TASK_OFFICIAL", 154},
    {"EXECUTIVE_CLASS", "К", "Клас виконавця", false, 0, "P.EXECUTIVE_CLASS", 19},
    {"TASK_EXECUTIVE_TYPE", "Тв", "Тип виконавця", true, 0, "P.TASK_EXECUTIVE_TYPE", 19},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця", false, 0, "P.TASK_EXECUTIVE_CODE", 45},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця", true, 0, "P.TASK_EXECUTIVE_NAME", 219},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця", false, 0,
     "P.TASK_EXECUTIVE_OFFICIAL", 100},
    {"EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання", false, 0, "P.EXECUTE_DATE", 56},
    {"EXECUTED", "Виконане", "Дата та час виконання доручення", false, 0, "P.EXECUTED", 70},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап виконання персонального доручення", false, 0, "P.TASK_STAGE_TYPE", 21},
    {"TASK_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", false, 0,
     "P.TASK_STAGE_DATE", 85},
    {"TASK_STAGE_OWNER", "Встановив", "Особа, яка встановила поточний етап доручення", false, 0, "P.TASK_STAGE_OWNER", 120},
    {"IS_GUILT", "П", "Ознака провини виконавця", false, 0, "G.IS_GUILT", 21},
    {"AP1", "Додатковий реквізит", "Додатковий реквізит", false, 2, "''", 140},
    {"AP2", "Додатковий реквізит", "Додатковий реквізит", false, 4, "''", 140},
    {"AP3", "Додатковий реквізит", "Додатковий реквізит", false, 8, "''", 140},
    {"ORIGINALS", "О", "Ознака наявності оригіналів по документах доручення", false, 16, "TDO.ORIGINALS", 21},
};

// Centres columns by their position in the grid, with no check of the range. It has to run while
// the columns still stand in table order, before a user's saved order could move them.
void setAlignment(TDBExtGrid* grid, std::initializer_list<int> centred)
{
    for (int index : centred)
        grid->Columns()[index]->Alignment = taCenter;
}

} // namespace

// The order of the steps is part of the contract: the declarations come first, since the rest
// looks up what they made. A lookup result is used without a null check, so a field renamed in a
// table must be renamed in this body too.
void DeclareIncomingRegisterColumns(TDBExtGrid* documents, TDBExtGrid* tasks, QHash<const TDBExtGridColumn*, int>& tags)
{
    // Both lists share one tags hash. It is keyed by the column's address, not its field name, so
    // AP1, AP2, AP3 and ORIGINALS, which occur in both tables, do not collide.
    rz::grid::DeclareRegisterColumns(documents, kDocumentColumns, tags);
    rz::grid::DeclareRegisterColumns(tasks, kTaskColumns, tags);
    // The registration date stays on screen whatever columns the user hides, so the list is not
    // left without columns.
    FindExtColumn(documents, QStringLiteral("INCOMING_DOC_DATE"))->SetCanBeHide(false);
    // The first official's title does not act as a button, unlike the titles left at their
    // default.
    FindExtColumn(documents, QStringLiteral("FIRST_OFFICIAL"))->Title.TitleButton = false;
    // A page count can be added up, so this column is offered the summaries; no other column is
    // given them here.
    FindExtColumn(documents, QStringLiteral("PAGES_COUNT"))->SummaryFunctions = kAllSummaries;
    // Positions count from zero in the documents table: 0 is the registration date, 16 the page
    // count, 43 the date of passing to the first official. The gaps are names and free text, such
    // as 7, the document type's name, and 15, the content. A row inserted in the middle of the
    // table shifts the numbers after it.
    setAlignment(documents, {0, 1, 2, 3, 4, 5, 6, 8, 12, 13, 16, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 32, 34, 35,
                             36, 37, 39, 40, 41, 42, 43});
    // The same count in the tasks table: 8 is the set date of execution, 13 the sign of guilt, 17
    // the originals. The names at 2, 6, 7 and 12 keep their default alignment.
    setAlignment(tasks, {0, 1, 3, 4, 5, 8, 9, 10, 11, 13, 17});
    // Only the display is cut to the day; the value keeps its time. For the registration date the
    // hour has its own column, INCOMING_DOC_TIME.
    for (const char* field : {"INCOMING_DOC_DATE", "SELF_EXECUTE_DATE", "SELF_CONSIDERATION_DATE", "CLOSE_DATE",
                              "FIRST_OFFICIAL_DATE"})
        FindExtColumn(documents, QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    for (const char* field : {"TASK_DATE", "EXECUTED", "TASK_STAGE_DATE"})
        FindExtColumn(tasks, QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    // Two digits of the year suit the narrower column, 56 wide against 65 or more for the other
    // task dates: 5 March 2024 shows as 05.03.24.
    FindExtColumn(tasks, QStringLiteral("EXECUTE_DATE"))->DisplayFormat = QStringLiteral("dd.mm.yy");

    using rz::grid::SetPictureColumn;
    // One shared image list serves the picture columns of both grids. The state column below
    // stores the bare pointer, so the list must outlive the grids.
    const rz::forms::TImageList* images = GetCommonImageList();
    // U+221A is the square root sign, used here as a tick mark.
    const QString tick = QString(QChar(0x221A));
    // The closed stage's picture stands apart from the two before it.
    TDBExtGridColumn* state = FindExtColumn(documents, QStringLiteral("DOCUMENT_STATE"));
    // The place of a key counts, not just its value: "0" stands at position 3, "1" at 4 and "2" at
    // 6, and the empty strings only hold the other places. Removing them would shift the keys.
    state->KeyList = QStringList{QString(), QString(), QString(), QStringLiteral("0"), QStringLiteral("1"), QString(),
                                 QStringLiteral("2")};
    SetLookupColumnLists(state, Csr::_strIncomingDocStagesKeyList, Csr::_strIncomingDocStagesList, false, images);
    state->ImageList = images;
    state->AutoFitColWidth = false;
    // A document's own and external tasks take the same stage keys, texts and pictures, and the
    // tasks list uses them again below, so that one stage looks alike in the three columns.
    for (const char* field : {"SELF_TASK_STAGE", "PARENT_TASK_STAGE"})
        SetPictureColumn(documents, field, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, images);
    // The two overdue columns share a key and a picture setting and differ in their text alone,
    // which tells own tasks from external ones.
    SetPictureColumn(documents, "SELF_IS_OVERDUE", 1, 1, 2, tick, Csr::_strTaskSelfExecutionOverdue, images);
    SetPictureColumn(documents, "PARENT_IS_OVERDUE", 1, 1, 2, tick, Csr::_strTaskExtExecutionOverdue, images);
    SetPictureColumn(documents, "ORIGINALS", 1, 1, 7, tick, Csr::_strDocumentHasOriginals, images);
    // A code and a name group by the identifier they stand for, so that two namesakes stay apart.
    rz::grid::SetColumnKeys(documents, {{"DOC_TYPE_CODE", "D.DOC_TYPE_ID"},
                                        {"DOC_TYPE_NAME", "D.DOC_TYPE_ID"},
                                        {"OBTAIN_TYPE_CODE", "D.OBTAIN_TYPE_ID"},
                                        {"OBTAIN_TYPE_NAME", "D.OBTAIN_TYPE_ID"},
                                        {"ADD_INCOMING_DOC_CLASSIFY_CODE", "D.ADD_INCOMING_DOC_CLASSIFY_ID"},
                                        {"ADD_INCOMING_DOC_CLASSIFY_NAME", "D.ADD_INCOMING_DOC_CLASSIFY_ID"},
                                        {"NOMENCLATURE_CODE", "D.NOMENCLATURE_ID"},
                                        {"NOMENCLATURE_NAME", "D.NOMENCLATURE_ID"},
                                        {"REG_JOURNAL_CODE", "D.REG_JOURNAL_ID"},
                                        {"REG_JOURNAL_NAME", "D.REG_JOURNAL_ID"}});
    // So does the first official, whose name may repeat. The addressee and the correspondent stay
    // by their names: one typed in without a handbook row has no key.
    rz::grid::SetColumnKeys(documents, {{"FIRST_OFFICIAL", "D.FIRST_OFFICIAL_ID"}});
    // Fields the grid queries always are not queried again through their columns: a second
    // copy under the same name would hide the first, and the stage column keeps its keys.
    FindExtColumn(documents, QStringLiteral("DOC_CONTROL_TYPE"))->DontQueriedField = true;
    // The columns stay declared and can be shown; the flag only stops their fields from being
    // added to the query a second time.
    for (const char* always : {"EXECUTIVE_CLASS", "TASK_EXECUTIVE_NAME", "TASK_STAGE_TYPE"})
        FindExtColumn(tasks, QString::fromLatin1(always))->DontQueriedField = true;
    // Both fields hold 0 or 1. Keys and texts pair by position, so 0 shows an empty cell and 1
    // shows the tick.
    for (const char* field : {"DOC_CONTROL_TYPE", "VENALITY_INFO"}) {
        TDBExtGridColumn* column = FindExtColumn(documents, QString::fromLatin1(field));
        column->KeyList = QStringList{QStringLiteral("0"), QStringLiteral("1")};
        column->PickList = QStringList{QString(), tick};
    }
    // These calls name the tasks grid. ORIGINALS exists in both grids, so a wrong first argument
    // would silently set up the documents' column instead.
    SetPictureColumn(tasks, "TASK_STAGE_TYPE", 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, images);
    SetPictureColumn(tasks, "IS_GUILT", 1, 1, 2, tick, Csr::_strTaskExecutionOverdue, images);
    SetPictureColumn(tasks, "ORIGINALS", 1, 1, 7, tick, Csr::_strTaskDocumentsHaveOriginals, images);
    // The type columns and the class below take their codes from shared key lists, the same
    // constants for other users of those codes, so a new code is added there and not here.
    rz::grid::SetCodedColumn(tasks, "TASK_TYPE", Csr::_strTaskTypesKeyList);
    rz::grid::SetCodedColumn(tasks, "TASK_EXECUTIVE_TYPE", Csr::_strTaskExecutiveTypesKeyList);
    rz::grid::SetPickColumn(tasks, "EXECUTIVE_CLASS", 0, Csr::_strTaskExecutiveClassesKeyList);
}
