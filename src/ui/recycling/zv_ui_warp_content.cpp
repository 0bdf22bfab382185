/*
 * Shows a long list with a few cells that are reused as it scrolls. Init sets the callbacks, sizes
 * the content and queues the cells that exist; after that a scroll goes through OnValueChanged to
 * ShowFromLine, which parks the cells that left the window and places others for the entries that
 * came in. A cell is either in listItem_, showing an entry, or waiting in unUseItem_. Giving a
 * cell an index both moves and fills it, so the caller's data must be up to date before AddItem or
 * DelItem is called.
 */
#include "ui/recycling/zv_ui_warp_content.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/debug_log/debug_log.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/drawing/drawable.h"

namespace sweetspot {

ZvUIWarpContentItem::ZvUIWarpContentItem(ZvUIWarpContent& owner) : warpContent_(owner) {}

void ZvUIWarpContentItem::SetIndex(int index) {
  index_ = index;
  // Without its list the item just remembers the index.
  if (!warpContent_) return;
  Object().SetLocalPosition(warpContent_->GetLocalPositionByIndex(index));
  if (index >= 0) warpContent_->Fill(*this);
}

ZvUIWarpContent::ZvUIWarpContent(const ComponentSetup& setup) {
  const Property& given = setup.properties;
  if (given["arrangement"].TextOr("") == "Horizontal") arrangement = Arrangement::Horizontal;
  maxPerLine = given["maxPerLine"].IntOr(maxPerLine);
  paddingTop = given["paddingTop"].FloatOr(paddingTop);
  cellWidth = given["cellWidth"].FloatOr(cellWidth);
  cellHeight = given["cellHeight"].FloatOr(cellHeight);
  cellWidthSpace = given["cellWidthSpace"].FloatOr(cellWidthSpace);
  cellHeightSpace = given["cellHeightSpace"].FloatOr(cellHeightSpace);
  viewCount = given["viewCount"].IntOr(viewCount);
  scrollView = setup.ObjectAt(given["scrollView"]);
  content = setup.ObjectAt(given["content"]);
  itemTemplate = std::dynamic_pointer_cast<Template>(setup.AssetAt(given["itemTemplate"]));
  // Positions and line counts are divided by this number.
  if (maxPerLine < 1) throw std::invalid_argument("maxPerLine must be at least 1");
}

void ZvUIWarpContent::Init(int dataCount, OnInitializeItem fill, OnReachBottom onReachBottom,
                           bool initContentPos) {
  onInitializeItem_ = std::move(fill);
  onReachBottom_ = std::move(onReachBottom);
  isInit_ = true;
  ScrollView* view = scrollView ? scrollView->Find<ScrollView>() : nullptr;
  if (!view || !content || !itemTemplate) {
    EngineLog::Error(
        fmt::format("The list {0} lacks a part: scroll view {1}, content {2}, item template {3}",
                    Object().Name(), view != nullptr, bool(content), bool(itemTemplate)));
    return;
  }
  // Only the scrolling axis goes back to the start; the other coordinate is kept.
  if (initContentPos) {
    Vec3 position = content->LocalPosition();
    (IsVertical() ? position.y : position.x) = 0;
    content->SetLocalPosition(position);
  }
  SetDataCount(dataCount);
  // Replacing the signal keeps a repeated Init from answering a scroll twice. It also drops any
  // other listener of this scroll view.
  view->valueChanged = {};
  scrolling_ = view->valueChanged.Listen([this](Vec2 position) { OnValueChanged(position); });

  unUseItem_.clear();
  listItem_.clear();
  // Cells from an earlier Init are children of the content still. Parking them all makes
  // ShowFromLine fill them anew, even where an index stays the same.
  for (const SceneObject* child : content->Children()) {
    if (const Item item = child->Find<ZvUIWarpContentItem>()) Park(item);
  }
  ShowFromLine(FirstVisibleLine());
}

void ZvUIWarpContent::SetDataCount(int count) {
  if (std::exchange(dataCount_, count) == count) return;
  // A partly filled line counts as a whole one: 7 entries at 3 per line make 3 lines. With a pitch
  // of 110 and a gap of 10 the height is 3 * 110 - 10 = 320, as no gap follows the last line.
  const float lines = std::ceil(static_cast<float>(count) / maxPerLine);
  Vec2& size = content->Get<Area>().size;
  if (IsVertical()) {
    size.y = lines * Pitch().y - cellHeightSpace;
  } else {
    size.x = lines * Pitch().x - cellWidthSpace;
  }
}

void ZvUIWarpContent::AddItem(int dataIndex) {
  // An index equal to the count is allowed and appends.
  if (dataIndex < 0 || dataIndex > dataCount_) return;
  if (listItem_.empty()) {
    CreateItem(0);
    SetDataCount(dataCount_ + 1);
    ShowFromLine(FirstVisibleLine());
    return;
  }
  // This has to be worked out against the old count. If the last entry has a cell, the cells from
  // dataIndex on move up by one and ShowFromLine fills the gap: with 0 to 4 shown, an insert at 2
  // turns 2, 3, 4 into 3, 4, 5. Otherwise the cells stay where they are and are just filled again
  // with the shifted data.
  const bool endIsInView = std::ranges::any_of(
      listItem_, [this](const Item& item) { return item->Index() >= dataCount_ - 1; });
  SetDataCount(dataCount_ + 1);
  for (const Item& item : ItemsFromLast()) {
    if (item->Index() >= dataIndex) item->SetIndex(item->Index() + (endIsInView ? 1 : 0));
  }
  if (endIsInView) ShowFromLine(FirstVisibleLine());
}

void ZvUIWarpContent::DelItem(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= dataCount_) return;
  // Compares with the count before the deletion. With 5 cells for 20 entries the freed cell is
  // parked for another entry; with 5 cells for 5 entries it is one too many and is destroyed.
  const bool isNeededAgain = std::ssize(listItem_) < dataCount_;
  SetDataCount(dataCount_ - 1);
  for (const Item& item : ItemsFromLast()) {
    if (item->Index() > dataIndex) {
      item->SetIndex(item->Index() - 1);
    } else if (item->Index() == dataIndex && isNeededAgain) {
      Park(item);
    } else if (item->Index() == dataIndex) {
      std::erase(listItem_, item);
      // It leaves the content at once, or an Init in this step would queue it.
      item->Object().SetParent(nullptr);
      item->Object().Destroy();
    }
  }
  ShowFromLine(FirstVisibleLine());
}

void ZvUIWarpContent::RefreshItem(int dataIndex) {
  const Item item = ItemShowing(dataIndex);
  if (item && dataIndex < dataCount_) Fill(*item);
}

void ZvUIWarpContent::RefreshShowItems() {
  for (const Item& item : ItemsFromLast()) Fill(*item);
}

// Catches up when the content was moved without a scroll event. It does not call onReachBottom_.
void ZvUIWarpContent::ForceReflush() {
  if (FirstVisibleLine() != firstLine_) ShowFromLine(FirstVisibleLine());
}

Vec3 ZvUIWarpContent::GetLocalPositionByIndex(int index) const {
  const int line = index / maxPerLine;
  const int inLine = index % maxPerLine;
  const Vec2 offset = (IsVertical() ? Vec2(inLine, line) : Vec2(line, inLine)) * Pitch();
  return {offset.x, paddingTop - offset.y, 0};
}

int ZvUIWarpContent::FirstVisibleLine() const {
  const Vec2 cells = Vec2(content->LocalPosition()) / Pitch();
  // Scrolling moves a vertical content up and a horizontal one to the left, hence the sign. At y =
  // 250 and a pitch of 100 the first line is 2; a pull beyond the start is held at 0.
  return std::max(0, static_cast<int>(IsVertical() ? cells.y : -cells.x));
}

ZvUIWarpContent::Item ZvUIWarpContent::ItemShowing(int dataIndex) const {
  const auto found = std::ranges::find(listItem_, dataIndex, &ZvUIWarpContentItem::Index);
  return found == listItem_.end() ? nullptr : *found;
}

void ZvUIWarpContent::OnValueChanged(Vec2 position) {
  const Vec3 moved = content->LocalPosition();
  const float along = IsVertical() ? position.y : position.x;
  const bool countsAnyway = IsVertical() ? std::abs(moved.y) < 1 : std::abs(moved.x) > 1;
  // Skips positions beyond the ends of the scroll range, unless the content's own place lets them
  // through, as for a vertical list less than one unit from its start.
  if (!countsAnyway && (along < -0.01f || along >= 1)) return;

  const int line = FirstVisibleLine();
  if (line == firstLine_) return;
  if (onReachBottom_ && line + viewCount >= dataCount_) {
    // A copy, since it may well call Init.
    OnReachBottom{onReachBottom_}(line + viewCount - 1);
  }
  ShowFromLine(line);
}

void ZvUIWarpContent::ShowFromLine(int line) {
  firstLine_ = line;
  const int first = line * maxPerLine;
  const int end = (line + viewCount) * maxPerLine;
  // Parking comes first, so that the loop below can reuse these cells. Park takes items out of
  // listItem_, so this loop must not run over listItem_ itself.
  for (const Item& item : ItemsFromLast()) {
    if (item->Index() < first || item->Index() >= end) Park(item);
  }
  for (int index = first; index < std::min(end, dataCount_); ++index) {
    if (!ItemShowing(index)) CreateItem(index);
  }
}

void ZvUIWarpContent::CreateItem(int dataIndex) {
  // The cell that has waited longest is taken first; a new one is made only when none waits.
  const Item item = unUseItem_.empty() ? AddChild() : unUseItem_.front();
  if (!unUseItem_.empty()) unUseItem_.pop_front();
  if (!item) return;
  listItem_.push_back(item);
  item->SetIndex(dataIndex);
}

ZvUIWarpContent::Item ZvUIWarpContent::AddChild() {
  if (!itemTemplate || !content) {
    DebugLog::Inst().LogError("other", "AddChild: the item template or the content is missing");
    return nullptr;
  }
  SceneObject& object = itemTemplate->Instantiate();
  object.SetActive(true);
  object.SetLayer(content->Layer());
  object.SetParent(content.Get());
  return object.Add<ZvUIWarpContentItem>(*this);
}

// The object stays an active child of the content, where a later Init finds it. The argument must
// not refer to an element of listItem_, because the erase shifts those before push_back reads it.
void ZvUIWarpContent::Park(const Item& item) {
  item->SetIndex(ZvUIWarpContentItem::kParked);
  std::erase(listItem_, item);
  unUseItem_.push_back(item);
}

void ZvUIWarpContent::Fill(const ZvUIWarpContentItem& item) const {
  if (onInitializeItem_) onInitializeItem_(item.Object(), item.Index());
}

void RegisterRecyclingList() {
  Runtime::Get<ComponentRegistry>().Register<ZvUIWarpContent>("ZvUIWarpContent");
}

void ShowDebugLogIn(ZvUIWarpContent& list) {
  const auto fill = [](SceneObject& item, int line) {
    if (Text3D* label = item.FindInTree<Text3D>()) label->text = DebugLog::Inst().Line(line);
  };
  // The handle lets the log outlive the list. Each call runs a whole Init, and the final false
  // keeps the reader's scroll position.
  DebugLog::Inst().Init([fill, shown = Handle(list)](int count) {
    if (shown) shown->Init(count, fill, {}, false);
  });
}

}  // namespace sweetspot
