#pragma once
// Version of the schema that the scripts of this folder create.
namespace db {
inline constexpr int kSchemaVersion = 1;
}
