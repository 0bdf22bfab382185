#include "framework/resources/varnel_android_plugin.h"

#include "platform/core/runtime.h"
#include "platform/device/device.h"

namespace sweetspot::VarnelAndroidPlugin {
namespace {

template <class Result>
std::optional<Result> CallHelper(std::string_view method, std::string_view path) {
  JavaValue answer = Runtime::Get<Device>().Java().CallHelper(method, path);
  if (Result* result = std::get_if<Result>(&answer)) return std::move(*result);
  return std::nullopt;
}

}  // namespace

bool IsAssetExists(std::string_view path) {
  return CallHelper<bool>("isAssetExists", path).value_or(false);
}

std::optional<Bytes> GetAssetBytes(std::string_view path) {
  return CallHelper<Bytes>("getAssetBytes", path);
}

std::optional<std::string> GetAssetString(std::string_view path) {
  return CallHelper<std::string>("getAssetString", path);
}

}  // namespace sweetspot::VarnelAndroidPlugin
