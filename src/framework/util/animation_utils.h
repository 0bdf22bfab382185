#pragma once

#include <string_view>

#include "platform/scene/motion/tween.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class ClipPlayer;

namespace AnimationUtils {

// Plays the clip from its start, in place of any other.
void PlayNow(ClipPlayer& player, std::string_view clip);
// The same on the first clip player of the object's tree; no name means its default clip.
void PlayChildAnimOnce(const SceneObject& object, std::string_view clip = {});

// Plays the clip when subscribed, and yields and completes after its length on the scaled clock.
Stream<> PlayNowAsObservable(ClipPlayer& player, std::string_view clip);
// The same on the object's own clip player.
Stream<> PlayNowAsObservable(const SceneObject& object, std::string_view clip);

}  // namespace AnimationUtils

namespace TweenExtends {

// Yields when the tween ends, and never completes. Each subscription displaces the one before.
Stream<> OnCompleteAsObservable(const Tween& tween);

}  // namespace TweenExtends
}  // namespace sweetspot
