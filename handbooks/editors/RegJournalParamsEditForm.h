#pragma once
// The editor of one registration journal: its main fields, its accounting options and terms,
// the lists of officials and mailing of its document cards and its import and export settings,
// on pages that are checked, gathered and packed into the journal's option words when the user
// leaves them and when he accepts. A new journal is inserted in the caller's transaction when it
// is accepted; a stored one is left to the caller, which writes what the editor accepted and
// commits or rolls back everything together. The editor keeps no window state of its own.
#include "framework/forms/DBExtForm.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TEXIBQuery;
class TLazyComboBox;
class TLazyEdit;
class TLazyMemo;
class TLookUpEdit;
class TPageChangeVeto;
class TRegJournalData;

class TRegJournalParamsEditForm : public TDBExtForm {
    Q_OBJECT
public:
    TRegJournalParamsEditForm(TRegJournalData& data, QWidget* owner, TIBDatabase* database,
                              TIBTransaction* transaction);
    ~TRegJournalParamsEditForm() override;

    TRegJournalData& Data;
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

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMainPage();
    void buildAccountingPage();
    void buildOfficialsPage();
    void buildImportPage();
    void buildRestrictionsPage();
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
