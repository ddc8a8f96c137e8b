#include "originals/images/DocImagesStrings.h"

namespace Disr {
const ResourceString _strSaveImageChangesCM{"Disr", "Зображення було змінено. Ви дійсно бажаєте прийняти зроблені зміни?"};
const ResourceString _strImageDC{"Disr", "Ви дійсно бажаєте видалити поточне зображення?"};
const ResourceString _strImageEM1{"Disr", "Помилка при завантаженні зображення з файлу \"%s\""};
const ResourceString _strImageEM2{"Disr", "На диску %s недостатньо місця для збереження тимчасового зображення"};
const ResourceString _strImageEM3{"Disr", "Помилка при створенні тимчасового файлу"};
const ResourceString _strImageEM5{"Disr", "Кількість зображень не може бути менше ніж %u"};
const ResourceString _strImageEM6{"Disr", "Зображення № %d порожнє: його неможливо зберегти"};
const ResourceString _strUndo{"Disr", "Відмінити"};
const ResourceString _strRedo{"Disr", "Повторити"};
const ResourceString _strReplaceImage{"Disr", "Замінити"};
const ResourceString _strProgressText{"Disr", "Опрацьовано %s%"};
const ResourceString _msgStatusHint2{"Disr", "Тип зображення"};
const ResourceString _msgStatusHint3{"Disr", "Розмір зображення"};
const ResourceString _msgStatusHint4{"Disr", "Роздільна здатність зображення"};
const ResourceString _msgStatusHint5{"Disr", "Об’єм зображення"};
const ResourceString _msgStatusHint6{"Disr", "Кількість зображень"};
const ResourceString _msgStatusHint7{"Disr", "Поточне зображення"};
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
