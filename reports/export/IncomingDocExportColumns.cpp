/*
 * Describes the export grid's columns in a table and turns that table into live grid columns. The
 * field name of a row ties the parts together: column lookup, parameter binding and the query's
 * joins go by it, while the row's join bits reach the query through tags and tell it which aliases
 * the expression needs. DeclareIncomingDocExportColumns creates the columns first, then binds
 * their parameters, and last gives the coded ones their keys and pictures, because the later steps
 * look up columns that must already exist.
 */
#include "reports/export/IncomingDocExportColumns.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/RegisterColumns.h"
#include "reports/export/ExportColumnParams.h"
#include "reports/export/Expsr.h"
#include "reports/export/IncomingDocExportQuery.h"
#include "reports/export/RoradozuroExportColumns.h"
#include "shell/Csr.h"

namespace rz::exportdata {

// The array size is fixed by kIncomingDocExportColumnCount: an extra row does not compile, while a
// missing one leaves a zeroed row at the end. The fourth value is a join bit of the query in
// decimal and must bring in the alias that the expression reads, as 512 does for DTP. IS_GUILT
// reads both DTP and G with 2048 alone, because the query joins the parts for ib::G too. The
// quarter divides by 3.0 to keep the fraction for CEIL: May gives 5/3.0 = 1.67 and so 2, where
// integer division would give 1.
const TExportColumnDef kIncomingDocExportColumns[kIncomingDocExportColumnCount] = {
    {"REG_JOURNAL_CODE", "Код журналу", "Код реєстраційного журналу", 1, "D.REG_JOURNAL_CODE", "D.REG_JOURNAL_ID", TExportColumnKind::Plain, 0},
    {"REG_JOURNAL_NAME", "Назва журналу", "Назва реєстраційного журналу", 1, "D.REG_JOURNAL_NAME", "D.REG_JOURNAL_ID", TExportColumnKind::Plain, 0},
    {"INCOMING_DOC_YEAR", "Рік", "Рік реєстрації документа", 1, "D.INCOMING_DOC_YEAR", nullptr, TExportColumnKind::Plain, 0},
    {"INCOMING_DOC_QUARTER", "Квартал", "Квартал реєстрації документа", 1, "CEIL(EXTRACT(MONTH FROM D.INCOMING_DOC_DATE)/3.0)", nullptr, TExportColumnKind::Plain, 0},
    {"INCOMING_DOC_MONTH", "Місяць", "Місяць реєстрації документа", 1, "EXTRACT(MONTH FROM D.INCOMING_DOC_DATE)", nullptr, TExportColumnKind::Plain, 0},
    {"INCOMING_DOC_DATE", "Дата", "Дата реєстрації документа", 1, "D.INCOMING_DOC_DATE", nullptr, TExportColumnKind::DatePart, kShown | kDateFormat},
    {"INCOMING_DOC_TIME", "Час", "Час реєстрації документа", 1, "CAST(D.INCOMING_DOC_DATE AS TIME)", nullptr, TExportColumnKind::Plain, 0},
    {"INCOMING_DOC_NUM", "Номер", "Реєстраційний номер документа", 1, "D.INCOMING_DOC_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"INCOMING_DOC_INDEX", "Індекс", "Індекс документа", 1, "D.INCOMING_DOC_INDEX", nullptr, TExportColumnKind::Plain, kShown},
    {"DOC_TYPE_CODE", "Код", "Код типу документа", 1, "D.DOC_TYPE_CODE", "D.DOC_TYPE_ID", TExportColumnKind::Plain, 0},
    {"DOC_TYPE_NAME", "Тип документа", "Назва типу документа", 1, "D.DOC_TYPE_NAME", "D.DOC_TYPE_ID", TExportColumnKind::Plain, 0},
    {"DOC_TYPE_CATEGORY_NAME", "Категорія документа", "Категорія документа", 2, "DC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"NOMENCLATURE_CODE", "КНС", "Код за номенклатурою справ", 1, "D.NOMENCLATURE_CODE", "D.NOMENCLATURE_ID", TExportColumnKind::Plain, 0},
    {"NOMENCLATURE_NAME", "ННС", "Назва за номенклатурою справ", 1, "D.NOMENCLATURE_NAME", "D.NOMENCLATURE_ID", TExportColumnKind::Plain, 0},
    {"NOMENCLATURE_CATEGORY_NAME", "Категорія справ", "Категорія справ", 4, "NC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"AFFAIR_STORAGE_TERM", "Зберігати", "Термін зберігання справи", 1, "D.AFFAIR_STORAGE_TERM", nullptr, TExportColumnKind::Plain, kDaysSummaries},
    {"OBTAIN_TYPE_CODE", "Варіант", "Код варіанта надходження", 1, "D.OBTAIN_TYPE_CODE", "D.OBTAIN_TYPE_ID", TExportColumnKind::Plain, 0},
    {"OBTAIN_TYPE_NAME", "Варіант надходження", "Назва варіанта надходження", 1, "D.OBTAIN_TYPE_NAME", "D.OBTAIN_TYPE_ID", TExportColumnKind::Plain, 0},
    {"ADD_INCOMING_DOC_CLASSIFY_CODE", "КДК", "Код за додатковою класифікацією", 1, "D.ADD_INCOMING_DOC_CLASSIFY_CODE", "D.ADD_INCOMING_DOC_CLASSIFY_ID", TExportColumnKind::Plain, 0},
    {"ADD_INCOMING_DOC_CLASSIFY_NAME", "Назва ДК", "Назва за додатковою класифікацією", 1, "D.ADD_INCOMING_DOC_CLASSIFY_NAME", "D.ADD_INCOMING_DOC_CLASSIFY_ID", TExportColumnKind::Plain, 0},
    {"CORRESPONDENT_NAME", "Кореспондент", "Назва кореспондента", 1, "D.CORRESPONDENT_NAME", nullptr, TExportColumnKind::Plain, kShown},
    {"CORR_ADDRESS", "Адреса", "Адреса кореспондента", 1, "D.CORR_ADDRESS", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_DOC_DATE", "Дата кор.", "Дата документа кореспондента", 1, "D.CORR_DOC_DATE", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_DOC_NUM", "Номер кор.", "Номер документа кореспондента", 1, "D.CORR_DOC_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"DIRECT_TO", "Адресований", "Документ адресований", 1, "D.DIRECT_TO", nullptr, TExportColumnKind::Plain, 0},
    {"DOC_CONTENT", "Зміст", "Зміст документа", 1, "D.DOC_CONTENT", nullptr, TExportColumnKind::Plain, kShown | kWordWrap},
    {"PAGES_COUNT", "Аркушів", "Кількість аркушів", 1, "D.PAGES_COUNT", nullptr, TExportColumnKind::Plain, kDaysSummaries | kSumToo},
    {"DOC_ATTACHMENT", "Додатки", "Додатки до документа", 1, "D.DOC_ATTACHMENT", nullptr, TExportColumnKind::Plain, 0},
    {"VENALITY_INFO", "Кр", "Факти корупції", 1, "IIF(D.VENALITY_INFO=1, '√', '')", nullptr, TExportColumnKind::Plain, 0},
    {"DOC_CONTROL_TYPE", "К", "Ознака контролю", 1, "IIF(D.DOC_CONTROL_TYPE=1,'√','')", nullptr, TExportColumnKind::Plain, 0},
    {"DOC_STATE", "С", "Стан документа", 1, "D.DOC_STATE", nullptr, TExportColumnKind::Plain, kCoded},
    {"FIRST_OFFICIAL_DATE", "На розгляд", "Дата передачі на розгляд першому керівнику", 1, "D.FIRST_OFFICIAL_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"FIRST_OFFICIAL", "Розглянутий", "Особа, що здійснює первинний розгляд документа", 1, "D.FIRST_OFFICIAL", "D.FIRST_OFFICIAL_ID", TExportColumnKind::Plain, 0},
    {"DESIRED_CONSIDERATION_DATE", "Вирішити до", "Бажана дата виконання по документу", 1, "D.DESIRED_CONSIDERATION_DATE", nullptr, TExportColumnKind::Plain, kDateFormat},
    {"SELF_TASK_STAGE", "Вд", "Поточний стан по власних дорученнях", 8, "SS.TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"SELF_EXECUTE_DATE", "Виконання ВД", "Дата передачі на виконання по власних дорученнях", 8, "SS.EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"SELF_CONSIDERATION_DATE", "Розгляд ВД", "Найближча встановлена дата виконання по власних доручаннях", 8, "SS.CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"SELF_IS_OVERDUE", "Пд", "Ознака прострочення по власних дорученнях", 8, "SS.IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"PARENT_TASK_STAGE", "Зд", "Поточний стан по зовнішніх дорученнях", 16, "PS.TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"PARENT_EXECUTE_DATE", "Виконання ЗД", "Дата передачі на виконання по зовнішніх дорученнях", 16, "PS.EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, 0},
    {"PARENT_CONSIDERATION_DATE", "Розгляд ЗД", "Найближча встановлена дата виконання по зовнішніх дорученнях", 16, "PS.CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"PARENT_IS_OVERDUE", "Пз", "Ознака прострочення по зовнішніх дорученнях", 16, "DECODE(PS.IS_OVERDUE,1,'Ц','')", nullptr, TExportColumnKind::Plain, kCoded},
    {"DOC_MANAGERS_LIST", "Керівники", "Перелік керівників доручень по документу", 32, "DML.MANAGERS_LIST", nullptr, TExportColumnKind::ManagersList, 0},
    {"DOC_EXECUTIVES_LIST", "Виконавці", "Перелік виконавців доручень по документу", 64, "DEL.EXECUTIVES_LIST", nullptr, TExportColumnKind::ExecutivesList, 0},
    {"TASK_TYPE", "Тд", "Тип доручення", 256, "DT.TASK_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_SUBTYPE", "Вк", "Вид контролю", 256, "DT.TASK_SUBTYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_DATE", "Дата дор.", "Дата та час формування доручення", 256, "DT.TASK_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", 256, "DT.TASK_OFFICIAL", "DT.TASK_OFFICIAL_ID", TExportColumnKind::Plain, 0},
    {"TASK_CONTENT", "Зміст доручення", "Зміст доручення", 256, "DT.TASK_CONTENT", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап доручення", 256, "DT.TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"EXECUTIVE_CLASS", "Кл", "Клас виконавця доручення", 512, "DTP.EXECUTIVE_CLASS", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_EXECUTIVE_TYPE", "Тв", "Тип виконавця доручення", 512, "DTP.TASK_EXECUTIVE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця доручення", 512, "DTP.TASK_EXECUTIVE_CODE", "DTP.TASK_EXECUTIVE_ID", TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця доручення", 512, "DTP.TASK_EXECUTIVE_NAME", "DTP.TASK_EXECUTIVE_ID", TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця доручення", 512, "DTP.TASK_EXECUTIVE_OFFICIAL", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_TELEPHONE", "Телефон", "Телефон виконавця доручення", 512, "DTP.TASK_EXECUTIVE_TELEPHONE", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_ADDRESS", "Адреса виконавця", "Адреса виконавця доручення", 512, "DTP.TASK_EXECUTIVE_ADDRESS", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_EMAIL", "E-Mail виконавця", "E-Mail виконавця доручення", 512, "DTP.TASK_EXECUTIVE_EMAIL", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_CATEGORY_NAME", "Категорія виконавця", "Категорія виконавця доручення", 1024, "EC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"TASK_PART_INFO", "Виконавець, додатково", "Додаткова інформація про виконавця доручення", 512, "DTP.TASK_PART_INFO", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання доручення", 512, "DTP.EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"TASK_PART_STAGE_TYPE", "Ед", "Поточний етап персонального доручення", 512, "DECODE(DTP.TASK_STAGE_TYPE,0,'Пр',1,'Вр',2,'Вх',3,'Вк',4,'Дп',5,'Зв',6,'Ск',NULL)", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_PART_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", 512, "DTP.TASK_STAGE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"TASK_PART_EXECUTED", "Виконане", "Дата та час виконання доручення", 512, "DTP.EXECUTED", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"IS_GUILT", "Пв", "Ознака провини виконавця", 2048, "IIF(DTP.TASK_PART_ID IS NULL, NULL,G.IS_GUILT)", nullptr, TExportColumnKind::Plain, kCoded},
    {"CLOSE_DATE", "Закритий", "Дата закриття документа", 1, "D.CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"CONSIDERATION_CONTENT", "Хід та результати виконання", "Хід та результати виконання", 1, "D.CONSIDERATION_CONTENT", nullptr, TExportColumnKind::Plain, 0},
    {"OUTGOING_DOC_DATE", "Дата в/д", "Дата вихідного документа", 1, "D.OUTGOING_DOC_DATE", nullptr, TExportColumnKind::Plain, kDateFormat},
    {"OUTGOING_DOC_NUM", "Номер в/д", "Номер вихідного документа", 1, "D.OUTGOING_DOC_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"FILE_NUMBER", "Справа", "Номер справи", 1, "D.FILE_NUMBER", nullptr, TExportColumnKind::Plain, 0},
    {"VOLUME_NUMBER", "Том", "Номер тому", 1, "D.VOLUME_NUMBER", nullptr, TExportColumnKind::Plain, 0},
    {"PAGE_NUMBER", "Сторінка", "Номер сторінки", 1, "D.PAGE_NUMBER", nullptr, TExportColumnKind::Plain, 0},
    {"AP1", "Додатковий реквізит", "Додатковий реквізит", 4096, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP2", "Додатковий реквізит", "Додатковий реквізит", 8192, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP3", "Додатковий реквізит", "Додатковий реквізит", 16384, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP4", "Додатковий реквізит", "Додатковий реквізит", 32768, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP5", "Додатковий реквізит", "Додатковий реквізит", 65536, "''", nullptr, TExportColumnKind::AddProperty, 0},
};

// Row positions of the catalogue are wired into the numbers below, so adding, removing or moving a
// row means adjusting them as well. The results are distinct but leave gaps: 43 and 45 are not
// returned, and the last row, AP5, gets 79, so a result cannot index an array of 77 entries.
int IncomingDocColumnManagerOrder(int row)
{
    const int number = row + 1;
    // Rows up to PARENT_IS_OVERDUE, number 42, keep their place. So does the executives list at
    // 44, which therefore stays ahead of TASK_TYPE.
    if (number <= 42 || number == 44)
        return number;
    if (number == 43)
        return 74; // the managers list after the page number
    // TASK_TYPE to PAGE_NUMBER move from 45..72 to 46..73, which leaves 74 free directly behind
    // the page number.
    if (number <= 72)
        return number + 1;
    // The additional properties follow the managers list: AP1 is number 73 and gets 75. Adding
    // only one here would give it 74, the place already taken by that list.
    return number + 2;
}

namespace {

// The coded columns: their codes become letters in the statement; the states, stages and flags
// show the letter's picture of the common image list with its text.
void PrepareIncomingCodedColumns(TDBExtGrid* grid, const rz::forms::TImageList* images)
{
    using rz::grid::SetPictureColumn;
    // The shared task columns are prepared first, so where both touch the same column the settings
    // made below are the ones that remain. The columns found below are used without a null check,
    // so their field names must be in the catalogue and the grid must already hold them.
    PrepareTaskCodedColumns(grid);
    // The states of a document: forming and execution at the pictures 3 and 4, closed at 6.
    TDBExtGridColumn* state = FindExtColumn(grid, QStringLiteral("DOC_STATE"));
    // The position of a key in this list is the number of its picture, and the empty entries only
    // hold places. State 1 stands at position 4 and so shows picture 4; removing the empty entry
    // at position 5 would move the closed state from picture 6 to 5.
    state->KeyList = {QString(), QString(), QString(), QStringLiteral("0"), QStringLiteral("1"), QString(),
                      QStringLiteral("2")};
    SetLookupColumnLists(state, Csr::_strIncomingDocStagesKeyList, Csr::_strIncomingDocStagesList, false, images);
    state->ImageList = images;
    // These three are selected as plain stage codes from DT, PS and SS, so one call serves them
    // all. The numbers 0, 7 and 8 agree with the list built by hand for the part's stage below:
    // seven stages, starting at code 0 and at position 8.
    for (const char* field : {"TASK_STAGE_TYPE", "PARENT_TASK_STAGE", "SELF_TASK_STAGE"})
        SetPictureColumn(grid, field, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, images);
    // The part's stage is selected as a text already ("Дп" for the rework): its letters map the
    // texts, the rework's becoming "До".
    TDBExtGridColumn* partStage = FindExtColumn(grid, QStringLiteral("TASK_PART_STAGE_TYPE"));
    // Eight empty entries put the first stage at position 8, where the other stage columns start
    // too, so a stage has the same picture in all of them. The order and spelling must follow the
    // DECODE of this column in the catalogue, since the selected text itself is the key: stage
    // code 4 is selected as "Дп" and is found at position 8 + 4 = 12.
    partStage->KeyList = QStringList(8, QString()) +
                         QStringList{QStringLiteral("Пр"), QStringLiteral("Вр"), QStringLiteral("Вх"), QStringLiteral("Вк"),
                                     QStringLiteral("Дп"), QStringLiteral("Зв"), QStringLiteral("Ск")};
    // The letters and texts are the same lists that the plain stage columns use, so tasks and
    // their parts read alike in the grid although one is selected as a code and the other as a
    // text.
    SetLookupColumnLists(partStage, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, false, images);
    partStage->ImageList = images;
    // The external tasks' flag is selected as "Ц" already.
    TDBExtGridColumn* parentOverdue = FindExtColumn(grid, QStringLiteral("PARENT_IS_OVERDUE"));
    // The letter stands at position 2, the picture number that the two flags below are given as
    // well. It must stay equal to the letter in the DECODE of PARENT_IS_OVERDUE, which yields it
    // for the value 1.
    parentOverdue->KeyList = {QString(), QString(), QStringLiteral("Ц")};
    SetLookupColumnLists(parentOverdue, Expsr::_strIncomingOverdueFlag, Csr::_strTaskExtExecutionOverdue, false, images);
    parentOverdue->ImageList = images;
    // Unlike the external flag, this one is selected as the plain SS.IS_OVERDUE, so it is
    // described by its code: the value 1, a single entry, at position 2. Both flags share the
    // letter list and differ in the text list.
    SetPictureColumn(grid, "SELF_IS_OVERDUE", 1, 1, 2, Expsr::_strIncomingOverdueFlag, Csr::_strTaskSelfExecutionOverdue,
                     images);
    // The guilt flag reuses the letter and picture of the overdue flags with a text of its own.
    // Its expression gives NULL when the row has no executive's part, so a task without parts is
    // not shown as free of guilt.
    SetPictureColumn(grid, "IS_GUILT", 1, 1, 2, Expsr::_strIncomingOverdueFlag, Csr::_strTaskExecutionOverdue, images);
}

} // namespace

// The query later reads the join bits from tags by field name, so the same hash has to be given to
// both. The database is passed as the address of the caller's pointer: code that reads it later
// gets the current database rather than the one at declaration, and that pointer must live as long
// as such readers do.
void DeclareIncomingDocExportColumns(TDBExtGrid* grid, QHash<QString, std::uint32_t>& tags,
                                     const rz::forms::TImageList* images, TIBDatabase* const* database)
{
    // The flag stays up while the columns are created and their parameters bound. Nothing in
    // between returns early; a return added there would have to lower it first.
    grid->Columns().Loading = true;
    // This has to come before the bindings, which look the new columns up by name. The order
    // function is called with rows counted from 0 and answers with places counted from 1, so row 0
    // gets place 1.
    AddCatalogueColumns(grid, tags, kIncomingDocExportColumns, kIncomingDocExportColumnCount, database,
                        kIncomingDocPropertyMasks, IncomingDocColumnManagerOrder);
    // The lists and category levels of this window keep their own defaults and value names.
    BindListParams(FindExtColumn(grid, QStringLiteral("DOC_MANAGERS_LIST")), true, kIncomingManagersListDefault);
    // The defaults, 1 for the managers and 25 for the executives, are the same constants that
    // BuildQueryText passes to ListJoin. Using a literal in one of the two places could make the
    // column's options and the statement differ when no integer is stored.
    BindListParams(FindExtColumn(grid, QStringLiteral("DOC_EXECUTIVES_LIST")), false, kIncomingExecutivesListDefault);
    // Each category column gets a value name of its own, which keeps the three levels apart. The
    // field name matters too: BuildQueryText passes DOC_TYPE_CATEGORY_NAME to CategoryLevelJoin,
    // so a renamed column must be renamed there as well.
    BindCategoryLevelParams(FindExtColumn(grid, QStringLiteral("DOC_TYPE_CATEGORY_NAME")),
                            QStringLiteral("DocTypeCategoryLevel"));
    BindCategoryLevelParams(FindExtColumn(grid, QStringLiteral("NOMENCLATURE_CATEGORY_NAME")),
                            QStringLiteral("NomenclatureCategoryLevel"));
    // The level of this column also shapes the EC join, which the query adds for the guilt flag
    // even when this column is not in use.
    BindCategoryLevelParams(FindExtColumn(grid, QStringLiteral("TASK_EXECUTIVE_CATEGORY_NAME")),
                            QStringLiteral("ExecutiveCategoryLevel"));
    grid->Columns().Loading = false;
    // The pictures come last, after the flag is lowered, since this step needs the finished
    // columns and changes their key lists and images without adding any.
    PrepareIncomingCodedColumns(grid, images);
}

} // namespace rz::exportdata
