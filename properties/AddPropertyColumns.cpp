/*
 * Turns the parameters of a spare grid column into what the grid needs: a title, a hint, the
 * allowed summaries and the expression to query. The parameters come from the dialog or from the
 * settings store, and a successful pass through either ends in ApplyAddPropertyColumnParams. The
 * store keeps the code, the substitution flag and the object type; the other details are looked up
 * again by the code on reading. The join text is built apart, from the same parameters, and
 * aliased by the field name, so an expression such as AP1.STRING_DATA resolves only when the query
 * also carries the join of AP1.
 */
#include "properties/AddPropertyColumns.h"

#include "properties/AddPropertyColumnParamsEditForm.h"
#include "properties/AddPropertiesEditFrame.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/ColumnSummaries.h"
#include "framework/grid/DBExtGrid.h"
#include "properties/Dapsr.h"
#include "lookups/CommonListLookUps.h"
#include "tasks/stages/Addpropertycolumndata.h"

#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("Name");
const QString kCode = QStringLiteral("Code");
const QString kAttributes = QStringLiteral("Attributes");
const QString kUseSubstitution = QStringLiteral("UseSubstitution");
const QString kObjectType = QStringLiteral("ObjectType");
const QString kShortName = QStringLiteral("ShortName");
const QString kDescription = QStringLiteral("Description");

// An absent key and a null value both give the fallback, but a stored empty string comes back as
// it is, so callers that need a visible text test for empty once more.
QString text(const TDynVarsEh& props, const QString& name, const QString& fallback = QString())
{
    const QVariant v = props.value(name);
    return !v.isValid() || v.isNull() ? fallback : v.toString();
}

// Gives 0 for an absent key, a null and a value that does not convert to a number.
int integer(const TDynVarsEh& props, const QString& name)
{
    const QVariant v = props.value(name);
    return !v.isValid() || v.isNull() ? 0 : v.toInt();
}

// Empty and null values become an invalid QVariant, which text() and AddPropertyJoinText both take
// as "no value".
QVariant toQVariant(const Variant& v)
{
    return v.IsEmptyOrNull() ? QVariant() : v.ToQVariant();
}

// Fills the property's name, code, attributes, short name and comment from the lookup data.
void takeProperty(TDynVarsEh& props, const TVariantLookUpData& property)
{
    props[kName] = toQVariant(property.GetValue(TAddPropertyColumnData::NameValue));
    props[kCode] = toQVariant(property.GetValue(TAddPropertyColumnData::CodeValue));
    // Attributes stay a number even when the look-up has none: 0 names no data type, so
    // ApplyAddPropertyColumnParams then treats the column as unbound.
    props[kAttributes] = property.GetValue(TAddPropertyColumnData::AttributesValue).IsEmptyOrNull()
                             ? 0
                             : property.GetValue(TAddPropertyColumnData::AttributesValue).ToInt();
    props[kShortName] = toQVariant(property.GetValue(TAddPropertyColumnData::ShortNameValue));
    props[kDescription] = toQVariant(property.GetValue(TAddPropertyColumnData::DescriptionValue));
}

} // namespace

void InitAddPropertyColumnParams(TDynVarsEh& props)
{
    props[kName] = QVariant();
    props[kCode] = QVariant();
    props[kAttributes] = 0;
    props[kUseSubstitution] = false;
    props[kObjectType] = 0;
    props[kShortName] = QVariant();
    props[kDescription] = QVariant();
}

// Sets title, hint, summaries and queried expression together, so nothing of an earlier property
// stays behind. The column ends unbound in two cases: when there is no name, and when the
// attributes hold a data type outside 1 to 6.
void ApplyAddPropertyColumnParams(TDBExtGridColumn* column, const TDynVarsEh& props)
{
    const QString r = Dapsr::_strAddPropertyInfo;
    const auto unbound = [&] {
        column->Title.Caption = r;
        column->Title.Hint = r;
        column->SummaryFunctions = 0;
        // An SQL empty text literal keeps the column's place in the SELECT list without referring
        // to any field of a join.
        column->QueryFieldName = QStringLiteral("''");
    };
    const QString name = text(props, kName);
    if (name.isEmpty()) {
        unbound();
        return;
    }
    column->Title.Caption = text(props, kShortName, name);
    // The fallback above serves only an absent or null short name; one that is present but empty
    // is caught here.
    if (column->Title.Caption.isEmpty())
        column->Title.Caption = name;
    // An absent description is replaced by the name, while an empty one leaves the general caption
    // alone as the hint, without a dangling " - ".
    const QString description = text(props, kDescription, name);
    column->Title.Hint = description.isEmpty() ? r : r + QStringLiteral(" - ") + description;
    const int a = integer(props, kAttributes);
    // Substitution counts only for editor kind 2, the list with substitution. Its texts are shown
    // whatever the data type of the values, so this case is settled before the switch and offers
    // no summaries. Column AP2 then queries AP2.SUBSTITUTION_DATA.
    if (rz::addprops::EditorKind(a) == 2 && props.value(kUseSubstitution).toBool()) {
        column->SummaryFunctions = 0;
        column->QueryFieldName = column->FieldName + QStringLiteral(".SUBSTITUTION_DATA");
        return;
    }
    constexpr TColumnSummaryFunctions all = kAllSummaries;
    // Dates, times and dates with time share one field of the join. A smallest and a largest
    // moment make sense for them, a total does not, unlike the numbers of types 5 and 6.
    switch (rz::addprops::DataType(a)) {
    case 1:
    case 2:
    case 3:
        column->QueryFieldName = column->FieldName + QStringLiteral(".TIMESTAMP_DATA");
        column->SummaryFunctions = SummarySet(csfMin) | SummarySet(csfMax);
        break;
    case 4:
        // A text has nothing to sum: whatever the column held for a number goes.
        column->QueryFieldName = column->FieldName + QStringLiteral(".STRING_DATA");
        column->SummaryFunctions = 0;
        break;
    case 5:
        column->QueryFieldName = column->FieldName + QStringLiteral(".INTEGER_DATA");
        column->SummaryFunctions = all;
        break;
    case 6:
        column->QueryFieldName = column->FieldName + QStringLiteral(".NUMERIC_DATA");
        column->SummaryFunctions = all;
        break;
    // This also takes back the title and hint already set above.
    default: unbound(); break;
    }
}

// For code O'K, field AP1 and object type 3 the text is " LEFT JOIN
// COMPL$GETADDPROPERTYDATA('O''K',journal,3,object) AP1 ON 1=1". The procedure gets its row
// through its arguments, so the condition is merely always true, and LEFT keeps rows for which it
// returns nothing. Both expressions are inserted as they stand and must be valid SQL at that place
// in the query.
QString AddPropertyJoinText(const TDynVarsEh& props, const QString& fieldName, const QString& journalExpression,
                            const QString& objectExpression)
{
    const QVariant code = props.value(kCode);
    // NULL goes in without quotes; a quote inside a code is doubled so that the code stays one
    // literal.
    const QString literal = !code.isValid() || code.isNull()
                                ? QStringLiteral("NULL")
                                : u'\'' + code.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    return QStringLiteral(" LEFT JOIN COMPL$GETADDPROPERTYDATA(") + literal + u',' + journalExpression + u',' +
           QString::number(integer(props, kObjectType)) + u',' + objectExpression + QStringLiteral(") ") + fieldName +
           QStringLiteral(" ON 1=1");
}

void ApplyAddPropertyColumns(TDBExtGrid* grid)
{
    // The anchors make the whole name count: AP12 is a spare column, AP and XAP1 are not. The Code
    // key tested below marks a column that has been given parameters. Its value may be null, and
    // the column is then reset to unbound.
    static const QRegularExpression spare(QStringLiteral("^AP[0-9]+$"));
    TDBExtGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        TDBExtGridColumn* column = columns[i];
        if (spare.match(column->FieldName).hasMatch() && column->DynProps.contains(kCode))
            ApplyAddPropertyColumnParams(column, column->DynProps);
    }
}

QString BuildAddPropertyJoinSQL(const TDBExtGrid* grid, const QString& fieldName, const QString& journalExpression,
                                const QString& objectExpression)
{
    // With no grid or no such column the join is still made, with a NULL code and object type 0,
    // so a query that names the alias stays valid.
    const TDBExtGridColumn* column = grid ? grid->FindColumn(fieldName) : nullptr;
    return AddPropertyJoinText(column ? column->DynProps : TDynVarsEh(), fieldName, journalExpression, objectExpression);
}

// The entry names end in the field name, such as PCodeAP3, and must match those in
// ReadAddPropertyColumnParams, as must the defaults. Name, attributes and titles are not written,
// so a later change to the property's description shows at the next reading.
void WriteAddPropertyColumnParams(TDBExtGridColumn* column, TDynVarsEh& props, TBaseRegistryController* store)
{
    if (!store)
        return;
    store->WriteStringDef(QStringLiteral("PCode") + column->FieldName, text(props, kCode), QString());
    store->WriteBoolDef(QStringLiteral("PSubstitution") + column->FieldName, props.value(kUseSubstitution).toBool(),
                        false);
    store->WriteIntegerDef(QStringLiteral("PObjectType") + column->FieldName, integer(props, kObjectType), 0);
}

// One look-up of property descriptions for the owner, database and masks, kept for the keys read.
struct TAddPropertyColumnsReading::Reader {
    Reader(QWidget* sender, TIBDatabase* database, std::int32_t objects, std::int32_t journals)
        : Sender(sender), Database(database), Objects(objects), Journals(journals)
    {
        // The look-up gets a pointer into this object's own data, so a Reader must stay at one
        // address; its users hold it through unique_ptr.
        request.Data = &data.FProperty;
        lookUp = std::make_unique<TAddPropertyInfoLookUp>(dynamic_cast<TDBExtForm*>(sender), database, request);
        lookUp->JournalTypeMask = journals;
        lookUp->ObjectTypeMask = objects;
        // Each column of each opening reads its property by the one text of its masks.
        if (TIBQuery* q = lookUp->GetDataSet())
            q->SetKeepPrepared(true);
    }
    // The property of the code, or null when there is none the masks allow.
    const TVariantLookUpData* Read(const QString& code)
    {
        // The result points into this reader and the next Read reuses the same place, so a caller
        // copies what it needs first.
        lookUp->LoadByKey(Variant(code), 1, false);
        return data.FProperty.HasValue() ? &data.FProperty : nullptr;
    }

    QWidget* Sender;
    TIBDatabase* Database;
    std::int32_t Objects;
    std::int32_t Journals;
    // data and request stand before lookUp because members are destroyed in reverse order: the
    // look-up goes first, while what it refers to still exists.
    TAddPropertyColumnData data;
    TLookUpRequest request;
    std::unique_ptr<TAddPropertyInfoLookUp> lookUp;
};

namespace {
// The innermost living reading of this thread, or null.
thread_local TAddPropertyColumnsReading* currentReading = nullptr;
}

// Readings may nest: each remembers the one before it and its destructor puts that one back. They
// must therefore end in the reverse order of their making, as local objects do.
TAddPropertyColumnsReading::TAddPropertyColumnsReading() : outer_(currentReading) { currentReading = this; }

TAddPropertyColumnsReading::~TAddPropertyColumnsReading()
{
    currentReading = outer_;
}

TAddPropertyColumnsReading::Reader* TAddPropertyColumnsReading::Find(QWidget* sender, TIBDatabase* database,
                                                                     std::int32_t objectTypeMask,
                                                                     std::int32_t journalTypeMask)
{
    TAddPropertyColumnsReading* reading = currentReading;
    if (!reading)
        return nullptr;
    // All four values must agree. ReadAddPropertyColumnParams passes a mask already narrowed to
    // one object type, so columns of different object types get different readers.
    for (const std::unique_ptr<Reader>& r : reading->readers_)
        if (r->Sender == sender && r->Database == database && r->Objects == objectTypeMask &&
            r->Journals == journalTypeMask)
            return r.get();
    // The reading owns the reader. Growth of the vector moves only the unique_ptr, so pointers
    // handed out earlier stay valid until the reading ends.
    reading->readers_.push_back(std::make_unique<Reader>(sender, database, objectTypeMask, journalTypeMask));
    return reading->readers_.back().get();
}

// Each early return leaves props and column untouched, so the column must already hold its
// starting parameters.
void ReadAddPropertyColumnParams(QWidget* sender, TDBExtGridColumn* column, TDynVarsEh& props,
                                 TBaseRegistryController* store, TIBDatabase* database, std::int32_t objectTypeMask,
                                 std::int32_t journalTypeMask)
{
    if (!store || !database)
        return;
    QString code;
    std::int32_t objectType = 0;
    store->ReadStringDef(QStringLiteral("PCode") + column->FieldName, code, QString());
    store->ReadIntegerDef(QStringLiteral("PObjectType") + column->FieldName, objectType, 0);
    // A kept object type the window does not show (any more) brings nothing back.
    const std::int32_t objects = objectTypeMask & (objectType >= 0 && objectType < 31 ? (1 << objectType) : 0);
    // With a mask of 10 (types 1 and 3) a kept type 3 gives 8 and goes on, while type 2 gives 0
    // and stops here. The range test above keeps the shift within a positive 32-bit number.
    if (code.isEmpty() || objects == 0)
        return;
    // Without a living reading the reader serves this call alone. It is declared at this level
    // because property points into it until takeProperty has copied the values.
    std::unique_ptr<TAddPropertyColumnsReading::Reader> own;
    TAddPropertyColumnsReading::Reader* reader =
        TAddPropertyColumnsReading::Find(sender, database, objects, journalTypeMask);
    if (!reader) {
        own = std::make_unique<TAddPropertyColumnsReading::Reader>(sender, database, objects, journalTypeMask);
        reader = own.get();
    }
    const TVariantLookUpData* property = reader->Read(code);
    if (!property)
        return;
    takeProperty(props, *property);
    bool substitution = false;
    store->ReadBoolDef(QStringLiteral("PSubstitution") + column->FieldName, substitution, false);
    // Must follow takeProperty, which brings the attributes: the kept flag is dropped if the
    // property is no longer of kind 2.
    props[kUseSubstitution] = substitution && rz::addprops::EditorKind(integer(props, kAttributes)) == 2;
    props[kObjectType] = objectType;
    ApplyAddPropertyColumnParams(column, props);
}

// Works on a separate record, so leaving the dialog without OK changes neither props nor the
// column.
void EditAddPropertyColumnParams(QWidget* sender, TDBExtGridColumn* column, TDynVarsEh& props, TIBDatabase* database,
                                 std::int32_t objectTypeMask, std::int32_t journalTypeMask)
{
    TAddPropertyColumnData data;
    data.FProperty.SetValue(TAddPropertyColumnData::NameValue, Variant::FromQVariant(props.value(kName)));
    data.FProperty.SetValue(TAddPropertyColumnData::CodeValue, Variant::FromQVariant(props.value(kCode)));
    data.FUseSubstitution = props.value(kUseSubstitution).toBool();
    data.FObjectType = integer(props, kObjectType);
    data.FObjectTypeMask = objectTypeMask;
    data.FJournalTypeMask = journalTypeMask;
    if (!RunAddPropertyColumnParamsDialog(data, sender, database))
        return;
    if (data.FProperty.HasValue()) {
        takeProperty(props, data.FProperty);
        props[kUseSubstitution] = data.FUseSubstitution;
    } else {
        // The same blank values that InitAddPropertyColumnParams sets, except that the object type
        // chosen in the dialog is kept below.
        for (const QString& name : {kName, kCode, kShortName, kDescription})
            props[name] = QVariant();
        props[kAttributes] = 0;
        props[kUseSubstitution] = false;
    }
    props[kObjectType] = data.FObjectType;
    ApplyAddPropertyColumnParams(column, props);
}

// The handlers copy the masks but hold the database as a plain pointer, so it must outlive the
// column's events.
void BindAddPropertyColumn(TDBExtGridColumn* column, TIBDatabase* database, std::int32_t objectTypeMask,
                           std::int32_t journalTypeMask)
{
    column->OnInitDynProps = [](TDBExtGridColumn*, TDynVarsEh& props) { InitAddPropertyColumnParams(props); };
    column->OnChangeDynProps = [database, objectTypeMask, journalTypeMask](QWidget* sender, TDBExtGridColumn* c,
                                                                         TDynVarsEh& props) {
        EditAddPropertyColumnParams(sender, c, props, database, objectTypeMask, journalTypeMask);
    };
    column->OnReadDynProps = [database, objectTypeMask, journalTypeMask](TDBExtGridColumn* c, TDynVarsEh& props,
                                                                       TBaseRegistryController* store) {
        // This event brings no widget, so the sender is null; columns of equal masks, database and
        // kept object type can thus share a reader.
        ReadAddPropertyColumnParams(nullptr, c, props, store, database, objectTypeMask, journalTypeMask);
    };
    column->OnWriteDynProps = [](TDBExtGridColumn* c, TDynVarsEh& props, TBaseRegistryController* store) {
        WriteAddPropertyColumnParams(c, props, store);
    };
    // Filling the parameters at once gives the column the Code key that ApplyAddPropertyColumns
    // looks for.
    InitAddPropertyColumnParams(column->DynProps);
}

void AddAddPropertyColumns(TDBExtGrid* grid, int count, TIBDatabase* database, std::int32_t objectTypeMask,
                           std::int32_t journalTypeMask)
{
    const QString caption = Dapsr::_strAddPropertyInfo;
    for (int i = 1; i <= count; ++i) {
        // Numbering starts at 1, and the name doubles as the join's alias, so it must agree with
        // the names built in the join functions below.
        TDBExtGridColumn* column = grid->AddColumn(QStringLiteral("AP%1").arg(i), caption, QStringLiteral("''"), 140);
        column->Title.Hint = caption;
        column->SetVisible(false);
        BindAddPropertyColumn(column, database, objectTypeMask, journalTypeMask);
    }
}

QString BuildShownAddPropertyJoins(const TDBExtGrid* grid, int count, bool allJoins, const QString& journalExpression,
                                   const QString& objectExpression)
{
    QString text;
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("AP%1").arg(i);
        const TDBExtGridColumn* column = grid ? grid->FindColumn(name) : nullptr;
        // A hidden column still needs its join while the grid sorts by it. A column the grid lacks
        // is passed over even with allJoins.
        if (!column || (!allJoins && !column->Visible() && column->Title.SortMarker == smNoneEh))
            continue;
        text += AddPropertyJoinText(column->DynProps, name, journalExpression, objectExpression);
    }
    return text;
}

QString MaskedAddPropertyJoins(const QString* joins, int count, int mask, int first, bool allJoins,
                               const QString& journalExpression, const QString& objectExpression)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        // Entry i belongs to column AP(i + 1) and to bit first << i: with first = 16, entry 2 is
        // AP3 and its bit is 64. The array must hold at least count entries.
        if (!allJoins && (mask & (first << i)) == 0)
            continue;
        // A blank entry is replaced by a join with a NULL code, so the alias exists for a query
        // that names it.
        const QString& join = joins[i];
        text += (join.trimmed().isEmpty()
                     ? AddPropertyJoinText({}, QStringLiteral("AP%1").arg(i + 1), journalExpression, objectExpression)
                     : join) +
                u' ';
    }
    return text;
}
