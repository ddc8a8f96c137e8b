#include "properties/Dapsr.h"

namespace Dapsr {
const ResourceString _strAddPropertyDataEM1{"Dapsr", "Не вказано реквізит \"%s\"."};
const ResourceString _strAddPropertyDataEM2{"Dapsr", "Довжина реквізиту \"%s\" не може бути менше %u знаків."};
const ResourceString _strAddPropertyDataEM3{"Dapsr", "Довжина реквізиту \"%s\" не може бути більше %u знаків."};
const ResourceString _strAddPropertyDataEM4{"Dapsr", "Реквізит \"%s\" не може бути раніш за %s."};
const ResourceString _strAddPropertyDataEM5{"Dapsr", "Реквізит \"%s\" не може бути пізніший за %s."};
const ResourceString _strAddPropertyDataEM6{"Dapsr", "Реквізит \"%s\" не може бути менший за %s."};
const ResourceString _strAddPropertyDataEM7{"Dapsr", "Реквізит \"%s\" не може бути більший за %s."};
const ResourceString _strConfirmEnteredData{"Dapsr", "\nВи дійсно бажаєте внести ці дані?"};
const ResourceString _strAddPropertyLinkEM1{"Dapsr", "Не вказано додатковий реквізит."};
const ResourceString _strAddPropertyLinkEM2{"Dapsr",
                                            "Вказаний додатковий реквізит вже прив’язаний до обраного об’єкта прив’язки."};
const ResourceString _strAddPropertyLinkEM3{
    "Dapsr", "Мінімальна ширина редактора реквізиту не може перевищувати його максимальну ширину."};
const ResourceString _strAddPropertyLinkCheckOK{"Dapsr", "Перевірка реквізитів пройдена успішно."};
const ResourceString _strAddPropertiesSheet{"Dapsr", "Додаткові реквізити"};
const ResourceString _strAddPropertyInfo{"Dapsr", "Додатковий реквізит"};
const ResourceString _strColumnParamsCaption{"Dapsr", "Додаткові параметри стовпця"};
const ResourceString _strParamsGroup{"Dapsr", "Параметри"};
const ResourceString _strObjectLabel{"Dapsr", "Об’єкт прив’язки"};
const ResourceString _strObjectBoxHint{"Dapsr", "Об’єкт прив’язки реквізита"};
const ResourceString _strObjectTypes{"Dapsr", "Звернення\nПитання звернення\nВхідний документ\nВихідний документ\n"
                                              "Розпорядчий документ\nДоручення"};
const ResourceString _strPropertyNameLabel{"Dapsr", "Реквізит"};
const ResourceString _strPropertyNameHint{"Dapsr", "Назва додаткового реквізиту"};
const ResourceString _strSubstitutionBox{"Dapsr", "Використовувати підстановку даних"};
const ResourceString _strTimeStampParts{"Dapsr", "Дата та час\nДата\nРік\nКвартал\nМісяць\nДень місяця\nДень тижня\n"
                                                 "День року\nЧас\nГодини\nХвилини\nСекунди"};
// The part names of the hint, by full index 1 … 11.
const ResourceString _strTimeStampPartNames{"Dapsr", "дата\nрік\nквартал\nмісяць\nдень місяця\nдень тижня\n"
                                                     "день року\nчас\nгодини\nхвилини\nсекунди"};
const ResourceString _strPartLabel{"Dapsr", "Частина даних"};
const ResourceString _strLevelLabel{"Dapsr", "Рівень згортання даних"};
const ResourceString _strLevelOriginal{"Dapsr", "Оригінальний"};
const ResourceString _strPreviewCaption{"Dapsr", "Попередній перегляд редактора додаткових реквізитів"};
const ResourceString _strTestCaption{"Dapsr", "Перевірити"};
const ResourceString _strTestHint{"Dapsr", "Перевірити додаткові реквізити"};
const ResourceString _strCloseCaption{"Dapsr", "Зачинити"};
const ResourceString _strCloseHint{"Dapsr", "Зачинити поточне вікно"};
} // namespace Dapsr
