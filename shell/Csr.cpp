#include "shell/Csr.h"

namespace Csr {
const QString _strApplicationTitle = QStringLiteral("ІАС Korvanta");
const QString _strModuleName = QString();
}
