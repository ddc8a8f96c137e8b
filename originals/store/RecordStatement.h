#pragma once
// The statement an originals window builds itself for one operation on its record, put on a
// query of its own.
#include "framework/foundation/QueryDescription.h"

class TDBExtForm;
class TIBQuery;

enum class TRecordParams { Set, Left };

// The query closed and given the window's statement of the operation, without order, filter or
// extra condition and with every join; its parameters then set by the window, or left to the
// caller.
void PrepareRecordStatement(TDBExtForm& window, TIBQuery& query, TQueryOperation operation,
                            TRecordParams params = TRecordParams::Set);
