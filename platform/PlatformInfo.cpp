#include "platform/PlatformInfo.h"

namespace platform {
QString programVersionText() { return QStringLiteral(RZ_PROJECT_VERSION); }
}
