#include "reports/engine/CardsSelector.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/ResourceString.h"
#include "reports/engine/Printnumberinterpretator.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/Windowcodes.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
    setProperty("HelpContext", params.HelpContext);
    SetBorderStyle(bsDialog);
    setFont(SmallFormFont(font()));
    auto* layout = new QVBoxLayout(this);
    PrintCardsGroupBox = new QGroupBox(_strGroupBox, this);
    PrintCardsGroupBox->setObjectName(QStringLiteral("PrintCardsGroupBox"));
    auto* box = new QVBoxLayout(PrintCardsGroupBox);
    const auto radio = [this, box](const char* name, const ResourceString& text, const ResourceString& hint) {
        auto* b = new QRadioButton(text, PrintCardsGroupBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->installEventFilter(this);
        box->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this] { choiceChanged(); });
        return b;
    };
    CurrentButton = radio("CurrentButton", _strCurrent, _strCurrentHint);
    SelectedButton = radio("SelectedButton", _strSelected, _strSelectedHint);
    NumbersButton = radio("NumbersButton", _strNumbers, _strNumbersHint);
    CardsListLabel = new QLabel(_strListLabel, PrintCardsGroupBox);
    CardsListLabel->setObjectName(QStringLiteral("CardsListLabel"));
    CardsListEdit = new TLazyEdit(PrintCardsGroupBox);
    CardsListEdit->setObjectName(QStringLiteral("CardsListEdit"));
    CardsListEdit->setToolTip(_strListHint);
    CardsListEdit->installEventFilter(this);
    CardsListLabel->setBuddy(CardsListEdit);
    box->addWidget(CardsListLabel);
    box->addWidget(CardsListEdit);
    layout->addWidget(PrintCardsGroupBox);
    Actions = CreateReportDialogActions(this, layout);
    resize(ScaleValue(330), sizeHint().height());

    if (LocalDataModule && LocalDataModule->Database()) {
        query_ = LocalDataModule->AddQuery(false, false, 0);
        query_->Transaction()->Params() = rzreports::ReadTransactionParams();
    }
    TDBExtGrid* grid = params.Grid;
    const bool several = grid && (grid->SelectedRows().size() > 1 || grid->SelectionType() == gstAll);
    SelectedButton->setEnabled(several);
    (several ? SelectedButton : CurrentButton)->setChecked(true);
    NumbersButton->setEnabled(params.NumbersAllowed);
    choiceChanged();
}

TCardsSelectorForm::~TCardsSelectorForm() = default;

void TCardsSelectorForm::choiceChanged()
{
    const bool on = NumbersButton->isChecked();
    CardsListEdit->setEnabled(on);
    QPalette palette = CardsListEdit->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(on ? QPalette::Base : QPalette::Button));
    CardsListEdit->setPalette(palette);
}

bool TCardsSelectorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == CurrentButton || watched == SelectedButton)) {
            Actions.PrintButton->setFocus();
            return true;
        }
        if (enter && watched == NumbersButton) {
            CardsListEdit->setFocus();
            return true;
        }
        if (watched == CardsListEdit && !key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier)) {
            const QChar c = key->text().at(0);
            const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',')
                              || c == QLatin1Char('-') || c == QLatin1Char('.') || key->key() == Qt::Key_Backspace
                              || enter || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Escape;
            if (!allowed)
                return true;   // the character is discarded
        }
    }
    return TDBExtForm::eventFilter(watched, event);
}

bool TCardsSelectorForm::ChosenIds(QString& ids)
{
    ids.clear();
    if (NumbersButton->isChecked()) {
        QString condition;
        if (!BuildPrintNumbersCondition(CardsListEdit->text(), condition, params_.Alias, params_.NumberField,
                                        params_.DateField)) {
            ShowMessageBox(this, Rsr::_strRegisterCardsEM2, MB_ICONERROR, CardsListEdit);
            return false;
        }
        QString extra = QLatin1Char('(') + condition + QLatin1Char(')');
        if (!params_.BaseCondition.trimmed().isEmpty())
            extra += QStringLiteral(" AND (") + params_.BaseCondition + QLatin1Char(')');
        if (!query_ || !params_.QueryTextBuilder)
            return false;
        TIBQueryEx* q = query_->Query();
        try {
            q->Close();
            q->SetSQLText(params_.QueryTextBuilder(params_.Alias + QLatin1Char('.') + params_.IdField, TOrderBy::With,
                                                   params_.QueryFlags, TFilterConditions::Without,
                                                   TJoins::OfVisibleColumns, extra));
            if (params_.QueryParamsSetter)
                params_.QueryParamsSetter(q, params_.QueryFlags, 0, 0);
            q->Open();
            if (q->IsEmpty()) {
                q->Close();
                query_->Transaction()->Commit();
                ShowMessageBox(this, Rsr::_strRegisterCardsEM3, MB_ICONINFORMATION, CardsListEdit);
                return false;
            }
            for (q->First(); !q->Eof(); q->Next())
                AppendSQLPart(ids, q->FieldByName(params_.IdField).AsString(), QStringLiteral(","), TPartPlacement::SeparatorBefore);
            q->Close();
            query_->Transaction()->Commit();
        } catch (const EIBError& e) {
            if (query_->Transaction()->InTransaction())
                query_->Transaction()->Rollback();
            ProcessDatabaseError(LocalDataModule, e, kWindowCode, this, nullptr, true);
            return false;
        }
        return true;
    }
    if (CurrentButton->isChecked()) {
        if (params_.Grid) {
            Variant id;
            params_.Grid->GetRecordId(id);
            ids = id.IsEmptyOrNull() ? QString() : VarToStr(id);
        }
        return true;
    }
    if (params_.Grid)
        ids = params_.Grid->GetSelectedIds();
    return true;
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
