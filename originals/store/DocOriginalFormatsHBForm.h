#pragma once
// The handbook of the storage formats of originals (window code 0xF026): the formats listed by
// name, type and the unused ones on request; a format is added, duplicated or edited through
// the format editor and written here, deleted (several in one statement) and its action log
// shown. The list reads in a transaction of its own; every change runs in the work transaction,
// an edit holding its row locked (nowait) from before the reading until the write.
#include "framework/pickers/SimpleListHandbookForm.h"
#include "originals/store/Docoriginaldata.h"
#include "originals/store/Originalfilterbox.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QToolButton;
class TDocOriginalFormatsFilter;

class TDocOriginalFormatsHBForm : public TSimpleListHandbookForm {
    Q_OBJECT
public:
    TDocOriginalFormatsHBForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                              TDBFormFilter* openParams);
    ~TDocOriginalFormatsHBForm() override;

    static constexpr std::int32_t kWindowCode = 0xF026;

    TLazyEdit* NameEdit = nullptr;         // the search edit of the filter box
    QLabel* TypeLabel = nullptr;
    QComboBox* TypeBox = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    TLazyCheckBox* ShowUnusedFormatsBox = nullptr;   // the state box of the filter box
    QPushButton* DuplicateButton = nullptr;          // the other button of the handbook windows

    TDocOriginalFormatsFilter* FormatsFilter() const;

    // Hooks.
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    QString GetSettingsPath(bool forSaving) override;
    bool LockSelectedRecords() override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DefineColumns() override;

private:
    TOriginalTypeFilter typeFilter_;
    Variant currentId();
    void rollback();
    bool readFormat();
    bool readOrSay();
    void insertFormat();
    void editFormat();
    // The insert (which reads the new key) or the update of the edited format, committed; a
    // database error rolls back, is shown, and answers false.
    bool writeFormat(TQueryOperation operation);
    void deleteFormats();

    TDocOriginalFormatData format_;
};
