#pragma once
// The eight handbooks of the data-by-categories window and every statement the window runs on
// them. Each kind owns one root category (CATEGORY_ID = kind + 1) and is described by one row
// of the kind table: its logical object for the access procedures, its table, key and view,
// its delete questions, the code of its record-action family and of its category handbook.
// The access values of a row are read from the database on every refresh; everything else is
// fixed.
//
// Ids reach the statements only as integers, cut into IN lists of at most 1000; the filter
// texts become LIKE patterns through the framework's quoting; every other value is a
// parameter. A statement over an empty id list is empty, so that nothing runs without its
// condition.
#include "framework/foundation/QueryDescription.h"
#include "platform/ResourceString.h"
#include "platform/Variants.h"

#include <QString>

#include <array>
#include <cstdint>

enum TCategoryItemsKind : int {
    cikOfficials,
    cikExecutives,
    cikAccountableOrgs,
    cikAdminUnits,
    cikQuestions,
    cikCorrespondents,
    cikDocTypes,
    cikNomAffairs,
};
inline constexpr int kCategoryItemsKindCount = 8;

struct TCategoryItemsKindDescriptor {
    std::int32_t AccessGroup = 0;
    std::int32_t AccessRights = -1; // bit 0: the kind's categories are shown
    const char* AccessCode = "";
    std::int32_t AccessParams = 0;  // bit 0: rights are computed record by record
    const char* TableName = "";
    const char* KeyField = "";
    const char* ViewName = "";
    const ResourceString* DeleteConfirm = nullptr;
    const ResourceString* DeleteManyConfirm = nullptr;
    std::int32_t HandbookCode = 0;
    std::int32_t CategoriesWindowCode = 0;
};

// The kind table; its access values are the latest the window read.
std::array<TCategoryItemsKindDescriptor, kCategoryItemsKindCount>& CategoryItemsKinds();
// The kind table as it starts (the access values at their defaults).
const std::array<TCategoryItemsKindDescriptor, kCategoryItemsKindCount>& DefaultCategoryItemsKinds();
// The kind of a root category id (1..8), -1 for any other.
int CategoryItemsKindOfRoot(const Variant& rootId);
bool IsCategoryItemsKind(int kind);

// The query kinds of the record statements of one kind.
constexpr TQueryKind CategoryItemReadKind(int kind) { return TQueryKind(TQueryOperation::ReadRecord, kind); }
constexpr TQueryKind CategoryItemInsertKind(int kind) { return TQueryKind(TQueryOperation::Insert, kind); }
constexpr TQueryKind CategoryItemUpdateKind(int kind) { return TQueryKind(TQueryOperation::Update, kind); }
inline constexpr TQueryKind qkCategoryItemsDelete{TQueryOperation::Delete};

namespace rz::handbooks {

// What the list statement is built from besides the kind.
struct TCategoryItemsListRequest {
    int Kind = -1;
    QString Fields;
    QString OrderBy;          // the grid's ORDER BY clause, or empty
    QString ExtraCondition;
    QString CodeMask = QStringLiteral("%");
    QString NameMask = QStringLiteral("%");
    bool DontUseCategories = false;
    bool ShowPassiveNames = false;
    bool CategoryIsNull = false; // the selected node carries no category id
    QString LeftDelimiter;
    QString RightDelimiter;
};

// The condition that the field is one of the ids (integers only), in IN lists of at most 1000:
// Firebird refuses much longer ones. Empty for a list without an id.
QString IdListCondition(const QString& connector, const QString& field, const QString& ids);

// The access values of one kind (:OBJECTCODE).
QString CategoryItemsAccessText(int kind);
// The access values of every kind in one statement: each kind's own statement, its code bound
// as :OBJECTCODE0 … :OBJECTCODE7, its row led by its kind as KIND.
QString CategoryItemsAllAccessText();
// The list of the kind (:CATEGORYID, :HBACCESSGROUP, :BASEACCESSRIGHTS); empty without a kind.
QString CategoryItemsListText(const TCategoryItemsListRequest& request);
// One list row again, keeping the rights the list gave it (:ACCESS_RIGHTS, :ID).
QString CategoryItemsRefreshText(int kind, const QString& fields);
QString CategoryItemsDeleteText(int kind, const QString& ids);
// The select list and the extra condition of the access check over the ids (:ACCESSMASK).
QString CategoryItemsAccessCheckFields();
QString CategoryItemsIdCondition(const QString& ids);
QString CategoryItemsLockText(int kind, const QString& ids);
QString CategoryItemsPathText();
QString CategoryItemReadText(int kind);
QString CategoryItemInsertText(int kind);
// One record (:ID) with every column, or, for a batch, the head's columns over the ids.
QString CategoryItemUpdateText(int kind, bool batch, const QString& ids);
QString QuestionTermByLawText();
QString AdminUnitDuplicateText();

} // namespace rz::handbooks
