/*
 * Holds the fixed table of columns that the appeals export grid can show and turns its rows into
 * live grid columns. DeclareRoradozuroExportColumns runs the table through AddCatalogueColumns,
 * which creates one column per row, records the row's join bits in the caller's tags map and binds
 * the parameter handlers. The coded columns get their letters and pictures only after that,
 * because they are looked up on the grid by field name. The table and the coded-column lists are
 * tied together by those field names alone, so a field renamed in one must be renamed in the
 * other.
 */
#include "reports/export/RoradozuroExportColumns.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/RegisterColumns.h"
#include "reports/export/ExportColumnParams.h"
#include "reports/export/Expsr.h"
#include "shell/Csr.h"

namespace rz::exportdata {

// Row order is grid order and, by default, column manager order. Each Tag is a single bit that
// goes with the table alias in the expression: 1 with C, 2 with CQ, 4 with CS, 1024 with DTP. A
// new row must carry the bit of the alias it reads, or its expression may name a table that was
// not asked for. The array size comes from the header constant: extra rows do not compile, but
// missing ones leave trailing entries with null strings that would still be added as columns, so
// change the count together with the table.
const TExportColumnDef kRoradozuroExportColumns[kRoradozuroExportColumnCount] = {
    {"REG_JOURNAL_CODE", "Код журналу", "Код реєстраційного журналу", 1, "C.REG_JOURNAL_CODE", "C.REG_JOURNAL_ID", TExportColumnKind::Plain, 0},
    {"REG_JOURNAL_NAME", "Назава журналу", "Назва реєстраційного журналу", 1, "C.REG_JOURNAL_NAME", "C.REG_JOURNAL_ID", TExportColumnKind::Plain, 0},
    {"COMPLAINT_YEAR", "Рік", "Рік реєстрації звернення", 1, "EXTRACT(YEAR FROM C.COMPLAINT_DATE)", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_QUARTER", "Квартал", "Квартал реєстрації звернення", 1, "CEIL(EXTRACT(MONTH FROM C.COMPLAINT_DATE)/3.0)", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_MONTH", "Місяць", "Місяць реєстрації звернення", 1, "EXTRACT(MONTH FROM C.COMPLAINT_DATE)", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_DATE", "Дата", "Дата реєстрації звернення", 1, "C.COMPLAINT_DATE", nullptr, TExportColumnKind::DatePart, kShown | kDateFormat},
    {"COMPLAINT_TIME", "Час", "Час реєстрації звернення", 1, "CAST(C.COMPLAINT_DATE AS TIME)", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_EMPTY_NUM", "Номер", "Порядковий номер звернення", 1, "C.COMPLAINT_EMPTY_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_TALLY_NUM", "Дублет", "Номер дублета", 1, "NULLIF(C.COMPLAINT_TALLY_NUM,0)", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_NUM", "Номер", "Реєстраційний номер звернення", 1, "C.COMPLAINT_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_INDEX", "Індекс", "Індекс звернення", 1, "C.COMPLAINT_INDEX", nullptr, TExportColumnKind::Plain, kShown},
    {"COMPLAINT_KIND", "Т", "Тип звернення", 1, "C.COMPLAINT_KIND", nullptr, TExportColumnKind::Plain, kCoded},
    {"COMPLAINT_MODE", "В", "Вид звернення", 1, "C.COMPLAINT_MODE", nullptr, TExportColumnKind::Plain, kCoded},
    {"COMPLAINT_TYPE", "Сб", "Суб'єкт звернення", 1, "C.COMPLAINT_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"DECLARANT_COUNT", "Заявників", "Кількість заявників, що звернулися", 1, "C.DECLARANT_COUNT", nullptr, TExportColumnKind::Plain, 0},
    {"DECLARANT_NAME", "Заявник", "Заявник", 1, "C.DECLARANT_NAME", nullptr, TExportColumnKind::Plain, kShown},
    {"DECLARANT_SEX", "Ст", "Стать заявника", 1, "C.DECLARANT_SEX", nullptr, TExportColumnKind::Plain, kCoded},
    {"DECLARANT_CATEGORY_CODE", "Код КЗ", "Код категорії заявників", 1, "C.DECLARANT_CATEGORY_CODE", "C.DECLARANT_CATEGORY_ID", TExportColumnKind::Plain, 0},
    {"CATEGORY_SHORT_NAME", "Категорія", "Скорочена назва категорії заявника", 1, "C.CATEGORY_SHORT_NAME", "C.DECLARANT_CATEGORY_ID", TExportColumnKind::Plain, 0},
    {"CATEGORY_FULL_NAME", "Категорія заявника", "Повна назва категорії заявника", 1, "C.CATEGORY_FULL_NAME", "C.DECLARANT_CATEGORY_ID", TExportColumnKind::Plain, 0},
    {"SOCIAL_STATUS_CODE", "Код ССЗ", "Код соціального статусу заявника", 1, "C.SOCIAL_STATUS_CODE", "C.DECLARANT_SOCIAL_STATUS_ID", TExportColumnKind::Plain, 0},
    {"SOCIAL_STATUS_NAME", "Назва ССЗ", "Повна назва соціального статусу заявника", 1, "C.SOCIAL_STATUS_NAME", "C.DECLARANT_SOCIAL_STATUS_ID", TExportColumnKind::Plain, 0},
    {"ADMIN_UNIT_CODE", "Код АО", "Код адміністративної одиниці", 1, "C.ADMIN_UNIT_CODE", "C.ADMIN_UNIT_ID", TExportColumnKind::Plain, 0},
    {"ADMIN_UNIT_NAME", "Адміністративна одиниця", "Територіальна приналежність заявника", 1, "C.ADMIN_UNIT_NAME", "C.ADMIN_UNIT_ID", TExportColumnKind::Plain, 0},
    {"ADMIN_UNIT_CATEGORY_NAME", "Категорія АО", "Категорія адміністративної одиниці", 131072, "AC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"DECLARANT_ADDRESS", "Адреса заявника", "Адреса заявника", 1, "C.DECLARANT_ADDRESS", nullptr, TExportColumnKind::Plain, kShown},
    {"BASE_ADDRESS", "Базова адреса", "Базова адреса заявника", 1, "(SELECT ADDRESS FROM COMPL$GETFULLADDRESSNAME(C.ADDRESS_ID))", "C.ADDRESS_ID", TExportColumnKind::Plain, 0},
    {"DECLARANT_TELEPHONE", "Телефон", "Телефон заявника", 1, "C.DECLARANT_TELEPHONE", nullptr, TExportColumnKind::Plain, 0},
    {"OBTAIN_TYPE_CODE", "Код ВН", "Код варіанта надходження", 1, "C.OBTAIN_TYPE_CODE", "C.OBTAIN_TYPE_ID", TExportColumnKind::Plain, 0},
    {"OBTAIN_TYPE_NAME", "Варіант надходження", "Назва варіанта надходження", 1, "C.OBTAIN_TYPE_NAME", "C.OBTAIN_TYPE_ID", TExportColumnKind::Plain, 0},
    {"THROUGH_CORRESPONDENT", "Кор.", "Наявність кореспондентів", 1, "IIF(C.HIGHER_ORG_COUNT>0,'√',NULL)", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_DOC_DATE", "Дата кор.", "Дата документа від кореспондента", 32, "FH.CORR_DOC_DATE", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_DOC_NUM", "Номер кор.", "Номер документа від кореспондента", 32, "FH.CORR_DOC_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_CODE", "Код кор.", "Код кореспондента", 32, "FH.CORR_CODE", "FH.CORR_ID", TExportColumnKind::Plain, 0},
    {"CORR_SHORT_NAME", "Назва кор.", "Скорочена назва кореспондента", 32, "FH.CORR_SHORT_NAME", "FH.CORR_ID", TExportColumnKind::Plain, 0},
    {"CORR_FULL_NAME", "Назва кореспондента", "Повна назва кореспондента", 32, "FH.CORR_FULL_NAME", "FH.CORR_ID", TExportColumnKind::Plain, 0},
    {"CORR_CATEGORY_NAME", "Категорія кореспондента", "Категорія кореспондента", 65536, "HC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"CORR_ADDRESS", "Адреса кор.", "Адреса кореспондента", 32, "FH.CORR_ADDRESS", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_EMAIL", "E-Mail кор.", "Електронна адреса кореспондента", 32, "FH.CORR_EMAIL", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_FULL_DOC_INFO", "Документ від кор.", "Документ від кореспондента", 32, "FH.CORR_FULL_DOC_INFO", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_ADD_OBTAIN_INFO", "Додаткова інформація", "Додаткова інформація про документ з в/с", 32, "FH.CORR_ADD_OBTAIN_INFO", nullptr, TExportColumnKind::Plain, 0},
    {"HIGHER_ORG_COUNT", "Кільк. кор.", "Кількість кореспондентів", 1, "NULLIF(C.HIGHER_ORG_COUNT,0)", nullptr, TExportColumnKind::Plain, 0},
    {"CORR_FULL_DOC_LIST", "Документи від кор.", "Документи від кореспондентів", 128, "FHL.FULL_DOC_LIST", nullptr, TExportColumnKind::Plain, kWordWrap},
    {"HIGH_CONTROL", "К", "Контроль кореспондента", 1, "IIF(C.HIGH_CONTROL=1,'√',NULL)", nullptr, TExportColumnKind::Plain, 0},
    {"DIRECT_TO", "ПІБ одержувача", "ПІБ одержувача скорочений", 1, "C.DIRECT_TO", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_FULL_NAME", "ПІБ одержувача", "ПІБ одержувача повний", 16, "O.FULL_NAME", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_LASTNAME", "Прізвище", "Прізвище одержувача", 16, "O.LASTNAME", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_FIRSTNAME", "Ім'я", "Ім'я одержувача", 16, "O.FIRSTNAME", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_MIDDLENAME", "По батькові", "По батькові одержувача", 16, "O.MIDDLENAME", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_CODE", "Код", "Код одержувача", 16, "O.CODE", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_TELEPHONE", "Телефон", "Телефон одержувача", 16, "O.TELEPHONE", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_EMAIL", "E-Mail одержувача", "E-Mail одержувача", 16, "O.EMAIL", "C.DIRECT_TO_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_POST_CODE", "Посада", "Код посади особи що розглянула звернення", 16, "O.POST_CODE", "O.POST_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_POST_NAME", "Посада", "Посада особи що розглянула звернення", 16, "O.POST_NAME", "O.POST_ID", TExportColumnKind::Plain, 0},
    {"OFFICIAL_CATEGORY_NAME", "Категорія одержувача", "Категорія одержувача", 32768, "OC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"ADD_RECEIVE_INFO", "Додатково", "Додаткова інформація", 1, "C.ADD_RECEIVE_INFO", nullptr, TExportColumnKind::Plain, 0},
    {"CLASSIFY_CODE", "КДКЗ", "Код за додатковою класифікацією  звернень", 1, "C.CLASSIFY_CODE", "C.CLASSIFY_ID", TExportColumnKind::Plain, 0},
    {"CLASSIFY_NAME", "НДКЗ", "Назва за додатковою класифікацією звернень", 1, "C.CLASSIFY_NAME", "C.CLASSIFY_ID", TExportColumnKind::Plain, 0},
    {"AFFAIR_PAGES_COUNT", "Аркушів", "Кількість аркушів у справі", 1, "C.AFFAIR_PAGES_COUNT", nullptr, TExportColumnKind::Plain, 0},
    {"STORAGE_TERM", "Зберігати", "Термін зберігання справи", 1, "C.STORAGE_TERM", nullptr, TExportColumnKind::Plain, 0},
    {"QUESTIONS_COUNT", "Питань", "Кількість порушених питань", 1, "C.QUESTIONS_COUNT", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_STATE", "Сз", "Стан звернення", 1, "C.COMPLAINT_STATE", nullptr, TExportColumnKind::Plain, kCoded},
    {"PARENT_EXECUTE_DATE", "Виконання Зд", "Дата передачі на виконання зовнішніх доручень", 4, "CS.PARENT_EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"PARENT_TASK_STAGE_TYPE", "Зд", "Поточний стан по зовнішніх дорученнях", 4, "CS.PARENT_TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"PARENT_CONSIDERATION_DATE", "Розгляд Зд", "Найближча дата розгляду по зовнішніх дорученнях", 4, "CS.PARENT_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"PARENT_IS_OVERDUE", "Пз", "Ознака прострочення по зовнішніх дорученнях", 4, "CS.PARENT_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"FIRST_OFFICIAL_DATE", "На розгляд", "Дата передачі звернення на розгляд першому керівнику", 4, "CS.FIRST_OFFICIAL_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"EXECUTE_DATE", "На виконання", "Дата передачі звернення на виконання", 4, "CS.EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"MAIN_TASK_STAGE_TYPE", "Ок", "Поточний стан доручень основного контролю по зверненню", 4, "CS.MAIN_TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"MAIN_CONSIDERATION_DATE", "Розгляд Ок", "Найближча дата виконання доручень основного контролю по зверненню", 4, "CS.MAIN_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"MAIN_IS_OVERDUE", "По", "Ознака прострочення доручень основного контролю по зверненню", 4, "CS.MAIN_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"MAIN_OVERDUE_DAYS", "Днів Ок", "Максимальна кількість прострочених днів доручень основного контролю по зверненню", 4, "NULLIF(CS.MAIN_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, 0},
    {"MAIN_CLOSE_DATE", "Закрите Ок", "Дата закриття звернення по основному контролю", 4, "CS.MAIN_CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"ADD_TASK_STAGE_TYPE", "Дк", "Поточний стан доручень додаткового контролю по зверненню", 4, "CS.ADD_TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"ADD_CONSIDERATION_DATE", "Розгляд Дк", "Найближча дата виконання доручень додаткового контролю по зверненню", 4, "CS.ADD_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"ADD_IS_OVERDUE", "Пд", "Ознака прострочення доручень додаткового контролю по зверненню", 4, "CS.ADD_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"ADD_OVERDUE_DAYS", "Днів Дк", "Максимальна кількість прострочених днів доручень додаткового контролю по зверненню", 4, "NULLIF(CS.ADD_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, 0},
    {"ADD_CLOSE_DATE", "Закрите Дк", "Дата закриття звернення по додатковому контролю", 4, "CS.ADD_CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"FIRST_CONSIDERATION_DATE", "Розгляд", "Найближча дата розгляду доручень по зверненню", 4, "CS.FIRST_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"LAST_IS_OVERDUE", "Пд", "Ознака прострочення доручень по зверненню", 4, "CS.LAST_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"LAST_OVERDUE_DAYS", "Днів", "Максимальна кількість прострочених днів по дорученнях звернення", 4, "NULLIF(CS.LAST_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, 0},
    {"FINAL_CLOSE_DATE", "Закрите", "Дата остаточного закриття звернення", 4, "CS.FINAL_CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"QUESTIONSLIST", "Перелік порушених питань", "Перелік питань, порушених у зверненні", 4096, "QL.QUESTIONSLIST", nullptr, TExportColumnKind::Plain, 0},
    {"COMPLAINT_IS_OVERDUE", "Пр", "Ознака прострочення виконання по зверненню", 4, "CS.COMPLAINT_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"COMPLAINT_OVERDUE_DAYS", "Днів", "Максимальна кількість прострочених днів по питаннях звернення", 4, "NULLIF(CS.COMPLAINT_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, 0},
    {"COMPL_QUESTION_NUM", "№", "Порядковий номер питання у зверненні", 2, "CQ.COMPL_QUESTION_NUM", nullptr, TExportColumnKind::Plain, 0},
    {"COMPL_QUESTION_CONTENT", "Зміст питання", "Зміст порушеного питання", 2, "CQ.COMPL_QUESTION_CONTENT", nullptr, TExportColumnKind::Plain, kShown},
    {"REPEATEDLY", "П", "Ознака повторності порушеного питання", 2, "CQ.REPEATEDLY", nullptr, TExportColumnKind::Plain, kCoded},
    {"SELF_CONTROL", "Вк", "Ознака власного контролю", 2, "IIF(CQ.SELF_CONTROL=1,'√',NULL)", nullptr, TExportColumnKind::Plain, 0},
    {"QUESTION_CODE", "Код", "Код базового питання", 2, "CQ.QUESTION_CODE", "CQ.QUESTION_ID", TExportColumnKind::Plain, 0},
    {"QUESTION_CONTENT", "Базове питання", "Зміст базового питання", 2, "CQ.QUESTION_CONTENT", "CQ.QUESTION_ID", TExportColumnKind::Plain, 0},
    {"QUESTION_CATEGORY_NAME", "Категорія питання", "Категорія базового питання", 8192, "QC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"ADD_CQ_CLASSIFY_CODE", "КДКП", "Код за додатковою класифікацією питань", 2, "CQ.ADD_CQ_CLASSIFY_CODE", "CQ.ADD_CQ_CLASSIFY_ID", TExportColumnKind::Plain, 0},
    {"ADD_CQ_CLASSIFY_NAME", "НДКП", "Назва за додатковою класифікацією питань", 2, "CQ.ADD_CQ_CLASSIFY_NAME", "CQ.ADD_CQ_CLASSIFY_ID", TExportColumnKind::Plain, 0},
    {"LAST_COMPL_INDEX", "Індекс ПЗ", "Індекс попереднього звернення", 2, "CQ.LAST_COMPL_INDEX", nullptr, TExportColumnKind::Plain, 0},
    {"COMPL_QUESTION_STATE", "Сп", "Поточний стан питання", 2, "CQ.COMPL_QUESTION_STATE", nullptr, TExportColumnKind::Plain, kCoded},
    {"Q_FIRST_OFFICIAL_DATE", "На розгляд", "Дата передачі питання на розгляд першому керівнику", 2, "CQ.FIRST_OFFICIAL_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"DESIRED_CONSIDERATION_DATE", "Розгляд", "Встановлена бажана дата розгляду по питанню", 2, "CQ.DESIRED_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"Q_EXECUTE_DATE", "На виконання", "Дата передачі питання на виконання", 8, "QS.EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"Q_MAIN_TASK_STAGE_TYPE", "Ок", "Поточний стан доручень основного контролю по питанню", 8, "QS.MAIN_TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"Q_MAIN_CONSIDERATION_DATE", "Розгляд Ок", "Найближча дата виконання доручень основного контролю по питанню", 8, "QS.MAIN_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"Q_MAIN_IS_OVERDUE", "По", "Ознака прострочення доручень основного контролю по питанню", 8, "QS.MAIN_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"Q_MAIN_OVERDUE_DAYS", "Днів Ок", "Максимальна кількість прострочених днів доручень основного контролю по питанню", 8, "NULLIF(QS.MAIN_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, 0},
    {"Q_MAIN_CLOSE_DATE", "Закрите Ок", "Дата закриття питання по основному контролю", 2, "CQ.MAIN_CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"COMPL_CONTROL_TYPE_CODE", "Пр", "Код варіанта перевірки за основним контролем", 2, "CQ.COMPL_CONTROL_TYPE_CODE", "CQ.COMPL_CONTROL_TYPE_ID", TExportColumnKind::Plain, 0},
    {"COMPL_CONTROL_TYPE_NAME", "Перевірка Ок", "Назва варіанта перевірки за основним контролем", 2, "CQ.COMPL_CONTROL_TYPE_NAME", "CQ.COMPL_CONTROL_TYPE_ID", TExportColumnKind::Plain, 0},
    {"CONSIDERATION_RESULT_CODE", "Р", "Код результату розгляду за основним контролем", 2, "CQ.CONSIDERATION_RESULT_CODE", "CQ.CONSIDERATION_RESULT_ID", TExportColumnKind::Plain, 0},
    {"CONSIDERATION_RESULT_NAME", "Результат розгляду Ок", "Назва результату розгляду за основним контролем", 2, "CQ.CONSIDERATION_RESULT_NAME", "CQ.CONSIDERATION_RESULT_ID", TExportColumnKind::Plain, 0},
    {"VALIDITY", "О", "Ознака обґрунтованості за основним контролем", 2, "IIF(CQ.VALIDITY=1,'√', NULL)", nullptr, TExportColumnKind::Plain, 0},
    {"DIRECTLY_BY_PERSONAL_RECEPTION", "Ов", "Ознака вирішення на особистому прийомі", 2, "IIF(CQ.DIRECTLY_BY_PERSONAL_RECEPTION=1,'√',NULL)", nullptr, TExportColumnKind::Plain, 0},
    {"CONSIDERATION_CONTENT", "Зміст результатів розгляду Ок", "Зміст результатів розгляду за основним контролем", 2, "CQ.CONSIDERATION_CONTENT", nullptr, TExportColumnKind::Plain, 0},
    {"HIGH_ORG_SEND_DATE", "Відправка Ок", "Дата відправки кореспонденту за основним контролем", 2, "CQ.HIGH_ORG_SEND_DATE", nullptr, TExportColumnKind::Plain, kDateFormat},
    {"Q_ADD_TASK_STAGE_TYPE", "Дк", "Поточний стан доручень додаткового контролю по питанню", 8, "QS.ADD_TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"Q_ADD_CONSIDERATION_DATE", "Розгляд Дк", "Найближча дата виконання доручень додаткового контролю по питанню", 8, "QS.ADD_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"Q_ADD_IS_OVERDUE", "Пд", "Ознака прострочення доручень додаткового контролю по питанню", 8, "QS.ADD_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"Q_ADD_OVERDUE_DAYS", "Днів Дк", "Максимальна кількість прострочених днів доручень додаткового контролю по питанню", 8, "NULLIF(QS.ADD_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, kDaysSummaries},
    {"Q_AC_CLOSE_DATE", "Закрите Дк", "Дата закриття питання по додатковому контролю", 2, "CQ.AC_CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"AC_COMPL_CONTROL_TYPE_CODE", "Пр", "Код варіанта перевірки за додатковим контролем", 2, "CQ.AC_COMPL_CONTROL_TYPE_CODE", "CQ.AC_COMPL_CONTROL_TYPE_ID", TExportColumnKind::Plain, 0},
    {"AC_COMPL_CONTROL_TYPE_NAME", "Перевірка Дк", "Назва варіанта перевірки за додатковим контролем", 2, "CQ.AC_COMPL_CONTROL_TYPE_NAME", "CQ.AC_COMPL_CONTROL_TYPE_ID", TExportColumnKind::Plain, 0},
    {"AC_CONSIDERATION_RESULT_CODE", "Р", "Код результату розгляду за додатковим контролем", 2, "CQ.AC_CONSIDERATION_RESULT_CODE", "CQ.AC_CONSIDERATION_RESULT_ID", TExportColumnKind::Plain, 0},
    {"AC_CONSIDERATION_RESULT_NAME", "Результат розгляду Дк", "Назва результату розгляду за додатковим контролем", 2, "CQ.AC_CONSIDERATION_RESULT_NAME", "CQ.AC_CONSIDERATION_RESULT_ID", TExportColumnKind::Plain, 0},
    {"AC_VALIDITY", "О", "Ознака обґрунтованості за додатковим контролем", 2, "IIF(CQ.AC_VALIDITY=1,'√', NULL)", nullptr, TExportColumnKind::Plain, 0},
    {"AC_CONSIDERATION_CONTENT", "Зміст результатів розгляду Дк", "Зміст результатів розгляду за додатковим контролем", 2, "CQ.AC_CONSIDERATION_CONTENT", nullptr, TExportColumnKind::Plain, 0},
    {"AC_HIGH_ORG_SEND_DATE", "Відправка Дк", "Дата відправки кореспонденту за додатковим контролем", 2, "CQ.AC_HIGH_ORG_SEND_DATE", nullptr, TExportColumnKind::Plain, kDateFormat},
    {"Q_FIRST_CONSIDERATION_DATE", "Розгляд", "Найближча дата виконання доручень по питанню", 8, "QS.FIRST_CONSIDERATION_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"Q_LAST_IS_OVERDUE", "Пд", "Ознака прострочення доручень по питанню", 8, "QS.LAST_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"Q_LAST_OVERDUE_DAYS", "Днів", "Максимальна кількість прострочених днів по дорученнях питання", 8, "NULLIF(QS.LAST_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, kDaysSummaries},
    {"Q_FINAL_CLOSE_DATE", "Закрите", "Дата остаточного закриття розгляду по питанню звернення", 2, "CQ.FINAL_CLOSE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"FINAL_CONSIDERATION_RESULT_CODE", "Ор", "Код остаточного результату розгляду питання", 2, "CQ.FINAL_CONSIDERATION_RESULT_CODE", "CQ.FINAL_CONSIDERATION_RESULT_ID", TExportColumnKind::Plain, 0},
    {"FINAL_CONSIDERATION_RESULT_NAME", "Остаточний результат розгляду", "Назва остаточного результату розгляду питання", 2, "CQ.FINAL_CONSIDERATION_RESULT_NAME", "CQ.FINAL_CONSIDERATION_RESULT_ID", TExportColumnKind::Plain, 0},
    {"COMPL_QUESTION_IS_OVERDUE", "Пр", "Ознака прострочення виконання по питанню звернення", 8, "QS.COMPL_QUESTION_IS_OVERDUE", nullptr, TExportColumnKind::Plain, kCoded},
    {"COMPL_QUESTION_OVERDUE_DAYS", "Днів", "Кількість прострочених днів по питанню звернення", 8, "NULLIF(QS.COMPL_QUESTION_OVERDUE_DAYS,0)", nullptr, TExportColumnKind::Plain, 0},
    {"MANAGERS_LIST", "Керівники", "Перелік керівників доручень", 256, "ML.MANAGERS_LIST", nullptr, TExportColumnKind::ManagersList, 0},
    {"EXECUTIVES_LIST", "Виконавці", "Перелік виконавців доручень", 512, "EL.EXECUTIVES_LIST", nullptr, TExportColumnKind::ExecutivesList, 0},
    {"TASK_TYPE", "Тд", "Тип доручення", 64, "DT.TASK_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_SUBTYPE", "Вк", "Вид контролю", 64, "DT.TASK_SUBTYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_DATE", "Дата дор.", "Дата та час формування доручення", 64, "DT.TASK_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"TASK_OFFICIAL", "Керівник", "Керівник доручення", 64, "DT.TASK_OFFICIAL", "DT.TASK_OFFICIAL_ID", TExportColumnKind::Plain, 0},
    {"TASK_CONTENT", "Зміст доручення", "Зміст доручення", 64, "DT.TASK_CONTENT", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_STAGE_TYPE", "Ед", "Поточний етап доручення", 64, "DT.TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"EXECUTIVE_CLASS", "Кл", "Клас виконавця доручення", 1024, "DTP.EXECUTIVE_CLASS", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_EXECUTIVE_TYPE", "Тв", "Тип виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_EXECUTIVE_CODE", "Код", "Код виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_CODE", "DTP.TASK_EXECUTIVE_ID", TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_NAME", "Виконавець", "Назва виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_NAME", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_OFFICIAL", "Керівник", "Прізвище та ініціали керівника виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_OFFICIAL", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_TELEPHONE", "Телефон", "Телефон виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_TELEPHONE", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_ADDRESS", "Адреса виконавця", "Адреса виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_ADDRESS", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_EMAIL", "E-Mail виконавця", "E-Mail виконавця доручення", 1024, "DTP.TASK_EXECUTIVE_EMAIL", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTIVE_CATEGORY_NAME", "Категорія виконавця", "Категорія виконавця доручення", 16384, "EC.CATEGORY_NAME", nullptr, TExportColumnKind::CategoryLevel, 0},
    {"TASK_PART_INFO", "Виконавець, додатково", "Додаткова інформація про виконавця доручення", 1024, "DTP.TASK_PART_INFO", nullptr, TExportColumnKind::Plain, 0},
    {"TASK_EXECUTE_DATE", "ВДВ", "Встановлена дата та час виконання доручення", 1024, "DTP.EXECUTE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"TASK_PART_STAGE_TYPE", "Ед", "Поточний етап персонального доручення", 1024, "DTP.TASK_STAGE_TYPE", nullptr, TExportColumnKind::Plain, kCoded},
    {"TASK_PART_STAGE_DATE", "Встановлений", "Дата та час встановлення поточного етапу доручення", 1024, "DTP.TASK_STAGE_DATE", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"TASK_PART_EXECUTED", "Виконане", "Дата та час виконання доручення", 1024, "DTP.EXECUTED", nullptr, TExportColumnKind::DatePart, kDateFormat},
    {"IS_GUILT", "Пв", "Ознака провини виконавця", 2048, "IIF(DTP.TASK_PART_ID IS NULL, NULL,G.IS_GUILT)", nullptr, TExportColumnKind::Plain, kCoded},
    {"AN01", "Аналіз за групою відбору I", "Аналіз за групою відбору I", 1048576, "AN01.DATA_GROUP_NAME", nullptr, TExportColumnKind::Analysis, 0},
    {"AN02", "Аналіз за групою відбору II", "Аналіз за групою відбору II", 2097152, "AN02.DATA_GROUP_NAME", nullptr, TExportColumnKind::Analysis, 0},
    {"AN03", "Аналіз за групою відбору III", "Аналіз за групою відбору III", 4194304, "AN03.DATA_GROUP_NAME", nullptr, TExportColumnKind::Analysis, 0},
    {"AP1", "Додатковий реквізит", "Додатковий реквізит", 8388608, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP2", "Додатковий реквізит", "Додатковий реквізит", 16777216, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP3", "Додатковий реквізит", "Додатковий реквізит", 33554432, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP4", "Додатковий реквізит", "Додатковий реквізит", 67108864, "''", nullptr, TExportColumnKind::AddProperty, 0},
    {"AP5", "Додатковий реквізит", "Додатковий реквізит", 134217728, "''", nullptr, TExportColumnKind::AddProperty, 0},
};

namespace {

// The coded columns: their codes become letters in the statement, and the state, stage and
// flag columns show the letter's picture of the common image list with its text.
void PrepareCodedColumns(TDBExtGrid* grid, const rz::forms::TImageList* images)
{
    using rz::grid::SetCodedColumn;
    using rz::grid::SetPictureColumn;
    // SetCodedColumn gets a letter list but no codes, so it suits columns whose code is the
    // position of its letter; others go through SetLetters. The kCoded flag is not what selects a
    // column here: neither this function nor AddCatalogueColumns reads it. The 28 rows flagged
    // kCoded are exactly the 28 fields named in this function and in PrepareTaskCodedColumns, and
    // a new coded row has to be entered in both places to keep that match.
    SetCodedColumn(grid, "COMPLAINT_KIND", Expsr::_strComplaintKindKeyList);
    SetCodedColumn(grid, "COMPLAINT_MODE", Csr::_strComplaintModeKeyList);
    SetCodedColumn(grid, "COMPLAINT_TYPE", Csr::_strComplaintTypeKeyList);
    SetCodedColumn(grid, "DECLARANT_SEX", Csr::_strGenderKeyList);
    // REPEATEDLY belongs to the question (alias CQ), while the four columns before it belong to
    // the appeal itself (alias C).
    SetCodedColumn(grid, "REPEATEDLY", Expsr::_strComplQuestionRepeatedlyKeyList);
    // Covers TASK_TYPE, TASK_SUBTYPE, EXECUTIVE_CLASS and TASK_EXECUTIVE_TYPE. The callee is
    // declared in the header for other catalogues as well, so a change made there is not limited
    // to this grid.
    PrepareTaskCodedColumns(grid);
    // Appeal state and question state share one key list, one text list and the same numbers. The
    // codes of C.COMPLAINT_STATE and CQ.COMPL_QUESTION_STATE must therefore keep the same meaning;
    // a state added to only one of them would need the two columns to be set up separately.
    for (const char* field : {"COMPLAINT_STATE", "COMPL_QUESTION_STATE"})
        SetPictureColumn(grid, field, 0, 4, 3, Expsr::_strRoradozurOtagesKeyList, Expsr::_strRoradozurOtagesList,
                         images);
    // These seven columns come from four aliases (DT, DTP, CS and QS) but use one stage coding.
    // TASK_STAGE_TYPE is the stage of the whole task and TASK_PART_STAGE_TYPE that of one
    // executive's part, read from DTP.TASK_STAGE_TYPE, so the two can differ within a row while
    // drawing on the same pictures and texts.
    for (const char* field : {"TASK_STAGE_TYPE", "TASK_PART_STAGE_TYPE", "PARENT_TASK_STAGE_TYPE", "MAIN_TASK_STAGE_TYPE",
                              "ADD_TASK_STAGE_TYPE", "Q_MAIN_TASK_STAGE_TYPE", "Q_ADD_TASK_STAGE_TYPE"})
        SetPictureColumn(grid, field, 0, 7, 8, Csr::_strTaskStagesKeyList, Csr::_strTaskStagesList, images);
    // Pairs each overdue flag with the text that explains it. The appeal-level and question-level
    // columns of one kind share a text: MAIN_IS_OVERDUE with Q_MAIN_IS_OVERDUE, ADD_IS_OVERDUE
    // with Q_ADD_IS_OVERDUE, LAST_IS_OVERDUE with Q_LAST_IS_OVERDUE. Flags that the statement
    // itself turns into a mark are not listed, since they arrive as text: HIGH_CONTROL, for
    // example, is IIF(C.HIGH_CONTROL=1,'√',NULL).
    const struct {
        const char* Field;
        // A reference, so the table refers to the resource objects themselves and does not copy
        // them. An entry must name an object that lives at least as long as this array.
        const ResourceString& Text;
    } flags[] = {
        {"COMPLAINT_IS_OVERDUE", Expsr::_strComplaintExecutionOverdue},
        {"COMPL_QUESTION_IS_OVERDUE", Expsr::_strComplQuestionExecutionOverdue},
        {"IS_GUILT", Csr::_strTaskExecutionOverdue},
        {"PARENT_IS_OVERDUE", Csr::_strTaskExtExecutionOverdue},
        {"MAIN_IS_OVERDUE", Expsr::_strTaskMCExecutionOverdue},
        {"Q_MAIN_IS_OVERDUE", Expsr::_strTaskMCExecutionOverdue},
        {"ADD_IS_OVERDUE", Expsr::_strTaskACExecutionOverdue},
        {"Q_ADD_IS_OVERDUE", Expsr::_strTaskACExecutionOverdue},
        {"LAST_IS_OVERDUE", Csr::_strTaskSelfExecutionOverdue},
        {"Q_LAST_IS_OVERDUE", Csr::_strTaskSelfExecutionOverdue},
    };
    // The ten flags differ only in field and text; the key list and the numbers are the same for
    // each. A flag that needs another letter or picture cannot simply be added to the array.
    for (const auto& flag : flags)
        SetPictureColumn(grid, flag.Field, 1, 1, 2, Expsr::_strOverdueFlag, flag.Text, images);
}

} // namespace

// Stores explicit codes on the column and then hands over the letters that go with them. Code and
// letter are matched by place in their lists, so the order of codes must follow the order of
// letters: with codes "1" and "2", code "1" takes the first letter and "2" the second. The codes
// come by value, which lets callers pass a list built in the call.
void SetLetters(TDBExtGrid* grid, const char* field, QStringList codes, const QString& letters)
{
    // The field must already be a column of the grid, because the result is used at once. Calling
    // this before AddCatalogueColumns has added the field, or with a misspelt name, breaks that
    // condition. The comparison name is built as Latin-1, which is enough for the plain ASCII
    // field names of the table.
    TDBExtGridColumn* column = FindExtColumn(grid, QString::fromLatin1(field));
    // Replaces whatever key list the column had. The list is moved, not copied, so the parameter
    // must not be read after this line.
    column->KeyList = std::move(codes);
    // The call receives the column and the letters but not the codes; the codes are to be found
    // only in the column's KeyList, which is why that is filled first.
    SetLookupColumnTexts(column, letters);
}

// Needs all four task columns on the grid beforehand, since it looks them up by name and adds
// none. A catalogue that leaves one of them out cannot call it as it stands.
void PrepareTaskCodedColumns(TDBExtGrid* grid)
{
    // The letter's position in the list serves as the code here, so the order of letters in the
    // resource string is part of the data format and must not be rearranged.
    rz::grid::SetCodedColumn(grid, "TASK_TYPE", Csr::_strTaskTypesKeyList);
    // The control kinds are coded from 1, not from 0, so position alone would pair them with the
    // wrong letters. Naming the codes fixes the match: "1" goes with the first letter and "2" with
    // the second.
    SetLetters(grid, "TASK_SUBTYPE", {QStringLiteral("1"), QStringLiteral("2")}, Csr::_strTaskSubtypesKeyList);
    // Only executives and curators are classes of a task part here; the third letter of the list
    // is never reached.
    SetLetters(grid, "EXECUTIVE_CLASS", {QStringLiteral("0"), QStringLiteral("1")}, Csr::_strTaskExecutiveClassesKeyList);
    // Executive type and executive class are separate codes of the same task part
    // (DTP.TASK_EXECUTIVE_TYPE and DTP.EXECUTIVE_CLASS), each with its own letter list; the two
    // lists are not interchangeable.
    rz::grid::SetCodedColumn(grid, "TASK_EXECUTIVE_TYPE", Csr::_strTaskExecutiveTypesKeyList);
}

// Works from whatever table it is given, so nothing in it depends on the appeals rows. The caller
// must pass a count no larger than the table, and a count of zero adds nothing. Neither the grid
// nor tags is emptied first, and the Loading state of the columns and the letters of the coded
// columns are left to the caller.
void AddCatalogueColumns(TDBExtGrid* grid, QHash<QString, std::uint32_t>& tags, const TExportColumnDef* defs, int count,
                         TIBDatabase* const* database, const TPropertyMasks& masks,
                         const std::function<int(int row)>& managerOrder)
{
    // A named object, so it lives until the function returns and its constructor and destructor
    // enclose the adding of the whole table. Written as an unnamed temporary it would be destroyed
    // before the loop began.
    TDBExtGridColumnsUpdate update(grid);
    // The index is used for more than reaching the row: it is also what managerOrder receives and
    // what the default manager position is counted from, so skipping a row would leave a gap in
    // that numbering.
    for (int row = 0; row < count; ++row) {
        // Expressions may reshape the stored value before the grid sees it. The quarter is
        // CEIL(month/3.0): April gives 4/3.0, a little over 1, and so quarter 2, while March gives
        // exactly 1. The 3.0 matters, as whole-number division would turn April into 1.
        // NULLIF(...,0) likewise makes a count of 0 arrive as NULL, which leaves the cell without
        // a number.
        const TExportColumnDef& def = defs[row];
        // Field is read as Latin-1 because it is plain ASCII, but the caption and the expression
        // need UTF-8. Captions are Ukrainian, and several expressions hold the mark '√', which
        // takes three bytes in UTF-8 and would turn into three wrong characters if read as
        // Latin-1. The source must therefore also be compiled with UTF-8 string literals.
        TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(def.Field), QString::fromUtf8(def.Caption),
                                                   QString::fromUtf8(def.Expression), 80);
        // Several captions repeat, such as "Днів" or "Пд", so the hint is what tells those columns
        // apart for the user. A new row with a short caption needs a hint that is clear by itself.
        column->Title.Hint = QString::fromUtf8(def.Hint);
        // Rows without a key leave IdFieldName as the new column had it. Where a key is given it
        // is an SQL expression with its alias, not the name of another grid column, and columns
        // describing one object share it: REG_JOURNAL_CODE and REG_JOURNAL_NAME both use
        // C.REG_JOURNAL_ID.
        if (def.KeyExpression)
            column->IdFieldName = QString::fromLatin1(def.KeyExpression);
        // Set for shown and hidden rows alike, so the column's own default does not matter. In the
        // appeals table five rows start visible: COMPLAINT_DATE, COMPLAINT_INDEX, DECLARANT_NAME,
        // DECLARANT_ADDRESS and COMPL_QUESTION_CONTENT. Hidden ones are still created, tagged and
        // bound like the rest.
        column->SetVisible((def.Flags & kShown) != 0);
        // Independent of the DatePart kind: HIGH_ORG_SEND_DATE is Plain and still has this flag.
        // The format has no time part, so a value of 5 March 2024 14:30 is shown as 05.03.2024.
        // Only the display is set here; the column's expression stays as it was.
        if ((def.Flags & kDateFormat) != 0)
            column->DisplayFormat = QStringLiteral("dd.mm.yyyy");
        // Assigned either way, so a row without the flag turns wrapping off explicitly.
        // CORR_FULL_DOC_LIST is the one appeals row that wraps, as it holds a list of documents in
        // one cell.
        column->WordWrap = (def.Flags & kWordWrap) != 0;
        // Each SummarySet makes a set of one function and the | operator joins them. This is an
        // assignment, so it replaces the column's earlier functions. The flagged day counts in the
        // appeals table use NULLIF(...,0), so a row with no overdue days reaches the summaries as
        // NULL and not as 0.
        if ((def.Flags & kDaysSummaries) != 0)
            column->SummaryFunctions = SummarySet(csfAvg) | SummarySet(csfMax) | SummarySet(csfMin) | SummarySet(csfStdDev);
        // Adds the sum to the functions already set and so has to follow the previous step, whose
        // plain assignment would wipe it out. With both flags, 0x08 and 0x20, the column ends up
        // with five functions. No appeals row sets this bit.
        if ((def.Flags & kSumToo) != 0)
            column->SummaryFunctions = column->SummaryFunctions | SummarySet(csfSum);
        // An empty std::function tests as false and must not be called, since calling it throws
        // std::bad_function_call. Without an order the place is the row number from 1: row 0 gets
        // 1, and the last of 163 rows gets 163. With one, the returned number is used as it is, so
        // the caller answers for its range and for duplicates.
        column->SetMgrSortIndex(managerOrder ? managerOrder(row) : row + 1);
        // The key is in upper case, so a lookup must convert its name the same way. QHash::insert
        // overwrites an existing key, which means two rows with the same field name would keep
        // only the later one's bits. That is why question-level twins carry a prefix: EXECUTE_DATE
        // maps to 4 and Q_EXECUTE_DATE to 8.
        tags.insert(column->FieldName.toUpper(), def.Tag);
        // Called for Plain rows too; the kind passed along is what tells the columns apart. The
        // database goes in as the address of the owner's pointer, so that pointer variable, not
        // just the database object, has to stay alive as long as the handlers can run.
        BindColumnParams(column, def.Kind, database, masks);
    }
}

// Adds the columns first and codes them second, and that order cannot be swapped. It adds to the
// grid and to tags without clearing them, so entries already in tags stay unless a row has the
// same field name. For example, QUESTION_CODE leaves the entry 2 and CORR_CODE the entry 32.
void DeclareRoradozuroExportColumns(TDBExtGrid* grid, QHash<QString, std::uint32_t>& tags,
                                    const rz::forms::TImageList* images, TIBDatabase* const* database)
{
    // Marks the column collection as loading while the table is added. AddCatalogueColumns does
    // not touch this flag, so any caller that wants it has to set it around the call, as here.
    grid->Columns().Loading = true;
    // The empty braces make an empty managerOrder, so manager places follow the table. In the
    // masks {70, 1}, 70 is 64+4+2, that is bits 6, 2 and 1, which admits object types 1, 2 and 6;
    // the 1 limits the journals to appeals.
    AddCatalogueColumns(grid, tags, kRoradozuroExportColumns, kRoradozuroExportColumnCount, database,
                        kRoradozuroPropertyMasks, {});
    // Set to false outright, not put back to its earlier value, so a loading state begun by the
    // caller also ends here.
    grid->Columns().Loading = false;
    // Runs once the columns exist and loading is over, as the helpers find their columns by name.
    // The image list is passed on unchecked to the picture columns; the columns coded with letters
    // alone do not use it.
    PrepareCodedColumns(grid, images);
}

} // namespace rz::exportdata
