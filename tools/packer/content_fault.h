#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sweetspot {

// Something wrong in a file of content/. It reads "file:place: problem", as a compiler's error
// does.
class ContentFault : public std::runtime_error {
 public:
  // `place` is a line and column or a JSON path; it is empty when the whole file is meant.
  ContentFault(std::string_view file, std::string_view place, std::string_view problem);
};

// The place "line:column", both counted from 1.
std::string LineAndColumn(std::size_t line, std::size_t column);
// The same for the byte at `offset` of `text`.
std::string PlaceOfOffset(std::string_view text, std::size_t offset);

}  // namespace sweetspot
