#pragma once
// A journal of appeals on the shared schema database for the printed reports' dialogs, a grid
// over them as the appeals register shows them, the register's statement hooks over that grid's
// journal, and the text of a PDF file read back with pdftotext.
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBDatabase.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Reportdialoglaunchers.h"

#include <QString>

#include <memory>

namespace printedtest {

QString PdfText(const QString& file);

class AppealsJournal {
public:
    AppealsJournal();
    ~AppealsJournal();

    // A new appeal of the journal (another journal when given), registered 10.04.2026.
    int AddAppeal(int number, const QString& declarant, int journal = 0);
    // A journal of its own; its id.
    int AddJournal();
    // The journal becomes the organisation's, as the registers of overdue appeals read it.
    void MakeJournalOfTheOrganisation();
    // A main-control task given on the appeal by a new official, with a part for the executive
    // whose term is the given number of days from today; the task's id.
    int AddTaskOnAppeal(int appeal, int executive, int termInDays);
    // The grid shows the journal's appeals (and those listed, of any journal) by number.
    void ShowRows(const QString& extraIds = {});
    void SelectRows(std::initializer_list<int> rows);
    void Exec(const QString& sql, const QVariantList& values = {});
    int ActionLogCount(int appealId, const QString& text);
    // A card dialog's arguments over the journal: its database, grid, current journal and the
    // register's statement.
    template <class Args> void Bind(Args& args)
    {
        args.Database = Database.get();
        args.Grid = &Grid;
        args.CurrentJournal = &CurrentJournal;
        args.BuildQueryText = BuildQueryText;
        args.SetQueryParams = SetQueryParams;
    }

    std::unique_ptr<TIBDatabase> Database;
    int Journal = 0;
    TIBTransaction RowsTransaction;
    TIBQuery Rows;
    TDBExtGrid Grid;
    TVariantLookUpData CurrentJournal{1};
    // "SELECT <fields> FROM RORADOZURO_VIEW C WHERE <extra>": the register's statement.
    TQueryTextBuilder BuildQueryText;
    TQueryParamsFiller SetQueryParams;
};

}
