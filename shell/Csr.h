#pragma once
// Common resource strings of both programs: registry paths, titles and status-bar texts.
#include "platform/ResourceString.h"

namespace Csr {
extern const ResourceString _strApplicationTitle;
extern const ResourceString _strModuleName;
extern const ResourceString _strMainFormCaption;
extern const ResourceString _strRegistryClientPath;
extern const ResourceString _strRegistrySystemPath;
extern const ResourceString _strRegistryClientDBPath;
extern const ResourceString _strServerTypeLocal;
extern const ResourceString _strStatusServer;
// Column captions, hints and check boxes that many handbooks share.
extern const ResourceString _strStateCH;
extern const ResourceString _strStateCHH;
extern const ResourceString _strPassiveDataCBH;
extern const ResourceString _strCodeCH;
extern const ResourceString _strNameCH;
extern const ResourceString _strFullNameCH;
extern const ResourceString _strShortNameCH;
extern const ResourceString _strAddressCH;
extern const ResourceString _strDateCH;
extern const ResourceString _strNumberCH;
extern const ResourceString _strCommentCH;
extern const ResourceString _strCommentCHH;
}
