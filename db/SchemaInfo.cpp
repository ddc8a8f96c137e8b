#include "db/SchemaInfo.h"
