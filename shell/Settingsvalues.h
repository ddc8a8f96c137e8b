#pragma once
// Reading and writing option values of the settings records through a settings store, chosen
// by the type of the field. A record lists its values once, in a function that hands each one
// (name, field of the record worked on, field of a second record) to a visitor; the reader and
// the writer below are such visitors. Reading takes the second field as the default of a
// missing value; writing compares with it when it writes sparsely.
#include "framework/foundation/DBExtRegistry.h"

#include <cstdint>

namespace rz::settings {

// Reads each value into the first field; a missing value gives the second field.
class TValueReader {
public:
    explicit TValueReader(TBaseRegistryController* store) : store_(store) {}
    void operator()(const char* name, bool& value, bool def);
    void operator()(const char* name, std::int32_t& value, std::int32_t def);
    void operator()(const char* name, std::uint8_t& value, std::uint8_t def);
    void operator()(const char* name, QString& value, const QString& def);
    void operator()(const char* name, double& value, double def);

private:
    TBaseRegistryController* store_;
};

// Sparse: a value equal to the second field is deleted, any other written. Always: every value
// is written.
enum class TWriteRule { Sparse, Always };

class TValueWriter {
public:
    TValueWriter(TBaseRegistryController* store, TWriteRule rule) : store_(store), rule_(rule) {}
    void operator()(const char* name, bool value, bool def);
    void operator()(const char* name, std::int32_t value, std::int32_t def);
    void operator()(const char* name, std::uint8_t value, std::uint8_t def);
    void operator()(const char* name, const QString& value, const QString& def);
    void operator()(const char* name, double value, double def);

private:
    TBaseRegistryController* store_;
    TWriteRule rule_;
};

// Loads and saves a record whose values are listed by its static ForEachValue(a, b, visitor).
template <class TRecord> void LoadValues(TRecord& record, TBaseRegistryController* store)
{
    if (!store)
        return;
    TRecord read = record;
    TValueReader reader(store);
    TRecord::ForEachValue(read, read, reader);
    record = read;
}

template <class TRecord>
void SaveValues(const TRecord& record, TBaseRegistryController* store, TWriteRule rule)
{
    if (!store)
        return;
    const TRecord defaults;
    TValueWriter writer(store, rule);
    TRecord::ForEachValue(record, defaults, writer);
}

} // namespace rz::settings
