#pragma once
// Waiting until the outside program that edits a file original has let go of its temporary file:
// while a process of the user holds the file open (its descriptors in /proc), or while an office
// lock file ".~lock.<name>#" stands beside it and a live process of the user holds that lock file
// open or was started on the file (its command line in /proc). A lock file left by an editor that
// died holds nothing. The file's disappearance ends the wait as well. The caller's notice stands
// meanwhile and keeps input away; the wait only repaints.
#include <QString>

// Whether a process of this user other than this one holds the file open, or stands behind its
// lock file as above.
bool IsFileHeldOpen(const QString& fileName);

// Waits as above, repainting the windows every 250 milliseconds; returns at once when the file
// is not held.
void WaitForFileRelease(const QString& fileName);
