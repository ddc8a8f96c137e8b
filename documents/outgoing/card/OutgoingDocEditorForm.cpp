/*
 * Builds and runs the card on which one outgoing document is entered, checked and stored. The
 * constructor makes the window, actions and field handlers, gives the lists their queries, fits
 * the card to the journal, loads defaults for a new document and shows the record, in an order
 * where later steps use the earlier ones. Checks read the fields into data_, and
 * CheckOutgoingDocData deepens them by level: the header, then storing a new document, then lists
 * and properties. List commands go to TOutgoingCardLists for the tab in front. A number taken for
 * a new document is given back in the destructor at the latest.
 */
#include "documents/outgoing/card/OutgoingDocEditorForm.h"

#include "documents/outgoing/card/OutgoingCardLists.h"
#include "framework/forms/MemoKeys.h"
#include "registers/SignedDocumentCard.h"

#include "documents/outgoing/register/OutgoingDocumentsQuery.h"
#include "properties/AddPropertiesPage.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/ActionGroupsMenu.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/FormSettingsStore.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DigitKeys.h"
#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "filters/Commonlocalfilters.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/ListWindowParts.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/Disr.h"
#include "lookups/DocumentCardParts.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "shell/Mainimages.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The register's code, under which the card's reads report their errors.
constexpr std::int32_t kWindowCode = 0xB015;
// Database errors of inserts, numbers and checks of a new document; of a stored one.
constexpr std::int32_t kInsertCode = 0x1B015;
constexpr std::int32_t kUpdateCode = 0x1B016;


const ResourceString _strOutgoingDocEdit{"OutgoingDocEditor", "Редагування даних про вихідний документ"};
const ResourceString _strOutgoingDocAdd{"OutgoingDocEditor", "Додавання даних про вихідний документ"};
const ResourceString _strDocumentGroup{"OutgoingDocEditor", "Вихідний документ"};
const ResourceString _strMainDoc{"OutgoingDocEditor", "Відповідь на вхідний номер"};
const ResourceString _strFrom{"OutgoingDocEditor", "від"};
const ResourceString _strFileNum{"OutgoingDocEditor", "Справа №"};
const ResourceString _strVolumeNum{"OutgoingDocEditor", "Том №"};
const ResourceString _strPageNum{"OutgoingDocEditor", "Аркуш №"};
const ResourceString _strVenality{"OutgoingDocEditor", "Корупція"};
const ResourceString _strOriginals{"OutgoingDocEditor", "Оригінали"};
const ResourceString _strAffirmationSheet{"OutgoingDocEditor", "Засвідчення"};
const ResourceString _strExecutivesSheet{"OutgoingDocEditor", "Підготовка"};
const ResourceString _strAdjustmentSheet{"OutgoingDocEditor", "Узгодження"};
const ResourceString _strDeliverySheet{"OutgoingDocEditor", "Розсилання"};
const ResourceString _strAddPropertiesSheet{"OutgoingDocEditor", "Додаткові реквізити"};
const ResourceString _strAffirmationGroup{"OutgoingDocEditor", "Перелік осіб, що засвідчили документ"};
const ResourceString _strExecutivesGroup{"OutgoingDocEditor", "Перелік осіб, що підготували документ"};
const ResourceString _strAdjustmentGroup{"OutgoingDocEditor", "Перелік осіб, що узгодили документ"};
const ResourceString _strDeliveryGroup{"OutgoingDocEditor", "Список розсилання документа"};
const ResourceString _strAddPropertiesGroup{"OutgoingDocEditor", "Додаткові реквізити документа"};
// The place takes the limit as a date, or as a date with its time where the journal keeps times;
// see checkHeader.
const ResourceString _strRegisterDocDateEM1{"OutgoingDocEditor", "Дата реєстрації документа не може бути раніш за %s."};
const ResourceString _strRegisterDocDateEM2{"OutgoingDocEditor",
                                            "Дата реєстрації документа не може бути пізніша за %s."};
const ResourceString _strOutgoingDocEM1{"OutgoingDocEditor", "Невірний номер вихідного документа."};
const ResourceString _strOutgoingDocEM2{"OutgoingDocEditor", "Не визначено тип вихідного документа."};
const ResourceString _strOutgoingDocEM3{"OutgoingDocEditor", "Не визначено номер документа, на який надається відповідь."};
const ResourceString _strOutgoingDocEM4{"OutgoingDocEditor", "Не визначено зміст вихідного документа."};
const ResourceString _strOutgoingDocEM5{"OutgoingDocEditor", "Не визначено кількість сторінок вихідного документа."};
const ResourceString _strOutgoingDocEM6{"OutgoingDocEditor", "Вихідний документ з номером %u вже зареєстровано у %u році."};
const ResourceString _strOutgoingDocEM7{"OutgoingDocEditor", "Не визначено жодного адресата."};
const ResourceString _strOutgoingDocEM8{"OutgoingDocEditor", "Не визначено жодної посадової особи, що засвідчила документ."};
const ResourceString _strOutgoingDocEM9{"OutgoingDocEditor", "Не визначено жодної посадової особи, що підготувала документ."};
const ResourceString _strOutgoingDocEM11{
    "OutgoingDocEditor", "Не визначено класифікацію вихідного документа за додатковим класифікатором."};
const ResourceString _strOutgoingDocEM12{"OutgoingDocEditor",
                                         "Не визначено справу вихідного документа за номенклатурою справ."};
const ResourceString _strOutgoingDocEM13{"OutgoingDocEditor", "Не визначено жодної посадової особи, що погодила документ."};
// Joined to one of the messages about missing items to turn it into a question, hence the line
// break in front.
const ResourceString _strConfirmEnteredData{"OutgoingDocEditor", "\r\nВи дійсно бажаєте зберегти ці дані?"};

// The tabs of the lists in page order, with the list index (the Tag) each one shows.
constexpr int kListTags[4] = {0, 1, 2, 4};

using rz::lookups::YearOf;

template <class T> T* control(QWidget* parent, const char* name, const char* hint)
{
    return rz::lookups::CardEntry<T>(parent, name, hint);
}

QLabel* caption(QWidget* parent, const ResourceString& text, QWidget* buddy)
{
    return rz::lookups::CardCaption(parent, text, buddy);
}

} // namespace

TOutgoingDocEditorForm::TOutgoingDocEditorForm(TOutgoingDocData& data, QWidget* owner, TIBDatabase* database,
                                               TIBTransaction* transaction)
    : TSignedDocumentCardForm(owner, database != nullptr, database, transaction, 57, true, nullptr), data_(data),
      number_(OutgoingDocumentsQuery::FreeNumberProcedures(), kInsertCode),
      lists_(std::make_unique<TOutgoingCardLists>(*this))
{
    setObjectName(QStringLiteral("OutgoingDocEditorForm"));
    HelpContext = 57;
    // Creates the grids by way of buildBottom, so it must come before buildActions, which gives
    // them menus and double clicks, and before SetUp, which gives them queries.
    buildWindow();
    buildActions();
    bindFieldHandlers();
    // Exists only with a data module, so DoRecordAction and DoLocalReportAction test
    // LocalDataModule before anything of theirs gets to this query.
    if (LocalDataModule)
        checkQuery_ = LocalDataModule->AddQuery(false, true, 0);
    lists_->SetUp();
    shapeCard();
    // Follows shapeCard, which has bound the look-up fields to the document's values by then.
    if (!data_.HasId())
        applyDefaults();
    const TOutgoingDocEditorDefaults& defaults = GetApplicationSettings().EditorsSettings.OutgoingDocsEditor;
    // A number is proposed only when the settings ask for it and the new document has a date but
    // no number. Taking one holds it, so a number already given is not replaced.
    if (!data_.HasId() && defaults.CalculateDocNum && Trunc(data_.OUTGOING_DOC_DATE) != 0
        && data_.OUTGOING_DOC_NUM == 0) {
        const std::int32_t number = TakeFreeOutgoingNumber(YearOf(data_.OUTGOING_DOC_DATE));
        // A negative answer means that no number was got; 0 is kept instead, and showRecord leaves
        // the field empty for it.
        data_.OUTGOING_DOC_NUM = number < 0 ? 0 : number;
    }
    // Comes after the defaults and the number, so that the fields show them from the start.
    showRecord();
    addCardActions();
    ApplyEditRights();
    DocDateEdit->setFocus();
}

TOutgoingDocEditorForm::~TOutgoingDocEditorForm()
{
    // A card freed without closing holds no number back either.
    ReleaseFreeOutgoingNumber();
}

// ---- The window ---------------------------------------------------------------------------------

void TOutgoingDocEditorForm::buildWindow()
{
    setMinimumSize(ScaleValue(548), ScaleValue(522));
    // The four builders are callbacks of the shared frame, each filling its own members. takeFrame
    // follows at once, before the splitter and the originals button are used below.
    const rz::documents::TSignedCardFrame frame = rz::documents::BuildSignedCardFrame(
        this, _strDocumentGroup, "DocumentGroupBox", _strOriginals, [this] { return buildHeader(); },
        [this] { return buildTop(); }, [this] { return buildBottom(); }, [this] { return buildFooter(); });
    takeFrame(frame);
    // The lists take what the window grows by; the content keeps its height.
    Splitter->setStretchFactor(0, 0);
    Splitter->setSizes({ScaleValue(120), ScaleValue(300)});
    extents_ = new TSplitterExtents(this);
    extents_->Watch(Splitter);
    acOriginals = CreateDialogAction(this, "acOriginals", _strOriginals, _strOriginals, QKeySequence(Qt::Key_F12));
    // setShortcuts replaces the whole set, so F12 has to be named again beside Ctrl+O.
    acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    // Without a registered window for the originals the command stays off.
    acOriginals->setEnabled(IsWindowRegistered(wcDocOriginalsList));
    connect(acOriginals, &QAction::triggered, this, [this] { RunUserAction(this, [this] { acOriginalsExecute(); }); });
    BindActionButton(OriginalsButton, acOriginals);
    resize(ScaleValue(556), ScaleValue(600));
    // This veto lets each page change pass; the object is kept because the card changes pages
    // through its Select and Show.
    pageVeto_ = new TPageChangeVeto(PageControl, [](int) { return true; });
    // Alt+1 ... Alt+5 go to the n-th visible tab.
    for (int n = 0; n < 5; ++n) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + n)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, n] {
            // PageMap is read when the key is pressed, since shapeCard fills it only after this.
            // It holds the page numbers of the visible tabs: with the second page hidden, Alt+2
            // goes to page 2, the third one. A negative entry means there is no n-th tab.
            if (PageMap[n] >= 0)
                pageVeto_->Select(PageMap[n]);
        });
        addAction(action);
    }
}

QWidget* TOutgoingDocEditorForm::buildHeader()
{
    HeaderPanel = new QWidget(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(HeaderPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    DocDateEdit = control<TLazyEdit>(HeaderPanel, "DocDateEdit", "Дата реєстрації вихідного документа");
    DocDateEdit->setMaxLength(10);
    DocTimeEdit = control<TLazyEdit>(HeaderPanel, "DocTimeEdit", "Час реєстрації вихідного документа");
    DocNumberEdit = control<TLazyEdit>(HeaderPanel, "DocNumberEdit", "Порядковий номер вихідного документа");
    DocTypeEdit = control<TLookUpEdit>(HeaderPanel, "DocTypeEdit", "Тип вихідного документа");
    DocTypeEdit->SetDataNeeded(true);
    NomenclatureCodeEdit = control<TLookUpEdit>(HeaderPanel, "NomenclatureCodeEdit", "Індекс справи за номенклатурою");
    NomenclatureCodeEdit->SetDataNeeded(true);
    NomenclatureNameEdit = control<TLookUpEdit>(HeaderPanel, "NomenclatureNameEdit", "Справа за номенклатурою справ");
    NomenclatureNameEdit->SetDataNeeded(true);
    // Shows another text of the same case than the code field does; both fields stand for the one
    // NOMENCLATURE_ID.
    NomenclatureNameEdit->SetTextIndex(1);
    AddClassifyEdit = control<TLookUpEdit>(HeaderPanel, "AddClassifyEdit", "Додаткова класифікація документа");
    MainDocNumEdit = control<TLazyEdit>(HeaderPanel, "MainDocNumEdit", "Номер вхідного документа, на який надається відповідь");
    MainDocNumEdit->setMaxLength(50);
    MainDocDateEdit = control<TLazyEdit>(HeaderPanel, "MainDocDateEdit", "Дата вхідного документа, на який надається відповідь");
    MainDocDateEdit->setMaxLength(10);
    rz::documents::FixDateWidths(this, {DocDateEdit, DocTimeEdit, DocNumberEdit, MainDocDateEdit});
    // Each row its own line, so that a long caption never squeezes the short fields of another.
    AddClassifyLabel = rz::documents::LayOutSignedCardHeader(
        this, HeaderPanel, [grid](int row, QHBoxLayout* layout) { grid->addLayout(layout, row, 0); }, DocDateEdit,
        DocTimeEdit, DocNumberEdit, DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit);
    auto* fourth = new QHBoxLayout;
    fourth->addWidget(caption(HeaderPanel, _strMainDoc, MainDocNumEdit));
    fourth->addWidget(MainDocNumEdit, 1);
    fourth->addWidget(caption(HeaderPanel, _strFrom, MainDocDateEdit));
    fourth->addWidget(MainDocDateEdit);
    grid->addLayout(fourth, 3, 0);
    return HeaderPanel;
}

QWidget* TOutgoingDocEditorForm::buildTop()
{
    const rz::lookups::TDocumentCardTop top =
        rz::lookups::BuildDocumentCardTop(this, "Кількість аркушів документа", "Додатки до документа");
    TopPanel = top.Panel;
    ContentMemo = top.Content;
    PagesEdit = top.Pages;
    AddinsEdit = top.Addins;
    return TopPanel;
}

QWidget* TOutgoingDocEditorForm::buildBottom()
{
    BottomPanel = rz::documents::BuildCardTabsPanel(this, PageControl);
    // The rows are in tab order, and the first four must match kListTags, because the page number
    // picks the list. Each row points to the member that receives its sheet.
    const struct {
        QWidget** sheet;
        const char* name;
        const ResourceString& tab;
        const ResourceString& group;
    } pages[] = {{&AffirmationSheet, "AffirmationSheet", _strAffirmationSheet, _strAffirmationGroup},
                 {&ExecutivesSheet, "ExecutivesSheet", _strExecutivesSheet, _strExecutivesGroup},
                 {&AdjustmentSheet, "AdjustmentSheet", _strAdjustmentSheet, _strAdjustmentGroup},
                 {&DeliverySheet, "DeliverySheet", _strDeliverySheet, _strDeliveryGroup},
                 {&AddPropertiesSheet, "AddPropertiesSheet", _strAddPropertiesSheet, _strAddPropertiesGroup}};
    for (const auto& p : pages) {
        *p.sheet = new QWidget(PageControl);
        (*p.sheet)->setObjectName(QString::fromLatin1(p.name));
        auto* box = new QGroupBox(p.group, *p.sheet);
        auto* sheetLayout = new QVBoxLayout(*p.sheet);
        sheetLayout->addWidget(box);
        // The properties' page is known by the address of its member. Its box is kept because
        // CreateAddPropertiesPage gets it later.
        if (p.sheet == &AddPropertiesSheet) {
            box->setObjectName(QStringLiteral("AddPropertiesBox"));
            AddPropertiesBox = box;
        }
        const int page = PageControl->addTab(*p.sheet, p.tab);
        // Pages 0 to 3 get a list by way of kListTags, so page 3 builds list 4, the mailing list;
        // page 4 gets none.
        if (page < 4)
            lists_->Build(kListTags[page], box);
    }
    // A list is read when its tab comes to the front; the additional properties have none.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) {
        // Qt reports -1 when no tab is current. The connection is made after the loop, since
        // adding the first tab already changes the current page and would start a read too early.
        if (page >= 0 && page < 4)
            RunUserAction(this, [this] { RefreshRecords(Variant(), nullptr, true); });
    });
    return BottomPanel;
}

QWidget* TOutgoingDocEditorForm::buildFooter()
{
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("FooterPanel"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    FileNumEdit = control<TLazyEdit>(footer, "FileNumEdit", "Номер справи, до якої підшито документ");
    FileNumEdit->setMaxLength(20);
    VolumeNumEdit = control<TLazyEdit>(footer, "VolumeNumEdit", "Номер тому справи");
    VolumeNumEdit->setMaxLength(10);
    PageNumEdit = control<TLazyEdit>(footer, "PageNumEdit", "Номер аркуша у справі");
    VenalityInfoBox = control<TLazyCheckBox>(footer, "VenalityInfoBox", "Містить інформацію про факти корупції");
    VenalityInfoBox->setText(_strVenality);
    // The pairs hold pointers to the captions, so the resource strings are not copied. The fields
    // share the spare width, and the check box added after them keeps its own size.
    for (const auto& [text, edit] : {std::pair{&_strFileNum, FileNumEdit}, std::pair{&_strVolumeNum, VolumeNumEdit},
                                     std::pair{&_strPageNum, PageNumEdit}}) {
        row->addWidget(caption(footer, *text, edit));
        row->addWidget(edit, 1);
    }
    row->addWidget(VenalityInfoBox);
    return footer;
}

// ---- Opening ------------------------------------------------------------------------------------

void TOutgoingDocEditorForm::shapeCard()
{
    // Fits the window to the journal: masks, the classification row, the tabs in use and the
    // look-up bindings. It needs the widgets of buildWindow and fills PageMap for the Alt keys.
    const TRegJournalWorkParams& journal = data_.RegJournalParams;
    const auto& settings = GetApplicationSettings();
    SetCardCaption((data_.HasId() ? _strOutgoingDocEdit : _strOutgoingDocAdd).toString() + QStringLiteral(" - ")
                   + journal.FName);
    if (settings.DateMaskedEdit)
        for (TLazyEdit* e : {DocDateEdit, MainDocDateEdit})
            e->SetEditMask(DateEditMask);
    if (settings.TimeMaskedEdit)
        DocTimeEdit->SetEditMask(TimeEditMask);
    const std::int32_t classifyMode = rz::documents::ShowAddClassification(journal, AddClassifyLabel, AddClassifyEdit);
    // Mode 0 means the journal has no additional classification, so the window gives up the height
    // of that row. Unscaled, the minimum goes from 522 to 492 and the height from 600 to 570.
    if (classifyMode == 0) {
        const int lower = ScaleValue(30);
        setMinimumHeight(minimumHeight() - lower);
        resize(width(), height() - lower);
    }
    // Writes the page numbers of the list tabs in use into PageMap; the result is the next free
    // place there.
    int next = rz::documents::ShowUsedListTabs(PageControl, journal, 4, [](int page) { return kListTags[page]; },
                                               PageMap.data());
    // The properties' tab shows, as the last, when the journal binds properties to its documents.
    PropertiesFrame = CreateAddPropertiesPage(
        {.Card = this, .Pages = PageControl, .Page = AddPropertiesSheet, .Box = AddPropertiesBox,
         .Database = LocalDataModule ? Database : nullptr,
         .Transaction = LocalDataModule ? LocalDataModule->GetTransaction() : nullptr, .RegJournalId = journal.Id,
         .ObjectType = aptOutgoingDoc,
         .ObjectDate = data_.OUTGOING_DOC_DATE != 0 ? data_.OUTGOING_DOC_DATE : data_.CREATION_DATE,
         .ObjectId = data_.HasId() ? data_.Id : Null(), .CancelAction = acCancel,
         .ErrorWindowCode = kWindowCode});
    // Page 4 takes the place after the list tabs. With two of these in use it goes to PageMap[2],
    // and Alt+3 reaches it.
    if (AddPropertiesBound(PropertiesFrame))
        PageMap[next++] = 4;
    // Gets the number of visible tabs and the first of them. LoadSettings and SaveSettings later
    // ask whether BottomPanel is hidden.
    rz::documents::ShowCardTabs(BottomPanel, PageControl, next, PageMap[0]);
    // Where the journal keeps times, Tab stops at the time field; elsewhere ClickFocus leaves it
    // to the mouse.
    DocTimeEdit->setFocusPolicy(journal.UseOnLineAccounting() ? Qt::StrongFocus : Qt::ClickFocus);
    // The fields work on the look-up values in the document's data, which is why checkHeader tests
    // the keys there without reading these fields first.
    bindHeaderLookUps<TAddOutgoingDocClassifyLookUp>(data_.RegJournalParams, data_.DOC_TYPE_ID, data_.NOMENCLATURE_ID,
                                                     data_.ADD_OUTGOING_DOC_CLASSIFY_ID);
}

// The type and the case the editor settings name by their codes; a code that finds nothing
// leaves its field empty.
void TOutgoingDocEditorForm::applyDefaults()
{
    const TOutgoingDocEditorDefaults& defaults = GetApplicationSettings().EditorsSettings.OutgoingDocsEditor;
    rz::lookups::LoadDocumentCardDefaults(this, Database, data_.RegJournalParams,
                                          {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit},
                                          defaults.DefDocTypeCode, defaults.DefNomenclatureCode);
}

void TOutgoingDocEditorForm::showRecord()
{
    // In the dates and numbers below 0 stands for not given, and the field stays blank instead of
    // showing a zero.
    const TOutgoingDocData& d = data_;
    const bool onLine = d.RegJournalParams.UseOnLineAccounting();
    // A TDateTime has the day in its whole part and the time in its fraction: 45000.5 is a day at
    // noon, so Trunc tells whether there is a date and Frac whether there is a time.
    if (Trunc(d.OUTGOING_DOC_DATE) != 0)
        DocDateEdit->setText(DateToStr(d.OUTGOING_DOC_DATE));
    // With on-line accounting a fraction of 0 is midnight and is shown; otherwise it counts as no
    // time.
    if (Frac(d.OUTGOING_DOC_DATE) != 0 || onLine)
        DocTimeEdit->setText(TimeToStr(d.OUTGOING_DOC_DATE));
    // Shown unsigned, to match the %u with which the field is read back.
    if (d.OUTGOING_DOC_NUM != 0)
        DocNumberEdit->setText(QString::number(std::uint32_t(d.OUTGOING_DOC_NUM)));
    // These fields are bound to the data already and only need their text brought up to date.
    for (TLookUpEdit* e : {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit})
        e->UpdateText();
    MainDocNumEdit->setText(d.INCOMING_DOC_NUM);
    if (Trunc(d.INCOMING_DOC_DATE) != 0)
        MainDocDateEdit->setText(DateToStr(d.INCOMING_DOC_DATE));
    ContentMemo->setPlainText(d.DOC_CONTENT);
    if (d.PAGES_COUNT != 0)
        PagesEdit->setText(QString::number(d.PAGES_COUNT));
    AddinsEdit->setText(d.DOC_ATTACHMENT);
    FileNumEdit->setText(d.FILE_NUMBER);
    VolumeNumEdit->setText(d.VOLUME_NUMBER);
    if (d.PAGE_NUMBER != 0)
        PageNumEdit->setText(QString::number(d.PAGE_NUMBER));
    VenalityInfoBox->setChecked(d.VENALITY_INFO != 0);
}

// A document being registered is worked on with the right to register, a stored one with the
// right to edit.
bool TOutgoingDocEditorForm::editable() const
{
    const std::uint32_t rights = data_.RegJournalParams.FMainAccessRights;
    // Bit 4 is asked for a stored document and bit 2 for a new one, so with rights 2 a new
    // document can be filled in but a stored one only viewed. The original id decides, because
    // InsertOutgoingDocument sets Id while the card is still registering.
    return data_.HasOriginalId() ? (rights & 4u) != 0 : (rights & 2u) != 0;
}

void TOutgoingDocEditorForm::ApplyEditRights()
{
    const bool canEdit = editable() && !data_.ReadOnly;
    SetViewOnly(!canEdit);
    // Where the journal fixes the date to the current one, date and time stay locked even for a
    // user who may edit. checkHeader takes this lock as the sign to skip its date checks.
    const bool dateFixed = !canEdit || data_.RegJournalParams.FRegisterDateRestriction.IsFixedToCurrent();
    DocDateEdit->setReadOnly(dateFixed);
    DocTimeEdit->setReadOnly(dateFixed);
    for (TLazyEdit* e : {DocNumberEdit, MainDocNumEdit, MainDocDateEdit, PagesEdit, AddinsEdit, FileNumEdit,
                         VolumeNumEdit, PageNumEdit})
        e->setReadOnly(!canEdit);
    for (TLookUpEdit* e : {DocTypeEdit, NomenclatureCodeEdit, NomenclatureNameEdit, AddClassifyEdit})
        e->setReadOnly(!canEdit);
    ContentMemo->setReadOnly(!canEdit);
    VenalityInfoBox->SetReadOnly(!canEdit);
    // More than a button state: CheckOutgoingDocData reads a disabled acCommit as nothing to check
    // or store.
    acCommit->setEnabled(canEdit);
    OkButton->setEnabled(canEdit);
    if (PropertiesFrame)
        PropertiesFrame->SetReadOnly(!canEdit);
    // Items are added only while the document may be worked on; otherwise they are only viewed.
    if (canEdit)
        SupportedActions.Add<TDBFAddRecord>();
    else
        SupportedActions.Remove<TDBFAddRecord>().Remove<TDBFDuplicateRecord>().Remove<TDBFDeleteRecord>();
}

// ---- The number ---------------------------------------------------------------------------------

std::int32_t TOutgoingDocEditorForm::TakeFreeOutgoingNumber(std::int32_t year)
{
    // number_ keeps the held number between taking and releasing, so both have to go through it. A
    // negative result means that none was got, and the callers test for it.
    return rz::documents::TakeCardNumber(this, number_, data_.RegJournalParams.Id, year);
}

void TOutgoingDocEditorForm::ReleaseFreeOutgoingNumber()
{
    rz::documents::ReleaseCardNumber(this, number_, data_.RegJournalParams.Id);
}

// ---- Checks -------------------------------------------------------------------------------------

bool TOutgoingDocEditorForm::refuse(const QString& message, QWidget* focus)
{
    // The answer is always false, so a check can show its message and end in one return.
    ShowMessageBox(this, message, MB_OK | MB_ICONERROR, focus);
    return false;
}

void TOutgoingDocEditorForm::showPage(int index)
{
    pageVeto_->Show(index);
}

bool TOutgoingDocEditorForm::checkHeader()
{
    // The checks stop at the first refusal. Values read up to then stay in data_, so a false
    // answer does not mean the document's data is as it was before.
    TOutgoingDocData& d = data_;
    const TRegJournalWorkParams& journal = d.RegJournalParams;
    // A locked date could not be corrected by the user, so the date, the journal's term and the
    // register restriction are skipped together.
    if (!DocDateEdit->isReadOnly()) {
        // Both fields write into the one OUTGOING_DOC_DATE, so the date check keeps the time
        // (TClearTime::No) and the time check keeps the day (TClearDate::No).
        if (!CheckDateEdit(this, DocDateEdit, &d.OUTGOING_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
            || !CheckTimeEdit(this, DocTimeEdit, &d.OUTGOING_DOC_DATE,
                              journal.UseOnLineAccounting() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                              TClearDate::No))
            return false;
        // A term whose whole part is 0 sets no limit. With a start of 10 March, a document of 9
        // March is refused and the message names 10 March.
        if (Trunc(journal.FDocViewTerm.StartTerm) != 0 && journal.FDocViewTerm.StartTerm > d.OUTGOING_DOC_DATE)
            return refuse(Format(_strRegisterDocDateEM1, {Variant(DateToStr(journal.FDocViewTerm.StartTerm))}),
                          DocDateEdit);
        if (Trunc(journal.FDocViewTerm.StopTerm) != 0 && d.OUTGOING_DOC_DATE > journal.FDocViewTerm.StopTerm)
            return refuse(Format(_strRegisterDocDateEM2, {Variant(DateToStr(journal.FDocViewTerm.StopTerm))}),
                          DocDateEdit);
        TDateTime bound = 0;
        const bool keepsTimes = journal.UseOnLineAccounting();
        // Place answers below zero for a date too early, above zero for one too late and 0 for an
        // allowed one, and puts the limit to be named in the message into bound.
        const int place = journal.FRegisterDateRestriction.Place(d.OUTGOING_DOC_DATE, d.CREATION_DATE, keepsTimes, bound);
        if (place != 0)
            return refuse(Format(place < 0 ? _strRegisterDocDateEM1 : _strRegisterDocDateEM2,
                                 {Variant(keepsTimes ? DateTimeToStr(bound) : DateToStr(bound))}),
                          DocDateEdit);
    }
    // The same check runs when the field is left, but the user may never have been in it.
    if (!DocNumberEditCanSetNextControl())
        return false;
    // Numbers are compared within one journal and one year, so the date has to be settled before
    // this point.
    const std::int32_t year = YearOf(d.OUTGOING_DOC_DATE);
    if (!rz::documents::CheckNumberFree(
            this, checkQuery_->Query(),
            QStringLiteral("SELECT COUNT(*) AS RESULT FROM OUTGOING_DOCUMENTS_VIEW WHERE OUTGOING_DOC_ID!=:ID "
                           "AND REG_JOURNAL_ID=:JOURNAL AND OUTGOING_DOC_YEAR=:YEAR AND OUTGOING_DOC_NUM=:NUM"),
            d.Id, journal.Id, year, d.OUTGOING_DOC_NUM, _strOutgoingDocEM6, DocNumberEdit,
            d.HasId() ? kUpdateCode : kInsertCode))
        return false;
    if (d.DOC_TYPE_ID.Key.IsEmptyOrNull())
        return refuse(_strOutgoingDocEM2, DocTypeEdit);
    if (d.NOMENCLATURE_ID.Key.IsEmptyOrNull())
        return refuse(_strOutgoingDocEM12, NomenclatureCodeEdit);
    // An empty classification is not refused outright: the journal's mode decides whether it is
    // accepted.
    if (d.ADD_OUTGOING_DOC_CLASSIFY_ID.Key.IsEmptyOrNull()
        && !rz::lookups::AddClassificationAccepted(this, journal.GetAddDocClassifyMode(), _strOutgoingDocEM11, AddClassifyEdit))
        return false;
    // Read before the date, because it decides whether the date may be empty: with a number the
    // date is required, without one it may be missing.
    d.INCOMING_DOC_NUM = MainDocNumEdit->text().trimmed();
    if (!CheckDateEdit(this, MainDocDateEdit, &d.INCOMING_DOC_DATE,
                       d.INCOMING_DOC_NUM.isEmpty() ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr, TClearTime::Yes))
        return false;
    // The other half of the rule: a date without a number is refused too, so the answered document
    // has both or neither.
    if (Trunc(d.INCOMING_DOC_DATE) != 0 && d.INCOMING_DOC_NUM.isEmpty())
        return refuse(_strOutgoingDocEM3, MainDocNumEdit);
    // Trimmed first, so a content of blanks and line breaks alone counts as empty.
    d.DOC_CONTENT = ContentMemo->toPlainText().trimmed();
    if (d.DOC_CONTENT.isEmpty())
        return refuse(_strOutgoingDocEM4, ContentMemo);
    if (!PagesEditCanSetNextControl())
        return false;
    d.DOC_ATTACHMENT = AddinsEdit->text().trimmed();
    d.FILE_NUMBER = FileNumEdit->text().trimmed();
    d.VOLUME_NUMBER = VolumeNumEdit->text().trimmed();
    if (!PageNumEditCanSetNextControl())
        return false;
    d.VENALITY_INFO = VenalityInfoBox->isChecked() ? 1 : 0;
    return true;
}

std::int32_t TOutgoingDocEditorForm::ListItemsCount(int tag)
{
    return lists_->Count(tag);
}

bool TOutgoingDocEditorForm::checkLists()
{
    const TRegJournalWorkParams& journal = data_.RegJournalParams;
    for (int page = 0; page < 4; ++page) {
        const int tag = kListTags[page];
        const std::int32_t usage = journal.GetDocListUsage(tag);
        // Below 2 an empty list is accepted, 2 asks the user to confirm it, and 3 refuses it.
        if (usage < 2)
            continue;
        std::int32_t count = 0;
        try {
            count = ListItemsCount(tag);
        } catch (const EIBError& e) {
            // When Count throws it has not reached its own Close, so the shared query is closed
            // here.
            checkQuery_->Query()->Close();
            ProcessDatabaseError(LocalDataModule, e, data_.HasId() ? kUpdateCode : kInsertCode, this, {}, true);
            return false;
        }
        if (count != 0)
            continue;
        // Chosen by tag and not by page; the mailing list's 4 falls to the last branch.
        const ResourceString& message = tag == 0   ? _strOutgoingDocEM8
                                        : tag == 1 ? _strOutgoingDocEM9
                                        : tag == 2 ? _strOutgoingDocEM13
                                                   : _strOutgoingDocEM7;
        // The list asked for comes to the front with its grid focused.
        if (usage == 3) {
            showPage(page);
            return refuse(message, lists_->Grid(tag));
        }
        // The second button, No, is the default, so pressing Enter at once does not let a missing
        // list through. A yes goes on to the next list.
        if (ShowMessageBox(this, message.toString() + _strConfirmEnteredData.toString(),
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
            showPage(page);
            lists_->Grid(tag)->setFocus();
            return false;
        }
    }
    return true;
}

bool TOutgoingDocEditorForm::CheckOutgoingDocData(int level)
{
    // The levels build on each other: 1 checks the header, 2 also stores a new document, 3 also
    // checks the lists and properties. A card that cannot commit answers true at once, so commands
    // that only view can go on.
    if (!acCommit->isEnabled())
        return true;
    if (!checkHeader())
        return false;
    if (level == 1)
        return true;
    // The header has just passed, so true skips the second check that InsertOutgoingDocument would
    // otherwise ask for by calling back with level 1.
    if (!InsertOutgoingDocument(true))
        return false;
    if (level == 2)
        return true;
    // Must follow the storing, since the lists are counted in the database by the document's id.
    // Properties are checked only where the journal binds them.
    return checkLists() && (!AddPropertiesBound(PropertiesFrame) || PropertiesFrame->CheckData());
}

bool TOutgoingDocEditorForm::InsertOutgoingDocument(bool skipCheck)
{
    // A document with an id is left as it is, so calling this again inserts nothing twice; changes
    // to a stored document are not written here.
    if (data_.HasId())
        return true;
    if (!skipCheck && !CheckOutgoingDocData(1))
        return false;
    const TOutgoingDocData& d = data_;
    TIBQuery* q = checkQuery_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral(
            "SELECT * FROM WF$INSOUTGOINGDOCUMENT(NULL,:JOURNALID,:DOCDATE,:DOCNUM,:NOMENCLATUREID,:DOCTYPEID,"
            ":ADDCLASSIFYID,:INCOMENUM,:INCOMEDATE,:CONTENT,:PAGES,:ATTACHMENT,:FILENUM,:VOLUMENUM,:PAGENUM,:VENALITY,"
            ":CREATIONDATE)"));
        // Without an incoming number both the number and its date go in as null.
        const bool answers = !d.INCOMING_DOC_NUM.isEmpty();
        // Set by position and not by name, so the order must follow the parameters of the
        // statement: Params(0) is JOURNALID and Params(15) CREATIONDATE. A value added to one has
        // to be added at the same place in the other.
        const Variant values[] = {d.RegJournalParams.Id,
                                  DateTimeToVariant(d.OUTGOING_DOC_DATE),
                                  Variant(d.OUTGOING_DOC_NUM),
                                  IdToVariant(VarToId(d.NOMENCLATURE_ID.Key)),
                                  IdToVariant(VarToId(d.DOC_TYPE_ID.Key)),
                                  IdToVariant(VarToId(d.ADD_OUTGOING_DOC_CLASSIFY_ID.Key)),
                                  answers ? Variant(d.INCOMING_DOC_NUM) : Variant::Null(),
                                  answers ? DateTimeToVariant(d.INCOMING_DOC_DATE) : Variant::Null(),
                                  Variant(d.DOC_CONTENT),
                                  Variant(d.PAGES_COUNT),
                                  StrToVariant(d.DOC_ATTACHMENT),
                                  StrToVariant(d.FILE_NUMBER),
                                  StrToVariant(d.VOLUME_NUMBER),
                                  IdToVariant(d.PAGE_NUMBER),
                                  Variant(d.VENALITY_INFO != 0 ? 1 : 0),
                                  DateTimeToVariant(d.CREATION_DATE)};
        int i = 0;
        for (const Variant& v : values)
            q->Params(i++).SetValue(v);
        q->Open();
        // From here on HasId is true, and list items and originals can refer to the document.
        data_.Id = Variant(q->FieldByName(QStringLiteral("OUTGOING_DOC_ID")).AsInteger());
        q->Close();
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, kInsertCode, this, {}, true);
        return false;
    }
    // Reached only after a successful insert; a failure leaves neither an id nor the mark.
    data_.Changed = true;
    return true;
}

// ---- Closing ------------------------------------------------------------------------------------

bool TOutgoingDocEditorForm::CloseQuery()
{
    // The additional properties' values go into the register's transaction, which commits them
    // with the document; a change of them alone is a change of the document.
    return rz::lookups::CloseHoldingNumber(
        this, ExecResult, number_, [this] { ReleaseFreeOutgoingNumber(); },
        [this] { return CheckOutgoingDocData(3) && SaveAddProperties(PropertiesFrame, data_.Id, data_.Changed); },
        [this] { return data_.HasOriginalId() && data_.IsModified(); }, data_.HELD_NUMBER, data_.HELD_YEAR);
}

QString TOutgoingDocEditorForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("OutgoingDocEditor"), !forSaving);
}

// ---- Lists --------------------------------------------------------------------------------------

void TOutgoingDocEditorForm::buildActions()
{
    rz::pickers::NewWindowActions(this, acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord,
                                  acRecordActionsList, acRecordsCount, acRefreshRecords, acSaveSettings,
                                  acResetSettings, acActivateDataGrid);
    acAddRecord->setIcon(ShellPicture(QStringLiteral("record-add")));
    acEditRecord->setIcon(ShellPicture(QStringLiteral("record-edit")));
    acDeleteRecord->setIcon(ShellPicture(QStringLiteral("record-delete")));
    // Creates the two manager actions before the menu is put together and the grids are given
    // them.
    rz::pickers::NewGridActions(this, nullptr, acColManager, acSortManager);
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    AddActionGroups(PopupMenu, {{acAddRecord, acDuplicateRecord, acEditRecord, acDeleteRecord}, {acRecordActionsList},
                                {acRecordsCount}, {acSortManager, acColManager}, {acRefreshRecords}});
    // Each list's buttons show the pictures of the commands they run on the list of their tab.
    lists_->BindButtons(acAddRecord, acEditRecord, acDeleteRecord);
    for (int list : TOutgoingCardLists::kLists) {
        TDBExtGrid* grid = lists_->Grid(list);
        // With this policy Qt only signals the request for a menu, which lets the four grids share
        // the one PopupMenu.
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        PopUpGridMenu(this, grid, PopupMenu, {acColManager, acSortManager}, nullptr);
        TriggerOnDoubleClick(grid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    }
}

int TOutgoingDocEditorForm::ActiveList() const
{
    // Answers the list index of the tab in front: page 3 gives 4. The properties' page, a hidden
    // tab or no tab at all give -1, at which the callers do nothing.
    const int page = PageControl->currentIndex();
    if (page < 0 || page >= 4 || !PageControl->isTabVisible(page))
        return -1;
    return kListTags[page];
}

TDBExtGrid* TOutgoingDocEditorForm::ListGrid(int list) const
{
    return lists_->Grid(list);
}

QString TOutgoingDocEditorForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                               TFilterConditions, TJoins, const QString&)
{
    // The code of the query kind is the list index: 0, 1, 2 and 4 give a statement, while 3 gives
    // an empty text. Filters and joins are not used, as a list is bound to its document alone.
    const int list = queryKind.Code();
    if (list != TOutgoingCardLists::kMailingList && (list < 0 || list > 2))
        return {};
    return lists_->BuildQueryText(fields, orderBy == TOrderBy::With, list);
}

void TOutgoingDocEditorForm::QueryData(TDBFormFilter*, const Variant& key, QObject*, bool)
{
    // Reads only the list in front, whatever filter is passed; the other lists wait until their
    // tabs are shown.
    const int list = ActiveList();
    if (list < 0 || !LocalDataModule)
        return;
    try {
        lists_->QueryData(list, key);
    } catch (const EIBError& e) {
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, {}, true);
    }
}

void TOutgoingDocEditorForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    const int list = ActiveList();
    if (list >= 0 && LocalDataModule)
        lists_->DoRecordAction(list, actionClass);
}

void TOutgoingDocEditorForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    const int list = ActiveList();
    // Counting the records is the only report handled here, and the cast below relies on that.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || list < 0 || !LocalDataModule)
        return;
    try {
        auto* report = static_cast<TDBFCustomLocalReportAction*>(action);
        // The message is marked ready last, when its text and owner are set, so an error in Count
        // leaves it unready.
        report->FormatMessage({Variant(lists_->Count(list))});
        report->SetMessageOwner(this);
        report->SetMessageReady(true);
    } catch (const EIBError& e) {
        // Count may have stopped with the shared query open.
        checkQuery_->Query()->Close();
        ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, {}, true);
    }
}

void TOutgoingDocEditorForm::BeforeAction()
{
    lists_->ReleaseButtons();
}

void TOutgoingDocEditorForm::AfterAction()
{
    lists_->BindButtons(acAddRecord, acEditRecord, acDeleteRecord);
}

// ---- Settings -----------------------------------------------------------------------------------

void TOutgoingDocEditorForm::SetSettings(const TDBExtFormSettings&)
{
    // The settings passed in are not used. Position, elements and main filters are taken out of
    // what is saved, while sfSize is left alone, as the splitter's height depends on it.
    Settings.AutoDataQuery = true;
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// The content's height over the lists is kept only while the lists are shown.
void TOutgoingDocEditorForm::LoadSettings(TBaseRegistryController* store)
{
    const TFormSettingsStore s = LoadFormSettings(*this, store);
    if (s && (GetSaveFlags() & sfSize) && !BottomPanel->isHidden())
        extents_->Read(*s, {{"TopPanelHeight", Splitter}}, [this](int v) { return ScaleValue(v); });
}

void TOutgoingDocEditorForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    const TFormSettingsStore s = SaveFormSettings(*this, flags, store);
    // The height is stored unscaled and scaled again in LoadSettings, so one saved at a certain
    // screen scale fits at another.
    if (s && (flags & sfSize) && !BottomPanel->isHidden())
        extents_->Write(*s, {{"TopPanelHeight", Splitter}}, [this](int v) { return UnscaleValue(v); });
}

// ---- Fields -------------------------------------------------------------------------------------

namespace {

// Qt calls the main key Key_Return and the one on the number pad Key_Enter; both count.
bool isCtrlEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier);
}

} // namespace

void TOutgoingDocEditorForm::bindFieldHandlers()
{
    // Makes a field's handler from a checking method: the lambda keeps the method's pointer and
    // the card and hands the result over in canSet, so a false answer keeps the focus in the
    // field.
    const auto veto = [](bool (TOutgoingDocEditorForm::*check)(), TOutgoingDocEditorForm* card) {
        return [card, check](QObject*, bool& canSet) { canSet = (card->*check)(); };
    };
    DocDateEdit->OnCanSetNextControl = veto(&TOutgoingDocEditorForm::DocDateEditCanSetNextControl, this);
    DocTimeEdit->OnCanSetNextControl = veto(&TOutgoingDocEditorForm::DocTimeEditCanSetNextControl, this);
    DocNumberEdit->OnCanSetNextControl = veto(&TOutgoingDocEditorForm::DocNumberEditCanSetNextControl, this);
    MainDocDateEdit->OnCanSetNextControl = veto(&TOutgoingDocEditorForm::MainDocDateEditCanSetNextControl, this);
    PagesEdit->OnCanSetNextControl = veto(&TOutgoingDocEditorForm::PagesEditCanSetNextControl, this);
    PageNumEdit->OnCanSetNextControl = veto(&TOutgoingDocEditorForm::PageNumEditCanSetNextControl, this);
    // Without an incoming number its date is skipped.
    MainDocNumEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        // The two fields are of different classes, so the cast gives both branches of the choice
        // the type QWidget*.
        next = MainDocNumEdit->text().trimmed().isEmpty() ? static_cast<QWidget*>(ContentMemo) : MainDocDateEdit;
    };
    // A case chosen by its code needs no name typed.
    NomenclatureCodeEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        // With no case chosen next stays untouched, and the usual order of the fields applies.
        if (!data_.NOMENCLATURE_ID.HasValue())
            return;
        // Goes past the name field to the classification, or to the incoming number when the
        // journal's mode 0 leaves the classification out.
        next = data_.RegJournalParams.GetAddDocClassifyMode() != 0 ? static_cast<QWidget*>(AddClassifyEdit)
                                                                   : MainDocNumEdit;
    };
    // These go through eventFilter below: the three numbers for their digits, the content for the
    // keys that leave it.
    for (QWidget* w : std::initializer_list<QWidget*>{DocNumberEdit, PagesEdit, PageNumEdit, ContentMemo})
        w->installEventFilter(this);
    // The handbooks are offered once their windows are registered.
    if (IsWindowRegistered(wcCategoryItems)) {
        DocTypeEdit->OnLookUpDirectory = [this](TLookUpEditData* d) {
            // Called without look-up data, the handler falls back on the key the document holds
            // now.
            OpenCategoryItemsHandbook(this, 7, d ? d->Key : data_.DOC_TYPE_ID.Key);
        };
        // One handler serves both fields, since code and name belong to the same case.
        const auto cases = [this](TLookUpEditData* d) {
            OpenCategoryItemsHandbook(this, 8, d ? d->Key : data_.NOMENCLATURE_ID.Key);
        };
        NomenclatureCodeEdit->OnLookUpDirectory = cases;
        NomenclatureNameEdit->OnLookUpDirectory = cases;
    }
    if (IsWindowRegistered(wcAddOutgoingDocClassify))
        AddClassifyEdit->OnLookUpDirectory = [this](TLookUpEditData* d) {
            TDBFormFilter filter(nullptr, false);
            filter.Key = d ? d->Key : data_.ADD_OUTGOING_DOC_CLASSIFY_ID.Key;
            OpenWindowByCode(wcAddOutgoingDocClassify, this, true, &filter, nullptr, nullptr, false);
        };
}

bool TOutgoingDocEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TDBExtForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ContentMemo) {
        // Going back from the content leads to the incoming document's date, the field before it.
        if (LeaveMemoByKey(event, acCancel, MainDocDateEdit, Qt::BacktabFocusReason))
            return true;
    } else if (watched == DocNumberEdit || watched == PagesEdit || watched == PageNumEdit) {
        if (watched == DocNumberEdit && isCtrlEnter(key)) {
            // Starts as false, so if the action is refused or does not finish, the key is
            // swallowed and the focus stays on the number.
            bool pass = false;
            RunUserAction(this, [this, &pass] { pass = DocNumberEditCtrlEnter(); });
            return !pass;
        }
        // Only the digits 0 to 9 are typed into the numbers.
        if (TypesNonDigit(key))
            return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

bool TOutgoingDocEditorForm::DocDateEditCanSetNextControl()
{
    return CheckDateEdit(this, DocDateEdit, &data_.OUTGOING_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No);
}

bool TOutgoingDocEditorForm::DocTimeEditCanSetNextControl()
{
    // ApplyEditRights locks date and time with one flag, so the date field answers for both; a
    // locked time is not checked.
    if (DocDateEdit->isReadOnly())
        return true;
    return CheckTimeEdit(this, DocTimeEdit, &data_.OUTGOING_DOC_DATE,
                         data_.RegJournalParams.UseOnLineAccounting() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                         TClearDate::No);
}

bool TOutgoingDocEditorForm::DocNumberEditCanSetNextControl()
{
    // An empty field and a zero are both refused. The value is read as unsigned, as showRecord
    // writes it.
    return CheckIntegerEdit(this, DocNumberEdit, QStringLiteral("%u"), &data_.OUTGOING_DOC_NUM, TAllowEmpty::No, nullptr,
                            rz::lookups::AboveZero(_strOutgoingDocEM1));
}

bool TOutgoingDocEditorForm::MainDocDateEditCanSetNextControl()
{
    // Looks at the text of the number field, because INCOMING_DOC_NUM is taken from it only in
    // checkHeader.
    return CheckDateEdit(this, MainDocDateEdit, &data_.INCOMING_DOC_DATE,
                         MainDocNumEdit->text().trimmed().isEmpty() ? TAllowEmpty::Yes : TAllowEmpty::No, nullptr,
                         TClearTime::Yes);
}

bool TOutgoingDocEditorForm::PagesEditCanSetNextControl()
{
    // A document has at least one sheet: an empty field and a zero are refused alike.
    return CheckIntegerEdit(this, PagesEdit, QStringLiteral("%d"), &data_.PAGES_COUNT, TAllowEmpty::No, nullptr,
                            rz::lookups::AboveZero(_strOutgoingDocEM5));
}

bool TOutgoingDocEditorForm::PageNumEditCanSetNextControl()
{
    // Of the three numbers checked this way only this one may stay empty, and no lower limit is
    // passed for it.
    return CheckIntegerEdit(this, PageNumEdit, QStringLiteral("%d"), &data_.PAGE_NUMBER, TAllowEmpty::Yes, nullptr, {});
}

bool TOutgoingDocEditorForm::DocNumberEditCtrlEnter()
{
    // A stored document keeps its number; the true answer lets the key go on to the base filter.
    if (data_.HasId())
        return true;
    // The date comes first, since a free number is looked for within its year.
    if (!CheckDateEdit(this, DocDateEdit, &data_.OUTGOING_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No))
        return false;
    const std::int32_t number = TakeFreeOutgoingNumber(YearOf(data_.OUTGOING_DOC_DATE));
    // No number was got: the document and the field keep what they had, and the key is swallowed.
    if (number < 0)
        return false;
    data_.OUTGOING_DOC_NUM = number;
    DocNumberEdit->setText(QString::number(std::uint32_t(number)));
    return true;
}

// ---- Originals ----------------------------------------------------------------------------------

void TOutgoingDocEditorForm::acOriginalsExecute()
{
    // A new document is stored first: its originals refer to it.
    if (!CheckOutgoingDocData(3))
        return;
    if (!rz::lookups::DocumentOriginalsAvailable(this, LocalDataModule->Database()))
        return;
    // With neither bit 2 nor bit 4 the originals open read-only. They get their own transaction
    // when the card itself cannot be worked on: a stored document with rights 2 is view-only here,
    // yet its originals are not read-only and use a transaction of their own. A true answer counts
    // as a change of the document.
    if (rz::documents::OpenCardOriginals(
            this, checkQuery_,
            {.Kind = 2, .DocumentId = data_.Id,
             .IndexStatement =
                 QStringLiteral("SELECT OUTGOING_DOC_INDEX FROM OUTGOING_DOCUMENTS_VIEW WHERE OUTGOING_DOC_ID=:ID"),
             .Number = data_.OUTGOING_DOC_NUM, .Date = data_.OUTGOING_DOC_DATE,
             .Type = VarToStrDef(data_.DOC_TYPE_ID.GetValue(0), QString()), .TitleTemplate = QStringLiteral("%s %s від %s"),
             .NamesDocument = false, .ReadOnly = !(data_.RegJournalParams.FMainAccessRights & (2u | 4u)),
             .OwnTransaction = !(editable() && !data_.ReadOnly), .ErrorCode = kWindowCode}))
        data_.Changed = true;
}
