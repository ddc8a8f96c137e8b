#pragma once
// Common resource strings of both programs.
#include <QString>

namespace Csr {
extern const QString _strApplicationTitle;
extern const QString _strModuleName;
}
