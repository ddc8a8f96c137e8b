#pragma once
// The editor of one selection group of an analysis group pack: its name, its kind (a header, a
// data group or a result row), its place in the report and a comment. A name that another group
// of the same pack has is asked about, not refused. The editor hands the values back: the list
// window writes them.
#include "handbooks/editors/RecordEditorForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TSelectionGroupData;

class TGroupEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TGroupEditorForm(TSelectionGroupData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    QGroupBox* ParamsBox = nullptr;
    TLazyEdit* NameEdit = nullptr;
    QGroupBox* GroupTypeBox = nullptr;
    QRadioButton* HeaderButton = nullptr;
    QRadioButton* DataButton = nullptr;
    QRadioButton* ResultButton = nullptr;
    TLazyEdit* SortOrderEdit = nullptr;
    TLazyMemo* CommentEdit = nullptr;

    // The count of the other groups of the pack with the name, as fixed at creation.
    QString CountText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    bool takeOver() override;
    bool checkSortOrder();

    TSelectionGroupData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};

// Installs the editor with its launcher ShowGroupEditor.
void RegisterGroupEditor();
