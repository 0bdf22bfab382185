#include "platform/core/handle.h"

#include <stdexcept>

#include "platform/core/text.h"
#include "platform/core/type_name.h"

namespace sweetspot {

void ThrowEmptyHandle(const std::type_info& pointerType) {
  throw std::logic_error("Use of a missing or destroyed " +
                         ReplaceAll(TypeName(pointerType), "*", ""));
}

}  // namespace sweetspot
