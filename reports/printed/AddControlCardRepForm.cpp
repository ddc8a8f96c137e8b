/*
 * Builds the dialog, keeps its choices in the settings store and turns them into one call of the
 * print function supplied by the caller. The constructor creates the widgets and ends in
 * UpdateControlsState, which later toggles run again to derive what is enabled from what is
 * checked. PrintReport resolves the chosen appeals to a list of ids, checks its length and passes
 * it on with the masks, the period and the option flags.
 */
#include "reports/printed/AddControlCardRepForm.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "framework/pickers/LookUpEditData.h"
#include "reports/engine/CardsChoice.h"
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

constexpr std::int32_t kWindowCode = 0xA001;
// Counts characters of the id list, not appeals: PrintReport accepts a list of 8096 characters and
// refuses one of 8097.
constexpr int kMaxIdsLength = 8096;
const QString kSettingsName = QStringLiteral("ReportParams\\ACC");

} // namespace

// args is copied, but what it points to is not: the grid is read at each state refresh and the
// journal at printing, so both must live as long as the dialog.
TAddControlCardRepForm::TAddControlCardRepForm(const TAddControlCardRepArgs& args)
    : TReportParamsDialog(args.Owner, args.Database != nullptr, args.Database, nullptr, -1, true, nullptr), args_(args)
{
    SetDialogFrame("AddControlCardRepForm", kSettingsName, Prsr::_strAddControlCaption, 36);
    auto* layout = AddParamsBox(Prsr::_strParamsBox);
    auto* params = new QVBoxLayout(ParamsGroupBox);
    Cards = new TCardsChoice(this, params,
                             {Prsr::_strCardsBox, Prsr::_strCurrentCard, Prsr::_strCurrentCardHint, Prsr::_strSelectedCards,
                              Prsr::_strSelectedCardsHint, Prsr::_strNumbers, Prsr::_strNumbersHint, Prsr::_strCardsList,
                              Prsr::_strCardsListHint},
                             kWindowCode);
    Cards->WhiteList = true;
    Cards->OnChanged = [this] { UpdateControlsState(); };
    WhatPrintGroupBox = new QGroupBox(Prsr::_strWhatPrintBox, ParamsGroupBox);
    WhatPrintGroupBox->setObjectName(QStringLiteral("WhatPrintGroupBox"));
    auto* what = new QVBoxLayout(WhatPrintGroupBox);
    // The shared parent WhatPrintGroupBox is what makes Qt keep just one of these buttons checked.
    // A switch toggles two buttons, so UpdateControlsState runs twice; it works only from the
    // current checks, so the repeat changes nothing.
    const auto radio = [this, what](const char* name, const ResourceString& text, const ResourceString& hint) {
        auto* b = new QRadioButton(text, WhatPrintGroupBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        what->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this] { UpdateControlsState(); });
        return b;
    };
    MainCardButton = radio("MainCardButton", Prsr::_strMainCard, Prsr::_strMainCardHint);
    AddCardButton = radio("AddCardButton", Prsr::_strAddCard, Prsr::_strAddCardHint);
    OnlyFrameButton = radio("OnlyFrameButton", Prsr::_strOnlyFrame, Prsr::_strOnlyFrameHint);
    const auto changed = [this] { UpdateControlsState(); };
    ExecutivesListBox = AddIndentedCheckBox(this, WhatPrintGroupBox, what, "ExecutivesListBox", Prsr::_strExecutivesList,
                                            Prsr::_strExecutivesListAddHint, true, 16, changed);
    ExecutionDateBox = AddIndentedCheckBox(this, WhatPrintGroupBox, what, "ExecutionDateBox", Prsr::_strExecutionDate,
                                           Prsr::_strExecutionDateHint, true, 32, changed);
    TasksFilterButton = AddCardTasksFilterButton(this, WhatPrintGroupBox, what, [this] { TasksFilterButtonClick(); });
    params->addWidget(WhatPrintGroupBox);
    AddDialogActions(layout);
    Cards->SetPrintButton(Actions.PrintButton);

    // Done once the widgets exist, because the toggle runs UpdateControlsState at once. This
    // choice also stays when the settings hold no WhatPrint.
    MainCardButton->setChecked(true);
    Cards->StartFrom(severalSelected());
    UpdateControlsState();
    resize(ScaleValue(430), sizeHint().height());
}

TAddControlCardRepForm::~TAddControlCardRepForm() = default;

bool TAddControlCardRepForm::severalSelected() const
{
    return args_.Grid && args_.Grid->SeveralRowsChosen();
}

void TAddControlCardRepForm::UpdateControlsState()
{
    // A change signalled while the constructor has not yet made these widgets is dropped; the
    // constructor's own call at its end sets the state.
    if (!ExecutionDateBox || !Cards)
        return;
    const bool main = MainCardButton->isChecked();
    const bool frame = OnlyFrameButton->isChecked();
    TasksFilterButton->setEnabled(main);
    ExecutivesListBox->setEnabled(main);
    ExecutionDateBox->setEnabled(main && ExecutivesListBox->isChecked());
    // The blank needs no appeals, so the whole choice of cards is disabled for it. Printing
    // selected rows also needs several rows chosen in the grid.
    Cards->PrintCardsGroupBox->setEnabled(!frame);
    Cards->CurrentButton->setEnabled(!frame);
    Cards->NumbersButton->setEnabled(!frame);
    Cards->SelectedButton->setEnabled(!frame && severalSelected());
    Cards->UpdateListState();
}

std::int32_t TAddControlCardRepForm::OptionFlags() const
{
    // With both boxes checked the main card gives 0 | 2 | 4 = 6 and the additional card 7. The
    // blank has no bit and gives 6 as well; PrintReport sends it with an empty id list.
    return (AddCardButton->isChecked() ? 1 : 0) | (ExecutivesListBox->isChecked() ? 2 : 0)
         | (ExecutionDateBox->isChecked() ? 4 : 0);
}

void TAddControlCardRepForm::TasksFilterButtonClick()
{
    ShowCardTasksFilter(this, TaskPeriod, TaskTypesMask, TaskStagesMask);
}

void TAddControlCardRepForm::ReadReportParams(TBaseRegistryController& s)
{
    for (TLazyCheckBox* b : {ExecutivesListBox, ExecutionDateBox}) {
        bool value = b->isChecked();
        // The present state is the fallback, so a missing value leaves the box as it was.
        s.ReadBoolDef(b == ExecutivesListBox ? QStringLiteral("PrintExecutivesList") : QStringLiteral("PrintExecutionDate"),
                       value, b->isChecked());
        b->setChecked(value);
    }
    if (s.ValueExists(QStringLiteral("WhatPrint"))) {
        const int what = s.ReadInteger(QStringLiteral("WhatPrint"));
        if (what == 1)
            AddCardButton->setChecked(true);
        else if (what == 2)
            OnlyFrameButton->setChecked(true);
    }
    ReadCardTasksMasks(s, TaskStagesMask, TaskTypesMask);
    // setChecked signals only a real change, so this call covers settings that toggled nothing.
    UpdateControlsState();
}

void TAddControlCardRepForm::WriteReportParams(TBaseRegistryController& s)
{
    // The default true equals the initial state the constructor gives both boxes. Reading falls
    // back on that state, so the two have to change together.
    s.WriteBoolDef(QStringLiteral("PrintExecutivesList"), ExecutivesListBox->isChecked(), true);
    s.WriteBoolDef(QStringLiteral("PrintExecutionDate"), ExecutionDateBox->isChecked(), true);
    s.WriteInteger(QStringLiteral("WhatPrint"), AddCardButton->isChecked() ? 1 : OnlyFrameButton->isChecked() ? 2 : 0);
    // TaskPeriod is not stored: a chosen period lasts only as long as the dialog.
    WriteCardTasksMasks(s, TaskStagesMask, TaskTypesMask);
}

void TAddControlCardRepForm::PrintReport(TDBActionClass actionClass)
{
    QString ids;
    if (!OnlyFrameButton->isChecked()) {
        const Variant journal = args_.CurrentJournal ? args_.CurrentJournal->Key : Variant();
        TCardsNumbersSearch search =
            AppealCardsSearch(args_.Grid, args_.QueryOption, args_.BuildQueryText, args_.SetQueryParams, journal);
        // The condition names :CARDSJOURNALID, which the setter built by AppealCardsSearch fills
        // with this journal.
        search.BaseCondition = AppealCardsJournalCondition;
        if (!Cards->ChosenIds(search, ids))
            return;
    }
    if (ids.length() > kMaxIdsLength) {
        ShowMessageBox(this, Rsr::_strRegisterCardsEM4, MB_ICONERROR);
        return;
    }
    if (!args_.Print) {
        close();
        return;
    }
    std::int32_t flags = OptionFlags();
    FinishReportAction(this, args_.Print(this, actionClass, TaskStagesMask, TaskTypesMask, TaskPeriod, flags, ids));
}
