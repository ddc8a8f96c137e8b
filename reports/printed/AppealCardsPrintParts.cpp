/*
 * Supplies dialogs that print appeals' cards with ready-wired controls, stored task masks and a
 * prepared search description. The control builders only lay out and connect, leaving the reaction
 * to the caller's callbacks. The search pairs the register's own query builder with a parameter
 * setter that adds the journal; the caller still has to set the journal condition on it.
 */
#include "reports/printed/AppealCardsPrintParts.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "platform/IBQuery.h"
#include "reports/engine/ReportDialogParts.h"
#include "reports/printed/Prsr.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Used for both reading and writing, so a value left out as default comes back the same. In binary
// they are 1111111 and 1110.
constexpr std::int32_t kAllStages = 127;
constexpr std::int32_t kDefaultTypes = 14;

} // namespace

// The alias C and the parameter name must match the Alias and the parameter setter in
// AppealCardsSearch.
const QString AppealCardsJournalCondition = QStringLiteral("C.REG_JOURNAL_ID=:CARDSJOURNALID");

TLazyCheckBox* AddIndentedCheckBox(TDBExtForm* dialog, QWidget* group, QBoxLayout* layout, const char* name,
                                   const QString& caption, const QString& hint, bool checked, int indent,
                                   const std::function<void()>& changed)
{
    TLazyCheckBox* box = ReportCheckBox(group, name, caption, hint);
    // Set before the signal is connected, so the initial state does not call changed while the
    // dialog is still being built.
    box->setChecked(checked);
    auto* row = new QHBoxLayout;
    row->addSpacing(dialog->ScaleValue(indent));
    row->addWidget(box);
    layout->addLayout(row);
    // The callback is captured by copy, so the caller's function may go out of scope; with dialog
    // as context the connection ends when the dialog is destroyed.
    QObject::connect(box, &QCheckBox::toggled, dialog, [changed] { changed(); });
    return box;
}

QPushButton* AddCardTasksFilterButton(TDBExtForm* dialog, QWidget* parent, QBoxLayout* layout,
                                      std::function<void()> clicked)
{
    auto* button = new QPushButton(Prsr::_strTasksFilter, parent);
    button->setObjectName(QStringLiteral("TasksFilterButton"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog, std::move(clicked));
    auto* row = new QHBoxLayout;
    row->addSpacing(dialog->ScaleValue(16));
    row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    return button;
}

void ReadCardTasksMasks(TBaseRegistryController& store, std::int32_t& stagesMask, std::int32_t& typesMask)
{
    store.ReadIntegerDef(QStringLiteral("TaskStagesFilter"), stagesMask, kAllStages);
    store.ReadIntegerDef(QStringLiteral("TaskTypesFilter"), typesMask, kDefaultTypes);
}

void WriteCardTasksMasks(TBaseRegistryController& store, std::int32_t stagesMask, std::int32_t typesMask)
{
    store.WriteIntegerDef(QStringLiteral("TaskStagesFilter"), stagesMask, kAllStages);
    store.WriteIntegerDef(QStringLiteral("TaskTypesFilter"), typesMask, kDefaultTypes);
}

TCardsNumbersSearch AppealCardsSearch(TDBExtGrid* grid, std::int32_t queryFlags, const TQueryTextBuilder& build,
                                      const TQueryParamsFiller& params, const Variant& journal)
{
    TCardsNumbersSearch search;
    search.Grid = grid;
    search.Alias = QStringLiteral("C");
    search.IdField = QStringLiteral("COMPLAINT_ID");
    search.NumberField = QStringLiteral("COMPLAINT_EMPTY_NUM");
    search.DateField = QStringLiteral("COMPLAINT_DATE");
    search.QueryFlags = TQueryKind::FromCode(queryFlags);
    search.QueryTextBuilder = build;
    // params and journal are captured by value because the setter runs later, when this function's
    // arguments may be gone.
    search.QueryParamsSetter = [params, journal](TIBQuery* q, TQueryKind kind, const Variant& v1, const Variant& v2) {
        if (params)
            params(q, kind, v1, v2);
        // Set after the register's own parameters, so this journal wins if both fill the same
        // name. A statement without the journal condition has no such parameter and is left alone.
        if (TParam* p = q->FindParam(QStringLiteral("CARDSJOURNALID")))
            p->SetValue(journal);
    };
    return search;
}
