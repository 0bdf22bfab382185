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
  void Move(Widget& root, Vec2 point);
  void End(Widget& root, Vec2 point);
  // Lets go of all that the finger holds.
  void Release();
  void ShowPressed(const std::vector<Handle<Widget>>& underFinger) const;
  static void Click(const std::vector<Handle<Widget>>& chain);

  // The widget under the finger's landing and its ancestors, innermost first.
  std::vector<Handle<Widget>> pressed_;
  Handle<List> list_;
  bool clickedOnDown_ = false;
  bool dragging_ = false;
  // The finger's place along the list: where it landed or, in a drag, was last.
  float along_ = 0;
};

}  // namespace sweetspot
