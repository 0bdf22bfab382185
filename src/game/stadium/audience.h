#pragma once

#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/subscription.h"

namespace sweetspot {

class SceneObject;

// The spectators in the stands.
class Audience {
 public:
  using Members = std::vector<Handle<SceneObject>>;

  // The seats are the descendants "_gz_pos0" to "_gz_pos99" that exist.
  void FindSeats(const SceneObject& stands);
  // Sends everyone home and fills that many random seats. The newcomers arrive over the next steps.
  void Seat(int population);

  const Members& Seated() const { return seated_; }
  // Plays the clip on those who have not left since.
  static void Play(const Members& members, std::string_view clip);

 private:
  std::vector<Handle<SceneObject>> seats_;
  Members seated_;
  Disposables arrivals_;
};

}  // namespace sweetspot
