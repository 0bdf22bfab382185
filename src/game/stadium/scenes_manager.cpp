/*
 * Builds the stadium and ties bus messages to its nodes. OnCreate runs InitScene first, because
 * the message set-ups look up nodes under stadium_ and keep handles to them. Lookups through
 * Anchor throw when a node is missing, so a faulty model fails during set-up; the hit circle is
 * looked up without it and may be absent. The subscriptions made here belong to the manager's own
 * Disposables.
 */
#include "game/stadium/scenes_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "framework/util/animation_utils.h"
#include "framework/util/game_object_extends.h"
#include "framework/util/list_extends.h"
#include "game/audio_helper.h"
#include "game/battle/levels.h"
#include "game/player/proxy_player.h"
#include "game/stadium/props.h"
#include "game/stadium/screen_manager.h"
#include "platform/scene/drawing/drawable.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using LogW::SubscribeToLog;
using LogW::Traced;

constexpr const char* kLobbyPose = "_camere_lobby_pos";
constexpr double kCameraMoveSeconds = 0.5;
constexpr Seconds kCameraShakeTime = 0.4s;
constexpr Seconds kHitEffectTime = 0.5s;
constexpr Seconds kCheerTime = 2s;

// For each value: shows the effect with its sound, and passes the value on when it is hidden again.
auto Flash(Handle<SceneObject> effect, int sound, Seconds time) {
  // The handle, sound and time are copied into the closures, so they stay valid after the method
  // that builds the chain has returned.
  return [=](const Stream<>& cues) {
    return cues.Do([=] { effect->SetActive(true); })
        .Pipe(AudioHelper::DoAudio(sound))
        .Delay(time)
        .Do([=] { effect->SetActive(false); });
  };
}

}  // namespace

void ScenesManager::OnCreate() {
  InitScene();

  // The stand is looked up while the subscription is made, so a model without it fails here and
  // not when a role arrives.
  MsgCenter::AAsObservable<Handle<SceneObject>>(SCENE_ADD_ROLE, this)
      .Subscribe([stand = Handle(Anchor("_standpoint"))](const Handle<SceneObject>& role) {
        role->SetParent(stand.Get());
      })
      .DisposeTo(*this);
  MsgCenter::AGAsNoParamObervable(SCENE_CHANG_AUDIENCES, this)
      .Pipe(Traced("Scene Change Audiences"))
      .Subscribe([this] { ChangeAudiences(); })
      .DisposeTo(*this);
  // The wait is on the slowed clock, so the slower the motion, the longer it lasts.
  MsgCenter::AAsObservable<float>(SCENE_SLOW_MOTION, this)
      .Do(Clock::SetTimeScale)
      .Delay(0.004s)
      .Pipe(Traced("Slow Moition"))
      .Subscribe([] { Clock::SetTimeScale(1); })
      .DisposeTo(*this);

  InitCameraMessages();
  InitHitAreaMessages();
  InitEffectMessages();
  InitFenceMessages();
}

void ScenesManager::InitScene() {
  // The player's sceneCfgId picks the level row, and that row names the stadium's template.
  stadium_ = Props::Spawn(Levels::Row(ProxyPlayer::VOPlayer().sceneCfgId.Value()).ab);

  // The lobby is seen from wherever the template has put the camera.
  camera_ = Anchor("_camera");
  cameraPoses_ = Anchor("_camera_poses");
  // Records the camera's starting place as one more node among the poses, so that moveTo can find
  // it by name like the battle poses. This has to happen before a zoom moves the camera, and
  // before InitCameraMessages, whose lookup would throw without the node.
  SceneObject& lobbyPose = SceneObject::Create(kLobbyPose, cameraPoses_.Get());
  lobbyPose.SetPosition(camera_->Position());
  lobbyPose.SetRotation(camera_->Rotation());

  hitCircle_ = stadium_->FindDescendant("_hit_circle");
  if (hitCircle_) hitCircle_->SetActive(false);
  // The circle starts at the size for combo 0.
  ChangeHitRadius(0);
  hitBright_ = Anchor("_hitcenter_brighter");
  hitBright_->SetActive(false);

  // The screen manager dereferences the screen in its handlers, so it must get it before a SCREEN_
  // message arrives.
  ScreenManager::Inst().Init(Anchor("_dapingmudonghua"));
  // The seats must be known before ChangeAudiences draws from them.
  audience_.FindSeats(Anchor("_guanzhong"));
  ChangeAudiences();
}

void ScenesManager::InitCameraMessages() {
  // Builds a message handler. The pose is resolved now, so a wrong name throws at set-up, while
  // the tween starts when the message comes. The handler returns a stream that yields once, when
  // the camera has arrived: SCENE_CAM_ZOOM_IN and SCENE_CAM_ZOOM_OUT_0 hand it to AGAsObervable,
  // whereas the other two zooms use the handler as a plain subscriber.
  const auto moveTo = [this](std::string_view name) {
    return [this, pose = Handle(Props::Anchor(*cameraPoses_, name))] {
      const Tween move = GameObjectExtends::DOMoveRotate(*camera_, *pose, kCameraMoveSeconds);
      return TweenExtends::OnCompleteAsObservable(move).Take(1);
    };
  };
  MsgCenter::AGAsObervable(SCENE_CAM_ZOOM_IN, this, moveTo(kLobbyPose))
      .Pipe(SubscribeToLog("pull cam to lobby pos"))
      .DisposeTo(*this);
  MsgCenter::AGAsObervable(SCENE_CAM_ZOOM_OUT_0, this, moveTo("_battle"))
      .Pipe(SubscribeToLog("pull cam to battle 0 pos"))
      .DisposeTo(*this);
  MsgCenter::AAsNoParamObervable(SCENE_CAM_ZOOM_OUT_1, this)
      .Subscribe(moveTo("_battle_1"))
      .DisposeTo(*this);
  MsgCenter::AAsNoParamObervable(SCENE_CAM_ZOOM_OUT_2, this)
      .Subscribe(moveTo("_battle_2"))
      .DisposeTo(*this);

  // Select starts the shake and passes its tween down the chain, so that 0.4 s later, the length
  // of the shake, Complete is called on that very tween and not on one started since.
  MsgCenter::AAsNoParamObervable(SCENE_CAMERA_SHAKE, this)
      .Select([this] {
        return Tween::Shake(*camera_, kCameraShakeTime.count(), {.strength = 0.3f, .vibrato = 20});
      })
      .Delay(kCameraShakeTime)
      .Pipe(Traced("scene camera shake"))
      .Subscribe([](const Tween& shake) { shake.Complete(); })
      .DisposeTo(*this);
}

void ScenesManager::InitHitAreaMessages() {
  // The number acts as a switch: above 0 shows the circle, anything else hides it. Where drops the
  // message in a stadium without a circle, before the handle is dereferenced.
  MsgCenter::AAsObservable<float>(SCENE_HIT_AREA_SHOW_OR_HIDE, this)
      .Where([this] { return static_cast<bool>(hitCircle_); })
      .Subscribe([this](float shown) { hitCircle_->SetActive(shown > 0); })
      .DisposeTo(*this);
  MsgCenter::AAsObservable<float>(SCENE_HIT_AREA_BRIGHT_OR_NOT, this)
      .Subscribe([this](float alpha) {
        // Hiding leaves the colour as it was: 0.8 sets the alpha to 0.8 and shows the sprite, and
        // a following 0 merely deactivates it.
        if (alpha > 0) hitBright_->Get<Sprite>().color.a = alpha;
        hitBright_->SetActive(alpha > 0);
      })
      .DisposeTo(*this);
  // Answers with the circle's position, or with the origin in a stadium that has no circle.
  MsgCenter::AGAsObervable(SCENE_GET_FIRE_CENTER_POS, this,
                           [this] { return hitCircle_ ? hitCircle_->Position() : Vec3{0}; })
      .Subscribe()
      .DisposeTo(*this);
  MsgCenter::AAsObservable<int>(SCEHE_HIT_AREA_SCALE_CHANGE, this)
      .Pipe(Traced("Scene Change Hit Circle Size"))
      .Subscribe([this](int combo) { ChangeHitRadius(combo); })
      .DisposeTo(*this);
}

// What follows Flash in a chain runs when its effect is hidden, so the times add up. After a
// critical hit the effect shows for 0.5 s, then the fans jump, and 2 s later, about 2.5 s after
// the cue, they go back to idle.
void ScenesManager::InitEffectMessages() {
  MsgCenter::AAsNoParamObervable(SCENE_EFFECT_HIT_NORMAL, this)
      .Pipe(Flash(Anchor("_e_hit_normal"), AudioIndex::BATTLE_HIT_EFFECT_NORMAL, kHitEffectTime))
      .Pipe(SubscribeToLog("scene effect hit normal"))
      .DisposeTo(*this);
  MsgCenter::AAsNoParamObervable(SCENE_EFFECT_HIT_COMBO, this)
      .Pipe(Flash(Anchor("_e_hit_combo"), AudioIndex::BATTLE_HIT_EFFECT_HEAVY, kHitEffectTime))
      .Pipe(SubscribeToLog("scene effect hit combo"))
      .DisposeTo(*this);

  // Three fans jump up after a critical hit, and everyone for a cleared level.
  MsgCenter::AAsNoParamObervable(SCENE_EFFECT_HIT_CRITCAL, this)
      .Pipe(Flash(Anchor("_e_hit_critical"), AudioIndex::BATTLE_HIT_CRITICAL, kHitEffectTime))
      .Select([this] { return ListExtends::RandomGet(audience_.Seated(), 3); })
      .Do([](const Audience::Members& fans) { Audience::Play(fans, "jump"); })
      .Delay(kCheerTime)
      .Pipe(Traced("scene effect hit critical"))
      .Subscribe([](const Audience::Members& fans) { Audience::Play(fans, "idle"); })
      .DisposeTo(*this);
  // The jump starts with the effect, and Flash's two seconds are also its length. Both ends read
  // Seated() anew, so a spectator who arrives during the cheer gets the idle clip too; the
  // critical hit instead carries the same fans from jump to idle.
  MsgCenter::AAsNoParamObervable(SCENE_EFFECT_CHEER, this)
      .Do([this] { Audience::Play(audience_.Seated(), "jump"); })
      .Pipe(Flash(Anchor("_mantangcai"), AudioIndex::BATTLE_CHEER, kCheerTime))
      .Pipe(Traced("sceen effect cheer"))
      .Subscribe([this] { Audience::Play(audience_.Seated(), "idle"); })
      .DisposeTo(*this);

  MsgCenter::AAsObservable<bool>(SCENE_CAR_EXPLORE_HIDE_SHOW, this)
      .Pipe(Traced("scene car explore"))
      .Subscribe([blast = Handle(Anchor("_explore"))](bool shown) { blast->SetActive(shown); })
      .DisposeTo(*this);
}

void ScenesManager::InitFenceMessages() {
  // Each closure below copies this handle, since they outlive the method.
  const Handle<SceneObject> fence = Anchor("_polars");
  MsgCenter::AAsNoParamObervable(SCENE_SHAKE_FENCE, this)
      .Pipe(Traced("scene shake poler"))
      .Subscribe([fence] { Tween::Shake(*fence, 0.2, {.strength = 0.1f, .vibrato = 40}); })
      .DisposeTo(*this);
  // It falls, and rises again.
  MsgCenter::AAsNoParamObervable(SCENE_CRASH_FENCE, this)
      .SelectMany([fence] { return AnimationUtils::PlayNowAsObservable(*fence, "Daoxia"); })
      .SelectMany([fence] { return AnimationUtils::PlayNowAsObservable(*fence, "Liqi"); })
      .Pipe(SubscribeToLog("scene shake poler"))
      .DisposeTo(*this);
}

// Searches under stadium_, so it can be used only once InitScene has spawned the stadium.
SceneObject& ScenesManager::Anchor(std::string_view name) const {
  return Props::Anchor(*stadium_, name);
}

void ScenesManager::ChangeAudiences() {
  // The row is that of the player's level, whereas InitScene goes by sceneCfgId, so the crowd can
  // change while the stadium stays.
  audience_.Seat(Levels::Row(ProxyPlayer::VOPlayer().level.Value()).population);
}

void ScenesManager::ChangeHitRadius(int combo) {
  if (!hitCircle_) return;
  hitCircle_->SetLocalScale(
      Vec3{Levels::AtCombo(GlobalRemoteSetting::BATTLE_CIRCLE_SCALE_(), combo)});
}

}  // namespace sweetspot
