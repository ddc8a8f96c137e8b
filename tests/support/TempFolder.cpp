/*
 * Makes a uniquely named directory under the system temporary path, or throws.
 */
#include "support/TempFolder.h"

#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder()
    : dir_(QDir::tempPath() + QStringLiteral("/rz-test-XXXXXX"))
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

}
