#pragma once
// Resource strings of the lookups over the handbooks of documents: the obtaining types and
// the hints they share with the geonyms.
#include "platform/ResourceString.h"

namespace Lusr {
extern const ResourceString _strObtainTypeDFC;
extern const ResourceString _strObtainTypeDBC;
extern const ResourceString _strObtainTypeNameCHH;
extern const ResourceString _strObtainTypeCodeCHH;
extern const ResourceString _strObtainTypeLEM1;
extern const ResourceString _strAdminUnitNameCHH;
}
