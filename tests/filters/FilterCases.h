#pragma once
// Every filter-state record that keeps values in a settings store, as a table the storage tests
// run through: how to make one, how to move every stored value away from its default, how to
// copy one, its extended part, and the groups that store all of it. Filling is generic over the
// records' value lists; picked records are filled by each case.
#include "filters/Localfilters.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

// Texts as text in the test messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace filtertest {

// Moves each listed value away from any default: texts, numbers, flags, sets, both ends of a
// date range (with a time of day), and a selection with every flag.
struct ValueFiller {
    int n = 0;
    void operator()(const char*, QString& v, QString&, auto...) { v = QStringLiteral("Шевченко %1").arg(++n); }
    void operator()(const char*, std::int32_t& v, std::int32_t&, auto...) { v = 100 + ++n; }
    void operator()(const char*, bool& v, bool&, auto...) { v = !v; }
    void operator()(const char*, std::uint8_t& v, std::uint8_t&, auto...) { v = std::uint8_t(v == 5 ? 6 : 5); }
    void operator()(const char*, TTerm& v, TTerm&, auto...)
    {
        v.StartTerm = 45000 + ++n + 0.25;
        v.StopTerm = 45100 + n + 0.75;
    }
    void operator()(const char*, THardMultiSelectorData& v, THardMultiSelectorData&, auto...)
    {
        ++n;
        v.Selection = QStringLiteral("%1,%2").arg(n).arg(n + 1000);
        v.Exclude = true;
        v.AllValues = true;
        v.Empty = true;
        if (auto* flex = dynamic_cast<TFlexMultiSelectorData*>(&v))
            flex->AsLike = true;
        else
            v.OtherCheck = true;
    }
};

template <class R> void FillValues(R& record, int seed = 0)
{
    ValueFiller filler{seed};
    R::ForEachValue(record, record, filler);
}

inline void FillPick(TVariantLookUpData& pick, int id, const QString& name)
{
    pick.Key = id;
    pick.SetValue(0, name);
}

void FillComposite(TComplexCQFilter& f, int seed = 0);
void FillComposite(TComplexIncDocFilter& f, int seed = 0);
void FillComposite(TComplexTasksFilter& f, int seed = 0);

struct FilterCase {
    QString name;
    std::function<std::unique_ptr<TDBFormFilter>(TLocalDataModule*, bool)> make;
    // Every stored value away from its default; the seed varies the values.
    std::function<void(TDBFormFilter&, int seed)> fill;
    std::function<void(TDBFormFilter& target, const TDBFormFilter& source)> assign;
    // The extended part, for records that own one.
    std::function<TDBFormFilter*(TDBFormFilter&)> extended;
    unsigned groups = 1;             // the groups that store everything
    QStringList alwaysWritten;       // values written even at their defaults
    QString defaultsKey;             // the register filters' own key name
};

template <class F> std::unique_ptr<TDBFormFilter> MakeFilter(TLocalDataModule* dataModule, bool useDatabase)
{
    if constexpr (std::is_constructible_v<F, TLocalDataModule*, bool>)
        return std::make_unique<F>(dataModule, useDatabase);
    else
        return std::make_unique<F>();
}

template <class F>
FilterCase CaseOf(const QString& name, unsigned groups, std::function<void(F&, int)> fill,
                  std::function<TDBFormFilter*(F&)> extended = {}, const QString& defaultsKey = {},
                  const QStringList& alwaysWritten = {})
{
    FilterCase c;
    c.name = name;
    c.make = &MakeFilter<F>;
    c.fill = [fill](TDBFormFilter& f, int seed) { fill(static_cast<F&>(f), seed); };
    c.assign = [](TDBFormFilter& to, const TDBFormFilter& from) {
        static_cast<F&>(to).Assign(static_cast<const F&>(from));
    };
    if (extended)
        c.extended = [extended](TDBFormFilter& f) { return extended(static_cast<F&>(f)); };
    c.groups = groups;
    c.alwaysWritten = alwaysWritten;
    c.defaultsKey = defaultsKey;
    return c;
}

// Every stored record of the filters area.
std::vector<FilterCase> AllStoredFilters();
// The register filters with a defaults key of their own, as the settings dialog holds them.
std::vector<FilterCase> RegisterFilters();

}
