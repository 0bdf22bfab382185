/*
 * Brings a whole game to the lobby, then sends stadium messages through MsgCenter and reads their
 * effect from the scene objects. Props are looked up by anchor name under the current stadium, and
 * Tune replaces configuration values before the message that uses them. Many checks follow a
 * message with no step between, so they also require its handlers to act at once.
 */
#include "game/role/role_manager.h"
#include "game/stadium/props.h"
#include "game/stadium/scenes_manager.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::ElementsAre;
using testing::IsEmpty;

class Stadium : public GameTest {
 protected:
  Stadium() {
    game.WaitForLobby();
    game.Step(60);
  }

  static SceneObject& Anchor(std::string_view name) {
    return Props::Anchor(ScenesManager::Inst().Stadium(), name);
  }

  static int Spectators(std::string_view playing = {}) {
    return std::ranges::count_if(Anchor("_guanzhong").FindAllInTree<ClipPlayer>(),
                                 [&](const ClipPlayer* spectator) {
                                   return playing.empty() || spectator->Playing() == playing;
                                 });
  }

  // The places, among the combo effects on the bat, of those that are lit.
  static std::vector<int> LitEffects() {
    // The effects are the last children under the bat's anchor, so places are counted from the
    // end: with 5 children and 4 effects, place 0 is child 1. With fewer children than effects the
    // unsigned index wraps round and at() throws.
    const auto& held = Props::Anchor(RoleManager::Inst().Bat(), "bat").Children();
    const int count = std::ssize(GlobalSetting::BATTLE_BAT_EFFECT_ABS_());
    std::vector<int> lit;
    for (int i = 0; i < count; ++i) {
      if (held.at(held.size() - count + i)->IsActiveInScene()) lit.push_back(i);
    }
    return lit;
  }
};

TEST_F(Stadium, AudienceIsSeatedOnceHoweverOftenItIsChanged) {
  const auto roots = Scene::Current().Roots().size();
  Tune<SceneSetting>(1).population = 7;
  // No step runs between the three messages, so the changes overlap; 7 spectators must come of
  // them, not 21.
  for (int i = 0; i < 3; ++i) MsgCenter::N(SCENE_CHANG_AUDIENCES);
  EXPECT_EQ(Scene::Current().Roots().size(), roots) << "nobody waits outside the stands";
  game.Step(10);
  EXPECT_EQ(Spectators(), 7);

  MsgCenter::N(SCENE_EFFECT_HIT_CRITCAL);
  game.Step(31);
  EXPECT_EQ(Spectators("jump"), 3);
  MsgCenter::N(SCENE_EFFECT_CHEER);
  EXPECT_EQ(Spectators("jump"), 7);
  game.Step(121);
  EXPECT_EQ(Spectators("jump"), 0);
}

TEST_F(Stadium, ComboLightsOneEffectWhichSurvivesANewBatAndANewRole) {
  Tune<GlobalSetting>().BATTLE_COMBO_BAT_EFFECT = {2, 3, 6, 10};
  MsgCenter::N(ROLE_COMBO_CHANGE, 1);
  EXPECT_THAT(LitEffects(), IsEmpty());
  MsgCenter::N(ROLE_COMBO_CHANGE, 6);
  EXPECT_THAT(LitEffects(), ElementsAre(2));

  // The combo is not sent again after the bat and the role change, so the lit effect has to be
  // carried over to the new ones.
  Record().batCfgId.Set(2);
  Record().roleCfgId.Set(2);
  game.Step(10);
  EXPECT_THAT(LitEffects(), ElementsAre(2));
  EXPECT_EQ(RoleManager::Inst().Bat().Parent(), &Anchor("wuqi"));
}

TEST_F(Stadium, TheLastThresholdThatTheComboReachesPicksTheEffectEvenWhereThereIsNone) {
  struct Case {
    std::vector<int> thresholds;
    int combo;
    std::vector<int> lit;
  };
  // In {5, 1} a combo of 7 reaches both entries, and the later one wins although it is lower. A
  // combo of 15 reaches a fifth threshold, for which there is no effect to light.
  const std::vector<int> usual = {0, 3, 6, 10};
  const std::vector<int> beyondTheEffects = {0, 3, 6, 10, 15};
  for (const auto& [thresholds, combo, lit] : std::initializer_list<Case>{
           {usual, 0, {0}},
           {usual, 5, {1}},
           {usual, 99, {3}},
           {beyondTheEffects, 14, {3}},
           {beyondTheEffects, 15, {}},
           {{5, 1}, 7, {1}},
           {{}, 7, {}},
       }) {
    // Nothing is reset between the cases, so each must also put out the effect of the one before:
    // the empty list comes while place 1 is lit.
    Tune<GlobalSetting>().BATTLE_COMBO_BAT_EFFECT = thresholds;
    MsgCenter::N(ROLE_COMBO_CHANGE, combo);
    EXPECT_EQ(LitEffects(), lit) << "combo " << combo << " over " << thresholds.size();
  }
}

TEST_F(Stadium, HitCircleFollowsTheComboAndItsGlowTheBall) {
  // Scales are given in tenths, and a combo past the end of the list takes the last entry: 10
  // gives 20, a scale of 2.
  Tune<GlobalRemoteSetting>().BATTLE_CIRCLE_SCALE = {30, 20};
  for (const auto& [combo, scale] : {std::pair{0, 3.f}, {1, 2.f}, {10, 2.f}}) {
    MsgCenter::N(SCEHE_HIT_AREA_SCALE_CHANGE, combo);
    EXPECT_FLOAT_EQ(Anchor("_hit_circle").LocalScale().x, scale) << combo;
  }

  SceneObject& glow = Anchor("_hitcenter_brighter");
  // Sending 0 hides the glow but leaves its alpha as it was, hence the 0.5 in the second case.
  for (const auto& [sent, alpha] : {std::pair{0.5f, 0.5f}, {0.f, 0.5f}, {0.7f, 0.7f}}) {
    MsgCenter::N(SCENE_HIT_AREA_BRIGHT_OR_NOT, sent);
    EXPECT_EQ(glow.IsActive(), sent > 0);
    EXPECT_EQ(glow.Get<Sprite>().color.a, alpha);
  }
}

TEST_F(Stadium, BigScreenCrossesOutLivesAndRemembersTheLastBattle) {
  const auto battle = std::make_shared<VOBattleState>();
  battle->life.Set(3);
  MsgCenter::N(SCREEN_STATUS, battle);
  MsgCenter::N(SCREEN_ANIM, "continue");
  EXPECT_FALSE(Anchor("guanqia").IsActive());

  // An empty state must not make the screen let go of its battle: the lives set below belong to
  // the old one and still move the crosses, which appear from the third backwards.
  MsgCenter::N(SCREEN_STATUS, std::shared_ptr<VOBattleState>());
  for (const auto& [life, expected] : {std::pair{3, "..."}, {2, "..X"}, {0, "XXX"}}) {
    battle->life.Set(life);
    std::string crosses;
    for (const char* cross : {"guanqia_cha001", "guanqia_cha002", "guanqia_cha003"}) {
      crosses += Anchor(cross).IsActiveInScene() ? 'X' : '.';
    }
    EXPECT_EQ(crosses, expected);
  }
}

}  // namespace
}  // namespace sweetspot
