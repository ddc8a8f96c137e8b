#pragma once
// Runs the outside program of a storage format on a file and waits for it, repainting the
// windows meanwhile: a converter of pages (kind 0; direction 0 encodes the input into the output,
// 1 decodes it) or the program that edits (direction 0) or views (1) a file (kind 1; without a
// command, the desktop's program for the file's type). "%1" in the command stands for the input
// file, "%2" for the output of a converter, "%3".."%6" for the width, height and resolutions when
// encoding; each argument of the command is one argument of the program, whatever the names
// hold. False when the program could not be run, after its message unless quiet.
#include <QString>

#include <functional>

class QWidget;
class TExtCodecParamsData;

bool RunOriginalCodec(QWidget* owner, const TExtCodecParamsData& params, const QString& inputFile,
                      const QString& outputFile, int direction, int width, int height, int xResolution,
                      int yResolution, bool quiet);

// The desktop's program for a file's type as a command line with "%1" for the file, or empty
// when there is none: through xdg-mime and the .desktop entries of the XDG data folders.
QString DesktopProgramForFile(const QString& fileName);
