#pragma once
// Checks and conversions of the text fields requests carry.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavo::text {

bool validUtf8(std::string_view s);
// A one-line field: valid UTF-8, at most `maxBytes` bytes, no control characters.
bool plainField(std::string_view s, std::size_t maxBytes);
// Lower case of valid UTF-8 for Latin, Latin-1 and Cyrillic letters; other characters stay.
std::string lower(std::string_view s);
// The non-empty pieces of `s` between blanks (spaces and tabs).
std::vector<std::string> words(std::string_view s);
// Characters that a stored product name cannot hold in the search reply (";" and line
// breaks) become blanks.
std::string lineSafe(std::string_view s);

// A decimal number with "." or "," within [min, max]; nothing for anything else.
std::optional<double> number(std::string_view s, double min, double max);
// A whole number within [min, max].
std::optional<std::int64_t> whole(std::string_view s, std::int64_t min, std::int64_t max);
// The shortest text of `value` with "." as the separator ("12.5", "100").
std::string formatNumber(double value);
// "dd.MM.yyyy HH:mm:ss" of seconds since the epoch, UTC.
std::string stamp(std::int64_t seconds);
// Letters and digits only, `min` to `max` characters.
bool keyText(std::string_view s, std::size_t min, std::size_t max);

} // namespace mavo::text
