#pragma once
// The selectors and groups the extended selections of documents and of tasks have in common, each
// defined once with its name, captions and selection window: the contents and the persons who
// certified, prepared and agreed a signed document (outgoing and dispositive documents), the
// document types and the nomenclature; the conditions on the tasks (their contents, managers,
// curators and executives) and on the incoming documents they are given on (the ways they came
// in, the correspondents, their addresses, the addressees, the contents) that the incoming
// register's and the task register's selections share; and the group of the originals.
#include "lookups/FilterSelectors.h"

class TLazyCheckBox;
class TLazyGroupBox;

namespace DocumentFilterSelectors {

// Of signed documents.
extern const TFlexSelectorDef DocContent;
extern const TFlexSelectorDef Affirmations;
extern const TFlexSelectorDef Executives;
extern const TFlexSelectorDef Adjustments;
extern const THardSelectorDef DocumentTypes;
extern const THardSelectorDef Nomenclature;

// Of tasks and of the incoming documents they are given on.
extern const TFlexSelectorDef TaskContents;
extern const THardSelectorDef TaskManagers;
extern const THardSelectorDef TaskCurators;
extern const THardSelectorDef TaskExecutives;
extern const THardSelectorDef ObtainingTypes;
extern const TFlexSelectorDef IncomingCorrespondents;
extern const TFlexSelectorDef IncomingAddresses;
extern const TFlexSelectorDef IncomingDirectTo;
extern const TFlexSelectorDef IncomingDocContent;

} // namespace DocumentFilterSelectors

// The group "Оригнали" with its boxes "Є" and "Нема" (bits 1 and 2 of the originals' condition).
TLazyGroupBox* MakeOriginalsGroup(QWidget* parent, const char* name, TLazyCheckBox*& exists, TLazyCheckBox*& notExists);
