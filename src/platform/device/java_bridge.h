#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/core/bytes.h"

namespace sweetspot {

// What a Java method returns; the first alternative is Java's null.
using JavaValue = std::variant<std::monostate, bool, Bytes, std::string>;

// The Java side of the application, as the desktop answers for it. Methods go by their Java names,
// and an unknown name throws.
class JavaBridge {
 public:
  explicit JavaBridge(std::string packageFolder) : packageFolder_(std::move(packageFolder)) {}

  // A static method of the helper class: "isAssetExists" (bool), "getAssetBytes" (Bytes or null)
  // or "getAssetString" (text or null).
  JavaValue CallHelper(std::string_view method, std::string_view assetPath) const;
  // A method of the host activity: "HideSplash".
  void CallActivity(std::string_view method);

  // The file at `assetPath` under the package's assets/; none when it is missing or the path would
  // leave that folder. Any thread may call this.
  std::optional<Bytes> ReadAsset(std::string_view assetPath) const;
  bool IsSplashShown() const { return splashShown_; }

 private:
  std::string packageFolder_;
  bool splashShown_ = true;
};

}  // namespace sweetspot
