/*
 * Maps each field type to the matching call of the settings store, so a record's value list needs
 * no type names. Overload resolution on the field picks the call; reads hand the default to the
 * store, writes do so only under the sparse rule.
 */
#include "shell/Settingsvalues.h"

namespace rz::settings {

void TValueReader::operator()(const char* name, bool& value, bool def)
{
    store_->ReadBoolDef(QString::fromLatin1(name), value, def);
}

void TValueReader::operator()(const char* name, std::int32_t& value, std::int32_t def)
{
    store_->ReadIntegerDef(QString::fromLatin1(name), value, def);
}

void TValueReader::operator()(const char* name, std::uint8_t& value, std::uint8_t def)
{
    // Read through a 32-bit local with the same store call as the wider integers. The cast back
    // keeps the low 8 bits, so a stored 300 reads as 44.
    std::int32_t number = def;
    store_->ReadIntegerDef(QString::fromLatin1(name), number, def);
    value = std::uint8_t(number);
}

void TValueReader::operator()(const char* name, QString& value, const QString& def)
{
    store_->ReadStringDef(QString::fromLatin1(name), value, def);
}

// A double is read and written as a date and time, not as a general number.
void TValueReader::operator()(const char* name, double& value, double def)
{
    store_->ReadDateTimeDef(QString::fromLatin1(name), value, def);
}

void TValueWriter::operator()(const char* name, bool value, bool def)
{
    if (rule_ == TWriteRule::Sparse)
        store_->WriteBoolDef(QString::fromLatin1(name), value, def);
    else
        store_->WriteBool(QString::fromLatin1(name), value);
}

void TValueWriter::operator()(const char* name, std::int32_t value, std::int32_t def)
{
    if (rule_ == TWriteRule::Sparse)
        store_->WriteIntegerDef(QString::fromLatin1(name), value, def);
    else
        store_->WriteInteger(QString::fromLatin1(name), value);
}

// The casts pick the 32-bit overload, which applies the write rule; without them this would call
// itself without end.
void TValueWriter::operator()(const char* name, std::uint8_t value, std::uint8_t def)
{
    (*this)(name, std::int32_t(value), std::int32_t(def));
}

void TValueWriter::operator()(const char* name, const QString& value, const QString& def)
{
    if (rule_ == TWriteRule::Sparse)
        store_->WriteStringDef(QString::fromLatin1(name), value, def);
    else
        store_->WriteString(QString::fromLatin1(name), value);
}

void TValueWriter::operator()(const char* name, double value, double def)
{
    if (rule_ == TWriteRule::Sparse)
        store_->WriteDateTimeDef(QString::fromLatin1(name), value, def);
    else
        store_->WriteDateTime(QString::fromLatin1(name), value);
}

} // namespace rz::settings
