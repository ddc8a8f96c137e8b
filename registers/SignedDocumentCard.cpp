/*
 * Builds the shared frame of a signed document's card and runs the work its commands have in
 * common. The free functions take the card, its queries and its statements as arguments and keep
 * no state between calls; the form class at the end stores the resulting controls and binds the
 * header's lookups. Database errors caught here close the query, are reported over the card and
 * come back as false, so a caller sees a failure and a refusal alike.
 */
#include "registers/SignedDocumentCard.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/Disr.h"
#include "lookups/DocumentCardLists.h"
#include "lookups/DocumentCardParts.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Regjournalworkparams.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/forms/SplitterExtents.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rz::documents {

namespace {

#define RS(text) ResourceString("SignedDocumentCard", text)
const ResourceString _strDate = RS("Дата");
const ResourceString _strNumber = RS("Номер");
const ResourceString _strType = RS("Тип");
const ResourceString _strCase = RS("Справа");
const ResourceString _strAddClassify = RS("Додаткова класифікація документа");
#undef RS

} // namespace

// Each builder is called once, and its widget goes straight into the layout or the splitter. The
// call order matters beyond the looks, as Qt's default tab order follows the order in which
// widgets are created.
TSignedCardFrame BuildSignedCardFrame(TDBExtForm* card, const QString& caption, const char* groupName,
                                      const QString& originals, const std::function<QWidget*()>& header,
                                      const std::function<QWidget*()>& top, const std::function<QWidget*()>& bottom,
                                      const std::function<QWidget*()>& footer)
{
    TSignedCardFrame f;
    f.Group = new QGroupBox(caption, card);
    f.Group->setObjectName(QString::fromLatin1(groupName));
    auto* inner = new QVBoxLayout(f.Group);
    inner->addWidget(header());
    f.Splitter = new QSplitter(Qt::Vertical, f.Group);
    f.Splitter->setObjectName(QStringLiteral("Splitter"));
    rz::forms::KeepPanes(f.Splitter);
    f.Splitter->addWidget(top());
    f.Splitter->addWidget(bottom());
    // Index 1 is the bottom panel only because top was added first; swapping the two calls would
    // give the growth to the top one.
    f.Splitter->setStretchFactor(1, 1);
    inner->addWidget(f.Splitter, 1);
    inner->addWidget(footer());
    auto* layout = new QVBoxLayout(card);
    layout->addWidget(f.Group, 1);
    f.Buttons = AddCommitCancel(card, layout);
    f.OriginalsButton = new QPushButton(originals, card);
    f.OriginalsButton->setObjectName(QStringLiteral("OriginalsButton"));
    // The row of OK and Cancel is looked for as the last item of the layout, so nothing may be
    // added between AddCommitCancel and this step. If that item is not a box layout the cast gives
    // null and the button is left out of any row.
    if (auto* row = qobject_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(0, f.OriginalsButton);
    return f;
}

QLabel* LayOutSignedCardHeader(TDBExtForm* card, QWidget* panel, const std::function<void(int row, QHBoxLayout*)>& place,
                               TLazyEdit* date, QWidget* afterDate, TLazyEdit* number, TLookUpEdit* type,
                               TLookUpEdit* caseCode, TLookUpEdit* caseName, TLookUpEdit* addClassify)
{
    const auto caption = [panel](const QString& text, QWidget* buddy) { return rz::lookups::CardCaption(panel, text, buddy); };
    caseCode->setFixedWidth(card->ScaleValue(90));
    QLabel* dateCaption = caption(_strDate, date);
    QLabel* caseCaption = caption(_strCase, caseCode);
    // Both captions get the wider of the two hints, so the date and the case's code start in one
    // column: hints of 32 and 45 make both 45.
    const int captionWidth = std::max(dateCaption->sizeHint().width(), caseCaption->sizeHint().width());
    dateCaption->setFixedWidth(captionWidth);
    caseCaption->setFixedWidth(captionWidth);
    auto* first = new QHBoxLayout;
    first->addWidget(dateCaption);
    first->addWidget(date);
    if (afterDate)
        first->addWidget(afterDate);
    first->addWidget(caption(_strNumber, number));
    first->addWidget(number);
    first->addWidget(caption(_strType, type));
    first->addWidget(type, 1);
    place(0, first);
    auto* second = new QHBoxLayout;
    second->addWidget(caseCaption);
    second->addWidget(caseCode);
    second->addWidget(caseName, 1);
    place(1, second);
    auto* third = new QHBoxLayout;
    QLabel* addClassifyLabel = caption(_strAddClassify, addClassify);
    third->addWidget(addClassifyLabel);
    third->addWidget(addClassify, 1);
    place(2, third);
    // The caption is answered because ShowAddClassification has to hide it together with its
    // entry.
    return addClassifyLabel;
}

QWidget* BuildCardTabsPanel(TDBExtForm* card, QTabWidget*& tabs)
{
    auto* panel = new QWidget(card);
    panel->setObjectName(QStringLiteral("BottomPanel"));
    panel->setMinimumHeight(card->ScaleValue(189));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs = new QTabWidget(panel);
    tabs->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(tabs);
    return panel;
}

void FixDateWidths(TDBExtForm* card, std::initializer_list<TLazyEdit*> entries)
{
    // An empty list has no first entry to measure, and reading through begin() would be undefined.
    if (entries.size() == 0)
        return;
    // The sample has eleven characters against the ten of a full date, which leaves some slack.
    // Only the first entry's font is measured, so the entries are expected to share it. A text 70
    // wide against a scaled minimum of 75 gives 75, one 92 wide gives 92.
    const int width =
        std::max(card->ScaleValue(75), (*entries.begin())->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")));
    for (TLazyEdit* e : entries) {
        e->setFixedWidth(width);
        e->setAlignment(Qt::AlignCenter);
    }
}

std::int32_t ShowAddClassification(const TRegJournalWorkParams& journal, QLabel* label, TLookUpEdit* edit)
{
    const std::int32_t mode = journal.GetAddDocClassifyMode();
    label->setVisible(mode != 0);
    edit->setVisible(mode != 0);
    // Set in both directions, so a journal with another mode also lifts a demand made earlier.
    edit->SetDataNeeded(mode == 3);
    return mode;
}

// pageMap belongs to the caller and needs room for as many entries as lists; those past the
// answered count are left unwritten. With four lists of which pages 0 and 2 are used, it begins
// with 0, 2 and the answer is 2. Tabs from index lists on are not touched.
int ShowUsedListTabs(QTabWidget* tabs, const TRegJournalWorkParams& journal, int lists,
                     const std::function<std::int32_t(int page)>& listType, int* pageMap)
{
    int next = 0;
    for (int page = 0; page < lists; ++page) {
        const bool used = journal.GetDocListUsage(listType(page)) != 0;
        tabs->setTabVisible(page, used);
        if (used)
            pageMap[next++] = page;
    }
    return next;
}

void ShowCardTabs(QWidget* bottom, QTabWidget* tabs, int shown, int first)
{
    if (shown == 0) {
        bottom->hide();
        // Undoes the minimum height given by BuildCardTabsPanel, so the empty panel claims no
        // space.
        bottom->setMinimumHeight(0);
    } else {
        // first is an index of the tab widget, such as the first entry of pageMap, not a position
        // within that map. It is ignored when nothing is shown.
        tabs->setCurrentIndex(first);
    }
}

bool CheckNumberFree(TDBExtForm* card, TIBQuery* query, const QString& sql, const Variant& id, const Variant& journal,
                     std::int32_t year, std::int32_t number, const ResourceString& taken, QWidget* numberEntry,
                     std::int32_t errorCode)
{
    try {
        if (rz::lookups::CountNumberTaken(query, sql, VarToId(id), journal, year, number) == 0)
            return true;
    } catch (const EIBError& e) {
        // The query is the card's shared one, so it is closed before the error is shown.
        query->Close();
        ProcessDatabaseError(card->LocalDataModule, e, errorCode, card, {}, true);
        return false;
    }
    ShowMessageBox(card, Format(taken, {Variant(number), Variant(year)}), MB_OK | MB_ICONERROR, numberEntry);
    return false;
}

std::int32_t TakeCardNumber(TDBExtForm* card, TFreeNumberReservation& number, const Variant& journal, std::int32_t year)
{
    if (!card->LocalDataModule)
        return -1;
    return number.Take(card->LocalDataModule, journal, year, card, card->isVisible());
}

// Neither the year nor the number is passed, so this must get the same reservation object that
// TakeCardNumber used.
void ReleaseCardNumber(TDBExtForm* card, TFreeNumberReservation& number, const Variant& journal)
{
    if (card->LocalDataModule)
        number.Release(card->LocalDataModule, journal, card, card->isVisible());
}

bool OpenCardOriginals(TDBExtForm* card, TEXIBQuery* work, const TCardOriginals& o)
{
    TDocOriginalsFilter filter;
    filter.DocumentKind = o.Kind;
    filter.DocumentId = o.DocumentId;
    TIBQuery* q = work->Query();
    try {
        const QString index = rz::lookups::DocumentIndexOrNumber(q, o.IndexStatement, VarToId(o.DocumentId), o.Number);
        // Two steps: the inner call fills the card's template with type, index and date, and its
        // result is the single argument of the window's caption.
        filter.Caption = Format(Disr::_strDocOriginalCaption,
                                {Variant(Format(o.TitleTemplate, {Variant(o.Type), Variant(index), Variant(DateToStr(o.Date))}))});
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card->LocalDataModule, e, o.ErrorCode, card, {}, true);
        return false;
    }
    filter.DefaultName = o.Type;
    if (o.NamesDocument)
        filter.DocumentText = o.Type;
    filter.ReadOnly = o.ReadOnly;
    // The window gets the address of a local filter, and Changed is read right after, so the
    // window must be done with it when this call returns. A null transaction is passed when the
    // originals are to be written apart from the card's work.
    OpenWindowByCode(wcDocOriginalsList, card, true, &filter, o.OwnTransaction ? nullptr : work->Transaction(), nullptr,
                     false);
    return filter.Changed;
}

// The refusals that need no database come first, then the read, the editor and the store, so
// leaving at any step before the last writes nothing.
bool RunSignatureListCommand(const TSignatureListCommand& command, TDBActionClass actionClass,
                             const TRegJournalWorkParams& journal, Variant& stored)
{
    // Classes are compared by exact type, so an action derived from one of these three does not
    // count as it.
    const bool duplicate = actionClass == TDBActionClass(typeid(TDBFDuplicateRecord));
    const bool edit = actionClass == TDBActionClass(typeid(TDBFEditRecord));
    if (!duplicate && !edit && actionClass != TDBActionClass(typeid(TDBFAddRecord)))
        return false;
    if ((duplicate || edit) && !command.HasRows)
        return false;
    // Tested before the duplicate's question, so the user is not asked to confirm something that
    // cannot follow.
    if (!ShowOutgoingDocSignEditor.IsRegistered())
        return false;
    if (duplicate && !rz::lookups::DuplicateConfirmed(command.Card, command.DuplicateQuestion))
        return false;
    TDocSignItemData item;
    // Fills the item for the list and document before any row is read, which is all an add starts
    // from; a duplicate or an edit then reads the row over it.
    rz::lookups::PrepareSignatureItem(item, command.List, journal, command.DocumentId);
    Variant current;
    command.Grid->GetRecordId(current);
    if ((duplicate || edit)
        && !rz::lookups::RunCardListStatement(command.Card, command.Query, command.ReadCode, [&](TIBQuery* q) {
               q->SetSQLText(command.ReadStatement);
               q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(current));
               q->Open();
               // A row that is no longer found is not an error here: the item stays as prepared
               // and the editor still opens.
               if (!q->IsEmpty())
                   rz::lookups::ReadSignatureItem(q, item);
           }))
        return false;
    if (edit) {
        // Only an edit takes over the row's key; a duplicate goes on to the insert statement as a
        // new signature.
        item.Id = Variant(VarToId(current));
        // The journal's right is the bit of value 4: rights of 6 include it, rights of 3 do not
        // and make the item read-only even on an editable card.
        item.ReadOnly = !(journal.FMainAccessRights & 4u) || !command.Editable;
        // Taken after the row is read and before the editor opens, so that IsModified below
        // measures only what the user changed.
        item.SaveOriginal();
    }
    if (ShowOutgoingDocSignEditor(item, command.Card, command.Card->Database, command.Card->Transaction) != 1)
        return false;
    // Accepting a read-only or unchanged edit stores nothing, and the false tells the caller that
    // there is no new state to show.
    if (edit && (item.ReadOnly || !item.IsModified()))
        return false;
    return rz::lookups::StoreSignatureItem(command.Card, command.Query, edit ? command.UpdateStatement : command.InsertStatement,
                                           item, command.DocumentId, edit, edit ? command.UpdateCode : command.InsertCode,
                                           stored);
}

} // namespace rz::documents

// The group box is not kept, as Qt's parent link to the card already owns it.
void TSignedDocumentCardForm::takeFrame(const rz::documents::TSignedCardFrame& frame)
{
    Splitter = frame.Splitter;
    TakeCommitCancel(this, frame.Buttons);
    OriginalsButton = frame.OriginalsButton;
}

void TSignedDocumentCardForm::addCardActions()
{
    SupportedActions.Add(TDBActionGroup::RecordList);
}

// The header's entries must have been created before this call, since they are used without a
// check.
void TSignedDocumentCardForm::bindHeaderLookUps(const TRegJournalWorkParams& journal, TVariantLookUpData& type,
                                                TVariantLookUpData& nomenclature, TVariantLookUpData& classify,
                                                const TMakeClassifyLookUp& makeClassify)
{
    DocTypeEdit->SetData(&type);
    // Code and name are bound to the same data, being two views of one case; separate data would
    // let them name different cases.
    NomenclatureCodeEdit->SetData(&nomenclature);
    NomenclatureNameEdit->SetData(&nomenclature);
    AddClassifyEdit->SetData(&classify);
    rz::lookups::WireDocumentCardLookUps(this, Database, journal,
                                         {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit});
    // The handler runs later, when the user opens the choice. It holds journal by reference, so
    // the journal must outlive the entry's use, while makeClassify is copied because the caller's
    // function object may be a temporary.
    AddClassifyEdit->OnSelectData = [&journal, makeClassify](TLookUpEdit* edit,
                                                             std::unique_ptr<TDirectoryLookUp>& lookUp) {
        std::unique_ptr<TAddClassifyLookUp> classification = makeClassify(edit);
        // The journal is set while the pointer still has the classification's type, before it is
        // handed over as a plain directory lookup. It is read at each opening, so the choice
        // follows the journal's current Id.
        classification->JournalId = journal.Id;
        lookUp = std::move(classification);
    };
}
