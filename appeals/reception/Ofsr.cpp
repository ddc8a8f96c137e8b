#include "appeals/reception/Ofsr.h"

#define RS(name, text) const ResourceString name{"Ofsr", text}

namespace Ofsr {
RS(_strOfficialAdd, "Додавання даних про посадову особу");
RS(_strOfficialEdit, "Редагування даних про посадову особу");
RS(_strOfficialMultipleEdit, "Пакетне редагування посадових осіб");
RS(_strMainPage, "Посадова особа");
RS(_strDeputyPage, "Заступники");
RS(_strReceptionPage, "Особистий прийом");
RS(_strSchedulePage, "Розклад прийомів");
RS(_strCategory, "Категорія");
RS(_strCode, "Код");
RS(_strLastname, "Прізвище");
RS(_strFirstname, "Ім’я");
RS(_strMiddlename, "По батькові");
RS(_strTelephone, "Телефони");
RS(_strStartTerm, "Термін використання даних з");
RS(_strStopTerm, "по");
RS(_strPost, "Посада");
RS(_strEMail, "Електронна адреса");
RS(_strComment, "Коментар");
RS(_strConsiderBox, "Розглядає");
RS(_strVerbally, "Усні звернення");
RS(_strWritten, "Письмові звернення");
RS(_strReceptionTimeFrom, "Години проведення прийому з");
RS(_strTimeTo, "по");
RS(_strDeputyOfficial, "Особа, що заміщує у випадку відсутності");
RS(_strReceptionPlace, "Місце проведення прийому");
RS(_strCompetence, "Коло питань");
RS(_strUsePrerecord, "Використовувати попередній запис");
RS(_strDeputiesBox, "Перелік безпосередніх заступників");
RS(_strOfficialEM1, "Не визначений код посадової особи.");
RS(_strOfficialEM2, "Не визначена фамілія посадової особи.");
RS(_strOfficialEM3, "Не визначено ім’я посадової особи.");
RS(_strOfficialEM4, "Не визначено по батькові посадової особи.");
RS(_strOfficialEM5, "Не визначено категорію посадової особи.");
RS(_strOfficialEM6, "Код посадової особи «%s» вже використовується у заданому інтервалі часу.");
RS(_strOfficialEM7, "Посадова особа «%s» вже існує у заданому інтервалі часу.\nВи дійсно бажаєте внести ці дані?");
RS(_strOfficialEM8, "За цією посадовою особою вже зареєстровано розглянуті звернення виду, вказаного як такого, що не "
                    "підлягає розгляду.");
RS(_strOfficialEM9, "Кінцевий час проведення прийому не може бути раніш або дорівнювати початковому.");
RS(_strOfficialEM10, "Не визначено розклад особистих прийомів посадової особи. Ви дійсно бажаєте зберегти введені дані?");
RS(_strEMailAddressError, "Невірна електронна адреса.");
RS(_strPRSEM1, "Дані про прийом %s вже існують.");
RS(_strPRSDC, "Ви дійсно бажаєте видалити обраний рядок розкладу?");
RS(_strPRSDupC, "Ви дійсно бажаєте дублювати обраний рядок розкладу?");
RS(_strEditDeputyList, "Редагувати");
RS(_strEditDeputyListHint, "Редагувати перелік заступників");
RS(_strGenerateSchedule, "Гнерувати розклад");
RS(_strGenerateScheduleHint, "Автоматична генерація розкладу прийомів");
RS(_strDateCH, "Дата");
RS(_strDateHint, "Дата проведення прийому");
RS(_strStartCH, "Початок");
RS(_strStartHint, "Початок проведення прийому");
RS(_strEndCH, "Кінець");
RS(_strEndHint, "Кінець проведення прийому");
RS(_strPlaceCH, "Місце");
RS(_strPlaceHint, "Місце проведення прийому");
RS(_strObtainTypeCH, "Варіант надходження");
RS(_strObtainTypeHint, "Варіант надходження звернень за замовчуванням");
RS(_strDontUseCH, "С");
RS(_strDontUseHint, "Дані не використовуються");
RS(_strCodeHint, "Код посадової особи");
RS(_strNameCH, "ПІБ");
RS(_strNameHint, "Прізвищє, ім’я та по батькові  посадової особи");
RS(_strPostHint, "Посада посадової особи");
RS(_strTelephoneHint, "Телефон посадової особи");
RS(_strEMailHint, "Електронна адреса посалової особи");
RS(_strPRSEditTail, "редагування даних про розклад прийому");
RS(_strPRSAddTail, "додавання даних про розклад прийому");
RS(_strReceptionBox, "Прийом");
RS(_strReceptionDate, "Дата");
RS(_strHoursFrom, "Години з");
RS(_strObtainType, "Варіант надходження");
RS(_strPlace, "Місце проведення");
} // namespace Ofsr
