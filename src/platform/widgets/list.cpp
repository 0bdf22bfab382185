/*
 * Keeps a list's children in step with its item count and scroll position. Refit passes the sizes
 * to the pane, makes or disposes children and ends in PlaceItems, which positions them. Scrolling
 * runs PlaceItems alone.
 */
#include "platform/widgets/list.h"

#include <algorithm>

#include "platform/widgets/widget_factory.h"

namespace sweetspot {
namespace {

constexpr int kNoItem = -1;

}  // namespace

List::List() {
  SetOpaque(true);
  SetClips(true);
  pane_.scrolled.Listen([this] { PlaceItems(); }).DisposeTo(*this);
}

void List::SetArrangement(Arrangement arrangement) {
  arrangement_ = std::move(arrangement);
  Refit();
}

void List::SetItemCount(int count) {
  itemCount_ = std::max(count, 0);
  // Forgetting the indices makes PlaceItems render every child again, even when the count stays
  // the same.
  std::ranges::fill(rendered_, kNoItem);
  Refit();
}

void List::Advance() { pane_.Advance(); }

void List::OnResized(Vec2) { Refit(); }

void List::Refit() {
  pane_.SetExtent({.viewLength = Size()[Axis()],
                   .itemLength = arrangement_.itemSize[Axis()],
                   .gap = arrangement_.gap,
                   .itemCount = itemCount_,
                   .centered = arrangement_.centered});
  const int needed = virtual_ ? std::min(itemCount_, pane_.MostItemsInView()) : itemCount_;
  while (ChildCount() > needed) Children().back()->Dispose();
  while (ChildCount() < needed) AddItem();
  rendered_.resize(needed, kNoItem);
  PlaceItems();
}

void List::AddItem() {
  auto& item = WidgetFactory::Inst().CreateFromUrl<Container>(arrangement_.itemUrl);
  item.SetOpaque(true);
  // The slot is taken before AddChild, so it is the new child's own index; the item is looked up
  // at the click, as scrolling changes it.
  item.clicked.Listen([this, slot = ChildCount()] { selectedIndex_ = rendered_.at(slot); })
      .DisposeTo(item);
  AddChild(item);
}

void List::PlaceItems() {
  // Holds the last slot at the last item: 10 items, 4 children and a first item of 8 start at 6.
  const int first = std::min(pane_.FirstItemInView(), itemCount_ - ChildCount());
  for (int slot = 0; slot < ChildCount(); ++slot) {
    auto& item = dynamic_cast<Container&>(ChildAt(slot));
    const int index = first + slot;
    Vec2 corner = (Size() - item.Size()) / 2.0f;
    corner[Axis()] = pane_.ItemStart(index);
    item.SetTopLeft(corner);
    if (std::exchange(rendered_.at(slot), index) != index && renderer_) renderer_(index, item);
  }
}

}  // namespace sweetspot
