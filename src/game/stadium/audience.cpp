/*
 * Fills the stands with randomly drawn spectators and plays clips on them. FindSeats collects the
 * seat nodes, Seat requests a model for each seat it draws, and a model joins seated_ when its
 * load delivers it. FindSeats appends, so it runs before Seat, once per set of stands.
 */
#include "game/stadium/audience.h"

#include <string>

#include "framework/resources/res_manager.h"
#include "framework/util/animation_utils.h"
#include "framework/util/list_extends.h"
#include "game/stadium/props.h"
#include "settings/tables.h"

namespace sweetspot {

void Audience::FindSeats(const SceneObject& stands) {
  for (int number = 0; number < 100; ++number) {
    SceneObject* seat = stands.FindDescendant("_gz_pos" + std::to_string(number));
    if (seat) seats_.emplace_back(seat);
  }
}

void Audience::Seat(int population) {
  for (Handle<SceneObject>& member : seated_) Props::Discard(member);
  seated_.clear();
  // Drops the loads still under way, or a late model from the previous call would join the new
  // crowd.
  arrivals_.DisposeAllDisposables();

  const std::vector<int> models = GuanzhongSettings::GetIds();
  for (const Handle<SceneObject>& seat : ListExtends::RandomGet(seats_, population)) {
    const std::string& model = GuanzhongSettings::At(ListExtends::RandomGet(models)).ab;
    ResManager::Inst()
        .GetNewGameObjectAsObservable(model, ResLoadType::AB, seat->Position())
        .Subscribe([this, seat](const Handle<SceneObject>& member) {
          // The model was created at the seat's position, so the parent change has to keep its
          // world pose.
          member->SetParent(seat.Get(), Keep::WorldPose);
          seated_.push_back(member);
        })
        .DisposeTo(arrivals_);
  }
}

void Audience::Play(const Members& members, std::string_view clip) {
  for (const Handle<SceneObject>& member : members) {
    if (member) AnimationUtils::PlayChildAnimOnce(*member, clip);
  }
}

}  // namespace sweetspot
