/*
 * Changes environment variables for as long as a Subscription lives: ChangeEnvironment notes each
 * old value just before it sets the new one.
 */
#include "support/environment.h"

#include <cstdlib>
#include <ranges>

namespace sweetspot {
namespace {

void Set(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), true);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

Subscription ChangeEnvironment(EnvironmentChanges changes) {
  EnvironmentChanges before;
  for (const auto& [name, value] : changes) {
    const char* was = std::getenv(name.c_str());
    // Copied before Set, which may invalidate the pointer from getenv. A variable that was not set
    // is kept as nullopt, so that undoing removes it instead of leaving it empty.
    before.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
    Set(name, value);
  }
  // Backwards, so that a name changed twice ends as it began.
  return Subscription([before = std::move(before)] {
    for (const auto& [name, value] : std::views::reverse(before)) Set(name, value);
  });
}

Subscription HideDisplay() {
  return ChangeEnvironment({{"DISPLAY", std::nullopt},
                            {"WAYLAND_DISPLAY", std::nullopt},
                            {"SDL_VIDEODRIVER", std::nullopt}});
}

}  // namespace sweetspot
