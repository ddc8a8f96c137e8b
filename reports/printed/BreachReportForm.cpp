/*
 * Builds the shared window of the overdue-terms registers and moves its settings between the
 * widgets, Params and the settings store. LoadSettings fills the widgets from Params; FillParams
 * goes the other way, checks the input and has to succeed before the report runs or the settings
 * are committed. In relative-terms mode the date fields carry shift counts, the store is left
 * alone and the result goes to EditedParams. Target, journal and ordering editors work on Params
 * directly, so they need no copying step. Derived windows extend the process through SwitchBoxes,
 * FillOwnParams, ShowOwnParams and LoadJournalName.
 */
#include "reports/printed/BreachReportForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/Dbesr.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/HardMultiSelector.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoriesLookUp.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "platform/SysUtils.h"
#include "reports/engine/Rsr.h"
#include "reports/printed/BreachDocumentsPackage.h"
#include "reports/printed/BreachReportMailing.h"
#include "reports/printed/Prsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "lookups/SelectorColumns.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// Ties the captions below to one resource section; it is undefined after the last table so that
// the short name does not leak into the rest of the unit.
#define RS(text) ResourceString("BreachReportForm", text)
const ResourceString _strGroupBox = RS(" Параметри формування звіту ");
const ResourceString _strTermFrom = RS("Термін з");
const ResourceString _strTermTo = RS("по");
const ResourceString _strTermHint = RS("Термін реєстрації звернень");
const ResourceString _strJournal = RS("Реєстраційний журнал");
const ResourceString _strJournalHint = RS("Реєстраційний журнал для побудови звіту");
const ResourceString _strData = RS("Дані");
const ResourceString _strOrder = RS("Напрямок");
const ResourceString _strOrderItems = RS("Без сортування\nПо зростанню\nПо убуванню");
const ResourceString _strSequence = RS("Порядок");
const ResourceString _strProactive = RS("Попереджувальний контроль");
const ResourceString _strExists = RS("Є");
const ResourceString _strNotExists = RS("Нема");
const ResourceString _strAnswers = RS(" Відповіді ");
const ResourceString _strAnswersHint = RS("Відбір за наявністю або відсутністю відповідей");
const ResourceString _strObtaining = RS(" Варіанти надходження ");
const ResourceString _strObtainCodeHint = RS("Код варіанта надходження");
const ResourceString _strObtainName = RS("Назва");
const ResourceString _strObtainNameHint = RS("Назва варіанта надходження");
const ResourceString _strExecutiveTypes = RS(" Типи виконавців ");
const ResourceString _strExecutiveTypesHint = RS("Відбір за типами виконавців");
const ResourceString _strMainExecutives = RS("Відповідальні виконавці");
const ResourceString _strAccomplices = RS("Співвиконавці");
const ResourceString _strNotifyExecutives = RS("Виконавці \"до відома\"");
const ResourceString _strNotifyExecutivesHint = RS("Виконавці, що отримують матеріали до відома");
const ResourceString _strTargetGroup = RS(" Розріз формування звіту  ");
const ResourceString _strTargetTypeHint = RS("Тип адресата");
// The order of these captions is the cut index used throughout: it picks the row in
// _strTargetTexts and _strMissingTarget and is translated by TargetTypeOfIndex. Reordering the
// list means reordering all of them.
const ResourceString _strTargetTypes = RS("По виконавцях власних доручень\nПо кураторах власних доручень\n"
                                          "По керівниках власних доручень\nПо авторах зовнішніх доручень");
// The index is stored as Params.TargetVolume and tested by number: 0 everyone, 1 a category, 2 a
// group, 3 one named target.
const ResourceString _strTargetVolumes = RS("Для всіх\nДля всіх з категорії\nДля всіх з групи\nДля вказаного");
const ResourceString _strIncludeUnused = RS("Включаючи недіючих");
const ResourceString _strDirectedTo = RS(" Адресоване ");
const ResourceString _strDirectedToHint = RS("Відбір за посадовими особами, до яких адресоване звернення");
const ResourceString _strDirectedToHeader = RS("Формування вибірки за особами, на яких адресоване звертання");
const ResourceString _strPassive = RS("Включаючи пасивні");
const ResourceString _strOther = RS("Інше");
const ResourceString _strSubtotal = RS("Проміжні підсумки");
const ResourceString _strSubtotalHint = RS("Формувати проміжні підсумки");
const ResourceString _strClearOrdering = RS("Очистити");
const ResourceString _strClearOrderingHint = RS("Очистити параметри сортування");
const ResourceString _strCommit = RS("Прийняти");
const ResourceString _strCommitHint = RS("Прийняти поточні дані");
const ResourceString _strReportTerms = RS(" Терміни формування звіту відносно дати його створення ");
const ResourceString _strUseStartDelta = RS("Зміщувати початкову дату для відбору документів на");
const ResourceString _strUseStopDelta = RS("Зміщувати кінцеву дату для відбору документів на");
const ResourceString _strUseProactiveDelta = RS("Зміщувати дату попереджувального контролю на");
const ResourceString _strUnits = RS("Годин\nДнів\nМісяців\nРоків");
// Per cut index: the target label for volume 3, 2, 0 or 1; the target's hint; the per-addressee
// box's caption and hint.
const ResourceString _strTargetTexts[4][6] = {
    {RS("Виконавець"), RS("Група виконавців"), RS("Категорія виконавців"), RS("Виконавці, по яких здійснюється аналіз"),
     RS("Окремо по кожному виконавцю"), RS("Формувати реєстри окремо по кожному виконавцю")},
    {RS("Посадова особа"), RS("Група посадових осіб"), RS("Категорія посадових осіб"),
     RS("Куратори, по яких здійснюється аналіз"), RS("Окремо по кожному куратору"),
     RS("Формувати реєстри окремо по кожному куратору")},
    {RS("Посадова особа"), RS("Група посадових осіб"), RS("Категорія посадових осіб"),
     RS("Керівники, по яких здійснюється аналіз"), RS("Окремо по кожному керівнику"),
     RS("Формувати реєстри окремо по кожному керівнику")},
    {RS("Кореспондент"), RS("Група кореспондентів"), RS("Категорія кореспондентів"),
     RS("Кореспонденти, по яких здійснюється аналіз"), RS("Окремо по кожному кореспонденту"),
     RS("Формувати реєстри окремо по кожному кореспонденту")},
};
// Row by cut index, column by volume minus one, so the columns run category, group, single target.
// That is the reverse of the label columns in _strTargetTexts: a category is column 0 here and
// column 2 there.
const ResourceString _strMissingTarget[4][3] = {
    {RS("Не визначено категорію виконавців для формування звіту."), RS("Не визначено групу виконавців для формування звіту."),
     RS("Не визначено виконавця для формування звіту.")},
    {RS("Не визначено категорію посадових осіб для формування звіту."),
     RS("Не визначено групу посадових осіб для формування звіту."), RS("Не визначено посадову особу для формування звіту.")},
    {RS("Не визначено категорію посадових осіб для формування звіту."),
     RS("Не визначено групу посадових осіб для формування звіту."), RS("Не визначено посадову особу для формування звіту.")},
    {RS("Не визначено категорію кореспондентів для формування звіту."),
     RS("Не визначено групу кореспондентів для формування звіту."), RS("Не визначено кореспондента для формування звіту.")},
};
#undef RS

// The constructor puts this key into Params.Department, from which the journal, executive and
// official look-ups take their DepartmentId.
constexpr int kDepartment = 1;


// Greys an editor out as well as disabling it. The base colour is taken from the application
// palette both ways, so enabling restores the standard background, and the other colours of the
// editor's own palette are kept.
void colourEnabled(QWidget* edit, bool enabled)
{
    edit->setEnabled(enabled);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
}

} // namespace

// Gathers check boxes that were created without a parent into a titled box, which then owns them.
// The box itself gets a parent but no layout position, so the caller has to add it to a layout.
QGroupBox* TBreachReportForm::Frame(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                                    std::initializer_list<QWidget*> children, bool horizontal)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(hint);
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    for (QWidget* child : children) {
        child->setParent(box);
        layout->addWidget(child);
    }
    return box;
}

// Creates a multiple-choice selector inside GroupBox, which must therefore exist already, and
// describes its directory through the source record. As with Frame, the caller places the result
// in a layout.
THardMultiSelector* TBreachReportForm::NewSelector(const char* name, const QString& title, const QString& hint,
                                                   const TSelectorSource& source)
{
    auto* selector = ReportHardSelector(GroupBox, name, title, hint, _strOther);
    selector->Settings().SetHelpContext(1011);
    THardMultiSelectorSettings& settings = selector->Settings();
    settings.TableName = source.Table;
    settings.IdFieldName = source.IdField;
    settings.SearchFieldName = source.SearchField;
    settings.AddConditions = source.Conditions;
    // The state box is optional and is switched on by a caption: the addressees' selector passes
    // one, the obtaining types' selector leaves it empty.
    if (!source.StateCaption.isEmpty()) {
        settings.StateFieldName = QStringLiteral("DONT_USE");
        settings.ShowStateBox = true;
        settings.StateBoxCaption = source.StateCaption;
    }
    settings.DisplayedFieldsCount = source.Fields;
    settings.WindowHeader = source.Header;
    settings.SetSelWinowWidth(source.Width);
    settings.SetSelWinowHeight(source.Height);
    selector->setMinimumHeight(ScaleValue(50));
    return selector;
}

// Translates a position in TargetTypeBox into the stored target type. The last two are swapped:
// the heads at index 2 are stored as 3, the external authors at index 3 as 2. A position outside 0
// to 3, such as -1 for no selection, gives -1.
int TBreachReportForm::TargetTypeOfIndex(int index)
{
    static const int types[] = {0, 1, 3, 2};
    return index >= 0 && index < 4 ? types[index] : -1;
}

// The table is its own inverse, since swapping 2 and 3 twice gives the starting value: type 3
// gives index 2, and index 2 gives type 3. If the table ever stops being a plain swap, this needs
// a table of its own.
int TBreachReportForm::IndexOfTargetType(int type) { return TargetTypeOfIndex(type); }

// Builds the widgets first, then adapts them to the mode, and connects the handlers after that, so
// that filling the lists does not set off TargetTypeBoxChange. Sizing and the report package are
// left to FinishConstruction.
TBreachReportForm::TBreachReportForm(QWidget* owner, TIBDatabase* database, TKind kind, bool relativeTermsMode,
                                     TBreachDocParamsData* editedParams)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr), Kind(std::move(kind)),
      RelativeTermsMode(relativeTermsMode), EditedParams(editedParams)
{
    setObjectName(QString::fromLatin1(Kind.ObjectName));
    setWindowTitle(Kind.Caption);
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));
    HelpContext = Kind.HelpContext;
    Params.Department.Key = Variant(kDepartment);

    auto* layout = new QVBoxLayout(this);
    GroupBox = new QGroupBox(_strGroupBox, this);
    GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(GroupBox);
    int row = 0;

    DateFromEdit = ReportDateEdit(GroupBox, "DateFromEdit", _strTermHint);
    DateToEdit = ReportDateEdit(GroupBox, "DateToEdit", _strTermHint);
    QLabel* termFrom = BuddyLabel(GroupBox, _strTermFrom, DateFromEdit, QStringLiteral("TermFromLabel"));
    grid->addWidget(termFrom, row, 0);
    grid->addWidget(DateFromEdit, row, 1);
    QLabel* termTo = BuddyLabel(GroupBox, _strTermTo, DateToEdit, QStringLiteral("TermToLabel"));
    NameRangeEnd(DateToEdit, _strTermFrom, _strTermTo);
    grid->addWidget(termTo, row, 2, Qt::AlignRight);
    grid->addWidget(DateToEdit, row++, 3);
    RegJournalEdit = ReportLookUpEdit(GroupBox, "RegJournalEdit", _strJournalHint);
    grid->addWidget(BuddyLabel(GroupBox, _strJournal, RegJournalEdit), row, 0);
    grid->addWidget(RegJournalEdit, row++, 1, 1, 3);

    ReportTermsBox = new QGroupBox(_strReportTerms, GroupBox);
    ReportTermsBox->setObjectName(QStringLiteral("ReportTermsBox"));
    auto* terms = new QGridLayout(ReportTermsBox);
    int termRow = 0;
    // The three shift rows are alike, so one loop builds them. It stores the widgets in the
    // TDeltaRow members that FillParams and LoadSettings later read and fill.
    for (auto [delta, name, caption] : {std::tuple{&StartTermDelta, "StartTerm", &_strUseStartDelta},
                                        std::tuple{&StopTermDelta, "StopTerm", &_strUseStopDelta},
                                        std::tuple{&ProactiveTermDelta, "ProactiveTerm", &_strUseProactiveDelta}}) {
        const QString base = QString::fromLatin1(name);
        delta->UseBox = ReportCheckBox(ReportTermsBox, "", *caption);
        delta->UseBox->setObjectName(u"Use"_qs + base + u"DeltaBox"_qs);
        delta->UpDown = new QSpinBox(ReportTermsBox);
        delta->UpDown->setObjectName(base + u"DeltaUpDown"_qs);
        // Negative shifts are allowed, so a term may move back as well as forward from the
        // creation date.
        delta->UpDown->setRange(-1000, 1000);
        // A shift changes by its arrows only.
        delta->UpDown->findChild<QLineEdit*>()->setReadOnly(true);
        delta->UnitsBox = ReportListBox(ReportTermsBox, "", _strUnits);
        delta->UnitsBox->setObjectName(base + u"UnitsBox"_qs);
        // Days, the second entry of the units list.
        delta->UnitsBox->setCurrentIndex(1);
        terms->addWidget(delta->UseBox, termRow, 0);
        terms->addWidget(delta->UpDown, termRow, 1);
        terms->addWidget(delta->UnitsBox, termRow++, 2);
        // A copy of the pointer for the lambda, because the loop variable is gone by the time of a
        // click while the row is a member of the form. Inside the loop this name hides the grid's
        // row counter.
        const TDeltaRow* row = delta;
        // The clicked signal comes from the user and not from setChecked, so code that sets the
        // box has to call enableDelta itself, as the next line and LoadSettings do.
        connect(delta->UseBox, &QCheckBox::clicked, this, [this, row] { enableDelta(*row); });
        enableDelta(*delta);
    }
    grid->addWidget(ReportTermsBox, row++, 0, 1, 4);
    ReportTermsBox->setVisible(RelativeTermsMode);

    ProactiveControlBox = ReportCheckBox(GroupBox, "ProactiveControlBox", _strProactive);
    ProactiveDateEdit = ReportDateEdit(GroupBox, "ProactiveDateEdit");
    grid->addWidget(ProactiveControlBox, row, 0, 1, 2);
    grid->addWidget(ProactiveDateEdit, row++, 3);

    PAExistsBox = ReportCheckBox(nullptr, "PAExistsBox", _strExists);
    PANotExistsBox = ReportCheckBox(nullptr, "PANotExistsBox", _strNotExists);
    AnswersFrame = Frame(GroupBox, "AnswersBox", _strAnswers, _strAnswersHint, {PAExistsBox, PANotExistsBox}, true);
    // This constructor puts nothing into SwitchesRow. The empty row reserves the place between the
    // proactive control and the obtaining types for whatever is added to it later; AnswersFrame,
    // too, has a parent so far but no layout position.
    SwitchesRow = new QHBoxLayout;
    grid->addLayout(SwitchesRow, row++, 0, 1, 4);

    ObtainingTypesSelector = NewSelector("ObtainingTypesSelector", _strObtaining, Kind.ObtainingHint,
                                         {.Table = QStringLiteral("OBTAINING_TYPES_VIEW"),
                                          .IdField = QStringLiteral("OBTAIN_TYPE_ID"),
                                          .SearchField = QStringLiteral("OBTAIN_TYPE_NAME"),
                                          .Conditions = Kind.ObtainingCondition,
                                          .Fields = 2,
                                          .Header = Kind.ObtainingHeader,
                                          .Width = 210,
                                          .Height = 220});
    // Two columns, code and name, to match Fields = 2 above. A call without a column is ignored.
    ObtainingTypesSelector->OnGetColumnSettings = [](int index, TDBExtGridColumn* column, TSelectorGridType) {
        if (!column)
            return;
        if (index == 0)
            CodeColumn(column, "OBTAIN_TYPE_CODE", _strObtainCodeHint, 45);
        else if (index == 1)
            NameColumn(column, "OBTAIN_TYPE_NAME", _strObtainName, _strObtainNameHint, 180);
    };
    grid->addWidget(ObtainingTypesSelector, row++, 0, 1, 4);

    // Another row left empty here: selectors added to it appear between the obtaining types and
    // the executive types.
    SelectorsRows = new QVBoxLayout;
    grid->addLayout(SelectorsRows, row++, 0, 1, 4);

    MainExecutiveBox = ReportCheckBox(nullptr, "MainExecutiveBox", _strMainExecutives);
    AccomplicesBox = ReportCheckBox(nullptr, "AccomplicesBox", _strAccomplices);
    NotifyExecutivesBox = ReportCheckBox(nullptr, "NotifyExecutivesBox", _strNotifyExecutives, _strNotifyExecutivesHint);
    ExecutiveTypesFrame = Frame(GroupBox, "ExecutiveTypesBox", _strExecutiveTypes, _strExecutiveTypesHint,
                                {MainExecutiveBox, AccomplicesBox, NotifyExecutivesBox}, false);
    KindsRow = new QHBoxLayout;
    KindsRow->addWidget(ExecutiveTypesFrame);
    grid->addLayout(KindsRow, row++, 0, 1, 4);

    auto* target = new QGroupBox(_strTargetGroup, GroupBox);
    target->setObjectName(QStringLiteral("TargetTypeGroupBox"));
    auto* targetLayout = new QGridLayout(target);
    TargetTypeBox = ReportListBox(target, "TargetTypeBox", _strTargetTypes, _strTargetTypeHint);
    TargetVolumeBox = ReportListBox(target, "TargetVolumeBox", _strTargetVolumes);
    // The texts of cut 0 are a starting state; TargetTypeBoxChange replaces them whenever the cut
    // or the volume changes.
    TargetEdit = ReportLookUpEdit(target, "TargetEdit", _strTargetTexts[0][3]);
    TargetEdit->SetDataNeeded(true);
    TargetLabel = BuddyLabel(target, _strTargetTexts[0][0], TargetEdit, QStringLiteral("TargetLabel"));
    IncludeUnusedBox = ReportCheckBox(target, "IncludeUnusedBox", _strIncludeUnused);
    PersonalReportBox = ReportCheckBox(target, "PersonalReportBox", _strTargetTexts[0][4], _strTargetTexts[0][5]);
    targetLayout->addWidget(TargetTypeBox, 0, 0);
    targetLayout->addWidget(TargetVolumeBox, 0, 1);
    targetLayout->addWidget(TargetLabel, 1, 0);
    targetLayout->addWidget(TargetEdit, 1, 1);
    targetLayout->addWidget(IncludeUnusedBox, 2, 0);
    targetLayout->addWidget(PersonalReportBox, 2, 1);
    grid->addWidget(target, row++, 0, 1, 4);

    DirectedToSelector = NewSelector("DirectedToSelector", _strDirectedTo, _strDirectedToHint,
                                     {.Table = QStringLiteral("CITIZEN_PICKUPS_VIEW"),
                                      .StateCaption = _strPassive,
                                      .Header = _strDirectedToHeader,
                                      .Width = 240,
                                      .Height = 224});
    DirectedToSelector->OnGetColumnSettings = [this](int index, TDBExtGridColumn* column, TSelectorGridType) {
        OfficialSelectorColumn(index, column, [this](int value) { return ScaleValue(value); });
    };
    // GetWindowSettingsPath is given the negated flag, just as in GetSettingsPath. The path names
    // the kind of list and not this window, so selectors using the same name share their settings.
    DirectedToSelector->OnGetSettingsPath = [](QString& path, bool forSaving) {
        path = GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("MultiSelectors\\CitizenPickups"), !forSaving);
    };
    grid->addWidget(DirectedToSelector, row++, 0, 1, 4);

    auto* ordering = new QHBoxLayout;
    DataBox = ReportListBox(GroupBox, "DataBox", Kind.DataItems);
    OrderBox = ReportListBox(GroupBox, "OrderBox", _strOrderItems);
    SequenceBox = new TLazyComboBox(GroupBox, TComboStyle::DropDownList);
    SequenceBox->setObjectName(QStringLiteral("SequenceBox"));
    // Positions are shown from 1, while the ordering columns handled in Params count from 0.
    for (int i = 1; i <= TBreachDocParamsData::OrderingCount; ++i)
        SequenceBox->addItem(QString::number(i));
    acClearOrdering = CreateDialogAction(this, "acClearOrdering", _strClearOrdering, _strClearOrderingHint, QKeySequence());
    auto* clear = new QPushButton(GroupBox);
    clear->setObjectName(QStringLiteral("ClearOrderingButton"));
    BindActionButton(clear, acClearOrdering);
    ordering->addWidget(BuddyLabel(GroupBox, _strData, DataBox));
    ordering->addWidget(DataBox, 1);
    ordering->addWidget(BuddyLabel(GroupBox, _strOrder, OrderBox));
    ordering->addWidget(OrderBox);
    ordering->addWidget(BuddyLabel(GroupBox, _strSequence, SequenceBox));
    ordering->addWidget(SequenceBox);
    ordering->addWidget(clear);
    grid->addLayout(ordering, row++, 0, 1, 4);
    ShowSubtotalBox = ReportCheckBox(GroupBox, "ShowSubtotalBox", _strSubtotal, _strSubtotalHint);
    grid->addWidget(ShowSubtotalBox, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(GroupBox);
    Actions = CreateReportDialogActions(this, layout, TPrintShortcuts::CtrlP);
    UseReportFormingHints(Actions);
    AddReportHelp(this, Actions);
    acContextHelp = Actions.acContextHelp;
    HelpButton = Actions.HelpButton;
    acCommit = CreateDialogAction(this, "acCommit", _strCommit, _strCommitHint, QKeySequence());
    acCommit->setProperty("HelpContext", 999);
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    BindActionButton(OkButton, acCommit);
    acEMail = CreateDialogAction(this, "acEMail", Prsr::_strEMailCaption, Prsr::_strEMailHint, QKeySequence());
    SendButton = new QPushButton(this);
    SendButton->setObjectName(QStringLiteral("SendButton"));
    BindActionButton(SendButton, acEMail);
    connect(acEMail, &QAction::triggered, this, [this] { RunShowingErrors(this, [this] { MailBreachReports(*this); }); });
    // Into the row of the dialog's buttons: Відіслати after the preview, Прийняти before Скасувати.
    Actions.Row->insertWidget(Actions.Row->indexOf(Actions.PreviewButton) + 1, SendButton);
    // The index is looked up again after SendButton went in, because that insertion can shift
    // CancelButton.
    Actions.Row->insertWidget(Actions.Row->indexOf(Actions.CancelButton), OkButton);
    connect(acCommit, &QAction::triggered, this, [this] { acCommitExecute(); });
    acCommit->setEnabled(RelativeTermsMode);
    OkButton->setVisible(RelativeTermsMode);
    // The widgets are hidden, not removed, so later code may use them in either mode. The bits of
    // ShowSubtotalBox and PersonalReportBox still travel through SwitchBoxes and come back as
    // loaded, as the user cannot change them. The list entry is removed while TargetTypeBox has no
    // handler connected yet.
    if (RelativeTermsMode) {
        for (QWidget* w : std::initializer_list<QWidget*>{Actions.PrintButton, Actions.PreviewButton, termFrom, DateFromEdit,
                                                          termTo, DateToEdit, ProactiveControlBox, ProactiveDateEdit,
                                                          ShowSubtotalBox, PersonalReportBox, HelpButton, SendButton})
            w->setVisible(false);
        acContextHelp->setVisible(false);
        acEMail->setVisible(false);
        acEMail->setEnabled(false);
        Actions.acPrint->setVisible(false);
        Actions.acPrintPreview->setVisible(false);
        // The external authors' cut has no own tasks to shift terms for.
        TargetTypeBox->removeItem(3);
    }

    // From here on the two editors work on fields inside Params, so a choice is in Params at once.
    // The destructor has to undo this binding.
    RegJournalEdit->SetData(&Params.RegJournal);
    TargetEdit->SetData(&Params.Target);
    ObtainingTypesSelector->SetIBDatabase(database);
    DirectedToSelector->SetIBDatabase(database);

    // Checks the date and writes it into Params before the focus may move on. Either end of the
    // term may be empty, but the proactive date below may not. fillDates repeats these checks and
    // its flags must agree with them.
    DateFromEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckDateEdit(this, DateFromEdit, &Params.Term.StartTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
    };
    DateToEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckDateEdit(this, DateToEdit, &Params.Term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes);
    };
    ProactiveDateEdit->OnCanSetNextControl = [this](QObject*, bool& canSet) {
        canSet = CheckDateEdit(this, ProactiveDateEdit, &Params.ProactiveDate, TAllowEmpty::No, nullptr, TClearTime::Yes);
    };
    connect(ProactiveControlBox, &QCheckBox::clicked, this, [this] { enableProactiveDate(); });
    // Unlike clicked, currentIndexChanged is also sent when code changes the index, and the
    // handler then clears the chosen target. Code that restores a saved choice has to block the
    // signals, as LoadSettings does.
    connect(TargetTypeBox, &QComboBox::currentIndexChanged, this, [this] { TargetTypeBoxChange(true); });
    connect(TargetVolumeBox, &QComboBox::currentIndexChanged, this, [this] { TargetTypeBoxChange(true); });
    orderingBoxes_.DataBox = DataBox;
    orderingBoxes_.OrderBox = OrderBox;
    orderingBoxes_.SequenceBox = SequenceBox;
    orderingBoxes_.acClear = acClearOrdering;
    orderingBoxes_.Columns = TBreachDocParamsData::OrderingCount;
    // The ordering boxes read and write Params through these callbacks, which is why fillTheRest
    // has no step for the ordering.
    orderingBoxes_.Entry = [this](int column) { return Params.GetOrdering(column); };
    orderingBoxes_.SetEntry = [this](int column, std::int32_t code) { Params.SetOrdering(column, code); };
    // Resetting gives each entry the code equal to its own number: with three entries, 0 gets 0, 1
    // gets 1 and 2 gets 2. The count comes from Kind and not from OrderingCount, so windows may
    // differ in it.
    orderingBoxes_.ResetEntries = [this] {
        for (int i = 0; i < Kind.OrderingEntries; ++i)
            Params.SetOrdering(i, i);
    };
    orderingBoxes_.Connect(this);
    TargetEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        TargetEditSelectData(edit, lookUp);
    };
    RegJournalEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        lookUp = std::make_unique<TRegJournalsLookUp>(this, Database, edit, Kind.JournalTypes);
    };
    RegJournalEdit->OnLookUpDirectory = [this](TLookUpEditData*) {
        TDBFormFilter params(nullptr, false);
        params.Key = Params.RegJournal.Key;
        OpenWindowByCode(wcRegistrationJournals, this, true, &params, nullptr, nullptr, false);
    };

    // This may already run the change handler and clear the target, which costs nothing because no
    // settings have been loaded yet.
    TargetVolumeBox->setCurrentIndex(3);
    DataBox->setCurrentIndex(Kind.DefaultDataItem);
    MainExecutiveBox->setChecked(true);
    AccomplicesBox->setChecked(true);
    enableProactiveDate();
    // Called outright because a box whose index did not change sends no signal, and the captions
    // and enabled states must still match the starting choice.
    TargetTypeBoxChange(false);
    orderingBoxes_.ShowEntry();

}

// Has to run after a derived window has added its own rows, since the height is taken from the
// size hint at this moment. Without a database no package is made, and DoOtherAction then prints
// nothing.
void TBreachReportForm::FinishConstruction()
{
    resize(ScaleValue(560), sizeHint().height());
    if (Database) {
        package_ = std::make_unique<TBreachDocumentsPackage>(this, Database, nullptr);
        package_->SetWindowCode(Kind.Code);
        package_->Statements.ReportKind = Kind.ReportKind;
        package_->ApplicationTitle = QApplication::applicationDisplayName();
    }
}

// The editors are children of the form and are deleted by the QWidget destructor, after the
// members of this class, Params among them, are gone. Detaching them here keeps them from holding
// pointers to destroyed data. The package was given this form, so it goes first, while the form is
// still whole.
TBreachReportForm::~TBreachReportForm()
{
    package_.reset();
    TargetEdit->SetData(nullptr);
    RegJournalEdit->SetData(nullptr);
}

// The one table that ties check boxes to bits of Params.BinaryParams. LoadSettings and fillTheRest
// both walk it, so a box added here is loaded and stored without further code. The bits must not
// overlap: main executives and accomplices together give 0x0030.
std::vector<std::pair<TLazyCheckBox*, std::int32_t>> TBreachReportForm::SwitchBoxes() const
{
    return {{MainExecutiveBox, 0x0010}, {AccomplicesBox, 0x0020}, {NotifyExecutivesBox, 0x0040},
            {PAExistsBox, 0x0200},      {PANotExistsBox, 0x0400}, {ShowSubtotalBox, 0x8000},
            {PersonalReportBox, 0x1000}};
}

// Keeps a group of boxes from becoming entirely empty. When the user clears the last ticked box,
// the tick moves to next; while another box of the group is still ticked, nothing happens. For
// this to hold, next should belong to the group. The setChecked call sends no clicked signal, so a
// clicked handler that calls this is not entered again.
void TBreachReportForm::KeepOneChecked(TLazyCheckBox* unchecked, TLazyCheckBox* next,
                                       std::initializer_list<TLazyCheckBox*> group)
{
    if (unchecked->isChecked())
        return;
    if (std::none_of(group.begin(), group.end(), [](TLazyCheckBox* box) { return box->isChecked(); }))
        next->setChecked(true);
}

void TBreachReportForm::enableProactiveDate() { colourEnabled(ProactiveDateEdit, ProactiveControlBox->isChecked()); }

// The box that switches the shift stays enabled; the count and the units follow it.
void TBreachReportForm::enableDelta(const TDeltaRow& row)
{
    const bool enabled = row.UseBox->isChecked();
    colourEnabled(row.UpDown, enabled);
    colourEnabled(row.UnitsBox, enabled);
}

// Closes the window with a result for the caller: 1 for accepted, 2 when the user answers No to
// the question about changed data. Input that fails FillParams leaves the window open.
void TBreachReportForm::acCommitExecute()
{
    if (!FillParams())
        return;
    if (EditedParams) {
        // Assigned before the question because IsModified is asked of EditedParams itself and has
        // to see the new values.
        EditedParams->Assign(Params);
        // The question is put when a record with an original id has really changed and the user
        // keeps such confirmations on. In other cases the window closes with 1 straight away.
        if (EditedParams->HasOriginalId() && EditedParams->IsModified() && GetApplicationSettings().Confirmations.DataChanging) {
            const int answer = ShowMessageBox(this, Dbesr::_strChangeDataConfirm, MB_YESNOCANCEL | MB_ICONWARNING);
            // Cancel, or closing the message without an answer, returns to the window.
            if (answer != IDYES && answer != IDNO)
                return;
            ExecResult = answer == IDYES ? 1 : 2;
            close();
            return;
        }
    }
    ExecResult = 1;
    close();
}

// Brings the target's label, hints and enabled states into line with the chosen cut and volume.
// With bySender true the choice was changed in the boxes; with false the window is merely
// refreshed and the target is kept.
void TBreachReportForm::TargetTypeBoxChange(bool bySender)
{
    // A target belongs to the directory of its cut and volume. After a change from one executive
    // to one correspondent, for instance, the old key would point into the wrong directory, so it
    // is dropped.
    if (bySender)
        Params.Target.Clear(true);
    // This is the list index and not Params.TargetType: the heads are 2 here, though they are
    // stored as 3. With nothing selected, -1 becomes 0 and the texts of the first cut are used.
    const int type = std::clamp(TargetTypeBox->currentIndex(), 0, 3);
    acEMail->setEnabled(!RelativeTermsMode);
    const int volume = TargetVolumeBox->currentIndex();
    // The text columns run from the narrowest target to the widest, against the order of the
    // volumes. Volume 0 borrows the category label, although its editor is disabled below.
    if (volume == 3)
        TargetLabel->setText(_strTargetTexts[type][0]);
    else if (volume == 2)
        TargetLabel->setText(_strTargetTexts[type][1]);
    else if (volume == 0 || volume == 1)
        TargetLabel->setText(_strTargetTexts[type][2]);
    TargetEdit->setToolTip(_strTargetTexts[type][3]);
    PersonalReportBox->setText(_strTargetTexts[type][4]);
    PersonalReportBox->setToolTip(_strTargetTexts[type][5]);
    colourEnabled(TargetEdit, volume != 0);
    TargetEdit->SetButtonEnabled(volume != 0);
    // Inactive people can be added to a set of targets; a single named target leaves nothing to
    // add. The tick itself is not cleared by disabling the box.
    IncludeUnusedBox->setEnabled(volume != 3);
    // The heads' registers count every task short of its end: the answers filter means nothing.
    PAExistsBox->setEnabled(type != 2);
    PANotExistsBox->setEnabled(PAExistsBox->isEnabled());
}

// Chooses the directory for the target from volume and cut, where type is again the list index.
// For volume 0 lookUp is left as it came, since no target is needed.
void TBreachReportForm::TargetEditSelectData(TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp)
{
    const int type = TargetTypeBox->currentIndex();
    switch (TargetVolumeBox->currentIndex()) {
    case 3:
        if (type == 0) {
            // The department and the journal are read when the list is opened, so a journal chosen
            // earlier in the window is taken into account.
            auto executives = std::make_unique<TExecutivesLookUp>(this, Database, edit);
            executives->DepartmentId = Params.Department.Key;
            executives->SetRegJournal(Params.RegJournal.Key);
            lookUp = std::move(executives);
        } else if (type == 3) {
            lookUp = std::make_unique<TCorrespondentsLookUp>(this, Database, edit);
        } else {
            auto officials = std::make_unique<TOfficialsLookUp>(this, Database, edit);
            officials->SetUseShortName(false);
            officials->DepartmentId = Params.Department.Key;
            officials->SetRegJournal(Params.RegJournal.Key);
            lookUp = std::move(officials);
        }
        break;
    case 2: {
        // The kind of group follows the cut: 2 for executives, 6 for correspondents and 1 for
        // curators and heads alike. It is passed as text.
        auto packs = std::make_unique<TAnalysisGroupPacksLookUp>(
            this, Database, edit, QString::asprintf("%i", type == 0 ? 2 : type == 3 ? 6 : 1));
        packs->ShowMainClassifierPacks = false;
        lookUp = std::move(packs);
        break;
    }
    case 1:
        lookUp = std::make_unique<TCategoriesLookUp>(
            type == 0 ? wcExecutiveCategories : type == 3 ? wcHighOrgCategories : wcReceptionCategories, this, Database, edit);
        break;
    default:
        break;
    }
}

// Collects the whole window into Params and returns false after telling the user what is missing.
// Callers must stop on false, because some fields have been overwritten by then and others have
// not.
bool TBreachReportForm::FillParams()
{
    if (RelativeTermsMode) {
        Params.UseStartTermDelta = StartTermDelta.UseBox->isChecked();
        // In this mode the date fields hold a count instead of a date: 5 with units index 1 means
        // a shift of five days. The count is stored even when its box is off, so the Use flag has
        // to be consulted first. A units list without a selection counts as index 0.
        Params.Term.StartTerm = StartTermDelta.UpDown->value();
        Params.StartTermUnits = std::max(0, StartTermDelta.UnitsBox->currentIndex());
        Params.UseStopTermDelta = StopTermDelta.UseBox->isChecked();
        Params.Term.StopTerm = StopTermDelta.UpDown->value();
        Params.StopTermUnits = std::max(0, StopTermDelta.UnitsBox->currentIndex());
        Params.SetProactive(ProactiveTermDelta.UseBox->isChecked());
        Params.ProactiveDate = ProactiveTermDelta.UpDown->value();
        Params.ProactiveTermUnits = std::max(0, ProactiveTermDelta.UnitsBox->currentIndex());
    } else if (!fillDates()) {
        return false;
    }
    return fillTheRest();
}

bool TBreachReportForm::fillDates()
{
    if (!CheckDateEdit(this, DateFromEdit, &Params.Term.StartTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes)
        || !CheckDateEdit(this, DateToEdit, &Params.Term.StopTerm, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
        return false;
    // An end whose whole part is 0 was left empty, so a range open on either side passes. With
    // both ends given, the start must be earlier than the end; equal dates are refused too.
    if (Trunc(Params.Term.StartTerm) != 0 && Trunc(Params.Term.StopTerm) != 0
        && Params.Term.StartTerm >= Params.Term.StopTerm) {
        ShowMessageBox(this, Rsr::_strReportTermError, MB_ICONERROR, DateFromEdit);
        return false;
    }
    Params.SetProactive(ProactiveControlBox->isChecked());
    // The date matters when the proactive control is on; otherwise an empty field must not stop
    // the report.
    if (Params.GetProactive()
        && !CheckDateEdit(this, ProactiveDateEdit, &Params.ProactiveDate, TAllowEmpty::No, nullptr, TClearTime::Yes))
        return false;
    return true;
}

bool TBreachReportForm::fillTheRest()
{
    const int typeIndex = TargetTypeBox->currentIndex();
    // Without a valid selection the type that Params already holds is kept.
    if (TargetTypeOfIndex(typeIndex) >= 0)
        Params.TargetType = TargetTypeOfIndex(typeIndex);
    Params.TargetVolume = std::max(0, TargetVolumeBox->currentIndex());
    Params.SetIncludeUnused(IncludeUnusedBox->isChecked());
    // Volume 0 covers everyone and needs no target, which also keeps the column index from
    // becoming -1. For example, cut 3 with volume 2 picks row 3, column 1: the missing group of
    // correspondents.
    if (Params.TargetVolume != 0 && !Params.Target.HasValue()) {
        ShowMessageBox(this, _strMissingTarget[std::clamp(typeIndex, 0, 3)][Params.TargetVolume - 1], MB_ICONERROR, TargetEdit);
        return false;
    }
    Params.ObtainingTypes = ObtainingTypesSelector->GetData();
    Params.Officials = DirectedToSelector->GetData();
    // Changes the listed bits and leaves the others alone: clearing accomplices turns 0x0230 into
    // 0x0210.
    for (const auto& [box, bit] : SwitchBoxes())
        Params.BinaryParams = box->isChecked() ? (Params.BinaryParams | bit) : (Params.BinaryParams & ~bit);
    FillOwnParams();
    return true;
}

// Handles printing and preview; other actions pass without effect. The window is checked before
// the package is looked at, so input errors are reported even when there is no package.
void TBreachReportForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    if (!FillParams() || !package_)
        return;
    RunShowingErrors(this, [&] {
        // The window closes after a successful run if the user's settings ask for it; otherwise it
        // stays open for another report.
        if (package_->Execute(actionClass, Params) && GetApplicationSettings().CloseRepSettingsAfterPrint)
            close();
    });
}

QString TBreachReportForm::GetSettingsPath(bool forSaving)
{
    return GetApplicationSettings().GetWindowSettingsPath(Kind.SettingsName, !forSaving);
}

// Shows Params in the widgets. In relative-terms mode Params is not read from the store but shown
// as it stands. The shared widgets come first, then the derived window's own through
// ShowOwnParams, and the dependent states are refreshed last.
void TBreachReportForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    std::unique_ptr<TBaseRegistryController> own;
    if (!RelativeTermsMode)
        Params.LoadFromStore(ReportSettingsStore(this, store, false, own));
    if (Params.RegJournal.HasValue() && Database)
        LoadJournalName();
    if (RelativeTermsMode) {
        // The reverse of FillParams: the counts come back out of the date fields as whole numbers,
        // and units outside the list are brought to its nearest end.
        const std::tuple<const TDeltaRow*, bool, TDateTime, std::int32_t> rows[] = {
            {&StartTermDelta, Params.UseStartTermDelta, Params.Term.StartTerm, Params.StartTermUnits},
            {&StopTermDelta, Params.UseStopTermDelta, Params.Term.StopTerm, Params.StopTermUnits},
            {&ProactiveTermDelta, Params.GetProactive(), Params.ProactiveDate, Params.ProactiveTermUnits}};
        for (const auto& [delta, use, count, units] : rows) {
            delta->UseBox->setChecked(use);
            delta->UpDown->setValue(int(Trunc(count)));
            delta->UnitsBox->setCurrentIndex(std::clamp<int>(units, 0, delta->UnitsBox->count() - 1));
            enableDelta(*delta);
        }
    } else {
        // Shown from a copy, so whatever ShowDates does to a term cannot reach Params. The
        // proactive date is wrapped in a term as its start to go through the same routine.
        TTerm shown = Params.Term;
        shown.ShowDates(DateFromEdit, DateToEdit);
        ProactiveControlBox->setChecked(Params.GetProactive());
        TTerm proactive;
        proactive.StartTerm = Params.ProactiveDate;
        proactive.ShowDates(ProactiveDateEdit, nullptr);
    }
    {
        // Without the blockers, setting the indexes would run TargetTypeBoxChange(true) and clear
        // the target just loaded. They end with this block, and the call with false further down
        // does the refresh that was held back.
        const QSignalBlocker type(TargetTypeBox);
        const QSignalBlocker volume(TargetVolumeBox);
        // The stored type goes back to a list position, so type 3 selects index 2. An unknown type
        // gives -1 and falls back to the first cut.
        TargetTypeBox->setCurrentIndex(std::max(0, IndexOfTargetType(Params.TargetType)));
        TargetVolumeBox->setCurrentIndex(std::clamp(Params.TargetVolume, 0, 3));
    }
    IncludeUnusedBox->setChecked(Params.GetIncludeUnused());
    ObtainingTypesSelector->SetData(Params.ObtainingTypes);
    DirectedToSelector->SetData(Params.Officials);
    for (const auto& [box, bit] : SwitchBoxes())
        box->setChecked((Params.BinaryParams & bit) != 0);
    ShowOwnParams();
    orderingBoxes_.ShowEntry();
    enableProactiveDate();
    TargetTypeBoxChange(false);
    // The target kept by the call above is now shown in its editor.
    Params.Target.UpdateEditors(nullptr);
}

void TBreachReportForm::LoadJournalName()
{
    if (!Params.Department.HasValue())
        return;
    // The stored journal's name, among the journals of the window's type.
    TRegJournalsLookUp journals(this, Database, RegJournalEdit, Kind.JournalTypes);
    journals.DepartmentId = Params.Department.Key;
    // If the key cannot be loaded among the permitted journals, the journal is dropped, so the
    // report does not run with a key the user cannot see. The editors are updated in both cases.
    try {
        journals.LoadByKey(Params.RegJournal.Key, 0, false);
    } catch (const std::exception&) {
        Params.RegJournal.Clear(false);
    }
    Params.RegJournal.UpdateEditors(nullptr);
}

// Stores Params as they stand. Check boxes and selectors get there through FillParams, while the
// journal, the target and the ordering are written as the user chooses them. In relative-terms
// mode nothing is stored, because the result belongs to the caller.
void TBreachReportForm::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    std::unique_ptr<TBaseRegistryController> own;
    if (!RelativeTermsMode)
        Params.SaveToStore(ReportSettingsStore(this, store, true, own));
}
