/*
 * Lets the user pick which parts of a registration card to print and for which cards, then runs
 * the two-sided printing. The check boxes are folded into one bit mask that picks the number of
 * copies, goes to the database procedures as the phase and names the parts in the log. Printing
 * first settles the list of card ids and their journal, then hands a set of callbacks to the
 * shared two-sided runner. Two linked queries feed the report: one walks the card ids, the other
 * reads the data of the current card. Both are committed at the end of a run, or rolled back when
 * the database raises an error.
 */
#include "reports/printed/RegisterCardReportForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/CardsChoice.h"
#include "reports/engine/DocumentAddProperty.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "reports/printed/AppealCardsPrintParts.h"
#include "reports/printed/Prsr.h"
#include "shell/ApplicationSettings.h"
#include "tasks/registers/CardTasksFilterForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kWindowCode = 0xA000;
// The longest list of ids, in characters with its commas, that print binds to the CARDSIDSTR
// parameter; a longer one is refused with a message.
constexpr int kMaxIdsLength = 8096;
const QString kSettingsName = QStringLiteral("ReportParams\\RCC");


// Does nothing for a null transaction or one not started, so it can be called after a run that
// stopped early.
void commit(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Commit();
}

// Gives an empty Variant when there is no grid, its query is closed or empty, or the field is not
// among the queried ones. Callers choose their own default for that case.
Variant rowValue(TDBExtGrid* grid, const QString& field)
{
    TIBQuery* q = grid ? grid->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    TField* f = q->FindField(field);
    return f ? f->Value() : Variant();
}

} // namespace

// Builds the controls, then the queries, then the report engine that is given those queries, and
// last picks the starting components from the grid's current row.
TRegisterCardReportForm::TRegisterCardReportForm(const TRegisterCardReportArgs& args)
    : TReportParamsDialog(args.Owner, args.Database != nullptr, args.Database, nullptr, -1, true, nullptr), args_(args)
{
    SetDialogFrame("RegisterCardReportForm", kSettingsName, Prsr::_strRegisterCardCaption, 10);
    auto* layout = AddParamsBox(Prsr::_strParamsBox);
    auto* params = new QVBoxLayout(ParamsGroupBox);
    ComponentsGroupBox = new QGroupBox(Prsr::_strComponentsBox, ParamsGroupBox);
    ComponentsGroupBox->setObjectName(QStringLiteral("ComponentsGroupBox"));
    auto* components = new QVBoxLayout(ComponentsGroupBox);
    // The callback reaches the detail boxes and the filter button through their pointers, so it
    // must not run before all of them are built.
    const auto box = [this, components](const char* name, const ResourceString& text, const QString& hint, bool checked,
                                        int indent) {
        return AddIndentedCheckBox(this, ComponentsGroupBox, components, name, text, hint, checked, indent,
                                   [this] { updateControlsState(); });
    };
    CardSheetBox = box("CardSheetBox", Prsr::_strCardSheet, Prsr::_strCardSheetHint, true, 0);
    ComplaintInfoBox = box("ComplaintInfoBox", Prsr::_strComplaintInfo, Prsr::_strComplaintInfoHint, true, 0);
    // The indent shows what a box depends on: 16 puts it under a component, 32 under another
    // detail, as with the execution date below the executives list. updateControlsState and
    // PhaseMask hold the same dependencies in code.
    FirstDirectDateBox = box("FirstDirectDateBox", Prsr::_strFirstDirectDate, QString(), true, 16);
    FirstDirectPersonBox = box("FirstDirectPersonBox", Prsr::_strFirstDirectPerson, Prsr::_strFirstDirectPersonHint, true, 16);
    ConsiderInfoBox = box("ConsiderInfoBox", Prsr::_strConsiderInfo, Prsr::_strConsiderInfoHint, false, 0);
    ExecutivesListBox = box("ExecutivesListBox", Prsr::_strExecutivesList, QString(), false, 16);
    ExecutionDateBox = box("ExecutionDateBox", Prsr::_strExecutionDate, QString(), false, 32);
    TasksFilterButton =
        AddCardTasksFilterButton(this, ComponentsGroupBox, components, [this] { TasksFilterButtonClick(); });
    ExecutionInfoBox = box("ExecutionInfoBox", Prsr::_strExecutionInfo, Prsr::_strExecutionInfoHint, false, 0);
    params->addWidget(ComponentsGroupBox);
    Cards = new TCardsChoice(this, params,
                             {Prsr::_strCardsBox, Prsr::_strCurrentCard, Prsr::_strCurrentCardHint, Prsr::_strSelectedCards,
                              Prsr::_strSelectedCardsHint, Prsr::_strNumbers, Prsr::_strNumbersHint, Prsr::_strCardsList,
                              Prsr::_strCardsListHint},
                             kWindowCode);
    AddDialogActions(layout);
    Cards->SetPrintButton(Actions.PrintButton);

    acForming = CreateDialogAction(this, "acForming", Prsr::_strForming, Prsr::_strForming, QKeySequence(Qt::ALT | Qt::Key_1));
    acExecuting = CreateDialogAction(this, "acExecuting", Prsr::_strExecuting, Prsr::_strExecuting, QKeySequence(Qt::ALT | Qt::Key_2));
    acExecuteResults =
        CreateDialogAction(this, "acExecuteResults", Prsr::_strExecuteResults, Prsr::_strExecuteResults, QKeySequence(Qt::ALT | Qt::Key_3));
    acFormingAndExecuting = CreateDialogAction(this, "acFormingAndExecuting", Prsr::_strFormingAndExecuting,
                                               Prsr::_strFormingAndExecuting, QKeySequence(Qt::ALT | Qt::Key_4));
    acFull = CreateDialogAction(this, "acFull", Prsr::_strFull, Prsr::_strFull, QKeySequence(Qt::ALT | Qt::Key_5));
    // The presets give the component bits 3, 4, 8, 7 and 15 in this order, values for which print
    // takes the copies from the settings. The detail boxes keep their state.
    connect(acForming, &QAction::triggered, this, [this] { setComponents(true, true, false, false); });
    connect(acExecuting, &QAction::triggered, this, [this] { setComponents(false, false, true, false); });
    connect(acExecuteResults, &QAction::triggered, this, [this] { setComponents(false, false, false, true); });
    connect(acFormingAndExecuting, &QAction::triggered, this, [this] { setComponents(true, true, true, false); });
    connect(acFull, &QAction::triggered, this, [this] { setComponents(true, true, true, true); });

    // Without a database the queries stay null, and PrintReport then does nothing.
    if (LocalDataModule && LocalDataModule->Database()) {
        cards_ = LocalDataModule->AddQuery(false, true, 0);
        // Transaction parameters take effect when a transaction starts, so they are set only while
        // it is not running.
        if (!LocalDataModule->GetTransaction()->InTransaction())
            LocalDataModule->GetTransaction()->Params() = rzreports::ReadTransactionParams();
        data_ = LocalDataModule->AddQuery(false, false, 0);
        data_->Transaction()->Params() = rzreports::ReadTransactionParams();
        // Makes the data query a detail of the card list: its :ITEM parameter is filled from the
        // current card's row, which is why print sets the other parameters but not that one.
        data_->Query()->SetMasterSource(cards_->Query());
        addProperty_ = LocalDataModule->AddQuery(false, false, 0);
        // Shares the data query's transaction, so committing that one ends these reads too.
        addProperty_->Query()->SetTransaction(data_->Transaction());
        addProperty_->Query()->SetSQLText(DocumentAddPropertySql());
    }
    ReportEngine = new TRoradozuroReportEngine(this, args.Database, nullptr, 0x77FF);
    ReportEngine->WindowCode = kWindowCode;
    TReport& report = *ReportEngine->Report();
    // Answers the one function the templates may call by this name; another name, or a dialog
    // without a database, gives an empty value.
    report.OnUserFunction = [this](const QString& name, const QList<Variant>& arguments) -> Variant {
        if (name == QLatin1String("GETDOCUMENTADDPROPERTY") && addProperty_)
            return DocumentAddPropertyValue(*addProperty_->Query(), arguments);
        return {};
    };
    AddDocumentAddPropertyFunction(report);
    // print clears this flag before a run, so afterwards it tells whether that run printed
    // anything.
    report.OnAfterPrintReport = [this](TReport*) { Printed = true; };
    if (cards_) {
        ReportEngine->AddDataSet(QStringLiteral("Cards"), cards_->Query(), true);
        ReportEngine->DataSet(ReportEngine->AddDataSet(QStringLiteral("Data"), data_->Query(), true))->SetMasterSource(cards_->Query());
    }

    TDBExtGrid* grid = args.Grid;
    Cards->StartFrom(grid && (grid->SeveralRowsChosen()));
    const TRegCardPrintSettings& print = GetApplicationSettings().RCCPrintSettings;
    // Detection reads the current row, so it applies only when the current card is the one to
    // print. COMPL_STATE 1 leaves the consideration checked, 2 or more the execution. With 0 or no
    // value the blank and the appeal stay checked.
    if (Cards->CurrentButton->isChecked() && print.AutoDetectPrintPhase) {
        const int state = VarToIntDef(rowValue(grid, QStringLiteral("COMPL_STATE")), 0);
        // With state 1 and the two first-direction boxes still checked, PhaseMask gives 4 + 16 +
        // 32 = 52; with state 2 it gives 8, as those details do not count with the execution
        // alone.
        if (state >= 1) {
            CardSheetBox->setChecked(false);
            ComplaintInfoBox->setChecked(false);
            (state >= 2 ? ExecutionInfoBox : ConsiderInfoBox)->setChecked(true);
        } else if (VarToIntDef(rowValue(grid, QStringLiteral("KIND")), -1) == 0) {
            FirstDirectDateBox->setChecked(false);
            FirstDirectPersonBox->setChecked(false);
        }
    }
    updateControlsState();
    resize(ScaleValue(430), sizeHint().height());
}

TRegisterCardReportForm::~TRegisterCardReportForm() = default;

// Sets the four components only. The boxes' own callback then brings the detail controls up to
// date.
void TRegisterCardReportForm::setComponents(bool sheet, bool complaint, bool consider, bool execution)
{
    CardSheetBox->setChecked(sheet);
    ComplaintInfoBox->setChecked(complaint);
    ConsiderInfoBox->setChecked(consider);
    ExecutionInfoBox->setChecked(execution);
}

// Greys out the details that have no effect with the chosen components. A disabled box keeps its
// check mark, so the choice comes back when its component is checked again and is saved meanwhile.
void TRegisterCardReportForm::updateControlsState()
{
    const bool appeal = ComplaintInfoBox->isChecked() || ConsiderInfoBox->isChecked();
    FirstDirectDateBox->setEnabled(appeal);
    FirstDirectPersonBox->setEnabled(appeal);
    ExecutivesListBox->setEnabled(ConsiderInfoBox->isChecked());
    TasksFilterButton->setEnabled(ConsiderInfoBox->isChecked());
    ExecutionDateBox->setEnabled(ConsiderInfoBox->isChecked() && ExecutivesListBox->isChecked());
}

// Folds the boxes into the mask that the procedures receive as PHASE. The blank and the appeal
// with both first-direction details give 1 + 2 + 16 + 32 = 51. A checked detail whose component is
// off adds nothing, so the enabled state need not be looked at.
std::int32_t TRegisterCardReportForm::PhaseMask() const
{
    std::int32_t mask = (CardSheetBox->isChecked() ? 1 : 0) | (ComplaintInfoBox->isChecked() ? 2 : 0)
                      | (ConsiderInfoBox->isChecked() ? 4 : 0) | (ExecutionInfoBox->isChecked() ? 8 : 0);
    // 6 is the appeal bit or the consideration bit, the same condition that enables these two
    // boxes.
    if (mask & 6) {
        if (FirstDirectDateBox->isChecked())
            mask |= 0x10;
        if (FirstDirectPersonBox->isChecked())
            mask |= 0x20;
    }
    // The date bit is nested, as the date is printed within the executives list and means nothing
    // without it.
    if ((mask & 4) && ExecutivesListBox->isChecked()) {
        mask |= 0x40;
        if (ExecutionDateBox->isChecked())
            mask |= 0x80;
    }
    return mask;
}

// Looks at the four component bits and ignores the detail bits, so a whole phase mask may be
// passed. For 12 it gives "дані про розгляд, дані про виконання"; for 0 an empty string.
QString TRegisterCardReportForm::ComponentsText(std::int32_t components) const
{
    QStringList parts;
    // The order must follow the bits of PhaseMask: the box at index n stands for bit 1 << n.
    const TLazyCheckBox* boxes[] = {CardSheetBox, ComplaintInfoBox, ConsiderInfoBox, ExecutionInfoBox};
    for (int bit = 0; bit < 4; ++bit)
        if (components & (1 << bit))
            parts << boxes[bit]->text().toLower();
    return parts.join(QStringLiteral(", "));
}

// The chosen period and masks reach the query of the front side in print. The masks are saved with
// the settings, the period is not.
void TRegisterCardReportForm::TasksFilterButtonClick()
{
    ShowCardTasksFilter(this, TaskPeriod, TaskTypesMask, TaskStagesMask);
}

// Restores the boxes and the task masks. A value that was not stored leaves its box as it is.
void TRegisterCardReportForm::ReadReportParams(TBaseRegistryController& s)
{
    const auto readBox = [&s](const char* name, TLazyCheckBox* b) {
        bool value = b->isChecked();
        s.ReadBoolDef(QString::fromLatin1(name), value, b->isChecked());
        b->setChecked(value);
    };
    // With detection on, the components follow the card's state, and stored values would override
    // that choice. WriteReportParams skips them under the same condition.
    if (!GetApplicationSettings().RCCPrintSettings.AutoDetectPrintPhase) {
        const std::pair<const char*, TLazyCheckBox*> components[] = {{"IsCardSheet", CardSheetBox},
                                                                     {"IsComplaintInfo", ComplaintInfoBox},
                                                                     {"IsConsiderInfo", ConsiderInfoBox},
                                                                     {"IsExecutionInfo", ExecutionInfoBox}};
        for (const auto& [name, b] : components)
            if (s.ValueExists(QString::fromLatin1(name)))
                b->setChecked(s.ReadBool(QString::fromLatin1(name)));
    }
    readBox("IsFirstDirectDate", FirstDirectDateBox);
    readBox("IsFirstDirectPerson", FirstDirectPersonBox);
    readBox("PrintExecutivesList", ExecutivesListBox);
    readBox("PrintExecutionDate", ExecutionDateBox);
    ReadCardTasksMasks(s, TaskStagesMask, TaskTypesMask);
    updateControlsState();
}

void TRegisterCardReportForm::WriteReportParams(TBaseRegistryController& s)
{
    if (!GetApplicationSettings().RCCPrintSettings.AutoDetectPrintPhase) {
        s.WriteBool(QStringLiteral("IsCardSheet"), CardSheetBox->isChecked());
        s.WriteBool(QStringLiteral("IsComplaintInfo"), ComplaintInfoBox->isChecked());
        s.WriteBool(QStringLiteral("IsConsiderInfo"), ConsiderInfoBox->isChecked());
        s.WriteBool(QStringLiteral("IsExecutionInfo"), ExecutionInfoBox->isChecked());
    }
    // The last argument is the default and equals the box's starting state in the constructor;
    // change the two together, since reading falls back on the state of the box.
    s.WriteBoolDef(QStringLiteral("IsFirstDirectDate"), FirstDirectDateBox->isChecked(), true);
    s.WriteBoolDef(QStringLiteral("IsFirstDirectPerson"), FirstDirectPersonBox->isChecked(), true);
    s.WriteBoolDef(QStringLiteral("PrintExecutivesList"), ExecutivesListBox->isChecked(), false);
    s.WriteBoolDef(QStringLiteral("PrintExecutionDate"), ExecutionDateBox->isChecked(), false);
    WriteCardTasksMasks(s, TaskStagesMask, TaskTypesMask);
}

// Runs the printing and turns a database error into a message. The dialog's closing step follows
// only a run that reports success, so after a refusal or an error the user can correct the choice
// and try again.
void TRegisterCardReportForm::PrintReport(TDBActionClass actionClass)
{
    if (!cards_)
        return;
    bool done = false;
    try {
        done = print(actionClass);
    } catch (const EIBError& error) {
        // The error may come from either query, so both transactions are ended before it is
        // reported.
        for (TEXIBQuery* q : {cards_, data_})
            if (q->Transaction()->InTransaction())
                q->Transaction()->Rollback();
        ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, nullptr, true);
        return;
    }
    if (done)
        FinishReportAction(this, true);
}

// Fills the comma-separated ids and the journal whose templates are to be used. False means the
// run must stop; true may still come with empty ids, which print reports to the user.
bool TRegisterCardReportForm::chooseCards(QString& ids, Variant& journal)
{
    const std::int32_t components = PhaseMask() & 0x0F;
    TDBExtGrid* grid = args_.Grid;
    // Components equal to 1 mean the blank alone, which shows no card's data, so the current card
    // will do whatever cards are chosen.
    if (components == 1 || Cards->CurrentButton->isChecked()) {
        ids = TCardsChoice::CurrentId(grid);
        journal = rowValue(grid, QStringLiteral("REG_JOURNAL_ID"));
        return true;
    }
    // An empty journal means that the register is not limited to one.
    const Variant current = args_.CurrentJournal ? args_.CurrentJournal->Key : Variant();
    TCardsNumbersSearch search =
        AppealCardsSearch(grid, args_.Flags, args_.BuildQueryText, args_.SetQueryParams, current);
    if (Cards->NumbersButton->isChecked()) {
        search.BaseCondition = AppealCardsJournalCondition;
        if (!Cards->NumbersIds(search, ids))
            return false;
        journal = current;
        return true;
    }
    ids = grid ? grid->GetSelectedIds() : QString();
    // One selected card is printed on the plain templates; several must share one journal, whose
    // own templates then serve them.
    if (SplitWords(ids, QStringLiteral(",")) < 2 || !args_.BuildQueryText)
        return true;
    // The card query is borrowed to ask which journals the selected cards belong to; print gives
    // it its own text afterwards.
    TIBQuery* q = cards_->Query();
    q->Close();
    q->SetSQLText(args_.BuildQueryText(QStringLiteral("DISTINCT C.REG_JOURNAL_ID"), TOrderBy::Without, search.QueryFlags,
                                       TFilterConditions::Without, TJoins::OfVisibleColumns,
                                       MakeInCondition(QString(), QStringLiteral("C.COMPLAINT_ID"), IntegerListText(ids))));
    search.QueryParamsSetter(q, search.QueryFlags, 0, 0);
    q->Open();
    // FetchedCount counts the rows read so far, so the rows must all be fetched before it can tell
    // one journal from several.
    q->FetchAll();
    if (q->FetchedCount() > 1) {
        q->Close();
        commit(cards_->Transaction());
        ShowMessageBox(this, Rsr::_strMultiJournalReportError, MB_ICONERROR);
        return false;
    }
    q->First();
    // No row leaves the journal empty, the same as for a single selected card.
    journal = q->IsEmpty() ? Variant() : q->Fields(0).Value();
    q->Close();
    return true;
}

// Ends the reading of a run that logged nothing. Both queries are closed before either transaction
// is committed.
void TRegisterCardReportForm::commitBoth()
{
    cards_->Query()->Close();
    data_->Query()->Close();
    commit(data_->Transaction());
    commit(cards_->Transaction());
}

// Writes one text against the printed cards. The data query is reused to run the log procedure,
// with :ITEM following the card list, so its select text is lost; SetVariables in print sets it
// again for a side.
void TRegisterCardReportForm::writeLog(const QString& text)
{
    TIBQuery* cards = cards_->Query();
    WritePrintedCardsLog(
        *data_->Query(), *cards,
        [cards](std::int32_t reverse) {
            cards->ParamByName(QStringLiteral("REVERSE")).SetAsInteger(reverse);
            cards->Open();
        },
        QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'RORADOZURO',8,:ITEM,:INFO)"),
        [&text](TIBQuery& log) { log.ParamByName(QStringLiteral("INFO")).SetAsString(QStringLiteral("РКК - ") + text); });
    cards->Close();
    commit(data_->Transaction());
    // The log entry went through this transaction as a write, so the read parameters are put back
    // for the next report.
    data_->Transaction()->Params() = rzreports::ReadTransactionParams();
    commit(cards_->Transaction());
}

// Checks the choice, resolves the cards and describes both sides to the runner. The checks come
// before the report queries are prepared, so a refused choice starts no printing.
bool TRegisterCardReportForm::print(TDBActionClass actionClass)
{
    if (!(PhaseMask() & 0x0F)) {
        ShowMessageBox(this, Rsr::_strRegisterCardsEM1, MB_ICONERROR, CardSheetBox);
        return false;
    }
    QString ids;
    Variant journal;
    if (!chooseCards(ids, journal))
        return false;
    if (ids.length() > kMaxIdsLength) {
        ShowMessageBox(this, Rsr::_strRegisterCardsEM4, MB_ICONERROR);
        return false;
    }
    if (ids.trimmed().isEmpty()) {
        ShowMessageBox(this, Rsr::_strRegisterCardsEM3, MB_ICONINFORMATION);
        return false;
    }
    TIBQuery* cards = cards_->Query();
    TIBQuery* data = data_->Query();
    cards->Close();
    // The procedure splits the list into rows, one card id in each, and REVERSE sets the order
    // they come in. The list is bound once here; OpenCards supplies REVERSE at each opening.
    cards->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETINTEGERLISTITEMS(:CARDSIDSTR, ',', :REVERSE)"));
    cards->ParamByName(QStringLiteral("CARDSIDSTR")).SetAsString(IntegerListText(ids));
    Printed = false;

    const TApplicationSettings& settings = GetApplicationSettings();
    const TRegCardPrintSettings& rcc = settings.RCCPrintSettings;
    const std::int32_t mask = PhaseMask();
    const std::int32_t base = mask & 0x0F;
    int copies = 1;
    bool offerDialog = true;
    // The number of copies follows the stage the components amount to: 2 or 3 forming, 4 or 7
    // consideration, 8 or 15 execution. Other mixes, such as 1 or 12, give one copy with the print
    // dialog offered.
    if (base == 2 || base == 3)
        copies = rcc.FormPhaseCopies, offerDialog = rcc.ShowPrintDialog;
    else if (base == 4 || base == 7)
        copies = rcc.ExecutePhaseCopies, offerDialog = rcc.ShowPrintDialog;
    else if (base == 8 || base == 15)
        copies = rcc.ConsiderationPhaseCopies, offerDialog = rcc.ShowPrintDialog;
    std::int32_t printedComponents = 0;
    bool logged = false;
    TTwoSidedCards sides;
    sides.FrontCode = QStringLiteral("RCC1");
    sides.BackCode = QStringLiteral("RCC2");
    sides.BackMode = DefaultTemplateMode;
    sides.Journal = journal;
    sides.Copies = copies;
    sides.PrintDialog = offerDialog;
    // The consideration alone is printed on the underside only.
    sides.Front = mask != 8;
    sides.Underside = rcc.PrintUnderside;
    // With the setting on, the card list of the back side is read in reverse order, for printers
    // where the turned stack comes out the other way round.
    sides.BackReverse = settings.RevercePrintingBottomCards ? 1 : 0;
    sides.StopUnlessPrinted = true;
    // Prepares the data query for a side. Both queries are closed first because the text and
    // parameters are about to change. The task filter belongs to the front side only; the back
    // takes just the card and the phase.
    sides.SetVariables = [&](TReport&, bool back) {
        cards->Close();
        data->Close();
        if (back) {
            data->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETCOMPLBOTTOMPRINTDATA(:ITEM,:PHASE)"));
        } else {
            data->SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETCOMPLTOPPRINTDATA(:ITEM,:PHASE,:TASKFROMDATE,:TASKTODATE,"
                                            ":TASKSTAGESMASK,:TASKTYPESMASK)"));
            data->ParamByName(QStringLiteral("TASKFROMDATE")).SetValue(DateTimeToVariant(TaskPeriod.StartTerm));
            data->ParamByName(QStringLiteral("TASKTODATE")).SetValue(DateTimeToVariant(TaskPeriod.StopTerm));
            data->ParamByName(QStringLiteral("TASKSTAGESMASK")).SetAsInteger(TaskStagesMask);
            data->ParamByName(QStringLiteral("TASKTYPESMASK")).SetAsInteger(TaskTypesMask);
        }
        // The whole mask is passed, details included, not only the component bits.
        data->ParamByName(QStringLiteral("PHASE")).SetAsInteger(mask);
    };
    sides.OpenCards = [&](std::int32_t reverse) {
        // The query has to be reopened for a new REVERSE value to take effect.
        cards->Close();
        cards->ParamByName(QStringLiteral("REVERSE")).SetAsInteger(reverse);
        cards->Open();
    };
    // The back side of a card printed with its front names the front's components too.
    sides.SidePrinted = [&](bool back) { printedComponents |= back ? (base & 0x08) | (mask != 8 ? base & 0x07 : 0) : base & 0x07; };
    // Every stop after something went to a printer logs what was printed.
    sides.Log = [&] {
        // 0x0E leaves out bit 1, so a blank printed alone is not logged. For components 15 the
        // front adds 7 and the back 15, so a run stopped after the front names three components
        // and a full one four. For a mask of 8 the back adds just 8.
        if (printedComponents & 0x0E) {
            writeLog(ComponentsText(printedComponents));
            logged = true;
        }
    };
    // The callbacks hold references to locals of this method, so they are valid only until it
    // returns.
    const bool result = RunTwoSidedCards(*ReportEngine, this, actionClass, sides, Printed, OnPrepareReportEngine);
    // writeLog has already committed both transactions; without a log entry that is still to be
    // done here.
    if (!logged)
        commitBoth();
    return result;
}
