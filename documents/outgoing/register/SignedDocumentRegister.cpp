/*
 * Holds the part of a signed-document register that does not depend on the types of its filter and
 * statements: building the window, reading its three lists, the report dialog and the small steps
 * around a card. The derived class supplies the statements through BuildQueryText and
 * SetQueryParams, and the column names come in names_. A read starts with beginQueryData, which
 * may stop it; then the statements are set and opened, and takeTarget and locateDocument bring the
 * user back to a document. The signature commands form a bit mask by their position in one shared
 * list.
 */
#include "documents/outgoing/register/SignedDocumentRegister.h"

#include "filters/DocumentListQuery.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "registers/RegisterColumns.h"
#include "lookups/PersonalizedLookUps.h"
#include "lookups/Shsr.h"
#include "properties/AddPropertyColumns.h"
#include "platform/IBError.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/DocumentRegisterPrinter.h"
#include "shell/Asr.h"
#include "shell/Clientactions.h"
#include "shell/Mainimages.h"
#include "shell/Regjournalworkparams.h"
#include "shell/Systemversionchecker.h"

#include <QApplication>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>

namespace {

#define RS(text) ResourceString("SignedDocumentRegister", text)
const ResourceString _strSignaturesBox = RS("Підписи до документа");
const ResourceString _strMailingListBox = RS("Список розсилання документа");
const ResourceString _strDocumentAddAcc = RS("Ви не маєте прав на реєстрацію документів у поточному журналі.");
const ResourceString _strDocumentEditAcc = RS("Ви не маєте прав на перегляд даних про цей документ.");
const ResourceString _strDocOriginalCaption = RS("%s - оригінали");
const ResourceString _strDocTitleTemplate = RS("%s %s від %s");
#undef RS

// Writes over whatever the caller put in these fields, so a register cannot give its own statement
// kinds or refusal texts through the description.
TDocumentRegisterDescription completed(TDocumentRegisterDescription d)
{
    d.DocumentsKind = TDocumentListQuery::kDocuments;
    d.SignaturesKind = TDocumentListQuery::kSignatures;
    d.MailingListKind = TDocumentListQuery::kMailingList;
    d.CardDataKind = TDocumentListQuery::kCardData;
    d.InsertKind = TDocumentListQuery::kInsertDocument;
    d.UpdateKind = TDocumentListQuery::kUpdateDocument;
    d.AddRefused = _strDocumentAddAcc;
    d.EditRefused = _strDocumentEditAcc;
    d.OriginalCaption = _strDocOriginalCaption;
    d.DocTitleTemplate = _strDocTitleTemplate;
    return d;
}

// The detail lists follow the documents after a short pause of their moves.
constexpr int kDetailDelay = 60;

} // namespace

// The description is completed on its way to the base constructor, which therefore receives it
// whole.
TSignedDocumentRegisterForm::TSignedDocumentRegisterForm(QWidget* owner, TIBDatabase* database,
                                                         TIBTransaction* transaction, bool modal,
                                                         TDBFormFilter* openParams,
                                                         TDocumentRegisterDescription description,
                                                         TSignedDocumentRegisterNames names)
    : TDocumentRegisterForm(owner, database, transaction, modal, openParams, completed(std::move(description))),
      names_(names)
{
}

// ---- Building ---------------------------------------------------------------------------------

void TSignedDocumentRegisterForm::buildRegisterWindow(QGroupBox* filterBox, const QString& documents,
                                                      const std::function<void()>& grids, QSize minimum)
{
    if (names_.Icon)
        setWindowIcon(ShellPicture(QString::fromLatin1(names_.Icon)));
    resize(ScaleValue(716), ScaleValue(374 + 36));
    // Kept in scaled pixels, because UpdateSizeLimits uses it later as the lowest limit.
    minimum_ = QSize(ScaleValue(minimum.width()), ScaleValue(minimum.height()));
    setMinimumSize(minimum_);
    frame_ = buildFrame(filterBox, documents, _strSignaturesBox, _strMailingListBox, grids);
    // Moving quickly through the documents restarts a pause instead of reading the details for
    // every row passed. The timer is kept so that beginQueryData can stop a pending read.
    detailTimer_ = (new rz::forms::TRowFollower(this, kDetailDelay, [this] { RefreshDetails(); }))->Timer();
    // The window's minimum depends on where the panes stand, so dragging a splitter has to work it
    // out again.
    connect(DetailSplitter, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });
    // The cast gives null when the mailing list's panel does not lie directly in a splitter; then
    // there is nothing to follow.
    if (auto* executives = qobject_cast<QSplitter*>(MailingListPanel->parentWidget()))
        connect(executives, &QSplitter::splitterMoved, this, [this] { UpdateSizeLimits(); });
}

bool TSignedDocumentRegisterForm::FormCanResize(int newWidth, int newHeight) const
{
    return rz::grid::FrameCanResize(frame_, *this, newWidth, newHeight);
}

bool TSignedDocumentRegisterForm::DetailPanelCanResize(int newHeight) const
{
    return rz::grid::DetailPanelCanResize(frame_, *this, newHeight);
}

bool TSignedDocumentRegisterForm::MailingListPanelCanResize(int newWidth) const
{
    return rz::grid::MailingListPanelCanResize(frame_, *this, newWidth);
}

void TSignedDocumentRegisterForm::UpdateSizeLimits()
{
    rz::grid::ApplyFrameSizeLimits(frame_, *this, minimum_);
}

// The limits wait for the next turn of the event loop, when the panes have had the chance to take
// their sizes. With the window as the timer's context, the call is dropped if the window is
// destroyed first.
void TSignedDocumentRegisterForm::showEvent(QShowEvent* event)
{
    TDBExtForm::showEvent(event);
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
}

// Showing or hiding the details changes the room the panes need; the limits are set after the
// current event for the same reason as in showEvent.
void TSignedDocumentRegisterForm::detailsShownChanged()
{
    QTimer::singleShot(0, this, [this] { UpdateSizeLimits(); });
}

void TSignedDocumentRegisterForm::makeGrids()
{
    const QByteArray key = names_.KeyField;
    // The rights and the server's date are asked for beside the visible columns; takeTarget later
    // reads CURRENT_DATE from the rows.
    DocumentsGrid = rz::grid::MakeRegisterGrid(DocumentsBox, "DocumentsGrid", ("D." + key).constData(),
                                               "AR.ACCESS_RIGHTS,CURRENT_DATE", true);
    // Both detail grids also name the document's key, without the "D." prefix that belongs to the
    // documents statement.
    SignaturesGrid = rz::grid::MakeRegisterGrid(SignaturesBox, "SignaturesGrid", "SIGNATURE_ID", key.constData(), false);
    MailingListGrid =
        rz::grid::MakeRegisterGrid(MailingListBox, "MailingListGrid", names_.MailingKeyField, key.constData(),
                                   names_.SeveralMailingRows);
    connect(DocumentsGrid, &QAbstractItemView::doubleClicked, this, [this] { DocumentsGridDblClick(); });
}

void TSignedDocumentRegisterForm::bindPropertyColumns(std::int32_t objectTypeMask, std::int32_t journalTypeMask)
{
    for (int i = 1; i <= 5; ++i)
        BindAddPropertyColumn(FindExtColumn(DocumentsGrid, QStringLiteral("AP%1").arg(i)), Database, objectTypeMask,
                              journalTypeMask);
}

// Element 0 belongs to column AP1 and element 4 to AP5. The joins depend on the properties the
// columns hold now, so they have to be taken again when a column changes.
std::array<QString, 5> TSignedDocumentRegisterForm::propertyJoins() const
{
    std::array<QString, 5> joins;
    const QString document = QStringLiteral("D.") + QLatin1String(names_.KeyField);
    for (std::size_t i = 0; i < joins.size(); ++i)
        joins[i] = BuildAddPropertyJoinSQL(DocumentsGrid, QStringLiteral("AP%1").arg(i + 1),
                                           QStringLiteral("D.REG_JOURNAL_ID"), document);
    return joins;
}

void TSignedDocumentRegisterForm::buildSignatureTypes(bool affirmationChecked,
                                                      const std::function<std::vector<QAction*>()>& more)
{
    acShowAffirmationSign = signAction("acShowAffirmationSign", QStringLiteral("Засвідчення"),
                                       QStringLiteral("Відображувати осіб, що засвідчили документ"), affirmationChecked);
    acShowExecutivesSign = signAction("acShowExecutivesSign", QStringLiteral("Підготовка"),
                                      QStringLiteral("Відображувати осіб, що підготували документ"), false);
    acShowAdjustmentSign = signAction("acShowAdjustmentSign", QStringLiteral("Узгодження"),
                                      QStringLiteral("Відображувати осіб, що узгодили документ"), false);
    // The position in this list is the bit of the type: affirmation 1, preparation 2, agreement 4,
    // and the kind's own from 8 on. SignatureFilter and SetSignatureFilter both rely on it, so a
    // change of order changes the meaning of a mask.
    signatureTypes_ = {acShowAffirmationSign, acShowExecutivesSign, acShowAdjustmentSign};
    if (more)
        for (QAction* own : more())
            signatureTypes_.push_back(own);
    // The signal comes only when the state changes; the commands do not take over the state the
    // details' command has at this moment.
    connect(acDetailsView, &QAction::enabledChanged, this, [this](bool enabled) {
        for (QAction* a : signatureTypes_)
            a->setEnabled(enabled);
    });
}

void TSignedDocumentRegisterForm::buildFilterShortcuts(TLazyEdit* term, TLazyEdit* number, TLazyEdit* content,
                                                       const std::function<void()>& between)
{
    // They carry no caption.
    acTermFiltering = focusAction("acTermFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), term, false);
    acNumberFiltering = focusAction("acNumberFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), number, false);
    // The kind's own shortcuts are made here so that they stand between the number and the
    // content.
    if (between)
        between();
    acContentFiltering = focusAction("acContentFiltering", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), content, true);

    AfterAction();
    BindActionButton(OriginalsButton, acOriginals);
    BindActionButton(CloseButton, acClose);
}

// With affirmation and agreement checked the result is 1 | 4 = 5; with nothing checked it is 0.
int TSignedDocumentRegisterForm::SignatureFilter() const
{
    int bits = 0;
    for (std::size_t i = 0; i < signatureTypes_.size(); ++i)
        bits |= signatureTypes_[i]->isChecked() ? 1 << i : 0;
    return bits;
}

// Types whose bit is missing are unchecked, so the mask replaces the whole choice: 6 leaves
// preparation and agreement among the first three. Bits beyond the list have no effect.
void TSignedDocumentRegisterForm::SetSignatureFilter(int bits)
{
    for (std::size_t i = 0; i < signatureTypes_.size(); ++i)
        signatureTypes_[i]->setChecked(bits & (1 << i));
}

void TSignedDocumentRegisterForm::ClearFilters()
{
    TDBExtForm::ClearFilters();
    AfterAction();
}

// ---- Reading the lists ------------------------------------------------------------------------

void TSignedDocumentRegisterForm::updateRecordGroup(bool present)
{
    // Besides the presence of a document, the commands need to know whether a card editor is
    // registered to open it.
    updateRecordCommands(present, cardRegistered());
}

bool TSignedDocumentRegisterForm::beginQueryData()
{
    // A read asked for before the queries exist ends without a message.
    if (!DocumentsQuery)
        return false;
    // Adding needs both a journal to register in and a card to fill, and is judged anew at each
    // read because the journal can change.
    if (CurrentJournal.HasValue() && cardRegistered())
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>();
    if (!CurrentJournal.HasValue()) {
        // All three lists are closed, so that documents of the journal shown before do not stay on
        // the screen.
        for (TEXIBQuery* q : {DocumentsQuery, SignaturesQuery, MailingListQuery})
            q->Query()->Close();
        updateRecordGroup(false);
        // A hidden window, such as one still being opened, stays silent.
        if (isVisible())
            ShowMessageBox(this, Shsr::_strDontSelectRegJournal, MB_ICONERROR);
        return false;
    }
    // A detail read still waiting would otherwise run for a row of the list that is about to be
    // replaced.
    detailTimer_->stop();
    DocumentsGrid->clearSelection();
    return true;
}

void TSignedDocumentRegisterForm::openDocuments()
{
    TIBQuery* documents = DocumentsQuery->Query();
    documents->Close();
    // Done before the fields are taken, so that the statement is built from the columns as they
    // stand after it.
    ApplyAddPropertyColumns(DocumentsGrid);
    const QString fields = DocumentsGrid->GetQueryFields();
    documents->SetSQLText(BuildQueryText(fields, TOrderBy::With, qkList, TFilterConditions::With,
                                         TJoins::OfVisibleColumns, {}));
    // Uses the same fields as the list, so that a refreshed row fits the open one; a single row
    // needs no order.
    documents->RefreshSQL() = QStringList{BuildQueryText(fields, TOrderBy::Without,
                                                         TQueryKind::FromCode(TDocumentListQuery::kRefresh),
                                                         TFilterConditions::With, TJoins::OfVisibleColumns, {})};
    // The parameters belong to the statement, so they are set after its text and before it is
    // opened.
    SetQueryParams(documents, qkList, Variant(), Variant());
    documents->Open();
}

// Without an open documents list the answer is 0 whatever has the focus, since the detail lists
// depend on a document.
int TSignedDocumentRegisterForm::focusedList() const
{
    if (!DocumentsQuery->Query()->Active())
        return 0;
    const QWidget* focus = QApplication::focusWidget();
    return focus == SignaturesGrid ? 1 : focus == MailingListGrid ? 2 : 0;
}

// Sets the texts without opening the queries. The mailing list's statement is renewed on each
// call, the signatures' one only on request.
void TSignedDocumentRegisterForm::setDetailStatements(bool signatures)
{
    if (signatures)
        SignaturesQuery->Query()->SetSQLText(BuildQueryText(
            SignaturesGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(TDocumentListQuery::kSignatures),
            TFilterConditions::With, TJoins::OfVisibleColumns, {}));
    MailingListQuery->Query()->SetSQLText(BuildQueryText(
        MailingListGrid->GetQueryFields(), TOrderBy::With, TQueryKind::FromCode(TDocumentListQuery::kMailingList),
        TFilterConditions::With, TJoins::OfVisibleColumns, {}));
}

void TSignedDocumentRegisterForm::queryFailed(const EIBError& error)
{
    // The failed transaction is ended first, so that it does not stay open while the error is
    // shown.
    if (LocalDataModule->GetTransaction()->Active())
        LocalDataModule->GetTransaction()->Rollback();
    updateRecordGroup(false);
    ProcessDatabaseError(LocalDataModule, error, RecordActions().Description().CheckCode, this, {}, isVisible());
}

// A key waiting in the filters wins over the given one: with 40 waiting and 12 given, this call
// returns 40 and the next one, given 12, returns 12.
Variant TSignedDocumentRegisterForm::takeTarget(const Variant& key)
{
    TIBQuery* documents = DocumentsQuery->Query();
    if (TField* today = documents->FindField(QStringLiteral("CURRENT_DATE")); today && !today->IsNull())
        Today = today->AsDateTime();
    Variant& filterKey = Filters->Key;
    // Has to be a copy, because filterKey refers to the filters' own value, which is emptied
    // below.
    const Variant target = filterKey.IsEmpty() ? key : filterKey;
    if (!filterKey.IsEmpty())
        filterKey = Variant();
    return target;
}

// The function passed along prepares a query for the one document, for use when its row is not
// among the stored ones; returning false says there is nothing to ask for.
void TSignedDocumentRegisterForm::locateDocument(const Variant& id, bool atItsPlace)
{
    TIBQuery* documents = DocumentsQuery->Query();
    LocateStoredRow(documents, QString::fromLatin1(names_.KeyField), id, atItsPlace ? -1 : kStoredRowReach,
                    [&](TIBQuery& one) {
                        // An empty key or one that is not a number becomes 0, which stands for no
                        // document.
                        const int docId = VarToIntDef(id, 0);
                        if (docId == 0)
                            return false;
                        // The filter's conditions stay beside the key, so a document the filter
                        // leaves out gives no row and is not slipped into the list.
                        one.SetSQLText(BuildQueryText(DocumentsGrid->GetQueryFields(), TOrderBy::Without, qkList,
                                                      TFilterConditions::With, TJoins::OfVisibleColumns,
                                                      QStringLiteral("D.%1=%2").arg(QString::fromLatin1(names_.KeyField))
                                                          .arg(docId)));
                        // The filter's conditions bring their parameters with them, so this query
                        // needs the same values as the list.
                        SetQueryParams(&one, qkList, Variant(), Variant());
                        one.Open();
                        return true;
                    });
}

std::int32_t TSignedDocumentRegisterForm::GetCurrentRecordId()
{
    return HasRows(DocumentsQuery) ? IntOf(DocumentsQuery->Query(), names_.KeyField) : 0;
}

// ---- Reports ----------------------------------------------------------------------------------

bool TSignedDocumentRegisterForm::fillCardsParams(TCardsSelectorParams& params)
{
    // A visible window that is not the active one ignores the command, while a hidden one may
    // still run it.
    if (isVisible() && !isActiveWindow())
        return false;
    if (!currentJournalChosen())
        return false;
    FillRegisterCardsParams(params, this, DocumentsGrid, LastJournals, QStringLiteral("D"),
                            QString::fromLatin1(names_.KeyField), QString::fromLatin1(names_.DateField),
                            QString::fromLatin1(names_.NumberField));
    return true;
}

// Without a command the dialog takes its caption from the general document information and its
// text from the documents registry.
void TSignedDocumentRegisterForm::DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    TCardsSelectorParams params;
    if (!fillCardsParams(params))
        return;
    params.Caption = action ? action->toolTip() : acCommonDocInfo->toolTip();
    // The printer is handed over as a function, so it is asked for when the dialog needs it and
    // not before.
    ShowDocumentReportDialog(this, actionClass, params, action ? action->text() : acDocumentsRegistry->text(),
                             [this]() -> TDocumentRegisterPrinter& { return printer(); });
}

// ---- The card ---------------------------------------------------------------------------------

double TSignedDocumentRegisterForm::newDocumentDate(const TRegJournalWorkParams& journal, double creation,
                                                    int defRegDate, double defRegDateTime)
{
    // Dates are day numbers with the time as the fraction. A creation of 45000.75 stays so with
    // on-line accounting and becomes 45000 without it.
    if (journal.FRegisterDateRestriction.IsFixedToCurrent())
        return journal.UseOnLineAccounting() ? creation : Trunc(creation);
    // A journal with a free date takes the day of the card's default, or of the creation when
    // defRegDate is 0; the time is cut off in both cases.
    return Trunc(defRegDate != 0 ? defRegDateTime : creation);
}

// Reads the current row, so the query must be open and not yet closed by the caller; both card
// statements have to return these columns.
void TSignedDocumentRegisterForm::readJournal(TIBQuery* row, double& creation, TRegJournalWorkParams& journal)
{
    creation = row->FieldByName(QStringLiteral("CREATION_DATE")).Value().ToDateTime();
    ReadRegJournalWorkParams(row, journal);
}

// The transaction ends before the message, so the document's lock is not held while the user reads
// it. The list is read again afterwards because it still shows the missing document.
void TSignedDocumentRegisterForm::cardVanished()
{
    if (names_.CommitVanishedLock) {
        // When the commit fails the method stops here, with neither the message nor the new read.
        if (!records_.Commit(records_.Description().EditCode))
            return;
    } else {
        // The lock taken for the document goes with the rollback.
        records_.Rollback();
    }
    ShowMessageBox(this, Asr::_msgRecordNotExists, MB_ICONWARNING);
    RefreshRecords(Variant(), nullptr, true);
}

bool TSignedDocumentRegisterForm::originalsInstalled() const
{
    // Only an exact match with version 1 counts; without a database the answer is false and
    // nothing is asked.
    return Database && CheckProgramUnitVersion(Database, QStringLiteral("ORIG2"), 1) == puvEqual;
}

// The value stays empty when the grid puts no key into it.
Variant TSignedDocumentRegisterForm::currentDocument() const
{
    Variant id;
    DocumentsGrid->GetRecordId(id);
    return id;
}

TIBTransaction* TSignedDocumentRegisterForm::serviceTransaction() const
{
    return ServiceQuery->Transaction();
}

void TSignedDocumentRegisterForm::focusDocuments()
{
    DocumentsGrid->setFocus();
}

// The refusal comes first and ends the card's work; the list is then read again, since the rights
// it shows may be out of date.
void TSignedDocumentRegisterForm::cardRefused()
{
    records_.Refuse(_strDocumentEditAcc);
    RefreshRecords(Variant(), nullptr, true);
}
