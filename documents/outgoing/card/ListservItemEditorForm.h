#pragma once
// The editor of one addressee of an outgoing document's mailing list: the correspondent (a
// handbook record, or a name typed freely when the journal allows it), additional information,
// and the five ways of sending, each with its address or description and the date and time it
// actually went out. It edits the caller's TDocSendItemData in place; its only read is the
// count of the document's addressees of the same name, through the caller's transaction, so
// that addressees the caller has not committed count too. The caller stores the item on OK.
#include "framework/grid/DBExtFwd.h"
#include "registers/DocumentItemEditor.h"

#include <array>
#include <cstdint>

class QAction;
class QGroupBox;
class QPushButton;
class TDocSendItemData;
class TLookUpEdit;

// An e-mail address as the mailing list takes it: no blank, and text before and after the
// first "@".
bool IsMailingListEMail(const QString& address);

class TListservItemEditorForm : public TDocumentItemEditorForm {
    Q_OBJECT
public:
    TListservItemEditorForm(TDocSendItemData& data, TIBTransaction* transaction, TIBDatabase* database,
                            QWidget* owner);

    // One way of sending, in the order the dialog shows and checks them.
    struct TSendingRow {
        std::int32_t Bit = 0;
        TLazyCheckBox* Box = nullptr;
        TLazyEdit* TextEdit = nullptr;
        TLazyEdit* DateEdit = nullptr;
        TLazyEdit* TimeEdit = nullptr;
        QString* Text = nullptr;
        TDateTime* Date = nullptr;
    };

    QGroupBox* GroupBox = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    QGroupBox* SendingTypesBox = nullptr;
    TLazyCheckBox* ByMailBox = nullptr;
    TLazyEdit* MailAddressEdit = nullptr;
    TLazyEdit* MailDateEdit = nullptr;
    TLazyEdit* MailTimeEdit = nullptr;
    TLazyCheckBox* ByFaxBox = nullptr;
    TLazyEdit* FaxNumberEdit = nullptr;
    TLazyEdit* FaxDateEdit = nullptr;
    TLazyEdit* FaxTimeEdit = nullptr;
    TLazyCheckBox* ByEMailBox = nullptr;
    TLazyEdit* EMailAddressEdit = nullptr;
    TLazyEdit* EMailDateEdit = nullptr;
    TLazyEdit* EMailTimeEdit = nullptr;
    TLazyCheckBox* ByCourierBox = nullptr;
    TLazyEdit* CourierNameEdit = nullptr;
    TLazyEdit* CourierDateEdit = nullptr;
    TLazyEdit* CourierTimeEdit = nullptr;
    TLazyCheckBox* ByOtherBox = nullptr;
    TLazyEdit* OtherNameEdit = nullptr;
    TLazyEdit* OtherDateEdit = nullptr;
    TLazyEdit* OtherTimeEdit = nullptr;

    std::array<TSendingRow, 5> SendingRows{};
    // The correspondents lookup run from the free-text field was the last thing done there.
    bool LookUpDone = false;

    TDocSendItemData& Data() { return data_; }
    // The statement that counts the document's other addressees of the name.
    QString DuplicateCountText() const;
    // Rows whose box changed: a ticked one is opened and filled afresh, an unticked one emptied.
    void UpdateSendingRows();
    // The free-text correspondent looked up in the handbook by that text ("%" lists them all).
    void RunCorrespondentLookUp(const QString& searchText);
    bool CorrespondentEditCanSetNextControl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void showData();
    bool keepsTimes() const;
    bool isDuplicate();
    bool takeOver() override;

    TDocSendItemData& data_;
    TEXIBQuery* duplicateQuery_ = nullptr;
};

// Installs the dialog with its launcher ShowListservItemEditor.
void RegisterListservItemEditor();
