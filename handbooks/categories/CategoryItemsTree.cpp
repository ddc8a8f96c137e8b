/*
 * Links the nodes of a category tree to the kinds of records. A node's kind is found by climbing
 * to its root and converting the root's id, and that kind then selects images and titles from
 * tables in kind order. Moving along a path works through the tree's own selection, so the root
 * must be selected beforehand.
 */
#include "handbooks/categories/CategoryItemsTree.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/DBTreeView.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "platform/IBQuery.h"

namespace rz::handbooks {

namespace {

// Defines one constant per text, all in the Shsr context; the macro is dropped once the list ends.
#define RS(name, text) const ResourceString name{"Shsr", text}
RS(kOfficialCodeHint, "Код посадової особи");
RS(kOfficialNameCaption, "ПІБ");
RS(kOfficialNameHint, "Прізвище, ім’я та по батькові особи");
RS(kOfficialList, "Перелік посадових осіб");
RS(kExecutiveCodeHint, "Код виконавця");
// Shared by six kinds, so a change here shows in all of their lists.
RS(kNameCaption, "Назва");
RS(kExecutiveNameHint, "Назва виконавця");
RS(kExecutiveList, "Перелік виконавців");
RS(kAccountableOrgCodeHint, "Код підзвітної установи");
RS(kAccountableOrgNameHint, "Назва підзвітної установи");
RS(kAccountableOrgList, "Перелік підзвітних установ");
RS(kAdminUnitCodeHint, "Код адміністративної одиниці");
RS(kAdminUnitNameHint, "Назва адміністративної одиниці");
RS(kAdminUnitList, "Перелік адміністративних одиниць");
RS(kQuestionCodeHint, "Код питання");
RS(kQuestionNameCaption, "Зміст");
RS(kQuestionNameHint, "Зміст питання");
RS(kQuestionList, "Перелік базових питань");
RS(kCorrespondentCodeHint, "Код кореспондента");
RS(kCorrespondentNameHint, "Повна назва кореспондента");
RS(kCorrespondentList, "Перелік кореспондентів");
RS(kDocTypeCodeHint, "Код типу документів");
RS(kDocTypeNameHint, "Назва типу документів");
RS(kDocTypeList, "Перелік типів документів");
RS(kNomAffairCodeHint, "Код справи");
RS(kNomAffairNameHint, "Назва справи");
RS(kNomAffairList, "Перелік справ");
#undef RS

// Rows follow the kind order and point to the constants above.
const TCategoryItemsKindTitles kTitles[kCategoryItemsKindCount] = {
    {&kOfficialCodeHint, &kOfficialNameCaption, &kOfficialNameHint, &kOfficialList},
    {&kExecutiveCodeHint, &kNameCaption, &kExecutiveNameHint, &kExecutiveList},
    {&kAccountableOrgCodeHint, &kNameCaption, &kAccountableOrgNameHint, &kAccountableOrgList},
    {&kAdminUnitCodeHint, &kNameCaption, &kAdminUnitNameHint, &kAdminUnitList},
    {&kQuestionCodeHint, &kQuestionNameCaption, &kQuestionNameHint, &kQuestionList},
    {&kCorrespondentCodeHint, &kNameCaption, &kCorrespondentNameHint, &kCorrespondentList},
    {&kDocTypeCodeHint, &kNameCaption, &kDocTypeNameHint, &kDocTypeList},
    {&kNomAffairCodeHint, &kNameCaption, &kNomAffairNameHint, &kNomAffairList},
};

// The in-use image of each kind; the passive one follows it.
constexpr int kInUseImages[kCategoryItemsKindCount] = {24, 26, 36, 46, 28, 49, 53, 58};

} // namespace

// A root returns itself, and null returns null.
TDBTreeNode* CategoryRootOf(TDBTreeNode* node)
{
    while (node && node->Parent())
        node = node->Parent();
    return node;
}

int CategoryKindOf(TDBTreeNode* node)
{
    TDBTreeNode* root = CategoryRootOf(node);
    return root ? CategoryItemsKindOfRoot(root->Id) : -1;
}

// Kind 2 has image 36 in use and 37 when passive, so the image list must keep each pair adjacent.
int CategoryItemsNodeImage(int kind, bool passive)
{
    return IsCategoryItemsKind(kind) ? kInUseImages[kind] + (passive ? 1 : 0) : -1;
}

void BuildCategoryItemsNode(TDBTreeNode* node, TIBQuery* row)
{
    const int kind = CategoryKindOf(node);
    if (IsCategoryItemsKind(kind)) {
        // A missing row, a missing column and a null value all count as in use; only a nonzero
        // DONT_USE makes the node passive.
        TField* state = row ? row->FindField(QStringLiteral("DONT_USE")) : nullptr;
        const bool passive = state && !state->IsNull() && state->AsInteger() != 0;
        node->SetImageIndex(CategoryItemsNodeImage(kind, passive));
    }
    // Runs for nodes without a kind too, which keep their present image and use it when selected.
    node->SetSelectedIndex(node->ImageIndex());
}

const TCategoryItemsKindTitles* CategoryItemsTitles(int kind)
{
    // Points into a static table, so the caller must not free it.
    return IsCategoryItemsKind(kind) ? &kTitles[kind] : nullptr;
}

void SelectCategoryPath(TDBTreeView* tree, const QString& path)
{
    QStringList ids;
    const int count = SplitWords(path, QStringLiteral(","), TSplitFlag::SkipEmpty, &ids);
    // Starts at 1 because entry 0 is the root, already selected. For "3,17,42" the rounds select
    // 17 and then 42. If 17 is not found, 3 stays selected and 42 is still searched for.
    for (int level = 1; level < count; ++level) {
        // Read anew in each round, as the previous round may have moved it.
        TDBTreeNode* selected = tree->Selected();
        if (!selected)
            return;
        // Opening comes before the search, so that nodes it brings in can be found.
        tree->ExpandNode(selected, false);
        const QString wanted = ids.value(level).trimmed();
        for (TDBTreeNode* node : tree->Items()) {
            // Ids are compared as text, which is why the path entry is trimmed. The search covers
            // all nodes, not just children of the selected one.
            if (!node->Id.IsEmptyOrNull() && node->Id.ToString() == wanted) {
                tree->SetSelected(node);
                break;
            }
        }
    }
}

} // namespace rz::handbooks
