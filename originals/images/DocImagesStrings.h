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
// The viewer's commands.
extern const ResourceString _strImageScan;
extern const ResourceString _strImageExport;
extern const ResourceString _strImageExportHint;
extern const ResourceString _strImageExportAll;
extern const ResourceString _strImageExportAllHint;
extern const ResourceString _strImageImport;
extern const ResourceString _strImageImportHint;
extern const ResourceString _strAddImageParams;
extern const ResourceString _strAddImageParamsHint;
extern const ResourceString _strDeleteImage;
extern const ResourceString _strDeleteImageHint;
extern const ResourceString _strMoveImageUp;
extern const ResourceString _strMoveImageUpHint;
extern const ResourceString _strMoveImageDown;
extern const ResourceString _strViewerCommitHint;
extern const ResourceString _strViewerCancelHint;
extern const ResourceString _strFirstImage;
extern const ResourceString _strFirstImageHint;
extern const ResourceString _strPreviousImage;
extern const ResourceString _strPreviousImageHint;
extern const ResourceString _strNextImage;
extern const ResourceString _strNextImageHint;
extern const ResourceString _strLastImage;
extern const ResourceString _strLastImageHint;
extern const ResourceString _strFitToImage;
extern const ResourceString _strFitToImageWidth;
extern const ResourceString _strFitToImageWidthHint;
extern const ResourceString _strFitToOriginalSize;
extern const ResourceString _strZoomIn;
extern const ResourceString _strZoomInHint;
extern const ResourceString _strZoomOut;
extern const ResourceString _strZoomOutHint;
extern const ResourceString _strDragTool;
extern const ResourceString _strDragToolHint;
extern const ResourceString _strSelectTool;
extern const ResourceString _strSelectToolHint;
extern const ResourceString _strShowThumbnails;
extern const ResourceString _strShowThumbnailsHint;
extern const ResourceString _strShowDescription;
extern const ResourceString _strShowDescriptionHint;
extern const ResourceString _strShowStatusBar;
extern const ResourceString _strZoomBoxHint;
extern const ResourceString _strZoomItems;
extern const ResourceString _strMenuImage;
extern const ResourceString _strMenuProcessing;
extern const ResourceString _strMenuProcessingHint;
extern const ResourceString _strMenuView;
extern const ResourceString _strMenuService;
extern const ResourceString _strPrint;
extern const ResourceString _strPrintHint;
extern const ResourceString _strImagesSettings;
extern const ResourceString _strImagesSettingsHint;
// The export.
extern const ResourceString _strImageExportComplite;
extern const ResourceString _strImagesExportComplite;
extern const ResourceString _strImageEM4;   // the error's message after it
extern const ResourceString _strFileTypeFormat;
extern const ResourceString _strExportOverwriteCM;   // the first existing file for %s
extern const ResourceString _strSaveImageCaption;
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
extern const ResourceString _strCancel;

// The text with its "%s" replaced by the value.
QString FormatImageText(const QString& text, const QString& value);
}
