/*
 * Answers calls that name a Java method by text, and reads assets from plain files under the
 * package folder. CallHelper and ReadAsset both go through FindAsset, so one rule decides which
 * assets exist and which may be read. A missing asset gives an empty value, while an unknown
 * method name throws.
 */
#include "platform/device/java_bridge.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/io/files.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindAsset(const fs::path& package, std::string_view assetPath) {
  const fs::path relative(assetPath);
  // Whole path components are compared: "a/../b" is refused though it would stay inside, while
  // "a..b" passes. An absolute path would replace the package folder when joined with `/`.
  const bool leaves = relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0;
  if (leaves || assetPath.find('\0') != assetPath.npos) return std::nullopt;
  fs::path file = package / "assets" / relative;
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  return file;
}

[[noreturn]] void ThrowNoSuchMethod(std::string_view method) {
  throw std::invalid_argument(fmt::format("No such Java method: {}", method));
}

}  // namespace

JavaValue JavaBridge::CallHelper(std::string_view method, std::string_view assetPath) const {
  if (method == "isAssetExists") return FindAsset(packageFolder_, assetPath).has_value();
  if (method != "getAssetBytes" && method != "getAssetString") ThrowNoSuchMethod(method);
  std::optional<Bytes> bytes = ReadAsset(assetPath);
  if (!bytes) return {};
  if (method == "getAssetString") return std::string(AsText(*bytes));
  return std::move(*bytes);
}

void JavaBridge::CallActivity(std::string_view method) {
  if (method != "HideSplash") ThrowNoSuchMethod(method);
  splashShown_ = false;
}

std::optional<Bytes> JavaBridge::ReadAsset(std::string_view assetPath) const {
  const auto path = FindAsset(packageFolder_, assetPath);
  if (!path) return std::nullopt;
  try {
    // The file may go, or prove unreadable, after FindAsset has seen it; that counts as missing
    // too.
    return Files::Read(*path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace sweetspot
