/*
 * Holds the UTF-8 and field helpers behind text.h. Most of them rest on next(), which decodes one
 * code point and rejects overlong forms, surrogates and values above U+10FFFF. The helpers check
 * request fields, lower-case names for product search, split search words and parse or format
 * numbers and UTC time stamps.
 */
#include "text.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace mavo::text {

namespace {

// Decodes the character at `i` and moves past it; nothing for a malformed sequence.
std::optional<char32_t> next(std::string_view s, std::size_t& i)
{
    // On a malformed sequence `i` is left unmoved, so each caller must either stop or step past
    // the byte itself.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t length = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) {
        length = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4;
        c = b & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + length > s.size())
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, this gives the smallest code point each length may encode. C0 80 decodes
    // to 0, which is below 0x80, so that overlong form is rejected.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    i += length;
    return c;
}

void append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Lowers only ASCII, Latin-1 and basic Cyrillic capitals; every other code point comes back
// unchanged. 0xD7 (×) is skipped because it is not a letter.
char32_t lowerChar(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F) // А-Я
        return c + 32;
    // Ѐ-Џ sit 80 below their small forms: Ё 0x401 becomes ё 0x451.
    if (c >= 0x400 && c <= 0x40F) // Ѐ-Џ, Ё among them
        return c + 80;
    return c;
}

} // namespace

bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (!next(s, i))
            return false;
    }
    return true;
}

bool plainField(std::string_view s, std::size_t maxBytes)
{
    if (s.size() > maxBytes)
        return false;
    for (std::size_t i = 0; i < s.size();) {
        const std::optional<char32_t> c = next(s, i);
        // The byte limit is checked on the raw size before decoding. Tab, newline, other C0 and C1
        // controls, DEL and the two Unicode line and paragraph separators all fail.
        if (!c || *c < 0x20 || *c == 0x7F || (*c >= 0x80 && *c < 0xA0) || *c == 0x2028 || *c == 0x2029)
            return false;
    }
    return true;
}

std::string lower(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> c = next(s, i);
        if (!c) {
            // Not UTF-8: kept byte for byte.
            out += s[start];
            i = start + 1;
            continue;
        }
        append(out, lowerChar(*c));
    }
    return out;
}

std::vector<std::string> words(std::string_view s)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        const std::size_t start = i;
        // Only space and tab separate words, so "  a\t b " gives {"a","b"} and never an empty
        // word.
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        if (i > start)
            out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

std::string lineSafe(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        // Each of these bytes becomes a space, so the byte length stays the same.
        if (c == ';' || c == '\n' || c == '\r')
            c = ' ';
    }
    return out;
}

std::optional<double> number(std::string_view s, double min, double max)
{
    if (s.empty() || s.size() > 32)
        return std::nullopt;
    std::string copy(s);
    for (char& c : copy) {
        // A decimal comma is accepted: "3,5" parses as 3.5.
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const char* end = copy.data() + copy.size();
    // Fixed format makes from_chars stop at an exponent, so "1e3" leaves ptr short of end and is
    // rejected. A leading '+' is rejected too.
    const auto [ptr, ec] = std::from_chars(copy.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> whole(std::string_view s, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    const char* end = s.data() + s.size();
    // Any sign other than '-', spaces or trailing text fail, and a value beyond int64 gives
    // result_out_of_range.
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (s.empty() || ec != std::errc() || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::string formatNumber(double value)
{
    char buffer[64];
    // to_chars writes the shortest text that reads back as the same double, e.g. 0.1 → "0.1".
    // Negative zero is reported as "0".
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    std::string out(buffer, ptr);
    return out == "-0" ? "0" : out;
}

std::string stamp(std::int64_t seconds)
{
    const std::time_t t = std::time_t(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    // UTC in day.month.year form: 0 gives "01.01.1970 00:00:00".
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &parts);
    return buffer;
}

bool keyText(std::string_view s, std::size_t min, std::size_t max)
{
    if (s.size() < min || s.size() > max)
        return false;
    for (char c : s) {
        // Only ASCII letters and digits count; any other byte, including UTF-8 bytes, fails.
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    return true;
}

} // namespace mavo::text
