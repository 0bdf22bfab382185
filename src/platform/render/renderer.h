#pragma once

#include <memory>

#include "platform/core/bitmap.h"
#include "platform/device/device.h"

namespace sweetspot {

// Draws what the main camera sees and the UI over it. It reads both and changes neither. Its OpenGL
// context must be current for as long as it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Into the framebuffer that is bound.
  void Draw(ScreenSize screen);
  // The same into a picture, with smooth edges.
  Bitmap Picture(ScreenSize screen);

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace sweetspot
