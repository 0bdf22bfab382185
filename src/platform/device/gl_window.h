#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/device/device.h"
#include "platform/device/sdl_subsystem.h"

struct SDL_Window;

namespace sweetspot {

// What Open throws where there is no display to show a window on.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A window with an OpenGL ES 3.0 context. Making one throws a one-line reason when it cannot be
// had, and makes its context the current one.
class GlWindow {
 public:
  // On the user's display, as large as `wanted` or as fits.
  static std::unique_ptr<GlWindow> Open(const char* title, ScreenSize wanted);
  // Never shown, and in need of no display: a context for drawing into framebuffers.
  static std::unique_ptr<GlWindow> Offscreen();

  // In pixels, which on a dense display are more than the window's points.
  ScreenSize DrawableSize() const;
  ScreenSize SizeInPoints() const;
  // What the driver calls itself: its GL_VERSION and, in brackets, its GL_RENDERER.
  const std::string& DriverVersion() const { return driverVersion_; }
  void Present();

 private:
  explicit GlWindow(const char* drivers);
  bool TryCreate(const char* title, ScreenSize size, int samples);

  SdlSubsystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::string driverVersion_;
};

// Tells the player, in a box of the desktop's own, why the program stops, and returns once the box
// is closed. It needs no window; where there is no display it shows nothing and gives false.
bool ShowFaultBox(const char* title, const std::string& message);

}  // namespace sweetspot
