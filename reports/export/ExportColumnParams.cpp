/*
 * Gives an export column its parameters by installing handlers on it that fill in defaults, read
 * and write the registry store and open an editing dialog. BindColumnParams chooses them by the
 * column's kind: an analysis column has a set of its own, level and list columns share
 * BindIntegerParam, and property and date columns go to binders from elsewhere. Between calls the
 * values live in the column's TDynVarsEh. Names in the store are composed while binding, from the
 * alias in QueryFieldName, so that field must be filled in before.
 */
#include "reports/export/ExportColumnParams.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGridColumns.h"
#include "properties/AddPropertyColumns.h"
#include "properties/ColumnPartParams.h"
#include "reports/export/AnalysisColumnAddParamsForm.h"
#include "reports/export/ExecutivesListParamsEditForm.h"
#include "reports/export/Expsr.h"
#include "reports/export/RoradozuroExportQuery.h"
#include "shell/Handbookrecords.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace rz::exportdata {

namespace {

const QString kGroupId = QStringLiteral("GroupId");
const QString kGroupName = QStringLiteral("GroupName");
const QString kGroupingSection = QStringLiteral("GroupingSection");
const QString kGroupingLevel = QStringLiteral("GroupingLevel");
const QString kUnknownGroupName = QStringLiteral("UnknownGroupName");
const QString kLevel = QStringLiteral("Level");
const QString kListParams = QStringLiteral("ListParams");

// A null GroupId means that no group is chosen, and level -1 means the original data without
// roll-up.
void InitAnalysis(TDBExtGridColumn*, TDynVarsEh& params)
{
    params.insert(kGroupId, QVariant());
    params.insert(kGroupName, QVariant());
    params.insert(kGroupingSection, QVariant());
    params.insert(kGroupingLevel, -1);
    params.insert(kUnknownGroupName, QString());
}

// The analysis column keeps its values in a subkey of its own; the store comes back to the key
// it had, so the next column finds "AddParams" current.
void WriteAnalysis(TDBExtGridColumn* column, TDynVarsEh& params, TBaseRegistryController* store)
{
    if (!store)
        return;
    const QString back = store->GetCurrentPath();
    if (store->OpenKey(column->FieldName, true)) {
        // The store gets 0 for "no group", since an integer value cannot hold null; ReadAnalysis
        // turns that 0 back into null.
        const std::optional<int> groupId = GroupIdParam(column);
        store->WriteInteger(kGroupId, groupId.value_or(0));
        store->WriteString(kGroupName, params.value(kGroupName).toString());
        store->WriteInteger(kGroupingLevel, IntegerParam(column, "GroupingLevel", -1));
        store->WriteString(kUnknownGroupName, params.value(kUnknownGroupName).toString());
        store->CloseKey();
        store->OpenKey(back, false);
    }
}

void ReadAnalysis(TDBExtGridColumn* column, TDynVarsEh& params, TBaseRegistryController* store)
{
    if (!store)
        return;
    // Remembered before the subkey is opened, because the same store is then used for the next
    // column. If the subkey cannot be opened, params keep the values they already have.
    const QString back = store->GetCurrentPath();
    if (!store->OpenKey(column->FieldName, false))
        return;
    int groupId = 0;
    if (ReadStoredInteger(store, kGroupId, groupId))
        params.insert(kGroupId, groupId == 0 ? QVariant() : QVariant(groupId));
    // This tests that the key is present, not that it has a value: a GroupId just set to null
    // still lets the name be read.
    if (params.contains(kGroupId) && store->ValueExists(kGroupName))
        params.insert(kGroupName, store->ReadString(kGroupName));
    int level = -1;
    if (ReadStoredInteger(store, kGroupingLevel, level))
        params.insert(kGroupingLevel, level);
    if (store->ValueExists(kUnknownGroupName))
        params.insert(kUnknownGroupName, store->ReadString(kUnknownGroupName));
    store->CloseKey();
    store->OpenKey(back, false);
}

// Works on a copy of the values in TAnalyticalColumnData, so a cancelled dialog leaves params
// untouched.
void ChangeAnalysis(QWidget* owner, TDBExtGridColumn* column, TDynVarsEh& params, TIBDatabase* database)
{
    TAnalyticalColumnData data;
    if (const std::optional<int> groupId = GroupIdParam(column))
        data.GroupId.Key = Variant(*groupId);
    // The dialog's level index: 0 the original data, n + 1 the level n.
    data.GroupingLevel = IntegerParam(column, "GroupingLevel", -1) + 1;
    data.UnknownGroupName = params.value(kUnknownGroupName).toString();
    if (!ShowAnalysisColumnAddParams(owner, data, database))
        return;
    params.insert(kGroupId, data.GroupId.HasValue() ? data.GroupId.Key.ToQVariant() : QVariant());
    params.insert(kGroupName, data.GroupId.Text);
    params.insert(kGroupingSection, data.GroupId.Number);
    // Undoes the shift made before the dialog: level 2 was shown as index 3 and comes back as 2,
    // while index 0 is kept as -1.
    params.insert(kGroupingLevel, data.GroupingLevel - 1);
    params.insert(kUnknownGroupName, data.UnknownGroupName);
}

// Installs the init, read and write handlers of a single integer parameter; the caller adds the
// change handler. The parameter is called name in params but valueName in the store, so several
// columns can use the same parameter name and still be saved apart. The lambdas capture by value
// because they run long after this call has returned.
void BindIntegerParam(TDBExtGridColumn* column, const QString& name, int defaultValue, const QString& valueName)
{
    column->OnInitDynProps = [name, defaultValue](TDBExtGridColumn*, TDynVarsEh& params) {
        params.insert(name, defaultValue);
    };
    column->OnReadDynProps = [name, valueName](TDBExtGridColumn*, TDynVarsEh& params, TBaseRegistryController* store) {
        int value = 0;
        if (store && ReadStoredInteger(store, valueName, value))
            params.insert(name, value);
    };
    column->OnWriteDynProps = [name, defaultValue, valueName](TDBExtGridColumn* c, TDynVarsEh&,
                                                              TBaseRegistryController* store) {
        // The temporary Latin-1 copy lives until the end of the whole statement, so the pointer is
        // good for this call but must not be kept.
        if (store)
            store->WriteInteger(valueName, IntegerParam(c, name.toLatin1().constData(), defaultValue));
    };
}

// Unpacks the option bits into the boxes and packs them again after OK. For example, 11 is 1 + 2 +
// 8 and checks main control, additional control and curators; accepting that unchanged in the
// executives form gives 11 again. Cancelling leaves the parameter as it was.
void ChangeList(QWidget* owner, TDBExtGridColumn* column, TDynVarsEh& params, bool managers, int defaultValue)
{
    const int value = IntegerParam(column, "ListParams", defaultValue);
    TExecutivesListParamsEditForm dialog(owner, managers);
    dialog.ByMainControlBox->setChecked((value & 1) != 0);
    dialog.ByAddControlBox->setChecked((value & 2) != 0);
    if (!managers) {
        dialog.CuratorsBox->setChecked((value & 8) != 0);
        dialog.ExecutivesBox->setChecked((value & 16) != 0);
        dialog.ByExecutiveOfficialsBox->setChecked((value & 4) != 0);
        dialog.IncludeCancelledTasksBox->setChecked((value & 32) != 0);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    params.insert(kListParams, ListParamsFromBoxes(managers, dialog.ByMainControlBox->isChecked(),
                                                   dialog.ByAddControlBox->isChecked(), dialog.CuratorsBox->isChecked(),
                                                   dialog.ExecutivesBox->isChecked(),
                                                   dialog.ByExecutiveOfficialsBox->isChecked(),
                                                   dialog.IncludeCancelledTasksBox->isChecked()));
}

} // namespace

// Without a point the result is empty, and the names built from it are then just their prefix,
// such as "ListParams".
QString ExpressionAlias(const TDBExtGridColumn* column)
{
    const int point = column->QueryFieldName.indexOf(QLatin1Char('.'));
    return point < 0 ? QString() : column->QueryFieldName.left(point).trimmed();
}

bool ReadStoredInteger(TBaseRegistryController* store, const QString& name, int& value)
{
    if (!store->ValueExists(name))
        return false;
    try {
        if (store->GetDataType(name) == rdInteger) {
            value = store->ReadInteger(name);
            return true;
        }
        // A value of another type is read as text: " 12 " gives 12, "12a" fails. The number is
        // parsed into a local first because toInt returns 0 on failure, which would otherwise
        // overwrite the caller's value.
        bool ok = false;
        const int number = store->ReadString(name).trimmed().toInt(&ok);
        if (ok)
            value = number;
        return ok;
    } catch (...) {
        // An exception from the store counts as an unreadable value, so one bad entry does not
        // stop the rest of the layout from loading.
        return false;
    }
}

// The arguments do not follow the order of the bits: curators is 8 and executives 16, while
// byOfficials, passed after them, is 4. Main control, executives and cancelled tasks together give
// 1 + 16 + 32 = 49; the same boxes for a managers list give 1. These values must match the tests
// in ChangeList and what is already saved.
int ListParamsFromBoxes(bool managersList, bool mainControl, bool addControl, bool curators, bool executives,
                        bool byOfficials, bool includeCancelled)
{
    int value = (mainControl ? 1 : 0) | (addControl ? 2 : 0);
    if (!managersList)
        value |= (byOfficials ? 4 : 0) | (curators ? 8 : 0) | (executives ? 16 : 0) | (includeCancelled ? 32 : 0);
    return value;
}

void BindCategoryLevelParams(TDBExtGridColumn* column, const QString& valueName)
{
    BindIntegerParam(column, kLevel, -1, valueName);
    column->OnChangeDynProps = [](QWidget* owner, TDBExtGridColumn*, TDynVarsEh& params) {
        EditCategoryLevelParams(owner, params);
    };
}

// An alias "ML" gives the stored name "ListParamsML". Lists with different aliases are thus saved
// separately, while two columns with the same alias share one stored value.
void BindListParams(TDBExtGridColumn* column, bool managers, int defaultValue)
{
    BindIntegerParam(column, kListParams, defaultValue, kListParams + ExpressionAlias(column));
    column->OnChangeDynProps = [managers, defaultValue](QWidget* owner, TDBExtGridColumn* c, TDynVarsEh& params) {
        ChangeList(owner, c, params, managers, defaultValue);
    };
}

void BindColumnParams(TDBExtGridColumn* column, TExportColumnKind kind, TIBDatabase* const* database,
                      const TPropertyMasks& masks)
{
    switch (kind) {
    case TExportColumnKind::Analysis:
        column->OnInitDynProps = InitAnalysis;
        column->OnReadDynProps = ReadAnalysis;
        column->OnWriteDynProps = WriteAnalysis;
        // Captures the address of the caller's database pointer and follows it only when the
        // dialog opens, so a database assigned later is still seen. The pointer variable must
        // therefore outlive the handler.
        column->OnChangeDynProps = [database](QWidget* owner, TDBExtGridColumn* c, TDynVarsEh& params) {
            ChangeAnalysis(owner, c, params, database ? *database : nullptr);
        };
        break;
    case TExportColumnKind::CategoryLevel:
        BindCategoryLevelParams(column, QStringLiteral("CategoryLevel") + ExpressionAlias(column));
        break;
    case TExportColumnKind::ManagersList:
        BindListParams(column, true, kManagersListDefault);
        break;
    case TExportColumnKind::ExecutivesList:
        BindListParams(column, false, kExecutivesListDefault);
        break;
    case TExportColumnKind::AddProperty:
        // Unlike the analysis handler, this takes the database pointer as it stands at binding
        // time.
        BindAddPropertyColumn(column, database ? *database : nullptr, masks.ObjectTypes, masks.JournalTypes);
        break;
    case TExportColumnKind::DatePart:
        BindTimeStampColumn(column);
        break;
    case TExportColumnKind::Plain:
        break;
    }
}

// The new widgets, the action and the layout belong to the dialog and are deleted with it. Both
// callbacks are copied into the connections, so whatever they capture must live as long as the
// dialog.
QGridLayout* LayOutColumnParamsDialog(QWidget* dialog, QWidget* box, const std::function<void()>& commit,
                                      const std::function<void()>& cancel)
{
    auto* ok = new QPushButton(Expsr::_strCommit, dialog);
    ok->setToolTip(Expsr::_strCommitHint);
    auto* no = new QPushButton(Expsr::_strCancel, dialog);
    no->setToolTip(Expsr::_strCancelHint);
    auto* acCommit = new QAction(dialog);
    acCommit->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    // A shortcut works only once its action has been added to a widget; without this line Ctrl+S
    // would do nothing.
    dialog->addAction(acCommit);
    QObject::connect(acCommit, &QAction::triggered, dialog, commit);
    QObject::connect(ok, &QPushButton::clicked, dialog, commit);
    QObject::connect(no, &QPushButton::clicked, dialog, cancel);
    auto* layout = new QGridLayout(dialog);
    layout->addWidget(box, 0, 0, 1, 3);
    // The empty first column takes the spare width and pushes both buttons to the right.
    layout->setColumnStretch(0, 1);
    layout->addWidget(ok, 1, 1);
    layout->addWidget(no, 1, 2);
    return layout;
}

} // namespace rz::exportdata
