#pragma once
// The category tree of the data-by-categories window: the kind a node belongs to (the id of
// its root), the images of the nodes (two per kind, in use and passive), the titles the list
// takes for each kind, and opening the tree along a path of category ids down to a record's
// category.
#include "platform/ResourceString.h"
#include "platform/Variants.h"

#include <QString>

class TDBTreeNode;
class TDBTreeView;
class TIBQuery;

namespace rz::handbooks {

TDBTreeNode* CategoryRootOf(TDBTreeNode* node);
// The kind of the node (its root's CATEGORY_ID - 1), -1 without a node or under another root.
int CategoryKindOf(TDBTreeNode* node);
// The image of a category of the kind, -1 for no kind.
int CategoryItemsNodeImage(int kind, bool passive);
// The node's image from its kind and the row's DONT_USE; the selected image follows it.
void BuildCategoryItemsNode(TDBTreeNode* node, TIBQuery* row);

struct TCategoryItemsKindTitles {
    const ResourceString* CodeHint;
    const ResourceString* NameCaption;
    const ResourceString* NameHint;
    const ResourceString* ListCaption;
};
// Null for no kind.
const TCategoryItemsKindTitles* CategoryItemsTitles(int kind);

// The path is "root,child,…,category": from the selected node (the root) every level is opened
// and the node of the next id selected; a level without it leaves the selection where it is.
void SelectCategoryPath(TDBTreeView* tree, const QString& path);

} // namespace rz::handbooks
