#pragma once

#include "platform/device/gl_window.h"
#include "platform/render/gl_objects.h"

namespace sweetspot {

inline constexpr ScreenSize kBenchScreen{640, 960};

// As large as the window, and without smooth edges, like a window on software GL.
struct Canvas {
  std::unique_ptr<GlWindow> context = GlWindow::Offscreen();
  OffscreenTarget target{kBenchScreen.width, kBenchScreen.height, 0};
};

}  // namespace sweetspot
