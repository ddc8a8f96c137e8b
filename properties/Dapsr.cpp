/*
 * Holds the Ukrainian captions, hints, list items and messages of the property and
 * column-parameter windows as ResourceString constants. Several constants pack a whole list into
 * one text with line breaks, and the dialogs in ColumnPartParams.cpp split theirs and work by
 * position, so the order of such items is part of the logic. Messages with placeholders depend on
 * the number, order and type of the arguments given to them.
 */
#include "properties/Dapsr.h"

namespace Dapsr {
const ResourceString _strAddPropertyDataEM1{"Dapsr", "Не вказано реквізит \"%s\"."};
// The name comes first and the length second; %u needs an integer, so the two arguments cannot be
// swapped.
const ResourceString _strAddPropertyDataEM2{"Dapsr", "Довжина реквізиту \"%s\" не може бути менше %u знаків."};
const ResourceString _strAddPropertyDataEM3{"Dapsr", "Довжина реквізиту \"%s\" не може бути більше %u знаків."};
// The limit goes in as text, so the date or time has to be formatted before it reaches the
// message. The same holds for the numeric limits further down.
const ResourceString _strAddPropertyDataEM4{"Dapsr", "Реквізит \"%s\" не може бути раніш за %s."};
const ResourceString _strAddPropertyDataEM5{"Dapsr", "Реквізит \"%s\" не може бути пізніший за %s."};
const ResourceString _strAddPropertyDataEM6{"Dapsr", "Реквізит \"%s\" не може бути менший за %s."};
const ResourceString _strAddPropertyDataEM7{"Dapsr", "Реквізит \"%s\" не може бути більший за %s."};
// The leading line break puts the question on its own line when it follows another message.
const ResourceString _strConfirmEnteredData{"Dapsr", "\nВи дійсно бажаєте внести ці дані?"};
const ResourceString _strAddPropertyLinkEM1{"Dapsr", "Не вказано додатковий реквізит."};
const ResourceString _strAddPropertyLinkEM2{"Dapsr",
                                            "Вказаний додатковий реквізит вже прив’язаний до обраного об’єкта прив’язки."};
// Only a minimum above the maximum is described as wrong; equal widths are allowed by this
// wording.
const ResourceString _strAddPropertyLinkEM3{
    "Dapsr", "Мінімальна ширина редактора реквізиту не може перевищувати його максимальну ширину."};
const ResourceString _strAddPropertyLinkCheckOK{"Dapsr", "Перевірка реквізитів пройдена успішно."};
const ResourceString _strAddPropertiesSheet{"Dapsr", "Додаткові реквізити"};
const ResourceString _strAddPropertyInfo{"Dapsr", "Додатковий реквізит"};
const ResourceString _strColumnParamsCaption{"Dapsr", "Додаткові параметри стовпця"};
const ResourceString _strParamsGroup{"Dapsr", "Параметри"};
const ResourceString _strObjectLabel{"Dapsr", "Об’єкт прив’язки"};
const ResourceString _strObjectBoxHint{"Dapsr", "Об’єкт прив’язки реквізита"};
// Six items. The line break ending the first literal separates two of them, since adjacent
// literals are joined; without it they would merge and later positions would shift.
const ResourceString _strObjectTypes{"Dapsr", "Звернення\nПитання звернення\nВхідний документ\nВихідний документ\n"
                                              "Розпорядчий документ\nДоручення"};
const ResourceString _strPropertyNameLabel{"Dapsr", "Реквізит"};
const ResourceString _strPropertyNameHint{"Dapsr", "Назва додаткового реквізиту"};
const ResourceString _strSubstitutionBox{"Dapsr", "Використовувати підстановку даних"};
// Row numbers here equal the full index in BuildTimeStampPartExpression: row 2 is the year, row 9
// the hours. The part dialog also removes rows by number, keeping 1 to 7 for a date and 8 to 11
// for a time, so a new or moved item means changing both places.
const ResourceString _strTimeStampParts{"Dapsr", "Дата та час\nДата\nРік\nКвартал\nМісяць\nДень місяця\nДень тижня\n"
                                                 "День року\nЧас\nГодини\nХвилини\nСекунди"};
// The part names of the hint, by full index 1 … 11.
const ResourceString _strTimeStampPartNames{"Dapsr", "дата\nрік\nквартал\nмісяць\nдень місяця\nдень тижня\n"
                                                     "день року\nчас\nгодини\nхвилини\nсекунди"};
const ResourceString _strPartLabel{"Dapsr", "Частина даних"};
const ResourceString _strLevelLabel{"Dapsr", "Рівень згортання даних"};
// Shown as row 0 of the level list, where it stands for level -1.
const ResourceString _strLevelOriginal{"Dapsr", "Оригінальний"};
const ResourceString _strPreviewCaption{"Dapsr", "Попередній перегляд редактора додаткових реквізитів"};
const ResourceString _strTestCaption{"Dapsr", "Перевірити"};
const ResourceString _strTestHint{"Dapsr", "Перевірити додаткові реквізити"};
const ResourceString _strCloseCaption{"Dapsr", "Зачинити"};
const ResourceString _strCloseHint{"Dapsr", "Зачинити поточне вікно"};
const ResourceString _strInfoEditCaption{"Dapsr", "Редагування додаткового реквізиту"};
const ResourceString _strInfoAddCaption{"Dapsr", "Додавання додаткового реквізиту"};
// In Qt the ampersand is not displayed on a label; it marks the letter that, with Alt, moves the
// focus to the label's buddy.
const ResourceString _strInfoName{"Dapsr", "&Найменування"};
const ResourceString _strInfoCode{"Dapsr", "&Код"};
const ResourceString _strInfoShortName{"Dapsr", "&Скорочене найменування"};
const ResourceString _strInfoComment{"Dapsr", "&Опис (підказка редактора)"};
const ResourceString _strInfoDataType{"Dapsr", "&Тип даних"};
// Follows the type codes 1 to 6 used in AddPropertyValueText.cpp, so row 0, the date, matches code
// 1 and row 4, the whole number, matches code 5.
const ResourceString _strInfoDataTypes{"Dapsr", "Дата\nЧас\nДата та час\nТекст\nЦіле число\nЧисло"};
const ResourceString _strInfoEditorKind{"Dapsr", "&Вид редактора"};
const ResourceString _strInfoEditorKinds{"Dapsr", "Введення значення\nВибір зі списку\nВибір зі списку з підстановкою\nПрапорець"};
const ResourceString _strInfoAlignment{"Dapsr", "Ви&рівнювання"};
// Left, right, centre: the centre comes last, not between the other two.
const ResourceString _strInfoAlignments{"Dapsr", "Ліворуч\nПраворуч\nПо центру"};
const ResourceString _strInfoFormat{"Dapsr", "&Формат числа"};
const ResourceString _strInfoMultiLine{"Dapsr", "Багаторядкове введення"};
const ResourceString _strInfoWantReturns{"Dapsr", "Enter переводить рядок"};
const ResourceString _strInfoWantTabs{"Dapsr", "Tab вводить табуляцію"};
const ResourceString _strInfoList{"Dapsr", "П&ерелік значень"};
// Pairs with the value list above; a message further down demands equal counts.
const ResourceString _strInfoSubstitutionList{"Dapsr", "Перелік п&ідстановок"};
const ResourceString _strInfoDelimiter{"Dapsr", "Розд&ільник"};
const ResourceString _strInfoCheckMin{"Dapsr", "Найменше значення"};
const ResourceString _strInfoCheckMax{"Dapsr", "Найбільше значення"};
const ResourceString _strInfoObjectTypes{"Dapsr", "Записи, до яких прив’язується"};
// The same six kinds in the same order as _strObjectTypes, so a position means the same in both.
const ResourceString _strInfoObjectTypeNames{"Dapsr", "Звернення\nПитання звернень\nВхідні документи\nВихідні документи\nРозпорядчі документи\nДоручення"};
const ResourceString _strInfoJournalTypes{"Dapsr", "Типи журналів реєстрації"};
// Only four items, and the positions differ from the record kinds: row 1 is incoming here but
// appeal questions there, so an index cannot be carried from one list to the other.
const ResourceString _strInfoJournalTypeNames{"Dapsr", "Звернення\nВхідні\nВихідні\nРозпорядчі"};
const ResourceString _strInfoEM1{"Dapsr", "Не вказано найменування додаткового реквізиту."};
const ResourceString _strInfoEM2{"Dapsr", "Не вказано код додаткового реквізиту."};
const ResourceString _strInfoEM3{"Dapsr", "Код \"%s\" вже має інший додатковий реквізит."};
const ResourceString _strInfoEM4{"Dapsr", "Не вказано перелік значень реквізиту."};
const ResourceString _strInfoEM5{"Dapsr", "Кількість підстановок має дорівнювати кількості значень переліку."};
// The placeholder takes the single list value that failed, not the whole list.
const ResourceString _strInfoEM6{"Dapsr", "Значення переліку \"%s\" не відповідає типу даних реквізиту."};
const ResourceString _strInfoEM7{"Dapsr", "Невірне граничне значення \"%s\"."};
// Equal limits are not covered by this wording, so a range of one value is acceptable.
const ResourceString _strInfoEM8{"Dapsr", "Найменше значення не може бути більшим за найбільше."};
// The rejected format goes in as an argument, so its own percent signs are not read as
// placeholders.
const ResourceString _strInfoEM9{"Dapsr", "Формат \"%s\" не підходить для чисел."};
const ResourceString _strInfoEM10{"Dapsr", "Не обрано жодного виду записів."};
} // namespace Dapsr
