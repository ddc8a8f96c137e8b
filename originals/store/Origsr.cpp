#include "originals/store/Origsr.h"

namespace Disr {
const ResourceString _strDocImageCorrupt{"Disr", "Зображення пошкоджене"};
const ResourceString _strDocOriginalCorrupt{"Disr", "Оригінал документа пошкоджений"};
const ResourceString _strDocOriginalNotExists{"Disr", "Оригінал документа відсутній"};
const ResourceString _strImageEM3{"Disr", "Помилка при створенні тимчасового файлу"};
const ResourceString _strDocImageLoadError{"Disr", "Помилка при завантаженні зображення: %s"};
const ResourceString _strOriginalWayKeyList{"Disr", "І\nВ"};
const ResourceString _strOriginalFormatTypeKeyList{"Disr", "О\nФ"};
const ResourceString _strKilobyte{"Disr", "Кб"};
const ResourceString _strMegabyte{"Disr", "Мб"};
const ResourceString _strExtCodecEM{"Disr", "Помилка під час виклику зовнішнього кодера: %s"};
const ResourceString _strExtViewerEM{"Disr", "Помилка під час виклику зовнішнього переглядача: %s"};
const ResourceString _strExtEditorEM{"Disr", "Помилка під час виклику зовнішнього редактора: %s"};
const ResourceString _strExtCodecNoCommand{"Disr", "Не визначено команду виклику зовнішнього кодера."};
const ResourceString _strNoProgramForDocument{
    "Disr", "На комп’ютері відсутнє програмне забезпечення для роботи з обраним документом."};
const ResourceString _strOriginalNoExportRight{"Disr", "Немає права на експорт оригіналу «%s»."};
}
