#pragma once

#include <cstdint>

namespace sweetspot {

// Keeps one of SDL's subsystems running, on the first of `drivers` that works unless the user's
// environment names another.
class SdlSubsystem {
 public:
  SdlSubsystem(std::uint32_t subsystem, const char* driverHint, const char* drivers);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool IsRunning() const { return running_; }

 private:
  std::uint32_t subsystem_;
  bool running_;
};

}  // namespace sweetspot
