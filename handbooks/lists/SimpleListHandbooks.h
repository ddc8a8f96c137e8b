#pragma once
// The one window of the eighteen list handbooks. Its window code picks its row of
// HandbookDescriptors, and the row and the code give it everything else: its statements
// (ListHandbookStatements), its face and columns (ListHandbookColumns), its record actions
// (ListHandbookRecordActions) and the editing of its records (ListHandbookEditing,
// ResolutionTemplateEditing). A code without a row is refused when the window is made.
//
// The list runs in a read-only transaction; locks, reads and writes run in the work query's
// transaction, which every action ends by a commit or a rollback. The window of the entries of
// a mailing-list template is the exception: it works inside the transaction its caller hands
// it and commits nothing, so that the caller keeps or drops the template's content as a whole.
#include "framework/pickers/SimpleListHandbookForm.h"
#include "handbooks/lists/HandbookDescriptors.h"
#include "handbooks/lists/ListHandbookStatements.h"

#include <cstdint>
#include <functional>

class TGroupPacksFilter;
class TRoradozuroReportEngine;
class TMailingListTemplateFilter;

class TSimpleListHandbooks : public TSimpleListHandbookForm {
    Q_OBJECT
public:
    TSimpleListHandbooks(std::int32_t windowCode, QWidget* owner, TIBDatabase* database,
                         TIBTransaction* transaction, bool modal, TDBFormFilter* openParams);
    ~TSimpleListHandbooks() override;

    // The row of the window in HandbookDescriptors; fixed when the window is made.
    int DescriptorIndex = 0;
    const THandbookDescriptor& Descriptor() const;

    // Told the report engine of a print once its template is loaded, before the report runs.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    // Bit 3 of the user's rights on the handbook's logical object: add, edit and delete.
    bool CanModify = true;

    // The filters as the group packs and data groups, or the template entries, hold them; null
    // in the other handbooks.
    TGroupPacksFilter* GroupPacksFilter() const;
    TMailingListTemplateFilter* TemplateFilter() const;
    // The opening parameters the window was given, as the entries of a template take them.
    TMailingListTemplateFilter* TemplateParams() const;

    // What the statements read of the window now.
    rz::lists::TListStatementContext StatementContext();

    // Locks the selected rows (the current one when none is) for an editor: true when the
    // editor may go on, with readOnly set when another user holds a row or the user may not
    // write it.
    bool LockSelectedRows(bool& readOnly, bool severalRows);

    // Ends the work transaction, when it is active and the window owns it.
    void CommitWork();
    void RollbackWork();
    TIBTransaction* WorkTransaction() const;

    // The handlers of the other action.
    void OpenPackGroups();
    void EditGroupContent();
    void OpenTemplateContent();
    void ListGridDataExport();

    // Hooks.
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    QString GetSettingsPath(bool forSaving) override;
    bool LockSelectedRecords() override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    // The read-one statement's ID: value1 when it holds a key, else the grid's current record
    // (nothing on an empty list). The list's parameters from the filters, each where the
    // statement has it.
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void DataAfterScroll(TIBQuery* dataSet) override;
    void GetBaseSQL(QString& text) override;
    void GetKeyFieldName(QString& text) override;
    void DefineColumns() override;
    void ReservedHook() override;
    void UpdateRecordActions(TIBQuery* dataSet) override;
    void FormClosing() override;

private:
    void readAccessRights();
    void makeContentQueries();

    // The entries window gets the transaction of its caller.
    TIBTransaction* callerTransaction_ = nullptr;
};
