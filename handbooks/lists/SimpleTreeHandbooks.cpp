/*
 * Shows and edits a tree of categories whose table, captions, images and insert procedure come
 * from the kind found by the window code. Commands arrive in DoRecordAction: delete takes the
 * whole selection, while the others first reduce it to the current node. An edit locks the
 * category, reads it, shows the editor and updates in one work transaction, so the lock holds
 * while the dialog is open; add and delete start their database work after the user has agreed.
 * Each write is committed before the tree is refreshed.
 */
#include "handbooks/lists/SimpleTreeHandbooks.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/TreeStructure.h"
#include "handbooks/lists/TreeHandbookKinds.h"
#include "handbooks/lists/TreeHandbookStrings.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Categoryrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace {

constexpr int kIconIndex = 23;
constexpr int kHelpContext = 21;
// Offsets of the window code by which the error log tells the commands apart.
constexpr int kAddErrorOffset = 0x10000;
// The offset is added to the window code: for a code 0x1234 a failed add is reported as 0x11234, a
// failed edit as 0x11235 and a failed delete as 0x11236.
constexpr int kEditErrorOffset = 0x10001;
constexpr int kDeleteErrorOffset = 0x10002;

// Used to initialise kind_, so a constructed window has a kind and the methods use it without a
// test.
const TTreeHandbookKind& requireKind(std::int32_t windowCode)
{
    const TTreeHandbookKind* kind = FindTreeHandbookKind(windowCode);
    if (!kind)
        throw Exception(QStringLiteral("Incorrect category tree code %1").arg(windowCode, 0, 16));
    return *kind;
}

// Ctrl as it was at the click or key being handled: the keyboard asked now may already have let
// it go.
bool ctrlHeld(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Either source is enough. Callers without an event at hand leave the argument out and rely on
    // the keyboard state alone.
    return ((modifiers | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier) != 0;
}

// Ids from kFirstUserCategoryId upwards belong to the users' categories. A key that is empty or
// not a number is compared as 0.
bool isSystemCategory(const Variant& key)
{
    return VarToIntDef(key, 0) < kFirstUserCategoryId;
}

bool is(TDBActionClass actionClass, const std::type_info& type)
{
    return actionClass == TDBActionClass(type);
}

} // namespace

TSimpleTreeHandbooks::TSimpleTreeHandbooks(std::int32_t windowCode, QWidget* owner, TIBDatabase* database,
                                           TIBTransaction* transaction, bool modal, TDBFormFilter* openParams)
    : TSimpleTreeHandbookForm(owner, database, transaction, kIconIndex, windowCode, modal, openParams),
      kind_(requireKind(windowCode))
{
    setObjectName(QStringLiteral("SimpleTreeHandbooks"));
    HelpContext = kHelpContext;
    // The window rebuilds the tree at its loads itself: a change of the structure (the state
    // filter set before each load) must not empty the tree meanwhile.
    ListTree->TreeStructure()->OnChange = nullptr;
    ListTree->OnBuildNode = [this](TDBTreeNode* node, TIBQuery* dataSet) { ListTreeBuildNode(node, dataSet); };
    // A Ctrl+click edits a branch as it stands: the clerk's Ctrl neither opens nor closes it. The
    // tree's own opening of a refreshed tree is never refused, Ctrl+S of the editor still down.
    const auto keepUnderCtrl = [this](QObject*, TDBTreeNode*, bool& allow) {
        if (ListTree->TogglingByUser() && ctrlHeld())
            allow = false;
    };
    ListTree->OnExpanding = keepUnderCtrl;
    ListTree->OnCollapsing = keepUnderCtrl;
    // Qt delivers the mouse events of an item view to its viewport, so a filter on the tree itself
    // would miss the double clicks.
    ListTree->viewport()->installEventFilter(this);
    // Several nodes can be chosen for the sake of delete; the other commands go back to one node
    // in reduceSelection.
    ListTree->SetMultiSelect(true);
    SupportedActions.Add<TDBFResetSettings>().Add<TDBFRecordActionsList>();
}

// The handlers capture this, and the tree belongs to the base form, which is destroyed after this
// part of the object. They are detached first so that a late event cannot reach members that are
// gone. The rollback then drops a work transaction left open, with its lock.
TSimpleTreeHandbooks::~TSimpleTreeHandbooks()
{
    if (ListTree) {
        ListTree->viewport()->removeEventFilter(this);
        ListTree->OnBuildNode = nullptr;
        ListTree->OnExpanding = nullptr;
        ListTree->OnCollapsing = nullptr;
    }
    rollbackWork();
    // Closed to apply a reset of its settings, the tree opens again with the defaults; a modal
    // one is opened again by its opener.
    if (ClosedByReset && !Modal)
        RecreateWindow(this);
}

// ---- The tree ---------------------------------------------------------------------------------

void TSimpleTreeHandbooks::InitTree()
{
    setWindowTitle(*kind_.WindowCaption);
    TreeBox->setTitle(*kind_.TreeBoxCaption);
    TTreeStructure& s = *ListTree->TreeStructure();
    s.SetTable(QString::fromLatin1(kind_.Table));
    s.SetRootId(Variant(kind_.RootId));
    SetShowStateBox(true);
    SetShowFindEdit(true);
    ArrangeWindow(300, 300, true, false, true);
    StateBox->setText(Csr::_strCategoriesCB);
    rz::pickers::DescribeCategoryTree(s);
    // An unset state becomes 0, the value that ListTreeBuildNode takes for a category in use.
    s.SetState(Variant(VarToIntDef(s.State(), 0)));
    s.SetShowRoot(true);
    ListTree->SetImages(Settings.ImageList);
}

QString TSimpleTreeHandbooks::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QString::fromLatin1(kind_.SettingsKey), !forSaving);
}

// Builds the statement for the current node, which editCategory runs to read the fields that the
// tree does not hold. With no node the text is still complete and asks for the id 0.
void TSimpleTreeHandbooks::GetBaseSQL(QString& text)
{
    const TTreeStructure& s = *ListTree->TreeStructure();
    TDBTreeNode* node = ListTree->Selected();
    // The key goes into the text only as an integer.
    const int key = node ? VarToIntDef(node->Id, 0) : 0;
    text = u"SELECT "_qs + s.StateField() + u",SUMMARY_CATEGORY_NAME,SORT_ORDER FROM "_qs + s.Table() + u" WHERE "_qs
           + s.IdField() + u'=' + QString::number(key);
}

// The steps build on one another: the base decides first, then the category's own kind, and the
// test for the editor comes last so that it can take away the edit just granted. Without a node,
// the base's decision on delete stands.
void TSimpleTreeHandbooks::UpdateTreeActions(TDBTreeNode* node)
{
    TSimpleTreeHandbookForm::UpdateTreeActions(node);
    if (node) {
        if (isSystemCategory(node->Id))
            SupportedActions.Remove<TDBFEditRecord>().Remove<TDBFDeleteRecord>();
        else
            SupportedActions.Add(TDBActionGroup::RecordCommands);
    }
    // Without the category editor a category can be neither added nor edited.
    if (ShowCategoryEditor.IsRegistered())
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFEditRecord>();
    acAddRecord->Update();
    acEditRecord->Update();
    acDeleteRecord->Update();
}

void TSimpleTreeHandbooks::ListTreeBuildNode(TDBTreeNode* node, TIBQuery* dataSet)
{
    const TTreeStructure& s = *ListTree->TreeStructure();
    const bool inUse = VarToIntDef(dataSet->FieldByName(s.StateField()).Value(), 0) == 0;
    // The image for a category out of use has to follow the one in use directly in the image list:
    // with InUseImage 5, state 0 shows 5 and state 1 shows 6.
    node->SetImageIndex(inUse ? kind_.InUseImage : kind_.InUseImage + 1);
    // The same image serves the selected node, so that selecting it does not seem to change its
    // state.
    node->SetSelectedIndex(node->ImageIndex());
}

void TSimpleTreeHandbooks::ListTreeDblClick(bool ctrl)
{
    TDBTreeNode* node = ListTree->Selected();
    // On a branch with children a plain double click belongs to opening and closing, so editing it
    // takes Ctrl; a node without children is edited either way.
    if (!node || (node->childCount() > 0 && !ctrl))
        return;
    // Through the action, which a system category has disabled.
    acEditRecord->Update();
    if (acEditRecord->isEnabled())
        acEditRecord->trigger();
}

bool TSimpleTreeHandbooks::eventFilter(QObject* watched, QEvent* event)
{
    if (ListTree && watched == ListTree->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            auto* node = dynamic_cast<TDBTreeNode*>(ListTree->itemAt(mouse->position().toPoint()));
            // A double click beside the nodes must not go on, or it would edit the node that
            // happens to be selected.
            if (!node)
                return TSimpleTreeHandbookForm::eventFilter(watched, event);
            // The event is consumed here and the tree does not see it, so the clicked node has to
            // be selected by hand before the edit, which works on the selected node.
            if (ctrlHeld(mouse->modifiers())) {
                // The branch stays as it is: the click neither opens nor closes it.
                ListTree->SetSelected(node);
                ListTreeDblClick(true);
                return true;
            }
            // The base handles the event first, so the tree has finished with the click before an
            // editor opens over it.
            const bool used = TSimpleTreeHandbookForm::eventFilter(watched, event);
            ListTreeDblClick(false);
            return used;
        }
    }
    return TSimpleTreeHandbookForm::eventFilter(watched, event);
}

// ---- The lock -----------------------------------------------------------------------------------

bool TSimpleTreeHandbooks::LockSelectedRecords()
{
    // On true the transaction is left open with the lock in it, and editCategory ends it. When the
    // lock fails after the query has been used, the transaction is rolled back before the message
    // appears.
    TDBTreeNode* node = ListTree->Selected();
    if (!node || !WorkQuery)
        return false;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT CATEGORY_ID FROM COMPL$LOCKCATEGORY(:ID)"));
        q->ParamByName(QStringLiteral("ID")).SetValue(node->Id);
        q->Open();
        // The category counts as gone when the procedure returns no row and also when it returns a
        // NULL id.
        const bool locked = !q->IsEmpty() && !q->FieldByName(QStringLiteral("CATEGORY_ID")).Value().IsEmptyOrNull();
        q->Close();
        if (locked)
            return true;
        rollbackWork();
        ShowMessageBox(this, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
        RefreshRecords(Variant(), nullptr, true);
        return false;
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, WindowCode, this, {}, true);
        return false;
    }
}

// ---- Statements ---------------------------------------------------------------------------------

QStringList TSimpleTreeHandbooks::InsertText() const
{
    // The parts form one statement, with the procedure's name between SELECT * FROM and its
    // arguments. Selecting from the procedure returns the new row, from which addCategory takes
    // the id.
    return {QStringLiteral("SELECT * FROM"), QString::fromLatin1(kind_.InsertProcedure),
            QStringLiteral("(:NAME,:SUMMARYNAME,:SORTORDER,:STATE,:PARENT)")};
}

// The parameter names must match those of bindCategory, which finds them by name; ID occurs in
// this statement and not in the insert.
QString TSimpleTreeHandbooks::UpdateText() const
{
    const TTreeStructure& s = *ListTree->TreeStructure();
    return u"UPDATE "_qs + s.Table() + u" SET "_qs + s.NameField() + u"=:NAME,SUMMARY_CATEGORY_NAME=:SUMMARYNAME,"_qs
           + s.StateField() + u"=:STATE,"_qs + s.ParentField() + u"=:PARENT,SORT_ORDER=:SORTORDER WHERE "_qs
           + s.IdField() + u"=:ID"_qs;
}

QString TSimpleTreeHandbooks::DeleteText(const QList<int>& keys) const
{
    // Without keys there is no statement at all, so a DELETE without a condition cannot arise.
    // Keys 12 and 15 reach the IN condition as 12,15.
    if (keys.isEmpty())
        return {};
    const TTreeStructure& s = *ListTree->TreeStructure();
    QStringList values;
    for (int key : keys)
        values << QString::number(key);
    return u"DELETE FROM "_qs + s.Table() + MakeInCondition(QStringLiteral("WHERE"), s.IdField(), values.join(u','));
}

// Serves both statements. The flag update must agree with the text already set in the query,
// because ID is bound only for an update.
void TSimpleTreeHandbooks::bindCategory(TIBQuery* q, const TCategoryData& data, bool update)
{
    q->ParamByName(QStringLiteral("NAME")).SetAsString(data.NAME);
    // An update writes NULL for an empty summary name and for the sort order 0; an insert
    // writes them as they are.
    if (update) {
        q->ParamByName(QStringLiteral("SUMMARYNAME")).SetValue(StrToVariant(data.SUMMARY_CATEGORY_NAME));
        q->ParamByName(QStringLiteral("SORTORDER")).SetValue(IdToVariant(data.SORT_ORDER));
        q->ParamByName(QStringLiteral("ID")).SetValue(data.Id);
    } else {
        q->ParamByName(QStringLiteral("SUMMARYNAME")).SetAsString(data.SUMMARY_CATEGORY_NAME);
        q->ParamByName(QStringLiteral("SORTORDER")).SetAsInteger(data.SORT_ORDER);
    }
    // A state other than 0 is stored as 1, so the table receives just these two values.
    q->ParamByName(QStringLiteral("STATE")).SetAsInteger(data.STATE != 0 ? 1 : 0);
    q->ParamByName(QStringLiteral("PARENT")).SetValue(data.PARENT.Key);
}

// ---- Record commands ----------------------------------------------------------------------------

void TSimpleTreeHandbooks::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (!WorkQuery)
        return;
    // Delete is handled before reduceSelection, which would cut a choice of several categories
    // down to one.
    if (is(actionClass, typeid(TDBFDeleteRecord))) {
        deleteCategories();
        return;
    }
    const bool history = is(actionClass, typeid(TDBFRecordActionsList));
    const bool add = is(actionClass, typeid(TDBFAddRecord));
    const bool edit = is(actionClass, typeid(TDBFEditRecord));
    // Another action class leaves before the selection is touched.
    if (!history && !add && !edit)
        return;
    reduceSelection();
    if (history)
        showRecordActions();
    else if (add)
        addCategory();
    else
        editCategory();
}

// The node is remembered before the selection is cleared. It is then made current and marked as
// selected, since in a Qt tree the current item and the selection are separate things.
void TSimpleTreeHandbooks::reduceSelection()
{
    TDBTreeNode* node = ListTree->Selected();
    ListTree->clearSelection();
    if (node) {
        ListTree->SetSelected(node);
        node->setSelected(true);
    }
}

// Does nothing when no transaction is running, so the error paths can call it however far the work
// has got.
void TSimpleTreeHandbooks::rollbackWork()
{
    if (WorkQuery && WorkQuery->Transaction() && WorkQuery->Transaction()->InTransaction())
        WorkQuery->Transaction()->Rollback();
}

void TSimpleTreeHandbooks::showRecordActions()
{
    TDBTreeNode* node = ListTree->Selected();
    if (!node)
        return;
    ShowRecordActionsLog(this, ListTree->TreeStructure()->Table(), node->Id);
}

void TSimpleTreeHandbooks::addCategory()
{
    TCategoryData data;
    // The current node is offered as the parent. The editor works on the same data, so the parent
    // used below is the one the user left there.
    if (TDBTreeNode* node = ListTree->Selected()) {
        data.PARENT.Key = node->Id;
        data.PARENT.Text = node->Text();
    }
    const QString table = ListTree->TreeStructure()->Table();
    // Nothing has been started in the work transaction yet, so a cancelled dialog needs no
    // rollback.
    if (ShowCategoryEditor(WindowCode, table, data, this, LocalDataModule->Database(), nullptr) != 1)
        return;
    TIBQuery* q = WorkQuery->Query();
    Variant added;
    try {
        q->Close();
        q->SQL() = InsertText();
        bindCategory(q, data, false);
        q->Open();
        // The new id is read while the returned row is still open; it positions the filter now and
        // showCategory later.
        added = q->FieldByName(ListTree->TreeStructure()->IdField()).Value();
        if (Filters)
            Filters->Key = added;
        q->Close();
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, WindowCode + kAddErrorOffset, this, {}, true);
        return;
    } catch (...) {
        // Other exceptions are passed on, but not before the transaction is ended, or it would
        // stay open behind the window.
        rollbackWork();
        throw;
    }
    RefreshRecords(Variant(), nullptr, true);
    showCategory(data.PARENT.Key, added);
}

// Makes the category current when the refresh has not done so already. It looks for the parent
// among the nodes, opens it and searches its direct children; if the parent or the child is not in
// the tree, the current node stays as it is.
void TSimpleTreeHandbooks::showCategory(const Variant& parentKey, const Variant& key)
{
    TDBTreeNode* current = ListTree->Selected();
    if (key.IsEmptyOrNull() || (current && current->Id == key))
        return;
    for (TDBTreeNode* parent : ListTree->Items()) {
        // Nodes with an empty id are passed over, so that an unset parent key does not match one
        // of them.
        if (parent->Id.IsEmpty() || !(parent->Id == parentKey))
            continue;
        ListTree->ExpandNode(parent, false);
        for (int i = 0; i < parent->Count(); ++i) {
            if (parent->Item(i)->Id == key) {
                ListTree->SetSelected(parent->Item(i));
                break;
            }
        }
        break;
    }
    // The actions are set for the node that is current after the search.
    UpdateTreeActions(ListTree->Selected());
}

// The node must have a parent, which a root lacks; its id and text fill the parent fields of the
// editor. After the lock, every way out ends the transaction: by commit when something was
// changed, otherwise by rollback.
void TSimpleTreeHandbooks::editCategory()
{
    TDBTreeNode* node = ListTree->Selected();
    // A system category is never edited, whatever reaches this command.
    if (!node || isSystemCategory(node->Id) || !node->Parent())
        return;
    if (!LockSelectedRecords())
        return;
    TCategoryData data;
    TDBTreeNode* parent = node->Parent();
    data.PARENT.Key = parent->Id;
    data.PARENT.Text = parent->Text();
    data.Id = node->Id;
    data.NAME = node->Text();
    TIBQuery* q = WorkQuery->Query();
    const int errorCode = WindowCode + kEditErrorOffset;
    try {
        QString text;
        // Read after the lock, so that another user cannot change the values between this read and
        // the update.
        GetBaseSQL(text);
        q->Close();
        q->SetSQLText(text);
        q->Open();
        const TTreeStructure& s = *ListTree->TreeStructure();
        data.STATE = VarToIntDef(q->FieldByName(s.StateField()).Value(), 0) != 0 ? 1 : 0;
        data.SUMMARY_CATEGORY_NAME = VarToStrDef(q->FieldByName(QStringLiteral("SUMMARY_CATEGORY_NAME")).Value(), {});
        data.SORT_ORDER = VarToIntDef(q->FieldByName(QStringLiteral("SORT_ORDER")).Value(), 0);
        q->Close();
        // Taken once all fields are filled; any earlier, the values just read would count as
        // changes by the user.
        data.SaveOriginal();
        const int result = ShowCategoryEditor(WindowCode, s.Table(), data, this, LocalDataModule->Database(), nullptr);
        if (result != 1 || !data.IsModified()) {
            // Nothing was written, so the rollback serves to release the lock.
            rollbackWork();
            return;
        }
        q->SetSQLText(UpdateText());
        bindCategory(q, data, true);
        q->ExecSQL();
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, errorCode, this, {}, true);
        return;
    } catch (...) {
        rollbackWork();
        throw;
    }
    RefreshRecords(data.Id, nullptr, true);
    showCategory(data.PARENT.Key, data.Id);
}

void TSimpleTreeHandbooks::deleteCategories()
{
    TDBTreeNode* current = ListTree->Selected();
    if (!current)
        return;
    // With fewer than two nodes chosen the current one is deleted, which also covers an empty
    // selection.
    QList<TDBTreeNode*> nodes = ListTree->Selections();
    if (nodes.size() < 2)
        nodes = {current};
    // A system category chosen with others goes into the statement too: the database refuses
    // the whole delete, and nothing of the selection is lost.
    QList<int> keys;
    for (TDBTreeNode* node : nodes)
        keys << VarToIntDef(node->Id, 0);
    if (GetApplicationSettings().Confirmations.DeleteRecord) {
        // The question names the category when there is one key; for several it uses a general
        // text.
        const QString question =
            keys.size() < 2 ? Format(Shsr::_strCategoryDC, QStringList{current->Text()}) : QString(Shsr::_strCategoryMDC);
        // MB_DEFBUTTON2 makes No the default button, so pressing Enter by habit deletes nothing.
        if (ShowMessageBox(this, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        // One statement covers all the keys, so the categories go together or not at all.
        q->SetSQLText(DeleteText(keys));
        q->ExecSQL();
        WorkQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, WindowCode + kDeleteErrorOffset, this, {}, true);
        return;
    } catch (...) {
        rollbackWork();
        throw;
    }
    // No key is passed, because the rows it could name have just been deleted.
    RefreshRecords(Variant(), nullptr, true);
}
