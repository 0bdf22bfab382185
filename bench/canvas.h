#pragma once

#include "platform/device/gl_window.h"
#include "platform/render/gpu_cache.h"

namespace sweetspot {

inline constexpr ScreenSize kBenchScreen{640, 960};

// As large as the window, and without smooth edges, like a window on software GL.
struct Canvas {
  std::unique_ptr<GlWindow> context = GlWindow::Offscreen();
  OffscreenTarget target{kBenchScreen.width, kBenchScreen.height, 0};
};

// Two layers that fill a canvas, lit for each pixel. The far one comes first, so that every pixel
// is shaded twice.
class LitLayers {
 public:
  LitLayers();

  void Draw() const;

 private:
  GlProgram program_;
  GpuMesh layers_;
};

}  // namespace sweetspot
