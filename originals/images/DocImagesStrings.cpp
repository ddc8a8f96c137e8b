#include "originals/images/DocImagesStrings.h"

namespace Disr {
const ResourceString _strExtCoderNoCommand{"Disr", "Не визначено команду виклику зовнішнього кодера."};
const ResourceString _strExtCoderRunError{"Disr", "Помилка під час виклику зовнішнього кодера: %s"};
const ResourceString _strExtViewerRunError{"Disr", "Помилка під час виклику зовнішнього переглядача: %s"};
const ResourceString _strExtEditorRunError{"Disr", "Помилка під час виклику зовнішнього редактора: %s"};
const ResourceString _strExtCoderNoProgram{"Disr", "На комп’ютері відсутнє програмне забезпечення для роботи з обраним документом."};
const ResourceString _strExtCoderEmptyResult{"Disr", "файл результату порожній"};
const ResourceString _strExtCoderExitCode{"Disr", "код завершення %d"};
const ResourceString _strExtCoderWaitCaption{"Disr", "Зовнішня програма"};
const ResourceString _strExtCoderWaitText{"Disr", "Зачекайте, доки зовнішня програма завершить роботу…"};
const ResourceString _strExtCoderAbort{"Disr", "Перервати"};
const ResourceString _strExtCodecParamsCaption{"Disr", "Параметри зовнішнього кодека"};
const ResourceString _strExtCodecEM1{"Disr", "Не вказано тип файлів."};
const ResourceString _strExtCodecEM2{"Disr", "Не вказано команду декодування."};
const ResourceString _strExtCodecEM3{"Disr", "Не вказано команду кодування."};
const ResourceString _strExtCodecCM2{"Disr", "Не вказано команду декодування. Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strExtCodecCM3{"Disr", "Не вказано команду кодування. Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strViewCommand{"Disr", "Команда перегляду"};
const ResourceString _strEditCommand{"Disr", "Команда редагування"};
const ResourceString _strJPEGParamsCaption{"Disr", "Параметри кодування JPEG"};
const ResourceString _strTIFFParamsCaption{"Disr", "Параметри кодування TIFF"};
const ResourceString _strCommit{"Disr", "Прийняти"};
const ResourceString _strCommitHint{"Disr", "Прийняти поточні дані"};
const ResourceString _strCancel{"Disr", "Скасувати"};
const ResourceString _strCancelHint{"Disr", "Скасувати поточні дані"};
}
