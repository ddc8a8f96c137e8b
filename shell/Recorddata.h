#pragma once
// The pattern every record data class of the cards follows. A record is a plain value on
// TBaseIdData: its members are named after the database columns or parameters they carry, it
// copies, clears and compares them, and keeps a saved copy of its values as loaded so that the
// caller can tell whether the user changed anything (TBaseIdData::IsModified).
//
// A class derives from TRecordData<itself, its parent>, declares its members with their
// defaults (those that depend on the settings or the clock are read there) and lists them once
// in a static ForEachMember(a, b, visitor), naming each as compared or not; Visit walks a run of
// members named by pointer (&Record::NAME) under one of the two. The template gives it the rest:
//   - Clear: every member back to what a new object holds, then the parents' parts;
//   - CreateInstance: a new, cleared object of the class;
//   - Assign: from an object of the same class every member (lookups through their own
//     assignment, which refreshes the edits shown on them), then the parents' parts; from an
//     object of any other class only the key and the two flags;
//   - IsEqual: false for another class; else the parents' parts and every compared member,
//     lookups by their key only, texts exactly, dates and periods by value; a class may add a
//     rule of its own in SameSpecial(other);
//   - GetOriginal: the saved copy seen as the class, or null.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/pickers/LookUpEditData.h"

#include <memory>
#include <type_traits>

// Whether IsEqual compares a member, as a type of its own: a member that is not compared need
// not be comparable at all (a callback, a reference to another record).
struct TCompared {};
struct TNotCompared {};
inline constexpr TCompared Compared{};
inline constexpr TNotCompared NotCompared{};

namespace rz::records {

template <class T> void copyMember(T& target, const T& source)
{
    if constexpr (std::is_base_of_v<TBaseIdData, T>)
        target.Assign(source);
    else
        target = source;
}

template <class T> bool sameMember(const T& a, const T& b)
{
    if constexpr (std::is_base_of_v<TLookUpEditData, T>)
        return a.Key == b.Key;
    else if constexpr (std::is_base_of_v<TBaseIdData, T>)
        return a.IsEqual(b);
    else
        return a == b;
}

struct TMemberCopier {
    template <class T, class TTag> void operator()(T& target, const T& source, TTag) const
    {
        copyMember(target, source);
    }
};

struct TMemberComparer {
    bool equal = true;
    template <class T> void operator()(const T& a, const T& b, TCompared)
    {
        if (equal)
            equal = sameMember(a, b);
    }
    template <class T> void operator()(const T&, const T&, TNotCompared) {}
};

} // namespace rz::records

template <class Self, class Parent> class TRecordData : public Parent {
public:
    using Record = Self;

    std::unique_ptr<TBaseIdData> CreateInstance() const override { return std::make_unique<Self>(); }

    void Assign(const TBaseIdData& source) override
    {
        const auto* same = dynamic_cast<const Self*>(&source);
        if (!same) {
            TBaseIdData::Assign(source);
            return;
        }
        if (same == this)
            return;
        Self::ForEachMember(self(), *same, rz::records::TMemberCopier{});
        Parent::Assign(source);
    }

    bool IsEqual(const TBaseIdData& other) const override
    {
        const auto* same = dynamic_cast<const Self*>(&other);
        if (!same || !Parent::IsEqual(other))
            return false;
        rz::records::TMemberComparer comparer;
        Self::ForEachMember(self(), *same, comparer);
        if constexpr (requires(const Self& s) { s.SameSpecial(s); })
            return comparer.equal && self().SameSpecial(*same);
        else
            return comparer.equal;
    }

    // Every member of the class back to its default (a new object holds the defaults), then the
    // parents' parts; lookups are emptied through their assignment, so their edits show it.
    void Clear() override
    {
        const Self defaults;
        Self::ForEachMember(self(), defaults, rz::records::TMemberCopier{});
        Parent::Clear();
    }

    const Self* GetOriginal() const { return dynamic_cast<const Self*>(this->SavedCopy.get()); }

protected:
    // The visitor over each member the pointers name, in their order, all compared or all not.
    template <class A, class B, class F, class TTag, class... TMember>
    static void Visit(A& a, B& b, F& f, TTag tag, TMember... members)
    {
        (f(a.*members, b.*members, tag), ...);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
