#pragma once
// The record actions of the list handbook window: the action log of the current record, the
// deletion of the selected records, the hand-over of add, duplicate and edit to the editing of
// the window's handbook, the print of a group pack's contents, and the three pairs of windows
// the other command joins (a pack and its groups, a group and its content, a mailing-list
// template and its entries).
#include "framework/forms/DBExtActions.h"

#include <cstdint>

class TSimpleListHandbooks;

namespace rz::lists {

void DoListHandbookRecordAction(TSimpleListHandbooks& window, TDBActionClass actionClass, TDBFCustomAction* action);

// Whether the window's handbook has its editing here, with the editor it needs registered:
// without it add, duplicate and edit are not offered.
bool HasListHandbookEditing(std::int32_t windowCode);

void DeleteListHandbookRecords(TSimpleListHandbooks& window);
void PrintGroupPack(TSimpleListHandbooks& window, TDBActionClass actionClass);
void OpenPackGroups(TSimpleListHandbooks& window);
void EditGroupContent(TSimpleListHandbooks& window);
void OpenTemplateContent(TSimpleListHandbooks& window);

} // namespace rz::lists
