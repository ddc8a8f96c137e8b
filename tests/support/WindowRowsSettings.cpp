#include "support/WindowRowsSettings.h"

#include "filters/JournalMultiSelector.h"
#include "filters/LineMultiSelector.h"
#include "filters/TreeMultiSelector.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtColumnsManager.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DBExtSortManager.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/MultiListSelectorForm.h"
#include "lookups/CategoriesLookUp.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "registers/RegJournalsChoice.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "settings/TaskStagesMapEditForm.h"
#include "settings/TemplateData.h"
#include "settings/TemplateEditorForm.h"
#include "shell/ApplicationSettings.h"
#include "shell/Handbookrecords.h"
#include "shell/Mailserverparams.h"
#include "shell/Taskstagesmap.h"
#include "support/WindowRowMakers.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace windowtable {

namespace {

// The records of the walk's database these windows open on.
constexpr int kStudentCategory = 5800;     // a second declarant category, so the list lookup shows its window
constexpr int kStaffExecutive = 5801;      // a second executive, for the category lookup
constexpr int kHousingCategory = 5802;     // two question categories, for the category tree lookup
constexpr int kSchoolCategory = 5803;
constexpr int kAppealsTemplate = 5804;     // a template of the appeals register's templates list

const QString kLineGroup = QStringLiteral("settings.LineGroup");
const QString kTreeGroup = QStringLiteral("settings.TreeGroup");

// The grid command of the kind, on the first grid of a handbook of list rows, as the grid's
// menu gives it.
template <class TAction> void gridCommand(TDBExtForm* window)
{
    auto* grid = window->findChild<TDBExtGrid*>();
    if (!grid)
        return;
    grid->setFocus();
    QApplication::processEvents();
    TDBFCustomAction::UpdateAll();
    QList<QAction*> actions = window->findChildren<QAction*>();
    actions += window->window()->findChildren<QAction*>();
    for (QAction* action : actions)
        if (auto* command = dynamic_cast<TAction*>(action)) {
            command->Update();
            if (command->isEnabled()) {
                command->trigger();
                return;
            }
        }
}

// The parameters of the first column of the declarant categories' list, as the column
// manager's properties open them for the grid's data.
void cellParams(TDBExtForm* window)
{
    if (auto* grid = window->findChild<TDBExtGrid*>(); grid && grid->Columns().Count() > 0)
        RunCellParams(window, grid->DataSet(), grid->Columns()[0]);
}

// The seeded template, as the templates list of the appeals register edits it.
void templateEditor(TDBExtForm* window)
{
    TTemplateData data;
    data.Form = window;
    data.Id = Variant(kAppealsTemplate);
    data.TemplateName = QStringLiteral("Шаблон обходу");
    data.Elements = 0x0B;
    data.TemplateType = 1;
    data.SaveOriginal();
    ShowTemplateEditor(&data, window, window->Database, nullptr);
}

// The e-mail of a list's report, as the list's mailing asks for it.
void eMailSendParams(TDBExtForm* list)
{
    TMailServerParams server(1);
    QString organization, address, receiver, receivers;
    QString subject = QStringLiteral("Звіт");
    QString text = QStringLiteral("Звіт за місяць");
    AskEMailSendParams(list, server, organization, address, receiver, receivers, subject, text);
}

// The executive's map of the task stages, as the global parameters open it: to a user who may
// only look, with every cell fixed.
void taskStagesMap(const TWalkPlace& place, bool mayWrite)
{
    TTaskStagesMapParams params;
    params.Caption = QStringLiteral("Зміни стану доручень виконавцем");
    params.DefaultMap = DefaultExecutiveStagesMap;
    params.FixedCells = mayWrite ? 0 : ~std::uint64_t(0);
    params.Map = DefaultExecutiveStagesMap;
    TTaskStagesMapEditForm editor(place.Main, &params);
    editor.exec();
}

// A lookup of a card's edit over the whole handbook, as Enter in the edit runs it.
template <class TLookUp, class... Args> void lookUp(const TWalkPlace& place, Args... args)
{
    QWidget holder(place.Main);
    auto* edit = new TLookUpEdit(&holder);
    TVariantLookUpData data(2);
    edit->SetData(&data);
    edit->setText(QStringLiteral("%"));
    auto look = NewDirectoryLookUp<TLookUp>(args..., nullptr, place.Database, edit);
    look->Execute(false);
}

// The registration journals besides the walk's one, as a register's choice of its journals asks.
void journalsChoice(const TWalkPlace& place)
{
    QString journals;
    rz::lookups::ChooseAdditionalRegJournals(nullptr, place.Database, QString::number(place.Journal), QStringLiteral("0"),
                                             journals);
}

// The items an extended filter searches a text by, two of them listed already.
void searchItems(const TWalkPlace& place)
{
    TFlexMultiSelectorSettings settings;
    settings.WindowHeader = QStringLiteral("Перелік прізвищ заявників");
    settings.ColumnHeader = QStringLiteral("Прізвище");
    QString selection = QStringLiteral("'Петренко','Коваль'");
    CreateDBExtForm<TMultiListSelectorForm>(place.Main, &settings, &selection)->Execute();
}

// The document types the walk's journal allows, as its parameters' card opens them: to a user
// who may only look, without its moves.
void journalDocumentTypes(const TWalkPlace& place, bool readOnly)
{
    TRegJournalData journal;
    journal.Id = Variant(place.Journal);
    TJournalSelectorParams params;
    InitJournalSelectorParams(params);
    params.Caption = QStringLiteral("Типи документів журналу");
    params.Journal = &journal;
    params.GroupType = TJournalMultiSelector::gtDocumentTypes;
    params.ReadOnly = readOnly;
    ShowJournalMultiSelector(place.Main, params, place.Database, nullptr);
}

// The row of a dialog that Ctrl+S accepts.
TWindowRow accepted(TWindowRow row)
{
    row.Keys << kCommitKey;
    return row;
}

// The whole row of a window the walk opens over another one.
TWindowRow over(const char* name, TWindowCode windowCode, std::function<void(TDBExtForm*)> act, std::uint32_t commands)
{
    return card(name, inWindow(windowCode, std::move(act)), commands);
}

} // namespace

void AddSettingsRows(std::vector<TWindowRow>& table)
{
    // What a window's state keeps, as its save command asks.
    table.push_back(card("SaveElementsSelector", fromRegister(wcDeclarantCategories, typeid(TDBFSaveSettings)), 0));
    {
        // A department category's name, as its handbook's add asks for it.
        TWindowRow oneText = accepted(card("TextEditor", fromRegister(wcDepartmentCategories, typeid(TDBFAddRecord)), 0));
        oneText.FirstEntry = QStringLiteral("DataEdit");
        table.push_back(oneText);
        // A post's name and code.
        TWindowRow twoTexts = accepted(card("DoubleTextEditor", fromRegister(wcPosts, typeid(TDBFAddRecord)), 0));
        twoTexts.FirstEntry = QStringLiteral("FirstTextEdit");
        table.push_back(twoTexts);
    }
    {
        // "Інший" asks for a colour at every pick, the one shown too.
        TWindowRow cell = accepted(over("CellParams", wcDeclarantCategories, cellParams, 0));
        cell.RepeatedPicks = {{QStringLiteral("ColorComboBox"), QStringLiteral("Інший"), QStringLiteral("QColorDialog")}};
        table.push_back(cell);
    }
    {
        // The managers of a list's columns and of its sorting: the hidden list filtered by its
        // search text, the two lists' moves.
        constexpr std::uint32_t kManager = wcmRefresh | wcmClearFilters | kWindowState;
        // The moves both managers allow as they open: the current column across, and all of them.
        const QList<TWindowKey> across = {
            {QKeySequence(Qt::CTRL | Qt::Key_Right), QStringLiteral("acMoveToRight")},
            {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Right), QStringLiteral("acMoveAllToRight")},
            kCommitKey, {QKeySequence(Qt::Key_F1), QStringLiteral("acHelp")}};
        // The hidden list's own sort manager, in either manager.
        const TWindowKey hiddenListOrder = {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O), QStringLiteral("acSortManager")};
        TWindowRow columns = over("ColumnsManager", wcDeclarantCategories, gridCommand<TDBGColManagerAction>, kManager);
        // With the list's columns all shown: a shown column up and down, all of them back, and
        // the parameters of the current one.
        columns.Keys = across;
        columns.Keys << hiddenListOrder
                     << TWindowKey{QKeySequence(Qt::CTRL | Qt::Key_Up), QStringLiteral("acMoveUp")}
                     << TWindowKey{QKeySequence(Qt::CTRL | Qt::Key_Down), QStringLiteral("acMoveDown")}
                     << TWindowKey{QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Left), QStringLiteral("acMoveAllToLeft")}
                     << TWindowKey{QKeySequence(Qt::Key_F7), QStringLiteral("acProperties")};
        table.push_back(columns);
        TWindowRow sorting = over("SortManager", wcDeclarantCategories, gridCommand<TDBGSortManagerAction>, kManager);
        sorting.Keys = across;
        sorting.Keys << hiddenListOrder;
        table.push_back(sorting);
    }
    {
        TWindowRow send = over("EMailSendParams", wcDeclarantCategories, eMailSendParams, kWindowState);
        send.ListBoxes = {QStringLiteral("ReceiverTypeBox")};
        table.push_back(send);
    }
    for (const bool mayWrite : {true, false})
        table.push_back(onEntry(accepted(card(mayWrite ? "TaskStagesMap" : "TaskStagesMapViewOnly",
                                              [mayWrite](const TWalkPlace& p) { taskStagesMap(p, mayWrite); }, 0)),
                                "StagesGrid"));
    table.push_back(accepted(over("TemplateEditor", wcComplaintAccounting, templateEditor, 0)));

    // The lookups of a card's edits: a list, a list beside its categories, a tree of categories.
    constexpr std::uint32_t kLookUp = wcmRefresh | wcmClearFilters | kWindowState;
    const QList<TWindowKey> lookUpKeys = {{QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("acActivateFilterEdit")},
                                          {QKeySequence(Qt::CTRL | Qt::Key_I), QStringLiteral("acAutoRefresh")},
                                          {QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("acSelect")}};
    {
        TWindowRow list = card("ListLookUp", [](const TWalkPlace& p) { lookUp<TDeclarantCategoriesLookUp>(p); },
                               kLookUp | wcmActivateGrid);
        list.GridCommands = true;
        list.Keys = lookUpKeys;
        list.FirstEntry = QStringLiteral("FilterEdit");
        table.push_back(list);
    }
    {
        TWindowRow category = card("CategoryLookUp", [](const TWalkPlace& p) { lookUp<TExecutivesLookUp>(p); },
                                   kLookUp | wcmActivateGrid);
        category.GridCommands = true;
        category.Keys = lookUpKeys;
        // Ctrl+C, the categories view's own key, copies in the search text as it does in every field.
        category.Keys << TWindowKey{QKeySequence(Qt::CTRL | Qt::Key_T), QStringLiteral("acActivateTree")};
        // The categories beside their records.
        // The list keeps the width of its state box and 28 more, past its least 191.
        category.Splitters = {{QStringLiteral("Splitter"), 140, 191, false}};
        category.FirstEntry = QStringLiteral("CategoriesTree");
        // The records of the chosen category come a moment after the choice, as the clerk waits for them.
        category.Prepare = [](QWidget* window) {
            if (auto* pause = window->findChild<QTimer*>(QStringLiteral("TreeChangeTimer")))
                QTest::qWaitFor([pause] { return !pause->isActive(); }, 2000);
            QApplication::processEvents();
        };
        table.push_back(category);
    }
    {
        TWindowRow tree = card("TreeLookUp", [](const TWalkPlace& p) { lookUp<TCategoriesLookUp>(p, 0xF004); }, kLookUp);
        tree.Keys = lookUpKeys;
        tree.Keys << TWindowKey{QKeySequence(Qt::CTRL | Qt::Key_T), QStringLiteral("acActivateTree")};
        table.push_back(tree);
    }

    // The selectors of several records: the two lists with their moves.
    constexpr std::uint32_t kSelector = wcmRefresh | wcmClearFilters | kWindowState | wcmActivateGrid;
    const auto selector = [&table](const char* name, std::function<void(const TWalkPlace&)> open, std::uint32_t commands) {
        TWindowRow row = card(name, std::move(open), commands);
        row.GridCommands = true;
        row.FirstEntry = QStringLiteral("PossibleValuesList");
        row.Keys = {kCommitKey,
                    {QKeySequence(Qt::CTRL | Qt::Key_Right), QStringLiteral("acMoveToRight")},
                    {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Right), QStringLiteral("acMoveAllToRight")}};
        table.push_back(row);
    };
    selector("MultiDataSelector", journalsChoice, kSelector);
    {
        // The items' list sorts by its own manager; it has no columns to manage.
        TWindowRow items = card("MultiListSelector", searchItems, wcmAdd | wcmCount | wcmActivateGrid);
        items.GridCommands = true;
        items.ColumnManager = false;
        items.FirstEntry = QStringLiteral("ItemsGrid");
        items.Keys = {kCommitKey, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), QStringLiteral("acClearList")}};
        table.push_back(items);
    }
    selector("JournalMultiSelector", [](const TWalkPlace& p) { journalDocumentTypes(p, false); }, kSelector);
    selector("JournalMultiSelectorViewOnly", [](const TWalkPlace& p) { journalDocumentTypes(p, true); }, kSelector);
    // Its acceptance and its moves are off.
    table.back().Keys.clear();
    selector("LineMultiSelector",
             [](const TWalkPlace& p) {
                 ShowLineMultiSelector(p.Main, p.Records.value(kLineGroup), p.Database, nullptr, QString(), QString(),
                                       QString(), nullptr);
             },
             kSelector);
    {
        // The categories above the records of the chosen ones, once the records are shown.
        TWindowRow tree = card("TreeMultiSelector",
                               [](const TWalkPlace& p) {
                                   ShowTreeMultiSelector(p.Main, p.Records.value(kTreeGroup), 5, p.Database, nullptr);
                               },
                               wcmRefresh | kWindowState);
        tree.GridCommands = true;
        tree.SelectsRows = true;
        tree.Keys = {{QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("acDataSelector")},
                     {QKeySequence(Qt::CTRL | Qt::Key_T), QStringLiteral("acActivateTree")}};
        tree.Prepare = [](QWidget* window) {
            if (auto* records = window->findChild<QAction*>(QStringLiteral("acDataSelector")); records && !records->isChecked())
                records->trigger();
        };
        tree.Splitters = {{QStringLiteral("Splitter"), 174, 188}};
        tree.FirstEntry = QStringLiteral("AvailableCategoriesTree");
        table.push_back(tree);
    }
}

void SeedSettingsRecords(TWalkPlace& place)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    const auto write = [&place](const QString& sql, const QVariantList& values = {}) {
        return seedStatement(place, sql, values);
    };
    write(QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, "
                         "CATEGORY_FULL_NAME) VALUES (:I, 'СТ', 'Студент')"),
          {kStudentCategory});
    write(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, CATEGORY_ID, EXECUTIVE_NAME) VALUES (:I, 2, 'Відділ кадрів')"),
          {kStaffExecutive});
    write(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) "
                         "VALUES (:I, 'Житлові питання', 5, 1)"),
          {kHousingCategory});
    write(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) "
                         "VALUES (:I, 'Освіта', 5, 2)"),
          {kSchoolCategory});
    // The executives' lookup opens with their categories beside them, as the user left it.
    {
        auto store = CreateRegistryController(nullptr, false);
        if (store->OpenKey(settings.GetWindowSettingsPath(QStringLiteral("Lookups\\Executives"), false), true))
            store->WriteBool(QStringLiteral("ShowCategoriesTree"), true);
    }
    write(QStringLiteral("INSERT INTO SYS_FORM_TEMPLATES (FORM_TEMPLATE_ID, FORM_CODE, FORM_TEMPLATE_NAME, "
                         "TEMPLATE_TYPE, TEMPLATE_ELEMENTS, OWNER_ID) VALUES (:I, 'ComplaintAccounting', "
                         "'Шаблон обходу', 1, 11, 1)"),
          {kAppealsTemplate});
    // The groups whose members the selectors put together: declarant categories in a list,
    // base questions in their category tree.
    place.Records[kLineGroup] = write(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (DATA_GROUP_NAME, GROUPING_SESSION) "
                                                     "VALUES ('Пільговики', 0) RETURNING DATA_GROUP_ID"))
                                    .toInt();
    place.Records[kTreeGroup] = write(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (DATA_GROUP_NAME, GROUPING_SESSION) "
                                                     "VALUES ('Житлові питання', 5) RETURNING DATA_GROUP_ID"))
                                    .toInt();
    // Two questions of the housing category in that group, as the selector's move puts them there.
    for (const char* content : {"Ремонт під'їзду", "Заміна ліфта"}) {
        const QVariant question = write(QStringLiteral("INSERT INTO QUESTIONS (QUESTION_CODE, QUESTION_CONTENT, CATEGORY_ID) "
                                                       "VALUES ('02.1', :C, :K) RETURNING QUESTION_ID"),
                                        {QString::fromUtf8(content), kHousingCategory});
        write(QStringLiteral("INSERT INTO TEST_BY_QUESTIONS_VIEW (DATA_GROUP_ID,QUESTION_ID) VALUES(:G,:DATA_ID)"),
              {place.Records.value(kTreeGroup), question});
    }
}

} // namespace windowtable
