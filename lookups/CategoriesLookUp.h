#pragma once
// The lookup of one category out of one of the eight category trees of the handbooks. The kind
// is the window code of that tree's own handbook window; it chooses the tree's view and root,
// the captions, the settings key, the not-found message and the node images. The user types a
// part of a category name, or opens the tree window and picks a node; a chosen category fills
// a TVariantLookUpData (key and name as value 0) or a key-and-text lookup value (a category's
// parent, an official) with the name as its text.
#include "framework/pickers/CustomTreeLookUp.h"

#include <cstdint>

class TCategoriesLookUp : public TCustomTreeLookUp {
public:
    TCategoriesLookUp(std::int32_t kind, TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit);
    ~TCategoriesLookUp() override;

    std::int32_t Kind = 0;

    // False without data, for data of another class, or when the row cannot be read.
    bool SelectRecord(TIBQuery* dataSet) override;
    // The kind's message, with the typed text, when the edit needs a value and has none.
    void NotFound() override;
    // The kind's first image for a category in use, the second for one that is not.
    void BuildNode(TDBTreeNode* node, TIBQuery* dataSet) override;
};
