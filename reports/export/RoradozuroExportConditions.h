#pragma once
// The conditions the extended selection of appeals gives the appeals export: those on the
// appeal, on its questions and on its tasks, written in line on the aliases the statement joins
// and inside EXISTS subqueries where the rows are not questions or tasks, so that they restrict
// without multiplying rows. A group that would hold no item is left out (or, for the task group
// in line, tests only that the row has a task), so no empty "()" is ever written. Dates are
// written as 'YYYY-MM-DD HH:MM:SS' literals.
#include <QString>

#include <cstdint>

class TComplexCQFilter;

namespace rz::exportdata {

// The join of the question states, as the statement and the subqueries write it.
extern const char* const kQuestionStatesJoin;

// Appends the appeal, question and task conditions, each with " AND " (the journal condition
// has always been written before them), for a statement joined by the mask.
void AppendExtendedConditions(QString& sql, const TComplexCQFilter& filter, std::uint32_t mask);

} // namespace rz::exportdata
