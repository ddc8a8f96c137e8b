/*
 * Builds and runs the six-tab editor of one registration journal over a record owned by the
 * caller. The constructor creates all controls, fills them from the record and then sets which of
 * them are open; a change of type reloads the option controls from a table of defaults. Entries go
 * back through ReadJournalParams, which is asked when a tab is left, before a command opens
 * another window and at the close. The tab of additional properties also works as a small list
 * form, with its own query, row commands and count, and changes made there or in the selectors
 * mark the record as changed.
 */
#include "handbooks/editors/RegJournalParamsEditForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/ListGrids.h"
#include "framework/pickers/ListWindowParts.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/editors/Hesr.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "handbooks/editors/RegJournalParamWords.h"
#include "handbooks/editors/RegJournalSaving.h"
#include "lookups/CardRecordList.h"
#include "lookups/CategoryLookUps.h"
#include "filters/JournalMultiSelector.h"
#include "framework/forms/DoubleClickAction.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/grid/ListGrids.h"
#include "lookups/PersonalizedListLookUps.h"
#include "reports/engine/Reportstemplateselector.h"
#include "settings/RecordActionsLog.h"
#include "settings/SettingsDialogParts.h"
#include "shell/ApplicationSettings.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace rz::journals;

namespace {

// The tag of each tab by its position. Tags and positions part after the third tab: position 3 has
// tag 5, and no tab has tag 4. Use PageTag and PageOfTag to go from one to the other.
constexpr int kPageTags[6] = {1, 2, 3, 5, 6, 7};

// One row per journal type, indexed by REG_JOURNAL_TYPE from 0 to 3, so the rows must keep the
// order of the items in TypeBox.
struct TTypeDefaults {
    const char* IndexTemplate;
    // Read with the layout of UnpackOfficials. 0x428000 of type 3 has bits 15, 17 and 22 set: list
    // 2 gets presence 2, list 3 presence 1, list 4 presence 0 with forming 1, and lists 0 and 1
    // stay at 0.
    std::uint32_t BitParams;
};
// Per journal type: the index template and the option word a new journal of the type starts with.
constexpr TTypeDefaults kTypeDefaults[4] = {
    {"$D-$n", 0xA49230u}, {"$T-$n/$Ry", 0xA49200u}, {"$T-$n/$Ry", 0x48000u}, {"$n", 0x428000u}};

// The position of an item is the number that the record or its option words keep, so the order of
// the items given here is part of the stored format. Reordering them would change what existing
// journals show.
TLazyComboBox* comboBox(QWidget* parent, const char* name, std::initializer_list<const ResourceString*> items)
{
    auto* box = new TLazyComboBox(parent, TComboStyle::DropDownList);
    box->setObjectName(QString::fromLatin1(name));
    for (const ResourceString* item : items)
        box->addItem(*item);
    return box;
}

void paintEnabled(QWidget* control, bool enabled)
{
    // Comes before the palette is read, since a widget's palette answers with the colours of its
    // current state, enabled or disabled.
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, palette.color(enabled ? QPalette::Window : QPalette::Button));
    // An empty palette removes the colour left by an earlier disabling, so the control takes its
    // inherited colours again.
    if (enabled)
        palette = QPalette();
    control->setPalette(palette);
}

} // namespace

// Data is kept as a reference, so the caller's record must outlive the form. The steps below
// depend on their order: the controls must exist before the grid gets its query, and must be
// filled before their states are worked out.
TRegJournalParamsEditForm::TRegJournalParamsEditForm(TRegJournalData& data, QWidget* owner, TIBDatabase* database,
                                                     TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), Data(data)
{
    setObjectName(QStringLiteral("RegJournalParamsEditForm"));
    buildWindow();
    // Without a database module both queries stay null. QueryData and the row count test for that
    // and do nothing, so the other tabs still work.
    if (LocalDataModule && LocalDataModule->Database()) {
        LinksQuery = LocalDataModule->AddQuery(true, true, 0);
        AddPropertiesGrid->SetDataSet(LinksQuery->Query());
        // A second query for counting and deleting rows, which leaves the list's own query open on
        // its current row.
        WorkQuery = LocalDataModule->AddQuery(false, true, 0);
    }
    SupportedActions.Add(TDBActionGroup::View);
    SupportedActions.Add<TDBFRecordActionsList>().Add<TDBFRecordsCount>();
    // Bindings are added and edited by their own editor, when its subsystem installed one.
    if (ShowAddPropertyLinkEditor.IsRegistered())
        SupportedActions.Add<TDBFAddRecord>();
    // The action was created in buildPropertiesPage, so this can only follow buildWindow.
    acAddPropertiesEditPreview->setEnabled(ShowAddPropertyLinkPreview.IsRegistered());
    setWindowTitle(Data.HasId() ? Hesr::_strRegJournalEdit : Hesr::_strRegJournalAdd);
    // A new journal keeps the three items the box was built with until its type is changed.
    if (Data.HasId())
        FillObjectTypes();
    loadData();
    // Reads the check box and the term control that loadData has just filled; run earlier, it
    // would judge by empty controls.
    UpdateControlStates();
    TypeBox->setFocus();
}

// The child widgets are destroyed later, by the base class. Until then the grid would still point
// to the query and the three look-up edits to fields of the caller's record, so all of them are
// detached here.
TRegJournalParamsEditForm::~TRegJournalParamsEditForm()
{
    if (LinksQuery)
        AddPropertiesGrid->SetDataSet(nullptr);
    CorrespondentEdit->SetData(nullptr);
    CitizenPickupEdit->SetData(nullptr);
    ObtainingTypeEdit->SetData(nullptr);
}

// Gives 0 for a position outside the six tabs, for example -1 when no tab is current. No tab has
// that tag.
int TRegJournalParamsEditForm::PageTag(int index) const
{
    return index >= 0 && index < 6 ? kPageTags[index] : 0;
}

// The reverse of PageTag: tag 5 gives position 3, and a tag that no tab has, such as 4, gives -1.
int TRegJournalParamsEditForm::PageOfTag(int tag) const
{
    for (int i = 0; i < 6; ++i)
        if (kPageTags[i] == tag)
            return i;
    return -1;
}

// Creates the empty tabs first, then lets one method fill each of them, and only then adds the
// buttons, the check on leaving a tab and the shortcuts.
void TRegJournalParamsEditForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    const auto sheet = [this](QWidget*& page, const char* name, const ResourceString& caption,
                              const ResourceString& boxCaption) {
        page = new QWidget(PageControl);
        page->setObjectName(QString::fromLatin1(name));
        // Taken before addTab, so the count of tabs is still the position this page is about to
        // get. The calls below must therefore follow the order of kPageTags.
        page->setProperty("PageTag", kPageTags[PageControl->count()]);
        // The page builders find this box with findChild<QGroupBox*>() and no name. That works
        // because it is the only group box of its page at that moment; nested ones are added later
        // by the builders themselves.
        auto* box = new QGroupBox(boxCaption, page);
        box->setObjectName(QString::fromLatin1(name) + QStringLiteral("Box"));
        (new QVBoxLayout(page))->addWidget(box);
        PageControl->addTab(page, caption);
        return box;
    };
    sheet(MainSheet, "MainSheet", Hesr::_strRjMainSheet, Hesr::_strRjMainBox);
    sheet(AccountingSheet, "AccountingSheet", Hesr::_strRjAccountingSheet, Hesr::_strRjAccountingBox);
    sheet(OfficialsAndMailingSheet, "OfficialsAndMailingSheet", Hesr::_strRjOfficialsSheet, Hesr::_strRjOfficialsBox);
    sheet(ImportExportSheet, "ImportExportSheet", Hesr::_strRjImportExportSheet, Hesr::_strRjImportExportBox);
    sheet(AddPropertiesSheet, "AddPropertiesSheet", Hesr::_strRjAddPropertiesSheet, Hesr::_strRjAddPropertiesBox);
    sheet(RestrictionsSheet, "RestrictionsSheet", Hesr::_strRjRestrictionsSheet, Hesr::_strRjRestrictionsBox);
    buildMainPage();
    buildAccountingPage();
    buildOfficialsPage();
    buildImportPage();
    // The order of filling has no effect on the order of the tabs, which was settled by the sheet
    // calls above.
    buildRestrictionsPage();
    buildPropertiesPage();
    // Done before the check on leaving a tab is installed, so opening on the first tab does not
    // run it.
    PageControl->setCurrentIndex(0);
    // The window is as wide as its six tabs: none of the pages may hide behind scroll buttons.
    PageControl->tabBar()->setUsesScrollButtons(false);
    PageControl->tabBar()->setElideMode(Qt::ElideNone);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    TakeCommitCancel(this, AddCommitCancel(this, layout));
    acCommit->setProperty("HelpContext", 999);

    // The callback gets the position of the tab being left and hands its tag on. This is the one
    // call of ReadJournalParams here that passes true as the last argument.
    pageVeto_ = new TPageChangeVeto(PageControl,
                                    [this](int left) { return ReadJournalParams(*this, PageTag(left), true); });
    static const char* const sheetNames[6] = {"acFirstSheet", "acSecondSheet", "acThirdSheet",
                                              "acFourthSheet", "acFifthSheet", "acSixthSheet"};
    for (int i = 0; i < 6; ++i) {
        acSheets[i] = new QAction(this);
        acSheets[i]->setObjectName(QString::fromLatin1(sheetNames[i]));
        // Alt+1 to Alt+6 go by the position of the tab and not by its tag: Alt+4 opens the import
        // tab, whose tag is 5.
        acSheets[i]->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        acSheets[i]->setShortcutContext(Qt::WindowShortcut);
        addAction(acSheets[i]);
        // The position is captured by value, because the loop variable is gone when the shortcut
        // is used.
        connect(acSheets[i], &QAction::triggered, this, [this, i] { changeActivePage(i); });
    }
    resize(ScaleValue(410), ScaleValue(457));
}

void TRegJournalParamsEditForm::buildMainPage()
{
    auto* box = MainSheet->findChild<QGroupBox*>();
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Works with the value row has at the call, so controls added between two increments stand
    // side by side. The row is moved on by hand after each group.
    const auto add = [&](const ResourceString& caption, QWidget* control, int column, int span) {
        return rz::editors::PlaceCaptioned(grid, box, caption, control, row, column, span);
    };
    // A null hint gives an empty tool tip, as for the index template.
    const auto edit = [box](const char* name, const ResourceString* hint, int maxLength) {
        return rz::editors::NewEdit(box, name, hint ? QString(*hint) : QString(), maxLength);
    };
    // The four items stand for journal types 0 to 3. The same numbers index kTypeDefaults and
    // decide the open controls in FieldStatesFor.
    TypeBox = comboBox(box, "TypeBox", {&Hesr::_strRegJournalAppeals, &Hesr::_strRegJournalIncomDoc,
                                        &Hesr::_strRegJournalOutgoingDoc, &Hesr::_strRegJournalDispositiveDoc});
    TypeBox->setToolTip(Hesr::_strRjTypeHint);
    CodeEdit = edit("CodeEdit", &Hesr::_strRjCodeHint, 20);
    rz::editors::TypeInCapitals(CodeEdit);
    NameEdit = edit("NameEdit", &Hesr::_strRjNameHint, 100);
    IndexTemplateEdit = edit("IndexTemplateEdit", nullptr, 30);
    LastNumberCalcBox = comboBox(box, "LastNumberCalcBox", {&Hesr::_strRjLastFree, &Hesr::_strRjFirstFree});
    LastNumberCalcBox->setToolTip(Hesr::_strRjNumberCalcHint);
    OwnerEdit = new TLookUpEdit(box);
    OwnerEdit->setObjectName(QStringLiteral("OwnerEdit"));
    OwnerEdit->setToolTip(Hesr::_strRjOwnerHint);
    TaskContentTemplateMemo = new TLazyMemo(box);
    TaskContentTemplateMemo->setObjectName(QStringLiteral("TaskContentTemplateMemo"));
    TaskContentTemplateMemo->setToolTip(Hesr::_strRjTaskContentHint);
    NoteMemo = new TLazyMemo(box);
    NoteMemo->setObjectName(QStringLiteral("NoteMemo"));
    NoteMemo->setToolTip(Hesr::_strRjNoteHint);
    TaskContentTemplateMemo->SetLimitTypingOnly(true);
    TaskContentTemplateMemo->SetMaxLength(100);
    NoteMemo->SetMaxLength(1000);
    for (TLazyMemo* memo : {TaskContentTemplateMemo, NoteMemo}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab is typed into the memo as a character and does not move to the next control.
        memo->setTabChangesFocus(false);
        // Sends the memo's key presses through eventFilter first, which is how Esc gets to the
        // cancel action.
        memo->installEventFilter(this);
    }
    StartTermEdit = edit("StartTermEdit", &Hesr::_strRjStartTermHint, 10);
    StopTermEdit = edit("StopTermEdit", &Hesr::_strRjStopTermHint, 10);
    for (TLazyEdit* e : {StartTermEdit, StopTermEdit}) {
        e->SetAlignment(taCenter);
        // The mask follows the application's setting at the time the window is built; a later
        // change of the setting does not reach an open editor.
        if (GetApplicationSettings().DateMaskedEdit)
            e->SetEditMask(DateEditMask);
    }
    add(Hesr::_strRjType, TypeBox, 0, 1);
    add(Hesr::_strRjCode, CodeEdit, 1, 1);
    row += 2;
    add(Hesr::_strRjName, NameEdit, 0, 2);
    row += 2;
    // The owner is not chosen here: its row is hidden and the rows below close up.
    OwnerLabel = add(Hesr::_strRjOwner, OwnerEdit, 0, 2);
    OwnerLabel->setVisible(false);
    OwnerEdit->setVisible(false);
    row += 2;
    add(Hesr::_strRjIndexTemplate, IndexTemplateEdit, 0, 1);
    add(Hesr::_strRjNumberCalc, LastNumberCalcBox, 1, 1);
    row += 2;
    add(Hesr::_strRjTaskContent, TaskContentTemplateMemo, 0, 2);
    row += 2;
    add(Hesr::_strRjNote, NoteMemo, 0, 2);
    row += 2;
    add(Hesr::_strRjStartTerm, StartTermEdit, 0, 1);
    add(Hesr::_strRjStopTerm, StopTermEdit, 1, 1);

    // Refuses to go on to the next control while the code is blank. The text is trimmed first, so
    // spaces alone count as blank.
    CodeEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = !CodeEdit->text().trimmed().isEmpty();
        if (!canSet)
            ShowMessageBox(this, Hesr::_strRegJournalEM1, MB_OK | MB_ICONERROR, CodeEdit);
    };
    NameEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = !NameEdit->text().trimmed().isEmpty();
        if (!canSet)
            ShowMessageBox(this, Hesr::_strRegJournalEM2, MB_OK | MB_ICONERROR, NameEdit);
    };
    rz::editors::CheckTermOnEnter(this, StartTermEdit, StopTermEdit, Data.USED_START_STOP_DATE);
    // The signal also comes when the program sets the index. Without the loading_ test, opening a
    // stored journal would replace its options with the defaults of its type. The test for a
    // negative index protects the table access in typeChanged.
    connect(TypeBox, &QComboBox::currentIndexChanged, this, [this](int type) {
        if (!loading_ && type >= 0)
            typeChanged(type);
    });
}

void TRegJournalParamsEditForm::buildAccountingPage()
{
    auto* box = AccountingSheet->findChild<QGroupBox*>();
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Uses the row counter of the whole method through the reference capture, and moves it on by
    // one for each label and control, whichever grid it is given.
    const auto add = [&](QWidget* parent, QGridLayout* layout, const ResourceString& caption, QWidget* control) {
        auto* label = new QLabel(caption, parent);
        label->setBuddy(control);
        layout->addWidget(label, row, 0);
        layout->addWidget(control, row, 1);
        ++row;
    };
    // Item 0 is free text and item 1 the handbook, the same as the one-bit values in the option
    // word.
    IncCorrAccBox = comboBox(box, "IncCorrAccBox", {&Hesr::_strRjFree, &Hesr::_strRjByHandbook});
    AddresseeAccBox = comboBox(box, "AddresseeAccBox", {&Hesr::_strRjFree, &Hesr::_strRjByHandbook});
    DeclAddressAccBox = comboBox(box, "DeclAddressAccBox", {&Hesr::_strRjFree, &Hesr::_strRjByHandbook});
    add(box, grid, Hesr::_strRjIncCorr, IncCorrAccBox);
    add(box, grid, Hesr::_strRjAddressee, AddresseeAccBox);
    add(box, grid, Hesr::_strRjDeclAddress, DeclAddressAccBox);

    auto* classify = new QGroupBox(Hesr::_strRjAddClassify, box);
    auto* classifyGrid = new QGridLayout(classify);
    // Here 0 is "not used" and 3 "mandatory". The presence boxes of the officials tab run the
    // other way, from 0 mandatory to 3 not used, so the two lists of items cannot be exchanged.
    const std::initializer_list<const ResourceString*> modes = {&Hesr::_strRjNotUsed, &Hesr::_strRjOptional,
                                                                &Hesr::_strRjDesirable, &Hesr::_strRjMandatory};
    AddDocClassifyBox = comboBox(classify, "AddDocClassifyBox", modes);
    AddDocPartClassifyBox = comboBox(classify, "AddDocPartClassifyBox", modes);
    // The inner grid needs its own rows from 0, but add knows only one counter. Three rows are
    // taken so far, so 3 is put aside, the two inner rows are placed at 0 and 1, and the group box
    // then goes into outer row 3.
    const int saved = row;
    row = 0;
    add(classify, classifyGrid, Hesr::_strRjDocuments, AddDocClassifyBox);
    add(classify, classifyGrid, Hesr::_strRjDocumentParts, AddDocPartClassifyBox);
    row = saved;
    grid->addWidget(classify, row++, 0, 1, 2);

    UseOnLineAccBox = new QCheckBox(Hesr::_strRjUseOnLine, box);
    UseOnLineAccBox->setObjectName(QStringLiteral("UseOnLineAccBox"));
    grid->addWidget(UseOnLineAccBox, row++, 0, 1, 2);
    // The items cover the stored values 0 to 2. A stored 3 is unpacked as -1, which leaves the box
    // without a selection.
    TermLimitationTypeBox =
        comboBox(box, "TermLimitationTypeBox", {&Hesr::_strRjHard, &Hesr::_strRjWarning, &Hesr::_strRjNoControl});
    add(box, grid, Hesr::_strRjTermLimitation, TermLimitationTypeBox);
    MaxExecutionTermUpDown = new QSpinBox(box);
    // The object name ends in Edit although the member ends in UpDown, so a search by object name
    // must use this one.
    MaxExecutionTermUpDown->setObjectName(QStringLiteral("MaxExecutionTermEdit"));
    MaxExecutionTermUpDown->setToolTip(Hesr::_strRjMaxTermHint);
    // The range equals what the ten-bit field can hold after its shift by one, so no value shown
    // here is clamped on packing.
    MaxExecutionTermUpDown->setRange(1, kMaxExecutionTerm);
    MaxExecutionTermUpDown->setValue(30);
    MaxExecutionTermUpDown->setAlignment(Qt::AlignCenter);
    // The term changes by its arrows only.
    if (auto* text = MaxExecutionTermUpDown->findChild<QLineEdit*>())
        text->setReadOnly(true);
    TermUnitsBox = comboBox(box, "TermUnitsBox", {&Hesr::_strRjDay, &Hesr::_strRjHour});
    TermUnitsBox->setToolTip(Hesr::_strRjTermUnitsHint);
    auto* term = new QHBoxLayout;
    term->addWidget(MaxExecutionTermUpDown);
    term->addWidget(TermUnitsBox);
    auto* termLabel = new QLabel(Hesr::_strRjMaxTerm, box);
    termLabel->setBuddy(MaxExecutionTermUpDown);
    grid->addWidget(termLabel, row, 0);
    grid->addLayout(term, row++, 1);

    acReportTemplates = new QAction(Hesr::_strRjList, this);
    acReportTemplates->setObjectName(QStringLiteral("acReportTemplates"));
    acReportTemplates->setToolTip(Hesr::_strRjTemplatesHint);
    TemplatesButton = new QPushButton(Hesr::_strRjList, box);
    TemplatesButton->setObjectName(QStringLiteral("TemplatesButton"));
    // The button only triggers the action, so a click and any other way of triggering it run the
    // same method.
    connect(TemplatesButton, &QPushButton::clicked, acReportTemplates, &QAction::trigger);
    connect(acReportTemplates, &QAction::triggered, this, [this] { acReportTemplatesExecute(); });
    add(box, grid, Hesr::_strRjTemplates, TemplatesButton);

    RestrictByMainOfficialAndDeputiesBox = new QCheckBox(Hesr::_strRjRestrict, box);
    RestrictByMainOfficialAndDeputiesBox->setObjectName(QStringLiteral("RestrictByMainOfficialAndDeputiesBox"));
    RestrictByMainOfficialAndDeputiesBox->setToolTip(Hesr::_strRjRestrictHint);
    grid->addWidget(RestrictByMainOfficialAndDeputiesBox, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    // clicked comes from the user and not from setChecked, so filling the two boxes in
    // LoadBitParams does not start a conversion of the term.
    connect(UseOnLineAccBox, &QCheckBox::clicked, this, [this] { onLineChanged(); });
    connect(RestrictByMainOfficialAndDeputiesBox, &QCheckBox::clicked, this, [this] { onLineChanged(); });
    // Unlike clicked, this signal also follows changes made by the program. While loading, the
    // states would be worked out from half-filled controls, so they are left until the end.
    connect(TermLimitationTypeBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            UpdateControlStates();
    });
}

void TRegJournalParamsEditForm::buildOfficialsPage()
{
    auto* box = OfficialsAndMailingSheet->findChild<QGroupBox*>();
    auto* layout = new QVBoxLayout(box);
    // The group boxes in their tab order; each edits its list's fields.
    const struct {
        // The number of the list in TRegJournalOfficials, and with it the place of its bits. The
        // rows stand in display order, 0, 3, 1, 2, 4, so the position in this table must not be
        // used in its stead.
        int list;
        const char* box;
        const char* exists;
        const char* forming;
        const ResourceString* caption;
    } lists[] = {
        {0, "DocAffirmationBox", "DocAffirmationExistsBox", "DocAffirmationTypeBox", &Hesr::_strRjAffirmation},
        {3, "DocControlBox", "DocControlExistsBox", "DocControlTypeBox", &Hesr::_strRjControl},
        {1, "DocExecutivesBox", "DocExecutivesExistsBox", "DocExecutivesTypeBox", &Hesr::_strRjExecutives},
        {2, "DocAdjustmentBox", "DocAdjustmentExistsBox", "DocAdjustmentTypeBox", &Hesr::_strRjAdjustment},
        {4, "MailingListBox", "MailingListExistsBox", "MailingListTypeBox", &Hesr::_strRjMailingList},
    };
    for (const auto& l : lists) {
        auto* group = new QGroupBox(*l.caption, box);
        group->setObjectName(QString::fromLatin1(l.box));
        auto* grid = new QGridLayout(group);
        // The boxes are stored by list number and not by display position, which lets
        // LoadBitParams and UpdateControlStates address them with the same numbers as the option
        // word.
        ExistsBoxes[l.list] = comboBox(group, l.exists, {&Hesr::_strRjMandatory, &Hesr::_strRjDesirable,
                                                         &Hesr::_strRjOptional, &Hesr::_strRjNotUsed});
        FormingBoxes[l.list] = comboBox(group, l.forming, {&Hesr::_strRjFree, &Hesr::_strRjByHandbook});
        grid->addWidget(new QLabel(Hesr::_strRjPresence, group), 0, 0);
        grid->addWidget(new QLabel(Hesr::_strRjForming, group), 0, 1);
        grid->addWidget(ExistsBoxes[l.list], 1, 0);
        grid->addWidget(FormingBoxes[l.list], 1, 1);
        ListBoxes[l.list] = group;
        layout->addWidget(group);
    }
    layout->addStretch();
}

void TRegJournalParamsEditForm::buildImportPage()
{
    auto* box = ImportExportSheet->findChild<QGroupBox*>();
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Puts the label and the edit in two rows of one column, so each call moves the counter on by
    // two.
    const auto lookUp = [&](const char* name, const ResourceString& caption, const ResourceString& hint) {
        auto* edit = new TLookUpEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setToolTip(hint);
        edit->SetDefaultText(QStringLiteral("%"));
        auto* label = new QLabel(caption, box);
        label->setBuddy(edit);
        grid->addWidget(label, row++, 0);
        grid->addWidget(edit, row++, 0);
        return edit;
    };
    CorrespondentEdit = lookUp("CorrespondentEdit", Hesr::_strRjCorrespondent, Hesr::_strRjCorrespondentHint);
    CitizenPickupEdit = lookUp("CitizenPickupEdit", Hesr::_strRjCitizenPickup, Hesr::_strRjCitizenPickupHint);
    ObtainingTypeEdit = lookUp("ObtainingTypeEdit", Hesr::_strRjObtainingType, Hesr::_strRjObtainingTypeHint);
    CanImportDocumentsBox = new QCheckBox(Hesr::_strRjCanImport, box);
    CanImportDocumentsBox->setObjectName(QStringLiteral("CanImportDocumentsBox"));
    CanImportDocumentsBox->setToolTip(Hesr::_strRjCanImportHint);
    // The box stays in use while hidden: it holds the stored flag, and UpdateControlStates reads
    // it to enable acJournals.
    CanImportDocumentsBox->setVisible(false);
    grid->addWidget(CanImportDocumentsBox, row++, 0);
    ImpJournalsLabel = new QLabel(Hesr::_strRjImpJournals, box);
    ImpJournalsLabel->setObjectName(QStringLiteral("ImpJournalsLabel"));
    ImpJournalsButton = new QPushButton(Hesr::_strRjList, box);
    ImpJournalsButton->setObjectName(QStringLiteral("ImpJournalsButton"));
    acJournals = new QAction(Hesr::_strRjList, this);
    acJournals->setObjectName(QStringLiteral("acJournals"));
    acJournals->setVisible(false);
    ImpJournalsLabel->setVisible(false);
    ImpJournalsButton->setVisible(false);
    grid->addWidget(ImpJournalsLabel, row++, 0);
    grid->addWidget(ImpJournalsButton, row++, 0);
    grid->setRowStretch(row, 1);

    // The handler makes a new look-up and leaves it in the caller's unique_ptr, which owns it from
    // then on.
    CorrespondentEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
    };
    CitizenPickupEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
        officials->SetUseShortName(false);
        // The type is read when the look-up is made, so a change of type on the first tab takes
        // effect at the next use. Both settings must be made before the move below, after which
        // the local pointer is empty.
        if (TypeBox->currentIndex() == 0)
            officials->WhatConsider = 2;
        lookUp = std::move(officials);
    };
    // The handbook buttons open the handbook on the current value; nothing chosen there comes back.
    const auto byCategory = [this](int kind) {
        // The kind is captured by value, since the outer lambda has returned long before the
        // button is pressed.
        return [this, kind](TLookUpEditData* value) {
            TCategoryItemsSelectFilter filter;
            filter.CategoryKind = kind;
            // An edit without data gives an empty key, and the handbook is opened without a
            // current value.
            filter.Key = value ? value->Key : Variant();
            OpenWindowByCode(wcCategoryItems, this, true, &filter, nullptr, nullptr, false);
        };
    };
    CorrespondentEdit->OnLookUpDirectory = byCategory(6);
    CitizenPickupEdit->OnLookUpDirectory = byCategory(1);
    ObtainingTypeEdit->OnLookUpDirectory = [this](TLookUpEditData* value) {
        TDBFormFilter filter(nullptr, false);
        filter.Key = value ? value->Key : Variant();
        OpenWindowByCode(wcObtainingTypes, this, true, &filter, nullptr, nullptr, false);
    };
    ObtainingTypeEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TObtainingTypesLookUp>(this, Database, edit);
        // A box without a selection has index -1 and is treated like type 0: both give 7, while
        // types 1 to 3 give 8.
        types->ComplaintKinds = TypeBox->currentIndex() <= 0 ? 7 : 8;
        lookUp = std::move(types);
    };
}

void TRegJournalParamsEditForm::buildRestrictionsPage()
{
    auto* box = RestrictionsSheet->findChild<QGroupBox*>();
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Makes an action with its button and label as one row. The action carries everything that
    // ListActionsExecute needs later, so a new list takes one more call here and, if it depends on
    // the type, a line in UpdateControlStates.
    const auto list = [&](const char* name, const ResourceString& label, const ResourceString& hint, int groupType) {
        auto* action = new QAction(Hesr::_strRjList, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        // Read back with toInt in ListActionsExecute, which hands it to the selector as the group
        // type.
        action->setData(groupType);
        // Skips the first two characters, so "acQuestions" gives "QuestionsButton" and
        // "QuestionsLabel". Every name passed in must begin with a two-letter prefix.
        const QString base = QString::fromLatin1(name + 2);
        auto* button = new QPushButton(Hesr::_strRjList, box);
        button->setObjectName(base + QStringLiteral("Button"));
        auto* text = new QLabel(label, box);
        text->setObjectName(base + QStringLiteral("Label"));
        text->setWordWrap(true);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // A plain button does not follow an action by itself. Through this connection
        // UpdateControlStates needs to set only the action, and the button is enabled or hidden
        // with it. The label is not covered.
        connect(action, &QAction::changed, button, [action, button] {
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        });
        connect(action, &QAction::triggered, this, [this, action] { ListActionsExecute(action); });
        grid->addWidget(text, row, 0);
        grid->addWidget(button, row++, 1);
        return action;
    };
    acObtainTypes = list("acObtainTypes", Hesr::_strRjObtainTypes, Hesr::_strRjObtainTypesHint, 0x12D80005);
    acQuestions = list("acQuestions", Hesr::_strRjQuestions, Hesr::_strRjQuestionsHint, 0x0CD80008);
    acDocumentTypes = list("acDocumentTypes", Hesr::_strRjDocumentTypes, Hesr::_strRjDocumentTypesHint, 0x0CF80006);
    acNomenclatures = list("acNomenclatures", Hesr::_strRjNomenclatures, Hesr::_strRjNomenclaturesHint, 0x0D080007);
    acOfficials = list("acOfficials", Hesr::_strRjOfficials, Hesr::_strRjOfficialsHint, 0x0C980009);
    acExecutives = list("acExecutives", Hesr::_strRjExecutivesList, Hesr::_strRjExecutivesListHint, 0x0CA8000A);
    acStatReports = list("acStatReports", Hesr::_strRjStatReports, Hesr::_strRjStatReports, 0x00B80004);
    acUsers = list("acUsers", Hesr::_strRjUsers, Hesr::_strRjUsers, 0);
    // The users' access is kept elsewhere: the row stays hidden.
    UsersLabel = box->findChild<QLabel*>(QStringLiteral("UsersLabel"));
    // Found by the name the lambda put together from "acUsers"; renaming the action would make
    // both searches return null.
    UsersButton = box->findChild<QPushButton*>(QStringLiteral("UsersButton"));
    UsersLabel->setVisible(false);
    UsersButton->setVisible(false);
    acUsers->setVisible(false);
    grid->setRowStretch(row, 1);
}

// Serves all the list buttons of the restrictions tab; the action that was triggered tells which
// list is meant.
void TRegJournalParamsEditForm::ListActionsExecute(QAction* action)
{
    // The selector works on the record, so the entries go through ReadJournalParams first, and an
    // answer of false keeps the selector from opening.
    if (!action || !ReadJournalParams(*this, 4, false))
        return;
    TJournalSelectorParams params;
    InitJournalSelectorParams(params);
    params.Caption = action->toolTip();
    params.Journal = &Data;
    params.GroupType = action->data().toInt();
    // Only the document types pass a counter, a field of the record itself; for the other lists
    // the pointer is null.
    params.AllowedCount = action == acDocumentTypes ? &Data.DOCTYPES : nullptr;
    params.Action = action;
    ShowJournalMultiSelector(this, params, Database, Transaction);
    // Joined with the old value, so closing a selector without changes does not wipe out a change
    // noted earlier.
    Data.Changed = Data.Changed || params.Changes;
}

void TRegJournalParamsEditForm::acReportTemplatesExecute()
{
    // The selector is given the record and its name, so it opens only after ReadJournalParams has
    // answered true.
    if (!ReadJournalParams(*this, 4, false))
        return;
    auto* selector = CreateDBExtForm<TReportTemplateSelectorForm>(Data, Data.REG_JOURNAL_NAME, this, Database, Transaction);
    selector->Execute();
}

// Copies the record into the controls. Nothing is written to the record here, apart from the
// look-up edits being given the addresses of its fields.
void TRegJournalParamsEditForm::loadData()
{
    // Setting the type below fires the same signal as a choice by the user. The flag keeps
    // typeChanged from overwriting the stored template and option word.
    loading_ = true;
    TypeBox->setCurrentIndex(Data.REG_JOURNAL_TYPE);
    CodeEdit->setText(Data.REG_JOURNAL_CODE);
    NameEdit->setText(Data.REG_JOURNAL_NAME);
    IndexTemplateEdit->setText(Data.INDEX_TEMPLATE);
    LastNumberCalcBox->setCurrentIndex(Data.NUMBER_CALC_TYPE);
    TaskContentTemplateMemo->setPlainText(Data.TASK_CONTENT_TEMPLATE);
    NoteMemo->setPlainText(Data.REG_JOURNAL_NOTE);
    Data.USED_START_STOP_DATE.ShowDates(StartTermEdit, StopTermEdit);
    // The term controls, in days unless the journal keeps times of day.
    const TRegJournalAccounting page = UnpackAccounting(std::uint32_t(Data.REG_JOURNAL_BIT_PARAMS),
                                                        std::uint32_t(Data.REG_JOURNAL_TERM_LIMITS), Data.REG_JOURNAL_TYPE);
    // The three term controls are filled here and not in LoadBitParams, which does not look at the
    // term word. A term of 48 hours in a journal without operational accounting appears as 2 days.
    TermLimitationTypeBox->setCurrentIndex(page.TermLimitationType);
    MaxExecutionTermUpDown->setValue(page.MaxExecutionTerm);
    TermUnitsBox->setCurrentIndex(page.TermUnits);
    LoadBitParams();
    // The hidden import flag keeps the stored value, so that accepting leaves it as it was.
    CanImportDocumentsBox->setChecked(Data.CAN_DOC_IMPORT != 0);
    // The three edits get pointers to fields of the record, not copies, so those fields must stay
    // in place until the destructor detaches the edits.
    CorrespondentEdit->SetData(&Data.HIGHER_ORGANIZATION_ID);
    CitizenPickupEdit->SetData(&Data.CITIZEN_PICKUP_ID);
    ObtainingTypeEdit->SetData(&Data.OBTAIN_TYPE_ID);
    loading_ = false;
}

// Shows the bit-parameters word of the record in the controls of the accounting and officials
// tabs. Called for a stored word at loading and for the word of defaults after a change of type.
void TRegJournalParamsEditForm::LoadBitParams()
{
    // loadData calls this with the flag already set and goes on filling controls afterwards. The
    // earlier value is put back at the end, since plainly clearing the flag would end loadData's
    // protection too soon.
    const bool wasLoading = loading_;
    loading_ = true;
    const std::uint32_t bits = std::uint32_t(Data.REG_JOURNAL_BIT_PARAMS);
    // The term word is passed as 0 because the term fields of the result are not used here.
    const TRegJournalAccounting page = UnpackAccounting(bits, 0, Data.REG_JOURNAL_TYPE);
    IncCorrAccBox->setCurrentIndex(page.IncCorrAcc);
    AddresseeAccBox->setCurrentIndex(page.AddresseeAcc);
    DeclAddressAccBox->setCurrentIndex(page.DeclAddressAcc);
    AddDocClassifyBox->setCurrentIndex(page.AddDocClassify);
    AddDocPartClassifyBox->setCurrentIndex(page.AddDocPartClassify);
    UseOnLineAccBox->setChecked(page.UseOnLineAcc);
    // For types 2 and 3 the unpacked value is false even when bit 23 is set in the word.
    RestrictByMainOfficialAndDeputiesBox->setChecked(page.RestrictByMainOfficialAndDeputies);
    const TRegJournalOfficials lists = UnpackOfficials(bits);
    for (int i = 0; i < 5; ++i) {
        ExistsBoxes[i]->setCurrentIndex(lists.Lists[i].Exists);
        FormingBoxes[i]->setCurrentIndex(lists.Lists[i].Type);
    }
    loading_ = wasLoading;
}

// Works out every state afresh from the record's type and two controls, so it can be called after
// any change without knowing what changed. It only opens and closes controls and leaves their
// values alone.
void TRegJournalParamsEditForm::UpdateControlStates()
{
    // The type comes from the record and not from TypeBox, so typeChanged has to store the new
    // type before calling this.
    const TRegJournalFieldStates states = FieldStatesFor(Data.REG_JOURNAL_TYPE, TermLimitationTypeBox->currentIndex(),
                                                         UseOnLineAccBox->isChecked());
    // The type can be chosen only until the journal has an id.
    paintEnabled(TypeBox, !Data.HasId());
    paintEnabled(TaskContentTemplateMemo, states.UseOnLineAcc);
    UseOnLineAccBox->setEnabled(states.UseOnLineAcc);
    RestrictByMainOfficialAndDeputiesBox->setEnabled(states.UseOnLineAcc);
    paintEnabled(TermLimitationTypeBox, states.UseOnLineAcc);
    CanImportDocumentsBox->setEnabled(states.UseOnLineAcc);
    paintEnabled(IncCorrAccBox, states.IncCorrAcc);
    paintEnabled(AddresseeAccBox, states.IncCorrAcc);
    paintEnabled(DeclAddressAccBox, states.DeclAddressAcc);
    paintEnabled(AddDocPartClassifyBox, states.AddDocPartClassify);
    paintEnabled(MaxExecutionTermUpDown, states.MaxExecutionTerm);
    paintEnabled(TermUnitsBox, states.TermUnits);
    for (int list : {0, 1, 2}) {
        paintEnabled(ExistsBoxes[list], states.CertifyingPreparingAgreeing);
        paintEnabled(FormingBoxes[list], states.CertifyingPreparingAgreeing);
    }
    // The mailing list is split: its presence opens for types 2 and 3 together with lists 0 to 2,
    // but its forming only for type 2.
    paintEnabled(ExistsBoxes[4], states.CertifyingPreparingAgreeing);
    paintEnabled(FormingBoxes[4], states.MailingListType);
    paintEnabled(ExistsBoxes[3], states.Controlling);
    paintEnabled(FormingBoxes[3], states.Controlling);
    const int type = Data.REG_JOURNAL_TYPE;
    // With type 3, document types, nomenclatures and executives are open while obtaining types and
    // questions are closed. acOfficials and acStatReports are not set here, so they stay open for
    // every type.
    acObtainTypes->setEnabled(type == 0 || type == 1);
    acQuestions->setEnabled(type == 0);
    acDocumentTypes->setEnabled(type >= 1 && type <= 3);
    acNomenclatures->setEnabled(type >= 1 && type <= 3);
    acExecutives->setEnabled(type == 0 || type == 1 || type == 3);
    acJournals->setEnabled(CanImportDocumentsBox->isChecked());
}

// Moves the editor to another journal type: the template and task text are adapted, and the
// options start again from the defaults of the new type. Choices already made on the accounting
// and officials tabs are lost by this.
void TRegJournalParamsEditForm::typeChanged(int type)
{
    // The record still holds the previous type here, which is needed to recognise its default
    // template. The clamp keeps the table index between 0 and 3 whatever the record holds.
    const int old = std::clamp(Data.REG_JOURNAL_TYPE, 0, 3);
    // Only an untouched default is replaced. Going from type 0 to 1 turns "$D-$n" into
    // "$T-$n/$Ry", while a template the user typed stays as it is.
    if (IndexTemplateEdit->text() == QString::fromLatin1(kTypeDefaults[old].IndexTemplate))
        IndexTemplateEdit->setText(QString::fromLatin1(kTypeDefaults[type].IndexTemplate));
    // Types 2 and 3 have the memo closed, so its text is removed. For types 0 and 1 the default
    // goes in only when the memo is empty, which preserves a text typed before switching between
    // them.
    if (type >= 2)
        TaskContentTemplateMemo->clear();
    else if (TaskContentTemplateMemo->toPlainText().isEmpty())
        TaskContentTemplateMemo->setPlainText(DefaultTaskContentTemplate);
    // Must come after the old type was used above and before LoadBitParams and
    // UpdateControlStates, which both read it from the record.
    Data.REG_JOURNAL_TYPE = type;
    // The whole word is replaced, not just the bits of one tab. The cast to a signed number keeps
    // the bits, and they are cast back before unpacking.
    Data.REG_JOURNAL_BIT_PARAMS = std::int32_t(kTypeDefaults[type].BitParams);
    // Keeps the term control's signal from updating the states in between; they are set once,
    // after the option boxes have been loaded.
    loading_ = true;
    TermLimitationTypeBox->setCurrentIndex(0);
    MaxExecutionTermUpDown->setValue(30);
    TermUnitsBox->setCurrentIndex(0);
    loading_ = false;
    LoadBitParams();
    UpdateControlStates();
    // The kinds of object depend on the type, and the box must offer the items that ObjectType
    // expects for it.
    FillObjectTypes();
}

// Runs for a click on either of the two check boxes, although only the first can change the term.
void TRegJournalParamsEditForm::onLineChanged()
{
    // Hours exist only with operational accounting. Clearing the box turns 72 hours into 3 days;
    // ticking it again leaves the term in days. The same rule is applied by DropHours when a
    // journal is loaded.
    if (!UseOnLineAccBox->isChecked() && TermUnitsBox->currentIndex() == 1) {
        MaxExecutionTermUpDown->setValue(HoursToDays(MaxExecutionTermUpDown->value()));
        TermUnitsBox->setCurrentIndex(0);
    }
    UpdateControlStates();
}

void TRegJournalParamsEditForm::changeActivePage(int index)
{
    // Goes through the veto object and does not set the tab directly, so that a shortcut cannot
    // get round the check on leaving a tab. The shortcut of the open tab does nothing.
    if (PageControl->currentIndex() != index)
        pageVeto_->Select(index);
}

// Leaves the decision to AcceptCardClosing and supplies two callbacks: one reads the entries into
// the record, the other tells whether a journal with an original id has been modified. For a new
// journal the second is false whatever was typed.
bool TRegJournalParamsEditForm::CloseQuery()
{
    return AcceptCardClosing(
        this, ExecResult, [this] { return ReadJournalParams(*this, 6, false); },
        [this] { return Data.HasOriginalId() && Data.IsModified(); });
}

// Esc in either memo cancels the editor.
bool TRegJournalParamsEditForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == NoteMemo || watched == TaskContentTemplateMemo)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        acCancel->trigger();
        // The key counts as handled, so the memo does not get it as well.
        return true;
    }
    return TDBExtForm::eventFilter(watched, event);
}

void TRegJournalParamsEditForm::buildPropertiesPage()
{
    auto* box = AddPropertiesSheet->findChild<QGroupBox*>();
    auto* layout = new QVBoxLayout(box);
    auto* objectLabel = new QLabel(Hesr::_strRjObjectBox, box);
    // Filled with all three items for a start; FillObjectTypes later cuts them down to those of
    // the journal's type.
    AddPropertyObjectBox = comboBox(box, "AddPropertyObjectBox", {&Hesr::_strRjObjectDocument,
                                                                  &Hesr::_strRjObjectDocumentPart, &Hesr::_strRjObjectTask});
    AddPropertyObjectBox->setToolTip(Hesr::_strRjObjectBoxHint);
    objectLabel->setBuddy(AddPropertyObjectBox);
    layout->addWidget(objectLabel);
    layout->addWidget(AddPropertyObjectBox);
    auto* links = new QGroupBox(Hesr::_strRjLinksBox, box);
    links->setObjectName(QStringLiteral("LinksBox"));
    layout->addWidget(links, 1);
    auto* linksLayout = new QVBoxLayout(links);
    AddPropertiesGrid = NewListGrid(links, "AddPropertiesGrid", "AddPropertiesGrid", "ADD_PROPERTY_LINK_ID",
                                    QStringLiteral("ADD_PROPERTY_LINK_ID"));
    // Editing, deleting and the log each work on one current binding, so more than one row must
    // not be selectable.
    AddPropertiesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBExtGridColumn* code = AddPropertiesGrid->AddButtonColumn(
        QStringLiteral("ADD_PROPERTY_CODE"), Hesr::_strRjPropertyCode, Hesr::_strRjPropertyCodeHint, 150, true);
    code->Alignment = taCenter;
    // Hidden at first; the clerk may show it and hide it again.
    code->SetVisible(false);
    AddPropertiesGrid->AddButtonColumn(QStringLiteral("ADD_PROPERTY_NAME"), Hesr::_strRjPropertyName,
                                       Hesr::_strRjPropertyNameHint, 312, false);
    linksLayout->addWidget(AddPropertiesGrid, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [links](const char* name) {
        auto* b = new QPushButton(links);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then
        // press one of these instead of the main button.
        b->setAutoDefault(false);
        return b;
    };
    PropertyAddButton = button("PropertyAddButton");
    PropertyEditButton = button("PropertyEditButton");
    PropertyDeleteButton = button("PropertyDeleteButton");
    buttons->addStretch();
    for (QPushButton* b : {PropertyAddButton, PropertyEditButton, PropertyDeleteButton})
        buttons->addWidget(b);
    linksLayout->addLayout(buttons);

    // Creates the record actions that the window, the menu and the buttons use further down, so it
    // has to come before them.
    rz::lookups::MakeRecordCommandActions(this, *this);
    rz::pickers::AddWindowActions(this, {acAddRecord, acEditRecord, acDeleteRecord, acRecordActionsList, acRecordsCount,
                                         acRefreshRecords});
    acAddPropertiesEditPreview =
        CreateDialogAction(this, "acAddPropertiesEditPreview", Hesr::_strRjPreview, Hesr::_strRjPreviewHint,
                           QKeySequence(Qt::Key_F7));
    connect(acAddPropertiesEditPreview, &QAction::triggered, this, [this] {
        // The action belongs to the whole window, so F7 can arrive while another tab is open and
        // is then ignored.
        if (!propertiesPageActive())
            return;
        TAddPropertyLinkData preview;
        // Only the journal and the kind of object are filled in; the preview is not tied to the
        // current binding.
        preview.RegJournalId = VarToId(Data.Id);
        preview.ObjectType = ObjectType();
        ShowAddPropertyLinkPreview(preview, this, Database, Transaction);
    });
    acSortManager = new TDBGSortManagerAction(this);
    acSortManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    acColManager = new TDBGColManagerAction(this);
    acColManager->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    acColManager->HelpContext = 1013;
    acSortManager->HelpContext = 1023;
    rz::pickers::AddGridActions(this, AddPropertiesGrid, {acSortManager, acColManager});
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("AddPropertiesMenu"));
    menu->addActions({acAddRecord, acEditRecord, acDeleteRecord});
    menu->addSeparator();
    menu->addAction(acRecordActionsList);
    menu->addSeparator();
    menu->addAction(acAddPropertiesEditPreview);
    menu->addSeparator();
    menu->addAction(acRecordsCount);
    menu->addSeparator();
    menu->addActions({acSortManager, acColManager});
    menu->addSeparator();
    menu->addAction(acRefreshRecords);
    PopUpGridMenu(this, AddPropertiesGrid, menu, {acSortManager, acColManager}, {});
    TriggerOnDoubleClick(AddPropertiesGrid, acEditRecord, [] { TDBFCustomAction::UpdateAll(); });
    // activated follows a choice by the user only. Refilling the box in FillObjectTypes therefore
    // does not start a query.
    connect(AddPropertyObjectBox, &QComboBox::activated, this, [this] { RefreshRecords(Variant(), nullptr, true); });
    // The three buttons and their actions exist from here on, so they can be joined now.
    AfterAction();
}

// Joins the buttons to their actions again each time the base class reports an action, after the
// base has done its own part.
void TRegJournalParamsEditForm::AfterAction()
{
    TDBExtForm::AfterAction();
    // Called before the properties tab is built, there is nothing to join yet. The first button
    // stands for all three, since they are created together.
    if (!PropertyAddButton)
        return;
    BindActionButton(PropertyAddButton, acAddRecord);
    BindActionButton(PropertyEditButton, acEditRecord);
    BindActionButton(PropertyDeleteButton, acDeleteRecord);
}

// The items must match the columns of kObjects in ObjectType: type 0 gets three, type 1 gets
// document and task, types 2 and 3 get the document alone.
void TRegJournalParamsEditForm::FillObjectTypes()
{
    AddPropertyObjectBox->clear();
    AddPropertyObjectBox->addItem(Hesr::_strRjObjectDocument);
    if (Data.REG_JOURNAL_TYPE == 0)
        AddPropertyObjectBox->addItem(Hesr::_strRjObjectDocumentPart);
    if (Data.REG_JOURNAL_TYPE == 0 || Data.REG_JOURNAL_TYPE == 1)
        AddPropertyObjectBox->addItem(Hesr::_strRjObjectTask);
    AddPropertyObjectBox->setCurrentIndex(0);
}

// Turns the selected item into the number stored as ADD_PROPERTY_OBJECT_TYPE. The second item
// means 2 for type 0 but 6 for type 1, so the item's index alone says nothing.
int TRegJournalParamsEditForm::ObjectType() const
{
    // Per journal type, the kind of object of each item of the box.
    static constexpr int kObjects[4][3] = {{1, 2, 6}, {3, 6, -1}, {4, -1, -1}, {5, -1, -1}};
    const int type = Data.REG_JOURNAL_TYPE;
    const int item = AddPropertyObjectBox->currentIndex();
    // Covers a box that is empty or being refilled, whose index is -1, as well as an unknown type.
    // -1 is also the answer for the unused places of the table.
    if (type < 0 || type > 3 || item < 0 || item > 2)
        return -1;
    return kObjects[type][item];
}

// The record commands exist for the whole window. Those of the bindings ask this first, so that
// they do not act on a list the user cannot see.
bool TRegJournalParamsEditForm::propertiesPageActive() const
{
    return PageControl->currentWidget() == AddPropertiesSheet;
}

void TRegJournalParamsEditForm::SetSettings(const TDBExtFormSettings& settings)
{
    // The base takes over the settings first; the two changes below would be lost if it ran after
    // them.
    TDBExtForm::SetSettings(settings);
    // The bindings are listed when the window opens, whatever the user's setting.
    Settings.AutoDataQuery = true;
    // Clears these three flags and leaves the others as the base set them. The cast is needed
    // because the complement is computed as an int.
    SaveFlags &= std::uint8_t(~(sfPosition | sfElements | sfMainFilters));
}

// One source for three queries: the list, the refresh of one row and the count. The list and the
// refresh are given the same field list by QueryData, so a refreshed row has the same columns as
// the others.
QString TRegJournalParamsEditForm::BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind,
                                                  TFilterConditions, TJoins, const QString&)
{
    // The row of one binding, read again after it was edited.
    if (queryKind.Operation() == TQueryOperation::RowRefresh)
        return QStringLiteral("SELECT ") + fields
               + QStringLiteral(" FROM ADD_PROPERTIES_LINKS_VIEW WHERE ADD_PROPERTY_LINK_ID=:ADD_PROPERTY_LINK_ID");
    QString text = QStringLiteral("SELECT ") + fields
                   + QStringLiteral(" FROM ADD_PROPERTIES_LINKS_VIEW WHERE REG_JOURNAL_ID=:REGJOURNALID AND "
                                    "ADD_PROPERTY_OBJECT_TYPE=:OBJECTTYPE");
    if (orderBy == TOrderBy::With) {
        // The order the user chose in the grid wins; without one the bindings come by SORT_ORDER.
        // The count asks for no order at all.
        const QString order = AddPropertiesGrid->GetOrderByClause();
        text += order.trimmed().isEmpty() ? QStringLiteral(" ORDER BY SORT_ORDER") : u' ' + order;
    }
    return text;
}

namespace {

// The journal (Null while not stored, which lists nothing) and the kind of object.
void bindLinkParams(TIBQuery* q, const Variant& journal, int objectType)
{
    // In SQL a comparison with NULL is never true, so an unsaved journal gets an open but empty
    // list and no error.
    q->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(journal.IsEmpty() ? Variant::Null() : journal);
    q->ParamByName(QStringLiteral("OBJECTTYPE")).SetAsInteger(objectType);
}

} // namespace

// Fills the list of bindings and then decides which row commands are on offer. The filter and key
// arguments are not used: the journal and the kind of object come from the form.
void TRegJournalParamsEditForm::QueryData(TDBFormFilter*, const Variant&, QObject*, bool rebuild)
{
    if (!LinksQuery)
        return;
    TIBQuery* q = LinksQuery->Query();
    // The grid is frozen while its query is closed and opened again. Each way out from here on has
    // to switch painting back on, the error branch included.
    AddPropertiesGrid->setUpdatesEnabled(false);
    try {
        // The journal and the kind of object are bound only in this branch. A plain refresh works
        // with the values of the last rebuild, so a change of either needs a rebuild.
        if (rebuild || !q->Active()) {
            q->Close();
            q->SetSQLText(BuildQueryText(AddPropertiesGrid->GetQueryFields(), TOrderBy::With, qkList,
                                         TFilterConditions::With, TJoins::All, QString()));
            // The text for reading one row again, set together with the list's so that both use
            // the same columns.
            q->RefreshSQL() = QStringList{BuildQueryText(AddPropertiesGrid->GetQueryFields(), TOrderBy::Without,
                                                         qkRowRefresh, TFilterConditions::With, TJoins::All,
                                                         QString())};
            bindLinkParams(q, Data.Id, ObjectType());
            q->Open();
        } else {
            q->Refresh();
        }
    } catch (const EIBError& error) {
        // Painting is restored before the error is handled, so the grid is not frozen behind a
        // message.
        AddPropertiesGrid->setUpdatesEnabled(true);
        ProcessDatabaseError(LocalDataModule, error, 0x1F01C, this, {}, true);
        return;
    }
    // Editing needs both a row and a registered editor, deleting only a row. The actions are added
    // back in the other branches, because an earlier empty list may have removed them.
    if (q->IsEmpty() || !ShowAddPropertyLinkEditor.IsRegistered())
        SupportedActions.Remove<TDBFEditRecord>();
    else
        SupportedActions.Add<TDBFEditRecord>();
    if (q->IsEmpty())
        SupportedActions.Remove<TDBFDeleteRecord>();
    else
        SupportedActions.Add<TDBFDeleteRecord>();
    AddPropertiesGrid->SyncCurrentRecord();
    AddPropertiesGrid->setUpdatesEnabled(true);
}

void TRegJournalParamsEditForm::DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action)
{
    // The row count is the only report handled here; it is ignored on the other tabs and when
    // there is no database module.
    if (actionClass != TDBActionClass(typeid(TDBFRecordsCount)) || !propertiesPageActive() || !WorkQuery)
        return;
    rz::lookups::ReportRowCount(this, WorkQuery->Query(), [&](TIBQuery* q) {
        // Uses the same conditions and parameters as the list, so the number agrees with the
        // journal and kind of object being shown.
        q->SetSQLText(BuildQueryText(QStringLiteral("COUNT(*) AS RESULT"), TOrderBy::Without, qkList,
                                     TFilterConditions::With, TJoins::All, QString()));
        bindLinkParams(q, Data.Id, ObjectType());
    }, 0x1F01C, action);
}

Variant TRegJournalParamsEditForm::currentLink() const
{
    Variant id;
    AddPropertiesGrid->GetRecordId(id);
    return id;
}

void TRegJournalParamsEditForm::DoRecordAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    // All four commands, the log included, first pass the entries through ReadJournalParams. An
    // answer of false stops the command before anything is opened or deleted.
    if (!propertiesPageActive() || !ReadJournalParams(*this, 4, false))
        return;
    if (actionClass == TDBActionClass(typeid(TDBFRecordActionsList))) {
        TIBQuery* q = LinksQuery ? LinksQuery->Query() : nullptr;
        // The log is shown for the current row, so without an open list holding at least one row
        // there is nothing to show.
        if (!q || !q->Active() || q->IsEmpty())
            return;
        ShowRecordActionsLog(this, QStringLiteral("ADD_PROPERTIES_LINKS"), currentLink());
    } else if (actionClass == TDBActionClass(typeid(TDBFDeleteRecord))) {
        deleteLink();
    } else if (actionClass == TDBActionClass(typeid(TDBFAddRecord))) {
        editLink(true);
    } else if (actionClass == TDBActionClass(typeid(TDBFEditRecord))) {
        editLink(false);
    }
}

void TRegJournalParamsEditForm::deleteLink()
{
    // An answer of false ends here, with neither the record marked nor the list read again.
    if (!rz::lookups::DeleteRowAsked(this, WorkQuery, Hesr::_strAddPropertyLinkDC,
                                     QStringLiteral("DELETE FROM ADD_PROPERTIES_LINKS WHERE ADD_PROPERTY_LINK_ID=:ID"),
                                     currentLink(), 0x1F01D))
        return;
    // The bindings live in their own table and not in the fields of the record, so the change has
    // to be noted by hand.
    Data.Changed = true;
    RefreshRecords(Variant(), nullptr, true);
}

// Adds a binding or edits the current one through the registered editor, then brings the list and
// the record's change mark up to date from its result.
void TRegJournalParamsEditForm::editLink(bool adding)
{
    TAddPropertyLinkData link;
    link.RegJournalId = VarToId(Data.Id);
    link.ObjectType = ObjectType();
    link.RecordAction = adding ? TDBActionClass(typeid(TDBFAddRecord)) : TDBActionClass(typeid(TDBFEditRecord));
    // Only editing names an existing binding; for a new one the id is left as the structure
    // creates it.
    if (!adding)
        link.Id = currentLink();
    ShowAddPropertyLinkEditor(link, this, Database, Transaction);
    // 0 means that nothing needs doing. With 2 the last argument of the refresh below is false, so
    // the list is not rebuilt; every other value rebuilds it.
    if (link.EditResult == 0)
        return;
    // A changed binding is read again in its row; anything else reloads the list.
    RefreshRecords(link.Id, this, link.EditResult != 2);
    // Only positive results mark the journal as changed. A negative one has already reloaded the
    // list, but leaves the mark as it was.
    if (link.EditResult > 0)
        Data.Changed = true;
}

// Ties this form to the launcher ShowRegJournalParamsEditor, so it has to run before the launcher
// is first used to open the editor. Callers then need the launcher and not this class.
void RegisterRegJournalParamsEditor()
{
    ShowRegJournalParamsEditor.RegisterCard<TRegJournalParamsEditForm>();
}
