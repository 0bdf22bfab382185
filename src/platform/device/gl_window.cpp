/*
 * Opens SDL windows with an OpenGL ES 3.0 context, either on the display or off-screen. Both ways
 * start the video subsystem in the constructor and then call TryCreate, which may run again with
 * other settings because it first drops what it made before. A failure becomes an exception
 * carrying SDL's own reason, and the half-made object cleans up after itself.
 */
#include "platform/device/gl_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace sweetspot {
namespace {

constexpr int kSamples = 4;
// Kept free because the usable bounds are compared with the window's content, which has a title
// bar on top of it.
constexpr int kTitleBarRoom = 48;
constexpr ScreenSize kSmallestWindow{160, 240};

template <class Error = std::runtime_error>
[[noreturn]] void ThrowSdlError(const std::string& what) {
  throw Error(what + " (" + SDL_GetError() + ")");
}

// Left to itself SDL would settle for a driver that shows nothing.
const char* DisplayDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

ScreenSize FittedToDisplay(ScreenSize size) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  // One scale for both sides keeps the shape, and 1.0 stops a small window from growing. In a room
  // of 1366x768, 640x960 has 720 in height to fit, so the scale is 0.75 and the window 480x720.
  const double scale =
      std::min({1.0, 1.0 * room.w / size.width, 1.0 * (room.h - kTitleBarRoom) / size.height});
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// A text of the current context's driver.
std::string_view GlString(GLenum name) {
  const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
  const auto* text = reinterpret_cast<const char*>(getString(name));
  // The driver gives null for a failed query, from which no string_view may be made.
  return text ? text : "";
}

bool IsSoftwareGl() {
  // These are the names of Mesa's renderers that draw on the processor.
  const std::string_view renderer = GlString(GL_RENDERER);
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const char* title, ScreenSize wanted) {
  // The constructor is private, out of make_unique's reach, hence the plain new.
  std::unique_ptr<GlWindow> self(new GlWindow(DisplayDrivers()));
  const ScreenSize size = FittedToDisplay(wanted);
  // Smooth edges are cheap on a graphics card; software GL has no time to spare for them.
  const bool smooth = self->TryCreate(title, size, kSamples) && !IsSoftwareGl();
  // Reached with smooth edges refused, or granted by software GL. The second try replaces the
  // first window and context with ones that have no samples.
  if (!smooth && !self->TryCreate(title, size, 0)) ThrowSdlError("No OpenGL ES 3.0 window");
  // This applies to the current context, so it has to follow the last TryCreate. Present then
  // waits for the screen's refresh.
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(self->window_.get(), kSmallestWindow.width, kSmallestWindow.height);
  // Windows are created hidden, so a first try that is thrown away never flashes up.
  SDL_ShowWindow(self->window_.get());
  return self;
}

std::unique_ptr<GlWindow> GlWindow::Offscreen() {
  std::unique_ptr<GlWindow> self(new GlWindow("offscreen"));
  if (!self->TryCreate("", {1, 1}, 0)) ThrowSdlError("No off-screen OpenGL ES 3.0");
  return self;
}

bool ShowFaultBox(const char* title, const std::string& message) {
  const SdlSubsystem video(SDL_INIT_VIDEO, SDL_HINT_VIDEODRIVER, DisplayDrivers());
  return video.IsRunning() &&
         SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr) == 0;
}

// `video_` is declared first and so ends last, after the window and the context that depend on it.
GlWindow::GlWindow(const char* drivers)
    : video_(SDL_INIT_VIDEO, SDL_HINT_VIDEODRIVER, drivers),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
  if (!video_.IsRunning()) ThrowSdlError<NoDisplay>("No display to open a window on");
}

bool GlWindow::TryCreate(const char* title, ScreenSize size, int samples) {
  // The context goes before the window it was made for.
  context_.reset();
  window_.reset();
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  window_.reset(SDL_CreateWindow(
      title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) return false;
  // Creating the context has made it current, which GlString needs.
  driverVersion_ = fmt::format("{0} [{1}]", GlString(GL_VERSION), GlString(GL_RENDERER));
  return true;
}

ScreenSize GlWindow::DrawableSize() const {
  ScreenSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

ScreenSize GlWindow::SizeInPoints() const {
  ScreenSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void GlWindow::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace sweetspot
