#pragma once
// The text form of a hive: the registry export format ("Windows Registry Editor Version 5.00",
// one "[ROOT\path]" section per key, "name"=data lines), written as UTF-8 and read back from
// UTF-8 or from the UTF-16 files that the Windows registry editor exports.
#include "platform/RegistryTree.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rz::registry {

inline constexpr const char* kExportHeader = "Windows Registry Editor Version 5.00";

// Fills root (which should be empty) from the text. rootName is the hive's name as the
// sections spell it ("HKEY_CURRENT_USER"); sections of other roots are passed over. Every line
// that cannot be read is passed over and described in the answer; a text without the header
// line is refused whole. Keys read get lastWrite = stamp.
QStringList parseExportFile(const QByteArray& bytes, const QString& rootName, Key& root,
                            std::uint64_t stamp);

// The text of the whole tree: every key in a section of its own (sub-keys in their listing
// order, so empty keys survive), values in their order.
QByteArray writeExportFile(const Key& root, const QString& rootName);

}
