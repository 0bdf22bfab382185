#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

// A version such as "1.2.3.4.beta.0.first try". Only the four numbers count in comparisons.
struct AppVersion {
  // A number that is missing or malformed is 0.
  explicit AppVersion(std::string_view text);

  std::string ToString() const;
  std::string ToVersion2() const { return JoinNumbers(2); }
  std::string ToVersion3() const { return JoinNumbers(3); }
  std::string ToVersion4() const { return JoinNumbers(4); }

  // The first `limit` numbers: at least one and at most four.
  std::vector<std::uint32_t> GetVersionNumbers(int limit) const;
  // -1, 0 or 1.
  int CompareTo(const AppVersion& other, int limit = 4) const;

  bool operator==(const AppVersion& other) const { return CompareTo(other) == 0; }
  std::weak_ordering operator<=>(const AppVersion& other) const { return CompareTo(other) <=> 0; }

  std::uint32_t Major = 0;
  std::uint32_t Minor = 0;
  std::uint32_t Patch = 0;
  std::uint32_t Build = 0;
  std::string VersionType;
  std::string VersionDesc;

 private:
  std::string JoinNumbers(int count) const;
};

}  // namespace sweetspot
