#pragma once
// The filter-state records of the windows that list appeals and documents, of the handbooks and
// of the windows opened with parameters:
//  - the appeals register's filter with its extended selection (appeal, question and task
//    parts), the pre-registration register's, the appeals export window's and the earlier
//    appeals selector's;
//  - the incoming, outgoing and dispositive registers' filters with their extended selections,
//    the incoming export window's and the mailing-list templates handbook's;
//  - the data-by-categories, addresses and original formats handbooks', the received
//    statistical reports register's, and the opening parameters of the group packs, obtaining
//    ways and report parameters windows.
//
// The contract of Commonlocalfilters.h holds for all. The register filters keep their main
// values under a defaults key of their own ("AppSettings\FilterSettings\<name>", edited by the
// settings dialog and read back by Clear with reload); the extended part is never kept there, it
// lies in the window's "Filters" key: directly (appeals), in subkey "ExtendedFilter" (incoming,
// outgoing, dispositive documents). Groups: bit 1 the main values, bit 2 the extended part;
// loading reads the main values always and the extended part only with groups not 0 (with 0
// the current one stays); Clear clears the extended part only with groups not 0.
#include "filters/Commonlocalfilters.h"
#include "shell/Lookupresultdata.h"

class TComplaintData;
class TIncomingDocData;
class TObtainingWayData;

// The base of a register filter with main values (its list) and an extended part
// ExtendedFilter: kept in the record's own key, or in subkey "ExtendedFilter" when
// Self::ExtendedInSubKey; written alone or, when Self::ExtendedWithMainValuesOnly, only together
// with the main values. Loading reads the main values always and the extended part by the
// groups rule. A record reads, writes and copies what its list does not hold (picked records)
// in ReadMore (loaded, store), WriteMore (store) and CopyMore (other), when it has them.
template <class Self, class Part> class TFilterWithExtendedPart : public TDBFormFilter {
public:
    Part ExtendedFilter;

    TFilterWithExtendedPart(TLocalDataModule* dataModule, bool useDatabaseStore)
        : TDBFormFilter(dataModule, useDatabaseStore), ExtendedFilter(dataModule, useDatabaseStore)
    {
    }

    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override
    {
        if (!store)
            return;
        Self loaded(nullptr, false);
        LoadValues(loaded, *store);
        if constexpr (requires { self().ReadMore(loaded, *store); })
            self().ReadMore(loaded, *store);
        if (groups == 0)
            loaded.ExtendedFilter.Assign(ExtendedFilter);
        else if (Self::ExtendedInSubKey)
            rz::filtervalues::LoadFromSubKey(*store, subKey(), [&] { loaded.ExtendedFilter.LoadFromStore(store, 1); });
        else
            loaded.ExtendedFilter.LoadFromStore(store, 1);
        self().Assign(loaded);
    }

    void SaveToStore(unsigned groups, TBaseRegistryController* store) override
    {
        const bool main = (groups & fvgMainValues) != 0;
        if (!store || groups == 0 || (Self::ExtendedWithMainValuesOnly && !main))
            return;
        if (main) {
            SaveValues(self(), Self(nullptr, false), *store);
            if constexpr (requires { self().WriteMore(*store); })
                self().WriteMore(*store);
        }
        if ((groups & fvgExtendedValues) == 0)
            return;
        if (Self::ExtendedInSubKey)
            rz::filtervalues::SaveInSubKey(*store, subKey(), [&] { ExtendedFilter.SaveToStore(groups, store); });
        else
            ExtendedFilter.SaveToStore(groups, store);
    }

    Self& Assign(const Self& other)
    {
        if (&other != this) {
            CopyValues(self(), other);
            if constexpr (requires { self().CopyMore(other); })
                self().CopyMore(other);
            ExtendedFilter.Assign(other.ExtendedFilter);
            TDBFormFilter::Assign(other);
        }
        return self();
    }

    std::unique_ptr<TDBFormFilter> Clone() const override { return CloneFilter(self()); }

    // The main values to their defaults (the record's ClearMainValues), the extended part with
    // any group (else clearing the boxes would leave the extended conditions in force), then the
    // base with the arguments given.
    void Clear(std::uint8_t groups, bool reload) override
    {
        self().ClearMainValues();
        if (groups != 0)
            ExtendedFilter.Clear(1, true);
        TDBFormFilter::Clear(groups, reload);
    }

    // A register's record: its defaults key Self::DefaultsKey; an export window's has none.
    QString GetSettingsPath(bool forSaving) override
    {
        if constexpr (requires { Self::DefaultsKey; })
            return rz::filtervalues::FilterDefaultsPath(QString::fromLatin1(Self::DefaultsKey), forSaving);
        else
            return TDBFormFilter::GetSettingsPath(forSaving);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
    static QString subKey() { return QStringLiteral("ExtendedFilter"); }
};

// ---- Appeals ---------------------------------------------------------------------------------

// The appeal conditions of the appeals extended selection (stored with group bit 2).
class TExtRoradozuroFilter : public TListedExtendedPart<TExtRoradozuroFilter> {
public:
    THardMultiSelectorData AdminUnits;
    TFlexMultiSelectorData Addresses;
    std::int32_t RoradozurOtate = 0;       // 1 forming, 2 execution, 4 additional control, 8 closed
    std::int32_t ComplaintExpired = 0;     // 1 overdue, 2 not
    TFlexMultiSelectorData DeclarantNames;
    THardMultiSelectorData DeclarantCategories;
    std::int32_t DeclarantSex = 0;         // 1 male, 2 female, 4 not determined
    THardMultiSelectorData DeclarantSocialStatus;
    std::int32_t DocOriginals = 0;         // 1 originals exist, 2 none
    std::int32_t ThroughHigherOrg = 0;     // 1 through a higher organisation, 2 not
    std::int32_t Tallies = 0;              // 1 tallies exist, 2 none
    std::int32_t ComplaintKind = 0;        // 1 oral, 2 written, 4 telegrams
    std::int32_t ComplaintType = 0;        // 1 individual, 2 collective, 4 anonymous
    THardMultiSelectorData DirectedTo;
    std::int32_t ComplaintMode = 0;        // 1 proposals, 2 statements, 4 complaints, 8 requests
    THardMultiSelectorData HighOrganizations;
    std::int32_t HighControl = 0;          // 1 under a higher organisation's control, 2 not
    TFlexMultiSelectorData AdditionalInfo;
    THardMultiSelectorData ObtainingTypes;
    THardMultiSelectorData AddClassify;

    TExtRoradozuroFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TExtRoradozuroFilter(const TExtRoradozuroFilter&) = delete;
    TExtRoradozuroFilter& operator=(const TExtRoradozuroFilter& other) { return Assign(other); }

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AdminUnits", a.AdminUnits, b.AdminUnits);
        f("Addresses", a.Addresses, b.Addresses);
        f("RoradozurOtate", a.RoradozurOtate, b.RoradozurOtate);
        f("ComplaintExpired", a.ComplaintExpired, b.ComplaintExpired);
        f("DeclarantNames", a.DeclarantNames, b.DeclarantNames);
        f("DeclarantCategories", a.DeclarantCategories, b.DeclarantCategories);
        f("DeclarantSex", a.DeclarantSex, b.DeclarantSex);
        f("DeclarantSocialStatus", a.DeclarantSocialStatus, b.DeclarantSocialStatus);
        f("DocOriginals", a.DocOriginals, b.DocOriginals);
        f("ThroughHigherOrg", a.ThroughHigherOrg, b.ThroughHigherOrg);
        f("Tallies", a.Tallies, b.Tallies);
        f("ComplaintKind", a.ComplaintKind, b.ComplaintKind);
        f("ComplaintType", a.ComplaintType, b.ComplaintType);
        f("DirectedTo", a.DirectedTo, b.DirectedTo);
        f("ComplaintMode", a.ComplaintMode, b.ComplaintMode);
        f("HighOrganizations", a.HighOrganizations, b.HighOrganizations);
        f("HighControl", a.HighControl, b.HighControl);
        f("AdditionalInfo", a.AdditionalInfo, b.AdditionalInfo);
        f("ObtainingTypes", a.ObtainingTypes, b.ObtainingTypes);
        f("AddClassify", a.AddClassify, b.AddClassify);
    }
};

// The question conditions of the appeals extended selection (stored with group bit 2).
class TExtComplQuestionsFilter : public TListedExtendedPart<TExtComplQuestionsFilter> {
public:
    std::int32_t QuestionState = 0;        // 1 forming, 2 execution, 4 additional control, 8 closed
    std::int32_t QuestionExpired = 0;      // 1 overdue, 2 not
    THardMultiSelectorData AddClassify;
    std::int32_t DPR = 0;                  // 1 yes, 2 no
    THardMultiSelectorData Questions;
    TFlexMultiSelectorData QuestionContents;
    std::int32_t Repeatedly = 0;           // 1 initial, 2 repeated, 4 reiterated
    THardMultiSelectorData ControlType;
    THardMultiSelectorData ConsiderationResult;
    TFlexMultiSelectorData ConsiderationContents;
    std::int32_t SelfControl = 0;          // 1 own control exists, 2 none
    std::int32_t Validity = 0;             // 1 valid, 2 not
    std::int32_t MinExpiredDays = 0;       // bounds of overdue days; 0 or less: none
    std::int32_t MaxExpiredDays = 0;

    TExtComplQuestionsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TExtComplQuestionsFilter(const TExtComplQuestionsFilter&) = delete;
    TExtComplQuestionsFilter& operator=(const TExtComplQuestionsFilter& other) { return Assign(other); }

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("QuestionState", a.QuestionState, b.QuestionState);
        f("QuestionExpired", a.QuestionExpired, b.QuestionExpired);
        f("AddClassify", a.AddClassify, b.AddClassify);
        f("DPR", a.DPR, b.DPR);
        f("Questions", a.Questions, b.Questions);
        f("QuestionContents", a.QuestionContents, b.QuestionContents);
        f("Repeatedly", a.Repeatedly, b.Repeatedly);
        f("ControlType", a.ControlType, b.ControlType);
        f("ConsiderationResult", a.ConsiderationResult, b.ConsiderationResult);
        f("ConsiderationContents", a.ConsiderationContents, b.ConsiderationContents);
        f("SelfControl", a.SelfControl, b.SelfControl);
        f("Validity", a.Validity, b.Validity);
        f("MinExpiredDays", a.MinExpiredDays, b.MinExpiredDays, BoundTest);
        f("MaxExpiredDays", a.MaxExpiredDays, b.MaxExpiredDays, BoundTest);
    }
};

// The appeals extended selection: the appeal part in subkey "ExtRoradozuroFilter", the question
// part in "ExtQuestionsFilter", the task part in "ExtTasksFilter".
class TComplexCQFilter : public TDBFormFilter {
public:
    TExtRoradozuroFilter ComplaintsPart;
    TExtComplQuestionsFilter QuestionsPart;
    TExtTasksFilter TasksPart;

    TComplexCQFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TComplexCQFilter(const TComplexCQFilter&) = delete;
    TComplexCQFilter& operator=(const TComplexCQFilter& other) { return Assign(other); }

    // The parts always cleared whole, then the base with the arguments given.
    void Clear(std::uint8_t groups, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TComplexCQFilter& Assign(const TComplexCQFilter& other);
    bool IsActive() const;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The appeals register's filter; defaults key "RoradozuroFilter". The extended part's subkeys lie
// directly in the record's key.
class TRoradozuroFilter : public TFilterWithExtendedPart<TRoradozuroFilter, TComplexCQFilter> {
public:
    QString Address = QStringLiteral("%");
    TTerm Consideration;
    QString Number;
    std::int32_t ComplQuestionState = 7;   // 1 forming, 2 execution, 4 additional control, 8 closed
    TTerm Registration;
    QString Declarant = QStringLiteral("%");
    QString HighOrgDocNum = QStringLiteral("%");
    bool OnlyCurrentDocuments = false;

    TRoradozuroFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TRoradozuroFilter(const TRoradozuroFilter&) = delete;
    TRoradozuroFilter& operator=(const TRoradozuroFilter& other) { return Assign(other); }

    // The main values to their defaults.
    void ClearMainValues();

    static constexpr const char* DefaultsKey = "RoradozuroFilter";
    static constexpr bool ExtendedInSubKey = false;
    static constexpr bool ExtendedWithMainValuesOnly = false;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Address", a.Address, b.Address);
        f("Consideration", a.Consideration, b.Consideration);
        f("Number", a.Number, b.Number);
        f("ComplQuestionState", a.ComplQuestionState, b.ComplQuestionState);
        f("Registration", a.Registration, b.Registration);
        f("Declarant", a.Declarant, b.Declarant);
        f("HighOrgDocNum", a.HighOrgDocNum, b.HighOrgDocNum);
        f("OnlyCurrentDocuments", a.OnlyCurrentDocuments, b.OnlyCurrentDocuments);
    }
};

// The pre-registration register's filter; defaults key "PrerecordsFilter"; no extended part.
class TPrerecordsFilter : public TDBFormFilter {
public:
    QString Address = QStringLiteral("%");
    QString Declarant = QStringLiteral("%");
    TVariantLookUpData Official{1};        // "OfficialId", "OfficialName"
    QString Number;
    std::uint8_t PrerecordState = 3;       // 1 registered, 2 prepared, 4 in work, 8 discarded
    TVariantLookUpData Reception{1};       // "ReceptionId", "ReceptionDate" (the date as text)
    TTerm Registration;

    TPrerecordsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TPrerecordsFilter& operator=(const TPrerecordsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TPrerecordsFilter& Assign(const TPrerecordsFilter& other);

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Address", a.Address, b.Address);
        f("Declarant", a.Declarant, b.Declarant);
        f("Number", a.Number, b.Number);
        f("PrerecordState", a.PrerecordState, b.PrerecordState);
        f("Registration", a.Registration, b.Registration);
    }
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The appeals export window's filter (its window's "Filters" key only); the extended part's
// subkeys lie in the same key.
class TComplDataExportFilter : public TFilterWithExtendedPart<TComplDataExportFilter, TComplexCQFilter> {
public:
    TTerm Consideration;
    TTerm Registration;

    TComplDataExportFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TComplDataExportFilter(const TComplDataExportFilter&) = delete;
    TComplDataExportFilter& operator=(const TComplDataExportFilter& other) { return Assign(other); }

    // The main values to their defaults.
    void ClearMainValues();

    static constexpr bool ExtendedInSubKey = false;
    static constexpr bool ExtendedWithMainValuesOnly = false;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Consideration", a.Consideration, b.Consideration);
        f("Registration", a.Registration, b.Registration);
    }
};

// The conditions of the selector of earlier appeals (never stored).
class TRepeatedlyRoradozuroFilter : public TDBFormFilter {
public:
    QString Address = QStringLiteral("%");
    QString Number = QStringLiteral("%");
    QString Declarant = QStringLiteral("%");
    TVariantLookUpData BaseQuestion{1};    // the base question picked in the code box
    QString Content = QStringLiteral("%");

    TRepeatedlyRoradozuroFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TRepeatedlyRoradozuroFilter& operator=(const TRepeatedlyRoradozuroFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    TRepeatedlyRoradozuroFilter& Assign(const TRepeatedlyRoradozuroFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// ---- Documents -------------------------------------------------------------------------------

// The document conditions of the incoming documents' extended selection (stored with bit 2).
class TExtIncomeDocFilter : public TListedExtendedPart<TExtIncomeDocFilter> {
public:
    THardMultiSelectorData AddClassifications;
    TFlexMultiSelectorData Addresses;
    TTerm Closed;                          // the closing of the document
    TFlexMultiSelectorData DocContent;
    std::int32_t ControlType = 0;          // 1 under control, 2 not
    TFlexMultiSelectorData Correspondents;
    TFlexMultiSelectorData DirectTo;
    std::int32_t DocOriginals = 0;         // 1 originals exist, 2 none
    THardMultiSelectorData DocTypes;
    std::int32_t DocumentState = 0;        // 1 forming, 2 execution, 4 closed
    THardMultiSelectorData NomenclatureTypes;
    THardMultiSelectorData ObtainingTypes;
    std::int32_t VenalityInfo = 0;         // 1 information on corruption exists, 2 none

    TExtIncomeDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TExtIncomeDocFilter(const TExtIncomeDocFilter&) = delete;
    TExtIncomeDocFilter& operator=(const TExtIncomeDocFilter& other) { return Assign(other); }

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AddClassifications", a.AddClassifications, b.AddClassifications);
        f("Addresses", a.Addresses, b.Addresses);
        f("Closed", a.Closed, b.Closed, WholeDaysTest);
        f("DocContent", a.DocContent, b.DocContent);
        f("ControlType", a.ControlType, b.ControlType);
        f("Correspondents", a.Correspondents, b.Correspondents);
        f("DirectTo", a.DirectTo, b.DirectTo);
        f("DocOriginals", a.DocOriginals, b.DocOriginals);
        f("DocTypes", a.DocTypes, b.DocTypes);
        f("DocumentState", a.DocumentState, b.DocumentState);
        f("NomenclatureTypes", a.NomenclatureTypes, b.NomenclatureTypes);
        f("ObtainingTypes", a.ObtainingTypes, b.ObtainingTypes);
        f("VenalityInfo", a.VenalityInfo, b.VenalityInfo);
    }
};

// The incoming documents' extended selection: the document part in subkey "ExtDocsFilter", the
// task part in "ExtTasksFilter".
class TComplexIncDocFilter : public TDBFormFilter {
public:
    TExtIncomeDocFilter DocsPart;
    TExtTasksFilter TasksPart;

    TComplexIncDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TComplexIncDocFilter(const TComplexIncDocFilter&) = delete;
    TComplexIncDocFilter& operator=(const TComplexIncDocFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TComplexIncDocFilter& Assign(const TComplexIncDocFilter& other);
    bool IsActive() const;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The incoming documents register's filter; defaults key "IncomingDocsFilter"; the extended
// part in subkey "ExtendedFilter".
class TIncomeDocumentsFilter : public TFilterWithExtendedPart<TIncomeDocumentsFilter, TComplexIncDocFilter> {
public:
    TTerm Execution;
    QString CorrDocNum = QStringLiteral("%");
    QString Correspondent = QStringLiteral("%");
    QString DocContent = QStringLiteral("%");
    QString Number;
    TTerm Registration;
    std::int32_t DocState = 3;             // 1 forming, 2 execution, 4 closed
    bool OnlyCurrentDocuments = false;

    TIncomeDocumentsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TIncomeDocumentsFilter(const TIncomeDocumentsFilter&) = delete;
    TIncomeDocumentsFilter& operator=(const TIncomeDocumentsFilter& other) { return Assign(other); }

    // The main values to their defaults.
    void ClearMainValues();

    static constexpr const char* DefaultsKey = "IncomingDocsFilter";
    static constexpr bool ExtendedInSubKey = true;
    static constexpr bool ExtendedWithMainValuesOnly = false;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Execution", a.Execution, b.Execution);
        f("CorrDocNum", a.CorrDocNum, b.CorrDocNum);
        f("Correspondent", a.Correspondent, b.Correspondent);
        f("DocContent", a.DocContent, b.DocContent);
        f("Number", a.Number, b.Number);
        f("Registration", a.Registration, b.Registration);
        f("DocState", a.DocState, b.DocState);
        f("OnlyCurrentDocuments", a.OnlyCurrentDocuments, b.OnlyCurrentDocuments);
    }
};

// The incoming documents export window's filter (its window's "Filters" key only); the
// extended part's subkeys lie in the same key.
class TIncomingDataExportFilter : public TFilterWithExtendedPart<TIncomingDataExportFilter, TComplexIncDocFilter> {
public:
    TTerm Execution;
    TTerm Registration;

    TIncomingDataExportFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TIncomingDataExportFilter(const TIncomingDataExportFilter&) = delete;
    TIncomingDataExportFilter& operator=(const TIncomingDataExportFilter& other) { return Assign(other); }

    // The main values to their defaults.
    void ClearMainValues();

    static constexpr bool ExtendedInSubKey = false;
    static constexpr bool ExtendedWithMainValuesOnly = false;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Execution", a.Execution, b.Execution);
        f("Registration", a.Registration, b.Registration);
    }
};

// The outgoing documents' extended selection (stored with group bit 2).
class TComplexOutDocFilter : public TListedExtendedPart<TComplexOutDocFilter> {
public:
    THardMultiSelectorData AddClassifications;
    TFlexMultiSelectorData Adjustments;    // persons who approved the document
    TFlexMultiSelectorData Affirmations;   // persons who certified it
    TFlexMultiSelectorData Correspondents;
    TFlexMultiSelectorData DocContent;
    std::int32_t DocOriginals = 0;         // 1 originals exist, 2 none
    // 1 by mail ("Поштою"), 2 by fax ("Факсом"), 4 by e-mail ("По E-Mail"), 8 by courier
    // ("Нарочним"), 16 other ("Інший").
    std::uint8_t DocSendType = 0;
    THardMultiSelectorData DocTypes;
    TFlexMultiSelectorData Executives;     // persons who prepared it
    THardMultiSelectorData NomenclatureTypes;
    TTerm SentDate;
    // The register's current registration journal, set before the extended selection opens;
    // not stored, kept by Clear and by loading.
    Variant JournalId;

    TComplexOutDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TComplexOutDocFilter(const TComplexOutDocFilter&) = delete;
    TComplexOutDocFilter& operator=(const TComplexOutDocFilter& other) { return Assign(other); }
    void CarryOver(const TComplexOutDocFilter& other) { JournalId = other.JournalId; }

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AddClassifications", a.AddClassifications, b.AddClassifications);
        f("Adjustments", a.Adjustments, b.Adjustments);
        f("Affirmations", a.Affirmations, b.Affirmations);
        f("Correspondents", a.Correspondents, b.Correspondents);
        f("DocContent", a.DocContent, b.DocContent);
        f("DocOriginals", a.DocOriginals, b.DocOriginals);
        f("DocSendType", a.DocSendType, b.DocSendType);
        f("DocTypes", a.DocTypes, b.DocTypes);
        f("Executives", a.Executives, b.Executives);
        f("NomenclatureTypes", a.NomenclatureTypes, b.NomenclatureTypes);
        f("SentDate", a.SentDate, b.SentDate, WholeDaysTest);
    }
};

// The main values the registers of signed documents (outgoing and dispositive) share, with their
// extended part in subkey "ExtendedFilter", written only together with the main values.
template <class Self, class Part> class TSignedDocFilter : public TFilterWithExtendedPart<Self, Part> {
public:
    QString DocContent = QStringLiteral("%");
    QString DocNumber;
    TTerm DocRegTerm;
    TVariantLookUpData DocType{1};         // "DocTypeId", "DocTypeName"
    // The signing official; without a key its name ("%" at first) is a pattern.
    TVariantLookUpData Official{1};        // "OfficialId", "OfficialName"
    std::int32_t SignType = 0;             // the register's signature choice; 0 any

    using TFilterWithExtendedPart<Self, Part>::TFilterWithExtendedPart;

    static constexpr bool ExtendedInSubKey = true;
    static constexpr bool ExtendedWithMainValuesOnly = true;
};

// The outgoing documents register's filter; defaults key "OutgoingDocsFilter".
class TOutgoingDocFilter : public TSignedDocFilter<TOutgoingDocFilter, TComplexOutDocFilter> {
public:
    // The addressee; without a key its name ("%" at first) is a pattern.
    TVariantLookUpData Correspondent{1};   // "CorrespondentId", "CorrespondentName"
    QString MainDocNumber = QStringLiteral("%");

    TOutgoingDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TOutgoingDocFilter& operator=(const TOutgoingDocFilter& other) { return Assign(other); }

    // The main values to their defaults.
    void ClearMainValues();

    static constexpr const char* DefaultsKey = "OutgoingDocsFilter";

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("DocContent", a.DocContent, b.DocContent);
        f("DocNumber", a.DocNumber, b.DocNumber);
        f("DocRegTerm", a.DocRegTerm, b.DocRegTerm);
        f("MainDocNumber", a.MainDocNumber, b.MainDocNumber);
        f("SignType", a.SignType, b.SignType);
    }

private:
    friend class TFilterWithExtendedPart<TOutgoingDocFilter, TComplexOutDocFilter>;
    void ReadMore(TOutgoingDocFilter& loaded, TBaseRegistryController& store) const;
    void WriteMore(TBaseRegistryController& store);
    void CopyMore(const TOutgoingDocFilter& other);
};

// The dispositive documents' extended selection (stored with group bit 2).
class TComplexDispDocFilter : public TListedExtendedPart<TComplexDispDocFilter> {
public:
    THardMultiSelectorData AddClassifications;
    THardMultiSelectorData Addressee;
    TFlexMultiSelectorData Adjustments;
    TFlexMultiSelectorData Affirmations;
    TFlexMultiSelectorData Control;        // persons who control the execution
    TFlexMultiSelectorData DocContent;
    std::int32_t DocOriginals = 0;         // 1 originals exist, 2 none
    THardMultiSelectorData DocTypes;
    TFlexMultiSelectorData Executives;
    THardMultiSelectorData NomenclatureTypes;
    // The register's current registration journal, set before the extended selection opens;
    // not stored, kept by Clear and by loading.
    Variant JournalId;

    TComplexDispDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TComplexDispDocFilter(const TComplexDispDocFilter&) = delete;
    TComplexDispDocFilter& operator=(const TComplexDispDocFilter& other) { return Assign(other); }
    void CarryOver(const TComplexDispDocFilter& other) { JournalId = other.JournalId; }

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AddClassifications", a.AddClassifications, b.AddClassifications);
        f("Addressee", a.Addressee, b.Addressee);
        f("Adjustments", a.Adjustments, b.Adjustments);
        f("Affirmations", a.Affirmations, b.Affirmations);
        f("Control", a.Control, b.Control);
        f("DocContent", a.DocContent, b.DocContent);
        f("DocOriginals", a.DocOriginals, b.DocOriginals);
        f("DocTypes", a.DocTypes, b.DocTypes);
        f("Executives", a.Executives, b.Executives);
        f("NomenclatureTypes", a.NomenclatureTypes, b.NomenclatureTypes);
    }
};

// The dispositive documents register's filter; defaults key "DispositiveDocsFilter". The register
// puts the typed text into the official's name when none is picked.
class TDispositiveDocFilter : public TSignedDocFilter<TDispositiveDocFilter, TComplexDispDocFilter> {
public:
    std::uint8_t DocState = 2;             // 1 not yet in force, 2 in force, 4 no longer in force

    TDispositiveDocFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TDispositiveDocFilter& operator=(const TDispositiveDocFilter& other) { return Assign(other); }

    // The main values to their defaults.
    void ClearMainValues();

    static constexpr const char* DefaultsKey = "DispositiveDocsFilter";

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("DocContent", a.DocContent, b.DocContent);
        f("DocNumber", a.DocNumber, b.DocNumber);
        f("DocRegTerm", a.DocRegTerm, b.DocRegTerm);
        f("DocState", a.DocState, b.DocState);
        f("SignType", a.SignType, b.SignType);
    }

private:
    friend class TFilterWithExtendedPart<TDispositiveDocFilter, TComplexDispDocFilter>;
    void ReadMore(TDispositiveDocFilter& loaded, TBaseRegistryController& store) const;
    void WriteMore(TBaseRegistryController& store);
    void CopyMore(const TDispositiveDocFilter& other);
};

// The mailing-list templates handbook's filter, and the opening parameters of the window of a
// template's addressees. Only the search mask and the state flag are stored.
class TMailingListTemplateFilter : public TDBSimpleHBFilter {
public:
    TVariantLookUpData Template{1};        // key MAILING_LIST_TEMPLATE_ID, value 0 its name
    bool Changed = false;                  // set by the addressees window when it wrote a part

    TMailingListTemplateFilter();
    TMailingListTemplateFilter& operator=(const TMailingListTemplateFilter& other) { return Assign(other); }

    TMailingListTemplateFilter& Assign(const TMailingListTemplateFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// ---- Handbooks and parameters ----------------------------------------------------------------

// The data-by-categories handbook's filter; defaults key "CategoryItemsFilter".
class TCategoryItemsFilter : public TListedValuesFilter<TCategoryItemsFilter, fvgMainValues> {
public:
    QString Code = QStringLiteral("%");
    bool DontUseCategories = false;        // the data regardless of the division into categories
    QString Name = QStringLiteral("%");
    bool ShowPassiveCategories = false;
    bool ShowPassiveNames = false;

    TCategoryItemsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TCategoryItemsFilter(const TCategoryItemsFilter&) = delete;
    TCategoryItemsFilter& operator=(const TCategoryItemsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    QString GetSettingsPath(bool forSaving) override;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Code", a.Code, b.Code);
        f("DontUseCategories", a.DontUseCategories, b.DontUseCategories);
        f("Name", a.Name, b.Name);
        f("ShowPassiveCategories", a.ShowPassiveCategories, b.ShowPassiveCategories);
        f("ShowPassiveNames", a.ShowPassiveNames, b.ShowPassiveNames);
    }
};

// The addresses handbook's filter. A picked record is read back only when its values are all
// there.
class TAddressesFilter : public TDBFormFilter {
public:
    QString Address = QStringLiteral("%");
    TAddressTypeLUData AddressType;        // "AddressTypeId", "AddressTypeName", "AddressTypePos"
    TTextLUData AdminUnit;                 // "AdminUnitId", "AdminUnitName"
    // "ParentAddressId", "ParentAddressName", and its unit "PAdminUnitId", "PAdminUnitName".
    TAddressLUData ParentAddress;

    TAddressesFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TAddressesFilter& operator=(const TAddressesFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TAddressesFilter& Assign(const TAddressesFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The original formats handbook's filter.
class TDocOriginalFormatsFilter : public TListedValuesFilter<TDocOriginalFormatsFilter, fvgMainValues> {
public:
    QString Name = QStringLiteral("%");
    std::int32_t Type = 0;                 // 0 every type; 1 document images, 2 files
    bool ShowUnused = false;

    TDocOriginalFormatsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TDocOriginalFormatsFilter(const TDocOriginalFormatsFilter&) = delete;
    TDocOriginalFormatsFilter& operator=(const TDocOriginalFormatsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Name", a.Name, b.Name);
        f("Type", a.Type, b.Type);
        f("ShowUnused", a.ShowUnused, b.ShowUnused);
    }
};

// The received statistical reports register's filter; defaults key "RegistredStatReportsFilter".
// A picked record is read back only when its values are all there.
class TRegistredStatReportsFilter : public TDBFormFilter {
public:
    TCodeAndNameLUData Org;                // "OrgId", "OrgName", "OrgCode"
    std::int32_t Period = 0;               // the register's period box
    TTerm Receive;
    // "StatRepId", "StatRepName", "StatRepCode", "StatRepInterval" (the interval kind).
    TStatReportLUData StatRep;
    std::int32_t Year = 0;

    TRegistredStatReportsFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TRegistredStatReportsFilter& operator=(const TRegistredStatReportsFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t groups) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;
    TRegistredStatReportsFilter& Assign(const TRegistredStatReportsFilter& other);

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("Period", a.Period, b.Period);
        f("Receive", a.Receive, b.Receive);
        f("Year", a.Year, b.Year);
    }
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The group packs and selection groups handbooks' filter, and the opening parameters of the
// selection groups of one pack. Only the search mask and the state flag are stored or cleared.
class TGroupPacksFilter : public TDBSimpleHBFilter {
public:
    std::int32_t GroupPackId = 0;
    QString GroupPackName;
    std::int32_t ReportId = 0;             // 0: the packs of no report
    std::int32_t GroupingSession = 0;

    TGroupPacksFilter();
    TGroupPacksFilter(const TGroupPacksFilter&) = delete;
    TGroupPacksFilter& operator=(const TGroupPacksFilter& other) { return Assign(other); }

    TGroupPacksFilter& Assign(const TGroupPacksFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The opening parameters of the window of obtaining ways and external tasks of a document: the
// cards fill it, the window works on it in place and answers in it.
class TObtainingWaysFilter : public TDBSimpleHBFilter {
public:
    TComplaintData* ComplaintRecord = nullptr;     // from the appeal card
    TIncomingDocData* IncomingDocRecord = nullptr; // from the incoming card
    bool Modified = false;                 // the window wrote ways, external tasks or stages
    TDateTime FirstDate = 0;               // earliest document date of the ways
    QString ResultText;                    // the direct way's correspondent document, for the appeal card
    TDateTime LastDate = 0;                // latest document date of the ways
    std::int32_t WaysCount = 0;
    TObtainingWayData* CorrespondentPick = nullptr; // the incoming card's own direct way, filled in place
    bool RightsReadOnly = false;           // the external tasks are only viewed: the rights allow no editing
    bool CardReadOnly = false;             // the obtaining ways are only viewed: the card is locked
    bool CardViewOnly = false;             // the calling card stores nothing: no stage is written for it

    TObtainingWaysFilter();
    TObtainingWaysFilter(const TObtainingWaysFilter&) = delete;
    TObtainingWaysFilter& operator=(const TObtainingWaysFilter&) = delete;
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// The opening parameters of the report parameters window: the base key holds the report's id.
class TReportParamsSelectFilter : public TDBFormFilter {
public:
    std::int32_t ReportKind = 0;           // 1 from the reports with parameters, 0 from a statistical report
    QString ReportName;                    // the report's name or the statistical report's comment

    TReportParamsSelectFilter();
    TReportParamsSelectFilter(const TReportParamsSelectFilter&) = delete;
    TReportParamsSelectFilter& operator=(const TReportParamsSelectFilter& other) { return Assign(other); }

    void Clear(std::uint8_t groups, bool reload) override;
    TReportParamsSelectFilter& Assign(const TReportParamsSelectFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};
