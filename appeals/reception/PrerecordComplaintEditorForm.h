#pragma once
// The card of one pre-record of a citizen for a personal reception: the official and the
// reception, the number, the declarant and how the appeal came in, and the questions the citizen
// raises. It works in the caller's transaction: the pre-record is inserted when its first
// question is added or when the card is accepted; the questions are written at once, each under
// the savepoint "PrerecordState"; everything else goes back in the record for the caller to
// write, commit or roll back.
#include "appeals/reception/PrerecordListCard.h"
#include "framework/grid/DBExtFwd.h"

#include <memory>

class QAction;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class TAddressPickList;
class TLookUpEdit;
class TPrerecordComplaintData;

class TPrerecordComplaintEditorForm : public TPrerecordListCard {
    Q_OBJECT
public:
    static const QString SavepointName; // "PrerecordState"

    TPrerecordComplaintEditorForm(TPrerecordComplaintData& data, QWidget* owner, TIBDatabase* database,
                                  TIBTransaction* transaction);
    ~TPrerecordComplaintEditorForm() override;

    QGroupBox* ComplaintBox = nullptr;
    TLazyEdit* RegisterDateEdit = nullptr;
    TLazyEdit* NumberEdit = nullptr;
    TLazyComboBox* ComplModeBox = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    TLookUpEdit* ReceptionEdit = nullptr;
    TLazyEdit* SortOrderEdit = nullptr;
    TLazyComboBox* ComplTypeBox = nullptr;
    TLazyEdit* CitizenNumEdit = nullptr;
    TLazyEdit* DeclarantNameEdit = nullptr;
    TLazyComboBox* DeclarantSexBox = nullptr;
    TLookUpEdit* DeclarantCategoryEdit = nullptr;
    TLookUpEdit* SocialStatusEdit = nullptr;
    TLookUpEdit* AddressEdit = nullptr;
    TLazyEdit* FullAddressEdit = nullptr;
    TLookUpEdit* AdminUnitEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLookUpEdit* ObtainTypeEdit = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    TLookUpEdit* AddClassificationEdit = nullptr;
    QGroupBox* QuestionsGroupBox = nullptr;
    TDBExtGrid* QuestionsGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    std::unique_ptr<TAddressPickList> AddressPickList;

    // Mode 1 checks and copies the entries into the record; 2 also stores a new pre-record; 3
    // besides needs a question.
    bool CheckPrerecordData(int mode);
    bool InsertPrerecord(bool validated);
    bool PrerecordInserted() const { return prerecordInserted_; }
    // The codes its database errors are told with: the card's own statements by whether the
    // pre-record has its key; the add and edit of a question by whether the card stored it.
    std::int32_t RecordErrorCode() const override;
    std::int32_t QuestionWriteErrorCode() const;
    // Ctrl+Enter in the number of a new pre-record: the next free number of its reception.
    void ComputeNumber(bool& handled);

    // The statements by kind: 0 the questions, 0x10000 one again, 0x20000 one to edit, 0x80000 a
    // question changed, 0x100000 one deleted.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;

protected:
    // The rows and the width of the address pick list.
    void LoadCardSettings(TBaseRegistryController& store) override;
    void SaveCardSettings(std::uint8_t flags, TBaseRegistryController& store) override;
    // A pre-record in work or discarded is not accepted.
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The actions on the questions; an add or edit first checks and stores the pre-record.
    bool RowsReady(TDBActionClass actionClass) override;
    bool CheckCard(int mode) override;
    void EditRow(bool add) override;
    void RowsChanged() override;
    Variant RowToShow(const Variant& key) override;

private:
    void buildWindow();
    void buildQuestions();
    void wireLookUps();
    void wireEntry();
    void fillDefaults();
    void fillControls();
    void applyCitizenCount();
    bool checkNumberUnique();
    bool storeAllowed();

    TPrerecordComplaintData& data_;
    bool prerecordInserted_ = false;
    // The number the card proposed itself; a reception chosen later proposes its own over it.
    QString proposedNumber_;
};
