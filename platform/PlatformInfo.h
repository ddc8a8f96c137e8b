#pragma once
// The product's fixed names, shared by both programs.
#include <QString>

namespace platform {
// Name of the client program as it appears in its files (log, help, manifest).
inline constexpr const char* kClientProgramName = "roradozuro";
inline constexpr const char* kConfiguratorProgramName = "Mirovast";
QString programVersionText();
}
