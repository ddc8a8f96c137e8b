#pragma once
// Texts of the document registers' printouts: the functions their templates' scripts call, the
// refusal of one report over several journals and the questions of the two-sided cards.
#include "platform/ResourceString.h"

namespace Rufsr {
extern const ResourceString _strAddDocProperties;
extern const ResourceString _strGetDocumentAddProperty;
extern const ResourceString _strGetDocumentTasksList;
extern const ResourceString _strGetDocumentExecutivesList;
extern const ResourceString _strMultiJournalReportError;
extern const ResourceString _msgOverturnPage;
extern const ResourceString _strRegisterCardsEM1;
extern const ResourceString _strRegisterCardsEM4;
}
