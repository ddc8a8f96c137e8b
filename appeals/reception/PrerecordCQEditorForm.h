#pragma once
// The card of one question a citizen raises in a pre-record: its base question, the citizen's
// wording, the additional classification, the general errands and the executives who prepare
// it, each with errands of their own. It works in the caller's transaction: a new question is
// inserted at the first action on its executives or when the card is accepted, whichever comes
// first, and the executives' rows are written at once; the caller's savepoint keeps or undoes
// all of it by the card's answer.
#include "appeals/reception/PrerecordListCard.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class TLookUpEdit;
class TPrerecordQuestionData;

class TPrerecordCQEditorForm : public TPrerecordListCard {
    Q_OBJECT
public:
    TPrerecordCQEditorForm(TPrerecordQuestionData& data, QWidget* owner, TIBDatabase* database,
                           TIBTransaction* transaction);

    QGroupBox* QuestionBox = nullptr;
    TLookUpEdit* CodeEdit = nullptr;
    TLookUpEdit* QuestionNameEdit = nullptr;
    TLazyEdit* ContentEdit = nullptr;
    QLabel* AddClassifyLabel = nullptr;
    TLookUpEdit* AddClassifyEdit = nullptr;
    QSplitter* ResolutionSplitter = nullptr;
    QGroupBox* GridsPanel = nullptr;
    TDBExtGrid* ExecutivesGrid = nullptr;
    QWidget* ErrandsPanel = nullptr;
    TLazyMemo* ErrandsMemo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // Mode 1 checks and copies the entries into the record; 2 and 3 also store a new question.
    bool CheckQuestionData(int mode);
    bool InsertQuestion();
    bool QuestionInserted() const { return questionInserted_; }

    // The statements of the card by kind: 0 the executives, 0x10000 one of them again, 0x20000
    // one to edit, 0x40000 a new executive, 0x40001 the new question, 0x80000 an executive
    // changed, 0x100000 one deleted.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;

protected:
    void LoadCardSettings(TBaseRegistryController& store) override;
    void SaveCardSettings(std::uint8_t flags, TBaseRegistryController& store) override;
    // The code of a record error: the question stored by this card, or one that was there.
    std::int32_t RecordErrorCode() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The actions on the executives; each first checks the question and stores it when new.
    bool RowsReady(TDBActionClass actionClass) override;
    bool CheckCard(int mode) override;
    void EditRow(bool add) override;
    void RowsChanged() override;

private:
    void buildWindow();
    void wireLookUps();
    // The organisation of the pre-record: the lookups offer what it may choose.
    Variant prerecordDepartment() const;

    TPrerecordQuestionData& data_;
    bool questionInserted_ = false;
    QString prevQuestionName_;
};
