#pragma once
// Resource strings of the document originals that the lookups use: the storage formats and
// the caption of a document's originals list.
#include "platform/ResourceString.h"

namespace Disr {
extern const ResourceString _strDocOriginalFormatsDFC;
extern const ResourceString _strDocOriginalFormatsDBC;
extern const ResourceString _strDocOriginalFormatLEM1;
extern const ResourceString _strDocOriginalFormatNCHH;
extern const ResourceString _strDocOriginalFormatTCH;
extern const ResourceString _strDocOriginalFormatTCHH;
extern const ResourceString _strDocOriginalFormatTKeyList;
extern const ResourceString _strDocOriginalFormatCCHH;
// The caption of a document's originals list: the document's title for "%s".
extern const ResourceString _strDocOriginalCaption;
}
