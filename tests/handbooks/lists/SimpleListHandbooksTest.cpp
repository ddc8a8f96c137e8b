// The list handbook window over a database of its own made from the schema, as a registered
// user.
#include "handbooks/lists/SimpleListHandbooks.h"

#include <gtest/gtest.h>
