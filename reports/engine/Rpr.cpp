/*
 * Defines the preview window's texts under the key "Rpr".
 */
#include "reports/engine/Rpr.h"

namespace Rpr {
const ResourceString _strReportBuildStatus{"Rpr", "Перший прохід: сторінка %u"};
// Page number first, then the total: 3 and 10 give "Сторінка 3 з 10".
const ResourceString _strReportBuildStatusFinal{"Rpr", "Сторінка %u з %u"};
const ResourceString _strDelPageConfirm{"Rpr", "Ви дійсно бажаєте видалити обрану сторінку?"};
}
