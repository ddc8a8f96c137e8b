#pragma once
// The editor of one binding of an additional property to a journal and kind of object: the
// property, its usage, order, label, hint, widths, lines, placement and period; it reads the
// binding to edit, checks the entries (a property bound once per journal and kind), and inserts
// or updates the row when it closes with OK, in the caller's transaction or its own (committed).
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "shell/Handbookrecords.h"

class QComboBox;
class QGroupBox;
class QSpinBox;
class TLookUpEdit;

class TAddPropertyLinkEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr int kRead = 0x20000;
    static constexpr int kInsert = 0x40000;
    static constexpr int kUpdate = 0x80000;

    TAddPropertyLinkEditorForm(TAddPropertyLinkData& data, QWidget* owner, TIBDatabase* database,
                               TIBTransaction* transaction);

    QGroupBox* GroupBox = nullptr;
    TLookUpEdit* AddPropertyEdit = nullptr;
    QComboBox* UsageTypeBox = nullptr;
    TLazyEdit* SortOrderEdit = nullptr;
    TLazyEdit* LabelEdit = nullptr;
    QComboBox* LabelPositionBox = nullptr;
    TLazyMemo* HintMemo = nullptr;
    QSpinBox* MinWidthUpDown = nullptr;
    QSpinBox* MaxWidthUpDown = nullptr;
    QSpinBox* LinesUpDown = nullptr;
    TLazyCheckBox* SingleLineBox = nullptr;
    TLazyEdit* StartTermEdit = nullptr;
    TLazyEdit* StopTermEdit = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // The statement of a kind (read, insert, update); any other leaves the text as it is.
    static void BuildLinkQueryText(int kind, QString& sql);
    bool CheckData();
    void UpdateControls();
    bool Editing() const;

protected:
    bool CloseQuery() override;

private:
    void setParams();
    bool save();
    void fillControls();

    TAddPropertyLinkData& data_;
    TEXIBQuery* query_ = nullptr;
    bool ownTransaction_ = false;
    std::int32_t storedStage_ = 0;
    std::int32_t storedStates_ = -1;
};

// Registers the binding editor with its launcher (with the preview, by RegisterPropertiesWindows).
void RegisterAddPropertyLinkEditor();
