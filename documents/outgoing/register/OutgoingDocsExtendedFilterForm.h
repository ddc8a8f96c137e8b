#pragma once
// The dialog "Формування розширеної вибірки вихідних документів": the extended part of the
// outgoing register's filter (a TComplexOutDocFilter) — the contents, the persons who certified,
// prepared and agreed the document, the correspondents, the document types, the nomenclature and
// the additional classification, the ways of sending, the originals and the sent dates. It builds
// no SQL: it shows a copy of the caller's conditions, checks the dates, and on acceptance copies
// them back; cancelling closes it whatever its edits hold and leaves the caller's object as it was.
#include "framework/forms/DBExtForm.h"

#include <cstdint>

class QAction;
class QPushButton;
class TComplexOutDocFilter;
class TDBExtGridColumn;
class TFlexMultiSelector;
class THardMultiSelector;
class TLazyCheckBox;
class TLazyEdit;
class TLazyGroupBox;

class TOutgoingDocsExtendedFilterForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;

    // filter: the caller's object, never owned.
    TOutgoingDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction, TIBDatabase* database);
    ~TOutgoingDocsExtendedFilterForm() override;

    TComplexOutDocFilter* WorkFilter() const { return filter_; }

    TFlexMultiSelector* DocContentSelector = nullptr;
    TFlexMultiSelector* AffirmationSelector = nullptr;
    TFlexMultiSelector* ExecutiveSelector = nullptr;
    TFlexMultiSelector* AdjustmentSelector = nullptr;
    TFlexMultiSelector* CorrespondentSelector = nullptr;
    THardMultiSelector* DocumentTypesSelector = nullptr;
    THardMultiSelector* NomenclatureSelector = nullptr;
    THardMultiSelector* AddClassificationSelector = nullptr;
    TLazyGroupBox* SendTypesBox = nullptr;
    TLazyCheckBox* ByMailBox = nullptr;
    TLazyCheckBox* ByFaxBox = nullptr;
    TLazyCheckBox* ByEMailBox = nullptr;
    TLazyCheckBox* ByCourierBox = nullptr;
    TLazyCheckBox* ByOtherBox = nullptr;
    TLazyGroupBox* DocOriginalsBox = nullptr;
    TLazyCheckBox* OriginalsExistsBox = nullptr;
    TLazyCheckBox* OriginalsNotExistsBox = nullptr;
    TLazyEdit* SentFromEdit = nullptr;
    TLazyEdit* SentToEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acClear = nullptr;
    QAction* acCancel = nullptr;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString GetSettingsPath(bool forSaving) override;

    void acCommitExecute();
    void acCancelExecute();
    void acClearExecute();

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);

    TComplexOutDocFilter* filter_ = nullptr;
};
