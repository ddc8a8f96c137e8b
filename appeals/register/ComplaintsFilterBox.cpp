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
    : window_(window), filter_(std::move(filter)), search_(std::move(search))
{
    build();
}

void TComplaintsFilterBox::build()
{
    Box = new QGroupBox(_strFilterBox);
    Box->setObjectName(QStringLiteral("Box"));
    auto* grid = new QGridLayout(Box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    const auto edit = [this](const char* name, const QString& hint, int width) {
        auto* e = new TLazyEdit(Box);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->setMaximumWidth(window_.ScaleValue(width));
        return e;
    };
    const auto label = [this](const QString& text) { return new QLabel(text, Box); };
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    TermStartEdit = edit("TermStartEdit", termHint, 80);
    TermStopEdit = edit("TermStopEdit", termHint, 80);
    ComplNumEdit = edit("ComplNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за реєстраційним номером звернення"), 80);
    DeclarantEdit = edit("DeclarantEdit", QStringLiteral("Ctrl+Shift+Z – фільтр за заявником"), 400);
    AddressEdit = edit("AddressEdit", QStringLiteral("Ctrl+Shift+A – фільтр за адресою"), 400);
    HighOrgDocNumberEdit = edit("HighOrgDocNumberEdit",
                                QStringLiteral("Ctrl+Shift+D – фільтр за номером документа з вищестоящої організації"), 120);
    const QString considerationHint = QStringLiteral("Ctrl+Shift+C – фільтр за терміном розгляду");
    ConsiderationStartEdit = edit("ConsiderationStartEdit", considerationHint, 80);
    ConsiderationStopEdit = edit("ConsiderationStopEdit", considerationHint, 80);
    const auto stateBox = [this](const char* name, const QString& hint) {
        auto* b = new TLazyCheckBox(Box);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        QObject::connect(b, &QCheckBox::clicked, &window_, [this, b] { stateBoxClicked(b); });
        return b;
    };
    DefinitionBox = stateBox("DefinitionBox", QStringLiteral("Формування"));
    ConsiderationBox = stateBox("ConsiderationBox", QStringLiteral("Виконання"));
    AddControlBox = stateBox("AddControlBox", QStringLiteral("Дадатковий контроль"));
    ClosedBox = stateBox("ClosedBox", QStringLiteral("Зачинені"));
    OnlyCurrentDocumentsBox = new TLazyCheckBox(Box);
    OnlyCurrentDocumentsBox->setObjectName(QStringLiteral("OnlyCurrentDocumentsBox"));
    OnlyCurrentDocumentsBox->setText(QStringLiteral("Тільки документи, спрямовані до виконання або прийняття рішень"));
    OnlyCurrentDocumentsBox->setToolTip(
        QStringLiteral("Відображати тільки ті документи, які спрямовані до виконання або прийняття рішень"));

    grid->addWidget(label(QStringLiteral("Дата з")), 0, 0);
    grid->addWidget(TermStartEdit, 0, 1);
    grid->addWidget(label(QStringLiteral("по")), 0, 2);
    grid->addWidget(TermStopEdit, 0, 3);
    grid->addWidget(label(QStringLiteral("Номер")), 0, 4);
    grid->addWidget(ComplNumEdit, 0, 5);
    grid->addWidget(label(QStringLiteral("Заявник")), 1, 0);
    grid->addWidget(DeclarantEdit, 1, 1, 1, 5);
    grid->addWidget(label(QStringLiteral("Адреса")), 2, 0);
    grid->addWidget(AddressEdit, 2, 1, 1, 5);
    grid->addWidget(label(QStringLiteral("Документ з в/с орг")), 0, 6);
    grid->addWidget(HighOrgDocNumberEdit, 0, 7);
    auto* states = new QHBoxLayout;
    for (TLazyCheckBox* b : {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox})
        states->addWidget(b);
    states->addStretch();
    grid->addLayout(states, 1, 6, 1, 2);
    auto* consideration = new QHBoxLayout;
    consideration->addWidget(label(QStringLiteral("Розгляд з")));
    consideration->addWidget(ConsiderationStartEdit);
    consideration->addWidget(label(QStringLiteral("по")));
    consideration->addWidget(ConsiderationStopEdit);
    consideration->addStretch();
    grid->addLayout(consideration, 2, 6, 1, 2);
    grid->addWidget(OnlyCurrentDocumentsBox, 3, 0, 1, 8);

    const auto tool = [this](const char* name) {
        auto* b = new QToolButton(Box);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(window_.ScaleValue(26), window_.ScaleValue(26));
        return b;
    };
    FindButton = tool("FindButton");
    ClearFilterButton = tool("ClearFilterButton");
    ImportButton = tool("ImportButton");
    AdvFilteringButton = tool("AdvFilteringButton");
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

bool TComplaintsFilterBox::checkDate(TLazyEdit* edit, TDateTime& date, bool silent)
{
    return CheckDateEdit(&window_, edit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                         silent ? TSilent::Yes : TSilent::No);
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

void TComplaintsFilterBox::SetDateMask(const QString& mask)
{
    for (TLazyEdit* edit : {TermStartEdit, TermStopEdit, ConsiderationStartEdit, ConsiderationStopEdit})
        edit->SetEditMask(mask);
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

// The state boxes never end all unchecked: the next one in the ring takes over.
void TComplaintsFilterBox::stateBoxClicked(TLazyCheckBox* box)
{
    const QList<TLazyCheckBox*> ring = {DefinitionBox, ConsiderationBox, AddControlBox, ClosedBox};
    for (TLazyCheckBox* b : ring)
        if (b->isChecked())
            return;
    ring[(ring.indexOf(box) + 1) % ring.size()]->setChecked(true);
}
