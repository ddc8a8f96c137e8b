/*
 * Builds the table that the storage and clone tests loop over, one entry for each filter record.
 * Small functions and templates pair a record class with a group mask and a fill routine, and
 * CaseOf hides the class behind the common TDBFormFilter interface. A test then calls make, fill
 * with a seed, and SaveToStore with the mask, so a wrong mask or an unfilled value weakens the
 * tests without failing to compile. Nested parts get shifted seeds, which keeps their texts and
 * numbers apart from those of the outer record.
 */
#include "FilterCases.h"

namespace filtertest {

// The filler counts up from its seed, so the steps of 100 keep the parts distinct while each uses
// fewer than 100 counted values. With seed 1 the first counted value is number 2 in the complaints
// part, 102 in the questions part and 202 in the tasks part. Flags and byte sets ignore the seed.
void FillComposite(TComplexCQFilter& f, int seed)
{
    FillValues(f.ComplaintsPart, seed);
    FillValues(f.QuestionsPart, seed + 100);
    FillValues(f.TasksPart, seed + 200);
}

void FillComposite(TComplexIncDocFilter& f, int seed)
{
    FillValues(f.DocsPart, seed);
    FillValues(f.TasksPart, seed + 200);
}

void FillComposite(TComplexTasksFilter& f, int seed)
{
    FillValues(f.DocsPart, seed);
    FillValues(f.TasksPart, seed + 200);
}

namespace {

// Fill a fresh record once: the filler inverts each flag, so a second pass would put the flags
// back at their defaults.
template <class F> std::function<void(F&, int)> valuesOnly()
{
    return [](F& f, int seed) { FillValues(f, seed); };
}

template <class F> std::function<void(F&, int)> compositeOnly()
{
    return [](F& f, int seed) { FillComposite(f, seed); };
}

// For records whose extended part is itself a composite. With seed 3 the extended parts start from
// 503 and up, clear of the outer values that count from 3.
template <class F> std::function<void(F&, int)> valuesAndExtended()
{
    return [](F& f, int seed) {
        FillValues(f, seed);
        FillComposite(f.ExtendedFilter, seed + 500);
    };
}

// The pointer leads into the record itself, so it is valid as long as the record lives and must
// not be deleted.
template <class F> std::function<TDBFormFilter*(F&)> extendedFilter()
{
    return [](F& f) -> TDBFormFilter* { return &f.ExtendedFilter; };
}

// Initialised at program start, so the table has to be built at run time, not from a static
// initialiser in another source file, where this text might still be empty.
const QString Name = QStringLiteral("Коваленко Ірина");

FilterCase roradozuro()
{
    // Mask 3 joins group 1, the main values, with group 2, the extended part. The storage tests
    // also save the two groups separately to check that clearing one leaves the other.
    return CaseOf<TRoradozuroFilter>("TRoradozuroFilter", 3, valuesAndExtended<TRoradozuroFilter>(),
                                     extendedFilter<TRoradozuroFilter>(), "RoradozuroFilter");
}

FilterCase prerecords()
{
    return CaseOf<TPrerecordsFilter>(
        "TPrerecordsFilter", 1,
        [](TPrerecordsFilter& f, int seed) {
            FillValues(f, seed);
            // Each pick gets a different base key, so two swapped picks show up in a dump: seed 3
            // gives 15 here and 43 for the reception.
            FillPick(f.Official, 12 + seed, Name);
            FillPick(f.Reception, 40 + seed, QStringLiteral("05.03.2024 10:00"));
        },
        {}, "PrerecordsFilter");
}

FilterCase incoming()
{
    return CaseOf<TIncomeDocumentsFilter>(
        "TIncomeDocumentsFilter", 3,
        [](TIncomeDocumentsFilter& f, int seed) {
            FillValues(f, seed);
            FillComposite(f.ExtendedFilter, seed + 500);
        },
        extendedFilter<TIncomeDocumentsFilter>(), "IncomingDocsFilter");
}

FilterCase outgoing()
{
    return CaseOf<TOutgoingDocFilter>(
        "TOutgoingDocFilter", 3,
        [](TOutgoingDocFilter& f, int seed) {
            FillValues(f, seed);
            FillPick(f.Correspondent, 7 + seed, QStringLiteral("Міська рада"));
            FillPick(f.DocType, 8 + seed, QStringLiteral("Лист"));
            FillPick(f.Official, 9 + seed, Name);
            // This extended part has a value list of its own and no sub-parts, hence FillValues
            // where the composites need FillComposite.
            FillValues(f.ExtendedFilter, seed + 500);
        },
        extendedFilter<TOutgoingDocFilter>(), "OutgoingDocsFilter");
}

FilterCase dispositive()
{
    return CaseOf<TDispositiveDocFilter>(
        "TDispositiveDocFilter", 3,
        [](TDispositiveDocFilter& f, int seed) {
            FillValues(f, seed);
            FillPick(f.DocType, 8 + seed, QStringLiteral("Розпорядження"));
            FillPick(f.Official, 9 + seed, Name);
            FillValues(f.ExtendedFilter, seed + 500);
        },
        // The official's name is written whatever it holds, and read as empty when missing.
        extendedFilter<TDispositiveDocFilter>(), "DispositiveDocsFilter", {QStringLiteral("OfficialName")});
}

FilterCase categoryItems()
{
    return CaseOf<TCategoryItemsFilter>("TCategoryItemsFilter", 1, valuesOnly<TCategoryItemsFilter>(), {},
                                        "CategoryItemsFilter");
}

FilterCase statReports()
{
    return CaseOf<TRegistredStatReportsFilter>(
        "TRegistredStatReportsFilter", 1,
        [](TRegistredStatReportsFilter& f, int seed) {
            FillValues(f, seed);
            // The seed moves the two keys alone; names, codes and the kind stay the same for every
            // seed.
            f.Org.Key = 31 + seed;
            f.Org.Name = QStringLiteral("Управління освіти");
            f.Org.Code = QStringLiteral("УО-1");
            f.StatRep.Key = 32 + seed;
            f.StatRep.Name = QStringLiteral("Звіт про звернення");
            f.StatRep.Code = QStringLiteral("1-ЗГ");
            f.StatRep.Kind = 3;
        },
        {}, "RegistredStatReportsFilter");
}

FilterCase tasks()
{
    return CaseOf<TTasksFilter>(
        "TTasksFilter", 3,
        [](TTasksFilter& f, int seed) {
            FillValues(f, seed);
            FillPick(f.Executive, 21 + seed, Name);
            FillPick(f.Manager, 22 + seed, QStringLiteral("Бондар Олег"));
            // The member is called Extended here, so the shared extendedFilter template does not
            // fit and the case passes its own accessor below.
            FillComposite(f.Extended, seed + 500);
        },
        [](TTasksFilter& f) -> TDBFormFilter* { return &f.Extended; }, "TasksFilter");
}

} // namespace

// Every entry needs a defaults key, because the settings dialog test appends it to the registry
// path it opens.
std::vector<FilterCase> RegisterFilters()
{
    return {categoryItems(), roradozuro(), prerecords(), tasks(), dispositive(), incoming(), outgoing(), statReports()};
}

std::vector<FilterCase> AllStoredFilters()
{
    // Names must stay unique across the whole list, since a lookup by name returns the first
    // match.
    std::vector<FilterCase> all = RegisterFilters();
    // An extended part tested as a record of its own saves under group 2, so mask 1 would not
    // cover its values.
    all.push_back(CaseOf<TExtRoradozuroFilter>("TExtRoradozuroFilter", 2, valuesOnly<TExtRoradozuroFilter>()));
    all.push_back(CaseOf<TExtComplQuestionsFilter>("TExtComplQuestionsFilter", 2, valuesOnly<TExtComplQuestionsFilter>()));
    all.push_back(CaseOf<TComplexCQFilter>("TComplexCQFilter", 2, compositeOnly<TComplexCQFilter>()));
    all.push_back(CaseOf<TComplDataExportFilter>("TComplDataExportFilter", 3, valuesAndExtended<TComplDataExportFilter>(),
                                                 extendedFilter<TComplDataExportFilter>()));
    all.push_back(CaseOf<TExtIncomeDocFilter>("TExtIncomeDocFilter", 2, valuesOnly<TExtIncomeDocFilter>()));
    all.push_back(CaseOf<TComplexIncDocFilter>("TComplexIncDocFilter", 2, compositeOnly<TComplexIncDocFilter>()));
    all.push_back(CaseOf<TIncomingDataExportFilter>("TIncomingDataExportFilter", 3,
                                                    valuesAndExtended<TIncomingDataExportFilter>(),
                                                    extendedFilter<TIncomingDataExportFilter>()));
    all.push_back(CaseOf<TComplexOutDocFilter>("TComplexOutDocFilter", 2, valuesOnly<TComplexOutDocFilter>()));
    all.push_back(CaseOf<TComplexDispDocFilter>("TComplexDispDocFilter", 2, valuesOnly<TComplexDispDocFilter>()));
    all.push_back(CaseOf<TMailingListTemplateFilter>("TMailingListTemplateFilter", 1, [](TMailingListTemplateFilter& f, int seed) {
        // The last percent sign is literal text: seed 3 gives a mask ending in "3%".
        f.SearchMask = QStringLiteral("Шаблон %1%").arg(seed);
        f.StateFlag = true;
    }));
    all.push_back(CaseOf<TAddressesFilter>("TAddressesFilter", 1, [](TAddressesFilter& f, int seed) {
        f.Address = QStringLiteral("Хрещатик %1").arg(seed);
        // Four different keys, one of them nested two levels down, let a copy that mixes up or
        // drops a level be noticed. Seed 3 gives 6, 7, 8 and 9.
        f.AddressType.Key = 3 + seed;
        f.AddressType.Text = QStringLiteral("вулиця");
        f.AddressType.Number = 2;
        f.AdminUnit.Key = 4 + seed;
        f.AdminUnit.Text = QStringLiteral("Печерський район");
        f.ParentAddress.Key = 5 + seed;
        f.ParentAddress.Text = QStringLiteral("Київ");
        f.ParentAddress.AdminUnit.Key = 6 + seed;
        f.ParentAddress.AdminUnit.Text = QStringLiteral("м. Київ");
    }));
    all.push_back(CaseOf<TDocOriginalFormatsFilter>("TDocOriginalFormatsFilter", 1, valuesOnly<TDocOriginalFormatsFilter>()));
    all.push_back(CaseOf<TGroupPacksFilter>("TGroupPacksFilter", 1, [](TGroupPacksFilter& f, int seed) {
        f.SearchMask = QStringLiteral("Пакет %1%").arg(seed);
        f.StateFlag = true;
    }));
    all.push_back(CaseOf<TExtTaskDocsFilter>("TExtTaskDocsFilter", 2, valuesOnly<TExtTaskDocsFilter>()));
    all.push_back(CaseOf<TExtTasksFilter>("TExtTasksFilter", 2, valuesOnly<TExtTasksFilter>()));
    all.push_back(CaseOf<TComplexTasksFilter>("TComplexTasksFilter", 2, compositeOnly<TComplexTasksFilter>()));
    all.push_back(CaseOf<TTaskDocumentsFilter>("TTaskDocumentsFilter", 1, valuesOnly<TTaskDocumentsFilter>()));
    all.push_back(CaseOf<TTaskDocumentsRegFilter>("TTaskDocumentsRegFilter", 1, valuesOnly<TTaskDocumentsRegFilter>()));
    all.push_back(CaseOf<TUserActionsFilter>(
        "TUserActionsFilter", 1,
        [](TUserActionsFilter& f, int seed) {
            f.Content = QStringLiteral("адрес%1%").arg(seed);
            // The start has a time of day and the end has none; seed 1 gives 45001.5 to 45031.0.
            f.ActionsTerm = {45000.5 + seed, 45030.0 + seed};
            f.Actions = std::uint8_t(uakDeletion | uakEdit);
            FillPick(f.User, 101 + seed, Name);
        },
        {}, {}, {QStringLiteral("Content"), QStringLiteral("Actions")}));
    all.push_back(CaseOf<TUserActionsSelectorFilter>(
        "TUserActionsSelectorFilter", 1,
        [](TUserActionsSelectorFilter& f, int seed) {
            // The filler is called by hand, with one counter running through both selections: seed
            // 3 gives "4,1004" for the content and "5,1005" for the users. Its third argument is
            // required by the signature but ignored, so one dummy serves both calls.
            ValueFiller filler{seed};
            THardMultiSelectorData unused;
            // The cast picks the selection overload; the filler still checks the real type,
            // setting AsLike on a flexible selection and OtherCheck on any other.
            filler("Content", static_cast<THardMultiSelectorData&>(f.Content), unused);
            filler("Users", f.Users, unused);
            f.ActionsTerm = {45000.5 + seed, 45030.0 + seed};
            f.Actions = uakEdit;
        },
        {}, {}, {QStringLiteral("Actions")}));
    all.push_back(CaseOf<TDocOriginalsFilter>("TDocOriginalsFilter", 1, [](TDocOriginalsFilter& f, int seed) {
        f.Name = QStringLiteral("Скан %1%").arg(seed);
        f.Type = 2;
    }));
    return all;
}

}
