/*
 * Defines the Ukrainian texts of the geonym handbook and of its two editors as constant objects
 * that live until the program ends. Each is built from the group name "Hcsr" and its text. The C++
 * name is not passed on, so _strNameLabel and _strNameTitle, both "Назва", are built from equal
 * arguments.
 */
#include "handbooks/categories/Hcsr.h"

namespace Hcsr {
// A const object at namespace scope has internal linkage by default; the extern declaration in the
// included header is what makes these names visible to other sources. A text added here without
// that declaration stays private to this file.
#define RS(name, text) const ResourceString name{"Hcsr", text}
RS(_strAddressesHBCaption, "Довідник геонімів");
RS(_strFilterBox, "Умови пошуку");
RS(_strListBox, "Геоніми");
RS(_strNameLabel, "Назва");
RS(_strAdminUnitLabel, "Адміністративна одиниця");
RS(_strTypeLabel, "Тип");
RS(_strParentLabel, "Батьківський геонім");
RS(_strFullNameTitle, "Повна назва");
RS(_strFullNameHint, "Повна назва геоніма");
RS(_strNameTitle, "Назва");
RS(_strNameHint, "Назва геоніма");
RS(_strAdminUnitTitle, "Адміністративна одиниця");
RS(_strAdminUnitHint, "Адміністративна одиниця адреси");
RS(_strCommentTitle, "Коментар");
RS(_strCloseCaption, "Зачинити");
RS(_strCloseHint, "Зачинити поточне вікно");
// Plural question for several selected geonyms; the next one is its singular form.
RS(_strAddressMDC, "Ви дійсно бажаєте видалити обрані геоніми?");
RS(_strAddressDC, "Ви дійсно бажаєте видалити обраний геонім?");
RS(_strAddressDupC, "Ви дійсно бажаєте дублювати обраний геонім?");
// %1 stands for the number of selected geonyms left unchanged, so a reworded text has to keep the
// mark.
RS(_strAddressReparentSkipped,
   "Батьківський геонім не змінено для %1 з обраних геонімів: він входить до їх складу або збігається з ними.");
RS(_strDataExport, "Експорт даних");
RS(_strDataExportHint, "Експорт даних таблиці");
RS(_strAddressBox, "Геонім");
RS(_strParentHint, "Геонім, до складу якого входить поточний геонім");
// The hint spells out a key, so it has to change together with the shortcut.
RS(_strAddressNameHint, "Ctrl+N -  швидкий перехід до редагування назви");
RS(_strAdminUnitEditHint, "Адміністративна одиниця, до якої належить геонім");
RS(_strTypeEditHint, "Тип геоніма");
RS(_strPositionBox, "Розташування типу у геонімі");
RS(_strPositionHint, "Розташування типу геоніма відносно його назви");
RS(_strLeft, "Ліворуч");
RS(_strRight, "Праворуч");
RS(_strNone, "Не включати");
RS(_strCommentLabel, "Коментар");
RS(_strAddressMultipleEdit, "Пакетне редагування адрес");
RS(_strAddressEdit, "Редагування адреси");
RS(_strAddressAdd, "Додавання адреси");
RS(_strAddressEM1, "Не вказано адміністративну одиницю.");
RS(_strAddressEM2, "Не вказано тип адреси.");
RS(_strAddressEM3, "Не вказано назву адреси.");
// Unlike the messages around it, this one ends in a question: differing administrative units are
// put to the user to confirm.
RS(_strAddressEM4, "Адміністративна одиниця поточної адреси не збігається з адміністративною одиницею батьківської "
                   "адреси. Ви дійсно бажаєте зберегти вказані дані?");
RS(_strAddressEM5, "Вказана адреса вже існує.");
RS(_strAddressEM6, "Адреса посилається сама на себе.");
RS(_strAddressEM7, "Зазначена батьківська адреса створює розрив зв’язку між адресами.");
RS(_strAddressTypeBox, "Тип геонімів");
RS(_strTypeFullName, "Повна назва");
RS(_strTypeFullNameHint, "Повна назва типу адрес");
RS(_strTypeShortName, "Скорочення");
RS(_strTypeShortNameHint, "Скорочення типу адрес");
RS(_strTypePositionBox, "Розташування у адресі");
RS(_strTypePositionHint, "Розташування типу адреси відносно її назви");
RS(_strAddressTypeEdit, "Редагування типу геонімів");
RS(_strAddressTypeAdd, "Додавання типу геонімів");
RS(_strAddressTypeEM1, "Не вказано повну назву типу геонімів.");
RS(_strAddressTypeEM2, "Не вказано скорочену назву типу геонімів.");
RS(_strAddressTypeEM3, "Вказаний тип геонімів вже існує.");
#undef RS
} // namespace Hcsr
