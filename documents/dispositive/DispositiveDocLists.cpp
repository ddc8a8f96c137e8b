/*
 * Fills the card's tabs with four signature grids and a mailing list, and runs the record commands
 * on whichever of them is showing. Lists are addressed by type, 0 to 3 for signatures and 4 for
 * the mailing list, while the tabs stand in another order, so kSheets translates between the two.
 * Build comes first, because MakeQueries and Query work on its grids. A command enters at
 * RecordAction, which has the card validated, and goes on to signatureAction or mailingAction; a
 * successful write ends in changed(), which marks the record and refreshes the list. Counting,
 * reading for an edit and writing share the card's WorkQuery, apart from the grids' own queries.
 */
#include "documents/dispositive/DispositiveDocLists.h"

#include "documents/dispositive/DispositiveDocEditorForm.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "registers/DocumentRegisterFrame.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/DocumentCardLists.h"
#include "lookups/ListLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>

using namespace rz::lookups;

namespace {

// Database errors of the rows read for an edit; of the inserts; of the changes; of the deletions.
constexpr std::int32_t kReadCode = 0xB01C;
constexpr std::int32_t kInsertCode = 0x1B01C;
constexpr std::int32_t kUpdateCode = 0x1B01D;
constexpr std::int32_t kDeleteCode = 0x1B01E;
// The list type of the mailing list and also the highest one: Statement uses it as the upper bound
// of its range check.
constexpr int kMailingList = 4;

#define RS(text) ResourceString("DispositiveDocEditor", text)
const ResourceString _strAffirmationSheet = RS("Засвідчення");
const ResourceString _strControlSheet = RS("Контроль");
const ResourceString _strExecutivesSheet = RS("Підготовка");
const ResourceString _strAdjustmentSheet = RS("Узгодження");
const ResourceString _strDeliverySheet = RS("Розсилання");
const ResourceString _strAddPropertiesSheet = RS("Додаткові реквізити");
const ResourceString _strAffirmationGroup = RS("Перелік осіб, що засвідчили документ");
const ResourceString _strControlGroup = RS("Перелік осіб, що здійснюють контроль виконання документа");
const ResourceString _strExecutivesGroup = RS("Перелік осіб, що підготували документ");
const ResourceString _strAdjustmentGroup = RS("Перелік осіб, що узгодили документ");
const ResourceString _strDeliveryGroup = RS("Список розсилання документа");
const ResourceString _strAddPropertiesGroup = RS("Додаткові реквізити документа");
const ResourceString _strFromTemplate = RS("Додати по шаблону");
const ResourceString _strFromTemplateHint = RS("Додання елементів списку розсилання відповідно до шаблону");
// In each DC and MDC pair the first text asks about one record and the second about several;
// ConfirmedIdsToDelete is given both.
const ResourceString _strDocSignDC = RS("Ви дійсно бажаєте видалити обрану посадову особу?");
const ResourceString _strDocSignMDC = RS("Ви дійсно бажаєте видалити обраних посадових осіб?");
const ResourceString _strDocSendListItemDC = RS("Ви дійсно бажаєте видалити обраний елемент списку розсилання?");
const ResourceString _strDocSendListItemMDC = RS("Ви дійсно бажаєте видалити обрані елементи списку розсилання?");
const ResourceString _strDocAffirmationSignDupC =
    RS("Ви дійсно бажаєте дублювати обрані дані про особу, що засвідчила документ?");
const ResourceString _strDocExecutiveSignDupC = RS("Ви дійсно бажаєте дублювати обрані дані про особу, що підготувала документ?");
const ResourceString _strDocAdjustmentSignDupC = RS("Ви дійсно бажаєте дублювати обрані дані про особу, що погодила документ?");
const ResourceString _strDocControlSignDupC = RS("Ви дійсно бажаєте дублювати обрані дані про особу, що контролює документ?");
#undef RS

// The sheets in page order: the list type each shows, its names and texts.
struct TSheet {
    // Also the index into Grids, Queries and Buttons, and for signatures the type sent to the
    // database.
    int ListType;
    const char* Sheet;
    const char* Grid;
    const char* Suffix; // of its buttons
    // The texts are held by reference and become strings only when Build hands them to the
    // widgets.
    const ResourceString& Tab;
    const ResourceString& Group;
};
// The row number is the tab number. Control has type 3 but stands second, so PageOf(3) is 1 and
// ListTypeOf(1) is 3. Moving a row moves its tab without changing the type the database sees.
const TSheet kSheets[5] = {
    {0, "AffirmationSheet", "AffirmationGrid", "_I", _strAffirmationSheet, _strAffirmationGroup},
    {3, "ControlSheet", "ControlGrid", "_V", _strControlSheet, _strControlGroup},
    {1, "ExecutivesSheet", "ExecutivesGrid", "_III", _strExecutivesSheet, _strExecutivesGroup},
    {2, "AdjustmentSheet", "AdjustmentGrid", "_IV", _strAdjustmentSheet, _strAdjustmentGroup},
    {kMailingList, "DeliverySheet", "MailingListGrid", "_II", _strDeliverySheet, _strDeliveryGroup},
};

bool is(TDBActionClass actionClass, const std::type_info& type)
{
    return actionClass == TDBActionClass(type);
}

// A target that was not chosen has to reach its column as NULL; a chosen one is passed as a plain
// integer id.
Variant keyOrNull(const Variant& key)
{
    return key.IsEmptyOrNull() ? Variant::Null() : Variant(VarToId(key));
}

} // namespace

// The lists are a member of the card and die with it, so they need no QObject parent. The card is
// still being constructed at this moment: only the reference may be kept, nothing of the card
// used.
TDispositiveDocLists::TDispositiveDocLists(TDispositiveDocEditorForm& card) : QObject(nullptr), card_(card) {}

// Gives -1 for a type that has no sheet. buildGrid indexes kSheets with the result unchecked, so
// it must be called with a type from the table.
int TDispositiveDocLists::PageOf(int listType)
{
    for (int page = 0; page < 5; ++page)
        if (kSheets[page].ListType == listType)
            return page;
    return -1;
}

// The properties tab (index 5) and the -1 Qt reports when there is no current tab both give -1,
// which the callers take as "no list is showing".
int TDispositiveDocLists::ListTypeOf(int page)
{
    return page >= 0 && page < 5 ? kSheets[page].ListType : -1;
}

int TDispositiveDocLists::ActiveListType() const
{
    const QTabWidget* pages = card_.PageControl;
    // Visibility is asked relative to the card, so the answer is right even before the card itself
    // is on the screen, when isVisible() would still be false.
    if (!pages || !pages->isVisibleTo(&card_))
        return -1;
    return ListTypeOf(pages->currentIndex());
}

// May be null: Count, RecordAction and FillFromTemplate test for that at their start, and the
// helpers they call rely on it.
TEXIBQuery* TDispositiveDocLists::work() const
{
    return card_.WorkQuery;
}

// ---- The sheets ---------------------------------------------------------------------------------

void TDispositiveDocLists::Build(QTabWidget* pages)
{
    for (int page = 0; page < 5; ++page) {
        const TSheet& s = kSheets[page];
        auto* sheet = new QWidget(pages);
        sheet->setObjectName(QString::fromLatin1(s.Sheet));
        auto* box = new QGroupBox(s.Group, sheet);
        (new QVBoxLayout(sheet))->addWidget(box);
        // The box has no layout yet; it gets one during this call, and the row of grid and buttons
        // is added to that layout below.
        buildGrid(s.ListType, box);
        auto* buttons = new QVBoxLayout;
        const char* names[3] = {"AddButton", "EditButton", "DeleteButton"};
        for (int b = 0; b < 3; ++b) {
            auto* button = new QPushButton(sheet);
            button->setObjectName(QString::fromLatin1(names[b]) + QString::fromLatin1(s.Suffix));
            // In a dialog Qt would otherwise let a focused button act as the default one, and
            // Enter in the list's buttons would run a record command.
            button->setAutoDefault(false);
            Buttons[s.ListType][b] = button;
            buttons->addWidget(button);
        }
        buttons->addStretch();
        // The grid's own layout holds it; the buttons go beside it.
        auto* row = new QHBoxLayout;
        row->addWidget(Grids[s.ListType], 1);
        row->addLayout(buttons);
        // The cast holds only as long as the layout made along with the grid is a QVBoxLayout.
        static_cast<QVBoxLayout*>(box->layout())->addLayout(row);
        // Sheets goes by tab position, unlike Grids and Buttons, which go by list type: the
        // control sheet is Sheets[1], its grid is Grids[3].
        Sheets[page] = sheet;
        pages->addTab(sheet, s.Tab);
    }
    // The sixth tab has no row in kSheets and therefore no list type, which keeps the list
    // commands idle while it is showing.
    AddPropertiesSheet = new QWidget(pages);
    AddPropertiesSheet->setObjectName(QStringLiteral("AddPropertiesSheet"));
    AddPropertiesBox = new QGroupBox(_strAddPropertiesGroup, AddPropertiesSheet);
    AddPropertiesBox->setObjectName(QStringLiteral("AddPropertiesBox"));
    (new QVBoxLayout(AddPropertiesSheet))->addWidget(AddPropertiesBox);
    pages->addTab(AddPropertiesSheet, _strAddPropertiesSheet);
    // The properties' tab runs no query, so the tab change itself tells the command.
    connect(pages, &QTabWidget::currentChanged, this, [this] { offerTemplateFill(); });
}

// Makes the grid of one list with one of two column sets, signatures or addressees, and stores it
// under the list type. The caller must then place the grid, because it leaves here without a
// layout.
void TDispositiveDocLists::buildGrid(int listType, QWidget* box)
{
    const TSheet& s = kSheets[PageOf(listType)];
    const bool mailing = listType == kMailingList;
    TDBExtGrid* grid = rz::grid::MakeRegisterGrid(static_cast<QGroupBox*>(box), s.Grid,
                                                  mailing ? "DISPOSITIVE_MAILING_LIST_ID" : "SIGNATURE_ID",
                                                  mailing ? "DISPOSITIVE_DOC_COPIES" : "", true);
    // The helper put the grid straight into the box; the sheet lays it out beside its buttons.
    box->layout()->removeWidget(grid);
    // Type 1, the people who prepared the document, starts with the telephone shown and the post
    // name hidden; the other signature lists start the other way round.
    const struct {
        const char* field;
        const char* title;
        const char* hint;
        // Only the starting state: a column that is not shown is added to the grid all the same.
        bool shown;
        int width;
    } signatures[] = {{"OFFICIAL_FULL_NAME", "Посадова особа", "Посадова особа", true, 200},
                      {"POST_CODE", "Код", "Код посади", false, 50},
                      {"POST_NAME", "Посада", "Назва посади", listType != 1, 150},
                      {"TELEPHONE", "Телефон", "Телефон посадової особи", listType == 1, 90}},
      addressees[] = {{"TARGET_NAME", "Виконавець", "Виконавець", true, 250},
                      {"TARGET_OFFICIAL", "Керівник", "Прізвище та ініціали керівника", false, 150},
                      {"DISPOSITIVE_DOC_COPIES", "Копій", "Кількість примірників", false, 50},
                      {"ACCEPT_TIMESTAMP", "ДПВ", "Дата прийняття до виконання", true, 80}};
    // The length of an array is part of the type of its std::span, so both arms of the conditional
    // agree only because each array has four rows. A column added to one of them alone will not
    // compile.
    for (const auto& c : mailing ? std::span(addressees) : std::span(signatures)) {
        TDBExtGridColumn* column = grid->AddColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), QString(), c.width);
        column->Title.Hint = QString::fromUtf8(c.hint);
        column->SetVisible(c.shown);
    }
    // The column that names the person or addressee cannot be hidden, so a row can always be
    // recognised. The result is used unchecked: the names here must match those in the tables
    // above.
    FindExtColumn(grid, QString::fromLatin1(mailing ? "TARGET_NAME" : "OFFICIAL_FULL_NAME"))->SetCanBeHide(false);
    if (mailing) {
        // Always queried as a field of its own, never as the column's.
        FindExtColumn(grid, QStringLiteral("DISPOSITIVE_DOC_COPIES"))->DontQueriedField = true;
        FindExtColumn(grid, QStringLiteral("ACCEPT_TIMESTAMP"))->DisplayFormat = QStringLiteral("dd.MM.yyyy");
    }
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
        // The enabled state may be older than the row just clicked, so it is brought up to date
        // before it is tested.
        TDBFCustomAction::UpdateAll();
        if (acEditRecord->isEnabled())
            acEditRecord->trigger();
    });
    // The menu is created later, in MakeActions, hence the test at the moment of the click. The
    // point comes in viewport coordinates, not in those of the grid's frame.
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
        if (PopupMenu)
            PopupMenu->popup(grid->viewport()->mapToGlobal(at));
    });
    Grids[listType] = grid;
}

// Needs the grids of Build, whose record id field becomes the key of each query. The index is the
// list type here, not the tab.
void TDispositiveDocLists::MakeQueries()
{
    for (int type = 0; type < 5; ++type) {
        Queries[type] = card_.LocalDataModule->AddQuery(true, true, 0);
        Queries[type]->Query()->SetKeyFields(Grids[type]->RecordIdFieldName);
        Grids[type]->SetDataSet(Queries[type]->Query());
    }
}

// The commands belong to the card, not to this object, and one set serves all five lists: which
// list they act on is settled by the tab showing when they run.
void TDispositiveDocLists::MakeActions()
{
    TDispositiveDocEditorForm* w = &card_;
    acAddRecord = new TDBFAddRecord(w);
    acDuplicateRecord = new TDBFDuplicateRecord(w);
    acEditRecord = new TDBFEditRecord(w);
    acDeleteRecord = new TDBFDeleteRecord(w);
    acAddRecord->setIcon(ShellPicture(QStringLiteral("record-add")));
    acEditRecord->setIcon(ShellPicture(QStringLiteral("record-edit")));
    acDeleteRecord->setIcon(ShellPicture(QStringLiteral("record-delete")));
    acRecordActionsList = new TDBFRecordActionsList(w);
    acRecordsCount = new TDBFRecordsCount(w);
    acRefreshRecords = new TDBFRefreshRecords(w);
    auto* acActivateDataGrid = new TDBFActivateDataGrid(w);
    acActivateDataGrid->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)});
    rz::pickers::AddWindowActions(w, {acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord, acRecordActionsList,
                                      acRecordsCount, acRefreshRecords, acActivateDataGrid});
    // Sets acSortManager and acColManager, so the help contexts and the menu entries that use them
    // have to come after it.
    rz::pickers::NewGridActions(w, nullptr, acSortManager, acColManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    acCreateMailingListFromTemplate = new QAction(_strFromTemplate, w);
    acCreateMailingListFromTemplate->setObjectName(QStringLiteral("acCreateMailingListFromTemplate"));
    acCreateMailingListFromTemplate->setToolTip(_strFromTemplateHint);
    acCreateMailingListFromTemplate->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // The key works wherever the focus is in the window. Off the mailing list's tab
    // offerTemplateFill disables the command, and a disabled action does not answer its shortcut.
    acCreateMailingListFromTemplate->setShortcutContext(Qt::WindowShortcut);
    w->addAction(acCreateMailingListFromTemplate);
    connect(acCreateMailingListFromTemplate, &QAction::triggered, this,
            [this, w] { RunUserAction(w, [this] { FillFromTemplate(); }); });
    // One menu serves every grid; the template entry vanishes from it on the signature tabs
    // because the action itself is made invisible there.
    PopupMenu = new QMenu(w);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addActions({acAddRecord, acDuplicateRecord, acCreateMailingListFromTemplate, acEditRecord, acDeleteRecord});
    PopupMenu->addSeparator();
    PopupMenu->addAction(acRecordActionsList);
    PopupMenu->addSeparator();
    PopupMenu->addAction(acRecordsCount);
    PopupMenu->addSeparator();
    PopupMenu->addActions({acSortManager, acColManager});
    PopupMenu->addSeparator();
    PopupMenu->addAction(acRefreshRecords);
}

// Binding needs both the buttons of Build and the commands of MakeActions.
void TDispositiveDocLists::BindButtons(bool bind)
{
    // The buttons show the pictures and hints of the commands they run.
    if (bind)
        BindCardListButtons(Buttons, acAddRecord, acEditRecord, acDeleteRecord);
    else
        ReleaseCardListButtons(Buttons);
}

// ---- Reading ------------------------------------------------------------------------------------

QString TDispositiveDocLists::Statement(const QString& fields, bool ordered, int listType) const
{
    // Also catches the -1 of ActiveListType before it could be used as an index into Grids.
    if (listType < 0 || listType > kMailingList)
        return QString();
    const bool mailing = listType == kMailingList;
    // The four signature lists share one view and are told apart by the type: adjustment passes 2.
    // The mailing list has a view of its own and passes -1 for the type. The grid is handed over
    // only for an ordered statement, so a count goes without it.
    return CardListStatement(fields,
                             mailing ? QStringLiteral("DISPOSITIVE_MAILING_LIST_VIEW") : QStringLiteral("DISP_SIGNATURES_LIST_VIEW"),
                             QStringLiteral("DISPOSITIVE_DOC_ID"), VarToId(card_.Data().Id), mailing ? -1 : listType,
                             ordered ? Grids[listType] : nullptr);
}

// Reads the list of the current tab only, then decides which record commands it supports. The key,
// when given, is the record to stand on afterwards.
void TDispositiveDocLists::Query(const Variant& key)
{
    const int type = ActiveListType();
    if (type < 0 || !Queries[type])
        return;
    TDBExtGrid* grid = Grids[type];
    TIBQuery* list = Queries[type]->Query();
    grid->clearSelection();
    try {
        list->Close();
        // Built anew for each reading, because the grid's fields and order may have changed and a
        // new document gets its key only when it is registered.
        list->SetSQLText(Statement(grid->GetQueryFields(), true, type));
        list->Open();
    } catch (const EIBError& error) {
        // Closed before the error is reported, so that the test further down sees an inactive list
        // and handles it like an empty one.
        list->Close();
        ProcessDatabaseError(card_.LocalDataModule, error, kReadCode, &card_, {}, true);
    }
    offerTemplateFill();
    // The set belongs to the card and is shared by all tabs. Each command is therefore either
    // added or removed for this list; one left alone would keep its state from the previous tab.
    TDBActiveActionsList& supported = card_.SupportedActions;
    // A signature is edited through the outgoing card's signature editor, when it is there.
    const bool editor = type == kMailingList || ShowOutgoingDocSignEditor.IsRegistered();
    if (card_.Editable() && editor)
        supported.Add<TDBFAddRecord>();
    else
        supported.Remove<TDBFAddRecord>();
    if (!list->Active() || list->IsEmpty()) {
        supported.Remove<TDBFEditRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
    } else {
        // Does not ask whether the card is editable: a stored item may still be opened for
        // viewing, and readItem marks a mailing item read-only in that case.
        if (editor)
            supported.Add<TDBFEditRecord>();
        else
            supported.Remove<TDBFEditRecord>();
        // A duplicate is a new record, so it follows what was just decided for adding.
        if (supported.Contains(TDBActionClass(typeid(TDBFAddRecord))))
            supported.Add<TDBFDuplicateRecord>();
        else
            supported.Remove<TDBFDuplicateRecord>();
        // Deleting opens no editor, so here only the right to change the card counts.
        if (card_.Editable())
            supported.Add<TDBFDeleteRecord>();
        else
            supported.Remove<TDBFDeleteRecord>();
        if (!key.IsEmptyOrNull())
            list->Locate(grid->RecordIdFieldName, key);
    }
    grid->SyncCurrentRecord();
    // While the card is still being prepared the focus is left where it is.
    if (card_.isVisible())
        grid->setFocus();
    // Comes last, when the supported set is final, so that the commands show the new state.
    TDBFCustomAction::UpdateAll();
}

// Returns false when no list is showing or the statement fails; result is assigned only after the
// row has been read. Running on WorkQuery leaves the grid's own query and its current row alone.
bool TDispositiveDocLists::Count(std::int64_t& result)
{
    const int type = ActiveListType();
    if (type < 0 || !work())
        return false;
    return RunCardListStatement(&card_, work()->Query(), kReadCode, [&](TIBQuery* q) {
        q->SetSQLText(Statement(QStringLiteral("COUNT(*) AS RESULT"), false, type));
        q->Open();
        result = q->FieldByName(QStringLiteral("RESULT")).AsInt64();
    });
}

// ---- Record actions -----------------------------------------------------------------------------

void TDispositiveDocLists::changed(const Variant& locate)
{
    // An empty locate, as after a deletion or a template fill, means no particular row is to be
    // found after the refresh.
    card_.Data().Changed = true;
    card_.RefreshRecords(locate, &card_, true);
}

// Prepares an item for its editor. Adding reads nothing and keeps the item's defaults, duplicating
// reads the current row, and editing also sets the key, the read-only mark and the original for
// comparison. False means that the statement failed.
bool TDispositiveDocLists::readItem(TDBExtGrid* grid, TBaseIdData& item, bool duplicate, bool edit, const QString& sql,
                                    const std::function<void(TIBQuery*)>& read)
{
    Variant current;
    grid->GetRecordId(current);
    if ((duplicate || edit) && !RunCardListStatement(&card_, work()->Query(), kReadCode, [&](TIBQuery* q) {
            q->SetSQLText(sql);
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(current));
            q->Open();
            if (!q->IsEmpty())
                read(q);
        }))
        return false;
    if (edit) {
        item.Id = Variant(VarToId(current));
        // Both the journal's right tested here and an editable card are needed to change an item;
        // mailingAction drops the result of a read-only one.
        item.ReadOnly = !(card_.Data().RegJournalParams.FMainAccessRights & 4u) || !card_.Editable();
        // Taken once the fields are filled, so that IsModified can tell the clerk's changes from
        // the values just read.
        item.SaveOriginal();
    }
    return true;
}

// An empty newKeyField means an update: it is executed and located keeps what the caller put
// there. A field name means an insert that returns a row, from which the new key is read into
// located.
bool TDispositiveDocLists::store(const QString& sql, const QString& newKeyField, const std::function<void(TIBQuery*)>& bind,
                                 Variant& located)
{
    return RunCardListStatement(&card_, work()->Query(), newKeyField.isEmpty() ? kUpdateCode : kInsertCode, [&](TIBQuery* q) {
        q->SetSQLText(sql);
        bind(q);
        if (newKeyField.isEmpty()) {
            q->ExecSQL();
        } else {
            // The inserts are procedures called through SELECT: they are opened, not executed, and
            // answer with the new record.
            q->Open();
            located = Variant(q->FieldByName(newKeyField).AsInteger());
        }
    });
}

void TDispositiveDocLists::RecordAction(TDBActionClass actionClass)
{
    const int type = ActiveListType();
    // ValidateCard stands last because it can insert a new document: that must not happen when
    // there is no list to work on. Once it has passed, the items have a document key to refer to.
    if (type < 0 || !work() || !card_.ValidateCard(2))
        return;
    TDBExtGrid* grid = Grids[type];
    if (is(actionClass, typeid(TDBFRecordActionsList))) {
        grid->clearSelection();
        Variant id;
        grid->GetRecordId(id);
        // The four signature lists share one log name. Looking at the log writes nothing, so the
        // list is neither marked changed nor read again.
        ShowRecordActionsLog(&card_,
                             type == kMailingList ? QStringLiteral("DISPOSITIVE_MAILING_LIST")
                                                  : QStringLiteral("DOCUMENT_SIGNATURES_LIST"),
                             Variant(VarToId(id)), card_.Transaction);
        return;
    }
    // A deletion may take several selected rows, so the selection is kept for it; the other
    // commands work on the current row alone.
    if (!is(actionClass, typeid(TDBFDeleteRecord)))
        grid->clearSelection();
    if (type == kMailingList)
        mailingAction(actionClass);
    else
        signatureAction(actionClass, type);
}

void TDispositiveDocLists::signatureAction(TDBActionClass actionClass, int listType)
{
    TDBExtGrid* grid = Grids[listType];
    // Read only now, after the validation in RecordAction, because a new document may have
    // received its key there.
    const std::int32_t docId = VarToId(card_.Data().Id);
    if (is(actionClass, typeid(TDBFDeleteRecord))) {
        bool removed = false;
        const QString ids = ConfirmedIdsToDelete(&card_, grid, _strDocSignDC, _strDocSignMDC);
        if (!ids.isEmpty())
            DeleteSignatureItems(&card_, work()->Query(), QStringLiteral("EXECUTE PROCEDURE WF$DELDSLITEM(:DOCID,:ID)"), docId,
                                 ids, kDeleteCode, removed);
        // The deletions done before a failed one stay in the transaction.
        if (removed)
            changed(Variant());
        return;
    }
    // Indexed by list type, not by tab: 0 affirmation, 1 preparation, 2 adjustment, 3 control.
    static const ResourceString* const duplicateQuestions[4] = {&_strDocAffirmationSignDupC, &_strDocExecutiveSignDupC,
                                                                &_strDocAdjustmentSignDupC, &_strDocControlSignDupC};
    Variant located;
    // Adding, duplicating and editing run through the shared signature command with this
    // document's statements. The insert carries the list type, the update only the item's id, so
    // an edit does not say which list the item is in. On false nothing is marked or read again.
    if (!rz::documents::RunSignatureListCommand(
            {.Card = &card_, .Query = work()->Query(), .Grid = grid, .List = listType, .DocumentId = docId,
             .Editable = card_.Editable(),
             .ReadStatement = QStringLiteral("SELECT * FROM DISP_SIGNATURES_LIST_VIEW L WHERE SIGNATURE_ID=:ID"),
             .InsertStatement =
                 QStringLiteral("SELECT * FROM WF$INSDSLITEM(:DOCID,:TYPE,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)"),
             .UpdateStatement =
                 QStringLiteral("EXECUTE PROCEDURE WF$UPDDSLITEM(:DOCID,:ID,:OFFICIALID,:OFFICIALNAME,:POSTID,:TELEPHONE)"),
             .DuplicateQuestion = *duplicateQuestions[listType], .ReadCode = kReadCode, .InsertCode = kInsertCode,
             .UpdateCode = kUpdateCode},
            actionClass, card_.Data().RegJournalParams, located))
        return;
    changed(located);
}

// Carries out deleting, adding, duplicating and editing of addressees, and keeps the document's
// number of copies in step with the list when the user's settings ask for it.
void TDispositiveDocLists::mailingAction(TDBActionClass actionClass)
{
    TDBExtGrid* grid = Grids[kMailingList];
    const std::int32_t docId = VarToId(card_.Data().Id);
    const bool calculate = CurrentEditorsSettings().DispositiveDocsEditor.CalculateCopies;
    if (is(actionClass, typeid(TDBFDeleteRecord))) {
        const QString ids = ConfirmedIdsToDelete(&card_, grid, _strDocSendListItemDC, _strDocSendListItemMDC);
        if (ids.isEmpty())
            return;
        // The items are those of this document, whatever keys the grid held.
        const QString condition = MakeInCondition(QStringLiteral("WHERE"), QStringLiteral("DISPOSITIVE_MAILING_LIST_ID"), ids)
                                  + QStringLiteral(" AND DISPOSITIVE_DOC_ID=:DOCID");
        // Stays 0 when copies are not calculated, and the later ChangeCopies then adds nothing.
        std::int32_t delta = 0;
        const bool removed = RunCardListStatement(&card_, work()->Query(), kDeleteCode, [&](TIBQuery* q) {
            if (calculate) {
                // Summed before the rows are gone, and negated in the query: items with 2 and 3
                // copies give -5, so a document with 12 copies goes down to 7. A sum over no
                // values is NULL and counts as 0.
                q->SetSQLText(QStringLiteral("SELECT -SUM(DISPOSITIVE_DOC_COPIES) AS COPIES FROM DISPOSITIVE_MAILING_LIST_VIEW")
                              + condition);
                q->ParamByName(QStringLiteral("DOCID")).SetAsInteger(docId);
                q->Open();
                delta = VarToIntDef(q->FieldByName(QStringLiteral("COPIES")).Value(), 0);
                // The same query object runs the deletion next, so the reading has to be closed
                // first.
                q->Close();
            }
            q->SetSQLText(QStringLiteral("DELETE FROM DISPOSITIVE_MAILING_LIST") + condition);
            q->ParamByName(QStringLiteral("DOCID")).SetAsInteger(docId);
            q->ExecSQL();
        });
        // After a failure the copies stay as they were, in step with a list that has not changed.
        if (!removed)
            return;
        card_.ChangeCopies(delta);
        changed(Variant());
        return;
    }
    const bool duplicate = is(actionClass, typeid(TDBFDuplicateRecord));
    const bool edit = is(actionClass, typeid(TDBFEditRecord));
    if (!duplicate && !edit && !is(actionClass, typeid(TDBFAddRecord)))
        return;
    if (duplicate && !DuplicateConfirmed(&card_, DispMailingItemDuplicateQuestion))
        return;
    const TDispositiveDocData& doc = card_.Data();
    TDispDocSendItemData item;
    item.OwnerId = docId;
    item.RegJournalParams = doc.RegJournalParams;
    if (!readItem(grid, item, duplicate, edit,
                  QStringLiteral("SELECT * FROM DISPOSITIVE_MAILING_LIST_VIEW WHERE DISPOSITIVE_MAILING_LIST_ID=:ID"),
                  [&](TIBQuery* row) { ReadDispMailingItem(row, item); }))
        return;
    // Remembered before the editor can change it; an edit is counted by the difference from this
    // number.
    const std::int32_t before = item.DISPOSITIVE_DOC_COPIES;
    if (ShowDispListservItemEditor(item, &card_, card_.Database, card_.Transaction) != 1)
        return;
    // An edit without changes writes nothing and leaves the record unmarked. A duplicate accepted
    // as it stands is still stored, since it is a new item.
    if (edit && (item.ReadOnly || !item.IsModified()))
        return;
    const bool head = item.TargetKind != 0;
    // Right as it is for an edit; for an insert, store replaces it with the new key.
    Variant located = item.Id;
    const bool stored = store(
        edit ? QStringLiteral("UPDATE DISPOSITIVE_MAILING_LIST SET EXECUTIVE_ID=:EXECUTIVEID,OFFICIAL_ID=:OFFICIALID,"
                              "ADD_SEND_INFO=:ADDSENDINFO,DISPOSITIVE_DOC_COPIES=:COPIES WHERE "
                              "DISPOSITIVE_MAILING_LIST_ID=:ID AND DISPOSITIVE_DOC_ID=:DOCID")
             : QStringLiteral("SELECT * FROM WF$INSDISPDOCMAILINGLISTPART(:DOCID,")
                   + DispMailingTargetArguments(item) + QStringLiteral(",:COPIES,:ADDSENDINFO)"),
        edit ? QString() : QStringLiteral("DISPOSITIVE_MAILING_LIST_ID"),
        [&](TIBQuery* q) {
            if (edit) {
                // The item has one key, and TargetKind tells which column it belongs to. Key 15
                // with kind 0 gives EXECUTIVE_ID 15 and OFFICIAL_ID NULL, any other kind the
                // reverse. Both columns are written each time, so the former target is cleared
                // when the kind changes.
                q->ParamByName(QStringLiteral("EXECUTIVEID")).SetValue(head ? Variant::Null() : keyOrNull(item.EXECUTIVE_ID.Key));
                q->ParamByName(QStringLiteral("OFFICIALID")).SetValue(head ? keyOrNull(item.EXECUTIVE_ID.Key) : Variant::Null());
                q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(item.Id));
            } else {
                // The insert takes the target as a single parameter, which comes into the
                // statement with the arguments from DispMailingTargetArguments.
                q->ParamByName(QStringLiteral("CORRID")).SetValue(keyOrNull(item.EXECUTIVE_ID.Key));
            }
            // Used by both statements; in the update it is part of the condition, so an item of
            // another document is not touched.
            q->ParamByName(QStringLiteral("DOCID")).SetAsInteger(docId);
            q->ParamByName(QStringLiteral("COPIES")).SetAsInteger(item.DISPOSITIVE_DOC_COPIES);
            q->ParamByName(QStringLiteral("ADDSENDINFO")).SetValue(StrToVariant(item.ADD_SEND_INFO));
        },
        located);
    if (!stored)
        return;
    // An edit from 3 copies to 5 adds 2, one from 5 to 3 takes 2 away; a new or duplicated item
    // adds its full number.
    if (calculate)
        card_.ChangeCopies(edit ? item.DISPOSITIVE_DOC_COPIES - before : item.DISPOSITIVE_DOC_COPIES);
    changed(located);
}

void TDispositiveDocLists::offerTemplateFill()
{
    // The tab signal is connected in Build, so a call can come before MakeActions has created the
    // command.
    if (!acCreateMailingListFromTemplate)
        return;
    // Offered on the mailing list's tab only, and only while the card may be accepted: the items
    // of a card that cannot be would go with the register's rollback.
    const bool mailing = ActiveListType() == kMailingList;
    acCreateMailingListFromTemplate->setVisible(mailing);
    // On the mailing list's tab of a read-only card the command stays visible but disabled.
    acCreateMailingListFromTemplate->setEnabled(mailing && card_.Editable());
}

// Lets the clerk pick a template and has the database add its items to the mailing list in one
// call, then adds their copies to the document's.
void TDispositiveDocLists::FillFromTemplate()
{
    if (ActiveListType() != kMailingList || !work() || !card_.Editable() || !card_.ValidateCard(2))
        return;
    TVariantLookUpData chosen(1);
    TLookUpRequest request;
    // The choice is delivered through this pointer, so chosen has to outlive the look-up.
    request.Data = &chosen;
    request.SearchText = QStringLiteral("%");
    // The clerk sees the templates before any is used, even a single one, and may close the
    // list to fill nothing: no value is required, so closing it is no "not found".
    request.AlwaysShowForm = true;
    {
        auto lookUp = NewDirectoryLookUp<TDispMailingListTemplateLookUp>(&card_, card_.Database, request);
        lookUp->Execute(false);
    }
    if (!chosen.HasValue())
        return;
    std::int32_t delta = 0;
    if (!RunCardListStatement(&card_, work()->Query(), kInsertCode, [&](TIBQuery* q) {
            // The procedure inserts the items itself and answers with the number of copies they
            // bring; NULL counts as 0.
            q->SetSQLText(QStringLiteral("SELECT * FROM WF$INSDISPDOCMAILINGLISTTEMPL(:DOCID,:TEMPLATEID)"));
            q->ParamByName(QStringLiteral("DOCID")).SetAsInteger(VarToId(card_.Data().Id));
            q->ParamByName(QStringLiteral("TEMPLATEID")).SetAsInteger(VarToId(chosen.Key));
            q->Open();
            delta = VarToIntDef(q->FieldByName(QStringLiteral("COPIES_COUNT")).Value(), 0);
        }))
        return;
    // With 4 copies on the card and a template that brings 8, the card shows 12.
    if (CurrentEditorsSettings().DispositiveDocsEditor.CalculateCopies)
        card_.ChangeCopies(delta);
    // Several items may have been added and none stands out, so no key is given to go to.
    changed(Variant());
}
