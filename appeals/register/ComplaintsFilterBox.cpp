#include "appeals/register/ComplaintsFilterBox.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "lookups/FilterSelectors.h"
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
    DefinitionBox = makeStateBox("DefinitionBox", QStringLiteral("Формування"), "stage-formed");
    ConsiderationBox = makeStateBox("ConsiderationBox", QStringLiteral("Виконання"), "stage-executing");
    AddControlBox = makeStateBox("AddControlBox", QStringLiteral("Дадатковий контроль"), "stage-done");
    ClosedBox = makeStateBox("ClosedBox", QStringLiteral("Зачинені"), "stage-closed");
    OnlyCurrentDocumentsBox = makeOnlyCurrentDocumentsBox();

    addDateAndNumberRow(grid, TermStartEdit, TermStopEdit, ComplNumEdit);
    addLabelled(grid, QStringLiteral("Заявник"), DeclarantEdit, 1, 0, 5);
    addLabelled(grid, QStringLiteral("Адреса"), AddressEdit, 2, 0, 5);
    addLabelled(grid, QStringLiteral("Документ з в/с орг"), HighOrgDocNumberEdit, 0, 6);
    auto* states = new QHBoxLayout;
    addStateBoxes(states, {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox});
    states->addStretch();
    grid->addLayout(states, 1, 6, 1, 2);
    auto* consideration = new QHBoxLayout;
    const QString from = QStringLiteral("Розгляд з"), to = QStringLiteral("по");
    consideration->addWidget(makeLabel(from, ConsiderationStartEdit));
    consideration->addWidget(ConsiderationStartEdit);
    NameRangeEnd(ConsiderationStopEdit, from, to);
    consideration->addWidget(makeLabel(to));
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

bool TComplaintsFilterBox::Read(TRoradozuroFilter& f)
{
    readTexts({{DeclarantEdit, &f.Declarant}, {AddressEdit, &f.Address}, {ComplNumEdit, &f.Number},
               {HighOrgDocNumberEdit, &f.HighOrgDocNum}});
    f.ComplQuestionState = ReadBits({{DefinitionBox, 1}, {ConsiderationBox, 2}, {AddControlBox, 4}, {ClosedBox, 8}});
    f.OnlyCurrentDocuments = OnlyCurrentDocumentsBox->isChecked();
    return checkTerm(TermStartEdit, TermStopEdit, f.Registration)
           && checkTerm(ConsiderationStartEdit, ConsiderationStopEdit, f.Consideration);
}

void TComplaintsFilterBox::Show(const TRoradozuroFilter& f)
{
    f.Registration.ShowDates(TermStartEdit, TermStopEdit);
    f.Consideration.ShowDates(ConsiderationStartEdit, ConsiderationStopEdit);
    showTexts({{ComplNumEdit, &f.Number}, {DeclarantEdit, &f.Declarant}, {AddressEdit, &f.Address},
               {HighOrgDocNumberEdit, &f.HighOrgDocNum}});
    ShowBits({{DefinitionBox, 1}, {ConsiderationBox, 2}, {AddControlBox, 4}, {ClosedBox, 8}}, f.ComplQuestionState);
    OnlyCurrentDocumentsBox->setChecked(f.OnlyCurrentDocuments);
    const TExtRoradozuroFilter& ext = f.ExtendedFilter.ComplaintsPart;
    AddressEdit->setEnabled(!ext.Addresses.HasSelection());
    DeclarantEdit->setEnabled(!ext.DeclarantNames.HasSelection());
    const bool states = ext.RoradozurOtate == 0;
    for (TLazyCheckBox* b : {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox})
        b->setEnabled(states);
}
