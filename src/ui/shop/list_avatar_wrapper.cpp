/*
 * Scales a carousel's models by their distance from its centre and tells which item is in the
 * middle. Scrolling rescales them, while a scroll end makes the stream work out the index.
 * Changing the count or jumping to an item raises a scroll end, so that subscribers get the new
 * index.
 */
#include "ui/shop/list_avatar_wrapper.h"

#include <algorithm>
#include <cmath>

#include "framework/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/ui_root.h"
#include "ui/toolkit/ui_toolkit_extends.h"

namespace sweetspot {
namespace {

// The distance from the centre, in design units, at which a model would have shrunk to nothing.
constexpr float kVanishingDistance = 400;

// Throws if the item's data is not such a handle, so it has to be set before the models are
// scaled.
SceneObject& ModelOf(const Widget& item) { return *std::any_cast<Handle<SceneObject>>(item.data); }

}  // namespace

ListAvatarWrapper::ListAvatarWrapper(List& list, Widget& btnLeft, Widget& btnRight,
                                     float normalScale, bool isUseContentScale)
    : list_(list), normalScale_(normalScale), isUseContentScale_(isUseContentScale) {
  list.Pane().SetSnapsToItems(true);
  btnLeft.clicked.Listen([this] { list_->Pane().ScrollBySteps(5, true); }).DisposeTo(*this);
  btnRight.clicked.Listen([this] { list_->Pane().ScrollBySteps(-10, true); }).DisposeTo(*this);
  // The next frame counts as a scroll, which scales the models before anyone touches the list.
  Streams::Merge(Streams::From(list.Pane().scrolled), Streams::NextFrame())
      .Subscribe([this] { ResizeItems(); })
      .DisposeTo(*this);
}

Stream<int> ListAvatarWrapper::OnShowItemChangeAsObservable() {
  return Streams::From(list_->Pane().scrollEnded).Select([this] {
    const ScrollPane& pane = list_->Pane();
    showIndex_ = IndexAt(pane.ContentLength() > 0 ? pane.Position() / pane.ContentLength() : 0);
    LogW::Info("============ percX:{0} ===num:{1} ===index:{2} ==:test:{3}", pane.Ratio(),
               list_->Gap(), showIndex_, list_->SelectedIndex());
    return showIndex_;
  });
}

void ListAvatarWrapper::SetNumItems(int count) {
  list_->SetItemCount(count);
  RetrigerScrollEnd();
}

void ListAvatarWrapper::ScrollToView(int index) {
  // Set here too, since the stream sets it only while somebody subscribes.
  showIndex_ = index;
  list_->Pane().ScrollToItem(index, false);
  RetrigerScrollEnd();
}

void ListAvatarWrapper::SetScaleParams(float threadhold, float keep) {
  threadholdScale_ = threadhold;
  keepScale_ = keep;
}

void ListAvatarWrapper::RescaleListItems(float centerX) {
  const float contentScale = UiRoot::Inst().ContentScale();
  for (Widget* item : list_->Children()) {
    const Handle<Widget> holder = static_cast<Container*>(item)->FindChild("b_img_wrap");
    const float distance =
        std::abs(UIToolkitExtends::GetXYGlobal(*holder).x - centerX) / contentScale;
    const bool inside = distance < list_->Size().x / 2;
    SceneObject& model = ModelOf(*item);
    model.SetActive(inside);
    if (!inside) continue;

    // At 100 units the factor is 1 - 100 / 400 = 0.75. At 300 it is 0.25, below the default
    // threshold of 0.3, so 0.3 is used.
    float factor = 1 - distance / kVanishingDistance;
    if (factor < threadholdScale_) factor = keepScale_;
    if (isUseContentScale_) factor *= contentScale;
    model.SetLocalScale(Vec3(holder->Scale().x * factor * normalScale_));
  }
}

void ListAvatarWrapper::ResizeItems() { RescaleListItems(UIToolkitExtends::GetXYGlobal(*list_).x); }

// Resizing writes the same scales on each scroll, so its handler has to run before this one for
// the zeros to last.
void ListAvatarWrapper::HideOtherItemExceptMid() {
  Streams::From(list_->Pane().scrolled)
      .Select([this] { return IndexAt(list_->Pane().Ratio()); })
      .Subscribe([this](int middle) {
        for (int i = 0; i < NumItems(); ++i) {
          if (i != middle) ModelOf(list_->ChildAt(i)).SetLocalScale(Vec3(0));
        }
      })
      .DisposeTo(*this);
}

int ListAvatarWrapper::IndexAt(float share) const {
  // With 8 items a share of 0.3 gives floor(2.4) = 2, and a share of 1 gives 8, cut to 7. The
  // outer max turns the -1 of an empty list into 0.
  return std::max(0, std::min(static_cast<int>(std::floor(share * NumItems())), NumItems() - 1));
}

}  // namespace sweetspot
