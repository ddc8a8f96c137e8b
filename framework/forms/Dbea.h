#pragma once
// Captions, hints and shortcut texts of the edit actions that change case and recode keyboard
// layouts. The shortcut texts are empty: no action has a shortcut unless a translation gives one.
#include "platform/ResourceString.h"

namespace Dbea {

extern const ResourceString _strUpperCaseCaption;
extern const ResourceString _strUpperCaseHint;
extern const ResourceString _strUpperCaseShortCut;
extern const ResourceString _strLowerCaseCaption;
extern const ResourceString _strLowerCaseHint;
extern const ResourceString _strLowerCaseShortCut;
extern const ResourceString _strChangeCaseCaption;
extern const ResourceString _strChangeCaseHint;
extern const ResourceString _strChangeCaseShortCut;
extern const ResourceString _strDecodeRusToEngCaption;
extern const ResourceString _strDecodeRusToEngHint;
extern const ResourceString _strDecodeRusToEngShortCut;
extern const ResourceString _strDecodeRusToUkrCaption;
extern const ResourceString _strDecodeRusToUkrHint;
extern const ResourceString _strDecodeRusToUkrShortCut;
extern const ResourceString _strDecodeEngToRusCaption;
extern const ResourceString _strDecodeEngToRusHint;
extern const ResourceString _strDecodeEngToRusShortCut;
extern const ResourceString _strDecodeEngToUkrCaption;
extern const ResourceString _strDecodeEngToUkrHint;
extern const ResourceString _strDecodeEngToUkrShortCut;
extern const ResourceString _strDecodeUkrToRusCaption;
extern const ResourceString _strDecodeUkrToRusHint;
extern const ResourceString _strDecodeUkrToRusShortCut;
extern const ResourceString _strDecodeUkrToEngCaption;
extern const ResourceString _strDecodeUkrToEngHint;
extern const ResourceString _strDecodeUkrToEngShortCut;

} // namespace Dbea
