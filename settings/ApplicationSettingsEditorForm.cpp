/*
 * Builds the system settings dialog over a working copy of the application settings and moves
 * values between the copy and the controls. The page builders register pairs of load and read
 * functions in bindings_, grouped by step and holding references to fields of the copy.
 * ApplyFilters runs the loads; ValidateFilters runs the reads and stops at the first refusal.
 * CloseQuery calls commit after a successful validation, and commit alone writes the copy to the
 * global settings and the registry. Pages and the sections inside them are found by number through
 * pages_.
 */
#include "settings/ApplicationSettingsEditorForm.h"

#include "filters/CategoryItemsHandbook.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "settings/ActiveEditorColorBox.h"
#include "settings/FoldersSettingsPage.h"
#include "settings/FullAppSettingsFilter.h"
#include "settings/InterfaceStyleRow.h"
#include "settings/MailServerPage.h"
#include "settings/RegisterFilterPages.h"
#include "settings/SettingsDialogParts.h"
#include "settings/SettingsLookUpEdits.h"
#include "settings/SettingsPageParts.h"
#include "shell/Cardclosing.h"
#include "shell/Commontypes.h"
#include "shell/Csr.h"
#include "shell/Localization.h"
#include "shell/Lookupresultdata.h"
#include "shell/Maindatamodule.h"
#include "shell/Regsettingspaths.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "framework/forms/SplitterExtents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTreeWidgetItemIterator>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

#define RS(text) ResourceString("ApplicationSettingsEditor", text)
const ResourceString _strCaption = RS("Настроювання системи");
const ResourceString _strTreeBox = RS("Групи настроювань");
const ResourceString _strDefaultsCaption = RS("За умовчуванням");
const ResourceString _strDefaultsHint = RS("Встановити настроювання за умовчуванням");
const ResourceString _strHelpCaption = RS("Допомога");
const ResourceString _strHelpHint = RS("Контекстна допомога");
const ResourceString _strFolderNotExists = RS("Вказана папка не існує.");
const ResourceString _strComplaintEM28 = RS("Термін зберігання справи не може бути менш одного року.");
#undef RS

// ShowPage uses this for a page whose own help context is 0, such as page 5, which has no entry in
// the help table of buildTree.
constexpr int kDefaultHelpContext = 28;

// The language's name as the user reads it.
QString languageName(int language)
{
    // The low word alone names the language: a keyboard layout handle such as 0x04220422 gives
    // 0x0422, which is 1058, the Ukrainian entry. A language outside the list shows its
    // abbreviation, or its number when the abbreviation is empty, so the user does not get a blank
    // entry.
    switch (language & 0xFFFF) {
    case 1024: return QStringLiteral("Мова системи");
    case 1058: return QStringLiteral("Українська");
    case 1033: return QStringLiteral("Англійська (США)");
    case 2057: return QStringLiteral("Англійська (Великобританія)");
    case 1049: return QStringLiteral("Російська");
    case 1045: return QStringLiteral("Польська");
    case 1031: return QStringLiteral("Німецька");
    default: break;
    }
    const QString abbreviation = GetLanguageAbbreviation(language & 0xFFFF);
    return abbreviation.isEmpty() ? QString::number(language & 0xFFFF) : abbreviation;
}


} // namespace

// ---- Construction -------------------------------------------------------------------------------

TApplicationSettingsEditorForm::TApplicationSettingsEditorForm(QWidget* owner, TIBDatabase* database)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr)
{
    setObjectName(QStringLiteral("ApplicationSettingsEditorForm"));
    // Must exist before the pages are built: buildEditorPages creates its look-up edits through
    // this object, and the two Resolve methods forward to it.
    lookUps_ = new TSettingsLookUpEdits(*this);
    setWindowTitle(_strCaption);
    resize(ScaleValue(700), ScaleValue(480));
    // The unqualified Settings belongs to the form itself and is not the set being edited, which
    // is holder->Settings. The same StoreKind test is repeated in commit when the store for the
    // settings is opened.
    auto* holder = new TFullAppSettingsFilter(LocalDataModule, Settings.StoreKind != 0);
    Filters = holder;
    Settings.AutoDataQuery = false;
    SupportedActions.Add<TDBFClearFilters>();
    // From here on the dialog works on this copy, which is why cancelling needs no undo. The copy
    // has to be filled before the pages are built: they read the installed locales and the style
    // from it at once, and their bindings keep references to its fields, so the holder must not be
    // replaced while the dialog lives.
    holder->Settings = GetApplicationSettings();
    holder->LoadFilters();

    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    rz::forms::KeepPanes(splitter);
    auto* treeBox = new QGroupBox(_strTreeBox, splitter);
    treeBox->setMinimumWidth(ScaleValue(250));
    SettingsTreeView = new QTreeWidget(treeBox);
    SettingsTreeView->setObjectName(QStringLiteral("SettingsTreeView"));
    SettingsTreeView->setHeaderHidden(true);
    (new QVBoxLayout(treeBox))->addWidget(SettingsTreeView);
    PageFrame = new QGroupBox(splitter);
    PageFrame->setObjectName(QStringLiteral("PageFrame"));
    PageControl = new QStackedWidget(PageFrame);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    (new QVBoxLayout(PageFrame))->addWidget(PageControl);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ScaleValue(230), ScaleValue(470)});
    layout->addWidget(splitter, 1);

    // The tree comes first because buildTree also creates the numbered pages. The builders after
    // it look their page up in pages_ and use its layout without a test for null.
    buildTree();
    buildGeneralPages();
    buildFoldersPage();
    buildEditorPages();
    buildMailPages();
    // The registers' default filters lay out their pages themselves, with their own keys.
    new TRegisterFilterPages(*this);

    // Every date and time edit of the dialog follows the masks of the copy.
    for (TLazyEdit* edit : findChildren<TLazyEdit*>()) {
        // The loop finds the edits by the property their builder set, so it has to run after the
        // pages are built. The masks are applied this once: ticking a mask box in the open dialog
        // does not change the edits already on its pages.
        if (edit->property("rzDateEdit").toBool() && holder->Settings.DateMaskedEdit)
            edit->SetEditMask(DateEditMask);
        if (edit->property("rzTimeEdit").toBool() && holder->Settings.TimeMaskedEdit)
            edit->SetEditMask(TimeEditMask);
    }

    auto* buttons = new QHBoxLayout;
    acClearFilters = new TDBFClearFilters(this);
    static_cast<TDBFCustomAction*>(acClearFilters)->SetTargetForm(this);
    acClearFilters->setText(_strDefaultsCaption);
    acClearFilters->setToolTip(_strDefaultsHint);
    acClearFilters->setShortcutContext(Qt::WindowShortcut);
    addAction(acClearFilters);
    acContextHelp = CreateDialogAction(this, "acContextHelp", _strHelpCaption, _strHelpHint, QKeySequence(Qt::Key_F1));
    // HelpContext is read when the action fires, not when it is connected, so F1 opens the topic
    // that ShowPage set for the page then in view.
    connect(acContextHelp, &QAction::triggered, this, [this] { RunUserAction(this, [this] { ShowHelpTopic(HelpContext, this); }); });
    auto* defaults = new QPushButton(this);
    defaults->setObjectName(QStringLiteral("DefaultsButton"));
    BindActionButton(defaults, acClearFilters);
    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("HelpButton"));
    BindActionButton(help, acContextHelp);
    buttons->addWidget(defaults);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    TakeCommitCancel(this, AddCommitCancel(this, buttons));
    // The tree is shown whole (its pane is as wide as its longest entry): the dialog opens wide
    // enough for the first page beside it, as far as the screen allows.
    ensurePolished();
    // Counts the margins around the page on the way out to the dialog's edge: the frame, its
    // layout, the dialog and the main layout. They take width that the page itself does not get.
    const QMargins chrome = PageFrame->contentsMargins() + PageFrame->layout()->contentsMargins()
                            + contentsMargins() + layout->contentsMargins();
    const int tree = SettingsTreeView->parentWidget()->minimumWidth();
    // Room for a vertical scroll bar is added to the page's own width, so that a page too tall for
    // the dialog does not also need a horizontal bar.
    const int page = pages_.value(1)->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The dialog is widened but not narrowed: with a tree of 250, a handle of 5, a page of 600 and
    // margins of 40 the sum is 895, which replaces a width of 700, while a sum of 650 would leave
    // 700.
    resize(std::max(width(), tree + splitter->handleWidth() + page + chrome.left() + chrome.right()), height());
    splitter->setSizes({tree, page});

    // ShowPage sets the title, the help context and the tree's current entry for page 1, so making
    // the first tree entry current afterwards names the same page.
    ShowPage(1);
    SettingsTreeView->setCurrentItem(SettingsTreeView->topLevelItem(0));
}

// Detaches the data from the look-up edits while the form is still whole. The child widgets are
// deleted later, by the base destructor, and by then these edits hold no pointer to look-up data
// that may be going away as well.
TApplicationSettingsEditorForm::~TApplicationSettingsEditorForm()
{
    for (TLookUpEdit* edit : findChildren<TLookUpEdit*>())
        edit->SetData(nullptr);
}

// The cast is unchecked and relies on the constructor, which puts a TFullAppSettingsFilter into
// Filters. Another filter class there would break the page builders and commit, which all reach
// the copy through this method.
TFullAppSettingsFilter* TApplicationSettingsEditorForm::Holder() const
{
    return static_cast<TFullAppSettingsFilter*>(Filters);
}

// Creates the tree entries and, with them, an empty page for each number in the table. The page
// builders fill these pages later.
void TApplicationSettingsEditorForm::buildTree()
{
    struct Node {
        int depth;
        const char* text;
        int page;
    };
    // The nodes are listed parent first, and a node may be at most one level deeper than the one
    // before it. Page numbers must be unique, because they are the keys of pages_ and the way back
    // from a page to its tree entry.
    static const Node nodes[] = {
        {0, "Робочий простір", 1}, {1, "Вікна", 2}, {1, "Сітки даних", 3}, {1, "Фільтри", 4},
        {2, "Фільтр звернень громадян", 100}, {2, "Фільтр попереднього запису", 107},
        {2, "Фільтр даних за категоріями", 101}, {2, "Фільтр вхідних документів", 103},
        {2, "Фільтр вихідних документів", 104}, {2, "Фільтр розпорядчих документів", 105},
        {2, "Фільтр доручень", 106}, {1, "Папки", 102}, {0, "Підтвердження", 5}, {0, "Пошук", 6},
        {0, "Формування та друк звітів", 7}, {1, "Звернення - РКК", 70}, {1, "Звернення - КДК", 71},
        {1, "Звернення - обкладинки справ", 72}, {1, "Вхідні документи - РКК", 73},
        {1, "Вихідні документи - РКК", 74}, {0, "Облік", 10}, {0, "Редактори", 9}, {1, "Редактор звернень", 91},
        {2, "Параметри за умовчуванням для нових звернень", 911}, {1, "Редактор питань звернення", 92},
        {1, "Редактор попереднього запису", 95}, {2, "Параметри за умовчуванням для нових записів", 951},
        {1, "Редактор вхідних документів", 93}, {2, "Параметри за умовчуванням для нових документів", 931},
        {1, "Редактор вихідних документів", 94}, {1, "Редактор розпорядчих документів", 96},
        {0, "Прийом електронної пошти", 81}, {0, "Відправлення електронної пошти", 8},
    };
    // A page listed here shows this caption in the frame; the others take the text of their tree
    // entry, which ShowPage looks up.
    const QMap<int, QString> captions = {{70, QStringLiteral("Реєстраційно-контрольні картки звернень")},
                                         {71, QStringLiteral("Картки додаткового контролю")},
                                         {72, QStringLiteral("Обкладинки справ для звернень")},
                                         {73, QStringLiteral("Реєстраційно-контрольні картки вхідних документів")},
                                         {74, QStringLiteral("Реєстраційно-контрольні картки вихідних документів")}};
    const QMap<int, int> helpContexts = {{1, 1016}, {2, 1016}, {3, 1016}, {4, 1016}, {6, 1004}, {91, 38}, {92, 39}, {8, 1021}};
    // Holds the last item seen at each of the depths 0 to 2. "Фільтр звернень громадян" has depth
    // 2 and so hangs under parents[1], which at that moment is "Фільтри". A fourth level in the
    // table would need a longer array.
    QTreeWidgetItem* parents[3] = {};
    for (const Node& node : nodes) {
        QTreeWidgetItem* item = node.depth == 0 ? new QTreeWidgetItem(SettingsTreeView)
                                                : new QTreeWidgetItem(parents[node.depth - 1]);
        item->setText(0, QString::fromUtf8(node.text));
        item->setData(0, Qt::UserRole, node.page);
        parents[node.depth] = item;
        // A number missing from either map gives an empty caption or a help context of 0, and
        // ShowPage replaces both with its defaults.
        addPage(node.page, captions.value(node.page), helpContexts.value(node.page));
    }
    SettingsTreeView->expandAll();
    // The pane is as wide as the tree's longest entry at its depth, so no entry is cut.
    SettingsTreeView->resizeColumnToContents(0);
    QWidget* pane = SettingsTreeView->parentWidget();
    const QMargins margins = pane->contentsMargins() + pane->layout()->contentsMargins();
    // Besides the text column the pane needs the tree's frame on both sides, the vertical scroll
    // bar and the margins of the group box. The minimum set by the constructor still holds when
    // the entries are short.
    pane->setMinimumWidth(std::max(pane->minimumWidth(),
                                   SettingsTreeView->header()->sectionSize(0) + 2 * SettingsTreeView->frameWidth()
                                       + SettingsTreeView->verticalScrollBar()->sizeHint().width() + margins.left()
                                       + margins.right()));
    // The item is null when the tree is left without a current entry, and the page in view then
    // stays. Otherwise a click takes the same way as a jump after a failed check, through
    // ShowPage.
    connect(SettingsTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        ShowPage(item->data(0, Qt::UserRole).toInt());
        if (pageCaptions_.value(CurrentPage()).isEmpty())
            PageFrame->setTitle(item->text(0));
    });
}

// The stack receives the scroll area made around the page, while pages_ keeps the inner page on
// which controls are placed. The Tag property leads back from the widget in view to its number,
// and HelpContext is read by ShowPage.
QWidget* TApplicationSettingsEditorForm::addPage(int number, const QString& caption, int helpContext)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page%1").arg(number));
    page->setProperty("Tag", number);
    page->setProperty("HelpContext", helpContext);
    auto* layout = new QVBoxLayout(page);
    // Keeps the rows together at the top; otherwise the layout would spread them over the height
    // of a page with few controls.
    layout->setAlignment(Qt::AlignTop);
    PageControl->addWidget(ScrolledPage(page));
    pages_.insert(number, page);
    pageCaptions_.insert(number, caption);
    return page;
}

// A section is a group box inside a page that gets a number of its own in pages_, so the control
// builders can fill it as if it were a page. The page must already exist. sectionPages_ leads back
// from the section to the page that ShowPage can bring up, for example from 940 to 94.
void TApplicationSettingsEditorForm::addSection(int page, int number, const QString& caption)
{
    auto* group = new QGroupBox(caption, pages_.value(page));
    group->setObjectName(QStringLiteral("Section%1").arg(number));
    new QVBoxLayout(group);
    pageLayout(page)->addWidget(group);
    pages_.insert(number, group);
    sectionPages_.insert(number, page);
}

// Expects a number that addPage or addSection has registered: an unknown one gives a null widget,
// and this line dereferences it. The cast holds because both methods install a QVBoxLayout; a page
// with another layout class would break it.
QVBoxLayout* TApplicationSettingsEditorForm::pageLayout(int number) const
{
    return static_cast<QVBoxLayout*>(pages_.value(number)->layout());
}

// Returns 0 when the stack shows nothing, so no page may have the number 0.
int TApplicationSettingsEditorForm::CurrentPage() const
{
    QWidget* page = PageOfScroller(PageControl->currentWidget());
    return page ? page->property("Tag").toInt() : 0;
}

// Brings a page into view together with its title and help context. The tree's handler uses it,
// and so do the reads that refuse a value, so that the user sees the faulty edit. An unknown
// number changes nothing.
void TApplicationSettingsEditorForm::ShowPage(int number)
{
    // A section cannot be shown by itself, so its number is first turned into that of its page:
    // 960 becomes 96, and a plain page number stays as it is.
    number = sectionPages_.value(number, number);
    QWidget* page = pages_.value(number);
    if (!page)
        return;
    // The page stands in the viewport of its scroll area.
    PageControl->setCurrentWidget(page->parentWidget()->parentWidget());
    const int help = page->property("HelpContext").toInt();
    HelpContext = help ? help : kDefaultHelpContext;
    const QString caption = pageCaptions_.value(number);
    if (!caption.isEmpty()) {
        PageFrame->setTitle(caption);
    } else {
        for (QTreeWidgetItemIterator it(SettingsTreeView); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == number) {
                PageFrame->setTitle((*it)->text(0));
                if (SettingsTreeView->currentItem() != *it) {
                    // Without the blocker the change of the current entry would call the tree's
                    // handler, which calls ShowPage again while this call is still running.
                    const QSignalBlocker blocker(SettingsTreeView);
                    SettingsTreeView->setCurrentItem(*it);
                }
                break;
            }
    }
}

// Adds the pair at the end of its step, and both loads and reads run in that order. Some bindings
// depend on it: a follow needs its box loaded first, and the second binding of the database switch
// must be read after the first.
void TApplicationSettingsEditorForm::bind(TStep step, std::function<void()> load, std::function<bool()> read)
{
    bindings_[step].push_back({std::move(load), std::move(read)});
}

// Keeps dependent controls in line with a box. The signal alone is not enough: toggled is emitted
// when the state changes, so loading false into a box that is already clear sends nothing. Running
// apply as a load as well covers that case, provided that follow is called after the box was bound
// in the same step.
void TApplicationSettingsEditorForm::follow(QCheckBox* box, TStep step, const std::function<void()>& apply)
{
    connect(box, &QCheckBox::toggled, this, apply);
    bind(step, apply, [] { return true; });
}

// ---- Bound controls -------------------------------------------------------------------------------

QLabel* TApplicationSettingsEditorForm::labelled(int page, const QString& label, QWidget* control)
{
    return AddLabelledRow(pages_.value(page), label, control);
}

// With no parent the box is placed at the end of the page; a caller that passes one has to put the
// box into a layout itself. The lambdas refer to the settings field and not to the parameter, so
// they stay valid after this method returns, as long as the copy exists.
QCheckBox* TApplicationSettingsEditorForm::box(int page, const char* name, const QString& caption, TStep step,
                                               bool& field, QWidget* parent)
{
    auto* b = new QCheckBox(caption, parent ? parent : pages_.value(page));
    b->setObjectName(QString::fromLatin1(name));
    if (!parent)
        pageLayout(page)->addWidget(b);
    bind(step, [b, &field] { b->setChecked(field); }, [b, &field] {
        field = b->isChecked();
        return true;
    });
    return b;
}

QSpinBox* TApplicationSettingsEditorForm::count(int page, const char* name, const QString& label, TStep step,
                                                std::int32_t& field, int low, int high)
{
    // Two digits are typed; the arrows reach a longer number of the range.
    QSpinBox* s = NewCountUpDown(pages_.value(page), low, high, 2);
    s->setObjectName(QString::fromLatin1(name));
    labelled(page, label, s);
    // A spin box keeps its value within its limits, so a stored 400 under the limits 1 to 366
    // shows as 366, and accepting the dialog writes 366 back.
    bind(step, [s, &field] { s->setValue(field); }, [s, &field] {
        field = s->value();
        return true;
    });
    return s;
}

// The setting is the position in items, so the order of the list is part of the stored format.
// Inserting an entry anywhere but at the end would give the numbers already saved another meaning.
QComboBox* TApplicationSettingsEditorForm::index(int page, const char* name, const QString& label,
                                                 const QStringList& items, TStep step, std::int32_t& field)
{
    auto* c = new QComboBox(pages_.value(page));
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    labelled(page, label, c);
    bind(step, [c, &field] { c->setCurrentIndex(field); }, [c, &field] {
        field = c->currentIndex();
        return true;
    });
    return c;
}

TLazyEdit* TApplicationSettingsEditorForm::text(int page, const char* name, const QString& label, TStep step,
                                                QString& field)
{
    auto* e = new TLazyEdit(pages_.value(page));
    e->setObjectName(QString::fromLatin1(name));
    labelled(page, label, e);
    bind(step, [e, &field] { e->setText(field); }, [e, &field] {
        field = e->text();
        return true;
    });
    return e;
}

// Puts the two dates of one term in a single row. The rzDateEdit property is how the constructor
// later finds these edits to give them the date mask.
void TApplicationSettingsEditorForm::period(int page, const char* startName, const char* stopName,
                                            const QString& startLabel, const QString& stopLabel, TStep step,
                                            TTerm& field)
{
    auto* row = new QHBoxLayout;
    TLazyEdit* edits[2] = {};
    const char* names[2] = {startName, stopName};
    const QString labels[2] = {startLabel, stopLabel};
    for (int i = 0; i < 2; ++i) {
        edits[i] = new TLazyEdit(pages_.value(page));
        edits[i]->setObjectName(QString::fromLatin1(names[i]));
        edits[i]->setProperty("rzDateEdit", true);
        edits[i]->SetAlignment(taCenter);
        edits[i]->setFixedWidth(ScaleValue(80));
        row->addWidget(BuddyLabel(pages_.value(page), labels[i], edits[i]));
        row->addWidget(edits[i]);
    }
    row->addStretch();
    pageLayout(page)->addLayout(row);
    TLazyEdit* start = edits[0];
    TLazyEdit* stop = edits[1];
    // Checks one edit and passes the matching end of the term as the target. The read below does
    // nothing else to store the dates, so this pointer is how they reach the settings. An empty
    // edit is accepted.
    const auto check = [this, &field](TLazyEdit* edit, bool isStart) {
        return CheckDateEdit(this, edit, isStart ? &field.StartTerm : &field.StopTerm, TAllowEmpty::Yes, nullptr,
                             TClearTime::Yes);
    };
    // The check also runs when the focus is to move on, so a wrong date is stopped at its own
    // edit. Whatever is stored at that point goes into the working copy, and the global settings
    // are not touched.
    start->OnCanSetNextControl = [start, check](QObject*, bool& canSet) { canSet = check(start, true); };
    stop->OnCanSetNextControl = [stop, check](QObject*, bool& canSet) { canSet = check(stop, false); };
    // The start is checked first, and the stop is not looked at until the start passes, so one
    // complaint appears at a time. After a refusal the page is brought up, because the user may be
    // on another one when accepting.
    bind(step, [start, stop, &field] { field.ShowDates(start, stop); },
         [this, start, stop, check, page] {
             if (check(start, true) && check(stop, false))
                 return true;
             ShowPage(page);
             return false;
         });
}

// Digits alone can be typed, which rules out a sign. Zero is shown as an empty edit: a stored 0
// loads as empty and stays 0 on reading, while a stored 12 loads as "12".
TLazyEdit* TApplicationSettingsEditorForm::number(int page, const char* name, const QString& label, TStep step,
                                                  std::int32_t& field)
{
    auto* e = new TLazyEdit(pages_.value(page));
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    labelled(page, label, e);
    // An emptied edit leaves the number as it was.
    bind(step, [e, &field] { e->setText(field ? QString::number(field) : QString()); }, [e, &field] {
        if (!e->text().isEmpty())
            field = e->text().toInt();
        return true;
    });
    return e;
}

// Builds the choice between the current date or time and a fixed one. The flag tells which button
// is on, and value holds the fixed moment. A date pair and a time pair may share one value, each
// showing and changing its own part.
void TApplicationSettingsEditorForm::datePair(int page, const char* current, const char* other, const char* editName,
                                              const QString& label, TStep step, std::int32_t& flag, TDateTime& value,
                                              bool time, bool dropTime)
{
    auto* g = new QGroupBox(label, pages_.value(page));
    auto* row = new QHBoxLayout(g);
    auto* currentButton = new QRadioButton(time ? QStringLiteral("Поточний") : QStringLiteral("Поточна"), g);
    currentButton->setObjectName(QString::fromLatin1(current));
    auto* otherButton = new QRadioButton(time ? QStringLiteral("Інший") : QStringLiteral("Інша"), g);
    otherButton->setObjectName(QString::fromLatin1(other));
    auto* edit = new TLazyEdit(g);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setProperty(time ? "rzTimeEdit" : "rzDateEdit", true);
    edit->SetAlignment(taCenter);
    edit->setFixedWidth(ScaleValue(80));
    row->addWidget(currentButton);
    row->addWidget(otherButton);
    row->addWidget(edit);
    row->addStretch();
    pageLayout(page)->addWidget(g);
    // The unused part of the value is kept or cleared on purpose. The time check leaves the date
    // alone, and the date check leaves the time alone unless dropTime is set; clearing it where a
    // time pair shares the value would wipe the time entered there.
    const auto check = [this, edit, &value, time, dropTime] {
        return time ? CheckTimeEdit(this, edit, &value, TAllowEmpty::Yes, nullptr, TClearDate::No)
                    : CheckDateEdit(this, edit, &value, TAllowEmpty::Yes, nullptr,
                                    dropTime ? TClearTime::Yes : TClearTime::No);
    };
    edit->OnCanSetNextControl = [check](QObject*, bool& canSet) { canSet = check(); };
    // The default capture is by copy, for the pointers to the controls and the check. The flag and
    // the value are named as references, because a copy would freeze them at their state when the
    // page was built.
    bind(step,
         [=, &flag, &value] {
             (flag ? otherButton : currentButton)->setChecked(true);
             // A TDateTime counts days, with the time as the fraction: 45000.75 gives day 45000
             // for a date edit and 0.75, that is 18:00, for a time edit. fabs is needed because
             // the fraction of a date before day 0 carries a minus sign. A part equal to 0 is
             // shown as an empty edit, midnight included.
             const double day = std::trunc(value);
             const double part = time ? std::fabs(value - day) : day;
             edit->setText(part == 0 ? QString() : time ? TimeToStr(value) : DateToStr(day));
         },
         [=, &flag] {
             // The flag is stored before the check, and the edit is checked whichever button is
             // on. A wrong text therefore holds the dialog open even when the current date or time
             // is chosen.
             flag = otherButton->isChecked() ? 1 : 0;
             if (check())
                 return true;
             ShowPage(page);
             return false;
         });
}

// ---- General pages ----------------------------------------------------------------------------

bool TApplicationSettingsEditorForm::ResolveHandbookCode(THandbookKind kind, QString& code, TVariantLookUpData& data)
{
    return lookUps_->ResolveHandbookCode(kind, code, data);
}

bool TApplicationSettingsEditorForm::ResolveOfficialCode(QString& code, TCitizenPickUpLUData& data, bool shortName)
{
    return lookUps_->ResolveOfficialCode(code, data, shortName);
}

void TApplicationSettingsEditorForm::buildGeneralPages()
{
    // Both are references into the working copy, as are the later ones in this method; copying a
    // group here would cut its controls off from what commit stores. Pages 1 to 4 are bound in
    // stGeneral and the later pages in stGeneralRest.
    TApplicationSettings& s = Holder()->Settings;
    TDBExtFormSettings& f = s.FormSettings;

    // Workspace.
    box(1, "SaveActiveWindowsBox", QStringLiteral("Відновлювати відкриті вікна"), stGeneral, s.SaveActiveWindows);
    box(1, "AutoSaveFormSettingsBox", QStringLiteral("Автоматично зберігати стан вікон"), stGeneral, f.AutoSaveSettings);
    box(1, "ErrorLoggingBox", QStringLiteral("Записувати невідомі помилки в журнал"), stGeneral, s.ErrorLogging);
    QCheckBox* changeLanguage = box(1, "ChangeWorkLanguageBox", QStringLiteral("Автоматично перемикати розкладку клавіатури"),
                                    stGeneral, s.ChangeWorkLanguage);
    auto* layouts = new QComboBox(pages_.value(1));
    layouts->setObjectName(QStringLiteral("KeyLayoutsBox"));
    QLabel* layoutsLabel = labelled(1, QStringLiteral("Мова"), layouts);
    // The box has to carry its name by now, because fillKeyboardLayouts finds it by that name. The
    // list is filled before the load below selects an entry in it.
    fillKeyboardLayouts();
    bind(stGeneral,
         [this, layouts, &s] {
             // The search starts from 0, so a stored layout that is not installed shows as the
             // first one, and accepting then stores that one. With no layouts at all the index is
             // -1, and the read leaves the setting alone.
             int found = 0;
             for (std::size_t i = 0; i < keyboardLayouts_.size(); ++i)
                 if (keyboardLayouts_[i] == s.WorkLanguage) {
                     found = int(i);
                     break;
                 }
             layouts->setCurrentIndex(keyboardLayouts_.empty() ? -1 : found);
         },
         [this, layouts, &s] {
             const int i = layouts->currentIndex();
             if (i >= 0 && i < int(keyboardLayouts_.size()))
                 s.WorkLanguage = keyboardLayouts_[std::size_t(i)];
             return true;
         });
    // Bound after the box itself in the same step, so the first run already sees the loaded tick.
    // The combo box and its label are switched together.
    follow(changeLanguage, stGeneral, [changeLanguage, layouts, layoutsLabel] {
        SetEnabledLook(layouts, changeLanguage->isChecked());
        layoutsLabel->setEnabled(changeLanguage->isChecked());
    });

    box(1, "DateMaskedEditBox", QStringLiteral("Введення та редагування дати по масці"), stGeneral, s.DateMaskedEdit);
    box(1, "TimeMaskedEditBox", QStringLiteral("Введення та редагування часу по масці"), stGeneral, s.TimeMaskedEdit);
    QCheckBox* markActive = box(1, "MarkActiveEditorBox", QStringLiteral("Виділяти кольором активний елемент редагування"),
                                stGeneral, s.MarkActiveEditor);
    colorBox_ = new TActiveEditorColorBox(pages_.value(1));
    QLabel* colorLabel = labelled(1, QStringLiteral("Колір активного елемента"), colorBox_);
    // The colour box does the conversion both ways, so the setting holds a colour value and not
    // the number of an entry. A colour that matches no entry is taken by the last one.
    bind(stGeneral, [this, &s] { colorBox_->ShowColor(s.ActiveEditorColor); },
         [this, &s] {
             s.ActiveEditorColor = colorBox_->CurrentColor();
             return true;
         });
    follow(markActive, stGeneral, [this, markActive, colorLabel] {
        SetEnabledLook(colorBox_, markActive->isChecked());
        colorLabel->setEnabled(markActive->isChecked());
    });

    auto* locales = new QComboBox(pages_.value(1));
    locales->setObjectName(QStringLiteral("InterfaceLocalsBox"));
    labelled(1, QStringLiteral("Мова інтерфейсу"), locales);
    // The locale number travels with the entry as item data, so finding and storing a language
    // does not depend on the order of the list.
    for (int i = 0; i < s.GetInstalledLocalesCount(); ++i)
        locales->addItem(languageName(s.GetInstalledLocale(i)), s.GetInstalledLocale(i));
    bind(stGeneral, [locales, &s] { locales->setCurrentIndex(locales->findData(s.InterfaceLocale)); },
         [locales, &s] {
             // Without a choice (a stored language no longer installed) the stored one stays.
             if (locales->currentIndex() >= 0)
                 s.InterfaceLocale = locales->currentData().toInt();
             return true;
         });

    styleRow_ = new TInterfaceStyleRow(this, pages_.value(1), Holder()->Settings.Style);
    // The row received the copy's style when it was created, so this binding just has it show the
    // style; there is nothing to store on reading.
    bind(stGeneral, [this] { styleRow_->Show(); }, [] { return true; });

    // Kept hidden: settings always stay in the registry of their own.
    QCheckBox* toDatabase = box(1, "SaveSettingsToDBBox", QStringLiteral("Зберігати настроювання у базі даних"), stGeneral,
                                s.SaveSettingsToDB);
    toDatabase->setVisible(false);
    // Runs after the hidden box has been read, because it is bound later in the same step, and
    // overrides the result: whatever was loaded, the setting is false after a successful reading.
    bind(stGeneral, [] {}, [&s] {
        s.SaveSettingsToDB = false;
        return true;
    });
    auto* lastUser = new QCheckBox(QStringLiteral("Зберігати ім'я останнього користувача"), pages_.value(1));
    lastUser->setObjectName(QStringLiteral("SaveLastUserBox"));
    lastUser->setVisible(false);

    // Windows, grids, filters.
    box(2, "AutoCenteringBox", QStringLiteral("Центрувати вікна"), stGeneral, f.AutoCentering);
    box(2, "SaveFormPositionBox", QStringLiteral("Зберігати позицію вікна"), stGeneral, f.SaveFormPosition);
    box(2, "SaveFormSizeBox", QStringLiteral("Зберігати розміри вікна"), stGeneral, f.SaveFormSize);
    box(2, "SaveFormElementsStateBox", QStringLiteral("Зберігати стан елементів вікна"), stGeneral, f.SaveFormElementsState);
    TDBExtGridSettings& g = s.GridSettings;
    box(3, "AutoFitColWidthsBox", QStringLiteral("Автоматично перераховувати ширину стовпців"), stGeneral, g.AutoFitColWidths);
    box(3, "SaveColumnsStateBox", QStringLiteral("Зберігти стан стовпців"), stGeneral, g.SaveColumnsState);
    box(3, "SaveSortingStateBox", QStringLiteral("Зберігти стан сортування"), stGeneral, g.SaveSortingState);
    box(3, "ShowHiddenColsForSortingBox", QStringLiteral("Сортування по схованих стовпцях"), stGeneral,
        g.ShowHiddenColsForSorting);
    box(4, "SeparateFilterClearingBox", QStringLiteral("Роздільне очищення фільтрів"), stGeneral, f.SeparateFilterClearing);
    QCheckBox* saveFilters = box(4, "SaveFormFiltersBox", QStringLiteral("Зберігати стан фільтрів"), stGeneral, f.SaveFormFilters);
    QCheckBox* saveExtended = box(4, "SaveExtendedFiltersBox", QStringLiteral("Зберігати стан розширених фільтрів"), stGeneral,
                                  f.SaveExtendedFilters);
    // Done by hand and not with follow, because loading and clicking differ here. Loading switches
    // the second box on or off for use but keeps its stored tick.
    bind(stGeneral, [saveFilters, saveExtended] { saveExtended->setEnabled(saveFilters->isChecked()); }, [] { return true; });
    // clicked comes from the user and not from setChecked, so the dependent tick is cleared by a
    // deliberate choice and not while the pages are being loaded.
    connect(saveFilters, &QCheckBox::clicked, this, [saveFilters, saveExtended] {
        saveExtended->setEnabled(saveFilters->isChecked());
        if (!saveFilters->isChecked())
            saveExtended->setChecked(false);
    });

    // Confirmations, search, reports and cards, accounting, editors.
    TConfirmationSettings& c = s.Confirmations;
    box(5, "EditRecordBox", QStringLiteral("Редагування записів"), stGeneralRest, c.DataChanging);
    box(5, "DeleteRecordBox", QStringLiteral("Видалення записів"), stGeneralRest, c.DeleteRecord);
    box(5, "DuplicateRecordBox", QStringLiteral("Дублювання записів"), stGeneralRest, c.DuplicateRecord);
    box(5, "ExitBox", QStringLiteral("Вихід"), stGeneralRest, c.Exit);
    box(5, "PartialComplExecutionBox", QStringLiteral("Часткова передача звернення на виконання"), stGeneralRest,
        c.PartialComplExecution);

    box(6, "AutoDataQueryBox", QStringLiteral("Автоматичний запит даних при відкритті"), stGeneralRest, f.AutoDataQuery);
    // The case switch is not offered: the boxes after it take its place.
    auto* caseBox = new QCheckBox(QStringLiteral("Чутливість до регістру"), pages_.value(6));
    caseBox->setObjectName(QStringLiteral("CaseSensitivityBox"));
    caseBox->setVisible(false);
    box(6, "AutoRefreshBox", QStringLiteral("Інкрементальний пошук в довідниках"), stGeneralRest, s.LookupSettings.AutoRefresh);
    box(6, "MultiFieldsSearchBox", QStringLiteral("Композитний пошук в довідниках"), stGeneralRest,
        s.LookupSettings.MultiFieldsSearch);
    box(6, "StringSubstituteOnEndBox", QStringLiteral("Автоматично підставляти символ % у кінці запиту"), stGeneralRest,
        s.StringSubstituteOnEnd);
    auto* executives = new QGroupBox(QStringLiteral("Композитний пошук виконавців за"), pages_.value(6));
    auto* executivesLayout = new QHBoxLayout(executives);
    QCheckBox* byCode = new QCheckBox(QStringLiteral("Кодом"), executives);
    byCode->setObjectName(QStringLiteral("SearchByCodeBox"));
    QCheckBox* byName = new QCheckBox(QStringLiteral("Назвою"), executives);
    byName->setObjectName(QStringLiteral("SearchByNameBox"));
    QCheckBox* byHead = new QCheckBox(QStringLiteral("Керівником"), executives);
    byHead->setObjectName(QStringLiteral("SearchByOfficialBox"));
    // The order gives each box its bit in the stored mask and its neighbour in the rule below, so
    // it must stay as it is.
    const QList<QCheckBox*> searchBoxes = {byCode, byName, byHead};
    for (int i = 0; i < 3; ++i) {
        executivesLayout->addWidget(searchBoxes[i]);
        // Keeps at least one field for the search: when the user clears the last tick, the next
        // box in the circle is ticked. For the third box that is (2 + 1) % 3 = 0, the search by
        // code.
        QCheckBox* next = searchBoxes[(i + 1) % 3];
        connect(searchBoxes[i], &QCheckBox::clicked, this, [searchBoxes, next] {
            if (!searchBoxes[0]->isChecked() && !searchBoxes[1]->isChecked() && !searchBoxes[2]->isChecked())
                next->setChecked(true);
        });
    }
    pageLayout(6)->addWidget(executives);
    bind(stGeneralRest,
         [searchBoxes, &s] {
             // Bit i belongs to box i, so code is 1, name is 2 and head is 4. A stored 5 ticks
             // code and head.
             for (int i = 0; i < 3; ++i)
                 searchBoxes[i]->setChecked(s.ExecutiveCmpositSearch & (1 << i));
         },
         [searchBoxes, &s] {
             // The mask is built anew from the ticks, so it has to be emptied first; otherwise a
             // bit set earlier would survive the clearing of its box.
             s.ExecutiveCmpositSearch = 0;
             for (int i = 0; i < 3; ++i)
                 if (searchBoxes[i]->isChecked())
                     s.ExecutiveCmpositSearch |= std::uint8_t(1 << i);
             return true;
         });
    box(6, "IgnoreStateOnAutoSearchBox", QStringLiteral("Не враховувати стан при автоматичному пошуку"), stGeneralRest,
        s.LookupSettings.IgnoreStateOnAutoSearch);

    box(7, "SaveReportSettingsBox", QStringLiteral("Зберігати параметри формування звітів"), stGeneralRest,
        s.SaveReportSettings);
    box(7, "CloseRepSettingsAfterPrintBox", QStringLiteral("Зачиняти настроювання звітів після друку"), stGeneralRest,
        s.CloseRepSettingsAfterPrint);
    box(7, "RevercePrintingBottomCardsBox", QStringLiteral("Зворотній порядок друку зворотніх сторін карток"), stGeneralRest,
        s.RevercePrintingBottomCards);

    const QString showDialog = QStringLiteral("Відкривати діалог параметрів друку");
    const QString underside = QStringLiteral("Друкувати зворотню сторону картки");
    const QString detect = QStringLiteral("Автоматично визначати складові друку");
    const QString formPhase = QStringLiteral("Кількість карток на стадії формування");
    const QString consideration = QStringLiteral("Кількість карток на стадії розгляду");
    const QString executePhase = QStringLiteral("Кількість карток на стадії виконання");
    const QString cards = QStringLiteral("Кількість карток");
    // The captions are shared between the pages, but the fields are not: the copies of the forming
    // stage belong to RCCPrintSettings on page 70 and to RCCIncPrintSettings on page 73. A new row
    // has to pair its page with the right structure and needs an object name of its own, since
    // controls are looked up by name.
    count(70, "ComplFormPhaseUpDown", formPhase, stGeneralRest, s.RCCPrintSettings.FormPhaseCopies);
    count(70, "ComplConsiderationPhaseUpDown", consideration, stGeneralRest, s.RCCPrintSettings.ConsiderationPhaseCopies);
    count(70, "ComplExecutePhaseUpDown", executePhase, stGeneralRest, s.RCCPrintSettings.ExecutePhaseCopies);
    box(70, "ComplRCCShowPrintDialog", showDialog, stGeneralRest, s.RCCPrintSettings.ShowPrintDialog);
    box(70, "ComplAutoDetectPrintPhase", detect, stGeneralRest, s.RCCPrintSettings.AutoDetectPrintPhase);
    box(70, "ComplPrintUnderside", underside, stGeneralRest, s.RCCPrintSettings.PrintUnderside);
    count(71, "ACCCardsUpDown", cards, stGeneralRest, s.ACCPrintSettings.CardsCopies);
    box(71, "ACCShowPrintDialog", showDialog, stGeneralRest, s.ACCPrintSettings.ShowPrintDialog);
    box(71, "ACCPrintUnderside", underside, stGeneralRest, s.ACCPrintSettings.PrintUnderside);
    count(72, "AffairCardsUpDown", cards, stGeneralRest, s.AffairPrintSettings.CardsCopies);
    box(72, "AffairShowPrintDialog", showDialog, stGeneralRest, s.AffairPrintSettings.ShowPrintDialog);
    count(73, "IncFormPhaseUpDown", formPhase, stGeneralRest, s.RCCIncPrintSettings.FormPhaseCopies);
    count(73, "IncExecutePhaseUpDown", executePhase, stGeneralRest, s.RCCIncPrintSettings.ExecutePhaseCopies);
    box(73, "IncRCCShowPrintDialog", showDialog, stGeneralRest, s.RCCIncPrintSettings.ShowPrintDialog);
    box(73, "IncAutoDetectPrintPhase", detect, stGeneralRest, s.RCCIncPrintSettings.AutoDetectPrintPhase);
    box(73, "IncPrintUnderside", underside, stGeneralRest, s.RCCIncPrintSettings.PrintUnderside);
    count(74, "OutRCCCardsUpDown", cards, stGeneralRest, s.RCCOutPrintSettings.CardsCopies);
    box(74, "OutRCCShowPrintDialog", showDialog, stGeneralRest, s.RCCOutPrintSettings.ShowPrintDialog);
    box(74, "OutPrintUnderside", underside, stGeneralRest, s.RCCOutPrintSettings.PrintUnderside);

    QCheckBox* newDocs = box(10, "NewDocsIndicationBox", QStringLiteral("Повідомляти про наявність нової кореспонденції"),
                             stGeneralRest, s.NewDocsInformation);
    QCheckBox* lastYear = box(10, "NewDocsByLastYearBox", QStringLiteral("Аналізувати надходження тільки за поточний рік"),
                              stGeneralRest, s.NewDocsByLastYear);
    // The limit to the current year has a meaning only while the notice itself is on. Clearing the
    // notice disables this box but keeps its tick.
    follow(newDocs, stGeneralRest, [newDocs, lastYear] { lastYear->setEnabled(newDocs->isChecked()); });

    box(9, "DataAutoCompliteBox", QStringLiteral("Автоматичне заповнення даних при доданні"), stGeneralRest,
        s.EditorsSettings.DataAutoComplite);
}

void TApplicationSettingsEditorForm::fillKeyboardLayouts()
{
    // The entries of the box and keyboardLayouts_ run in parallel, and the binding of the box uses
    // its index in the vector. The method is to be called once: the vector is replaced, but the
    // entries are appended.
    auto* layouts = Control<QComboBox>("KeyLayoutsBox");
    keyboardLayouts_ = platform::InstalledKeyboardLayouts();
    for (platform::KeyboardLayoutHandle handle : keyboardLayouts_)
        layouts->addItem(languageName(int(handle & 0xFFFF)));
}

TColorValue TApplicationSettingsEditorForm::GetEditorColor(int index) const
{
    return colorBox_->EditorColor(index);
}

void TApplicationSettingsEditorForm::SetOtherColor(const QColor& color)
{
    colorBox_->SetOtherColor(color);
}

// ---- Folders --------------------------------------------------------------------------------------

void TApplicationSettingsEditorForm::buildFoldersPage()
{
    folders_ = new TFoldersSettingsPage(this, pages_.value(102));
    // There is no load, since the page handles its own edits. Reading just checks the folders and
    // stores nothing; the storing is done by folders_->Store() in commit, after all checks have
    // passed.
    bind(stFolders, [] {}, [this] {
        QLineEdit* missing = folders_->MissingFolder();
        if (!missing)
            return true;
        // The page is shown first so that the edit is visible behind the message, and the focus is
        // set after the message is closed, so that the user lands in the edit that needs
        // correcting.
        ShowPage(102);
        ShowMessageBox(this, _strFolderNotExists, MB_OK | MB_ICONERROR, missing);
        missing->setFocus();
        return false;
    });
}

// ---- Mail -----------------------------------------------------------------------------------------

void TApplicationSettingsEditorForm::buildMailPages()
{
    TApplicationSettings& s = Holder()->Settings;
    // The same page class serves receiving and sending: 81 works on the POP3 parameters and 8 on
    // the SMTP ones, and the last argument tells the page which of the two it is.
    for (auto [number, params] : {std::pair{81, &s.POP3Params}, std::pair{8, &s.SMTPParams}}) {
        auto* mail = new TMailServerPage(this, pages_.value(number), number == 81);
        // The pointer is captured by copy. It leads to the parameters in the working copy, which
        // outlive the loop, while the loop's own variables are gone after each turn.
        bind(stMail, [mail, params] { mail->Load(*params); }, [mail, params] {
            mail->Read(*params);
            return true;
        });
    }
}

// ---- Editor defaults ----------------------------------------------------------------------------

void TApplicationSettingsEditorForm::buildEditorPages()
{
    // The references taken here and below lead into the same working copy. In general the switches
    // of an editor are bound in stGeneralRest and its defaults in a step of their own; page 92 has
    // all its controls in stQuestion.
    TEditorsSettings& e = Holder()->Settings.EditorsSettings;
    TComplaintEditorDefaults& c = e.ComplaintEditor;
    box(91, "AutoSetHighControlBox", QStringLiteral("Автоматично встановлювати в/с контроль"), stGeneralRest, c.AutoSetHighControl);
    box(91, "ShowHighOrgForPrintBox", QStringLiteral("Відображати реквізити документа з в/с організації"), stGeneralRest,
        c.ShowHighOrgForPrint);
    box(91, "CalculateTallyNumBox", QStringLiteral("Встановлювати номер дублета при дублюванні"), stGeneralRest, c.CalculateTallyNum);
    box(91, "DeclAutoCompliteByDefBox", QStringLiteral("Автозаповнення інформації про заявника при доданні"), stGeneralRest,
        c.DeclAutoCompliteByDef);
    box(91, "AddressesAutoPopupBox", QStringLiteral("Автоматично відкривати перелік адрес"), stGeneralRest, c.AddressesAutoPopup);
    box(91, "AutoCalcNewComplNumBox", QStringLiteral("Автоматично визначати номер нового звернення"), stGeneralRest,
        c.CalculateComplNum);
    box(91, "DeclSexControlBox", QStringLiteral("Повідомляти про невизначену стать заявника"), stGeneralRest, c.DeclSexControl);
    box(91, "CheckCorrespondentDoc", QStringLiteral("Попереджувати про наявність аналогічних документів"), stGeneralRest,
        c.CheckCorrDocNum);

    // This pair and the time pair after it have separate flags but share DefRegDateTime: one edits
    // the whole days and the other the fraction. Neither may clear the other's part, so dropTime
    // is false in both.
    datePair(911, "CurrentDateButton", "OtherDateButton", "OtherDateEdit", QStringLiteral("Дата реєстрації"), stComplaint,
             c.DefRegDate, c.DefRegDateTime, false, false);
    datePair(911, "CurrentTimeButton", "OtherTimeButton", "OtherTimeEdit", QStringLiteral("Час реєстрації"), stComplaint,
             c.DefRegTime, c.DefRegDateTime, true, false);
    auto* storage = new TLazyEdit(pages_.value(911));
    storage->setObjectName(QStringLiteral("StorageTermEdit"));
    storage->setToolTip(QStringLiteral("Термін зберігання справи"));
    labelled(911, QStringLiteral("Термін зберігання"), storage);
    // The number goes into a local variable first, so the setting changes only after the check has
    // passed. Typing 0 is refused with the message given here, and 5 is stored as 5. An empty edit
    // is allowed and leaves the term at 0, which the load shows as empty again.
    const auto checkStorage = [this, storage, &c] {
        int term = 0;
        if (!CheckIntegerEdit(this, storage, QString(), &term, TAllowEmpty::Yes, nullptr,
                              TIntegerLimits{.CheckMin = true, .MinValue = 1, .MinMessage = _strComplaintEM28}))
            return false;
        c.DefStorageTerm = term;
        return true;
    };
    // The same check guards leaving the edit and accepting the dialog, so a term accepted in one
    // place is not refused in the other.
    storage->OnCanSetNextControl = [checkStorage](QObject*, bool& canSet) { canSet = checkStorage(); };
    bind(stComplaint, [storage, &c] { storage->setText(c.DefStorageTerm ? QString::number(c.DefStorageTerm) : QString()); },
         [this, checkStorage] {
             if (checkStorage())
                 return true;
             ShowPage(911);
             return false;
         });
    index(911, "ComplTypeBox", QStringLiteral("Суб'єкт"),
          {QStringLiteral("Індивідуальне"), QStringLiteral("Колективне"), QStringLiteral("Анонімне")}, stComplaint,
          c.DefComplaintType);
    index(911, "ComplKindBox", QStringLiteral("Тип"), {QStringLiteral("Усне"), QStringLiteral("Письмове"), QStringLiteral("Телеграма")},
          stComplaint, c.DefComplaintKind);
    // The list serves pages 911 and 951, so a position has the same meaning in both settings;
    // "Скарга" is 2 in each. A change to the list affects both.
    const QStringList modes = {QStringLiteral("Пропозиція"), QStringLiteral("Заява"), QStringLiteral("Скарга"), QStringLiteral("Запит")};
    index(911, "ComplModeBox", QStringLiteral("Вид"), modes, stComplaint, c.DefComplaintMode);
    lookUps_->OfficialEdit(911, "DirectToEdit", QStringLiteral("Адресоване"), stComplaint, c.DefOfficialCode);
    lookUps_->CodeEdit(911, "AdminUnitEdit", QStringLiteral("Адміністративна одиниця"), stComplaint, hkAdminUnits, c.DefAdminUnitCode, 2, 1, 0);
    lookUps_->CodeEdit(911, "OralObtainingTypeEdit", QStringLiteral("Усних"), stComplaint, hkObtainingTypes, c.DefOralOTCode, 3, 1, 0, 1);
    lookUps_->CodeEdit(911, "WrittenObtainingTypeEdit", QStringLiteral("Письмових"), stComplaint, hkObtainingTypes, c.DefWrittenOTCode, 3, 1, 0, 6);

    TComplQuestionEditorDefaults& q = e.ComplQuestionsEditor;
    QCheckBox* gen = box(92, "GenConsiderationDateBox", QStringLiteral("Автоматично визначати дату розгляду звернення"), stQuestion,
                         q.GenConsiderationDate);
    QCheckBox* fromFirst = box(92, "CalculateFromFirstDateBox", QStringLiteral("Визначати дату розгляду відносно першої рєстрації"),
                               stQuestion, q.CalculateFromFirstRegDate);
    QSpinBox* without = count(92, "ReservWOControlUpDown", QStringLiteral("Резерв для звернень без в/с контролю"), stQuestion,
                              q.ReservedDays, 0, 29);
    QSpinBox* with = count(92, "ReservWControlUpDown", QStringLiteral("Резерв для звернень з в/с контролем"), stQuestion,
                           q.ReservedDaysWithControl, 0, 29);
    // One box governs three controls, so a single apply handles them all. It is bound after the
    // box, and the reserve counts are still read and stored while they are disabled.
    follow(gen, stQuestion, [gen, fromFirst, without, with] {
        fromFirst->setEnabled(gen->isChecked());
        SetEnabledLook(without, gen->isChecked());
        SetEnabledLook(with, gen->isChecked());
    });
    lookUps_->CodeEdit(92, "ControlTypeEdit", QStringLiteral("Перевірка та розгляд"), stQuestion, hkControlTypes, q.DefControlType, 2, 0, 1);
    lookUps_->CodeEdit(92, "ConsiderationResultEdit", QStringLiteral("Результат розгляду"), stQuestion, hkConsiderationResults,
             q.DefConsiderationResult, 2, 0, 1);
    auto* validity = new QComboBox(pages_.value(92));
    validity->setObjectName(QStringLiteral("ValidityBox"));
    validity->addItems({QStringLiteral("Не обґрунтовано"), QStringLiteral("Обґрунтовано")});
    labelled(92, QStringLiteral("Обґрунтованість"), validity);
    // Both ways reduce the setting to two states: anything but 0 shows the second entry, and
    // reading writes 1 or 0. A stored 5 therefore comes back as 1.
    bind(stQuestion, [validity, &q] { validity->setCurrentIndex(q.DefValidity ? 1 : 0); }, [validity, &q] {
        q.DefValidity = validity->currentIndex() == 1 ? 1 : 0;
        return true;
    });
    box(92, "CheckRepeatedlyRoradozuroBox", QStringLiteral("Повідомляти про наявність попередніх звернень"), stQuestion,
        q.CheckRepeatedlyRoradozuro);

    TPrerecordEditorDefaults& p = e.PrerecordEditor;
    box(95, "PRAutoCalcNewRegNumBox", QStringLiteral("Автоматично визначати наступний реєстраційний номер"), stGeneralRest,
        p.CalculateRegNum);
    box(95, "PRDeclAutoCompliteByDefBox", QStringLiteral("Автозаповнення інформації про заявника при доданні"), stGeneralRest,
        p.DeclAutoCompliteByDef);
    box(95, "PRAddressesAutoPopupBox", QStringLiteral("Автоматично відкривати перелік адрес"), stGeneralRest, p.AddressesAutoPopup);
    box(95, "PRDeclSexControlBox", QStringLiteral("Повідомляти про невизначену стать заявника"), stGeneralRest, p.DeclSexControl);
    // Page 951 has no time pair for this value, so the date edit may drop the time part here,
    // unlike on page 911, where the time is edited separately.
    datePair(951, "PRCurrentDateButton", "PROtherDateButton", "PROtherDateEdit", QStringLiteral("Дата реєстрації"), stPrerecord,
             p.DefRegDate, p.DefRegDateTime, false, true);
    // Two kinds are offered here against three on page 911, but the first two stand at the same
    // positions, so 0 and 1 mean the same in both settings.
    index(951, "PRComplTypeBox", QStringLiteral("Суб'єкт"), {QStringLiteral("Індивідуальне"), QStringLiteral("Колективне")},
          stPrerecord, p.DefComplaintType);
    index(951, "PRComplModeBox", QStringLiteral("Вид"), modes, stPrerecord, p.DefComplaintMode);
    lookUps_->OfficialEdit(951, "PROfficialEdit", QStringLiteral("Посадова особа"), stPrerecord, p.DefOfficialCode,
                 QStringLiteral("PRERECORD=1"));
    lookUps_->CodeEdit(951, "PRAdminUnitEdit", QStringLiteral("Адміністративна одиниця"), stPrerecord, hkAdminUnits, p.DefAdminUnitCode, 2, 1, 0);
    lookUps_->CodeEdit(951, "PRObtainTypeEdit", QStringLiteral("Варіант надходження"), stPrerecord, hkObtainingTypes, p.DefObtainTypeCode, 3, 1, 0, 1);

    TIncomingDocEditorDefaults& i = e.IncomingDocsEditor;
    box(93, "AutoCalcNewIncDocNumBox", QStringLiteral("Автоматично визначати номер нового документа"), stGeneralRest, i.CalculateDocNum);
    box(93, "CheckCorrespondentAddressBox", QStringLiteral("Попереджувати про відсутність адреси кореспондента"), stGeneralRest,
        i.CheckCorrAddress);
    QCheckBox* corrDoc = box(93, "IncCheckCorrespondentDoc", QStringLiteral("Попереджувати про наявність аналогічних документів"),
                             stGeneralRest, i.CheckCorrDocNum);
    QCheckBox* corrDocWD = box(93, "IncCheckCorrespondentDocWD", QStringLiteral("Враховувати дату документа кореспондента"),
                               stGeneralRest, i.CheckCorrDocNumWD);
    // Taking the document's date into account is a refinement of the check, so it follows the
    // first box. Its tick is kept while it is disabled, unlike the extended filters on page 4.
    follow(corrDoc, stGeneralRest, [corrDoc, corrDocWD] { corrDocWD->setEnabled(corrDoc->isChecked()); });
    QCheckBox* genExecution = box(93, "IncGenExecutionDateBox", QStringLiteral("Автоматично визначати дату виконання"), stGeneralRest,
                                  i.GenExecutionDate);
    QSpinBox* term = count(93, "IncDefExecutionTermUpDown", QStringLiteral("Кількість днів на виконання"), stGeneralRest,
                           i.DefExecutionTerm, 1, 366);
    // The number of days can be set only while the date is worked out automatically. The count is
    // still read when it is disabled, so the last number is there when the box is ticked again.
    follow(genExecution, stGeneralRest, [genExecution, term] { SetEnabledLook(term, genExecution->isChecked()); });
    box(93, "IncSetDefaultCuratorBox", QStringLiteral("Автоматично встановлювати першого керівника"), stGeneralRest, i.SetFirstOfficial);

    datePair(931, "IncCurrentDateButton", "IncOtherDateButton", "IncOtherDateEdit", QStringLiteral("Дата реєстрації"), stIncoming,
             i.DefRegDate, i.DefRegDateTime, false, false);
    datePair(931, "IncCurrentTimeButton", "IncOtherTimeButton", "IncOtherTimeEdit", QStringLiteral("Час реєстрації"), stIncoming,
             i.DefRegTime, i.DefRegDateTime, true, false);
    lookUps_->CodeEdit(931, "IncDocTypeEdit", QStringLiteral("Тип документа"), stIncoming, hkDocumentTypes, i.DefDocTypeCode, 2, 1, 0);
    // "Адресований": a typed text, or an official by code.
    auto* directTo = new TLookUpEdit(pages_.value(931));
    directTo->setObjectName(QStringLiteral("IncDirectToEdit"));
    // Limits a freely typed text to 150 characters.
    directTo->setMaxLength(150);
    directTo->SetButtonWidth(0);
    TCitizenPickUpLUData* directData = lookUps_->NewOfficialData();
    directTo->SetData(directData);
    labelled(931, QStringLiteral("Адресований"), directTo);
    lookUps_->PickOnRequest(directTo, directData, [this](const TLookUpRequest& request) -> std::unique_ptr<TDirectoryLookUp> {
        return std::make_unique<TOfficialsLookUp>(this, Database, request);
    }, true);
    // The setting is kept in two fields, and a filled code wins over the text on loading. The edit
    // has to be told to update, because the code is resolved straight into its data and not
    // through typing.
    bind(stIncoming,
         [this, directTo, directData, &i] {
             if (!i.DefDirectToCode.isEmpty()) {
                 ResolveOfficialCode(i.DefDirectToCode, *directData, true);
                 directTo->UpdateText();
             } else {
                 directTo->setText(i.DefDirectTo);
             }
         },
         [directTo, directData, &i] {
             // Whichever form the user left in the edit, the other field is cleared, so after a
             // reading at most one of the two is filled. Otherwise an old code would hide a newly
             // typed text at the next load, since the code is tried first.
             if (directData->HasValue()) {
                 i.DefDirectTo.clear();
                 i.DefDirectToCode = directData->SecondText;
             } else {
                 i.DefDirectTo = directTo->text();
                 i.DefDirectToCode.clear();
             }
             return true;
         });
    number(931, "IncPagesCountEdit", QStringLiteral("Кількість аркушів"), stIncoming, i.DefPagesCount);
    lookUps_->CodeEdit(931, "IncObtainTypeEdit", QStringLiteral("Варіанти надходження"), stIncoming, hkObtainingTypes, i.DefObtainTypeCode, 3, 1, 0, 8);
    lookUps_->OfficialEdit(931, "IncDefCuratorEdit", QStringLiteral("Керівник"), stIncoming, i.DefFirstOfficialCode);
    lookUps_->CodeEdit(931, "IncNomenclatureEdit", QStringLiteral("Справа"), stIncoming, hkNomenclature, i.DefNomenclatureCode, 2, 1, 0);

    TOutgoingDocEditorDefaults& o = e.OutgoingDocsEditor;
    box(94, "AutoCalcNewOutDocNumBox", QStringLiteral("Автоматично визначати номер нового документа"), stGeneralRest, o.CalculateDocNum);
    const QString newDocuments = QStringLiteral("Параметри за умовчуванням для нових документів");
    // The section must be added before the controls that name 940 as their page. When its date is
    // refused, ShowPage(940) brings up page 94.
    addSection(94, 940, newDocuments);
    datePair(940, "OutCurrentDateButton", "OutOtherDateButton", "OutOtherDateEdit", QStringLiteral("Дата реєстрації"), stOutgoing,
             o.DefRegDate, o.DefRegDateTime, false, false);
    lookUps_->CodeEdit(940, "OutDocTypeEdit", QStringLiteral("Тип документа"), stOutgoing, hkDocumentTypes, o.DefDocTypeCode, 2, 1, 0);
    number(940, "OutPagesCountEdit", QStringLiteral("Кількість аркушів"), stOutgoing, o.DefPagesCount);
    lookUps_->CodeEdit(940, "OutNomenclatureEdit", QStringLiteral("Справа"), stOutgoing, hkNomenclature, o.DefNomenclatureCode, 2, 1, 0);

    TDispositiveDocEditorDefaults& d = e.DispositiveDocsEditor;
    box(96, "AutoCalcNewDispDocNumBox", QStringLiteral("Автоматично визначати номер нового документа"), stGeneralRest,
        d.CalculateDocNum);
    box(96, "AutoCalcCopiesDispDocBox", QStringLiteral("Автоматично розраховувати кількість примірників"), stGeneralRest,
        d.CalculateCopies);
    // Built like section 940: the defaults stand on the editor's own page, and 960 leads back to
    // page 96.
    addSection(96, 960, newDocuments);
    datePair(960, "DispCurrentDateButton", "DispOtherDateButton", "DispOtherDateEdit", QStringLiteral("Дата реєстрації"),
             stDispositive, d.DefRegDate, d.DefRegDateTime, false, false);
    lookUps_->CodeEdit(960, "DispDocTypeEdit", QStringLiteral("Тип документа"), stDispositive, hkDocumentTypes, d.DefDocTypeCode, 2, 1, 0);
    number(960, "DispPagesCountEdit", QStringLiteral("Кількість аркушів"), stDispositive, d.DefPagesCount);
    lookUps_->CodeEdit(960, "DispNomenclatureEdit", QStringLiteral("Справа"), stDispositive, hkNomenclature, d.DefNomenclatureCode, 2, 1, 0);
}

// ---- The framework's hooks -----------------------------------------------------------------------

bool TApplicationSettingsEditorForm::ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters)
{
    // The typed assignment is tried first so that the full settings are carried over; the base
    // class gets its turn when that assignment reports false.
    return AssignFilterParams<TFullAppSettingsFilter>(params, filters) || TDBExtForm::ApplyParamsToFilters(params, filters);
}

// Fills the controls from the working copy. The parameter is not used, because the bindings
// already hold references to the fields. The steps are listed by name, so a new step has to be
// added here or its controls would stay unloaded. stFolders is absent, and its one load does
// nothing.
void TApplicationSettingsEditorForm::ApplyFilters(TDBFormFilter*)
{
    PushCursor(crHourGlass);
    // The guard restores the cursor on every way out, including an exception thrown by a load, for
    // instance while a code is looked up in the database.
    const auto pop = qScopeGuard([] { PopCursor(); });
    for (TStep step : {stGeneral, stGeneralRest, stComplaint, stQuestion, stPrerecord, stIncoming, stOutgoing, stDispositive,
                       stMail, stRoradozuroFilter, stPrerecordsFilter, stCategoryFilter, stIncomeFilter, stOutgoingFilter,
                       stDispositiveFilter, stTasksFilter})
        for (const TBinding& binding : bindings_[step])
            binding.load();
}

// Moves the controls into the working copy when the dialog is being accepted. For any other result
// it reports success and reads nothing.
bool TApplicationSettingsEditorForm::ValidateFilters(TDBFormFilter*)
{
    if (ExecResult != 1)
        return true;
    // Here all steps are walked in the order of the enumeration, which decides whose complaint the
    // user sees first. The walk ends at the first refusal; what was read before it stays in the
    // copy, which does no harm to the global settings, and the next attempt reads everything
    // again.
    for (int step = 0; step < stStepCount; ++step)
        for (const TBinding& binding : bindings_[step])
            if (!binding.read())
                return false;
    return true;
}

void TApplicationSettingsEditorForm::ClearFilters()
{
    // The base class clears first. The hidden box has no binding that could reload it, so it is
    // reset by hand; it is looked up by name and may be absent.
    TDBExtForm::ClearFilters();
    if (auto* lastUser = Control<QCheckBox>("SaveLastUserBox"))
        lastUser->setChecked(false);
}

// Only "Прийняти" reads the pages and stores; any other way out leaves everything as it was.
bool TApplicationSettingsEditorForm::CloseQuery()
{
    // Leaving without accepting stores nothing, so the question is just whether typed input may be
    // dropped, and the answer decides whether the dialog closes.
    if (ExecResult != 1)
        return ConfirmDiscardTyped(this);
    // A refusal keeps the dialog open, with the offending page already brought up by the read that
    // failed. commit is reached only after all reads have agreed.
    if (!ValidateFilters(Filters))
        return false;
    commit();
    return true;
}

// Publishes and stores the accepted copy. It relies on the caller's validation and checks nothing
// itself.
void TApplicationSettingsEditorForm::commit()
{
    TApplicationSettings& global = GetApplicationSettings();
    // The global object is overwritten in place, so references to it held elsewhere remain valid
    // and see the new values. This comes first because the registry path and the saving below use
    // the global object.
    global = Holder()->Settings;
    {
        // The inner block ends the life of this registry controller before the filters, the
        // folders and perhaps the style are stored.
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(LocalDataModule, Settings.StoreKind != 0);
        store->OpenKey(GetSettingsRegistryPath(global.FormSettings.StoreKind, QStringLiteral("AppSettings"), false), true);
        global.Save(store.get());
    }
    // The filters and the folders are not part of the settings object saved above, so they need
    // steps of their own. The folders were checked by the binding in stFolders.
    Holder()->SaveFilters();
    folders_->Store();
    const platform::InterfaceStyle active = platform::InterfaceStyle::Active();
    // The style is compared with the one now active and not with the one last stored, so it is
    // written when the user's choice differs from what the program is showing.
    if (!(global.Style == active)) {
        // The store is fixed by true here, whatever the form's StoreKind, whereas the settings
        // above go to the store that StoreKind selects. The key path is the same.
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(LocalDataModule, true);
        store->OpenKey(GetSettingsRegistryPath(global.FormSettings.StoreKind, QStringLiteral("AppSettings"), false), true);
        global.SaveStyle(store.get());
    }
    // The event is posted, not sent, so it is handled when control returns to the event loop and
    // not in the middle of this method. Qt takes ownership of a posted event and deletes it, which
    // is why there is no delete here.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Type(WM_APPLYSETTINGS)));
    if (!active.IsSystem())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Type(WM_APPLYSETTINGS)));
}
