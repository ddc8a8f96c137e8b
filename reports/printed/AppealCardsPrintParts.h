#pragma once
// What the two printouts of appeals' cards share (the registration-control cards and the
// additional-control cards): the indented check boxes of what is printed, the tasks' filter of the cards, behind a button on its own row that
// opens the card task filter over the dialog's period and masks, with the masks kept in the
// dialog's settings; and the search of the chosen appeals among the register's rows, by their
// numbers within the current journal.
#include "framework/forms/DBExtForm.h"
#include "reports/engine/CardsChoice.h"

#include <cstdint>
#include <functional>

class QBoxLayout;
class QPushButton;
class TLazyCheckBox;
class TBaseRegistryController;

// A check box of the dialog's group of what is printed, on a row of the group's layout indented
// (design pixels) under the box it details, checked or not; `changed` runs on each toggle.
TLazyCheckBox* AddIndentedCheckBox(TDBExtForm* dialog, QWidget* group, QBoxLayout* layout, const char* name,
                                   const QString& caption, const QString& hint, bool checked, int indent,
                                   const std::function<void()>& changed);
// The button "Відбір доручень" on a row of its own at the end of the layout, indented under the
// boxes it belongs to.
QPushButton* AddCardTasksFilterButton(TDBExtForm* dialog, QWidget* parent, QBoxLayout* layout,
                                      std::function<void()> clicked);
// The masks under "TaskStagesFilter" and "TaskTypesFilter" (127 and 14 by default).
void ReadCardTasksMasks(TBaseRegistryController& store, std::int32_t& stagesMask, std::int32_t& typesMask);
void WriteCardTasksMasks(TBaseRegistryController& store, std::int32_t stagesMask, std::int32_t typesMask);

// The condition that keeps the numbers' search within the current journal.
extern const QString AppealCardsJournalCondition;
// The search of the appeals ("C") by their numbers in the register's statement, its parameters
// set as the register sets them, with the current journal as :CARDSJOURNALID.
TCardsNumbersSearch AppealCardsSearch(TDBExtGrid* grid, std::int32_t queryFlags, const TQueryTextBuilder& build,
                                      const TQueryParamsFiller& params, const Variant& journal);
