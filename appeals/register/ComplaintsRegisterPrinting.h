#pragma once
// The printouts of the appeals register that the print dialogs call back with the chosen
// appeals: the document information ("CCINFOREP"), the documents registry of the current
// journal for a period ("CCREGREP"), the additional-control cards with their reverse side
// ("ADDC1", "ADDC2") and the affair covers ("CAFF"); and the functions the templates' scripts
// call. Each callback builds its data sets, loads the template by its code with the journal as
// suffix, runs the chosen action and answers whether it ran. The cards and the covers write one
// entry per appeal into the users' action log, and only after the printout really went to a
// printer. The chosen appeals reach the statements as a list the server holds (any number).
#include "framework/forms/DBExtActions.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class QWidget;
class TEXIBQuery;
class TIBDatabase;
class TIBQuery;
class TLocalDataModule;
class TReport;
class TRoradozuroReportEngine;
class TIBTransaction;

// What the register gives its printouts.
struct TRegisterPrintContext {
    QWidget* Register = nullptr;
    TIBDatabase* Database = nullptr;
    TLocalDataModule* DataModule = nullptr;   // the register's, for database errors
    TEXIBQuery* WriteQuery = nullptr;         // the register's query with its own write transaction
    Variant CurrentJournal;                   // the key of the current journal
    // The register's BuildQueryText (fields, with order, kind, with filters, all joins, extra
    // condition) and SetQueryParams of the appeals statement.
    std::function<QString(const QString&, bool, int, bool, bool, const QString&)> BuildQueryText;
    std::function<void(TIBQuery&)> SetQueryParams;
    // Called with each engine before its action runs (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> PrepareEngine;
};

// The task-stage and task-type masks, the task period and the flags of the cards' dialog.
struct TAddControlCardsChoice {
    std::int32_t TaskStagesMask = 127;
    std::int32_t TaskTypesMask = 14;
    TDateTime TaskFrom = 0;
    TDateTime TaskTo = 0;
    // Bit 0 the additional card, bit 1 the executives of the tasks, bit 2 the hand-over dates.
    std::int32_t Flags = 0;
};

// Cards with a front and a back side over a list of cards (a column ITEM) and one card's data
// (its master the list): the front template is printed with its copies (and the print dialog
// when asked), then, when the user turns the printed cards over, the back template with the
// same print options, the list in reverse when asked; once the cards reached a printer the log
// statement runs once per card. Both templates are looked up with the journal as suffix.
struct TCardSides {
    QWidget* Dialog = nullptr;
    TDBActionClass ActionClass{typeid(void)};
    QString PagesName;
    TIBQuery* Pages = nullptr;
    TIBTransaction* PagesTransaction = nullptr;
    std::function<void(int reverse)> OpenPages;
    QString DataName;
    TIBQuery* Data = nullptr;
    TIBTransaction* DataTransaction = nullptr;
    QString FrontCode;
    int FrontMode = 0;
    QString BackCode;
    int BackMode = 3;
    QString BackData;                   // the data statement of the back side; empty: the front's
    Variant Journal;
    int Copies = 1;
    bool PrintDialog = false;
    bool PrintUnderside = false;
    bool ReverseBack = false;
    std::function<void(TReport&, bool back)> SetVariables;
    QString LogStatement;               // with the parameter ITEM; empty: nothing logged
    std::int32_t WindowCode = 0;        // the engine's code of its errors; 0: the register's
};

class TComplaintsRegisterPrinter {
public:
    explicit TComplaintsRegisterPrinter(TRegisterPrintContext context);
    ~TComplaintsRegisterPrinter();

    const TRegisterPrintContext& Context() const { return context_; }
    // The register's current journal as it is when the next printout runs.
    void SetCurrentJournal(const Variant& journal) { context_.CurrentJournal = journal; }

    // The print callbacks: the dialog owns the messages; ids are COMPLAINT_IDs joined by ",".
    bool PrintDocumentInfo(QWidget* dialog, TDBActionClass actionClass, const QString& ids);
    bool PrintDocumentsRegistry(QWidget* dialog, TDBActionClass actionClass, TDateTime start, TDateTime stop);
    // An empty id list prints one blank card of the current journal.
    bool PrintAddControlCards(QWidget* dialog, TDBActionClass actionClass, const TAddControlCardsChoice& choice,
                              const QString& ids);
    bool PrintAffairCovers(QWidget* dialog, TDBActionClass actionClass, const QString& ids);
    // Prints the cards (the pages open) and answers whether it ran; both transactions are
    // committed. Database errors are the caller's.
    bool PrintCardSides(const TCardSides& sides);

    // The functions of the templates' scripts (the name in upper case); Empty for another name.
    Variant ReportUserFunction(const QString& name, const QList<Variant>& arguments);
    // The engine's notification: a printout sent to a printer (code 18) marks the run printed.
    void ReportPrintNotification(std::int32_t action, const QString& target, QIODevice* pages, std::int32_t flag,
                                 const QString& text);
    bool ReportPrinted = false;

private:
    struct TRun;
    std::unique_ptr<TRoradozuroReportEngine> newEngine(bool withNotification);
    bool loaded(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix, int mode);
    bool journalsOf(QWidget* dialog, const QString& condition, bool withFilters);
    bool execute(TRoradozuroReportEngine& engine, TDBActionClass actionClass);
    void databaseError(QWidget* dialog, const class EIBError& error);

    TRegisterPrintContext context_;
    // The queries of the script functions while a callback runs; null otherwise.
    TIBQuery* addPropertyQuery_ = nullptr;
    TIBQuery* questionsListQuery_ = nullptr;
    TIBQuery* tasksListQuery_ = nullptr;
    TIBQuery* executivesListQuery_ = nullptr;
};

// The TYPE of COMPL$GETCOMPLAINTCONTENT for the Params of GetDocumentTasksList.
int DocumentTasksListType(int params);
