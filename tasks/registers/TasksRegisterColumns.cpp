/*
 * Builds the columns of three grids from constant tables, then dresses the coded ones. The one
 * function here runs each table through the same lambda, which adds one column per row in table
 * order. After that it finds columns again by field name and gives them key lists, texts,
 * pictures, date formats and grouping keys. The order matters, since a lookup can find only what
 * the tables have already declared. A field name thus ties a table row to the later lines that
 * refine it, and the two have to change together.
 */
#include "tasks/registers/TasksRegisterColumns.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"
#include "shell/Commontypes.h"

#include <QStringList>

namespace {

// Pairs each text with the name TasksAcc; the macro is dropped after the last table so that it
// does not reach the code below.
#define RS(text) ResourceString("TasksAcc", text)
// One line for each code, in code order: В for 0, С for 1, Д for 2, matching the keys(0, 3) used
// for both task grids. A new code needs a line here and a larger count there.
const ResourceString _strExecutiveTypesKeyList = RS("В\nС\nД");
const ResourceString _strTaskExecutionOverdue = RS("Виконання по дорученню прострочене");
const ResourceString _strTaskDocumentsHaveOriginals = RS("Присутні оригінали документів по дорученню");
// Runs line for line with _strDocStagesList below: the third line is Д here and Додатковий
// контроль there, both for code 2. A line inserted in one text alone would shift the later stages
// to wrong names.
const ResourceString _strDocStagesKeyList = RS("Ф\nВ\nД\nЗ");
const ResourceString _strDocStagesList = RS("Формування\nВиконання\nДодатковий контроль\nЗачинене");
// The leading line break makes the first entry an empty text, so code 0 shows nothing and code 1
// gets the tick.
const ResourceString _strHighControlKeys = RS("\n√");

// One row of a column table. The rows are brace lists without member names, so the order of the
// members is the order of the values there; a new member goes last, with a default, if the
// existing rows are to stay as they are.
struct TColumnText {
    const char* field;
    const char* expression;   // empty: the field itself
    ResourceString title;
    ResourceString hint;
    int width;
    bool shown;
    // 0 when the column adds no join bit. The other values in the tables are single bits, so
    // columns can be combined with a bitwise or: the category (2) and the originals (4) together
    // give 6.
    int tag;
    bool centred;
    int manager = 0; // its place in the column manager's lists; 0: its place in the grid
};
// The manager numbers run from 1 to 26, each used once, and differ from the row order: the
// correspondent is the last row yet stands seventh in the manager, and the category is row 19 but
// twelfth. A 0 in row 7 would fall back to 7 and collide with the correspondent.
// EXECUTIVE_CLASS_FOR_GRID and GRID_TASK_STAGE_TYPE are named differently from the database
// columns they read, and the lookups below go by the field name.
const TColumnText kTaskColumns[] = {
    {"REG_JOURNAL_CODE", "P.REG_JOURNAL_CODE", RS("Код журналу"), RS("Код реєстраційного журналу"), 80, false, 0, true, 1},
    {"REG_JOURNAL_NAME", "P.REG_JOURNAL_NAME", RS("Назва журналу"), RS("Назва реєстраційного журналу"), 250, false, 0,
     false, 2},
    {"TASK_TYPE", "P.TASK_TYPE", RS("Тд"), RS("Тип доручення"), 19, true, 0, true, 3},
    {"TASK_SUBTYPE", "P.TASK_SUBTYPE", RS("Вк"), RS("Вид контролю"), 20, true, 0, true, 4},
    {"TASK_DATE", "P.TASK_DATE", RS("Дата"), RS("Дата та час формування доручення"), 70, true, 0, true, 5},
    {"TASK_OFFICIAL", "P.TASK_OFFICIAL", RS("Керівник"), RS("Керівник доручення"), 157, true, 0, false, 6},
    {"EXECUTIVE_CLASS_FOR_GRID", "P.EXECUTIVE_CLASS", RS("К"), RS("Клас виконавця доручення"), 19, false, 0, true, 8},
    {"TASK_EXECUTIVE_TYPE", "P.TASK_EXECUTIVE_TYPE", RS("Тв"), RS("Тип виконавця"), 20, true, 0, true, 9},
    {"TASK_EXECUTIVE_CODE", "P.TASK_EXECUTIVE_CODE", RS("Код"), RS("Код виконавця"), 45, false, 0, true, 10},
    {"TASK_EXECUTIVE_NAME", "P.TASK_EXECUTIVE_NAME", RS("Виконавець"), RS("Назва виконавця"), 280, true, 0, false, 11},
    {"TASK_EXECUTIVE_OFFICIAL", "P.TASK_EXECUTIVE_OFFICIAL", RS("Керівник"),
     RS("Прізвище та ініціали керівника виконавця"), 100, false, 0, false, 13},
    {"TASK_CONTENT", "P.TASK_CONTENT", RS("Зміст"), RS("Зміст доручення"), 400, false, 0, false, 14},
    {"EXECUTE_DATE", "P.EXECUTE_DATE", RS("ВДВ"), RS("Встановлена дата та час виконання"), 70, true, 0, true, 15},
    {"EXECUTED", "P.EXECUTED", RS("Виконане"), RS("Дата та час виконання доручення"), 70, false, 0, true, 16},
    {"GRID_TASK_STAGE_TYPE", "P.TASK_STAGE_TYPE", RS("Ед"), RS("Поточний етап виконання персонального доручення"), 21,
     true, 0, true, 17},
    {"TASK_STAGE_DATE", "P.TASK_STAGE_DATE", RS("Встановлений"), RS("Дата та час встановлення поточного етапу доручення"),
     85, false, 0, true, 18},
    {"TASK_STAGE_OWNER", "P.TASK_STAGE_OWNER", RS("Встановив"), RS("Особа, яка встановила поточний етап доручення"), 120,
     false, 0, false, 19},
    {"IS_GUILT", "G.IS_GUILT", RS("П"), RS("Ознака провини виконавця"), 21, true, 0, true, 20},
    {"TASK_EXECUTIVE_CATEGORY_NAME", "EC.CATEGORY_NAME", RS("Категорія"), RS("Категорія виконавця"), 250, false, 2,
     false, 12},
    {"AP1", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 16, false, 21},
    {"AP2", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 32, false, 22},
    {"AP3", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 64, false, 23},
    {"AP4", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 128, false, 24},
    {"AP5", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 256, false, 25},
    {"ORIGINALS", "TDO.ORIGINALS", RS("О"), RS("Ознака наявності оригіналів по документах доручення"), 21, false, 4, true, 26},
    {"TASK_CORRESPONDENT_NAME", "P.TASK_CORRESPONDENT_NAME", RS("Кореспондент"),
     RS("Кореспондент, від якого надійшло доручення"), 250, false, 0, false, 7},
};
// No row gives a manager number, so the places are the row numbers, 1 to 15, and moving a row
// moves it in the grid and in the manager's lists alike. Only the executive's name and the stage
// start visible.
const TColumnText kAccompliceColumns[] = {
    {"EXECUTIVE_CLASS", "P.EXECUTIVE_CLASS", RS("К"), RS("Клас виконавця"), 19, false, 0, true},
    {"TASK_EXECUTIVE_TYPE", "P.TASK_EXECUTIVE_TYPE", RS("Тв"), RS("Тип виконавця"), 19, false, 0, true},
    {"TASK_EXECUTIVE_CODE", "P.TASK_EXECUTIVE_CODE", RS("Код"), RS("Код виконавця"), 45, false, 0, true},
    {"TASK_EXECUTIVE_NAME", "P.TASK_EXECUTIVE_NAME", RS("Виконавець"), RS("Назва виконавця"), 228, true, 0, false},
    {"TASK_EXECUTIVE_OFFICIAL", "P.TASK_EXECUTIVE_OFFICIAL", RS("Керівник"),
     RS("Прізвище та ініціали керівника виконавця"), 100, false, 0, false},
    {"EXECUTE_DATE", "P.EXECUTE_DATE", RS("ВДВ"), RS("Встановлена дата та час виконання"), 65, false, 0, true},
    {"EXECUTED", "P.EXECUTED", RS("Виконане"), RS("Дата та час виконання доручення"), 70, false, 0, true},
    {"TASK_STAGE_TYPE", "P.TASK_STAGE_TYPE", RS("Ед"), RS("Поточний етап виконання персонального доручення"), 21, true, 0,
     true},
    {"TASK_STAGE_DATE", "P.TASK_STAGE_DATE", RS("Встановлений"), RS("Дата та час встановлення поточного етапу доручення"),
     85, false, 0, true},
    {"TASK_STAGE_OWNER", "P.TASK_STAGE_OWNER", RS("Встановив"), RS("Особа, яка встановила поточний етап доручення"), 120,
     false, 0, false},
    {"IS_GUILT", "G.IS_GUILT", RS("П"), RS("Ознака провини виконавця"), 21, false, 0, true},
    {"AP1", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 16, false},
    {"AP2", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 32, false},
    {"AP3", "''", RS("Додатковий реквізит"), RS("Додатковий реквізит"), 140, false, 64, false},
    {"ORIGINALS", "TDO.ORIGINALS", RS("О"), RS("Ознака наявності оригіналів по документах доручення"), 21, false, 4, true},
};
// The expressions are all empty and the tags all 0, so each column reads the field of its own name
// and asks for no join.
const TColumnText kDocumentColumns[] = {
    {"DOC_TYPE_NAME", "", RS("Тип документа"), RS("Назва типу документа"), 150, false, 0, false},
    {"DOC_YEAR", "", RS("Рік"), RS("Рік реєстрації документа"), 40, false, 0, true},
    {"DOC_DATE", "", RS("Дата"), RS("Дата реєстрації документа"), 65, true, 0, true},
    {"DOC_ORDINAL_NUM", "", RS("Номер"), RS("Порядковий номер документа"), 60, false, 0, true},
    {"DOC_NUM", "", RS("Номер"), RS("Реєстраційний номер документа"), 60, false, 0, true},
    {"DOC_INDEX", "", RS("Індекс"), RS("Реєстраційний індекс документа"), 70, true, 0, true},
    {"CORRESPONDENT", "", RS("Кореспондент"), RS("Кореспондент"), 200, true, 0, false},
    {"CORR_ADDRESS", "", RS("Адреса"), RS("Адреса кореспондента"), 150, false, 0, false},
    {"CORR_DOC_DATE", "", RS("Дата кор."), RS("Дата документа кореспондента"), 65, false, 0, false},
    {"CORR_DOC_NUM", "", RS("Номер кор."), RS("Номер документа кореспондента"), 100, false, 0, false},
    {"DIRECT_TO", "", RS("Адресований"), RS("Документ адресований"), 160, false, 0, false},
    {"DOC_PART_NUM", "", RS("Пункт"), RS("Пункт документа"), 45, false, 0, true},
    {"DOC_CONTENT", "", RS("Зміст"), RS("Зміст документа"), 400, true, 0, false},
    {"HIGH_CONTROL", "", RS("К"), RS("Ознака контролю"), 19, false, 0, true},
    {"DOC_STATE", "", RS("С"), RS("Поточний етап обробки документа"), 21, false, 0, true},
    {"ORIGINALS", "", RS("О"), RS("Ознака наявності оригіналів документів"), 21, false, 0, true},
    {"OBTAIN_TYPE_CODE", "", RS("Варіант"), RS("Код варіанта надходження"), 50, false, 0, true},
    {"OBTAIN_TYPE_NAME", "", RS("Варіант надходження"), RS("Назва варіанта надходження"), 150, false, 0, false},
};
#undef RS


} // namespace

// Meant to run once per set of grids, since each call adds the columns again. The columns found by
// name are used at once, so each name looked up below must be present in the table of that grid.
void DeclareTasksRegisterColumns(TDBExtGrid* tasks, TDBExtGrid* accomplices, TDBExtGrid* documents)
{
    // The table comes in as const auto& because the three arrays differ in length; as a plain
    // pointer it would lose the length that the loop needs.
    const auto declare = [](TDBExtGrid* grid, const auto& columns) {
        int manager = 0;
        // The places are set as given, none pushing another along.
        grid->Columns().Loading = true;
        for (const TColumnText& c : columns) {
            const QString expression = QString::fromLatin1(c.expression);
            TDBExtGridColumn* column =
                grid->AddColumn(QString::fromLatin1(c.field), c.title, expression, c.width);
            column->Title.Hint = c.hint;
            column->SetVisible(c.shown);
            column->DynProps.insert(QStringLiteral("Tag"), c.tag);
            if (c.centred)
                column->Alignment = taCenter;
            // Counts each row, also one that brings its own number, so that a fallback place
            // equals the row's position: the fourth co-executor column gets 4.
            ++manager;
            column->SetMgrSortIndex(c.manager ? c.manager : manager);
        }
        // Ends the state begun before the loop; it has to follow the last row, or later moves of
        // the columns would still be taken as loading.
        grid->Columns().Loading = false;
    };
    declare(tasks, kTaskColumns);
    declare(accomplices, kAccompliceColumns);
    declare(documents, kDocumentColumns);

    // One picture list serves the coded columns of all three grids; they are handed this pointer,
    // not copies made here.
    const QList<QIcon>* images = GetCommonImageList();
    // Builds a key list of first empty entries followed by count numbers starting at from: keys(2,
    // 1, 1) gives two blanks and "1". The blanks move the codes to a later position, and only
    // columns that also receive the picture list use them.
    const auto keys = [](int first, int count, int from = 0) {
        QStringList list(first, QString());
        for (int k = 0; k < count; ++k)
            list << QString::number(from + k);
        return list;
    };
    // For coded columns without pictures. Keys and texts pair by position, so both need the same
    // order and count; the column then keeps its declared width.
    const auto texts = [](TDBExtGridColumn* column, const QStringList& keyList, const ResourceString& pick) {
        column->KeyList = keyList;
        column->PickList = pick.Lines();
        column->AutoFitColWidth = false;
    };
    texts(FindExtColumn(tasks, QStringLiteral("TASK_TYPE")), keys(0, 4), Csr::_strTaskTypesKeyList);
    // The subtypes count from 1, so the keys are "1" and "2", and a code 0 has no entry.
    texts(FindExtColumn(tasks, QStringLiteral("TASK_SUBTYPE")), keys(0, 2, 1), Csr::_strTaskSubtypesKeyList);
    texts(FindExtColumn(tasks, QStringLiteral("EXECUTIVE_CLASS_FOR_GRID")), keys(0, 2),
          Csr::_strTaskExecutiveClassesKeyList);
    texts(FindExtColumn(accomplices, QStringLiteral("EXECUTIVE_CLASS")), keys(0, 2),
          Csr::_strTaskExecutiveClassesKeyList);
    // Both grids declare the fields handled here, so a field removed from one table must leave
    // this loop too.
    for (TDBExtGrid* g : {tasks, accomplices}) {
        texts(FindExtColumn(g, QStringLiteral("TASK_EXECUTIVE_TYPE")), keys(0, 3), _strExecutiveTypesKeyList);
        // The same stage code has a different field name in each grid, hence the choice.
        TDBExtGridColumn* stage =
            FindExtColumn(g, g == tasks ? QStringLiteral("GRID_TASK_STAGE_TYPE") : QStringLiteral("TASK_STAGE_TYPE"));
        // Eight blanks, then "0" to "6", fifteen entries in all: stage 3 stands at index 11,
        // counted from 0.
        stage->KeyList = keys(8, 7);
        SetLookupColumnLists(stage, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, false, images);
        stage->ImageList = images;
        stage->AutoFitColWidth = false;
        TDBExtGridColumn* guilt = FindExtColumn(g, QStringLiteral("IS_GUILT"));
        // Only the code 1 has an entry, at index 2, so a part without guilt gets neither tick nor
        // picture.
        guilt->KeyList = keys(2, 1, 1);
        SetLookupColumnLists(guilt, QStringLiteral("√"), _strTaskExecutionOverdue, false, images);
        guilt->ImageList = images;
        TDBExtGridColumn* originals = FindExtColumn(g, QStringLiteral("ORIGINALS"));
        // Again only 1 is listed, this time at index 7; the documents' originals column below uses
        // the same position.
        originals->KeyList = keys(7, 1, 1);
        SetLookupColumnLists(originals, QStringLiteral("√"), _strTaskDocumentsHaveOriginals, false, images);
        originals->ImageList = images;
        // The task parts' guilt and originals marks keep their width.
        if (g == tasks)
            guilt->AutoFitColWidth = originals->AutoFitColWidth = false;
        for (const char* date : {"EXECUTE_DATE", "EXECUTED", "TASK_STAGE_DATE"})
            FindExtColumn(g, QString::fromLatin1(date))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    }
    // Outside the loop because the co-executors have no such column.
    FindExtColumn(tasks, QStringLiteral("TASK_DATE"))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    // The analysis groups a manager and a correspondent by their keys: two of one name stay apart.
    FindExtColumn(tasks, QStringLiteral("TASK_OFFICIAL"))->IdFieldName = QStringLiteral("P.TASK_OFFICIAL_ID");
    FindExtColumn(tasks, QStringLiteral("TASK_CORRESPONDENT_NAME"))->IdFieldName =
        QStringLiteral("P.TASK_CORRESPONDENT_ID");
    // The mark does not follow visibility: TASK_CONTENT starts hidden and is marked all the same.
    for (const char* always : {"TASK_EXECUTIVE_NAME", "TASK_CONTENT"})
        FindExtColumn(tasks, QString::fromLatin1(always))->DontQueriedField = true;
    for (const char* always : {"EXECUTIVE_CLASS", "TASK_EXECUTIVE_NAME", "TASK_STAGE_TYPE"})
        FindExtColumn(accomplices, QString::fromLatin1(always))->DontQueriedField = true;
    FindExtColumn(documents, QStringLiteral("DOC_DATE"))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    for (const char* always : {"DOC_TYPE_NAME", "DOC_DATE", "DOC_INDEX", "HIGH_CONTROL"})
        FindExtColumn(documents, QString::fromLatin1(always))->DontQueriedField = true;
    TDBExtGridColumn* control = FindExtColumn(documents, QStringLiteral("HIGH_CONTROL"));
    control->KeyList = keys(0, 2);
    control->PickList = _strHighControlKeys.Lines();
    TDBExtGridColumn* state = FindExtColumn(documents, QStringLiteral("DOC_STATE"));
    // Three blanks, then "0" to "3", for the four lines of both stage texts: code 2 stands at
    // index 5.
    state->KeyList = keys(3, 4);
    SetLookupColumnLists(state, _strDocStagesKeyList, _strDocStagesList, false, images);
    state->ImageList = images;
    // Set apart from the loop above because the documents' mark explains itself with a different
    // text.
    TDBExtGridColumn* docOriginals = FindExtColumn(documents, QStringLiteral("ORIGINALS"));
    docOriginals->KeyList = keys(7, 1, 1);
    SetLookupColumnLists(docOriginals, QStringLiteral("√"), Csr::_strDocumentHasOriginals, false, images);
    docOriginals->ImageList = images;
}
