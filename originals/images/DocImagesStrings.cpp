/*
 * Defines the Ukrainian texts of the image windows as constant objects and fills the "%s" of such
 * a text with a value. The header has to be included here: its extern declarations give these
 * const objects external linkage, without which other files could not link to them. The texts are
 * shared and constant, so a value is put into a copy and the stored text serves the next call
 * unchanged.
 */
#include "originals/images/DocImagesStrings.h"

namespace Disr {
// One text for a single image and the next for several: the noun and the ending of the verb both
// change with the number, so one text could not serve both.
const ResourceString _strImageExportComplite{"Disr", "Зображення успішно експортовано"};
const ResourceString _strImagesExportComplite{"Disr", "Зображення успішно експортовані"};
const ResourceString _strImageEM4{"Disr", "Помилка при експортуванні зображення:\n\r"};
const ResourceString _strFileTypeFormat{"Disr", "Формат %s"};
// The quotation marks belong to the text, so the value put in for "%s" is the bare file name. The
// same holds for _strImageEM1.
const ResourceString _strExportOverwriteCM{"Disr", "Файл \"%s\" та інші файли експорту вже можуть існувати. Замінити наявні файли?"};
const ResourceString _strSaveImageCaption{"Disr", "Зберегти зображення"};
const ResourceString _strSaveImageChangesCM{"Disr", "Зображення було змінено. Ви дійсно бажаєте прийняти зроблені зміни?"};
const ResourceString _strImageDC{"Disr", "Ви дійсно бажаєте видалити поточне зображення?"};
const ResourceString _strImageEM1{"Disr", "Помилка при завантаженні зображення з файлу \"%s\""};
const ResourceString _strImageEM2{"Disr", "На диску %s недостатньо місця для збереження тимчасового зображення"};
const ResourceString _strImageEM3{"Disr", "Помилка при створенні тимчасового файлу"};
// "%u" here and "%d" in the texts below are not replaced by FormatImageText, which looks for "%s"
// alone; a number has to be put in by other means.
const ResourceString _strImageEM5{"Disr", "Кількість зображень не може бути менше ніж %u"};
const ResourceString _strImageEM6{"Disr", "Зображення № %d порожнє: його неможливо зберегти"};
const ResourceString _strUndo{"Disr", "Відмінити"};
const ResourceString _strRedo{"Disr", "Повторити"};
const ResourceString _strReplaceImage{"Disr", "Замінити"};
// The last per cent sign is literal. FormatImageText replaces just the pair "%s", so the value
// "40" gives "Опрацьовано 40%"; the value must not bring a sign of its own.
const ResourceString _strProgressText{"Disr", "Опрацьовано %s%"};
const ResourceString _msgStatusHint2{"Disr", "Тип зображення"};
const ResourceString _msgStatusHint3{"Disr", "Розмір зображення"};
const ResourceString _msgStatusHint4{"Disr", "Роздільна здатність зображення"};
const ResourceString _msgStatusHint5{"Disr", "Об’єм зображення"};
const ResourceString _msgStatusHint6{"Disr", "Кількість зображень"};
const ResourceString _msgStatusHint7{"Disr", "Поточне зображення"};
const ResourceString _strExtCoderNoCommand{"Disr", "Не визначено команду виклику зовнішнього кодера."};
// The reason stands after the colon in place of "%s", as in the viewer's and the editor's texts
// that follow. A translation has to keep the placeholder, or the reason is lost without any error.
const ResourceString _strExtCoderRunError{"Disr", "Помилка під час виклику зовнішнього кодера: %s"};
const ResourceString _strExtViewerRunError{"Disr", "Помилка під час виклику зовнішнього переглядача: %s"};
const ResourceString _strExtEditorRunError{"Disr", "Помилка під час виклику зовнішнього редактора: %s"};
const ResourceString _strExtCoderNoProgram{"Disr", "На комп’ютері відсутнє програмне забезпечення для роботи з обраним документом."};
// This text and the next begin in lower case and have no full stop, so that they can stand as the
// reason after the colon: "Помилка під час виклику зовнішнього кодера: файл результату порожній".
const ResourceString _strExtCoderEmptyResult{"Disr", "файл результату порожній"};
const ResourceString _strExtCoderExitCode{"Disr", "код завершення %d"};
const ResourceString _strExtCoderWaitCaption{"Disr", "Зовнішня програма"};
const ResourceString _strExtCoderWaitText{"Disr", "Зачекайте, доки зовнішня програма завершить роботу…"};
const ResourceString _strExtCoderAbort{"Disr", "Перервати"};
const ResourceString _strExtCodecParamsCaption{"Disr", "Параметри зовнішнього кодека"};
const ResourceString _strExtCodecEM1{"Disr", "Не вказано тип файлів."};
const ResourceString _strExtCodecEM2{"Disr", "Не вказано команду декодування."};
const ResourceString _strExtCodecEM3{"Disr", "Не вказано команду кодування."};
// The two CM texts open with the same sentence as _strExtCodecEM2 and _strExtCodecEM3 but end in a
// question, so they need a dialog that can be answered with yes or no. A change of the common
// sentence belongs in both places.
const ResourceString _strExtCodecCM2{"Disr", "Не вказано команду декодування. Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strExtCodecCM3{"Disr", "Не вказано команду кодування. Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strViewCommand{"Disr", "Команда перегляду"};
const ResourceString _strEditCommand{"Disr", "Команда редагування"};
const ResourceString _strJPEGParamsCaption{"Disr", "Параметри кодування JPEG"};
const ResourceString _strTIFFParamsCaption{"Disr", "Параметри кодування TIFF"};
const ResourceString _strCommit{"Disr", "Прийняти"};
const ResourceString _strCancel{"Disr", "Скасувати"};
}

// The viewer's commands.
namespace Disr {
// This caption and _strImageImport also name the entries of the add button's drop-down in the tool
// bars, so a new wording shows there too.
const ResourceString _strImageScan{"Disr", "Сканувати"};
const ResourceString _strImageExport{"Disr", "Експортувати"};
const ResourceString _strImageExportHint{"Disr", "Експортувати зображення у файл"};
const ResourceString _strImageExportAll{"Disr", "Експортувати всі"};
const ResourceString _strImageExportAllHint{"Disr", "Експортувати всі зображення у файли"};
const ResourceString _strImageImport{"Disr", "Імпортувати"};
const ResourceString _strImageImportHint{"Disr", "Імпортувати зображення із файла"};
const ResourceString _strAddImageParams{"Disr", "Додаткові параметри"};
const ResourceString _strAddImageParamsHint{"Disr", "Додаткові параметри зображення"};
const ResourceString _strDeleteImage{"Disr", "Видалити"};
const ResourceString _strDeleteImageHint{"Disr", "Видалити поточне зображення"};
const ResourceString _strMoveImageUp{"Disr", "Перемістити вище"};
const ResourceString _strMoveImageUpHint{"Disr", "Перемістити зображення вище"};
// No hint text goes with this caption. A QAction without a tool tip of its own shows its caption
// as the tip.
const ResourceString _strMoveImageDown{"Disr", "Перемістити нижче"};
const ResourceString _strViewerCommitHint{"Disr", "Зберегти поточні дані та зачинити редактор"};
const ResourceString _strViewerCancelHint{"Disr", "Зачинити редактор без збереження даних"};
const ResourceString _strFirstImage{"Disr", "Перше зображення"};
const ResourceString _strFirstImageHint{"Disr", "Перейти на перше зображення"};
const ResourceString _strPreviousImage{"Disr", "Попереднє зображення"};
const ResourceString _strPreviousImageHint{"Disr", "Перейти на попереднє зображення"};
const ResourceString _strNextImage{"Disr", "Наступне зображення"};
const ResourceString _strNextImageHint{"Disr", "Перейти на наступне зображення"};
const ResourceString _strLastImage{"Disr", "Останнє зображення"};
const ResourceString _strLastImageHint{"Disr", "Перейти на останнє зображення"};
// The captions of the fit commands are separate from the last three lines of _strZoomItems, which
// name the same fits in the zoom box; a new wording here does not reach that list.
const ResourceString _strFitToImage{"Disr", "Зображення повністю"};
const ResourceString _strFitToImageWidth{"Disr", "По ширині"};
const ResourceString _strFitToImageWidthHint{"Disr", "По ширині зображення"};
const ResourceString _strFitToOriginalSize{"Disr", "Розмір друкованого відбитку"};
const ResourceString _strZoomIn{"Disr", "Збільшити"};
const ResourceString _strZoomInHint{"Disr", "Збільшити зображення"};
const ResourceString _strZoomOut{"Disr", "Зменшити"};
const ResourceString _strZoomOutHint{"Disr", "Зменшити зображення"};
const ResourceString _strDragTool{"Disr", "Переміщення"};
const ResourceString _strDragToolHint{"Disr", "Переміщення зображення"};
const ResourceString _strSelectTool{"Disr", "Виділення"};
const ResourceString _strSelectToolHint{"Disr", "Виділення частини зображення"};
const ResourceString _strShowThumbnails{"Disr", "Ескізи"};
const ResourceString _strShowThumbnailsHint{"Disr", "Ескізи зображень"};
const ResourceString _strShowDescription{"Disr", "Коментар"};
const ResourceString _strShowDescriptionHint{"Disr", "Коментар до зображення"};
const ResourceString _strShowStatusBar{"Disr", "Рядок стану"};
const ResourceString _strZoomBoxHint{"Disr", "Масштаб зображення"};
// The order of the lines is fixed by DocImagesZoom.cpp, which goes by the item's index: 0 to 8 are
// the steps of kZoomSteps, 9 the width fit, 10 the whole image, 11 the original size. The line
// "300%" has index 2 and kZoomSteps[2] is 300; a line added above it would make each later choice
// act as its neighbour.
const ResourceString _strZoomItems{"Disr", "500%\n400%\n300%\n200%\n150%\n100%\n75%\n50%\n25%\nПо ширині зображення\nЗображення цілком\nРозмір відбитку"};
const ResourceString _strMenuImage{"Disr", "Зображення"};
const ResourceString _strMenuProcessing{"Disr", "Обробка"};
const ResourceString _strMenuProcessingHint{"Disr", "Обробка зображення"};
const ResourceString _strMenuView{"Disr", "Вид"};
const ResourceString _strMenuService{"Disr", "Сервіс"};
const ResourceString _strPrint{"Disr", "Друк"};
const ResourceString _strPrintHint{"Disr", "Друкувати зображення"};
const ResourceString _strImagesSettings{"Disr", "Настроювання"};
const ResourceString _strImagesSettingsHint{"Disr", "Настроювання режимів роботи із зображеннями"};

// Works on a copy, because QString::replace changes its object in place. Every "%s" gets the same
// value, and the inserted value is not searched again, so a file name that itself holds "%s" comes
// out as it is. A text without the placeholder is returned unchanged. "Формат %s" with "TIFF"
// gives "Формат TIFF".
QString FormatImageText(const QString& text, const QString& value)
{
    return QString(text).replace(QStringLiteral("%s"), value);
}
}
