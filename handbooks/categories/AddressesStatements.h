#pragma once
// The statements of the handbook of geonyms, built from its filter and the grid's ids. Ids
// reach the text only as integers; names and comments only as parameters.
#include <QString>

class TAddressesFilter;

namespace rz::handbooks {

// The list (or, with the field list "COUNT(*) AS RESULT" and no order, the count) over
// ADDRESSES_VIEW A: the subtree of the filter's parent, the name items, the unit and the type.
QString AddressesListText(const TAddressesFilter& filter, const QString& fields, const QString& orderBy,
                          const QString& leftDelimiter, const QString& rightDelimiter);

// The rows to edit, locked in the work transaction; empty for an empty list.
QString AddressesLockText(const QString& ids);
// The deletion of the listed geonyms, cut into lists of 1000; empty for an empty list.
QString AddressesDeleteText(const QString& ids);
// One geonym with its parent's text and unit and its type's name, for the editor.
QString AddressReadText(qint64 id);
// The update of one geonym (:PARENT,:TYPE_ID,:TYPE_POS,:ADMIN_UNIT_ID,:NAME,:COMMENT,:ID).
QString AddressUpdateText();
// The new parent (:PARENT) of the listed geonyms that the loop rule lets take it; empty for an
// empty list.
QString AddressesReparentText(const QString& ids);
// How many of the listed geonyms the loop rule keeps from the parent :PARENT.
QString AddressesRefusedParentText(const QString& ids);
QString AddressInsertText();

// The editors' checks.
QString AddressDuplicateCountText(bool hasParent, qint64 parentId);
QString AddressLoopBackText();
QString AddressTypeDuplicateCountText(qint64 ownId);

} // namespace rz::handbooks
