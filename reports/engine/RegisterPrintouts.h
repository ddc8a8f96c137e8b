#pragma once
// What the printouts of a register with registration journals share as its commands open them:
// a printout runs only from the active window with a current journal (the user told when it has
// none); the printer behind them is made on first use over the window's write query and its
// engine hook, lives with the window and reads the current journal each time a printout runs;
// the document information goes over the cards dialog the register fills, the documents
// registry over its period dialog. A register keeps its own printer type and its own dialogs.
#include "framework/forms/DBExtActions.h"
#include "reports/engine/DocumentRegisterPrinter.h"

#include <functional>
#include <memory>

class TDBFCustomAction;
class TEXIBQuery;
class TJournalRegisterForm;
class TRoradozuroReportEngine;
struct TCardsSelectorParams;

class TRegisterPrintoutsBase {
public:
    // writeQuery answers the window's write query when the printer is made; prepare is the
    // window's engine hook (it may be empty).
    TRegisterPrintoutsBase(TJournalRegisterForm& window, std::function<TEXIBQuery*()> writeQuery,
                           const std::function<void(TRoradozuroReportEngine&)>* prepare);
    virtual ~TRegisterPrintoutsBase();

    // The document information or the documents registry, by the report command's class; fill
    // gives the cards dialog the register's grid, journals and fields.
    void ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action,
                          const std::function<void(TCardsSelectorParams&)>& fill);

protected:
    // The window is the active one and has a current journal (the user told when it has none).
    bool mayPrint() const;
    TDocumentRegisterPrinter& printer();
    TJournalRegisterForm& window() const { return window_; }

private:
    virtual std::unique_ptr<TDocumentRegisterPrinter> makePrinter(TRegisterPrintContext context) const = 0;

    TJournalRegisterForm& window_;
    std::function<TEXIBQuery*()> writeQuery_;
    const std::function<void(TRoradozuroReportEngine&)>* prepare_;
    std::unique_ptr<TDocumentRegisterPrinter> printer_;
};

// The printouts over the register's own printer.
template <class RegisterPrinter> class TRegisterPrintouts : public TRegisterPrintoutsBase {
public:
    using TRegisterPrintoutsBase::TRegisterPrintoutsBase;

    RegisterPrinter& Printer() { return static_cast<RegisterPrinter&>(printer()); }

private:
    std::unique_ptr<TDocumentRegisterPrinter> makePrinter(TRegisterPrintContext context) const override
    {
        return std::make_unique<RegisterPrinter>(std::move(context));
    }
};
