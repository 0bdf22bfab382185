/*
 * Reads the text as an int first and narrows it only after a range check, so "256" throws instead
 * of wrapping to 0.
 */
#include "framework/extras/object_extends.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace sweetspot {

std::uint8_t VarnelExtensions::ToByte(std::string_view text) {
  const int value = TableCell::Int(text);
  if (!std::in_range<std::uint8_t>(value))
    throw std::out_of_range(std::string(text) + " is no byte");
  return static_cast<std::uint8_t>(value);
}

}  // namespace sweetspot
