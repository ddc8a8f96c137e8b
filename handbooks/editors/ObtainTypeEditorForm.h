#pragma once
// The editor of one obtaining type: its name, code, name for the registration-control cards and
// the kinds of document it applies to (at least one). A code taken by another type is refused,
// a taken name only asked about (letter case and surrounding blanks ignored). The editor hands
// the values back: the list window writes them.
#include "handbooks/editors/RecordEditorForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QPushButton;
class TObtainTypeData;

class TObtainTypeEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TObtainTypeEditorForm(TObtainTypeData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    QGroupBox* CategoryBox = nullptr;
    TLazyEdit* TypeNameEdit = nullptr;
    TLazyEdit* TypeCodeEdit = nullptr;
    TLazyEdit* RCCTypeNameEdit = nullptr;
    QGroupBox* RoradozuroTypeBox = nullptr;
    TLazyCheckBox* OralBox = nullptr;
    TLazyCheckBox* WrittenBox = nullptr;
    TLazyCheckBox* WOSignatureBox = nullptr;
    TLazyCheckBox* IncomeDocumentsBox = nullptr;

    // The count of the types other than this one with the code, or with the name.
    QString CountText(bool byCode) const;

private:
    void buildWindow();
    bool takeOver() override;
    bool taken(bool byCode);

    TObtainTypeData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};

// Installs the editor with its launcher ShowObtainTypeEditor.
void RegisterObtainTypeEditor();
