#include "support/WindowRowsHandbooks.h"

#include "framework/grid/DBExtGrid.h"
#include "support/WindowRowMakers.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <tuple>

namespace windowtable {

namespace {

// A journal of appeals of its own, whose appeals carry a property of each kind of editor, so
// that no other window of the walk shows them.
constexpr int kJournal = 5710;
constexpr int kDocumentJournals = 5739; // and the type: a journal of each type of documents
constexpr int kProperty = 5701;     // a text of free entry
constexpr int kPropertyLink = 5702; // its binding to the appeals of that journal
constexpr int kGroupPack = 5703;
constexpr int kDataGroup = 5704;    // a group of that pack
constexpr int kAddressType = 5705;
constexpr int kAdminUnit = 5706;
constexpr int kAddress = 5707;      // a street of that unit
constexpr int kCorrespondent = 5708;
constexpr int kQuestionCategory = 5709; // a category under the root of the questions
constexpr int kQuestionRoot = 5;
constexpr int kPost = 5721;
constexpr int kResolution = 5722;
constexpr int kMailingTemplate = 5723;
constexpr int kMailingTemplatePart = 5724; // the walk's executive on that template
constexpr int kObjectAppeal = 1;    // the appeals themselves among the objects a property binds to

const QString kQuestionCategories = QStringLiteral("QUESTION_CATEGORIES_VIEW");

int seeded(const TWalkPlace& place, const char* name) { return place.Records.value(QString::fromLatin1(name)); }

// A card the caller opens on its work transaction, which the walk rolls back.
template <class TRecord>
void onTransaction(TRecordCardLauncher<TRecord>& launcher, TRecord& data, const TWalkPlace& place)
{
    showOnCardTransaction(launcher, data, place);
}

// Where the handbook opens its editor: on a transaction of the editor's own, or on its work
// transaction.
enum class TOpenedOn { Own, Work };

// A handbook's editor over a new record, or over the seeded one (0: none) as the handbook reads
// it: its key, its values, and the copy the editor tells a change by.
template <class TRecord>
void handbookCard(TRecordCardLauncher<TRecord>& launcher, const TWalkPlace& place, TRecord& data, int stored,
                  const std::function<void(TRecord&)>& values, TOpenedOn on)
{
    if (stored) {
        data.Id = Variant(stored);
        values(data);
        data.SaveOriginal();
    }
    if (on == TOpenedOn::Work)
        onTransaction(launcher, data, place);
    else
        launcher(data, place.Main, place.Database, nullptr);
}

// The geonyms' handbook: a new street of the seeded unit, the seeded street as its edit reads
// it, or that street among several chosen for a new parent together; it edits a stored one on
// its work transaction.
enum class TAddressAs { New, Stored, Batch };

void addressCard(const TWalkPlace& place, TAddressAs as)
{
    TAddressData data;
    data.ADMIN_UNIT_ID.Key = Variant(kAdminUnit);
    data.ADMIN_UNIT_ID.Text = QStringLiteral("Район обходу");
    data.ADDRESS_TYPE_ID.Key = Variant(kAddressType);
    data.ADDRESS_TYPE_ID.Text = QStringLiteral("вулиця");
    const bool stored = as != TAddressAs::New;
    handbookCard<TAddressData>(ShowAddressEditor, place, data, stored ? seeded(place, "handbooks.Address") : 0,
                               [as](TAddressData& d) {
                                   d.ADDRESS_NAME = QStringLiteral("Шевченка");
                                   d.BatchEdit = as == TAddressAs::Batch ? 1 : 0;
                               },
                               stored ? TOpenedOn::Work : TOpenedOn::Own);
}

// A category of the questions' tree, as its window adds one under the chosen node or edits the
// chosen one.
void questionCategoryCard(const TWalkPlace& place, bool stored)
{
    TCategoryData data;
    data.PARENT.Key = Variant(kQuestionRoot);
    data.PARENT.Text = QStringLiteral("Базові питання");
    if (stored) {
        data.Id = Variant(seeded(place, "handbooks.QuestionCategory"));
        data.NAME = QStringLiteral("Комунальні");
        data.SUMMARY_CATEGORY_NAME = data.NAME;
        data.SaveOriginal();
    }
    ShowCategoryEditor(wcQuestionCategories, kQuestionCategories, data, place.Main, place.Database, nullptr);
}

void groupPackCard(const TWalkPlace& place, bool stored)
{
    TGroupPackData data;
    handbookCard<TGroupPackData>(ShowGroupPackEditor, place, data, stored ? seeded(place, "handbooks.GroupPack") : 0,
                                 [](TGroupPackData& d) {
                                     d.Text = QStringLiteral("Пакет обходу");
                                     d.GROUPING_SESSION = 0;
                                 },
                                 TOpenedOn::Own);
}

// A group of the seeded pack, as the pack's list of groups opens it.
void dataGroupCard(const TWalkPlace& place, bool stored)
{
    TSelectionGroupData data;
    data.GROUPPACKID = seeded(place, "handbooks.GroupPack");
    handbookCard<TSelectionGroupData>(ShowGroupEditor, place, data, stored ? seeded(place, "handbooks.DataGroup") : 0,
                                      [](TSelectionGroupData& d) { d.Text = QStringLiteral("Група обходу"); },
                                      TOpenedOn::Own);
}

// The journals of each type the journals' handbook edits: the one of appeals carries the
// bindings of properties.
struct TJournalRow {
    const char* Name;
    const char* Record; // nullptr: a new journal
    int Type;
    const char* Title;
};
const TJournalRow kJournals[] = {
    {"NewRegJournalCard", nullptr, 0, ""},
    {"RegJournalCard", "handbooks.Journal", 0, "Журнал реквізитів"},
    {"IncomingRegJournalCard", "handbooks.IncomingJournal", 1, "Вхідні реквізитів"},
    {"OutgoingRegJournalCard", "handbooks.OutgoingJournal", 2, "Вихідні реквізитів"},
    {"DispositiveRegJournalCard", "handbooks.DispositiveJournal", 3, "Розпорядчі реквізитів"},
};

// The journals' handbook: a new journal of the own organisation, or a seeded one, each on the
// handbook's work transaction.
void regJournalCard(const TWalkPlace& place, const TJournalRow& journal)
{
    TRegJournalData data;
    data.DEPARTMENT_INFO_ID.Key = Variant(1);
    handbookCard<TRegJournalData>(ShowRegJournalParamsEditor, place, data,
                                  journal.Record ? seeded(place, journal.Record) : 0,
                                  [&journal](TRegJournalData& d) {
                                      d.REG_JOURNAL_TYPE = journal.Type;
                                      d.REG_JOURNAL_CODE = QStringLiteral("ОВД%1").arg(journal.Type);
                                      d.REG_JOURNAL_NAME = QString::fromUtf8(journal.Title);
                                  },
                                  TOpenedOn::Work);
}

// The user's first step in a window once it shows: the command of that name (a page's key).
std::function<void(const TWalkPlace&)> thenCommand(std::function<void(const TWalkPlace&)> open, const char* command)
{
    return [open = std::move(open), command](const TWalkPlace& place) {
        QTimer::singleShot(0, [command] {
            if (QWidget* window = QApplication::activeModalWidget())
                if (auto* action = window->findChild<QAction*>(QString::fromLatin1(command)))
                    action->trigger();
        });
        open(place);
    };
}

// The properties' handbook: a new description, or the seeded one as the handbook reads it.
void propertyInfoCard(const TWalkPlace& place, bool stored)
{
    TAddPropertyInfoData data;
    handbookCard<TAddPropertyInfoData>(ShowAddPropertyInfoEditor, place, data,
                                       stored ? seeded(place, "handbooks.Property") : 0,
                                       [](TAddPropertyInfoData& d) {
                                           d.ADD_PROPERTY_NAME = QStringLiteral("Номер справи");
                                           d.ADD_PROPERTY_CODE = QStringLiteral("ОВ1");
                                       },
                                       TOpenedOn::Work);
}

// The journal editor's page of properties: a new binding for the appeals of the seeded journal,
// or its first binding; and the preview of the properties an appeal's card of it shows.
void propertyLinkCard(const TWalkPlace& place, bool stored)
{
    TAddPropertyLinkData link;
    link.RegJournalId = seeded(place, "handbooks.Journal");
    link.ObjectType = kObjectAppeal;
    link.RecordAction = stored ? TDBActionClass(typeid(TDBFEditRecord)) : TDBActionClass(typeid(TDBFAddRecord));
    if (stored)
        link.Id = Variant(seeded(place, "handbooks.PropertyLink"));
    onTransaction(ShowAddPropertyLinkEditor, link, place);
}

void propertiesPreview(const TWalkPlace& place)
{
    TAddPropertyLinkData link;
    link.RegJournalId = seeded(place, "handbooks.Journal");
    link.ObjectType = kObjectAppeal;
    onTransaction(ShowAddPropertyLinkPreview, link, place);
}

// A recipient of the seeded template of mailing lists, as the template's list of parts adds
// one or edits the seeded one, on the list's transaction.
void mailingTemplatePart(const TWalkPlace& place, bool stored)
{
    TDispDocSendItemData item;
    item.TemplateMode = 1;
    item.OwnerId = seeded(place, "handbooks.MailingTemplate");
    handbookCard<TDispDocSendItemData>(ShowDispListservItemEditor, place, item,
                                       stored ? seeded(place, "handbooks.MailingTemplatePart") : 0,
                                       [&place](TDispDocSendItemData& d) {
                                           d.EXECUTIVE_ID.Key = Variant(place.Executive);
                                           d.EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
                                       },
                                       TOpenedOn::Work);
}

// A column's own parameters in the tasks' register, as the column's parameters dialog opens
// them: the register opens in the main window and closes once the dialog has.
std::function<void(const TWalkPlace&)> columnParams(const char* field)
{
    return [field](const TWalkPlace& place) {
        QWidget* opened = nullptr;
        OpenWindowByCode(wcTasksAcc, place.Main, false, nullptr, nullptr, &opened, true);
        QPointer<QWidget> form = opened;
        if (!form)
            return;
        // The register closes however the dialog ends.
        const auto close = qScopeGuard([&form] {
            if (form)
                form->close();
        });
        if (auto* grid = form->findChild<TDBExtGrid*>(QStringLiteral("TasksGrid")))
            if (TDBExtGridColumn* column = grid->FindColumn(QString::fromLatin1(field)); column && column->OnChangeDynProps)
                // The parameters dialog is a plain dialog, not a data window: the column's own
                // dialog is made without an owner window.
                column->OnChangeDynProps(place.Main, column, column->DynProps);
    };
}

// How the window of data by categories hands a stored record to its editor.
enum class TStoredAs { Edit, Batch, ReadOnly };

// A record of the data by categories opened as its window opens it, on its work transaction.
template <class TRecord>
void byCategory(TRecordCardLauncher<TRecord>& launcher, const TWalkPlace& place, TRecord& data, int id, TStoredAs as)
{
    handbookCard<TRecord>(launcher, place, data, id,
                          [id, as](TRecord& d) {
                              d.BatchEdit = as == TStoredAs::Batch ? 1 : 0;
                              if (as == TStoredAs::Batch)
                                  d.SelectedIds = QString::number(id);
                              d.ReadOnly = as == TStoredAs::ReadOnly;
                          },
                          TOpenedOn::Work);
}

void questionCard(const TWalkPlace& place, TStoredAs as)
{
    TQuestionData data;
    data.CATEGORY_ID.Key = Variant(kQuestionRoot);
    data.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Базові питання")));
    data.CODE = QStringLiteral("01.1");
    data.NAME = QStringLiteral("Благоустрій");
    byCategory(ShowQuestionEditor, place, data, 5104, as);
}

void executiveCard(const TWalkPlace& place, TStoredAs as)
{
    TExecutiveData data;
    data.CATEGORY_ID.Key = Variant(2);
    data.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Виконавці")));
    data.NAME = QStringLiteral("Відділ звернень");
    byCategory(ShowExecutiveEditor, place, data, place.Executive, as);
}

void correspondentCard(const TWalkPlace& place, TStoredAs as)
{
    TCorrespondentData data;
    data.CATEGORY_ID.Key = Variant(6);
    data.CATEGORY_ID.SetValue(0, Variant(QStringLiteral("Кореспонденти")));
    data.CODE = QStringLiteral("ОВ");
    data.NAME = QStringLiteral("Обласна рада обходу");
    data.SHORT_NAME = QStringLiteral("Облрада");
    byCategory(ShowCorrespondentEditor, place, data, seeded(place, "handbooks.Correspondent"), as);
}

const QKeySequence kCancel(Qt::Key_Escape);

// A dialog that is accepted by Ctrl+S and cancelled by Esc.
TWindowRow dialog(const char* name, std::function<void(const TWalkPlace&)> open)
{
    TWindowRow row = card(name, std::move(open), 0);
    row.Keys = {kCommitKey, {kCancel, QStringLiteral("acCancel")}};
    return row;
}

} // namespace

void AddHandbooksRows(std::vector<TWindowRow>& t)
{
    // The handbooks' editors.
    {
        const std::pair<const char*, TAddressAs> addresses[] = {
            {"NewAddressCard", TAddressAs::New}, {"AddressCard", TAddressAs::Stored}, {"AddressesBatchCard", TAddressAs::Batch}};
        for (const auto& [name, as] : addresses) {
            TWindowRow address = dialog(name, [as](const TWalkPlace& p) { addressCard(p, as); });
            // The quick way to the name.
            address.Keys << TWindowKey{QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("acAddressEdit")};
            t.push_back(address);
        }
    }
    t.push_back(dialog("NewQuestionCategoryCard", [](const TWalkPlace& p) { questionCategoryCard(p, false); }));
    t.push_back(dialog("QuestionCategoryCard", [](const TWalkPlace& p) { questionCategoryCard(p, true); }));
    t.push_back(dialog("NewGroupPackCard", [](const TWalkPlace& p) { groupPackCard(p, false); }));
    t.push_back(dialog("GroupPackCard", [](const TWalkPlace& p) { groupPackCard(p, true); }));
    t.push_back(dialog("NewDataGroupCard", [](const TWalkPlace& p) { dataGroupCard(p, false); }));
    t.push_back(dialog("DataGroupCard", [](const TWalkPlace& p) { dataGroupCard(p, true); }));
    {
        // Its pages and the list of the bindings of properties with their log; it keeps no state of
        // its own, so the commands of the window state stay off. The bindings are counted only on
        // their own page: on every other page the count answers nothing.
        for (const TJournalRow& kind : kJournals) {
            TWindowRow journal = card(kind.Name, [&kind](const TWalkPlace& p) { regJournalCard(p, kind); },
                                      wcmRefresh | wcmAdd | wcmActionLog);
            journal.GridCommands = true;
            journal.ListBoxes = {QStringLiteral("TypeBox"), QStringLiteral("TermUnitsBox")};
            journal.Keys = {kCommitKey, {kCancel, QStringLiteral("acCancel")}};
            const char* const sheets[] = {"acFirstSheet", "acSecondSheet", "acThirdSheet",
                                          "acFourthSheet", "acFifthSheet", "acSixthSheet"};
            for (int i = 0; i < 6; ++i)
                journal.Keys << TWindowKey{QKeySequence(Qt::ALT | (Qt::Key_1 + i)), QString::fromLatin1(sheets[i])};
            // The preview of the properties' editor.
            journal.Keys << TWindowKey{QKeySequence(Qt::Key_F7), QStringLiteral("acAddPropertiesEditPreview")};
            // The type of a stored journal stays as it is.
            if (!kind.Record) {
                journal.FirstEntry = QStringLiteral("TypeBox");
                newRecordListsStartEmpty(journal);
            }
            t.push_back(journal);
        }
        // The pages past the first of the stored journal of appeals, as its keys bring them; the
        // page of the properties counts its bindings.
        struct TPage {
            const char* Name;
            const char* Command;
            bool Counts;
        };
        const TPage pages[] = {{"RegJournalAccountingPage", "acSecondSheet", false},
                               {"RegJournalOfficialsPage", "acThirdSheet", false},
                               {"RegJournalExchangePage", "acFourthSheet", false},
                               {"RegJournalPropertiesPage", "acFifthSheet", true},
                               {"RegJournalRestrictionsPage", "acSixthSheet", false}};
        const TWindowRow& stored = t[t.size() - std::size(kJournals) + 1];
        for (const TPage& p : pages) {
            TWindowRow page = stored;
            page.Name = QString::fromLatin1(p.Name);
            page.Open = thenCommand(stored.Open, p.Command);
            if (p.Counts)
                page.Commands |= wcmCount;
            // The page of restrictions holds only the buttons of its lists.
            if (page.Name == QLatin1String("RegJournalRestrictionsPage"))
                page.FirstEntry = QStringLiteral("ObtainTypesButton");
            // A journal of appeals keeps no officials of documents: every entry of that page is
            // disabled, and the focus stays on the page tabs.
            if (page.Name == QLatin1String("RegJournalOfficialsPage"))
                page.FirstEntry = QStringLiteral("qt_tabwidget_tabbar");
            t.push_back(page);
        }
    }
    // The editors of the data by categories over a stored record: one record, several at once
    // (only their category changes), and a record the user may only see (nothing to accept,
    // only the cancel).
    const std::pair<const char*, void (*)(const TWalkPlace&, TStoredAs)> byCategories[] = {
        {"Question", questionCard}, {"Executive", executiveCard}, {"Correspondent", correspondentCard}};
    for (const auto& [name, open] : byCategories) {
        const QString kind = QString::fromLatin1(name);
        for (const auto& [as, prefix, suffix] : {std::tuple{TStoredAs::Edit, "", "Card"},
                                                 std::tuple{TStoredAs::Batch, "", "sBatchCard"},
                                                 std::tuple{TStoredAs::ReadOnly, "ReadOnly", "Card"}}) {
            TWindowRow row = dialog("", [open, as](const TWalkPlace& p) { open(p, as); });
            row.Name = QString::fromLatin1(prefix) + kind + QString::fromLatin1(suffix);
            if (as == TStoredAs::Edit && kind != QLatin1String("Executive"))
                row.ListBoxes = {QStringLiteral("TermUnitsBox")};
            // A record only seen opens, as every one, on its category, first in tab order.
            if (as == TStoredAs::ReadOnly) {
                row.Keys = {{kCancel, QStringLiteral("acCancel")}};
                row.FirstEntry = QStringLiteral("CategoryEdit");
            }
            t.push_back(row);
        }
    }
    // The list handbooks' own records, as their add and their edit open them: a name and a code,
    // a name alone, a text of a resolution, a class of the additional classification.
    t.push_back(dialog("NewPostRecord", fromRegister(wcPosts, typeid(TDBFAddRecord))));
    t.push_back(dialog("PostRecord", fromRegister(wcPosts, typeid(TDBFEditRecord))));
    t.push_back(dialog("NewDepartmentCategoryRecord", fromRegister(wcDepartmentCategories, typeid(TDBFAddRecord))));
    t.push_back(dialog("NewClassifyRecord", fromRegister(wcAddComplClassify, typeid(TDBFAddRecord))));
    t.push_back(card("NewMailingTemplatePart", [](const TWalkPlace& p) { mailingTemplatePart(p, false); }, 0));
    t.push_back(card("MailingTemplatePart", [](const TWalkPlace& p) { mailingTemplatePart(p, true); }, 0));
    t.push_back(dialog("NewResolutionTemplateRecord", fromRegister(wcResolutionTemplates, typeid(TDBFAddRecord))));
    t.push_back(dialog("ResolutionTemplateRecord", fromRegister(wcResolutionTemplates, typeid(TDBFEditRecord))));
    t.push_back(dialog("NewPropertyInfoCard", [](const TWalkPlace& p) { propertyInfoCard(p, false); }));
    t.push_back(dialog("PropertyInfoCard", [](const TWalkPlace& p) { propertyInfoCard(p, true); }));
    // The additional properties.
    t.push_back(dialog("NewPropertyLinkCard", [](const TWalkPlace& p) { propertyLinkCard(p, false); }));
    t.push_back(dialog("PropertyLinkCard", [](const TWalkPlace& p) { propertyLinkCard(p, true); }));
    {
        // Esc closes it from any of the properties' editors.
        TWindowRow preview = card("PropertiesPreview", propertiesPreview, 0);
        preview.Keys = {{QKeySequence(Qt::Key_Escape), QStringLiteral("acClose")}};
        t.push_back(preview);
    }
    // The parameters of a column of a property, of a date's part and of a category's level.
    t.push_back(card("PropertyColumnParams", columnParams("AP1"), 0));
    t.push_back(card("TimeStampColumnParams", columnParams("TASK_DATE"), 0));
    t.push_back(card("CategoryLevelParams", columnParams("TASK_EXECUTIVE_CATEGORY_NAME"), 0));
}

void SeedHandbooksRecords(TWalkPlace& place)
{
    const auto write = [&place](const QString& sql, const QVariantList& values = {}) {
        return seedStatement(place, sql, values);
    };
    for (const TJournalRow& journal : kJournals)
        if (journal.Record) {
            const int id = journal.Type ? kDocumentJournals + journal.Type : kJournal;
            write(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                 "REG_JOURNAL_TYPE) VALUES (:I, :C, :N, :T)"),
                  {id, QStringLiteral("ОВД%1").arg(journal.Type), QString::fromUtf8(journal.Title), journal.Type});
            place.Records.insert(QString::fromLatin1(journal.Record), id);
        }
    // Each kind of editor the properties' frame makes: a text, a date and a number of free entry,
    // a list of values, a list showing texts for its values, a text of several lines and a
    // check box.
    struct TProperty {
        int Id;
        const char* Name;
        int Attributes;
        const char* List;
        const char* Texts;
    };
    const TProperty properties[] = {
        {kProperty, "Номер справи", 0x4, nullptr, nullptr},
        {5711, "Дата справи", 0x1, nullptr, nullptr},
        {5712, "Кількість аркушів", 0x6, nullptr, nullptr},
        {5713, "Форма", 0x14, "усна;письмова", nullptr},
        {5716, "Мова", 0x25, "1;2", "українська;англійська"},
        {5714, "Примітка", 0x604, nullptr, nullptr},
        {5715, "Повторне", 0x34, "так;ні", nullptr},
    };
    int order = 0;
    for (const TProperty& p : properties) {
        const QString name = QString::fromUtf8(p.Name);
        const auto text = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
        write(QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                             "ADD_PROPERTY_ATTRIBUTES, ADD_PROPERTY_LIST, ADD_PROPERTY_SUBSTITUTION_LIST, "
                             "ADD_PROPERTY_LIST_DELIMITER) VALUES (:I, :N, :C, :A, :L, :T, :D)"),
              {p.Id, name, QStringLiteral("ОВ%1").arg(++order), p.Attributes, text(p.List), text(p.Texts),
               p.List ? QVariant(QStringLiteral(";")) : QVariant()});
        write(QStringLiteral("INSERT INTO ADD_PROPERTIES_LINKS (ADD_PROPERTY_LINK_ID, REG_JOURNAL_ID, "
                             "ADD_PROPERTY_OBJECT_TYPE, ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, SORT_ORDER, "
                             "ADD_PROPERTY_EDIT_LINES, USED_START_DATE) VALUES (:I, :J, :O, :P, :N, :S, :E, CURRENT_DATE)"),
              {p.Id == kProperty ? kPropertyLink : p.Id + 20, kJournal, kObjectAppeal, p.Id, name, order,
               (p.Attributes & 0x200) ? 3 : 1});
    }
    // The journals of documents bind the free text to their documents too, so that each of their
    // cards lists a binding.
    for (const TJournalRow& journal : kJournals)
        if (journal.Record && journal.Type) {
            // The documents of an incoming, outgoing and dispositive journal are objects 3, 4 and 5.
            write(QStringLiteral("INSERT INTO ADD_PROPERTIES_LINKS (ADD_PROPERTY_LINK_ID, REG_JOURNAL_ID, "
                                 "ADD_PROPERTY_OBJECT_TYPE, ADD_PROPERTY_INFO_ID, ADD_PROPERTY_NAME, SORT_ORDER, "
                                 "ADD_PROPERTY_EDIT_LINES, USED_START_DATE) VALUES (:I, :J, :O, :P, :N, 1, 1, CURRENT_DATE)"),
                  {kPropertyLink + 40 + journal.Type, kDocumentJournals + journal.Type, journal.Type + 2, kProperty,
                   QStringLiteral("Номер справи")});
        }
    write(QStringLiteral("INSERT INTO ANALYSIS_GROUP_PACKS (GROUP_PACK_ID, GROUP_PACK_NAME) VALUES (:I, 'Пакет обходу')"),
          {kGroupPack});
    write(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (DATA_GROUP_ID, GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, "
                         "GROUPING_SESSION) VALUES (:I, :P, 1, 'Група обходу', 0)"),
          {kDataGroup, kGroupPack});
    write(QStringLiteral("INSERT INTO ADDRESS_TYPES (ADDRESS_TYPE_ID, ADDRESS_TYPE_FULL_NAME, ADDRESS_TYPE_SHORT_NAME) "
                         "VALUES (:I, 'вулиця', 'вул.')"),
          {kAddressType});
    write(QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_NAME) VALUES (:I, 'Район обходу')"),
          {kAdminUnit});
    write(QStringLiteral("INSERT INTO ADDRESSES (ADDRESS_ID, ADDRESS_NAME, ADDRESS_TYPE_ID, ADMIN_UNIT_ID) VALUES (:I, "
                         "'Шевченка', :T, :U)"),
          {kAddress, kAddressType, kAdminUnit});
    write(QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, CATEGORY_ID, HIGHER_ORG_CODE, "
                         "HIGHER_ORG_FULL_NAME, HIGHER_ORG_SHORT_NAME, USED_START_DATE) VALUES (:I, 6, 'ОВ', "
                         "'Обласна рада обходу', 'Облрада', CURRENT_DATE)"),
          {kCorrespondent});
    write(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SUMMARY_CATEGORY_NAME) "
                         "VALUES (:I, 'Комунальні', :P, 'Комунальні')"),
          {kQuestionCategory, kQuestionRoot});
    write(QStringLiteral("INSERT INTO POSTS (POST_ID, POST_CODE, POST_NAME) VALUES (:I, 'ОВ', 'Начальник відділу')"),
          {kPost});
    write(QStringLiteral("INSERT INTO RESOLUTION_TEMPLATES (RES_TEMPLATE_ID, RES_TEMPLATE_CONTENT) VALUES (:I, "
                         "'Розглянути та надати відповідь')"),
          {kResolution});
    write(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_ID, MAILING_LIST_TEMPLATE_NAME) "
                         "VALUES (:I, 'Розсилання обходу')"),
          {kMailingTemplate});
    write(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_MAILING_LIST_ID, MAILING_LIST_TEMPLATE_ID, "
                         "EXECUTIVE_ID) VALUES (:I, :T, :E)"),
          {kMailingTemplatePart, kMailingTemplate, place.Executive});
    place.Records.insert(QStringLiteral("handbooks.MailingTemplate"), kMailingTemplate);
    place.Records.insert(QStringLiteral("handbooks.MailingTemplatePart"), kMailingTemplatePart);
    place.Records.insert(QStringLiteral("handbooks.Property"), kProperty);
    place.Records.insert(QStringLiteral("handbooks.PropertyLink"), kPropertyLink);
    place.Records.insert(QStringLiteral("handbooks.GroupPack"), kGroupPack);
    place.Records.insert(QStringLiteral("handbooks.DataGroup"), kDataGroup);
    place.Records.insert(QStringLiteral("handbooks.Address"), kAddress);
    place.Records.insert(QStringLiteral("handbooks.Correspondent"), kCorrespondent);
    place.Records.insert(QStringLiteral("handbooks.QuestionCategory"), kQuestionCategory);
}

} // namespace windowtable
