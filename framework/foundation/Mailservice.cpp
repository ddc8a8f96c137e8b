/*
 * Checks e-mail addresses against one compiled pattern and cuts address texts into parts.
 * IsValidEMail is the strict side; MailAddressList and StripAddressBrackets only reshape text and
 * validate nothing.
 */
#include "framework/foundation/Mailservice.h"

#include "framework/foundation/Dsqlservice.h"

// Must stand before the include: it selects the 16-bit library functions, which read QString's
// UTF-16 data without conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>

namespace {

// Case-insensitive; the whole text must match (a final newline does not count as its end).
constexpr char16_t EMailAddressPattern[] =
    u"(?i)^[_a-zа-я\\d\\-]+(\\.[_a-zа-я\\d\\-]+)*?@([_a-zа-я\\d\\-]+(\\.[_a-zа-я\\d\\-]+)+)$";

struct CodeDeleter {
    void operator()(pcre2_code_16* code) const { pcre2_code_free_16(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data_16* data) const { pcre2_match_data_free_16(data); }
};

// Compiled at the first call and kept until the program ends. A failed compile is kept too, as
// null, and where assertions are off every address is then rejected.
const pcre2_code_16* AddressPattern() {
    static const std::unique_ptr<pcre2_code_16, CodeDeleter> code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code_16* c = pcre2_compile_16(
            reinterpret_cast<PCRE2_SPTR16>(EMailAddressPattern), PCRE2_ZERO_TERMINATED,
            PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr);
        Q_ASSERT_X(c, "AddressPattern", "the e-mail address pattern does not compile");
        return std::unique_ptr<pcre2_code_16, CodeDeleter>(c);
    }();
    return code.get();
}

bool MatchesAddress(const QString& text) {
    const pcre2_code_16* code = AddressPattern();
    if (!code)
        return false;
    std::unique_ptr<pcre2_match_data_16, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern_16(code, nullptr));
    if (!data)
        return false;
    const int rc = pcre2_match_16(code, reinterpret_cast<PCRE2_SPTR16>(text.utf16()),
                                  PCRE2_SIZE(text.size()), 0, 0, data.get(), nullptr);
    // Negative results cover both "no match" and matching errors, so an error counts as an invalid
    // address.
    return rc >= 0;
}

}   // namespace

bool IsValidEMail(const QString& text, TEMailCheck mode) {
    if (mode == TEMailCheck::Single)
        return MatchesAddress(text);
    QStringList words;
    if (SplitWords(text, u","_qs, TSplitFlags(), &words) == 0)
        return false;
    // The pattern admits neither an empty word nor a blank, so one such word fails the whole list.
    for (const QString& word : words)
        if (!MatchesAddress(word))
            return false;
    return true;
}

QStringList MailAddressList(const QString& text) {
    QStringList addresses;
    // Blank items are dropped rather than refused: " a, ,b" gives "a" and "b".
    for (const QString& item : text.split(u','))
        if (!item.trimmed().isEmpty())
            addresses << item.trimmed();
    return addresses;
}

// Removes these characters wherever they stand but keeps a display name: "Sales" <x> becomes Sales
// x.
QString StripAddressBrackets(const QString& text) {
    QString result = text;
    result.remove(u'"');
    result.remove(u'<');
    result.remove(u'>');
    return result;
}
