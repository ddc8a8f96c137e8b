#pragma once
// The dialog that names the sender and the receiver of an e-mail message, its subject and its
// content. On "Відіслати" it looks up the sender's and the receiver's addresses and full names
// in the database (or takes a typed list of addresses), so that its opener can compose and send
// the message; a missing sender, receiver or address keeps the dialog open with its message.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QString>

#include <memory>

class QAction;
class TMailServerParams;
class QPushButton;
class TLookUpEdit;
class TVariantLookUpData;

class TEMailSendParamsEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    // The receiver kinds, the indexes of ReceiverTypeBox.
    enum TReceiverType { rtCorrespondent = 0, rtExecutive = 1, rtOfficial = 2, rtAnyAddress = 3 };

    TEMailSendParamsEditorForm(QWidget* owner, TIBDatabase* database);
    ~TEMailSendParamsEditorForm() override;

    TLookUpEdit* SenderEdit = nullptr;
    TLazyComboBox* ReceiverTypeBox = nullptr;
    TLookUpEdit* ReceiverEdit = nullptr;
    TLazyEdit* SubjectEdit = nullptr;
    TLazyMemo* ContentMemo = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acSend = nullptr;
    QAction* acCancel = nullptr;
    QAction* acSaveSettings = nullptr;
    QAction* acResetSettings = nullptr;

    // The opener sets the sending organisation's key.
    std::unique_ptr<TVariantLookUpData> FSenderData;
    std::unique_ptr<TVariantLookUpData> FReceiverData;
    // Filled on acceptance.
    QString FSenderEMail;
    QString FSenderName;
    QString FReceiverEMail;
    QString FReceiverName;

    // The sending organisation by its key, shown with its full name when the database has one.
    void SetSender(const Variant& key);
    // A receiver the opener proposes in place of the last one kept: a person of the handbook of
    // the type, by key and name.
    void SetReceiver(TReceiverType type, const Variant& key, const QString& name);

    // "EMailSendParamsEditor" under the window settings.
    QString GetSettingsPath(bool forSaving) override;
    // Besides the size, the last receiver type and receiver.
    void LoadSettings(TBaseRegistryController* store) override;
    // Of the window's state only the size is kept: it has no grids.
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

protected:
    bool CloseQuery() override;

private:
    void ReceiverTypeBoxChange();
    // The address and the name of a person of the kind (1 the sender, 2 to 4 the receiver
    // types); false when the database holds no address.
    bool FindEMail(std::int32_t kind, const Variant& id, QString& email, QString& name);
    bool checkAndResolve();

    TEXIBQuery* FEMailInfoQuery = nullptr;
};

// The mail parameters the openers of a list of originals hand it (a TMailParamsProvider): asked
// through this dialog on the list's database, the own organisation (key 1) proposed as the sender
// and the subject and text preset, with the sending server of the application settings. False
// when the user cancels.
bool AskEMailSendParams(QWidget* listWindow, TMailServerParams& server, QString& senderOrganization,
                        QString& senderAddress, QString& receiverName, QString& receiverAddresses, QString& subject,
                        QString& text);
