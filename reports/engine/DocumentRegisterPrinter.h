#pragma once
// The printouts a document register shares with the others: the document information of the
// chosen documents (one journal at a time) and the documents registry of the current journal
// for a period, with the functions their templates' scripts call. A register describes its own
// statements and codes; each callback builds its data sets, loads the template by its code with
// the journal as suffix, runs the chosen action and answers whether it ran. The chosen documents
// reach the statements as a list the server holds (any number).
#include "framework/forms/DBExtActions.h"
#include "framework/grid/DBExtFwd.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QList>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class EIBError;
class QIODevice;
class QWidget;
class TIBDatabase;
class TReport;
class TRoradozuroReportEngine;
struct TPrintOptions;

// What the register gives its printouts.
struct TRegisterPrintContext {
    QWidget* Register = nullptr;
    TIBDatabase* Database = nullptr;
    TLocalDataModule* DataModule = nullptr;   // the register's, for database errors
    TEXIBQuery* WriteQuery = nullptr;         // the register's query with its own write transaction
    Variant CurrentJournal;                   // the key of the current journal
    // The register's BuildQueryText (fields, with order, kind, with filters, all joins, extra
    // condition) and SetQueryParams of the documents statement.
    std::function<QString(const QString&, bool, int, bool, bool, const QString&)> BuildQueryText;
    std::function<void(TIBQuery&)> SetQueryParams;
    // Called with each engine before its action runs (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> PrepareEngine;
};

// A detail data set of the document information: its name, its statement over the master's
// fields and its master (-1: DocData, else the index of an earlier detail).
struct TDocumentInfoDetail {
    QString Name;
    QString Sql;
    int Master = -1;
};

// The statements and codes of one register's documents.
struct TDocumentRegisterReports {
    std::int32_t WindowCode = 0;
    // The codes of a database error while the document information checks the chosen documents'
    // journals and while it reads them; 0: the window's code.
    std::int32_t JournalsCheckCode = 0;
    std::int32_t PagesCode = 0;
    QString Alias;             // of the documents in the register's statement: "C"
    QString IdField;           // "COMPLAINT_ID"
    QString DateField;         // "COMPLAINT_DATE"
    QString NumberOrder;       // what orders one day's documents: "C.COMPLAINT_NUM"
    QString InfoCode;          // the document information's template
    // Whether the document information takes only the chosen documents the register's filter
    // still admits (the appeals register), or every chosen one of the register's journals (the
    // document registers: a document closed or changed since the list was read still prints).
    bool InfoUnderFilters = false;
    QString InfoSql;           // one document's data (DocData), by :<IdField>
    std::vector<TDocumentInfoDetail> InfoDetails;
    QString RegistryCode;      // the registry's template
    QString RegistryView;      // the registry's rows
    // The functions of the registry's templates; an empty statement: no such function.
    QString TasksListSql;      // CONTENT by :TYPE, :ELEMENTID, :TEMPLATE
    QString ExecutivesListSql; // EXECUTIVES_LIST by :DOCUMENTID, :FILTER, :TASKDATETEMPLATE
    QString QuestionsListSql;  // QUESTIONSLIST by :COMPLAINTID
    QString QuestionsListDescription;
    // The TYPE of the tasks list for the Params of GetDocumentTasksList.
    std::function<int(int)> TasksListType;
    // The functions of every printout's templates; an empty statement: no such function.
    QString SignaturesSql;     // SIGNATURES_LIST by :DOCUMENTID, :FILTER, :MAXITEMS, :NAMEFORMAT
    QString MailingListSql;    // MAILING_LIST by :DOCUMENTID
};

// The tasks of the document information and their parts, for the documents with tasks.
std::vector<TDocumentInfoDetail> DocumentTaskInfoDetails(const QString& idField);

// A run of cards printed on both sides of the sheets: the front, then, after the user turned
// the stack over, the underside on the printer and settings chosen for the front.
struct TTwoSidedCards {
    QString FrontCode, BackCode;
    Variant Journal;             // the templates' suffix
    // The underside's own suffix where its template is not looked up by the journal.
    std::optional<Variant> BackSuffix;
    std::int32_t Copies = 1;     // of a print or a preview
    bool PrintDialog = false;    // the printer's dialog before the front is printed
    bool Underside = false;      // the turn-over is asked after the front
    std::int32_t BackReverse = 0;
    int BackMode = 3;            // the underside template's look-up
    // False: the underside alone, with the front's copies and print dialog.
    bool Front = true;
    // A print that reached no printer does not go on to the underside; the run then answers
    // UnprintedResult.
    bool StopUnlessPrinted = false;
    bool UnprintedResult = true;
    // The print options of the register's earlier run, applied before the front when it
    // holds them and kept from the front; null: always the template's own.
    std::optional<TPrintOptions>* KeptOptions = nullptr;
    std::function<void(std::int32_t reverse)> OpenCards;   // (re)opens the cards' data set
    // Before each side runs: its variables (and the underside's own data, where it has one).
    std::function<void(TReport& report, bool back)> SetVariables;
    // Told of each side that reached a printer; may be empty.
    std::function<void(bool back)> SidePrinted;
    // Writes the printed cards' log; runs on every exit after a front side that reached a
    // printer, whatever became of the underside, unless LogOnlyCompleted.
    std::function<void()> Log;
    // The log is written only after a completed run: a reverse side that could not be loaded
    // or printed leaves the printed fronts unlogged.
    bool LogOnlyCompleted = false;
};

// Runs the cards over the engine with their data sets: false when the front did not run or the
// underside failed. printed is set once a side reached a printer (the engine's notification sets
// it); prepare, when given, is called with the engine before each side runs.
bool RunTwoSidedCards(TRoradozuroReportEngine& engine, QWidget* dialog, TDBActionClass actionClass, const TTwoSidedCards& cards,
                      bool& printed, const std::function<void(TRoradozuroReportEngine&)>& prepare);

class TDocumentRegisterPrinter {
public:
    TDocumentRegisterPrinter(TRegisterPrintContext context, TDocumentRegisterReports reports);
    virtual ~TDocumentRegisterPrinter();

    const TRegisterPrintContext& Context() const { return context_; }
    // The register's current journal as it is when the next printout runs.
    void SetCurrentJournal(const Variant& journal) { context_.CurrentJournal = journal; }

    // The print callbacks: the dialog owns the messages; ids are the documents' ids joined by ",".
    bool PrintDocumentInfo(QWidget* dialog, TDBActionClass actionClass, const QString& ids);
    bool PrintDocumentsRegistry(QWidget* dialog, TDBActionClass actionClass, TDateTime start, TDateTime stop);

    // The functions of the templates' scripts (the name in upper case); Empty for another name.
    Variant ReportUserFunction(const QString& name, const QList<Variant>& arguments);
    // The engine's notification: a printout sent to a printer (code 18) marks the run printed.
    void ReportPrintNotification(std::int32_t action, const QString& target, QIODevice* pages, std::int32_t flag,
                                 const QString& text);
    bool ReportPrinted = false;

    // An engine with the register's template functions; with the notification, a print that
    // reached a printer sets ReportPrinted.
    std::unique_ptr<TRoradozuroReportEngine> NewEngine(bool withNotification);
    // RunTwoSidedCards with the register's printed flag and engine preparation.
    bool PrintTwoSidedCards(TRoradozuroReportEngine& engine, QWidget* dialog, TDBActionClass actionClass,
                            const TTwoSidedCards& cards);

protected:
    // The queries of one callback, freed (and their own transaction rolled back) when it returns.
    struct TRun;
    bool loaded(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix, int mode);
    // The queries of the functions every printout's templates have (the additional property,
    // the signatures, the mailing list), in the run.
    void addEveryPrintoutFunctions(TRun& run);
    // The one-journal rule over the documents of the condition: false (the message shown) when
    // they belong to more than one journal. Runs in the write query.
    bool journalsOf(QWidget* dialog, const QString& condition, bool withFilters);
    // Runs the chosen action; elapsed: the milliseconds the data's preparation took, from which the
    // preview counts its build time on (-1: not measured).
    bool execute(TRoradozuroReportEngine& engine, TDBActionClass actionClass, double elapsed = -1.0);
    void databaseError(QWidget* dialog, const EIBError& error, std::int32_t code = 0);
    // The register's cards over the pages of the write query (the cards' list, named pagesName in
    // the templates) and their data (Data, following the pages): prints them, then closes the
    // pages and commits the run's and the pages' transactions. Database errors pass to the caller.
    bool printCards(TRun& run, const QString& pagesName, TIBQuery& data, QWidget* dialog, TDBActionClass actionClass,
                    const TTwoSidedCards& cards);
    // A database error of a printout's run over the pages of the write query: the pages closed,
    // the run and the pages rolled back and the error shown; answers false.
    bool runFailed(TRun& run, QWidget* dialog, const EIBError& error);
    QString field(const QString& name) const { return reports_.Alias + QLatin1Char('.') + name; }
    Variant askUserFunction(const QString& name, const QList<Variant>& arguments);

    TRegisterPrintContext context_;
    TDocumentRegisterReports reports_;
    // The queries of the script functions while a callback runs; null otherwise.
    TIBQuery* addPropertyQuery_ = nullptr;
    TIBQuery* questionsListQuery_ = nullptr;
    TIBQuery* tasksListQuery_ = nullptr;
    TIBQuery* executivesListQuery_ = nullptr;
    TIBQuery* signaturesQuery_ = nullptr;
    TIBQuery* mailingListQuery_ = nullptr;
    // What the script functions answered in this callback, by name and arguments: a template
    // that counts its pages is laid out twice, and each pass would ask the database again.
    QHash<QString, Variant> answers_;
};

// The queries of one callback, freed (and their own transaction rolled back) when it returns.
struct TDocumentRegisterPrinter::TRun {
    explicit TRun(TDocumentRegisterPrinter& printer);
    ~TRun();
    TIBQuery* add(const QString& sql);

    TDocumentRegisterPrinter& printer_;
    TIBTransaction transaction;
    std::vector<std::unique_ptr<TIBQuery>> queries;
};

struct TCardsSelectorParams;

// The printouts' context over a register's own statement hooks; prepare, when given, is the
// register's hook called with each engine (where to print, say).
TRegisterPrintContext FormPrintContext(TDBExtForm* form, TEXIBQuery* writeQuery,
                                       const std::function<void(TRoradozuroReportEngine&)>* prepare);
// The cards dialog's record over the register's listed journals (ids joined by ","; none: no
// document) and its grid; the fields without alias.
void FillRegisterCardsParams(TCardsSelectorParams& params, TDBExtForm* form, TDBExtGrid* grid, const QString& journals,
                             const QString& alias, const QString& idField, const QString& dateField,
                             const QString& numberField);
// The document information over the cards dialog of the record, or the documents registry over
// its period dialog (from today up to tomorrow), by the report command's class; the printer is
// asked for when a printout runs.
void ShowDocumentReportDialog(TDBExtForm* form, TDBActionClass actionClass, TCardsSelectorParams& cards,
                              const QString& registryCaption, const std::function<TDocumentRegisterPrinter&()>& printer);

// The ids of a list joined by ",", counted.
int DocumentIdCount(const QString& ids);
void CommitIfActive(TIBTransaction* transaction);
void RollbackIfActive(TIBTransaction* transaction);
// (Re)opens the query over the cards of an id list (joined by ","), one row ITEM each, in the
// list's order or in reverse.
void OpenCardsList(TIBQuery& cards, const QString& ids, std::int32_t reverse);
// One entry in the users' action log for each card OpenCards(0) lists (its column ITEM): the log
// statement, with the parameters bind gives it, runs in the statement query's transaction, turned
// to writing after its reads are committed.
void WritePrintedCardsLog(TIBQuery& statement, TIBQuery& cards, const std::function<void(std::int32_t reverse)>& openCards,
                          const QString& logSql, const std::function<void(TIBQuery&)>& bind = {});
// The transaction parameters of the printouts' reads and of their log entries.
const QStringList& PrintReadParams();
const QStringList& PrintWriteParams();
// Loads a template by its code and suffix; the failure's text, and later the engine's
// preparation and preview errors, are shown over the dialog.
bool LoadRegisterTemplate(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix,
                          int mode);
