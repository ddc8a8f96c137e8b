#pragma once
// The editing of thirteen list handbooks: control and consideration variants, consideration
// results, posts, obtaining types, declarant categories and social statuses, geonym types,
// mailing-list templates and additional-property descriptions (add, duplicate, edit), the
// categories of organisations, registration journals, group packs and the selection groups of
// a pack (add, edit). Each fills its record holder, shows its dialog or
// editor, and writes the record itself in the window's work transaction: a new one through its
// insert procedure (the list is then queried again on the new key), an existing one under the
// lock taken before the dialog opened. Every way out that writes nothing rolls the work
// transaction back, a failure included; a database error is reported with the window code
// (reading), + 0x10000 (insert) or + 0x10001 (update).
#include "framework/forms/DBExtActions.h"

class TSimpleListHandbooks;

namespace rz::lists {

void EditComplControlType(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditConsiderationResult(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditDeclarantCategory(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditSocialStatus(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditAddressType(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditMailingListTemplate(TSimpleListHandbooks& window, TDBActionClass actionClass);
// The categories of organisations: one name each; a new one is never the office's own.
void EditDeptCategory(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditGroupPack(TSimpleListHandbooks& window, TDBActionClass actionClass);
void EditDataGroup(TSimpleListHandbooks& window, TDBActionClass actionClass);
// The posts (name and code in the two-text dialog) and the obtaining types (their editor).
void DoPostAction(TSimpleListHandbooks& window, TDBActionClass actionClass);
void DoObtainTypeAction(TSimpleListHandbooks& window, TDBActionClass actionClass);
// The descriptions of the additional properties (add, duplicate, edit through their editor).
void DoAddPropertyInfoAction(TSimpleListHandbooks& window, TDBActionClass actionClass);
// The registration journals (add and edit through the journal's editor, which inserts a new
// journal itself in the work transaction; the row is then written once more with what was
// accepted and everything committed together).
void DoRegJournalAction(TSimpleListHandbooks& window, TDBActionClass actionClass);

} // namespace rz::lists
