#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text operations. None of them looks at the user's locale.
namespace sweetspot {

// The parts between the separators, empty ones included: an empty text has one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// These change the letters A to Z alone.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text as a decimal number, with an optional sign and white space around it; none when
// it is anything else or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUint64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace sweetspot
