#pragma once
// The editor of one address type: its full name, its short form and where the type word
// stands relative to a geonym's name. It checks that the full name is given and unique
// (letter case ignored) and writes nothing; the caller writes the accepted values.
#include "framework/forms/DBExtForm.h"

class QAction;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TAddressTypeData;
class TEXIBQuery;
class TLazyEdit;

class TAddressTypeEditorForm : public TDBExtForm {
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
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // The uniqueness count as fixed at creation.
    QString CountText() const;

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    bool takeOver();
    bool nameIsTaken(const QString& name);

    TAddressTypeData& data_;
    TEXIBQuery* query_ = nullptr;
};

// Installs the dialog with its launcher ShowAddressTypeEditor.
void RegisterAddressTypeEditor();
