#pragma once
// The editor of one registration journal: its main fields, its accounting options and terms,
// the lists of officials and mailing of its document cards and its import and export settings,
// on pages that are checked, gathered and packed into the journal's option words when the user
// leaves them and when he accepts. A new journal is inserted in the caller's transaction when it
// is accepted; a stored one is left to the caller, which writes what the editor accepted and
// commits or rolls back everything together. The editor keeps no window state of its own.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "lookups/CardRecordList.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TLookUpEdit;
class TPageChangeVeto;
class TRegJournalData;

class TRegJournalParamsEditForm : public TDBExtForm, public rz::lookups::TRecordCommandActions {
    Q_OBJECT
public:
    TRegJournalParamsEditForm(TRegJournalData& data, QWidget* owner, TIBDatabase* database,
                              TIBTransaction* transaction);
    ~TRegJournalParamsEditForm() override;

    TRegJournalData& Data;
    TEXIBQuery* LinksQuery = nullptr;
    TEXIBQuery* WorkQuery = nullptr;

    QTabWidget* PageControl = nullptr;
    QWidget* MainSheet = nullptr;
    QWidget* AccountingSheet = nullptr;
    QWidget* OfficialsAndMailingSheet = nullptr;
    QWidget* ImportExportSheet = nullptr;
    QWidget* AddPropertiesSheet = nullptr;
    QWidget* RestrictionsSheet = nullptr;

    TLazyComboBox* TypeBox = nullptr;
    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLookUpEdit* OwnerEdit = nullptr;
    QLabel* OwnerLabel = nullptr;
    TLazyEdit* IndexTemplateEdit = nullptr;
    TLazyComboBox* LastNumberCalcBox = nullptr;
    TLazyMemo* TaskContentTemplateMemo = nullptr;
    TLazyMemo* NoteMemo = nullptr;
    TLazyEdit* StartTermEdit = nullptr;
    TLazyEdit* StopTermEdit = nullptr;

    TLazyComboBox* IncCorrAccBox = nullptr;
    TLazyComboBox* AddresseeAccBox = nullptr;
    TLazyComboBox* DeclAddressAccBox = nullptr;
    TLazyComboBox* AddDocClassifyBox = nullptr;
    TLazyComboBox* AddDocPartClassifyBox = nullptr;
    QCheckBox* UseOnLineAccBox = nullptr;
    TLazyComboBox* TermLimitationTypeBox = nullptr;
    QSpinBox* MaxExecutionTermUpDown = nullptr;   // shown as MaxExecutionTermEdit, read-only
    TLazyComboBox* TermUnitsBox = nullptr;
    QPushButton* TemplatesButton = nullptr;
    QCheckBox* RestrictByMainOfficialAndDeputiesBox = nullptr;

    // Lists 0-4: certifying, preparing, agreeing, controlling persons, the mailing list.
    std::array<QGroupBox*, 5> ListBoxes{};
    std::array<TLazyComboBox*, 5> ExistsBoxes{};
    std::array<TLazyComboBox*, 5> FormingBoxes{};

    TLookUpEdit* CorrespondentEdit = nullptr;
    TLookUpEdit* CitizenPickupEdit = nullptr;
    TLookUpEdit* ObtainingTypeEdit = nullptr;
    QCheckBox* CanImportDocumentsBox = nullptr;
    QLabel* ImpJournalsLabel = nullptr;
    QPushButton* ImpJournalsButton = nullptr;

    TLazyComboBox* AddPropertyObjectBox = nullptr;
    TDBExtGrid* AddPropertiesGrid = nullptr;
    QPushButton* PropertyAddButton = nullptr;
    QPushButton* PropertyEditButton = nullptr;
    QPushButton* PropertyDeleteButton = nullptr;
    QAction* acAddPropertiesEditPreview = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;

    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acReportTemplates = nullptr;
    QAction* acJournals = nullptr;
    std::array<QAction*, 6> acSheets{};  // acFirstSheet ... acSixthSheet
    // The lists of the restrictions page; each action's data is its access-parameter group type.
    QAction* acObtainTypes = nullptr;
    QAction* acQuestions = nullptr;
    QAction* acDocumentTypes = nullptr;
    QAction* acNomenclatures = nullptr;
    QAction* acOfficials = nullptr;
    QAction* acExecutives = nullptr;
    QAction* acStatReports = nullptr;
    QAction* acUsers = nullptr;
    QLabel* UsersLabel = nullptr;
    QPushButton* UsersButton = nullptr;

    // Enables the controls from the journal's type, its key and the term choices.
    void UpdateControlStates();
    // The controls of the accounting page (but the terms) and of the lists from BitParams.
    void LoadBitParams();
    // The page tag of a page index, and the page of a tag (-1 for none).
    int PageTag(int index) const;
    int PageOfTag(int tag) const;
    TPageChangeVeto* PageVeto() const { return pageVeto_; }
    // The kinds of object the journal's type binds properties to, the first chosen.
    void FillObjectTypes();
    // The kind of object of the chosen item for the journal's type; -1 for none.
    int ObjectType() const;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The list of the journal's property bindings of the chosen kind.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void AfterAction() override;

private:
    void buildWindow();
    void buildMainPage();
    void buildAccountingPage();
    void buildOfficialsPage();
    void buildImportPage();
    void buildRestrictionsPage();
    void buildPropertiesPage();
    bool propertiesPageActive() const;
    Variant currentLink() const;
    void editLink(bool adding);
    void deleteLink();
    // Stores a new journal, then edits the action's list in the caller's transaction.
    void ListActionsExecute(QAction* action);
    void acReportTemplatesExecute();
    void loadData();
    void typeChanged(int type);
    void onLineChanged();
    void changeActivePage(int index);

    TPageChangeVeto* pageVeto_ = nullptr;
    bool loading_ = false;
};

// Installs the editor with its launcher ShowRegJournalParamsEditor.
void RegisterRegJournalParamsEditor();
