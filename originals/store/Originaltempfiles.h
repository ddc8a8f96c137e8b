#pragma once
// The temporary files of originals: "Doc" files opened in outside programs and "Img" files handed
// to codecs. Each lives in a folder of the user's own (0700) under the system's temporary folder,
// is readable by the user alone (0600), carries the extension it was made with, and is deleted
// when its holder goes, whichever way out was taken, unless the holder was told to keep it.
#include <QString>

class TOriginalTempFile {
public:
    // Makes the empty file; Valid() tells whether that worked.
    TOriginalTempFile(const QString& prefix, const QString& extension);
    ~TOriginalTempFile();
    TOriginalTempFile(const TOriginalTempFile&) = delete;
    TOriginalTempFile& operator=(const TOriginalTempFile&) = delete;

    bool Valid() const { return !fileName_.isEmpty(); }
    const QString& FileName() const { return fileName_; }
    // The file stays on the disk when the holder goes (an edited file that could not be stored).
    void Keep() { keep_ = true; }
    // Deletes the file now.
    void Remove();

private:
    QString fileName_;
    bool keep_ = false;
};

// The folder of the user's temporary files of originals, made (0700) when missing; empty when it
// cannot be had.
QString OriginalTempFolder();

// Deletes the files of that folder older than a day: what an ended program left behind.
void RemoveStaleOriginalTempFiles();
