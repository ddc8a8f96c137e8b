#include "reports/engine/CardsSelector.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/ResourceString.h"
#include "reports/engine/Rsr.h"
#include "shell/Windowcodes.h"

#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("CardsSelector", text)
const ResourceString _strGroupBox = RS(" Документи, які підлягають друку ");
const ResourceString _strCurrent = RS("Поточний");
const ResourceString _strCurrentHint = RS("Друкувати поточний документ");
const ResourceString _strSelected = RS("Обрані");
const ResourceString _strSelectedHint = RS("Друкувати обрані документи");
const ResourceString _strNumbers = RS("Номери");
const ResourceString _strNumbersHint = RS("Друкувати документи за вказаними номерами");
const ResourceString _strListLabel = RS("Перелік номерів документів");
const ResourceString _strListHint = RS("Перелік номерів карток, які треба друкувати");
#undef RS

constexpr std::int32_t kWindowCode = wcCardsSelector;

} // namespace

void InitCardsSelectorParams(TCardsSelectorParams& params)
{
    params = TCardsSelectorParams();
}

TCardsSelectorForm::TCardsSelectorForm(QWidget* owner, TIBDatabase* database, TCardsSelectorParams& params)
    : TDBExtForm(owner, database != nullptr, database, nullptr, -1, true, nullptr), params_(params)
{
    setObjectName(QStringLiteral("CardsSelectorForm"));
    setWindowTitle(params.Caption);
    HelpContext = params.HelpContext;
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));
    auto* layout = new QVBoxLayout(this);
    choice_ = new TCardsChoice(this, layout,
                               {_strGroupBox, _strCurrent, _strCurrentHint, _strSelected, _strSelectedHint, _strNumbers,
                                _strNumbersHint, _strListLabel, _strListHint},
                               kWindowCode);
    PrintCardsGroupBox = choice_->PrintCardsGroupBox;
    CurrentButton = choice_->CurrentButton;
    SelectedButton = choice_->SelectedButton;
    NumbersButton = choice_->NumbersButton;
    CardsListLabel = choice_->CardsListLabel;
    CardsListEdit = choice_->CardsListEdit;
    Actions = CreateReportDialogActions(this, layout);
    choice_->SetPrintButton(Actions.PrintButton);
    resize(ScaleValue(330), sizeHint().height());

    TDBExtGrid* grid = params.Grid;
    NumbersButton->setEnabled(params.NumbersAllowed);
    choice_->StartFrom(grid && (grid->SeveralRowsChosen()));
}

TCardsSelectorForm::~TCardsSelectorForm() = default;

TCardsNumbersSearch TCardsSelectorForm::search() const
{
    TCardsNumbersSearch s;
    s.Grid = params_.Grid;
    s.Alias = params_.Alias;
    s.IdField = params_.IdField;
    s.NumberField = params_.NumberField;
    s.DateField = params_.DateField;
    s.BaseCondition = params_.BaseCondition;
    s.QueryTextBuilder = params_.QueryTextBuilder;
    s.QueryParamsSetter = params_.QueryParamsSetter;
    s.QueryFlags = params_.QueryFlags;
    return s;
}

bool TCardsSelectorForm::ChosenIds(QString& ids)
{
    return choice_->ChosenIds(search(), ids);
}

void TCardsSelectorForm::DoOtherAction(TDBActionClass actionClass, TDBFCustomAction*)
{
    if (actionClass != TDBActionClass(typeid(TDBFPrint)) && actionClass != TDBActionClass(typeid(TDBFPrintPreview)))
        return;
    RunShowingErrors(this, [&] {
        QString ids;
        if (!ChosenIds(ids))
            return;
        // No current record or no selected row: nothing to print, and a routine handed an empty
        // list would only show nothing.
        if (ids.trimmed().isEmpty()) {
            ShowMessageBox(this, Rsr::_strRegisterCardsEM3, MB_ICONINFORMATION);
            return;
        }
        if (!params_.PrintRoutine) {
            close();
            return;
        }
        FinishReportAction(this, params_.PrintRoutine(this, actionClass, ids));
    });
}
