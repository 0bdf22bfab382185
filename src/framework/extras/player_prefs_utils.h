/*
 * Forwards typed reads and writes of settings to the one Preferences object that Runtime hands
 * out, so its callers share one set of keys.
 */
#pragma once

#include <string>

#include "platform/core/runtime.h"
#include "platform/device/preferences.h"

namespace sweetspot::PlayerPrefsUtils {

inline Preferences& Store() { return Runtime::Get<Preferences>(); }

inline void SetInt(const std::string& key, int value) { Store().Set(key, value); }
inline void SetFloat(const std::string& key, float value) { Store().Set(key, value); }
inline void SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
inline int GetInt(const std::string& key, int fallback = 0) { return Store().Get(key, fallback); }
inline float GetFloat(const std::string& key, float fallback = 0) {
  return Store().Get(key, fallback);
}
inline std::string GetString(const std::string& key, const std::string& fallback = {}) {
  return Store().Get(key, fallback);
}
// None of the setters calls this, so the caller decides when it runs, for instance once after
// several writes.
inline void Save() { Store().Save(); }

}  // namespace sweetspot::PlayerPrefsUtils
