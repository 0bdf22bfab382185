/*
 * Fits the root to the screen, passes device touches to the router and fills draw lists. Each
 * change of screen or design size goes through FitScreen, which sets scale and size before raising
 * resized, so listeners read the new values.
 */
#include "platform/widgets/ui_root.h"

#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/widgets/font.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/widget_store.h"

namespace sweetspot {

UiRoot& UiRoot::Inst() { return Runtime::Get<UiRoot>(); }

UiRoot::UiRoot() {
  // The store is to outlive the root, which refers to its widgets.
  Runtime::Get<WidgetStore>();
  Device& device = Runtime::Get<Device>();
  device.touched.Listen([this](const Touch& touch) { touches_.Route(*this, touch); })
      .DisposeTo(*this);
  device.resized.Listen([this](ScreenSize) { FitScreen(); }).DisposeTo(*this);
  FitScreen();
}

UiRoot::~UiRoot() {
  while (ChildCount() > 0) RemoveChild(ChildAt(0));
}

void UiRoot::SetDesignSize(Vec2 size) {
  designSize_ = size;
  FitScreen();
}

void UiRoot::FitScreen() {
  const ScreenSize screen = Runtime::Get<Device>().Screen();
  screen_ = glm::max(Vec2(screen.width, screen.height), 1.0f);
  // Without a design size a unit is a pixel. A 1000 by 500 design on 2000 by 1500 gets scale 2 and
  // size 1000 by 750.
  const Vec2 room = screen_ / designSize_.value_or(screen_);
  SetScale(Vec2(glm::min(room.x, room.y)));
  // Whole units, and never fewer than cover the screen.
  SetSize(glm::ceil(screen_ / ContentScale() - 0.01f));
  resized.Raise();
}

void UiRoot::PlayClickSound() const {
  if (clickSound_) clickSound_();
}

void UiRoot::DrawInto(DrawList& list) const {
  const auto draw = [&] {
    list.vertices.clear();
    list.indices.clear();
    list.entries.clear();
    Draw({.list = list, .contentScale = ContentScale(), .clip = {{0, 0}, screen_}});
  };
  const GlyphAtlas& glyphs = Runtime::Get<Font>().Atlas();
  const std::uint64_t generation = glyphs.Generation();
  draw();
  // Glyphs laid down before the atlas changed may no longer match it, so all is drawn again.
  if (glyphs.Generation() != generation) draw();
}

}  // namespace sweetspot
