/*
 * Plays clips by name and turns clips and tweens into streams. The functions that take a scene
 * object look up its clip player first, and every clip starts through PlayNow.
 */
#include "framework/util/animation_utils.h"

#include <stdexcept>
#include <string>

#include "framework/log.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace AnimationUtils {

void PlayNow(ClipPlayer& player, std::string_view clip) {
  // Stopped first, so that a clip that is already playing starts over.
  player.Stop();
  player.Play(clip);
}

void PlayChildAnimOnce(const SceneObject& object, std::string_view clip) {
  ClipPlayer* player = object.FindInTree<ClipPlayer>();
  if (!player) throw std::invalid_argument(object.Name() + " has no clips");
  PlayNow(*player, clip.empty() ? player->DefaultClip() : clip);
}

Stream<> PlayNowAsObservable(ClipPlayer& player, std::string_view clip) {
  // The clip's length is read here, but playing waits for the subscription. The name is copied
  // into a string because the caller's view may be gone by then.
  return Streams::Just()
      .Do([player = Handle(player), clip = std::string(clip)] { PlayNow(*player, clip); })
      .Delay(Seconds(player.Length(clip)));
}

Stream<> PlayNowAsObservable(const SceneObject& object, std::string_view clip) {
  ClipPlayer& player = object.Get<ClipPlayer>();
  LogW::Warning("animation clip count:{0}", player.ClipCount());
  return PlayNowAsObservable(player, clip);
}

}  // namespace AnimationUtils

Stream<> TweenExtends::OnCompleteAsObservable(const Tween& tween) {
  // Holds its own copy of the tween, as the caller's reference may not last until the
  // subscription.
  return Stream<>::Create(
      [tween](const Observer<>& out) { tween.OnComplete([out] { out.Next(); }); });
}

}  // namespace sweetspot
