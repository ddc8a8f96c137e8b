#include "framework/pickers/Dbmsr.h"

namespace Dbmsr {

const ResourceString _strItemsList{"Dbmsr", "Перелік"};
const ResourceString _strItemsEmpty{"Dbmsr", "Порожні"};
const ResourceString _strItemsAll{"Dbmsr", "Всі"};
const ResourceString _strItemsExclude{"Dbmsr", "Виключити"};
const ResourceString _strItemsOther{"Dbmsr", "Інше"};
const ResourceString _strEditCaption{"Dbmsr", "Редагувати"};
const ResourceString _strEditHint{"Dbmsr", "Редагувати перелік"};
const ResourceString _strClearCaption{"Dbmsr", "Очистити"};
const ResourceString _strClearHint{"Dbmsr", "Очистити перелік"};
const ResourceString _strClearWarning{"Dbmsr",
                                      "Ви дійсно бажаєте очистити перелік вариантів для формування вибірки?"};

} // namespace Dbmsr
