#pragma once
// The parameters shared by the two reports on overdue terms (appeals, incoming documents): whose
// tasks the report is cut by and for whom, the department, journal and registration period,
// proactive control, three multi-value filters, sixteen switches in one integer and the user's
// ordering of the data. The report windows fill it and keep it in the settings store; the report
// runner copies it and builds its statements from it.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/pickers/HardMultiSelectorData.h"
#include "framework/pickers/LookUpEditData.h"

#include <array>
#include <cstdint>

class TBaseRegistryController;

class TBreachDocParamsData : public TBaseIdData {
public:
    // Items the windows' data lists can sort by; the appeals report uses all, the incoming
    // documents report the first seven.
    static constexpr int OrderingCount = 11;
    // Main control, responsible executives and co-executors.
    static constexpr std::int32_t DefaultBinaryParams = 0x32;

    std::int32_t BinaryParams = DefaultBinaryParams;
    THardMultiSelectorData DocumentTypes;
    THardMultiSelectorData ObtainingTypes;
    THardMultiSelectorData Officials;
    // direction * 65535 + position; direction 0 not sorted, 1 ascending, 2 descending.
    std::array<std::int32_t, OrderingCount> Ordering{};
    TVariantLookUpData Department{1};
    TDateTime ProactiveDate = 0;
    std::int32_t ProactiveTermUnits = 1;  // 0 hours, 1 days, 2 months, 3 years
    TTerm Term;
    TVariantLookUpData RegJournal{1};     // extra value 0: the journal's name
    std::int32_t StartTermUnits = 1;
    std::int32_t StopTermUnits = 1;
    std::int32_t TargetType = 0;          // 0 executives, 1 curators, 2 external authors, 3 managers
    TVariantLookUpData Target{1};         // extra value 0: its name
    std::int32_t TargetVolume = 0;        // 0 everybody, 1 a category, 2 a group, 3 one addressee
    bool UseStartTermDelta = false;
    bool UseStopTermDelta = false;

    TBreachDocParamsData();
    TBreachDocParamsData(const TBreachDocParamsData& other);
    TBreachDocParamsData& operator=(const TBreachDocParamsData& other);
    ~TBreachDocParamsData() override;

    std::unique_ptr<TBaseIdData> CreateInstance() const override;
    void Assign(const TBaseIdData& source) override;
    void Clear() override;
    // The names kept as extra values are not compared.
    bool IsEqual(const TBaseIdData& other) const override;

    // The store's current key; nothing without a store. Loading never changes Department.
    void LoadFromStore(TBaseRegistryController* store);
    void SaveToStore(TBaseRegistryController* store) const;

    // An index outside 0 ... 10 raises EListError.
    std::int32_t GetOrdering(int index) const;
    void SetOrdering(int index, std::int32_t value);

    bool GetProactive() const { return bit(0x0001); }
    void SetProactive(bool value) { setBit(0x0001, value); }
    bool GetMainControl() const { return bit(0x0002); }
    void SetMainControl(bool value) { setBit(0x0002, value); }
    bool GetAddControl() const { return bit(0x0004); }
    void SetAddControl(bool value) { setBit(0x0004, value); }
    bool GetByQuestions() const { return bit(0x0008); }
    void SetByQuestions(bool value) { setBit(0x0008, value); }
    bool GetMainExecutives() const { return bit(0x0010); }
    void SetMainExecutives(bool value) { setBit(0x0010, value); }
    bool GetAccomplices() const { return bit(0x0020); }
    void SetAccomplices(bool value) { setBit(0x0020, value); }
    bool GetNotifyExecutives() const { return bit(0x0040); }
    void SetNotifyExecutives(bool value) { setBit(0x0040, value); }
    bool GetControlExists() const { return bit(0x0080); }
    void SetControlExists(bool value) { setBit(0x0080, value); }
    bool GetControlNotExists() const { return bit(0x0100); }
    void SetControlNotExists(bool value) { setBit(0x0100, value); }
    bool GetAnswersExist() const { return bit(0x0200); }
    void SetAnswersExist(bool value) { setBit(0x0200, value); }
    bool GetAnswersNotExist() const { return bit(0x0400); }
    void SetAnswersNotExist(bool value) { setBit(0x0400, value); }
    bool GetExtendedReport() const { return bit(0x0800); }
    void SetExtendedReport(bool value) { setBit(0x0800, value); }
    bool GetPersonalReport() const { return bit(0x1000); }
    void SetPersonalReport(bool value) { setBit(0x1000, value); }
    bool GetIncludeUnused() const { return bit(0x2000); }
    void SetIncludeUnused(bool value) { setBit(0x2000, value); }
    bool GetShowConsiderationContent() const { return bit(0x4000); }
    void SetShowConsiderationContent(bool value) { setBit(0x4000, value); }
    bool GetShowSubtotal() const { return bit(0x8000); }
    void SetShowSubtotal(bool value) { setBit(0x8000, value); }

private:
    bool bit(std::int32_t mask) const { return (BinaryParams & mask) != 0; }
    void setBit(std::int32_t mask, bool value) { BinaryParams = value ? (BinaryParams | mask) : (BinaryParams & ~mask); }
    void clearOwn();
};
