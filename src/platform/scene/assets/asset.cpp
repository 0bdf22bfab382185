#include "platform/scene/assets/asset.h"

#include <atomic>

namespace sweetspot {

UniqueId::UniqueId() {
  static std::atomic<std::uint64_t> next = 1;
  value_ = next++;
}

}  // namespace sweetspot
