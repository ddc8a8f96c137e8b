/*
 * Sets up the grid columns of the task card and of the co-executors window from static tables.
 * Each table row gives a column's field, texts, query expression, width and first visibility, and
 * declare turns the rows into grid columns in table order. The Set functions then find columns by
 * field name and attach the lists that turn stored keys into texts, marks or pictures, so they
 * must run after the columns exist. Keys and texts are paired by position throughout, which makes
 * the order of lines in the resource strings part of the contract.
 */
#include "tasks/card/TaskCardColumns.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/ResourceString.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "tasks/card/Cardesr.h"
#include "tasks/stages/Cesr.h"

namespace {

// Puts the texts of the tables under one resource context; it is undefined after the last use so
// that the short name does not spread.
#define RS(text) ResourceString("TaskEditorColumns", text)
struct TColumnText {
    const char* field;
    ResourceString title;
    ResourceString hint;
    // Must not be a null pointer, as queryField() reads its first character; an empty string is
    // the way to leave it out.
    const char* queryField;  // empty: the field itself
    int width;
    bool visible;
};

// The executive's code and the stage's author are not columns of the task parts' view: they are
// read beside it.
const TColumnText kExecutives[] = {
    {"EXECUTIVE_CLASS", RS("К"), RS("Клас виконавця"), "P.EXECUTIVE_CLASS", 19, true},
    {"TASK_EXECUTIVE_TYPE", RS("Т"), RS("Тип виконавця"), "P.TASK_EXECUTIVE_TYPE", 19, true},
    {"TASK_EXECUTIVE_CODE", RS("Код"), RS("Код"),
     "COALESCE((SELECT E.EXECUTIVE_CODE FROM EXECUTIVES E WHERE E.EXECUTIVE_ID=P.EXECUTIVE_ID),"
     "(SELECT C.CITIZEN_PICKUP_CODE FROM CITIZEN_PICKUPS C WHERE C.CITIZEN_PICKUP_ID=P.CURATOR_ID))",
     50, false},
    {"TASK_EXECUTIVE_NAME", RS("Виконавець"), RS("Назва виконавця"), "P.TASK_EXECUTIVE_NAME", 200, true},
    {"TASK_EXECUTIVE_OFFICIAL", RS("Керівник"), RS("Керівник"), "P.TASK_EXECUTIVE_OFFICIAL", 150, false},
    {"EXECUTE_DATE", RS("ВДВ"), RS("Встановлена дата та час виконання"), "P.EXECUTE_DATE", 65, true},
    {"EXECUTED", RS("Виконане"), RS("Виконане"), "P.EXECUTED", 50, false},
    {"TASK_STAGE_TYPE", RS("Сд"), RS("Поточний етап виконання персонального доручення"), "P.TASK_STAGE_TYPE", 25, true},
    {"TASK_STAGE_DATE", RS("Встановлений"), RS("Встановлений"), "P.TASK_STAGE_DATE", 65, false},
    {"TASK_STAGE_OWNER", RS("Встановив"), RS("Встановив"),
     "(SELECT U.COMPOSITE_NAME FROM TASK_STAGES S INNER JOIN SYS_USERS U ON U.USER_ID=S.TASK_STAGE_OWNER "
     "WHERE S.TASK_STAGE_ID=P.CURRENT_TASK_STAGE_ID)",
     150, false},
    {"IS_GUILT", RS("П"), RS("Ознака провини виконавця"), "G.IS_GUILT", 19, false},
};
// No row has a query expression of its own, so the field names must be ones that the grounds query
// itself returns.
const TColumnText kGrounds[] = {
    {"TASK_TYPE", RS("Т"), RS("Тип доручення"), "", 19, true},
    {"TASK_DATE", RS("Дата"), RS("Дата"), "", 65, true},
    {"TASK_OFFICIAL", RS("Керівник"), RS("Керівник"), "", 200, true},
    {"TASK_EXECUTE_DATE", RS("ВДВ"), RS("ВДВ"), "", 65, true},
    {"TASK_STAGE_TYPE", RS("Сд"), RS("Поточний етап виконання персонального доручення"), "", 25, true},
    {"TASK_STAGE_DATE", RS("Встановлений"), RS("Встановлений"), "", 65, false},
    {"TASK_STAGE_OWNER", RS("Встановив"), RS("Встановив"), "", 150, false},
};
// Titles are no key here: three columns are headed "Номер". Columns are looked up by field name,
// which therefore has to stay unique within a table.
const TColumnText kDocuments[] = {
    {"REG_JOURNAL_TYPE", RS("Т"), RS("Тип журналу"), "", 25, false},
    {"DOC_TYPE_NAME", RS("Тип документа"), RS("Тип документа"), "", 100, false},
    {"DOC_YEAR", RS("Рік"), RS("Рік"), "", 35, false},
    {"DOC_ORDINAL_NUM", RS("Номер"), RS("Номер"), "", 50, false},
    {"DOC_NUM", RS("Номер"), RS("Номер"), "", 60, false},
    {"DOC_DATE", RS("Дата"), RS("Дата"), "", 65, true},
    {"DOC_INDEX", RS("Індекс"), RS("Індекс"), "", 70, true},
    {"CORRESPONDENT", RS("Кореспондент"), RS("Кореспондент"), "", 200, true},
    {"CORR_ADDRESS", RS("Адреса"), RS("Адреса"), "", 150, false},
    {"CORR_DOC_DATE", RS("Дата"), RS("Дата документа кореспондента"), "", 65, false},
    {"CORR_DOC_NUM", RS("Номер"), RS("Номер документа кореспондента"), "", 60, false},
    {"DIRECT_TO", RS("Адресат"), RS("Адресат"), "", 150, false},
    {"DOC_PART_NUM", RS("Пункт"), RS("Пункт"), "", 40, true},
    {"HIGH_CONTROL", RS("К"), RS("К"), "", 19, false},
    {"DOC_STATE", RS("С"), RS("С"), "", 19, false},
    {"ORIGINALS", RS("О"), RS("О"), "", 19, false},
};
// The co-executors window: the executives of the card, with their stage history's marks.
const TColumnText kAccomplices[] = {
    {"EXECUTIVE_CLASS", RS("К"), RS("Клас виконавця"), "P.EXECUTIVE_CLASS", 19, false},
    {"TASK_EXECUTIVE_TYPE", RS("Тв"), RS("Тип виконавця"), "P.TASK_EXECUTIVE_TYPE", 19, true},
    {"TASK_EXECUTIVE_CODE", RS("Код"), RS("Код виконавця"), "", 50, false},
    {"TASK_EXECUTIVE_NAME", RS("Виконавець"), RS("Назва виконавця"), "P.TASK_EXECUTIVE_NAME", 350, true},
    {"TASK_EXECUTIVE_OFFICIAL", RS("Керівник"), RS("Прізвище та ініціали керівника виконавця"), "", 150, false},
    {"EXECUTE_DATE", RS("ВДВ"), RS("Встановлена дата та час виконання"), "P.EXECUTE_DATE", 65, true},
    {"TASK_STAGE_TYPE", RS("Ед"), RS("Поточний етап виконання персонального доручення"), "P.TASK_STAGE_TYPE", 25, true},
    {"TASK_STAGE_DATE", RS("Встановлений"), RS("Дата та час встановлення поточного етапу доручення"), "P.TASK_STAGE_DATE",
     65, false},
    {"TASK_STAGE_OWNER", RS("Встановив"), RS("Особа, яка встановила поточний етап доручення"), "", 150, false},
    {"IS_GUILT", RS("П"), RS("Ознака провини виконавця"), "G.IS_GUILT", 19, true},
    {"ORIGINALS", RS("О"), RS("Ознака наявності оригіналів по документах доручення"), "TDO.ORIGINALS", 19, false},
};
// Hint for the originals mark in the co-executors window; the documents grid of the card uses a
// different text.
const ResourceString _strTaskDocumentsHaveOriginals = RS("Присутні оригінали документів по дорученню");
#undef RS

// Lists are split at line feeds, so a carriage return left in the text would stick to the end of
// an entry: "a\r\nb" would give "a\r" and "b".
QString joined(const ResourceString& text)
{
    return text.toString().remove(u'\r');
}

// The query field of a column; a column of executives without one of its own is read as the
// task card's executives list reads it (the columns beside the task parts' view).
QString queryField(const TColumnText& c, bool asExecutives)
{
    // An expression in the row itself wins. Without asExecutives an empty one is passed on as it
    // is.
    if (*c.queryField != 0 || !asExecutives)
        return QString::fromLatin1(c.queryField);
    // For example, TASK_EXECUTIVE_OFFICIAL has no expression in the co-executors table and gets
    // P.TASK_EXECUTIVE_OFFICIAL from the executives table. A change to an expression there can
    // thus change the other window too.
    for (const TColumnText& e : kExecutives)
        if (qstrcmp(e.field, c.field) == 0)
            return QString::fromLatin1(e.queryField);
    return QString();
}

// The array length is deduced, so a new table row needs no count to be adjusted.
template <std::size_t N> void declare(TDBExtGrid* grid, const TColumnText (&columns)[N], bool asExecutives = false)
{
    for (const TColumnText& c : columns) {
        TDBExtGridColumn* column =
            grid->AddColumn(QString::fromLatin1(c.field), c.title, queryField(c, asExecutives), c.width);
        column->Title.Hint = c.hint;
        column->SetVisible(c.visible);
        // The format goes by the end of the field name, so a new field ending in DATE gets it
        // without further code. It shows no time; a column that needs one must be given its format
        // after this call.
        if (QString::fromLatin1(c.field).endsWith(QLatin1String("DATE")))
            column->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    }
}

// Gives the numbers from 0 up to count - 1, one to a line: keys(3) is "0\n1\n2". Callers split it
// again into a key list.
QString keys(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(i);
    return list.join(u'\n');
}

} // namespace

void SetTaskStageColumn(TDBExtGrid* grid)
{
    TDBExtGridColumn* stage = FindExtColumn(grid, QStringLiteral("TASK_STAGE_TYPE"));
    // Stages 0 to 6 are matched by position with the lines of the text below, so the short names
    // must be listed in stage order.
    stage->KeyList = keys(7).split(u'\n');
    stage->PickList = joined(Csr::_strTaskStagesKeyList).split(u'\n');
    SetLookupColumnTexts(stage, joined(Csr::_strTaskStagesList));
    stage->ImageList = GetCommonImageList();
}

// Maps the keys 0 to count - 1 to the lines of texts. The texts are not cut to count: the class
// column is set up with 3 keys on the card and 2 in the co-executors window from the same list.
void SetKeyTextsColumn(TDBExtGrid* grid, const char* field, int count, const ResourceString& texts)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    column->KeyList = keys(count).split(u'\n');
    column->PickList = joined(texts).split(u'\n');
}

void SetDocumentJournalTypeColumn(TDBExtGrid* grid)
{
    // The lists of a task's documents know two kinds: questions of appeals (0) and incoming
    // documents (3), shown with the first two short names of the journal types.
    TDBExtGridColumn* column = FindExtColumn(grid, QStringLiteral("REG_JOURNAL_TYPE"));
    // The keys are not consecutive, so SetKeyTextsColumn would not do here: it would pair the
    // second name with 1 instead of 3.
    column->KeyList = {QStringLiteral("0"), QStringLiteral("3")};
    column->PickList = joined(Cesr::_strRegJournalTypeKeyList).split(u'\n');
}

void SetMarkColumn(TDBExtGrid* grid, const char* field, const ResourceString& text)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    // The empty entry comes first in both lists, so an empty value shows nothing and 1 shows the
    // tick.
    column->KeyList = {QString(), QStringLiteral("1")};
    column->PickList = {QString(), QStringLiteral("√")};
    // The leading line break makes an empty first line, which keeps the text in second place, next
    // to the key 1.
    SetLookupColumnTexts(column, QStringLiteral("\n") + text.toString());
}

void SetImageColumn(TDBExtGrid* grid, const char* field, int position, const QStringList& keys,
                    const QString& keyTexts, const QString& pickTexts)
{
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    // Empty keys fill the places before position, so that each real key's index equals its
    // picture's index. Document states 0 to 3 at position 3 take the places 3 to 6.
    column->KeyList = QStringList(position, QString()) + keys;
    // Entries of an earlier pick list would no longer line up with the padded keys, so they are
    // dropped.
    column->PickList.clear();
    SetLookupColumnLists(column, keyTexts, pickTexts, false, GetCommonImageList());
    // Takes the column out of automatic fitting, since a picture needs no more than the narrow
    // width set for it.
    column->AutoFitColWidth = false;
}

// Shows as pictures what SetDocumentStateColumn and SetMarkColumn show as text. Both ways
// overwrite the key list of the same columns, so the last call decides.
void SetDocumentImageColumns(TDBExtGrid* grid)
{
    SetImageColumn(grid, "DOC_STATE", 3, keys(4).split(u'\n'), joined(Cesr::_strDocStatesKeyList),
                   joined(Cesr::_strDocStatesList));
    SetImageColumn(grid, "ORIGINALS", 7, {QStringLiteral("1")}, QStringLiteral("√"),
                   Cesr::_strComplaintHasOriginals.toString());
}

// The text form of the state column: short names in the cells, with the longer descriptions handed
// over as lookup texts.
void SetDocumentStateColumn(TDBExtGrid* grid)
{
    TDBExtGridColumn* state = FindExtColumn(grid, QStringLiteral("DOC_STATE"));
    state->KeyList = keys(4).split(u'\n');
    state->PickList = joined(Cesr::_strDocStatesKeyList).split(u'\n');
    SetLookupColumnTexts(state, joined(Cesr::_strDocStatesList));
}

// Each grid is declared first and refined afterwards; the lookups by field name depend on that
// order.
void DeclareTaskCardColumns(TDBExtGrid* executives, TDBExtGrid* grounds, TDBExtGrid* documents)
{
    executives->RecordIdFieldName = QStringLiteral("TASK_PART_ID");
    // The stage's content has no column in this grid, so it is asked for separately. The prefix
    // has to match the alias used in the executives query.
    executives->DefaultQueriedFields = QStringLiteral("P.TASK_STAGE_CONTENT");
    executives->DefaultSettingsPath = QStringLiteral("ExecutivesGrid");
    declare(executives, kExecutives);
    executives->SelectIDFields = true;
    // Code and name both describe the same executive, so both columns point to one id field.
    for (const char* field : {"TASK_EXECUTIVE_CODE", "TASK_EXECUTIVE_NAME"})
        FindExtColumn(executives, QString::fromLatin1(field))->IdFieldName = QStringLiteral("P.TASK_EXECUTIVE_ID");
    SetKeyTextsColumn(executives, "EXECUTIVE_CLASS", 3, Csr::_strTaskExecutiveClassesKeyList);
    SetKeyTextsColumn(executives, "TASK_EXECUTIVE_TYPE", 3, Csr::_strTaskExecutiveTypesKeyList);
    FindExtColumn(executives, QStringLiteral("TASK_EXECUTIVE_NAME"))->SetCanBeHide(false);
    // Replaces the date-only format that declare has just given this column, so it has to follow
    // that call.
    FindExtColumn(executives, QStringLiteral("EXECUTE_DATE"))->DisplayFormat = QStringLiteral("dd.mm.yyyy hh:nn");
    SetTaskStageColumn(executives);
    SetMarkColumn(executives, "IS_GUILT", Cesr::_strTaskExecutionOverdue);

    // A row stands for the link and not for the parent task, so its id is the link's; the
    // documents grid below does the same.
    grounds->RecordIdFieldName = QStringLiteral("LINK_ID");
    grounds->DefaultQueriedFields = QStringLiteral("TASK_CONTENT,TASK_STAGE_CONTENT");
    grounds->DefaultSettingsPath = QStringLiteral("ParentTasksGrid");
    declare(grounds, kGrounds);
    SetKeyTextsColumn(grounds, "TASK_TYPE", 4, Csr::_strTaskTypesKeyList);
    SetTaskStageColumn(grounds);

    documents->RecordIdFieldName = QStringLiteral("LINK_ID");
    // Names fields that have no column, such as DOC_ID, DOC_PART_ID and DOC_CONTENT, along with
    // some whose columns may be hidden, such as HIGH_CONTROL, so that the rows carry them whatever
    // columns are shown.
    documents->DefaultQueriedFields =
        QStringLiteral("REG_JOURNAL_TYPE,DOC_ID,DOC_PART_ID,DOC_TYPE_NAME,DOC_DATE,DOC_INDEX,HIGH_CONTROL,DOC_CONTENT");
    documents->DefaultSettingsPath = QStringLiteral("DocumentsGrid");
    declare(documents, kDocuments);
    SetDocumentJournalTypeColumn(documents);
    SetDocumentStateColumn(documents);
    SetMarkColumn(documents, "ORIGINALS", Cesr::_strComplaintHasOriginals);
}

void DeclareTaskAccomplicesColumns(TDBExtGrid* accomplices)
{
    accomplices->RecordIdFieldName = QStringLiteral("TASK_PART_ID");
    accomplices->DefaultSettingsPath = QStringLiteral("AccompliceTasksGrid");
    // The last argument lets rows without a query expression borrow it from the executives table,
    // so this window's query must offer the same aliases as the card's executives list.
    declare(accomplices, kAccomplices, true);
    SetKeyTextsColumn(accomplices, "EXECUTIVE_CLASS", 2, Csr::_strTaskExecutiveClassesKeyList);
    SetKeyTextsColumn(accomplices, "TASK_EXECUTIVE_TYPE", 3, Csr::_strTaskExecutiveTypesKeyList);
    // Runs after SetKeyTextsColumn on the same column and adds the short names as lookup texts,
    // with no image list: this column stays textual, unlike the ones below.
    SetLookupColumnLists(FindExtColumn(accomplices, QStringLiteral("TASK_EXECUTIVE_TYPE")),
                         joined(Csr::_strTaskExecutiveTypesKeyList), QString(), false, nullptr);
    // The marks are pictures of the common image list: a key's position in the list is its
    // picture (the stages 0-6 at 8-14, the guilt at 2, the originals at 7).
    const auto imageColumn = [accomplices](const char* field, int position, const QStringList& keys,
                                           const QString& keyTexts, const QString& pickTexts) {
        SetImageColumn(accomplices, field, position, keys, keyTexts, pickTexts);
    };
    // The stage is among the fields always queried, as a number: its keys stay numbers.
    imageColumn("TASK_STAGE_TYPE", 8, keys(7).split(u'\n'), QString(), joined(Csr::_strTaskStagesList));
    imageColumn("IS_GUILT", 2, {QStringLiteral("1")}, QStringLiteral("√"), Cesr::_strTaskExecutionOverdue.toString());
    imageColumn("ORIGINALS", 7, {QStringLiteral("1")}, QStringLiteral("√"), _strTaskDocumentsHaveOriginals.toString());
}
