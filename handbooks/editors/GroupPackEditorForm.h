#pragma once
// The editor of one analysis group pack: its name (unique among the packs of its report, or of
// no report), its grouping type (by which handbook the report groups its data) and whether the
// report uses the base classifier. Changing the grouping type of a stored pack deletes the
// contents of its groups, so that change is always asked about, in place of the question about
// changed data. The editor hands the values back: the list window writes them.
#include "handbooks/editors/RecordEditorForm.h"
#include "framework/grid/DBExtFwd.h"

#include <array>
#include <cstdint>

class QAction;
class QGroupBox;
class QPushButton;
class TGroupPackData;

// The grouping types in the order of the list: the code each item stands for.
inline constexpr std::array<std::int32_t, 13> GroupingTypeCodes{0, 1, 2, 3, 5, 4, 6, 101, 102, 103, 104, 105, 106};
// The list item of a code; -1 for a code that has none.
int GroupingTypeItem(std::int32_t code);

class TGroupPackEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TGroupPackEditorForm(TGroupPackData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    QGroupBox* ParamsBox = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLazyComboBox* GroupTypeBox = nullptr;
    TLazyCheckBox* ByMainClassifierBox = nullptr;

    // The count of the other packs of the report with the name, as fixed at creation.
    QString CountText() const;

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    bool takeOver() override;
    QString closingQuestion();

    TGroupPackData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};

// Installs the editor with its launcher ShowGroupPackEditor.
void RegisterGroupPackEditor();
