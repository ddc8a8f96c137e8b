#include "reports/engine/CardsChoice.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/SysUtils.h"
#include "reports/engine/Printnumberinterpretator.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCardsChoice::TCardsChoice(TDBExtForm* form, QVBoxLayout* layout, const TCardsChoiceTexts& texts, std::int32_t windowCode)
    : QObject(form), form_(form), windowCode_(windowCode)
{
    PrintCardsGroupBox = new QGroupBox(texts.GroupBox, form);
    PrintCardsGroupBox->setObjectName(QStringLiteral("PrintCardsGroupBox"));
    auto* box = new QVBoxLayout(PrintCardsGroupBox);
    const auto radio = [this, box](const char* name, const QString& text, const QString& hint) {
        auto* b = new QRadioButton(text, PrintCardsGroupBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->installEventFilter(this);
        box->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this] {
            UpdateListState();
            if (OnChanged)
                OnChanged();
        });
        return b;
    };
    CurrentButton = radio("CurrentButton", texts.Current, texts.CurrentHint);
    SelectedButton = radio("SelectedButton", texts.Selected, texts.SelectedHint);
    NumbersButton = radio("NumbersButton", texts.Numbers, texts.NumbersHint);
    CardsListLabel = new QLabel(texts.ListLabel, PrintCardsGroupBox);
    CardsListLabel->setObjectName(QStringLiteral("CardsListLabel"));
    CardsListEdit = new TLazyEdit(PrintCardsGroupBox);
    CardsListEdit->setObjectName(QStringLiteral("CardsListEdit"));
    CardsListEdit->setToolTip(texts.ListHint);
    CardsListEdit->installEventFilter(this);
    CardsListLabel->setBuddy(CardsListEdit);
    box->addWidget(CardsListLabel);
    box->addWidget(CardsListEdit);
    layout->addWidget(PrintCardsGroupBox);

    if (form->LocalDataModule && form->LocalDataModule->Database()) {
        query_ = form->LocalDataModule->AddQuery(false, false, 0);
        query_->Transaction()->Params() = rzreports::ReadTransactionParams();
    }
}

void TCardsChoice::StartFrom(bool selectedEnabled)
{
    SelectedButton->setEnabled(selectedEnabled);
    (selectedEnabled ? SelectedButton : CurrentButton)->setChecked(true);
    UpdateListState();
}

void TCardsChoice::UpdateListState()
{
    const bool on = NumbersButton->isChecked() && NumbersButton->isEnabled();
    CardsListEdit->setEnabled(NumbersButton->isChecked());
    QPalette palette = CardsListEdit->palette();
    const QColor enabled = WhiteList ? QColor(Qt::white) : QApplication::palette().color(QPalette::Base);
    palette.setColor(QPalette::Base, on ? enabled : QApplication::palette().color(QPalette::Button));
    CardsListEdit->setPalette(palette);
}

bool TCardsChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == CurrentButton || watched == SelectedButton)) {
            if (printButton_)
                printButton_->setFocus();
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
    return QObject::eventFilter(watched, event);
}

QString TCardsChoice::CurrentId(TDBExtGrid* grid)
{
    if (!grid)
        return {};
    Variant id;
    grid->GetRecordId(id);
    return id.IsEmptyOrNull() ? QString() : VarToStr(id);
}

bool TCardsChoice::NumbersIds(const TCardsNumbersSearch& search, QString& ids)
{
    ids.clear();
    QString condition;
    bool read = false;
    try {
        read = BuildPrintNumbersCondition(CardsListEdit->text(), condition, search.Alias, search.NumberField, search.DateField);
    } catch (const EConvertError&) {
        // A number too long for a registration number is a list that cannot be read.
        read = false;
    }
    if (!read) {
        ShowMessageBox(form_, Rsr::_strRegisterCardsEM2, MB_ICONERROR, CardsListEdit);
        return false;
    }
    QString extra = QLatin1Char('(') + condition + QLatin1Char(')');
    if (!search.BaseCondition.trimmed().isEmpty())
        extra += QStringLiteral(" AND (") + search.BaseCondition + QLatin1Char(')');
    if (!query_ || !search.QueryTextBuilder)
        return false;
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        q->SetSQLText(search.QueryTextBuilder(search.Alias + QLatin1Char('.') + search.IdField, TOrderBy::With,
                                              search.QueryFlags, TFilterConditions::Without, TJoins::OfVisibleColumns, extra));
        if (search.QueryParamsSetter)
            search.QueryParamsSetter(q, search.QueryFlags, 0, 0);
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            query_->Transaction()->Commit();
            ShowMessageBox(form_, Rsr::_strRegisterCardsEM3, MB_ICONINFORMATION, CardsListEdit);
            return false;
        }
        for (q->First(); !q->Eof(); q->Next())
            AppendSQLPart(ids, q->FieldByName(search.IdField).AsString(), QStringLiteral(","), TPartPlacement::SeparatorBefore);
        q->Close();
        query_->Transaction()->Commit();
    } catch (const EIBError& e) {
        if (query_->Transaction()->InTransaction())
            query_->Transaction()->Rollback();
        ids.clear();
        ProcessDatabaseError(form_->LocalDataModule, e, windowCode_, form_, nullptr, true);
        return false;
    }
    return true;
}

bool TCardsChoice::ChosenIds(const TCardsNumbersSearch& search, QString& ids)
{
    ids.clear();
    if (NumbersButton->isChecked())
        return NumbersIds(search, ids);
    if (CurrentButton->isChecked()) {
        ids = CurrentId(search.Grid);
        return true;
    }
    if (search.Grid)
        ids = search.Grid->GetSelectedIds();
    return true;
}
