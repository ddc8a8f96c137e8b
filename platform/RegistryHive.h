#pragma once
// One registry hive of this process: the tree that every registry object of the process
// shares, kept in an export-format file. Saving is atomic (temporary file, fsync, rename) under
// an flock on "<file>.lock"; before every use the file is checked and re-read when another
// process has replaced it, and a save first re-reads the file under the lock and replays this
// process's unsaved changes on it, so concurrent writers of different values lose nothing.
//
// The user hive keeps changes until a key is closed (or the hive is flushed); the machine hive
// saves every change at once, so that a failure to write it reaches the caller of the write.
// The user hive is the user's alone (0600); the machine hive and its lock are readable by all
// and writable by the owner and the group (0664), the accounts that administer the system.
#include "platform/RegistryTree.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace rz::registry {

enum class HiveId { CurrentUser, LocalMachine };

class Hive {
public:
    static Hive& get(HiveId id);
    // Forgets the trees and unsaved changes of both hives and takes the file paths anew from
    // the environment (for tests, which point the hives at temporary files).
    static void resetAll();

    HiveId id() const { return id_; }
    QString rootName() const;
    QString filePath();
    // Whether this process may write the hive's file (its folder can be made and written).
    bool writable();
    bool savesAtOnce() const { return id_ == HiveId::LocalMachine; }

    // The tree as the file holds it now, with this process's unsaved changes on top.
    Key& root();
    // Changes whenever the tree may have lost or moved keys (read anew, or changed), so that a
    // key found in it may be kept until then.
    std::uint64_t generation() const { return generation_; }

    // Applies the changes together. With save set (or for a hive that saves at once) they are
    // written to the file before this returns; when that fails they are taken back, the tree
    // stays as the file holds it and false is returned with the reason.
    bool apply(const QList<Change>& changes, bool save, QString* error = nullptr);
    // Writes the unsaved changes; on failure they stay unsaved, to be written by a later save.
    bool save(QString* error = nullptr);
    // Writes the file anew from the tree when it held lines that could not be read (their copy
    // is kept first), so that the next process finds it sound; true when nothing was damaged.
    bool rewriteDamaged(QString* error = nullptr);
    // The copies of damaged files this process kept since the last call. Each damaged state of
    // the file is kept once, beside it: "<file>.damaged", then "<file>.damaged.2" and on, so
    // that no copy replaces an earlier one.
    QStringList takeDamagedCopies();
    bool hasUnsavedChanges() const { return !pending_.isEmpty(); }

    // Called between writing the temporary file and renaming it over the hive (tests).
    static void setBeforeRenameHook(std::function<void()> hook);

    ~Hive();

private:
    explicit Hive(HiveId id) : id_(id) {}
    struct FileStamp {
        bool exists = false;
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, mtimeNs = 0, ctimeNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp stampOfFile();
    void refresh();
    void reload();
    bool writeFile(QString* error);
    void keepDamagedCopy(const QByteArray& bytes);
    void reset();

    HiveId id_;
    QString path_;
    QByteArray encodedPath_;    // the path as the system calls take it
    std::uint64_t generation_ = 0;
    bool loaded_ = false;
    bool damaged_ = false;      // the file held lines that could not be read
    QString damagedCopy_;       // where those lines are kept; empty until a copy was made
    QStringList newCopies_;     // copies made since takeDamagedCopies
    FileStamp stamp_;
    Key root_;
    QList<Change> pending_;
};

}
