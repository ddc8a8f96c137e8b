/*
 * Holds the Ukrainian texts that several units of the incoming card show, all under the
 * "IncomingDocEditor" group. None has a placeholder, so a caller can show a text as it stands,
 * without Format.
 */
#include "documents/incoming/card/Idcsr.h"

namespace Idcsr {

// The header's extern declarations give these constants external linkage. A namespace-scope const
// is otherwise private to its unit, so a text defined here without its declaration there would not
// link elsewhere.
const ResourceString _strIncomingDocEM1{"IncomingDocEditor", "Невірний номер вхідного документа."};
const ResourceString _strIncomingDocEM5{"IncomingDocEditor", "Не визначено кореспондента."};
const ResourceString _strIncomingDocEM9{"IncomingDocEditor", "Не визначено кількість сторінок вхідного документа."};
const ResourceString _strIncomingDocEM13{"IncomingDocEditor",
                                         "Дата зачинення документа не може бути раніш за дату передачі на виконання."};
const ResourceString _strIncomingDocEM15{"IncomingDocEditor",
                                         "Дата вихідного документа не може бути раніш за дату реєстрації документа."};
const ResourceString _strIncomingDocEM16{"IncomingDocEditor", "Не вказано номер вихідного документа."};

const ResourceString _strNoTaskBeforeTransfer{"IncomingDocEditor",
                                              "Доручення надаються після передачі документа на розгляд керівнику: "
                                              "позначте «Переданий на розгляд керівнику»."};
const ResourceString _strNoTaskOnClosed{"IncomingDocEditor", "Документ закрито: доручення за ним не надаються."};
const ResourceString _strNoTaskRight{"IncomingDocEditor", "Немає права надавати доручення за документом."};

} // namespace Idcsr
