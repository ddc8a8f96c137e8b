#include "appeals/register/ComplaintsFilterBox.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Windowservice.h"
#include "platform/ResourceString.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <utility>

namespace {

const ResourceString _strFilterBox{"ComplaintAccounting", "Фільтр"};

} // namespace

TComplaintsFilterBox::TComplaintsFilterBox(TDBExtForm& window, std::function<TRoradozuroFilter&()> filter,
                                           std::function<void()> search)
    : TRegisterFilterBox(window), filter_(std::move(filter)), search_(std::move(search))
{
    build();
}

void TComplaintsFilterBox::build()
{
    QGridLayout* grid = makeBox(_strFilterBox, "Box");
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    TermStartEdit = makeDateEdit("TermStartEdit", termHint);
    TermStopEdit = makeDateEdit("TermStopEdit", termHint);
    ComplNumEdit = makeEdit("ComplNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за реєстраційним номером звернення"), 80);
    DeclarantEdit = makeEdit("DeclarantEdit", QStringLiteral("Ctrl+Shift+Z – фільтр за заявником"), 400);
    AddressEdit = makeEdit("AddressEdit", QStringLiteral("Ctrl+Shift+A – фільтр за адресою"), 400);
    HighOrgDocNumberEdit = makeEdit("HighOrgDocNumberEdit",
                                QStringLiteral("Ctrl+Shift+D – фільтр за номером документа з вищестоящої організації"), 120);
    const QString considerationHint = QStringLiteral("Ctrl+Shift+C – фільтр за терміном розгляду");
    ConsiderationStartEdit = makeDateEdit("ConsiderationStartEdit", considerationHint);
    ConsiderationStopEdit = makeDateEdit("ConsiderationStopEdit", considerationHint);
    DefinitionBox = makeStateBox("DefinitionBox", QStringLiteral("Формування"));
    ConsiderationBox = makeStateBox("ConsiderationBox", QStringLiteral("Виконання"));
    AddControlBox = makeStateBox("AddControlBox", QStringLiteral("Дадатковий контроль"));
    ClosedBox = makeStateBox("ClosedBox", QStringLiteral("Зачинені"));
    OnlyCurrentDocumentsBox = makeOnlyCurrentDocumentsBox();

    grid->addWidget(makeLabel(QStringLiteral("Дата з")), 0, 0);
    grid->addWidget(TermStartEdit, 0, 1);
    grid->addWidget(makeLabel(QStringLiteral("по")), 0, 2);
    grid->addWidget(TermStopEdit, 0, 3);
    grid->addWidget(makeLabel(QStringLiteral("Номер")), 0, 4);
    grid->addWidget(ComplNumEdit, 0, 5);
    grid->addWidget(makeLabel(QStringLiteral("Заявник")), 1, 0);
    grid->addWidget(DeclarantEdit, 1, 1, 1, 5);
    grid->addWidget(makeLabel(QStringLiteral("Адреса")), 2, 0);
    grid->addWidget(AddressEdit, 2, 1, 1, 5);
    grid->addWidget(makeLabel(QStringLiteral("Документ з в/с орг")), 0, 6);
    grid->addWidget(HighOrgDocNumberEdit, 0, 7);
    auto* states = new QHBoxLayout;
    for (TLazyCheckBox* b : {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox})
        states->addWidget(b);
    states->addStretch();
    grid->addLayout(states, 1, 6, 1, 2);
    auto* consideration = new QHBoxLayout;
    consideration->addWidget(makeLabel(QStringLiteral("Розгляд з")));
    consideration->addWidget(ConsiderationStartEdit);
    consideration->addWidget(makeLabel(QStringLiteral("по")));
    consideration->addWidget(ConsiderationStopEdit);
    consideration->addStretch();
    grid->addLayout(consideration, 2, 6, 1, 2);
    grid->addWidget(OnlyCurrentDocumentsBox, 3, 0, 1, 8);

    FindButton = makeTool("FindButton");
    ClearFilterButton = makeTool("ClearFilterButton");
    ImportButton = makeTool("ImportButton");
    AdvFilteringButton = makeTool("AdvFilteringButton");
    auto* tools = new QGridLayout;
    tools->addWidget(FindButton, 0, 0);
    tools->addWidget(ClearFilterButton, 0, 1);
    tools->addWidget(ImportButton, 1, 0);
    tools->addWidget(AdvFilteringButton, 1, 1);
    grid->addLayout(tools, 0, 8, 3, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);

    // Enter moves through the filter; the date edits keep the focus on a wrong date, and Enter in
    // the last edit searches when there is no state box to go to.
    for (auto [e, bound] : {std::pair{TermStartEdit, 0}, std::pair{TermStopEdit, 1}, std::pair{ConsiderationStartEdit, 2},
                            std::pair{ConsiderationStopEdit, 3}}) {
        e->OnCanSetNextControl = [this, e = e, bound = bound](QObject*, bool& canSet) {
            TTerm& term = bound < 2 ? filter_().Registration : filter_().Consideration;
            canSet = checkDate(e, bound % 2 == 0 ? term.StartTerm : term.StopTerm, false);
        };
    }
    DeclarantEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        next = AddressEdit->isEnabled() ? static_cast<QWidget*>(AddressEdit) : HighOrgDocNumberEdit;
    };
    HighOrgDocNumberEdit->OnGetNextControl = [this](QObject*, QWidget*& next) {
        if (DefinitionBox->isEnabled()) {
            next = DefinitionBox;
            return;
        }
        next = nullptr;
        RunUserAction(&window_, search_);
    };
}

void TComplaintsFilterBox::DropUnreadDates(TRoradozuroFilter& filter)
{
    for (auto [edit, date] : {std::pair{TermStartEdit, &filter.Registration.StartTerm},
                              std::pair{TermStopEdit, &filter.Registration.StopTerm},
                              std::pair{ConsiderationStartEdit, &filter.Consideration.StartTerm},
                              std::pair{ConsiderationStopEdit, &filter.Consideration.StopTerm}}) {
        if (!checkDate(edit, *date, true)) {
            edit->clear();
            *date = 0;
        }
    }
}

bool TComplaintsFilterBox::Read(TRoradozuroFilter& f)
{
    f.Declarant = DeclarantEdit->text().trimmed();
    f.Address = AddressEdit->text().trimmed();
    f.Number = ComplNumEdit->text().trimmed();
    f.HighOrgDocNum = HighOrgDocNumberEdit->text().trimmed();
    f.ComplQuestionState = (DefinitionBox->isChecked() ? 1 : 0) | (ConsiderationBox->isChecked() ? 2 : 0)
                           | (AddControlBox->isChecked() ? 4 : 0) | (ClosedBox->isChecked() ? 8 : 0);
    f.OnlyCurrentDocuments = OnlyCurrentDocumentsBox->isChecked();
    return checkDate(TermStartEdit, f.Registration.StartTerm, false) && checkDate(TermStopEdit, f.Registration.StopTerm, false)
           && checkDate(ConsiderationStartEdit, f.Consideration.StartTerm, false)
           && checkDate(ConsiderationStopEdit, f.Consideration.StopTerm, false);
}

void TComplaintsFilterBox::Show(const TRoradozuroFilter& f)
{
    f.Registration.ShowDates(TermStartEdit, TermStopEdit);
    f.Consideration.ShowDates(ConsiderationStartEdit, ConsiderationStopEdit);
    ComplNumEdit->setText(f.Number);
    DeclarantEdit->setText(f.Declarant);
    AddressEdit->setText(f.Address);
    HighOrgDocNumberEdit->setText(f.HighOrgDocNum);
    DefinitionBox->setChecked(f.ComplQuestionState & 1);
    ConsiderationBox->setChecked(f.ComplQuestionState & 2);
    AddControlBox->setChecked(f.ComplQuestionState & 4);
    ClosedBox->setChecked(f.ComplQuestionState & 8);
    OnlyCurrentDocumentsBox->setChecked(f.OnlyCurrentDocuments);
    const TExtRoradozuroFilter& ext = f.ExtendedFilter.ComplaintsPart;
    AddressEdit->setEnabled(!ext.Addresses.HasSelection());
    DeclarantEdit->setEnabled(!ext.DeclarantNames.HasSelection());
    const bool states = ext.RoradozurOtate == 0;
    for (TLazyCheckBox* b : {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox})
        b->setEnabled(states);
}
