#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/controls/scroll_view.h"

namespace sweetspot {

class Template;
class ZvUIWarpContent;

// Sits on each item object of a ZvUIWarpContent.
class ZvUIWarpContentItem final : public Component {
 public:
  static constexpr int kParked = -10;

  explicit ZvUIWarpContentItem(ZvUIWarpContent& owner);

  // The entry that it shows. Setting it moves the item there and, unless it is parked, fills it.
  int Index() const { return index_; }
  void SetIndex(int index);

 private:
  Handle<ZvUIWarpContent> warpContent_;
  int index_ = 0;
};

// A long list in a ScrollView of the scene. It keeps items for `viewCount` lines from the first
// visible one on; those that scroll out are parked and used again. A line is a row of a vertical
// list, or a column of a horizontal one.
class ZvUIWarpContent final : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  using OnInitializeItem = std::function<void(SceneObject& item, int dataIndex)>;
  // Gets the last line that is kept alive.
  using OnReachBottom = std::function<void(int line)>;

  // The properties are named like the fields. "scrollView" and "content" are paths, and
  // "itemTemplate" is a record {bundle, name}.
  explicit ZvUIWarpContent(const ComponentSetup& setup);

  // Shows that many entries, all filled anew. `initContentPos` also scrolls to the start.
  void Init(int dataCount, OnInitializeItem fill, OnReachBottom onReachBottom, bool initContentPos);
  bool IsNeedInit(int count) const { return !isInit_ || count != dataCount_; }
  int DataCount() const { return dataCount_; }
  void SetDataCount(int count);

  // For an entry that has been inserted there, or removed. An index out of range is ignored.
  void AddItem(int dataIndex);
  void DelItem(int dataIndex);
  // These fill items again.
  void RefreshItem(int dataIndex);
  void RefreshShowItems();
  // Catches up with a content that has moved.
  void ForceReflush();

  Vec3 GetLocalPositionByIndex(int index) const;

  Arrangement arrangement = Arrangement::Vertical;
  // At least 1.
  int maxPerLine = 1;
  float paddingTop = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  float cellWidthSpace = 0;
  float cellHeightSpace = 0;
  int viewCount = 5;
  // The objects that carry the ScrollView and the Area that it moves.
  Handle<SceneObject> scrollView;
  Handle<SceneObject> content;
  std::shared_ptr<const Template> itemTemplate;

 private:
  friend class ZvUIWarpContentItem;
  using Item = Handle<ZvUIWarpContentItem>;

  bool IsVertical() const { return arrangement == Arrangement::Vertical; }
  // From one cell to the next.
  Vec2 Pitch() const { return {cellWidth + cellWidthSpace, cellHeight + cellHeightSpace}; }
  int FirstVisibleLine() const;
  std::vector<Item> ItemsFromLast() const { return {listItem_.rbegin(), listItem_.rend()}; }
  Item ItemShowing(int dataIndex) const;
  void OnValueChanged(Vec2 position);
  void ShowFromLine(int line);
  void CreateItem(int dataIndex);
  Item AddChild();
  void Park(const Item& item);
  void Fill(const ZvUIWarpContentItem& item) const;

  OnInitializeItem onInitializeItem_;
  OnReachBottom onReachBottom_;
  int dataCount_ = 0;
  int firstLine_ = -1;
  std::vector<Item> listItem_;
  std::deque<Item> unUseItem_;
  bool isInit_ = false;
  Subscription scrolling_;
};

// Lets templates carry a ZvUIWarpContent.
void RegisterRecyclingList();
// Starts the DebugLog with this list as its screen. Each item shows a line in its first Text3D.
void ShowDebugLogIn(ZvUIWarpContent& list);

}  // namespace sweetspot
