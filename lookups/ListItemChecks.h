#pragma once
// What the editors of one item of a card's list (an addressee of a mailing list, an executive of
// a pre-recorded question) share in their checks on acceptance: how many other items of the list
// already name the record chosen, asked of the editor's check query.
#include <cstdint>
#include <functional>

class TDBExtForm;
class TEXIBQuery;
class TIBQuery;

namespace rz::lookups {

// The RESULT of the check query once bind has given it its statement (where it has none yet)
// and its parameters; -1 after a database error, shown with the editor's code, which ends the
// acceptance. The query is closed again either way.
int CountOtherItems(TDBExtForm* editor, TEXIBQuery* check, std::int32_t code, const std::function<void(TIBQuery& q)>& bind);

} // namespace rz::lookups
