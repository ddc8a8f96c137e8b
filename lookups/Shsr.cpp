/*
 * Defines the Ukrainian texts that the handbook lookups and the document registers show: captions,
 * hints, questions and error messages. The code only builds constant objects; it chooses and
 * formats nothing, so whoever uses a text must pick the right one and fill in its place markers.
 * Two marker styles occur, "%s" in the not-found messages and "%1", "%2" in the journal transfer
 * texts, and they are not interchangeable. Some texts are whole sentences and others are fragments
 * meant to stand inside a longer message, so an edit has to keep the form as well as the meaning.
 */
#include "lookups/Shsr.h"

namespace Shsr {
// A const object at namespace scope is private to its translation unit by default. These are
// visible to others because the included header declares each one extern first, so a new text
// needs both the declaration there and the definition here, spelled alike.
const ResourceString _strDeclarantCategoriesDFC{"Shsr", "Категорії заявників"};
const ResourceString _strDeclarantCategoriesDBC{"Shsr", "Перелік категорій заявників"};
const ResourceString _strDeclarantCategoriesFNCHH{"Shsr", "Повна назва категорії"};
const ResourceString _strDeclarantCategoriesSNCHH{"Shsr", "Скорочена назва категорії"};
const ResourceString _strDeclarantCategoriesCCHH{"Shsr", "Код категорії"};
// The guillemets belong to the text, so the caller puts in the bare search string without quotes
// of its own. Exactly one "%s" has to remain in any rewording, since the caller supplies one
// value.
const ResourceString _strDeclarantCategoriesLEM1{"Shsr", "Категорію заявників «%s» не знайдено у довіднику."};
const ResourceString _strDeptCategoriesDFC{"Shsr", "Категорії організацій"};
const ResourceString _strDeptCategoriesDBC{"Shsr", "Перелік категорій"};
// The same words as _strAddClassifyCategoryNCHH further down, kept as a separate constant so that
// either hint can be reworded without touching the other handbook.
const ResourceString _strDeptCategoriesNCHH{"Shsr", "Назва категорії"};
const ResourceString _strDeptCategoriesLEM1{"Shsr", "Категорію організацій «%s» не знайдено у довіднику."};
const ResourceString _strStatReportsDFC{"Shsr", "Статистичні звіти"};
const ResourceString _strStatReportsDBC{"Shsr", "Перелік статистичних звітів"};
const ResourceString _strStatReportsNCHH{"Shsr", "Назва звіту"};
const ResourceString _strStatReportsCCHH{"Shsr", "Системний код звіту"};
const ResourceString _strStatReportsLEM1{"Shsr", "Статистичний звіт «%s» не знайдено у довіднику."};
const ResourceString _strAddressTypesDFC{"Shsr", "Типи геонімів"};
const ResourceString _strAddressTypesDBC{"Shsr", "Перелік типів геонімів"};
const ResourceString _strAddressTypesFNCHH{"Shsr", "Повна назва типу геонімів"};
const ResourceString _strAddressTypesSNCHH{"Shsr", "Скорочення типу геонімів"};
// For a search of "вул" this reads: Тип геонімів «вул» не знайдено у довіднику.
const ResourceString _strAddressTypesLEM1{"Shsr", "Тип геонімів «%s» не знайдено у довіднику."};
const ResourceString _strAddressesDFC{"Shsr", "Геоніми"};
const ResourceString _strAddressesDBC{"Shsr", "Перелік геонімів"};
const ResourceString _strAddressesCHH{"Shsr", "Геонім (адреса)"};
const ResourceString _strAddressesLEM1{"Shsr", "Геонім «%s» не знайдено у довіднику."};
// A bare column caption: the district has no window title, list title or not-found message here,
// unlike the geonyms it stands beside.
const ResourceString _strAdministrativeUnitsNCH{"Shsr", "Район"};
const ResourceString _strPostsDFC{"Shsr", "Посади"};
const ResourceString _strPostsDBC{"Shsr", "Перелік посад"};
const ResourceString _strPostsNCHH{"Shsr", "Назва посади"};
const ResourceString _strPostsCCHH{"Shsr", "Код посади"};
const ResourceString _strPostsLEM1{"Shsr", "Посаду «%s» не знайдено у довіднику."};
const ResourceString _strSocialStatusDFC{"Shsr", "Соціальні статуси заявників"};
const ResourceString _strSocialStatusDBC{"Shsr", "Перелік соціальних статусів"};
const ResourceString _strSocialStatusNCHH{"Shsr", "Повна назва соціального статусу"};
const ResourceString _strSocialStatusCCHH{"Shsr", "Код соціального статусу"};
// This handbook has both a full and a short name besides the code, so NCHH is worded as the full
// name and must stay distinguishable from this one.
const ResourceString _strSocialStatusSNCHH{"Shsr", "Скорочена назва соціального статусу"};
const ResourceString _strSocialStatusLEM1{"Shsr", "Соціальний статус «%s» не знайдено у довіднику."};
const ResourceString _strComplControlTypeDFC{"Shsr", "Варіанти контролю та розгляду"};
const ResourceString _strComplControlTypeDBC{"Shsr", "Перелік варіантів контролю та розгляду"};
const ResourceString _strComplControlTypeNCHH{"Shsr", "Назва варіанта контролю та розгляду"};
const ResourceString _strComplControlTypeCCHH{"Shsr", "Код варіанта контролю та розгляду"};
// The noun at the start changes from message to message, and its gender and case are already
// settled in the wording. That is why each handbook has a whole sentence of its own and not one
// template with the noun inserted.
const ResourceString _strComplControlTypeLEM1{"Shsr", "Варіант контролю та розгляду «%s» не знайдено у довіднику."};
const ResourceString _strConsiderationResultDFC{"Shsr", "Результати розгляду звернень"};
const ResourceString _strConsiderationResultDBC{"Shsr", "Перелік результатів розгляду звернень"};
const ResourceString _strConsiderationResultNCHH{"Shsr", "Назва результату розгляду"};
const ResourceString _strConsiderationResultCCHH{"Shsr", "Код результату розгляду"};
const ResourceString _strConsiderationResultLEM1{"Shsr", "Результат розгляду «%s» не знайдено у довіднику."};
const ResourceString _strDispMailingListTemplateDFC{"Shsr", "Типові списки розсилання розпорядчих документів"};
const ResourceString _strDispMailingListTemplateDBC{"Shsr", "Перелік списків розсилання"};
const ResourceString _strDispMailingListTemplateNCHH{"Shsr", "Назва списку розсилання"};
const ResourceString _strDispMailingListTemplateLEM1{"Shsr", "Список розсилання «%s» не знайдено у довіднику."};
const ResourceString _strObtainWaysDFC{"Shsr", "Кореспонденти, що надіслали документ"};
const ResourceString _strObtainWaysDBC{"Shsr", "Перелік кореспондентів"};
// Speaks of the document's own list of receipt and not of a handbook, because the search runs over
// the correspondents of one document. A correspondent may therefore be missing here and still
// exist elsewhere.
const ResourceString _strObtainWayLEM1{"Shsr", "Кореспондент «%s» не знайдений у переліку надходження документа."};
// A one-letter caption tells the reader little, so the hint that follows is what explains that the
// column marks direct receipt. Change the two together.
const ResourceString _strObtainWayDirectCH{"Shsr", "Н"};
const ResourceString _strObtainWayDirectCHH{"Shsr", "Ознака безпосереднього надходження"};
const ResourceString _strObtainWayCorrespondentCH{"Shsr", "Кореспондент"};
const ResourceString _strObtainWayCorrespondentCHH{"Shsr", "Назва кореспондента"};
const ResourceString _strObtainWayDocDateCHH{"Shsr", "Дата документа кореспондента"};
const ResourceString _strObtainWayDocNumCHH{"Shsr", "Номер документа кореспондента"};
const ResourceString _strObtainWayAddressCHH{"Shsr", "Адреса кореспондента"};
const ResourceString _strObtainWayAddInfoCH{"Shsr", "Додаткова інформація"};
const ResourceString _strObtainWayAddInfoCHH{"Shsr", "Додаткова інформація про документ"};
const ResourceString _strReceptionsScehduleDBC{"Shsr", "Розклад прийомів посадової особи"};
// Caption of a check box that shows past receptions, so it is worded for the ticked state: ticked
// means that they are included.
const ResourceString _strReceptionsScehduleCBH{"Shsr", "Показувати минулі прийоми"};
// The preposition before the marker makes the inserted text read as the time of the reception, not
// as a name.
const ResourceString _strReceptionLEM1{"Shsr", "Прийом на «%s» не знайдено у довіднику."};
const ResourceString _strReceptionDateCHH{"Shsr", "Дата проведення прийому"};
const ResourceString _strReceptionFromCH{"Shsr", "Початок"};
const ResourceString _strReceptionFromCHH{"Shsr", "Початок проведення прийому"};
const ResourceString _strReceptionToCH{"Shsr", "Закінчення"};
const ResourceString _strReceptionToCHH{"Shsr", "Закінчення проведення прийому"};
const ResourceString _strReceptionPlaceCH{"Shsr", "Місце"};
const ResourceString _strReceptionPlaceCHH{"Shsr", "Місце проведення прийому"};
// These five window titles differ by the kind of item classified: appeals, questions of an appeal,
// incoming, outgoing and dispositive documents. The list title, hints and not-found message after
// them are shared, so their wording has to fit all five.
const ResourceString _strAddComplClassifyDFC{"Shsr", "Додатковий класифікатор звернень"};
const ResourceString _strAddComplQuestionClassifyDFC{"Shsr", "Додатковий класифікатор питань звернення"};
const ResourceString _strAddIncomingDocClassifyDFC{"Shsr", "Додатковий класифікатор вхідних документів"};
const ResourceString _strAddOutgoingDocClassifyDFC{"Shsr", "Додатковий класифікатор вихідних документів"};
const ResourceString _strAddDispositiveDocClassifyDFC{"Shsr", "Додатковий класифікатор розпорядчих документів"};
const ResourceString _strAddClassifyCategoryDBC{"Shsr", "Перелік категорій класифікації"};
const ResourceString _strAddClassifyCategoryNCHH{"Shsr", "Назва категорії"};
const ResourceString _strAddClassifyCategoryCodeCHH{"Shsr", "Код категорії"};
const ResourceString _strAddClassifyCategoryLEM1{"Shsr", "Категорію класифікації «%s» не знайдено у довіднику."};
// The two selection titles differ in one word: this one is for choosing a journal, the next for
// choosing the current journal.
const ResourceString _strRegJournalSelect{"Shsr", "Вибір реєстраційного журналу"};
const ResourceString _strMainRegJournalSelect{"Shsr", "Вибір поточного реєстраційного журналу"};
const ResourceString _strAddRegJournalsDFC{"Shsr", "Додаткові журнали реєстрації кореспонденції"};
const ResourceString _strDontSelectRegJournal{"Shsr", "Не визначено поточний реєстраційний журнал"};
// Repeats the condition of the text above and adds its consequence, that adding is unavailable.
// Keep the wording of the two in step.
const ResourceString _strNoJournalToAddIn{"Shsr", "Додавання недоступне: не визначено поточний реєстраційний журнал"};
// The deletion texts come in pairs, one chosen document and then several: DC with MDC, DCAcc with
// MDCAcc, EM1 with EM2, EM3 with EM4. The caller has to choose by the size of the selection, as no
// text adapts to a count.
const ResourceString _strDocumentDC{"Shsr", "Ви дійсно бажаєте видалити обраний документ?"};
const ResourceString _strDocumentMDC{"Shsr", "Ви дійсно бажаєте видалити обрані документи?"};
const ResourceString _strDocumentDCAcc{"Shsr", "Ви не маєте прав на видалення обраного документа."};
const ResourceString _strDocumentMDCAcc{"Shsr", "Ви не маєте прав на видалення одного з обраних документів."};
// EM1 and EM2 refuse because assignments have already been drawn up on the document; EM3 and EM4
// refuse because other documents refer to it.
const ResourceString _strDocumentEM1{"Shsr", "Обраний документ не може бути видалений тому, що по ньому вже сформовані доручення."};
const ResourceString _strDocumentEM2{"Shsr", "Деякі з обраних документів не можуть бути видалені тому, що по них вже сформовані доручення."};
const ResourceString _strDocumentEM3{"Shsr", "Обраний документ не може бути видалений тому, що на нього є посилання інших документів."};
const ResourceString _strDocumentEM4{"Shsr", "Деякі з обраних документів не можуть бути видалені тому, що на них є посилання інших документів."};
// The transfer of documents to another journal.
const ResourceString _strChangeRegJournalEM4{"Shsr", "документ переданий на розгляд та виконання"};
// The refusal reasons from EM4 to EM19 begin in lower case and have no full stop, so they fit
// after other words in a longer message. A new reason should keep that form. The numbers have gaps
// and are out of order here, EM16 standing before EM12, so find a reason by its name and not by
// its place.
const ResourceString _strChangeRegJournalEM5{
    "Shsr", "варіант надходження документа недоступний для обраного цільового реєстраційного журналу"};
// No access to the target journal at all, whereas EM8 below is about lacking the right to register
// documents in it.
const ResourceString _strChangeRegJournalEM7{"Shsr", "ви не маєте права доступу до цільового реєстраційного журналу"};
const ResourceString _strChangeRegJournalEM8{
    "Shsr", "ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі"};
// Several reasons form pairs on one attribute: the journal does not offer it, or the user may not
// register with it. The pairs are EM5 and EM9 for the way of receipt, EM16 and EM11 for the
// addressed official, EM12 and EM14 for the document type, EM13 and EM15 for the nomenclature of
// files.
const ResourceString _strChangeRegJournalEM9{
    "Shsr", "ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі з варіантом надходження, "
            "вказаним в документі"};
// The compiler joins adjacent literals with nothing between them, so the space that ends the first
// piece is needed; without it two words would run together.
const ResourceString _strChangeRegJournalEM11{
    "Shsr", "ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі які адресовано посадовій "
            "особі, вказаній в документі"};
const ResourceString _strChangeRegJournalEM16{
    "Shsr", "посадова особа, якій адресовано документ, недоступна для цільового реєстраційного журналу"};
const ResourceString _strChangeRegJournalEM12{"Shsr", "тип документа недоступний для обраного цільового реєстраційного журналу"};
const ResourceString _strChangeRegJournalEM13{
    "Shsr", "номенклатура справ документа недоступна для обраного цільового реєстраційного журналу"};
const ResourceString _strChangeRegJournalEM14{
    "Shsr", "ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі з типом документів, вказаним "
            "в документі"};
const ResourceString _strChangeRegJournalEM15{
    "Shsr", "ви не маєте права на реєстрацію документів у цільовому реєстраційному журналі з номенклатурою справ, "
            "вказаною в документі"};
const ResourceString _strIncomingDocsEM1{"Shsr", "Не можна здійснити перенос документа в поточний журнал."};
// Asked before the transfer, so it only warns that numbers may change. It uses "%1" for the
// journal, not the "%s" of the not-found messages.
const ResourceString _strIncomingDocsEM2{
    "Shsr", "Увага! Під час перенесення документів до журналу «%1» їхні реєстраційні номери можуть бути змінені. "
            "Ви дійсно бажаєте виконати перенос?"};
const ResourceString _strIncomingDocsEM3{"Shsr", "Перелік документів із зміненими номерами"};
// Covers officials who signed or receive the document; EM19 covers the executors who receive it.
const ResourceString _strChangeRegJournalEM18{
    "Shsr", "одна з посадових осіб, що підписала або одержує документ, недоступна у цільовому реєстраційному журналі"};
const ResourceString _strChangeRegJournalEM19{
    "Shsr", "один з виконавців, що одержує документ, недоступний у цільовому реєстраційному журналі"};
// Reports a change that has happened, and the order of the values matters: the journal first, the
// number second. With journal А and number 15 it ends: змінено на 15.
const ResourceString _strIncomingDocMovedRenumbered{
    "Shsr", "Документ перенесено до журналу «%1». Його реєстраційний номер у цьому журналі змінено на %2."};
}
