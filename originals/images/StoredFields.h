#pragma once
// The values of a settings record kept one by one under their names in the store's current key:
// one table of names and members serves both the reading, where a value the store lacks takes
// the default record's, and the writing, where a value at its default is left out.
#include "framework/foundation/DBExtRegistry.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

// A yes or no the store is given as the number 1 or 0 (and reads back as a yes or no).
template <class S> struct TBoolAsNumber {
    bool S::*Member;
};

template <class S> struct TStoredField {
    const char* Name;
    std::variant<std::int32_t S::*, std::uint8_t S::*, bool S::*, double S::*, QString S::*, TBoolAsNumber<S>> Member;
};

namespace rz::stored {

// How the store reads and writes a value of each kind; a small number goes as an integer.
template <class T> struct TKind;
template <> struct TKind<std::int32_t> {
    static constexpr auto Read = &TBaseRegistryController::ReadIntegerDef;
    static constexpr auto Write = &TBaseRegistryController::WriteIntegerDef;
};
template <> struct TKind<bool> {
    static constexpr auto Read = &TBaseRegistryController::ReadBoolDef;
    static constexpr auto Write = &TBaseRegistryController::WriteBoolDef;
};
template <> struct TKind<double> {
    static constexpr auto Read = &TBaseRegistryController::ReadFloatDef;
    static constexpr auto Write = &TBaseRegistryController::WriteFloatDef;
};
template <> struct TKind<QString> {
    static constexpr auto Read = &TBaseRegistryController::ReadStringDef;
    static constexpr auto Write = &TBaseRegistryController::WriteStringDef;
};

template <class S, class T>
void Read(TBaseRegistryController& store, const QString& name, S& value, const S& defaults, T S::*member)
{
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        std::int32_t number = defaults.*member;
        store.ReadIntegerDef(name, number, number);
        value.*member = std::uint8_t(number);
    } else {
        (store.*TKind<T>::Read)(name, value.*member, defaults.*member);
    }
}

template <class S>
void Read(TBaseRegistryController& store, const QString& name, S& value, const S& defaults, TBoolAsNumber<S> member)
{
    store.ReadBoolDef(name, value.*member.Member, defaults.*member.Member);
}

template <class S, class T>
void Write(TBaseRegistryController& store, const QString& name, const S& value, const S& defaults, T S::*member)
{
    using Stored = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::int32_t, T>;
    (store.*TKind<Stored>::Write)(name, value.*member, defaults.*member);
}

template <class S>
void Write(TBaseRegistryController& store, const QString& name, const S& value, const S& defaults,
           TBoolAsNumber<S> member)
{
    store.WriteIntegerDef(name, value.*member.Member ? 1 : 0, defaults.*member.Member ? 1 : 0);
}

} // namespace rz::stored

template <class S, std::size_t N>
void ReadStoredFields(TBaseRegistryController& store, S& value, const S& defaults, const TStoredField<S> (&fields)[N])
{
    for (const TStoredField<S>& f : fields)
        std::visit([&](auto m) { rz::stored::Read(store, QString::fromLatin1(f.Name), value, defaults, m); }, f.Member);
}

template <class S, std::size_t N>
void WriteStoredFields(TBaseRegistryController& store, const S& value, const S& defaults,
                       const TStoredField<S> (&fields)[N])
{
    for (const TStoredField<S>& f : fields)
        std::visit([&](auto m) { rz::stored::Write(store, QString::fromLatin1(f.Name), value, defaults, m); }, f.Member);
}
