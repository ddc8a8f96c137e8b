#pragma once
// The editor of an accountable organisation (its two categories, identification code, name,
// address, telephones, e-mail, head, comment and the no-longer-used flag), or of the common
// categories and flag of several selected ones. It checks the input and the code and the name
// against the organisations in use; a new organisation it inserts itself on OK, in the
// caller's transaction, and hands its key back in the record. For a stored one it writes
// nothing: the caller writes the accepted values.
#include "handbooks/editors/RecordEditorForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TAccountableOrgData;
class TLookUpEdit;

class TAccountableOrgEditorForm : public TRecordEditorForm {
    Q_OBJECT
public:
    TAccountableOrgEditorForm(TAccountableOrgData& data, QWidget* owner, TIBDatabase* database,
                              TIBTransaction* transaction);
    ~TAccountableOrgEditorForm() override;

    QGroupBox* OrganizationBox = nullptr;
    TLookUpEdit* SelfCategoryEdit = nullptr;
    TLazyEdit* IdentCodeEdit = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLazyEdit* LastnameEdit = nullptr;
    TLazyEdit* FirstnameEdit = nullptr;
    TLazyEdit* MiddlenameEdit = nullptr;
    TLookUpEdit* StateCategoryEdit = nullptr;
    TLazyEdit* EMailEdit = nullptr;
    TLazyMemo* DescriptionMemo = nullptr;
    QCheckBox* DontUseBox = nullptr;
    QPushButton* PersonificationButton = nullptr;
    QAction* acPersonification = nullptr;

    // The closing checks; with store set, a new organisation is inserted once they passed.
    bool ValidateData(bool store);
    // Inserts a new organisation (a stored one is left alone), checking it first unless told
    // that the checks are done; the new key goes into the record.
    bool InsertRecord(bool validated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The closing checks with the insert of a new organisation.
    bool takeOver() override { return ValidateData(true); }
    void buildWindow();
    void showData();
    // RESULT of the count with the record's key and one more value; a failed query was shown
    // and throws.
    int count(const QString& condition, const QString& name, const QString& value);

    TAccountableOrgData& data_;
    TEXIBQuery* query_ = nullptr;
};

// Installs the dialog with its launcher ShowAccountableOrgEditor.
void RegisterAccountableOrgEditor();
