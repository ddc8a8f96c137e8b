/*
 * Runs the entry card of one dispositive document over the caller's record, `data_`. The
 * constructor builds the widgets, binds the lookups to the record, fills in defaults and perhaps a
 * number for a new document, then shows the values. An entry writes its parsed value back when it
 * is left, and `ValidateCard` reads the entries again before anything relies on them. A new
 * document is inserted during validation, because its lists, properties and originals need an id.
 * `number_` holds the number taken for the card until closing releases it or passes it on through
 * the record.
 */
#include "documents/dispositive/DispositiveDocEditorForm.h"

#include "documents/dispositive/DispositiveDocumentsQuery.h"
#include "registers/SignedDocumentCard.h"
#include "filters/CategoryItemsHandbook.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/Disr.h"
#include "lookups/DocumentCardParts.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/Format.h"
#include "properties/AddPropertiesPage.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Database errors of the reads; of the inserts, the numbers and the checks of a new document;
// of the checks of a stored one.
constexpr std::int32_t kReadCode = 0xB01C;
constexpr std::int32_t kInsertCode = 0x1B01C;
constexpr std::int32_t kUpdateCode = 0x1B01D;


// Ties the texts to one resource group, "DispositiveDocEditor"; the macro is undefined again right
// after the table.
#define RS(text) ResourceString("DispositiveDocEditor", text)
const ResourceString _strDispositiveDocEdit = RS("Редагування даних про розпорядчий документ");
const ResourceString _strDispositiveDocAdd = RS("Додавання даних про розпорядчий документ");
const ResourceString _strGroupBox = RS("Розпорядчий документ");
const ResourceString _strTermStart = RS("Термін дії з");
const ResourceString _strTermStop = RS("до");
const ResourceString _strCopies = RS("Примірників");
const ResourceString _strOriginals = RS("Оригінали");
const ResourceString _strOriginalsHint = RS("Оригінали документа");
const ResourceString _strDocTitleTemplate = RS("%s %s від %s");
const ResourceString _strDispositiveDocEM1 = RS("Невірний номер розпорядчого документа.");
const ResourceString _strDispositiveDocEM2 = RS("Не визначено тип розпорядчого документа.");
const ResourceString _strDispositiveDocEM3 = RS("Не визначено зміст розпорядчого документа.");
const ResourceString _strDispositiveDocEM4 = RS("Не визначено кількість сторінок розпорядчого документа.");
const ResourceString _strDispositiveDocEM5 = RS("Не визначено кількість примірників розпорядчого документа.");
// The placeholders take the number first and the year second, as in number 15 and year 2024; a
// translation has to keep that order.
const ResourceString _strDispositiveDocEM7 = RS("Розпорядчий документ з номером %u вже зареєстровано у %u році.");
const ResourceString _strDispositiveDocEM8 = RS("Не визначено справу розпорядчого документа за номенклатурою справ.");
const ResourceString _strDispositiveDocEM9 =
    RS("Не визначено класифікацію розпорядчого документа за додатковим класифікатором.");
const ResourceString _strDispositiveDocEM18 = RS("Не визначено класифікацію розпорядчого документа за додатковим "
                                                 "класифікатором. Ви дійсно бажаєте зберегти ці дані?");
const ResourceString _strDispositiveDocEM10 =
    RS("Дата початку дії розпорядчого документа не може бути раніш за дату документа.");
const ResourceString _strDispositiveDocEM11 =
    RS("Дата припинення дії розпорядчого документа не може бути раніш за дату початку його дії.");
const ResourceString _strDispositiveDocEM12 = RS("Не визначено жодної посадової особи, що засвідчила документ.");
const ResourceString _strDispositiveDocEM13 = RS("Не визначено жодної посадової особи, що контролює виконання документа.");
const ResourceString _strDispositiveDocEM14 = RS("Не визначено жодної посадової особи, що підготувала документ.");
const ResourceString _strDispositiveDocEM15 = RS("Не визначено жодного адресата.");
const ResourceString _strDispositiveDocEM16 = RS(
    "Кількість примірників розпорядчого документа не відповідає списку розсилання. Ви дійсно бажаєте зберегти ці дані?");
const ResourceString _strDispositiveDocEM17 = RS("Не визначено жодної посадової особи, що погодила документ.");
// One caption per line, split by `Lines()` in `buildActions`. The order must match the
// `tabActions` array there, since line n becomes the caption of action n.
const ResourceString _strTabActions = RS("Засвідчення\nКонтроль\nПідготовка\nПогодження\nРозсилання\nДодаткові реквізити");
// Starts with a line break because `checkLists` appends it to an empty-list message to turn the
// statement into a question.
const ResourceString _strConfirmEnteredData = RS("\r\nВи дійсно бажаєте зберегти ці дані?");
#undef RS

using rz::lookups::YearOf;

// An entry of the card; its lookup edits take their values from the handbooks only.
template <class T> T* control(QWidget* parent, const char* name, const char* hint)
{
    T* w = rz::lookups::CardEntry<T>(parent, name, hint);
    // The test is made at compile time, so `SetDataNeeded` is not required of the plain entries
    // that also come through this template.
    if constexpr (std::is_same_v<T, TLookUpEdit>)
        w->SetDataNeeded(true);
    return w;
}

QLabel* caption(QWidget* parent, const ResourceString& text, QWidget* buddy)
{
    return rz::lookups::CardCaption(parent, text, buddy);
}

// The messages of the lists that must not stay empty, by list type.
const ResourceString& emptyListMessage(int listType)
{
    // The cases follow list types, not tab positions: type 1 is preparation and type 3 is control,
    // while the tab captions put control second. Callers must translate a page through
    // `ListTypeOf` first. Type 4, the mailing list, falls to the default.
    switch (listType) {
    case 0:
        return _strDispositiveDocEM12;
    case 1:
        return _strDispositiveDocEM14;
    case 2:
        return _strDispositiveDocEM17;
    case 3:
        return _strDispositiveDocEM13;
    default:
        return _strDispositiveDocEM15;
    }
}

// Only digits (and the keys that are not characters) reach the numeric entries.
void digitsOnly(TLazyEdit* edit)
{
    // The pattern also matches an empty text and sets no limit on length or value, so "0" or too
    // long a number can still be typed; the above-zero checks deal with those. The edit is the
    // validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

} // namespace

// The order of the steps matters. Widgets exist before the actions that connect to them, and the
// lists' queries are made before `shapeCard` arranges the tabs. Defaults and the number reach the
// record before `showRecord` displays it, and access rights are applied last, over the finished
// widgets. The card keeps a reference to `data`, so the record must outlive it.
TDispositiveDocEditorForm::TDispositiveDocEditorForm(TDispositiveDocData& data, QWidget* owner, TIBDatabase* database,
                                                     TIBTransaction* transaction)
    : TSignedDocumentCardForm(owner, database != nullptr, database, transaction, -1, true, nullptr), Lists(*this), data_(data),
      number_(DispositiveDocumentsQuery::FreeNumberProcedures(), kInsertCode)
{
    setObjectName(QStringLiteral("DispositiveDocEditorForm"));
    HelpContext = 74;
    buildWindow();
    buildActions();
    // Without a database the card still opens, but no work query is added; `ValidateCard` tests
    // `WorkQuery` before it checks an editable card.
    if (LocalDataModule && LocalDataModule->Database()) {
        Lists.MakeQueries();
        WorkQuery = LocalDataModule->AddQuery(false, true, 0);
    }
    shapeCard();
    const TDispositiveDocEditorDefaults& defaults = CurrentEditorsSettings().DispositiveDocsEditor;
    // Defaults are for a record that has no id yet; a stored document keeps what it was saved
    // with.
    if (!data_.HasId()) {
        applyDefaults();
        // A number is taken at opening when the setting asks for it, the date is known, because
        // numbers run by year, and the caller has not supplied a number already.
        if (defaults.CalculateDocNum && Trunc(data_.DISPOSITIVE_DOC_DATE) != 0 && data_.DISPOSITIVE_DOC_NUM == 0) {
            const std::int32_t number = TakeFreeDispositiveNumber(YearOf(data_.DISPOSITIVE_DOC_DATE));
            // A negative result means no number was obtained. It becomes 0, which `showRecord`
            // leaves as an empty entry for the clerk to fill.
            data_.DISPOSITIVE_DOC_NUM = number < 0 ? 0 : number;
        }
    }
    showRecord();
    addCardActions();
    if (Editable())
        SupportedActions.Add<TDBFAddRecord>();
    ApplyAccessState();
    DocDateEdit->setFocus();
}

TDispositiveDocEditorForm::~TDispositiveDocEditorForm()
{
    // A card freed without closing holds no number back either.
    ReleaseFreeDispositiveNumber();
    // Grids are detached from their data sets before the members and child widgets start to be
    // destroyed. A list without a grid has a null slot here.
    for (TDBExtGrid* grid : Lists.Grids)
        if (grid)
            grid->SetDataSet(nullptr);
}

// ---- The window ---------------------------------------------------------------------------------

void TDispositiveDocEditorForm::buildWindow()
{
    // The shared frame calls back for its four panels; each builder creates one panel, stores its
    // widgets in members and returns it. `buildActions` and `shapeCard` use those members, so they
    // can run only after this.
    const rz::documents::TSignedCardFrame frame = rz::documents::BuildSignedCardFrame(
        this, _strGroupBox, "GroupBox", _strOriginals, [this] { return buildHeader(); }, [this] { return buildTop(); },
        [this] { return buildBottom(); }, [this] { return buildFooter(); });
    GroupBox = frame.Group;
    takeFrame(frame);
    // In a dialog an auto-default button may take the Enter key, which here should not open the
    // originals.
    OriginalsButton->setAutoDefault(false);
    setMinimumWidth(ScaleValue(450));
    resize(ScaleValue(557), ScaleValue(497));
}

// Creates the entries first and leaves their placing to the shared header layout, which puts its
// rows into the panel's own vertical box through the callback.
QWidget* TDispositiveDocEditorForm::buildHeader()
{
    HeaderPanel = new QWidget(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    auto* rows = new QVBoxLayout(HeaderPanel);
    rows->setContentsMargins(0, 0, 0, 0);
    DocDateEdit = control<TLazyEdit>(HeaderPanel, "DocDateEdit", "Дата документа");
    // Ten characters hold a full date such as 31.12.2024.
    DocDateEdit->setMaxLength(10);
    DocNumberEdit = control<TLazyEdit>(HeaderPanel, "DocNumberEdit", "Порядковий номер документа");
    digitsOnly(DocNumberEdit);
    DocTypeEdit = control<TLookUpEdit>(HeaderPanel, "DocTypeEdit", "Тип документа");
    NomenclatureCodeEdit = control<TLookUpEdit>(HeaderPanel, "NomenclatureCodeEdit", "Код справи за номенклатурою справ");
    NomenclatureCodeEdit->setAlignment(Qt::AlignCenter);
    NomenclatureNameEdit = control<TLookUpEdit>(HeaderPanel, "NomenclatureNameEdit", "Назва справи за номенклатурою справ");
    // Code and name are two entries for one nomenclature value; the text index makes this one show
    // a different text of it than the code entry.
    NomenclatureNameEdit->SetTextIndex(1);
    AddClassifyEdit = control<TLookUpEdit>(HeaderPanel, "AddClassifyEdit",
                                           "Класифікація документа за додатковим класифікатором");
    // Undoes the setting made by `control`: this classification may stay empty, and `checkHeader`
    // decides by the journal's mode whether that is accepted.
    AddClassifyEdit->SetDataNeeded(false);
    rz::documents::FixDateWidths(this, {DocDateEdit, DocNumberEdit});
    // The label is kept because `shapeCard` passes it together with its entry when it applies the
    // journal's classification mode.
    AddClassifyLabel = rz::documents::LayOutSignedCardHeader(
        this, HeaderPanel, [rows](int, QHBoxLayout* row) { rows->addLayout(row); }, DocDateEdit, nullptr, DocNumberEdit,
        DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit);
    return HeaderPanel;
}

// Takes the panel from the builder shared by document cards and keeps its entries in members, so
// that the checks and the access state can reach them.
QWidget* TDispositiveDocEditorForm::buildTop()
{
    const rz::lookups::TDocumentCardTop top = rz::lookups::BuildDocumentCardTop(this, "Кількість аркушів", "Перелік додатків");
    TopPanel = top.Panel;
    ContentMemo = top.Content;
    PagesEdit = top.Pages;
    AddinsEdit = top.Addins;
    ContentMemo->SetMaxLength(1000);
    // Escape and Shift+Tab pressed in the memo are handled by `eventFilter`.
    ContentMemo->installEventFilter(this);
    PagesEdit->setAlignment(Qt::AlignCenter);
    digitsOnly(PagesEdit);
    return TopPanel;
}

// The tab pages are created in full here, whatever the journal uses; `shapeCard` later picks the
// ones to show.
QWidget* TDispositiveDocEditorForm::buildBottom()
{
    BottomPanel = rz::documents::BuildCardTabsPanel(this, PageControl);
    Lists.Build(PageControl);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        // Qt reports page -1 when no tab is current, and a page without a list has a negative list
        // type; neither has records to query. Other pages load their list again each time they are
        // opened.
        if (page >= 0 && TDispositiveDocLists::ListTypeOf(page) >= 0)
            RunUserAction(this, [this] { RefreshRecords(Variant(), nullptr, true); });
    });
    return BottomPanel;
}

// Builds the row with the term of validity and the copies. Their values are checked in different
// places: the term in `checkHeader`, the copies in `ValidateCard` at mode 3.
QWidget* TDispositiveDocEditorForm::buildFooter()
{
    FooterPanel = new QWidget(this);
    FooterPanel->setObjectName(QStringLiteral("FooterPanel"));
    auto* row = new QHBoxLayout(FooterPanel);
    row->setContentsMargins(0, 0, 0, 0);
    TermStartEdit = control<TLazyEdit>(FooterPanel, "TermStartEdit", "Початок дії документа");
    TermStopEdit = control<TLazyEdit>(FooterPanel, "TermStopEdit", "Припинення дії документа");
    CopiesEdit = control<TLazyEdit>(FooterPanel, "CopiesEdit", "Кількість примірників документа");
    digitsOnly(CopiesEdit);
    rz::documents::FixDateWidths(this, {TermStartEdit, TermStopEdit, CopiesEdit});
    row->addWidget(caption(FooterPanel, _strTermStart, TermStartEdit));
    row->addWidget(TermStartEdit);
    row->addWidget(caption(FooterPanel, _strTermStop, TermStopEdit));
    // The caption beside this entry is just "до", which says little by itself, so the end of the
    // range is named from both captions.
    NameRangeEnd(TermStopEdit, _strTermStart, _strTermStop);
    row->addWidget(TermStopEdit);
    row->addStretch(1);
    row->addWidget(caption(FooterPanel, _strCopies, CopiesEdit));
    row->addWidget(CopiesEdit);
    return FooterPanel;
}

// Connects commands, shortcuts and the checks made on leaving an entry. It needs the widgets of
// `buildWindow`; the handlers read `data_` when they run, not now.
void TDispositiveDocEditorForm::buildActions()
{
    acCommit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    acOriginals = new QAction(_strOriginals, this);
    acOriginals->setObjectName(QStringLiteral("acOriginals"));
    acOriginals->setToolTip(_strOriginalsHint);
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    acOriginals->setShortcutContext(Qt::WindowShortcut);
    addAction(acOriginals);
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acOriginalsExecute(); }); });
    // The button triggers the action instead of calling the method, so click and shortcut share
    // one path through `RunUserAction`.
    connect(OriginalsButton, &QPushButton::clicked, acOriginals, &QAction::trigger);
    // The originals live in their own window; until it is there the command stays off.
    acOriginals->setEnabled(IsWindowRegistered(wcDocOriginalsList));
    // The button is not bound to the action, so its state is copied by hand. A later change of the
    // action's state would need the same copy.
    OriginalsButton->setEnabled(acOriginals->isEnabled());
    auto* acSaveSettings = new TDBFSaveSettings(this);
    acSaveSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    auto* acResetSettings = new TDBFResetSettings(this);
    acResetSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    addActions({acSaveSettings, acResetSettings});
    for (QAction* a : {static_cast<QAction*>(acSaveSettings), static_cast<QAction*>(acResetSettings)})
        a->setShortcutContext(Qt::WindowShortcut);
    Lists.MakeActions();
    // Alt+1 ... Alt+6 go to the n-th visible tab, whatever tab their captions name.
    const char* const tabActions[6] = {"acAffirmation", "acControl", "acExecutives", "acAdjustment", "acDelivery",
                                       "acAddProperties"};
    const QStringList tabCaptions = _strTabActions.Lines();
    for (int n = 0; n < 6; ++n) {
        auto* action = new QAction(tabCaptions.value(n), this);
        action->setObjectName(QString::fromLatin1(tabActions[n]));
        action->setData(n);
        // Digit key codes are consecutive, so n = 0 gives Alt+1 and n = 5 gives Alt+6.
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + n)));
        action->setShortcutContext(Qt::WindowShortcut);
        // `n` is captured by value; a reference would dangle once the loop has ended.
        connect(action, &QAction::triggered, this, [this, n] { ChangeActivePage(n); });
        addAction(action);
    }
    // Lets `eventFilter` see Ctrl+Enter in the number entry.
    DocNumberEdit->installEventFilter(this);
    // These handlers decide whether focus may leave an entry. A successful check also writes the
    // parsed value into the record. A read-only entry lets focus go at once, without a check that
    // could trap the user in a field that cannot be corrected.
    DocDateEdit->OnCanSetNextControl = [this](QObject*, bool& can) {
        can = DocDateEdit->isReadOnly()
              || CheckDateEdit(this, DocDateEdit, &data_.DISPOSITIVE_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes);
    };
    // The number is handled with an unsigned format, in step with the unsigned conversion in
    // `showRecord`.
    DocNumberEdit->OnCanSetNextControl = [this](QObject*, bool& can) {
        can = DocNumberEdit->isReadOnly()
              || rz::lookups::CheckAboveZeroEdit(this, DocNumberEdit, QStringLiteral("%u"), &data_.DISPOSITIVE_DOC_NUM,
                                                 _strDispositiveDocEM1);
    };
    PagesEdit->OnCanSetNextControl = [this](QObject*, bool& can) {
        can = PagesEdit->isReadOnly()
              || rz::lookups::CheckAboveZeroEdit(this, PagesEdit, QString(), &data_.PAGES_COUNT, _strDispositiveDocEM4);
    };
    TermStartEdit->OnCanSetNextControl = [this](QObject*, bool& can) {
        can = TermStartEdit->isReadOnly()
              || CheckDateEdit(this, TermStartEdit, &data_.DOC_START_STOP_DATE.StartTerm, TAllowEmpty::No, nullptr,
                               TClearTime::Yes);
    };
    // Unlike the start, the end of the term may be left empty, which means a document without an
    // end date.
    TermStopEdit->OnCanSetNextControl = [this](QObject*, bool& can) {
        can = TermStopEdit->isReadOnly()
              || CheckDateEdit(this, TermStopEdit, &data_.DOC_START_STOP_DATE.StopTerm, TAllowEmpty::Yes, nullptr,
                               TClearTime::Yes);
    };
    CopiesEdit->OnCanSetNextControl = [this](QObject*, bool& can) {
        can = CopiesEdit->isReadOnly()
              || rz::lookups::CheckAboveZeroEdit(this, CopiesEdit, QString(), &data_.DISPOSITIVE_DOC_COPIES,
                                                 _strDispositiveDocEM5);
    };
}

// Handles keys for the two watched widgets; whatever is not dealt with here goes on to the base
// form. Returning true swallows the key.
bool TDispositiveDocEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TDBExtForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Ctrl+Enter asks for a free number. The result is inverted: on success the filter returns
    // false and the key travels on to the entry, on failure the key is swallowed.
    if (watched == DocNumberEdit && enter && (key->modifiers() & Qt::ControlModifier))
        return !RunUserAction(this, [this] { return TakeNumberForDate(); });
    if (watched == ContentMemo) {
        // The memo's Escape is turned into the cancel action here, before the memo gets the key.
        if (key->key() == Qt::Key_Escape) {
            acCancel->trigger();
            return true;
        }
        // Shift+Tab goes back to the last header entry in use: the classification if the journal
        // shows it, otherwise the nomenclature name. `isVisibleTo` asks about the entry's own
        // visibility within the form, so the answer does not depend on the window being on screen.
        if (key->key() == Qt::Key_Backtab) {
            (AddClassifyEdit->isVisibleTo(this) ? static_cast<QWidget*>(AddClassifyEdit) : NomenclatureNameEdit)->setFocus();
            return true;
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

// ---- Opening ------------------------------------------------------------------------------------

void TDispositiveDocEditorForm::shapeCard()
{
    // Fits the built window to the journal: caption, date masks, classification row, tabs and
    // lookups. It runs once, from the constructor, after `Lists.MakeQueries` and before the values
    // are shown.
    const TRegJournalWorkParams& journal = data_.RegJournalParams;
    SetCardCaption((data_.HasId() ? _strDispositiveDocEdit : _strDispositiveDocAdd).toString() + QStringLiteral(" - ")
                   + journal.FName);
    if (GetApplicationSettings().DateMaskedEdit)
        for (TLazyEdit* e : {DocDateEdit, TermStartEdit, TermStopEdit})
            e->SetEditMask(DateEditMask);
    const std::int32_t classifyMode = rz::documents::ShowAddClassification(journal, AddClassifyLabel, AddClassifyEdit);
    if (classifyMode == 0) {
        // Mode 0 means a card without the classification row, so the window gives up the height of
        // that entry.
        resize(width(), height() - AddClassifyEdit->sizeHint().height());
        // Never shorter than it opened, nor than its lists and their least height need.
        setMinimumHeight(std::max(height(), minimumSizeHint().height()));
    }
    // The tabs are shaped before the first query, which the creation runs.
    const QSignalBlocker quiet(PageControl);
    // `PageMap` turns the position of a visible tab into its real page index, and `next` is the
    // first free slot. If pages 0 and 3 are shown, the map starts 0, 3 and `next` is 2. The signal
    // blocker above lasts to the end of the method, so none of these tab changes starts a query.
    int next = rz::documents::ShowUsedListTabs(PageControl, journal, 5, &TDispositiveDocLists::ListTypeOf, PageMap.data());
    // The properties' tab shows, as the last, when the journal binds properties to its documents.
    PropertiesFrame = CreateAddPropertiesPage(
        {.Card = this, .Pages = PageControl, .Page = Lists.AddPropertiesSheet, .Box = Lists.AddPropertiesBox,
         .Database = LocalDataModule ? Database : nullptr,
         .Transaction = LocalDataModule ? LocalDataModule->GetTransaction() : nullptr, .RegJournalId = journal.Id,
         .ObjectType = aptDispositiveDoc,
         .ObjectDate = data_.DISPOSITIVE_DOC_DATE != 0 ? data_.DISPOSITIVE_DOC_DATE : Now(),
         .ObjectId = data_.HasId() ? data_.Id : Null(), .CancelAction = acCancel, .ErrorWindowCode = 0xB01C});
    // The properties sit on page 5, after list pages 0 to 4. Continuing the example with pages 0
    // and 3, slot 2 gets 5 and Alt+3 opens the properties.
    if (AddPropertiesBound(PropertiesFrame))
        PageMap[next++] = 5;
    rz::documents::ShowCardTabs(BottomPanel, PageControl, next, PageMap[0]);
    // Binds the lookups straight to fields of the record. That is why `checkHeader` tests these
    // ids in the record without reading the entries first.
    bindHeaderLookUps<TAddDispositiveDocClassifyLookUp>(data_.RegJournalParams, data_.DOC_TYPE_ID,
                                                        data_.NOMENCLATURE_ID, data_.ADD_DISP_DOC_CLASSIFY_ID);
    // The handbook gets the key of the current value, or an empty variant when the entry has no
    // data to offer.
    DocTypeEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        OpenCategoryItemsHandbook(this, 7, data ? data->Key : Variant());
    };
    // One handler serves both nomenclature entries, since they choose from the same handbook.
    const auto affairs = [this](TLookUpEditData* data) { OpenCategoryItemsHandbook(this, 8, data ? data->Key : Variant()); };
    NomenclatureCodeEdit->OnLookUpDirectory = affairs;
    NomenclatureNameEdit->OnLookUpDirectory = affairs;
    AddClassifyEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        // The filter is a local object passed by address, and its key is set only when the entry
        // has data.
        TDBFormFilter params(nullptr, false);
        if (data)
            params.Key = data->Key;
        OpenWindowByCode(wcAddDispositiveDocClassify, this, true, &params, nullptr, nullptr, false);
    };
    // Once a case is chosen by its code, the name entry has nothing left to ask, so focus skips it
    // to the classification or, if that is hidden, to the content. Without a case `next` is left
    // as it was and the name entry can be reached.
    NomenclatureCodeEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        if (data_.NOMENCLATURE_ID.HasValue())
            next = AddClassifyEdit->isVisibleTo(this) ? static_cast<QWidget*>(AddClassifyEdit) : ContentMemo;
    };
}

// Hands the user's default codes for the type and the nomenclature to the shared loader. It must
// follow `shapeCard`, which binds these lookups to the record, and precede `showRecord`, which
// refreshes their texts.
void TDispositiveDocEditorForm::applyDefaults()
{
    const TDispositiveDocEditorDefaults& defaults = CurrentEditorsSettings().DispositiveDocsEditor;
    rz::lookups::LoadDocumentCardDefaults(this, Database, data_.RegJournalParams,
                                          {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit},
                                          defaults.DefDocTypeCode, defaults.DefNomenclatureCode);
}

// Copies the record into the entries. Zero stands for "not entered" in the date, number, pages and
// copies, so those entries stay empty instead of showing 0.
void TDispositiveDocEditorForm::showRecord()
{
    const TDispositiveDocData& d = data_;
    if (Trunc(d.DISPOSITIVE_DOC_DATE) != 0)
        DocDateEdit->setText(DateToStr(d.DISPOSITIVE_DOC_DATE));
    // The field is signed but the number is meant as unsigned: 3000000000 is kept as -1294967296,
    // and the cast shows it as 3000000000 again.
    if (d.DISPOSITIVE_DOC_NUM != 0)
        DocNumberEdit->setText(QString::number(std::uint32_t(d.DISPOSITIVE_DOC_NUM)));
    for (TLookUpEdit* e : {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit})
        e->UpdateText();
    ContentMemo->setPlainText(d.DOC_CONTENT);
    if (d.PAGES_COUNT != 0)
        PagesEdit->setText(QString::number(d.PAGES_COUNT));
    AddinsEdit->setText(d.DOC_ATTACHMENT);
    d.DOC_START_STOP_DATE.ShowDates(TermStartEdit, TermStopEdit);
    if (d.DISPOSITIVE_DOC_COPIES != 0)
        CopiesEdit->setText(QString::number(d.DISPOSITIVE_DOC_COPIES));
}

// Bit 4 of the journal's rights allows changing stored documents, bit 2 allows adding new ones.
// With rights 2 a new card can be filled in but a stored document opens for viewing. The test uses
// the original id, so a document this card has just inserted still counts as new and does not lock
// itself halfway through.
bool TDispositiveDocEditorForm::Editable() const
{
    const std::uint32_t rights = data_.RegJournalParams.FMainAccessRights;
    return !data_.ReadOnly && (data_.HasOriginalId() ? (rights & 4u) != 0 : (rights & 2u) != 0);
}

// Applies the result of `Editable` to the widgets. The state of `acCommit` set here matters beyond
// the button: `ValidateCard` takes a disabled commit as a sign that there is nothing to check.
void TDispositiveDocEditorForm::ApplyAccessState()
{
    const bool editable = Editable();
    SetViewOnly(!editable);
    // The date has a second reason to be locked: the journal may fix registration to the current
    // date, even for a clerk with full rights.
    DocDateEdit->setReadOnly(!editable || data_.RegJournalParams.FRegisterDateRestriction.IsFixedToCurrent());
    for (TLazyEdit* e : {DocNumberEdit, PagesEdit, AddinsEdit, TermStartEdit, TermStopEdit, CopiesEdit})
        e->setReadOnly(!editable);
    for (TLookUpEdit* e : {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit}) {
        e->setReadOnly(!editable);
        e->SetButtonEnabled(editable);
    }
    ContentMemo->setReadOnly(!editable);
    // The properties page may not have been created, so the frame can be null.
    if (PropertiesFrame)
        PropertiesFrame->SetReadOnly(!editable);
    acCommit->setEnabled(editable);
    OkButton->setEnabled(editable);
}

// ---- The number ---------------------------------------------------------------------------------

std::int32_t TDispositiveDocEditorForm::TakeFreeDispositiveNumber(std::int32_t year)
{
    // `number_` remembers the number taken and its year, so that it can be given back later.
    // Callers treat a negative result as no number.
    return rz::documents::TakeCardNumber(this, number_, data_.RegJournalParams.Id, year);
}

// Called both on closing and from the destructor, so it must tolerate a card that no longer holds
// a number.
void TDispositiveDocEditorForm::ReleaseFreeDispositiveNumber()
{
    rz::documents::ReleaseCardNumber(this, number_, data_.RegJournalParams.Id);
}

// Takes a free number for the date now in the entry and shows it; false means nothing was changed
// in the number entry. `HasId` also covers a document inserted during this session, whose number
// has already gone to the database.
bool TDispositiveDocEditorForm::TakeNumberForDate()
{
    if (data_.HasId() || DocNumberEdit->isReadOnly())
        return false;
    // The date is parsed first because its year selects the series the number comes from.
    if (!CheckDateEdit(this, DocDateEdit, &data_.DISPOSITIVE_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No))
        return false;
    const std::int32_t number = TakeFreeDispositiveNumber(YearOf(data_.DISPOSITIVE_DOC_DATE));
    if (number == -1)
        return false;
    // Sets the text alone; the record gets the number when the entry is left or when `checkHeader`
    // reads it.
    DocNumberEdit->setText(QString::number(std::uint32_t(number)));
    return true;
}

// Changes the number of copies by `delta` and shows the result. With 3 typed and a delta of 2,
// both the entry and the record get 5.
void TDispositiveDocEditorForm::ChangeCopies(std::int32_t delta)
{
    // The count the clerk typed is what the change adds to: the record learns the field only at
    // acceptance, so counting on the record would lose what was typed. An empty field counts as
    // none; a text that is no count (too long a number) leaves the record's count to go on from.
    const QString typed = CopiesEdit->text().trimmed();
    bool isCount = true;
    // `toInt` clears the flag for a text beyond the int range, such as 99999999999, and the
    // record's count is then used as the base.
    const int shown = typed.isEmpty() ? 0 : typed.toInt(&isCount);
    if (isCount && shown >= 0)
        data_.DISPOSITIVE_DOC_COPIES = shown;
    // The count stops at zero: an empty entry with a delta of -1 gives 0, which is shown as an
    // empty entry again.
    data_.DISPOSITIVE_DOC_COPIES = std::max(0, data_.DISPOSITIVE_DOC_COPIES + delta);
    CopiesEdit->setText(data_.DISPOSITIVE_DOC_COPIES == 0 ? QString() : QString::number(data_.DISPOSITIVE_DOC_COPIES));
}

// ---- Checks -------------------------------------------------------------------------------------

std::int32_t TDispositiveDocEditorForm::errorCode() const
{
    // The choice follows the current id, so once `RegisterDocument` has inserted a new document,
    // later checks report the code for stored ones.
    return data_.HasId() ? kUpdateCode : kInsertCode;
}

// Shows the message with the faulty entry as its focus target. It returns false so that a check
// can report and fail in one statement.
bool TDispositiveDocEditorForm::refuse(const QString& message, QWidget* focus)
{
    ShowMessageBox(this, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

// Reads the header entries into the record and checks them in order, stopping at the first
// failure. Fields read before that point keep their new values in the record, so a false result
// does not mean the record is unchanged.
bool TDispositiveDocEditorForm::checkHeader()
{
    TDispositiveDocData& d = data_;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    if (!CheckDateEdit(this, DocDateEdit, &d.DISPOSITIVE_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::Yes))
        return false;
    if (!rz::lookups::CheckAboveZeroEdit(this, DocNumberEdit, QStringLiteral("%u"), &d.DISPOSITIVE_DOC_NUM,
                                         _strDispositiveDocEM1))
        return false;
    const std::int32_t year = YearOf(d.DISPOSITIVE_DOC_DATE);
    // A number must be unique within its journal and year: 15 of 2024 and 15 of 2025 can both
    // exist. The condition on the id leaves out a stored document's own row, which would otherwise
    // make every later save under the same number fail.
    if (!rz::documents::CheckNumberFree(
            this, WorkQuery->Query(),
            QStringLiteral("SELECT COUNT(*) AS RESULT FROM DISPOSITIVE_DOCUMENTS_VIEW WHERE DISPOSITIVE_DOC_ID!=:ID "
                           "AND REG_JOURNAL_ID=:JOURNAL AND DISPOSITIVE_DOC_YEAR=:YEAR AND DISPOSITIVE_DOC_NUM=:NUM"),
            d.Id, journal.Id, year, d.DISPOSITIVE_DOC_NUM, _strDispositiveDocEM7, DocNumberEdit, errorCode()))
        return false;
    if (!d.DOC_TYPE_ID.HasValue())
        return refuse(_strDispositiveDocEM2, DocTypeEdit);
    if (!d.NOMENCLATURE_ID.HasValue())
        return refuse(_strDispositiveDocEM8, NomenclatureCodeEdit);
    // An empty classification is not refused outright: the journal's mode, with an error text and
    // a question to choose from, decides whether the check goes on.
    if (!d.ADD_DISP_DOC_CLASSIFY_ID.HasValue()
        && !rz::lookups::AddClassificationAccepted(this, journal.GetAddDocClassifyMode(), _strDispositiveDocEM9,
                                                   AddClassifyEdit, _strDispositiveDocEM18))
        return false;
    // Trimming comes before the test, so a content of nothing but spaces or line breaks counts as
    // empty.
    d.DOC_CONTENT = ContentMemo->toPlainText().trimmed();
    if (d.DOC_CONTENT.isEmpty())
        return refuse(_strDispositiveDocEM3, ContentMemo);
    if (!rz::lookups::CheckAboveZeroEdit(this, PagesEdit, QString(), &d.PAGES_COUNT, _strDispositiveDocEM4))
        return false;
    d.DOC_ATTACHMENT = AddinsEdit->text().trimmed();
    TTerm& term = d.DOC_START_STOP_DATE;
    if (!CheckDateEdit(this, TermStartEdit, &term.StartTerm, TAllowEmpty::No, nullptr, TClearTime::Yes)
        || !CheckDateEdit(this, TermStopEdit, &term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    // Whole days are compared, so a term starting on the day of the document is accepted and one
    // starting a day earlier is refused.
    if (Trunc(term.StartTerm) < Trunc(d.DISPOSITIVE_DOC_DATE))
        return refuse(_strDispositiveDocEM10, TermStartEdit);
    // A zero end date means no end and is not compared. The comparison is strict, so a term may
    // end on the day it starts.
    if (Trunc(term.StopTerm) != 0 && term.StopTerm < term.StartTerm)
        return refuse(_strDispositiveDocEM11, TermStopEdit);
    return true;
}

// Checks the five lists against the usage the journal sets for each. Usage 0 skips a list, 1 makes
// it optional, 2 asks before accepting it empty, and 3 refuses it empty. The counts come from the
// database, not from the grids, so lists whose tabs were not opened are checked too.
bool TDispositiveDocEditorForm::checkLists()
{
    const TRegJournalWorkParams& journal = data_.RegJournalParams;
    for (int page = 0; page < 5; ++page) {
        const int listType = TDispositiveDocLists::ListTypeOf(page);
        const std::int32_t usage = journal.GetDocListUsage(listType);
        const bool mailing = listType == 4;
        // An optional mailing list is still examined, because its copies have to be compared with
        // the document's.
        if (usage == 0 || (usage == 1 && !mailing))
            continue;
        std::int32_t count = 0, copies = 0;
        TIBQuery* q = WorkQuery->Query();
        try {
            q->Close();
            // `Lists.Statement` also builds the text for `BuildQueryText`, so the count is taken
            // over the same list the grid shows. No ordering is asked for.
            q->SetSQLText(Lists.Statement(mailing ? QStringLiteral("COUNT(*) AS RESULT, SUM(DISPOSITIVE_DOC_COPIES) AS COPIES")
                                                  : QStringLiteral("COUNT(*) AS RESULT"),
                                          false, listType));
            q->Open();
            count = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
            // SUM over no rows is NULL in SQL, which is read here as 0 copies.
            if (mailing)
                copies = VarToIntDef(q->FieldByName(QStringLiteral("COPIES")).Value(), 0);
            q->Close();
        } catch (const EIBError& e) {
            // The query is closed before the error is reported, so the shared work query is not
            // left open for its next user.
            q->Close();
            ProcessDatabaseError(LocalDataModule, e, kReadCode, this, {}, true);
            return false;
        }
        if (usage >= 2 && count == 0) {
            const QString message = emptyListMessage(listType);
            // The question is asked only for usage 2, and its default button is No, so a hasty
            // Enter does not accept an empty list.
            const bool kept = usage == 2
                              && ShowMessageBox(this, message + _strConfirmEnteredData.toString(),
                                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
            if (!kept) {
                // For usage 2 the user has already seen the message as a question, so it is shown
                // here for usage 3 alone.
                if (usage == 3)
                    ShowMessageBox(this, message, MB_OK | MB_ICONERROR);
                {
                    // Signals are blocked so that changing the tab does not run the query as well;
                    // the explicit refresh below then loads the list once, even if this tab was
                    // already current.
                    const QSignalBlocker quiet(PageControl);
                    PageControl->setCurrentIndex(page);
                }
                RefreshRecords(Variant(), nullptr, true);
                // Grids are indexed by list type, while the tab above is selected by page.
                Lists.Grids[listType]->setFocus();
                return false;
            }
        }
        // A mismatch is a question, not an error. With mailing rows of 2 and 3 copies the sum is
        // 5, so a document with 6 copies asks. An empty optional list gives 0 and asks as well,
        // because `ValidateCard` has already required at least one copy.
        if (mailing && copies != data_.DISPOSITIVE_DOC_COPIES
            && ShowMessageBox(this, _strDispositiveDocEM16, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, CopiesEdit) != IDYES)
            return false;
    }
    return true;
}

// Checks the card to the depth given by `mode`. Below 3 the header is checked and a new document
// inserted, which gives it an id; from 3 on the copies, lists and properties must be right too. A
// view-only card passes without checks.
bool TDispositiveDocEditorForm::ValidateCard(int mode)
{
    if (!acCommit->isEnabled())
        return true;
    // The order is essential: `checkHeader` fills the record that `RegisterDocument` sends to the
    // database, and the lists can be counted only for a document that has an id.
    if (!WorkQuery || !checkHeader() || !RegisterDocument())
        return false;
    if (mode < 3)
        return true;
    if (!rz::lookups::CheckAboveZeroEdit(this, CopiesEdit, QString(), &data_.DISPOSITIVE_DOC_COPIES,
                                         _strDispositiveDocEM5))
        return false;
    // The properties are checked last, and only when the journal binds some to its documents.
    return checkLists() && (!AddPropertiesBound(PropertiesFrame) || PropertiesFrame->CheckData());
}

// Inserts a new document once. After success the record has an id, so repeated validation returns
// at the first test and does not insert a second row.
bool TDispositiveDocEditorForm::RegisterDocument()
{
    if (data_.HasId())
        return true;
    const TDispositiveDocData& d = data_;
    TIBQuery* q = WorkQuery->Query();
    try {
        q->Close();
        // The procedure is called through SELECT, so opening the query performs the insert and
        // returns a row with the new id. The record's copies are not among the parameters;
        // `ValidateCard` reads them after this step.
        q->SetSQLText(QStringLiteral("SELECT * FROM WF$INSDISPOSITIVEDOCUMENT(NULL,:JOURNALID,:DATE,:NUM,:NOMENCLATURE,:TYPE,"
                                     ":CONTENT,:PAGES,:ATTACHMENT,:STARTDATE,:STOPDATE,1,:ADDCLASSIFY)"));
        q->ParamByName(QStringLiteral("JOURNALID")).SetValue(d.RegJournalParams.Id);
        q->ParamByName(QStringLiteral("DATE")).SetValue(DateTimeToVariant(d.DISPOSITIVE_DOC_DATE));
        q->ParamByName(QStringLiteral("NUM")).SetAsInteger(d.DISPOSITIVE_DOC_NUM);
        q->ParamByName(QStringLiteral("NOMENCLATURE")).SetValue(IdToVariant(VarToId(d.NOMENCLATURE_ID.Key)));
        q->ParamByName(QStringLiteral("TYPE")).SetValue(IdToVariant(VarToId(d.DOC_TYPE_ID.Key)));
        q->ParamByName(QStringLiteral("CONTENT")).SetAsString(d.DOC_CONTENT);
        q->ParamByName(QStringLiteral("PAGES")).SetAsInteger(d.PAGES_COUNT);
        q->ParamByName(QStringLiteral("ATTACHMENT")).SetValue(StrToVariant(d.DOC_ATTACHMENT));
        q->ParamByName(QStringLiteral("STARTDATE")).SetValue(DateTimeToVariant(d.DOC_START_STOP_DATE.StartTerm));
        q->ParamByName(QStringLiteral("STOPDATE")).SetValue(DateToVariant(d.DOC_START_STOP_DATE.StopTerm));
        q->ParamByName(QStringLiteral("ADDCLASSIFY")).SetValue(IdToVariant(VarToId(d.ADD_DISP_DOC_CLASSIFY_ID.Key)));
        q->Open();
        // The id is set only after the query has opened. If that fails, the record stays without
        // one and the next validation tries the insert again.
        data_.Id = Variant(q->FieldByName(QStringLiteral("DISPOSITIVE_DOC_ID")).AsInteger());
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kInsertCode, this, {}, true);
        return false;
    }
    return true;
}

// ---- Closing ------------------------------------------------------------------------------------

bool TDispositiveDocEditorForm::CloseQuery()
{
    // A document this card inserted holds its number until the register's rollback has removed
    // it: the register gives the number back then, as it does after a commit.
    const auto release = [this] {
        // An id without an original id marks a document inserted by this card. Its number and year
        // are handed to the caller in the record, and `number_` is emptied so that the destructor
        // does not release a number the caller now answers for.
        if (data_.HasId() && !data_.HasOriginalId()) {
            data_.HELD_NUMBER = number_.Number();
            data_.HELD_YEAR = number_.Year();
            number_.Hold(0, 0);
        } else {
            ReleaseFreeDispositiveNumber();
        }
    };
    // The shared closing routine receives the steps as callbacks: how to let go of the number, how
    // to accept the card and whether a stored document was modified. Acceptance uses mode 3, the
    // full check, and saves the properties only after it, when the id is certain to exist.
    return rz::lookups::CloseHoldingNumber(
        this, ExecResult, number_, release,
        [this] {
            // The values go into the register's transaction, which commits them with the
            // document; a change of them alone is a change of the document.
            return ValidateCard(3) && SaveAddProperties(PropertiesFrame, data_.Id, data_.Changed);
        },
        [this] { return data_.HasOriginalId() && data_.IsModified(); }, data_.HELD_NUMBER, data_.HELD_YEAR);
}

// ---- The originals ------------------------------------------------------------------------------

void TDispositiveDocEditorForm::acOriginalsExecute()
{
    // Full validation comes first because originals are attached by document id, and a new
    // document gets its id there. A view-only card passes straight through.
    if (!ValidateCard(3))
        return;
    if (!rz::lookups::DocumentOriginalsAvailable(this, Database))
        return;
    const QString type = VarToStrDef(data_.DOC_TYPE_ID.GetValue(0), QString());
    // The originals can be changed with either the right to add or the right to edit. A card that
    // is not editable asks for a separate transaction. A true result marks the record as changed,
    // so the caller learns of it even if no entry was touched.
    if (rz::documents::OpenCardOriginals(
            this, WorkQuery,
            {.Kind = 3, .DocumentId = Variant(VarToId(data_.Id)),
             .IndexStatement = QStringLiteral(
                 "SELECT DISPOSITIVE_DOC_INDEX FROM DISPOSITIVE_DOCUMENTS_VIEW WHERE DISPOSITIVE_DOC_ID=:ID"),
             .Number = data_.DISPOSITIVE_DOC_NUM, .Date = data_.DISPOSITIVE_DOC_DATE, .Type = type,
             .TitleTemplate = _strDocTitleTemplate, .NamesDocument = true,
             .ReadOnly = !(data_.RegJournalParams.FMainAccessRights & (2u | 4u)),
             .OwnTransaction = !Editable(), .ErrorCode = kReadCode}))
        data_.Changed = true;
}

// ---- Hooks --------------------------------------------------------------------------------------

void TDispositiveDocEditorForm::ChangeActivePage(int n)
{
    // `n` counts visible tabs from 0. A negative map entry means there is no such tab, so a
    // shortcut beyond the last one does nothing, and neither does choosing the current tab.
    if (n < 0 || n >= int(PageMap.size()) || PageMap[n] < 0 || PageMap[n] == PageControl->currentIndex())
        return;
    PageControl->setCurrentIndex(PageMap[n]);
}

// The query kind's code is used as the list type. Filters, joins and the last argument are
// ignored, since a list here depends on the document alone.
QString TDispositiveDocEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                  TFilterConditions, TJoins, const QString&)
{
    return Lists.Statement(fields, orderBy == TOrderBy::With, queryKind.Code());
}

// Passes on the key alone; the lists have no filter to apply.
void TDispositiveDocEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    Lists.Query(key);
}

// Record commands belong to the list object, which knows the grid and editor concerned.
void TDispositiveDocEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    Lists.RecordAction(actionClass);
}

// Answers the record count command and ignores other reports. If the count fails, the action is
// left without a message.
void TDispositiveDocEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    std::int64_t result = 0;
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !Lists.Count(result))
        return;
    // The cast relies on the exact type test above and must stay behind it.
    auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
    report->FormatMessage({Variant::FromInt64(result)});
    report->SetMessageReady(true);
    report->SetMessageOwner(this);
}

// Buttons are unbound while an action runs and bound again in `AfterAction`; the two calls have to
// stay paired.
void TDispositiveDocEditorForm::BeforeAction()
{
    Lists.BindButtons(false);
}

void TDispositiveDocEditorForm::AfterAction()
{
    Lists.BindButtons(true);
}

// The settings path is asked for with the opposite flag: the argument tells whether the path is
// for reading.
QString TDispositiveDocEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("DispositiveDocEditor"), !forSaving);
}

// Lets the base form take the settings first and then overrides some of them. Done the other way
// round, stored values could switch automatic querying off or bring back the saving of position,
// elements and main filters.
void TDispositiveDocEditorForm::SetSettings(const TDBExtFormSettings& settings)
{
    TDBExtForm::SetSettings(settings);
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// Restores the splitter after the base settings. This is skipped when size is not among the saved
// parts or the journal shows no tabs, since then there is nothing to divide.
void TDispositiveDocEditorForm::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    if (!(GetSaveFlags() & sfSize) || !BottomPanel->isVisibleTo(this))
        return;
    std::int32_t height = 0;
    if (s && s->ValueExists(QStringLiteral("TopPanelHeight")) && s->ReadIntegerDef(QStringLiteral("TopPanelHeight"), height, 0)
        && height > 0) {
        // The height is stored unscaled and scaled on reading. At a scale of 150% a stored 200
        // becomes 300, and a splitter 500 high leaves 200 for the tabs. Minimum heights win over
        // both figures.
        const int top = std::max(TopPanel->minimumHeight(), ScaleValue(height));
        Splitter->setSizes({top, std::max(BottomPanel->minimumHeight(), Splitter->height() - top)});
    }
}

// Saves the form's settings and the height of the upper panel, under the same conditions as
// `LoadSettings` reads it. With no flags, or with neither a store nor a path, it does nothing.
void TDispositiveDocEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (!flags || (!store && GetSettingsPath(true).isEmpty()))
        return;
    TDBExtForm::SaveSettings(flags, store);
    if (!(flags & sfSize) || !BottomPanel->isVisibleTo(this))
        return;
    // Holds a store opened here until the method ends; a store given by the caller is used without
    // taking ownership.
    std::unique_ptr<TBaseRegistryController> own;
    if (TBaseRegistryController* s = SettingsStoreOrOwn(store, true, own))
        s->WriteInteger(QStringLiteral("TopPanelHeight"), UnscaleValue(TopPanel->height()));
}
