/*
 * Asks the C++ ABI for the readable form of a type's name, frees the buffer that it allocates, and
 * falls back on the raw name when it gives none.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/text.h"

namespace sweetspot {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return ReplaceAll(readable ? readable.get() : type.name(), "sweetspot::", "");
}

}  // namespace sweetspot
