#pragma once
// Enciphering of short texts (passwords, stored settings) with AES in CBC mode under a key
// derived from two key texts by HMAC-MD5. The cipher text is a fresh random initialisation
// vector followed by the enciphered block of the text's UTF-16 byte length (32 bits,
// little-endian) and its UTF-16LE bytes, padded to whole blocks. No function here raises:
// every failure gives the empty string.
#include <QString>

// The text enciphered and written as uppercase hexadecimal, two digits a byte (a multiple of
// 32 digits for AES); empty for an empty text or a failure. The algorithm is named as the
// platform's cipher service names it ("AES"); the provider flags are accepted for the
// callers' sake and take no part.
QString EncryptToHex(const QString& text, const QString& firstKey, const QString& secondKey,
                     const QString& algorithm = QStringLiteral("AES"), unsigned flags = 0);
// The text whose memory holds the cipher bytes (two bytes a character, little-endian)
// deciphered; empty on failure.
QString DecryptText(const QString& cipher, const QString& firstKey, const QString& secondKey,
                    const QString& algorithm = QStringLiteral("AES"), unsigned flags = 0);
// Hexadecimal cipher text as EncryptToHex makes it, deciphered; empty when a pair of digits is
// not hexadecimal or deciphering fails.
QString DecryptHex(const QString& hex, const QString& firstKey, const QString& secondKey,
                   const QString& algorithm = QStringLiteral("AES"), unsigned flags = 0);

// The same under the program's own key texts, which are machine-wide settings.
QString EncryptToHex(const QString& text, const QString& algorithm);
QString DecryptText(const QString& cipher, const QString& algorithm);
QString DecryptHex(const QString& hex, const QString& algorithm);

namespace rz::crypt {

// Where the program's key texts are kept: string values of the machine-wide system key.
inline constexpr const char* SystemKeyPath = "Software\\Veltrano\\Korvanta\\System";
inline constexpr const char* FirstKeyValueName = "CipherFirstKeyText";
inline constexpr const char* SecondKeyValueName = "CipherSecondKeyText";

struct KeyTexts {
    QString first;
    QString second;
};
// The key texts used when none is set on the machine.
KeyTexts DefaultKeyTexts();
// The machine's key texts, each falling back to its default when it is missing or empty.
KeyTexts ProgramKeyTexts();

} // namespace rz::crypt
