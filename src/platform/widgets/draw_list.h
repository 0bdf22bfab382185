#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/widgets/geometry.h"

namespace sweetspot {

class SceneObject;
class Texture;

struct UiVertex {
  // In pixels from the screen's top left corner.
  Vec2 position;
  // (0, 0) is the top left corner of the picture.
  Vec2 uv;
  Color color;
};

// What multiplies the colour of a batch's vertices.
enum class Ink {
  Plain,
  // The batch's texture, filtered linearly.
  Picture,
  // White, with the coverage of Font::Atlas() as alpha. Upload the atlas after making the list.
  Glyphs,
};

// Triangles of either winding, blended over what is there, without depth.
struct TriangleBatch {
  Ink ink = Ink::Plain;
  const Texture* texture = nullptr;
  // Each pixel's colour is replaced by its brightness.
  bool grey = false;
  // In screen pixels, never empty.
  Rect clip;
  // Three indices a triangle.
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// A scene object and its active descendants, drawn over what is there with a cleared depth buffer.
struct ModelEntry {
  const SceneObject* model = nullptr;
  // From world space to the screen: x and y in pixels from the top left corner, z in pixels away
  // from the viewer, 0 at the model's origin. The view is orthographic.
  Mat4 worldToScreen{1};
  Color tint{1};
  Rect clip;
};

// One frame of the UI, from back to front. What it points to is valid until the next step.
struct DrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<std::variant<TriangleBatch, ModelEntry>> entries;
};

}  // namespace sweetspot
