#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/host/session.h"
#include "game/battle/battle_types.h"
#include "game/type_panel.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace sweetspot {

class HeadlessDevice;
class Widget;
struct VOBattleState;

// Runs the real game without a window and touches its screen, as a finger would. What does not come
// in time throws std::runtime_error, saying what was awaited.
class Driver {
 public:
  static constexpr int kPatience = 1800;

  // The game has woken but has taken no step, so its tables and record can still be changed.
  explicit Driver(Options options);

  // Quits as a player would and starts again on the same data folder.
  void Restart();
  HeadlessDevice& Phone() const;

  void Step(int count = 1);
  // Returns the number of steps it took.
  int WaitUntil(std::string_view what, const std::function<bool()>& holds, int limit = kPatience);
  int WaitForLobby();
  int WaitFor(TypeStateBattle state);
  int WaitFor(TypePanel panel);

  // These take the step that delivers the touch.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int steps = 10);
  // Waits until a widget of that name can be touched and stands still, and taps its middle.
  void Tap(std::string_view name);

  // The frontmost widget of that name that is shown; empty when there is none.
  static Handle<Widget> Find(std::string_view name);
  // The enabled one that a touch in its middle would reach.
  static Handle<Widget> Reachable(std::string_view name);
  // What the label or button of that name shows.
  static std::string TextOf(std::string_view name);
  static bool InLobby();
  static bool InBattle();
  static bool IsIn(TypeStateBattle state);
  static VOBattleState& Battle();

  void SaveScreenshot(const std::string& file) const;

  Event<> stepped;

 private:
  Options options_;
  std::optional<Session> session_;
};

}  // namespace sweetspot
