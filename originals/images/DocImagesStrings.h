#pragma once
// Resource strings of the image windows: the viewer, its dialogs, the external codec, the
// scanning, printing and export of page images.
#include "platform/ResourceString.h"

namespace Disr {
// The viewer.
extern const ResourceString _strSaveImageChangesCM;
extern const ResourceString _strImageDC;
extern const ResourceString _strImageEM1;   // the file of %s could not be read
extern const ResourceString _strImageEM2;   // no room on the drive %s
extern const ResourceString _strImageEM3;   // no temporary file
extern const ResourceString _strImageEM5;   // fewer pages than %u
extern const ResourceString _strImageEM6;   // a page without pixels
extern const ResourceString _strUndo;
extern const ResourceString _strRedo;
extern const ResourceString _strReplaceImage;
extern const ResourceString _strProgressText;   // "%s" the percent
extern const ResourceString _msgStatusHint2;
extern const ResourceString _msgStatusHint3;
extern const ResourceString _msgStatusHint4;
extern const ResourceString _msgStatusHint5;
extern const ResourceString _msgStatusHint6;
extern const ResourceString _msgStatusHint7;
// The external codec.
extern const ResourceString _strExtCoderNoCommand;
extern const ResourceString _strExtCoderRunError;     // the reason for %s
extern const ResourceString _strExtViewerRunError;
extern const ResourceString _strExtEditorRunError;
extern const ResourceString _strExtCoderNoProgram;
extern const ResourceString _strExtCoderEmptyResult;
extern const ResourceString _strExtCoderExitCode;     // the exit code for %d
extern const ResourceString _strExtCoderWaitCaption;
extern const ResourceString _strExtCoderWaitText;
extern const ResourceString _strExtCoderAbort;
// The codec's parameters dialog.
extern const ResourceString _strExtCodecParamsCaption;
extern const ResourceString _strExtCodecEM1;   // no file type
extern const ResourceString _strExtCodecEM2;   // no decoding command
extern const ResourceString _strExtCodecEM3;   // no encoding command
extern const ResourceString _strExtCodecCM2;   // no decoding command: store anyway?
extern const ResourceString _strExtCodecCM3;   // no encoding command: store anyway?
extern const ResourceString _strViewCommand;
extern const ResourceString _strEditCommand;
// The JPEG and TIFF parameter dialogs.
extern const ResourceString _strJPEGParamsCaption;
extern const ResourceString _strTIFFParamsCaption;
extern const ResourceString _strCommit;
extern const ResourceString _strCommitHint;
extern const ResourceString _strCancel;
extern const ResourceString _strCancelHint;
}
