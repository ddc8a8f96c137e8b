#pragma once
// The engine's character set numbers that the client's value conversions tell apart.
namespace fbcharset {

constexpr unsigned Octets = 1;
constexpr unsigned Utf8 = 4;

}
