#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/container.h"
#include "platform/widgets/scroll_pane.h"

namespace sweetspot {

// A scrolling row or column of one kind of component. Unless it is virtual, child i is item i.
class List : public Container {
 public:
  struct Arrangement {
    std::string itemUrl;
    Vec2 itemSize{0};
    bool horizontal = false;
    float gap = 0;
    bool centered = false;
  };

  using ItemRenderer = std::function<void(int index, Container& item)>;

  List();

  void SetArrangement(Arrangement arrangement);
  // The URL of the component that each item is.
  const std::string& ItemUrl() const { return arrangement_.itemUrl; }
  float Gap() const { return arrangement_.gap; }
  // 0 for a horizontal list, 1 for a vertical one.
  int Axis() const { return arrangement_.horizontal ? 0 : 1; }
  ScrollPane& Pane() { return pane_; }

  // Keeps only enough items to fill the view, and renders them anew as they scroll into it.
  void MakeVirtual() { virtual_ = true; }
  void SetItemRenderer(ItemRenderer renderer) { renderer_ = std::move(renderer); }
  int ItemCount() const { return itemCount_; }
  // Makes or disposes items, and renders all that there are before it returns.
  void SetItemCount(int count);
  // The item that was clicked last; -1 before any.
  int SelectedIndex() const { return selectedIndex_; }

 protected:
  void Advance() override;
  void OnResized(Vec2 growth) override;

 private:
  void AddItem();
  void Refit();
  void PlaceItems();

  Arrangement arrangement_;
  ScrollPane pane_;
  ItemRenderer renderer_;
  // The index that each child was last rendered for.
  std::vector<int> rendered_;
  int itemCount_ = 0;
  int selectedIndex_ = -1;
  bool virtual_ = false;
};

}  // namespace sweetspot
