/*
 * Fills three grids with their columns and then refines the coded ones. The pre-record columns
 * come from one table that also gives the SQL expression behind each field and a join tag, which
 * is put into the caller's tags hash. The later steps find columns by field name and use the
 * result without a null check, so the table has to be declared first and renaming a field means
 * changing it in those steps too. The question and executive columns have no tags.
 */
#include "appeals/reception/PrerecordsRegisterColumns.h"

#include "framework/foundation/RegisterRows.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/RegisterColumns.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"

#include <QStringList>

void DeclarePrerecordsRegisterColumns(TDBExtGrid* prerecords, TDBExtGrid* questions, TDBExtGrid* executives,
                                      QHash<const TDBExtGridColumn*, int>& tags)
{
    // The tag has to agree with the alias in the expression: 2 goes with A, 4 with J and 8 with Q,
    // while expressions tagged 0 or 1 read C, the view that is always in the query. A column
    // reading A, J or Q under a wrong tag could be selected without its join, and the statement
    // would fail. The columns visible at first read C alone, so the initial layout needs none of
    // the three extra joins. In the quarter expression the divisor 3.0 prevents integer division:
    // April gives 4/3.0 = 1.33, rounded up to 2, whereas 4/3 would give 1.
    const rz::grid::TRegisterColumn prerecordColumns[] = {
        {"DIRECT_TO", "Розглянуто", nullptr, false, 1, "C.DIRECT_TO", 120},
        {"DIRECT_TO_POST_NAME", "Посада", nullptr, false, 1, "C.DIRECT_TO_POST_NAME", 100},
        {"RECEPTION_DATE", "Прийом", nullptr, true, 0, "C.RECEPTION_DATE", 80},
        {"REGISTER_DATE", "Дата", nullptr, false, 1, "C.REGISTER_DATE", 80},
        {"REGISTER_YEAR", "Рік", nullptr, false, 1, "EXTRACT(YEAR FROM C.REGISTER_DATE)", 40},
        {"REGISTER_MONTH", "Місяць", nullptr, false, 1, "EXTRACT(MONTH FROM C.REGISTER_DATE)", 30},
        {"REGISTER_QUARTER", "Квартал", nullptr, false, 1, "CEIL(EXTRACT(MONTH FROM C.REGISTER_DATE)/3.0)", 30},
        {"REGISTER_NUMBER", "Номер", nullptr, true, 1, "C.REGISTER_NUMBER", 50},
        {"COMPLAINT_TYPE", "Сб", nullptr, false, 1, "C.COMPLAINT_TYPE", 22},
        {"COMPLAINT_MODE", "В", nullptr, false, 1, "C.COMPLAINT_MODE", 22},
        {"DECLARANT_NAME", "Заявник", nullptr, true, 1, "C.DECLARANT_NAME", 180},
        {"DECLARANT_SEX", "Ст", nullptr, false, 0, "C.DECLARANT_SEX", 22},
        {"CATEGORY_SHORT_NAME", "Категорія", nullptr, true, 1, "C.CATEGORY_SHORT_NAME", 90},
        {"CATEGORY_FULL_NAME", "Категорія", nullptr, false, 0, "C.CATEGORY_FULL_NAME", 120},
        {"SOCIAL_STATUS_SHORT_NAME", "Соціальний статус", nullptr, false, 0, "C.SOCIAL_STATUS_SHORT_NAME", 100},
        {"SOCIAL_STATUS_NAME", "Соціальний статус", nullptr, false, 0, "C.SOCIAL_STATUS_NAME", 120},
        {"DECLARANT_COUNT", "Заявників", nullptr, false, 1, "C.DECLARANT_COUNT", 40},
        {"ADMIN_UNIT_NAME", "Адміністративна одиниця", nullptr, false, 1, "C.ADMIN_UNIT_NAME", 120},
        {"ADDRESS", "Адреса", nullptr, true, 1, "C.ADDRESS", 200},
        {"BASE_ADDRESS", "Базова адреса", nullptr, false, 2, "A.ADDRESS", 150},
        {"TELEPHONE", "Телефон", nullptr, false, 1, "C.TELEPHONE", 80},
        {"OBTAIN_TYPE_CODE", "Варіант", nullptr, false, 0, "C.OBTAIN_TYPE_CODE", 40},
        {"OBTAIN_TYPE_NAME", "Варіант надходження", nullptr, false, 0, "C.OBTAIN_TYPE_NAME", 120},
        {"ADD_RECEIVE_INFO", "Додатково", nullptr, false, 1, "C.ADD_RECEIVE_INFO", 120},
        {"CLASSIFY_CODE", "КДК", nullptr, false, 0, "C.CLASSIFY_CODE", 50},
        {"CLASSIFY_NAME", "Назва ДК", nullptr, false, 0, "C.CLASSIFY_NAME", 120},
        {"QUESTIONS_COUNT", "Питань", nullptr, false, 1, "C.QUESTIONS_COUNT", 40},
        {"PRERECORD_STATE", "С", nullptr, true, 1, "C.PRERECORD_STATE", 22},
        {"RESERVED_COMPLAINT_NUM", "Номер звернення", nullptr, false, 0, "C.RESERVED_COMPLAINT_NUM", 60},
        {"COMPLAINT_INDEX", "Індекс", nullptr, false, 4, "J.COMPLAINT_INDEX", 80},
        {"REG_JOURNAL_CODE", "Код журналу", nullptr, false, 4, "J.REG_JOURNAL_CODE", 60},
        {"REG_JOURNAL_NAME", "Назава журналу", nullptr, false, 4, "J.REG_JOURNAL_NAME", 120},
        {"QUESTIONSLIST", "Питання", nullptr, false, 8, "Q.QUESTIONSLIST", 200},
        {"SORT_ORDER", "Порядок", nullptr, true, 0, "C.SORT_ORDER", 40},
    };
    // The remaining calls on this grid depend on this one, as they address its columns by field
    // name. Where two columns show one thing in a short and a full form, such as the category, the
    // key list below gives both the same id, so grouping by either yields the same groups.
    rz::grid::DeclareRegisterColumns(prerecords, prerecordColumns, tags);
    // The analysis groups and picks a group's rows by the key a shown name stands for: two
    // officials, addresses or journals of one name stay apart.
    rz::grid::SetColumnKeys(prerecords, {
        {"DIRECT_TO", "C.DIRECT_TO_ID"},
        {"DIRECT_TO_POST_NAME", "C.DIRECT_TO_POST_ID"},
        {"RECEPTION_DATE", "C.RECEPTION_SCHEDULE_ID"},
        {"CATEGORY_SHORT_NAME", "C.DECLARANT_CATEGORY_ID"},
        {"CATEGORY_FULL_NAME", "C.DECLARANT_CATEGORY_ID"},
        {"SOCIAL_STATUS_SHORT_NAME", "C.DECLARANT_SOCIAL_STATUS_ID"},
        {"SOCIAL_STATUS_NAME", "C.DECLARANT_SOCIAL_STATUS_ID"},
        {"ADMIN_UNIT_NAME", "C.ADMIN_UNIT_ID"},
        {"BASE_ADDRESS", "C.ADDRESS_ID"},
        {"OBTAIN_TYPE_CODE", "C.OBTAIN_TYPE_ID"},
        {"OBTAIN_TYPE_NAME", "C.OBTAIN_TYPE_ID"},
        {"CLASSIFY_CODE", "C.CLASSIFY_ID"},
        {"CLASSIFY_NAME", "C.CLASSIFY_ID"},
        {"REG_JOURNAL_CODE", "J.REG_JOURNAL_ID"},
        {"REG_JOURNAL_NAME", "J.REG_JOURNAL_ID"},
    });
    // Serves the two detail lists, whose columns carry neither an SQL expression nor a join tag.
    // Field names are plain Latin-1, while the captions hold Ukrainian text and must be decoded as
    // UTF-8.
    const auto add = [](TDBExtGrid* g, const char* field, const char* caption, bool visible, int width,
                        bool canHide = true) {
        TDBExtGridColumn* column = g->AddColumn(QString::fromLatin1(field), QString::fromUtf8(caption), QString(), width);
        column->SetVisible(visible);
        if (!canHide)
            column->SetCanBeHide(false);
    };
    add(questions, "COMPL_QUESTION_NUM", "№", true, 30);
    add(questions, "QUESTION_CODE", "Код", false, 50);
    // The question's text cannot be hidden, so the list keeps a column that tells its rows apart
    // whatever the user switches off.
    add(questions, "COMPL_QUESTION_CONTENT", "Зміст питання", true, 300, false);
    add(questions, "ADD_CQ_CLASSIFY_CODE", "Код ДК", false, 50);
    add(questions, "ADD_CQ_CLASSIFY_NAME", "Назва ДК", false, 120);
    add(executives, "EXECUTIVE_CODE", "Код", false, 50);
    // As with the question's text, the executive's name has to stay visible.
    add(executives, "EXECUTIVE_NAME", "Назва виконавця", true, 200, false);
    add(executives, "EXECUTIVE_OFFICIAL_NAME", "Керівник", false, 120);
    add(executives, "ADD_CE_INFO", "Додатково", false, 120);

    // The codes of the subject type, the mode and the sex; the stages as their images and letters.
    const auto codes = [prerecords](const char* field, const QString& texts) {
        // The field must be one declared in the table above, because the column is used at once.
        TDBExtGridColumn* column = FindExtColumn(prerecords, QString::fromLatin1(field));
        // Keys and texts are paired by position, so keys left from before would shift the pairs.
        column->KeyList.clear();
        // The database code is the number of the text's line, counted from 0: a resource of three
        // lines gives the keys "0", "1" and "2". Reordering lines in such a resource would
        // therefore change what stored codes are shown as.
        for (int k = 0; k < ResourceLines(texts).size(); ++k)
            column->KeyList << QString::number(k);
        SetLookupColumnTexts(column, texts);
    };
    codes("COMPLAINT_TYPE", Csr::_strComplaintTypeKeyList);
    codes("COMPLAINT_MODE", Csr::_strComplaintModeKeyList);
    codes("DECLARANT_SEX", Csr::_strGenderKeyList);
    // These two hold counts, so unlike the codes and names they can be summarised meaningfully.
    for (const char* field : {"DECLARANT_COUNT", "QUESTIONS_COUNT"})
        FindExtColumn(prerecords, QString::fromLatin1(field))->SummaryFunctions = kAllSummaries;
    // The stage cannot go through the codes lambda, since its keys do not follow the order of the
    // lines.
    TDBExtGridColumn* stage = FindExtColumn(prerecords, QStringLiteral("PRERECORD_STATE"));
    // The position in this list picks the text and picture, and the entry is the stage stored in
    // the database. Counted from 0, position 2 stands for stage 3, position 3 for stage 0,
    // position 4 for stage 1 and position 6 for stage 2. The empty entries hold the places of
    // lines that belong to no stage; removing one would move the later stages to wrong pictures.
    stage->KeyList = QStringList{QString(), QString(), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"),
                                 QString(), QStringLiteral("2")};
    SetLookupColumnLists(stage, Csr::_strPrerecordComplStagesKeyList, Csr::_strPrerecordComplStagesList, false,
                         GetCommonImageList());
    stage->ImageList = GetCommonImageList();
    // The column shows a small picture, so it is kept out of width fitting and stays at its narrow
    // declared width of 22.
    stage->AutoFitColWidth = false;
}
