/*
 * Runs the game inside this process on a headless device and steers it by queued touches. Time
 * moves through Step alone, which runs the loop once and then tells the listeners of stepped;
 * waits, taps and drags are all built on it. Widgets are found by name in the live tree, front to
 * back, so a lookup holds for the moment at which it is made.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/game_manager.h"
#include "game/battle/battle_manager.h"
#include "game/global_helper.h"
#include "platform/core/loop.h"
#include "platform/device/headless_device.h"
#include "platform/device/image_codec.h"
#include "platform/render/screenshot.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {
namespace {

// Goes depth first, from the last child to the first, and asks a container after its children, so
// the match nearest the front wins. An invisible widget rules out all that is below it.
Widget* Frontmost(Widget& widget, const std::function<bool(Widget&)>& matches) {
  if (!widget.IsVisible()) return nullptr;
  if (const auto* container = dynamic_cast<Container*>(&widget)) {
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
      if (Widget* found = Frontmost(container->ChildAt(i), matches)) return found;
    }
  }
  return matches(widget) ? &widget : nullptr;
}

// Climbs from the widget that is hit to its parents, so a label lying on a button still counts as
// the button. A disabled widget on the way, or a middle off the screen, means no.
bool TakesATouchInItsMiddle(const Widget& widget) {
  const Vec2 middle = widget.GlobalBounds().Center();
  if (!UiRoot::Inst().GlobalBounds().Contains(middle)) return false;
  for (const Widget* hit = UiRoot::Inst().HitTest(middle); hit; hit = hit->Parent()) {
    if (!hit->IsEnabled()) return false;
    if (hit == &widget) return true;
  }
  return false;
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
  // Set whatever the caller asked for, because Phone casts the device without a check.
  options_.headless = true;
  session_.emplace(options_).Start();
}

void Driver::Restart() {
  // Read first, since emplace destroys the old session before it builds the new one. A size set
  // during play thus carries over.
  options_.screen = Phone().Screen();
  ++options_.seed;
  session_.emplace(options_).Start();
}

HeadlessDevice& Driver::Phone() const {
  return static_cast<HeadlessDevice&>(Runtime::Get<Device>());
}

void Driver::Step(int count) {
  while (count-- > 0) {
    Loop::Step();
    stepped.Raise();
  }
}

int Driver::WaitUntil(std::string_view what, const std::function<bool()>& holds, int limit) {
  int steps = 0;
  // The condition is tested before any step, so one that already holds costs none. A limit of 5
  // allows six tests, after 0 to 5 steps, and then throws.
  for (; !holds(); ++steps) {
    if (steps == limit)
      throw std::runtime_error(fmt::format("Waited {0} steps for {1}", limit, what));
    Step();
  }
  return steps;
}

int Driver::WaitForLobby() { return WaitUntil("the lobby", InLobby); }

int Driver::WaitFor(TypeStateBattle state) {
  return WaitUntil(fmt::format("battle state {0}", static_cast<int>(state)),
                   [state] { return IsIn(state); });
}

int Driver::WaitFor(TypePanel panel) {
  return WaitUntil(fmt::format("panel {0}", static_cast<int>(panel)),
                   [panel] { return GlobalHelper::IsPanelOpen(panel); });
}

void Driver::TapAt(Vec2 point) {
  Phone().QueueTap(point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int steps) {
  Phone().QueueTouch({TouchPhase::Began, from});
  // Each step delivers what was queued before it. Ten steps from 0 to 100 queue moves at 10, 20
  // and on to 100; the last move and the lift share the final step, so the drag takes eleven.
  for (int i = 1; i <= steps; ++i) {
    Step();
    Phone().QueueTouch({TouchPhase::Moved, glm::mix(from, to, static_cast<float>(i) / steps)});
  }
  Phone().QueueTouch({TouchPhase::Ended, to});
  Step();
}

void Driver::Tap(std::string_view name) {
  // A button that pulses stands still enough.
  constexpr float kStillness = 1;
  std::optional<Vec2> middle;
  WaitUntil(name, [&] {
    const Handle<Widget> widget = Reachable(name);
    // Compares with the middle of one step earlier, so at least two looks are needed. A widget
    // that drops out of reach clears the memory and must stand still anew.
    const auto before = std::exchange(middle, std::nullopt);
    if (widget) middle = widget->GlobalBounds().Center();
    return before && middle && glm::distance(*before, *middle) < kStillness;
  });
  TapAt(*middle);
}

Handle<Widget> Driver::Find(std::string_view name) {
  return Frontmost(UiRoot::Inst(),
                   [name](Widget& each) { return each.Name() == name && each.IsShown(); });
}

Handle<Widget> Driver::Reachable(std::string_view name) {
  return Frontmost(UiRoot::Inst(), [name](Widget& each) {
    return each.Name() == name && each.IsShown() && TakesATouchInItsMiddle(each);
  });
}

std::string Driver::TextOf(std::string_view name) {
  const Handle<Widget> widget = Find(name);
  if (const Handle<Button> button = widget.As<Button>()) return button->Title();
  return widget.As<Label>()->ShownText();
}

bool Driver::InLobby() { return GameManager::Inst().IsIn(TypeStateGame::Lobby); }

bool Driver::InBattle() { return GameManager::Inst().IsIn(TypeStateGame::Battle); }

// The battle manager is asked only once the game is in battle.
bool Driver::IsIn(TypeStateBattle state) { return InBattle() && BattleManager::Inst().IsIn(state); }

VOBattleState& Driver::Battle() { return *BattleManager::Inst().voBattleState; }

void Driver::SaveScreenshot(const std::string& file) const { SavePng(Screenshot::Take(), file); }

}  // namespace sweetspot
