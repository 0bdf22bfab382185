/*
 * Builds the text of content faults and turns byte offsets into places in a file.
 */
#include "packer/content_fault.h"

#include <algorithm>

#include <fmt/core.h>

namespace sweetspot {

ContentFault::ContentFault(std::string_view file, std::string_view place, std::string_view problem)
    : std::runtime_error(
          fmt::format("{}{}{}: {}", file, place.empty() ? "" : ":", place, problem)) {}

std::string LineAndColumn(std::size_t line, std::size_t column) {
  return fmt::format("{}:{}", line, column);
}

std::string PlaceOfOffset(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  // On the first line `rfind` gives npos, and adding 1 wraps it to 0. Offset 4 of "ab\ncd" gives
  // line start 3, hence "2:2".
  const std::size_t lineStart = before.rfind('\n') + 1;
  return LineAndColumn(std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

}  // namespace sweetspot
