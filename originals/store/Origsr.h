/*
 * Declares the texts defined in Origsr.cpp, so that the windows and routines of originals share
 * one copy of each. Including it also brings in the common and the image texts through the headers
 * below. A new text needs both a declaration here and a definition there, under the same name in
 * the same namespace.
 */
#pragma once
// The texts of the originals' windows and routines, beside the common ones of lookups/Disr.h.
#include "lookups/Disr.h"
#include "originals/images/DocImagesStrings.h"
#include "platform/ResourceString.h"

namespace Disr {
// extern is needed because a const object at namespace scope is otherwise local to its source
// file. Origsr.cpp includes this header, which gives its definitions external linkage.
extern const ResourceString _strDocImageCorrupt;
extern const ResourceString _strDocOriginalCorrupt;
extern const ResourceString _strDocOriginalNotExists;
// Needs one string argument for its %s.
extern const ResourceString _strDocImageLoadError;
extern const ResourceString _strDocImageEditorCaption;
extern const ResourceString _strDocImageEM1;
extern const ResourceString _strDocImageEM2;
// Needs an unsigned integer, while the next one needs a floating-point value; the two are not
// interchangeable.
extern const ResourceString _strDocImageEM3;
extern const ResourceString _strDocImageEM4;
extern const ResourceString _strDocImageEM5;
extern const ResourceString _strDocImageSaveError;
extern const ResourceString _strDocImageCompressError;
extern const ResourceString _strDocImageThumbLoadError;
// Holds several entries separated by line breaks, as does the next one, so it has to be split
// before use.
extern const ResourceString _strOriginalWayKeyList;
extern const ResourceString _strOriginalFormatTypeKeyList;
extern const ResourceString _strKilobyte;
extern const ResourceString _strMegabyte;
extern const ResourceString _strOriginalNoExportRight;
extern const ResourceString _strDocOriginalAdd;
extern const ResourceString _strDocOriginalEdit;
extern const ResourceString _strDocOriginalChange;
extern const ResourceString _strDocOriginalUpdateOldest;
extern const ResourceString _strDocOriginalLoadError;
extern const ResourceString _strDocOriginalCompressError;
extern const ResourceString _strDocOriginalCorruptOpen;
extern const ResourceString _strDocOriginalExtEditorMsg;
extern const ResourceString _strDocOriginalUpdated;
extern const ResourceString _strDocOriginalReadOnlyChanged;
// Needs the path of the file that was kept.
extern const ResourceString _strDocOriginalKeptAt;
extern const ResourceString _strDocOriginalMDC;
extern const ResourceString _strDocOriginalDC;
extern const ResourceString _strDocOriginalEM1;
// Needs the repeated name and asks for consent.
extern const ResourceString _strDocOriginalEM2;
extern const ResourceString _strDocOriginalEM3;
extern const ResourceString _strDocOriginalExport;
extern const ResourceString _strDocOriginalExportError;
extern const ResourceString _strDocOriginalExportComplite;
extern const ResourceString _strDocOriginalFormatAdd;
extern const ResourceString _strDocOriginalFormatEdit;
extern const ResourceString _strDocOriginalFormatEM1;
// Needs the repeated name, but asks nothing.
extern const ResourceString _strDocOriginalFormatEM2;
extern const ResourceString _strDocOriginalFormatEM3;
extern const ResourceString _strDocOriginalFormatDC;
extern const ResourceString _strDocOriginalFormatMDC;
extern const ResourceString _strDocOriginalFormatDupC;
}
