/*
 * Creates the widgets of the incoming card's four pages, lays them out and hands them to the card
 * by setting its pointer fields; Qt's parent chain owns them from then on. Build drives the work:
 * it makes the sheets, adds them as tabs, puts the command row beneath, and then installs the
 * page-change checks and the shortcuts, which rely on the tabs standing in a fixed order. What the
 * user does is passed back to the card's own methods. The check boxes with handlers listen to
 * clicks, so code that merely sets their state does not start the work behind them.
 */
#include "documents/incoming/card/IncomingCardPages.h"

#include "documents/incoming/card/IncomingCardTasks.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// The captions are resource strings under one group name, while the hints given to the helper
// functions below are plain literals in the calls. A few captions serve several widgets, so look
// for the other uses before rewording one.
const ResourceString _strMainSheet{"IncomingDocEditor", "Загальна інформація"};
const ResourceString _strExecutionSheet{"IncomingDocEditor", "Доручення"};
const ResourceString _strResultsSheet{"IncomingDocEditor", "Результати виконання"};
const ResourceString _strAddPropertiesSheet{"IncomingDocEditor", "Додаткові реквізити"};
const ResourceString _strMainGroup{"IncomingDocEditor", "Інформація про зміст та шлях надходження документа"};
const ResourceString _strExecutionGroup{"IncomingDocEditor", "Інформація про доручення по документу"};
const ResourceString _strResultsGroup{"IncomingDocEditor", "Інформація про результати виконання"};
const ResourceString _strGuiltiesGroup{"IncomingDocEditor", "Перелік винних"};
const ResourceString _strGuiltiesGroupHint{"IncomingDocEditor",
                                           "Перелік кураторів та виконавців, винних у несвоєчасному виконанні документа"};
const ResourceString _strAddPropertiesGroup{"IncomingDocEditor", "Інформація про додаткові реквізити"};
// Captions three fields: DocDateEdit, OutgoingDateEdit and OutgoingDocDateEdit. A new wording
// changes all three labels.
const ResourceString _strDate{"IncomingDocEditor", "Дата"};
const ResourceString _strNumber{"IncomingDocEditor", "Номер"};
const ResourceString _strType{"IncomingDocEditor", "Тип"};
const ResourceString _strCase{"IncomingDocEditor", "Справа"};
const ResourceString _strAddClassify{"IncomingDocEditor", "Додаткова класифікація документа"};
const ResourceString _strObtainType{"IncomingDocEditor", "Варіант надходження"};
const ResourceString _strDirectTo{"IncomingDocEditor", "Адресований"};
const ResourceString _strReceivedFrom{"IncomingDocEditor", "Надійшов від"};
const ResourceString _strCorrespondent{"IncomingDocEditor", "Кореспондент"};
const ResourceString _strOutgoingNum{"IncomingDocEditor", "Вихідний номер"};
const ResourceString _strIncomeListHint{"IncomingDocEditor", "Шлях надходження документа"};
const ResourceString _strAddress{"IncomingDocEditor", "Адреса"};
const ResourceString _strAddInfo{"IncomingDocEditor", "Додатково"};
const ResourceString _strContent{"IncomingDocEditor", "Стислий зміст"};
const ResourceString _strPages{"IncomingDocEditor", "Аркушів"};
const ResourceString _strAddins{"IncomingDocEditor", "Додатки"};
const ResourceString _strControl{"IncomingDocEditor", "Контроль"};
const ResourceString _strVenality{"IncomingDocEditor", "Корупція"};
const ResourceString _strToExecution{"IncomingDocEditor", "Переданий на розгляд керівнику"};
const ResourceString _strOfficial{"IncomingDocEditor", "Керівник"};
const ResourceString _strToExecutionDate{"IncomingDocEditor", "Дата передачі на розгляд"};
const ResourceString _strDesiredDate{"IncomingDocEditor", "Вирішити до"};
const ResourceString _strResults{"IncomingDocEditor", "Узагальнені дані про хід та результати виконання"};
const ResourceString _strClosed{"IncomingDocEditor", "Зачинений"};
const ResourceString _strOutgoingDoc{"IncomingDocEditor", "Вихідний документ"};
const ResourceString _strFileNum{"IncomingDocEditor", "Справа №"};
const ResourceString _strVolumeNum{"IncomingDocEditor", "Том №"};
const ResourceString _strPageNum{"IncomingDocEditor", "Аркуш №"};
const ResourceString _strOriginals{"IncomingDocEditor", "Оригінали"};
const ResourceString _strOriginalsHint{"IncomingDocEditor", "Оригінали документа"};

// A width of 0, the default, leaves the field free to stretch and left-aligned; a positive width
// fixes it and centres its text. The caller scales the width beforehand. The hint goes through
// fromUtf8 because it holds Cyrillic text, which fromLatin1 would garble; object names are plain
// ASCII.
TLazyEdit* lazyEdit(QWidget* parent, const char* name, const char* hint, int width = 0)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromUtf8(hint));
    if (width > 0) {
        // The design's widths fit its narrow font; a date or time must show whole in any font.
        const int sample = edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"));
        // Widths of 50 and more are raised to the sample's width in the current font, smaller ones
        // are kept as given. With a sample of 72 pixels, a time field asking for 55 gets 72, while
        // a page count asking for 40 stays at 40.
        edit->setFixedWidth(std::max(width, width < 50 ? 0 : sample));
        edit->setAlignment(Qt::AlignCenter);
    }
    return edit;
}

// Gives the settings shared by the handbook fields; the callers add what differs, such as
// SetDataNeeded, the text index, the length or a fixed width.
TLookUpEdit* lookUpEdit(QWidget* parent, const char* name, const char* hint)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromUtf8(hint));
    edit->SetDefaultText(QStringLiteral("%"));
    edit->SetButtonWidth(15);
    return edit;
}

// Connects nothing itself: a box that must act on a click gets its handler in the sheet that makes
// it. The lazy type is returned because those handlers ask for its ReadOnly state.
TLazyCheckBox* checkBox(QWidget* parent, const char* name, const ResourceString& caption, const char* hint)
{
    auto* box = new TLazyCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(caption);
    box->setToolTip(QString::fromUtf8(hint));
    return box;
}

TLazyMemo* memo(QWidget* parent, const char* name, const char* hint, int maxLength)
{
    auto* m = new TLazyMemo(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setToolTip(QString::fromUtf8(hint));
    m->SetMaxLength(maxLength);
    return m;
}

// The buddy ties the caption to its field, so the field has to be created before its label. In the
// sheets below this is why the edits come first and the layouts after them.
QLabel* label(QWidget* parent, const ResourceString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

// A group box that fills its page.
QGroupBox* pageGroup(QWidget* sheet, const char* name, const ResourceString& title)
{
    // Installs the sheet's one layout, so call it once for a sheet that has none yet. The returned
    // box has no layout of its own; the caller gives it one. ExecutionSheet later adds its
    // splitter to the layout made here.
    auto* box = new QGroupBox(title, sheet);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(box);
    return box;
}

// The first entry of the page in tab order that can take the focus.
void focusFirstEntry(QWidget* page)
{
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the page, and widgets outside the page are passed over. isVisibleTo judges visibility
    // relative to the page, so an entry hidden on purpose is skipped. When nothing qualifies, the
    // focus stays where it was.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

} // namespace

// Meant to run once for a card, before anything uses its widget fields. The steps depend on each
// other: the sheets must exist before the tabs, the command row before the button put into it, and
// the tabs before the page checks and shortcuts.
void TIncomingCardPages::Build(TIncomingDocEditorForm& card)
{
    card.setMinimumSize(card.ScaleValue(686), card.ScaleValue(466));
    card.PageControl = new QTabWidget(&card);
    card.PageControl->setObjectName(QStringLiteral("PageControl"));
    // Qt's default tab order follows the order in which widgets are created, so moving a creation
    // inside a sheet also changes the Tab key's path and the entry that focusFirstEntry finds.
    card.MainSheet = MainSheet(card);
    card.ExecutionSheet = ExecutionSheet(card);
    card.ResultsSheet = ResultsSheet(card);
    // The fourth page gets just an empty group box here, with no layout in it.
    card.AddPropertiesSheet = new QWidget(&card);
    card.AddPropertiesSheet->setObjectName(QStringLiteral("AddPropertiesSheet"));
    card.AddPropertiesBox = pageGroup(card.AddPropertiesSheet, "AddPropertiesBox", _strAddPropertiesGroup);
    // The order of these calls fixes the page numbers 0 to 3. PageStepRanges and the Alt+1 to
    // Alt+4 loop below count on them, so a page moved here must be moved there too. A hidden tab
    // keeps its number.
    card.PageControl->addTab(card.MainSheet, _strMainSheet);
    card.PageControl->addTab(card.ExecutionSheet, _strExecutionSheet);
    card.PageControl->addTab(card.ResultsSheet, _strResultsSheet);
    card.PageControl->addTab(card.AddPropertiesSheet, _strAddPropertiesSheet);
    // The page shows once the journal has properties bound to its documents (the card's opening).
    card.PageControl->setTabVisible(card.PageControl->indexOf(card.AddPropertiesSheet), false);
    auto* layout = new QVBoxLayout(&card);
    layout->addWidget(card.PageControl);
    // Has to come before the next line, which already uses acCommit.
    TakeCommitCancel(&card, AddCommitCancel(&card, layout));
    card.acCommit->setProperty("HelpContext", 999);
    card.OriginalsButton = new QPushButton(_strOriginals, &card);
    card.OriginalsButton->setObjectName(QStringLiteral("OriginalsButton"));
    card.acOriginals = new QAction(_strOriginals, &card);
    card.acOriginals->setObjectName(QStringLiteral("acOriginals"));
    card.acOriginals->setToolTip(_strOriginalsHint);
    card.acOriginals->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_O)});
    card.acOriginals->setShortcutContext(Qt::WindowShortcut);
    // Asked once, while the card is being built: a window registered later does not enable the
    // action. The income list on the main page follows the same rule.
    card.acOriginals->setEnabled(IsWindowRegistered(wcDocOriginalsList));
    // The card is the context object of the connection, so the lambda holding a reference to it is
    // disconnected when the card is destroyed.
    QObject::connect(card.acOriginals, &QAction::triggered, &card,
                     [&card] { RunUserAction(&card, [&card] { card.acOriginalsExecute(); }); });
    // A shortcut works only once its action is added to a widget; creating the action with the
    // card as parent is not enough. The other actions of the card are added for the same reason.
    card.addAction(card.acOriginals);
    BindActionButton(card.OriginalsButton, card.acOriginals);
    // Takes the last item of the page layout as the row of command buttons and puts the originals
    // button at its left end. Anything appended to the layout between AddCommitCancel and this
    // line would be taken for the row instead. If the last item is not a box layout, the button
    // gets no place in any layout.
    if (auto* row = qobject_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(0, card.OriginalsButton);
    // The fonts may want more room than the designed size: the rows are never squeezed.
    card.setMinimumSize(card.minimumSize().expandedTo(layout->minimumSize()));
    // The opening size is raised to the minimum where it falls short. Unscaled, 670 by 487 against
    // a minimum of 686 by 466 opens at 686 by 487, or larger when the layout needs more.
    card.resize(QSize(card.ScaleValue(670), card.ScaleValue(487)).expandedTo(card.minimumSize()));
    // Created after the tabs are added and the last one hidden, so neither function below is
    // called while the pages are being put together.
    card.pageVeto_ = new TPageChangeVeto(
        card.PageControl,
        [&card](int left) {
            // Each page has its own range of check steps, found by the number of the page being
            // left. Leaving page 2 checks the steps of PageStepRanges[2]; the clamp turns -1, Qt's
            // index for no page, into 0. A fifth page would need its own range and a wider clamp.
            const TIncomingDocEditorForm::TStepRange range = TIncomingDocEditorForm::PageStepRanges[std::clamp(left, 0, 3)];
            // The order of the two operands matters: with refused_ set, the page's checks are not
            // run at all and the answer is true at once.
            return card.refused_ || card.ValidateCardData(range.First, range.Last);
        },
        [&card](int page) {
            // Tested at the moment of the page change, so a change made while the card has no
            // tasks_ object passes quietly.
            if (card.tasks_)
                card.tasks_->PageEntered(page);
        });
    // Alt+1 ... Alt+4 change the page as its tab does; the first entry of the new page takes the focus.
    int page = 0;
    // The actions must stand in the order of the tabs, since the counter gives both the key and
    // the page. The third one has page 2, so its key is Key_1 + 2, which is Alt+3, and it opens
    // the results page.
    for (QAction** action : {&card.acMain, &card.acExecution, &card.acResults, &card.acAddProperties}) {
        *action = new QAction(&card);
        (*action)->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + page)));
        (*action)->setShortcutContext(Qt::WindowShortcut);
        // The page number is captured by value, so each action keeps its own; a reference would
        // leave all of them pointing to a counter that has moved on and gone out of scope. When
        // the switch is refused, the focus is left alone and the user stays at the entry.
        QObject::connect(*action, &QAction::triggered, &card, [&card, page] {
            if (card.SwitchToPage(page))
                focusFirstEntry(card.PageControl->widget(page));
        });
        card.addAction(*action);
        ++page;
    }
    // Ctrl+E ticks or unticks the transfer on its page, as a click does.
    card.acSetExecution = new QAction(&card);
    card.acSetExecution->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    card.acSetExecution->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(card.acSetExecution, &QAction::triggered, &card, [&card] {
        // click() emits clicked and so runs the handler set in ExecutionSheet; setChecked would
        // change the tick without starting the transfer. The key does nothing on the other pages,
        // or while the box is disabled or read-only.
        if (card.PageControl->currentWidget() == card.ExecutionSheet && card.ExecutionCheckBox->isEnabled()
            && !card.ExecutionCheckBox->ReadOnly())
            card.ExecutionCheckBox->click();
    });
    card.addAction(card.acSetExecution);
}

// Lays the page out as a grid of captions in column 0 and fields in column 1; a row with several
// fields holds them in a nested horizontal layout. The four fields of the way raise
// ObtainWayChanged through textChanged, which also fires when code fills them, so a load that is
// not a user's change has to clear the flag afterwards.
QWidget* TIncomingCardPages::MainSheet(TIncomingDocEditorForm& card)
{
    auto* sheet = new QWidget(&card);
    sheet->setObjectName(QStringLiteral("MainSheet"));
    card.MainGroupBox = pageGroup(sheet, "MainGroupBox", _strMainGroup);
    auto* grid = new QGridLayout(card.MainGroupBox);
    card.DocDateEdit = lazyEdit(card.MainGroupBox, "DocDateEdit", "Дата реєстрації вхідного документа", card.ScaleValue(70));
    card.DocDateEdit->setMaxLength(10);
    card.DocTimeEdit = lazyEdit(card.MainGroupBox, "DocTimeEdit", "Час реєстрації вхідного документа", card.ScaleValue(55));
    card.DocNumberEdit = lazyEdit(card.MainGroupBox, "DocNumberEdit", "Порядковий номер вхідного документа", card.ScaleValue(70));
    card.DocTypeEdit = lookUpEdit(card.MainGroupBox, "DocTypeEdit", "Тип вхідного документа");
    card.DocTypeEdit->SetDataNeeded(true);
    card.DocTypeEdit->SetTextIndex(1);
    auto* first = new QHBoxLayout;
    first->addWidget(card.DocDateEdit);
    first->addWidget(card.DocTimeEdit);
    first->addWidget(label(card.MainGroupBox, _strNumber, card.DocNumberEdit));
    first->addWidget(card.DocNumberEdit);
    first->addWidget(label(card.MainGroupBox, _strType, card.DocTypeEdit));
    first->addWidget(card.DocTypeEdit, 1);
    grid->addWidget(label(card.MainGroupBox, _strDate, card.DocDateEdit), 0, 0);
    grid->addLayout(first, 0, 1);

    card.NomenclatureCodeEdit = lookUpEdit(card.MainGroupBox, "NomenclatureCodeEdit", "Код справи за номенклатурою справ");
    card.NomenclatureCodeEdit->setFixedWidth(card.ScaleValue(136));
    card.NomenclatureCodeEdit->SetDataNeeded(true);
    card.NomenclatureNameEdit = lookUpEdit(card.MainGroupBox, "NomenclatureNameEdit", "Назва справи за номенклатурою справ");
    card.NomenclatureNameEdit->SetDataNeeded(true);
    card.NomenclatureNameEdit->SetTextIndex(1);
    auto* second = new QHBoxLayout;
    second->addWidget(card.NomenclatureCodeEdit);
    second->addWidget(card.NomenclatureNameEdit, 1);
    grid->addWidget(label(card.MainGroupBox, _strCase, card.NomenclatureCodeEdit), 1, 0);
    grid->addLayout(second, 1, 1);

    card.AddClassifyEdit = lookUpEdit(card.MainGroupBox, "AddClassifyEdit", "Класифікація документа за додатковим класифікатором");
    // Kept in a field of the card, unlike the page's other captions, so that the card can reach
    // the label together with its edit.
    card.AddClassifyLabel = label(card.MainGroupBox, _strAddClassify, card.AddClassifyEdit);
    card.AddClassifyLabel->setObjectName(QStringLiteral("AddClassifyLabel"));
    grid->addWidget(card.AddClassifyLabel, 2, 0);
    grid->addWidget(card.AddClassifyEdit, 2, 1);

    card.ObtainTypeEdit = lookUpEdit(card.MainGroupBox, "ObtainTypeEdit", "Варіант надходження документа");
    card.ObtainTypeEdit->SetDataNeeded(true);
    card.ObtainTypeEdit->setFixedWidth(card.ScaleValue(178));
    card.DirectToEdit = lookUpEdit(card.MainGroupBox, "DirectToEdit", "Документ адресований");
    card.DirectToEdit->setMaxLength(150);
    auto* fourth = new QHBoxLayout;
    fourth->addWidget(card.ObtainTypeEdit);
    fourth->addWidget(label(card.MainGroupBox, _strDirectTo, card.DirectToEdit));
    fourth->addWidget(card.DirectToEdit, 1);
    grid->addWidget(label(card.MainGroupBox, _strObtainType, card.ObtainTypeEdit), 3, 0);
    grid->addLayout(fourth, 3, 1);

    // A group with a grid of its own, set across both columns of row 4. Its captions therefore do
    // not line up with those of the outer grid.
    card.CorrespondentBox = new QGroupBox(_strReceivedFrom, card.MainGroupBox);
    card.CorrespondentBox->setObjectName(QStringLiteral("CorrespondentBox"));
    auto* corr = new QGridLayout(card.CorrespondentBox);
    card.CorrespondentEdit = lookUpEdit(card.CorrespondentBox, "CorrespondentEdit", "Кореспондент, від якого надійшов документ");
    card.CorrespondentEdit->setMaxLength(100);
    card.CorrespondentEdit->SetTextIndex(1);
    // The name stays readable beside the date and number of the correspondent's document.
    card.CorrespondentEdit->setMinimumWidth(card.ScaleValue(120));
    card.OutgoingDateEdit = lazyEdit(card.CorrespondentBox, "OutgoingDateEdit", "Вихідна дата документа", card.ScaleValue(70));
    card.OutgoingNumEdit = lazyEdit(card.CorrespondentBox, "OutgoingNumEdit", "Вихідний номер документа");
    card.OutgoingNumEdit->setMaxLength(30);
    card.OutgoingNumEdit->setFixedWidth(card.ScaleValue(110));
    card.AddressEdit = lazyEdit(card.CorrespondentBox, "AddressEdit", "Адреса кореспондента");
    card.AddressEdit->setMaxLength(kIncomingAddressLength);
    card.AddInfoEdit = lazyEdit(card.CorrespondentBox, "AddInfoEdit", "Додаткова інформація");
    card.AddInfoEdit->setMaxLength(kIncomingAddInfoLength);
    auto* corrLine = new QHBoxLayout;
    corrLine->addWidget(card.CorrespondentEdit, 1);
    corrLine->addWidget(label(card.CorrespondentBox, _strDate, card.OutgoingDateEdit));
    // Three dates of the card are captioned "Дата"; a check names this one whole, by its hint.
    card.OutgoingDateEdit->setAccessibleName(card.OutgoingDateEdit->toolTip());
    corrLine->addWidget(card.OutgoingDateEdit);
    corrLine->addWidget(label(card.CorrespondentBox, _strOutgoingNum, card.OutgoingNumEdit));
    corrLine->addWidget(card.OutgoingNumEdit);
    // The income list: the ways and external tasks of the document, also by Shift+Ctrl+R.
    card.acIncomeList = new QAction(QStringLiteral("…"), &card);
    card.acIncomeList->setObjectName(QStringLiteral("acIncomeList"));
    card.acIncomeList->setToolTip(_strIncomeListHint);
    card.acIncomeList->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_R));
    card.acIncomeList->setShortcutContext(Qt::WindowShortcut);
    card.acIncomeList->setEnabled(IsWindowRegistered(wcObtainWaysAndExtTasksEditor));
    QObject::connect(card.acIncomeList, &QAction::triggered, &card, [&card] { card.acIncomeListExecute(); });
    card.addAction(card.acIncomeList);
    card.ImportRoradozuroButton = new QToolButton(card.CorrespondentBox);
    card.ImportRoradozuroButton->setObjectName(QStringLiteral("ImportRoradozuroButton"));
    card.ImportRoradozuroButton->setDefaultAction(card.acIncomeList);
    // A click on the button leaves the focus in the field being edited, and the Tab key passes the
    // button by.
    card.ImportRoradozuroButton->setFocusPolicy(Qt::NoFocus);
    corrLine->addWidget(card.ImportRoradozuroButton);
    // Every change of the way's own fields has it stored again by the income list.
    for (TLazyEdit* e : {card.OutgoingDateEdit, card.OutgoingNumEdit, card.AddressEdit, card.AddInfoEdit})
        QObject::connect(e, &QLineEdit::textChanged, &card, [&card] { card.ObtainWayChanged = true; });
    corr->addWidget(label(card.CorrespondentBox, _strCorrespondent, card.CorrespondentEdit), 0, 0);
    corr->addLayout(corrLine, 0, 1);
    corr->addWidget(label(card.CorrespondentBox, _strAddress, card.AddressEdit), 1, 0);
    corr->addWidget(card.AddressEdit, 1, 1);
    corr->addWidget(label(card.CorrespondentBox, _strAddInfo, card.AddInfoEdit), 2, 0);
    corr->addWidget(card.AddInfoEdit, 2, 1);
    grid->addWidget(card.CorrespondentBox, 4, 0, 1, 2);

    card.ContentMemo = memo(card.MainGroupBox, "ContentMemo", "Стислий зміст документа", kIncomingMemoLength);
    // Events of the memo go to the card's eventFilter before the memo handles them. The memo of
    // the results page is watched in the same way.
    card.ContentMemo->installEventFilter(&card);
    grid->addWidget(label(card.MainGroupBox, _strContent, card.ContentMemo), 5, 0, Qt::AlignTop);
    grid->addWidget(card.ContentMemo, 5, 1);
    // The only row with a stretch, so the summary takes the extra height when the window grows and
    // the single-line rows keep theirs.
    grid->setRowStretch(5, 1);

    card.PagesEdit = lazyEdit(card.MainGroupBox, "PagesEdit", "Кількість аркушів", card.ScaleValue(40));
    card.AddinsEdit = lazyEdit(card.MainGroupBox, "AddinsEdit", "Перелік додатків");
    card.AddinsEdit->setMaxLength(100);
    card.ControlTypeBox = checkBox(card.MainGroupBox, "ControlTypeBox", _strControl, "Ознака контролю документа");
    card.VenalityInfoBox = checkBox(card.MainGroupBox, "VenalityInfoBox", _strVenality, "Містить інформацію про факти корупції");
    auto* last = new QHBoxLayout;
    last->addWidget(card.PagesEdit);
    last->addWidget(label(card.MainGroupBox, _strAddins, card.AddinsEdit));
    last->addWidget(card.AddinsEdit, 1);
    last->addWidget(card.ControlTypeBox);
    last->addWidget(card.VenalityInfoBox);
    grid->addWidget(label(card.MainGroupBox, _strPages, card.PagesEdit), 6, 0);
    grid->addLayout(last, 6, 1);
    return sheet;
}

// The upper group holds the transfer to the official and its dates; the task panes stand under it
// in the splitter.
QWidget* TIncomingCardPages::ExecutionSheet(TIncomingDocEditorForm& card)
{
    auto* sheet = new QWidget(&card);
    sheet->setObjectName(QStringLiteral("ExecutionSheet"));
    QGroupBox* box = pageGroup(sheet, "GroupBox2", _strExecutionGroup);
    auto* grid = new QGridLayout(box);
    card.ExecutionCheckBox = checkBox(box, "ExecutionCheckBox", _strToExecution,
                                 "Ознака передачі документа на розгляд та виконання");
    // clicked comes from the user or from click(), as Ctrl+E uses it, and not from setChecked, so
    // loading a document does not start a transfer. The box has already changed when the handler
    // runs, hence checked is the new state. While clickGuard_ is set or the box is read-only, the
    // click has no effect on the transfer.
    QObject::connect(card.ExecutionCheckBox, &QCheckBox::clicked, &card, [&card](bool checked) {
        if (!card.clickGuard_ && !card.ExecutionCheckBox->ReadOnly())
            card.SetTransferForConsideration(checked);
    });
    card.FirstOfficialEdit = lookUpEdit(box, "FirstOfficialEdit", "Посадова особа, що здійснює первинний розгляд документа");
    card.FirstOfficialEdit->SetDataNeeded(true);
    auto* first = new QHBoxLayout;
    first->addWidget(card.ExecutionCheckBox);
    first->addWidget(label(box, _strOfficial, card.FirstOfficialEdit));
    first->addWidget(card.FirstOfficialEdit, 1);
    grid->addLayout(first, 0, 0, 1, 4);
    card.FirstOfficialDateEdit = lazyEdit(box, "FirstOfficialDateEdit", "Дата передачі на розгляд", card.ScaleValue(75));
    card.FirstOfficialTimeEdit = lazyEdit(box, "FirstOfficialTimeEdit", "Час передачі на розгляд", card.ScaleValue(65));
    card.DesiredExecuteDateEdit = lazyEdit(box, "DesiredExecuteDateEdit", "Бажана дата виконання по документу", card.ScaleValue(75));
    card.DesiredExecuteTimeEdit = lazyEdit(box, "DesiredExecuteTimeEdit", "Бажаний час виконання по документу", card.ScaleValue(65));
    auto* second = new QHBoxLayout;
    second->addWidget(label(box, _strToExecutionDate, card.FirstOfficialDateEdit));
    second->addWidget(card.FirstOfficialDateEdit);
    second->addWidget(card.FirstOfficialTimeEdit);
    second->addSpacing(card.ScaleValue(16));
    second->addWidget(label(box, _strDesiredDate, card.DesiredExecuteDateEdit));
    second->addWidget(card.DesiredExecuteDateEdit);
    second->addWidget(card.DesiredExecuteTimeEdit);
    second->addStretch(1);
    grid->addLayout(second, 1, 0, 1, 4);
    // Must run before the lines below, which use Splitter and GridsSplitter.
    BuildTaskPanes(card, sheet);
    // This is the vertical layout that pageGroup gave the sheet. With a stretch of 1 against the
    // group's 0, the splitter takes the height the page gains and the group stays compact.
    if (auto* page = qobject_cast<QBoxLayout*>(sheet->layout()))
        page->addWidget(card.Splitter, 1);
    // Owned by the card, and told of both splitters once they exist.
    card.extents_ = new TSplitterExtents(&card);
    card.extents_->Watch(card.Splitter);
    card.extents_->Watch(card.GridsSplitter);
    return sheet;
}

// Rows 0 and 1 hold the memo over both columns; rows 2 to 4 hold the closing, the outgoing
// document and the file numbers in column 0.
QWidget* TIncomingCardPages::ResultsSheet(TIncomingDocEditorForm& card)
{
    auto* sheet = new QWidget(&card);
    sheet->setObjectName(QStringLiteral("ResultsSheet"));
    QGroupBox* box = pageGroup(sheet, "ResultsGroupBox", _strResultsGroup);
    auto* grid = new QGridLayout(box);
    card.ConsiderationContentMemo = memo(box, "ConsiderationContentMemo", "Дані про хід та результати виконання по документу",
                                          kIncomingMemoLength);
    card.ConsiderationContentMemo->installEventFilter(&card);
    // The memo over the page's width takes what the page grows by; under it the closing and the
    // file at the left, the list of the guilty at the right.
    grid->addWidget(label(box, _strResults, card.ConsiderationContentMemo), 0, 0, 1, 2);
    grid->addWidget(card.ConsiderationContentMemo, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    card.ClosedCheckBox = checkBox(box, "ClosedCheckBox", _strClosed, "Ознака зачинення документа");
    // Ticking and unticking go different ways: a tick runs CloseDocument, while removing it just
    // reports the new state through ClosingStateChanged. The guard and the read-only test work as
    // for the transfer box.
    QObject::connect(card.ClosedCheckBox, &QCheckBox::clicked, &card, [&card](bool checked) {
        if (card.clickGuard_ || card.ClosedCheckBox->ReadOnly())
            return;
        if (checked)
            card.CloseDocument();
        else
            card.ClosingStateChanged();
    });
    card.CloseDateEdit = lazyEdit(box, "CloseDateEdit", "Дата зачинення документа", card.ScaleValue(75));
    card.CloseTimeEdit = lazyEdit(box, "CloseTimeEdit", "Час зачинення документа", card.ScaleValue(65));
    auto* closing = new QHBoxLayout;
    closing->addWidget(card.ClosedCheckBox);
    closing->addWidget(card.CloseDateEdit);
    closing->addWidget(card.CloseTimeEdit);
    closing->addStretch(1);
    grid->addLayout(closing, 2, 0);
    auto* outgoing = new QGroupBox(_strOutgoingDoc, box);
    outgoing->setObjectName(QStringLiteral("OutgoingDocBox"));
    auto* out = new QHBoxLayout(outgoing);
    // Not to be confused with OutgoingDateEdit on the main page: that one dates the
    // correspondent's document, this one the outgoing document named on this page.
    card.OutgoingDocDateEdit = lazyEdit(outgoing, "OutgoingDocDateEdit", "Дата вихідного документа", card.ScaleValue(75));
    card.OutgoingDocNumEdit = lazyEdit(outgoing, "OutgoingDocNumEdit", "Номер вихідного документа");
    card.OutgoingDocNumEdit->setMaxLength(50);
    card.OutgoingDocNumEdit->setAlignment(Qt::AlignCenter);
    out->addWidget(label(outgoing, _strDate, card.OutgoingDocDateEdit));
    // Read back from the hint that lazyEdit has already set, so this page's date can be told from
    // the other two with the same caption.
    card.OutgoingDocDateEdit->setAccessibleName(card.OutgoingDocDateEdit->toolTip());
    out->addWidget(card.OutgoingDocDateEdit);
    out->addWidget(label(outgoing, _strNumber, card.OutgoingDocNumEdit));
    out->addWidget(card.OutgoingDocNumEdit, 1);
    grid->addWidget(outgoing, 3, 0);
    card.FileNumEdit = lazyEdit(box, "FileNumEdit", "Номер справи");
    card.FileNumEdit->setMaxLength(20);
    card.VolumeNumEdit = lazyEdit(box, "VolumeNumEdit", "Номер тома");
    card.VolumeNumEdit->setMaxLength(10);
    card.PageNumEdit = lazyEdit(box, "PageNumEdit", "Номер аркуша");
    // Narrow enough to leave the list of the guilty its share of the lower rows.
    for (TLazyEdit* e : {card.FileNumEdit, card.VolumeNumEdit, card.PageNumEdit})
        e->setFixedWidth(card.ScaleValue(64));
    auto* files = new QHBoxLayout;
    files->addWidget(label(box, _strFileNum, card.FileNumEdit));
    files->addWidget(card.FileNumEdit);
    files->addWidget(label(box, _strVolumeNum, card.VolumeNumEdit));
    files->addWidget(card.VolumeNumEdit);
    files->addWidget(label(box, _strPageNum, card.PageNumEdit));
    files->addWidget(card.PageNumEdit);
    grid->addLayout(files, 4, 0);
    auto* guiltiesBox = new QGroupBox(_strGuiltiesGroup, box);
    guiltiesBox->setObjectName(QStringLiteral("GuiltiesBox"));
    guiltiesBox->setToolTip(_strGuiltiesGroupHint);
    auto* guilties = new QVBoxLayout(guiltiesBox);
    card.MainGuiltiesGrid = new TDBExtGrid(guiltiesBox);
    card.MainGuiltiesGrid->setObjectName(QStringLiteral("MainGuiltiesGrid"));
    guilties->addWidget(card.MainGuiltiesGrid);
    // The list is as high as the rows beside it: the memo keeps the rest.
    guiltiesBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // Starts at row 2 of column 1 and spans three rows, beside the closing, the outgoing document
    // and the file numbers. A row added at the left needs this span enlarged.
    grid->addWidget(guiltiesBox, 2, 1, 3, 1);
    // Column 0 has no stretch, so extra width goes to the list while the fields at the left stay
    // near the width they ask for.
    grid->setColumnStretch(1, 1);
    return sheet;
}
