#pragma once
// The editor of one geonym (its parent, name, administrative unit, type with the side of the
// type word, and comment), or of the common new parent of several. It checks the input, the
// uniqueness of the geonym under its parent and, for a stored geonym, that the new parent
// makes no loop; it writes nothing, the handbook writes the accepted values.
#include "handbooks/editors/RecordEditorForm.h"

class QAction;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TAddressData;
class TEXIBQuery;
class TLazyEdit;
class TLookUpEdit;

class TAddressEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TAddressEditorForm(TAddressData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TAddressEditorForm() override;

    QGroupBox* AddressBox = nullptr;
    TLookUpEdit* ParentAddressEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLookUpEdit* AdminUnitEdit = nullptr;
    TLookUpEdit* TypeEdit = nullptr;
    QGroupBox* PositionBox = nullptr;
    QRadioButton* LeftButton = nullptr;
    QRadioButton* RightButton = nullptr;
    QRadioButton* NoneButton = nullptr;
    TLazyEdit* CommentEdit = nullptr;
    QAction* acAddressEdit = nullptr;

    // After a pick in the edits (also what the tests call): a parent of another unit brings
    // its unit; a type picked for a new geonym brings its side of the name.
    void ParentAddressEditOnAfterSelectData();
    void TypeEditAfterSelectData();

private:
    void buildWindow();
    void showData();
    bool takeOver() override;
    // The count of equal geonyms and the loop rule's answer; a failed query was shown and
    // answers nothing.
    bool runChecks(bool& duplicate, int& loop);

    TAddressData& data_;
    TEXIBQuery* query_ = nullptr;
};

// Installs the dialog with its launcher ShowAddressEditor.
void RegisterAddressEditor();
