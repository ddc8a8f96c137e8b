#pragma once
// The texts of the originals' windows and routines, beside the common ones of lookups/Disr.h.
#include "lookups/Disr.h"
#include "platform/ResourceString.h"

namespace Disr {
extern const ResourceString _strDocImageCorrupt;
extern const ResourceString _strDocOriginalCorrupt;
extern const ResourceString _strDocOriginalNotExists;
extern const ResourceString _strImageEM3;
extern const ResourceString _strDocImageLoadError;
extern const ResourceString _strOriginalWayKeyList;
extern const ResourceString _strOriginalFormatTypeKeyList;
extern const ResourceString _strKilobyte;
extern const ResourceString _strMegabyte;
extern const ResourceString _strExtCodecEM;
extern const ResourceString _strExtViewerEM;
extern const ResourceString _strExtEditorEM;
extern const ResourceString _strExtCodecNoCommand;
extern const ResourceString _strNoProgramForDocument;
extern const ResourceString _strOriginalNoExportRight;
}
