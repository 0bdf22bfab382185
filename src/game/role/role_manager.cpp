#include "game/role/role_manager.h"

#include <optional>
#include <ranges>
#include <utility>

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "framework/resources/res_manager.h"
#include "framework/util/animation_utils.h"
#include "framework/util/game_object_extends.h"
#include "game/player/proxy_player.h"
#include "game/stadium/props.h"
#include "platform/scene/motion/clip_player.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using LogW::Traced;

// Takes an object out of a model that is about to be destroyed.
void Detach(SceneObject& object) {
  Props::Pin(object, nullptr);
  object.SetLocalRotation(kNoRotation);
}

// The combo effects that exist, in their places.
auto Present(const std::vector<Handle<SceneObject>>& effects) {
  return effects | std::views::filter([](const auto& effect) { return static_cast<bool>(effect); });
}

// Walking down from the highest place, the first threshold that the combo has reached.
std::optional<std::size_t> DecidingThreshold(const std::vector<int>& thresholds, int combo) {
  for (std::size_t place = thresholds.size(); place > 0; --place) {
    if (thresholds[place - 1] <= combo) return place - 1;
  }
  return std::nullopt;
}

}  // namespace

void RoleManager::OnCreate() {
  // A place for every path, so that effect i still goes with threshold i when a path is empty.
  for (const std::string& path : GlobalSetting::BATTLE_BAT_EFFECT_ABS_()) {
    if (path.empty()) {
      effectBats_.emplace_back();
    } else {
      effectBats_.emplace_back(Props::Spawn(path));
    }
  }
  LogW::Info("Init Bat effects complete");
  InitLooks();
  InitClips();
}

void RoleManager::InitLooks() {
  const VOPlayer& player = ProxyPlayer::VOPlayer();
  player.batCfgId.Pipe(Traced("SwitchBat"))
      .Subscribe([this](int batId) { ChangeBat(batId); })
      .DisposeTo(*this);
  player.roleCfgId.Pipe(Traced("SwitchRole"))
      .Subscribe([this](int roleId) { ChangeRole(roleId); })
      .DisposeTo(*this);

  MsgCenter::AAsObservable<int>(ROLE_SKIN_ADS_CHANGE, this)
      .Pipe(Traced("role skin ads temp change"))
      .Subscribe([this](int roleId) { ChangeRole(roleId); })
      .DisposeTo(*this);
  MsgCenter::AAsObservable<int>(ROLE_COMBO_CHANGE, this)
      .Pipe(Traced("comboChange"))
      .Subscribe([this](int combo) { ShowCombo(combo); })
      .DisposeTo(*this);
  MsgCenter::AAsObservable<bool>(ROLE_SHOW_OR_HIDE, this)
      .Pipe(Traced("Show or hide Role"))
      .Subscribe([this](bool shown) { role_->SetActive(shown); })
      .DisposeTo(*this);
  MsgCenter::N(ROLE_COMBO_CHANGE, 0);
}

void RoleManager::InitClips() {
  MsgCenter::AAsObservable<std::string>(ROLE_PLAY_ANIM, this)
      .Subscribe([this](const std::string& clip) { AnimationUtils::PlayNow(Clips(), clip); })
      .DisposeTo(*this);
  MsgCenter::AGAsObervable<std::string, float>(
      ROLE_PLAY_ANIM_OBSERVABLE, this,
      [this](const std::string& clip, float speed) { return PlayAsObservable(clip, speed); })
      .Subscribe()
      .DisposeTo(*this);
}

void RoleManager::ChangeBat(int batId) {
  SceneObject& bat = Props::Spawn(BatSettings::At(batId).ab);
  DetachEffects();
  Props::Discard(bat_);
  bat_ = bat;
  if (role_) SwitchBat();
}

void RoleManager::ChangeRole(int roleId) {
  const std::string& path = RoleSettings::At(roleId).ab;
  loadingRole_.Dispose();
  ResManager& resources = ResManager::Inst();
  if (resources.GetPrefabGO(path, ResLoadType::AB)) {
    RebuildRole(path);
    return;
  }
  loadingRole_ = resources.GetResAsObservable<Asset>(path, ResLoadType::AB).Subscribe([this, path] {
    RebuildRole(path);
  });
}

void RoleManager::RebuildRole(const std::string& path) {
  SceneObject& role = Props::Spawn(path);
  DetachEffects();
  if (role_) Detach(*bat_);
  Props::Discard(role_);
  role_ = role;
  MsgCenter::N(SCENE_ADD_ROLE, role_);
  SwitchBat();
}

void RoleManager::DetachEffects() {
  for (const Handle<SceneObject>& effect : Present(effectBats_)) Detach(*effect);
}

void RoleManager::SwitchBat() {
  SceneObject& holder = Props::Anchor(*bat_, "bat");
  for (const Handle<SceneObject>& effect : Present(effectBats_)) Props::Pin(*effect, &holder);
  bat_->SetParent(&Props::Anchor(*role_, "wuqi"));
  GameObjectExtends::SetChildrenLayer(*role_, Props::kActorLayer);
}

void RoleManager::ShowCombo(int combo) {
  for (const Handle<SceneObject>& effect : Present(effectBats_)) effect->SetActive(false);
  const std::optional<std::size_t> place =
      DecidingThreshold(GlobalSetting::BATTLE_COMBO_BAT_EFFECT_(), combo);
  if (!place || *place >= effectBats_.size()) return;
  // A place without an effect lights nothing, rather than an effect of a lower place.
  if (const Handle<SceneObject>& effect = effectBats_[*place]) effect->SetActive(true);
}

ClipPlayer& RoleManager::Clips() const { return role_->Get<ClipPlayer>(); }

Stream<> RoleManager::PlayAsObservable(std::string clip, float speed) {
  return Streams::Just().SelectMany([this, clip = std::move(clip), speed] {
    Clips().SetSpeed(clip, speed);
    AnimationUtils::PlayNow(Clips(), clip);
    return Streams::Timer(Seconds(Clips().Length(clip) / speed));
  });
}

}  // namespace sweetspot
