/*
 * Builds the card printing dialog on top of the shared card selector and turns the user's ticks
 * into one print or preview call. The three component boxes are the only store of the phase: Phase
 * reads them as a bit mask and SetPhase writes them, whether from a shortcut or from the
 * constructor's own choice. DoOtherAction gathers the phase, the card identifiers and the task
 * filter into a TIncomingCardsChoice and hands it to the callback given at construction. The two
 * task masks are loaded from and saved to the settings store, while the period and the ticks are
 * not written here.
 */
#include "documents/incoming/register/IncomingRegisterCardForm.h"

#include "documents/incoming/register/IncomingRegisterPrinting.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "reports/engine/CardsChoice.h"
#include "platform/ResourceString.h"
#include "reports/engine/Rsr.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"
#include "tasks/registers/CardTasksFilterForm.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("IncomingRegisterCardForm", text)
const ResourceString _strCaption = RS("Друк реєстраційних карток");
const ResourceString _strParameters = RS("Параметри формування");
const ResourceString _strComponents = RS("Складові для друку");
const ResourceString _strCardSheet = RS("Бланк картки");
const ResourceString _strCardSheetHint = RS("Друкувати бланк картки");
const ResourceString _strDocumentInfo = RS("Загальні дані про документ");
const ResourceString _strDocumentInfoHint = RS("Друкувати загальні дані про документ");
const ResourceString _strResolutionInfo = RS("Резолюції по документу");
const ResourceString _strResolutionInfoHint = RS("Друкувати резолюції по документу");
const ResourceString _strTasksFilter = RS("Фільтр формування переліку доручень");
const ResourceString _strCardsGroup = RS("Картки, які підлягають друку");
const ResourceString _strCurrent = RS("Поточна");
const ResourceString _strCurrentHint = RS("Друкувати поточну картку");
const ResourceString _strSelectedHint = RS("Друкувати обрані картки");
const ResourceString _strNumbersHint = RS("Друкувати картки за вказаними номерами");
const ResourceString _strListLabel = RS("Перелік номерів карток");
const ResourceString _strForming = RS("Формування");
const ResourceString _strExecuting = RS("Виконання");
const ResourceString _strFull = RS("Повна інформація");
#undef RS

// Masks in the bits of Phase: 3 is 1 + 2, the blank with the general data; 4 is the resolutions
// alone; 7 is 1 + 2 + 4, everything.
constexpr std::int32_t kForming = 3;
constexpr std::int32_t kExecuting = 4;
constexpr std::int32_t kFull = 7;

} // namespace

// The base class has built its widgets by the time the body runs, so the body renames them and
// adds its own group. The grid is kept as a bare pointer and not owned, so it must outlive the
// dialog; the print callback is moved into the member.
TIncomingRegisterCardForm::TIncomingRegisterCardForm(QWidget* owner, TIBDatabase* database, TCardsSelectorParams& params,
                                                     TPrintCards print)
    : TCardsSelectorForm(owner, database, params), print_(std::move(print)), grid_(params.Grid)
{
    setObjectName(QStringLiteral("IncomingRegisterCardForm"));
    setWindowTitle(_strCaption);
    PrintCardsGroupBox->setTitle(_strCardsGroup);
    CurrentButton->setText(_strCurrent);
    CurrentButton->setToolTip(_strCurrentHint);
    SelectedButton->setToolTip(_strSelectedHint);
    NumbersButton->setToolTip(_strNumbersHint);
    CardsListLabel->setText(_strListLabel);

    auto* parameters = new QGroupBox(_strParameters, this);
    parameters->setObjectName(QStringLiteral("ParametersGroupBox"));
    auto* outer = new QVBoxLayout(parameters);
    ComponentsGroupBox = new QGroupBox(_strComponents, parameters);
    ComponentsGroupBox->setObjectName(QStringLiteral("ComponentsGroupBox"));
    auto* boxes = new QVBoxLayout(ComponentsGroupBox);
    // Makes one ticked or unticked box in the components group. The order of the calls is the
    // order on the screen, as each box is appended to the layout.
    const auto box = [&](const char* name, const ResourceString& text, const ResourceString& hint, bool checked) {
        auto* b = new QCheckBox(text, ComponentsGroupBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setChecked(checked);
        boxes->addWidget(b);
        return b;
    };
    // The starting ticks give phase 1 + 2 = 3, the same set that the forming shortcut selects.
    CardSheetBox = box("CardSheetBox", _strCardSheet, _strCardSheetHint, true);
    DocumentInfoBox = box("DocumentInfoBox", _strDocumentInfo, _strDocumentInfoHint, true);
    ResolutionInfoBox = box("ResolutionInfoBox", _strResolutionInfo, _strResolutionInfoHint, false);
    outer->addWidget(ComponentsGroupBox);
    TasksFilterButton = new QPushButton(_strTasksFilter, parameters);
    TasksFilterButton->setObjectName(QStringLiteral("TasksFilterButton"));
    // The resolutions box starts unticked and toggled is sent only on a change, so the matching
    // disabled state has to be set by hand here.
    TasksFilterButton->setEnabled(false);
    outer->addWidget(TasksFilterButton);
    // Position 0 puts the group above what the base class laid out. The cast is unchecked and
    // relies on the base dialog using a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, parameters);
    // The task filter belongs to the resolutions, from code as from a click.
    connect(ResolutionInfoBox, &QCheckBox::toggled, TasksFilterButton, &QPushButton::setEnabled);
    connect(TasksFilterButton, &QPushButton::clicked, this, [this] { editTasksFilter(); });

    // Makes an Alt shortcut that sets a whole phase at once. The phase is captured by value
    // because the parameter is gone by the time the action fires.
    const auto phaseAction = [this](const char* name, const ResourceString& text, Qt::Key key, std::int32_t phase) {
        QAction* a = CreateDialogAction(this, name, text, text, QKeySequence(Qt::ALT | key));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, phase] { SetPhase(phase); });
        return a;
    };
    acForming = phaseAction("acForming", _strForming, Qt::Key_1, kForming);
    acExecuting = phaseAction("acExecuting", _strExecuting, Qt::Key_2, kExecuting);
    acFull = phaseAction("acFull", _strFull, Qt::Key_3, kFull);

    // A document past its forming stage gets its resolutions by default.
    if (CurrentButton->isChecked() && GetApplicationSettings().RCCIncPrintSettings.AutoDetectPrintPhase && params.Grid &&
        params.Grid->DataSet()) {
        // Reached only with the current card chosen, the automatic setting on and a data set in
        // the grid. A missing field or a null state leaves the starting ticks as they are.
        TField* state = params.Grid->DataSet()->FindField(QStringLiteral("DOC_STATE"));
        // State 0 keeps phase 3; state 1 or more sets phase 4, which also unticks the blank and
        // the general data. The connection made above is already in place, so the task filter
        // button becomes enabled with it.
        if (state && !state->IsNull() && state->AsInteger() > 0)
            SetPhase(kExecuting);
    }
    resize(ScaleValue(360), sizeHint().height());
}

TIncomingRegisterCardForm::~TIncomingRegisterCardForm() = default;

// The blank and the resolutions without the general data give 1 | 4 = 5; nothing ticked gives 0,
// which DoOtherAction refuses.
std::int32_t TIncomingRegisterCardForm::Phase() const
{
    return (CardSheetBox->isChecked() ? 1 : 0) | (DocumentInfoBox->isChecked() ? 2 : 0) | (ResolutionInfoBox->isChecked() ? 4 : 0);
}

// Writes all three boxes, so a bit absent from the mask unticks its box. Higher bits are ignored.
void TIncomingRegisterCardForm::SetPhase(std::int32_t phase)
{
    CardSheetBox->setChecked(phase & 1);
    DocumentInfoBox->setChecked(phase & 2);
    ResolutionInfoBox->setChecked(phase & 4);
}

// Works on the same three members that DoOtherAction copies into the choice.
void TIncomingRegisterCardForm::editTasksFilter()
{
    ShowCardTasksFilter(this, TaskPeriod, TaskTypesMask, TaskStagesMask);
}

// Answers print and preview alike and passes the action class on, so the callback can tell them
// apart; other actions are ignored. A return inside the lambda ends the run and leaves the
// dialog's state untouched.
void TIncomingRegisterCardForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    RunShowingErrors(this, [&] {
        const std::int32_t phase = Phase();
        if (phase == 0) {
            ShowMessageBox(this, Rsr::_strRegisterCardsEM1, MB_ICONERROR, CardSheetBox);
            return;
        }
        // The blank alone is the current card's; the user's choice of cards stays for the next run.
        QString ids;
        // Phase 1 bypasses the card buttons and takes the grid's current record; for another phase
        // ChosenIds fills the list, and its false ends the run without a further message here.
        if (phase == 1)
            ids = TCardsChoice::CurrentId(grid_);
        else if (!ChosenIds(ids))
            return;
        // Stops an empty or blank list before it reaches the printer.
        if (ids.trimmed().isEmpty()) {
            ShowMessageBox(this, Rsr::_strRegisterCardsEM3, MB_ICONINFORMATION);
            return;
        }
        TIncomingCardsChoice choice;
        choice.Phase = phase;
        choice.TaskStagesMask = TaskStagesMask;
        choice.TaskTypesMask = TaskTypesMask;
        choice.TaskFrom = TaskPeriod.StartTerm;
        choice.TaskTo = TaskPeriod.StopTerm;
        // False only when the selected cards are chosen, the phase is not the blank alone and the
        // list holds a single identifier. With phase 3 and the selected cards, "17" gives false
        // and "17,18" gives true.
        choice.JournalTemplates = phase == 1 || !SelectedButton->isChecked() || SplitWords(ids, QStringLiteral(",")) > 1;
        // An empty callback counts as a failed print instead of being called, since calling an
        // empty std::function throws.
        FinishReportAction(this, print_ && print_(this, actionClass, choice, ids));
    });
}

// An empty path is returned while the saving of report settings is switched off. The flag is
// inverted in the call because that function is given the opposite of forSaving.
QString TIncomingRegisterCardForm::GetSettingsPath(bool forSaving)
{
    if (!GetApplicationSettings().SaveReportSettings)
        return {};
    return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportParams\\IncomingRCC"), !forSaving);
}

void TIncomingRegisterCardForm::LoadSettings(TBaseRegistryController* store)
{
    TCardsSelectorForm::LoadSettings(store);
    if (!store)
        return;
    // The defaults repeat the members' initial values: 127 has bits 0 to 6 set, 14 has bits 1 to
    // 3. Change them together with the header and SaveSettings.
    store->ReadIntegerDef(QStringLiteral("TaskStagesFilter"), TaskStagesMask, 127);
    store->ReadIntegerDef(QStringLiteral("TaskTypesFilter"), TaskTypesMask, 14);
}

void TIncomingRegisterCardForm::SaveSettings(std::uint8_t, TBaseRegistryController* store)
{
    // Declared before the call so that a store handed over through it lives until both values are
    // written.
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, GetSettingsPath(true), true, own);
    if (!store)
        return;
    store->WriteIntegerDef(QStringLiteral("TaskStagesFilter"), TaskStagesMask, 127);
    store->WriteIntegerDef(QStringLiteral("TaskTypesFilter"), TaskTypesMask, 14);
}
