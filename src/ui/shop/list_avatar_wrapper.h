#pragma once

#include "platform/stream/stream.h"
#include "platform/widgets/list.h"

namespace sweetspot {

// Makes a carousel of a horizontal list whose items show 3D models: arrows, snapping, and models
// that shrink with their distance from the centre. Each item has a holder "b_img_wrap", and keeps
// as its data a Handle<SceneObject> of the object to scale.
class ListAvatarWrapper : private Disposables {
 public:
  // The left button goes on to later items and the right one back to earlier ones.
  ListAvatarWrapper(List& list, Widget& btnLeft, Widget& btnRight, float normalScale,
                    bool isUseContentScale);

  // The index of the centred item, as of the last scroll end that the stream below has heard.
  int ShowIndex() const { return showIndex_; }
  Stream<int> OnShowItemChangeAsObservable();

  void SetItemRenderer(List::ItemRenderer renderer) { list_->SetItemRenderer(std::move(renderer)); }
  int NumItems() const { return list_->ItemCount(); }
  // These two end with a scroll end, as does the third alone.
  void SetNumItems(int count);
  void ScrollToView(int index);
  void RetrigerScrollEnd() { list_->Pane().scrollEnded.Raise(); }

  void SetNormalScale(float scale) { normalScale_ = scale; }
  // A model whose distance factor falls below `threadhold` takes the factor `keep`.
  void SetScaleParams(float threadhold, float keep);
  // Scales the models for a centre at that x on the screen, and hides those outside the list.
  void RescaleListItems(float centerX);
  void ResizeItems();
  // From now on each scroll shrinks every model but the middle one to nothing.
  void HideOtherItemExceptMid();

 private:
  int IndexAt(float share) const;

  Handle<List> list_;
  float normalScale_;
  bool isUseContentScale_;
  int showIndex_ = 0;
  float threadholdScale_ = 0.3f;
  float keepScale_ = 0.3f;
};

}  // namespace sweetspot
