#pragma once
// The editor of one address type: its full name, its short form and where the type word
// stands relative to a geonym's name. It checks that the full name is given and unique
// (letter case ignored) and writes nothing; the caller writes the accepted values.
#include "handbooks/editors/RecordEditorForm.h"

class QAction;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TAddressTypeData;
class TEXIBQuery;
class TLazyEdit;

class TAddressTypeEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TAddressTypeEditorForm(TAddressTypeData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    QGroupBox* TypeBox = nullptr;
    TLazyEdit* FullNameEdit = nullptr;
    TLazyEdit* ShortNameEdit = nullptr;
    QGroupBox* PositionBox = nullptr;
    QRadioButton* LeftButton = nullptr;
    QRadioButton* RightButton = nullptr;
    QRadioButton* NoneButton = nullptr;

    // The uniqueness count as fixed at creation.
    QString CountText() const;

private:
    void buildWindow();
    bool takeOver() override;
    bool nameIsTaken(const QString& name);

    TAddressTypeData& data_;
    TEXIBQuery* query_ = nullptr;
};

// Installs the dialog with its launcher ShowAddressTypeEditor.
void RegisterAddressTypeEditor();
