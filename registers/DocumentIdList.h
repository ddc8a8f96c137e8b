#pragma once
// The chosen documents of a register as a condition on their key that holds any number of
// them: the identifiers are handed to the server as one bound text and kept there for the
// transaction (SYS$STOREINTEGERLIST), and the condition reads them by the list's call number.
// A statement built from a whole selected register thus stays short, and no text of the list
// ever becomes part of a statement.
#include <QString>
#include <QStringList>

class TIBTransaction;

// The items of a list of integers separated by ",", blanks around them dropped, empty items
// skipped; false when an item is not an integer (the list is then left as far as it was read).
bool SplitIdList(const QString& ids, QStringList* items = nullptr);

// Stores the identifiers in the transaction (started when it is not active) and answers
// "<field> IN (SELECT ITEM FROM SYS_INTEGER_LIST_ITEMS WHERE LIST_CALL_ID=<n>)"; an empty text
// for a list without items. The rows go with the transaction's end: a condition is used in the
// transaction it was stored in. Raises Exception for an item that is not an integer, and
// EIBError as the server answers.
QString StoreIdListCondition(TIBTransaction* transaction, const QString& field, const QString& ids);
