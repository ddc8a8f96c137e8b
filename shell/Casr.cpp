/*
 * Defines the Ukrainian captions, hints and result messages of the client actions, together with
 * their shortcuts. The texts of one action stand together, and only the actions with a ShortCut
 * constant have a key here.
 */
#include "shell/Casr.h"

namespace Casr {
const ResourceString _strNumQuestionsCaption{"Casr", "Кількість питань"};
const ResourceString _strNumQuestionsHint{"Casr", "Підрахувати кількість питань, що порушені у зверненнях"};
// %u takes the count as an unsigned number: with 12 counted the text ends in "12". A translation
// must keep it.
const ResourceString _strNumQuestionsMessage{"Casr", "Кількість питань: %u"};
const ResourceString _strNumDeclarantsCaption{"Casr", "Кількість громадян"};
const ResourceString _strNumDeclarantsHint{"Casr", "Підрахувати кількість громадян, що звернулися"};
const ResourceString _strNumDeclarantsMessage{"Casr", "Кількість громадян: %u"};
const ResourceString _strRegJournalsCaption{"Casr", "Реєстраційний журнал"};
const ResourceString _strRegJournalsHint{"Casr", "Встановити поточний реєстраційний журнал"};
// Key names stay in this English form, since the text is read as a key sequence and not shown as
// prose.
const ResourceString _strRegJournalsShortCut{"Casr", "Ctrl+J"};
const ResourceString _strAddRegJournalsCaption{"Casr", "Додаткові журнали"};
const ResourceString _strAddRegJournalsHint{"Casr", "Вибір додаткових реєстраційних журналів"};
// The key of the current journal with Shift added, so a change to one should keep the two
// distinct.
const ResourceString _strAddRegJournalsShortCut{"Casr", "Shift+Ctrl+J"};
const ResourceString _strChangeDocRegJournalCaption{"Casr", "Перенести в інший журнал"};
const ResourceString _strChangeDocRegJournalHint{"Casr", "Перенести документ в інший реєстраційний журнал"};
const ResourceString _strDocumentsRegCaption{"Casr", "Реєстр документів"};
const ResourceString _strDocumentsRegHint{"Casr", "Реєстр документів, зареєстрованих в поточному реєстраційному журналі"};
const ResourceString _strCommonDocInfoCaption{"Casr", "Інформація про документ"};
const ResourceString _strCommonDocInfoHint{"Casr", "Загальна інформація про обраний документ або документи"};
const ResourceString _strCommonDocInfoShortCut{"Casr", "Shift+Ctrl+F7"};
} // namespace Casr
