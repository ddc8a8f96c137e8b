/*
 * Fills the appeals, questions and tasks grids from constant tables: a table row becomes a grid
 * column, and its tag goes into a hash keyed by the column pointer. Declaring comes first, because
 * the coded texts, pictures, date formats and grouping keys are then set on columns found by field
 * name. The questions' part can also run by itself, without tags, for the appeal card. Nothing is
 * kept here between calls: the grids and the caller's hash hold the result.
 */
#include "appeals/register/ComplaintsRegisterColumns.h"

#include "appeals/register/ComplaintsRegisterRows.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/RegisterColumns.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"
#include "shell/Commontypes.h"

#include <QIcon>
#include <QStringList>

#include <span>

namespace {

// The texts below share one group name, so the macro leaves only the text to write; it is
// undefined right after them.
#define RS(text) ResourceString("ComplaintAccounting", text)
// One code per line, parted by a carriage return and a line feed. The order of the lines carries
// the meaning, so a new code may not be put between two others without changing what the later
// ones stand for.
const ResourceString _strComplaintKindKeyList = RS("У\r\nП\r\nТ");
const ResourceString _strComplQuestionRepeatedlyKeyList = RS("Пр\r\nПв\r\nНр");
// Four codes that go line by line with the four full texts of the next list: the first code
// belongs to the first text, and so on. Both lists must keep the same length and order.
const ResourceString _strRoradozurOtagesKeyList = RS("Ф\r\nВ\r\nД\r\nЗ");
const ResourceString _strRoradozurOtagesList = RS("Формування\r\nВиконання\r\nДодатковий контроль\r\nЗачинене");
const ResourceString _strComplaintExecutionOverdue = RS("Виконання по зверненню прострочене");
const ResourceString _strTaskMCExecutionOverdue = RS("Виконання по дорученнях основного контролю прострочене");
const ResourceString _strTaskACExecutionOverdue = RS("Виконання по дорученнях додаткового контролю прострочене");
const ResourceString _strComplaintHasOriginals = RS("Присутні оригінали звернення");
const ResourceString _strComplQuestionExecutionOverdue = RS("Виконання по питанню звернення прострочене");
const ResourceString _strAddProperty = RS("Додатковий реквізит");
#undef RS


// Gives the coded columns of the appeals and tasks grids their texts and pictures. Columns are
// found by field name, so both grids must have been declared in full before this runs. The
// questions' coded columns are set up where they are declared, since the card needs them too.
void setUpLookupColumns(TDBExtGrid* appeals, TDBExtGrid* tasks)
{
    using rz::grid::SetCodedColumn;
    using rz::grid::SetPickColumn;
    const QList<QIcon>* images = GetCommonImageList();
    // Binds the common image list once, so that the calls below differ only in the grid, the
    // field, the range and the texts.
    const auto images_ = [images](TDBExtGrid* grid, const char* field, int first, int count, int position,
                                  const QString& codeTexts, const QString& texts) {
        rz::grid::SetPictureColumn(grid, field, first, count, position, codeTexts, texts, images);
    };
    // U+221A, the root sign, stands as the check mark for the columns with a single picture.
    const QString tick = QString(QChar(0x221A));
    SetCodedColumn(appeals, "COMPLAINT_KIND", _strComplaintKindKeyList);
    SetCodedColumn(appeals, "COMPLAINT_MODE", Csr::_strComplaintModeKeyList);
    SetCodedColumn(appeals, "COMPLAINT_TYPE", Csr::_strComplaintTypeKeyList);
    SetCodedColumn(appeals, "HAVE_REPEATEDLY", _strComplQuestionRepeatedlyKeyList);
    SetCodedColumn(appeals, "DECLARANT_SEX", Csr::_strGenderKeyList);
    // The count of 4 agrees with the four lines of both lists. The overdue flags below take first
    // 1 and count 1 instead, with the one check mark and one text. When a list gains a line, the
    // count has to grow with it.
    images_(appeals, "COMPLAINT_STATE", 0, 4, 3, _strRoradozurOtagesKeyList, _strRoradozurOtagesList);
    images_(appeals, "COMPLAINT_IS_OVERDUE", 1, 1, 2, tick, _strComplaintExecutionOverdue);
    // The three stage columns share one pair of lists and one range, so a stage looks the same
    // whichever control it belongs to. The tasks grid's own stage column is given the same
    // arguments further down.
    for (const char* f : {"PARENT_TASK_STAGE_TYPE", "MAIN_TASK_STAGE_TYPE", "ADD_TASK_STAGE_TYPE"})
        images_(appeals, f, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList);
    images_(appeals, "PARENT_IS_OVERDUE", 1, 1, 2, tick, Csr::_strTaskExtExecutionOverdue);
    images_(appeals, "MAIN_IS_OVERDUE", 1, 1, 2, tick, _strTaskMCExecutionOverdue);
    images_(appeals, "ADD_IS_OVERDUE", 1, 1, 2, tick, _strTaskACExecutionOverdue);
    images_(appeals, "ORIGINALS", 1, 1, 7, tick, _strComplaintHasOriginals);
    // The tasks grid queries the stage always: a second, decoded copy under the same name would
    // hide it, so the column keeps its keys and reads that field.
    FindExtColumn(tasks, QStringLiteral("TASK_STAGE_TYPE"))->DontQueriedField = true;
    images_(tasks, "TASK_STAGE_TYPE", 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList);
    images_(tasks, "IS_GUILT", 1, 1, 2, tick, Csr::_strTaskExecutionOverdue);
    images_(tasks, "ORIGINALS", 1, 1, 7, tick, Csr::_strTaskDocumentsHaveOriginals);
    SetPickColumn(tasks, "TASK_TYPE", 0, Csr::_strTaskTypesKeyList);
    SetPickColumn(tasks, "TASK_SUBTYPE", 1, Csr::_strTaskSubtypesKeyList);
    SetPickColumn(tasks, "EXECUTIVE_CLASS", 0, Csr::_strTaskExecutiveClassesKeyList);
    SetPickColumn(tasks, "TASK_EXECUTIVE_TYPE", 0, Csr::_strTaskExecutiveTypesKeyList);
}

// One row of a column table. The pointers refer to string literals, so the rows own nothing and
// can be thrown away once the columns are added. The expression is SQL with a table alias in
// front, and the tag has to name the join that brings that alias in.
struct Col {
    const char* field;
    const char* caption;
    bool visible;
    int tag;
    const char* expression;
    int width;
};

// Adds one table row to the grid as a column and records its tag. The column is appended by the
// call, so the order of the rows in a table is the order in which columns are declared.
TDBExtGridColumn* declareColumn(TDBExtGrid* grid, const Col& c, QHash<const TDBExtGridColumn*, int>* tags)
{
    // Fields and expressions are plain ASCII and can be read as Latin-1; the captions are Cyrillic
    // and would turn into garbage unless read as UTF-8.
    TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption),
                                               QString::fromLatin1(c.expression), c.width);
    column->SetVisible(c.visible);
    // A caller without a join mask passes null, and the column is then declared without a tag.
    if (tags)
        tags->insert(column, c.tag);
    return column;
}

// The date columns of the questions: the first four show the day alone wherever the list
// stands, the others keep their time of day in the register.
const char* const kQuestionDates[] = {"MAIN_CONSIDERATION_DATE", "MAIN_CLOSE_DATE",          "FINAL_CLOSE_DATE",
                                      "ADD_CONSIDERATION_DATE",  "HIGH_ORG_SEND_DATE",       "FIRST_CONSIDERATION_DATE",
                                      "FIRST_OFFICIAL_DATE",     "EXECUTE_DATE"};

// Sets the day-only format on the named columns. Each name must belong to a column already
// declared in this grid, as the found column is used at once.
void showDays(TDBExtGrid* questions, std::span<const char* const> fields)
{
    for (const char* field : fields)
        FindExtColumn(questions, QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
}

} // namespace

// Runs in three steps that cannot be swapped: the columns are declared from the table, the coded
// ones get their texts and pictures, and the first four dates get the day format. The spare
// property columns are left to the caller, which adds them afterwards.
void DeclareComplaintQuestionColumns(TDBExtGrid* questions, QHash<const TDBExtGridColumn*, int>* tags)
{
    // Held until the function returns, so the grid is laid out once even when the card calls this
    // alone. When the register calls it, an update of the same grid is already open around this
    // one.
    const TDBExtGridColumnsUpdate update(questions);
    // All rows carry tag 1, whether they read from Q or S. NULLIF turns zero overdue days into
    // null, so 0 gives an empty cell while 3 stays 3. Captions repeat, as with the two close
    // dates, so a column can be told apart by its field only.
    const Col questionColumns[] = {
        {"QUESTION_CODE", "Код", true, 1, "Q.QUESTION_CODE", 50},
        {"COMPL_QUESTION_CONTENT", "Зміст питання", true, 1, "Q.COMPL_QUESTION_CONTENT", 250},
        {"REPEATEDLY", "П", true, 1, "Q.REPEATEDLY", 22},
        {"SELF_CONTROL", "Вк", true, 1, "Q.SELF_CONTROL", 22},
        {"MAIN_CONSIDERATION_DATE", "Розгляд", true, 1, "S.MAIN_CONSIDERATION_DATE", 70},
        {"MAIN_CLOSE_DATE", "Закрите", false, 1, "Q.MAIN_CLOSE_DATE", 70},
        {"COMPL_CONTROL_TYPE_CODE", "Пр", false, 1, "Q.COMPL_CONTROL_TYPE_CODE", 22},
        {"CONSIDERATION_RESULT_CODE", "Р", false, 1, "Q.CONSIDERATION_RESULT_CODE", 22},
        {"VALIDITY", "О", false, 1, "Q.VALIDITY", 22},
        {"HIGH_ORG_SEND_DATE", "Відправка", false, 1, "Q.HIGH_ORG_SEND_DATE", 70},
        {"FINAL_CLOSE_DATE", "Закрите", false, 1, "Q.FINAL_CLOSE_DATE", 70},
        {"COMPL_QUESTION_STATE", "С", true, 1, "Q.COMPL_QUESTION_STATE", 22},
        {"COMPL_QUESTION_IS_OVERDUE", "Пр", true, 1, "S.COMPL_QUESTION_IS_OVERDUE", 22},
        {"MAIN_OVERDUE_DAYS", "ПДОк", false, 1, "NULLIF(S.MAIN_OVERDUE_DAYS,0)", 40},
        {"ADD_TASK_STAGE_TYPE", "Дк", true, 1, "S.ADD_TASK_STAGE_TYPE", 22},
        {"ADD_IS_OVERDUE", "Пд", true, 1, "S.ADD_IS_OVERDUE", 22},
        {"ADD_OVERDUE_DAYS", "ПДДк", false, 1, "NULLIF(S.ADD_OVERDUE_DAYS,0)", 40},
        {"ADD_CONSIDERATION_DATE", "Розгляд д/к", false, 1, "S.ADD_CONSIDERATION_DATE", 70},
        {"MAIN_TASK_STAGE_TYPE", "Ок", false, 1, "S.MAIN_TASK_STAGE_TYPE", 22},
        {"COMPL_QUESTION_NUM", "№", false, 1, "Q.COMPL_QUESTION_NUM", 25},
        {"FIRST_CONSIDERATION_DATE", "Розгляд", false, 1, "S.FIRST_CONSIDERATION_DATE", 70},
        {"FIRST_COMPL_INDEX", "Індекс", false, 1, "Q.FIRST_COMPL_INDEX", 70},
        {"ADD_CQ_CLASSIFY_CODE", "Код ДК", false, 1, "Q.ADD_CQ_CLASSIFY_CODE", 50},
        {"ADD_CQ_CLASSIFY_NAME", "Назва ДК", false, 1, "Q.ADD_CQ_CLASSIFY_NAME", 120},
        {"FIRST_OFFICIAL_DATE", "На розгляд", false, 1, "Q.FIRST_OFFICIAL_DATE", 70},
        {"EXECUTE_DATE", "На виконання", false, 1, "S.EXECUTE_DATE", 70},
        {"MAIN_IS_OVERDUE", "По", false, 1, "S.MAIN_IS_OVERDUE", 22},
    };
    // Tags go in while the columns are added, when the caller gave a hash.
    for (const Col& c : questionColumns)
        declareColumn(questions, c, tags);
    const QList<QIcon>* images = GetCommonImageList();
    // The same binding as for the other two grids, with the questions grid fixed as well.
    const auto images_ = [questions, images](const char* field, int first, int count, int position,
                                             const QString& codeTexts, const QString& texts) {
        rz::grid::SetPictureColumn(questions, field, first, count, position, codeTexts, texts, images);
    };
    const QString tick = QString(QChar(0x221A));
    rz::grid::SetCodedColumn(questions, "REPEATEDLY", _strComplQuestionRepeatedlyKeyList);
    // The own control and the validity show as a mark, left blank when absent.
    for (const char* flag : {"SELF_CONTROL", "VALIDITY"})
        rz::grid::SetPickColumn(questions, flag, 0, QStringLiteral(" \n") + tick);
    // Uses the same code and text lists as the appeal's own state, so both lists show a state in
    // one way.
    images_("COMPL_QUESTION_STATE", 0, 4, 3, _strRoradozurOtagesKeyList, _strRoradozurOtagesList);
    images_("COMPL_QUESTION_IS_OVERDUE", 1, 1, 2, tick, _strComplQuestionExecutionOverdue);
    for (const char* f : {"MAIN_TASK_STAGE_TYPE", "ADD_TASK_STAGE_TYPE"})
        images_(f, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList);
    images_("MAIN_IS_OVERDUE", 1, 1, 2, tick, _strTaskMCExecutionOverdue);
    images_("ADD_IS_OVERDUE", 1, 1, 2, tick, _strTaskACExecutionOverdue);
    // Depends on the order of kQuestionDates: the slice ends with ADD_CONSIDERATION_DATE. A name
    // inserted before that one would push it out of the day-only group, so new dates that keep
    // their time belong at the end.
    showDays(questions, std::span(kQuestionDates).first(4));
}

// Covers all eight dates. The first four already have this format, and setting it again changes
// nothing. It has to be called after DeclareComplaintQuestionColumns, which creates the columns.
void ShowEveryQuestionDateAsDay(TDBExtGrid* questions)
{
    showDays(questions, kQuestionDates);
}

// A function of its own because the register puts the spare property columns between the shared
// columns and this one. It reads from Q under tag 1, so it asks for no join beyond that of the
// shared columns.
void DeclareComplaintQuestionOfficialColumn(TDBExtGrid* questions, QHash<const TDBExtGridColumn*, int>* tags)
{
    declareColumn(questions, {"FIRST_OFFICIAL", "Розглянуто", false, 1, "Q.FIRST_OFFICIAL", 120}, tags);
}

// Declares all three grids before anything is looked up by name, then sets the coded columns, the
// day formats and the grouping keys. The tags of the three grids go into one hash without
// clashing, since the key is the column pointer; equal tag values in different grids mean
// different joins.
void DeclareComplaintsRegisterColumns(TDBExtGrid* appeals, TDBExtGrid* questions, TDBExtGrid* tasks,
                                      QHash<const TDBExtGridColumn*, int>& tags)
{
    // Does the work of declareColumn for columns whose caption or expression is a QString, such as
    // the resource text of the spare columns, which does not fit the table's literals.
    const auto declare = [&tags](TDBExtGrid* grid, const char* field, const QString& caption, bool visible, int tag,
                                 const QString& expression, int width) {
        TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(field), caption, expression, width);
        column->SetVisible(visible);
        tags.insert(column, tag);
    };
    // The three catalogues are laid out once each, at the end, not again at every column.
    const TDBExtGridColumnsUpdate appealsUpdate(appeals), questionsUpdate(questions), tasksUpdate(tasks);
    // The tag follows the alias: C and S go with 1, H with 2, A with 4 and O with 8. A column
    // whose expression moves to another alias needs its tag changed too. The quarter divides by
    // 3.0 to keep the fraction: April gives 4/3.0, about 1.33, which CEIL raises to 2, where a
    // whole-number division would give 1.
    const Col appealColumns[] = {
        {"COMPLAINT_DATE", "Дата", true, 1, "C.COMPLAINT_DATE", 80},
        {"COMPLAINT_TIME", "Час", false, 1, "CAST(C.COMPLAINT_DATE AS TIME)", 50},
        {"COMPLAINT_NUM", "Номер", true, 1, "C.COMPLAINT_NUM", 50},
        {"COMPLAINT_INDEX", "Індекс", false, 1, "C.COMPLAINT_INDEX", 80},
        {"COMPLAINT_KIND", "Т", false, 1, "C.COMPLAINT_KIND", 20},
        {"COMPLAINT_TYPE", "Сб", false, 1, "C.COMPLAINT_TYPE", 20},
        {"COMPLAINT_MODE", "В", false, 1, "C.COMPLAINT_MODE", 20},
        {"DECLARANT_NAME", "Заявник", true, 1, "C.DECLARANT_NAME", 180},
        {"CATEGORY_SHORT_NAME", "Категорія", true, 1, "C.CATEGORY_SHORT_NAME", 90},
        {"ADMIN_UNIT_NAME", "Адміністративна одиниця", false, 1, "C.ADMIN_UNIT_NAME", 120},
        {"DECLARANT_COUNT", "Заявників", false, 1, "C.DECLARANT_COUNT", 40},
        {"ADDRESS", "Адреса", true, 1, "C.ADDRESS", 200},
        {"QUESTIONS_COUNT", "Питань", false, 1, "C.QUESTIONS_COUNT", 40},
        {"TELEPHONE", "Телефон", false, 1, "C.TELEPHONE", 80},
        {"DIRECT_TO", "Адресоване", false, 1, "C.DIRECT_TO", 120},
        {"OBTAIN_TYPE_CODE", "Варіант", false, 1, "C.OBTAIN_TYPE_CODE", 40},
        {"HIGH_CONTROL", "К", false, 1, "C.HIGH_CONTROL", 20},
        {"EXECUTE_DATE", "На виконання", false, 1, "S.EXECUTE_DATE", 70},
        {"FIRST_CONSIDERATION_DATE", "Розгляд", false, 1, "S.FIRST_CONSIDERATION_DATE", 70},
        {"COMPLAINT_STATE", "С", true, 1, "C.COMPLAINT_STATE", 22},
        {"COMPLAINT_IS_OVERDUE", "Пр", true, 1, "S.COMPLAINT_IS_OVERDUE", 22},
        {"ADD_TASK_STAGE_TYPE", "Дк", true, 1, "S.ADD_TASK_STAGE_TYPE", 22},
        {"ADD_IS_OVERDUE", "Пд", true, 1, "S.ADD_IS_OVERDUE", 22},
        {"MAIN_CLOSE_DATE", "Закрите", false, 1, "S.MAIN_CLOSE_DATE", 70},
        {"FINAL_CLOSE_DATE", "Закрите", false, 1, "S.FINAL_CLOSE_DATE", 70},
        {"ADD_RECEIVE_INFO", "Додатково", false, 1, "C.ADD_RECEIVE_INFO", 120},
        {"CORR_DOC_DATE", "Дата кор.", false, 2, "H.CORR_DOC_DATE", 70},
        {"CORR_DOC_NUM", "Номер кор.", false, 2, "H.CORR_DOC_NUM", 60},
        {"CORR_SHORT_NAME", "Назва кор.", false, 2, "H.CORR_SHORT_NAME", 120},
        {"CORR_CODE", "Код кор.", false, 2, "H.CORR_CODE", 50},
        {"CORR_FULL_DOC_INFO", "Документ від кор.", false, 2, "H.CORR_FULL_DOC_INFO", 150},
        {"BASE_ADDRESS", "Базова адреса", false, 4, "A.ADDRESS", 150},
        {"COMPLAINT_YEAR", "Рік", false, 1, "C.COMPLAINT_YEAR", 40},
        {"COMPLAINT_MONTH", "Місяць", false, 1, "EXTRACT(MONTH FROM C.COMPLAINT_DATE)", 30},
        {"MAIN_TASK_STAGE_TYPE", "Ок", false, 1, "S.MAIN_TASK_STAGE_TYPE", 22},
        {"CLASSIFY_CODE", "КДК", false, 1, "C.CLASSIFY_CODE", 50},
        {"AFFAIR_PAGES_COUNT", "Аркушів", false, 1, "C.AFFAIR_PAGES_COUNT", 40},
        {"STORAGE_TERM", "Зберігати", false, 1, "C.STORAGE_TERM", 50},
        {"CORR_ADD_OBTAIN_INFO", "Додаткова інформація", false, 2, "H.CORR_ADD_OBTAIN_INFO", 120},
        {"OBTAIN_TYPE_NAME", "Варіант надходження", false, 1, "C.OBTAIN_TYPE_NAME", 120},
        {"CORR_ADDRESS", "Адреса кор.", false, 2, "H.CORR_ADDRESS", 120},
        {"CORR_EMAIL", "E-Mail кор.", false, 2, "H.CORR_EMAIL", 100},
        {"DIRECT_TO_POST_NAME", "Посада", false, 1, "C.DIRECT_TO_POST_NAME", 100},
        {"HAVE_REPEATEDLY", "П", false, 1, "C.HAVE_REPEATEDLY", 22},
        {"CLASSIFY_NAME", "Назва ДК", false, 1, "C.CLASSIFY_NAME", 120},
        {"DECLARANT_SEX", "Ст", false, 1, "C.DECLARANT_SEX", 22},
        {"SOCIAL_STATUS_SHORT_NAME", "Соціальний статус", false, 1, "C.SOCIAL_STATUS_SHORT_NAME", 100},
        {"CORR_FULL_NAME", "Назва кореспондента", false, 2, "H.CORR_FULL_NAME", 150},
        {"COMPLAINT_EMPTY_NUM", "Номер", false, 1, "C.COMPLAINT_EMPTY_NUM", 50},
        {"COMPLAINT_QUARTER", "Квартал", false, 1, "CEIL(EXTRACT(MONTH FROM C.COMPLAINT_DATE)/3.0)", 30},
        {"ORIGINALS", "О", false, 8, "O.ORIGINALS", 22},
        {"REG_JOURNAL_CODE", "Код журналу", false, 1, "C.REG_JOURNAL_CODE", 60},
        {"REG_JOURNAL_NAME", "Назва журналу", false, 1, "C.REG_JOURNAL_NAME", 120},
        {"FIRST_OFFICIAL_DATE", "На розгляд", false, 1, "S.FIRST_OFFICIAL_DATE", 70},
        {"PARENT_EXECUTE_DATE", "Виконання Зд", false, 1, "S.PARENT_EXECUTE_DATE", 70},
        {"PARENT_TASK_STAGE_TYPE", "Зд", false, 1, "S.PARENT_TASK_STAGE_TYPE", 22},
        {"PARENT_CONSIDERATION_DATE", "Розгляд Зд", false, 1, "S.PARENT_CONSIDERATION_DATE", 70},
        {"PARENT_IS_OVERDUE", "Пз", false, 1, "S.PARENT_IS_OVERDUE", 22},
        {"MAIN_IS_OVERDUE", "По", false, 1, "S.MAIN_IS_OVERDUE", 22},
    };
    for (const Col& c : appealColumns)
        declareColumn(appeals, c, &tags);
    // Bits 1, 2, 4 and 8 are taken by the table above, so the five spare columns get 16, 32, 64,
    // 128 and 256, one join bit for each.
    int apTag = 16;
    for (const char* ap : {"AP1", "AP2", "AP3", "AP4", "AP5"}) {
        // All the spare columns start hidden, with the same caption and an empty SQL literal as
        // expression; only the field name and the tag tell them apart.
        declare(appeals, ap, _strAddProperty, false, apTag, QStringLiteral("''"), 140);
        apTag <<= 1;
    }

    // Opens the questions' declaration with the shared columns; passing the hash is what makes
    // this the register's variant of the list.
    DeclareComplaintQuestionColumns(questions, &tags);
    // The questions count their bits afresh. Their shared columns use only bit 1, so the three
    // spare ones take 2, 4 and 8.
    apTag = 2;
    for (const char* ap : {"AP1", "AP2", "AP3"}) {
        declare(questions, ap, _strAddProperty, false, apTag, QStringLiteral("''"), 140);
        apTag <<= 1;
    }
    // Has to stay after the spare columns to keep the declared order, and before the grouping key
    // below, which looks this column up.
    DeclareComplaintQuestionOfficialColumn(questions, &tags);

    // Tag 1 covers both aliases here, P for the task and G for the guilt flag. Of these columns
    // only the executive's name is visible at the start.
    const Col taskColumns[] = {
        {"TASK_TYPE", "Тд", false, 1, "P.TASK_TYPE", 22},
        {"TASK_SUBTYPE", "Вк", false, 1, "P.TASK_SUBTYPE", 22},
        {"TASK_DATE", "Дата", false, 1, "P.TASK_DATE", 70},
        {"TASK_OFFICIAL", "Керівник", false, 1, "P.TASK_OFFICIAL", 120},
        {"EXECUTIVE_CLASS", "К", false, 1, "P.EXECUTIVE_CLASS", 22},
        {"TASK_EXECUTIVE_TYPE", "Тв", false, 1, "P.TASK_EXECUTIVE_TYPE", 22},
        {"TASK_EXECUTIVE_CODE", "Код", false, 1, "P.TASK_EXECUTIVE_CODE", 50},
        {"TASK_EXECUTIVE_NAME", "Виконавець", true, 1, "P.TASK_EXECUTIVE_NAME", 200},
        {"TASK_EXECUTIVE_OFFICIAL", "Керівник", false, 1, "P.TASK_EXECUTIVE_OFFICIAL", 120},
        {"EXECUTE_DATE", "ВДВ", false, 1, "P.EXECUTE_DATE", 70},
        {"EXECUTED", "Виконане", false, 1, "P.EXECUTED", 70},
        {"TASK_STAGE_TYPE", "Ед", false, 1, "P.TASK_STAGE_TYPE", 22},
        {"TASK_STAGE_DATE", "Встановлений", false, 1, "P.TASK_STAGE_DATE", 70},
        {"TASK_STAGE_OWNER", "Встановив", false, 1, "P.TASK_STAGE_OWNER", 120},
        {"IS_GUILT", "П", false, 1, "G.IS_GUILT", 22},
    };
    for (const Col& c : taskColumns)
        declareColumn(tasks, c, &tags);
    // The spare columns take 2, 4 and 8 again, which leaves 16 as the next free bit for the
    // originals column after the loop.
    apTag = 2;
    for (const char* ap : {"AP1", "AP2", "AP3"}) {
        declare(tasks, ap, _strAddProperty, false, apTag, QStringLiteral("''"), 140);
        apTag <<= 1;
    }
    // Declared outside the table, after the spare columns, but still before the lookup set-up,
    // which gives it its picture.
    declare(tasks, "ORIGINALS", QStringLiteral("О"), false, 16, QStringLiteral("TDO.ORIGINALS"), 22);

    // Must follow the last declaration of both grids: it finds its columns by name, the tasks'
    // originals column just added among them.
    setUpLookupColumns(appeals, tasks);
    // Dates show the day; the time has a column of its own.
    for (auto [grid, field] : {std::pair{appeals, "COMPLAINT_DATE"}, std::pair{appeals, "EXECUTE_DATE"},
                               std::pair{appeals, "FIRST_CONSIDERATION_DATE"}, std::pair{appeals, "MAIN_CLOSE_DATE"},
                               std::pair{appeals, "FINAL_CLOSE_DATE"}, std::pair{appeals, "FIRST_OFFICIAL_DATE"},
                               std::pair{appeals, "CORR_DOC_DATE"}, std::pair{tasks, "TASK_DATE"},
                               std::pair{tasks, "EXECUTE_DATE"}, std::pair{tasks, "TASK_STAGE_DATE"}})
        FindExtColumn(grid, QString::fromLatin1(field))->DisplayFormat = QStringLiteral("dd.mm.yyyy");
    // The analysis groups and picks a group's rows by the key a shown name stands for: two
    // officials of one name stay apart. The correspondent stays by its name: one typed in
    // without a handbook row has no key.
    FindExtColumn(appeals, QStringLiteral("DIRECT_TO"))->IdFieldName = QStringLiteral("C.DIRECT_TO_ID");
    // The key is an expression of the query with its alias, not a column of the grid, so no column
    // has to be declared for it.
    FindExtColumn(questions, QStringLiteral("FIRST_OFFICIAL"))->IdFieldName = QStringLiteral("Q.FIRST_OFFICIAL_ID");
}
