#pragma once
// The category tree handbook: one window class for the eight category trees, the window code
// choosing the kind (TreeHandbookKinds). It shows the kind's view as a tree from its root, with
// the search edit and the state box (categories not in use are listed only while it is
// ticked), node images by use state, and the record commands: add under the selected category,
// edit under the category's lock (COMPL$LOCKCATEGORY, in the window's NOWAIT transaction, so a
// category another user edits is refused at once), delete of the selected categories, and the
// action log of the selected one. The category editor (ShowCategoryEditor) only validates;
// this window writes every change and commits it, and every way out of a command that is not
// that commit rolls its transaction back.
//
// System categories (keys below 100, the roots among them) are never offered for edit or
// delete; a delete of a selection that holds some leaves them out with a warning.
#include "framework/pickers/SimpleTreeHandbookForm.h"

#include <QStringList>

#include <cstdint>

class TCategoryData;
class TIBQuery;
struct TTreeHandbookKind;

class TSimpleTreeHandbooks : public TSimpleTreeHandbookForm {
    Q_OBJECT
public:
    // Raises Exception for a code that is no category tree.
    TSimpleTreeHandbooks(std::int32_t windowCode, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                         bool modal, TDBFormFilter* openParams);
    ~TSimpleTreeHandbooks() override;

    const TTreeHandbookKind& Kind() const { return kind_; }

    // Hooks of the base form and of the tree handbook.
    QString GetSettingsPath(bool forSaving) override;
    bool LockSelectedRecords() override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    // The selected category's use state, summary name and sort order.
    void GetBaseSQL(QString& text) override;
    void InitTree() override;
    // The base rule, then edit and delete only for a category of the user's own (key 100 on),
    // and add and edit only while the category editor is installed.
    void UpdateTreeActions(TDBTreeNode* node) override;

    // The statements of the record commands, built from the tree's structure.
    QStringList InsertText() const;
    QString UpdateText() const;
    // The delete of the keys (integers; grouped so that any number of them fits one statement).
    QString DeleteText(const QList<int>& keys) const;

    // Event handlers.
    void ListTreeBuildNode(TDBTreeNode* node, TIBQuery* dataSet);
    // A leaf is edited; a branch only with Ctrl held (and then it neither opens nor closes).
    void ListTreeDblClick(bool ctrlHeld);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addCategory();
    void editCategory();
    void deleteCategories();
    void showRecordActions();
    // After a load that did not reach the category (its branch closed): opens its parent's
    // branch, when the parent is shown, and selects it there.
    void showCategory(const Variant& parentKey, const Variant& key);
    // Only the selected node stays selected.
    void reduceSelection();
    void rollbackWork();
    void bindCategory(TIBQuery* q, const TCategoryData& data, bool update);

    const TTreeHandbookKind& kind_;
};
