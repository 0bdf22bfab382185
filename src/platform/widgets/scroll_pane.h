#pragma once

#include <optional>

#include "platform/core/event.h"

namespace sweetspot {

// How far a list is scrolled along its one direction, and the motion of that: drag, inertia, spring
// and snapping. Lengths are design units.
class ScrollPane {
 public:
  struct Extent {
    float viewLength = 0;
    float itemLength = 0;
    float gap = 0;
    int itemCount = 0;
    // The first and the last item can be scrolled to the middle of the view.
    bool centered = false;
  };

  // The point of the content at the view's start, or at its middle in a centred list.
  float Position() const { return position_; }
  float ContentLength() const;
  // From 0 at the first position to 1 at the last.
  float Ratio() const;

  void SetSnapsToItems(bool snaps) { snaps_ = snaps; }
  void SetStep(float length) { step_ = length; }

  // Towards later items, or earlier ones when negative, from where a running scroll would end. A
  // snapping pane goes on to the next item.
  void ScrollBySteps(float steps, bool animated);
  // Centres the item in a centred list; in another, scrolls just enough to show it.
  void ScrollToItem(int index, bool animated);

  // The position has changed.
  Event<> scrolled;
  // A drag or an animated scroll has come to rest.
  Event<> scrollEnded;

  // The rest is for the list and for touches.
  void SetExtent(const Extent& extent);
  // Where the item starts, measured from the view's start.
  float ItemStart(int index) const;
  int FirstItemInView() const;
  int MostItemsInView() const;
  void BeginDrag();
  // The finger has moved this far towards the view's end.
  void Drag(float distance);
  void EndDrag();
  // Positive notches go towards earlier items.
  void Wheel(float notches);
  void Advance();

 private:
  struct Glide {
    float from;
    float to;
    double seconds;
    double elapsed = 0;
  };

  float Pitch() const { return extent_.itemLength + extent_.gap; }
  float First() const;
  float Last() const;
  float Clamped(float position) const;
  float Destination() const { return glide_ ? glide_->to : position_; }
  // Counts items from the first position, with fractions.
  float ItemAt(float position) const;
  float PositionOfItem(float item) const;
  void ScrollBy(float distance, bool animated);
  void ScrollTo(float position, bool animated);
  void MoveTo(float position);

  Extent extent_;
  float position_ = 0;
  float step_ = 10;
  bool snaps_ = false;
  std::optional<Glide> glide_;
  bool dragging_ = false;
  // Of the drag, in units a second, and the position from which the next sample is measured.
  float velocity_ = 0;
  float sampled_ = 0;
  // Where the finger would have taken it if the content had no ends.
  float dragged_ = 0;
};

}  // namespace sweetspot
