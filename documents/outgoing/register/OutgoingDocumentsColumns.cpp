/*
 * Declares the grid columns of the outgoing register and of the lists in a document's card from
 * constant tables. A row gives a column's field, titles, SQL expression and starting state, and
 * declare turns the rows into grid columns in table order. The register's function also records a
 * group number for each column in the caller's hash, adds five columns for additional properties,
 * and then finds a few columns by field name to replace their codes with signs. The card reuses
 * the signature and mailing tables, so a change to them shows in both places.
 */
#include "documents/outgoing/register/OutgoingDocumentsColumns.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/ResourceString.h"
#include "shell/Csr.h"
#include "shell/Commontypes.h"

#include <QStringList>

namespace {

#define RS(text) ResourceString("OutgoingDocAccounting", text)
// One letter for each signature type, in the order of the keys 0 to 3 set on the type column
// below; the order of the two lists must agree.
const ResourceString _strSignatureTypesKeyList = RS("З\r\nП\r\nУ\r\nК");
const ResourceString _strAddProperty = RS("Додатковий реквізит");
#undef RS

// One row of a column table. The strings are literals, so the plain pointers stay valid for the
// whole run.
struct TColumn {
    const char* field;
    const char* caption;
    const char* hint;
    // The starting state only; DeclareOutgoingItemColumns shows the columns regardless of it.
    bool visible;
    bool fixed;  // may not be hidden
    // A power of two naming the part of the query the column draws on. In the document table 1
    // goes with the alias D, 2 with O, 4 with ML, and 8, 16 and 32 with S1, S2 and S3.
    int group;
    // The SQL that yields the value. Its alias must be one the query defines, and must fit the
    // group number.
    const char* expression;
    int width;
    // The key field behind a code or name column, null where there is none. The code and the name
    // of one handbook share the same key field.
    const char* idField;
};

const TColumn kDocumentColumns[] = {
    {"OUTGOING_DOC_DATE", "Дата", "Дата реєстрації документа", true, true, 1, "CAST(D.OUTGOING_DOC_DATE AS DATE)", 80, nullptr},
    {"OUTGOING_DOC_YEAR", "Рік", "Рік реєстрації документа", false, false, 1, "EXTRACT(YEAR FROM D.OUTGOING_DOC_DATE)", 40, nullptr},
    {"OUTGOING_DOC_MONTH", "Місяць", "Місяць реєстрацій документа", false, false, 1, "EXTRACT(MONTH FROM D.OUTGOING_DOC_DATE)", 30, nullptr},
    {"OUTGOING_DOC_NUM", "Номер", "Реєстраційний номер документа", true, false, 1, "D.OUTGOING_DOC_NUM", 50, nullptr},
    {"OUTGOING_DOC_INDEX", "Індекс", "Індекс документа", false, false, 1, "D.OUTGOING_DOC_INDEX", 80, nullptr},
    {"DOC_TYPE_CODE", "Код", "Код типу документа", false, false, 1, "D.DOC_TYPE_CODE", 40, "D.DOC_TYPE_ID"},
    {"DOC_TYPE_NAME", "Назва", "Назва типу документа", false, false, 1, "D.DOC_TYPE_NAME", 100, "D.DOC_TYPE_ID"},
    {"INCOMING_DOC_NUM", "Вхідний документ|Номер", "Номер вхідного документа", false, false, 1, "D.INCOMING_DOC_NUM", 70, nullptr},
    {"INCOMING_DOC_DATE", "Вхідний документ|Дата", "Дата вхідного документа", false, false, 1, "D.INCOMING_DOC_DATE", 70, nullptr},
    {"DOC_CONTENT", "Стислий зміст", "Стислий зміст документа", true, false, 1, "D.DOC_CONTENT", 300, nullptr},
    {"PAGES_COUNT", "Аркушів", "Кількість аркушів", true, false, 1, "D.PAGES_COUNT", 58, nullptr},
    {"DOC_ATTACHMENT", "Додатки", "Додатки до документа", false, false, 1, "D.DOC_ATTACHMENT", 120, nullptr},
    {"FILE_NUMBER", "Справа", "Номер справи", false, false, 1, "D.FILE_NUMBER", 60, nullptr},
    {"VOLUME_NUMBER", "Том", "Номер тома", false, false, 1, "D.VOLUME_NUMBER", 40, nullptr},
    {"PAGE_NUMBER", "Сторінка", "Номер сторінки", false, false, 1, "D.PAGE_NUMBER", 50, nullptr},
    {"ADD_OUTGOING_DOC_CLASSIFY_CODE", "КДК", "Код за додатковою класифікацією", false, false, 1,
     "D.ADD_OUTGOING_DOC_CLASSIFY_CODE", 50, "D.ADD_OUTGOING_DOC_CLASSIFY_ID"},
    {"ADD_OUTGOING_DOC_CLASSIFY_NAME", "Назва ДК", "Назва за додатковою класифікацією", false, false, 1,
     "D.ADD_OUTGOING_DOC_CLASSIFY_NAME", 120, "D.ADD_OUTGOING_DOC_CLASSIFY_ID"},
    {"NOMENCLATURE_CODE", "КНС", "Код за номенклатурою справ", false, false, 1, "D.NOMENCLATURE_CODE", 50, "D.NOMENCLATURE_ID"},
    {"NOMENCLATURE_NAME", "ННС", "Назва за номенклатурою справ", false, false, 1, "D.NOMENCLATURE_NAME", 120, "D.NOMENCLATURE_ID"},
    {"VENALITY_INFO", "Кр", "Факти корупції", false, false, 1, "D.VENALITY_INFO", 21, nullptr},
    {"OUTGOING_DOC_QUARTER", "Квартал", "Квартал реєстрації документа", false, false, 1,
     "CEIL(EXTRACT(MONTH FROM D.OUTGOING_DOC_DATE)/3.0)", 30, nullptr},
    {"REG_JOURNAL_CODE", "Код журналу", "Код реєстраційного журналу", false, false, 1, "D.REG_JOURNAL_CODE", 60, "D.REG_JOURNAL_ID"},
    {"REG_JOURNAL_NAME", "Назва журналу", "Назва реєстраційного журналу", false, false, 1, "D.REG_JOURNAL_NAME", 120,
     "D.REG_JOURNAL_ID"},
    {"ORIGINALS", "О", "Ознака наявності оригіналів документів", false, false, 2,
     "O.ORIGINALS", 21, nullptr},
    {"MAILING_LIST", "Розсилання", "Перелік кореспондертів, яким спрямовано документ", false, false, 4, "ML.MAILING_LIST",
     200, nullptr},
    {"AFFIRMATION_SIGN", "Засвідчення", "Перелік осіб, що засвідчили документ", false, false, 8, "S1.SIGNATURES_LIST", 150,
     nullptr},
    {"EXECUTIVE_SIGN", "Підготовка", "Перелік осіб, що підготували документ", false, false, 16, "S2.SIGNATURES_LIST", 150,
     nullptr},
    {"ADJUSTMENT_SIGN", "Узгодження", "Перелік осіб, що узгодили документ", false, false, 32, "S3.SIGNATURES_LIST", 150,
     nullptr},
};

// The type must remain the first row, because the card's list skips it by position and not by
// name.
const TColumn kSignatureColumns[] = {
    {"SIGNATURE_TYPE", "П", "Тип підпису", true, true, 1, "SIGNATURE_TYPE", 21, nullptr},
    {"OFFICIAL_FULL_NAME", "Посадова особа", "Посадова особа", true, true, 1, "OFFICIAL_FULL_NAME", 200, nullptr},
    {"POST_CODE", "Код", "Код посади", false, false, 1, "POST_CODE", 50, nullptr},
    {"POST_NAME", "Посада", "Назва посади", false, false, 1, "POST_NAME", 150, nullptr},
    {"TELEPHONE", "Телефон", "Телефон посадової особи", false, false, 1, "TELEPHONE", 90, nullptr},
};

// SENDING_TYPES is a sum of bits that the expression turns into letters: 9 is 8 + 1 and reads
// "ПН". TRIM is needed around each part, since the empty branch of IIF is padded to the length of
// the letter and would leave a blank in the text.
const TColumn kMailingColumns[] = {
    {"CORRESPONDENT_NAME", "Кореспондент", "Кореспондент", true, true, 1, "CORRESPONDENT_NAME", 250, nullptr},
    {"SENDING_TYPES", "Відправка", "Варіанти відправки", false, false, 1,
     "TRIM(IIF(BIN_AND(SENDING_TYPES, 1)=1,'П',''))||TRIM(IIF(BIN_AND(SENDING_TYPES, 2)=2,'Е',''))||"
     "TRIM(IIF(BIN_AND(SENDING_TYPES, 4)=4,'Ф',''))||TRIM(IIF(BIN_AND(SENDING_TYPES, 8)=8,'Н',''))||"
     "TRIM(IIF(BIN_AND(SENDING_TYPES, 16)=16,'І',''))",
     60, nullptr},
    {"MAIL_ADDRESS", "Поштова адреса", "Поштова адреса кореспондента", false, false, 1, "MAIL_ADDRESS", 200, nullptr},
    {"EMAIL_ADDRESS", "Електронна адреса", "Електронна адреса кореспондента", false, false, 1, "EMAIL_ADDRESS", 150, nullptr},
    {"FAX_NUMBER", "Факс", "Номер факса", false, false, 1, "FAX_NUMBER", 90, nullptr},
    {"COURIER_NAME", "Кур'єр", "Дані про кур'єра", false, false, 1, "COURIER_NAME", 120, nullptr},
    {"OTHER_MAILING_TYPE", "Інший спосіб", "Інший спосіб відправлення", false, false, 1, "OTHER_MAILING_TYPE", 120, nullptr},
};

// From the column `first` on.
template <std::size_t N>
void declare(TDBExtGrid* grid, const TColumn (&columns)[N], QHash<const TDBExtGridColumn*, int>& groups,
             std::size_t first = 0)
{
    // The array's size comes from its type, so a row added to a table is picked up without a count
    // to maintain. A start at or past the end declares nothing.
    for (std::size_t i = first; i < N; ++i) {
        const TColumn& c = columns[i];
        // Field names are plain ASCII, but the captions are Ukrainian text in UTF-8 and must be
        // converted as such. The expression is converted the same way, as that of the sending
        // types holds Cyrillic letters.
        TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.caption),
                                                   QString::fromUtf8(c.expression), c.width);
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.visible);
        if (c.fixed)
            column->SetCanBeHide(false);
        if (c.idField)
            column->IdFieldName = QString::fromLatin1(c.idField);
        // The hash is keyed by the column's address, so an entry is of use only while that column
        // exists.
        groups.insert(column, c.group);
    }
}

} // namespace

// Adds to groups without clearing it first. The columns of the three grids go into the same hash,
// where the signature and mailing ones have group 1.
void DeclareOutgoingDocumentsColumns(TDBExtGrid* documents, TDBExtGrid* signatures, TDBExtGrid* mailingList,
                                     QHash<const TDBExtGridColumn*, int>& groups)
{
    declare(documents, kDocumentColumns, groups);
    // The additional properties get a bit each, doubled at every step: AP1 has 256, AP2 512 and
    // AP5 4096. They stay clear of the numbers 1 to 32 used in the document table, so groups can
    // be combined in one integer.
    int group = 256;
    for (const char* ap : {"AP1", "AP2", "AP3", "AP4", "AP5"}) {
        TDBExtGridColumn* column = documents->AddColumn(QString::fromLatin1(ap), _strAddProperty, QStringLiteral("''"), 140);
        column->Title.Hint = _strAddProperty;
        column->SetVisible(false);
        groups.insert(column, group);
        group <<= 1;
    }
    declare(signatures, kSignatureColumns, groups);
    declare(mailingList, kMailingColumns, groups);

    // The originals sign as a picture, the corruption sign as a tick, the signature types as letters.
    const QString tick = QString(QChar(0x221A));
    // Finds the column by the field name declared above and uses it at once. Renaming a field in a
    // table means changing the name here too; the same goes for the two lookups below.
    TDBExtGridColumn* originals = FindExtColumn(documents, QStringLiteral("ORIGINALS"));
    // Seven empty entries come first, which puts the key "1" at index 7. Changing their number
    // moves the key to another place in the list.
    originals->KeyList = QStringList(7, QString()) << QStringLiteral("1");
    SetLookupColumnLists(originals, tick, Csr::_strDocumentHasOriginals, false, GetCommonImageList());
    originals->ImageList = GetCommonImageList();
    originals->AutoFitColWidth = false;
    TDBExtGridColumn* venality = FindExtColumn(documents, QStringLiteral("VENALITY_INFO"));
    // The key and pick lists match by position: 0 shows an empty cell and 1 the tick.
    venality->KeyList = {QStringLiteral("0"), QStringLiteral("1")};
    venality->PickList = {QString(), tick};
    venality->AutoFitColWidth = false;
    TDBExtGridColumn* type = FindExtColumn(signatures, QStringLiteral("SIGNATURE_TYPE"));
    // The keys stand in the same order as the letters, so type 2 is shown as "У".
    type->KeyList = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    SetLookupColumnTexts(type, _strSignatureTypesKeyList);
    type->AutoFitColWidth = false;
}

// Fills one list of a card, with signatures choosing between the signature and the mailing
// columns.
void DeclareOutgoingItemColumns(TDBExtGrid* grid, bool signatures)
{
    // Only declare needs this hash. A card's list has no use for the groups, so they are dropped
    // on return.
    QHash<const TDBExtGridColumn*, int> groups;
    // A card's signature list holds one type: the type column is left out.
    if (signatures)
        declare(grid, kSignatureColumns, groups, 1);
    else
        declare(grid, kMailingColumns, groups);
    // The tables hide several columns at the start, as suits the register. A card's list shows
    // each column it was given, so the starting state is overridden here, after the declaration.
    for (int i = 0; i < grid->Columns().Count(); ++i)
        grid->Columns()[i]->SetVisible(true);
}
