#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sweetspot {

class List;
class Widget;
struct Touch;

// Turns one finger's touches into the presses, clicks and drags of the widgets under a root.
class TouchRouter {
 public:
  void Route(Widget& root, const Touch& touch);

 private:
  void Begin(Widget& root, Vec2 point);
  void Move(Vec2 point);
  void End(Widget& root, Vec2 point);
  // Lets go of all that the finger holds.
  void Release();

  // The widget under the finger's landing and its ancestors, innermost first.
  std::vector<Handle<Widget>> pressed_;
  Handle<List> list_;
  bool dragging_ = false;
  // The finger's place along the list: where it landed or, in a drag, was last.
  float along_ = 0;
};

}  // namespace sweetspot
