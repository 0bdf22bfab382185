#pragma once

#include <span>

#include "platform/widgets/cutout.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/text_layout.h"

namespace sweetspot {

// Adds to a draw list in the coordinates of one widget. Each widget paints with a copy of its
// parent's painter.
struct Painter {
  void DrawCutout(const Cutout& cutout, const Rect& area) const;
  // Fills a convex outline that runs clockwise.
  void FillOutline(std::span<const Vec2> outline, Color color) const;
  // Draws a band of that width along the inside of such an outline.
  void StrokeOutline(std::span<const Vec2> outline, float width, Color color) const;
  void DrawText(const TextLayout& text, Color color, float outline = 0, Vec2 shift = {0, 0}) const;
  // With the origin of the world at (0, 0).
  void DrawModel(const SceneObject& model) const;

  // A painter for coordinates that `inner` maps into these.
  Painter Within(const Placement& inner) const {
    Painter painter = *this;
    painter.toScreen = toScreen * inner;
    return painter;
  }

  DrawList& list;
  // The pixels to a design unit where nothing is scaled.
  float contentScale;
  Rect clip;
  Placement toScreen;
  Color tint{1};
  bool grey = false;
};

}  // namespace sweetspot
