/*
 * Fills the grids of the documents, the signatures and the mailing list with their columns from
 * the static tables below, then adjusts single columns: which may not be hidden, which id stands
 * behind a code or a name, which codes are shown as pictures or letters. The declarations must
 * come first, because each later step finds its column by field name in a grid that already has
 * it. All three lists record their columns' tags in one hash owned by the caller, and those tags
 * decide which joins a statement needs.
 */
#include "documents/dispositive/DispositiveDocumentsColumns.h"

#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/RegisterColumns.h"
#include "platform/ResourceString.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"

#include <QStringList>

namespace {

#define RS(text) ResourceString("DispositiveDocAccounting", text)
// The lines of this list and of the next one go in the order of the filled places in DOC_STATE's
// KeyList, which is 0, 2, 1 and not numeric: the second line belongs to code 2 (no longer in
// force) and the third to code 1 (in force). Reordering one of the three lists means reordering
// the others.
const ResourceString _strDispositiveDocStagesKeyList = RS("НЧ\r\nВЧ\r\nЧН");
const ResourceString _strDispositiveDocStagesList = RS("Не набрав чинності\r\nВтратив чинність\r\nЧинний");
// One letter for each signature code from 0 to 3, in the order of the keys given to SIGNATURE_TYPE
// below.
const ResourceString _strDispSignatureTypesKeyList = RS("З\r\nП\r\nУ\r\nК");
const ResourceString _strDispAddProperty = RS("Додатковий реквізит");
#undef RS

using rz::grid::TRegisterColumn;

// A row's tag and the alias in its SQL expression must name the same source: D goes with 1, O with
// 2, ML with 4, and S1 to S4 with 8, 16, 32 and 64. A column with the wrong tag could be selected
// while the join that defines its alias is left out. The quarter divides by 3.0 to keep the
// fraction: month 5 gives more than 1 and CEIL makes it 2, where a whole-number division would
// stop at 1. The registration date is cast to a plain date, so its time of day plays no part.
const TRegisterColumn kDispositiveColumns[] = {
    {"REG_JOURNAL_CODE", "Код журналу", "Код реєстраційного журналу", false, 1, "D.REG_JOURNAL_CODE", 60},
    {"REG_JOURNAL_NAME", "Назва журналу", "Назва реєстраційного журналу", false, 1, "D.REG_JOURNAL_NAME", 120},
    {"DISPOSITIVE_DOC_DATE", "Дата", "Дата реєстрації документа", true, 1, "CAST(D.DISPOSITIVE_DOC_DATE AS DATE)", 80},
    {"DISPOSITIVE_DOC_YEAR", "Рік", "Рік реєстрації документа", false, 1, "EXTRACT(YEAR FROM D.DISPOSITIVE_DOC_DATE)", 40},
    {"DISPOSITIVE_DOC_QUARTER", "Квартал", "Квартал реєстрації документа", false, 1,
     "CEIL(EXTRACT(MONTH FROM D.DISPOSITIVE_DOC_DATE)/3.0)", 30},
    {"DISPOSITIVE_DOC_MONTH", "Місяць", "Місяць реєстрацій документа", false, 1, "EXTRACT(MONTH FROM D.DISPOSITIVE_DOC_DATE)",
     30},
    {"DISPOSITIVE_DOC_NUM", "Номер", "Реєстраційний номер документа", true, 1, "D.DISPOSITIVE_DOC_NUM", 50},
    {"DISPOSITIVE_DOC_INDEX", "Індекс", "Індекс документа", false, 1, "D.DISPOSITIVE_DOC_INDEX", 80},
    {"NOMENCLATURE_CODE", "КНС", "Код за номенклатурою справ", false, 1, "D.NOMENCLATURE_CODE", 50},
    {"NOMENCLATURE_NAME", "ННС", "Назва за номенклатурою справ", false, 1, "D.NOMENCLATURE_NAME", 120},
    {"DOC_TYPE_CODE", "Код", "Код типу документа", false, 1, "D.DOC_TYPE_CODE", 40},
    {"DOC_TYPE_NAME", "Назва", "Назва типу документа", false, 1, "D.DOC_TYPE_NAME", 100},
    {"DOC_CONTENT", "Стислий зміст", "Стислий зміст документа", true, 1, "D.DOC_CONTENT", 300},
    {"PAGES_COUNT", "Аркушів", "Кількість аркушів", true, 1, "D.PAGES_COUNT", 58},
    {"DOC_ATTACHMENT", "Додатки", "Додатки до документа", false, 1, "D.DOC_ATTACHMENT", 120},
    {"DOC_START_DATE", "Початок", "Дата набрання чинності", false, 1, "D.DOC_START_DATE", 70},
    {"DOC_STOP_DATE", "Припинення", "Дата втрати чинності", false, 1, "D.DOC_STOP_DATE", 70},
    {"DOC_STATE", "С", "Стан документа", true, 1, "D.DOC_STATE", 21},
    {"DISPOSITIVE_DOC_COPIES", "Копій", "Кількість примірників", false, 1, "D.DISPOSITIVE_DOC_COPIES", 50},
    {"ADD_DISP_DOC_CLASSIFY_CODE", "КДК", "Код за додатковою класифікацією", false, 1, "D.ADD_DISP_DOC_CLASSIFY_CODE", 50},
    {"ADD_DISP_DOC_CLASSIFY_NAME", "Назва ДК", "Назва за додатковою класифікацією", false, 1,
     "D.ADD_DISP_DOC_CLASSIFY_NAME", 120},
    {"ORIGINALS", "О", "Ознака наявності оригіналів документів", false, 2, "O.ORIGINALS", 21},
    {"MAILING_LIST", "Розсилання", "Перелік виконавців, яким спрямовано документ", false, 4, "ML.MAILING_LIST", 200},
    {"AFFIRMATION_SIGN", "Засвідчення", "Перелік осіб, що засвідчили документ", false, 8, "S1.SIGNATURES_LIST", 150},
    {"EXECUTIVE_SIGN", "Підготовка", "Перелік осіб, що підготували документ", false, 16, "S2.SIGNATURES_LIST", 150},
    {"ADJUSTMENT_SIGN", "Узгодження", "Перелік осіб, що узгодили документ", false, 32, "S3.SIGNATURES_LIST", 150},
    {"CONTROL_SIGN", "Контроль", "Перелік осіб, що здійснюють контроль виконання документа", false, 64,
     "S4.SIGNATURES_LIST", 150},
};

// The expressions here and in the mailing table are bare field names without an alias, so they fit
// only a statement in which those names are unambiguous.
const TRegisterColumn kDispSignatureColumns[] = {
    {"SIGNATURE_TYPE", "П", "Тип підпису", true, 1, "SIGNATURE_TYPE", 21},
    {"OFFICIAL_FULL_NAME", "Посадова особа", "Посадова особа", true, 1, "OFFICIAL_FULL_NAME", 200},
    {"POST_CODE", "Код", "Код посади", false, 1, "POST_CODE", 50},
    {"POST_NAME", "Посада", "Назва посади", false, 1, "POST_NAME", 150},
    {"TELEPHONE", "Телефон", "Телефон посадової особи", false, 1, "TELEPHONE", 90},
};

const TRegisterColumn kDispMailingColumns[] = {
    {"TARGET_NAME", "Виконавець", "Виконавець", true, 1, "TARGET_NAME", 250},
    {"TARGET_OFFICIAL", "Керівник", "Прізвище та ініціали керівника", false, 1, "TARGET_OFFICIAL", 150},
    {"DISPOSITIVE_DOC_COPIES", "Копій", "Кількість примірників", true, 1, "DISPOSITIVE_DOC_COPIES", 50},
    {"ACCEPT_TIMESTAMP", "ДПВ", "Дата прийняття до виконання", false, 1, "ACCEPT_TIMESTAMP", 80},
};

// Makes a column permanent in its list. The field must already be declared in that grid, since the
// found column is used at once.
void fix(TDBExtGrid* grid, const char* field)
{
    FindExtColumn(grid, QString::fromLatin1(field))->SetCanBeHide(false);
}

} // namespace

// Expects the three grids to exist; tags gains an entry for the declared columns of each, keyed by
// the column object and not by its name, so a field name that occurs in two lists causes no clash.
void DeclareDispositiveDocumentsColumns(TDBExtGrid* documents, TDBExtGrid* signatures, TDBExtGrid* mailingList,
                                        QHash<const TDBExtGridColumn*, int>& tags)
{
    rz::grid::DeclareRegisterColumns(documents, kDispositiveColumns, tags);
    // The property columns take the bits from 256 up, doubled at each step: AP1 256, AP2 512, AP3
    // 1024, AP4 2048, AP5 4096. The query's OwnJoins counts from the same 256, so the two starting
    // values must change together, and so must the order of the names.
    int tag = 256;
    for (const char* ap : {"AP1", "AP2", "AP3", "AP4", "AP5"}) {
        rz::grid::DeclareRegisterColumn(documents, {ap, "", nullptr, false, tag, "''", 140}, tags);
        // The column was declared with a blank title; its caption and hint are the same resource
        // text for all five.
        TDBExtGridColumn* column = FindExtColumn(documents, QString::fromLatin1(ap));
        column->Title.Caption = _strDispAddProperty;
        column->Title.Hint = _strDispAddProperty;
        tag <<= 1;
    }
    rz::grid::DeclareRegisterColumns(signatures, kDispSignatureColumns, tags);
    rz::grid::DeclareRegisterColumns(mailingList, kDispMailingColumns, tags);
    // With these four fixed, no list can be left without a column, and a signature keeps both its
    // type and its person in view.
    fix(documents, "DISPOSITIVE_DOC_DATE");
    fix(signatures, "SIGNATURE_TYPE");
    fix(signatures, "OFFICIAL_FULL_NAME");
    fix(mailingList, "TARGET_NAME");
    // The code and the name of one handbook entry get the same id field, so both columns stand for
    // the same entry. The ids come from D, the source these columns already use, and need no
    // further join.
    rz::grid::SetColumnKeys(documents, {{"REG_JOURNAL_CODE", "D.REG_JOURNAL_ID"},
                                        {"REG_JOURNAL_NAME", "D.REG_JOURNAL_ID"},
                                        {"DOC_TYPE_CODE", "D.DOC_TYPE_ID"},
                                        {"DOC_TYPE_NAME", "D.DOC_TYPE_ID"},
                                        {"NOMENCLATURE_CODE", "D.NOMENCLATURE_ID"},
                                        {"NOMENCLATURE_NAME", "D.NOMENCLATURE_ID"},
                                        {"ADD_DISP_DOC_CLASSIFY_CODE", "D.ADD_DISP_DOC_CLASSIFY_ID"},
                                        {"ADD_DISP_DOC_CLASSIFY_NAME", "D.ADD_DISP_DOC_CLASSIFY_ID"}});

    // The state by its picture (0 at 3, 2 at 5, 1 at 6), the originals sign by picture 7, the
    // signature types as letters; the server returns, sorts and searches the codes.
    TDBExtGridColumn* state = FindExtColumn(documents, QStringLiteral("DOC_STATE"));
    // A key's position is the index of its picture, so the blank entries only hold places. Code 1
    // stands at position 6 and gets picture 6; removing one blank before it would shift it to
    // picture 5.
    state->KeyList = {QString(), QString(), QString(), QStringLiteral("0"), QString(), QStringLiteral("2"), QStringLiteral("1")};
    SetLookupColumnLists(state, _strDispositiveDocStagesKeyList, _strDispositiveDocStagesList, false, GetCommonImageList());
    state->ImageList = GetCommonImageList();
    // Keeps the picture column at its declared width of 21 when other columns are fitted.
    state->AutoFitColWidth = false;
    TDBExtGridColumn* originals = FindExtColumn(documents, QStringLiteral("ORIGINALS"));
    // Seven blanks take positions 0 to 6, which puts the key "1" at picture 7.
    originals->KeyList = QStringList(7, QString()) << QStringLiteral("1");
    SetLookupColumnLists(originals, QStringLiteral("*"), Csr::_strDocumentHasOriginals, false, GetCommonImageList());
    originals->ImageList = GetCommonImageList();
    originals->AutoFitColWidth = false;
    // The mailing list has a field of the same name; the search is made in the documents grid, so
    // only the documents' copies get the summaries.
    FindExtColumn(documents, QStringLiteral("DISPOSITIVE_DOC_COPIES"))->SummaryFunctions = kAllSummaries;
    TDBExtGridColumn* type = FindExtColumn(signatures, QStringLiteral("SIGNATURE_TYPE"));
    // Letters need no picture positions, so the keys run from 0 without gaps: code 2 takes the
    // third line of the letters, "У".
    type->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    SetLookupColumnTexts(type, _strDispSignatureTypesKeyList);
    type->AutoFitColWidth = false;
}
