// The string cipher: round trips, the hexadecimal form, the cipher-text layout checked against
// an independent OpenSSL decipher, and the failures that must give the empty string.
#include "framework/foundation/Cryptservice.h"

#include "platform/Registry.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QRegularExpression>

namespace {

const QString First = QStringLiteral("SmtpPassword") + QStringLiteral("operator");
// Cyrillic letters have a nonzero high byte in UTF-16, so a key made from the low bytes alone
// would not match the reference.
const QString Second = QStringLiteral("Друга ключова фраза");

// Writes each UTF-16 unit low byte first, whatever the byte order of the host: U+041F becomes 1F
// 04.
QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The key as the format defines it: HMAC-MD5 keyed with the second text over the first.
QByteArray ReferenceKey(const QString& first, const QString& second)
{
    const QByteArray key = Utf16Le(second);
    const QByteArray data = Utf16Le(first);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The second text is the HMAC key and the first the data, so their order matters. MD5 gives 16
    // bytes, just what an AES-128 key takes.
    HMAC(EVP_md5(), key.constData(), int(key.size()),
         reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

// Runs AES-128-CBC in either direction. OpenSSL gets bare pointers here, so key and iv must each
// hold 16 bytes. A failed final step, such as bad padding on decryption, gives an empty array.
QByteArray ReferenceCipher(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds from 1 to 16 bytes, so one spare block is always enough.
    QByteArray out(in.size() + 16, '\0');
    int n = 0, m = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                      reinterpret_cast<const unsigned char*>(iv.constData()), encrypt ? 1 : 0);
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(in.constData()), int(in.size()));
    // The last block goes after the n bytes already written; when decrypting, this call also
    // checks and removes the padding.
    const bool ok = EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &m) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out.left(n + m) : QByteArray();
}

TEST(Cryptservice, RoundTripKeepsEveryCharacter)
{
    // The texts cover a single character, mixed scripts, several blocks, and 12 characters, which
    // make 24 bytes and with the 4-byte prefix 28, padded to 32.
    for (const QString& text : {QStringLiteral("a"), QStringLiteral("Пароль-їЄґ’ 2026"),
                                QString(40, QChar(0x4E2D)), QStringLiteral("exactly12chr")}) {
        const QString hex = EncryptToHex(text, First, Second);
        EXPECT_EQ(DecryptHex(hex, First, Second), text) << text.toStdString();
        // Lower-case digits and the spelled-out arguments must give the same text as the short
        // call.
        EXPECT_EQ(DecryptHex(hex.toLower(), First, Second, "AES", 0), text);
    }
}

TEST(Cryptservice, HexFormIsUppercaseInWholeBlocksWithAFreshVector)
{
    const QString a = EncryptToHex("секрет", First, Second);
    const QString b = EncryptToHex("секрет", First, Second);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]+$").match(a).hasMatch()) << a.toStdString();
    // One 16-byte block is 32 hexadecimal digits.
    EXPECT_EQ(a.size() % 32, 0);
    // The vector, then the 4-byte prefix and the text bytes padded to whole blocks: a block
    // that is full already gets a block of padding.
    EXPECT_EQ(EncryptToHex("ключ", First, Second).size(), 32 + 32);
    // Six letters are 12 bytes, with the prefix 16: a full block, so a second one of padding
    // follows, 64 digits after the vector's 32. The four letters above make 12 bytes and fit in
    // one block.
    EXPECT_EQ(a.size(), 32 + 64);
    // Equal texts under equal keys differ because each call draws a new vector, which the next
    // check looks at directly.
    EXPECT_NE(a, b);
    EXPECT_NE(a.left(32), b.left(32));
}

TEST(Cryptservice, LayoutIsVectorThenCipherOfLengthPrefixedText)
{
    const QString text = QStringLiteral("Звернення №5");
    const QByteArray bytes = QByteArray::fromHex(EncryptToHex(text, First, Second).toLatin1());
    // The first 16 bytes are the vector and the rest is the cipher text. OpenSSL strips the
    // padding, so what remains is the prefix and the text.
    const QByteArray plain = ReferenceCipher(false, ReferenceKey(First, Second), bytes.left(16), bytes.mid(16));
    QByteArray expected;
    // The prefix counts bytes, not characters, and is written low byte first: 12 characters give
    // 24, or 18 00 00 00.
    const quint32 n = quint32(text.size() * 2);
    for (int s = 0; s < 32; s += 8)
        expected.append(char((n >> s) & 0xFF));
    expected.append(Utf16Le(text));
    EXPECT_EQ(plain, expected);
}

TEST(Cryptservice, LengthPrefixThatDoesNotFitGivesEmpty)
{
    const QByteArray key = ReferenceKey(First, Second);
    const QByteArray iv(16, '\x5A');
    // Encrypts a text under a prefix of the caller's choice. Key, vector and padding are all
    // valid, so an empty answer in the checks below can come only from the prefix.
    auto hexOf = [&](quint32 prefix, const QString& text) {
        QByteArray plain;
        for (int s = 0; s < 32; s += 8)
            plain.append(char((prefix >> s) & 0xFF));
        plain.append(Utf16Le(text));
        return QString::fromLatin1((iv + ReferenceCipher(true, key, iv, plain)).toHex());
    };
    EXPECT_EQ(DecryptHex(hexOf(4, "ab"), First, Second), "ab");
    // A shorter prefix takes only the bytes it names.
    EXPECT_EQ(DecryptHex(hexOf(2, "ab"), First, Second), "a");
    // "ab" takes 4 bytes, so a prefix of 6 names more than there are.
    EXPECT_EQ(DecryptHex(hexOf(6, "ab"), First, Second), "");
    // This prefix would be -1 if read as a signed number, and so would pass a plain "not greater
    // than" test.
    EXPECT_EQ(DecryptHex(hexOf(0xFFFFFFFFu, "ab"), First, Second), "");
    // Three bytes are there, but they would cut the second UTF-16 unit in half.
    EXPECT_EQ(DecryptHex(hexOf(3, "ab"), First, Second), "");
}

TEST(Cryptservice, FailuresGiveEmpty)
{
    const QString hex = EncryptToHex("пароль", First, Second);
    EXPECT_EQ(EncryptToHex("", First, Second), "");
    // Swapped texts make another key, since one keys the HMAC and the other is its data. The check
    // asks only that the text does not come back.
    EXPECT_NE(DecryptHex(hex, Second, First), "пароль");
    EXPECT_EQ(DecryptHex(hex, First, Second + "x"), "");
    QString broken = hex;
    // Position 10 lies in the vector, where a changed byte would leave the padding intact, so the
    // refusal must come from checking the digits. QByteArray::fromHex alone would skip the letter.
    broken[10] = 'G';
    EXPECT_EQ(DecryptHex(broken, First, Second), "");
    EXPECT_EQ(DecryptHex("", First, Second), "");
    EXPECT_EQ(DecryptHex(hex.left(32), First, Second), "");      // the vector alone
    EXPECT_EQ(DecryptHex(hex.left(48), First, Second), "");      // not whole blocks
    // An algorithm name that is not supported is answered with the empty string in both
    // directions, not with an exception.
    EXPECT_EQ(EncryptToHex("x", First, Second, "RC4"), "");
    EXPECT_EQ(DecryptHex(hex, First, Second, "DES"), "");
}

TEST(Cryptservice, OddLastDigitIsIgnored)
{
    const QString hex = EncryptToHex("текст", First, Second);
    // Five letters give 64 digits; the 65th has no partner to form a byte with and is dropped.
    EXPECT_EQ(DecryptHex(hex + "7", First, Second), "текст");
}

TEST(Cryptservice, DecryptTextReadsTheBytesOfTheString)
{
    const QByteArray bytes = QByteArray::fromHex(EncryptToHex("SELECT FIRST 10 ", First, Second).toLatin1());
    QString packed;
    // Packs two cipher bytes into each character, low byte first. The casts to quint8 keep bytes
    // above 7F from being sign-extended into the other half. Whole blocks give an even count, so
    // the loop leaves no byte over.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        packed.append(QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8))));
    EXPECT_EQ(DecryptText(packed, First, Second), "SELECT FIRST 10 ");
    EXPECT_EQ(DecryptText("", First, Second), "");
}

TEST(Cryptservice, EmptyKeyTextsStillWork)
{
    EXPECT_EQ(DecryptHex(EncryptToHex("x", "", ""), "", ""), "x");
}

TEST(Cryptservice, ProgramKeyTextsAreAMachineSettingWithADefault)
{
    testsupport::TempRegistry registry;
    // The defaults are compared before the test writes its own values further down, so these
    // checks show what applies without a setting.
    const rz::crypt::KeyTexts defaults = rz::crypt::DefaultKeyTexts();
    EXPECT_FALSE(defaults.first.isEmpty());
    EXPECT_FALSE(defaults.second.isEmpty());
    EXPECT_EQ(rz::crypt::ProgramKeyTexts().first, defaults.first);
    EXPECT_EQ(rz::crypt::ProgramKeyTexts().second, defaults.second);
    // The short overload takes the algorithm as its second argument and the key texts from the
    // program setting; decrypting with the explicit defaults proves which texts it used.
    const QString underDefaults = EncryptToHex("пароль проксі", "AES");
    EXPECT_EQ(DecryptHex(underDefaults, defaults.first, defaults.second), "пароль проксі");

    {
        // The inner scope destroys this object, and with it the open key, before the texts are
        // read again.
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(rz::crypt::SystemKeyPath, true));
        machine.WriteString(rz::crypt::FirstKeyValueName, "перший ключ машини");
        // A value of another type counts as missing.
        machine.WriteInteger(rz::crypt::SecondKeyValueName, 5);
    }
    // Each text falls back by itself: the first now comes from the machine, while the second keeps
    // its default.
    const rz::crypt::KeyTexts keys = rz::crypt::ProgramKeyTexts();
    EXPECT_EQ(keys.first, "перший ключ машини");
    EXPECT_EQ(keys.second, defaults.second);
    const QString hex = EncryptToHex("пароль", "AES");
    EXPECT_EQ(DecryptHex(hex, "перший ключ машини", defaults.second), "пароль");
    EXPECT_EQ(DecryptHex(hex, "AES"), "пароль");
    EXPECT_EQ(DecryptText(QString(), "AES"), "");
    // The changed setting takes effect at once, so text encrypted under the defaults is no longer
    // recovered by the short overload.
    EXPECT_NE(DecryptHex(underDefaults, "AES"), "пароль проксі");
}

} // namespace
