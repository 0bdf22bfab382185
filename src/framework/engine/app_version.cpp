/*
 * Splits a dotted version text into four numbers, a type and a description, and compares versions
 * by the numbers alone.
 */
#include "framework/engine/app_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/core/text.h"

namespace sweetspot {

AppVersion::AppVersion(std::string_view text) {
  std::vector<std::string> parts = Split(text, '.');
  // At least six parts, so that the fixed indices and the start of the description below exist
  // even for "1.2".
  parts.resize(std::max<std::size_t>(parts.size(), 6));
  for (int i = 0; std::uint32_t * number : {&Major, &Minor, &Patch, &Build}) {
    const std::int64_t value = ParseInt64(parts[i++]).value_or(0);
    // A value that doesn't fit, such as -1 or 4294967296, leaves the number at 0.
    if (std::in_range<std::uint32_t>(value)) *number = static_cast<std::uint32_t>(value);
  }
  VersionType = parts[4];
  // In "1.2.3.4.beta.0.first try" the sixth part, "0", is passed over. Dots within the description
  // survive, as its parts are joined again.
  VersionDesc = fmt::to_string(fmt::join(parts.begin() + 6, parts.end(), "."));
}

std::string AppVersion::ToString() const {
  std::string text = ToVersion4();
  if (!VersionType.empty()) text += "." + ToLower(VersionType);
  if (!VersionDesc.empty()) text += "." + VersionDesc;
  return text;
}

std::vector<std::uint32_t> AppVersion::GetVersionNumbers(int limit) const {
  std::vector numbers{Major, Minor, Patch, Build};
  numbers.resize(std::clamp(limit, 1, 4));
  return numbers;
}

int AppVersion::CompareTo(const AppVersion& other, int limit) const {
  // Compares number by number, so 1.2 comes before 1.10. With a limit of 2, 1.2.3 and 1.2.9 are
  // equal.
  const auto order = GetVersionNumbers(limit) <=> other.GetVersionNumbers(limit);
  return (order > 0) - (order < 0);
}

std::string AppVersion::JoinNumbers(int count) const {
  return fmt::to_string(fmt::join(GetVersionNumbers(count), "."));
}

}  // namespace sweetspot
