/*
 * Defines the constants that the header declares, as plain data with no functions. The include has
 * a second role: a const object at namespace scope has internal linkage by default, and the extern
 * declarations in the header give these external linkage, so a constant added here without one
 * cannot be linked from other sources.
 */
#include "framework/forms/Dbea.h"

namespace Dbea {

// The Cyrillic texts are narrow literals, so their bytes depend on the encoding in which the
// compiler reads and stores them.
const ResourceString _strUpperCaseCaption{"Dbea", "Усі прописні"};
const ResourceString _strUpperCaseHint{"Dbea", "Змінити регістр тексту на прописні"};
const ResourceString _strUpperCaseShortCut{"Dbea", ""};
const ResourceString _strLowerCaseCaption{"Dbea", "Усі рядкові"};
const ResourceString _strLowerCaseHint{"Dbea", "Змінити регістр тексту на рядкові"};
const ResourceString _strLowerCaseShortCut{"Dbea", ""};
const ResourceString _strChangeCaseCaption{"Dbea", "Змінити регістр"};
const ResourceString _strChangeCaseHint{"Dbea", "Змінити регістр букв на протилежний"};
const ResourceString _strChangeCaseShortCut{"Dbea", ""};
// The left name is the layout the text was typed in, the right one the language meant: "руддщ"
// stands for "hello".
const ResourceString _strDecodeRusToEngCaption{"Dbea", "Російська -> Англійська"};
const ResourceString _strDecodeRusToEngHint{"Dbea", "Декодувати англійський текст, набраний російськими літерами"};
const ResourceString _strDecodeRusToEngShortCut{"Dbea", ""};
const ResourceString _strDecodeRusToUkrCaption{"Dbea", "Російська -> Українська"};
const ResourceString _strDecodeRusToUkrHint{"Dbea", "Декодувати український текст, набраний російськими літерами"};
const ResourceString _strDecodeRusToUkrShortCut{"Dbea", ""};
const ResourceString _strDecodeEngToRusCaption{"Dbea", "Англійська -> Російська"};
const ResourceString _strDecodeEngToRusHint{"Dbea", "Декодувати російський текст, набраний англійськими літерами"};
const ResourceString _strDecodeEngToRusShortCut{"Dbea", ""};
// By the same rule "ghbdsn" stands for "привіт".
const ResourceString _strDecodeEngToUkrCaption{"Dbea", "Англійська -> Українська"};
const ResourceString _strDecodeEngToUkrHint{"Dbea", "Декодувати український текст, набраний англійськими літерами"};
const ResourceString _strDecodeEngToUkrShortCut{"Dbea", ""};
// These two layouts share most keys but differ in a few, such as і against ы: "сін" stands for
// "сын".
const ResourceString _strDecodeUkrToRusCaption{"Dbea", "Українська -> Російська"};
const ResourceString _strDecodeUkrToRusHint{"Dbea", "Декодувати російський текст, набраний українськими літерами"};
const ResourceString _strDecodeUkrToRusShortCut{"Dbea", ""};
const ResourceString _strDecodeUkrToEngCaption{"Dbea", "Українська -> Англійська"};
const ResourceString _strDecodeUkrToEngHint{"Dbea", "Декодувати англійський текст, набраний українськими літерами"};
const ResourceString _strDecodeUkrToEngShortCut{"Dbea", ""};

} // namespace Dbea
