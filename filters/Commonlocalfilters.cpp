/*
 * Implements search filters for tasks, task documents, the user action log and document originals:
 * resetting them, copying them and keeping them in a settings store. The LoadFromStore methods
 * fill a temporary filter first and hand it to Assign at the end, so the live object changes in
 * one step. In several classes the values that describe the calling context, such as the document
 * or record at hand, are not set by Clear and travel by CarryOver or Assign instead. The action
 * log selector also turns its values into an SQL condition, and a free function compares a shown
 * originals mark with a filter's count.
 */
#include "filters/Commonlocalfilters.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "platform/IBQuery.h"

#include <cmath>

using namespace rz::filtervalues;

namespace {

// In an SQL LIKE pattern the percent sign stands for any run of characters, so it serves as the
// reset value of the text fields below.
const QString AnyText = QStringLiteral("%");

// The groups argument is a set of bits, so a caller may ask for main values, extended values or
// both; 0 asks for neither.
bool hasMainValues(unsigned groups) { return (groups & fvgMainValues) != 0; }
bool hasExtendedValues(unsigned groups) { return (groups & fvgExtendedValues) != 0; }

// The one byte of a binary value, when the value is there.
bool readByte(TBaseRegistryController& store, const QString& name, std::uint8_t& value)
{
    // A missing name returns false and leaves the caller's variable as it was, so a default set
    // beforehand survives.
    if (!store.ValueExists(name))
        return false;
    std::uint8_t byte = 0;
    store.ReadBinaryData(name, &byte, 1);
    value = byte;
    return true;
}

void writeByte(TBaseRegistryController& store, const QString& name, std::uint8_t value)
{
    store.WriteBinaryData(name, &value, 1);
}

// A date and a time of day in quotes, as SQL reads them.
QString quotedDate(TDateTime day) { return u'\'' + SqlDateText(day) + u'\''; }
QString quotedTime(TDateTime time) { return u'\'' + SqlTimeText(time) + u'\''; }

} // namespace

// ---- TExtTaskDocsFilter ----------------------------------------------------------------------

TExtTaskDocsFilter::TExtTaskDocsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    // The qualified call picks this class's own Clear, whatever a derived class may define.
    TExtTaskDocsFilter::Clear(1, true);
}

// ---- TExtTasksFilter -------------------------------------------------------------------------

TExtTasksFilter::TExtTasksFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedExtendedPart(dataModule, useDatabaseStore)
{
    TExtTasksFilter::Clear(1, true);
}

// ---- TComplexTasksFilter ---------------------------------------------------------------------

TComplexTasksFilter::TComplexTasksFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore), DocsPart(dataModule, useDatabaseStore),
      TasksPart(dataModule, useDatabaseStore)
{
}

std::unique_ptr<TDBFormFilter> TComplexTasksFilter::Clone() const
{
    return CloneFilter(*this);
}

void TComplexTasksFilter::Clear(std::uint8_t groups, bool reload)
{
    // The parts and the base get the same arguments, so one call resets the whole filter.
    DocsPart.Clear(groups, reload);
    TasksPart.Clear(groups, reload);
    TDBFormFilter::Clear(groups, reload);
}

void TComplexTasksFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t groups)
{
    if (!store)
        return;
    // The parts are read into a new filter, so the present choices are replaced rather than
    // merged, and an exception during reading leaves this object unchanged.
    TComplexTasksFilter loaded(nullptr, false);
    LoadParts(*store, groups,
              {{QStringLiteral("ExtDocsFilter"), &loaded.DocsPart}, {QStringLiteral("ExtTasksFilter"), &loaded.TasksPart}});
    Assign(loaded);
}

void TComplexTasksFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    // There are no main values to write here: a call without the extended bit leaves the store
    // untouched.
    if (!store || !hasExtendedValues(groups))
        return;
    // The two names must stay the same as in LoadFromStore, or the saved parts would not be found
    // again.
    SaveParts(*store, groups, {{QStringLiteral("ExtDocsFilter"), &DocsPart}, {QStringLiteral("ExtTasksFilter"), &TasksPart}});
}

TComplexTasksFilter& TComplexTasksFilter::Assign(const TComplexTasksFilter& other)
{
    if (this != &other) {
        DocsPart.Assign(other.DocsPart);
        TasksPart.Assign(other.TasksPart);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// Either part is enough to make the filter active; values held by the base class do not count.
bool TComplexTasksFilter::IsActive() const
{
    return DocsPart.IsActive() || TasksPart.IsActive();
}

// ---- TTasksFilter ----------------------------------------------------------------------------

TTasksFilter::TTasksFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore), Extended(dataModule, useDatabaseStore)
{
    // Extended is already constructed when this body runs, so Clear can reset it too; groups 1 is
    // nonzero and therefore includes it.
    TTasksFilter::Clear(1, false);
}

std::unique_ptr<TDBFormFilter> TTasksFilter::Clone() const
{
    return CloneFilter(*this);
}

void TTasksFilter::Clear(std::uint8_t groups, bool reload)
{
    DirectFrom = 1;
    DocCorrespondent = AnyText;
    DocNumber.clear();
    DocDate.Clear();
    Executive.Clear(true);
    ExecutiveClass = 0;
    // Groups 0 leaves Extended as it was, so the main values can be reset on their own. Otherwise
    // it is reset with fixed arguments, and the caller's reload reaches only the base class.
    if (groups != 0)
        Extended.Clear(1, true);
    TaskExecuteDate.Clear();
    Manager.Clear(true);
    TaskStages = 31;
    TaskDate.Clear();
    TDBFormFilter::Clear(groups, reload);
}

QString TTasksFilter::GetSettingsPath(bool forSaving)
{
    return FilterDefaultsPath(QStringLiteral("TasksFilter"), forSaving);
}

void TTasksFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t groups)
{
    if (!store)
        return;
    TTasksFilter loaded(nullptr, false);
    // Assign at the end also copies what CarryOver covers. Putting this object's document, journal
    // parameters, open mode and flags into the temporary first keeps them; without this step
    // loading would replace them with those of a new filter.
    loaded.CarryOver(*this);
    LoadValues(loaded, *store);
    // A name is read only for a picked record.
    loaded.Executive.LoadFromStore(store, QStringLiteral("ExecutiveId"), Variant(), varInteger);
    if (loaded.Executive.HasValue())
        loaded.Executive.LoadValueFromStore(store, 0, Variant(), varUString, QStringLiteral("ExecutiveName"));
    loaded.Manager.LoadFromStore(store, QStringLiteral("ManagerId"), Variant(), varInteger);
    if (loaded.Manager.HasValue())
        loaded.Manager.LoadValueFromStore(store, 0, Variant(), varUString, QStringLiteral("ManagerName"));
    // Groups 0 keeps the present extended choices, which must be copied into the temporary because
    // Assign copies Extended as well. Any other value, even one with just the main bit, reads them
    // from the sub-key.
    if (groups == 0)
        loaded.Extended.Assign(Extended);
    else
        LoadFromSubKey(*store, QStringLiteral("ExtTasksFilter"), [&] { loaded.Extended.LoadFromStore(store, 1); });
    Assign(loaded);
}

void TTasksFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    // The main bit is required for everything below, so asking for extended values alone writes
    // nothing. With the main bit alone, the extended sub-key is left as it was.
    if (!store || !hasMainValues(groups))
        return;
    SaveValues(*this, TTasksFilter(nullptr, false), *store);
    // LoadFromStore reads these same names, the id first and then its display name, so a renaming
    // has to be made in both methods.
    Executive.SaveToStore(store, QStringLiteral("ExecutiveId"));
    Executive.SaveValueToStore(store, 0, QStringLiteral("ExecutiveName"));
    Manager.SaveToStore(store, QStringLiteral("ManagerId"));
    Manager.SaveValueToStore(store, 0, QStringLiteral("ManagerName"));
    if (hasExtendedValues(groups))
        SaveInSubKey(*store, QStringLiteral("ExtTasksFilter"), [&] { Extended.SaveToStore(groups, store); });
}

TTasksFilter& TTasksFilter::Assign(const TTasksFilter& other)
{
    if (this != &other) {
        CopyValues(*this, other);
        Executive.Assign(other.Executive);
        Manager.Assign(other.Manager);
        Extended.Assign(other.Extended);
        CarryOver(other);
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// Copies the values that Clear does not set in this class. Assign needs it for a full copy and
// LoadFromStore to keep them through a load, so a new field of this sort belongs here.
void TTasksFilter::CarryOver(const TTasksFilter& other)
{
    FilterControlsMask = other.FilterControlsMask;
    Document.Assign(other.Document);
    JournalParams.Assign(other.JournalParams);
    OpenMode = other.OpenMode;
    Changed = other.Changed;
}

// ---- TTaskStagesFilter -----------------------------------------------------------------------

TTaskStagesFilter::TTaskStagesFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore)
{
    TTaskStagesFilter::Clear(1, true);
}

std::unique_ptr<TDBFormFilter> TTaskStagesFilter::Clone() const
{
    return CloneFilter(*this);
}

// Unlike the reset of TTasksFilter, this one restores its own fields whatever groups says,
// TaskData, ReadOnly and Changed included. A caller has to set such values after the reset, not
// before.
void TTaskStagesFilter::Clear(std::uint8_t groups, bool reload)
{
    TaskStageType = 0;
    ExecutiveStagesMap = 0;
    ExecutiveStageDates.Clear();
    Changed = false;
    ManagerStagesMap = 0;
    ManagerTermChangesMap = 0;
    ManagerStageDates.Clear();
    OnLineAccounting = false;
    LoadTaskHeader = false;
    SkipComplQuestionId.Clear();
    IgnoreClosedDocs = false;
    ReadOnly = false;
    TaskData.Clear(false);
    TaskPartParams = 0;
    PartsViewName = QStringLiteral("TASK_PARTS_VIEW");
    LimitedMode = false;
    TDBFormFilter::Clear(groups, reload);
}

// ---- TTaskDocumentsFilter --------------------------------------------------------------------

TTaskDocumentsFilter::TTaskDocumentsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedValuesFilter(dataModule, useDatabaseStore)
{
    TTaskDocumentsFilter::Clear(1, true);
}

void TTaskDocumentsFilter::Clear(std::uint8_t groups, bool reload)
{
    AcceptedFilter = 1;
    AuthorTypes = 1;
    Changed = false;
    LastOnly = true;
    Types = 0;
    TDBFormFilter::Clear(groups, reload);
}

// Clear does not set ObjectData, ObjectType or TaskDocumentsList. Changed is handled in both
// methods, so carrying over after a reset brings back the other filter's flag.
void TTaskDocumentsFilter::CarryOver(const TTaskDocumentsFilter& other)
{
    Changed = other.Changed;
    ObjectData.Assign(other.ObjectData);
    ObjectType = other.ObjectType;
    TaskDocumentsList = other.TaskDocumentsList;
}

// ---- TTaskDocumentsRegFilter -----------------------------------------------------------------

TTaskDocumentsRegFilter::TTaskDocumentsRegFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedValuesFilter(dataModule, useDatabaseStore)
{
    TTaskDocumentsRegFilter::Clear(1, true);
}

void TTaskDocumentsRegFilter::Clear(std::uint8_t groups, bool reload)
{
    LastOnly = true;
    LinkedDocContent = AnyText;
    LinkedDocCorr = AnyText;
    // A number is sought as typed: its edit starts empty, not with the pattern of any text.
    LinkedDocNum.clear();
    LinkedDocTerm.Clear();
    TaskDocContent = AnyText;
    TaskDocNum.clear();
    TaskDocTerm.Clear();
    TaskDocType = 0;
    TDBFormFilter::Clear(groups, reload);
}

// Clear sets none of these link values, so a reset empties the search without losing them.
void TTaskDocumentsRegFilter::CarryOver(const TTaskDocumentsRegFilter& other)
{
    LinkTarget.Assign(other.LinkTarget);
    LinkTargetKind = other.LinkTargetKind;
    LinkMode = other.LinkMode;
    LinkTexts = other.LinkTexts;
}

// ---- TUserActionsFilter ----------------------------------------------------------------------

TUserActionsFilter::TUserActionsFilter() : TDBFormFilter(nullptr, false)
{
}

std::unique_ptr<TDBFormFilter> TUserActionsFilter::Clone() const
{
    return CloneFilter(*this);
}

void TUserActionsFilter::Clear(std::uint8_t groups, bool reload)
{
    Content = AnyText;
    ActionsTerm.Clear();
    // LoadFromStore falls back to this same set when it reads a 0, so the two places have to be
    // changed together.
    Actions = uakAddition | uakEdit | uakPrinting;
    User.Clear(true);
    TDBFormFilter::Clear(groups, reload);
}

void TUserActionsFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t)
{
    if (!store)
        return;
    TUserActionsFilter loaded;
    // The copy comes first and the reset second. In the opposite order the copy would overwrite
    // the defaults, and a Content or Actions value absent from the store would keep its old
    // setting.
    loaded.Assign(*this);
    loaded.Clear(1, true);
    if (store->ValueExists(QStringLiteral("Content")))
        loaded.Content = store->ReadString(QStringLiteral("Content"));
    loaded.ActionsTerm.Load(store, QStringLiteral("ActionsTerm"));
    loaded.User.LoadFromStore(store, QStringLiteral("UserId"), Variant(), varInteger);
    if (loaded.User.HasValue())
        loaded.User.LoadValueFromStore(store, 0, Variant(), varUString, QStringLiteral("UserName"));
    // No kind at all would list nothing and leave the log's query without alternatives: a
    // stored 0 counts as the default.
    if (readByte(*store, QStringLiteral("Actions"), loaded.Actions) && loaded.Actions == 0)
        loaded.Actions = uakAddition | uakEdit | uakPrinting;
    Assign(loaded);
}

void TUserActionsFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    // Any nonzero groups writes the whole filter; the values are not divided into main and
    // extended here.
    if (!store || groups == 0)
        return;
    store->WriteString(QStringLiteral("Content"), Content);
    ActionsTerm.Save(store, QStringLiteral("ActionsTerm"));
    User.SaveToStore(store, QStringLiteral("UserId"));
    User.SaveValueToStore(store, 0, QStringLiteral("UserName"));
    writeByte(*store, QStringLiteral("Actions"), Actions);
}

TUserActionsFilter& TUserActionsFilter::Assign(const TUserActionsFilter& other)
{
    if (this != &other) {
        ActionsTerm = other.ActionsTerm;
        Content = other.Content;
        Actions = other.Actions;
        User.Assign(other.User);
        // Clear and the store leave these four out, so copying them here is what lets them survive
        // LoadFromStore.
        ObjectId = other.ObjectId;
        ObjectName = other.ObjectName;
        ObjectWide = other.ObjectWide;
        RecordId = other.RecordId;
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// ---- TUserActionsSelectorFilter --------------------------------------------------------------

TUserActionsSelectorFilter::TUserActionsSelectorFilter() : TDBFormFilter(nullptr, false)
{
}

std::unique_ptr<TDBFormFilter> TUserActionsSelectorFilter::Clone() const
{
    return CloneFilter(*this);
}

void TUserActionsSelectorFilter::Clear(std::uint8_t groups, bool reload)
{
    Content.Clear();
    Users.Clear();
    ActionsTerm.Clear();
    // Here 0 means no restriction by kind, as IsActive and GetCondition treat it, whereas
    // TUserActionsFilter replaces a stored 0 with its default set.
    Actions = 0;
    TDBFormFilter::Clear(groups, reload);
}

void TUserActionsSelectorFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t)
{
    if (!store)
        return;
    TUserActionsSelectorFilter loaded;
    loaded.Content.LoadFromStore(store, QStringLiteral("Content"));
    loaded.ActionsTerm.Load(store, QStringLiteral("ActionsTerm"));
    // The result can be ignored: with no stored byte the new filter's value stays, and a stored 0
    // is a valid choice.
    readByte(*store, QStringLiteral("Actions"), loaded.Actions);
    loaded.Users.LoadFromStore(store, QStringLiteral("Users"));
    Assign(loaded);
}

void TUserActionsSelectorFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    if (!store || groups == 0)
        return;
    Content.SaveToStore(store, QStringLiteral("Content"));
    ActionsTerm.Save(store, QStringLiteral("ActionsTerm"));
    writeByte(*store, QStringLiteral("Actions"), Actions);
    Users.SaveToStore(store, QStringLiteral("Users"));
}

TUserActionsSelectorFilter& TUserActionsSelectorFilter::Assign(const TUserActionsSelectorFilter& other)
{
    if (this != &other) {
        Content = other.Content;
        ActionsTerm = other.ActionsTerm;
        Actions = other.Actions;
        Users = other.Users;
        TDBFormFilter::Assign(other);
    }
    return *this;
}

// One restriction is enough. Any nonzero Actions counts, even addition and edit together, for
// which GetCondition adds no type test.
bool TUserActionsSelectorFilter::IsActive() const
{
    return Content.HasSelection() || IsSet(ActionsTerm, MomentTest) || Actions != 0 || Users.HasSelection();
}

// Builds an EXISTS test that keeps a record when the log holds at least one action on it meeting
// all the added clauses at once. An inactive filter or an empty name gives an empty string, so a
// caller has to check for that before joining the result with AND.
QString TUserActionsSelectorFilter::GetCondition(const QString& tableName, const QString& idField) const
{
    if (!IsActive() || tableName.isEmpty() || idField.isEmpty())
        return {};
    // The table name goes in as a quoted text value, while idField is inserted as it stands, since
    // it refers to a column of the outer query. Qualify it with the outer table, so that it does
    // not resolve to a column of A or O. The parenthesis opened here is closed by the return.
    QString s = QStringLiteral("EXISTS(SELECT * FROM SYS_ACTIONS_LOG_VIEW A LEFT JOIN SYS_PHISICAL_OBJECTS_VIEW O "
                               "ON A.PHIS_OBJECT_ID=O.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME=")
                + QuoteSearchText(tableName, TSqlTrimMode::None) + QStringLiteral(" AND A.RECORD_ID=") + idField;
    if (Users.HasSelection())
        s += QStringLiteral(" AND ") + Users.BuildCondition(QStringLiteral("A.USER_ID"), false);
    // With uakEdit alone this appends AND ACTION_TYPE=2, and with uakAddition alone AND
    // ACTION_TYPE=1. For 0 or for both together no type clause is added.
    if (Actions != 0 && Actions != (uakAddition | uakEdit))
        s += QStringLiteral(" AND ACTION_TYPE=") + ((Actions & uakAddition) ? u'1' : u'2');
    // The date bounds compare the action's date and the time bounds its time of day, each on its
    // own.
    const auto addBounds = [&s](TDateTime moment, const char* dateOperator, const char* timeOperator) {
        // A moment of 0 means the bound is not set.
        if (moment == 0)
            return;
        // The whole part is the day and the fraction the time: 45000.75 gives day 45000 and time
        // 0.75, which is 18:00. Truncation goes toward zero and fabs drops the sign, so -1.25
        // gives day -1 and time 0.25, which is 06:00.
        const TDateTime day = std::trunc(moment);
        const TDateTime time = std::fabs(moment - day);
        // A bare time such as 0.5 has day 0 and adds just the time test; a whole day such as 45000
        // adds just the date test.
        if (day != 0)
            s += QStringLiteral(" AND ACTION_DATE") + QLatin1String(dateOperator) + quotedDate(day);
        if (time != 0)
            s += QStringLiteral(" AND ACTION_TIME") + QLatin1String(timeOperator) + quotedTime(time);
    };
    // The start day is included and the stop day is not, while both times are included. A start of
    // 45000 and a stop of 45002 therefore cover the days 45000 and 45001.
    addBounds(ActionsTerm.StartTerm, ">=", ">=");
    addBounds(ActionsTerm.StopTerm, "<", "<=");
    // Only the first 1024 characters of the text are compared, so a match further on is not found.
    if (Content.HasSelection())
        s += QStringLiteral(" AND ") + Content.BuildCondition(QStringLiteral("SUBSTRING(ADD_ACTION_INFO FROM 1 FOR 1024)"), true);
    return s + u')';
}

// ---- TDocOriginalsFilter ---------------------------------------------------------------------

TDocOriginalsFilter::TDocOriginalsFilter() : TDocOriginalsFilter(nullptr, false)
{
}

// The default constructor delegates here, so both ways of construction end with the same reset.
TDocOriginalsFilter::TDocOriginalsFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TListedValuesFilter(dataModule, useDatabaseStore)
{
    TDocOriginalsFilter::Clear(1, true);
}

void TDocOriginalsFilter::Clear(std::uint8_t groups, bool reload)
{
    Name = AnyText;
    Type = 0;
    TDBFormFilter::Clear(groups, reload);
}

// Copies what Clear does not set: the document's data, the two mail members, the captions and the
// flags. Name and Type, the two values Clear does set, are not copied here.
void TDocOriginalsFilter::CarryOver(const TDocOriginalsFilter& other)
{
    DocumentText = other.DocumentText;
    ReferenceDate = other.ReferenceDate;
    EditableSince = other.EditableSince;
    Changed = other.Changed;
    OriginalsCount = other.OriginalsCount;
    MailFiller = other.MailFiller;
    MailSentHandler = other.MailSentHandler;
    DocumentId = other.DocumentId;
    DocumentKind = other.DocumentKind;
    Caption = other.Caption;
    DefaultName = other.DefaultName;
    ReadOnly = other.ReadOnly;
}

// ---- TCategoryItemsSelectFilter --------------------------------------------------------------

TCategoryItemsSelectFilter::TCategoryItemsSelectFilter() : TDBFormFilter(nullptr, false)
{
}

std::unique_ptr<TDBFormFilter> TCategoryItemsSelectFilter::Clone() const
{
    return CloneFilter(*this);
}

void TCategoryItemsSelectFilter::Clear(std::uint8_t groups, bool reload)
{
    // A reset also drops the kind, so OpenCategoryItemsHandbook sets it after construction; anyone
    // who clears the filter has to set it again.
    CategoryKind = 0;
    TDBFormFilter::Clear(groups, reload);
}

// Tells whether the originals mark in the documents query disagrees with the filter's count. It
// answers false when nothing was changed, when the query is absent or not active, or when it has
// no ORIGINALS field, so a true result means there was a mark to compare.
bool OriginalsMarkIsStale(const TDocOriginalsFilter& filter, TIBQuery* documents, const QString& sign)
{
    if (!filter.Changed || !documents || !documents->Active())
        return false;
    TField* originals = documents->FindField(QStringLiteral("ORIGINALS"));
    if (!originals)
        return false;
    // The mark counts as shown only when the field equals the sign exactly. With 2 originals and
    // no sign the result is true, with 0 originals and the sign it is true as well, and with 3
    // originals and the sign it is false.
    const bool shown = originals->AsString() == sign;
    return shown != (filter.OriginalsCount > 0);
}
