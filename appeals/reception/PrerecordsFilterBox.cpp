/*
 * Builds the filter controls, connects them to the window's filter object and moves values between
 * the two. The texts, stage boxes and term dates pass through Read and Show, while the official
 * and reception edits are bound by BindFilter to data inside the filter itself. The filter does
 * not exist yet when the constructor runs, so build only stores handlers that fetch it through
 * filter_ later. BindFilter therefore has to follow the creation of the filter and come before the
 * two lookup edits are used.
 */
#include "appeals/reception/PrerecordsFilterBox.h"

#include "appeals/reception/Rcsr.h"
#include "filters/CategoryItemsHandbook.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/FilterSelectors.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/ResourceString.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <utility>

namespace {

const ResourceString _strFilterBox{"PrerecordAccounting", "Фільтр"};

} // namespace

TPrerecordsFilterBox::TPrerecordsFilterBox(TDBExtForm& window, std::function<TPrerecordsFilter&()> filter,
                                           std::function<const TVariantLookUpData&()> department)
    : TRegisterFilterBox(window), filter_(std::move(filter)), department_(std::move(department))
{
    // Nothing called from here may run filter_, because the object it answers is made after the
    // box. The handlers set in build call it when the user acts.
    build();
}

void TPrerecordsFilterBox::build()
{
    // The box comes first because the lookUp lambda below gives Box to its edits as their parent,
    // and the parent also owns them.
    QGridLayout* grid = makeBox(_strFilterBox, "FilterBox");
    const auto lookUp = [this](const char* name, const QString& hint, int width) {
        auto* e = new TLookUpEdit(Box);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        e->SetDefaultText(QStringLiteral("%"));
        e->SetLookUp(true);
        e->setMaximumWidth(window_.ScaleValue(width));
        return e;
    };
    const QString termHint = QStringLiteral("Ctrl+Shift+T – фільтр за терміном реєстрації");
    TermStartEdit = makeDateEdit("TermStartEdit", termHint);
    TermStopEdit = makeDateEdit("TermStopEdit", termHint);
    for (TLazyEdit* e : {TermStartEdit, TermStopEdit})
        e->setAlignment(Qt::AlignCenter);
    // A blank separates several numbers: the register query splits this text at blanks, so "12 15"
    // is searched as the two words 12 and 15.
    PrerecordNumEdit =
        makeEdit("PrerecordNumEdit", QStringLiteral("Ctrl+Shift+N – фільтр за порядковим номером попереднього запису"), 80);
    // Numbers, the blank between them and the wildcard; any other key is dropped.
    PrerecordNumEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 %]*")), PrerecordNumEdit));
    OfficialEdit = lookUp("OfficialEdit", QStringLiteral("Посадова особа, на прийом до якої здійснюється попередній запис"),
                          300);
    ReceptionEdit = lookUp("ReceptionEdit", QStringLiteral("Дата проведення особистого прийому"), 120);
    ReceptionEdit->HoldText(QStringLiteral("00.00.0000"));
    DeclarantEdit = makeEdit("DeclarantEdit", QStringLiteral("Ctrl+Shift+Z – фільтр за заявником"), 400);
    AddressEdit = makeEdit("AddressEdit", QStringLiteral("Ctrl+Shift+A – фільтр за адресою"), 400);
    // A lone "%" is the wildcard that matches any text, so a fresh box does not narrow the list by
    // declarant or address.
    DeclarantEdit->setText(QStringLiteral("%"));
    AddressEdit->setText(QStringLiteral("%"));
    RegisteredBox = makeStateBox("RegisteredBox", QStringLiteral("Зареєстровані"), "stage-formed");
    PreparedBox = makeStateBox("PreparedBox", QStringLiteral("Підготовка"), "stage-executing");
    InWorkBox = makeStateBox("InWorkBox", QStringLiteral("В роботі"), "stage-closed");
    DiscardedBox = makeStateBox("DiscardedBox", QStringLiteral("Скасовані"), "mark-overdue");

    addDateAndNumberRow(grid, TermStartEdit, TermStopEdit, PrerecordNumEdit);
    addLabelled(grid, QStringLiteral("Адресоване"), OfficialEdit, 1, 0, 3);
    addLabelled(grid, QStringLiteral("Прийом"), ReceptionEdit, 1, 4);
    addLabelled(grid, QStringLiteral("Заявник"), DeclarantEdit, 2, 0, 5);
    addLabelled(grid, QStringLiteral("Адреса"), AddressEdit, 3, 0, 5);
    auto* states = new QHBoxLayout;
    addStateBoxes(states, {RegisteredBox, PreparedBox, InWorkBox, DiscardedBox});
    states->addStretch();
    grid->addLayout(states, 0, 6, 1, 2);

    FindButton = makeTool("FindButton");
    ClearFilterButton = makeTool("ClearFilterButton");
    AdvFilteringButton = makeTool("AdvFilteringButton");
    auto* tools = new QHBoxLayout;
    tools->addWidget(FindButton);
    tools->addWidget(ClearFilterButton);
    tools->addWidget(AdvFilteringButton);
    // The buttons span two rows in column 8. The stretch given to column 7 takes the spare width
    // and keeps them at the right edge.
    grid->addLayout(tools, 0, 8, 2, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);

    // The init-captures copy the edit and the flag into the handler, since structured bindings
    // cannot be captured by plain name in C++17. Copies are also needed because the handler
    // outlives the loop.
    for (auto [e, start] : {std::pair{TermStartEdit, true}, std::pair{TermStopEdit, false}})
        e->OnCanSetNextControl = [this, e = e, start = start](QObject*, bool& canSet) {
            // The term is fetched anew at each call, so the check works on the filter the window
            // has at that moment. A false canSet keeps the focus in the edit.
            TTerm& term = filter_().Registration;
            canSet = checkDate(e, start ? term.StartTerm : term.StopTerm);
        };
    // Only officials who receive pre-registered citizens, within the window's department.
    OfficialEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto officials = std::make_unique<TOfficialsLookUp>(&window_, window_.Database, edit);
        officials->WhatConsider = 1;
        officials->ExtraCondition = QStringLiteral("PRERECORD=1");
        // The department is read when the lookup opens, so a change of the window's department
        // applies to the next lookup without rebuilding the box.
        officials->DepartmentId = department_().Key;
        officials->AccessMask = 8;
        lookUp = std::move(officials);
    };
    OfficialEdit->OnLookUpDirectory = [this](TLookUpEditData* data) {
        // Without a current entry the handbook is opened with an empty Variant as its key.
        OpenCategoryItemsHandbook(&window_, 1, data ? data->Key : Variant(), nullptr);
    };
    ReceptionEdit->OnSelectData = [this](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        const TVariantLookUpData& official = filter_().Official;
        // A reception is looked up within one official's schedule, so without an official the user
        // gets a message pointing to OfficialEdit, and lookUp is left as it came.
        if (!official.HasValue()) {
            ShowMessageBox(&window_, Rcsr::_strNoReceptionOfficial, MB_ICONERROR, OfficialEdit);
            return;
        }
        lookUp = std::make_unique<TReceptionsScheduleLookUp>(&window_, window_.Database, edit, &official);
    };
}

void TPrerecordsFilterBox::BindFilter()
{
    // The edits receive addresses inside the filter object, so that object has to stay alive while
    // they are bound; if the window replaced it, this call would have to be repeated.
    OfficialEdit->SetData(&filter_().Official);
    ReceptionEdit->SetData(&filter_().Reception);
}

bool TPrerecordsFilterBox::Read(TPrerecordsFilter& f)
{
    // The official and the reception are missing here because their edits already work on the
    // filter's own data.
    readTexts({{DeclarantEdit, &f.Declarant}, {AddressEdit, &f.Address}, {PrerecordNumEdit, &f.Number}});
    // The bit of a box is 1 shifted left by its stage number, which the register query relies on.
    // Registered and in work checked gives 1 + 4 = 5, meaning stages 0 and 2.
    f.PrerecordState = ReadBits({{RegisteredBox, 1}, {PreparedBox, 2}, {InWorkBox, 4}, {DiscardedBox, 8}});
    // The term is checked last, so on false the texts and stages in f are already the new ones,
    // and the caller should not treat f as a complete filter.
    return checkTerm(TermStartEdit, TermStopEdit, f.Registration);
}

void TPrerecordsFilterBox::Show(const TPrerecordsFilter& f)
{
    f.Registration.ShowDates(TermStartEdit, TermStopEdit);
    showTexts({{PrerecordNumEdit, &f.Number}, {DeclarantEdit, &f.Declarant}, {AddressEdit, &f.Address}});
    // These pairs must stay equal to those in Read, otherwise showing a filter and reading it back
    // would change the chosen stages.
    ShowBits({{RegisteredBox, 1}, {PreparedBox, 2}, {InWorkBox, 4}, {DiscardedBox, 8}}, f.PrerecordState);
    // The two lookup edits draw from data the filter already holds, so a repaint is enough to show
    // a changed official or reception.
    OfficialEdit->update();
    ReceptionEdit->update();
}
