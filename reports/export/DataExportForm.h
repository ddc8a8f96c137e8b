#pragma once
// The data export windows of appeals (0xB00F) and of incoming documents (0xB016): the
// registration period and a second one, the extended selection of the register, the
// registration journals and the columns chosen from the window's catalogue fill the grid through
// one statement over the export views, which the window counts, writes to a file through the
// grid data export and analyses through the aggregate preview. A window keeps its layout, its
// filter and its journals from one opening to the next, and takes its first layout from the
// screen's default template.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/ResourceString.h"
#include "reports/export/ExportRegJournals.h"

#include <QHash>
#include <QSize>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TDBFRegJournals;
class TTerm;

// What sets the two windows apart.
struct TDataExportWindowTraits {
    std::int32_t Code;                     // the window code, also with database errors
    const char* Name;                      // the settings key and the template name
    const ResourceString* Title;           // the caption before the journals
    const ResourceString* BoxCaption;      // the caption of the grid's box
    const char* SecondName;                // the second period's edits: "Consideration", "Execution"
    const ResourceString* SecondLabel;
    const ResourceString* SecondHint;
    const char* SecondActionName;          // its focusing action, on Ctrl+Shift+SecondKey
    Qt::Key SecondKey;
    int JournalType;                       // of the journals it exports
    int MainButtonsHeight;                 // in design pixels
    QSize ClientSize;
    QSize MinimumSize;                     // empty: none
    int HelpContext;                       // negative: none
};

class TDataExportForm : public TDBExtForm {
    Q_OBJECT
public:
    TDataExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                    TDBFormFilter* openParams, const TDataExportWindowTraits& traits);
    ~TDataExportForm() override;

    // The join mask the data analysis prepared; all joins of a statement built for it.
    std::uint32_t StoredJoinMask = 0;
    rz::exportdata::TExportRegJournals Journals;

    QGroupBox* FilterBox = nullptr;
    QLabel* TermStartLabel = nullptr;
    TLazyEdit* TermStartEdit = nullptr;
    QLabel* TermStopLabel = nullptr;
    TLazyEdit* TermStopEdit = nullptr;
    QLabel* SecondStartLabel = nullptr;
    TLazyEdit* SecondStartEdit = nullptr;
    QLabel* SecondStopLabel = nullptr;
    TLazyEdit* SecondStopEdit = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    QToolButton* AdvFilteringButton = nullptr;
    QToolButton* ColManagerButton = nullptr;
    QGroupBox* ExportBox = nullptr;
    TDBExtGrid* ExportGrid = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* AggregateButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QMenu* PopupMenu = nullptr;

    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFAdvFiltering* acAdvFiltering = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGDataExportAction* acDataExport = nullptr;
    TDBGDataAggregateAction* acDataAggregate = nullptr;
    TDBFRegJournals* acRegJournals = nullptr;
    QAction* acClose = nullptr;
    QAction* acTermFiltering = nullptr;
    QAction* acSecondFiltering = nullptr;

    TEXIBQuery* ListQuery = nullptr; // the grid's rows
    TEXIBQuery* AuxQuery = nullptr;  // journals, template, count, group packs

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    void AfterAction() override;
    void ClearFilters() override;
    void ShowFormTemplates() override;
    bool IsExtendedFilterActive() override;
    QString GetTemplatesName() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    bool ShowExtendedFilter() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetShowMainButtons(bool show) override;
    void SaveSettingsAsTemplate() override;

    void SelectRegJournals();
    void ExportGridDataExport();
    void ExportGridDataAggregate();
    bool ExportGridColumnCanShowing(TDBExtGridColumn* column) const;

protected:
    // The catalogue's columns on the grid, with their join bits in tags_.
    using TDeclareColumns = void (*)(TDBExtGrid*, QHash<QString, std::uint32_t>&, const rz::forms::TImageList*,
                                     TIBDatabase* const*);
    void DeclareColumns(TDeclareColumns declare);
    // The subclass declares its columns, then installs its filter with its two periods and
    // restores the journals.
    void InstallFilter(TDBFormFilter* filter, TTerm& registration, TTerm& second);
    QHash<QString, std::uint32_t> tags_;

    // The window's statement, its analysis mask and a column's join bits.
    virtual QString BuildStatement(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                                   const QString& extraCondition) = 0;
    virtual std::uint32_t AnalysisJoinMask() = 0;
    virtual std::uint32_t ColumnTag(const TDBExtGridColumn* column) const = 0;
    // Copies opening parameters of the window's own filter class; false for any other.
    virtual bool CopyOwnFilter(TDBFormFilter* params) = 0;
    // The extended selection's dialog (true on OK) and whether it selects anything.
    virtual bool RunExtendedFilter() = 0;
    virtual bool ExtendedFilterActive() = 0;

private:
    void buildWindow();
    void buildActions();
    bool checkDate(TLazyEdit* edit, double& date, bool silent);
    bool hasVisibleColumn() const;
    void refreshAdvFilteringButton();

    const TDataExportWindowTraits& traits_;
    TTerm* registration_ = nullptr;
    TTerm* second_ = nullptr;
};


// The half of an export window that knows its filter record and its statement: it declares the
// window's catalogue, makes the filter with its registration and second period and the statement
// over the grid, and answers the base's questions of statement, masks and filter through them.
template <class Filter, class Statement> class TDataExportFormOf : public TDataExportForm {
public:
    Filter* ExportFilter = nullptr; // the form's filters, freed by the base

    // The statement of the grid, the count, the export and the analysis.
    Statement& Query()
    {
        query_->Journals = Journals.Chosen;
        query_->StoredJoinMask = StoredJoinMask;
        return *query_;
    }

protected:
    TDataExportFormOf(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                      TDBFormFilter* openParams, const TDataExportWindowTraits& traits, TDeclareColumns declare,
                      TTerm Filter::*second)
        : TDataExportForm(owner, database, transaction, modal, openParams, traits)
    {
        DeclareColumns(declare);
        ExportFilter = new Filter(LocalDataModule, Settings.StoreKind != 0);
        query_ = std::make_unique<Statement>(*ExportGrid, tags_, *ExportFilter);
        InstallFilter(ExportFilter, ExportFilter->Registration, ExportFilter->*second);
    }

    QString BuildStatement(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                           const QString& extraCondition) override
    {
        return Query().BuildQueryText(fields, withOrder, applyFilters, allJoins, extraCondition);
    }
    std::uint32_t AnalysisJoinMask() override { return Query().AnalysisJoinMask(); }
    std::uint32_t ColumnTag(const TDBExtGridColumn* column) const override { return query_->ColumnTag(column); }
    bool CopyOwnFilter(TDBFormFilter* params) override
    {
        auto* own = dynamic_cast<Filter*>(params);
        if (!own || !ExportFilter)
            return false;
        ExportFilter->Assign(*own);
        return true;
    }
    bool ExtendedFilterActive() override { return ExportFilter && ExportFilter->ExtendedFilter.IsActive(); }

private:
    std::unique_ptr<Statement> query_;
};
