/*
 * Pictures the current device's screen with a renderer that is kept on an offscreen window.
 */
#include "platform/render/screenshot.h"

#include "platform/core/runtime.h"
#include "platform/device/gl_window.h"
#include "platform/render/renderer.h"

namespace sweetspot::Screenshot {
namespace {

struct Darkroom {
  // Declared first, so that it exists before the renderer and outlives it.
  std::unique_ptr<GlWindow> context = GlWindow::Offscreen();
  Renderer renderer;
};

}  // namespace

Bitmap Take() { return Runtime::Get<Darkroom>().renderer.Picture(Runtime::Get<Device>().Screen()); }

}  // namespace sweetspot::Screenshot
