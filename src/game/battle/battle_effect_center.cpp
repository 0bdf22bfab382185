/*
 * Spawns coins at the start point, gives each a motion in two parts, first outwards and then to
 * the end point, and removes them when the motion is done. Create runs the two helpers in turn.
 * The coin handles live on in the completion callback, which needs nothing from the battle.
 */
#include "game/battle/battle_effect_center.h"

#include <cmath>
#include <vector>

#include "framework/bus/msg_center.h"
#include "framework/resources/res_manager.h"
#include "game/battle/battle_ball.h"
#include "game/stadium/props.h"
#include "platform/core/random.h"
#include "platform/scene/motion/tween.h"

namespace sweetspot::BattleEffectCenter {
namespace {

using Coins = std::vector<Handle<SceneObject>>;

constexpr float kCoinScale = 0.7f;
constexpr double kBurstSeconds = 0.3;
constexpr double kFlightSeconds = 1.2;

Coins CreateGolds(const Vec3& startPos, int count, const std::string& url) {
  Coins coins;
  while (count-- > 0) {
    SceneObject& coin =
        ResManager::Inst().GetNewPrefabGO(url, ResLoadType::AB, startPos, kCoinScale);
    coin.SetRotation(Euler({90, 0, 0}));
    AddBallTail(coin);
    coins.emplace_back(coin);
  }
  return coins;
}

// Each coin bursts into its own slice of a circle. Gives the last coin's motion.
Tween AnimateGolds(const Coins& coins, const Vec3& startPos, const Vec3& endPos) {
  const float span = 6.28f / static_cast<float>(coins.size());
  Tween last;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    // With five coins a slice is 6.28 / 5 = 1.256, so the coin at index 2 gets an angle from 2.512
    // to 3.768.
    const float angle = static_cast<float>(i) * span + Random::Shared().Float(0, span);
    const Vec3 burst = startPos + Vec3(std::cos(angle), std::sin(angle), startPos.z);
    last = Tween::Sequence()
               .Append(Tween::Move(*coins[i], burst, kBurstSeconds))
               .Append(Tween::Move(*coins[i], endPos, kFlightSeconds));
  }
  // Each sequence lasts 0.3 + 1.2 = 1.5 seconds and they start together, so the last one can stand
  // for the whole flight.
  return last;
}

}  // namespace

void Create(TypeBattleEffectCenter type, const Vec3& startPos, const Vec3& endPos, int count,
            const std::string& url) {
  Coins coins = CreateGolds(startPos, count, url);
  AnimateGolds(coins, startPos, endPos).OnComplete([type, coins]() mutable {
    MsgCenter::N(TypeMsgIds::BATTLE_EFFECT_CENTER_COMPLETE, type);
    for (Handle<SceneObject>& coin : coins) Props::Discard(coin);
  });
}

}  // namespace sweetspot::BattleEffectCenter
