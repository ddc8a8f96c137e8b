#pragma once
// Texts of the report preview window.
#include "platform/ResourceString.h"

namespace Rpr {
extern const ResourceString _strReportBuildStatus;
extern const ResourceString _strReportBuildStatusFinal;
extern const ResourceString _strDelPageConfirm;
}
