/*
 * Holds the search values behind several record lists and resets, copies, saves and restores them.
 * Loading fills a temporary filter and then assigns it whole, so old values do not mix with stored
 * ones; saving first checks that the requested groups include main or extended values. The complex
 * filters pass this work on to their parts, while filters with an extended part supply hooks such
 * as ClearMainValues. Plain values often go through shared helpers, but picked records are handled
 * by name, so a new pick needs its line in the reset, load, save and copy code alike.
 */
#include "filters/Localfilters.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Variantservice.h"

using namespace rz::filtervalues;

namespace {

// The LIKE wildcard for any text, used as the reset value of the text patterns. Where it is also
// passed as a default on saving, the two must stay equal.
const QString AnyText = QStringLiteral("%");

// The groups form a bit mask, so other bits may be set as well without affecting the answer.
bool hasMainValues(unsigned groups) { return (groups & fvgMainValues) != 0; }
bool hasExtendedValues(unsigned groups) { return (groups & fvgExtendedValues) != 0; }

// A picked record whose key names a record and whose extra value 0 holds a name, given first;
// "%" as the name of a record that is not picked makes the name a pattern.
void clearPick(TVariantLookUpData& pick, const Variant& name = Variant())
{
    // The reset comes before the name is set, so the pick ends up with the given pattern and not
    // with what the reset leaves there.
    pick.Clear(true);
    if (!name.IsEmpty())
        pick.SetValue(0, name);
}

} // namespace

// ---- TExtRoradozuroFilter, TExtComplQuestionsFilter ------------------------------------------

TExtRoradozuroFilter::TExtRoradozuroFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    // The qualified call binds to this class without virtual dispatch. The arguments are those the
    // complex filter uses to clear its part, so a new part and a cleared one start alike.
    TExtRoradozuroFilter::Clear(1, true);
}

TExtComplQuestionsFilter::TExtComplQuestionsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    // Runs in the constructor body because the members it resets must exist first.
    TExtComplQuestionsFilter::Clear(1, true);
}

// ---- TComplexCQFilter ------------------------------------------------------------------------

TComplexCQFilter::TComplexCQFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore), ComplaintsPart(dataModule, useDatabaseStore),
      QuestionsPart(dataModule, useDatabaseStore), TasksPart(dataModule, useDatabaseStore)
{
}

// CloneFilter is handed *this with its static type, so a class derived from this one needs an
// override of its own to be copied whole.
std::unique_ptr<TDBFormFilter> TComplexCQFilter::Clone() const
{
    return CloneFilter(*this);
}

// The parts are reset in full whatever groups says; only the base receives the caller's groups and
// reload flag.
void TComplexCQFilter::Clear(std::uint8_t groups, bool reload)
{
    ComplaintsPart.Clear(1, true);
    QuestionsPart.Clear(1, true);
    TasksPart.Clear(1, true);
    TDBFormFilter::Clear(groups, reload);
}

void TComplexCQFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t groups)
{
    // Without a store the values in hand stay as they are; they are not reset.
    if (!store)
        return;
    // The temporary needs no data module, as it only carries values from the store to Assign. A
    // part with nothing stored therefore replaces the current one with the temporary's initial
    // state.
    TComplexCQFilter loaded(nullptr, false);
    // The names must match those in SaveToStore, or a saved part is not found again.
    LoadParts(*store, groups,
              {{QStringLiteral("ExtRoradozuroFilter"), &loaded.ComplaintsPart},
               {QStringLiteral("ExtQuestionsFilter"), &loaded.QuestionsPart},
               {QStringLiteral("ExtTasksFilter"), &loaded.TasksPart}});
    Assign(loaded);
}

void TComplexCQFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    // The whole filter counts as extended values, so a save that asks only for main values writes
    // nothing.
    if (!store || !hasExtendedValues(groups))
        return;
    SaveParts(*store, groups,
              {{QStringLiteral("ExtRoradozuroFilter"), &ComplaintsPart},
               {QStringLiteral("ExtQuestionsFilter"), &QuestionsPart},
               {QStringLiteral("ExtTasksFilter"), &TasksPart}});
}

// Each level calls its base's Assign itself, so leaving that call out would leave the base's state
// uncopied.
TComplexCQFilter& TComplexCQFilter::Assign(const TComplexCQFilter& other)
{
    if (this != &other) {
        ComplaintsPart.Assign(other.ComplaintsPart);
        QuestionsPart.Assign(other.QuestionsPart);
        TasksPart.Assign(other.TasksPart);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// One active part is enough for the whole filter to count as active.
bool TComplexCQFilter::IsActive() const
{
    return ComplaintsPart.IsActive() || QuestionsPart.IsActive() || TasksPart.IsActive();
}

// ---- TRoradozuroFilter -----------------------------------------------------------------------

TRoradozuroFilter::TRoradozuroFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TFilterWithExtendedPart(dataModule, useDatabaseStore)
{
    // The fields can be reset only here, after they are constructed; the base constructor runs too
    // early for that.
    TRoradozuroFilter::Clear(1, false);
}

// Text patterns go back to "%", while Number is emptied. TRepeatedlyRoradozuroFilter treats its
// Number as a pattern instead, so the two resets are not interchangeable.
void TRoradozuroFilter::ClearMainValues()
{
    Address = AnyText;
    Declarant = AnyText;
    HighOrgDocNum = AnyText;
    Number.clear();
    Consideration.Clear();
    Registration.Clear();
    ComplQuestionState = 7;
    OnlyCurrentDocuments = false;
}

// ---- TPrerecordsFilter -----------------------------------------------------------------------

TPrerecordsFilter::TPrerecordsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore)
{
    TPrerecordsFilter::Clear(1, false);
}

std::unique_ptr<TDBFormFilter> TPrerecordsFilter::Clone() const
{
    return CloneFilter(*this);
}

// Every value is reset whatever groups holds; the argument matters only to the base. The picks get
// no pattern name here, which is why SaveToStore passes an empty default for their texts.
void TPrerecordsFilter::Clear(std::uint8_t groups, bool reload)
{
    Address = AnyText;
    Declarant = AnyText;
    Official.Clear(true);
    Number.clear();
    PrerecordState = 3;
    Reception.Clear(true);
    Registration.Clear();
    TDBFormFilter::Clear(groups, reload);
}

QString TPrerecordsFilter::GetSettingsPath(bool forSaving)
{
    return FilterDefaultsPath(QStringLiteral("PrerecordsFilter"), forSaving);
}

// The groups argument is ignored: a load reads all the values of this filter.
void TPrerecordsFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t)
{
    if (!store)
        return;
    TPrerecordsFilter loaded(nullptr, false);
    // Reads only the plain values. The two picks, each made of an id and a text, follow one by
    // one.
    LoadValues(loaded, *store);
    ReadPickedId(*store, QStringLiteral("OfficialId"), loaded.Official);
    ReadPickedText(*store, QStringLiteral("OfficialName"), loaded.Official);
    ReadPickedId(*store, QStringLiteral("ReceptionId"), loaded.Reception);
    ReadPickedText(*store, QStringLiteral("ReceptionDate"), loaded.Reception);
    Assign(loaded);
}

void TPrerecordsFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    if (!store || !hasMainValues(groups))
        return;
    // A newly built filter serves as the set of defaults. Its constructor runs Clear, so the
    // defaults used in saving and those of a reset come from the same place.
    SaveValues(*this, TPrerecordsFilter(nullptr, false), *store);
    WritePickedId(*store, QStringLiteral("OfficialId"), Official);
    WritePickedText(*store, QStringLiteral("OfficialName"), Official, QString());
    WritePickedId(*store, QStringLiteral("ReceptionId"), Reception);
    WritePickedText(*store, QStringLiteral("ReceptionDate"), Reception, QString());
}

TPrerecordsFilter& TPrerecordsFilter::Assign(const TPrerecordsFilter& other)
{
    if (this != &other) {
        // Covers the plain values only. LoadFromStore also ends in Assign, so a pick missing below
        // would be lost on loading as well as on copying.
        CopyValues(*this, other);
        Official.Assign(other.Official);
        Reception.Assign(other.Reception);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// ---- TComplDataExportFilter ------------------------------------------------------------------

TComplDataExportFilter::TComplDataExportFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TFilterWithExtendedPart(dataModule, useDatabaseStore)
{
}

// The only main values are the two terms; the filter's other conditions belong to its extended
// part.
void TComplDataExportFilter::ClearMainValues()
{
    Consideration.Clear();
    Registration.Clear();
}

// ---- TRepeatedlyRoradozuroFilter -------------------------------------------------------------

TRepeatedlyRoradozuroFilter::TRepeatedlyRoradozuroFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore)
{
    TRepeatedlyRoradozuroFilter::Clear(1, true);
}

std::unique_ptr<TDBFormFilter> TRepeatedlyRoradozuroFilter::Clone() const
{
    return CloneFilter(*this);
}

// All text fields, Number included, are patterns here, so each goes back to "%".
void TRepeatedlyRoradozuroFilter::Clear(std::uint8_t groups, bool reload)
{
    Address = AnyText;
    Number = AnyText;
    Declarant = AnyText;
    Content = AnyText;
    BaseQuestion.Clear(true);
    TDBFormFilter::Clear(groups, reload);
}

// Covers the same five values that Clear resets; a field added to one has to be added to the
// other.
TRepeatedlyRoradozuroFilter& TRepeatedlyRoradozuroFilter::Assign(const TRepeatedlyRoradozuroFilter& other)
{
    if (this != &other) {
        Address = other.Address;
        Number = other.Number;
        Declarant = other.Declarant;
        BaseQuestion.Assign(other.BaseQuestion);
        Content = other.Content;
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// ---- TExtIncomeDocFilter, TComplexIncDocFilter -----------------------------------------------

TExtIncomeDocFilter::TExtIncomeDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    TExtIncomeDocFilter::Clear(1, true);
}

TComplexIncDocFilter::TComplexIncDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore), DocsPart(dataModule, useDatabaseStore),
      TasksPart(dataModule, useDatabaseStore)
{
}

std::unique_ptr<TDBFormFilter> TComplexIncDocFilter::Clone() const
{
    return CloneFilter(*this);
}

// Both parts are emptied regardless of groups, so even a clear meant for one group drops documents
// and tasks together.
void TComplexIncDocFilter::Clear(std::uint8_t groups, bool reload)
{
    DocsPart.Clear(1, true);
    TasksPart.Clear(1, true);
    TDBFormFilter::Clear(groups, reload);
}

void TComplexIncDocFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t groups)
{
    if (!store)
        return;
    // Both parts are read into the temporary before anything changes here, so the current filter
    // is replaced in one step at the end.
    TComplexIncDocFilter loaded(nullptr, false);
    LoadParts(*store, groups,
              {{QStringLiteral("ExtDocsFilter"), &loaded.DocsPart}, {QStringLiteral("ExtTasksFilter"), &loaded.TasksPart}});
    Assign(loaded);
}

// The parts are written under the names LoadFromStore reads, and only when extended values are
// asked for.
void TComplexIncDocFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    if (!store || !hasExtendedValues(groups))
        return;
    SaveParts(*store, groups, {{QStringLiteral("ExtDocsFilter"), &DocsPart}, {QStringLiteral("ExtTasksFilter"), &TasksPart}});
}

TComplexIncDocFilter& TComplexIncDocFilter::Assign(const TComplexIncDocFilter& other)
{
    if (this != &other) {
        DocsPart.Assign(other.DocsPart);
        TasksPart.Assign(other.TasksPart);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// Asks the parts alone, so a new part has to be added here to make the filter count as active.
bool TComplexIncDocFilter::IsActive() const
{
    return DocsPart.IsActive() || TasksPart.IsActive();
}

// ---- TIncomeDocumentsFilter ------------------------------------------------------------------

TIncomeDocumentsFilter::TIncomeDocumentsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TFilterWithExtendedPart(dataModule, useDatabaseStore)
{
    TIncomeDocumentsFilter::Clear(1, false);
}

// The three text patterns match everything after a reset, while Number is empty rather than "%".
void TIncomeDocumentsFilter::ClearMainValues()
{
    CorrDocNum = AnyText;
    Correspondent = AnyText;
    DocContent = AnyText;
    Number.clear();
    Execution.Clear();
    Registration.Clear();
    DocState = 3;
    OnlyCurrentDocuments = false;
}

// ---- TIncomingDataExportFilter ---------------------------------------------------------------

TIncomingDataExportFilter::TIncomingDataExportFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TFilterWithExtendedPart(dataModule, useDatabaseStore)
{
}

// Like TComplDataExportFilter it has just two terms as main values, here Execution in place of
// Consideration.
void TIncomingDataExportFilter::ClearMainValues()
{
    Execution.Clear();
    Registration.Clear();
}

// ---- TComplexOutDocFilter, TOutgoingDocFilter ------------------------------------------------

TComplexOutDocFilter::TComplexOutDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    TComplexOutDocFilter::Clear(1, true);
}

TOutgoingDocFilter::TOutgoingDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TSignedDocFilter(dataModule, useDatabaseStore)
{
    TOutgoingDocFilter::Clear(1, false);
}

// The names of Correspondent and Official also serve as search patterns when no record is picked,
// so they restart at "%". DocType has no such use and is left without a name.
void TOutgoingDocFilter::ClearMainValues()
{
    clearPick(Correspondent, AnyText);
    DocNumber.clear();
    MainDocNumber = AnyText;
    DocContent = AnyText;
    DocRegTerm.Clear();
    clearPick(DocType);
    clearPick(Official, AnyText);
    SignType = 0;
}

void TOutgoingDocFilter::ReadMore(TOutgoingDocFilter& loaded, TBaseRegistryController& store) const
{
    // The extended part's journal is not stored: the temporary keeps the one in hand.
    loaded.ExtendedFilter.JournalId = ExtendedFilter.JournalId;
    // Id and name are read in separate steps, so a pattern typed without picking a record comes
    // back as well. The same holds for Official below.
    ReadPickedId(store, QStringLiteral("CorrespondentId"), loaded.Correspondent);
    ReadPickedText(store, QStringLiteral("CorrespondentName"), loaded.Correspondent);
    // The document type only when it was kept whole.
    if (store.ValueExists(QStringLiteral("DocTypeId")) && store.ValueExists(QStringLiteral("DocTypeName"))
        && ReadGuardedId(store, QStringLiteral("DocTypeId"), loaded.DocType))
        loaded.DocType.SetValue(0, store.ReadString(QStringLiteral("DocTypeName")));
    ReadPickedId(store, QStringLiteral("OfficialId"), loaded.Official);
    ReadPickedText(store, QStringLiteral("OfficialName"), loaded.Official);
}

// The default texts repeat what ClearMainValues sets: "%" for Correspondent and Official, empty
// for DocType. Changing one side means changing the other.
void TOutgoingDocFilter::WriteMore(TBaseRegistryController& store)
{
    WritePickedId(store, QStringLiteral("CorrespondentId"), Correspondent);
    WritePickedText(store, QStringLiteral("CorrespondentName"), Correspondent, AnyText);
    WritePickedId(store, QStringLiteral("DocTypeId"), DocType);
    WritePickedText(store, QStringLiteral("DocTypeName"), DocType, QString());
    WritePickedId(store, QStringLiteral("OfficialId"), Official);
    WritePickedText(store, QStringLiteral("OfficialName"), Official, AnyText);
}

// Copies only the picks; the remaining values and the extended part have to come across through
// the base's Assign.
void TOutgoingDocFilter::CopyMore(const TOutgoingDocFilter& other)
{
    Correspondent.Assign(other.Correspondent);
    DocType.Assign(other.DocType);
    Official.Assign(other.Official);
}

// ---- TComplexDispDocFilter, TDispositiveDocFilter --------------------------------------------

TComplexDispDocFilter::TComplexDispDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    TComplexDispDocFilter::Clear(1, true);
}

TDispositiveDocFilter::TDispositiveDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TSignedDocFilter(dataModule, useDatabaseStore)
{
    TDispositiveDocFilter::Clear(1, false);
}

// Official restarts with the pattern "%" and DocType with no name, and ReadMore keeps the same
// distinction when it loads their names.
void TDispositiveDocFilter::ClearMainValues()
{
    DocContent = AnyText;
    DocNumber.clear();
    DocRegTerm.Clear();
    DocState = 2;
    clearPick(DocType);
    clearPick(Official, AnyText);
    SignType = 0;
}

void TDispositiveDocFilter::ReadMore(TDispositiveDocFilter& loaded, TBaseRegistryController& store) const
{
    // The extended part's journal is not stored: the temporary keeps the one in hand.
    loaded.ExtendedFilter.JournalId = ExtendedFilter.JournalId;
    // The pick reads itself here: its key as an integer, with an empty Variant when nothing is
    // stored, so HasValue below tells whether a type was kept.
    loaded.DocType.LoadFromStore(&store, QStringLiteral("DocTypeId"), Variant(), varInteger);
    // A type name without its record is not taken over. The name of Official is read without this
    // test, because it may be a pattern with no record behind it.
    if (loaded.DocType.HasValue())
        loaded.DocType.LoadValueFromStore(&store, 0, Variant(), varUString, QStringLiteral("DocTypeName"));
    loaded.Official.LoadFromStore(&store, QStringLiteral("OfficialId"), Variant(), varInteger);
    loaded.Official.LoadValueFromStore(&store, 0, Variant(), varUString, QStringLiteral("OfficialName"));
}

// Value 0 is the name slot that clearPick and ReadMore use, so the index must stay the same in all
// three.
void TDispositiveDocFilter::WriteMore(TBaseRegistryController& store)
{
    DocType.SaveToStore(&store, QStringLiteral("DocTypeId"));
    DocType.SaveValueToStore(&store, 0, QStringLiteral("DocTypeName"));
    Official.SaveToStore(&store, QStringLiteral("OfficialId"));
    Official.SaveValueToStore(&store, 0, QStringLiteral("OfficialName"));
}

// Both picks must be listed here, as their contents are copied through their own Assign.
void TDispositiveDocFilter::CopyMore(const TDispositiveDocFilter& other)
{
    DocType.Assign(other.DocType);
    Official.Assign(other.Official);
}

// ---- TMailingListTemplateFilter --------------------------------------------------------------

TMailingListTemplateFilter::TMailingListTemplateFilter() : TDBSimpleHBFilter(nullptr, false)
{
}

std::unique_ptr<TDBFormFilter> TMailingListTemplateFilter::Clone() const
{
    return CloneFilter(*this);
}

// Changed travels with the template, so a copy reports the same state as its source.
TMailingListTemplateFilter& TMailingListTemplateFilter::Assign(const TMailingListTemplateFilter& other)
{
    if (this != &other) {
        Template.Assign(other.Template);
        Changed = other.Changed;
        TDBSimpleHBFilter::Assign(other);
    }
    return *this;
}

// ---- TCategoryItemsFilter --------------------------------------------------------------------

TCategoryItemsFilter::TCategoryItemsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedValuesFilter(dataModule, useDatabaseStore)
{
}

// The final call names TDBFormFilter directly and not the immediate base; that is where groups and
// reload are handed on.
void TCategoryItemsFilter::Clear(std::uint8_t groups, bool reload)
{
    Name = AnyText;
    Code = AnyText;
    DontUseCategories = false;
    ShowPassiveCategories = false;
    ShowPassiveNames = false;
    TDBFormFilter::Clear(groups, reload);
}

QString TCategoryItemsFilter::GetSettingsPath(bool forSaving)
{
    return FilterDefaultsPath(QStringLiteral("CategoryItemsFilter"), forSaving);
}

// ---- TAddressesFilter ------------------------------------------------------------------------

TAddressesFilter::TAddressesFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore)
{
}

std::unique_ptr<TDBFormFilter> TAddressesFilter::Clone() const
{
    return CloneFilter(*this);
}

// Picks are emptied together with the address pattern, whatever groups asks for; none of them
// keeps a pattern name.
void TAddressesFilter::Clear(std::uint8_t groups, bool reload)
{
    Address = AnyText;
    AddressType.Clear(true);
    AdminUnit.Clear(true);
    ParentAddress.Clear(true);
    TDBFormFilter::Clear(groups, reload);
}

void TAddressesFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t)
{
    if (!store)
        return;
    // True only when every listed name is stored, and it stops at the first one missing. With
    // AddressTypeId and AddressTypeName but no AddressTypePos, for instance, the address type is
    // not loaded at all.
    const auto exist = [store](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!store->ValueExists(QString::fromLatin1(name)))
                return false;
        return true;
    };
    TAddressesFilter loaded(nullptr, false);
    if (exist({"Address"}))
        loaded.Address = store->ReadString(QStringLiteral("Address"));
    // ReadGuardedId both fills the pick and reports whether it took the id. As the last operand it
    // runs only when all three names exist, and a refused id keeps the text and number from being
    // read.
    if (exist({"AddressTypeId", "AddressTypeName", "AddressTypePos"})
        && ReadGuardedId(*store, QStringLiteral("AddressTypeId"), loaded.AddressType)) {
        loaded.AddressType.Text = store->ReadString(QStringLiteral("AddressTypeName"));
        loaded.AddressType.Number = store->ReadInteger(QStringLiteral("AddressTypePos"));
    }
    if (exist({"AdminUnitId", "AdminUnitName"}) && ReadGuardedId(*store, QStringLiteral("AdminUnitId"), loaded.AdminUnit))
        loaded.AdminUnit.Text = store->ReadString(QStringLiteral("AdminUnitName"));
    // A parent address counts as stored only with both its id and its name; otherwise its
    // administrative unit is skipped too.
    if (exist({"ParentAddressId", "ParentAddressName"})) {
        TAddressLUData& parent = loaded.ParentAddress;
        if (ReadGuardedId(*store, QStringLiteral("ParentAddressId"), parent))
            parent.Text = store->ReadString(QStringLiteral("ParentAddressName"));
        // The order of these tests matters: the unit's id is taken over before its name is looked
        // for, so a stored id without a name is still kept. The address's own unit above needs
        // both from the start.
        if (exist({"PAdminUnitId"}) && ReadGuardedId(*store, QStringLiteral("PAdminUnitId"), parent.AdminUnit)
            && exist({"PAdminUnitName"}))
            parent.AdminUnit.Text = store->ReadString(QStringLiteral("PAdminUnitName"));
    }
    Assign(loaded);
}

// The names written here are the ones LoadFromStore looks for, and it drops a record when a name
// it requires is absent, so a renamed value must change in both.
void TAddressesFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    if (!store || !hasMainValues(groups))
        return;
    Write(*store, QStringLiteral("Address"), Address, AnyText);
    WritePickedId(*store, QStringLiteral("AddressTypeId"), AddressType);
    Write(*store, QStringLiteral("AddressTypeName"), AddressType.Text, QString());
    Write(*store, QStringLiteral("AddressTypePos"), AddressType.Number, 0);
    WritePickedId(*store, QStringLiteral("AdminUnitId"), AdminUnit);
    Write(*store, QStringLiteral("AdminUnitName"), AdminUnit.Text, QString());
    WritePickedId(*store, QStringLiteral("ParentAddressId"), ParentAddress);
    Write(*store, QStringLiteral("ParentAddressName"), ParentAddress.Text, QString());
    // The leading P keeps the parent's unit apart from the address's own unit, since both are
    // written to the same store.
    WritePickedId(*store, QStringLiteral("PAdminUnitId"), ParentAddress.AdminUnit);
    Write(*store, QStringLiteral("PAdminUnitName"), ParentAddress.AdminUnit.Text, QString());
}

TAddressesFilter& TAddressesFilter::Assign(const TAddressesFilter& other)
{
    if (this != &other) {
        Address = other.Address;
        AddressType.Assign(other.AddressType);
        AdminUnit.Assign(other.AdminUnit);
        // The parent's nested administrative unit has no line of its own; it depends on the Assign
        // of the parent address.
        ParentAddress.Assign(other.ParentAddress);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// ---- TDocOriginalFormatsFilter ---------------------------------------------------------------

TDocOriginalFormatsFilter::TDocOriginalFormatsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedValuesFilter(dataModule, useDatabaseStore)
{
    TDBFormFilter::Clear(1, true);
}

// Resets its own three values first and then passes groups and reload past the immediate base to
// TDBFormFilter.
void TDocOriginalFormatsFilter::Clear(std::uint8_t groups, bool reload)
{
    Name = AnyText;
    Type = 0;
    ShowUnused = false;
    TDBFormFilter::Clear(groups, reload);
}

// ---- TRegistredStatReportsFilter -------------------------------------------------------------

TRegistredStatReportsFilter::TRegistredStatReportsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore)
{
}

std::unique_ptr<TDBFormFilter> TRegistredStatReportsFilter::Clone() const
{
    return CloneFilter(*this);
}

// Zero stands for the reset state of both Period and Year, and the two picks are emptied with them
// regardless of groups.
void TRegistredStatReportsFilter::Clear(std::uint8_t groups, bool reload)
{
    Org.Clear(true);
    Period = 0;
    Receive.Clear();
    StatRep.Clear(true);
    Year = 0;
    TDBFormFilter::Clear(groups, reload);
}

QString TRegistredStatReportsFilter::GetSettingsPath(bool forSaving)
{
    return FilterDefaultsPath(QStringLiteral("RegistredStatReportsFilter"), forSaving);
}

void TRegistredStatReportsFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t)
{
    if (!store)
        return;
    const auto exists = [store](const char* name) { return store->ValueExists(QString::fromLatin1(name)); };
    TRegistredStatReportsFilter loaded(nullptr, false);
    // Brings in the plain values; the organisation and the report follow separately because they
    // are taken only as complete records.
    LoadValues(loaded, *store);
    // The code is not among the required names, so an organisation stored without one still loads.
    // When the id is refused, neither name nor code is read.
    if (exists("OrgId") && exists("OrgName") && ReadGuardedId(*store, QStringLiteral("OrgId"), loaded.Org)) {
        loaded.Org.Name = store->ReadString(QStringLiteral("OrgName"));
        Read(*store, QStringLiteral("OrgCode"), loaded.Org.Code);
    }
    // The interval is required along with id and name, because it becomes the report's Kind and
    // the pick would be incomplete without it. The code stays optional, as for the organisation.
    if (exists("StatRepId") && exists("StatRepName") && exists("StatRepInterval")
        && ReadGuardedId(*store, QStringLiteral("StatRepId"), loaded.StatRep)) {
        loaded.StatRep.Name = store->ReadString(QStringLiteral("StatRepName"));
        loaded.StatRep.Kind = store->ReadInteger(QStringLiteral("StatRepInterval"));
        Read(*store, QStringLiteral("StatRepCode"), loaded.StatRep.Code);
    }
    Assign(loaded);
}

void TRegistredStatReportsFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    if (!store || !hasMainValues(groups))
        return;
    // The plain values are compared with those of a newly built filter; the fields of the picks
    // below carry their defaults in each call.
    SaveValues(*this, TRegistredStatReportsFilter(nullptr, false), *store);
    WritePickedId(*store, QStringLiteral("OrgId"), Org);
    Write(*store, QStringLiteral("OrgCode"), Org.Code, QString());
    Write(*store, QStringLiteral("OrgName"), Org.Name, QString());
    WritePickedId(*store, QStringLiteral("StatRepId"), StatRep);
    Write(*store, QStringLiteral("StatRepCode"), StatRep.Code, QString());
    Write(*store, QStringLiteral("StatRepName"), StatRep.Name, QString());
    Write(*store, QStringLiteral("StatRepInterval"), StatRep.Kind, 2);
}

TRegistredStatReportsFilter& TRegistredStatReportsFilter::Assign(const TRegistredStatReportsFilter& other)
{
    if (this != &other) {
        // Leaves out the two picks, which follow by hand. Without their lines LoadFromStore would
        // read them and then lose them in its final Assign.
        CopyValues(*this, other);
        Org.Assign(other.Org);
        StatRep.Assign(other.StatRep);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// ---- TGroupPacksFilter, TObtainingWaysFilter, TReportParamsSelectFilter ----------------------

TGroupPacksFilter::TGroupPacksFilter() : TDBSimpleHBFilter(nullptr, false)
{
}

std::unique_ptr<TDBFormFilter> TGroupPacksFilter::Clone() const
{
    return CloneFilter(*this);
}

// The pack, report and session values are copied one by one before the base's part, so a new field
// needs a line here to survive Clone as well.
TGroupPacksFilter& TGroupPacksFilter::Assign(const TGroupPacksFilter& other)
{
    if (this != &other) {
        GroupPackId = other.GroupPackId;
        ReportId = other.ReportId;
        GroupPackName = other.GroupPackName;
        GroupingSession = other.GroupingSession;
        TDBSimpleHBFilter::Assign(other);
    }
    return *this;
}

TObtainingWaysFilter::TObtainingWaysFilter() : TDBSimpleHBFilter(nullptr, false)
{
}

// The records it points to stay the cards' own: the copy points to the same ones.
std::unique_ptr<TDBFormFilter> TObtainingWaysFilter::Clone() const
{
    // Built field by field rather than through CloneFilter, so each new member needs its own line
    // here or the copy keeps that member's initial value.
    auto copy = std::make_unique<TObtainingWaysFilter>();
    copy->TDBSimpleHBFilter::Assign(*this);
    // The copy starts without a template store, so it does not share the one this filter uses.
    copy->TemplateStore = nullptr;
    // Only the pointers are copied, so the records must live at least as long as the copy that
    // refers to them.
    copy->ComplaintRecord = ComplaintRecord;
    copy->IncomingDocRecord = IncomingDocRecord;
    copy->Modified = Modified;
    copy->FirstDate = FirstDate;
    copy->ResultText = ResultText;
    copy->LastDate = LastDate;
    copy->WaysCount = WaysCount;
    copy->CorrespondentPick = CorrespondentPick;
    copy->RightsReadOnly = RightsReadOnly;
    copy->CardReadOnly = CardReadOnly;
    copy->CardViewOnly = CardViewOnly;
    return copy;
}

TReportParamsSelectFilter::TReportParamsSelectFilter() : TDBFormFilter(nullptr, false)
{
}

std::unique_ptr<TDBFormFilter> TReportParamsSelectFilter::Clone() const
{
    return CloneFilter(*this);
}

// An empty name and kind 0 mean that no report is chosen; both are reset whatever groups holds.
void TReportParamsSelectFilter::Clear(std::uint8_t groups, bool reload)
{
    ReportKind = 0;
    ReportName.clear();
    TDBFormFilter::Clear(groups, reload);
}

// The self-check makes assigning a filter to itself a no-op, and the base's part is copied last,
// as in the other filters here.
TReportParamsSelectFilter& TReportParamsSelectFilter::Assign(const TReportParamsSelectFilter& other)
{
    if (this != &other) {
        ReportKind = other.ReportKind;
        ReportName = other.ReportName;
        TDBFormFilter::Assign(other);
    }
    return *this;
}
