/*
 * Treats the game to weighted random actions until enough steps have passed, then shows that a
 * plain player can still get to hit a ball. The actions share one driver and one random source,
 * both seeded from the options. Faults come as exceptions out of the driver, the referee or the
 * player, so the closing line is printed only if there were none.
 */
#include <fmt/core.h>

#include "framework/bus/msg_center.h"
#include "game/player/proxy_player.h"
#include "platform/device/headless_device.h"
#include "platform/vendors/local_ads.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_root.h"
#include "playtest/player.h"
#include "playtest/referee.h"
#include "playtest/runs.h"

namespace sweetspot::Runs {
namespace {

// Takes covered and disabled buttons too, so a tap may land on whatever lies in front. A button
// that is also a container is searched further.
void CollectButtons(Widget& widget, std::vector<Vec2>& middles) {
  if (!widget.IsShown()) return;
  if (dynamic_cast<Button*>(&widget)) middles.push_back(widget.GlobalBounds().Center());
  if (const auto* container = dynamic_cast<Container*>(&widget)) {
    for (Widget* child : container->Children()) CollectButtons(*child, middles);
  }
}

void SetAdSupply(LocalAds::Supply supply) {
  dynamic_cast<LocalAds&>(Runtime::Get<IAdService>()).supply = supply;
}

class Ape {
 public:
  explicit Ape(const Options& options)
      : driver_(options), random_(options.seed), player_(driver_, options.seed) {
    player_.batter.timingError = 60ms;
    // Far enough into the game, and rich enough, for every screen to be near.
    driver_.WaitForLobby();
    // Set only after the wait for the lobby, straight in the live record.
    ProxyPlayer::VOPlayer().level.Set(random_.Int(1, 100));
    ProxyPlayer::VOPlayer().gold.Set(random_.Int(0, 8000));
    ProxyPlayer::VOPlayer().energy.Set(100 * random_.Int(1, 4));
  }

  void Run(std::int64_t frames) {
    std::int64_t taken = 0;
    // Actions take different numbers of steps, some none at all, so steps are counted here and not
    // turns. The last action may overrun the target.
    const Subscription counting = driver_.stepped.Listen([&] { ++taken; });
    while (taken < frames) DoSomething();
    ProveThereIsAWayOn();
    referee_.Check();
  }

 private:
  void DoSomething() {
    struct Whim {
      int weight;
      void (Ape::*act)();
    };
    static constexpr Whim kWhims[] = {
        {450, &Ape::PressButton}, {120, &Ape::TapAnywhere},      {250, &Ape::Wait},
        {70, &Ape::Drag},         {20, &Ape::TurnWheel},         {15, &Ape::Resize},
        {15, &Ape::Pause},        {20, &Ape::ChangeAdSupply},    {30, &Ape::Bat},
        {5, &Ape::Restart},       {5, &Ape::ProveThereIsAWayOn},
    };
    // The weights add up to 1000 and the draw lies below that, so one action is always chosen. A
    // draw of 500 leaves 50 after the first weight, and the second takes it below zero:
    // TapAnywhere.
    int draw = random_.Int(0, 1000);
    for (const Whim& whim : kWhims) {
      if ((draw -= whim.weight) < 0) {
        (this->*whim.act)();
        return;
      }
    }
  }

  Vec2 Anywhere() {
    const ScreenSize screen = driver_.Phone().Screen();
    return {random_.Float(0, screen.width), random_.Float(0, screen.height)};
  }

  // Sometimes twice in one step.
  void PressButton() {
    std::vector<Vec2> middles;
    CollectButtons(UiRoot::Inst(), middles);
    const auto pick = [&] { return middles[random_.Int(0, static_cast<int>(middles.size()))]; };
    if (middles.empty()) {
      driver_.Step();
      return;
    }
    // One time in eight a tap is queued without a step, so that it arrives together with the next
    // one.
    if (random_.Int(0, 8) == 0) driver_.Phone().QueueTap(pick());
    driver_.TapAt(pick());
  }

  void TapAnywhere() { driver_.TapAt(Anywhere()); }
  // One time in five the wait may be long; otherwise it stays below 30 steps.
  void Wait() { driver_.Step(random_.Int(1, random_.Int(0, 5) == 0 ? 240 : 30)); }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    driver_.Drag(from, to, random_.Int(1, 20));
  }

  void TurnWheel() {
    // Takes no step itself; the turn waits in the queue for the next action that does.
    driver_.Phone().QueueTouch({TouchPhase::Wheel, Anywhere(), random_.Float(-3, 3)});
  }
  void Resize() { driver_.Phone().SetScreen({random_.Int(160, 2000), random_.Int(240, 2000)}); }

  void Pause() {
    driver_.Phone().SetPaused(true);
    driver_.Phone().SetPaused(false);
  }

  void ChangeAdSupply() {
    // Draws from -2 to 2 and lifts the negatives to 0, so the first kind of supply comes three
    // times in five and the other two once each.
    SetAdSupply(static_cast<LocalAds::Supply>(std::max(random_.Int(-2, 3), 0)));
  }

  void Bat() {
    for (int i = random_.Int(30, 600); i > 0 && Driver::InBattle(); --i) player_.batter.Play();
  }

  void Restart() {
    // Reads the save while the session that wrote it is still running.
    referee_.Check();
    driver_.Restart();
  }

  // No video is to be had, so the way on must not depend on one.
  void ProveThereIsAWayOn() {
    bool hit = false;
    const Subscription watching =
        MsgCenter::AAsObservable<MsgArg>(TypeMsgIds::BATTLE_BALL_HIT_RESULT, this).Subscribe([&] {
          hit = true;
        });
    SetAdSupply(LocalAds::Supply::NotReady);
    player_.continues = false;
    // The condition looks at a flag that a message sets, so only a hit made from now on counts.
    // Three minutes of play without one throw.
    player_.PlayUntil(
        "a hit", [&] { return hit; }, 3 * 60 * Clock::kStepsPerSecond);
    SetAdSupply(LocalAds::Supply::Plenty);
  }

  // The order matters: the referee and the player refer to the driver, which must be built before
  // them and destroyed after them.
  Driver driver_;
  Referee referee_{driver_};
  Random random_;
  Player player_;
};

}  // namespace

void Monkey(const Options& options, std::int64_t frames) {
  Ape(options).Run(frames);
  fmt::print("Seed {0}: {1} steps without a fault\n", options.seed, frames);
}

}  // namespace sweetspot::Runs
