#pragma once
// Texts of the document registers' printouts: the functions their templates' scripts call and
// the refusal of one report over several journals.
#include "platform/ResourceString.h"

namespace Rufsr {
extern const ResourceString _strAddDocProperties;
extern const ResourceString _strGetDocumentAddProperty;
extern const ResourceString _strGetDocumentTasksList;
extern const ResourceString _strGetDocumentExecutivesList;
extern const ResourceString _strMultiJournalReportError;
}
