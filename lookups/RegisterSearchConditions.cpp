/*
 * Decides whether the parts of a stored filter restrict a search and builds the condition for a
 * searched name. LookUpSearches combines the other checks: an integer key is enough, otherwise the
 * text decides.
 */
#include "lookups/RegisterSearchConditions.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEditData.h"
#include "shell/ApplicationSettings.h"

#include <cmath>

namespace rz::lookups {

// 45000.75 truncates to 45000 and is set; 0.75 truncates to 0 and is not.
bool DateSet(TDateTime value) { return std::trunc(value) != 0; }

bool Searches(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != QString(GetLikeWildcard());
}

// " 42 " gives 42; "4x" and 3000000000, which overflows int, give none.
std::optional<int> IntegerKey(const TVariantLookUpData& value)
{
    if (!value.HasValue())
        return std::nullopt;
    bool ok = false;
    const int key = VarToStr(value.Key).trimmed().toInt(&ok);
    return ok ? std::optional<int>(key) : std::nullopt;
}

QString LookUpText(const TVariantLookUpData& value) { return const_cast<TVariantLookUpData&>(value).GetText(0); }

// The optional is tested, not the number, so key 0 restricts too.
bool LookUpSearches(const TVariantLookUpData& value) { return IntegerKey(value) || Searches(LookUpText(value)); }

QString NameSearch(const QString& connector, const QString& field, const QString& text)
{
    const TApplicationSettings& settings = GetApplicationSettings();
    return MakeSearchCondition(connector, field, text, TSqlCaseMode::Global, TSqlWildcardMode::Global,
                               TSqlTrimMode::Both, TWordSplit::Words, settings.MultiSearchLeftDelimiter,
                               settings.MultiSearchRightDelimiter, TSplitFlag::Collapse | TSplitFlag::SkipEmpty);
}

} // namespace rz::lookups
