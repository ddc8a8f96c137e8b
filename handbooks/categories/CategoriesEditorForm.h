#pragma once
// The editor of one category of one of the eight category trees: its parent, name, sort order
// in the reports, total name and state. The tree is given by the window code of its handbook,
// which chooses the captions and messages; the table is the one the tree window keeps its
// categories in. The editor checks that the name is unique in that table (letter case and
// outer blanks ignored) and that a stored category is not moved under itself or its own
// subtree; it writes nothing, the tree window stores the accepted record.
#include "handbooks/editors/RecordEditorForm.h"

#include <cstdint>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCategoryData;
class TEXIBQuery;
class TLazyEdit;
class TLookUpEdit;

class TCategoriesEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TCategoriesEditorForm(std::int32_t kind, const QString& categoriesTable, TCategoryData& data, QWidget* owner,
                          TIBDatabase* database, TIBTransaction* transaction);
    ~TCategoriesEditorForm() override;

    QGroupBox* CategoryBox = nullptr;
    TLookUpEdit* ParentGroupEdit = nullptr;
    QLabel* NameLabel = nullptr;
    TLazyEdit* GroupNameEdit = nullptr;
    QCheckBox* StateCheckBox = nullptr;
    TLazyEdit* SortOrderEdit = nullptr;
    TLazyEdit* SummaryNameEdit = nullptr;

    // The statements as built for the table: the name count and the loop rule.
    QString UniquenessText() const;
    QString LoopCheckText() const;

private:
    void buildWindow();
    bool takeOver() override;
    bool sortOrderAccepted();
    // RESULT of the query with its parameters bound; a failed query was shown and throws.
    int result(TEXIBQuery* query);

    std::int32_t kind_;
    QString table_;
    TCategoryData& data_;
    TEXIBQuery* uniqueQuery_ = nullptr;
    TEXIBQuery* loopQuery_ = nullptr;
};

// Installs the dialog with its launcher ShowCategoryEditor.
void RegisterCategoryEditor();
