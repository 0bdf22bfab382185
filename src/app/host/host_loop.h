#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/clock.h"

namespace sweetspot {

class Device;

// The world outside the game, as the loop needs it.
class Host {
 public:
  virtual ~Host() = default;

  virtual Seconds Now() = 0;
  virtual void Sleep(Seconds time) = 0;
  // Hands the device its touches, pauses and requests to quit.
  virtual void Poll() = 0;
  // Shows the frame. It may wait for the display.
  virtual void Draw() = 0;
};

// A display that is slower than this many steps a frame slows the game down.
inline constexpr int kMostStepsPerFrame = 5;

// Takes 60 steps a second of the host's time, whatever its display does, until the device is asked
// to quit or step `lastFrame` is done. While the device is paused it only sleeps.
void RunLoop(Host& host, Device& device, std::optional<std::int64_t> lastFrame);

}  // namespace sweetspot
