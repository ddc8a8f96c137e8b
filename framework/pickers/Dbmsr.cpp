/*
 * Holds the Ukrainian texts as constants that pair the name "Dbmsr" with the text itself. The
 * header has to stay included here: a namespace-level const has internal linkage in C++, and the
 * extern declarations are what let other files link to these objects.
 */
#include "framework/pickers/Dbmsr.h"

namespace Dbmsr {

const ResourceString _strItemsList{"Dbmsr", "Перелік"};
const ResourceString _strItemsEmpty{"Dbmsr", "Порожні"};
const ResourceString _strItemsAll{"Dbmsr", "Всі"};
const ResourceString _strItemsLike{"Dbmsr", "Схожі"};
const ResourceString _strItemsExclude{"Dbmsr", "Виключити"};
const ResourceString _strItemsOther{"Dbmsr", "Інше"};
const ResourceString _strEditCaption{"Dbmsr", "Редагувати"};
const ResourceString _strEditHint{"Dbmsr", "Редагувати перелік"};
const ResourceString _strClearCaption{"Dbmsr", "Очистити"};
const ResourceString _strClearHint{"Dbmsr", "Очистити перелік"};
const ResourceString _strClearWarning{"Dbmsr",
                                      "Ви дійсно бажаєте очистити перелік вариантів для формування вибірки?"};
const ResourceString _strCommitCaption{"Dbmsr", "Прийняти"};
const ResourceString _strCommitHint{"Dbmsr", "Прийняти обрані параметри формування вибірки"};
const ResourceString _strCancelCaption{"Dbmsr", "Скасувати"};
const ResourceString _strCancelHint{"Dbmsr", "Скасувати поточний вибір"};
const ResourceString _strHelpCaption{"Dbmsr", "Допомога"};
const ResourceString _strHelpHint{"Dbmsr", "Контекстна допомога"};
const ResourceString _strSearchItem{"Dbmsr", "Елемент пошуку"};
const ResourceString _strSearchItemAdd{"Dbmsr", "Додавання елемента пошуку"};
const ResourceString _strSearchItemEdit{"Dbmsr", "Редагування елемента пошуку"};
// The %s takes the search item's text, so a caller has to format this question with exactly one
// string. The same holds for _strSearchItemEM2, while _strSearchItemEM1 takes none; a translation
// must keep the placeholder.
const ResourceString _strSearchItemDC{"Dbmsr", "Ви дійсно бажаєте видалити елемент пошуку \"%s\"?"};
const ResourceString _strSearchItemEM1{"Dbmsr", "Невірний елемент пошуку."};
const ResourceString _strSearchItemEM2{"Dbmsr", "Елемент пошуку \"%s\" вже існує."};

} // namespace Dbmsr
