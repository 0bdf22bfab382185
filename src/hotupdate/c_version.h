#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

// A dotted version number. A missing part counts as 0, so "1.2" equals "1.2.0".
struct CVersion {
  CVersion() = default;
  // Throws when a part is no integer.
  explicit CVersion(std::string_view text);

  std::string ToString() const;

  // Newest first: -1 when `a` is the newer one, 1 when `b` is.
  static int Compare(const CVersion& a, const CVersion& b) { return (a < b) - (a > b); }
  std::weak_ordering operator<=>(const CVersion& other) const;
  bool operator==(const CVersion& other) const { return std::is_eq(*this <=> other); }

  std::vector<int> parts{0};
};

}  // namespace sweetspot
