/*
 * Enciphers texts with AES-128-CBC under a key derived from two key texts, and deciphers them
 * again. The plain data is a four-byte length followed by the UTF-16LE text; the result is a
 * random vector followed by the cipher blocks, written as hex. The overloads without keys take
 * them from ProgramKeyTexts, which prefers registry values to the built-in ones. Failures come
 * back as an empty string, so a caller can't tell them from an empty text.
 */
#include "framework/foundation/Cryptservice.h"

#include "platform/Registry.h"
#include "platform/SysUtils.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace {

constexpr int BlockLength = 16;

// The UTF-16LE bytes of a text.
QByteArray Utf16Bytes(const QString& text)
{
    // Low byte first whatever the machine's own order: "A" gives 41 00.
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString TextOfUtf16Bytes(const char* data, qsizetype size)
{
    QString text;
    text.reserve(size / 2);
    // The casts to unsigned char keep a byte above 7F from spreading its sign into the other half.
    // A lone last byte is dropped.
    for (qsizetype i = 0; i + 1 < size; i += 2)
        text.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(data[i])
                                                | (static_cast<unsigned char>(data[i + 1]) << 8))));
    return text;
}

bool IsAes(const QString& algorithm)
{
    return algorithm.compare(QLatin1String("AES"), Qt::CaseInsensitive) == 0;
}

// HMAC-MD5 keyed with the second key text over the first: the 16-byte AES key. Empty on
// failure.
QByteArray DeriveKey(const QString& firstKey, const QString& secondKey)
{
    // The two texts are not interchangeable: the second keys the MAC and the first is its message,
    // so swapping them gives another AES key.
    const QByteArray key = Utf16Bytes(secondKey);
    const QByteArray data = Utf16Bytes(firstKey);
    std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr),
                                                         &EVP_MAC_free);
    if (!mac)
        return {};
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx(EVP_MAC_CTX_new(mac.get()),
                                                                 &EVP_MAC_CTX_free);
    if (!ctx)
        return {};
    char digestName[] = "MD5";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
        OSSL_PARAM_construct_end()};
    // An empty key text still keys the MAC: HMAC takes a zero-length key.
    static const unsigned char noKey = 0;
    // A null key pointer would tell EVP_MAC_init that no key is given, so an empty key passes a
    // real address with length zero.
    const auto* keyBytes = key.isEmpty() ? &noKey : reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_MAC_init(ctx.get(), keyBytes, static_cast<size_t>(key.size()), params) != 1)
        return {};
    if (!data.isEmpty()
        && EVP_MAC_update(ctx.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                          static_cast<size_t>(data.size())) != 1)
        return {};
    // Room for the largest digest; the resize below cuts it to the 16 bytes of MD5.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    size_t length = 0;
    if (EVP_MAC_final(ctx.get(), reinterpret_cast<unsigned char*>(digest.data()), &length,
                      static_cast<size_t>(digest.size())) != 1)
        return {};
    digest.resize(static_cast<qsizetype>(length));
    return digest;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-128-CBC with block padding over the input; false on any failure.
bool RunCipher(bool encrypt, const QByteArray& key, const unsigned char* iv, const char* input,
               qsizetype inputSize, QByteArray& output)
{
    // A failed DeriveKey returns an empty array and is caught here, which is why its callers don't
    // check it.
    if (key.size() != 16)
        return false;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, keyBytes, iv, encrypt ? 1 : 0) != 1)
        return false;
    // Padding adds 1 to 16 bytes, so the output may need a block more than the input: 8 bytes
    // become 16, and 16 become 32.
    output.resize(inputSize + BlockLength);
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input),
                         static_cast<int>(inputSize)) != 1)
        return false;
    // Writes the padded last block when enciphering; when deciphering it checks and removes the
    // padding, and fails if that is malformed.
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) != 1)
        return false;
    output.resize(written + finalWritten);
    return true;
}

// Deciphers IV and cipher text into the plain text; empty when the data is not a whole cipher
// text of this service or its length prefix does not fit.
QString Decipher(const QByteArray& cipher, const QString& firstKey, const QString& secondKey,
                 const QString& algorithm)
{
    if (cipher.isEmpty() || !IsAes(algorithm))
        return {};
    // The least is 32 bytes: the vector and one cipher block.
    if (cipher.size() < 2 * BlockLength || cipher.size() % BlockLength != 0)
        return {};
    const QByteArray key = DeriveKey(firstKey, secondKey);
    QByteArray plain;
    if (!RunCipher(false, key, reinterpret_cast<const unsigned char*>(cipher.constData()),
                   cipher.constData() + BlockLength, cipher.size() - BlockLength, plain))
        return {};
    if (plain.size() < 4)
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(plain.constData());
    // Lowest byte first, counted in bytes and not characters: 04 00 00 00 means 4 bytes, or two
    // UTF-16 units. A wrong key can still pass the padding check by chance, so the number is
    // tested too.
    const std::uint32_t length = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8)
        | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    // A prefix that does not describe the bytes that follow means a wrong key or damaged data.
    if (length % 2 != 0 || length > static_cast<std::uint64_t>(plain.size() - 4))
        return {};
    return TextOfUtf16Bytes(plain.constData() + 4, static_cast<qsizetype>(length));
}

// Takes both cases, and gives -1 for any other character.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

// For "AB" the plain data is 04 00 00 00 41 00 42 00, 8 bytes. Padding makes it 16, the vector 32,
// and the hex text has 64 digits.
QString EncryptToHex(const QString& text, const QString& firstKey, const QString& secondKey,
                     const QString& algorithm, unsigned /*flags*/)
{
    if (text.isEmpty() || !IsAes(algorithm))
        return {};
    const QByteArray key = DeriveKey(firstKey, secondKey);

    const QByteArray textBytes = Utf16Bytes(text);
    const auto length = static_cast<std::uint32_t>(textBytes.size());
    QByteArray plain;
    plain.reserve(4 + textBytes.size());
    // Writes the length lowest byte first, the order Decipher reads it in.
    for (int shift = 0; shift < 32; shift += 8)
        plain.append(static_cast<char>((length >> shift) & 0xFF));
    plain.append(textBytes);

    // A fresh vector for every text, so that equal texts never give equal cipher texts.
    unsigned char iv[BlockLength];
    if (RAND_bytes(iv, BlockLength) != 1)
        return {};
    QByteArray cipher;
    if (!RunCipher(true, key, iv, plain.constData(), plain.size(), cipher))
        return {};
    // The vector is not secret but is needed to decipher, so it travels in front, where Decipher
    // looks for it.
    cipher.prepend(reinterpret_cast<const char*>(iv), BlockLength);
    return QString::fromLatin1(cipher.toHex().toUpper());
}

// Here the cipher text is raw bytes packed two to a character, low byte first, not hex. The
// shortest valid one has 16 characters.
QString DecryptText(const QString& cipher, const QString& firstKey, const QString& secondKey,
                    const QString& algorithm, unsigned /*flags*/)
{
    return Decipher(Utf16Bytes(cipher), firstKey, secondKey, algorithm);
}

QString DecryptHex(const QString& hex, const QString& firstKey, const QString& secondKey,
                   const QString& algorithm, unsigned /*flags*/)
{
    // An odd last digit is ignored.
    QByteArray cipher;
    cipher.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexDigit(hex.at(i));
        const int low = HexDigit(hex.at(i + 1));
        // One character that is no hex digit, even a space, empties the whole result.
        if (high < 0 || low < 0)
            return {};
        // For "4F" this is 4 * 16 + 15 = 79.
        cipher.append(static_cast<char>(high * 16 + low));
    }
    return Decipher(cipher, firstKey, secondKey, algorithm);
}

// The keys are looked up anew on each call, so changed registry values take effect at the next
// one.
QString EncryptToHex(const QString& text, const QString& algorithm)
{
    const rz::crypt::KeyTexts keys = rz::crypt::ProgramKeyTexts();
    return EncryptToHex(text, keys.first, keys.second, algorithm);
}

QString DecryptText(const QString& cipher, const QString& algorithm)
{
    const rz::crypt::KeyTexts keys = rz::crypt::ProgramKeyTexts();
    return DecryptText(cipher, keys.first, keys.second, algorithm);
}

QString DecryptHex(const QString& hex, const QString& algorithm)
{
    const rz::crypt::KeyTexts keys = rz::crypt::ProgramKeyTexts();
    return DecryptHex(hex, keys.first, keys.second, algorithm);
}

namespace rz::crypt {

// A text can be read only with the pair it was enciphered with, so changing these cuts off texts
// made under them.
KeyTexts DefaultKeyTexts()
{
    return {QStringLiteral("Roradozuro.Text.Cipher.4B7E"), QStringLiteral("Korvanta.System.91D2")};
}

KeyTexts ProgramKeyTexts()
{
    KeyTexts keys = DefaultKeyTexts();
    // A machine hive that cannot be read, or a value of another type, counts as missing: the
    // service never raises.
    try {
        TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKeyReadOnly(QString::fromLatin1(SystemKeyPath)))
            return keys;
        // Each value has its own try, so a failure on the first key still lets the second be read.
        // A missing or empty value leaves the default, and the pair may mix both sources.
        auto read = [&registry](const char* name, QString& text) {
            try {
                const QString valueName = QString::fromLatin1(name);
                if (registry.ValueExists(valueName)) {
                    const QString value = registry.ReadString(valueName);
                    if (!value.isEmpty())
                        text = value;
                }
            } catch (const Exception&) {
            }
        };
        read(FirstKeyValueName, keys.first);
        read(SecondKeyValueName, keys.second);
    } catch (...) {
    }
    return keys;
}

} // namespace rz::crypt
