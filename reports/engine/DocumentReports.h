#pragma once
// The two printouts a documents register makes of its documents, each register naming its key,
// statements and templates: the document information of the documents chosen in the cards
// dialog, each with its data and its mailing list, and the registry of the current journal's
// documents of a period; and the functions the templates' scripts call for a document's
// signatures, its correspondents and its additional properties.
//
// Guarantees: the chosen ids reach the statements only as integers, and an empty choice prints
// nothing; documents of several journals are refused with the user told; each callback builds
// its queries afresh on a read-only transaction of its own and frees them when it returns; a
// database error is shown over the dialog with the register's codes.
#include "framework/forms/DBExtActions.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "platform/Variants.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TEXIBQuery;
class TIBDatabase;
class TIBQuery;
class TLocalDataModule;
class TRoradozuroReportEngine;
struct TPrintOptions;

struct TDocumentReportsDescription {
    QString ListKeyField;        // the key in the register's list statement: "D.OUTGOING_DOC_ID"
    QString ListJournalField;    // "D.REG_JOURNAL_ID"
    QString InfoTemplate;        // "ODCINFOREP"
    QString RegistryTemplate;    // "ODCREGREP"
    QString InfoStatement;       // the document's data over the master's key parameter
    QString ListservStatement;   // the document's mailing list over the data's key parameter
    QString PrintView;           // the registry's view, with REG_JOURNAL_ID, DateField and NumberField
    QString DateField;           // "OUTGOING_DOC_DATE"
    QString NumberField;         // "OUTGOING_DOC_NUM"
    // The functions' statements: (DOCUMENTID, FILTER, MAXITEMS, NAMEFORMAT) -> SIGNATURES_LIST,
    // (DOCUMENTID) -> MAILING_LIST.
    QString SignaturesStatement;
    QString ListservFunctionStatement;
    // The registration-control card: its front and back templates, the print data of one card
    // over :ITEM, the table its log entries name and the print settings it follows.
    QString CardFrontTemplate;   // "RCC5"
    QString CardBackTemplate;    // "RCC6"
    QString CardDataStatement;
    QString LogTable;            // "OUTGOING_DOCUMENTS"
    TCardsPrintSettings TApplicationSettings::*CardSettings = nullptr;
    std::int32_t WindowCode = 0; // told to the engine; the code of the preparation errors
    std::int32_t ReadCode = 0;   // the code of an error reading the chosen documents
};

struct TDocumentReportsContext {
    TIBDatabase* Database = nullptr;
    TLocalDataModule* DataModule = nullptr;   // the register's, for database errors
    TEXIBQuery* WriteQuery = nullptr;         // the register's work query
    Variant CurrentJournal;                   // the key of the current journal
    // The register's list statement (fields, with order, kind, with filters, all joins, extra
    // condition) and its parameters.
    std::function<QString(const QString&, bool, int, bool, bool, const QString&)> BuildQueryText;
    std::function<void(TIBQuery&)> SetQueryParams;
    // Called with each engine before its action runs (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> PrepareEngine;
};

class TDocumentReports {
public:
    TDocumentReports(TDocumentReportsDescription description, TDocumentReportsContext context);
    ~TDocumentReports();

    TDocumentReportsContext& Context() { return context_; }

    // The print callbacks: the dialog owns the messages; ids are keys joined by ",".
    bool PrintDocumentInfo(QWidget* dialog, TDBActionClass actionClass, const QString& ids);
    bool PrintDocumentsRegistry(QWidget* dialog, TDBActionClass actionClass, TDateTime start, TDateTime stop);
    // The registration-control cards of the chosen documents in the list's order, the back side
    // after the user turned the cards over; every card that reached a printer gets one entry in
    // the users' action log, whatever happens after the front side. The print options chosen
    // once stay for the next cards of this register.
    bool PrintRegisterCards(QWidget* dialog, TDBActionClass actionClass, const QString& ids);
    // Set once a report of the last card run reached a printer.
    bool CardPrinted = false;

    // The functions of the templates' scripts (the name in upper case); Empty for another name.
    Variant ReportUserFunction(const QString& name, const QList<Variant>& arguments);

private:
    struct TRun;
    std::unique_ptr<TRoradozuroReportEngine> newEngine();
    bool loaded(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix);
    bool execute(TRoradozuroReportEngine& engine, TDBActionClass actionClass);

    bool oneJournal(QWidget* dialog, const QString& condition);

    TDocumentReportsDescription description_;
    std::unique_ptr<TPrintOptions> cardPrintOptions_;
    TDocumentReportsContext context_;
    // The queries of the script functions while a callback runs; null otherwise.
    TIBQuery* addPropertyQuery_ = nullptr;
    TIBQuery* listservQuery_ = nullptr;
    TIBQuery* signaturesQuery_ = nullptr;
};

// What the printouts of every register share.

// Loads a template by its code and suffix; the failure's text, and later the engine's
// preparation and preview errors, are shown over the dialog.
bool LoadRegisterTemplate(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix,
                          int mode);
