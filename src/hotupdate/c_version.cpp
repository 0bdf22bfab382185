#include "hotupdate/c_version.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/text.h"

namespace sweetspot {

CVersion::CVersion(std::string_view text) : parts() {
  for (const std::string& piece : Split(text, '.')) {
    const auto part = ParseInt(piece);
    if (!part) throw std::invalid_argument(fmt::format("\"{}\" is no version", text));
    parts.push_back(*part);
  }
}

std::string CVersion::ToString() const { return fmt::to_string(fmt::join(parts, ".")); }

std::weak_ordering CVersion::operator<=>(const CVersion& other) const {
  const auto padded = [count = std::max(parts.size(), other.parts.size())](std::vector<int> list) {
    list.resize(count);
    return list;
  };
  return padded(parts) <=> padded(other.parts);
}

}  // namespace sweetspot
