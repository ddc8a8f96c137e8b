#pragma once
// Texts of the client actions: the captions, hints and shortcuts of the registers' counts, the
// registration-journal commands and the two document reports, and the result messages of the
// counts. A shortcut is kept as text; an empty text gives the action none.
#include "platform/ResourceString.h"

namespace Casr {
extern const ResourceString _strNumQuestionsCaption;
extern const ResourceString _strNumQuestionsHint;
extern const ResourceString _strNumQuestionsMessage;
extern const ResourceString _strNumDeclarantsCaption;
extern const ResourceString _strNumDeclarantsHint;
extern const ResourceString _strNumDeclarantsMessage;
extern const ResourceString _strRegJournalsCaption;
extern const ResourceString _strRegJournalsHint;
extern const ResourceString _strRegJournalsShortCut;
extern const ResourceString _strAddRegJournalsCaption;
extern const ResourceString _strAddRegJournalsHint;
extern const ResourceString _strAddRegJournalsShortCut;
extern const ResourceString _strChangeDocRegJournalCaption;
extern const ResourceString _strChangeDocRegJournalHint;
extern const ResourceString _strDocumentsRegCaption;
extern const ResourceString _strDocumentsRegHint;
extern const ResourceString _strCommonDocInfoCaption;
extern const ResourceString _strCommonDocInfoHint;
extern const ResourceString _strCommonDocInfoShortCut;
} // namespace Casr
