/*
 * Lets a grid column show part of a timestamp or a category rolled up to a level, with the choice
 * held in the column's dynamic properties. The Bind functions hook the column's four events to the
 * Init, Edit, Read and Write operations and fill in the starting properties. For a timestamp, each
 * change goes through ApplyTimeStampColumnParams, which rebuilds the column's SQL expression and
 * hint from the originals saved by Init, so Init has to come first. A category level is only
 * recorded and stored; the column's expression is left alone.
 */
#include "properties/ColumnPartParams.h"

#include "properties/Dapsr.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/DBExtRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Keys shared by Init, Apply, Edit, Read and Write; a key spelled differently in one of them would
// silently yield the fallback.
const QString kParts = QStringLiteral("Parts");
const QString kFieldName = QStringLiteral("FieldName");
const QString kFieldHint = QStringLiteral("FieldHint");
const QString kLevel = QStringLiteral("Level");

std::int32_t intOf(const TDynVarsEh& props, const QString& name, std::int32_t fallback)
{
    // A missing key and a null value both give the fallback, so callers need not check that Init
    // has run.
    const QVariant v = props.value(name);
    return !v.isValid() || v.isNull() ? fallback : v.toInt();
}

QString textOf(const TDynVarsEh& props, const QString& name)
{
    const QVariant v = props.value(name);
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

// The group box of a one-list dialog with its label, and the buttons below, which accept or
// reject it. With its owner given, Qt shows the dialog centred over it.
template <typename Form>
void buildOneListDialog(Form* form, const char* name, QLabel*& label, const QString& labelText, QComboBox*& box,
                        const char* boxName, const QStringList& items)
{
    form->setObjectName(QString::fromLatin1(name));
    form->setWindowFlags(rz::textdialogs::DialogFlags());
    form->setWindowTitle(Dapsr::_strColumnParamsCaption);
    auto* layout = new QVBoxLayout(form);
    form->GroupBox = new QGroupBox(Dapsr::_strParamsGroup, form);
    form->GroupBox->setObjectName(QStringLiteral("GroupBox"));
    auto* grid = new QGridLayout(form->GroupBox);
    label = new QLabel(labelText, form->GroupBox);
    box = new QComboBox(form->GroupBox);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setEditable(false);
    box->addItems(items);
    label->setBuddy(box);
    grid->addWidget(label, 0, 0);
    grid->addWidget(box, 0, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(form->GroupBox);
    const TCommitCancelParts parts = AddCommitCancelRow(form, layout);
    TakeCommitCancel(form, parts);
    CloseOnCommitCancel(form, parts);
    // The height is taken from the size hint, so this must follow the creation of all widgets, and
    // the size is fixed only afterwards.
    form->resize(rz::textdialogs::S(320), form->sizeHint().height());
    rz::textdialogs::FixSize(form);
}

} // namespace

// Wraps the expression in the SQL for the chosen part. For example, parts 11 is kind 3 with index
// 2, which gives full index 2, the year; parts 5 is kind 1 with index 1 and gives the same year.
QString BuildTimeStampPartExpression(const QString& expression, std::int32_t parts, QString* partName)
{
    if (partName)
        partName->clear();
    // Index 0 means the whole value for every kind, so the expression comes back unwrapped and the
    // name stays empty.
    const std::int32_t index = parts >> 2;
    if (index == 0)
        return expression;
    const int kind = parts & 3;
    // Brings the three lists onto one numbering. A date list starts at full index 1 and a time
    // list at 8, so time index 1 becomes 9, the hour.
    const std::int32_t full = kind == 3 ? index : kind == 1 ? index + 1 : index + 8;
    const QString& f = expression;
    QString text;
    switch (full) {
    case 1: text = QStringLiteral("CAST(") + f + QStringLiteral(" AS DATE)"); break;
    case 2: text = QStringLiteral("EXTRACT(YEAR FROM ") + f + u')'; break;
    // Relies on integer division: May gives (5-1)/3+1 = 2.
    case 3: text = QStringLiteral("(EXTRACT(MONTH FROM ") + f + QStringLiteral(")-1)/3+1"); break;
    case 4: text = QStringLiteral("EXTRACT(MONTH FROM ") + f + u')'; break;
    case 5: text = QStringLiteral("EXTRACT(DAY FROM ") + f + u')'; break;
    case 6:
        // WEEKDAY counts from 0 for Sunday, which is turned into 7 so that the week sorts from
        // Monday. The expression appears twice in the result.
        text = QStringLiteral("DECODE(EXTRACT(WEEKDAY FROM ") + f + QStringLiteral("),0,7,EXTRACT(WEEKDAY FROM ") + f +
               QStringLiteral("))");
        break;
    case 7: text = QStringLiteral("EXTRACT(YEARDAY  FROM ") + f + u')'; break;
    case 8: text = QStringLiteral("CAST(") + f + QStringLiteral(" AS TIME)"); break;
    case 9: text = QStringLiteral("EXTRACT(HOUR FROM ") + f + u')'; break;
    case 10: text = QStringLiteral("EXTRACT(MINUTE FROM ") + f + u')'; break;
    case 11: text = QStringLiteral("EXTRACT(SECOND FROM ") + f + u')'; break;
    default: return QString();
    }
    // The names start at full index 1, hence the minus one; their order must match the cases
    // above.
    if (partName)
        *partName = Dapsr::_strTimeStampPartNames.toString().split(u'\n').value(full - 1);
    return text;
}

// Saves the whole value's expression and hint. Run it while the column still holds them: after
// Apply it would save the wrapped expression, and the next part would be nested inside the old
// one.
void InitTimeStampColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, std::int32_t defaultParts)
{
    props[kParts] = defaultParts;
    props[kFieldName] = column->QueryFieldName.isEmpty() ? column->FieldName : column->QueryFieldName;
    props[kFieldHint] = column->Title.Hint.isEmpty() ? column->Title.Caption : column->Title.Hint;
}

void ApplyTimeStampColumnParams(TDBExtGridColumn* column, const TDynVarsEh& props)
{
    QString part;
    // Always builds from the saved expression, not the current one, so going from year to month
    // replaces the wrapper, and index 0 restores the original.
    column->QueryFieldName = BuildTimeStampPartExpression(textOf(props, kFieldName), intOf(props, kParts, 3), &part);
    const QString hint = textOf(props, kFieldHint);
    column->Title.Hint = part.isEmpty() ? hint : hint + QStringLiteral(" (") + part + u')';
}

void EditTimeStampColumnParams(QWidget* owner, TDBExtGridColumn* column, TDynVarsEh& props)
{
    std::int32_t parts = intOf(props, kParts, 3);
    // Owned by the column-parameters dialog that raised the edit, as it stands over it.
    TTimeStampColParamsEditForm form(owner ? owner->window() : nullptr, parts);
    // On Cancel both the properties and the column stay unchanged.
    if (form.exec() == QDialog::Accepted) {
        props[kParts] = parts;
        ApplyTimeStampColumnParams(column, props);
    }
}

void ReadTimeStampColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, TBaseRegistryController* store)
{
    if (!store)
        return;
    std::int32_t parts = 0;
    // The default keeps only the kind bits, which means the whole value. The key uses FieldName
    // because Apply rewrites QueryFieldName.
    store->ReadIntegerDef(QStringLiteral("TSPart") + column->FieldName, parts, intOf(props, kParts, 0) & 3);
    props[kParts] = parts;
    ApplyTimeStampColumnParams(column, props);
}

void WriteTimeStampColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, TBaseRegistryController* store)
{
    if (!store)
        return;
    const std::int32_t parts = intOf(props, kParts, 0);
    // Passes the same kind-only default as the read, so the two agree on what an unset column
    // means.
    store->WriteIntegerDef(QStringLiteral("TSPart") + column->FieldName, parts, parts & 3);
}

void BindTimeStampColumn(TDBExtGridColumn* column)
{
    column->OnInitDynProps = [](TDBExtGridColumn* c, TDynVarsEh& props) { InitTimeStampColumnParams(c, props, 3); };
    column->OnChangeDynProps = [](QWidget* sender, TDBExtGridColumn* c, TDynVarsEh& props) {
        EditTimeStampColumnParams(sender, c, props);
    };
    column->OnReadDynProps = [](TDBExtGridColumn* c, TDynVarsEh& props, TBaseRegistryController* store) {
        ReadTimeStampColumnParams(c, props, store);
    };
    column->OnWriteDynProps = [](TDBExtGridColumn* c, TDynVarsEh& props, TBaseRegistryController* store) {
        WriteTimeStampColumnParams(c, props, store);
    };
    // Fills the properties at once, so a later read or edit finds the saved expression even if the
    // init event has not run.
    InitTimeStampColumnParams(column, column->DynProps, 3);
}

// Keeps a reference to the caller's number, which must outlive the dialog.
TTimeStampColParamsEditForm::TTimeStampColParamsEditForm(QWidget* owner, std::int32_t& parts)
    : QDialog(owner), parts_(parts)
{
    buildOneListDialog(this, "TimeStampColParamsEditForm", PartLabel, Dapsr::_strPartLabel, PartBox, "PartBox",
                       Dapsr::_strTimeStampParts.toString().split(u'\n'));
    // Replaces the index and keeps the kind bits. This runs on acceptance, before exec returns, so
    // the caller sees the new number straight away.
    connect(this, &QDialog::accepted, this,
            [this] { parts_ = (parts_ & 3) | (std::int32_t(PartBox->currentIndex()) << 2); });
    const int kind = parts_ & 3;
    if (kind == 1) {
        // Removes from the highest row down so that the remaining row numbers do not shift. What
        // is left starts with the whole date at row 0.
        for (int i : {11, 10, 9, 8, 0})
            PartBox->removeItem(i);
    } else if (kind != 3) {
        // Each removal moves the list up, so taking row 0 eight times drops rows 0 to 7 and leaves
        // the time first.
        for (int i = 0; i < 8; ++i)
            PartBox->removeItem(0);
    }
    const std::int32_t index = parts_ >> 2;
    // An index outside this kind's list falls back to the whole value.
    PartBox->setCurrentIndex(index >= 0 && index < PartBox->count() ? int(index) : 0);
}

void InitCategoryLevelParams(TDynVarsEh& props) { props[kLevel] = -1; }

std::int32_t CategoryLevelOf(const TDynVarsEh& props) { return intOf(props, kLevel, -1); }

void EditCategoryLevelParams(QWidget* owner, TDynVarsEh& props)
{
    // Owned by the column-parameters dialog that raised the edit, as it stands over it.
    TCategoryLevelEditForm form(owner ? owner->window() : nullptr);
    // Row 0 is the category itself, so level -1 selects row 0 and level 3 selects row 4. A stored
    // level above 10 falls back to row 0.
    const int item = int(CategoryLevelOf(props)) + 1;
    form.LevelBox->setCurrentIndex(item >= 0 && item < form.LevelBox->count() ? item : 0);
    if (form.exec() == QDialog::Accepted)
        props[kLevel] = form.LevelBox->currentIndex() - 1;
}

void ReadCategoryLevelParams(TDynVarsEh& props, TBaseRegistryController* store, const QString& valueName)
{
    // Checked first so that a value never stored leaves the level set by Init.
    if (store && store->ValueExists(valueName))
        props[kLevel] = store->ReadInteger(valueName);
}

void WriteCategoryLevelParams(const TDynVarsEh& props, TBaseRegistryController* store, const QString& valueName)
{
    if (store)
        store->WriteInteger(valueName, CategoryLevelOf(props));
}

QString CategoryLevelValueName(const TDBExtGridColumn* column)
{
    const QString& expression = column->QueryFieldName;
    // "CAT.NAME" gives "CategoryLevelCAT". Without a dot, indexOf returns -1 and left(-1) takes
    // the whole expression.
    return QStringLiteral("CategoryLevel") + expression.left(expression.indexOf(u'.'));
}

void BindCategoryLevelColumn(TDBExtGridColumn* column, const QString& valueName)
{
    column->OnInitDynProps = [](TDBExtGridColumn*, TDynVarsEh& props) { InitCategoryLevelParams(props); };
    column->OnChangeDynProps = [](QWidget* sender, TDBExtGridColumn*, TDynVarsEh& props) {
        EditCategoryLevelParams(sender, props);
    };
    // The name is captured by copy, because the event can fire after the caller's string is gone.
    column->OnReadDynProps = [valueName](TDBExtGridColumn*, TDynVarsEh& props, TBaseRegistryController* store) {
        ReadCategoryLevelParams(props, store, valueName);
    };
    column->OnWriteDynProps = [valueName](TDBExtGridColumn*, TDynVarsEh& props, TBaseRegistryController* store) {
        WriteCategoryLevelParams(props, store, valueName);
    };
    InitCategoryLevelParams(column->DynProps);
}

TCategoryLevelEditForm::TCategoryLevelEditForm(QWidget* owner) : QDialog(owner)
{
    // The original entry must stay first, then 0 to 10 in order: Edit turns rows into levels by
    // subtracting one.
    QStringList items{Dapsr::_strLevelOriginal.toString()};
    for (int level = 0; level <= 10; ++level)
        items << QString::number(level);
    buildOneListDialog(this, "CategoryLevelEditForm", LevelLabel, Dapsr::_strLevelLabel, LevelBox, "LevelBox", items);
    LevelBox->setCurrentIndex(0);
}
