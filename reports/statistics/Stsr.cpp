/*
 * Defines the texts shown by the statistical reports' windows as ResourceString constants in the
 * Stsr context, and maps a receive interval number to its caption. The RS macro supplies the
 * context, so an entry states just a name and a Ukrainian text. Constants declared in the header
 * can be used from other files, while the interval captions stay private and are reached through
 * ReceiveIntervalText.
 */
#include "reports/statistics/Stsr.h"

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern, so the extern lines of the included header are what make these definitions visible to
// other files. A text meant for use elsewhere needs both a line here and an extern line there.
#define RS(name, text) const ResourceString name{"Stsr", text}

namespace Stsr {
RS(_strStatReportEM1, "Не визначено шаблон або функцію побудови звіту.");
RS(_strRegistredStatReportEM1, "Не визначено тип статистичного звіту.");
RS(_strRegistredStatReportEM2, "Не вірний рік звіту.");
RS(_strRegistredStatReportEM3, "Не визначено звітний період.");
RS(_strRegistredStatReportEM4, "Не визначено організацію що звітує.");
// The placeholders are part of the text's contract with the code that fills it: report, year and
// date, in this order. A changed count or order must be matched by the formatting call.
RS(_strRegistredStatReportEM5, "Статистичний звіт %s за %s року від %s вже зареєстровано.");
RS(_strRegistredStatReportEM6, "У звіті не визначено жодного рядка.");
RS(_strRegistredStatReportEdit, "Редагування статистичного звіту");
RS(_strRegistredStatReportAdd, "Додавання статистичного звіту");
RS(_strRegistredStatReportStrEdit, "Редагування рядка статистичного звіту");
RS(_strRegistredStatReportStrAdd, "Додавання рядка статистичного звіту");
RS(_strRegistredStatReportStrEM1, "Кількість складових не ідентифікованого рядка повинна бути більш однієї. Виправити дані?");
RS(_strRegistredStatReportStrEM2, "Не визначено організацію що звітує.");
RS(_strRegistredStatReportStrEM3, "Не визначено категорію організації що звітує.");
RS(_strRegistredStatReportStrEM4, "Категорія організації що звітує не збігається з даними довідника. Пропустити?");
RS(_strRegistredStatReportStrEM5, "Дані по організації «%s» вже внесено.");
RS(_strRegistredStatReportStrEM6, "Кількість складових повинна бути не менше однієї.");
RS(_strRegistredStatReportStrDC, "Ви дійсно бажаєте видалити обраний рядок звіту?");
RS(_strRegistredStatReportStrMDC, "Ви дійсно бажаєте видалити обрані рядки звіту?");
RS(_strRegistredStatReportParamEM1, "Значення параметра статистичного звіту не може бути менше нуля.");
RS(_strRegistredStatReportParams, "Редагування параметрів звіту");
RS(_strDontIdentifyOrgs, "Кумулятивні дані");
RS(_strImportCaption, "Імпорт статистичного звіту");
// Two filters in the form Qt file dialogs expect: ";;" separates the entries and the pattern
// stands in parentheses, so a translation has to keep both marks.
RS(_strImportFilter, "Статистичні звіти (*.csr);;Усі файли (*.*)");
RS(_strImportEM1, "Файл «%s» не вдалося прочитати як статистичний звіт.");
RS(_strImportEM2, "У базі даних не знайдено %s «%s» з файлу звіту.");
// The second %s takes a reason, which the lower-case texts below fit because they have no final
// full stop: with the first of them the message ends "звіт: це не статистичний звіт."
RS(_strImportEM3, "Файл «%s» не вдалося прочитати як статистичний звіт: %s.");
RS(_strCsrNotReport, "це не статистичний звіт");
RS(_strCsrDocumentType, "оголошення типу документа не читаються");
RS(_strCsrHeaderMissing, "не вказано вид, рік або період звіту");
RS(_strCsrBadYear, "неприпустимий рік звіту «%s»");
RS(_strCsrBadPeriod, "неприпустимий звітний період «%s»");
RS(_strCsrStringIncomplete, "рядок %s без категорії або кількості організацій");
RS(_strCsrBadCount, "рядок %s: неприпустима кількість організацій «%s»");
RS(_strCsrValueIncomplete, "рядок %s: значення без параметра");
RS(_strCsrBadValue, "рядок %s: неприпустиме значення «%s» параметра «%s»");
RS(_strCsrUnknownElement, "невідомий елемент «%s»");
RS(_strCsrXmlError, "помилка XML у рядку %s: %s");
RS(_strRegistredStatReportEM8, "Не визначено кореспондента, якому необхідно надіслати звіт.");
RS(_strStateReportsPrint, "Друк статистичних звітів");
RS(_strStateReportsExport, "Експортування статистичних звітів");
RS(_strStateReportsEMail, "Відправка статистичних звітів по E-Mail");
RS(_strSettingsBox, " Параметри формування ");
RS(_strReportName, "Назва статистичного звіту");
RS(_strReportNameHint, "Назва статистичного звіту");
RS(_strYear, "Рік");
RS(_strYearHint, "Рік формування звіту");
RS(_strPeriod, "Період");
RS(_strPeriodHint, "Період формування звіту");
RS(_strImpersonal, "Знеособлений");
RS(_strImpersonalHint, "Формувати знеособлений звіт");
RS(_strCorrespondent, "Кореспондент");
RS(_strCorrespondentHint, "Кореспондент, якому необхідно надіслати звіт");
RS(_strExport, "Експортувати");
RS(_strExportNothing, "За обраний рік і звітний період немає даних статистичного звіту для експортування.");
RS(_strExportNoOrganisation, "Не визначено організацію що звітує: вкажіть код ЄДРПОУ в даних про власну організацію.");
RS(_strExportNoCategory, "Не визначено категорію організації що звітує: вкажіть її в даних про власну організацію.");
RS(_strExportCaption, "Збереження статистичного звіту");
RS(_strExportHint, "Експортувати статистичний звіт");
RS(_strEMail, "Відіслати");
RS(_strEMailHint, "Відправити статистичний звіт по EMail");
// Here the marks are numbered, as QString::arg expects, and may be reordered in a translation. arg
// does not touch %s, so the two styles need different formatting calls.
RS(_strMailSubject, "Статистичний звіт %1 «%2» за %3 рік, %4");
RS(_strMailText, "%1 — у файлі «%2».");
RS(_strSettingsCaption, "Настроювання статистичних звітів");
RS(_strReportsBox, "Перелік статистичних звітів");
RS(_strSignaturesBox, "Підписи до статистичних звітів");
RS(_strParams, "Параметри");
RS(_strParamsHint, "Параметри звіту та їх настроювання");
RS(_strSignature, "Підпис");
RS(_strSignatureHint, "Редагування підпису до звіту");
RS(_strClose, "Зачинити");
RS(_strCloseHint, "Зачинити вікно");
RS(_strContent, "Зміст");
RS(_strImport, "Імпортувати");
RS(_strImportHint, "Імпортувати звіт");
RS(_strUserActionsSelector, "Відбір за діями");
RS(_strUserActionsSelectorHint, "Відбір за діями користувачів");
RS(_strSelectDepartment, "Підрозділ");
RS(_strNoHint, "");
RS(_strReportStrings, "Рядки звітів");
RS(_strReportStringsHint, "Показати чи сховати рядки звітів");
RS(_strDontSelectDepartment, "Не визначено поточну організацію.");
RS(_strParamEM1, "Невірний формат даних параметра.");
RS(_strParamEM2, "Значення параметра повинне бути більше або дорівнювати %1.");
RS(_strParamEM3, "Значення параметра повинне бути менше або дорівнювати %1.");
RS(_strParamEdit, "Редагування параметра");
RS(_strParamValue, "Значення параметра");
RS(_strReportParamsCaption, "Параметри звіту");
RS(_strParamsListBox, "Перелік параметрів");
RS(_strSettings, "Настроювання");
RS(_strSettingsHint, "Настроювання параметра");
RS(_strParamCommentHint, "Додаткова інформація про параметр звіту");

namespace {
RS(_strInterval0, "Щомісяця");
RS(_strInterval1, "Щомісяця з накопиченням");
RS(_strInterval2, "Щокварталу");
RS(_strInterval3, "Щокварталу з накопиченням");
RS(_strInterval4, "Двічі на рік");
RS(_strInterval5, "Двічі на рік з накопиченням");
RS(_strInterval6, "Щорічно");
}

// Picks the caption by position, so the order of the array gives the number its meaning: 3 yields
// the quarterly caption with accumulation. A number outside 0 to 6, such as -1 or 7, yields a null
// QString instead of reading past the array.
QString ReceiveIntervalText(int interval)
{
    // The array keeps addresses, so the conversion to QString happens at the call and just for the
    // entry asked for. A new interval needs a constant, a place here and a higher bound in the
    // test below.
    static const ResourceString* const texts[] = {&_strInterval0, &_strInterval1, &_strInterval2, &_strInterval3,
                                                  &_strInterval4, &_strInterval5, &_strInterval6};
    return interval >= 0 && interval < 7 ? QString(*texts[interval]) : QString();
}
}
