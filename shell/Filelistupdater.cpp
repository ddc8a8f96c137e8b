#include "shell/Filelistupdater.h"

#include "db/DatabaseFileError.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringConverter>
#include <QTemporaryFile>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcFileListUpdater, "roradozuro.update")

const ResourceString _strPendingListNotRead{"Filelistupdater", "Не вдалося прочитати список замін файлів «%1»: %2."};
const ResourceString _strReasonListIsAFolder{"Filelistupdater", "це папка, а не файл"};
const ResourceString _strReasonListNotUtf8{"Filelistupdater", "текст не в кодуванні UTF-8"};

namespace {

// The list in memory: sections in file order, keys and section names without regard to case,
// written back whole. Text before the first section and comment lines are not kept.
class TPendingList {
public:
    // Why the file cannot be read; empty when it was read.
    QString Load(const QString& fileName)
    {
        if (QFileInfo(fileName).isDir())
            return _strReasonListIsAFolder;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return db::SystemErrorReason(errno ? errno : EIO);
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return db::SystemErrorReason(errno ? errno : EIO);
        if (auto detected = QStringConverter::encodingForData(bytes)) {
            encoding_ = *detected;
            bom_ = true;
        }
        QStringDecoder decoder(encoding_, QStringConverter::Flag::Stateless);
        QString text = decoder(bytes);
        // Names read in a wrong encoding would name other files.
        if (decoder.hasError())
            return _strReasonListNotUtf8;
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        Section* current = nullptr;
        for (QString line : text.split(u'\n')) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                const QString name = line.mid(1, line.size() - 2).trimmed();
                current = Find(name);
                if (!current)
                    current = &sections_.emplace_back(Section{name, {}});
                continue;
            }
            if (!current)
                continue;
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            Set(*current, line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        return {};
    }

    bool Save(const QString& fileName) const
    {
        QString text;
        for (const Section& section : sections_) {
            if (!text.isEmpty())
                text += QStringLiteral("\r\n");
            text += u'[' + section.name + QStringLiteral("]\r\n");
            for (const auto& [key, value] : section.values)
                text += key + u'=' + value + QStringLiteral("\r\n");
        }
        QStringEncoder encoder(encoding_, bom_ ? QStringConverter::Flag::WriteBom
                                               : QStringConverter::Flag::Default);
        const QByteArray bytes = encoder(text);
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size() && file.flush();
    }

    bool SectionExists(const QString& section) const { return FindConst(section) != nullptr; }

    QString ReadString(const QString& section, const QString& key) const
    {
        if (const Section* s = FindConst(section))
            for (const auto& [k, v] : s->values)
                if (k.compare(key, Qt::CaseInsensitive) == 0)
                    return v;
        return {};
    }

    int ReadInteger(const QString& section, const QString& key, int def) const
    {
        bool ok = false;
        const int value = ReadString(section, key).toInt(&ok);
        return ok ? value : def;
    }

    void WriteString(const QString& section, const QString& key, const QString& value)
    {
        Section* s = Find(section);
        if (!s)
            s = &sections_.emplace_back(Section{section, {}});
        Set(*s, key, value);
    }

    void EraseSection(const QString& section)
    {
        std::erase_if(sections_, [&](const Section& s) {
            return s.name.compare(section, Qt::CaseInsensitive) == 0;
        });
    }

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;
    };

    Section* Find(const QString& name)
    {
        return const_cast<Section*>(FindConst(name));
    }
    const Section* FindConst(const QString& name) const
    {
        for (const Section& s : sections_)
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return &s;
        return nullptr;
    }
    static void Set(Section& s, const QString& key, const QString& value)
    {
        for (auto& [k, v] : s.values)
            if (k.compare(key, Qt::CaseInsensitive) == 0) {
                v = value;
                return;
            }
        s.values.emplace_back(key, value);
    }

    std::vector<Section> sections_;
    QStringConverter::Encoding encoding_ = QStringConverter::Utf8;
    bool bom_ = false;
};

const QString kMain = QStringLiteral("Main");
const QString kCapacity = QStringLiteral("ChangesListCapacity");
const QString kExisting = QStringLiteral("ExistingFileName");
const QString kNew = QStringLiteral("NewFileName");
const QString kSource = QStringLiteral("SourceFile");
const QString kDest = QStringLiteral("DestFile");

QString FullPath(const QString& name, const QString& folder)
{
    if (name.isEmpty())
        return {};
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

// Whether the file lies inside the folder once links of its folders are resolved. A file
// whose own folder does not exist cannot be inside.
bool LiesInside(const QString& path, const QString& canonicalFolder)
{
    const QFileInfo info(path);
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || info.fileName().isEmpty())
        return false;
    const QString prefix = canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    const QString resolved = (parent.endsWith(u'/') ? parent : parent + u'/') + info.fileName();
    return resolved.startsWith(prefix) && resolved.size() > prefix.size();
}

// Moves E over N, keeping the old N in a backup until a file stands at N again.
bool ReplaceFile(const QString& existing, const QString& target, TPendingFileOperations& ops)
{
    const QString backup = ops.CreateBackupFile();
    const bool copied = !backup.isEmpty() && ops.CopyFile(target, backup);
    const bool deleted = copied && ops.DeleteFile(target);
    const bool moved = deleted && ops.MoveFile(existing, target);
    bool restored = false;
    if (deleted && !moved)
        restored = ops.MoveFile(backup, target);
    if (!deleted || moved) {
        if (!backup.isEmpty())
            ops.DeleteFile(backup);
    } else if (!restored) {
        qCWarning(lcFileListUpdater).noquote()
            << "could not restore" << target << "- the old file is kept in" << backup;
    }
    return moved;
}

}

QString TPendingFileOperations::CreateBackupFile()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/upd_XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

bool TPendingFileOperations::CopyFile(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isFile())
        return false;
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}

bool TPendingFileOperations::DeleteFile(const QString& name)
{
    return !name.isEmpty() && QFile::remove(name);
}

bool TPendingFileOperations::MoveFile(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return false;
    return QFile::rename(from, to);
}

bool ApplyPendingFileChanges(const QString& listFileName)
{
    TPendingFileOperations operations;
    return ApplyPendingFileChanges(listFileName, QCoreApplication::applicationDirPath(), operations);
}

bool ApplyPendingFileChanges(const QString& listFileName, const QString& programFolder,
                             TPendingFileOperations& ops)
{
    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    const QString listFile = FullPath(listFileName, folder);
    if (!QFileInfo::exists(listFile))
        return false;
    if (!LiesInside(listFile, folder)) {
        qCWarning(lcFileListUpdater).noquote() << "ignored the list" << listFile
                                               << "outside the program folder";
        return false;
    }

    TPendingList list;
    if (const QString reason = list.Load(listFile); !reason.isEmpty())
        throw Exception(_strPendingListNotRead.toString().arg(QDir::toNativeSeparators(listFile), reason));

    int pending = 0;
    for (int n = 1; n <= list.ReadInteger(kMain, kCapacity, 0); ++n) {
        const QString section = QStringLiteral("Change%1").arg(n);
        if (!list.SectionExists(section))
            continue;
        const QString existingName = list.ReadString(section, kExisting);
        const QString newName = list.ReadString(section, kNew);
        const QString sourceName = list.ReadString(section, kSource);
        const QString destName = list.ReadString(section, kDest);

        QString existing = FullPath(existingName, folder);
        QString target = FullPath(newName, folder);
        if (existing.isEmpty() && target.isEmpty()) {
            if (!sourceName.isEmpty()) {
                existing = FullPath(sourceName, folder);
                target = FullPath(destName, folder);
            } else {
                existing = FullPath(destName, folder);
            }
        }

        bool done = false;
        if ((!existing.isEmpty() && !LiesInside(existing, folder))
            || (!target.isEmpty() && !LiesInside(target, folder))) {
            qCWarning(lcFileListUpdater).noquote()
                << "refused" << section << "naming a file outside the program folder";
        } else if (!target.isEmpty()) {
            done = ReplaceFile(existing, target, ops);
        } else {
            done = ops.DeleteFile(existing);
        }

        if (done) {
            list.EraseSection(section);
            continue;
        }
        ++pending;
        if (pending != n) {
            const QString into = QStringLiteral("Change%1").arg(pending);
            list.WriteString(into, kExisting, existingName);
            list.WriteString(into, kNew, newName);
            list.WriteString(into, kSource, sourceName);
            list.WriteString(into, kDest, destName);
        }
    }

    list.WriteString(kMain, kCapacity, QString::number(pending));
    if (pending > 0) {
        if (!list.Save(listFile))
            qCWarning(lcFileListUpdater).noquote() << "could not write the list" << listFile;
    } else {
        QFile::remove(listFile);
    }
    return pending == 0;
}
