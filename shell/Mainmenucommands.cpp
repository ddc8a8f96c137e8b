/*
 * Gives the client's actions their captions, hints and shortcuts, lists the commands that open
 * windows, and builds the menu bar and two pop-up menus from those same actions. Constant tables
 * hold the texts, and an action's name is the key that ties a table row, a menu entry and the
 * caller's lookup function together. ApplyActionTexts has to run before BuildMainMenus, because
 * items with texts of their own and the sorting submenu copy the action's text and icon once,
 * while the menu is built. After that only the enabled and visible states are kept in step,
 * through QAction::changed. Submenus are greyed by FollowItemsEnabled once their items are in
 * place.
 */
#include "shell/Mainmenucommands.h"

#include "framework/grid/DBExtGridActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// First argument of each text built with RS, so the captions and hints of all the tables below
// belong to one unit.
constexpr const char* kUnit = "Mainmenucommands";

// Caption, hint ("tool tip|status text" or one text for both) and shortcut of an action.
struct ActionText {
    // Key handed to the caller's lookup; a spelling that matches no action makes ApplyActionTexts
    // skip the row silently.
    const char* name;
    ResourceString caption;
    // Split by ApplyHint at the first bar; a hint without a bar serves as both tool tip and status
    // text.
    ResourceString hint;
    // Key names joined by plus signs, turned into a key sequence by ShortCutFromText when the
    // texts are applied.
    const char* shortcut;
};

// Ties a literal to this unit's name. The macro is undefined after the last table, so its short
// name does not reach the functions below.
#define RS(text) ResourceString(kUnit, text)

// Names here and in kOpenCommands do not overlap. ApplyActionTexts goes through this table first
// and the other second, so a name put in both would end with the caption and hint of the other
// table.
const ActionText kActionTexts[] = {
    {"acExit", RS("Вихід із програми"), RS("Вихід із програми"), "Alt+F4"},
    {"acReLogon", RS("Ввійти під іншим ім’ям"), RS("Під'єднання до системи під іншим ім'ям"), ""},
    {"acActiveUsers", RS("Працюючі користувачі"), RS("Користувачі, які працюють з базою даних"), ""},
    {"acChangePassword", RS("Змінити пароль"), RS("Змінити пароль входу в систему"), ""},
    {"acTasksScheduler", RS("Планувальник завдвнь"),
     RS("Реєстр запланиваних завдань, що виконуються автоматично за вказаним розкладом"), ""},
    {"acWindowNext", RS("&Наступне"), RS("Перейти у наступне вікно"), "Shift+Ctrl+F6"},
    {"acWindowPrevious", RS("&Попереднє"), RS("Перейти у попереднє вікно"), "Ctrl+F6"},
    {"acWindowClose", RS("&Зачинити"), RS("Зачинити поточне активне вікно"), "Ctrl+F4"},
    {"acWindowCloseAll", RS("Зачинити &усі"), RS("Зачинити усі відкриті вікна"), ""},
    {"acStandardToolBar", RS("Стандартна"), RS(""), ""},
    {"acRecordToolBar", RS("Записи"), RS(""), ""},
    {"acWindowToolBar", RS("Вікна"), RS(""), ""},
    {"acDataToolBar", RS("Аналіз та експортування"), RS(""), ""},
    {"acStatusBar", RS("Рядок стану"), RS("Рядок стану"), ""},
    {"acHelpContents", RS("Зміст"), RS("Зміст"), ""},
    {"acHelpContext", RS("Контекстна довідка"), RS("Контекстна довідка"), "F1"},
    {"acAbout", RS("Про програму..."), RS("Інформація про програму"), ""},
    {"acCut", RS("Вирізати"), RS("Вирізати|Вирізати обране та вставити у кліпборд"), "Ctrl+X"},
    {"acCopy", RS("Копіювати"), RS("Копіювати|Копіювати обране у кліпборд"), "Ctrl+C"},
    {"acPaste", RS("Вставити"), RS("Вставити|Вставити вміст кліпборда"), "Ctrl+V"},
    {"acDelete", RS("Видалити"), RS("Видалити|Видалити обране"), ""},
    {"acSelectAll", RS("Виділити усе"), RS("Виділити усе"), "Ctrl+A"},
    {"acUndo", RS("Відмінити"), RS("Відмінити|Відмінити останні зміни"), "Ctrl+Z"},
    {"acFirstRecord", RS("Перший запис"), RS("Перейти на перший запис"), ""},
    {"acPriorRecord", RS("Попередній запис"), RS("Перейти на попередній запис"), ""},
    {"acNextRecord", RS("Наступний запис"), RS("Перейти на наступний запис"), ""},
    {"acLastRecord", RS("Останній запис"), RS("Перейти на останній запис"), ""},
    {"acPrint", RS("Друк"), RS("Друк поточного документа"), "Ctrl+P"},
    {"acPrintPreview", RS("Попередній перегляд"), RS("Попередній перегляд поточного документа"), "Shift+Ctrl+P"},
    {"acModifyReport", RS("Редагування шаблона"), RS("Редагування шаблона звіту"), "Shift+Ctrl+Alt+P"},
    {"acClearFilters", RS("Очистити умови пошуку"), RS("Очистити умови пошуку"), "Ctrl+Alt+C"},
    {"acRefreshRecords", RS("Обновити дані"), RS("Знайти записи, що задовольняють умовам пошуку"), "F5"},
    {"acAdvFiltering", RS("Розширена вибірка"), RS("Формування розширеної вибірки записів"), "Ctrl+F5"},
    {"acAddRecord", RS("Додати"), RS("Додати запис"), "F6"},
    {"acDuplicateRecord", RS("Дублювати"), RS("Дублювати поточний запис"), "Ctrl+Alt+F6"},
    {"acEditRecord", RS("Редагувати"), RS("Редагувати поточний запис"), "F4"},
    {"acDeleteRecord", RS("Видалити"), RS("Видалити поточний запис"), "F8"},
    {"acRecordsCount", RS("Кількість записів"), RS("Підрахувати кількість записів"), "Shift+F3"},
    {"acRecordActionsList", RS("Стан поточного запису"), RS("Інформація про стан поточного запису"), "Shift+Ctrl+I"},
    {"acSaveSettings", RS("Зберегти стан вікна"), RS("Збереження стану поточного активного вікна"), "Ctrl+Alt+S"},
    {"acResetSettings", RS("Відновити стан вікна"),
     RS("Відновити стан за замовчуванням поточного активного вікна"), "Ctrl+Alt+R"},
    {"acSaveSettingsAsTemplate", RS("Зберегти стан вікна як шаблон"),
     RS("Збереження стану поточного активного вікна у якості шаблона"), "Shift+Ctrl+Alt+S"},
    {"acFormTemplates", RS("Шаблони вікна"), RS("Реєстр шаблонів для поточного вікна"), "Ctrl+Alt+T"},
    {"acMainButtonsState", RS("Основні кнопки форми"), RS("Показати або сховати основні кнопки форми"), "Ctrl+Alt+B"},
    {"acMaximizedFormSize", RS("Збільшити розмір форми"), RS("Збільшити розмір форми до максимально можливого"), ""},
    {"acSorting", RS("Сортування"), RS("Визначення порядку сортування даних"), ""},
    {"acVisibleColumns", RS("Відображувані стовпці"), RS("Визначення переліку відображуваних стовпців даних"), ""},
    {"acSelRowsCount", RS("Кількість обраних рядків"), RS("Підрахувати кількість обраних рядків"), ""},
    {"acColManager", RS("Менеджер стовпців"), RS("Управління стовпцями даних"), "Ctrl+Alt+M"},
    {"acSortManager", RS("Менеджер сортування"), RS("Управління сортуванням даних"), "Ctrl+Alt+O"},
    {"acDataExport", RS("Експортування"), RS("Експортування даних з сітки"), "Ctrl+Alt+E"},
    {"acDataAggregate", RS("Аналіз даних"), RS("Аналітичний аналіз даних з сітки"), "Ctrl+Alt+A"},
    {"acRelDirectory", RS("Довідник"), RS("Довідник, що відповідає полю введення"), "Ctrl+Alt+H"},
    {"acUpperCase", RS("Усі прописні"), RS("Змінити регістр тексту на прописні"), ""},
    {"acLowerCase", RS("Усі рядкові"), RS("Змінити регістр тексту на рядкові"), ""},
    {"acChangeCase", RS("Змінити регістр"), RS("Змінити регістр букв на протилежний"), ""},
    {"acDecodeEngToUkr", RS("Англійська -> Українська"), RS("Декодувати український текст, набраний англійськими літерами"), ""},
    {"acDecodeEngToRus", RS("Англійська -> Російська"), RS("Декодувати російський текст, набраний англійськими літерами"), ""},
    {"acDecodeRusToUkr", RS("Російська -> Українська"), RS("Декодувати український текст, набраний російськими літерами"), ""},
    {"acDecodeRusToEng", RS("Російська -> Англійська"), RS("Декодувати англійський текст, набраний російськими літерами"), ""},
    {"acDecodeUkrToEng", RS("Українська -> Англійська"), RS("Декодувати англійський текст, набраний українськими літерами"), ""},
    {"acDecodeUkrToRus", RS("Українська -> Російська"), RS("Декодувати російський текст, набраний українськими літерами"), ""},
};

// The commands that open a window by its code: (name, caption, hint, code, modal, key value of
// the opening parameters or 0 for none).
struct OpenCommand {
    // Name of the action that stands for the command; BuildMainMenus puts the same name in its
    // item lists, so renaming a command means changing both places.
    const char* name;
    ResourceString caption;
    ResourceString hint;
    // Not unique: acStatReportPrint, acStatReportExport and acStatReportEMail all carry
    // wcStatReport. Identify a command by its name, not by its window code.
    TWindowCode code;
    // Only carried along to the caller by OpenWindowCommands; nothing in these functions acts on
    // it.
    bool modal;
    // Tells apart commands that open the same window: the statistical report's export passes 1 and
    // its mailing 2, while its print command has 0 and so opens without a key value. A new variant
    // needs a value other than 0.
    int key;
};

// The order of the rows is the order of the list OpenWindowCommands returns; the order of the menu
// items is set separately in BuildMainMenus.
const OpenCommand kOpenCommands[] = {
    {"acRoradozuroAccounting", RS("Реєстр звернень"), RS("Реєстр звернень громадян"), wcComplaintAccounting, false, 0},
    {"acPrerecordRoradozuroAcc", RS("Реєстр попереднього запису"), RS("Реєстр попереднього запису на особистий прийом"), wcPrerecordComplaintAcc, false, 0},
    {"acStatReportsAccounting", RS("Реєстр статистичних звітів"), RS("Реєстр статистичних звітів"), wcStatReportAccounting, false, 0},
    {"acIncomingDocumentsAcc", RS("Реєстр вхідних документів"), RS("Реєстр вхідних документів"), wcIncomingDocumentsAcc, false, 0},
    {"acOutgoingDocumentsAcc", RS("Реєстр вихідних документів"), RS("Реєстр вихідних документів"), wcOutgoingDocuments, false, 0},
    {"acDispositiveDocumentsAcc", RS("Реєстр розпорядчих документів"), RS("Реєстр розпорядчих документів"), wcDispositiveDocumentsAcc, false, 0},
    {"acTasksAcc", RS("Реєстр доручень"), RS("Реєстр доручень"), wcTasksAcc, false, 0},
    {"acReceptionCategories", RS("Категорії посадових осіб"), RS("Довідник категорій посадових осіб що здійснюють прийом громадян"), wcReceptionCategories, false, 0},
    {"acExecutiveCategories", RS("Категорії виконавців"), RS("Двідник категорій виконавців"), wcExecutiveCategories, false, 0},
    {"acQuestionCategories", RS("Категорії базових питань"), RS("Довідник категорій базових питань"), wcQuestionCategories, false, 0},
    {"acAccountableOrgsCategories", RS("Категорії підзвітних установ"), RS("Довідник категорій підзвітних установ"), wcAccountableOrgsCategories, false, 0},
    {"acAdminUnitCategories", RS("Категорії адміністративних одиниць"), RS("Довідник категорій адміністративних одиниць"), wcAdminUnitCategories, false, 0},
    {"acHighOrgCategories", RS("Категорії кореспондентів"), RS("Довідник категорій кореспондентів"), wcHighOrgCategories, false, 0},
    {"acNomAffairCategories", RS("Категорії справ за номенклатурою"), RS("Довідник категорій справ за номенклатурою"), wcNomAffairCategories, false, 0},
    {"acDocTypeCategories", RS("Категорії документів"), RS("Довідник категорій документів"), wcDocTypeCategories, false, 0},
    {"acCategoryItems", RS("Дані за категоріями"), RS("Довідник даних що поділяються за категоріями"), wcCategoryItems, false, 0},
    {"acDeclarantCategories", RS("Категорії заявників"), RS("Довідник категорій заявників"), wcDeclarantCategories, false, 0},
    {"acDeclarantSocialStatus", RS("Соціальний статус заявників"), RS("Довідник соціальних статусів заявників"), wcDeclarantSocialStatuses, false, 0},
    {"acAddresses", RS("Адреси"), RS("Довідник адрес"), wcAddressesHB, false, 0},
    {"acAddressTypes", RS("Типи адрес"), RS("Довідник типів адрес"), wcAddressTypes, false, 0},
    {"acObtainingTypes", RS("Варіанти надходження"), RS("Довідник варіантів надходження документів"), wcObtainingTypes, false, 0},
    {"acPosts", RS("Посади"), RS("Довідник посади"), wcPosts, false, 0},
    {"acResolutionTemplates", RS("Типові резолюції"), RS("Довідник типових резолюцій"), wcResolutionTemplates, false, 0},
    {"acDispMailingListTemplates", RS("Типові списки розсилання"), RS("Типові списки розсилання розпорядчих документів"), wcMailingListsTemplates, false, 0},
    {"acComplControlTypes", RS("Варіанти контролю та розгляду"), RS("Довідник варіантів контролю та розгляду питань"), wcComplControlTypes, false, 0},
    {"acConsiderationResults", RS("Результати розгляду звернень"), RS("Довідник результатів розгляду звернень"), wcConsiderationResults, false, 0},
    {"acAddPropertiesInfo", RS("Додаткові реквізити"), RS("Довідник додаткових реквізитів документів"), wcAddPropertiesInfo, false, 0},
    {"acAddComplClassify", RS("Категорії звернень"), RS("Категорії додаткової класифікації звернень"), wcAddComplClassify, false, 0},
    {"acAddComplQuestClassify", RS("Порушених питань"), RS("Категорії додаткової класифікації питань, порушених у зверненнях"), wcAddComplQuestionClassify, false, 0},
    {"acAddIncomingDocClassify", RS("Вхідних документів"), RS("Категорії додаткової класифікації вхідних документів"), wcAddIncomingDocClassify, false, 0},
    {"acAddOutgoingDocClassify", RS("Вихідних документів"), RS("Категорії додаткової класифікації вихідних документів"), wcAddOutgoingDocClassify, false, 0},
    {"acAddDispositiveDocClassify", RS("Розпорядчих документів"), RS("Категорії додаткової класифікації розпорядчих документів"), wcAddDispositiveDocClassify, false, 0},
    {"acCategoryItemHBRep", RS("Довідник даних за категоріями"), RS("Довідник даних за категоріями"), wcHBDataReport, false, 0},
    {"acFreeNumbersRep", RS("Реєстр вільних номерів"), RS("Реєстр вільних номерів"), wcFreeNumbers, true, 0},
    {"acRoradozuroBreach", RS("Реєстр звернень з простроченням"), RS("Реєстр звернень з простроченням термінів виконання"), wcBreachRoradozuroRep, true, 0},
    {"acIncomingDocsBreach", RS("Реєстр вхідних документів з простроченням"), RS("Реєстр вхідних документів з простроченням термінів виконання"), wcBreachDocumentsRep, true, 0},
    {"acReceptionList", RS("Списки особистого прийому"), RS("Списки особистого прийому посадових осіб"), wcReceptionListRep, false, 0},
    {"acTaskAnalysis", RS("Аналіз доручень"), RS("Аналіз роботи із дорученнями"), wcTasksAnalysis, false, 0},
    {"acStatReportPrint", RS("Перегляд та друк"), RS("Перегляд та друк статистичних звітів"), wcStatReport, true, 0},
    {"acStatReportExport", RS("Експортування"), RS("Експортування статистичних звітів"), wcStatReport, true, 1},
    {"acStatReportEMail", RS("Відправка по E-Mail"), RS("Відправка статистичних звітів по E-Mail"), wcStatReport, true, 2},
    {"acRoradozuroDataExport", RS("Експортування даних про звернення"), RS("Формування та експорт інформації про звернення із бази даних"), wcRoradozuroExport, false, 0},
    {"acIncomingDocsDataExport", RS("Експортування даних про вхідні документи"), RS("Формування та експорт інформації про вхідні документи із бази даних"), wcIncomingDocExport, false, 0},
    {"acDepartmentInfo", RS("Дані про установу"), RS("Загальна інформація про установу"), wcDepartmentInfo, false, 0},
    {"acRegJournals", RS("Реєстраційні журнали"), RS("Реєстраційні журнали"), wcRegistrationJournals, false, 0},
    {"acStatReportSettings", RS("Статистичні звіти"), RS("Реєстр статистичних звітів"), wcStatReportSettings, false, 0},
    {"acParamReportSettings", RS("Параметризовані звіти"), RS("Настроювання параметризованих звітів"), wcParamReportSettings, false, 0},
    {"acSelectionGroupPacks", RS("Пакети груп відбору"), RS("Пакети груп відбору даних"), wcAnalysisGroupPacks, false, 0},
    {"acSettings", RS("Настроювання"), RS("Настроювання системи"), wcApplicationSettingsEditor, false, 0},
    {"acSystemGlobalParams", RS("Глобальні настроювання"), RS("Глобальні настроювання системи"), wcGlobalParamsEditor, true, 0},
    {"acDocOriginalFormats", RS("Формати оригіналів"), RS("Формати зберігання оригіналів документів"), wcDocOriginalFormatsHB, false, 0},
};

// Menu items whose caption or hint differs from their action's.
struct ItemText {
    // One row per action at most. The search in BuildMainMenus does not stop at the first match,
    // so a second row for the same action would create a second item and only the last one would
    // reach the menu.
    const char* action;
    ResourceString caption; // empty: the action's
    ResourceString hint;    // empty: the action's
};
const ItemText kItemTexts[] = {
    {"acAddresses", RS("Геоніми"), RS("Довідник геонімів (адрес)")},
    {"acAddressTypes", RS("Типи геонімів"), RS("Довідник типів геонімів")},
    {"acAddComplClassify", RS("Звернень"), RS("")},
    {"acCategoryItemHBRep", RS(""), RS("Друк інформації з довідника даних за категоріями")},
    {"acStatReportSettings", RS(""), RS("Настроювання статистичних звітів")},
    {"acSettings", RS("Настроювання системи"), RS("")},
};

// Menus and their texts.
const ResourceString kFileMenu = RS("&Файл");
const ResourceString kEditMenu = RS("&Редагування");
// Caption of the text service submenu, used in both the edit menu and the edit pop-up;
// kServiceMenu below is the separate top-level menu, whose caption has a mnemonic.
const ResourceString kServiceSub = RS("Сервіс");
const ResourceString kServiceSubHint = RS("Додатковий текстовий сервіс");
const ResourceString kDecodeSub = RS("Декодування");
const ResourceString kDecodeSubHint = RS("Декодування помилкове набраного тексту");
const ResourceString kViewMenu = RS("В&игляд");
const ResourceString kToolBarsSub = RS("Панелі інструментів");
const ResourceString kGridsSub = RS("Настроювання сіток");
const ResourceString kWindowSetupSub = RS("Настроювання вікна");
const ResourceString kRecordMenu = RS("&Запис");
const ResourceString kAccountingMenu = RS("&Облік");
const ResourceString kHandbooksMenu = RS("&Довідники");
const ResourceString kCategoriesSub = RS("Категорії");
const ResourceString kCategoriesSubHint = RS("Довідники категорій");
const ResourceString kDeclarantsSub = RS("Заявники");
const ResourceString kTerritorySub = RS("Територіальний розподіл");
const ResourceString kAddClassifySub = RS("Додаткові класифікатори");
const ResourceString kReportsMenu = RS("Зві&ти");
const ResourceString kLocalReportsSub = RS("Локальні звіти");
const ResourceString kStatReportsSub = RS("Статистичні звіти");
const ResourceString kServiceMenu = RS("&Сервіс");
const ResourceString kSetupSub = RS("Настроювання");
const ResourceString kReportSetupSub = RS("Звіти");
const ResourceString kReportSetupSubHint = RS("Параметри та настроювання звітів");
const ResourceString kWindowMenu = RS("&Вікно");
const ResourceString kHelpMenu = RS("Довідка");

#undef RS

} // namespace

void ApplyHint(QAction* action, const QString& hint)
{
    // Only the first bar divides the hint; a later one would stay in the status text. For
    // "Вирізати|Вирізати обране та вставити у кліпборд" the bar is at 8, so the tool tip is the
    // first 8 characters and the status text starts at 9. Without a bar indexOf gives -1 and both
    // texts get the whole hint.
    const int bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void ApplyActionTexts(const TActionByName& actionByName)
{
    for (const ActionText& t : kActionTexts) {
        if (QAction* action = actionByName(QString::fromLatin1(t.name))) {
            action->setText(t.caption);
            ApplyHint(action, t.hint);
            // Replaces all shortcuts the action had before, which is why the action with two of
            // them is handled after this loop.
            action->setShortcut(rz::forms::ShortCutFromText(QString::fromLatin1(t.shortcut)));
        }
    }
    // The report template command answers to two key combinations, and the table has room for one.
    // setShortcuts replaces the single shortcut set by the loop above, so its first entry repeats
    // the table's; changing that key means changing both. The first entry is also the one Qt shows
    // in a menu.
    if (QAction* modify = actionByName(QStringLiteral("acModifyReport")))
        modify->setShortcuts({rz::forms::ShortCutFromText(QStringLiteral("Shift+Ctrl+Alt+P")),
                              rz::forms::ShortCutFromText(QStringLiteral("Alt+Ctrl+Shift+E"))});
    // These commands get a caption and a hint only; a shortcut given to one of them elsewhere is
    // left as it is.
    for (const OpenCommand& c : kOpenCommands) {
        if (QAction* action = actionByName(QString::fromLatin1(c.name))) {
            action->setText(c.caption);
            ApplyHint(action, c.hint);
        }
    }
}

// Copies the private table into the public form without the texts, which ApplyActionTexts puts on
// the actions.
QList<TOpenWindowCommand> OpenWindowCommands()
{
    QList<TOpenWindowCommand> commands;
    // The braces fill the fields by position: name, code, modal, key. A change in the order of
    // TOpenWindowCommand's fields has to be matched here.
    for (const OpenCommand& c : kOpenCommands)
        commands.push_back({c.name, c.code, c.modal, c.key});
    return commands;
}

// The menus of the bar belong to the bar, and the two pop-ups to owner; the returned structure
// only points to the menus its caller needs later. The lookup must know the names used below,
// since here, unlike in ApplyActionTexts, its result is used without a null test. Items appear in
// the order of the calls, so moving a fill or sub call moves its entries.
TMainMenus BuildMainMenus(QMenuBar* bar, QWidget* owner, const TActionByName& actionByName)
{
    TMainMenus menus;
    // An item list: action names, "|" for a separator.
    const auto fill = [&actionByName](QMenu* menu, std::initializer_list<const char*> items) {
        for (const char* item : items) {
            // Wrapping the item in a QByteArray compares the characters; comparing two const char
            // pointers would compare addresses.
            if (QByteArray(item) == "|") {
                menu->addSeparator();
                continue;
            }
            QAction* action = actionByName(QString::fromLatin1(item));
            // Without a row in kItemTexts the action itself goes into the menu, and its text,
            // state and shortcut need no copying.
            QAction* shown = action;
            for (const ItemText& t : kItemTexts) {
                if (QByteArray(t.action) != item)
                    continue;
                // The item shows its own texts and follows its action.
                shown = new QAction(action->icon(), action->text(), menu);
                // Skips the two letters "ac" and puts "mnu" in their place: acAddresses gives
                // mnuAddresses. A name added to kItemTexts has to begin with that prefix for the
                // result to make sense.
                shown->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(item + 2));
                // The test looks at the source text in the table. When it is empty, the item keeps
                // the action's text it was created with.
                if (!t.caption.source().isEmpty())
                    shown->setText(t.caption);
                // The fallback is the action's status text, the part after the bar, so such an
                // item shows it as its tool tip too. The explicit QString gives both branches of
                // the choice one type.
                ApplyHint(shown, t.hint.source().isEmpty() ? action->statusTip() : QString(t.hint));
                // Carries over the enabled and visible states only. A text, icon or hint the
                // action gets later does not reach the item.
                const auto follow = [shown, action] {
                    shown->setEnabled(action->isEnabled());
                    shown->setVisible(action->isVisible());
                };
                // The changed signal reports later changes only, so the state at the time of
                // building has to be taken over by hand.
                follow();
                // The item is the context object, so the connection ends with it and the lambda
                // never runs on a deleted item.
                QObject::connect(action, &QAction::changed, shown, follow);
                // Choosing the item runs the action, so the code behind the command is connected
                // in one place, to the action. QAction::trigger does nothing while the action is
                // disabled.
                QObject::connect(shown, &QAction::triggered, action, &QAction::trigger);
            }
            // Qt lets one action sit in several menus without owning it: acCut is in both the edit
            // menu and the edit pop-up, and a change to it shows in both.
            menu->addAction(shown);
        }
    };
    // Creates an empty submenu at the current end of the given menu, to be passed to fill. The
    // child is owned by that parent menu, which the last loop of BuildMainMenus relies on to tell
    // submenus from top-level menus.
    const auto sub = [](QMenu* menu, const ResourceString& caption, const QString& hint = {}) {
        QMenu* child = menu->addMenu(caption);
        // A submenu appears in its parent as its menu action, so the status text has to be set
        // there and not on the menu.
        child->menuAction()->setStatusTip(hint);
        // QMenu hides its items' tool tips unless told otherwise. Setting it here also covers the
        // submenus of the edit pop-up, which the later pass over the bar does not reach.
        child->setToolTipsVisible(true);
        return child;
    };
    bar->setObjectName(QStringLiteral("MainMenu"));

    fill(bar->addMenu(kFileMenu), {"acPrintPreview", "acPrint", "|", "acReLogon", "acExit"});

    QMenu* edit = bar->addMenu(kEditMenu);
    // The closing separator divides the plain edit commands from the two submenus appended next.
    fill(edit, {"acUndo", "|", "acCut", "acCopy", "acPaste", "acDelete", "acSelectAll", "|"});
    fill(sub(edit, kServiceSub, kServiceSubHint), {"acUpperCase", "acLowerCase", "acChangeCase"});
    fill(sub(edit, kDecodeSub, kDecodeSubHint), {"acDecodeEngToUkr", "acDecodeEngToRus", "|", "acDecodeRusToUkr",
                                                 "acDecodeRusToEng", "|", "acDecodeUkrToEng", "acDecodeUkrToRus"});

    QMenu* view = bar->addMenu(kViewMenu);
    fill(sub(view, kToolBarsSub), {"acWindowToolBar", "acRecordToolBar", "acStandardToolBar", "acDataToolBar"});
    fill(sub(view, kGridsSub), {"acColManager", "acSortManager"});
    // The caption is passed a second time as the status text; a submenu created without a hint
    // gets none.
    fill(sub(view, kWindowSetupSub, kWindowSetupSub),
         {"acMainButtonsState", "acMaximizedFormSize", "|", "acSaveSettings", "acSaveSettingsAsTemplate",
          "acResetSettings", "acFormTemplates"});
    fill(view, {"acStatusBar"});

    QMenu* record = bar->addMenu(kRecordMenu);
    // The sorting submenu comes between this call's last separator and the first one of the next
    // fill on this menu, so those calls have to stay in this order.
    fill(record, {"acAddRecord", "acDuplicateRecord", "acEditRecord", "acDeleteRecord", "|", "acRecordActionsList",
                  "|"});
    // The sorting item holds a placeholder that the grid action fills when it runs.
    QAction* sortingAction = actionByName(QStringLiteral("acSorting"));
    // Built by hand, since its entries come from the grid action and not from a list of names.
    // Icon and text are copied once, and acSorting must exist because it is used directly.
    QMenu* sorting = record->addMenu(sortingAction->icon(), sortingAction->text());
    sorting->setObjectName(QStringLiteral("mnuSorting"));
    // Gives the submenu an entry before the first run of the grid action.
    sorting->addAction(QString());
    if (auto* grid = qobject_cast<TDBGActions*>(sortingAction))
        grid->ActionComponent = sorting;
    // The submenu is enabled by its action's state and not by its items, since the real items
    // appear only when it is opened. For the same reason the loop at the end leaves it out of
    // FollowItemsEnabled.
    const auto followSorting = [sorting, sortingAction] {
        sorting->menuAction()->setEnabled(sortingAction->isEnabled());
    };
    QObject::connect(sortingAction, &QAction::changed, sorting, followSorting);
    // Opening the submenu runs the sorting action, so its entries are renewed just before they are
    // seen. ActionComponent has been set by then, which tells the action which menu to fill.
    QObject::connect(sorting, &QMenu::aboutToShow, sortingAction, &QAction::trigger);
    followSorting();
    fill(record, {"|", "acRecordsCount", "acSelRowsCount", "|", "acDataAggregate", "|", "acDataExport", "|",
                  "acClearFilters", "acRefreshRecords", "|", "acAdvFiltering"});

    QMenu* accounting = bar->addMenu(kAccountingMenu);
    fill(accounting, {"acRoradozuroAccounting", "acPrerecordRoradozuroAcc", "acStatReportsAccounting",
                      "acIncomingDocumentsAcc", "acOutgoingDocumentsAcc", "acDispositiveDocumentsAcc", "acTasksAcc",
                      "|", "mnuSelMainRegJournal", "mnuSelAddRegJournals", "|", "mnuChangeDocRegJournal"});

    QMenu* handbooks = bar->addMenu(kHandbooksMenu);
    fill(sub(handbooks, kCategoriesSub, kCategoriesSubHint),
         {"acReceptionCategories", "acExecutiveCategories", "acQuestionCategories", "acAccountableOrgsCategories",
          "acAdminUnitCategories", "acHighOrgCategories", "acNomAffairCategories", "acDocTypeCategories"});
    fill(handbooks, {"acCategoryItems"});
    fill(sub(handbooks, kDeclarantsSub), {"acDeclarantCategories", "acDeclarantSocialStatus"});
    // Both items have rows in kItemTexts, so this submenu shows "Геоніми" and "Типи геонімів" and
    // not the captions of the actions.
    fill(sub(handbooks, kTerritorySub), {"acAddresses", "acAddressTypes"});
    fill(handbooks, {"acObtainingTypes", "acPosts", "acResolutionTemplates", "acDispMailingListTemplates",
                     "acComplControlTypes", "acConsiderationResults", "acAddPropertiesInfo"});
    // The captions read on from that of the submenu. The first action's own caption is a full
    // phrase, so kItemTexts gives its item the short "Звернень".
    fill(sub(handbooks, kAddClassifySub), {"acAddComplClassify", "acAddComplQuestClassify", "acAddIncomingDocClassify",
                                           "acAddOutgoingDocClassify", "acAddDispositiveDocClassify"});

    QMenu* reports = bar->addMenu(kReportsMenu);
    fill(reports, {"mnuCommonDocumentInfo", "acCategoryItemHBRep", "acFreeNumbersRep", "mnuDocumentsRegistry",
                   "acRoradozuroBreach", "acIncomingDocsBreach", "acReceptionList", "acTaskAnalysis"});
    fill(sub(reports, kLocalReportsSub, kLocalReportsSub), {"mnuQuestionsCount", "mnuDeclarantsCount"});
    fill(sub(reports, kStatReportsSub, kStatReportsSub), {"acStatReportPrint", "acStatReportExport", "acStatReportEMail"});

    QMenu* service = bar->addMenu(kServiceMenu);
    fill(service, {"acRoradozuroDataExport", "acIncomingDocsDataExport", "|", "acActiveUsers", "acChangePassword", "|",
                   "acTasksScheduler", "|"});
    // Kept in a variable because it is filled in two steps, with the report submenu between them.
    QMenu* setup = sub(service, kSetupSub, kSetupSub);
    fill(setup, {"acDepartmentInfo", "acRegJournals", "acDocOriginalFormats"});
    fill(sub(setup, kReportSetupSub, kReportSetupSubHint),
         {"acStatReportSettings", "acParamReportSettings", "acSelectionGroupPacks"});
    fill(setup, {"acSettings", "acSystemGlobalParams"});

    QMenu* window = bar->addMenu(kWindowMenu);
    window->setObjectName(QStringLiteral("WindowMenu"));
    // Handed to the caller, which needs this menu later to add the open windows after the fixed
    // items.
    menus.Window = window;
    fill(window, {"acWindowNext", "acWindowPrevious", "acWindowClose", "acWindowCloseAll"});
    // The frame's list of open windows follows the items.

    fill(bar->addMenu(kHelpMenu), {"acHelpContents", "acHelpContext", "|", "acAbout"});

    // The search is recursive, but what it adds is the top-level menus, made with addMenu
    // directly; those made by sub have the setting already.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setToolTipsVisible(true);

    // Its parent is owner and not the bar, so searches through the bar's children do not find it.
    QMenu* StdEditMenu = new QMenu(owner);
    menus.StdEdit = StdEditMenu;
    StdEditMenu->setObjectName(QStringLiteral("StdEditMenu"));
    // Holds the same commands as the edit menu, with a separator before acSelectAll.
    fill(StdEditMenu, {"acUndo", "|", "acCut", "acCopy", "acPaste", "acDelete", "|", "acSelectAll", "|"});
    fill(sub(StdEditMenu, kServiceSub, kServiceSubHint), {"acUpperCase", "acLowerCase", "acChangeCase"});
    fill(sub(StdEditMenu, kDecodeSub, kDecodeSubHint),
         {"acDecodeEngToUkr", "acDecodeEngToRus", "|", "acDecodeRusToUkr", "acDecodeRusToEng", "|",
          "acDecodeUkrToEng", "acDecodeUkrToRus"});
    StdEditMenu->addSeparator();
    // Added without fill because the pointer is needed for the two connections below.
    QAction* relDirectory = actionByName(QStringLiteral("acRelDirectory"));
    StdEditMenu->addAction(relDirectory);
    // StdEditMenuPopup: the directory command is asked again for the field the menu is over,
    // and its item shows exactly when it is enabled. A hidden action is a disabled one that no
    // update enables again, so it is shown again, for its shortcut, when the menu closes.
    QObject::connect(StdEditMenu, &QMenu::aboutToShow, relDirectory, [relDirectory] {
        // Has to come before the update: a directory command still hidden from an earlier opening
        // would stay disabled whatever the field.
        relDirectory->setVisible(true);
        // An action of another class is not asked again, and its item follows the enabled state it
        // already has.
        if (auto* lookUpDirectory = qobject_cast<TDBLRelDirectory*>(relDirectory))
            lookUpDirectory->Update();
        // For a field without a directory the update leaves the action disabled and the item is
        // hidden; for one with a directory it is enabled and stays in view.
        relDirectory->setVisible(relDirectory->isEnabled());
    });
    // Without this the shortcut of the command would stay dead after the menu had once been opened
    // over a field without a directory.
    QObject::connect(StdEditMenu, &QMenu::aboutToHide, relDirectory, [relDirectory] { relDirectory->setVisible(true); });

    QMenu* ToolBarPopupMenu = new QMenu(owner);
    menus.ToolBarPopup = ToolBarPopupMenu;
    ToolBarPopupMenu->setObjectName(QStringLiteral("ToolBarPopupMenu"));
    // The same four actions as in the toolbar submenu of the view menu, so both places show one
    // state.
    fill(ToolBarPopupMenu, {"acWindowToolBar", "acRecordToolBar", "acStandardToolBar", "acDataToolBar"});

    // The sorting menu follows its own action.
    for (QWidget* root : {static_cast<QWidget*>(bar), static_cast<QWidget*>(StdEditMenu)})
        for (QMenu* menu : root->findChildren<QMenu*>())
            if (qobject_cast<QMenu*>(menu->parent()) && menu != sorting)
                FollowItemsEnabled(menu);
    return menus;
}

// Greys a submenu when nothing in it can be chosen. Call it after the submenu is filled: an item
// added later is counted at the next update, but its own changes are not watched. BuildMainMenus
// calls it for menus nested in another menu, so the top-level menus of the bar stay enabled.
void FollowItemsEnabled(QMenu* submenu)
{
    const auto update = [submenu] {
        const QList<QAction*> items = submenu->actions();
        // Reads the items anew each time. With acColManager disabled and acSortManager enabled the
        // grid submenu stays enabled; with both disabled it is greyed. An empty submenu, or one
        // holding only separators or hidden items, is disabled too, since any_of finds nothing.
        submenu->menuAction()->setEnabled(std::any_of(items.begin(), items.end(), [](const QAction* item) {
            return !item->isSeparator() && item->isVisible() && item->isEnabled();
        }));
    };
    // An item that is a submenu itself tells its change through its menu action.
    for (QAction* item : submenu->actions())
        QObject::connect(item, &QAction::changed, submenu, update);
    // Sets the state for the items as they are now. When this changes a nested submenu's menu
    // action, a parent already being watched hears of it, so the order in which parent and child
    // are handled does not matter.
    update();
}
