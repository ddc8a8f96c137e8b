/*
 * Defines the Ukrainian texts shown around originals, their images and their storage formats, each
 * tagged with the group "Disr". Several are printf-style patterns, so their placeholders form a
 * contract with the code that fills them in: a changed text must keep the same placeholders in
 * number, kind and order. Others are fragments or lists rather than whole sentences, and their
 * trailing spaces and line breaks belong to the data.
 */
#include "originals/store/Origsr.h"

namespace Disr {
const ResourceString _strDocImageCorrupt{"Disr", "Зображення пошкоджене"};
const ResourceString _strDocOriginalCorrupt{"Disr", "Оригінал документа пошкоджений"};
const ResourceString _strDocOriginalNotExists{"Disr", "Оригінал документа відсутній"};
// The %s stands after the colon, in the place of the failure's detail. The other load, save,
// compression and export errors are built the same way.
const ResourceString _strDocImageLoadError{"Disr", "Помилка при завантаженні зображення: %s"};
// Ends in a dash and a space because it is only the beginning of a caption.
const ResourceString _strDocImageEditorCaption{"Disr", "Образ документа - "};
// This text, EM2 and EM5 refuse grey, colour and monochrome images for the chosen format; EM3 and
// EM4 state its limits.
const ResourceString _strDocImageEM1{"Disr", "Для обраного формату зображення у відтінках сірого не припустимі."};
const ResourceString _strDocImageEM2{"Disr", "Для обраного формату кольорові зображення не припустимі."};
// %u takes an unsigned whole number, the highest resolution in dots per inch.
const ResourceString _strDocImageEM3{
    "Disr", "Максимальна роздільна здатність зображення для обраного формату не повинна перевищувати %u пікселів на дюйм."};
// %.1f takes a floating-point number of megapixels and shows one decimal: 12.34 appears as 12.3.
const ResourceString _strDocImageEM4{
    "Disr", "Максимальний розмір зображення для обраного формату не повинен перевищувати %.1f мегапікселів."};
const ResourceString _strDocImageEM5{"Disr", "Для обраного формату монохромні зображення не припустимі."};
const ResourceString _strDocImageSaveError{"Disr", "Помилка при збереженні зображення: %s"};
const ResourceString _strDocImageCompressError{"Disr", "Помилка при компресії зображення: %s"};
const ResourceString _strDocImageThumbLoadError{"Disr", "Помилка при завантаженні ескізу зображення: %s"};
// Two one-letter entries separated by the line break. The break is a separator and not layout, so
// a changed text must keep it; the next list has the same form.
const ResourceString _strOriginalWayKeyList{"Disr", "І\nВ"};
const ResourceString _strOriginalFormatTypeKeyList{"Disr", "О\nФ"};
// The unit alone, without a leading space, so any gap after the number has to come from elsewhere.
const ResourceString _strKilobyte{"Disr", "Кб"};
const ResourceString _strMegabyte{"Disr", "Мб"};
const ResourceString _strOriginalNoExportRight{"Disr", "Немає права на експорт оригіналу «%s»."};
const ResourceString _strDocOriginalAdd{"Disr", "Додавання даних про оригінал документа"};
const ResourceString _strDocOriginalEdit{"Disr", "Редагування даних про оригінал документа"};
const ResourceString _strDocOriginalChange{"Disr", "Заміна оригіналу документа"};
// Worded as a question, so it needs a dialog that offers a choice. The same holds for the other
// texts ending in a question mark.
const ResourceString _strDocOriginalUpdateOldest{
    "Disr", "Дата та час обраного оригіналу раніш за існуючий. Ви дійсно бажаєте замінити існуючий оригінал?"};
const ResourceString _strDocOriginalLoadError{"Disr", "Помилка при завантаженні оригіналу: %s"};
const ResourceString _strDocOriginalCompressError{"Disr", "Помилка при компресії оригіналу: %s"};
const ResourceString _strDocOriginalCorruptOpen{"Disr", "Спробувати відкрити пошкоджений оригінал?"};
const ResourceString _strDocOriginalExtEditorMsg{"Disr", "Для повернення в програму зачиніть зовнішній редактор документів"};
const ResourceString _strDocOriginalUpdated{"Disr", "Оригінал документа змінено. Ви бажаєте зберегти зроблені зміни?"};
// A plain notice, unlike the text before it: in view-only mode there is nothing to decide, since
// the changes are not stored.
const ResourceString _strDocOriginalReadOnlyChanged{"Disr", "Оригінал документа відкрито лише для перегляду: зроблені зміни не збережено."};
// %s is the path of a changed file left on the disk, the situation TOriginalTempFile::Keep()
// provides for.
const ResourceString _strDocOriginalKeptAt{"Disr", "Змінений файл оригіналу не збережено в базі даних. Його залишено у файлі «%s»."};
// The plural form, for several selected originals; the next text is for a single one.
const ResourceString _strDocOriginalMDC{"Disr", "Ви дійсно бажаєте видалити обрані оригінали документів?"};
const ResourceString _strDocOriginalDC{"Disr", "Ви дійсно бажаєте видалити обраний оригінал документа?"};
const ResourceString _strDocOriginalEM1{"Disr", "Не вказано назву оригіналу."};
// A repeated original name is only questioned and may be accepted, whereas the text for a repeated
// format name simply states that it exists.
const ResourceString _strDocOriginalEM2{"Disr", "Оригінал з назвою \"%s\" вже існує. Ви дійсно бажаєте внести ці дані?"};
const ResourceString _strDocOriginalEM3{"Disr", "Не вказано формат оригіналу."};
const ResourceString _strDocOriginalExport{"Disr", "Експортування оригіналу документа"};
const ResourceString _strDocOriginalExportError{"Disr", "Помилка при експортуванні оригіналу: %s"};
const ResourceString _strDocOriginalExportComplite{"Disr", "Оригінал документу успішно експортований"};
const ResourceString _strDocOriginalFormatAdd{"Disr", "Додавання формату зберігання оригіналів"};
const ResourceString _strDocOriginalFormatEdit{"Disr", "Редагування формату зберігання оригіналів"};
const ResourceString _strDocOriginalFormatEM1{"Disr", "Не вказано назву формату."};
const ResourceString _strDocOriginalFormatEM2{"Disr", "Формат з назвою \"%s\" вже існує."};
// Reflects the rule of one default format for each type of originals.
const ResourceString _strDocOriginalFormatEM3{"Disr", "Для цього типу оригіналів формат за замовчуванням вже існує."};
const ResourceString _strDocOriginalFormatDC{"Disr", "Ви дійсно бажаєте видалити обраний формат зберігання документів?"};
const ResourceString _strDocOriginalFormatMDC{"Disr", "Ви дійсно бажаєте видалити обрані формати зберігання документів?"};
const ResourceString _strDocOriginalFormatDupC{"Disr", "Ви дійсно бажаєте дублювати обраний формат зберігання документів?"};
}
