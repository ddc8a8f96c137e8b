#pragma once
// The choice of the earlier appeal that a repeated question repeats: the appeals of the same
// journal registered from 1 January of the appeal's year up to its registration, other than the
// appeal itself, with at least one question that is not repeated; below them those questions
// of the appeal under the cursor. The filter starts with the declarant of the appeal and the
// text typed into the edit. Accepting writes the appeal's id and index into the edit's data.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/DirectoryLookUp.h"

class QAction;
class QMenu;
class QPushButton;
class TComplQuestionData;
class TLookUpEdit;
class TLookUpEditData;
class TRepeatedlyRoradozuroFilter;

class TRepeatedlyRoradozuroSelectorForm : public TDBExtForm {
    Q_OBJECT
public:
    TRepeatedlyRoradozuroSelectorForm(QWidget* owner, TComplQuestionData* question, TLookUpEditData* editData,
                                      const QString& searchText, TIBDatabase* database, TIBTransaction* transaction);
    ~TRepeatedlyRoradozuroSelectorForm() override;

    TLookUpEdit* CodeEdit = nullptr;
    TLazyEdit* DeclarantEdit = nullptr;
    TLazyEdit* ComplNumEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* ContentEdit = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* ClearFilterButton = nullptr;
    TDBExtGrid* RoradozuroGrid = nullptr;
    TDBExtGrid* QuestionsGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acSelect = nullptr;
    QAction* acCancel = nullptr;
    QMenu* GridsPopupMenu = nullptr;

    TRepeatedlyRoradozuroFilter* Filter() const { return filter_; }
    TIBQuery* AppealsQuery() const;
    TIBQuery* QuestionsQuery() const;

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    QString GetSettingsPath(bool forSaving) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    // Writes the current appeal into the edit's data and closes with OK.
    void Select();

    static constexpr std::int32_t kQuestionsList = 100;

private:
    void buildWindow();
    void reopenQuestions();

    TComplQuestionData* question_;
    TLookUpEditData* editData_;
    TRepeatedlyRoradozuroFilter* filter_ = nullptr;
    TEXIBQuery* appeals_ = nullptr;
    TEXIBQuery* questions_ = nullptr;
};

// The lookup of the question card's earlier-appeal edit: it always shows the selector.
class TRepeatedlyRoradozuroLookUp : public TDirectoryLookUp {
public:
    TRepeatedlyRoradozuroLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                TIBTransaction* transaction);
    TComplQuestionData* Question = nullptr; // not owned
    bool Execute(bool showAll) override;
};
